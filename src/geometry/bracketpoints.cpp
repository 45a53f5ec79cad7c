// Points put on a bracket record and on a point-to-point measurement one at a
// time, each change recorded into the caller's undo set.
#include "brackets/bracket.h"
#include "geometry/historycommandbracketsettings.h"
#include "geometry/historycommandmeasurement.h"
#include "history/historyset.h"
#include "measurements/pointtopointmeasurement.h"

namespace Vreo {
namespace Brackets {

namespace {

void RecordRecord(Bracket& bracket, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        pSet->Add(new History::Brackets::HistoryCommandBracketSettings(pSet, &bracket, &bracket.settings));
}

} // namespace

void Bracket::SetToothPoint(const Math::Point& point, int32_t tag, History::HistorySet* pSet)
{
    RecordRecord(*this, pSet);
    const int slot = (nextToothPoint >= 0 && nextToothPoint < 4) ? nextToothPoint : 0;
    settings.toothPoints[slot] = point;
    settings.toothPointObjects[slot] = tag;
    settings.toothPointSet[slot] = true;
    nextToothPoint = (slot + 1) % 4;
}

void Bracket::AddReferencePoint(const Math::Point& point, int32_t tag, History::HistorySet* pSet)
{
    RecordRecord(*this, pSet);
    const int slot = nextReferencePoint == 1 ? 1 : 0;
    settings.referencePoints[slot] = point;
    settings.referencePointTags[slot][0] = tag;
    settings.referencePointTags[slot][1] = 0;
    settings.referencePointSet[slot] = true;
    nextReferencePoint = 1 - slot;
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
    if (data.picked[0] && data.picked[1])
        data.picked[0] = data.picked[1] = false;
    const int slot = data.picked[0] ? 1 : 0;
    data.points[slot] = point;
    data.picked[slot] = true;
}

} // namespace Measurements
} // namespace Vreo
