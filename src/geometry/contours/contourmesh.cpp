// The contour working mesh: connection tables, borders and their frames,
// appended faces, normals and areas, and the face array maintenance of the
// jaw clipping.
#include "geometry/contours/contourmesh.h"

#include "geometry/contours/faceedgejoin.h"
#include "geometry/contours/toothcontour.h"
#include "math/planed.h"
#include "utils/log.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>

namespace Vreo {
namespace Contours {

namespace {

const Math::PointD& Position(const ContourVertices& vertices, uint32_t v)
{
    return vertices[v].position;
}

// Every unlabelled edge that the fill reaches from the vertex gets the
// label; index lists the edges at each vertex.
void FillFrom(std::vector<BorderEdge>& edges, const std::unordered_map<int32_t, std::vector<size_t>>& index,
              int32_t vertex, int32_t label)
{
    std::vector<int32_t> open{vertex};
    while (!open.empty()) {
        const int32_t v = open.back();
        open.pop_back();
        const auto found = index.find(v);
        if (found == index.end())
            continue;
        for (size_t e : found->second) {
            BorderEdge& edge = edges[e];
            // The label doubles as the visited mark. The label passed in must therefore not be 0:
            // the edges would stay unlabelled and the walk would go back and forth between their
            // ends without end.
            if (edge.label != 0)
                continue;
            edge.label = label;
            open.push_back(edge.from == v ? edge.to : edge.from);
        }
    }
}

// The index holds positions in the edge array, not copies, so it is valid only as long as edges
// are not added, removed or reordered. Changing labels is fine.
std::unordered_map<int32_t, std::vector<size_t>> EdgesAtVertices(const std::vector<BorderEdge>& edges)
{
    std::unordered_map<int32_t, std::vector<size_t>> index;
    for (size_t e = 0; e < edges.size(); ++e) {
        index[edges[e].from].push_back(e);
        // An edge that starts and ends at the same vertex is listed there once.
        if (edges[e].to != edges[e].from)
            index[edges[e].to].push_back(e);
    }
    return index;
}

} // namespace

// Turns the side i-k of the face so that it runs opposite to the face's own corner order. For the
// face (4, 7, 9), the pair 4, 7 follows the corners and gives 7 to 4, while the pair 4, 9 does not
// follow them and gives 4 to 9. Both vertices must be corners of the face, as a pair that is no
// side simply comes back as i to k.
BorderEdge AgainstWinding(const ContourFace& f, uint32_t i, uint32_t k)
{
    const bool follows = (f.corner0 == i && f.corner1 == k) || (f.corner1 == i && f.corner2 == k) ||
                         (f.corner2 == i && f.corner0 == k);
    BorderEdge edge;
    edge.from = static_cast<int32_t>(follows ? k : i);
    edge.to = static_cast<int32_t>(follows ? i : k);
    return edge;
}

// Each entry points at the pool inside this object, so the table is usable only while the scope
// lives.
ConnectionTableScope::ConnectionTableScope(size_t vertexCount)
{
    table.resize(vertexCount);
    for (Geometry::VertexConnections& entry : table)
        entry.pool = &m_pool;
}

ConnectionTableScope::~ConnectionTableScope()
{
    // The entries are released before the pool they point at.
    ClearVertexConnections(table);
    m_pool.Release();
}

// Lists (other vertex, face index) pairs at the vertices, as two integers each. With ring set,
// each vertex gets both neighbours from each of its faces. Without it, a side is stored once, at
// its lower vertex: the face (5, 2, 9) gives 2 the pairs for 5 and 9, gives 5 the pair for 9 and
// gives 9 nothing. Faces with a label are left out and marked, so a later RemoveMarkedFaces drops
// them.
void BuildVertexConnections(ContourFaces& faces, ConnectionTable& table, bool ring)
{
    const size_t n = table.size();
    for (Geometry::VertexConnections& entry : table)
        entry.count = 0;
    for (const ContourFace& f : faces) {
        if (f.label != 0)
            continue;
        for (int c = 0; c < 3; ++c) {
            // Four integers are two pairs, the most one corner receives in either layout. Here
            // count states the room wanted; after MemoryAlloc it starts again from 0 as the fill
            // position.
            if (f.Corner(c) < n)
                table[f.Corner(c)].count += 4;
        }
    }
    for (Geometry::VertexConnections& entry : table) {
        entry.MemoryAlloc();
        entry.count = 0;
    }
    const auto put = [&table, n](uint32_t at, uint32_t other, size_t face) {
        if (at >= n)
            return;
        Geometry::VertexConnections& entry = table[at];
        // Pairs that have no room are dropped, so an entry without memory stays empty and is never
        // written through.
        if (entry.entries == nullptr || entry.count + 2 > entry.capacity)
            return;
        entry.entries[entry.count++] = static_cast<int32_t>(other);
        entry.entries[entry.count++] = static_cast<int32_t>(face);
    };
    for (size_t j = 0; j < faces.size(); ++j) {
        ContourFace& f = faces[j];
        if (f.label != 0) {
            f.marker = true;
            continue;
        }
        const uint32_t a = f.corner0, b = f.corner1, c = f.corner2;
        if (ring) {
            put(a, b, j);
            put(a, c, j);
            put(b, c, j);
            put(b, a, j);
            put(c, a, j);
            put(c, b, j);
        } else {
            put(std::min(a, b), std::max(a, b), j);
            put(std::min(b, c), std::max(b, c), j);
            put(std::min(c, a), std::max(c, a), j);
        }
    }
}

void ClearVertexConnections(ConnectionTable& table)
{
    for (Geometry::VertexConnections& entry : table)
        entry.Release();
    table.clear();
}

// Indexes the edges anew on each call, which is costly when many groups are to be labelled;
// LabelEdgeGroups sorts once for the whole array instead. The label must not be 0.
void LabelConnectedEdges(std::vector<BorderEdge>& edges, int32_t vertex, int32_t label)
{
    FillFrom(edges, EdgesAtVertices(edges), vertex, label);
}

// Numbers the connected groups upwards from the given label and returns the first number not used.
// Starting at 1 with three groups gives the labels 1, 2 and 3 and returns 4. Edges that already
// have a label keep it and are not crossed. The starting label must not be 0, which means
// unlabelled.
int32_t LabelEdgeGroups(std::vector<BorderEdge>& edges, int32_t label)
{
    // The edges at each vertex as (vertex, edge) keys sorted by vertex, then
    // edge; a group is every unlabelled edge its fill reaches, in whatever
    // order.
    const auto key = [](int32_t vertex, size_t edge) {
        // Flipping the sign bit makes negative vertices sort before the others when compared as
        // unsigned: -1 becomes 0x7fffffff and 0 becomes 0x80000000. Vertex 2 with edge 5 gives
        // 0x8000000200000005. The edge index has to fit the low 32 bits.
        return static_cast<uint64_t>(static_cast<uint32_t>(vertex) ^ 0x80000000u) << 32 | static_cast<uint64_t>(edge);
    };
    std::vector<uint64_t> at;
    at.reserve(2 * edges.size());
    for (size_t e = 0; e < edges.size(); ++e) {
        at.push_back(key(edges[e].from, e));
        if (edges[e].to != edges[e].from)
            at.push_back(key(edges[e].to, e));
    }
    std::sort(at.begin(), at.end());
    std::vector<int32_t> open;
    const auto fill = [&](int32_t vertex) {
        open.assign(1, vertex);
        while (!open.empty()) {
            const int32_t v = open.back();
            open.pop_back();
            const uint64_t first = key(v, 0);
            // Edge 0 gives the smallest key a vertex can have, so the search lands on the first
            // edge at v, and the run ends where the upper half changes.
            auto k = std::lower_bound(at.begin(), at.end(), first);
            for (; k != at.end() && (*k >> 32) == (first >> 32); ++k) {
                BorderEdge& edge = edges[static_cast<size_t>(*k & 0xffffffffu)];
                if (edge.label != 0)
                    continue;
                edge.label = label;
                open.push_back(edge.from == v ? edge.to : edge.from);
            }
        }
    };
    for (const BorderEdge& edge : edges) {
        // The fills write through the same array this loop reads, so edges reached from an earlier
        // one are skipped here.
        if (edge.label != 0)
            continue;
        const int32_t from = edge.from, to = edge.to;
        fill(from);
        fill(to);
        ++label;
    }
    return label;
}

// For smooth faces this also adds the face to the normals at its corners. Calling it twice on such
// a face adds it twice, so it is meant for once per face.
void UpdateFaceNormal(ContourFaces& faces, ContourVertices& vertices, size_t face)
{
    ContourFace& f = faces[face];
    const Math::PointD& p0 = Position(vertices, f.corner0);
    const Math::PointD& p1 = Position(vertices, f.corner1);
    const Math::PointD& p2 = Position(vertices, f.corner2);
    // The cross product is as long as twice the face's area and points to the side from which the
    // corners run counterclockwise: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
    Math::PointD n = (p2 - p1).Cross(p0 - p1);
    if ((f.flags & kSmoothFace) != 0) {
        for (int c = 0; c < 3; ++c) {
            Math::PointD& vn = vertices[f.Corner(c)].normal;
            // The face normal goes in before it is normalized, so a large face turns the vertex
            // normal more than a small one. Because the sum is normalized after each face, the
            // result depends on the order in which the faces come.
            vn += n;
            vn.Normalize();
        }
    }
    n.Normalize();
    f.normal = Math::Point(n);
}

void AppendContourFace(ContourFaces& faces, ContourVertices& vertices, uint32_t a, uint32_t b, uint32_t c,
                       bool update)
{
    ContourFace f;
    f.corner0 = a;
    f.corner1 = b;
    f.corner2 = c;
    f.flags = kNewFace;
    // The face must be in the array before its normal is updated, since UpdateFaceNormal takes an
    // index. The append may move the array, so references to faces held by a caller end here.
    faces.push_back(f);
    if (update)
        UpdateFaceNormal(faces, vertices, faces.size() - 1);
}

double GetTriangleArea(const ContourVertices& vertices, uint32_t a, uint32_t b, uint32_t c)
{
    const Math::PointD& pa = Position(vertices, a);
    // Half the length of the cross product of two sides: legs of 3 and 4 at a right angle give 6.
    // Corners on one line give 0.
    return (Position(vertices, b) - pa).Cross(Position(vertices, c) - pa).Length() * 0.5;
}

double GetFaceArea(const ContourFaces& faces, const ContourVertices& vertices, size_t face)
{
    const ContourFace& f = faces[face];
    return GetTriangleArea(vertices, f.corner0, f.corner1, f.corner2);
}

// ---- Borders ----

bool LargestBorderEdges(ContourFaces& faces, const ContourVertices& vertices, std::vector<BorderEdge>& rest)
{
    rest.clear();
    std::vector<BorderEdge> edges;
    {
        ConnectionTableScope scope(vertices.size());
        BuildVertexConnections(faces, scope.table, false);
        for (size_t i = 0; i < scope.table.size(); ++i) {
            const Geometry::VertexConnections& entry = scope.table[i];
            for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
                const int32_t k = entry.entries[p];
                int count = 0;
                // Each side sits only at its lower vertex, so the pairs naming k in this one entry
                // are all the faces on the side i-k. One is a border, two an inner side, and more
                // are reported and skipped.
                for (uint32_t q = 0; q + 1 < entry.count; q += 2)
                    count += entry.entries[q] == k ? 1 : 0;
                if (count == 1) {
                    const ContourFace& f = faces[static_cast<size_t>(entry.entries[p + 1])];
                    edges.push_back(AgainstWinding(f, static_cast<uint32_t>(i), static_cast<uint32_t>(k)));
                } else if (count != 2) {
                    Log("edge connected with %d triangles", count);
                }
            }
        }
    }
    if (edges.empty())
        return false;

