// Cutting teeth out of a jaw along their contours: the working mesh
// topology, the pieces a cut line leaves, the preparation of the contours
// and the whole cut on the sample arches.
#include "app/samplestudy/samplestudy.h"
#include "geometry/brackets/bracket.h"
#include "geometry/contours/candidategrid.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/objectworkingmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Vreo::Contours::BorderEdge;
using Vreo::Contours::ContourClipPlane;
using Vreo::Contours::ContourClipRecord;
using Vreo::Contours::ContourFace;
using Vreo::Contours::ContourFaces;
using Vreo::Contours::ContourVertices;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistorySet;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Vreo::Math::PointD;

// A plane's cut path chosen the plain way, chains built by scanning the
// whole list for each link: the reference the indexed chains are checked
// against.
bool PlainSelectCutPath(ContourClipPlane& record, int32_t startIndex, int32_t endIndex,
                        const ContourVertices& vertices)
{
    const double kTolerance = Vreo::Contours::kContourSideTolerance;
    const auto At = [](const ContourVertices& list, int32_t v) -> const PointD& {
        return list[static_cast<size_t>(v)].position;
    };
    const auto SegmentLength = [&At](const ContourVertices& list, const Vreo::Contours::ClipSegment& segment) {
        return (At(list, segment.vertexA) - At(list, segment.vertexB)).Length();
    };
    std::vector<Vreo::Contours::ClipSegment>& segments = record.cutSegments;
    const bool hasStart = startIndex >= 0 && static_cast<size_t>(startIndex) < segments.size();
    const bool hasEnd = endIndex >= 0 && static_cast<size_t>(endIndex) < segments.size();
    int32_t startA = -1, startB = -1, endA = -1, endB = -1;
    if (hasStart) {
        startA = segments[static_cast<size_t>(startIndex)].vertexA;
        startB = segments[static_cast<size_t>(startIndex)].vertexB;
    }
    if (hasEnd) {
        endA = segments[static_cast<size_t>(endIndex)].vertexA;
        endB = segments[static_cast<size_t>(endIndex)].vertexB;
    }
    for (Vreo::Contours::ClipSegment& p : segments) {
        p.component = 0;
        p.onPath = false;
    }

    // Chains, each one run of the list from head to tail.
    std::vector<Vreo::Contours::ClipSegment> chains;
    int32_t id = 1;
    while (chains.size() < segments.size()) {
        size_t first = 0;
        while (first < segments.size() && segments[first].component != 0)
            ++first;
        if (first == segments.size())
            break;
        segments[first].component = id;
        chains.push_back(segments[first]);
        size_t head = chains.size() - 1;
        bool linked = true;
        while (linked) {
            linked = false;
            for (Vreo::Contours::ClipSegment& t : segments) {
                if (t.component != 0)
                    continue;
                if (chains[head].vertexA == t.vertexB) {
                    t.component = id;
                    chains.insert(chains.begin() + static_cast<std::ptrdiff_t>(head), t);
                    linked = true;
                    break;
                }
                if (chains.back().vertexB == t.vertexA) {
                    t.component = id;
                    chains.push_back(t);
                    linked = true;
                    break;
                }
            }
        }
        ++id;
    }

    int32_t kept = 0;
    const auto componentOf = [&chains](int32_t a, int32_t b) {
        for (const Vreo::Contours::ClipSegment& p : chains) {
            if (p.vertexA == a && p.vertexB == b)
                return p.component;
        }
        return 0;
    };
    if (hasStart) {
        kept = componentOf(startA, startB);
    } else if (hasEnd) {
        kept = componentOf(endA, endB);
    } else {
        std::vector<size_t> counts;
        try {
            counts.assign(static_cast<size_t>(id) + 1, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (const Vreo::Contours::ClipSegment& p : chains)
            ++counts[static_cast<size_t>(p.component)];
        kept = 1;
        for (int32_t k = 2; k < id; ++k) {
            if (counts[static_cast<size_t>(k)] > counts[static_cast<size_t>(kept)])
                kept = k;
        }
    }
    chains.erase(std::remove_if(chains.begin(), chains.end(),
                                [kept](const Vreo::Contours::ClipSegment& p) { return p.component != kept; }),
                 chains.end());
    segments = std::move(chains);

    const auto find = [&segments](int32_t a, int32_t b) -> int32_t {
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].vertexA == a && segments[i].vertexB == b)
                return static_cast<int32_t>(i);
        }
        return -1;
    };
    int32_t w = hasStart ? find(startA, startB) : -1;
    if (w < 0) {
        const Vreo::Math::PlaneD::SideTest positive(record.startPlane, kTolerance);
        for (size_t i = 0; i < segments.size(); ++i) {
            const Vreo::Math::PointD& pa = At(vertices, segments[i].vertexA);
            const Vreo::Math::PointD& pb = At(vertices, segments[i].vertexB);
            if (positive(pa) == positive(pb))
                continue;
            if ((record.startPlane.IntersectLine(pa, pb) - record.segmentStart).Length() < 0.002) {
                w = static_cast<int32_t>(i);
                break;
            }
        }
    }
    // A closed chain (the plane cuts all round a bump) starts at W, so that
    // the path runs on from it in the cut line's direction.
    if (w > 0 && segments.size() > 1 && segments.back().vertexB == segments.front().vertexA) {
        std::rotate(segments.begin(), segments.begin() + w, segments.end());
        w = 0;
    }
    if (w >= 0)
        segments[static_cast<size_t>(w)].onPath = true;
    int32_t e = hasEnd ? find(endA, endB) : -1;
    if (e < 0) {
        double best = 1000.0;
        const Vreo::Math::PlaneD::SideTest positive(record.endPlane, kTolerance);
        for (size_t i = segments.size(); i-- > 0;) {
            for (int32_t v : {segments[i].vertexA, segments[i].vertexB}) {
                const Vreo::Math::PointD& p = At(vertices, v);
                if (!positive(p))
                    continue;
                const double d = record.endPlane.GetDistance(p);
                if (d > 0.1 && d < best) {
                    best = d;
                    e = static_cast<int32_t>(i);
                }
            }
        }
    }
    if (e < 0)
        return false;
    segments[static_cast<size_t>(e)].onPath = true;
    if (w < 0 || e < w)
        return false;
    if (e == w)
        return true;

    // The cheapest run of segments from W to E, each costing its length; a
    // segment leads on to the segments that start where it ends, so that on a
    // closed chain the path cannot go round the other way against the cut
    // line's direction (on an open chain that is the only way anyway).
    for (size_t i = 0; i < segments.size(); ++i) {
        Vreo::Contours::ClipSegment& p = segments[i];
        p.neighbours.clear();
        p.visited = false;
        p.previous = -1;
        p.distance = 10000.0;
        for (size_t j = 0; j < segments.size(); ++j) {
            if (j == i)
                continue;
            const Vreo::Contours::ClipSegment& q = segments[j];
            if (p.vertexB == q.vertexA)
                p.neighbours.push_back(static_cast<int32_t>(j));
        }
    }
    Vreo::Contours::ClipSegment& start = segments[static_cast<size_t>(w)];
    start.visited = true;
    start.distance = SegmentLength(vertices, start);
    for (int32_t n : start.neighbours) {
        Vreo::Contours::ClipSegment& q = segments[static_cast<size_t>(n)];
        q.previous = w;
        q.distance = SegmentLength(vertices, q) + start.distance;
    }
    for (;;) {
        int32_t current = -1;
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].visited || segments[i].distance >= 9999.0)
                continue;
            if (current < 0 || segments[i].distance < segments[static_cast<size_t>(current)].distance)
                current = static_cast<int32_t>(i);
        }
        if (current < 0)
            return false;
        if (current == e) {
            for (int32_t k = e; k >= 0; k = segments[static_cast<size_t>(k)].previous) {
                segments[static_cast<size_t>(k)].onPath = true;
                if (k == w)
                    break;
            }
            return true;
        }
        Vreo::Contours::ClipSegment& c = segments[static_cast<size_t>(current)];
        for (int32_t n : c.neighbours) {
            Vreo::Contours::ClipSegment& q = segments[static_cast<size_t>(n)];
            const double through = c.distance + SegmentLength(vertices, q);
            if (q.distance > through) {
                q.previous = current;
                q.distance = through;
            }
        }
        c.visited = true;
    }
}

// Faces joined pair by pair, each set named by its lowest face: the reference
// the one-pass joins are checked against.
class PairwiseJoin
{
public:
    explicit PairwiseJoin(size_t count) : m_parent(count)
    {
        for (size_t j = 0; j < count; ++j)
            m_parent[j] = j;
    }
    size_t Root(size_t j) const
    {
        while (m_parent[j] != j)
            j = m_parent[j];
        return j;
    }
    void Join(size_t a, size_t b)
    {
        const size_t x = Root(a), y = Root(b);
        m_parent[std::max(x, y)] = std::min(x, y);
    }

private:
    std::vector<size_t> m_parent;
};

// The same corners, label, part, mark and flags.
bool SameFace(const ContourFace& f, const ContourFace& g)
{
    return f.corner0 == g.corner0 && f.corner1 == g.corner1 && f.corner2 == g.corner2 && f.label == g.label &&
           f.part == g.part && f.marker == g.marker && f.flags == g.flags;
}

struct Mesh
{
    ContourFaces faces;
    ContourVertices vertices;

    uint32_t AddVertex(double x, double y, double z = 0.0)
    {
        ContourClipRecord r;
        r.position = PointD(x, y, z);
        vertices.push_back(r);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddFace(uint32_t a, uint32_t b, uint32_t c)
    {
        ContourFace f;
        f.corner0 = a;
        f.corner1 = b;
        f.corner2 = c;
        const PointD n = (vertices[b].position - vertices[a].position).Cross(vertices[c].position - vertices[a].position);
        f.normal = Point(n * (1.0 / n.Length()));
        faces.push_back(f);
    }
    // nx x ny unit cells from (x0, y0) in z = 0, wound counter-clockwise
    // seen from +z; cells for which skip holds are left out. Returns the
    // first vertex.
    template <typename Skip> uint32_t AddGrid(int nx, int ny, double x0, double y0, Skip skip)
    {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (int j = 0; j <= ny; ++j) {
            for (int i = 0; i <= nx; ++i)
                AddVertex(x0 + i, y0 + j);
        }
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                if (skip(i, j))
                    continue;
                const uint32_t a = first + static_cast<uint32_t>(j * (nx + 1) + i), b = a + 1,
                               c = a + static_cast<uint32_t>(nx + 1), d = c + 1;
                AddFace(a, b, d);
                AddFace(a, d, c);
            }
        }
        return first;
    }
    uint32_t AddGrid(int nx, int ny, double x0 = 0.0, double y0 = 0.0)
    {
        return AddGrid(nx, ny, x0, y0, [](int, int) { return false; });
    }
    // n triangles joined edge to edge in a row.
    void AddStrip(int n, double y0)
    {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < n + 2; ++i)
            AddVertex(i * 0.5, y0 + (i % 2));
        for (int t = 0; t < n; ++t) {
            const uint32_t v = first + static_cast<uint32_t>(t);
            if (t % 2 == 0)
                AddFace(v, v + 1, v + 2);
            else
                AddFace(v + 1, v, v + 2);
        }
    }
    void AddIsland(double x, double y)
    {
        const uint32_t a = AddVertex(x, y), b = AddVertex(x + 0.5, y), c = AddVertex(x, y + 0.5);
        AddFace(a, b, c);
    }
};

// The cut edges around the cells [i0, i1) x [j0, j1) of a grid of nx cells
// a row whose first vertex is first.
std::vector<BorderEdge> CellLoop(uint32_t first, int nx, int i0, int i1, int j0, int j1)
{
    const auto v = [first, nx](int i, int j) { return static_cast<int32_t>(first + j * (nx + 1) + i); };
    std::vector<BorderEdge> loop;
    const auto add = [&loop](int32_t a, int32_t b) {
        BorderEdge e;
        e.from = a;
        e.to = b;
        loop.push_back(e);
    };
    for (int i = i0; i < i1; ++i)
        add(v(i, j0), v(i + 1, j0));
    for (int j = j0; j < j1; ++j)
        add(v(i1, j), v(i1, j + 1));
    for (int i = i1; i > i0; --i)
        add(v(i, j1), v(i - 1, j1));
    for (int j = j1; j > j0; --j)
        add(v(i0, j), v(i0, j - 1));
    return loop;
}

// Each edge of the chain is held by a face that has it the other way.
void ExpectAgainstTheWinding(const Mesh& mesh, const std::vector<BorderEdge>& chain)
{
    for (const BorderEdge& e : chain) {
        bool held = false;
        for (const ContourFace& f : mesh.faces) {
            const uint32_t c[3] = {f.corner0, f.corner1, f.corner2};
            for (int k = 0; k < 3; ++k)
                held |= static_cast<int32_t>(c[k]) == e.to && static_cast<int32_t>(c[(k + 1) % 3]) == e.from;
        }
        EXPECT_TRUE(held) << e.from << "-" << e.to;
    }
}

// ---- Topology ----

TEST(ContourMeshTopology, TwoTrianglesGiveFiveBorderRecordsFirstEqualToLast)
{
    Mesh mesh;
    mesh.AddGrid(1, 1);
    ToothContour contour(nullptr);
    std::vector<BorderEdge> out;
    ASSERT_TRUE(contour.FindShapeBorder(mesh.faces, mesh.vertices, out, true));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out.front().from, out.back().from);
    EXPECT_EQ(out.front().to, out.back().to);
    for (size_t i = 0; i + 1 < out.size(); ++i)
        EXPECT_EQ(out[i].to, out[i + 1].from) << i;
    ExpectAgainstTheWinding(mesh, out);
    EXPECT_EQ(contour.debugSegments.size(), 10u);
}

