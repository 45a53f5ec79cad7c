#pragma once

#include "math/point.h"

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

// The same on the calling thread for a mesh just made, whose vertex normals are all
// (0, 0, 0) already, with the extent of its positions found on the way: low and high as
// ResetBoundBox makes them (the first position, then every one in vertex order; (0, 0, 0)
// without vertices).
void CalculateNewMeshNormalsOnThisThread(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces,
                                         uint32_t faceCount, Math::Point& low, Math::Point& high);

// The same normals and extent with CalculateNormals' parts, for a large mesh just made.
void CalculateNewMeshNormals(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount,
                             Math::Point& low, Math::Point& high);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
