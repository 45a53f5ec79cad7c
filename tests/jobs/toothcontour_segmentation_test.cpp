// Teeth segmentation: the jaw's holes filled, the root cone and its band to
// the crown, and the whole run on the sample arches (the teeth cut out, the
// jaw closed, every tooth closed with its cone, one undo step each).
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"
#include "math/geometryobjecttypes.h"
#include "sampledocumenttest.h"
#include "studies/study.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"
#include "support/throwingprogress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <map>
#include <new>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Vreo::Contours::BorderEdge;
using Vreo::Contours::ContourClipRecord;
using Vreo::Contours::ContourFace;
using Vreo::Contours::ContourFaces;
using Vreo::Contours::ContourVertices;
using Vreo::Contours::kMadeFace;
using Vreo::Contours::kNewFace;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobContour;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Vreo::Math::PointD;

constexpr double kPi = 3.141592653589793;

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
        faces.push_back(f);
    }
};

// Directed edge -> uses; faces with a repeated corner are left out.
using DirectedUses = std::map<std::pair<uint32_t, uint32_t>, int>;

template <typename Face> DirectedUses DirectedEdges(const std::vector<Face>& faces, uint32_t (*corner)(const Face&, int))
{
    DirectedUses uses;
    for (const Face& f : faces) {
        const uint32_t c[3] = {corner(f, 0), corner(f, 1), corner(f, 2)};
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            continue;
        for (int k = 0; k < 3; ++k)
            ++uses[{c[k], c[(k + 1) % 3]}];
    }
    return uses;
}

uint32_t ContourCorner(const ContourFace& f, int k)
{
    return f.Corner(k);
}

uint32_t ObjectCorner(const Vreo::Geometry::MeshFace& f, int k)
{
    return f.vertices[k];
}

// Closed and wound one way: every directed edge once, its reverse once.
// Returns the number of edges that break it.
size_t OpenEdges(const DirectedUses& uses)
{
    size_t open = 0;
    for (const auto& use : uses) {
        const auto back = uses.find({use.first.second, use.first.first});
        if (use.second != 1 || back == uses.end() || back->second != 1)
            ++open;
    }
    return open;
}

// Edges whose two directions are not used equally often (a border, or a
// face wound against its neighbours).
size_t UnbalancedEdges(const DirectedUses& uses)
{
    size_t unbalanced = 0;
    for (const auto& use : uses) {
        const auto back = uses.find({use.first.second, use.first.first});
        if (back == uses.end() || back->second != use.second)
            ++unbalanced;
    }
    return unbalanced;
}

DirectedUses ObjectEdges(const GeometryObject& object)
{
    std::vector<Vreo::Geometry::MeshFace> faces(object.faces.get(), object.faces.get() + object.faceCount);
    return DirectedEdges(faces, ObjectCorner);
}

// Tooth 12 (index 1) with points (i, 0, 0), i = 0..9, beside tooth 11 at
// height y with points (j, y, 0), j = 3..6.
class ContactZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        own = new ToothContour(&document);
        own->SetToothIndex(1);
        for (int i = 0; i < 10; ++i)
            own->points.push_back(At(i, 0.0));
        left = new ToothContour(&document);
        left->SetToothIndex(0);
        document.toothContours[1] = own;
        document.toothContours[0] = left;
        own->leftNeighbour = 0;
        GeometryObjectPoint e0, e1;
        e1.point = Point(0, 0, 1);
        document.brackets[1].settings.SetAxisEntries(e0, e1);
    }
    void TearDown() override
    {
        for (auto& entry : document.toothContours)
            delete entry.second;
        document.toothContours.clear();
    }
    static GeometryObjectPoint At(double x, double y)
    {
        GeometryObjectPoint p;
        p.point = Point(float(x), float(y), 0.0f);
        return p;
    }
    void PlaceLeft(double y)
    {
        left->points.clear();
        for (int j = 3; j <= 6; ++j)
            left->points.push_back(At(j, y));
    }

    Geometry document{nullptr};
    ToothContour* own = nullptr;
    ToothContour* left = nullptr;
};

TEST_F(ContactZoneTest, TheStretchCloserThanTwoGivesTheContactsEnds)
{
    struct Case
    {
        const char* what;
        double y;       // of the neighbour's points
        int ownPoints;  // 10, or 1
        int neighbour;  // the left neighbour index
        bool found;
        PointD nearest, start, end;
        bool bent = false; // the neighbour's points bend away but at x = 4.4
    };
    const Case cases[] = {
        // Forward from point 3 the last close pair is (p7, q6), backward (p2, q3).
        {"1.5 apart", 1.5, 10, 0, true, PointD(3, 0, 0), PointD(6.5, 0.75, 0), PointD(2.5, 0.75, 0)},
        // Never closer than 2: no contact, and none kept from before.
        {"3 apart", 3.0, 10, 0, false, PointD(3, 0, 0), PointD(), PointD()},
        {"one point", 1.5, 1, 0, false, PointD(0, 0, 0), PointD(), PointD()},
        {"no left neighbour", 1.5, 10, -1, false, PointD(), PointD(), PointD()},
        // Closer than 2 at one place only, the ends half a unit apart: the
        // teeth do not touch (a gap opened there could not be bridged), the
        // ends are kept for the cones.
        {"close at one place", 1.9, 10, 0, false, PointD(4, 0, 0), PointD(4.7, 0.95, 0), PointD(4.2, 0.95, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceLeft(c.y);
        if (c.bent)
            left->points = {At(3, 3.5), At(4.4, c.y), At(6, 3.5)};
        own->points.resize(static_cast<size_t>(c.ownPoints));
        own->leftNeighbour = c.neighbour;
        // An earlier run's contact.
        own->contactStart = PointD(9, 9, 9);
        own->contactEnd = PointD(8, 8, 8);
        own->contactFound = true;
        own->SpotContactZone();
        EXPECT_EQ(own->contactFound, c.found);
        EXPECT_LT((own->contactNearest - c.nearest).Length(), 1e-6);
        EXPECT_LT((own->contactStart - c.start).Length(), 1e-6);
        EXPECT_LT((own->contactEnd - c.end).Length(), 1e-6);
        // A contact edge only where a contact was found.
        Mesh mesh;
        mesh.AddVertex(6.4, 0.7);
        mesh.AddVertex(2.6, 0.7);
        mesh.AddVertex(4.5, 3.0);
        mesh.AddFace(0, 1, 2);
        own->contactEdge.reset(new BorderEdge{2, 2, 0, 0});
        own->SetContactEdge(mesh.faces, mesh.vertices, {0});
        ASSERT_EQ(own->contactEdge != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(own->contactEdge->from, 0);
            EXPECT_EQ(own->contactEdge->to, 1);
        }
        own->points.clear();
        for (int i = 0; i < 10; ++i)
            own->points.push_back(At(i, 0.0));
    }
}

TEST_F(ContactZoneTest, TheGumIsOpenedBetweenThePlanesNearTheEnds)
{
    PlaceLeft(1.5);
    own->SpotContactZone();
    ASSERT_TRUE(own->contactFound);
    // A = (6.5, 0.75), B = (2.5, 0.75): the slab runs from x = 2.1 to 6.9.
    struct Case
    {
        const char* what;
        PointD q;
        uint8_t label;
        bool marked;
    };
    const Case cases[] = {{"1.9 from A, 0.5 beyond its plane", PointD(7.4, 0.75 + 1.6733, 0), 0, false},
                          {"1.7 from A inside the slab", PointD(6.4, 0.75 + 1.6733, 0), 0, true},
                          {"near B inside", PointD(2.3, 0.5, 0), 0, true},
                          {"inside but 2.5 from both", PointD(4.5, 3.0, 0), 0, false},
                          {"a crown face", PointD(6.4, 0.75, 0), 27, false}};
    Mesh mesh;
    std::vector<int32_t> list;
    for (const Case& c : cases) {
        const uint32_t a = mesh.AddVertex(c.q.x + 0.1, c.q.y), b = mesh.AddVertex(c.q.x - 0.1, c.q.y),
                       d = mesh.AddVertex(c.q.x, c.q.y);
        mesh.AddFace(a, b, d);
        mesh.faces.back().label = c.label;
        list.push_back(static_cast<int32_t>(mesh.faces.size() - 1));
    }
    own->OpenContactGap(mesh.faces, mesh.vertices, list, 1);
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(mesh.faces[k].marker, cases[k].marked) << cases[k].what;
    // Without a bracket of the tooth nothing is opened.
    for (ContourFace& f : mesh.faces)
        f.marker = false;
    own->OpenContactGap(mesh.faces, mesh.vertices, list, 5);
    for (const ContourFace& f : mesh.faces)
        EXPECT_FALSE(f.marker);
}

// A loop of n edges round a circle of radius 5.
Mesh Ring(uint32_t n, std::vector<BorderEdge>& loop)
{
    Mesh mesh;
    for (uint32_t i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        mesh.AddVertex(5.0 * std::cos(a), 5.0 * std::sin(a), 0.0);
    }
    for (uint32_t i = 0; i < n; ++i)
        loop.push_back(BorderEdge{static_cast<int32_t>(i), static_cast<int32_t>((i + 1) % n), 0, 0});
    return mesh;
}

TEST(JawHoleFillingTest, RingsHalveTheLoopAndTheFanClosesIt)
{
    const float across[4] = {0.1f, 0.3f, 0.3f, 0.2f};
    const float height[4] = {0.0f, 0.6f, 0.25f, 0.1f};
    struct Case
    {
        uint32_t edges;
        size_t faces;
        size_t vertices;
    };
    // 32: 48 + 24 + 12 + 6 faces in the rings and 2 in the fan, 16 + 8 + 4 + 2
    // copies and the centre; 5: 8 + 5 + 3 + 2 + 1 faces, 3 + 2 + 1 + 1 copies.
    for (const Case& c : {Case{32, 92, 31}, Case{5, 19, 8}}) {
        SCOPED_TRACE(c.edges);
        std::vector<BorderEdge> loop;
        Mesh mesh = Ring(c.edges, loop);
        EXPECT_TRUE(Vreo::Contours::FillLoopByRings(mesh.faces, mesh.vertices, loop, PointD(), across, height, 4));
        EXPECT_EQ(mesh.faces.size(), c.faces);
        EXPECT_EQ(mesh.vertices.size() - c.edges, c.vertices);
        for (const ContourFace& f : mesh.faces) {
            EXPECT_EQ(f.flags, kNewFace);
            EXPECT_EQ(f.label, 0);
        }
        if (c.edges == 32) {
            // The loop's edges in the loop's direction, the fill closed
            // against the loop: only the loop's edges are left single. (The
            // last loop of two edges on the same two corners is fanned too:
            // that edge is held four times, twice each way.)
            const DirectedUses uses = DirectedEdges(mesh.faces, ContourCorner);
            size_t single = 0;
            for (const auto& use : uses) {
                if (uses.count({use.first.second, use.first.first}) == 0) {
                    ++single;
                    EXPECT_EQ((use.first.first + 1) % 32, use.first.second);
                }
            }
            EXPECT_EQ(single, 32u);
            EXPECT_EQ(UnbalancedEdges(uses), 32u);
            // The copies move across by 0.1, 0.4, 0.7, 0.9 of the way.
            const double first = PointD(mesh.vertices[33].position).Length();
            EXPECT_NEAR(first, 4.5, 1e-6); // the fractions are floats
        }
    }
}

// A plate of 1 mm cells wound as a scan, with square holes cut out.
Mesh Plate(int cells, const std::vector<std::pair<int, int>>& holes, int holeSize)
{
    Mesh mesh;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i)
            mesh.AddVertex(i, j, 0.0);
    }
    const auto at = [cells](int i, int j) { return static_cast<uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            bool inHole = false;
            for (const auto& h : holes)
                inHole = inHole || (i >= h.first && i < h.first + holeSize && j >= h.second && j < h.second + holeSize);
            if (inHole)
                continue;
            mesh.AddFace(at(i, j), at(i, j + 1), at(i + 1, j));
            mesh.AddFace(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
        }
    }
    return mesh;
}

TEST(JawHoleFillingTest, EveryBorderLoopIsFilledInTheWindingOfTheMesh)
{
    Mesh mesh = Plate(24, {{3, 3}, {14, 12}}, 6);
    const size_t before = mesh.faces.size();
    EXPECT_EQ(Vreo::Contours::CollectBorderEdges(mesh.faces, mesh.vertices).size(), 96u + 24u + 24u);
    EXPECT_TRUE(Vreo::Contours::FillJawHoles(mesh.faces, mesh.vertices));
    EXPECT_GT(mesh.faces.size(), before);
    EXPECT_TRUE(Vreo::Contours::CollectBorderEdges(mesh.faces, mesh.vertices).empty());
    EXPECT_EQ(UnbalancedEdges(DirectedEdges(mesh.faces, ContourCorner)), 0u);
    // Nothing of the plate changed.
    for (size_t j = 0; j < before; ++j)
        EXPECT_EQ(mesh.faces[j].flags, 0);
}

TEST(JawHoleFillingTest, ABorderTableKeptUpOverAPlateGivesTheBorderEdgesOfTheWholeMesh)
{
    // A plate's border taken once, then a few faces at a time (now and then
    // many), vertex 0 in many of them, some labelled, some reaching vertices
    // still to come; each time as the whole mesh gives them.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> chance(0, 19);
    Mesh mesh = Plate(20, {{3, 3}, {12, 10}}, 4);
    Vreo::Contours::BorderEdgeTable table;
    for (int step = 0; step < 120; ++step) {
        const auto n = static_cast<uint32_t>(mesh.vertices.size());
        std::uniform_int_distribution<uint32_t> vertex(0, n + 2);
        const uint32_t count = step == 0 ? 0 : (chance(random) == 0 ? 80 : 1 + chance(random) % 3);
        for (uint32_t k = 0; k < count; ++k) {
            mesh.AddFace(chance(random) < 6 ? 0 : vertex(random), vertex(random), vertex(random));
            mesh.faces.back().label = chance(random) == 0 ? 3 : 0;
        }
        if (chance(random) < 3)
            mesh.vertices.resize(mesh.vertices.size() + 1 + chance(random) % 2);
        ContourFaces whole = mesh.faces;
        const std::vector<BorderEdge> expected = Vreo::Contours::CollectBorderEdges(whole, mesh.vertices);
        const std::vector<BorderEdge> edges = table.Collect(mesh.faces, mesh.vertices);
        ASSERT_EQ(edges.size(), expected.size()) << step;
        for (size_t e = 0; e < edges.size(); ++e) {
            EXPECT_EQ(edges[e].from, expected[e].from) << step << " " << e;
            EXPECT_EQ(edges[e].to, expected[e].to) << step << " " << e;
        }
        // The labelled faces marked as the whole mesh marks them.
        for (size_t j = 0; j < mesh.faces.size(); ++j)
            EXPECT_EQ(mesh.faces[j].marker, whole[j].marker) << step << " " << j;
    }
}

