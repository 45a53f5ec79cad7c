#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; quick no-op when all are present.
set -euo pipefail

PACKAGES=(
  cmake g++ ninja-build ccache make
  qtbase5-dev libqt5opengl5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
  zlib1g-dev libglu1-mesa-dev libgl1-mesa-dri mesa-utils xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev poppler-utils
  libmeshoptimizer-dev assimp-utils libassimp-dev assimp-testmodels
  clang libclang-rt-14-dev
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
