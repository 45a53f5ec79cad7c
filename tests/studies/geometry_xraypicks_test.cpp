// The lateral X-ray plane of a model: its normal, the point under a screen
// point, the click that places the current cephalometric point (one undo
// step) and the compare cephalometry with its undo.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "opengl/bigimage.h"
#include "studies/study.h"

#include "recordingstudyobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryPoint;
using Vreo::History::HistoryManager;
using Vreo::Images::InternalImage;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Studies::Study;

namespace {

// A nonzero function makes a landmark a derived one for the click test below. The position stays
// at its default, so a placed landmark has no meaningful place until a test sets one.
CephalometryPoint Landmark(int32_t function, bool placed)
{
    CephalometryPoint p;
    p.function = function;
    p.placed = placed;
    return p;
}

// The picture is reachable by two routes that have to agree: the model finds it through
// sideXRayIndex, the study through currentCephalometryIndex. A click goes in by the model, while
// its undo belongs to the study, so both indices must name the same picture.
class XRayPlaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history manager is one instance shared by the tests. It is emptied here so that
        // absolute counts start at zero, and again in TearDown, before the study the steps refer
        // to is destroyed.
        StudyTest::ResetHistory();
        model = study.GetWorkingModel().get();
        ASSERT_NE(nullptr, model);
        picture = new InternalImage(-1);
        picture->AddObserver(model);
        model->pictures.push_back(picture);
        // Index 0 names the picture just pushed as long as the model started with no pictures of
        // its own.
        model->parameters.sideXRayIndex = 0;
        const std::vector<InternalImage*> list = study.CephalometryPictureList();
        const auto found = std::find(list.begin(), list.end(), picture);
        ASSERT_NE(list.end(), found);
        // The index counts in the study's own list, so it is looked up by pointer instead of
        // assumed. The assertion above keeps a picture that was not found from turning into an
        // index one past the end.
        study.load.currentCephalometryIndex = static_cast<int32_t>(found - list.begin());
        picture->cephalometry = std::make_unique<Cephalometry>(model);
        // The plane z = 2, from -10 to 10 (turned a quarter about z when placed).
        const Point corners[4] = {Point(-10, -10, 2), Point(10, -10, 2), Point(10, 10, 2), Point(-10, 10, 2)};
        // The square is centred on the z axis, so the quarter turn maps it onto itself and the
        // limits of -10 and 10 hold for the placed plane too.
        model->GetXRayPlaneRecord().SetCorners(corners);
        model->display.cephalometryShown = true;
    }
    void TearDown() override { StudyTest::ResetHistory(); }

    Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    InternalImage* picture = nullptr;
};

TEST_F(XRayPlaneTest, NormalAndThePointUnderTheScreenPoint)
{
    Point normal;
    // The first two edges are (20, 0, 0) and (0, 20, 0), whose cross product points to +z. The
    // expected (0, 0, -1) is the opposite of that product at unit length, so reversing the corner
    // order would flip the sign.
    model->GetXRayPlaneNormal(normal);
    // The plane through the first three corners in their order faces down.
    EXPECT_TRUE(normal == Point(0, 0, -1)) << normal.x << " " << normal.y << " " << normal.z;

    Matrix moved; // the view shifts the screen by (5, 0)
    // With this view a model point at x = 3 appears at screen x = 8, so the pick has to apply the
    // inverse: 8 - 5 = 3.
    moved.Translate(5.0f, 0.0f, 0.0f);
    struct Case
    {
        const char* name;
        bool shown;
        float x, y;
        const Matrix* view;
        bool boundsCheck;
        bool hit;
        Point expected;
    };
    const Matrix identity;
    // The point (30, 0) lies 20 beyond the edge and is a miss with the bounds check and without
    // it, so switching the check off does not make the plane endless. The height 2 of each hit
    // comes from the plane, as the screen point carries no depth.
    const Case cases[] = {
        {"inside", true, 3, 4, &identity, true, true, Point(3, 4, 2)},
        {"the other triangle", true, -6, 7, &identity, true, true, Point(-6, 7, 2)},
        {"without the bounds check", true, 3, 4, &identity, false, true, Point(3, 4, 2)},
        {"beside the plane", true, 30, 0, &identity, true, false, Point()},
        {"beside, unchecked", true, 30, 0, &identity, false, false, Point()},
        {"through the view", true, 8, 4, &moved, true, true, Point(3, 4, 2)},
        {"cephalometry hidden", false, 3, 4, &identity, true, false, Point()},
    };
    for (const Case& c : cases) {
        model->display.cephalometryShown = c.shown;
        Point got;
        EXPECT_EQ(c.hit, model->IntersectXRayPlane(c.x, c.y, *c.view, got, c.boundsCheck)) << c.name;
        // The point is compared on a hit only; the test sets no rule for what it holds after a
        // miss.
        if (c.hit) {
            EXPECT_TRUE(got.IsNear(c.expected, 1e-4)) << c.name << ": " << got.x << " " << got.y << " " << got.z;
        }
    }
}

