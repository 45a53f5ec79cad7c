#pragma once

#include <cstdint>
#include <set>

namespace Vreo {
namespace History {

class HistoryUpdateListener;

// Process-wide holder of the update listener and of the update kinds that
// open scopes have queued. No locks: used by the thread that runs the edits.
class HistoryUpdateNotifier
{
public:
    static constexpr int32_t kFirstKind = 0;
    static constexpr int32_t kLastKind = 6;

    static HistoryUpdateNotifier& Instance();

    HistoryUpdateNotifier(const HistoryUpdateNotifier&) = delete;
    HistoryUpdateNotifier& operator=(const HistoryUpdateNotifier&) = delete;

    // Not owned; set once by the main window, null until then.
    void SetListener(HistoryUpdateListener* listener) { m_listener = listener; }
    HistoryUpdateListener* GetListener() const { return m_listener; }

    // Calls the listener's operation of the kind now; nothing without a
    // listener or for a kind outside 0..6.
    void SendUpdate(int32_t kind);

    // A kind queued twice stays queued once.
    void QueueUpdate(int32_t kind);

    // Calls the listener once per queued kind, ascending (kinds outside 0..6
    // skipped), and empties the queue, also without a listener. The queue is
    // taken before the calls, so kinds a handler queues wait for the next firing.
    void FireQueuedUpdates();

    void ClearQueuedUpdates() { m_queued.clear(); }

    const std::set<int32_t>& GetQueuedUpdates() const { return m_queued; }

private:
    HistoryUpdateNotifier() = default;

    HistoryUpdateListener* m_listener = nullptr;
    std::set<int32_t> m_queued;
};

} // namespace History
} // namespace Vreo
