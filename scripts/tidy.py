#!/usr/bin/env python3
"""Runs clang-tidy (.clang-tidy at the top of the tree) on the sources a change touches:
what is not committed yet and the last commit, or everything since the commit given.

    scripts/tidy.py [--build build] [BASE]

The build's compile commands name GCC's precompiled headers, which clang cannot read: each
is given to clang-tidy as the plain header it was made from."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


def changed_sources(root, base):
    names = subprocess.run(["git", "diff", "--name-only", "--diff-filter=ACMR", base, "--"],
                           cwd=root, check=True, capture_output=True, text=True).stdout.split()
    names += subprocess.run(["git", "ls-files", "--others", "--exclude-standard"],
                            cwd=root, check=True, capture_output=True, text=True).stdout.split()
    return sorted({os.path.join(root, n) for n in names if n.endswith((".cpp", ".c", ".h"))})


def plain_commands(commands, folder):
    """The commands with each precompiled header replaced by a copy of its text."""
    copies = {}
    result = []
    for entry in commands:
        args = entry.get("arguments") or entry["command"].split()
        out = []
        i = 0
        while i < len(args):
            arg = args[i]
            if arg == "-Winvalid-pch":
                i += 1
                continue
            if arg == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
                header = args[i + 1]
                if header not in copies:
                    copies[header] = os.path.join(folder, f"pch{len(copies)}.hxx")
                    shutil.copyfile(header, copies[header])
                out += ["-include", copies[header]]
                i += 2
                continue
            out.append(arg)
            i += 1
        result.append({"directory": entry["directory"], "file": entry["file"], "arguments": out})
    return result


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("base", nargs="?", default="HEAD~1")
    args = parser.parse_args()
    with open(os.path.join(args.build, "compile_commands.json"), encoding="utf-8") as text:
        commands = json.load(text)
    built = {os.path.normpath(e["file"]) for e in commands}
    changed = changed_sources(root, args.base)
    sources = [s for s in changed if os.path.normpath(s) in built]
    # Findings in a header are shown where the change touched the header.
    headers = "|".join(re.escape(h) for h in changed if h.endswith(".h")) or "^$"
    if not sources:
        print(f"no built source changed since {args.base}")
        return 0
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "compile_commands.json"), "w", encoding="utf-8") as out:
            json.dump(plain_commands(commands, folder), out)
        failed = 0
        for source in sources:
            print(f"== {os.path.relpath(source, root)}", flush=True)
            run = subprocess.run(["clang-tidy", "--quiet", "--warnings-as-errors=*", f"--header-filter={headers}",
                                  "-p", folder, source])
            failed |= run.returncode != 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
