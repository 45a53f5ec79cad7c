#!/usr/bin/env python3
"""Writes the seed corpus of the archive_file fuzz target (fuzz/corpus/archive_file/).

Small archive files built byte by byte: valid ones of each entry type and ones cut or
lying at each field. Run again after changing the list below.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "archive_file")
KEY = bytes([0x5A, 0x13, 0xC7, 0x8E, 0x21, 0x9B, 0x64, 0xF0,
             0x3D, 0xA2, 0x76, 0x1F, 0xE9, 0x48, 0xB5, 0x0C])
MAGIC = b"EIL\0"


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def scramble(data):
    return bytes(b ^ KEY[i % 16] for i, b in enumerate(data))


def name(text):
    return u32(len(text)) + scramble(b"".join(u32(ord(c)) for c in text))


def stored(text, data):
    body = name(text) + scramble(data)
    return b"\x01" + u32(len(body)) + body


def packed(text, data, raw=None):
    z = zlib.compress(data, 1)
    body = name(text) + u32(len(data) if raw is None else raw) + scramble(z)
    return b"\x02" + u32(len(body)) + body


def other(kind, payload):
    return bytes([kind]) + u32(len(payload)) + payload


CASES = {
    "magic_only": MAGIC,
    "stored": MAGIC + stored("Implants.xml", b"<Implants/>"),
    "compressed": MAGIC + packed("Implants.xml", b"<Implants>" + b"<I/>" * 50 + b"</Implants>"),
    "empty_entries": MAGIC + stored("a", b"") + packed("b", b""),
    "three_with_type7": MAGIC + stored("one", b"\x01\x02") + other(7, b"xyz") + packed("two", b"\x00" * 300),
    "same_name_twice": MAGIC + stored("k", b"1") + stored("k", b"2"),
    "wide_name": MAGIC + stored("\U0001F600x", b"w"),
    "path_names": MAGIC + stored("../x", b"1") + stored("/x", b"2"),
    "cut_length": MAGIC + stored("one", b"1") + b"\x01\x10\x00",
    "cut_name": MAGIC + stored("abcdef", b"1")[:12],
    "cut_data": MAGIC + stored("a", b"0123456789")[:-3],
    "empty_name": MAGIC + b"\x01" + u32(5) + u32(0) + b"\x00",
    "huge_length": MAGIC + b"\x01" + u32(0xFFFFFFF0) + name("x"),
    "huge_count": MAGIC + b"\x02" + u32(0xFFFFFFF0) + u32(0x3FFFFFFF),
    "raw_size_lie": MAGIC + packed("x", b"a" * 100, raw=0xFFFFFF00),
    "raw_size_short": MAGIC + packed("x", b"a" * 100, raw=99),
    "corrupt_zlib": MAGIC + b"\x02" + u32(4 + 4 + 4 + 6) + name("x") + u32(10) + scramble(b"\x78\x01junk"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for file in os.listdir(OUT):
        os.remove(os.path.join(OUT, file))
    for key, data in CASES.items():
        with open(os.path.join(OUT, key + ".il"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
