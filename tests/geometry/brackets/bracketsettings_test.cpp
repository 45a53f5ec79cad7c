// The per-tooth appliance record: angles, positions, tooth codes, the indexed
// points and the tooth axis built from them.
#include "geometry/brackets/bracketsettings.h"

#include "bracketpointsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using Vreo::Brackets::BracketSettings;
using Vreo::Math::Point;

using BracketPointSupport::Entry;
using BracketPointSupport::ExpectNear;

namespace {

// Angles are kept in the closed range -180 to 180, and the three angle setters must agree with
// WrapAngle. The cases, the huge value, the non-finite values and the after-mode angle each use a
// record of their own, so no state carries over between them.
TEST(BracketSettingsTest, AnglesWrapAndClampAndNonFiniteValuesAreRefused)
{
    struct Case
    {
        float in;
        float wrapped;
    };
    // Whole turns are taken off or added: 190 - 360 = -170, 540 - 360 = 180 and 725 - 2 * 360 = 5.
    // Both ends of the range stay as they are, so 180 and -180 remain distinct; a wrap that folded
    // one onto the other would fail here.
    const Case cases[] = {{190.0f, -170.0f}, {540.0f, 180.0f},  {-190.0f, 170.0f}, {180.0f, 180.0f},
                          {-180.0f, -180.0f}, {-540.0f, -180.0f}, {725.0f, 5.0f},    {0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.wrapped, BracketSettings::WrapAngle(c.in)) << c.in;
        BracketSettings s;
        s.SetAngulation(c.in);
        EXPECT_FLOAT_EQ(c.wrapped, s.angle) << c.in;
        s.SetValueAroundAxial(c.in);
        s.SetValueAroundSagittal(c.in);
        EXPECT_FLOAT_EQ(c.wrapped, s.valueAroundAxial) << c.in;
        EXPECT_FLOAT_EQ(c.wrapped, s.valueAroundSagittal) << c.in;
    }
    // A huge value ends inside the range (the step-wise wrap never did).
    const float huge = BracketSettings::WrapAngle(1e30f);
    // Only the range is checked, because neighbouring floats near 1e30 lie far more than 360 apart
    // and no exact remainder would mean anything.
    EXPECT_TRUE(huge >= -180.0f && huge <= 180.0f) << huge;

    // Not finite: every setter keeps its value.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        BracketSettings s;
        // The starting values are non-zero, so a setter that wrote zero for a refused value would
        // be noticed. shiftX and distanceToPrevious are left alone and must still hold their
        // initial 0 and -1 afterwards.
        s.angle = 12.0f;
        s.valueAroundAxial = 3.0f;
        s.param2 = 0.4f;
        s.param3 = 7.0f;
        s.offset = 0.25f;
        s.SetAngulation(v);
        s.SetValueAroundAxial(v);
        s.SetParam2(v);
        s.SetParam3(v);
        s.SetOffset(v);
        s.SetShiftX(v);
        s.SetDistanceToPrevious(v);
        EXPECT_EQ(12.0f, s.angle);
        EXPECT_EQ(3.0f, s.valueAroundAxial);
        EXPECT_EQ(0.4f, s.param2);
        EXPECT_EQ(7.0f, s.param3);
        EXPECT_EQ(0.25f, s.offset);
        EXPECT_EQ(0.0f, s.shiftX);
        EXPECT_EQ(-1.0f, s.distanceToPrevious);
    }

    // After-mode angles go to their own field; folding adds them outside after-mode only.
    BracketSettings s;
    s.angle = 10.0f;
    // While afterMode is on, SetAngulation and GetAngulation work on afterModeAngle, and angle
    // keeps its 10.
    s.afterMode = true;
    s.SetAngulation(7.0f);
    EXPECT_EQ(10.0f, s.angle);
    EXPECT_EQ(7.0f, s.GetAngulation());
    // Folding clears afterModeAngle in both modes. In after-mode the 7 is dropped and angle stays
    // 10; outside it the sum is 10 + 7 = 17.
    s.FoldAfterModeAngle();
    EXPECT_EQ(10.0f, s.angle);
    EXPECT_EQ(0.0f, s.afterModeAngle);
    s.afterModeAngle = 7.0f;
    s.afterMode = false;
    s.FoldAfterModeAngle();
    EXPECT_EQ(17.0f, s.angle);
    EXPECT_EQ(0.0f, s.afterModeAngle);
}

TEST(BracketSettingsTest, PositionParametersAreClamped)
{
    struct Case
    {
        float in;
        float param2;
        float param3;
    };
    // param2 is held between 0.01 and 0.99, so it never reaches either end of 0 to 1. param3 has a
    // lower bound of 1, and 4.5 passes through unchanged.
    const Case cases[] = {{0.0f, 0.01f, 1.0f}, {1.0f, 0.99f, 1.0f}, {0.5f, 0.5f, 1.0f}, {0.2f, 0.2f, 1.0f},
                          {-3.0f, 0.01f, 1.0f}, {4.5f, 0.99f, 4.5f}};
    for (const Case& c : cases) {
        BracketSettings s;
        s.SetParam2(c.in);
        s.SetParam3(c.in);
        EXPECT_FLOAT_EQ(c.param2, s.param2) << c.in;
        EXPECT_FLOAT_EQ(c.param3, s.param3) << c.in;
    }
}

