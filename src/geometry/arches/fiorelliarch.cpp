// The Fiorelli arch: tooth layout along the curves, tooth frames and plane.
#include "geometry/arches/fiorelliarch.h"

#include "geometry/arches/arch.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Arches {

namespace {

// Two points at least this far apart mark a tooth that is present.
constexpr float kPresent = 0.01f;

bool PairPresent(const std::vector<Math::Point>& list, int p)
{
    const size_t i = static_cast<size_t>(2 * p);
    // Pair p sits at entries 2p and 2p + 1, so p = 3 reads 6 and 7; a list too short for it counts
    // as absent.
    return i + 1 < list.size() && (list[i] - list[i + 1]).Length() > kPresent;
}

// The middle of pair p of both lists at the first position from 6 down to 1
// where both are present; the origin when there is none.
Math::Point SidePoint(const std::vector<Math::Point>& upper, const std::vector<Math::Point>& lower)
{
    for (int p = 6; p >= 1; --p) {
        if (PairPresent(upper, p) && PairPresent(lower, p))
            return (upper[static_cast<size_t>(2 * p)] + lower[static_cast<size_t>(2 * p)]) * 0.5f;
    }
    return Math::Point();
}


// A segment qualifies when x projects within it: on the positive side of the
// planes through both ends facing each other.
constexpr double kPlaneTolerance = -2.220446049250313e-16;

bool ProjectsWithin(const Math::Point& x, const Math::Point& a, const Math::Point& b)
{
    // Plane through a with normal b - a, and through b with normal a - b.
    const Math::Point na = Math::Unit(b - a);
    const Math::Point nb = -na;
    // For a = (0, 0, 0) and b = (10, 0, 0), x = (4, 3, 0) gives 4 and 6 and passes, while x = (12,
    // 0, 0) gives 12 and -2 and fails.
    return static_cast<double>((x - a).Dot(na)) >= kPlaneTolerance &&
           static_cast<double>((x - b).Dot(nb)) >= kPlaneTolerance;
}

float PairWidth(const std::vector<Math::Point>& list, size_t k)
{
    return (list[2 * k] - list[2 * k + 1]).Length();
}

// An odd last point is dropped: 15 points make 7 pairs. The cap keeps index1 + k inside its own
// row; with index1 = 0, a ninth pair would read tooth 8 of the other quadrant.
size_t PairCount(const std::vector<Math::Point>& list)
{
    // Pairs beyond the table's eight teeth are ignored.
    return std::min<size_t>(list.size() / 2, static_cast<size_t>(CurveToothTable::kTeethPerQuadrant));
}

float ToothLength(const CurveToothTable& table, int32_t index, float width)
{
    return width + table.GetFirstValue(index) + table.GetSecondValue(index);
}

} // namespace

// Each side skips absent pairs, projects once to set its cursor, then advances by each tooth's
// space and length. Side 1 has to run first, as its first start point seeds side 2. The placed
// lists are cleared before the contacts are read, so they must be different vectors.
void PlaceTeethOnCurve(const std::vector<Math::Point>& curve, const std::vector<Math::Point>& contacts1,
                       const std::vector<Math::Point>& contacts2, std::vector<Math::Point>& placed1,
                       std::vector<Math::Point>& placed2, const CurveToothTable& table, int32_t index1, int32_t index2)
{
    const Math::Point zero;
    Math::Point sideTwoStart;
    const size_t n = curve.size();
    const Math::Point* first = curve.data();
    const Math::Point* end = curve.data() + n;

    // Side 1, walking towards the curve's start.
    placed1.clear();
    if (contacts1.size() >= 2) {
        PolylineCursor cursor;
        bool projected = false;
        for (size_t k = 0; k < PairCount(contacts1); ++k) {
            const float w = PairWidth(contacts1, k);
            if (w < kPresent) {
                // An absent tooth stores a zero pair and leaves the cursor alone, so list
                // positions still match tooth indices while the next present tooth closes up.
                placed1.push_back(zero);
                placed1.push_back(zero);
                continue;
            }
            const int32_t index = index1 + static_cast<int32_t>(k);
            if (!projected) {
                const Math::Point& x = contacts1[2 * k];
                size_t best = 0;
                float bestDistance = 0.0f;
                for (size_t j = n; j-- > 1;) {
                    if (!ProjectsWithin(x, curve[j - 1], curve[j]))
                        continue;
                    const float d = (curve[j] - x).Length();
                    // best = 0 means none found, as j never goes below 1. Candidates compare by
                    // the distance from x to curve[j]; a tie goes to the one nearer the curve's
                    // start.
                    if (best == 0 || d <= bestDistance) {
                        best = j;
                        bestDistance = d;
                    }
                }
                if (best == 0)
                    break;
                const Math::Point normal = Math::Unit(curve[best - 1] - curve[best]);
                // The cursor is set one past curve[best], and carry is how far x's projection lies
                // back from curve[best]: for curve[best] = (10, 0, 0), curve[best - 1] = (0, 0, 0)
                // and x = (7, 2, 0) it is 3.
                cursor.point = first + best + 1;
                cursor.carry = std::fabs((x - curve[best]).Dot(normal));
            }
            // The space lies before the tooth, so the two advances must keep this order. Reaching
            // first means the curve has run out: this tooth and those after it are dropped.
            const Math::Point start = AdvanceAlongPolylineBackward(cursor, first, table.GetSpace(index));
            if (cursor.point == first)
                break;
            const Math::Point stop = AdvanceAlongPolylineBackward(cursor, first, ToothLength(table, index, w));
            if (cursor.point == first)
                break;
            placed1.push_back(start);
            placed1.push_back(stop);
            // Taken after the space, so side 2 begins exactly where side 1's first tooth does.
            if (!projected)
                sideTwoStart = start;
            projected = true;
        }
    }

    // Side 2, walking towards the curve's end from side 1's first tooth.
    placed2.clear();
    if (contacts2.size() < 2)
        return;
    PolylineCursor cursor;
    bool projected = false;
    for (size_t k = 0; k < PairCount(contacts2); ++k) {
        const float w = PairWidth(contacts2, k);
        if (w < kPresent) {
            placed2.push_back(zero);
            placed2.push_back(zero);
            continue;
        }
        const int32_t index = index2 + static_cast<int32_t>(k);
        if (!projected) {
            const Math::Point& x = sideTwoStart;
            // Here n stands for none found, because segment 0 is a valid result.
            size_t best = n;
            float bestDistance = 0.0f;
            for (size_t j = 0; j + 1 < n; ++j) {
                if (!ProjectsWithin(x, curve[j], curve[j + 1]))
                    continue;
                const float d = (curve[j] - x).Length();
                if (best == n || d <= bestDistance) {
                    best = j;
                    bestDistance = d;
                }
            }
            if (best == n)
                return;
            const Math::Point normal = Math::Unit(curve[best + 1] - curve[best]);
            // Walking forwards, the cursor sits on the segment's first point and carry runs from
            // there to the projection. Later teeth go on from where the last one stopped.
            cursor.point = first + best;
            cursor.carry = std::fabs((x - curve[best]).Dot(normal));
            projected = true;
        }
        const Math::Point start = AdvanceAlongPolyline(cursor, end, table.GetSpace(index));
        if (cursor.point == end)
            return;
        const Math::Point stop = AdvanceAlongPolyline(cursor, end, ToothLength(table, index, w));
        if (cursor.point == end)
            return;
        placed2.push_back(start);
        placed2.push_back(stop);
    }
}

