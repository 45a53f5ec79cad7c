// Geometry: the tooth contour map, the segmentation wizard's state, steps and
// visiting order, and the display switches of the segmentation tab.
#include "applicationsettings/settings.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;

// Stands for "no tooth" in axisTooth and contourTooth, and is also what the successor lookup in
// StepToNextTooth returns when the tooth is not in the order.
constexpr int32_t kNone = GeometryParameters::kNoToothSelected;
// The interaction mode in which contour points are picked. SelectContourTooth sets it for a tooth
// whose contour is missing or not yet created; outside steps 1 and 2 SetCurrentSegmentationStep
// puts it back to 0.
constexpr int32_t kContourPicking = 23;
constexpr int32_t kContourTool = 3;
constexpr int32_t kBracketTool = 1;
constexpr int32_t kToothMeasuringTool = 2;
constexpr float kPresetZoom = 0.7f;

// The upper and lower views differ only in the first component, 180 against 0; the view for both
// jaws lies halfway, at 90.
const Math::Point kUpperView(180.0f, 180.0f, 0.0f);
const Math::Point kLowerView(0.0f, 180.0f, 0.0f);
const Math::Point kBothView(90.0f, 180.0f, 0.0f);

// The set an operation records into: the given one, or its own, appended
// to the history by Commit.
class StepSet
{
public:
    // A given set stays the caller's: it is neither deleted nor committed here. Only a set made
    // here is held by m_own, with m_set pointing at the same object so that Get works alike in
    // both cases.
    explicit StepSet(History::HistorySet* given)
    {
        if (given == nullptr) {
            m_own = std::make_unique<History::HistorySet>();
            m_set = m_own.get();
        } else {
            m_set = given;
        }
    }
    History::HistorySet* Get() const { return m_set; }
    // Turns false once Commit has released the set, so callers test it before they commit.
    bool IsOwn() const { return m_own != nullptr; }
    // Appends an own set to the history (an empty one is dropped there).
    void Commit()
    {
        // Ownership passes to the history manager, so Get must not be used afterwards. For a given
        // set nothing happens. An own set that is never committed dies with the StepSet: its
        // records are lost, but changes already made to the model stay.
        if (m_own != nullptr)
            History::HistoryManager::Instance().AddSet(m_own.release());
    }

private:
    std::unique_ptr<History::HistorySet> m_own;
    History::HistorySet* m_set = nullptr;
};

// The four runs of the visiting order: each jaw from one side to the other,
// the upper jaw first.
struct Run
{
    // Both ends belong to the run, and first may be greater than last; the walking direction
    // follows from comparing them.
    int32_t first;
    int32_t last;
};
constexpr Run kRuns[4] = {{7, 0}, {8, 15}, {23, 16}, {24, 31}};

// Callers run this before they write to the object's state, so the command is built while the
// state still holds the old values.
void RecordObject(Geometry& document, GeometryObject* object, History::HistorySet* set)
{
    set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kState, &document, object,
                                              &object->GetState()));
}

} // namespace

// Maps a type code to a tooth index from 0 to 31 by the number above its low byte. That number
// runs 11 to 18 and 21 to 28 for one jaw, and the same way from 287 to 294 and 297 to 304 for the
// other. Nothing is rejected: a number below 11 gives a negative index, which the map lookups
// simply do not find.
int32_t Geometry::ToothIndexOfTypeCode(int32_t typeCode)
{
    int32_t c = typeCode >> 8;
    // Each branch closes the gaps of two between groups of eight. So 18 gives 7 and 21 becomes 19
    // and gives 8; 287 becomes 283, then 27, and gives 16; 304 becomes 298, then 42, and gives 31.
    if (c >= 21 && c <= 28)
        c -= 2;
    else if (c >= 287 && c <= 294)
        c -= 4;
    else if (c >= 297 && c <= 304)
        c -= 6;
    if (c >= 256)
        c -= 256;
    return c - 11;
}

Contours::ToothContour* Geometry::GetContourOfTooth(int32_t toothIndex) const
{
    // Uses find because operator[] would insert an empty entry for each tooth asked about. Null
    // therefore means either no entry or an entry holding null.
    const auto found = toothContours.find(toothIndex);
    return found != toothContours.end() ? found->second : nullptr;
}

Contours::ToothContour* Geometry::GetContour(int32_t toothIndex) const
{
    return GetContourOfTooth(toothIndex);
}

