#pragma once

#include "scene/meshface.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// A face of the working meshes of the cut, fill and contour code: the render
// record plus the part (or side) it belongs to. The face-subset builders take
// the faces of one key that are not removed.
struct MeshFaceEntry
{
    MeshFace face;
    uint8_t tag = 0;     // free for the job that fills the array
    int32_t key = 0;     // part or side of the face (a plane cut: 10 positive, 11 negative)
    uint8_t removed = 0; // non-zero: never taken
};

} // namespace Geometry
} // namespace Vreo
