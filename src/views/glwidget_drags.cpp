// GLWidget: grabs of points and handles at the press, the move handler with
// the model's drags and the camera drag, the hover cursors, the model's part
// of the release and the Alt wheel on the selection's handles.
#include "views/glwidget.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/pictures/geometrypictures.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/keyboardstate.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace Vreo {
namespace Components {

namespace {

// Turns pointer input into grabs, drags and hover cursors on the model. A press tries GrabPoint
// and GrabHandle; StartDrag then leaves the shared drag state (last position, kind, pending undo)
// that the following moves read. mouseMoveEvent offers each move to a pan drag, then to point
// drags, the model's drags and the camera drag, and what none of them takes becomes a hover.
// Hovering repeats many of the hit tests of the press, mainly to choose a cursor.
// ReleaseModelDrags closes the model's side of a drag, and WheelOnHandles moves or turns the
// selection by wheel steps without a drag.
bool UpdatesEnabled()
{
    return OpenGL::GLHelper::Instance().GetUpdatesEnabled();
}

// Reads the modifiers from Qt at the moment of the call, not from KeyboardState.
bool ControlAndShiftHeld()
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    return (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
}

// The held Shift and Control of the model's own drags.
void StoreDragModifiers(Geometry::Geometry* model)
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    model->drag.controlHeld = (keys & Qt::ControlModifier) != 0;
    model->drag.shiftHeld = (keys & Qt::ShiftModifier) != 0;
}

// An attachment that follows its tooth.
bool IsFollowingAttachment(const Geometry::GeometryObject* object)
{
    return object != nullptr && object->IsReferenceCopy() && !object->IsCopyIndependent();
}

} // namespace

// Gathers what the hit tests of one pointer position share: the full view matrix, the position in
// view coordinates, the range of pick types and whether models are shown. Without a layout the
// range is 0 to 0x7FFFFFFF and models count as shown.
GLWidget::PointerFrame GLWidget::MakePointerFrame(int px, int py) const
{
    PointerFrame frame;
    GetViewMatrix(frame.view, true, true, true);
    ScreenToView(px, py, frame.x, frame.y);
    frame.low = uint32_t(layout != nullptr ? layout->GetPickTypeMin(const_cast<GLWidget*>(this)) : 0);
    frame.high = uint32_t(layout != nullptr ? layout->GetPickTypeMax(const_cast<GLWidget*>(this)) : 0x7FFFFFFF);
    frame.models = layout == nullptr || layout->AreModelsShown(const_cast<GLWidget*>(this));
    return frame;
}

bool GLWidget::GrabPoint(int px, int py, Qt::MouseButton button)
{
    Geometry::Geometry* model = GetModel();
    if (study == nullptr || model == nullptr)
        return false;
    // The first list that is hit takes the press, so the order of the tests decides between points
    // that lie on top of each other. MovePoints asks for the active drag in the same order.
    const PointerFrame f = MakePointerFrame(px, py);
    // While contour points are picked a right click adds one, however near
    // it lands to a point of the contour picked; on another tooth's point it
    // takes that point.
    const bool picksContour = button == Qt::RightButton && model->PicksContourPointAt(f.x, f.y, f.view);
    if (!picksContour && model->AreEditablePointsShown() && f.models && model->HitEditablePoint(f.x, f.y, f.view, true))
        return true;
    if (volumePickingAllowed) {
        if (f.models && model->HitPointListB(f.x, f.y, f.view, f.low, f.high, true))
            return true;
        if (pickVolumePointsForSuperimposition && model->HitVolumePointList(f.x, f.y, f.view, true))
            return true;
    }
    if (f.models && model->HitPointListA(f.x, f.y, f.view, f.low, f.high, true))
        return true;
    if (model->IsPickingPoints() && f.models) {
        Math::Point nearPoint;
        Math::Point farPoint;
        // The ray goes in as a start point and the undivided difference to the far point, so its
        // direction is not of unit length.
        if (GetPickRay(f.x, f.y, f.view, nearPoint, farPoint) &&
            model->HitRayPoint(f.view, nearPoint, farPoint - nearPoint, true))
            return true;
    }
    return false;
}

