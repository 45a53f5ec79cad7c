#pragma once

#include "cephalometry/cephalometry.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace History {
namespace Cephalometry {

// Undo of one soft-tissue contour, named by its position in the analysis's
// list. Modes: 0 the point at the index was removed (swap puts it back, then
// 1); 1 a point was added at the index (swap takes it out, then 0); 2 the
// point at the index changed; 3 the contour's placement (transform and ring
// centre) changed.
class HistoryCommandCephalometryContour : public HistoryCommand
{
public:
    enum Mode : int32_t { kPointRemoved = 0, kPointAdded = 1, kPointChanged = 2, kPlacement = 3 };

    // Copies the point at the index when it is in the contour, and the placement.
    HistoryCommandCephalometryContour(HistorySet* owner, int32_t mode, Vreo::Cephalometry::Cephalometry* cephalometry,
                                      int32_t contour, int32_t index);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Cephalometry::CephalometryContour* Contour() const;

    int32_t m_mode;
    Vreo::Cephalometry::Cephalometry* m_cephalometry; // not owned
    int32_t m_contour;
    int32_t m_index;
    Vreo::Cephalometry::CephalometryContour::ContourPoint m_point;
    Math::Matrix m_transform;
    Math::Point m_ringCentre;
};

// Undo of one help line, named by its position: its ends, their set flags
// and its name are exchanged with the copy.
class HistoryCommandCephalometryHelpLine : public HistoryCommand
{
public:
    HistoryCommandCephalometryHelpLine(HistorySet* owner, int32_t mode, Vreo::Cephalometry::Cephalometry* cephalometry,
                                       int32_t line);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    int32_t m_mode;
    Vreo::Cephalometry::Cephalometry* m_cephalometry; // not owned
    int32_t m_line;
    Vreo::Cephalometry::CephalometryHelpLine m_copy;
};

} // namespace Cephalometry
} // namespace History
} // namespace Vreo
