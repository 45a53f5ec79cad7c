/*
 * Checks point arithmetic, comparison, projection, text output and precision changes, along with
 * the clamped arc cosine and the 2D segment intersection, against values worked out by hand. The
 * tests are independent of one another and share just two constants. Inputs are mostly chosen so
 * that binary floating point represents them without rounding, which lets results be compared
 * exactly; tolerances appear where a division or a decimal fraction brings rounding in. Tables
 * hold the boundary cases, and their loops add the case to the failure message.
 */
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/point4.h"
#include "math/pointd.h"
#include "math/volumepoint.h"

#include "math/mathtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Vreo::Math::AcosClamped;
using Vreo::Math::Distance;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Math::Point4;
using Vreo::Math::PointD;
using Vreo::Math::SegmentIntersection2D;
using Vreo::Math::Vector;
using Vreo::Math::VolumePoint;

namespace {

// A power of two is held exactly by a float, so a delta of this size lands precisely on the
// tolerance and not just beside it.
constexpr float kEps = 1.1920928955078125e-7f; // 2^-23
constexpr double kPi = 3.141592653589793;

} // namespace

TEST(Point, ArithmeticMakesNewValuesAndLeavesOperands)
{
    const Point a(1, 2, 3);
    const Point b(4, -5, 0.5f);
    EXPECT_POINT_EXACT(a + b, Point(5, -3, 3.5f));
    EXPECT_POINT_EXACT(a - b, Point(-3, 7, 2.5f));
    EXPECT_POINT_EXACT(-a, Point(-1, -2, -3));
    EXPECT_POINT_EXACT(a * 2.0f, Point(2, 4, 6));
    EXPECT_POINT_EXACT(a / 2.0f, Point(0.5f, 1, 1.5f));
    EXPECT_POINT_EXACT(a, Point(1, 2, 3));
    EXPECT_POINT_EXACT(b, Point(4, -5, 0.5f));
}

TEST(Point, InPlaceOperatorsChangeAndReturnTheLeftOperand)
{
    Point p(1, 2, 3);
    // Comparing addresses shows that the operator returns p itself and not a copy, which chained
    // assignments rely on. Each step starts from the previous result: (2, 3, 4), (0, 3, 3), (0,
    // -6, -6), (0, -1.5, -1.5).
    EXPECT_EQ(&(p += Point(1, 1, 1)), &p);
    EXPECT_POINT_EXACT(p, Point(2, 3, 4));
    EXPECT_EQ(&(p -= Point(2, 0, 1)), &p);
    EXPECT_POINT_EXACT(p, Point(0, 3, 3));
    EXPECT_EQ(&(p *= -2.0f), &p);
    EXPECT_POINT_EXACT(p, Point(0, -6, -6));
    EXPECT_EQ(&(p /= 4.0f), &p);
    EXPECT_POINT_EXACT(p, Point(0, -1.5f, -1.5f));

    Point d(9, 9, 9);
    // The old value of 9 must be replaced, not added to: 5 - 1 = 4, 4 - 1 = 3, 3 - 1 = 2.
    d.SetDifference(Point(5, 4, 3), Point(1, 1, 1));
    EXPECT_POINT_EXACT(d, Point(4, 3, 2));
}

