/*
 * Keeps a stack of undo steps, a stack of redo steps and one set that is still collecting
 * commands. New steps arrive through AddCommand, AddSet or CommitCurrentSet, which push onto the
 * undo stack and drop the redo stack. Undo and Redo move a step to the other stack and execute it;
 * the flag they hold meanwhile makes those three refuse new steps.
 */
#include "history/historymanager.h"

#include "history/historycommand.h"
#include "history/historyset.h"
#include "utils/log.h"

#include <new>

namespace Vreo {
namespace History {

namespace {

void LogAddingDuringUndoRedo()
{
    Log("ERROR: Adding history during undo/redo");
}

} // namespace

HistoryManager& HistoryManager::Instance()
{
    static HistoryManager instance;
    return instance;
}

HistoryManager::HistoryManager()
    : m_current(std::make_unique<HistorySet>())
{
}

HistoryManager::~HistoryManager()
{
    // The steps go while m_current still exists, so a Discard that adds to the current set does
    // not meet a null pointer.
    Clear();
    m_current.reset();
}

void HistoryManager::AddCommand(HistoryCommand* command)
{
    if (m_inUndoRedo) {
        LogAddingDuringUndoRedo();
        delete command;
        return;
    }
    if (command == nullptr) {
        return;
    }
    auto set = std::make_unique<HistorySet>();
    set->Add(command);
    m_undo.push_back(std::move(set));
    ClearRedo();
}

void HistoryManager::AddSet(HistorySet* set)
{
    // Wrapped before the checks, so each early return below deletes the set.
    std::unique_ptr<HistorySet> owned(set);
    if (m_inUndoRedo) {
        LogAddingDuringUndoRedo();
        return;
    }
    if (owned == nullptr || owned->IsEmpty()) {
        return;
    }
    m_undo.push_back(std::move(owned));
    ClearRedo();
}

void HistoryManager::AddToCurrentSet(HistoryCommand* command)
{
    m_current->Add(command);
}

std::unique_ptr<HistorySet> HistoryManager::TakeCurrentSet()
{
    // The fresh set is in place before the old one is used, so whatever runs
    // meanwhile (notification handlers) collects into the new one.
    std::unique_ptr<HistorySet> set = std::make_unique<HistorySet>();
    m_current.swap(set);
    return set;
}

void HistoryManager::CommitCurrentSet()
{
    // An empty set stays in place: a scope without commands adds no step and leaves the redo steps
    // alone.
    if (m_current->IsEmpty()) {
        return;
    }
    std::unique_ptr<HistorySet> set = TakeCurrentSet();
    if (m_inUndoRedo) {
        LogAddingDuringUndoRedo();
        return;
    }
    m_undo.push_back(std::move(set));
    ClearRedo();
}

void HistoryManager::DiscardCurrentSet() noexcept
{
    try {
        // The returned set is dropped at once, which deletes its commands. If allocation throws,
        // it does so before the swap, so m_current is still the old set.
        TakeCurrentSet();
    } catch (const std::bad_alloc&) {
        m_current->Clear();
    }
}

void HistoryManager::RevertCurrentSet()
{
    std::unique_ptr<HistorySet> set = TakeCurrentSet();
    set->Execute();
}

void HistoryManager::Undo()
{
    if (m_undo.empty()) {
        return;
    }
    m_inUndoRedo = true;
    // The step changes stacks before it runs, so handlers that ask for the counts already see
    // those that hold after the undo.
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    m_redo.back()->Execute();
    m_inUndoRedo = false;
}

void HistoryManager::Redo()
{
    if (m_redo.empty()) {
        return;
    }
    m_inUndoRedo = true;
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    m_undo.back()->Execute();
    m_inUndoRedo = false;
}

void HistoryManager::DeleteSteps(std::vector<std::unique_ptr<HistorySet>>& steps)
{
    // Detached first: a Discard that reaches the manager sees the list empty.
    std::vector<std::unique_ptr<HistorySet>> doomed;
    doomed.swap(steps);
    for (std::unique_ptr<HistorySet>& step : doomed) {
        step.reset();
    }
}

void HistoryManager::Clear()
{
    DeleteSteps(m_undo);
    DeleteSteps(m_redo);
}

void HistoryManager::ClearRedo()
{
    DeleteSteps(m_redo);
}

int32_t HistoryManager::GetLastCommandSerial() const
{
    if (m_undo.empty() || !m_redo.empty()) {
        return 0;
    }
    return m_undo.back()->GetFirstSerial();
}

bool HistoryManager::LastSetContainsSerial(int32_t serial) const
{
    return !m_undo.empty() && m_redo.empty() && m_undo.back()->ContainsSerial(serial);
}

} // namespace History
} // namespace Vreo
