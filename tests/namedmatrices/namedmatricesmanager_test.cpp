/*
 * Checks the named matrix sets of a manager: the names and ids of the sets, the initial and
 * current roles, and the matrices that owners store per set beside their live placement. A typical
 * test builds a FakeManager, takes a Snapshot, runs an edit, and compares state, notifications and
 * the undo count. The table kEdits drives two parameterized tests, one passing no set so the edit
 * records its own step, one passing a HistorySet that collects the commands. History() is shared
 * by all managers and its commands act on the manager that made them, so it has to be reset before
 * a test-local manager goes away. At(n) gives a distinct matrix per number, so an expected value
 * shows where a placement came from.
 */
#include "namedmatrices/namedmatricesmanager.h"

#include "namedmatrices/historycommandlivematrix.h"
#include "namedmatrices/historycommandnamedmatricesmanager.h"
#include "namedmatricestestsupport.h"

#include <cctype>
#include <functional>

using NamedMatricesTest::At;
using NamedMatricesTest::Events;
using NamedMatricesTest::FakeManager;
using NamedMatricesTest::FakeOwner;
using NamedMatricesTest::HistoryReset;
using NamedMatricesTest::Snapshot;
using NamedMatricesTest::Take;
using Vreo::History::CommandsSet;
using Vreo::History::HistorySet;
using Vreo::Math::Matrix;
using Vreo::NamedMatrices::HistoryCommandLiveMatrix;
using Vreo::NamedMatrices::HistoryCommandNamedMatricesManager;
using Vreo::NamedMatrices::NamedMatricesState;

namespace {

// The order counts: the modified notice comes first, then the repaint and the component refresh.
// Tests compare the whole list, so an extra or repeated notice fails as well.
const Events kOwnStepNotifications = {"modified", "repaint", "components"};

// Sets 1 "Initial position" (initial), 2 "Manual setup" (current), 3 "Stage".
// Owner A has all three entries and was moved since set 2 was stored; B lacks
// set 3; C has no entries at all.
void Prepare(FakeManager& m)
{
    // The state is assigned directly and the entries are written with a null set, so the
    // preparation leaves the history empty. Tests rely on this when they expect an undo count of 1
    // after one edit.
    NamedMatricesState state;
    state.names = {{1, L"Initial position"}, {2, L"Manual setup"}, {3, L"Stage"}};
    state.initialSetId = 1;
    state.currentSetId = 2;
    m.SetNamedMatricesState(state);
    // Live At(20) differs from the stored At(2), so a test can tell whether an edit read the live
    // placement or the entry of the current set.
    FakeOwner& a = m.AddOwner(At(20));
    a.GetNamedMatrices().SetMatrix(1, Matrix(), nullptr);
    a.GetNamedMatrices().SetMatrix(2, At(2), nullptr);
    a.GetNamedMatrices().SetMatrix(3, At(3), nullptr);
    FakeOwner& b = m.AddOwner(At(21));
    b.GetNamedMatrices().SetMatrix(1, At(-1), nullptr);
    b.GetNamedMatrices().SetMatrix(2, At(12), nullptr);
    m.AddOwner(At(22));
}

// The names are kept in a map ordered by id, so the result is ascending and can be compared with a
// literal list.
std::vector<int32_t> Ids(const FakeManager& m)
{
    std::vector<int32_t> ids;
    for (const auto& entry : m.GetMatrixSetNames()) {
        ids.push_back(entry.first);
    }
    return ids;
}

// The history is reset by the base class, while every test gets its own empty manager in m.
class NamedMatricesManagerTest : public HistoryReset
{
protected:
    FakeManager m;
};

// Every edit given no set is one undo step; undo and redo restore exactly.
struct EditCase
{
    // Also the source of the generated test name, so labels must stay distinct once everything but
    // letters and digits is dropped.
    const char* label;
    // The second argument goes straight through to the manager: null makes the edit record its own
    // undo step, otherwise its commands go into the given set.
    std::function<void(FakeManager&, HistorySet*)> edit;
    Events notifications; // of the edit given no set
};

// Found by googletest through argument-dependent lookup, so it must stay in the namespace of
// EditCase. Failure output then shows the label instead of the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.label;
}

