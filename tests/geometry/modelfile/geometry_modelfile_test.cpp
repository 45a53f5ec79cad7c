// The model file reader: objects split by face labels with their names,
// colours and type codes, positions turned a quarter turn about z, faces
// sorted by centroid distance, the per-file face tables, the digest check,
// headers, unknown chunks, progress, mesh failures and truncation at every
// byte of the fixture.
#include "geometry/geometry.h"
#include "geometry/measurements/symetry.h"

#include "geometry/documentfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "modelfilefixtures.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "support/recordingprogress.h"
#include "support/sourcedir.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace ModelFileTest;
using DocumentTest::LogCapture;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

using Digest = std::array<unsigned char, 16>;

using TestSupport::RecordingProgress;

// The quarter turn of the file's frame, as the model shows it.
Point Turned(const FixtureVertex& v)
{
    // The point (1, 2, 3) becomes (-2, 1, 3): x takes the negated y, y takes x, and z stays.
    return Point(-v.y, v.x, v.z);
}

bool Near(const Point& a, const Point& b)
{
    // The tolerance is absolute and holds for each axis by itself. A coordinate that is not a
    // number makes its comparison false, so such a point is near nothing.
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

float CentroidDistance(const Point& a, const Point& b, const Point& c)
{
    // This is the sort key of an object's faces: the distance of the corners' mean from the
    // origin. Corners (3, 0, 0), (0, 3, 0) and (0, 0, 3) have the mean (1, 1, 1) and so the key
    // 1.732. A turn about z does not change it, so stored and turned positions give the same
    // order.
    return ((a + b + c) * 0.33333334f).Length();
}

Digest StoredDigest(const Document& document)
{
    Digest d;
    // The copy takes exactly the 16 bytes that Digest holds; the two sizes have to change
    // together.
    std::memcpy(d.data(), document.modelDigest, 16);
    return d;
}

bool IsZero(const Digest& d)
{
    // After a load, an all-zero stored digest stands for a model that is not original; the digest
    // tests below rely on that form.
    return std::all_of(d.begin(), d.end(), [](unsigned char c) { return c == 0; });
}

class ModelFileReader : public ::testing::Test
{
protected:
    // The history is one instance for the whole process. Clearing it on both sides of a test keeps
    // earlier steps out of the undo count checked after a load, and leaves nothing to the tests
    // that follow.
    void SetUp() override { Vreo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    // Writing again under the same name replaces the file. Truncate matters when the new bytes are
    // fewer, because the tail of the longer file would otherwise stay behind them. The name also
    // matters to callers: the document takes its geometry name from it. The open is checked with
    // EXPECT since ASSERT cannot be used in a function that returns a value.
    std::wstring Write(const std::string& bytes, const QString& name = QStringLiteral("model.q7m"))
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        return path.toStdWString();
    }
    bool Load(Document& document, const std::string& bytes, Vreo::Utils::Progress* progress = nullptr)
    {
        // The last argument false keeps pictures and notes. The result is the reader's own, so
        // tests of failing files use this method too.
        return document.LoadVREOFile(Write(bytes), progress, false);
    }

    // A fresh log capture: Count then sees only what follows.
    void ResetLog()
    {
        // The old capture is destroyed before the new one is made. With the assignment alone both
        // would exist for a moment, because make_unique runs before the old object is released.
        m_log.reset();
        m_log = std::make_unique<LogCapture>();
    }
    int Logged(const QString& text) const { return m_log->Count(text); }

    QTemporaryDir m_dir;
    std::unique_ptr<LogCapture> m_log = std::make_unique<LogCapture>();
};

// ---- Objects of the standard fixture ----

struct ExpectedObject
{
    // The type code holds the jaw in bits 16 and up and the tooth byte in bits 8 to 15: 0x11F00 is
    // the lower jaw with number 0x1F = 31, and 0x10600 the lower jaw with number 6.
    int32_t type;
    std::wstring name;
    std::vector<int> faces; // file faces, file order
    bool coloured;          // a colour of the label table
    float r, g, b, a;
};

const std::vector<ExpectedObject>& ExpectedVersion3Objects()
{
    // The list is in ascending type order, the order in which the document holds its objects, and
    // is compared index by index. Each of the 11 file faces stands in exactly one entry. 0x10B00
    // is called Object and not a tooth, because number 11 belongs to the upper jaw.
    static const std::vector<ExpectedObject> expected = {
        {0x0, L"Maxilla", {0}, false, 1, 1, 1, 1},
        {0x700, L"Maxilla", {5}, true, 233 / 255.0f, 188 / 255.0f, 182 / 255.0f, 1},
        {0x800, L"Maxilla", {8}, false, 1, 1, 1, 1},
        {0xB00, L"Tooth: 11", {3, 6}, false, 1, 1, 1, 1},
        {0x3200, L"Object", {7}, false, 1, 1, 1, 1},
        {0x10000, L"Mandible", {1, 9}, false, 1, 1, 1, 1},
        {0x10600, L"Lower cliped teeth", {4}, true, 1, 1, 102 / 255.0f, 1},
        {0x10B00, L"Object", {10}, false, 1, 1, 1, 1},
        {0x11F00, L"Tooth: 31", {2}, false, 1, 1, 1, 1},
    };
    return expected;
}

const std::vector<ExpectedObject>& ExpectedVersion1Objects()
{
    // Version 1 splits by jaw alone, so the same 11 faces fall into two objects and the tooth
    // faces join the model of their jaw.
    static const std::vector<ExpectedObject> expected = {
        {0x0, L"Maxilla", {0, 3, 5, 6, 7, 8}, false, 1, 1, 1, 1},
        {0x10000, L"Mandible", {1, 2, 4, 9, 10}, false, 1, 1, 1, 1},
    };
    return expected;
}

// Checks one object against the file faces it must hold: the used vertices in
// file order, turned; the faces as the turned triangles with the smooth flag,
// sorted by centroid distance; nothing else.
void ExpectObject(const GeometryObject& object, const ExpectedObject& expected, const FixtureMesh& mesh)
{
    SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << expected.type);
    EXPECT_EQ(object.GetTypeCode(), expected.type);
    EXPECT_EQ(object.GetName(), expected.name);
    const Vreo::Math::Color& c = object.GetState().color;
    EXPECT_NEAR(c.r, expected.r, 1e-6);
    EXPECT_NEAR(c.g, expected.g, 1e-6);
    EXPECT_NEAR(c.b, expected.b, 1e-6);
    EXPECT_NEAR(c.a, expected.a, 1e-6);
    // The quarter turn goes into the vertex positions themselves, so the object's matrix stays as
    // a default one. A turn in both places would show the object turned twice.
    EXPECT_EQ(object.GetMatrix(), Vreo::Math::Matrix());

    // Vertices: the distinct corners, ascending file index.
    std::vector<uint32_t> used;
    // Collects the corners of the object's faces, then sorts them and drops repeats. Faces (3, 4,
    // 0) and (0, 1, 4) would give 0, 1, 3, 4, so the object's vertex 2 would be file vertex 3.
    // Vertices that only other objects use do not count.
    for (int f : expected.faces) {
        const FixtureFace& face = mesh.faces[static_cast<size_t>(f)];
        used.insert(used.end(), {face.a, face.b, face.c});
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // The sizes have to agree before the loop indexes the object's vertices by used. A failed
    // ASSERT leaves only this function, and the calling test goes on with its next object.
    ASSERT_EQ(object.vertexCount, used.size());
    for (size_t i = 0; i < used.size(); ++i)
        EXPECT_TRUE(Near(object.vertices[i].position, Turned(mesh.vertices[used[i]]))) << "vertex " << i;

    // Faces: each file face once, corners in their order, smooth flag kept.
    ASSERT_EQ(object.faceCount, expected.faces.size());
    // Each file face can be matched once. Together with the equal counts this makes the match one
    // to one, even where two file faces have the same corners.
    std::vector<bool> matched(expected.faces.size(), false);
    // A distance is never negative, so starting at -1 lets a first face whose centroid lies at the
    // origin pass.
    float previous = -1.0f;
    for (uint32_t j = 0; j < object.faceCount; ++j) {
        const MeshFace& face = object.faces[j];
        // The three corner indices are checked before they are used to look up positions, so a bad
        // index ends the check instead of reading past the vertices.
        ASSERT_LT(face.vertices[0], object.vertexCount);
        ASSERT_LT(face.vertices[1], object.vertexCount);
        ASSERT_LT(face.vertices[2], object.vertexCount);
        const Point p[3] = {object.vertices[face.vertices[0]].position, object.vertices[face.vertices[1]].position,
                            object.vertices[face.vertices[2]].position};
        const float distance = CentroidDistance(p[0], p[1], p[2]);
        EXPECT_GE(distance, previous) << "faces not sorted by centroid distance";
        previous = distance;
        bool found = false;
        for (size_t k = 0; k < expected.faces.size() && !found; ++k) {
            const FixtureFace& ff = mesh.faces[static_cast<size_t>(expected.faces[k])];
            // Corners are compared in their stored order, a with 0, b with 1 and c with 2. A face
            // with the right corners but a rotated or reversed order finds no match, so the facing
            // side of each triangle is checked as well.
            if (!matched[k] && Near(p[0], Turned(mesh.vertices[ff.a])) && Near(p[1], Turned(mesh.vertices[ff.b])) &&
                Near(p[2], Turned(mesh.vertices[ff.c]))) {
                matched[k] = found = true;
                // The top bit of the file's jaw byte is the smooth flag: 0x81 is a smooth face of
                // the lower jaw. No other flag may be set by a plain load, region marks included.
                EXPECT_EQ((face.flags & MeshFace::kSmooth) != 0, (ff.jaw & 0x80) != 0) << "face " << expected.faces[k];
                EXPECT_EQ(face.flags & ~MeshFace::kSmooth, 0);
            }
        }
        EXPECT_TRUE(found) << "object face " << j << " is no file face of the object";
    }
}

class ModelFileStandard : public ModelFileReader, public ::testing::WithParamInterface<int>
{
};

TEST_P(ModelFileStandard, ObjectsSplitByLabelTurnedAndSorted)
{
    const int version = GetParam();
    Document document(nullptr);
    // The start value 2 differs from the 5 that tooth labels lead to, so the test can tell a
    // changed state from one left alone.
    document.parameters.segmentationState = 2;
    ASSERT_TRUE(Load(document, StandardFile(version).bytes));

    const std::vector<ExpectedObject>& expected = version == 1 ? ExpectedVersion1Objects() : ExpectedVersion3Objects();
    // An ASSERT, because the loop below indexes the document's objects by the length of the
    // expected list.
    ASSERT_EQ(document.objects.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectObject(*document.objects[i], expected[i], StandardMesh());

    // Teeth (labels 11 and 287) make the model segmented; version 1 has no tooth labels.
    EXPECT_EQ(document.parameters.segmentationState, version == 1 ? 2 : 5);
    EXPECT_EQ(document.GetGeometryName(), L"model.q7m");
    // The face tables serve only while one file is being read, for chunks that name faces by their
    // file position; they are empty again once the load returns.
    EXPECT_TRUE(document.modelFileFaceTables.IsEmpty());
    for (const GeometryObject* object : document.objects) {
        EXPECT_EQ(object->GetObservers().size(), 1u);
        EXPECT_EQ(object->GetState().savedVisible, object->GetState().visible);
    }
    // Lower jaw objects follow the articulator.
    EXPECT_TRUE(document.GetGeometryObjectOfType(0x10000)->GetState().followsIndirectMatrix);
    // The digest of the file matches: the model is original.
    EXPECT_TRUE(document.IsModelOriginal());
    // Loading leaves no step to undo; SetUp emptied the history, so the count can only come from
    // this load.
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);
}

// Versions 3 and 4 share one list of expected objects; version 1 has its own. These three are the
// versions that the header check accepts.
INSTANTIATE_TEST_SUITE_P(Versions, ModelFileStandard, ::testing::Values(1, 3, 4));

TEST_F(ModelFileReader, LogsChunksOfVersion3AndSkipsUnknownOnes)
{
    Document document(nullptr);
    ASSERT_TRUE(Load(document, StandardFile(3).bytes));
    EXPECT_EQ(Logged(QStringLiteral("Loading Vreo model from '")), 1);
    // The tab ends the number, so 256 does not also match a longer identifier that begins with it.
    // Loading lines print the identifier in decimal and skip lines in hexadecimal, which is why
    // the mesh chunk 256 is looked for as 100 further down.
    EXPECT_EQ(Logged(QStringLiteral("Loading chunk 256\t")), 1);
    EXPECT_EQ(Logged(QStringLiteral("Loading chunk 7777\t5")), 1);
    // 7777 = 0x1e61; the digest-only chunks too, but no chunk that has a reader.
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 1e61")), 1);
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 2710")), 1); // 10000
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 3e8")), 1);  // 1000
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 321")), 0);  // 801
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 578")), 0);  // 1400
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 100")), 0);  // the mesh is read
    EXPECT_EQ(Logged(QStringLiteral("is cut")), 0);
}

TEST_F(ModelFileReader, Version1ReadsOnlyTheMeshAndLogsNoChunks)
{
    Document document(nullptr);
    ASSERT_TRUE(Load(document, StandardFile(1).bytes));
    // The standard mesh gives two objects here instead of the nine of version 3, as only the jaw
    // is read from its labels.
    EXPECT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(Logged(QStringLiteral("Loading chunk")), 0);
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk")), 0);
}

TEST_F(ModelFileReader, PositionsTakeTheQuarterTurnAboutZ)
{
    FixtureMesh mesh;
    mesh.vertices = {{3.0f, 0.0f, 0.0f}, {0.0f, -2.0f, 1.5f}, {-1.25f, 7.5f, -4.0f}};
    mesh.faces = {{0, 1, 2, 0, 0}};
    ModelFileBuilder b(4);
    b.Chunk(256, MeshPayload(mesh, false));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    ASSERT_EQ(document.objects.size(), 1u);
    const GeometryObject& object = *document.objects[0];
    ASSERT_EQ(object.vertexCount, 3u);
    // The expected points are written out and not made with Turned, so they also check that
    // helper: (0, -2, 1.5) becomes (2, 0, 1.5).
    const Point expected[3] = {{0.0f, 3.0f, 0.0f}, {2.0f, 0.0f, 1.5f}, {-7.5f, -1.25f, -4.0f}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(object.vertices[i].position, expected[i])) << i;
    // Normals and bound box are made from the turned positions.
    EXPECT_NEAR(object.GetBoundBox().min.x, -7.5f, 1e-5);
    EXPECT_NEAR(object.GetBoundBox().max.y, 3.0f, 1e-5);
}

// ---- Labels ----

struct LabelCase
{
    const char* what;
    std::vector<std::pair<uint8_t, uint8_t>> faces; // jaw byte, tooth byte
    // One entry per object that has to come out, in the document's order; names lists the same
    // objects in the same order.
    std::vector<int32_t> types;                      // after the sort
    std::vector<std::wstring> names;
    int segmentationState; // starting at 2
};

// Printed as its description, so that the test names do not change from run to run.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.what;
}

