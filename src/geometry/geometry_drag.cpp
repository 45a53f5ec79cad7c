// Geometry: the mouse drags of the views, each one undo step.
#include "geometry/geometry.h"
#include "geometry/setup/movestep.h"

#include "geometry/brackets/motion.h"
#include "geometry/dragaxis.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using Types = GeometryObjectTypes;

// Least distance of each condyle point from the plane x = 0 in a drag: the first stays at x >= 5,
// the second at x <= -5, so they can't cross.
constexpr float kCondyleLimit = 5.0f;

} // namespace

// Returns the kind of the running drag, not just yes or no; 0 means none, the value EndDrag
// leaves.
int32_t Geometry::IsDragging() const
{
    return drag.kind;
}

// Tests the bounding boxes of upper against lower objects and returns the codes of the pairs that
// meet and involve typeCode. The result holds typeCode even when nothing overlaps: 0x700 alone
// gives {0x700}, and meeting the box of 0x10700 gives both codes.
std::set<int32_t> Geometry::GetOverlappingTypeCodes(int32_t typeCode) const
{
    std::set<int32_t> result{typeCode};
    const bool segmented = parameters.segmentationState == 5;
    // Hidden teeth and hidden parts of kind 6 are left out, while other objects take part even
    // when hidden.
    const auto candidate = [&](const GeometryObject* object) {
        const int32_t code = object->GetTypeCode();
        return object->IsVisible() || (!Types::IsTooth(code) && !Types::IsPartKind6(code));
    };
    std::vector<const GeometryObject*> upper;
    std::vector<const GeometryObject*> lower;
    for (const GeometryObject* object : objects) {
        if (object == nullptr || !candidate(object))
            continue;
        // The unsigned cast turns a negative code into a very large one, which then falls in
        // neither jaw's range. For example 0x700 goes to the upper list and 0x10700 to the lower,
        // unless the segmentation state leaves gingivae out.
        const auto code = static_cast<uint32_t>(object->GetTypeCode());
        if (code <= 0xFF00u && !(segmented && Types::IsMaxillaGingiva(object->GetTypeCode())))
            upper.push_back(object);
        else if (code >= 0x10000u && code <= 0x1FF00u && !(segmented && Types::IsMandibleGingiva(object->GetTypeCode())))
            lower.push_back(object);
    }
    for (const GeometryObject* a : upper) {
        for (const GeometryObject* b : lower) {
            // Pairs without the asked type are dropped before the costlier box test.
            if (a->GetTypeCode() != typeCode && b->GetTypeCode() != typeCode)
                continue;
            if (a->GetBoundBox().Intersects(GetOcclusionWorldMatrix(a), b->GetBoundBox(), GetOcclusionWorldMatrix(b))) {
                result.insert(b->GetTypeCode());
                result.insert(a->GetTypeCode());
            }
        }
    }
    return result;
}

void Geometry::RecordItemsBeforeDrag(int32_t groupId)
{
    // A set left from an earlier press that no drag took over is still owned here and is freed
    // first. The new one is taken by the first move of DragObject or deleted by
    // CommitPendingHistory.
    delete drag.pressSet;
    drag.pressSet = new History::HistorySet();
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        // The root is looked up so that objects in nested groups are found as well: they are
        // recorded when their outermost group is groupId, even if their direct group is another
        // one.
        const Moveable* root = GetRootItem(object);
        const bool inGroup = root != object && GetRootGroupId(object) == groupId;
        if (!object->IsInGroup() || object->IsInTopLevelGroup() || object->GetGroupId() == groupId || inGroup)
            object->RecordHistory(drag.pressSet);
    }
    for (GeometryGroup* group : groups) {
        if (group == nullptr)
            continue;
        if (!group->IsInGroup() || group->IsInTopLevelGroup() || group->GetId() == groupId ||
            group->GetId() == GeometryGroup::TopLevelGroupId())
            group->RecordHistory(drag.pressSet);
    }
}

