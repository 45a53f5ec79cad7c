// Bracket: the reference and tooth points a user picks on the tooth, and the
// tooth axis built from them.
#include "brackets/bracket.h"

#include "geometry/historycommandbracketsettings.h"
#include "geometry/historycommandmeasurement.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "measurements/pointtopointmeasurement.h"

#include <utility>

namespace Vreo {
namespace Brackets {

namespace {

// Distance of the second axis end from the first.
constexpr float kAxisLength = 15.0f;
// Lets a point on the plane, or below it by mere rounding, count as being on the positive side.
constexpr double kSideTolerance = 2.220446049250313e-16;

// D1 moved onto the line from D0 so that it lies kAxisLength from D0.
Math::Point AxisEnd(const Math::Point& d0, const Math::Point& d1)
{
    // The vector runs from d1 back to d0, hence the subtraction below. With d0 at the origin and
    // d1 at (0, 0, 3) it becomes (0, 0, -1), and the end lands at (0, 0, 15).
    Math::Point towards = d0 - d1;
    towards.Normalize();
    return d0 - towards * kAxisLength;
}

} // namespace

// Returns reference point i after putting points 0 and 1 into a consistent order. Points 2 and 3
// come back as stored, and an index outside 0 to 3 yields a default point.
Math::Point Bracket::GetJawReferencePoint(int i) const
{
    if (i < 0 || i > 3)
        return Math::Point();
    // The swaps below work on this copy, so the picked order in the settings is preserved.
    Math::Point r[4];
    for (int k = 0; k < 4; ++k)
        r[k] = settings.referencePoints[k];
    Math::Plane plane;
    // The third point is point 3 shifted along z, which makes the plane contain the line through
    // points 2 and 3 and stand parallel to the z axis.
    plane.SetFromPoints(r[2], r[3], r[3] + Math::Point(0.0f, 0.0f, 1.0f));
    const double d0 = plane.GetSignedDistance(r[0]);
    const double d1 = plane.GetSignedDistance(r[1]);
    const bool positive0 = d0 >= -kSideTolerance;
    const bool positive1 = d1 >= -kSideTolerance;
    if (positive0 != positive1) {
        // Upper teeth keep point 1 on the positive side, lower teeth on the negative one.
        const bool upper = !IsLowerTooth();
        // For an upper tooth with distances 2 and -1, point 1 is on the negative side, so the two
        // are swapped and point 1 becomes the one at 2.
        if (positive1 != upper)
            std::swap(r[0], r[1]);
    } else if (d0 > d1) {
        // One side: point 0 nearer to the plane on the positive side, farther on the negative one.
        std::swap(r[0], r[1]);
    }
    return r[i];
}

// Stores the picked point in the slot named by the counter, then moves the counter on. The last
// pick of a round builds the axis and returns the counter to 0.
void Bracket::SetToothPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(new History::Brackets::HistoryCommandBracketSettings(set, this, nullptr));
    BracketSettings& s = settings;
    int32_t& counter = s.toothPointCounter;
    // Guards the array writes against a counter outside the four slots.
    if (counter >= 0 && counter < 4) {
        s.toothPoints[counter] = point.point;
        s.toothPointObjects[counter] = point.objectType;
        s.toothPointSet[counter] = true;
    }
    // Front teeth take three points, in slots 0, 1 and 2.
    if (IsFrontTooth()) {
        if (counter == 0 || counter == 1) {
            ++counter;
        } else {
            counter = 0;
            BuildAxisFromThreeToothPoints();
        }
        return;
    }
    // Other teeth fill the slots in the order 0, 2, 1, 3. The axis is built after slot 3, when the
    // round is complete.
    switch (counter) {
    case 0:
        counter = 2;
        break;
    case 2:
        counter = 1;
        break;
    case 1:
        counter = 3;
        break;
    case 3:
        counter = 0;
        BuildAxisFromFourToothPoints();
        break;
    default:
        break;
    }
}

// Needs tooth points 0 to 2. If one is missing, the axis is marked as not computed and the earlier
// axis values stay untouched.
bool Bracket::BuildAxisFromThreeToothPoints()
{
    BracketSettings& s = settings;
    if (!s.toothPointSet[0] || !s.toothPointSet[1] || !s.toothPointSet[2]) {
        s.axisComputed = false;
        return false;
    }
    // The axis starts midway between points 0 and 2 and runs towards point 1, whose distance does
    // not matter because AxisEnd fixes the length.
    const Math::Point d0 = (s.toothPoints[0] + s.toothPoints[2]) * 0.5f;
    const Math::Point d1 = AxisEnd(d0, s.toothPoints[1]);
    s.derivedPoints[0] = s.axisPoints[0] = d0;
    s.derivedPoints[1] = s.axisPoints[1] = d1;
    s.derivedPointSet[0] = s.derivedPointSet[1] = true;
    // The two outer tooth points double as reference points 2 and 3, which span the plane in
    // GetJawReferencePoint.
    const int from[2] = {0, 2};
    for (int k = 0; k < 2; ++k) {
        s.referencePoints[2 + k] = s.toothPoints[from[k]];
        s.referencePointTags[2 + k][0] = s.toothPointObjects[from[k]];
        s.referencePointSet[2 + k] = true;
    }
    s.axisComputed = true;
    return true;
}

bool Bracket::BuildAxisFromFourToothPoints()
{
    BracketSettings& s = settings;
    if (!s.toothPointSet[0] || !s.toothPointSet[1] || !s.toothPointSet[2] || !s.toothPointSet[3]) {
        s.axisComputed = false;
        return false;
    }
    // Here the start is the midpoint of the outer points 0 and 3, and the direction aims at the
    // midpoint of the inner points 1 and 2.
    const Math::Point d0 = (s.toothPoints[0] + s.toothPoints[3]) * 0.5f;
    const Math::Point d1 = AxisEnd(d0, (s.toothPoints[1] + s.toothPoints[2]) * 0.5f);
    s.derivedPoints[0] = s.axisPoints[0] = d0;
    s.derivedPoints[1] = s.axisPoints[1] = d1;
    s.derivedPointSet[0] = s.derivedPointSet[1] = true;
    // With four points the outer pair is 0 and 3, so these become reference points 2 and 3.
    const int from[2] = {0, 3};
    for (int k = 0; k < 2; ++k) {
        s.referencePoints[2 + k] = s.toothPoints[from[k]];
        s.referencePointTags[2 + k][0] = s.toothPointObjects[from[k]];
        s.referencePointSet[2 + k] = true;
    }
    s.axisComputed = true;
    return true;
}

// Picks alternate between reference points 0 and 1, so a third pick replaces the first. Points 2
// and 3 are filled by the axis builders instead.
void Bracket::AddReferencePoint(const Math::Point& point, int32_t tag, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        pSet->Add(new History::Brackets::HistoryCommandBracketSettings(pSet, this, &settings));
    // Any slot value other than 1 is treated as 0, which keeps the index within the pair.
    const int slot = referenceSlot == 1 ? 1 : 0;
    settings.referencePoints[slot] = point;
    settings.referencePointTags[slot][0] = tag;
    settings.referencePointTags[slot][1] = 0;
    settings.referencePointSet[slot] = true;
    referenceSlot = 1 - slot;
}

} // namespace Brackets

namespace Measurements {

// Fills the two ends in turn, recording the old data first when a set is given.
void PointToPointMeasurement::SetNextPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    if (pSet != nullptr) {
        pSet->Add(new History::Measurements::HistoryCommandMeasurement<PointToPointMeasurement>(
            pSet, History::Measurements::HistoryCommandMeasurement<PointToPointMeasurement>::kState, GetOwner(), this,
            &data));
    }
    // With both ends picked, the next point starts a new measurement: it goes into slot 0, and
    // slot 1 counts as unpicked until the pick after that.
    if (data.picked[0] && data.picked[1])
        data.picked[0] = data.picked[1] = false;
    const int slot = data.picked[0] ? 1 : 0;
    data.points[slot] = point;
    data.picked[slot] = true;
}

} // namespace Measurements
} // namespace Vreo