class ModelFileLabels : public ModelFileReader, public ::testing::WithParamInterface<LabelCase>
{
};

TEST_P(ModelFileLabels, ObjectsOfLabels)
{
    const LabelCase& c = GetParam();
    FixtureMesh mesh;
    // All faces of a case lie on the same three vertices and differ only in their label bytes, so
    // the objects found depend on the labels alone. Faces with equal corners are legal and are not
    // merged away.
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (const auto& f : c.faces)
        mesh.faces.push_back({0, 1, 2, f.first, f.second});
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(mesh, false));
    Document document(nullptr);
    // Cases without a tooth have to leave this 2 as it is; a single face with a tooth label turns
    // it into 5.
    document.parameters.segmentationState = 2;
    ASSERT_TRUE(Load(document, b.Build().bytes));
    std::vector<int32_t> types;
    std::vector<std::wstring> names;
    for (const GeometryObject* o : document.objects) {
        types.push_back(o->GetTypeCode());
        names.push_back(o->GetName());
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(document.parameters.segmentationState, c.segmentationState);
}

// Teeth are 11 to 18 and 21 to 28 in the upper jaw, 31 to 38 and 41 to 48 in the lower; other
// numbers, such as 19 or 49, give plain objects and leave the state alone. Type codes follow from
// the two bytes: jaw 1 with 38 is 0x10000 + 38 * 256 = 0x12600. In the case of the low bits all
// four jaw bytes are odd, so a test of the lowest bit alone would make one lower jaw object and
// lose 0x0.
INSTANTIATE_TEST_SUITE_P(
    Labels, ModelFileLabels,
    ::testing::Values(
        LabelCase{"jaws only keep the segmentation state", {{0, 0}, {1, 0}}, {0x0, 0x10000}, {L"Maxilla", L"Mandible"}, 2},
        LabelCase{"one tooth face segments the model", {{0, 0}, {0, 11}}, {0x0, 0xB00}, {L"Maxilla", L"Tooth: 11"}, 5},
        LabelCase{"lower cut teeth sort after upper", {{1, 0}, {0, 6}}, {0x600, 0x10000},
                  {L"Upper cliped teeth", L"Mandible"}, 2},
        LabelCase{"every tooth range bound", {{0, 18}, {0, 21}, {0, 28}, {1, 38}, {1, 41}, {1, 48}},
                  {0x1200, 0x1500, 0x1C00, 0x12600, 0x12900, 0x13000},
                  {L"Tooth: 18", L"Tooth: 21", L"Tooth: 28", L"Tooth: 38", L"Tooth: 41", L"Tooth: 48"}, 5},
        LabelCase{"numbers beside the tooth ranges are objects", {{0, 10}, {0, 19}, {0, 29}, {1, 30}, {1, 49}},
                  {0xA00, 0x1300, 0x1D00, 0x11E00, 0x13100}, {L"Object", L"Object", L"Object", L"Object", L"Object"},
                  2},
        LabelCase{"only the low bits 1 mark the lower jaw", {{0x81, 0}, {0x03, 0}, {0xFF, 0}, {0x7F, 0}},
                  {0x0, 0x10000}, {L"Maxilla", L"Mandible"}, 2},
        LabelCase{"gingiva and jaw codes 8", {{0, 7}, {0, 8}, {1, 7}, {1, 8}}, {0x700, 0x800, 0x10700, 0x10800},
                  {L"Maxilla", L"Maxilla", L"Mandible", L"Mandible"}, 2},
        LabelCase{"tooth byte 255", {{1, 255}}, {0x1FF00}, {L"Object"}, 2}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return "case" + std::to_string(info.index); });

