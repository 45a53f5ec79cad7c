#!/bin/sh
# What `make run` builds is the whole program: its targets' build closure (as
# ninja lists it in this build folder, where everything may be built already)
# holds the three appliance set libraries, and the program so built finds and
# loads them from its own folder at start (its log says so).
# Usage: run_build_test.sh <source-dir> <build-dir>
set -e
source=$1
build=$(cd "$2" && pwd)

# The targets of the make rule, as `make -n` prints its build command.
targets=$(make -n -s -C "$source" run BUILD_DIR="$build" 2>/dev/null |
  sed -n 's/.*cmake --build .* --target \(.*\)$/\1/p' | head -n 1)
[ -n "$targets" ] || { echo "no build command in the run rule of $source/Makefile"; exit 1; }
echo "make run builds: $targets"
commands=$(ninja -C "$build" -t commands $targets)
missing=0
for library in Lindor Carvex Pembra; do
  if ! printf '%s\n' "$commands" | grep -q -- "-o src/app/setlibraries/lib$library.so"; then
    echo "make run does not build lib$library.so"
    missing=1
  fi
done
[ "$missing" = 0 ]

# The program as built: its start logs how many set libraries it loaded.
program="$build/src/app/mirova"
folder="$HOME/Documents/Mirova"
mkdir -p "$folder"
printf '<!DOCTYPE settings>\n<ApplicationSettings><General><DisableUpdate Value="1"/></General><Language Value="1"/></ApplicationSettings>\n' \
  > "$folder/MirovaSettings.xml"
"$program" >/dev/null 2>&1 &
pid=$!
log=
for i in $(seq 1 300); do
  log=$(cat "$folder"/logs/*.log 2>/dev/null || true)
  case "$log" in *"Bracket libraries"*) break ;; esac
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
printf '%s\n' "$log" | grep -E "libraries|Set library" || true
printf '%s\n' "$log" | grep -q "Motion libraries 2" || { echo "the program did not load its two motion sets"; exit 1; }
printf '%s\n' "$log" | grep -q "Bracket libraries 1" || { echo "the program did not load its bracket set"; exit 1; }
if printf '%s\n' "$log" | grep -q "Set library .* not"; then
  echo "a set library was refused"
  exit 1
fi
