#pragma once

#include "scene/meshface.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// The working face of the mesh boolean and of hole filling: the render face
// record plus the operand it came from, its class, its removed flag and its
// three edges (edge k joins corner k to corner (k + 1) mod 3).
struct BooleanFace
{
    MeshFace face;
    int32_t edges[3] = {0, 0, 0};
    int32_t faceClass = 0;  // 0 unset; 10 inside (kept), 11 outside, 12 in a shared area
    uint8_t operand = 0; // 0 operand A, 1 operand B
    uint8_t removed = 0;
};

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
