// The plane-cut kernels: cut points shared along crossing edges, the split
// of the faces into the working arrays with their side keys, the caps, and
// the section segments that the outline draws.
#include "meshkernels/planecut.h"

#include "meshfixtures.h"
#include "meshkernels/planecutfiller.h"
#include "planecuttestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshFaceEntry;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::MeshVertexEntry;
using Vreo::Geometry::PlaneCutFiller;
using Vreo::Math::Matrix;
using Vreo::Math::Plane;
using Vreo::Math::Point;
namespace MeshKernels = Vreo::Geometry::MeshKernels;

namespace {

// The plane z = h with n = (0, 0, 1): its positive side is above.
void SetPlaneZ(PlaneCutFiller& filler, float h)
{
    // The order of the points fixes the side: third minus first crossed with second minus first is
    // (1, 0, 0) x (0, 1, 0) = (0, 0, 1). Swapping the last two would turn the normal down and
    // exchange the keys 10 and 11 that the tests expect.
    filler.SetPlane(Point(0, 0, h), Point(0, 1, h), Point(1, 0, h));
}

// Compares coordinate by coordinate with an inclusive bound, so a tolerance of 0 demands equal
// values, and a NaN coordinate fails the comparison.
bool Near(const Point& a, const Point& b, float tolerance = 1e-5f)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

// The working arrays of one split. The mesh's own vertices and faces come first under their old
// indexes; cut points and new faces are appended behind them, which is why tests can address
// entries by position.
struct Split
{
    std::vector<MeshVertexEntry> vertices;
    std::vector<MeshFaceEntry> faces;
};

// The caller must have set the filler's plane before. The filler comes in by reference so that its
// edges can be inspected afterwards. A failed split is only recorded by EXPECT_TRUE, and the
// arrays are returned as they are.
Split SplitMesh(const MeshFixtures::Mesh& mesh, PlaneCutFiller& filler, const Matrix& toPlane = Matrix())
{
    Split split;
    EXPECT_TRUE(MeshKernels::SplitByPlane(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                          mesh.FaceCount(), toPlane, filler, split.vertices, split.faces));
    return split;
}

// The faces of one key that are not removed, on all working vertices.
std::vector<MeshFace> FacesOfKey(const Split& split, int32_t key)
{
    std::vector<MeshFace> faces;
    for (const MeshFaceEntry& e : split.faces) {
        // A face that was cut stays in the array beside its pieces, marked as removed. Taking it
        // too would cover the same surface twice and spoil the closedness and volume checks.
        if (!e.removed && e.key == key)
            faces.push_back(e.face);
    }
    return faces;
}

// Keeps order and count, so the corner indexes from FacesOfKey on the same split stay valid for
// the result.
std::vector<MeshVertex> VerticesOf(const Split& split)
{
    std::vector<MeshVertex> v;
    for (const MeshVertexEntry& e : split.vertices)
        v.push_back(e.vertex);
    return v;
}

} // namespace

TEST(PlaneCutKernelTest, EdgePointIsMadeOnceForBothOrders)
{
    Plane plane;
    plane.Set(Point(0, 0, 0), Point(0, 0, 1));
    std::vector<MeshVertexEntry> v;
    v.emplace_back(Point(0, 0, -1));
    v.emplace_back(Point(2, 0, 3));
    // A value other than 0 on an end point, so that the check for 0 below shows the cut point does
    // not take it over from there.
    v[0].newIndex = 1;
    MeshKernels::EdgePointCache cache;
    const int32_t first = MeshKernels::EdgePlanePoint(cache, plane, v, 1, 0);
    EXPECT_EQ(first, 2);
    // The same edge asked for from its other end must find the cached point: index 2 again, and
    // still three vertices.
    EXPECT_EQ(MeshKernels::EdgePlanePoint(cache, plane, v, 0, 1), 2);
    ASSERT_EQ(v.size(), 3u);
    // The reference is taken only after both calls, because a vertex appended to the vector may
    // move its storage.
    const MeshVertexEntry& cut = v[2];
    EXPECT_TRUE(Near(cut.vertex.position, plane.IntersectLine(v[0].vertex.position, v[1].vertex.position), 0.0f));
    // From z = -1 to z = 3 the plane z = 0 is reached after a quarter of the way, so x = 0.25 * 2
    // = 0.5.
    EXPECT_TRUE(Near(cut.vertex.position, Point(0.5f, 0, 0)));
    EXPECT_EQ(cut.newIndex, 0);
    EXPECT_EQ(cut.used, 0);
    EXPECT_TRUE(Near(cut.vertex.normal, Point(), 0.0f));
    EXPECT_EQ(cut.vertex.color.a, 1.0f);
}

