#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

class VertexConnections;
struct MeshFace;

namespace MeshKernels {

// Per-vertex adjacency lists, built into a caller-owned array of vertexCount
// lists (each with its pool set, or null for the heap). Every builder sizes
// the lists first (a fixed number of integers per face corner), allocates once
// per list and then fills them in face order without growing them.
//
// A face that names a vertex at or beyond vertexCount is skipped by every
// builder. A list that could not get its storage (logged by VertexConnections)
// stays empty and receives nothing; the other lists are filled; the builder
// then returns false.

// Reserves 1 per corner. For every face, corners 0, 1, 2: the face index goes
// into the corner's list (a face that repeats a vertex is listed twice).
bool BuildVertexFaceLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount);

// Reserves 2 per corner. Face (a, b, c): a gets b, c; b gets a, c; c gets b, a;
// each only when the list did not hold it before this face.
bool BuildVertexNeighbourLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces,
                               uint32_t faceCount);

// Reserves 4 per corner. Pairs (other vertex, face) for the edges a->b, b->c,
// c->a of every face: undirected at the lower vertex with the higher as the
// other, directed at the start vertex with the end as the other.
bool BuildEdgeFaceLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                        bool directed);

// Reserves 6 per corner. Triples (higher vertex, face, edge id) at the lower
// vertex of the edges (c0, c1), (c1, c2), (c2, c0) of every face. An edge takes
// the id of an earlier triple with the same higher vertex, else edgeCount,
// which then grows by one: ids in order of first appearance, from the count's
// value on entry.
bool BuildEdgeIdLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                      uint32_t& edgeCount);

// The ids of the face's edges (c0, c1), (c1, c2), (c2, c0): the first triple
// at the lower vertex whose higher vertex matches. An edge that is not found
// leaves its output alone; a face index not below faceCount writes 0 to all three.
void GetFaceEdgeIds(const VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                    uint32_t face, int& e01, int& e12, int& e20);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
