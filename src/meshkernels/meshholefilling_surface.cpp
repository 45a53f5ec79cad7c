// Hole filling: the surface patch that closes the open rim and its stitching to the rim.
#include "meshkernels/meshholefilling.h"

#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::Plane;
using Math::Point;

namespace {

constexpr double kSide = Plane::kSideTolerance;

// Callers compare the results for two points: different answers mean the segment between them
// crosses the plane. One shared tolerance keeps all those tests consistent.
bool Side(const Plane& plane, const Point& p)
{
    return plane.IsOnPositiveSide(p, kSide);
}

} // namespace

// The third corner is the edge's start shifted by (end - start) x picked normal, so the fin stands
// perpendicular to the edge. From (0,0,0) to (1,0,0) with normal (0,0,1) it lands at (0,-1,0).
// Setting path to 1 marks the edge as auxiliary, and ConnectShapes does not stitch to such edges.
void MeshHoleFilling::AddFinFace(HoleBorderEdge& edge)
{
    const Point a = P(edge.start);
    const Point b = P(edge.end);
    const int m = AddVertex(a + (b - a).Cross(m_pickedPlane.normal));
    edge.face = AddFace(edge.start, edge.end, m, 11);
    edge.path = 1;
}

// Cuts the rim at vertices r and s into two closed parts, picks one, extends it with an auxiliary
// path and fills it. The rim is consumed: its edges are spliced into part A or redirected. For the
// rim 1-2-3-4 with r = 1 and s = 3, part A is 1->2, 2->3, 3->1 and part B is 3->4, 4->1, 1->3.
void MeshHoleFilling::CloseRimWithSurface(ClosedShape& rim, int r, int s)
{
    auto pEdge = rim.begin();
    int p = -1;
    int q = -1;
    // Whichever of r and s comes first in the list becomes p, so the split does not depend on the
    // order in which they were passed.
    for (; pEdge != rim.end(); ++pEdge) {
        if (pEdge->start == r) {
            p = r;
            q = s;
            break;
        }
        if (pEdge->start == s) {
            p = s;
            q = r;
            break;
        }
    }
    if (pEdge == rim.end() || p == q)
        return;
    // Part A runs from p along the rim to q and is closed by q -> p; part B
    // from q along the rim to p, closed by the chord p -> q.
    ClosedShape partA;
    // The copy must be taken before the original is redirected: the copy keeps the real rim edge
    // for part A, while the original stays in the rim as the chord p -> q for part B.
    partA.push_back(*pEdge);
    pEdge->end = q;
    auto it = std::next(pEdge);
    if (it == rim.end())
        it = rim.begin();
    while (it != pEdge && it->start != q) {
        // The successor is fetched before the splice, because afterwards the node belongs to partA
        // and its next element would be found there.
        auto following = std::next(it);
        partA.splice(partA.end(), rim, it);
        it = following == rim.end() ? rim.begin() : following;
    }
    if (it == pEdge)
        return; // q is not on the rim after p
    // A copy of the edge at q, with only its end changed, closes part A. It has to stay last,
    // since ClosePathAroundShape replaces the last edge of the part it gets. Part B likewise ends
    // with its chord.
    HoleBorderEdge closing = *it;
    closing.end = p;
    partA.push_back(closing);
    ClosedShape partB;
    // B: the edge starting at q up to and including the chord.
    auto start = it;
    auto walk = start;
    do {
        partB.push_back(*walk);
        if (walk == pEdge)
            break;
        ++walk;
        if (walk == rim.end())
            walk = rim.begin();
    } while (walk != start);

    const Point d = m_fillDirection;
    const Point n = m_pickedPlane.normal;
    const Point mid = (P(r) + P(s)) * 0.5f;
    Plane endPlane;
    endPlane.Set(mid, d);
    Plane middle;
    middle.SetFromPoints(mid, mid + d, mid + n);
    // Finds where the part cuts the middle plane closest to endPlane, which measures the reach
    // along the fill direction. The last edge is left out: it is the chord between r and s, which
    // passes through mid itself and would give a distance of about zero.
    const auto crossing = [&](const ClosedShape& part, double& best) {
        bool found = false;
        size_t index = 0;
        for (auto e = part.begin(); e != part.end(); ++e, ++index) {
            if (index + 1 == part.size())
                break;
            if (Side(middle, P(e->start)) == Side(middle, P(e->end)))
                continue;
            const Point x = middle.IntersectLine(P(e->start), P(e->end));
            const double dist = endPlane.GetDistance(x);
            if (!found || dist < best) {
                best = dist;
                found = true;
            }
        }
        return found;
    };
    double distB = 0.0;
    double distA = 0.0;
    const bool foundB = crossing(partB, distB);
    const bool foundA = crossing(partA, distA);
    if (foundA && foundB)
        Log("Shape and AddShape points found %.4f %.4f", distB, distA);
    // Part B is taken only when both parts cross the middle plane and B does so nearer. With distA
    // 12 and distB 5 the choice is B; a tie or a missing crossing leaves part A.
    ClosedShape& chosen = (foundA && foundB && distA > distB) ? partB : partA;
    if (chosen.empty())
        return;
    ClosePathAroundShape(chosen);
    FillShapeWithSurface(chosen, middle, endPlane);
}