TEST(ContourMeshTopology, TheLargestBorderIsKeptAndTheFirstOfEqualOnes)
{
    struct Case
    {
        const char* name;
        bool twoSquares;
        size_t records;
        int32_t lowestVertexBelow; // every kept edge's vertices are below this
    };
    const Case cases[] = {{"outer border of 20 around a hole of 6", false, 21, 1000}, {"two squares", true, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        if (c.twoSquares) {
            mesh.AddGrid(1, 1);
            mesh.AddGrid(1, 1, 5.0, 0.0);
        } else {
            // Two neighbouring cells in the middle of 5 x 5 make the hole.
            mesh.AddGrid(5, 5, 0.0, 0.0, [](int i, int j) { return j == 2 && (i == 1 || i == 2); });
        }
        ToothContour contour(nullptr);
        std::vector<BorderEdge> out;
        ASSERT_TRUE(contour.FindShapeBorder(mesh.faces, mesh.vertices, out, false));
        EXPECT_EQ(out.size(), c.records);
        for (const BorderEdge& e : out) {
            EXPECT_LT(e.from, c.lowestVertexBelow);
            EXPECT_LT(e.to, c.lowestVertexBelow);
        }
        ExpectAgainstTheWinding(mesh, out);
    }
}

TEST(ContourMeshTopology, ClosedMeshesFinsAndLabelledFaces)
{
    TestSupport::LogCapture log("contours");
    ToothContour contour(nullptr);
    std::vector<BorderEdge> out(3);
    {
        Mesh tetrahedron;
        tetrahedron.AddVertex(0, 0, 0);
        tetrahedron.AddVertex(1, 0, 0);
        tetrahedron.AddVertex(0, 1, 0);
        tetrahedron.AddVertex(0, 0, 1);
        tetrahedron.AddFace(0, 2, 1);
        tetrahedron.AddFace(0, 1, 3);
        tetrahedron.AddFace(1, 2, 3);
        tetrahedron.AddFace(0, 3, 2);
        EXPECT_FALSE(contour.FindShapeBorder(tetrahedron.faces, tetrahedron.vertices, out, false));
        EXPECT_TRUE(out.empty());
    }
    {
        // Three faces on the edge 0-1.
        Mesh fin;
        fin.AddVertex(0, 0, 0);
        fin.AddVertex(1, 0, 0);
        fin.AddVertex(0, 1, 0);
        fin.AddVertex(0, -1, 0);
        fin.AddVertex(0, 0, 1);
        fin.AddFace(0, 1, 2);
        fin.AddFace(1, 0, 3);
        fin.AddFace(0, 1, 4);
        EXPECT_TRUE(contour.FindShapeBorder(fin.faces, fin.vertices, out, false));
        EXPECT_EQ(log.Count("edge connected with 3 triangles"), 3);
        for (const BorderEdge& e : out)
            EXPECT_FALSE(std::min(e.from, e.to) == 0 && std::max(e.from, e.to) == 1);
    }
    {
        // One labelled cell of a 2 x 1 strip: the free cell's border is whole.
        Mesh strip;
        strip.AddGrid(2, 1);
        strip.faces[0].label = 11;
        strip.faces[1].label = 11;
        EXPECT_TRUE(contour.FindShapeBorder(strip.faces, strip.vertices, out, false));
        EXPECT_EQ(out.size(), 5u);
        EXPECT_TRUE(strip.faces[0].marker);
        EXPECT_FALSE(strip.faces[2].marker);
    }
}

TEST(ContourMeshTopology, LabelsReachEveryConnectedEdgeOfALongChain)
{
    std::vector<BorderEdge> edges;
    const int32_t n = 200000; // far deeper than a recursion could go
    for (int32_t i = 0; i < n; ++i) {
        BorderEdge e;
        e.from = i;
        e.to = i + 1;
        edges.push_back(e);
    }
    BorderEdge apart;
    apart.from = n + 5;
    apart.to = n + 6;
    edges.push_back(apart);
    Vreo::Contours::LabelConnectedEdges(edges, n / 2, 7);
    for (int32_t i = 0; i < n; ++i)
        ASSERT_EQ(edges[static_cast<size_t>(i)].label, 7) << i;
    EXPECT_EQ(edges.back().label, 0);
}

TEST(ContourMeshTopology, GroupsAreLabelledAsTheirFirstEdgesLabelThemOneByOne)
{
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        // Edges among few vertices, so groups join and split; some labelled
        // before, some running from a vertex to itself.
        const int32_t vertices = 10 + round * 7;
        std::uniform_int_distribution<int32_t> vertex(0, vertices - 1), chance(0, 9);
        std::vector<BorderEdge> edges;
        for (int32_t i = 0; i < vertices * 2 / 3; ++i) {
            BorderEdge e;
            e.from = vertex(random);
            e.to = chance(random) == 0 ? e.from : vertex(random);
            e.label = chance(random) == 0 ? 3 : 0;
            edges.push_back(e);
        }
        std::vector<BorderEdge> one = edges;
        int32_t group = 4;
        for (size_t e = 0; e < one.size(); ++e) {
            if (one[e].label != 0)
                continue;
            Vreo::Contours::LabelConnectedEdges(one, one[e].from, group);
            Vreo::Contours::LabelConnectedEdges(one, one[e].to, group);
            ++group;
        }
        EXPECT_EQ(Vreo::Contours::LabelEdgeGroups(edges, 4), group) << round;
        std::set<int32_t> labels;
        for (size_t e = 0; e < edges.size(); ++e) {
            ASSERT_EQ(edges[e].label, one[e].label) << round << " " << e;
            labels.insert(edges[e].label);
        }
        EXPECT_GT(labels.size(), 2u) << round;
    }
}

TEST(ContourMeshTopology, AGridQueryGivesEachMetPositionOnceAscendingAndForgetsItAfterwards)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> coordinate(0.0, 20.0);
    Vreo::Contours::ContourVertices vertices(300);
    for (Vreo::Contours::ContourClipRecord& v : vertices)
        v.position = PointD(coordinate(random), coordinate(random), coordinate(random) * 0.25);
    std::uniform_int_distribution<uint32_t> corner(0, 299);
    Vreo::Contours::ContourFaces faces(400);
    for (ContourFace& f : faces) {
        f.corner0 = corner(random);
        f.corner1 = corner(random);
        f.corner2 = corner(random);
    }
    // A list with repeats; the grid files positions, not faces.
    std::uniform_int_distribution<int32_t> face(0, 399);
    std::vector<int32_t> candidates;
    for (int i = 0; i < 1000; ++i)
        candidates.push_back(face(random));
    Vreo::Contours::CandidateGrid grid(faces, vertices, candidates);
    const auto inBox = [&](size_t position, const PointD& low, const PointD& high) {
        const ContourFace& f = faces[static_cast<size_t>(candidates[position])];
        for (int c = 0; c < 3; ++c) {
            const PointD& p = vertices[f.Corner(c)].position;
            if (p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z && p.z <= high.z)
                return true;
        }
        return false;
    };
    std::vector<uint32_t> found, again;
    size_t met = 0;
    for (int round = 0; round < 60; ++round) {
        if (round == 30) {
            grid.Truncate(700);
            candidates.resize(700);
        }
        if (round == 40) {
            for (int i = 0; i < 300; ++i)
                candidates.push_back(face(random));
            grid.CatchUp(faces, vertices, candidates);
        }
        const PointD a(coordinate(random), coordinate(random), coordinate(random) * 0.25);
        const PointD b(a.x + coordinate(random) * 0.2, a.y + coordinate(random) * 0.2, a.z + coordinate(random) * 0.05);
        grid.Query(a, b, found);
        grid.Query(a, b, again);
        EXPECT_EQ(found, again) << round;
        for (size_t k = 1; k < found.size(); ++k)
            ASSERT_LT(found[k - 1], found[k]) << round;
        for (size_t k = 0; k < candidates.size(); ++k) {
            const bool listed = std::binary_search(found.begin(), found.end(), static_cast<uint32_t>(k));
            if (inBox(k, a, b)) {
                EXPECT_TRUE(listed) << round << " " << k;
                ++met;
            }
            // Cells are at most a 48th of the extent (20 across) and at
            // least half a unit: nothing listed lies a cell beyond the box.
            const PointD pad(0.5, 0.5, 0.5);
            if (listed) {
                EXPECT_TRUE(inBox(k, a - pad, b + pad)) << round << " " << k;
            }
        }
        for (uint32_t position : found)
            ASSERT_LT(position, candidates.size()) << round;
    }
    // Boxes met positions.
    EXPECT_GT(met, 30u);
}

// A plane's near search carried on from its earlier one (faces marked and
// candidates added since) finds the faces, in the order, and leaves the
// marks a fresh search and the whole list give; after a restore the search
// starts afresh.
TEST(ContourMeshTopology, ANearSearchCarriedOnFindsWhatAFreshSearchFinds)
{
    std::mt19937 random(21);
    std::uniform_real_distribution<double> coordinate(0.0, 12.0), unit(-1.0, 1.0), length(0.3, 1.2);
    std::uniform_int_distribution<int> percent(0, 99);
    ContourVertices vertices(1500);
    for (ContourClipRecord& v : vertices)
        v.position = PointD(coordinate(random), coordinate(random), coordinate(random) * 0.25);
    std::uniform_int_distribution<uint32_t> corner(0, 1499);
    const auto randomFace = [&]() {
        ContourFace f;
        f.corner0 = corner(random);
        f.corner1 = corner(random);
        f.corner2 = corner(random);
        return f;
    };
    const auto segment = [&](ContourClipPlane& plane) {
        plane.segmentStart = PointD(coordinate(random), coordinate(random), coordinate(random) * 0.25);
        PointD d(unit(random), unit(random), unit(random) * 0.25);
        d.Normalize();
        plane.segmentEnd = plane.segmentStart + d * length(random);
    };
    size_t dropped = 0, added = 0, found = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // The same mesh three ways: carried on, searched afresh on a grid,
        // and searched over the whole list.
        ContourFaces faces[3];
        std::vector<int32_t> candidates[3];
        for (int j = 0; j < 2500; ++j)
            faces[0].push_back(randomFace());
        std::uniform_int_distribution<int32_t> anyFace(0, 2499);
        for (int j = 0; j < 2600; ++j)
            candidates[0].push_back(j < 2500 ? j : anyFace(random));
        for (int k = 1; k < 3; ++k) {
            faces[k] = faces[0];
            candidates[k] = candidates[0];
        }
        Vreo::Contours::CandidateGrid carried(faces[0], vertices, candidates[0]);
        Vreo::Contours::CandidateGrid fresh(faces[1], vertices, candidates[1]);
        ContourClipPlane plane, other;
        segment(plane);
        segment(other);
        Vreo::Contours::NearSearch search;
        plane.CollectNearFaces(faces[0], vertices, candidates[0], &carried, &search);
        const std::vector<int32_t> first = plane.nearFaces;
        const auto check = [&](const char* step) {
            SCOPED_TRACE(step);
            ContourClipPlane again = plane, whole = plane;
            plane.CollectNearFaces(faces[0], vertices, candidates[0], &carried, &search);
            again.CollectNearFaces(faces[1], vertices, candidates[1], &fresh);
            whole.CollectNearFaces(faces[2], vertices, candidates[2]);
            EXPECT_EQ(plane.nearFaces, again.nearFaces);
            EXPECT_EQ(plane.nearFaces, whole.nearFaces);
            ASSERT_EQ(candidates[0], candidates[1]);
            for (size_t j = 0; j < faces[0].size(); ++j)
                ASSERT_EQ(faces[0][j].part, faces[1][j].part) << j;
            for (int32_t c : candidates[0])
                ASSERT_EQ(faces[0][static_cast<size_t>(c)].part, faces[2][static_cast<size_t>(c)].part) << c;
            found += plane.nearFaces.size();
        };
        // Another plane's search between, faces marked, candidates added.
        for (int step = 0; step < 3; ++step) {
            other.CollectNearFaces(faces[0], vertices, candidates[0], &carried);
            other.CollectNearFaces(faces[1], vertices, candidates[1], &fresh);
            for (size_t j = 0; j < faces[0].size(); ++j) {
                if (percent(random) < 25)
                    faces[0][j].marker = faces[1][j].marker = faces[2][j].marker = true;
            }
            for (int j = 0; j < 200; ++j) {
                const ContourFace f = randomFace();
                for (int k = 0; k < 3; ++k) {
                    faces[k].push_back(f);
                    candidates[k].push_back(static_cast<int32_t>(faces[k].size() - 1));
                }
            }
            check("carried on");
        }
        for (int32_t c : first) {
            if (std::find(plane.nearFaces.begin(), plane.nearFaces.end(), c) == plane.nearFaces.end())
                ++dropped;
        }
        for (int32_t c : plane.nearFaces)
            added += static_cast<size_t>(c) >= 2500 ? 1 : 0;
        // A restore frees marked faces and shortens the list.
        ++carried.restores;
        for (int k = 0; k < 3; ++k) {
            for (ContourFace& f : faces[k])
                f.marker = false;
            candidates[k].resize(2800);
        }
        carried.Truncate(2800);
        fresh.Truncate(2800);
        check("restored");
    }
    // Marking dropped near faces and added faces were found.
    EXPECT_GT(dropped, 0u);
    EXPECT_GT(added, 0u);
    EXPECT_GT(found, 0u);
}

// Random cut segments (runs cut up and shuffled, branches, closed rings,
// repeated ends): the path chosen, the chains' numbers and the
// path search's state are those the plain chain building gives.
TEST(ContourMeshTopology, ACutPathIsChosenAsThePlainChainBuildingChoosesIt)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coordinate(-2.0, 2.0);
    size_t chosen = 0, several = 0, closed = 0;
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        // Every fifth round the segments' vertices are spread over many more
        // vertex numbers than there are segments.
        const int vertexCount = 4 + round % 20;
        const int32_t spread = round % 5 == 0 ? 997 : 1;
        ContourVertices vertices(static_cast<size_t>(vertexCount * spread));
        for (ContourClipRecord& v : vertices)
            v.position = PointD(coordinate(random), coordinate(random), coordinate(random) * 0.1);
        ContourClipPlane plane;
        plane.segmentStart = vertices[0].position;
        plane.segmentEnd = vertices[1].position;
        PointD u = plane.segmentEnd - plane.segmentStart;
        u.Normalize();
        plane.startPlane.Set(plane.segmentStart, u);
        plane.endPlane.Set(plane.segmentEnd, u);
        std::uniform_int_distribution<int32_t> number(0, vertexCount - 1);
        const auto vertex = [&](std::mt19937& r) { return number(r) * spread; };
        std::uniform_int_distribution<int> kind(0, 3);
        // Runs along a random walk, some closed, and loose segments.
        std::vector<Vreo::Contours::ClipSegment> segments;
        const int runs = 1 + round % 3;
        for (int r = 0; r < runs; ++r) {
            const int length = 1 + static_cast<int>(random() % 8);
            const int32_t from = vertex(random);
            int32_t a = from;
            for (int k = 0; k < length; ++k) {
                Vreo::Contours::ClipSegment segment;
                segment.face = static_cast<int32_t>(segments.size());
                segment.vertexA = a;
                segment.vertexB = (k + 1 == length && kind(random) == 0) ? from : vertex(random);
                a = segment.vertexB;
                segments.push_back(segment);
            }
        }
        for (int k = kind(random); k > 0; --k) {
            Vreo::Contours::ClipSegment segment;
            segment.face = static_cast<int32_t>(segments.size());
            segment.vertexA = vertex(random);
            segment.vertexB = vertex(random);
            segments.push_back(segment);
        }
        std::shuffle(segments.begin(), segments.end(), random);
        plane.cutSegments = segments;
        std::uniform_int_distribution<int32_t> index(-1, static_cast<int32_t>(segments.size()) - 1);
        const int32_t startIndex = kind(random) == 0 ? -1 : index(random);
        const int32_t endIndex = kind(random) == 0 ? -1 : index(random);
        ContourClipPlane plain = plane;
        const bool result = plane.SelectCutPath(startIndex, endIndex, vertices, {});
        ASSERT_EQ(result, PlainSelectCutPath(plain, startIndex, endIndex, vertices));
        ASSERT_EQ(plane.cutSegments.size(), plain.cutSegments.size());
        int32_t components = 0;
        for (size_t i = 0; i < plane.cutSegments.size(); ++i) {
            const Vreo::Contours::ClipSegment& p = plane.cutSegments[i];
            const Vreo::Contours::ClipSegment& q = plain.cutSegments[i];
            ASSERT_EQ(p.face, q.face) << i;
            EXPECT_EQ(p.vertexA, q.vertexA) << i;
            EXPECT_EQ(p.vertexB, q.vertexB) << i;
            EXPECT_EQ(p.component, q.component) << i;
            EXPECT_EQ(p.onPath, q.onPath) << i;
            EXPECT_EQ(p.visited, q.visited) << i;
            EXPECT_EQ(p.previous, q.previous) << i;
            EXPECT_EQ(p.distance, q.distance) << i;
            EXPECT_EQ(p.neighbours, q.neighbours) << i;
            components = std::max(components, p.component);
        }
        chosen += result ? 1 : 0;
        several += components > 1 ? 1 : 0;
        closed += !plane.cutSegments.empty() &&
                          plane.cutSegments.back().vertexB == plane.cutSegments.front().vertexA
                      ? 1
                      : 0;
    }
    // Paths were found, other chains than the first kept, rings met.
    EXPECT_GT(chosen, 100u);
    EXPECT_GT(several, 100u);
    EXPECT_GT(closed, 100u);
}

