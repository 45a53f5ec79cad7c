// Geometry: interaction modes, the picks of the views and the selection.
#include "geometry/geometry.h"
#include "geometry/measurements/guideline.h"

#include "cephalometry/cephalometry.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/measurements/analyse.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/pictures/xrayplanepick.h"
#include "geometry/studyqueries.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

namespace {

using Types = GeometryObjectTypes;

// Stands in whichever of selectedObjectId and selectedGroupId is not in use, so no real object
// code or group id may have this value.
constexpr int32_t kNoSelection = 9999;
constexpr int32_t kPolygonMode = 26;
constexpr int32_t kSoftTissueMode = 33;
constexpr int32_t kMode34 = 34;
constexpr int32_t kArticulatorPointMode = 35;
// The type range of the model point picks of mode 35.
constexpr uint32_t kModelPointCodes = 999999;
constexpr size_t kPlanePointsForSection = 3;
// Start value of the best distance that PickOnObjects hands from one pick to the next.
constexpr float kPickStartDistance = 10000.0f;
// The set-up step value with no step applied; 0 is what a record that was
// never written holds.
constexpr int32_t kNoSetupStep = 1000;

// Steps 0 and 1000 both count as none, while 3 or even -1 counts as applied.
bool SetupStepApplied(int32_t step)
{
    return step != kNoSetupStep && step != 0;
}

// Whether a symmetry analysis is the current analysis.
bool IsSymmetryAnalysisCurrent(const Geometry& document)
{
    // The symmetry analysis is known by its place, index 8 in the list, and compared by pointer.
    // The null test matters: without it, no current analysis would match an empty slot 8.
    const Measurements::Analyse* current = document.parameters.currentAnalysis;
    return current != nullptr && !document.analyses.empty() && document.analyses.size() > 8 &&
           current == document.analyses[8];
}

// The visible flag of the object's outermost group (true when in no group).
bool IsRootShown(const Geometry& document, GeometryObject* object)
{
    // Looks at the group only. The object's own visible flag is not read, and an object that is
    // its own root passes.
    if (!object->IsInGroup())
        return true;
    const Moveable* root = document.GetRootItem(object);
    return root == nullptr || root == object || root->IsVisible();
}

// Carries the plane through the point with the normal by the matrix.
Math::Plane CarriedPlane(const Math::Point& point, const Math::Point& normal, const Math::Matrix& m)
{
    // The normal is carried as the difference of two moved points, so the shift in the matrix
    // cancels out: moving by 5 along z leaves (0,0,1) unchanged. Turning and even scaling keep it
    // square to the plane; uneven scaling would not.
    const Math::Point p = point.Transform(m);
    Math::Point n = (point + normal).Transform(m) - p;
    Math::Plane plane;
    plane.Set(p, n);
    return plane;
}

} // namespace

// ---- Modes ----

void Geometry::ClearPickedPointLists()
{
    // Point lists are shared between the modes, so each mode change empties them and puts the
    // polygon values back to their defaults. The superimposition pairs and the custom plane points
    // are not touched.
    parameters.objectPoints.clear();
    parameters.pickedPoints.clear();
    parameters.secondPickedPoints.clear();
    parameters.thirdPickedPoints.clear();
    parameters.polygonPoints.clear();
    parameters.polygonValues[0] = 10.0f;
    parameters.polygonValues[1] = 1.0f;
    parameters.polygonValues[2] = 2.0f;
}

