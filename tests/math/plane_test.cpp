/*
 * Checks planes in single and double precision and lines in double precision against small cases
 * that can be worked out by hand. A plane holds the equation a * x + b * y + c * z + d together
 * with a unit normal and an origin, and the ways of setting it differ in whether they scale the
 * coefficients and write the origin. Evaluate returns the raw value of the equation, while the
 * signed distance divides it by the length of (a, b, c); side tests, classification and projection
 * are judged by that distance. The line cases cover closest points and intersection, including
 * what is written when the lines are parallel.
 */
#include "math/lined.h"
#include "math/plane.h"
#include "math/planed.h"

#include "math/mathtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using Vreo::Math::LineD;
using Vreo::Math::Plane;
using Vreo::Math::PlaneD;
using Vreo::Math::Point;
using Vreo::Math::Point4;
using Vreo::Math::PointD;

namespace {

// Doubles just above 1 are this far apart, so as a side tolerance it forgives little more than
// rounding.
constexpr double kTol = 2.220446049250313e-16; // 2^-52

// z = 0 with the normal (0, 0, -1): counter-clockwise seen from +z.
Plane GroundPlane()
{
    Plane p;
    // The normal is (p3 - p1) x (p2 - p1) = (0, 1, 0) x (1, 0, 0) = (0, 0, -1). Swapping the last
    // two points would flip the positive side.
    p.SetFromPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    return p;
}

} // namespace

TEST(Plane, NewPlaneIsAllZero)
{
    // A plane that was never set has no direction, and its zero normal must not be taken for a
    // unit vector.
    const Plane p;
    EXPECT_EQ(p.a, 0.0);
    EXPECT_EQ(p.b, 0.0);
    EXPECT_EQ(p.c, 0.0);
    EXPECT_EQ(p.d, 0.0);
    EXPECT_POINT_EXACT(p.origin, Point(0, 0, 0));
    EXPECT_POINT_EXACT(p.secondPoint, Point(0, 0, 0));
    EXPECT_POINT_EXACT(p.normal, Point(0, 0, 0));
    const PlaneD q;
    EXPECT_EQ(q.d, 0.0);
    EXPECT_POINT_EXACT(q.normal, PointD(0, 0, 0));
}

TEST(Plane, SetFromPointsNormalPointsAwayFromTheCounterClockwiseViewer)
{
    const Plane ground = GroundPlane();
    EXPECT_EQ(ground.a, 0.0);
    EXPECT_EQ(ground.b, 0.0);
    EXPECT_EQ(ground.c, -1.0);
    EXPECT_EQ(ground.d, 0.0);

    Plane p;
    // A recognisable value is stored beforehand to show that setting the plane leaves this field
    // as it was.
    p.secondPoint = Point(7, 7, 7);
    p.SetFromPoints(Point(0, 0, 5), Point(1, 0, 5), Point(0, 1, 5));
    EXPECT_EQ(p.c, -1.0);
    // d is minus the dot product of normal and point: -(-1 * 5) = 5. At z = 7 the equation gives
    // -7 + 5 = -2, and at z = 1 it gives 4.
    EXPECT_EQ(p.d, 5.0);
    EXPECT_POINT_EXACT(p.normal, Point(0, 0, -1));
    EXPECT_POINT_EXACT(p.origin, Point(0, 0, 5));
    EXPECT_POINT_EXACT(p.secondPoint, Point(7, 7, 7)); // never touched
    EXPECT_DOUBLE_EQ(p.GetSignedDistance(Point(0, 0, 7)), -2.0);
    EXPECT_DOUBLE_EQ(p.GetDistance(Point(0, 0, 7)), 2.0);
    EXPECT_DOUBLE_EQ(p.GetSignedDistance(Point(3, -4, 1)), 4.0);
}

TEST(Plane, SetFromPointsScalesByASinglePrecisionFactor)
{
    // (p3 - p1) x (p2 - p1) = (0, 0, -9): the factor is float(1 / 9).
    Plane p;
    p.SetFromPoints(Point(1, 1, 2), Point(4, 1, 2), Point(1, 4, 2));
    // The rounding of the float factor stays in the coefficients, so c is close to -1 but not
    // equal to it. c and d share the factor, so it cancels in the signed distance: 18 * factor
    // divided by 9 * factor is 2.
    const double factor = static_cast<float>(1.0 / 9.0);
    EXPECT_EQ(p.c, -9.0 * factor);
    EXPECT_EQ(p.d, 18.0 * factor);
    EXPECT_NE(p.c, -1.0);
    EXPECT_POINT_EXACT(p.normal, Point(0, 0, -1));
    EXPECT_NEAR(p.GetSignedDistance(Point(5, 5, 0)), 2.0, 1e-12);
}

