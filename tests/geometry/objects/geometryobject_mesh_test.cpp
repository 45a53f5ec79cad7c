// GeometryObject: stored buffers, the bound box and its cells, the mesh
// structure and its write-back, welding, mesh copies, the per-vertex map and
// the digest.
#include "geometry/objects/geometryobject.h"

#include "geometry/meshobjectfixtures.h"
#include "history/historymanager.h"
#include "history/historyupdatenotifier.h"
#include "math/indexedmesh.h"
#include "math/md5.h"
#include "meshkernels/meshfixtures.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <cstring>
#include <string>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshTextureCoordinates;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Copies the three indices into a vector, so that a test can compare them in one check and see
// them printed on failure. The face number is not checked against faceCount.
std::vector<uint32_t> Corners(const GeometryObject& object, uint32_t face)
{
    return std::vector<uint32_t>(object.faces[face].vertices, object.faces[face].vertices + 3);
}

// Everything LoadMeshFromBuffer may touch, compared byte by byte.
struct Snapshot
{
    // Keeps the array addresses beside the bytes, so a call that replaces an array by an equal
    // copy is noticed as well. With zero vertices or faces the byte ranges are empty.
    explicit Snapshot(const GeometryObject& object)
        : vertexCount(object.vertexCount)
        , faceCount(object.faceCount)
        , textureCount(object.textureCoordinateCount)
        , vertexArray(object.vertices.get())
        , faceArray(object.faces.get())
        , box(object.GetBoundBox())
        , cells(object.GetBoundBoxTree().cells.size())
    {
        const auto* v = reinterpret_cast<const char*>(object.vertices.get());
        vertexBytes.assign(v, v + sizeof(MeshVertex) * vertexCount);
        const auto* f = reinterpret_cast<const char*>(object.faces.get());
        faceBytes.assign(f, f + sizeof(MeshFace) * faceCount);
    }
    // Takes a second snapshot and compares field by field, so a failure names the part that
    // changed.
    void ExpectSame(const GeometryObject& object) const
    {
        const Snapshot now(object);
        EXPECT_EQ(vertexCount, now.vertexCount);
        EXPECT_EQ(faceCount, now.faceCount);
        EXPECT_EQ(textureCount, now.textureCount);
        EXPECT_EQ(vertexArray, now.vertexArray);
        EXPECT_EQ(faceArray, now.faceArray);
        EXPECT_TRUE(vertexBytes == now.vertexBytes);
        EXPECT_TRUE(faceBytes == now.faceBytes);
        EXPECT_EQ(box.min, now.box.min);
        EXPECT_EQ(box.max, now.box.max);
        EXPECT_EQ(cells, now.cells);
    }

    uint32_t vertexCount, faceCount, textureCount;
    // The two addresses are compared but not followed, so they may outlive the arrays they point
    // to.
    const MeshVertex* vertexArray;
    const MeshFace* faceArray;
    Box box;
    size_t cells;
    std::vector<char> vertexBytes, faceBytes;
};

// Writes the values in the byte order of the machine, four bytes each, so {0, 0} gives a buffer of
// 8 bytes.
std::vector<char> Uint32Bytes(std::initializer_list<uint32_t> values)
{
    std::vector<char> bytes;
    for (uint32_t v : values) {
        const char* p = reinterpret_cast<const char*>(&v);
        bytes.insert(bytes.end(), p, p + 4);
    }
    return bytes;
}

