#!/bin/sh
# The lines a change touches keep the code's style (.clang-format at the top of the tree).
# The change: what is not committed yet and the last commit (against its first parent), or
# everything since MIROVA_STYLE_BASE when that names a commit.
set -eu
cd "$(dirname "$0")/../.."
if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "not a git checkout: no change to check"
    exit 0
fi
base=${MIROVA_STYLE_BASE:-HEAD~1}
if ! git rev-parse --verify -q "$base^{commit}" >/dev/null; then
    base=HEAD
fi
out=$(git clang-format --quiet --diff --extensions c,cpp,h "$base" -- src tests bench fuzz 2>&1) || true
if [ -n "$out" ] && ! printf '%s\n' "$out" | grep -q -e '^no modified files to format$' -e '^clang-format did not modify any files$'; then
    printf '%s\n' "$out"
    echo "the lines above changed since $base do not keep the style of .clang-format (git clang-format $base mends them)"
    exit 1
fi
echo "the lines changed since $base keep the style"
