#!/usr/bin/env python3
"""Fills the unfinished messages of a Qt Linguist .ts file from tab-separated tables.

Usage: fill_translations.py FILE.ts TABLE.tsv [TABLE.tsv ...]

A table line is "source<TAB>translation", or "context<TAB>source<TAB>translation"
for a text that reads differently in one context. "\\n", "\\t" and "\\\\" stand for
a line break, a tab and a backslash; empty lines and lines starting with "#" are
skipped. Finished translations already in the file are kept and also serve a
source left unfinished in another context when no table names it. A translation must
keep the source's %1..%9 and %n placeholders and its single "&" accelerator.
The file is edited in place; the exit status is 1 when an entry is wrong or a
message stays unfinished.
"""

import html
import re
import sys

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")
MESSAGE = re.compile(r"<message>(.*?)</message>", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
UNFINISHED = re.compile(r'<translation type="unfinished"(?:/>|>(.*?)</translation>)', re.S)


def unescape_field(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def escape_xml(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(source, translation):
    problems = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        problems.append("placeholders differ")
    if accelerators(source) != accelerators(translation):
        problems.append("accelerators differ")
    return problems


def read_tables(paths):
    general, by_context, errors = {}, {}, 0
    for path in paths:
        with open(path, encoding="utf-8") as table:
            for number, line in enumerate(table, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                fields = [unescape_field(field) for field in line.split("\t")]
                if len(fields) == 2:
                    general[fields[0]] = fields[1]
                elif len(fields) == 3:
                    by_context[(fields[0], fields[1])] = fields[2]
                else:
                    print(f"{path}:{number}: expected 2 or 3 fields", file=sys.stderr)
                    errors += 1
                    continue
                for problem in check(fields[-2], fields[-1]):
                    print(f"{path}:{number}: {problem}: {fields[-2]!r}", file=sys.stderr)
                    errors += 1
    return general, by_context, errors


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    general, by_context, errors = read_tables(argv[2:])
    with open(argv[1], encoding="utf-8") as ts:
        text = ts.read()
    filled, missing = 0, []
    finished = {}
    for body in MESSAGE.findall(text):
        source_match = SOURCE.search(body)
        done = re.search(r"<translation>(.+?)</translation>", body, re.S)
        if source_match and done and "numerus=" not in body:
            finished.setdefault(html.unescape(source_match.group(1)), html.unescape(done.group(1)))

    def fill_message(context, match):
        nonlocal filled
        body = match.group(1)
        source_match = SOURCE.search(body)
        if source_match is None or "numerus=" in body or not UNFINISHED.search(body):
            return match.group(0)
        source = html.unescape(source_match.group(1))
        translation = by_context.get((context, source), general.get(source, finished.get(source)))
        if not translation:
            missing.append(f"{context}: {source!r}")
            return match.group(0)
        filled += 1
        body = UNFINISHED.sub(lambda _: f"<translation>{escape_xml(translation)}</translation>", body, count=1)
        return f"<message>{body}</message>"

    def fill_context(match):
        context = html.unescape(match.group(1))
        messages = MESSAGE.sub(lambda m: fill_message(context, m), match.group(2))
        return f"<context>\n    <name>{match.group(1)}</name>{messages}</context>"

    text = CONTEXT.sub(fill_context, text)
    with open(argv[1], "w", encoding="utf-8") as ts:
        ts.write(text)
    for entry in missing:
        print(f"unfinished: {entry}", file=sys.stderr)
    print(f"{argv[1]}: {filled} filled, {len(missing)} unfinished")
    return 1 if errors or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
