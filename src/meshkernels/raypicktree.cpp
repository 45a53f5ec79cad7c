// Pick rays through a tree of face boxes split by their surface area.
#include "meshkernels/raypicktree.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/matrix.h"

#include "utils/largeblock.h"
#include "utils/parallelparts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MIROVA_PICK_EIGHT_LANES 1
#endif

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Arrays from this size on take large blocks.
constexpr std::size_t kLargeStorage = 4u << 20;

} // namespace

void* AllocateTreeStorage(std::size_t bytes)
{
    if (bytes >= kLargeStorage)
        return Utils::NewLargeBlock(bytes);
    return ::operator new(bytes, std::align_val_t(CacheLineAllocator<char>::kAlignment));
}

void FreeTreeStorage(void* p, std::size_t bytes)
{
    if (bytes >= kLargeStorage) {
        Utils::FreeLargeBlock(p);
        return;
    }
    ::operator delete(p, std::align_val_t(CacheLineAllocator<char>::kAlignment));
}

namespace {

// The box of the corners of the face at position i of the order.
inline void CornerBox(const float* corners, uint32_t i, float lo[3], float hi[3])
{
    const float* c = corners + 9 * static_cast<size_t>(i);
    for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(c[a], std::min(c[3 + a], c[6 + a]));
        hi[a] = std::max(c[a], std::max(c[3 + a], c[6 + a]));
    }
}

// The least height squared of the face with corners c[0..8]: twice its
// area over its longest edge, squared.
double LeastHeight2(const float* c)
{
    double e[3][3];
    double longest2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        double length2 = 0.0;
        for (int k = 0; k < 3; ++k) {
            e[i][k] = static_cast<double>(c[3 * ((i + 1) % 3) + k]) - static_cast<double>(c[3 * i + k]);
            length2 += e[i][k] * e[i][k];
        }
        longest2 = std::max(longest2, length2);
    }
    const double n[3] = {e[0][1] * e[2][2] - e[0][2] * e[2][1], e[0][2] * e[2][0] - e[0][0] * e[2][2],
                         e[0][0] * e[2][1] - e[0][1] * e[2][0]};
    return (n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / longest2;
}

// The thinness class of a face of least height squared h2 in a tree of the
// given size: the q with h above size / 2^(q + 1), 15 when none is known.
uint32_t ThinnessClass(double h2, double size)
{
    const double h = std::sqrt(h2);
    if (!(h > 0.0) || !(size > 0.0))
        return 15;
    const double ratio = size / h;
    if (ratio < 1.0)
        return 0;
    if (!std::isfinite(ratio))
        return 15;
    return static_cast<uint32_t>(std::min(15, std::ilogb(ratio)));
}

// The box of a face, the input of the split search, and the face's
// position in the order.
struct FaceBox
{
    float lo[3];
    float hi[3];
    uint32_t position;
    // Twice the box's centre along axis a.
    float Centre(int a) const { return lo[a] + hi[a]; }
};

// A box grown face by face, and its faces.
struct Bounds
{
    float lo[3] = {HUGE_VALF, HUGE_VALF, HUGE_VALF};
    float hi[3] = {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
    uint32_t count = 0;

    void Add(const FaceBox& box)
    {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], box.lo[a]);
            hi[a] = std::max(hi[a], box.hi[a]);
        }
        ++count;
    }
    void Add(const Bounds& other)
    {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], other.lo[a]);
            hi[a] = std::max(hi[a], other.hi[a]);
        }
        count += other.count;
    }
    // Half the surface of the box (infinite or not a number for boxes not finite).
    double HalfArea() const
    {
        const double dx = static_cast<double>(hi[0]) - lo[0];
        const double dy = static_cast<double>(hi[1]) - lo[1];
        const double dz = static_cast<double>(hi[2]) - lo[2];
        return dx * dy + dy * dz + dz * dx;
    }
};

// Splits the faces by the surface area of the parts' boxes, the split
// sought among kBins bins of the box's longest axis, a face in the bin of
// its box's centre: the cost of a
// part is its box's surface times its faces, and of a node one face more.
// Below kMedianDepth, and where no bins split the faces, they are halved
// at the middle centre along the longest axis instead, which keeps the
// tree no deeper than kMedianDepth + 28 levels.
struct SahBuilder
{
    static constexpr int kBins = 16;
    static constexpr uint32_t kMedianDepth = 32;
    // Ranges of up to this many faces are never split.
    static constexpr uint32_t kSmallLeaf = 8;

    // Reordered as the faces are split.
    FaceBox* boxes;

    // Makes nodes[index] the node of order[b, e), whose bounds are given.
    void Build(std::vector<RayPickTree::Node>& nodes, uint32_t index, uint32_t b, uint32_t e, const Bounds& bounds,
               uint32_t depth) const
    {
        Bounds parts[2];
        uint32_t split = 0;
        if (!Split(b, e, bounds, depth, split, parts)) {
            SetBox(nodes[index], bounds);
            nodes[index].first = b;
            nodes[index].count = e - b;
            return;
        }
        const uint32_t children = static_cast<uint32_t>(nodes.size());
        nodes.resize(children + 2);
        Build(nodes, children, b, split, parts[0], depth + 1);
        Build(nodes, children + 1, split, e, parts[1], depth + 1);
        SetBox(nodes[index], bounds);
        nodes[index].first = children;
        nodes[index].count = 0;
    }

    static void SetBox(RayPickTree::Node& node, const Bounds& bounds)
    {
        for (int a = 0; a < 3; ++a) {
            node.lo[a] = bounds.lo[a];
            node.hi[a] = bounds.hi[a];
        }
    }

    Bounds BoundsOf(uint32_t b, uint32_t e) const
    {
        Bounds bounds;
        for (uint32_t i = b; i < e; ++i)
            bounds.Add(boxes[i]);
        return bounds;
    }

    // False when order[b, e) makes a leaf; else reorders it, sets split and
    // the bounds of both parts.
    bool Split(uint32_t b, uint32_t e, const Bounds& bounds, uint32_t depth, uint32_t& split, Bounds parts[2]) const
    {
        const uint32_t n = e - b;
        if (n <= kSmallLeaf)
            return false;
        if (depth < kMedianDepth && SplitByArea(b, e, bounds, split, parts))
            return split != e;
        // Halving at the middle centre along the longest axis.
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (!(bounds.hi[a] - bounds.lo[a] <= bounds.hi[axis] - bounds.lo[axis]))
                axis = a;
        split = b + n / 2;
        std::nth_element(boxes + b, boxes + split, boxes + e, [axis](const FaceBox& i, const FaceBox& j) {
            const float ci = i.Centre(axis);
            const float cj = j.Centre(axis);
            // Centres not a number go last.
            return ci < cj || (!std::isnan(ci) && std::isnan(cj));
        });
        parts[0] = BoundsOf(b, split);
        parts[1] = BoundsOf(split, e);
        return true;
    }

    // The bin of a centre along an axis binned from lo at scale bins per unit.
    static int Bin(float centre, float lo, float scale)
    {
        const float q = (centre - lo) * scale;
        if (!(q >= 0.0f))
            return 0;
        return q < static_cast<float>(kBins - 1) ? static_cast<int>(q) : kBins - 1;
    }