TEST(JawHoleFillingTest, ALoopIsCutToItsShorterPartBetweenTwoVertices)
{
    // A square of side 4 in 16 edges: s = 0, e = 8 halves it exactly (the
    // part from s to e is filled), e = 4 keeps the quarter 0..4.
    struct Case
    {
        int32_t e;
        size_t kept;
    };
    for (const Case& c : {Case{8, 8}, Case{4, 4}, Case{12, 4}}) {
        SCOPED_TRACE(c.e);
        Mesh mesh;
        std::vector<BorderEdge> loop;
        for (int k = 0; k < 16; ++k) {
            const int side = k / 4, step = k % 4;
            const double p[4][2] = {{double(step), 0.0}, {4.0, double(step)}, {4.0 - step, 4.0}, {0.0, 4.0 - step}};
            mesh.AddVertex(p[side][0], p[side][1]);
            loop.push_back(BorderEdge{k, (k + 1) % 16, 0, 0});
        }
        ASSERT_TRUE(Vreo::Contours::CloseBorderLoop(mesh.faces, mesh.vertices, loop, 0, c.e));
        // Four bridge vertices, then the fill's own.
        const DirectedUses uses = DirectedEdges(mesh.faces, ContourCorner);
        for (int k = 0; k < 16; ++k) {
            const bool filled = uses.count({uint32_t(k), uint32_t((k + 1) % 16)}) != 0;
            const bool inKept = c.e == 12 ? k >= 12 : k < c.e;
            EXPECT_EQ(filled, inKept) << k;
        }
        // The bridge runs straight from the kept part's last vertex to its first.
        const bool keepOne = c.e != 12;
        const PointD last = mesh.vertices[static_cast<size_t>(keepOne ? c.e : 0)].position;
        const PointD head = mesh.vertices[static_cast<size_t>(keepOne ? 0 : c.e)].position;
        for (int k = 1; k <= 4; ++k) {
            const PointD expected = last + (head - last) * (0.2 * k);
            EXPECT_LT((mesh.vertices[15 + static_cast<size_t>(k)].position - expected).Length(), 1e-12) << k;
        }
    }
    Mesh mesh;
    std::vector<BorderEdge> empty;
    EXPECT_FALSE(Vreo::Contours::CloseBorderLoop(mesh.faces, mesh.vertices, empty, 0, 1));
    std::vector<BorderEdge> loop;
    Mesh ring = Ring(8, loop);
    EXPECT_FALSE(Vreo::Contours::CloseBorderLoop(ring.faces, ring.vertices, loop, 99, 1));
    EXPECT_TRUE(ring.faces.empty());
    EXPECT_EQ(ring.vertices.size(), 8u);
}

TEST(JawHoleFillingTest, AScanBorderStaysOpenWhileTheCutsAreFilled)
{
    // A plate of 24 cells whose outer border is the scan's own: a hole
    // inside is filled whole; a hole reaching the border (a notch) is closed
    // by a bridge across its mouth, the rest of the border left open.
    struct Case
    {
        const char* what;
        std::pair<int, int> hole;
        size_t bridges;
    };
    for (const Case& c : {Case{"a hole inside", {8, 8}, 0}, Case{"a notch in the border", {0, 8}, 1}}) {
        SCOPED_TRACE(c.what);
        Mesh whole = Plate(24, {}, 0);
        const Vreo::Contours::ScanBorder scanBorder = Vreo::Contours::ScanBorder::Of(whole.faces, whole.vertices);
        Mesh mesh = Plate(24, {c.hole}, 6);
        const size_t before = mesh.vertices.size();
        std::vector<BorderEdge> cut, own;
        for (const BorderEdge& edge : Vreo::Contours::CollectBorderEdges(mesh.faces, mesh.vertices))
            (scanBorder.Holds(edge) ? own : cut).push_back(edge);
        ASSERT_FALSE(cut.empty());
        EXPECT_TRUE(Vreo::Contours::FillJawHoles(mesh.faces, mesh.vertices, nullptr, &scanBorder));
        // Left open: the scan's own edges and each bridge's five.
        const std::vector<BorderEdge> after = Vreo::Contours::CollectBorderEdges(mesh.faces, mesh.vertices);
        size_t kept = 0, bridge = 0;
        for (const BorderEdge& edge : after) {
            if (scanBorder.Holds(edge))
                ++kept;
            else
                bridge += static_cast<size_t>(edge.from) >= before || static_cast<size_t>(edge.to) >= before ? 1 : 0;
        }
        EXPECT_EQ(kept, own.size());
        EXPECT_EQ(bridge, 5 * c.bridges);
        EXPECT_EQ(after.size(), kept + bridge);
        EXPECT_EQ(UnbalancedEdges(DirectedEdges(mesh.faces, ContourCorner)), after.size());
    }
}