TEST(Point, DotCrossLengthNormalizeAbs)
{
    // 1 * 4 + 2 * -5 + 3 * 6 = 4 - 10 + 18 = 12.
    EXPECT_EQ(Point(1, 2, 3).Dot(Point(4, -5, 6)), 12.0f);
    // Right-handed: x cross y = z, y cross z = x, z cross x = y.
    EXPECT_POINT_EXACT(Point(1, 0, 0).Cross(Point(0, 1, 0)), Point(0, 0, 1));
    EXPECT_POINT_EXACT(Point(0, 1, 0).Cross(Point(0, 0, 1)), Point(1, 0, 0));
    EXPECT_POINT_EXACT(Point(0, 0, 1).Cross(Point(1, 0, 0)), Point(0, 1, 0));
    // (2 * 6 - 3 * 5, 3 * 4 - 1 * 6, 1 * 5 - 2 * 4) = (-3, 6, -3).
    EXPECT_POINT_EXACT(Point(1, 2, 3).Cross(Point(4, 5, 6)), Point(-3, 6, -3));
    Point c(7, 7, 7);
    // Swapping the operands flips the sign, so y cross x is minus z.
    c.SetCross(Point(0, 1, 0), Point(1, 0, 0));
    EXPECT_POINT_EXACT(c, Point(0, 0, -1));

    EXPECT_EQ(Point(3, 4, 12).Length(), 13.0f);
    Point n(0, 3, -4);
    n.Normalize();
    // The length is 5, giving 3 / 5 and -4 / 5. Neither 0.6 nor 0.8 has an exact float, hence the
    // tolerance.
    EXPECT_POINT_NEAR(n, Point(0, 0.6f, -0.8f), 1e-7);
    EXPECT_NEAR(n.Length(), 1.0f, 1e-7);

    Point zero(0, 0, 0);
    // A zero vector has no direction, and dividing by its length would give NaN; it has to stay
    // zero.
    zero.Normalize();
    EXPECT_POINT_EXACT(zero, Point(0, 0, 0));

    Point a(-1, 2, -0.0f);
    a.Abs();
    EXPECT_POINT_EXACT(a, Point(1, 2, 0));
    // Negative zero equals zero under ==, so the sign bit is read separately to show that Abs
    // clears it too.
    EXPECT_FALSE(std::signbit(a.z));
}

TEST(Point, EqualityHasPerCoordinateToleranceOfTwoToTheMinus23)
{
    struct Case
    {
        float delta;
        // Stored apart from the next flag because the two operators are not complements: at a
        // delta of exactly 2^-23 both give false, so !(a == b) cannot be replaced by a != b.
        bool equal;
        bool unequal;
    };
    // A difference of exactly 2^-23 is neither < nor > the tolerance.
    const Case cases[] = {{0.0f, true, false}, {1e-8f, true, false}, {1e-7f, true, false},
                          {kEps, false, false}, {2e-7f, false, true}, {1e-6f, false, true}};
    for (const Case& c : cases) {
        // One coordinate moves at a time, so a tolerance missing on a single axis is caught.
        for (int axis = 0; axis < 3; ++axis) {
            const Point base(0, 0, 0);
            Point moved(0, 0, 0);
            (axis == 0 ? moved.x : axis == 1 ? moved.y : moved.z) = c.delta;
            EXPECT_EQ(base == moved, c.equal) << "delta " << c.delta << " axis " << axis;
            // The reversed order makes the difference change sign. A comparison without the
            // absolute value would pass one order and fail the other.
            EXPECT_EQ(moved == base, c.equal) << "delta " << c.delta << " axis " << axis;
            EXPECT_EQ(base != moved, c.unequal) << "delta " << c.delta << " axis " << axis;
        }
    }
}

TEST(Point, GreaterIsLexicographicWithToleranceOnXAndY)
{
    struct Case
    {
        Point a;
        Point b;
        bool greater;
    };
    const Case cases[] = {
        {Point(2, 0, 0), Point(1, 9, 9), true},           // x decides
        {Point(1, 9, 9), Point(2, 0, 0), false},
        {Point(1e-8f, 0, 0), Point(0, 1, 0), false},      // x within tolerance: y decides
        {Point(0, 1, 0), Point(1e-8f, 0, 0), true},
        {Point(0, 1e-8f, 0), Point(0, 0, 1), false},      // x, y within tolerance: z decides
        {Point(0, 0, 1e-8f), Point(0, 1e-8f, 0), true},   // z has no tolerance
        {Point(0, 0, 0), Point(0, 0, 0), false},
        {Point(1e-6f, 0, 0), Point(0, 5, 5), true},       // beyond tolerance
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a > c.b, c.greater) << c.a.ToString().toStdString() << " > " << c.b.ToString().toStdString();
}