void Geometry::GetGingivaTransparency(float& lower, float& upper) const
{
    const GeometryObject* lowerGingiva = GetGeometryObjectOfType(0x10700);
    const GeometryObject* upperGingiva = GetGeometryObjectOfType(0x700);
    // A missing gingiva reports 1.0, so callers get a usable value for both jaws.
    lower = lowerGingiva != nullptr ? lowerGingiva->GetState().color.a : 1.0f;
    upper = upperGingiva != nullptr ? upperGingiva->GetState().color.a : 1.0f;
}

void Geometry::SetGingivaTransparency(float lower, float upper, bool record)
{
    if (GeometryObject* lowerGingiva = GetGeometryObjectOfType(0x10700))
        lowerGingiva->SetTransparency(lower, record);
    if (GeometryObject* upperGingiva = GetGeometryObjectOfType(0x700))
        upperGingiva->SetTransparency(upper, record);
}

// Sends one mouse move to the handler of the current drag kind. firstMove must be true for just
// the first move of a drag, because that is when the undo records are made; later moves change the
// model without a new step.
void Geometry::DragStep(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                        const Math::Vector& movement, bool firstMove)
{
    switch (drag.kind) {
    case kPlanePointDrag:
        if (drag.index >= 0 && static_cast<size_t>(drag.index) < parameters.pickedPoints.size()) {
            // Recorded before the point is touched, so Undo returns to the position at the start
            // of the drag.
            if (firstMove)
                History::HistoryManager::Instance().AddCommand(new HistoryCommandGeometry(
                    nullptr, HistoryCommandGeometry::kParameters, this, &parameters));
            Math::Point& point = parameters.pickedPoints[static_cast<size_t>(drag.index)];
            point = MoveAlongDragAxis(point, drag.axis, movement, parameters.globalMatrix);
            // The extents are computed again after the point has its new place.
            CalculatePlaneExtents();
        }
        break;
    case kCondyleDrag:
        if (drag.index == 0 || drag.index == 1) {
            if (firstMove) {
                History::HistoryManager::Instance().AddCommand(new HistoryCommandGeometry(
                    nullptr, HistoryCommandGeometry::kParameters, this, &parameters));
                drag.distance = 0.0f;
                drag.distanceShown = true;
            }
            Math::Point& point = drag.index == 0 ? parameters.firstCondylePoint : parameters.secondCondylePoint;
            const Math::Point before = point;
            Math::Point moved = MoveAlongDragAxis(point, drag.axis, movement, parameters.globalMatrix);
            // The limit is applied to the moved point before it is stored. If a move would take
            // the first condyle from x = 6 to x = 3, it stops at 5.
            if (drag.index == 0 && moved.x <= kCondyleLimit)
                moved.x = kCondyleLimit;
            if (drag.index == 1 && moved.x >= -kCondyleLimit)
                moved.x = -kCondyleLimit;
            point = moved;
            // The readout counts what was actually moved.
            const Math::Point step = moved - before;
            // Adds the step after clamping, with the sign set by the axis: +z for axis 4, -x for
            // axis 1, -y for axis 2, otherwise nothing. In a move along axis 1 from x = 6 that is
            // stopped at 5, the readout grows by 1, not by 3.
            drag.distance += drag.axis == 4 ? step.z : (drag.axis == 1 ? -step.x : (drag.axis == 2 ? -step.y : 0.0f));
        }
        break;
    case kRegionNoteDrag:
        DragRegionNoteLabel(previous, current, firstMove);
        break;
    case kUpperArchDrag:
    case kLowerArchDrag:
        DragArchPoint(viewMatrix, previous, current, movement, firstMove, false);
        break;
    case kUpperArchCurveDrag:
    case kLowerArchCurveDrag:
        DragArchPoint(viewMatrix, previous, current, movement, firstMove, true);
        break;
    case kToothAxisPointDrag:
        DragBracketPoint(movement, firstMove, false);
        break;
    case kBracketDrag:
        DragBracketOnTooth(viewMatrix, previous, current, firstMove);
        break;
    case kMotionDrag:
        DragMotionOnTooth(viewMatrix, previous, current, firstMove);
        break;
    case kPolygonPointDrag:
        DragPolygonPoint(viewMatrix, current, firstMove);
        break;
    case kCephalometryPointDrag:
    case kCephalometryHelpDrag: {
        Math::GeometryObjectPoint hit;
        // A move that doesn't hit the picture leaves the point where it is.
        if (PickXRayDragHit(viewMatrix, current, hit))
            DragCephalometryOnPicture(hit);
        break;
    }
    case kObjectDrag:
        DragObject(viewMatrix, previous, current, firstMove);
        break;
    case kPicturePlaneDrag:
        DragPicturePlane(movement, firstMove);
        break;
    case kDerivedPointDrag:
        DragBracketPoint(movement, firstMove, true);
        break;
    case kImplantDrag:
        DragImplant(viewMatrix, previous, current, firstMove);
        break;
    default:
        break;
    }
    Repaint();
}

