/*
 * Feeds short OBJ texts to the importer through ImportFixture and compares the resulting objects,
 * their order and the log lines. Expected face indices are zero-based and relative to their
 * object, while the texts count from 1 across the whole file. Expected x coordinates have the
 * opposite sign, since the importer mirrors x. A file with a bad reference yields no object and
 * one log line, whereas missing materials or textures are logged and the object is still made.
 */
#include "importtestsupport.h"

#include "history/historymanager.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

namespace {

using namespace ImportTestSupport;
using Vreo::Math::Point;
using Faces3 = std::vector<std::vector<uint32_t>>;

// Vertices 1 to 4 of the file and no face, so a test appends the lines it is about. Vertices added
// after it start at 5.
const char kSquare[] = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

// The choice ignores case and looks at the last ending alone, so "model.obj.bak" gets no importer,
// nor does "obj" without a dot. None of the files is created: the name is enough.
TEST(CreateGeometryObjectImporter, ChoosesByTheEnding)
{
    using Vreo::Geometry::Importers::CreateGeometryObjectImporter;
    const struct
    {
        const wchar_t* name;
        bool made;
    } cases[] = {
        {L"tooth.OBJ", true}, {L"a.ply", true},   {L"scan.Stl", true}, {L"x.wrl", true},   {L"MOTION.WRL", true},
        {L"a.ob", false},     {L"model.obj.bak", false}, {L"obj", false}, {L".ob", false}, {L"model.q7s", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CreateGeometryObjectImporter(c.name, nullptr, nullptr, nullptr) != nullptr, c.made)
            << QString::fromWCharArray(c.name).toStdString();
    }
}

TEST(ObjImporter, VerticesAndFacesGiveOneUnnamedObject)
{
    ImportFixture files;
    ImportSettings settings;
    settings.scale = 2.0f;
    settings.offset = Point(1, 0, 0);
    // The third vertex carries a fourth number, which is accepted and has no effect on the
    // position.
    ImportResult result = files.Import("m.obj", "# a comment\nv 1 2 3\nv 0 0 0\nv 0 1 0 1.0\nf 1 2 3\n", &settings);
    ASSERT_EQ(result.Count(), 1u);
    GeometryObject& object = result.Object();
    EXPECT_EQ(object.GetName(), L"");
    // The vertex 1 2 3 is mirrored in x and scaled by 2 to (-2, 4, 6), and then the offset of 1 is
    // added unscaled.
    EXPECT_EQ(object.vertices[0].position, Point(-1, 4, 6));
    EXPECT_EQ(Faces(object), (Faces3{{0, 1, 2}}));
    EXPECT_EQ(object.textureCoordinateCount, 0u);
    EXPECT_TRUE(result.log.isEmpty());
}

TEST(ObjImporter, PolygonsAreFanTriangulated)
{
    ImportFixture files;
    const std::string pentagon = std::string(kSquare) + "v 0.5 2 0\nf 1 2 3 4\nf 1 2 3 4 5\n";
    ImportResult plain = files.Import("p.obj", pentagon);
    ASSERT_EQ(plain.Count(), 1u);
    // A fan around the first corner turns n corners into n - 2 triangles: two for the quad, then
    // three for the pentagon.
    EXPECT_EQ(Faces(plain.Object()), (Faces3{{0, 1, 2}, {0, 2, 3}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}}));
    ImportSettings invert;
    invert.invert = 1;
    ImportResult inverted = files.Import("p.obj", pentagon, &invert);
    ASSERT_EQ(inverted.Count(), 1u);
    // Inverting reverses the corners within each triangle, {0, 2, 3} becoming {3, 2, 0}, but keeps
    // the order of the triangles.
    EXPECT_EQ(Faces(inverted.Object()), (Faces3{{2, 1, 0}, {3, 2, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}}));
}

