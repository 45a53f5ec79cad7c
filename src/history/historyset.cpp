/*
 * Holds the commands of one step and runs them as an exchange in three phases. Add inserts at the
 * front and Execute reverses the list after each run, so one routine serves both undo and redo.
 */
#include "history/historyset.h"

#include "history/historycommand.h"
#include "history/historyupdatenotifier.h"

#include <algorithm>

namespace Vreo {
namespace History {

HistorySet::HistorySet() = default;

HistorySet::~HistorySet()
{
    // Each command is deleted before the next one's Discard runs, while the later ones are still
    // alive.
    for (std::unique_ptr<HistoryCommand>& command : m_commands) {
        command->Discard();
        command.reset();
    }
}

void HistorySet::Add(HistoryCommand* command)
{
    if (command != nullptr) {
        m_commands.emplace_front(command);
    }
}

void HistorySet::RequestUpdate0() { HistoryUpdateNotifier::Instance().SendUpdate(0); }
void HistorySet::RequestUpdate1() { HistoryUpdateNotifier::Instance().SendUpdate(1); }
void HistorySet::RequestUpdate2() { HistoryUpdateNotifier::Instance().SendUpdate(2); }
void HistorySet::RequestUpdate3() { HistoryUpdateNotifier::Instance().SendUpdate(3); }
void HistorySet::RequestUpdate4() { HistoryUpdateNotifier::Instance().SendUpdate(4); }
void HistorySet::RequestUpdate5() { HistoryUpdateNotifier::Instance().SendUpdate(5); }
void HistorySet::RequestUpdate6() { HistoryUpdateNotifier::Instance().SendUpdate(6); }

void HistorySet::Execute()
{
    if (!m_silent) {
        for (const std::unique_ptr<HistoryCommand>& command : m_commands) {
            command->Before();
        }
    }
    // Separate loops let each Before finish ahead of the first Swap, and hold back the After calls
    // until no command is left unswapped.
    for (const std::unique_ptr<HistoryCommand>& command : m_commands) {
        command->Swap();
    }
    if (!m_silent) {
        for (const std::unique_ptr<HistoryCommand>& command : m_commands) {
            command->After();
        }
    }
    // Commands added as 1, 2, 3 lie as 3, 2, 1; undo runs them so and leaves 1, 2, 3 for redo,
    // which restores 3, 2, 1.
    std::reverse(m_commands.begin(), m_commands.end());
}

void HistorySet::Clear()
{
    m_commands.clear();
}

int32_t HistorySet::GetFirstSerial() const
{
    return m_commands.empty() ? 0 : m_commands.front()->GetSerial();
}

bool HistorySet::ContainsSerial(int32_t serial) const
{
    return std::any_of(m_commands.begin(), m_commands.end(),
        [serial](const std::unique_ptr<HistoryCommand>& command) { return command->GetSerial() == serial; });
}

} // namespace History
} // namespace Vreo
