// Bracket: the undo side of its record and the setters that record it.
#include "geometry/brackets/bracket.h"

#include "applicationsettings/processvalues.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandbracketsettings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "platform/solvend/solvend.h"
#include "platform/solvend/solvendcalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vreo {
namespace Brackets {

namespace {

using History::Brackets::HistoryCommandBracketSettings;


// With a set the command joins a larger undo step that the caller commits; without one it is a
// step of its own.
void Record(HistoryCommandBracketSettings* command, History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// The owner's notifications, named by their place in its observer
// interface: 1 repaint, 2 components, 3 objects repaint, 5 modified.
void Notify(Geometry::Geometry* owner, std::initializer_list<int> which)
{
    if (owner == nullptr)
        return;
    // The notifications go out in the order listed, and a number not handled here is passed over.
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
    // Without a set nothing is recorded, so callers can pass null on when they want no undo.
    if (set == nullptr)
        return;
    set->Add(new HistoryCommandBracketSettings(set, this, &settings));
}

// The choice is also kept as the last used library for the application, which
// UseLastLibraryIfUnset reads back for other brackets.
void Bracket::SetLibraryId(int32_t id)
{
    settings.SetLibraryId(id);
    ApplicationSettings::SetLastUsedBracketLibrary(id);
}

int32_t Bracket::GetLastLibraryId()
{
    return ApplicationSettings::GetLastUsedBracketLibrary();
}

void Bracket::UseLastLibraryIfUnset(History::HistorySet* set)
{
    SaveUndoState(set);
    // -1 marks a bracket without a library. The undo state above is recorded even when the library
    // is already set.
    if (settings.libraryId != -1)
        return;
    SetLibraryId(ApplicationSettings::GetLastUsedBracketLibrary());
    settings.torkIndex = 0;
}

void Bracket::SetUsed(bool used, History::HistorySet* set, bool notify)
{
    // A set made here is always committed, so it cannot be lost.
    const bool own = set == nullptr;
    History::HistorySet* undo = own ? new History::HistorySet() : set;
    SaveUndoState(undo);
    settings.used = used;
    // A caller's own set is committed here only when notify is set. With notify off the caller
    // still has to commit it; with notify on it must not do so again.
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
    settings.param2 = 0.5f;
}

// The distance is stored even when refresh is off, which lets a caller change several brackets and
// update the collisions once.
void Bracket::SetDistanceToPrevious(float distance, bool record, bool refresh)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.distanceToPrevious = distance;
    if (!refresh || owner == nullptr)
        return;
    // Collisions are worked out before the repaint is announced, so observers see the new result.
    owner->RefreshTeethCollisions(false, false, nullptr);
    Notify(owner, {1, 2});
}

void Bracket::SetAccepted(bool accepted)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.accepted = accepted;
    // Accepting hides the arrows and the angulation ring, and PickHandle then ignores them. The
    // other two rings belong to after mode, so they are touched only there.
    settings.showXAxis = settings.showYAxis = settings.showZAxis = !accepted;
    if (settings.afterMode)
        settings.showSagittalRing = settings.showAxialRing = !accepted;
    Notify(owner, {1, 2, 5});
}

void Bracket::SetShowXAxis(bool show)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    settings.showXAxis = show;
    Notify(owner, {1, 2});
}

// This flag controls the long arrow in PickHandle, while the X flag controls the cross arrow and
// the Z flag the angulation ring.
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
    // Outside after mode the angle is simply set and the bracket fitted anew. In after mode it has
    // to pass the contact test first.
    if (!settings.afterMode) {
        settings.SetAngulation(angle);
        Place(tooth, false);
        Notify(owner, {5, 3, 2});
        return;
    }
    const float old = settings.GetAngulation();
    settings.SetAngulation(angle);
    // A refused angle is put back, and no notification goes out.
    if (PlaceInAfterMode(tooth))
        Notify(owner, {5, 3, 2});
    else
        settings.SetAngulation(old);
}