// The ids refer to the sets made by Prepare: 1 is initial, 2 is current and 3 has neither role.
// The rows cover these roles separately because removing or copying the current set also involves
// live placements. The two swap rows expect no notifications, although they still record a step.
const EditCase kEdits[] = {
    {"AddMatrixSet", [](FakeManager& m, HistorySet* s) { m.AddMatrixSet(L"New", s); }, kOwnStepNotifications},
    {"CopyMatrixSet of the current set", [](FakeManager& m, HistorySet* s) { m.CopyMatrixSet(2, L"Copy", s); },
        kOwnStepNotifications},
    {"CopyMatrixSet of another set", [](FakeManager& m, HistorySet* s) { m.CopyMatrixSet(3, L"Copy", s); },
        kOwnStepNotifications},
    {"RemoveMatrixSet of the current set", [](FakeManager& m, HistorySet* s) { m.RemoveMatrixSet(2, s); },
        kOwnStepNotifications},
    {"RemoveMatrixSet of the initial set", [](FakeManager& m, HistorySet* s) { m.RemoveMatrixSet(1, s); },
        kOwnStepNotifications},
    {"RemoveMatrixSet of another set", [](FakeManager& m, HistorySet* s) { m.RemoveMatrixSet(3, s); },
        kOwnStepNotifications},
    {"RenameMatrixSet", [](FakeManager& m, HistorySet* s) { m.RenameMatrixSet(3, L"Renamed", s); },
        kOwnStepNotifications},
    {"SwapMatrixSets moving the initial role", [](FakeManager& m, HistorySet* s) { m.SwapMatrixSets(1, 2, true, s); },
        {}},
    {"SwapMatrixSets moving the current role",
        [](FakeManager& m, HistorySet* s) { m.SwapMatrixSets(2, 3, false, s); }, {}},
    {"SetInitialMatrixSet", [](FakeManager& m, HistorySet* s) { m.SetInitialMatrixSet(3, s); },
        kOwnStepNotifications},
    {"SetCurrentMatrixSet", [](FakeManager& m, HistorySet* s) { m.SetCurrentMatrixSet(3, s); },
        kOwnStepNotifications},
    {"SetCurrentMatrixSet to the initial set", [](FakeManager& m, HistorySet* s) { m.SetCurrentMatrixSet(1, s); },
        kOwnStepNotifications},
};

// Holds no manager of its own, since the tests below need more than one, prepared afresh.
class NamedMatricesEditTest : public HistoryReset, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(NamedMatricesEditTest, WithoutASetIsOneUndoStepThatRestoresExactly)
{
    // The second pass puts null entries between the owners, which every edit has to skip with the
    // same outcome.
    for (const bool nullOwners : {false, true}) {
        SCOPED_TRACE(nullOwners ? "null owner entries" : "owners only");
        // The fixture resets the history once per test, not per pass, so each pass clears it
        // itself.
        Reset();
        FakeManager m;
        m.nullBetweenOwners = nullOwners;
        Prepare(m);
        const Snapshot before = Take(m);

        GetParam().edit(m, nullptr);
        const Snapshot after = Take(m);
        // Guards against an edit that changes nothing, for which the undo comparisons below would
        // pass without proving anything.
        EXPECT_FALSE(after == before);
        EXPECT_EQ(History().GetUndoCount(), 1u);
        EXPECT_EQ(History().GetRedoCount(), 0u);
        EXPECT_EQ(m.Notifications(), GetParam().notifications);
        if (!GetParam().notifications.empty()) {
            // The fake notes the undo count at the moment it is told of the modification. A value
            // of 1 means the step was already in the history, so a listener that looks at the undo
            // state sees the new step.
            EXPECT_EQ(m.undoStepsAtModified, 1u) << "notified before the step was recorded";
        }

        // Drops the notices of the edit so that the list below holds those of the undo alone.
        m.events.clear();
        History().Undo();
        EXPECT_EQ(Take(m), before);
        // Each manager snapshot of the step repaints and refreshes once its step has swapped.
        const Events undoNotifications = m.Notifications();
        ASSERT_FALSE(undoNotifications.empty());
        // The number of pairs is left open because a step may hold several manager snapshots. The
        // size check inside the loop stops an odd list before index i + 1 is read.
        for (std::size_t i = 0; i < undoNotifications.size(); i += 2) {
            EXPECT_EQ(undoNotifications[i], "repaint");
            ASSERT_LT(i + 1, undoNotifications.size());
            EXPECT_EQ(undoNotifications[i + 1], "components");
        }

        History().Redo();
        EXPECT_EQ(Take(m), after);
        // A second round shows that the commands still hold the right values after having been
        // exchanged twice.
        History().Undo();
        EXPECT_EQ(Take(m), before);
        History().Redo();
        EXPECT_EQ(Take(m), after);
        // The step refers to m, which is destroyed at the end of this pass, so the history must
        // let go of it first.
        Reset();
    }
}