TEST(ContourMeshTopology, BorderEdgesOfARandomMeshComeByLowerVertexThenFaceAgainstTheWinding)
{
    std::mt19937 random(3);
    for (int round = 0; round < 30; ++round) {
        // Few vertices, vertex 0 in most faces: edges held by one, two or
        // more faces, faces with a corner twice, labelled faces.
        const uint32_t n = 8 + static_cast<uint32_t>(round);
        std::uniform_int_distribution<uint32_t> vertex(0, n - 1), chance(0, 9);
        ContourVertices vertices(n);
        ContourFaces faces;
        for (int j = 0; j < 60; ++j) {
            ContourFace f;
            f.corner0 = chance(random) < 6 ? 0 : vertex(random);
            f.corner1 = vertex(random);
            f.corner2 = vertex(random);
            f.label = chance(random) == 0 ? 5 : 0;
            faces.push_back(f);
        }
        // Each free face's edges held by no other free face edge, reversed,
        // ordered by their lower vertex, then as they come.
        std::map<std::pair<uint32_t, uint32_t>, int> uses;
        for (const ContourFace& f : faces) {
            for (int k = 0; k < 3 && f.label == 0; ++k) {
                const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
                ++uses[{std::min(a, b), std::max(a, b)}];
            }
        }
        std::vector<std::pair<uint32_t, BorderEdge>> expected;
        for (const ContourFace& f : faces) {
            for (int k = 0; k < 3 && f.label == 0; ++k) {
                const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
                if (uses[{std::min(a, b), std::max(a, b)}] != 1)
                    continue;
                BorderEdge e;
                e.from = static_cast<int32_t>(b);
                e.to = static_cast<int32_t>(a);
                expected.emplace_back(std::min(a, b), e);
            }
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        const std::vector<BorderEdge> edges = Vreo::Contours::CollectBorderEdges(faces, vertices);
        ASSERT_EQ(edges.size(), expected.size()) << round;
        for (size_t e = 0; e < edges.size(); ++e) {
            EXPECT_EQ(edges[e].from, expected[e].second.from) << round << " " << e;
            EXPECT_EQ(edges[e].to, expected[e].second.to) << round << " " << e;
        }
        for (const ContourFace& f : faces)
            EXPECT_EQ(f.marker, f.label != 0) << round;
    }
}

TEST(ContourMeshTopology, ABorderTableKeptUpWhileFacesAndVerticesComeGivesTheBorderEdgesOfTheWholeMesh)
{
    std::mt19937 random(21);
    for (int round = 0; round < 10; ++round) {
        ContourVertices vertices(10);
        ContourFaces faces;
        Vreo::Contours::BorderEdgeTable table;
        std::uniform_int_distribution<uint32_t> chance(0, 9);
        for (int step = 0; step < 25; ++step) {
            // New faces, vertex 0 in many; some reach vertices still to come,
            // some are labelled; now and then vertices come.
            const auto n = static_cast<uint32_t>(vertices.size());
            std::uniform_int_distribution<uint32_t> vertex(0, n + 3);
            for (int j = 0; j < 6; ++j) {
                ContourFace f;
                f.corner0 = chance(random) < 4 ? 0 : vertex(random);
                f.corner1 = vertex(random);
                f.corner2 = vertex(random);
                f.label = chance(random) == 0 ? 7 : 0;
                faces.push_back(f);
            }
            if (chance(random) < 4)
                vertices.resize(vertices.size() + 1 + chance(random) % 3);
            ContourFaces whole = faces;
            const std::vector<BorderEdge> expected = Vreo::Contours::CollectBorderEdges(whole, vertices);
            for (ContourFace& f : faces)
                f.marker = false;
            const std::vector<BorderEdge> edges = table.Collect(faces, vertices);
            ASSERT_EQ(edges.size(), expected.size()) << round << " " << step;
            for (size_t e = 0; e < edges.size(); ++e) {
                EXPECT_EQ(edges[e].from, expected[e].from) << round << " " << step << " " << e;
                EXPECT_EQ(edges[e].to, expected[e].to) << round << " " << step << " " << e;
            }
            for (size_t j = 0; j < faces.size(); ++j)
                EXPECT_EQ(faces[j].marker, whole[j].marker) << round << " " << step << " " << j;
        }
    }
}

TEST(ContourMeshTopology, FramesOfAStraightBorderShareTheirNormalAndPointSideways)
{
    Mesh mesh;
    mesh.AddGrid(6, 2);
    // The bottom row y = 0, against the winding: from x + 1 to x.
    std::vector<BorderEdge> chain;
    for (int32_t i = 6; i > 0; --i) {
        BorderEdge e;
        e.from = i;
        e.to = i - 1;
        chain.push_back(e);
    }
    ToothContour contour(nullptr);
    std::vector<PointD> sides;
    std::vector<Vreo::Math::PlaneD> planes;
    ASSERT_TRUE(contour.ComputeBorderFrames(mesh.faces, mesh.vertices, chain, sides, planes, false));
    ASSERT_EQ(planes.size(), chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_NEAR(planes[i].normal.z, -1.0, 1e-12) << i;
        EXPECT_NEAR(sides[i].Dot(PointD(1, 0, 0)), 0.0, 1e-12) << i;
        EXPECT_NEAR(sides[i].y, 1.0, 1e-12) << i; // towards the faces
    }
    EXPECT_FALSE(contour.ComputeBorderFrames(mesh.faces, mesh.vertices, {}, sides, planes, false));
}

TEST(ContourMeshTopology, AppendedFacesCarryTheirNormalIntoTheVertices)
{
    Mesh mesh;
    mesh.AddVertex(0, 0);
    mesh.AddVertex(2, 0);
    mesh.AddVertex(0, 2);
    Vreo::Contours::AppendContourFace(mesh.faces, mesh.vertices, 0, 1, 2, true);
    ASSERT_EQ(mesh.faces.size(), 1u);
    EXPECT_EQ(mesh.faces[0].flags, Vreo::Contours::kNewFace);
    EXPECT_EQ(mesh.faces[0].normal, Point(0, 0, 1));
    for (const ContourClipRecord& v : mesh.vertices)
        EXPECT_EQ(v.normal.z, 1.0);
    EXPECT_DOUBLE_EQ(Vreo::Contours::GetFaceArea(mesh.faces, mesh.vertices, 0), 2.0);
}

TEST(ContourMeshTopology, SmallPiecesGoAndMarkedOrLabelledFacesAreDropped)
{
    Mesh mesh;
    mesh.AddStrip(5000, 0.0);
    mesh.AddStrip(5001, 10.0);
    mesh.AddStrip(30, 20.0);
    Vreo::Contours::RemoveSmallPieces(mesh.faces, mesh.vertices, 5000);
    ASSERT_EQ(mesh.faces.size(), 5001u);
    for (const ContourFace& f : mesh.faces) {
        EXPECT_GE(mesh.vertices[f.corner0].position.y, 10.0);
        EXPECT_EQ(f.part, 1);
    }
    const ContourFace* before = mesh.faces.data();
    Vreo::Contours::RemoveMarkedFaces(mesh.faces);
    EXPECT_EQ(mesh.faces.data(), before);
    mesh.faces[3].marker = true;
    mesh.faces[7].label = 12;
    Vreo::Contours::RemoveMarkedFaces(mesh.faces);
    EXPECT_EQ(mesh.faces.size(), 5000u);
    Vreo::Contours::RemoveLabelledFaces(mesh.faces);
    EXPECT_EQ(mesh.faces.size(), 4999u);
}

TEST(ContourMeshTopology, PiecesJoinedAtEdgesOnlyGoWhenSmallWhetherOrNotAFaceRepeatsACorner)
{
    std::mt19937 random(8);
    for (int round = 0; round < 16; ++round) {
        // A grid with cells left out (islands and pieces meeting at a corner
        // only), its faces shuffled; every other round a face with a corner
        // twice beside the grid.
        Mesh mesh;
        std::uniform_int_distribution<int> chance(0, 9);
        std::vector<bool> skip(30 * 20);
        for (size_t k = 0; k < skip.size(); ++k)
            skip[k] = chance(random) < 4;
        mesh.AddGrid(30, 20, 0.0, 0.0, [&skip](int i, int j) { return skip[static_cast<size_t>(j * 30 + i)]; });
        if (round % 2 == 1) {
            const uint32_t a = mesh.AddVertex(50.0, 0.0), b = mesh.AddVertex(51.0, 0.0);
            ContourFace f;
            f.corner0 = a;
            f.corner1 = a;
            f.corner2 = b;
            mesh.faces.push_back(f);
        }
        std::shuffle(mesh.faces.begin(), mesh.faces.end(), random);
        // Reference: faces sharing an edge joined pair by pair.
        const size_t count = mesh.faces.size();
        PairwiseJoin joins(count);
        std::map<std::pair<uint32_t, uint32_t>, size_t> first;
        for (size_t j = 0; j < count; ++j) {
            const ContourFace& f = mesh.faces[j];
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
                const auto found = first.emplace(std::make_pair(std::min(a, b), std::max(a, b)), j);
                if (!found.second)
                    joins.Join(found.first->second, j);
            }
        }
        std::map<size_t, size_t> sizes;
        for (size_t j = 0; j < count; ++j)
            ++sizes[joins.Root(j)];
        const uint32_t limit = 6;
        ContourFaces kept;
        for (size_t j = 0; j < count; ++j) {
            if (sizes[joins.Root(j)] > limit)
                kept.push_back(mesh.faces[j]);
        }
        EXPECT_GT(sizes.size(), 3u) << round;
        Vreo::Contours::RemoveSmallPieces(mesh.faces, mesh.vertices, limit);
        ASSERT_EQ(mesh.faces.size(), kept.size()) << round;
        for (size_t j = 0; j < kept.size(); ++j) {
            EXPECT_EQ(mesh.faces[j].corner0, kept[j].corner0) << round << " " << j;
            EXPECT_EQ(mesh.faces[j].corner1, kept[j].corner1) << round << " " << j;
            EXPECT_EQ(mesh.faces[j].corner2, kept[j].corner2) << round << " " << j;
            EXPECT_EQ(mesh.faces[j].part, 1) << round << " " << j;
        }
    }
}

// ---- Pieces left by a cut line ----

struct CutCase
{
    const char* name;
    int islandsBefore;   // single triangles ahead of the grid in face order
    int cut[4];          // cells [i0, i1) x [j0, j1) of the 40 x 40 grid
    bool result;
};

TEST(ClippedTeeth, TheSecondLargestPieceBecomesTheTooth)
{
    const CutCase cases[] = {
        {"crown of 200 cells' faces", 0, {10, 20, 10, 20}, true},
        {"300 islands ahead of the gum", 300, {10, 20, 10, 20}, true},
        {"a crown of exactly 100 faces", 0, {10, 15, 10, 20}, false},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log("contours");
        Mesh mesh;
        for (int i = 0; i < c.islandsBefore; ++i)
            mesh.AddIsland(100.0 + i, 0.0);
        const auto gridFirst = mesh.faces.size();
        const uint32_t first = mesh.AddGrid(40, 40);
        const auto gridEnd = mesh.faces.size();
        // Splinters of 5, 12 and 40 faces and a crown cut earlier.
        mesh.AddStrip(5, 60.0);
        mesh.AddStrip(12, 70.0);
        mesh.AddStrip(40, 80.0);
        mesh.AddIsland(-10.0, -10.0);
        mesh.faces.back().label = 30;
        mesh.faces.back().part = 30;
        ToothContour contour(nullptr);
        contour.clipPlanes.resize(2);
        contour.clipPlanes[1].cutEdges = CellLoop(first, 40, c.cut[0], c.cut[1], c.cut[2], c.cut[3]);
        const bool found = contour.FindClipedTeeth(mesh.faces, mesh.vertices, 38);
        ASSERT_EQ(found, c.result);
        if (!c.result) {
            EXPECT_EQ(log.Count("ToothContour::FindClipedTeeth Failed 2"), 1);
            for (const ContourFace& f : mesh.faces) {
                EXPECT_EQ(f.label, 0);
                EXPECT_EQ(f.part, 0);
            }
            continue;
        }
        size_t crown = 0;
        for (size_t j = gridFirst; j < gridEnd; ++j) {
            const ContourFace& f = mesh.faces[j];
            const PointD centre = (mesh.vertices[f.corner0].position + mesh.vertices[f.corner1].position +
                                   mesh.vertices[f.corner2].position) * (1.0 / 3.0);
            const bool inside = centre.x > c.cut[0] && centre.x < c.cut[1] && centre.y > c.cut[2] && centre.y < c.cut[3];
            EXPECT_EQ(f.label, inside ? 38 : 0) << j;
            EXPECT_EQ(f.part, inside ? 38 : 0) << j;
            crown += inside ? 1 : 0;
            EXPECT_FALSE(f.marker);
        }
        EXPECT_EQ(crown, 200u);
        // The islands and strips no cut reaches are pieces of the scan of
        // their own: they stay free, with the gum; the earlier crown is left
        // as it was.
        for (size_t j = gridEnd; j + 1 < mesh.faces.size(); ++j) {
            EXPECT_EQ(mesh.faces[j].label, 0) << j;
            EXPECT_EQ(mesh.faces[j].part, 0) << j;
        }
        EXPECT_EQ(mesh.faces.back().label, 30);
        EXPECT_EQ(mesh.faces.back().part, 30);
        for (int i = 0; i < c.islandsBefore; ++i)
            EXPECT_EQ(mesh.faces[static_cast<size_t>(i)].label, 0) << i;
    }
}