TEST(Point, IsNearIsStrictlyLessThanTheLimit)
{
    const Point a(0, 0, 0);
    const Point b(3, 4, 0);
    // The distance is exactly 5 (9 + 16 = 25), so a limit of 5 is not enough. Floats near 5 are
    // about 4.8e-7 apart, so 5.000001 stays above 5 even in single precision.
    EXPECT_FALSE(a.IsNear(b, 5.0));
    EXPECT_TRUE(a.IsNear(b, 5.000001));
    EXPECT_FALSE(a.IsNear(b, 4.99));
    EXPECT_EQ(Distance(a, b), 5.0f);
    EXPECT_EQ(Distance(b, a), 5.0f);

    EXPECT_FALSE(PointD(0, 0, 0).IsNear(PointD(0, 3, 4), 5.0));
    // In single precision 5 + 1e-12 would round to 5 and the strict comparison would fail, so this
    // needs a double comparison.
    EXPECT_TRUE(PointD(0, 0, 0).IsNear(PointD(0, 3, 4), 5.0 + 1e-12));
}

TEST(Point, TransformIsProjectiveAndRoundsToSinglePrecision)
{
    // A default Matrix is the identity, as the first check below shows. Elements 12 to 14 hold the
    // translation, so storage runs column by column.
    Matrix translate;
    translate.m[12] = 0.1;
    translate.m[13] = -2.0;
    translate.m[14] = 3.0;
    EXPECT_POINT_EXACT(Point(1, 2, 3).Transform(Matrix()), Point(1, 2, 3));
    EXPECT_POINT_EXACT(Point(1, 2, 3).Transform(translate), Point(1.1f, 0, 6));
    // Rounded to float also in the double-precision form.
    EXPECT_EQ(PointD(0, 0, 0).Transform(translate).x, static_cast<double>(0.1f));

    Matrix projective; // w = 2 for every point: the result is halved
    projective.m[15] = 2.0;
    EXPECT_POINT_EXACT(Point(2, 4, -6).Transform(projective), Point(1, 2, -3));
    EXPECT_POINT_NEAR(PointD(2, 4, -6).Transform(projective), PointD(1, 2, -3), 0.0);

    // Bottom row (1, 0, 0, 0): w = x, so every point with x = 0 maps to w = 0.
    Matrix degenerate;
    // Element 3 is the factor of x in w. The point (2, 4, 6) gets w = 2 and becomes (1, 2, 3),
    // while x = 0 gives w = 0 and the zero point in place of a division by zero.
    degenerate.m[3] = 1.0;
    degenerate.m[15] = 0.0;
    EXPECT_POINT_EXACT(Point(0, 5, 7).Transform(degenerate), Point(0, 0, 0));
    EXPECT_POINT_EXACT(PointD(0, 5, 7).Transform(degenerate), PointD(0, 0, 0));
    EXPECT_POINT_EXACT(Point(2, 4, 6).Transform(degenerate), Point(1, 2, 3));

    Matrix zeroRow;
    // With the rest of the matrix an identity, w is 0 for every input, so the coordinates no
    // longer matter.
    zeroRow.m[15] = 0.0;
    EXPECT_POINT_EXACT(Point(3, -1, 8).Transform(zeroRow), Point(0, 0, 0));
}

TEST(Point, ToStringUsesSixSignificantDigitsAndSingleSpaces)
{
    EXPECT_EQ(Point(1.5f, 0, -2).ToString(), QString("1.5 0 -2"));
    // The format switches to an exponent when six digits cannot hold the integer part or when the
    // value is below 1e-4. That is why 100000 and -0.000123457 stay plain in the next check.
    EXPECT_EQ(Point(1234567.0f, 0.1f, 1e-7f).ToString(), QString("1.23457e+06 0.1 1e-07"));
    EXPECT_EQ(Point(-0.000123456789f, 100000, 3.14159265f).ToString(), QString("-0.000123457 100000 3.14159"));
}