void Bracket::SetParam2(Geometry::GeometryObject* tooth, float fraction, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(
            nullptr, HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));
    settings.SetParam2(fraction);
    // The new fraction takes effect through Place, which starts again from the surface.
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetParam3(Geometry::GeometryObject* tooth, float value, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(
            nullptr, HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));
    settings.SetParam3(value);
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetTork(int32_t torqueIndex, Geometry::GeometryObject* tooth, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    // The mesh depends on the torque index, so the old one would show the wrong shape.
    ReleaseMeshObject();
    settings.torkIndex = torqueIndex;
    // Another torque means another fit, so the acceptance is withdrawn and the handles show again.
    settings.accepted = false;
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetBracketNr(int32_t bracketNumber, Geometry::GeometryObject* tooth, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    ReleaseMeshObject();
    settings.bracketNr = bracketNumber;
    // The torque index belongs to one bracket number, so a new number starts with the first
    // torque.
    settings.torkIndex = 0;
    settings.accepted = false;
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::CollectAvailableBracketNrs(int32_t libraryId)
{
    availableBracketNrs.clear();
    for (int32_t n = 0; n < 32; ++n) {
        // The last place of each eight (7, 15, 23, 31) is left out, so at most 28 numbers are
        // listed. They come in rising order, which SetLibrary relies on.
        if (n % 8 != 7 && ::IsBracketAvalible(libraryId, n, 0))
            availableBracketNrs.push_back(n);
    }
}

// Changes the library and moves to a bracket number it offers. If it offers none, the old number
// stays.
void Bracket::SetLibrary(int32_t libraryId, Geometry::GeometryObject* tooth, bool record, History::HistorySet* set)
{
    if (record)
        Record(new HistoryCommandBracketSettings(set, this, &settings), set);
    ReleaseMeshObject();
    SetLibraryId(libraryId);
    CollectAvailableBracketNrs(libraryId);
    const std::vector<int32_t>& list = availableBracketNrs;
    if (!list.empty()) {
        // Takes the largest listed number not above the current one, or the smallest when all are
        // above. With 0, 2, 4, 9 in the list, 3 becomes 2, 4 stays and 12 becomes 9.
        int32_t chosen = list.back();
        for (size_t i = 1; i < list.size(); ++i) {
            if (settings.bracketNr < list[i]) {
                chosen = list[i - 1];
                break;
            }
        }
        settings.bracketNr = chosen;
    }
    settings.torkIndex = 0;
    settings.accepted = false;
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    // With a set the change is part of a larger one, and placing and notifying are left to the
    // caller.
    if (set != nullptr)
        return;
    Place(tooth, false);
    Notify(owner, {5, 3, 2});
}

void Bracket::SetAfterMode(bool afterMode, Geometry::GeometryObject* tooth)
{
    // Recorded before the flags change, so undo also brings back the former mode.
    History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
    BracketSettings& s = settings;
    s.afterMode = s.showSagittalRing = s.showAxialRing = afterMode;
    if (afterMode) {
        // After mode turns about a fixed starting pose, so the present placement is saved as frame
        // points. Without this, Place would start from the frame of an earlier fit.
        for (int k = 0; k < 4; ++k)
            s.framePoints[k] = s.placementPoints[k];
        Math::GeometryObjectPoint* f = s.framePoints;
        Math::Plane plane;
        plane.SetFromPoints(f[3].point, f[1].point, f[0].point);
        const Math::Point a = Math::Unit(f[3].point - f[1].point);
        const Math::Point b = Math::Unit(plane.normal) * -1.0f;
        const float radians = GetSignedTorque() * 3.1415f / 180.0f;
        // Frame point 3 gets the library torque, as at the end of a full Place. The after-mode
        // branch takes it back once the user's angles are applied.
        f[3].point = f[1].point + Math::Unit(a * std::cos(radians) + b * std::sin(radians));
    }
    s.FoldAfterModeAngle();
    if (tooth != nullptr)
        Place(tooth, false);
    Notify(owner, {1, 2});
}

void Bracket::SetOffset(Geometry::GeometryObject* tooth, float value, bool keep, bool record)
{
    // NaN and infinity are refused before they can reach the points.
    if (!std::isfinite(value))
        return;
    const BracketSettings before = settings;
    settings.offset = value;
    // Outside after mode this gives false, so the new offset then survives only with keep.
    const bool passed = PlaceInAfterMode(tooth);
    if (passed && record) {
        BracketSettings after = settings;
        // The command has to be made from the old settings, yet whether to record is known only
        // after the attempt. The old state is therefore put back for a moment and then exchanged
        // for the new one.
        settings = before;
        History::HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, this, &settings));
        settings = after;
    }
    if (!passed && !keep)
        settings.offset = before.offset;
    // The attempt may have left points for an offset that was refused, so the pose is rebuilt from
    // the offset that finally stands.
    Place(tooth, false);
    Notify(owner, {1, 2});
}

