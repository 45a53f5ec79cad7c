#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// A binary tree of tight face boxes in the mesh's own coordinates, for the
// collision test of two placed meshes. Faces are split at the median of
// their centres along the longest axis of the centres down to leaves of at
// most kLeafFaces faces. Only faces whose corners index the vertices and
// are finite are listed.
struct FaceCollisionTree
{
    static constexpr uint32_t kLeafFaces = 4;

    // A box as centre and half extents. An inner node (count 0) has its
    // first child right after it and its second at `first`; a leaf lists
    // order[first .. first + count).
    struct Node
    {
        double centre[3];
        double half[3];
        uint32_t first;
        uint32_t count;
    };

    std::vector<Node> nodes;     // nodes[0] is the root; empty without faces
    std::vector<uint32_t> order; // face indices, leaf by leaf
    // The largest absolute coordinate of a listed face's corner.
    double reach = 0.0;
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

void BuildFaceCollisionTree(FaceCollisionTree& tree, const MeshVertex* vertices, uint32_t vertexCount,
                            const MeshFace* faces, uint32_t faceCount);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