// Replaces the closing edge of the part with a detour of three legs: out beyond the part along the
// fill direction, across, and back to the first vertex. Each detour edge gets a fin face and the
// auxiliary mark. The closing edge must be the last one in the list.
void MeshHoleFilling::ClosePathAroundShape(ClosedShape& part)
{
    if (part.empty())
        return;
    const Point d = m_fillDirection;
    Plane base;
    base.Set(Point(), d);
    double h = 0.0;
    bool first = true;
    // Finds the part's farthest extent along d. The first flag lets the maximum start from a real
    // distance, so a part lying wholly at negative distances works too.
    for (const HoleBorderEdge& e : part) {
        const double dist = base.GetSignedDistance(P(e.start));
        if (first || dist > h)
            h = dist;
        first = false;
    }
    const int x = part.back().start;
    const int y = part.back().end;
    // Projecting onto the plane through the origin drops the component along d, so both corners
    // end up on one level 30 beyond the farthest vertex. With h = 12 that level is 42. The corners
    // are then pushed 5 units apart at each end.
    Point t1 = base.ProjectPoint(P(x)) + d * static_cast<float>(h + 30.0);
    Point t2 = base.ProjectPoint(P(y)) + d * static_cast<float>(h + 30.0);
    Point u = t2 - t1;
    u.Normalize();
    u *= 5.0f;
    t1 -= u;
    t2 += u;
    std::vector<Point> path;
    Point g = P(x);
    const Point targets[3] = {t1, t2, P(y)};
    for (const Point& target : targets) {
        const Point step = (target - g) * 0.033333335f;
        // Each leg takes 28 steps of a thirtieth, so it stops at about 93% of the way and the next
        // leg starts from there, which cuts the corners. The three legs give 84 points, and the
        // former closing edge becomes 85 path edges.
        for (int k = 0; k < 28; ++k) {
            g += step;
            path.push_back(g);
        }
    }
    const int firstStart = part.front().start;
    for (const Point& point : path) {
        const int v = AddVertex(point);
        // The end must be set before AddFinFace, which reads both ends of the edge. The newly
        // appended edge points back to the first vertex, so the part stays closed after each step.
        part.back().end = v;
        AddFinFace(part.back());
        part.push_back({v, firstStart, 0, 0});
    }
    part.back().end = firstStart;
    AddFinFace(part.back());
}

