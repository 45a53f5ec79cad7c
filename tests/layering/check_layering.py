#!/usr/bin/env python3
"""Checks that the libraries built from src/ reach only downwards.

Reads the table CMake writes at configure time (library_table.txt: target, type, sources,
direct link targets, LINK_INTERFACE_MULTIPLICITY, precompiled headers, the target whose
precompiled header it takes) and every #include of src/ ("..." and <...> alike: an angle
include that resolves under src/ is read as the compiler reads it), and reports:
  - a file that includes a header of a library that is neither its own nor one its library
    depends on, directly or through others; an include by macro, which cannot be checked;
  - a precompiled header (its own or the one it takes) that the library does not reach;
  - a library that links one of these libraries directly while none of its files includes
    a header of it;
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

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]+)"|<([^>]+)>|([^"<\s].*))$', re.M)


class Target:
    def __init__(self, name, kind, sources, deps, multiplicity, pch=(), pch_from=""):
        self.name = name
        self.kind = kind
        self.sources = sources
        self.deps = deps
        self.multiplicity = multiplicity
        self.pch = list(pch)
        self.pch_from = pch_from


def read_table(path):
    targets = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line:
                continue
            fields = line.split("\t")
            fields += [""] * (7 - len(fields))
            name, kind, sources, deps, multiplicity, pch, pch_from = fields[:7]
            targets[name] = Target(name, kind,
                                   [os.path.normpath(s) for s in sources.split(";") if s],
                                   [d for d in deps.split(";") if d], multiplicity,
                                   [h for h in pch.split(";") if h], pch_from)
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


def resolve(include, including_file, src, quoted=True):
    for base in (os.path.dirname(including_file), src) if quoted else (src,):
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            return candidate
    return None


def owners_of(header, targets, by_source, by_dir):
    owners = by_source.get(header)
    if owners:
        return owners
    return by_dir.get(os.path.dirname(header), set())


def includes_of(source, src):
    """(header, None) for each include of source that resolves under src, (None, text) for
    an include by macro."""
    with open(source, encoding="utf-8", errors="replace") as text:
        found = INCLUDE.findall(text.read())
    result = []
    for quoted, angled, other in found:
        if other.strip():
            result.append((None, other.strip()))
            continue
        header = resolve(quoted, source, src) if quoted else resolve(angled, source, src, quoted=False)
        if header is not None and header.startswith(src + os.sep):
            result.append((header, None))
    return result


def ownership(targets):
    by_source = collections.defaultdict(set)
    by_dir = collections.defaultdict(set)
    for target in targets.values():
        for source in target.sources:
            by_source[source].add(target.name)
            by_dir[os.path.dirname(source)].add(target.name)
    return by_source, by_dir


def check_includes(targets, src):
    src = os.path.abspath(src)
    by_source, by_dir = ownership(targets)

    faults = set()
    for target in sorted(targets.values(), key=lambda t: t.name):
        allowed = closure(targets, target.name) | {target.name}
        own_dirs = {os.path.dirname(s) for s in target.sources}
        for source in target.sources:
            if not source.startswith(src + os.sep) or not os.path.isfile(source):
                continue
            rel_source = os.path.relpath(source, src)
            for header, macro in includes_of(source, src):
                if macro is not None:
                    faults.add(f"{rel_source} includes by macro ({macro}), which the check cannot read")
                    continue
                owners = owners_of(header, targets, by_source, by_dir)
                rel_header = os.path.relpath(header, src)
                if not owners:
                    faults.add(f"{rel_header} (included by {rel_source}) belongs to no library")
                    continue
                if owners & allowed or os.path.dirname(header) in own_dirs:
                    continue
                faults.add(f"{rel_source} ({target.name}) includes {rel_header} of "
                           f"{', '.join(sorted(owners))}, which {target.name} does not depend on")
    return sorted(faults)


def check_precompiled(targets, src):
    """Each precompiled header, the library's own or the one it takes from another, is a
    header of the library or of one it reaches."""
    src = os.path.abspath(src)
    by_source, by_dir = ownership(targets)
    faults = []
    for target in sorted(targets.values(), key=lambda t: t.name):
        allowed = closure(targets, target.name) | {target.name}
        taken = targets[target.pch_from].pch if target.pch_from in targets else []
        for entry in target.pch + taken:
            name = entry.strip()
            if name.startswith("<") and name.endswith(">"):
                header = resolve(name[1:-1], src, src, quoted=False)
            else:
                header = resolve(name.strip('"'), src, src, quoted=False)
            if header is None or not header.startswith(src + os.sep):
                continue
            owners = owners_of(header, targets, by_source, by_dir)
            if owners and not owners & allowed:
                how = f"the precompiled header of {target.pch_from}" if entry in taken and entry not in target.pch \
                    else "its precompiled header"
                faults.append(f"{target.name} takes {os.path.relpath(header, src)} of "
                              f"{', '.join(sorted(owners))} in {how}, which {target.name} does not depend on")
    return faults


def check_unused_links(targets, src):
    """A library of the table linked directly by one whose files include none of its
    headers."""
    src = os.path.abspath(src)
    by_source, by_dir = ownership(targets)
    faults = []
    for target in sorted(targets.values(), key=lambda t: t.name):
        if not target.sources:
            continue  # a library that only gathers others
        used = set()
        for entry in target.pch:
            header = resolve(entry.strip().strip("<>\""), src, src, quoted=False)
            if header is not None and header.startswith(src + os.sep):
                used |= owners_of(header, targets, by_source, by_dir)
        for source in target.sources:
            if not source.startswith(src + os.sep) or not os.path.isfile(source):
                continue
            for header, macro in includes_of(source, src):
                if header is not None:
                    used |= owners_of(header, targets, by_source, by_dir)
        for dep in target.deps:
            if dep in targets and dep not in used and targets[dep].sources:
                faults.append(f"{target.name} links {dep}, but none of its files includes a header of it")
    return faults


CLASS = re.compile(r'\b(?:class|struct)\s+(?:[A-Z][A-Z0-9_]*\s+)?(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{')
QUALIFIED = re.compile(r'\b(\w+)\s*::\s*(~?\w+|operator\b[^(]*)\s*\(')
NAMESPACE = re.compile(r'(?:\bnamespace(?:\s+[\w:]+)?|\bextern\s*"C(?:\+\+)?")\s*$')
CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_of(path):
    """The text of a source without its comments and with its literals emptied."""
    with open(path, encoding="utf-8", errors="replace") as text:
        return CODE.sub(lambda m: " " if m.group(0).startswith("/") else '""', text.read())


def method_bodies(path):
    """The names of the classes whose methods path defines outside their class, at namespace
    scope, with the count of each: Class::method(...) followed by its body."""
    code = code_of(path)
    counts = collections.Counter()
    depth = 0       # braces other than a namespace's
    stack = []
    parens = 0
    starts = {m.start(): m for m in QUALIFIED.finditer(code)}
    i = 0
    while i < len(code):
        c = code[i]
        if c == "{":
            is_namespace = bool(NAMESPACE.search(code[max(0, i - 200):i]))
            stack.append(is_namespace)
            depth += 0 if is_namespace else 1
        elif c == "}":
            if stack and not stack.pop():
                depth -= 1
        elif c == "(":
            parens += 1
        elif c == ")":
            parens = max(0, parens - 1)
        elif depth == 0 and parens == 0 and i in starts:
            match = starts[i]
            # The parameters' closing parenthesis, then a body before any ';'.
            j, level = match.end(), 1
            while j < len(code) and level:
                level += {"(": 1, ")": -1}.get(code[j], 0)
                j += 1
            rest = code[j:j + 4000]
            brace, semicolon = rest.find("{"), rest.find(";")
            if brace >= 0 and (semicolon < 0 or brace < semicolon):
                counts[match.group(1)] += 1
        i += 1
    return counts


def check_method_placement(targets, src, allowed=()):
    """Each method defined outside its class is compiled in the library of its class's
    header. allowed: lines 'Class library' of bodies meant to be elsewhere."""
    src = os.path.abspath(src)
    by_source, by_dir = ownership(targets)
    declared = collections.defaultdict(set)
    for target in targets.values():
        for source in target.sources:
            if source.endswith(".h") and source.startswith(src + os.sep) and os.path.isfile(source):
                for name in CLASS.findall(code_of(source)):
                    declared[name].add(source)
    misplaced = set()
    for target in sorted(targets.values(), key=lambda t: t.name):
        for source in target.sources:
            if not source.endswith((".cpp", ".c")) or not source.startswith(src + os.sep) \
                    or not os.path.isfile(source):
                continue
            bodies = method_bodies(source)
            if not bodies:
                continue
            included = {h for h, _ in includes_of(source, src) if h}
            for name in bodies:
                headers = declared.get(name, set())
                if len(headers) > 1:
                    headers = headers & included
                if len(headers) != 1:
                    continue
                header = next(iter(headers))
                owners = owners_of(header, targets, by_source, by_dir)
                if not owners or target.name in owners:
                    continue
                if f"{name} {target.name}" in allowed:
                    continue
                misplaced.add((name, os.path.relpath(header, src), ", ".join(sorted(owners)), target.name))
    return [f"methods of {name} ({header}, {owners}) are compiled in {where}"
            for (name, header, owners, where) in sorted(misplaced)]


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


def read_allowed(path):
    if not path:
        return set()
    with open(path, encoding="utf-8") as listed:
        return {" ".join(l.split("#")[0].split()) for l in listed if l.split("#")[0].strip()}


def check(table, src, ninja=None, placement=None):
    targets = read_table(table)
    faults = check_includes(targets, src)
    faults += check_precompiled(targets, src)
    faults += check_unused_links(targets, src)
    faults += check_unbuilt(targets, src)
    faults += check_method_placement(targets, src, read_allowed(placement))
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
    parser.add_argument("--placement", help="'Class library' lines: method bodies meant to be compiled "
                        "outside their header's library")
    args = parser.parse_args()
    faults = check(args.table, args.src, args.ninja, args.placement)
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