TEST(PlaneCutKernelTest, CrossingFaceIsSplitIntoThreePiecesByItsLoneCorner)
{
    struct Case
    {
        const char* name;
        float h;              // the plane z = h
        int loneCorner;       // the corner alone on its side
        // Key 10 stands for the positive side of the plane, here above, and key 11 for the
        // negative side.
        int32_t loneKey;      // the key of the lone corner's piece
    };
    // Corner z: 0, 0, 1 (corner 2 alone above) and then the lone corner below.
    const Case cases[] = {
        {"lone corner above", 0.5f, 2, 10},
        {"lone corner below", -0.5f, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshFixtures::Mesh mesh;
        if (c.loneCorner == 2) {
            mesh.AddVertex(Point(0, 0, 0));
            mesh.AddVertex(Point(1, 0, 0));
            mesh.AddVertex(Point(0, 0, 1));
        } else {
            mesh.AddVertex(Point(0, 0, -1));
            mesh.AddVertex(Point(1, 0, 0));
            mesh.AddVertex(Point(0, 0, 0));
        }
        // Flags, region and normal get recognisable values, because each piece has to inherit them
        // from the face it was cut from.
        mesh.AddFace(0, 1, 2, MeshFace::kSmooth | MeshFace::kMarked);
        mesh.faces[0].region = 7;
        mesh.faces[0].normal = Point(0, -1, 0);
        PlaneCutFiller filler;
        SetPlaneZ(filler, c.h);
        const Split split = SplitMesh(mesh, filler);

        // Sides of the three vertices, then two cut points.
        ASSERT_EQ(split.vertices.size(), 5u);
        // After the split newIndex holds the side of an original vertex, 1 for positive and 0 for
        // negative: 0, 0, 1 in the first case and 0, 1, 1 in the second.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(split.vertices[i].newIndex, i == c.loneCorner ? (c.loneKey == 10 ? 1 : 0) : (c.loneKey == 10 ? 0 : 1));
        // Four entries are the original face and its three pieces. One triangle yields a single
        // cut segment, which cannot close into a loop to be filled.
        ASSERT_EQ(split.faces.size(), 4u) << "an open rim gives no cap";
        EXPECT_EQ(split.faces[0].removed, 1);
        const uint32_t l = static_cast<uint32_t>(c.loneCorner);
        const uint32_t n = (l + 1) % 3, p = (l + 2) % 3;
        // Vertex 3 is the cut on the edge from the lone corner to the next one, vertex 4 the cut
        // on the edge to the previous one. The quad on the other side is divided along 3-p. With l
        // = 2 the pieces are (2, 3, 4), (3, 0, 1) and (3, 1, 4), all wound like the original.
        const uint32_t expected[3][3] = {{l, 3, 4}, {3, n, p}, {3, p, 4}};
        // 21 minus a key gives the opposite side, as 10 + 11 = 21.
        const int32_t keys[3] = {c.loneKey, 21 - c.loneKey, 21 - c.loneKey};
        for (int k = 0; k < 3; ++k) {
            const MeshFaceEntry& piece = split.faces[1 + k];
            EXPECT_EQ(piece.key, keys[k]);
            EXPECT_EQ(piece.removed, 0);
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(piece.face.vertices[j], expected[k][j]) << "piece " << k << " corner " << j;
            EXPECT_EQ(piece.face.flags, MeshFace::kSmooth | MeshFace::kMarked);
            EXPECT_EQ(piece.face.region, 7);
            EXPECT_TRUE(Near(piece.face.normal, Point(0, -1, 0), 0.0f));
        }
        // The cut points lie on the plane, on the two edges from the lone corner.
        for (int k = 3; k < 5; ++k)
            EXPECT_NEAR(split.vertices[k].vertex.position.z, c.h, 1e-6f);
    }
}

// All three corners have distance 0. Counting them as positive keeps the face whole under key 10,
// with no cut points and no degenerate pieces.
TEST(PlaneCutKernelTest, VertexOnThePlaneCountsAsPositive)
{
    MeshFixtures::Mesh mesh;
    mesh.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    PlaneCutFiller filler;
    SetPlaneZ(filler, 0.0f);
    const Split split = SplitMesh(mesh, filler);
    ASSERT_EQ(split.faces.size(), 1u);
    EXPECT_EQ(split.faces[0].key, 10);
    EXPECT_EQ(split.vertices.size(), 3u);
}

TEST(PlaneCutKernelTest, NeighboursShareTheirCutPoint)
{
    // Two triangles over the shared edge 0-2, which the plane crosses.
    MeshFixtures::Mesh mesh;
    mesh.AddVertex(Point(0, 0, -1));
    mesh.AddVertex(Point(1, 0, -1));
    mesh.AddVertex(Point(0, 0, 1));
    mesh.AddVertex(Point(-1, 0, -1));
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(0, 2, 3);
    PlaneCutFiller filler;
    SetPlaneZ(filler, 0.0f);
    // The two faces run along the shared edge in opposite directions, 2 to 0 and 0 to 2. Without a
    // common cut point there would be eight vertices and a crack between the pieces.
    const Split split = SplitMesh(mesh, filler);
    // Cut points: on 0-2 (shared), 1-2 and 2-3.
    EXPECT_EQ(split.vertices.size(), 4u + 3u);
}

TEST(PlaneCutKernelTest, PlaneThatMissesKeysEveryFaceToOneSide)
{
    const MeshFixtures::Mesh cube = MeshFixtures::Cube();
    // At 2 the plane lies above the whole cube, so each face gets key 11; at -1 it lies below and
    // each gets key 10. The filler must receive no edges, or a cap could appear.
    for (const float h : {2.0f, -1.0f}) {
        SCOPED_TRACE(h);
        PlaneCutFiller filler;
        SetPlaneZ(filler, h);
        const Split split = SplitMesh(cube, filler);
        ASSERT_EQ(split.faces.size(), cube.faces.size());
        ASSERT_EQ(split.vertices.size(), cube.vertices.size());
        for (const MeshFaceEntry& e : split.faces) {
            EXPECT_EQ(e.key, h > 0 ? 11 : 10);
            EXPECT_EQ(e.removed, 0);
        }
        EXPECT_TRUE(filler.GetEdges().empty());
    }
}

TEST(PlaneCutKernelTest, ClosedMeshSplitsIntoTwoClosedSides)
{
    struct Case
    {
        const char* name;
        MeshFixtures::Mesh mesh;
        float h;
    };
    const Case cases[] = {
        {"cube", MeshFixtures::Cube(), 0.5f},
        {"icosphere", MeshFixtures::Icosphere(2), 0.13f},
        {"torus through the ring (a hole)", MeshFixtures::TorusGrid(24, 12), 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneCutFiller filler;
        SetPlaneZ(filler, c.h);
        const Split split = SplitMesh(c.mesh, filler);
        const std::vector<MeshVertex> v = VerticesOf(split);
        for (const int32_t key : {10, 11}) {
            SCOPED_TRACE(key);
            const std::vector<MeshFace> side = FacesOfKey(split, key);
            ASSERT_FALSE(side.empty());
            // The check sees only corner indexes, so it passes only if the cap uses the very cut
            // vertices of the pieces around it, not copies at equal positions.
            EXPECT_TRUE(PlaneCutTest::IsClosed(side.data(), static_cast<uint32_t>(side.size())));
            EXPECT_GT(PlaneCutTest::SignedVolume(v.data(), side.data(), static_cast<uint32_t>(side.size())), 0.0)
                << "wound outwards";
            for (const MeshFace& f : side) {
                for (const uint32_t corner : f.vertices) {
                    const float z = v[corner].position.z;
                    // Cut points are shared by both sides and carry rounding errors, hence the
                    // small slack around h.
                    if (key == 10)
                        EXPECT_GE(z, c.h - 1e-5f);
                    else
                        EXPECT_LE(z, c.h + 1e-5f);
                }
            }
        }
    }
}

TEST(PlaneCutKernelTest, PositionsAreCutInPlaneSpaceAndMappedBack)
{
    // The cube moved by +5 in z: the plane z = 5.25 of plane space cuts it at a quarter.
    const MeshFixtures::Mesh cube = MeshFixtures::Cube();
    // The matrix leads from mesh space to plane space. Results must come back in mesh space: the
    // original vertices unmoved and the cut points at 5.25 - 5 = 0.25.
    Matrix toPlane;
    toPlane.Translate(0, 0, 5);
    PlaneCutFiller filler;
    SetPlaneZ(filler, 5.25f);
    const Split split = SplitMesh(cube, filler, toPlane);
    for (uint32_t i = 0; i < cube.VertexCount(); ++i)
        EXPECT_TRUE(Near(split.vertices[i].vertex.position, cube.vertices[i].position));
    for (size_t i = cube.VertexCount(); i < split.vertices.size(); ++i)
        EXPECT_NEAR(split.vertices[i].vertex.position.z, 0.25f, 1e-5f);
    const std::vector<MeshVertex> v = VerticesOf(split);
    const std::vector<MeshFace> below = FacesOfKey(split, 11);
    // The part below is a closed box of 1 x 1 x 0.25, cap included.
    EXPECT_NEAR(PlaneCutTest::SignedVolume(v.data(), below.data(), static_cast<uint32_t>(below.size())), 0.25, 1e-5);
}

TEST(PlaneCutKernelTest, FaceWithAMissingVertexIsRemoved)
{
    MeshFixtures::Mesh mesh = MeshFixtures::Cube();
    // The index 99 lies past the cube's vertices. The face becomes entry 12, behind the cube's
    // twelve, and keeps key 0, so neither side picks it up and the rest still closes.
    mesh.AddFace(0, 1, 99);
    PlaneCutFiller filler;
    SetPlaneZ(filler, 0.5f);
    const Split split = SplitMesh(mesh, filler);
    EXPECT_EQ(split.faces[12].removed, 1);
    EXPECT_EQ(split.faces[12].key, 0);
    const std::vector<MeshFace> above = FacesOfKey(split, 10);
    EXPECT_TRUE(PlaneCutTest::IsClosed(above.data(), static_cast<uint32_t>(above.size())));
}

TEST(PlaneCutKernelTest, SectionSegmentsFollowTheLoneCorner)
{
    Plane plane;
    plane.Set(Point(0, 0, 0), Point(1, 0, 0));
    struct Case
    {
        const char* name;
        Point corners[3];
        bool segment;
        // The segment starts on the edge from the lone corner to the next one and ends on the edge
        // to the previous one. With the second corner alone the next is (1, 0, 2), so it starts at
        // (0, 0, 1).
        Point from, to;
    };
    const Case cases[] = {
        // x = -1, 1, 1: the midpoints of the two edges that leave the first corner.
        {"first corner alone", {Point(-1, 0, 0), Point(1, 2, 0), Point(1, 0, 2)}, true, Point(0, 1, 0), Point(0, 0, 1)},
        {"second corner alone", {Point(1, 2, 0), Point(-1, 0, 0), Point(1, 0, 2)}, true, Point(0, 0, 1), Point(0, 1, 0)},
        {"third corner alone", {Point(1, 2, 0), Point(1, 0, 2), Point(-1, 0, 0)}, true, Point(0, 1, 0), Point(0, 0, 1)},
        // Touching with one corner (x = 0, 1, 2): all on the positive side.
        {"touching", {Point(0, 0, 0), Point(1, 0, 0), Point(2, 1, 0)}, false, Point(), Point()},
        {"all negative", {Point(-1, 0, 0), Point(-2, 0, 0), Point(-1, 1, 0)}, false, Point(), Point()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshFixtures::Mesh mesh;
        mesh.AddTriangle(c.corners[0], c.corners[1], c.corners[2]);
        std::vector<MeshKernels::PlaneSegment> segments;
        MeshKernels::CollectPlaneSegments(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                          mesh.FaceCount(), Matrix(), plane, segments);
        // Must stop the test on a wrong count, since segments[0] is read below.
        ASSERT_EQ(segments.size(), c.segment ? 1u : 0u);
        if (c.segment) {
            EXPECT_TRUE(Near(segments[0].from, c.from));
            EXPECT_TRUE(Near(segments[0].to, c.to));
        }
    }
}

TEST(PlaneCutKernelTest, SectionSegmentsOfAMovedCubeCloseAroundTheSquare)
{
    // The unit cube moved by (-0.5, -0.5, -0.5) is cut by x = 0 in a square
    // from -0.5 to 0.5 in y and z; faces with a bad index are skipped.
    MeshFixtures::Mesh cube = MeshFixtures::Cube();
    cube.AddFace(0, 1, 50);
    Matrix m;
    m.Translate(-0.5f, -0.5f, -0.5f);
    Plane plane;
    plane.Set(Point(0, 0, 0), Point(1, 0, 0));
    std::vector<MeshKernels::PlaneSegment> segments;
    MeshKernels::CollectPlaneSegments(cube.vertices.data(), cube.VertexCount(), cube.faces.data(), cube.FaceCount(),
                                      m, plane, segments);
    // Four sides of two triangles each cross the plane.
    ASSERT_EQ(segments.size(), 8u);
    double length = 0.0;
    for (const auto& s : segments) {
        EXPECT_NEAR(s.from.x, 0.0f, 1e-6f);
        EXPECT_NEAR(s.to.x, 0.0f, 1e-6f);
        for (const Point& p : {s.from, s.to})
            EXPECT_NEAR(std::max(std::fabs(p.y), std::fabs(p.z)), 0.5f, 1e-6f) << "on the square's border";
        // The border check alone would accept overlapping or missing pieces. The sum rules them
        // out: the two segments on each side add up to 1, and four sides give 4.
        length += (s.to - s.from).Length();
    }
    EXPECT_NEAR(length, 4.0, 1e-5);
}