TEST_P(NamedMatricesEditTest, WithASetRecordsIntoItAndNotifiesNothing)
{
    // A separate manager runs the same edit without a set, giving the reference result that the
    // edit with a set must match.
    FakeManager without;
    Prepare(without);
    GetParam().edit(without, nullptr);
    const Snapshot expected = Take(without);
    // Removes the step just recorded for the reference manager. Otherwise the undo count checked
    // below would be 1 instead of 0.
    Reset();

    FakeManager m;
    Prepare(m);
    const Snapshot before = Take(m);
    {
        // Declared in an inner block so that the set and its commands go away before the manager
        // they act on.
        HistorySet set;
        GetParam().edit(m, &set);
        EXPECT_EQ(Take(m), expected);
        EXPECT_FALSE(set.IsEmpty());
        EXPECT_EQ(History().GetUndoCount(), 0u);
        EXPECT_TRUE(m.Notifications().empty());
        // The caller rolls its own set back and forth.
        set.SetSilent(true);
        // Executing exchanges the stored and the present values, so the first call takes the edit
        // back and the second applies it again.
        set.Execute();
        EXPECT_EQ(Take(m), before);
        set.Execute();
        EXPECT_EQ(Take(m), expected);
        EXPECT_TRUE(m.Notifications().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, NamedMatricesEditTest, ::testing::ValuesIn(kEdits),
    [](const ::testing::TestParamInfo<EditCase>& info) {
        // Googletest accepts only letters, digits and underscores in such names, so "CopyMatrixSet
        // of the current set" becomes "CopyMatrixSetofthecurrentset".
        std::string name;
        for (const char* p = info.param.label; *p != '\0'; ++p) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can have.
            if (std::isalnum(static_cast<unsigned char>(*p))) {
                name += *p;
            }
        }
        return name;
    });

TEST_F(NamedMatricesManagerTest, NewManagerIsEmpty)
{
    // With no sets, both roles are -1, and asking for the name of an unknown id gives an empty
    // string rather than a failure.
    EXPECT_EQ(m.GetMatrixSetCount(), 0);
    EXPECT_EQ(m.GetInitialMatrixSetId(), -1);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), -1);
    EXPECT_FALSE(m.HasChangedMatrixSets());
    EXPECT_EQ(m.GetMatrixSetName(1), L"");
}

TEST_F(NamedMatricesManagerTest, NewSetIdsFollowTheLargestExistingId)
{
    // A new id is the largest existing one plus 1. Removing 2 from {1, 2} makes 2 available again,
    // whereas removing 1 from {1, 2} leaves a gap and the next id is 3.
    EXPECT_EQ(m.AddMatrixSet(L"A", nullptr), 1);
    EXPECT_EQ(m.AddMatrixSet(L"B", nullptr), 2);
    EXPECT_EQ(m.GetMatrixSetName(2), L"B");
    EXPECT_TRUE(m.RemoveMatrixSet(2, nullptr));
    EXPECT_EQ(m.AddMatrixSet(L"C", nullptr), 2);
    EXPECT_TRUE(m.RemoveMatrixSet(1, nullptr));
    EXPECT_EQ(m.AddMatrixSet(L"D", nullptr), 3);
    EXPECT_EQ(Ids(m), (std::vector<int32_t>{2, 3}));
    // Names need not be unique.
    EXPECT_EQ(m.AddMatrixSet(L"D", nullptr), 4);
    // Five additions and two removals, each a step of its own.
    EXPECT_EQ(History().GetUndoCount(), 7u);
}

TEST_F(NamedMatricesManagerTest, RemovingTheOnlySetFailsAndRecordsNothing)
{
    m.AddOwner(At(5));
    m.AddMatrixSet(L"Only", nullptr);
    m.SetOwnerMatrix(m.owners[0].get(), 1, At(1), nullptr);
    // Adding the set recorded a step and notices, which are cleared here so the checks below see
    // just the refused removals.
    History().Clear();
    m.events.clear();
    const Snapshot before = Take(m);
    EXPECT_FALSE(m.RemoveMatrixSet(1, nullptr));
    // The refusal must also leave a caller's set empty, or the caller would record a step that
    // does nothing.
    HistorySet set;
    EXPECT_FALSE(m.RemoveMatrixSet(1, &set));
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(Take(m), before);
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, RemovingTheCurrentSetLoadsTheLowestOtherSet)
{
    Prepare(m);
    m.events.clear();
    EXPECT_TRUE(m.RemoveMatrixSet(2, nullptr));
    EXPECT_EQ(Ids(m), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 1);
    EXPECT_EQ(m.GetInitialMatrixSetId(), 1);
    // The owners take their placement from set 1: identity for A, At(-1) for B, and identity for
    // C, which has no entry there.
    EXPECT_EQ(m.owners[0]->live, Matrix());
    EXPECT_EQ(m.owners[1]->live, At(-1));
    EXPECT_EQ(m.owners[2]->live, Matrix());
    for (const auto& owner : m.owners) {
        EXPECT_FALSE(owner->GetNamedMatrices().HasMatrix(2));
    }
    // Through the overridable operation, with the step's own set.
    EXPECT_EQ(std::count(m.events.begin(), m.events.end(), "SetCurrentMatrixSet 1 with set"), 1);
    EXPECT_EQ(m.Notifications(), kOwnStepNotifications);
    EXPECT_EQ(History().GetUndoCount(), 1u);
}