// Sets the mode outright, without the toggling of EnterMode. The parameters have to be recorded
// before the lists are emptied, or the history would hold the empty lists.
void Geometry::SetPickingMode(int32_t mode, History::HistorySet* pSet)
{
    RecordParameters(pSet);
    ClearPickedPointLists();
    parameters.interactionMode = mode;
    // The articulator display survives only a change into mode 35; any other mode set through here
    // switches it off.
    if (mode != kArticulatorPointMode)
        interaction.articulatorDisplay = false;
    Repaint();
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::EnterMode(int32_t mode, bool toggle, ModeNotice notice)
{
    RecordParameters(nullptr);
    ClearPickedPointLists();
    // In mode 7, a toggling call for 7 goes to 0 and one for 8 goes straight to 8. Without toggle
    // the mode stays on when entered again. The picked points are already gone in every case.
    parameters.interactionMode = toggle && parameters.interactionMode == mode ? 0 : mode;
    // The notice decides which refreshes go out: kPlane adds a repaint of the view, kEntry marks
    // the document as modified.
    switch (notice) {
    case ModeNotice::kMeasurement:
        ObjectsRepaint();
        ComponentsChanged();
        break;
    case ModeNotice::kPlane:
        Repaint();
        ObjectsRepaint();
        ComponentsChanged();
        break;
    case ModeNotice::kEntry:
        Modified();
        ObjectsRepaint();
        ComponentsChanged();
        break;
    }
}

// Calling the same tool twice ends in mode 0. These numbers are also the cases of
// IsInteractionReady, so a changed number must be changed there as well.
void Geometry::TogglePointToPointTool() { EnterMode(7, true, ModeNotice::kMeasurement); }
void Geometry::ToggleSegmentTool() { EnterMode(8, true, ModeNotice::kMeasurement); }
void Geometry::SetSegmentAreaMeasurementMode() { EnterMode(9, true, ModeNotice::kMeasurement); }
void Geometry::ToggleAngleTool() { EnterMode(10, true, ModeNotice::kMeasurement); }
void Geometry::TogglePointToPlaneTool() { EnterMode(11, true, ModeNotice::kMeasurement); }
void Geometry::ToggleSagittalPlaneTool() { EnterMode(12, true, ModeNotice::kPlane); }
void Geometry::ToggleFrontalPlaneTool() { EnterMode(13, true, ModeNotice::kPlane); }
void Geometry::ToggleHorizontalPlaneTool() { EnterMode(14, true, ModeNotice::kPlane); }
void Geometry::SetGuideLineMode() { EnterMode(22, true, ModeNotice::kMeasurement); }
void Geometry::ToggleReferencePointTool() { EnterMode(25, true, ModeNotice::kMeasurement); }

void Geometry::StartCondylePicking()
{
    // EnterMode leaves the articulator display alone, so the methods that care about it set or
    // clear it themselves.
    EnterMode(3, false, ModeNotice::kEntry);
    interaction.articulatorDisplay = true;
}

void Geometry::StartSplitObject()
{
    EnterMode(6, false, ModeNotice::kEntry);
}

void Geometry::StartNerveObjectPoints()
{
    bool isObject = false;
    int32_t id = 0;
    // The code stored below is -1 when the current selection is a group, because the id is then a
    // group id and not an object code.
    GetCurrentObjectId(isObject, id);
    EnterMode(27, false, ModeNotice::kEntry);
    parameters.nerveObjectCode = isObject ? id : -1;
}

void Geometry::StartIntraoralPoints()
{
    interaction.articulatorDisplay = false;
    EnterMode(30, false, ModeNotice::kEntry);
}

void Geometry::ToggleOverjetOrOverbite(int32_t mode)
{
    // One set collects the parameters, the camera and the jaw visibility, so a single undo takes
    // all three back. The parameters go in first, while they still hold the old points and mode.
    auto* set = new History::HistorySet();
    RecordParameters(set);
    ClearPickedPointLists();
    parameters.overbiteOverjetPicking = 0;
    // Only the pointer is dropped; the measurement it led to is not deleted here.
    parameters.threePointMeasurement = nullptr;
    parameters.interactionMode = parameters.interactionMode == mode ? 0 : mode;
    // The camera and both jaws are set on leaving the tool as well as on entering it.
    SetViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, 0.0f), 0.6f, set);
    SetJawsVisibility(true, true, set);
    History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::ToggleOverbiteTool() { ToggleOverjetOrOverbite(17); }
void Geometry::ToggleOverjetTool() { ToggleOverjetOrOverbite(18); }

// ---- Queries ----

bool Geometry::IsInteractionReady() const
{
    // Most modes depend on whether the display they belong to is switched on, so the same mode can
    // be ready or not without being left.
    const bool measurements = display.measurementsShown[0];
    const bool analyses = display.analysesShown;
    switch (parameters.interactionMode) {
    // Mode 1 works on points that are already there, so at least one has to be picked before.
    case 1:
        return !parameters.pickedPoints.empty();
    case 2:
    case 3:
    case 4:
    case 6:
    case 31:
        return true;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 25:
        return measurements;
    // Modes 15 and 16 split the analyses between them: with analyses shown, the kind of the
    // current analysis decides which of the two is ready.
    case 15:
        return analyses && !IsSymmetryAnalysisCurrent(*this);
    case 16:
        return analyses && IsSymmetryAnalysisCurrent(*this);
    case 17:
    case 18:
        return measurements || analyses;
    case 19:
    case 23:
        return display.segmentationShown;
    case 21:
        return display.notesShown;
    case 22:
        return display.measurementsShown[0] || display.measurementsShown[1];
    case 24:
        return display.measurementsShown[1];
    // The polygon takes points here until it has three. From the third on this turns false and
    // IsPickingEnabled turns true, so the two never both claim a click in this mode.
    case kPolygonMode:
        return IsPolygonToolOn() && parameters.polygonPoints.size() < 3;
    // Covers mode 0 and also 33 to 35, which IsPickingEnabled answers for.
    default:
        return false;
    }
}

