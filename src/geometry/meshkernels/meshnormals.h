#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Face normal of corners p0, p1, p2: normalise((p2 - p1) x (p0 - p1)); a zero
// vector stays zero. Vertex normals: the sum of the unnormalised normals of
// the smooth faces (MeshFace::kSmooth) of the vertex, normalised; vertices of
// no smooth face get (0, 0, 0). Faces with an index at or beyond vertexCount
// keep a zero normal and add nothing.
void CalculateNormals(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount);

// The same normals, to the bit, on the calling thread only: for callers that
// already run one mesh a thread.
void CalculateNormalsOnThisThread(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