    // The components, the largest kept (the lowest label of equal ones).
    const auto index = EdgesAtVertices(edges);
    int32_t label = 1;
    for (BorderEdge& edge : edges) {
        if (edge.label != 0)
            continue;
        FillFrom(edges, index, edge.from, label);
        FillFrom(edges, index, edge.to, label);
        ++label;
    }
    std::vector<size_t> counts;
    try {
        // The label has ended one past the last group, so this covers every label in use, and slot
        // 0 stays empty. Groups of 12 and 30 edges leave label at 3 and counts as 0, 12, 30, 0, so
        // group 2 is kept.
        counts.assign(static_cast<size_t>(label) + 1, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const BorderEdge& edge : edges)
        ++counts[static_cast<size_t>(edge.label)];
    int32_t kept = 1;
    for (int32_t l = 2; l < label; ++l) {
        if (counts[static_cast<size_t>(l)] > counts[static_cast<size_t>(kept)])
            kept = l;
    }
    for (const BorderEdge& edge : edges) {
        if (edge.label == kept) {
            rest.push_back(edge);
            // FindShapeBorder uses the label again to tell which edges are already in its chain,
            // so it has to start from 0.
            rest.back().label = 0;
        }
    }
    return true;
}

// Starts from one edge of the largest border and extends the chain at both ends. Edges that meet
// neither end are left out, so the chain may hold fewer edges than the border. When there is no
// border, out is empty and the result is false.
bool ToothContour::FindShapeBorder(ContourFaces& faces, const ContourVertices& vertices, std::vector<BorderEdge>& out,
                                   bool show)
{
    out.clear();
    std::vector<BorderEdge> rest;
    if (!LargestBorderEdges(faces, vertices, rest))
        return false;

    // Order them into one chain.
    std::vector<BorderEdge> chain;
    chain.push_back(rest.front());
    rest.front().label = 1;
    bool added = true;
    // One pass can miss edges that fit only after a later one has been added, so passes repeat
    // until one adds nothing. With 3-4, 1-2, 2-3 the chain starts as 3-4; the first pass puts 2-3
    // in front and the second 1-2.
    while (added) {
        added = false;
        for (BorderEdge& edge : rest) {
            if (edge.label != 0)
                continue;
            if (edge.from == chain.back().to) {
                edge.label = 1;
                chain.push_back(edge);
                added = true;
            }
            if (chain.front().from == edge.to) {
                edge.label = 1;
                chain.insert(chain.begin(), edge);
                added = true;
            }
        }
    }
    out = std::move(chain);
    if (show) {
        for (const BorderEdge& edge : out) {
            debugSegments.push_back(vertices[static_cast<size_t>(edge.from)].position);
            debugSegments.push_back(vertices[static_cast<size_t>(edge.to)].position);
        }
    }
    return true;
}

// Gives each chain edge a plane, from the faces around it and its neighbours in the chain, and a
// direction sideways from the border. Both outputs run parallel to the chain. On false for an edge
// without faces they are already sized and partly filled, so they must not be used.
bool ToothContour::ComputeBorderFrames(ContourFaces& faces, const ContourVertices& vertices,
                                       const std::vector<BorderEdge>& chain, std::vector<Math::PointD>& sideDirs,
                                       std::vector<Math::PlaneD>& planes, bool show)
{
    if (chain.empty())
        return false;
    const size_t n = chain.size();
    sideDirs.assign(n, Math::PointD());
    planes.assign(n, Math::PlaneD());
    {
        ConnectionTableScope scope(vertices.size());
        // The ring layout is needed here: without it, the faces at a vertex would be listed only
        // for sides leading to higher vertices.
        BuildVertexConnections(faces, scope.table, true);
        std::vector<int32_t> around;
        for (size_t i = 0; i < n; ++i) {
            around.clear();
            for (int32_t v : {chain[i].from, chain[i].to}) {
                if (v < 0 || static_cast<size_t>(v) >= scope.table.size())
                    continue;
                const Geometry::VertexConnections& entry = scope.table[static_cast<size_t>(v)];
                for (uint32_t p = 0; p + 1 < entry.count; p += 2)
                    around.push_back(entry.entries[p + 1]);
            }
            // A face appears twice at each of its corners and again at the edge's other end. It
            // must count once, or its share in the weighted sum would grow.
            std::sort(around.begin(), around.end());
            around.erase(std::unique(around.begin(), around.end()), around.end());
            if (around.empty())
                return false;
            Math::PointD sum;
            for (int32_t face : around) {
                const ContourFace& f = faces[static_cast<size_t>(face)];
                Math::PlaneD plane;
                plane.SetFromPoints(vertices[f.corner0].position, vertices[f.corner1].position,
                                    vertices[f.corner2].position);
                // Weighting by area keeps slivers from tilting the plane: next to a face of area
                // 1, a face of area 3 counts three times as much.
                sum += plane.normal * GetFaceArea(faces, vertices, static_cast<size_t>(face));
            }
            sum.Normalize();
            planes[i].Set(vertices[static_cast<size_t>(chain[i].from)].position, sum);
        }
    }
    const auto start = [&](size_t i) { return vertices[static_cast<size_t>(chain[i].from)].position; };
    const auto end = [&](size_t i) { return vertices[static_cast<size_t>(chain[i].to)].position; };
    for (size_t i = 0; i < n; ++i) {
        Math::PointD sum = planes[i].normal;
        // The first and last edges have one neighbour each, as the chain is not treated as a ring
        // here, even when its ends meet.
        if (i > 0)
            sum += planes[i - 1].normal;
        if (i + 1 < n)
            sum += planes[i + 1].normal;
        planes[i].Set(start(i), sum);
        planes[i].normal.Normalize();
    }
    for (size_t i = 0; i < n; ++i) {
        Math::PointD a, b;
        // The border's direction spans two edges where it can, which evens out corners. The first
        // edge uses itself alone, which also covers a chain of one edge, and the last one reaches
        // back to the edge before it.
        if (i == 0) {
            a = start(0);
            b = end(0);
        } else if (i + 1 < n) {
            a = start(i);
            b = end(i + 1);
        } else {
            a = start(i - 1);
            b = end(i);
        }
        Math::PlaneD side;
        // The third point lies along the edge's normal, so the side plane contains both the border
        // direction and that normal, and its own normal is perpendicular to both.
        side.SetFromPoints(a, b, a + planes[i].normal);
        sideDirs[i] = side.normal;
        if (show) {
            debugSegments.push_back(start(i));
            debugSegments.push_back(start(i) - sideDirs[i]);
        }
    }
    return true;
}

// ---- Face array maintenance ----

// In place, in order: the array keeps its room for the faces the next
// steps append.
void RemoveMarkedFaces(ContourFaces& faces)
{
    faces.erase(std::remove_if(faces.begin(), faces.end(), [](const ContourFace& f) { return f.marker; }),
                faces.end());
}

void RemoveLabelledFaces(ContourFaces& faces)
{
    faces.erase(std::remove_if(faces.begin(), faces.end(), [](const ContourFace& f) { return f.label != 0; }),
                faces.end());
}

// Makes room for two integers per corner and leaves the counts at 0, ready for filling. Corners
// beyond the table are ignored.
void ReserveVertexEntries(const ContourFaces& faces, ConnectionTable& table)
{
    const size_t n = table.size();
    for (Geometry::VertexConnections& entry : table)
        entry.count = 0;
    for (const ContourFace& f : faces) {
        for (int c = 0; c < 3; ++c) {
            if (f.Corner(c) < n)
                table[f.Corner(c)].count += 2;
        }
    }
    for (Geometry::VertexConnections& entry : table) {
        entry.MemoryAlloc();
        entry.count = 0;
    }
}

// Here an entry is a plain list of face indices, one integer each, not the pairs of
// BuildVertexConnections, so readers must step by one. Labelled faces are included, and a face
// with a corner twice is listed twice at that vertex.
void BuildVertexFaces(const ContourFaces& faces, ConnectionTable& table)
{
    const size_t n = table.size();
    ReserveVertexEntries(faces, table);
    for (size_t j = 0; j < faces.size(); ++j) {
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = faces[j].Corner(c);
            if (v >= n)
                continue;
            Geometry::VertexConnections& entry = table[v];
            if (entry.entries != nullptr && entry.count < entry.capacity)
                entry.entries[entry.count++] = static_cast<int32_t>(j);
        }
    }
}

namespace {

// The pieces of a mesh whose faces have three distinct corners, all
// vertices: faces sharing an edge are joined (sharing two corners is sharing
// an edge then), each piece numbered at its lowest face. False, nothing
// set, for any other mesh.
bool NumberPiecesByEdges(const ContourFaces& faces, size_t n, std::vector<int32_t>& piece,
                         std::vector<uint32_t>& sizes)
{
    // The whole mesh is checked before the outputs are touched, so callers can rely on them being
    // unchanged when this returns false.
    for (const ContourFace& f : faces) {
        if (f.corner0 >= n || f.corner1 >= n || f.corner2 >= n || f.corner0 == f.corner1 ||
            f.corner1 == f.corner2 || f.corner2 == f.corner0)
            return false;
    }
    FaceEdgeJoin join(n, faces.size());
    const auto always = [](uint32_t, uint32_t) { return true; };
    for (size_t j = 0; j < faces.size(); ++j) {
        const ContourFace& f = faces[j];
        const uint32_t corner[3] = {f.corner0, f.corner1, f.corner2};
        join.Take(static_cast<uint32_t>(j), corner, always);
    }
    piece.assign(faces.size(), 0);
    join.Number(faces.size(), piece.data(), sizes);
    return true;
}

} // namespace

// Counts the pieces with strictly more faces than moreThan. For pieces of 500, 40 and 3 faces, a
// bound of 10 leaves two and gives true, while 40 leaves one and gives false. A mesh that can't be
// numbered counts as not having several.
bool HasSeveralPieces(const ContourFaces& faces, const ContourVertices& vertices, uint32_t moreThan)
{
    std::vector<int32_t> piece;
    std::vector<uint32_t> sizes;
    try {
        if (!NumberPiecesByEdges(faces, vertices.size(), piece, sizes))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return std::count_if(sizes.begin(), sizes.end(), [moreThan](uint32_t size) { return size > moreThan; }) >= 2;
}

// Moves the pieces without a single kMadeFace face to the end of uncut, which is not cleared
// first. With the faces in pieces 0, 1, 0, 1 and only the last one made, faces 0 and 2 move and
// faces 1 and 3 stay. Both arrays keep the faces' order.
void TakeUncutPieces(ContourFaces& faces, const ContourVertices& vertices, ContourFaces& uncut)
{
    std::vector<int32_t> piece;
    std::vector<uint32_t> sizes;
    try {
        if (!NumberPiecesByEdges(faces, vertices.size(), piece, sizes))
            return;
        std::vector<uint8_t> cut(sizes.size(), 0);
        for (size_t i = 0; i < faces.size(); ++i) {
            if ((faces[i].flags & kMadeFace) != 0)
                cut[static_cast<size_t>(piece[i])] = 1;
        }
        size_t w = 0;
        for (size_t i = 0; i < faces.size(); ++i) {
            if (cut[static_cast<size_t>(piece[i])] == 0)
                uncut.push_back(faces[i]);
            else
                faces[w++] = faces[i];
        }
        faces.resize(w);
    } catch (const std::bad_alloc&) {
        return;
    }
}

// Drops the pieces with at most limit faces; a limit of 0 drops nothing, since a piece has at
// least one face. The faces that remain have part set to 1 whichever way the pieces were found.
void RemoveSmallPieces(ContourFaces& faces, const ContourVertices& vertices, uint32_t limit)
{
    {
        std::vector<int32_t> piece;
        std::vector<uint32_t> sizes;
        bool numbered = false;
        try {
            numbered = NumberPiecesByEdges(faces, vertices.size(), piece, sizes);
        } catch (const std::bad_alloc&) {
            numbered = false;
        }
        if (numbered) {
            for (size_t i = 0; i < faces.size(); ++i) {
                faces[i].part = 1;
                faces[i].marker = sizes[static_cast<size_t>(piece[i])] <= limit;
            }
            RemoveMarkedFaces(faces);
            return;
        }
    }
    // Faces with a corner twice or beyond the vertices: the walk below.
    ConnectionTableScope scope(vertices.size());
    BuildVertexFaces(faces, scope.table);
    const ConnectionTable& table = scope.table;
    std::vector<int32_t> parent;
    std::vector<int32_t> piece;
    try {
        parent.assign(faces.size(), -1);
        // Running out of memory here returns before part or marker is written, so the faces stay
        // as they were.
        piece.assign(faces.size(), -1);
    } catch (const std::bad_alloc&) {
        return;
    }
    // From here on part is the visited mark of the walk: 0 not reached, 1 reached.
    for (ContourFace& f : faces)
        f.part = 0;
    const auto listed = [&table](uint32_t v, int32_t face) {
        if (v >= table.size())
            return false;
        const Geometry::VertexConnections& entry = table[v];
        for (uint32_t i = 0; i < entry.count; ++i) {
            if (entry.entries[i] == face)
                return true;
        }
        return false;
    };
    // The next unreached neighbour of the face across one of its edges, -1 none.
    const auto nextOf = [&](size_t current) -> int32_t {
        const ContourFace& f = faces[current];
        const uint32_t edges[3][2] = {{f.corner0, f.corner1}, {f.corner1, f.corner2}, {f.corner2, f.corner0}};
        // A face is a neighbour when it is listed at both ends of the side. For a face (4, 4, 7)
        // the side 4-4 has one vertex for both ends, so any other face at vertex 4 counts as a
        // neighbour of it.
        for (const auto& e : edges) {
            if (e[0] >= table.size())
                continue;
            const Geometry::VertexConnections& entry = table[e[0]];
            for (uint32_t i = 0; i < entry.count; ++i) {
                const int32_t other = entry.entries[i];
                if (static_cast<size_t>(other) == current || faces[static_cast<size_t>(other)].part == 1)
                    continue;
                if (listed(e[1], other))
                    return other;
            }
        }
        return -1;
    };
    std::vector<uint32_t> sizes;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].part == 1)
            continue;
        const auto number = static_cast<int32_t>(sizes.size());
        uint32_t size = 0;
        faces[i].part = 1;
        piece[i] = number;
        ++size;
        parent[i] = -1;
        auto current = static_cast<int32_t>(i);
        // A depth-first walk without recursion: it steps to an unreached neighbour while there is
        // one, otherwise back to the parent. The starting face has parent -1, so stepping back
        // from it ends the piece.
        while (current >= 0) {
            const int32_t next = nextOf(static_cast<size_t>(current));
            if (next < 0) {
                current = parent[static_cast<size_t>(current)];
                continue;
            }
            faces[static_cast<size_t>(next)].part = 1;
            piece[static_cast<size_t>(next)] = number;
            parent[static_cast<size_t>(next)] = current;
            ++size;
            current = next;
        }
        // The size is appended only when the piece is complete, so it lands at the index number
        // that was given to the piece's faces.
        sizes.push_back(size);
    }
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i].marker = sizes[static_cast<size_t>(piece[i])] <= limit;
    RemoveMarkedFaces(faces);
}

} // namespace Contours
} // namespace Vreo
