#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;

namespace MeshKernels {

// An edge of a mesh's border (an edge of one face only), running against the
// winding of its face, so that a border loop runs head to tail.
struct BorderEdge
{
    int32_t from = 0;
    int32_t to = 0;
    int32_t mark = 0;
    int32_t spare = 0; // not used here
};

// Appends the border edges of the mesh: for every vertex h in ascending order
// and every edge h-o with o > h (unsigned) in face order, the edge when no
// other face uses h-o, as (o, h) when its face runs h -> o, else (h, o). Faces
// with a corner outside the vertex array are ignored. Two arrays of working
// memory; throws std::bad_alloc when they cannot be had.
void FindBorderEdges(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                     std::vector<BorderEdge>& edges);

// Keeps the longest loop of the border edges and orders it: loops are the
// groups of edges connected through shared end vertices, numbered from 1 in
// the order of their first edge; the one with the most edges wins, the lower
// number on a tie. The chain starts with its first edge and then, in passes
// over the loop's edges in stored order, takes every edge that starts where
// the chain ends, as long as a pass takes one. Edges that cannot be chained so
// (a loop that is not a simple cycle) are dropped. Returned edges have mark 1.
// Linear in the number of edges (expected, hashing the border vertices).
// Throws std::bad_alloc when the working memory cannot be had.
void KeepLongestLoop(std::vector<BorderEdge>& edges);

// Both steps: false, with the vector empty, when the mesh has no border
// edge, or (logged) when the working memory cannot be had.
bool FindLongestBorderLoop(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                           std::vector<BorderEdge>& loop);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
