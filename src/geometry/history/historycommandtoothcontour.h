#pragma once

#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Contours {
class ToothContour;
} // namespace Contours
namespace Geometry {
class Geometry;
} // namespace Geometry

namespace History {
namespace Contours {

// Undo of a tooth contour entering or leaving the model document's contour
// map. Mode 0: the contour is out of the map, owned by the command (swap
// puts it under its key; mode 1). Mode 1: it is in the map (swap takes the
// key's entry out; mode 0). A contour still out when the step goes is
// cleared and freed.
class HistoryCommandToothContour : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kOut = 0,
        kIn = 1,
    };

    HistoryCommandToothContour(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                               Vreo::Contours::ToothContour* contour, int32_t key);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override;

    int32_t GetMode() const { return m_mode; }

private:
    int32_t m_mode;
    Vreo::Geometry::Geometry* m_geometry;   // not owned
    Vreo::Contours::ToothContour* m_contour; // owned in mode 0
    int32_t m_key;
};

} // namespace Contours
} // namespace History
} // namespace Vreo
