#pragma once

#include "history/historycommand.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry

namespace History {
namespace Contours {

// Undo of one point of a tooth contour. Mode 0: the point at the index of
// the tooth's contour is exchanged with the copy. Mode 1 (recorded before a
// removal): the copy is put back at the index and the command becomes mode 2;
// mode 2 (recorded after an insertion): the point at the index is taken out
// into the copy and the command becomes mode 1. Mode 3: the contour's state
// byte (its accepted flag) is exchanged with the copy. The contour is found again by
// its tooth index, so a contour replaced in between is still reached; a
// missing contour or index does nothing.
class HistoryCommandToothContourPoint : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kPoint = 0,
        kRemoved = 1,
        kAdded = 2,
        kState = 3,
    };

    HistoryCommandToothContourPoint(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                    int32_t tooth, int32_t index, const Math::GeometryObjectPoint& point);
    // Mode 3: the state byte of the tooth's contour before the change.
    HistoryCommandToothContourPoint(HistorySet* owner, Vreo::Geometry::Geometry* geometry, int32_t tooth,
                                    int32_t mode, uint8_t state);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    Vreo::Geometry::Geometry* m_geometry; // not owned
    int32_t m_mode;
    int32_t m_tooth;
    int32_t m_index;
    Math::GeometryObjectPoint m_point;
    uint8_t m_state = 0;
};

} // namespace Contours
} // namespace History
} // namespace Vreo
