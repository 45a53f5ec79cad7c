/*
 * Builds a binary tree of axis-aligned boxes over a list of items, and walks two such trees
 * together to find node pairs whose boxes may meet. Build splits ranges at the median box centre,
 * then lays items and boxes out in leaf order, so a leaf is a start and a count into both arrays.
 * Nodes refer to each other by index, with the root at 0 and children behind their parent, which
 * lets one backward pass fill in the bounds. NodePairs only reads the finished tree.
 */
#include "geometry/meshkernels/faceboxtree.h"

#include "utils/largeblock.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

void FaceBoxTree::Clear()
{
    m_nodes.clear();
    m_items.clear();
    m_boxes.clear();
}

// boxes[i] belongs to items[i], so boxes needs at least as many entries as items. An empty item
// list leaves the tree cleared.
void FaceBoxTree::Build(const Utils::LargeVector<AxisBounds>& boxes, const Utils::LargeVector<int>& items)
{
    Clear();
    if (items.empty())
        return;
    const size_t n = items.size();
    // The centres with their positions into items, side by side, sorted range by range
    // as the tree grows.
    struct Entry
    {
        double centre[3];
        int index;
    };
    Utils::LargeVector<Entry> entries;
    Utils::ReserveLarge(entries, n);
    entries.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const AxisBounds& b = boxes[i];
        for (int a = 0; a < 3; ++a)
            entries[i].centre[a] = 0.5 * (b.lo[a] + b.hi[a]);
        entries[i].index = static_cast<int>(i);
    }
    // Median splits leave at least two items in a leaf, so fewer than n nodes.
    Utils::ReserveLarge(m_nodes, n + 1);
    struct Range
    {
        int node;
        int begin;
        int end;
    };
    std::vector<Range> stack;
    m_nodes.emplace_back();
    stack.push_back({0, 0, static_cast<int>(n)});
    while (!stack.empty()) {
        const Range r = stack.back();
        stack.pop_back();
        if (r.end - r.begin <= kLeafItems) {
            m_nodes[static_cast<size_t>(r.node)].first = r.begin;
            m_nodes[static_cast<size_t>(r.node)].count = r.end - r.begin;
            continue;
        }
        double lo[3];
        double hi[3];
        for (int a = 0; a < 3; ++a)
            lo[a] = hi[a] = entries[static_cast<size_t>(r.begin)].centre[a];
        for (int k = r.begin + 1; k < r.end; ++k) {
            const double* c = entries[static_cast<size_t>(k)].centre;
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], c[a]);
                hi[a] = std::max(hi[a], c[a]);
            }
        }
        // The split runs along the axis on which the centres spread furthest; on a tie the lower
        // axis stays.
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (hi[a] - lo[a] > hi[axis] - lo[axis])
                axis = a;
        }
        // An odd range gives its extra item to the second child: 5 items from 0 give mid 2, so 0-1
        // go to the first and 2-4 to the second.
        const int mid = r.begin + (r.end - r.begin) / 2;
        // Only the partition around mid matters, not a full sort. The index breaks ties, so which
        // items land in each half is fixed even when centres coincide.
        std::nth_element(entries.begin() + r.begin, entries.begin() + mid, entries.begin() + r.end,
                         [axis](const Entry& p, const Entry& q) {
                             return p.centre[axis] < q.centre[axis] ||
                                    (p.centre[axis] == q.centre[axis] && p.index < q.index);
                         });
        const int first = static_cast<int>(m_nodes.size());
        m_nodes.emplace_back();
        const int second = static_cast<int>(m_nodes.size());
        m_nodes.emplace_back();
        m_nodes[static_cast<size_t>(r.node)].first = first;
        m_nodes[static_cast<size_t>(r.node)].second = second;
        stack.push_back({second, mid, r.end});
        stack.push_back({first, r.begin, mid});
    }
    Utils::ReserveLarge(m_items, n);
    Utils::ReserveLarge(m_boxes, n);
    m_items.resize(n);
    m_boxes.resize(n);
    for (size_t k = 0; k < n; ++k) {
        m_items[k] = items[static_cast<size_t>(entries[k].index)];
        m_boxes[k] = boxes[static_cast<size_t>(entries[k].index)];
    }
    // Bounds from the leaves up: children always come after their parent.
    for (size_t i = m_nodes.size(); i-- > 0;) {
        Node& node = m_nodes[i];
        if (node.count > 0) {
            node.bounds = m_boxes[static_cast<size_t>(node.first)];
            for (int k = node.first + 1; k < node.first + node.count; ++k)
                node.bounds.Include(m_boxes[static_cast<size_t>(k)]);
        } else {
            node.bounds = m_nodes[static_cast<size_t>(node.first)].bounds;
            node.bounds.Include(m_nodes[static_cast<size_t>(node.second)].bounds);
        }
    }
}

// Descends both trees one level per round until about wanted pairs exist or only leaf pairs
// remain. The limit is checked between rounds, so 7 open pairs with wanted 8 can still grow to 14.
std::vector<std::pair<int, int>> FaceBoxTree::NodePairs(const FaceBoxTree& other, size_t wanted) const
{
    std::vector<std::pair<int, int>> done;
    if (m_nodes.empty() || other.m_nodes.empty())
        return done;
    std::vector<std::pair<int, int>> current(1, std::make_pair(0, 0));
    std::vector<std::pair<int, int>> next;
    while (!current.empty() && current.size() + done.size() < wanted) {
        next.clear();
        for (const auto& pair : current) {
            const Node& a = m_nodes[static_cast<size_t>(pair.first)];
            const Node& b = other.m_nodes[static_cast<size_t>(pair.second)];
            if (!a.bounds.Meets(b.bounds))
                continue;
            if (a.count > 0 && b.count > 0) {
                done.push_back(pair);
            } else if (SplitsFirst(a, b)) {
                // The side being split must have children: in a leaf, first is a position in
                // m_items and not a node.
                next.emplace_back(a.first, pair.second);
                next.emplace_back(a.second, pair.second);
            } else {
                next.emplace_back(pair.first, b.first);
                next.emplace_back(pair.first, b.second);
            }
        }
        current.swap(next);
    }
    // The open pairs of the last round have not had their boxes compared yet, so some of them may
    // not meet.
    done.insert(done.end(), current.begin(), current.end());
    return done;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
