/*
 * Builds PLY files in memory, as ASCII or as binary in either byte order, and checks what the
 * importer makes of them. CubeHeader describes the records that AsciiCube and BinaryCube then
 * write, so header and body have to change together. The ASCII cube is first checked against fixed
 * numbers and then serves as the reference for the other forms. The remaining tests cover unused
 * data, texture records, error messages and progress.
 */
#include "importtestsupport.h"

#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace ImportTestSupport;
using Vreo::Math::Point;
using Faces3 = std::vector<std::vector<uint32_t>>;

// A unit cube: 8 corners and 6 quads, as PLY text in the given form.
const float kCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
// Zero-based corner indices, as PLY stores them. The importer splits a quad a b c d into a b c and
// a c d.
const int kQuads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

// Appends the value's bytes in memory order and reverses them for big endian, which gives the
// right file only on a little-endian host. Single bytes come out the same either way.
template <typename T>
void Put(std::string& out, T value, bool bigEndian)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if (bigEndian) {
        std::reverse(raw, raw + sizeof(T));
    }
    out.append(raw, sizeof(T));
}

// A vertex is three coordinates and one byte "red", 13 bytes with floats and 25 with doubles. A
// face is a count byte and its indices. The importer has to step over "red" by its declared size,
// or the next vertex starts at the wrong byte.
std::string CubeHeader(const char* format, const char* floatType = "float", const char* indexType = "int")
{
    return std::string("ply\nformat ") + format + " 1.0\ncomment a cube\nelement vertex 8\nproperty " + floatType +
           " x\nproperty " + floatType + " y\nproperty " + floatType + " z\nproperty uchar red\nelement face 6\n" +
           "property list uchar " + indexType + " vertex_indices\nend_header\n";
}

std::string AsciiCube()
{
    std::string text = CubeHeader("ascii");
    for (const auto& c : kCorners) {
        text += std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + " 255\n";
    }
    for (const auto& q : kQuads) {
        text += "4 " + std::to_string(q[0]) + " " + std::to_string(q[1]) + " " + std::to_string(q[2]) + " " +
                std::to_string(q[3]) + "\n";
    }
    return text;
}

// The type names go into the header as they are, while the body knows two widths for each kind:
// names other than the listed double and ushort forms are written as 4-byte float and int32. A new
// type of another width needs its own branch here, or the body no longer matches the header.
std::string BinaryCube(bool bigEndian, const char* floatType = "float", const char* indexType = "int")
{
    std::string bytes = CubeHeader(bigEndian ? "binary_big_endian" : "binary_little_endian", floatType, indexType);
    for (const auto& c : kCorners) {
        for (float v : c) {
            if (std::string(floatType) == "double" || std::string(floatType) == "float64") {
                Put<double>(bytes, v, bigEndian);
            } else {
                Put<float>(bytes, v, bigEndian);
            }
        }
        Put<uint8_t>(bytes, 200, bigEndian);
    }
    for (const auto& q : kQuads) {
        Put<uint8_t>(bytes, 4, bigEndian);
        for (int i : q) {
            if (std::string(indexType) == "ushort" || std::string(indexType) == "uint16") {
                Put<uint16_t>(bytes, static_cast<uint16_t>(i), bigEndian);
            } else {
                Put<int32_t>(bytes, i, bigEndian);
            }
        }
    }
    return bytes;
}

// The counts are asserted first, because the loop reads b with a's vertex count. A failed
// assertion leaves this helper but not the test that called it.
void ExpectSameObject(GeometryObject& a, GeometryObject& b)
{
    ASSERT_EQ(a.vertexCount, b.vertexCount);
    ASSERT_EQ(a.faceCount, b.faceCount);
    for (uint32_t v = 0; v < a.vertexCount; ++v) {
        EXPECT_EQ(a.vertices[v].position, b.vertices[v].position);
    }
    EXPECT_EQ(Faces(a), Faces(b));
}