Contours::ToothContour* Geometry::GetContourOfType(int32_t typeCode) const
{
    return GetContourOfTooth(ToothIndexOfTypeCode(typeCode));
}

int32_t Geometry::GetContourToothIndex(int32_t typeCode) const
{
    const int32_t tooth = ToothIndexOfTypeCode(typeCode);
    // Zero is also the index of a real tooth, so a caller that must tell "no contour" from "tooth
    // 0" has to ask GetContourOfType instead.
    return toothContours.count(tooth) != 0 ? tooth : 0;
}

int32_t Geometry::GetSegmentationState() const
{
    return parameters.segmentationState;
}

int32_t Geometry::GetCurrentSegmentationStep() const
{
    return parameters.segmentationStep;
}

int32_t Geometry::GetConeSize() const
{
    return parameters.coneSize;
}

bool Geometry::GetShowArchesOption() const
{
    return parameters.showArchesOption;
}

bool Geometry::GetCalculatePenetration() const
{
    return parameters.calculatePenetration;
}

bool Geometry::IsAttachmentKindDisabled(int kind) const
{
    // Kinds count from 1 while the array counts from 0. The range test comes first, so a kind
    // outside 1 to 3 never reaches the array and is reported as not disabled.
    return kind >= 1 && kind <= 3 && parameters.attachmentKindDisabled[kind - 1];
}

// Without a set the change leaves no record. The visiting order depends on the state but is not
// refreshed here, so a caller that needs it must call RebuildContourOrder afterwards.
void Geometry::SetSegmentationState(int32_t state, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        RecordParameters(pSet);
    parameters.segmentationState = state;
}

// Rebuilds the list from the state, the step and the number of points in each contour. It has to
// run after those are set, since the list does not follow later changes by itself.
void Geometry::RebuildContourOrder()
{
    contourOrder.clear();
    const int32_t state = parameters.segmentationState;
    const int32_t step = parameters.segmentationStep;
    const auto pointCount = [this](int32_t tooth) -> size_t {
        const Contours::ToothContour* contour = GetContourOfTooth(tooth);
        return contour != nullptr ? contour->points.size() : 0;
    };
    const auto taken = [&](int32_t tooth) {
        const bool upper = IsUpperToothIndex(tooth);
        // While contours are picked or checked, steps 1 and 3 take upper teeth only, and steps 2
        // and 4 lower teeth only. Steps 1 and 2 take the whole jaw even where nothing is picked
        // yet; steps 3 and 4 want at least four points. At step 3 a tooth with 3 points is passed
        // over and one with 4 is visited.
        if (state == 0 || state == 2) {
            if (upper) {
                if (step == 2 || step == 4)
                    return false;
                return step != 3 || pointCount(tooth) > 3;
            }
            if (step == 1 || step == 3)
                return false;
            return step != 4 || pointCount(tooth) > 3;
        }
        // Here one point is enough. Step 5 leaves out the lower jaw and step 6 the upper one; at
        // other steps both jaws take part.
        if (state == 3 || state == 4) {
            if ((upper && step == 6) || (!upper && step == 5))
                return false;
            return pointCount(tooth) >= 1;
        }
        // In the remaining states, such as 5 at step 7, the order comes out empty, so callers
        // check for that before they use front().
        return false;
    };
    for (const Run& run : kRuns) {
        const int32_t direction = run.last >= run.first ? 1 : -1;
        // The end test stands after the push so that the last tooth of the run is included. The
        // first run goes 7, 6 and on down to 0, the second 8 up to 15.
        for (int32_t tooth = run.first;; tooth += direction) {
            if (taken(tooth))
                contourOrder.push_back(tooth);
            if (tooth == run.last)
                break;
        }
    }
}

// Makes a tooth the target of contour picking and shows its jaw alone. With a given set the caller
// has to commit and repaint; without one this is a complete undo step. It clears axisTooth, so
// where both selections are wanted SelectAxisTooth must come second.
void Geometry::SelectContourTooth(int32_t toothIndex, History::HistorySet* pSet)
{
    StepSet set(pSet);
    ReplaceGeometryObjects(set.Get(), true);
    // Recorded before the writes below, so that the record is made from the old selection and
    // mode.
    RecordParameters(set.Get());
    const Contours::ToothContour* contour = GetContourOfTooth(toothIndex);
    // A finished contour is only selected; picking starts where the contour is missing or its
    // created flag is off.
    parameters.interactionMode = contour != nullptr && contour->created ? 0 : kContourPicking;
    parameters.axisTooth = kNone;
    parameters.contourTooth = toothIndex;
    // An index that belongs to neither jaw, such as "no tooth", leaves the visibility of the jaws
    // as it was.
    if (IsUpperToothIndex(toothIndex))
        SetJawsVisibility(true, false, set.Get());
    else if (IsLowerToothIndex(toothIndex))
        SetJawsVisibility(false, true, set.Get());
    if (set.IsOwn()) {
        set.Commit();
        ObjectsRepaint();
        ComponentsChanged();
    }
}

