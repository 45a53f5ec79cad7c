/*
 * Chains loose cut edges into closed loops and triangulates them into caps. After SetPlane and the
 * AddEdge calls, BuildShapes uses up the edges and sorts the loops by winding into outer and inner
 * ones; MatchShapes finds the outer loop around each inner one and splices it in over a bridge;
 * Fill then clips ears off the outer loops. The steps share the loop lists and must run in this
 * order. Loops hold indices into the caller's vertex array, to which nothing is added here, so the
 * same array has to be passed throughout. An emptied loop counts as absent.
 */
#include "meshkernels/planecutfiller.h"

#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

constexpr double kSideTolerance = Math::Plane::kSideTolerance; // 2^-52
constexpr double kTwoPi = 6.283185307179586;
// In radians. Around a simple loop the angle sum of Encloses is near 0 or near a full turn, so
// this slack absorbs rounding without confusing the two.
constexpr double kFullTurnTolerance = 0.01;
// A corner is an ear candidate when its plane normal has at least this much along n.
constexpr float kEarNormalLimit = 0.01f;
// |cos| of about 3 degrees: thinner corners are refused while strict.
constexpr float kThinCornerCosine = 0.9986295104026794f;

// Does no range check; indices must have passed IsIndexIn or IsLoopIn first.
inline const Math::Point& PositionOf(const std::vector<MeshVertexEntry>& vertices, int32_t index)
{
    return vertices[static_cast<size_t>(index)].vertex.position;
}

inline bool IsIndexIn(int32_t index, const std::vector<MeshVertexEntry>& vertices)
{
    return index >= 0 && static_cast<size_t>(index) < vertices.size();
}

bool IsLoopIn(const PlaneCutFiller::Loop& loop, const std::vector<MeshVertexEntry>& vertices)
{
    for (const int32_t index : loop) {
        if (!IsIndexIn(index, vertices))
            return false;
    }
    return true;
}

// Drops (empties) every loop that names a vertex outside the array.
void DropLoopsOutside(std::vector<PlaneCutFiller::Loop>& loops, const std::vector<MeshVertexEntry>& vertices,
                      const char* context)
{
    for (PlaneCutFiller::Loop& loop : loops) {
        if (!IsLoopIn(loop, vertices)) {
            Log("%s loop of %d vertices names a vertex outside the vertex array", context,
                static_cast<int>(loop.size()));
            // Emptied rather than erased, so the other loops keep their positions in the list.
            // Cleared after the log call, which prints the size.
            loop.clear();
        }
    }
}

inline bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

Math::Point Normalized(Math::Point v)
{
    v.Normalize();
    return v;
}

// |cos| of the corner at p between the directions towards a and towards b.
inline float CornerCosine(const Math::Point& p, const Math::Point& a, const Math::Point& b)
{
    // Taking the absolute value makes corners near 0 and near 180 degrees both come out close to
    // 1. A corner of 2 degrees gives 0.9994, above kThinCornerCosine; one of 5 degrees gives
    // 0.9962, below it.
    return std::fabs(Normalized(a - p).Dot(Normalized(b - p)));
}

// Plane::IsOnPositiveSide with the length of (a, b, c) taken once: the same
// operations in the same order, for the many vertices an ear is tested with.
class SideTest
{
public:
    explicit SideTest(const Math::Plane& plane)
        : m_a(plane.a), m_b(plane.b), m_c(plane.c), m_d(plane.d),
          m_length(std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c))
    {
    }
    bool IsOnPositiveSide(const Math::Point& p) const
    {
        const double value = m_a * p.x + m_b * p.y + m_c * p.z + m_d;
        // A plane from degenerate points has length 0; its raw value is compared instead of
        // dividing by zero.
        return (m_length != 0.0 ? value / m_length : value) >= -kSideTolerance;
    }

private:
    double m_a, m_b, m_c, m_d, m_length;
};

