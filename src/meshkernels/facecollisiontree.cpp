// The face box tree of the collision test.
#include "meshkernels/facecollisiontree.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// A listed face during the build. Splitting reorders the entries, and only their face indices
// reach the tree.
struct Entry
{
    float centre[3];
    float lo[3];
    float hi[3];
    uint32_t face;
};

// Splits the entries in place, so each node owns a contiguous range of them. Ten entries split
// into 5 and 5, then each into 2 and 3: four leaves and seven nodes.
struct Builder
{
    std::vector<Entry>& entries;
    FaceCollisionTree& tree;

    // Builds the node of entries [b, e) at index `at` (already added).
    void Build(uint32_t at, uint32_t b, uint32_t e)
    {
        float lo[3] = {HUGE_VALF, HUGE_VALF, HUGE_VALF};
        float hi[3] = {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
        for (uint32_t i = b; i < e; ++i) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], entries[i].lo[k]);
                hi[k] = std::max(hi[k], entries[i].hi[k]);
            }
        }
        FaceCollisionTree::Node node;
        for (int k = 0; k < 3; ++k) {
            // Worked out in double, as the sum or difference of two large finite floats could
            // overflow in float.
            node.centre[k] = (static_cast<double>(lo[k]) + static_cast<double>(hi[k])) * 0.5;
            node.half[k] = (static_cast<double>(hi[k]) - static_cast<double>(lo[k])) * 0.5;
        }
        // A leaf's range in order is its range of entries, so the leaves together fill order
        // without gaps.
        if (e - b <= FaceCollisionTree::kLeafFaces) {
            node.first = b;
            node.count = e - b;
            for (uint32_t i = b; i < e; ++i)
                tree.order[i] = entries[i].face;
            tree.nodes[at] = node;
            return;
        }
        float clo[3] = {HUGE_VALF, HUGE_VALF, HUGE_VALF};
        float chi[3] = {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
        for (uint32_t i = b; i < e; ++i) {
            for (int k = 0; k < 3; ++k) {
                clo[k] = std::min(clo[k], entries[i].centre[k]);
                chi[k] = std::max(chi[k], entries[i].centre[k]);
            }
        }
        // Measures the spread of the centres, not of the boxes, since the centres decide the
        // split. Equal spreads keep the lower axis.
        int axis = 0;
        for (int k = 1; k < 3; ++k) {
            if (chi[k] - clo[k] > chi[axis] - clo[axis])
                axis = k;
        }
        const uint32_t middle = b + (e - b) / 2;
        // Splitting by count leaves neither half empty, even when all centres coincide. The face
        // index breaks ties, so which faces land in which half does not depend on the order of the
        // entries.
        std::nth_element(entries.begin() + b, entries.begin() + middle, entries.begin() + e,
                         [axis](const Entry& x, const Entry& y) {
                             return x.centre[axis] < y.centre[axis] ||
                                    (x.centre[axis] == y.centre[axis] && x.face < y.face);
                         });
        // The first child has to land at at + 1, which holds because this node is still the last
        // one added.
        tree.nodes.emplace_back();
        Build(at + 1, b, middle);
        // The whole first subtree has been appended by now, so the second child's index is known
        // only here.
        const uint32_t second = static_cast<uint32_t>(tree.nodes.size());
        tree.nodes.emplace_back();
        Build(second, middle, e);
        node.first = second;
        node.count = 0;
        // The node is kept in a local and stored by index, because adding the children may have
        // moved the array.
        tree.nodes[at] = node;
    }
};

} // namespace

// The tree keeps the pointers and counts, not the vertices. IsFor compares just these, so it
// cannot notice positions changed in place; the tree then has to be built again. They are set
// before the early returns, so a mesh without usable faces also matches, with nodes empty.
void BuildFaceCollisionTree(FaceCollisionTree& tree, const MeshVertex* vertices, uint32_t vertexCount,
                            const MeshFace* faces, uint32_t faceCount)
{
    tree.nodes.clear();
    tree.order.clear();
    tree.reach = 0.0;
    tree.vertices = vertices;
    tree.faces = faces;
    tree.vertexCount = vertexCount;
    tree.faceCount = faceCount;
    if (vertices == nullptr || faces == nullptr || faceCount == 0)
        return;

    std::vector<Entry> entries;
    entries.reserve(faceCount);
    float reach = 0.0f;
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!faces[f].CornersBelow(vertexCount))
            continue;
        Entry entry;
        bool finite = true;
        for (int k = 0; k < 3; ++k) {
            entry.lo[k] = HUGE_VALF;
            entry.hi[k] = -HUGE_VALF;
        }
        for (int c = 0; c < 3; ++c) {
            const auto& p = vertices[faces[f].vertices[c]].position;
            const float v[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) {
                // Tested for each coordinate because std::min and std::max as called here pass
                // over a NaN, which would leave a box that looks finite.
                finite = finite && std::isfinite(v[k]);
                entry.lo[k] = std::min(entry.lo[k], v[k]);
                entry.hi[k] = std::max(entry.hi[k], v[k]);
            }
        }
        if (!finite)
            continue;
        for (int k = 0; k < 3; ++k) {
            // Halving before adding keeps the centre finite for very large coordinates.
            entry.centre[k] = entry.lo[k] * 0.5f + entry.hi[k] * 0.5f;
            reach = std::max(reach, std::max(std::fabs(entry.lo[k]), std::fabs(entry.hi[k])));
        }
        entry.face = f;
        entries.push_back(entry);
    }
    if (entries.empty())
        return;
    tree.reach = reach;
    // Sized before the build because the leaves write to order by index.
    tree.order.resize(entries.size());
    tree.nodes.reserve(2 * (entries.size() / FaceCollisionTree::kLeafFaces + 1));
    tree.nodes.emplace_back();
    Builder builder{entries, tree};
    builder.Build(0, 0, static_cast<uint32_t>(entries.size()));
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
