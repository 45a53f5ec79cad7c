/*
 * Lays tooth slots along a smooth curve through a jaw's control points. SampleCurve turns the
 * points into a polyline of cubic Bezier samples, and both the length and the slot positions are
 * measured on that same polyline. UpdateBand drives the rest: it creates or refits the band,
 * removes overlaps by distance, then converts distances into positions. It has to run again after
 * control points change, since halfLength, bandRatio and the slots are stored results.
 */
#include "layers/volumearchcurve.h"

#include "utils/vectorfunctions.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Layers {

using Math::Point;

namespace {

// Half widths by tooth position, central incisor first.
constexpr float kUpperHalfWidths[8] = {3.9f, 3.9f, 3.9f, 3.9f, 3.9f, 5.2f, 5.2f, 5.2f};
constexpr float kLowerHalfWidths[8] = {2.8f, 3.0f, 3.4f, 4.0f, 4.0f, 5.6f, 5.6f, 5.6f};

// The inner control point offset at a joint: along the bisector of the two
// unit directions, 0.7 of the harmonic mean of the two lengths.
Point JointTangent(const Point& before, const Point& at, const Point& after)
{
    const Point in = at - before;
    const Point out = after - at;
    const float l1 = in.Length();
    const float l2 = out.Length();
    if (l1 + l2 <= 0.0f)
        return Point();
    Point direction = Math::Unit(in) + Math::Unit(out);
    direction.Normalize();
    // Lengths of 10 and 30 give 0.7 * 300 / 40 = 5.25; the shorter side dominates, which keeps the
    // offset below 0.7 of it.
    return direction * (0.7f * l1 * l2 / (l1 + l2));
}

} // namespace

int VolumeArchCurve::GetSegmentSampleCount(float length)
{
    const double quotient = static_cast<double>(length) / 5.0;
    // The limit is checked before the cast, since an oversized value would not fit an int. A
    // length of 72 gives 14 samples and 30 gives the minimum of 10, which also keeps k - 1 above
    // zero in SampleCurve.
    if (quotient >= kMaxSegmentSamples)
        return kMaxSegmentSamples;
    return quotient > 10.0 ? static_cast<int>(quotient) : 10;
}

std::vector<Point> VolumeArchCurve::SampleCurve(const std::vector<Point>& points)
{
    std::vector<Point> samples;
    if (points.size() < 2)
        return samples;
    for (size_t m = 0; m + 1 < points.size(); ++m) {
        const Point& p0 = points[m];
        const Point& p1 = points[m + 1];
        // A joint's offset is used forwards by the segment after it and negated by the one before,
        // so the two tangents line up there. At the open ends the offset is zero.
        const Point g = m == 0 ? Point() : JointTangent(points[m - 1], p0, p1);
        const Point f = m + 2 == points.size() ? Point() : JointTangent(p0, p1, points[m + 2]) * -1.0f;
        const Point c0 = p0 + g;
        const Point c1 = p1 + f;
        const int k = GetSegmentSampleCount(Math::Distance(p1, p0));
        for (int i = 0; i < k; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(k - 1);
            const float s = 1.0f - t;
            samples.push_back(p0 * (s * s * s) + c0 * (3.0f * t * s * s) + c1 * (3.0f * t * t * s) + p1 * (t * t * t));
        }
    }
    return samples;
}

float VolumeArchCurve::GetCurveLength() const
{
    const std::vector<Point> samples = SampleCurve(Current().controlPoints);
    float length = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        length += Math::Distance(samples[i], samples[i - 1]);
    return length;
}

// A slot covers twice its half width, so this sum is half the band's full extent and compares
// directly with half the curve length.
float VolumeArchCurve::GetBandWidth() const
{
    float width = 0.0f;
    for (const ArchBandItem& item : Current().band)
        width += item.halfWidth;
    return width;
}

void VolumeArchCurve::AddControlPointToBoth(const Point& point)
{
    for (ArchCurve& curve : curves) {
        curve.controlPoints.push_back(point);
        // An empty band makes the next UpdateBand of that curve lay the default one.
        curve.band.clear();
    }
}

