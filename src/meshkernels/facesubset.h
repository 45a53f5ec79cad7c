#pragma once

#include "meshkernels/meshfaceentry.h"
#include "meshkernels/meshvertexentry.h"
#include "meshkernels/meshvertexentryd.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// The two halves of building a mesh from part of another: first number the
// vertices the taken faces use (ascending old order), then, once the arrays
// of that size exist, copy the faces with renumbered corners and the vertices.
// A face with a corner at or beyond the vertex count is never taken.

// Index of a vertex that no taken face uses, in a vertex map.
constexpr uint32_t kNotInSubset = 0xFFFFFFFFu;

// Faces taken and vertices kept.
struct SubsetSize
{
    uint32_t faces = 0;
    uint32_t vertices = 0;
};

// ---- A bit per face of a render mesh ----

// Takes face f when faceSet[f] equals wanted (faces past the end of the set
// count as false). vertexMap is resized to vertexCount: each vertex's index
// in the subset, or kNotInSubset.
SubsetSize NumberFaceSetVertices(const MeshFace* faces, uint32_t faceCount, uint32_t vertexCount,
                                 const std::vector<bool>& faceSet, bool wanted, std::vector<uint32_t>& vertexMap);
// outFaces and outVertices hold the counts that NumberFaceSetVertices gave.
// Faces are copied whole (flags, region and normal included), vertices whole.
void CopyFaceSet(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount, uint32_t vertexCount,
                 const std::vector<bool>& faceSet, bool wanted, const std::vector<uint32_t>& vertexMap,
                 MeshVertex* outVertices, MeshFace* outFaces);

// ---- Working arrays of the cut, fill and contour jobs ----

// A face entry is taken when it is not removed, carries the key and all its
// corners name entries of the vertex array.
bool IsEntryTaken(const MeshFaceEntry& entry, int32_t key, size_t vertexCount);

// Sets every vertex entry's used byte (usedOnly: to 0, then 1 for the corners
// of taken faces; else to 1) and, when a face is taken, gives every used entry
// the next new index in ascending order. Entries that are not used keep their
// new index. No face taken: {0, 0}, and nothing is numbered.
SubsetSize NumberEntryVertices(const std::vector<MeshFaceEntry>& faces, int32_t key,
                               std::vector<MeshVertexEntry>& vertices, bool usedOnly);
SubsetSize NumberEntryVertices(const std::vector<MeshFaceEntry>& faces, int32_t key,
                               std::vector<MeshVertexEntryD>& vertices, bool usedOnly);
// The taken faces whole, with corners through the new indices, and the used
// vertices: the MeshVertex whole, or for double entries only the position
// (rounded to float; the other fields default).
void CopyEntrySubset(const std::vector<MeshFaceEntry>& faces, int32_t key, const std::vector<MeshVertexEntry>& vertices,
                     MeshVertex* outVertices, MeshFace* outFaces);
void CopyEntrySubset(const std::vector<MeshFaceEntry>& faces, int32_t key,
                     const std::vector<MeshVertexEntryD>& vertices, MeshVertex* outVertices, MeshFace* outFaces);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
