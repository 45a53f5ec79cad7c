// New mesh objects from face subsets (a bit set over the faces, working face
// entries of a key) and the merge of several objects into one.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using ObjectTestSupport::MeshesEqual;
using ObjectTestSupport::MeshSnapshot;
using ObjectTestSupport::PointsNear;
using ObjectTestSupport::SetCube;
using ObjectTestSupport::SetMesh;
using ObjectTestSupport::StatesEqual;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshFaceEntry;
using Vreo::Geometry::MeshVertexEntry;
using Vreo::Geometry::MeshVertexEntryD;
using Vreo::Math::Color;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;
using VertexPair = GeometryObject::VertexPair;

namespace {

class GeometryObjectSubsetsTest : public testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // A cube (faces 0-11, vertices 0-7) and a separate triangle (face 12,
    // vertices 8-10), with distinct vertex colours and face flags.
    static void SetCubeAndTriangle(GeometryObject& object)
    {
        // Vertex i takes x, y and z from its bits 0, 1 and 2, which the corner table below depends
        // on.
        std::vector<Point> p;
        for (int i = 0; i < 8; ++i)
            p.push_back(Point((i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 1.0f : 0.0f));
        p.insert(p.end(), {Point(5, 0, 0), Point(6, 0, 0), Point(5, 1, 0)});
        SetMesh(object, p,
                {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7}, {0, 4, 2},
                 {2, 4, 6}, {1, 3, 5}, {3, 7, 5}, {8, 9, 10}});
        // Red grows with the index, from 0 to 0.5 for the 11 vertices. It marks where a vertex
        // came from, so the tests can recognise it after renumbering.
        for (uint32_t v = 0; v < object.vertexCount; ++v)
            object.vertices[v].color = Color(0.05f * static_cast<float>(v), 0.5f, 0.25f, 1.0f);
        // Faces 12 and 3 are the two that the first test selects. Flags and a region of their own
        // make a lost or exchanged face visible.
        object.faces[12].flags = MeshFace::kMarked | MeshFace::kRegion;
        object.faces[12].region = 9;
        object.faces[3].flags = 0;
    }

    Document document{nullptr};
};

