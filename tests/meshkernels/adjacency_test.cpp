// Per-vertex face, neighbour, edge-face and edge-id lists.
#include "meshkernels/adjacency.h"

#include "meshfixtures.h"
#include "support/logcapture.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::VertexConnections;
using Vreo::Math::Point;
using Vreo::Utils::MemoryBlockPool;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

// The size is in bytes. It is far larger than the biggest list built here, so allocation fails
// just in the test that passes its own tiny size.
constexpr int kBlockSize = 10000000;

using Lists = std::vector<std::vector<int32_t>>;

// The lists of one build, with or without a pool behind them.
struct ListSet
{
    // The lists keep the address of this object's own pool, so a set must be built in place: a
    // copy or move would leave them pointing at the old object's pool.
    explicit ListSet(uint32_t n, bool withPool, int blockSize = kBlockSize) : pool(blockSize), lists(n)
    {
        // A null pool makes a list take its storage from the heap instead.
        for (VertexConnections& list : lists)
            list.pool = withPool ? &pool : nullptr;
    }
    Lists Entries() const
    {
        Lists out;
        // A list that received no storage has null entries and is shown as empty. The range ends
        // at count, since capacity may be larger than what was filled.
        for (const VertexConnections& list : lists)
            out.push_back(list.entries == nullptr ? std::vector<int32_t>()
                                                  : std::vector<int32_t>(list.entries, list.entries + list.count));
        return out;
    }
    std::vector<uint32_t> Capacities() const
    {
        std::vector<uint32_t> out;
        for (const VertexConnections& list : lists)
            out.push_back(list.capacity);
        return out;
    }

    // Declared before the lists, so it is built first and destroyed last; the lists point to it
    // for as long as they live.
    MemoryBlockPool pool;
    std::vector<VertexConnections> lists;
};

// Two faces sharing the diagonal 0-2 of a unit square, and vertex 4 that no face uses.
Mesh Square()
{
    Mesh mesh;
    mesh.AddVertex(Point(0, 0, 0));
    mesh.AddVertex(Point(1, 0, 0));
    mesh.AddVertex(Point(1, 1, 0));
    mesh.AddVertex(Point(0, 1, 0));
    mesh.AddVertex(Point(5, 5, 5));
    // Both faces turn the same way, so the first runs along the diagonal from 2 to 0 and the
    // second from 0 to 2. The directed lists therefore hold it once at each end.
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(0, 2, 3);
    return mesh;
}

enum class Builder { kVertexFace, kNeighbour, kEdgeFace, kEdgeFaceDirected, kEdgeId };

// Gives the builders one signature so that the tests can loop over them. The edge count is passed
// on just for edge ids; with the other builders it keeps the caller's value.
bool Build(Builder builder, ListSet& set, const Mesh& mesh, uint32_t& edgeCount)
{
    VertexConnections* lists = set.lists.data();
    const uint32_t n = mesh.VertexCount();
    switch (builder) {
    case Builder::kVertexFace:
        return Kernels::BuildVertexFaceLists(lists, n, mesh.faces.data(), mesh.FaceCount());
    case Builder::kNeighbour:
        return Kernels::BuildVertexNeighbourLists(lists, n, mesh.faces.data(), mesh.FaceCount());
    case Builder::kEdgeFace:
        return Kernels::BuildEdgeFaceLists(lists, n, mesh.faces.data(), mesh.FaceCount(), false);
    case Builder::kEdgeFaceDirected:
        return Kernels::BuildEdgeFaceLists(lists, n, mesh.faces.data(), mesh.FaceCount(), true);
    case Builder::kEdgeId:
        return Kernels::BuildEdgeIdLists(lists, n, mesh.faces.data(), mesh.FaceCount(), edgeCount);
    }
    return false;
}