uint32_t GLWidget::HitSelectionHandles(Geometry::Geometry* model, const Math::Matrix& view, float x, float y,
                                       bool rings) const
{
    Geometry::Moveable* item = model->GetSelectedItem();
    if (item == nullptr || !model->IsSelectionMovable())
        return 0;
    Math::Matrix screen = view;
    screen.Multiply(model->parameters.globalMatrix);
    // The pointer has no depth of its own, so it is given the depth the view matrix assigns to the
    // origin.
    const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(view).z;
    return item->HitTestHandles(screen, Math::Point(x, y, z), rings);
}

void GLWidget::StartDrag(int px, int py, int kind)
{
    lastMousePos[0] = px;
    lastMousePos[1] = py;
    dragActive = true;
    // The undo step waits for the first real move: DragModel hands this flag to the model and then
    // clears it, so a click without movement asks for no undo step.
    undoOnFirstMove = true;
    // Kinds 2, 3 and 4 are the selection, implant and picture handles. A smaller kind leaves
    // dragKind as it was.
    if (kind >= 2)
        dragKind = kind;
}

bool GLWidget::GrabHandle(int px, int py)
{
    // Cleared before the early return, so that the kind of an earlier drag never survives into
    // this press.
    dragKind = 0;
    if (study == nullptr || layout == nullptr)
        return false;
    const int mode = camera.objectMouseMode;
    const PointerFrame f = MakePointerFrame(px, py);
    Geometry::Geometry* current = study->GetCurrentGeometry();
    Geometry::Geometry* model = GetModel();
    // Pictures go before implants and implants before the selection; the first hit starts the
    // drag. The mode == 1 argument lets rings be hit in mode 1 only.
    if (mode >= 1 && mode <= 4) {
        // Works on the study's current geometry, which can differ from the model of this view. The
        // result is not looked at: whether a drag starts is decided by the tests below.
        if ((mode == 1 || mode == 2) && current != nullptr) {
            if (IsFollowingAttachment(current->GetSelectedGeometryObject()))
                current->BeginAttachmentDrag(f.view, Math::Point(f.x, f.y, 0.0f));
            else
                current->HitTestSelectionHandles(f.view, f.x, f.y);
        }
        if (layout->AllowsPictureHandles() && model != nullptr &&
            model->HitPictureHandles(f.view, f.x, f.y, mode == 1) != 0) {
            StartDrag(px, py, 4);
            return true;
        }
        if (layout->AllowsImplantHandles() && model != nullptr &&
            model->HitImplantHandles(f.view, f.x, f.y, mode == 1) != 0) {
            StartDrag(px, py, 3);
            return true;
        }
        if (f.models && layout->AllowsSelectionHandles() && model != nullptr &&
            HitSelectionHandles(model, f.view, f.x, f.y, mode == 1) != 0) {
            StartDrag(px, py, 2);
            return true;
        }
    }
    if (model != nullptr)
        StoreDragModifiers(model);
    // The model keeps the jaws of the view painted last: the handles are
    // tested with this view's.
    if (model != nullptr)
        ApplyJawVisibility();
    if (model != nullptr && model->IsApplianceEditingActive() &&
        model->HitApplianceHandle(f.x, f.y, f.view, width(), height(), false)) {
        // Kind 0 keeps dragKind at 0; DragModel knows this drag by applianceDragActive, which it
        // checks before the kinds.
        applianceDragActive = true;
        StartDrag(px, py, 0);
        return true;
    }
    return false;
}

Math::Point GLWidget::ModelStep(const Math::Matrix& m, int x, int y) const
{
    return UnprojectedStep(m, x, y);
}

void GLWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (gestureFlags != 0)
        return;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    KeyboardState& keys = KeyboardState::GetInstance();
    // A key pressed or released while another widget had the focus sent no event here, so the key
    // register is brought up to date from the real modifiers on each move.
    keys.SetKeyPressed(Qt::Key_Shift, (modifiers & Qt::ShiftModifier) != 0);
    keys.SetKeyPressed(Qt::Key_Control, (modifiers & Qt::ControlModifier) != 0);
    keys.SetKeyPressed(Qt::Key_Alt, (modifiers & Qt::AltModifier) != 0);
    Geometry::Geometry* model = GetModel();
    if (model != nullptr)
        model->HandleModifierKeys();
    e->accept();
    // A move without a button during a drag means that its release did not arrive here. The flags
    // drop and the pointer goes on as a hover.
    if ((pickDragActive || dragActive) && e->buttons() == Qt::NoButton) {
        pickDragActive = false;
        dragActive = false;
    }
    // The key register and the model's modifier handling above need no OpenGL and stay current;
    // everything below may need the context.
    if (!UpdatesEnabled())
        return;
    if (model != nullptr)
        model->SetSuperimpositionPaintMode(superimpositionMode);

    const bool locked = layout != nullptr && layout->IsViewLocked(this);
    const bool moved = e->x() != lastMousePos[0] || e->y() != lastMousePos[1];
    // A lock of the view stops this pan and the model and camera drags further down, but not the
    // point drags in between.
    if (panDragActive && !locked) {
        if (moved)
            PanMove(e->x(), e->y());
        return;
    }
    if (MovePoints(e->x(), e->y()))
        return;
    if (dragActive && !locked) {
        // A repeated event at the same position would be a step of zero; leaving here also keeps
        // the pending undo flag for a real move.
        if (!moved)
            return;
        if (DragModel(e->x(), e->y()))
            return;
        // Reached when DragModel declined. Mode 1 rotates, 2 pans and 3 zooms, while
        // forcedRotation rotates whatever the mode or kind. A camera drag with another mode falls
        // through to the hover.
        if (dragKind == 1 || forcedRotation) {
            if (cameraDragMode == 1 || forcedRotation)
                RotateMove(e->x(), e->y());
            else if (cameraDragMode == 2)
                PanMove(e->x(), e->y());
            else if (cameraDragMode == 3)
                ZoomMove(e->x(), e->y());
            if (cameraDragMode >= 1 && cameraDragMode <= 3)
                return;
            if (forcedRotation)
                return;
        }
    }
    Hover(e->pos());
}

// Returns true as soon as a point drag is active, even if nothing lies under the pointer: the
// point then stays where it is, and the move does not leak into a camera drag.
bool GLWidget::MovePoints(int px, int py)
{
    Geometry::Geometry* model = GetModel();
    if (study == nullptr || layout == nullptr || model == nullptr)
        return false;
    const PointerFrame f = MakePointerFrame(px, py);
    if (model->AreEditablePointsShown() && f.models && model->IsEditablePointDragActive()) {
        Math::GeometryObjectPoint modelPoint;
        Math::VolumePoint volumePoint;
        const bool haveModel = PickObjectPoint(f.x, f.y, f.view, modelPoint);
        const bool haveVolume = PickVolumePoint(f.x, f.y, f.view, volumePoint);
        bool volumeNearer = false;
        if (haveModel && haveVolume) {
            // The two hits are compared by depth in the view. The model's point is in the frame of
            // its object and needs that matrix first, the volume's point does not. With depths 0.2
            // for the volume and 0.5 for the model the volume wins; equal depths go to the model.
            const Math::Matrix objectMatrix = model->GetGeometryObjectMatrix(modelPoint.objectType);
            volumeNearer = volumePoint.point.Transform(f.view).z <
                           modelPoint.point.Transform(objectMatrix).Transform(f.view).z;
        }
        if (haveModel && !volumeNearer)
            model->MoveGeometryObjectPoint(f.x, f.y, f.view, f.low, f.high);
        else if (haveVolume)
            model->MoveEditablePointToVolume(volumePoint.point);
        return true;
    }
    if (volumePickingAllowed && model->IsPointListBDragActive() && f.models) {
        model->DragPointListB(f.x, f.y, f.view, f.low, f.high);
        return true;
    }
    if (volumePickingAllowed && pickVolumePointsForSuperimposition && model->IsVolumePointListDragActive()) {
        // Where the volume is shown the point follows the volume, otherwise the surface of the
        // models. A miss in either leaves the point in place.
        if (layout->IsVolumeShown(this)) {
            Math::VolumePoint volumePoint;
            if (PickVolumePoint(f.x, f.y, f.view, volumePoint))
                model->DragVolumePointList(volumePoint.point);
        } else if (f.models) {
            Math::GeometryObjectPoint modelPoint;
            Math::Point world;
            if (PickObjectPoint(f.x, f.y, f.view, modelPoint) && model->GetObjectPoint(modelPoint, world))
                model->DragVolumePointList(world);
        }
        return true;
    }
    if (model->IsPointListADragActive() && f.models) {
        model->DragPointListA(f.x, f.y, f.view, f.low, f.high);
        return true;
    }
    if (model->IsRayHandleGrabbed() && f.models) {
        Math::Point nearPoint;
        Math::Point farPoint;
        if (GetPickRay(f.x, f.y, f.view, nearPoint, farPoint))
            model->DragRayPoint(f.view, nearPoint, farPoint - nearPoint);
        return true;
    }
    return false;
}

