// Pick rays through a tree of face boxes ordered by Morton codes.
#include "geometry/meshkernels/raypicktree.h"

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"
#include "math/matrix.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Spreads the low 10 bits of v to every third bit.
uint32_t SpreadBits(uint32_t v)
{
    // Each step halves the groups of bits and moves them apart. 5 (binary 101) becomes 65 (binary
    // 1000001): bit 0 stays and bit 2 moves to bit 6.
    v &= 0x3FFu;
    v = (v | (v << 16)) & 0x030000FFu;
    v = (v | (v << 8)) & 0x0300F00Fu;
    v = (v | (v << 4)) & 0x030C30C3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// Fills tree.nodes depth first. The codes must be sorted and run parallel to tree.order, since one
// range [b, e) indexes both.
struct Builder
{
    const MeshVertex* vertices;
    const MeshFace* faces;
    const std::vector<uint32_t>& codes;
    RayPickTree& tree;

    // Only grows the box, so the caller must start it inverted. The corner indices are not checked
    // here, because tree.order holds only faces that passed CornersBelow. A NaN coordinate loses
    // both comparisons and leaves the box as it was.
    void FaceBox(uint32_t f, float lo[3], float hi[3]) const
    {
        for (int c = 0; c < 3; ++c) {
            const Math::Point& p = vertices[faces[f].vertices[c]].position;
            const float v[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], v[a]);
                hi[a] = std::max(hi[a], v[a]);
            }
        }
    }

    // Builds the node of order[b, e) and returns its index.
    uint32_t Build(uint32_t b, uint32_t e)
    {
        // The slot is taken before the children are built, so the left child always lands at index
        // + 1, which PickRayTree relies on. The node is written by index at the end, since
        // push_back may move the array.
        const uint32_t index = static_cast<uint32_t>(tree.nodes.size());
        tree.nodes.push_back(RayPickTree::Node());
        if (e - b <= RayPickTree::kLeafFaces) {
            RayPickTree::Node node;
            node.lo[0] = node.lo[1] = node.lo[2] = HUGE_VALF;
            node.hi[0] = node.hi[1] = node.hi[2] = -HUGE_VALF;
            for (uint32_t i = b; i < e; ++i)
                FaceBox(tree.order[i], node.lo, node.hi);
            // The range is never empty, so count stays above 0 and 0 can mark an inner node.
            node.first = b;
            node.count = e - b;
            tree.nodes[index] = node;
            return index;
        }
        // Equal codes offer no bit to split on, so the range is halved: 20 such faces become 10
        // and 10, then 5 and 5.
        uint32_t split = b + (e - b) / 2;
        // In a sorted range the first and last codes show the highest bit that changes. Codes 3
        // and 6 differ by 5, so bit 2 decides. The first code has it clear and the last has it
        // set, so both halves get a face and the recursion ends.
        const uint32_t differ = codes[b] ^ codes[e - 1];
        if (differ != 0) {
            int bit = 31;
            while ((differ & (1u << bit)) == 0)
                --bit;
            const uint32_t mask = 1u << bit;
            split = static_cast<uint32_t>(
                std::partition_point(codes.begin() + b, codes.begin() + e,
                                     [mask](uint32_t code) { return (code & mask) == 0; }) -
                codes.begin());
        }
        const uint32_t left = Build(b, split);
        const uint32_t right = Build(split, e);
        RayPickTree::Node node;
        for (int a = 0; a < 3; ++a) {
            node.lo[a] = std::min(tree.nodes[left].lo[a], tree.nodes[right].lo[a]);
            node.hi[a] = std::max(tree.nodes[left].hi[a], tree.nodes[right].hi[a]);
        }
        // In an inner node, first holds the index of the right child.
        node.first = right;
        node.count = 0;
        tree.nodes[index] = node;
        return index;
    }
};

// Whether the ray (x, y) may pass the box under the matrix. The box is
// widened and the projected range is widened by the rounding of the
// single-precision transform; when a corner does not map in front of the eye
// the projection is not convex and nothing is skipped.
class BoxTest
{
public:
    // Keeps a pointer into the matrix, which must outlive the test. The affine path also needs
    // m[15] above 0, as it divides by it.
    explicit BoxTest(const Math::Matrix& toPick) : m_m(toPick.m)
    {
        m_affine = m_m[3] == 0.0 && m_m[7] == 0.0 && m_m[11] == 0.0 && m_m[15] > 0.0;
    }

