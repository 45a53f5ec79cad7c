/*
 * Tests the undo and redo lists of the history manager: how steps enter them, move between them
 * and leave them. A command is made while its subject still holds the old value, handed to the
 * manager, which then owns it, and the subject is changed afterwards; undo and redo swap the
 * stored value with the current one. Fake commands log their calls into a shared event list, so
 * the tests can check the order of calls and deletions as well as the values. Later parts cover
 * additions made while a step runs, series of edits that share a step, and ending the current set
 * by hand.
 */
#include "history/historymanager.h"

#include "history/historyupdatecounter.h"
#include "historytestsupport.h"

#include <memory>

using HistoryTest::Events;
using HistoryTest::FakeCommand;
using HistoryTest::HistoryFixture;
using Vreo::History::CommandsSet;
using Vreo::History::HistorySet;

namespace {

// The text is compared in full with the captured log, so it must match the manager's message
// exactly.
const char kAddingError[] = "ERROR: Adding history during undo/redo";

class HistoryManagerTest : public HistoryFixture
{
protected:
    // Records one edit of value (old -> new) as its own step.
    void Edit(int& value, int newValue, const std::string& name)
    {
        // The command has to be made before the assignment below; made after it, the command would
        // hold newValue and undo would change nothing.
        Manager().AddCommand(Make(name, &value));
        value = newValue;
    }
};

// The serial is 0 while there is no step, so 0 serves as "no command".
TEST_F(HistoryManagerTest, StartsEmpty)
{
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
    EXPECT_FALSE(Manager().IsInUndoRedo());
    EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());
    EXPECT_EQ(Manager().GetLastCommandSerial(), 0);
}

// The third pass undoes a step that was already redone, which shows that the swap can be repeated
// in either direction.
TEST_F(HistoryManagerTest, UndoAndRedoOfOneCommandStep)
{
    int value = 1;
    Edit(value, 2, "edit");
    ASSERT_EQ(Manager().GetUndoCount(), 1u);

    Manager().Undo();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(Manager().GetRedoCount(), 1u);

    Manager().Redo();
    EXPECT_EQ(value, 2);
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);

    Manager().Undo();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(events, (Events{"before edit", "swap edit", "after edit", "before edit", "swap edit", "after edit",
                          "before edit", "swap edit", "after edit"}));
    EXPECT_FALSE(Manager().IsInUndoRedo());
}