TEST_F(GeometryObjectSubsetsTest, FaceSetMakesAnObjectOfTheSelectedFaces)
{
    GeometryObject* source = DocumentTest::AddObject(document, 0x1500);
    SetCubeAndTriangle(*source);
    // Done before the subset is made, because the part's normals are compared with the source's
    // further down.
    source->CalculateNormals();
    source->GetState().name = L"Scan";
    source->GetState().color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    source->GetState().movementMatrix.Translate(1, 2, 3);
    // There so that the check for an empty pair list on the part means something: the pairs are
    // not carried over.
    source->GetVertexPairs().push_back(VertexPair{1, 2, 3, 4});

    // One bit for each of the 13 faces, addressed by face index.
    std::vector<bool> set(13, false);
    // Set in falling order on purpose; the new object still lists its faces in rising order, 3 and
    // then 12.
    set[12] = true;
    set[3] = true;
    const struct
    {
        // The bit value a face must have to be taken, so one set serves for the selection and for
        // its complement.
        bool wanted;
        uint32_t faces;
        uint32_t vertices;
        std::vector<uint32_t> oldFaces;
    } cases[] = {
        {true, 2, 3 + 3, {3, 12}},
        {false, 11, 8, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    // Face 3 uses vertices 5, 6 and 7 and the triangle 8 to 10, which makes 3 + 3. The complement
    // has 11 faces that still touch all 8 cube corners, although face 3 is gone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        std::unique_ptr<GeometryObject> part(source->CreateFromFaceSet(set, c.wanted));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetGeometry(), &document);
        EXPECT_FALSE(part->IsNerve());
        ASSERT_EQ(part->faceCount, c.faces);
        ASSERT_EQ(part->vertexCount, c.vertices);
        for (uint32_t f = 0; f < c.faces; ++f) {
            const MeshFace& old = source->faces[c.oldFaces[f]];
            const MeshFace& face = part->faces[f];
            EXPECT_EQ(face.flags, old.flags) << f;
            EXPECT_EQ(face.region, old.region) << f;
            EXPECT_TRUE(PointsNear(face.normal, old.normal, 1e-6f)) << f;
            for (int k = 0; k < 3; ++k) {
                const auto& was = source->vertices[old.vertices[k]];
                // Vertices have to be compared through the face corners, since their indices
                // change. In the first case old vertices 5 to 10 become 0 to 5, so face 12 with 8,
                // 9, 10 turns into 3, 4, 5.
                const auto& now = part->vertices[face.vertices[k]];
                EXPECT_EQ(now.position, was.position);
                EXPECT_EQ(now.color.r, was.color.r);
                EXPECT_EQ(now.color.g, was.color.g);
            }
        }
        // The vertices keep their old order.
        for (uint32_t v = 1; v < part->vertexCount; ++v)
            EXPECT_LT(part->vertices[v - 1].color.r, part->vertices[v].color.r);
        // The whole state goes along, including the movement matrix. The part therefore stands
        // where the source stands.
        EXPECT_TRUE(StatesEqual(part->GetState(), source->GetState()));
        EXPECT_EQ(part->GetTypeCode(), -1);
        EXPECT_EQ(part->GetSourceTypeCode(), 0x1500);
        EXPECT_TRUE(part->GetVertexPairs().empty());
        // The document gives the part the next free code of the source's block.
        EXPECT_EQ(document.GetFreeObjectIdNear(part->GetSourceTypeCode()), 0x1501);
    }
}

TEST_F(GeometryObjectSubsetsTest, FaceSetComputesNormalsBoxAndCodes)
{
    // The larger code belongs to another object than the source. One more than the source's own
    // code would be 0x20006, so the result 0x20008 shows that all codes are looked at.
    DocumentTest::AddObject(document, 0x20007);
    GeometryObject* source = DocumentTest::AddObject(document, 0x20005);
    SetCubeAndTriangle(*source);
    // Zero normals in the source: the part computes its own.
    std::vector<bool> set(13, false);
    set[12] = true;
    std::unique_ptr<GeometryObject> part(source->CreateFromFaceSet(set, true));
    ASSERT_NE(part, nullptr);
    // The corners (5,0,0), (6,0,0), (5,1,0) run anticlockwise seen from above, which gives +z.
    EXPECT_TRUE(PointsNear(part->faces[0].normal, Point(0, 0, 1), 1e-6f));
    // The box covers the selected triangle alone; had the cube been counted, its minimum would be
    // at the origin.
    const Vreo::Math::Box box = part->GetBoundBox();
    EXPECT_TRUE(PointsNear(box.min, Point(5, 0, 0), 0.0f));
    EXPECT_TRUE(PointsNear(box.max, Point(6, 1, 0), 0.0f));
    // Codes above the jaw parts take one more than the largest in use.
    EXPECT_EQ(document.GetFreeObjectIdNear(part->GetSourceTypeCode()), 0x20008);
}

TEST_F(GeometryObjectSubsetsTest, FaceSetSelectingNothingGivesAnEmptyObject)
{
    GeometryObject source(nullptr, false);
    SetCubeAndTriangle(source);
    const std::vector<bool> none(13, false);
    // Selecting nothing is not a failure here: an object comes back, just without a mesh. The
    // functions working on face entries give null instead.
    std::unique_ptr<GeometryObject> empty(source.CreateFromFaceSet(none, true));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->faceCount, 0u);
    EXPECT_EQ(empty->vertexCount, 0u);
    EXPECT_EQ(empty->faces, nullptr);

    GeometryObject blank(nullptr, false);
    // No faces, so an empty set is long enough, even though false is the value asked for.
    std::unique_ptr<GeometryObject> fromBlank(blank.CreateFromFaceSet({}, false));
    ASSERT_NE(fromBlank, nullptr);
    EXPECT_EQ(fromBlank->faceCount, 0u);
}

