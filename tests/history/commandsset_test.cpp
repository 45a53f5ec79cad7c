/*
 * Tests the scopes that gather several edits into one undo step. Commands added to a scope go to
 * the history manager's current set, which nested scopes share, and update requests go to the
 * notifier's queue. When the outermost scope ends, the set becomes a step and the queued kinds
 * fire; a dumb scope in that place drops both instead. The tests therefore put scopes in inner
 * blocks and check the lists, the queue and the listener before and after the closing brace.
 */
#include "history/commandsset.h"

#include "history/dumbcommandsset.h"
#include "historytestsupport.h"

using HistoryTest::Events;
using HistoryTest::HistoryFixture;
using Vreo::History::CommandsSet;
using Vreo::History::DumbCommandsSet;
using Vreo::History::HistorySet;
using Vreo::History::HistoryUpdateNotifier;

namespace {

using CommandsSetTest = HistoryFixture;

// The notifier keeps its queue in a std::set, so the result is ascending and free of duplicates
// whatever the order of the requests.
std::vector<int> Queued()
{
    const std::set<int32_t>& queued = HistoryUpdateNotifier::Instance().GetQueuedUpdates();
    return std::vector<int>(queued.begin(), queued.end());
}

// An editing operation in the optional-set style: records into the given set,
// or makes its own step when given none.
void EditValue(int& value, int newValue, HistorySet* pSet, const std::string& name, HistoryTest::Events& events)
{
    // Made before the value changes, because undo brings back what the value was at this point.
    auto* command = new HistoryTest::FakeCommand(events, name, &value);
    if (pSet != nullptr) {
        pSet->Add(command);
        value = newValue;
        pSet->RequestUpdate5();
        return;
    }
    // Becomes a step at once, even while some scope is open, and asks for no update.
    auto* own = new HistorySet;
    own->Add(command);
    Vreo::History::HistoryManager::Instance().AddSet(own);
    value = newValue;
}

// Both kinds of scope raise the same counter, and each lowers it again when its block ends.
TEST_F(CommandsSetTest, ScopeCountsItsNesting)
{
    EXPECT_EQ(CommandsSet::GetNestingCount(), 0);
    {
        CommandsSet outer(true);
        EXPECT_TRUE(outer.IsRecording());
        EXPECT_EQ(CommandsSet::GetNestingCount(), 1);
        {
            DumbCommandsSet inner;
            EXPECT_TRUE(inner.IsRecording());
            EXPECT_EQ(CommandsSet::GetNestingCount(), 2);
        }
        EXPECT_EQ(CommandsSet::GetNestingCount(), 1);
    }
    EXPECT_EQ(CommandsSet::GetNestingCount(), 0);
}

// The requests arrive as 5, 0, 5, 6, 2, 0 across three levels and are expected once each in
// ascending order: 0, 2, 5, 6.
TEST_F(CommandsSetTest, NestedScopesMakeOneStepAndFireEachKindOnceAtTheOuterEnd)
{
    int a = 0;
    int b = 0;
    int c = 0;
    {
        CommandsSet outer(true);
        outer.Add(Make("a", &a));
        a = 1;
        outer.RequestUpdate5();
        {
            CommandsSet inner(true);
            inner.Add(Make("b", &b));
            b = 1;
            inner.RequestUpdate0();
            inner.RequestUpdate5();
            {
                CommandsSet innermost(true);
                innermost.Add(Make("c", &c));
                c = 1;
                innermost.RequestUpdate6();
                innermost.RequestUpdate2();
            }
            EXPECT_TRUE(listener.kinds.empty());
            EXPECT_EQ(Manager().GetUndoCount(), 0u);
        }
        EXPECT_TRUE(listener.kinds.empty());
        EXPECT_EQ(Manager().GetUndoCount(), 0u);
        // All three commands, from three different scopes, wait together in the manager's shared
        // set.
        EXPECT_EQ(Manager().GetCurrentSet().GetCount(), 3u);
        // The scope's own list stays empty.
        EXPECT_TRUE(outer.IsEmpty());
        // Kind 0 was already requested by the inner scope; asking again must not make it fire
        // twice.
        outer.RequestUpdate0();
    }
    EXPECT_EQ(listener.kinds, (std::vector<int>{0, 2, 5, 6}));
    EXPECT_TRUE(Queued().empty());
    ASSERT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());

    Manager().Undo();
    EXPECT_EQ(a + b + c, 0);
    // Undo runs in three full passes, each from the newest command to the oldest: all Before
    // calls, then all swaps, then all After calls.
    EXPECT_EQ(events, (Events{"before c", "before b", "before a", "swap c", "swap b", "swap a", "after c",
                          "after b", "after a"}));
    Manager().Redo();
    EXPECT_EQ(a + b + c, 3);
}

