#!/usr/bin/env python3
"""Writes the seeds of the OBJ, PLY and VRML fuzz targets that name companion files.

Each seed is the mesh file and the files it names, cut at SEPARATOR lines (see
RunWithCompanions in meshreader_fuzz.h): for OBJ the material file "m.mtl" and the
texture "t.png", for PLY and VRML the texture "t.png". Run again after changing the list.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SEPARATOR = b"\n--- next file ---\n"


def png(width, height, claimed=None):
    """A grey PNG; with claimed = (w, h) its header says that size (with a right checksum)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    w, h = claimed or (width, height)
    header = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)
    rows = b"".join(b"\0" + bytes([120, 60, 200]) * width for _ in range(height))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


TRIANGLES = b"v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\nf 2/2 4/1 3/3\n"
MTL = b"newmtl skin\nKd 0.8 0.7 0.6\nmap_Kd t.png\nnewmtl bare\nKd 1 1 1\n"
PLY = (b"ply\nformat ascii 1.0\ncomment TextureFile t.png\nelement vertex 3\nproperty float x\n"
       b"property float y\nproperty float z\nelement face 1\nproperty list uchar int vertex_indices\n"
       b"property list uchar float texcoord\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 6 0 0 1 0 0 1\n")
WRL = (b"#VRML V2.0 utf8\nShape {\n appearance Appearance { texture ImageTexture { url \"t.png\" } }\n"
       b" geometry IndexedFaceSet {\n  coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
       b"  coordIndex [ 0, 1, 2, -1 ]\n  texCoord TextureCoordinate { point [ 0 0, 1 0, 0 1 ] }\n"
       b"  texCoordIndex [ 0 1 2 -1 ]\n }\n}\n")


def seeds():
    obj = b"mtllib m.mtl\no first\nusemtl skin\n" + TRIANGLES + b"o second\nusemtl bare\n" + TRIANGLES.replace(
        b"f 1/1 2/2 3/3\nf 2/2 4/1 3/3", b"f 5/1 6/2 7/3\nf 6/2 8/1 7/3")
    yield "obj_reader", "companions_material_and_texture.obj", [obj, MTL, png(4, 4)]
    yield "obj_reader", "companions_material_named_twice.obj", [b"mtllib m.mtl\nmtllib ./m.mtl\nusemtl skin\n" + TRIANGLES, MTL]
    yield "obj_reader", "companions_material_long_line.obj", [
        b"mtllib m.mtl\nusemtl skin\n" + TRIANGLES, MTL + b"# " + b"x" * 5000 + b"\n"]
    yield "obj_reader", "companions_texture_not_an_image.obj", [b"mtllib m.mtl\nusemtl skin\n" + TRIANGLES, MTL, b"text"]
    yield "obj_reader", "companions_texture_claims_huge.obj", [
        b"mtllib m.mtl\nusemtl skin\n" + TRIANGLES, MTL, png(2, 2, claimed=(20000, 20000))]
    yield "ply_reader", "companions_texture.ply", [PLY, png(4, 4)]
    yield "ply_reader", "companions_texture_claims_huge.ply", [PLY, png(2, 2, claimed=(65535, 65535))]
    yield "vrml_reader", "companions_texture.wrl", [WRL, png(4, 4)]


def main():
    for target, name, parts in seeds():
        with open(os.path.join(HERE, "corpus", target, name), "wb") as out:
            out.write(SEPARATOR.join(parts))


if __name__ == "__main__":
    main()