    // The split of least cost, false when no bins split the faces. A split
    // at e (split == e) means that a leaf costs less.
    bool SplitByArea(uint32_t b, uint32_t e, const Bounds& bounds, uint32_t& split, Bounds parts[2]) const
    {
        int a = 0;
        for (int k = 1; k < 3; ++k)
            if (bounds.hi[k] - bounds.lo[k] > bounds.hi[a] - bounds.lo[a])
                a = k;
        // Centres (twice them) run from twice the low side to twice the high.
        const float lo = 2.0f * bounds.lo[a];
        const float extent = 2.0f * bounds.hi[a] - lo;
        const float s = static_cast<float>(kBins) * (1.0f - 1e-6f) / extent;
        if (!(extent > 0.0f && std::isfinite(s) && s > 0.0f))
            return false;
        Bounds bins[kBins];
        for (uint32_t i = b; i < e; ++i) {
            const FaceBox& box = boxes[i];
            bins[Bin(box.Centre(a), lo, s)].Add(box);
        }
        // Costs of the splits after bin k, the right parts swept first.
        double right[kBins];
        Bounds sweep;
        for (int k = kBins - 1; k > 0; --k) {
            sweep.Add(bins[k]);
            right[k] = sweep.count == 0 ? 0.0 : sweep.HalfArea() * sweep.count;
        }
        double best = HUGE_VAL;
        int bestBin = -1;
        sweep = Bounds();
        for (int k = 0; k + 1 < kBins; ++k) {
            sweep.Add(bins[k]);
            if (sweep.count == 0 || sweep.count == e - b)
                continue;
            const double cost = sweep.HalfArea() * sweep.count + right[k + 1];
            if (cost < best) {
                best = cost;
                bestBin = k;
            }
        }
        if (bestBin < 0)
            return false;
        const uint32_t n = e - b;
        const double area = bounds.HalfArea();
        if (n <= RayPickTree::kLeafFaces && area * n <= area + best) {
            split = e;
            return true;
        }
        split = static_cast<uint32_t>(
            std::partition(boxes + b, boxes + e,
                           [a, lo, s, bestBin](const FaceBox& box) { return Bin(box.Centre(a), lo, s) <= bestBin; }) -
            boxes);
        parts[0] = Bounds();
        parts[1] = Bounds();
        for (int k = 0; k < kBins; ++k)
            parts[k <= bestBin ? 0 : 1].Add(bins[k]);
        return true;
    }
};

// The binary tree over builder.boxes[b, e) into nodes, nodes[0] its root.
// Above taskFaces faces the second part is made on the program's pool
// beside the first, each into nodes of its own, then both are joined after
// the root, so that the tree does not depend on the cores.
void BuildNodes(const SahBuilder& builder, uint32_t b, uint32_t e, const Bounds& bounds, uint32_t depth,
                uint32_t taskFaces, std::vector<RayPickTree::Node>& nodes)
{
    nodes.resize(1);
    Bounds parts[2];
    uint32_t split = 0;
    if (e - b <= taskFaces || !builder.Split(b, e, bounds, depth, split, parts)) {
        builder.Build(nodes, 0, b, e, bounds, depth);
        return;
    }
    std::vector<RayPickTree::Node> left;
    std::vector<RayPickTree::Node> right;
    {
        Utils::TaskGroup second;
        second.Run([&] { BuildNodes(builder, split, e, parts[1], depth + 1, taskFaces, right); });
        BuildNodes(builder, b, split, parts[0], depth + 1, taskFaces, left);
        second.Wait();
    }
    // The parts' roots go to nodes[1] and nodes[2], the rest of each after.
    nodes.reserve(left.size() + right.size() + 1);
    nodes.resize(3);
    const auto join = [&nodes](const std::vector<RayPickTree::Node>& part, uint32_t slot) {
        const uint32_t base = static_cast<uint32_t>(nodes.size());
        // Node k > 0 of the part goes to base + k - 1.
        const auto moved = [base](RayPickTree::Node node) {
            if (node.count == 0)
                node.first += base - 1;
            return node;
        };
        nodes[slot] = moved(part[0]);
        for (size_t k = 1; k < part.size(); ++k)
            nodes.push_back(moved(part[k]));
    };
    join(left, 1);
    decltype(left)().swap(left);
    join(right, 2);
    SahBuilder::SetBox(nodes[0], bounds);
    nodes[0].first = 1;
    nodes[0].count = 0;
}

// Sets the grid of a wide node over the box of its n children and their
// boxes' steps on it: each side a little outside the box's own (by more
// than the rounding of working it out in any order), so that the ray's box
// test of a child never misses what it would meet in the child's box.
void SetGrid(RayPickTree::WideNode& wide, const RayPickTree::Node& box, const RayPickTree::Node* const boxes[], int n)
{
    using WideNode = RayPickTree::WideNode;
    for (int a = 0; a < 3; ++a) {
        const double lo = box.lo[a];
        const double hi = box.hi[a];
        const double margin = 8.0 * FLT_EPSILON * (std::fabs(lo) + std::fabs(hi)) + FLT_MIN;
        float origin = static_cast<float>(lo - margin);
        while (origin > lo - margin)
            origin = std::nextafter(origin, -HUGE_VALF);
        float step = static_cast<float>((hi + margin - origin) / 255.0);
        if (!(step > 0.0f))
            step = FLT_MIN;
        while (std::isfinite(step) && WideNode::GridSide(origin, step, 255) < hi + margin)
            step = std::max(std::nextafter(step, HUGE_VALF), step * 1.000001f);
        if (!(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(origin) && std::isfinite(step) &&
              std::isfinite(WideNode::GridSide(origin, step, 255)))) {
            wide.openAxes = static_cast<uint8_t>(wide.openAxes | 1u << a);
            wide.origin[a] = 0.0f;
            wide.step[a] = 0.0f;
            continue;
        }
        wide.origin[a] = origin;
        wide.step[a] = step;
        for (int j = 0; j < n; ++j) {
            // The last step at or below the low side and the first at or
            // above the high side, each with the margin.
            const double low = static_cast<double>(boxes[j]->lo[a]) - margin;
            const double high = static_cast<double>(boxes[j]->hi[a]) + margin;
            int q = static_cast<int>(std::min(255.0, std::max(0.0, std::floor((low - origin) / step))));
            while (q > 0 && WideNode::GridSide(origin, step, static_cast<uint32_t>(q)) > low)
                --q;
            while (q < 255 && WideNode::GridSide(origin, step, static_cast<uint32_t>(q + 1)) <= low)
                ++q;
            wide.lo[a][j] = static_cast<uint8_t>(q);
            q = static_cast<int>(std::min(255.0, std::max(0.0, std::ceil((high - origin) / step))));
            while (q < 255 && WideNode::GridSide(origin, step, static_cast<uint32_t>(q)) < high)
                ++q;
            while (q > 0 && WideNode::GridSide(origin, step, static_cast<uint32_t>(q - 1)) >= high)
                --q;
            wide.hi[a][j] = static_cast<uint8_t>(q);
        }
    }
}

// Folds levels of the binary tree into their parents: a node of the wide
// tree starts from its binary node and opens the inner child of the largest
// box surface until it holds kWidth children or only leaves.
void BuildWide(RayPickTree& tree, const std::vector<RayPickTree::Node>& nodes)
{
    tree.wide.reserve(nodes.size() / (RayPickTree::kWidth - 1) + 1);
    struct Pending
    {
        uint32_t wide;
        uint32_t node;
    };
    std::vector<Pending> pending;
    tree.wide.emplace_back();
    pending.push_back({0, 0});
    while (!pending.empty()) {
        const Pending at = pending.back();
        pending.pop_back();
        constexpr int kWidth = RayPickTree::kWidth;
        uint32_t children[kWidth];
        int n = 0;
        children[n++] = at.node;
        // The inner child of the largest box surface is opened until the
        // node is full or every child is a leaf.
        while (n < kWidth) {
            int open = -1;
            float largest = -1.0f;
            for (int j = 0; j < n; ++j) {
                const RayPickTree::Node& c = nodes[children[j]];
                if (c.count != 0)
                    continue;
                const float dx = c.hi[0] - c.lo[0];
                const float dy = c.hi[1] - c.lo[1];
                const float dz = c.hi[2] - c.lo[2];
                const float area = dx * dy + dy * dz + dz * dx;
                if (open < 0 || area > largest) {
                    open = j;
                    largest = area;
                }
            }
            if (open < 0)
                break;
            const uint32_t first = nodes[children[open]].first;
            children[open] = first;
            children[n++] = first + 1;
        }
        RayPickTree::WideNode wide{};
        const RayPickTree::Node* boxes[kWidth];
        for (int j = 0; j < n; ++j)
            boxes[j] = &nodes[children[j]];
        SetGrid(wide, nodes[at.node], boxes, n);
        for (int j = 0; j < n; ++j) {
            const RayPickTree::Node& c = nodes[children[j]];
            if (c.count != 0) {
                wide.SetChild(j, c.first, c.count);
            } else {
                const uint32_t first = static_cast<uint32_t>(tree.wide.size());
                wide.SetChild(j, first, 0);
                tree.wide.emplace_back();
                pending.push_back({first, children[j]});
            }
            wide.used = static_cast<uint8_t>(wide.used | 1u << j);
        }
        tree.wide[at.wide] = wide;
    }
    tree.wide.shrink_to_fit();
}

