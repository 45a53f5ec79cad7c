// GeometryGroup: the handle hit test in object-manipulation mode.
#include "geometry/objects/geometrygroup.h"

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

uint32_t GeometryGroup::HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings)
{
    const bool active = m_owner != nullptr && m_owner->GetManipulationActive();
    drag.pickedHandle = active ? Moveable::HitTestHandles(screen, pick, rings) : 0;
    return drag.pickedHandle;
}

} // namespace Geometry
} // namespace Vreo
