// The mouse drags of the model document: the axis-bound point drags with the
// condyle clamp and readout, and the object drag with its submodes, its one
// undo step and the occlusion display.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

class GeometryDragTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    GeometryObject* AddCube(Document& document, int32_t code, const Point& origin)
    {
        GeometryObject* object = AddObject(document, code);
        SetCube(*object, origin);
        object->RefreshMesh();
        return object;
    }

    // A move from (0, 0, 0) to the point in a view that is the identity.
    static void Move(Document& document, const Point& to, bool first)
    {
        document.DragStep(Matrix(), Point(), to, to, first);
    }
};

TEST_F(GeometryDragTest, CondylePointsStopAtFiveAndTheReadoutCountsWhatMoved)
{
    struct Case
    {
        int32_t index;
        int32_t axis;
        Point movement;
        float x;        // the point's x afterwards
        float distance; // the readout
    };
    const Case cases[] = {
        {0, 1, Point(-10, 0, 0), 35.0f, 10.0f},
        {0, 1, Point(-50, 0, 0), 5.0f, 40.0f},   // clamped
        {0, 1, Point(-40, 0, 0), 5.0f, 40.0f},   // exactly 5.0
        {1, 1, Point(50, 0, 0), -5.0f, -40.0f},
        {0, 4, Point(3, 0, 2), 45.0f, 2.0f},     // z gains
        {0, 2, Point(0, 1.5f, 0), 45.0f, -1.5f}, // y loses
        {0, 3, Point(7, 7, 7), 45.0f, 0.0f},     // no axis: nothing moves
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        document.drag.kind = 2;
        document.drag.index = c.index;
        document.drag.axis = c.axis;
        Move(document, c.movement, true);
        const Point& point = c.index == 0 ? document.parameters.firstCondylePoint : document.parameters.secondCondylePoint;
        EXPECT_EQ(c.x, point.x) << c.index << " " << c.axis;
        EXPECT_NEAR(c.distance, document.drag.distance, 1e-5f) << c.index << " " << c.axis;
        EXPECT_TRUE(document.drag.distanceShown);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        document.EndDrag();
        EXPECT_FALSE(document.drag.distanceShown);
        EXPECT_EQ(0, document.IsDragging());
    }
}

TEST_F(GeometryDragTest, ObjectDragMovesFromTheSecondMoveAndKeepsItsSubmode)
{
    Document document(nullptr);
    GeometryObject* lower = AddCube(document, 0x10000, Point());
    GeometryObject* upper = AddCube(document, 0x100, Point(0, 0, 3));
    const Matrix lowerStart = lower->GetState().movementMatrix;

    Point lowerAngles;
    Point upperAngles;
    for (GeometryObject* object : {lower, upper}) {
        document.drag.kind = 10;
        document.drag.index = object->GetTypeCode();
        document.drag.shiftHeld = true;
        document.RecordItemsBeforeDrag(-1);
        const Matrix before = object->GetTransform();
        Move(document, Point(6, 0, 0), true);
        EXPECT_TRUE(before == object->GetTransform()) << "nothing moves on the first move";
        EXPECT_EQ(object->GetTypeCode(), document.parameters.selectedObjectId);
        Move(document, Point(6, 0, 0), false);
        EXPECT_EQ(2, document.drag.submode);
        // The key is let go and Control pressed: still a rotation.
        document.drag.shiftHeld = false;
        document.drag.controlHeld = true;
        Move(document, Point(6, 0, 0), false);
        EXPECT_EQ(2, document.drag.submode);
        document.drag.controlHeld = false;
        document.EndDrag();
        EXPECT_EQ(0, document.drag.submode);
        object->GetState().movementMatrix.GetEulerAngles(object == lower ? lowerAngles : upperAngles);
    }
    // A lower-jaw object turns by (-dy, dx, 0), any other by (dy, -dx, 0).
    EXPECT_GT(std::fabs(lowerAngles.y), 1.0f);
    EXPECT_NEAR(lowerAngles.y, -upperAngles.y, 1e-3f);
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount()) << "one step per drag";

    // One undo a drag restores everything.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(lowerStart == lower->GetState().movementMatrix);

    // Control at the first move that moves: translation.
    document.drag.kind = 10;
    document.drag.index = 0x10000;
    Move(document, Point(1, 0, 0), true);
    document.drag.controlHeld = true;
    Move(document, Point(1, 2, 0), false);
    EXPECT_EQ(1, document.drag.submode);
    EXPECT_NEAR(1.0f, static_cast<float>(lower->GetTransform().m[12]), 1e-5f);
    EXPECT_NEAR(2.0f, static_cast<float>(lower->GetTransform().m[13]), 1e-5f);
    document.EndDrag();
}

TEST_F(GeometryDragTest, PressRecordsJoinTheDragsOneStep)
{
    Document document(nullptr);
    GeometryObject* lower = AddCube(document, 0x10000, Point());
    const Matrix start = lower->GetState().movementMatrix;
    document.parameters.selectedObjectId = 0x100;

    // A press without a move leaves no step.
    document.RecordItemsBeforeDrag(-1);
    document.CommitPendingHistory();
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    document.RecordItemsBeforeDrag(-1);
    document.drag.kind = 10;
    document.drag.index = 0x10000;
    document.drag.controlHeld = true;
    Move(document, Point(1, 0, 0), true);
    Move(document, Point(1, 0, 0), false);
    Move(document, Point(1, 0, 0), false);
    document.EndDrag();
    document.CommitPendingHistory();
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_NEAR(2.0f, static_cast<float>(lower->GetTransform().m[12]), 1e-5f);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(start == lower->GetState().movementMatrix);
}

TEST_F(GeometryDragTest, ObjectDragSwitchesTheOcclusionOffUnlessKept)
{
    for (bool kept : {false, true}) {
        ResetHistory();
        Document document(nullptr);
        AddCube(document, 0x10000, Point());
        AddCube(document, 0x100, Point(0, 0, 0.8f));
        document.parameters.occlusionDisplay = true;
        document.parameters.occlusionMode = 1;
        document.parameters.automaticOcclusionUpdate = kept;
        document.drag.kind = 10;
        document.drag.index = 0x10000;
        Move(document, Point(1, 0, 0), true);
        EXPECT_EQ(kept, document.parameters.occlusionDisplay);
        // The lower cube's box overlaps the upper one: both are recomputed.
        EXPECT_EQ((std::set<int32_t>{0x100, 0x10000}), document.occlusionRecomputeSet);
        document.EndDrag();
    }
}

} // namespace