TEST(JawHoleFillingTest, ABentCutIsClosedWithinItsBorder)
{
    // Holes bent round a part of a plate whose outer border is the scan's
    // own, as the cut round neighbouring crowns leaves them: a U of two-cell
    // arms inside, an L notch whose arm reaches the border. Their centres lie outside them: every
    // filling face stays over the hole, none longer than the arms' width
    // needs, and the mesh is closed where it was cut.
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> cells; // 2 x 2 squares
    };
    const auto arm = [](std::vector<std::pair<int, int>> cells, int i0, int j0, int di, int dj, int count) {
        for (int k = 0; k < count; ++k)
            cells.emplace_back(i0 + k * di, j0 + k * dj);
        return cells;
    };
    const Case cases[] = {
        {"a U inside", arm(arm(arm({}, 4, 4, 2, 0, 6), 4, 6, 0, 2, 4), 14, 6, 0, 2, 4)},
        {"an L notch", arm(arm({}, 4, 0, 0, 2, 5), 6, 8, 2, 0, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh whole = Plate(24, {}, 0);
        const Vreo::Contours::ScanBorder scanBorder = Vreo::Contours::ScanBorder::Of(whole.faces, whole.vertices);
        Mesh mesh = Plate(24, c.cells, 2);
        const size_t before = mesh.faces.size();
        const size_t plateVertices = mesh.vertices.size();
        EXPECT_TRUE(Vreo::Contours::FillJawHoles(mesh.faces, mesh.vertices, nullptr, &scanBorder));
        ASSERT_GT(mesh.faces.size(), before);
        // Over the hole: inside one of its squares, or on its border.
        const auto overHole = [&c](const PointD& p) {
            for (const auto& cell : c.cells) {
                if (p.x >= cell.first - 1e-9 && p.x <= cell.first + 2 + 1e-9 && p.y >= cell.second - 1e-9 &&
                    p.y <= cell.second + 2 + 1e-9)
                    return true;
            }
            return false;
        };
        size_t outside = 0, long_ = 0;
        double longest = 0.0;
        for (size_t j = before; j < mesh.faces.size(); ++j) {
            const ContourFace& f = mesh.faces[j];
            PointD centre;
            for (int k = 0; k < 3; ++k) {
                const PointD a = mesh.vertices[f.Corner(k)].position;
                const PointD b = mesh.vertices[f.Corner((k + 1) % 3)].position;
                centre += a * (1.0 / 3.0);
                // Each edge at its quarters and its middle.
                for (const double t : {0.25, 0.5, 0.75})
                    outside += overHole(a + (b - a) * t) ? 0 : 1;
                longest = std::max(longest, (b - a).Length());
                // A two-cell arm needs its diagonal across, a bend a little more.
                long_ += (b - a).Length() > 3.2 ? 1 : 0;
            }
            outside += overHole(centre) ? 0 : 1;
        }
        EXPECT_EQ(outside, 0u) << "filling faces reach over the plate";
        EXPECT_EQ(long_, 0u) << "filling faces with edges up to " << longest;
        // Closed where it was cut: only the scan's own border and the bridge
        // across the notch's mouth stay open.
        size_t open = 0;
        for (const BorderEdge& edge : Vreo::Contours::CollectBorderEdges(mesh.faces, mesh.vertices)) {
            const bool bridge = size_t(edge.from) >= plateVertices || size_t(edge.to) >= plateVertices;
            open += scanBorder.Holds(edge) || bridge ? 0 : 1;
        }
        EXPECT_EQ(open, 0u);
        const DirectedUses uses = DirectedEdges(mesh.faces, ContourCorner);
        for (const auto& use : uses)
            EXPECT_EQ(use.second, 1) << use.first.first << " " << use.first.second;
    }
}

TEST(JawHoleFillingTest, AClosedSurfaceHasNoScanBorderAndAnOpenOneItsBorderEdges)
{
    // A tetrahedron wound one way; then without one face, whose three edges
    // are the border, each against the winding of the face beside it.
    Mesh mesh;
    for (const auto& p : {PointD(0, 0, 0), PointD(1, 0, 0), PointD(0, 1, 0), PointD(0, 0, 1)})
        mesh.AddVertex(p.x, p.y, p.z);
    mesh.AddFace(0, 2, 1);
    mesh.AddFace(0, 1, 3);
    mesh.AddFace(0, 3, 2);
    mesh.AddFace(1, 2, 3);
    EXPECT_TRUE(Vreo::Contours::ScanBorder::Of(mesh.faces, mesh.vertices).Empty());
    mesh.faces.pop_back();
    const Vreo::Contours::ScanBorder open = Vreo::Contours::ScanBorder::Of(mesh.faces, mesh.vertices);
    EXPECT_FALSE(open.Empty());
    for (const auto& edge : {std::make_pair(1, 2), std::make_pair(2, 3), std::make_pair(3, 1)}) {
        EXPECT_TRUE(open.Holds(BorderEdge{edge.first, edge.second, 0, 0}));
        EXPECT_FALSE(open.Holds(BorderEdge{edge.second, edge.first, 0, 0}));
    }
    EXPECT_FALSE(open.Holds(BorderEdge{0, 1, 0, 0}));
}

TEST(FillRefinementTest, ShortEdgesOfTheFillingCollapseAwayFromTheSurface)
{
    // A filling face with edges 0.1, 0.12 and 0.2 (corners 0, 1, 2): the
    // 0.1 edge goes into its midpoint; beside a scanned face it stays; a face
    // with a repeated corner goes too.
    struct Case
    {
        const char* what;
        bool scannedNeighbour;
        bool repeatedCorner;
        bool collapsed;
    };
    const Case cases[] = {{"free", false, false, true},
                          {"touching the surface", true, false, false},
                          {"repeated corner", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        // |01| = 0.1, |12| = 0.2, |20| = 0.12.
        const double x2 = (0.1 * 0.1 + 0.12 * 0.12 - 0.2 * 0.2) / (2 * 0.1);
        mesh.AddVertex(0.0, 0.0);
        mesh.AddVertex(0.1, 0.0);
        mesh.AddVertex(x2, std::sqrt(0.12 * 0.12 - x2 * x2));
        mesh.AddFace(0, 1, 2);
        if (c.repeatedCorner)
            mesh.faces[0].corner1 = 0;
        mesh.faces[0].flags = kNewFace;
        if (c.scannedNeighbour) {
            mesh.AddVertex(-1.0, -1.0);
            mesh.AddFace(0, 3, 1);
            mesh.faces[1].flags = 0;
        }
        const PointD p0 = mesh.vertices[0].position, p1 = mesh.vertices[1].position;
        Vreo::Contours::CollapseShortFillEdges(mesh.faces, mesh.vertices, 0.15f, 5);
        EXPECT_EQ(mesh.faces[0].marker, c.collapsed);
        for (const ContourFace& f : mesh.faces)
            EXPECT_EQ(f.label, 0);
        if (c.scannedNeighbour) {
            EXPECT_FALSE(mesh.faces[1].marker);
        }
        const PointD expected = c.collapsed && !c.repeatedCorner ? (p0 + p1) * 0.5 : p0;
        EXPECT_LT((mesh.vertices[0].position - expected).Length(), 1e-12);
    }
}

TEST(FillRefinementTest, ACollapseThatWouldPutAnEdgeInFourFacesIsRefused)
{
    // The short edge a b (length 1) with the faces a b p and a q b; around a
    // further x1, top, x2, around b y1, then top (or a vertex of its own)
    // and y2. With top beside both ends the collapse would give the edge
    // from a to top the two faces of a top and the two of b top.
    struct Case
    {
        const char* what;
        bool shared;
    };
    for (const Case& c : {Case{"top beside both ends", true}, Case{"each end its own", false}}) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        const uint32_t a = mesh.AddVertex(0.0, 0.0), b = mesh.AddVertex(1.0, 0.0), p = mesh.AddVertex(0.5, 5.0),
                       q = mesh.AddVertex(0.5, -5.0), top = mesh.AddVertex(0.5, 0.0, 10.0),
                       own = mesh.AddVertex(0.5, 0.5, 10.0), x1 = mesh.AddVertex(-3.0, 3.0, 5.0),
                       x2 = mesh.AddVertex(-3.0, -3.0, 5.0), y1 = mesh.AddVertex(4.0, -3.0, 5.0),
                       y2 = mesh.AddVertex(4.0, 3.0, 5.0);
        const uint32_t d = c.shared ? top : own;
        const uint32_t corners[][3] = {{a, b, p},  {a, p, x1}, {a, x1, top}, {a, top, x2}, {a, x2, q},
                                       {a, q, b},  {b, q, y1}, {b, y1, d},   {b, d, y2},   {b, y2, p}};
        for (const auto& f : corners) {
            mesh.AddFace(f[0], f[1], f[2]);
            mesh.faces.back().flags = kNewFace;
        }
        Vreo::Contours::CollapseShortFillEdges(mesh.faces, mesh.vertices, 1.5f, 5);
        ContourFaces live;
        for (const ContourFace& f : mesh.faces) {
            if (!f.marker)
                live.push_back(f);
        }
        EXPECT_EQ(live.size(), c.shared ? 10u : 8u);
        for (const auto& use : DirectedEdges(live, ContourCorner))
            EXPECT_EQ(use.second, 1) << use.first.first << " " << use.first.second;
        EXPECT_EQ(mesh.vertices[a].position.x, c.shared ? 0.0 : 0.5);
    }
}

TEST(FillRefinementTest, TheFillingRelaxesWhileTheSurfaceAndItsRimStay)
{
    // A hole of 48 edges in a plate, filled; its centre pushed up 3.
    for (const uint32_t levels : {6u, 1u}) {
        SCOPED_TRACE(levels);
        Mesh mesh = Plate(30, {{9, 9}}, 12);
        const auto first = static_cast<uint32_t>(mesh.faces.size());
        const size_t surfaceVertices = mesh.vertices.size();
        Vreo::Contours::FillJawHoles(mesh.faces, mesh.vertices);
        std::vector<bool> touching(mesh.vertices.size(), false);
        for (size_t j = first; j < mesh.faces.size(); ++j) {
            const ContourFace& f = mesh.faces[j];
            const bool nearSurface = f.corner0 < surfaceVertices || f.corner1 < surfaceVertices ||
                                     f.corner2 < surfaceVertices;
            for (int k = 0; k < 3 && nearSurface; ++k)
                touching[f.Corner(k)] = true;
        }
        // The fan's centre is the first vertex the fill made.
        const size_t centre = surfaceVertices;
        mesh.vertices[centre].position.z = 3.0;
        ContourVertices before = mesh.vertices;
        for (ContourFace& f : mesh.faces)
            f.marker = false;
        Vreo::Contours::SmoothFillVertices(mesh.faces, mesh.vertices, first, levels, 5.0f, 5.0f, 5.0f, 8);
        size_t moved = 0;
        for (size_t v = 0; v < mesh.vertices.size(); ++v) {
            const bool same = (mesh.vertices[v].position - before[v].position).Length() == 0.0;
            if (v < surfaceVertices || touching[v]) {
                EXPECT_TRUE(same) << v;
            }
            moved += same ? 0 : 1;
        }
        EXPECT_GT(moved, 0u);
        EXPECT_LT(mesh.vertices[centre].position.z, 3.0);
        for (const ContourFace& f : mesh.faces)
            EXPECT_EQ(f.label, 0);
    }
}

// ---- The refinement against its plain form ----

// The collapse as plain passes over every face, each vertex's faces in a
// connection table.
void PlainCollapseShortFillEdges(ContourFaces& faces, ContourVertices& vertices, float x, int passes)
{
    Vreo::Contours::ConnectionTableScope scope(vertices.size());
    Vreo::Contours::BuildVertexFaces(faces, scope.table);
    Vreo::Contours::ConnectionTable& table = scope.table;
    for (ContourFace& f : faces) {
        f.label = 0;
        f.marker = true;
    }
    for (const ContourFace& f : faces) {
        if ((f.flags & kMadeFace) != 0)
            continue;
        for (int c = 0; c < 3; ++c) {
            const Vreo::Geometry::VertexConnections& entry = table[f.Corner(c)];
            for (uint32_t i = 0; i < entry.count; ++i)
                faces[static_cast<size_t>(entry.entries[i])].label = 1;
        }
    }
    const auto open = [&faces](size_t j) {
        const ContourFace& f = faces[j];
        return f.marker && f.part == 0 && f.label != 1 && (f.flags & kMadeFace) != 0;
    };
    const auto position = [&vertices](uint32_t v) -> const PointD& { return vertices[v].position; };
    const double farSquare = static_cast<double>(x) * static_cast<double>(x) * (1.0 + 1e-6);
    const double kSliverSquare = 0.99619 * 0.99619 * (1.0 - 1e-6);
    for (int pass = 0; pass < std::max(passes, 1); ++pass) {
        for (ContourFace& f : faces)
            f.part = 0;
        for (size_t j = 0; j < faces.size(); ++j) {
            if (!open(j))
                continue;
            const ContourFace& f = faces[j];
            double lengths[3];
            bool any = false;
            for (int e = 0; e < 3; ++e) {
                const PointD d = position(f.Corner(e)) - position(f.Corner((e + 1) % 3));
                if (d.Dot(d) > farSquare) {
                    lengths[e] = 10000.0;
                    continue;
                }
                const double l = d.Length();
                lengths[e] = l < x ? l : 10000.0;
                any = any || l < x;
            }
            if (any)
                Vreo::Contours::CollapseShortestEdge(faces, vertices, table, j, lengths);
        }
        for (size_t j = 0; j < faces.size(); ++j) {
            if (!open(j))
                continue;
            const ContourFace& f = faces[j];
            PointD u = position(f.corner0) - position(f.corner1);
            PointD w = position(f.corner2) - position(f.corner1);
            const double uw = u.Dot(w);
            if (uw * uw < kSliverSquare * (u.Dot(u) * w.Dot(w)))
                continue;
            u.Normalize();
            w.Normalize();
            if (std::fabs(u.Dot(w)) < 0.99619)
                continue;
            double lengths[3];
            for (int e = 0; e < 3; ++e)
                lengths[e] = (position(f.Corner(e)) - position(f.Corner((e + 1) % 3))).Length();
            Vreo::Contours::CollapseShortestEdge(faces, vertices, table, j, lengths);
        }
    }
    for (ContourFace& f : faces) {
        f.label = 0;
        f.marker = !f.marker;
    }
}

// The smoothing as plain passes over every face and vertex, each vertex's
// neighbours in a connection table.
void PlainSmoothFillVertices(ContourFaces& faces, ContourVertices& vertices, uint32_t first, uint32_t levels,
                             float cx, float cy, float cz, int iterations)
{
    Vreo::Contours::ConnectionTableScope scope(vertices.size());
    Vreo::Contours::BuildVertexNeighbours(faces, scope.table);
    const Vreo::Contours::ConnectionTable& table = scope.table;
    const auto count = static_cast<int32_t>(std::max(levels, 1u));
    const int32_t step = 100 / count;
    const auto setCorners = [&vertices](const ContourFace& f, int32_t state) {
        for (int c = 0; c < 3; ++c)
            vertices[f.Corner(c)].state = state;
    };
    for (ContourClipRecord& v : vertices)
        v.state = 0;
    for (ContourFace& f : faces)
        f.label = 0;
    for (const ContourFace& f : faces) {
        if ((f.flags & kMadeFace) == 0)
            setCorners(f, 1);
    }
    for (ContourFace& f : faces) {
        for (int c = 0; c < 3; ++c) {
            if (vertices[f.Corner(c)].state == 1)
                f.label = 1;
        }
    }
    for (ContourClipRecord& v : vertices) {
        v.state = 0;
        v.mark = 0;
    }
    for (size_t j = first; j < faces.size(); ++j) {
        if (!faces[j].marker && faces[j].label != 1)
            setCorners(faces[j], 100);
    }
    std::vector<int32_t> sources;
    std::vector<uint32_t> ring;
    for (size_t v = 0; v < vertices.size(); ++v) {
        if (vertices[v].state == 100)
            ring.push_back(static_cast<uint32_t>(v));
    }
    std::vector<uint32_t> next;
    for (int32_t i = 0; i + 1 < count; ++i) {
        sources.push_back(100 - i * step);
        next.clear();
        for (const uint32_t v : ring) {
            const Vreo::Geometry::VertexConnections& entry = table[v];
            for (uint32_t k = 0; k < entry.count; ++k) {
                ContourClipRecord& other = vertices[static_cast<size_t>(entry.entries[k])];
                if (other.state == 0) {
                    other.state = 100 - (i + 1) * step;
                    next.push_back(static_cast<uint32_t>(entry.entries[k]));
                }
            }
        }
        ring.swap(next);
    }
    for (const ContourFace& f : faces) {
        if (f.label == 1 || (f.flags & kMadeFace) == 0)
            setCorners(f, 0);
    }
    std::vector<size_t> filling;
    for (size_t j = 0; j < faces.size(); ++j) {
        const ContourFace& f = faces[j];
        if ((f.flags & kMadeFace) != 0 && !f.marker && f.label != 1)
            filling.push_back(j);
    }
    for (const int32_t level : sources) {
        for (const size_t j : filling) {
            const ContourFace& f = faces[j];
            for (int c = 0; c < 3; ++c) {
                const ContourClipRecord& v = vertices[f.Corner(c)];
                if (v.state != level || v.mark != 0)
                    continue;
                for (int o = 1; o <= 2; ++o) {
                    ContourClipRecord& other = vertices[f.Corner((c + o) % 3)];
                    other.state = level;
                    other.mark = 1;
                }
                break;
            }
        }
    }
    for (int it = 0; it < iterations; ++it) {
        for (const ContourFace& f : faces) {
            if (f.label == 1 || (f.flags & kMadeFace) == 0)
                setCorners(f, 0);
        }
        for (size_t v = 0; v < vertices.size(); ++v) {
            ContourClipRecord& r = vertices[v];
            const Vreo::Geometry::VertexConnections& entry = table[v];
            if (r.state == 0 || entry.count == 0)
                continue;
            const double w = static_cast<float>(r.state) / 100.0f;
            PointD mean;
            for (uint32_t k = 0; k < entry.count; ++k)
                mean += vertices[static_cast<size_t>(entry.entries[k])].position;
            mean = mean * (1.0 / entry.count);
            const auto clamp = [](double value, double centre, double limit) {
                return std::min(centre + limit, std::max(centre - limit, value));
            };
            r.position = PointD(clamp(mean.x, r.position.x, w * cx), clamp(mean.y, r.position.y, w * cy),
                                clamp(mean.z, r.position.z, w * cz));
        }
    }
    for (ContourFace& f : faces)
        f.label = 0;
}

// A plate with two holes filled, every vertex moved by up to 0.45 in x and
// y (a fixed sequence): short edges and slivers all over. With scanned
// false the plate's faces count as made by the contour steps too; a few
// filling faces are given a repeated corner, a few marked.
Mesh ShakenFilledPlate(bool scanned, uint32_t& first)
{
    Mesh mesh = Plate(16, {{2, 3}, {9, 8}}, 5);
    first = static_cast<uint32_t>(mesh.faces.size());
    Vreo::Contours::FillJawHoles(mesh.faces, mesh.vertices);
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xffff) / 65535.0 - 0.5;
    };
    for (ContourClipRecord& v : mesh.vertices) {
        v.position.x += 0.9 * next();
        v.position.y += 0.9 * next();
        v.position.z += 0.2 * next();
    }
    for (size_t j = 0; j < mesh.faces.size(); ++j) {
        ContourFace& f = mesh.faces[j];
        if (!scanned)
            f.flags = kNewFace;
        f.part = static_cast<int32_t>(j % 3);
        f.marker = j % 17 == 5;
        if (j >= first && (j - first) % 29 == 7)
            f.corner1 = f.corner0;
    }
    return mesh;
}

void ExpectSameMesh(const Mesh& a, const Mesh& b)
{
    ASSERT_EQ(a.faces.size(), b.faces.size());
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t j = 0; j < a.faces.size(); ++j) {
        const ContourFace& f = a.faces[j];
        const ContourFace& g = b.faces[j];
        EXPECT_TRUE(f.corner0 == g.corner0 && f.corner1 == g.corner1 && f.corner2 == g.corner2 &&
                    f.marker == g.marker && f.label == g.label && f.part == g.part && f.flags == g.flags)
            << "face " << j;
    }
    for (size_t v = 0; v < a.vertices.size(); ++v) {
        const ContourClipRecord& p = a.vertices[v];
        const ContourClipRecord& q = b.vertices[v];
        EXPECT_TRUE(p.position.x == q.position.x && p.position.y == q.position.y && p.position.z == q.position.z &&
                    p.state == q.state && p.mark == q.mark)
            << "vertex " << v;
    }
}

TEST(FillRefinementTest, TheCollapseGivesWhatPlainPassesGive)
{
    for (const bool scanned : {true, false}) {
        SCOPED_TRACE(scanned);
        uint32_t first = 0;
        const Mesh start = ShakenFilledPlate(scanned, first);
        Mesh plain = start, fast = start;
        PlainCollapseShortFillEdges(plain.faces, plain.vertices, 0.15f, 5);
        Vreo::Contours::CollapseShortFillEdges(fast.faces, fast.vertices, 0.15f, 5);
        size_t removed = 0;
        for (const ContourFace& f : plain.faces)
            removed += f.marker ? 1 : 0;
        EXPECT_GT(removed, scanned ? 5u : 20u);
        ExpectSameMesh(plain, fast);
    }
    // A face with a repeated corner collapses first and leaves its vertex v
    // without faces in the table; the next face's short edge moves v, which
    // brings the face between them below the length.
    Mesh mesh;
    const uint32_t v = mesh.AddVertex(0.0, 0.0);
    const uint32_t x = mesh.AddVertex(0.0, -1.0);
    const uint32_t p = mesh.AddVertex(0.18, 0.03);
    const uint32_t q = mesh.AddVertex(0.1, 1.0);
    const uint32_t c = mesh.AddVertex(0.1, 0.0);
    const uint32_t y = mesh.AddVertex(0.05, -1.0);
    mesh.AddFace(v, v, x);
    mesh.AddFace(v, p, q);
    mesh.AddFace(v, c, y);
    for (ContourFace& f : mesh.faces)
        f.flags = kNewFace;
    Mesh plain = mesh, fast = mesh;
    PlainCollapseShortFillEdges(plain.faces, plain.vertices, 0.15f, 5);
    Vreo::Contours::CollapseShortFillEdges(fast.faces, fast.vertices, 0.15f, 5);
    EXPECT_TRUE(plain.faces[1].marker);
    ExpectSameMesh(plain, fast);
}

