#pragma once

#include "geometry/measurements/planetoplanemeasurement.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry

namespace History {
namespace Measurements {

// Undo of a plane-to-plane measurement of a model document. Modes:
//   0 state change: the name, flags and colour are exchanged with the copy;
//   1 the measurement is out of the list, owned by the command (swap inserts
//     it at the index, or appends it; mode 2);
//   2 it is in the list (swap removes it; mode 1).
class HistoryCommandPlaneToPlaneMeasurement : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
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
    Vreo::Measurements::PlaneToPlaneMeasurementData m_data;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