struct SquareCase
{
    const char* name;
    Builder builder;
    // Entries come in groups whose size depends on the builder. Vertex-face and neighbour lists
    // hold single integers, edge-face lists hold pairs (other vertex, face), and edge-id lists
    // hold triples (other vertex, face, edge id).
    Lists expected;
    // One integer is reserved per face corner for vertex-face lists, two for neighbours, four for
    // edge-face and six for edge ids. Vertex 0 has two corners and so gets 2, 4, 8 or 12. The
    // reservation is an upper bound: vertex 3 gets 4 for undirected edge-face lists but stays
    // empty, because its edges are stored at their lower vertex.
    std::vector<uint32_t> capacities; // the reservation: fixed integers per face corner
};

const SquareCase kSquareCases[] = {
    {"VertexFace", Builder::kVertexFace, {{0, 1}, {0}, {0, 1}, {1}, {}}, {2, 1, 2, 1, 0}},
    // Face (0, 1, 2): 0 gets 1, 2; 1 gets 0, 2; 2 gets 1, 0. Face (0, 2, 3): 0 gets 3;
    // 2 gets 3 (0 is held); 3 gets 2, 0.
    {"Neighbour", Builder::kNeighbour, {{1, 2, 3}, {0, 2}, {1, 0, 3}, {2, 0}, {}}, {4, 2, 4, 2, 0}},
    {"EdgeFace", Builder::kEdgeFace, {{1, 0, 2, 0, 2, 1, 3, 1}, {2, 0}, {3, 1}, {}, {}}, {8, 4, 8, 4, 0}},
    {"EdgeFaceDirected", Builder::kEdgeFaceDirected, {{1, 0, 2, 1}, {2, 0}, {0, 0, 3, 1}, {0, 1}, {}},
     {8, 4, 8, 4, 0}},
    // Ids by first appearance: 0-1 is 0, 1-2 is 1, 0-2 is 2 (twice), 2-3 is 3, 0-3 is 4.
    {"EdgeId", Builder::kEdgeId, {{1, 0, 0, 2, 0, 2, 2, 1, 2, 3, 1, 4}, {2, 0, 1}, {3, 1, 3}, {}, {}},
     {12, 6, 12, 6, 0}},
};

// The parameter selects the storage: true for the pool, false for the heap. Both must give the
// same entries and the same capacities.
class AdjacencyStorage : public ::testing::TestWithParam<bool>
{
};

TEST_P(AdjacencyStorage, SquareListsAreExactAndSizedByTheReservation)
{
    const Mesh square = Square();
    for (const SquareCase& c : kSquareCases) {
        SCOPED_TRACE(c.name);
        ListSet set(square.VertexCount(), GetParam());
        uint32_t edgeCount = 0;
        EXPECT_TRUE(Build(c.builder, set, square, edgeCount));
        EXPECT_EQ(c.expected, set.Entries());
        EXPECT_EQ(c.capacities, set.Capacities());
        if (c.builder == Builder::kEdgeId) {
            // Four sides and one diagonal, which counts once although both faces have it.
            EXPECT_EQ(5u, edgeCount);
        }
    }
}

TEST_P(AdjacencyStorage, ListsCanBeBuiltAgainIntoTheSameArray)
{
    const Mesh square = Square();
    for (const SquareCase& c : kSquareCases) {
        SCOPED_TRACE(c.name);
        ListSet set(square.VertexCount(), GetParam());
        uint32_t edgeCount = 0;
        ASSERT_TRUE(Build(c.builder, set, square, edgeCount));
        // Ids continue from the count passed in, so without this reset the second build would
        // number its edges from 5. The lists are deliberately not cleared: the builder has to
        // start them afresh, or the entries would appear twice.
        edgeCount = 0;
        ASSERT_TRUE(Build(c.builder, set, square, edgeCount));
        EXPECT_EQ(c.expected, set.Entries());
    }
}

