#!/bin/sh
# check_style.sh in a small repository of its own: a moved file is held to the style only in
# the lines that changed in it; a changed or added line out of style fails the check.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
git config user.email test@localhost
git config user.name test
mkdir -p tests/style src/old
cp "$here/check_style.sh" tests/style/
cp "$top/.clang-format" .
printf '#include "b.h"\n#include "a.h"\n\nint  kept=1;\n\nint Sum(int a, int b)\n{\n    return a + b;\n}\n' > src/old/sum.cpp
git add -A && git commit -qm "a file out of style"

expect() {
    want=$1
    shift
    if sh tests/style/check_style.sh >out.txt 2>&1; then got=0; else got=1; fi
    if [ "$got" != "$want" ]; then
        echo "FAIL: $*: check_style.sh exited $got, expected $want"
        cat out.txt
        exit 1
    fi
}

mkdir -p src/new
git mv src/old/sum.cpp src/new/sum.cpp
sed -i 's/"b.h"/"c.h"/' src/new/sum.cpp
sed -i '1{h;d};2{G}' src/new/sum.cpp
git commit -qam "moved, one include renamed"
expect 0 "a moved file whose old lines are out of style"

sed -i 's/    return a + b;/    return a+b;/' src/new/sum.cpp
expect 1 "a changed line out of style in a moved file"
git checkout -q -- src/new/sum.cpp

printf 'int  added=2;\n' > src/new/added.cpp
git add src/new/added.cpp
expect 1 "an added file out of style"
echo "check_style.sh holds the changed lines to the style, and only them"