TEST(PlyImporter, TheSameCubeInEveryFormGivesTheSameObject)
{
    ImportFixture files;
    ImportResult ascii = files.Import("a.ply", AsciiCube());
    ASSERT_EQ(ascii.Count(), 1u) << ascii.log.join("\n").toStdString();
    GeometryObject& reference = ascii.Object();
    EXPECT_EQ(reference.vertexCount, 8u);
    EXPECT_EQ(reference.faceCount, 12u);
    // Corner 1 is (1, 0, 0) in the file: x is mirrored on import.
    EXPECT_EQ(reference.vertices[1].position, Point(-1, 0, 0));
    // The first quad is 0 3 2 1, which gives 0 3 2 and 0 2 1. Six quads make the 12 faces above.
    EXPECT_EQ(Faces(reference)[0], (std::vector<uint32_t>{0, 3, 2}));
    EXPECT_EQ(Faces(reference)[1], (std::vector<uint32_t>{0, 2, 1}));
    const struct
    {
        const char* name;
        std::string bytes;
    } forms[] = {
        {"little endian", BinaryCube(false)},
        {"big endian", BinaryCube(true)},
        {"sized names", BinaryCube(false, "float32", "int32")},
        {"doubles, big endian", BinaryCube(true, "float64", "int32")},
        {"ushort indices", BinaryCube(true, "float", "ushort")},
        {"uint16 indices", BinaryCube(false, "float", "uint16")},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        ImportResult result = files.Import("b.ply", form.bytes);
        ASSERT_EQ(result.Count(), 1u) << result.log.join("\n").toStdString();
        ExpectSameObject(result.Object(), reference);
        EXPECT_TRUE(result.log.isEmpty());
    }
}

// Data that is not used still has to be consumed at its right length. The list "extra" holds 2, 0
// and 1 values in the three vertices, the edges stand between vertices and faces, and "3 3 0 1 2"
// is an intensity of 3 followed by a list of three indices. One value skipped wrongly would shift
// everything after it.
TEST(PlyImporter, CrlfHeadersOtherElementsAndUnusedPropertiesAreRead)
{
    std::string text = "ply\r\nformat ascii 1.0\r\nelement vertex 3\r\nproperty float x\r\nproperty float y\r\n"
                       "property float z\r\nproperty float confidence\r\nproperty list uchar float extra\r\n"
                       "element edge 2\r\nproperty int vertex1\r\nproperty int vertex2\r\n"
                       "element face 1\r\nproperty uchar intensity\r\nproperty list uint8 uint32 vertex_index\r\n"
                       "element material 1\r\nproperty list uchar uchar rgb\r\nend_header\r\n"
                       "0 0 0 0.5 2 7 7\r\n1 0 0 0.5 0\r\n0 1 0 0.5 1 9\r\n0 1\r\n1 2\r\n3 3 0 1 2\r\n3 1 2 3\r\n";
    ImportFixture files;
    ImportResult result = files.Import("c.ply", text);
    ASSERT_EQ(result.Count(), 1u) << result.log.join("\n").toStdString();
    EXPECT_EQ(Faces(result.Object()), (Faces3{{0, 1, 2}}));
    EXPECT_EQ(result.Object().vertices[2].position, Point(0, 1, 0));
}

