// Geometry: display flags, the articulator values of the parameter record
// and the setters of the parameter record and display state.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objectlistoperations.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "scene/recordtarget.h"
#include "zebris/zebris.h"

#include <memory>

namespace Vreo {
namespace Geometry {

// An unchanged flag returns early, which spares the repaint and the notification. The flag belongs
// to the display state, so no undo step is recorded.
void Geometry::ShowArches(bool shown)
{
    if (display.archesShown == shown)
        return;
    display.archesShown = shown;
    ObjectsRepaint();
    ComponentsChanged();
}

// Takes a number instead of a flag and has no early return, so setting the same value still
// repaints and notifies.
void Geometry::ShowBrackets(int32_t value)
{
    display.bracketsShown = value;
    Repaint();
    ComponentsChanged();
}

// The document keeps ownership: callers get a plain pointer that they must not delete, and it is
// null while the holder is empty.
Zebris::Zebris* Geometry::GetVirtualArticulator() const
{
    return virtualArticulator.get();
}

int32_t Geometry::GetArticulatorMovement() const
{
    return parameters.articulatorMovement;
}

int32_t Geometry::GetArticulatorFrame() const
{
    return parameters.articulatorFrame;
}

float Geometry::GetRotationAroundCondyles() const
{
    return parameters.rotationAroundCondyles;
}

float Geometry::GetRotationAroundLeftCondyle() const
{
    return parameters.rotationAroundLeftCondyle;
}

float Geometry::GetRotationAroundRightCondyle() const
{
    return parameters.rotationAroundRightCondyle;
}

float Geometry::GetRightCondyleEminenceAngle() const
{
    return parameters.rightEminenceAngle;
}

float Geometry::GetLeftCondyleEminenceAngle() const
{
    return parameters.leftEminenceAngle;
}

float Geometry::GetArticulatorProtrusion() const
{
    return parameters.protrusion;
}

// ---- Parameters and display state ----

namespace {

using History::Geometry::HistoryCommandGeometry;

// The display byte of the parameter record that the print pages switch.
constexpr int kPrintOptionDisplayByte = 1;
// The lower code is the upper one plus 0x10000, the same offset that separates the two jaws in
// GetOverlappingTypeCodes.
constexpr int32_t kLowerGingivaCode = 0x10700;
constexpr int32_t kUpperGingivaCode = 0x700;
// Views of the largest layout.
constexpr int kViewCount = 6;

// Assigning this to a tooth replaces its alpha as well, because the whole colour is written.
const Math::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The setters that record the whole parameter record as their own undo step
// before they change one field of it.
template <typename T>
void SetRecordedParameter(Geometry& document, T& field, const T& value)
{
    // Setting the value a field already has must not leave an undo step that changes nothing.
    if (field == value)
        return;
    // This has to run before the assignment: the command is given the record while it still holds
    // the old value, which is what Undo needs.
    document.RecordParameters(nullptr);
    field = value;
    document.ComponentsChanged();
    document.ObjectsRepaint();
}

} // namespace

// With a set, the command joins the caller's undo step; with null it goes to the history manager
// as a step of its own. Call it before changing any field of the record.
void Geometry::RecordParameters(History::HistorySet* pSet)
{
    auto* command = new HistoryCommandGeometry(pSet, HistoryCommandGeometry::kParameters, this, &parameters);
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// Read from the application settings, not from the document, so it is the same for every model.
bool GeometryDisplayFlags::ShowGridAtStartup()
{
    return ApplicationSettings::Settings::GetInstance()->ShowGridAtStartup;
}

void Geometry::SetGeometryName(const std::wstring& name)
{
    parameters.modelName = name;
}

std::wstring Geometry::GetGeometryName() const
{
    return parameters.modelName;
}

void Geometry::SetGeometryDescription(const std::wstring& text)
{
    description = text;
}

std::wstring Geometry::GetGeometryDescription() const
{
    return description;
}

// Each real change becomes its own undo step through SetRecordedParameter, which also notifies and
// repaints.
void Geometry::SetPickSide(int32_t side)
{
    SetRecordedParameter(*this, parameters.pickSide, side);
}

int32_t Geometry::GetPickSide() const
{
    return parameters.pickSide;
}

void Geometry::SetOcclusalSlabFilter(bool on)
{
    SetRecordedParameter(*this, parameters.occlusalSlabFilter, on);
}

bool Geometry::GetOcclusalSlabFilter() const
{
    return parameters.occlusalSlabFilter;
}

void Geometry::SetCollisionHighlight(bool on)
{
    // Does nothing when the flag is unchanged, but the colour reset and the collision update below
    // run in either case.
    SetRecordedParameter(*this, parameters.collisionHighlight, on);
    if (!on)
        ResetTeethColors();
    // On: the selected tooth's collisions are shown; off: every highlight goes.
    UpdateSelectedToothCollisions();
}

bool Geometry::GetCollisionHighlight() const
{
    return parameters.collisionHighlight;
}

// Unlike the setters built on SetRecordedParameter, this one accepts a set, so a caller can join
// the switch with other changes in one undo step. Null makes it a step of its own.
void Geometry::SetPrintOption(bool on, History::HistorySet* pSet)
{
    bool& field = parameters.displayBytes[kPrintOptionDisplayByte];
    if (field == on)
        return;
    RecordParameters(pSet);
    field = on;
    ObjectsRepaint();
    ComponentsChanged();
}

bool Geometry::GetPrintOption() const
{
    return parameters.displayBytes[kPrintOptionDisplayByte];
}

void Geometry::SetOcclusionOption(bool on)
{
    // There is no test for an unchanged value, so each call records a step and updates the
    // occlusion.
    RecordParameters(nullptr);
    parameters.occlusionContactsOnly = on;
    // A shown occlusion takes the other colour table at once.
    UpdateOcclusionNow();
}

bool Geometry::GetOcclusionOption() const
{
    return parameters.occlusionContactsOnly;
}

void Geometry::ShowMeasurements(bool first, bool second)
{
    // Both flags are compared together, so a call that changes one of them still goes on and one
    // that changes neither stops here.
    if (display.measurementsShown[0] == first && display.measurementsShown[1] == second)
        return;
    display.measurementsShown[0] = first;
    display.measurementsShown[1] = second;
    ObjectsRepaint();
    ComponentsChanged();
}

bool Geometry::IsMeasurementsShown(int which) const
{
    // The range test comes first and guards the array access: -1 and 2 give false instead of
    // reading outside the two flags.
    return which >= 0 && which < 2 && display.measurementsShown[which];
}

void Geometry::ShowTeethAnalyses(bool shown)
{
    if (display.analysesShown == shown)
        return;
    display.analysesShown = shown;
    Repaint();
    ComponentsChanged();
}

void Geometry::ShowSegmentation(bool shown)
{
    if (display.segmentationShown == shown)
        return;
    display.segmentationShown = shown;
    Repaint();
    ComponentsChanged();
}

void Geometry::ShowVirtualArticulator(bool shown)
{
    if (display.virtualArticulatorShown == shown)
        return;
    display.virtualArticulatorShown = shown;
    // The texture is marked before the repaint is requested, so that a repaint already finds the
    // mark set.
    MarkForTextureRefresh();
    Repaint();
    ComponentsChanged();
}

void Geometry::ShowMotion(bool shown)
{
    // Stored without a comparison, so calling this again with true takes the measurements afresh.
    // Nothing here repaints.
    display.motionShown = shown;
    // The tab shows the first molars' appliances with their teeth's measurements.
    if (!shown)
        return;
    for (auto& entry : motions) {
        // Motions are keyed by tooth, and the key finds the bracket whose settings supply the
        // measurements. A tooth without a bracket, or an empty motion entry, is passed over.
        const Brackets::Bracket* molar = GetBracketOfTooth(entry.first);
        if (entry.second != nullptr && molar != nullptr)
            entry.second->TakeToothMeasurements(molar->settings);
    }
}

void Geometry::ShowNotes(bool shown)
{
    if (display.notesShown == shown)
        return;
    display.notesShown = shown;
    UseRegionColors(true);
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::ShowImplants(bool)
{
    parameters.displayBytes[0] = true;
    ObjectsRepaint();
    ComponentsChanged();
}

// Generates every implant again and asks for one repaint after the loop instead of one per
// implant.
void Geometry::RefreshImplants()
{
    for (Implants::Implant* implant : implants) {
        if (implant != nullptr)
            implant->Generate();
    }
    ObjectsRepaint();
}

void Geometry::ShowCephalometry(bool shown, bool applyToViews, History::HistorySet* pSet)
{
    display.cephalometryShown = shown;
    // Without applyToViews just the flag changes and the jaws keep the visibility they have in
    // each view.
    if (applyToViews) {
        // One target collects the records of all six views and is committed after the loop, so the
        // views are not committed one by one. With shown true, views 0 to 5 each get false for
        // both jaws.
        RecordTarget records(pSet);
        // The jaw models hide behind the cephalometric picture in every view.
        for (int view = 0; view < kViewCount; ++view)
            SetJawsVisibilityOfView(!shown, !shown, view, records.Get());
        records.Commit();
    }
    Repaint();
    ComponentsChanged();
}

void Geometry::SetTransparency(float alpha, bool record)
{
    // The gingivae to change are picked before anything is altered: present, visible and with
    // another alpha. Both later loops then work on the same list, although the alpha no longer
    // differs once it is set.
    std::vector<GeometryObject*> targets;
    for (int32_t code : {kLowerGingivaCode, kUpperGingivaCode}) {
        GeometryObject* object = GetGeometryObjectOfType(code);
        if (object != nullptr && object->IsVisible() && object->GetState().color.a != alpha)
            targets.push_back(object);
    }
    // The unrecorded path changes the objects and returns, without a history set and without the
    // notifications at the end.
    if (!record) {
        for (GeometryObject* object : targets)
            object->SetTransparency(alpha, false);
        return;
    }
    // Both gingivae in one undo step: one Undo restores the whole change.
    auto set = std::make_unique<History::HistorySet>();
    for (GeometryObject* object : targets)
        object->SetTransparency(alpha, set.get());
    // Ownership passes to the history manager here, so the set must not be used afterwards. The
    // notifications follow once the step is in the history.
    History::HistoryManager::Instance().AddSet(set.release());
    for (GeometryObject* object : targets) {
        object->NotifyModified();
        object->NotifyComponentsChanged();
        object->NotifyObjectsRepaint();
    }
}

// Writes the colour straight into the state of each tooth, so it has to mark the buffer and send
// the notifications itself. Reference copies keep their colour, teeth that are white already cost
// nothing, and no undo step is recorded.
void Geometry::ResetTeethColors()
{
    for (GeometryObject* object : objects) {
        if (object == nullptr || !object->IsTooth() || object->IsReferenceCopy() || object->GetState().color == kWhite)
            continue;
        object->GetState().color = kWhite;
        object->MarkBufferDirty();
        object->NotifyModified();
        object->NotifyComponentsChanged();
        object->NotifyObjectsRepaint();
    }
}

// Each object gets the same set, so the caller decides how the changes are grouped for Undo.
// Region colours are switched off at the end.
void Geometry::SetAllObjectsColor(const Math::Color& color, History::HistorySet* pSet)
{
    for (GeometryObject* object : objects) {
        if (object != nullptr)
            object->SetColor(color, pSet);
    }
    UseRegionColors(false);
}

void Geometry::SelectImplant(int32_t index, History::HistorySet* pSet)
{
    // With three implants the indices 0 to 2 are accepted, while -1 and 3 return here. A selection
    // therefore can't be cleared through this method, and selecting the current implant again does
    // nothing.
    if (index < 0 || static_cast<size_t>(index) >= implants.size() || index == parameters.selectedImplant)
        return;
    RecordParameters(pSet);
    parameters.selectedImplant = index;
    // Repaint and notification are sent just for a step of its own; a caller that passes a set has
    // to send them itself. SelectedImplantChanged runs in both cases.
    if (pSet == nullptr) {
        ObjectsRepaint();
        ComponentsChanged();
    }
    SelectedImplantChanged(index);
}

namespace {

// Every group, and every object in no group (or in the top-level group),
// whose flag differs is recorded and set, as one undo step.
void SetTopLevelItemsVisible(Geometry& document, bool visible)
{
    const std::vector<GeometryGroup*>& groups = document.groups;
    const std::vector<GeometryObject*>& objects = document.objects;
    // Held by a unique_ptr until it is known whether anything changed, so the early return below
    // frees it.
    auto set = std::make_unique<History::HistorySet>();
    for (GeometryGroup* group : groups) {
        if (group == nullptr || group->GetState().visible == visible)
            continue;
        // The state is recorded before the flag is written, otherwise Undo would bring back the
        // new value. The object loop keeps the same order.
        group->RecordHistory(set.get());
        group->GetState().visible = visible;
    }
    for (GeometryObject* object : objects) {
        if (object == nullptr || object->GetState().visible == visible)
            continue;
        // An object inside an ordinary group keeps its own flag; its group was handled in the loop
        // above.
        const int32_t groupId = object->GetState().groupId;
        if (groupId != MoveableState::kNoGroup && groupId != MoveableState::kTopLevelGroup)
            continue;
        object->RecordHistory(set.get());
        object->GetState().visible = visible;
    }
    // If every flag already matched, no empty undo step is added and nothing repaints.
    if (set->IsEmpty())
        return;
    History::HistoryManager::Instance().AddSet(set.release());
    document.Modified();
    document.ComponentsChanged();
    document.ObjectsRepaint();
}

} // namespace

// Changes top-level items through the shared helper, so one Undo restores the mixed visibility
// from before the call.
void Geometry::ShowAllObjects()
{
    SetTopLevelItemsVisible(*this, true);
}

void HideAll(Geometry& model)
{
    SetTopLevelItemsVisible(model, false);
}

void Geometry::SetActiveTool(int32_t tool)
{
    display.activeTool = tool;
}

void Geometry::SetGridShown(bool shown)
{
    display.gridShown = shown;
}

// Writes each jaw flag to two places that must stay equal, so change them through this method. It
// doesn't repaint.
void Geometry::SetRenderOptions(bool upperJaw, bool lowerJaw)
{
    display.renderOptions[0] = upperJaw;
    display.renderOptions[1] = lowerJaw;
    // The jaws a view shows are the jaws whose objects count as visible.
    display.showMaxilla = upperJaw;
    display.showMandible = lowerJaw;
}

// Guards against an empty picture when one jaw alone is requested. If no object of that jaw
// exists, both flags become true: asking for the upper jaw of a model with only mandible objects
// shows both. Equal flags, including both false, stay untouched.
void Geometry::KeepPresentJawShown(bool& upperJaw, bool& lowerJaw) const
{
    if (upperJaw == lowerJaw)
        return;
    for (const GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        // The flags differ at this point, so upperJaw alone tells which jaw is wanted. One
        // matching object is enough, whether it is visible or not.
        if (upperJaw ? GeometryObjectTypes::IsMaxilla(code) : GeometryObjectTypes::IsMandible(code))
            return;
    }
    upperJaw = true;
    lowerJaw = true;
}

void Geometry::SetRenderFlag(bool on)
{
    display.renderFlag = on;
}

void Geometry::SetToothMeasuring(bool on)
{
    display.toothMeasuring = on;
}

void Geometry::SetSegmentationTabShown(bool shown)
{
    // This field lies in the parameter record, yet the tab switch is written without an undo step.
    parameters.segmentationTabShown = shown;
    Repaint();
}

bool Geometry::IsSegmentationTabShown() const
{
    return parameters.segmentationTabShown;
}

void Geometry::MarkForTextureRefresh()
{
    // Raises the flag and nothing more; a caller that wants the picture redrawn must request the
    // repaint, as ShowVirtualArticulator does.
    display.xRayTextureDirty = true;
}

void Geometry::SetPaintFlag(bool on)
{
    display.paintFlag = on;
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::SetCaptionFlag(bool on)
{
    display.captionFlag = on;
}

bool Geometry::GetSegmentationOption() const
{
    return parameters.manualSegmentation;
}

int32_t Geometry::GetSetupRecordValue() const
{
    return setup.stepRecord.third;
}

// Recorded as an undo step when the value changes, like the other setters that use
// SetRecordedParameter.
void Geometry::SetHideBases(bool hide)
{
    SetRecordedParameter(*this, parameters.basesHidden, hide);
}

bool Geometry::AreBasesHidden() const
{
    return parameters.basesHidden;
}

int32_t Geometry::GetHiddenSide() const
{
    return parameters.hiddenSide;
}

void Geometry::SetHiddenSide(int32_t side)
{
    SetRecordedParameter(*this, parameters.hiddenSide, side);
}

} // namespace Geometry
} // namespace Vreo
