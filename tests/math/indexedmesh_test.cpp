/*
 * Exercises a triangle mesh held as indexed vertex and triangle records, where each vertex also
 * keeps a set of the triangles that use it. The tests build small meshes with AddVertex and
 * AddTriangle, mark records through their removed flags, and then query borders, neighbours and
 * the nearest vertex. Marking leaves indices and triangle sets as they are; Compact then drops the
 * marked records, renumbers the rest and rebuilds the sets, so indices taken before it are stale
 * afterwards. The triangle set is also tested alone against std::set, and a large torus checks the
 * same rules at scale.
 */
#include "math/indexedmesh.h"

#include "math/mathtesthelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <vector>

using Vreo::Math::IndexedMesh;
using Vreo::Math::Point;

namespace {

using Edge = std::tuple<int, int, int, int>;

// Flattens each edge to a tuple so that whole lists can be compared with ==, which makes the order
// of the edges part of the expectation.
std::vector<Edge> BorderEdges(const IndexedMesh& mesh)
{
    std::vector<Edge> result;
    for (const IndexedMesh::Edge& e : mesh.GetBorderEdges())
        result.emplace_back(e.vertex0, e.vertex1, e.triangle, e.otherTriangle);
    return result;
}

// Used on the results of GetVertexTriangles, so those tests do not depend on the order in which
// neighbours are found.
std::vector<int> Sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Keeps the iteration order of the set, so comparing with an ascending list checks the sorting as
// well as the content.
std::vector<int> SetOf(const IndexedMesh::TriangleSet& set)
{
    return std::vector<int>(set.begin(), set.end());
}

// Two triangles (0, 1, 2) and (2, 1, 3) of a unit square sharing the edge 1-2.
IndexedMesh TwoTriangles()
{
    IndexedMesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    mesh.AddVertex(1, 1, 0);
    mesh.AddTriangle(0, 1, 2, 1);
    // Triangle 0 runs along the shared edge as 1->2 and this one as 2->1. The opposite directions
    // make the winding consistent, and both normals point to +z.
    mesh.AddTriangle(2, 1, 3, 0);
    return mesh;
}

// Closed torus of rings x segments vertices, two consistently wound triangles per cell.
IndexedMesh Torus(int rings, int segments)
{
    IndexedMesh mesh;
    // Each grid cell gives two triangles, and there are as many cells as vertices because the grid
    // closes in both directions.
    mesh.Reserve(rings * segments, 2 * rings * segments);
    const double kTwoPi = 6.283185307179586;
    for (int i = 0; i < rings; ++i) {
        const double u = kTwoPi * i / rings;
        for (int j = 0; j < segments; ++j) {
            const double v = kTwoPi * j / segments;
            // The tube has radius 3 and its centre line has radius 10, so the surface never meets
            // itself.
            const double radius = 10.0 + 3.0 * std::cos(v);
            mesh.AddVertex(static_cast<float>(radius * std::cos(u)), static_cast<float>(radius * std::sin(u)),
                           static_cast<float>(3.0 * std::sin(v)));
        }
    }
    // The modulo joins the last ring and segment back to the first without duplicate vertices:
    // with 8 rings of 6 segments, index(8, 2) is 2. Vertices are numbered ring by ring, so index /
    // segments gives the ring, which the large torus test relies on.
    const auto index = [segments, rings](int i, int j) { return (i % rings) * segments + (j % segments); };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const int a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1), d = index(i, j + 1);
            // The two triangles share the diagonal, as c->a here and a->c in the next one, so no
            // edge of the closed surface is left without a partner.
            mesh.AddTriangle(a, b, c, 0);
            mesh.AddTriangle(a, c, d, 0);
        }
    }
    return mesh;
}

} // namespace

