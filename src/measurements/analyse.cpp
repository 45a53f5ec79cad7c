#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

Analyse::Analyse(Geometry::Geometry* owner) : m_owner(owner)
{
}

Analyse::~Analyse() = default;

} // namespace Measurements
} // namespace Vreo
