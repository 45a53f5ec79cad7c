#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Neutral concavity: a flat surface, or a mesh with nothing to measure.
constexpr double kConcavityNeutral = 0.5;

// Dihedral angle in degrees of the edge (v, h) between faces f0 and f1, from
// their stored unit normals (radians to degrees with 180 / 3.1415): negative
// when the corner of f1 that is neither v nor h lies on the normal side of
// f0's plane through v (concave, tolerance 2^-52), positive otherwise (convex).
double ConcavityEdgeAngle(const MeshVertex* vertices, const MeshFace* faces, uint32_t v, uint32_t h, uint32_t f0,
                          uint32_t f1);

// One value per vertex into `values` (vertexCount entries): 0 at the most
// convex vertices, 0.5 where flat, up to 6 at concave ones. Edge angles from
// the edges held by exactly two faces (others count 0), averaged per vertex
// over the faces of area above 0.01, smoothed with the neighbours' average,
// scaled by the largest magnitude M to 0.5 - value / M, clamped to [0, 1]
// and boosted above 0.5 to v + 10 x v x (v - 0.5). With M = 0 every vertex
// gets the neutral value. Faces naming a missing vertex are ignored. Reads the
// face normals as stored. False when working memory cannot be had (`values`
// is then unchanged).
bool ComputeConcavity(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                      double* values);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
