#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// For every vertex the index of the vertex it is welded onto. The indices are
// sorted by position exactly (descending lexicographic x, y, z; ties by
// index), which is a strict weak order; a chain of neighbours whose x values
// lie within 2^-23 of each other is then ordered by y and z alone, and a chain
// of y values within 2^-23 inside it by z alone, as the tolerant order of
// Point::operator> would have it. Then the sorted list is walked: each index
// whose position equals (Point::operator==, 2^-23 per coordinate) the
// position of its run's first index maps to that first index, any other one
// starts a new run and maps to itself. Exact duplicates weld onto the lowest
// index among them.
std::vector<uint32_t> ComputeWeldMap(const MeshVertex* vertices, uint32_t vertexCount);

// Welds in place: face indices are replaced by their welded vertex, the
// vertices that map to themselves are moved down in index order, and the face
// indices renumbered once more. Returns the new vertex count (the records past
// it are left as they are). Faces with an index at or beyond vertexCount are
// left untouched.
uint32_t MergeDuplicateVertices(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
