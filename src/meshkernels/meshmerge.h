#pragma once

#include "math/matrix.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// One mesh that goes into a merge, placed by its transform.
struct MergeSource
{
    const MeshVertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const MeshFace* faces = nullptr;
    uint32_t faceCount = 0;
    Math::Matrix transform;
};

// The summed counts; false when either does not fit in 32 bits.
bool MergedSize(const std::vector<MergeSource>& sources, uint32_t& vertexCount, uint32_t& faceCount);

// Writes the sources one after the other: each vertex as a default record at
// its transformed position, each face whole with the running vertex offset
// added to its corners. The output arrays hold MergedSize's counts and must
// not be any source's arrays.
void MergeMeshes(const std::vector<MergeSource>& sources, MeshVertex* outVertices, MeshFace* outFaces);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
