#!/bin/sh
# Traces the render test's two draws of one arm with apitrace: the first draw
# uploads its buffers, the draw after the marker (glClearColor 0.25, 0.5, 0.75)
# uploads nothing and still draws. What comes after the last draw (the test's end, the
# libraries' unloading) is not the second draw's.
# Arguments: the render test program.
set -e
test_program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apitrace trace -o "$work/draws.trace" "$test_program" --gtest_filter=SetLibraryRenderTest.TwoDrawsForTheTrace \
    > "$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
apitrace dump --color=never "$work/draws.trace" > "$work/calls.txt"
awk '
    /glClearColor\(red = 0.25, green = 0.5, blue = 0.75/ { marked = 1; next }
    /gl(Named)?Buffer(Sub)?Data|glBufferStorage|glMapBuffer|glTex(Sub)?Image/ { if (marked) pending++; else before++ }
    /glDraw(Arrays|Elements)/ { if (marked) { drawsAfter++; after += pending; pending = 0 } }
    END {
        printf "uploads before the marker %d, after %d; draws after %d\n", before, after, drawsAfter
        if (!marked || before < 1 || after != 0 || drawsAfter < 1) exit 1
    }' "$work/calls.txt"
