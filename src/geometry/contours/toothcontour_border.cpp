// The ragged border of a freshly cut crown: short edges merged, sharp
// notches closed.
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"
#include "math/planed.h"
#include "math/pointcubes.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace Vreo {
namespace Contours {

namespace {

const Math::PointD& Pos(const ContourVertices& vertices, int32_t v)
{
    return vertices[static_cast<size_t>(v)].position;
}

// The closed chain may end with a copy of its first record. Without the copy, chain.size() is the
// number of border edges, so (i + 1) % size steps from the last edge straight to the first.
void DropRepeatedRecord(std::vector<BorderEdge>& chain)
{
    if (chain.size() > 1 && chain.back().from == chain.front().from && chain.back().to == chain.front().to)
        chain.pop_back();
}

// Whether the border's median edge is longer than a coarse border's.
bool IsCoarse(const std::vector<BorderEdge>& border, const ContourVertices& vertices)
{
    std::vector<double> lengths;
    lengths.reserve(border.size());
    for (const BorderEdge& edge : border)
        lengths.push_back((Pos(vertices, edge.from) - Pos(vertices, edge.to)).Length());
    // The lengths are handed over by move because the median search reorders its own vector.
    return ToothContour::IsCoarseEdgeMedian(std::move(lengths));
}

// The fold test of moving corner x of the face to m.
bool Folds(const ContourFace& f, const ContourVertices& vertices, uint32_t x, const Math::PointD& m)
{
    // A face that does not hold x falls through to false, so callers may pass either end of an
    // edge without knowing which one the face has.
    for (int k = 0; k < 3; ++k) {
        if (f.Corner(k) != x)
            continue;
        // The other two corners in corner order.
        const uint32_t first = f.Corner(k == 0 ? 1 : 0);
        // For k = 0, 1, 2 the pairs are corners (1, 2), (0, 2) and (0, 1).
        const uint32_t second = f.Corner(k == 2 ? 1 : 2);
        // The wall stands on the edge opposite x and contains the face normal, because its first
        // point is that edge's start lifted by the normal. If m and the old corner fall on
        // different sides of it, the moved triangle would be turned over.
        Math::PlaneD wall;
        wall.SetFromPoints(vertices[first].position + Math::PointD(f.normal), vertices[first].position,
                           vertices[second].position);
        if (wall.IsOnPositiveSide(m, kContourSideTolerance) !=
            wall.IsOnPositiveSide(vertices[x].position, kContourSideTolerance))
            return true;
    }
    return false;
}


// Finds the representative of x and shortens the path on the way by pointing entries at their
// grandparent. With links 3 to 2 to 1 to 0, a call for 3 sets parent[3] to 1 and returns 0.
// Entries must start out as their own parent.
int32_t Root(std::vector<int32_t>& parent, int32_t x)
{
    while (parent[static_cast<size_t>(x)] != x) {
        parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        x = parent[static_cast<size_t>(x)];
    }
    return x;
}

// Marks every face outside the largest piece (faces joined across edges;
// the first of equal pieces stays) and, at a vertex where the faces make
// more than one fan (joined across edges at the vertex), every face outside
// its largest fan. True when a face was marked.
bool MarkLooseFaces(ContourFaces& faces, size_t vertexCount)
{
    const auto n = static_cast<int32_t>(faces.size());
    std::vector<int32_t> parent(faces.size());
    for (int32_t f = 0; f < n; ++f)
        parent[static_cast<size_t>(f)] = f;
    // The smaller root wins, so the root of a piece is its lowest face index. The choice between
    // equal pieces below relies on this.
    const auto join = [&parent](int32_t a, int32_t b) {
        a = Root(parent, a);
        b = Root(parent, b);
        if (a != b)
            parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    };
    // Holds the first face seen on an edge; later faces on that edge are joined to it, however
    // many there are.
    std::unordered_map<uint64_t, int32_t> edgeFace;
    edgeFace.reserve(faces.size() * 2);
    std::vector<std::vector<int32_t>> around(vertexCount);
    for (int32_t f = 0; f < n; ++f) {
        const ContourFace& face = faces[static_cast<size_t>(f)];
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = face.Corner(k), b = face.Corner((k + 1) % 3);
            // The smaller vertex goes in the high half, so both directions of an edge give one
            // key: 7 to 3 and 3 to 7 both become (3 << 32) | 7.
            const uint64_t key = (uint64_t(std::min(a, b)) << 32) | std::max(a, b);
            const auto found = edgeFace.emplace(key, f);
            if (!found.second)
                join(found.first->second, f);
            if (a < vertexCount)
                around[a].push_back(f);
        }
    }
    std::vector<int32_t> size(faces.size(), 0);
    for (int32_t f = 0; f < n; ++f)
        ++size[static_cast<size_t>(Root(parent, f))];
    int32_t kept = -1;
    for (int32_t f = 0; f < n; ++f) {
        // Sizes are counted at the roots. The strict comparison keeps the earlier root when two
        // pieces are equally large.
        if (parent[static_cast<size_t>(f)] == f && (kept < 0 || size[static_cast<size_t>(f)] > size[static_cast<size_t>(kept)]))
            kept = f;
    }
    bool marked = false;
    for (int32_t f = 0; f < n; ++f) {
        if (Root(parent, f) != kept) {
            // Markers are set here but not cleared, so a face that arrives already marked would go
            // with the loose ones.
            faces[static_cast<size_t>(f)].marker = true;
            marked = true;
        }
    }
    // The fans at each vertex, its faces joined through the other corners
    // they share.
    std::vector<int32_t> fan;
    // Maps a neighbouring corner to the first list position whose face has it. A second face with
    // that corner shares the edge from v to it, so the two belong to one fan.
    std::unordered_map<uint32_t, size_t> through;
    for (size_t v = 0; v < vertexCount; ++v) {
        const std::vector<int32_t>& list = around[v];
        if (list.size() < 2)
            continue;
        // The fan entries are positions in this vertex's list, not face indexes; list[i] converts
        // them back.
        fan.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            fan[i] = static_cast<int32_t>(i);
        through.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            const ContourFace& face = faces[static_cast<size_t>(list[i])];
            for (int k = 0; k < 3; ++k) {
                const uint32_t c = face.Corner(k);
                if (c == v)
                    continue;
                const auto found = through.emplace(c, i);
                if (!found.second) {
                    const int32_t a = Root(fan, static_cast<int32_t>(found.first->second));
                    const int32_t b = Root(fan, static_cast<int32_t>(i));
                    if (a != b)
                        fan[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
                }
            }
        }
        std::vector<size_t> count(list.size(), 0);
        for (size_t i = 0; i < list.size(); ++i)
            ++count[static_cast<size_t>(Root(fan, static_cast<int32_t>(i)))];
        // Counts sit at the fan roots and are zero elsewhere. With fans at positions {0, 1, 3} and
        // {2, 4} the counts are 3, 0, 2, 0, 0, so largest is 0 and the faces at positions 2 and 4
        // are marked. Position 0 is a root because the smaller index wins, and it keeps ties.
        size_t largest = 0;
        for (size_t i = 1; i < list.size(); ++i) {
            if (count[i] > count[largest])
                largest = i;
        }
        if (count[largest] == list.size())
            continue;
        for (size_t i = 0; i < list.size(); ++i) {
            if (static_cast<size_t>(Root(fan, static_cast<int32_t>(i))) != largest) {
                faces[static_cast<size_t>(list[i])].marker = true;
                marked = true;
            }
        }
    }
    return marked;
}
} // namespace

