#!/bin/sh
# Redraws the nine page pictures of the medical card form (run from the repository root).
set -e
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -fPIC scripts/cardform/make-card-pages.cpp -o "$out/make-card-pages" $(pkg-config --cflags --libs Qt5Gui)
"$out/make-card-pages" src/jobs/resources/rus_pdf