TEST(IndexedMesh, AddVertexAppendsAnUnusedVertex)
{
    IndexedMesh mesh;
    EXPECT_EQ(mesh.AddVertex(1, 2, 3), 0);
    EXPECT_EQ(mesh.AddVertex(4, 5, 6), 1);
    EXPECT_EQ(mesh.GetVertexCount(), 2);
    EXPECT_POINT_EXACT(mesh.GetVertexPoint(1), Point(4, 5, 6));
    const IndexedMesh::Vertex& v = mesh.GetVertex(0);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.removed, 0);
    EXPECT_TRUE(v.triangleSet.empty());

    // Normal and colour are the caller's to fill.
    mesh.GetVertex(0).normal[2] = 1.0f;
    mesh.GetVertex(0).color[3] = 0.5f;
    EXPECT_EQ(mesh.vertices[0].normal[2], 1.0f);
    EXPECT_EQ(mesh.vertices[0].color[3], 0.5f);
}

TEST(IndexedMesh, AddTriangleRejectsBadOrRemovedVertices)
{
    struct Case
    {
        const char* name;
        int a, b, c;
    };
    const Case cases[] = {
        {"first equals the vertex count", 4, 1, 2}, {"second equals the vertex count", 0, 4, 2},
        {"third equals the vertex count", 0, 1, 4}, {"far out of range", 0, 1, 1000},
        {"negative", -1, 1, 2},                      {"first removed", 3, 1, 2},
        {"second removed", 0, 3, 2},                 {"third removed", 0, 1, 3},
    };
    // A fresh mesh for each case keeps anything left by one failed call from affecting the next.
    for (const Case& c : cases) {
        IndexedMesh mesh;
        for (int i = 0; i < 4; ++i)
            mesh.AddVertex(static_cast<float>(i), 0, 0);
        // Vertex 3 is within range, so only the flag can make AddTriangle refuse it.
        mesh.GetVertex(3).removed = 1;
        EXPECT_EQ(mesh.AddTriangle(c.a, c.b, c.c, 1), -1) << c.name;
        // A refused triangle must leave no trace: no record is added, and no vertex set names it,
        // not even for the valid corners.
        EXPECT_EQ(mesh.GetTriangleCount(), 0) << c.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(mesh.GetVertex(i).triangleSet.empty()) << c.name;
    }
}

TEST(IndexedMesh, AddTriangleStoresWindingFlagsNormalAndTriangleSets)
{
    const IndexedMesh mesh = TwoTriangles();
    ASSERT_EQ(mesh.GetTriangleCount(), 2);
    const IndexedMesh::Triangle& t = mesh.GetTriangle(1);
    EXPECT_EQ(t.vertex0, 2);
    EXPECT_EQ(t.vertex1, 1);
    EXPECT_EQ(t.vertex2, 3);
    EXPECT_EQ(mesh.GetTriangle(0).userFlag, 1);
    EXPECT_EQ(t.userFlag, 0);
    EXPECT_EQ(t.userFlag2, 0);
    EXPECT_EQ(t.removed, 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(mesh.GetTriangle(i).normal[0], 0.0f);
        EXPECT_EQ(mesh.GetTriangle(i).normal[1], 0.0f);
        EXPECT_EQ(mesh.GetTriangle(i).normal[2], 1.0f);
    }
    EXPECT_EQ(SetOf(mesh.GetVertex(0).triangleSet), (std::vector<int>{0}));
    EXPECT_EQ(SetOf(mesh.GetVertex(1).triangleSet), (std::vector<int>{0, 1}));
    EXPECT_EQ(SetOf(mesh.GetVertex(2).triangleSet), (std::vector<int>{0, 1}));
    EXPECT_EQ(SetOf(mesh.GetVertex(3).triangleSet), (std::vector<int>{1}));

    // Unit normal of a tilted, non-unit triangle; reversing the winding flips it.
    IndexedMesh tilted;
    tilted.AddVertex(0, 0, 0);
    tilted.AddVertex(2, 0, 0);
    tilted.AddVertex(0, 0, 3);
    tilted.AddTriangle(0, 1, 2, 0);
    tilted.AddTriangle(0, 2, 1, 0);
    // The normal is the normalised cross product of the edges from the first vertex: (2, 0, 0) x
    // (0, 0, 3) = (0, -6, 0), which becomes (0, -1, 0).
    EXPECT_FLOAT_EQ(tilted.GetTriangle(0).normal[1], -1.0f);
    EXPECT_FLOAT_EQ(tilted.GetTriangle(1).normal[1], 1.0f);
}