TEST(Plane, SetFromPoint4sKeepsCoefficientsAndOrigin)
{
    Plane p;
    p.origin = Point(1, 2, 3);
    // The fourth components 5, 0 and 1 have no effect. The cross product (0, 2, 0) x (2, 0, 0) =
    // (0, 0, -4) is stored without scaling, unlike in SetFromPoints.
    p.SetFromPoint4s(Point4(0, 0, 0, 5), Point4(2, 0, 0, 0), Point4(0, 2, 0, 1));
    EXPECT_EQ(p.c, -4.0);
    EXPECT_EQ(p.d, 0.0);
    EXPECT_POINT_EXACT(p.normal, Point(0, 0, -1));
    EXPECT_POINT_EXACT(p.origin, Point(1, 2, 3));
    EXPECT_DOUBLE_EQ(p.Evaluate(Point(0, 0, 3)), -12.0);
    EXPECT_DOUBLE_EQ(p.GetSignedDistance(Point(0, 0, 3)), -3.0); // divided by |(a, b, c)|
}

TEST(Plane, SetAndSetCoefficients)
{
    Plane p;
    // The first argument is a point in the plane and the second its normal, which is scaled to
    // length 1 before d is formed: -(1 * 2) = -2.
    p.Set(Point(0, 0, 2), Point(0, 0, 2));
    EXPECT_EQ(p.c, 1.0);
    EXPECT_EQ(p.d, -2.0);
    EXPECT_POINT_EXACT(p.normal, Point(0, 0, 1));
    EXPECT_POINT_EXACT(p.origin, Point(0, 0, 2));
    EXPECT_DOUBLE_EQ(p.GetSignedDistance(Point(4, 4, 5)), 3.0);

    Plane q;
    // The coefficients stay as given and just the normal field is scaled. The origin is not
    // derived from them: (0, 0, 0) does not lie in the plane z = 2, so code that needs a point of
    // the plane can't use it after this call.
    q.SetCoefficients(0, 0, 2, -4);
    EXPECT_EQ(q.c, 2.0);
    EXPECT_EQ(q.d, -4.0);
    EXPECT_POINT_EXACT(q.normal, Point(0, 0, 1));
    EXPECT_POINT_EXACT(q.origin, Point(0, 0, 0));
    EXPECT_DOUBLE_EQ(q.Evaluate(Point(0, 0, 3)), 2.0);
    EXPECT_DOUBLE_EQ(q.GetSignedDistance(Point(0, 0, 3)), 1.0);

    Plane tilted;
    tilted.Set(Point(1, 1, 1), Point(1, 1, 1));
    // The plane passes through (1, 1, 1) with the normal (1, 1, 1) / sqrt(3), so the coordinate
    // origin lies 3 / sqrt(3) = sqrt(3) behind it.
    EXPECT_NEAR(tilted.GetSignedDistance(Point(0, 0, 0)), -std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(tilted.normal.Length(), 1.0f, 1e-7);
}

TEST(Plane, DegeneratePlanesStayFinite)
{
    // Collinear points and a zero normal leave (a, b, c) = 0 instead of NaN.
    Plane p;
    p.SetFromPoints(Point(0, 0, 0), Point(1, 1, 1), Point(2, 2, 2));
    EXPECT_EQ(p.a, 0.0);
    EXPECT_EQ(p.b, 0.0);
    EXPECT_EQ(p.c, 0.0);
    EXPECT_TRUE(std::isfinite(p.d));
    EXPECT_POINT_EXACT(p.normal, Point(0, 0, 0));
    // The distance would divide by a zero length here, so a finite result shows that this case is
    // handled separately.
    EXPECT_TRUE(std::isfinite(p.GetSignedDistance(Point(1, 2, 3))));
    p.Set(Point(1, 2, 3), Point(0, 0, 0));
    EXPECT_TRUE(std::isfinite(p.d));
    EXPECT_TRUE(std::isfinite(p.GetSignedDistance(Point(1, 2, 3))));
}

TEST(Plane, SideTests)
{
    const Plane ground = GroundPlane(); // positive side is z <= 0
    struct Case
    {
        Point p;
        double tolerance;
        bool positive;
    };
    // A point counts as positive when its signed distance is at least minus the tolerance. z = 1
    // has the distance -1, which passes with a tolerance of 1.0 and fails with 0.5, so the bound
    // itself is included.
    const Case cases[] = {
        {Point(0, 0, -1), kTol, true}, {Point(5, 5, 0), kTol, true},  {Point(0, 0, 1e-6f), kTol, false},
        {Point(0, 0, 1e-6f), 1e-5, true}, {Point(0, 0, 1), 0.5, false}, {Point(0, 0, 1), 1.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ground.IsOnPositiveSide(c.p, c.tolerance), c.positive) << c.p.ToString().toStdString();
        EXPECT_EQ(ground.IsOnPositiveSide4(Point4(c.p.x, c.p.y, c.p.z, 0), c.tolerance), c.positive)
            << c.p.ToString().toStdString();
    }
}

TEST(Plane, SignedDistance4UsesTheProjection)
{
    Plane p;
    p.SetCoefficients(0, 0, 2, -4); // z = 2, unscaled
    // (2 * 5 - 4) / 2 = 3, and the fourth component 7 plays no part.
    EXPECT_FLOAT_EQ(p.GetSignedDistance4(Point4(1, 2, 5, 7)), 3.0f);
    EXPECT_FLOAT_EQ(p.GetSignedDistance4(Point4(1, 2, -1, 0)), -3.0f);
    EXPECT_EQ(p.GetSignedDistance4(Point4(1, 2, 2, 0)), 0.0f);
    EXPECT_TRUE(p.IsOnPositiveSide4(Point4(1, 2, 2, 0), kTol));
}

TEST(Plane, IntersectLineIncludingParallelLines)
{
    const Plane ground = GroundPlane();
    struct Case
    {
        const char* name;
        Point p, q, expected;
    };
    // The result is q + t * (p - q). For the oblique line t is 0.5, which gives (1, 0, 0).
    // Parallel lines have no solution, so t becomes 100000 when num is positive and -100000
    // otherwise, zero included. The caller gets a far point on the line and no sign of failure,
    // except for equal points, where any t gives the point itself.
    const Case cases[] = {
        {"crossing", Point(0, 0, 1), Point(0, 0, -1), Point(0, 0, 0)},
        {"beyond the segment", Point(1, 1, 2), Point(1, 1, 1), Point(1, 1, 0)},
        {"oblique", Point(2, 0, 2), Point(0, 0, -2), Point(1, 0, 0)},
        {"parallel, num > 0", Point(1, 0, 1), Point(0, 0, 1), Point(100000, 0, 1)},
        {"parallel, num < 0", Point(1, 0, -1), Point(0, 0, -1), Point(-100000, 0, -1)},
        {"in the plane, num = 0", Point(1, 0, 0), Point(0, 0, 0), Point(-100000, 0, 0)},
        {"both points equal", Point(3, 3, 3), Point(3, 3, 3), Point(3, 3, 3)},
    };
    for (const Case& c : cases)
        EXPECT_POINT_NEAR(ground.IntersectLine(c.p, c.q), c.expected, 1e-6) << c.name;

    // The double precision plane must follow the same rules for parallel lines, so it runs through
    // the same cases with a tighter tolerance.
    PlaneD groundD;
    groundD.SetFromPoints(PointD(0, 0, 0), PointD(1, 0, 0), PointD(0, 1, 0));
    for (const Case& c : cases)
        EXPECT_POINT_NEAR(groundD.IntersectLine(PointD(c.p), PointD(c.q)), PointD(c.expected), 1e-9) << c.name;
}

TEST(Plane, IntersectLineToleratesNearlyParallelOnlyWithinTwoToTheMinus52)
{
    // den = 1e-17, inside [-2^-52, 2^-52]: counted as parallel; the Point4 form
    // only treats an exact zero so and divides.
    Plane p;
    // The direction a - b is (1, 0, 0), so den is its product with the normal, 1e-17. num is -1,
    // so the Point4 form gives -1 / 1e-17 = -1e17, while IntersectLine falls back to t = -100000.
    p.SetCoefficients(1e-17, 0, 1, 0);
    const Point a(1, 0, 1);
    const Point b(0, 0, 1);
    EXPECT_POINT_NEAR(p.IntersectLine(a, b), Point(-100000, 0, 1), 1e-6);
    const Point4 r = p.IntersectLinePoint4(a, b);
    EXPECT_FLOAT_EQ(r.x, -1e17f);
    EXPECT_EQ(r.w, 1.0f);
}

TEST(Plane, IntersectLinePoint4)
{
    const Plane ground = GroundPlane();
    const Point4 crossing = ground.IntersectLinePoint4(Point(2, 0, 2), Point(0, 0, -2));
    EXPECT_FLOAT_EQ(crossing.x, 1.0f);
    EXPECT_FLOAT_EQ(crossing.z, 0.0f);
    EXPECT_EQ(crossing.w, 1.0f);
    // Parallel: t = num unscaled; num = 1 gives p itself.
    const Point4 parallel = ground.IntersectLinePoint4(Point(1, 0, 1), Point(0, 0, 1));
    EXPECT_EQ(parallel.x, 1.0f);
    EXPECT_EQ(parallel.z, 1.0f);
    EXPECT_EQ(parallel.w, 1.0f);
    // num is 3 here, so the result is q + 3 * (p - q), that is x = 3. This fallback differs from
    // the fixed distance IntersectLine uses for parallel lines, and w stays 1 in both cases, so w
    // can't be used to detect them.
    const Point4 parallelFar = ground.IntersectLinePoint4(Point(1, 0, 3), Point(0, 0, 3));
    EXPECT_EQ(parallelFar.x, 3.0f);
}

TEST(Plane, ProjectPoint)
{
    EXPECT_POINT_NEAR(GroundPlane().ProjectPoint(Point(3, 4, 5)), Point(3, 4, 0), 1e-6);

    Plane tilted;
    tilted.SetFromPoints(Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1));
    const Point p(3, -1, 2);
    const Point foot = tilted.ProjectPoint(p);
    // Two conditions define the foot of a perpendicular: it lies in the plane, and the offset to
    // it is parallel to the normal, which makes their cross product zero.
    EXPECT_NEAR(tilted.GetSignedDistance(foot), 0.0, 1e-6);
    const Point offset = p - foot;
    EXPECT_NEAR(offset.Cross(tilted.normal).Length(), 0.0f, 1e-5); // along the normal

    PlaneD d;
    // The normal has length 4 and the coefficients keep it, so a projection that forgot to divide
    // by the length would overshoot z = 1.
    d.Set(PointD(0, 0, 1), PointD(0, 0, 4));
    EXPECT_POINT_NEAR(d.ProjectPoint(PointD(3, 4, 5)), PointD(3, 4, 1), 1e-12);
}