TEST_F(NamedMatricesManagerTest, RemovingTheInitialSetMovesTheRoleAndLeavesTheObjects)
{
    Prepare(m);
    EXPECT_TRUE(m.RemoveMatrixSet(1, nullptr));
    EXPECT_EQ(m.GetInitialMatrixSetId(), 2);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 2);
    // Set 1 was not current, so no placement is loaded or stored: A stays at At(20) and its entry
    // of set 2 keeps At(2).
    EXPECT_EQ(m.owners[0]->live, At(20));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrices(), (NamedMatricesTest::NamedMatrixMap::Matrices{
                                                                 {2, At(2)}, {3, At(3)}}));
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrices(),
        (NamedMatricesTest::NamedMatrixMap::Matrices{{2, At(12)}}));
}

TEST_F(NamedMatricesManagerTest, SwappingSetsExchangesTheMatricesOfOwnersWithBothEntries)
{
    Prepare(m);
    m.events.clear();
    // For A, entry 1 (identity) and entry 2 (At(2)) trade places, and the roles trade ids too. The
    // current role thus follows its matrices from 2 to 1, which is why the live placements need no
    // change.
    EXPECT_TRUE(m.SwapMatrixSets(1, 2, true, nullptr));
    EXPECT_EQ(m.GetInitialMatrixSetId(), 2);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 1);
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(1), At(2));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), Matrix());
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(1), At(12));
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(2), At(-1));
    EXPECT_TRUE(m.owners[2]->GetNamedMatrices().IsEmpty());
    // Names stay with their ids; the live placements are untouched.
    EXPECT_EQ(m.GetMatrixSetName(1), L"Initial position");
    EXPECT_EQ(m.owners[0]->live, At(20));
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, SwappingSetsOnlyTouchesOwnersWithBothEntries)
{
    Prepare(m);
    // A has both entries and exchanges At(2) with At(3). B has just the one for set 2, which must
    // stay where it is instead of moving to set 3 or being lost.
    m.SwapMatrixSets(2, 3, false, nullptr);
    // B has no entry of set 3.
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(2), At(12));
    EXPECT_FALSE(m.owners[1]->GetNamedMatrices().HasMatrix(3));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(3));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(3), At(2));
}

// One row of the role table: the roles before, the arguments of the swap, and the roles expected
// after it.
struct RoleCase
{
    int32_t initial;
    int32_t current;
    int32_t a;
    int32_t b;
    bool moveInitial;
    int32_t expectedInitial;
    int32_t expectedCurrent;
};

TEST_F(NamedMatricesManagerTest, SwappingSetsMovesTheRoles)
{
    // In these rows the role picked by moveInitial goes to b. If the other role was on b, it goes
    // to a: with initial 1 and current 2, swapping (3, 1, false) makes 1 current and 3 initial. If
    // both roles shared one set, both go to b, even when that set is not part of the swap, as in
    // the last row.
    const RoleCase cases[] = {
        {1, 2, 1, 2, true, 2, 1},
        {1, 2, 1, 3, true, 3, 2},
        {1, 2, 2, 3, false, 1, 3},
        {1, 2, 3, 1, false, 3, 1},
        {2, 2, 2, 3, true, 3, 3},
        {2, 2, 2, 3, false, 3, 3},
        {2, 2, 1, 3, true, 3, 3},
    };
    for (const RoleCase& c : cases) {
        FakeManager manager;
        Prepare(manager);
        // Replaces just the two role ids in the prepared state, which keeps names and entries the
        // same for every row.
        NamedMatricesState state = manager.GetNamedMatricesState();
        state.initialSetId = c.initial;
        state.currentSetId = c.current;
        manager.SetNamedMatricesState(state);
        manager.SwapMatrixSets(c.a, c.b, c.moveInitial, nullptr);
        EXPECT_EQ(manager.GetInitialMatrixSetId(), c.expectedInitial)
            << c.initial << "/" << c.current << " swap " << c.a << "," << c.b << " " << c.moveInitial;
        EXPECT_EQ(manager.GetCurrentMatrixSetId(), c.expectedCurrent)
            << c.initial << "/" << c.current << " swap " << c.a << "," << c.b << " " << c.moveInitial;
        // Clears the step before the manager it refers to is destroyed at the end of this pass.
        Reset();
    }
}

TEST_F(NamedMatricesManagerTest, ChangingTheCurrentSetStoresTheEditedPlacementAndUndoRestoresBoth)
{
    Prepare(m);
    FakeOwner& a = *m.owners[0];
    const Snapshot before = Take(m);
    // Leaving set 2 first stores the live placements in its entries, then set 3 is loaded. A's
    // entry 2 goes from At(2) to At(20) and its placement becomes At(3).
    m.SetCurrentMatrixSet(3, nullptr);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 3);
    EXPECT_EQ(a.GetNamedMatrices().GetMatrix(2), At(20));
    EXPECT_EQ(a.live, At(3));
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(2), At(21));
    EXPECT_EQ(m.owners[1]->live, Matrix()); // no entry of set 3
    // C had no entry of set 2 and gets none, so At(22) is in no map. The undo below can bring it
    // back only from what the step itself recorded.
    EXPECT_FALSE(m.owners[2]->GetNamedMatrices().HasMatrix(2));
    EXPECT_EQ(m.owners[2]->live, Matrix());

    History().Undo();
    EXPECT_EQ(a.GetNamedMatrices().GetMatrix(2), At(2));
    EXPECT_EQ(a.live, At(20));
    EXPECT_EQ(m.owners[2]->live, At(22));
    EXPECT_EQ(Take(m), before);
}