TEST(FillRefinementTest, TheSmoothingGivesWhatPlainPassesGive)
{
    for (const bool scanned : {true, false}) {
        for (const uint32_t levels : {6u, 3u, 1u}) {
            for (const int iterations : {8, 0}) {
                SCOPED_TRACE(testing::Message() << scanned << " " << levels << " " << iterations);
                uint32_t first = 0;
                Mesh start = ShakenFilledPlate(scanned, first);
                for (ContourClipRecord& v : start.vertices) {
                    v.state = 7;
                    v.mark = 3;
                }
                Mesh plain = start, fast = start;
                PlainSmoothFillVertices(plain.faces, plain.vertices, first, levels, 0.3f, 0.2f, 0.1f, iterations);
                Vreo::Contours::SmoothFillVertices(fast.faces, fast.vertices, first, levels, 0.3f, 0.2f, 0.1f,
                                                   iterations);
                size_t moved = 0;
                for (size_t v = 0; v < start.vertices.size(); ++v)
                    moved += plain.vertices[v].position.x != start.vertices[v].position.x ? 1 : 0;
                EXPECT_EQ(moved > 0, iterations > 0);
                ExpectSameMesh(plain, fast);
            }
        }
    }
}

// A crown: a dome of radius 5 mm, 3 mm high, over the xy plane, wound as a
// scan (normals into the material), its border the circle at z = 0.
Mesh Dome()
{
    Mesh mesh;
    constexpr int kRings = 5, kSteps = 40;
    mesh.AddVertex(0.0, 0.0, 3.0);
    for (int r = 1; r <= kRings; ++r) {
        const double radius = r;
        for (int k = 0; k < kSteps; ++k) {
            const double a = 2.0 * kPi * k / kSteps;
            mesh.AddVertex(radius * std::cos(a), radius * std::sin(a), 3.0 * (1.0 - radius * radius / 25.0));
        }
    }
    const auto at = [](int r, int k) { return r == 0 ? 0u : static_cast<uint32_t>(1 + (r - 1) * kSteps + k % kSteps); };
    for (int k = 0; k < kSteps; ++k)
        mesh.AddFace(0, at(1, k), at(1, k + 1));
    for (int r = 1; r < kRings; ++r) {
        for (int k = 0; k < kSteps; ++k) {
            mesh.AddFace(at(r, k), at(r + 1, k), at(r + 1, k + 1));
            mesh.AddFace(at(r, k), at(r + 1, k + 1), at(r, k + 1));
        }
    }
    return mesh;
}

// Reference points giving the widths, the axis along +z.
Vreo::Brackets::Bracket ConeBracket(double w1, double w2, bool axis = true)
{
    Vreo::Brackets::Bracket bracket;
    Vreo::Brackets::BracketSettings& s = bracket.settings;
    const Point points[4] = {Point(float(w1 / 2), 0, 0), Point(float(-w1 / 2), 0, 0), Point(0, float(w2 / 2), 0),
                             Point(0, float(-w2 / 2), 0)};
    for (int i = 0; i < 4; ++i) {
        s.referenceEntries[i].point = points[i];
        s.referenceSet[i] = true;
    }
    GeometryObjectPoint e0, e1;
    e0.point = Point(0, 0, 0);
    e1.point = axis ? Point(0, 0, 10) : Point(0, 0, 0);
    s.SetAxisEntries(e0, e1);
    return bracket;
}

ToothContour DomeContour(Geometry* owner)
{
    ToothContour contour(owner);
    contour.SetToothIndex(5);
    GeometryObjectPoint first;
    first.point = Point(0.0f, 5.0f, 0.0f);
    contour.points.push_back(first);
    return contour;
}

TEST(RootConeTest, TheRadiusFollowsTheWidthsAndTheToothIndex)
{
    struct Case
    {
        uint32_t tooth;
        double w1, w2;
        double radius;
    };
    const Case cases[] = {{5, 10.0, 9.0, 3.325}, {16, 10.0, 9.0, 19.0 * 0.115}, {24, 10.0, 9.0, 19.0 * 0.115},
                          {0, 10.0, 9.0, 19.0 * 0.13},  {3, 8.0, 8.0, 16.0 * 0.1625}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooth);
        Geometry document(nullptr);
        document.parameters.coneSize = 3;
        Mesh mesh = Dome();
        const size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
        ToothContour contour = DomeContour(&document);
        std::vector<BorderEdge> cone;
        ASSERT_TRUE(contour.GenerateCone(mesh.faces, mesh.vertices, cone, ConeBracket(c.w1, c.w2), c.tooth));
        EXPECT_EQ(mesh.vertices.size() - vertices, 73u);
        EXPECT_EQ(mesh.faces.size() - faces, 108u);
        ASSERT_EQ(cone.size(), 36u);
        // The near ring: the cone size below the border centre (the border
        // lies in its plane), its first vertex towards the first point.
        const PointD& p0 = mesh.vertices[static_cast<size_t>(cone[0].from)].position;
        EXPECT_NEAR(p0.z, -3.0, 1e-5);
        EXPECT_NEAR(std::hypot(p0.x, p0.y), c.radius, 1e-5);
        EXPECT_NEAR(p0.x, 0.0, 1e-5);
        EXPECT_GT(p0.y, 0.0);
        for (size_t k = 0; k < cone.size(); ++k)
            EXPECT_EQ(cone[k].to, cone[(k + 1) % cone.size()].from);
    }
}

TEST(RootConeTest, NoConeWithoutWidthAxisPointsOrBorder)
{
    struct Case
    {
        const char* what;
        double w1, w2;
        bool axis;
        bool points;
        const char* line;
    };
    const Case cases[] = {{"zero widths", 0.0, 0.0, true, true, "ToothContour::GenerateCone no cone for Tooth: 16"},
                          {"narrow", 0.5, 0.5, true, true, "ToothContour::GenerateCone no cone for Tooth: 16"},
                          {"no axis", 10.0, 9.0, false, true, "ToothContour::GenerateCone no cone for Tooth: 16"},
                          {"no points", 10.0, 9.0, true, false,
                           "ToothContour::GenerateCone the contour of Tooth: 16 has no points"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log("contours");
        Mesh mesh = Dome();
        const size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
        ToothContour contour = DomeContour(nullptr);
        if (!c.points)
            contour.points.clear();
        std::vector<BorderEdge> cone(3);
        EXPECT_FALSE(contour.GenerateCone(mesh.faces, mesh.vertices, cone, ConeBracket(c.w1, c.w2, c.axis), 5));
        EXPECT_TRUE(cone.empty());
        EXPECT_EQ(mesh.faces.size(), faces);
        EXPECT_EQ(mesh.vertices.size(), vertices);
        EXPECT_EQ(log.Count(c.line), 1) << log.Messages().join("\n").toStdString();
        // The merge fails at once too, the mesh as it was.
        EXPECT_FALSE(contour.MergeToothAndCone(mesh.faces, mesh.vertices, ConeBracket(c.w1, c.w2, c.axis), 5));
        EXPECT_EQ(mesh.faces.size(), faces);
    }
}

// A flat fan of n faces round a centre, border radius 5, wound as the dome.
Mesh Fan(int n)
{
    Mesh mesh;
    mesh.AddVertex(0.0, 0.0, 0.0);
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * kPi * k / n;
        mesh.AddVertex(5.0 * std::cos(a), 5.0 * std::sin(a), 0.0);
    }
    for (int k = 0; k < n; ++k)
        mesh.AddFace(0, static_cast<uint32_t>(1 + k), static_cast<uint32_t>(1 + (k + 1) % n));
    return mesh;
}

TEST(AdditionalLayerTest, RowsGrowBeyondTheBorderTowardsTheRoot)
{
    struct Case
    {
        int border;
        uint32_t step, rows;
        size_t vertices, faces; // added
        size_t lastRow;        // border records after
    };
    // 10 records, step 2: rows of 5 vertices, 10 + 5 faces, then 5 + 5 a row.
    // 9 records: the last group holds one record. No rows: nothing made.
    const Case cases[] = {{10, 2, 3, 15, 35, 5}, {9, 2, 1, 5, 14, 5}, {10, 2, 0, 0, 0, 10}, {12, 1, 2, 24, 48, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.border << " " << c.step << " " << c.rows);
        Mesh mesh = Fan(c.border);
        const size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
        ToothContour contour(nullptr);
        std::vector<int32_t> side;
        ASSERT_TRUE(contour.GenerateAdditionalLayer(mesh.faces, mesh.vertices, side, ConeBracket(10, 9), c.step,
                                                    c.rows));
        EXPECT_EQ(mesh.vertices.size() - vertices, c.vertices);
        EXPECT_EQ(mesh.faces.size() - faces, c.faces);
        // Per border record the faces of its two vertices' four ring pairs
        // each, then every new face.
        EXPECT_EQ(side.size(), 8 * size_t(c.border) + c.faces);
        std::vector<BorderEdge> border;
        ASSERT_TRUE(contour.FindShapeBorder(mesh.faces, mesh.vertices, border, false));
        EXPECT_EQ(border.size(), c.lastRow + 1);
        EXPECT_EQ(UnbalancedEdges(DirectedEdges(mesh.faces, ContourCorner)), c.lastRow);
        if (c.rows == 0)
            continue;
        // The first row: 0.2 from the mean of its group of border vertices
        // (the chain starts anywhere and runs against the winding), below the
        // border (the root lies towards -z) and outside it.
        const auto n = static_cast<size_t>(c.border);
        const size_t made = (n + c.step - 1) / c.step;
        for (size_t t = 0; t < made; ++t) {
            const PointD& v = mesh.vertices[vertices + t].position;
            double nearest = 1e9;
            for (size_t g = 0; g < n; ++g) {
                for (size_t k = 1; k <= c.step; ++k) {
                    PointD mean;
                    for (size_t j = 0; j <= k; ++j)
                        mean += mesh.vertices[1 + (g + j) % n].position;
                    mean = mean * (1.0 / double(k + 1));
                    nearest = std::min(nearest, (v - mean).Length());
                }
            }
            EXPECT_NEAR(nearest, 0.2, 1e-6) << t;
            EXPECT_LT(v.z, 0.0);
            EXPECT_GT(std::hypot(v.x, v.y), 4.0);
        }
    }
    // A closed mesh has no border to grow.
    Mesh closed = Fan(6);
    const size_t n = closed.faces.size();
    for (size_t j = 0; j < n; ++j)
        closed.AddFace(closed.faces[j].corner0, closed.faces[j].corner2, closed.faces[j].corner1);
    ToothContour contour(nullptr);
    std::vector<int32_t> side;
    EXPECT_FALSE(contour.GenerateAdditionalLayer(closed.faces, closed.vertices, side, ConeBracket(10, 9), 2, 3));
    EXPECT_TRUE(side.empty());
}

TEST(CrownBorderRepairTest, AShortBorderEdgeMergesIntoItsMidpoint)
{
    // A fan of 12 whose rim vertex 4 sits 0.1 from vertex 3.
    struct Case
    {
        const char* what;
        double gap;
        bool merged;
    };
    for (const Case& c : {Case{"0.1 apart", 0.1, true}, Case{"0.3 apart", 0.3, false}}) {
        SCOPED_TRACE(c.what);
        Mesh mesh = Fan(12);
        const PointD p3 = mesh.vertices[3].position;
        PointD towards = mesh.vertices[4].position - p3;
        towards.Normalize();
        mesh.vertices[4].position = p3 + towards * c.gap;
        for (size_t j = 0; j < mesh.faces.size(); ++j)
            Vreo::Contours::UpdateFaceNormal(mesh.faces, mesh.vertices, j);
        const PointD mid = (p3 + mesh.vertices[4].position) * 0.5;
        ToothContour contour(nullptr);
        contour.CollapseShortBorderEdges(mesh.faces, mesh.vertices, 0.22f);
        EXPECT_EQ(mesh.faces.size(), c.merged ? 11u : 12u);
        if (c.merged) {
            // Vertex 3 or 4 kept, at the midpoint; the faces beside share it.
            const bool keptThree = (mesh.vertices[3].position - mid).Length() < 1e-12;
            const bool keptFour = (mesh.vertices[4].position - mid).Length() < 1e-12;
            EXPECT_TRUE(keptThree || keptFour);
            const uint32_t gone = keptThree ? 4 : 3;
            for (const ContourFace& f : mesh.faces)
                EXPECT_FALSE(f.corner0 == gone || f.corner1 == gone || f.corner2 == gone);
        }
        EXPECT_EQ(UnbalancedEdges(DirectedEdges(mesh.faces, ContourCorner)), c.merged ? 11u : 12u);
    }
    // Ends that share a neighbour off the edge's face (faces 2-3-X and
    // 4-5-X outside the fan) are not merged: the edges 3-X and 4-X would
    // become one.
    Mesh mesh = Fan(12);
    const PointD p3 = mesh.vertices[3].position;
    PointD towards = mesh.vertices[4].position - p3;
    towards.Normalize();
    mesh.vertices[4].position = p3 + towards * 0.1;
    const uint32_t x = mesh.AddVertex(p3.x * 1.5, p3.y * 1.5, 0.0);
    mesh.AddFace(2, x, 3);
    mesh.AddFace(4, x, 5);
    for (size_t j = 0; j < mesh.faces.size(); ++j)
        Vreo::Contours::UpdateFaceNormal(mesh.faces, mesh.vertices, j);
    const ContourVertices before = mesh.vertices;
    ToothContour contour(nullptr);
    contour.CollapseShortBorderEdges(mesh.faces, mesh.vertices, 0.22f);
    EXPECT_EQ(mesh.faces.size(), 14u);
    EXPECT_EQ((mesh.vertices[4].position - before[4].position).Length(), 0.0);
}

