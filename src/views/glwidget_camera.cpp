// GLWidget: camera commands with undo, the preset view types and the fit to view.
#include "views/glwidget.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/glhelper.h"
#include "opengl/viewprojection.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/historycommandglwidget.h"
#include "views/viewfit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

namespace VP = OpenGL::ViewProjection;

// Changes what the view's camera holds (rotation, pan, scale, jaw and grid flags, mouse modes) and
// records undo snapshots of it. A command that records does so before it touches the camera, so
// the snapshot holds the state to go back to; a caller's history set collects the command, and a
// null set makes an undo step of its own. The preset views write rotation, jaw flags and pan first
// and then let ZoomToFit replace scale and pan. Several commands leave the repaint to the caller
// when they are given a set.
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 5.0f;

bool UpdatesEnabled()
{
    return OpenGL::GLHelper::Instance().GetUpdatesEnabled();
}

// Puts together angles as GetEulerAngles takes them apart, which ApplyCameraDelta relies on.
// Rotations do not commute, so the order of the three calls is part of the meaning of the angles.
Math::Matrix RotationZYX(const Math::Vector& angles)
{
    Math::Matrix m;
    m.RotateZ(angles.z);
    m.RotateY(angles.y);
    m.RotateX(angles.x);
    return m;
}

// The reverse order of RotationZYX, for SetCameraOrFit. As soon as two angles are nonzero the two
// helpers give different turns, so they cannot stand in for each other.
Math::Matrix RotationXYZ(const Math::Vector& angles)
{
    Math::Matrix m;
    m.RotateX(angles.x);
    m.RotateY(angles.y);
    m.RotateZ(angles.z);
    return m;
}

} // namespace

// ---- Undo records ----

int GLWidget::RecordCameraUndo(History::HistorySet* set)
{
    // The hook runs before this view's snapshot is made and gets the same set, null included.
    if (layout != nullptr)
        layout->OnCameraUndoRecorded(set, this);
    if (set != nullptr) {
        auto* command = new HistoryCommandGLWidget(set, HistoryCommandGLWidget::kCamera, this);
        const int serial = command->GetSerial();
        set->Add(command);
        return serial;
    }
    auto* own = new History::HistorySet();
    auto* command = new HistoryCommandGLWidget(own, HistoryCommandGLWidget::kCamera, this);
    const int serial = command->GetSerial();
    own->Add(command);
    History::HistoryManager::Instance().AddSet(own);
    // Only a step of its own signals. With a caller's set the function has returned above, and a
    // nonzero update count mutes the signal.
    if (GetUpdateCount() == 0 && layout != nullptr)
        emit layout->UpdateComponentsSignal();
    return serial;
}

// Unlike RecordCameraUndo this neither calls the layout's hook nor signals.
void GLWidget::AddCameraCommand(History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(new HistoryCommandGLWidget(set, HistoryCommandGLWidget::kCamera, this));
}

void GLWidget::AddCameraCommandKeepSerial(History::HistorySet* set)
{
    if (set == nullptr)
        return;
    auto* command = new HistoryCommandGLWidget(set, HistoryCommandGLWidget::kCamera, this);
    // Remembered so that IsWheelUndoCurrent can tell whether the newest history set still holds
    // this command.
    wheelUndoSerial = command->GetSerial();
    set->Add(command);
}

bool GLWidget::IsWheelUndoCurrent() const
{
    return History::HistoryManager::Instance().LastSetContainsSerial(wheelUndoSerial);
}

void GLWidget::EmitUpdateComponents()
{
    if (GetUpdateCount() == 0 && layout != nullptr)
        emit layout->UpdateComponentsSignal();
}

// ---- Plain camera changes ----

void GLWidget::ApplyCameraDelta(const Math::Matrix& m)
{
    const Math::Point t = m.GetTranslation();
    camera.pan = camera.pan + t;
    Math::Point angles;
    m.GetEulerAngles(angles);
    Math::Matrix turn = RotationZYX(angles);
    // The new turn stands on the left, so it acts after the present rotation, about the axes of
    // the view and not those of the model.
    turn.Multiply(camera.rotation);
    camera.rotation = turn;
}

void GLWidget::ScaleBy(float delta)
{
    // One clamp rule for every zoom: a scale the wheel took above the drag
    // limit is never pulled back by a drag, it only moves further from it
    // when the drag zooms out.
    const float upper = std::max(kMaxScale, camera.scale);
    // At 4.8 a delta of 0.5 stops at 5. At 8, reached by the wheel, the same delta stays at 8,
    // while -0.5 gives 7.5, which is then the new upper limit.
    camera.scale = std::min(std::max(camera.scale + delta, kMinScale), upper);
}

void GLWidget::PanBy(const Math::Point& delta)
{
    camera.pan = camera.pan + delta;
}

void GLWidget::GetCamera(Math::Point& pan, Math::Point& angles, float& scale) const
{
    pan = camera.pan;
    camera.rotation.GetEulerAngles(angles);
    scale = camera.scale;
}