    bool MayPass(float x, float y, const float blo[3], const float bhi[3]) const
    {
        double lo[3];
        double hi[3];
        for (int a = 0; a < 3; ++a) {
            // Grows with the coordinate: at 1000 the margin is 0.0101.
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
            // The absolute values keep the span positive under mirroring. With centre 5, half size
            // 2 and factor -3, the range is -15 plus or minus 6, so -21 to -9.
            const double sx = (std::fabs(m[0]) * h[0] + std::fabs(m[4]) * h[1] + std::fabs(m[8]) * h[2]) / w;
            const double sy = (std::fabs(m[1]) * h[0] + std::fabs(m[5]) * h[1] + std::fabs(m[9]) * h[2]) / w;
            minX = cx - sx;
            maxX = cx + sx;
            minY = cy - sy;
            maxY = cy + sy;
        } else {
            minX = minY = HUGE_VAL;
            maxX = maxY = -HUGE_VAL;
            // The three bits of corner choose the low or high side per axis; corner 5 takes high
            // x, low y, high z.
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
        // Comparisons with NaN would reject the box, so a range that is not finite keeps it and
        // leaves the decision to the triangle test.
        if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
            return true;
        // Relative to the range: -100 to 300 gives 0.004. The tiny constant keeps it above zero
        // when both ends are 0.
        const double slackX = 1e-5 * (std::fabs(minX) + std::fabs(maxX)) + 1e-30;
        const double slackY = 1e-5 * (std::fabs(minY) + std::fabs(maxY)) + 1e-30;
        return x >= minX - slackX && x <= maxX + slackX && y >= minY - slackY && y <= maxY + slackY;
    }

private:
    const double* m_m;
    bool m_affine = false;
};

} // namespace

void BuildRayPickTree(RayPickTree& tree, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                      uint32_t faceCount)
{
    tree.nodes.clear();
    tree.order.clear();
    tree.vertices = vertices;
    tree.faces = faces;
    tree.vertexCount = vertexCount;
    tree.faceCount = faceCount;
    // The arrays are recorded before this return, so IsFor still matches and a pick ends at the
    // empty node list.
    if (vertices == nullptr || faces == nullptr || faceCount == 0)
        return;

    // Centre bounds of the faces that can be hit at all.
    float lo[3] = {HUGE_VALF, HUGE_VALF, HUGE_VALF};
    float hi[3] = {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
    std::vector<uint32_t> keys;
    keys.reserve(faceCount);
    tree.order.reserve(faceCount);
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!faces[f].CornersBelow(vertexCount))
            continue;
        const Math::Point& a = vertices[faces[f].vertices[0]].position;
        const Math::Point& b = vertices[faces[f].vertices[1]].position;
        const Math::Point& c = vertices[faces[f].vertices[2]].position;
        // The sum of the corners is three times the centre; the factor cancels in the scaling
        // below, so no division is needed.
        const float centre[3] = {a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z};
        bool finite = true;
        for (int k = 0; k < 3; ++k)
            finite = finite && std::isfinite(centre[k]);
        // A face with a non-finite sum stays in the tree but must not stretch the bounds, or the
        // scale would be useless for the others.
        if (finite) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], centre[k]);
                hi[k] = std::max(hi[k], centre[k]);
            }
        }
        tree.order.push_back(f);
    }
    if (tree.order.empty())
        return;

    float scale[3];
    for (int k = 0; k < 3; ++k) {
        // Still inverted when no face had a finite centre; zero bounds then give scale 0.
        if (!(hi[k] >= lo[k])) {
            lo[k] = 0.0f;
            hi[k] = 0.0f;
        }
        // Sums from 10 to 30 give 51.15, so a sum of 20 lands at 511.5, cell 511. A flat axis gets
        // 0 and puts its faces in cell 0.
        scale[k] = hi[k] > lo[k] ? 1023.0f / (hi[k] - lo[k]) : 0.0f;
    }
    for (uint32_t f : tree.order) {
        uint32_t code = 0;
        for (int k = 0; k < 3; ++k) {
            float sum = 0.0f;
            for (int c = 0; c < 3; ++c) {
                const Math::Point& p = vertices[faces[f].vertices[c]].position;
                sum += k == 0 ? p.x : (k == 1 ? p.y : p.z);
            }
            float q = (sum - lo[k]) * scale[k];
            // Catches NaN as well as negatives; with the cap at 1023 this keeps the conversion to
            // an integer defined.
            if (!(q >= 0.0f))
                q = 0.0f;
            const uint32_t cell = static_cast<uint32_t>(std::min(q, 1023.0f));
            // In each group of three bits x is highest and z lowest: cells (1, 0, 1) give 4 + 1 =
            // 5.
            code |= SpreadBits(cell) << (2 - k);
        }
        keys.push_back(code);
    }

    // Three stable 10-bit radix passes over (code, face).
    const size_t n = keys.size();
    std::vector<uint32_t> keyBuffer(n);
    std::vector<uint32_t> faceBuffer(n);
    // One more than the 1024 digits: each digit is counted one place up, so after the running sum
    // counts[d] is the first slot of digit d.
    std::vector<uint32_t> counts(1025);
    // The lowest digit goes first, and each pass keeps the order of equal digits, so the earlier
    // passes survive.
    for (int shift : {0, 10, 20}) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (uint32_t k : keys)
            ++counts[((k >> shift) & 0x3FFu) + 1];
        for (size_t i = 1; i < counts.size(); ++i)
            counts[i] += counts[i - 1];
        for (size_t i = 0; i < n; ++i) {
            // Digits 2, 0, 2 go to slots 1, 0, 2.
            const uint32_t slot = counts[(keys[i] >> shift) & 0x3FFu]++;
            keyBuffer[slot] = keys[i];
            faceBuffer[slot] = tree.order[i];
        }
        // Keys and faces must swap together to stay parallel.
        keys.swap(keyBuffer);
        tree.order.swap(faceBuffer);
    }

    tree.nodes.reserve(2 * (n / 4 + 1));
    Builder builder{vertices, faces, keys, tree};
    builder.Build(0, static_cast<uint32_t>(n));
    tree.nodes.shrink_to_fit();
}