TEST(CrownBorderRepairTest, OnlyCornersSharperThanTheThresholdAreFilled)
{
    // The 40-gon's corners turn by 171 degrees: not filled at 160. A crown
    // border of 4 corners of 90 degrees is filled at 160, and every fill
    // keeps the winding.
    const float at160 = static_cast<float>(std::cos(2.7925244444444446));
    Mesh round = Fan(40);
    std::vector<int32_t> side;
    ToothContour contour(nullptr);
    contour.FillBorderNotches(round.faces, round.vertices, side, at160);
    EXPECT_EQ(round.faces.size(), 40u);
    EXPECT_TRUE(side.empty());

    // A fan of 24 without one face: a notch of 15 degrees at the centre,
    // its ends 1.3 apart: closed at 40 degrees by a fan of 3 faces over 2
    // new vertices on the chord; no corner is left sharp after it.
    Mesh notched = Fan(24);
    notched.faces.erase(notched.faces.begin() + 5);
    for (size_t j = 0; j < notched.faces.size(); ++j)
        Vreo::Contours::UpdateFaceNormal(notched.faces, notched.vertices, j);
    const size_t vertices = notched.vertices.size();
    contour.FillBorderNotches(notched.faces, notched.vertices, side,
                              static_cast<float>(std::cos(0.6981311111111111)));
    EXPECT_EQ(notched.faces.size(), 26u);
    EXPECT_EQ(notched.vertices.size(), vertices + 2);
    EXPECT_EQ(side.size(), 3u);
    const PointD& a = notched.vertices[6].position;
    const PointD& c = notched.vertices[7].position;
    for (size_t v = vertices; v < notched.vertices.size(); ++v) {
        const PointD& q = notched.vertices[v].position;
        EXPECT_NEAR((q - a).Length() + (c - q).Length(), (c - a).Length(), 1e-9);
    }
    // Wound as the fan: only the new border is single.
    EXPECT_EQ(UnbalancedEdges(DirectedEdges(notched.faces, ContourCorner)), 23u + 3u);
}

// A flat disc: a centre, a ring of 12 at 0.6 and a border ring of 12 at 1.2
// (36 faces, every border vertex in three), wound about +z.
Mesh SpokedDisc(int spokes)
{
    Mesh m;
    m.AddVertex(0.0, 0.0);
    for (const double r : {0.6, 1.2}) {
        for (int i = 0; i < spokes; ++i)
            m.AddVertex(r * std::cos(i * 2.0 * kPi / spokes), r * std::sin(i * 2.0 * kPi / spokes));
    }
    const auto inner = [spokes](int i) { return static_cast<uint32_t>(1 + i % spokes); };
    const auto outer = [spokes](int i) { return static_cast<uint32_t>(1 + spokes + i % spokes); };
    for (int i = 0; i < spokes; ++i) {
        m.AddFace(0, inner(i), inner(i + 1));
        m.AddFace(inner(i), outer(i), outer(i + 1));
        m.AddFace(inner(i), outer(i + 1), inner(i + 1));
    }
    return m;
}

Mesh FlatDisc()
{
    return SpokedDisc(12);
}

// A flat fan of the given faces around c, 0.4 long, from -60 degrees on in
// steps of 40, wound about +z.
void AddFan(Mesh& m, uint32_t c, int faces)
{
    const PointD at = m.vertices[c].position;
    std::vector<uint32_t> rim;
    for (int k = 0; k <= faces; ++k) {
        const double a = (-60.0 + 40.0 * k) * kPi / 180.0;
        rim.push_back(m.AddVertex(at.x + 0.4 * std::cos(a), at.y + 0.4 * std::sin(a)));
    }
    for (int k = 0; k < faces; ++k)
        m.AddFace(c, rim[static_cast<size_t>(k)], rim[static_cast<size_t>(k) + 1]);
}