void Geometry::SelectAxisTooth(int32_t toothIndex, History::HistorySet* pSet)
{
    StepSet set(pSet);
    ReplaceGeometryObjects(set.Get(), true);
    RecordParameters(set.Get());
    parameters.axisTooth = toothIndex;
    // Below state 4 the contour tooth and the picking mode survive, which lets this call follow
    // SelectContourTooth without undoing it. From state 4 on contours are no longer picked, so
    // both are cleared.
    if (parameters.segmentationState >= 4) {
        parameters.interactionMode = 0;
        parameters.contourTooth = kNone;
    }
    if (IsUpperToothIndex(toothIndex))
        SetJawsVisibility(true, false, set.Get());
    else if (IsLowerToothIndex(toothIndex))
        SetJawsVisibility(false, true, set.Get());
    if (set.IsOwn()) {
        set.Commit();
        ObjectsRepaint();
        ComponentsChanged();
    }
}

// Enters a page of the wizard: records the parameters, sets state, jaws and camera for the step,
// then rebuilds the order and selects its first tooth. The nested calls all get the same set, so
// they neither commit nor repaint, and the whole step change is undone at once.
void Geometry::SetCurrentSegmentationStep(int32_t step, History::HistorySet* pSet)
{
    StepSet set(pSet);
    History::HistorySet* s = set.Get();
    RecordParameters(s);
    parameters.segmentationStep = step;
    // A contour is picked on the picking pages only (or after Remove contour on a checking page).
    if (step != 1 && step != 2 && parameters.interactionMode == kContourPicking)
        parameters.interactionMode = 0;
    SetActiveTool(kContourTool);
    const Math::Point centre(0.0f, 0.0f, 0.0f);
    switch (step) {
    case 1:
    case 2: {
        // Odd steps belong to the upper jaw and even ones to the lower, here and in steps 3 to 6.
        // The teeth 0 and 16 are only a first choice, replaced below by the front of the order.
        const bool upper = step == 1;
        SetSegmentationState(2, s);
        SetJawsVisibility(upper, !upper, s);
        SetViewCamera(centre, upper ? kUpperView : kLowerView, kPresetZoom, s);
        SelectContourTooth(upper ? 0 : 16, s);
        SelectAxisTooth(upper ? 0 : 16, s);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
        const bool upper = step == 3 || step == 5;
        // Steps 3 and 4 check contours and stay in state 2, while 5 and 6 move on to state 3.
        // RebuildContourOrder uses a different rule for each of these states.
        SetSegmentationState(step <= 4 ? 2 : 3, s);
        SetJawsVisibility(upper, !upper, s);
        SetViewCamera(centre, upper ? kUpperView : kLowerView, kPresetZoom, s);
        SelectAxisTooth(upper ? 0 : 16, s);
        break;
    }
    case 7:
        SetSegmentationState(5, s);
        SetJawsVisibility(true, true, s);
        SetViewCamera(centre, kBothView, kPresetZoom, s);
        break;
    case 8:
        // The set-up stage display switch: the set-up after segmentation begins.
        parameters.setupDisplayBytes[0] = true;
        // The old sets go first, so that the defaults are built on an empty list. State, jaws and
        // camera stay as they were.
        ClearMatrixSets();
        InitDefaultMatrixSets();
        break;
    default:
        break;
    }
    // Has to follow the switch, because both the step and the state set there decide which teeth
    // are taken.
    RebuildContourOrder();
    // At step 1 the order begins with 7, so 7 replaces the tooth 0 chosen above; at step 2 it
    // begins with 23 instead of 16. If no tooth qualifies, the first choice stands.
    if (!contourOrder.empty()) {
        // On the picking pages the picks go to the tooth the page marks as current.
        if (step == 1 || step == 2)
            SelectContourTooth(contourOrder.front(), s);
        SelectAxisTooth(contourOrder.front(), s);
    }
    if (set.IsOwn()) {
        set.Commit();
        ComponentsChanged();
        Repaint();
    }
}

