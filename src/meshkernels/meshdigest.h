#pragma once

#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <cstddef>
#include <cstdint>

namespace Vreo {
namespace Math {
class MD5;
}
namespace Geometry {
namespace MeshKernels {

// Bulk feeding of model digests. Each function feeds exactly the bytes that
// the per-value MD5::AddInt / MD5::AddFloat calls would, in the same order,
// but gathers them into a buffer first, so the digest does one Update per
// few thousand values instead of one per value.

// The integer MD5::AddFloat feeds for the value: value * 1000 in double,
// truncated toward zero; INT32_MIN when outside the 32-bit range or NaN.
int32_t DigestFloatValue(float value);

// As count calls of MD5::AddInt.
void AddIntsToDigest(Math::MD5& digest, const int32_t* values, std::size_t count);
// As count calls of MD5::AddFloat.
void AddFloatsToDigest(Math::MD5& digest, const float* values, std::size_t count);

// The mesh part of an object's digest: the three vertex indices of every
// face in face order (as AddInt), then the three coordinates of every
// vertex position in vertex order (as AddFloat). Null arrays feed nothing.
void AddMeshToDigest(Math::MD5& digest, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                     uint32_t faceCount);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
