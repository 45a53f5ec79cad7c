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

void FaceBoxTree::Build(const std::vector<AxisBounds>& boxes, const std::vector<int>& items)
{
    Clear();
    if (items.empty())
        return;
    const size_t n = items.size();
    // Positions into items; sorted range by range as the tree grows.
    std::vector<int> order;
    std::vector<double> centre;
    Utils::ReserveLarge(order, n);
    Utils::ReserveLarge(centre, 3 * n);
    order.resize(n);
    centre.resize(3 * n);
    for (size_t i = 0; i < n; ++i) {
        order[i] = static_cast<int>(i);
        const AxisBounds& b = boxes[i];
        for (int a = 0; a < 3; ++a)
            centre[3 * i + static_cast<size_t>(a)] = 0.5 * (b.lo[a] + b.hi[a]);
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
        AxisBounds bounds = boxes[static_cast<size_t>(order[static_cast<size_t>(r.begin)])];
        AxisBounds spread;
        for (int a = 0; a < 3; ++a)
            spread.lo[a] = spread.hi[a] = centre[3 * static_cast<size_t>(order[static_cast<size_t>(r.begin)]) + a];
        for (int k = r.begin + 1; k < r.end; ++k) {
            const size_t i = static_cast<size_t>(order[static_cast<size_t>(k)]);
            bounds.Include(boxes[i]);
            for (int a = 0; a < 3; ++a) {
                spread.lo[a] = std::min(spread.lo[a], centre[3 * i + static_cast<size_t>(a)]);
                spread.hi[a] = std::max(spread.hi[a], centre[3 * i + static_cast<size_t>(a)]);
            }
        }
        m_nodes[static_cast<size_t>(r.node)].bounds = bounds;
        if (r.end - r.begin <= kLeafItems) {
            m_nodes[static_cast<size_t>(r.node)].first = r.begin;
            m_nodes[static_cast<size_t>(r.node)].count = r.end - r.begin;
            continue;
        }
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (spread.hi[a] - spread.lo[a] > spread.hi[axis] - spread.lo[axis])
                axis = a;
        }
        const int mid = r.begin + (r.end - r.begin) / 2;
        std::nth_element(order.begin() + r.begin, order.begin() + mid, order.begin() + r.end, [&](int p, int q) {
            const double cp = centre[3 * static_cast<size_t>(p) + static_cast<size_t>(axis)];
            const double cq = centre[3 * static_cast<size_t>(q) + static_cast<size_t>(axis)];
            return cp < cq || (cp == cq && p < q);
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
        m_items[k] = items[static_cast<size_t>(order[k])];
        m_boxes[k] = boxes[static_cast<size_t>(order[k])];
    }
}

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
                next.emplace_back(a.first, pair.second);
                next.emplace_back(a.second, pair.second);
            } else {
                next.emplace_back(pair.first, b.first);
                next.emplace_back(pair.first, b.second);
            }
        }
        current.swap(next);
    }
    done.insert(done.end(), current.begin(), current.end());
    return done;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
