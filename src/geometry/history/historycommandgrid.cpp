/*
 * Undoes and redoes a settings change of the reference grid by exchanging the live record with the
 * stored one, so one step serves both directions. After then tells the listener.
 */
#include "geometry/history/historycommandgrid.h"

#include "geometry/objects/geometryobjectobserver.h"
#include "geometry/objects/grid.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

HistoryCommandGrid::HistoryCommandGrid(HistorySet* owner, int32_t mode, Vreo::Geometry::Grid* grid,
                                       const Vreo::Geometry::GridSettings* settings)
    : HistoryCommand(owner)
    , m_grid(grid)
    , m_mode(mode)
{
    if (settings != nullptr)
        m_settings = *settings;
}

HistoryCommandGrid::~HistoryCommandGrid() = default;

void HistoryCommandGrid::Before()
{
}

void HistoryCommandGrid::Swap()
{
    if (m_grid == nullptr || m_mode != kSettings)
        return;
    // The live record itself is exchanged, so a second run brings the first values back.
    std::swap(m_grid->GetSettings(), m_settings);
}

void HistoryCommandGrid::After()
{
    // Without a listener the swap still stands; only the notifications are dropped.
    if (m_grid == nullptr || m_grid->GetListener() == nullptr)
        return;
    m_grid->GetListener()->ComponentsChanged();
    m_grid->GetListener()->ObjectsRepaint();
}

void HistoryCommandGrid::Discard()
{
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
