/*
 * Exercises the axis-aligned box in its float and double forms: building and growing it, corner
 * order, point containment, and two rejection tests, against a triangle and against another box
 * placed by a matrix. Case tables run on the shared unit cube, and ToBoxD feeds the same rows to
 * the double version, so both precisions must agree. Containment has its own double cases, because
 * its tolerance depends on the precision. Both rejection tests are one-sided: false means truly
 * apart, while true may also be given for shapes that narrowly miss.
 */
#include "math/box.h"
#include "math/boxd.h"
#include "math/matrix.h"

#include "math/mathtesthelpers.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <cmath>

using Vreo::Math::Box;
using Vreo::Math::BoxD;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Math::PointD;

namespace {

// Tests that grow the cube work on a copy of it. Its tag of 0 also lets the union test see that
// the other box's tag is not taken over.
const Box kUnit(Point(0, 0, 0), Point(1, 1, 1), 0);

// Widening float to double is exact, so results can be compared without a tolerance. Just the
// bounds and the tag are carried over, not the cell, vertex and face lists.
BoxD ToBoxD(const Box& b)
{
    return BoxD(PointD(b.min), PointD(b.max), b.tag);
}

using TestSupport::Translation;

} // namespace

TEST(Box, ConstructionAndOwnedLists)
{
    Box b(Point(1, 2, 3), Point(4, 5, 6), 17);
    EXPECT_EQ(b.tag, 17);
    EXPECT_POINT_EXACT(b.min, Point(1, 2, 3));
    EXPECT_POINT_EXACT(b.max, Point(4, 5, 6));
    EXPECT_TRUE(b.cells.empty());
    EXPECT_TRUE(b.vertices.empty());
    EXPECT_TRUE(b.faces.empty());

    // Cells own their own lists and are copied with the box.
    b.cells.emplace_back(Point(1, 2, 3), Point(2, 3, 4), 0);
    b.cells[0].vertices = {5, 6};
    // A cell inside a cell: the copy below has to reach the second level too.
    b.cells[0].cells.emplace_back(Point(1, 2, 3), Point(1.5f, 2.5f, 3.5f), 1);
    b.faces = {1, 2, 3};
    const Box copy = b;
    // Changed after the copy was taken: b's cell now has three vertices, and the copy must still
    // have two.
    b.cells[0].vertices.push_back(7);
    ASSERT_EQ(copy.cells.size(), 1u);
    EXPECT_EQ(copy.cells[0].vertices.size(), 2u);
    EXPECT_EQ(copy.cells[0].cells[0].tag, 1);
    EXPECT_EQ(copy.faces.size(), 3u);

    // Both corners are replaced whatever the old bounds were, leaving a box of zero size.
    b.SetPoint(Point(9, 8, 7));
    EXPECT_POINT_EXACT(b.min, Point(9, 8, 7));
    EXPECT_POINT_EXACT(b.max, Point(9, 8, 7));
    EXPECT_EQ(b.faces.size(), 3u); // lists are kept
    EXPECT_EQ(b.cells.size(), 1u);
}

