#include "history/dumbcommandsset.h"

#include "history/historymanager.h"
#include "history/historyupdatenotifier.h"

namespace Vreo {
namespace History {

DumbCommandsSet::DumbCommandsSet()
    : CommandsSet(true)
{
}

DumbCommandsSet::~DumbCommandsSet()
{
    if (GetNestingCount() == 1) {
        HistoryManager::Instance().DiscardCurrentSet();
        HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
    }
    // ~CommandsSet then finds nothing to commit or fire.
}

} // namespace History
} // namespace Vreo