// Moves the selection to the next tooth of the order, or hands over to the bracket version when
// that tool is active. All changes go into one own set, which reaches the history only if the
// selection moved.
void Geometry::StepToNextTooth()
{
    const int32_t tool = GetActiveTool();
    if (tool == kBracketTool) {
        StepToNextBracketTooth();
        return;
    }
    if (tool != kContourTool)
        return;
    StepSet set(nullptr);
    // An existing order is used as it is, even if points have been added or removed since it was
    // built.
    if (contourOrder.empty())
        RebuildContourOrder();
    // Finds the tooth that follows in the order and wraps from the last to the first. With the
    // upper jaw complete, 0 is followed by 8 and 15 by 7. The found flag reports whether the given
    // tooth was in the order at all.
    const auto next = [this](int32_t tooth, bool& found) {
        const auto at = std::find(contourOrder.begin(), contourOrder.end(), tooth);
        found = at != contourOrder.end();
        if (!found)
            return kNone;
        const auto after = at + 1;
        return after == contourOrder.end() ? contourOrder.front() : *after;
    };
    const int32_t state = parameters.segmentationState;
    bool changed = false;
    // During picking and checking the walk goes by focusedTooth and moves both selections
    // together. If that tooth is not in the order, the walk starts again at the front and only the
    // contour tooth is set, which leaves the axis tooth cleared.
    if ((state == 0 || state == 2) && !contourOrder.empty()) {
        bool found = false;
        const int32_t after = next(focusedTooth, found);
        if (found) {
            SelectContourTooth(after, set.Get());
            SelectAxisTooth(after, set.Get());
            focusedTooth = after;
        } else {
            SelectContourTooth(contourOrder.front(), set.Get());
            focusedTooth = contourOrder.front();
        }
        changed = true;
    } else if (state == 3 || state == 4) {
        // In these states the walk goes by axisTooth, and focusedTooth receives the tooth that is
        // being left. An axis tooth outside the order changes nothing.
        bool found = false;
        const int32_t left = parameters.axisTooth;
        const int32_t after = next(left, found);
        if (found) {
            SelectAxisTooth(after, set.Get());
            focusedTooth = left;
            changed = true;
        }
    }
    if (!changed)
        return; // the own set is dropped
    set.Commit();
    ComponentsChanged();
    ObjectsRepaint();
}

// The result tells whether the key was consumed. With the bracket and contour tools it is true
// even when there was no next tooth to go to.
bool Geometry::HandleKeyTab()
{
    const int32_t tool = GetActiveTool();
    if (tool == kToothMeasuringTool) {
        PickNextTarget();
        return true;
    }
    if (tool != kBracketTool && tool != kContourTool)
        return false;
    StepToNextTooth();
    return true;
}

void Geometry::ClearContourOfContourTooth()
{
    const int32_t tooth = parameters.contourTooth;
    Contours::ToothContour* contour = GetContourOfTooth(tooth);
    if (contour != nullptr) {
        StepSet set(nullptr);
        // The points go first, because SelectContourTooth then reads the contour's created flag
        // and decides whether picking starts again. Clearing and both selections share one undo
        // step.
        contour->ClearPoints(set.Get());
        SelectContourTooth(tooth, set.Get());
        SelectAxisTooth(tooth, set.Get());
        set.Commit();
    }
    Modified();
    ComponentsChanged();
    Repaint();
}

void Geometry::SetSegmentationMethod(uint8_t method, History::HistorySet*)
{
    RecordParameters(nullptr);
    // Any value other than zero means manual.
    parameters.manualSegmentation = method != 0;
    Modified();
}

// The new size takes effect at once whatever commit says. With commit false the set is dropped on
// return, so the change leaves no undo step.
void Geometry::SetConeSize(int32_t size, bool commit)
{
    auto set = std::make_unique<History::HistorySet>();
    RecordParameters(set.get());
    parameters.coneSize = std::min(std::max(size, 0), 10);
    if (commit)
        History::HistoryManager::Instance().AddSet(set.release());
    // Negative sizes are raised to 0 before the cast, since -1 would turn into a huge unsigned
    // number.
    ApplicationSettings::Settings::GetInstance()->SetConeSize(static_cast<unsigned int>(std::max(size, 0)));
    Modified();
    Repaint();
    ComponentsChanged();
}

