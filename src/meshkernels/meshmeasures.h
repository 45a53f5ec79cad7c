#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// |sum over the faces (a, b, c) of a . (b x c)| x 0.16666667, in single
// precision: the enclosed volume of a closed mesh in either winding. 0 without faces.
float MeshVolume(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount);
// Sum of the face areas, accumulated in double precision.
float MeshSurfaceArea(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount);
// Half the length of (b - a) x (c - a).
float FaceArea(const MeshVertex* vertices, const MeshFace& face);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