// Whether the ray (x, y) may pass the box under the matrix. The box is
// widened and the projected range is widened by the rounding of the
// single-precision transform; when a corner does not map in front of the eye
// the projection is not convex and nothing is skipped.
class BoxTest
{
public:
    explicit BoxTest(const Math::Matrix& toPick) : m_m(toPick.m)
    {
        m_affine = m_m[3] == 0.0 && m_m[7] == 0.0 && m_m[11] == 0.0 && m_m[15] > 0.0;
    }

    bool MayPass(float x, float y, const float blo[3], const float bhi[3]) const
    {
        double lo[3];
        double hi[3];
        for (int a = 0; a < 3; ++a) {
            const float margin = 1e-4f + 1e-5f * std::max(std::fabs(blo[a]), std::fabs(bhi[a]));
            lo[a] = static_cast<double>(blo[a]) - margin;
            hi[a] = static_cast<double>(bhi[a]) + margin;
        }
        const double* m = m_m;
        double minX;
        double maxX;
        double minY;
        double maxY;
        if (m_affine) {
            // The range of an affine map over a box: centre plus the spans.
            const double c[3] = {(lo[0] + hi[0]) * 0.5, (lo[1] + hi[1]) * 0.5, (lo[2] + hi[2]) * 0.5};
            const double h[3] = {(hi[0] - lo[0]) * 0.5, (hi[1] - lo[1]) * 0.5, (hi[2] - lo[2]) * 0.5};
            const double w = m[15];
            const double cx = (m[0] * c[0] + m[4] * c[1] + m[8] * c[2] + m[12]) / w;
            const double cy = (m[1] * c[0] + m[5] * c[1] + m[9] * c[2] + m[13]) / w;
            const double sx = (std::fabs(m[0]) * h[0] + std::fabs(m[4]) * h[1] + std::fabs(m[8]) * h[2]) / w;
            const double sy = (std::fabs(m[1]) * h[0] + std::fabs(m[5]) * h[1] + std::fabs(m[9]) * h[2]) / w;
            minX = cx - sx;
            maxX = cx + sx;
            minY = cy - sy;
            maxY = cy + sy;
        } else {
            minX = minY = HUGE_VAL;
            maxX = maxY = -HUGE_VAL;
            for (int corner = 0; corner < 8; ++corner) {
                const double px = (corner & 1) != 0 ? hi[0] : lo[0];
                const double py = (corner & 2) != 0 ? hi[1] : lo[1];
                const double pz = (corner & 4) != 0 ? hi[2] : lo[2];
                const double w = m[3] * px + m[7] * py + m[11] * pz + m[15];
                if (!(w > 0.0))
                    return true;
                const double cx = (m[0] * px + m[4] * py + m[8] * pz + m[12]) / w;
                const double cy = (m[1] * px + m[5] * py + m[9] * pz + m[13]) / w;
                minX = std::min(minX, cx);
                maxX = std::max(maxX, cx);
                minY = std::min(minY, cy);
                maxY = std::max(maxY, cy);
            }
        }
        if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
            return true;
        const double slackX = 1e-5 * (std::fabs(minX) + std::fabs(maxX)) + 1e-30;
        const double slackY = 1e-5 * (std::fabs(minY) + std::fabs(maxY)) + 1e-30;
        return x >= minX - slackX && x <= maxX + slackX && y >= minY - slackY && y <= maxY + slackY;
    }

private:
    const double* m_m;
    bool m_affine = false;
};

// BoxTest for the children of a wide node at once, in single precision with
// ten times the slack for its rounding; affine matrices only.
class ChildrenBoxTest
{
public:
    // False when the matrix is not affine.
    bool Set(float x, float y, const Math::Matrix& toPick)
    {
        const double* m = toPick.m;
        if (!(m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] > 0.0))
            return false;
        for (int k = 0; k < 3; ++k) {
            m_a[0][k] = static_cast<float>(m[4 * k] / m[15]);
            m_a[1][k] = static_cast<float>(m[4 * k + 1] / m[15]);
        }
        m_t[0] = static_cast<float>(m[12] / m[15] - x);
        m_t[1] = static_cast<float>(m[13] / m[15] - y);
        m_at[0] = std::fabs(static_cast<float>(x));
        m_at[1] = std::fabs(static_cast<float>(y));
        return std::isfinite(m_t[0]) && std::isfinite(m_t[1]);
    }

    // One bit for each child whose projected box may contain (x, y).
    unsigned MayPass(const RayPickTree::WideNode& node) const
    {
        unsigned mask = 0;
        for (int j = 0; j < RayPickTree::kWidth; ++j) {
            float c[3];
            float h[3];
            if (!node.IsChild(j))
                continue;
            for (int k = 0; k < 3; ++k) {
                const float lo = node.Lo(k, j);
                const float hi = node.Hi(k, j);
                const float margin = 1e-4f + 1e-5f * std::max(std::fabs(lo), std::fabs(hi));
                c[k] = (lo + hi) * 0.5f;
                h[k] = (hi - lo) * 0.5f + margin;
            }
            bool pass = true;
            for (int r = 0; r < 2; ++r) {
                // The box centre's offset from the ray, its reach, and the
                // size of what was summed.
                float offset = m_t[r];
                float reach = 0.0f;
                float size = std::fabs(m_t[r]) + m_at[r];
                for (int k = 0; k < 3; ++k) {
                    offset += m_a[r][k] * c[k];
                    reach += std::fabs(m_a[r][k]) * h[k];
                    size += std::fabs(m_a[r][k] * c[k]);
                }
                const float slack = 1e-4f * (size + reach) + 1e-30f;
                pass = pass && !(std::fabs(offset) > reach + slack);
            }
            mask |= (pass ? 1u : 0u) << j;
        }
        return mask;
    }

private:
    float m_a[2][3] = {};
    float m_t[2] = {}; // translation less the ray's position
    float m_at[2] = {};
};

// The corners of the face at position i of the order in picking space.
struct PickCorners
{
    Math::Point c[3];

    PickCorners(const float* corners, uint32_t i, const Math::Matrix& toPick)
    {
        const float* p = corners + 9 * static_cast<size_t>(i);
        for (int k = 0; k < 3; ++k)
            c[k] = Math::Point(p[3 * k], p[3 * k + 1], p[3 * k + 2]).Transform(toPick);
    }
};

// Whether the ray (x, y) crosses the face at position i of the order nearer
// than depth.
bool CrossesFace(float x, float y, float depth, const Math::Matrix& toPick, const RayPickTree& tree, uint32_t i,
                 Math::Point& crossing)
{
    const PickCorners p(tree.corners.data(), i, toPick);
    return RayHitsTriangle(x, y, p.c[0], p.c[1], p.c[2], depth, crossing);
}

// The candidates in index order through the filter, as the every-face pick
// asks it.
bool Replay(float x, float y, float& depth, const Math::Matrix& toPick, const MeshVertex* vertices,
            const MeshFace* faces, const RayPickFilter& filter, std::vector<uint32_t>& candidates, RayPickHit& hit)
{
    std::sort(candidates.begin(), candidates.end());
    bool picked = false;
    for (uint32_t f : candidates)
        if (PickRayMeshFace(x, y, f, toPick, vertices, faces[f], filter, depth, hit))
            picked = true;
    return picked;
}

// Entries of the stack of the nearest-first walk (see PickNearest).
constexpr size_t kStackSize = 64 * RayPickTree::kWidth;

// Where the crossing of a face whose picking-space corners are collinear
// lands: its plane is empty, and the line meets it at this depth.
constexpr float kFlatFaceDepth = 100001.0f;

// One float step of a value in [1, 2), 2^-24 (a product with it is exact
// for the sizes a ray works with).
constexpr double kFloatStep = 1.0 / 16777216.0;

// std::nextafter(v, +infinity) without the library call, which the first
// ray would pay for binding.
inline float NextUp(float v)
{
    if (!(v < HUGE_VALF))
        return v; // infinity or not a number
    if (v == 0.0f)
        return FLT_TRUE_MIN;
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits = v > 0.0f ? bits + 1 : bits - 1;
    std::memcpy(&v, &bits, sizeof bits);
    return v;
}

// What the rays under one matrix share: the matrix over its w and its
// inverse.
struct RayFrame
{
    double a[3][3]; // the matrix over its w
    double t[3];
    double inv[3][3]; // the inverse of a
    double det;

