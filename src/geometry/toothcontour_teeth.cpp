// Which faces of a jaw's working mesh a tooth's cut line has cut off.
#include "contours/toothcontour.h"

#include "utils/log.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Vreo {
namespace Contours {

namespace {

uint64_t EdgeKey(uint32_t low, uint32_t high)
{
    return static_cast<uint64_t>(low) << 32 | high;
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
    std::vector<int32_t> piece;
    std::vector<size_t> sizes;
    {
        // The free (unlabelled) faces' edges at their lower vertex as (higher
        // vertex, face), in face order; faces cut out before are left out, so
        // no flood reaches them.
        const size_t n = vertices.size();
        std::vector<uint32_t> first;
        std::vector<std::pair<uint32_t, uint32_t>> at;
        // The cut edges as (lower, higher) keys, and the vertices that are
        // the lower end of one.
        std::vector<uint64_t> cuts;
        std::vector<uint8_t> cutEnd;
        // Per higher vertex: the lower vertex (plus one) that saw it last and
        // the first face holding that edge.
        std::vector<uint32_t> seenAt, seenFace;
        std::vector<uint32_t> parent;
        uint32_t highest = 0;
        try {
            first.assign(n + 1, 0);
            for (ContourFace& f : faces) {
                f.marker = false;
                if (f.label != 0)
                    continue;
                for (int k = 0; k < 3; ++k) {
                    const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
                    const uint32_t low = std::min(a, b);
                    highest = std::max(highest, std::max(a, b));
                    if (low < n)
                        ++first[low + 1];
                }
            }
            for (size_t v = 0; v < n; ++v)
                first[v + 1] += first[v];
            at.resize(first[n]);
            std::vector<uint32_t> fill(first.begin(), first.end() - 1);
            for (size_t j = 0; j < faces.size(); ++j) {
                const ContourFace& f = faces[j];
                if (f.label != 0)
                    continue;
                for (int k = 0; k < 3; ++k) {
                    const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
                    const uint32_t low = std::min(a, b);
                    if (low < n)
                        at[fill[low]++] = {std::max(a, b), static_cast<uint32_t>(j)};
                }
            }
            cutEnd.assign(n, 0);
            for (const ContourClipPlane& plane : clipPlanes) {
                for (const BorderEdge& e : plane.cutEdges) {
                    const int32_t a = std::min(e.from, e.to), b = std::max(e.from, e.to);
                    if (a < 0 || static_cast<size_t>(a) >= n)
                        continue;
                    cuts.push_back(EdgeKey(static_cast<uint32_t>(a), static_cast<uint32_t>(b)));
                    cutEnd[static_cast<size_t>(a)] = 1;
                }
            }
            std::sort(cuts.begin(), cuts.end());
            const size_t ends = faces.empty() ? 0 : static_cast<size_t>(highest) + 1;
            seenAt.assign(ends, 0);
            seenFace.resize(ends);
            parent.resize(faces.size());
            piece.assign(faces.size(), -1);
        } catch (const std::bad_alloc&) {
            for (ContourFace& f : faces)
                f.marker = false;
            Log("ToothContour::FindClipedTeeth Failed 1");
            return false;
        }
        const auto isCut = [&](uint32_t low, uint32_t high) {
            return cutEnd[low] != 0 && std::binary_search(cuts.begin(), cuts.end(), EdgeKey(low, high));
        };
        // Faces sharing an edge that is not a cut edge are joined, vertex by
        // vertex at the edges' lower ends (the faces of one vertex lie close
        // together in the array); a piece's root is its lowest face.
        for (size_t j = 0; j < parent.size(); ++j)
            parent[j] = static_cast<uint32_t>(j);
        const auto root = [&parent](uint32_t j) {
            while (parent[j] != j) {
                parent[j] = parent[parent[j]];
                j = parent[j];
            }
            return j;
        };
        for (uint32_t v = 0; v < n; ++v) {
            for (uint32_t k = first[v]; k < first[v + 1]; ++k) {
                const uint32_t w = at[k].first, face = at[k].second;
                if (seenAt[w] != v + 1) {
                    seenAt[w] = v + 1;
                    seenFace[w] = face;
                    continue;
                }
                if (isCut(v, w))
                    continue;
                const uint32_t a = root(seenFace[w]), b = root(face);
                if (a != b)
                    parent[std::max(a, b)] = std::min(a, b);
            }
        }
        // Each piece numbered at its lowest face, as a flood from the lowest
        // face would number it; a face's parent lies before it.
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].label != 0)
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
    // tooth its label, the gum none.
    for (size_t i = 0; i < faces.size(); ++i) {
        if (piece[i] < 0)
            continue;
        if (piece[i] == tooth) {
            faces[i].label = static_cast<uint8_t>(toothLabel);
            faces[i].part = toothLabel;
        } else if (piece[i] == gum) {
            faces[i].label = 0;
            faces[i].part = 0;
        } else {
            faces[i].label = static_cast<uint8_t>(piece[i] & 0xff);
        }
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
