// Geometry: the drags of the superimposition point pairs. The drag of one
// press is one undo step (the pending set of the press).
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometry.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/volumepoint.h"

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using Types = GeometryObjectTypes;

// The secondary codes a type range must cover for a volume point.
constexpr uint32_t kFirstSecondaryCode = 0x20201;
constexpr uint32_t kLastSecondaryCode = 0x20400;

} // namespace

bool Geometry::StandsWith(int32_t oldCode, int32_t newCode)
{
    if (oldCode == newCode)
        return true;
    GeometryObject* old = GetGeometryObjectOfType(oldCode);
    if (old != nullptr && old->IsInGroup()) {
        GeometryObject* other = GetGeometryObjectOfType(newCode);
        return other != nullptr && other->IsInGroup() && GetRootItem(old) == GetRootItem(other);
    }
    return (Types::IsMandible(oldCode) && Types::IsMandible(newCode)) ||
           (Types::IsMaxilla(oldCode) && Types::IsMaxilla(newCode));
}

void Geometry::RecordPendingParameters()
{
    if (drag.pendingSet != nullptr)
        return;
    History::HistorySet* set = GetPendingSet();
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
}

bool Geometry::MoveSuperimpositionPoint(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high)
{
    const int32_t pair = dragTargets.pairPointIndex;
    if (!dragTargets.pairPointDrag || pair < 0)
        return false;
    Math::GeometryObjectPoint hit;
    if (!PickOnObjects(x, y, view, hit, low, high))
        return false;
    const auto index = static_cast<size_t>(pair);
    if (dragTargets.volumeSuperimposition && low <= kFirstSecondaryCode && high >= kLastSecondaryCode) {
        Math::Point model;
        if (index >= parameters.secondSuperimpositionPoints.size() || !GetObjectPoint(hit, model))
            return false;
        if (!drag.pairPressRecorded) // the grabbing press made the step
            RecordPendingParameters();
        parameters.secondSuperimpositionPoints[index].point = model;
    } else {
        if (index >= parameters.firstSuperimpositionPoints.size())
            return false;
        Math::GeometryObjectPoint& grabbed = parameters.firstSuperimpositionPoints[index];
        if (parameters.superimpositionOption && !StandsWith(grabbed.objectType, hit.objectType))
            return false;
        if (!drag.pairPressRecorded) // the grabbing press made the step
            RecordPendingParameters();
        grabbed = hit;
    }
    Repaint();
    return false;
}

bool Geometry::EndSuperimpositionDrag()
{
    if (!dragTargets.pairPointDrag && !dragTargets.volumePointDrag)
        return false;
    dragTargets.pairPointDrag = false;
    dragTargets.volumePointDrag = false;
    drag.pairPressRecorded = false;
    // The moves of the drag become one undo step here when the release did
    // not commit them already.
    if (drag.pendingSet != nullptr)
        CommitPendingHistory();
    ComponentsChanged();
    return true;
}

bool Geometry::MoveSuperimpositionVolumePoint(const Math::Matrix& /*view*/, const Math::VolumePoint& point)
{
    const int32_t pair = dragTargets.pairPointIndex;
    if (!dragTargets.volumePointDrag || pair < 0 ||
        static_cast<size_t>(pair) >= parameters.secondSuperimpositionPoints.size())
        return false;
    if (!drag.pairPressRecorded)
        RecordPendingParameters();
    parameters.secondSuperimpositionPoints[static_cast<size_t>(pair)].point = point.point;
    ObjectsRepaint();
    return false;
}

} // namespace Geometry
} // namespace Vreo
