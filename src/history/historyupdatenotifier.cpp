/*
 * Translates numeric update kinds into calls on a single listener, either at once or later from a
 * queue. The queue is an ordered set, so repeated requests merge. Both ways end in the switch of
 * SendUpdate, where a new kind would need its own case.
 */
#include "history/historyupdatenotifier.h"

#include "history/historyupdatelistener.h"

namespace Vreo {
namespace History {

HistoryUpdateNotifier& HistoryUpdateNotifier::Instance()
{
    static HistoryUpdateNotifier instance;
    return instance;
}

void HistoryUpdateNotifier::SendUpdate(int32_t kind)
{
    HistoryUpdateListener* listener = m_listener;
    if (listener == nullptr) {
        return;
    }
    switch (kind) {
    case 0: listener->UpdateComponents(); break;
    case 1: listener->LayersChanged(); break;
    case 2: listener->LayersRangeChanged(); break;
    case 3: listener->LayersRepaint(); break;
    case 4: listener->GeometryRepaint(); break;
    case 5: listener->GeometryObjectsRepaint(); break;
    case 6: listener->LayersSliceChanged(); break;
    default: break;
    }
}

void HistoryUpdateNotifier::QueueUpdate(int32_t kind)
{
    m_queued.insert(kind);
}

void HistoryUpdateNotifier::FireQueuedUpdates()
{
    // Kinds queued as 4, 1, 4 are sent as 1, then 4.
    std::set<int32_t> kinds;
    kinds.swap(m_queued);
    // SendUpdate skips kinds outside 0..6 and does nothing without a listener.
    for (const int32_t kind : kinds) {
        SendUpdate(kind);
    }
}

} // namespace History
} // namespace Vreo