// Crowns scanned each on its own, no gum joining them: a cut line round one
// crown makes the whole of that crown the tooth (its margin ring below the
// line too), and the other crowns stay free as they were. With a gum the
// largest piece the line touches is the gum, as before.
TEST(ClippedTeeth, ALineRoundACrownOfItsOwnMakesThatWholeCrownTheTooth)
{
    struct Case
    {
        const char* name;
        int crown[2]; // cells of the cut crown's grid
        int cut[4]; // the loop's cells [i0, i1) x [j0, j1)
        bool enclosed; // the loop's corners given as its segments' starts
        bool result;
        size_t tooth; // faces taking the tooth's label
    };
    const Case cases[] = {
        {"a crown of its own", {16, 16}, {3, 13, 3, 13}, true, true, 512},
        {"a gum round the crown", {60, 16}, {3, 13, 3, 13}, true, true, 200},
        {"a line that reaches no loop points", {16, 16}, {3, 13, 3, 13}, false, true, 200},
        {"a crown of its own of 98 faces", {7, 7}, {1, 6, 1, 6}, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log("contours");
        Mesh mesh;
        // Two crowns without a contour, one before and one after the cut one.
        mesh.AddGrid(12, 12, -40.0, 0.0);
        const auto before = mesh.faces.size();
        const uint32_t first = mesh.AddGrid(c.crown[0], c.crown[1]);
        const auto end = mesh.faces.size();
        mesh.AddGrid(14, 14, 80.0, 0.0);
        ToothContour contour(nullptr);
        contour.clipPlanes.resize(4);
        const std::vector<BorderEdge> loop = CellLoop(first, c.crown[0], c.cut[0], c.cut[1], c.cut[2], c.cut[3]);
        for (size_t k = 0; k < loop.size(); ++k)
            contour.clipPlanes[k * 4 / loop.size()].cutEdges.push_back(loop[k]);
        if (c.enclosed) {
            const double x[4] = {double(c.cut[0]), double(c.cut[1]), double(c.cut[1]), double(c.cut[0])};
            const double y[4] = {double(c.cut[2]), double(c.cut[2]), double(c.cut[3]), double(c.cut[3])};
            for (int k = 0; k < 4; ++k)
                contour.clipPlanes[size_t(k)].segmentStart = PointD(x[k], y[k], 0.0);
        }
        ASSERT_EQ(contour.FindClipedTeeth(mesh.faces, mesh.vertices, 13), c.result);
        if (!c.result) {
            EXPECT_EQ(log.Count("ToothContour::FindClipedTeeth Failed 2"), 1);
            continue;
        }
        size_t tooth = 0;
        for (size_t j = 0; j < mesh.faces.size(); ++j) {
            const ContourFace& f = mesh.faces[j];
            const bool cut = j >= before && j < end;
            if (!cut) {
                EXPECT_EQ(f.label, 0) << "a crown without a contour was taken: " << j;
                EXPECT_EQ(f.part, 0) << j;
                continue;
            }
            EXPECT_TRUE(f.label == 0 || f.label == 13) << j;
            tooth += f.label == 13 && f.part == 13 ? 1 : 0;
        }
        EXPECT_EQ(tooth, c.tooth);
    }
}

// Points round a crown scanned on its own take that whole piece uncut, a
// coarse scan's crown of fewer than 100 faces too; on a gum or across two
// pieces they take nothing.
TEST(ClippedTeeth, PointsRoundACrownOfItsOwnTakeItWholeWithoutACut)
{
    struct Case
    {
        const char* name;
        int crown[2]; // cells of the grid the points lie on
        double ring[3]; // the points' ring: centre x, y, radius
        bool onTheNext; // the last point on the crown after it
        bool taken;
    };
    const Case cases[] = {
        {"a crown of its own", {12, 10}, {6.0, 5.0, 4.5}, false, true},
        {"a gum round the points", {60, 10}, {6.0, 5.0, 4.5}, false, false},
        {"points on two crowns", {12, 10}, {6.0, 5.0, 4.5}, true, false},
        {"a coarse crown of its own of 98 faces", {7, 7}, {3.5, 3.5, 3.0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.AddGrid(8, 8, -30.0, 0.0);
        const auto before = mesh.faces.size();
        mesh.AddGrid(c.crown[0], c.crown[1]);
        const auto end = mesh.faces.size();
        mesh.AddGrid(8, 8, 80.0, 0.0);
        // A face of the grid at (x, y): the second of its cell.
        const auto faceAt = [&](double x, double y, size_t first, int nx) {
            return static_cast<int32_t>(
                first + 2 * (static_cast<size_t>(y) * static_cast<size_t>(nx) + static_cast<size_t>(x)) + 1);
        };
        ToothContour contour(nullptr);
        for (int k = 0; k < 8; ++k) {
            const double a = 2.0 * 3.141592653589793 * k / 8;
            GeometryObjectPoint p;
            const double x = c.ring[0] + c.ring[2] * std::cos(a), y = c.ring[1] + c.ring[2] * std::sin(a);
            p.point = Point(static_cast<float>(x), static_cast<float>(y), 0.0f);
            p.faceIndex = faceAt(x, y, before, c.crown[0]);
            contour.points.push_back(p);
        }
        if (c.onTheNext) {
            contour.points.back().point = Point(83.5f, 3.5f, 0.0f);
            contour.points.back().faceIndex = faceAt(3.5, 3.5, end, 8);
        }
        ASSERT_EQ(contour.TakeEnclosedCrown(mesh.faces, mesh.vertices, 21), c.taken);
        for (size_t j = 0; j < mesh.faces.size(); ++j) {
            const bool tooth = c.taken && j >= before && j < end;
            EXPECT_EQ(mesh.faces[j].label, tooth ? 21 : 0) << j;
            EXPECT_EQ(mesh.faces[j].part, tooth ? 21 : 0) << j;
        }
    }
}

// Points picked high on a tapered crown of its own (a canine's cusp, a
// third as wide as its margin) take it whole; the same points on a cusp
// that stands on a plate reaching far round it at its margin's height take
// nothing.
TEST(ClippedTeeth, PointsHighOnATaperedCrownOfItsOwnTakeItWhole)
{
    struct Case
    {
        const char* name;
        int ring; // of the eight rings up the crown, the one picked
        bool plate;
        bool taken;
    };
    const Case cases[] = {
        {"points near the margin", 1, false, true},
        {"points near the cusp", 7, false, true},
        {"points near the cusp of a crown on a plate", 7, true, false},
        {"points near the margin of a crown on a plate", 1, true, false},
    };
    constexpr int kRings = 8, kRound = 24;
    constexpr double kPi = 3.141592653589793, kRadius = 4.0, kHeight = 8.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.AddGrid(8, 8, -40.0, 0.0);
        const auto before = mesh.faces.size();
        // Rings from the open margin (z = 0) up to a fifth of its width, the
        // tip closed by a fan; the faces wound outwards.
        const auto at = [](int s, double radius, double z) {
            const double a = 2.0 * kPi * s / kRound;
            return std::array<double, 3>{radius * std::cos(a), radius * std::sin(a), z};
        };
        std::vector<int32_t> ringFace(kRound, -1);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (int k = 0; k <= kRings; ++k) {
            const double t = double(k) / kRings;
            for (int s = 0; s < kRound; ++s) {
                const std::array<double, 3> p = at(s, kRadius * (1.0 - 0.8 * t), kHeight * t);
                mesh.AddVertex(p[0], p[1], p[2]);
            }
        }
        const auto v = [first](int k, int s) { return first + static_cast<uint32_t>(k * kRound + s % kRound); };
        for (int k = 0; k < kRings; ++k) {
            for (int s = 0; s < kRound; ++s) {
                if (k + 1 == c.ring)
                    ringFace[static_cast<size_t>(s)] = static_cast<int32_t>(mesh.faces.size() + 1);
                mesh.AddFace(v(k, s), v(k, s + 1), v(k + 1, s + 1));
                mesh.AddFace(v(k, s), v(k + 1, s + 1), v(k + 1, s));
            }
        }
        const uint32_t tip = mesh.AddVertex(0.0, 0.0, kHeight + 0.5);
        for (int s = 0; s < kRound; ++s)
            mesh.AddFace(v(kRings, s), v(kRings, s + 1), tip);
        if (c.plate) {
            // Rings out to 30 round the margin, joined to it.
            uint32_t inner = v(0, 0);
            for (const double radius : {10.0, 20.0, 30.0}) {
                const auto outer = static_cast<uint32_t>(mesh.vertices.size());
                for (int s = 0; s < kRound; ++s) {
                    const std::array<double, 3> p = at(s, radius, 0.0);
                    mesh.AddVertex(p[0], p[1], p[2]);
                }
                const auto w = [](uint32_t ring, int s) { return ring + static_cast<uint32_t>(s % kRound); };
                for (int s = 0; s < kRound; ++s) {
                    mesh.AddFace(w(outer, s), w(outer, s + 1), w(inner, s + 1));
                    mesh.AddFace(w(outer, s), w(inner, s + 1), w(inner, s));
                }
                inner = outer;
            }
        }
        const auto end = mesh.faces.size();
        mesh.AddGrid(8, 8, 80.0, 0.0);
        ToothContour contour(nullptr);
        for (int s = 0; s < kRound; s += 3) {
            GeometryObjectPoint p;
            p.point = Point(mesh.vertices[v(c.ring, s)].position);
            p.faceIndex = ringFace[static_cast<size_t>(s)];
            contour.points.push_back(p);
        }
        ASSERT_EQ(contour.TakeEnclosedCrown(mesh.faces, mesh.vertices, 21), c.taken);
        for (size_t j = 0; j < mesh.faces.size(); ++j) {
            const bool tooth = c.taken && j >= before && j < end;
            EXPECT_EQ(mesh.faces[j].label, tooth ? 21 : 0) << j;
        }
    }
}

TEST(ClippedTeeth, WithoutPlanesOrWithEqualHalvesTheLowerPieceIsTheGum)
{
    TestSupport::LogCapture log("contours");
    Mesh mesh;
    const uint32_t first = mesh.AddGrid(20, 10);
    ToothContour contour(nullptr);
    EXPECT_FALSE(contour.FindClipedTeeth(mesh.faces, mesh.vertices, 20));
    EXPECT_EQ(log.Count("FaileedContoursClipPlane"), 1);
    // A cut across the middle column line: two halves of 200 faces.
    contour.clipPlanes.resize(1);
    for (int j = 0; j < 10; ++j) {
        BorderEdge e;
        e.from = static_cast<int32_t>(first + j * 21 + 10);
        e.to = e.from + 21;
        contour.clipPlanes[0].cutEdges.push_back(e);
    }
    ASSERT_TRUE(contour.FindClipedTeeth(mesh.faces, mesh.vertices, 20));
    for (const ContourFace& f : mesh.faces) {
        const bool left = mesh.vertices[f.corner0].position.x < 10.0 || mesh.vertices[f.corner1].position.x < 10.0 ||
                          mesh.vertices[f.corner2].position.x < 10.0;
        EXPECT_EQ(f.part, left ? 0 : 20);
    }
}

TEST(ClippedTeeth, AFanAboutOneVertexIsCutIntoPiecesAtItsSpokes)
{
    // 300 faces about vertex 0, wound either way: every spoke is an edge
    // from vertex 0, far more than a vertex usually has.
    Mesh mesh;
    const uint32_t centre = mesh.AddVertex(0.0, 0.0);
    const int n = 300;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * 3.141592653589793 * k / n;
        mesh.AddVertex(10.0 * std::cos(a), 10.0 * std::sin(a));
    }
    const auto rim = [centre](int k) { return centre + 1 + static_cast<uint32_t>(k % n); };
    for (int k = 0; k < n; ++k) {
        if (k % 2 == 0)
            mesh.AddFace(centre, rim(k), rim(k + 1));
        else
            mesh.AddFace(rim(k + 1), centre, rim(k));
    }
    // Cut at the spokes to rim vertices 0, 5, 10 and 120: faces 0-4 (piece
    // 0), 5-9 (piece 1), 10-119 (the tooth), 120-299 (the gum).
    ToothContour contour(nullptr);
    contour.clipPlanes.resize(2);
    for (int k : {0, 5, 10, 120}) {
        BorderEdge e;
        e.from = static_cast<int32_t>(k % 2 == 0 ? rim(k) : centre);
        e.to = static_cast<int32_t>(k % 2 == 0 ? centre : rim(k));
        contour.clipPlanes[k < 10 ? 0 : 1].cutEdges.push_back(e);
    }
    for (ContourFace& f : mesh.faces)
        f.marker = true;
    ASSERT_TRUE(contour.FindClipedTeeth(mesh.faces, mesh.vertices, 33));
    for (int k = 0; k < n; ++k) {
        const ContourFace& f = mesh.faces[static_cast<size_t>(k)];
        const int label = k < 5 ? 0 : (k < 10 ? 1 : (k < 120 ? 33 : 0));
        EXPECT_EQ(f.label, label) << k;
        EXPECT_EQ(f.part, label == 33 ? 33 : 0) << k;
        EXPECT_FALSE(f.marker) << k;
    }
}

TEST(ClippedTeeth, PiecesOfShuffledGridsAreNumberedAtTheirLowestFaceAsAFloodNumbersThem)
{
    std::mt19937 random(17);
    int cutRounds = 0;
    for (int round = 0; round < 12; ++round) {
        // Grids cut along random grid lines, their faces shuffled, some
        // labelled; a second grid apart from the first.
        Mesh mesh;
        const int nx = 24, ny = 16;
        const uint32_t first = mesh.AddGrid(nx, ny);
        mesh.AddGrid(12, 12, 40.0, 0.0);
        std::shuffle(mesh.faces.begin(), mesh.faces.end(), random);
        std::uniform_int_distribution<int> chance(0, 29), column(1, nx - 1), row(1, ny - 1);
        for (ContourFace& f : mesh.faces)
            f.label = chance(random) == 0 ? 40 : 0;
        ToothContour contour(nullptr);
        contour.clipPlanes.resize(2);
        const auto at = [first](int i, int j) { return static_cast<int32_t>(first + j * (nx + 1) + i); };
        for (int line = 0; line < 3; ++line) {
            const int x = column(random), y = row(random);
            for (int j = 0; j < ny; ++j) {
                BorderEdge e;
                e.from = at(x, j);
                e.to = at(x, j + 1);
                contour.clipPlanes[0].cutEdges.push_back(e);
            }
            for (int i = 0; i < nx; ++i) {
                BorderEdge e;
                e.from = at(i + 1, y);
                e.to = at(i, y);
                contour.clipPlanes[1].cutEdges.push_back(e);
            }
        }
        // Reference: faces sharing an edge that is not cut, joined pair by pair.
        std::set<std::pair<uint32_t, uint32_t>> cuts;
        for (const auto& plane : contour.clipPlanes) {
            for (const BorderEdge& e : plane.cutEdges)
                cuts.insert({static_cast<uint32_t>(std::min(e.from, e.to)), static_cast<uint32_t>(std::max(e.from, e.to))});
        }
        const size_t count = mesh.faces.size();
        PairwiseJoin joins(count);
        std::map<std::pair<uint32_t, uint32_t>, std::vector<size_t>> holders;
        for (size_t j = 0; j < count; ++j) {
            const ContourFace& f = mesh.faces[j];
            for (int k = 0; k < 3 && f.label == 0; ++k) {
                const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
                holders[{std::min(a, b), std::max(a, b)}].push_back(j);
            }
        }
        for (const auto& edge : holders) {
            if (cuts.count(edge.first) != 0)
                continue;
            for (size_t k = 1; k < edge.second.size(); ++k)
                joins.Join(edge.second[0], edge.second[k]);
        }
        std::map<size_t, int> number;
        std::vector<int> piece(count, -1), sizes;
        for (size_t j = 0; j < count; ++j) {
            if (mesh.faces[j].label != 0)
                continue;
            const auto found = number.emplace(joins.Root(j), static_cast<int>(sizes.size()));
            if (found.second)
                sizes.push_back(0);
            piece[j] = found.first->second;
            ++sizes[static_cast<size_t>(piece[j])];
        }
        // Only the pieces holding a cut edge are sorted; the others stay free.
        std::vector<bool> touched(sizes.size(), false);
        for (const auto& edge : holders) {
            if (cuts.count(edge.first) == 0)
                continue;
            for (const size_t j : edge.second)
                touched[static_cast<size_t>(piece[j])] = true;
        }
        int gum = -1, tooth = -1;
        for (size_t k = 0; k < sizes.size(); ++k) {
            if (touched[k] && sizes[k] > 100 && (gum < 0 || sizes[k] > sizes[static_cast<size_t>(gum)]))
                gum = static_cast<int>(k);
        }
        for (size_t k = 0; k < sizes.size(); ++k) {
            if (touched[k] && static_cast<int>(k) != gum && sizes[k] > 100 &&
                (tooth < 0 || sizes[k] > sizes[static_cast<size_t>(tooth)]))
                tooth = static_cast<int>(k);
        }
        const ContourFaces before = mesh.faces;
        const bool found = contour.FindClipedTeeth(mesh.faces, mesh.vertices, 50);
        ASSERT_EQ(found, gum >= 0 && tooth >= 0) << round;
        if (!found)
            continue;
        ++cutRounds;
        EXPECT_GT(sizes.size(), 3u) << round;
        for (size_t j = 0; j < count; ++j) {
            const int p = piece[j];
            if (p >= 0 && !touched[static_cast<size_t>(p)]) {
                ASSERT_EQ(mesh.faces[j].label, 0) << round << " " << j;
                ASSERT_EQ(mesh.faces[j].part, before[j].part) << round << " " << j;
                continue;
            }
            const int label = p < 0 ? before[j].label : (p == tooth ? 50 : (p == gum ? 0 : (p & 0xff)));
            const int part = p == tooth ? 50 : (p == gum ? 0 : before[j].part);
            ASSERT_EQ(mesh.faces[j].label, label) << round << " " << j;
            ASSERT_EQ(mesh.faces[j].part, part) << round << " " << j;
        }
    }
    // Most rounds leave a gum and a tooth.
    EXPECT_GT(cutRounds, 6);
}

// One tooth's turn on a grid jaw of nx cells a row, as the clip leaves it:
// the candidates are the faces with every corner in the box [x0, x1] x
// [y0, y1]; some free candidates are marked and added again at the end
// (corners turned, as the faces a split makes), some get a part (the clip's
// working mark); the cut edges are the loops' and lines'.
struct Turn
{
    double box[4];
    std::vector<std::vector<int>> loops; // cells [i0, i1) x [j0, j1)
    std::vector<int> lines;              // grid columns cut from bottom to top
    size_t regionJoins;                  // 1: the region suffices
    int labelledColumn = -1;             // its faces labelled first, against the rule
};

void TakeTurn(Mesh& mesh, uint32_t first, int nx, int ny, const Turn& turn, ToothContour& contour,
              std::vector<int32_t>& candidates, std::mt19937& random)
{
    const auto in = [&mesh, &turn](uint32_t v) {
        const PointD& p = mesh.vertices[v].position;
        return p.x >= turn.box[0] && p.x <= turn.box[1] && p.y >= turn.box[2] && p.y <= turn.box[3];
    };
    for (ContourFace& f : mesh.faces) {
        const auto x = [&mesh](uint32_t v) { return mesh.vertices[v].position.x; };
        if (std::min({x(f.corner0), x(f.corner1), x(f.corner2)}) == turn.labelledColumn && f.label == 0)
            f.label = 99;
    }
    candidates.clear();
    for (size_t j = 0; j < mesh.faces.size(); ++j) {
        const ContourFace& f = mesh.faces[j];
        if (in(f.corner0) && in(f.corner1) && in(f.corner2))
            candidates.push_back(static_cast<int32_t>(j));
    }
    std::uniform_int_distribution<int> chance(0, 9);
    const size_t listed = candidates.size();
    for (size_t k = 0; k < listed; ++k) {
        ContourFace& f = mesh.faces[static_cast<size_t>(candidates[k])];
        if (f.label != 0)
            continue;
        const int draw = chance(random);
        if (draw == 0) {
            f.marker = true;
            ContourFace split = f;
            split.marker = false;
            split.corner0 = f.corner1;
            split.corner1 = f.corner2;
            split.corner2 = f.corner0;
            split.part = chance(random) < 3 ? 1 : 0;
            mesh.faces.push_back(split);
            candidates.push_back(static_cast<int32_t>(mesh.faces.size() - 1));
        } else if (draw == 1) {
            f.part = 1;
        }
    }
    contour.clipPlanes.assign(2, ContourClipPlane());
    for (const std::vector<int>& loop : turn.loops)
        for (const BorderEdge& e : CellLoop(first, nx, loop[0], loop[1], loop[2], loop[3]))
            contour.clipPlanes[0].cutEdges.push_back(e);
    for (int x : turn.lines) {
        for (int j = 0; j < ny; ++j) {
            BorderEdge e;
            e.from = static_cast<int32_t>(first + static_cast<uint32_t>(j * (nx + 1) + x));
            e.to = e.from + nx + 1;
            contour.clipPlanes[1].cutEdges.push_back(e);
        }
    }
}

TEST(ClippedTeeth, TheRegionJoinFindsWhatTheWholeJawJoinFinds)
{
    struct Case
    {
        const char* name;
        int islandsBefore;
        std::vector<Turn> turns;
    };
    const int nx = 60, ny = 40;
    const Case cases[] = {
        {"teeth apart, a splinter beside the second",
         0,
         {{{4, 20, 4, 20}, {{8, 16, 8, 16}}, {}, 0},
          {{24, 42, 4, 21}, {{28, 36, 8, 16}, {38, 40, 17, 19}}, {}, 1},
          {{40, 58, 20, 38}, {{43, 52, 23, 32}, {54, 55, 33, 34}}, {}, 1}}},
        {"a crown reaching far beyond its candidates",
         0,
         {{{4, 20, 4, 20}, {{8, 16, 8, 16}}, {}, 0},
          {{24, 33, 4, 21}, {{28, 50, 8, 16}}, {}, 0},
          {{40, 58, 20, 38}, {{43, 52, 23, 32}}, {}, 1}}},
        // The strip holds face 0: numbered 0, it is left free, so the next
        // tooth takes the whole jaw.
        {"a strip cut off at the jaw's end",
         0,
         {{{4, 20, 4, 20}, {{8, 16, 8, 16}}, {}, 0},
          {{0, 18, 20, 38}, {{6, 14, 24, 34}}, {1}, 1},
          {{40, 58, 20, 38}, {{43, 52, 23, 32}}, {}, 0}}},
        // Thirds of 736, 736 and 800 cells: the gum, the tooth, and a third
        // as large that takes its number as label.
        {"the jaw cut in thirds",
         0,
         {{{4, 20, 4, 20}, {{8, 16, 8, 16}}, {}, 0},
          {{24, 42, 4, 21}, {{28, 36, 8, 16}}, {20, 40}, 0},
          {{44, 58, 20, 38}, {{46, 55, 23, 32}}, {}, 1}}},
        // A column labelled outside the region parts the jaw: the free
        // faces are not those the last call left. The part beyond it, which
        // the cut line does not reach, stays free: the whole jaw is joined
        // for the next tooth too.
        {"a column labelled since the last tooth",
         0,
         {{{4, 20, 4, 20}, {{8, 16, 8, 16}}, {}, 0},
          {{24, 42, 4, 21}, {{28, 36, 8, 16}}, {}, 0, 50},
          {{4, 20, 22, 38}, {{8, 16, 24, 32}}, {}, 0}}},
        {"300 islands ahead of the jaw",
         300,
         {{{4, 20, 4, 20}, {{8, 16, 8, 16}}, {}, 0},
          {{24, 42, 4, 21}, {{28, 36, 8, 16}}, {}, 0},
          {{40, 58, 20, 38}, {{43, 52, 23, 32}}, {}, 0}}},
    };
    std::mt19937 random(29);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        for (int i = 0; i < c.islandsBefore; ++i)
            mesh.AddIsland(100.0 + i, 0.0);
        const uint32_t first = mesh.AddGrid(nx, ny);
        ToothContour contour(nullptr);
        Vreo::Contours::TeethJoin join;
        std::vector<int32_t> candidates;
        int32_t label = 27;
        for (const Turn& turn : c.turns) {
            SCOPED_TRACE(label);
            TakeTurn(mesh, first, nx, ny, turn, contour, candidates, random);
            ContourFaces whole = mesh.faces;
            Vreo::Contours::RemoveMarkedFaces(whole);
            const bool found = contour.FindClipedTeeth(whole, mesh.vertices, label);
            const size_t joins = join.regionJoins;
            ASSERT_EQ(contour.FindClipedTeeth(mesh.faces, mesh.vertices, candidates, label, join), found);
            EXPECT_TRUE(found);
            EXPECT_EQ(join.regionJoins - joins, turn.regionJoins);
            ASSERT_EQ(mesh.faces.size(), whole.size());
            size_t tooth = 0;
            for (size_t j = 0; j < whole.size(); ++j) {
                const ContourFace& f = mesh.faces[j];
                ASSERT_TRUE(SameFace(f, whole[j])) << j;
                ASSERT_FALSE(f.marker) << j;
                tooth += f.part == label ? 1 : 0;
            }
            EXPECT_GT(tooth, 100u);
            ++label;
        }
    }
}