// Applies one move to whatever the press grabbed, in the order appliance, implant, selection,
// picture. True means the move is used up; false leaves it to the camera drag.
bool GLWidget::DragModel(int px, int py)
{
    Geometry::Geometry* model = GetModel();
    if (model == nullptr)
        return false;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    Math::Matrix m = view;
    m.Multiply(model->parameters.globalMatrix);
    float lx = 0.0f;
    float ly = 0.0f;
    ScreenToView(lastMousePos[0], lastMousePos[1], lx, ly);
    float cx = 0.0f;
    float cy = 0.0f;
    ScreenToView(px, py, cx, cy);
    const Math::Point last(lx, ly, 0.0f);
    const Math::Point current(cx, cy, 0.0f);
    // Each branch ends here after its step. Moving the last position on makes the steps
    // increments: a press at x = 100 with moves to 104 and 109 gives steps of 4 and 5, not 4 and
    // 9.
    auto finish = [&]() {
        undoOnFirstMove = false;
        lastMousePos[0] = px;
        lastMousePos[1] = py;
        updateGL();
        return true;
    };
    if (applianceDragActive) {
        StoreDragModifiers(model);
        // The drag targets take the view without the model's global matrix
        // and the step in the model's frame.
        model->DragApplianceHandle(view, current, last, ModelStep(m, px, py), undoOnFirstMove);
        return finish();
    }
    if (dragKind == 3 && !forcedRotation) {
        // The press grabbed the current implant's handles: the model moves it.
        if (model->IsDragging() != Geometry::kImplantDrag)
            return true;
        StoreDragModifiers(model);
        model->DragStep(view, last, current, ModelStep(m, px, py), undoOnFirstMove);
        return finish();
    }
    const int mode = camera.objectMouseMode;
    const bool both = ControlAndShiftHeld();
    // Control and Shift together turn any drag that gets here into one of the selection, even a
    // camera drag or a forced rotation, and in every object mode.
    if (((dragKind == 2 && !forcedRotation) || both) && ((mode >= 1 && mode <= 4) || both)) {
        const Math::Vector step = ModelStep(m, px, py);
        Geometry::Geometry* selectionModel = study != nullptr ? study->GetCurrentGeometry() : nullptr;
        if (layout != nullptr && study != nullptr && layout->AreModelsShown(this) && selectionModel != nullptr) {
            const bool attachment = IsFollowingAttachment(selectionModel->GetSelectedGeometryObject());
            // With both keys held, scaling and the pivot are skipped: in mode 3 the selection then
            // turns if a handle is picked and moves if none is, unless it is an attachment
            // following its tooth, which has its own drag.
            if (mode == 4 && !both) {
                model->ScaleSelection(m, last, step, undoOnFirstMove);
            } else if (mode == 3 && !both) {
                model->DragPivot(m, last, step, undoOnFirstMove);
            } else if (attachment) {
                model->DragAttachment(m, current, last);
            } else if ((mode == 1 || both) && model->GetPickedHandleMask() != 0) {
                model->RotateSelection(m, last, current, step, undoOnFirstMove);
            } else {
                selectionModel->SetTransparency(0.5f, false);
                model->DragSelection(m, last, step, undoOnFirstMove);
            }
        }
        // Runs also when the models are hidden or no geometry is current: the move is used up and
        // the position goes on, so that a later step does not jump.
        return finish();
    }
    if (dragKind == 4 && mode >= 1 && mode <= 3) {
        const Math::Vector step = ModelStep(m, px, py);
        if (mode == 1)
            model->DragPictureHandle(m, last, step, undoOnFirstMove);
        else if (mode == 2)
            model->DragPictureHandleMove(m, last, step, undoOnFirstMove);
        else
            model->DragPictureHandleTurn(m, last, step, undoOnFirstMove);
        return finish();
    }
    return false;
}

