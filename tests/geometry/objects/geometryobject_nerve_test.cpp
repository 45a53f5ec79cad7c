// The nerve object: its tube rebuilt from the path and radius, the path and
// radius edits and their undo, and the surface points of any object.
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/recordingfixtures.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ObjectTestSupport::MeshesEqual;
using ObjectTestSupport::MeshSnapshot;
using ObjectTestSupport::ObjectObserverLog;
using ObjectTestSupport::SetCube;
using ObjectTestSupport::StatesEqual;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Events = std::vector<std::string>;

namespace {

// The counts fit a closed triangle surface without holes, where vertices - edges + faces is 2: 2
// rings give 38 vertices, 72 faces and 72 * 3 / 2 = 108 edges. Change this formula and FacesOf
// together.
uint32_t VerticesOf(uint32_t rings)
{
    return 18 * rings + 2;
}

uint32_t FacesOf(uint32_t rings)
{
    return 36 * rings;
}

class GeometryObjectNerveTest : public testing::Test
{
protected:
    // HistoryManager is one shared instance and the tests compare its undo count with fixed
    // numbers, so a step left by an earlier test would shift them.
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // A nerve of the path, built.
    static void SetPath(GeometryObject& nerve, const std::vector<Point>& path, float radius = 1.5f)
    {
        // Writing the state directly and building records no undo step, so the undo counts checked
        // by the tests come from the edit under test.
        nerve.GetState().nervePath = path;
        nerve.GetState().nerveRadius = radius;
        nerve.BuildNerveTube();
    }
};

// One nerve serves all the cases, so each build has to replace the tube of the case before it,
// both when growing (7 to 20 rings) and when shrinking (20 to 7).
TEST_F(GeometryObjectNerveTest, TubeCountsFollowThePathAndTheRadius)
{
    const struct
    {
        const char* name;
        std::vector<Point> path;
        float radius;
        // The expected rings follow path length over radius: 10 / 0.5 is 20, 10 / 1.5 = 6.67 gives
        // 7, and the bent paths 3 + 4 and 2 + 2 + 2 + 2 at radius 1 give 7 and 8. The path of
        // length 1 at radius 1.5 still gets 2.
        uint32_t rings;
    } cases[] = {
        {"two points 1.0 apart, radius 1.5", {{0, 0, 0}, {1, 0, 0}}, 1.5f, 2},
        {"two points 10 apart", {{0, 0, 0}, {10, 0, 0}}, 1.5f, 7},
        {"the same, radius 0.5", {{0, 0, 0}, {10, 0, 0}}, 0.5f, 20},
        {"three points", {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 1.0f, 7},
        {"five points", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 2, 2}, {4, 2, 2}}, 1.0f, 8},
    };
    GeometryObject nerve(nullptr, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPath(nerve, c.path, c.radius);
        EXPECT_EQ(nerve.vertexCount, VerticesOf(c.rings));
        EXPECT_EQ(nerve.faceCount, FacesOf(c.rings));
        EXPECT_TRUE(MeshFixtures::IsClosedAndConsistent(nerve.faces.get(), nerve.faceCount));
        // Normals and box are computed for the new tube.
        EXPECT_NEAR(nerve.faces[0].normal.Length(), 1.0f, 1e-5f);
        EXPECT_LE(nerve.GetBoundBox().min.x, -0.0f);
        EXPECT_GE(nerve.GetBoundBox().max.x, c.path.back().x);
    }
}