    // False when the matrix is not affine or not invertible.
    bool Set(const Math::Matrix& toPick)
    {
        const double* m = toPick.m;
        if (!(m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] > 0.0))
            return false;
        // Over a w of 1 (the affine matrices' own) the elements stay as they are.
        const bool unit = m[15] == 1.0;
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k)
                a[j][k] = unit ? m[4 * k + j] : m[4 * k + j] / m[15];
            t[j] = unit ? m[12 + j] : m[12 + j] / m[15];
        }
        inv[0][0] = a[1][1] * a[2][2] - a[1][2] * a[2][1];
        inv[0][1] = a[0][2] * a[2][1] - a[0][1] * a[2][2];
        inv[0][2] = a[0][1] * a[1][2] - a[0][2] * a[1][1];
        inv[1][0] = a[1][2] * a[2][0] - a[1][0] * a[2][2];
        inv[1][1] = a[0][0] * a[2][2] - a[0][2] * a[2][0];
        inv[1][2] = a[0][2] * a[1][0] - a[0][0] * a[1][2];
        inv[2][0] = a[1][0] * a[2][1] - a[1][1] * a[2][0];
        inv[2][1] = a[0][1] * a[2][0] - a[0][0] * a[2][1];
        inv[2][2] = a[0][0] * a[1][1] - a[0][1] * a[1][0];
        det = a[0][0] * inv[0][0] + a[0][1] * inv[1][0] + a[0][2] * inv[2][0];
        if (!std::isfinite(det) || det == 0.0)
            return false;
        for (auto& row : inv)
            for (double& v : row)
                v /= det;
        return true;
    }

    // The frame of the matrix, null when Set fails. The last one is kept
    // per thread: a view's rays, and the objects under one matrix, ask for
    // the same.
    static const RayFrame* For(const Math::Matrix& toPick)
    {
        struct Kept
        {
            Math::Matrix m;
            bool made = false;
            bool valid = false;
            RayFrame frame;
        };
        thread_local Kept kept;
        if (!kept.made || !kept.m.SameBits(toPick)) {
            kept.m = toPick;
            kept.valid = kept.frame.Set(toPick);
            kept.made = true;
        }
        return kept.valid ? &kept.frame : nullptr;
    }
};

class MeshRay
{
public:
    // False when the matrix is not affine or not invertible.
    bool Set(float x, float y, const Math::Matrix& toPick, const float rootLo[3], const float rootHi[3])
    {
        const RayFrame* frame = RayFrame::For(toPick);
        if (frame == nullptr)
            return false;
        m_frame = *frame;
        const auto& a = m_frame.a;
        const auto& inv = m_frame.inv;
        const auto& t = m_frame.t;

        // Bound of each picking co-ordinate's error: 16 float steps of its
        // reach, far above the rounding of the transform and of the plane
        // and edge tests (faces whose edge planes lie near their own plane,
        // where the rounding of the crossing's depth counts for more, are
        // left to the exact test: see MayCross).
        double reach[3];
        for (int k = 0; k < 3; ++k)
            reach[k] = std::max(std::fabs(static_cast<double>(rootLo[k])), std::fabs(static_cast<double>(rootHi[k])));
        double error[3];
        for (int j = 0; j < 3; ++j) {
            double size = std::fabs(t[j]);
            for (int k = 0; k < 3; ++k)
                size += std::fabs(a[j][k]) * reach[k];
            error[j] = 1e-6 * size + 1e-30;
            m_sizes[j] = size;
        }
        // The crossing's depth, rounded by a float step of its reach, moves
        // its sides to the edge planes by that step over the sine of their
        // angle with the face: below four times the sine at which that comes
        // to the error across the ray, the exact test decides.
        m_tilt = std::min(1.0, 4.0 * (m_sizes[2] * kFloatStep) / std::min(error[0], error[1]));
        m_thin2 = -1.0;
        const double screen[3] = {x - t[0], y - t[1], -t[2]};
        // The sum of the per-axis reaches bounds how far a crossing lies
        // from its face.
        double reachOfCrossing = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double origin = inv[k][0] * screen[0] + inv[k][1] * screen[1] + inv[k][2] * screen[2];
            const double d = inv[k][2];
            double widen = 1e-6 * reach[k] + 1e-30;
            for (int j = 0; j < 3; ++j)
                widen += std::fabs(inv[k][j]) * error[j];
            // The single-precision slab test below rounds the plane offsets,
            // their differences and products; widening the planes by this
            // much more (some ten times that rounding) keeps its entry no
            // later and its exit no earlier than those of the widened box.
            widen += 1e-6 * (reach[k] + std::fabs(origin) + widen);
            // Along an axis the ray runs parallel to, an infinite slope makes
            // the slab test a test of the origin between the planes, whatever
            // the parameters the other axes give (a finite one would bound
            // them: far-out corners put crossings beyond any such bound).
            // A side on a plane gives no number, which the test passes over.
            const double slope = d == 0.0 ? HUGE_VAL : 1.0 / d;
            if (!std::isfinite(origin) || !std::isfinite(widen) || !(d == 0.0 || std::fabs(slope) <= 1e30))
                return false;
            m_slope[k] = static_cast<float>(slope);
            // Offsets of the near and the far plane: the near plane is the
            // low side when the ray runs up the axis.
            const bool down = slope < 0.0;
            m_nearSide[k] = down ? 1 : 0;
            m_nearOrigin[k] = static_cast<float>(down ? origin - widen : origin + widen);
            m_farOrigin[k] = static_cast<float>(down ? origin + widen : origin - widen);
            if (!std::isfinite(m_nearOrigin[k]) || !std::isfinite(m_farOrigin[k]))
                return false;
            m_origin[k] = origin;
            m_direction[k] = d;
            reachOfCrossing += widen;
        }
        m_reach2 = reachOfCrossing * reachOfCrossing;
#if defined(__SSE2__)
        for (int k = 0; k < 3; ++k) {
            m_nearOriginV[k] = _mm_set1_ps(m_nearOrigin[k]);
            m_farOriginV[k] = _mm_set1_ps(m_farOrigin[k]);
            m_slopeV[k] = _mm_set1_ps(m_slope[k]);
        }
        m_nearOrigins = _mm_setr_ps(m_nearOrigin[0], m_nearOrigin[1], m_nearOrigin[2], 0.0f);
        m_farOrigins = _mm_setr_ps(m_farOrigin[0], m_farOrigin[1], m_farOrigin[2], 0.0f);
        m_slopes = _mm_setr_ps(m_slope[0], m_slope[1], m_slope[2], 0.0f);
        m_highNear = _mm_castsi128_ps(_mm_setr_epi32(-m_nearSide[0], -m_nearSide[1], -m_nearSide[2], 0));
#endif
        return true;
    }

    // Sets the least height of a face that is never flat, which MayBeFlat
    // and FlatClass need. The transform rounds picking co-ordinate j by at
    // most three float steps of sizes[j]. Measured in those steps, corners
    // that round onto one line lie within 16 of a line, and the map B (rows
    // of the matrix over their steps) shrinks a face's least height by at
    // most s1 s2 / s3 (its singular values), which is at least
    // |det B| / |B|^2. Four times the height that comes to 16 bounds the
    // faces that may turn flat.
    void SetFlatBound()
    {
        double frobenius2 = 0.0;
        double scale = 1.0;
        for (int j = 0; j < 3; ++j) {
            const double step = std::max(m_sizes[j], 1e-30) * kFloatStep;
            scale *= step;
            for (int k = 0; k < 3; ++k)
                frobenius2 += (m_frame.a[j][k] / step) * (m_frame.a[j][k] / step);
        }
        const double thin = 64.0 * frobenius2 * scale / std::fabs(m_frame.det);
        m_thin2 = std::isfinite(thin) ? thin * thin : HUGE_VAL;
    }

    // False when the ray passes the face with corners c[0..8] farther off
    // than a crossing's error reaches, so that the face cannot be crossed;
    // true for any face it may cross. Slivers and faces seen edge-on, whose
    // crossings the rounding may move farther, are always true.
    bool MayCross(const float* c) const
    {
        double p[3][3];
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                p[i][k] = static_cast<double>(c[3 * i + k]) - m_origin[k];
        double edge[3][3];
        double length2[3];
        for (int i = 0; i < 3; ++i) {
            const double* from = p[i];
            const double* to = p[(i + 1) % 3];
            length2[i] = 0.0;
            for (int k = 0; k < 3; ++k) {
                edge[i][k] = to[k] - from[k];
                length2[i] += edge[i][k] * edge[i][k];
            }
        }
        const double* u = edge[0];
        const double* v = edge[2];
        const double normal[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double area2 = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
        if (!(area2 >= 1e-4 * length2[0] * length2[2]))
            return true;
        // The exact test's edge planes run through the edges along the
        // picking normal's magnitudes; the sine of their angle with the face
        // is at least |n . |n|| / |n|^2.
        double picked[3];
        for (int j = 0; j < 3; ++j)
            picked[j] = m_frame.inv[0][j] * normal[0] + m_frame.inv[1][j] * normal[1] + m_frame.inv[2][j] * normal[2];
        const double slant = picked[0] * std::fabs(picked[0]) + picked[1] * std::fabs(picked[1]) +
                             picked[2] * std::fabs(picked[2]);
        const double picked2 = picked[0] * picked[0] + picked[1] * picked[1] + picked[2] * picked[2];
        if (!(std::fabs(slant) >= m_tilt * picked2))
            return true;
        // Each edge's volume with the direction: |D| times the edge's length
        // across the ray times the ray's distance from the edge's line.
        double volume[3];
        double sum = 0.0;
        double size = 0.0;
        for (int i = 0; i < 3; ++i) {
            const double* a = p[i];
            const double* b = p[(i + 1) % 3];
            const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
            volume[i] = m_direction[0] * cross[0] + m_direction[1] * cross[1] + m_direction[2] * cross[2];
            sum += volume[i];
            size += std::fabs(volume[i]);
        }
        if (!(std::fabs(sum) > 1e-9 * size))
            return true;
        const double direction2 =
            m_direction[0] * m_direction[0] + m_direction[1] * m_direction[1] + m_direction[2] * m_direction[2];
        for (int i = 0; i < 3; ++i) {
            const double outside = sum > 0.0 ? -volume[i] : volume[i];
            if (outside > 0.0 && outside * outside > 1.000001 * m_reach2 * direction2 * length2[i])
                return false;
        }
        return true;
    }

    // False when the face with corners c[0..8] is too thick for the
    // transform to round its corners onto one line (so it is never flat in
    // picking space).
    bool MayBeFlat(const float* c) const { return !(LeastHeight2(c) > m_thin2); }

    // The least thinness class of a tree of the given size whose faces may
    // be flat (see RayPickTree::order).
    uint32_t FlatClass(double size) const
    {
        // size / 2^(q + 1), halved step by step (exactly, as the sizes are
        // far above the least doubles).
        uint32_t q = 0;
        double bound = 0.5 * size;
        while (q < 15 && bound * bound > m_thin2) {
            ++q;
            bound *= 0.5;
        }
        return q;
    }

    // Whether the ray meets the widened box; enter gets the parameter where
    // it comes in.
    bool Crosses(const float boxLo[3], const float boxHi[3], float& enter) const
    {
        const float* sides[2] = {boxLo, boxHi};
        float lo = (sides[m_nearSide[0]][0] - m_nearOrigin[0]) * m_slope[0];
        float hi = (sides[1 - m_nearSide[0]][0] - m_farOrigin[0]) * m_slope[0];
        for (int k = 1; k < 3; ++k) {
            const float a = (sides[m_nearSide[k]][k] - m_nearOrigin[k]) * m_slope[k];
            const float b = (sides[1 - m_nearSide[k]][k] - m_farOrigin[k]) * m_slope[k];
            lo = a > lo ? a : lo;
            hi = b < hi ? b : hi;
        }
        enter = lo;
        return !(lo > hi);
    }

    // Crosses on the box of the face whose corners are c[0..8] (followed
    // by three more floats), as CornerBox makes it.
    bool CrossesFaceBox(const float* c, float& enter) const
    {
#if defined(__SSE2__)
        // Lanes x, y, z (the fourth is the next corner's x, left out):
        // std::min(a, b) is _mm_min_ps(b, a), and std::max likewise.
        const __m128 c0 = _mm_loadu_ps(c);
        const __m128 c1 = _mm_loadu_ps(c + 3);
        const __m128 c2 = _mm_loadu_ps(c + 6);
        const __m128 lo = _mm_min_ps(_mm_min_ps(c2, c1), c0);
        const __m128 hi = _mm_max_ps(_mm_max_ps(c2, c1), c0);
        const __m128 nearSides = _mm_or_ps(_mm_and_ps(m_highNear, hi), _mm_andnot_ps(m_highNear, lo));
        const __m128 farSides = _mm_or_ps(_mm_and_ps(m_highNear, lo), _mm_andnot_ps(m_highNear, hi));
        const __m128 a = _mm_mul_ps(_mm_sub_ps(nearSides, m_nearOrigins), m_slopes);
        const __m128 b = _mm_mul_ps(_mm_sub_ps(farSides, m_farOrigins), m_slopes);
        // As Crosses folds them: lo = a > lo ? a : lo, axis by axis.
        __m128 in = _mm_max_ss(_mm_shuffle_ps(a, a, _MM_SHUFFLE(1, 1, 1, 1)), a);
        in = _mm_max_ss(_mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 2, 2)), in);
        __m128 out = _mm_min_ss(_mm_shuffle_ps(b, b, _MM_SHUFFLE(1, 1, 1, 1)), b);
        out = _mm_min_ss(_mm_shuffle_ps(b, b, _MM_SHUFFLE(2, 2, 2, 2)), out);
        enter = _mm_cvtss_f32(in);
        return !(enter > _mm_cvtss_f32(out));
