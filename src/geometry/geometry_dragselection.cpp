// Geometry: the handle drags of the selected object or group (translate,
// rotate, scale, pivot), the Alt wheel steps, the penetration records of a
// moved tooth and the gingiva that follows the teeth. Each drag is one undo
// step, recorded at its first move.
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/setup/movestep.h"
#include "geometry/setup/setupblend.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <algorithm>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using Types = GeometryObjectTypes;

// Turn for one wheel step: 10 steps give 10 * 0.05 = 0.5, and negative steps turn the other way.
constexpr float kWheelDegreesPerStep = 0.05f;
// Longest displacement that a tooth may pass on to the gingiva. Longer ones are shortened to this
// length and keep their direction.
constexpr float kSoftTissueLimit = 7.5f;

// Shared by all Geometry objects and null until it is set. Without it UpdateToothCollisions still
// clears old depths but measures no new ones.
Geometry::PenetrationDepthFunction g_penetrationDepth = nullptr;

// The undo set of a drag's first move: the one the press recorded, else a new one.
History::HistorySet* TakeDragSet(GeometryDragState& drag)
{
    // The set passes to the caller, who fills it and hands it to the history manager. Clearing the
    // field keeps a later drag from filling the same set again.
    History::HistorySet* set = drag.pressSet != nullptr ? drag.pressSet : new History::HistorySet();
    drag.pressSet = nullptr;
    return set;
}

bool IsLowerJawItself(int32_t code)
{
    return Types::IsMandibleModel(code) || Types::IsMandibleGingiva(code);
}

// The item and every item whose outermost group it is.
void EndDragOfGroup(Geometry& model, GeometryGroup* group)
{
    group->EndDrag();
    for (GeometryObject* object : model.objects) {
        if (object != nullptr && model.GetRootItem(object) == group)
            object->EndDrag();
    }
    // Other groups are matched by id as well as by outermost group, so a nested group or another
    // one with the same id does not stay in the dragging state.
    for (GeometryGroup* other : model.groups) {
        if (other != group && (other->GetId() == group->GetId() || model.GetRootItem(other) == group))
            other->EndDrag();
    }
}

} // namespace

void Geometry::SetPenetrationDepthFunction(PenetrationDepthFunction function)
{
    g_penetrationDepth = function;
}

// Three or more picked points, a movement lock or an immovable selection block the drag. With the
// permission asked for, one of the three manipulation permissions is enough, whichever handle is
// meant.
bool Geometry::SelectionDragAllowed(bool withPermission) const
{
    if (parameters.pickedPoints.size() >= 3 || IsMovementLocked() || !IsSelectionMovable())
        return false;
    const bool* permissions = drag.manipulationPermissions;
    return !withPermission || permissions[0] || permissions[1] || permissions[2];
}

// Passes the last position twice, so a translation picks with it on each step, the first included.
bool Geometry::DragSelection(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first)
{
    return StepSelection(view, last, last, step, first, false);
}

// Passes start in the place of the current position: the first step picks with last, the later
// ones with start, while last goes along as the second point of the rotation.
bool Geometry::RotateSelection(const Math::Matrix& view, const Math::Point& last, const Math::Point& start,
                               const Math::Vector& step, bool first)
{
    return StepSelection(view, last, start, step, first, true);
}