// The first move just records the start and prepares the undo step; the item itself moves from the
// second call on, and only in rotate or translate mode.
void Geometry::DragObject(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                          bool firstMove)
{
    GeometryObject* object = GetGeometryObjectOfType(drag.index);
    if (object == nullptr)
        object = GetGeometryObjectOfType(0x10700);
    if (object == nullptr)
        return;
    parameters.selectedObjectId = object->GetTypeCode();
    // The inverse of view times global matrix takes both mouse points into model space. Their
    // difference is the movement there, in which the translation part cancels out.
    Math::Matrix toModel = viewMatrix;
    toModel.Multiply(parameters.globalMatrix);
    toModel.Invert();
    const Math::Vector movement = current.Transform(toModel) - previous.Transform(toModel);
    // For a grouped object the outermost group is moved, so its members keep their places relative
    // to each other.
    Moveable* item = object->IsInGroup() ? GetRootItem(object) : object;
    if (item == nullptr)
        item = object;

    History::HistorySet* set = nullptr;
    if (firstMove) {
        Math::Matrix placed = object->GetTransform();
        placed.Multiply(parameters.globalMatrix);
        placed.GetEulerAngles(item->drag.startRotation);
        item->drag.startTranslation = Math::Point(static_cast<float>(placed.m[12]), static_cast<float>(placed.m[13]),
                                                  static_cast<float>(placed.m[14]));
        // The items recorded at the press join this step: one drag, one undo.
        set = drag.pressSet != nullptr ? drag.pressSet : new History::HistorySet();
        // The set now belongs to this step. Clearing the member keeps CommitPendingHistory and the
        // next press from deleting a set the history owns.
        drag.pressSet = nullptr;
        AddToHistoryParameters(set);
        drag.contactsDirty = true;
        occlusionRecomputeSet = GetOverlappingTypeCodes(object->GetTypeCode());
        RecordParameters(set);
    } else if (drag.shiftHeld || drag.submode == 2) {
        // The mode sticks: once rotation has begun it goes on after shift is released. Shift is
        // tested before control, so pressing it during a translation changes to rotation, while
        // control doesn't end a rotation.
        drag.submode = 2;
        item->drag.dragging = true;
        // The lower jaw turns with opposite signs: a movement of (2, 3) gives the angles (-3, 2,
        // 0) for a mandible object and (3, -2, 0) for others.
        const Math::Point angles = Types::IsMandible(object->GetTypeCode()) ? Math::Point(-movement.y, movement.x, 0.0f)
                                                                             : Math::Point(movement.y, -movement.x, 0.0f);
        item->RotateByAngles(angles, false, nullptr, object->IsReferenceCopy());
    } else if (drag.controlHeld || drag.submode == 1) {
        drag.submode = 1;
        item->drag.dragging = true;
        item->Translate(movement, false, nullptr, false);
    }
    // Skipped on the first move and while no mode is chosen, since nothing has moved then.
    if (!firstMove && drag.submode != 0) {
        if (item == object)
            HighlightCollisionsOfObject(object);
        else if (auto* group = dynamic_cast<GeometryGroup*>(item))
            HighlightCollisionsOfGroup(group->GetId());
    }
    EndMoveStep(parameters);
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set);
}

