// Welding of vertex records at equal positions.
#include "meshkernels/vertexwelding.h"

#include "meshfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::MeshKernels::ComputeWeldMap;
using Vreo::Geometry::MeshKernels::MergeDuplicateVertices;
using Vreo::Math::Point;

namespace {

constexpr float kEps = Point::kEpsilon; // 2^-23

uint32_t Weld(Mesh& mesh)
{
    const uint32_t kept = MergeDuplicateVertices(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                                 mesh.FaceCount());
    mesh.vertices.resize(kept);
    return kept;
}

std::vector<uint32_t> WeldMap(const std::vector<Point>& points)
{
    Mesh mesh;
    for (const Point& p : points)
        mesh.AddVertex(p);
    return ComputeWeldMap(mesh.vertices.data(), mesh.VertexCount());
}

// The welding rule written out directly: an insertion sort (well defined for
// any comparison) by the tolerant Point::operator>, stable, then the runs.
std::vector<uint32_t> LiteralWeldMap(const std::vector<Point>& points)
{
    std::vector<uint32_t> order;
    for (uint32_t v = 0; v < points.size(); ++v) {
        auto at = order.end();
        while (at != order.begin() && points[v] > points[*(at - 1)])
            --at;
        order.insert(at, v);
    }
    std::vector<uint32_t> map(points.size());
    uint32_t first = order.empty() ? 0 : order[0];
    for (uint32_t v : order) {
        if (points[v] == points[first]) {
            map[v] = first;
        } else {
            first = v;
            map[v] = v;
        }
    }
    return map;
}

TEST(VertexWelding, StlCubeOfThirtySixRecordsBecomesEightVerticesAndTwelveFaces)
{
    const Mesh cube = MeshFixtures::Cube(2.0f, Point(-1, 3, 0.5f));
    Mesh soup = MeshFixtures::StlSoup(cube);
    ASSERT_EQ(36u, soup.VertexCount());
    ASSERT_EQ(8u, Weld(soup));
    ASSERT_EQ(12u, soup.FaceCount());
    // The kept records are the first occurrences, in record order.
    std::vector<Point> firstSeen;
    for (const MeshFace& f : cube.faces) {
        for (uint32_t c : f.vertices) {
            const Point p = cube.vertices[c].position;
            if (std::find_if(firstSeen.begin(), firstSeen.end(), [&](const Point& q) { return q == p; })
                == firstSeen.end())
                firstSeen.push_back(p);
        }
    }
    for (uint32_t v = 0; v < 8; ++v)
        EXPECT_EQ(firstSeen[v], soup.vertices[v].position) << v;
    // Every face keeps its corners in order.
    for (uint32_t f = 0; f < 12; ++f)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cube.Corner(f, c), soup.Corner(f, c)) << f << " " << c;
}

TEST(VertexWelding, TwoTrianglesWithADuplicatedEdgeLeaveFourVertices)
{
    Mesh mesh;
    const Point a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
    ASSERT_EQ(4u, Weld(mesh));
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 2}),
              std::vector<uint32_t>(mesh.faces[0].vertices, mesh.faces[0].vertices + 3));
    EXPECT_EQ((std::vector<uint32_t>{0, 2, 3}),
              std::vector<uint32_t>(mesh.faces[1].vertices, mesh.faces[1].vertices + 3));
    EXPECT_EQ(d, mesh.vertices[3].position);
}

TEST(VertexWelding, OtherRecordFieldsComeFromTheKeptVertex)
{
    Mesh mesh;
    for (int i = 0; i < 3; ++i) {
        const uint32_t v = mesh.AddVertex(i == 1 ? Point(5, 5, 5) : Point(1, 2, 3));
        mesh.vertices[v].color = Vreo::Math::Color(0.1f * i, 0, 0, 1);
    }
    mesh.AddFace(0, 1, 2);
    ASSERT_EQ(2u, Weld(mesh));
    EXPECT_FLOAT_EQ(0.0f, mesh.vertices[0].color.r);
    EXPECT_FLOAT_EQ(0.1f, mesh.vertices[1].color.r);
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 0}),
              std::vector<uint32_t>(mesh.faces[0].vertices, mesh.faces[0].vertices + 3));
}

