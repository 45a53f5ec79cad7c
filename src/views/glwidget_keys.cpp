// GLWidget: event routing, keys (modifier bookkeeping, nudges and turns of
// the selection, the model's arrow and Tab keys) and touch gestures.
#include "views/glwidget.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/glhelper.h"
#include "opengl/viewprojection.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/keyboardstate.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QPanGesture>
#include <QPinchGesture>
#include <QResizeEvent>

namespace Vreo {
namespace Components {

namespace {

// Routes the widget's Qt events. While another thread holds the GL context, event() puts off
// resizes and paints; while updates are disabled it swallows nearly everything else, and otherwise
// it passes gestures and key presses to their handlers. Key handlers keep the shared KeyboardState
// in step with Shift, Control and Alt and pass arrows and Tab to the model, with NudgeOrTurn run
// first for two modifier pairs. Pan and pinch steps change the camera and inform the layout. They
// share gestureFlags and gestureUndoPending, so overlapping gestures record one camera undo.
constexpr float kNudgeStep = 0.005f;

bool UpdatesEnabled()
{
    return OpenGL::GLHelper::Instance().GetUpdatesEnabled();
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// Checks run from the most restrictive down: context ownership, then disabled updates, then the
// widget's own handlers, and last the base class.
bool GLWidget::event(QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::Resize || type == QEvent::Paint || type == QEvent::UpdateRequest) {
        // A worker may hold the context: making it current here would end
        // the program.
        const QOpenGLContext* handle = context() != nullptr ? context()->contextHandle() : nullptr;
        if (handle != nullptr && handle->thread() != thread()) {
            // A skipped paint can simply be dropped, but a lost resize would leave the GL side at
            // the old size, so it is remembered.
            if (type == QEvent::Resize)
                resizeOwed = true;
            e->accept();
            return true;
        }
        // The owed resize is replayed before the paint that needs it, straight through the base
        // class so that it does not re-enter this function. size() serves as both old and new size
        // because the earlier one was not kept.
        if (resizeOwed && type != QEvent::Resize) {
            resizeOwed = false;
            QResizeEvent resize(size(), size());
            QGLWidget::event(&resize);
        }
        // A real resize brings the current size itself, so nothing is owed any more.
        if (type == QEvent::Resize)
            resizeOwed = false;
    }
    if (!UpdatesEnabled()) {
        switch (e->type()) {
        // Qt's own housekeeping of the widget still runs; the paint is a no-op.
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            break;
        default:
            // Accepted and reported as handled, so input neither acts on the view nor travels on
            // to the parent.
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::Show)
        NoteShown();
    if (e->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent*>(e));
    if (e->type() == QEvent::KeyPress) {
        // Tab and the arrows stay in the view instead of moving the focus.
        keyPressEvent(static_cast<QKeyEvent*>(e));
        // The return value ends the handling here, but Qt still reads the accept flag: a key that
        // the handler ignored is offered to the parent widget.
        return true;
    }
    return QGLWidget::event(e);
}

void GLWidget::keyPressEvent(QKeyEvent* e)
{
    KeyboardState& keys = KeyboardState::GetInstance();
    Geometry::Geometry* model = GetModel();
    const int key = e->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control) {
        // The key state is stored before the model is told, so code run by that handler already
        // sees the new state.
        keys.SetKeyPressed(key, true);
        if (model != nullptr)
            model->HandleModifierKeys();
        e->accept();
        return;
    }
    // Alt is noted but left ignored, so the parent can use it too. Control runs on from here, but
    // Alt is no arrow and the default branch below skips it.
    if (key == Qt::Key_Alt) {
        keys.SetKeyPressed(key, true);
        e->ignore();
    }

    // Arrow keys can carry the keypad flag, on macOS for example, and the exact comparisons below
    // would then fail.
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    // Equality, not a bit test: Control+Alt moves, Shift+Alt turns, and holding the three together
    // does neither.
    const bool move = modifiers == (Qt::ControlModifier | Qt::AltModifier);
    const bool turn = modifiers == (Qt::ShiftModifier | Qt::AltModifier);
    if (study != nullptr && (move || turn) && IsArrow(key) && model != nullptr)
        NudgeOrTurn(key, move);

    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
        if (model != nullptr) {
            if (key == Qt::Key_Up)
                model->HandleKeyUp();
            else if (key == Qt::Key_Down)
                model->HandleKeyDown();
            else if (key == Qt::Key_Left)
                model->HandleKeyLeft();
            else if (key == Qt::Key_Right)
                model->HandleKeyRight();
            else
                model->HandleKeyTab();
        }
        // Accepted even without a model, so that these keys do not reach the parent.
        e->accept();
        return;
    case Qt::Key_Return:
        updateGL();
        QGLWidget::keyPressEvent(e);
        return;
    default:
        if (key != Qt::Key_Alt)
            QGLWidget::keyPressEvent(e);
        return;
    }
}

// Moves or turns the selection by one key press. The caller must have checked that study and the
// model exist, since both are used here without a test.
void GLWidget::NudgeOrTurn(int key, bool move)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    Geometry::Geometry* model = GetModel();
    // A run of presses shares one undo step: a new one is recorded only if the newest history set
    // does not hold the serial of the last recorded nudge. Moves and turns share that serial.
    const bool record = !history.LastSetContainsSerial(nudgeUndoSerial);
    if (move) {
        Math::Matrix view;
        GetViewMatrix(view, true, true, true);
        Math::Matrix inverse = view;
        if (!inverse.Invert())
            return;
        // Both points below are placed at the view depth of the model's origin, so the step has
        // the size that fits that depth.
        const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(view).z;
        float dx = 0.0f;
        float dy = 0.0f;
        if (key == Qt::Key_Left)
            dx = -kNudgeStep;
        else if (key == Qt::Key_Up)
            dy = kNudgeStep;
        else if (key == Qt::Key_Right)
            dx = kNudgeStep;
        else
            dy = -kNudgeStep;
        // Taking two points back through the inverse and subtracting them turns a step along the
        // view axes into one in model space. With a view that only scales by 2, Left runs from (0,
        // 0, z) to (-0.005, 0, z) and moves the selection by -0.0025 in x.
        const Math::Point from = Math::Point(0.0f, 0.0f, z).Transform(inverse);
        const Math::Point to = Math::Point(dx, dy, z).Transform(inverse);
        const Math::Point d = to - from;
        Math::Matrix translation;
        translation.Translate(d.x, d.y, d.z);
        model->MoveSelection(translation, record);
    } else {
        // The key chooses just amount and sign, not the axis: Left -1, Right 1, Up -5, and Down
        // keeps this 5.
        float angle = 5.0f;
        if (key == Qt::Key_Left)
            angle = -1.0f;
        else if (key == Qt::Key_Up)
            angle = -5.0f;
        else if (key == Qt::Key_Right)
            angle = 1.0f;
        // The set exists only when a new undo step is due; a press that continues a run passes
        // null.
        History::HistorySet* set = record ? new History::HistorySet() : nullptr;
        Geometry::Geometry* current = study->GetCurrentGeometry();
        Geometry::Moveable* item = nullptr;
        if (current != nullptr) {
            // A selected object takes precedence; the group is the fallback.
            if (Geometry::GeometryObject* object = current->GetSelectedGeometryObject())
                item = object;
            else
                item = current->GetSelectedGeometryGroup();
        }
        if (item != nullptr)
            item->RotateAroundFrameAxis(Math::Matrix(camera.rotation), angle, record, set);
        if (set != nullptr)
            history.AddSet(set);
        model->NotifyObjectsChanged();
    }
    // Read after the change has been recorded, so that the next press finds this serial in the
    // newest set. A continued run keeps the old one.
    if (record)
        nudgeUndoSerial = history.GetLastCommandSerial();
}

void GLWidget::keyReleaseEvent(QKeyEvent* e)
{
    KeyboardState& keys = KeyboardState::GetInstance();
    const int key = e->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control) {
        if (study == nullptr) {
            e->ignore();
            return;
        }
        keys.SetKeyPressed(key, false);
        if (Geometry::Geometry* model = GetModel())
            model->HandleModifierKeys();
        e->accept();
        return;
    }
    if (key == Qt::Key_Alt) {
        keys.SetKeyPressed(key, false);
        e->accept();
    }
}