// Handles one grid line. It cuts the part with cutPlane, orders the crossings along sortPlane,
// spans a curve between each pair, and records where that curve passes each node. The rows flag
// decides whether index is a row or a column and which fields of the node are written.
void MeshHoleFilling::PrepareSurfacePoints(ClosedShape& part, const Plane& sortPlane, const Plane& cutPlane, int index,
                                           bool rows)
{
    std::vector<SurfaceCrossing> crossings;
    for (auto e = part.begin(); e != part.end(); ++e) {
        const Point x = P(e->start);
        const Point y = P(e->end);
        if (Side(cutPlane, x) == Side(cutPlane, y))
            continue;
        SurfaceCrossing c;
        c.point = cutPlane.IntersectLine(x, y);
        const Point t = GetInwardTangent(part, e);
        // The point already lies on cutPlane, so this is the inward tangent flattened into that
        // plane and negated. Subtracting the direction further down therefore bends the curve into
        // the hole.
        c.direction = c.point - cutPlane.ProjectPoint(c.point + t);
        c.direction.Normalize();
        c.start = e->start;
        c.end = e->end;
        crossings.push_back(c);
    }
    // A closed outline crosses a plane an even number of times. With an odd count the crossings
    // cannot be paired, so the line contributes no points to its nodes.
    if (crossings.size() % 2 != 0) {
        Log(rows ? "GeometryJobFillHoles::PrepareSurfacePointsForRow odd clip points!"
                 : "GeometryJobFillHoles::PrepareSurfacePointsForCol odd clip points!");
        return;
    }
    // After sorting, crossings 0 and 1, 2 and 3, and so on bound the stretches of the line that
    // lie inside the part.
    std::stable_sort(crossings.begin(), crossings.end(), [&](const SurfaceCrossing& a, const SurfaceCrossing& b) {
        return sortPlane.GetSignedDistance(a.point) < sortPlane.GetSignedDistance(b.point);
    });
    const size_t count = rows ? m_grid[static_cast<size_t>(index)].size() : m_grid.size();
    for (size_t k = 0; k < count; ++k) {
        SurfaceGridNode& node = rows ? m_grid[static_cast<size_t>(index)][k] : m_grid[k][static_cast<size_t>(index)];
        const int row = rows ? index : static_cast<int>(k);
        const int column = rows ? static_cast<int>(k) : index;
        Plane q;
        q.Set(node.position, sortPlane.normal);
        for (size_t pair = 0; pair + 1 < crossings.size(); pair += 2) {
            SurfaceCrossing& c1 = crossings[pair];
            SurfaceCrossing& c2 = crossings[pair + 1];
            // The node lies between the two crossings only if they are on opposite sides of the
            // plane through it; otherwise this pair does not concern it.
            if (Side(q, c1.point) == Side(q, c2.point))
                continue;
            // Each crossing remembers the nearest node among those its pair spans. Nodes closer
            // than 5 units also get a smaller weight, for example 0.4 at distance 2, which holds
            // them back during smoothing so the patch stays attached near the rim.
            for (SurfaceCrossing* c : {&c1, &c2}) {
                const float e = (c->point - node.position).Length();
                if (e < c->distance) {
                    c->distance = e;
                    c->found = 1;
                    c->column = column;
                    c->row = row;
                }
                if (e < 5.0f) {
                    float& weight = rows ? node.rowWeight : node.columnWeight;
                    weight = std::min(weight, e / 5.0f);
                }
            }
            // The curve is a cubic Bezier whose handles are a quarter of the span long, so it
            // leaves both rim points along their tangents. It is sampled at least 10 times: a span
            // of 12 gives 10 samples, one of 60 gives 20.
            const float l = (c1.point - c2.point).Length();
            const Point b1 = c1.point - c1.direction * (0.25f * l);
            const Point b2 = c2.point - c2.direction * (0.25f * l);
            const int samples = std::max(10, static_cast<int>(l / 3.0f));
            Point previous = c1.point;
            for (int s = 1; s < samples; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(samples - 1);
                const float mt = 1.0f - t;
                const Point sample = c1.point * (mt * mt * mt) + b1 * (3.0f * mt * mt * t) + b2 * (3.0f * mt * t * t) +
                                     c2.point * (t * t * t);
                // The first sampled segment that passes from one side of the node's plane to the
                // other yields the point, by intersecting that short segment with the plane.
                if (Side(q, sample) != Side(q, previous)) {
                    const Point hit = q.IntersectLine(previous, sample);
                    if (rows) {
                        node.rowPoint = hit;
                        node.rowPointFound = 1;
                    } else {
                        node.columnPoint = hit;
                        node.columnPointFound = 1;
                    }
                    break;
                }
                previous = sample;
            }
        }
    }
    // This waits until all nodes of the line have been compared, as only then is the nearest one
    // final. The ends of the crossed edge become the rim vertices to which ConnectShapes may tie
    // that node.
    for (const SurfaceCrossing& c : crossings) {
        if (!c.found)
            continue;
        SurfaceGridNode& node = m_grid[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)];
        node.outlineVertices.insert(c.start);
        node.outlineVertices.insert(c.end);
    }
}

