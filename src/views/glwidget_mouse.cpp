// GLWidget: turning, panning and zooming the camera with the mouse and the
// wheel, with at most one undo step per drag and merged wheel steps.
#include "views/glwidget.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/glhelper.h"
#include "opengl/viewprojection.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/historycommandglwidget.h"
#include "views/keyboardstate.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

namespace {

// Turns, pans and zooms the camera. PressCamera settles the kind of turning and the pivot for the
// whole drag and arms undoOnFirstMove; each move step then measures from lastMousePos, changes the
// camera, stores the new position and informs the layout, until ReleaseCamera clears the drag
// state. The first move step records the camera before changing it, so a plain click leaves no
// undo. The wheel works outside drags and finds its own undo step again by wheelUndoSerial.
constexpr float kMinScale = 0.1f;
constexpr float kWheelMaxScale = 15.0f;

bool UpdatesEnabled()
{
    return OpenGL::GLHelper::Instance().GetUpdatesEnabled();
}

} // namespace

void GLWidget::PressCamera(QMouseEvent* e)
{
    const int w = width();
    const int h = height();
    const int x = e->x();
    const int y = e->y();
    // The middle half in both directions turns freely, the border rolls the view. At a width of
    // 400, x from 101 to 299 counts as the middle.
    freeRotation = x > w / 4 && x < w - w / 4 && y > h / 4 && y < h - h / 4;

    rotateAboutPivot = false;
    if (study != nullptr && KeyboardState::GetInstance().IsKeyPressed(Qt::Key_Alt)) {
        const bool volume = layout != nullptr && layout->IsVolumeShown(this);
        // Without a layout the view counts as showing models but no volume.
        const bool models = layout == nullptr || layout->AreModelsShown(this);
        Math::Matrix view;
        GetViewMatrix(view, true, true, true);
        float vx = 0.0f;
        float vy = 0.0f;
        ScreenToView(x, y, vx, vy);
        bool haveModel = false;
        bool haveVolume = false;
        Math::Point modelPoint;
        Math::VolumePoint volumePoint;
        if (models) {
            Math::GeometryObjectPoint hit;
            Geometry::Geometry* current = study->GetCurrentGeometry();
            if (current != nullptr && PickObjectPoint(vx, vy, view, hit))
                haveModel = current->GetObjectPoint(hit, modelPoint);
        }
        if (volume)
            haveVolume = PickVolumePoint(vx, vy, view, volumePoint);
        if (haveModel && haveVolume) {
            // With both hit, the point with the smaller view depth becomes the pivot; at equal
            // depth the model wins.
            const float dm = modelPoint.Transform(view).z;
            const float dv = volumePoint.point.Transform(view).z;
            rotationPivot = dm <= dv ? modelPoint : volumePoint.point;
        } else if (haveModel) {
            rotationPivot = modelPoint;
        } else if (haveVolume) {
            rotationPivot = volumePoint.point;
        }
        // Without a hit, rotationPivot keeps an old value, which this flag stops RotateMove from
        // using.
        rotateAboutPivot = haveModel || haveVolume;
    }

    // Mode 6 starts no camera drag, so the last position and the undo flag stay as they were.
    if (camera.viewMouseMode != 6) {
        lastMousePos[0] = x;
        lastMousePos[1] = y;
        dragActive = true;
        undoOnFirstMove = true;
        dragKind = 1;
        cameraDragMode = camera.viewMouseMode;
    }
}

// Gives the pointer's way since lastMousePos in the space before m. Both positions are unprojected
// at the depth of the origin, so just the movement across the screen counts. A matrix without an
// inverse gives a zero step.
Math::Point GLWidget::UnprojectedStep(const Math::Matrix& m, int x, int y) const
{
    Math::Matrix inverse = m;
    if (!inverse.Invert())
        return Math::Point(0.0f, 0.0f, 0.0f);
    const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(m).z;
    const Math::Point current = ScreenToView(x, y, z).Transform(inverse);
    const Math::Point last = ScreenToView(lastMousePos[0], lastMousePos[1], z).Transform(inverse);
    return current - last;
}

void GLWidget::PanMove(int x, int y)
{
    if (undoOnFirstMove) {
        RecordCameraUndo(nullptr);
        undoOnFirstMove = false;
    }
    Math::Matrix m;
    GetViewMatrix(m, false, true, true);
    Math::Point step = UnprojectedStep(m, x, y);
    camera.pan = camera.pan + step;
    lastMousePos[0] = x;
    lastMousePos[1] = y;
    updateGL();
    if (layout != nullptr)
        layout->OnPanChanged(&step, this);
}