TEST_F(HistoryManagerTest, UndoAndRedoWalkTheStepsInOrder)
{
    int value = 0;
    Edit(value, 1, "first");
    Edit(value, 2, "second");
    Edit(value, 3, "third");

    // One call more than there are steps: the fourth undo finds an empty list and leaves the value
    // at 0. The redo loop below does the same at 3.
    const int expectedAfterUndo[] = {2, 1, 0, 0};
    for (const int expected : expectedAfterUndo) {
        Manager().Undo();
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(Manager().GetRedoCount(), 3u);
    const int expectedAfterRedo[] = {1, 2, 3, 3};
    for (const int expected : expectedAfterRedo) {
        Manager().Redo();
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(Manager().GetUndoCount(), 3u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
}

// Redo must run the commands in the opposite order to undo. The second undo checks that a redo
// puts the order back as it was.
TEST_F(HistoryManagerTest, MultiCommandStepSwapsInOppositeOrdersAndRestoresBothStates)
{
    int a = 1;
    int b = 10;
    auto* set = new HistorySet;
    set->Add(Make("a", &a));
    a = 2;
    set->Add(Make("b", &b));
    b = 20;
    Manager().AddSet(set);
    ASSERT_EQ(Manager().GetUndoCount(), 1u);

    Manager().Undo();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 10);
    // Each phase covers the whole set before the next begins, so no swap runs until both commands
    // have had their Before call.
    EXPECT_EQ(events, (Events{"before b", "before a", "swap b", "swap a", "after b", "after a"}));
    ForgetEvents();

    Manager().Redo();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(events, (Events{"before a", "before b", "swap a", "swap b", "after a", "after b"}));
    ForgetEvents();

    Manager().Undo();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(events, (Events{"before b", "before a", "swap b", "swap a", "after b", "after a"}));
}

// This is where the reversed order matters. The commands hold 1 and 2; undoing the second first
// gives 2 and then 1, while the other order would end at 2.
TEST_F(HistoryManagerTest, TwoEditsOfOneSubjectInOneStepUndoToTheFirstState)
{
    int value = 1;
    auto* set = new HistorySet;
    set->Add(Make("first", &value));
    value = 2;
    set->Add(Make("second", &value));
    value = 3;
    Manager().AddSet(set);
    Manager().Undo();
    EXPECT_EQ(value, 1);
    Manager().Redo();
    EXPECT_EQ(value, 3);
}

TEST_F(HistoryManagerTest, UndoAndRedoOnEmptyListsDoNothing)
{
    Manager().Undo();
    Manager().Redo();
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
    EXPECT_TRUE(events.empty());
}

// Outside undo and redo a null is dropped quietly. During execution it is logged like any other
// addition, as the parameterized test below shows.
TEST_F(HistoryManagerTest, NullCommandAndNullSetAreIgnored)
{
    Manager().AddCommand(nullptr);
    Manager().AddSet(nullptr);
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
}

TEST_F(HistoryManagerTest, RecordingAStepEmptiesTheRedoList)
{
    int value = 0;
    Edit(value, 1, "first");
    Edit(value, 2, "second");
    Manager().Undo();
    Manager().Undo();
    ASSERT_EQ(Manager().GetRedoCount(), 2u);
    ForgetEvents();

    // The new edit replaces the undone branch: both steps waiting for redo are released, leaving
    // this one as the sole step.
    Edit(value, 5, "third");
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
    // The redo steps are deleted oldest first in list order: "second" was undone first.
    EXPECT_EQ(events, (Events{"discard second", "delete second", "discard first", "delete first"}));
}

TEST_F(HistoryManagerTest, EverySortOfRecordingEmptiesTheRedoList)
{
    // The three ways in: a single command, a finished set, and a scope that commits when its block
    // ends.
    const std::function<void()> recorders[] = {
        [this] { Manager().AddCommand(Make("new")); },
        [this] {
            auto* set = new HistorySet;
            set->Add(Make("new"));
            Manager().AddSet(set);
        },
        [this] {
            CommandsSet scope(true);
            scope.Add(Make("new"));
        },
    };
    for (const auto& record : recorders) {
        // Every pass expects exactly one undo step, so the steps of the previous recorder must go
        // first.
        ResetHistory();
        int value = 0;
        Edit(value, 1, "old");
        Manager().Undo();
        ASSERT_EQ(Manager().GetRedoCount(), 1u);
        record();
        EXPECT_EQ(Manager().GetUndoCount(), 1u);
        EXPECT_EQ(Manager().GetRedoCount(), 0u);
    }
}

TEST_F(HistoryManagerTest, EmptySetIsDeletedAndKeepsTheRedoList)
{
    int value = 0;
    Edit(value, 1, "old");
    Manager().Undo();
    // The manager takes ownership of this set although it makes no step of it. The redo list
    // survives because nothing was recorded.
    Manager().AddSet(new HistorySet);
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(Manager().GetRedoCount(), 1u);
    Manager().Redo();
    EXPECT_EQ(value, 1);
}

// The lists go in a fixed order, undo steps from the oldest and then the redo steps. The set still
// being gathered belongs to neither list and is left alone.
TEST_F(HistoryManagerTest, ClearDeletesUndoThenRedoStepsAndKeepsTheCurrentSet)
{
    int value = 0;
    Edit(value, 1, "u1");
    Edit(value, 2, "u2");
    Edit(value, 3, "r");
    Manager().Undo();
    // Goes into the current set without a commit, so it is not a step and does not empty the redo
    // list.
    Manager().AddToCurrentSet(Make("current"));
    ForgetEvents();

    Manager().Clear();
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
    EXPECT_EQ(events, (Events{"discard u1", "delete u1", "discard u2", "delete u2", "discard r", "delete r"}));
    EXPECT_EQ(Manager().GetCurrentSet().GetCount(), 1u);
}

TEST_F(HistoryManagerTest, ClearRedoKeepsTheUndoSteps)
{
    int value = 0;
    Edit(value, 1, "u");
    Edit(value, 2, "r");
    Manager().Undo();
    ForgetEvents();
    Manager().ClearRedo();
    EXPECT_EQ(events, (Events{"discard r", "delete r"}));
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
    // The remaining step must still work after its neighbour in the redo list was deleted.
    Manager().Undo();
    EXPECT_EQ(value, 0);
}

TEST_F(HistoryManagerTest, UndoMovesTheSameStepToRedoWithoutCopying)
{
    int value = 0;
    FakeCommand* command = Make("edit", &value);
    // The serial is what identifies this command later, after the step has travelled to the redo
    // list and back.
    const int serial = command->GetSerial();
    Manager().AddCommand(command);
    value = 1;
    Manager().Undo();
    Manager().Redo();
    // Nothing deleted or re-made on the way, and the step still holds the command.
    EXPECT_EQ(std::count(events.begin(), events.end(), "delete edit"), 0);
    EXPECT_TRUE(Manager().LastSetContainsSerial(serial));
}

// Adding history from inside a command's Swap or After while a step executes.
enum class Addition { Command, Set, NullCommand, NullSet, ScopeCommit };

// One way of adding history while a step executes. The cases mix the kind of addition with the
// hook it comes from and the direction of the run.
struct DuringExecutionCase
{
    const char* label;
    Addition addition;
    // True adds from the Swap hook, false from the After hook.
    bool fromSwap;
    bool redo;
    Events rejectedEvents; // what happened to the rejected addition
};

// GoogleTest finds this by the argument's type and prints the label for the parameter in place of
// its raw bytes.
void PrintTo(const DuringExecutionCase& c, std::ostream* os)
{
    *os << c.label;
}

class HistoryDuringExecutionTest : public HistoryManagerTest,
                                   public ::testing::WithParamInterface<DuringExecutionCase>
{
};

// An addition during undo or redo would change the lists the manager is working on. It must be
// refused with one log line, its commands released, and the executing step moved to the other list
// as if nothing had happened.
TEST_P(HistoryDuringExecutionTest, IsLoggedAndDropped)
{
    const DuringExecutionCase& c = GetParam();
    const TestSupport::LogCapture log{QString::fromLatin1(c.label)};

    int value = 0;
    int other = 0;
    FakeCommand* command = Make("step", &value);
    // Runs later, from inside the command. It captures locals by reference, so it must not be
    // called after this test body returns.
    const std::function<void()> add = [this, &c, &other] {
        // Confirms that the hook really runs during execution; otherwise the addition would be an
        // ordinary one.
        EXPECT_TRUE(Manager().IsInUndoRedo());
        switch (c.addition) {
        case Addition::Command:
            Manager().AddCommand(Make("added", &other));
            break;
        case Addition::Set: {
            auto* set = new HistorySet;
            set->Add(Make("added", &other));
            Manager().AddSet(set);
            break;
        }
        case Addition::NullCommand:
            Manager().AddCommand(nullptr);
            break;
        case Addition::NullSet:
            Manager().AddSet(nullptr);
            break;
        // The refusal comes when the scope ends and tries to commit, not when the command is added
        // to it.
        case Addition::ScopeCommit: {
            CommandsSet scope(true);
            scope.Add(Make("added", &other));
            scope.RequestUpdate4();
            break;
        }
        }
    };
    Manager().AddCommand(command);
    value = 1;
    // For the redo cases the step has to be undone first. The hook is installed after that, so
    // this preparatory undo does not trigger the addition.
    if (c.redo) {
        Manager().Undo();
    }
    if (c.fromSwap) {
        command->onSwap = add;
    } else {
        command->onAfter = add;
    }
    // Drops the events of the preparation, leaving those of the run under test.
    ForgetEvents();

    if (c.redo) {
        Manager().Redo();
        EXPECT_EQ(value, 1);
        EXPECT_EQ(Manager().GetUndoCount(), 1u);
        EXPECT_EQ(Manager().GetRedoCount(), 0u);
    } else {
        Manager().Undo();
        EXPECT_EQ(value, 0);
        EXPECT_EQ(Manager().GetUndoCount(), 0u);
        EXPECT_EQ(Manager().GetRedoCount(), 1u);
    }
    EXPECT_FALSE(Manager().IsInUndoRedo());
    // A refused scope must not leave its command behind in the current set, where the next commit
    // would pick it up.
    EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());

    Events rejected;
    // The step's own before, swap and after events are mixed in; the rejected command is
    // recognised by its name.
    for (const std::string& e : events) {
        if (e.find("added") != std::string::npos) {
            rejected.push_back(e);
        }
    }
    EXPECT_EQ(rejected, c.rejectedEvents);
    // Exactly one line is expected, for a null addition as well.
    EXPECT_EQ(log.Messages(), QStringList{kAddingError});

    // The step that was executing is intact and still works.
    command->onSwap = nullptr;
    // With the hooks cleared, running the step again below does not attempt another addition.
    command->onAfter = nullptr;
    if (c.redo) {
        Manager().Undo();
        EXPECT_EQ(value, 0);
    } else {
        Manager().Redo();
        EXPECT_EQ(value, 1);
    }
}

// A single rejected command is deleted without Discard; a rejected set runs
// Discard on its commands.
const Events kDeletedOnly = {"delete added"};
// The scope cases expect this too, because a scope hands over its commands as a set.
const Events kDiscarded = {"discard added", "delete added"};

INSTANTIATE_TEST_SUITE_P(Additions, HistoryDuringExecutionTest,
    ::testing::Values(DuringExecutionCase{"command-swap-undo", Addition::Command, true, false, kDeletedOnly},
        DuringExecutionCase{"command-after-redo", Addition::Command, false, true, kDeletedOnly},
        DuringExecutionCase{"set-swap-redo", Addition::Set, true, true, kDiscarded},
        DuringExecutionCase{"set-after-undo", Addition::Set, false, false, kDiscarded},
        DuringExecutionCase{"nullcommand-after-undo", Addition::NullCommand, false, false, {}},
        DuringExecutionCase{"nullset-swap-redo", Addition::NullSet, true, true, {}},
        DuringExecutionCase{"scope-swap-undo", Addition::ScopeCommit, true, false, kDiscarded},
        DuringExecutionCase{"scope-after-redo", Addition::ScopeCommit, false, true, kDiscarded}),
    [](const ::testing::TestParamInfo<DuringExecutionCase>& info) {
        // GoogleTest accepts letters, digits and underscores in the names of parameterized tests,
        // so the dashes of the label are replaced: command-swap-undo becomes command_swap_undo.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The counterpart of the refusals above: the flag that marks execution must be down again after
// undo and redo, or the scope here would be logged and dropped.
TEST_F(HistoryManagerTest, RecordingOutsideUndoWritesNoLogLine)
{
    const TestSupport::LogCapture log{QStringLiteral("quiet")};
    int value = 0;
    Edit(value, 1, "edit");
    Manager().Undo();
    Manager().Redo();
    {
        CommandsSet scope(true);
        scope.Add(Make("scoped"));
    }
    EXPECT_TRUE(log.Messages().isEmpty());
}

// Refusing the commands does not cancel the updates. The scope fires its queue at its end even
// though its set was dropped.
TEST_F(HistoryManagerTest, ScopeCommitDuringUndoStillFiresItsQueuedUpdates)
{
    int value = 0;
    FakeCommand* command = Make("step", &value);
    command->onAfter = [this] {
        CommandsSet scope(true);
        scope.Add(Make("added"));
        scope.RequestUpdate4();
    };
    Manager().AddCommand(command);
    Manager().Undo();
    EXPECT_EQ(listener.kinds, std::vector<int>{4});
    EXPECT_EQ(Manager().GetRedoCount(), 1u);
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
}

// Shows why Before and After are separate passes: with all Before calls ahead of the first swap,
// observers see the final state and not the steps between.
TEST_F(HistoryManagerTest, CommandsMutedByAnUpdateCounterNotifyOnlyAfterAllSwaps)
{
    // An item that notifies only while its counter is 0; its commands mute it
    // in Before and notify in After.
    struct Item : Vreo::History::HistoryUpdateCounter
    {
        int value = 0;
        Events* events = nullptr;
        void Changed()
        {
            if (GetUpdateCount() == 0) {
                events->push_back("changed " + std::to_string(value));
            }
        }
    };
    struct ItemCommand : Vreo::History::HistoryCommand
    {
        Item& item;
        int stored;
        // Stores the value at the time of construction, so each command must be created before the
        // edit it covers.
        explicit ItemCommand(Item& i) : HistoryCommand(nullptr), item(i), stored(i.value) {}
        void Before() override { item.Increment(); }
        void Swap() override
        {
            std::swap(item.value, stored);
            // Silent here, because Before has already raised the counter.
            item.Changed();
        }
        void After() override
        {
            item.Decrement();
            // Notifies when this was the last decrement; with other commands of the set still
            // pending, the counter is above 0 and it stays silent.
            item.Changed();
        }
        void Discard() override {}
    };
    Item item;
    item.events = &events;
    auto* set = new HistorySet;
    // This command holds 0 and the next one 1. Undo raises the counter to 2, swaps to 1 and then
    // 0, and the counter falls to 1 and then 0, giving the single notice "changed 0".
    set->Add(new ItemCommand(item));
    item.value = 1;
    set->Add(new ItemCommand(item));
    item.value = 2;
    Manager().AddSet(set);
    Manager().Undo();
    // Muted through both swaps; the first After still sees the second's increment.
    EXPECT_EQ(events, (Events{"changed 0"}));
    EXPECT_EQ(item.GetUpdateCount(), 0);
    EXPECT_EQ(item.value, 0);
}

// Coalescing of edit series.
TEST_F(HistoryManagerTest, LastSetContainsSerialOnlyForTheNewestStepWithoutRedo)
{
    // A matching serial tells a caller that its last command can still absorb a further change.
    // That holds for the newest step, and just as long as the redo list is empty.
    int value = 0;
    FakeCommand* first = Make("first", &value);
    Manager().AddCommand(first);
    FakeCommand* second = Make("second", &value);
    Manager().AddCommand(second);

    EXPECT_TRUE(Manager().LastSetContainsSerial(second->GetSerial()));
    EXPECT_FALSE(Manager().LastSetContainsSerial(first->GetSerial()));
    // 0 matches nothing, so a subject that has not recorded yet can use it as its starting serial.
    EXPECT_FALSE(Manager().LastSetContainsSerial(0));
    EXPECT_EQ(Manager().GetLastCommandSerial(), second->GetSerial());

    Manager().Undo();
    // Nothing matches while something can be redone, not even the newest undo step.
    EXPECT_FALSE(Manager().LastSetContainsSerial(first->GetSerial()));
    EXPECT_FALSE(Manager().LastSetContainsSerial(second->GetSerial()));
    EXPECT_EQ(Manager().GetLastCommandSerial(), 0);

    // Redo empties the redo list again, so the step counts as the newest once more.
    Manager().Redo();
    EXPECT_TRUE(Manager().LastSetContainsSerial(second->GetSerial()));
    EXPECT_EQ(Manager().GetLastCommandSerial(), second->GetSerial());
}

TEST_F(HistoryManagerTest, LastCommandSerialIsTheNewestCommandOfTheNewestStep)
{
    EXPECT_EQ(Manager().GetLastCommandSerial(), 0);
    auto* set = new HistorySet;
    FakeCommand* older = Make("older");
    FakeCommand* newer = Make("newer");
    set->Add(older);
    set->Add(newer);
    Manager().AddSet(set);
    EXPECT_EQ(Manager().GetLastCommandSerial(), newer->GetSerial());
    // The match looks through the whole step, whereas GetLastCommandSerial reports its last
    // command.
    EXPECT_TRUE(Manager().LastSetContainsSerial(older->GetSerial()));
    EXPECT_TRUE(Manager().LastSetContainsSerial(newer->GetSerial()));
}

TEST_F(HistoryManagerTest, AnEditSeriesMakesOneStepUntilAnotherStepIsRecorded)
{
    // A subject that keeps the serial of its last command, as the brush radius does.
    int radius = 10;
    int savedSerial = 0;
    const auto setRadius = [&](int newRadius) {
        // While the last command is still the newest, no new one is needed: it already holds the
        // value from before the series, and undo swaps that back.
        if (!Manager().LastSetContainsSerial(savedSerial)) {
            FakeCommand* command = Make("radius", &radius);
            Manager().AddCommand(command);
            savedSerial = command->GetSerial();
        }
        radius = newRadius;
    };
    // This call records a command holding 10; the next two merely change the radius, so three
    // calls make one step.
    setRadius(11);
    setRadius(12);
    setRadius(13);
    EXPECT_EQ(Manager().GetUndoCount(), 1u);

    int other = 0;
    Edit(other, 1, "other"); // ends the series
    // Starts a second series whose command holds 13, the third step after the first series and the
    // other edit.
    setRadius(14);
    EXPECT_EQ(Manager().GetUndoCount(), 3u);

    Manager().Undo();
    EXPECT_EQ(radius, 13);
    // The step of the other edit is now the newest, and a redo is waiting. A new command holding
    // 13 is recorded, which drops the undone step and brings the count from 2 back to 3.
    setRadius(20); // an undo ends the series too
    EXPECT_EQ(Manager().GetUndoCount(), 3u);
    EXPECT_EQ(Manager().GetRedoCount(), 0u);
    Manager().Undo();
    EXPECT_EQ(radius, 13);
    Manager().Undo();
    // The two undos take back the other edit and then the first series, whose one command returns
    // the radius straight from 13 to 10.
    Manager().Undo();
    EXPECT_EQ(radius, 10);
}

// Ending the current set directly.
TEST_F(HistoryManagerTest, CommitOfAnEmptyCurrentSetRecordsNothing)
{
    int value = 0;
    Edit(value, 1, "old");
    Manager().Undo();
    // With nothing gathered, a commit must not act as a recording, or it would cost the user the
    // redo step.
    Manager().CommitCurrentSet();
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(Manager().GetRedoCount(), 1u);
}

// The three ways to end the current set: commit makes it a step, discard drops the commands and
// keeps the edits, revert undoes the edits and then drops the commands.
TEST_F(HistoryManagerTest, CommitDiscardAndRevertOfTheCurrentSet)
{
    int value = 0;
    Manager().AddToCurrentSet(Make("a", &value));
    value = 1;
    Manager().AddToCurrentSet(Make("b", &value));
    value = 2;
    Manager().CommitCurrentSet();
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());
    Manager().Undo();
    EXPECT_EQ(value, 0);
    Manager().Redo();
    EXPECT_EQ(value, 2);
    ForgetEvents();

    Manager().AddToCurrentSet(Make("c", &value));
    value = 3;
    Manager().DiscardCurrentSet();
    EXPECT_EQ(events, (Events{"discard c", "delete c"}));
    // Discard does not swap, so the edit to 3 stays although it can no longer be undone.
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    ForgetEvents();

    Manager().AddToCurrentSet(Make("d", &value));
    value = 4;
    Manager().AddToCurrentSet(Make("e", &value));
    value = 5;
    // The commands hold 3 and 4. Undoing e gives 4, undoing d gives 3, the value before this set
    // was begun.
    Manager().RevertCurrentSet();
    EXPECT_EQ(value, 3);
    // The undo passes run from e to d, but the release afterwards goes from d to e.
    EXPECT_EQ(events, (Events{"before e", "before d", "swap e", "swap d", "after e", "after d", "discard d",
                          "delete d", "discard e", "delete e"}));
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());
}

} // namespace
