// GeometryObject: the handle hit tests in object-manipulation mode and the
// mandible matrices that the handle code asks for.
#include "geometry/objects/geometryobject.h"

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

uint32_t GeometryObject::HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings)
{
    if (m_owner == nullptr || !m_owner->GetManipulationActive())
        return 0;
    return Moveable::HitTestHandles(screen, pick, rings);
}

uint32_t GeometryObject::HitTestAxisHandles(const Math::Matrix& screen, const Math::Point& pick, bool ring)
{
    if (m_owner == nullptr || !m_owner->GetManipulationActive())
        return 0;
    return Moveable::HitTestAxisHandles(screen, pick, ring);
}

Math::Matrix GeometryObject::GetMandibleMatrix() const
{
    return m_owner != nullptr ? m_owner->GetBaseObjectMatrix() : Math::Matrix();
}

Math::Matrix GeometryObject::GetMandibleRotation() const
{
    // The upper 3 x 3 only: the lower gingiva's turn without its translation.
    return m_owner != nullptr ? m_owner->GetBaseObjectRotation() : Math::Matrix();
}

} // namespace Geometry
} // namespace Vreo
