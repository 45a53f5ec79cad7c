// Which faces of a jaw's working mesh a tooth's cut line has cut off.
#include "contours/toothcontour.h"

#include "contours/faceedgejoin.h"
#include "utils/log.h"

#include <algorithm>
#include <memory>
#include <new>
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

// The free faces sharing an edge that is not cut are joined. Every marker is
// cleared on the way; piece gets 0 for a free face, -1 for a labelled one;
// parted lists the free faces with a part, in order.
void JoinFreeFaces(ContourFaces& faces, const CutEdges& cuts, FaceEdgeJoin& join, int32_t* piece,
                   std::vector<uint32_t>& parted)
{
    const auto uncut = [&cuts](uint32_t low, uint32_t high) { return !cuts.Holds(low, high); };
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
        const uint32_t corner[3] = {f.corner0, f.corner1, f.corner2};
        join.Take(face, corner, uncut);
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
        FaceEdgeJoin join(n, faces.size());
        piece.reset(new int32_t[faces.size()]);
        JoinFreeFaces(faces, cuts, join, piece.get(), parted);
        join.Number(faces.size(), piece.get(), sizes);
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
