#!/usr/bin/env python3
"""Cases of the layering check on small trees made here."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


class Tree:
    """A src/ folder with files, a library table and, optionally, a build.ninja."""

    def __init__(self, root):
        self.root = root
        self.src = os.path.join(root, "src")
        self.rows = []

    def file(self, path, *includes, text=""):
        full = os.path.join(self.src, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.writelines(f'#include "{i}"\n' for i in includes)
            out.write("#include <vector>\n")
            out.write(text)
        return full

    def library(self, name, files, deps=(), multiplicity="", kind="STATIC_LIBRARY", pch=(), pch_from=""):
        sources = ";".join(os.path.join(self.src, f) for f in files)
        self.rows.append(f"{name}\t{kind}\t{sources}\t{';'.join(deps)}\t{multiplicity}\t"
                         f"{';'.join(pch)}\t{pch_from}\n")

    def check(self, ninja_text=None, placement=None):
        table = os.path.join(self.root, "library_table.txt")
        with open(table, "w", encoding="utf-8") as out:
            out.writelines(self.rows)
        ninja = None
        if ninja_text is not None:
            ninja = os.path.join(self.root, "build.ninja")
            with open(ninja, "w", encoding="utf-8") as out:
                out.write(ninja_text)
        allowed = None
        if placement is not None:
            allowed = os.path.join(self.root, "placement.txt")
            with open(allowed, "w", encoding="utf-8") as out:
                out.write(placement)
        return check_layering.check(table, self.src, ninja, allowed)


def base_tree(root):
    """math <- geometry <- studies, each with a header and a source."""
    tree = Tree(root)
    tree.file("math/point.h")
    tree.file("math/point.cpp", "math/point.h")
    tree.file("geometry/geometry.h", "math/point.h")
    tree.file("geometry/geometry.cpp", "geometry.h")
    tree.file("studies/study.h", "geometry/geometry.h")
    tree.file("studies/study.cpp", "studies/study.h", "math/point.h")
    return tree


def libraries(tree, extra_geometry_deps=(), extra_geometry_files=()):
    tree.library("mirova_math", ["math/point.h", "math/point.cpp"])
    tree.library("mirova_geometry", ["geometry/geometry.h", "geometry/geometry.cpp", *extra_geometry_files],
                 ["mirova_math", *extra_geometry_deps])
    tree.library("mirova_studies", ["studies/study.h", "studies/study.cpp"], ["mirova_geometry"])


def widget_areas(tree, notes_deps):
    """The widget libraries of components/: the shared widgets, the pictures and the notes
    tab on top of studies, and mirova_components, which takes them all in."""
    tree.file("components/widgets/spinbox.h")
    tree.file("components/widgets/spinbox.cpp", "components/widgets/spinbox.h", "studies/study.h")
    tree.file("components/pictures/picturewidget.h", "components/widgets/spinbox.h")
    tree.file("components/pictures/picturewidget.cpp", "components/pictures/picturewidget.h")
    tree.file("components/notes/notestab.h", "components/widgets/spinbox.h")
    tree.file("components/notes/notestab.cpp", "components/notes/notestab.h",
              "components/pictures/picturewidget.h")
    libraries(tree)
    tree.library("mirova_components_widgets",
                 ["components/widgets/spinbox.h", "components/widgets/spinbox.cpp"], ["mirova_studies"])
    tree.library("mirova_components_pictures",
                 ["components/pictures/picturewidget.h", "components/pictures/picturewidget.cpp"],
                 ["mirova_components_widgets"])
    tree.library("mirova_components_notes", ["components/notes/notestab.h", "components/notes/notestab.cpp"],
                 notes_deps)
    tree.library("mirova_components", [], ["mirova_components_widgets", "mirova_components_pictures",
                                           "mirova_components_notes"], kind="INTERFACE_LIBRARY")


POINT_BODY = "namespace Vreo { namespace Math {\nfloat Point::Length() const\n{\n    return 0;\n}\n} }\n"
POINT_CLASS = "namespace Vreo { namespace Math {\nclass Point\n{\npublic:\n    float Length() const;\n};\n} }\n"


class LayeringTest(unittest.TestCase):
    def run_case(self, build, expected, ninja_text=None, placement=None):
        with tempfile.TemporaryDirectory() as root:
            tree = base_tree(root)
            build(tree)
            faults = tree.check(ninja_text, placement)
        if expected is None:
            self.assertEqual(faults, [])
        else:
            self.assertTrue(any(expected in f for f in faults), faults)

    def test_cases(self):
        cases = [
            # Own headers, a direct and a transitive dependency (studies reaches math
            # through geometry), same-folder includes: nothing to report.
            ("clean", lambda t: libraries(t), None, None),
            ("upward include",
             lambda t: (t.file("geometry/geometry_study.cpp", "studies/study.h"),
                        libraries(t, extra_geometry_files=["geometry/geometry_study.cpp"])),
             "geometry/geometry_study.cpp (mirova_geometry) includes studies/study.h of mirova_studies",
             None),
            ("header of no library",
             lambda t: (t.file("notes/note.h"), t.file("math/grid.cpp", "notes/note.h"),
                        libraries(t), t.library("mirova_grid", ["math/grid.cpp"], ["mirova_math"])),
             "notes/note.h (included by math/grid.cpp) belongs to no library", None),
            # One widget area reaches another only through its own dependencies, not
            # through the library that takes them all in.
            ("widget area reaching a sibling",
             lambda t: widget_areas(t, ["mirova_components_widgets"]),
             "components/notes/notestab.cpp (mirova_components_notes) includes "
             "components/pictures/picturewidget.h of mirova_components_pictures, which "
             "mirova_components_notes does not depend on", None),
            ("widget area depending on a sibling",
             lambda t: widget_areas(t, ["mirova_components_widgets", "mirova_components_pictures"]),
             None, None),
            ("source left in the old folder",
             lambda t: (widget_areas(t, ["mirova_components_widgets", "mirova_components_pictures"]),
                        t.file("components/tipdialog.cpp", "components/widgets/spinbox.h")),
             "components/tipdialog.cpp is built into no target", None),
            ("circle",
             lambda t: libraries(t, ["mirova_studies"]),
             "libraries in a circle: mirova_geometry -> mirova_studies -> mirova_geometry", None),
            ("multiplicity",
             lambda t: (libraries(t), t.library("mirova_extra", [], [], "4")),
             "mirova_extra sets LINK_INTERFACE_MULTIPLICITY 4", None),
            ("library twice on a link line", lambda t: libraries(t),
             "the link line of tests/a_test names libmirova_geometry.a more than once",
             "build tests/a_test: CXX_EXECUTABLE_LINKER__a_test_Release a.o\n"
             "  LINK_LIBRARIES = src/geometry/libmirova_geometry.a src/math/libmirova_math.a "
             "src/geometry/libmirova_geometry.a -lz\n"),
            ("each library once", lambda t: libraries(t), None,
             "build tests/a_test: CXX_EXECUTABLE_LINKER__a_test_Release a.o\n"
             "  LINK_LIBRARIES = src/geometry/libmirova_geometry.a src/math/libmirova_math.a "
             "/usr/lib/libgtest.a /usr/lib/libgtest.a -lz -lz\n"),
        ]
        for name, build, expected, ninja_text in cases:
            with self.subTest(name):
                self.run_case(build, expected, ninja_text)

    def test_what_the_compiler_reads(self):
        """Includes as the compiler finds them, the precompiled headers, links no file uses and
        method bodies compiled away from their class's library."""
        def point_in_geometry(t, placement_line=False):
            t.file("math/point.h", text=POINT_CLASS)
            t.file("geometry/point_length.cpp", "math/point.h", text=POINT_BODY)
            libraries(t, extra_geometry_files=["geometry/point_length.cpp"])

        cases = [
            ("angle include reaching up",
             lambda t: (t.file("math/point.cpp", text="#include <geometry/geometry.h>\n"), libraries(t)),
             "math/point.cpp (mirova_math) includes geometry/geometry.h of mirova_geometry", None),
            ("angle include of a system header", lambda t: (
                t.file("math/point.cpp", text="#include <QtCore/QString>  // text\n"), libraries(t)),
             None, None),
            ("include by macro",
             lambda t: (t.file("math/point.cpp", text="#define HEADER <geometry/geometry.h>\n#include HEADER\n"),
                        libraries(t)),
             "math/point.cpp includes by macro (HEADER)", None),
            ("precompiled header reaching up", lambda t: (
                t.library("mirova_math", ["math/point.h", "math/point.cpp"], pch=["<geometry/geometry.h>"]),
                t.library("mirova_geometry", ["geometry/geometry.h", "geometry/geometry.cpp"], ["mirova_math"]),
                t.library("mirova_studies", ["studies/study.h", "studies/study.cpp"], ["mirova_geometry"])),
             "mirova_math takes geometry/geometry.h of mirova_geometry in its precompiled header", None),
            ("precompiled header taken from another library", lambda t: (
                t.library("mirova_math", ["math/point.h", "math/point.cpp"], pch_from="mirova_studies"),
                t.library("mirova_geometry", ["geometry/geometry.h", "geometry/geometry.cpp"], ["mirova_math"]),
                t.library("mirova_studies", ["studies/study.h", "studies/study.cpp"], ["mirova_geometry"],
                          pch=["<studies/study.h>", "<QtCore/QString>"])),
             "mirova_math takes studies/study.h of mirova_studies in the precompiled header of mirova_studies",
             None),
            ("precompiled header within reach", lambda t: (
                t.library("mirova_math", ["math/point.h", "math/point.cpp"]),
                t.library("mirova_geometry", ["geometry/geometry.h", "geometry/geometry.cpp"], ["mirova_math"],
                          pch=["<math/point.h>", "<geometry/geometry.h>"]),
                t.library("mirova_studies", ["studies/study.h", "studies/study.cpp"], ["mirova_geometry"],
                          pch_from="mirova_geometry")),
             None, None),
            ("a link no file uses", lambda t: (
                t.file("notes/note.h"), t.file("notes/note.cpp", "notes/note.h"), libraries(t),
                t.library("mirova_notes", ["notes/note.h", "notes/note.cpp"], ["mirova_math", "mirova_studies"])),
             "mirova_notes links mirova_studies, but none of its files includes a header of it", None),
            ("method compiled in another library", point_in_geometry,
             "methods of Point (math/point.h, mirova_math) are compiled in mirova_geometry", None),
        ]
        for name, build, expected, placement in cases:
            with self.subTest(name):
                self.run_case(build, expected, placement=placement)

        with self.subTest("method placement allowed"):
            self.run_case(point_in_geometry, None, placement="# the length is the document's\nPoint mirova_geometry\n")
        with self.subTest("method in its own library, calls and declarations elsewhere"):
            def own(t):
                t.file("math/point.h", text=POINT_CLASS)
                t.file("math/point.cpp", "math/point.h", text=POINT_BODY)
                t.file("geometry/geometry.cpp", "geometry.h", "math/point.h", text=(
                    "namespace Vreo {\nstatic float g = Math::Point::Length();\n"
                    "void Use()\n{\n    Math::Point::Length();\n}\nfloat Math::Point::Length() const;\n}\n"))
                libraries(t)
            self.run_case(own, None)

    def test_listed_faults(self):
        listed = "a.h (mirova_a) includes b/b.h of mirova_b, which mirova_a does not depend on"
        other = "c.h (mirova_c) includes b/b.h of mirova_b, which mirova_c does not depend on"
        cases = [
            ("listed and still there", [listed], [listed], ([], [])),
            ("a new one", [listed, other], [listed], ([other], [])),
            ("listed but mended", [], [listed], ([], [listed])),
        ]
        for name, faults, known, expected in cases:
            with self.subTest(name):
                self.assertEqual(check_layering.against_known(faults, known), expected)


if __name__ == "__main__":
    unittest.main()
