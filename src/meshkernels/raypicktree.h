#pragma once

#include "scene/trianglemesh/raypick.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace Vreo {
namespace Math {
struct Matrix;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Storage on cache-line boundaries; arrays of a few megabytes and more take
// the large blocks of the mesh arrays (on 2 MB pages where the system gives
// them, kept for the next tree once freed), so that a ray's walk through
// them misses the address cache far less often.
void* AllocateTreeStorage(std::size_t bytes);
void FreeTreeStorage(void* p, std::size_t bytes);

template <typename T>
struct CacheLineAllocator
{
    using value_type = T;
    static constexpr std::size_t kAlignment = 64;

    CacheLineAllocator() = default;
    template <typename U>
    CacheLineAllocator(const CacheLineAllocator<U>&)
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateTreeStorage(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { FreeTreeStorage(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const CacheLineAllocator<U>&) const
    {
        return true;
    }
    template <typename U>
    bool operator!=(const CacheLineAllocator<U>&) const
    {
        return false;
    }
};

// A tree of tight face boxes for pick rays. Faces are split where the parts'
// box surfaces times their faces sum least, so that a ray meets few boxes;
// a leaf holds up to kLeafFaces faces.
struct RayPickTree
{
    static constexpr uint32_t kLeafFaces = 12;

    // The binary tree of the build: an inner node's children are
    // nodes[first] and nodes[first + 1]; a leaf (count > 0) lists
    // order[first .. first + count).
    struct Node
    {
        float lo[3];
        float hi[3];
        uint32_t first;
        uint32_t count;
    };

    // The binary tree with levels folded into their parents, the one the
    // tree keeps: up to kWidth children a node (the binary children of the
    // largest boxes opened first), so that the ray tests them four at a time.
    // A child with count > 0 is the leaf order[first .. first + count); with
    // count 0 it is wide[first]; child 0 is no child. Each child's box is
    // kept per axis beside its siblings' as steps of a grid over the node,
    // low sides rounded down and high sides up, so that a node takes two
    // cache lines and its boxes hold theirs. An axis the node's box does
    // not span finitely is open: every child's box takes all of it.
    static constexpr int kWidth = 8;
    struct alignas(64) WideNode
    {
        float origin[3];
        float step[3];
        uint32_t child[kWidth]; // first << 4 | count
        uint8_t lo[3][kWidth];
        uint8_t hi[3][kWidth];
        uint8_t openAxes; // bit a: axis a is open
        uint8_t used; // bit j: child j is a child

        uint32_t First(int j) const { return child[j] >> 4; }
        uint32_t Count(int j) const { return child[j] & 15u; }
        bool IsChild(int j) const { return child[j] != 0; }
        void SetChild(int j, uint32_t first, uint32_t count) { child[j] = first << 4 | count; }
        // Child j's box (empty, lo above hi, for no child).
        float Lo(int a, int j) const
        {
            if (!IsChild(j))
                return HUGE_VALF;
            return (openAxes >> a & 1u) != 0 ? -HUGE_VALF : GridSide(origin[a], step[a], lo[a][j]);
        }
        float Hi(int a, int j) const
        {
            if (!IsChild(j))
                return -HUGE_VALF;
            return (openAxes >> a & 1u) != 0 ? HUGE_VALF : GridSide(origin[a], step[a], hi[a][j]);
        }
        // A side on the grid, as the ray's box test works it out.
        static float GridSide(float origin, float step, uint32_t q) { return origin + step * static_cast<float>(q); }
    };
    // Meshes of this many faces and more get no tree (their picks test every face).
    static constexpr uint32_t kMaxFaces = 1u << 28;

    // wide[0] is the root; empty without faces.
    std::vector<WideNode, CacheLineAllocator<WideNode>> wide;
    // The faces leaf by leaf: the face index in the low 28 bits, and in the
    // high 4 bits the face's thinness class q: its least height is above
    // size / 2^(q + 1), or unbounded for class 15.
    std::vector<uint32_t, CacheLineAllocator<uint32_t>> order;
    // The corner positions of the faces of order, nine floats a face, so that
    // a leaf's faces are read from one run of memory.
    std::vector<float, CacheLineAllocator<float>> corners;
    // The positions in the order of the faces of thinness class
    // kListedThinness and above, when there are few (thinListed).
    static constexpr uint32_t kListedThinness = 13;
    std::vector<uint32_t, CacheLineAllocator<uint32_t>> thin;
    bool thinListed = false;
    // The box of all the faces, and the length of its diagonal.
    float lo[3] = {0.0f, 0.0f, 0.0f};
    float hi[3] = {0.0f, 0.0f, 0.0f};
    float size = 0.0f;
    // The mesh the tree was made for.
    const MeshVertex* vertices = nullptr;
    const MeshFace* faces = nullptr;
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;

    bool Empty() const { return wide.empty(); }
    // The face at position i of the order, and its thinness class.
    uint32_t Face(uint32_t i) const { return order[i] & (kMaxFaces - 1); }
    uint32_t Thinness(uint32_t i) const { return order[i] >> 28; }
    // The memory the tree holds.
    std::size_t Bytes() const
    {
        return wide.capacity() * sizeof(WideNode) + (order.capacity() + thin.capacity()) * sizeof(uint32_t) +
               corners.capacity() * sizeof(float);
    }
    bool IsFor(const MeshVertex* v, uint32_t vc, const MeshFace* f, uint32_t fc) const
    {
        return vertices == v && faces == f && vertexCount == vc && faceCount == fc;
    }
};

static_assert(sizeof(RayPickTree::WideNode) == 128, "a wide node takes two cache lines");

// Visits the tree depth first: mayHold(lo, hi) decides whether a box is
// entered, and leaf(i) is called for each position i of the order in the
// leaves entered.
template <typename MayHold, typename Leaf>
void VisitRayPickTree(const RayPickTree& tree, std::vector<uint32_t>& stack, MayHold mayHold, Leaf leaf)
{
    stack.clear();
    if (tree.Empty() || !mayHold(tree.lo, tree.hi))
        return;
    stack.push_back(0);
    while (!stack.empty()) {
        const RayPickTree::WideNode& node = tree.wide[stack.back()];
        stack.pop_back();
        for (int j = RayPickTree::kWidth - 1; j >= 0; --j) {
            if (!node.IsChild(j))
                continue;
            const float lo[3] = {node.Lo(0, j), node.Lo(1, j), node.Lo(2, j)};
            const float hi[3] = {node.Hi(0, j), node.Hi(1, j), node.Hi(2, j)};
            if (!mayHold(lo, hi))
                continue;
            const uint32_t first = node.First(j);
            const uint32_t count = node.Count(j);
            if (count == 0) {
                stack.push_back(first);
                continue;
            }
            for (uint32_t i = first; i < first + count; ++i)
                leaf(i);
        }
    }
}

// Builds the tree over the faces whose corners all index the vertices.
void BuildRayPickTree(RayPickTree& tree, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                      uint32_t faceCount);

// A tree made on a worker thread from a copy of the mesh's positions and
// corners, so that the mesh may change meanwhile. A pick that comes before
// the worker has started makes the tree itself; one that comes while it
// works waits. Dropping the build cancels it.
class RayPickTreeBuild
{
public:
    // Copies the mesh and queues the build.
    RayPickTreeBuild(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount);
    RayPickTreeBuild(const RayPickTreeBuild&) = delete;
    RayPickTreeBuild& operator=(const RayPickTreeBuild&) = delete;
    ~RayPickTreeBuild();

    bool IsFor(const MeshVertex* v, uint32_t vc, const MeshFace* f, uint32_t fc) const;
    bool IsReady() const;
    // The tree when made, else null; never waits.
    const RayPickTree* ReadyTree() const;
    // The tree, made here or waited for.
    std::shared_ptr<const RayPickTree> Wait();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

// Where the processor has AVX2 the nearest crossing tests a wide node's
// children eight at a time, else four; the answers are the same. Allowing
// it (the default) or not is for comparing the two.
void AllowEightLaneBoxTests(bool allowed);
bool UsesEightLaneBoxTests();

// The same answer as PickRayAllFaces (hit, depth and the filter's calls).
// Under an affine matrix the ray goes through the boxes in mesh co-ordinates,
// nearest box first: without a filter it stops once the next box starts
// behind the best crossing; with one, the faces crossed nearer than the
// starting depth are replayed in index order. Other matrices, and the faces
// that are flat in picking space, take the leaves whose projected boxes may
// contain (x, y).
bool PickRayTree(float x, float y, float& depth, const Math::Matrix& toPick, const RayPickTree& tree,
                 const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                 const RayPickFilter& filter, RayPickHit& hit);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
