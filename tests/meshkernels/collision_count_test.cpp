// The colliding triangles of two teeth: the job's marking against every face
// pair tried with an exact test in integer arithmetic.
#include "math/box.h"
#include "math/matrix.h"
#include "meshfixtures.h"
#include "meshkernels/boundboxtree.h"
#include "meshkernels/meshcollision.h"
#include "meshkernels/occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshKernels::BuildBoundBoxCells;
using Vreo::Geometry::MeshKernels::ColoredMesh;
using Vreo::Geometry::MeshKernels::MarkCollidingTriangles;
using Vreo::Geometry::MeshKernels::ResetBoundBox;
using Vreo::Geometry::MeshKernels::TrianglesIntersect;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Coordinates in [16, 64) are whole multiples of 2^-19: scaled, they are exact integers.
using Exact = __int128;
struct IntPoint
{
    Exact x, y, z;
};

IntPoint ToInt(const Point& p)
{
    const auto scaled = [](float v) {
        const double s = std::ldexp(static_cast<double>(v), 19);
        EXPECT_EQ(s, std::floor(s)) << v;
        return static_cast<Exact>(static_cast<int64_t>(s));
    };
    return {scaled(p.x), scaled(p.y), scaled(p.z)};
}

// Sign of the volume of (a, b, c, d), exact.
int Orient(const IntPoint& a, const IntPoint& b, const IntPoint& c, const IntPoint& d)
{
    const Exact bx = b.x - a.x, by = b.y - a.y, bz = b.z - a.z;
    const Exact cx = c.x - a.x, cy = c.y - a.y, cz = c.z - a.z;
    const Exact dx = d.x - a.x, dy = d.y - a.y, dz = d.z - a.z;
    const Exact det = bx * (cy * dz - cz * dy) - by * (cx * dz - cz * dx) + bz * (cx * dy - cy * dx);
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

// Segment pq meets the closed triangle t, which it does not lie in the plane of.
bool SegmentMeetsTriangle(const IntPoint& p, const IntPoint& q, const IntPoint (&t)[3])
{
    const int sp = Orient(t[0], t[1], t[2], p);
    const int sq = Orient(t[0], t[1], t[2], q);
    if (sp == 0 && sq == 0)
        return false;
    if (sp * sq > 0)
        return false;
    const int e0 = Orient(p, q, t[0], t[1]);
    const int e1 = Orient(p, q, t[1], t[2]);
    const int e2 = Orient(p, q, t[2], t[0]);
    const bool anyPositive = e0 > 0 || e1 > 0 || e2 > 0;
    const bool anyNegative = e0 < 0 || e1 < 0 || e2 < 0;
    return !(anyPositive && anyNegative);
}

// Two closed triangles share a point; coplanar ones count as apart, as the job has it.
bool ExactlyIntersect(const Point (&a)[3], const Point (&b)[3])
{
    const IntPoint ia[3] = {ToInt(a[0]), ToInt(a[1]), ToInt(a[2])};
    const IntPoint ib[3] = {ToInt(b[0]), ToInt(b[1]), ToInt(b[2])};
    for (int i = 0; i < 3; ++i) {
        if (SegmentMeetsTriangle(ia[i], ia[(i + 1) % 3], ib) || SegmentMeetsTriangle(ib[i], ib[(i + 1) % 3], ia))
            return true;
    }
    return false;
}

// A tooth as the collision job sees it: world positions in the colours, its cell tree.
struct Tooth
{
    Mesh mesh;
    Box root{Point(), Point(), 0};
    Matrix identity;

    explicit Tooth(Mesh m) : mesh(std::move(m))
    {
        for (auto& v : mesh.vertices) {
            v.color.r = v.position.x;
            v.color.g = v.position.y;
            v.color.b = v.position.z;
            v.color.a = 1.0f;
        }
        ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
        BuildBoundBoxCells(root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
    }
    ColoredMesh Colored() { return {mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), identity}; }
};

bool BoxesMeet(const Point (&a)[3], const Point (&b)[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = [axis](const Point& p) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
        const float loA = std::min({at(a[0]), at(a[1]), at(a[2])});
        const float hiA = std::max({at(a[0]), at(a[1]), at(a[2])});
        const float loB = std::min({at(b[0]), at(b[1]), at(b[2])});
        const float hiB = std::max({at(b[0]), at(b[1]), at(b[2])});
        if (hiA < loB || hiB < loA)
            return false;
    }
    return true;
}

} // namespace

// Two neighbouring teeth of the benchmark's row: equal spheres 0.2 mm into each other,
// mirror images across the plane between them, so many of their edges cross exactly
// in that plane.
TEST(MeshCollisionCount, MarkedTrianglesOfOnePairAreTheExactlyIntersectingPairs)
{
    Tooth first(MeshFixtures::Icosphere(4, 4.0f, Point(24.0f, 24.0f, 24.0f)));
    Tooth second(MeshFixtures::Icosphere(4, 4.0f, Point(31.8f, 24.0f, 24.0f)));
    int exact = 0;
    int tested = 0;
    for (uint32_t i = 0; i < first.mesh.FaceCount(); ++i) {
        const Point a[3] = {first.mesh.Corner(i, 0), first.mesh.Corner(i, 1), first.mesh.Corner(i, 2)};
        for (uint32_t j = 0; j < second.mesh.FaceCount(); ++j) {
            const Point b[3] = {second.mesh.Corner(j, 0), second.mesh.Corner(j, 1), second.mesh.Corner(j, 2)};
            if (!BoxesMeet(a, b))
                continue;
            const bool expected = ExactlyIntersect(a, b);
            exact += expected ? 1 : 0;
            tested += TrianglesIntersect(a, b) ? 1 : 0;
        }
    }
    std::unordered_set<uint64_t> seen;
    int32_t triangles = 0;
    MarkCollidingTriangles(first.Colored(), first.root, first.identity, second.Colored(), second.root, second.identity,
                           seen, triangles);
    EXPECT_GT(exact, 50);
    EXPECT_EQ(tested, exact);
    EXPECT_EQ(triangles, 2 * exact);
}
