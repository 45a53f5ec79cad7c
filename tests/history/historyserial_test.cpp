// Its own program: the first command of a process must get serial 1.
#include "history/historycommand.h"
#include "history/historyset.h"

#include "historytestsupport.h"

TEST(HistoryCommandSerial, FirstCommandOfTheProcessGetsOneAndTheNextTwo)
{
    HistoryTest::Events events;
    Vreo::History::HistorySet set;
    auto* first = new HistoryTest::FakeCommand(events, "first");
    set.Add(first);
    EXPECT_EQ(first->GetSerial(), 1);
    EXPECT_EQ(set.GetFirstSerial(), 1);
    auto* second = new HistoryTest::FakeCommand(events, "second");
    set.Add(second);
    EXPECT_EQ(second->GetSerial(), 2);
    EXPECT_EQ(set.GetFirstSerial(), 2);
}
