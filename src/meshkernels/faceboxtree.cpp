#include "meshkernels/faceboxtree.h"

#include "utils/largeblock.h"

#include <algorithm>
#include <functional>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

void FaceBoxTree::Clear()
{
    m_nodes.clear();
    m_items.clear();
    m_boxes.clear();
}

// The centre of an item's box and its position into the items.
struct FaceBoxTree::Entry
{
    double centre[3];
    int index;
};

struct FaceBoxTree::Range
{
    int node;
    int begin;
    int end;
};

int FaceBoxTree::SplitRange(Entry* entries, int begin, int end)
{
    double lo[3];
    double hi[3];
    for (int a = 0; a < 3; ++a)
        lo[a] = hi[a] = entries[begin].centre[a];
    for (int k = begin + 1; k < end; ++k) {
        const double* c = entries[k].centre;
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], c[a]);
            hi[a] = std::max(hi[a], c[a]);
        }
    }
    int axis = 0;
    for (int a = 1; a < 3; ++a) {
        if (hi[a] - lo[a] > hi[axis] - lo[axis])
            axis = a;
    }
    const int mid = begin + (end - begin) / 2;
    std::nth_element(entries + begin, entries + mid, entries + end, [axis](const Entry& p, const Entry& q) {
        return p.centre[axis] < q.centre[axis] || (p.centre[axis] == q.centre[axis] && p.index < q.index);
    });
    return mid;
}

std::pair<int, int> FaceBoxTree::AddChildren(Utils::LargeVector<Node>& nodes, int parent)
{
    const int first = static_cast<int>(nodes.size());
    nodes.emplace_back();
    nodes.emplace_back();
    nodes[static_cast<size_t>(parent)].first = first;
    nodes[static_cast<size_t>(parent)].second = first + 1;
    return {first, first + 1};
}

void FaceBoxTree::BuildRange(Entry* entries, int begin, int end, Utils::LargeVector<Node>& nodes)
{
    std::vector<Range> stack;
    nodes.emplace_back();
    stack.push_back({0, begin, end});
    while (!stack.empty()) {
        const Range r = stack.back();
        stack.pop_back();
        if (r.end - r.begin <= kLeafItems) {
            nodes[static_cast<size_t>(r.node)].first = r.begin;
            nodes[static_cast<size_t>(r.node)].count = r.end - r.begin;
            continue;
        }
        const int mid = SplitRange(entries, r.begin, r.end);
        const std::pair<int, int> children = AddChildren(nodes, r.node);
        stack.push_back({children.second, mid, r.end});
        stack.push_back({children.first, r.begin, mid});
    }
}

void FaceBoxTree::SetNodeBounds(Utils::LargeVector<Node>& nodes, size_t i, const Utils::LargeVector<AxisBounds>& boxes)
{
    Node& node = nodes[i];
    if (node.count > 0) {
        node.bounds = boxes[static_cast<size_t>(node.first)];
        for (int k = node.first + 1; k < node.first + node.count; ++k)
            node.bounds.Include(boxes[static_cast<size_t>(k)]);
    } else {
        node.bounds = nodes[static_cast<size_t>(node.first)].bounds;
        node.bounds.Include(nodes[static_cast<size_t>(node.second)].bounds);
    }
}

void FaceBoxTree::SetBounds(Utils::LargeVector<Node>& nodes, const Utils::LargeVector<AxisBounds>& boxes)
{
    // From the leaves up: children always come after their parent.
    for (size_t i = nodes.size(); i-- > 0;)
        SetNodeBounds(nodes, i, boxes);
}

void FaceBoxTree::PlaceItems(const Entry* entries, int begin, int end, const Utils::LargeVector<AxisBounds>& boxes,
                             const Utils::LargeVector<int>& items)
{
    for (int k = begin; k < end; ++k) {
        const size_t index = static_cast<size_t>(entries[k].index);
        m_items[static_cast<size_t>(k)] = items[index];
        m_boxes[static_cast<size_t>(k)] = boxes[index];
    }
}

