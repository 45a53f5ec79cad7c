#!/usr/bin/python3
"""Checks the tables of the appliance set libraries from outside: loads
libLindor.so, libCarvex.so and libPembra.so with ctypes, reads every mesh
through the exports and checks counts, indices, closedness, pieces, winding,
bounds, critical-point distances, Lindor's mirror rule and the telling rows;
writes some meshes as STL and has admesh check them.

    validate_sets.py <set library folder> <work folder>
"""

import ctypes
import os
import re
import struct
import subprocess
import sys

import numpy as np

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def f32(text):
    return struct.unpack("<f", struct.pack("<f", float(text)))[0]


class Motion:
    def __init__(self, path):
        self.lib = ctypes.CDLL(path, mode=os.RTLD_NOW | os.RTLD_LOCAL)
        self.nr = self.lib.GetKinvaleNr()
        ints = [ctypes.c_int] * 5
        for name in ("NumberOfVerticesForHead", "NumberOfFaceForHead", "NumberOfCriticalPointsForHead",
                     "NumberOfVerticesForArm", "NumberOfFaceForArm", "NumberOfCriticalPointsForArm"):
            fn = getattr(self.lib, "Get" + name)
            fn.argtypes = ints
            fn.restype = ctypes.c_int
        fp = ctypes.POINTER(ctypes.c_float)
        ip = ctypes.POINTER(ctypes.c_int)
        for name in ("VerticeForHeadAtIndex", "VerticeForArmAtIndex", "CriticalPointsForHeadAtIndex",
                     "CriticalPointsForArmAtIndex"):
            fn = getattr(self.lib, "Get" + name)
            fn.argtypes = ints + [ctypes.c_int, fp, fp, fp]
            fn.restype = None
        for name in ("FaceForHeadAtIndex", "FaceForArmAtIndex"):
            fn = getattr(self.lib, "Get" + name)
            fn.argtypes = ints + [ctypes.c_int, ip, ip, ip]
            fn.restype = None

    def table(self, part, kind, length, right):
        lib = self.lib
        args = (self.nr, length, 0, right, 1)
        if kind == "v":
            count = getattr(lib, "GetNumberOfVerticesFor" + part)(*args)
            fn = getattr(lib, "GetVerticeFor" + part + "AtIndex")
        elif kind == "c":
            count = getattr(lib, "GetNumberOfCriticalPointsFor" + part)(*args)
            fn = getattr(lib, "GetCriticalPointsFor" + part + "AtIndex")
        else:
            count = getattr(lib, "GetNumberOfFaceFor" + part)(*args)
            fn = getattr(lib, "GetFaceFor" + part + "AtIndex")
        return read_table(fn, args, count, kind == "f")


def read_table(fn, args, count, faces):
    out = np.zeros((count, 3), dtype=np.int32 if faces else np.float32)
    kind = ctypes.c_int if faces else ctypes.c_float
    a, b, c = kind(), kind(), kind()
    for i in range(count):
        fn(*args, i, ctypes.byref(a), ctypes.byref(b), ctypes.byref(c))
        out[i] = (a.value, b.value, c.value)
    return out


def pieces(vertex_count, faces):
    labels = np.arange(vertex_count)
    while True:
        lf = labels[faces]
        m = lf.min(axis=1)
        before = labels.copy()
        for k in range(3):
            np.minimum.at(labels, faces[:, k], m)
        labels = labels[labels]
        if np.array_equal(before, labels):
            break
    return labels


