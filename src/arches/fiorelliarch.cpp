// The Fiorelli arch's tooth frames and plane.
#include "arches/fiorelliarch.h"

namespace Vreo {
namespace Arches {

namespace {

// Two points at least this far apart mark a tooth that is present.
constexpr float kPresent = 0.01f;

// Pair p takes entries 2p and 2p + 1, so p must not be negative. A list too short for the pair
// counts as not present.
bool PairPresent(const std::vector<Math::Point>& list, int p)
{
    const size_t i = static_cast<size_t>(2 * p);
    return i + 1 < list.size() && (list[i] - list[i + 1]).Length() > kPresent;
}

// The middle of pair p of both lists at the first position from 6 down to 1
// where both are present; the origin when there is none.
Math::Point SidePoint(const std::vector<Math::Point>& upper, const std::vector<Math::Point>& lower)
{
    // With ten entries in both lists, pairs 6 and 5 fail the size test and pair 4 (entries 8 and
    // 9) is the first that can match.
    for (int p = 6; p >= 1; --p) {
        if (PairPresent(upper, p) && PairPresent(lower, p))
            return (upper[static_cast<size_t>(2 * p)] + lower[static_cast<size_t>(2 * p)]) * 0.5f;
    }
    return Math::Point();
}

} // namespace

Math::Matrix& FiorelliArch::GetToothMatrix(Math::Matrix& out, int32_t code, const Math::Plane& plane,
                                           const std::vector<Math::Point> (&lists)[kPointListCount]) const
{
    out.SetIdentity();
    // This tests the member lists, while the points below come from the lists argument, so the
    // indices still need their own bounds check.
    if (!IsComplete())
        return out;
    int list = 0;
    int first = 0;
    int second = 0;
    if (code >= 11 && code <= 17) {
        const int p = code - 11;
        list = 0, first = 2 * p, second = 2 * p + 1;
    } else if (code >= 21 && code <= 27) {
        // Lists 1 and 3 swap the two entries, which reverses d: code 23 gives p = 2, first = 5,
        // second = 4, where code 13 gives 4 and 5.
        const int p = code - 21;
        list = 1, first = 2 * p + 1, second = 2 * p;
    } else if (code >= 287 && code <= 293) {
        const int p = code - 287;
        list = 3, first = 2 * p + 1, second = 2 * p;
    } else if (code >= 297 && code <= 303) {
        const int p = code - 297;
        list = 2, first = 2 * p, second = 2 * p + 1;
    } else {
        return out;
    }
    const std::vector<Math::Point>& points = lists[list];
    Math::Point centre;
    Math::Point d;
    if (static_cast<size_t>(first) < points.size() && static_cast<size_t>(second) < points.size()) {
        centre = (points[static_cast<size_t>(first)] + points[static_cast<size_t>(second)]) * 0.5f;
        d = Math::Unit(points[static_cast<size_t>(second)] - points[static_cast<size_t>(first)]);
    }
    const Math::Point n = plane.normal;
    const Math::Point a = n.Cross(d);
    // For a unit d this is the normal without its part along d, so a, b and d are perpendicular
    // even when the tooth's direction is tilted against the plane.
    const Math::Point b = d.Cross(a);
    Math::Matrix rotation;
    rotation.SetRotationFromAxes(a, b);
    rotation.Invert();
    out.Translate(centre.x, centre.y, centre.z);
    out.Multiply(rotation);
    return out;
}

Math::Plane& FiorelliArch::GetArchPlane(Math::Plane& out) const
{
    out = Math::Plane();
    if (!IsComplete())
        return out;
    // Calling front() on an empty vector is undefined, so the completeness check must stay ahead
    // of this.
    const Math::Point front = (pointLists[0].front() + pointLists[3].front()) * 0.5f;
    const Math::Point right = SidePoint(pointLists[0], pointLists[2]);
    const Math::Point left = SidePoint(pointLists[1], pointLists[3]);
    out.SetFromPoints(front, left, right);
    return out;
}

} // namespace Arches
} // namespace Vreo
