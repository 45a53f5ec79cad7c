/*
 * Keeps a step's measurement under single ownership, from adopting the raw pointer to handing it
 * over on exchange.
 */
#include "geometry/measurements/macroprogramitem.h"

#include "geometry/measurements/measurement.h"

namespace Vreo {
namespace Measurements {

MacroProgramItem::MacroProgramItem(MacroProgram* program, Measurement* measurement)
    : m_program(program), m_measurement(measurement)
{
}

// Defined here because deleting the held measurement needs its complete type, which the header
// only forward-declares.
MacroProgramItem::~MacroProgramItem() = default;

std::unique_ptr<Measurement> MacroProgramItem::ReplaceMeasurement(std::unique_ptr<Measurement> measurement)
{
    // The parameter now holds the previous measurement, or null if there was none; nothing is
    // deleted here.
    m_measurement.swap(measurement);
    return measurement;
}

} // namespace Measurements
} // namespace Vreo