// ---- Preparation ----

class ContourPreparationTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override
    {
        for (auto& entry : document.toothContours)
            delete entry.second;
        document.toothContours.clear();
        DocumentTest::ResetHistory();
    }
    // A contour of n points on a circle of the radius about the centre.
    ToothContour* AddContour(int32_t tooth, size_t n, PointD centre = PointD(), double radius = 3.0)
    {
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(tooth);
        for (size_t i = 0; i < n; ++i) {
            const double a = 2.0 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(n);
            GeometryObjectPoint p;
            p.point = Point(PointD(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z));
            contour->points.push_back(p);
        }
        document.toothContours[tooth] = contour;
        return contour;
    }
    Geometry document{nullptr};
};

TEST_F(ContourPreparationTest, NeighboursFollowTheArchAndBridgeOneGapOnlyWhenNear)
{
    struct Case
    {
        const char* name;
        int32_t tooth;
        std::vector<std::pair<int32_t, size_t>> contours; // tooth, points
        double farAway;                                    // x of the bridged contour
        int32_t left, right;
    };
    const Case cases[] = {
        {"13 between 12 and 14", 2, {{1, 9}, {3, 9}}, 0.0, 3, 1},
        {"12 beside an empty 11 and a near 21", 1, {{0, 0}, {8, 9}, {2, 9}}, 0.0, 2, -1},
        {"14 beside an empty 15 and a far 16", 3, {{4, 0}, {5, 9}}, 11.0, -1, -1},
        {"14 beside an empty 15 and a 16 at 4.9", 3, {{4, 0}, {5, 9}}, 10.9, 5, -1},
        {"28 beside an empty 27", 15, {{14, 0}}, 0.0, 14, -1},
        {"38 beside an empty 37 and a near 36", 23, {{22, 0}, {21, 9}}, 0.0, 21, -1},
        {"38 beside an empty 37 and a far 36", 23, {{22, 0}, {21, 9}}, 20.0, -1, -1},
        {"11 beside 21 and 12", 0, {{8, 9}, {1, 9}}, 0.0, 1, 8},
        {"41 beside 31 and 42", 24, {{16, 9}, {25, 9}}, 0.0, 25, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        ToothContour* contour = AddContour(c.tooth, 9);
        for (const auto& other : c.contours) {
            // Near contours overlap this one; a far one's point 0 lies
            // farAway - 6 from this one's point 0, the closest sampled pair.
            if (c.farAway > 0.0)
                AddContour(other.first, other.second, PointD(c.farAway, 0, 0), -3.0);
            else
                AddContour(other.first, other.second, PointD(2.0, 0, 0));
        }
        contour->SetupNeighbours(c.tooth);
        EXPECT_EQ(contour->leftNeighbour, c.left);
        EXPECT_EQ(contour->rightNeighbour, c.right);
    }
}

TEST_F(ContourPreparationTest, AContourWindingAlongTheAxisIsReversedBehindItsFirstPoint)
{
    document.brackets[4].settings.axisPoints[0].point = Point(0, 0, 0);
    document.brackets[4].settings.axisPoints[1].point = Point(0, 0, 5);
    for (size_t n : {5u, 4u}) {
        SCOPED_TRACE(n);
        TearDown();
        ToothContour* contour = AddContour(4, n);
        const auto original = contour->points;
        HistorySet set;
        contour->OrientContour(4, &set);
        ASSERT_EQ(contour->points.size(), n);
        EXPECT_EQ(contour->points[0].point, original[0].point);
        for (size_t i = 1; i < n; ++i)
            EXPECT_EQ(contour->points[i].point, original[n - i].point) << i;
        EXPECT_EQ(set.GetCount(), 4u); // two records per exchange, the middle of 4 with itself
        // Clockwise now seen from the axis tip: a second call changes nothing.
        HistorySet again;
        contour->OrientContour(4, &again);
        EXPECT_EQ(again.GetCount(), 0u);
        set.Execute();
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(contour->points[i].point, original[i].point) << i;
    }
}

// Two faces on a square of 10 about the origin's corner, split along the
// diagonal from (10, 0) to (0, 10).
Mesh Square()
{
    Mesh mesh;
    mesh.AddVertex(0, 0);
    mesh.AddVertex(10, 0);
    mesh.AddVertex(0, 10);
    mesh.AddVertex(10, 10);
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(1, 3, 2);
    return mesh;
}

TEST_F(ContourPreparationTest, PointsTakeTheFaceWithTheNearestCornerWithinThree)
{
    Mesh mesh = Square();
    ToothContour* contour = AddContour(6, 0);
    GeometryObjectPoint p;
    p.faceIndex = -1;
    p.point = Point(2.05f, 2.05f, 0.5f); // 2.9 from corner 0
    contour->points.push_back(p);
    p.point = Point(2.2f, 2.2f, 0.0f); // 3.1 from corner 0
    contour->points.push_back(p);
    p.point = Point(8.0f, 9.0f, -0.5f); // over the second face, near corner 3
    contour->points.push_back(p);
    HistorySet set;
    contour->UpdatePointFaces(mesh.faces, mesh.vertices, &set);
    ASSERT_EQ(contour->points.size(), 2u);
    EXPECT_EQ(contour->points[0].faceIndex, 0);
    EXPECT_EQ(contour->points[1].faceIndex, 1);
    EXPECT_EQ(set.GetCount(), 1u);
    set.Execute();
    EXPECT_EQ(contour->points.size(), 3u);
}

// A crown cut out before (its faces labelled) is no longer the jaw's: a
// neighbour's contour crossing it at the contact loses the points on it, the
// others keep their place and face; an undo brings them back in order; a
// ring keeps three points.
TEST_F(ContourPreparationTest, OnlyThePointsOnACrownCutOutBeforeGo)
{
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        std::vector<size_t> kept; // the points left, by their first place
    };
    const Point free0(9.0f, 9.0f, 0.0f), free1(2.0f, 8.5f, 0.0f), free2(8.5f, 1.9f, 0.0f);
    const Point cut0(1.5f, 7.5f, 0.0f), cut1(1.0f, 1.0f, 0.0f);
    const Case cases[] = {
        {"two of five on the cut crown", {free0, free1, cut0, cut1, free2}, {0, 1, 4}},
        {"none on it", {free0, free1, free2}, {0, 1, 2}},
        {"a ring of four keeps three", {free0, cut0, cut1, free2}, {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = Square();
        ToothContour* contour = AddContour(17, 0);
        for (const Point& at : c.points) {
            GeometryObjectPoint p;
            p.faceIndex = -1;
            p.point = at;
            contour->points.push_back(p);
        }
        HistorySet set;
        contour->UpdatePointFaces(mesh.faces, mesh.vertices, &set);
        ASSERT_EQ(contour->points.size(), c.points.size());
        EXPECT_FALSE(contour->OnCutCrowns(mesh.faces)) << "no crown is cut out yet";
        mesh.faces[0].label = 27; // the neighbour's crown
        const bool crossing = c.kept.size() < c.points.size();
        EXPECT_EQ(contour->OnCutCrowns(mesh.faces), crossing);
        EXPECT_EQ(contour->LeaveCutCrowns(mesh.faces, &set), crossing);
        ASSERT_EQ(contour->points.size(), c.kept.size());
        for (size_t k = 0; k < c.kept.size(); ++k) {
            EXPECT_EQ(contour->points[k].point, c.points[c.kept[k]]) << "point " << k;
            EXPECT_EQ(contour->points[k].faceIndex, c.points[c.kept[k]].x + c.points[c.kept[k]].y > 10.0f ? 1 : 0)
                << "point " << k;
        }
        set.Execute();
        ASSERT_EQ(contour->points.size(), c.points.size()) << "the undo lost a point";
        for (size_t k = 0; k < c.points.size(); ++k)
            EXPECT_EQ(contour->points[k].point, c.points[k]) << "point " << k;
        delete contour;
        document.toothContours.clear();
    }
}

// Of a segment shorter than 0.2 the point goes whose loss leaves the
// straighter joint between the segments before and after it.
TEST_F(ContourPreparationTest, ASegmentTooShortToCutLosesOneOfItsPoints)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<double, double>> ring;
        std::vector<size_t> kept; // indices into the ring
    };
    const Case cases[] = {
        {"a step outwards loses its end", {{0, 0}, {4, 0}, {4, 4}, {4.15, 4}, {0, 4}}, {0, 1, 2, 4}},
        {"a step inwards loses its start", {{0, 0}, {0.1, 0}, {4, 0}, {4, 4}, {0, 4}}, {1, 2, 3, 4}},
        {"two short segments in a row", {{0, 0}, {4, 0}, {4, 4}, {4.1, 4}, {4.2, 4}, {0, 4}}, {0, 1, 3, 5}},
        {"the closing segment", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0.1}}, {1, 2, 3, 4}},
        {"0.21 is long enough", {{0, 0}, {4, 0}, {4, 4}, {4.21, 4}, {0, 4}}, {0, 1, 2, 3, 4}},
        {"a ring of three keeps its points", {{0, 0}, {0.1, 0}, {0.1, 0.1}}, {0, 1, 2}},
    };
    Mesh mesh;
    mesh.AddGrid(20, 20, -10.0, -10.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        ToothContour* contour = AddContour(6, 0);
        for (const auto& xy : c.ring) {
            GeometryObjectPoint p;
            p.point = Point(PointD(xy.first + 0.3, xy.second + 0.2, 0.0));
            contour->points.push_back(p);
        }
        const auto original = contour->points;
        HistorySet set;
        contour->UpdatePointFaces(mesh.faces, mesh.vertices, &set);
        ASSERT_EQ(contour->points.size(), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(contour->points[i].point, original[c.kept[i]].point) << i;
            EXPECT_GE(contour->points[i].faceIndex, 0) << i;
        }
        EXPECT_EQ(set.GetCount(), c.ring.size() - c.kept.size());
        set.Execute();
        ASSERT_EQ(contour->points.size(), original.size());
        for (size_t i = 0; i < original.size(); ++i)
            EXPECT_EQ(contour->points[i].point, original[i].point) << i;
    }
}