TEST_F(NamedMatricesManagerTest, ChangesOfTheCurrentSetUndoStepByStep)
{
    Prepare(m);
    FakeOwner& a = *m.owners[0];
    // states[i] is the snapshot after i steps, so undoing step i must lead to states[i - 1] and
    // redoing it to states[i].
    std::vector<Snapshot> states{Take(m)};
    m.SetCurrentMatrixSet(3, nullptr);
    states.push_back(Take(m));
    // The user moves A while set 3 is current (the object records its own step).
    History().AddCommand(new HistoryCommandLiveMatrix(nullptr, &a));
    a.live = At(30);
    states.push_back(Take(m));
    m.SetCurrentMatrixSet(1, nullptr);
    states.push_back(Take(m));
    EXPECT_EQ(a.GetNamedMatrices().GetMatrix(3), At(30));
    EXPECT_EQ(a.live, Matrix());
    ASSERT_EQ(History().GetUndoCount(), 3u);

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        History().Undo();
        EXPECT_EQ(Take(m), states[i - 1]) << "after undoing step " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        History().Redo();
        EXPECT_EQ(Take(m), states[i]) << "after redoing step " << i;
    }
}

TEST_F(NamedMatricesManagerTest, CopyingTheCurrentSetTakesTheLivePlacements)
{
    Prepare(m);
    EXPECT_TRUE(m.CopyMatrixSet(2, L"Copy", nullptr));
    EXPECT_EQ(Ids(m), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(m.GetMatrixSetName(4), L"Copy");
    // Copying the current set also brings its own entry up to date: A's entry 2 changes from At(2)
    // to At(20), the same value the copy gets.
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(20));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(4), At(20));
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(4), At(21));
    // C has no entry of the current set: its copy is the identity.
    EXPECT_TRUE(m.owners[2]->GetNamedMatrices().HasMatrix(4));
    EXPECT_FALSE(m.owners[2]->GetNamedMatrices().HasMatrix(2));
    EXPECT_EQ(m.owners[2]->GetNamedMatrices().GetMatrix(4), Matrix());
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 2);
}

TEST_F(NamedMatricesManagerTest, CopyingAnotherSetTakesItsStoredMatrices)
{
    Prepare(m);
    EXPECT_TRUE(m.CopyMatrixSet(3, L"Copy", nullptr));
    // The source is not current, so its stored At(3) is copied and the live At(20) plays no part.
    // Entry 2 therefore keeps At(2). B has no entry of set 3 and gets the identity.
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(4), At(3));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(2));
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(4), Matrix());
}

TEST_F(NamedMatricesManagerTest, RenamingAMissingSetStillMakesAStep)
{
    Prepare(m);
    const NamedMatricesState before = m.GetNamedMatricesState();
    m.events.clear();
    // The call reports success and notifies as usual although the state is unchanged, so a true
    // result does not show that the id exists.
    EXPECT_TRUE(m.RenameMatrixSet(9, L"Nothing", nullptr));
    EXPECT_EQ(m.GetNamedMatricesState(), before);
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(m.Notifications(), kOwnStepNotifications);
    EXPECT_TRUE(m.RenameMatrixSet(3, L"Final", nullptr));
    EXPECT_EQ(m.GetMatrixSetName(3), L"Final");
}

TEST_F(NamedMatricesManagerTest, RoleSettersDoNotCheckTheId)
{
    Prepare(m);
    m.SetInitialMatrixSet(7, nullptr);
    EXPECT_EQ(m.GetInitialMatrixSetId(), 7);
    // No owner has an entry for id 8, so the placements fall back to the identity. The placement
    // being left is still stored: A's entry 2 becomes At(20).
    m.SetCurrentMatrixSet(8, nullptr);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 8);
    EXPECT_EQ(m.owners[0]->live, Matrix());
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(20));
}