// One event can carry both gestures, so each is looked up by itself; gesture() gives null for a
// kind that is absent. The result is true if at least one was handled.
bool GLWidget::gestureEvent(QGestureEvent* e)
{
    if (!UpdatesEnabled())
        return false;
    bool handled = false;
    if (auto* pan = static_cast<QPanGesture*>(e->gesture(Qt::PanGesture))) {
        PanGestureStep(pan->state(), pan->lastOffset());
        handled = true;
    }
    if (auto* pinch = static_cast<QPinchGesture*>(e->gesture(Qt::PinchGesture))) {
        PinchGestureStep(pinch->state(), int(pinch->changeFlags()), float(pinch->scaleFactor()),
                         float(pinch->rotationAngle()));
        handled = true;
    }
    if (handled)
        e->accept();
    return handled;
}

void GLWidget::PanGestureStep(Qt::GestureState state, const QPointF& lastOffset)
{
    if (state == Qt::GestureStarted) {
        panGestureLastOffset[0] = float(lastOffset.x());
        panGestureLastOffset[1] = float(lastOffset.y());
        // Bit 1 of gestureFlags stands for a running pan and bit 2 for a pinch. Undo is armed only
        // when neither runs, so a second finger gesture joins the step of the first.
        if (gestureFlags == 0)
            gestureUndoPending = true;
        gestureFlags |= 1;
    } else if (state == Qt::GestureUpdated) {
        // Recorded at the first update and before the camera changes, so a gesture that starts and
        // ends without moving leaves no undo step.
        if (gestureUndoPending) {
            RecordCameraUndo(nullptr);
            gestureUndoPending = false;
        }
        Math::Matrix m;
        GetViewMatrix(m, false, true, true);
        Math::Matrix inverse = m;
        // If the matrix has no inverse, pan and stored offset both stay, and the next update
        // covers the whole distance.
        if (inverse.Invert()) {
            const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(m).z;
            // Offsets stand in for screen positions, as just their difference counts. They are cut
            // to whole pixels here but stored uncut: 10.4, 10.8 and 11.2 give steps of 0 and 1, so
            // slow movement is not lost.
            const Math::Point now = ScreenToView(int(lastOffset.x()), int(lastOffset.y()), z).Transform(inverse);
            const Math::Point before =
                ScreenToView(int(panGestureLastOffset[0]), int(panGestureLastOffset[1]), z).Transform(inverse);
            Math::Point step = now - before;
            camera.pan = camera.pan + step;
            panGestureLastOffset[0] = float(lastOffset.x());
            panGestureLastOffset[1] = float(lastOffset.y());
            if (layout != nullptr)
                layout->OnPanChanged(&step, this);
        }
    } else {
        // Finished and cancelled both end here; a pinch still running keeps its bit.
        gestureFlags &= ~1;
    }
    updateGL();
}

