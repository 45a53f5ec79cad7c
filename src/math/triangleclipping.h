#pragma once

#include "math/plane.h"
#include "math/point.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vreo {
namespace Math {

// A triangle with its corner positions and the ids of its corner vertices
// (id i belongs to corner i); the winding is the corner order.
struct IndexedTriangle
{
    Point corners[3];
    int32_t ids[3] = {0, 0, 0};
};

// The vertices made on cut edges during one trimming run: both orders of an
// edge's ids lead to the one new id, so triangles sharing an edge share its cut.
struct EdgeVertexMap
{
    std::map<int32_t, std::map<int32_t, int32_t>> edges;
    int32_t nextId = 0; // set by the owner when the run starts

    // The id of the vertex on edge a-b, made (and entered both ways) when new.
    int32_t GetOrAdd(int32_t a, int32_t b);
};

// The part of the triangle on the positive side of the plane (a corner on the
// plane counts as positive): none, the triangle itself, or one or two pieces
// with the source winding. New corners on cut edges get their ids from the map.
std::vector<IndexedTriangle> ClipTriangleByPlane(const IndexedTriangle& triangle, const Plane& plane,
                                                 EdgeVertexMap& map);

} // namespace Math
} // namespace Vreo