void GLWidget::RotateMove(int x, int y)
{
    if (undoOnFirstMove) {
        RecordCameraUndo(nullptr);
        undoOnFirstMove = false;
    }
    const int dx = x - lastMousePos[0];
    const int dy = y - lastMousePos[1];
    Math::Matrix d;
    Math::Point p;
    if (rotateAboutPivot) {
        // The step is applied on top of the current rotation, so the pivot must first be carried
        // into that rotated space.
        p = rotationPivot.Transform(camera.rotation);
        d.Translate(p.x, p.y, p.z);
    }
    if (freeRotation) {
        OpenGL::ViewProjection::Rotate(d, float(dy), -1.0f, 0.0f, 0.0f);
        OpenGL::ViewProjection::Rotate(d, float(dx), 0.0f, -1.0f, 0.0f);
    } else {
        const int w = width();
        const int h = height();
        const float fw = float(w);
        const float fh = float(h);
        // Share of the horizontal movement in the roll: full in the top quarter, falling to 0 at
        // mid-height and reversed at the bottom, so the view follows the pointer round the centre.
        // With h = 400 and dx = 10, y = 150 gives 5, y = 250 gives -5 and y = 350 gives -10.
        float hPart = 0.0f;
        if (y > h / 2 && y < h / 4 + h / 2)
            hPart = -((float(y) - 0.5f * fh) * float(dx)) / (0.25f * fh);
        else if (y > h / 2)
            hPart = -float(dx);
        else if (y > h / 4)
            hPart = (1.0f - (float(y) - 0.25f * fh) / (0.25f * fh)) * float(dx);
        else
            hPart = float(dx);
        // The same for vertical movement, negative on the left and positive on the right. With w =
        // 400, dy = 8 and hPart 0, x = 250 gives 4, which is halved to a turn of 2.
        float g = 0.0f;
        if (x > w / 2 && x < w / 4 + w / 2)
            g = ((float(x) - 0.5f * fw) * float(dy)) / (0.25f * fw) + hPart;
        else if (x > w / 2)
            g = float(dy) + hPart;
        else if (x > w / 4)
            g = hPart - (1.0f - (float(x) - 0.25f * fw) / (0.25f * fw)) * float(dy);
        else
            g = hPart - float(dy);
        OpenGL::ViewProjection::Rotate(d, g * 0.5f, 0.0f, 0.0f, -1.0f);
    }
    // Shifting back completes the turn about p: the pivot stays put while the rest moves round it.
    if (rotateAboutPivot)
        d.Translate(-p.x, -p.y, -p.z);
    Math::Matrix n = d;
    n.Multiply(camera.rotation);
    Math::Point angles;
    // Rebuilding the matrix from its angles keeps a pure rotation, without the pivot's shift and
    // without rounding errors that would build up over many steps.
    n.GetEulerAngles(angles);
    Math::Matrix rotation;
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    camera.rotation = rotation;
    // The shift dropped from the rotation goes into the pan; without it the pivot would slide
    // away.
    camera.pan = camera.pan + n.GetTranslation();
    lastMousePos[0] = x;
    lastMousePos[1] = y;
    updateGL();
    if (layout != nullptr)
        layout->OnRotationChanged(&d, this);
}

void GLWidget::ZoomMove(int x, int y)
{
    if (undoOnFirstMove) {
        RecordCameraUndo(nullptr);
        undoOnFirstMove = false;
    }
    Math::Matrix m;
    GetViewMatrix(m, false, false, true);
    const Math::Point s = UnprojectedStep(m, x, y);
    // Movement in the three directions is summed into one number: a step of (3, 2, 0) gives -0.1.
    float delta = (s.x + s.y + s.z) * -0.02f;
    ScaleBy(delta);
    lastMousePos[0] = x;
    lastMousePos[1] = y;
    updateGL();
    if (layout != nullptr)
        layout->OnScaleChanged(&delta, this);
}

void GLWidget::wheelEvent(QWheelEvent* e)
{
    if (e->buttons() != Qt::NoButton || !UpdatesEnabled())
        return;
    // A notch is 120 units, and the division drops the remainder: 240 gives 2 steps, -60 gives 0.
    const int steps = e->angleDelta().y() / 120;
    // Less than a notch (a touchpad's small steps) changes nothing and records nothing.
    if (steps == 0) {
        e->accept();
        return;
    }
    // Handles come first; if they use the wheel, camera and history stay untouched.
    if (WheelOnHandles(e, steps)) {
        e->accept();
        return;
    }
    const bool canMerge = layout == nullptr || layout->CanMergeWheelUndo(this);
    // A new undo step is made when something else has been recorded since the last wheel step or
    // when the layout forbids merging. It is built before the scale changes.
    if (!History::HistoryManager::Instance().LastSetContainsSerial(wheelUndoSerial) || !canMerge) {
        auto* set = new History::HistorySet();
        if (layout != nullptr)
            layout->OnWheelUndoRecorded(set, this);
        auto* command = new HistoryCommandGLWidget(set, HistoryCommandGLWidget::kCamera, this);
        wheelUndoSerial = command->GetSerial();
        set->Add(command);
        History::HistoryManager::Instance().AddSet(set);
        if (GetUpdateCount() == 0 && layout != nullptr)
            emit layout->UpdateComponentsSignal();
    }
    float delta = float(steps) * 0.05f;
    ScaleByWheelStep(delta);
    if (layout != nullptr) {
        // Set just for the duration of this call, so code reached from it can tell a wheel step
        // from other scaling.
        wheelScaling = true;
        layout->OnScaleChanged(&delta, this);
        wheelScaling = false;
    }
    updateGL();
    e->accept();
}

void GLWidget::ScaleByWheelStep(float logStep)
{
    // Adding to the logarithm makes equal steps multiply by equal factors, so turning back
    // restores the scale unless a limit was hit. From 10, a step of 0.5 would give about 16.5 and
    // stops at 15. The scale must be above zero.
    camera.scale = std::min(std::max(std::exp(std::log(camera.scale) + logStep), kMinScale), kWheelMaxScale);
}

// Clears the flags of the different drag kinds together, so it does not matter which one was
// running.
void GLWidget::ReleaseCamera()
{
    if (const QCursor* cursor = MainCursor())
        setCursor(*cursor);
    dragActive = false;
    applianceDragActive = false;
    pickDragActive = false;
    panDragActive = false;
    rotateAboutPivot = false;
}

} // namespace Components
} // namespace Vreo
