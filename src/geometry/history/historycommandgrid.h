#pragma once

#include "geometry/objects/gridsettings.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Grid;
} // namespace Geometry

namespace History {
namespace Geometry {

// Undo of the reference grid: exchanges its settings (position, rotation,
// plane flags) with the copy; afterwards the grid's listener is told
// components changed and objects repaint.
class HistoryCommandGrid : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kSettings = 0, // the only mode
    };

    // settings may be null (the copy stays default).
    HistoryCommandGrid(HistorySet* owner, int32_t mode, Vreo::Geometry::Grid* grid,
                       const Vreo::Geometry::GridSettings* settings);
    ~HistoryCommandGrid() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    const Vreo::Geometry::GridSettings& GetSettings() const { return m_settings; }

private:
    Vreo::Geometry::Grid* m_grid; // not owned
    int32_t m_mode;
    Vreo::Geometry::GridSettings m_settings;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