// ---- The per-file face tables ----

TEST_F(ModelFileReader, MeshChunkFillsTheFaceTables)
{
    const FixtureMesh mesh = StandardMesh();
    const std::string payload = MeshPayload(mesh, false).Str();
    std::istringstream stream(payload, std::ios::binary);
    Document document(nullptr);
    // The mesh reader is called directly on the payload, without the chunk header, because
    // LoadVREOFile has emptied the tables by the time it returns.
    ASSERT_TRUE(document.LoadCompressedVREOData(stream, static_cast<uint32_t>(payload.size()), 4, nullptr, false));

    const Vreo::Geometry::ModelFile::FaceTables& tables = document.modelFileFaceTables;
    // Both tables have one entry per file face: faceTypes gives the object the face went to, and
    // faceIndices its place in that object after the sort.
    ASSERT_EQ(tables.faceIndices.size(), mesh.faces.size());
    ASSERT_EQ(tables.faceTypes.size(), mesh.faces.size());
    // Per object: file faces in file order.
    std::map<uint32_t, std::vector<size_t>> facesOfType;
    for (size_t f = 0; f < mesh.faces.size(); ++f) {
        const GeometryObject* object = document.GetGeometryObjectOfType(static_cast<int32_t>(tables.faceTypes[f]));
        ASSERT_NE(object, nullptr) << f;
        ASSERT_LT(tables.faceIndices[f], object->faceCount);
        // The face at that index is the file face, turned.
        const MeshFace& face = object->faces[tables.faceIndices[f]];
        const FixtureFace& ff = mesh.faces[f];
        EXPECT_TRUE(Near(object->vertices[face.vertices[0]].position, Turned(mesh.vertices[ff.a]))) << f;
        EXPECT_TRUE(Near(object->vertices[face.vertices[1]].position, Turned(mesh.vertices[ff.b]))) << f;
        EXPECT_TRUE(Near(object->vertices[face.vertices[2]].position, Turned(mesh.vertices[ff.c]))) << f;
        // Faces are visited in ascending file order, so each list also holds its object's faces in
        // file order, which is what the comparison with faceOrder below needs.
        facesOfType[tables.faceTypes[f]].push_back(f);
    }
    ASSERT_EQ(tables.faceOrder.size(), document.objects.size());
    // faceOrder leads from the position of a face among its object's file faces to its index after
    // the sort. Tooth 11 holds file faces 3 and 6, and its entry is 1, 0: position 0 is face 3,
    // which the sort put second. Region notes name their faces by such positions.
    for (const GeometryObject* object : document.objects) {
        const auto found = tables.faceOrder.find(object);
        ASSERT_NE(found, tables.faceOrder.end());
        const std::vector<size_t>& files = facesOfType[static_cast<uint32_t>(object->GetTypeCode())];
        ASSERT_EQ(found->second.size(), files.size());
        for (size_t j = 0; j < files.size(); ++j)
            EXPECT_EQ(static_cast<uint32_t>(found->second[j]), tables.faceIndices[files[j]]);
    }
    // Tooth 11: its far face (file face 3) comes after its near one (file face 6).
    EXPECT_EQ(tables.faceIndices[3], 1u);
    EXPECT_EQ(tables.faceIndices[6], 0u);
}