// Edges of the cut in a sorted (vertex, edge) index, with a cursor per vertex
// group that skips the edges already taken: each lookup finds the first free
// edge of the vertex in list order, in amortised constant time after the
// binary search.
class EdgeIndex
{
public:
    // Holds a reference to taken, which must outlive the index. The caller sets the marks, and an
    // index by start and one by end over the same marks therefore agree on what is free. Edges
    // already marked here are left out.
    EdgeIndex(const std::vector<PlaneCutFiller::Edge>& edges, const std::vector<uint8_t>& taken, bool byStart)
        : m_taken(taken)
    {
        m_entries.reserve(edges.size());
        for (size_t i = 0; i < edges.size(); ++i) {
            if (!taken[i])
                m_entries.emplace_back(byStart ? edges[i].first : edges[i].second, static_cast<uint32_t>(i));
        }
        // Sorting by vertex, then by edge number, puts the edges of a vertex side by side in list
        // order.
        std::sort(m_entries.begin(), m_entries.end());
        m_cursors.resize(m_entries.size());
        for (size_t i = 0; i < m_cursors.size(); ++i)
            m_cursors[i] = static_cast<uint32_t>(i);
    }

    // The first edge of the vertex not yet taken, or -1.
    int64_t FirstFree(int32_t vertex)
    {
        // Edge numbers are unsigned, so (vertex, 0) is not above any entry of the group and the
        // search lands on its head.
        const auto group = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(vertex, uint32_t(0)));
        if (group == m_entries.end() || group->first != vertex)
            return -1;
        const size_t head = static_cast<size_t>(group - m_entries.begin());
        size_t at = m_cursors[head];
        // The cursor only moves forward, which is right as long as marks are never cleared. With
        // edges 0: (5, 6), 1: (2, 5), 2: (5, 9) indexed by start and edge 0 taken, a lookup of 5
        // steps over edge 0 and returns 2.
        while (at < m_entries.size() && m_entries[at].first == vertex && m_taken[m_entries[at].second])
            ++at;
        m_cursors[head] = static_cast<uint32_t>(at);
        if (at < m_entries.size() && m_entries[at].first == vertex)
            return m_entries[at].second;
        return -1;
    }

private:
    const std::vector<uint8_t>& m_taken;
    std::vector<std::pair<int32_t, uint32_t>> m_entries; // (vertex, edge index), sorted
    std::vector<uint32_t> m_cursors;                     // used at the head entry of each group
};

} // namespace

PlaneCutFiller::PlaneCutFiller() = default;

void PlaneCutFiller::SetPlane(Math::Point p1, Math::Point p2, Math::Point p3)
{
    // The points are kept beside the plane because HasSamePlane compares them.
    m_points[0] = p1;
    m_points[1] = p2;
    m_points[2] = p3;
    m_plane.SetFromPoints(p1, p2, p3);
}

bool PlaneCutFiller::HasSamePlane(const PlaneCutFiller& other) const
{
    // Compares the defining points in order, not the planes themselves: the same plane given by
    // other points, or by these in another order, counts as different.
    return m_points[0] == other.m_points[0] && m_points[1] == other.m_points[1] && m_points[2] == other.m_points[2];
}

bool PlaneCutFiller::AddEdge(int32_t first, int32_t second)
{
    try {
        // The direction matters, since chains link the second vertex of one edge to the first of
        // another and the winding decides between outer and inner. Indices are checked later, in
        // BuildShapes.
        m_edges.emplace_back(first, second);
    } catch (const std::bad_alloc&) {
        Log("PlaneCutFiller::AddEdge memory error");
        return false;
    }
    return true;
}

bool PlaneCutFiller::IsCounterClockwise(const Loop& loop, const std::vector<MeshVertexEntry>& vertices) const
{
    // BuildShapes files a loop answered with false as an outer one, so loops of fewer than three
    // vertices go there as well.
    if (loop.size() < 3 || !IsLoopIn(loop, vertices))
        return false;
    const Math::Point& p0 = PositionOf(vertices, loop[0]);
    Math::Point sum;
    for (size_t i = 1; i + 1 < loop.size(); ++i) {
        const Math::Point& pi = PositionOf(vertices, loop[i]);
        const Math::Point& next = PositionOf(vertices, loop[i + 1]);
        // Sums a fan of triangles from p0, so concave parts cancel correctly. The factors are
        // ordered to point against the normal for a counter-clockwise loop: (0,0), (1,0), (1,1)
        // with the normal along +z gives (-1,0) x (0,1) = -1, hence the test for a negative dot
        // product below.
        sum += (p0 - pi).Cross(next - pi);
    }
    sum.Normalize();
    return m_plane.normal.Dot(sum) < 0.0f;
}

