#pragma once

#include <cstdint>

namespace Vreo {
namespace History {

// Mutes an item's change notifications while undo commands restore its state:
// commands increment it in Before and decrement it in After; the item sends
// its muted notifications only while the count is 0.
class HistoryUpdateCounter
{
public:
    void Increment() { ++m_updateCount; }
    void Decrement() { --m_updateCount; }
    int32_t GetUpdateCount() const { return m_updateCount; }

private:
    int32_t m_updateCount = 0;
};

} // namespace History
} // namespace Vreo