TEST_F(ModelFileReader, SecondMeshChunkIsSkipped)
{
    FixtureMesh other;
    other.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Number 21 occurs nowhere in the standard mesh, so an object of type 0x1500 could come only
    // from the second chunk.
    other.faces = {{0, 1, 2, 0, 21}};
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false)).Chunk(256, MeshPayload(other, false));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    EXPECT_EQ(document.objects.size(), ExpectedVersion3Objects().size());
    EXPECT_EQ(document.GetGeometryObjectOfType(0x1500), nullptr);
    EXPECT_EQ(Logged(QStringLiteral("Skipped second mesh chunk")), 1);
}

TEST_F(ModelFileReader, LoadReplacesTheDocumentContent)
{
    Document document(nullptr);
    ASSERT_TRUE(Load(document, StandardFile(3).bytes));
    FixtureMesh one;
    one.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // This face belongs to the lower jaw, a type that the first file has too. One object
    // afterwards means that the old nine were removed and the new face was not added beside them.
    one.faces = {{0, 1, 2, 1, 0}};
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(one, false));
    ASSERT_TRUE(Load(document, b.Build().bytes));
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects[0]->GetTypeCode(), 0x10000);
}

// ---- Digest ----

struct DigestCase
{
    const char* what;
    uint32_t chunk;    // 0: none changed
    // Counted from the start of the payload, after the 8 bytes of the chunk's identifier and
    // length.
    size_t byteInPayload;
    bool original;
};

// Printed as its description, so that the test names do not change from run to run.
void PrintTo(const DigestCase& c, std::ostream* os)
{
    *os << c.what;
}

class ModelFileDigest : public ModelFileReader, public ::testing::WithParamInterface<DigestCase>
{
};

TEST_P(ModelFileDigest, OneChangedByteOfADigestedChunk)
{
    const DigestCase& c = GetParam();
    ModelFixture fixture = StandardFile(3);
    if (c.chunk != 0) {
        const auto span = std::find_if(fixture.chunks.begin(), fixture.chunks.end(),
                                       [&c](const ChunkSpan& s) { return s.id == c.chunk; });
        ASSERT_NE(span, fixture.chunks.end());
        // The 8 steps over the chunk's identifier and length, so the chunk structure stays whole
        // and the file still loads. XOR with 0x10 flips one bit, so the byte changes whatever its
        // value was.
        fixture.bytes[span->offset + 8 + c.byteInPayload] ^= 0x10;
    }
    Document document(nullptr);
    ASSERT_TRUE(Load(document, fixture.bytes));
    EXPECT_EQ(document.IsModelOriginal(), c.original);
    Digest state;
    // The digest of the document's state is worked out afresh and compared with the stored one.
    // They agree for an original model; for a changed one the load stores zeros instead of the
    // digest from the file.
    document.GetStateDigest(state.data());
    if (c.original) {
        EXPECT_EQ(StoredDigest(document), state);
    } else {
        EXPECT_TRUE(IsZero(StoredDigest(document)));
    }
}

