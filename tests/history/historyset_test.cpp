/*
 * Checks the ordering and ownership rules of a command set through the event list that the fake
 * commands write to. Commands go in at the front, so the list runs newest first; Execute makes
 * three passes over it and leaves it reversed, which lets the same set alternate between undo and
 * redo. Silent mode keeps only the swap pass. The set owns what is added and, when destroyed,
 * discards and deletes the commands in its current order. The last two tests send update requests
 * through the process-wide notifier, which the fixture resets around each test.
 */
#include "history/historyset.h"

#include "historytestsupport.h"

#include <functional>

using HistoryTest::Events;
using HistoryTest::HistoryFixture;
using Vreo::History::HistorySet;

namespace {

using HistorySetTest = HistoryFixture;

TEST_F(HistorySetTest, NewSetIsEmptyAndNotSilent)
{
    HistorySet set;
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.GetCount(), 0u);
    EXPECT_FALSE(set.IsSilent());
    // Zero stands for "no serial": an empty set reports it, and asking whether the set contains it
    // must still give false.
    EXPECT_EQ(set.GetFirstSerial(), 0);
    EXPECT_FALSE(set.ContainsSerial(0));
}

TEST_F(HistorySetTest, AddPutsNewestFirstAndIgnoresNull)
{
    HistorySet set;
    HistoryTest::FakeCommand* a = Make("a");
    HistoryTest::FakeCommand* b = Make("b");
    set.Add(a);
    set.Add(nullptr);
    set.Add(b);
    EXPECT_EQ(set.GetCount(), 2u);
    EXPECT_EQ(set.GetFirstSerial(), b->GetSerial());
    EXPECT_TRUE(set.ContainsSerial(a->GetSerial()));
    EXPECT_TRUE(set.ContainsSerial(b->GetSerial()));
    // b is the newest command made, so the serial after it has not been handed out yet.
    EXPECT_FALSE(set.ContainsSerial(b->GetSerial() + 1));
    EXPECT_FALSE(set.ContainsSerial(0));
}

TEST_F(HistorySetTest, SerialsAreUniqueAndGrowByOnePerCommand)
{
    HistorySet set;
    int previous = 0;
    for (int i = 0; i < 5; ++i) {
        HistoryTest::FakeCommand* command = Make("c" + std::to_string(i));
        EXPECT_GT(command->GetSerial(), 0);
        // Earlier tests in the same process may have used up serials, so the first value is
        // unknown and only the step between neighbours is checked.
        if (previous != 0) {
            EXPECT_EQ(command->GetSerial(), previous + 1);
        }
        previous = command->GetSerial();
        set.Add(command);
    }
}

TEST_F(HistorySetTest, ExecuteRunsBeforeThenSwapThenAfterAndReverses)
{
    HistorySet set;
    set.Add(Make("a"));
    set.Add(Make("b"));
    set.Add(Make("c"));
    set.Execute();
    EXPECT_EQ(events, (Events{"before c", "before b", "before a", "swap c", "swap b", "swap a", "after c",
                          "after b", "after a"}));
    ForgetEvents();
    set.Execute();
    EXPECT_EQ(events, (Events{"before a", "before b", "before c", "swap a", "swap b", "swap c", "after a",
                          "after b", "after c"}));
    ForgetEvents();
    set.Execute();
    EXPECT_EQ(events, (Events{"before c", "before b", "before a", "swap c", "swap b", "swap a", "after c",
                          "after b", "after a"}));
}

TEST_F(HistorySetTest, SilentExecutionOnlySwapsAndStillReverses)
{
    // Each command captures the value at construction: a holds 1, b holds 2, and the live value is
    // 3. The first run swaps b (value 2, b holds 3) and then a (value 1, a holds 2). The second
    // run goes a, then b, and brings the value back through 2 to 3. Without the reversal the
    // second run would end on the wrong value.
    int value = 1;
    HistorySet set;
    set.Add(Make("a", &value));
    value = 2;
    set.Add(Make("b", &value));
    value = 3;
    set.SetSilent(true);
    EXPECT_TRUE(set.IsSilent());
    set.Execute();
    EXPECT_EQ(events, (Events{"swap b", "swap a"}));
    EXPECT_EQ(value, 1);
    ForgetEvents();
    set.Execute();
    EXPECT_EQ(events, (Events{"swap a", "swap b"}));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(listener.kinds.empty());
}

TEST_F(HistorySetTest, DestructionDiscardsThenDeletesEachCommandInListOrder)
{
    {
        // The inner block destroys the set while the event list, a fixture member, is still alive
        // to receive the delete entries.
        HistorySet set;
        set.Add(Make("a"));
        set.Add(Make("b"));
    }
    EXPECT_EQ(events, (Events{"discard b", "delete b", "discard a", "delete a"}));
}

TEST_F(HistorySetTest, DestructionAfterAnExecutionFollowsTheReversedOrder)
{
    {
        HistorySet set;
        set.Add(Make("a"));
        set.Add(Make("b"));
        // The list is b, a before this run and a, b after it; destruction walks the latter.
        set.Execute();
        ForgetEvents();
    }
    EXPECT_EQ(events, (Events{"discard a", "delete a", "discard b", "delete b"}));
}

struct RequestCase
{
    std::function<void(HistorySet&)> request;
    int kind;
};

// Lambdas rather than member pointers: GCC 12 with UBSan miscalls arrays of
// pointers to virtual members.
const RequestCase kRequests[] = {
    {[](HistorySet& s) { s.RequestUpdate0(); }, 0},
    {[](HistorySet& s) { s.RequestUpdate1(); }, 1},
    {[](HistorySet& s) { s.RequestUpdate2(); }, 2},
    {[](HistorySet& s) { s.RequestUpdate3(); }, 3},
    {[](HistorySet& s) { s.RequestUpdate4(); }, 4},
    {[](HistorySet& s) { s.RequestUpdate5(); }, 5},
    {[](HistorySet& s) { s.RequestUpdate6(); }, 6},
};

TEST_F(HistorySetTest, PlainSetSendsEachUpdateKindAtOnce)
{
    HistorySet set;
    for (const RequestCase& c : kRequests) {
        listener.kinds.clear();
        c.request(set);
        EXPECT_EQ(listener.kinds, std::vector<int>{c.kind}) << "kind " << c.kind;
        EXPECT_TRUE(Vreo::History::HistoryUpdateNotifier::Instance().GetQueuedUpdates().empty());
    }
}

TEST_F(HistorySetTest, PlainSetWithoutListenerSendsNothing)
{
    Vreo::History::HistoryUpdateNotifier::Instance().SetListener(nullptr);
    HistorySet set;
    for (const RequestCase& c : kRequests) {
        c.request(set);
    }
    EXPECT_TRUE(listener.kinds.empty());
    EXPECT_TRUE(Vreo::History::HistoryUpdateNotifier::Instance().GetQueuedUpdates().empty());
}

} // namespace