TEST(PlaneD, CoefficientsAreNotScaled)
{
    PlaneD p;
    p.SetFromPoints(PointD(0, 0, 0), PointD(2, 0, 0), PointD(0, 2, 0));
    // Nothing is scaled: (0, 2, 0) x (2, 0, 0) gives c = -4. Evaluate is therefore four times the
    // distance here, and comparing its result with a length needs a division first.
    EXPECT_EQ(p.c, -4.0);
    EXPECT_EQ(p.d, 0.0);
    EXPECT_POINT_EXACT(p.normal, PointD(0, 0, -1));
    EXPECT_EQ(p.Evaluate(PointD(0, 0, 1)), -4.0);
    EXPECT_EQ(p.GetDistance(PointD(0, 0, 1)), 1.0);
    EXPECT_TRUE(p.IsOnPositiveSide(PointD(0, 0, -1), kTol));
    EXPECT_FALSE(p.IsOnPositiveSide(PointD(0, 0, 1e-9), kTol));

    p.Set(PointD(0, 0, 3), PointD(0, 0, 2));
    // Set keeps the given length as well, in contrast to Plane::Set: d = -(2 * 3) = -6.
    EXPECT_EQ(p.c, 2.0);
    EXPECT_EQ(p.d, -6.0);
    EXPECT_POINT_EXACT(p.normal, PointD(0, 0, 1));
}

