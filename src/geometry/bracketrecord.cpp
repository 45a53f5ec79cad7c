// Bracket: the undo side of its record and the setters that record it.
#include "brackets/bracket.h"

#include "geometry/geometry.h"
#include "geometry/historycommandbracketsettings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "platform/solvend/solvend.h"

#include <algorithm>

namespace Vreo {
namespace Brackets {

namespace {

using History::Brackets::HistoryCommandBracketSettings;

// Limits for the setters below: SetParam2 clamps its fraction between the first two, and SetParam3
// keeps its value at or above the third. CentreParam2 writes 0.5, which lies inside the range.
constexpr float kLowestPosition = 0.01f;
constexpr float kHighestPosition = 0.99f;
constexpr float kShortestProfile = 1.0f;

// The last library id set on any record; at first the first bracket library's.
int32_t& LastLibraryId()
{
    // Initialised on the first call, so the bracket library is asked once and not at program
    // start. The function returns a reference so that SetLibraryId can overwrite the value for the
    // whole program.
    static int32_t id = Platform::Solvend::GetLibraryID(0);
    return id;
}

// The owner's notifications, named by their place in its observer
// interface: 1 repaint, 2 components, 3 objects repaint, 5 modified.
void Notify(Geometry::Geometry* owner, std::initializer_list<int> which)
{
    // A record without an owner changes silently, so the setters can pass owner unchecked.
    if (owner == nullptr)
        return;
    // The calls go out in list order: {5, 3, 2} reports the modification first, then the objects
    // repaint, then the components. A number without a case, such as 4, is skipped.
    for (int notification : which) {
        switch (notification) {
        case 1:
            owner->Repaint();
            break;
        case 2:
            owner->ComponentsChanged();
            break;
        case 3:
            owner->ObjectsRepaint();
            break;
        case 5:
            owner->Modified();
            break;
        default:
            break;
        }
    }
}

} // namespace

void Bracket::SaveUndoState(History::HistorySet* set)
{
    if (set == nullptr)
        return;
    // The command is handed the settings as they are now, so a caller must save before it writes
    // to the record.
    set->Add(new HistoryCommandBracketSettings(set, this, &settings));
}

void Bracket::SetLibraryId(int32_t id)
{
    settings.libraryId = id;
    LastLibraryId() = id;
}

int32_t Bracket::GetLastLibraryId()
{
    return LastLibraryId();
}

void Bracket::UseLastLibraryIfUnset(History::HistorySet* set)
{
    // This runs before the test below, so a given set receives a command even when the record
    // already has a library and nothing changes.
    SaveUndoState(set);
    // -1 marks a record without a library; any other id is kept.
    if (settings.libraryId != -1)
        return;
    SetLibraryId(LastLibraryId());
    settings.torqueIndex = 0;
}

void Bracket::SetUsed(bool used, History::HistorySet* set, bool notify)
{
    // A set made here is always committed, so it cannot be lost.
    const bool own = set == nullptr;
    History::HistorySet* undo = own ? new History::HistorySet() : set;
    SaveUndoState(undo);
    settings.used = used;
    // Without a set, the new one is committed whatever notify says. A given set is committed here
    // only with notify; otherwise it stays with the caller, who can add more commands and has to
    // commit it.
    if (notify || own)
        History::HistoryManager::Instance().AddSet(undo);
    if (notify)
        Notify(owner, {5, 3, 2});
}

void Bracket::ResetAngulation()
{
    settings.SetAngulation(0.0f);
}

void Bracket::CentreParam2()
{
    // Element 0 is the position that SetParam2 writes; SetParam3 uses element 2.
    settings.labValues[0] = 0.5f;
}

void Bracket::SetDistanceToPrevious(float distance, bool record, bool refresh)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.distanceToPrevious = distance;
    // The owner is tested here because the next call dereferences it before Notify can check.
    // Without refresh the distance is stored, and recorded if asked, but nobody is told.
    if (!refresh || owner == nullptr)
        return;
    owner->RefreshTeethCollisions(false, false, nullptr);
    Notify(owner, {1, 2});
}

void Bracket::SetAccepted(bool accepted)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.accepted = accepted;
    // This overwrites whatever the three axis setters chose before: accepting hides all axes, and
    // withdrawing acceptance shows all of them.
    settings.showXAxis = settings.showYAxis = settings.showZAxis = !accepted;
    if (settings.afterMode)
        settings.showAfterMode[0] = settings.showAfterMode[1] = !accepted;
    Notify(owner, {1, 2, 5});
}

void Bracket::SetShowXAxis(bool show)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.showXAxis = show;
    // Unlike SetAccepted, the axis setters leave out 5, so showing or hiding an axis is not
    // reported as a modification.
    Notify(owner, {1, 2});
}

void Bracket::SetShowYAxis(bool show)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.showYAxis = show;
    Notify(owner, {1, 2});
}

void Bracket::SetShowZAxis(bool show)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.showZAxis = show;
    Notify(owner, {1, 2});
}

void Bracket::SetAngulation(Geometry::GeometryObject* tooth, float angle, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(
            nullptr, HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));
    settings.SetAngulation(angle);
    // In after-mode only the value changes here, yet the owner is still notified.
    if (!settings.afterMode)
        Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetParam2(Geometry::GeometryObject* tooth, float fraction, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(
            nullptr, HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));
    // 1.2 becomes 0.99 and -0.5 becomes 0.01. With the limit as its first argument, std::max also
    // returns it for a NaN, because the comparison is false.
    settings.labValues[0] = std::min(kHighestPosition, std::max(kLowestPosition, fraction));
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetParam3(Geometry::GeometryObject* tooth, float value, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(
            nullptr, HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));
    // 0.4 becomes 1, while 7 stays 7, as there is no upper bound here.
    settings.labValues[2] = std::max(kShortestProfile, value);
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetTork(int32_t torqueIndex, Geometry::GeometryObject* tooth, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.torqueIndex = torqueIndex;
    // A changed torque withdraws the acceptance and brings the axes back, but leaves the
    // showAfterMode flags alone.
    settings.accepted = false;
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetBracketNr(int32_t bracketNumber, Geometry::GeometryObject* tooth, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.bracketNumber = bracketNumber;
    // The library is queried by bracket number and torque index together, so an index chosen for
    // the old number is not carried over.
    settings.torqueIndex = 0;
    settings.accepted = false;
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::Place(Geometry::GeometryObject*, bool)
{
}

} // namespace Brackets
} // namespace Vreo