TEST_P(AdjacencyStorage, ObjectWithoutFacesLeavesEveryListEmpty)
{
    Mesh points;
    points.AddVertex(Point(0, 0, 0));
    points.AddVertex(Point(1, 0, 0));
    for (const SquareCase& c : kSquareCases) {
        SCOPED_TRACE(c.name);
        ListSet set(points.VertexCount(), GetParam());
        // A start other than zero tells a count left unchanged from one that was reset.
        uint32_t edgeCount = 7;
        EXPECT_TRUE(Build(c.builder, set, points, edgeCount));
        // Two empty lists, one for each vertex.
        EXPECT_EQ(Lists(2), set.Entries());
        EXPECT_EQ(7u, edgeCount);
    }
}

INSTANTIATE_TEST_SUITE_P(HeapAndPool, AdjacencyStorage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Pool" : "Heap"; });

TEST(Adjacency, EdgeIdsStartFromTheCountGiven)
{
    const Mesh square = Square();
    ListSet set(square.VertexCount(), true);
    uint32_t edgeCount = 7;
    ASSERT_TRUE(Kernels::BuildEdgeIdLists(set.lists.data(), square.VertexCount(), square.faces.data(),
                                          square.FaceCount(), edgeCount));
    EXPECT_EQ(12u, edgeCount);
    // Each id is 7 higher than in the table above: 0 becomes 7, 2 becomes 9 and 4 becomes 11. Five
    // new edges bring the count to 12.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 7, 2, 0, 9, 2, 1, 9, 3, 1, 11}), set.Entries()[0]);
}

TEST(Adjacency, FaceEdgeIds)
{
    const Mesh square = Square();
    ListSet set(square.VertexCount(), true);
    uint32_t edgeCount = 0;
    ASSERT_TRUE(Kernels::BuildEdgeIdLists(set.lists.data(), square.VertexCount(), square.faces.data(),
                                          square.FaceCount(), edgeCount));
    struct Case
    {
        uint32_t face;
        // The names give the corner positions in the face, not vertex numbers. For face 1, which
        // is (0, 2, 3), they stand for the edges 0-2, 2-3 and 3-0 with ids 2, 3 and 4.
        int e01, e12, e20;
    };
    // Face indices at or past the face count give zeros.
    const Case cases[] = {{0, 0, 1, 2}, {1, 2, 3, 4}, {2, 0, 0, 0}, {1000, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // No edge has the id -5, so an output that was not written stands out. The zero given for
        // a face out of range is also the id of a real edge, so callers should check the face
        // index themselves.
        int e01 = -5, e12 = -5, e20 = -5;
        Kernels::GetFaceEdgeIds(set.lists.data(), square.VertexCount(), square.faces.data(), square.FaceCount(),
                                c.face, e01, e12, e20);
        EXPECT_EQ(c.e01, e01);
        EXPECT_EQ(c.e12, e12);
        EXPECT_EQ(c.e20, e20);
    }
}

TEST(Adjacency, FaceEdgeIdsLeaveEdgesThatAreNotListedAlone)
{
    // Lists of the first face only, asked for the second: only 0-2 is known.
    const Mesh square = Square();
    ListSet set(square.VertexCount(), true);
    uint32_t edgeCount = 0;
    // A face count of 1 stops the builder after the first face, while the lookup below is given
    // both.
    ASSERT_TRUE(Kernels::BuildEdgeIdLists(set.lists.data(), square.VertexCount(), square.faces.data(), 1, edgeCount));
    int e01 = -5, e12 = -5, e20 = -5;
    Kernels::GetFaceEdgeIds(set.lists.data(), square.VertexCount(), square.faces.data(), square.FaceCount(), 1, e01,
                            e12, e20);
    // The first edge of face 1 is the diagonal, which face 0 had already numbered 2.
    EXPECT_EQ(2, e01);
    EXPECT_EQ(-5, e12);
    EXPECT_EQ(-5, e20);
}

TEST(Adjacency, RepeatedVertexAndMissingVertex)
{
    Mesh mesh;
    for (int i = 0; i < 3; ++i)
        mesh.AddVertex(Point(static_cast<float>(i), 0, 0));
    mesh.AddFace(0, 0, 1); // a face that repeats a vertex is listed twice
    mesh.AddFace(0, 1, 9); // names a missing vertex: skipped by every builder
    mesh.AddFace(1, 2, 0);
    ListSet set(mesh.VertexCount(), true);
    ASSERT_TRUE(Kernels::BuildVertexFaceLists(set.lists.data(), mesh.VertexCount(), mesh.faces.data(),
                                              mesh.FaceCount()));
    // Face 1 is left out at its valid vertices 0 and 1 as well, yet later faces keep their own
    // index: the last one is listed as 2, not 1.
    EXPECT_EQ((Lists{{0, 0, 2}, {0, 2}, {2}}), set.Entries());

    ListSet ids(mesh.VertexCount(), true);
    uint32_t edgeCount = 0;
    ASSERT_TRUE(
        Kernels::BuildEdgeIdLists(ids.lists.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), edgeCount));
    // Edges 0-0, 0-1, 1-2, 0-2.
    EXPECT_EQ(4u, edgeCount);
    int e01 = -5, e12 = -5, e20 = -5;
    // Face 1 was skipped when the lists were built, but its edge 0-1 is known from the other
    // faces. Its two edges to the missing vertex 9 have no entry, so those outputs keep their
    // start value.
    Kernels::GetFaceEdgeIds(ids.lists.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), 1, e01, e12,
                            e20);
    EXPECT_EQ(1, e01);
    EXPECT_EQ(-5, e12);
    EXPECT_EQ(-5, e20);
}