TEST(PlaneD, ClassifyAndIsOnPlane)
{
    PlaneD p;
    p.Set(PointD(0, 0, 0), PointD(0, 0, 4)); // signed distance = 4z / 4 = z, exactly
    struct Case
    {
        double z;
        int side;
        bool onPlane;
    };
    // The codes are 0 for behind the plane, 1 for within the tolerance and 2 for in front. Both
    // ends of the tolerance belong to the plane, as -0.1 and 0.1 show, and IsOnPlane is true
    // exactly where the code is 1.
    const Case cases[] = {{-0.2, 0, false}, {0.05, 1, true}, {0.2, 2, false}, {0.0, 1, true},
                          {-0.1, 1, true},  {0.1, 1, true},  {0.1000001, 2, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(p.Classify(PointD(5, -5, c.z), 0.1), c.side) << c.z;
        EXPECT_EQ(p.IsOnPlane(PointD(5, -5, c.z), 0.1), c.onPlane) << c.z;
    }
}

// The side test of many points against one plane answers as
// IsOnPositiveSide, also for points just off the plane and a plane without
// a normal.
TEST(PlaneD, TheSideTestAnswersAsIsOnPositiveSide)
{
    PlaneD planes[4];
    planes[0].SetFromPoints(PointD(0.3, -1.7, 2.9), PointD(4.1, 0.2, -0.6), PointD(-2.2, 3.3, 1.4));
    planes[1].Set(PointD(1, 2, 3), PointD(0, 0, 3));
    planes[2].Set(PointD(1, 2, 3), PointD(0, 0, 0));
    // No normal: the value itself is the distance.
    planes[3].d = -5e-4;
    size_t positive = 0, negative = 0;
    for (const PlaneD& plane : planes) {
        for (const double tolerance : {kTol, 1e-3}) {
            // Built once for a plane and a tolerance, then asked about many points; it has to
            // agree with the single test on each of them.
            const PlaneD::SideTest side(plane, tolerance);
            for (int i = 0; i < 2000; ++i) {
                // Points about the plane's origin, some on it to the last bits.
                const double t = (i % 200 - 100) * 0.013;
                PointD p(std::sin(i * 0.7) * 3.0, std::cos(i * 1.3) * 3.0, 3.0 + t);
                // Every third point is put on the plane and then shifted along the normal by at
                // most 1.3e-14, to either side. At that distance the order of the arithmetic can
                // decide the answer, so the two tests must round alike to agree.
                if (i % 3 == 0)
                    p = plane.ProjectPoint(p) + plane.normal * (t * 1e-14);
                const bool expected = plane.IsOnPositiveSide(p, tolerance);
                EXPECT_EQ(side(p), expected) << i;
                (expected ? positive : negative) += 1;
            }
        }
    }
    // There are 4 * 2 * 2000 = 16000 comparisons. The counts make sure both answers occur often,
    // since agreement on one answer alone would prove little.
    EXPECT_GT(positive, 1000u);
    EXPECT_GT(negative, 1000u);
}

TEST(LineD, SetAndDistance)
{
    LineD line;
    // The second point becomes the origin and the direction runs from it to the first,
    // unnormalised: (3, 0, 0) - (1, 0, 0) = (2, 0, 0).
    line.Set(PointD(3, 0, 0), PointD(1, 0, 0));
    EXPECT_POINT_EXACT(line.origin, PointD(1, 0, 0));
    EXPECT_POINT_EXACT(line.direction, PointD(2, 0, 0));
    // The offset across the line is (0, 3, 4), of length 5, whatever the length of the direction.
    // The line has no ends, so a point behind the origin is at distance 0.
    EXPECT_DOUBLE_EQ(line.GetDistance(PointD(7, 3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(line.GetDistance(PointD(-10, 0, 0)), 0.0);
}

TEST(LineD, ClosestPoints)
{
    LineD xAxis;
    xAxis.origin = PointD(0, 0, 0);
    xAxis.direction = PointD(1, 0, 0);
    LineD other;
    other.origin = PointD(0, 1, 1);
    other.direction = PointD(0, 1, 0);

    PointD p1, p2;
    double s = 99, t = 99;
    // s and t count in lengths of each line's own direction. The second line starts at y = 1 and
    // must go back one step to y = 0, hence t = -1.
    ASSERT_TRUE(xAxis.GetClosestPoints(other, p1, p2, s, t));
    EXPECT_DOUBLE_EQ(s, 0.0);
    EXPECT_DOUBLE_EQ(t, -1.0);
    EXPECT_POINT_NEAR(p1, PointD(0, 0, 0), 1e-15);
    EXPECT_POINT_NEAR(p2, PointD(0, 0, 1), 1e-15);

    LineD skew;
    skew.origin = PointD(4, -3, 2);
    skew.direction = PointD(0, 2, 0);
    ASSERT_TRUE(xAxis.GetClosestPoints(skew, p1, p2, s, t));
    EXPECT_NEAR(s, 4.0, 1e-12);
    // The direction has length 2, so reaching y = 0 from -3 takes 1.5 steps.
    EXPECT_NEAR(t, 1.5, 1e-12);
    EXPECT_POINT_NEAR(p1, PointD(4, 0, 0), 1e-12);
    EXPECT_POINT_NEAR(p2, PointD(4, 0, 2), 1e-12);
}

TEST(LineD, ParallelLinesWriteNoOutput)
{
    struct Case
    {
        const char* name;
        PointD direction1, direction2;
    };
    // The bound on A*C - B^2 is absolute: short perpendicular directions count as parallel.
    const Case cases[] = {{"parallel", PointD(1, 0, 0), PointD(-2, 0, 0)},
                          {"same", PointD(1, 1, 0), PointD(1, 1, 0)},
                          {"short directions", PointD(0.01, 0, 0), PointD(0, 0.01, 0)}};
    for (const Case& c : cases) {
        LineD a;
        a.direction = c.direction1;
        LineD b;
        b.origin = PointD(0, 1, 0);
        b.direction = c.direction2;
        PointD p1(7, 7, 7), p2(8, 8, 8);
        double s = 5, t = 6;
        // The outputs keep the values set above, so a caller must look at the return value before
        // using them.
        EXPECT_FALSE(a.GetClosestPoints(b, p1, p2, s, t)) << c.name;
        EXPECT_POINT_EXACT(p1, PointD(7, 7, 7));
        EXPECT_POINT_EXACT(p2, PointD(8, 8, 8));
        EXPECT_EQ(s, 5.0);
        EXPECT_EQ(t, 6.0);

        PointD point(1, 2, 3);
        // Here the result 0 stands for parallel lines, and the point is set to zero instead of
        // being left alone.
        EXPECT_EQ(a.IntersectWithTolerance(b, point, s, t, 0.001), 0) << c.name;
        EXPECT_POINT_EXACT(point, PointD(0, 0, 0));
    }
}

TEST(LineD, IntersectWithTolerance)
{
    LineD a;
    a.Set(PointD(2, 2, 0), PointD(0, 0, 0));
    LineD crossing;
    crossing.Set(PointD(0, 2, 0), PointD(2, 0, 0));
    PointD point(9, 9, 9);
    double s = 0, t = 0;
    // The result 2 means that the lines meet. The first line runs from (0, 0, 0) along (2, 2, 0),
    // the second from (2, 0, 0) along (-2, 2, 0); half a step on each reaches (1, 1, 0).
    EXPECT_EQ(a.IntersectWithTolerance(crossing, point, s, t, 0.001), 2);
    EXPECT_POINT_NEAR(point, PointD(1, 1, 0), 1e-12);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(t, 0.5, 1e-12);

    LineD skew; // 0.5 above the crossing
    skew.Set(PointD(0, 2, 0.5), PointD(2, 0, 0.5));
    point = PointD(9, 9, 9);
    // The result 1 means that closest points exist but lie too far apart. The point is then zero,
    // which could also be a real intersection, so the code has to be checked first.
    EXPECT_EQ(a.IntersectWithTolerance(skew, point, s, t, 0.001), 1);
    EXPECT_POINT_EXACT(point, PointD(0, 0, 0));
    // Within a looser tolerance the midpoint is the result.
    EXPECT_EQ(a.IntersectWithTolerance(skew, point, s, t, 0.6), 2);
    // The closest points are (1, 1, 0) and (1, 1, 0.5), and halfway between them z is 0.25.
    EXPECT_POINT_NEAR(point, PointD(1, 1, 0.25), 1e-12);
    // Exactly the tolerance apart is not close enough.
    EXPECT_EQ(a.IntersectWithTolerance(skew, point, s, t, 0.5), 1);
}
