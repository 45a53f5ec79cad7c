// Edges not shared by exactly two faces, edges walked twice the same way, and edges
// walked more often one way than the other.
#include "meshkernels/edgecheck.h"

#include "meshfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;
using Kernels::EdgeCounter;

namespace {

using Triples = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;

Triples AsTriples(const std::vector<EdgeCounter>& edges)
{
    Triples out;
    for (const EdgeCounter& e : edges)
        out.emplace_back(e.first, e.second, e.counter);
    return out;
}

// The plain definition: a map of ordered pairs, every face adds both directions of its three edges.
Triples Reference(const Mesh& mesh)
{
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> counters;
    for (const MeshFace& face : mesh.faces) {
        const uint32_t a = face.vertices[0], b = face.vertices[1], c = face.vertices[2];
        for (const auto& pair : {std::make_pair(a, b), std::make_pair(b, a), std::make_pair(b, c),
                                 std::make_pair(c, b), std::make_pair(c, a), std::make_pair(a, c)})
            ++counters[pair];
    }
    Triples out;
    for (const auto& entry : counters)
        if (entry.second != 2)
            out.emplace_back(entry.first.first, entry.first.second, entry.second);
    return out;
}

// Each undirected edge (lower, higher) with the faces that use it and how many more walk it
// from the lower vertex than from the higher one.
std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, int>> EdgeUses(const Mesh& mesh)
{
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, int>> edges;
    for (const MeshFace& face : mesh.faces) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t p = face.vertices[k];
            const uint32_t q = face.vertices[(k + 1) % 3];
            auto& entry = edges[std::minmax(p, q)];
            ++entry.first;
            entry.second += p < q ? 1 : -1;
        }
    }
    return edges;
}