TEST_F(XRayPlaneTest, ThePictureIsHitAllOverWithItsCornersInThePaintersOrder)
{
    // The painter writes the corners row by row, not round the picture.
    const Point corners[4] = {Point(10, 10, 2), Point(-10, 10, 2), Point(10, -10, 2), Point(-10, -10, 2)};
    // Split into the triangles 0-1-2 and 0-2-3, corners in this order would cover one quarter of
    // the square twice and leave the opposite quarter open. The hit test must therefore not rely
    // on the corners running round the edge.
    model->GetXRayPlaneRecord().SetCorners(corners);
    const Matrix identity;
    // The hits lie near each of the four sides and at the centre, so an open quarter would show up
    // as a miss. The misses lie just outside, by 1 or by 0.5, so a test that is too generous fails
    // as well.
    const struct
    {
        float x, y;
        bool hit;
    } cases[] = {
        {0, -8, true}, {5, -9, true}, {-5, -9, true}, {9, 9, true}, {-9, 9, true}, {9, -1, true},
        {-9, -1, true}, {0, 0, true}, {0, -11, false}, {11, 0, false}, {-10.5f, 10.5f, false},
    };
    for (const auto& c : cases) {
        Point got;
        EXPECT_EQ(c.hit, model->IntersectXRayPlane(c.x, c.y, identity, got, true)) << c.x << " " << c.y;
        if (c.hit) {
            EXPECT_TRUE(got.IsNear(Point(c.x, c.y, 2), 1e-4)) << got.x << " " << got.y << " " << got.z;
        }
    }
}

TEST_F(XRayPlaneTest, AClickPlacesTheCurrentPointAndMovesToTheNextOneToPlace)
{
    // The expected result separates two things: each case must report the hit, but placed tells
    // whether the click may also change the analysis. In mode 33 the noAction flag decides that.
    struct Case
    {
        const char* name;
        int32_t mode;
        bool grab;
        bool noAction;
        bool placed;
    };
    const Case cases[] = {
        {"a click", 0, false, false, true},
        {"a drag only reports the hit", 0, true, true, false},
        {"soft tissue takes the click", 33, false, false, false},
        {"soft tissue with no-action", 33, false, true, true},
        {"calibration takes the click", 32, false, false, false},
    };
    const Matrix identity;
    for (const Case& c : cases) {
        // The reference is read again after Undo, so undoing a click has to restore this same
        // object and not put a new one in its place.
        Cephalometry& ceph = *picture->cephalometry;
        // Point 1 is derived, point 2 already placed: the walk stops at 3.
        ceph.points = {Landmark(0, false), Landmark(2, false), Landmark(0, true), Landmark(0, false)};
        ceph.currentPointIndex = 0;
        model->parameters.interactionMode = c.mode;
        // Taken anew for each case, so that the checks compare differences and do not depend on
        // what earlier cases left behind.
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        GeometryObjectPoint point;
        ASSERT_TRUE(model->PickOnXRayPlanes(3, 4, identity, point, c.grab, false, c.noAction, false)) << c.name;
        EXPECT_TRUE(point.point.IsNear(Point(3, 4, 2), 1e-4)) << c.name;
        if (!c.placed) {
            EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount()) << c.name;
            EXPECT_FALSE(ceph.points[0].placed) << c.name;
            EXPECT_EQ(0, ceph.currentPointIndex) << c.name;
            continue;
        }
        // Placing point 0, placing the derived point 1 and moving the index from 0 to 3 count as a
        // single step, so the one Undo below has to take back all three.
        EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount()) << c.name;
        EXPECT_TRUE(ceph.points[0].placed);
        EXPECT_TRUE(ceph.points[0].position.IsNear(Point(3, 4, 2), 1e-4));
        EXPECT_TRUE(ceph.points[1].placed) << "a derived point passed on the way is placed";
        EXPECT_EQ(3, ceph.currentPointIndex);
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(ceph.points[0].placed) << c.name;
        EXPECT_FALSE(ceph.points[1].placed) << c.name;
        EXPECT_EQ(0, ceph.currentPointIndex) << c.name;
    }
    // The last point: the walk ends past the list.
    Cephalometry& ceph = *picture->cephalometry;
    // The last case placed nothing, so the list still holds its four fresh points and index 3 is
    // the last of them. After the click the index is 4, equal to the size, which stands for no
    // current point and must not be used to read the list.
    ceph.currentPointIndex = 3;
    model->parameters.interactionMode = 0;
    GeometryObjectPoint point;
    EXPECT_TRUE(model->PickOnXRayPlanes(-3, 2, identity, point, false, false, false, false));
    EXPECT_EQ(4, ceph.currentPointIndex);
    // Beside the plane nothing happens.
    EXPECT_FALSE(model->PickOnXRayPlanes(40, 2, identity, point, false, false, false, false));
}

