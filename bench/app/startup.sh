#!/usr/bin/env bash
# Start to first painted frame, median of 5 runs each, under Xvfb: the program
# with the sample study, the program with no study, and the yardstick, a bare
# QMainWindow with one QOpenGLWidget drawing one triangle, started the same way.
# The ratios are taken per run (the three starts of one run follow each other).
# Usage (repository root, after a build): bench/app/startup.sh [build-dir]
set -euo pipefail
build=${1:-build}

if [ -z "${MIROVA_STARTUP_INNER:-}" ]; then
  cmake --build "$build" --target mirova_apphost mirova_samplestudy bench_minimal_glwindow >/dev/null
  MIROVA_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home/Documents/Mirova" "$root/tmp"
settings="$root/home/Documents/Mirova/MirovaSettings.xml"
"$build/src/app/mirova_samplestudy" "$root/sample.qzt"

# One start; prints its time to the first frame.
start_once() {
  printf '<!DOCTYPE settings>\n<ApplicationSettings><General><DisableUpdate Value="1"/></General><Language Value="1"/></ApplicationSettings>\n' >"$settings"
  rm -rf "$root/home/.config"
  MIROVA_T0_NS=$(date +%s%N) HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" TMPDIR="$root/tmp" \
    QT_QPA_PLATFORM=xcb timeout 120 "$@" 2>/dev/null | sed -n 's/^FIRST_FRAME //p'
}

median() { printf '%s\n' "$@" | sort -g | sed -n 3p; }

# The three starts take turns, so that a change in the machine's load
# reaches all of them alike.
yard=() empty=() sample=() emptyRatio=() sampleRatio=()
for _ in 1 2 3 4 5; do
  y1=$(start_once "$build/bench/app/bench_minimal_glwindow")
  e1=$(start_once "$build/tests/app/mirova_apphost" --answer Ok --first-frame)
  s1=$(start_once "$build/tests/app/mirova_apphost" --answer Ok --first-frame "$root/sample.qzt")
  yard+=("$y1") empty+=("$e1") sample+=("$s1")
  emptyRatio+=("$(echo "scale=2; $e1 / $y1" | bc)")
  sampleRatio+=("$(echo "scale=2; $s1 / $y1" | bc)")
done
y=$(median "${yard[@]}")
e=$(median "${empty[@]}")
s=$(median "${sample[@]}")

echo "bare QOpenGLWidget window: median $y ms (runs: ${yard[*]})"
echo "program, no study: median $e ms (runs: ${empty[*]})"
echo "program, sample study: median $s ms (runs: ${sample[*]})"
echo "ratio no study / yardstick: median $(median "${emptyRatio[@]}") (runs: ${emptyRatio[*]})"
echo "ratio sample study / yardstick: median $(median "${sampleRatio[@]}") (runs: ${sampleRatio[*]})"
