// Renderable: the pick ray against every face.
#include "scene/renderable.h"

#include "scene/trianglemesh/raypick.h"

#include <vector>

namespace Vreo {
namespace Geometry {

bool Renderable::RayIntersect(float x, float y, float& depth, const Math::Matrix& matrix, Math::GeometryObjectPoint& hit,
                              const std::function<bool(const Math::Point&)>& predicate) const
{
    Math::Matrix back = matrix;
    back.Invert();

    // One scratch buffer per thread, grown to the largest mesh picked.
    thread_local std::vector<Math::Point> scratch;
    MeshKernels::RayPickFilter filter;
    if (predicate)
        filter = [&predicate](uint32_t, const Math::Point& p) { return predicate(p); };

    MeshKernels::RayPickHit found;
    if (!MeshKernels::PickRayAllFaces(x, y, depth, matrix, vertices.get(), vertexCount, faces.get(), faceCount, filter,
                                      found, scratch))
        return false;
    hit.point = found.point.Transform(back);
    hit.faceIndex = static_cast<int32_t>(found.face);
    return true;
}

} // namespace Geometry
} // namespace Vreo
