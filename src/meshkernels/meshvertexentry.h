#pragma once

#include "scene/meshvertex.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// A vertex of the working meshes of the cut, fill and contour code. The
// face-subset builders overwrite newIndex and used: newIndex becomes the
// vertex's index in the object they build (valid where used is set).
struct MeshVertexEntry
{
    int32_t newIndex = 0; // before a build the job's own use (a plane cut: the vertex's side)
    uint8_t used = 0;
    MeshVertex vertex;

    MeshVertexEntry() = default;
    explicit MeshVertexEntry(const Math::Point& position) { vertex.position = position; }
};

} // namespace Geometry
} // namespace Vreo
