#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace Vreo {
namespace History {

class HistoryCommand;

// One undo step: commands newest first. The set owns its commands; deleting
// the set runs each command's Discard and then deletes it, in list order.
class HistorySet
{
public:
    HistorySet();
    virtual ~HistorySet();

    HistorySet(const HistorySet&) = delete;
    HistorySet& operator=(const HistorySet&) = delete;

    // Takes ownership and inserts at the front; null is ignored.
    virtual void Add(HistoryCommand* command);

    // Update kinds 0..6: a plain set calls the update listener at once (when
    // one is set); a scope queues the kind instead.
    virtual void RequestUpdate0();
    virtual void RequestUpdate1();
    virtual void RequestUpdate2();
    virtual void RequestUpdate3();
    virtual void RequestUpdate4();
    virtual void RequestUpdate5();
    virtual void RequestUpdate6();

    // Before on all (unless silent), Swap on all, After on all (unless silent),
    // each in list order; then the list is reversed, so the next execution
    // runs the commands the other way round.
    void Execute();

    // Serial of the first (newest) command; 0 for an empty set.
    int32_t GetFirstSerial() const;
    bool ContainsSerial(int32_t serial) const;

    void SetSilent(bool silent) { m_silent = silent; }
    bool IsSilent() const { return m_silent; }

    bool IsEmpty() const { return m_commands.empty(); }
    std::size_t GetCount() const { return m_commands.size(); }
    // Deletes the commands.
    void Clear();

private:
    std::deque<std::unique_ptr<HistoryCommand>> m_commands;
    bool m_silent = false;
};

} // namespace History
} // namespace Vreo
