#pragma once

#include "math/plane.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

// The area of the faces none of whose vertices lies on the positive side of
// any plane (signed distance not below -2^-52); each vertex is classified
// once per plane, in single precision as GeometryObject::GetFaceArea sums.
float EnclosedFaceArea(const std::vector<Math::Plane>& planes, const MeshVertex* vertices, uint32_t vertexCount,
                       const MeshFace* faces, uint32_t faceCount);

} // namespace Geometry
} // namespace Vreo