TEST_F(GeometryObjectNerveTest, FewerThanTwoPointsLeaveNoMesh)
{
    GeometryObject nerve(nullptr, true);
    SetPath(nerve, {{0, 0, 0}, {10, 0, 0}});
    // A tube has to stand first, or the empty mesh checked below would prove nothing.
    ASSERT_NE(nerve.vertexCount, 0u);
    for (const std::vector<Point>& path : {std::vector<Point>{Point(1, 2, 3)}, std::vector<Point>{}}) {
        SetPath(nerve, path);
        EXPECT_EQ(nerve.vertexCount, 0u);
        EXPECT_EQ(nerve.faceCount, 0u);
        EXPECT_EQ(nerve.vertices, nullptr);
        EXPECT_TRUE(nerve.GetBoundBoxTree().faces.empty());
        // The single point is off the origin and the former tube reached x = 10, so a box left
        // from either would show here.
        EXPECT_EQ(nerve.GetBoundBox().max.x, 0.0f);
    }
}

TEST_F(GeometryObjectNerveTest, OtherObjectsAreNotNerves)
{
    GeometryObject object(nullptr, false);
    SetCube(object);
    // The path is long enough for a tube, so the calls below are refused because the object was
    // constructed with false as its second argument.
    object.GetState().nervePath = {{0, 0, 0}, {10, 0, 0}};
    const MeshSnapshot before(object);
    object.BuildNerveTube();
    object.SetNerveRadius(0.5f);
    // On a nerve this call would remove the first point; here it changes nothing and returns the
    // unchanged number of points.
    EXPECT_EQ(object.EditNervePoint(0, 0), 2u);
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(object), before));
    EXPECT_EQ(object.GetState().nerveRadius, 1.5f);
    EXPECT_EQ(object.GetState().nervePath.size(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(GeometryObjectNerveTest, SetNerveRadiusIsUndoneWithItsTube)
{
    GeometryObject nerve(nullptr, true);
    SetPath(nerve, {{0, 0, 0}, {10, 0, 0}});
    ObjectObserverLog log;
    // The observer joins after the first build, so the log holds just the events of
    // SetNerveRadius.
    nerve.AddObserver(&log);
    const MeshSnapshot thick(nerve);
    const GeometryObjectState before = nerve.GetState();

    nerve.SetNerveRadius(0.5f);
    EXPECT_EQ(nerve.GetState().nerveRadius, 0.5f);
    EXPECT_EQ(nerve.vertexCount, VerticesOf(20));
    EXPECT_EQ(log.events, (Events{"modified", "repaint", "layers", "components"}));
    // Both tubes are kept as snapshots, since Undo has to bring back the thick mesh and Redo the
    // thin one, not just the radius in the state.
    const MeshSnapshot thin(nerve);

    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(StatesEqual(nerve.GetState(), before));
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(nerve), thick));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(nerve.GetState().nerveRadius, 0.5f);
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(nerve), thin));
}

TEST_F(GeometryObjectNerveTest, UnusableRadiiKeepOrDropTheTube)
{
    DocumentTest::LogCapture log;
    GeometryObject nerve(nullptr, true);
    SetPath(nerve, {{0, 0, 0}, {10, 0, 0}});
    const MeshSnapshot before(nerve);
    // 10^7 rings need more than 32-bit array sizes: refused, the tube stays.
    nerve.SetNerveRadius(1e-6f);
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(nerve), before));
    EXPECT_EQ(log.Count("Renderable::CreateVertices memory error"), 1);
    // A radius of 0 makes no tube at all.
    nerve.SetNerveRadius(0.0f);
    EXPECT_EQ(nerve.vertexCount, 0u);
    EXPECT_EQ(nerve.faceCount, 0u);
    EXPECT_EQ(log.Count("GeometryObject::BuildNerveTube radius 0 makes no tube"), 1);
}