// Joins all model objects of one jaw into a single mesh. The first pass adds up the sizes, so that
// both vectors are allocated once; the second copies. Both passes must use the same filter, or the
// write positions would run past the end or leave blank entries.
void Geometry::CollectJawMesh(bool upper, std::vector<MeshFace>& faces, std::vector<JawMeshVertex>& vertices) const
{
    faces.clear();
    vertices.clear();
    const auto inJaw = [upper](const GeometryObject* object) {
        if (object == nullptr)
            return false;
        const int32_t code = object->GetTypeCode();
        // Only codes whose tooth number part is empty pass: 0 to 0xFF for the upper jaw, and the
        // same range raised by 0x10000 for the lower. Negative codes belong to neither.
        return upper ? (code >= 0 && code < 0x100) : (code >= 0x10000 && code <= 0x100FF);
    };
    size_t faceTotal = 0;
    size_t vertexTotal = 0;
    for (const GeometryObject* object : objects) {
        if (inJaw(object)) {
            faceTotal += object->faceCount;
            vertexTotal += object->vertexCount;
        }
    }
    faces.resize(faceTotal);
    vertices.resize(vertexTotal);
    size_t faceAt = 0;
    size_t vertexAt = 0;
    for (const GeometryObject* object : objects) {
        if (!inJaw(object))
            continue;
        // A later object's faces index its own vertices, which follow those
        // of the objects before it.
        const auto shift = static_cast<uint32_t>(vertexAt);
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            // Works on a copy, so the object keeps its own numbering. If the objects before it had
            // 100 vertices, its corner 5 becomes 105 in the joined mesh.
            MeshFace face = object->faces[f];
            for (uint32_t& corner : face.vertices)
                corner += shift;
            faces[faceAt++] = face;
        }
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            const MeshVertex& vertex = object->vertices[v];
            vertices[vertexAt].position = Math::PointD(vertex.position);
            vertices[vertexAt].normal = Math::PointD(vertex.normal);
            ++vertexAt;
        }
    }
}

// Switching on stores each object's visibility and hides those whose type code differs from the
// selected one; with nothing selected everything is hidden. Switching off brings the stored values
// back. The calls must alternate, because a second switch-on would overwrite what was stored.
// ShowToothContoursOnly uses the same field, so the two modes must not overlap.
void Geometry::ShowOnlySelectedTooth(bool on, bool record, History::HistorySet* pSet)
{
    StepSet set(pSet);
    const GeometryObject* selected = GetSelectedGeometryObject();
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        if (record)
            RecordObject(*this, object, set.Get());
        GeometryObjectState& state = object->GetState();
        if (on) {
            state.savedVisible = object->IsVisible();
            if (selected == nullptr || object->GetTypeCode() != selected->GetTypeCode())
                state.visible = false;
        } else {
            state.visible = state.savedVisible;
        }
    }
    // Without recording, or with a given set, the repaint is left to the caller.
    if (record && set.IsOwn()) {
        set.Commit();
        ObjectsRepaint();
        ComponentsChanged();
    }
}

void Geometry::ShowToothContoursOnly(bool on)
{
    StepSet set(nullptr);
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        RecordObject(*this, object, set.Get());
        GeometryObjectState& state = object->GetState();
        if (on) {
            // Stored before hiding, as it is what the switch-off restores.
            state.savedVisible = object->IsVisible();
            state.visible = false;
        } else {
            state.visible = state.savedVisible;
        }
    }
    set.Commit();
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::ShowGingiva(bool visible, bool commit)
{
    auto set = std::make_unique<History::HistorySet>();
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        // Lets through the jaw models and the gingiva of both jaws; a maxilla model must also have
        // a code that is not negative.
        if (!(GeometryObjectTypes::IsMaxillaModel(code) && code >= 0) && !GeometryObjectTypes::IsMandibleModel(code) &&
            !GeometryObjectTypes::IsMaxillaGingiva(code) && !GeometryObjectTypes::IsMandibleGingiva(code))
            continue;
        RecordObject(*this, object, set.get());
        object->GetState().visible = visible;
    }
    // With no matching object the set is empty, and neither an undo step nor a repaint follows.
    // With commit false the visibility still changes, but its records are dropped.
    if (commit && !set->IsEmpty()) {
        History::HistoryManager::Instance().AddSet(set.release());
        Modified();
        Repaint();
        ComponentsChanged();
    }
}