def mesh_checks(name, v, f, closed=True):
    check(len(v) > 0 and len(f) > 0, name + ": empty")
    check(np.isfinite(v).all(), name + ": coordinate not finite")
    check(f.min() >= 0 and f.max() < len(v), name + ": index out of range")
    check(np.bincount(f.ravel(), minlength=len(v)).min() > 0, name + ": unused vertex")
    check(((f[:, 0] != f[:, 1]) & (f[:, 1] != f[:, 2]) & (f[:, 0] != f[:, 2])).all(), name + ": repeated corner")
    p0, p1, p2 = (v[f[:, k]].astype(np.float64) for k in range(3))
    volume = np.einsum("ij,ij->i", p0, np.cross(p1, p2)).sum() / 6.0
    check(volume < 0, name + ": signed volume %g not negative" % volume)
    labels = pieces(len(v), f)
    count = len(np.unique(labels))
    if closed:
        edges = np.concatenate([f[:, [0, 1]], f[:, [1, 2]], f[:, [2, 0]]])
        key = edges[:, 0].astype(np.int64) * len(v) + edges[:, 1]
        reverse = edges[:, 1].astype(np.int64) * len(v) + edges[:, 0]
        check(len(np.unique(key)) == len(key), name + ": directed edge used twice")
        check(np.isin(reverse, key).all(), name + ": open edge")
        check(len(f) == 2 * len(v) - 4 * count, name + ": not closed pieces without handles")
    return labels, count


def distance_to_vertices(points, v):
    return np.array([np.sqrt(((v - p) ** 2).sum(axis=1)).min() for p in points])


def within(name, values, low, high):
    check(values.min() >= low - 1e-6 and values.max() <= high + 1e-6,
          "%s: %.4f..%.4f outside %.2f..%.2f" % (name, values.min(), values.max(), low, high))


def write_stl(path, v, f):
    with open(path, "wb") as out:
        out.write(b"\0" * 80 + struct.pack("<I", len(f)))
        tri = v[f[:, [0, 2, 1]]].astype("<f4")  # outward, counter-clockwise
        rec = np.zeros(len(f), dtype=[("n", "<f4", 3), ("p", "<f4", 9), ("a", "<u2")])
        rec["p"] = tri.reshape(len(f), 9)
        out.write(rec.tobytes())


def admesh(name, v, f, parts, work):
    path = os.path.join(work, re.sub(r"[^A-Za-z0-9]+", "_", name) + ".stl")
    write_stl(path, v, f)
    # All of admesh's checks and mends; a sound mesh needs none of the mends.
    text = subprocess.run(["admesh", path], capture_output=True, text=True).stdout

    def value(label):
        m = re.search(re.escape(label) + r"\s*:\s*(-?[0-9.]+)", text)
        return float(m.group(1)) if m else None

    check(value("Number of parts") == parts, name + ": admesh parts %s, not %d" % (value("Number of parts"), parts))
    check(value("Total disconnected facets") == 0, name + ": admesh disconnected facets")
    for label in ("Facets reversed", "Edges fixed", "Facets removed", "Facets added", "Degenerate facets"):
        check(value(label) == 0, name + ": admesh " + label.lower())
    check(value("Backwards edges") == 0, name + ": admesh backwards edges")
    check((value("Volume") or 0) > 0, name + ": admesh volume not positive")


