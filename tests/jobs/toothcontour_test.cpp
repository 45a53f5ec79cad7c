// Tooth contours: the record, point editing and the surface walk, the path
// search over the mesh, and the manual contour run on the sample arches.
#include "app/samplestudy/samplestudy.h"
#include "geometry/contours/geometryobjecthelperdata.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::GeometryObjectHelperData;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobContour;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Vreo::Math::PointD;
using PointList = ToothContour::PointList;

// A flat grid of n x n cells of the given size in z = 0, faces turned to +z
// (or to -z when flipped), as the upper jaw model.
GeometryObject* AddPlate(Geometry& document, uint32_t n, float size, bool flipped = false)
{
    // The plate stays reachable through document.objects, where it is pushed below; the tests use
    // the returned pointer and do not delete it.
    auto* object = new GeometryObject(&document, false);
    object->SetTypeCode(0);
    object->AddObserver(&document);
    // Vertices lie row by row, so grid corner (i, j) has index j * (n + 1) + i. With n = 20 that
    // makes 441 vertices and 800 faces. OnPlate counts on this layout.
    object->CreateVertices((n + 1) * (n + 1));
    object->CreateFaces(2 * n * n);
    for (uint32_t j = 0; j <= n; ++j) {
        for (uint32_t i = 0; i <= n; ++i)
            object->vertices[j * (n + 1) + i].position = Point(i * size, j * size, 0.0f);
    }
    uint32_t f = 0;
    for (uint32_t j = 0; j < n; ++j) {
        for (uint32_t i = 0; i < n; ++i) {
            // Corners of the cell: a at its origin, b one step along x, c one step along y, d
            // opposite a. For the first cell of a plate with n = 20 they are 0, 1, 21 and 22. Both
            // faces share the diagonal a-d, the even one below it and the odd one above.
            const uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            const uint32_t cells[2][3] = {{a, b, d}, {a, d, c}};
            for (const auto& corners : cells) {
                Vreo::Geometry::MeshFace& face = object->faces[f++];
                face.vertices[0] = corners[0];
                // Swapping the last two corners reverses the winding, which turns the normal from
                // +z to -z without moving a vertex.
                face.vertices[1] = flipped ? corners[2] : corners[1];
                face.vertices[2] = flipped ? corners[1] : corners[2];
                face.flags = Vreo::Geometry::MeshFace::kSmooth;
            }
        }
    }
    // Comes after the positions and corners are filled in, as the normals are derived from both.
    object->CalculateNormals();
    document.objects.push_back(object);
    return object;
}

// The face of the plate (cells of the size) under (x, y).
GeometryObjectPoint OnPlate(uint32_t n, float size, float x, float y)
{
    // The cast cuts towards zero, so x and y must not be negative and must stay below n * size; a
    // point on the far border would name a cell that does not exist.
    const auto i = static_cast<uint32_t>(x / size);
    const auto j = static_cast<uint32_t>(y / size);
    const float lx = x / size - i, ly = y / size - j;
    GeometryObjectPoint p;
    p.point = Point(x, y, 0.0f);
    p.objectType = 0;
    // Two faces per cell, numbered in the order AddPlate writes them. With n = 20 and size 1 the
    // point (2.3, 2.2) lies in cell (2, 2), 0.3 along x and 0.2 along y, so below the diagonal: 2
    // * (2 * 20 + 2) + 0 = 84. A point exactly on the diagonal goes to the even face.
    p.faceIndex = static_cast<int32_t>(2 * (j * n + i) + (ly > lx ? 1 : 0));
    return p;
}

// Unsigned distance of the point from the plane of the face it names. It does not tell whether the
// point lies inside the triangle, and faceIndex has to be a valid face, since it is used as an
// index without a check.
double PlaneDistance(const GeometryObject& object, const GeometryObjectPoint& p)
{
    const Vreo::Geometry::MeshFace& face = object.faces[static_cast<size_t>(p.faceIndex)];
    const PointD c0(object.vertices[face.vertices[0]].position);
    const PointD c1(object.vertices[face.vertices[1]].position);
    const PointD c2(object.vertices[face.vertices[2]].position);
    // The cross product of two edges is normal to the face; once it has length 1, its dot product
    // with the offset from c0 is the distance itself. The work is done in double so that the float
    // positions add no further rounding.
    PointD n = (c1 - c0).Cross(c2 - c0);
    n.Normalize();
    return std::fabs(n.Dot(PointD(p.point) - c0));
}

// Runs each test on a document of its own, since gtest builds a new fixture object per test. The
// history is a single instance shared by the whole process, so it has to be emptied by hand around
// each test.
class ToothContourTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    // TearDown runs before the fixture's members are destroyed, so the recorded steps are dropped
    // while the document they were made on still exists.
    void TearDown() override { DocumentTest::ResetHistory(); }

    // Puts a new contour with the given points into the document under the tooth index, replacing
    // one that is there. The map keeps the pointer; tests that call this in a loop with the same
    // tooth must not use the contour of the round before.
    ToothContour* AddContour(int32_t tooth, const PointList& points)
    {
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(tooth);
        contour->points = points;
        // A reference to the pointer inside the map, so the assignment below stores into the
        // document. For a tooth not seen before the lookup creates a null entry, and deleting null
        // does nothing.
        ToothContour*& slot = document.toothContours[tooth];
        delete slot;
        slot = contour;
        return contour;
    }

    Geometry document{nullptr};
};

// ---- The record ----

TEST_F(ToothContourTest, NamesFollowTheToothIndexAndAnythingElseIsAnObject)
{
    // The expected numbers follow eight teeth to a quadrant: tens digit index / 8 + 1, units digit
    // index % 8 + 1. Index 23 gives 2 + 1 and 7 + 1, so 38. The table takes both ends of the range
    // 0 to 31 and the first value beyond each end.
    const struct
    {
        int32_t index;
        const wchar_t* name;
    } cases[] = {{0, L"Tooth: 11"}, {7, L"Tooth: 18"}, {8, L"Tooth: 21"}, {23, L"Tooth: 38"},
                 {31, L"Tooth: 48"}, {32, L"Object"},   {-1, L"Object"}};
    for (const auto& c : cases) {
        ToothContour contour(&document);
        contour.SetToothIndex(c.index);
        EXPECT_EQ(contour.name, c.name) << c.index;
    }
    // No setter is called on this one, so the values checked are the ones the constructor leaves.
    const ToothContour fresh(&document);
    EXPECT_EQ(fresh.leftNeighbour, -1);
    EXPECT_EQ(fresh.rightNeighbour, -1);
    EXPECT_EQ(fresh.coneRotation, 1);
    EXPECT_FALSE(fresh.created);
}

