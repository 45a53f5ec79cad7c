// Which faces of a jaw's working mesh a tooth's cut line has cut off.
#include "contours/toothcontour.h"

#include "utils/log.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

uint64_t EdgeKey(uint32_t low, uint32_t high)
{
    return static_cast<uint64_t>(low) << 32 | high;
}

// The cut edges as (lower, higher) keys, and the vertices that are the lower
// end of one.
class CutEdges
{
public:
    CutEdges(const std::vector<ContourClipPlane>& planes, size_t n) : m_end(n, 0)
    {
        for (const ContourClipPlane& plane : planes) {
            for (const BorderEdge& e : plane.cutEdges) {
                const int32_t a = std::min(e.from, e.to), b = std::max(e.from, e.to);
                if (a < 0 || static_cast<size_t>(a) >= n)
                    continue;
                m_keys.push_back(EdgeKey(static_cast<uint32_t>(a), static_cast<uint32_t>(b)));
                m_end[static_cast<size_t>(a)] = 1;
            }
        }
        std::sort(m_keys.begin(), m_keys.end());
    }
    bool Holds(uint32_t low, uint32_t high) const
    {
        return m_end[low] != 0 && std::binary_search(m_keys.begin(), m_keys.end(), EdgeKey(low, high));
    }

private:
    std::vector<uint64_t> m_keys;
    std::vector<uint8_t> m_end;
};

// Union of faces; a root is the lowest face of its set, so every face's
// parent lies at or before it.
struct FaceSets
{
    std::unique_ptr<uint32_t[]> parent;

    uint32_t Root(uint32_t j)
    {
        while (parent[j] != j) {
            parent[j] = parent[parent[j]];
            j = parent[j];
        }
        return j;
    }
    void Join(uint32_t f, uint32_t g)
    {
        const uint32_t a = Root(f), b = Root(g);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }
};

constexpr int kSlots = 4;

// One edge at its lower vertex: the higher vertex and the first face with it.
struct EdgeSlot
{
    uint32_t high;
    uint32_t face;
};

// The free faces sharing an edge that is not cut are joined in one pass,
// each vertex keeping the edges it is the lower end of (kSlots of them at
// hand, any more in a map). Every marker is cleared on the way; piece gets
// 0 for a free face, -1 for a labelled one; parted lists the free faces with
// a part, in order.
void JoinBySlots(ContourFaces& faces, size_t n, const CutEdges& cuts, FaceSets& sets, int32_t* piece,
                 std::vector<uint32_t>& parted)
{
    std::unique_ptr<EdgeSlot[]> slots(new EdgeSlot[n * kSlots]);
    std::vector<uint8_t> used(n, 0);
    std::unordered_map<uint64_t, uint32_t> more;
    for (size_t j = 0; j < faces.size(); ++j) {
        ContourFace& f = faces[j];
        // Written only when set: most faces keep their cache lines clean.
        if (f.marker)
            f.marker = false;
        if (f.label != 0) {
            piece[j] = -1;
            continue;
        }
        piece[j] = 0;
        const auto face = static_cast<uint32_t>(j);
        if (f.part != 0)
            parted.push_back(face);
        sets.parent[j] = face;
        const uint32_t c[3] = {f.corner0, f.corner1, f.corner2};
        for (int k = 0; k < 3; ++k) {
            const uint32_t low = std::min(c[k], c[(k + 1) % 3]), high = std::max(c[k], c[(k + 1) % 3]);
            if (low >= n)
                continue;
            EdgeSlot* at = &slots[static_cast<size_t>(low) * kSlots];
            const int count = used[low];
            int s = 0;
            while (s < count && at[s].high != high)
                ++s;
            if (s < count) {
                if (!cuts.Holds(low, high))
                    sets.Join(at[s].face, face);
                continue;
            }
            if (count < kSlots) {
                at[count] = {high, face};
                used[low] = static_cast<uint8_t>(count + 1);
                continue;
            }
            // A vertex with more edges keeps the rest aside.
            const auto spilled = more.emplace(EdgeKey(low, high), face);
            if (!spilled.second && !cuts.Holds(low, high))
                sets.Join(spilled.first->second, face);
        }
    }
}

} // namespace

bool ToothContour::FindClipedTeeth(ContourFaces& faces, const ContourVertices& vertices, int32_t toothLabel)
{
    if (clipPlanes.empty()) {
        Log("FaileedContoursClipPlane");
        return false;
    }
    // Piece numbers are kept whole here: a gum or a tooth of piece 256 or
    // more still finds its faces.
    std::unique_ptr<int32_t[]> piece;
    std::vector<size_t> sizes;
    std::vector<uint32_t> parted;
    try {
        // Faces sharing an edge that is not a cut edge are joined; faces cut
        // out before (labelled) are left out, so no flood reaches them.
        const size_t n = vertices.size();
        const CutEdges cuts(clipPlanes, n);
        FaceSets sets;
        sets.parent.reset(new uint32_t[faces.size()]);
        piece.reset(new int32_t[faces.size()]);
        JoinBySlots(faces, n, cuts, sets, piece.get(), parted);
        // Each piece numbered at its lowest face, as a flood from the lowest
        // face would number it.
        uint32_t* parent = sets.parent.get();
        for (size_t i = 0; i < faces.size(); ++i) {
            if (piece[i] < 0)
                continue;
            const uint32_t r = parent[parent[i]];
            parent[i] = r;
            if (r == i) {
                piece[i] = static_cast<int32_t>(sizes.size());
                sizes.push_back(0);
            } else {
                piece[i] = piece[r];
            }
            ++sizes[static_cast<size_t>(piece[i])];
        }
    } catch (const std::bad_alloc&) {
        for (ContourFace& f : faces)
            f.marker = false;
        Log("ToothContour::FindClipedTeeth Failed 1");
        return false;
    }

    int32_t gum = -1, tooth = -1;
    for (size_t k = 0; k < sizes.size(); ++k) {
        if (sizes[k] > 100 && (gum < 0 || sizes[k] > sizes[static_cast<size_t>(gum)]))
            gum = static_cast<int32_t>(k);
    }
    for (size_t k = 0; k < sizes.size(); ++k) {
        if (static_cast<int32_t>(k) != gum && sizes[k] > 100 &&
            (tooth < 0 || sizes[k] > sizes[static_cast<size_t>(tooth)]))
            tooth = static_cast<int32_t>(k);
    }
    if (gum < 0 || tooth < 0) {
        for (ContourFace& f : faces) {
            f.label = 0;
            f.part = 0;
        }
        Log("ToothContour::FindClipedTeeth Failed 2");
        return false;
    }
    // Every free face takes its piece number (to a byte) as its label; the
    // tooth its label, the gum none. A free face has no label, so of the gum
    // only the faces with a part are touched.
    for (size_t i = 0; i < faces.size(); ++i) {
        if (piece[i] < 0 || piece[i] == gum)
            continue;
        if (piece[i] == tooth) {
            faces[i].label = static_cast<uint8_t>(toothLabel);
            faces[i].part = toothLabel;
        } else {
            faces[i].label = static_cast<uint8_t>(piece[i] & 0xff);
        }
    }
    for (const uint32_t i : parted) {
        if (piece[i] == gum)
            faces[i].part = 0;
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
