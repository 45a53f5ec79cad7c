// The handles of the X-ray picture in soft-tissue drawing: which press grabs
// the current contour or its ring, and the three drags (turn by the ring,
// move, move the centre) that follow the pointer on the picture, each one
// undo step. The image planes' axis handles answer only while shown.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/objects/bigimagewithmatrix.h"
#include "geometry/pictures/geometrypictures.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "opengl/bigimage.h"
#include "studies/study.h"

#include "recordingstudyobserver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryContour;
using Vreo::History::HistoryManager;
using Vreo::Images::InternalImage;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Studies::Study;

namespace {

std::string Text(const Point& p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
}

class PictureHandlesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StudyTest::ResetHistory();
        model = study.GetWorkingModel().get();
        ASSERT_NE(nullptr, model);
        picture = new InternalImage(-1);
        picture->AddObserver(model);
        model->pictures.push_back(picture);
        model->parameters.sideXRayIndex = 0;
        // The picture's plane x = 0 from -10 to 10 in y and z (the corners
        // lie in y = 0 and are turned a quarter about z when placed).
        const Point corners[4] = {Point(-10, 0, -10), Point(10, 0, -10), Point(10, 0, 10), Point(-10, 0, 10)};
        model->GetXRayPlaneRecord().SetCorners(corners);
        model->display.cephalometryShown = true;
        model->parameters.interactionMode = 33;
        // The view looks at the picture: the screen's x is the model's y,
        // its y the model's z.
        view.m[0] = 0.0;
        view.m[2] = 1.0;
        view.m[4] = 1.0;
        view.m[5] = 0.0;
        view.m[9] = 1.0;
        view.m[10] = 0.0;
        ResetContour();
    }
    void TearDown() override { StudyTest::ResetHistory(); }

    // The current contour (the second): ring about (0, 1, 1), two points.
    void ResetContour()
    {
        picture->cephalometry = std::make_unique<Cephalometry>(model);
        CephalometryContour contour;
        contour.ringCentre = Point(0, 1, 1);
        contour.points.resize(2);
        contour.points[0].position = Point(0, 1, 8);
        contour.points[1].position = Point(0, 4, 5);
        Live().contours = {CephalometryContour(), contour};
        Live().currentContourIndex = 1;
    }

    Cephalometry& Live() { return *picture->cephalometry; }
    CephalometryContour& Current() { return Live().contours[1]; }
    // The view with the model's global matrix, as the moves pass it.
    Matrix Moves() const
    {
        Matrix m = view;
        m.Multiply(model->parameters.globalMatrix);
        return m;
    }
    // The model step of a move from screen (x0, y0) to (x1, y1), taken at
    // the depth of the origin as the view takes it.
    Point Step(float x0, float y0, float x1, float y1) const
    {
        Matrix back = Moves();
        back.Invert();
        return Point(x1, y1, 0).Transform(back) - Point(x0, y0, 0).Transform(back);
    }

    Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    InternalImage* picture = nullptr;
    Matrix view;
};

TEST_F(PictureHandlesTest, APressGrabsTheContourOrItsRingOnThePicture)
{
    struct Case
    {
        const char* name;
        int32_t mode;
        bool shown;
        int32_t current;
        float x, y;
        bool rotate;
        int expected;
    };
    // The ring: radius 7 about screen (1, 1), within 1.
    const Case cases[] = {
        {"the ring in the turning mode", 33, true, 1, 8, 1, true, 8},
        {"just inside the ring's width", 33, true, 1, 1, 7.9f, true, 8},
        {"inside the ring, turning", 33, true, 1, 2, 2, true, 0},
        {"anywhere on the picture, moving", 33, true, 1, 2, 2, false, 1},
        {"the ring, moving", 33, true, 1, 8, 1, false, 1},
        {"beside the picture", 33, true, 1, 30, 1, false, 0},
        {"beside the picture, turning", 33, true, 1, 30, 1, true, 0},
        {"another mode", 28, true, 1, 2, 2, false, 0},
        {"the erasing mode", 34, true, 1, 8, 1, true, 0},
        {"cephalometry hidden", 33, false, 1, 2, 2, false, 0},
        {"no current contour", 33, true, 2, 2, 2, false, 0},
        {"a negative current contour", 33, true, -1, 8, 1, true, 0},
    };
    for (const Case& c : cases) {
        model->parameters.interactionMode = c.mode;
        model->display.cephalometryShown = c.shown;
        Live().currentContourIndex = c.current;
        EXPECT_EQ(c.expected, model->HitPictureHandles(view, c.x, c.y, c.rotate)) << c.name;
        EXPECT_EQ(c.expected, Live().contourHandle) << c.name;
    }
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "a press records nothing";
}