// Lays a grid with spacing 0.5 over the part, lifts its nodes onto curves drawn between rim
// points, smooths them along the picked normal, and turns them into faces. The border of the
// result is then stitched to the part through ConnectShapes.
void MeshHoleFilling::FillShapeWithSurface(ClosedShape& part, const Plane& middle, const Plane& end)
{
    if (part.empty())
        return;
    const Point d = m_fillDirection;
    const Point n = m_pickedPlane.normal;
    Plane ps;
    ps.Set(Point(), d);
    Plane pu;
    pu.Set(Point(), n.Cross(d));
    double sMin = 0.0, sMax = 0.0, uMin = 0.0, uMax = 0.0;
    bool first = true;
    for (const HoleBorderEdge& e : part) {
        const double s = ps.GetSignedDistance(P(e.start));
        const double u = pu.GetSignedDistance(P(e.start));
        if (first) {
            sMin = sMax = s;
            uMin = uMax = u;
            first = false;
        }
        sMin = std::min(sMin, s);
        sMax = std::max(sMax, s);
        uMin = std::min(uMin, u);
        uMax = std::max(uMax, u);
    }
    const Point dn = ps.normal;
    const Point un = pu.normal;
    const Point o = dn * static_cast<float>(sMin) + un * static_cast<float>(uMin);
    ps.Set(o, d);
    pu.Set(o, n.Cross(d));
    // The count is two nodes per whole unit: a span of 10.4 gives 22 nodes, at offsets 0 to 10.5.
    const int nc = (static_cast<int>(uMax - uMin) + 1) * 2;
    const int nr = (static_cast<int>(sMax - sMin) + 1) * 2;
    m_grid.assign(static_cast<size_t>(nr), std::vector<SurfaceGridNode>(static_cast<size_t>(nc)));
    // A complete row of positions is set before its curves are evaluated. Columns need the
    // positions of all rows, hence the separate loop afterwards.
    for (int i = 0; i < nr; ++i) {
        for (int j = 0; j < nc; ++j)
            m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)].position =
                o + un * (static_cast<float>(j) * 0.5f) + dn * (static_cast<float>(i) * 0.5f);
        Plane rowPlane;
        rowPlane.Set(m_grid[static_cast<size_t>(i)][0].position, dn);
        PrepareSurfacePoints(part, pu, rowPlane, i, true);
    }
    for (int j = 0; j < nc; ++j) {
        Plane columnPlane;
        columnPlane.Set(m_grid[0][static_cast<size_t>(j)].position, un);
        PrepareSurfacePoints(part, ps, columnPlane, j, false);
    }
    // Positions may only be replaced now, since both passes above measure against the flat grid. A
    // node becomes part of the surface only when a row curve and a column curve both reached it;
    // it then takes their midpoint.
    for (auto& row : m_grid) {
        for (SurfaceGridNode& node : row) {
            if (node.rowPointFound && node.columnPointFound) {
                node.position = (node.rowPoint + node.columnPoint) * 0.5f;
                node.valid = 1;
            }
        }
    }
    const auto both = [&](int i, int j) {
        const SurfaceGridNode& node = m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)];
        return node.rowPointFound && node.columnPointFound;
    };
    // All averages are computed from the old positions before any node moves, so the result does
    // not depend on the visiting order. The outermost rows and columns are skipped to keep the
    // neighbour indices in range, and count is at least 1 because the node counts itself.
    for (int iteration = 0; iteration < 50; ++iteration) {
        for (int i = 1; i < nr - 1; ++i) {
            for (int j = 1; j < nc - 1; ++j) {
                if (!both(i, j))
                    continue;
                Point sum;
                int count = 0;
                for (int a = -1; a <= 1; ++a) {
                    for (int b = -1; b <= 1; ++b) {
                        if (both(i + a, j + b)) {
                            sum += m_grid[static_cast<size_t>(i + a)][static_cast<size_t>(j + b)].position;
                            ++count;
                        }
                    }
                }
                m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)].average = sum / static_cast<float>(count);
            }
        }
        for (int i = 1; i < nr - 1; ++i) {
            for (int j = 1; j < nc - 1; ++j) {
                if (!both(i, j))
                    continue;
                SurfaceGridNode& node = m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)];
                const double delta = m_pickedPlane.GetSignedDistance(node.average) -
                                     m_pickedPlane.GetSignedDistance(node.position);
                // Nodes move only along the picked normal. A height difference of 2 with weights
                // 0.4 and 1 shifts the node by 0.8, and a weight of 0 pins it.
                node.position += n * static_cast<float>(delta * node.rowWeight * node.columnWeight);
            }
        }
    }
    for (auto& row : m_grid) {
        for (SurfaceGridNode& node : row) {
            if (node.valid)
                node.vertex = AddVertex(node.position);
        }
    }
    // The range check comes first, so the loops below may ask for neighbours at -1 or beyond the
    // last row or column.
    const auto valid = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < nr && j < nc && m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)].valid;
    };
    const auto V = [&](int i, int j) { return m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)].vertex; };
    // The grid's faces face +n. The part's outline runs with the mesh on its
    // left; when it turns the other way round n, the mesh faces -n there and
    // the grid is wound the other way, so that it joins the mesh consistently
    // whichever order the points were picked in.
    Point turn;
    // For a closed outline this sum is twice its area vector. A unit square running
    // counterclockwise as seen from the tip of n gives 2n, so flipped becomes true.
    for (const HoleBorderEdge& e : part)
        turn += P(e.start).Cross(P(e.end));
    const bool flipped = turn.Dot(n) > 0.0f;
    for (int i = 0; i + 1 < nr; ++i) {
        for (int j = 0; j + 1 < nc; ++j) {
            if (valid(i, j) && valid(i, j + 1) && valid(i + 1, j) && valid(i + 1, j + 1)) {
                if (flipped) {
                    AddFace(V(i, j), V(i, j + 1), V(i + 1, j), 10);
                    AddFace(V(i, j + 1), V(i + 1, j + 1), V(i + 1, j), 10);
                } else {
                    AddFace(V(i + 1, j), V(i, j + 1), V(i, j), 10);
                    AddFace(V(i + 1, j), V(i + 1, j + 1), V(i, j + 1), 10);
                }
            }
        }
    }
    // A connection table of its own over all working vertices for the stitching.
    std::unique_ptr<Utils::MemoryBlockPool> savedPool = std::move(m_pool);
    std::vector<VertexConnections> savedConnections = std::move(m_connections);
    m_pool.reset(new Utils::MemoryBlockPool(kConnectionBlockSize));
    ResetConnections(m_vertices.size());
    BuildConnections();
    std::vector<HoleBorderEdge> outline;
    for (int i = 0; i < nr; ++i) {
        for (int j = 0; j < nc; ++j) {
            if (!valid(i, j))
                continue;
            // A grid edge belongs to the border on each side where the adjoining cell lacks a
            // valid corner and so got no faces. The direction depends on the side; an edge without
            // a full cell on either side is emitted in both directions.
            if (valid(i + 1, j)) {
                if (!(valid(i, j - 1) && valid(i + 1, j - 1)))
                    outline.push_back({V(i + 1, j), V(i, j), 0, 0});
                if (!(valid(i, j + 1) && valid(i + 1, j + 1)))
                    outline.push_back({V(i, j), V(i + 1, j), 0, 0});
            }
            if (valid(i, j + 1)) {
                if (!(valid(i - 1, j) && valid(i - 1, j + 1)))
                    outline.push_back({V(i, j), V(i, j + 1), 0, 0});
                if (!(valid(i + 1, j) && valid(i + 1, j + 1)))
                    outline.push_back({V(i, j + 1), V(i, j), 0, 0});
            }
        }
    }
    // Reversed face winding reverses the border as well, so the edges must be turned before they
    // are chained into closed shapes.
    if (flipped) {
        for (HoleBorderEdge& e : outline)
            std::swap(e.start, e.end);
    }
    std::vector<ClosedShape> outlines;
    FindClosedShapes(outline, outlines);
    Log("Found %d shapes surface outlines", static_cast<int>(outlines.size()));
    size_t largest = 0;
    for (const ClosedShape& s : outlines) {
        Log("%d", static_cast<int>(s.size()));
        largest = std::max(largest, s.size());
    }
    // Only the longest outline is stitched, and the first one if several share that length.
    // Smaller islands stay unconnected.
    for (ClosedShape& s : outlines) {
        if (s.size() == largest) {
            ConnectShapes(part, s, middle, end);
            break;
        }
    }
    // The temporary table is replaced while the pool it was built on still exists; the saved pool
    // comes back afterwards. Swapping these two lines would destroy that pool under a live table.
    m_connections = std::move(savedConnections);
    m_pool = std::move(savedPool);
    // The job's table learns the vertices added here.
    while (m_connections.size() < m_vertices.size())
        m_connections.emplace_back(m_pool.get());
}

