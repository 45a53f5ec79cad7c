#pragma once

#include "math/point.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vreo {
namespace Geometry {

class VertexConnections;
struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Bit f of a face set: bit f mod 32 of word f / 32.
inline bool FaceBit(const uint32_t* bits, uint32_t face)
{
    return ((bits[face >> 5] >> (face & 31u)) & 1u) != 0;
}

// Whether `removed` may be merged into `kept` with `kept` then placed at
// `target`. Reads the vertex-face lists (BuildVertexFaceLists), the live-face
// bit set, the corners and normals of the faces and the vertex positions:
//  1. the edge must have exactly two live faces f0, f1 (third corners o0, o1);
//  2. link condition: beyond the sides kept-o0 and removed-o0 (f0 excluded) the
//     third corners must differ, a missing face counting as vertex 0, and each
//     side may have only one face; the same for o1 with f1 excluded;
//  3. no fold-over and no sliver: for every other live face of either vertex,
//     with c the vertex itself and A, B the corners after it, the target must
//     lie on c's side of the plane through A, B and B + the face normal
//     (tolerance 2^-52) and at least `clearance` away from it.
// A vertex is never merged into itself.
bool CanCollapseEdge(uint32_t kept, uint32_t removed, const VertexConnections* lists, const uint32_t* liveFaces,
                     const MeshVertex* vertices, const MeshFace* faces, float clearance, const Math::Point& target);

enum class DecimationStatus {
    kDone,
    kMemoryError, // some working or result array could not be had
    kBadFace,     // a face names a vertex at or beyond the vertex count
};

// The mesh after decimation, made aside from the input.
struct DecimatedMesh
{
    std::unique_ptr<MeshVertex[]> vertices;
    uint32_t vertexCount = 0;
    std::unique_ptr<MeshFace[]> faces;
    uint32_t faceCount = 0;
    // For every result face, the index of the input face it comes from.
    std::unique_ptr<uint32_t[]> sourceFaces;
    uint32_t badFace = 0; // the first bad face, for kBadFace
};

// Reduces the triangle count of the input, which is only read:
//  phase 1 (at most 10 passes) collapses the shortest edge of every untouched
//  live face when it is shorter than maxEdgeLength, into its midpoint;
//  phase 2 (at most 10 passes) merges every vertex whose live faces all lie
//  within maxAngle degrees (converted with 3.1415 / 180) of its normal into its
//  nearest neighbour.
// Every collapse is checked with CanCollapseEdge, clearance 0.1 x maxEdgeLength,
// and removes two faces; a phase ends after a pass that removed fewer than 50.
// The live faces are then copied in order (flags and region kept, logged as
// "Faces before %d and after %d"), the vertices that remain in use are renumbered
// in ascending order and copied whole ("Vertices before %d and after %d").
// Face normals are those of the last collapse; the caller recomputes normals.
// `step` (may be empty) is called after every pass and once after the working
// lists are freed. On any status but kDone the result is empty.
DecimationStatus DecimateTriangles(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                                   uint32_t faceCount, float maxEdgeLength, float maxAngle,
                                   const std::function<void()>& step, DecimatedMesh& result);

// The most calls of `step` that DecimateTriangles makes.
constexpr int kDecimationMaxSteps = 21;

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