// Working arrays as a plane cut leaves them: the cube's faces 0, 1, 4 and 5
// (on vertices 0-5) with key 10, the others with 11, the triangle with key
// 10 but removed.
struct WorkingMesh
{
    std::vector<MeshFaceEntry> faces;
    std::vector<MeshVertexEntry> vertices;
};

WorkingMesh WorkingMeshOf(const GeometryObject& object)
{
    WorkingMesh mesh;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        MeshFaceEntry entry;
        entry.face = object.faces[f];
        // Faces 0 and 1 form the side z = 0, faces 4 and 5 the side y = 0. Together they touch
        // vertices 0 to 5 and leave out 6 and 7.
        entry.key = f == 0 || f == 1 || f == 4 || f == 5 || f == 12 ? 10 : 11;
        // Face 12 has the right key but is marked removed, so the key alone must not be enough to
        // take a face.
        entry.removed = f == 12 ? 1 : 0;
        mesh.faces.push_back(entry);
    }
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        MeshVertexEntry entry;
        // Only the vertex is filled in; newIndex is left for the creating call to write.
        entry.vertex = object.vertices[v];
        mesh.vertices.push_back(entry);
    }
    return mesh;
}

TEST_F(GeometryObjectSubsetsTest, FaceEntriesOfAKeyWithTheirVerticesAndPairs)
{
    GeometryObject source(nullptr, false);
    SetCubeAndTriangle(source);
    GeometryObjectState state;
    state.name = L"Half";
    state.groupId = 4;
    // The taken faces use vertices 0-5 only; 6, 7 and the triangle's are not.
    const std::vector<VertexPair> pairs = {{1, 5, 7, 1}, {6, 2, 8, 0}, {9, 70, 9, 1}};

    const struct
    {
        // True copies just the vertices used by taken faces, false copies all 11 of the working
        // mesh.
        bool usedOnly;
        uint32_t vertices;
        // A pair index without a new vertex becomes 0, while value and flag pass unchanged. With
        // used vertices only, 6 and 9 are dropped and give 0. With all vertices they stay, and
        // just 70, past the end, gives 0.
        std::vector<VertexPair> renumbered;
    } cases[] = {
        {true, 6, {{1, 5, 7, 1}, {0, 2, 8, 0}, {0, 0, 9, 1}}},
        {false, 11, {{1, 5, 7, 1}, {6, 2, 8, 0}, {9, 0, 9, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usedOnly);
        // Built anew for each case, because the call writes the new indices into the vertex
        // entries.
        WorkingMesh mesh = WorkingMeshOf(source);
        std::unique_ptr<GeometryObject> half(
            GeometryObject::CreateFromFaceEntries(mesh.faces, mesh.vertices, 10, state, pairs, &document, c.usedOnly));
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(half->GetGeometry(), &document);
        ASSERT_EQ(half->faceCount, 4u);
        EXPECT_EQ(half->vertexCount, c.vertices);
        EXPECT_TRUE(StatesEqual(half->GetState(), state));
        EXPECT_EQ(half->GetTypeCode(), -1);
        // The entries come back renumbered: old index -> new index.
        const uint32_t taken[] = {0, 1, 4, 5};
        for (uint32_t f = 0; f < 4; ++f) {
            for (int k = 0; k < 3; ++k) {
                const uint32_t old = source.faces[taken[f]].vertices[k];
                // Checks both directions of the renumbering: the index stored in the face, and
                // through the red value on the next line that the right vertex arrived there.
                EXPECT_EQ(half->faces[f].vertices[k], static_cast<uint32_t>(mesh.vertices[old].newIndex));
                EXPECT_EQ(half->vertices[half->faces[f].vertices[k]].color.r, source.vertices[old].color.r);
            }
        }
        ASSERT_EQ(half->GetVertexPairs().size(), c.renumbered.size());
        for (size_t i = 0; i < c.renumbered.size(); ++i) {
            const VertexPair& got = half->GetVertexPairs()[i];
            EXPECT_EQ(got.first, c.renumbered[i].first) << i;
            EXPECT_EQ(got.second, c.renumbered[i].second) << i;
            EXPECT_EQ(got.value, c.renumbered[i].value) << i;
            EXPECT_EQ(got.flag, c.renumbered[i].flag) << i;
        }
    }
}

TEST_F(GeometryObjectSubsetsTest, FaceEntriesWithNothingToTakeGiveNull)
{
    GeometryObject source(nullptr, false);
    SetCubeAndTriangle(source);
    WorkingMesh mesh = WorkingMeshOf(source);
    GeometryObjectState state;
    // Key 12 is on no face.
    EXPECT_EQ(GeometryObject::CreateFromFaceEntries(mesh.faces, mesh.vertices, 12, state, {}, &document, true),
              nullptr);
    // Every face of key 10 removed.
    for (MeshFaceEntry& entry : mesh.faces)
        entry.removed = entry.key == 10 ? 1 : entry.removed;
    // With all vertices requested there would still be 11 to copy. No face to take gives null all
    // the same, not an object of loose vertices.
    EXPECT_EQ(GeometryObject::CreateFromFaceEntries(mesh.faces, mesh.vertices, 10, state, {}, &document, false),
              nullptr);
    // The entries hold no real positions. That is enough, since no face of key 10 is left to use
    // them.
    std::vector<MeshVertexEntryD> doubles(source.vertexCount);
    EXPECT_EQ(GeometryObject::CreateFromMeshPart(mesh.faces, doubles, 10, state, {}, &document), nullptr);
}

TEST_F(GeometryObjectSubsetsTest, MeshPartTakesRoundedPositionsOnly)
{
    // 0.1 and 1.0000001 have no exact float value, so the conversion from double shows in the
    // result.
    std::vector<MeshVertexEntryD> vertices = {{0.1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1.0000001}, {7, 7, 7}};
    std::vector<MeshFaceEntry> faces(5);
    // Faces 0 to 3 close a tetrahedron on vertices 0 to 3. Face 4 gets another key, and vertex 4
    // belongs to it alone.
    const uint32_t corners[5][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}, {4, 4, 4}};
    for (size_t f = 0; f < faces.size(); ++f) {
        for (int k = 0; k < 3; ++k)
            faces[f].face.vertices[k] = corners[f][k];
        faces[f].face.flags = MeshFace::kSmooth;
        faces[f].key = f < 4 ? 3 : 2;
    }
    GeometryObjectState state;
    state.color = Color(0.3f, 0.3f, 0.3f, 0.5f);
    const std::vector<VertexPair> pairs = {{3, 4, 1, 0}};
    std::unique_ptr<GeometryObject> tooth(
        GeometryObject::CreateFromMeshPart(faces, vertices, 3, state, pairs, nullptr));
    ASSERT_NE(tooth, nullptr);
    EXPECT_EQ(tooth->GetGeometry(), nullptr);
    ASSERT_EQ(tooth->vertexCount, 4u);
    ASSERT_EQ(tooth->faceCount, 4u);
    // Compared with the cast value: the double 0.1 itself would not equal the stored float.
    EXPECT_EQ(tooth->vertices[0].position.x, static_cast<float>(0.1));
    EXPECT_EQ(tooth->vertices[3].position.z, static_cast<float>(1.0000001));
    EXPECT_EQ(tooth->vertices[3].color.r, 1.0f);
    // No taken face touches vertex 4, so it stays unmarked and is left out. The second index of
    // the pair below becomes 0 for the same reason.
    EXPECT_EQ(vertices[4].used, 0);
    EXPECT_EQ(tooth->GetVertexPairs()[0].first, 3u);
    EXPECT_EQ(tooth->GetVertexPairs()[0].second, 0u);
    // From vertex 0 the edges are (0.9,0,0), (-0.1,1,0) and (-0.1,0,1). Their determinant is 0.9,
    // and a sixth of it is the volume, 0.15.
    EXPECT_NEAR(tooth->GetVolume(), 0.9f / 6.0f, 1e-5f);
    EXPECT_EQ(tooth->GetState().color.a, 0.5f);
}

using TestSupport::Translation;

// n vertices along x, faces (i, i + 1, i + 2).
void SetFan(GeometryObject& object, uint32_t n)
{
    // y alternates between 0 and 1, so three neighbouring vertices are not in line and no face
    // degenerates.
    std::vector<Point> p;
    std::vector<std::vector<uint32_t>> corners;
    for (uint32_t i = 0; i < n; ++i)
        p.push_back(Point(static_cast<float>(i), static_cast<float>(i % 2), 0));
    // Gives n - 2 faces. The sum stands on the left because n is unsigned and n - 2 would wrap
    // round for n below 2.
    for (uint32_t i = 0; i + 2 < n; ++i)
        corners.push_back({i, i + 1, i + 2});
    SetMesh(object, p, corners);
}

TEST_F(GeometryObjectSubsetsTest, MergeFromPlacesEachObjectByItsTransform)
{
    GeometryObject a(nullptr, false);
    GeometryObject b(nullptr, false);
    SetFan(a, 10);
    SetFan(b, 20);
    a.SetMatrix(Translation(0, 0, 5));
    b.SetMatrix(Translation(100, 0, 0));
    GeometryObject target(nullptr, false);
    // The target starts with a mesh and texture coordinates, both of which the merge must discard
    // because the target is not in the list.
    SetCube(target);
    ASSERT_TRUE(target.CreateTextureCooridnates(target.faceCount));

    // The null entry is passed over and does not make the merge fail.
    ASSERT_TRUE(target.MergeFrom({&a, nullptr, &b}));
    ASSERT_EQ(target.vertexCount, 30u);
    // Fans of 10 and 20 vertices have 8 and 18 faces.
    ASSERT_EQ(target.faceCount, 8u + 18u);
    EXPECT_FALSE(target.HasTextureCoordinates());
    for (uint32_t v = 0; v < 10; ++v)
        EXPECT_EQ(target.vertices[v].position, a.vertices[v].position + Point(0, 0, 5));
    for (uint32_t v = 0; v < 20; ++v)
        EXPECT_EQ(target.vertices[10 + v].position, b.vertices[v].position + Point(100, 0, 0));
    // The second object's faces refer to vertices 10 to 29.
    for (uint32_t f = 8; f < target.faceCount; ++f) {
        for (uint32_t corner : target.faces[f].vertices) {
            EXPECT_GE(corner, 10u);
            EXPECT_LT(corner, 30u);
        }
        // Face 8 is the first of b and starts at vertex 10; the last, face 25, has corners 27, 28
        // and 29.
        EXPECT_EQ(target.faces[f].vertices[0], f - 8 + 10);
    }
    // Normals and box of the merged mesh.
    EXPECT_TRUE(PointsNear(target.faces[0].normal, Point(0, 0, -1), 1e-6f));
    // x = 19 + 100 comes from b and z = 5 from a, so the box can be right only if both transforms
    // went into the vertices.
    EXPECT_TRUE(PointsNear(target.GetBoundBox().max, Point(119, 1, 5), 0.0f));
    // The sources are left as they were.
    EXPECT_EQ(a.vertexCount, 10u);
    EXPECT_EQ(b.faceCount, 18u);
}

TEST_F(GeometryObjectSubsetsTest, MergeFromNothingEmptiesTheObject)
{
    GeometryObject target(nullptr, false);
    SetCube(target);
    // An empty list counts as success, unlike an array that cannot be made, which gives false and
    // keeps the old mesh.
    EXPECT_TRUE(target.MergeFrom({}));
    EXPECT_EQ(target.vertexCount, 0u);
    EXPECT_EQ(target.faceCount, 0u);
    EXPECT_EQ(target.vertices, nullptr);
    EXPECT_EQ(target.faces, nullptr);
}

TEST_F(GeometryObjectSubsetsTest, MergeIntoItselfReadsTheOldMesh)
{
    // The same merge through an independent copy is the reference.
    const Matrix placed = Translation(3, 0, 0);
    const struct
    {
        const char* name;
        int selfCount; // how often the object names itself
    } cases[] = {{"itself and another", 1}, {"itself twice", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject self(nullptr, false);
        SetFan(self, 12);
        // Not the identity, so the object's own matrix must also be applied to its old mesh when
        // it merges into itself.
        self.SetMatrix(placed);
        GeometryObject copy(nullptr, false);
        SetFan(copy, 12);
        copy.SetMatrix(placed);
        GeometryObject other(nullptr, false);
        SetCube(other);

        std::vector<GeometryObject*> withSelf = {&self};
        std::vector<GeometryObject*> withCopy = {&copy};
        // Both lists have the same shape, with copy wherever self stands. Any difference in the
        // results then comes from reading and writing the same object.
        if (c.selfCount == 2) {
            withSelf.push_back(&self);
            withCopy.push_back(&copy);
        } else {
            withSelf.push_back(&other);
            withCopy.push_back(&other);
        }
        GeometryObject reference(nullptr, false);
        ASSERT_TRUE(reference.MergeFrom(withCopy));
        ASSERT_TRUE(self.MergeFrom(withSelf));
        EXPECT_TRUE(MeshesEqual(MeshSnapshot(self), MeshSnapshot(reference)));
        // Twice the fan gives 12 + 12 vertices, the fan and the cube 12 + 8.
        EXPECT_EQ(self.vertexCount, c.selfCount == 2 ? 24u : 20u);
    }
}

TEST_F(GeometryObjectSubsetsTest, MergeFromKeepsTheMeshWhenAnArrayCannotBeMade)
{
    DocumentTest::LogCapture log;
    GeometryObject target(nullptr, false);
    SetCube(target);
    target.CalculateNormals();
    // Taken after the normals were computed, so a failed merge that alters them is noticed as
    // well.
    const MeshSnapshot before(target);
    // Counts above what 32-bit array sizes can hold are refused before
    // anything is allocated (the sources' arrays are never read then).
    const struct
    {
        const char* message;
        uint32_t vertexCount;
        uint32_t faceCount;
    } cases[] = {
        {"Renderable::CreateFaces memory error", 3, 300000000},
        {"Renderable::CreateVertices memory error", 100000000, 1},
        {"GeometryObject::MergeFrom too many vertices or faces", std::numeric_limits<uint32_t>::max(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        GeometryObject huge(nullptr, false);
        SetFan(huge, 3);
        // The arrays really hold 3 vertices and 1 face; the counts alone are raised. In the last
        // case the target's 8 vertices come on top of the largest 32-bit number, so the sum itself
        // no longer fits.
        huge.vertexCount = c.vertexCount;
        huge.faceCount = c.faceCount;
        // The target is also one of the sources, so its mesh has to survive until both new arrays
        // exist.
        EXPECT_FALSE(target.MergeFrom({&huge, &target}));
        // The true counts go back right after the call, so that nothing later takes the arrays for
        // larger than they are.
        huge.vertexCount = 3;
        huge.faceCount = 1;
        EXPECT_TRUE(MeshesEqual(MeshSnapshot(target), before));
        // The capture spans all three cases, but each message is different, so one hit means this
        // failure was reported once.
        EXPECT_EQ(log.Count(c.message), 1);
    }
}

} // namespace
