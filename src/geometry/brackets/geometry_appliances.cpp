// Geometry: the per-tooth bracket records, the selected bracket tooth and
// its views, the brackets display switch and the attachment kind switches.
#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kNone = GeometryParameters::kNoToothSelected;
// The object id the brackets display switch selects: no object.
constexpr int32_t kNoObjectSelected = 9999;

// Both ends are included, and first may be larger than last for a run that counts down.
struct Run
{
    int32_t first;
    int32_t last;
};
// Position 0 of each quadrant is at the midline, so one quadrant per jaw is walked backwards. This
// gives an unbroken path along the arch: 7 down to 0, then 8 up to 15, and likewise 23 down to 16,
// then 24 up to 31.
constexpr Run kRuns[4] = {{7, 0}, {8, 15}, {23, 16}, {24, 31}};

// Stores a changed attachment kind byte as its own undo step and drops the
// selection of an attachment of that kind.
void SetKindDisabled(Geometry& document, int kind, bool disabled)
{
    // Kinds count from 1 and the array from 0, so kind must be 1, 2 or 3.
    bool& field = document.parameters.attachmentKindDisabled[kind - 1];
    if (field == disabled)
        return;
    // Recorded before the field changes, so that undo brings back the old value. The early return
    // above keeps an unchanged switch from adding an undo step.
    document.RecordParameters(nullptr);
    field = disabled;
    const GeometryObject* selected = document.GetSelectedGeometryObject();
    if (selected != nullptr && selected->IsReferenceCopy() && selected->GetState().attachmentKind == kind) {
        document.parameters.selectedObjectId = -1;
        document.parameters.objectSelectionMode = false;
    }
    document.ComponentsChanged();
    document.ObjectsRepaint();
}

} // namespace

// Returns the stored record itself, not a copy, so a change made through the pointer changes the
// document even though the method is const. A tooth without a record gives nullptr.
Brackets::Bracket* Geometry::GetBracketOfTooth(int32_t toothIndex) const
{
    const auto found = brackets.find(toothIndex);
    return found == brackets.end() ? nullptr : const_cast<Brackets::Bracket*>(&found->second);
}

Brackets::Bracket* Geometry::GetToothBracket(int32_t toothIndex) const
{
    return GetBracketOfTooth(toothIndex);
}

// The fallback 0 is also the index of a real tooth (code 11), so a result of 0 does not prove that
// a record exists.
int32_t Geometry::GetBracketToothIndex(int32_t typeCode) const
{
    const int32_t tooth = ToothIndexOfTypeCode(typeCode);
    return brackets.count(tooth) != 0 ? tooth : 0;
}

// Finds or creates, so calling it again for the same tooth leaves the existing records as they
// are. Only first molars also get a motion record.
Brackets::Bracket& Geometry::AddToothRecords(int32_t toothIndex)
{
    auto bracket = brackets.find(toothIndex);
    if (bracket == brackets.end()) {
        bracket = brackets.emplace(toothIndex, Brackets::Bracket(this, toothIndex, 0)).first;
        bracket->second.owner = this;
    }
    // The count is checked before the allocation, because emplace would not take over a new Motion
    // for a tooth that already has one and it would leak.
    if (Brackets::IsFirstMolar(toothIndex) && motions.count(toothIndex) == 0)
        motions.emplace(toothIndex, new Brackets::Motion(this, toothIndex, 0));
    return bracket->second;
}

// Records without a tooth object, not in use or lacking a reference point are passed over. The
// owner is set before each placement call.
void Geometry::PlaceAppliancesFromRecords()
{
    for (auto& entry : brackets) {
        Brackets::Bracket& bracket = entry.second;
        GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
        if (tooth == nullptr || !bracket.IsUsed() || !bracket.HasAllReferencePoints())
            continue;
        bracket.owner = this;
        bracket.Place(tooth, false);
    }
    for (auto& entry : motions) {
        Brackets::Motion* motion = entry.second;
        GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
        // Motions are held by pointer, unlike the brackets, so an empty entry has to be ruled out
        // as well.
        if (motion == nullptr || tooth == nullptr || !motion->IsUsed() || !motion->HasAllReferencePoints())
            continue;
        motion->owner = this;
        motion->GlueBracket(tooth, false, true);
    }
}

void Geometry::RebuildBracketOrder()
{
    bracketOrder.clear();
    for (const Run& run : kRuns) {
        const int32_t direction = run.last >= run.first ? 1 : -1;
        // The end test sits inside the loop so that the last tooth is handled in both counting
        // directions.
        for (int32_t tooth = run.first;; tooth += direction) {
            const Brackets::Bracket* record = GetBracketOfTooth(tooth);
            if (record != nullptr && record->HasAllReferencePoints())
                bracketOrder.push_back(tooth);
            if (tooth == run.last)
                break;
        }
    }
}