// Adds up the signed angles under which q sees the edges. From the centre of a square, four
// quarter turns of one sign make a full turn; from outside, the angles cancel to about 0.
bool PlaneCutFiller::Encloses(const Loop& loop, const Math::Point& q, const std::vector<MeshVertexEntry>& vertices) const
{
    if (loop.empty() || !IsLoopIn(loop, vertices))
        return false;
    const Math::Point& n = m_plane.normal;
    double total = 0.0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Math::Point& a = PositionOf(vertices, loop[i]);
        const Math::Point& b = PositionOf(vertices, loop[(i + 1) % loop.size()]);
        const double angle = Math::AcosClamped(Normalized(a - q).Dot(Normalized(b - q)));
        // The plane stands upright on the cut along the edge a-b, so the side q lies on gives the
        // sign of the angle.
        Math::Plane side;
        side.SetFromPoints(a, b, b + n);
        if (side.IsOnPositiveSide(q, kSideTolerance))
            total += angle;
        else
            total -= angle;
    }
    // Accepting both signs makes the result independent of the loop's direction.
    return std::fabs(total - kTwoPi) < kFullTurnTolerance || std::fabs(total + kTwoPi) < kFullTurnTolerance;
}

bool PlaneCutFiller::BuildShapes(const std::vector<MeshVertexEntry>& vertices)
{
    m_outerLoops.clear();
    m_innerLoops.clear();
    try {
        const size_t edgeCount = m_edges.size();
        std::vector<uint8_t> taken(edgeCount, 0);
        for (size_t i = 0; i < edgeCount; ++i) {
            if (!IsIndexIn(m_edges[i].first, vertices) || !IsIndexIn(m_edges[i].second, vertices)) {
                Log("PlaneCutFiller::BuildShapes edge (%d, %d) names a vertex outside the vertex array",
                    m_edges[i].first, m_edges[i].second);
                // Has to happen before the two indexes are built, so that they leave the bad edge
                // out and the scan below steps over it.
                taken[i] = 1;
            }
        }
        EdgeIndex byStart(m_edges, taken, true);
        EdgeIndex byEnd(m_edges, taken, false);

        std::vector<int32_t> prefix; // vertices put in front of the chain, nearest first
        Loop chain;
        size_t next = 0; // first edge of the list that may still be free
        for (;;) {
            while (next < edgeCount && taken[next])
                ++next;
            if (next == edgeCount)
                break;
            taken[next] = 1;
            int32_t start = m_edges[next].first;
            int32_t end = m_edges[next].second;
            prefix.clear();
            // Walks backwards from the first edge. With edges (1,2), (2,3), (3,1) it starts at 1
            // and finds 3, then 2, so prefix is 3, 2 and the chain becomes 2, 3, 1. A simple
            // closed loop is used up here already; the forward walk then finds nothing left.
            for (int64_t e; (e = byEnd.FirstFree(start)) >= 0;) {
                taken[static_cast<size_t>(e)] = 1;
                start = m_edges[static_cast<size_t>(e)].first;
                prefix.push_back(start);
            }
            chain.assign(prefix.rbegin(), prefix.rend());
            chain.push_back(m_edges[next].first);
            for (int64_t e; (e = byStart.FirstFree(end)) >= 0;) {
                taken[static_cast<size_t>(e)] = 1;
                // Each vertex is added when it is left, so the last end is not in the chain. A
                // closed loop therefore doesn't repeat its first vertex.
                chain.push_back(end);
                end = m_edges[static_cast<size_t>(e)].second;
            }
            if (start == end) {
                if (IsCounterClockwise(chain, vertices))
                    m_innerLoops.push_back(chain);
                else
                    m_outerLoops.push_back(chain);
            } else {
                // Added so that the logged size counts both ends. An open chain goes into neither
                // list.
                chain.push_back(end);
                Log("Error. Not closed and not clipped shape! size=%d", static_cast<int>(chain.size()));
            }
        }
    } catch (const std::bad_alloc&) {
        Log("PlaneCutFiller::BuildShapes memory error");
        // Nothing half built survives a failure: edges and loops all go.
        m_edges.clear();
        m_outerLoops.clear();
        m_innerLoops.clear();
        return false;
    }
    m_edges.clear();
    return true;
}

