/*
 * Feeds STL bytes built in memory to the importer through ImportFixture and checks the objects,
 * the log and the progress that come back. The same unit square exists as binary (BinaryStl of
 * kSquare) and as text (kAsciiSquare), so ExpectSquare can judge both encodings. Expected vertex
 * numbers follow the order in which new corners appear in the file, and expected positions have x
 * negated. The last test starts from an object instead, writing it with SaveAsSTL and reading it
 * back.
 */
#include "importtestsupport.h"

#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace ImportTestSupport;
using Vreo::Math::Point;

// Twelve floats in the order of a binary facet record. The two-byte attribute word is appended by
// BinaryStl, because a struct holding it would be padded from 50 to 52 bytes.
struct Facet
{
    float normal[3];
    float corners[9];
};

// Lays out 80 header bytes (zero-filled, a longer header is cut), a four-byte count and 50 bytes a
// facet: two facets give 84 + 2 * 50 = 184 bytes. Numbers are copied as they lie in memory, which
// matches the format on a little-endian machine.
std::string BinaryStl(const std::vector<Facet>& facets, const std::string& header = std::string())
{
    std::string bytes(80, '\0');
    std::memcpy(&bytes[0], header.data(), std::min<size_t>(80, header.size()));
    const uint32_t count = static_cast<uint32_t>(facets.size());
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const Facet& facet : facets) {
        bytes.append(reinterpret_cast<const char*>(facet.normal), 12);
        bytes.append(reinterpret_cast<const char*>(facet.corners), 36);
        // The explicit length keeps the zero byte, which would otherwise end the string and leave
        // the record one byte short.
        bytes.append("\x07\x00", 2); // an attribute word that must not matter
    }
    return bytes;
}

// Two triangles of a unit square in z = 0 sharing an edge, with nonsense normals.
const std::vector<Facet> kSquare = {
    {{9, 9, 9}, {0, 0, 0, 1, 0, 0, 1, 1, 0}},
    {{-9, 0, 5}, {0, 0, 0, 1, 1, 0, 0, 1, 0}},
};

// Facet two repeats corners (0, 0, 0) and (1, 1, 0), already vertices 0 and 2; only (0, 1, 0) is
// new and becomes 3. A failed ASSERT leaves this helper, not the calling test.
void ExpectSquare(GeometryObject& object)
{
    ASSERT_EQ(object.faceCount, 2u);
    // Corners with equal coordinates share one vertex.
    EXPECT_EQ(object.vertexCount, 4u);
    EXPECT_EQ(Faces(object), (std::vector<std::vector<uint32_t>>{{0, 1, 2}, {0, 2, 3}}));
    EXPECT_EQ(Corner(object, 0, 1), Point(-1, 0, 0)); // x negated
    EXPECT_EQ(Corner(object, 1, 2), Point(0, 1, 0));
}

// The second facet mixes letter case and number forms: 1E0, 1.0e+0 and 100e-2 are all 1, so its
// corners must still merge with those of the first.
const char kAsciiSquare[] =
    "solid square\n"
    "  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n      vertex 1 0 0\n      vertex 1 1 0\n"
    "    endloop\n  endfacet\n"
    "  FACET NORMAL 0 0 1\n    OUTER LOOP\n      VERTEX 0.0e0 0 0\n      Vertex 1E0 1.0e+0 0\n"
    "      vertex 0 100e-2 0\n    ENDLOOP\n  EndFacet\n"
    "endsolid square\n";

TEST(STLImporter, BinaryIsKnownBySizeEvenWithASolidHeader)
{
    ImportFixture files;
    ImportResult result = files.Import("a.stl", BinaryStl(kSquare, "solid exported by a binary writer"));
    ASSERT_EQ(result.Count(), 1u);
    EXPECT_TRUE(result.log.isEmpty()) << result.log.join("\n").toStdString();
    ExpectSquare(result.Object());
    EXPECT_EQ(result.Object().textureCoordinateCount, 0u);
}

TEST(STLImporter, AsciiWithMixedCaseExponentsAndCRLF)
{
    ImportFixture files;
    ImportResult plain = files.Import("a.stl", kAsciiSquare);
    ASSERT_EQ(plain.Count(), 1u);
    ExpectSquare(plain.Object());
    std::string crlf;
    for (const char* c = kAsciiSquare; *c != '\0'; ++c) {
        if (*c == '\n') {
            crlf += '\r';
        }
        crlf += *c;
    }
    // The upper-case extension is tried together with the CRLF line ends.
    ImportResult windows = files.Import("b.STL", crlf);
    ASSERT_EQ(windows.Count(), 1u);
    ExpectSquare(windows.Object());
}

