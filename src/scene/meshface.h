#pragma once

#include "math/point.h"
#include "utils/largeblock.h"

#include <cstddef>
#include <cstdint>

namespace Vreo {
namespace Geometry {

// One triangle record of a mesh's render arrays. Corners counter-clockwise
// seen from outside; the study file stores both tag bytes.
struct MeshFace
{
    // Bits of flags.
    enum Flag : uint8_t {
        kSmooth = 1, // the face normal is added into its vertices' normals; drawn with vertex normals
        kRegion = 2, // coloured by the region note of the region byte
        kMarked = 4, // selection mark, drawn in the highlight colour
    };

    uint32_t vertices[3] = {0, 0, 0};
    Math::Point normal; // unit face normal
    uint8_t flags = 0;
    uint8_t region = 0; // key of the region note

    // Every corner indexes an array of vertexCount vertices.
    bool CornersBelow(size_t vertexCount) const
    {
        return vertices[0] < vertexCount && vertices[1] < vertexCount && vertices[2] < vertexCount;
    }

    // Render arrays of a scan are tens of megabytes: they get blocks of their own.
    MIROVA_LARGE_BLOCK_ARRAYS
};

} // namespace Geometry
} // namespace Vreo