bool PlaneCutFiller::MatchShapes(const std::vector<MeshVertexEntry>& vertices)
{
    try {
        DropLoopsOutside(m_outerLoops, vertices, "PlaneCutFiller::MatchShapes");
        DropLoopsOutside(m_innerLoops, vertices, "PlaneCutFiller::MatchShapes");

        // For each inner loop, the position of its outer loop in m_outerLoops, or -1.
        std::vector<int64_t> match(m_innerLoops.size(), -1);
        for (size_t i = 0; i < m_innerLoops.size(); ++i) {
            const Loop& inner = m_innerLoops[i];
            if (!inner.empty()) {
                // One vertex stands for the whole inner loop, which relies on the rims not
                // crossing each other.
                const Math::Point& q = PositionOf(vertices, inner[0]);
                for (size_t j = 0; j < m_outerLoops.size(); ++j) {
                    if (!Encloses(m_outerLoops[j], q, vertices))
                        continue;
                    // A loop nested inside the current match is the tighter one.
                    if (match[i] < 0 || (!m_outerLoops[j].empty() &&
                                         Encloses(m_outerLoops[static_cast<size_t>(match[i])],
                                                  PositionOf(vertices, m_outerLoops[j][0]), vertices)))
                        match[i] = static_cast<int64_t>(j);
                }
            }
            // An inner loop without a match takes no part in the merging, and the caps are filled
            // as if it were not there.
            if (match[i] < 0)
                Log("Error. External shape for internal shape not found");
        }

        std::vector<Loop*> holes;
        for (size_t j = 0; j < m_outerLoops.size(); ++j) {
            // All holes of one outer loop are gathered before the first is merged, because a
            // bridge must also keep clear of the holes still waiting.
            holes.clear();
            for (size_t i = 0; i < m_innerLoops.size(); ++i) {
                if (match[i] == static_cast<int64_t>(j))
                    holes.push_back(&m_innerLoops[i]);
            }
            if (!holes.empty())
                MergeHoles(m_outerLoops[j], holes, vertices);
        }
    } catch (const std::bad_alloc&) {
        Log("PlaneCutFiller::MatchShapes memory error");
        return false;
    }
    return true;
}

bool PlaneCutFiller::BridgeCrossesNothing(int32_t o, int32_t h, const Loop& outer, const std::vector<Loop*>& holes,
                                          const std::vector<MeshVertexEntry>& vertices) const
{
    const Math::Point& po = PositionOf(vertices, o);
    const Math::Point& ph = PositionOf(vertices, h);
    Math::Plane s;
    // s stands upright on the cut along the bridge. fo and fh stand at its two ends and face each
    // other, so a point on the positive side of both lies between the ends.
    s.SetFromPoints(po, ph, ph + m_plane.normal);
    const Math::Point d = ph - po;
    Math::Plane fo;
    fo.Set(po, d);
    Math::Plane fh;
    fh.Set(ph, -d);

    const auto crosses = [&](const Loop& loop) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const int32_t a = loop[i];
            const int32_t b = loop[(i + 1) % loop.size()];
            // Edges that end at o or h meet the bridge there by nature and would block every pair.
            if (a == o || a == h || b == o || b == h)
                continue;
            const Math::Point& pa = PositionOf(vertices, a);
            const Math::Point& pb = PositionOf(vertices, b);
            if (s.IsOnPositiveSide(pa, kSideTolerance) == s.IsOnPositiveSide(pb, kSideTolerance))
                continue;
            const Math::Point x = s.IntersectLine(pa, pb);
            // With o at x = 0 and h at x = 4, an edge meeting the bridge line at x = 2 blocks the
            // bridge, one meeting it at x = 5 does not.
            if (fo.IsOnPositiveSide(x, kSideTolerance) && fh.IsOnPositiveSide(x, kSideTolerance))
                return true;
        }
        return false;
    };
    if (crosses(outer))
        return false;
    // Holes merged earlier are empty by now; their edges are tested as part of outer.
    for (const Loop* hole : holes) {
        if (crosses(*hole))
            return false;
    }
    return true;
}

