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

// Two triangles (corners in one frame) intersect: some edge of one meets the
// other, boundary included. The sides are signs of volumes of four corners,
// zero within their rounding bound, so edges that cross exactly on a plane far
// from the origin still meet. Made both ways, so a degenerate triangle (no
// plane) is tested by its edges alone. Coplanar triangles count as not
// intersecting.
bool TrianglesIntersect(const Math::Point (&a)[3], const Math::Point (&b)[3]);

// One mesh with its built bound-box tree and the matrix that places it.
struct PlacedMesh
{
    const Math::Box& root;
    const MeshVertex* vertices;
    uint32_t vertexCount;
    const MeshFace* faces;
    uint32_t faceCount;
    const Math::Matrix& matrix;
};

// Some face of a intersects some face of b, each placed by its matrix. Cells
// are pruned by their placed boxes (Math::Box::Intersects); the faces of two
// leaf cells are compared pairwise. Faces naming a missing vertex are skipped.
bool MeshesCollide(const PlacedMesh& a, const PlacedMesh& b);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