TEST_F(ToothContourTest, ACopyOwnsNewRecordsAndLeavesTheWorkingPointsOut)
{
    // Held by a unique_ptr so that the source can be destroyed halfway through the test, before
    // the copy's records are read.
    auto source = std::make_unique<ToothContour>(&document);
    source->SetToothIndex(5);
    source->points.resize(3);
    source->contactEdge = std::make_unique<Vreo::Contours::BorderEdge>();
    source->contactEdge->from = 4;
    source->leftSidePlane = std::make_unique<Vreo::Math::PlaneD>();
    source->leftSidePlane->d = 2.0;
    source->rightSidePlane = std::make_unique<Vreo::Math::PlaneD>();
    source->rightSidePlane->d = 3.0;
    source->contactNearest = PointD(1, 2, 3);
    source->contactStart = PointD(4, 5, 6);
    source->debugPoints.emplace_back(1, 1, 1);
    source->clipPlanes.resize(2);
    source->clipPlanes[1].nextPlane = 0;
    source->created = true;
    // Differs from the 1 a new contour starts with, so finding 30 in the copy shows that the value
    // was carried over.
    source->coneRotation = 30;

    ToothContour copy(*source);
    ASSERT_NE(copy.contactEdge, nullptr);
    ASSERT_NE(copy.leftSidePlane, nullptr);
    ASSERT_NE(copy.rightSidePlane, nullptr);
    EXPECT_NE(copy.contactEdge.get(), source->contactEdge.get());
    EXPECT_NE(copy.leftSidePlane.get(), source->leftSidePlane.get());
    // The records are read only after the source is gone: a copy that merely shared them would now
    // point at freed memory.
    source.reset();
    EXPECT_EQ(copy.contactEdge->from, 4);
    EXPECT_EQ(copy.leftSidePlane->d, 2.0);
    EXPECT_EQ(copy.rightSidePlane->d, 3.0);
    // The source held 1 here and one debug point; the copy has 0 and none, because these two are
    // left out of copying. contactStart, set right beside them, is carried over.
    EXPECT_EQ(copy.contactNearest.x, 0.0);
    EXPECT_EQ(copy.contactStart.y, 5.0);
    EXPECT_TRUE(copy.debugPoints.empty());
    ASSERT_EQ(copy.clipPlanes.size(), 2u);
    EXPECT_EQ(copy.clipPlanes[1].nextPlane, 0);
    EXPECT_EQ(copy.points.size(), 3u);
    EXPECT_TRUE(copy.created);
    EXPECT_EQ(copy.coneRotation, 30);
    EXPECT_EQ(copy.name, L"Tooth: 16");

    // Clearing frees the records and the lists but keeps the flags; the
    // contour takes new points afterwards.
    copy.leftNeighbour = 4;
    copy.Clear();
    EXPECT_EQ(copy.contactEdge, nullptr);
    EXPECT_EQ(copy.leftSidePlane, nullptr);
    EXPECT_TRUE(copy.points.empty());
    EXPECT_TRUE(copy.clipPlanes.empty());
    // The name is emptied along with the lists, while the neighbour index and the created flag
    // below survive.
    EXPECT_TRUE(copy.name.empty());
    EXPECT_EQ(copy.leftNeighbour, 4);
    EXPECT_TRUE(copy.created);
    copy.points.emplace_back();
    EXPECT_EQ(copy.points.size(), 1u);
    // A contour that never held points or records must take Clear as well, with its pointers still
    // null.
    ToothContour fresh(&document);
    fresh.Clear();
    EXPECT_TRUE(fresh.points.empty());
}

// ---- Editing ----

