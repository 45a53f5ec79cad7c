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
        std::vector<int32_t> parent;
        try {
            parent.assign(faces.size(), -1);
            piece.assign(faces.size(), -1);
        } catch (const std::bad_alloc&) {
            Log("ToothContour::FindClipedTeeth Failed 1");
            return false;
        }
        // The next unreached face across an edge of the current one, -1 none.
        const auto nextOf = [&faces, &table](size_t current) -> int32_t {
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
                    if (other != current && !faces[other].marker)
                        return static_cast<int32_t>(other);
                }
            }
            return -1;
        };
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].marker)
                continue;
            const auto number = static_cast<int32_t>(sizes.size());
            size_t size = 1;
            faces[i].marker = true;
            piece[i] = number;
            auto current = static_cast<int32_t>(i);
            while (current >= 0) {
                const int32_t next = nextOf(static_cast<size_t>(current));
                if (next < 0) {
                    current = parent[static_cast<size_t>(current)];
                    continue;
                }
                faces[static_cast<size_t>(next)].marker = true;
                piece[static_cast<size_t>(next)] = number;
                parent[static_cast<size_t>(next)] = current;
                ++size;
                current = next;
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