// Connections are stored as pairs of neighbour and face. With the entries 7, 12, 9, 12, 7, 15 at
// x, asking for y = 7 returns faces 12 and 15. The output vector is cleared first.
void MeshHoleFilling::GetEdgeFaces(int x, int y, std::vector<int>& faces) const
{
    faces.clear();
    const VertexConnections& c = m_connections[static_cast<size_t>(x)];
    for (uint32_t i = 0; i + 1 < c.count; i += 2) {
        if (c.entries[i] == y)
            faces.push_back(c.entries[i + 1]);
    }
}

// Triangulates the polygon by clipping one corner at a time, starting with strict rules and
// loosening them when a full round finds nothing. The polygon is used up on the way; on failure it
// holds the corners that are left. Needs m_connections to cover all its vertices, as the
// neighbouring faces steer the result.
bool MeshHoleFilling::FillPolygon(std::vector<int>& polygon)
{
    if (polygon.size() < 3)
        return true;
    enum Mode { kStrict, kRelaxed, kForced };
    Mode mode = kStrict;
    size_t gi = 0;
    size_t failures = 0;
    std::vector<int> faces;
    std::vector<int> sideFaces;
    for (;;) {
        const size_t n = polygon.size();
        const int g = polygon[gi % n];
        const int e = polygon[(gi + 1) % n];
        const int gg = polygon[(gi + 2) % n];
        Plane t;
        t.SetFromPoints(P(g), P(e), P(gg));
        const Point nT = t.normal;
        faces.clear();
        for (const auto& side : {std::make_pair(g, e), std::make_pair(e, gg), std::make_pair(gg, g)}) {
            GetEdgeFaces(side.first, side.second, sideFaces);
            faces.insert(faces.end(), sideFaces.begin(), sideFaces.end());
        }
        bool accept = true;
        // Unless forced, the triangle must touch an existing face and its normal must agree with
        // the summed normals of the faces on its three sides. This keeps the fill from folding
        // back over the surface.
        if (mode != kForced) {
            if (faces.empty()) {
                Log("No faces connected found");
                accept = false;
            } else {
                Point sum;
                for (int f : faces)
                    sum += FaceNormal(f);
                sum.Normalize();
                accept = nT.Dot(sum) > 0.01f;
            }
        }
        if (accept && mode == kStrict) {
            const auto straight = [&](int corner, int p1, int p2) {
                Point u = P(p1) - P(corner);
                Point w = P(p2) - P(corner);
                u.Normalize();
                w.Normalize();
                // The limit is the cosine of 3 degrees, so corners within about 3 degrees of 0 or
                // 180 are refused. This avoids slivers while better corners remain.
                return std::fabs(u.Dot(w)) > 0.9986295104026794f;
            };
            if (straight(e, g, gg) || straight(gg, e, g) || straight(g, gg, e))
                accept = false;
        }
        if (accept) {
            // The three walls stand on the triangle's sides, perpendicular to it. Another polygon
            // vertex inside all three would be covered by the triangle, so the corner is refused,
            // even in forced mode.
            Plane walls[3];
            walls[0].SetFromPoints(P(g), P(e), P(e) - nT);
            walls[1].SetFromPoints(P(e), P(gg), P(gg) - nT);
            walls[2].SetFromPoints(P(gg), P(g), P(g) - nT);
            for (int v : polygon) {
                if (v == g || v == e || v == gg)
                    continue;
                if (Side(walls[0], P(v)) && Side(walls[1], P(v)) && Side(walls[2], P(v))) {
                    accept = false;
                    break;
                }
            }
        }
        if (accept) {
            const int face = AddFace(gg, e, g, 10);
            // The new face is registered in both directions of all three sides, so the next
            // candidates find it as a neighbour.
            m_connections[static_cast<size_t>(gg)].AddConnection(e, face);
            m_connections[static_cast<size_t>(gg)].AddConnection(g, face);
            m_connections[static_cast<size_t>(e)].AddConnection(g, face);
            m_connections[static_cast<size_t>(e)].AddConnection(gg, face);
            m_connections[static_cast<size_t>(g)].AddConnection(gg, face);
            m_connections[static_cast<size_t>(g)].AddConnection(e, face);
            if (n == 3)
                return true;
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((gi + 1) % n));
            // With 5 corners and g at index 4, e sits at index 0; erasing it moves g to index 3.
            if ((gi + 1) % n < gi % n)
                gi = gi % n - 1; // the removed vertex stood before g
            else
                gi = gi % n;
            failures = 0;
            continue;
        }
        gi = (gi + 1) % n;
        // A full round of refusals in a row is needed before the rules loosen, and they do not
        // tighten again for this polygon. A failed round in forced mode gives up.
        if (++failures == n) {
            failures = 0;
            if (mode == kStrict) {
                mode = kRelaxed;
            } else if (mode == kRelaxed) {
                mode = kForced;
            } else {
                Log("Error. Can not fully fill shape. Left %d ", static_cast<int>(n));
                return false;
            }
        }
    }
}