// Closed meshes: every undirected edge twice at its lower vertex, every
// half-edge once at its start.
TEST(Adjacency, ClosedMeshes)
{
    const Mesh meshes[] = {MeshFixtures::Cube(), MeshFixtures::Tetrahedron(), MeshFixtures::Icosphere(2),
                           MeshFixtures::TorusGrid(12, 8)};
    for (const Mesh& mesh : meshes) {
        SCOPED_TRACE(mesh.FaceCount());
        const uint32_t n = mesh.VertexCount();
        const uint32_t faceCount = mesh.FaceCount();
        // Counts each directed edge straight from the faces, as a reference that does not depend
        // on the builders.
        std::map<std::pair<uint32_t, uint32_t>, int> halfEdges;
        for (const auto& face : mesh.faces)
            for (int k = 0; k < 3; ++k)
                ++halfEdges[{face.vertices[k], face.vertices[(k + 1) % 3]}];

        ListSet ids(n, true);
        uint32_t edgeCount = 0;
        ASSERT_TRUE(Kernels::BuildEdgeIdLists(ids.lists.data(), n, mesh.faces.data(), faceCount, edgeCount));
        // Each face has three sides and each edge of a closed mesh belongs to two faces, so 12
        // faces make 18 edges.
        EXPECT_EQ(3 * faceCount / 2, edgeCount);
        std::map<int32_t, int> perId;
        std::map<int32_t, std::pair<uint32_t, uint32_t>> edgeOfId;
        size_t triples = 0;
        for (uint32_t v = 0; v < n; ++v) {
            const VertexConnections& list = ids.lists[v];
            // The loop below steps by three, so an incomplete triple would make it read past the
            // end of the list.
            ASSERT_EQ(0u, list.count % 3);
            for (uint32_t i = 0; i < list.count; i += 3) {
                const uint32_t higher = static_cast<uint32_t>(list.entries[i]);
                EXPECT_LT(v, higher);
                ++perId[list.entries[i + 2]];
                const auto edge = std::make_pair(v, higher);
                // emplace keeps an entry that is already there and returns it, so the comparison
                // fails if one id is given to two different edges.
                const auto known = edgeOfId.emplace(list.entries[i + 2], edge);
                EXPECT_EQ(edge, known.first->second);
                ++triples;
            }
        }
        // One triple for each side of each face; an edge shared by two faces has two triples with
        // the same id.
        EXPECT_EQ(3u * faceCount, triples);
        EXPECT_EQ(edgeCount, perId.size());
        for (const auto& id : perId)
            EXPECT_EQ(2, id.second);
        for (uint32_t f = 0; f < faceCount; ++f) {
            // The map has no key -1, so an output left unwritten makes the lookup with at() throw.
            int e[3] = {-1, -1, -1};
            Kernels::GetFaceEdgeIds(ids.lists.data(), n, mesh.faces.data(), faceCount, f, e[0], e[1], e[2]);
            for (int k = 0; k < 3; ++k) {
                const uint32_t p = mesh.faces[f].vertices[k];
                const uint32_t q = mesh.faces[f].vertices[(k + 1) % 3];
                // The two vertices are sorted because the map stores each edge with its lower
                // vertex first, while a face may walk it either way.
                EXPECT_EQ(std::make_pair(std::min(p, q), std::max(p, q)), edgeOfId.at(e[k]));
            }
        }

        for (bool directed : {false, true}) {
            SCOPED_TRACE(directed ? "directed" : "undirected");
            ListSet pairs(n, true);
            ASSERT_TRUE(Kernels::BuildEdgeFaceLists(pairs.lists.data(), n, mesh.faces.data(), faceCount, directed));
            std::map<std::pair<uint32_t, uint32_t>, int> seen;
            for (uint32_t v = 0; v < n; ++v) {
                const VertexConnections& list = pairs.lists[v];
                for (uint32_t i = 0; i < list.count; i += 2) {
                    const uint32_t other = static_cast<uint32_t>(list.entries[i]);
                    const auto& face = mesh.faces[static_cast<size_t>(list.entries[i + 1])];
                    if (!directed) {
                        EXPECT_LT(v, other);
                    }
                    // The face really has the edge, in this direction when directed.
                    bool has = false;
                    for (int k = 0; k < 3; ++k) {
                        const uint32_t p = face.vertices[k];
                        const uint32_t q = face.vertices[(k + 1) % 3];
                        has = has || (p == v && q == other) || (!directed && p == other && q == v);
                    }
                    EXPECT_TRUE(has);
                    ++seen[{v, other}];
                }
            }
            // Undirected lists put both halves of an edge under its lower vertex, which gives half
            // as many keys, each seen twice. Directed lists keep the halves apart and show each
            // once.
            EXPECT_EQ(directed ? halfEdges.size() : halfEdges.size() / 2, seen.size());
            for (const auto& entry : seen)
                EXPECT_EQ(directed ? 1 : 2, entry.second);
        }

        ListSet neighbours(n, true);
        ASSERT_TRUE(Kernels::BuildVertexNeighbourLists(neighbours.lists.data(), n, mesh.faces.data(), faceCount));
        for (uint32_t v = 0; v < n; ++v) {
            // In a closed mesh with consistent winding, each neighbour of v is reached by a
            // half-edge that starts at v, so collecting the end points of those is enough.
            std::set<int32_t> expected;
            for (const auto& edge : halfEdges)
                if (edge.first.first == v)
                    expected.insert(static_cast<int32_t>(edge.first.second));
            const std::vector<int32_t> entries = neighbours.Entries()[v];
            EXPECT_EQ(expected, std::set<int32_t>(entries.begin(), entries.end()));
            // Turning the entries into a set hides repeats, so the sizes are compared as well.
            EXPECT_EQ(expected.size(), entries.size()); // no neighbour twice
        }
    }
}

