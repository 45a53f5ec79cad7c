#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Layers {

// One tooth slot of a band laid along an arch curve.
struct ArchBandItem
{
    Math::Point position;
    Math::Point direction;
    int32_t toothNumber = 0; // FDI
    float halfWidth = 0.0f;  // mm
    float distance = 0.0f;   // of the slot's centre along the curve, mm
    bool selected = false;
};

// The arch curve of one jaw in the volume with its band of tooth slots.
struct ArchCurve
{
    std::vector<Math::Point> controlPoints;
    std::vector<ArchBandItem> band; // ascending distance
    // Direction points a and b: the panoramic sections take their plane from them.
    Math::Point directionA;
    Math::Point directionB;
    // Band directions c and d: their product is the band's axis.
    Math::Point bandDirectionC;
    Math::Point bandDirectionD;
    float halfLength = 0.0f; // mm, from the last band update
    float bandRatio = 1.0f;  // half length / band width, at most 1
};

// Both jaws' arch curves of a CT volume (0 upper, 1 lower); the operations
// work on the current one.
struct VolumeArchCurve
{
    static constexpr int32_t kUpper = 0;
    static constexpr int32_t kLower = 1;
    // A segment is sampled at no more points than this, however far apart its
    // control points lie.
    static constexpr int kMaxSegmentSamples = 10000;

    int32_t currentCurve = kUpper;
    ArchCurve curves[2];
    uint8_t flag = 0;

    ArchCurve& Current() { return curves[currentCurve == kLower ? kLower : kUpper]; }
    const ArchCurve& Current() const { return curves[currentCurve == kLower ? kLower : kUpper]; }

    // The default band when the band is empty, then the band scaled to the
    // curve, its overlaps separated from both ends and its slots placed on the
    // curve. Nothing with fewer than 2 control points.
    void UpdateBand();
    // 0 with fewer than 2 control points.
    float GetCurveLength() const;
    // The sum of the current band's half widths.
    float GetBandWidth() const;
    // Appends to both curves and empties both bands.
    void AddControlPointToBoth(const Math::Point& point);

    // The samples of the curve through the points, segment after segment (the
    // first sample of a segment repeats the last of the one before).
    static std::vector<Math::Point> SampleCurve(const std::vector<Math::Point>& points);
    // The number of samples of a segment of that length.
    static int GetSegmentSampleCount(float length);

private:
    void BuildDefaultBand();
};

} // namespace Layers
} // namespace Vreo