TEST_F(NamedMatricesManagerTest, EditsInsideAScopeMakeOneStep)
{
    Prepare(m);
    const Snapshot before = Take(m);
    {
        // The scope gathers the commands of all the edits and hands them to the history as one
        // step when it closes, so the count is checked after the block.
        CommandsSet scope(true);
        m.AddMatrixSet(L"Stage 2", &scope);
        // Relies on the set added just before having received id 4, the largest id of Prepare plus
        // 1.
        m.SetCurrentMatrixSet(4, &scope);
        m.RenameMatrixSet(1, L"Start", &scope);
        m.SetOwnerMatrix(m.owners[2].get(), 1, At(7), &scope);
        // A null owner must be accepted and ignored, without disturbing the rest of the step.
        m.SetOwnerMatrix(nullptr, 1, At(7), &scope);
    }
    const Snapshot after = Take(m);
    EXPECT_TRUE(m.Notifications().empty());
    ASSERT_EQ(History().GetUndoCount(), 1u);
    History().Undo();
    EXPECT_EQ(Take(m), before);
    History().Redo();
    EXPECT_EQ(Take(m), after);
}

TEST_F(NamedMatricesManagerTest, SetOwnerMatrixRecordsOnlyWithASet)
{
    FakeOwner& owner = m.AddOwner();
    m.SetOwnerMatrix(&owner, 5, At(5), nullptr);
    EXPECT_EQ(owner.GetNamedMatrices().GetMatrix(5), At(5));
    EXPECT_EQ(History().GetUndoCount(), 0u);
    HistorySet set;
    m.SetOwnerMatrix(&owner, 5, At(6), &set);
    EXPECT_EQ(set.GetCount(), 1u);
    // The set holds the value replaced by the second call, so executing it puts At(5) back in
    // place of At(6).
    set.Execute();
    EXPECT_EQ(owner.GetNamedMatrices().GetMatrix(5), At(5));
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, InitialMatrixIsTheLivePlacementWhileTheInitialSetIsCurrent)
{
    Prepare(m);
    FakeOwner& a = *m.owners[0];
    FakeOwner& b = *m.owners[1];
    // Set 2 is current here, so the stored entry of set 1 is returned, or the identity for C,
    // which has none.
    EXPECT_EQ(a.GetInitialMatrix(), Matrix());
    EXPECT_EQ(b.GetInitialMatrix(), At(-1));
    EXPECT_EQ(m.owners[2]->GetInitialMatrix(), Matrix());
    // From here on the initial set is the current one. Moving B to At(40) changes its initial
    // matrix at once, while the stored entry keeps At(-1) until the placement is stored.
    m.SetCurrentMatrixSet(1, nullptr);
    b.live = At(40);
    EXPECT_EQ(b.GetInitialMatrix(), At(40));
    EXPECT_EQ(b.GetNamedMatrices().GetMatrix(1), At(-1));

    // An owner built with nullptr instead of through AddOwner has no sets to consult and returns
    // its live placement.
    FakeOwner loose(nullptr);
    loose.live = At(50);
    EXPECT_EQ(loose.GetInitialMatrix(), At(50));
}

TEST_F(NamedMatricesManagerTest, StoreCurrentMatricesWritesTheLivePlacementsWithoutHistory)
{
    Prepare(m);
    m.events.clear();
    m.StoreCurrentMatrices();
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(20));
    EXPECT_EQ(m.owners[1]->GetNamedMatrices().GetMatrix(2), At(21));
    // C gains an entry of the current set here, unlike on a change of the current set, which
    // creates none for owners that lack it.
    EXPECT_EQ(m.owners[2]->GetNamedMatrices().GetMatrix(2), At(22));
    EXPECT_TRUE(m.owners[2]->GetNamedMatrices().HasMatrix(2));
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, ShowMatrixSetExchangesLiveAndStoredWithoutHistory)
{
    Prepare(m);
    m.events.clear();
    m.ShowMatrixSet(3);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 3);
    EXPECT_EQ(m.owners[0]->live, At(3));
    // The placement being left goes into the entry of the set being shown, not into that of the
    // old current set: entry 3 receives At(20) and entry 2 keeps At(2). This is the difference
    // from SetCurrentMatrixSet.
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(3), At(20));
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(2));
    // No entry of set 3: the identity is shown and the old placement is not kept.
    EXPECT_EQ(m.owners[1]->live, Matrix());
    EXPECT_FALSE(m.owners[1]->GetNamedMatrices().HasMatrix(3));
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, HasChangedMatrixSets)
{
    FakeOwner& a = m.AddOwner(At(1));
    FakeOwner& b = m.AddOwner(At(2));
    m.AddMatrixSet(L"Initial", nullptr);
    EXPECT_FALSE(m.HasChangedMatrixSets()) << "a single set";
    m.AddMatrixSet(L"Setup", nullptr);
    m.SetInitialMatrixSet(1, nullptr);
    m.SetCurrentMatrixSet(2, nullptr);
    // Both entries of an owner get the same matrix, whatever placement the role changes above left
    // it with, so the two sets start out equal.
    for (FakeOwner* owner : {&a, &b}) {
        owner->GetNamedMatrices().SetMatrix(1, owner->live, nullptr);
        owner->GetNamedMatrices().SetMatrix(2, owner->live, nullptr);
    }
    EXPECT_FALSE(m.HasChangedMatrixSets());
    b.live = At(9);
    EXPECT_FALSE(m.HasChangedMatrixSets()) << "live placements do not count until stored";
    // Set 2 is current, so B's At(9) goes into entry 2 and now differs from entry 1.
    m.StoreCurrentMatrices();
    EXPECT_TRUE(m.HasChangedMatrixSets());
}

