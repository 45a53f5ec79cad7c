// Mouse, keyboard and gesture input of a view on screen: a pick signals at
// the press and finishes at the release, the view buttons, keyboard nudges
// merged into one undo step, pinch limits, and input swallowed while a
// worker holds the context.
#include "oneviewtest.h"
#include "viewtestsupport.h"

#include "geometry/crownfixture.h"
#include "platform/quillet/quillet.h"

#include "geometry/arches/fiorelliarch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/history/segmentationtabcommands.h"
#include "views/custompanelrows.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/glwidget.h"
#include "views/keyboardstate.h"
#include "views/viewlayouts.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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

    // A widget pixel whose pick hits the object of the code.
    bool FindPixelOf(int32_t code, int& px, int& py)
    {
        Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        for (int y = 10; y < view->height() - 10; y += 4) {
            for (int x = 10; x < view->width() - 10; x += 4) {
                float vx = 0.0f;
                float vy = 0.0f;
                view->ScreenToView(x, y, vx, vy);
                Math::GeometryObjectPoint hit;
                if (view->PickObjectPoint(vx, vy, m, hit) && hit.objectType == code) {
                    px = x;
                    py = y;
                    return true;
                }
            }
        }
        return false;
    }

    // A pixel on the middle of the item's first arrow handle.
    bool FindArrowPixel(Geometry::Moveable* item, int& px, int& py);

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

// The handles as the view hit-tests them: view matrix x global matrix,
// the pointer at the depth of the origin.
uint32_t HandleUnder(GLWidget* view, Geometry::Geometry* model, Geometry::Moveable* item, int px, int py)
{
    Math::Matrix m;
    view->GetViewMatrix(m, true, true, true);
    const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(m).z;
    m.Multiply(model->parameters.globalMatrix);
    float x = 0.0f;
    float y = 0.0f;
    view->ScreenToView(px, py, x, y);
    return item->HitTestHandles(m, Math::Point(x, y, z), false);
}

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

    // Tab stays in the view (the window is made active so that the focus can
    // move at all); the key register follows Shift and Control.
    QApplication::setActiveWindow(layout.get());
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(view, &tab));
    EXPECT_TRUE(tab.isAccepted());
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), view);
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

bool InteractionTest::FindArrowPixel(Geometry::Moveable* item, int& px, int& py)
{
    int found = 0;
    long sx = 0;
    long sy = 0;
    for (int y = 2; y < view->height() - 2; y += 2) {
        for (int x = 2; x < view->width() - 2; x += 2) {
            if (HandleUnder(view, Model(), item, x, y) == 1u) {
                sx += x;
                sy += y;
                ++found;
            }
        }
    }
    if (found == 0)
        return false;
    px = int(sx / found);
    py = int(sy / found);
    return HandleUnder(view, Model(), item, px, py) == 1u;
}

TEST_F(InteractionTest, ControlClickGroupsTwoTeeth)
{
    // Two teeth in front of the jaws of a segmented model.
    Geometry::Geometry* model = Model();
    model->parameters.segmentationState = 5;
    const int32_t tooth11 = 0x0B00;
    const int32_t tooth21 = 0x1500;
    ViewTest::AddMesh(*model, tooth11, ViewTest::BoxMesh(Math::Point(-14, -24, 2), Math::Point(-3, -16, 9)),
                      Math::Color(1, 1, 1, 1));
    ViewTest::AddMesh(*model, tooth21, ViewTest::BoxMesh(Math::Point(3, -24, 2), Math::Point(14, -16, 9)),
                      Math::Color(1, 1, 1, 1));
    view->updateGL();
    ViewTest::Settle();
    int ax = 0;
    int ay = 0;
    int bx = 0;
    int by = 0;
    ASSERT_TRUE(FindPixelOf(tooth11, ax, ay));
    ASSERT_TRUE(FindPixelOf(tooth21, bx, by));

    // A click selects the first tooth; a Control-click on the second groups both.
    Mouse(QEvent::MouseButtonPress, ax, ay, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, ax, ay, Qt::RightButton);
    ASSERT_EQ(model->parameters.selectedObjectId, tooth11);
    const size_t steps = History().GetUndoCount();
    KeyboardState::GetInstance().SetKeyPressed(Qt::Key_Control, true);
    Mouse(QEvent::MouseButtonPress, bx, by, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, bx, by, Qt::RightButton);
    KeyboardState::GetInstance().SetKeyPressed(Qt::Key_Control, false);

    Geometry::GeometryObject* a = model->GetGeometryObjectOfType(tooth11);
    Geometry::GeometryObject* b = model->GetGeometryObjectOfType(tooth21);
    EXPECT_TRUE(a->IsInTopLevelGroup());
    EXPECT_TRUE(b->IsInTopLevelGroup());
    EXPECT_EQ(model->GetSelectedGeometryGroup(), model->GetGeometryGroup(a->GetGroupId()));
    EXPECT_EQ(History().GetUndoCount(), steps + 1);

    // A plain click dissolves the temporary group again; undo brings it back.
    Mouse(QEvent::MouseButtonPress, ax, ay, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, ax, ay, Qt::RightButton);
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_FALSE(b->IsInGroup());
    while (History().GetUndoCount() > steps + 1)
        History().Undo();
    EXPECT_TRUE(b->IsInTopLevelGroup());
    History().Undo();
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_FALSE(b->IsInGroup());
    EXPECT_EQ(model->parameters.selectedObjectId, tooth11);
}

