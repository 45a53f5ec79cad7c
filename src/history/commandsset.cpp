/*
 * Counts the open scopes of an edit and closes the edit when the last one ends. Commands from
 * recording scopes gather in the manager's current set and update requests in the notifier's
 * queue, and nested scopes share both.
 */
#include "history/commandsset.h"

#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyupdatenotifier.h"

namespace Vreo {
namespace History {

namespace {

// Plain counter: scopes are opened by one thread at a time.
int g_nestingCount = 0;

} // namespace

CommandsSet::CommandsSet(bool record)
    : m_record(record)
{
    ++g_nestingCount;
}

CommandsSet::~CommandsSet()
{
    // Compares the count from before the decrement: with two scopes open, the inner end reads 2
    // and does nothing, the outer end reads 1 and closes the edit.
    const int before = g_nestingCount--;
    if (before == 1) {
        // Committing comes first, so listeners called by the firing already find the new step in
        // the history.
        HistoryManager::Instance().CommitCurrentSet();
        HistoryUpdateNotifier::Instance().FireQueuedUpdates();
    }
}

void CommandsSet::Add(HistoryCommand* command)
{
    if (command == nullptr) {
        return;
    }
    if (m_record) {
        HistoryManager::Instance().AddToCurrentSet(command);
        return;
    }
    command->Discard();
    delete command;
}

void CommandsSet::RequestUpdate0() { HistoryUpdateNotifier::Instance().QueueUpdate(0); }
void CommandsSet::RequestUpdate1() { HistoryUpdateNotifier::Instance().QueueUpdate(1); }
void CommandsSet::RequestUpdate2() { HistoryUpdateNotifier::Instance().QueueUpdate(2); }
void CommandsSet::RequestUpdate3() { HistoryUpdateNotifier::Instance().QueueUpdate(3); }
void CommandsSet::RequestUpdate4() { HistoryUpdateNotifier::Instance().QueueUpdate(4); }
void CommandsSet::RequestUpdate5() { HistoryUpdateNotifier::Instance().QueueUpdate(5); }
void CommandsSet::RequestUpdate6() { HistoryUpdateNotifier::Instance().QueueUpdate(6); }

void CommandsSet::Revert()
{
    HistoryManager::Instance().RevertCurrentSet();
}

int CommandsSet::GetNestingCount()
{
    return g_nestingCount;
}

} // namespace History
} // namespace Vreo