bool Geometry::IsPolygonToolOn() const
{
    return parameters.interactionMode == kPolygonMode;
}

// Gate for PickPoint. A shown cephalometry or running tooth measurement opens it in any mode.
bool Geometry::IsPickingEnabled() const
{
    const int32_t mode = parameters.interactionMode;
    return (mode >= 33 && mode <= 35) || display.cephalometryShown || display.toothMeasuring ||
           (mode == kPolygonMode && IsPolygonToolOn() && parameters.polygonPoints.size() >= 3);
}

bool Geometry::GetImagePickingMode() const
{
    return parameters.interactionMode == 33;
}

bool Geometry::IsPlaneIncomplete() const
{
    // With three or more points the answer is false whatever planePicking says.
    if (parameters.pickedPoints.size() < kPlanePointsForSection)
        return interaction.planePicking;
    return false;
}

bool Geometry::AreEditablePointsShown() const
{
    return display.measurementsShown[0] || display.measurementsShown[1] || display.analysesShown ||
           display.segmentationShown || display.notesShown || IsPolygonToolOn() || parameters.interactionMode == 31;
}

bool Geometry::HasHoverTargets() const
{
    // A single one of these is enough. Segmentation state 5 counts by itself, while state 3 counts
    // only with the segmentation shown and contours stored for the current axis tooth.
    return parameters.pickedPoints.size() >= kPlanePointsForSection || interaction.articulatorDisplay ||
           display.notesShown || display.archesShown || display.bracketsShown != 0 || IsPolygonToolOn() ||
           display.cephalometryShown || parameters.segmentationState == 5 || IsTeethDistancesDisplayOn() ||
           display.motionShown ||
           (display.segmentationShown && parameters.segmentationState == 3 &&
            toothContours.count(parameters.axisTooth) != 0);
}

// Also gates PickArchElement, so curves that are not displayed cannot be picked.
bool Geometry::IsTeethDistancesDisplayOn() const
{
    // The segmentation tab's 3D arch curves, while that tab is shown or in every tab.
    return parameters.showCurves && (parameters.segmentationTabShown || parameters.showCurvesInGlobalScope);
}

bool Geometry::IsRayHandleGrabbed() const
{
    return interaction.rayHandleGrabbed;
}

int32_t Geometry::GetPickedHandleMask() const
{
    return interaction.pickedHandleMask;
}

int32_t Geometry::GetSelectedObjectPointCount() const
{
    const GeometryObject* object = GetSelectedGeometryObject();
    return object == nullptr ? 0 : static_cast<int32_t>(object->GetState().surfacePoints.size());
}

// An object inside a smaller group is counted through that group, and the top-level group itself
// is left out. Two loose objects and one visible group of three objects make 3.
int32_t Geometry::CountVisibleTopLevelItems() const
{
    const auto topLevel = [](const Moveable& item) { return !item.IsInGroup() || item.IsInTopLevelGroup(); };
    int32_t count = 0;
    for (const GeometryObject* object : objects)
        if (object != nullptr && object->IsVisible() && topLevel(*object))
            ++count;
    for (const GeometryGroup* group : groups)
        if (group != nullptr && group->IsVisible() && topLevel(*group) &&
            group->GetId() != GeometryGroup::TopLevelGroupId())
            ++count;
    return count;
}

// ---- Selection ----

int32_t Geometry::SetCurrentObjectId(int32_t id, bool isObject, History::HistorySet* pSet)
{
    // Choosing what is already selected answers 0 and leaves no history entry; a real change
    // answers 1. The kind is compared along with the id, since an object and a group may share a
    // number.
    if (parameters.objectSelectionMode == isObject &&
        (isObject ? parameters.selectedObjectId : parameters.selectedGroupId) == id)
        return 0;
    RecordParameters(pSet);
    parameters.currentToothObject = kNoTooth;
    parameters.manipulationModes[0] = true;
    parameters.objectSelectionMode = isObject;
    // One of the two ids holds the selection and the other the no-selection value, so they have to
    // be written together.
    parameters.selectedObjectId = isObject ? id : kNoSelection;
    parameters.selectedGroupId = isObject ? kNoSelection : id;
    ObjectsRepaint();
    ComponentsChanged();
    return 1;
}