TEST(Point, ConversionsBetweenPrecisions)
{
    // -1e-40 is smaller than the least normal float, about 1.18e-38, so its expected value is made
    // by the same cast. The excess of 1e-12 over 1 is lost in rounding.
    const PointD d(0.1, -1e-40, 1.0 + 1e-12);
    const Point p(d);
    EXPECT_EQ(p.x, 0.1f);
    EXPECT_EQ(p.y, static_cast<float>(-1e-40));
    EXPECT_EQ(p.z, 1.0f);

    const PointD back(Point(0.25f, -3, 7));
    EXPECT_POINT_EXACT(back, PointD(0.25, -3, 7));
}

TEST(PointD, OperationsInDoublePrecision)
{
    const PointD a(1, 2, 3);
    const PointD b(0.1, 0.2, 0.3);
    EXPECT_DOUBLE_EQ((a + b).x, 1.1);
    EXPECT_POINT_EXACT(a - a, PointD(0, 0, 0));
    EXPECT_POINT_EXACT(-a, PointD(-1, -2, -3));
    EXPECT_POINT_EXACT(a * 0.5, PointD(0.5, 1, 1.5));

    // The steps give (2, 3, 4), then (2, 1, 4), then (4, 2, 8).
    PointD c = a;
    c += PointD(1, 1, 1);
    c -= PointD(0, 2, 0);
    c *= 2.0;
    EXPECT_POINT_EXACT(c, PointD(4, 2, 8));
    c.SetDifference(a, PointD(1, 1, 1));
    EXPECT_POINT_EXACT(c, PointD(0, 1, 2));

    EXPECT_EQ(a.Dot(PointD(4, -5, 6)), 12.0);
    EXPECT_POINT_EXACT(a.Cross(PointD(4, 5, 6)), PointD(-3, 6, -3));
    c.SetCross(PointD(1, 0, 0), PointD(0, 1, 0));
    EXPECT_POINT_EXACT(c, PointD(0, 0, 1));
    EXPECT_EQ(PointD(2, 3, 6).Length(), 7.0);

    // Precision beyond float is kept.
    const PointD fine(1.0 + 1e-12, 0, 0);
    // As floats both points would be (1, 0, 0) and the length would be 0.
    EXPECT_GT((fine - PointD(1, 0, 0)).Length(), 0.0);

    PointD n(0, 0, -5);
    n.Normalize();
    EXPECT_POINT_EXACT(n, PointD(0, 0, -1));
    PointD zero(0, 0, 0);
    zero.Normalize();
    EXPECT_POINT_EXACT(zero, PointD(0, 0, 0));
}

TEST(Point4, PlusPointSumsXyzAndSetsWToOne)
{
    const Point4 p(1, 2, 3, 7);
    // The 7 in w takes no part in the sum: the result gets w = 1, while p keeps its own.
    const Point4 r = p + Point(0.5f, -2, 10);
    EXPECT_EQ(r.x, 1.5f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 13.0f);
    EXPECT_EQ(r.w, 1.0f);
    EXPECT_EQ(p.w, 7.0f);
}

TEST(PickedPoints, DefaultToZero)
{
    const GeometryObjectPoint g;
    EXPECT_POINT_EXACT(g.point, Point(0, 0, 0));
    EXPECT_EQ(g.objectType, 0);
    EXPECT_EQ(g.faceIndex, 0);
    const VolumePoint v;
    EXPECT_POINT_EXACT(v.point, Point(0, 0, 0));
    EXPECT_EQ(v.value, 0);

    const Vector direction(0, 0, 1); // a Point by another name
    const Point asPoint = direction;
    EXPECT_POINT_EXACT(asPoint, Point(0, 0, 1));
}

TEST(AcosClamped, ClampsOutOfRangeArguments)
{
    struct Case
    {
        double argument;
        double expected;
    };
    // std::acos gives NaN outside -1 to 1, and the dot product of two unit vectors can round to
    // slightly more than 1. The rows therefore go both barely and far outside the range on each
    // side.
    const Case cases[] = {{1.0000001, 0.0}, {1.5, 0.0}, {1.0, 0.0}, {0.5, kPi / 3.0},
                          {0.0, kPi / 2.0}, {-1.0, kPi}, {-1.5, kPi}, {-1.0000001, kPi}};
    for (const Case& c : cases)
        EXPECT_NEAR(AcosClamped(c.argument), c.expected, 1e-15) << c.argument;
    EXPECT_EQ(AcosClamped(-1.5), 3.141592653589793);
}