// PickPoint returns false in each of these cases, even when the plane was hit and the point
// filled. A caller cannot tell from the result alone whether the plane took the click.
TEST_F(XRayPlaneTest, PickPointGivesTheClickToThePlaneInModes33And34AndWhileShown)
{
    struct Case
    {
        const char* name;
        int32_t mode;
        bool shown;
        bool hit;    // the point is filled with the plane's hit
        bool placed; // the current point is placed as one step
    };
    const Case cases[] = {
        {"cephalometry shown", 0, true, true, true},
        // The soft-tissue and mode-34 tools take the click themselves.
        {"soft tissue", 33, true, true, false},
        {"mode 34", 34, true, true, false},
        // The plane is only hit while it is shown.
        {"soft tissue, cephalometry hidden", 33, false, false, false},
        {"nothing shown, no mode", 0, false, false, false},
    };
    for (const Case& c : cases) {
        Cephalometry& ceph = *picture->cephalometry;
        ceph.points = {Landmark(0, false), Landmark(0, false)};
        ceph.currentPointIndex = 0;
        model->parameters.interactionMode = c.mode;
        model->display.cephalometryShown = c.shown;
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        GeometryObjectPoint point;
        // A start value away from the plane z = 2 shows whether the call wrote to the point: it
        // must still be (7, 7, 7) when the plane is hidden.
        point.point = Point(7, 7, 7);
        EXPECT_FALSE(model->PickPoint(3, 4, Matrix(), point)) << c.name;
        EXPECT_TRUE(point.point.IsNear(c.hit ? Point(3, 4, 2) : Point(7, 7, 7), 1e-4)) << c.name;
        EXPECT_EQ(c.placed, ceph.points[0].placed) << c.name;
        EXPECT_EQ(steps + (c.placed ? 1 : 0), HistoryManager::Instance().GetUndoCount()) << c.name;
        if (c.placed) {
            // Undone only where a step was recorded; in the other cases there is no step of this
            // case to take back.
            HistoryManager::Instance().Undo();
            EXPECT_FALSE(ceph.points[0].placed) << c.name;
        }
    }
}

TEST_F(XRayPlaneTest, ACephalometricPointDragFollowsThePlaneUnderThePointer)
{
    Cephalometry& ceph = *picture->cephalometry;
    ceph.points = {Landmark(0, true), Landmark(0, true)};
    ceph.points[1].position = Point(1, 1, 2);
    model->parameters.interactionMode = 0;
    // In mode 0, kind 9 drags a cephalometric point and index says which one, here the point at
    // (1, 1, 2).
    model->drag.kind = 9;
    model->drag.index = 1;
    const Matrix identity;
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    // Each move starts where the one before ended, and the flag is true for the first move alone.
    // The point goes to the plane's hit under the new pointer position, so its z stays 2 although
    // the screen points have z = 0.
    model->DragStep(identity, Point(1, 1, 0), Point(2, 3, 0), Vreo::Math::Vector(), true);
    model->DragStep(identity, Point(2, 3, 0), Point(3, 4, 0), Vreo::Math::Vector(), false);
    // Beside the plane the point stays where the last hit put it.
    model->DragStep(identity, Point(3, 4, 0), Point(40, 4, 0), Vreo::Math::Vector(), false);
    // The drag is closed before the steps are counted: three moves, the last of them a miss, must
    // add up to one step.
    model->CommitPendingHistory();
    EXPECT_TRUE(ceph.points[1].position.IsNear(Point(3, 4, 2), 1e-4))
        << ceph.points[1].position.x << " " << ceph.points[1].position.y << " " << ceph.points[1].position.z;
    EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ceph.points[1].position.IsNear(Point(1, 1, 2), 1e-4));
    model->drag.kind = 0;
}

TEST_F(XRayPlaneTest, CompareCephalometryIsOneUndoStepBackToTheOneBefore)
{
    Cephalometry first(model);
    Cephalometry second(model);
    // The first setting replaces null and the second replaces first, so two undos lead back
    // through first to null.
    model->SetCompareCephalometry(&first);
    model->SetCompareCephalometry(&second);
    EXPECT_EQ(&second, model->GetCompareCephalometry());
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(&first, model->GetCompareCephalometry());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(nullptr, model->GetCompareCephalometry());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(&first, model->GetCompareCephalometry());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(&second, model->GetCompareCephalometry());
    // Both analyses are locals that end before TearDown runs, so the model must not be left
    // pointing at one of them.
    model->compareCephalometry = nullptr;
}

} // namespace