void FiorelliArch::Recalculate()
{
    // Lists 0 to 3 take tooth indices from 0, 8, 24 and 16, matching ToothCodeToIndex. After a
    // change to a curve, contact point or table, placedPoints is out of date until this runs.
    PlaceTeethOnCurve(maxillaCurve, contactPoints[0], contactPoints[1], placedPoints[0], placedPoints[1], maxillaTable,
                      0, 8);
    PlaceTeethOnCurve(mandibleCurve, contactPoints[2], contactPoints[3], placedPoints[2], placedPoints[3],
                      mandibleTable, 24, 16);
}

std::pair<bool, int32_t> FiorelliArch::ToothCodeToIndex(int32_t code)
{
    // Each range stops before the third molar. For example, 21 becomes 8, 287 becomes 16 and 303
    // becomes 30.
    if (code >= 11 && code <= 17)
        return {true, code - 11};
    if (code >= 21 && code <= 27)
        return {true, code - 13};
    if (code >= 287 && code <= 293)
        return {false, code - 271};
    if (code >= 297 && code <= 303)
        return {false, code - 273};
    return {false, 99999};
}

float FiorelliArch::GetToothSpace(int32_t code) const
{
    const std::pair<bool, int32_t> tooth = ToothCodeToIndex(code);
    // 99999 fits neither row of the table, so an unknown code reads 0.
    return TableOf(tooth.first).GetSpace(tooth.second);
}

Math::Matrix& FiorelliArch::GetToothMatrix(Math::Matrix& out, int32_t code, const Math::Plane& plane,
                                           const std::vector<Math::Point> (&lists)[kPointListCount]) const
{
    out.SetIdentity();
    if (!IsComplete())
        return out;
    int list = 0;
    int first = 0;
    int second = 0;
    if (code >= 11 && code <= 17) {
        const int p = code - 11;
        list = 0, first = 2 * p, second = 2 * p + 1;
    } else if (code >= 21 && code <= 27) {
        const int p = code - 21;
        // Side 2 swaps the two points. The layout runs away from the front on both sides, so the
        // swap makes d point towards the curve's start on each: code 23 takes entry 5, then 4.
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
    // A layout cut short by the curve's end leaves short lists; d then stays zero and the identity
    // is returned.
    if (static_cast<size_t>(first) < points.size() && static_cast<size_t>(second) < points.size()) {
        centre = (points[static_cast<size_t>(first)] + points[static_cast<size_t>(second)]) * 0.5f;
        d = points[static_cast<size_t>(second)] - points[static_cast<size_t>(first)];
    }
    // A tooth without placed points has no frame.
    if (d.Length() < kPresent)
        return out;
    d = Math::Unit(d);
    const Math::Point n = plane.normal;
    // b becomes the part of n at right angles to d, so the axes stay perpendicular even when d is
    // tilted to the plane. With d = (1, 0, 0) and n = (0, 0, 1), a is (0, 1, 0) and b is (0, 0,
    // 1).
    const Math::Point a = n.Cross(d);
    const Math::Point b = d.Cross(a);
    Math::Matrix rotation;
    rotation.SetRotationFromAxes(a, b);
    rotation.Invert();
    out.Translate(centre.x, centre.y, centre.z);
    out.Multiply(rotation);
    return out;
}

Math::Plane& FiorelliArch::GetOcclusalPlane(Math::Plane& out) const
{
    out = Math::Plane();
    if (!IsComplete())
        return out;
    // front() needs non-empty lists, which the IsComplete check ensures. The point lies midway
    // between the first contacts of upper side 1 and lower side 2.
    const Math::Point front = (contactPoints[0].front() + contactPoints[3].front()) * 0.5f;
    const Math::Point right = SidePoint(contactPoints[0], contactPoints[2]);
    const Math::Point left = SidePoint(contactPoints[1], contactPoints[3]);
    out.SetFromPoints(front, left, right);
    return out;
}

} // namespace Arches
} // namespace Vreo