// The edges walked more often one way than the other (uses, both directions), and the
// edges from a vertex to itself as Reference lists them.
Triples UnpairedReference(const Mesh& mesh)
{
    Triples out;
    for (const auto& entry : EdgeUses(mesh)) {
        const uint32_t low = entry.first.first;
        const uint32_t high = entry.first.second;
        if (low == high) {
            if (entry.second.first != 1)
                out.emplace_back(low, low, 2 * entry.second.first);
        } else if (entry.second.second != 0) {
            out.emplace_back(low, high, entry.second.first);
            out.emplace_back(high, low, entry.second.first);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

Mesh CubeWith(void (*edit)(Mesh&))
{
    Mesh mesh = MeshFixtures::Cube();
    edit(mesh);
    return mesh;
}

void FlipFace(Mesh& mesh, size_t face)
{
    std::swap(mesh.faces[face].vertices[0], mesh.faces[face].vertices[2]);
}

struct Case
{
    const char* name;
    Mesh mesh;
    Triples bad;
    Triples flipped;
    Triples unpaired;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Mesh& closed : {MeshFixtures::Cube(), MeshFixtures::Tetrahedron(), MeshFixtures::Icosphere(2),
                               MeshFixtures::TorusGrid(10, 6)})
        cases.push_back({"closed", closed, {}, {}, {}});
    // The cube without its face (0, 2, 1): a border loop of three edges, six pairs.
    cases.push_back({"open",
                     CubeWith([](Mesh& m) { m.faces.erase(m.faces.begin()); }),
                     {{0, 1, 1}, {0, 2, 1}, {1, 0, 1}, {1, 2, 1}, {2, 0, 1}, {2, 1, 1}},
                     {},
                     {{0, 1, 1}, {0, 2, 1}, {1, 0, 1}, {1, 2, 1}, {2, 0, 1}, {2, 1, 1}}});
    // A fin (0, 1, 8) on the cube edge 0-1: three faces on it, and two border edges.
    cases.push_back({"non-manifold",
                     CubeWith([](Mesh& m) {
                         m.AddVertex(Point(0.5f, -1, 0));
                         m.AddFace(0, 1, 8);
                     }),
                     {{0, 1, 3}, {0, 8, 1}, {1, 0, 3}, {1, 8, 1}, {8, 0, 1}, {8, 1, 1}},
                     {},
                     {{0, 1, 3}, {0, 8, 1}, {1, 0, 3}, {1, 8, 1}, {8, 0, 1}, {8, 1, 1}}});
    // Face 0 = (0, 2, 1) turned over to (1, 2, 0): its three edges have two faces each,
    // both walking them the same way.
    cases.push_back({"flipped face",
                     CubeWith([](Mesh& m) { FlipFace(m, 0); }),
                     {},
                     {{0, 1, 2}, {1, 2, 2}, {2, 0, 2}},
                     {{0, 1, 2}, {0, 2, 2}, {1, 0, 2}, {1, 2, 2}, {2, 0, 2}, {2, 1, 2}}});
    // Degenerate faces: an edge from a vertex to itself counts twice per use, so
    // one use passes; the face's other two edges both lie on 1-2, one each way.
    Mesh degenerate = MeshFixtures::Tetrahedron();
    degenerate.AddFace(1, 1, 2);
    cases.push_back({"degenerate", degenerate, {{1, 2, 4}, {2, 1, 4}}, {}, {}});
    Mesh point;
    point.AddVertex(Point());
    point.AddFace(0, 0, 0);
    cases.push_back({"one-point face", point, {{0, 0, 6}}, {}, {{0, 0, 6}}});
    // A second cube on the first one's edge 2-6 (its corners 0 and 4 are that edge):
    // four faces there, two walking it each way, so the surface is closed.
    Mesh touching = MeshFixtures::Cube();
    {
        const Mesh second = MeshFixtures::Cube(1.0f, Point(1, 1, 0));
        std::vector<uint32_t> index(second.vertices.size());
        for (size_t v = 0; v < second.vertices.size(); ++v)
            index[v] = v == 0 ? 2u : (v == 4 ? 6u : touching.AddVertex(second.vertices[v].position));
        for (const MeshFace& f : second.faces)
            touching.AddFace(index[f.vertices[0]], index[f.vertices[1]], index[f.vertices[2]]);
    }
    cases.push_back({"touching along an edge", touching, {{2, 6, 4}, {6, 2, 4}}, {}, {}});
    cases.push_back({"no faces", Mesh(), {}, {}, {}});
    return cases;
}

TEST(EdgeCheck, FixturesGiveExactPairsAndCounters)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<EdgeCounter> bad;
        std::vector<EdgeCounter> flipped;
        ASSERT_TRUE(Kernels::FindBadEdges(c.mesh.faces.data(), c.mesh.FaceCount(), bad, &flipped));
        EXPECT_EQ(c.bad, AsTriples(bad));
        EXPECT_EQ(Reference(c.mesh), AsTriples(bad));
        EXPECT_EQ(c.flipped, AsTriples(flipped));
        std::vector<EdgeCounter> unpaired;
        ASSERT_TRUE(Kernels::FindUnpairedEdges(c.mesh.faces.data(), c.mesh.FaceCount(), unpaired));
        EXPECT_EQ(c.unpaired, AsTriples(unpaired));
        EXPECT_EQ(UnpairedReference(c.mesh), AsTriples(unpaired));
    }
}

TEST(EdgeCheck, AppendsToWhatTheListsHold)
{
    const Mesh open = CubeWith([](Mesh& m) { m.faces.erase(m.faces.begin()); });
    std::vector<EdgeCounter> bad = {{7, 7, 7}};
    ASSERT_TRUE(Kernels::FindBadEdges(open.faces.data(), open.FaceCount(), bad));
    ASSERT_TRUE(Kernels::FindBadEdges(open.faces.data(), open.FaceCount(), bad));
    ASSERT_EQ(13u, bad.size());
    EXPECT_EQ(7u, bad[0].first);
    EXPECT_EQ(AsTriples(std::vector<EdgeCounter>(bad.begin() + 1, bad.begin() + 7)),
              AsTriples(std::vector<EdgeCounter>(bad.begin() + 7, bad.end())));
}

// Random soups with large and sparse indices: the sorted keys agree with the map.
TEST(EdgeCheck, AgreesWithThePairMapOnRandomSoups)
{
    std::mt19937 random(57);
    const uint32_t ranges[] = {4, 50, 5000, 1u << 20, 0xFFFFFFFFu};
    for (uint32_t range : ranges) {
        SCOPED_TRACE(range);
        std::uniform_int_distribution<uint32_t> index(0, range - 1);
        Mesh soup;
        for (int f = 0; f < 400; ++f)
            soup.AddFace(index(random), index(random), index(random));
        // Some faces twice, some turned over, so that counters of 2 and flips occur.
        for (int f = 0; f < 100; ++f) {
            MeshFace copy = soup.faces[static_cast<size_t>(f)];
            if (f % 2 == 0)
                std::swap(copy.vertices[0], copy.vertices[1]);
            soup.faces.push_back(copy);
        }
        std::vector<EdgeCounter> bad;
        ASSERT_TRUE(Kernels::FindBadEdges(soup.faces.data(), soup.FaceCount(), bad));
        EXPECT_EQ(Reference(soup), AsTriples(bad));
        std::vector<EdgeCounter> unpaired;
        ASSERT_TRUE(Kernels::FindUnpairedEdges(soup.faces.data(), soup.FaceCount(), unpaired));
        EXPECT_EQ(UnpairedReference(soup), AsTriples(unpaired));
    }
}