void Geometry::SetContourTabVisible(bool visible)
{
    // Saves a repaint when nothing changes. The flag lies outside the parameters, so it takes no
    // part in their undo records.
    if (contourTabVisible == visible)
        return;
    contourTabVisible = visible;
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::SetCalculatePenetration(bool on)
{
    // Leaving here when the value is the same keeps a needless record out of the history.
    if (parameters.calculatePenetration == on)
        return;
    RecordParameters(nullptr);
    parameters.calculatePenetration = on;
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::SetShowArchesOption(bool on)
{
    // Neither recorded nor repainted; the caller has to see to the display.
    parameters.showArchesOption = on;
}

void Geometry::SetToothAxisEditing(bool on, History::HistorySet*)
{
    parameters.toothAxisEditing = on;
}

void Geometry::SetFocusedTooth(int32_t toothIndex)
{
    focusedTooth = toothIndex;
}

// Runs the clipping and then the cones, and moves the wizard to step 7 if both succeed. On success
// the set goes to the history manager even if the caller gave it, so the caller must no longer own
// it or add it again. On failure a given set remains the caller's, and the result is false.
bool Geometry::FinishSegmentationWith(const SegmentationLaunchers& launchers, std::wstring& failedText,
                                      History::HistorySet* pSet)
{
    // Between the jobs only non-input events are processed: the study must
    // not be edited or closed while it is half segmented.
    const auto processEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    const bool own = pSet == nullptr;
    std::unique_ptr<History::HistorySet> ownSet;
    if (own) {
        ownSet = std::make_unique<History::HistorySet>();
        pSet = ownSet.get();
    }
    RecordParameters(pSet);
    parameters.bracketsOnWires = false;
    parameters.collisionCheckPending = true;
    AddToHistoryParameters(pSet);

    std::vector<int32_t> failedTeeth;
    // An empty launcher counts as a failed job. The cones are added only to teeth that were
    // clipped, so the second job does not start unless the first succeeded.
    bool clipped = launchers.clipTeeth && launchers.clipTeeth(pSet, failedText, failedTeeth);
    bool succeeded = false;
    if (clipped) {
        processEvents();
        succeeded = launchers.addCones && launchers.addCones(pSet, failedText, failedTeeth);
        if (succeeded)
            processEvents();
    }
    if (succeeded) {
        if (parameters.occlusionDisplay) {
            parameters.occlusionDisplay = false;
            parameters.occlusionMode = 0;
        }
        RecordParameters(pSet);
        parameters.segmentationStep = 7;
        SetActiveTool(kContourTool);
        SetSegmentationState(5, pSet);
        SetJawsVisibility(true, true, pSet);
        SetViewCamera(Math::Point(0.0f, 0.0f, 0.0f), kBothView, kPresetZoom, pSet);
        // State 5 takes no teeth, so this empties the order left from the earlier pages.
        RebuildContourOrder();
        if (!contourOrder.empty())
            SelectAxisTooth(contourOrder.front(), pSet);
        // The whole segmentation is one step, the caller's set included.
        ownSet.release();
        // pSet still points to the set that ownSet has just let go, or to the caller's, for which
        // the release did nothing.
        History::HistoryManager::Instance().AddSet(pSet);
        if (own) {
            ComponentsChanged();
            Repaint();
        }
        return true;
    }

    ownSet.reset(); // a given set is left to the caller
    // Only a failed clipping that names teeth leads back to a page. The first one decides: tooth
    // 18 opens step 4, the lower check, and tooth 7 opens step 3. Its contour is emptied and
    // selected again, ready for new points.
    if (!clipped && !failedTeeth.empty()) {
        const int32_t tooth = failedTeeth.front();
        // A fresh set is needed, because pSet may point to the one just destroyed.
        auto back = std::make_unique<History::HistorySet>();
        RecordParameters(back.get());
        parameters.segmentationStep = tooth > 15 ? 4 : 3;
        if (Contours::ToothContour* contour = GetContourOfTooth(tooth))
            contour->ClearPoints(back.get());
        SelectContourTooth(tooth, back.get());
        SelectAxisTooth(tooth, back.get());
        if (own)
            History::HistoryManager::Instance().AddSet(back.release());
    }
    processEvents();
    if (own) {
        ComponentsChanged();
        Repaint();
    }
    return false;
}

} // namespace Geometry
} // namespace Vreo