void Bracket::SetValueAroundAxial(float value, Geometry::GeometryObject* tooth, bool keep)
{
    const float old = settings.valueAroundAxial;
    settings.SetValueAroundAxial(value);
    // keep lets the value stand even when the contact test fails. The old value is written back
    // directly, as it has already been through the setter. No undo is recorded here.
    if (!PlaceInAfterMode(tooth) && !keep)
        settings.valueAroundAxial = old;
    Notify(owner, {1, 2});
}

void Bracket::SetValueAroundSagittal(float value, Geometry::GeometryObject* tooth, bool keep)
{
    const float old = settings.valueAroundSagittal;
    settings.SetValueAroundSagittal(value);
    if (!PlaceInAfterMode(tooth) && !keep)
        settings.valueAroundSagittal = old;
    Notify(owner, {1, 2});
}

void Bracket::Reset(Geometry::GeometryObject* tooth)
{
    // One set gathers all commands of the reset and is handed over at the end, so a single undo
    // takes everything back.
    auto* set = new History::HistorySet();
    SaveUndoState(set);
    BracketSettings& s = settings;
    s.accepted = false;
    // In after mode only the user's turns and shifts go to zero. The frame points stay, so the
    // bracket returns to the pose it had when the mode began.
    if (s.afterMode) {
        s.valueAroundSagittal = s.valueAroundAxial = 0.0f;
        s.SetAngulation(0.0f);
        s.offset = s.shiftX = s.shiftY = 0.0f;
        s.showSagittalRing = s.showAxialRing = true;
        Place(tooth, false);
    } else {
        s.param2 = 0.5f;
        s.SetAngulation(0.0f);
        s.showXAxis = s.showYAxis = s.showZAxis = true;
        const float distance = GetDistansToEdge();
        if (s.HasAllReferencePoints() && tooth != nullptr) {
            // Passing the set on makes this command part of the same undo step. Place then seeks
            // the contact that PlaceOnSurface leaves out.
            PlaceOnSurface(tooth, distance, true, set);
            Place(tooth, false);
            UpdateMeasurements();
        }
    }
    History::HistoryManager::Instance().AddSet(set);
    Notify(owner, {5, 1, 2});
}

void Bracket::FinishMove(Geometry::GeometryObject* tooth)
{
    if (!settings.used || !settings.HasAllReferencePoints())
        return;
    if (settings.afterMode) {
        if (pendingSagittal) {
            // The value goes through its own setter once more at the end of the drag, so the
            // setter's rules also hold for a value changed while dragging.
            settings.SetValueAroundSagittal(settings.valueAroundSagittal);
            PlaceInAfterMode(tooth);
            Notify(owner, {1, 2});
            pendingSagittal = false;
        }
        if (pendingAxial) {
            settings.SetValueAroundAxial(settings.valueAroundAxial);
            PlaceInAfterMode(tooth);
            Notify(owner, {1, 2});
            pendingAxial = false;
        }
    }
    pendingQuick = false;
    // The flag is cleared before the work, so the pending placement is carried out once per move.
    if (pendingPlacement) {
        pendingPlacement = false;
        Place(tooth, false);
    }
}

} // namespace Brackets
} // namespace Vreo
