// The superimposition point pairs of the model document: which list a point
// goes to, the single-mode rule, one undo step per point, and the fit that
// carries the first compared model onto the second.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Object codes of the two compared models. In a comparison model the code stored in a point
// decides its list: the first code leads to the first list, the second to the second.
constexpr int32_t kFirstCompared = 0x20001;
constexpr int32_t kSecondCompared = 0x20201;

// Stands in for a pick on the object with this code; p is given in the object's own coordinates.
GeometryObjectPoint On(int32_t code, const Point& p)
{
    GeometryObjectPoint point;
    point.objectType = code;
    point.point = p;
    return point;
}

// The undo history is reached through one shared instance, so it is reset before and after each
// test; otherwise steps left by one test would shift the counts of the next. GoogleTest builds a
// new fixture for each test, so the model starts fresh as well.
class SuperimpositionPointsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }
    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    size_t First() const { return model.parameters.firstSuperimpositionPoints.size(); }
    size_t Second() const { return model.parameters.secondSuperimpositionPoints.size(); }

    Document model{nullptr};
};

TEST_F(SuperimpositionPointsTest, AComparisonModelSortsPointsByTheirModel)
{
    model.studyFields.comparisonMark = true;
    AddObject(model, kFirstCompared);
    GeometryObject* second = AddObject(model, kSecondCompared);
    // Moves the second object 7 up, so that its own coordinates and world coordinates differ and
    // the check below can tell which of them was stored.
    Matrix placed;
    placed.Translate(0, 0, 7);
    second->SetMatrix(placed);
    ASSERT_TRUE(model.IsComparisonModel());

    ASSERT_TRUE(model.AddSuperimpositionPoint(On(kFirstCompared, Point(1, 2, 3))));
    EXPECT_TRUE(model.LastSuperimpositionPointWentFirst());
    ASSERT_TRUE(model.AddSuperimpositionPoint(On(kSecondCompared, Point(1, 2, 3))));
    EXPECT_FALSE(model.LastSuperimpositionPointWentFirst());
    EXPECT_EQ(First(), 1u);
    // The point was picked at z = 3 on an object raised by 7, so the stored z must be 3 + 7 = 10.
    ASSERT_EQ(Second(), 1u);
    // The second list holds world positions.
    EXPECT_FLOAT_EQ(model.parameters.secondSuperimpositionPoints[0].point.z, 10.0f);
    EXPECT_EQ(Steps(), 2u);
    // Takes back only the latest point, the one in the second list; the first list keeps its own.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Second(), 0u);
    EXPECT_EQ(First(), 1u);
}

struct SingleModeCase
{
    const char* what;
    int32_t firstCode;
    int32_t nextCode;
    bool accepted;
};

TEST_F(SuperimpositionPointsTest, SingleModeTakesPointsOfThePartOfTheFirstPointOnly)
{
    // The first point fixes the part and nextCode is judged against it. Membership of a group also
    // counts: 0x1500 and 0x1600 share group 2 and go together, while 0x0B00 is in no group and is
    // refused after 0x1500.
    const SingleModeCase cases[] = {
        {"lower then lower", 0x11F00, 0x10000, true},
        {"lower then upper", 0x11F00, 0x0B00, false},
        {"upper then upper", 0x0B00, 0x0, true},
        {"upper then lower", 0x0B00, 0x10000, false},
        {"same root group", 0x1500, 0x1600, true},
        {"grouped then a free tooth of the same jaw", 0x1500, 0x0B00, false},
        {"neither jaw: the same code", 0x20000, 0x20000, true},
        {"neither jaw: another code", 0x20000, 0x10000, false},
    };
    for (const SingleModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHistory();
        // A new document for each case, because the first point in the list decides what may
        // follow.
        Document doc(nullptr);
        for (int32_t code : {0x0, 0x0B00, 0x10000, 0x11F00, 0x20000})
            AddObject(doc, code);
        AddGroup(doc, 2);
        AddObject(doc, 0x1500, 2);
        AddObject(doc, 0x1600, 2);
        ASSERT_TRUE(doc.SetSingleMode(true));
        // Setting the mode that is already set reports false, as nothing changes.
        EXPECT_FALSE(doc.SetSingleMode(true));
        ASSERT_TRUE(doc.AddSuperimpositionPoint(On(c.firstCode, Point())));
        // Counted after the first point, so the comparison below sees only the step of the second
        // one. A refused point must leave both the list and the history as they were.
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        EXPECT_EQ(doc.AddSuperimpositionPoint(On(c.nextCode, Point(1, 0, 0))), c.accepted);
        EXPECT_EQ(doc.parameters.firstSuperimpositionPoints.size(), c.accepted ? 2u : 1u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + (c.accepted ? 1u : 0u));
        // Without single mode every point is taken.
        doc.parameters.superimpositionOption = false;
        EXPECT_TRUE(doc.AddSuperimpositionPoint(On(c.nextCode, Point(2, 0, 0))));
    }
}