class GeometryObjectMeshTest : public testing::Test
{
protected:
    // History steps live in a shared instance, so each test begins and ends with none.
    void SetUp() override { Vreo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    TestSupport::LogCapture log;
    GeometryObject object{nullptr, false};
};

// ---- LoadMeshFromBuffer ----

TEST_F(GeometryObjectMeshTest, LoadMeshFromBufferBuildsTheArraysNormalsAndBox)
{
    // Loading must replace an existing mesh, so the object starts with a tetrahedron and four
    // texture records that have to disappear.
    FillObject(object, MeshFixtures::Tetrahedron());
    ASSERT_TRUE(object.CreateTextureCooridnates(4));
    // Edge 2 from the low corner (1, -1, 0), which gives the box up to (3, 1, 2) that is checked
    // below.
    const Mesh cube = MeshFixtures::Cube(2.0f, Point(1, -1, 0));
    const std::vector<char> buffer = MeshFixtures::StoredBuffer(cube);
    ASSERT_TRUE(object.LoadMeshFromBuffer(buffer.data(), buffer.size()));
    ASSERT_EQ(8u, object.vertexCount);
    ASSERT_EQ(12u, object.faceCount);
    for (uint32_t v = 0; v < 8; ++v) {
        EXPECT_EQ(cube.vertices[v].position, object.vertices[v].position);
        EXPECT_EQ(Point(), object.vertices[v].offset);
        // The records' flags are 0 (flat): no vertex normals.
        EXPECT_EQ(Point(), object.vertices[v].normal);
        EXPECT_EQ(1.0f, object.vertices[v].color.a);
    }
    for (uint32_t f = 0; f < 12; ++f) {
        EXPECT_EQ(std::vector<uint32_t>(cube.faces[f].vertices, cube.faces[f].vertices + 3), Corners(object, f));
        EXPECT_EQ(0, object.faces[f].flags);
        // The stored buffer holds positions and indices, so unit normals here show that the load
        // computed them.
        EXPECT_NEAR(1.0f, object.faces[f].normal.Length(), 1e-6f);
    }
    EXPECT_EQ(Point(0, 0, -1), object.faces[0].normal);
    EXPECT_EQ(Point(1, -1, 0), object.GetBoundBox().min);
    EXPECT_EQ(Point(3, 1, 2), object.GetBoundBox().max);
    // Texture coordinates of the old faces are gone.
    EXPECT_FALSE(object.HasTextureCoordinates());
    // A load that succeeds writes nothing to the log; the rejected buffers below each write one
    // line.
    EXPECT_TRUE(log.Messages().isEmpty());
}

TEST_F(GeometryObjectMeshTest, LoadMeshFromBufferOfAnEmptyMeshEmptiesTheObject)
{
    FillObject(object, MeshFixtures::Tetrahedron());
    // Zero vertices and zero faces are a valid mesh. The load succeeds and the old tetrahedron and
    // its box must go.
    const std::vector<char> buffer = Uint32Bytes({0, 0});
    ASSERT_TRUE(object.LoadMeshFromBuffer(buffer.data(), buffer.size()));
    EXPECT_EQ(0u, object.vertexCount);
    EXPECT_EQ(0u, object.faceCount);
    EXPECT_EQ(Point(), object.GetBoundBox().max);
}

TEST_F(GeometryObjectMeshTest, LoadMeshFromBufferRejectsBadBuffersLeavingTheObjectUnchanged)
{
    // The layout is a vertex count, 12 bytes per position, a face count and 12 bytes per face: 4 +
    // 48 + 4 + 48 = 104 bytes for the tetrahedron.
    const std::vector<char> good = MeshFixtures::StoredBuffer(MeshFixtures::Tetrahedron()); // n 4, m 4
    std::vector<char> badIndex = good;
    const uint32_t four = 4;
    // The offset is 4 + 48 + 4 for what comes before the faces, 24 for two faces and 8 for two
    // corners, 88 in all. Index 4 is the first one out of range for 4 vertices.
    std::memcpy(badIndex.data() + 4 + 48 + 4 + 2 * 12 + 8, &four, 4); // face 2, corner 2
    // 0x15555556 is 357913942, and 12 times that is 2^32 + 8. Worked out in 32 bits the positions
    // would seem to need 8 bytes and would pass in a buffer of 64.
    std::vector<char> vertexWrap = Uint32Bytes({0x15555556u});
    vertexWrap.resize(64, '\0');
    // One vertex with its position and 357913941 faces: 12 * (1 + 357913941) is again 2^32 + 8.
    // Each count passes by itself, so the sum has to be checked in a wider type too.
    std::vector<char> faceWrap = Uint32Bytes({1, 0, 0, 0, 0x15555555u});
    faceWrap.resize(64, '\0');

    struct Case
    {
        std::string name;
        std::vector<char> bytes;
        // Kept apart from the bytes, so a row can pass the good buffer with a shorter length, such
        // as 7 or 103.
        size_t size;
        QString message;
    };
    const Case cases[] = {
        {"7 bytes", good, 7, "GeometryObject::LoadMeshFromBuffer read error: 7 bytes"},
        {"count without positions", good, 8, "GeometryObject::LoadMeshFromBuffer read error (1): 4 vertices in 8 bytes"},
        {"12 n wraps in 32 bits", vertexWrap, vertexWrap.size(),
         "GeometryObject::LoadMeshFromBuffer read error (1): 357913942 vertices in 64 bytes"},
        {"faces truncated", good, good.size() - 1,
         "GeometryObject::LoadMeshFromBuffer read error (2): 4 vertices and 4 faces in 103 bytes"},
        {"12 (n + m) wraps in 32 bits", faceWrap, faceWrap.size(),
         "GeometryObject::LoadMeshFromBuffer read error (2): 1 vertices and 357913941 faces in 64 bytes"},
        {"index equal to the vertex count", badIndex, badIndex.size(),
         "GeometryObject::LoadMeshFromBuffer face 2 refers to a missing vertex"},
    };
    // The object gets a box, cells and texture coordinates first, so that the snapshot has
    // something to lose in each of its parts.
    FillObject(object, MeshFixtures::Cube());
    object.RefreshMesh();
    object.CalculateBoundBox();
    ASSERT_TRUE(object.CreateTextureCooridnates(12));
    const Snapshot before(object);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves exactly the message of this case for the comparison with a list of one.
        log.Clear();
        EXPECT_FALSE(object.LoadMeshFromBuffer(c.bytes.data(), c.size));
        before.ExpectSame(object);
        EXPECT_EQ(QStringList{c.message}, log.Messages());
    }
    // A null pointer with size 0 must be turned down before anything is read from it.
    EXPECT_FALSE(object.LoadMeshFromBuffer(nullptr, 0));
    before.ExpectSame(object);
}

// ---- Bound box ----

