#pragma once

#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "meshkernels/meshfaceentry.h"
#include "meshkernels/meshvertexentry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vreo {
namespace Geometry {

class PlaneCutFiller;
struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Cut vertex of each crossing edge, by (lower index << 32 | higher index).
using EdgePointCache = std::unordered_map<uint64_t, int32_t>;

// The index of the vertex entry where the line through vertices a and b meets
// the plane. The first call for an edge (in either order) appends the entry: a
// default MeshVertex at IntersectLine (lower vertex's position, higher's),
// leading words 0. Throws std::bad_alloc when the arrays cannot grow.
int32_t EdgePlanePoint(EdgePointCache& cache, const Math::Plane& plane, std::vector<MeshVertexEntry>& vertices,
                       uint32_t a, uint32_t b);

// Splits a mesh by the filler's plane into the working arrays of a cross
// section: the vertices mapped by toPlane (entry word: 1 on the positive side,
// tolerance 2^-52, else 0); every face with side key 10 (positive) or 11, a
// face that crosses the plane removed and replaced by its three pieces (one
// on the lone corner's side, two on the other), cut points shared between
// neighbouring faces; then the cut edges through the filler and its cap
// records (each side closed by its own copy of each cap triangle); finally
// every position mapped back by the inverse of toPlane (left as it is when
// singular). A face with a corner outside the vertex array is marked removed.
// False (logged) when the working memory cannot be had.
bool SplitByPlane(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                  const Math::Matrix& toPlane, PlaneCutFiller& filler, std::vector<MeshVertexEntry>& vertexEntries,
                  std::vector<MeshFaceEntry>& faceEntries);

// A segment of a mesh's section by a plane, in the coordinates of the plane.
struct PlaneSegment
{
    Math::Point from;
    Math::Point to;
};

// For every face whose corners, mapped by the matrix, lie one on a side of
// its own (IsOnPositiveSide, 2^-52; the lone corner looked for first, second,
// third): the segment from the plane's crossing with the edge from the lone
// corner to the next one, to its crossing with the edge to the remaining one.
// Faces with a corner outside the vertex array are skipped.
void CollectPlaneSegments(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                          uint32_t faceCount, const Math::Matrix& matrix, const Math::Plane& plane,
                          std::vector<PlaneSegment>& segments);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