TEST_F(SuperimpositionPointsTest, ClearingAndRemovingLastPointsAreUndoSteps)
{
    for (int i = 0; i < 2; ++i) {
        model.AddSuperimpositionPoint(On(0x0, Point(float(i), 0, 0)));
        model.AddSecondSuperimpositionPoint(Point(float(i), 1, 0));
    }
    EXPECT_FALSE(model.LastSuperimpositionPointWentFirst());
    ASSERT_TRUE(model.RemoveLastFirstListPoint());
    ASSERT_TRUE(model.RemoveLastSecondListPoint());
    EXPECT_EQ(First(), 1u);
    EXPECT_EQ(Second(), 1u);
    ASSERT_TRUE(model.ClearSuperimpositionPoints());
    EXPECT_EQ(First() + Second(), 0u);
    // Both lists are empty by now: removing from an empty list returns false and must not add an
    // undo step, or the count below would be too high.
    EXPECT_FALSE(model.RemoveLastFirstListPoint());
    EXPECT_FALSE(model.RemoveLastSecondListPoint());
    // Four added points, two removals and one clearing: 4 + 2 + 1 = 7.
    EXPECT_EQ(Steps(), 7u);
    // Clearing empties both lists in a single step, so one undo brings both points back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(First(), 1u);
    EXPECT_EQ(Second(), 1u);
}

TEST_F(SuperimpositionPointsTest, SuperimposingWithNothingToMoveKeepsThePoints)
{
    // Only an object outside both jaws' ranges: nothing is carried.
    AddObject(model, 0x20000);
    for (int i = 0; i < 3; ++i) {
        model.AddSuperimpositionPoint(On(0x20000, Point(float(i), float(i * i), 0)));
        model.AddSecondSuperimpositionPoint(Point(float(i), 0, 1));
    }
    // Measured after the six points are in, so that any step left by the refused call would show.
    // The points must survive, too.
    const size_t steps = Steps();
    EXPECT_FALSE(model.Superimpose());
    EXPECT_EQ(First(), 3u);
    EXPECT_EQ(Second(), 3u);
    EXPECT_EQ(Steps(), steps);
}

// The second compared model is the first turned 20 degrees about z and
// moved; three picked pairs carry the first onto the second.
TEST_F(SuperimpositionPointsTest, ThreePairsCarryTheFirstComparedModelOntoTheSecond)
{
    model.studyFields.comparisonMark = true;
    GeometryObject* first = AddObject(model, kFirstCompared);
    GeometryObject* second = AddObject(model, kSecondCompared);
    SetCube(*first, Point(0, 0, 0), 10.0f);
    SetCube(*second, Point(0, 0, 0), 10.0f);
    Matrix offset;
    offset.Translate(12, -5, 3);
    offset.RotateZ(20);
    // The offset goes into the vertices, not into the matrix of the object. The second model's
    // matrix therefore stays the identity, which is checked after the fit, and transformed picks
    // are already world positions.
    for (uint32_t i = 0; i < second->vertexCount; ++i)
        second->vertices[i].position = second->vertices[i].position.Transform(offset);
    second->RefreshMesh();

    // Three points that are not on one line, enough to fix both the turn and the shift. Each goes
    // in as a pair: p on the first model and its image under the offset on the second.
    const Point picks[3] = {Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 10)};
    for (const Point& p : picks) {
        ASSERT_TRUE(model.AddSuperimpositionPoint(On(kFirstCompared, p)));
        ASSERT_TRUE(model.AddSuperimpositionPoint(On(kSecondCompared, p.Transform(offset))));
    }
    std::vector<Point> before;
    for (uint32_t i = 0; i < first->vertexCount; ++i)
        before.push_back(first->vertices[i].position);
    const size_t steps = Steps();
    ASSERT_TRUE(model.Superimpose());
    // Moving the model and emptying both lists count as one step together, which is why a single
    // undo later restores everything.
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(First() + Second(), 0u);
    // Both models started as the same cube, so equal indices name matching corners and can be
    // compared one by one in world space.
    for (uint32_t i = 0; i < first->vertexCount; ++i) {
        const Point a = first->vertices[i].position.Transform(model.GetGeometryObjectMatrix(kFirstCompared));
        const Point b = second->vertices[i].position.Transform(model.GetGeometryObjectMatrix(kSecondCompared));
        EXPECT_NEAR(a.x, b.x, 1e-3f) << i;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << i;
        EXPECT_NEAR(a.z, b.z, 1e-3f) << i;
    }
    // The second model stays where it was.
    EXPECT_TRUE(second->GetMatrix() == Matrix());
    // One undo puts the first model and the points back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(First(), 3u);
    EXPECT_EQ(Second(), 3u);
    // Compares positions after the object's matrix is applied, so the check holds whether the move
    // was kept in the matrix or in the vertices.
    for (uint32_t i = 0; i < first->vertexCount; ++i) {
        const Point p = first->vertices[i].position.Transform(first->GetMatrix());
        EXPECT_NEAR(p.x, before[i].x, 1e-4f) << i;
        EXPECT_NEAR(p.y, before[i].y, 1e-4f) << i;
        EXPECT_NEAR(p.z, before[i].z, 1e-4f) << i;
    }
}

} // namespace