TEST(VertexWelding, NearDuplicatesWeldOnlyWithinTheTolerance)
{
    // The tolerance is 2^-23 per coordinate, strictly: at magnitudes of 1 and
    // more neighbouring floats are at least 2^-23 apart, so only equal values
    // weld there.
    const float half = 0.5f;
    struct Case
    {
        std::string name;
        Point p, q;
        bool welded;
    };
    const Case cases[] = {
        {"equal", {12.25f, -3.5f, 7}, {12.25f, -3.5f, 7}, true},
        {"minus and plus zero", {0.0f, -0.0f, 1}, {-0.0f, 0.0f, 1}, true},
        {"x one float apart at 0.5", {half, 2, 3}, {std::nextafter(half, 1.0f), 2, 3}, true},
        {"y one float apart at 0.5", {2, half, 3}, {2, std::nextafter(half, 1.0f), 3}, true},
        {"z one float apart at 0.5", {2, 3, half}, {2, 3, std::nextafter(half, 1.0f)}, true},
        {"x 2^-23 apart at 0.5", {half, 2, 3}, {half + kEps, 2, 3}, false},
        {"z 2^-23 apart at 0.5", {2, 3, half}, {2, 3, half + kEps}, false},
        {"x 1e-8 apart near 0.001", {0.001f, 2, 3}, {0.001f + 1e-8f, 2, 3}, true},
        {"x one float apart at 1", {1, 2, 3}, {std::nextafter(1.0f, 2.0f), 2, 3}, false},
        {"z one float apart at 40", {2, 3, 40}, {2, 3, std::nextafter(40.0f, 50.0f)}, false},
        {"all three within", {1e-8f, -2e-8f, 3e-8f}, {-1e-8f, 2e-8f, 0}, true},
        {"x far, y and z within", {1e-3f, 1e-8f, 0}, {0, 0, 1e-8f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool swapped : {false, true}) {
            const std::vector<uint32_t> map = WeldMap(swapped ? std::vector<Point>{c.q, c.p} : std::vector<Point>{c.p, c.q});
            EXPECT_EQ(c.welded, map[0] == map[1]);
            const std::vector<uint32_t> literal = LiteralWeldMap({c.p, c.q});
            EXPECT_EQ(c.welded, literal[0] == literal[1]);
            if (c.welded) { // exact duplicates and near ones alike: onto one of the two
                EXPECT_TRUE(map[0] == 0 || map[0] == 1);
            }
        }
    }
}

TEST(VertexWelding, NearDuplicatesApartInExactOrderStillWeld)
{
    // Exactly sorted, c falls between a and b (its x lies between theirs), so
    // a and b are not neighbours; the tolerant order puts the three x values
    // level and orders by y, which makes a and b neighbours again.
    const Point a(1e-8f, 0, 5), b(0, 0, 5), c(5e-9f, 1, 0);
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 2}), WeldMap({a, b, c}));
    EXPECT_EQ(LiteralWeldMap({a, b, c}), WeldMap({a, b, c}));
}

TEST(VertexWelding, ChainOfNearValuesIsOneValueInIndexOrder)
{
    // 0, 0.8e-7 and 1.6e-7: each within 2^-23 of the next, the ends not. The
    // tolerant order is no order here; the chain counts as one x value, ties
    // go by index, and each joins the run of the first while within 2^-23.
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 2}), WeldMap({Point(0, 1, 1), Point(0.8e-7f, 1, 1), Point(1.6e-7f, 1, 1)}));
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 2}), WeldMap({Point(1.6e-7f, 1, 1), Point(0.8e-7f, 1, 1), Point(0, 1, 1)}));
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 0}), WeldMap({Point(0.8e-7f, 1, 1), Point(1.6e-7f, 1, 1), Point(0, 1, 1)}));
}