// Common path of translation and rotation, for an object or, if none is selected, a group. The
// first step finds the handle, records the undo step and notes the overlaps; later steps only
// move. Returns false when nothing was dragged. Translation needs a manipulation permission,
// rotation does not.
bool Geometry::StepSelection(const Math::Matrix& view, const Math::Point& last, const Math::Point& current,
                             const Math::Vector& step, bool first, bool rotate)
{
    if (!SelectionDragAllowed(!rotate))
        return false;
    // The view's matrix already carries the global matrix.
    const Math::Matrix& screen = view;
    // The first step grabs the handle under the press; later ones follow the pointer.
    const Math::Point& pick = first ? last : current;
    GeometryObject* object = GetSelectedGeometryObject();
    GeometryGroup* group = object == nullptr ? GetSelectedGeometryGroup() : nullptr;
    if (object == nullptr && group == nullptr)
        return false;

    Moveable* item = object != nullptr ? static_cast<Moveable*>(object) : group;
    // Nothing without a handle under the press, or once the drag is lost.
    if (first ? item->HitTestHandles(screen, last, rotate) == 0 : !item->IsDragging())
        return false;
    // Tells EndSelectionDrag that something moved, so that the release brings the occlusion or the
    // view up to date.
    drag.selectionMoved = true;
    // Stays null after the first step. The calls below take it along with first, which is how one
    // drag ends up as one undo step.
    History::HistorySet* set = nullptr;
    if (object != nullptr) {
        if (first) {
            set = TakeDragSet(drag);
            AddToHistoryParameters(set);
            // Noted before the object moves, so it holds the overlaps at the old place.
            occlusionRecomputeSet = GetOverlappingTypeCodes(parameters.selectedObjectId);
            ShowFinalSetupStageForDrag(object, set);
            if (IsSegmentationTabShown() && Types::IsTooth(object->GetTypeCode()) && !object->IsReferenceCopy())
                setup.movedByHand = true;
        }
        const int32_t code = object->GetTypeCode();
        if (IsLowerJawItself(code)) {
            // Every object of the lower jaw's code moves with it.
            for (GeometryObject* part : objects) {
                if (part == nullptr || part->GetTypeCode() != code)
                    continue;
                if (rotate)
                    part->DragRotateAboutCentre(screen, pick, last, step, first, set);
                else
                    part->MoveAlongHandle(screen, pick, step, first, set);
            }
        } else {
            // A reference copy moves locally and is left out of the collision display.
            const bool local = object->IsReferenceCopy();
            if (rotate)
                object->DragRotate(screen, pick, last, step, first, set, local);
            else
                object->DragAlongHandle(screen, pick, step, first, set, local);
            if (!local)
                HighlightCollisionsOfObject(object);
        }
        // A code that is not of the maxilla counts as lower here, so exactly one jaw is updated
        // for a single object.
        const bool upper = Types::IsMaxilla(code);
        UpdateJawObjectsFromTeeth(upper, !upper, set, first);
    } else {
        if (first) {
            set = TakeDragSet(drag);
            AddToHistoryParameters(set);
            // The first member stands for the group when deciding whether the final stage has to
            // be shown. An empty group skips this.
            const std::vector<GeometryObject*> members = GetGeometryObjectsOfParent(group->GetId());
            if (!members.empty())
                ShowFinalSetupStageForDrag(members.front(), set);
        }
        if (rotate)
            group->DragRotate(screen, pick, last, step, first, set, false);
        else
            group->DragAlongHandle(screen, pick, step, first, set, false);
        HighlightCollisionsOfGroup(group->GetId());
        // A group can hold objects of both jaws, so both flags may come back set and both gingivas
        // may follow.
        bool upper = false;
        bool lower = false;
        GetJawsWithObjects(upper, lower);
        UpdateJawObjectsFromTeeth(upper, lower, set, first);
    }
    FinishSelectionStep(set, group != nullptr);
    return true;
}

void Geometry::ShowFinalSetupStageForDrag(const GeometryObject* object, History::HistorySet* set)
{
    // A tooth of the set-up moves its planned position: the views show the
    // planned layout from the drag's first step on, or the tooth would stay
    // drawn where it was until the aligners are made.
    if (!IsSegmentationTabShown() || !IsSegmented() || setup.alignerMode || object->IsReferenceCopy() ||
        !Types::IsTooth(object->GetTypeCode()) || setup.stepRecord.stage == kFinalSetupStage)
        return;
    // The old stage goes into the drag's set before it is overwritten, so undoing the drag also
    // brings back the stage that was on show. A second call finds the final stage already set and
    // returns early.
    set->Add(new HistoryCommandGeometry(set, this, setup.stepRecord));
    setup.stepRecord.stage = kFinalSetupStage;
    // The stage and the step within it both take the value for the final set-up, and they have to
    // be in place before ApplyStepRecord works from the record.
    setup.stepRecord.step = kFinalSetupStage;
    setup.ApplyStepRecord();
    parameters.setupStageOnShow = kFinalSetupStage;
}

// Runs after each step of a drag, but only the first one brings a set. The parameters are added to
// the set before EndMoveStep works on them, and the set goes to the manager when nothing more is
// added here.
void Geometry::FinishSelectionStep(History::HistorySet* set, bool group)
{
    if (set != nullptr)
        set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    EndMoveStep(parameters, group);
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set);
    ComponentsChanged();
    ObjectsRepaint();
    Modified();
}

