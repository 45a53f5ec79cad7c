/*
 * Checks the process-wide notifier that passes numbered updates to a single listener, either at
 * once through SendUpdate or later through a queue. QueueUpdate only stores a kind;
 * FireQueuedUpdates then calls the listener once per distinct kind from 0 to 6 in ascending order
 * and leaves the queue empty. With no listener set, firing still empties the queue. Queue and
 * listener are shared by the whole process, so the tests rely on the fixture to reset both.
 */
#include "history/historyupdatenotifier.h"

#include "historytestsupport.h"

using HistoryTest::HistoryFixture;
using Vreo::History::HistoryUpdateNotifier;

namespace {

using HistoryUpdateNotifierTest = HistoryFixture;

HistoryUpdateNotifier& Notifier()
{
    return HistoryUpdateNotifier::Instance();
}

TEST_F(HistoryUpdateNotifierTest, IsOneInstance)
{
    EXPECT_EQ(&HistoryUpdateNotifier::Instance(), &HistoryUpdateNotifier::Instance());
    EXPECT_EQ(Notifier().GetListener(), &listener);
}

struct FireCase
{
    const char* label;
    std::vector<int> queued;
    std::vector<int> fired;
};

const FireCase kFireCases[] = {
    {"duplicates fire once, ascending", {5, 0, 5}, {0, 5}},
    {"every kind", {6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6}},
    {"kinds outside 0..6 are skipped", {7, -1, 3, 100}, {3}},
    {"nothing queued", {}, {}},
};

TEST_F(HistoryUpdateNotifierTest, FiresQueuedKindsOnceInAscendingOrderAndEmptiesTheQueue)
{
    for (const FireCase& c : kFireCases) {
        listener.kinds.clear();
        for (const int kind : c.queued) {
            Notifier().QueueUpdate(kind);
        }
        EXPECT_TRUE(listener.kinds.empty()) << c.label;
        Notifier().FireQueuedUpdates();
        EXPECT_EQ(listener.kinds, c.fired) << c.label;
        EXPECT_TRUE(Notifier().GetQueuedUpdates().empty()) << c.label;
        // The record is not cleared before this second firing, so a kind left in the queue would
        // show up as an extra entry.
        Notifier().FireQueuedUpdates();
        EXPECT_EQ(listener.kinds, c.fired) << c.label << ": fired again";
    }
}

TEST_F(HistoryUpdateNotifierTest, FiringWithoutListenerEmptiesTheQueueAndCallsNothing)
{
    Notifier().SetListener(nullptr);
    Notifier().QueueUpdate(0);
    Notifier().QueueUpdate(4);
    Notifier().FireQueuedUpdates();
    EXPECT_TRUE(Notifier().GetQueuedUpdates().empty());
    // Putting the listener back and firing again shows that the two kinds were dropped, not held
    // until a listener appeared.
    Notifier().SetListener(&listener);
    Notifier().FireQueuedUpdates();
    EXPECT_TRUE(listener.kinds.empty());
}

TEST_F(HistoryUpdateNotifierTest, ClearEmptiesTheQueueWithoutCalling)
{
    Notifier().QueueUpdate(2);
    Notifier().QueueUpdate(6);
    Notifier().ClearQueuedUpdates();
    EXPECT_TRUE(Notifier().GetQueuedUpdates().empty());
    Notifier().FireQueuedUpdates();
    EXPECT_TRUE(listener.kinds.empty());
}

TEST_F(HistoryUpdateNotifierTest, SendUpdateCallsTheOperationOfTheKindAtOnce)
{
    // The range runs one past each end, so -1 and 7 must reach no operation while 0 to 6 each
    // reach their own.
    for (int kind = -1; kind <= 7; ++kind) {
        listener.kinds.clear();
        Notifier().SendUpdate(kind);
        const std::vector<int> expected = kind >= 0 && kind <= 6 ? std::vector<int>{kind} : std::vector<int>{};
        EXPECT_EQ(listener.kinds, expected) << "kind " << kind;
        EXPECT_TRUE(Notifier().GetQueuedUpdates().empty());
    }
    listener.kinds.clear();
    Notifier().SetListener(nullptr);
    Notifier().SendUpdate(0);
    EXPECT_TRUE(listener.kinds.empty());
}

TEST_F(HistoryUpdateNotifierTest, KindQueuedByAHandlerWaitsForTheNextFiring)
{
    struct QueueingListener : HistoryTest::FakeListener
    {
        void GeometryRepaint() override
        {
            // The base call records kind 4; without it the override would hide the notification
            // from the checks below.
            FakeListener::GeometryRepaint();
            HistoryUpdateNotifier::Instance().QueueUpdate(0);
        }
    } queueing;
    Notifier().SetListener(&queueing);
    Notifier().QueueUpdate(4);
    // Firing 4 runs the handler, which queues 0. That 0 must stay queued and not join the running
    // pass, so the record is {4} here and {4, 0} only after the next firing.
    Notifier().FireQueuedUpdates();
    EXPECT_EQ(queueing.kinds, std::vector<int>{4});
    EXPECT_EQ(std::vector<int>(Notifier().GetQueuedUpdates().begin(), Notifier().GetQueuedUpdates().end()),
        std::vector<int>{0});
    Notifier().FireQueuedUpdates();
    EXPECT_EQ(queueing.kinds, (std::vector<int>{4, 0}));
    // The local listener dies with this test body, before TearDown runs, so the notifier must stop
    // pointing at it first.
    Notifier().SetListener(&listener);
}

} // namespace