void PlaneCutFiller::MergeHoles(Loop& outer, const std::vector<Loop*>& holes,
                                const std::vector<MeshVertexEntry>& vertices)
{
    // Ends of earlier bridges in this outer loop. Such vertices occur twice in the loop, so no
    // second bridge may start or end at them.
    std::vector<int32_t> used;
    for (Loop* holePointer : holes) {
        Loop& hole = *holePointer;
        const auto isFree = [&used](int32_t v) { return !Contains(used, v); };
        int32_t bridgeOuter = -1;
        int32_t bridgeHole = -1;
        bool found = false;
        const auto tryPair = [&](int32_t o, int32_t h) {
            if (BridgeCrossesNothing(o, h, outer, holes, vertices)) {
                bridgeOuter = o;
                bridgeHole = h;
                found = true;
            }
            return found;
        };

        // 1. The first free outer vertex with every free hole vertex.
        const auto firstOuter = std::find_if(outer.begin(), outer.end(), isFree);
        if (firstOuter != outer.end()) {
            for (const int32_t h : hole) {
                if (isFree(h) && tryPair(*firstOuter, h))
                    break;
            }
        }
        // 2. The first free hole vertex with every free outer vertex.
        if (!found) {
            const auto firstHole = std::find_if(hole.begin(), hole.end(), isFree);
            if (firstHole != hole.end()) {
                for (const int32_t o : outer) {
                    if (isFree(o) && tryPair(o, *firstHole))
                        break;
                }
            }
        }
        // 3. Every pair.
        for (size_t i = 0; !found && i < outer.size(); ++i) {
            if (!isFree(outer[i]))
                continue;
            for (const int32_t h : hole) {
                if (isFree(h) && tryPair(outer[i], h))
                    break;
            }
        }
        if (!found) {
            Log("Error. New edge for internal and external shapes not found");
            // The hole keeps its vertices, so it goes on blocking bridges for the holes after it,
            // but it is not cut out of the cap.
            continue;
        }

        // outer: ..., o, h, (rest of the hole), h, o, (what followed o), ...
        const auto at = std::find(hole.begin(), hole.end(), bridgeHole);
        // With outer 1, 2, 3, 4, hole 7, 8, 9 and the bridge 2-8, the hole turns into 8, 9, 7, 8,
        // 2 and outer into 1, 2, 8, 9, 7, 8, 2, 3, 4. Since the hole winds the opposite way, the
        // joined loop keeps its inside on one side throughout.
        std::rotate(hole.begin(), at, hole.end());
        hole.push_back(bridgeHole);
        hole.push_back(bridgeOuter);
        const auto o = std::find(outer.begin(), outer.end(), bridgeOuter);
        outer.insert(o + 1, hole.begin(), hole.end());
        hole.clear();
        used.push_back(bridgeOuter);
        used.push_back(bridgeHole);
    }
}

// Appends to faces and leaves the existing entries alone. A loop that cannot be filled completely
// is only logged, and the result is still true.
bool PlaneCutFiller::Fill(const std::vector<MeshVertexEntry>& vertices, std::vector<MeshFaceEntry>& faces)
{
    const size_t startFaces = faces.size();
    try {
        DropLoopsOutside(m_outerLoops, vertices, "PlaneCutFiller::Fill");
        for (Loop& loop : m_outerLoops) {
            if (!loop.empty())
                FillLoop(loop, vertices, faces);
        }
    } catch (const std::bad_alloc&) {
        Log("PlaneCutFiller::Fill memory error");
        // Takes back the caps appended so far. The loops have been shortened or emptied meanwhile,
        // so a retry has to begin with new edges.
        faces.resize(startFaces);
        return false;
    }
    return true;
}