TEST(ToothShapeValidationTest, TheCleanedCrownHasOneBorderLoopThroughEachVertexOnce)
{
    // Border vertex 13 lies at (1.2, 0); the fans point away from the disc.
    struct Case
    {
        const char* name;
        void (*add)(Mesh&);
    };
    const Case cases[] = {
        {"the flat disc alone", [](Mesh&) {}},
        {"a triangle hanging on a border vertex", [](Mesh& m) { AddFan(m, 13, 1); }},
        {"a fan of three touching the border at one vertex", [](Mesh& m) { AddFan(m, 13, 3); }},
        {"fans of three at two border vertices", [](Mesh& m) {
             AddFan(m, 13, 3);
             AddFan(m, 16, 3);
         }},
        {"a piece of three faces apart from the crown", [](Mesh& m) { AddFan(m, m.AddVertex(5.0, 5.0), 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = FlatDisc();
        c.add(m);
        for (size_t f = 0; f < m.faces.size(); ++f)
            Vreo::Contours::UpdateFaceNormal(m.faces, m.vertices, f);
        Geometry document(nullptr);
        ToothContour contour(&document);
        ASSERT_TRUE(contour.ToothShapeValidation(m.faces, m.vertices));
        // No face of the disc goes, nothing else stays.
        EXPECT_EQ(m.faces.size(), 36u);
        const DirectedUses uses = DirectedEdges(m.faces, ContourCorner);
        std::map<uint32_t, int> leaving;
        size_t border = 0;
        for (const auto& use : uses) {
            if (uses.count({use.first.second, use.first.first}) == 0) {
                ++border;
                ++leaving[use.first.first];
            }
        }
        EXPECT_EQ(border, 12u);
        for (const auto& entry : leaving)
            EXPECT_EQ(entry.second, 1) << "border vertex " << entry.first;
        EXPECT_EQ(UnbalancedEdges(uses), 12u);
        for (const ContourFace& f : m.faces)
            EXPECT_FALSE(f.marker);
    }
}

// The cleaning takes faces within half a millimetre of the border: a flap
// bent 30 degrees on a border edge goes, with the disc's faces at that edge's
// ends. Where the border's edges are longer than that, a face at the border
// reaches far into the crown, and only faces wholly in the band go: a coarse
// crown loses none.
TEST(ToothShapeValidationTest, TheCleaningStaysInsideTheBandRoundACoarseBorder)
{
    struct Case
    {
        const char* name;
        int spokes; // of the disc; 0 for the coarse cap
        double scale; // of the disc
        size_t kept;
    };
    // At 0.25, and with 36 spokes, the disc's three faces at the flap edge's
    // ends go with it, with 36 spokes though they reach 0.6 mm in.
    const Case cases[] = {{"a flap on a disc of 0.6 mm edges", 12, 1.0, 36u},
                          {"a flap on a disc of 0.15 mm edges", 12, 0.25, 33u},
                          {"a flap on a disc of 0.2 mm border edges, 0.6 mm deep faces", 36, 1.0, 105u},
                          {"a coarse cap of 12 faces, 10 mm across", 0, 1.0, 12u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m;
        if (c.spokes > 0) {
            m = SpokedDisc(c.spokes);
            for (ContourClipRecord& v : m.vertices)
                v.position = v.position * c.scale;
            // On the border edge from the second outer vertex to the first,
            // bent up 30 degrees.
            const auto first = static_cast<uint32_t>(1 + c.spokes);
            const PointD mid = (m.vertices[first].position + m.vertices[first + 1].position) * 0.5;
            PointD out = mid;
            out.Normalize();
            const double across = (m.vertices[first].position - m.vertices[first + 1].position).Length();
            const PointD tip = mid + out * (0.65 * across * std::cos(kPi / 6.0)) +
                               PointD(0.0, 0.0, 0.65 * across * std::sin(kPi / 6.0));
            m.AddFace(first + 1, first, m.AddVertex(tip.x, tip.y, tip.z));
        } else {
            m.AddVertex(0.0, 0.0, 3.0);
            for (int k = 0; k < 12; ++k)
                m.AddVertex(5.0 * std::cos(k * kPi / 6.0), 5.0 * std::sin(k * kPi / 6.0), 0.0);
            for (uint32_t k = 0; k < 12; ++k)
                m.AddFace(0, 1 + k, 1 + (k + 1) % 12);
        }
        for (size_t f = 0; f < m.faces.size(); ++f)
            Vreo::Contours::UpdateFaceNormal(m.faces, m.vertices, f);
        const size_t flap = c.spokes > 0 ? m.vertices.size() - 1 : m.vertices.size();
        Geometry document(nullptr);
        ToothContour contour(&document);
        ASSERT_TRUE(contour.ToothShapeValidation(m.faces, m.vertices));
        EXPECT_EQ(m.faces.size(), c.kept);
        for (const ContourFace& f : m.faces) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NE(f.Corner(k), flap) << "the flap stays";
        }
    }
}

// A border is coarse when its median edge is longer than half a millimetre.
TEST(ToothShapeValidationTest, ABorderIsCoarseWhenItsMedianEdgeIsLongerThanTheBand)
{
    struct Case
    {
        const char* name;
        int spokes;
        double scale;
        bool coarse;
    };
    // The outer ring's edges: 0.62 mm with 12 spokes, 0.21 mm with 36.
    const Case cases[] = {{"12 spokes", 12, 1.0, true},
                          {"12 spokes at a quarter", 12, 0.25, false},
                          {"36 spokes", 36, 1.0, false},
                          {"36 spokes at three times", 36, 3.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = SpokedDisc(c.spokes);
        for (ContourClipRecord& v : m.vertices)
            v.position = v.position * c.scale;
        for (size_t f = 0; f < m.faces.size(); ++f)
            Vreo::Contours::UpdateFaceNormal(m.faces, m.vertices, f);
        Geometry document(nullptr);
        ToothContour contour(&document);
        EXPECT_EQ(contour.HasCoarseBorder(m.faces, m.vertices), c.coarse);
    }
}

TEST(ToothShapeValidationTest, AMeshWithoutBorderIsLeftAlone)
{
    Mesh m;
    m.AddVertex(0, 0, 0);
    m.AddVertex(1, 0, 0);
    m.AddVertex(0, 1, 0);
    m.AddVertex(0, 0, 1);
    m.AddFace(0, 2, 1);
    m.AddFace(0, 1, 3);
    m.AddFace(1, 2, 3);
    m.AddFace(2, 0, 3);
    Geometry document(nullptr);
    ToothContour contour(&document);
    EXPECT_FALSE(contour.ToothShapeValidation(m.faces, m.vertices));
    EXPECT_EQ(m.faces.size(), 4u);
    EXPECT_FALSE(contour.HasCoarseBorder(m.faces, m.vertices));
    // No vertex has a share of the side smoothing: all move by the whole limit.
    EXPECT_TRUE(contour.SideSmoothingShares(m.faces, m.vertices, 2.0f).empty());
}

TEST(AdditionalLayerTest, SmoothingMovesOnlyTheListedFacesCornersByTheLimit)
{
    struct Case
    {
        const char* what;
        std::vector<int32_t> list;
        uint32_t iterations;
        double moved; // of the centre in x
        float share; // the centre's share of the limit; none given below 0
    };
    // The fan's centre pushed 1.0 along x: the mean of its neighbours lies
    // 1.0 away, it moves 0.4 an iteration, its share of that with one.
    const Case cases[] = {{"empty list", {}, 4, 0.0, -1.0f},
                          {"no iterations", {0, 1}, 0, 0.0, -1.0f},
                          {"one", {0}, 1, 0.4, -1.0f},
                          {"the centre held", {0}, 4, 0.0, 0.0f},
                          {"a quarter share", {0}, 1, 0.1, 0.25f},
                          {"a whole share", {0}, 1, 0.4, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh = Fan(12);
        mesh.vertices[0].position.x = 1.0;
        const ContourVertices before = mesh.vertices;
        std::vector<float> shares;
        if (c.share >= 0.0f)
            shares = {c.share};
        ToothContour::SmoothFaceVertices(mesh.faces, mesh.vertices, c.list, 0.4f, c.iterations, shares);
        EXPECT_NEAR(before[0].position.x - mesh.vertices[0].position.x, c.moved, 1e-6);
        // Corners of no listed face stay.
        for (size_t v = 3; v < mesh.vertices.size() - 1; ++v)
            EXPECT_EQ((mesh.vertices[v].position - before[v].position).Length(), 0.0) << v;
    }
}

// A crown as a tent: its top 3 above a border ring of 5, every face reaching
// the top, a side chain along six border edges. The side smoothing moves the
// chain but not the top, which lies 5.8 from the border; nothing of a crown
// with a coarse border.
TEST(AdditionalLayerTest, SideSmoothingMovesTheChainButNotTheCrownsTop)
{
    struct Case
    {
        const char* what;
        int border; // vertices of the ring
        bool coarse;
    };
    const Case cases[] = {{"border edges of 0.44", 72, false}, {"border edges of 2.6", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh = Fan(c.border);
        mesh.vertices[0].position.z = 3.0;
        for (size_t f = 0; f < mesh.faces.size(); ++f)
            Vreo::Contours::UpdateFaceNormal(mesh.faces, mesh.vertices, f);
        Geometry document(nullptr);
        ToothContour contour(&document);
        for (int32_t k = 1; k <= 6; ++k)
            contour.leftSideChain.push_back(BorderEdge{k, k + 1, 0, 0});
        const ContourVertices before = mesh.vertices;
        const std::vector<float> shares = contour.SideSmoothingShares(mesh.faces, mesh.vertices, 2.0f);
        ASSERT_EQ(shares.size(), mesh.vertices.size());
        EXPECT_EQ(shares[0], 0.0f) << "the top";
        for (size_t v = 1; v < mesh.vertices.size(); ++v)
            EXPECT_EQ(shares[v], c.coarse ? 0.0f : 1.0f) << "border vertex " << v;

        std::vector<int32_t> sideFaces;
        contour.CollectSideChainFaces(mesh.faces, mesh.vertices, sideFaces, 0);
        ASSERT_EQ(sideFaces.size(), 8u);
        ToothContour::SmoothFaceVertices(mesh.faces, mesh.vertices, sideFaces, 0.4f, 4, shares);
        EXPECT_EQ((mesh.vertices[0].position - before[0].position).Length(), 0.0) << "the top moved";
        const double chainMoved = (mesh.vertices[4].position - before[4].position).Length();
        if (c.coarse)
            EXPECT_EQ(chainMoved, 0.0) << "a coarse crown's chain moved";
        else
            EXPECT_GT(chainMoved, 0.3) << "the chain was not smoothed";
    }
}

// The share falls from 1 on the border to 0 at the reach: on a disc of 72
// spokes, 2.4 across, the inner ring lies 1.2 in, the centre 2.4.
TEST(AdditionalLayerTest, TheSideSmoothingsShareFallsWithTheDistanceFromTheBorder)
{
    Mesh mesh = SpokedDisc(72);
    for (ContourClipRecord& v : mesh.vertices)
        v.position = v.position * 2.0;
    for (size_t f = 0; f < mesh.faces.size(); ++f)
        Vreo::Contours::UpdateFaceNormal(mesh.faces, mesh.vertices, f);
    Geometry document(nullptr);
    ToothContour contour(&document);
    struct Case
    {
        float reach;
        float centre, inner, border;
    };
    const Case cases[] = {{2.0f, 0.0f, 0.4f, 1.0f}, {3.0f, 0.2f, 0.6f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        const std::vector<float> shares = contour.SideSmoothingShares(mesh.faces, mesh.vertices, c.reach);
        ASSERT_EQ(shares.size(), mesh.vertices.size());
        EXPECT_NEAR(shares[0], c.centre, 1e-5) << "the centre";
        for (size_t i = 0; i < 72; ++i) {
            EXPECT_NEAR(shares[1 + i], c.inner, 1e-5) << "inner " << i;
            EXPECT_NEAR(shares[73 + i], c.border, 1e-5) << "border " << i;
        }
    }
}

TEST(ToothConeMergeTest, TheCrownAndItsConeBecomeOneClosedMeshWoundAsTheCrown)
{
    // Crown rings of 40 (longer than the cone's 36) and of 12 (shorter).
    for (const bool coarse : {false, true}) {
        SCOPED_TRACE(coarse);
        Mesh mesh = Dome();
        if (coarse) {
            // Every second step of a dome of 24: the border of 12 edges.
            mesh = Mesh();
            mesh.AddVertex(0.0, 0.0, 3.0);
            for (int k = 0; k < 12; ++k) {
                const double a = 2.0 * kPi * k / 12;
                mesh.AddVertex(5.0 * std::cos(a), 5.0 * std::sin(a), 0.0);
            }
            for (int k = 0; k < 12; ++k)
                mesh.AddFace(0, static_cast<uint32_t>(1 + k), static_cast<uint32_t>(1 + (k + 1) % 12));
        }
        const size_t crownFaces = mesh.faces.size();
        Geometry document(nullptr);
        document.parameters.coneSize = 3;
        ToothContour contour = DomeContour(&document);
        ASSERT_TRUE(contour.MergeToothAndCone(mesh.faces, mesh.vertices, ConeBracket(10.0, 9.0), 5));
        EXPECT_EQ(OpenEdges(DirectedEdges(mesh.faces, ContourCorner)), 0u);
        // Four bands of two faces per crown edge, the zipper one face per
        // edge of both rings, the cone 108.
        const size_t border = coarse ? 12 : 40;
        EXPECT_EQ(mesh.faces.size() - crownFaces, 8 * border + border + 36 + 108);
        // The root lies below the crown.
        double lowest = 0.0;
        for (const ContourClipRecord& v : mesh.vertices)
            lowest = std::min(lowest, v.position.z);
        EXPECT_NEAR(lowest, -4.0, 1e-5);
    }
}

// ---- The whole segmentation on the sample arches ----

constexpr uint32_t kSeed = 20261216;

class SegmentationRunTest : public SampleDocumentTest
{
protected:
    void SetUp() override
    {
        MakeDocument(60000, 3);
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                m_document->brackets[tooth.toothIndex] = tooth.bracket;
        }
        ToothContour::SetRandomSeed(kSeed);
        HistorySet set;
        m_recontoured = m_document->Recontour(&set, false);
        ToothContour::ClearRandomSeed();
        DocumentTest::ResetHistory();
    }
    const Vreo::App::SampleTooth* Tooth(int32_t index) const
    {
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                if (tooth.toothIndex == index)
                    return &tooth;
            }
        }
        return nullptr;
    }
    // A tooth's contour broken on purpose: every point gathered on its
    // first, a ring no plane can cut.
    void BreakContourOf(int32_t tooth)
    {
        ToothContour* contour = m_document->GetContourOfTooth(tooth);
        ASSERT_NE(contour, nullptr);
        ASSERT_GT(contour->points.size(), 3u);
        for (GeometryObjectPoint& point : contour->points)
            point = contour->points.front();
    }
    void BreakContourOf17() { BreakContourOf(6); }
    // The segmentation run until it succeeds, the contour of each tooth it
    // names dropped; every failed run leaves the model as it was.
    std::vector<int32_t> SegmentDroppingFailures()
    {
        std::vector<int32_t> dropped;
        for (int attempt = 0; attempt < 28; ++attempt) {
            const size_t objects = m_document->objects.size();
            const size_t undo = HistoryManager::Instance().GetUndoCount();
            std::wstring text;
            std::vector<int32_t> failed;
            if (m_document->SegmentTeeth(nullptr, text, failed))
                return dropped;
            EXPECT_EQ(m_document->objects.size(), objects);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
            EXPECT_EQ(m_document->parameters.segmentationState, 2);
            if (failed.size() != 1)
                break;
            const int32_t t = failed[0];
            ToothContour* contour = m_document->GetContourOfTooth(t);
            EXPECT_NE(contour, nullptr);
            if (contour == nullptr)
                break;
            // The tooth, with what was not found.
            EXPECT_TRUE(text == contour->name + L" (its contour's cut line does not close round the crown) " ||
                        text == contour->name + L" (no crown of more than 100 faces lies inside its contour) ")
                << QString::fromStdWString(text).toStdString();
            delete contour;
            m_document->toothContours.erase(t);
            dropped.push_back(t);
        }
        ADD_FAILURE() << "the segmentation never succeeded";
        return dropped;
    }

    bool m_recontoured = false;
};

double SignedVolume(const GeometryObject& object)
{
    double volume = 0.0;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* c = object.faces[f].vertices;
        const PointD a(object.vertices[c[0]].position), b(object.vertices[c[1]].position),
            d(object.vertices[c[2]].position);
        volume += a.Dot(b.Cross(d)) / 6.0;
    }
    return volume;
}

TEST_F(SegmentationRunTest, TeethAreCutOutTheJawsClosedAndEveryToothGetsItsCone)
{
    ASSERT_TRUE(m_recontoured);
    const GeometryObject* upperModel = m_document->GetGeometryObjectOfType(m_arches.upper.typeCode);
    const GeometryObject* lowerModel = m_document->GetGeometryObjectOfType(m_arches.lower.typeCode);
    ASSERT_NE(upperModel, nullptr);
    ASSERT_NE(lowerModel, nullptr);
    const double upperVolume = std::fabs(SignedVolume(*upperModel));
    const double lowerVolume = std::fabs(SignedVolume(*lowerModel));
    // A measurement across the arches and the widths of teeth 11 and 12.
    const auto measure = [this](const GeometryObjectPoint& a, const GeometryObjectPoint& b) {
        auto* m = new Vreo::Measurements::PointToPointMeasurement(m_document.get(), 2);
        m->data.points[0] = a;
        m->data.points[1] = b;
        m->data.picked[0] = m->data.picked[1] = true;
        return m;
    };
    const auto on = [](int32_t code) {
        GeometryObjectPoint p;
        p.objectType = code;
        p.faceIndex = 7;
        return p;
    };
    auto* across = measure(on(m_arches.upper.typeCode), on(m_arches.lower.typeCode));
    m_document->measurements.push_back(across);
    auto* width11 = measure(on(m_arches.upper.typeCode), on(m_arches.upper.typeCode));
    auto* width12 = measure(on(m_arches.upper.typeCode), on(m_arches.upper.typeCode));
    m_document->toothMeasurements[0] = width11;
    m_document->toothMeasurements[1] = width12;
    const std::vector<int32_t> dropped = SegmentDroppingFailures();
    ASSERT_EQ(std::count(dropped.begin(), dropped.end(), 0), 0); // 11 is cut
    ASSERT_EQ(std::count(dropped.begin(), dropped.end(), 1), 0); // 12 too, beside it
    EXPECT_EQ(across->data.points[0].objectType, 0x700);
    EXPECT_EQ(across->data.points[1].objectType, 0x10700);
    EXPECT_EQ(across->data.points[0].faceIndex, 0);
    EXPECT_EQ(width11->data.points[0].objectType, 0x0B00);
    EXPECT_EQ(width12->data.points[1].objectType, 0x0C00);
    EXPECT_TRUE(dropped.empty()) << dropped.size() << " teeth not cut, the first " << dropped.front();

    // The jaw models gave way to the jaw objects and the tooth objects.
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.upper.typeCode), nullptr);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.lower.typeCode), nullptr);
    EXPECT_EQ(m_document->parameters.segmentationState, 4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    const Vreo::Math::Color jawColour = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(29);
    for (const int32_t code : {0x700, 0x10700}) {
        SCOPED_TRACE(code);
        const GeometryObject* jaw = m_document->GetGeometryObjectOfType(code);
        ASSERT_NE(jaw, nullptr);
        EXPECT_EQ(jaw->GetState().color.r, jawColour.r);
        EXPECT_EQ(jaw->GetState().color.g, jawColour.g);
        EXPECT_EQ(OpenEdges(ObjectEdges(*jaw)), 0u);
    }
    size_t teeth = 0;
    double upperCrowns = 0.0, lowerCrowns = 0.0;
    for (const auto& entry : m_document->toothContours) {
        const int32_t t = entry.first;
        SCOPED_TRACE(t);
        const GeometryObject* tooth = m_document->GetGeometryObjectOfType(GeometryJobContour::ToothTypeCode(t));
        ASSERT_NE(tooth, nullptr);
        ++teeth;
        EXPECT_EQ(tooth->GetState().name, entry.second->name);
        const Point centre = m_document->GetToothBracket(t)->settings.GetReferenceCenter();
        EXPECT_EQ(tooth->GetState().GetCurrentRotationCentre().x, centre.x);
        EXPECT_EQ(tooth->GetState().GetCurrentRotationCentre().z, centre.z);
        (t < 16 ? upperCrowns : lowerCrowns) += Tooth(t)->volume;
    }
    EXPECT_EQ(teeth, 28u - dropped.size());
    EXPECT_EQ(GeometryJobContour::ToothTypeCode(21), 0x12400);
    EXPECT_EQ(GeometryJobContour::ToothTypeCode(0), 0x0B00);
    // The jaws hold what the crowns left (the fills and the crowns' own
    // gum under them differ a little).
    EXPECT_NEAR(std::fabs(SignedVolume(*m_document->GetGeometryObjectOfType(0x700))), upperVolume - upperCrowns,
                upperVolume * 0.05);
    EXPECT_NEAR(std::fabs(SignedVolume(*m_document->GetGeometryObjectOfType(0x10700))), lowerVolume - lowerCrowns,
                lowerVolume * 0.05);

    // "Adding cones...": every tooth closed, the crowns kept hidden.
    std::map<int32_t, std::wstring> names;
    for (const auto& entry : m_document->toothContours)
        names[entry.first] = entry.second->name;
    std::wstring text;
    std::vector<int32_t> failed;
    TestSupport::LogCapture log("contours");
    EXPECT_TRUE(m_document->AddTeethCones(nullptr, text, failed));
    EXPECT_TRUE(failed.empty());
    // The sides towards the right neighbours run nearly straight on these
    // crowns: no right plane, a logged line, nothing added, no tooth named.
    EXPECT_EQ(log.Count("failed for"), log.Count("GeometryJobContour::FillToothSide (Right) failed for"))
        << log.Messages().join("\n").toStdString();
    EXPECT_EQ(m_document->parameters.segmentationState, 5);
    EXPECT_TRUE(m_document->toothContours.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    for (const auto& sub : {std::make_pair(0x600, false), std::make_pair(0x10600, true)}) {
        const GeometryObject* object = m_document->GetGeometryObjectOfType(sub.first);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->GetState().visible);
        EXPECT_EQ(object->GetState().followsIndirectMatrix, sub.second);
        EXPECT_FLOAT_EQ(object->GetState().color.b, 0.4f);
        EXPECT_FLOAT_EQ(object->GetState().color.r, 1.0f);
        EXPECT_GT(object->faceCount, 0u);
    }
    for (const auto& entry : names) {
        SCOPED_TRACE(entry.first);
        const GeometryObject* tooth =
            m_document->GetGeometryObjectOfType(GeometryJobContour::ToothTypeCode(entry.first));
        ASSERT_NE(tooth, nullptr);
        EXPECT_EQ(OpenEdges(ObjectEdges(*tooth)), 0u);
        EXPECT_GE(std::fabs(SignedVolume(*tooth)), 0.9 * Tooth(entry.first)->volume);
    }

    // One undo per step: the crowns and contours, then the jaw models.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_document->parameters.segmentationState, 4);
    EXPECT_EQ(m_document->toothContours.size(), names.size());
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x600), nullptr);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_document->parameters.segmentationState, 2);
    EXPECT_EQ(across->data.points[1].objectType, m_arches.lower.typeCode);
    EXPECT_EQ(width11->data.points[0].objectType, m_arches.upper.typeCode);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x700), nullptr);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.upper.typeCode), upperModel);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.lower.typeCode), lowerModel);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(m_document->parameters.segmentationState, 4);
    EXPECT_NE(m_document->GetGeometryObjectOfType(0x10700), nullptr);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.lower.typeCode), nullptr);
}