// Merges the two ends of a border edge shorter than limit at their midpoint and drops the face on
// that edge. The sweeps repeat until one of them merges nothing. The merged-away vertex stays in
// the vertex array, so vertex indexes do not shift; the faces are left as they were when no border
// is found.
void ToothContour::CollapseShortBorderEdges(ContourFaces& faces, ContourVertices& vertices, float limit)
{
    std::vector<BorderEdge> chain;
    if (!FindShapeBorder(faces, vertices, chain, false) || chain.empty())
        return;
    DropRepeatedRecord(chain);
    ConnectionTableScope scope(vertices.size());
    // During this method a marker means that the face was collapsed. Such faces stay in the array
    // until the end, which keeps the face indexes in the connection table valid through a sweep.
    for (ContourFace& f : faces)
        f.marker = false;
    for (bool changed = true; changed;) {
        changed = false;
        // Merges rename corners, so the table is rebuilt before the next sweep relies on it.
        BuildVertexConnections(faces, scope.table, true);
        for (size_t i = 0; i < chain.size(); ++i) {
            const int32_t a = chain[i].from, b = chain[i].to;
            // An edge of exactly the limit is kept, and a length that is not a number fails the
            // comparison too and is passed over.
            if (!((Pos(vertices, a) - Pos(vertices, b)).Length() < limit))
                continue;
            int32_t edgeFace = -1;
            std::vector<int32_t> list;
            for (const auto& end : {std::make_pair(a, b), std::make_pair(b, a)}) {
                const Geometry::VertexConnections& entry = scope.table[static_cast<size_t>(end.first)];
                // Entries come in pairs, a neighbouring vertex followed by the face that joins it,
                // and count is the number of integers. Hence the step of two.
                for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
                    const int32_t f = entry.entries[p + 1];
                    if (faces[static_cast<size_t>(f)].marker)
                        continue;
                    if (entry.entries[p] == end.second)
                        edgeFace = f;
                    else
                        list.push_back(f);
                }
            }
            // A face can turn up in more than one pair; after this it is tested, rewritten and
            // given a new normal once.
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            // The edge face holds both ends: it is no neighbour to fold.
            list.erase(std::remove(list.begin(), list.end(), edgeFace), list.end());
            const Math::PointD m = (Pos(vertices, a) + Pos(vertices, b)) * 0.5;
            bool folds = false;
            for (const int32_t f : list) {
                const ContourFace& face = faces[static_cast<size_t>(f)];
                // Both ends are tried, since a neighbouring face may hold either one and both ends
                // move to m.
                folds = Folds(face, vertices, static_cast<uint32_t>(a), m) ||
                        Folds(face, vertices, static_cast<uint32_t>(b), m);
                if (folds)
                    break;
            }
            // No unmarked face on the edge means there is nothing to collapse, for instance when
            // its face already went in this sweep.
            if (edgeFace < 0 || folds)
                continue;
            // The ends may share no neighbour but the edge face's third
            // corner: merging them would put a third face on an edge.
            const ContourFace& held = faces[static_cast<size_t>(edgeFace)];
            // Picks the corner that is neither end. For the face (5, 9, 12) and the edge 5 to 9,
            // the first two corners are ruled out and 12 remains.
            const uint32_t third = held.corner0 != static_cast<uint32_t>(a) && held.corner0 != static_cast<uint32_t>(b)
                                       ? held.corner0
                                       : (held.corner1 != static_cast<uint32_t>(a) &&
                                                  held.corner1 != static_cast<uint32_t>(b)
                                              ? held.corner1
                                              : held.corner2);
            bool shared = false;
            const Geometry::VertexConnections& ea = scope.table[static_cast<size_t>(a)];
            const Geometry::VertexConnections& eb = scope.table[static_cast<size_t>(b)];
            for (uint32_t p = 0; p + 1 < ea.count && !shared; p += 2) {
                const int32_t n = ea.entries[p];
                if (n == b || n == static_cast<int32_t>(third) || faces[static_cast<size_t>(ea.entries[p + 1])].marker)
                    continue;
                for (uint32_t q = 0; q + 1 < eb.count && !shared; q += 2)
                    shared = eb.entries[q] == n && !faces[static_cast<size_t>(eb.entries[q + 1])].marker;
            }
            if (shared)
                continue;
            changed = true;
            faces[static_cast<size_t>(edgeFace)].marker = true;
            // The ends become one vertex by renaming b to a in the surrounding faces. The edge
            // face is not in the list, so it keeps both names until it is removed.
            for (const int32_t f : list) {
                ContourFace& face = faces[static_cast<size_t>(f)];
                if (face.corner0 == static_cast<uint32_t>(b))
                    face.corner0 = static_cast<uint32_t>(a);
                else if (face.corner1 == static_cast<uint32_t>(b))
                    face.corner1 = static_cast<uint32_t>(a);
                else if (face.corner2 == static_cast<uint32_t>(b))
                    face.corner2 = static_cast<uint32_t>(a);
            }
            // The position has to change before the normals are updated below, because these faces
            // take their new shape from it.
            vertices[static_cast<size_t>(a)].position = m;
            // Closes the gap in the chain: merging 4 to 7 turns the following edge 7 to 9 into 4
            // to 9. The modulo covers a merge of the last edge.
            chain[(i + 1) % chain.size()].from = a;
            for (const int32_t f : list)
                UpdateFaceNormal(faces, vertices, static_cast<size_t>(f));
            // The following edge now sits at i and the loop's increment steps over it. It is
            // looked at in the next sweep, with a table that knows about the merge.
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    RemoveMarkedFaces(faces);
}

// Closes sharp inward corners of the border with new faces and records their indexes in sideFaces.
// The threshold is the cosine of the angle between the two border edges at a corner, so a larger
// value fills fewer corners: with 0.5, an angle of 50 degrees is considered and one of 90 degrees
// is not. Border and table are built again after a fill because both change with it.
void ToothContour::FillBorderNotches(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& sideFaces,
                                     float threshold)
{
    // The cosine of about 55 degrees, roughly 0.574.
    const float tent = static_cast<float>(std::cos(0.9599027777777778));
    size_t fills = 0;
    size_t most = 0;
    for (bool filled = true; filled;) {
        filled = false;
        std::vector<BorderEdge> chain;
        if (!FindShapeBorder(faces, vertices, chain, false) || chain.empty())
            return;
        DropRepeatedRecord(chain);
        // The cap is set once from the first border and kept while the border changes: 50 edges
        // allow 200 fills.
        if (most == 0)
            most = 4 * chain.size();
        // Each fill takes a notch away; a border that keeps making new ones stops.
        if (fills >= most) {
            Log("ToothContour::FillBorderNotches stopped after %d fills", static_cast<int>(fills));
            return;
        }
        // A fill may add vertices, so the table is sized anew in each round.
        ConnectionTableScope scope(vertices.size());
        BuildVertexConnections(faces, scope.table, true);
        // The search stops at the first fill, since chain and table still describe the mesh before
        // it.
        for (size_t i = 0; i < chain.size() && !filled; ++i) {
            // b is the corner under test, with a before it and c after it along the border. The
            // modulo pairs the last edge with the first.
            const int32_t a = chain[i].from, b = chain[i].to, c = chain[(i + 1) % chain.size()].to;
            Math::PointD u = Pos(vertices, a) - Pos(vertices, b);
            Math::PointD v = Pos(vertices, c) - Pos(vertices, b);
            // An edge without length has no direction to normalize.
            if (u.Length() == 0.0 || v.Length() == 0.0)
                continue;
            u.Normalize();
            v.Normalize();
            if (u.Dot(v) < threshold)
                continue;
            const Geometry::VertexConnections& entry = scope.table[static_cast<size_t>(a)];
            // The face that holds the border edge a to b; its normal tells which way the surface
            // faces at the notch.
            int32_t holder = -1;
            for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
                if (entry.entries[p] == b)
                    holder = entry.entries[p + 1];
            }
            if (holder < 0)
                continue;
            const Math::PointD nf(faces[static_cast<size_t>(holder)].normal);
            // This plane contains the edge a to b and the face normal, so it separates the two
            // ways the border can bend at b. A corner with c on its positive side is left open.
            Math::PlaneD side;
            side.SetFromPoints(Pos(vertices, a), Pos(vertices, b), Pos(vertices, a) - nf);
            if (side.IsOnPositiveSide(Pos(vertices, c), kContourSideTolerance))
                continue;

            Math::PlaneD corner;
            corner.SetFromPoints(Pos(vertices, a), Pos(vertices, b), Pos(vertices, c));
            Math::PointD n = corner.normal;
            n.Normalize();
            // Compares the flat cap a, b, c with the reversed normal of the holding face. It is 1
            // where the two directions agree and drops as the cap tilts away.
            const double g = (nf * -1.0).Dot(n);
            // Faces are appended at the back, so the last index is the one to record.
            const auto add = [&](int32_t x, int32_t y, int32_t z) {
                AppendContourFace(faces, vertices, static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                  static_cast<uint32_t>(z), true);
                sideFaces.push_back(static_cast<int32_t>(faces.size() - 1));
            };
            // Growing the array can move it, which is why the code below keeps vertex indexes and
            // fetches positions again through Pos.
            const auto newVertex = [&vertices](const Math::PointD& at) {
                ContourClipRecord r;
                r.position = at;
                vertices.push_back(r);
                return static_cast<int32_t>(vertices.size() - 1);
            };
            const double span = (Pos(vertices, c) - Pos(vertices, a)).Length();
            // A cap tilted by more than about 55 degrees gets a raised point x instead of a flat
            // face. Two faces then lead the border from a over x to c.
            if (g < tent) {
                const Geometry::VertexConnections& around = scope.table[static_cast<size_t>(b)];
                std::vector<int32_t> list;
                for (uint32_t p = 0; p + 1 < around.count; p += 2)
                    list.push_back(around.entries[p + 1]);
                // Duplicates would count a face's area more than once in the weighted normal
                // below.
                std::sort(list.begin(), list.end());
                list.erase(std::unique(list.begin(), list.end()), list.end());
                Math::PointD nb;
                for (const int32_t f : list) {
                    const ContourFace& face = faces[static_cast<size_t>(f)];
                    Math::PlaneD plane;
                    plane.SetFromPoints(vertices[face.corner0].position, vertices[face.corner1].position,
                                        vertices[face.corner2].position);
                    nb += plane.normal * GetFaceArea(faces, vertices, static_cast<size_t>(f));
                }
                nb.Normalize();
                // This first l is a helper one unit from b along the mean normal. It serves to
                // span a plane with a and c, whose normal gives the direction of the real offset.
                Math::PointD l = Pos(vertices, b) + nb;
                Math::PlaneD lift;
                lift.SetFromPoints(Pos(vertices, a), l, Pos(vertices, c));
                Math::PointD n2 = lift.normal;
                n2.Normalize();
                l = Pos(vertices, b) + n2 * double(0.2f);
                const Math::PointD m = (Pos(vertices, a) + Pos(vertices, c)) * 0.5;
                // x lies 30 percent of the way from the lifted point to the middle of a and c.
                // With b at the origin, n2 = (0, 0, 1) and m = (1, 0, 0), l is (0, 0, 0.2) and x
                // is about (0.3, 0, 0.14).
                const int32_t x = newVertex(l + (m - l) * double(0.3f));
                add(a, b, x);
                add(b, c, x);
            } else if (span > 0.5) {
                // Wide notches are closed by a fan around b whose outer edges stay shorter than
                // 0.5. A span of 1.3 gives k = 2: two new vertices at one and two thirds of the
                // way from a to c, and three faces. As span is above 0.5, k is at least 1.
                const auto k = static_cast<int>(2.0 * span);
                const Math::PointD step =
                    (Pos(vertices, c) - Pos(vertices, a)) * double(1.0f / static_cast<float>(k + 1));
                int32_t p = a;
                for (int j = 0; j < k; ++j) {
                    const int32_t q = newVertex(Pos(vertices, p) + step);
                    add(p, b, q);
                    p = q;
                }
                add(p, b, c);
            } else {
                add(a, b, c);
            }
            filled = true;
            ++fills;
        }
    }
}