TEST(PlyImporter, InvertAndTextureRecordsOnePerFace)
{
    // Two face lines with texture lists of six numbers, three u, v pairs. The quad becomes two
    // triangles, so three records are expected.
    const std::string text = "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                             "property float z\nelement face 2\nproperty list uchar int vertex_indices\n"
                             "property list uchar float texcoord\nend_header\n"
                             "2 0 0\n1 0 0\n1 1 0\n0 1 5\n"
                             "4 0 1 2 3 6 0.1 0.2 0.3 0.4 0.5 0.6\n3 0 1 2 6 0.1 0.2 0.3 0.4 0.5 0.6\n";
    ImportFixture files;
    ImportSettings offset;
    offset.offset = Point(0, 0, 5);
    ImportResult plain = files.Import("t.ply", text, &offset);
    ASSERT_EQ(plain.Count(), 1u) << plain.log.join("\n").toStdString();
    GeometryObject& object = plain.Object();
    // x is mirrored to -2 and the offset then lifts z from 0 to 5.
    EXPECT_EQ(object.vertices[0].position, Point(-2, 0, 5));
    EXPECT_EQ(Faces(object), (Faces3{{0, 1, 2}, {0, 2, 3}, {0, 1, 2}}));
    ASSERT_EQ(object.textureCoordinateCount, 3u);
    const auto uv = [](GeometryObject& o, uint32_t f) {
        const float* p = o.textureCoordinates[f].uv;
        return std::vector<float>(p, p + 6);
    };
    const float e = 1e-6f;
    const std::vector<float> first = uv(object, 0);
    // The v of each pair is stored as 1 - v: (0.1, 0.2) becomes (0.1, 0.8).
    const float expected[6] = {0.1f, 0.8f, 0.3f, 0.6f, 0.5f, 0.4f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(first[i], expected[i], e);
    }
    // The quad's second face: corners 0 and 2 keep their pairs, corner 3 has none.
    const std::vector<float> second = uv(object, 1);
    const float expectedSecond[6] = {0.1f, 0.8f, 0.5f, 0.4f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(second[i], expectedSecond[i], e);
    }
    ImportSettings invert;
    invert.invert = 1;
    ImportResult inverted = files.Import("t.ply", text, &invert);
    ASSERT_EQ(inverted.Count(), 1u);
    EXPECT_EQ(Faces(inverted.Object()), (Faces3{{2, 1, 0}, {3, 2, 0}, {2, 1, 0}}));
    const std::vector<float> turned = uv(inverted.Object(), 0);
    // Inverted corners take their texture pairs along, so the same three pairs appear from last to
    // first.
    const float expectedTurned[6] = {0.5f, 0.4f, 0.3f, 0.6f, 0.1f, 0.8f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(turned[i], expectedTurned[i], e);
    }
}