TEST_F(ToothContourTest, InsertingGoesHalfwayTowardsTheFartherNeighbour)
{
    AddPlate(document, 20, 1.0f);
    // The contour is a closed ring, so the last point's next neighbour is the first. With two
    // points both neighbours are the same point and the middle is (2.3 + 8.3) / 2 = 5.3 either
    // way; only the place in the list differs. In the third case point 2 is 2 away from point 1
    // but about 11.3 from point 0, so the new point halves the closing segment at (6.3, 6.2).
    const struct
    {
        const char* name;
        std::vector<Point> points;
        int32_t index;
        // Index in the list after the insertion. A point put into the closing segment goes to the
        // front, at 0, not to the end.
        int32_t at;    // where the new point goes
        Point expected;
    } cases[] = {
        {"two points, the first", {Point(2.3f, 2.2f, 0), Point(8.3f, 2.2f, 0)}, 0, 1, Point(5.3f, 2.2f, 0)},
        {"two points, the second", {Point(2.3f, 2.2f, 0), Point(8.3f, 2.2f, 0)}, 1, 0, Point(5.3f, 2.2f, 0)},
        {"the last point with the longer closing segment",
         {Point(2.3f, 2.2f, 0), Point(10.3f, 12.2f, 0), Point(10.3f, 10.2f, 0)}, 2, 0, Point(6.3f, 6.2f, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the undo count of 1 below speaks of this insertion alone.
        DocumentTest::ResetHistory();
        PointList points;
        for (const Point& p : c.points)
            points.push_back(OnPlate(20, 1.0f, p.x, p.y));
        ToothContour* contour = AddContour(0, points);
        ASSERT_TRUE(contour->InsertPoint(c.index));
        ASSERT_EQ(contour->points.size(), c.points.size() + 1);
        // Refers into the point list, so it is read before the Undo below changes that list.
        const Point& added = contour->points[static_cast<size_t>(c.at)].point;
        EXPECT_NEAR(added.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(added.y, c.expected.y, 1e-4f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(contour->points.size(), c.points.size());
    }

    // The only point goes and comes back with undo.
    DocumentTest::ResetHistory();
    // Uses tooth 1, so the contour left under tooth 0 by the cases above is not replaced.
    ToothContour* single = AddContour(1, {OnPlate(20, 1.0f, 3, 3)});
    single->RemovePoint(0);
    EXPECT_TRUE(single->points.empty());
    HistoryManager::Instance().Undo();
    ASSERT_EQ(single->points.size(), 1u);
    // Compared exactly: undo puts back the stored point and does not compute it again.
    EXPECT_EQ(single->points[0].point, Point(3, 3, 0));
}

TEST_F(ToothContourTest, ADragWalksTheNeighboursAlongAsOneUndoStep)
{
    // 40 cells of 0.025 make a plate 1 across, with faces small enough for the drag below to cross
    // several of them.
    AddPlate(document, 40, 0.025f);
    document.display.segmentationShown = true;
    // Each point sits about 0.12 of a cell right of and 0.07 above a grid corner, so none starts
    // on an edge or a corner where the face would be ambiguous.
    const std::vector<Point> ring = {Point(0.5031f, 0.5017f, 0), Point(0.6031f, 0.4517f, 0),
                                     Point(0.6531f, 0.5517f, 0), Point(0.5031f, 0.6517f, 0),
                                     Point(0.4031f, 0.5517f, 0)};
    const Vreo::Math::Matrix view; // scene coordinates are the view's
    // In cells the drag is 1.2 to the right and 0.8 down, so a full walk has to cross face edges
    // and cannot stay on its first face.
    const Point drag(0.03f, -0.02f, 0.0f);
    // With 0 only the grabbed point moves; 10 is more than the ring of 5 has to offer, so the walk
    // along the neighbours wraps round.
    for (const uint32_t neighbours : {0u, 10u}) {
        SCOPED_TRACE(neighbours);
        DocumentTest::ResetHistory();
        PointList points;
        for (const Point& p : ring)
            points.push_back(OnPlate(40, 0.025f, p.x, p.y));
        ToothContour* contour = AddContour(2, points);
        // Called this way the search also opens the undo step: the count is 1 before anything has
        // moved. It therefore has to come before MoveGeometryObjectPoint, which adds no step of
        // its own.
        ASSERT_EQ(contour->FindPointAt(ring[0].x, ring[0].y, 1.0f, view, neighbours, true), 0);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        const Point moved = ring[0] + drag;
        contour->MoveGeometryObjectPoint(0, neighbours, OnPlate(40, 0.025f, moved.x, moved.y));
        for (size_t i = 0; i < ring.size(); ++i) {
            // On a plane the walks add up to the drag: with 10 neighbours on
            // 5 points every other point is walked twice, 1 - i/5 and i/5 of it.
            const Point expected = i == 0 || neighbours > 0 ? ring[i] + drag : ring[i];
            // For i = 2 the two walks are 0.6 and 0.4 of the drag, in x 0.018 and 0.012, together
            // the full 0.03. The tolerance covers the float rounding of the separate walks.
            EXPECT_NEAR(contour->points[i].point.x, expected.x, 1e-5f) << i;
            EXPECT_NEAR(contour->points[i].point.y, expected.y, 1e-5f) << i;
        }
        // Still the one step from FindPointAt: the move and all the neighbours' walks belong to
        // it, so a single Undo restores the whole ring.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        HistoryManager::Instance().Undo();
        for (size_t i = 0; i < ring.size(); ++i)
            EXPECT_EQ(contour->points[i].point, ring[i]) << i;
        // Redo is checked on the grabbed point and on point 3, which must come back moved with
        // neighbours and unmoved without.
        HistoryManager::Instance().Redo();
        EXPECT_NEAR(contour->points[0].point.x, ring[0].x + drag.x, 1e-5f);
        EXPECT_NEAR(contour->points[3].point.y, neighbours > 0 ? ring[3].y + drag.y : ring[3].y, 1e-5f);
    }
}

TEST_F(ToothContourTest, APointOnAFaceTurnedAwayIsNotFound)
{
    // Flipped, so the normals point to -z. Apart from the facing the search is like the one in the
    // drag test, which finds its point under the same view.
    AddPlate(document, 40, 0.025f, true);
    ToothContour* contour = AddContour(2, {OnPlate(40, 0.025f, 0.5f, 0.5f)});
    EXPECT_EQ(contour->FindPointAt(0.5f, 0.5f, 1.0f, Vreo::Math::Matrix(), 1, true), -1);
    // A search that finds nothing must not leave an empty undo step behind.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(ToothContourTest, SurfaceWalksEndOnAGridWhoseVerticesLieInTheCuttingPlane)
{
    const GeometryObject* plate = AddPlate(document, 20, 1.0f);
    ToothContour contour(&document);
    // The difficult runs for a walk from face to face: through vertices where several faces meet,
    // along edges that lie in the cutting plane itself, and to a target at x = 30 while the plate
    // ends at 20.
    const struct
    {
        Point from, to;
    } cases[] = {{Point(0.5f, 0.5f, 0), Point(12.5f, 12.5f, 0)}, // along the diagonals through the corners
                 {Point(3.0f, 0.5f, 0), Point(3.0f, 15.0f, 0)},   // along a grid line
                 {Point(1.2f, 1.1f, 0), Point(30.0f, 1.1f, 0)}};  // off the plate
    for (const auto& c : cases) {
        GeometryObjectPoint p = OnPlate(20, 1.0f, c.from.x, c.from.y);
        // The walk changes the point in place, so its start is kept for the comparison after a
        // failed walk.
        const GeometryObjectPoint before = p;
        // Either result is accepted. What must hold is that the call returns at all, that a
        // successful walk ends on an existing face, and that a failed one leaves the position as
        // it was.
        if (contour.MovePointOnSurface(p, PointD(c.to))) {
            ASSERT_GE(p.faceIndex, 0);
            EXPECT_LT(static_cast<uint32_t>(p.faceIndex), plate->faceCount);
        } else {
            EXPECT_EQ(p.point, before.point);
        }
    }
    // A loaded point may name no face: it is not walked.
    GeometryObjectPoint loose = OnPlate(20, 1.0f, 2.5f, 2.5f);
    // The plate has 2 * 20 * 20 = 800 faces, so 799 is the last valid index and 800 the first one
    // past the end.
    for (const int32_t face : {-1, 800, 5000}) {
        loose.faceIndex = face;
        EXPECT_FALSE(contour.MovePointOnSurface(loose, PointD(4, 4, 0))) << face;
        EXPECT_EQ(loose.point, Point(2.5f, 2.5f, 0));
    }
}

// ---- The path ----

// The search of the cheapest path as a linear scan of every open vertex, the
// lowest index first among equal costs, run to the end: the yardstick of the
// heap search.
std::vector<int32_t> ScanPath(const GeometryObjectHelperData& data, std::vector<float>& distance, int32_t start,
                              int32_t target)
{
    // Works only on the allowed marks, the connections and the concavity weights, which the caller
    // has to prepare first. The data is const here, and the distances go into the caller's own
    // list, so the results FindPath wrote into the data stay comparable.
    const GeometryObject& object = *data.object;
    const double* weights = object.GetConcavity();
    const size_t n = object.vertexCount;
    std::vector<int32_t> open;
    // Collected in rising index order; together with the strict comparison in the scan below, this
    // makes the lowest index win among equal distances.
    for (size_t v = 0; v < n; ++v) {
        if (data.vertexData[v].allowed != 0)
            open.push_back(static_cast<int32_t>(v));
    }
    std::vector<uint8_t> settled(n, 0);
    std::vector<int32_t> previous(n, -1);
    // 100000 stands for not reached yet. The scan accepts only distances below 99999, so a vertex
    // that no path leads to is never chosen.
    distance.assign(n, 100000.0f);
    const auto position = [&](int32_t v) { return PointD(object.vertices[static_cast<size_t>(v)].position); };
    // The start is settled and relaxed by hand before the loop, so it is never chosen there and is
    // left out of the path.
    settled[static_cast<size_t>(start)] = 1;
    distance[static_cast<size_t>(start)] = 0.0f;
    const auto relax = [&](int32_t x) {
        const auto& list = data.connections[static_cast<size_t>(x)];
        for (uint32_t k = 0; k < list.count; ++k) {
            const int32_t w = list.entries[k];
            if (data.vertexData[static_cast<size_t>(w)].allowed == 0)
                continue;
            // Length of the edge times the weight of the vertex entered, not of the one left. The
            // same edge can therefore cost more in one direction than in the other.
            const double cost = (position(x) - position(w)).Length() * weights[w];
            // The sum is compared in double but stored as float. The comparison is strict, so
            // among equal costs the predecessor found first stays.
            if (distance[static_cast<size_t>(w)] > distance[static_cast<size_t>(x)] + cost) {
                previous[static_cast<size_t>(w)] = x;
                distance[static_cast<size_t>(w)] = static_cast<float>(distance[static_cast<size_t>(x)] + cost);
            }
        }
    };
    relax(start);
    bool reached = false;
    // Goes on after the target has been chosen, until no reachable vertex is open, so the
    // distances of all reachable vertices are final and not just the target's.
    for (;;) {
        int32_t chosen = -1;
        for (const int32_t v : open) {
            const auto i = static_cast<size_t>(v);
            if (settled[i] == 0 && distance[i] < 99999.0f &&
                (chosen < 0 || distance[i] < distance[static_cast<size_t>(chosen)]))
                chosen = v;
        }
        if (chosen < 0)
            break;
        reached = reached || chosen == target;
        relax(chosen);
        settled[static_cast<size_t>(chosen)] = 1;
    }
    std::vector<int32_t> path;
    // Also the result when target and start are the same vertex: the start is never chosen in the
    // loop, so reached stays false and the path is empty.
    if (!reached)
        return path;
    // Follows the predecessors back from the target and inserts at the front, so the path reads
    // from start to target. The target is in it, the start is not.
    for (int32_t v = target; v != start; v = previous[static_cast<size_t>(v)])
        path.insert(path.begin(), v);
    return path;
}

TEST_F(ToothContourTest, PathSearchSettlesTiesByTheLowerIndexAndSkipsASharedCorner)
{
    // A unit square with the diagonal 1-2: 0 -> 3 costs the same through 1
    // and through 2; the lower index wins.
    auto* square = new GeometryObject(&document, false);
    square->SetTypeCode(0);
    square->CreateVertices(4);
    square->CreateFaces(2);
    const Point corners[4] = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 0)};
    for (int i = 0; i < 4; ++i)
        square->vertices[i].position = corners[i];
    // Corner 0 belongs only to the first face and corner 3 only to the second, so no edge joins
    // them and every path needs at least two steps.
    const uint32_t faces[2][3] = {{0, 1, 2}, {1, 3, 2}};
    for (int f = 0; f < 2; ++f) {
        for (int k = 0; k < 3; ++k)
            square->faces[f].vertices[k] = faces[f][k];
    }
    square->CalculateNormals();
    document.objects.push_back(square);
    ToothContour contour(&document);
    contour.points.resize(1);
    GeometryObjectHelperData data(square);
    // Opens both faces, so both ways round are available and only the tie rule decides between
    // them.
    ASSERT_TRUE(data.ClearShortestPathVertexDat({0, 1}));
    PointList path;
    ASSERT_TRUE(contour.FindPath(path, data, 0, 3));
    // Two points for 0 -> 1 -> 3: the start is not part of the path, the target is.
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].point, corners[1]);
    EXPECT_EQ(path[1].point, corners[3]);
    EXPECT_EQ(path[1].faceIndex, 0);

    // Start and target on one corner: nothing to link, nothing searched.
    TestSupport::LogCapture log("contours");
    GeometryObjectPoint a;
    a.point = Point(0.1f, 0.1f, 0);
    a.faceIndex = 0;
    GeometryObjectPoint b = a;
    // Both points are on face 0 and nearest to corner 0, at distances of about 0.14 and 0.21, so
    // the link would start and end on the same vertex.
    b.point = Point(0.2f, 0.05f, 0);
    // Still holds the path found above; it is emptied so that an empty list afterwards shows that
    // LinkPoints added nothing.
    path.clear();
    contour.LinkPoints({0, 1}, path, data, a, b);
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(log.Messages().isEmpty());

    // A path of 4 points resamples to nothing.
    PointList four(4);
    for (size_t i = 0; i < 4; ++i)
        four[i].point = Point(static_cast<float>(i), 0, 0);
    // The list is changed in place and ends up empty, not left as it was, so whoever resamples a
    // path has to expect an empty result for a short one.
    contour.ResamplePath(four);
    EXPECT_TRUE(four.empty());
}

TEST_F(ToothContourTest, ATargetOutsideTheRegionIsFoundOverTheWholeMesh)
{
    const GeometryObject* plate = AddPlate(document, 10, 1.0f);
    ToothContour* contour = AddContour(0, {OnPlate(10, 1.0f, 0.2f, 0.1f)});
    // The helper takes a non-const object, while the test itself only reads the plate.
    GeometryObjectHelperData data(const_cast<GeometryObject*>(plate));
    ASSERT_TRUE(data.ClearShortestPathVertexDat({0, 1, 2, 3})); // the cells (0, 0) and (1, 0)
    TestSupport::LogCapture log("contours");
    PointList path;
    // The target lies in cell (8, 8), about 0.22 from the corner (9, 9). The four open faces reach
    // no further than x = 2 and y = 1, so the search within the region cannot get there and the
    // one over the whole mesh has to follow.
    contour->LinkPoints({0, 1, 2, 3}, path, data, OnPlate(10, 1.0f, 0.2f, 0.1f), OnPlate(10, 1.0f, 8.9f, 8.8f));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back().point, Point(9, 9, 0));
    EXPECT_TRUE(log.Messages().join('\n').contains("ToothContour::FindPathOnAllModel starts"));
    // The wider search opens every vertex in the same data and leaves it that way. Whoever wants
    // the region back has to call ClearShortestPathVertexDat again.
    for (const auto& record : data.vertexData)
        EXPECT_EQ(record.allowed, 1);
}

