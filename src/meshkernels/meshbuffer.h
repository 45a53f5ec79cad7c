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
// outputs are left empty. badFace (may be null) receives the first face with
// an index not below n. Bytes after the faces are ignored.
MeshBufferError ReadMeshBuffer(const void* buffer, size_t size, std::vector<Math::Point>& positions,
                               std::vector<uint32_t>& indices, uint32_t* badFace = nullptr);

// The checks of ReadMeshBuffer alone, reading nothing into memory: on kNone
// vertexCount and faceCount hold n and m (they are 0 after an error).
MeshBufferError CheckMeshBuffer(const void* buffer, size_t size, uint32_t& vertexCount, uint32_t& faceCount,
                                uint32_t* badFace = nullptr);
// Position v and the corners of face f of a buffer that passed CheckMeshBuffer.
Math::Point MeshBufferPosition(const void* buffer, uint32_t v);
void MeshBufferFace(const void* buffer, uint32_t vertexCount, uint32_t f, uint32_t corners[3]);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