// More than 65,535 entries in one list (a fan of 70,000 faces around vertex 0).
TEST(Adjacency, ListCountsBeyondSixteenBits)
{
    const uint32_t kFaces = 70000;
    Mesh fan;
    fan.AddVertex(Point(0, 0, 0));
    // The loop runs once more than there are faces, because an open fan needs one more rim vertex
    // than it has faces.
    for (uint32_t i = 0; i <= kFaces; ++i)
        fan.AddVertex(Point(static_cast<float>(i), 1, 0));
    for (uint32_t i = 1; i <= kFaces; ++i)
        fan.AddFace(0, i, i + 1);
    ListSet set(fan.VertexCount(), true);
    ASSERT_TRUE(Kernels::BuildVertexFaceLists(set.lists.data(), fan.VertexCount(), fan.faces.data(), fan.FaceCount()));
    const VertexConnections& centre = set.lists[0];
    // Stops here on a wrong count, since the loop below reads the raw entries up to that number.
    ASSERT_EQ(kFaces, centre.count);
    for (uint32_t f = 0; f < kFaces; ++f)
        ASSERT_EQ(static_cast<int32_t>(f), centre.entries[f]);

    // Edge ids: two triples a face at the centre, 66,000 integers from 11,000 faces.
    Mesh small;
    // The centre and 11,001 rim vertices are exactly what the first 11,000 faces use; the last of
    // them is (0, 11000, 11001).
    small.vertices.assign(fan.vertices.begin(), fan.vertices.begin() + 11002);
    small.faces.assign(fan.faces.begin(), fan.faces.begin() + 11000);
    ListSet ids(small.VertexCount(), true);
    uint32_t edgeCount = 0;
    ASSERT_TRUE(Kernels::BuildEdgeIdLists(ids.lists.data(), small.VertexCount(), small.faces.data(),
                                          small.FaceCount(), edgeCount));
    // 11,001 spokes and 11,000 rim edges make 22,001.
    EXPECT_EQ(2u * 11000 + 1, edgeCount);
    ASSERT_EQ(3u * 2 * 11000, ids.lists[0].count);
    for (uint32_t f = 0; f < 11000; ++f) {
        // Face f: edge 0-(f+1) (new unless f > 0) and edge (f+2)-0 (new), both at vertex 0.
        EXPECT_EQ(static_cast<int32_t>(f + 1), ids.lists[0].entries[6 * f]);
        EXPECT_EQ(static_cast<int32_t>(f + 2), ids.lists[0].entries[6 * f + 3]);
    }
}