TEST(BracketSettingsTest, ToothCodesAndIndicesConvertBothWays)
{
    struct Case
    {
        int32_t code;
        int32_t index;
    };
    // The tens digit gives the quadrant and the units digit the place in it, eight to a quadrant;
    // quadrants 3 and 4 carry an extra 256. For 256 + 43 the index is (4 - 1) * 8 + (3 - 1) = 26.
    const Case cases[] = {{11, 0},  {18, 7},   {21, 8},   {28, 15},  {256 + 31, 16},
                          {256 + 38, 23}, {256 + 41, 24}, {256 + 48, 31}, {256 + 43, 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.index, Vreo::Brackets::ToothIndexOfCode(c.code)) << c.code;
        EXPECT_EQ(c.code, Vreo::Brackets::ToothCodeOfIndex(c.index)) << c.index;
    }
}

TEST(BracketSettingsTest, IndexedPointsIgnoreIndicesOutOfRange)
{
    BracketSettings s;
    s.derivedPoints[0].point = Point(1, 2, 3);
    s.derivedPoints[1].point = Point(4, 5, 6);
    s.axisPoints[0].point = Point(7, 8, 9);
    s.axisPoints[1].point = Point(10, 11, 12);
    // The two getters differ above the range: a derived index that is too high reads as the zero
    // point, while an axis index that is too high reads the last entry. A negative index gives the
    // zero point in both.
    ExpectNear(Point(), s.GetDerivedPoint(2), 0.0f, "derived 2");
    ExpectNear(Point(), s.GetDerivedPoint(-1), 0.0f, "derived -1");
    ExpectNear(Point(10, 11, 12), s.GetAxisPoint(5), 0.0f, "axis 5 is axis 1");
    ExpectNear(Point(), s.GetAxisPoint(-1), 0.0f, "axis -1");
    // A negative index sets nothing (it used to write before the array).
    const BracketSettings before = s;
    s.SetAxisPoint(-1, Point(99, 99, 99));
    s.SetDerivedPoint(-1, Point(99, 99, 99));
    // Whole entries are compared byte by byte with the copy, so a changed tag shows up as well as
    // a moved point. The reference entries are included to catch a write that lands outside the
    // array it was meant for.
    EXPECT_EQ(0, std::memcmp(&before.derivedPoints, &s.derivedPoints, sizeof s.derivedPoints));
    EXPECT_EQ(0, std::memcmp(&before.axisPoints, &s.axisPoints, sizeof s.axisPoints));
    EXPECT_EQ(0, std::memcmp(&before.referenceEntries, &s.referenceEntries, sizeof s.referenceEntries));
    // The setter brings an index that is too high down to the last entry, unlike GetDerivedPoint,
    // which returns the zero point for one.
    s.SetDerivedPoint(7, Point(1, 1, 1));
    ExpectNear(Point(1, 1, 1), s.GetDerivedPoint(1), 0.0f, "derived 7 is derived 1");

    // Only the width points are set by SetReferenceEntry.
    s.SetReferenceEntry(Entry(1, 1, 1), 2);
    s.SetReferenceEntry(Entry(1, 1, 1), -1);
    EXPECT_FALSE(s.referenceSet[2]);
    ExpectNear(Point(), s.GetReferencePoint(2), 0.0f, "reference 2");
    s.SetReferenceEntry(Entry(1, 1, 1, 5), 1);
    EXPECT_TRUE(s.referenceSet[1]);
    EXPECT_EQ(5, s.GetReferenceEntry(1).objectType);
    // An index past the four reference entries reads as an entry with tag 0.
    EXPECT_EQ(0, s.GetReferenceEntry(4).objectType);
}

