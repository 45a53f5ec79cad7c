// The occlusion colour table, the distance bands, the occlusion distances of
// facing vertices and the marking of colliding triangles.
#include "geometry/meshkernels/occlusion.h"

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"
#include "math/box.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Box;
using Vreo::Math::Color;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

TEST(OcclusionColors, TableEntriesAndDistanceColours)
{
    const Kernels::OcclusionColorTable full = Kernels::BuildOcclusionColorTable(false);
    const Kernels::OcclusionColorTable contact = Kernels::BuildOcclusionColorTable(true);
    struct Case
    {
        bool contactOnly;
        float distance;
        Color expected;
    };
    const Case cases[] = {
        {false, -0.2f, Color(0, 0, 1, -0.2f)},          // entry 0
        {false, -0.25f, Color(0, 0, 1, -0.25f)},        // below -0.2: blue
        {false, 1.2f, Color(1, 1, 1, 1.2f)},            // white from 1.2
        {false, 10.0f, Color(1, 1, 1, 10.0f)},
        {false, 37.0f / 182.14285714285717f - 0.2f + 1e-4f, Color(0, 0, 0, 0)}, // entry 37: the second control colour
        {true, 73.5f / 182.14285714285717f - 0.2f, Color(1.0f, 0.8f, 0.8f, 0)}, // entry 73
        {true, 74.5f / 182.14285714285717f - 0.2f, Color(1, 1, 1, 0)},          // entry 74
        {true, 0.21f, Color(1, 1, 1, 0)},
    };
    for (const Case& c : cases) {
        const Color got = Kernels::OcclusionColor(c.contactOnly ? contact : full, c.distance);
        EXPECT_NEAR(c.expected.r, got.r, 1e-6f) << c.distance;
        EXPECT_NEAR(c.expected.g, got.g, 1e-6f) << c.distance;
        EXPECT_NEAR(c.expected.b, got.b, 1e-6f) << c.distance;
        EXPECT_EQ(c.distance, got.a);
    }
    // Just below 1.2 takes entry 254, and entry 255 is never used.
    const Color below = Kernels::OcclusionColor(full, std::nextafter(1.2f, 0.0f));
    EXPECT_EQ(full.red[254], below.r);
    EXPECT_EQ(full.green[254], below.g);
    EXPECT_EQ(full.blue[254], below.b);
    // The quantised steps: entry 38 is a fifth of the way at most from the control colour.
    EXPECT_EQ(full.red[37], full.red[38]);
    EXPECT_NEAR(0.2f * 0.9137255f, full.red[37 + 8], 1e-6f);
}

