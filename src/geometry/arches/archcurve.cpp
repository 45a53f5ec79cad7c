// The arch curve's shape: cubic Bezier segments through the control points.
#include "geometry/arches/archcurve.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Arches {

namespace {

// The handle offset at the inner point k towards l, j being k's other neighbour.
Math::Point Handle(const Math::Point& j, const Math::Point& k, const Math::Point& l)
{
    const float a = (j - k).Length();
    const float b = (k - l).Length();
    // Coinciding points would divide zero by zero below.
    if (a + b <= 0.0f)
        return Math::Point();
    // The sum of the two units points towards j, so the negative factor turns the handle towards
    // l. Its length is 0.7ab / (a + b): 5.25 for a = 10 and b = 30. Swapping j and l gives the
    // opposite vector of equal length, so both segments meeting at k share one tangent.
    return Math::Unit(Math::Unit(j - k) + Math::Unit(k - l)) * (-0.7f * a * (1.0f - a / (a + b)));
}

// Walks the curve through points in their order.
void Sample(const std::vector<Math::Point>& points, const ArchCurve::SampleCallback& callback)
{
    const size_t n = points.size();
    if (n < 2)
        return;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Math::Point& p0 = points[i];
        const Math::Point& p3 = points[i + 1];
        // The curve's end points have no outer neighbour, so there the Bezier handle falls on the
        // end point itself.
        const Math::Point c1 = i > 0 ? p0 + Handle(points[i - 1], p0, p3) : p0;
        const Math::Point c2 = i + 2 < n ? p3 + Handle(points[i + 2], p3, p0) : p3;
        // A segment takes m - 1 steps, at least 19; a chord of 200 gives m = 40. The last step has
        // t = 1 and lands on p3, where the next segment starts.
        const int m = std::max(20, static_cast<int>((p0 - p3).Length() / 5.0f));
        Math::Point previous = p0;
        for (int j = 1; j < m; ++j) {
            const double t = static_cast<double>(j) / static_cast<double>(m - 1);
            const double u = 1.0 - t;
            const double w0 = u * u * u;
            const double w1 = 3.0 * t * u * u;
            const double w2 = 3.0 * t * t * u;
            const double w3 = t * t * t;
            const Math::Point sample(
                static_cast<float>(p0.x * w0 + c1.x * w1 + c2.x * w2 + p3.x * w3),
                static_cast<float>(p0.y * w0 + c1.y * w1 + c2.y * w2 + p3.y * w3),
                static_cast<float>(p0.z * w0 + c1.z * w1 + c2.z * w2 + p3.z * w3));
            // Ends the whole walk, not only this segment.
            if (!callback(sample, previous))
                return;
            previous = sample;
        }
    }
}

} // namespace

void ArchCurve::SampleForward(const SampleCallback& callback) const
{
    Sample(controlPoints, callback);
}

void ArchCurve::SampleBackward(const SampleCallback& callback) const
{
    // Handles are symmetric, so the reversed copy traces the same curve from its other end.
    Sample(std::vector<Math::Point>(controlPoints.rbegin(), controlPoints.rend()), callback);
}

float ArchCurve::GetLength() const
{
    // Sums straight chords between samples; fewer than two control points give no samples and so
    // 0.
    float length = 0.0f;
    SampleForward([&length](const Math::Point& sample, const Math::Point& previous) {
        length += (sample - previous).Length();
        return true;
    });
    return length;
}

int32_t ArchCurve::HitTestControlPoint(float x, float y, const Math::Matrix& toView) const
{
    const Math::Point probe(x, y, 0.0f);
    for (size_t i = 0; i < controlPoints.size(); ++i) {
        Math::Point p = controlPoints[i].Transform(toView);
        // Depth is dropped, so only the distance in the view's x and y counts.
        p.z = 0.0f;
        if ((p - probe).Length() < 0.01f)
            return static_cast<int32_t>(i);
    }
    return -1;
}

float ArchCurve::GetFirstToothValue(int32_t toothIndex) const
{
    const Math::Point* entry = teeth.GetToothPoint(toothIndex);
    return entry != nullptr ? entry->x : 0.0f;
}

float ArchCurve::GetSecondToothValue(int32_t toothIndex) const
{
    const Math::Point* entry = teeth.GetToothPoint(toothIndex);
    return entry != nullptr ? entry->y : 0.0f;
}

float ArchCurve::GetSpace(int32_t toothIndex) const
{
    const Math::Point* entry = teeth.GetToothPoint(toothIndex);
    return entry != nullptr ? entry->z : 0.0f;
}

} // namespace Arches
} // namespace Vreo
