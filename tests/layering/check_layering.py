#!/usr/bin/env python3
"""Checks that the libraries built from src/ reach only downwards.

Reads the table CMake writes at configure time (library_table.txt: target, type, sources,
direct link targets, LINK_INTERFACE_MULTIPLICITY) and every #include "..." of src/, and
reports:
  - a file that includes a header of a library that is neither its own nor one its library
    depends on, directly or through others;
  - a header that belongs to no library, a source file that no target builds (one left in a
    folder whose files went into the folders of their areas);
  - a circle of libraries, a LINK_INTERFACE_MULTIPLICITY, and one of these libraries named
    twice on one link line of build.ninja.
Exit status 1 when any is found."""

import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


class Target:
    def __init__(self, name, kind, sources, deps, multiplicity):
        self.name = name
        self.kind = kind
        self.sources = sources
        self.deps = deps
        self.multiplicity = multiplicity


def read_table(path):
    targets = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line:
                continue
            fields = line.split("\t")
            fields += [""] * (5 - len(fields))
            name, kind, sources, deps, multiplicity = fields[:5]
            targets[name] = Target(name, kind,
                                   [os.path.normpath(s) for s in sources.split(";") if s],
                                   [d for d in deps.split(";") if d], multiplicity)
    return targets


def closure(targets, name):
    seen = set()
    stack = list(targets[name].deps)
    while stack:
        dep = stack.pop()
        if dep in seen or dep not in targets:
            continue
        seen.add(dep)
        stack.extend(targets[dep].deps)
    return seen


def find_cycles(targets):
    """One circle per strongly connected group of libraries, as a path."""
    cycles = []
    state = {}

    def visit(name, path):
        state[name] = "open"
        path.append(name)
        for dep in targets[name].deps:
            if dep not in targets:
                continue
            if state.get(dep) == "open":
                cycles.append(path[path.index(dep):] + [dep])
            elif dep not in state:
                visit(dep, path)
        path.pop()
        state[name] = "done"

    for name in sorted(targets):
        if name not in state:
            visit(name, [])
    return cycles


def resolve(include, including_file, src):
    for base in (os.path.dirname(including_file), src):
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            return candidate
    return None


def owners_of(header, targets, by_source, by_dir):
    owners = by_source.get(header)
    if owners:
        return owners
    return by_dir.get(os.path.dirname(header), set())


def check_includes(targets, src):
    src = os.path.abspath(src)
    by_source = collections.defaultdict(set)
    by_dir = collections.defaultdict(set)
    for target in targets.values():
        for source in target.sources:
            by_source[source].add(target.name)
            by_dir[os.path.dirname(source)].add(target.name)

    faults = set()
    for target in sorted(targets.values(), key=lambda t: t.name):
        allowed = closure(targets, target.name) | {target.name}
        own_dirs = {os.path.dirname(s) for s in target.sources}
        for source in target.sources:
            if not source.startswith(src + os.sep) or not os.path.isfile(source):
                continue
            with open(source, encoding="utf-8", errors="replace") as text:
                includes = INCLUDE.findall(text.read())
            for include in includes:
                header = resolve(include, source, src)
                if header is None or not header.startswith(src + os.sep):
                    continue
                owners = owners_of(header, targets, by_source, by_dir)
                rel_source = os.path.relpath(source, src)
                rel_header = os.path.relpath(header, src)
                if not owners:
                    faults.add(f"{rel_header} (included by {rel_source}) belongs to no library")
                    continue
                if owners & allowed or os.path.dirname(header) in own_dirs:
                    continue
                faults.add(f"{rel_source} ({target.name}) includes {rel_header} of "
                           f"{', '.join(sorted(owners))}, which {target.name} does not depend on")
    return sorted(faults)


def check_unbuilt(targets, src):
    """The .c/.cpp files of src/ that no target of the table builds."""
    src = os.path.abspath(src)
    built = {source for target in targets.values() for source in target.sources}
    faults = []
    for folder, subfolders, files in os.walk(src):
        subfolders.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith((".c", ".cpp")) and path not in built:
                faults.append(f"{os.path.relpath(path, src)} is built into no target")
    return faults


def check_link_lines(ninja_path, targets):
    """The project's own libraries only: those of the table."""
    own = {f"lib{name}.a" for name in targets}
    faults = []
    current = None
    with open(ninja_path, encoding="utf-8") as ninja:
        for line in ninja:
            if line.startswith("build ") and "_LINKER__" in line:
                current = line.split(":")[0][len("build "):].split()[0]
            elif current and line.startswith("  LINK_LIBRARIES = "):
                libraries = [t for t in line.split()[2:] if os.path.basename(t) in own]
                twice = sorted(l for l, n in collections.Counter(libraries).items() if n > 1)
                if twice:
                    names = ", ".join(os.path.basename(l) for l in twice)
                    faults.append(f"the link line of {current} names {names} more than once")
            elif not line.startswith(" "):
                current = None if not line.startswith("build ") else current
    return faults


def check(table, src, ninja=None):
    targets = read_table(table)
    faults = check_includes(targets, src)
    faults += check_unbuilt(targets, src)
    for cycle in find_cycles(targets):
        faults.append("libraries in a circle: " + " -> ".join(cycle))
    for target in sorted(targets.values(), key=lambda t: t.name):
        if target.multiplicity:
            faults.append(f"{target.name} sets LINK_INTERFACE_MULTIPLICITY {target.multiplicity}")
    if ninja:
        faults += check_link_lines(ninja, targets)
    return faults


def against_known(faults, known):
    """The faults not listed, and the listed ones that no longer happen."""
    return [f for f in faults if f not in known], [f for f in known if f not in faults]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--table", required=True)
    parser.add_argument("--src", required=True)
    parser.add_argument("--ninja")
    parser.add_argument("--known", help="faults not mended yet, one per line")
    args = parser.parse_args()
    faults = check(args.table, args.src, args.ninja)
    known = []
    if args.known:
        with open(args.known, encoding="utf-8") as listed:
            known = [l.strip() for l in listed if l.strip() and not l.startswith("#")]
    new, mended = against_known(faults, known)
    for fault in new:
        print(fault)
    for fault in mended:
        print(f"mended, take it off {args.known}: {fault}")
    if not new and not mended:
        print(f"the libraries reach only downwards but for {len(known)} listed fault(s)" if known
              else "the libraries reach only downwards")
    return 1 if new or mended else 0


if __name__ == "__main__":
    sys.exit(main())