TEST_F(NamedMatricesManagerTest, HasChangedMatrixSetsWalksTheExistingIds)
{
    // Sets 1 (initial) and 3 after removing 2: the ids are not 1..n.
    FakeOwner& a = m.AddOwner();
    FakeOwner& b = m.AddOwner();
    m.AddMatrixSet(L"Initial", nullptr);
    m.AddMatrixSet(L"Gone", nullptr);
    m.AddMatrixSet(L"Setup", nullptr);
    m.SetInitialMatrixSet(1, nullptr);
    m.SetCurrentMatrixSet(1, nullptr);
    m.RemoveMatrixSet(2, nullptr);
    ASSERT_EQ(Ids(m), (std::vector<int32_t>{1, 3}));
    a.GetNamedMatrices().SetMatrix(1, Matrix(), nullptr);
    a.GetNamedMatrices().SetMatrix(3, At(3), nullptr);
    // Copies of the maps, kept to show that the query does not create entries while looking up
    // missing ones.
    const NamedMatricesTest::NamedMatrixMap aBefore = a.GetNamedMatrices();
    const NamedMatricesTest::NamedMatrixMap bBefore = b.GetNamedMatrices();

    // A's entry 3 differs from its initial identity. A loop over 1 to the number of sets would
    // check ids 1 and 2 and miss it.
    EXPECT_TRUE(m.HasChangedMatrixSets());
    // Asking adds no entries.
    EXPECT_EQ(a.GetNamedMatrices(), aBefore);
    EXPECT_EQ(b.GetNamedMatrices(), bBefore);
    EXPECT_TRUE(b.GetNamedMatrices().IsEmpty());

    a.GetNamedMatrices().SetMatrix(3, Matrix(), nullptr);
    EXPECT_FALSE(m.HasChangedMatrixSets());
}

TEST_F(NamedMatricesManagerTest, HasChangedMatrixSetsTreatsMissingEntriesAsIdentity)
{
    FakeOwner& a = m.AddOwner();
    m.AddMatrixSet(L"Initial", nullptr);
    m.AddMatrixSet(L"Setup", nullptr);
    m.SetInitialMatrixSet(1, nullptr);
    // Only set 2 has an entry: identity there equals the missing initial one.
    a.GetNamedMatrices().SetMatrix(2, Matrix(), nullptr);
    EXPECT_FALSE(m.HasChangedMatrixSets());
    EXPECT_FALSE(a.GetNamedMatrices().HasMatrix(1));
    a.GetNamedMatrices().SetMatrix(2, At(1), nullptr);
    EXPECT_TRUE(m.HasChangedMatrixSets());
    EXPECT_FALSE(a.GetNamedMatrices().HasMatrix(1));
    // The initial set is the reference, whichever id it has.
    m.SetInitialMatrixSet(2, nullptr);
    // The reference is now entry 2 with At(1), and the missing entry 1 counts as identity, so the
    // sets differ until entry 1 gets At(1) too.
    EXPECT_TRUE(m.HasChangedMatrixSets());
    a.GetNamedMatrices().SetMatrix(1, At(1), nullptr);
    EXPECT_FALSE(m.HasChangedMatrixSets());
}