TEST(IndexedMesh, DegenerateTrianglesKeepTheirIndexOnceAndAZeroNormal)
{
    IndexedMesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 1, 1);
    // Repeated corners are accepted. Both edges then give a cross product of length zero, and the
    // normal must stay zero instead of becoming NaN from the division.
    EXPECT_EQ(mesh.AddTriangle(0, 0, 1, 0), 0);
    EXPECT_EQ(mesh.AddTriangle(1, 1, 1, 0), 1);
    EXPECT_EQ(SetOf(mesh.GetVertex(0).triangleSet), (std::vector<int>{0}));
    EXPECT_EQ(SetOf(mesh.GetVertex(1).triangleSet), (std::vector<int>{0, 1}));
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(mesh.GetTriangle(i).normal[k], 0.0f);
    // The result holds neighbouring vertex indices, not triangle indices. A vertex is not its own
    // neighbour, even where a triangle names it twice.
    EXPECT_EQ(mesh.GetVertexTriangles(0), (std::vector<int>{1}));
    EXPECT_EQ(mesh.GetVertexTriangles(1), (std::vector<int>{0}));
}

TEST(IndexedMesh, BorderEdgesOfTwoTriangles)
{
    const IndexedMesh mesh = TwoTriangles();
    struct Case
    {
        int a, b;
        bool border;
    };
    // The question is directed: 0->1 is a border edge because triangle 0 runs that way and no
    // other triangle shares the edge, while 1->0 is not. Edges used by no triangle, equal ends and
    // indices out of range all give false.
    const Case cases[] = {{1, 2, false}, {2, 1, false}, {0, 1, true},  {1, 0, false}, {2, 0, true},
                          {0, 2, false}, {1, 3, true},  {3, 2, true},  {2, 3, false}, {0, 3, false},
                          {1, 1, false}, {0, 4, false}, {4, 0, false}, {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(mesh.IsBorderEdge(c.a, c.b), c.border) << c.a << "->" << c.b;

    // Edges come triangle by triangle, and within one in the order first to second, second to
    // third, third to first. Triangle 0 thus gives 0->1 and 2->0, its 1->2 being shared. The -1
    // says that there is no triangle on the other side.
    const std::vector<Edge> expected = {{0, 1, 0, -1}, {2, 0, 0, -1}, {1, 3, 1, -1}, {3, 2, 1, -1}};
    EXPECT_EQ(BorderEdges(mesh), expected);

    IndexedMesh removedVertex = TwoTriangles();
    // Flagging the vertex alone is enough to silence its edges, although triangle 0 itself is
    // still live.
    removedVertex.GetVertex(0).removed = 1;
    EXPECT_FALSE(removedVertex.IsBorderEdge(0, 1));
    EXPECT_FALSE(removedVertex.IsBorderEdge(2, 0));
    EXPECT_TRUE(removedVertex.IsBorderEdge(1, 3));
}

TEST(IndexedMesh, RemovedTrianglesStillCountForBorderEdgesUntilCompact)
{
    IndexedMesh mesh = TwoTriangles();
    mesh.GetTriangle(1).removed = 1;
    // The removed triangle is skipped as a source of edges, but it still
    // shares the edge 1-2 of triangle 0 until Compact rebuilds the sets.
    const std::vector<Edge> beforeCompact = {{0, 1, 0, -1}, {2, 0, 0, -1}};
    EXPECT_EQ(BorderEdges(mesh), beforeCompact);
    EXPECT_FALSE(mesh.IsBorderEdge(1, 2));
    EXPECT_TRUE(mesh.IsBorderEdge(1, 3)); // used only by the removed triangle

    // Vertex 3 is the last one, so vertices 0 to 2 keep their numbers through Compact and the
    // edges below can be compared directly.
    mesh.GetVertex(3).removed = 1;
    mesh.Compact();
    const std::vector<Edge> afterCompact = {{0, 1, 0, -1}, {1, 2, 0, -1}, {2, 0, 0, -1}};
    EXPECT_EQ(BorderEdges(mesh), afterCompact);
}

TEST(IndexedMesh, VertexNeighbours)
{
    IndexedMesh mesh = TwoTriangles();
    // Vertex 1 lies in both triangles, which name vertex 2 twice between them; it must be listed
    // once.
    EXPECT_EQ(Sorted(mesh.GetVertexTriangles(1)), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Sorted(mesh.GetVertexTriangles(0)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Sorted(mesh.GetVertexTriangles(3)), (std::vector<int>{1, 2}));
    EXPECT_TRUE(mesh.GetVertexTriangles(4).empty());
    EXPECT_TRUE(mesh.GetVertexTriangles(-1).empty());

    mesh.GetVertex(0).removed = 1;
    EXPECT_TRUE(mesh.GetVertexTriangles(0).empty());

    // A removed triangle no longer joins its vertices.
    mesh.GetTriangle(1).removed = 1;
    EXPECT_TRUE(mesh.GetVertexTriangles(3).empty());
    // Vertex 0 is still listed although it was marked removed above: the flags of the queried
    // vertex and of the triangles count, not that of the neighbour.
    EXPECT_EQ(Sorted(mesh.GetVertexTriangles(1)), (std::vector<int>{0, 2}));

    IndexedMesh lonely;
    lonely.AddVertex(0, 0, 0);
    EXPECT_TRUE(lonely.GetVertexTriangles(0).empty());
}

TEST(IndexedMesh, FindNearestVertex)
{
    IndexedMesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(10, 0, 0);
    mesh.AddVertex(0, 10, 0);
    mesh.AddVertex(10, 0, 0); // same place as vertex 1
    mesh.AddVertex(2000000, 0, 0);
    struct Case
    {
        Point target;
        int expected;
    };
    // On a tie the lower index wins, so a later vertex must be strictly closer to replace an
    // earlier one. The search limit of 1000000 is exclusive, as the last row shows.
    const Case cases[] = {
        {Point(1, 1, 0), 0},
        {Point(9, 1, 0), 1},        // 1 and 3 at the same place: the lower index wins
        {Point(5, 5, 0), 0},        // 0, 1, 2 and 3 all at sqrt(50)
        {Point(0, 9, 1), 2},
        {Point(1999999, 0, 0), 4},
        {Point(3000000, 0, 0), -1}, // the nearest is exactly 1000000 away
    };
    for (const Case& c : cases)
        EXPECT_EQ(mesh.FindNearestVertex(c.target.x, c.target.y, c.target.z), c.expected)
            << c.target.ToString().toStdString();

    mesh.GetVertex(1).removed = 1;
    // With vertex 1 marked removed, its twin at the same place is found instead.
    EXPECT_EQ(mesh.FindNearestVertex(9, 1, 0), 3);

    // Vertices 1000000 or more away are never found.
    IndexedMesh far;
    far.AddVertex(1000000, 0, 0);
    EXPECT_EQ(far.FindNearestVertex(0, 0, 0), -1);
    // One unit closer, the distance is 999999 and falls below the limit.
    EXPECT_EQ(far.FindNearestVertex(1, 0, 0), 0);

    IndexedMesh allRemoved = TwoTriangles();
    for (int i = 0; i < allRemoved.GetVertexCount(); ++i)
        allRemoved.GetVertex(i).removed = 1;
    EXPECT_EQ(allRemoved.FindNearestVertex(0, 0, 0), -1);
    EXPECT_EQ(IndexedMesh().FindNearestVertex(0, 0, 0), -1);
}

TEST(IndexedMesh, ValidRecordLists)
{
    IndexedMesh mesh = TwoTriangles();
    mesh.AddTriangle(0, 1, 3, 0);
    mesh.GetVertex(2).removed = 1;
    // Triangle 0 still uses the removed vertex 2 but counts as valid below, since only a
    // triangle's own flag decides. The plain counts further down include the removed records.
    mesh.GetTriangle(1).removed = 1;
    EXPECT_EQ(mesh.GetValidVertices(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(mesh.GetValidTriangles(), (std::vector<int>{0, 2}));
    EXPECT_EQ(mesh.GetVertexCount(), 4);
    EXPECT_EQ(mesh.GetTriangleCount(), 3);

    struct Case
    {
        int index;
        bool valid;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(mesh.IsTriangleValid(c.index), c.valid) << c.index;
}

TEST(IndexedMesh, CompactRenumbersTheSurvivors)
{
    // A fan of four triangles around vertex 0, plus one that does not use it.
    IndexedMesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    mesh.AddVertex(-1, 0, 0);
    mesh.AddVertex(0, -1, 0);
    mesh.AddVertex(1, 1, 0);
    for (int i = 0; i < 6; ++i) {
        mesh.GetVertex(i).normal[2] = 1.0f;
        // The colour encodes the old index, so a vertex can be recognised after it has been
        // renumbered.
        mesh.GetVertex(i).color[0] = 0.1f * static_cast<float>(i);
    }
    mesh.AddTriangle(0, 1, 2, 0);
    mesh.AddTriangle(0, 2, 3, 0);
    mesh.AddTriangle(0, 3, 4, 0);
    mesh.AddTriangle(0, 4, 1, 0);
    mesh.AddTriangle(1, 5, 2, 7);
    mesh.GetTriangle(4).userFlag2 = 3;

    // Marking a vertex does not mark its triangles, so the caller walks the triangle set. This has
    // to happen before Compact, which rebuilds the sets with new numbers.
    mesh.GetVertex(0).removed = 1;
    for (const int t : mesh.GetVertex(0).triangleSet)
        mesh.GetTriangle(t).removed = 1;
    mesh.Compact();

    ASSERT_EQ(mesh.GetVertexCount(), 5);
    ASSERT_EQ(mesh.GetTriangleCount(), 1);
    EXPECT_EQ(mesh.GetValidTriangles(), (std::vector<int>{0}));
    EXPECT_EQ(mesh.GetValidVertices(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) {
        // Only vertex 0 is gone, so new index i was i + 1 before.
        EXPECT_EQ(mesh.GetVertex(i).color[0], 0.1f * static_cast<float>(i + 1)) << i;
        EXPECT_EQ(mesh.GetVertex(i).normal[2], 1.0f) << i;
        EXPECT_EQ(mesh.GetVertex(i).removed, 0) << i;
    }
    EXPECT_POINT_EXACT(mesh.GetVertexPoint(0), Point(1, 0, 0)); // old vertex 1
    EXPECT_POINT_EXACT(mesh.GetVertexPoint(4), Point(1, 1, 0)); // old vertex 5

    // The old corners (1, 5, 2) each move down by one to (0, 4, 1), with the winding kept.
    const IndexedMesh::Triangle& t = mesh.GetTriangle(0);
    EXPECT_EQ(t.vertex0, 0);
    EXPECT_EQ(t.vertex1, 4);
    EXPECT_EQ(t.vertex2, 1);
    EXPECT_EQ(t.userFlag, 7);
    // Compact carries userFlag over but resets userFlag2, which was 3 before the call.
    EXPECT_EQ(t.userFlag2, 0);
    EXPECT_EQ(t.removed, 0);
    EXPECT_FLOAT_EQ(t.normal[2], 1.0f);

    EXPECT_EQ(SetOf(mesh.GetVertex(0).triangleSet), (std::vector<int>{0}));
    EXPECT_EQ(SetOf(mesh.GetVertex(1).triangleSet), (std::vector<int>{0}));
    // Old vertices 3 and 4 lost all their triangles but were not marked, so they survive as unused
    // vertices.
    EXPECT_TRUE(mesh.GetVertex(2).triangleSet.empty());
    EXPECT_TRUE(mesh.GetVertex(3).triangleSet.empty());
    EXPECT_EQ(SetOf(mesh.GetVertex(4).triangleSet), (std::vector<int>{0}));

    // The renumbered mesh stays editable.
    EXPECT_EQ(mesh.AddTriangle(0, 2, 1, 0), 1);
    EXPECT_EQ(SetOf(mesh.GetVertex(1).triangleSet), (std::vector<int>{0, 1}));
}

TEST(IndexedMesh, CompactDropsLiveTrianglesOfRemovedVertices)
{
    IndexedMesh mesh = TwoTriangles();
    mesh.GetVertex(0).removed = 1; // triangle 0 is left live
    // Triangle 0 has a corner without a new number, so it has to go as well. Triangle 1 changes
    // from (2, 1, 3) to (1, 0, 2).
    mesh.Compact();
    ASSERT_EQ(mesh.GetVertexCount(), 3);
    ASSERT_EQ(mesh.GetTriangleCount(), 1);
    const IndexedMesh::Triangle& t = mesh.GetTriangle(0);
    EXPECT_EQ(t.vertex0, 1);
    EXPECT_EQ(t.vertex1, 0);
    EXPECT_EQ(t.vertex2, 2);
    EXPECT_EQ(SetOf(mesh.GetVertex(0).triangleSet), (std::vector<int>{0}));
}

TEST(IndexedMesh, CompactWithoutRemovalsKeepsEverything)
{
    IndexedMesh mesh = Torus(8, 6);
    const IndexedMesh before = mesh;
    mesh.Compact();
    ASSERT_EQ(mesh.GetVertexCount(), before.GetVertexCount());
    ASSERT_EQ(mesh.GetTriangleCount(), before.GetTriangleCount());
    for (int i = 0; i < mesh.GetTriangleCount(); ++i) {
        EXPECT_EQ(mesh.GetTriangle(i).vertex0, before.GetTriangle(i).vertex0);
        EXPECT_EQ(mesh.GetTriangle(i).vertex2, before.GetTriangle(i).vertex2);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(mesh.GetTriangle(i).normal[k], before.GetTriangle(i).normal[k]);
    }
    for (int i = 0; i < mesh.GetVertexCount(); ++i)
        EXPECT_EQ(SetOf(mesh.GetVertex(i).triangleSet), SetOf(before.GetVertex(i).triangleSet)) << i;
}

TEST(IndexedMesh, ClearRemovesEverything)
{
    IndexedMesh mesh = Torus(8, 6);
    mesh.Clear();
    EXPECT_EQ(mesh.GetVertexCount(), 0);
    EXPECT_EQ(mesh.GetTriangleCount(), 0);
    // Zero capacity shows that the storage is given back, which clearing the vectors' contents
    // alone would not do.
    EXPECT_EQ(mesh.vertices.capacity(), 0u);
    EXPECT_EQ(mesh.triangles.capacity(), 0u);
    EXPECT_EQ(mesh.AddVertex(1, 2, 3), 0);
}

TEST(IndexedMeshTriangleSet, BehavesAsASortedSet)
{
    // The fixed seed makes each run use the same sequence, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round) {
        IndexedMesh::TriangleSet set;
        std::set<int> reference;
        // Runs from 1 to 148 possible values. Small ranges hit the same value often and so test
        // repeated inserts and erases of absent values.
        const int range = 1 + round * 3; // from always-inline to heap-backed sets
        for (int op = 0; op < 200; ++op) {
            const int value = static_cast<int>(random() % static_cast<unsigned>(range));
            if (random() % 3 == 0) {
                EXPECT_EQ(set.erase(value), reference.erase(value));
            } else {
                // Here insert returns just the bool that std::set returns as the second half of a
                // pair.
                EXPECT_EQ(set.insert(value), reference.insert(value).second);
            }
            EXPECT_EQ(set.count(value), reference.count(value));
        }
        // Must stop on a mismatch: std::equal below takes no end for the reference and would read
        // past it if the set were larger.
        ASSERT_EQ(set.size(), reference.size());
        EXPECT_TRUE(std::equal(set.begin(), set.end(), reference.begin()));
        EXPECT_EQ(set.empty(), reference.empty());
    }
}

TEST(IndexedMeshTriangleSet, CopyMoveAndClear)
{
    for (const int n : {0, 3, 6, 7, 40}) {
        IndexedMesh::TriangleSet set;
        for (int i = 0; i < n; ++i)
            set.insert(2 * i);
        const std::vector<int> values = SetOf(set);

        IndexedMesh::TriangleSet copy(set);
        EXPECT_EQ(SetOf(copy), values) << n;
        // All other values are even and not negative, so -1 is new and has to go in front of
        // everything.
        copy.insert(-1);
        EXPECT_EQ(SetOf(set), values) << n; // independent storage

        IndexedMesh::TriangleSet assigned;
        assigned.insert(99);
        assigned = set;
        EXPECT_EQ(SetOf(assigned), values) << n;

        IndexedMesh::TriangleSet moved(std::move(copy));
        EXPECT_EQ(moved.size(), static_cast<size_t>(n + 1)) << n;
        // The standard containers do not promise this in general; here a moved-from set must be
        // empty and usable again.
        EXPECT_TRUE(copy.empty()) << n; // a moved-from set is empty
        copy.insert(5);
        EXPECT_EQ(SetOf(copy), (std::vector<int>{5}));

        IndexedMesh::TriangleSet target;
        for (int i = 0; i < 20; ++i)
            target.insert(i);
        // The 20 values already in the target must be replaced, not merged.
        target = std::move(moved);
        EXPECT_EQ(target.size(), static_cast<size_t>(n + 1)) << n;
        EXPECT_EQ(*target.begin(), -1) << n;

        assigned.clear();
        EXPECT_TRUE(assigned.empty());
        assigned.insert(3);
        EXPECT_EQ(SetOf(assigned), (std::vector<int>{3}));
    }
}

TEST(IndexedMesh, LargeClosedTorusHasNoBorderEdges)
{
    // 1000 x 1000 grid: one million vertices, two million triangles.
    const int rings = 1000;
    const int segments = 1000;
    IndexedMesh mesh = Torus(rings, segments);
    ASSERT_EQ(mesh.GetVertexCount(), rings * segments);
    ASSERT_EQ(mesh.GetTriangleCount(), 2 * rings * segments);
    EXPECT_TRUE(mesh.GetBorderEdges().empty());

    int wrongValence = 0;
    // Sampling every 97th vertex keeps the check short, and as 97 shares no factor with 1000 the
    // samples spread over all segments. On the closed grid each vertex has six triangles and six
    // neighbours.
    for (int i = 0; i < mesh.GetVertexCount(); i += 97) {
        if (mesh.GetVertex(i).triangleSet.size() != 6 || mesh.GetVertexTriangles(i).size() != 6)
            ++wrongValence;
    }
    EXPECT_EQ(wrongValence, 0);

    // Cut away the first 100 rings: a tube with two border loops remains.
    for (int i = 0; i < 100 * segments; ++i) {
        mesh.GetVertex(i).removed = 1;
        for (const int t : mesh.GetVertex(i).triangleSet)
            mesh.GetTriangle(t).removed = 1;
    }
    mesh.Compact();
    EXPECT_EQ(mesh.GetVertexCount(), 900 * segments);
    // 900 rings leave 899 bands between them, each with 1000 cells of two triangles. The bands to
    // the first and last removed ring are lost too.
    EXPECT_EQ(mesh.GetTriangleCount(), 2 * 899 * segments);
    const std::vector<IndexedMesh::Edge> border = mesh.GetBorderEdges();
    EXPECT_EQ(border.size(), static_cast<size_t>(2 * segments));
    for (const IndexedMesh::Edge& e : border) {
        // After renumbering, old ring 100 is ring 0 and old ring 999 is ring 899. Both ends of a
        // border edge must lie in the same ring, as each loop runs around the tube.
        const int ring = e.vertex0 / segments;
        EXPECT_TRUE(ring == 0 || ring == 899) << e.vertex0;
        EXPECT_EQ(e.vertex1 / segments, ring);
        EXPECT_EQ(e.otherTriangle, -1);
    }
}
