#pragma once

#include <cstdint>

namespace Vreo {
namespace History {

class HistorySet;

// Root of every undo command. A command holds the state of one subject from
// before an edit; undo and redo are the same exchange of that state with the
// live one (Swap), framed by Before and After for the whole step.
class HistoryCommand
{
public:
    // Takes the next process-wide serial: 1, 2, 3, ... never 0.
    explicit HistoryCommand(HistorySet* owner);
    virtual ~HistoryCommand();

    HistoryCommand(const HistoryCommand&) = delete;
    HistoryCommand& operator=(const HistoryCommand&) = delete;

    // Runs before any command of the step swaps (mute the subject here).
    virtual void Before() = 0;
    // Exchanges the captured state with the live state.
    virtual void Swap() = 0;
    // Runs after every command of the step has swapped (unmute and notify here).
    virtual void After() = 0;
    // Runs just before the command is deleted with its step; frees what the
    // command owns at that moment.
    virtual void Discard() = 0;

    int32_t GetSerial() const { return m_serial; }
    HistorySet* GetOwner() const { return m_owner; }

private:
    HistorySet* m_owner;
    int32_t m_serial;
};

} // namespace History
} // namespace Vreo
