#pragma once

#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Math {
struct Box;
struct Matrix;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

struct FaceCollisionTree;

// Two triangles (corners in one frame) intersect: some edge of one meets the
// other, boundary included. The sides are signs of volumes of four corners,
// zero within their rounding bound, so edges that cross exactly on a plane far
// from the origin still meet. Made both ways, so a degenerate triangle (no
// plane) is tested by its edges alone. Coplanar triangles count as not
// intersecting.
bool TrianglesIntersect(const Math::Point (&a)[3], const Math::Point (&b)[3]);

// One mesh with its built bound-box tree and the matrix that places it; tree
// is its face box tree when the caller keeps one (made for these arrays).
struct PlacedMesh
{
    const Math::Box& root;
    const MeshVertex* vertices;
    uint32_t vertexCount;
    const MeshFace* faces;
    uint32_t faceCount;
    const Math::Matrix& matrix;
    const FaceCollisionTree* tree = nullptr;
};

// Some face of a intersects some face of b, each placed by its matrix (the
// triangle test on the corners as Point::Transform places them). Under
// affine matrices the two face box trees are walked with B's boxes placed in
// A's frame and A's in B's, widened by the rounding of the placement, so no
// intersecting pair is passed over; a tree not given is made for the call.
// Under other matrices the cells of the bound-box trees are pruned by their
// placed boxes (Math::Box::Intersects) and the faces of two leaf cells are
// compared pairwise. Faces naming a missing vertex, and faces with a corner
// that is not finite, collide with nothing.
bool IsMeshColliding(const PlacedMesh& a, const PlacedMesh& b);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
