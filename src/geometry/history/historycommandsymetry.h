#pragma once

#include "geometry/measurements/symetry.h"
#include "history/historycommand.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>

namespace Vreo {
namespace History {
namespace Measurements {

// Undo of the symmetry record of a model document. Modes:
//   0 the settings (SymetryState) are exchanged with the stored ones;
//   1, 4, 7 the stored point is appended to the first, second or third point
//     list (then 2, 5, 8);
//   2, 5, 8 the last point of that list is taken out into the stored point
//     (then 1, 4, 7);
//   3, 6, 9 the value of one point of that list is exchanged with the stored
//     value (nothing without a point).
// The points are held by value, so nothing is freed with the step.
class HistoryCommandSymetry : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
        kFirstRemoved = 1,
        kFirstAdded = 2,
        kFirstValue = 3,
        kSecondRemoved = 4,
        kSecondAdded = 5,
        kSecondValue = 6,
        kThirdRemoved = 7,
        kThirdAdded = 8,
        kThirdValue = 9,
    };

    // Mode 0: copies the symmetry's settings.
    explicit HistoryCommandSymetry(HistorySet* owner, Vreo::Measurements::Symetry* symmetry);
    // Modes 1 to 9: copies the point's value. For modes 3, 6 and 9 the point
    // is an element of the mode's list, found again by its position.
    HistoryCommandSymetry(HistorySet* owner, int32_t mode, Vreo::Measurements::Symetry* symmetry,
                          const Math::GeometryObjectPoint* point);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override {}

    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Measurements::Symetry* m_symmetry; // not owned
    int32_t m_mode;
    Vreo::Measurements::SymetryState m_state;
    bool m_hasPoint = false;
    int32_t m_pointIndex = -1; // modes 3, 6, 9: the point's position in its list
    Math::GeometryObjectPoint m_point;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