TEST_F(ContourPreparationTest, WithoutReferencePointsTheRegionIsThreeTimesTheContourRadius)
{
    Mesh mesh;
    mesh.AddGrid(40, 1, -20.0, 0.0);
    ToothContour* contour = AddContour(6, 12, PointD(0, 0, 0), 4.0);
    std::vector<int32_t> list;
    contour->GatherRegionFaces(mesh.faces, mesh.vertices, list, nullptr);
    // The cells whose four corners lie within 12 of the centre: x in -11..11.
    std::set<int32_t> expected;
    for (int i = 0; i < 40; ++i) {
        const double x0 = -20.0 + i, x1 = x0 + 1.0;
        if (std::hypot(x0, 1.0) < 12.0 && std::hypot(x1, 1.0) < 12.0) {
            expected.insert(2 * i);
            expected.insert(2 * i + 1);
        }
    }
    EXPECT_EQ(std::set<int32_t>(list.begin(), list.end()), expected);
    EXPECT_EQ(list.size(), 44u);
}

// The face of a point is the least, by nearest corner (within three) and
// then by index, of the faces whose prism holds it, as the whole face list
// read in order gives it. Coarse faces put the nearest corner up to three
// cells off; a second copy of them and points on corners, edge middles and
// cell walls give equal distances.
TEST_F(ContourPreparationTest, APointTakesTheLeastFaceByNearestCornerThenIndexWhereverItsCellLies)
{
    Mesh mesh;
    const auto addCoarse = [&mesh]() {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= 6; ++j) {
            for (int i = 0; i <= 6; ++i)
                mesh.AddVertex(-12.0 + 4.0 * i, -12.0 + 4.0 * j, 0.25 * ((i * 7 + j * 3) % 5) - 0.5);
        }
        for (int j = 0; j < 6; ++j) {
            for (int i = 0; i < 6; ++i) {
                const uint32_t a = first + static_cast<uint32_t>(j * 7 + i), b = a + 1, c = a + 7, d = c + 1;
                mesh.AddFace(a, b, d);
                mesh.AddFace(a, d, c);
            }
        }
    };
    addCoarse();
    addCoarse();
    mesh.AddGrid(8, 8, 14.0, -4.0);
    std::vector<PointD> at;
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coarse(-12.5, 12.5), fine(13.5, 22.5), height(-1.0, 1.0);
    for (int k = 0; k < 300; ++k)
        at.emplace_back(coarse(random), coarse(random), height(random));
    for (int k = 0; k < 100; ++k)
        at.emplace_back(fine(random), fine(random) - 18.0, height(random) * 0.5);
    for (int j = 0; j <= 6; ++j) {
        for (int i = 0; i <= 6; ++i) {
            at.emplace_back(-12.0 + 4.0 * i, -12.0 + 4.0 * j, 0.75);
            at.emplace_back(-10.0 + 4.0 * i, -12.0 + 4.0 * j, -0.25);
            at.emplace_back(-10.0 + 4.0 * i, -10.0 + 4.0 * j, 1.0);
        }
    }
    for (int j = 0; j <= 8; ++j) {
        for (int i = 0; i <= 8; ++i) {
            at.emplace_back(14.0 + i, -4.0 + j, 0.0);
            at.emplace_back(14.5 + i, -4.0 + j, 1.0);
        }
    }
    // The prism test as the contour steps make it.
    const auto over = [&mesh](const ContourFace& f, const PointD& p) {
        const PointD n(f.normal);
        const PointD c[3] = {mesh.vertices[f.corner0].position, mesh.vertices[f.corner1].position,
                             mesh.vertices[f.corner2].position};
        for (int k = 0; k < 3; ++k) {
            Vreo::Math::PlaneD side;
            side.SetFromPoints(c[k], c[(k + 1) % 3], c[(k + 1) % 3] + n);
            if (!side.IsOnPositiveSide(p, Vreo::Contours::kContourSideTolerance))
                return false;
        }
        return true;
    };
    size_t ties = 0, far = 0, dropped = 0;
    for (size_t first = 0; first < at.size(); first += 3) {
        TearDown();
        ToothContour* contour = AddContour(6, 0);
        std::vector<int32_t> expected;
        for (size_t k = first; k < std::min(first + 3, at.size()); ++k) {
            GeometryObjectPoint point;
            point.point = Point(at[k]);
            point.faceIndex = -1;
            contour->points.push_back(point);
            const PointD p(point.point);
            double best = 0.0;
            int32_t found = -1;
            int equal = 0;
            for (size_t j = 0; j < mesh.faces.size(); ++j) {
                const ContourFace& f = mesh.faces[j];
                double nearest = 3.0;
                for (int c = 0; c < 3; ++c)
                    nearest = std::min(nearest, (p - mesh.vertices[f.Corner(c)].position).Length());
                if (!(nearest < 3.0) || !over(f, p))
                    continue;
                if (found >= 0 && nearest == best)
                    ++equal;
                if (found < 0 || nearest < best) {
                    best = nearest;
                    found = static_cast<int32_t>(j);
                    equal = 0;
                }
            }
            ties += equal > 0 ? 1 : 0;
            far += found >= 0 && best > 2.0 ? 1 : 0;
            dropped += found < 0 ? 1 : 0;
            if (found >= 0)
                expected.push_back(found);
        }
        contour->UpdatePointFaces(mesh.faces, mesh.vertices, nullptr);
        ASSERT_EQ(contour->points.size(), expected.size()) << first;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(contour->points[i].faceIndex, expected[i]) << first << " " << i;
    }
    // The fixture reaches the cases it is made for.
    EXPECT_GT(ties, 100u);
    EXPECT_GT(far, 10u);
    EXPECT_GT(dropped, 0u);
}

// ---- The cut on a crown of a small gum ----

// Undirected edge use counts of the faces for which keep holds.
template <typename Keep> std::map<std::pair<uint32_t, uint32_t>, int> EdgeUses(const ContourFaces& faces, Keep keep)
{
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (const ContourFace& f : faces) {
        if (!keep(f))
            continue;
        const uint32_t c[3] = {f.corner0, f.corner1, f.corner2};
        for (int k = 0; k < 3; ++k)
            ++uses[{std::min(c[k], c[(k + 1) % 3]), std::max(c[k], c[(k + 1) % 3])}];
    }
    return uses;
}


// A 30 x 30 mm gum of 0.5 mm cells with a smooth crown of radius 5 at the
// centre (3 mm high), wound inward as a scan; the lower jaw model.
constexpr int kGumCells = 60;
constexpr double kGumCell = 0.5;
constexpr double kCrownRadius = 5.0;

double CrownHeight(double x, double y)
{
    const double r = std::hypot(x, y);
    return r < kCrownRadius ? 1.5 * (1.0 + std::cos(3.141592653589793 * r / kCrownRadius)) : 0.0;
}

GeometryObject* AddCrownOnGum(Geometry& document)
{
    auto* object = new GeometryObject(&document, false);
    object->SetTypeCode(0x10000);
    object->AddObserver(&document);
    const int n = kGumCells;
    object->CreateVertices(static_cast<uint32_t>((n + 1) * (n + 1)));
    object->CreateFaces(static_cast<uint32_t>(2 * n * n));
    const double origin = -0.5 * n * kGumCell;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const double x = origin + i * kGumCell, y = origin + j * kGumCell;
            object->vertices[j * (n + 1) + i].position =
                Point(static_cast<float>(x), static_cast<float>(y), static_cast<float>(CrownHeight(x, y)));
        }
    }
    uint32_t f = 0;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const auto a = static_cast<uint32_t>(j * (n + 1) + i), b = a + 1, c = a + static_cast<uint32_t>(n + 1),
                       d = c + 1;
            const uint32_t cells[2][3] = {{a, d, b}, {a, c, d}};
            for (const auto& corners : cells) {
                Vreo::Geometry::MeshFace& face = object->faces[f++];
                for (int k = 0; k < 3; ++k)
                    face.vertices[k] = corners[k];
                face.flags = Vreo::Geometry::MeshFace::kSmooth;
            }
        }
    }
    object->CalculateNormals();
    document.objects.push_back(object);
    return object;
}

// The point of the mesh over (x, y) with its face.
GeometryObjectPoint OnCrownMesh(const GeometryObject& object, double x, double y)
{
    const double origin = -0.5 * kGumCells * kGumCell;
    const auto i = static_cast<int>((x - origin) / kGumCell), j = static_cast<int>((y - origin) / kGumCell);
    const double lx = (x - origin) / kGumCell - i, ly = (y - origin) / kGumCell - j;
    const uint32_t face = static_cast<uint32_t>(2 * (j * kGumCells + i) + (ly > lx ? 1 : 0));
    const uint32_t* c = object.faces[face].vertices;
    const PointD a(object.vertices[c[0]].position), b(object.vertices[c[1]].position),
        d(object.vertices[c[2]].position);
    PointD n = (b - a).Cross(d - a);
    const double z = a.z - (n.x * (x - a.x) + n.y * (y - a.y)) / n.z;
    GeometryObjectPoint p;
    p.point = Point(PointD(x, y, z));
    p.objectType = object.GetTypeCode();
    p.faceIndex = static_cast<int32_t>(face);
    return p;
}

TEST(CrownCut, TheCrownComesOutAsOneSheetInsideTheGumsHole)
{
    struct Case
    {
        const char* name;
        double radius;  // of the contour
        size_t points;
        bool reversed;  // picked the other way round
    };
    const Case cases[] = {
        {"on the crown's side, clockwise from the tip", 3.6, 72, false},
        {"on the crown's side, picked the other way", 3.6, 72, true},
        {"at the foot, points far apart", 4.6, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::ResetHistory();
        TestSupport::LogCapture log("contours");
        Geometry document(nullptr);
        GeometryObject* object = AddCrownOnGum(document);
        document.brackets[20].settings.axisPoints[0].point = Point(0, 0, 0);
        document.brackets[20].settings.axisPoints[1].point = Point(0, 0, 5);
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(20);
        for (size_t k = 0; k < c.points; ++k) {
            const double a = (c.reversed ? 2.0 : -2.0) * 3.141592653589793 * static_cast<double>(k) /
                             static_cast<double>(c.points);
            contour->points.push_back(OnCrownMesh(*object, c.radius * std::cos(a) + 0.013, c.radius * std::sin(a)));
        }
        document.toothContours[20] = contour;

        ContourFaces faces;
        ContourVertices vertices;
        Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
        double before = 0.0;
        for (size_t j = 0; j < faces.size(); ++j)
            before += Vreo::Contours::GetFaceArea(faces, vertices, j);
        std::vector<int32_t> candidates;
        HistorySet set;
        contour->SetupNeighbours(20);
        contour->OrientContour(20, &set);
        contour->UpdatePointFaces(faces, vertices, &set);
        ASSERT_EQ(contour->points.size(), c.points);
        contour->GatherRegionFaces(faces, vertices, candidates, document.GetToothBracket(20));
        const bool clipped = contour->ClipToothByToothContour(faces, vertices, candidates);
        ASSERT_TRUE(clipped);
        // The pieces of a split face keep its plane and winding: its normal.
        size_t made = 0;
        for (size_t j = object->faceCount; j < faces.size(); ++j) {
            const ContourFace& f = faces[j];
            const PointD a = vertices[f.corner0].position;
            PointD n = (vertices[f.corner1].position - a).Cross(vertices[f.corner2].position - a);
            if (n.Length() < 1e-9)
                continue;
            n.Normalize();
            ++made;
            ASSERT_GT(n.Dot(PointD(f.normal)), 0.999) << j;
        }
        EXPECT_GT(made, c.points);
        Vreo::Contours::RemoveMarkedFaces(faces);
        ASSERT_TRUE(contour->FindClipedTeeth(faces, vertices, 31));
        EXPECT_EQ(log.Count("edge connected with"), 0);

        double after = 0.0, crown = 0.0, inside = 0.0;
        for (size_t j = 0; j < faces.size(); ++j) {
            const double area = Vreo::Contours::GetFaceArea(faces, vertices, j);
            after += area;
            if (faces[j].part != 31)
                continue;
            crown += area;
            const PointD centre = (vertices[faces[j].corner0].position + vertices[faces[j].corner1].position +
                                   vertices[faces[j].corner2].position) * (1.0 / 3.0);
            inside += std::hypot(centre.x, centre.y) < c.radius ? area : 0.0;
        }
        EXPECT_NEAR(after, before, before * 1e-9);
        // The surface within the contour's radius, from the original faces.
        double truth = 0.0;
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            const uint32_t* k = object->faces[f].vertices;
            const PointD a(object->vertices[k[0]].position), b(object->vertices[k[1]].position),
                d(object->vertices[k[2]].position);
            const PointD centre = (a + b + d) * (1.0 / 3.0);
            if (std::hypot(centre.x, centre.y) < c.radius)
                truth += (b - a).Cross(d - a).Length() * 0.5;
        }
        EXPECT_GE(inside / (crown + truth - inside), 0.9) << crown << " " << truth << " " << inside;

        const auto gumUses = EdgeUses(faces, [](const ContourFace& f) { return f.part == 0 && f.label == 0; });
        const auto crownUses = EdgeUses(faces, [](const ContourFace& f) { return f.part == 31; });
        size_t border = 0;
        for (const auto& use : crownUses) {
            ASSERT_LE(use.second, 2);
            if (use.second != 1)
                continue;
            ++border;
            const auto inGum = gumUses.find(use.first);
            ASSERT_NE(inGum, gumUses.end());
            EXPECT_EQ(inGum->second, 1);
        }
        ContourFaces sheet;
        for (const ContourFace& f : faces) {
            if (f.part == 31) {
                sheet.push_back(f);
                sheet.back().label = 0;
            }
        }
        std::vector<BorderEdge> loop;
        ToothContour probe(nullptr);
        ASSERT_TRUE(probe.FindShapeBorder(sheet, vertices, loop, false));
        EXPECT_EQ(loop.size(), border + 1);
        size_t gumBorder = 0;
        for (const auto& use : gumUses) {
            EXPECT_LE(use.second, 2);
            gumBorder += use.second == 1 ? 1 : 0;
        }
        EXPECT_EQ(gumBorder, border + 4 * kGumCells);
    }
}

// A plane that cuts all round a bump: eight pieces of a closed chain on a
// ring, the start and end pieces known from the neighbours' cut lines. The
// path runs from the start piece on in the cut line's direction, also when
// the way back round is shorter and when the end comes first in the list.
TEST(CutPath, OnAClosedChainThePathRunsOnFromTheStartPiece)
{
    struct Case
    {
        const char* name;
        int32_t start;
        int32_t end;
    };
    const Case cases[] = {
        {"the end two pieces behind the start", 0, 6},
        {"the end before the start in the list", 5, 2},
        {"the end right after the start", 3, 4},
    };
    constexpr int32_t kRing = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContourVertices vertices(kRing);
        for (int32_t k = 0; k < kRing; ++k) {
            const double a = 2.0 * 3.141592653589793 * k / kRing;
            vertices[static_cast<size_t>(k)].position = PointD(std::cos(a), std::sin(a), 0.0);
        }
        ContourClipPlane plane;
        for (int32_t k = 0; k < kRing; ++k) {
            Vreo::Contours::ClipSegment piece;
            piece.face = k;
            piece.vertexA = k;
            piece.vertexB = (k + 1) % kRing;
            plane.cutSegments.push_back(piece);
        }
        ASSERT_TRUE(plane.SelectCutPath(c.start, c.end, vertices, {}));
        ASSERT_EQ(plane.cutSegments.size(), static_cast<size_t>(kRing));
        EXPECT_EQ(plane.cutSegments.front().face, c.start);
        std::set<int32_t> on;
        for (const Vreo::Contours::ClipSegment& piece : plane.cutSegments) {
            if (piece.onPath)
                on.insert(piece.face);
        }
        std::set<int32_t> expected;
        for (int32_t k = c.start; k != c.end; k = (k + 1) % kRing)
            expected.insert(k);
        expected.insert(c.end);
        EXPECT_EQ(on, expected);
    }
}