TEST_F(InteractionTest, AHandleDragMovesTheSelectionAsOneUndoStep)
{
    // The lower jaw of a later model of the study is movable.
    Geometry::Geometry* setup = study->GetOrCreateSetupGeometry();
    ASSERT_NE(setup, nullptr);
    study->SelectGeometry(1);
    ASSERT_EQ(Model(), setup);
    if (setup->GetGeometryObjectOfType(ViewTest::kLowerCode) == nullptr)
        ViewTest::AddMesh(*setup, ViewTest::kLowerCode,
                          ViewTest::BoxMesh(Math::Point(-20, -15, -9), Math::Point(20, 15, -1)),
                          Math::Color(0, 0, 1, 1));
    setup->parameters.selectedObjectId = ViewTest::kLowerCode;
    setup->parameters.objectSelectionMode = true;
    setup->SetTransformMode(true);
    layout->SetObjectMouseModeNoUndo(2);
    Geometry::GeometryObject* jaw = setup->GetGeometryObjectOfType(ViewTest::kLowerCode);
    jaw->CalculateAxes();
    view->updateGL();
    ViewTest::Settle();

    int px = 0;
    int py = 0;
    ASSERT_TRUE(FindArrowPixel(jaw, px, py));
    const Math::Matrix start = jaw->GetMatrix();
    const size_t steps = History().GetUndoCount();
    Mouse(QEvent::MouseButtonPress, px, py, Qt::LeftButton);
    for (int i = 1; i <= 5; ++i)
        Mouse(QEvent::MouseMove, px + 8 * i, py, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, px + 40, py, Qt::LeftButton);

    EXPECT_FALSE(jaw->GetMatrix() == start);
    EXPECT_FALSE(jaw->IsDragging());
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    EXPECT_TRUE(jaw->GetMatrix() == start);
}

TEST_F(InteractionTest, AnAttachmentDragSlidesItOverItsToothAsOneUndoStep)
{
    // A crown with an attachment on it, selected, in a later (movable) model.
    CrownFixture::InstallAttachments();
    Geometry::Geometry* model = study->GetOrCreateSetupGeometry();
    ASSERT_NE(model, nullptr);
    study->SelectGeometry(1);
    ASSERT_EQ(Model(), model);
    Geometry::GeometryObject* tooth = nullptr;
    Geometry::GeometryObject* attachment = CrownFixture::AddAttachedCrown(*model, 0.5f, tooth);
    CrownFixture::ShowHandles(*attachment);
    model->SetTransformMode(true);
    layout->SetObjectMouseModeNoUndo(2);
    view->updateGL();
    ViewTest::Settle();

    // The pixels of the cross arrow, as the press hit-tests it; the press
    // on the first, the moves towards the last, along the arrow.
    Math::Matrix m;
    view->GetViewMatrix(m, true, true, true);
    std::vector<std::pair<int, int>> arrow;
    for (int y = 2; y < view->height() - 2; y += 2) {
        for (int x = 2; x < view->width() - 2; x += 2) {
            float vx = 0.0f;
            float vy = 0.0f;
            view->ScreenToView(x, y, vx, vy);
            if (attachment->HitTestAxisHandles(m, Math::Point(vx, vy, 0.0f), true) == 1u)
                arrow.emplace_back(x, y);
        }
    }
    ASSERT_GE(arrow.size(), 2u) << "the cross arrow is not on the screen";
    const int px = arrow.front().first;
    const int py = arrow.front().second;
    const float length = std::hypot(float(arrow.back().first - px), float(arrow.back().second - py));
    ASSERT_GT(length, 4.0f);
    const float ux = float(arrow.back().first - px) / length;
    const float uy = float(arrow.back().second - py) / length;
    const Brackets::Bracket& record = attachment->GetState().attachmentRecord;
    const Math::Matrix start = record.GetBracketFrameMatrix();
    const float fraction = record.settings.param2;
    const size_t steps = History().GetUndoCount();
    Mouse(QEvent::MouseButtonPress, px, py, Qt::LeftButton);
    for (int i = 1; i <= 3; ++i)
        Mouse(QEvent::MouseMove, px + int(std::lround(ux * 2 * i)), py + int(std::lround(uy * 2 * i)), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, px + int(std::lround(ux * 6)), py + int(std::lround(uy * 6)), Qt::LeftButton);

    EXPECT_NE(fraction, record.settings.param2);
    EXPECT_FALSE(record.GetBracketFrameMatrix() == start);
    EXPECT_EQ(0, record.pickedHandle);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    EXPECT_TRUE(attachment->GetState().attachmentRecord.GetBracketFrameMatrix() == start);
    Platform::Quillet::InstalledAttachmentLibraries().clear();
}