TEST_F(PictureHandlesTest, EachDragFollowsThePointerOnThePictureAsOneUndoStep)
{
    struct Case
    {
        const char* name;
        bool rotate;
        float pressX, pressY;
        int drag; // 1 turn by the ring, 2 move, 3 move the centre
        Point point0, point1, centre;
    };
    // The moves go (+2, +1) three times: (0, 6, 3) on the picture; the
    // turn goes round the ring from its right to its top, a quarter turn.
    const Case cases[] = {
        {"move", false, 2, 2, 2, Point(0, 7, 11), Point(0, 10, 8), Point(0, 7, 4)},
        {"move the centre", false, 2, 2, 3, Point(0, 1, 8), Point(0, 4, 5), Point(0, 7, 4)},
        {"turn", true, 8, 1, 1, Point(0, -6, 1), Point(0, -3, 4), Point(0, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyTest::ResetHistory();
        ResetContour();
        const Matrix before = Current().transform;
        ASSERT_NE(0, model->HitPictureHandles(view, c.pressX, c.pressY, c.rotate));
        const float path[4][2] = {{c.pressX, c.pressY},
                                  {c.rotate ? 6.0f : 4.0f, c.rotate ? 6.0f : 3.0f},
                                  {c.rotate ? 3.0f : 6.0f, c.rotate ? 7.6f : 4.0f},
                                  {c.rotate ? 1.0f : 8.0f, c.rotate ? 8.0f : 5.0f}};
        for (int i = 1; i < 4; ++i) {
            const Point last(path[i - 1][0], path[i - 1][1], 0);
            const Point step = Step(path[i - 1][0], path[i - 1][1], path[i][0], path[i][1]);
            const bool first = i == 1;
            bool moved = false;
            if (c.drag == 1)
                moved = model->DragPictureHandle(Moves(), last, step, first);
            else if (c.drag == 2)
                moved = model->DragPictureHandleMove(Moves(), last, step, first);
            else
                moved = model->DragPictureHandleTurn(Moves(), last, step, first);
            EXPECT_TRUE(moved) << i;
        }
        EXPECT_TRUE(Current().GetPoint(0).IsNear(c.point0, 1e-3)) << Text(Current().GetPoint(0));
        EXPECT_TRUE(Current().GetPoint(1).IsNear(c.point1, 1e-3)) << Text(Current().GetPoint(1));
        EXPECT_TRUE(Current().ringCentre.IsNear(c.centre, 1e-3)) << Text(Current().ringCentre);
        if (c.rotate) {
            EXPECT_GT(std::abs(Current().dragAngle - Current().dragStartAngle), 0.1f) << "the turn shows its angle";
        }
        Vreo::Geometry::EndPictureDrag(*model);
        EXPECT_EQ(0.0f, Current().dragAngle);
        EXPECT_EQ(0.0f, Current().dragStartAngle);
        EXPECT_EQ(0, Live().contourHandle);

        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(Current().transform == before);
        EXPECT_TRUE(Current().ringCentre.IsNear(Point(0, 1, 1), 1e-6));
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(Current().GetPoint(0).IsNear(c.point0, 1e-3));
    }
}

TEST_F(PictureHandlesTest, ADragWhoseFirstMoveMissesThePictureStillRecordsOnce)
{
    ASSERT_EQ(1, model->HitPictureHandles(view, 9, 9, false));
    // Off the picture: nothing moves, nothing is recorded.
    EXPECT_FALSE(model->DragPictureHandleMove(Moves(), Point(9, 9, 0), Step(9, 9, 12, 9), true));
    EXPECT_TRUE(Current().GetPoint(0).IsNear(Point(0, 1, 8), 1e-6));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // Back on it: the move records the drag's step, the next one adds none.
    EXPECT_TRUE(model->DragPictureHandleMove(Moves(), Point(9, 9, 0), Step(9, 9, 8, 9), false));
    EXPECT_TRUE(model->DragPictureHandleMove(Moves(), Point(8, 9, 0), Step(8, 9, 8, 8), false));
    EXPECT_TRUE(Current().GetPoint(0).IsNear(Point(0, 0, 7), 1e-3)) << Text(Current().GetPoint(0));
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // A drag the press did not grab moves nothing.
    ASSERT_EQ(0, model->HitPictureHandles(view, 2, 2, true));
    EXPECT_FALSE(model->DragPictureHandleMove(Moves(), Point(2, 2, 0), Step(2, 2, 3, 3), true));
    EXPECT_FALSE(model->DragPictureHandle(Moves(), Point(2, 2, 0), Step(2, 2, 3, 3), true));
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(PictureHandlesTest, ImagePlaneHandlesAnswerOnlyWhileShownWithAPicture)
{
    Vreo::Geometry::BigImageWithMatrix& plane = *model->picturePlanes[2];
    // The sagittal axis runs from the origin to (20, 0, 0): on the screen
    // (0, 0, 0) to (0, 0, 20) here, seen end on; the coronal one along x.
    const Matrix identity;
    struct Case
    {
        const char* name;
        int32_t picture;
        bool shown;
        int expected;
    };
    const Case cases[] = {
        {"shown with a picture", 0, true, 2},
        {"no picture on the plane", -1, true, 0},
        {"a handle not shown", 0, false, 0},
    };
    for (const Case& c : cases) {
        model->parameters.imagePlanePictures[2] = c.picture;
        plane.handle.shown = c.shown;
        EXPECT_EQ(c.expected, model->HitTestImagePlaneHandles(2, view, 10, 0)) << c.name;
    }
    EXPECT_EQ(0, model->HitTestImagePlaneHandles(4, identity, 10, 0)) << "no fifth plane";
    EXPECT_EQ(0, model->HitTestImagePlaneHandles(-1, identity, 10, 0));
}

} // namespace
