/*
 * Stores the owner and tag common to the measurement kinds and defines their virtual destructor.
 */
#include "measurements/measurement.h"

namespace Vreo {
namespace Measurements {

Measurement::Measurement(Geometry::Geometry* owner, int32_t tag) : m_owner(owner), m_tag(tag)
{
}

Measurement::~Measurement() = default;

} // namespace Measurements
} // namespace Vreo