// Fetches the border with the closing repeat removed. True does not promise a filled vector, so
// callers that need edges check for an empty one.
bool ToothContour::ShapeBorder(ContourFaces& faces, const ContourVertices& vertices, std::vector<BorderEdge>& border)
{
    if (!FindShapeBorder(faces, vertices, border, false))
        return false;
    DropRepeatedRecord(border);
    return true;
}

// Takes the lengths by value because nth_element reorders them. An even count uses the upper of
// the two middle values: for 1, 2, 3, 4 that is index 2, the value 3. No lengths count as not
// coarse.
bool ToothContour::IsCoarseEdgeMedian(std::vector<double> lengths)
{
    if (lengths.empty())
        return false;
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
    std::nth_element(lengths.begin(), middle, lengths.end());
    return *middle > kCoarseBorderEdge;
}

// False covers both a fine border and no border at all.
bool ToothContour::HasCoarseBorder(ContourFaces& faces, const ContourVertices& vertices)
{
    std::vector<BorderEdge> border;
    return ShapeBorder(faces, vertices, border) && IsCoarse(border, vertices);
}

// Gives a vertex a weight that falls linearly from 1 at a border vertex to 0 at the distance
// reach. The empty result and the zero-filled one differ: SmoothFaceVertices moves a vertex
// without a share by the full limit, but holds one whose share is zero.
std::vector<float> ToothContour::SideSmoothingShares(ContourFaces& faces, const ContourVertices& vertices, float reach)
{
    std::vector<BorderEdge> border;
    if (!ShapeBorder(faces, vertices, border))
        return {};
    // On a coarse border the zeros keep the vertices covered by the shares in place.
    if (IsCoarse(border, vertices))
        return std::vector<float>(vertices.size(), 0.0f);
    std::vector<float> shares(vertices.size(), 0.0f);
    if (border.empty() || reach <= 0.0f)
        return shares;
    // The border's vertices in cubes of the reach.
    const double size = static_cast<double>(reach);
    Math::PointCubes cubes(size);
    for (const BorderEdge& e : border)
        cubes.Add(Pos(vertices, e.from), e.from);
    const double square = size * size;
    for (size_t v = 0; v < vertices.size(); ++v) {
        const Math::PointD& p = vertices[v].position;
        // Starting at the squared reach makes farther vertices come out as 0, not negative. With a
        // reach of 2 and a border vertex 0.5 away, the share is 1 - 0.5 / 2 = 0.75. Squares are
        // compared so that one root per vertex is enough.
        double nearest = square;
        cubes.VisitNear(p, [&](int32_t from) {
            const Math::PointD d = p - Pos(vertices, from);
            nearest = std::min(nearest, d.Dot(d));
            return true;
        });
        shares[v] = static_cast<float>(1.0 - std::sqrt(nearest) / size);
    }
    return shares;
}

