#pragma once

#include "utils/largeblockallocator.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// Axis-aligned bounds in double precision.
struct AxisBounds
{
    double lo[3] = {0.0, 0.0, 0.0};
    double hi[3] = {0.0, 0.0, 0.0};

    bool Meets(const AxisBounds& o) const
    {
        return !(hi[0] < o.lo[0] || o.hi[0] < lo[0] || hi[1] < o.lo[1] || o.hi[1] < lo[1] || hi[2] < o.lo[2] ||
                 o.hi[2] < lo[2]);
    }
    void Include(const AxisBounds& o)
    {
        for (int a = 0; a < 3; ++a) {
            lo[a] = o.lo[a] < lo[a] ? o.lo[a] : lo[a];
            hi[a] = o.hi[a] > hi[a] ? o.hi[a] : hi[a];
        }
    }
};

// A binary tree over item boxes (one box per item id): items are split at the
// median of their centres along the longest axis down to leaves of at most
// kLeafItems. Building and walking use explicit stacks; the tree only reads
// the boxes it was built from, so walks may run on several threads at once.
class FaceBoxTree
{
public:
    static constexpr int kLeafItems = 4;

    // Runs task(0) .. task(count - 1), each once, and returns when all are done.
    using SideBySide = std::function<void(size_t count, const std::function<void(size_t)>& task)>;

    // With a runner, large trees are split and built in parts side by side; the tree is the same.
    void Build(const Utils::LargeVector<AxisBounds>& boxes, const Utils::LargeVector<int>& items,
               const SideBySide& runner = SideBySide());
    void Clear();
    bool Empty() const { return m_nodes.empty(); }
    const AxisBounds& RootBounds() const { return m_nodes.front().bounds; }
    size_t ItemCount() const { return m_items.size(); }
    // The items in leaf order with their boxes, parallel.
    const Utils::LargeVector<int>& Items() const { return m_items; }
    const Utils::LargeVector<AxisBounds>& Boxes() const { return m_boxes; }

    // Calls visit(item) for every item whose box meets the query box, in leaf
    // order; stack is the caller's scratch (kept between calls to save allocations).
    template <typename Visit>
    void ForEachMeeting(const AxisBounds& query, std::vector<int>& stack, Visit&& visit) const
    {
        if (m_nodes.empty())
            return;
        stack.clear();
        stack.push_back(0);
        while (!stack.empty()) {
            const Node& node = m_nodes[static_cast<size_t>(stack.back())];
            stack.pop_back();
            if (!node.bounds.Meets(query))
                continue;
            if (node.count > 0) {
                for (int k = node.first; k < node.first + node.count; ++k) {
                    if (m_boxes[static_cast<size_t>(k)].Meets(query))
                        visit(m_items[static_cast<size_t>(k)]);
                }
                continue;
            }
            stack.push_back(node.second);
            stack.push_back(node.first);
        }
    }

    // Pairs of nodes, one of this tree and one of other, reached from the two roots by
    // splitting pairs whose bounds meet, until there are at least `wanted` or only pairs
    // of leaves are left: the starts of walks that can run side by side.
    std::vector<std::pair<int, int>> NodePairs(const FaceBoxTree& other, size_t wanted) const;

    // Calls visit(a, b) for every item a of this tree and b of other below the node
    // pair start whose boxes meet, each such pair once. stack is the caller's scratch.
    template <typename Visit>
    void ForEachMeetingPair(const FaceBoxTree& other, std::pair<int, int> start, std::vector<std::pair<int, int>>& stack,
                            Visit&& visit) const
    {
        if (m_nodes.empty() || other.m_nodes.empty())
            return;
        stack.assign(1, start);
        while (!stack.empty()) {
            const std::pair<int, int> pair = stack.back();
            stack.pop_back();
            const Node& a = m_nodes[static_cast<size_t>(pair.first)];
            const Node& b = other.m_nodes[static_cast<size_t>(pair.second)];
            if (!a.bounds.Meets(b.bounds))
                continue;
            if (a.count > 0 && b.count > 0) {
                for (int i = a.first; i < a.first + a.count; ++i) {
                    const AxisBounds& box = m_boxes[static_cast<size_t>(i)];
                    for (int j = b.first; j < b.first + b.count; ++j) {
                        if (box.Meets(other.m_boxes[static_cast<size_t>(j)]))
                            visit(m_items[static_cast<size_t>(i)], other.m_items[static_cast<size_t>(j)]);
                    }
                }
                continue;
            }
            if (SplitsFirst(a, b)) {
                stack.emplace_back(a.second, pair.second);
                stack.emplace_back(a.first, pair.second);
            } else {
                stack.emplace_back(pair.first, b.second);
                stack.emplace_back(pair.first, b.first);
            }
        }
    }

private:
    struct Entry;
    struct Range;
    // Items from which a runner is used, and the levels split before the parts are built.
    static constexpr size_t kSideBySideFrom = 2048;
    static constexpr int kSharedLevels = 4;

    // An inner node (count 0) has its children at first and second; a leaf
    // lists m_items[first .. first + count).
    struct Node
    {
        AxisBounds bounds;
        int first = 0;
        int count = 0;
        int second = 0;
    };
    // Of a pair with an inner node: whether the first node is split (it is inner and the
    // second is a leaf or has the smaller box).
    // Splits entries [begin, end) at the median of the centres along their longest axis (ties
    // by position, so the same split on any thread); the middle position.
    static int SplitRange(Entry* entries, int begin, int end);
    // Appends the two children of node parent; their numbers.
    static std::pair<int, int> AddChildren(Utils::LargeVector<Node>& nodes, int parent);
    // The subtree of entries [begin, end) with its own numbers (its root is node 0).
    static void BuildRange(Entry* entries, int begin, int end, Utils::LargeVector<Node>& nodes);
    // Node i's bounds from its children's, or for a leaf from boxes[first .. first + count).
    static void SetNodeBounds(Utils::LargeVector<Node>& nodes, size_t i, const Utils::LargeVector<AxisBounds>& boxes);
    // Every node's bounds, from the leaves up.
    static void SetBounds(Utils::LargeVector<Node>& nodes, const Utils::LargeVector<AxisBounds>& boxes);
    // m_items and m_boxes [begin, end) from the entries there.
    void PlaceItems(const Entry* entries, int begin, int end, const Utils::LargeVector<AxisBounds>& boxes,
                    const Utils::LargeVector<int>& items);
    static bool SplitsFirst(const Node& a, const Node& b)
    {
        if (a.count > 0)
            return false;
        if (b.count > 0)
            return true;
        double sa = 0.0;
        double sb = 0.0;
        for (int k = 0; k < 3; ++k) {
            sa += a.bounds.hi[k] - a.bounds.lo[k];
            sb += b.bounds.hi[k] - b.bounds.lo[k];
        }
        return sa >= sb;
    }

    Utils::LargeVector<Node> m_nodes;
    Utils::LargeVector<int> m_items;
    Utils::LargeVector<AxisBounds> m_boxes; // the item boxes in m_items' order
};

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