TEST_F(GeometryObjectMeshTest, BoundBoxCellsAreBuiltOnceAndEmptiedByRefreshMesh)
{
    FillObject(object, MeshFixtures::TorusGrid(64, 32));
    // RefreshMesh alone sets the extent; the cells come later from CalculateBoundBox. The box
    // values can therefore be checked while the tree is still empty.
    object.RefreshMesh();
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
    EXPECT_NEAR(26.0f, object.GetBoundBox().max.x, 1e-5f);
    EXPECT_NEAR(-6.0f, object.GetBoundBox().min.z, 1e-5f);

    object.CalculateBoundBox();
    EXPECT_TRUE(object.AreBoundBoxCellsBuilt());
    const size_t cells = object.GetBoundBoxTree().cells.size();
    EXPECT_GT(cells, 0u);
    const QStringList messages = log.Messages();
    ASSERT_EQ(2, messages.size());
    EXPECT_EQ("Calculate bound box 4096 faces 2048 vertices", messages[0]);
    // The time differs from run to run, so the message is matched by its form.
    EXPECT_TRUE(QRegularExpression("^Bound box calculated in \\d+ ms$").match(messages[1]).hasMatch()) << messages[1].toStdString();

    // The second call does nothing.
    object.CalculateBoundBox();
    EXPECT_EQ(2, log.Messages().size());
    EXPECT_EQ(cells, object.GetBoundBoxTree().cells.size());

    // RefreshMesh empties the tree and keeps the flag: no cells until it is cleared.
    object.RefreshMesh();
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
    EXPECT_TRUE(object.GetBoundBoxTree().faces.empty());
    EXPECT_TRUE(object.GetBoundBoxTree().vertices.empty());
    EXPECT_TRUE(object.AreBoundBoxCellsBuilt());
    object.CalculateBoundBox();
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
    // The flag, not the empty tree, decides whether CalculateBoundBox works. After a change to the
    // mesh, whoever needs the cells must clear it first, or the tree stays empty.
    object.SetBoundBoxCellsBuilt(false);
    object.CalculateBoundBox();
    EXPECT_EQ(cells, object.GetBoundBoxTree().cells.size());
}

// Looks at an object each time a log line is written (the log translates its
// version stamp): what a reader on another thread could see at that moment.
class BoundBoxWatch : public QTranslator
{
public:
    explicit BoundBoxWatch(const GeometryObject& watched) : m_watched(watched) {}
    // A QTranslator with no file loaded counts as empty, and installTranslator returns false for
    // an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Qt asks the translator for other strings too. The filter keeps one entry per log line,
        // which the test relies on when it counts two.
        if (std::strcmp(context, "QLabel") == 0 && std::strcmp(source, "version") == 0)
            seen.push_back({m_watched.AreBoundBoxCellsBuilt(), m_watched.GetBoundBoxTree().cells.size()});
        // A null string means that no translation was found, so the log gets its usual text.
        return QString();
    }

    // Flag and cell count are read together, because the rule concerns the pair: built must not be
    // true while the cells are missing.
    struct Sight
    {
        bool built;
        size_t cells;
    };
    // translate is const in Qt, yet has to record what it sees.
    mutable std::vector<Sight> seen;

private:
    const GeometryObject& m_watched;
};

TEST_F(GeometryObjectMeshTest, BoundBoxCellsReadBuiltOnlyOnceTheyAreComplete)
{
    FillObject(object, MeshFixtures::TorusGrid(64, 32));
    object.RefreshMesh();
    BoundBoxWatch watch(object);
    // Installed after RefreshMesh and removed right after the build, so that just the two log
    // lines of CalculateBoundBox are seen.
    ASSERT_TRUE(QCoreApplication::installTranslator(&watch));
    object.CalculateBoundBox();
    QCoreApplication::removeTranslator(&watch);

    // "Calculate bound box" before the build, "Bound box calculated" after it.
    ASSERT_EQ(2u, watch.seen.size());
    EXPECT_FALSE(watch.seen[0].built) << "built read while the cells were not made yet";
    EXPECT_EQ(0u, watch.seen[0].cells);
    // The flag has to be set after the cells are in place. Set earlier, it would send a reader on
    // another thread into an empty or half-made tree.
    EXPECT_TRUE(watch.seen[1].built);
    EXPECT_GT(watch.seen[1].cells, 0u);
    EXPECT_TRUE(object.AreBoundBoxCellsBuilt());
}

TEST_F(GeometryObjectMeshTest, GetBoundBoxIsTheRootExtentWithoutCells)
{
    FillObject(object, MeshFixtures::Cube(10.0f, Point(-5, 0, 5)));
    object.RefreshMesh();
    object.CalculateBoundBox();
    // The returned box carries the extent alone, with tag 0 and no cells or faces. Code that needs
    // the cells must go through GetBoundBoxTree, which still has them.
    const Box box = object.GetBoundBox();
    EXPECT_EQ(Point(-5, 0, 5), box.min);
    EXPECT_EQ(Point(5, 10, 15), box.max);
    EXPECT_EQ(0, box.tag);
    EXPECT_TRUE(box.cells.empty());
    EXPECT_TRUE(box.faces.empty());
    EXPECT_FALSE(object.GetBoundBoxTree().cells.empty());
}

TEST_F(GeometryObjectMeshTest, ResetBoundBoxWithoutVerticesGivesTheZeroBox)
{
    FillObject(object, MeshFixtures::Cube(3.0f, Point(4, 4, 4)));
    object.RefreshMesh();
    // The box was (4, 4, 4) to (7, 7, 7). With the vertices gone, the reset must give zeros and
    // not keep these old values.
    object.ReleaseRenderArrays();
    object.ResetBoundBox();
    EXPECT_EQ(Point(), object.GetBoundBox().min);
    EXPECT_EQ(Point(), object.GetBoundBox().max);
}