// Wears the border back where the surface turns abruptly, staying near the original border, then
// drops loose faces. False means that no border was found at the start; a border lost later ends
// the wearing, but the cleanup still runs and the result is true.
bool ToothContour::ToothShapeValidation(ContourFaces& faces, ContourVertices& vertices)
{
    std::vector<BorderEdge> border;
    if (!ShapeBorder(faces, vertices, border))
        return false;
    // Where the border's edges are longer than the band, a face at the
    // border reaches far into the crown: only faces inside the band go.
    const bool coarse = IsCoarse(border, vertices);
    // The cosine of 10 degrees, about 0.985.
    const auto limit = static_cast<float>(std::cos(0.17453292519943295));
    constexpr float kBand = kCoarseBorderEdge;
    ConnectionTableScope scope(vertices.size());
    ConnectionTable& table = scope.table;
    BuildVertexConnections(faces, table, true);
    // Distances along edges from the original border, with 100 standing for far away. They are
    // measured once and stay usable because the removals below take faces, not vertices.
    std::vector<float> dist(vertices.size(), 100.0f);
    for (ContourClipRecord& v : vertices)
        v.state = 0;
    for (const BorderEdge& edge : border)
        dist[static_cast<size_t>(edge.from)] = 0.0f;
    const auto length = [&vertices](size_t a, size_t b) {
        return static_cast<float>((vertices[a].position - vertices[b].position).Length());
    };
    // First the direct neighbours of the border get their distance. State 1 means that a vertex
    // has passed its distance on and is not lowered again.
    for (const BorderEdge& edge : border) {
        const auto v = static_cast<size_t>(edge.from);
        const Geometry::VertexConnections& entry = table[v];
        for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
            const auto k = static_cast<size_t>(entry.entries[p]);
            if (vertices[k].state == 0)
                dist[k] = std::min(dist[k], dist[v] + length(v, k));
        }
        vertices[v].state = 1;
    }
    // One sweep in index order carries the distances further in. A vertex hands its value to
    // neighbours not yet visited, and values of kBand or more are not recorded.
    for (size_t w = 0; w < vertices.size(); ++w) {
        if (vertices[w].state != 0)
            continue;
        const Geometry::VertexConnections& entry = table[w];
        for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
            const auto k = static_cast<size_t>(entry.entries[p]);
            if (vertices[k].state != 0)
                continue;
            const float t = dist[w] + length(w, k);
            if (t < kBand && t < dist[k])
                dist[k] = t;
        }
        vertices[w].state = 1;
    }
    const auto facesOf = [&table](size_t v, std::vector<int32_t>& out) {
        const Geometry::VertexConnections& entry = table[v];
        for (uint32_t p = 0; p + 1 < entry.count; p += 2)
            out.push_back(entry.entries[p + 1]);
    };
    const auto inBand = [&dist](const ContourFace& face) {
        return dist[face.corner0] <= kBand && dist[face.corner1] <= kBand && dist[face.corner2] <= kBand;
    };
    const auto unique = [](std::vector<int32_t>& list) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    };
    // Removing faces exposes a new border, which is tested in turn until a round marks nothing.
    // The distances refer to the first border, so the band limits how far this can eat into the
    // crown.
    for (bool marked = true; marked;) {
        marked = false;
        border.clear();
        if (!FindShapeBorder(faces, vertices, border, false))
            break;
        DropRepeatedRecord(border);
        // The table stores face indexes, so it has to be rebuilt after faces were removed.
        BuildVertexConnections(faces, table, true);
        for (ContourFace& f : faces)
            f.marker = false;
        for (const BorderEdge& edge : border) {
            const auto s = static_cast<size_t>(edge.from), e = static_cast<size_t>(edge.to);
            if (dist[s] > kBand || dist[e] > kBand)
                continue;
            // Sums the reversed normals at the edge's start. The wider sum b is reversed as well,
            // so the signs cancel in the dot product.
            Math::PointD a;
            std::vector<int32_t> ring;
            const Geometry::VertexConnections& entry = table[s];
            for (uint32_t p = 0; p + 1 < entry.count; p += 2) {
                a -= Math::PointD(faces[static_cast<size_t>(entry.entries[p + 1])].normal);
                ring.push_back(entry.entries[p]);
            }
            // Normals that cancel each other leave no direction to compare.
            if (a.Length() < 1e-5)
                continue;
            a.Normalize();
            unique(ring);
            // Collects the neighbours and their neighbours, so that b averages a wider patch than
            // a.
            std::vector<int32_t> twoRing = ring;
            for (const int32_t v : ring) {
                const Geometry::VertexConnections& next = table[static_cast<size_t>(v)];
                for (uint32_t p = 0; p + 1 < next.count; p += 2)
                    twoRing.push_back(next.entries[p]);
            }
            unique(twoRing);
            std::vector<int32_t> around;
            for (const int32_t v : twoRing)
                facesOf(static_cast<size_t>(v), around);
            unique(around);
            Math::PointD b;
            for (const int32_t f : around)
                b -= Math::PointD(faces[static_cast<size_t>(f)].normal);
            b.Normalize();
            // Faces at both ends go when the local direction is more than 10 degrees off the
            // patch. A product of 0.97, about 14 degrees, is below 0.985 and marks them.
            if (b.Dot(a) < limit) {
                std::vector<int32_t> ends;
                facesOf(s, ends);
                facesOf(e, ends);
                for (const int32_t f : ends) {
                    ContourFace& face = faces[static_cast<size_t>(f)];
                    // Skipping faces already marked makes sure that marked reports new work, which
                    // is what keeps the outer loop going.
                    if (face.marker || (coarse && !inBand(face)))
                        continue;
                    face.marker = true;
                    marked = true;
                }
            }
        }
        RemoveMarkedFaces(faces);
    }
    BuildVertexConnections(faces, table, true);
    for (ContourFace& f : faces)
        f.marker = false;
    for (size_t v = 0; v < table.size(); ++v) {
        // A count of 4 is two neighbour and face pairs; entries[1] is the face of the first pair.
        if (table[v].count == 4)
            faces[static_cast<size_t>(table[v].entries[1])].marker = true;
    }
    RemoveMarkedFaces(faces);
    // The removals may leave faces cut off from the crown, or a border that
    // passes a vertex twice; the later steps follow one simple border loop.
    for (int pass = 0; pass < 8 && MarkLooseFaces(faces, vertices.size()); ++pass)
        RemoveMarkedFaces(faces);
    for (ContourFace& f : faces)
        f.marker = false;
    return true;
}

} // namespace Contours
} // namespace Vreo