TEST_F(InteractionTest, ARightClickOnAFiorelliMarkerSetsTheToothsStrippingAsOneUndoStep)
{
    // Teeth 11 and 21 in front of the jaws, with their records, on a complete
    // Fiorelli arch whose curves the segmentation tab shows.
    Geometry::Geometry* model = Model();
    const int32_t tooth11 = 0x0B00;
    const int32_t tooth21 = 0x1500;
    ViewTest::AddMesh(*model, tooth11, ViewTest::BoxMesh(Math::Point(-14, -24, 2), Math::Point(-3, -16, 9)),
                      Math::Color(1, 1, 1, 1));
    ViewTest::AddMesh(*model, tooth21, ViewTest::BoxMesh(Math::Point(3, -24, 2), Math::Point(14, -16, 9)),
                      Math::Color(1, 1, 1, 1));
    for (const auto& [index, x] : {std::make_pair(0, -8.5f), std::make_pair(8, 8.5f)}) {
        Brackets::Bracket& record = model->brackets[index];
        record.owner = model;
        record.settings.toothIndex = index;
        record.settings.referenceEntries[0].point = Math::Point(x - 5.5f, -24, 5.5f);
        record.settings.referenceEntries[1].point = Math::Point(x + 5.5f, -24, 5.5f);
        record.settings.referenceEntries[2].point = Math::Point(x - 1.0f, -24, 5.5f);
        record.settings.referenceEntries[3].point = Math::Point(x + 1.0f, -24, 5.5f);
    }
    Arches::FiorelliArch& arch = model->fiorelliArch;
    arch.maxillaCurve = {Math::Point(-30, -25, 5.5f), Math::Point(0, -25, 5.5f), Math::Point(30, -25, 5.5f)};
    arch.mandibleCurve = {Math::Point(-30, -21, -5), Math::Point(0, -21, -5), Math::Point(30, -21, -5)};
    arch.contactPoints[0] = {Math::Point(-3, -24, 5.5f), Math::Point(-14, -24, 5.5f)};
    arch.contactPoints[1] = {Math::Point(3, -24, 5.5f), Math::Point(14, -24, 5.5f)};
    arch.contactPoints[2] = {Math::Point(-3, -20, -5), Math::Point(-10, -20, -5)};
    arch.contactPoints[3] = {Math::Point(3, -20, -5), Math::Point(10, -20, -5)};
    arch.Recalculate();
    ASSERT_TRUE(arch.IsComplete());
    Geometry::SetShowArchCurves(*model, true);
    model->SetSegmentationTabShown(true);
    view->updateGL();
    ViewTest::Settle();

    // The pixel of tooth 11's marker, between its reference points 2 and 3.
    Math::Matrix m;
    view->GetViewMatrix(m, true, true, true);
    const Math::Point marker = Math::Point(-8.5f, -24, 5.5f).Transform(m);
    const int halfWidth = view->width() / 2;
    const int halfHeight = view->height() / 2;
    const int px = int(std::lround(marker.x * float(halfWidth))) + halfWidth;
    const int py = halfHeight - int(std::lround(marker.y * float(halfHeight)));
    ASSERT_TRUE(view->rect().contains(px, py)) << px << ", " << py;

    // The menu offers the tooth's strippings; the mesial one is typed in.
    QStringList offered;
    QString asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&]() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            offered.clear();
            for (QAction* action : menu->actions())
                offered << action->text();
            // Clicked from the event loop: the action's dialog runs a loop of its own.
            if (QAction* mesial = menu->actions().value(0)) {
                const QPoint at = menu->actionGeometry(mesial).center();
                QTimer::singleShot(0, menu, [menu, at]() { QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at); });
            }
        } else if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            asked = input->windowTitle() + " | " + input->labelText();
            input->setDoubleValue(-0.3);
            input->accept();
        }
    });
    answer.start(50);
    const size_t steps = History().GetUndoCount();
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(px, py));
    answer.stop();
    EXPECT_EQ(offered, QStringList({"Set tooth mesial stripping", "Set tooth distal stripping"}));
    EXPECT_EQ(asked, QStringLiteral("Set tooth mesial stripping (-) | Stripping:"));
    const int side = StrippingSide(tooth11, false);
    EXPECT_FLOAT_EQ(arch.GetToothStripping(tooth11, side), -0.3f);
    EXPECT_EQ(arch.GetToothStripping(tooth21, side), 0.0f);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    EXPECT_EQ(arch.GetToothStripping(tooth11, side), 0.0f);

    // Beside the marker, and with the curves hidden, no menu opens.
    offered.clear();
    answer.start(50);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(px, py - 12));
    Geometry::SetShowArchCurves(*model, false);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(px, py));
    QTest::qWait(200);
    answer.stop();
    EXPECT_TRUE(offered.isEmpty()) << offered.join(", ").toStdString();
}

} // namespace
