#pragma once

#include "math/geometryobjectpoint.h"
#include "math/pointd.h"

#include <memory>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Contours {

struct EdgeFaceMap;

// The walk of ToothContour::MovePointOnSurface for many points over one
// mesh whose faces do not change while this lives: the edge map is taken
// once, not per walk (geometry/contours/geometry_contours_points.cpp).
class SurfaceWalk
{
public:
    explicit SurfaceWalk(const Geometry::GeometryObject& object);
    ~SurfaceWalk();
    SurfaceWalk(const SurfaceWalk&) = delete;
    SurfaceWalk& operator=(const SurfaceWalk&) = delete;
    // As MovePointOnSurface for a point on this object.
    bool Move(Math::GeometryObjectPoint& point, const Math::PointD& target) const;

private:
    const Geometry::GeometryObject& m_object;
    std::shared_ptr<const EdgeFaceMap> m_edgeFaces;
};

} // namespace Contours
} // namespace Vreo