TEST(ObjImporter, TabsSeparateAndNegativeIndicesAreRelative)
{
    ImportFixture files;
    // A negative index counts back from the vertices read up to that line. With three read, -3 is
    // vertex 0; after the fourth, -4 is vertex 0 and -1 is vertex 3.
    ImportResult result = files.Import("t.obj", "v\t0 0 0\nv 1\t0 0\nv 1 1 0\t\nf\t-3 -2\t-1\nv 0 1 0\nf -4 -2 -1\n");
    ASSERT_EQ(result.Count(), 1u);
    EXPECT_EQ(Faces(result.Object()), (Faces3{{0, 1, 2}, {0, 2, 3}}));
}

TEST(ObjImporter, ObjectsRebaseTheirIndicesAndNameWithoutHistory)
{
    ImportFixture files;
    // Naming an imported object must not add an undo step, so the count is taken before the import
    // and compared at the end.
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    // B holds file vertices 1 to 4, so the second object's "f 5 6 7" becomes 0 1 2 after
    // subtracting 4 and the 1 of the file's counting.
    ImportResult result = files.Import("o.obj", "o A\no B\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3\n"
                                                "o  second\nv 5 5 5\nv 6 6 6\nv 7 7 7\nf 5 6 7\n");
    // A has no vertices when B starts: only B and the second object remain.
    ASSERT_EQ(result.Count(), 1u + 1u) << result.log.join("\n").toStdString();
    EXPECT_EQ(result.Object(0).GetName(), L"B");
    EXPECT_EQ(result.Object(1).GetName(), L""); // two blanks: the name is the empty part
    ASSERT_EQ(result.Object(1).vertexCount, 3u);
    EXPECT_EQ(Faces(result.Object(1)), (Faces3{{0, 1, 2}}));
    EXPECT_EQ(result.Object(1).vertices[0].position, Point(-5, 5, 5));
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps);
}