// On a coarse plate (cells 2 across) the corners nearest to the points lie
// behind them: the path leaves the point's face by its corner on the way to
// the target, goes on without a step back and ends at the corner of the
// target's face short of it; a point near its corners is linked as before.
TEST_F(ToothContourTest, OnFacesFarFromTheirCornersThePathTakesTheCornersOnTheWay)
{
    const GeometryObject* plate = AddPlate(document, 6, 2.0f);
    // In units the nearest corner is 1.20 away and (2, 2), on the way to the target, 1.36. The
    // point is above the diagonal of its cell, so its face has both of these corners to choose
    // from.
    const GeometryObjectPoint from = OnPlate(6, 2.0f, 0.9f, 1.2f); // its nearest corner: (0, 2)
    // The same at the far end: (10, 0) is 1.20 away but past the target, (8, 0) is 1.36 away and
    // short of it.
    const GeometryObjectPoint to = OnPlate(6, 2.0f, 9.1f, 0.8f); // its nearest corner: (10, 0)
    ToothContour* contour = AddContour(0, {from, to});
    std::vector<int32_t> region(plate->faceCount);
    // All 72 faces are open, so the course of the path comes from the choice of corners and not
    // from the border of a region.
    std::iota(region.begin(), region.end(), 0);
    GeometryObjectHelperData data(const_cast<GeometryObject*>(plate));
    ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
    PointList path;
    contour->LinkPoints(region, path, data, from, to);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front().point, Point(2, 2, 0)) << "the path does not leave by the corner on the way";
    // Starts at 1 because each point is compared with the one before it. The upper bound of 9.1
    // rules out the nearer corner at x = 10.
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_GE(path[i].point.x, path[i - 1].point.x) << "a step back at " << i;
        EXPECT_LE(path[i].point.x, to.point.x) << "past the target at " << i;
    }
    EXPECT_EQ(path.back().point, Point(8, 0, 0)) << "the path does not end at the corner short of the target";

    // Points within half a millimetre of a corner: from corner to corner.
    PointList fine;
    // The points are about 0.22 from (2, 2) and 0.36 from (8, 2). Here the start corner is left
    // out as in FindPath, so the path begins at (4, 2); in the case above the corner on the way is
    // itself the first point.
    const GeometryObjectPoint a = OnPlate(6, 2.0f, 2.2f, 2.1f), b = OnPlate(6, 2.0f, 7.8f, 2.3f);
    // Prepared again, because the search before has written its results into the same data.
    ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
    contour->LinkPoints(region, fine, data, a, b);
    ASSERT_FALSE(fine.empty());
    EXPECT_EQ(fine.front().point, Point(4, 2, 0));
    EXPECT_EQ(fine.back().point, Point(8, 2, 0));
}