// The id is tried as an object code first and taken as a group id only if no object has it. The
// answer is false on every path, so it does not tell whether the selection changed.
bool Geometry::SelectItemById(int32_t id)
{
    if (GeometryObject* clicked = GetGeometryObjectOfType(id)) {
        auto* set = new History::HistorySet();
        // Has to be read before SetCurrentObjectId replaces the selection.
        GeometryObject* previous = GetSelectedGeometryObject();
        // A selected copy of attachment kind 2 keeps its reference object at transparency value
        // 0.4. The old reference goes back to 1.0 before the new one is set, so when both copies
        // share a reference it still ends at 0.4.
        if (previous != nullptr && previous->IsReferenceCopy() && previous->GetState().attachmentKind == 2 &&
            previous->GetReferenceObject() != nullptr)
            previous->GetReferenceObject()->SetTransparency(1.0f, set);
        clicked->RefreshMesh();
        clicked->UpdateColorBuffer();
        // A click on a member of a group selects the outermost group, not the member.
        if (clicked->IsInGroup() && GetRootItem(clicked) != clicked)
            SetCurrentObjectId(GetRootGroupId(clicked), false, set);
        else
            SetCurrentObjectId(id, true, set);
        if (clicked->IsReferenceCopy() && clicked->GetState().attachmentKind == 2 &&
            clicked->GetReferenceObject() != nullptr)
            clicked->GetReferenceObject()->SetTransparency(0.4f, set);
        // Both transparency changes and the new selection share this set and are undone together.
        History::HistoryManager::Instance().AddSet(set);
        return false;
    }
    if (!parameters.objectSelectionMode && parameters.selectedGroupId == id)
        return false;
    RecordParameters(nullptr);
    parameters.selectedGroupId = id;
    parameters.currentToothObject = kNoTooth;
    parameters.manipulationModes[0] = true;
    parameters.objectSelectionMode = false;
    parameters.selectedObjectId = kNoSelection;
    ObjectsRepaint();
    ComponentsChanged();
    return false;
}

// Decides whether the selection may be moved at all; the handle test that takes a handle mode asks
// here first. The blocks for the whole study come before the rules by type.
bool Geometry::IsSelectionMovable() const
{
    if (m_study != nullptr && GetStudyCurrentModelIndex(*m_study) == 0)
        return false;
    // While contours are picked or checked the jaw they lie on stays put.
    if (IsSegmentationShown() && (parameters.segmentationState == 2 || parameters.segmentationState == 3))
        return false;
    // Either value blocks a single tooth once a step is applied. 0 and 1000 count as no step.
    const int32_t storedStep = setup.stepRecord.stage;
    const int32_t currentStep = setup.stepRecord.step;
    if (parameters.objectSelectionMode) {
        const int32_t code = parameters.selectedObjectId;
        const GeometryObject* object = GetGeometryObjectOfType(code);
        if (Types::IsTooth(code)) {
            // Teeth stay put when the initial and the current matrix set are both number 1.
            if (GetInitialMatrixSetId() == 1 && GetCurrentMatrixSetId() == 1)
                return false;
            return !parameters.bracketsOnWires && !SetupStepApplied(storedStep) && !SetupStepApplied(currentStep);
        }
        // Teeth have been dealt with above, so this frees the copies of everything else. Of the
        // remaining types only the listed mandible and secondary ones move.
        if (object != nullptr && object->IsReferenceCopy())
            return true;
        return Types::IsMandibleModel(code) || Types::IsMandibleGingiva(code) ||
               (Types::IsMandible(code) && Types::IsPartKind6(code)) || Types::IsMaxillaSecondaryType(code) ||
               Types::IsMandibleSecondaryType(code);
    }
    // A group has no type of its own, so the first member found in list order speaks for all of
    // it. A group without members is not movable.
    const GeometryObject* first = nullptr;
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        const Moveable* root = GetRootItem(object);
        // An object that is its own root belongs to no group and must not stand for one.
        if (root != object && GetRootGroupId(object) == parameters.selectedGroupId) {
            first = object;
            break;
        }
    }
    if (first == nullptr)
        return false;
    const int32_t code = first->GetTypeCode();
    // Unlike in the single selection, a reference copy follows the tooth rules here, and only the
    // stored step is tested.
    if (Types::IsTooth(code) || first->IsReferenceCopy())
        return !parameters.bracketsOnWires && !SetupStepApplied(storedStep);
    return Types::IsMandibleModel(code) || Types::IsMandibleGingiva(code) || Types::IsMaxillaSecondaryType(code) ||
           Types::IsMandibleSecondaryType(code);
}