LINDOR = [
    (12, 5361, 10718, 9569, 19134, 5, 5, 20, 17), (13, 5361, 10718, 9675, 19346, 5, 6, 17, 17),
    (14, 5361, 10718, 9920, 19836, 5, 5, 18, 18), (15, 5361, 10718, 10210, 20416, 5, 5, 18, 18),
    (16, 5361, 10718, 10610, 21216, 5, 5, 19, 18), (17, 5373, 10738, 11272, 22540, 5, 5, 19, 18),
    (18, 5373, 10738, 10679, 21354, 5, 5, 20, 19), (19, 5373, 10738, 10664, 21324, 5, 5, 20, 19),
    (20, 5373, 10738, 11021, 22038, 5, 5, 21, 21), (21, 5373, 10738, 10604, 21204, 5, 5, 20, 21),
    (22, 5373, 10738, 10902, 21800, 5, 7, 21, 20), (23, 5373, 10738, 11533, 23062, 5, 5, 21, 21),
    (24, 5373, 10738, 11182, 22360, 5, 5, 22, 21), (25, 5373, 10738, 11535, 23066, 5, 5, 22, 24),
    (26, 5373, 10738, 11250, 22496, 5, 5, 22, 22), (27, 5361, 10718, 8886, 17768, 5, 5, 22, 22),
    (28, 5373, 10738, 11301, 22598, 5, 5, 23, 21), (29, 5373, 10738, 12060, 24116, 5, 5, 23, 23),
    (30, 5373, 10738, 12195, 24386, 5, 5, 23, 23), (31, 5417, 10822, 12298, 24592, 5, 5, 23, 25),
    (32, 5373, 10738, 12313, 24622, 5, 5, 25, 24), (33, 5373, 10738, 12505, 25006, 5, 5, 25, 24),
    (34, 5373, 10738, 13070, 26136, 5, 5, 24, 25),
]
CARVEX = [
    (16, 0, 6860, 13716, 18600, 37196, 5, 23), (16, 1, 6902, 13800, 18647, 37290, 5, 25),
    (18, 0, 6860, 13716, 18461, 36918, 5, 18), (18, 1, 6902, 13800, 18524, 37044, 5, 19),
    (20, 0, 6860, 13716, 16939, 33874, 5, 17), (20, 1, 6902, 13800, 16973, 33942, 5, 21),
    (23, 0, 6860, 13716, 19180, 38356, 5, 19), (23, 1, 6902, 13800, 19202, 38400, 5, 20),
    (25, 0, 6864, 13724, 19514, 39024, 5, 27), (25, 1, 6864, 13724, 19609, 39214, 3, 25),
    (27, 0, 6860, 13716, 21497, 42990, 5, 20), (27, 1, 6902, 13800, 21536, 43068, 5, 24),
]
BOUNDS = {  # head x, y, z; head critical x; arm x, z, left y, right y; far end; crit smallest |y|; crit largest |y| - length
    "Lindor": ((-1.98, 2.69), (-3.79, 3.79), (-2.05, 2.05), (1.24, 2.66), (-1.57, 12.38), (-1.97, 2.01),
               (-35.38, 1.33), (-1.33, 35.38), (0.73, 2.08), (1.42, 2.85), (0.05, 1.56)),
    "Carvex": ((-1.98, 2.09), (-3.56, 3.56), (-2.01, 2.11), (1.52, 2.09), (-2.99, 8.56), (-1.91, 2.01),
               (-29.45, 1.24), (-0.70, 29.98), (1.80, 3.01), (2.15, 5.17), (0.96, 2.44)),
}


def canonical_faces(v, f, mirrored):
    """Triangles as sorted rows of corner positions, rotated to start at the
    smallest corner; with mirrored, y negated and the winding reversed."""
    p = v[f].astype(np.float64)
    if mirrored:
        p = p[:, [0, 2, 1], :] * np.array([1.0, -1.0, 1.0])
    keys = p.reshape(len(f), 9)
    best = keys.copy()
    for r in (1, 2):
        rot = np.roll(p, -r, axis=1).reshape(len(f), 9)
        take = np.lexsort(np.stack([rot, best], axis=0).transpose(1, 0, 2)[:, ::-1, :].reshape(len(f), -1).T) if False else None
        less = np.zeros(len(f), dtype=bool)
        decided = np.zeros(len(f), dtype=bool)
        for k in range(9):
            lt = (rot[:, k] < best[:, k]) & ~decided
            gt = (rot[:, k] > best[:, k]) & ~decided
            less |= lt
            decided |= lt | gt
        best[less] = rot[less]
    order = np.lexsort(best.T[::-1])
    return best[order]


