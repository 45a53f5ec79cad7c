// The function values of the twelve kinds and their units, against a
// computation in double precision.
#include "cephalometry/cephalometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryLine;
using Vreo::Cephalometry::CephalometryPoint;
using Vreo::Math::Point;

namespace {

struct V
{
    double x, y, z;
};

V Sub(V a, V b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(V a, V b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Len(V a)
{
    return std::sqrt(Dot(a, a));
}
double Deg(double radians)
{
    return radians * 180.0 / M_PI;
}

// The fixture: points 0-7 placed in the drawing plane, lines between them.
const V kPoints[] = {{0, 0, 0}, {0, 10, 0}, {0, 0, 10}, {0, 10, 10}, {0, 3, 4}, {0, -6, 8}, {0, 2, 7}, {0, 5, -1}};

// Ids equal list positions here, so the arguments of the cases can be read directly as indices
// into kPoints and the table of line ends. The model has no owner.
Cephalometry Fixture()
{
    Cephalometry model(nullptr);
    for (int32_t i = 0; i < 8; ++i) {
        CephalometryPoint p;
        p.id = i;
        p.position = Point(static_cast<float>(kPoints[i].x), static_cast<float>(kPoints[i].y),
                           static_cast<float>(kPoints[i].z));
        p.placed = true;
        model.AppendPoint(p);
    }
    const int32_t ends[][2] = {{0, 1}, {2, 3}, {0, 2}, {0, 3}, {4, 5}, {1, 2}};
    for (int32_t i = 0; i < 6; ++i) {
        CephalometryLine l;
        l.id = i;
        l.p1 = ends[i][0];
        l.p2 = ends[i][1];
        model.AppendLine(l);
    }
    return model;
}

// Foot of the perpendicular from x on the line ab.
V Foot(V a, V b, V x)
{
    const V d = Sub(b, a);
    // The factor is not limited to 0..1, so the foot may lie beyond the ends; a and b must differ.
    // Point 6 on the diagonal gives 90 / 200 = 0.45 and the foot (4.5, 4.5).
    const double s = Dot(Sub(x, a), d) / Dot(d, d);
    return {a.x + s * d.x, a.y + s * d.y, a.z + s * d.z};
}

// Signed distance from the line ab in y-z, positive on the left seen from +x.
double Side(V a, V b, V p)
{
    const V d = Sub(b, a);
    const V n{0, -d.z, d.y};
    return Dot(n, Sub(p, a)) / Len(n);
}

struct ValueCase
{
    const char* name;
    int32_t kind, arg1, arg2, arg3, arg4;
    // Chooses between an angle and its counterpart: without it kind 4 answers 270 in place of 90,
    // kind 5 answers the supplement to 180, and kind 10 changes its sign.
    bool angle;
    // Kind 2 answers a signed distance when this is set. Kind 11 is signed without it.
    bool signedValue;
    double expected;
};

std::vector<ValueCase> ValueCases()
{
    const V& p4 = kPoints[4];
    const V& p5 = kPoints[5];
    const V& p6 = kPoints[6];
    const V& p7 = kPoints[7];
    // The vertex is the second argument, point 5. The sides (9, -4) and (8, -1) enclose about 16.8
    // degrees.
    const double angle456 = Deg(std::acos(Dot(Sub(p4, p5), Sub(p6, p5)) / (Len(Sub(p4, p5)) * Len(Sub(p6, p5)))));
    const double lineDeg = Deg(std::acos(Dot(Sub(p4, p5), {0, -10, 0}) / (Len(Sub(p4, p5)) * 10)));
    const double side6 = Side(kPoints[0], kPoints[3], p6);
    const V f6 = Foot(kPoints[0], kPoints[3], p6);
    const V f7 = Foot(kPoints[0], kPoints[3], p7);
    // The feet of points 6 and 7 are (4.5, 4.5) and (2, 2), about 3.54 apart. Kind 6 answers this
    // length, and kind 9 adds a sign that depends on which of the two points is closer to its
    // fourth argument.
    const double projected = Len(Sub(f6, f7));
    return {
        {"DistanceOfTwoPoints", 1, 4, 5, 0, 0, false, false, Len(Sub(p4, p5))},
        {"DistanceOfAMissingPoint", 1, 4, 42, 0, 0, false, false, Len(p4)},
        {"PointLineUnsigned", 2, 7, 3, 0, 0, false, false, std::fabs(Side(kPoints[0], kPoints[3], p7))},
        {"PointLineSigned", 2, 7, 3, 0, 0, false, true, Side(kPoints[0], kPoints[3], p7)},
        {"PointLineLeftIsPositive", 2, 2, 0, 0, 0, false, true, 10.0},
        {"PointLineRightIsNegative", 11, 7, 0, 0, 0, false, false, -1.0},
        {"PointLineOfNoLine", 2, 7, 9, 0, 0, false, false, 0.0},
        {"SignedPointLine", 11, 6, 3, 0, 0, false, false, side6},
        {"CrossingSegments", 3, 3, 5, 0, 0, false, false, 0.0},
        {"ParallelSegments", 3, 0, 1, 0, 0, false, false, 10.0},
        {"SegmentsApart", 3, 0, 4, 0, 0, false, false, 4.0},
        {"RightAngleOfThreePoints", 4, 1, 0, 2, 0, true, false, 90.0},
        {"RightAngleOtherWay", 4, 1, 0, 2, 0, false, false, 270.0},
        {"AngleOfThreePoints", 4, 4, 5, 6, 0, true, false, angle456},
        {"StraightAngleWithAngle", 4, 1, 0, 1, 0, true, false, 360.0},
        {"StraightAngleWithoutAngle", 4, 1, 0, 1, 0, false, false, 0.0},
        {"SameDirectionLines", 5, 0, 1, 0, 0, true, false, 0.0},
        {"SameDirectionLinesSupplement", 5, 0, 1, 0, 0, false, false, 180.0},
        {"PerpendicularLines", 5, 0, 2, 0, 0, true, false, 90.0},
        {"PerpendicularLinesSupplement", 5, 0, 2, 0, 0, false, false, 90.0},
        {"AngleOfTwoLines", 5, 4, 0, 0, 0, true, false, lineDeg},
        {"AngleOfNoLine", 5, 4, 8, 0, 0, true, false, 0.0},
        {"ProjectionsDistance", 6, 6, 7, 3, 0, false, false, projected},
        {"AlwaysZero", 7, 1, 2, 3, 4, true, true, 0.0},
        {"Proportion", 8, 4, 5, 0, 1, false, false, 100.0 * Len(Sub(p4, p5)) / 10.0},
        {"ProportionOfZero", 8, 4, 5, 1, 1, false, false, 0.0},
        {"SignedProjectionsCloserFirst", 9, 3, 6, 7, 6, false, false, projected},
        {"SignedProjectionsCloserSecond", 9, 3, 6, 7, 7, false, false, -projected},
        {"SignedAngleThirdOnTheNegativeSide", 10, 1, 0, 2, 0, true, false, 90.0},
        {"SignedAngleThirdOnThePositiveSide", 10, 2, 0, 1, 0, true, false, -90.0},
        {"SignedAngleWithoutAngle", 10, 2, 0, 1, 0, false, false, 90.0},
        {"SignedAngleThirdOnThePlane", 10, 1, 0, 1, 0, true, false, -0.0},
        {"DifferenceOfTwoLengths", 12, 4, 5, 0, 1, false, false, Len(Sub(p4, p5)) - 10.0},
        {"KindZero", 0, 1, 2, 3, 4, true, false, 0.0},
        {"KindThirteen", 13, 1, 2, 3, 4, true, false, 0.0},
    };
}

class CephalometryValues : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(CephalometryValues, MatchTheComputation)
{
    const ValueCase& c = GetParam();
    const Cephalometry model = Fixture();
    EXPECT_NEAR(model.GetFunctionValue(c.kind, c.arg1, c.arg2, c.arg3, c.arg4, c.angle, c.signedValue), c.expected,
                1e-3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CephalometryValues, ::testing::ValuesIn(ValueCases()),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(CephalometryUnits, OfEveryKind)
{
    // Indexed by kind, so the order of the entries matters and the loop below must end at the last
    // one. Kinds 0 and 13 stand for those just outside the range; kind 11 has no unit either,
    // although its value is a signed distance.
    const wchar_t* expected[] = {L"none", L"mm", L"mm", L"mm", L"deg", L"deg", L"mm", L"",
                                 L"%",    L"mm", L"deg", L"none", L"mm", L"none"};
    for (int32_t kind = 0; kind <= 13; ++kind)
        EXPECT_EQ(std::wstring(expected[kind]), Cephalometry::GetFunctionUnit(kind)) << kind;
    EXPECT_EQ(L"none", Cephalometry::GetFunctionUnit(-1));
}

TEST(CephalometryValues, KindsSixAndNineKeepTheEndsWithoutAnOwner)
{
    Cephalometry model = Fixture();
    // Along z through point 0 when resolved; through 0 and 1 (along y) as stored.
    model.lines[0].parallel = 3;
    // The feet of points 4 and 0 on the stored line along y are 3 apart. Along z they would be 4
    // apart, so a resolved line would show in the result.
    EXPECT_NEAR(3.0, model.GetFunctionValue(6, 4, 0, 0, 0, false, false), 1e-5);
    // The other kinds resolve it: the distance of point 4 from the z axis.
    EXPECT_NEAR(3.0, model.GetFunctionValue(2, 4, 0, 0, 0, false, false), 1e-5);
}

} // namespace