// The float case hits byte 3 of its float, 86 + 2 + 4 * 20 + 3 = 171 bytes into the payload. A
// change in a low byte could stay below a thousandth, which the digest does not see. The last two
// cases change chunks that the digest leaves out, so the model stays original.
INSTANTIATE_TEST_SUITE_P(
    Chunks, ModelFileDigest,
    ::testing::Values(DigestCase{"unchanged", 0, 0, true},
                      DigestCase{"tooth geometry byte", 770, 1, false},
                      DigestCase{"tooth geometry float", 770, 86 + 2 + 4 * 20 + 3, false},
                      DigestCase{"object state", 1400, 5, false},
                      DigestCase{"chunk 1000", 1000, 0, false},
                      DigestCase{"chunk 1100", 1100, 4, false},
                      DigestCase{"chunk 1410", 1410, 2, false},
                      DigestCase{"chunk 2000", 2000, 35, false},
                      DigestCase{"the file digest", 10000, 15, false},
                      DigestCase{"an unknown chunk is not digested", 7777, 4, true},
                      DigestCase{"names and colours are not digested", 801, 3, true}),
    [](const ::testing::TestParamInfo<DigestCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ModelFileReader, FloatsAreDigestedInThousandths)
{
    // 1.0001 and 1.0009 both feed 1000: the digest cannot tell them apart.
    auto file = [](float value) {
        // The digest is made from nine floats of 1.0001. Only then is the payload replaced by one
        // whose float 4 has the wanted value, so the digest in the file still belongs to the old
        // floats.
        ModelFileBuilder b(3);
        DigestRecord r;
        r.floats.assign(9, 1.0001f);
        b.Digested(2000, {r});
        b.DigestChunk();
        std::string bytes = b.Build().bytes;
        DigestRecord changed;
        changed.floats.assign(9, 1.0001f);
        changed.floats[4] = value;
        const std::string payload = RecordPayload({changed}).Str();
        // The chunk is the first of the file, so its payload starts after the 4 header bytes and
        // the 8 bytes of identifier and length. The new payload is as long as the old one, which
        // keeps the length field and the digest chunk in place.
        bytes.replace(4 + 8, payload.size(), payload);
        return bytes;
    };
    Document same(nullptr);
    ASSERT_TRUE(Load(same, file(1.0009f)));
    EXPECT_TRUE(same.IsModelOriginal());
    Document other(nullptr);
    // 1.0011 feeds 1001 where the digest was made with 1000, so this is the smallest kind of
    // change that the digest notices.
    ASSERT_TRUE(Load(other, file(1.0011f)));
    EXPECT_FALSE(other.IsModelOriginal());
}

struct UntrustedDigestCase
{
    const char* what;
    std::function<void(ModelFileBuilder&)> build;
};

TEST_F(ModelFileReader, DigestThatCannotBeTrusted)
{
    // Each build function adds its chunks after a good mesh. The file has to load in every case,
    // since a digest that is absent, too short or made over a chunk of the wrong size costs only
    // the status of an original model.
    const std::vector<UntrustedDigestCase> cases = {
        {"no digest chunk", [](ModelFileBuilder& b) { b.Digested(1100, {{{1, 2, 3}, {}}}); }},
        {"no chunks at all", [](ModelFileBuilder&) {}},
        {"digest chunk of 15 bytes",
         [](ModelFileBuilder& b) {
             b.Digested(1100, {{{1, 2, 3}, {}}});
             // The 15 bytes are the start of the right digest, so only the length can be the
             // reason for turning it down.
             b.DigestChunk(b.Digest().substr(0, 15));
         }},
        {"chunk 1410 of 6 bytes",
         [](ModelFileBuilder& b) {
             b.Chunk(1410, ByteBuilder().Raw({1, 0, 1, 0, 0, 9}), true);
             b.DigestChunk();
         }},
        {"chunk 2000 of two records",
         [](ModelFileBuilder& b) {
             DigestRecord r;
             r.floats.assign(9, 1.0f);
             // The digest chunk that follows is made by the builder as usual. What rules the model
             // out is the size: chunk 2000 has to hold exactly one record, and neither two nor
             // none will do.
             b.Chunk(2000, RecordPayload({r, r}), true);
             b.DigestChunk();
         }},
        {"chunk 2000 empty",
         [](ModelFileBuilder& b) {
             b.Chunk(2000, ByteBuilder(), true);
             b.DigestChunk();
         }},
    };
    for (const UntrustedDigestCase& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFileBuilder b(3);
        b.Chunk(256, MeshPayload(StandardMesh(), false));
        c.build(b);
        Document document(nullptr);
        ASSERT_TRUE(Load(document, b.Build().bytes));
        EXPECT_FALSE(document.IsModelOriginal());
        EXPECT_TRUE(IsZero(StoredDigest(document)));
    }
}

TEST_F(ModelFileReader, LastDigestChunkCountsAndEmptyRecordChunksAreDigested)
{
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false));
    // Sixteen bytes that are no digest of this file. A reader that kept the first digest chunk
    // would call the model changed; the second one, written after chunk 1400, has to replace it.
    b.DigestChunk(std::string(16, 'x'));
    b.Digested(1400, {}); // an empty payload still feeds its identifier and length
    b.DigestChunk();
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    EXPECT_TRUE(document.IsModelOriginal());
}

// ---- Header, empty files, progress ----

struct HeaderCase
{
    std::string header;
    bool accepted;
};

TEST_F(ModelFileReader, HeaderSignatureAndVersion)
{
    // The lengths are given because one header ends in a zero byte, which a string made from the
    // literal alone would drop. Versions 1, 3 and 4 pass; 0, 2 and 5 fail, as do a wrong or
    // lower-case signature and a file that ends before the version byte.
    const HeaderCase cases[] = {
        {std::string("Q7M\x01", 4), true},  {std::string("Q7M\x03", 4), true},  {std::string("Q7M\x04", 4), true},
        {std::string("Q7M\x00", 4), false}, {std::string("Q7M\x02", 4), false}, {std::string("Q7M\x05", 4), false},
        {std::string("Q7S\x03", 4), false}, {std::string("q7m\x03", 4), false}, {std::string("QZ`\x06", 4), false},
        {std::string("Q7M", 3), false},     {std::string("Q", 1), false},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.header));
        // Each header needs its own capture, because the count checked below is that of a single
        // load.
        ResetLog();
        Document document(nullptr);
        EXPECT_EQ(Load(document, c.header), c.accepted);
        EXPECT_EQ(Logged(QStringLiteral("Unknown Vreo model file")), c.accepted ? 0 : 1);
        // A file of the header alone is an empty model.
        EXPECT_TRUE(document.objects.empty());
        if (c.accepted) {
            EXPECT_EQ(document.GetGeometryName(), L"model.q7m");
        }
    }
}