def check_motion(name, motion, rows, work):
    b = BOUNDS[name]
    heads = {"x": [], "y": [], "z": [], "cx": [], "ax": [], "az": []}
    left = {}
    for row in rows:
        if name == "Lindor":
            length, hv, hf, av, af, hcl, hcr, acl, acr = row
            sides = [(0, hcl, acl), (1, hcr, acr)]
        else:
            length, side, hv, hf, av, af, hc, ac = row
            sides = [(side, hc, ac)]
        for right, hc, ac in sides:
            tag = "%s %d mm %s" % (name, length, "right" if right else "left")
            hvt = motion.table("Head", "v", length, right)
            hft = motion.table("Head", "f", length, right)
            hct = motion.table("Head", "c", length, right)
            avt = motion.table("Arm", "v", length, right)
            aft = motion.table("Arm", "f", length, right)
            act = motion.table("Arm", "c", length, right)
            check((len(hvt), len(hft), len(hct), len(avt), len(aft), len(act)) == (hv, hf, hc, av, af, ac),
                  tag + ": counts")
            labels, count = mesh_checks(tag + " head", hvt, hft)
            if name == "Lindor":
                expected = 3 if length == 31 else 1 if length in (12, 13, 14, 15, 16, 27) else 2
            else:
                expected = 1
            check(count == expected, tag + ": head has %d pieces, not %d" % (count, expected))
            _, arm_pieces = mesh_checks(tag + " arm", avt, aft)
            check(arm_pieces == 1, tag + ": arm in %d pieces" % arm_pieces)
            # Bounds of the head without the piece at the far end of the arm.
            near = np.abs(hvt[:, 1]) < 20
            if length == 31 and name == "Lindor":
                far = hvt[~near]
                within(tag + " third piece x", far[:, 0], 6.08, 6.14)
                within(tag + " third piece |y|", np.abs(far[:, 1]), 28.81, 32.03)
                check(len(far) == 44, tag + ": third piece of %d vertices" % len(far))
            for key, col in (("x", 0), ("y", 1), ("z", 2)):
                heads[key].append(hvt[near][:, col])
            heads["cx"].append(hct[:, 0])
            heads["ax"].append(avt[:, 0])
            heads["az"].append(avt[:, 2])
            within(tag + " arm y", avt[:, 1], *(b[7] if right else b[6]))
            within(tag + " arm far end", np.array([np.abs(avt[:, 1]).max() - length]), *b[8])
            ay = np.abs(act[:, 1])
            within(tag + " arm critical smallest |y|", np.array([ay.min()]), *b[9])
            within(tag + " arm critical largest |y| - length", np.array([ay.max() - length]), *b[10])
            check(distance_to_vertices(hct, hvt).max() <= 0.11, tag + ": head critical point far from the mesh")
            check(distance_to_vertices(act, avt).max() <= 0.54, tag + ": arm critical point far from the mesh")
            if name == "Lindor":
                if not right:
                    left[length] = (hvt, hft, avt, aft)
                else:
                    lh, lf, la, laf = left[length]
                    for part, (lv, lfc, rv, rfc) in (("head", (lh, lf, hvt, hft)), ("arm", (la, laf, avt, aft))):
                        mirrored = np.lexsort((lv * [1, -1, 1]).T[::-1])
                        same = np.array_equal((lv * [1, -1, 1])[mirrored], rv[np.lexsort(rv.T[::-1])])
                        check(same, tag + ": %s vertices are not the left ones mirrored" % part)
                        check(not np.array_equal(lv * [1, -1, 1], rv), tag + ": %s vertices in the same order" % part)
                        check(np.array_equal(canonical_faces(lv, lfc, True), canonical_faces(rv, rfc, False)),
                              tag + ": %s triangles are not the left ones mirrored" % part)
            if (name == "Lindor" and length == 12) or (name == "Carvex" and length == 27 and right):
                admesh(tag + " head", hvt, hft, count, work)
                admesh(tag + " arm", avt, aft, 1, work)
    within(name + " head x", np.concatenate(heads["x"]), *b[0])
    within(name + " head y", np.concatenate(heads["y"]), *b[1])
    within(name + " head z", np.concatenate(heads["z"]), *b[2])
    within(name + " head critical x", np.concatenate(heads["cx"]), *b[3])
    within(name + " arm x", np.concatenate(heads["ax"]), *b[4])
    within(name + " arm z", np.concatenate(heads["az"]), *b[5])


