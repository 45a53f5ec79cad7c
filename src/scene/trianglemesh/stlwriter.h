#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Bytes of a binary STL file with the given facet count.
constexpr uint64_t BinaryStlSize(uint32_t facets)
{
    return 84u + 50u * static_cast<uint64_t>(facets);
}

// Writes a binary STL file: 80 zero bytes, the facet count (uint32), then per
// face the stored normal and the positions of its three vertices (floats) and
// a zero attribute count (uint16); little-endian.
//
// The data goes to a temporary file beside path, every write is checked, and
// the temporary file replaces path only when all was written and flushed; on
// any failure path is left as it was, the temporary file is removed, the
// failure is logged with the prefix logContext and the result is false. Faces
// with a vertex index at or beyond vertexCount are refused before anything is
// written. Progress (may be null): range 0..faceCount/1000, value i/1000 after
// every facet i that is a multiple of 1000, and the maximum when it ends.
// negateX: the vertices' x is written negated, the mirror that the mesh
// readers undo, so that a written object reads back as it was.
bool WriteBinaryStl(const std::wstring& path, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                    uint32_t faceCount, Utils::Progress* progress, const char* logContext, bool negateX);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