TEST(STLImporter, FansOfManyFacetsKeepEveryCornerBinaryAndAscii)
{
    // Every facet shares the fan's centre and has two corners of its own: far
    // more vertices than the facets let expect, and in ASCII short lines make
    // the facets more than the file size lets expect.
    constexpr uint32_t kFacets = 36000;
    std::vector<Facet> fan;
    std::string ascii = "solid fan\n";
    for (uint32_t f = 0; f < kFacets; ++f) {
        const float x = static_cast<float>(f);
        // Facet 0 has x = 0, so its corners lie on one line. The face count below therefore also
        // demands that a facet without area is kept.
        fan.push_back({{0, 0, 0}, {0, 0, 0, x, 1, 0, x, 2, 0}});
        ascii += "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex " + std::to_string(f) + " 1 0\nvertex " +
                 std::to_string(f) + " 2 0\nendloop\nendfacet\n";
    }
    ascii += "endsolid fan\n";
    const std::pair<const char*, std::string> files[] = {{"binary", BinaryStl(fan)}, {"ascii", ascii}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.first);
        ImportFixture fixture;
        ImportResult result = fixture.Import("fan.stl", file.second);
        ASSERT_EQ(result.Count(), 1u);
        GeometryObject& object = result.Object();
        ASSERT_EQ(object.faceCount, kFacets);
        ASSERT_EQ(object.vertexCount, 1 + 2 * kFacets);
        // Samples every 997th facet. Facet 997, for example, must use the centre 0 and its own
        // vertices 1995 and 1996.
        for (uint32_t f = 0; f < kFacets; f += 997) {
            EXPECT_EQ(Faces(object)[f], (std::vector<uint32_t>{0, 1 + 2 * f, 2 + 2 * f}));
            EXPECT_EQ(Corner(object, f, 1), Point(-static_cast<float>(f), 1, 0));
            EXPECT_EQ(Corner(object, f, 2), Point(-static_cast<float>(f), 2, 0));
        }
        // The sampling stops at facet 35892, so the last one is checked here: vertices 0, 71999
        // and 72000.
        EXPECT_EQ(Faces(object).back(), (std::vector<uint32_t>{0, 2 * kFacets - 1, 2 * kFacets}));
    }
}

TEST(STLImporter, SeveralSolidsGoIntoOneObject)
{
    ImportFixture files;
    const std::string two = std::string(kAsciiSquare) +
                            "solid\nfacet normal 0 0 0\nouter loop\nvertex 0 0 1\nvertex 1 0 1\nvertex 1 1 1\n"
                            "endloop\nendfacet\nendsolid\n" +
                            "solid empty\nendsolid empty\n";
    ImportResult result = files.Import("two.stl", two);
    ASSERT_EQ(result.Count(), 1u);
    EXPECT_EQ(result.Object().faceCount, 3u);
    // Four vertices of the square and three at z = 1, which match none of them; the empty solid
    // adds nothing.
    EXPECT_EQ(result.Object().vertexCount, 7u);
}

TEST(STLImporter, ScaleOffsetAndInvertAsTheOtherFormats)
{
    ImportFixture files;
    ImportSettings settings;
    settings.scale = 2.0f;
    settings.offset = Point(1, 0, 5);
    settings.invert = 1;
    for (const std::string& bytes : {BinaryStl(kSquare), std::string(kAsciiSquare)}) {
        ImportResult result = files.Import("s.stl", bytes, &settings);
        ASSERT_EQ(result.Count(), 1u);
        GeometryObject& object = result.Object();
        // Inverting reverses the corners of each face, while the vertices keep their numbers.
        EXPECT_EQ(Faces(object), (std::vector<std::vector<uint32_t>>{{2, 1, 0}, {3, 2, 0}}));
        // File point (1, 0, 0) -> (-2 + 1, 0, 0 + 5).
        EXPECT_EQ(object.vertices[1].position, Point(-1, 0, 5));
        // File point (1, 1, 0): the offset is added after mirroring and scaling, and is itself
        // neither mirrored nor scaled.
        EXPECT_EQ(object.vertices[2].position, Point(-1, 2, 5));
    }
}