// Nodes are numbered as one walk with a stack makes them: a node's two children get the next
// two numbers when the node is taken, and the first child's whole subtree is taken before the
// second. With a runner, the ranges of the first levels are split level by level side by side,
// the subtrees below them are built side by side with their own numbers, items and bounds,
// and a walk of the first levels then places each subtree's nodes where it takes its root
// (copied in side by side after it): the same nodes.
void FaceBoxTree::Build(const Utils::LargeVector<AxisBounds>& boxes, const Utils::LargeVector<int>& items,
                        const SideBySide& runner)
{
    Clear();
    if (items.empty())
        return;
    const size_t n = items.size();
    const bool sideBySide = runner && n >= kSideBySideFrom;
    Utils::LargeVector<Entry> entries;
    Utils::ReserveLarge(entries, n);
    // Median splits leave at least two items in a leaf, so fewer than n nodes.
    Utils::ReserveLarge(m_nodes, n + 1);
    Utils::ReserveLarge(m_items, n);
    Utils::ReserveLarge(m_boxes, n);
    if (sideBySide) {
        // Newly mapped storage is faulted in side by side before it is filled.
        const std::pair<const void*, size_t> fresh[4] = {
            Utils::FreshStorage(entries, n), Utils::FreshStorage(m_nodes, n + 1), Utils::FreshStorage(m_items, n),
            Utils::FreshStorage(m_boxes, n)};
        constexpr size_t kPopulateParts = 16;
        runner(kPopulateParts, [&fresh](size_t p) {
            for (const auto& range : fresh) {
                const size_t from = range.second * p / kPopulateParts;
                const size_t to = range.second * (p + 1) / kPopulateParts;
                Utils::PopulateForWriting(static_cast<const char*>(range.first) + from, to - from);
            }
        });
    }
    const std::function<void()> resizes[3] = {[&entries, n] { entries.resize(n); }, [this, n] { m_items.resize(n); },
                                              [this, n] { m_boxes.resize(n); }};
    if (sideBySide) {
        runner(3, [&resizes](size_t i) { resizes[i](); });
    } else {
        for (const std::function<void()>& resize : resizes)
            resize();
    }
    const auto fillEntries = [&entries, &boxes](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            const AxisBounds& b = boxes[i];
            for (int a = 0; a < 3; ++a)
                entries[i].centre[a] = 0.5 * (b.lo[a] + b.hi[a]);
            entries[i].index = static_cast<int>(i);
        }
    };
    if (!sideBySide) {
        fillEntries(0, n);
        BuildRange(entries.data(), 0, static_cast<int>(n), m_nodes);
        PlaceItems(entries.data(), 0, static_cast<int>(n), boxes, items);
        SetBounds(m_nodes, m_boxes);
        return;
    }
    constexpr size_t kFillParts = 16;
    runner(kFillParts, [&fillEntries, n](size_t p) { fillEntries(n * p / kFillParts, n * (p + 1) / kFillParts); });
    // levels[l]: the inner ranges of level l, in the order of their begins; splits[l]: their splits.
    std::vector<std::vector<Range>> levels(1, std::vector<Range>(1, Range{0, 0, static_cast<int>(n)}));
    std::vector<std::vector<int>> splits;
    for (int level = 0; level < kSharedLevels; ++level) {
        const std::vector<Range>& ranges = levels.back();
        splits.emplace_back(ranges.size(), 0);
        std::vector<int>& mids = splits.back();
        runner(ranges.size(), [&entries, &ranges, &mids](size_t i) {
            mids[i] = SplitRange(entries.data(), ranges[i].begin, ranges[i].end);
        });
        std::vector<Range> next;
        for (size_t i = 0; i < ranges.size(); ++i) {
            for (const Range& child : {Range{0, ranges[i].begin, mids[i]}, Range{0, mids[i], ranges[i].end}}) {
                if (child.end - child.begin > kLeafItems)
                    next.push_back(child);
            }
        }
        levels.push_back(std::move(next));
    }
    const std::vector<Range>& below = levels.back();
    std::vector<Utils::LargeVector<Node>> subtrees(below.size());
    runner(below.size(), [this, &entries, &below, &subtrees, &boxes, &items](size_t i) {
        Utils::ReserveLarge(subtrees[i], static_cast<size_t>(below[i].end - below[i].begin) + 1);
        BuildRange(entries.data(), below[i].begin, below[i].end, subtrees[i]);
        PlaceItems(entries.data(), below[i].begin, below[i].end, boxes, items);
        SetBounds(subtrees[i], m_boxes);
    });
    // The inner range of a level that begins at `begin`.
    const auto find = [](const std::vector<Range>& ranges, int begin) {
        return static_cast<size_t>(
            std::lower_bound(ranges.begin(), ranges.end(), begin, [](const Range& r, int b) { return r.begin < b; }) -
            ranges.begin());
    };
    std::vector<int> upper; // the nodes of the first levels, whose bounds come last
    struct Placed
    {
        size_t subtree;
        int base;
        int root;
    };
    std::vector<Placed> placed; // the subtrees, where their nodes go
    std::vector<std::pair<Range, int>> stack; // a range and its level
    m_nodes.emplace_back();
    stack.push_back({{0, 0, static_cast<int>(n)}, 0});
    while (!stack.empty()) {
        const Range r = stack.back().first;
        const int level = stack.back().second;
        stack.pop_back();
        if (r.end - r.begin <= kLeafItems) {
            m_nodes[static_cast<size_t>(r.node)].first = r.begin;
            m_nodes[static_cast<size_t>(r.node)].count = r.end - r.begin;
            PlaceItems(entries.data(), r.begin, r.end, boxes, items);
            upper.push_back(r.node);
            continue;
        }
        if (level == kSharedLevels) {
            // Local node k > 0 becomes node base + k - 1; copied in after the walk.
            const size_t subtree = find(below, r.begin);
            placed.push_back({subtree, static_cast<int>(m_nodes.size()), r.node});
            m_nodes.resize(m_nodes.size() + subtrees[subtree].size() - 1);
            continue;
        }
        upper.push_back(r.node);
        const int mid = splits[static_cast<size_t>(level)][find(levels[static_cast<size_t>(level)], r.begin)];
        const std::pair<int, int> children = AddChildren(m_nodes, r.node);
        stack.push_back({{children.second, mid, r.end}, level + 1});
        stack.push_back({{children.first, r.begin, mid}, level + 1});
    }
    runner(placed.size(), [this, &placed, &subtrees](size_t i) {
        const Utils::LargeVector<Node>& local = subtrees[placed[i].subtree];
        const int base = placed[i].base;
        const auto place = [base](const Node& from, Node& to) {
            to.bounds = from.bounds;
            to.count = from.count;
            to.first = from.count > 0 ? from.first : base + from.first - 1;
            to.second = from.count > 0 ? from.second : base + from.second - 1;
        };
        place(local[0], m_nodes[static_cast<size_t>(placed[i].root)]);
        for (size_t k = 1; k < local.size(); ++k)
            place(local[k], m_nodes[static_cast<size_t>(base) + k - 1]);
    });
    // The first levels' bounds from their children up (children have the larger numbers).
    std::sort(upper.begin(), upper.end(), [](int p, int q) { return p > q; });
    for (int i : upper)
        SetNodeBounds(m_nodes, static_cast<size_t>(i), m_boxes);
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
