#pragma once

#include "math/point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vreo {
namespace Math {
struct Box;
struct Matrix;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// A hit of a pick ray: the point in picking coordinates and the face.
struct RayPickHit
{
    Math::Point point;
    uint32_t face = 0;
};

// Decides whether a face may be hit; gets the face and its hit point in
// picking coordinates. An empty function accepts every face.
using RayPickFilter = std::function<bool(uint32_t face, const Math::Point& hit)>;

// Ray (x, y, 0)..(x, y, 1) of the picking coordinates against one triangle
// whose corners are already in picking coordinates. On a crossing nearer than
// depth writes the crossing and returns true. The corner ranges reject first;
// a hit on an edge (an edge plane evaluating to exactly 0) counts as inside.
bool RayHitsTriangle(float x, float y, const Math::Point& c0, const Math::Point& c1, const Math::Point& c2,
                     float depth, Math::Point& crossing);

// RayHitsTriangle for the face f, then the filter: on an accepted crossing
// writes hit, sets depth to the crossing's depth and returns true.
bool PickRayFace(float x, float y, uint32_t f, const Math::Point& c0, const Math::Point& c1, const Math::Point& c2,
                 const RayPickFilter& filter, float& depth, RayPickHit& hit);

// PickRayFace for the face f of the mesh, its corners transformed by toPick.
bool PickRayMeshFace(float x, float y, uint32_t f, const Math::Matrix& toPick, const MeshVertex* vertices,
                     const MeshFace& face, const RayPickFilter& filter, float& depth, RayPickHit& hit);

// Every face in index order: vertices are transformed once each by toPick
// (into scratch, grown as needed), and the nearest face that the filter
// accepts wins; of faces hit at the same depth the lower index wins.
// depth: in the nearest depth accepted so far, out the depth of the hit.
bool PickRayAllFaces(float x, float y, float& depth, const Math::Matrix& toPick, const MeshVertex* vertices,
                     uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount, const RayPickFilter& filter,
                     RayPickHit& hit, std::vector<Math::Point>& scratch);

// The same answer as PickRayAllFaces, but only the faces listed in the cells
// of the bound-box tree whose projected boxes contain (x, y) are tested (each
// face once), and only the vertices of those faces are transformed. The tree
// must list every face (BuildBoundBoxCells); an empty tree falls back to
// every face.
bool PickRayBoxTree(float x, float y, float& depth, const Math::Matrix& toPick, const Math::Box& root,
                    const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                    const RayPickFilter& filter, RayPickHit& hit);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
