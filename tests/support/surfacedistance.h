// How far a point lies from an object's surface: its faces, not only its
// vertices (a decimated scan's vertices lie a millimetre apart).
#pragma once

#include "geometry/objects/geometryobject.h"
#include "math/point.h"

#include <algorithm>
#include <cstdint>

namespace TestSupport {

// The point of the triangle nearest p.
inline Vreo::Math::Point NearestOnTriangle(const Vreo::Math::Point& p, const Vreo::Math::Point& a,
                                           const Vreo::Math::Point& b, const Vreo::Math::Point& c)
{
    const Vreo::Math::Point ab = b - a, ac = c - a, ap = p - a;
    const float d1 = ab.Dot(ap), d2 = ac.Dot(ap);
    if (d1 <= 0.0f && d2 <= 0.0f)
        return a;
    const Vreo::Math::Point bp = p - b;
    const float d3 = ab.Dot(bp), d4 = ac.Dot(bp);
    if (d3 >= 0.0f && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
        return a + ab * (d1 / (d1 - d3));
    const Vreo::Math::Point cp = p - c;
    const float d5 = ab.Dot(cp), d6 = ac.Dot(cp);
    if (d6 >= 0.0f && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float scale = 1.0f / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

// The longest edge of the object's face nearest p: the size of the faces
// about p.
inline float LocalEdge(const Vreo::Geometry::GeometryObject& object, const Vreo::Math::Point& p)
{
    float nearest = 1e30f, longest = 0.0f;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* v = object.faces[f].vertices;
        const Vreo::Math::Point a = object.vertices[v[0]].position, b = object.vertices[v[1]].position,
                                c = object.vertices[v[2]].position;
        const float d = (NearestOnTriangle(p, a, b, c) - p).Length();
        if (d < nearest) {
            nearest = d;
            longest = std::max({(b - a).Length(), (c - b).Length(), (a - c).Length()});
        }
    }
    return longest;
}

// How far p lies from the object's surface (in its own co-ordinates).
inline float SurfaceDistance(const Vreo::Geometry::GeometryObject& object, const Vreo::Math::Point& p)
{
    float nearest = 1e30f;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* v = object.faces[f].vertices;
        const Vreo::Math::Point q = NearestOnTriangle(p, object.vertices[v[0]].position, object.vertices[v[1]].position,
                                                      object.vertices[v[2]].position);
        nearest = std::min(nearest, (q - p).Length());
    }
    return nearest;
}

} // namespace TestSupport