TEST_F(ModelFileReader, RejectedHeaderKeepsTheDocument)
{
    Document document(nullptr);
    ASSERT_TRUE(Load(document, StandardFile(3).bytes));
    // Everything after the 4 header bytes is a good version 3 file, so only the version byte can
    // cause the refusal. The nine objects of the first load remain, which means that the header is
    // checked before the document is emptied.
    EXPECT_FALSE(Load(document, std::string("Q7M\x02", 4) + StandardFile(3).bytes.substr(4)));
    EXPECT_EQ(document.objects.size(), ExpectedVersion3Objects().size());
}

TEST_F(ModelFileReader, EmptyOrMissingFileStepsTheProgressOnce)
{
    const std::wstring missing = (m_dir.path() + "/none.q7m").toStdWString();
    const std::wstring empty = Write(std::string(), QStringLiteral("empty.q7m"));
    for (const std::wstring& path : {missing, empty}) {
        ResetLog();
        RecordingProgress progress;
        Document document(nullptr);
        EXPECT_FALSE(document.LoadVREOFile(path, &progress, false));
        // The range 0 to 1 with one step to 1 brings a progress display to its end although there
        // was nothing to read. A file without bytes is treated like a missing one: the load
        // returns false and logs nothing, unlike a file of one to three bytes, which is reported
        // as unknown.
        EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>>{{0, 1}}));
        EXPECT_EQ(progress.values, std::vector<int>{1});
        EXPECT_EQ(Logged(QStringLiteral("Geometry")) + Logged(QStringLiteral("Vreo")), 0);
        // Without a progress object as well.
        EXPECT_FALSE(document.LoadVREOFile(path, nullptr, false));
    }
}

TEST_F(ModelFileReader, ProgressRunsOverTheFile)
{
    const ModelFixture fixture = StandardFile(3);
    RecordingProgress progress;
    Document document(nullptr);
    ASSERT_TRUE(Load(document, fixture.bytes, &progress));
    const int size = static_cast<int>(fixture.bytes.size());
    EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>>{{0, size}}));
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), size);
    // Equal neighbours count as sorted; the file size occurs twice at the end, once for the last
    // chunk and once when the reader returns.
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    // The mesh chunk in fifths of its length, then the end of every chunk.
    const ChunkSpan& mesh = fixture.chunks.front();
    // Integer division drops the remainder, and the steps count from the chunk's offset, header
    // included. With offset 4 and a payload of 503 bytes a fifth is 100: the steps are 104, 204,
    // 304, 404 and 504, and the chunk's end follows at 515.
    const int fifth = static_cast<int>(mesh.end - mesh.offset - 8) / 5;
    std::vector<int> expected;
    for (int k = 1; k <= 5; ++k)
        expected.push_back(static_cast<int>(mesh.offset) + k * fifth);
    for (const ChunkSpan& span : fixture.chunks)
        expected.push_back(static_cast<int>(span.end));
    expected.push_back(size); // when the reader returns
    EXPECT_EQ(progress.values, expected);
}

// ---- Failures of the mesh chunk ----

struct MeshFailure
{
    const char* what;
    ByteBuilder payload;
    const char* log;
};

TEST_F(ModelFileReader, BadMeshChunkFailsTheLoadWithItsText)
{
    const FixtureMesh mesh = StandardMesh();
    const std::string raw = RawMesh(mesh, false);
    const std::string packed = StudyTest::Zlib(raw);
    const uint32_t V = static_cast<uint32_t>(mesh.vertices.size());
    const uint32_t F = static_cast<uint32_t>(mesh.faces.size());
    const uint32_t U = static_cast<uint32_t>(raw.size());
    const uint32_t C = static_cast<uint32_t>(packed.size());
    FixtureMesh badIndex = mesh;
    // V is the first index that is no longer valid, so the bounds check is tried exactly at its
    // edge.
    badIndex.faces[5].b = V;
    std::string corrupt = packed;
    corrupt[corrupt.size() / 2] ^= 0x5A;
    corrupt[0] = 0x12; // not a zlib header
    // Inflates to 4 bytes more than U. The case that uses it still announces U as the raw size, so
    // the output does not fit the announced block.
    const std::string longer = StudyTest::Zlib(raw + "tail");

    // The first four payloads end after 0, 4, 8 and 12 bytes, and each lacks the next of the four
    // size fields, which gives read errors 1 to 4. The next two announce more compressed bytes
    // than follow. After that the sizes contradict the inflated data: U + 1 is more than it gives,
    // V + 1 vertices need more than U bytes, and face 5 names vertex V.
    const MeshFailure cases[] = {
        {"empty payload", ByteBuilder(), "Geometry::LoadCompressedVREOData read error (1)"},
        {"vertex count only", ByteBuilder().U32(V), "Geometry::LoadCompressedVREOData read error (2)"},
        {"no raw size", ByteBuilder().U32(V).U32(F), "Geometry::LoadCompressedVREOData read error (3)"},
        {"no compressed size", ByteBuilder().U32(V).U32(F).U32(U), "Geometry::LoadCompressedVREOData read error (4)"},
        {"compressed bytes cut", MeshPayload(V, F, U, C, packed.substr(0, C - 1)),
         "Geometry::LoadCompressedVREOData read error (5)"},
        {"compressed size beyond the file", MeshPayload(V, F, U, 0xFFFFFFF0u, packed),
         "Geometry::LoadCompressedVREOData read error (5)"},
        {"not zlib", MeshPayload(V, F, U, C, corrupt), "Geometry::LoadCompressedVREOData uncompress error "},
        {"raw size above the inflated size", MeshPayload(V, F, U + 1, C, packed),
         "Geometry::LoadCompressedVREOData uncompress error (2)"},
        {"inflates beyond the raw size", MeshPayload(V, F, U, static_cast<uint32_t>(longer.size()), longer),
         "Geometry::LoadCompressedVREOData uncompress error "},
        {"raw size no zlib stream of that length can give", MeshPayload(V, F, 0xFFFFFFF0u, C, packed),
         "Geometry::LoadCompressedVREOData uncompress error (2)"},
        {"raw size below the records", MeshPayload(V + 1, F, U, C, packed),
         "Geometry::LoadCompressedVREOData data error (1)"},
        {"face count beyond the raw size", MeshPayload(V, 0xFFFFFFFFu, U, C, packed),
         "Geometry::LoadCompressedVREOData data error (1)"},
        {"index not below the vertex count", MeshPayload(badIndex, false),
         "Geometry::LoadCompressedVREOData data error (2): face 5"},
    };
    for (const MeshFailure& c : cases) {
        SCOPED_TRACE(c.what);
        ResetLog();
        ModelFileBuilder b(3);
        // The unknown chunk after the mesh is a marker: its skip line would appear in the log if
        // the reader went on after the failure.
        b.Chunk(256, c.payload).Chunk(7777, ByteBuilder().U32(1));
        Document document(nullptr);
        EXPECT_FALSE(Load(document, b.Build().bytes));
        EXPECT_EQ(Logged(QString::fromLatin1(c.log)), 1);
        EXPECT_EQ(Logged(QStringLiteral("Skipped chunk 1e61")), 0) << "the walk went on";
        EXPECT_TRUE(document.modelFileFaceTables.IsEmpty());
    }
}

