// Border edges of open meshes and the longest border loop: direction against
// the face winding, loop numbering, the tie rule and the chaining passes.
#include "meshkernels/borderloop.h"

#include "meshfixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using Vreo::Geometry::MeshFace;
using Vreo::Math::Point;
namespace MeshKernels = Vreo::Geometry::MeshKernels;
using MeshKernels::BorderEdge;

namespace {

using Pair = std::pair<int32_t, int32_t>;

std::vector<Pair> Pairs(const std::vector<BorderEdge>& edges)
{
    std::vector<Pair> pairs;
    for (const BorderEdge& e : edges)
        pairs.emplace_back(e.from, e.to);
    return pairs;
}

std::vector<BorderEdge> Edges(const std::vector<Pair>& pairs)
{
    std::vector<BorderEdge> edges;
    for (const Pair& p : pairs) {
        BorderEdge e;
        e.from = p.first;
        e.to = p.second;
        e.mark = 5;
        edges.push_back(e);
    }
    return edges;
}

// A flat grid of w x h squares, two counter-clockwise triangles each; vertex
// (i, j) is j * (w + 1) + i. A square listed in `holes` is left out.
MeshFixtures::Mesh Grid(uint32_t w, uint32_t h, const std::set<std::pair<uint32_t, uint32_t>>& holes = {})
{
    MeshFixtures::Mesh mesh;
    for (uint32_t j = 0; j <= h; ++j) {
        for (uint32_t i = 0; i <= w; ++i)
            mesh.AddVertex(Point(float(i), float(j), 0.0f));
    }
    for (uint32_t j = 0; j < h; ++j) {
        for (uint32_t i = 0; i < w; ++i) {
            if (holes.count({i, j}))
                continue;
            const uint32_t a = j * (w + 1) + i, b = a + 1, c = a + w + 2, d = a + w + 1;
            mesh.AddFace(a, b, c);
            mesh.AddFace(a, c, d);
        }
    }
    return mesh;
}

// Every edge starts where the one before ends, and the last ends at the first's start.
::testing::AssertionResult IsClosedChain(const std::vector<BorderEdge>& loop)
{
    for (size_t i = 0; i < loop.size(); ++i) {
        const BorderEdge& next = loop[(i + 1) % loop.size()];
        if (loop[i].to != next.from)
            return ::testing::AssertionFailure() << "edge " << i << " ends at " << loop[i].to << ", the next starts at "
                                                 << next.from;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(BorderLoopTest, ClosedMeshHasNoBorder)
{
    for (const auto& mesh : {MeshFixtures::Cube(), MeshFixtures::Icosphere(2), MeshFixtures::TorusGrid(8, 6)}) {
        std::vector<BorderEdge> loop = Edges({{1, 2}});
        EXPECT_FALSE(MeshKernels::FindLongestBorderLoop(mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), loop));
        EXPECT_TRUE(loop.empty());
    }
    std::vector<BorderEdge> loop;
    EXPECT_FALSE(MeshKernels::FindLongestBorderLoop(0, nullptr, 0, loop)) << "no faces";
}

TEST(BorderLoopTest, StripOfTwoTrianglesGivesOneOrderedLoopAgainstTheWinding)
{
    // 0 (0,0), 1 (1,0), 2 (0,1), 3 (1,1); faces (0,1,3), (0,3,2) counter-clockwise.
    const MeshFixtures::Mesh strip = Grid(1, 1);
    std::vector<BorderEdge> edges;
    MeshKernels::FindBorderEdges(strip.VertexCount(), strip.faces.data(), strip.FaceCount(), edges);
    // At vertex 0: 0-1 (face 0 runs 0->1), 0-2 (face 1 runs 2->0); at 1: 1-3; at 2: 2-3 (face 1 runs 3->2).
    EXPECT_EQ(Pairs(edges), (std::vector<Pair>{{1, 0}, {0, 2}, {3, 1}, {2, 3}}));

    std::vector<BorderEdge> loop;
    ASSERT_TRUE(MeshKernels::FindLongestBorderLoop(strip.VertexCount(), strip.faces.data(), strip.FaceCount(), loop));
    // Clockwise, against the faces: the second pass picks up 3->1.
    EXPECT_EQ(Pairs(loop), (std::vector<Pair>{{1, 0}, {0, 2}, {2, 3}, {3, 1}}));
    EXPECT_TRUE(IsClosedChain(loop));
    for (const BorderEdge& e : loop)
        EXPECT_EQ(e.mark, 1);
}

TEST(BorderLoopTest, ScanWithAHoleKeepsTheLargerRim)
{
    // A 5 x 5 grid without its middle square: rim of 20 edges, hole of 4.
    const MeshFixtures::Mesh scan = Grid(5, 5, {{2, 2}});
    std::vector<BorderEdge> all;
    MeshKernels::FindBorderEdges(scan.VertexCount(), scan.faces.data(), scan.FaceCount(), all);
    EXPECT_EQ(all.size(), 24u);
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(MeshKernels::FindLongestBorderLoop(scan.VertexCount(), scan.faces.data(), scan.FaceCount(), loop));
    ASSERT_EQ(loop.size(), 20u);
    EXPECT_TRUE(IsClosedChain(loop));
    for (const BorderEdge& e : loop) {
        const Point& p = scan.vertices[static_cast<size_t>(e.from)].position;
        EXPECT_TRUE(p.x == 0 || p.x == 5 || p.y == 0 || p.y == 5) << "an edge of the outer rim";
    }
}

TEST(BorderLoopTest, EqualLoopsGoToTheOneFoundFirst)
{
    // Two separate strips: the lower-numbered vertices' loop wins the tie.
    MeshFixtures::Mesh mesh = Grid(1, 1);
    const MeshFixtures::Mesh second = Grid(1, 1);
    for (const auto& v : second.vertices)
        mesh.AddVertex(v.position + Point(5, 0, 0));
    // The second strip's faces come first in the face list.
    std::vector<MeshFace> faces;
    for (MeshFace f : second.faces) {
        for (uint32_t& c : f.vertices)
            c += 4;
        faces.push_back(f);
    }
    faces.insert(faces.end(), mesh.faces.begin(), mesh.faces.end());
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(MeshKernels::FindLongestBorderLoop(8, faces.data(), static_cast<uint32_t>(faces.size()), loop));
    ASSERT_EQ(loop.size(), 4u);
    for (const BorderEdge& e : loop)
        EXPECT_LT(e.from, 4);
}

TEST(BorderLoopTest, KeepLongestLoopChainsInPasses)
{
    struct Case
    {
        const char* name;
        std::vector<Pair> edges;
        std::vector<Pair> expected;
    };
    const Case cases[] = {
        {"stored out of order: a second pass takes the rest",
         {{3, 4}, {1, 2}, {4, 1}, {2, 3}},
         {{3, 4}, {4, 1}, {1, 2}, {2, 3}}},
        {"a short loop and a long one", {{7, 8}, {8, 7}, {1, 2}, {2, 3}, {3, 1}}, {{1, 2}, {2, 3}, {3, 1}}},
        // Two triangles through vertex 1. Within a pass the scan goes on after
        // the edge just taken: after 3->1 (third) it finds 1->5 before 1->2
        // comes round in the next pass, and the chain takes both triangles.
        {"figure eight, both cycles", {{2, 3}, {1, 2}, {3, 1}, {1, 5}, {5, 6}, {6, 1}},
         {{2, 3}, {3, 1}, {1, 5}, {5, 6}, {6, 1}, {1, 2}}},
        // Here 1->2 follows 3->1 in the same pass and closes the chain early.
        {"figure eight, one cycle", {{2, 3}, {3, 1}, {1, 2}, {1, 5}, {5, 6}, {6, 1}}, {{2, 3}, {3, 1}, {1, 2}}},
        // From 0, the edge 0->1 ends where nothing starts: 2->0 is never reached.
        {"not a simple cycle: the rest is dropped", {{0, 1}, {2, 0}, {0, 2}}, {{0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BorderEdge> edges = Edges(c.edges);
        MeshKernels::KeepLongestLoop(edges);
        EXPECT_EQ(Pairs(edges), c.expected);
        for (const BorderEdge& e : edges)
            EXPECT_EQ(e.mark, 1);
    }
}

TEST(BorderLoopTest, LongRimIsChainedWhole)
{
    // A strip of 300 squares: a rim of 602 edges in one chain.
    const MeshFixtures::Mesh strip = Grid(300, 1);
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(MeshKernels::FindLongestBorderLoop(strip.VertexCount(), strip.faces.data(), strip.FaceCount(), loop));
    EXPECT_EQ(loop.size(), 602u);
    EXPECT_TRUE(IsClosedChain(loop));
    std::set<Pair> distinct;
    for (const BorderEdge& e : loop)
        distinct.emplace(e.from, e.to);
    EXPECT_EQ(distinct.size(), loop.size());
}

TEST(BorderLoopTest, FanAroundOneVertexIsCountedRight)
{
    // 40 triangles around vertex 0 (a fan longer than the short-list path),
    // open between the last and the first spoke.
    MeshFixtures::Mesh fan;
    fan.AddVertex(Point(0, 0, 0));
    for (int i = 0; i <= 40; ++i)
        fan.AddVertex(Point(std::cos(i * 0.15f), std::sin(i * 0.15f), 0));
    for (uint32_t i = 1; i <= 40; ++i)
        fan.AddFace(0, i, i + 1);
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(MeshKernels::FindLongestBorderLoop(fan.VertexCount(), fan.faces.data(), fan.FaceCount(), loop));
    EXPECT_EQ(loop.size(), 42u);
    EXPECT_TRUE(IsClosedChain(loop));
}

TEST(BorderLoopTest, FacesWithAMissingVertexAreIgnored)
{
    MeshFixtures::Mesh strip = Grid(1, 1);
    strip.AddFace(0, 2, 9);
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(MeshKernels::FindLongestBorderLoop(strip.VertexCount(), strip.faces.data(), strip.FaceCount(), loop));
    EXPECT_EQ(loop.size(), 4u);
}