// A list that gets no storage stays empty and is reported; the others are filled.
TEST(Adjacency, ListWithoutStorageIsReportedAndLeftEmpty)
{
    // Created before the build so that it is already listening when the failed allocation is
    // logged.
    TestSupport::LogCapture log;
    const Mesh square = Square();
    // Blocks of 4 bytes: one entry fits, lists of two entries get nothing.
    ListSet set(square.VertexCount(), true, 4);
    EXPECT_FALSE(Kernels::BuildVertexFaceLists(set.lists.data(), square.VertexCount(), square.faces.data(),
                                               square.FaceCount()));
    // Vertices 0 and 2 lie in both faces and need 8 bytes, more than a block holds. Vertices 1 and
    // 3 need one entry each and are still filled after the failure at vertex 0, so a return value
    // of false does not mean that all lists are empty.
    EXPECT_EQ((Lists{{}, {0}, {}, {1}, {}}), set.Entries());
    // The capacity must not keep the size that was asked for, or later code would take the list to
    // have room.
    EXPECT_EQ(0u, set.lists[0].capacity);
    EXPECT_TRUE(log.Messages().contains("VertexConnections::MemoryAlloc memory error 1"));

    // Vertex 0 needs at least two integers with every builder, so each one has to report failure
    // here.
    for (const SquareCase& c : kSquareCases) {
        SCOPED_TRACE(c.name);
        ListSet tiny(square.VertexCount(), true, 4);
        uint32_t edgeCount = 0;
        EXPECT_FALSE(Build(c.builder, tiny, square, edgeCount));
        // A builder that ignored the failed reservation would count entries it had nowhere to
        // store.
        for (const auto& list : tiny.lists)
            EXPECT_LE(list.count, list.capacity);
    }
}

} // namespace