// ---- The sample arches ----

class SampleArchTest : public ::testing::Test
{
protected:
    // Builds the document and both arches once for the whole suite. The tests share them, so the
    // meshes have to stay as they are, while contours, brackets and history are cleared in SetUp.
    static void SetUpTestSuite()
    {
        s_document = new Geometry(nullptr);
        s_arches = new Vreo::App::SampleArches(Vreo::App::AddSampleArches(*s_document, 60000, 3));
    }
    static void TearDownTestSuite()
    {
        delete s_arches;
        delete s_document;
        DocumentTest::ResetHistory();
    }
    // Takes back what an earlier test left in the shared document. The history goes first, before
    // the contours its steps were recorded on are deleted. One test also calls this between its
    // cases.
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        // The map holds plain pointers, so clearing it alone would leak the contours.
        for (auto& entry : s_document->toothContours)
            delete entry.second;
        s_document->toothContours.clear();
        s_document->brackets.clear();
        s_document->parameters.segmentationState = 2;
    }

    // The upper jaw's teeth first, then the lower's, 14 of each. The pointers lead into s_arches
    // and hold as long as the suite's data does.
    static std::vector<const Vreo::App::SampleTooth*> Teeth()
    {
        std::vector<const Vreo::App::SampleTooth*> teeth;
        for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                teeth.push_back(&tooth);
        }
        return teeth;
    }

    // Every point on a face of the jaw, on that face's plane.
    static void ExpectOnTheSurface(const ToothContour& contour)
    {
        // The jaw is looked up by the type of the first point, so the contour must not be empty. A
        // failed ASSERT in here leaves only this helper; the calling test goes on.
        const GeometryObject* jaw = s_document->GetGeometryObjectOfType(contour.points.front().objectType);
        ASSERT_NE(jaw, nullptr);
        for (const GeometryObjectPoint& p : contour.points) {
            // The range is checked first, since PlaneDistance uses the index as it is.
            ASSERT_GE(p.faceIndex, 0);
            ASSERT_LT(static_cast<uint32_t>(p.faceIndex), jaw->faceCount);
            EXPECT_LT(PlaneDistance(*jaw, p), 1e-4);
        }
    }

    // The axis runs from the crease towards the crown's tip.
    static void ExpectAxisCrownward(const Vreo::App::SampleTooth& tooth)
    {
        // Looked up with find, because operator[] would create an empty record and hide that the
        // bracket is missing.
        const auto found = s_document->brackets.find(tooth.toothIndex);
        ASSERT_NE(found, s_document->brackets.end());
        const auto& s = found->second.settings;
        const PointD axis = PointD(s.axisPoints[1].point) - PointD(s.axisPoints[0].point);
        PointD up = PointD(tooth.tip) - PointD(tooth.base);
        up.Normalize();
        // Only up has length 1, so the axis length stands on the right: the test holds for an
        // angle below 60 degrees between the two. An axis of length zero fails, as 0 is not
        // greater than 0.
        EXPECT_GT(axis.Dot(up), 0.5 * axis.Length());
    }

    static Geometry* s_document;
    static Vreo::App::SampleArches* s_arches;
};