TEST(SegmentIntersection2D, CrossingTouchingMissingAndParallel)
{
    struct Case
    {
        const char* name;
        Point s1, e1, s2, e2;
        bool intersects;
        float x, y; // expected crossing point of the lines
    };
    // The expected point is where the endless lines meet, even if the segments miss it. For "lines
    // cross outside segment 1" these are y = x and y = 3 - x, meeting at 1.5, beyond the end of
    // segment 1 at 1. Vertical segments have rows of their own because their slope is infinite.
    const Case cases[] = {
        {"diagonals", Point(0, 0, 0), Point(2, 2, 0), Point(0, 2, 0), Point(2, 0, 0), true, 1, 1},
        {"segment 2 ends on segment 1", Point(0, 0, 0), Point(4, 0, 0), Point(1, 1, 0), Point(2, 0, 0), true, 2, 0},
        {"touching at an end point", Point(0, 0, 0), Point(1, 1, 0), Point(1, 1, 0), Point(2, 0, 0), true, 1, 1},
        {"lines cross outside segment 1", Point(0, 0, 0), Point(1, 1, 0), Point(3, 0, 0), Point(2, 1, 0), false, 1.5f,
         1.5f},
        {"lines cross outside segment 2", Point(0, 0, 0), Point(4, 4, 0), Point(0, 4, 0), Point(1, 3, 0), false, 2, 2},
        {"vertical segment 1 at x = 0", Point(0, -1, 0), Point(0, 1, 0), Point(-1, 0, 0), Point(1, 0, 0), true, 0, 0},
        {"vertical segment 1 at x = 25", Point(25, 10, 0), Point(25, 30, 0), Point(20, 12, 0), Point(30, 22, 0), true,
         25, 17},
        {"vertical segment 2 at x = 1", Point(0, 1, 0), Point(2, 1, 0), Point(1, 0, 0), Point(1, 2, 0), true, 1, 1},
        {"vertical segment missed", Point(5, 0, 0), Point(5, 1, 0), Point(0, 2, 0), Point(10, 2, 0), false, 5, 2},
    };
    for (const Case& c : cases) {
        // The 42 in z shows that the function writes x and y and leaves z alone. The point is
        // written on a miss as well, so callers must go by the return value.
        Point out(0, 0, 42);
        EXPECT_EQ(SegmentIntersection2D(c.s1, c.e1, c.s2, c.e2, out), c.intersects) << c.name;
        EXPECT_NEAR(out.x, c.x, 1e-5) << c.name;
        EXPECT_NEAR(out.y, c.y, 1e-5) << c.name;
        EXPECT_EQ(out.z, 42.0f) << c.name;
    }
}

TEST(SegmentIntersection2D, ParallelSegmentsGiveFalseAndNoFinitePoint)
{
    struct Case
    {
        const char* name;
        Point s1, e1, s2, e2;
    };
    const Case cases[] = {
        {"parallel diagonals", Point(0, 0, 0), Point(1, 1, 0), Point(2, 0, 0), Point(3, 1, 0)},
        {"collinear overlapping", Point(0, 0, 0), Point(2, 2, 0), Point(1, 1, 0), Point(3, 3, 0)},
        {"two vertical", Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0), Point(1, 1, 0)},
        {"two horizontal", Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 0)},
    };
    for (const Case& c : cases) {
        Point out(0, 0, 0);
        EXPECT_FALSE(SegmentIntersection2D(c.s1, c.e1, c.s2, c.e2, out)) << c.name;
        // Infinity and NaN both pass. The point starts finite, so the call must have overwritten
        // x.
        EXPECT_FALSE(std::isfinite(out.x)) << c.name;
    }
}