void GLWidget::Hover(const QPoint& pos)
{
    Geometry::Geometry* model = GetModel();
    const QCursor* cursor = nullptr;
    // During a drag no handle is looked for, so the cursor then comes from the buttons or is the
    // main one.
    if (study != nullptr && !pickDragActive && !dragActive && model != nullptr && layout != nullptr)
        cursor = HoverCursor(model, pos);
    if (cursor == nullptr) {
        bool overButton = false;
        for (int i = 0; i < kButtonCount && !overButton; ++i) {
            // Indices 0 to 5 belong to the view buttons, 6 to 11 to the second set and 12 to 14 to
            // the layout buttons. A hidden button must not change the cursor even if its rectangle
            // still contains the pointer: k2x2Button (13) counts only while showLayoutButtons is
            // set.
            const bool shown = i < 6 ? showViewButtons : i < 12 ? showSecondViewButtons : showLayoutButtons;
            overButton = shown && buttonRects[i].contains(pos);
        }
        if (overButton) {
            setCursor(Qt::PointingHandCursor);
            return;
        }
        cursor = MainCursor();
    }
    if (cursor != nullptr)
        setCursor(*cursor);
}

const QCursor* GLWidget::HoverCursor(Geometry::Geometry* model, const QPoint& pos)
{
    const PointerFrame f = MakePointerFrame(pos.x(), pos.y());
    const int mode = camera.objectMouseMode;
    const bool both = ControlAndShiftHeld();
    // Bits 1 and 8 share red, 2 and 16 blue, 4 and 32 yellow, tested in that order, so a mask of
    // 24 (8 and 16) gives red. With plain at -1 a mask without these bits gives null, and the
    // search goes on.
    auto byMask = [](uint32_t mask, int red, int blue, int yellow, int plain) {
        if (mask & (1u | 8u))
            return Cursor(red);
        if (mask & (2u | 16u))
            return Cursor(blue);
        if (mask & (4u | 32u))
            return Cursor(yellow);
        return plain < 0 ? nullptr : Cursor(plain);
    };
    int32_t tooth = 0;
    int kind = 0;
    if (model->IsTeethDistancesDisplayOn() && f.models &&
        model->PickTeethDistanceLabel(f.x, f.y, f.view, tooth, kind))
        return Cursor(kCursorRight);
    if (model->AreEditablePointsShown() && f.models && model->HitEditablePoint(f.x, f.y, f.view, false))
        return Cursor(kCursorBoth);
    // Control and Shift show the handles in every object mode and with their rings, to match the
    // drag that DragModel would make of them.
    if (((mode >= 1 && mode <= 3) || both) && f.models && layout->AllowsSelectionHandles()) {
        if (const QCursor* c = byMask(HitSelectionHandles(model, f.view, f.x, f.y, mode == 1 || both),
                                      kCursorLeftRed, kCursorLeftBlue, kCursorLeftYellow, -1))
            return c;
    }
    if (model->IsApplianceEditingActive() &&
        model->HitApplianceHandle(f.x, f.y, f.view, width(), height(), true)) {
        const int mask = model->GetApplianceHandleMask();
        // An appliance handle without a mask gets the plain cursor. A nonzero mask with none of
        // the coloured bits falls through to the later tests.
        if (mask == 0)
            return Cursor(kCursorLeft);
        if (const QCursor* c = byMask(uint32_t(mask), kCursorLeftRed, kCursorLeftBlue, kCursorLeftYellow, -1))
            return c;
    }
    if ((f.models && volumePickingAllowed && model->HitPointListB(f.x, f.y, f.view, f.low, f.high, false)) ||
        (volumePickingAllowed && pickVolumePointsForSuperimposition &&
         model->HitVolumePointList(f.x, f.y, f.view, false)) ||
        (f.models && model->HitPointListA(f.x, f.y, f.view, f.low, f.high, false)))
        return Cursor(kCursorBoth);
    if (model->IsPickingPoints() && f.models) {
        Math::Point nearPoint;
        Math::Point farPoint;
        if (GetPickRay(f.x, f.y, f.view, nearPoint, farPoint) &&
            model->HitRayPoint(f.view, nearPoint, farPoint - nearPoint, false)) {
            // Only bits 8, 16 and 32 have a colour here; a hit with any other mask shows the plain
            // cursor.
            const int mask = model->GetPickedHandleMask();
            if (mask & 8)
                return Cursor(kCursorBothRed);
            if (mask & 16)
                return Cursor(kCursorBothBlue);
            if (mask & 32)
                return Cursor(kCursorBothYellow);
            return Cursor(kCursorBoth);
        }
    }
    // Mode 4 gets its handle test here, behind the points, while modes 1 to 3 had theirs before
    // them.
    if (mode >= 1 && mode <= 4 && layout->AllowsSelectionHandles() && f.models) {
        if (const QCursor* c = byMask(HitSelectionHandles(model, f.view, f.x, f.y, mode == 1), kCursorLeftRed,
                                      kCursorLeftBlue, kCursorLeftYellow, -1))
            return c;
    }
    return nullptr;
}