TEST_F(CommandsSetTest, EachRequestQueuesItsOwnKind)
{
    // Lambdas rather than member pointers: GCC 12 with UBSan miscalls a local
    // array of pointers to virtual members.
    const std::function<void(CommandsSet&)> requests[] = {
        [](CommandsSet& s) { s.RequestUpdate0(); },
        [](CommandsSet& s) { s.RequestUpdate1(); },
        [](CommandsSet& s) { s.RequestUpdate2(); },
        [](CommandsSet& s) { s.RequestUpdate3(); },
        [](CommandsSet& s) { s.RequestUpdate4(); },
        [](CommandsSet& s) { s.RequestUpdate5(); },
        [](CommandsSet& s) { s.RequestUpdate6(); },
    };
    // One scope per kind, so a request wired to the wrong kind shows both in the queue and in what
    // the listener receives.
    for (int kind = 0; kind < 7; ++kind) {
        listener.kinds.clear();
        {
            CommandsSet scope(true);
            requests[kind](scope);
            EXPECT_EQ(Queued(), std::vector<int>{kind});
            EXPECT_TRUE(listener.kinds.empty());
        }
        EXPECT_EQ(listener.kinds, std::vector<int>{kind});
    }
}

TEST_F(CommandsSetTest, RequestThroughTheBaseTypeIsQueued)
{
    {
        CommandsSet scope(true);
        // Callers that take a HistorySet pointer, as EditValue does, must still reach the scope's
        // own queuing.
        HistorySet& asSet = scope;
        asSet.RequestUpdate3();
        EXPECT_TRUE(listener.kinds.empty());
    }
    EXPECT_EQ(listener.kinds, std::vector<int>{3});
}

// An empty scope must not count as a new step, since recording a step would empty the redo list.
// Its update request still fires.
TEST_F(CommandsSetTest, ScopeThatRecordedNothingLeavesBothListsUnchanged)
{
    int value = 0;
    Manager().AddCommand(Make("kept", &value));
    value = 1;
    Manager().AddCommand(Make("undone", &value));
    value = 2;
    Manager().Undo();
    ASSERT_EQ(Manager().GetUndoCount(), 1u);
    ASSERT_EQ(Manager().GetRedoCount(), 1u);
    ForgetEvents();
    {
        // Both scopes share one block, so they end in reverse order: inner first, then outer.
        CommandsSet outer(true);
        CommandsSet inner(true);
        inner.RequestUpdate4();
    }
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_EQ(Manager().GetRedoCount(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(listener.kinds, std::vector<int>{4});
    // The redo step is not just counted but still works: it takes the value from 1 back to 2.
    Manager().Redo();
    EXPECT_EQ(value, 2);
}

TEST_F(CommandsSetTest, OperationsGivenTheScopeRecordIntoItsStep)
{
    int x = 0;
    int y = 0;
    {
        CommandsSet scope(true);
        EditValue(x, 1, &scope, "x", events);
        EditValue(y, 1, &scope, "y", events);
    }
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    // Each of the two edits requested kind 5, but they share a queue, so it fires once.
    EXPECT_EQ(listener.kinds, std::vector<int>{5});
    Manager().Undo();
    EXPECT_EQ(x + y, 0);
}

// Undo order follows when steps were recorded, not when the edits were made. The scope's commands
// become a step at its end, so an independent step made meanwhile ends up below it.
TEST_F(CommandsSetTest, StepRecordedWithoutTheScopeLandsBeforeTheScopesStep)
{
    int scoped = 0;
    int own = 0;
    {
        CommandsSet scope(true);
        scope.Add(Make("scoped", &scoped));
        scoped = 1;
        // A null set makes EditValue record straight into the manager, past the open scope.
        EditValue(own, 1, nullptr, "own", events);
        EXPECT_EQ(Manager().GetUndoCount(), 1u);
    }
    ASSERT_EQ(Manager().GetUndoCount(), 2u);
    Manager().Undo();
    // The first undo takes back the scope's edit although it was made first; the independent edit
    // stays at 1.
    EXPECT_EQ(scoped, 0);
    EXPECT_EQ(own, 1);
    Manager().Undo();
    EXPECT_EQ(own, 0);
}

// The outermost scope decides. The nested ordinary scope neither makes a step nor fires its
// request, because the enclosing dumb scope throws the whole shared set and the queue away.
TEST_F(CommandsSetTest, DumbScopeLeavesNoStepAndFiresNothing)
{
    int value = 0;
    Manager().AddCommand(Make("kept", &value));
    value = 1;
    Manager().AddCommand(Make("undone", &value));
    value = 2;
    Manager().Undo();
    ForgetEvents();
    int loaded = 0;
    {
        DumbCommandsSet load;
        load.Add(Make("load", &loaded));
        loaded = 1;
        load.RequestUpdate0();
        {
            CommandsSet nested(true);
            nested.Add(Make("nested", &loaded));
            loaded = 2;
            nested.RequestUpdate5();
        }
        {
            DumbCommandsSet nestedDumb;
            nestedDumb.Add(Make("nestedDumb", &loaded));
            loaded = 3;
            nestedDumb.RequestUpdate4();
        }
        EXPECT_EQ(Manager().GetCurrentSet().GetCount(), 3u);
    }
    // The commands are discarded without being swapped, so the loaded state stays in place.
    EXPECT_EQ(loaded, 3);
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_EQ(Manager().GetRedoCount(), 1u);
    EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());
    EXPECT_TRUE(listener.kinds.empty());
    EXPECT_TRUE(Queued().empty());
    // The dropped commands go from newest to oldest, each discarded and then deleted before the
    // next.
    EXPECT_EQ(events, (Events{"discard nestedDumb", "delete nestedDumb", "discard nested", "delete nested",
                          "discard load", "delete load"}));
    Manager().Redo();
    EXPECT_EQ(value, 2);
}

// Being dumb matters at the outermost level alone. Nested in an ordinary scope, its command joins
// the outer step and its request fires with the outer end.
TEST_F(CommandsSetTest, DumbScopeInsideAnOuterScopeBehavesLikeAScope)
{
    int value = 0;
    {
        CommandsSet outer(true);
        {
            DumbCommandsSet inner;
            inner.Add(Make("inner", &value));
            value = 1;
            inner.RequestUpdate1();
        }
        EXPECT_EQ(Manager().GetCurrentSet().GetCount(), 1u);
    }
    EXPECT_EQ(Manager().GetUndoCount(), 1u);
    EXPECT_EQ(listener.kinds, std::vector<int>{1});
    Manager().Undo();
    EXPECT_EQ(value, 0);
}

// Ownership still passes to the scope: the command is discarded and deleted inside Add, not at the
// scope's end. Updates are independent of recording and fire as usual.
TEST_F(CommandsSetTest, ScopeThatDoesNotRecordDiscardsItsCommandsAtOnce)
{
    int value = 0;
    {
        CommandsSet scope(false);
        EXPECT_FALSE(scope.IsRecording());
        scope.Add(Make("dropped", &value));
        // A null command is accepted and leaves no event behind.
        scope.Add(nullptr);
        EXPECT_EQ(events, (Events{"discard dropped", "delete dropped"}));
        EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());
        scope.RequestUpdate2();
    }
    EXPECT_EQ(Manager().GetUndoCount(), 0u);
    EXPECT_EQ(listener.kinds, std::vector<int>{2});
}