TEST_F(SegmentationRunTest, AJawWithoutContoursStillBecomesItsJawObject)
{
    ASSERT_TRUE(m_recontoured);
    // Only the contours of the upper jaw go; a lower tooth keeps its contour
    // but loses its bracket: it stays in the jaw.
    for (auto it = m_document->toothContours.begin(); it != m_document->toothContours.end();) {
        if (it->first < 16) {
            delete it->second;
            it = m_document->toothContours.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<int32_t> lower;
    for (const auto& entry : m_document->toothContours)
        lower.push_back(entry.first);
    for (size_t k = 1; k < lower.size(); ++k) {
        delete m_document->toothContours[lower[k]];
        m_document->toothContours.erase(lower[k]);
    }
    m_document->brackets.erase(lower[0]);
    std::wstring text;
    std::vector<int32_t> failed;
    ASSERT_TRUE(m_document->SegmentTeeth(nullptr, text, failed));
    for (const int32_t code : {0x700, 0x10700}) {
        const GeometryObject* jaw = m_document->GetGeometryObjectOfType(code);
        ASSERT_NE(jaw, nullptr);
        EXPECT_EQ(OpenEdges(ObjectEdges(*jaw)), 0u);
    }
    EXPECT_EQ(m_document->GetGeometryObjectOfType(GeometryJobContour::ToothTypeCode(lower[0])), nullptr);
    size_t teeth = 0;
    for (const GeometryObject* object : m_document->objects)
        teeth += object != nullptr && object->GetTypeCode() != 0x700 && object->GetTypeCode() != 0x10700 ? 1 : 0;
    EXPECT_EQ(teeth, 0u);
}

TEST_F(SegmentationRunTest, EachJawStepsTheProgressSixtyNineTimes)
{
    ASSERT_TRUE(m_recontoured);
    // Whether a tooth takes part or not, every index steps alike; a failing
    // tooth stops its jaw at once.
    struct Case
    {
        const char* name;
        bool contours;
        int steps;
    };
    // Tooth 12's contour is broken: 11 before it is cut (see above), so the
    // upper jaw stops at the second index.
    for (const Case& c : {Case{"a broken contour: the upper jaw stops at 12", true, 1 + 2 * 2},
                          Case{"one contour without its bracket: both jaws run whole", false, 2 * 69}}) {
        SCOPED_TRACE(c.name);
        if (c.contours)
            BreakContourOf(1);
        if (!c.contours) {
            for (auto it = m_document->toothContours.begin(); it != m_document->toothContours.end();) {
                if (it->first == 20) {
                    ++it;
                    continue;
                }
                delete it->second;
                it = m_document->toothContours.erase(it);
            }
            m_document->brackets.erase(20);
        }
        TestSupport::RecordingProgress progress;
        HistorySet* set = new HistorySet();
        GeometryJobContour job(m_document.get());
        job.SetParameters(false, true, false, false, false, false, false, set, true);
        job.Run(&progress, L"Teeth segmentation...");
        EXPECT_EQ(job.Succeeded(), !c.contours);
        EXPECT_EQ(progress.steps, c.steps);
        if (job.Succeeded())
            HistoryManager::Instance().AddSet(set);
        else
            delete set;
    }
}

TEST_F(SegmentationRunTest, FinishingIsOneUndoStepThatBringsTheArchModelsBackUnchanged)
{
    ASSERT_TRUE(m_recontoured);
    // The teeth that cannot be cut are found first and their contours dropped.
    BreakContourOf17();
    {
        TestSupport::LogCapture log("contours");
        const std::vector<int32_t> dropped = SegmentDroppingFailures();
        ASSERT_FALSE(dropped.empty());
        // The first failure stops the upper jaw: the lower one never ran.
        EXPECT_EQ(log.Count("GeometryJobContour::ClipUpperJawByTeethContour failed for Tooth: 17 "), 1)
            << log.Messages().join("\n").toStdString();
        // Each later run fails at the next tooth that cannot be cut, the
        // upper jaw's first.
        const auto lowerFailed = std::count_if(dropped.begin(), dropped.end(), [](int32_t t) { return t >= 16; });
        EXPECT_EQ(log.Count("GeometryJobContour::ClipLowerJawByTeethContour failed"), lowerFailed);
        EXPECT_TRUE(std::is_sorted(dropped.begin(), dropped.end()));
    }
    HistoryManager::Instance().Undo();
    DocumentTest::ResetHistory();
    ASSERT_EQ(m_document->parameters.segmentationState, 2);
    struct Arrays
    {
        std::vector<float> positions;
        std::vector<uint32_t> corners;
    };
    const auto arrays = [](const GeometryObject& object) {
        Arrays a;
        for (uint32_t v = 0; v < object.vertexCount; ++v) {
            const Point& p = object.vertices[v].position;
            a.positions.insert(a.positions.end(), {p.x, p.y, p.z});
        }
        for (uint32_t f = 0; f < object.faceCount; ++f)
            a.corners.insert(a.corners.end(), object.faces[f].vertices, object.faces[f].vertices + 3);
        return a;
    };
    const Arrays upper = arrays(*m_document->GetGeometryObjectOfType(m_arches.upper.typeCode));
    const Arrays lower = arrays(*m_document->GetGeometryObjectOfType(m_arches.lower.typeCode));
    const size_t contours = m_document->toothContours.size();
    std::vector<size_t> points;
    for (const auto& entry : m_document->toothContours)
        points.push_back(entry.second->points.size());

    std::wstring text;
    ASSERT_TRUE(m_document->FinishSegmentation(text, nullptr));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_EQ(m_document->parameters.segmentationState, 5);
    EXPECT_EQ(m_document->parameters.segmentationStep, 7);
    EXPECT_TRUE(m_document->toothContours.empty());
    EXPECT_NE(m_document->GetGeometryObjectOfType(0x10600), nullptr);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_document->parameters.segmentationState, 2);
    ASSERT_EQ(m_document->toothContours.size(), contours);
    size_t k = 0;
    for (const auto& entry : m_document->toothContours)
        EXPECT_EQ(entry.second->points.size(), points[k++]);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x700), nullptr);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x600), nullptr);
    const GeometryObject* upperBack = m_document->GetGeometryObjectOfType(m_arches.upper.typeCode);
    const GeometryObject* lowerBack = m_document->GetGeometryObjectOfType(m_arches.lower.typeCode);
    ASSERT_NE(upperBack, nullptr);
    ASSERT_NE(lowerBack, nullptr);
    EXPECT_TRUE(arrays(*upperBack).positions == upper.positions);
    EXPECT_TRUE(arrays(*upperBack).corners == upper.corners);
    EXPECT_TRUE(arrays(*lowerBack).positions == lower.positions);
    EXPECT_TRUE(arrays(*lowerBack).corners == lower.corners);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(m_document->parameters.segmentationState, 5);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.upper.typeCode), nullptr);
}

TEST_F(SegmentationRunTest, ARunCutShortByAnExceptionKeepsNothingOfIt)
{
    ASSERT_TRUE(m_recontoured);
    // What a run may change: the objects and their vertices, every contour's
    // points and flag, the undo history and the segmentation state.
    const auto snapshot = [this]() {
        std::vector<float> values;
        for (const GeometryObject* object : m_document->objects) {
            values.push_back(static_cast<float>(object->GetTypeCode()));
            for (uint32_t v = 0; v < object->vertexCount; ++v) {
                const Point& p = object->vertices[v].position;
                values.insert(values.end(), {p.x, p.y, p.z});
            }
        }
        for (const auto& entry : m_document->toothContours) {
            values.insert(values.end(), {static_cast<float>(entry.first), entry.second->created ? 1.0f : 0.0f});
            for (const GeometryObjectPoint& point : entry.second->points)
                values.insert(values.end(), {point.point.x, point.point.y, point.point.z});
        }
        values.push_back(static_cast<float>(HistoryManager::Instance().GetUndoCount()));
        values.push_back(static_cast<float>(m_document->parameters.segmentationState));
        return values;
    };
    // The 80th step is in the lower jaw: the upper jaw has been cut and its
    // contours' points placed on it (some dropped) by then.
    const std::vector<float> before = snapshot();
    TestSupport::ThrowingProgress progress(80);
    m_document->SetProgress(&progress);
    HistorySet set;
    std::wstring text;
    std::vector<int32_t> failed;
    EXPECT_THROW(m_document->SegmentTeeth(&set, text, failed), std::bad_alloc);
    m_document->SetProgress(nullptr);
    EXPECT_TRUE(progress.thrown);
    EXPECT_TRUE(snapshot() == before) << "the run cut short left some of its work in the model";
}

TEST_F(SegmentationRunTest, AHoleUnderAContourStopsTheUpperJawAtThatToothAndChangesNothing)
{
    ASSERT_TRUE(m_recontoured);
    // A hole of 2 mm across under the first point of 13's contour.
    GeometryObject* upper = m_document->GetGeometryObjectOfType(m_arches.upper.typeCode);
    ASSERT_NE(upper, nullptr);
    const ToothContour* contour13 = m_document->GetContourOfTooth(2);
    ASSERT_NE(contour13, nullptr);
    ASSERT_FALSE(contour13->points.empty());
    const PointD centre(contour13->points.front().point);
    std::vector<Vreo::Geometry::MeshFace> kept;
    for (uint32_t f = 0; f < upper->faceCount; ++f) {
        const uint32_t* c = upper->faces[f].vertices;
        const PointD middle = (PointD(upper->vertices[c[0]].position) + PointD(upper->vertices[c[1]].position) +
                               PointD(upper->vertices[c[2]].position)) *
                              (1.0 / 3.0);
        if ((middle - centre).Length() >= 1.0)
            kept.push_back(upper->faces[f]);
    }
    ASSERT_LT(kept.size(), upper->faceCount);
    ASSERT_TRUE(upper->CreateFaces(static_cast<uint32_t>(kept.size())));
    std::copy(kept.begin(), kept.end(), upper->faces.get());
    const uint32_t faces = upper->faceCount;
    std::map<int32_t, size_t> points;
    for (const auto& entry : m_document->toothContours)
        points[entry.first] = entry.second->points.size();

    const size_t objects = m_document->objects.size();
    TestSupport::LogCapture log("contours");
    std::wstring text;
    std::vector<int32_t> failed;
    HistorySet* set = new HistorySet();
    EXPECT_FALSE(m_document->SegmentTeeth(set, text, failed));
    delete set;
    EXPECT_EQ(text, L"Tooth: 13 (its contour's cut line does not close round the crown) ");
    EXPECT_EQ(failed, std::vector<int32_t>{2});
    EXPECT_EQ(log.Count("GeometryJobContour::ClipUpperJawByTeethContour failed for Tooth: 13 "), 1)
        << log.Messages().join("\n").toStdString();
    EXPECT_EQ(log.Count("GeometryJobContour::ClipLowerJawByTeethContour"), 0);
    // Model and history as they were: the models, their faces, the points.
    EXPECT_EQ(m_document->objects.size(), objects);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_arches.upper.typeCode), upper);
    EXPECT_EQ(upper->faceCount, faces);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x700), nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(m_document->parameters.segmentationState, 2);
    for (const auto& entry : m_document->toothContours)
        EXPECT_EQ(entry.second->points.size(), points[entry.first]) << entry.first;
}

// ---- An open arch: the sample jaws without their base, cut down to a strip
// round the arch as an intraoral scan comes ----

// The distance in x and y from (x, y) to the line through the crowns'
// bases, from one end of the arch to the other.
double DistanceToArch(const Vreo::App::SampleJaw& jaw, double x, double y)
{
    std::vector<PointD> line;
    for (size_t k = 7; k-- > 0;)
        line.push_back(PointD(jaw.teeth[k].base));
    for (size_t k = 7; k < jaw.teeth.size(); ++k)
        line.push_back(PointD(jaw.teeth[k].base));
    double best = 1e9;
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const PointD a(line[k].x, line[k].y, 0.0), b(line[k + 1].x, line[k + 1].y, 0.0), p(x, y, 0.0);
        const PointD ab = b - a;
        const double t = std::min(1.0, std::max(0.0, (p - a).Dot(ab) / ab.Dot(ab)));
        best = std::min(best, (p - (a + ab * t)).Length());
    }
    return best;
}

// The jaw cut down to the faces within 12 of its arch that lie clear of
// the base (no corner more than 9 below the gum's crest): a surface whose
// one border runs round the arch. Faces and vertices are numbered anew,
// the ground truth and the brackets' reference points follow.
void OpenJaw(GeometryObject& object, Vreo::App::SampleJaw& jaw, std::map<int32_t, Vreo::Brackets::Bracket>& brackets)
{
    const double up = jaw.teeth[0].tip.z > jaw.teeth[0].base.z ? 1.0 : -1.0;
    const double crest = jaw.teeth[0].base.z;
    std::vector<int32_t> faceAt(object.faceCount, -1);
    std::vector<int32_t> vertexAt(object.vertexCount, -1);
    std::vector<Vreo::Geometry::MeshFace> faces;
    std::vector<Vreo::Geometry::MeshVertex> vertices;
    std::vector<int32_t> faceTooth;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* c = object.faces[f].vertices;
        PointD centre;
        bool clear = true;
        for (int k = 0; k < 3; ++k) {
            const PointD p(object.vertices[c[k]].position);
            centre += p * (1.0 / 3.0);
            clear = clear && (p.z - crest) * up > -9.0;
        }
        if (!clear || DistanceToArch(jaw, centre.x, centre.y) > 12.0)
            continue;
        faceAt[f] = static_cast<int32_t>(faces.size());
        faces.push_back(object.faces[f]);
        faceTooth.push_back(jaw.faceTooth[f]);
        for (uint32_t& v : faces.back().vertices) {
            if (vertexAt[v] < 0) {
                vertexAt[v] = static_cast<int32_t>(vertices.size());
                vertices.push_back(object.vertices[v]);
            }
            v = static_cast<uint32_t>(vertexAt[v]);
        }
    }
    ASSERT_TRUE(object.CreateFaces(static_cast<uint32_t>(faces.size())));
    ASSERT_TRUE(object.CreateVertices(static_cast<uint32_t>(vertices.size())));
    std::copy(faces.begin(), faces.end(), object.faces.get());
    std::copy(vertices.begin(), vertices.end(), object.vertices.get());
    object.CalculateNormals();
    object.ResetBoundBox();
    jaw.faceTooth = faceTooth;
    for (Vreo::App::SampleTooth& tooth : jaw.teeth) {
        for (GeometryObjectPoint& point : tooth.bracket.settings.referenceEntries) {
            ASSERT_GE(faceAt[static_cast<size_t>(point.faceIndex)], 0);
            point.faceIndex = faceAt[static_cast<size_t>(point.faceIndex)];
        }
        brackets[tooth.toothIndex] = tooth.bracket;
    }
}

// An object's directed edges that have no reverse, by their ends' positions.
std::set<std::array<float, 6>> OpenEdgesAt(const GeometryObject& object)
{
    const DirectedUses uses = ObjectEdges(object);
    std::set<std::array<float, 6>> open;
    for (const auto& use : uses) {
        if (uses.count({use.first.second, use.first.first}) != 0)
            continue;
        const Point& a = object.vertices[use.first.first].position;
        const Point& b = object.vertices[use.first.second].position;
        open.insert({a.x, a.y, a.z, b.x, b.y, b.z});
    }
    return open;
}

