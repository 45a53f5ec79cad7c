#include "layers/volumearchcurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Vreo {
namespace Layers {
namespace {

using Math::Point;

VolumeArchCurve Straight(int32_t current, float length)
{
    VolumeArchCurve curves;
    curves.currentCurve = current;
    curves.Current().controlPoints = {Point(0, 0, 0), Point(length, 0, 0)};
    return curves;
}

ArchBandItem Item(float halfWidth, float distance)
{
    ArchBandItem item;
    item.halfWidth = halfWidth;
    item.distance = distance;
    return item;
}

std::vector<float> Distances(const ArchCurve& curve)
{
    std::vector<float> out;
    for (const ArchBandItem& item : curve.band)
        out.push_back(item.distance);
    return out;
}

TEST(VolumeArchCurveTest, CurveSamplesAndLength)
{
    const float huge = 1e9f;
    const struct
    {
        const char* name;
        std::vector<Point> points;
        size_t samples;
        float length;
    } cases[] = {
        {"no point", {}, 0, 0.0f},
        {"one point", {Point(1, 2, 3)}, 0, 0.0f},
        {"50 mm", {Point(0, 0, 0), Point(0, 50, 0)}, 10, 50.0f},
        {"100 mm", {Point(0, 0, 0), Point(100, 0, 0)}, 20, 100.0f},
        {"two segments", {Point(0, 0, 0), Point(30, 0, 0), Point(30, 40, 0)}, 20, -1.0f},
        // A far control point from a file gives no more than 10^4 samples.
        {"far point", {Point(0, 0, 0), Point(huge, 0, 0)}, VolumeArchCurve::kMaxSegmentSamples, huge},
        {"infinite", {Point(0, 0, 0), Point(std::numeric_limits<float>::infinity(), 0, 0)},
         VolumeArchCurve::kMaxSegmentSamples, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.samples, VolumeArchCurve::SampleCurve(c.points).size());
        VolumeArchCurve curves;
        curves.Current().controlPoints = c.points;
        if (c.length >= 0.0f) {
            EXPECT_NEAR(c.length, curves.GetCurveLength(), c.length * 1e-5f);
        }
    }
    EXPECT_EQ(10, VolumeArchCurve::GetSegmentSampleCount(std::nanf("")));

    // The joint is smoothed along its bisector: the curve runs through both
    // ends and the joint, swinging past the corner (longer than the polyline).
    VolumeArchCurve bent;
    bent.Current().controlPoints = {Point(0, 0, 0), Point(30, 0, 0), Point(30, 40, 0)};
    const float length = bent.GetCurveLength();
    EXPECT_GT(length, 70.0f);
    EXPECT_LT(length, 80.0f);
    const std::vector<Point> samples = VolumeArchCurve::SampleCurve(bent.Current().controlPoints);
    EXPECT_TRUE(samples.front() == Point(0, 0, 0));
    EXPECT_TRUE(samples[9] == Point(30, 0, 0));
    EXPECT_TRUE(samples[10] == Point(30, 0, 0));
    EXPECT_TRUE(samples.back() == Point(30, 40, 0));
    // The second segment leaves the joint along the bisector, not straight up.
    EXPECT_GT(samples[11].x, 30.0f);
}

TEST(VolumeArchCurveTest, DefaultBands)
{
    const struct
    {
        int32_t curve;
        std::vector<int32_t> teeth;
        float width;
        float tooth1;
        float tooth2;
    } cases[] = {
        {VolumeArchCurve::kUpper, {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28}, 70.2f, 96.1f, 103.9f},
        {VolumeArchCurve::kLower, {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38}, 68.0f, 97.2f, 102.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        VolumeArchCurve curves = Straight(c.curve, 200.0f);
        ArchCurve& curve = curves.Current();
        curve.bandDirectionC = Point(1, 0, 0);
        curve.bandDirectionD = Point(0, 1, 0);
        curves.UpdateBand();
        std::vector<int32_t> teeth;
        for (const ArchBandItem& item : curve.band)
            teeth.push_back(item.toothNumber);
        EXPECT_EQ(c.teeth, teeth);
        EXPECT_NEAR(c.width, curves.GetBandWidth(), 1e-4f);
        EXPECT_FLOAT_EQ(100.0f, curve.halfLength);
        EXPECT_EQ(1.0f, curve.bandRatio);
        EXPECT_NEAR(c.tooth1, curve.band[7].distance, 1e-4f);
        EXPECT_NEAR(c.tooth2, curve.band[8].distance, 1e-4f);
        for (size_t i = 1; i < curve.band.size(); ++i)
            EXPECT_LT(curve.band[i - 1].distance, curve.band[i].distance);
        // Slots lie on the curve at their distance, across it along the band axis
        // (c x d with x and z negated is -z; along +x, the product is +y).
        EXPECT_NEAR(c.tooth1, curve.band[7].position.x, 1e-3f);
        EXPECT_EQ(0.0f, curve.band[7].position.y);
        EXPECT_TRUE(curve.band[7].direction.IsNear(Point(0, 1, 0), 1e-6));
        // The other curve is left alone.
        EXPECT_TRUE(curves.curves[1 - c.curve].band.empty());
    }
    // A curve shorter than the band gives a ratio below 1 and centres the
    // band at the half length over the ratio.
    VolumeArchCurve shortCurve = Straight(VolumeArchCurve::kUpper, 35.1f);
    shortCurve.UpdateBand();
    EXPECT_NEAR(0.25f, shortCurve.Current().bandRatio, 1e-6f);
    // Below two points nothing changes.
    VolumeArchCurve single;
    single.Current().controlPoints = {Point(1, 1, 1)};
    single.Current().halfLength = 7.0f;
    single.UpdateBand();
    EXPECT_TRUE(single.Current().band.empty());
    EXPECT_EQ(7.0f, single.Current().halfLength);
}

TEST(VolumeArchCurveTest, BandUpdates)
{
    // The 200 mm default band after the curve changes length.
    VolumeArchCurve curves = Straight(VolumeArchCurve::kUpper, 200.0f);
    curves.UpdateBand();
    const ArchCurve original = curves.Current();

    // Longer: the ratio stays 1 and every slot shifts with the half length.
    curves.Current().controlPoints[1] = Point(300, 0, 0);
    curves.UpdateBand();
    EXPECT_FLOAT_EQ(150.0f, curves.Current().halfLength);
    for (size_t i = 0; i < original.band.size(); ++i)
        EXPECT_NEAR(original.band[i].distance + 50.0f, curves.Current().band[i].distance, 1e-3f);

    // Much shorter: squeezed by the ratio, the overlapping slots are packed
    // from the end back to the start, tiling the 60 mm.
    curves.Current().controlPoints[1] = Point(60, 0, 0);
    curves.UpdateBand();
    const ArchCurve& packed = curves.Current();
    const float ratio = packed.bandRatio;
    EXPECT_NEAR(30.0f / 70.2f, ratio, 1e-5f);
    float edge = 0.0f;
    for (const ArchBandItem& item : packed.band) {
        EXPECT_NEAR(edge + item.halfWidth * ratio, item.distance, 1e-3f) << item.toothNumber;
        edge = item.distance + item.halfWidth * ratio;
    }
    EXPECT_NEAR(60.0f, edge, 1e-3f);

    // Bands of other sizes: each pass moves slots only up to the first that fits.
    const struct
    {
        const char* name;
        std::vector<ArchBandItem> band;
        std::vector<float> distances;
    } cases[] = {
        {"start", {Item(1, 0.5f), Item(1, 1.0f), Item(1, 10.0f)}, {1.0f, 3.0f, 10.0f}},
        {"end", {Item(1, 2.0f), Item(1, 18.5f), Item(1, 19.5f)}, {2.0f, 17.0f, 19.0f}},
        {"both", {Item(1, 0.0f), Item(1, 20.0f)}, {1.0f, 19.0f}},
        {"fits", {Item(1, 5.0f), Item(2, 10.0f)}, {5.0f, 10.0f}},
        {"one", {Item(30, 3.0f)}, {10.0f}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VolumeArchCurve band = Straight(VolumeArchCurve::kLower, 20.0f);
        band.Current().band = c.band;
        band.Current().halfLength = 10.0f;
        band.UpdateBand();
        if (c.band.empty()) {
            // An empty band gets the default one.
            EXPECT_EQ(16u, band.Current().band.size());
            continue;
        }
        const std::vector<float> got = Distances(band.Current());
        ASSERT_EQ(c.distances.size(), got.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(c.distances[i], got[i], 1e-4f) << i;
    }

}

TEST(VolumeArchCurveTest, PointsForBothCurves)
{
    VolumeArchCurve curves;
    curves.curves[0].band.push_back(Item(1, 1));
    curves.curves[1].band.push_back(Item(1, 1));
    curves.AddControlPointToBoth(Point(1, 2, 3));
    curves.AddControlPointToBoth(Point(4, 5, 6));
    for (const ArchCurve& curve : curves.curves) {
        EXPECT_EQ((std::vector<Point>{Point(1, 2, 3), Point(4, 5, 6)}), curve.controlPoints);
        EXPECT_TRUE(curve.band.empty());
    }
}

} // namespace
} // namespace Layers
} // namespace Vreo