TEST_F(NamedMatricesManagerTest, InitDefaultMatrixSetsOnAnEmptyManager)
{
    FakeOwner& a = m.AddOwner(At(4));
    FakeOwner& b = m.AddOwner(At(5));
    // A leftover entry from before the sets existed. On an empty manager it must be overwritten
    // with the identity instead of being kept as the initial placement.
    b.GetNamedMatrices().SetMatrix(1, At(99), nullptr);
    m.nullBetweenOwners = true;
    m.InitDefaultMatrixSets();
    EXPECT_EQ(m.GetMatrixSetNames(),
        (std::map<int32_t, std::wstring>{{1, L"Initial position"}, {2, L"Manual setup"}}));
    EXPECT_EQ(m.GetMatrixSetName(1), NamedMatricesTest::NamedMatricesManager::GetInitialPositionName());
    EXPECT_EQ(m.GetMatrixSetName(2), NamedMatricesTest::NamedMatricesManager::GetManualSetupName());
    EXPECT_EQ(m.GetInitialMatrixSetId(), 1);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), 2);
    EXPECT_EQ(a.GetNamedMatrices().GetMatrices(),
        (NamedMatricesTest::NamedMatrixMap::Matrices{{1, Matrix()}, {2, At(4)}}));
    EXPECT_EQ(b.GetNamedMatrices().GetMatrices(),
        (NamedMatricesTest::NamedMatrixMap::Matrices{{1, Matrix()}, {2, At(5)}}));
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, InitDefaultMatrixSetsOnExistingSetsFillsOnlyEmptyMaps)
{
    Prepare(m);
    FakeOwner& added = m.AddOwner(At(8));
    const Snapshot before = Take(m);
    m.InitDefaultMatrixSets();
    const Snapshot after = Take(m);
    EXPECT_EQ(after.state, before.state);
    // A and B already have entries, so their maps stay as they are: A's entry 2 remains At(2)
    // although its live placement is At(20).
    EXPECT_EQ(after.maps[0], before.maps[0]);
    EXPECT_EQ(after.maps[1], before.maps[1]);
    // An empty map gets the identity for the initial set and the live placement for the current
    // one. Set 3 has neither role and gets no entry.
    const NamedMatricesTest::NamedMatrixMap::Matrices filled{{1, Matrix()}, {2, At(22)}};
    EXPECT_EQ(after.maps[2].GetMatrices(), filled);
    EXPECT_EQ(added.GetNamedMatrices().GetMatrices(),
        (NamedMatricesTest::NamedMatrixMap::Matrices{{1, Matrix()}, {2, At(8)}}));
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, ClearMatrixSetsRemovesTheSetsWithoutHistory)
{
    Prepare(m);
    m.owners[0]->GetNamedMatrices().SetMatrix(9, At(9), nullptr); // entry of no set
    m.events.clear();
    EXPECT_TRUE(m.ClearMatrixSets());
    EXPECT_EQ(m.GetMatrixSetCount(), 0);
    EXPECT_EQ(m.GetInitialMatrixSetId(), -1);
    EXPECT_EQ(m.GetCurrentMatrixSetId(), -1);
    // Entries are removed by the ids of the existing sets, so the one for id 9 survives. The live
    // placements are left alone.
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrices(),
        (NamedMatricesTest::NamedMatrixMap::Matrices{{9, At(9)}}));
    EXPECT_TRUE(m.owners[1]->GetNamedMatrices().IsEmpty());
    EXPECT_EQ(m.owners[0]->live, At(20));
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(m.Notifications().empty());
    // Then the defaults again, as the model does when it resets the arrangement.
    m.InitDefaultMatrixSets();
    EXPECT_EQ(Ids(m), (std::vector<int32_t>{1, 2}));
    // A's map still holds entry 9 and is not empty, yet it is filled, because without any sets the
    // defaults are written for all owners.
    EXPECT_EQ(m.owners[0]->GetNamedMatrices().GetMatrix(2), At(20));
}

TEST_F(NamedMatricesManagerTest, ManagerCommandExchangesTheStateAndNotifiesAfterTheStep)
{
    Prepare(m);
    const NamedMatricesState stored = m.GetNamedMatricesState();
    // Used directly and never put in the history, so Before, Swap and After can be called and
    // checked one at a time.
    HistoryCommandNamedMatricesManager command(nullptr, 0, &m, &stored);
    EXPECT_EQ(command.GetStoredState(), stored);
    m.RenameMatrixSet(1, L"Changed", nullptr);
    const NamedMatricesState changed = m.GetNamedMatricesState();
    m.events.clear();
    command.Before();
    // The manager returns to the stored names and the command now holds the changed ones, ready
    // for the opposite direction. Notices wait for After, so that listeners do not see a
    // half-exchanged step.
    command.Swap();
    EXPECT_EQ(m.GetNamedMatricesState(), stored);
    EXPECT_EQ(command.GetStoredState(), changed);
    EXPECT_TRUE(m.Notifications().empty());
    command.After();
    EXPECT_EQ(m.Notifications(), (Events{"repaint", "components"}));

    // With 1 as the second argument the command neither exchanges nor notifies: it was given the
    // changed state, yet the manager still has the stored one after Swap.
    HistoryCommandNamedMatricesManager otherMode(nullptr, 1, &m, &changed);
    m.events.clear();
    otherMode.Swap();
    otherMode.After();
    EXPECT_EQ(m.GetNamedMatricesState(), stored);
    EXPECT_TRUE(m.Notifications().empty());
}

TEST_F(NamedMatricesManagerTest, LiveMatrixCommandExchangesThePlacement)
{
    FakeOwner& owner = m.AddOwner(At(1));
    // Takes At(1) at construction, so the later move to At(2) is what the first Swap exchanges it
    // with. The second Swap restores At(2).
    HistoryCommandLiveMatrix command(nullptr, &owner);
    owner.live = At(2);
    command.Swap();
    EXPECT_EQ(owner.live, At(1));
    EXPECT_EQ(command.GetStoredMatrix(), At(2));
    command.Swap();
    EXPECT_EQ(owner.live, At(2));
}

} // namespace