// Collects everything in one history set, so the selection, the jaw visibility and the turned
// views are undone together. Nothing is recorded when the tooth is already current or has no
// bracket.
void Geometry::SelectBracketTooth(int32_t toothIndex)
{
    if (toothIndex == kNone || toothIndex == parameters.currentToothObject || GetBracketOfTooth(toothIndex) == nullptr)
        return;
    auto set = std::make_unique<History::HistorySet>();
    // Objects and parameters go into the set before the assignments below, so that it holds the
    // former state.
    ReplaceGeometryObjects(set.get(), true);
    RecordParameters(set.get());
    parameters.objectSelectionMode = false;
    parameters.selectedObjectId = -1;
    parameters.currentToothObject = toothIndex;
    if (IsUpperToothIndex(toothIndex))
        SetJawsVisibility(true, false, set.get());
    else if (IsLowerToothIndex(toothIndex))
        SetJawsVisibility(false, true, set.get());
    if (ApplicationSettings::Settings::GetInstance()->AutoRotateModelBracket)
        TurnViewsToBracketTooth(toothIndex, set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
}

// The order is built here only while it is empty. After records or reference points change,
// RebuildBracketOrder must be called for the step to follow them. A current tooth outside the
// order ends the step without effect; after the last tooth it starts again at the first.
void Geometry::StepToNextBracketTooth()
{
    if (bracketOrder.empty())
        RebuildBracketOrder();
    const auto at = std::find(bracketOrder.begin(), bracketOrder.end(), parameters.currentToothObject);
    if (at == bracketOrder.end())
        return;
    const auto after = at + 1;
    SelectBracketTooth(after == bracketOrder.end() ? bracketOrder.front() : *after);
}

void Geometry::TurnViewsToBracketTooth(int32_t toothIndex, History::HistorySet* pSet)
{
    const Brackets::Bracket* record = GetBracketOfTooth(toothIndex);
    if (record == nullptr || toothIndex < 0 || toothIndex > 31)
        return;
    // Position within the quadrant, 0 next to the midline.
    const auto k = static_cast<float>(toothIndex % 8);
    const bool lingual = record->IsLingual();
    const bool upper = toothIndex <= 15;
    // Right-hand quadrants (teeth 0..7 and 24..31) lie on +x and turn back.
    const bool right = toothIndex <= 7 || toothIndex >= 24;
    // The views look at the tooth itself: the centre of its box where the model draws it.
    Math::Point centre(right ? 3.0f * k : -3.0f * k, 0.0f, 0.0f);
    // The estimate above, 3 per position along x, remains only when the tooth has no object.
    if (const GeometryObject* tooth = GetGeometryObjectOfTooth(toothIndex))
        centre = tooth->GetBoundBox().GetCenter().Transform(GetGeometryObjectMatrix(tooth->GetTypeCode()));
    // Each position turns the view by another 15, in opposite senses for the two sides: tooth 3
    // gives 135 and tooth 11 gives 225.
    const float z = right ? 180.0f - 15.0f * k : 180.0f + 15.0f * k;
    const float secondaryX = upper ? (lingual ? 30.0f : -30.0f) : (lingual ? -210.0f : 210.0f);
    const float mainX = lingual ? 90.0f : -90.0f;
    const float mainZoom = toothIndex <= 7 && !lingual ? 0.0f : 1.7f;
    SetViewCameraOfView(centre, Math::Point(secondaryX, 0.0f, z), 1.7f, 1, pSet);
    SetJawsVisibilityOfView(upper, !upper, 1, pSet);
    SetViewCameraOfView(centre, Math::Point(mainX, 0.0f, z), mainZoom, 0, pSet);
    SetJawsVisibilityOfView(upper, !upper, 0, pSet);
}

// Returns the step that blocks the switch, 1 to 7, with nothing changed. The result 0 covers both
// a completed switch and a segmentation state other than 5, where nothing happens either.
int32_t Geometry::SetWireBracketsMode(bool on, bool record, History::HistorySet* pSet)
{
    if (parameters.segmentationState != 5)
        return 0;
    const int32_t step = parameters.segmentationStep;
    if (step >= 1 && step <= 7)
        return step;
    std::unique_ptr<History::HistorySet> own;
    if (record) {
        // Without a set from the caller the change becomes an undo step of its own. A set that was
        // passed in is only filled, and the caller has to hand it to the history.
        if (pSet == nullptr) {
            own = std::make_unique<History::HistorySet>();
            pSet = own.get();
        }
        RecordParameters(pSet);
        ShowOnlySelectedTooth(false, true, pSet);
    }
    parameters.setupDisplayBytes[1] = on;
    parameters.selectedObjectId = kNoObjectSelected;
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    return 0;
}

void Geometry::SetAttachmentsDisabled(bool disabled)
{
    SetKindDisabled(*this, 1, disabled);
}

void Geometry::SetNegativeAttachmentsDisabled(bool disabled)
{
    SetKindDisabled(*this, 2, disabled);
}

void Geometry::SetOtherAttachmentsDisabled(bool disabled)
{
    SetKindDisabled(*this, 3, disabled);
}

// Attachment codes are negative and count down from the tooth's code: tooth 11 starts at -111 and
// continues with -112. Taking the lowest code instead of the number of attachments avoids a clash
// after a removal: with -111 and -113 left, the next is -114.
int32_t Geometry::NextAttachmentTypeCode(GeometryObject& tooth)
{
    const std::vector<GeometryObject*>& attachments = tooth.GetLinkedObjects();
    int32_t lowest = 0;
    bool any = false;
    for (const GeometryObject* attachment : attachments) {
        if (attachment == nullptr)
            continue;
        lowest = any ? std::min(lowest, attachment->GetTypeCode()) : attachment->GetTypeCode();
        any = true;
    }
    return any ? lowest - 1 : -10 * tooth.GetTypeCode() - 1;
}

// The number is the count of linked objects plus one, so it is independent of the type code and
// can repeat after an attachment is removed.
std::wstring Geometry::NextAttachmentName(GeometryObject& tooth)
{
    const std::wstring word = QCoreApplication::translate("Geometry", "Attachment").toStdWString();
    return tooth.GetName() + L" - " + word + L" " + std::to_wstring(tooth.GetLinkedObjects().size() + 1);
}

} // namespace Geometry
} // namespace Vreo
