#pragma once

#include "math/color.h"
#include "math/point.h"
#include "utils/largeblock.h"

namespace Vreo {
namespace Geometry {

// One vertex record of a mesh's render arrays.
struct MeshVertex
{
    Math::Point position; // millimetres, object coordinates
    // Offset added to the position when drawn: the deformation of the
    // per-vertex map (set-up gingiva).
    Math::Point offset;
    // Smoothed normal, accumulated from the smooth faces of the vertex.
    Math::Point normal;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Render arrays of a scan are tens of megabytes: they get blocks of their own.
    MIROVA_LARGE_BLOCK_ARRAYS
};

} // namespace Geometry
} // namespace Vreo
