/*
 * Feeds small VRML texts to the importer and checks the objects, faces, vertices and log lines
 * that come back. A text is put together from kHeader and Shape(), which wraps the given geometry
 * fields, often kPoints and kIndices, in a complete Shape node. ImportFixture::Import takes a file
 * name with that text and returns an ImportResult. Successful imports are checked through Count()
 * and Object(), refused ones through their single log line and the last progress value.
 */
#include "importtestsupport.h"

#include "support/recordingprogress.h"

#include <gtest/gtest.h>

namespace {

using namespace ImportTestSupport;
using Vreo::Math::Point;
using Faces3 = std::vector<std::vector<uint32_t>>;

// The first line is what identifies the file type: the "no header" case leaves kHeader out and
// gets "Wrong file type". The second puts a comment ahead of the first node.
const std::string kHeader = "#VRML V2.0 utf8\n# a comment line\n";

// The fields are pasted in as they are, behind a material that the importer must step over, and
// the closing braces are added regardless. A case that breaks off in the middle of a node has to
// write its own text, as "coord without brace" does.
std::string Shape(const std::string& geometryFields, const std::string& before = std::string())
{
    return before + "Shape {\n appearance Appearance { material Material { diffuseColor 1 0 0 } }\n"
                    " geometry IndexedFaceSet {\n" + geometryFields + " }\n}\n";
}

// The corners of a unit square, so valid indices run from 0 to 3; the "coord index outside" case
// uses 4.
const std::string kPoints = "  coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n";
// Two triangles, 0 1 2 and 0 2 3, each closed by -1. Texture indices used with this list must also
// describe two faces, or the import ends with the texture count message.
const std::string kIndices = "  coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1 ]\n";

TEST(VRMLImporter, ReadsTheShapesOfTransformsInFileOrder)
{
    // The transform's name begins with Shape but must not count as a third shape. Its translation
    // is not applied: point 1 0 0 is expected at -1 0 0, not at -6 5 5. The second shape has solid
    // and ccw ahead of its points, which must not disturb the reading.
    const std::string text = kHeader + "DEF Shape_1 Transform {\n translation 5 5 5\n children [\n" +
                             Shape(kPoints + kIndices) + Shape("  solid FALSE\n  ccw TRUE\n" + kPoints + kIndices) +
                             " ]\n}\n";
    ImportFixture files;
    ImportResult result = files.Import("two.wrl", text);
    ASSERT_EQ(result.Count(), 2u) << result.log.join("\n").toStdString();
    for (size_t i = 0; i < 2; ++i) {
        GeometryObject& object = result.Object(i);
        EXPECT_EQ(object.vertexCount, 4u);
        EXPECT_EQ(Faces(object), (Faces3{{0, 1, 2}, {0, 2, 3}}));
        // Untransformed, x negated.
        EXPECT_EQ(object.vertices[1].position, Point(-1, 0, 0));
    }
    EXPECT_TRUE(result.log.isEmpty());
}

TEST(VRMLImporter, NumbersWithExponentsLeadingPointsAndAnOptionalLastMinusOne)
{
    // Besides the number forms, the first point is followed by a line break before its comma, and
    // the only face is ended by the bracket instead of -1.
    const std::string text =
        kHeader + Shape("coord Coordinate { point [ 1e-3 .5 -2.5E+1\n, 1 0 0,\n 1 1 0 ] }\ncoordIndex [ 0 1 2 ]\n");
    ImportFixture files;
    ImportSettings settings;
    settings.scale = 2.0f;
    settings.offset = Point(0, 0, 1);
    ImportResult result = files.Import("e.wrl", text, &settings);
    ASSERT_EQ(result.Count(), 1u) << result.log.join("\n").toStdString();
    GeometryObject& object = result.Object();
    // The scale comes before the offset: z is -25 * 2 + 1 = -49, where the other order would give
    // -48. For x, 0.001 * 2 is negated to -0.002.
    EXPECT_EQ(object.vertices[0].position, Point(-0.002f, 1.0f, -49.0f));
    EXPECT_EQ(Faces(object), (Faces3{{0, 1, 2}}));
}

TEST(VRMLImporter, InvertTurnsCornersAndTexturePairs)
{
    const std::string text = kHeader + Shape(kPoints + kIndices +
                                             "texCoord TextureCoordinate { point [ 0 0, 1 0, 1 0.25, 0 1 ] }\n"
                                             "texCoordIndex [ 0 1 2 -1 0 2 3 -1 ]\n");
    ImportFixture files;
    ImportSettings invert;
    invert.invert = 1;
    ImportResult result = files.Import("t.wrl", text, &invert);
    ASSERT_EQ(result.Count(), 1u) << result.log.join("\n").toStdString();
    GeometryObject& object = result.Object();
    // Inverting reverses the corners within a face, 0 1 2 to 2 1 0, while the faces stay in file
    // order.
    EXPECT_EQ(Faces(object), (Faces3{{2, 1, 0}, {3, 2, 0}}));
    ASSERT_EQ(object.textureCoordinateCount, 2u);
    const float* uv = object.textureCoordinates[0].uv;
    // The pairs follow the reversed corners 2, 1, 0, and v becomes 1 - v: point 2 at 1 0.25 gives
    // 1 0.75, point 1 at 1 0 gives 1 1, point 0 at 0 0 gives 0 1.
    EXPECT_EQ(std::vector<float>(uv, uv + 6), (std::vector<float>{1, 0.75f, 1, 1, 0, 1}));
    // Texture points without an index array: no texture coordinates, no error.
    ImportResult without = files.Import("u.wrl", kHeader + Shape(kPoints + kIndices +
                                                                 "texCoord TextureCoordinate { point [ 0 0 ] }\n"));
    ASSERT_EQ(without.Count(), 1u);
    EXPECT_EQ(without.Object().textureCoordinateCount, 0u);
    EXPECT_TRUE(without.log.isEmpty());
}

TEST(VRMLImporter, ErrorsGiveTheirMessageOnceAndNoObject)
{
    const std::string tex = "texCoord TextureCoordinate { point [ 0 0, 1 0, 1 1 ] }\n";
    // Each text breaks one rule, so the message tells which check stopped the import. Faces are
    // numbered from 1 in the messages: index 4 in the first face is reported for face 1. A "#"
    // comment before a closing bracket counts as a malformed end of the array.
    const struct
    {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"no header", Shape(kPoints + kIndices), "Wrong file type"},
        {"coordinate data", kHeader + Shape("coord Coordinate { points [ 0 0 0 ] }\n"), "Malformed coordinate data"},
        {"coordinate end", kHeader + Shape("coord Coordinate { point [ 0 0 0 ] ]\n"),
         "Malformed end of coordinate data"},
        {"vertex array", kHeader + Shape("coord Coordinate { point 0 0 0 }\n"), "Malformed vertex array"},
        {"vertex array end", kHeader + Shape("coord Coordinate { point [ 0 0 0 # two\n ] }\n"),
         "Malformed end of vertex array"},
        {"coord index array", kHeader + Shape(kPoints + "coordIndex 0 1 2 -1\n"), "Malformed coord index array array"},
        {"four corners", kHeader + Shape(kPoints + "coordIndex [ 0 1 2 -1 0 1 2 3 -1 ]\n"),
         "Malformed coord index array at position: 2"},
        {"coord index end", kHeader + Shape(kPoints + "coordIndex [ 0 1 2 -1 # x\n ]\n"),
         "Malformed end of coord index array"},
        {"texture data", kHeader + Shape(kPoints + kIndices + "texCoord TextureCoordinate { pt [ 0 0 ] }\n"),
         "Malformed texture coordinate data"},
        {"texture array", kHeader + Shape(kPoints + kIndices + "texCoord TextureCoordinate { point 0 0 }\n"),
         "Malformed texture coordinate array"},
        {"texture array end",
         kHeader + Shape(kPoints + kIndices + "texCoord TextureCoordinate { point [ 0 0 # x\n ] }\n"),
         "Malformed end of texture coordinate array"},
        {"texture data end", kHeader + Shape(kPoints + kIndices + "texCoord TextureCoordinate { point [ 0 0 ] ]\n"),
         "Malformed end of texture coordinate data"},
        {"texture index array", kHeader + Shape(kPoints + kIndices + tex + "texCoordIndex 0 1 2\n"),
         "Malformed texture coordinate index array"},
        {"texture index end", kHeader + Shape(kPoints + kIndices + tex + "texCoordIndex [ 0 1 2 -1 # x\n ]\n"),
         "Malformed end of texture coordinate index array"},
        {"texture count", kHeader + Shape(kPoints + kIndices + tex + "texCoordIndex [ 0 1 2 -1 ]\n"),
         "Number of texture coordinate indexes doesn't match number of faces"},
        {"coord index outside", kHeader + Shape(kPoints + "coordIndex [ 0 1 4 -1 ]\n"),
         "Coord index outside the vertex array in face 1"},
        {"texture index outside", kHeader + Shape(kPoints + "coordIndex [ 0 1 2 -1 ]\n" + tex +
                                                  "texCoordIndex [ 0 1 3 -1 ]\n"),
         "Texture coordinate index outside the texture points in face 1"},
        {"coord without brace", kHeader + "Shape { geometry IndexedFaceSet { coord Coordinate ",
         "Malformed coordinate data"},
        {"no shape", kHeader + "Group { }\n", "No Shape node"},
        {"empty shape", kHeader + "Shape { }\n", "No faces"},
    };
    ImportFixture files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::RecordingProgress progress;
        ImportResult result = files.Import("bad.wrl", c.text, nullptr, &progress);
        EXPECT_EQ(result.Count(), 0u);
        // Exactly one line is required before log[0] is read; a second report of the same failure
        // would stop the test here.
        ASSERT_EQ(result.log.size(), 1);
        EXPECT_EQ(result.log[0],
                  QString("Exception \"%1\" while reading file: %2").arg(c.message, files.Path("bad.wrl")));
        // Progress has to reach 1 even when the import is refused.
        EXPECT_EQ(progress.values.back(), 1);
    }
}

TEST(VRMLImporter, DefNamesAreNoShapes)
{
    // "DEF Shape ..." names a node; only the real Shape is read.
    const std::string text = kHeader + "DEF Shape Transform { children [ " + Shape(kPoints + kIndices) + " ] }\n";
    // Unlike Shape_1 in the first test, the node name here is exactly the keyword, so comparing
    // whole words is not enough to tell them apart.
    ImportFixture files;
    ImportResult result = files.Import("d.wrl", text);
    ASSERT_EQ(result.Count(), 1u) << result.log.join("\n").toStdString();
    EXPECT_EQ(result.Object().faceCount, 2u);
}

} // namespace