// A neighbour's cut line is met only where a kept piece crosses it. The
// plane y = 0.5 cuts a strip of cells along the segment (0, 1); the
// previous record's cut line is one upright edge of the strip. Crossed at
// the segment's start, the path starts there; crossed 3 before it, where
// the span test drops the pieces, the plane has not met that line (it used
// to pass with a path from the start plane that never reached it).
TEST(CutPath, ANeighboursCutLineIsMetOnlyByAKeptPiece)
{
    struct Case
    {
        const char* name;
        double x; // of the previous record's cut edge
        bool result;
    };
    const Case cases[] = {
        {"crossed at the segment's start", 0.0, true},
        {"crossed 3 before the segment's start", -3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        const uint32_t first = mesh.AddGrid(8, 1, -4.0, 0.0);
        std::vector<ContourClipPlane> planes(3);
        for (size_t k = 0; k < planes.size(); ++k) {
            planes[k].segmentStart = PointD(static_cast<double>(k) - 1.0, 0.5, 0.0);
            planes[k].segmentEnd = PointD(static_cast<double>(k), 0.5, 0.0);
            planes[k].previousPlane = static_cast<int32_t>((k + 2) % 3);
            planes[k].nextPlane = static_cast<int32_t>((k + 1) % 3);
            planes[k].averageNormal = PointD(0.0, 0.0, -1.0);
            planes[k].SetClipPlane();
        }
        for (ContourClipPlane& plane : planes)
            plane.SetBoundaryPlanes(planes);
        ContourClipPlane& record = planes[1];
        for (size_t j = 0; j < mesh.faces.size(); ++j)
            record.nearFaces.push_back(static_cast<int32_t>(j));
        const auto bottom = static_cast<int32_t>(first + static_cast<uint32_t>(c.x + 4.0));
        BorderEdge cut;
        cut.from = bottom;
        cut.to = bottom + 9;
        planes[0].cutEdges.push_back(cut);
        const size_t vertexCount = mesh.vertices.size();
        EXPECT_EQ(Vreo::Contours::TestClip(record, mesh.faces, mesh.vertices, planes), c.result);
        EXPECT_EQ(mesh.vertices.size(), vertexCount);
        if (!c.result)
            continue;
        // The path's first piece lies in a face holding the cut edge.
        const auto start = std::find_if(record.cutSegments.begin(), record.cutSegments.end(),
                                        [](const Vreo::Contours::ClipSegment& piece) { return piece.onPath; });
        ASSERT_NE(start, record.cutSegments.end());
        const ContourFace& f = mesh.faces[static_cast<size_t>(start->face)];
        int held = 0;
        for (int k = 0; k < 3; ++k)
            held += static_cast<int32_t>(f.Corner(k)) == cut.from || static_cast<int32_t>(f.Corner(k)) == cut.to ? 1 : 0;
        EXPECT_EQ(held, 2);
    }
}

// Two walls of fine faces stand along the first segment of a ring on a flat
// floor, 0.5 to either side and through the floor's level: every plane
// turned about the segment, but the half turn, meets one of them in a
// longer chain than the floor's. With the floor's stored normals against
// its winding, the plane first built (turned in from the normals) cuts the
// floor with the cut line running backwards; its half turn, the last angle
// tried, is the same plane facing the other way.
TEST(ClipRotation, ThePlaneTurnsThroughEveryAngleUpToTheHalfTurn)
{
    struct Case
    {
        const char* name;
        bool normalsAgainstWinding;
        bool result;
        double turn; // cosine between the plane first built and the last one tried
    };
    const Case cases[] = {
        {"the plane as built cuts", false, true, 1.0},
        {"only the half turn cuts, which fails", true, false, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::ResetHistory();
        TestSupport::LogCapture log("contours");
        Geometry document(nullptr);
        const GeometryObject* object = AddCrownOnGum(document);
        Mesh mesh;
        mesh.AddGrid(12, 6, -6.0, -3.0);
        if (c.normalsAgainstWinding) {
            for (ContourFace& f : mesh.faces)
                f.normal = Point(0, 0, -1);
        }
        // Vertical sheets of 0.125 x 0.25 cells, x in [-1, 0.75] (clear of
        // the ring's sides), z in [-1.02, 3.98], each facing the segment.
        for (const double y : {-0.2, 0.8}) {
            const auto first = static_cast<uint32_t>(mesh.vertices.size());
            for (int k = 0; k <= 20; ++k) {
                for (int i = 0; i <= 14; ++i)
                    mesh.AddVertex(-1.0 + 0.125 * i, y, -1.02 + 0.25 * k);
            }
            for (int k = 0; k < 20; ++k) {
                for (int i = 0; i < 14; ++i) {
                    const uint32_t a = first + static_cast<uint32_t>(k * 15 + i), b = a + 1, d = a + 15, e = d + 1;
                    if (y < 0.0) {
                        mesh.AddFace(a, e, b);
                        mesh.AddFace(a, d, e);
                    } else {
                        mesh.AddFace(a, b, e);
                        mesh.AddFace(a, e, d);
                    }
                }
            }
        }
        ToothContour contour(&document);
        for (const PointD& p : {PointD(-1.13, 0.3, 0.0), PointD(0.87, 0.3, 0.0), PointD(0.87, 2.3, 0.0),
                                PointD(-1.13, 2.3, 0.0)}) {
            GeometryObjectPoint point;
            point.point = Point(p);
            point.objectType = object->GetTypeCode();
            point.faceIndex = 0;
            contour.points.push_back(point);
        }
        std::vector<int32_t> candidates(mesh.faces.size());
        for (size_t j = 0; j < candidates.size(); ++j)
            candidates[j] = static_cast<int32_t>(j);
        const size_t faceCount = mesh.faces.size();
        EXPECT_EQ(contour.ClipToothByToothContour(mesh.faces, mesh.vertices, candidates), c.result);
        ASSERT_EQ(contour.clipPlanes.size(), 4u);
        const ContourClipPlane& first = contour.clipPlanes[0];
        ContourClipPlane built;
        built.segmentStart = first.segmentStart;
        built.segmentEnd = first.segmentEnd;
        built.averageNormal = first.averageNormal;
        built.SetClipPlane();
        EXPECT_NEAR(built.clipPlane.normal.Dot(first.clipPlane.normal), c.turn, 1e-6);
        if (c.result) {
            EXPECT_EQ(log.Count("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition"), 0);
            for (const ContourClipPlane& plane : contour.clipPlanes)
                EXPECT_FALSE(plane.cutEdges.empty());
            continue;
        }
        // The last plane tried cut a whole path, from the start piece through
        // to the end piece (a failed test marks two pieces at most), and
        // still nothing was cut into the mesh.
        EXPECT_EQ(log.Count("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = 35"), 1);
        size_t onPath = 0;
        for (const Vreo::Contours::ClipSegment& piece : first.cutSegments)
            onPath += piece.onPath ? 1 : 0;
        EXPECT_GE(onPath, 4u);
        EXPECT_TRUE(first.cutEdges.empty());
        EXPECT_EQ(mesh.faces.size(), faceCount);
    }
}

// ---- The cut on the sample arches ----

// The face of the original jaw under a point of its top surface.
class FaceLocator
{
public:
    explicit FaceLocator(const GeometryObject& object) : m_object(object)
    {
        for (uint32_t f = 0; f < object.faceCount; ++f) {
            double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
            for (uint32_t c : object.faces[f].vertices) {
                const Point& p = object.vertices[c].position;
                lo[0] = std::min(lo[0], double(p.x));
                lo[1] = std::min(lo[1], double(p.y));
                hi[0] = std::max(hi[0], double(p.x));
                hi[1] = std::max(hi[1], double(p.y));
            }
            for (int64_t i = Cell(lo[0]); i <= Cell(hi[0]); ++i) {
                for (int64_t j = Cell(lo[1]); j <= Cell(hi[1]); ++j)
                    m_cells[{i, j}].push_back(f);
            }
        }
    }
    // -1 when no face holds the point.
    int32_t Find(const PointD& q) const
    {
        const auto found = m_cells.find({Cell(q.x), Cell(q.y)});
        if (found == m_cells.end())
            return -1;
        for (uint32_t f : found->second) {
            const uint32_t* c = m_object.faces[f].vertices;
            const PointD a(m_object.vertices[c[0]].position), b(m_object.vertices[c[1]].position),
                c2(m_object.vertices[c[2]].position);
            const PointD n = (b - a).Cross(c2 - a);
            if (std::fabs(n.z) < 1e-9)
                continue;
            // Barycentric in the xy projection, then on the face's plane.
            const double d = (b.x - a.x) * (c2.y - a.y) - (c2.x - a.x) * (b.y - a.y);
            const double u = ((q.x - a.x) * (c2.y - a.y) - (c2.x - a.x) * (q.y - a.y)) / d;
            const double v = ((b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y)) / d;
            if (u < -1e-6 || v < -1e-6 || u + v > 1.0 + 1e-6)
                continue;
            if (std::fabs(n.Dot(q - a)) / n.Length() < 1e-3)
                return static_cast<int32_t>(f);
        }
        return -1;
    }

private:
    static int64_t Cell(double v) { return static_cast<int64_t>(std::floor(v / 0.5)); }
    const GeometryObject& m_object;
    std::map<std::pair<int64_t, int64_t>, std::vector<uint32_t>> m_cells;
};

// The sharpest turn of the contour: the least cosine between consecutive
// segments.
double SharpestTurn(const ToothContour& contour)
{
    double least = 1.0;
    const size_t n = contour.points.size();
    for (size_t i = 0; i < n; ++i) {
        PointD a = PointD(contour.points[(i + 1) % n].point) - PointD(contour.points[i].point);
        PointD b = PointD(contour.points[(i + 2) % n].point) - PointD(contour.points[(i + 1) % n].point);
        a.Normalize();
        b.Normalize();
        least = std::min(least, a.Dot(b));
    }
    return least;
}

// The least cosine a contour may turn by between two steps (160 degrees).
constexpr double kMostTurn = -0.94;
// The contours' random places drawn from each seed. Under 2 and 7 the cut
// lines of teeth 42 and 43 turn back at their contact: one plane's cut line
// leaves the contour where the next plane cannot go on from it.
constexpr uint32_t kArchSeeds[] = {20261216, 1, 5, 2, 7};

class ArchCutTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::ResetHistory();
        s_document = new Geometry(nullptr);
        s_arches = new Vreo::App::SampleArches(Vreo::App::AddSampleArches(*s_document, 60000, 3));
        s_document->parameters.segmentationState = 2;
        for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                s_document->brackets[tooth.toothIndex] = tooth.bracket;
        }
        s_recontoured = Recontour(kArchSeeds[0]);
    }
    // Every tooth contoured anew from its bracket, the random places drawn
    // from the seed.
    static bool Recontour(uint32_t seed)
    {
        for (auto& entry : s_document->toothContours)
            delete entry.second;
        s_document->toothContours.clear();
        DocumentTest::ResetHistory();
        ToothContour::SetRandomSeed(seed);
        HistorySet set;
        const bool done = s_document->Recontour(&set, false);
        ToothContour::ClearRandomSeed();
        return done;
    }
    static void TearDownTestSuite()
    {
        for (auto& entry : s_document->toothContours)
            delete entry.second;
        s_document->toothContours.clear();
        delete s_arches;
        delete s_document;
        DocumentTest::ResetHistory();
    }

    static Geometry* s_document;
    static Vreo::App::SampleArches* s_arches;
    static bool s_recontoured;
};

Geometry* ArchCutTest::s_document = nullptr;
Vreo::App::SampleArches* ArchCutTest::s_arches = nullptr;
bool ArchCutTest::s_recontoured = false;

// The crown just cut out (part = label) against the generator's footprint,
// by area; one sheet whose only border is one closed loop, every edge of
// which borders the rest of the jaw once.
void ExpectCrownCutWhole(const ContourFaces& faces, const ContourVertices& vertices, const FaceLocator& locator,
                         const Vreo::App::SampleJaw& jaw, const GeometryObject& object, int32_t tooth)
{
    const int32_t label = tooth + 11;
    double cut = 0.0, both = 0.0, truth = 0.0, rest = 0.0;
    for (size_t j = 0; j < faces.size(); ++j) {
        const double area = Vreo::Contours::GetFaceArea(faces, vertices, j);
        if (faces[j].part != label) {
            rest += faces[j].label == 0 ? area : 0.0;
            continue;
        }
        cut += area;
        const PointD centre = (vertices[faces[j].corner0].position + vertices[faces[j].corner1].position +
                               vertices[faces[j].corner2].position) * (1.0 / 3.0);
        const int32_t origin = locator.Find(centre);
        if (origin >= 0 && jaw.faceTooth[static_cast<size_t>(origin)] == tooth)
            both += area;
    }
    for (size_t f = 0; f < jaw.faceTooth.size(); ++f) {
        if (jaw.faceTooth[f] != tooth)
            continue;
        const uint32_t* c = object.faces[f].vertices;
        const PointD p0(object.vertices[c[0]].position);
        truth += (PointD(object.vertices[c[1]].position) - p0).Cross(PointD(object.vertices[c[2]].position) - p0).Length() * 0.5;
    }
    EXPECT_GE(both / (cut + truth - both), 0.9) << cut << " " << truth << " " << both;
    EXPECT_GT(rest, cut); // the gum is the largest

    const auto crownUses = EdgeUses(faces, [label](const ContourFace& f) { return f.part == label; });
    const auto restUses = EdgeUses(faces, [label](const ContourFace& f) { return f.part != label; });
    size_t border = 0;
    for (const auto& use : crownUses) {
        ASSERT_LE(use.second, 2);
        if (use.second != 1)
            continue;
        ++border;
        const auto other = restUses.find(use.first);
        ASSERT_NE(other, restUses.end());
        EXPECT_EQ(other->second, 1);
    }
    ContourFaces crown;
    for (const ContourFace& f : faces) {
        if (f.part == label) {
            crown.push_back(f);
            crown.back().label = 0;
        }
    }
    std::vector<BorderEdge> loop;
    ToothContour probe(nullptr);
    ASSERT_TRUE(probe.FindShapeBorder(crown, vertices, loop, false));
    EXPECT_EQ(loop.size(), border + 1);
    EXPECT_EQ(loop.front().from, loop.back().from);
}

// One case a seed: each is a process of its own under CTest, so that the
// seeds run side by side.
class ArchCutSeedTest : public ArchCutTest, public ::testing::WithParamInterface<uint32_t>
{
};