// Scales an object or a group by the handle under the press. The result is true as soon as the
// selection may be scaled, even if the press hit no handle and nothing changes.
bool Geometry::ScaleSelection(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first)
{
    if (!SelectionDragAllowed(true))
        return false;
    Moveable* item = GetSelectedItem();
    if (item == nullptr || !item->IsVisible() || !item->IsMovable())
        return false;
    // Null for a group, which is then handled by the second cast below.
    auto* object = dynamic_cast<GeometryObject*>(item);
    History::HistorySet* set = first ? TakeDragSet(drag) : nullptr;
    drag.selectionMoved = true;
    if (first) {
        AddToHistoryParameters(set);
        occlusionRecomputeSet = GetOverlappingTypeCodes(parameters.selectedObjectId);
        // The handle is looked for on the first step only and kept in the item. The later steps
        // rely on it, so the drag holds on to its handle when the pointer runs off it.
        item->drag.pickedHandle = item->HitTestHandles(view, last, false);
    }
    if (item->drag.pickedHandle != 0) {
        item->Scale(view, last, step, first, set, object != nullptr && object->IsReferenceCopy());
        if (object != nullptr)
            HighlightCollisionsOfObject(object);
        else if (auto* group = dynamic_cast<GeometryGroup*>(item))
            HighlightCollisionsOfGroup(group->GetId());
        EndMoveStep(parameters);
    }
    // An empty set is dropped there.
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    return true;
}

// Moves only the rotation centre and leaves the item where it is. The picked handle stays in
// interaction.pickedHandleMask from the first step until EndPivotDrag clears it.
bool Geometry::DragPivot(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step, bool first)
{
    if (!SelectionDragAllowed(false))
        return false;
    Moveable* item = GetSelectedItem();
    if (item == nullptr)
        return false;
    History::HistorySet* set = nullptr;
    if (first) {
        set = TakeDragSet(drag);
        interaction.pickedHandleMask = static_cast<int32_t>(item->HitTestHandles(view, last, false));
        // Has to come before the centre changes below, so that the undo step holds the old pivot.
        item->RecordHistory(set);
        // Set even if no handle was hit. The mask is then 0 and none of the branches below moves
        // the centre.
        item->drag.dragging = true;
        item->drag.dragDistance = 0.0f;
    }
    if (item->drag.dragging) {
        // The readout loses X and Y and gains Z, as the condyle readout.
        Math::Point& centre = item->GetState().GetCurrentRotationCentre();
        const int32_t mask = interaction.pickedHandleMask;
        // One axis moves per drag, the lowest set bit first. With mask 2 and step.y 1.5, centre.y
        // grows by 1.5 and a readout of 0 becomes -1.5; with mask 4 and step.z 1.5 it becomes
        // +1.5.
        if (mask & 1) {
            centre.x += step.x;
            item->drag.dragDistance -= step.x;
        } else if (mask & 2) {
            centre.y += step.y;
            item->drag.dragDistance -= step.y;
        } else if (mask & 4) {
            centre.z += step.z;
            item->drag.dragDistance += step.z;
        }
    }
    // An empty set is dropped there.
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    Modified();
    return true;
}

// Ends the drag state of the selection on release, then updates the display if a step had moved
// it. The result is true for an implant drag or a moved selection, and false for a release after
// which nothing had moved.
bool Geometry::EndSelectionDrag()
{
    // An implant dragged through its handles ends alone.
    Implants::Implant* implant = GetSelectedImplant();
    // An implant that is being dragged or rotated takes the release for itself, and the selected
    // object or group is not touched.
    if (implant != nullptr && implant->IsVisible() && (implant->drag.dragging || implant->drag.rotating) &&
        !IsImplantsLocked()) {
        implant->EndDrag();
        Repaint();
        return true;
    }
    GeometryObject* object = GetSelectedGeometryObject();
    if (GeometryGroup* group = object == nullptr ? GetSelectedGeometryGroup() : nullptr)
        EndDragOfGroup(*this, group);
    if (object != nullptr && object->IsVisible()) {
        object->EndDrag();
        // Every release ends here: the measuring only where a drag could move it.
        if (SelectionDragAllowed(false))
            UpdateToothCollisions(object);
    }
    // The drag states above are ended even when nothing moved; only the redraw and the occlusion
    // update depend on this flag.
    if (!drag.selectionMoved)
        return false;
    drag.selectionMoved = false;
    if (parameters.occlusionDisplay && parameters.occlusionMode == 1 && parameters.automaticOcclusionUpdate) {
        // Taken again at the final place, replacing the overlaps noted at the start of the drag,
        // before the partial update uses them.
        occlusionRecomputeSet = GetOverlappingTypeCodes(parameters.selectedObjectId);
        PartialUpdateOcclusion();
    } else {
        Repaint();
    }
    return true;
}