#else
        float lo[3];
        float hi[3];
        CornerBox(c, 0, lo, hi);
        return Crosses(lo, hi, enter);
#endif
    }

    // The children of a wide node whose widened boxes the ray meets, coming
    // in no later than limit: one bit each; enter gets the parameter where
    // it comes into each child.
    unsigned CrossesChildren(const RayPickTree::WideNode& node, float limit, float enter[]) const
    {
        unsigned mask = 0;
#if defined(__SSE2__)
        // The sides of each axis from the grid, bytes widened to floats,
        // the near side and the far one of children 0-3 and 4-7.
        const __m128i zero = _mm_setzero_si128();
        __m128 lo[2] = {_mm_set1_ps(-HUGE_VALF), _mm_set1_ps(-HUGE_VALF)};
        __m128 hi[2] = {_mm_set1_ps(HUGE_VALF), _mm_set1_ps(HUGE_VALF)};
        for (int k = 0; k < 3; ++k) {
            const __m128 origin = _mm_set1_ps(node.origin[k]);
            const __m128 step = _mm_set1_ps(node.step[k]);
            const bool open = (node.openAxes >> k & 1u) != 0;
            const bool highNear = m_nearSide[k] != 0;
            const auto sides = [&](bool high, __m128 out[2]) {
                const uint8_t* q = high ? node.hi[k] : node.lo[k];
                const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)), zero);
                const __m128 all = _mm_set1_ps(high ? HUGE_VALF : -HUGE_VALF);
                const __m128 low = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
                const __m128 upper = _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero));
                out[0] = open ? all : _mm_add_ps(origin, _mm_mul_ps(step, low));
                out[1] = open ? all : _mm_add_ps(origin, _mm_mul_ps(step, upper));
            };
            __m128 nearSides[2];
            __m128 farSides[2];
            sides(highNear, nearSides);
            sides(!highNear, farSides);
            for (int g = 0; g < 2; ++g) {
                lo[g] = _mm_max_ps(_mm_mul_ps(_mm_sub_ps(nearSides[g], m_nearOriginV[k]), m_slopeV[k]), lo[g]);
                hi[g] = _mm_min_ps(_mm_mul_ps(_mm_sub_ps(farSides[g], m_farOriginV[k]), m_slopeV[k]), hi[g]);
            }
        }
        const __m128 limits = _mm_set1_ps(limit);
        for (int g = 0; g < 2; ++g) {
            _mm_storeu_ps(enter + 4 * g, lo[g]);
            const __m128 entered = _mm_and_ps(_mm_cmple_ps(lo[g], hi[g]), _mm_cmple_ps(lo[g], limits));
            mask |= static_cast<unsigned>(_mm_movemask_ps(entered)) << (4 * g);
        }
        mask &= node.used;
