#!/usr/bin/env python3
"""Writes the user's guide that Help > Help opens: the user's part of the
README (everything above its "For developers" section) as one HTML file, and
the pictures it shows (paths relative to the README: docs/screenshot.png, the
walk's pictures in docs/guide/) copied into a folder beside it named after it
(Mirova.html: Mirova-pictures/).

    scripts/readme-guide.py README.md Mirova.html

Knows the Markdown the README uses: headings, paragraphs, lists, indented
code, pictures, `code`, **bold** and [links](...)."""

import html
import os
import re
import shutil
import sys

STOP = "## For developers"


def inline(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"<b>\1</b>", text)
    text = re.sub(r"\[([^\]]+)\]\(([^)]+)\)", r'<a href="\2">\1</a>', text)
    return text


def convert(lines, picture):
    out = []
    paragraph = []
    items = []
    code = []

    def flush():
        if paragraph:
            out.append("<p>" + inline(" ".join(paragraph)) + "</p>")
            paragraph.clear()
        if items:
            out.append("<ul>")
            out.extend("<li>" + inline(item) + "</li>" for item in items)
            out.append("</ul>")
            items.clear()
        if code:
            out.append("<pre>" + html.escape("\n".join(code)) + "</pre>")
            code.clear()

    for line in lines:
        if line.startswith("    ") and not items and not paragraph:
            code.append(line[4:])
            continue
        if code and line.strip():
            flush()
        if not line.strip():
            if not code:
                flush()
            continue
        heading = re.match(r"^(#+) (.*)", line)
        image = re.match(r"^!\[([^\]]*)\]\(([^)]+)\)$", line.strip())
        if heading:
            flush()
            level = len(heading.group(1))
            out.append("<h%d>%s</h%d>" % (level, inline(heading.group(2)), level))
        elif image:
            flush()
            alt, source = image.groups()
            source = picture(source)
            out.append('<p><img src="%s" alt="%s" style="max-width: 100%%"></p>' % (source, html.escape(alt)))
        elif line.startswith("- "):
            if paragraph:
                flush()
            items.append(line[2:].strip())
        elif items and line.startswith("  "):
            items[-1] += " " + line.strip()
        else:
            paragraph.append(line.strip())
    flush()
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: readme-guide.py README.md out.html")
    readme, target = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if STOP not in lines:
        sys.exit("readme-guide.py: no \"%s\" section in %s" % (STOP, readme))
    lines = lines[: lines.index(STOP)]
    folder = os.path.splitext(os.path.basename(target))[0] + "-pictures"
    pictures = os.path.join(os.path.dirname(os.path.abspath(target)), folder)
    os.makedirs(pictures, exist_ok=True)
    for old in os.listdir(pictures):
        os.remove(os.path.join(pictures, old))

    def picture(source):
        path = os.path.join(os.path.dirname(os.path.abspath(readme)), source)
        if not os.path.isfile(path):
            sys.exit("readme-guide.py: %s shows %s, which is not there" % (readme, source))
        name = os.path.basename(source)
        shutil.copyfile(path, os.path.join(pictures, name))
        return folder + "/" + name

    title = lines[0][2:] if lines and lines[0].startswith("# ") else "Guide"
    body = convert(lines, picture)
    page = [
        "<!DOCTYPE html>",
        '<html lang="en">',
        "<head>",
        '<meta charset="utf-8">',
        "<title>%s</title>" % html.escape(title),
        "<style>body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; "
        "line-height: 1.4; } code, pre { background: #f0f0f0; } pre { padding: 0.5em; }</style>",
        "</head>",
        "<body>",
    ]
    page += body + ["</body>", "</html>", ""]
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target + ".part", "w", encoding="utf-8") as f:
        f.write("\n".join(page))
    os.replace(target + ".part", target)


if __name__ == "__main__":
    main()