TEST_P(ArchCutSeedTest, EveryToothIsCutOutWholeAndTheGumKeepsTheRest)
{
    ASSERT_TRUE(s_recontoured);
    {
        const uint32_t seed = GetParam();
        SCOPED_TRACE(seed);
        ASSERT_TRUE(Recontour(seed));
        // A sound contour never steps back on itself (the paths to and from
        // a pick used to share their last edge: a spur of 180 degrees).
        for (const auto& entry : s_document->toothContours)
            EXPECT_GT(SharpestTurn(*entry.second), kMostTurn) << entry.first;
        for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
            SCOPED_TRACE(jaw->typeCode);
            TestSupport::LogCapture log("contours");
            const GeometryObject* object = s_document->GetGeometryObjectOfType(jaw->typeCode);
            ASSERT_NE(object, nullptr);
            const FaceLocator locator(*object);
            ContourFaces faces;
            ContourVertices vertices;
            Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
            ASSERT_EQ(faces.size(), object->faceCount);
            double before = 0.0;
            for (size_t j = 0; j < faces.size(); ++j)
                before += Vreo::Contours::GetFaceArea(faces, vertices, j);

            std::vector<int32_t> teeth;
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                teeth.push_back(tooth.toothIndex);
            std::sort(teeth.begin(), teeth.end());
            HistorySet set;
            std::vector<int32_t> candidates;
            size_t cut = 0;
            for (int32_t t : teeth) {
                SCOPED_TRACE(t);
                ToothContour* contour = s_document->GetContourOfTooth(t);
                ASSERT_NE(contour, nullptr);
                contour->SetupNeighbours(t);
                contour->OrientContour(t, &set);
                contour->UpdatePointFaces(faces, vertices, &set);
                contour->GatherRegionFaces(faces, vertices, candidates, s_document->GetToothBracket(t));
                // The clipping run stops the jaw at a tooth that cannot be cut;
                // here the mesh goes back to how it was and the next tooth is
                // tried, so that one failure does not hide the others.
                const ContourFaces facesBefore = faces;
                const ContourVertices verticesBefore = vertices;
                const bool clipped = contour->ClipToothByToothContour(faces, vertices, candidates);
                Vreo::Contours::RemoveMarkedFaces(faces);
                // Every cut line runs along edges of the mesh as it is after
                // all planes split it (a later plane splitting an edge of an
                // earlier cut line, not its neighbour's, used to leave that
                // line with an edge no face has, and the crown unseparated).
                if (clipped) {
                    const auto uses = EdgeUses(faces, [](const ContourFace&) { return true; });
                    for (size_t k = 0; k < contour->clipPlanes.size(); ++k) {
                        for (const BorderEdge& e : contour->clipPlanes[k].cutEdges) {
                            const auto key = std::make_pair(static_cast<uint32_t>(std::min(e.from, e.to)),
                                                            static_cast<uint32_t>(std::max(e.from, e.to)));
                            EXPECT_EQ(uses.count(key), 1u) << "plane " << k << " edge " << e.from << "-" << e.to;
                        }
                    }
                }
                if (!clipped || !contour->FindClipedTeeth(faces, vertices, t + 11)) {
                    ADD_FAILURE() << "tooth " << t << " not cut (" << (clipped ? "pieces" : "planes")
                                  << "): its contour turns by "
                                  << std::acos(SharpestTurn(*contour)) * 180.0 / 3.141592653589793 << " degrees";
                    faces = facesBefore;
                    vertices = verticesBefore;
                    continue;
                }
                ++cut;
                ExpectCrownCutWhole(faces, vertices, locator, *jaw, *object, t);
            }
            EXPECT_EQ(cut, jaw->teeth.size());
            EXPECT_EQ(log.Count("edge connected with"), 0);

            // Nothing lost, nothing doubled, no crack: the pieces together are
            // the closed jaw, every edge held by two faces; no vertex undefined.
            double after = 0.0;
            for (size_t j = 0; j < faces.size(); ++j)
                after += Vreo::Contours::GetFaceArea(faces, vertices, j);
            EXPECT_NEAR(after, before, before * 1e-9);
            for (const auto& use : EdgeUses(faces, [](const ContourFace&) { return true; }))
                ASSERT_EQ(use.second, 2) << use.first.first << "-" << use.first.second;
            for (const ContourFace& f : faces) {
                for (int c = 0; c < 3; ++c) {
                    const PointD& p = vertices[f.Corner(c)].position;
                    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArchCutSeedTest, ::testing::ValuesIn(kArchSeeds));

// Tooth 42 as contoured under the second seed has a segment of 0.09 mm
// (the only contour of the sample under the first two seeds that fails
// unprepared): its plane finds no cut line at any angle, and the clipping
// stops there. Prepared, the step is merged with a neighbour and the tooth
// cuts.
TEST_F(ArchCutTest, AStepTooShortToCutIsMergedBeforeThePlanesAreMade)
{
    constexpr int32_t kTooth = 25; // 42
    ASSERT_TRUE(Recontour(kArchSeeds[1]));
    const GeometryObject* object = s_document->GetGeometryObjectOfType(s_arches->lower.typeCode);
    ASSERT_NE(object, nullptr);
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared);
        TestSupport::LogCapture log("contours");
        ContourFaces faces;
        ContourVertices vertices;
        Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
        ToothContour contour(*s_document->GetContourOfTooth(kTooth));
        // The points keep the object's faces, which are the working mesh's.
        for (const GeometryObjectPoint& p : contour.points)
            ASSERT_TRUE(p.faceIndex >= 0 && static_cast<size_t>(p.faceIndex) < faces.size());
        // A copy: no records, the document's contour is left as it is.
        contour.SetupNeighbours(kTooth);
        contour.OrientContour(kTooth, nullptr);
        if (prepared)
            contour.UpdatePointFaces(faces, vertices, nullptr);
        std::vector<int32_t> candidates;
        contour.GatherRegionFaces(faces, vertices, candidates, s_document->GetToothBracket(kTooth));
        const bool clipped = contour.ClipToothByToothContour(faces, vertices, candidates);
        double shortest = 1e9;
        for (const ContourClipPlane& plane : contour.clipPlanes)
            shortest = std::min(shortest, (plane.segmentEnd - plane.segmentStart).Length());
        if (prepared) {
            ASSERT_TRUE(clipped);
            EXPECT_GE(shortest, 0.2);
            Vreo::Contours::RemoveMarkedFaces(faces);
            EXPECT_TRUE(contour.FindClipedTeeth(faces, vertices, kTooth + 11));
            continue;
        }
        EXPECT_FALSE(clipped);
        EXPECT_LT(shortest, 0.2);
        EXPECT_EQ(log.Count("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = 35"), 1);
        // The plane it stopped at is the first without a cut line: the short one.
        const auto stopped = std::find_if(contour.clipPlanes.begin(), contour.clipPlanes.end(),
                                          [](const ContourClipPlane& plane) { return plane.cutEdges.empty(); });
        ASSERT_NE(stopped, contour.clipPlanes.end());
        EXPECT_LT((stopped->segmentEnd - stopped->segmentStart).Length(), 0.2);
    }
}

// A point far off the jaw widens the box of the corner grid beyond what is
// indexed directly: the grid then finds its cells by their keys. The far
// point has no face and goes; every other point keeps the face the direct
// index gives it.
TEST_F(ArchCutTest, PointFacesAreTheSameWhenTheGridBoxIsTooLargeToIndexDirectly)
{
    ASSERT_TRUE(s_recontoured);
    const GeometryObject* object = s_document->GetGeometryObjectOfType(s_arches->lower.typeCode);
    ASSERT_NE(object, nullptr);
    ContourFaces faces;
    ContourVertices vertices;
    Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
    size_t compared = 0;
    for (const Vreo::App::SampleTooth& tooth : s_arches->lower.teeth) {
        SCOPED_TRACE(tooth.toothIndex);
        ToothContour direct(*s_document->GetContourOfTooth(tooth.toothIndex));
        ASSERT_GE(direct.points.size(), 3u);
        ToothContour keyed(direct);
        GeometryObjectPoint far = keyed.points[0];
        far.point = far.point + Point(400.0f, 400.0f, 400.0f);
        keyed.points.insert(keyed.points.begin() + 1, far);
        direct.UpdatePointFaces(faces, vertices, nullptr);
        keyed.UpdatePointFaces(faces, vertices, nullptr);
        ASSERT_EQ(keyed.points.size(), direct.points.size());
        for (size_t i = 0; i < direct.points.size(); ++i) {
            EXPECT_EQ(keyed.points[i].faceIndex, direct.points[i].faceIndex) << i;
            EXPECT_EQ(keyed.points[i].point, direct.points[i].point) << i;
        }
        compared += direct.points.size();
    }
    EXPECT_GT(compared, 0u);
}

// The points' faces and the region read in one pass over the mesh are the
// ones the two steps give one after the other: points, dropped points, the
// list and every vertex's state, with marked faces and stale states about, a
// point off the jaw, and a tooth without its bracket's region.
TEST_F(ArchCutTest, PointFacesAndTheRegionReadTogetherAreTheOnesReadInTurn)
{
    ASSERT_TRUE(s_recontoured);
    std::mt19937 random(5);
    size_t teeth = 0, marked = 0;
    for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
        const GeometryObject* object = s_document->GetGeometryObjectOfType(jaw->typeCode);
        ASSERT_NE(object, nullptr);
        ContourFaces faces;
        ContourVertices vertices;
        Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
        for (ContourFace& f : faces)
            f.marker = random() % 5 == 0;
        for (ContourClipRecord& v : vertices)
            v.state = static_cast<int32_t>(random() % 3) - 1;
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            const int32_t t = tooth.toothIndex;
            SCOPED_TRACE(t);
            ToothContour inTurn(*s_document->GetContourOfTooth(t));
            inTurn.SetupNeighbours(t);
            inTurn.OrientContour(t, nullptr);
            if (teeth % 3 == 1) {
                GeometryObjectPoint far = inTurn.points[0];
                far.point = far.point + Point(0.0f, 0.0f, 60.0f);
                inTurn.points.insert(inTurn.points.begin() + 2, far);
            }
            ToothContour together(inTurn);
            const Vreo::Brackets::Bracket* bracket = teeth % 4 == 3 ? nullptr : s_document->GetToothBracket(t);
            ContourVertices otherVertices = vertices;
            HistorySet inTurnSet, togetherSet;
            std::vector<int32_t> inTurnList, togetherList = {7};
            inTurn.UpdatePointFaces(faces, vertices, &inTurnSet);
            inTurn.GatherRegionFaces(faces, vertices, inTurnList, bracket);
            together.UpdatePointFacesAndGatherRegion(faces, otherVertices, &togetherSet, togetherList, bracket);
            ASSERT_EQ(together.points.size(), inTurn.points.size());
            for (size_t i = 0; i < inTurn.points.size(); ++i) {
                EXPECT_EQ(together.points[i].faceIndex, inTurn.points[i].faceIndex) << i;
                EXPECT_EQ(together.points[i].point, inTurn.points[i].point) << i;
            }
            EXPECT_EQ(togetherSet.GetCount(), inTurnSet.GetCount());
            EXPECT_EQ(togetherList, inTurnList);
            EXPECT_FALSE(inTurnList.empty());
            size_t differ = 0;
            for (size_t k = 0; k < vertices.size(); ++k)
                differ += otherVertices[k].state != vertices[k].state ? 1 : 0;
            EXPECT_EQ(differ, 0u);
            for (const int32_t j : inTurnList)
                marked += faces[static_cast<size_t>(j)].marker ? 1 : 0;
            ++teeth;
        }
    }
    EXPECT_GT(teeth, 8u);
    EXPECT_GT(marked, 0u);
}

// The near faces of the planes and the faces stitched across the split
// edges are looked for in a cell grid; the whole candidate list gives the
// same cut of every tooth of both jaws, face for face and vertex for vertex.
TEST_F(ArchCutTest, TheGridSearchCutsAsTheWholeCandidateListDoes)
{
    ASSERT_TRUE(s_recontoured);
    const auto sameFaces = [](const ContourFaces& a, const ContourFaces& b) {
        if (a.size() != b.size())
            return false;
        for (size_t j = 0; j < a.size(); ++j) {
            if (!SameFace(a[j], b[j]))
                return false;
        }
        return true;
    };
    const auto sameVertices = [](const ContourVertices& a, const ContourVertices& b) {
        if (a.size() != b.size())
            return false;
        for (size_t v = 0; v < a.size(); ++v) {
            const PointD& p = a[v].position;
            const PointD& q = b[v].position;
            if (p.x != q.x || p.y != q.y || p.z != q.z || a[v].state != b[v].state)
                return false;
        }
        return true;
    };
    size_t compared = 0;
    for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
        SCOPED_TRACE(jaw->typeCode);
        const GeometryObject* object = s_document->GetGeometryObjectOfType(jaw->typeCode);
        ASSERT_NE(object, nullptr);
        ContourFaces faces[2];
        ContourVertices vertices[2];
        for (int k = 0; k < 2; ++k)
            Vreo::Contours::AppendObjectToWorkingMesh(*object, faces[k], vertices[k]);
        std::vector<int32_t> teeth;
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
            teeth.push_back(tooth.toothIndex);
        std::sort(teeth.begin(), teeth.end());
        for (int32_t t : teeth) {
            SCOPED_TRACE(t);
            bool cut[2] = {false, false};
            std::vector<int32_t> candidates[2];
            for (int k = 0; k < 2; ++k) {
                // A copy of the contour each way: the document's stays as it is.
                ToothContour contour(*s_document->GetContourOfTooth(t));
                contour.SetupNeighbours(t);
                contour.OrientContour(t, nullptr);
                contour.UpdatePointFaces(faces[k], vertices[k], nullptr);
                contour.GatherRegionFaces(faces[k], vertices[k], candidates[k], s_document->GetToothBracket(t));
                cut[k] = contour.ClipToothByToothContour(faces[k], vertices[k], candidates[k], k == 0);
                Vreo::Contours::RemoveMarkedFaces(faces[k]);
                cut[k] = cut[k] && contour.FindClipedTeeth(faces[k], vertices[k], t + 11);
            }
            EXPECT_EQ(cut[0], cut[1]);
            EXPECT_EQ(candidates[0], candidates[1]);
            ASSERT_TRUE(sameFaces(faces[0], faces[1]));
            ASSERT_TRUE(sameVertices(vertices[0], vertices[1]));
            compared += cut[0] ? 1 : 0;
        }
    }
    EXPECT_EQ(compared, s_arches->upper.teeth.size() + s_arches->lower.teeth.size());
}

TEST_F(ArchCutTest, TheRegionJoinFindsTheTeethTheWholeJawJoinFinds)
{
    ASSERT_TRUE(s_recontoured);
    for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
        SCOPED_TRACE(jaw->typeCode);
        const GeometryObject* object = s_document->GetGeometryObjectOfType(jaw->typeCode);
        ASSERT_NE(object, nullptr);
        ContourFaces faces;
        ContourVertices vertices;
        Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
        std::vector<int32_t> teeth;
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
            teeth.push_back(tooth.toothIndex);
        std::sort(teeth.begin(), teeth.end());
        Vreo::Contours::TeethJoin join;
        std::vector<int32_t> candidates;
        size_t cut = 0;
        for (int32_t t : teeth) {
            SCOPED_TRACE(t);
            ToothContour contour(*s_document->GetContourOfTooth(t));
            contour.SetupNeighbours(t);
            contour.OrientContour(t, nullptr);
            contour.UpdatePointFaces(faces, vertices, nullptr);
            contour.GatherRegionFaces(faces, vertices, candidates, s_document->GetToothBracket(t));
            ASSERT_TRUE(contour.ClipToothByToothContour(faces, vertices, candidates));
            ContourFaces whole = faces;
            Vreo::Contours::RemoveMarkedFaces(whole);
            ASSERT_TRUE(contour.FindClipedTeeth(whole, vertices, t + 11));
            ASSERT_TRUE(contour.FindClipedTeeth(faces, vertices, candidates, t + 11, join));
            ASSERT_EQ(faces.size(), whole.size());
            for (size_t j = 0; j < faces.size(); ++j)
                ASSERT_TRUE(SameFace(faces[j], whole[j])) << j;
            ++cut;
        }
        // Every tooth after the first is found about its region.
        EXPECT_EQ(join.regionJoins + 1, cut);
    }
}

TEST_F(ArchCutTest, AContourWithoutPointsOrWithOneFails)
{
    ASSERT_TRUE(s_recontoured);
    const GeometryObject* object = s_document->GetGeometryObjectOfType(s_arches->lower.typeCode);
    ContourFaces faces;
    ContourVertices vertices;
    Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
    std::vector<int32_t> candidates(faces.size());
    for (size_t j = 0; j < faces.size(); ++j)
        candidates[j] = static_cast<int32_t>(j);
    TestSupport::LogCapture log("contours");
    ToothContour contour(s_document);
    contour.clipPlanes.resize(3);
    EXPECT_FALSE(contour.ClipToothByToothContour(faces, vertices, candidates));
    EXPECT_EQ(contour.clipPlanes.size(), 3u);
    EXPECT_TRUE(log.Messages().isEmpty());

    // One point: a segment of no length that no face is near.
    contour.points.push_back(s_arches->lower.teeth[2].picks[0]);
    const size_t faceCount = faces.size(), vertexCount = vertices.size();
    EXPECT_FALSE(contour.ClipToothByToothContour(faces, vertices, candidates));
    ASSERT_EQ(contour.clipPlanes.size(), 1u);
    EXPECT_EQ(contour.clipPlanes[0].previousPlane, 0);
    EXPECT_EQ(contour.clipPlanes[0].nextPlane, 0);
    EXPECT_EQ(log.Count("TestClip nearest faces not found"), 36);
    EXPECT_EQ(log.Count("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = 35"), 1);
    EXPECT_EQ(faces.size(), faceCount);
    EXPECT_EQ(vertices.size(), vertexCount);

    // A point of an object the model does not have.
    contour.points[0].objectType = 0x7777;
    EXPECT_FALSE(contour.ClipToothByToothContour(faces, vertices, candidates));
    EXPECT_EQ(log.Count("ToothContour::ClipToothByToothContour object not found"), 1);
}

} // namespace