TEST(STLImporter, BadFilesGiveOneLogLineAndNoObject)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::string truncated = BinaryStl(kSquare);
    // Leaves 183 bytes where the facet count calls for 184.
    truncated.resize(truncated.size() - 1);
    std::string longer = BinaryStl(kSquare) + "x";
    const struct
    {
        const char* name;
        std::string bytes;
        // Only the beginning of the logged message, so a case may leave out details that follow.
        const char* message;
    } cases[] = {
        {"truncated", truncated, "Truncated binary STL file"},
        {"one byte too long", longer, "Truncated binary STL file"},
        {"short", std::string(40, '\0'), "Truncated binary STL file: no header"},
        {"no facets", BinaryStl({}), "STL file without triangles"},
        {"ascii without facets", "solid x\nendsolid x\n", "STL file without triangles"},
        {"nan", BinaryStl({{{0, 0, 1}, {0, 0, 0, 1, 0, 0, nan, 1, 0}}}), "Non-finite coordinate in facet 1"},
        {"inf ascii", "solid\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex inf 0 0\nvertex 1 1 0\n"
                      "endloop\nendfacet\nendsolid\n", "Non-finite coordinate in facet 1"},
        {"infinity binary", BinaryStl({kSquare[0], {{0, 0, 1}, {0, 0, inf, 1, 0, 0, 1, 1, 0}}}),
         "Non-finite coordinate in facet 2"},
        {"cut ascii", std::string(kAsciiSquare, 60), "Malformed ASCII STL at line 4"},
        {"bad number", "solid\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1,5 0 0\n",
         "Malformed ASCII STL at line 5: number expected"},
    };
    ImportFixture files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportResult result = files.Import("bad.stl", c.bytes);
        EXPECT_EQ(result.Count(), 0u);
        ASSERT_EQ(result.log.size(), 1);
        EXPECT_TRUE(result.log[0].startsWith(QString("Exception \"") + c.message)) << result.log[0].toStdString();
        EXPECT_TRUE(result.log[0].endsWith("bad.stl")) << result.log[0].toStdString();
    }
    ImportResult missing = files.ImportFile("missing.stl");
    EXPECT_EQ(missing.Count(), 0u);
    ASSERT_EQ(missing.log.size(), 1);
    EXPECT_TRUE(missing.log[0].startsWith("Exception \"Can't open file\" while reading file: "));
}

TEST(STLImporter, ProgressEndsAtItsMaximum)
{
    ImportFixture files;
    TestSupport::RecordingProgress progress;
    ImportResult result = files.Import("p.stl", BinaryStl(kSquare), nullptr, &progress);
    ASSERT_EQ(result.Count(), 1u);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(progress.ranges.empty());
    EXPECT_EQ(progress.values.back(), progress.ranges.back().second);
    TestSupport::RecordingProgress failing;
    // An import that fails must also bring the progress to the end of its range.
    files.Import("q.stl", "nonsense", nullptr, &failing);
    ASSERT_FALSE(failing.values.empty());
    EXPECT_EQ(failing.values.back(), failing.ranges.back().second);
}

} // namespace

// An object written as STL reads back as it was: the writer's mirror of x is
// the one the reader undoes (a scan saved and opened again is not mirrored).
TEST(STLImporter, AnObjectSavedAsStlReadsBackUnmirrored)
{
    ImportFixture files;
    GeometryObject written(nullptr, false);
    ASSERT_TRUE(written.CreateVertices(4));
    ASSERT_TRUE(written.CreateFaces(4));
    // No x is zero, so a mirror left in place would show in every corner.
    const Point corners[4] = {Point(1, 2, 3), Point(7, 2, 3), Point(1, 9, 3), Point(1, 2, 8)};
    for (uint32_t v = 0; v < 4; ++v)
        written.vertices[v].position = corners[v];
    const uint32_t faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    for (uint32_t f = 0; f < 4; ++f) {
        for (int c = 0; c < 3; ++c)
            written.faces[f].vertices[c] = faces[f][c];
    }
    written.CalculateNormals();
    ASSERT_TRUE(written.SaveAsSTL(files.Path("tetra.stl").toStdWString()));
    ImportResult read = files.ImportFile("tetra.stl");
    ASSERT_EQ(read.Count(), 1u);
    GeometryObject& object = read.Object();
    ASSERT_EQ(object.faceCount, 4u);
    // Compares positions, not vertex numbers: the first face is written as 0, 2, 1, so a reader
    // numbering corners as they come gives other indices than the written object had.
    for (uint32_t f = 0; f < 4; ++f) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Corner(object, f, c), corners[faces[f][c]]) << f << " " << c;
    }
}