// A crowns-only scan: fourteen open domes, each its own piece with its open margin, and
// defects spread over the index range: faces turned over, faces there twice (once each
// way, so four faces on their edges, as many each way) and faces missing.
Mesh CrownsWithDefects()
{
    Mesh scan;
    for (int crown = 0; crown < 14; ++crown) {
        const Point centre(100.0f + 9.0f * static_cast<float>(crown), -40.0f, 25.0f);
        const Mesh sphere = MeshFixtures::UvSphere(120, 160, 4.0f, centre);
        // The faces of the upper half only, on vertices of their own.
        const uint32_t offset = scan.VertexCount();
        for (const MeshFace& f : sphere.faces) {
            bool upper = true;
            for (uint32_t v : f.vertices)
                upper = upper && sphere.vertices[v].position.z >= centre.z;
            if (upper)
                scan.AddFace(f.vertices[0] + offset, f.vertices[1] + offset, f.vertices[2] + offset);
        }
        scan.vertices.insert(scan.vertices.end(), sphere.vertices.begin(), sphere.vertices.end());
    }
    const size_t count = scan.faces.size();
    for (size_t k = 1; k < 12; ++k) {
        const size_t at = count * k / 12;
        FlipFace(scan, at + 7);
        MeshFace twice = scan.faces[at + 40];
        scan.faces.push_back(twice);
        std::swap(twice.vertices[0], twice.vertices[1]);
        scan.faces.push_back(twice);
    }
    for (size_t k = 1; k < 6; ++k)
        scan.faces.erase(scan.faces.begin() + static_cast<long>(count * k / 6 + 3));
    return scan;
}

TEST(EdgeCheck, RangesOfVerticesSideBySideGiveTheListsOfOnePart)
{
    const Mesh scan = CrownsWithDefects();
    ASSERT_GE(scan.FaceCount(), 4 * Kernels::kEdgeCheckFacesPerPart);
    const auto run = [&scan](size_t parts) {
        std::vector<EdgeCounter> bad;
        std::vector<EdgeCounter> flipped;
        std::vector<EdgeCounter> unpaired;
        std::vector<EdgeCounter> crowded;
        EXPECT_TRUE(Kernels::FindBadEdges(scan.faces.data(), scan.FaceCount(), bad, &flipped, parts));
        EXPECT_TRUE(Kernels::FindUnpairedEdges(scan.faces.data(), scan.FaceCount(), unpaired, &crowded, parts));
        return std::vector<Triples>{AsTriples(bad), AsTriples(flipped), AsTriples(unpaired), AsTriples(crowded)};
    };
    const std::vector<Triples> one = run(1);
    EXPECT_EQ(one[0], Reference(scan));
    EXPECT_EQ(one[2], UnpairedReference(scan));
    // The edges of two faces that walk them the same way, from where both walk them.
    Triples flipped;
    for (const auto& entry : EdgeUses(scan)) {
        if (entry.second.first == 2 && entry.second.second == 2)
            flipped.emplace_back(entry.first.first, entry.first.second, 2);
        else if (entry.second.first == 2 && entry.second.second == -2)
            flipped.emplace_back(entry.first.second, entry.first.first, 2);
    }
    std::sort(flipped.begin(), flipped.end());
    EXPECT_EQ(one[1], flipped);
    EXPECT_GE(flipped.size(), 24u);
    // Eleven faces there twice, three crowded edges each.
    EXPECT_EQ(one[3].size(), 33u);
    // The crowded edges in the order of their vertices, from the lower one.
    EXPECT_TRUE(std::is_sorted(one[3].begin(), one[3].end()));
    for (size_t parts : {2, 3, 8, 32}) {
        SCOPED_TRACE(parts);
        EXPECT_EQ(run(parts), one);
    }
}

} // namespace