TEST_F(ModelFileReader, RawBytesAfterTheFacesAreIgnored)
{
    const FixtureMesh mesh = StandardMesh();
    // The spare bytes are counted in the raw size given below, so the block inflates as announced.
    // The counts alone decide how much of it is read, and the rest is left unread.
    const std::string raw = RawMesh(mesh, false, "spare bytes");
    const std::string packed = StudyTest::Zlib(raw);
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(static_cast<uint32_t>(mesh.vertices.size()), static_cast<uint32_t>(mesh.faces.size()),
                             static_cast<uint32_t>(raw.size()), static_cast<uint32_t>(packed.size()), packed));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    EXPECT_EQ(document.objects.size(), ExpectedVersion3Objects().size());
}

TEST_F(ModelFileReader, EmptyMeshMakesNoObjects)
{
    ModelFileBuilder b(3);
    // A mesh chunk with no vertices and no faces is valid: the load succeeds, and no empty object
    // is made for either jaw.
    b.Chunk(256, MeshPayload(FixtureMesh(), false));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    EXPECT_TRUE(document.objects.empty());
}

// ---- Truncation at every byte ----

TEST_F(ModelFileReader, TruncationAtEveryByte)
{
    for (int version : {1, 3}) {
        const ModelFixture fixture = StandardFile(version);
        // The mesh is the first chunk of both fixtures, so its end decides below whether a cut
        // file still has objects.
        const ChunkSpan& mesh = fixture.chunks.front();
        for (size_t size = 0; size < fixture.bytes.size(); ++size) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", cut at " << size);
            ResetLog();
            Document document(nullptr);
            const bool loaded = Load(document, fixture.bytes.substr(0, size));
            // Four bytes make a whole header. A file of one to three bytes is reported as unknown,
            // while one of no bytes fails without a message, like a missing file.
            if (size < 4) {
                EXPECT_FALSE(loaded);
                EXPECT_EQ(Logged(QStringLiteral("Unknown Vreo model file")), size == 0 ? 0 : 1);
                continue;
            }
            bool cutPayload = false, cutHeader = false, cutDigested = false;
            // A cut falls into at most one chunk, so at most one of the spans sets a flag. When
            // the cut lies exactly between two chunks no flag is set, and the file reads like a
            // shorter one that is whole.
            for (const ChunkSpan& span : fixture.chunks) {
                cutPayload = cutPayload || span.PayloadCut(size);
                cutHeader = cutHeader || span.HeaderCut(size);
                cutDigested = cutDigested || (span.digested && span.PayloadCut(size));
            }
            const bool inMesh = mesh.PayloadCut(size);
            // The mesh and the digested chunks must be whole; a cut elsewhere keeps what was read.
            EXPECT_EQ(loaded, !inMesh && !cutDigested);
            // A cut mesh is reported by the mesh reader's own message and not by this one, so each
            // cut gives one kind of message. A cut chunk header is reported here too, although the
            // load then succeeds.
            EXPECT_EQ(Logged(QStringLiteral("is cut")), (cutPayload && !inMesh) || cutHeader ? 1 : 0);
            EXPECT_EQ(Logged(QStringLiteral("Geometry::LoadCompressedVREOData")), inMesh ? 1 : 0);
            if (loaded) {
                // A cut inside the header of the mesh chunk leaves a document without objects and
                // still counts as loaded. From the end of the mesh on, all its objects are there,
                // however little follows.
                EXPECT_EQ(document.objects.size(),
                          size >= mesh.end ? (version == 1 ? 2u : ExpectedVersion3Objects().size()) : 0u);
                // Only the whole file carries its digest.
                EXPECT_FALSE(document.IsModelOriginal());
            }
            EXPECT_TRUE(document.modelFileFaceTables.IsEmpty());
        }
    }
}

TEST_F(ModelFileReader, EveryFamilyLoadsWithItsDigest)
{
    Document document(nullptr);
    ASSERT_TRUE(Load(document, EveryFamilyFile().bytes));
    // The readers' messages share these words, so this one count covers the chunk families of the
    // whole file.
    EXPECT_EQ(Logged(QStringLiteral("read error")), 0);
    // Every chunk of the file has its reader: only the digest-only chunks are skipped.
    EXPECT_EQ(Logged(QStringLiteral("Skipped chunk")), 5);
    EXPECT_TRUE(document.IsModelOriginal());
    // With those the tooth points of chunk 1236 make.
    EXPECT_EQ(document.toothMeasurements.size(), 88u);
    EXPECT_EQ(document.measurements.size(), 5u);
    EXPECT_EQ(document.guideLines.size(), 1u);
    EXPECT_EQ(document.symmetry->points[0].size(), 3u);
    EXPECT_EQ(document.pictures.size(), 1u);
    EXPECT_EQ(document.attachedFiles.size(), 1u);
    EXPECT_EQ(document.regions.size(), 1u);
    EXPECT_EQ(document.toothContours.size(), 1u);
    EXPECT_EQ(document.brackets.size(), 32u);
    EXPECT_EQ(document.GetGeometryObjectOfType(0)->GetName(), L"Upper");
    EXPECT_FALSE(document.GetGeometryObjectOfType(0x10000)->GetState().visible);
    EXPECT_EQ(document.studyFields.ipa, 42u);
    EXPECT_NEAR(document.grid.GetPosition().x, -2.0f, 1e-4);
    EXPECT_EQ(document.parameters.segmentationState, 5);
}

// ---- Seed corpus of the fuzz target ----

