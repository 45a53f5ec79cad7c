#!/bin/sh
# Takes the README screenshot: the walk's picture of the window (app_walk_test,
# WalkTest.TheWindow: the sample study open, Tools > Skin > Light chosen) on an
# X server of its own with a fresh HOME. Run from the repository root after a
# build: scripts/readme-screenshot.sh [build-dir] [output.png]
# (MIROVA_SCREENSHOT_BUILT=1: the walk is built already, as in the test).
# Into docs/screenshot.png it is written as a retake of the walk's pictures
# (MIROVA_RETAKE_GUIDE=1); elsewhere the walk still compares it with that file.
set -e
build=${1:-build}
out=${2:-docs/screenshot.png}
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
if [ "${MIROVA_SCREENSHOT_BUILT:-0}" != 1 ]; then
  cmake --build "$build" --target app_walk_test >/dev/null
fi
if [ "$out" = docs/screenshot.png ]; then
  export MIROVA_RETAKE_GUIDE=1
fi
mkdir -p "$(dirname "$out")"
# The walk's shots into a folder of this run, clear of a walk running beside it.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
MIROVA_WALK_SHOTS="$shots" sh "$(dirname "$0")/../tests/support/isolate.sh" --gl --own-display \
  "$build/tests/app/app_walk_test" --gtest_filter=WalkTest.TheWindow
if [ "$out" != docs/screenshot.png ]; then
  cp "$shots/walk-window/0-light.png" "$out"
fi
echo "wrote $out"