def bits(a):
    return np.asarray(a, dtype="<f4").tobytes()


def check_lindor_telling(motion):
    rows = {
        ("Head", "v", 0): [("1.288785", "0.186793", "2.017721"), ("1.279132", "0.278140", "2.021684"),
                           ("1.671485", "0.459160", "2.024308")],
        ("Head", "c", 0): [("1.885547", "1.119334", "-1.675999"), ("1.246596", "3.107571", "0.213258"),
                           ("1.752750", "0.756612", "1.836360"), ("2.617175", "-2.004671", "1.043738"),
                           ("2.602078", "-1.982216", "-0.953567")],
        ("Arm", "v", 0): [("1.485089", "-4.483074", "-0.642028"), ("1.508375", "-4.576932", "-0.642028"),
                          ("1.491601", "-4.581102", "-0.641392")],
        ("Arm", "c", 0): [("1.332890", "-1.817261", "-0.062629"), ("1.541566", "-2.908941", "-0.094973"),
                          ("1.776846", "-4.046278", "-0.091638")],
        ("Head", "v", 1): [("1.288785", "-0.186793", "2.017721")],
    }
    for (part, kind, right), expected in rows.items():
        got = motion.table(part, kind, 12, right)[: len(expected)]
        want = [[f32(t) for t in r] for r in expected]
        check(bits(got) == bits(want), "Lindor 12 mm %s %s telling rows differ" % (part, kind))
    faces = {("Head", 0): [(4, 0, 1), (4154, 1, 0), (2, 1, 3)], ("Arm", 0): [(299, 3, 1), (0, 1, 3), (297, 299, 1)],
             ("Head", 1): [(147, 1, 0)]}
    for (part, right), expected in faces.items():
        got = motion.table(part, "f", 12, right)[: len(expected)]
        check(got.tolist() == [list(x) for x in expected], "Lindor 12 mm %s faces telling rows differ" % part)


