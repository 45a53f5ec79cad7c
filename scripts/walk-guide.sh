#!/bin/sh
# Takes the user's guide's pictures of the walk: runs the walk test
# (app_walk_test), which saves the window at each step of its walks into
# <build-dir>/tests/app/walk-guide/, and copies the pictures the README shows
# (docs/guide/<walk>-<step>.png) from there into docs/guide/. The build then
# writes them beside the guide (scripts/readme-guide.py).
# Run from the repository root after a build: scripts/walk-guide.sh [build-dir]
set -e
build=${1:-build}
cmake --build "$build" -j4 --target app_walk_test >/dev/null
rm -rf "$build/tests/app/walk-guide"
ctest --test-dir "$build" -R '^WalkTest\.' --output-on-failure
mkdir -p docs/guide
pictures=$(sed -n 's|^!\[[^]]*\](docs/guide/\([^)]*\.png\))$|\1|p' README.md)
[ -n "$pictures" ] || { echo "walk-guide.sh: README.md shows no docs/guide/ picture" >&2; exit 1; }
rm -f docs/guide/*.png
for name in $pictures; do
  cp "$build/tests/app/walk-guide/$name" "docs/guide/$name"
  echo "docs/guide/$name"
done