#else
        for (int j = 0; j < RayPickTree::kWidth; ++j) {
            if (!node.IsChild(j))
                continue;
            float lo = -HUGE_VALF;
            float hi = HUGE_VALF;
            for (int k = 0; k < 3; ++k) {
                const float sides[2] = {node.Lo(k, j), node.Hi(k, j)};
                const float a = (sides[m_nearSide[k]] - m_nearOrigin[k]) * m_slope[k];
                const float b = (sides[1 - m_nearSide[k]] - m_farOrigin[k]) * m_slope[k];
                lo = a > lo ? a : lo;
                hi = b < hi ? b : hi;
            }
            enter[j] = lo;
            if (lo <= hi && lo <= limit)
                mask |= 1u << j;
        }
#endif
        return mask;
    }

#if defined(MIROVA_PICK_EIGHT_LANES)
    // CrossesChildren with all eight children in one register: the same
    // operations in the same order on each child, so the same bits and
    // entries.
    [[gnu::target("avx2")]] unsigned CrossesChildrenEight(const RayPickTree::WideNode& node, float limit,
                                                          float enter[]) const
    {
        __m256 lo = _mm256_set1_ps(-HUGE_VALF);
        __m256 hi = _mm256_set1_ps(HUGE_VALF);
        for (int k = 0; k < 3; ++k) {
            const bool highNear = m_nearSide[k] != 0;
            __m256 nearSides;
            __m256 farSides;
            if ((node.openAxes >> k & 1u) != 0) {
                nearSides = _mm256_set1_ps(highNear ? HUGE_VALF : -HUGE_VALF);
                farSides = _mm256_set1_ps(highNear ? -HUGE_VALF : HUGE_VALF);
            } else {
                const __m256 origin = _mm256_broadcast_ss(&node.origin[k]);
                const __m256 step = _mm256_broadcast_ss(&node.step[k]);
                const uint8_t* nearSteps = highNear ? node.hi[k] : node.lo[k];
                const uint8_t* farSteps = highNear ? node.lo[k] : node.hi[k];
                const __m256i nearQ =
                    _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(nearSteps)));
                const __m256i farQ = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(farSteps)));
                nearSides = _mm256_add_ps(origin, _mm256_mul_ps(step, _mm256_cvtepi32_ps(nearQ)));
                farSides = _mm256_add_ps(origin, _mm256_mul_ps(step, _mm256_cvtepi32_ps(farQ)));
            }
            const __m256 slope = _mm256_broadcast_ss(&m_slope[k]);
            lo = _mm256_max_ps(_mm256_mul_ps(_mm256_sub_ps(nearSides, _mm256_broadcast_ss(&m_nearOrigin[k])), slope),
                               lo);
            hi = _mm256_min_ps(_mm256_mul_ps(_mm256_sub_ps(farSides, _mm256_broadcast_ss(&m_farOrigin[k])), slope), hi);
        }
        _mm256_storeu_ps(enter, lo);
        const __m256 entered =
            _mm256_and_ps(_mm256_cmp_ps(lo, hi, _CMP_LE_OS), _mm256_cmp_ps(lo, _mm256_set1_ps(limit), _CMP_LE_OS));
        return static_cast<unsigned>(_mm256_movemask_ps(entered)) & node.used;
    }
#endif

private:
    // All set by Set, which a ray is not used without.
    RayFrame m_frame;
    double m_origin[3];
    double m_direction[3];
    double m_reach2;
    double m_thin2; // least height squared of a face that is never flat (SetFlatBound)
    double m_sizes[3]; // the reach of each picking co-ordinate
    double m_tilt; // the least sine of an edge plane's angle with its face that MayCross judges
    float m_nearOrigin[3];
    float m_farOrigin[3];
    float m_slope[3];
    int m_nearSide[3]; // 0: the low side is met first, 1: the high side
#if defined(__SSE2__)
    // The same, spread over the lanes.
    __m128 m_nearOriginV[3];
    __m128 m_farOriginV[3];
    __m128 m_slopeV[3];
    __m128 m_nearOrigins; // x, y, z, 0
    __m128 m_farOrigins;
    __m128 m_slopes;
    __m128 m_highNear; // lane k all ones when the high side is met first
#endif
};

// Starts loading what a walk into a child reads first: the wide node, or
// the leaf's corners.
inline void Prefetch(const RayPickTree& tree, uint32_t first, uint32_t count)
{
    const char* begin;
    const char* end;
    if (count == 0) {
        begin = reinterpret_cast<const char*>(&tree.wide[first]);
        end = begin + sizeof(RayPickTree::WideNode);
    } else {
        begin = reinterpret_cast<const char*>(tree.corners.data() + 9 * static_cast<size_t>(first));
        end = begin + 64;
    }
    for (const char* p = begin; p < end; p += 64)
        __builtin_prefetch(p);
    __builtin_prefetch(end - 1);
}

// Starts loading the rest of a leaf about to be tested (Prefetch asked for
// its first line): its other corners, and its faces' entries in the order,
// read on a crossing.
inline void PrefetchLeafRest(const RayPickTree& tree, uint32_t first, uint32_t count)
{
    const char* begin = reinterpret_cast<const char*>(tree.corners.data() + 9 * static_cast<size_t>(first));
    const char* end = begin + 9 * sizeof(float) * count;
    for (const char* p = begin + 64; p < end; p += 64)
        __builtin_prefetch(p);
    __builtin_prefetch(tree.order.data() + first);
}

// The nearest crossing without a filter, nearest boxes first; of crossings at
// the same depth the lowest face index wins. Stops once the next box starts
// behind the best crossing.
template <bool kEightLanes>
[[gnu::always_inline]] inline bool WalkNearest(float x, float y, float& depth, const Math::Matrix& toPick,
                                               const MeshRay& ray, const RayPickTree& tree, RayPickHit& hit)
{
    // A wide node (count 0) or a leaf, and where the ray comes into it.
    struct Entry
    {
        uint32_t first;
        uint32_t count;
        float enter;
    };
    // A wide node pushes up to kWidth entries for the one popped, at least a
    // binary level deeper: the binary tree is at most 60 levels deep (see
    // SahBuilder), so the stack holds at most 60 * (kWidth - 1) + 1 entries.
    Entry stack[kStackSize];
    size_t size = 0;
    bool found = false;
    float best = depth;
    uint32_t bestFace = 0;
    Math::Point bestPoint;
    stack[size++] = {0, 0, -HUGE_VALF};
    while (size != 0) {
        const Entry entry = stack[--size];
        if (entry.enter > best)
            continue;
        if (entry.count == 0) {
            const RayPickTree::WideNode& node = tree.wide[entry.first];
            float enter[RayPickTree::kWidth];
#if defined(MIROVA_PICK_EIGHT_LANES)
            unsigned mask = kEightLanes ? ray.CrossesChildrenEight(node, best, enter)
                                        : ray.CrossesChildren(node, best, enter);
#else
            unsigned mask = ray.CrossesChildren(node, best, enter);
#endif
            // The children met go on the stack nearest on top.
            const size_t base = size;
            while (mask != 0) {
                const int j = __builtin_ctz(mask);
                mask &= mask - 1;
                const Entry e{node.First(j), node.Count(j), enter[j]};
                Prefetch(tree, e.first, e.count);
                size_t at = size++;
                for (; at > base && stack[at - 1].enter < e.enter; --at)
                    stack[at] = stack[at - 1];
                stack[at] = e;
            }
            continue;
        }
        PrefetchLeafRest(tree, entry.first, entry.count);
        for (uint32_t i = entry.first; i < entry.first + entry.count; ++i) {
            const float* c = tree.corners.data() + 9 * static_cast<size_t>(i);
            float enter = 0.0f;
            if (!ray.CrossesFaceBox(c, enter) || enter > best)
                continue;
            if (!ray.MayCross(c))
                continue;
            // A crossing at the best depth may still win by its lower index.
            const float limit = found ? NextUp(best) : best;
            Math::Point crossing;
            if (!CrossesFace(x, y, limit, toPick, tree, i, crossing))
                continue;
            const uint32_t f = tree.Face(i);
            if (found && !(crossing.z < best || f < bestFace))
                continue;
            found = true;
            best = crossing.z;
            bestFace = f;
            bestPoint = crossing;
        }
    }
    if (!found)
        return false;
    depth = best;
    hit.point = bestPoint;
    hit.face = bestFace;
    return true;
}

