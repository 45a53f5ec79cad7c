/*
 * Trims triangles to the positive side of a plane while keeping the mesh connected. Each corner is
 * classed once, the crossings of the cut edges are computed, and the kept part is rebuilt as one
 * or two triangles. Neighbouring triangles agree on the new vertices only if the same
 * EdgeVertexMap is passed for the whole run.
 */
#include "math/triangleclipping.h"

namespace Vreo {
namespace Math {

int32_t EdgeVertexMap::GetOrAdd(int32_t a, int32_t b)
{
    const auto outer = edges.find(a);
    if (outer != edges.end()) {
        const auto inner = outer->second.find(b);
        if (inner != outer->second.end())
            return inner->second;
    }
    // With nextId at 10, asking for (3, 7) gives 10, and a later (7, 3) finds 10 again. nextId
    // must start above the ids in use, or new vertices would collide with old ones.
    const int32_t id = nextId++;
    edges[a][b] = id;
    edges[b][a] = id;
    return id;
}

std::vector<IndexedTriangle> ClipTriangleByPlane(const IndexedTriangle& triangle, const Plane& plane,
                                                 EdgeVertexMap& map)
{
    bool positive[3];
    int positiveCount = 0;
    for (int k = 0; k < 3; ++k) {
        positive[k] = plane.IsOnPositiveSide(triangle.corners[k], Plane::kSideTolerance);
        positiveCount += positive[k] ? 1 : 0;
    }
    if (positiveCount == 3)
        return {triangle};
    // Past this point one or two corners are positive, so exactly two edges are cut and the
    // searches below must end.
    if (positiveCount == 0)
        return {};

    // The crossing of edge k (corner k to corner k + 1), for the two cut edges.
    Point cut[3];
    int32_t cutId[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if (positive[k] == positive[next])
            continue;
        cut[k] = plane.IntersectLine(triangle.corners[k], triangle.corners[next]);
        // Only the id is shared through the map; the position is computed afresh for each
        // triangle.
        cutId[k] = map.GetOrAdd(triangle.ids[k], triangle.ids[next]);
    }

    auto make = [](const Point& p0, int32_t i0, const Point& p1, int32_t i1, const Point& p2, int32_t i2) {
        IndexedTriangle t;
        t.corners[0] = p0;
        t.corners[1] = p1;
        t.corners[2] = p2;
        t.ids[0] = i0;
        t.ids[1] = i1;
        t.ids[2] = i2;
        return t;
    };

    if (positiveCount == 1) {
        int j = 0;
        while (!positive[j])
            ++j;
        // For j = 0 the piece is cut[2], corner 0, cut[0], which runs in the source winding.
        const int before = (j + 2) % 3; // edge j-1 ends at corner j
        return {make(cut[before], cutId[before], triangle.corners[j], triangle.ids[j], cut[j], cutId[j])};
    }
    int k = 0;
    while (positive[k])
        ++k;
    const int k1 = (k + 1) % 3;
    const int k2 = (k + 2) % 3;
    // The kept part is a quad, split along the diagonal from corner k2 to cut[k]. For k = 0 the
    // pieces are cut[0], 1, 2 and 2, cut[2], cut[0].
    return {make(cut[k], cutId[k], triangle.corners[k1], triangle.ids[k1], triangle.corners[k2], triangle.ids[k2]),
            make(triangle.corners[k2], triangle.ids[k2], cut[k2], cutId[k2], cut[k], cutId[k])};
}

} // namespace Math
} // namespace Vreo
