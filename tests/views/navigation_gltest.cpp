// Camera navigation and commands of a view on screen: drags turn about the
// screen axes from the centre and about the line of sight from a corner,
// the wheel's steps and merged undo, one clamp rule for drag and wheel
// zooms, the bounded fit, the mouse and object mode rules, and the camera
// setters with and without a history set.
#include "oneviewtest.h"
#include "viewtestsupport.h"

#include "history/historymanager.h"
#include "history/historyset.h"
#include "views/glwidget.h"
#include "views/keyboardstate.h"
#include "views/viewfit.h"
#include "views/viewlayouts.h"
#include "views/viewmatrix.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace Vreo;
using namespace Vreo::Components;

namespace {

Math::Point Turn(const Math::Matrix& m, const Math::Point& v)
{
    Math::Matrix rotation = m;
    // Elements 12 to 14 are the translation in GL's column order. Clearing them in the copy makes
    // the result depend on the turn alone.
    rotation.m[12] = rotation.m[13] = rotation.m[14] = 0.0;
    return v.Transform(rotation);
}

float Gap(const Math::Point& a, const Math::Point& b)
{
    const Math::Point d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class NavigationTest : public ViewTest::OneViewTest
{
protected:
    void Drag(int x0, int y0, int dx, int dy, Qt::MouseButton button = Qt::LeftButton)
    {
        // The pointer goes halfway, then all the way, and is released where the last move ended,
        // so the release adds no motion. From (300, 200) by (30, 20) the moves are at (315, 210)
        // and (330, 220).
        Mouse(QEvent::MouseButtonPress, x0, y0, button);
        Mouse(QEvent::MouseMove, x0 + dx / 2, y0 + dy / 2, button);
        Mouse(QEvent::MouseMove, x0 + dx, y0 + dy, button);
        Mouse(QEvent::MouseButtonRelease, x0 + dx, y0 + dy, button);
    }

    void Wheel(int delta)
    {
        // The delta goes into the vertical angle delta, in Qt's eighths of a degree; the pixel
        // delta stays empty.
        QWheelEvent event(QPointF(300, 200), QPointF(300, 200), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so a test can read the new scale on its next line.
        QApplication::sendEvent(view, &event);
    }
};

TEST_F(NavigationTest, ADragFromTheCentreTurnsAboutBothScreenAxes)
{
    const Math::Matrix before = view->GetRotation();
    const size_t steps = History().GetUndoCount();
    Drag(300, 200, 30, 20);
    Math::Matrix delta = view->GetRotation();
    Math::Matrix inverse = before;
    ASSERT_TRUE(inverse.Invert());
    // The new rotation times the inverse of the old one leaves the turn made by the drag,
    // expressed in screen axes. With the factors swapped it would be in the model's axes.
    delta.Multiply(inverse);
    // The line of sight moves: turns about x and y.
    const Math::Point sight = Turn(delta, Math::Point(0, 0, 1));
    // The x part of the turned line of sight comes from the turn about the screen's y axis, the y
    // part from the turn about x.
    EXPECT_GT(std::fabs(sight.x), 0.3f);
    EXPECT_GT(std::fabs(sight.y), 0.2f);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    // Equality is exact, so undo has to put the old matrix back; turning back by the opposite
    // angle could leave rounding errors.
    EXPECT_TRUE(view->GetRotation() == before);
}

TEST_F(NavigationTest, ADragFromACornerTurnsAboutTheLineOfSightOnly)
{
    const Math::Matrix before = view->GetRotation();
    Drag(20, 20, 40, 0);
    Math::Matrix delta = view->GetRotation();
    Math::Matrix inverse = before;
    ASSERT_TRUE(inverse.Invert());
    delta.Multiply(inverse);
    // A turn leaves its own axis in place, so an unmoved z axis means a turn about the line of
    // sight. The x axis must move, or a drag that did nothing would pass too.
    EXPECT_LT(Gap(Turn(delta, Math::Point(0, 0, 1)), Math::Point(0, 0, 1)), 1e-4f);
    EXPECT_GT(Gap(Turn(delta, Math::Point(1, 0, 0)), Math::Point(1, 0, 0)), 0.1f);
}

TEST_F(NavigationTest, APressAndReleaseWithoutMotionRecordsNothing)
{
    const size_t steps = History().GetUndoCount();
    // Both moves are still sent, but at the point of the press.
    Drag(300, 200, 0, 0);
    EXPECT_EQ(History().GetUndoCount(), steps);
}

TEST_F(NavigationTest, AMiddleDragPansAndPickModeArmsNoCameraDrag)
{
    const Math::Point pan = view->GetPan();
    Drag(300, 200, 40, 0, Qt::MiddleButton);
    EXPECT_GT(Gap(view->GetPan(), pan), 0.5f);

    view->SetViewMouseMode(6, false);
    const Math::Matrix rotation = view->GetRotation();
    // The same drag as in the first test, where it does turn the view.
    Drag(300, 200, 30, 20);
    EXPECT_TRUE(view->GetRotation() == rotation);
}

TEST_F(NavigationTest, TheWheelZoomsByWholeStepsOfOneHundredTwenty)
{
    const float scale = view->GetScale();
    Wheel(119);
    EXPECT_FLOAT_EQ(view->GetScale(), scale);
    Wheel(240);
    // Each whole 120 adds 0.05 to the logarithm of the scale, and 119 adds nothing. Starting at 1,
    // a delta of 240 gives exp(0.1) = 1.105, and -120 then leads back to exp(0.05) = 1.051.
    EXPECT_NEAR(view->GetScale(), std::exp(std::log(scale) + 0.1f), 1e-5f);
    Wheel(-120);
    EXPECT_NEAR(view->GetScale(), std::exp(std::log(scale) + 0.05f), 1e-5f);
}

TEST_F(NavigationTest, TenNotchesAreOneUndoStepAndUndoRestoresTheScale)
{
    const float scale = view->GetScale();
    const size_t steps = History().GetUndoCount();
    for (int i = 0; i < 10; ++i)
        Wheel(120);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    // Ten notches add 0.5 to the logarithm, a factor of about 1.65.
    EXPECT_GT(view->GetScale(), scale * 1.5f);
    History().Undo();
    EXPECT_FLOAT_EQ(view->GetScale(), scale);
    // Another step in between starts a new wheel step.
    Wheel(120);
    view->SetViewMouseMode(2, true);
    Wheel(120);
    // The undo brought the count back to its start; the wheel, the recorded mode change and the
    // second wheel make three. Had the two wheel steps merged, there would be two.
    EXPECT_EQ(History().GetUndoCount(), steps + 3);
}

TEST_F(NavigationTest, ZoomLimitsKeepOneRuleSoTheScaleNeverJumps)
{
    // From 0.1 to 15 takes about 101 notches, so 200 reach the limit from any scale in the range.
    for (int i = 0; i < 200; ++i)
        Wheel(120);
    EXPECT_FLOAT_EQ(view->GetScale(), 15.0f);
    for (int i = 0; i < 200; ++i)
        Wheel(-120);
    EXPECT_FLOAT_EQ(view->GetScale(), 0.1f);

    // A wheel zoom past 5, then a small drag zoom: the scale moves a little, it does not snap to 5.
    for (int i = 0; i < 90; ++i)
        Wheel(120);
    const float wheeled = view->GetScale();
    // Ninety notches up from 0.1 give about 0.1 * exp(4.5) = 9, well past 5 but short of the
    // wheel's limit of 15.
    ASSERT_GT(wheeled, 6.0f);
    view->SetViewMouseMode(3, false);
    Drag(300, 200, -2, 2);
    EXPECT_GE(view->GetScale(), wheeled);
    EXPECT_LT(view->GetScale() - wheeled, 0.5f);
    // A slightly longer drag the other way has to end just below the wheeled scale. A plain clamp
    // to 5 would fail the check that follows.
    Drag(300, 200, 3, -3);
    EXPECT_LT(view->GetScale(), wheeled);
    EXPECT_GT(view->GetScale(), 5.0f);

    for (float delta : {100.0f, -100.0f}) {
        view->ScaleBy(delta);
        EXPECT_GE(view->GetScale(), 0.1f);
        // A zoom may not pass 5 unless the scale was already higher, so the bound here is the
        // wheeled scale of about 9.
        EXPECT_LE(view->GetScale(), std::max(5.0f, wheeled));
    }
}

TEST_F(NavigationTest, TheFitOfATinyObjectStopsAtTheLargestScale)
{
    Geometry::Geometry* model = study->GetCurrentGeometry();
    // With the jaws hidden, the tiny box alone decides the fit.
    for (Geometry::GeometryObject* object : model->objects)
        object->GetState().visible = false;
    ViewTest::AddMesh(*model, 0x30000, ViewTest::BoxMesh(Math::Point(0, 0, 0), Math::Point(0.01f, 0.01f, 0.01f)),
                      Math::Color(1, 1, 1, 1));
    for (float lateral : {0.0f, 10.0f}) {
        view->SetLateralAngle(lateral);
        view->ZoomToFit();
        // The scales tried end at 5.0 and the fit steps back by 0.05, which gives 4.95.
        EXPECT_NEAR(view->GetScale(), 4.95f, 1e-3f) << "lateral " << lateral;
        // Without a lateral angle the corners of the box are enough and no vertex is visited.
        EXPECT_LE(view->GetLastFitVertexPasses(), lateral == 0.0f ? 0 : 2);
    }
}

TEST_F(NavigationTest, TheOrthographicFitOfTheVerticesIsTheScaleByScaleOne)
{
    // The first scale of 0.1 + k x 0.05 whose vertices' box leaves the view,
    // one step back, looked for scale by scale.
    Geometry::Geometry* model = study->GetCurrentGeometry();
    ViewTest::AddMesh(*model, 0x30000, ViewTest::BoxMesh(Math::Point(-3, 2, 1), Math::Point(30, 9, 4)),
                      Math::Color(1, 1, 1, 1));
    for (const float turn : {0.0f, 35.0f, 80.0f}) {
        for (const Math::Point& size : {Math::Point(900, 900, 0), Math::Point(900, 300, 0), Math::Point(1, 1, 0)}) {
            ViewMatrixInput input;
            input.width = int(size.x);
            input.height = int(size.y);
            input.perspective = false;
            input.rotation.RotateZ(turn);
            input.rotation.RotateX(-60.0f);
            if (size.x == 1.0f) {
                // A model far too large for any scale: the largest one.
                ViewTest::AddMesh(*model, 0x30001, ViewTest::BoxMesh(Math::Point(0, 0, 0), Math::Point(5000, 5000, 5000)),
                                  Math::Color(1, 1, 1, 1));
            }
            float expected = 0.0f;
            // The small margin keeps 5.0 in the loop although the repeated float additions round;
            // that makes 99 scales in all.
            for (float s = 0.1f; s <= 5.0f + 1e-4f; s += 0.05f) {
                ViewMatrixInput probe = input;
                probe.scale = s;
                Math::Box box(Math::Point(), Math::Point(), 0);
                int count = 0;
                model->GetProjectedBounds(box, 0, uint32_t(-2), count, ComputeViewMatrix(probe));
                expected = s;
                // The visible range runs from -1 to 1 on each axis, so an extent above 2 no longer
                // fits. Only the size counts, not the position, so the pan plays no part.
                if (box.max.x - box.min.x > 2.0f || box.max.y - box.min.y > 2.0f)
                    break;
            }
            const FitResult fit = FitToView(*model, 0, uint32_t(-2), 10.0f, input);
            ASSERT_TRUE(fit.fitted);
            // expected is the first scale that is too large, or 5.0 if none is. When even 0.1 is
            // too large, the step back would give 0.05, and the lower limit holds it at 0.1.
            EXPECT_FLOAT_EQ(std::max(0.1f, expected - 0.05f), fit.scale) << "turn " << turn << " width " << size.x;
            // The loop above passes over the vertices up to 99 times; the fit must find the same
            // scale in two passes at most.
            EXPECT_LE(fit.vertexPasses, 2);
        }
    }
}

TEST_F(NavigationTest, AFlatOrEmptyModelIsNotFitted)
{
    Geometry::Geometry* model = study->GetCurrentGeometry();
    for (Geometry::GeometryObject* object : model->objects)
        object->GetState().visible = false;
    // A scale and pan that a fit would hardly produce by chance, so any fit that goes through
    // shows up.
    view->SetCamera(Math::Point(1, 2, 3), Math::Point(0, 0, 0), 1.25f, nullptr);
    view->ZoomToFit();
    EXPECT_FLOAT_EQ(view->GetScale(), 1.25f);
    // Ten units in x and y but only 0.0005 in z: one thin dimension is enough for the fit to be
    // refused.
    ViewTest::AddMesh(*model, 0x30000, ViewTest::BoxMesh(Math::Point(0, 0, 0), Math::Point(10, 10, 0.0005f)),
                      Math::Color(1, 1, 1, 1));
    view->ZoomToFit();
    EXPECT_FLOAT_EQ(view->GetScale(), 1.25f);
    EXPECT_FLOAT_EQ(view->GetPan().x, 1.0f);
}

TEST_F(NavigationTest, MouseModeRules)
{
    view->SetViewMouseMode(1, true);
    const size_t steps = History().GetUndoCount();
    view->SetViewMouseMode(1, true);
    EXPECT_EQ(History().GetUndoCount(), steps);
    // Mode 1 stays when it is chosen again, while mode 6, like object mode 2 below, switches back
    // to 0.
    view->SetViewMouseMode(6, true);
    view->SetViewMouseMode(6, true);
    EXPECT_EQ(view->GetViewMouseMode(), 0);
    view->SetObjectMouseMode(2, false);
    view->SetObjectMouseMode(2, false);
    EXPECT_EQ(view->GetObjectMouseMode(), 0);
}

TEST_F(NavigationTest, CameraSettersWithAndWithoutAHistorySet)
{
    const size_t steps = History().GetUndoCount();
    auto* set = new History::HistorySet();
    view->SetCamera(Math::Point(0, 0, 0), Math::Point(90, 0, 90), 2.0f, set);
    // With a set given, the change is only collected in it; the undo count moves when AddSet
    // receives the set.
    EXPECT_EQ(History().GetUndoCount(), steps);
    History().AddSet(set);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    const Math::Matrix zyx = view->GetRotation();
    view->SetCameraOrFit(Math::Point(0, 0, 0), Math::Point(90, 0, 90), 2.5f, nullptr);
    EXPECT_FLOAT_EQ(view->GetScale(), 2.5f);
    // The angles are the same as before, yet the rotation differs, because the two setters combine
    // the axes in a different order. This needs two angles that are not zero.
    EXPECT_FALSE(view->GetRotation() == zyx);
    // A scale of 0 asks for a fit instead of being taken as it is.
    view->SetCameraOrFit(Math::Point(0, 0, 0), Math::Point(0, 0, 0), 0.0f, nullptr);
    EXPECT_GE(view->GetScale(), 0.1f);
    // One step for the added set and one for each of the two calls without a set.
    EXPECT_EQ(History().GetUndoCount(), steps + 3);
}

TEST_F(NavigationTest, TheKeyRegisterFollowsTheMouseModifiers)
{
    KeyboardState& keys = KeyboardState::GetInstance();
    // Control is set by hand with no key held, so the next mouse event must correct the register.
    keys.SetKeyPressed(Qt::Key_Control, true);
    ASSERT_TRUE(keys.IsKeyPressed(Qt::Key_Control));
    Mouse(QEvent::MouseMove, 100, 100, Qt::NoButton);
    EXPECT_FALSE(keys.IsKeyPressed(Qt::Key_Control));
}

} // namespace