[[gnu::hot]] bool PickNearest(float x, float y, float& depth, const Math::Matrix& toPick, const MeshRay& ray,
                              const RayPickTree& tree, RayPickHit& hit)
{
    return WalkNearest<false>(x, y, depth, toPick, ray, tree, hit);
}

#if defined(MIROVA_PICK_EIGHT_LANES)
[[gnu::hot, gnu::target("avx2")]] bool PickNearestEight(float x, float y, float& depth, const Math::Matrix& toPick,
                                                        const MeshRay& ray, const RayPickTree& tree, RayPickHit& hit)
{
    return WalkNearest<true>(x, y, depth, toPick, ray, tree, hit);
}
#endif

std::atomic<bool> g_eightLanesAllowed{true};

// Whether the children's boxes are tested eight at a time.
bool EightLanes()
{
#if defined(MIROVA_PICK_EIGHT_LANES)
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported && g_eightLanesAllowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

// Adds every face the ray crosses nearer than depth to candidates.
void GatherCrossed(float x, float y, float depth, const Math::Matrix& toPick, const MeshRay& ray,
                   const RayPickTree& tree, std::vector<uint32_t>& candidates)
{
    thread_local std::vector<uint32_t> stack;
    const auto crosses = [&ray, depth](const float lo[3], const float hi[3]) {
        float enter = 0.0f;
        return ray.Crosses(lo, hi, enter) && !(enter > depth);
    };
    VisitRayPickTree(tree, stack, crosses, [&](uint32_t i) {
        float lo[3];
        float hi[3];
        CornerBox(tree.corners.data(), i, lo, hi);
        Math::Point crossing;
        if (crosses(lo, hi) && ray.MayCross(tree.corners.data() + 9 * static_cast<size_t>(i)) &&
            CrossesFace(x, y, depth, toPick, tree, i, crossing))
            candidates.push_back(tree.Face(i));
    });
}

// Adds the faces in leaves whose projected boxes may contain (x, y) that
// mayHold(i) lets through and that are crossed nearer than depth: right for
// any matrix and for faces flat in picking space, whose crossings lie
// outside their boxes.
template <typename MayHold>
void GatherByProjectedBoxes(float x, float y, float depth, const Math::Matrix& toPick, const RayPickTree& tree,
                            MayHold mayHold, std::vector<uint32_t>& candidates)
{
    const BoxTest boxTest(toPick);
    ChildrenBoxTest childrenTest;
    const bool affine = childrenTest.Set(x, y, toPick);
    // Through the wide tree: the box test passes a box whenever it passes a
    // box inside it, and each node's boxes hold those below them, so every
    // leaf whose own box passes is entered.
    uint32_t stack[kStackSize];
    size_t size = 0;
    stack[size++] = 0;
    while (size != 0) {
        const RayPickTree::WideNode& node = tree.wide[stack[--size]];
        const unsigned passed = affine ? childrenTest.MayPass(node) : ~0u;
        for (int j = RayPickTree::kWidth - 1; j >= 0; --j) {
            if (!node.IsChild(j) || (passed & (1u << j)) == 0)
                continue;
            const float lo[3] = {node.Lo(0, j), node.Lo(1, j), node.Lo(2, j)};
            const float hi[3] = {node.Hi(0, j), node.Hi(1, j), node.Hi(2, j)};
            if (!affine && !boxTest.MayPass(x, y, lo, hi))
                continue;
            const uint32_t first = node.First(j);
            const uint32_t count = node.Count(j);
            if (count == 0) {
                stack[size++] = first;
                continue;
            }
            for (uint32_t i = first; i < first + count; ++i) {
                Math::Point crossing;
                if (mayHold(i) && CrossesFace(x, y, depth, toPick, tree, i, crossing))
                    candidates.push_back(tree.Face(i));
            }
        }
    }
}

// Every face in leaves whose projected boxes may contain (x, y), crossed
// nearer than depth, through the filter in index order.
[[gnu::cold]] bool PickByProjectedBoxes(float x, float y, float& depth, const Math::Matrix& toPick,
                                        const RayPickTree& tree, const MeshVertex* vertices, const MeshFace* faces,
                                        const RayPickFilter& filter, RayPickHit& hit)
{
    thread_local std::vector<uint32_t> candidates;
    candidates.clear();
    GatherByProjectedBoxes(
        x, y, depth, toPick, tree, [](uint32_t) { return true; }, candidates);
    return Replay(x, y, depth, toPick, vertices, faces, filter, candidates, hit);
}

} // namespace

namespace {

// The tree over the faces whose corners index the vertices; position(v) is a
// vertex's position, corner(f, c) the vertex of corner c of face f, and
// cancelled() is asked between the steps.
template <typename Position, typename Corner, typename Cancelled>
void BuildTree(RayPickTree& tree, uint32_t vertexCount, uint32_t faceCount, Position position, Corner corner,
               Cancelled cancelled)
{
    tree.order.reserve(faceCount);
    for (uint32_t f = 0; f < faceCount; ++f)
        if (corner(f, 0) < vertexCount && corner(f, 1) < vertexCount && corner(f, 2) < vertexCount)
            tree.order.push_back(f);
    if (tree.order.empty() || cancelled())
        return;

    const uint32_t n = static_cast<uint32_t>(tree.order.size());
    std::vector<FaceBox> boxes(n);
    // Runs each(i) for i in [0, n) in parts on the pool.
    const auto inParts = [n](const auto& each) {
        const size_t parts = Utils::PartsFor(n, 1u << 16, 64, 64);
        Utils::RunInParts(parts, [&each, n, parts](size_t part) {
            const size_t end = n * (part + 1) / parts;
            for (size_t i = n * part / parts; i < end; ++i)
                each(static_cast<uint32_t>(i));
        });
    };
    inParts([&](uint32_t i) {
        const uint32_t f = tree.order[i];
        FaceBox& box = boxes[i];
        for (int a = 0; a < 3; ++a) {
            box.lo[a] = HUGE_VALF;
            box.hi[a] = -HUGE_VALF;
        }
        for (int c = 0; c < 3; ++c) {
            const Math::Point& p = position(corner(f, c));
            const float at[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                box.lo[a] = std::min(box.lo[a], at[a]);
                box.hi[a] = std::max(box.hi[a], at[a]);
            }
        }
        box.position = i;
    });
    if (cancelled())
        return;

    // The binary tree is folded into the wide one and dropped.
    std::vector<RayPickTree::Node> nodes;
    const SahBuilder builder{boxes.data()};
    BuildNodes(builder, 0, n, builder.BoundsOf(0, n), 0, std::max<uint32_t>(n / 64, 1u << 14), nodes);
    {
        std::vector<uint32_t, CacheLineAllocator<uint32_t>> order(n);
        inParts([&](uint32_t i) { order[i] = tree.order[boxes[i].position]; });
        tree.order.swap(order);
    }
    decltype(boxes)().swap(boxes);
    if (cancelled())
        return;
    // Three floats past the last face let a face's corners load four at a time.
    tree.corners.resize(9 * static_cast<size_t>(n) + 3);
    inParts([&](uint32_t i) {
        const uint32_t f = tree.order[i];
        float* at = tree.corners.data() + 9 * static_cast<size_t>(i);
        for (int c = 0; c < 3; ++c) {
            const Math::Point& p = position(corner(f, c));
            at[3 * c] = p.x;
            at[3 * c + 1] = p.y;
            at[3 * c + 2] = p.z;
        }
    });
    double diagonal2 = 0.0;
    for (int a = 0; a < 3; ++a) {
        tree.lo[a] = nodes[0].lo[a];
        tree.hi[a] = nodes[0].hi[a];
        const double side = static_cast<double>(tree.hi[a]) - static_cast<double>(tree.lo[a]);
        diagonal2 += side * side;
    }
    tree.size = static_cast<float>(std::sqrt(diagonal2));
    inParts([&tree](uint32_t i) {
        tree.order[i] |= ThinnessClass(LeastHeight2(tree.corners.data() + 9 * static_cast<size_t>(i)), tree.size) << 28;
    });
    // Up to one face in 64 is listed; more are found through the boxes.
    tree.thinListed = true;
    for (uint32_t i = 0; i < n; ++i) {
        if (tree.Thinness(i) >= RayPickTree::kListedThinness && tree.thinListed) {
            tree.thin.push_back(static_cast<uint32_t>(i));
            if (tree.thin.size() > n / 64 + 16) {
                tree.thinListed = false;
                decltype(tree.thin)().swap(tree.thin);
            }
        }
    }
    tree.thin.shrink_to_fit();
    BuildWide(tree, nodes);
}

void SetMeshOf(RayPickTree& tree, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
               uint32_t faceCount)
{
    tree.wide.clear();
    tree.order.clear();
    tree.corners.clear();
    tree.thin.clear();
    tree.thinListed = false;
    if (faceCount >= RayPickTree::kMaxFaces) {
        // No tree: it is for no mesh, so the picks test every face.
        vertices = nullptr;
        faces = nullptr;
    }
    tree.vertices = vertices;
    tree.faces = faces;
    tree.vertexCount = vertexCount;
    tree.faceCount = faceCount;
}

} // namespace

