// Which faces of a jaw's working mesh a tooth's cut line has cut off.
#include "contours/toothcontour.h"

#include "utils/log.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Vreo {
namespace Contours {

namespace {

// A face at one of its corners: the corners at its two other places.
struct CornerEntry
{
    uint32_t face;
    uint32_t other[2];
};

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
    for (ContourFace& f : faces)
        f.marker = false;
    // Piece numbers are kept whole here: a gum or a tooth of piece 256 or
    // more still finds its faces.
    std::vector<int32_t> piece;
    std::vector<size_t> sizes;
    {
        // The free (unlabelled) faces at each vertex, once per place the
        // vertex holds in them, with their other corners; faces cut out before
        // are left out, so no flood reaches them.
        const size_t n = vertices.size();
        std::vector<uint32_t> first;
        std::vector<CornerEntry> at;
        // The cut edges as (lower, higher) keys, and the vertices that are
        // the lower end of one.
        std::vector<uint64_t> cuts;
        std::vector<uint8_t> cutEnd;
        try {
            first.assign(n + 1, 0);
            for (const ContourFace& f : faces) {
                if (f.label != 0)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    if (f.Corner(c) < n)
                        ++first[f.Corner(c) + 1];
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
                for (int c = 0; c < 3; ++c) {
                    if (f.Corner(c) < n)
                        at[fill[f.Corner(c)]++] = {static_cast<uint32_t>(j),
                                                   {f.Corner((c + 1) % 3), f.Corner((c + 2) % 3)}};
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
            piece.assign(faces.size(), -1);
        } catch (const std::bad_alloc&) {
            Log("ToothContour::FindClipedTeeth Failed 1");
            return false;
        }
        const auto isCut = [&](uint32_t low, uint32_t high) {
            return cutEnd[low] != 0 && std::binary_search(cuts.begin(), cuts.end(), EdgeKey(low, high));
        };
        // Faces sharing an edge that is not a cut edge are joined, vertex by
        // vertex at the edges' lower ends (the faces of one vertex lie close
        // together in the array); then each piece is numbered at its lowest
        // face, as a flood from the lowest face would number it.
        std::vector<uint32_t> parent(faces.size());
        for (size_t j = 0; j < parent.size(); ++j)
            parent[j] = static_cast<uint32_t>(j);
        const auto root = [&parent](uint32_t j) {
            while (parent[j] != j) {
                parent[j] = parent[parent[j]];
                j = parent[j];
            }
            return j;
        };
        std::vector<std::pair<uint32_t, uint32_t>> ends;
        for (uint32_t v = 0; v < n; ++v) {
            ends.clear();
            for (uint32_t k = first[v]; k < first[v + 1]; ++k) {
                const CornerEntry& entry = at[k];
                for (const uint32_t w : entry.other) {
                    if (w >= v)
                        ends.emplace_back(w, entry.face);
                }
            }
            const auto join = [&](uint32_t f, uint32_t g) {
                const uint32_t a = root(f), b = root(g);
                if (a != b)
                    parent[std::max(a, b)] = std::min(a, b);
            };
            // Each face joined to one before it at the same far end (few at
            // most vertices; many sorted).
            if (ends.size() > 32) {
                std::sort(ends.begin(), ends.end());
                for (size_t k = 1; k < ends.size(); ++k) {
                    if (ends[k].first == ends[k - 1].first && !isCut(v, ends[k].first))
                        join(ends[k - 1].second, ends[k].second);
                }
                continue;
            }
            for (size_t k = 1; k < ends.size(); ++k) {
                for (size_t l = 0; l < k; ++l) {
                    if (ends[l].first != ends[k].first)
                        continue;
                    if (!isCut(v, ends[k].first))
                        join(ends[l].second, ends[k].second);
                    break;
                }
            }
        }
        std::vector<int32_t> number(faces.size(), -1);
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].label != 0)
                continue;
            const uint32_t r = root(static_cast<uint32_t>(i));
            if (number[r] < 0) {
                number[r] = static_cast<int32_t>(sizes.size());
                sizes.push_back(0);
            }
            piece[i] = number[r];
            ++sizes[static_cast<size_t>(number[r])];
        }
        for (size_t i = 0; i < faces.size(); ++i) {
            if (piece[i] >= 0)
                faces[i].label = static_cast<uint8_t>(piece[i] & 0xff);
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
    for (size_t i = 0; i < faces.size(); ++i) {
        if (piece[i] == tooth) {
            faces[i].label = static_cast<uint8_t>(toothLabel);
            faces[i].part = toothLabel;
        } else if (piece[i] == gum) {
            faces[i].label = 0;
            faces[i].part = 0;
        }
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