// Counterpart of DragPivot. For a group the members and nested groups are ended too, since a
// member may carry a drag state of its own.
bool Geometry::EndPivotDrag()
{
    Moveable* item = GetSelectedItem();
    if (auto* group = dynamic_cast<GeometryGroup*>(item))
        EndDragOfGroup(*this, group);
    else if (item != nullptr)
        item->EndDrag();
    // Without this, GetPickedHandleMask and the next drag could still meet the handle of the
    // finished one.
    interaction.pickedHandleMask = 0;
    Repaint();
    return item != nullptr;
}

// A wheel event is a whole drag in itself: it moves the item and FinishWheelStep ends the drag at
// once.
bool Geometry::WheelTranslateSelection(uint32_t handle, int steps)
{
    if (!SelectionDragAllowed(true))
        return false;
    GeometryObject* object = GetSelectedGeometryObject();
    Moveable* item = object != nullptr ? static_cast<Moveable*>(object) : GetSelectedGeometryGroup();
    if (item == nullptr)
        return false;
    Math::Vector axis = item->GetHandleAxis(DragState::FirstArrow(handle));
    // A handle without an axis gives no direction, and normalizing a zero vector must be avoided.
    if (axis.Length() <= 0.0f)
        return false;
    axis.Normalize();
    // The axis has length 1 here, so the number of steps is the distance and its sign the
    // direction: -3 moves the item 3 units against the axis.
    item->Translate(axis * static_cast<float>(steps), true, nullptr, object != nullptr && object->IsReferenceCopy());
    FinishWheelStep(item, object);
    return true;
}

bool Geometry::WheelRotateSelection(uint32_t handle, int steps)
{
    if (!SelectionDragAllowed(true))
        return false;
    GeometryObject* object = GetSelectedGeometryObject();
    Moveable* item = object != nullptr ? static_cast<Moveable*>(object) : GetSelectedGeometryGroup();
    // Bits that belong to no ring are ignored, and a handle without a ring bit leaves the item as
    // it is.
    if (item == nullptr || (handle & DragState::kAnyRing) == 0)
        return false;
    // The ring of the wheel event is the picked one.
    item->drag.pickedHandle = handle & DragState::kAnyRing;
    item->RotateAroundAxis(static_cast<float>(steps) * kWheelDegreesPerStep, nullptr,
                           object != nullptr && object->IsReferenceCopy());
    FinishWheelStep(item, object);
    return true;
}

// Does for a wheel event what the release does for a mouse drag. The highlight runs for objects
// and groups, the penetration records only for a single object.
void Geometry::FinishWheelStep(Moveable* item, GeometryObject* object)
{
    if (object != nullptr)
        HighlightCollisionsOfObject(object);
    else if (auto* group = dynamic_cast<GeometryGroup*>(item))
        HighlightCollisionsOfGroup(group->GetId());
    item->EndDrag();
    if (object != nullptr)
        UpdateToothCollisions(object);
}