void GLWidget::CopyCameraState(GLWidget* other, History::HistorySet* set)
{
    if (other == nullptr)
        return;
    RecordCameraUndo(set);
    // The whole state comes over, mouse modes and jaw flags included. The drag flags lie outside
    // it and are cleared, so that a drag begun under the old camera does not go on under the new
    // one.
    camera = other->camera;
    dragActive = false;
    panDragActive = false;
    pickDragActive = false;
    freeRotation = false;
    updateGL();
}

void GLWidget::ResetView(History::HistorySet* set)
{
    RecordCameraUndo(set);
    SetViewType(viewType, true);
    camera.viewMouseMode = 1;
    camera.objectMouseMode = 1;
    // The signal from RecordCameraUndo went out before the change; this one follows once the new
    // state is in place.
    if (set == nullptr && layout != nullptr)
        emit layout->UpdateComponentsSignal();
}

void GLWidget::ResetToViewType(int type)
{
    SetViewType(type, true);
}

// ---- Preset views ----

void GLWidget::SetViewType(int type, bool repaint)
{
    // While updates are disabled the camera keeps its state as well; nothing is stored for later.
    if (!UpdatesEnabled())
        return;
    Geometry::Geometry* model = GetModel();
    float tilt = 0.0f;
    if (model != nullptr && model->GetBracketsShowMode() && model->GetToothAxisEditing())
        tilt = model->GetViewTilt();
    Math::Matrix rotation;
    bool upper = camera.showUpperJaw;
    bool lower = camera.showLowerJaw;
    VP::ApplyPresetView(rotation, type, tilt, lateralAngle, upper, lower);
    if (model != nullptr)
        model->KeepPresentJawShown(upper, lower);
    camera.showUpperJaw = upper;
    camera.showLowerJaw = lower;
    if (model != nullptr)
        VP::CompensateOrientation(rotation, model->GetGlobalMatrix());
    camera.rotation = rotation;
    const float scale = camera.scale;
    // ZoomToFit takes its matrices from the camera as it stands, so rotation, scale, pan and jaws
    // must be set before it. Starting from initialScale keeps the previous zoom out of the fit.
    camera.scale = initialScale;
    camera.pan = model != nullptr ? model->GetGlobalMatrix().GetTranslation() : Math::Point(0.0f, 0.0f, 0.0f);
    ApplyJawVisibility();
    // After a fit the six straight views step back for a margin: a fitted 1.20 becomes 1.05 for
    // left and right and 1.15 for front, back, bottom and top. The angled view keeps 1.20.
    if (!ZoomToFit())
        // Nothing to fit (a CT study has no model objects): the scale the
        // view had, rather than the far smaller one the fits start from.
        camera.scale = scale;
    else if (type >= 0 && type <= 5)
        camera.scale -= (type == kLeft || type == kRight) ? 0.15f : 0.05f;
    if (repaint)
        updateGL();
}

void GLWidget::SetViewDirection(int type)
{
    if (!UpdatesEnabled())
        return;
    Geometry::Geometry* model = GetModel();
    Math::Matrix rotation;
    VP::ApplyAlternativeView(rotation, type, lateralAngle);
    if (type >= 0 && type <= 6) {
        camera.showUpperJaw = false;
        camera.showLowerJaw = false;
    }
    if (model != nullptr)
        VP::CompensateOrientation(rotation, model->GetGlobalMatrix());
    camera.rotation = rotation;
    // No fit is made here: an initialScale of 0.7 gives 0.9 whatever the size of the model.
    camera.scale = initialScale + 0.2f;
    camera.pan = model != nullptr ? model->GetGlobalMatrix().GetTranslation() : Math::Point(0.0f, 0.0f, 0.0f);
    ApplyJawVisibility();
    if (study != nullptr)
        study->PicturesChanged();
    updateGL();
}

// ---- Commands ----

void GLWidget::SetViewMouseMode(int mode, bool record)
{
    // Asking for the active mode changes nothing and records nothing, except that mode 6 switches
    // itself off to 0.
    if (mode == camera.viewMouseMode) {
        if (mode != 6)
            return;
        mode = 0;
    }
    if (record)
        RecordCameraUndo(nullptr);
    camera.viewMouseMode = mode;
    if (record)
        updateGL();
}

void GLWidget::SetObjectMouseMode(int mode, bool record)
{
    if (record)
        RecordCameraUndo(nullptr);
    // Every object mode is a toggle: 3 while 3 is active gives 0, 3 while 2 is active gives 3.
    camera.objectMouseMode = mode == camera.objectMouseMode ? 0 : mode;
    updateGL();
}

