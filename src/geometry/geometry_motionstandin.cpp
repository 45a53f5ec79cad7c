// Geometry: the motion appliance's drag target.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

// No hit until the motion appliances' own test is built.
bool Geometry::HitMotionDragTarget(float, float, const Math::Matrix&, float&)
{
    return false;
}

} // namespace Geometry
} // namespace Vreo