TEST_F(GeometryObjectMeshTest, WorldBoundBoxIsTheExtentUnderTheTransform)
{
    // Starts with values that are not zero, to show that the call writes the box even when the
    // object has no mesh.
    Box box(Point(1, 1, 1), Point(2, 2, 2), 3);
    object.GetWorldBoundBox(box);
    EXPECT_EQ(Point(), box.min);
    EXPECT_EQ(Point(), box.max);

    FillObject(object, MeshFixtures::Cube(2.0f));
    Matrix m;
    // The rotation, added last, acts on the points first. The cube from 0 to 2 turns to x from -2
    // to 0 and y from 0 to 2, then the shift gives x from 8 to 10, y from 20 to 22 and z from 30
    // to 32.
    m.Translate(10, 20, 30);
    m.RotateZ(90.0f); // (x, y) -> (-y, x)
    object.GetState().movementMatrix = m;
    // Without a document no other matrix takes part, so the transform is the movement alone.
    ASSERT_EQ(m, object.GetTransform());
    object.GetWorldBoundBox(box);
    EXPECT_NEAR(8.0f, box.min.x, 1e-5f);
    EXPECT_NEAR(20.0f, box.min.y, 1e-5f);
    EXPECT_NEAR(30.0f, box.min.z, 1e-5f);
    EXPECT_NEAR(10.0f, box.max.x, 1e-5f);
    EXPECT_NEAR(22.0f, box.max.y, 1e-5f);
    EXPECT_NEAR(32.0f, box.max.z, 1e-5f);
}

// ---- Mesh structure ----

TEST_F(GeometryObjectMeshTest, BuildMeshMirrorsTheArraysOnce)
{
    Mesh cube = MeshFixtures::Cube();
    // The four kinds cover the mapping of flags: userFlag is 1 on faces that lack kSmooth,
    // userFlag2 is 1 on faces that have kMarked. Face 3 is both, and its kRegion bit shows in
    // neither.
    cube.faces[1].flags = 0;                                 // flat
    cube.faces[2].flags = MeshFace::kSmooth | MeshFace::kMarked;
    cube.faces[3].flags = MeshFace::kRegion | MeshFace::kMarked;
    FillObject(object, cube);
    object.CalculateNormals();
    // Four different components, so that an exchange of channels cannot pass.
    object.vertices[5].color = Vreo::Math::Color(0.25f, 0.5f, 0.75f, 0.5f);
    object.BuildMesh();
    const Vreo::Math::IndexedMesh* mesh = object.GetMesh();
    ASSERT_NE(nullptr, mesh);
    ASSERT_EQ(8, mesh->GetVertexCount());
    ASSERT_EQ(12, mesh->GetTriangleCount());
    const auto& v5 = mesh->GetVertex(5);
    EXPECT_EQ(object.vertices[5].position, Point(v5.x, v5.y, v5.z));
    EXPECT_EQ(object.vertices[5].normal, Point(v5.normal[0], v5.normal[1], v5.normal[2]));
    EXPECT_EQ(0.25f, v5.color[0]);
    EXPECT_EQ(0.5f, v5.color[3]);
    struct Flags
    {
        int triangle;
        uint8_t userFlag, userFlag2;
    };
    for (const Flags& f : {Flags{0, 0, 0}, Flags{1, 1, 0}, Flags{2, 0, 1}, Flags{3, 1, 1}}) {
        EXPECT_EQ(f.userFlag, mesh->GetTriangle(f.triangle).userFlag) << f.triangle;
        EXPECT_EQ(f.userFlag2, mesh->GetTriangle(f.triangle).userFlag2) << f.triangle;
    }
    EXPECT_EQ(3, mesh->GetTriangle(11).vertex0);

    // Built: BuildMesh leaves it; RebuildMesh refills it.
    object.vertices[0].position = Point(-1, -1, -1);
    object.BuildMesh();
    EXPECT_EQ(0.0f, object.GetMesh()->GetVertex(0).x);
    object.RebuildMesh();
    EXPECT_EQ(-1.0f, object.GetMesh()->GetVertex(0).x);
}