TEST_F(CommandsSetTest, RevertRollsBackTheOpenScopesWithoutAStep)
{
    int value = 0;
    {
        CommandsSet outer(true);
        outer.Add(Make("a", &value));
        value = 1;
        {
            CommandsSet inner(true);
            inner.Add(Make("b", &value));
            value = 2;
            // Works on the shared set, so it takes back the outer scope's command too: undoing b
            // gives 1, undoing a gives 0.
            inner.Revert();
            EXPECT_EQ(value, 0);
            EXPECT_TRUE(Manager().GetCurrentSet().IsEmpty());
        }
        // The outer scope remains usable after the revert; this command captures 0, the value that
        // the undo below restores.
        outer.Add(Make("c", &value));
        value = 7;
    }
    // Only what came after the revert is a step.
    ASSERT_EQ(Manager().GetUndoCount(), 1u);
    Manager().Undo();
    EXPECT_EQ(value, 0);
    Manager().Redo();
    EXPECT_EQ(value, 7);
}

// The outer scope must have finished its step before it fires updates. Otherwise the handler's
// command would join that step and there would be one step, not two.
TEST_F(CommandsSetTest, CommandsAddedByTheListenerAfterTheEndMakeTheirOwnStep)
{
    // A handler that edits inside its own scope while the queued kinds fire.
    int value = 0;
    struct EditingListener : HistoryTest::FakeListener
    {
        std::function<void()> onComponents;
        void UpdateComponents() override
        {
            FakeListener::UpdateComponents();
            if (onComponents) {
                onComponents();
            }
        }
    } editing;
    HistoryUpdateNotifier::Instance().SetListener(&editing);
    int handled = 0;
    // The handler itself requests kind 0, which calls it again; the counter makes the second call
    // return early and ends the recursion.
    editing.onComponents = [&] {
        if (handled++ > 0) {
            return;
        }
        CommandsSet scope(true);
        scope.Add(Make("handler", &value));
        value = 10;
        scope.RequestUpdate4();
        scope.RequestUpdate0();
    };
    {
        CommandsSet scope(true);
        scope.Add(Make("edit", &value));
        value = 1;
        scope.RequestUpdate0();
        scope.RequestUpdate5();
    }
    // Kind 0 fires and the handler asks for 4 and 0. The second 0 and the 4 then come ahead of the
    // 5 that was still waiting.
    EXPECT_EQ(editing.kinds, (std::vector<int>{0, 0, 4, 5}));
    EXPECT_EQ(Manager().GetUndoCount(), 2u);
    EXPECT_TRUE(Queued().empty());
    // The replacement listener is a local of this test, so the notifier must not keep pointing at
    // it.
    HistoryUpdateNotifier::Instance().SetListener(&listener);
}

} // namespace