std::vector<std::pair<std::string, std::string>> CorpusFiles()
{
    // The corpus test writes and compares exactly this list. The contents have to come out the
    // same in every run, so they are built from the fixtures only, without times or random values.
    std::vector<std::pair<std::string, std::string>> files = {
        {"standard_v1.q7m", StandardFile(1).bytes},
        {"standard_v3.q7m", StandardFile(3).bytes},
        {"standard_v4_no_digest.q7m", StandardFile(4, false).bytes},
        {"header_only.q7m", std::string("Q7M\x03", 4)},
    };
    FixtureMesh bad = StandardMesh();
    bad.faces[2].c = static_cast<uint32_t>(bad.vertices.size());
    files.push_back({"mesh_index_out_of_range.q7m", ModelFileBuilder(3).Chunk(256, MeshPayload(bad, false)).Build().bytes});
    const std::string raw = RawMesh(StandardMesh(), false);
    const std::string packed = StudyTest::Zlib(raw);
    // The counts and the compressed bytes are right, but the announced raw size is 40 bytes more
    // than the block inflates to.
    files.push_back({"mesh_raw_size_lies.q7m",
                     ModelFileBuilder(3)
                         .Chunk(256, MeshPayload(11, 11, static_cast<uint32_t>(raw.size()) + 40,
                                                 static_cast<uint32_t>(packed.size()), packed))
                         .Build()
                         .bytes});
    // The fuzz target's own form of a mesh: "R", the version byte, the counts and the raw block.
    files.push_back({"raw_mesh_v3.bin", ByteBuilder()
                                            .Raw("R")
                                            .U8(3)
                                            .U32(static_cast<uint32_t>(StandardMesh().vertices.size()))
                                            .U32(static_cast<uint32_t>(StandardMesh().faces.size()))
                                            .Raw(raw)
                                            .Str()});
    const std::string v3 = StandardFile(3).bytes;
    // The second chunk is cut 30 bytes after its start: 8 bytes of identifier and length, then 22
    // bytes of payload.
    files.push_back({"cut_in_tooth_geometry.q7m", v3.substr(0, StandardFile(3).chunks[1].offset + 30)});

    // Every chunk family with its matching digest, and one chunk of each family whose
    // counts or sizes lie, each file with the digest of its digested chunks.
    files.push_back({"every_family.q7m", EveryFamilyFile().bytes});
    struct Hostile
    {
        const char* name;
        uint32_t id;
        ByteBuilder payload;
    };
    ByteBuilder axis;
    // Each round adds a point of 12 bytes and 4 single bytes, so the three make up the 48 bytes
    // that stand before the list count in chunk 2200.
    for (int i = 0; i < 3; ++i)
        axis.Point(1, 0, 0).U8(1).U8(0).U8(0).U8(0);
    // The payloads lie in two ways. Some announce far more than follows: the symmetry list claims
    // 0xFFFFFFF0 points and holds one, and the region note claims 0x7FFFFFFF faces and holds one
    // of 6 bytes. Others stop inside a record: the name record has 42 of its 50 bytes, and the
    // grid 16 of its 24.
    const Hostile hostile[] = {
        {"symmetry_count_lies.q7m", 2200, ByteBuilder().Raw(axis).U32(0xFFFFFFF0u).Point(1, 2, 3)},
        {"tooth_measurements_cut_record.q7m", 2101, ByteBuilder().Raw(ToothRecords(2, 1).Str().substr(0, 50))},
        {"overjet_cut_record.q7m", 2414, ByteBuilder().Raw(FrontRecord("Overjet").Str().substr(0, 70))},
        {"par_index_short.q7m", 4001, ByteBuilder().U32(0x40404040u)},
        {"regions_face_count_lies.q7m", 5200,
         ByteBuilder().Raw(RegionRecord("n", {}).Str().substr(0, 523)).U32(0x7FFFFFFFu).U32(0).U8(0).U8(11)},
        {"picture_size_lies.q7m", 6100,
         ByteBuilder().Raw(LocalString("p")).Raw(LocalString("d")).U32(0xFFFFFFF0u).Raw("JPEG")},
        {"picture_name_length_lies.q7m", 6100, ByteBuilder().U32(0xFFFFFFF0u).Raw("name")},
        {"attached_file_size_lies.q7m", 6400, ByteBuilder().Raw(LocalString("f")).U32(0xFFFFFFF0u).Raw("abc")},
        {"object_names_cut_record.q7m", 801, ByteBuilder().U8(0).U8(0).Raw(std::string(40, 'N'))},
        {"grid_short.q7m", 5300, ByteBuilder().F32(1).F32(2).F32(3).F32(4)},
    };
    for (const Hostile& h : hostile) {
        ModelFileBuilder b(3);
        // A good mesh and a good state record come first, so the reader has objects to work on
        // when it reaches the lying chunk. The record 1, 0, then 1 in four bytes hides the lower
        // jaw model.
        b.Chunk(256, MeshPayload(StandardMesh(), false));
        b.Digested(1400, {{{0x01, 0x00, 1, 0, 0, 0}, {}}});
        b.Chunk(h.id, h.payload).DigestChunk();
        files.push_back({h.name, b.Build().bytes});
    }
    // The whole file cut inside its region notes: read as a cut file.
    const ModelFixture every = EveryFamilyFile();
    for (const ChunkSpan& span : every.chunks) {
        // The cut leaves 292 bytes of the payload after the 8 header bytes, short of the 523 that
        // come before a note's face count.
        if (span.id == 5200)
            files.push_back({"every_family_cut_in_regions.q7m", every.bytes.substr(0, span.offset + 300)});
    }
    return files;
}

TEST(ModelFileCorpus, SeedCorpusHoldsTheFixtures)
{
    const QString folder = TestSupport::SourceDir() + QStringLiteral("/fuzz/corpus/model_file_reader");
    // Any value that is not empty turns the test into the writer of the corpus. Without it the
    // test only reads the source folder, so a usual run changes nothing there.
    const QByteArray update = qgetenv("MIROVA_UPDATE_MODEL_CORPUS");
    if (!update.isEmpty())
        QDir().mkpath(folder);
    for (const auto& file : CorpusFiles()) {
        SCOPED_TRACE(file.first);
        QFile f(folder + QLatin1Char('/') + QString::fromStdString(file.first));
        // A file just written goes through the same read and comparison as in a usual run, so an
        // update checks its own result.
        if (!update.isEmpty()) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file.second.data(), static_cast<qint64>(file.second.size()));
            f.close();
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing; run with MIROVA_UPDATE_MODEL_CORPUS=1";
        // Compared byte for byte, so a change to the fixtures or to the builder's output makes
        // this fail until the corpus is written anew and stored with it.
        EXPECT_EQ(f.readAll().toStdString(), file.second) << "stale; run with MIROVA_UPDATE_MODEL_CORPUS=1";
    }
}

} // namespace
