// The hole filling of the jaw clipping: border loops closed by shrinking
// rings and a fan to their centre.
#include "contours/contourmesh.h"

#include <utility>

namespace Vreo {
namespace Contours {

namespace {

// The part of the way to the centre that each ring adds, in x and y here and in z below. The parts
// add up from ring to ring: 0.1, 0.4, 0.7, 0.9 across and 0, 0.6, 0.85, 0.95 in z. The last ring
// therefore stops short of the centre and leaves room for the fan.
const float kAcross[4] = {0.1f, 0.3f, 0.3f, 0.2f};
const float kHeight[4] = {0.0f, 0.6f, 0.25f, 0.1f};

// True when k comes directly after i in the face's cyclic corner order, so the face runs along the
// edge from i to k.
bool Follows(const ContourFace& f, uint32_t i, uint32_t k)
{
    return (f.corner0 == i && f.corner1 == k) || (f.corner1 == i && f.corner2 == k) ||
           (f.corner2 == i && f.corner0 == k);
}

void AppendFillFace(ContourFaces& faces, uint32_t a, uint32_t b, uint32_t c)
{
    ContourFace f;
    f.corner0 = a;
    f.corner1 = b;
    f.corner2 = c;
    f.flags = 1;
    faces.push_back(f);
}

double Length(const ContourVertices& vertices, const BorderEdge& edge)
{
    return (vertices[static_cast<size_t>(edge.from)].position - vertices[static_cast<size_t>(edge.to)].position)
        .Length();
}

} // namespace

// An edge is on the border when exactly one face uses it. Each is returned against the direction
// of that face: a face running 3 to 8 gives the edge 8 to 3. A filling face built along the
// returned edge then has the same orientation as its neighbour.
std::vector<BorderEdge> CollectBorderEdges(ContourFaces& faces, const ContourVertices& vertices)
{
    std::vector<BorderEdge> edges;
    ConnectionTableScope scope(vertices.size());
    BuildVertexConnections(faces, scope.table, false);
    for (size_t i = 0; i < scope.table.size(); ++i) {
        const Geometry::VertexConnections& entry = scope.table[i];
        // The entries come in pairs, the neighbour vertex at p and the face that joins it at p +
        // 1.
        for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
            const int32_t k = entry.entries[p];
            int count = 0;
            for (uint32_t q = 0; q + 1 < entry.count; q += 2)
                count += entry.entries[q] == k ? 1 : 0;
            // A neighbour met twice shares the edge between two faces, so it is interior; edges
            // with more than two faces are skipped as well.
            if (count != 1)
                continue;
            const ContourFace& f = faces[static_cast<size_t>(entry.entries[p + 1])];
            BorderEdge edge;
            if (Follows(f, static_cast<uint32_t>(i), static_cast<uint32_t>(k))) {
                edge.from = k;
                edge.to = static_cast<int32_t>(i);
            } else {
                edge.from = static_cast<int32_t>(i);
                edge.to = k;
            }
            edges.push_back(edge);
        }
    }
    return edges;
}

// The border is collected once, before any filling, so the faces added for one hole do not disturb
// the search for the next. Each edge goes into one chain only.
bool FillJawHoles(ContourFaces& faces, ContourVertices& vertices)
{
    std::vector<BorderEdge> edges = CollectBorderEdges(faces, vertices);
    std::vector<bool> taken(edges.size(), false);
    size_t first = 0;
    for (;;) {
        while (first < edges.size() && taken[first])
            ++first;
        if (first == edges.size())
            break;
        std::vector<BorderEdge> chain{edges[first]};
        taken[first] = true;
        // Appends the first free edge that starts where the chain ends, until there is none. From
        // 4-7, 9-4 and 7-9 the chain becomes 4-7, 7-9, 9-4.
        for (bool found = true; found;) {
            found = false;
            for (size_t j = 0; j < edges.size(); ++j) {
                if (!taken[j] && edges[j].from == chain.back().to) {
                    chain.push_back(edges[j]);
                    taken[j] = true;
                    found = true;
                    break;
                }
            }
        }
        const int32_t f = chain.front().from;
        // The same vertex as start and end means the whole loop is filled, without cutting it.
        CloseBorderLoop(faces, vertices, chain, f, f);
    }
    return true;
}

// With s and e different, the loop is cut at both and only the shorter part is filled, closed by a
// straight bridge. The result false comes before any vertex or face is added. The loop is working
// storage: after a filling it holds the innermost ring and not the border passed in.
bool CloseBorderLoop(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop, int32_t s,
                     int32_t e)
{
    if (loop.empty())
        return false;
    if (s != e) {
        size_t i0 = loop.size();
        for (size_t i = 0; i < loop.size(); ++i) {
            if (loop[i].from == s) {
                i0 = i;
                break;
            }
        }
        if (i0 == loop.size())
            return false;
        std::vector<BorderEdge> one, two;
        double lengthOne = 0.0, lengthTwo = 0.0;
        bool second = false;
        for (size_t k = 0; k < loop.size(); ++k) {
            const BorderEdge& edge = loop[(i0 + k) % loop.size()];
            // The walk starts at s, so part one runs from s to e and part two from e back to s.
            if (edge.from == e)
                second = true;
            (second ? two : one).push_back(edge);
            (second ? lengthTwo : lengthOne) += Length(vertices, edge);
        }
        const bool keepOne = lengthOne <= lengthTwo;
        std::vector<BorderEdge> kept = keepOne ? std::move(one) : std::move(two);
        if (kept.empty())
            return false;
        // The bridge runs from the end of the kept part back to its head, so the closed loop keeps
        // one direction throughout.
        const int32_t last = keepOne ? e : s;
        const int32_t head = keepOne ? s : e;
        const Math::PointD from = vertices[static_cast<size_t>(last)].position;
        // A fifth of the gap: ends 10 apart get new vertices at 2, 4, 6 and 8, joined by five
        // edges.
        const Math::PointD step = (vertices[static_cast<size_t>(head)].position - from) * 0.2;
        int32_t previous = last;
        for (int k = 1; k <= 4; ++k) {
            ContourClipRecord r;
            r.position = from + step * static_cast<double>(k);
            vertices.push_back(r);
            const auto added = static_cast<int32_t>(vertices.size() - 1);
            kept.push_back(BorderEdge{previous, added, 0, 0});
            previous = added;
        }
        kept.push_back(BorderEdge{previous, head, 0, 0});
        loop = std::move(kept);
    }
    Math::PointD centre;
    for (const BorderEdge& edge : loop)
        centre += vertices[static_cast<size_t>(edge.from)].position;
    centre = centre * (1.0 / static_cast<double>(static_cast<float>(loop.size())));
    return FillLoopByRings(faces, vertices, loop, centre, kAcross, kHeight, 4);
}

// Each ring has half the edges of the one outside it, rounded up: a loop of 100 edges shrinks to
// 50, 25, 13 and 7, and a fan of 7 faces closes the rest. The loop must be closed, since only the
// start vertex of each edge is prepared.
bool FillLoopByRings(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop,
                     const Math::PointD& centre, const float* across, const float* height, int rings)
{
    ContourClipRecord middle;
    middle.position = centre;
    vertices.push_back(middle);
    const auto z = static_cast<uint32_t>(vertices.size() - 1);
    for (const BorderEdge& edge : loop) {
        ContourClipRecord& v = vertices[static_cast<size_t>(edge.from)];
        // State is borrowed for the index of the vertex's copy on the next ring, -1 while it has
        // none, and the normal for the full way to the centre.
        v.state = -1;
        v.normal = centre - v.position;
    }
    for (int k = 0; k < rings; ++k) {
        const double x = across[k];
        const double h = height[k];
        // Makes the copy on first use and returns the same one afterwards, so neighbouring faces
        // share it and the ring has no gaps.
        const auto copy = [&vertices, x, h](int32_t index) {
            if (vertices[static_cast<size_t>(index)].state != -1)
                return vertices[static_cast<size_t>(index)].state;
            const ContourClipRecord& v = vertices[static_cast<size_t>(index)];
            ContourClipRecord r;
            // The step is a part of the whole way from the border, not of what remains. With the
            // border at (0, 0, 0) and the centre at (10, 0, 10) the rings lie at (1, 0, 0), (4, 0,
            // 6), (7, 0, 8.5) and (9, 0, 9.5).
            r.position = Math::PointD(v.position.x + x * v.normal.x, v.position.y + x * v.normal.y,
                                      v.position.z + h * v.normal.z);
            r.normal = v.normal;
            r.state = -1;
            vertices.push_back(r);
            const auto added = static_cast<int32_t>(vertices.size() - 1);
            // Indexed anew because the push_back may have moved the array, which leaves v
            // dangling.
            vertices[static_cast<size_t>(index)].state = added;
            return added;
        };
        const size_t m = loop.size();
        std::vector<BorderEdge> next;
        size_t j = 0;
        // Two edges become one: three faces span a, b, c and the copies of a and c, while b gets
        // no copy.
        for (; j + 1 < m; j += 2) {
            const int32_t a = loop[j].from, b = loop[j].to, c = loop[j + 1].to;
            const int32_t a2 = copy(a);
            const int32_t c2 = copy(c);
            AppendFillFace(faces, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(a2));
            AppendFillFace(faces, static_cast<uint32_t>(b), static_cast<uint32_t>(c2), static_cast<uint32_t>(a2));
            AppendFillFace(faces, static_cast<uint32_t>(b), static_cast<uint32_t>(c), static_cast<uint32_t>(c2));
            next.push_back(BorderEdge{a2, c2, 0, 0});
        }
        // An odd last edge has no partner and keeps its length in edges, as a quad of two faces.
        if (j < m) {
            const int32_t a = loop[j].from, b = loop[j].to;
            const int32_t a2 = copy(a);
            const int32_t b2 = copy(b);
            AppendFillFace(faces, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(b2));
            AppendFillFace(faces, static_cast<uint32_t>(b2), static_cast<uint32_t>(a2), static_cast<uint32_t>(a));
            next.push_back(BorderEdge{a2, b2, 0, 0});
        }
        loop = std::move(next);
    }
    for (const BorderEdge& edge : loop)
        AppendFillFace(faces, static_cast<uint32_t>(edge.from), static_cast<uint32_t>(edge.to), z);
    return true;
}

} // namespace Contours
} // namespace Vreo