TEST(VertexWelding, EqualsTheLiteralRuleOnClusteredRandomPoints)
{
    // Coordinates from a few values, some near zero, each jittered by less
    // than 2^-24 where floats allow it: the tolerant comparison is then a
    // consistent order, and the literal rule is well defined.
    std::mt19937 random(7);
    const float centres[] = {-3.0f, -1e-3f, -2e-7f, 0.0f, 3e-7f, 0.5f, 0.75f, 2.0f, 17.25f};
    std::uniform_int_distribution<int> pick(0, 8);
    std::uniform_real_distribution<float> jitter(-2.9e-8f, 2.9e-8f);
    for (int round = 0; round < 30; ++round) {
        std::vector<Point> points;
        for (int i = 0; i < 300; ++i) {
            float xyz[3];
            for (float& v : xyz) {
                const float centre = centres[pick(random)];
                v = std::fabs(centre) < 1.0f ? centre + jitter(random) : centre;
            }
            points.emplace_back(xyz[0], xyz[1], xyz[2]);
        }
        ASSERT_EQ(LiteralWeldMap(points), WeldMap(points)) << round;
    }
}

TEST(VertexWelding, StlSoupsOfIndexedFixturesGiveBackTheirVertices)
{
    struct Case
    {
        std::string name;
        Mesh mesh;
    };
    const Case cases[] = {
        {"tetrahedron", MeshFixtures::Tetrahedron()},
        {"icosphere", MeshFixtures::Icosphere(3, 7.5f, Point(0.25f, -0.5f, 0))},
        {"torus", MeshFixtures::TorusGrid(48, 24, 20.0f, 6.0f, Point(-2, 1, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh soup = MeshFixtures::StlSoup(c.mesh);
        // Shuffle the faces, so that equal records are far apart.
        std::mt19937 random(3);
        std::shuffle(soup.faces.begin(), soup.faces.end(), random);
        std::vector<MeshFace> faces = soup.faces;
        const std::vector<MeshVertex> records = soup.vertices;
        ASSERT_EQ(c.mesh.VertexCount(), Weld(soup));
        for (uint32_t f = 0; f < soup.FaceCount(); ++f)
            for (int c2 = 0; c2 < 3; ++c2)
                ASSERT_EQ(records[faces[f].vertices[c2]].position, soup.Corner(f, c2));
        // No two kept vertices are equal.
        std::vector<Point> kept;
        for (const auto& v : soup.vertices)
            kept.push_back(v.position);
        std::sort(kept.begin(), kept.end(), [](const Point& p, const Point& q) {
            return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
        });
        EXPECT_EQ(kept.end(), std::adjacent_find(kept.begin(), kept.end()));
    }
}

TEST(VertexWelding, FacesWithAMissingVertexAreLeftAlone)
{
    Mesh mesh;
    mesh.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 0, 0));
    mesh.AddFace(2, 1, 7);
    ASSERT_EQ(2u, Weld(mesh));
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 0}),
              std::vector<uint32_t>(mesh.faces[0].vertices, mesh.faces[0].vertices + 3));
    EXPECT_EQ((std::vector<uint32_t>{2, 1, 7}),
              std::vector<uint32_t>(mesh.faces[1].vertices, mesh.faces[1].vertices + 3));
}

TEST(VertexWelding, EmptyAndSingleVertexMeshes)
{
    EXPECT_EQ(0u, MergeDuplicateVertices(nullptr, 0, nullptr, 0));
    EXPECT_TRUE(ComputeWeldMap(nullptr, 0).empty());
    EXPECT_EQ((std::vector<uint32_t>{0}), WeldMap({Point(1, 2, 3)}));
}

TEST(VertexWelding, UndefinedCoordinatesNeverWeld)
{
    const float nan = std::nanf("");
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 2}),
              WeldMap({Point(nan, 0, 0), Point(nan, 0, 0), Point(1, 2, 3), Point(1, 2, 3)}));
}

} // namespace