TEST(Box, IncludeUnionInflateScaleCenter)
{
    struct Case
    {
        Point p;
        Point min, max;
    };
    // Points inside or on a corner change nothing. (10, -10, 0) moves max.x and min.y in one call
    // and leaves z alone.
    const Case cases[] = {
        {Point(0.5f, 0.5f, 0.5f), Point(0, 0, 0), Point(1, 1, 1)},
        {Point(1, 1, 1), Point(0, 0, 0), Point(1, 1, 1)},
        {Point(10, -10, 0), Point(0, -10, 0), Point(10, 1, 1)},
        {Point(-1, 2, -3), Point(-1, 0, -3), Point(1, 2, 1)},
    };
    for (const Case& c : cases) {
        Box b = kUnit;
        b.Include(c.p);
        EXPECT_POINT_EXACT(b.min, c.min);
        EXPECT_POINT_EXACT(b.max, c.max);
        BoxD d = ToBoxD(kUnit);
        d.Include(PointD(c.p));
        EXPECT_POINT_EXACT(d.min, PointD(c.min));
        EXPECT_POINT_EXACT(d.max, PointD(c.max));
    }

    Box u = kUnit;
    // Each bound is taken separately: min.x comes from the other box (-2), max.z as well (3),
    // while its y range 0.5 to 0.7 lies within the cube and has no effect.
    u.Union(Box(Point(-2, 0.5f, 0.5f), Point(0.5f, 0.7f, 3), 5));
    EXPECT_POINT_EXACT(u.min, Point(-2, 0, 0));
    EXPECT_POINT_EXACT(u.max, Point(1, 1, 3));
    EXPECT_EQ(u.tag, 0);

    Box i = kUnit;
    // The amount is added on every side, so an edge of 1 grows to 2 with 0.5.
    i.Inflate(0.5f);
    EXPECT_POINT_EXACT(i.min, Point(-0.5f, -0.5f, -0.5f));
    EXPECT_POINT_EXACT(i.max, Point(1.5f, 1.5f, 1.5f));
    BoxD id = ToBoxD(kUnit);
    id.Inflate(0.25);
    EXPECT_POINT_EXACT(id.min, PointD(-0.25, -0.25, -0.25));
    EXPECT_POINT_EXACT(id.max, PointD(1.25, 1.25, 1.25));

    Box s(Point(1, -2, 3), Point(2, 4, 6), 0);
    // Scaling multiplies the coordinates themselves, so it works about the origin and moves the
    // centre: (1.5, 1, 4.5) becomes (3, 2, 9).
    s.Scale(2);
    EXPECT_POINT_EXACT(s.min, Point(2, -4, 6));
    EXPECT_POINT_EXACT(s.max, Point(4, 8, 12));
    EXPECT_POINT_EXACT(s.GetCenter(), Point(3, 2, 9));
}