Geometry* SampleArchTest::s_document = nullptr;
Vreo::App::SampleArches* SampleArchTest::s_arches = nullptr;

TEST_F(SampleArchTest, GivesEveryCrownItsPicksBracketAndGroundTruth)
{
    EXPECT_EQ(s_document->objects.size(), 2u);
    for (const Vreo::App::SampleJaw* jaw : {&s_arches->upper, &s_arches->lower}) {
        ASSERT_EQ(jaw->teeth.size(), 14u);
        GeometryObject* object = s_document->GetGeometryObjectOfType(jaw->typeCode);
        ASSERT_NE(object, nullptr);
        // The mesh is only roughly as fine as asked for: 54000 to 66000 faces pass for the 60000
        // requested.
        EXPECT_NEAR(object->faceCount, 60000.0, 6000.0);
        // One entry per face, in face order; the loop further down uses the same index for both
        // lists.
        ASSERT_EQ(jaw->faceTooth.size(), object->faceCount);
        EXPECT_TRUE(object->CheckMeshEdges(false));
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            SCOPED_TRACE(tooth.toothIndex);
            EXPECT_GT(tooth.area, 40.0);
            EXPECT_GT(tooth.volume, 100.0);
            EXPECT_TRUE(tooth.bracket.HasAllReferencePoints());
            EXPECT_TRUE(tooth.bracket.IsAxisReady());
            ASSERT_GE(tooth.picks.size(), 8u);
            for (const GeometryObjectPoint& p : tooth.picks) {
                EXPECT_EQ(p.objectType, jaw->typeCode);
                EXPECT_LT(PlaneDistance(*object, p), 1e-4);
            }
            // Wound as a scan: the crown top's normal points into the jaw.
            PointD into = PointD(tooth.base) - PointD(tooth.tip);
            size_t inward = 0, total = 0;
            for (size_t f = 0; f < jaw->faceTooth.size(); ++f) {
                if (jaw->faceTooth[f] != tooth.toothIndex)
                    continue;
                ++total;
                // Counts the faces of this crown whose normal has a part towards the base.
                inward += PointD(object->faces[f].normal).Dot(into) > 0.0 ? 1 : 0;
            }
            // A majority is enough, since the normals on the sides of a crown point in many
            // directions. A tooth that no face is assigned to fails too, with 0 against 0.
            EXPECT_GT(inward, total / 2);
        }
    }
}

TEST_F(SampleArchTest, EveryToothIsContouredFromItsPicksAndOneUndoGivesThemBack)
{
    // One recorder serves all teeth, so the steps of a run are taken as a difference from the
    // count before it.
    TestSupport::RecordingProgress progress;
    for (const Vreo::App::SampleTooth* tooth : Teeth()) {
        SCOPED_TRACE(tooth->toothIndex);
        DocumentTest::ResetHistory();
        ToothContour* contour = new ToothContour(s_document);
        contour->SetToothIndex(tooth->toothIndex);
        contour->points = tooth->picks;
        s_document->toothContours[tooth->toothIndex] = contour;
        // Names the tooth whose contour the job below works on.
        s_document->parameters.contourTooth = tooth->toothIndex;
        // The run steps once for each pick placed on the region.
        ToothContour probe(s_document);
        // A contour beside the real one, so that the picks can be placed on the region in advance
        // and counted without touching the points the job starts from.
        probe.points = tooth->picks;
        std::vector<int32_t> region;
        probe.CollectRegionFaces(region, false);
        // A copy, as the projection changes the list it is given and the picks are needed again
        // for the comparison after the undo.
        PointList placed = tooth->picks;
        probe.ProjectPointsOnRegion(region, placed);
        EXPECT_GE(placed.size(), 8u);
        const int before = progress.steps;
        GeometryJobContour job(s_document);
        job.SetParameters(false, false, false, true, false, false, false, nullptr, true);
        job.Run(&progress, L"Creating tooth contour...");
        ASSERT_TRUE(job.Succeeded());
        EXPECT_TRUE(contour->created);
        // One step for each placed pick and 7 for the rest of the run: with 8 placed picks the
        // count rises by 15.
        EXPECT_EQ(progress.steps - before, static_cast<int>(placed.size()) + 7);
        EXPECT_GT(contour->points.size(), 3 * tooth->picks.size());
        ExpectOnTheSurface(*contour);
        ExpectAxisCrownward(*tooth);
        // An ASSERT, because the single Undo and Redo below make sense only if the whole run is
        // one step.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        // Copied by value: the undo removes the record it is read from.
        const auto axis = s_document->brackets.at(tooth->toothIndex).settings.axisPoints[0].point;
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(contour->created);
        ASSERT_EQ(contour->points.size(), tooth->picks.size());
        for (size_t i = 0; i < tooth->picks.size(); ++i) {
            EXPECT_EQ(contour->points[i].point, tooth->picks[i].point) << i;
            EXPECT_EQ(contour->points[i].faceIndex, tooth->picks[i].faceIndex) << i;
        }
        // The bracket record the axis went into goes with the step, and
        // comes back with the redo.
        EXPECT_EQ(s_document->brackets.count(tooth->toothIndex), 0u);
        HistoryManager::Instance().Redo();
        ASSERT_EQ(s_document->brackets.count(tooth->toothIndex), 1u);
        EXPECT_EQ(s_document->brackets.at(tooth->toothIndex).settings.axisPoints[0].point, axis);
        EXPECT_TRUE(contour->created);
    }
}