void VolumeArchCurve::BuildDefaultBand()
{
    ArchCurve& curve = Current();
    const bool upper = currentCurve != kLower;
    const float* widths = upper ? kUpperHalfWidths : kLowerHalfWidths;
    const float half = GetCurveLength() / 2.0f;
    curve.halfLength = half;
    float total = 0.0f;
    for (int p = 0; p < 8; ++p)
        total += widths[p];
    const float ratio = std::min(1.0f, half / (2.0f * total));
    // The middle of the unscaled band: an upper curve 70.2 long has half 35.1, ratio 0.5 and
    // origin 70.2. A zero ratio is kept out of the division.
    const float origin = ratio > 0.0f ? half / ratio : half;

    std::vector<ArchBandItem> first;
    float start = origin;
    for (int p = 0; p < 8; ++p) {
        ArchBandItem item;
        item.toothNumber = (upper ? 10 : 40) + p + 1;
        item.halfWidth = widths[p];
        item.distance = start - widths[p];
        start -= 2.0f * widths[p];
        first.push_back(item);
    }
    // Slots were built from the midline outwards, so reversing gives 18 down to 11 for the upper
    // jaw, and 21 to 28 follow in ascending distance.
    curve.band.assign(first.rbegin(), first.rend());
    start = origin;
    for (int p = 0; p < 8; ++p) {
        ArchBandItem item;
        item.toothNumber = (upper ? 20 : 30) + p + 1;
        item.halfWidth = widths[p];
        item.distance = start + widths[p];
        start += 2.0f * widths[p];
        curve.band.push_back(item);
    }
}

void VolumeArchCurve::UpdateBand()
{
    ArchCurve& curve = Current();
    if (curve.controlPoints.size() < 2)
        return;
    const float length = GetCurveLength();
    if (curve.band.empty()) {
        BuildDefaultBand();
        const float width = GetBandWidth();
        curve.bandRatio = width > 0.0f ? std::min(1.0f, curve.halfLength / width) : 1.0f;
    } else {
        const float newHalf = length / 2.0f;
        const float width = GetBandWidth();
        float ratio = width > 0.0f ? newHalf / width : 1.0f;
        if (ratio >= 1.0f) {
            ratio = 1.0f;
            // Distances shift with the curve's middle: a half length going from 75 to 80 moves
            // each slot by 5. halfLength must still hold the old value here.
            for (ArchBandItem& item : curve.band)
                item.distance -= curve.halfLength - newHalf;
        }
        curve.bandRatio = ratio;
        curve.halfLength = newHalf;
    }

    // Overlaps separated from the start forwards, then from the end backwards,
    // each pass up to the first slot that fits.
    const float ratio = curve.bandRatio;
    float edge = 0.0f;
    for (ArchBandItem& item : curve.band) {
        const float half = item.halfWidth * ratio;
        if (!(item.distance - half < edge))
            break;
        item.distance = edge + half;
        edge = item.distance + half;
    }
    // For a new band on an upper curve 70.2 long, distances reach 135.2 and this pass packs all
    // sixteen slots back onto the curve.
    edge = length;
    for (auto it = curve.band.rbegin(); it != curve.band.rend(); ++it) {
        const float half = it->halfWidth * ratio;
        if (!(it->distance + half > edge))
            break;
        it->distance = edge - half;
        edge = it->distance - half;
    }

    Point c = curve.bandDirectionC;
    Point d = curve.bandDirectionD;
    Utils::MirrorXZ(c);
    Utils::MirrorXZ(d);
    Point axis = c.Cross(d);
    axis.Normalize();

    const std::vector<Point> samples = SampleCurve(curve.controlPoints);
    float walked = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Point step = samples[i] - samples[i - 1];
        const float s = step.Length();
        if (s > 0.0f) {
            const Point unit = step * (1.0f / s);
            for (ArchBandItem& item : curve.band) {
                // The half-open range gives a slot to a single step; a distance outside the curve
                // leaves the old position and direction.
                if (walked <= item.distance && item.distance < walked + s) {
                    item.position = samples[i - 1] + unit * (item.distance - walked);
                    item.direction = unit.Cross(axis);
                }
            }
        }
        walked += s;
    }
}

} // namespace Layers
} // namespace Vreo