TEST(ObjImporter, OneTextureRecordPerFaceZeroWhereAbsent)
{
    ImportFixture files;
    const std::string text = std::string(kSquare) +
                             "vt 0.25 0.75\nvt 0.5\nvt 1 0\n"
                             "f 1 2 3\n"            // no texture
                             "f 1/1 2/1 3/1\n"      // all corners at texture point 1
                             "f 1//7 3//7 4//7\n"  // normals only
                             "f 1/2/1 2/2/1 3/1/1 4/2/1\n";
    ImportResult result = files.Import("uv.obj", text);
    ASSERT_EQ(result.Count(), 1u);
    GeometryObject& object = result.Object();
    // Three triangles and a quad that splits in two. The records are counted per resulting
    // triangle, not per face line.
    ASSERT_EQ(object.faceCount, 5u);
    ASSERT_EQ(object.textureCoordinateCount, 5u);
    // Reads a record as three u, v pairs in corner order. The v is stored as 1 - v: texture point
    // 1, (0.25, 0.75), comes back as (0.25, 0.25), and (1, 0) as (1, 1).
    const auto uv = [&](uint32_t f) {
        const float* p = object.textureCoordinates[f].uv;
        return std::vector<float>(p, p + 6);
    };
    EXPECT_EQ(uv(0), std::vector<float>(6, 0.0f));
    EXPECT_EQ(uv(1), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(uv(2), std::vector<float>(6, 0.0f));
    // "vt 0.5" takes no index: texture 2 is (1, 0).
    EXPECT_EQ(uv(3), (std::vector<float>{1, 1, 1, 1, 0.25f, 0.25f}));
    // The quad's second triangle has corners 1, 3 and 4, whose texture points are 2, 1 and 2.
    EXPECT_EQ(uv(4), (std::vector<float>{1, 1, 0.25f, 0.25f, 1, 1}));
}

TEST(ObjImporter, MaterialsGiveTexturesOnlyAfterTheObjectLine)
{
    ImportFixture files;
    // The image skin.png is deliberately not written, so the attempt to load it shows up in the
    // log.
    files.Write("m.mtl", "newmtl skin\nKd 1 1 1\nmap_Kd skin.png\nnewmtl plain\n");
    ImportResult known = files.Import("a.obj", "mtllib m.mtl\nusemtl skin\nusemtl nothing\n" + std::string(kSquare) +
                                                   "f 1 2 3\n");
    ASSERT_EQ(known.Count(), 1u);
    // The unknown material is reported first although skin was chosen before it, so the texture is
    // loaded after those lines were read. The unknown name also leaves skin in force, or the
    // second message would not appear.
    EXPECT_EQ(known.log, (QStringList{"Material not found in mtl file",
                                      "Can't load texture file " + files.Path("skin.png") + ": not found"}));
    ImportResult missing = files.Import("b.obj", "mtllib none.mtl\n" + std::string(kSquare) + "f 1 2 3\n");
    ASSERT_EQ(missing.Count(), 1u);
    EXPECT_EQ(missing.log, QStringList{"Can't open material file " + files.Path("none.mtl") + ": not found"});
}

// In "earlier object" the second object begins at file index 5, so its face may not reach back to
// index 1 even though that vertex was read.
TEST(ObjImporter, BadReferencesRefuseTheFileWithOneLine)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"index past the vertices", std::string(kSquare) + "f 1 2 5\n", "vertex index 5 outside the 4 read"},
        {"index zero", std::string(kSquare) + "f 0 1 2\n", "Malformed vertex index \"0\""},
        {"relative too far", std::string(kSquare) + "f -5 1 2\n", "vertex index -5 outside the 4 read"},
        {"earlier object", std::string("o a\n") + kSquare + "f 1 2 3\no b\nv 2 2 2\nf 1 2 5\n",
         "Vertex index 1 of an earlier object"},
        {"texture past the list", std::string(kSquare) + "vt 0 0\nf 1/2 2/1 3/1\n",
         "texture index 2 outside the 1 read"},
        {"two corners", std::string(kSquare) + "f 1 2\n", "Face with fewer than three corners"},
        {"short vertex", "v 1 2\n", "Malformed vertex"},
        {"word in vertex", "v 1 2 x\n", "Malformed vertex"},
        {"no faces", kSquare, "No faces"},
    };
    ImportFixture files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportResult result = files.Import("bad.obj", c.text);
        EXPECT_EQ(result.Count(), 0u);
        ASSERT_EQ(result.log.size(), 1);
        // Compared by beginning only, since the importer may add details after the message.
        EXPECT_TRUE(result.log[0].startsWith(QString("ObjImporter: ") + c.message)) << result.log[0].toStdString();
    }
    // The ending is enough to get an importer, so the failure comes from opening the file and its
    // line has no "ObjImporter: " prefix.
    ImportResult missing = files.ImportFile("missing.obj");
    EXPECT_EQ(missing.Count(), 0u);
    EXPECT_EQ(missing.log, QStringList{"Can't open file"});
}

TEST(ObjImporter, ProgressEveryFiftyCountedLines)
{
    // Of the 242 lines the 121 comments are not counted. If they were, reports would come about
    // twice as often and the number of values below would not fit.
    std::string text = "# c\n";
    for (int i = 0; i < 120; ++i) {
        text += "v 0 0 0\n# comment\n";
    }
    text += "f 1 2 3\n";
    ImportFixture files;
    TestSupport::RecordingProgress progress;
    ImportResult result = files.Import("p.obj", text, nullptr, &progress);
    ASSERT_EQ(result.Count(), 1u);
    ASSERT_EQ(progress.ranges.size(), 1u);
    EXPECT_EQ(progress.ranges[0].second, static_cast<int>(text.size()));
    // 121 counted lines: reports after the 51st and the 101st, then the size.
    ASSERT_EQ(progress.values.size(), 3u);
    EXPECT_EQ(progress.values.back(), static_cast<int>(text.size()));
}

} // namespace
