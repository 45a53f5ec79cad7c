// GeometryObject: the pick ray, through the face box tree.
#include "geometry/objects/geometryobject.h"

#include "scene/meshkernels/raypick.h"
#include "geometry/meshkernels/raypicktree.h"

namespace Vreo {
namespace Geometry {

bool GeometryObject::Pick(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance,
                          Math::GeometryObjectPoint& hit, const PickFilter& filter)
{
    if (!IsVisible())
        return false;
    Math::Matrix toPick = viewMatrix;
    toPick.Multiply(GetTransform());

    // The tree is made on the first pick after a change of the mesh, so that
    // a click tests only the faces near the ray.
    if (!m_pickTree || !m_pickTree->IsFor(vertices.get(), vertexCount, faces.get(), faceCount)) {
        auto tree = std::make_shared<MeshKernels::RayPickTree>();
        MeshKernels::BuildRayPickTree(*tree, vertices.get(), vertexCount, faces.get(), faceCount);
        m_pickTree = tree;
    }

    MeshKernels::RayPickHit found;
    if (!MeshKernels::PickRayTree(x, y, bestDistance, toPick, *m_pickTree, vertices.get(), vertexCount, faces.get(),
                                  faceCount, filter, found))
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