// Operation 0 removes the point at the index, 1 inserts before it and 2 after it. An inserted
// point lies halfway to the neighbour on that side, so (4, 0, 0) and (4, 6, 0) give (4, 3, 0); at
// an end of the path, where that neighbour does not exist, it copies the end point.
TEST_F(GeometryObjectNerveTest, EditNervePointOperations)
{
    const Point a(0, 0, 0);
    const Point b(4, 0, 0);
    const Point c(4, 6, 0);
    const struct
    {
        const char* name;
        std::vector<Point> path;
        uint32_t index;
        int operation;
        std::vector<Point> result;
        bool recorded;
    } cases[] = {
        {"insert before the first", {a, b}, 0, 1, {a, a, b}, true},
        {"insert after the last", {a, b}, 1, 2, {a, b, b}, true},
        {"insert after the first", {a, b}, 0, 2, {a, Point(2, 0, 0), b}, true},
        {"insert before an inner point", {a, b, c}, 2, 1, {a, b, Point(4, 3, 0), c}, true},
        {"remove the middle", {a, b, c}, 1, 0, {a, c}, true},
        {"remove down to one point", {a, b}, 0, 0, {b}, true},
        {"index at the point count", {a, b}, 2, 0, {a, b}, false},
        {"unknown operation", {a, b}, 0, 3, {a, b}, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        DocumentTest::ResetHistory();
        GeometryObject nerve(nullptr, true);
        SetPath(nerve, t.path, 1.0f);
        const MeshSnapshot before(nerve);
        const GeometryObjectState state = nerve.GetState();

        EXPECT_EQ(nerve.EditNervePoint(t.index, t.operation), t.result.size());
        const std::vector<Point>& path = nerve.GetState().nervePath;
        ASSERT_EQ(path.size(), t.result.size());
        for (size_t i = 0; i < path.size(); ++i)
            EXPECT_TRUE(ObjectTestSupport::SamePoint(path[i], t.result[i])) << i;
        // The tube is the tube of the new path.
        GeometryObject reference(nullptr, true);
        // The reference is built straight from the expected path, so an edit must leave the same
        // mesh as a fresh build; for the one-point result that is no mesh at all.
        SetPath(reference, t.result, 1.0f);
        EXPECT_TRUE(MeshesEqual(MeshSnapshot(nerve), MeshSnapshot(reference)));

        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), t.recorded ? 1u : 0u);
        if (!t.recorded)
            continue;
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(StatesEqual(nerve.GetState(), state));
        EXPECT_TRUE(MeshesEqual(MeshSnapshot(nerve), before));
        DocumentTest::ResetHistory();
    }
}

// The list fills to three points; the next one clears it and becomes its single entry. Each call
// is an undo step of its own, so undoing the fourth has to bring the three cleared points back.
TEST_F(GeometryObjectNerveTest, SurfacePointsCycleInThrees)
{
    GeometryObject object(nullptr, false);
    SetCube(object);
    ObjectObserverLog log;
    object.AddObserver(&log);
    std::vector<GeometryObjectState> states;
    for (int i = 0; i < 4; ++i) {
        GeometryObjectPoint point;
        point.point = Point(static_cast<float>(i), 0, 0);
        point.faceIndex = i;
        // Taken before the call, so states[i] holds i points and is what undoing call i must
        // restore.
        states.push_back(object.GetState());
        EXPECT_TRUE(object.AddSurfacePoint(point));
    }
    // The fourth point started the list anew.
    ASSERT_EQ(object.GetState().surfacePoints.size(), 1u);
    EXPECT_EQ(object.GetState().surfacePoints[0].faceIndex, 3);
    EXPECT_EQ(object.faceCount, 12u);
    EXPECT_EQ(log.events.size(), 12u);
    EXPECT_EQ(Events(log.events.begin(), log.events.begin() + 3), (Events{"modified", "objects", "components"}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 4u);
    for (int i = 3; i >= 0; --i) {
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(StatesEqual(object.GetState(), states[static_cast<size_t>(i)])) << i;
    }

    // On a nerve the tube is rebuilt from its path; the points do not change it.
    GeometryObject nerve(nullptr, true);
    SetPath(nerve, {{0, 0, 0}, {10, 0, 0}});
    const MeshSnapshot tube(nerve);
    EXPECT_TRUE(nerve.AddSurfacePoint(GeometryObjectPoint()));
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(nerve), tube));
}

} // namespace
