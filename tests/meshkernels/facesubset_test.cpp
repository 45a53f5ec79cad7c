// Meshes from part of a mesh (a bit per face, or the key of working face
// entries) and the merge of several meshes under their transforms.
#include "meshkernels/facesubset.h"
#include "meshkernels/meshmerge.h"

#include "meshfixtures.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshFaceEntry;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::MeshVertexEntry;
using Vreo::Geometry::MeshVertexEntryD;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

// A strip of four triangles over six vertices; vertex 6 is used by no face.
//   0---2---4
//   | \ | \ |
//   1---3---5      6
Mesh Strip()
{
    Mesh mesh;
    // Each column holds two vertices, the even one at y = 1 and the odd one at y = 0: vertex 2
    // lies at (1, 1, 0) and vertex 3 at (1, 0, 0).
    for (int i = 0; i < 6; ++i)
        mesh.AddVertex(Point(static_cast<float>(i / 2), static_cast<float>(i % 2 == 0 ? 1 : 0), 0));
    mesh.AddVertex(Point(9, 9, 9));
    mesh.AddFace(0, 1, 3, MeshFace::kSmooth);
    mesh.AddFace(0, 3, 2, 0);
    mesh.AddFace(2, 3, 5, MeshFace::kSmooth | MeshFace::kMarked);
    mesh.AddFace(2, 5, 4, MeshFace::kRegion);
    // Red grows by 0.1 per vertex, so a copied record can be traced back to the vertex it came
    // from. The flags and the region do the same for the faces.
    for (uint32_t v = 0; v < mesh.VertexCount(); ++v)
        mesh.vertices[v].color = Vreo::Math::Color(0.1f * static_cast<float>(v), 0.5f, 0.25f, 0.75f);
    mesh.faces[3].region = 7;
    return mesh;
}

// Flattens the faces to three indices each, so that one comparison covers the face order, the
// corner order and the renumbering.
std::vector<uint32_t> Corners(const std::vector<MeshFace>& faces)
{
    std::vector<uint32_t> corners;
    for (const MeshFace& f : faces)
        corners.insert(corners.end(), f.vertices, f.vertices + 3);
    return corners;
}

