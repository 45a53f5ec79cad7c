#!/bin/sh
# Takes the README screenshot: the program with the sample study open, under
# Xvfb, with a fresh HOME (English, no updater). Run from the repository root
# after a build: scripts/readme-screenshot.sh [build-dir] [output.png]
# (MIROVA_SCREENSHOT_BUILT=1: the two programs are built already, as in the test).
set -e
build=${1:-build}
out=${2:-docs/screenshot.png}
if [ "${MIROVA_SCREENSHOT_BUILT:-0}" != 1 ]; then
  cmake --build "$build" --target mirova_apphost mirova_samplestudy >/dev/null
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home/Documents/Mirova" "$root/tmp" "$(dirname "$out")"
cat > "$root/home/Documents/Mirova/MirovaSettings.xml" <<XML
<!DOCTYPE settings>
<ApplicationSettings><General><DisableUpdate Value="1"/></General><Language Value="1"/><Layout Value="1"/></ApplicationSettings>
XML
"$build/src/app/mirova_samplestudy" "$root/sample.qzt"
HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" TMPDIR="$root/tmp" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$build/tests/app/mirova_apphost" --answer Ok --fill-screen --screenshot "$out" --delay 1500 "$root/sample.qzt"
echo "wrote $out"
