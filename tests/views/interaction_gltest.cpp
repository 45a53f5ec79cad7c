// Mouse, keyboard and gesture input of a view on screen: a pick signals at
// the press and finishes at the release, the view buttons, keyboard nudges
// merged into one undo step, pinch limits, and input swallowed while a
// worker holds the context.
#include "oneviewtest.h"
#include "viewtestsupport.h"

#include "history/historymanager.h"
#include "opengl/glhelper.h"
#include "views/glwidget.h"
#include "views/keyboardstate.h"
#include "views/viewlayouts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace Vreo;
using namespace Vreo::Components;

namespace Vreo {
namespace Components {

class GLWidgetTestAccess
{
public:
    static void Pinch(GLWidget* view, Qt::GestureState state, float factor, float angle)
    {
        view->PinchGestureStep(state, int(QPinchGesture::ScaleFactorChanged | QPinchGesture::RotationAngleChanged),
                               factor, angle);
    }
    static int GestureFlags(GLWidget* view) { return view->gestureFlags; }
};

} // namespace Components
} // namespace Vreo

namespace {

class InteractionTest : public ViewTest::OneViewTest
{
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(view, &release);
    }

    // A widget pixel whose pick hits a model, searched from the centre out.
    bool FindModelPixel(int& px, int& py)
    {
        Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        for (int r = 0; r < 150; r += 5) {
            for (int dx : {-r, 0, r}) {
                for (int dy : {-r, 0, r}) {
                    float x = 0.0f;
                    float y = 0.0f;
                    view->ScreenToView(300 + dx, 200 + dy, x, y);
                    Math::GeometryObjectPoint hit;
                    if (view->PickObjectPoint(x, y, m, hit)) {
                        px = 300 + dx;
                        py = 200 + dy;
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

struct PickLog
{
    int picked = 0;
    int finished = 0;
    int pickedBeforeFinish = 0;
    int32_t code = -1;
};

TEST_F(InteractionTest, APickSignalsAtThePressAndFinishesAtTheRelease)
{
    view->SetVolumePickingAllowed(true);
    int px = 0;
    int py = 0;
    ASSERT_TRUE(FindModelPixel(px, py));
    PickLog log;
    QObject::connect(view, &GLWidget::GeometryObjectPointPicked, view,
                     [&log](GLWidget*, Math::GeometryObjectPoint point) {
                         ++log.picked;
                         log.code = point.objectType;
                     });
    QObject::connect(view, &GLWidget::FinishGeometryObjectPointPicked, view, [&log](GLWidget*) {
        log.pickedBeforeFinish = log.picked;
        ++log.finished;
    });

    struct Case
    {
        int interactionMode;
        bool turnsWhileHeld;
    };
    // Modes 21 and 31 take the point but arm no turn of the camera.
    for (const Case& c : {Case{0, true}, Case{21, false}, Case{31, false}}) {
        Model()->parameters.interactionMode = c.interactionMode;
        log = PickLog();
        const Math::Matrix before = view->GetRotation();
        Mouse(QEvent::MouseButtonPress, px, py, Qt::RightButton);
        EXPECT_EQ(log.picked, 1) << c.interactionMode;
        EXPECT_EQ(log.finished, 0) << c.interactionMode;
        EXPECT_TRUE(log.code == ViewTest::kUpperCode || log.code == ViewTest::kLowerCode) << log.code;
        Mouse(QEvent::MouseMove, px + 20, py + 15, Qt::RightButton);
        Mouse(QEvent::MouseMove, px + 40, py + 30, Qt::RightButton);
        const bool turned = !(view->GetRotation() == before);
        EXPECT_EQ(turned, c.turnsWhileHeld) << c.interactionMode;
        Mouse(QEvent::MouseButtonRelease, px + 40, py + 30, Qt::RightButton);
        EXPECT_EQ(log.finished, 1) << c.interactionMode;
        EXPECT_EQ(log.pickedBeforeFinish, 1);
    }

    // A press on empty space picks nothing and finishes nothing.
    log = PickLog();
    Mouse(QEvent::MouseButtonPress, 3, 3, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, 3, 3, Qt::RightButton);
    EXPECT_EQ(log.picked, 0);
    EXPECT_EQ(log.finished, 0);
}

TEST_F(InteractionTest, AViewButtonTurnsTheViewAsOneUndoStep)
{
    view->SetShowViewButtons(true);
    view->updateGL();
    ViewTest::Settle();
    const QRect button = view->GetButtonRect(GLWidget::kRight);
    ASSERT_FALSE(button.isEmpty());
    const Math::Matrix before = view->GetRotation();
    const size_t steps = History().GetUndoCount();
    Mouse(QEvent::MouseButtonPress, button.center().x(), button.center().y(), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, button.center().x(), button.center().y(), Qt::LeftButton);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    const Math::Matrix turned = view->GetRotation();
    EXPECT_FALSE(turned == before);
    History().Undo();
    EXPECT_TRUE(view->GetRotation() == before);
    // The button gave the right side's preset.
    view->SetViewType(GLWidget::kRight, true);
    EXPECT_TRUE(view->GetRotation() == turned);
}

TEST_F(InteractionTest, ControlAltArrowsNudgeTheSelectionAsOneUndoStep)
{
    Geometry::GeometryObject* upper = Model()->GetGeometryObjectOfType(ViewTest::kUpperCode);
    ASSERT_NE(upper, nullptr);
    Model()->parameters.selectedObjectId = ViewTest::kUpperCode;
    Model()->parameters.objectSelectionMode = true;
    const Math::Matrix start = upper->GetMatrix();
    const size_t steps = History().GetUndoCount();
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    const Math::Point moved = upper->GetMatrix().GetTranslation() - start.GetTranslation();
    EXPECT_GT(std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z), 0.01f);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    const Math::Point back = upper->GetMatrix().GetTranslation() - start.GetTranslation();
    EXPECT_LT(std::sqrt(back.x * back.x + back.y * back.y + back.z * back.z), 1e-4f);

    // Tab stays in the view; the key register follows Shift and Control.
    view->setFocus();
    Key(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(view->hasFocus() || !layout->isActiveWindow());
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(view, &shift);
    EXPECT_TRUE(KeyboardState::GetInstance().IsKeyPressed(Qt::Key_Shift));
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(view, &shiftUp);
    EXPECT_FALSE(KeyboardState::GetInstance().IsKeyPressed(Qt::Key_Shift));
}

TEST_F(InteractionTest, ShiftAltTurnsTheSelectionAboutTheLineOfSight)
{
    Geometry::GeometryObject* upper = Model()->GetGeometryObjectOfType(ViewTest::kUpperCode);
    Model()->parameters.selectedObjectId = ViewTest::kUpperCode;
    Model()->parameters.manipulationModes[0] = true;
    const Math::Matrix start = upper->GetMatrix();
    Key(Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(upper->GetMatrix() == start);
    History().Undo();
    EXPECT_TRUE(upper->GetMatrix() == start);
}

TEST_F(InteractionTest, APinchStopsAtItsLimitsAndIsOneUndoStep)
{
    const size_t steps = History().GetUndoCount();
    const float start = view->GetScale();
    GLWidgetTestAccess::Pinch(view, Qt::GestureStarted, 1.0f, 0.0f);
    EXPECT_EQ(GLWidgetTestAccess::GestureFlags(view), 2);
    // Mouse input waits while the gesture runs.
    const Math::Matrix before = view->GetRotation();
    Mouse(QEvent::MouseButtonPress, 300, 200, Qt::LeftButton);
    Mouse(QEvent::MouseMove, 340, 230, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, 340, 230, Qt::LeftButton);
    EXPECT_TRUE(view->GetRotation() == before);
    for (int i = 0; i < 6; ++i)
        GLWidgetTestAccess::Pinch(view, Qt::GestureUpdated, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(view->GetScale(), 5.0f);
    for (int i = 0; i < 10; ++i)
        GLWidgetTestAccess::Pinch(view, Qt::GestureUpdated, 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(view->GetScale(), 0.1f);
    GLWidgetTestAccess::Pinch(view, Qt::GestureUpdated, 1.0f, 30.0f);
    EXPECT_FALSE(view->GetRotation() == before);
    GLWidgetTestAccess::Pinch(view, Qt::GestureFinished, 1.0f, 30.0f);
    EXPECT_EQ(GLWidgetTestAccess::GestureFlags(view), 0);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    EXPECT_FLOAT_EQ(view->GetScale(), start);
    EXPECT_TRUE(view->GetRotation() == before);
}

TEST_F(InteractionTest, InputIsSwallowedWhileAWorkerHoldsTheContext)
{
    view->SetVolumePickingAllowed(true);
    int px = 0;
    int py = 0;
    ASSERT_TRUE(FindModelPixel(px, py));
    Model()->parameters.selectedObjectId = ViewTest::kUpperCode;
    Geometry::GeometryObject* upper = Model()->GetGeometryObjectOfType(ViewTest::kUpperCode);
    const Math::Matrix objectStart = upper->GetMatrix();
    const Math::Matrix rotation = view->GetRotation();
    const float scale = view->GetScale();
    int picked = 0;
    QObject::connect(view, &GLWidget::GeometryObjectPointPicked, view,
                     [&picked](GLWidget*, Math::GeometryObjectPoint) { ++picked; });
    const size_t steps = History().GetUndoCount();

    OpenGL::GLHelper::Instance().SetUpdatesEnabled(false);
    Mouse(QEvent::MouseButtonPress, px, py, Qt::RightButton);
    Mouse(QEvent::MouseMove, px + 30, py, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, px + 30, py, Qt::RightButton);
    Mouse(QEvent::MouseButtonPress, 300, 200, Qt::LeftButton);
    Mouse(QEvent::MouseMove, 350, 240, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, 350, 240, Qt::LeftButton);
    QWheelEvent wheel(QPointF(300, 200), QPointF(300, 200), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    OpenGL::GLHelper::Instance().SetUpdatesEnabled(true);

    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(view->GetRotation() == rotation);
    EXPECT_FLOAT_EQ(view->GetScale(), scale);
    EXPECT_TRUE(upper->GetMatrix() == objectStart);
    EXPECT_EQ(History().GetUndoCount(), steps);
}

TEST_F(InteractionTest, ControlClickGroupsTwoTeeth)
{
    GTEST_SKIP() << "needs Geometry::GroupItems and Geometry::RecordGroupUndo";
}

TEST_F(InteractionTest, AHandleDragMovesTheSelectionAsOneUndoStep)
{
    GTEST_SKIP() << "needs Geometry::DragSelection and Geometry::EndSelectionDrag";
}

} // namespace