double ObjectArea(const GeometryObject& object)
{
    double area = 0.0;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* c = object.faces[f].vertices;
        const PointD p0(object.vertices[c[0]].position);
        area += (PointD(object.vertices[c[1]].position) - p0).Cross(PointD(object.vertices[c[2]].position) - p0).Length() *
                0.5;
    }
    return area;
}

using OpenArchSegmentationTest = SampleDocumentTest;

TEST_F(OpenArchSegmentationTest, TheScanBorderStaysOpenTheCutsAreClosedAndEveryToothIsClosed)
{
    MakeDocument(60000, 3);
    Geometry& document = *m_document;
    Vreo::App::SampleArches& arches = m_arches;
    struct Jaw
    {
        Vreo::App::SampleJaw* sample;
        int32_t code;
        std::set<std::array<float, 6>> border;
        double gum = 0.0;       // the strip's area without its crowns
        double footprints = 0.0; // the crowns' area seen along the axis
    };
    Jaw jaws[2] = {{&arches.upper, 0x700, {}}, {&arches.lower, 0x10700, {}}};
    for (Jaw& jaw : jaws) {
        GeometryObject* object = document.GetGeometryObjectOfType(jaw.sample->typeCode);
        ASSERT_NE(object, nullptr);
        OpenJaw(*object, *jaw.sample, document.brackets);
        jaw.border = OpenEdgesAt(*object);
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            const uint32_t* c = object->faces[f].vertices;
            const PointD p0(object->vertices[c[0]].position);
            const PointD cross =
                (PointD(object->vertices[c[1]].position) - p0).Cross(PointD(object->vertices[c[2]].position) - p0);
            if (jaw.sample->faceTooth[f] < 0)
                jaw.gum += cross.Length() * 0.5;
            else
                jaw.footprints += std::fabs(cross.z) * 0.5;
        }
        // One border loop round the whole arch.
        ASSERT_GT(jaw.border.size(), 100u);
    }
    ToothContour::SetRandomSeed(kSeed);
    HistorySet set;
    ASSERT_TRUE(document.Recontour(&set, false));
    ToothContour::ClearRandomSeed();
    DocumentTest::ResetHistory();
    std::wstring text;
    std::vector<int32_t> failed;
    ASSERT_TRUE(document.SegmentTeeth(nullptr, text, failed)) << QString::fromStdWString(text).toStdString();
    ASSERT_TRUE(document.AddTeethCones(nullptr, text, failed));
    for (const Jaw& jaw : jaws) {
        SCOPED_TRACE(jaw.code);
        const GeometryObject* object = document.GetGeometryObjectOfType(jaw.code);
        ASSERT_NE(object, nullptr);
        // The scan's border is the jaw's only open one: every cut closed,
        // no edge twice the same way.
        const DirectedUses uses = ObjectEdges(*object);
        for (const auto& use : uses)
            EXPECT_EQ(use.second, 1);
        EXPECT_EQ(OpenEdges(uses), jaw.border.size());
        EXPECT_TRUE(OpenEdgesAt(*object) == jaw.border);
        // The gum and the fills of the crowns' holes; no sheet across the
        // palate.
        const double area = ObjectArea(*object);
        EXPECT_GT(area, jaw.gum + 0.5 * jaw.footprints);
        EXPECT_LT(area, jaw.gum + 1.5 * jaw.footprints);
        for (const Vreo::App::SampleTooth& sample : jaw.sample->teeth) {
            SCOPED_TRACE(sample.toothIndex);
            const GeometryObject* tooth =
                document.GetGeometryObjectOfType(GeometryJobContour::ToothTypeCode(sample.toothIndex));
            ASSERT_NE(tooth, nullptr);
            EXPECT_EQ(OpenEdges(ObjectEdges(*tooth)), 0u);
        }
    }
}

// ---- The sample's picks contoured under many seeds ----

// The sample study's arches with the teeth's picks as their contours and no
// brackets (the contour run makes them), as the picks through the
// segmentation tab give them.
class PickedSampleTest : public SampleDocumentTest
{
protected:
    void SetUp() override
    {
        MakeDocument(300000, 1);
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                auto* contour = new ToothContour(m_document.get());
                contour->SetToothIndex(tooth.toothIndex);
                contour->points = tooth.picks;
                m_document->toothContours[tooth.toothIndex] = contour;
            }
        }
    }
    // "Conturing..." of every tooth from its picks.
    bool Contour()
    {
        auto* set = new HistorySet();
        GeometryJobContour job(m_document.get());
        job.SetParameters(false, false, false, false, false, false, true, set, true);
        job.Run(nullptr, L"Conturing...");
        if (job.Succeeded())
            HistoryManager::Instance().AddSet(set);
        else
            delete set;
        return job.Succeeded();
    }
    std::map<int32_t, std::vector<float>> ContourPoints() const
    {
        std::map<int32_t, std::vector<float>> points;
        for (const auto& entry : m_document->toothContours) {
            for (const GeometryObjectPoint& p : entry.second->points)
                points[entry.first].insert(points[entry.first].end(), {p.point.x, p.point.y, p.point.z});
        }
        return points;
    }
};

class PickedSampleSeedTest : public PickedSampleTest, public ::testing::WithParamInterface<uint32_t>
{
};

TEST_P(PickedSampleSeedTest, EveryJawAndToothObjectIsClosedAndManifold)
{
    ToothContour::SetRandomSeed(GetParam());
    const bool contoured = Contour();
    ToothContour::ClearRandomSeed();
    ASSERT_TRUE(contoured);
    std::wstring text;
    std::vector<int32_t> failed;
    ASSERT_TRUE(m_document->SegmentTeeth(nullptr, text, failed)) << QString::fromStdWString(text).toStdString();
    ASSERT_TRUE(m_document->AddTeethCones(nullptr, text, failed));
    size_t teeth = 0;
    for (const GeometryObject* object : m_document->objects) {
        const int32_t code = object->GetTypeCode();
        const bool jaw = code == 0x700 || code == 0x10700;
        if (!jaw && !Vreo::Geometry::GeometryObjectTypes::IsTooth(code))
            continue;
        SCOPED_TRACE(code);
        teeth += jaw ? 0 : 1;
        // Each directed edge once and its reverse once: no edge in four faces.
        EXPECT_EQ(OpenEdges(ObjectEdges(*object)), 0u);
    }
    EXPECT_EQ(teeth, 28u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PickedSampleSeedTest, ::testing::Range(1u, 21u));

TEST_F(PickedSampleTest, TheContoursDoNotDependOnTheTime)
{
    // The random places count: two seeds give two sets of contours.
    std::map<int32_t, std::vector<float>> seeded[2];
    for (const uint32_t seed : {1u, 2u}) {
        ToothContour::SetRandomSeed(seed);
        ASSERT_TRUE(Contour());
        ToothContour::ClearRandomSeed();
        seeded[seed - 1] = ContourPoints();
        HistoryManager::Instance().Undo();
    }
    EXPECT_TRUE(seeded[0] != seeded[1]);
    // Without a seed the same picks give the same contours a second later.
    ASSERT_TRUE(Contour());
    const std::map<int32_t, std::vector<float>> first = ContourPoints();
    HistoryManager::Instance().Undo();
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) == start)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(Contour());
    EXPECT_TRUE(ContourPoints() == first);
}

TEST(SegmentationSaveTest, SavedAfterTheCutAndReadBackTheConesGiveTheSameTeeth)
{
    DocumentTest::ResetHistory();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::wstring path = QDir(dir.path()).filePath(QStringLiteral("cut.qzt")).toStdWString();
    std::vector<std::pair<int32_t, std::vector<float>>> teeth[2];
    std::map<int32_t, ToothContour::PointList> contours;
    {
        Vreo::Studies::Study study(false);
        auto model = std::make_shared<Geometry>(&study);
        model->SetGeometryName(L"Sample");
        study.ObserveGeometry(model);
        study.AddGeometry(model);
        const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(*model, 60000, 3);
        model->parameters.segmentationState = 2;
        for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                model->brackets[tooth.toothIndex] = tooth.bracket;
        }
        ToothContour::SetRandomSeed(kSeed);
        HistorySet made;
        ASSERT_TRUE(model->Recontour(&made, false));
        ToothContour::ClearRandomSeed();
        DocumentTest::ResetHistory();
        // The teeth that cannot be cut leave with their contours.
        std::wstring text;
        std::vector<int32_t> failed;
        for (int attempt = 0; attempt < 28 && !model->SegmentTeeth(nullptr, text, failed); ++attempt) {
            ASSERT_EQ(failed.size(), 1u);
            delete model->toothContours.at(failed[0]);
            model->toothContours.erase(failed[0]);
        }
        ASSERT_EQ(model->parameters.segmentationState, 4);
        for (const auto& entry : model->toothContours)
            contours[entry.first] = entry.second->points;
        study.SetSaveFile(path, nullptr, false);
        ASSERT_TRUE(study.Save());
        ASSERT_TRUE(model->AddTeethCones(nullptr, text, failed));
        for (const GeometryObject* object : model->objects) {
            std::vector<float> positions;
            for (uint32_t v = 0; v < object->vertexCount; ++v)
                positions.insert(positions.end(), {object->vertices[v].position.x, object->vertices[v].position.y,
                                                   object->vertices[v].position.z});
            teeth[0].emplace_back(object->GetTypeCode(), std::move(positions));
        }
        for (auto& entry : model->toothContours)
            delete entry.second;
        model->toothContours.clear();
        DocumentTest::ResetHistory();
    }
    Vreo::Studies::Study back(false);
    back.SetStudyFile(path, nullptr);
    ASSERT_TRUE(back.Load(nullptr, false, false));
    Geometry& read = *back.GetModels().front();
    EXPECT_EQ(read.parameters.segmentationState, 4);
    // The contours come back as they were cut, point by point.
    ASSERT_EQ(read.toothContours.size(), contours.size());
    for (const auto& entry : read.toothContours) {
        SCOPED_TRACE(entry.first);
        const ToothContour::PointList& was = contours.at(entry.first);
        ASSERT_EQ(entry.second->points.size(), was.size());
        for (size_t k = 0; k < was.size(); ++k) {
            EXPECT_EQ(entry.second->points[k].faceIndex, was[k].faceIndex);
            EXPECT_TRUE(entry.second->points[k].point == was[k].point);
        }
    }
    std::wstring text;
    std::vector<int32_t> failed;
    ASSERT_TRUE(read.AddTeethCones(nullptr, text, failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(read.parameters.segmentationState, 5);
    for (const GeometryObject* object : read.objects) {
        std::vector<float> positions;
        for (uint32_t v = 0; v < object->vertexCount; ++v)
            positions.insert(positions.end(), {object->vertices[v].position.x, object->vertices[v].position.y,
                                               object->vertices[v].position.z});
        teeth[1].emplace_back(object->GetTypeCode(), std::move(positions));
    }
    ASSERT_EQ(teeth[1].size(), teeth[0].size());
    size_t closed = 0;
    for (size_t k = 0; k < teeth[0].size(); ++k) {
        SCOPED_TRACE(teeth[0][k].first);
        EXPECT_EQ(teeth[1][k].first, teeth[0][k].first);
        EXPECT_TRUE(teeth[1][k].second == teeth[0][k].second);
        closed += Vreo::Geometry::GeometryObjectTypes::IsTooth(teeth[0][k].first) ? 1 : 0;
    }
    EXPECT_GE(closed, 25u);
    DocumentTest::ResetHistory();
}

} // namespace



// The sample study's semi-automatic road as the segmentation tab takes it,
// at the walk's size and with the default seed: the contours from the
// brackets, both jaws' contours accepted, the cut and the cones. A side that
// stops half-grown (tooth 23 there) is closed by the layer and the cone.
TEST(SampleRoadTest, TheSemiAutomaticSegmentationClosesEveryToothAndNamesNone)
{
    DocumentTest::ResetHistory();
    Vreo::Studies::Study study(false);
    auto model = std::make_shared<Geometry>(&study);
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    Vreo::App::AddSampleArchesWithBrackets(*model, 60000);
    model->AnalyseModel();
    model->KeepObjectsAside();
    {
        HistorySet set;
        ASSERT_TRUE(model->Recontour(&set, true));
    }
    Vreo::Geometry::AcceptToothContours(*model, nullptr);
    model->RebuildContourOrder();
    std::wstring failed;
    ASSERT_TRUE(model->FinishSegmentation(failed, nullptr));
    EXPECT_EQ(failed, L"");
    size_t teeth = 0;
    for (const GeometryObject* object : model->objects) {
        if (!Vreo::Geometry::GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            continue;
        SCOPED_TRACE(QString::fromStdWString(object->GetState().name).toStdString());
        ++teeth;
        EXPECT_EQ(OpenEdges(ObjectEdges(*object)), 0u);
    }
    EXPECT_EQ(teeth, 28u);
    DocumentTest::ResetHistory();
}

// A tetrahedron wound one way, then broken in each way the check knows.
TEST(ClosedMeshTest, OnlyFacesThatCloseUpWoundOneWayAreClosedAndManifold)
{
    const auto face = [](uint32_t a, uint32_t b, uint32_t c) {
        ContourFace f;
        f.corner0 = a;
        f.corner1 = b;
        f.corner2 = c;
        return f;
    };
    const ContourFaces closed = {face(0, 2, 1), face(0, 1, 3), face(1, 2, 3), face(2, 0, 3)};
    struct Case
    {
        const char* what;
        ContourFaces faces;
        bool expected;
    };
    ContourFaces open = closed;
    open.pop_back();
    ContourFaces flipped = closed;
    flipped[3] = face(0, 2, 3);
    ContourFaces doubled = closed;
    doubled.insert(doubled.end(), closed.begin(), closed.end());
    const Case cases[] = {{"closed", closed, true},
                          {"one face gone", open, false},
                          {"one face wound the other way", flipped, false},
                          {"every edge in four faces", doubled, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Vreo::Contours::IsClosedAndManifold(c.faces), c.expected) << c.what;
}