void Geometry::SetTransformMode(bool on)
{
    parameters.manipulationModes[0] = on;
    Repaint();
    ObjectsRepaint();
}

// ---- Picks ----

bool Geometry::IsInsidePickRegion(const Math::Point& point, const Math::Matrix& matrix) const
{
    // The point arrives in the frame the matrix leads to; the inverse takes it back. Invert works
    // in place, hence the copy.
    Math::Matrix back = matrix;
    back.Invert();
    const Math::Point p = point.Transform(back);
    // Keeps the middle 40 percent of the height. For a box from z = 0 to 10 the planes stand at 3,
    // facing up, and at 7, facing down, so a point at z = 5 passes and one at z = 8 does not. Each
    // plane is then carried along by its own matrix and may tilt against the other.
    if (parameters.occlusalSlabFilter && !objects.empty()) {
        const Math::Box box = GetLocalBoundBox();
        const float h = box.max.z - box.min.z;
        const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
        const GeometryObject* lower = GetGeometryObjectOfType(Types::MandibleFirstCode());
        // Second choice for the lower jaw. If neither code is present, both planes follow the
        // first object in the list.
        if (lower == nullptr)
            lower = GetGeometryObjectOfType(0x10700);
        const GeometryObject* firstObject = objects.front();
        Math::Matrix lowerMatrix;
        if (lower != nullptr) {
            lowerMatrix = indirect.GetMatrixForObject(lower);
            lowerMatrix.Multiply(lower->GetTransform());
        } else if (firstObject != nullptr) {
            lowerMatrix = firstObject->GetTransform();
        }
        const Math::Matrix upperMatrix = firstObject != nullptr ? firstObject->GetTransform() : Math::Matrix();
        const Math::Plane a =
            CarriedPlane(Math::Point(0.0f, 0.0f, box.min.z + 0.3f * h), Math::Point(0.0f, 0.0f, 1.0f), lowerMatrix);
        const Math::Plane b =
            CarriedPlane(Math::Point(0.0f, 0.0f, box.max.z - 0.3f * h), Math::Point(0.0f, 0.0f, -1.0f), upperMatrix);
        if (!a.IsOnPositiveSide(p, Math::Plane::kSideTolerance) || !b.IsOnPositiveSide(p, Math::Plane::kSideTolerance))
            return false;
    }
    // Side 1 keeps positive x and any other value except 0 keeps negative x, measured in the scene
    // and so unaffected by how the view is turned.
    if (parameters.pickSide != 0) {
        Math::Plane side;
        side.Set(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(parameters.pickSide == 1 ? 1.0f : -1.0f, 0.0f, 0.0f));
        if (!side.IsOnPositiveSide(p, Math::Plane::kSideTolerance))
            return false;
    }
    return true;
}

GeometryObject::PickFilter Geometry::PickRegionFilter(const Math::Matrix& matrix) const
{
    // Without a slab or a side to respect, an empty filter is returned and the picks run without
    // the region test.
    if (!parameters.occlusalSlabFilter && parameters.pickSide == 0)
        return {};
    // The matrix is captured by value because the filter outlives this call. The document is
    // captured by pointer, so the filter must not outlive it.
    return [this, matrix](uint32_t, const Math::Point& hit) { return IsInsidePickRegion(hit, matrix); };
}

