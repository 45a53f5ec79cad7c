#!/bin/sh
# The lines a change touches keep the code's style (.clang-format at the top of the tree).
# The change: what is not committed yet and the last commit (against its first parent), or
# everything since MIROVA_STYLE_BASE when that names a commit. A file moved with few changes
# is compared with its old self, so only the lines that changed in it are held to the style.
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
out=$(git diff -M -U0 --no-color --no-ext-diff --diff-filter=AMR "$base" -- src tests bench fuzz | python3 -c '
import re, subprocess, sys
lines = {}
current = None
for row in sys.stdin:
    if row.startswith("+++ "):
        name = row[4:].rstrip("\n")
        current = name[2:] if name.startswith("b/") and name.endswith((".c", ".cpp", ".h")) else None
        continue
    hunk = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
    if hunk and current:
        start, count = int(hunk.group(1)), int(hunk.group(2) or 1)
        if count:
            lines.setdefault(current, []).append(f"--lines={start}:{start + count - 1}")
for name, ranges in sorted(lines.items()):
    with open(name, encoding="utf-8", errors="surrogateescape") as text:
        before = text.read()
    after = subprocess.run(["clang-format", "--style=file", f"--assume-filename={name}"] + ranges,
                           input=before, capture_output=True, text=True, errors="surrogateescape", check=True).stdout
    if after != before:
        diff = subprocess.run(["diff", "-u", "--label", f"a/{name}", "--label", f"b/{name}", name, "-"],
                              input=after, capture_output=True, text=True, errors="surrogateescape")
        sys.stdout.write(diff.stdout)
')
if [ -n "$out" ]; then
    printf '%s\n' "$out"
    echo "the lines above changed since $base do not keep the style of .clang-format (git clang-format $base mends them)"
    exit 1
fi
echo "the lines changed since $base keep the style"