// Renews the depths between this tooth and its neighbours in the record of the current matrix set.
// Returns false for objects that are not teeth and for reference copies, which keep no records.
bool Geometry::UpdateToothCollisions(GeometryObject* object)
{
    if (object == nullptr || !Types::IsTooth(object->GetTypeCode()) || object->IsReferenceCopy())
        return false;
    const int32_t code = object->GetTypeCode();
    const int32_t setId = GetCurrentMatrixSetId();
    auto record = std::find_if(penetrationRecords.begin(), penetrationRecords.end(),
                               [setId](const PenetrationRecord& r) { return r.matrixSetId == setId; });
    if (record == penetrationRecords.end()) {
        penetrationRecords.push_back(PenetrationRecord{setId, {}});
        // Adding to the list can move its storage, which makes the old iterator invalid, so it is
        // taken anew from the end.
        record = penetrationRecords.end() - 1;
    }
    // Removes the pairs that contain this tooth on either side and keeps those between other
    // teeth. Erasing makes the entry's iterator invalid, so the loop goes on from the one that
    // erase returns.
    for (auto entry = record->depths.begin(); entry != record->depths.end();) {
        if (entry->first.first == code || entry->first.second == code)
            entry = record->depths.erase(entry);
        else
            ++entry;
    }
    if (g_penetrationDepth == nullptr)
        return true;
    for (GeometryObject* neighbour : GetCollidingTeeth(code)) {
        const float depth = g_penetrationDepth(neighbour, object);
        // Only a negative depth counts as penetration. Teeth that merely touch or stand apart get
        // no entry, and their old one is already gone.
        if (depth < 0.0f) {
            const int32_t other = neighbour->GetTypeCode();
            // The smaller code comes first, so a pair has one entry whichever of its teeth was
            // moved: codes 12 and 11 are stored as {11, 12}.
            record->depths[{std::min(code, other), std::max(code, other)}] = depth;
        }
    }
    return true;
}

// Makes the gingiva follow the teeth. Each tooth with a bracket gives a centre, a radius and a
// displacement, and the gingiva of each chosen jaw is then deformed from those of its own jaw. The
// set is null after a drag's first step.
void Geometry::UpdateJawObjectsFromTeeth(bool upper, bool lower, History::HistorySet* pSet, bool record)
{
    if (!parameters.jawObjectsFromTeeth || (!upper && !lower))
        return;
    const float multiplier = ApplicationSettings::Settings::GetInstance()->GetSoftTissueMovementMultiplier();
    const Math::Matrix lowerJaw = GetBaseObjectMatrix();
    // In both arrays index 0 is the upper jaw and index 1 the lower, matching the last field of
    // the jaws table below.
    std::map<int32_t, Math::Point> displacements[2];
    GeometryObject::InfluenceCentres centres[2];
    for (GeometryObject* tooth : objects) {
        if (tooth == nullptr || !Types::IsTooth(tooth->GetTypeCode()))
            continue;
        const Brackets::Bracket* bracket = GetBracketOfType(tooth->GetTypeCode());
        if (bracket == nullptr)
            continue;
        const int32_t code = tooth->GetTypeCode();
        const bool mandible = Types::IsMandible(code);
        Math::Matrix m = parameters.globalMatrix;
        m.Multiply(tooth->GetTransform());
        // The reach of a tooth's influence grows with the distance between its first two reference
        // points and with the multiplier from the settings.
        const float radius = (bracket->GetReferencePoint(0) - bracket->GetReferencePoint(1)).Length() * multiplier;
        const Math::Point rest = (bracket->GetReferencePoint(2) + bracket->GetReferencePoint(3)) * 0.5f;
        // A lower tooth is compared with its rest position as carried by the base object's matrix,
        // so a movement of the whole lower jaw does not count as a displacement of the tooth.
        const Math::Point compared = mandible ? rest.Transform(lowerJaw) : rest;
        Math::Point displacement = rest.Transform(m) - compared;
        const float length = displacement.Length();
        // A displacement of length 10 is multiplied by 7.5 / 10 = 0.75 and comes out at 7.5. A
        // length of 0 does not get here, so there is no division by zero.
        if (length > kSoftTissueLimit)
            displacement = displacement * (kSoftTissueLimit / length);
        displacements[mandible ? 1 : 0][code] = displacement;
        centres[mandible ? 1 : 0][code] = {rest, radius};
    }
    const struct
    {
        bool chosen;
        int32_t gingiva;
        int jaw;
    } jaws[] = {{lower, 0x10700, 1}, {upper, 0x700, 0}};
    for (const auto& jaw : jaws) {
        // A jaw that was not chosen, or has no gingiva object, is skipped, although its teeth were
        // measured above.
        GeometryObject* gingiva = jaw.chosen ? GetGeometryObjectOfType(jaw.gingiva) : nullptr;
        if (gingiva == nullptr)
            continue;
        // The weights are built from the centres and radii first, so that they match the current
        // teeth when the displacements are applied in the next call.
        gingiva->BuildVertexWeights(centres[jaw.jaw]);
        gingiva->SetVertexMap(displacements[jaw.jaw], pSet, record);
    }
}

} // namespace Geometry
} // namespace Vreo