void BuildRayPickTree(RayPickTree& tree, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                      uint32_t faceCount)
{
    SetMeshOf(tree, vertices, vertexCount, faces, faceCount);
    if (tree.vertices == nullptr || tree.faces == nullptr || faceCount == 0)
        return;
    BuildTree(
        tree, vertexCount, faceCount, [vertices](uint32_t v) -> const Math::Point& { return vertices[v].position; },
        [faces](uint32_t f, int c) { return faces[f].vertices[c]; }, [] { return false; });
}

// The copy of the mesh, the tree and the state of one build. Whoever claims
// the build first (the worker or a pick) makes the tree.
struct RayPickTreeBuild::Shared
{
    std::vector<Math::Point> positions;
    std::vector<uint32_t> corners; // three a face
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    RayPickTree tree;
    std::atomic<bool> claimed{false};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::condition_variable finished;

    // Makes the tree unless someone else has claimed it.
    void Run()
    {
        if (claimed.exchange(true))
            return;
        if (!cancelled.load()) {
            BuildTree(
                tree, vertexCount, faceCount,
                [this](uint32_t v) -> const Math::Point& { return positions[v]; },
                [this](uint32_t f, int c) { return corners[3 * static_cast<size_t>(f) + c]; },
                [this] { return cancelled.load(std::memory_order_relaxed); });
        }
        std::vector<Math::Point>().swap(positions);
        std::vector<uint32_t>().swap(corners);
        {
            std::lock_guard<std::mutex> lock(mutex);
            done.store(true);
        }
        finished.notify_all();
    }
};

RayPickTreeBuild::RayPickTreeBuild(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                                   uint32_t faceCount)
    : m_shared(std::make_shared<Shared>())
{
    Shared& shared = *m_shared;
    SetMeshOf(shared.tree, vertices, vertexCount, faces, faceCount);
    if (shared.tree.vertices == nullptr || shared.tree.faces == nullptr || faceCount == 0) {
        shared.claimed.store(true);
        shared.done.store(true);
        return;
    }
    shared.vertexCount = vertexCount;
    shared.faceCount = faceCount;
    shared.positions.resize(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
        shared.positions[v] = vertices[v].position;
    shared.corners.resize(3 * static_cast<size_t>(faceCount));
    for (uint32_t f = 0; f < faceCount; ++f)
        for (int c = 0; c < 3; ++c)
            shared.corners[3 * static_cast<size_t>(f) + c] = faces[f].vertices[c];
    // Without a worker the first pick makes the tree.
    std::shared_ptr<Shared> job = m_shared;
    Utils::StartOnPool([job] { job->Run(); });
}

RayPickTreeBuild::~RayPickTreeBuild()
{
    m_shared->cancelled.store(true);
}

bool RayPickTreeBuild::IsFor(const MeshVertex* v, uint32_t vc, const MeshFace* f, uint32_t fc) const
{
    return m_shared->tree.IsFor(v, vc, f, fc);
}

bool RayPickTreeBuild::IsReady() const
{
    return m_shared->done.load();
}

const RayPickTree* RayPickTreeBuild::ReadyTree() const
{
    return IsReady() ? &m_shared->tree : nullptr;
}

std::shared_ptr<const RayPickTree> RayPickTreeBuild::Wait()
{
    Shared& shared = *m_shared;
    // A made tree is taken as it is: no claim, no lock.
    if (!shared.done.load(std::memory_order_acquire)) {
        shared.Run();
        std::unique_lock<std::mutex> lock(shared.mutex);
        shared.finished.wait(lock, [&shared] { return shared.done.load(); });
    }
    // The tree lives as long as the shared state.
    return std::shared_ptr<const RayPickTree>(m_shared, &shared.tree);
}

namespace {

// The faces the ray crosses through the filter (when there is one) and the
// faces that may be flat in picking space (when they may count), in index
// order: what the nearest crossing alone does not answer.
[[gnu::noinline]] bool PickCrossedAndFlat(float x, float y, float& depth, const Math::Matrix& toPick, MeshRay& ray,
                                          const RayPickTree& tree, const MeshVertex* vertices, const MeshFace* faces,
                                          const RayPickFilter& filter, RayPickHit& hit)
{
    thread_local std::vector<uint32_t> candidates;
    candidates.clear();
    if (filter)
        GatherCrossed(x, y, depth, toPick, ray, tree, candidates);
    if (depth > kFlatFaceDepth) {
        // The faces that may be flat (the others were crossed above).
        ray.SetFlatBound();
        const float* corners = tree.corners.data();
        const uint32_t flatClass = ray.FlatClass(tree.size);
        const auto mayBeFlat = [&ray, &tree, corners, flatClass](uint32_t i) {
            return tree.Thinness(i) >= flatClass && ray.MayBeFlat(corners + 9 * static_cast<size_t>(i));
        };
        if (tree.thinListed && flatClass >= RayPickTree::kListedThinness) {
            for (uint32_t i : tree.thin) {
                Math::Point crossing;
                if (mayBeFlat(i) && CrossesFace(x, y, depth, toPick, tree, i, crossing))
                    candidates.push_back(tree.Face(i));
            }
        } else {
            GatherByProjectedBoxes(x, y, depth, toPick, tree, mayBeFlat, candidates);
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    }
    return Replay(x, y, depth, toPick, vertices, faces, filter, candidates, hit);
}

} // namespace

// The nearest crossing without a filter is the common pick: its code is
// kept together with the rest of the pick path's, so that the first ray
// after other work finds it in few pages.
[[gnu::hot]] bool PickRayTree(float x, float y, float& depth, const Math::Matrix& toPick, const RayPickTree& tree,
                              const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                              uint32_t faceCount, const RayPickFilter& filter, RayPickHit& hit)
{
    if (vertices == nullptr || faces == nullptr)
        return false;
    if (!tree.IsFor(vertices, vertexCount, faces, faceCount)) {
        thread_local std::vector<Math::Point> scratch;
        return PickRayAllFaces(x, y, depth, toPick, vertices, vertexCount, faces, faceCount, filter, hit, scratch);
    }
    if (tree.Empty())
        return false;

    // Flat faces are crossed at kFlatFaceDepth anywhere in their projected
    // boxes; the ray through the widened boxes finds every other crossing.
    MeshRay ray;
    if (!ray.Set(x, y, toPick, tree.lo, tree.hi))
        return PickByProjectedBoxes(x, y, depth, toPick, tree, vertices, faces, filter, hit);
    if (!filter) {
        const bool flatMayCount = depth > kFlatFaceDepth;
        float nearest = depth;
        RayPickHit found;
#if defined(MIROVA_PICK_EIGHT_LANES)
        const bool crossed = EightLanes() ? PickNearestEight(x, y, nearest, toPick, ray, tree, found)
                                          : PickNearest(x, y, nearest, toPick, ray, tree, found);
#else
        const bool crossed = PickNearest(x, y, nearest, toPick, ray, tree, found);
#endif
        if (crossed && (!flatMayCount || nearest < kFlatFaceDepth)) {
            depth = nearest;
            hit = found;
            return true;
        }
        if (!flatMayCount)
            return false;
        if (crossed) // a crossing beyond the flat faces' depth: rare
            return PickByProjectedBoxes(x, y, depth, toPick, tree, vertices, faces, filter, hit);
        // Nothing crossed: only flat faces can be hit.
    }
    return PickCrossedAndFlat(x, y, depth, toPick, ray, tree, vertices, faces, filter, hit);
}

void AllowEightLaneBoxTests(bool allowed)
{
    g_eightLanesAllowed.store(allowed, std::memory_order_relaxed);
}

bool UsesEightLaneBoxTests()
{
    return EightLanes();
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
