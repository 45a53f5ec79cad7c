#!/bin/sh
# Takes the README's and the user's guide's pictures again: runs the walk test
# (app_walk_test) with MIROVA_RETAKE_GUIDE=1, which writes each picture the walk
# compares (docs/screenshot.png and docs/guide/*.png, the table kGuidePictures of
# tests/app/walk_test.cpp) from its shot of the moment the caption tells. Without
# it the walk fails while a committed picture differs from what it takes.
# Run from the repository root after a build: scripts/walk-guide.sh [build-dir]
# Look at each picture before committing it.
set -e
build=${1:-build}
cmake --build "$build" -j4 --target app_walk_test >/dev/null
MIROVA_RETAKE_GUIDE=1 ctest --test-dir "$build" -R '^WalkTest\.' --output-on-failure
git status --short docs