TEST(FaceSubset, FaceSetTakesTheWantedFacesAndTheirVerticesInOrder)
{
    const Mesh strip = Strip();
    const std::vector<bool> set = {false, false, true, true};
    // Wanted true takes faces 2 and 3, which use vertices 2 to 5. These become 0 to 3, so (2, 3,
    // 5) turns into (0, 1, 3). Wanted false takes faces 0 and 1, whose vertices keep their
    // numbers. Both cases end in the same corners, so only the map and the copied records tell
    // them apart.
    const struct
    {
        bool wanted;
        uint32_t faces;
        std::vector<uint32_t> kept;    // old indices of the kept vertices
        std::vector<uint32_t> corners; // renumbered
    } cases[] = {
        {true, 2, {2, 3, 4, 5}, {0, 1, 3, 0, 3, 2}},
        {false, 2, {0, 1, 2, 3}, {0, 1, 3, 0, 3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        std::vector<uint32_t> map;
        // The work has two steps: this call counts and fills the map from old to new indices, then
        // the caller makes arrays of exactly that size for CopyFaceSet to write through bare
        // pointers. The copy must get the same set, wanted value and map.
        const Kernels::SubsetSize size = Kernels::NumberFaceSetVertices(strip.faces.data(), strip.FaceCount(),
                                                                        strip.VertexCount(), set, c.wanted, map);
        EXPECT_EQ(size.faces, c.faces);
        // The loops below index by these sizes, so a mismatch has to end the test here.
        ASSERT_EQ(size.vertices, c.kept.size());
        ASSERT_EQ(map.size(), strip.vertices.size());
        std::vector<MeshVertex> vertices(size.vertices);
        std::vector<MeshFace> faces(size.faces);
        Kernels::CopyFaceSet(strip.vertices.data(), strip.faces.data(), strip.FaceCount(), strip.VertexCount(), set,
                             c.wanted, map, vertices.data(), faces.data());
        EXPECT_EQ(Corners(faces), c.corners);
        for (size_t i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(map[c.kept[i]], i);
            EXPECT_EQ(vertices[i].position, strip.vertices[c.kept[i]].position);
            EXPECT_EQ(vertices[i].color.r, strip.vertices[c.kept[i]].color.r);
        }
        // Vertex 6 belongs to no face, so it stays out whichever half is wanted.
        EXPECT_EQ(map[6], Kernels::kNotInSubset);
        // Faces are copied whole.
        const uint32_t firstOld = c.wanted ? 2 : 0;
        for (uint32_t f = 0; f < size.faces; ++f) {
            EXPECT_EQ(faces[f].flags, strip.faces[firstOld + f].flags);
            EXPECT_EQ(faces[f].region, strip.faces[firstOld + f].region);
        }
    }
}

TEST(FaceSubset, FaceSetShorterThanTheFacesCountsAsFalse)
{
    const Mesh strip = Strip();
    std::vector<uint32_t> map;
    // One bit for four faces: face 0 is true and faces 1 to 3 count as false, which gives 1 face
    // when true is wanted and 3 when false is. With no bits at all, false takes all four faces,
    // and these use 6 of the 7 vertices.
    const std::vector<bool> one = {true};
    EXPECT_EQ(Kernels::NumberFaceSetVertices(strip.faces.data(), 4, 7, one, true, map).faces, 1u);
    EXPECT_EQ(Kernels::NumberFaceSetVertices(strip.faces.data(), 4, 7, one, false, map).faces, 3u);
    EXPECT_EQ(Kernels::NumberFaceSetVertices(strip.faces.data(), 4, 7, {}, true, map).faces, 0u);
    EXPECT_EQ(Kernels::NumberFaceSetVertices(strip.faces.data(), 4, 7, {}, false, map).vertices, 6u);
}

TEST(FaceSubset, FaceWithAMissingCornerIsNeverTaken)
{
    Mesh strip = Strip();
    // The strip has 7 vertices, so corner 70 does not exist. The empty set with false wanted would
    // otherwise take all four faces; three are left.
    strip.faces[1].vertices[2] = 70;
    std::vector<uint32_t> map;
    const Kernels::SubsetSize size =
        Kernels::NumberFaceSetVertices(strip.faces.data(), 4, strip.VertexCount(), {}, false, map);
    EXPECT_EQ(size.faces, 3u);

    std::vector<MeshFaceEntry> entries(1);
    // Five vertices have indices 0 to 4, so 5 is the lowest index that must be refused.
    entries[0].face.vertices[1] = 5;
    std::vector<MeshVertexEntry> vertices(5);
    EXPECT_FALSE(Kernels::IsEntryTaken(entries[0], 0, vertices.size()));
    EXPECT_EQ(Kernels::NumberEntryVertices(entries, 0, vertices, true).faces, 0u);
}

// Working entries of the strip: faces 0 and 2 carry key 10, face 1 key 11,
// face 3 key 10 but removed.
std::vector<MeshFaceEntry> StripEntries(const Mesh& strip)
{
    std::vector<MeshFaceEntry> entries(strip.faces.size());
    const int32_t keys[] = {10, 11, 10, 10};
    for (size_t f = 0; f < entries.size(); ++f) {
        entries[f].face = strip.faces[f];
        entries[f].key = keys[f];
    }
    // Face 3 matches key 10 as well, so only this mark keeps the count for that key at 2 instead
    // of 3.
    entries[3].removed = 1;
    return entries;
}

// Numbers and copies the entries of one key, with and without the unused vertices. For key 10 the
// taken faces are (0, 1, 3) and (2, 3, 5). With used vertices only, 4 drops out and 5 moves down
// to 4, so the second face becomes (2, 3, 4); with all vertices kept it stays (2, 3, 5). Key 12
// matches no face and must leave the new indices as they were.
TEST(FaceSubset, EntriesOfTheKeyThatAreNotRemoved)
{
    const Mesh strip = Strip();
    const std::vector<MeshFaceEntry> faces = StripEntries(strip);
    const struct
    {
        int32_t key;
        bool usedOnly;
        uint32_t faceCount;
        std::vector<int32_t> newIndex; // -1: not used (its index left alone)
        std::vector<uint32_t> corners;
    } cases[] = {
        {10, true, 2, {0, 1, 2, 3, -1, 4, -1}, {0, 1, 3, 2, 3, 4}},
        // Every vertex kept in its old order, also those no taken face uses.
        {10, false, 2, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 3, 2, 3, 5}},
        {11, true, 1, {0, -1, 1, 2, -1, -1, -1}, {0, 2, 1}},
        {12, true, 0, {-1, -1, -1, -1, -1, -1, -1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.usedOnly);
        std::vector<MeshVertexEntry> vertices;
        for (const MeshVertex& v : strip.vertices) {
            vertices.emplace_back(v.position);
            vertices.back().vertex = v;
            vertices.back().newIndex = 99; // a plane cut leaves its side mark here
        }
        // Sets the used marks and new indices in the vertex entries themselves, which
        // CopyEntrySubset then reads, so the copy must follow with the same key and entries.
        const Kernels::SubsetSize size = Kernels::NumberEntryVertices(faces, c.key, vertices, c.usedOnly);
        EXPECT_EQ(size.faces, c.faceCount);
        uint32_t used = 0;
        for (size_t v = 0; v < vertices.size(); ++v) {
            if (c.faceCount == 0)
                EXPECT_EQ(vertices[v].newIndex, 99) << v;
            else if (c.newIndex[v] >= 0)
                EXPECT_EQ(vertices[v].newIndex, c.newIndex[v]) << v;
            else
                EXPECT_EQ(vertices[v].newIndex, 99) << v;
            // An unused vertex keeps its old 99, so the used mark, not the index, tells whether
            // newIndex holds a new number.
            EXPECT_EQ(vertices[v].used != 0, c.faceCount == 0 ? !c.usedOnly : c.newIndex[v] >= 0) << v;
            used += c.newIndex[v] >= 0 ? 1 : 0;
        }
        // With no face taken there is nothing to copy.
        if (c.faceCount == 0)
            continue;
        ASSERT_EQ(size.vertices, used);
        std::vector<MeshVertex> outVertices(size.vertices);
        std::vector<MeshFace> outFaces(size.faces);
        Kernels::CopyEntrySubset(faces, c.key, vertices, outVertices.data(), outFaces.data());
        EXPECT_EQ(Corners(outFaces), c.corners);
        for (size_t v = 0; v < vertices.size(); ++v) {
            if (c.newIndex[v] < 0)
                continue;
            const MeshVertex& out = outVertices[static_cast<size_t>(c.newIndex[v])];
            EXPECT_EQ(out.position, strip.vertices[v].position);
            EXPECT_EQ(out.color.r, strip.vertices[v].color.r);
            EXPECT_EQ(out.color.a, strip.vertices[v].color.a);
        }
    }
}

// Entries with double positions hold no other vertex data to copy, so the output gets default
// records with the position rounded to float. Face 0 uses vertices 0, 1 and 3; vertex 2 is
// skipped, and 3 becomes 2.
TEST(FaceSubset, DoubleEntriesGiveOnlyRoundedPositions)
{
    std::vector<MeshVertexEntryD> vertices = {{0.1, 0.2, 0.3}, {1e-9, 1.0, 2.0}, {3.0, 3.0, 3.0}, {2.0, 1.0, 0.5}};
    std::vector<MeshFaceEntry> faces(2);
    faces[0].face.vertices[0] = 0;
    faces[0].face.vertices[1] = 1;
    faces[0].face.vertices[2] = 3;
    faces[0].face.flags = MeshFace::kSmooth;
    faces[0].key = 4;
    faces[1].key = 5;
    const Kernels::SubsetSize size = Kernels::NumberEntryVertices(faces, 4, vertices, true);
    ASSERT_EQ(size.faces, 1u);
    ASSERT_EQ(size.vertices, 3u);
    EXPECT_EQ(vertices[2].used, 0);
    EXPECT_EQ(vertices[3].newIndex, 2);
    std::vector<MeshVertex> out(3);
    // A zero alpha put here beforehand shows whether the whole record is written: the default
    // alpha of 1 must replace it.
    out[1].color = Vreo::Math::Color(0, 0, 0, 0); // overwritten by a default record
    std::vector<MeshFace> outFaces(1);
    Kernels::CopyEntrySubset(faces, 4, vertices, out.data(), outFaces.data());
    EXPECT_EQ(out[0].position.x, static_cast<float>(0.1));
    EXPECT_EQ(out[0].position.z, static_cast<float>(0.3));
    // Rounding to float keeps a value as small as 1e-9; it does not become 0.
    EXPECT_EQ(out[1].position.x, static_cast<float>(1e-9));
    EXPECT_EQ(out[1].color.a, 1.0f);
    EXPECT_EQ(out[1].normal, Point());
    EXPECT_EQ(out[2].position, Point(2, 1, 0.5f));
    EXPECT_EQ(Corners(outFaces), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(outFaces[0].flags, MeshFace::kSmooth);
}

using TestSupport::Translation;

// The source points into the mesh's own arrays, so the mesh must outlive it and must not gain or
// lose vertices or faces meanwhile.
Kernels::MergeSource SourceOf(const Mesh& mesh, const Matrix& transform)
{
    Kernels::MergeSource source;
    source.vertices = mesh.vertices.data();
    source.vertexCount = mesh.VertexCount();
    source.faces = mesh.faces.data();
    source.faceCount = mesh.FaceCount();
    source.transform = transform;
    return source;
}

// Merges strip, cube and strip again. Vertices land at 0 to 6, 7 to 14 and 15 to 21, faces at 0 to
// 3, 4 to 15 and 16 to 19, and the corners of each source rise by its first vertex: 0, 7 and 15.
// Using the strip twice shows that its second copy is neither shared with the first nor moved by
// its transform.
TEST(MeshMerge, SourcesFollowEachOtherUnderTheirTransforms)
{
    const Mesh strip = Strip();         // 7 vertices, 4 faces
    const Mesh cube = MeshFixtures::Cube(); // 8 vertices, 12 faces
    Matrix turned;
    turned.RotateZ(90);
    const std::vector<Kernels::MergeSource> sources = {SourceOf(strip, Translation(10, 0, 0)), SourceOf(cube, turned),
                                                       SourceOf(strip, Matrix())};
    uint32_t nv = 0;
    uint32_t nf = 0;
    // The totals have to be known first, because MergeMeshes gets bare pointers and no array
    // sizes.
    ASSERT_TRUE(Kernels::MergedSize(sources, nv, nf));
    EXPECT_EQ(nv, 7u + 8u + 7u);
    EXPECT_EQ(nf, 4u + 12u + 4u);
    std::vector<MeshVertex> vertices(nv);
    std::vector<MeshFace> faces(nf);
    Kernels::MergeMeshes(sources, vertices.data(), faces.data());

    for (uint32_t v = 0; v < 7; ++v) {
        EXPECT_EQ(vertices[v].position, strip.vertices[v].position + Point(10, 0, 0));
        EXPECT_EQ(vertices[15 + v].position, strip.vertices[v].position);
        // Only the position is taken.
        EXPECT_EQ(vertices[v].color.r, 1.0f);
    }
    for (uint32_t v = 0; v < 8; ++v) {
        const Point p = cube.vertices[v].position;
        // A quarter turn about z takes (x, y, z) to (-y, x, z). The cosine of 90 degrees may not
        // come out as exactly 0, hence the small tolerance.
        EXPECT_NEAR((vertices[7 + v].position - Point(-p.y, p.x, p.z)).Length(), 0.0f, 1e-6f) << v;
    }
    for (uint32_t f = 0; f < 4; ++f) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(faces[f].vertices[k], strip.faces[f].vertices[k]);
            EXPECT_EQ(faces[16 + f].vertices[k], strip.faces[f].vertices[k] + 15);
        }
        // Flags and region come over unchanged; of the face data only the corners are shifted.
        EXPECT_EQ(faces[16 + f].flags, strip.faces[f].flags);
        EXPECT_EQ(faces[16 + f].region, strip.faces[f].region);
    }
    for (uint32_t f = 0; f < 12; ++f) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(faces[4 + f].vertices[k], cube.faces[f].vertices[k] + 7);
    }
}

// The sources carry counts but no arrays, since only the sums matter. The largest 32-bit count
// still fits by itself, while one vertex more would wrap to 0 and must be refused.
TEST(MeshMerge, SizesThatDoNotFitIn32BitsAreRefused)
{
    Kernels::MergeSource big;
    big.vertexCount = std::numeric_limits<uint32_t>::max();
    big.faceCount = 1;
    Kernels::MergeSource one;
    one.vertexCount = 1;
    uint32_t nv = 5;
    uint32_t nf = 5;
    EXPECT_TRUE(Kernels::MergedSize({big}, nv, nf));
    EXPECT_EQ(nv, std::numeric_limits<uint32_t>::max());
    EXPECT_FALSE(Kernels::MergedSize({big, one}, nv, nf));
    // No sources is a valid merge of size 0, and both totals must be written, not left at their
    // earlier values.
    EXPECT_TRUE(Kernels::MergedSize({}, nv, nf));
    EXPECT_EQ(nv, 0u);
    EXPECT_EQ(nf, 0u);
}

} // namespace