TEST(OcclusionColors, BandsIncludeTheirLowerBound)
{
    const std::pair<float, int> cases[] = {{-0.01f, 0}, {0.0f, 1}, {0.19f, 1}, {0.2f, 2}, {0.4f, 3},
                                           {0.79f, 4},  {1.0f, 6}, {1.2f, 7},  {1.39f, 7}, {1.4f, 8},
                                           {10.0f, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, Kernels::OcclusionBand(c.first)) << c.first;
}

// A flat square of side 1 at height z with its four corners, normals all n,
// positions already in the world (identity), alpha 10.
struct Plate
{
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    Box root{Point(), Point(), 0};

    Plate(float z, const Point& n, float x0 = 0.0f)
    {
        const Point corners[4] = {Point(x0, 0, z), Point(x0 + 1, 0, z), Point(x0 + 1, 1, z), Point(x0, 1, z)};
        for (const Point& p : corners) {
            MeshVertex v;
            v.position = p;
            v.normal = n;
            v.color = Color(p.x, p.y, p.z, 10.0f);
            vertices.push_back(v);
        }
        MeshFace a;
        a.vertices[0] = 0;
        a.vertices[1] = 1;
        a.vertices[2] = 2;
        MeshFace b;
        b.vertices[0] = 0;
        b.vertices[1] = 2;
        b.vertices[2] = 3;
        faces = {a, b};
        // A little thickness, as the cells of a real tree have.
        root = Box(corners[0] - Point(0.01f, 0.01f, 0.01f), corners[2] + Point(0.01f, 0.01f, 0.01f), 0);
        root.vertices = {0, 1, 2, 3};
        root.faces = {0, 1};
    }

    Kernels::ColoredMesh Mesh(const Matrix& m)
    {
        return Kernels::ColoredMesh{vertices.data(), static_cast<uint32_t>(vertices.size()), faces.data(),
                                    static_cast<uint32_t>(faces.size()), m};
    }
};

TEST(OcclusionDistances, SignByTheNormalsOfFacingPatches)
{
    const Matrix identity;
    struct Case
    {
        Point lowerNormal;
        Point upperNormal;
        float expected; // of every vertex below
    };
    // The lower plate at 0, the upper one 0.5 above: q points up from a lower vertex.
    const Case cases[] = {
        {Point(0, 0, 1), Point(0, 0, -1), -0.5f}, // both dot products above 0.7
        {Point(0, 0, -1), Point(0, 0, 1), 0.5f},  // both 0.7 or below
        // Mixed: the pair straight across is ignored, only the diagonal pairs
        // (neither normal facing) count.
        {Point(0, 0, 1), Point(0, 0, 1), std::sqrt(1.25f)},
    };
    for (const Case& c : cases) {
        Plate lower(0.0f, c.lowerNormal);
        Plate upper(0.5f, c.upperNormal);
        Kernels::OcclusionDistances(lower.Mesh(identity), lower.root, true, upper.Mesh(identity), upper.root, true);
        for (const MeshVertex& v : lower.vertices)
            EXPECT_NEAR(c.expected, v.color.a, 1e-5f) << c.expected;
        for (const MeshVertex& v : upper.vertices)
            EXPECT_NEAR(c.expected, v.color.a, 1e-5f) << c.expected;
    }
}

TEST(OcclusionDistances, LeafBoxesApartWithinReachStillMeetAndUpdateFlagsHold)
{
    // The boxes are 0.3 apart: they do not touch, but their vertices are in reach.
    const Matrix identity;
    Plate lower(0.0f, Point(0, 0, -1));
    Plate upper(0.3f, Point(0, 0, 1));
    ASSERT_FALSE(lower.root.Intersects(identity, upper.root, identity));
    Kernels::OcclusionDistances(lower.Mesh(identity), lower.root, true, upper.Mesh(identity), upper.root, false);
    for (const MeshVertex& v : lower.vertices)
        EXPECT_NEAR(0.3f, v.color.a, 1e-5f);
    for (const MeshVertex& v : upper.vertices)
        EXPECT_EQ(10.0f, v.color.a) << "not updated";

    // 1.5 and more apart: nothing.
    Plate far(1.8f, Point(0, 0, 1));
    Kernels::OcclusionDistances(upper.Mesh(identity), upper.root, true, far.Mesh(identity), far.root, true);
    for (const MeshVertex& v : far.vertices)
        EXPECT_EQ(10.0f, v.color.a);
}

TEST(CollidingTriangles, PairsAreMarkedAndCountedOnce)
{
    const Matrix identity;
    // A horizontal plate and a vertical one through it.
    Plate flat(0.5f, Point(0, 0, 1));
    Plate upright(0.0f, Point(0, 0, 1), 0.25f);
    for (MeshVertex& v : upright.vertices) {
        // Turn into the plane y = 0.5, z from 0 to 1.
        v.position = Point(v.position.x, 0.5f, v.position.y);
        v.color = Color(v.position.x, v.position.y, v.position.z, 1.0f);
    }
    upright.root.min = Point(0.24f, 0.49f, -0.01f);
    upright.root.max = Point(1.26f, 0.51f, 1.01f);
    for (MeshVertex& v : flat.vertices)
        v.color.a = 1.0f;
    std::unordered_set<uint64_t> seen;
    int32_t triangles = 0;
    Kernels::MarkCollidingTriangles(flat.Mesh(identity), flat.root, identity, upright.Mesh(identity), upright.root,
                                    identity, seen, triangles);
    ASSERT_GT(triangles, 0);
    EXPECT_EQ(0, triangles % 2);
    EXPECT_EQ(static_cast<size_t>(triangles / 2), seen.size());
    int marked = 0;
    for (const MeshVertex& v : flat.vertices)
        marked += v.color.a == 0.0f;
    EXPECT_GT(marked, 0);

    // The same cells again (a face listed in two cells): nothing more.
    const int32_t before = triangles;
    Kernels::MarkCollidingTriangles(flat.Mesh(identity), flat.root, identity, upright.Mesh(identity), upright.root,
                                    identity, seen, triangles);
    EXPECT_EQ(before, triangles);

    // Apart: no pair.
    Plate away(5.0f, Point(0, 0, 1));
    std::unordered_set<uint64_t> none;
    int32_t zero = 0;
    Kernels::MarkCollidingTriangles(flat.Mesh(identity), flat.root, identity, away.Mesh(identity), away.root,
                                    identity, none, zero);
    EXPECT_EQ(0, zero);
}

} // namespace