TEST_F(GeometryObjectMeshTest, ApplyMeshWritesAnEditedStructureBack)
{
    Mesh cube = MeshFixtures::Cube();
    cube.faces[4].flags = MeshFace::kSmooth | MeshFace::kMarked;
    cube.faces[6].flags = MeshFace::kMarked;
    FillObject(object, cube);
    object.RefreshMesh();
    object.CalculateBoundBox();

    // Without a built structure nothing happens.
    object.ApplyMesh();
    EXPECT_EQ(8u, object.vertexCount);

    object.BuildMesh();
    Vreo::Math::IndexedMesh& mesh = *object.GetMesh();
    // Remove vertex 0 (the triangles on it go with it at Compact) and move vertex 6.
    mesh.GetVertex(0).removed = 1;
    mesh.GetVertex(6).x = 3.0f;
    mesh.GetVertex(6).color[1] = 0.0f;
    object.ApplyMesh();

    // Faces 0, 1, 4, 5 and 10 used vertex 0.
    ASSERT_EQ(7u, object.vertexCount);
    ASSERT_EQ(7u, object.faceCount);
    // The remaining vertices move down by one, so a face on old vertices 4, 5, 6 now reads 3, 4,
    // 5, and the moved vertex 6 is found at index 5.
    const uint32_t expected[7][3] = {{3, 4, 5}, {3, 5, 6}, {0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {2, 3, 6}};
    // The flags must travel with their face. Old face 6 is now at index 2 with kMarked and without
    // kSmooth, while the mark of old face 4 went away with the face.
    const uint8_t flags[7] = {MeshFace::kSmooth, MeshFace::kSmooth, 0, MeshFace::kSmooth,
                              MeshFace::kSmooth, MeshFace::kSmooth, MeshFace::kSmooth};
    // Old faces 2, 3, 6, 7, 8, 9, 11; face 6 was flat and marked, face 4 is gone.
    for (uint32_t f = 0; f < 7; ++f) {
        EXPECT_EQ(std::vector<uint32_t>(expected[f], expected[f] + 3), Corners(object, f)) << f;
        EXPECT_EQ(flags[f] | (f == 2 ? MeshFace::kMarked : 0), object.faces[f].flags) << f;
    }
    EXPECT_EQ(Point(3, 1, 1), object.vertices[5].position);
    EXPECT_EQ(0.0f, object.vertices[5].color.g);
    // Refreshed: normals, box, no cells; the structure is cleared and not built.
    EXPECT_NEAR(1.0f, object.faces[0].normal.Length(), 1e-6f);
    // The box follows the vertex moved to x = 3, so it was computed from the new arrays.
    EXPECT_EQ(3.0f, object.GetBoundBox().max.x);
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
    EXPECT_EQ(0, object.GetMesh()->GetVertexCount());
    // ApplyMesh has used up the structure, so a further edit has to begin with BuildMesh again.
    object.BuildMesh();
    EXPECT_EQ(7, object.GetMesh()->GetVertexCount());
}

TEST_F(GeometryObjectMeshTest, ApplyMeshKeepsTheMarksOfSurvivingFaces)
{
    Mesh cube = MeshFixtures::Cube();
    for (uint32_t f : {2u, 9u, 11u})
        cube.faces[f].flags = MeshFace::kSmooth | MeshFace::kMarked;
    FillObject(object, cube);
    object.BuildMesh();
    // A gap in the middle, with marks on both sides of it, shows whether flags are copied by old
    // or by new face number.
    object.GetMesh()->GetTriangle(3).removed = 1;
    object.ApplyMesh();
    ASSERT_EQ(11u, object.faceCount);
    for (uint32_t f = 0; f < 11; ++f) {
        // Faces from 3 on have moved down by one: new face 8 is old 9 and new face 10 is old 11,
        // both marked.
        const uint32_t old = f < 3 ? f : f + 1;
        const bool marked = old == 2 || old == 9 || old == 11;
        EXPECT_EQ(marked, (object.faces[f].flags & MeshFace::kMarked) != 0) << f;
    }
}

TEST_F(GeometryObjectMeshTest, ApplyMeshDropsTextureCoordinatesOfAChangedFaceCount)
{
    FillObject(object, MeshFixtures::Cube());
    ASSERT_TRUE(object.CreateTextureCooridnates(12));
    object.BuildMesh();
    // An unedited structure gives back 12 faces for 12 texture records, so the records stay.
    object.ApplyMesh();
    EXPECT_EQ(12u, object.textureCoordinateCount);
    object.BuildMesh();
    // Now 11 faces are left for 12 records. The records belong to faces by index and would no
    // longer match, so they are dropped.
    object.GetMesh()->GetTriangle(0).removed = 1;
    object.ApplyMesh();
    EXPECT_FALSE(object.HasTextureCoordinates());
}

// ---- Welding ----

TEST_F(GeometryObjectMeshTest, MergeDuplicateVerticesWeldsAnStlCube)
{
    // The soup has three vertices of its own for each triangle, 12 * 3 = 36, of which only 8
    // positions differ.
    FillObject(object, MeshFixtures::StlSoup(MeshFixtures::Cube(1.0f, Point(2, 2, 2))));
    object.RefreshMesh();
    object.CalculateBoundBox();
    ASSERT_EQ(36u, object.vertexCount);
    object.MergeDuplicateVertices();
    ASSERT_EQ(8u, object.vertexCount);
    EXPECT_EQ(12u, object.faceCount);
    for (uint32_t f = 0; f < 12; ++f)
        for (uint32_t c : object.faces[f].vertices)
            EXPECT_LT(c, 8u);
    // The cells named the old indices: emptied.
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
    EXPECT_EQ(Point(3, 3, 3), object.GetBoundBox().max);
    object.RefreshMesh();
    // A volume of 1 shows that the faces still name the right corners after welding; the index
    // range check above would not notice a mix-up.
    EXPECT_NEAR(1.0f, object.GetVolume(), 1e-6f);
}

// ---- Copies ----

TEST_F(GeometryObjectMeshTest, CopyMeshFromCopiesOrMirrorsTheRecords)
{
    // The source gets one colour and numbered texture values, so that each kind of record can be
    // followed through the copy.
    GeometryObject source(nullptr, false);
    FillObject(source, MeshFixtures::Tetrahedron());
    source.vertices[1].color = Vreo::Math::Color(0.5f, 0.5f, 0.5f, 1.0f);
    ASSERT_TRUE(source.CreateTextureCooridnates(4));
    for (uint32_t f = 0; f < 4; ++f)
        for (int k = 0; k < 6; ++k)
            source.textureCoordinates[f].uv[k] = static_cast<float>(10 * f + k);

    for (int mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        // The larger cube has to be replaced completely, and the second pass starts afresh instead
        // of on the result of the first.
        FillObject(object, MeshFixtures::Cube(5.0f));
        ASSERT_TRUE(object.CopyMeshFrom(&source, mirror));
        ASSERT_EQ(4u, object.vertexCount);
        ASSERT_EQ(4u, object.faceCount);
        for (uint32_t v = 0; v < 4; ++v) {
            // Mirroring negates x. That alone would turn the faces inside out, so corners 0 and 2
            // change places as well.
            const Point p = source.vertices[v].position;
            EXPECT_EQ(mirror ? Point(-p.x, p.y, p.z) : p, object.vertices[v].position);
        }
        EXPECT_EQ(0.5f, object.vertices[1].color.r);
        for (uint32_t f = 0; f < 4; ++f) {
            std::vector<uint32_t> corners = Corners(source, f);
            if (mirror)
                std::swap(corners[0], corners[2]);
            EXPECT_EQ(corners, Corners(object, f));
            const float* uv = object.textureCoordinates[f].uv;
            const float base = static_cast<float>(10 * f);
            // The texture pairs follow their corners: on face 2 of the mirrored copy uv[0] is 24
            // and uv[4] is 20, while the middle pair stays.
            EXPECT_EQ(mirror ? base + 4 : base, uv[0]);
            EXPECT_EQ(mirror ? base + 5 : base + 1, uv[1]);
            EXPECT_EQ(base + 2, uv[2]);
            EXPECT_EQ(mirror ? base : base + 4, uv[4]);
        }
        // Normals recomputed: the mirrored copy is still outward (face 0 is the z = 0 side).
        EXPECT_EQ(Point(0, 0, -1), object.faces[0].normal);
        EXPECT_NEAR(1.0f / 6.0f, object.GetVolume(), 1e-6f);
        EXPECT_EQ(mirror ? Point(-1, 0, 0) : Point(0, 0, 0), object.GetBoundBox().min);
    }

    // A source without texture coordinates leaves none.
    GeometryObject plain(nullptr, false);
    // The object still has texture coordinates from the mirrored pass, so this checks that they
    // are removed and not just left uncopied.
    FillObject(plain, MeshFixtures::Cube());
    ASSERT_TRUE(object.CopyMeshFrom(&plain, 0));
    EXPECT_FALSE(object.HasTextureCoordinates());
    EXPECT_EQ(8u, object.vertexCount);
}

TEST_F(GeometryObjectMeshTest, CopyMeshFromItselfMirrorsInPlace)
{
    FillObject(object, MeshFixtures::Cube(1.0f, Point(1, 0, 0)));
    // Source and target share their arrays here, so the copy must not free or overwrite a record
    // before it has been read. The cube from x = 1 to 2 ends up from -2 to -1.
    ASSERT_TRUE(object.CopyMeshFrom(&object, 1));
    EXPECT_EQ(Point(-2, 0, 0), object.GetBoundBox().min);
    // Face 0 was {0, 2, 1}; with corners 0 and 2 exchanged it reads {1, 2, 0}.
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 0}), Corners(object, 0));
    EXPECT_NEAR(1.0f, object.GetVolume(), 1e-6f);
}

