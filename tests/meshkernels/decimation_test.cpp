// Triangle decimation: the collapse test and the two phases with compaction.
#include "meshkernels/decimation.h"

#include "meshfixtures.h"
#include "meshkernels/adjacency.h"
#include "meshkernels/edgecheck.h"
#include "meshkernels/meshmeasures.h"
#include "meshkernels/meshnormals.h"
#include "support/logcapture.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::VertexConnections;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

// The input of a collapse test: normals, vertex-face lists and live faces.
struct CollapseSetup
{
    // The initialisers run in member order, so mesh has taken over m before lists is sized from
    // it. The lists then keep pointers to this object's own pool.
    explicit CollapseSetup(Mesh m) : mesh(std::move(m)), pool(10000000), lists(mesh.VertexCount())
    {
        Kernels::CalculateNormals(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
        // Each list needs its pool before BuildVertexFaceLists fills it.
        for (VertexConnections& list : lists)
            list.pool = &pool;
        EXPECT_TRUE(
            Kernels::BuildVertexFaceLists(lists.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount()));
        // One bit per face, rounded up to whole words: the 8 faces of the octahedron take one
        // word, 33 faces would take two. Bits past the last face stay 0.
        live.assign((mesh.FaceCount() + 31) / 32, 0);
        for (uint32_t f = 0; f < mesh.FaceCount(); ++f)
            live[f / 32] |= 1u << (f % 32);
    }
    // Runs the kernel on the stored lists and live bits without changing them, so one setup serves
    // many cases.
    bool Can(uint32_t kept, uint32_t removed, const Point& target, float clearance = 0.1f) const
    {
        return Kernels::CanCollapseEdge(kept, removed, lists.data(), live.data(), mesh.vertices.data(),
                                        mesh.faces.data(), clearance, target);
    }
    Point Mid(uint32_t a, uint32_t b) const { return (mesh.vertices[a].position + mesh.vertices[b].position) * 0.5f; }

    Mesh mesh;
    // Declared before lists, so it is destroyed after them: the lists hold pointers to it.
    Vreo::Utils::MemoryBlockPool pool;
    std::vector<VertexConnections> lists;
    // Bit f % 32 of word f / 32 is set while face f exists. A test removes a face by clearing its
    // bit, and the vertex-face lists go on naming it.
    std::vector<uint32_t> live;
};

// +x, -x, +y, -y, +z, -z; eight outward faces.
Mesh Octahedron()
{
    Mesh mesh;
    const Point corners[] = {Point(1, 0, 0), Point(-1, 0, 0), Point(0, 1, 0),
                             Point(0, -1, 0), Point(0, 0, 1), Point(0, 0, -1)};
    for (const Point& p : corners)
        mesh.AddVertex(p);
    // Counterclockwise seen from outside: (0, 2, 4) has its normal along (1, 1, 1). Edge 0-2 lies
    // on faces 0 and 4, which the collapse tests rely on; 0 and 1 are opposite corners without a
    // common edge.
    const uint32_t faces[8][3] = {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4},
                                  {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
    for (const auto& f : faces)
        mesh.AddFace(f[0], f[1], f[2]);
    return mesh;
}

// Splits the edge a-b of a closed mesh at a + t (b - a); the new vertex is last.
void SplitEdge(Mesh& mesh, uint32_t a, uint32_t b, float t)
{
    const uint32_t m = mesh.AddVertex(mesh.vertices[a].position + (mesh.vertices[b].position - mesh.vertices[a].position) * t);
    // Taken before the loop because AddFace appends to the same array; the new halves must not be
    // visited again.
    const size_t faceCount = mesh.faces.size();
    for (size_t f = 0; f < faceCount; ++f) {
        uint32_t* c = mesh.faces[f].vertices;
        for (int k = 0; k < 3; ++k) {
            // Copied by value: c[(k + 1) % 3] is overwritten below, and the second half still
            // needs the old q.
            const uint32_t p = c[k], q = c[(k + 1) % 3], o = c[(k + 2) % 3];
            // The two faces on an edge of a consistently wound mesh walk it in opposite
            // directions, so both must match. Each is cut into (p, m, o) and (m, q, o), which keep
            // its winding. In total the mesh gains 1 vertex, 3 edges and 2 faces, so its Euler
            // characteristic stays the same.
            if ((p == a && q == b) || (p == b && q == a)) {
                c[(k + 1) % 3] = m; // (p, m, o)
                mesh.AddFace(m, q, o);
                // Also keeps c from being used again: AddFace may have moved the face array it
                // points into.
                break;
            }
        }
    }
}

// Copies of the icosahedron (edges about 10.5 mm), each with one edge split
// 0.5 mm from its end: exactly one short edge per copy.
Mesh SplitIcosahedra(int copies)
{
    Mesh all;
    for (int i = 0; i < copies; ++i) {
        // Centres 30 apart with radius 10 leave a gap of 10 between neighbouring copies.
        Mesh unit = MeshFixtures::Icosphere(0, 10.0f, Point(30.0f * static_cast<float>(i), 0, 0));
        // The split adds one vertex and two faces, so a copy has 13 vertices and 22 faces. The
        // other new edges are about 10 long, far above the 3.0 limit used with this mesh.
        SplitEdge(unit, 0, 11, 0.05f);
        // Read before the copy's vertices are added: it is the offset that turns the copy's own
        // indices into indices of the joined mesh, 13 for the second copy.
        const uint32_t base = all.VertexCount();
        for (const MeshVertex& v : unit.vertices)
            all.AddVertex(v.position);
        for (const MeshFace& f : unit.faces)
            all.AddFace(base + f.vertices[0], base + f.vertices[1], base + f.vertices[2]);
    }
    return all;
}

struct DecimationRun
{
    Kernels::DecimationStatus status;
    Kernels::DecimatedMesh result;
    int steps = 0;

    // Copies the arrays, so the mesh does not depend on the run afterwards. The source face
    // indices are not carried over.
    Mesh AsMesh() const
    {
        Mesh mesh;
        mesh.vertices.assign(result.vertices.get(), result.vertices.get() + result.vertexCount);
        mesh.faces.assign(result.faces.get(), result.faces.get() + result.faceCount);
        return mesh;
    }
};

DecimationRun Decimate(const Mesh& mesh, float maxEdgeLength, float maxAngle)
{
    DecimationRun run;
    // The callback counts straight into the record that is returned, so steps is valid whatever
    // the status.
    run.status = Kernels::DecimateTriangles(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                            mesh.FaceCount(), maxEdgeLength, maxAngle, [&run] { ++run.steps; },
                                            run.result);
    return run;
}

// Closed, consistently wound, every vertex used, Euler characteristic as given.
::testing::AssertionResult ClosedAndClean(const Mesh& mesh, int euler)
{
    std::vector<Kernels::EdgeCounter> bad;
    std::vector<Kernels::EdgeCounter> flipped;
    // An edge goes into bad when its number of faces is not two, and into flipped when two faces
    // walk it in the same direction. Both lists must be empty for a closed, consistently wound
    // surface.
    if (!Kernels::FindBadEdges(mesh.faces.data(), mesh.FaceCount(), bad, &flipped))
        return ::testing::AssertionFailure() << "no memory";
    if (!bad.empty())
        return ::testing::AssertionFailure() << bad.size() << " bad edge pairs";
    if (!flipped.empty())
        return ::testing::AssertionFailure() << flipped.size() << " edges walked twice";
    std::set<uint32_t> used;
    for (const MeshFace& f : mesh.faces)
        for (uint32_t v : f.vertices) {
            // With every index in range, the set can only reach VertexCount() entries if each
            // vertex is used, which the size comparison below depends on.
            if (v >= mesh.VertexCount())
                return ::testing::AssertionFailure() << "index " << v << " out of range";
            used.insert(v);
        }
    if (used.size() != mesh.VertexCount())
        return ::testing::AssertionFailure() << mesh.VertexCount() - used.size() << " unused vertices";
    // Three sides per face, each edge shared by two faces; this holds only because bad edges were
    // ruled out above. An octahedron gives 8 * 3 / 2 = 12 edges and 6 - 12 + 8 = 2. A torus gives
    // 0, and separate closed spheres add 2 each.
    const int edges = static_cast<int>(mesh.FaceCount()) * 3 / 2;
    const int chi = static_cast<int>(mesh.VertexCount()) - edges + static_cast<int>(mesh.FaceCount());
    if (chi != euler)
        return ::testing::AssertionFailure() << "Euler characteristic " << chi;
    return ::testing::AssertionSuccess();
}

TEST(CanCollapseEdge, Cases)
{
    // The setups are named objects because the table below refers to them instead of copying them.
    const CollapseSetup octahedron(Octahedron());
    const CollapseSetup tetrahedron(MeshFixtures::Tetrahedron());
    // Unit square from two faces: every edge is a border edge or the diagonal 0-2.
    Mesh squareMesh;
    squareMesh.AddVertex(Point(0, 0, 0));
    squareMesh.AddVertex(Point(1, 0, 0));
    squareMesh.AddVertex(Point(1, 1, 0));
    squareMesh.AddVertex(Point(0, 1, 0));
    squareMesh.AddFace(0, 1, 2);
    squareMesh.AddFace(0, 2, 3);
    const CollapseSetup square(squareMesh);
    // The octahedron with a fin on edge 0-2: three faces on it.
    Mesh finMesh = Octahedron();
    // The fin becomes face 8, next to faces 0 and 4 on the edge 0-2.
    finMesh.AddVertex(Point(2, 2, 0));
    finMesh.AddFace(0, 2, 6);
    const CollapseSetup fin(finMesh);

    struct Case
    {
        const char* name;
        const CollapseSetup& setup;
        uint32_t kept, removed;
        Point target;
        float clearance;
        bool expected;
    };
    // The midpoint (0.5, 0.5, 0) is about 1.17 from the far edges such as 3-4, so clearance 0.1
    // allows the collapse and 1.5 refuses it. The point (-3, -3, 0) is more than 3 away from them,
    // so a plain distance check would let the fold-over pass. In the tetrahedron, (0, 2, 3) and
    // (1, 2, 3) would get the same corners. Clearance 0 there and in the square leaves the
    // connectivity as the ground for refusal.
    const Case cases[] = {
        {"octahedron edge to its midpoint", octahedron, 0, 2, octahedron.Mid(0, 2), 0.1f, true},
        {"onto the kept vertex", octahedron, 0, 2, Point(1, 0, 0), 0.1f, true},
        {"closer to a far edge than the clearance", octahedron, 0, 2, octahedron.Mid(0, 2), 1.5f, false},
        {"fold-over beyond the far edges", octahedron, 0, 2, Point(-3, -3, 0), 0.1f, false},
        {"not an edge", octahedron, 0, 1, Point(), 0.1f, false},
        {"vertex into itself", octahedron, 0, 0, Point(1, 0, 0), 0.1f, false},
        {"tetrahedron: two faces would coincide", tetrahedron, 0, 1, tetrahedron.Mid(0, 1), 0.0f, false},
        {"border edge", square, 0, 1, square.Mid(0, 1), 0.0f, false},
        {"diagonal with border vertices on both sides", square, 0, 2, square.Mid(0, 2), 0.0f, false},
        {"three faces on the edge", fin, 0, 2, fin.Mid(0, 2), 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.setup.Can(c.kept, c.removed, c.target, c.clearance));
    }
}

TEST(CanCollapseEdge, RemovedFacesDoNotCount)
{
    CollapseSetup octahedron(Octahedron());
    // Shows that the same collapse is allowed first, so the refusal below comes from the cleared
    // bit alone.
    ASSERT_TRUE(octahedron.Can(0, 2, octahedron.Mid(0, 2)));
    octahedron.live[0] &= ~1u; // face (0, 2, 4) removed: the edge has one face left
    EXPECT_FALSE(octahedron.Can(0, 2, octahedron.Mid(0, 2)));
}

TEST(Decimation, SphereStaysClosed)
{
    // Must exist before the decimation runs, as its messages are checked at the end.
    TestSupport::LogCapture log;
    const Mesh sphere = MeshFixtures::Icosphere(4, 10.0f); // 5120 faces, edges about 0.6 mm
    const float volume = Kernels::MeshVolume(sphere.vertices.data(), sphere.faces.data(), sphere.FaceCount());
    const DecimationRun run = Decimate(sphere, 1.0f, 10.0f);
    ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
    const Mesh result = run.AsMesh();
    EXPECT_LT(result.FaceCount(), sphere.FaceCount() / 2);
    // A closed triangle mesh has 3F = 2E, so its face count is even.
    EXPECT_EQ(0u, result.FaceCount() % 2);
    EXPECT_TRUE(ClosedAndClean(result, 2));
    const float after = Kernels::MeshVolume(result.vertices.data(), result.faces.data(), result.FaceCount());
    EXPECT_NEAR(volume, after, 0.05f * volume);
    for (const MeshVertex& v : result.vertices) {
        // The input vertices lie at radius 10; the extra 0.001 leaves room for rounding. The lower
        // bound limits how far collapses may pull the surface inwards.
        EXPECT_LE(v.position.Length(), 10.001f);
        EXPECT_GT(v.position.Length(), 9.5f);
    }
    // More than 2560 faces are gone, and a phase ends only after a pass that removed fewer than
    // 50. So at least one phase needs a second pass: 2 + 1 passes and the release make 4.
    EXPECT_GE(run.steps, 4);
    EXPECT_LE(run.steps, Kernels::kDecimationMaxSteps);
    const QStringList messages = log.Messages();
    EXPECT_TRUE(messages.contains(QString("Faces before 5120 and after %1").arg(result.FaceCount())));
    EXPECT_TRUE(messages.contains(QString("Vertices before 2562 and after %1").arg(result.VertexCount())));
}

TEST(Decimation, TorusStaysClosed)
{
    const Mesh torus = MeshFixtures::TorusGrid(120, 40, 20.0f, 6.0f);
    const DecimationRun run = Decimate(torus, 1.5f, 15.0f);
    ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
    const Mesh result = run.AsMesh();
    EXPECT_LT(result.FaceCount(), torus.FaceCount());
    // Characteristic 0 shows that the hole survived; a torus pinched into a sphere would give 2.
    EXPECT_TRUE(ClosedAndClean(result, 0));
}

TEST(Decimation, FacesKeepTheirRecordsAndOrder)
{
    Mesh sphere = MeshFixtures::Icosphere(3, 10.0f);
    for (size_t f = 0; f < sphere.faces.size(); ++f) {
        // The pair of region and flags repeats only after 251 * 8 = 2008 faces, more than the 1280
        // here, so it identifies the source face.
        sphere.faces[f].region = static_cast<uint8_t>(f % 251);
        sphere.faces[f].flags = static_cast<uint8_t>(f % 8);
    }
    for (size_t v = 0; v < sphere.vertices.size(); ++v)
        sphere.vertices[v].color = Vreo::Math::Color(static_cast<float>(v), 0.5f, 0.25f, 1.0f);
    const DecimationRun run = Decimate(sphere, 1.5f, 10.0f);
    ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
    // Without a removed face the checks below would hold trivially.
    ASSERT_LT(run.result.faceCount, sphere.FaceCount());
    uint32_t previous = 0;
    for (uint32_t f = 0; f < run.result.faceCount; ++f) {
        const uint32_t source = run.result.sourceFaces[f];
        ASSERT_LT(source, sphere.FaceCount());
        if (f > 0) {
            // Strictly ascending, so no source face appears twice either.
            EXPECT_LT(previous, source);
        }
        previous = source;
        EXPECT_EQ(sphere.faces[source].region, run.result.faces[f].region);
        EXPECT_EQ(sphere.faces[source].flags, run.result.faces[f].flags);
    }
    // Vertex records are copied whole: the colour tells the source vertex, in ascending order.
    float last = -1.0f;
    for (uint32_t v = 0; v < run.result.vertexCount; ++v) {
        const MeshVertex& record = run.result.vertices[v];
        // Starting from -1 lets source vertex 0, whose red is 0, pass the first comparison.
        EXPECT_LT(last, record.color.r);
        last = record.color.r;
        EXPECT_EQ(0.5f, record.color.g);
    }
}

TEST(Decimation, NothingToCollapse)
{
    struct Case
    {
        const char* name;
        Mesh mesh;
        float maxEdgeLength, maxAngle;
    };
    Mesh triangle;
    triangle.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    const Case cases[] = {
        // Every edge collapse would make two faces coincide.
        {"tetrahedron", MeshFixtures::Tetrahedron(), 100.0f, 90.0f},
        // Border edges have one face.
        {"single triangle", triangle, 100.0f, 90.0f},
        // Edges longer than the limit, faces 41.8 degrees apart.
        {"icosahedron", MeshFixtures::Icosphere(0, 10.0f), 5.0f, 30.0f},
        // Edge limit 0: phase 1 does nothing; a curved surface with angle 0 none in phase 2.
        {"sphere with limits 0", MeshFixtures::Icosphere(3, 10.0f), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecimationRun run = Decimate(c.mesh, c.maxEdgeLength, c.maxAngle);
        ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
        // The counts must match before the loops below index the result with them.
        ASSERT_EQ(c.mesh.FaceCount(), run.result.faceCount);
        ASSERT_EQ(c.mesh.VertexCount(), run.result.vertexCount);
        for (uint32_t f = 0; f < run.result.faceCount; ++f)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(c.mesh.faces[f].vertices[k], run.result.faces[f].vertices[k]);
        // Exact comparison: a vertex that is not merged must keep its position bit for bit.
        for (uint32_t v = 0; v < run.result.vertexCount; ++v)
            EXPECT_EQ(c.mesh.vertices[v].position, run.result.vertices[v].position);
        // One pass of each phase and the release.
        EXPECT_EQ(3, run.steps);
    }
}

TEST(Decimation, UnusedVerticesAreDropped)
{
    TestSupport::LogCapture log;
    Mesh mesh;
    mesh.AddVertex(Point(9, 9, 9)); // no face uses 0 and 2
    mesh.AddVertex(Point(0, 0, 0));
    mesh.AddVertex(Point(8, 8, 8));
    mesh.AddVertex(Point(1, 0, 0));
    mesh.AddVertex(Point(0, 1, 0));
    mesh.AddFace(1, 3, 4);
    // Limits of 0 and a single border triangle rule out collapses, so the vertices can only go
    // during compaction.
    const DecimationRun run = Decimate(mesh, 0.0f, 0.0f);
    ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
    ASSERT_EQ(3u, run.result.vertexCount);
    ASSERT_EQ(1u, run.result.faceCount);
    // Old vertices 1, 3 and 4 close up to 0, 1 and 2 in their old order, so new vertex 1 is the
    // old 3 at (1, 0, 0).
    EXPECT_EQ(0u, run.result.faces[0].vertices[0]);
    EXPECT_EQ(1u, run.result.faces[0].vertices[1]);
    EXPECT_EQ(2u, run.result.faces[0].vertices[2]);
    EXPECT_EQ(Point(1, 0, 0), run.result.vertices[1].position);
    EXPECT_TRUE(log.Messages().contains("Vertices before 5 and after 3"));
}

TEST(Decimation, MeshWithoutFaces)
{
    TestSupport::LogCapture log;
    Mesh points;
    for (int i = 0; i < 3; ++i)
        points.AddVertex(Point(static_cast<float>(i), 0, 0));
    // With no faces every vertex is unused, so the result is empty and still kDone. Both phases
    // make their one pass all the same.
    const DecimationRun run = Decimate(points, 1.0f, 10.0f);
    ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
    EXPECT_EQ(0u, run.result.faceCount);
    EXPECT_EQ(0u, run.result.vertexCount);
    EXPECT_EQ(3, run.steps);
    const QStringList messages = log.Messages();
    EXPECT_TRUE(messages.contains("Faces before 0 and after 0"));
    EXPECT_TRUE(messages.contains("Vertices before 3 and after 0"));
}

TEST(Decimation, FlatRegionsMergeWithoutEdgeLimit)
{
    // A flat 12 x 12 grid of unit squares: with edge limit 0 only phase 2 works.
    Mesh grid;
    // 13 vertices per side give 12 squares per side and 288 faces.
    const uint32_t n = 13;
    for (uint32_t j = 0; j < n; ++j)
        for (uint32_t i = 0; i < n; ++i)
            grid.AddVertex(Point(static_cast<float>(i), static_cast<float>(j), 0));
    for (uint32_t j = 0; j + 1 < n; ++j)
        for (uint32_t i = 0; i + 1 < n; ++i) {
            // Lower left corner of the square; both triangles share the diagonal to a + n + 1 and
            // run counterclockwise, so their normals point to +z.
            const uint32_t a = j * n + i;
            grid.AddFace(a, a + 1, a + n + 1);
            grid.AddFace(a, a + n + 1, a + n);
        }
    const DecimationRun run = Decimate(grid, 0.0f, 1.0f);
    ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
    EXPECT_LT(run.result.faceCount, grid.FaceCount());
    const Mesh result = run.AsMesh();
    // The grid has a border, so ClosedAndClean does not apply; the edges are checked directly.
    std::vector<Kernels::EdgeCounter> bad;
    std::vector<Kernels::EdgeCounter> flipped;
    ASSERT_TRUE(Kernels::FindBadEdges(result.faces.data(), result.FaceCount(), bad, &flipped));
    EXPECT_TRUE(flipped.empty());
    for (const Kernels::EdgeCounter& e : bad)
        EXPECT_EQ(1u, e.counter); // border only, no edge of three faces
    // Still flat, nothing folded over.
    std::vector<MeshVertex> vertices = result.vertices;
    // Copies, because CalculateNormals writes into the records and result is const.
    std::vector<MeshFace> faces = result.faces;
    Kernels::CalculateNormals(vertices.data(), result.VertexCount(), faces.data(), result.FaceCount());
    for (const MeshFace& f : faces) {
        EXPECT_EQ(0.0f, f.normal.x);
        EXPECT_EQ(0.0f, f.normal.y);
        // A face folded over in the plane would have its normal along -z.
        EXPECT_GE(f.normal.z, 0.0f);
    }
    for (const MeshVertex& v : vertices)
        EXPECT_EQ(0.0f, v.position.z);
}

// A phase ends after a pass that removed fewer than 50 faces.
TEST(Decimation, PassesEndBelowFiftyRemovedFaces)
{
    struct Case
    {
        int copies;
        int steps; // phase 1 passes + phase 2 passes + the release
    };
    // Each copy loses 2 faces in phase 1. With 24 copies that is 48, below 50, so one pass per
    // phase and the release make 3 steps. With 25 it is exactly 50, so phase 1 runs again, finds
    // nothing, and the total is 4.
    const Case cases[] = {{24, 3}, {25, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        const Mesh mesh = SplitIcosahedra(c.copies);
        ASSERT_EQ(22u * c.copies, mesh.FaceCount());
        // The edge limit 3.0 catches only the split-off edge of about 0.5 in each copy. The angle
        // 0.5 is far below the 41.8 degrees between icosahedron faces, so phase 2 has nothing to
        // merge.
        const DecimationRun run = Decimate(mesh, 3.0f, 0.5f);
        ASSERT_EQ(Kernels::DecimationStatus::kDone, run.status);
        EXPECT_EQ(20u * c.copies, run.result.faceCount);
        EXPECT_EQ(c.steps, run.steps);
        EXPECT_TRUE(ClosedAndClean(run.AsMesh(), 2 * c.copies));
    }
}

TEST(Decimation, FaceNamingAMissingVertexIsRefused)
{
    Mesh mesh = MeshFixtures::Icosphere(1);
    // The first index past the end, the smallest one that is out of range.
    mesh.faces[7].vertices[2] = mesh.VertexCount();
    const DecimationRun run = Decimate(mesh, 1.0f, 10.0f);
    EXPECT_EQ(Kernels::DecimationStatus::kBadFace, run.status);
    EXPECT_EQ(7u, run.result.badFace);
    // The refusal comes before the first pass, and no face array is handed out.
    EXPECT_EQ(0, run.steps);
    EXPECT_EQ(nullptr, run.result.faces);
}

} // namespace