void GLWidget::ReleaseModelDrags()
{
    Geometry::Geometry* model = GetModel();
    if (model == nullptr)
        return;
    // Needs no null check of the study: GetModel finds the model through it, so a model implies a
    // study.
    Geometry::Geometry* current = study->GetCurrentGeometry();
    // GrabHandle begins the attachment drag on the current geometry and not on the view's model,
    // so it has to end there too.
    if (current != nullptr && IsFollowingAttachment(current->GetSelectedGeometryObject()))
        current->EndAttachmentDrag();
    const int mode = camera.objectMouseMode;
    if (mode == 1 || mode == 2)
        model->EndSelectionDrag();
    if (mode == 1)
        Geometry::EndPictureDrag(*model);
    // The drag targets are grabbed in every object mode.
    model->EndDrag();
    if (mode == 3)
        model->EndPivotDrag();
    // Each point drag ends by committing the press: one undo step per drag.
    model->EndObjectPointDrag();
    model->EndRayPointDrag();
    model->EndEditablePointDrag();
    model->EndSuperimpositionDrag();
    // A release without a press of this view (a click into another view ends
    // the drags of this one) has nothing to give back.
    if (gingivaAlphaSaved)
        model->SetGingivaTransparency(savedGingivaAlpha[0], savedGingivaAlpha[1], false);
    // Each press gives its values back once. Without the reset a later release would overwrite a
    // transparency set in the meantime.
    gingivaAlphaSaved = false;
}

bool GLWidget::WheelOnHandles(QWheelEvent* e, int steps)
{
    // False leaves the wheel to the caller. Alt comes from the key register, which mouseMoveEvent
    // keeps in step with the real modifiers.
    if (study == nullptr || !KeyboardState::GetInstance().IsKeyPressed(Qt::Key_Alt))
        return false;
    Geometry::Geometry* current = study->GetCurrentGeometry();
    if (current == nullptr)
        return false;
    const int mode = camera.objectMouseMode;
    if (mode != 1 && mode != 2)
        return false;
    // A selected object goes before a selected group and must be a tooth; the group is used only
    // when no object is selected.
    Geometry::Moveable* item = current->GetSelectedGeometryObject();
    if (item == nullptr)
        item = current->GetSelectedGeometryGroup();
    else if (!item->IsTooth())
        return false;
    if (item == nullptr)
        return false;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(view).z;
    float x = 0.0f;
    float y = 0.0f;
    ScreenToView(int(e->position().x()), int(e->position().y()), x, y);
    const uint32_t bits = item->HitTestHandles(view, Math::Point(x, y, z), mode == 1);
    // Bits 1, 2 and 4 move and the higher ones turn. Moving is tested first, so a mask of 17 (1
    // and 16) moves the selection.
    if (bits & (1u | 2u | 4u)) {
        current->WheelTranslateSelection(bits, steps);
        return true;
    }
    if ((bits & 8u && mode == 1) || (bits & (16u | 32u))) {
        current->WheelRotateSelection(bits, steps);
        return true;
    }
    return false;
}

} // namespace Components
} // namespace Vreo
