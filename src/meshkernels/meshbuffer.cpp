// Reading the stored geometry buffer (implant records).
#include "meshkernels/meshbuffer.h"

#include "utils/littleendian.h"

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// Validates a packed geometry buffer and decodes it into positions and triangle indices.
// CheckMeshBuffer derives the section offsets from the two stored counts and scans the face
// indices. MeshBufferPosition and MeshBufferFace do no bounds checks, so they depend on that check
// having returned kNone. ReadMeshBuffer runs it first, then sizes its vectors from the counts and
// fills them through those two.
MeshBufferError CheckMeshBuffer(const void* buffer, size_t size, uint32_t& vertexCount, uint32_t& faceCount,
                                uint32_t* badFace)
{
    vertexCount = 0;
    faceCount = 0;
    const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
    // Eight bytes hold just the two counts, so an empty mesh (n = 0, m = 0) passes.
    if (bytes == nullptr || size <= 7)
        return MeshBufferError::kTooShort;

    // All sizes in 64 bits: 12 n + 8 and 12 (n + m) + 8 cannot wrap for 32-bit counts.
    const uint64_t available = static_cast<uint64_t>(size);
    const uint64_t n = Utils::Get32(bytes);
    // Offset of the face count: n = 3 gives 40, so 44 bytes are needed before it can be read.
    const uint64_t facesAt = 4 + 12 * n;
    if (available < facesAt + 4)
        return MeshBufferError::kPositionsTruncated;
    const uint64_t m = Utils::Get32(bytes + facesAt);
    if (available < 12 * (n + m) + 8)
        return MeshBufferError::kFacesTruncated;

    const unsigned char* faceBytes = bytes + facesAt + 4;
    for (uint64_t f = 0; f < m; ++f) {
        const unsigned char* p = faceBytes + 12 * f;
        if (Utils::Get32(p) >= n || Utils::Get32(p + 4) >= n || Utils::Get32(p + 8) >= n) {
            // Written only for kBadIndex; any other result leaves the caller's value untouched.
            if (badFace != nullptr)
                *badFace = static_cast<uint32_t>(f);
            return MeshBufferError::kBadIndex;
        }
    }
    vertexCount = static_cast<uint32_t>(n);
    faceCount = static_cast<uint32_t>(m);
    return MeshBufferError::kNone;
}

Math::Point MeshBufferPosition(const void* buffer, uint32_t v)
{
    // Widened before multiplying, since 12 * v in 32 bits would wrap from v = 357913942.
    const unsigned char* p = static_cast<const unsigned char*>(buffer) + 4 + 12 * static_cast<size_t>(v);
    return Math::Point(Utils::GetFloat(p), Utils::GetFloat(p + 4), Utils::GetFloat(p + 8));
}

void MeshBufferFace(const void* buffer, uint32_t vertexCount, uint32_t f, uint32_t corners[3])
{
    // The 8 skips both counts: with 3 vertices, face 0 starts at byte 44.
    const unsigned char* p =
        static_cast<const unsigned char*>(buffer) + 8 + 12 * (static_cast<size_t>(vertexCount) + f);
    corners[0] = Utils::Get32(p);
    corners[1] = Utils::Get32(p + 4);
    corners[2] = Utils::Get32(p + 8);
}

MeshBufferError ReadMeshBuffer(const void* buffer, size_t size, std::vector<Math::Point>& positions,
                               std::vector<uint32_t>& indices, uint32_t* badFace)
{
    positions.clear();
    indices.clear();
    uint32_t n = 0;
    uint32_t m = 0;
    const MeshBufferError error = CheckMeshBuffer(buffer, size, n, m, badFace);
    if (error != MeshBufferError::kNone)
        return error;
    positions.resize(n);
    for (uint32_t v = 0; v < n; ++v)
        positions[v] = MeshBufferPosition(buffer, v);
    indices.resize(3 * static_cast<size_t>(m));
    // With m = 0 the body never runs, so the empty vector is not indexed.
    for (uint32_t f = 0; f < m; ++f)
        MeshBufferFace(buffer, n, f, &indices[3 * static_cast<size_t>(f)]);
    return MeshBufferError::kNone;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
