// GeometryObject: the handle hit tests in object-manipulation mode and the
// mandible matrices that the handle code asks for.
#include "geometry/geometryobject.h"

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
    Math::Matrix rotation;
    if (m_owner == nullptr)
        return rotation;
    for (const GeometryObject* object : m_owner->objects) {
        if (object == nullptr || !IsMandibleGingiva(object->GetTypeCode()))
            continue;
        // The upper 3 x 3 only: the gingiva's turn without its translation.
        const Math::Matrix& movement = object->GetMoveableState().movementMatrix;
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row)
                rotation.m[4 * column + row] = movement.m[4 * column + row];
        }
        break;
    }
    return rotation;
}

} // namespace Geometry
} // namespace Vreo