// Finishes the work that was put off during the drag, then clears the drag state. The kind is read
// by each branch, so it may be reset only at the very end.
void Geometry::EndDrag()
{
    drag.distanceShown = false;
    if (drag.kind == kUpperArchDrag || drag.kind == kLowerArchDrag) {
        UpdateOcclusionNow();
        ComponentsChanged();
    } else if (drag.kind == kPolygonPointDrag) {
        ComponentsChanged();
    } else if (drag.kind == kBracketDrag) {
        // Every bracket on a visible tooth ends its drag: pending ring values
        // and the full placement on the tooth surface.
        for (auto& entry : brackets) {
            GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
            if (tooth == nullptr || !tooth->GetVisibleFlag())
                continue;
            // The owner is set before FinishMove, so the bracket refers to this document when it
            // is placed.
            entry.second.owner = this;
            entry.second.FinishMove(tooth);
            ObjectsRepaint();
            ComponentsChanged();
        }
        UpdateOcclusionNow();
    } else if (drag.kind == kMotionDrag) {
        // Every appliance on a visible tooth is glued fully again.
        for (auto& entry : motions) {
            GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
            if (entry.second == nullptr || tooth == nullptr || !tooth->IsVisible())
                continue;
            entry.second->owner = this;
            entry.second->FinishDrag(tooth);
            ObjectsRepaint();
            ComponentsChanged();
        }
        UpdateOcclusionNow();
    }
    if (drag.kind == kObjectDrag) {
        // The same lookup and fallback as in DragObject, so that the item whose drag state is
        // cleared is the one that was moved.
        GeometryObject* object = GetGeometryObjectOfType(drag.index);
        if (object == nullptr)
            object = GetGeometryObjectOfType(0x10700);
        if (object != nullptr) {
            Moveable* item = object->IsInGroup() ? GetRootItem(object) : object;
            if (item != nullptr) {
                item->drag.dragging = false;
                item->drag.startRotation = Math::Point();
                item->drag.startTranslation = Math::Point();
            }
        }
        // Set by the first move, so a click without a move skips the contact update. The mark is
        // cleared even if the settings below don't ask for an update.
        if (drag.contactsDirty) {
            drag.contactsDirty = false;
            if (parameters.occlusionDisplay && parameters.occlusionMode == 1 && parameters.automaticOcclusionUpdate) {
                // Computed again because the object may now overlap other neighbours than it did
                // at the first move.
                occlusionRecomputeSet = GetOverlappingTypeCodes(parameters.selectedObjectId);
                PartialUpdateOcclusion();
            }
        }
    }
    if (drag.kind == kImplantDrag) {
        if (Implants::Implant* implant = GetDraggedImplant()) {
            implant->drag.dragging = false;
            implant->drag.rotating = false;
            implant->drag.startRotation = Math::Point();
            implant->drag.startTranslation = Math::Point();
        }
    }
    drag.kind = 0;
    // Without this the next object drag would start in the rotate or translate mode of the last
    // one.
    drag.submode = 0;
}

void Geometry::CommitPendingHistory()
{
    // Still set only if no object drag took the set over, so a press without a move leaves no undo
    // step.
    delete drag.pressSet;
    drag.pressSet = nullptr;
    drag.pointTarget = 0;
    drag.pointRecorded = false;
    regionStrokeCommands.clear();
    if (drag.pendingSet == nullptr)
        return;
    History::HistorySet* set = drag.pendingSet;
    // The member is cleared before the set is handed over, so a second call finds nothing and
    // can't add the same set twice.
    drag.pendingSet = nullptr;
    History::HistoryManager::Instance().AddSet(set);
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
