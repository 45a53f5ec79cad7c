#pragma once

// What the model sets and the bracket teeth share: reading one table entry
// bit for bit and building the expanded triangle buffer of one mesh.

#include <cstdint>

namespace Vreo {
namespace OpenGL {
class VertexBuffer;
}
} // namespace Vreo

namespace SetLibraries {

// Writes entry index of a table of three 32-bit values to the outputs when
// the index, compared unsigned, is below the count; else leaves them alone.
template <typename T>
void ReadEntry(const void* table, uint32_t count, int index, T* a, T* b, T* c);

enum class BuildResult { NoBuffer, NotAllocated, Built };

// Creates the buffer (null when memory runs out) and, when it can be
// allocated (mapped buffer objects, else Allocate), fills it with the
// triangles' corners and unnormalised normals in one pass, sets the drawn
// count and uploads it. A buffer whose Allocate failed stays with nothing to
// draw.
BuildResult BuildMeshBuffer(Vreo::OpenGL::VertexBuffer*& buffer, const float* vertices, const int32_t* faces,
                     uint32_t faceCount);

} // namespace SetLibraries

#include "setlibraries/meshdraw_impl.h"