void GLWidget::SetStudy(Studies::Study* newStudy, int type)
{
    // Stored first, because SetViewType and its fit find the model through the study.
    study = newStudy;
    if (study == nullptr) {
        crossSectionOutline.SetStudy(nullptr);
        updateGL();
        return;
    }
    if (type < 0)
        type = viewType;
    SetViewType(type, true);
    crossSectionOutline.SetStudy(study);
    // Written directly, since SetObjectMouseMode(1) would turn a mode that is already 1 into 0.
    camera.viewMouseMode = 1;
    camera.objectMouseMode = 1;
}

// The scale is stored as given, without the limits of ScaleBy. With a set the caller does the
// repaint.
void GLWidget::SetCamera(const Math::Point& pan, const Math::Vector& angles, float scale, History::HistorySet* set)
{
    RecordCameraUndo(set);
    camera.pan = pan;
    camera.scale = scale;
    camera.rotation = RotationZYX(angles);
    if (set == nullptr)
        updateGL();
}

void GLWidget::SetCameraOrFit(const Math::Point& centre, const Math::Vector& angles, float scale,
                              History::HistorySet* set)
{
    RecordCameraUndo(set);
    camera.rotation = RotationXYZ(angles);
    // The model point comes to the middle of the view, at the depth of the origin.
    Math::Point shift = centre.Transform(camera.rotation) * -1.0f;
    shift.z = 0.0f;
    // Without rotation a centre of (10, 5, 3) gives the pan (-10, -5, 0).
    camera.pan = shift;
    // A successful fit replaces the pan too, so the centre then counts no more. If there is
    // nothing to fit, the centred pan and the old scale stay.
    if (scale > 0.0f)
        camera.scale = scale;
    else
        ZoomToFit();
    if (set == nullptr)
        updateGL();
}

void GLWidget::SetJawVisibility(bool upper, bool lower, History::HistorySet* set)
{
    RecordCameraUndo(set);
    camera.showUpperJaw = upper;
    camera.showLowerJaw = lower;
    ApplyJawVisibility();
    if (set == nullptr) {
        updateGL();
        if (GetUpdateCount() == 0 && layout != nullptr)
            emit layout->UpdateComponentsSignal();
    }
}

void GLWidget::SetJawVisibilityNoUndo(bool upper, bool lower)
{
    camera.showUpperJaw = upper;
    camera.showLowerJaw = lower;
    ApplyJawVisibility();
}

Geometry::Geometry* GLWidget::ApplyJawVisibility()
{
    Geometry::Geometry* model = GetModel();
    if (model != nullptr)
        model->SetRenderOptions(camera.showUpperJaw, camera.showLowerJaw);
    return model;
}

void GLWidget::SetShowGrid(bool value, History::HistorySet* set)
{
    RecordCameraUndo(set);
    camera.showGrid = value;
    updateGL();
    if (set == nullptr && GetUpdateCount() == 0 && layout != nullptr)
        emit layout->UpdateComponentsSignal();
}

void GLWidget::SetVolumeCutMode(int mode, History::HistorySet* set)
{
    if (mode == camera.volumeCutMode)
        return;
    RecordCameraUndo(set);
    camera.volumeCutMode = mode;
    // The mode is stored in any case; the repaint is needed only where the layout shows the volume
    // in this view.
    if (layout != nullptr && layout->IsVolumeShown(this))
        updateGL();
}

void GLWidget::SetViewTypeWithUndo(int type, bool record)
{
    // A locked view leaves before the undo record, so a refused command adds no step.
    if (layout != nullptr && layout->IsViewLocked(this))
        return;
    if (record)
        RecordCameraUndo(nullptr);
    SetViewType(type, true);
    if (layout != nullptr) {
        layout->OnViewTypeChanged(type, this);
        if (record)
            emit layout->UpdateComponentsSignal();
    }
}

void GLWidget::SetViewDirectionWithUndo(int type, bool record)
{
    if (layout != nullptr && layout->IsViewLocked(this))
        return;
    if (record)
        RecordCameraUndo(nullptr);
    SetViewDirection(type);
    if (layout != nullptr) {
        layout->OnViewTypeChanged(type, this);
        if (record)
            emit layout->UpdateComponentsSignal();
    }
}

// ---- Fit to view ----

bool GLWidget::ZoomToFit()
{
    // Cleared before the early returns, so that a call that fits nothing does not report the
    // passes of an earlier one.
    lastFitVertexPasses = 0;
    Geometry::Geometry* model = GetModel();
    if (study == nullptr || model == nullptr)
        return false;
    const uint32_t low = uint32_t(layout != nullptr ? layout->GetPickTypeMin(this) : 0);
    // Without a layout the range is 0 to 0xFFFFFFFE, as -2 wraps round in the unsigned conversion.
    const uint32_t high = uint32_t(layout != nullptr ? layout->GetPickTypeMax(this) : -2);
    const FitResult fit = FitToView(*model, low, high, lateralAngle, GetViewMatrixInput(true, true, true));
    lastFitVertexPasses = fit.vertexPasses;
    if (!fit.fitted)
        return false;
    camera.scale = fit.scale;
    camera.pan = fit.pan;
    return true;
}

} // namespace Components
} // namespace Vreo
