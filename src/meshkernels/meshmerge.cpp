// The union of several meshes, each under its own transform.
#include "meshkernels/meshmerge.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <limits>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// Summing in 64 bits keeps large totals from wrapping before the check. On false the outputs are
// left untouched; no sources give 0 and 0.
bool MergedSize(const std::vector<MergeSource>& sources, uint32_t& vertexCount, uint32_t& faceCount)
{
    uint64_t vertices = 0;
    uint64_t faces = 0;
    for (const MergeSource& source : sources) {
        vertices += source.vertexCount;
        faces += source.faceCount;
    }
    constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
    if (vertices > kLimit || faces > kLimit)
        return false;
    vertexCount = static_cast<uint32_t>(vertices);
    faceCount = static_cast<uint32_t>(faces);
    return true;
}

// Appends the sources in order. Both output arrays must already hold the totals that MergedSize
// reports.
void MergeMeshes(const std::vector<MergeSource>& sources, MeshVertex* outVertices, MeshFace* outFaces)
{
    uint32_t offset = 0;
    uint32_t nextFace = 0;
    for (const MergeSource& source : sources) {
        for (uint32_t v = 0; v < source.vertexCount; ++v) {
            // Only the transformed position is carried over; other vertex members keep what a
            // fresh MeshVertex has.
            MeshVertex vertex;
            vertex.position = source.vertices[v].position.Transform(source.transform);
            outVertices[offset + v] = vertex;
        }
        for (uint32_t f = 0; f < source.faceCount; ++f) {
            MeshFace& face = outFaces[nextFace++];
            face = source.faces[f];
            // Corners index their own source, so they shift by the vertices already written: after
            // a mesh of 8 vertices, corner 2 becomes 10.
            for (uint32_t& corner : face.vertices)
                corner += offset;
        }
        offset += source.vertexCount;
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