TEST_F(GeometryObjectMeshTest, CopyMeshFromNullFails)
{
    FillObject(object, MeshFixtures::Cube());
    EXPECT_FALSE(object.CopyMeshFrom(nullptr, 0));
    // A failed copy keeps the mesh that was there.
    EXPECT_EQ(8u, object.vertexCount);
}

TEST_F(GeometryObjectMeshTest, ReleaseRenderArraysFreesBothArrays)
{
    FillObject(object, MeshFixtures::Cube());
    object.RefreshMesh();
    object.CalculateBoundBox();
    object.ReleaseRenderArrays();
    EXPECT_EQ(nullptr, object.vertices);
    EXPECT_EQ(nullptr, object.faces);
    // The counts go to zero together with the pointers; a loop over an old count would run into a
    // null array.
    EXPECT_EQ(0u, object.vertexCount);
    EXPECT_EQ(0u, object.faceCount);
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
}

// ---- Per-vertex map ----

TEST_F(GeometryObjectMeshTest, VertexMapMovesVerticesByTheirWeightedControls)
{
    // Four loose vertices without faces are enough, since the weights depend on positions alone.
    Mesh line;
    for (float x : {0.0f, 2.0f, 5.0f, 9.0f})
        line.AddVertex(Point(x, 0, 0));
    FillObject(object, line);
    // Control 11 at the origin, radius 4; control 12 at x = 8, radius 4.
    const GeometryObject::InfluenceCentres centres = {{11, {Point(0, 0, 0), 4.0f}}, {12, {Point(8, 0, 0), 4.0f}}};
    // The weight falls in a straight line from 1 at the centre to 0 at the radius. Vertex 1 is 2
    // away from control 11, which gives 1 - 2 / 4 = 0.5.
    object.BuildVertexWeights(centres);
    const std::map<int32_t, Point> map = {{11, Point(0, 0, 2)}, {12, Point(4, 0, 0)}};
    object.SetVertexMap(map, nullptr, false);
    // Weights: vertex 0: 1 of 11; vertex 1: 0.5 of 11; vertex 2: 0.25 of 12
    // (distance 3); vertex 3: 0.75 of 12.
    EXPECT_EQ(Point(0, 0, 2), object.vertices[0].offset);
    EXPECT_EQ(Point(0, 0, 1), object.vertices[1].offset);
    // A quarter of the translation (4, 0, 0) of control 12. The control acts although its centre
    // at x = 8 is not a vertex.
    EXPECT_EQ(Point(1, 0, 0), object.vertices[2].offset);
    EXPECT_EQ(Point(3, 0, 0), object.vertices[3].offset);
    EXPECT_EQ(map, object.GetState().vertexMap);
    EXPECT_EQ(Point(2, 0, 0), object.vertices[1].position); // positions stay

    // Built once: other centres change nothing until the weights are cleared.
    object.BuildVertexWeights({{11, {Point(2, 0, 0), 1.0f}}});
    object.SetVertexMap(map, nullptr, false);
    EXPECT_EQ(Point(0, 0, 1), object.vertices[1].offset);
    // Once the weights are cleared, the same map gives zero offsets instead of leaving the old
    // ones in place.
    object.ClearVertexWeights();
    object.SetVertexMap(map, nullptr, false);
    EXPECT_EQ(Point(), object.vertices[0].offset);
    object.BuildVertexWeights({{11, {Point(2, 0, 0), 1.0f}}});
    object.SetVertexMap(map, nullptr, false);
    // With the new centre at x = 2 and radius 1, vertex 1 sits on the centre and takes the full
    // (0, 0, 2). Vertex 0 is 2 away, out of reach.
    EXPECT_EQ(Point(0, 0, 2), object.vertices[1].offset);
    EXPECT_EQ(Point(), object.vertices[0].offset);
}