// Clips ears: of three successive vertices e, c, d, the middle one is cut off when their triangle
// is a convex corner with no other loop vertex in it. Every ear shortens the loop by one and two
// rounds without an ear end the search, so it always stops.
void PlaneCutFiller::FillLoop(Loop& loop, const std::vector<MeshVertexEntry>& vertices,
                              std::vector<MeshFaceEntry>& faces)
{
    const Math::Point& n = m_plane.normal;
    const size_t startSize = loop.size();
    bool strict = true;
    size_t e = 0;
    size_t attempts = 0;

    const auto appendFace = [&faces](int32_t a, int32_t b, int32_t c, int32_t key) {
        MeshFaceEntry entry;
        entry.face.vertices[0] = static_cast<uint32_t>(a);
        entry.face.vertices[1] = static_cast<uint32_t>(b);
        entry.face.vertices[2] = static_cast<uint32_t>(c);
        entry.key = key;
        faces.push_back(entry);
    };

    for (;;) {
        const size_t size = loop.size();
        const size_t c = (e + 1) % size;
        const size_t d = (c + 1) % size;
        const int32_t ve = loop[e];
        const int32_t vc = loop[c];
        const int32_t vd = loop[d];
        const Math::Point& pe = PositionOf(vertices, ve);
        const Math::Point& pc = PositionOf(vertices, vc);
        const Math::Point& pd = PositionOf(vertices, vd);

        Math::Plane corner;
        corner.SetFromPoints(pe, pc, pd);
        // In a clockwise loop a convex corner has its plane normal along n and a reflex one
        // against it. The small positive limit also refuses corners whose points are nearly in
        // line.
        bool accepted = corner.normal.Dot(n) > kEarNormalLimit;
        if (accepted && strict) {
            accepted = CornerCosine(pc, pe, pd) <= kThinCornerCosine && CornerCosine(pd, pc, pe) <= kThinCornerCosine &&
                       CornerCosine(pe, pd, pc) <= kThinCornerCosine;
        }
        if (accepted) {
            Math::Plane planes[3];
            // Three walls upright on the cut enclose the triangle. A vertex on the positive side
            // of all three lies in it or on its border and rules the ear out.
            planes[0].SetFromPoints(pe, pc, pc - n);
            planes[1].SetFromPoints(pc, pd, pd - n);
            planes[2].SetFromPoints(pd, pe, pe - n);
            const SideTest sides[3] = {SideTest(planes[0]), SideTest(planes[1]), SideTest(planes[2])};
            for (const int32_t v : loop) {
                // Compared by index, so the second copy of a bridge vertex does not block an ear
                // that uses the first.
                if (v == ve || v == vc || v == vd)
                    continue;
                const Math::Point& p = PositionOf(vertices, v);
                if (sides[0].IsOnPositiveSide(p) && sides[1].IsOnPositiveSide(p) && sides[2].IsOnPositiveSide(p)) {
                    accepted = false;
                    break;
                }
            }
        }

        if (accepted) {
            // Each triangle is stored twice with opposite windings, one copy for each half of the
            // mesh.
            appendFace(ve, vd, vc, kPositiveKey);
            appendFace(ve, vc, vd, kNegativeKey);
            if (size == 3) {
                loop.clear();
                return;
            }
            // e stays on the same vertex, so a convex loop fills as a fan: 0, 1, 2, 3 gives the
            // triangles 0, 1, 2 and 0, 2, 3.
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(c));
            if (c < e)
                --e; // c wrapped to the front; e moved down with the rest
            attempts = 0;
            continue;
        }

        e = (e + 1) % size;
        if (++attempts >= size) {
            if (strict) {
                // A whole round found no ear, so thin corners are now allowed. This holds for the
                // rest of the loop; strict is not set again.
                strict = false;
                attempts = 0;
            } else {
                // The triangles cut so far stay in faces, and the vertices left over stay in the
                // loop.
                Log("Error. Can not fully fill shape. Left %d (start %d)", static_cast<int>(size),
                    static_cast<int>(startSize));
                return;
            }
        }
    }
}

} // namespace Geometry
} // namespace Vreo
