#!/bin/sh
# The README screenshot script runs and takes a picture of the program: the
# window's size, the many colours of the window with the sample study.
# Usage: readme_screenshot_test.sh <source-dir> <build-dir>
set -e
source=$1
build=$2
out=$(mktemp -d)/screenshot.png
trap 'rm -rf "$(dirname "$out")"' EXIT
MIROVA_SCREENSHOT_BUILT=1 sh "$source/scripts/readme-screenshot.sh" "$build" "$out"
set -- $(identify -format '%w %h %k' "$out")
echo "picture: $1 x $2, $3 colours"
[ "$1" = 1280 ] && [ "$2" = 1000 ] && [ "$3" -gt 200 ]
