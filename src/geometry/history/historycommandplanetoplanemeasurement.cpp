/*
 * Undoes and redoes edits, additions and removals of a plane-to-plane measurement. A state step
 * trades data with its copy, while a list step moves the measurement in or out of the document's
 * list and updates its mode, so the next Swap does the reverse. The mode also records ownership,
 * which Discard relies on.
 */
#include "geometry/history/historycommandplanetoplanemeasurement.h"

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/objects/listmembership.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Measurements {

using Vreo::Measurements::PlaneToPlaneMeasurement;

HistoryCommandPlaneToPlaneMeasurement::HistoryCommandPlaneToPlaneMeasurement(HistorySet* owner, int32_t mode,
                                                                             Vreo::Geometry::Geometry* geometry,
                                                                             PlaneToPlaneMeasurement* measurement,
                                                                             int32_t index)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_measurement(measurement)
    , m_mode(mode)
    , m_index(index)
{
    // Only state steps need the copy; list steps move the object itself, by pointer.
    if (mode == kState && measurement != nullptr)
        m_data = measurement->data;
}

HistoryCommandPlaneToPlaneMeasurement::~HistoryCommandPlaneToPlaneMeasurement() = default;

void HistoryCommandPlaneToPlaneMeasurement::Before()
{
    Vreo::Geometry::MuteGeometry(m_geometry);
}

void HistoryCommandPlaneToPlaneMeasurement::Swap()
{
    if (m_measurement != nullptr && m_mode == kState) {
        std::swap(m_measurement->data, m_data);
        return;
    }
    if (m_measurement == nullptr || m_geometry == nullptr || (m_mode != kRemoved && m_mode != kAdded))
        return;
    const bool inList =
        Vreo::Geometry::SwapListMembership(m_geometry->measurements, m_measurement, m_mode == kAdded, m_index);
    // The mode follows the reported membership rather than a blind toggle, because Discard deletes
    // by it.
    m_mode = inList ? kAdded : kRemoved;
}

void HistoryCommandPlaneToPlaneMeasurement::After()
{
    Vreo::Geometry::UnmuteGeometry(m_geometry);
}

void HistoryCommandPlaneToPlaneMeasurement::Discard()
{
    // A measurement in the list is not the command's to free. Clearing the pointer afterwards
    // turns a later Swap or Discard into a no-op.
    if (m_mode == kRemoved)
        delete m_measurement;
    m_measurement = nullptr;
}

} // namespace Measurements
} // namespace History
} // namespace Vreo
