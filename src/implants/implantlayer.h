#pragma once

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Implants {

// One layer mesh of an implant's shape (the body, the hole it needs, an
// insert, an abutment, ...), in the implant's own frame.
struct ImplantLayer
{
    std::vector<Geometry::MeshVertex> vertices;
    std::vector<Geometry::MeshFace> faces;

    uint32_t GetVertexCount() const { return static_cast<uint32_t>(vertices.size()); }
    uint32_t GetFaceCount() const { return static_cast<uint32_t>(faces.size()); }
};

} // namespace Implants
} // namespace Vreo