// Covers failures in the header, in the declared types, in the body and in the sizes. Whatever the
// stage, the caller gets no object and a single log line.
TEST(PlyImporter, ErrorsGiveTheirMessageOnceAndNoObject)
{
    // An open header: each case adds its own properties or a face element and closes it with
    // end_header where the error lies further on.
    const std::string vertices = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                 "property float z\n";
    const std::string body = "0 0 0\n1 0 0\n0 1 0\n";
    std::string bigVertexCount = BinaryCube(false);
    // The body stays that of 8 vertices, so the declared 800000000 cannot fit in the file. The
    // message expected is the one about counts, not the one about a premature end, so the check
    // comes before the records are read.
    bigVertexCount.replace(bigVertexCount.find("vertex 8"), 8, "vertex 800000000");
    std::string shortBody = BinaryCube(false);
    // Leaves one byte of the last four-byte index, so the reading breaks off inside the very last
    // value.
    shortBody.resize(shortBody.size() - 3);
    const struct
    {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"header", "plx\n", "Wrong file header"},
        {"format tokens", "ply\nformat\nend_header\n", "Not enough format tokens"},
        {"format", "ply\nformat binary 1.0\nend_header\n", "Unknown file format"},
        {"property", vertices + "property float\n", "Invalid property description"},
        {"short list", vertices + "element face 1\nproperty list uchar vertex_indices\n", "Invalid property description"},
        {"type", vertices + "property float128 w\n", "Unknown type: float128"},
        {"list of lists", vertices + "element face 1\nproperty list uchar list vertex_indices\n", "Unsupported type"},
        {"not a list", vertices + "element face 1\nproperty int vertex_indices\nend_header\n" + body + "1\n",
         "Vertex indices of face must be list"},
        {"five corners", vertices + "element face 1\nproperty list uchar int vertex_indices\nend_header\n" + body +
                             "5 0 1 2 0 1\n", "Unsupported number of face indexes"},
        {"texture not a list", vertices + "element face 1\nproperty list uchar int vertex_indices\n"
                                          "property float texcoord\nend_header\n" + body + "3 0 1 2 0\n",
         "Texture coordinates must be list"},
        {"texture count", vertices + "element face 1\nproperty list uchar int vertex_indices\n"
                                     "property list uchar float texcoord\nend_header\n" + body + "3 0 1 2 2 0 0\n",
         "Unsupported number of texture coordinates"},
        {"index", vertices + "element face 1\nproperty list uchar int vertex_indices\nend_header\n" + body +
                      "3 0 1 3\n", "Face index outside the 3 vertices in face 0"},
        {"negative index", vertices + "element face 1\nproperty list uchar int vertex_indices\nend_header\n" +
                               body + "3 0 -1 2\n", "Face index outside the 3 vertices in face 0"},
        {"no end_header", vertices + body, "Header without end_header"},
        {"count beyond the file", bigVertexCount, "Element counts larger than the file"},
        {"body cut short", shortBody, "Unexpected end of file"},
        {"ascii body cut short", vertices + "element face 1\nproperty list uchar int vertex_indices\nend_header\n" +
                                     body + "3 0 1\n", "Unexpected end of file"},
        {"no faces", vertices + "end_header\n" + body, "No faces"},
    };
    ImportFixture files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::RecordingProgress progress;
        ImportResult result = files.Import("bad.ply", c.bytes, nullptr, &progress);
        EXPECT_EQ(result.Count(), 0u);
        ASSERT_EQ(result.log.size(), 1);
        const QString path = files.Path("bad.ply");
        // Passing both values to one arg call replaces them in a single pass, so a percent sign
        // within the message or path is not taken for a placeholder.
        EXPECT_EQ(result.log[0], QString("Exception \"%1\" while reading file: %2").arg(c.message, path));
        ASSERT_FALSE(progress.ranges.empty());
        // After an error the progress still ends at its maximum, with the range 0 to 1 and the
        // value 1, so it does not stay half done.
        EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 1));
        EXPECT_EQ(progress.values.back(), 1);
    }
}

TEST(PlyImporter, ProgressMaximumCountsHundredsOfRecords)
{
    // Builds a valid file of any size. The indices wrap around the vertex count, so there can be
    // more faces than vertices: with 1000 vertices, face 999 is 999 0 1.
    auto grid = [](int vertexCount, int faceCount) {
        std::string text = "ply\nformat ascii 1.0\nelement vertex " + std::to_string(vertexCount) +
                           "\nproperty float x\nproperty float y\nproperty float z\nelement face " +
                           std::to_string(faceCount) + "\nproperty list uchar int vertex_indices\nend_header\n";
        for (int i = 0; i < vertexCount; ++i) {
            text += std::to_string(i) + " " + std::to_string(i % 7) + " 0\n";
        }
        for (int i = 0; i < faceCount; ++i) {
            text += "3 " + std::to_string(i % vertexCount) + " " + std::to_string((i + 1) % vertexCount) + " " +
                    std::to_string((i + 2) % vertexCount) + "\n";
        }
        return text;
    };
    ImportFixture files;
    TestSupport::RecordingProgress small;
    ASSERT_EQ(files.Import("s.ply", grid(10, 10), nullptr, &small).Count(), 1u);
    // The maximum is at least 1 even for a file of 20 records, and no step is reported on the way.
    EXPECT_EQ(small.ranges.back(), std::make_pair(0, 1));
    EXPECT_EQ(small.steps, 0);
    TestSupport::RecordingProgress large;
    ASSERT_EQ(files.Import("l.ply", grid(1000, 2000), nullptr, &large).Count(), 1u);
    EXPECT_EQ(large.ranges.back(), std::make_pair(0, 10));
    // The steps add up to the maximum exactly, so the last value is 10 and the progress neither
    // stops short nor runs past its range.
    EXPECT_EQ(large.steps, 3 + 7);
    EXPECT_EQ(large.values.back(), 10);
}

} // namespace
