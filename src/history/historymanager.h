#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace History {

class HistoryCommand;
class HistorySet;

// The one undo history of the process. Owns every step of its lists and the
// current set that the open scopes collect into. Unbounded.
class HistoryManager
{
public:
    // Built on first use.
    static HistoryManager& Instance();

    HistoryManager(const HistoryManager&) = delete;
    HistoryManager& operator=(const HistoryManager&) = delete;

    // One command as its own undo step (takes ownership). During undo/redo the
    // command is logged and deleted without Discard.
    void AddCommand(HistoryCommand* command);
    // A set as one undo step (takes ownership); an empty set is deleted. During
    // undo/redo it is logged and deleted with its commands.
    void AddSet(HistorySet* set);
    // Into the current set of the open scopes (takes ownership).
    void AddToCurrentSet(HistoryCommand* command);

    // End the current set: as one undo step, by deleting it, or by executing it
    // once and deleting it. Each leaves a fresh empty current set.
    void CommitCurrentSet();
    // Never throws (a scope's end calls it): without memory for a fresh set
    // the current one is emptied in place.
    void DiscardCurrentSet() noexcept;
    void RevertCurrentSet();

    void Undo();
    void Redo();

    // Every undo step, then every redo step; the current set stays.
    void Clear();
    void ClearRedo();

    // Serial of the newest command of the newest undo step; 0 when there is no
    // undo step, a redo step exists, or the newest step is empty.
    int32_t GetLastCommandSerial() const;
    // True when the newest undo step holds the serial and nothing can be redone.
    bool LastSetContainsSerial(int32_t serial) const;

    std::size_t GetUndoCount() const { return m_undo.size(); }
    std::size_t GetRedoCount() const { return m_redo.size(); }
    bool IsInUndoRedo() const { return m_inUndoRedo; }
    const HistorySet& GetCurrentSet() const { return *m_current; }

private:
    HistoryManager();
    ~HistoryManager();

    static void DeleteSteps(std::vector<std::unique_ptr<HistorySet>>& steps);
    std::unique_ptr<HistorySet> TakeCurrentSet();

    std::vector<std::unique_ptr<HistorySet>> m_undo; // oldest first
    std::vector<std::unique_ptr<HistorySet>> m_redo; // most recently undone last
    bool m_inUndoRedo = false;
    std::unique_ptr<HistorySet> m_current;
};

} // namespace History
} // namespace Vreo
