/*
 * Builds and destroys a macro program step; the owned measurement is deleted here, where its
 * complete type is known.
 */
#include "measurements/macroprogramitem.h"

#include "measurements/measurement.h"

namespace Vreo {
namespace Measurements {

MacroProgramItem::MacroProgramItem(MacroProgram* program, Measurement* measurement)
    : m_program(program), m_measurement(measurement)
{
}

MacroProgramItem::~MacroProgramItem() = default;

} // namespace Measurements
} // namespace Vreo