TEST(Box, CornerNumbering)
{
    const Box b(Point(1, 2, 3), Point(4, 5, 6), 0);
    // Corners 0 to 3 go round the min.z face starting at min, and 4 to 7 repeat that at max.z, so
    // corner i + 4 lies above corner i. The order is a loop, not binary counting: corner 2 has
    // both max.x and max.y.
    const Point expected[8] = {Point(1, 2, 3), Point(4, 2, 3), Point(4, 5, 3), Point(1, 5, 3),
                               Point(1, 2, 6), Point(4, 2, 6), Point(4, 5, 6), Point(1, 5, 6)};
    Point c[8];
    b.GetCorners(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    Point array[8];
    b.GetCorners(array);
    PointD cd[8];
    ToBoxD(b).GetCorners(cd);
    for (int i = 0; i < 8; ++i) {
        EXPECT_POINT_EXACT(c[i], expected[i]) << i;
        EXPECT_POINT_EXACT(array[i], expected[i]) << i;
        EXPECT_POINT_EXACT(cd[i], PointD(expected[i])) << i;
    }
}

TEST(Box, ContainsWidensTheBoundsInSinglePrecision)
{
    const float justAboveOne = std::nextafter(1.0f, 2.0f); // 1 + 2^-23
    struct Case
    {
        Point p;
        bool inside;
    };
    // The margin shows at both ends of the range. Near 0, -1e-8 is let in and -1e-6 is not; at 1,
    // where floats are 2^-23 apart, just the next float is still inside and the one after it is
    // out.
    const Case cases[] = {
        {Point(0.5f, 0.5f, 0.5f), true},
        {Point(1, 1, 1), true},
        {Point(0, 0, 0), true},
        {Point(1.001f, 0, 0), false},
        {Point(0, -0.001f, 0), false},
        {Point(0, 0, 2), false},
        {Point(-1e-8f, 0, 0), true}, // the widening matters near zero
        {Point(0, 0, -1e-6f), false},
        {Point(justAboveOne, 1, 1), true},
        {Point(std::nextafter(justAboveOne, 2.0f), 1, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kUnit.Contains(c.p), c.inside) << c.p.ToString().toStdString();

    // The double margin is far smaller: -1e-8, accepted by the float box, is outside here.
    const BoxD d = ToBoxD(kUnit);
    EXPECT_TRUE(d.Contains(PointD(1, 1, 1)));
    EXPECT_TRUE(d.Contains(PointD(-1e-16, 0, 0)));
    EXPECT_FALSE(d.Contains(PointD(-1e-8, 0, 0)));
    EXPECT_FALSE(d.Contains(PointD(1 + 1e-12, 0.5, 0.5)));
}

TEST(Box, MayIntersectTriangleRejectsOnlyBySeparatingAxis)
{
    struct Case
    {
        const char* name;
        Point p, q, r;
        bool may;
    };
    // Each rejected triangle is outside along a single axis, so the six faces are proved one by
    // one. Touching is not a miss, as x = 1 is not beyond max.x. In the last row x and y both
    // start at 0.5, within the box, yet the slanted side runs along x + y = 2.5 while the box
    // reaches only 2.
    const Case cases[] = {
        {"all above max.x", Point(2, 0, 0), Point(3, 1, 0), Point(1.5f, 0.5f, 1), false},
        {"all below min.x", Point(-2, 0, 0), Point(-3, 1, 0), Point(-0.5f, 0.5f, 1), false},
        {"all below min.y", Point(0, -1, 0), Point(1, -2, 0), Point(0.5f, -0.1f, 1), false},
        {"all above max.y", Point(0, 2, 0), Point(1, 3, 0), Point(0.5f, 1.1f, 1), false},
        {"all below min.z", Point(0, 0, -1), Point(1, 1, -2), Point(0.5f, 0.5f, -0.1f), false},
        {"all above max.z", Point(0, 0, 2), Point(1, 1, 3), Point(0.5f, 0.5f, 1.1f), false},
        {"one corner inside", Point(0.5f, 0.5f, 0.5f), Point(5, 5, 5), Point(6, 5, 5), true},
        {"large triangle around the box", Point(-10, -10, 0.5f), Point(10, -10, 0.5f), Point(0, 10, 0.5f), true},
        {"touching max.x", Point(1, 0, 0), Point(2, 0, 0), Point(2, 1, 0), true},
        // No axis separates, though the triangle misses the box: only a "maybe".
        {"diagonal miss", Point(2, 0.5f, 0.5f), Point(0.5f, 2, 0.5f), Point(2, 2, 0.5f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kUnit.MayIntersectTriangle(c.p, c.q, c.r), c.may) << c.name;
        EXPECT_EQ(ToBoxD(kUnit).MayIntersectTriangle(PointD(c.p), PointD(c.q), PointD(c.r)), c.may) << c.name;
    }
}

TEST(Box, IntersectsTestsTheFacePlanesOfBothBoxes)
{
    struct Case
    {
        const char* name;
        Box a;
        Matrix ma;
        Box b;
        Matrix mb;
        bool intersects;
    };
    const Matrix identity;
    // A cube of edge 1 turned by 45 degrees about z, its face towards the
    // edge x = y = 1 of the unit cube: 0.7 beyond it along (1, 1, 0), but
    // overlapping the unit cube's x, y and z ranges.
    Matrix faceTowardsEdge;
    // Translating first makes the cube turn about its own centre. That centre is 1.495 * sqrt(2) =
    // 2.114 along the diagonal, so the near face is at 1.614 and the unit cube's edge at 1.414. In
    // x the cube starts at 1.495 - 0.707 = 0.788, hence the overlapping ranges.
    faceTowardsEdge.Translate(1.495f, 1.495f, 0.5f);
    faceTowardsEdge.RotateZ(45);
    // The same cube with a corner inside the unit cube.
    Matrix cornerInside;
    // The leftmost corner is at x = 1.6 - 0.707 = 0.893, y = 0.5, just within the unit cube.
    cornerInside.Translate(1.6f, 0.5f, 0.5f);
    cornerInside.RotateZ(45);
    const Box halfCube(Point(-0.5f, -0.5f, -0.5f), Point(0.5f, 0.5f, 0.5f), 0);
    // Touching counts as intersecting, but a gap of 1e-6 does not. Flat boxes have no extent along
    // z and must still be told apart along it.
    const Case cases[] = {
        {"shared face", kUnit, identity, Box(Point(1, 0, 0), Point(2, 1, 1), 0), identity, true},
        {"shared face below", kUnit, identity, Box(Point(0, 0, -1), Point(1, 1, 0), 0), identity, true},
        {"shared corner", kUnit, identity, Box(Point(1, 1, 1), Point(2, 2, 2), 0), identity, true},
        {"gap along x", kUnit, identity, Box(Point(2, 0, 0), Point(3, 1, 1), 0), identity, false},
        {"tiny gap along -x", kUnit, identity, Box(Point(-1, 0, 0), Point(-1e-6f, 1, 1), 0), identity, false},
        {"gap along -y", kUnit, identity, Box(Point(0, -3, 0), Point(1, -2, 1), 0), identity, false},
        {"gap along z", kUnit, identity, Box(Point(0, 0, 1.5f), Point(1, 1, 2), 0), identity, false},
        {"overlap", kUnit, identity, Box(Point(0.5f, 0.5f, 0.5f), Point(2, 2, 2), 0), identity, true},
        {"contained", Box(Point(-5, -5, -5), Point(5, 5, 5), 0), identity, kUnit, identity, true},
        {"containing", kUnit, identity, Box(Point(-5, -5, -5), Point(5, 5, 5), 0), identity, true},
        {"moved apart by the matrix", kUnit, Translation(5, 0, 0), kUnit, identity, false},
        {"moved together by the matrices", kUnit, Translation(5, 0, 0), kUnit, Translation(5.5f, 0.5f, 0), true},
        {"separated by the other box's face only", kUnit, identity, halfCube, faceTowardsEdge, false},
        {"rotated, corner inside", kUnit, identity, halfCube, cornerInside, true},
        {"flat box overlapping", Box(Point(0, 0, 0), Point(1, 1, 0), 0), identity,
         Box(Point(0.5f, 0.5f, -1), Point(2, 2, 1), 0), identity, true},
        {"flat box apart", Box(Point(0, 0, 0), Point(1, 1, 0), 0), identity, Box(Point(5, 5, -1), Point(6, 6, 1), 0),
         identity, false},
        {"flat box above", Box(Point(0, 0, 2), Point(1, 1, 2), 0), identity, kUnit, identity, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersects(c.ma, c.b, c.mb), c.intersects) << c.name;
        // Swapping puts the box whose face separates the two in the other role, so the faces of
        // both must be tried.
        EXPECT_EQ(c.b.Intersects(c.mb, c.a, c.ma), c.intersects) << c.name << " (swapped)";
        EXPECT_EQ(ToBoxD(c.a).Intersects(c.ma, ToBoxD(c.b), c.mb), c.intersects) << c.name << " (double)";
    }
}

TEST(Box, IntersectsDoesNotTryEdgeEdgeDirections)
{
    // Cube b has an edge along (1, -1, 0) that faces the edge x = y = 1 of cube a
    // ([-1, 1]^3). Along (1, 1, 0) they are separated exactly when the centre
    // distance t exceeds 2 * sqrt(2); no face direction separates them.
    const double s = std::sqrt(0.5);
    // The three axes of cube b, of unit length and at right angles, so the placement neither
    // scales nor shears.
    const double e1[3] = {s, -s, 0};
    const double e2[3] = {0.5, 0.5, s};
    const double e3[3] = {-0.5, -0.5, s};
    const Box a(Point(-1, -1, -1), Point(1, 1, 1), 0);
    const Box b = a;
    for (const double t : {2.7, 2.9, 5.0}) {
        Matrix placement;
        // Elements 0, 4 and 8 start the images of the x, y and z axes, and 12 starts the
        // translation. The rest keep their identity values.
        for (int k = 0; k < 3; ++k) {
            placement.m[k] = e1[k];
            placement.m[4 + k] = e2[k];
            placement.m[8 + k] = e3[k];
        }
        placement.m[12] = t * s;
        placement.m[13] = t * s;
        // t = 2.9 is truly separated but reported as intersecting; t = 5 is
        // separated along x.
        EXPECT_EQ(a.Intersects(Matrix(), b, placement), t < 3.0) << t;
    }
}