bool Geometry::PickOnObjects(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point,
                             uint32_t firstType, uint32_t lastType)
{
    // While motion, brackets or arches are shown, the model surface takes no picks.
    if (display.motionShown || display.bracketsShown != 0 || display.archesShown)
        return false;
    // Shared by every object and guide line below, so they compete for one nearest hit and the
    // order of the list does not decide.
    float best = kPickStartDistance;
    bool found = false;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    // The hit comes in view coordinates; the region test takes it back to the scene.
    const GeometryObject::PickFilter inside = PickRegionFilter(viewMatrix);
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        // A negative code turns into a very large unsigned number and so falls outside a range
        // such as 0 to 999999.
        const auto code = static_cast<uint32_t>(object->GetTypeCode());
        if (code < firstType || code > lastType)
            continue;
        const int32_t kind = object->GetState().attachmentKind;
        // Kinds 1 to 3 use the flags 0 to 2. The range test has to stand before the array access,
        // since other kinds have no flag.
        if (object->IsReferenceCopy() && kind >= 1 && kind <= 3 && parameters.attachmentKindDisabled[kind - 1])
            continue;
        if (!IsRootShown(*this, object))
            continue;
        Math::Matrix screen = viewMatrix;
        screen.Multiply(indirect.GetMatrixForObject(object));
        screen.Multiply(parameters.globalMatrix);
        if (object->Pick(x, y, screen, best, point, inside))
            found = true;
    }
    // A nearer point on a guide line wins.
    if (IsMeasurementsShown(0) || IsMeasurementsShown(1)) {
        for (const Measurements::GuideLine* line : guideLines) {
            if (line != nullptr && line->PickOnLine(x, y, best, viewMatrix, point))
                found = true;
        }
    }
    return found;
}

bool Geometry::PickPoint(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point)
{
    if (!IsPickingEnabled())
        return false;
    // Mode 35: the current cephalometric point is taken off the model.
    if (parameters.interactionMode == kArticulatorPointMode) {
        // Without a picture, or without a current point in it, the index test fails and the click
        // goes on to the X-ray planes below.
        Cephalometry::Cephalometry* cephalometry = GetCurrentXRayImage();
        const int32_t current = cephalometry != nullptr ? cephalometry->currentPointIndex : -1;
        if (current >= 0 && static_cast<size_t>(current) < cephalometry->points.size()) {
            Cephalometry::CephalometryPoint& target = cephalometry->points[static_cast<size_t>(current)];
            // A local hit keeps the caller's point untouched when the model is missed.
            Math::GeometryObjectPoint hit;
            // Only points marked as tooth points are taken off the model. A hit is stored in the
            // cephalometric point and handed to the caller, and this is the only path that answers
            // true.
            if (target.toothPoint && PickOnObjects(x, y, viewMatrix, hit, 0, kModelPointCodes)) {
                target.placed = true;
                target.toothPosition = hit;
                point = hit;
                return true;
            }
        }
    }
    // The X-ray plane takes the click in modes 33 (soft tissue) and 34 and
    // while the cephalometry is shown; the answer stays false.
    const int32_t mode = parameters.interactionMode;
    if (mode == kSoftTissueMode || mode == kMode34 || IsCephalometryShown())
        PickOnXRayPlanesOf(*this, x, y, viewMatrix, point, false, mode == kSoftTissueMode, false, false);
    return false;
}

// Tells whether a ring handle lies under the cursor. The matrix goes to the handles as it is, so
// the caller must already have included the item's placement, unlike with the overload that takes
// a handle mode.
bool Geometry::HitTestSelectionHandles(const Math::Matrix& viewMatrix, float x, float y)
{
    const Math::Point pick(x, y, 0.0f);
    // Returns whether the result settles the question and puts the outcome in answer: 8, 16 and 32
    // are rings, while 0, 1, 2 and 4 are not. A mix such as 9 settles nothing, and the search goes
    // on to the groups.
    const auto ring = [](uint32_t result, bool& answer) {
        if (result == 8 || result == 16 || result == 32) {
            answer = true;
            return true;
        }
        if (result == 0 || result == 1 || result == 2 || result == 4) {
            answer = false;
            return true;
        }
        return false;
    };
    bool answer = false;
    if (parameters.objectSelectionMode) {
        if (GeometryObject* object = GetSelectedGeometryObject()) {
            const uint32_t result = object->IsReferenceCopy() && !object->IsCopyIndependent()
                                        ? object->HitTestAxisHandles(viewMatrix, pick, true)
                                        : object->HitTestHandles(viewMatrix, pick, true);
            if (ring(result, answer))
                return answer;
        }
    }
    for (GeometryGroup* group : groups) {
        if (group == nullptr || group->GetId() != parameters.selectedGroupId)
            continue;
        if (ring(group->HitTestHandles(viewMatrix, pick, true), answer))
            return answer;
    }
    return false;
}

// A click on another tooth selects it; a second click on the current tooth clears the choice. The
// parameters are recorded before the clearing, so undo brings the tooth back.
void Geometry::ClickBracketTooth(int32_t tooth)
{
    if (parameters.currentToothObject != tooth) {
        SelectBracketTooth(tooth);
        return;
    }
    RecordParameters(nullptr);
    parameters.currentToothObject = kNoTooth;
    ObjectsRepaint();
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
