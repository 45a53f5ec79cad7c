// Cephalometry: the nearest contour point and help line end, and the owner's
// notifications.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"

#include <algorithm>

namespace Vreo {
namespace Cephalometry {

namespace {

// Starting value of the search, which remains only for an empty list.
constexpr float kNoElement = 999999.0f;
// Distance reported by an element that has nothing to measure, such as a contour without points.
// It is far above kNoElement.
constexpr float kNoPoint = 9999999.0f;

// The first element wins ties; outputs hold the best found even outside the tolerance.
template <typename List, typename Nearest>
bool FindNearest(const List& list, float tolerance, int32_t& element, int32_t& index, Nearest nearest)
{
    element = index = -1;
    float best = kNoElement;
    for (size_t i = 0; i < list.size(); ++i) {
        int32_t which = 0;
        const float distance = nearest(list[i], which);
        // The first element is taken whatever its distance, so a list that is not empty yields an
        // index even if its elements have no points.
        if (i == 0 || distance < best) {
            best = distance;
            element = static_cast<int32_t>(i);
            index = which;
        }
    }
    // The comparison is strict: a distance equal to the tolerance is a miss.
    return element >= 0 && best < tolerance;
}

} // namespace

bool Cephalometry::FindNearestContourPoint(const Math::Point& p, float tolerance, int32_t& contour,
                                           int32_t& point) const
{
    return FindNearest(contours, tolerance, contour, point, [&p](const CephalometryContour& c, int32_t& which) {
        float best = kNoPoint;
        which = 0;
        for (size_t i = 0; i < c.points.size(); ++i) {
            // Measured after the contour's transform, so p must be given in the transformed space,
            // not in that of the stored positions.
            const float d = (c.points[i].position.Transform(c.transform) - p).Length();
            if (d < best) {
                best = d;
                which = static_cast<int32_t>(i);
            }
        }
        return best;
    });
}

bool Cephalometry::FindNearestHelpLineEnd(const Math::Point& p, float tolerance, int32_t& line, int32_t& end) const
{
    return FindNearest(helpLines, tolerance, line, end, [&p](const CephalometryHelpLine& h, int32_t& which) {
        const float first = h.firstEnd ? (h.first - p).Length() : kNoPoint;
        const float second = h.secondEnd ? (h.second - p).Length() : kNoPoint;
        // End 0 wins a tie, also when neither end is set and both distances are kNoPoint.
        which = second < first ? 1 : 0;
        return std::min(first, second);
    });
}

void Cephalometry::UpdateGeometry()
{
    if (owner != nullptr)
        owner->TabValueChanged(0);
}

} // namespace Cephalometry
} // namespace Vreo
