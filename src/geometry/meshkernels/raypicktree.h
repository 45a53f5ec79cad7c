#pragma once

#include "geometry/meshkernels/raypick.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Math {
struct Matrix;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// A binary tree of tight face boxes for pick rays. Faces are ordered by the
// Morton code of their centres and split where the leading code bit changes,
// so the boxes follow the faces' extent; a leaf holds up to kLeafFaces faces.
struct RayPickTree
{
    static constexpr uint32_t kLeafFaces = 8;

    // An inner node's first child follows it; second is its other child. A
    // leaf (count > 0) lists order[first .. first + count).
    struct Node
    {
        float lo[3];
        float hi[3];
        uint32_t first;
        uint32_t count;
    };

    std::vector<Node> nodes;    // nodes[0] is the root; empty without faces
    std::vector<uint32_t> order; // face indices, leaf by leaf
    // The mesh the tree was made for.
    const MeshVertex* vertices = nullptr;
    const MeshFace* faces = nullptr;
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;

    bool IsFor(const MeshVertex* v, uint32_t vc, const MeshFace* f, uint32_t fc) const
    {
        return vertices == v && faces == f && vertexCount == vc && faceCount == fc;
    }
};

// Builds the tree over the faces whose corners all index the vertices.
void BuildRayPickTree(RayPickTree& tree, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                      uint32_t faceCount);

// The same answer as PickRayAllFaces (hit, depth and the filter's calls):
// only faces in leaves whose projected boxes may contain (x, y) are tested;
// those that the ray crosses nearer than the starting depth are then replayed
// in index order.
bool PickRayTree(float x, float y, float& depth, const Math::Matrix& toPick, const RayPickTree& tree,
                 const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                 const RayPickFilter& filter, RayPickHit& hit);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
