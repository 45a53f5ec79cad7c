#!/bin/sh
# Redraws the icons and the splash picture of src/app/resources and the
# cephalometry help pictures of src/cephalometry/resources, the picture-kind buttons and the
# Russian analysis picture, the arch report pictures and the drill guide report's logo, icon and
# explanation picture of src/components/resources (run from the repository root).
set -e
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -fPIC scripts/icons/make-icons.cpp -o "$out/make-icons" $(pkg-config --cflags --libs Qt5Gui)
"$out/make-icons" src/app/resources scripts/icons/toolbar.txt src/cephalometry/resources
g++ -std=c++17 -fPIC scripts/icons/make-pictures.cpp -o "$out/make-pictures" $(pkg-config --cflags --libs Qt5Gui)
"$out/make-pictures" src/components/resources
