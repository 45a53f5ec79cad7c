// Bracket: the reference and tooth points a user picks on the tooth, and the
// tooth axis built from them.
#include "geometry/brackets/bracket.h"

#include "geometry/history/historycommandbracketsettings.h"
#include "geometry/history/historycommandmeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historyset.h"

namespace Vreo {
namespace Brackets {

void Bracket::SetToothPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The undo command goes in before the point is stored and the counter moves on.
    if (set != nullptr)
        set->Add(new History::Brackets::HistoryCommandBracketSettings(set, this, nullptr));
    int32_t& counter = toothPointCounter;
    settings.SetToothPoint(point, counter);
    // A front tooth takes three points in slots 0, 1, 2. The third pick builds the axis and
    // returns to slot 0, so a fourth starts over.
    if (IsFrontTooth()) {
        if (counter == 0 || counter == 1) {
            ++counter;
        } else {
            counter = 0;
            settings.ComputeAxisFromThreePoints();
        }
        return;
    }
    // Other teeth take four points, filled in the order 0, 2, 1, 3. The axis is built only after
    // slot 3, and the next pick starts again at 0.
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
        settings.ComputeAxisFromFourPoints();
        break;
    default:
        break;
    }
}

void Bracket::AddReferencePoint(const Math::GeometryObjectPoint& entry)
{
    // Picks alternate between two slots, so a third pick replaces the first. A referenceSlot other
    // than 1 counts as 0.
    const int slot = referenceSlot == 1 ? 1 : 0;
    settings.SetReferenceEntry(entry, slot);
    referenceSlot = 1 - slot;
}

void Bracket::AddReferencePoint(const Math::Point& point, int32_t tag, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        pSet->Add(new History::Brackets::HistoryCommandBracketSettings(pSet, this, &settings));
    Math::GeometryObjectPoint entry;
    entry.point = point;
    entry.objectType = tag;
    AddReferencePoint(entry);
}

} // namespace Brackets

namespace Measurements {

void PointToPointMeasurement::SetNextPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet)
{
    if (pSet != nullptr) {
        pSet->Add(new History::Measurements::HistoryCommandMeasurement<PointToPointMeasurement>(
            pSet, History::Measurements::HistoryCommandMeasurement<PointToPointMeasurement>::kState, GetOwner(), this,
            &data));
    }
    // With both points set, the next pick begins a new pair: both marks are cleared, and the point
    // lands in slot 0.
    if (data.picked[0] && data.picked[1])
        data.picked[0] = data.picked[1] = false;
    const int slot = data.picked[0] ? 1 : 0;
    data.points[slot] = point;
    data.picked[slot] = true;
}

} // namespace Measurements
} // namespace Vreo
