// The image plane's undoable move: the move acts in the placement's parent frame, a
// recorded move is one undo step that restores the placement and tells the listener.
#include "geometry/objects/bigimagewithmatrix.h"

#include "geometry/objects/geometryobjectobserver.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

using Vreo::Geometry::BigImageWithMatrix;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

struct CountingListener : Vreo::Geometry::GeometryObjectObserver
{
    int repaints = 0;
    int others = 0;
    void Repaint() override { ++repaints; }
    void ComponentsChanged() override { ++others; }
    void ObjectsRepaint() override { ++others; }
    void LayersChanged() override { ++others; }
    void Modified() override { ++others; }
};

class BigImageWithMatrixTest : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(BigImageWithMatrixTest, StartsUnplacedWithTheHandleBound)
{
    BigImageWithMatrix plane;
    EXPECT_EQ(plane.placement, Matrix());
    EXPECT_EQ(plane.pivot, Point());
    EXPECT_EQ(plane.handle.matrix, &plane.placement);
    EXPECT_EQ(plane.handle.centre, &plane.pivot);
    EXPECT_EQ(plane.GetFirstTexture(), -1);
    EXPECT_EQ(plane.GetRows(), 0);
}

TEST_F(BigImageWithMatrixTest, UnrecordedMovesAddUpInTheParentFrame)
{
    BigImageWithMatrix plane;
    plane.placement.RotateZ(90); // the plane's own x is the parent's y
    plane.Translate(1, 0, 0, false, 0);
    plane.Translate(1, 0, 0, false, 0);
    const Point t = plane.placement.GetTranslation();
    EXPECT_FLOAT_EQ(t.x, 2.0f);
    EXPECT_NEAR(t.y, 0.0f, 1e-6f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    // The rotation stays as it was.
    EXPECT_NEAR(plane.placement.m[1], 1.0, 1e-9);
}

TEST_F(BigImageWithMatrixTest, RecordedMoveIsOneUndoStepTellingTheListener)
{
    CountingListener listener;
    BigImageWithMatrix plane;
    plane.listener = &listener;
    plane.Translate(0, 5, 0, true, 0);
    plane.Translate(0, 0, 2, true, 0);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(plane.placement.GetTranslation(), Point(0, 5, 0));
    EXPECT_EQ(listener.repaints, 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(plane.placement, Matrix());
    HistoryManager::Instance().Redo();
    HistoryManager::Instance().Redo();
    EXPECT_EQ(plane.placement.GetTranslation(), Point(0, 5, 2));
    EXPECT_EQ(listener.repaints, 4);
    EXPECT_EQ(listener.others, 0);

    // Without a listener the step still restores the placement.
    BigImageWithMatrix quiet;
    quiet.Translate(3, 0, 0, true, 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(quiet.placement, Matrix());
}
