// GeometryObject: the pick ray, through the bound-box tree.
#include "geometry/geometryobject.h"

#include "geometry/meshkernels/raypick.h"

namespace Vreo {
namespace Geometry {

bool GeometryObject::Pick(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance,
                          Math::GeometryObjectPoint& hit, const PickFilter& filter)
{
    if (!IsVisible())
        return false;
    Math::Matrix toPick = viewMatrix;
    toPick.Multiply(GetTransform());

    // The cells are built on the first pick after a change of the mesh (as
    // the collision test does), so that a click tests only the faces near
    // the ray.
    if (m_boundBox.cells.empty() && m_boundBox.faces.empty() && faceCount != 0) {
        m_boundBoxCellsBuilt = false;
        CalculateBoundBox();
    }

    const PickFilter accept = filter;
    MeshKernels::RayPickHit found;
    if (!MeshKernels::PickRayBoxTree(x, y, bestDistance, toPick, m_boundBox, vertices.get(), vertexCount, faces.get(),
                                     faceCount, accept, found))
        return false;
    Math::Matrix back = toPick;
    back.Invert();
    hit.point = found.point.Transform(back);
    hit.objectType = m_typeCode;
    hit.faceIndex = static_cast<int32_t>(found.face);
    return true;
}

} // namespace Geometry
} // namespace Vreo