bool PickRayTree(float x, float y, float& depth, const Math::Matrix& toPick, const RayPickTree& tree,
                 const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                 const RayPickFilter& filter, RayPickHit& hit)
{
    if (vertices == nullptr || faces == nullptr)
        return false;
    // The match is by pointers and counts only, so positions changed in place are not noticed and
    // the tree must be rebuilt by the caller.
    if (!tree.IsFor(vertices, vertexCount, faces, faceCount)) {
        thread_local std::vector<Math::Point> scratch;
        return PickRayAllFaces(x, y, depth, toPick, vertices, vertexCount, faces, faceCount, filter, hit, scratch);
    }
    if (tree.nodes.empty())
        return false;

    // Faces the ray crosses nearer than the starting depth. Depth only falls
    // while faces are accepted, so no other face can be accepted later.
    thread_local std::vector<uint32_t> candidates;
    // Kept per thread so that later picks reuse the capacity; both lists are cleared before use.
    thread_local std::vector<uint32_t> stack;
    candidates.clear();
    stack.clear();
    const BoxTest boxTest(toPick);
    stack.push_back(0);
    while (!stack.empty()) {
        const uint32_t index = stack.back();
        stack.pop_back();
        const RayPickTree::Node& node = tree.nodes[index];
        if (!boxTest.MayPass(x, y, node.lo, node.hi))
            continue;
        if (node.count == 0) {
            // The left child is pushed last and so visited first. The visiting order does not
            // affect the answer, as the candidates are sorted afterwards.
            stack.push_back(node.first);
            stack.push_back(index + 1);
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            const uint32_t f = tree.order[i];
            const MeshFace& face = faces[f];
            const Math::Point c0 = vertices[face.vertices[0]].position.Transform(toPick);
            const Math::Point c1 = vertices[face.vertices[1]].position.Transform(toPick);
            const Math::Point c2 = vertices[face.vertices[2]].position.Transform(toPick);
            Math::Point crossing;
            if (RayHitsTriangle(x, y, c0, c1, c2, depth, crossing))
                candidates.push_back(f);
        }
    }
    // Leaves yield faces in Morton order. Each accepted face lowers depth and so decides which
    // later ones still count, which makes index order part of the result.
    std::sort(candidates.begin(), candidates.end());

    bool picked = false;
    for (uint32_t f : candidates) {
        const MeshFace& face = faces[f];
        if (PickRayMeshFace(x, y, f, toPick, vertices, face, filter, depth, hit))
            picked = true;
    }
    return picked;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
