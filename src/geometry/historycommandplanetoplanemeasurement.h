#pragma once

#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Measurements {
class PlaneToPlaneMeasurement;
} // namespace Measurements

namespace History {
namespace Measurements {

// Undo of adding a plane-to-plane measurement to a model document, or of
// taking one out. Modes:
//   1 the measurement is out of the list, owned by the command (swap inserts
//     it at the index, or appends it; mode 2);
//   2 it is in the list (swap removes it; mode 1).
class HistoryCommandPlaneToPlaneMeasurement : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kRemoved = 1,
        kAdded = 2,
    };

    HistoryCommandPlaneToPlaneMeasurement(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                          Vreo::Measurements::PlaneToPlaneMeasurement* measurement,
                                          int32_t index = -1);
    ~HistoryCommandPlaneToPlaneMeasurement() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Geometry::Geometry* m_geometry;                      // not owned
    Vreo::Measurements::PlaneToPlaneMeasurement* m_measurement; // owned in mode 1
    int32_t m_mode;
    int32_t m_index;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