TEST(VertexWeightsTest, EachVertexTakesOneWeightPerInfluenceWithinReach)
{
    using Vreo::Geometry::VertexWeights;
    using List = VertexWeights::List;
    struct Case
    {
        const char* name;
        VertexWeights::Influences influences;
        // Pairs of weight and influence id. Id 2 is expected before 3 although its row names 3
        // first. A weight of zero, at the radius or with radius 0, is left out of the list.
        List weights; // of the vertex at the origin
    };
    const Case cases[] = {
        {"radius 0", {{1, {Point(), 0.0f}}}, {}},
        {"at the centre", {{1, {Point(), 2.0f}}}, {{1.0f, 1}}},
        {"at the radius", {{1, {Point(2, 0, 0), 2.0f}}}, {}},
        {"halfway between two", {{3, {Point(-1, 0, 0), 2.0f}}, {2, {Point(1, 0, 0), 2.0f}}}, {{0.5f, 2}, {0.5f, 3}}},
        {"a quarter in", {{4, {Point(0, 3, 0), 4.0f}}}, {{0.25f, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshVertex vertex;
        VertexWeights weights;
        EXPECT_FALSE(weights.IsBuilt());
        weights.Build(&vertex, 1, c.influences);
        ASSERT_TRUE(weights.IsBuilt());
        ASSERT_EQ(weights.GetVertexCount(), 1u);
        EXPECT_EQ(weights.GetList(0), c.weights);
        // Ids the map lacks add nothing; an empty map gives zero offsets.
        vertex.offset = Point(9, 9, 9);
        weights.Apply(&vertex, 1, {{2, Point(0, 0, 4)}, {7, Point(1, 1, 1)}});
        // The one row with two weights is also the one that has id 2: 0.5 * 4 = 2. Its id 3 has no
        // translation, and id 7 has no weight.
        const float expected = c.weights.size() == 2 ? 2.0f : 0.0f;
        EXPECT_EQ(vertex.offset, Point(0, 0, expected));
        weights.Apply(&vertex, 1, {});
        EXPECT_EQ(vertex.offset, Point());
        weights.Free();
        EXPECT_FALSE(weights.IsBuilt());
        vertex.offset = Point(9, 9, 9);
        weights.Apply(&vertex, 1, {{2, Point(0, 0, 4)}});
        // Even without weights Apply clears the offsets, so no vertex keeps a displacement from an
        // earlier map.
        EXPECT_EQ(vertex.offset, Point());
    }
}

TEST(VertexWeightsTest, LargeObjectsGiveTheOffsetsOfAPlainSumOverEachVertexsList)
{
    // Enough vertices for the work to be split; the last ones beyond the
    // weights' vertices and some without any pair.
    using Vreo::Geometry::VertexWeights;
    constexpr uint32_t kBuilt = 300007;
    constexpr uint32_t kCount = kBuilt + 5;
    std::vector<MeshVertex> vertices(kCount);
    // A flat grid of 997 columns, 0.01 apart, reaching to 9.96 in x and about 3 in y, so the three
    // influences cover a part of it and leave the rest free.
    for (uint32_t v = 0; v < kCount; ++v)
        vertices[v].position = Point(static_cast<float>(v % 997) * 0.01f, static_cast<float>(v / 997) * 0.01f, 0.0f);
    // Id 5 gets no translation below, so vertices that have weights but still must not move are
    // covered as well.
    const VertexWeights::Influences influences = {
        {3, {Point(2, 1, 0), 1.5f}}, {5, {Point(4, 2, 0), 2.5f}}, {8, {Point(6, 2.5f, 0), 1.0f}}};
    VertexWeights weights;
    // Built for five vertices fewer than Apply is given; those five must come out with zero
    // offsets and not keep the 7.
    weights.Build(vertices.data(), kBuilt, influences);
    const VertexWeights::Translations translations = {{3, Point(0.5f, -1, 2)}, {8, Point(3, 0.25f, -1)}};
    for (MeshVertex& vertex : vertices)
        vertex.offset = Point(7, 7, 7);
    weights.Apply(vertices.data(), kCount, translations);
    uint32_t unmoved = 0;
    uint32_t wrong = 0;
    // The sum runs in the order of the list and is compared exactly. Splitting the work must
    // therefore not change the order in which one vertex's terms are added.
    for (uint32_t v = 0; v < kCount; ++v) {
        Point expected;
        for (const auto& pair : weights.GetList(v)) {
            const auto found = translations.find(pair.second);
            if (found != translations.end())
                expected += found->second * pair.first;
        }
        unmoved += expected == Point() ? 1 : 0;
        wrong += vertices[v].offset == expected ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0u);
    // Both bounds guard against an empty test: a large number of vertices must stay in place and a
    // large number must move.
    EXPECT_GT(unmoved, 1000u);
    EXPECT_LT(unmoved, kCount - 1000u);
}

TEST_F(GeometryObjectMeshTest, RecordedVertexMapIsUndone)
{
    Mesh one;
    one.AddVertex(Point(1, 0, 0));
    FillObject(object, one);
    // The vertex is 1 from the centre with radius 2, so its weight is 0.5 and the offsets are half
    // of the translations: 2 for 4 and 4 for 8.
    object.BuildVertexWeights({{5, {Point(0, 0, 0), 2.0f}}});
    Vreo::History::HistoryManager& history = Vreo::History::HistoryManager::Instance();
    object.SetVertexMap({{5, Point(0, 4, 0)}}, nullptr, false);
    // The count is taken after the first, unrecorded map, so the check measures just the step
    // added by the recorded one.
    const size_t steps = history.GetUndoCount();
    object.SetVertexMap({{5, Point(0, 0, 8)}}, nullptr, true);
    EXPECT_EQ(steps + 1, history.GetUndoCount());
    EXPECT_EQ(Point(0, 0, 4), object.vertices[0].offset);
    // The step must bring back the map in the state and also the offsets made from it; restoring
    // the map alone would leave the mesh drawn in the wrong shape.
    history.Undo();
    EXPECT_EQ(Point(0, 2, 0), object.vertices[0].offset);
    EXPECT_EQ((std::map<int32_t, Point>{{5, Point(0, 4, 0)}}), object.GetState().vertexMap);
    history.Redo();
    EXPECT_EQ(Point(0, 0, 4), object.vertices[0].offset);
}

// ---- Digest ----

TEST_F(GeometryObjectMeshTest, DigestFeedsStateFacesAndVerticesInOrder)
{
    FillObject(object, MeshFixtures::Tetrahedron());
    Matrix m;
    m.Translate(1.5f, -2, 0.25f);
    object.GetState().movementMatrix = m;
    object.GetState().groupId = 7;
    object.GetState().visible = false;

    // The expected digest is fed by hand, which fixes the order and the types: two flags, the
    // matrix, the group id, the face indices, then the positions. A change to any of these gives
    // existing meshes a different digest.
    Vreo::Math::MD5 expected;
    expected.AddChar(0);
    expected.AddChar(0); // objects do not follow the indirect matrix by default
    // The matrix holds doubles but is fed as floats, so differences below float precision do not
    // count.
    for (double e : m.m)
        expected.AddFloat(static_cast<float>(e));
    expected.AddInt(7);
    for (const MeshFace& f : MeshFixtures::Tetrahedron().faces)
        for (uint32_t c : f.vertices)
            expected.AddInt(static_cast<int32_t>(c));
    // Positions alone are fed for the vertices; normals, colours and offsets take no part in the
    // digest.
    for (const MeshVertex& v : MeshFixtures::Tetrahedron().vertices) {
        expected.AddFloat(v.position.x);
        expected.AddFloat(v.position.y);
        expected.AddFloat(v.position.z);
    }
    unsigned char want[16], got[16];
    expected.Finalize(want);
    Vreo::Math::MD5 digest;
    object.AddToDigest(digest);
    digest.Finalize(got);
    EXPECT_EQ(0, std::memcmp(want, got, 16));

    // Any of the fed values changes it.
    object.GetState().visible = true;
    // A finished digest cannot be continued, so the second run needs a new one.
    Vreo::Math::MD5 other;
    object.AddToDigest(other);
    other.Finalize(got);
    EXPECT_NE(0, std::memcmp(want, got, 16));
}

} // namespace