// Starts at the rim edge nearest the middle plane and the patch vertex nearest to it, then sweeps
// away from there in both directions. Where a patch vertex has rim vertices attached, the strip
// between patch and rim since the last such link is filled as one polygon.
void MeshHoleFilling::ConnectShapes(ClosedShape& hole, ClosedShape& patch, const Plane& middle, const Plane& end)
{
    (void)end;
    auto middleHole = hole.end();
    double best = 0.0;
    for (auto it = hole.end(); it != hole.begin();) {
        --it;
        // Auxiliary path edges are no real rim, so stitching must not start on them.
        if (it->path != 0)
            continue;
        const double d = middle.GetDistance(P(it->start));
        if (middleHole == hole.end() || d < best) {
            best = d;
            middleHole = it;
        }
    }
    if (middleHole == hole.end()) {
        Log("Middle edge not found");
        return;
    }
    auto middlePatch = patch.end();
    float nearest = 0.0f;
    for (auto it = patch.end(); it != patch.begin();) {
        --it;
        const float d = (P(it->start) - P(middleHole->start)).Length();
        if (middlePatch == patch.end() || d < nearest) {
            nearest = d;
            middlePatch = it;
        }
    }
    if (middlePatch == patch.end()) {
        Log("Middle surface edge not found");
        return;
    }
    std::map<int, std::set<int32_t>> anchors;
    for (const auto& row : m_grid) {
        for (const SurfaceGridNode& node : row) {
            if (node.valid && !node.outlineVertices.empty())
                anchors[node.vertex] = node.outlineVertices;
        }
    }
    const auto step = [](ClosedShape& shape, ClosedShape::iterator it, bool forward) {
        if (forward) {
            ++it;
            return it == shape.end() ? shape.begin() : it;
        }
        if (it == shape.begin())
            it = shape.end();
        return --it;
    };
    for (int sweep = 0; sweep < 2; ++sweep) {
        const bool forward = sweep == 1;
        if (middleHole->path != 0)
            break;
        auto pc = middlePatch;
        auto hc = middleHole;
        std::vector<int> polygon;
        size_t steps = 0;
        for (;;) {
            polygon.push_back(pc->start);
            pc = step(patch, pc, forward);
            // Bounds the sweep to one round of the patch, in case no auxiliary edge ends it
            // earlier.
            if (++steps == patch.size()) {
                Log("GeometryJobFillHoles::ConnectShapes never ending loop error...");
                break;
            }
            const auto found = anchors.find(pc->start);
            if (found != anchors.end() && !found->second.empty() && hc->path == 0) {
                const auto saved = hc;
                std::vector<int> run;
                bool anchored = false;
                for (size_t guard = 0; guard <= hole.size(); ++guard) {
                    const int v = hc->start;
                    const bool in = found->second.count(v) != 0;
                    run.push_back(v);
                    if (in) {
                        polygon.push_back(pc->start);
                        // Run h1, h2, h3 and patch p1, p2, p3 give the ring h3, h2, h1, p1, p2,
                        // p3. The forward sweep walks both shapes the other way, so its ring is
                        // reversed to keep the same winding.
                        std::vector<int> ring(run.rbegin(), run.rend());
                        ring.insert(ring.end(), polygon.begin(), polygon.end());
                        if (forward)
                            std::reverse(ring.begin(), ring.end());
                        if (!FillPolygon(ring)) {
                            ++m_openOutlines;
                            m_succeeded = false;
                        }
                        // Neither cursor moves here: the next polygon begins with this same patch
                        // vertex and rim vertex, so neighbouring strips share an edge.
                        polygon.clear();
                        anchored = true;
                        break;
                    }
                    hc = step(hole, hc, forward);
                    if (hc->path != 0)
                        break;
                }
                // The walk reached the auxiliary path without a match. If an attached vertex lies
                // a short way behind, up to 10 steps for a hole of 40 edges, the rim cursor
                // returns to where it was and the sweep goes on. Otherwise it stays on the path
                // and the check below ends the sweep.
                if (!anchored && hc->path != 0 && hole.size() >= 4) {
                    auto look = saved;
                    bool back = false;
                    for (size_t k = 0; k < hole.size() / 4; ++k) {
                        look = step(hole, look, !forward);
                        if (found->second.count(look->start) != 0) {
                            back = true;
                            break;
                        }
                    }
                    if (back)
                        hc = saved;
                }
            }
            if (hc->path != 0)
                break;
        }
    }
    Log("Connect shapes finished");
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
