#include "history/historycommand.h"

namespace Vreo {
namespace History {

namespace {

// Plain counter: commands are made by one thread at a time.
int32_t g_nextSerial = 1;

} // namespace

HistoryCommand::HistoryCommand(HistorySet* owner)
    : m_owner(owner)
    , m_serial(g_nextSerial++)
{
}

HistoryCommand::~HistoryCommand() = default;

} // namespace History
} // namespace Vreo
