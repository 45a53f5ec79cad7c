// The directed edges of a mesh object's faces, for the checks of closed and
// open borders.
#pragma once

#include "geometry/objects/geometryobject.h"

#include <map>
#include <utility>

namespace MeshEdges {

// Each directed edge with the number of faces that use it.
inline std::map<std::pair<uint32_t, uint32_t>, int> DirectedEdges(const Vreo::Geometry::GeometryObject& object)
{
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const auto& v = object.faces[f].vertices;
        for (int e = 0; e < 3; ++e)
            ++edges[{v[e], v[(e + 1) % 3]}];
    }
    return edges;
}

} // namespace MeshEdges
