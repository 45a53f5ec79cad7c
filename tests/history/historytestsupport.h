#pragma once

// Fakes shared by the history tests: commands that write every call into a
// shared event list and exchange an int with a subject, and a listener that
// records the update kinds it receives.

#include "history/commandsset.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/historyupdatelistener.h"
#include "history/historyupdatenotifier.h"
#include "support/logcapture.h"
#include "support/recordingupdatelistener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace HistoryTest {

using Events = std::vector<std::string>;

// Captures *subject at construction; Swap exchanges the capture with it.
class FakeCommand : public Vreo::History::HistoryCommand
{
public:
    FakeCommand(Events& events, std::string name, int* subject = nullptr)
        : HistoryCommand(nullptr)
        , m_events(events)
        , m_name(std::move(name))
        , m_subject(subject)
        , m_stored(subject != nullptr ? *subject : 0)
    {
    }
    ~FakeCommand() override { m_events.push_back("delete " + m_name); }

    void Before() override { m_events.push_back("before " + m_name); }
    void Swap() override
    {
        m_events.push_back("swap " + m_name);
        if (m_subject != nullptr) {
            std::swap(*m_subject, m_stored);
        }
        if (onSwap) {
            onSwap();
        }
    }
    void After() override
    {
        m_events.push_back("after " + m_name);
        if (onAfter) {
            onAfter();
        }
    }
    void Discard() override { m_events.push_back("discard " + m_name); }

    std::function<void()> onSwap;
    std::function<void()> onAfter;

private:
    Events& m_events;
    std::string m_name;
    int* m_subject;
    int m_stored;
};

// A class of its own, so that listeners derived from it in the tests can
// call FakeListener::GeometryRepaint and the like.
class FakeListener : public TestSupport::RecordingUpdateListener
{
};

// Every test starts and ends with an empty history, no open scope, an empty
// update queue and a fresh listener: the manager and the notifier are
// process-wide and a test binary run alone runs every test in one process.
class HistoryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        ASSERT_EQ(Vreo::History::CommandsSet::GetNestingCount(), 0);
        Vreo::History::HistoryUpdateNotifier::Instance().SetListener(&listener);
    }

    void TearDown() override
    {
        ResetHistory();
        Vreo::History::HistoryUpdateNotifier::Instance().SetListener(nullptr);
    }

    static void ResetHistory()
    {
        Vreo::History::HistoryManager& manager = Vreo::History::HistoryManager::Instance();
        manager.Clear();
        manager.DiscardCurrentSet();
        Vreo::History::HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
    }

    FakeCommand* Make(const std::string& name, int* subject = nullptr)
    {
        return new FakeCommand(events, name, subject);
    }

    // Events written from now on only.
    void ForgetEvents() { events.clear(); }

    static Vreo::History::HistoryManager& Manager() { return Vreo::History::HistoryManager::Instance(); }

    Events events;
    FakeListener listener;
};

} // namespace HistoryTest
