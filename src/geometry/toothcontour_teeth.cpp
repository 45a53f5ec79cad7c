// Which faces of a jaw's working mesh a tooth's cut line has cut off.
#include "contours/toothcontour.h"

#include "utils/log.h"

#include <algorithm>
#include <new>

namespace Vreo {
namespace Contours {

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
        ConnectionTableScope scope(vertices.size());
        ConnectionTable& table = scope.table;
        BuildVertexConnections(faces, table, false);
        for (const ContourClipPlane& plane : clipPlanes) {
            for (const BorderEdge& e : plane.cutEdges) {
                const int32_t a = std::min(e.from, e.to), b = std::max(e.from, e.to);
                if (a < 0 || static_cast<size_t>(a) >= table.size())
                    continue;
                Geometry::VertexConnections& entry = table[static_cast<size_t>(a)];
                for (uint32_t p = 0; p + 1 < entry.count;) {
                    if (entry.entries[p] == b)
                        entry.RemoveConnections(p, 2);
                    else
                        p += 2;
                }
            }
        }
        try {
            piece.assign(faces.size(), -1);
        } catch (const std::bad_alloc&) {
            Log("ToothContour::FindClipedTeeth Failed 1");
            return false;
        }
        // Each piece flooded from its lowest face: every face is reached once and
        // its edges are looked at once. Faces cut out before (labelled) are marked
        // by the table's build and left out of it, so no flood reaches them.
        std::vector<int32_t> stack;
        for (size_t i = 0; i < faces.size(); ++i) {
            if (piece[i] >= 0 || faces[i].marker)
                continue;
            const auto number = static_cast<int32_t>(sizes.size());
            size_t size = 1;
            piece[i] = number;
            stack.assign(1, static_cast<int32_t>(i));
            while (!stack.empty()) {
                const auto current = static_cast<size_t>(stack.back());
                stack.pop_back();
                const ContourFace& f = faces[current];
                const uint32_t edges[3][2] = {{f.corner0, f.corner1}, {f.corner1, f.corner2}, {f.corner2, f.corner0}};
                for (const auto& e : edges) {
                    const uint32_t low = std::min(e[0], e[1]), high = std::max(e[0], e[1]);
                    if (low >= table.size())
                        continue;
                    const Geometry::VertexConnections& entry = table[low];
                    for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
                        if (entry.entries[p] != static_cast<int32_t>(high))
                            continue;
                        const auto other = static_cast<size_t>(entry.entries[p + 1]);
                        if (piece[other] >= 0)
                            continue;
                        piece[other] = number;
                        ++size;
                        stack.push_back(static_cast<int32_t>(other));
                    }
                }
            }
            sizes.push_back(size);
        }
        for (size_t i = 0; i < faces.size(); ++i) {
            if (piece[i] >= 0)
                faces[i].label = static_cast<uint8_t>(piece[i] & 0xff);
        }
    }
    for (ContourFace& f : faces)
        f.marker = false;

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
