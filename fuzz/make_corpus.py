#!/usr/bin/env python3
"""Writes the seed corpus of the studies_chunks fuzz target (fuzz/corpus/studies_chunks/).

The files are small study files built by hand, byte by byte: the corpus test runs them in
every build, and libFuzzer starts from them. Run again after changing the list below.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "studies_chunks")

HEADER = bytes([0x51, 0x5A, 0x60, 0x06])


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def i32(v):
    return struct.pack("<i", v)


def f32(*values):
    return b"".join(struct.pack("<f", v) for v in values)


def wstring(text):
    units = [ord(c) for c in text]
    return u32(len(units)) + b"".join(u32(u) for u in units)


def counted(text):
    """Size of a WString in a chunk length: UTF-16 units."""
    return 4 + 4 * len(text.encode("utf-16-le")) // 2


def chunk(cid, payload, length=None):
    return u32(cid) + u32(len(payload) if length is None else length) + payload


IDENTITY = b"".join(struct.pack("<d", v) for v in (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1))


def mesh_block(faces, vertices, face_size=14, raw_size=None):
    raw = b""
    for a, b, c, flags, attribute in faces:
        raw += u32(a) + u32(b) + u32(c) + bytes([flags])
        if face_size == 14:
            raw += bytes([attribute])
    for v in vertices:
        raw += f32(*v)
    packed = zlib.compress(raw, 1)
    size = len(raw) if raw_size is None else raw_size
    return u32(len(faces)) + u32(len(vertices)) + u32(size) + u32(len(packed)) + packed


def object_payload(name, block, type_code=0x10000):
    return (bytes([1]) + i32(type_code) + u32(0xFF8080C0) + wstring(name) + IDENTITY + f32(0, 0, 0) + i32(-1)
            + block + bytes([1]))


TRIANGLE = ([(0, 1, 2, 1, 0)], [(0, 0, 0), (10, 0, 0), (0, 10, 0)])
QUAD = ([(0, 1, 2, 1, 4), (2, 1, 3, 5, 0)], [(0, 0, 0), (1, 0, 0), (0, 1, 0), (1, 1, 0.5)])


def group_payload(name):
    return (bytes([1]) + u32(0xFFFFFFFF) + wstring(name) + f32(1, 2, 3) + i32(7) + bytes([0, 1, 0]) + i32(-6)
            + bytes([0, 1]))


def files():
    model = chunk(0x1872, wstring("Upper") + wstring("scan") + u32(0))
    obj = chunk(0x311, object_payload("Mandible", mesh_block(*TRIANGLE)))
    small = HEADER + chunk(0x202, u32(1)) + model + obj + chunk(0x324, group_payload("Teeth")) + chunk(0x7777, b"")
    yield "header_only.qzt", HEADER
    yield "small_study.qzt", small
    yield "object_13_byte_faces.qzt", HEADER + chunk(0x310, object_payload("Maxilla", mesh_block(*QUAD, face_size=13), 0))
    yield "object_14_byte_faces.qzt", HEADER + chunk(0x1650, object_payload("Tooth 11", mesh_block(*QUAD), 0xB00))
    nerve = bytes([1]) + f32(0.5) + u32(2) + f32(1, 2, 3, 4, 5, 6)
    yield "object_with_nerve.qzt", HEADER + chunk(0x312, object_payload("Tooth 36", mesh_block(*TRIANGLE), 0x12400) + nerve)
    yield "object_old_name.qzt", HEADER + chunk(
        0x300, bytes([1]) + i32(0) + u32(0) + struct.pack("<H", 4) + b"Jaw1" + IDENTITY + f32(0, 0, 0) + i32(-1)
        + mesh_block(*TRIANGLE, face_size=13) + bytes([0]))
    name = "Model \U0001F9B7"
    payload = wstring(name) + wstring("") + u32(1)
    yield "model_name_beyond_bmp.qzt", HEADER + chunk(0x1872, payload, counted(name) + 4 + 4) + chunk(0x202, u32(0))
    yield "groups_of_every_version.qzt", HEADER + b"".join(
        chunk(0x320 + v, group_payload("G%d" % v)[: 1 + 4 + counted("G0") + 12 + 4 + 1 + v]) for v in range(5))
    yield "mesh_raw_size_lies.qzt", HEADER + chunk(0x311, object_payload("Liar", mesh_block(*TRIANGLE, raw_size=9999)))
    bad_index = ([(0, 1, 3, 0, 0)], TRIANGLE[1])
    yield "mesh_index_out_of_range.qzt", HEADER + chunk(0x311, object_payload("Bad", mesh_block(*bad_index)))
    yield "payload_cut.qzt", small[: len(small) - 30]
    yield "trailing_bytes.qzt", small + b"\x01\x02"
    yield "length_missing.qzt", small + u32(0x202)
    raw = bytes(range(256)) * 4
    packed = zlib.compress(raw, 1)
    yield "generic_compressed_block.qzt", HEADER + chunk(0x4, u32(len(raw)) + u32(len(packed)) + packed)
    yield "generic_counts.qzt", HEADER + chunk(0x2, u32(3) + u32(1) + u32(2) + u32(3)) + chunk(0x3, u32(2) + f32(1, 2, 3, 4, 5, 6))
    yield "generic_texts.qzt", HEADER + chunk(0x5, wstring("Zahn") + u32(3) + b"abc") + chunk(0x0, u32(5) + b"hello")
    # Chunks kept unread whose texts go beyond the plane: their lengths count 4 bytes more
    # per such character than they hold; the last one runs past the end of the file.
    tooth = "Zahn \U0001F9B7"
    notes = wstring(tooth)
    names = u32(2) + u32(0xFFFFFFFF) + u32(0) + i32(1) + wstring(tooth) + i32(2) + wstring("Set")
    interview = wstring("Int") + u32(1) + u32(2) + u32(2024) + u32(1) + u32(1) + wstring(tooth) + wstring("") + wstring("x")
    macro_item = chunk(0x410, wstring(tooth) + bytes(48), counted(tooth) + 48) + bytes(30)
    macro = wstring("Macro") + macro_item
    yield "kept_texts_beyond_bmp.qzt", (HEADER + chunk(0x1872, wstring("Upper") + wstring("") + u32(0))
        + chunk(0xA10, notes, counted(tooth)) + chunk(0x4D0, names, len(names) + 4)
        + chunk(0xC00, macro, counted("Macro") + len(macro_item) + 4)
        + chunk(0x1B32, interview, len(interview) + 4))
    yield "kept_text_past_its_chunk.qzt", HEADER + chunk(0xA10, u32(1000) + u32(0x41)) + chunk(0x202, u32(1))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in files():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