void GLWidget::PinchGestureStep(Qt::GestureState state, int changes, float scaleFactor, float rotationAngle)
{
    if (state == Qt::GestureStarted) {
        pinchLastAngle = 0.0f;
        if (gestureFlags == 0)
            gestureUndoPending = true;
        gestureFlags |= 2;
        updateGL();
        return;
    }
    if (state != Qt::GestureUpdated) {
        gestureFlags &= ~2;
        updateGL();
        return;
    }
    if (gestureUndoPending) {
        RecordCameraUndo(nullptr);
        gestureUndoPending = false;
    }
    if (changes & QPinchGesture::ScaleFactorChanged) {
        // The one clamp rule of every zoom but the wheel's.
        const float old = camera.scale;
        // ScaleBy takes a difference, not a factor: scale 2 with factor 1.1 asks for 0.2.
        ScaleBy(camera.scale * scaleFactor - old);
        // Measured afterwards, so the layout hears of the change that really took place, clamped
        // or not.
        float delta = camera.scale - old;
        if (layout != nullptr)
            layout->OnScaleChanged(&delta, this);
    }
    if (changes & QPinchGesture::RotationAngleChanged) {
        Math::Matrix turn;
        // The angle is compared with that of the previous step: 10 after 6 turns by 4.
        // pinchLastAngle starts from 0 with each gesture.
        OpenGL::ViewProjection::Rotate(turn, rotationAngle - pinchLastAngle, 0.0f, 0.0f, -1.0f);
        Math::Matrix rotation = turn;
        rotation.Multiply(camera.rotation);
        camera.rotation = rotation;
        pinchLastAngle = rotationAngle;
        if (layout != nullptr)
            layout->OnRotationChanged(&turn, this);
    }
    updateGL();
}

} // namespace Components
} // namespace Vreo