TEETH = [  # index, V, F, CP, JV, JF, x, y, z ranges, h
    (0, 257, 510, 6, 44, 84, (-1.27, 1.06), (-2.07, 2.00), (-1.60, 1.75), 1.50),
    (1, 257, 510, 6, 44, 84, (-1.07, 1.37), (-1.88, 1.91), (-1.81, 1.63), 1.60),
    (2, 346, 688, 6, 44, 84, (-0.94, 1.23), (-2.08, 1.90), (-1.61, 3.38), 1.60),
    (3, 257, 510, 6, 44, 84, (-1.11, 1.24), (-1.58, 1.55), (-1.67, 1.90), 1.70),
    (4, 260, 510, 6, 44, 84, (-1.11, 1.19), (-1.58, 1.53), (-1.58, 1.89), 1.75),
    (5, 12613, 25222, 14, 46, 88, (-1.40, 2.68), (-3.55, 3.56), (-1.53, 2.23), 1.50),
    (6, 14686, 29370, 14, 46, 88, (-1.39, 2.04), (-3.06, 3.08), (-1.40, 2.23), 1.50),
    (8, 257, 510, 6, 44, 84, (-1.27, 1.07), (-1.97, 2.11), (-1.60, 1.75), 1.40),
    (9, 257, 510, 6, 44, 84, (-1.08, 1.37), (-1.92, 1.87), (-1.81, 1.63), 1.60),
    (10, 346, 688, 6, 44, 84, (-0.95, 1.23), (-1.90, 2.08), (-1.61, 3.39), 1.60),
    (11, 257, 510, 6, 44, 84, (-1.11, 1.24), (-1.54, 1.59), (-1.67, 1.90), 1.70),
    (12, 257, 510, 6, 44, 84, (-1.11, 1.19), (-1.53, 1.57), (-1.58, 1.89), 1.75),
    (13, 12616, 25228, 13, 46, 88, (-1.47, 2.62), (-3.56, 3.55), (-1.53, 2.23), 1.50),
    (14, 14577, 29152, 14, 46, 88, (-1.38, 2.05), (-3.07, 3.07), (-1.40, 2.23), 1.50),
    (16, 257, 510, 6, 44, 84, (-1.09, 0.86), (-1.47, 1.39), (-1.74, 2.07), 1.90),
    (17, 257, 510, 6, 44, 84, (-1.18, 0.92), (-1.49, 1.40), (-1.67, 2.14), 1.90),
    (18, 412, 784, 5, 44, 84, (-1.23, 1.19), (-1.88, 1.75), (-1.62, 3.13), 1.55),
    (19, 257, 510, 6, 44, 84, (-1.32, 1.32), (-2.20, 2.00), (-1.64, 1.69), 1.65),
    (20, 257, 510, 4, 44, 84, (-1.25, 1.69), (-2.20, 1.99), (-1.53, 1.83), 1.65),
    (21, 11296, 22588, 14, 46, 88, (-1.72, 1.86), (-3.56, 3.56), (-1.40, 2.23), 1.50),
    (22, 11937, 23850, 14, 46, 88, (-1.74, 1.49), (-3.07, 3.07), (-1.40, 2.23), 1.50),
    (24, 257, 510, 6, 44, 84, (-1.10, 0.86), (-1.38, 1.48), (-1.74, 2.07), 1.90),
    (25, 257, 510, 6, 44, 84, (-1.17, 0.92), (-1.39, 1.49), (-1.67, 2.14), 1.90),
    (26, 412, 784, 5, 44, 84, (-1.23, 1.19), (-1.75, 1.88), (-1.62, 3.13), 1.55),
    (27, 257, 510, 6, 44, 84, (-1.32, 1.32), (-2.00, 2.20), (-1.64, 1.69), 1.65),
    (28, 257, 510, 4, 44, 84, (-1.26, 1.69), (-1.93, 2.27), (-1.53, 1.83), 1.65),
    (29, 11391, 22778, 14, 46, 88, (-1.72, 1.87), (-3.56, 3.56), (-1.52, 2.23), 1.50),
    (30, 11870, 23726, 14, 46, 88, (-1.73, 1.50), (-3.07, 3.07), (-1.40, 2.23), 1.50),
]
OPEN_BRACKETS = {4, 18, 22, 26, 30}


