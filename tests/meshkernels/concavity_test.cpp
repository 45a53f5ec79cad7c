// Per-vertex concavity from the dihedral angles of the edges.
#include "meshkernels/concavity.h"

#include "meshfixtures.h"
#include "meshkernels/meshnormals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

// 90 and 180 degrees as the program converts them (180 / 3.1415).
constexpr double kRightAngle = 90.00265440811121;
constexpr double kStraightAngle = 180.00530881622242;

Mesh WithNormals(Mesh mesh)
{
    Kernels::CalculateNormals(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
    return mesh;
}

// Face 0 = (0, 1, 2) in the plane z = 0 facing up; face 1 = (1, 0, 3) on the
// other side of the edge 0-1, with vertex 3 where given.
Mesh Hinge(const Point& third, float scale = 1.0f)
{
    Mesh mesh;
    mesh.AddVertex(Point(0, 0, 0) * scale);
    mesh.AddVertex(Point(1, 0, 0) * scale);
    mesh.AddVertex(Point(0.5f, 1, 0) * scale);
    mesh.AddVertex(third * scale);
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(1, 0, 3);
    return WithNormals(mesh);
}

std::vector<double> Concavity(const Mesh& mesh)
{
    std::vector<double> values(mesh.VertexCount(), -1.0);
    EXPECT_TRUE(Kernels::ComputeConcavity(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                          mesh.FaceCount(), values.data()));
    return values;
}

Mesh Flipped(Mesh mesh)
{
    for (MeshFace& f : mesh.faces)
        std::swap(f.vertices[0], f.vertices[2]);
    return WithNormals(mesh);
}

double Boost(double v)
{
    return v > 0.5 ? (v - 0.5) * 10.0 * v + v : v;
}

TEST(ConcavityEdgeAngle, Cases)
{
    struct Case
    {
        const char* name;
        Point third;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        // The far vertex on the plane of face 0 counts as its positive side: concave.
        {"folded flat onto each other", Point(0.5f, 1, 0), -kStraightAngle, 0.0},
        {"folded, far vertex just below", Point(0.5f, 1, -0.001f), kStraightAngle - 0.06, 0.01},
        {"convex right angle", Point(0.5f, 0, -1), kRightAngle, 1e-9},
        {"concave right angle", Point(0.5f, 0, 1), -kRightAngle, 1e-9},
        {"flat", Point(0.5f, -1, 0), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh hinge = Hinge(c.third);
        const double angle = Kernels::ConcavityEdgeAngle(hinge.vertices.data(), hinge.faces.data(), 0, 1, 0, 1);
        if (c.tolerance == 0.0)
            EXPECT_EQ(c.expected, angle);
        else
            EXPECT_NEAR(c.expected, angle, c.tolerance);
    }
}

// Nothing to measure: every vertex is neutral (no division by a largest value of 0).
TEST(Concavity, NeutralWithNothingToMeasure)
{
    Mesh triangle;
    triangle.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    Mesh points;
    points.AddVertex(Point(1, 2, 3));
    points.AddVertex(Point(4, 5, 6));
    Mesh badFace = WithNormals(triangle);
    badFace.AddFace(0, 1, 7); // names a missing vertex: ignored
    struct Case
    {
        const char* name;
        Mesh mesh;
    };
    const Case cases[] = {
        {"flat square", Hinge(Point(0.5f, -1, 0))},
        {"single triangle", WithNormals(triangle)},
        {"vertices without faces", points},
        // Faces of area 0.01 or less add no angles.
        {"bent hinge of tiny faces", Hinge(Point(0.5f, 0, -1), 0.1f)},
        {"face naming a missing vertex", badFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (double value : Concavity(c.mesh))
            EXPECT_EQ(Kernels::kConcavityNeutral, value);
    }
    EXPECT_TRUE(Kernels::ComputeConcavity(nullptr, 0, nullptr, 0, nullptr));
}

TEST(Concavity, HingeSaturates)
{
    // One bent edge: its vertices reach the largest value, the wings 2/3 of it; both clamp.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), Concavity(Hinge(Point(0.5f, 0, -1))));
    EXPECT_EQ((std::vector<double>{6, 6, 6, 6}), Concavity(Hinge(Point(0.5f, 0, 1))));
    // Scaled up the same; an area just above the limit counts.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), Concavity(Hinge(Point(0.5f, 0, -1), 7.0f)));
    EXPECT_EQ((std::vector<double>{6, 6, 6, 6}), Concavity(Hinge(Point(0.5f, 0, 1), 0.15f)));
}

// A 9 x 9 grid of unit squares with heights z(i, j).
Mesh Grid(float (*height)(int i, int j))
{
    Mesh grid;
    const uint32_t n = 9;
    for (uint32_t j = 0; j < n; ++j)
        for (uint32_t i = 0; i < n; ++i)
            grid.AddVertex(Point(static_cast<float>(i), static_cast<float>(j),
                                 height(static_cast<int>(i), static_cast<int>(j))));
    for (uint32_t j = 0; j + 1 < n; ++j)
        for (uint32_t i = 0; i + 1 < n; ++i) {
            const uint32_t a = j * n + i;
            grid.AddFace(a, a + 1, a + n + 1);
            grid.AddFace(a, a + n + 1, a + n);
        }
    return grid;
}

// Turning the faces over mirrors every value about 0.5 before the boost.
TEST(Concavity, TurningTheSurfaceOverMirrorsTheValues)
{
    // A shallow dome, least convex at the corners, whose border edges count 0. The
    // skew term keeps the two faces of every grid square out of one plane: a far
    // vertex on the plane counts as concave in both windings.
    const Mesh dome = Grid([](int i, int j) {
        const float x = static_cast<float>(i - 4);
        const float y = static_cast<float>(j - 4);
        return -0.05f * (x * x + y * y) - 0.01f * x * y;
    });
    const std::vector<double> up = Concavity(WithNormals(dome));
    const std::vector<double> down = Concavity(Flipped(dome));
    int between = 0;
    for (size_t v = 0; v < up.size(); ++v) {
        EXPECT_GE(up[v], 0.0);
        EXPECT_LE(up[v], 0.5);
        EXPECT_GE(down[v], 0.5);
        EXPECT_LE(down[v], 6.0);
        if (up[v] > 0.0) {
            EXPECT_NEAR(Boost(1.0 - up[v]), down[v], 1e-9) << v;
            between += up[v] < 0.5 ? 1 : 0;
        }
    }
    EXPECT_GE(between, 4);
    EXPECT_EQ(0.0, up[4 * 9 + 4]); // the top is the most convex
    EXPECT_EQ(6.0, down[4 * 9 + 4]);
}

TEST(Concavity, RidgeBetweenFlatParts)
{
    // Columns 3 to 5 form a ridge of height 0.8 along x = 4.
    const std::vector<double> values = Concavity(WithNormals(Grid([](int i, int) { return i == 4 ? 0.8f : 0.0f; })));
    for (uint32_t j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(0.0, values[j * 9 + 4]); // the ridge
        for (uint32_t i : {2u, 3u, 5u, 6u})
            EXPECT_GT(values[j * 9 + i], 0.5) << i; // the feet and the ring beside them: concave
        for (uint32_t i : {0u, 1u, 7u, 8u})
            EXPECT_EQ(0.5, values[j * 9 + i]) << i; // beyond the reach of any angle: flat
    }
}

// One vertex in 33,000 faces (its counters pass 65,535): hinges around it,
// every second one flat and the others bent at a right angle.
TEST(Concavity, VertexOfVeryManyFaces)
{
    const uint32_t kHinges = 33000;
    Mesh mesh;
    const uint32_t apex = 3 * kHinges; // last, so that its edges are listed at the other ends
    for (uint32_t i = 0; i < kHinges; ++i) {
        const bool bent = i % 2 == 1;
        const uint32_t a = mesh.AddVertex(Point(1, 0, 0));
        const uint32_t b = mesh.AddVertex(Point(1, 1, 0));
        const uint32_t c = mesh.AddVertex(bent ? Point(1, 0.5f, -1) : Point(2, 0.5f, 0));
        mesh.AddFace(apex, a, b);
        mesh.AddFace(b, a, c);
    }
    mesh.AddVertex(Point(0, 0, 0));
    const std::vector<double> values = Concavity(WithNormals(mesh));
    // Bent hinges reach the largest value 3/4 A (A the right angle) at a and b,
    // 1/2 A at c; flat hinges 0; the apex, whose edges are all border edges,
    // takes its neighbours' mean A / 4.
    EXPECT_NEAR(0.5 - 1.0 / 3.0, values[apex], 1e-9);
    for (uint32_t i = 0; i < kHinges; ++i) {
        const double expected = i % 2 == 1 ? 0.0 : 0.5;
        ASSERT_EQ(expected, values[3 * i]) << i;
        ASSERT_EQ(expected, values[3 * i + 1]) << i;
        ASSERT_EQ(expected, values[3 * i + 2]) << i;
    }
}

} // namespace
