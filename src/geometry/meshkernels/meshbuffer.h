#pragma once

#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// Result of reading a stored geometry buffer.
enum class MeshBufferError {
    kNone,
    kTooShort,          // 7 bytes or fewer
    kPositionsTruncated, // shorter than 12 n + 8
    kFacesTruncated,     // shorter than 12 (n + m) + 8
    kBadIndex,           // a face index not below n
};

// Reads the layout uint32 n, n x 3 float positions, uint32 m, m x 3 uint32
// indices (little-endian). Every size is computed in 64 bits and checked
// before anything is allocated, and every index against n; on an error the
// outputs are left empty.
MeshBufferError ReadMeshBuffer(const void* buffer, size_t size, std::vector<Math::Point>& positions,
                               std::vector<uint32_t>& indices);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
