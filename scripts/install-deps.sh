#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; quick no-op when all are present.
set -euo pipefail

# Only what the build, the tests and the benchmarks use now; a package joins the list
# with the code that needs it.
PACKAGES=(
  cmake g++ ninja-build ccache make
  mold # links in a fraction of GNU ld's time
  qtbase5-dev libqt5opengl5-dev
  qtbase5-private-dev # key events through the window system in the main window tests
  qttools5-dev qttools5-dev-tools # translations of the program
  qttranslations5-l10n # Qt's own texts in the program's languages
  zlib1g-dev libglu1-mesa-dev libgl1-mesa-dri xvfb xauth
  libxcb1-dev # the GUI test programs wait for their X server and hold a connection to it
  libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev
  libmeshoptimizer-dev # yardstick of the decimation benchmark
  assimp-utils         # reads back the STL files that the tests write
  clang libclang-rt-14-dev # the fuzz build
  clang-format clang-tidy # the style of the changed lines (a test) and `make tidy`
  libcgal-dev libeigen3-dev # yardstick of the mesh boolean benchmark
  libassimp-dev assimp-testmodels # mesh reader yardstick and conformance corpus
  libembree-dev # yardstick of the pick benchmark
  libnanoflann-dev libfcl-dev # yardsticks of the occlusion and collision benchmarks
  genisoimage xorriso # the CD image tool (mkisofs) and isoinfo, which lists the images in the tests
  python3 # the user's guide made from the README
  python3-numpy admesh # the independent check of the appliance set libraries' tables and exported STL
  apitrace # traces the set libraries' drawing calls in their render test
  fonts-dejavu-core poppler-utils qpdf # the card PDF's Cyrillic face; its tests read the PDF back
  python3-pyftpdlib python3-openssl python3-aiosmtpd openssl # the laboratory's FTPS, mail and HTTPS test peers
  libboost-dev # the yardstick of the contour path search (tests and bench/contours)
  argon2 # makes the lock hashes that the study lock tests open
  dcmtk libgdcm-tools python3-pydicom # DICOM peers of the layer tests and their fixture script
  qt5-image-formats-plugins # TIFF pictures kept in a study
  imagemagick libjpeg-turbo-progs libxml2-utils # picture fixtures, stored JPEGs and written definitions checked
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
