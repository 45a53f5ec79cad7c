// Where a click seen along a direction lands on an object: the first face
// the ray meets.
#pragma once

#include "geometry/objects/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"

#include <cmath>
#include <cstdint>

namespace TestSupport {

// The first point of the object's faces on the ray from `from` going
// `down` (unit length), into `hit` (point and face; its other fields kept).
// False when the ray meets no face.
inline bool FirstHit(const Vreo::Geometry::GeometryObject& object, const Vreo::Math::Point& from,
                     const Vreo::Math::Point& down, Vreo::Math::GeometryObjectPoint& hit)
{
    float nearest = -1.0f;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* v = object.faces[f].vertices;
        const Vreo::Math::Point p0 = object.vertices[v[0]].position;
        const Vreo::Math::Point e1 = object.vertices[v[1]].position - p0;
        const Vreo::Math::Point e2 = object.vertices[v[2]].position - p0;
        // Moeller-Trumbore.
        const Vreo::Math::Point h = down.Cross(e2);
        const float a = e1.Dot(h);
        if (std::fabs(a) < 1e-9f)
            continue;
        const Vreo::Math::Point s = from - p0;
        const float u = s.Dot(h) / a;
        const Vreo::Math::Point q = s.Cross(e1);
        const float w = down.Dot(q) / a;
        const float t = e2.Dot(q) / a;
        if (u < 0.0f || w < 0.0f || u + w > 1.0f || t <= 0.0f || (nearest >= 0.0f && t >= nearest))
            continue;
        nearest = t;
        hit.point = from + down * t;
        hit.faceIndex = static_cast<int32_t>(f);
    }
    return nearest >= 0.0f;
}

} // namespace TestSupport
