/*
 * Moves one bracket record in and out of the document's map as a map node, without copying it. The
 * mode changes only when the move really happened, so a swap that could not act can be tried
 * again.
 */
#include "geometry/history/historycommandtoothbracket.h"

#include "geometry/geometry.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Brackets {

HistoryCommandToothBracket::HistoryCommandToothBracket(HistorySet* owner, Vreo::Geometry::Geometry* geometry,
                                                       int32_t key)
    : HistoryCommand(owner), m_geometry(geometry), m_key(key)
{
}

void HistoryCommandToothBracket::Swap()
{
    if (m_geometry == nullptr)
        return;
    auto& map = m_geometry->brackets;
    if (m_mode == kIn) {
        // Extracting an absent key yields an empty node, and the mode then stays kIn.
        m_node = map.extract(m_key);
        if (!m_node.empty())
            m_mode = kOut;
    } else if (!m_node.empty() && map.count(m_key) == 0) {
        // A record that took the key meanwhile is not replaced.
        map.insert(std::move(m_node));
        m_mode = kIn;
    }
}

void HistoryCommandToothBracket::Discard()
{
    // Replacing the node destroys a record still held; the null document makes later swaps do
    // nothing.
    m_node = Node();
    m_geometry = nullptr;
}

} // namespace Brackets
} // namespace History
} // namespace Vreo