def check_pembra(path, work):
    lib = ctypes.CDLL(path, mode=os.RTLD_NOW | os.RTLD_LOCAL)
    fp = ctypes.POINTER(ctypes.c_float)
    ip = ctypes.POINTER(ctypes.c_int)
    for n in ("GetNOBP", "GetNOBF", "GetNOCP", "GetNOJP", "GetNOJF"):
        getattr(lib, n).argtypes = [ctypes.c_int] * 3
        getattr(lib, n).restype = ctypes.c_int
    for n in ("GetBP", "GetCP", "GetJP"):
        getattr(lib, n).argtypes = [ctypes.c_int] * 4 + [fp, fp, fp]
        getattr(lib, n).restype = None
    for n in ("GetBF", "GetJF"):
        getattr(lib, n).argtypes = [ctypes.c_int] * 4 + [ip, ip, ip]
        getattr(lib, n).restype = None

    def table(count_name, get_name, tooth, faces):
        return read_table(getattr(lib, get_name), (1, tooth, 0), getattr(lib, count_name)(1, tooth, 0), faces)

    for tooth, nv, nf, ncp, njv, njf, bx, by, bz, h in TEETH:
        tag = "Pembra tooth %d" % tooth
        v = table("GetNOBP", "GetBP", tooth, False)
        f = table("GetNOBF", "GetBF", tooth, True)
        cp = table("GetNOCP", "GetCP", tooth, False)
        jv = table("GetNOJP", "GetJP", tooth, False)
        jf = table("GetNOJF", "GetJF", tooth, True)
        check((len(v), len(f), len(cp), len(jv), len(jf)) == (nv, nf, ncp, njv, njf), tag + ": counts")
        closed = tooth not in OPEN_BRACKETS and len(f) == 2 * len(v) - 4
        mesh_checks(tag + " bracket", v, f, closed)
        for axis, (low, high) in enumerate((bx, by, bz)):
            within(tag + " bracket axis %d" % axis, v[:, axis], low - 0.005, high + 0.005)
            check(v[:, axis].min() <= 0 <= v[:, axis].max(), tag + ": origin outside the box")
        within(tag + " critical x", cp[:, 0], 0.14, 2.62)
        check(distance_to_vertices(cp, v).max() <= 0.6, tag + ": critical point far from the bracket")
        _, jpieces = mesh_checks(tag + " J", jv, jf)
        check(jpieces == 1, tag + ": J mesh in pieces")
        within(tag + " J x", jv[:, 0], -3.42, 0.78)
        within(tag + " J z", jv[:, 2], -(h + 20) - 1e-5, h + 1e-5)
        stem = jv[jv[:, 2] < -h - 1e-4]
        within(tag + " J stem y", stem[:, 1], -0.85, 0.85)
        if njv == 44:
            check(np.isclose(jv[:, 2], 0.275).any() and np.isclose(jv[:, 2], -0.275).any(), tag + ": no J step")
        if tooth == 0:
            want = [[f32(t) for t in r] for r in (("0.613155", "-1.832763", "-1.107233"),
                                                   ("0.830703", "1.214217", "0.468745"),
                                                   ("0.513641", "1.846470", "-1.328140"))]
            check(bits(v[:3]) == bits(want), tag + ": telling vertices")
            check(f[:3].tolist() == [[0, 28, 17], [177, 1, 19], [2, 3, 4]], tag + ": telling faces")
            wantcp = [[f32(t) for t in r] for r in (
                ("1.059369", "1.724222", "0.724963"), ("0.915749", "-0.179028", "1.435209"),
                ("1.016141", "-1.627792", "1.051469"), ("0.505363", "-1.655748", "-1.324360"),
                ("0.176888", "0.104625", "-1.520052"), ("0.624950", "1.925049", "-1.041526"))]
            check(bits(cp) == bits(wantcp), tag + ": telling critical points")
            admesh(tag + " bracket", v, f, 1, work)
        if tooth == 16:
            check(jf[:3].tolist() == [[0, 1, 2], [2, 1, 4], [2, 4, 6]], tag + ": telling J faces")
            ends = {(float(x), float(y)) for x, y, z in jv if z == f32("-21.9")}
            want = {(f32("-2.7"), f32("0.85")), (f32("-2.7"), f32("-0.85")), (f32("-1.062055"), f32("0.85")),
                    (f32("-1.062055"), f32("-0.85"))}
            check(ends == want, tag + ": stem end vertices")
            admesh(tag + " J", jv, jf, 1, work)


def main():
    folder, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    lindor = Motion(os.path.join(folder, "libLindor.so"))
    carvex = Motion(os.path.join(folder, "libCarvex.so"))
    check(lindor.nr == 2 and carvex.nr == 1, "library numbers")
    check_lindor_telling(lindor)
    check_motion("Lindor", lindor, LINDOR, work)
    check_motion("Carvex", carvex, CARVEX, work)
    check_pembra(os.path.join(folder, "libPembra.so"), work)
    for failure in FAILURES:
        print("FAIL:", failure)
    print("%d failures" % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
