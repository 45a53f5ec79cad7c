// Geometry: what the 3D views grab at a press and move until the release: the
// editable points of the measurements and the segmentation, the marked object
// points, the superimposition point pairs with their volume side, and the
// drag targets of the document (ray and articulator points, notes, arches,
// reference points, brackets, motion appliances, X-ray image planes). A drag
// of one press is one undo step.
#include "geometry/geometry.h"

#include "history/historyset.h"
#include "math/volumepoint.h"

#include <climits>

namespace Vreo {
namespace Geometry {

namespace {

// The views give unsigned type ranges; the point lists keep signed codes. A
// range from 0 that reaches past the positive codes takes every code.
void SignedRange(uint32_t low, uint32_t high, int32_t& lowest, int32_t& highest)
{
    if (low == 0 && high > uint32_t(INT32_MAX)) {
        lowest = INT32_MIN;
        highest = INT32_MAX;
        return;
    }
    lowest = low > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(low);
    highest = high > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(high);
}

// The element kind of a grabbed contour point.
constexpr int32_t kContourPointElement = 7;

// The handle of a point answers its arm (1, 2, 3); the drags move along axis 1, 2 or 4.
int32_t AxisOfArm(int32_t arm)
{
    return arm == 3 ? 4 : arm;
}

bool IsPointHandleKind(int32_t kind)
{
    return kind == DragTargetState::kRayPoint || kind == DragTargetState::kArticulatorPoint ||
           kind == DragTargetState::kContourReferencePoint || kind == DragTargetState::kReferencePoint;
}

// The pick recorded the state before the drag as its own undo step: the
// moves of this press add nothing more (an empty pending set is dropped at
// the commit).
void JoinPressStep(Geometry& document)
{
    if (document.drag.pendingSet == nullptr)
        document.drag.pendingSet = new History::HistorySet();
    document.drag.pointRecorded = true;
}

// The drag state of the target PickDragTarget recorded: its DragStep kind,
// point and axis (1, 2 or 4).
void BeginTargetDrag(Geometry& document)
{
    const DragTargetState& target = document.dragTargets;
    GeometryDragState& drag = document.drag;
    drag.kind = target.kind;
    drag.index = target.index;
    drag.axis = IsPointHandleKind(target.kind) ? AxisOfArm(target.part) : target.part;
    drag.line = 0;
    drag.element = target.index;
    drag.submode = 0;
    // The notes are tested from the last drawn; the drag counts in key order.
    if (target.kind == DragTargetState::kRegionNote)
        drag.index = int32_t(document.regions.size()) - 1 - target.index;
}

} // namespace

// ---- Editable points ----

bool Geometry::HitEditablePoint(float x, float y, const Math::Matrix& view, bool grab)
{
    if (!PickMeasurementElement(x, y, view, grab))
        return false;
    if (!grab)
        return true;
    // Measurements, custom planes, tooth measurements, the symmetry, the
    // guide lines, the macro item and a contour point move to the surface
    // under the mouse.
    const int32_t kind = dragTargets.elementKind;
    drag.pointTarget = (kind >= 1 && kind <= 6) || kind == kContourPointElement ? kind : 0;
    drag.pointList = dragTargets.elementList;
    drag.pointKey = dragTargets.elementKey;
    drag.pointIndex = dragTargets.elementIndex;
    JoinPressStep(*this);
    return true;
}

bool Geometry::IsEditablePointDragActive() const
{
    return drag.pointTarget != 0;
}

bool Geometry::MoveEditablePointToVolume(const Math::Point& point)
{
    return MovePointInSpace(point);
}

bool Geometry::EndEditablePointDrag()
{
    const bool active = drag.pointTarget != 0;
    dragTargets.elementKind = 0;
    CommitPendingHistory();
    return active;
}

// ---- The marked object points (list A) ----

bool Geometry::HitPointListA(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high, bool grab)
{
    int32_t lowest = 0;
    int32_t highest = 0;
    SignedRange(low, high, lowest, highest);
    if (!PickMarkedPoint(x, y, view, lowest, highest, grab))
        return false;
    if (grab) {
        drag.objectPointDrag = true;
        drag.objectPointIndex = dragTargets.markedPointIndex;
        JoinPressStep(*this);
    }
    return true;
}

bool Geometry::IsPointListADragActive() const
{
    return drag.objectPointDrag;
}

bool Geometry::DragPointListA(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high)
{
    if (!drag.objectPointDrag)
        return false;
    MoveObjectPoint(x, y, view, low, high);
    return true;
}

// ---- The superimposition pairs (list B) and their volume side ----

bool Geometry::HitPointListB(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high, bool grab)
{
    int32_t lowest = 0;
    int32_t highest = 0;
    SignedRange(low, high, lowest, highest);
    if (!PickPairPoint(x, y, view, lowest, highest, grab))
        return false;
    if (grab)
        JoinPressStep(*this);
    return true;
}

bool Geometry::HitVolumePointList(float x, float y, const Math::Matrix& view, bool grab)
{
    if (!PickVolumePoint(x, y, view, grab))
        return false;
    if (grab)
        JoinPressStep(*this);
    return true;
}

bool Geometry::IsPointListBDragActive() const
{
    return dragTargets.pairPointDrag && !dragTargets.volumePointDrag;
}

bool Geometry::IsVolumePointListDragActive() const
{
    return dragTargets.volumePointDrag;
}

bool Geometry::DragPointListB(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high)
{
    if (!IsPointListBDragActive())
        return false;
    MoveSuperimpositionPoint(x, y, view, low, high);
    return true;
}

bool Geometry::DragVolumePointList(const Math::Point& point)
{
    if (!dragTargets.volumePointDrag)
        return false;
    Math::VolumePoint volumePoint;
    volumePoint.point = point;
    MoveSuperimpositionVolumePoint(Math::Matrix(), volumePoint);
    return true;
}

// ---- The drag targets of the document ----

bool Geometry::IsApplianceEditingActive() const
{
    return HasHoverTargets();
}

bool Geometry::HitApplianceHandle(float x, float y, const Math::Matrix& view, int width, int height, bool hover)
{
    if (!PickDragTarget(x, y, view, width, height, hover))
        return false;
    if (!hover)
        BeginTargetDrag(*this);
    return true;
}

int Geometry::GetApplianceHandleMask() const
{
    const int32_t part = dragTargets.part;
    if (IsPointHandleKind(dragTargets.kind))
        return part == 1 ? 1 : part == 2 ? 2 : part == 3 ? 4 : 0;
    return dragTargets.kind == DragTargetState::kOtherObject ? 0 : part;
}

bool Geometry::DragApplianceHandle(const Math::Matrix& view, const Math::Point& current, const Math::Point& last,
                                   const Math::Vector& step, bool record)
{
    if (drag.kind == 0)
        return false;
    DragStep(view, last, current, step, record);
    return true;
}

// ---- Thin forms of what the model has ----

void Geometry::MoveSelection(const Math::Matrix& translation, bool record)
{
    NudgeSelection(translation, record);
}

void Geometry::NotifyObjectsChanged()
{
    ObjectsRepaint();
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