TEST(BracketSettingsTest, AxisConstructionsLayTheSecondEnd15MillimetresAway)
{
    struct Case
    {
        const char* name;
        Point t0, t1, t2, t3;
        bool front;
    };
    // The far and near cases put point 1 at 40 and about 1.41 from the first end (0, 1, 0), so the
    // length of 15 cannot come from the input distance. The posterior case starts from the middle
    // of points 0 and 3, which is (0, -2, 0).
    const Case cases[] = {
        {"front, far", Point(-2, 1, 0), Point(0, 1, 40), Point(2, 1, 0), Point(), true},
        {"front, near", Point(-2, 1, 0), Point(0, 2, 1), Point(2, 1, 0), Point(), true},
        {"posterior", Point(-2, -2, 0), Point(-2, 2, 3), Point(2, 2, 3), Point(2, -2, 0), false},
    };
    for (const Case& c : cases) {
        BracketSettings s;
        // The tags 7 and 8 make it possible to follow which tooth points end up in reference
        // entries 2 and 3.
        s.SetToothPoint(Entry(c.t0.x, c.t0.y, c.t0.z, 7), 0);
        s.SetToothPoint(Entry(c.t1.x, c.t1.y, c.t1.z), 1);
        s.SetToothPoint(Entry(c.t2.x, c.t2.y, c.t2.z), 2);
        if (!c.front) {
            EXPECT_FALSE(s.ComputeAxisFromFourPoints()) << c.name << ": a point is missing";
            s.SetToothPoint(Entry(c.t3.x, c.t3.y, c.t3.z, 8), 3);
        }
        // The rest of the loop reads what the construction stored, so a failure stops the test
        // here.
        ASSERT_TRUE(c.front ? s.ComputeAxisFromThreePoints() : s.ComputeAxisFromFourPoints()) << c.name;
        EXPECT_TRUE(s.IsAxisReady()) << c.name;
        const Point d0 = s.GetDerivedPoint(0);
        EXPECT_NEAR(15.0f, (s.GetDerivedPoint(1) - d0).Length(), 1e-4f) << c.name;
        ExpectNear(c.front ? (c.t0 + c.t2) * 0.5f : (c.t0 + c.t3) * 0.5f, d0, 1e-6f, c.name);
        EXPECT_TRUE(s.referenceSet[2] && s.referenceSet[3]) << c.name;
        EXPECT_EQ(7, s.GetReferenceEntry(2).objectType) << c.name;
        EXPECT_EQ(c.front ? 0 : 8, s.GetReferenceEntry(3).objectType) << c.name;
        EXPECT_EQ(c.front, s.frontAxisFlags[0]) << c.name;
    }
    // Tooth point 1 on D0: no direction, D1 = D0 (and so no ready axis).
    BracketSettings s;
    s.SetToothPoint(Entry(-2, 0, 0), 0);
    s.SetToothPoint(Entry(0, 0, 0), 1);
    s.SetToothPoint(Entry(2, 0, 0), 2);
    // Points 0 and 2 have their middle at the origin, exactly where point 1 lies. The call still
    // returns true, so its result alone does not tell a caller that the axis has a direction.
    EXPECT_TRUE(s.ComputeAxisFromThreePoints());
    ExpectNear(s.GetDerivedPoint(0), s.GetDerivedPoint(1), 0.0f, "coincident");
}

TEST(BracketSettingsTest, IncompleteReferencePointsAreDroppedTogether)
{
    struct Case
    {
        const char* name;
        int zeroIndex; // -1: none
        bool dropped;
    };
    const Case cases[] = {{"complete", -1, false}, {"point 3 zero", 3, true}, {"point 0 zero", 0, true}};
    for (const Case& c : cases) {
        BracketSettings s;
        for (int i = 0; i < 4; ++i) {
            // The x values 1 to 4 keep each point away from zero, and the tags 10 to 13 differ so
            // that a mixed-up entry would show.
            s.referenceEntries[i] = Entry(1.0f + i, 2, 3, 10 + i);
            s.referenceSet[i] = true;
        }
        // A length of 1e-8 instead of an exact zero checks that a point counts as missing within a
        // tolerance, even though its referenceSet flag is true.
        if (c.zeroIndex >= 0)
            s.referenceEntries[c.zeroIndex].point = Point(1e-8f, 0, 0);
        s.ClearIncompleteReferencePoints();
        EXPECT_EQ(!c.dropped, s.HasAllReferencePoints()) << c.name;
        for (int i = 0; i < 4; ++i) {
            // One missing point empties all four, so the remaining three are never left behind as
            // a partial frame.
            EXPECT_EQ(c.dropped, s.GetReferencePoint(i).Length() == 0.0f) << c.name << " " << i;
            EXPECT_EQ(10 + i, s.GetReferenceEntry(i).objectType) << c.name << ": tags stay";
        }
    }
}

TEST(BracketSettingsTest, ContourAxisEndsAndAxisDirection)
{
    BracketSettings s;
    s.axisPoints[0].point = Point(0, 0, 1);
    s.axisPoints[1].point = Point(0, 0, 3);
    // The direction runs from axis point 0 to axis point 1, 3 - 1 = 2, and is not normalised.
    // axisReversed flips its sign and leaves the stored points in place.
    EXPECT_FLOAT_EQ(2.0f, s.GetAxisDirection().z);
    s.axisReversed = true;
    EXPECT_FLOAT_EQ(-2.0f, s.GetAxisDirection().z);
    // Despite its name the call overwrites both axis points. With the reversed unit direction -z
    // and point 0 at z = 1, the ends are 1 + 10 = 11 and 1 - 12 = -11.
    s.GetContourAxisEnds();
    ExpectNear(Point(0, 0, 11), s.GetAxisPoint(1), 1e-5f, "10 behind");
    ExpectNear(Point(0, 0, -11), s.GetAxisPoint(0), 1e-5f, "12 ahead");
    BracketSettings close;
    // Ends only 0.0005 apart are too close to give a direction.
    close.axisPoints[1].point = Point(0.0005f, 0, 0);
    close.GetContourAxisEnds();
    ExpectNear(Point(0.0005f, 0, 0), close.GetAxisPoint(1), 0.0f, "too close: unchanged");
}

} // namespace