// A bracket record that was there keeps its axis over the undo.
TEST_F(SampleArchTest, UndoGivesAnExistingBracketItsAxisBack)
{
    const Vreo::App::SampleTooth& tooth = *Teeth().front();
    s_document->brackets[tooth.toothIndex] = tooth.bracket;
    s_document->brackets[tooth.toothIndex].owner = s_document;
    // Without tooth points the axis comes from the contour.
    s_document->brackets[tooth.toothIndex].settings.axisReady = false;
    // A reference into the record, used only to copy the two points before the run. Afterwards the
    // record is looked up anew, as the undo may put another one in its place.
    const auto& axis = s_document->brackets.at(tooth.toothIndex).settings.axisPoints;
    const Point before[2] = {axis[0].point, axis[1].point};
    ToothContour* contour = new ToothContour(s_document);
    contour->SetToothIndex(tooth.toothIndex);
    contour->points = tooth.picks;
    s_document->toothContours[tooth.toothIndex] = contour;
    s_document->parameters.contourTooth = tooth.toothIndex;
    GeometryJobContour job(s_document);
    job.SetParameters(false, false, false, true, false, false, false, nullptr, true);
    // No progress is passed; the job has to run without one.
    job.Run(nullptr, L"Creating tooth contour...");
    ASSERT_TRUE(job.Succeeded());
    // Makes sure that the run changed the axis. Without it the comparison after the undo would
    // also pass if nothing had ever been written.
    ASSERT_NE(s_document->brackets.at(tooth.toothIndex).settings.axisPoints[0].point, before[0])
        << "the contour sets the axis";
    HistoryManager::Instance().Undo();
    ASSERT_EQ(s_document->brackets.count(tooth.toothIndex), 1u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(s_document->brackets.at(tooth.toothIndex).settings.axisPoints[i].point, before[i]) << i;
}

// Picks that enclose no area are refused and named; the run that contours
// every tooth then keeps nothing.
TEST_F(SampleArchTest, PicksThatEncloseNoAreaAreRefusedAndNamed)
{
    // This tooth gets its own good picks in every case and shows whether a refusal of the other
    // tooth leaves it alone.
    const Vreo::App::SampleTooth& good = *Teeth()[0];
    const Vreo::App::SampleTooth& flat = *Teeth()[3];
    struct Case
    {
        const char* name;
        std::function<PointList(const PointList&)> picks;
        bool refused;
    };
    // Points of the picks' first face moved along one straight line, or
    // over a thin sliver either side of it.
    const auto line = [](const PointList& picks, float width) {
        PointList out;
        const Point from = picks.front().point;
        const Point to = picks[picks.size() / 2].point;
        const Point side = (picks[picks.size() / 4].point - from) * width;
        for (int i = 0; i < 5; ++i) {
            // Each point starts as a different pick, with 8 picks numbers 0, 1, 3, 4 and 6, and
            // keeps that pick's face and type; only the position is replaced.
            GeometryObjectPoint p = picks[size_t(i) * picks.size() / 5];
            // The points lie at 0, 1/4, 1/2, 3/4 and 1 of the way, those with odd i shifted by
            // side. At a width of 0.05 the shift is a twentieth of the offset to the quarter pick,
            // so the zigzag encloses next to nothing.
            p.point = from + (to - from) * (float(i) / 4.0f) + side * float(i % 2);
            out.push_back(p);
        }
        return out;
    };
    // The first and the last case are the counterparts: a full ring and one thinned to four picks
    // both enclose an area and must pass, so it is not the small number of points that gets the
    // others refused.
    const Case cases[] = {
        {"picks round the crown", [](const PointList& p) { return p; }, false},
        {"five picks on one line", [&line](const PointList& p) { return line(p, 0.0f); }, true},
        {"a thin zigzag along the line", [&line](const PointList& p) { return line(p, 0.05f); }, true},
        {"four picks of the ring", [](const PointList& p) {
             return PointList{p[0], p[p.size() / 4], p[p.size() / 2], p[3 * p.size() / 4]};
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls this once per test, not per case, so the contours and brackets of the case
        // before are cleared here.
        SetUp();
        ToothContour* contour = new ToothContour(s_document);
        contour->SetToothIndex(flat.toothIndex);
        contour->points = c.picks(flat.picks);
        const PointList picked = contour->points;
        s_document->toothContours[flat.toothIndex] = contour;
        ToothContour* other = new ToothContour(s_document);
        other->SetToothIndex(good.toothIndex);
        other->points = good.picks;
        s_document->toothContours[good.toothIndex] = other;
        HistorySet set;
        // Filled beforehand to show that the call sets the text anew: empty after a success, only
        // the refused name after a failure.
        std::wstring failed = L"old";
        EXPECT_EQ(s_document->ContourAllTeeth(&set, failed), !c.refused);
        EXPECT_EQ(contour->created, !c.refused);
        if (!c.refused) {
            EXPECT_TRUE(failed.empty());
            // The checks below are about a refused run, so the accepted cases end here.
            continue;
        }
        // The refused tooth alone is named, followed by a space; the good one does not appear.
        EXPECT_EQ(failed, contour->name + L" ");
        // Nothing kept: the other tooth is not closed and the picks stay.
        EXPECT_FALSE(other->created);
        EXPECT_EQ(other->points.size(), good.picks.size());
        // No axis was written either, not even for the tooth whose picks were good.
        EXPECT_TRUE(s_document->brackets.empty());
        ASSERT_EQ(contour->points.size(), picked.size());
        for (size_t i = 0; i < picked.size(); ++i)
            EXPECT_EQ(contour->points[i].point, picked[i].point) << i;
    }
}

TEST_F(SampleArchTest, RecontourSeedsEveryToothFromItsBracket)
{
    // Only brackets are put in. SetUp has removed the contours, so every contour found after the
    // run was made by it.
    for (const Vreo::App::SampleTooth* tooth : Teeth())
        s_document->brackets[tooth->toothIndex] = tooth->bracket;
    // Never handed to the history manager, so the test runs the set itself instead of calling
    // Undo.
    HistorySet set;
    ASSERT_TRUE(s_document->Recontour(&set, false));
    for (const Vreo::App::SampleTooth* tooth : Teeth()) {
        SCOPED_TRACE(tooth->toothIndex);
        ToothContour* contour = s_document->GetContourOfTooth(tooth->toothIndex);
        ASSERT_NE(contour, nullptr);
        EXPECT_TRUE(contour->created);
        EXPECT_GT(contour->points.size(), 10u);
        ExpectOnTheSurface(*contour);
        ExpectAxisCrownward(*tooth);
    }
    // Undoing the step takes the seeded contours out again.
    set.Execute();
    // The entries themselves must be gone, not just emptied.
    EXPECT_TRUE(s_document->toothContours.empty());
}

TEST_F(SampleArchTest, PathDistancesEqualBoostsOnTheSameRegionGraph)
{
    const Vreo::App::SampleTooth& tooth = s_arches->lower.teeth[5];
    GeometryObject* jaw = s_document->GetGeometryObjectOfType(s_arches->lower.typeCode);
    ToothContour contour(s_document);
    contour.points = tooth.picks;
    std::vector<int32_t> region;
    contour.CollectRegionFaces(region, false);
    ASSERT_FALSE(region.empty());
    GeometryObjectHelperData data(jaw);
    // Computes the concavity values, so it has to succeed before the weights are fetched on the
    // next line.
    ASSERT_TRUE(jaw->ShowConcavity());
    const double* weights = jaw->GetConcavity();

    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, double>>;
    // One node for every vertex of the jaw, also outside the region, so mesh indices serve as
    // graph indices; closed vertices just have no edges. The graph is directed because the cost
    // depends on which end is entered.
    Graph graph(jaw->vertexCount);
    ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
    for (uint32_t v = 0; v < jaw->vertexCount; ++v) {
        if (data.vertexData[v].allowed == 0)
            continue;
        const auto& list = data.connections[v];
        for (uint32_t k = 0; k < list.count; ++k) {
            const int32_t w = list.entries[k];
            if (data.vertexData[static_cast<size_t>(w)].allowed == 0)
                continue;
            // The same cost as in ScanPath: edge length times the weight of w, the vertex entered.
            const double cost =
                (PointD(jaw->vertices[v].position) - PointD(jaw->vertices[static_cast<size_t>(w)].position)).Length() *
                weights[w];
            boost::add_edge(v, static_cast<uint32_t>(w), cost, graph);
        }
    }
    // The first corner of the pick's face serves as a fixed vertex; it need not be the nearest
    // one, as only the searches are compared.
    const auto start = static_cast<int32_t>(jaw->faces[static_cast<size_t>(tooth.picks[0].faceIndex)].vertices[0]);
    std::vector<float> boostDistance(jaw->vertexCount, 100000.0f);
    // Adds in double and rounds to float at every step, as ScanPath does. Summing in double
    // throughout would give slightly different distances, and the exact comparison below would
    // fail.
    const auto combine = [](float d, double w) { return static_cast<float>(static_cast<double>(d) + w); };
    // One run from the start gives the distances to all targets, so it stands outside the loop.
    // The value for unreached vertices is set to the 100000 that ScanPath uses.
    boost::dijkstra_shortest_paths(
        graph, static_cast<uint32_t>(start),
        boost::distance_map(boost::make_iterator_property_map(boostDistance.begin(),
                                                              boost::get(boost::vertex_index, graph)))
            .distance_combine(combine)
            .distance_inf(100000.0f)
            .distance_zero(0.0f));

    // Starts at 1, as pick 0 supplies the start vertex.
    for (size_t k = 1; k < tooth.picks.size(); ++k) {
        const auto target = static_cast<int32_t>(jaw->faces[static_cast<size_t>(tooth.picks[k].faceIndex)].vertices[0]);
        SCOPED_TRACE(k);
        // Needed before every search, because FindPath leaves its distances in the vertex data.
        ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
        PointList path;
        ASSERT_TRUE(contour.FindPath(path, data, start, target));
        // Compared exactly, which is possible only because both sides round in the same way at
        // each step.
        EXPECT_EQ(data.vertexData[static_cast<size_t>(target)].distance, boostDistance[static_cast<size_t>(target)]);
        if (k > 3)
            continue; // the linear scan is slow: the first three segments
        std::vector<float> scanDistance;
        const std::vector<int32_t> scan = ScanPath(data, scanDistance, start, target);
        // Beyond equal cost the two paths must run over the same vertices, which also checks how
        // ties are settled on a real mesh. The size is asserted first, since the loop uses one
        // index for both lists.
        ASSERT_EQ(scan.size(), path.size());
        for (size_t i = 0; i < scan.size(); ++i)
            EXPECT_EQ(path[i].point, jaw->vertices[static_cast<size_t>(scan[i])].position) << i;
    }
}

} // namespace
