// GLWidget: the mouse press dispatcher, picking and selection of teeth, the
// view and layout buttons, the double click and the release.
#include "views/glwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/keyboardstate.h"

#include <QMouseEvent>

#include <cmath>

namespace Vreo {
namespace Components {

namespace {

// Turns presses, double clicks and releases into picks, selections, signals and view changes. A
// press is offered in turn to point grabbing, handles, the camera, the pick and the view buttons;
// one that is taken goes no further, except that the camera lets it pass on. Pick keeps the
// nearest hit and either emits a signal or changes the model. Its pending flags are answered by
// finish signals on release, so a press that sets one needs a matching release or EndDrag.
bool UpdatesEnabled()
{
    return OpenGL::GLHelper::Instance().GetUpdatesEnabled();
}

bool ShiftHeld()
{
    return KeyboardState::GetInstance().IsKeyPressed(Qt::Key_Shift);
}

bool ControlHeld()
{
    return KeyboardState::GetInstance().IsKeyPressed(Qt::Key_Control);
}

const Math::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Exact comparison is enough here, as a colour that differs in its last bit is merely written once
// more.
bool SameColour(const Math::Color& a, const Math::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

void GLWidget::mousePressEvent(QMouseEvent* e)
{
    // During a gesture the press is dropped whole, before it can move the focus.
    if (gestureFlags != 0)
        return;
    // Comes before the updates check, so a click focuses the view even while updates are off.
    if (layout != nullptr && layout->GetFocusedView() != this)
        emit FocusIn(this);
    if (!UpdatesEnabled())
        return;
    applianceDragActive = false;
    forcedRotation = false;
    if (e->button() == Qt::MiddleButton) {
        // The middle button arms a pan and nothing else: the press ends before any model, handle
        // or button is tested, and it needs no study.
        lastMousePos[0] = e->x();
        lastMousePos[1] = e->y();
        panDragActive = true;
        undoOnFirstMove = true;
        return;
    }
    Geometry::Geometry* model = GetModel();
    if (model != nullptr) {
        // Picked on the jaws this view draws, whatever another view or tab
        // last gave the model.
        ApplyJawVisibility();
        model->GetGingivaTransparency(savedGingivaAlpha[0], savedGingivaAlpha[1]);
        gingivaAlphaSaved = true;
        // PaintModelPass leaves this mode false when it ends, so it has to be set again before
        // anything is picked.
        model->SetSuperimpositionPaintMode(superimpositionMode);
        // Gets every button that is left at this point, ahead of the separate left and right
        // branches.
        if (GrabPoint(e->x(), e->y(), e->button()))
            return;
    }
    if (e->button() == Qt::LeftButton) {
        // A grabbed handle ends the press before the camera drag is armed.
        if (GrabHandle(e->x(), e->y()))
            return;
        PressCamera(e);
    } else if (e->button() == Qt::RightButton && study != nullptr) {
        Geometry::Geometry* current = study->GetCurrentGeometry();
        // Without a layout this is false, so the distance menu stays closed, although Pick treats
        // such a view as showing models.
        const bool models = layout != nullptr && layout->AreModelsShown(this);
        if (current != nullptr && current->IsTeethDistancesDisplayOn() && models && ShowTeethDistanceMenu(e->pos()))
            return;
    }
    // The right button picks whatever the mode, the left one only in mode 6. When Pick returns
    // false, the press still reaches the view buttons.
    if (e->button() == Qt::RightButton || camera.viewMouseMode == 6) {
        if (Pick(e))
            return;
    }
    PressViewButtons(e->pos(), e->button() == Qt::LeftButton);
}

// Picking of the press; true when the press ends here.
bool GLWidget::Pick(QMouseEvent* e)
{
    pickDragActive = true;
    if (study == nullptr)
        return false;
    Geometry::Geometry* model = GetModel();
    if (model == nullptr) {
        // Without a model there is nothing to pick, but the panel menu is still offered and the
        // buttons still get the press.
        OfferCustomPanelMenu(e->pos());
        return false;
    }
    const bool models = layout == nullptr || layout->AreModelsShown(this);
    const bool volume = layout != nullptr && layout->IsVolumeShown(this);
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    float x = 0.0f;
    float y = 0.0f;
    ScreenToView(e->x(), e->y(), x, y);

    Math::GeometryObjectPoint modelPoint;
    Math::VolumePoint volumePoint;
    Math::GeometryObjectPoint extraPoint;
    bool haveModel = models && PickObjectPoint(x, y, view, modelPoint);
    bool haveVolume = volume && PickVolumePoint(x, y, view, volumePoint);
    bool haveExtra = false;
    if (layout != nullptr) {
        // A measuring point ends the press here, before the click can change colours, groups or
        // collisions.
        if (model->PickToothMeasuringPoint(view, x, y))
            return true;
        haveExtra = model->PickPoint(x, y, view, extraPoint);
    }
    // Runs before the depth comparison, so the tooth under the cursor is handled even when another
    // hit turns out to be nearer.
    if (haveModel)
        SelectClickedTooth(model, modelPoint.objectType);

    // Of several hits only the one nearest to the viewer counts.
    if (int(haveModel) + int(haveVolume) + int(haveExtra) > 1) {
        // Stands in for the depth of a missing hit, so that it loses against any real one.
        const float far = 1e30f;
        const Math::Matrix objectMatrix = model->GetGeometryObjectMatrix(modelPoint.objectType);
        // Smaller z is nearer. A model point is in its object's coordinates and needs the object
        // matrix first; the other two need only the view. Ties go to the model, then the volume.
        // With dm = 5, dv = 3 and no extra hit, the model fails 5 <= 3 and the volume wins.
        const float dm = haveModel ? modelPoint.point.Transform(objectMatrix).Transform(view).z : far;
        const float dv = haveVolume ? volumePoint.point.Transform(view).z : far;
        const float de = haveExtra ? extraPoint.point.Transform(view).z : far;
        haveModel = haveModel && dm <= dv && dm <= de;
        haveVolume = haveVolume && !haveModel && dv <= de;
        haveExtra = haveExtra && !haveModel && !haveVolume;
    }

    if (haveModel && models && (volumePickingAllowed || model->IsInteractionReady())) {
        // Set before the signal, so that a slot which calls EndDrag already finds the flag.
        objectPointPickPending = true;
        emit GeometryObjectPointPicked(this, modelPoint);
        const int mode = model->parameters.interactionMode;
        // Modes 21 and 31 take the point without arming a drag, yet the press ends here for them
        // too.
        if (mode != 21 && mode != 31) {
            lastMousePos[0] = e->x();
            lastMousePos[1] = e->y();
            dragActive = true;
            forcedRotation = true;
            freeRotation = true;
            undoOnFirstMove = true;
        }
        return true;
    }
    if (haveVolume && volume && (volumePickingAllowed || model->IsMeasurementMode())) {
        volumePointPickPending = true;
        emit VolumePointPicked(this, volumePoint);
        return true;
    }
    if (model->IsPickingPoints() && models) {
        Math::Point nearPoint;
        Math::Point farPoint;
        if (GetPickRay(x, y, view, nearPoint, farPoint)) {
            // The second argument is the span from near to far point, not a unit vector: z from
            // -10 to 10 gives a length of 20. This pick needs no hit on an object.
            emit ViewPointPicked(this, nearPoint, farPoint - nearPoint);
            return true;
        }
    }
    if (model->IsPickingEnabled() && haveExtra) {
        emit AdditionalPointPicked(this, extraPoint.point);
        return true;
    }
    if (layout != nullptr) {
        int32_t tooth = 0;
        if (model->PickBracket(x, y, view, tooth)) {
            // The Shift state goes into the model before the click call. A pick that nothing takes
            // resets the flag to false further down.
            model->SetRenderFlag(ShiftHeld());
            model->ClickBracketTooth(tooth);
            // The layout is told only when the update count is zero, here and for a picked motion.
            if (GetUpdateCount() == 0)
                emit layout->UpdateComponentsSignal();
            return true;
        }
        if (model->PickMotion(x, y, view)) {
            if (GetUpdateCount() == 0)
                emit layout->UpdateComponentsSignal();
            return true;
        }
    }
    // While the condyle tool shows the articulator points a click on a tooth does not select it.
    if (model->IsSegmented() && haveModel && !model->interaction.articulatorDisplay) {
        const int32_t code = modelPoint.objectType;
        Geometry::GeometryObject* inCurrent = study->GetCurrentGeometry() != nullptr
                                                  ? study->GetCurrentGeometry()->GetGeometryObjectOfType(code)
                                                  : nullptr;
        // Teeth are recognised by their code alone. Other objects are selectable only if the
        // current geometry, which may not be the picked model, holds them as a reference copy.
        if (Geometry::GeometryObjectTypes::IsTooth(code) || (inCurrent != nullptr && inCurrent->IsReferenceCopy())) {
            model->SetRenderFlag(ShiftHeld());
            model->SelectItemById(code);
            return true;
        }
    }
    model->SetRenderFlag(false);
    OfferCustomPanelMenu(e->pos());
    return false;
}

void GLWidget::OfferCustomPanelMenu(const QPoint& pos)
{
    if (customPanelMenu && ApplicationSettings::Settings::GetInstance()->AllowModCustomWidget)
        ShowCustomPanelMenu(pos);
}

// Works in three stages: clear old tints, change group membership by the Control key, then refresh
// collisions for the clicked tooth. An unknown code or gingiva stops after the first stage, so
// such a click only clears the tints.
void GLWidget::SelectClickedTooth(Geometry::Geometry* model, int32_t code)
{
    for (Geometry::GeometryObject* object : model->objects) {
        if (object->IsTooth() && !object->IsReferenceCopy() && !SameColour(object->GetState().color, kWhite))
            object->SetColorNoHistory(kWhite);
    }
    for (Geometry::GeometryGroup* group : model->groups) {
        // Groups return to their own base colour, not to white as teeth do. The test skips groups
        // that already have it.
        const Geometry::GeometryGroupState& state = group->GetState();
        if (!SameColour(state.color, state.baseColor))
            group->SetColorNoHistory(state.baseColor);
    }
    Geometry::GeometryObject* clicked = model->GetGeometryObjectOfType(code);
    if (clicked == nullptr || Geometry::GeometryObjectTypes::IsMaxillaGingiva(code) ||
        Geometry::GeometryObjectTypes::IsMandibleGingiva(code))
        return;
    Geometry::GeometryObject* selectedObject = model->GetSelectedGeometryObject();
    Geometry::GeometryGroup* selectedGroup = model->GetSelectedGeometryGroup();
    // A tooth counts as selected by itself or through its group, so Control on any member of the
    // selected group is a removal.
    const bool selected = (selectedObject != nullptr && selectedObject->GetTypeCode() == code) ||
                          (selectedGroup != nullptr && clicked->GetGroupId() == selectedGroup->GetState().id);
    Geometry::GeometryGroup* pivot = nullptr;
    for (Geometry::GeometryGroup* group : model->groups) {
        // The first group with a nonzero centre index is taken as the pivot; any later one is
        // ignored.
        if (group->GetState().centreIndex != 0) {
            pivot = group;
            break;
        }
    }
    if (pivot != nullptr) {
        // A plain click gives up the pivot group, while Control adds or removes the clicked tooth.
        if (!ControlHeld()) {
            model->RemoveGroup();
        } else {
            const int32_t pivotId = pivot->GetState().id;
            // Must precede the id changes below to record the state before them. A grouped tooth
            // is recorded under its group's id, a single one under its own code.
            model->RecordGroupUndo(clicked->IsInGroup() ? clicked->GetGroupId() : code);
            if (selected) {
                // Read before ClearGroupId wipes it, since the remaining members of that group are
                // looked up by this id.
                const int32_t former = clicked->GetGroupId();
                clicked->ClearGroupId();
                std::vector<Geometry::Moveable*> members = model->GetMoveablesOfGroup(pivotId);
                if (former != pivotId) {
                    for (Geometry::Moveable* item : model->GetMoveablesOfGroup(former))
                        members.push_back(item);
                }
                // One member is no longer a group. Taking a tooth from a pair leaves one and
                // removes the group; taking it from three leaves two, whose centres are averaged
                // anew.
                if (members.size() == 1) {
                    model->RemoveGroup();
                    // Uses the id copied earlier, because the pivot pointer may not outlive
                    // RemoveGroup.
                    model->HighlightCollisionsOfGroup(pivotId);
                } else {
                    AveragePivotCentres(pivot, members);
                    model->SetCurrentObjectId(pivotId, false, nullptr);
                    return;
                }
            } else {
                const int32_t former = clicked->GetGroupId();
                if (former != pivotId) {
                    clicked->GetState().groupId = pivotId;
                    if (Geometry::GeometryGroup* formerGroup = model->GetGeometryGroup(former))
                        formerGroup->GetState().groupId = pivotId;
                }
                AveragePivotCentres(pivot, model->GetMoveablesOfGroup(pivotId));
                model->HighlightCollisionsOfGroup(pivotId);
            }
        }
    } else if (ControlHeld() && !selected) {
        if (selectedObject != nullptr && selectedObject->IsTooth() && !selectedObject->IsReferenceCopy()) {
            model->GroupItems(code, selectedObject->GetTypeCode());
        } else if (selectedGroup != nullptr) {
            // GroupItems takes two type codes, so the selected group is represented by its first
            // member. An empty group is left alone.
            const std::vector<Geometry::GeometryObject*> members =
                model->GetGeometryObjectsOfParent(selectedGroup->GetState().id);
            if (!members.empty())
                model->GroupItems(code, members.front()->GetTypeCode());
        }
        model->HighlightCollisionsOfGroup(clicked->GetGroupId());
    }
    // Group membership is read afresh here because the steps above may have changed it. Teeth in a
    // top-level group are skipped.
    if (!clicked->IsInTopLevelGroup()) {
        if (clicked->IsInGroup()) {
            model->HighlightCollisionsOfGroup(clicked->GetGroupId());
        } else {
            model->HighlightCollisionsOfObject(clicked);
            model->UpdateToothCollisions(clicked);
        }
    }
}

// Sets both rotation centres of the pivot to the mean over its members, each centre on its own: x
// values of 2, 4 and 9 give 5. An empty list leaves the pivot as it is and avoids dividing by
// zero.
void GLWidget::AveragePivotCentres(Geometry::GeometryGroup* pivot, const std::vector<Geometry::Moveable*>& members)
{
    if (members.empty())
        return;
    Math::Point sums[2];
    for (Geometry::Moveable* item : members) {
        for (int i = 0; i < 2; ++i)
            sums[i] += item->GetState().rotationCentres[i];
    }
    const float n = float(members.size());
    for (int i = 0; i < 2; ++i)
        pivot->GetState().rotationCentres[i] = Math::Point(sums[i].x / n, sums[i].y / n, sums[i].z / n);
}

void GLWidget::PressViewButtons(const QPoint& pos, bool)
{
    // Each group of view buttons answers while it is drawn: the icon group is
    // the one the layouts show, without the letters.
    for (int group = 0; group < 2; ++group) {
        if ((group == 0 && !showViewButtons) || (group == 1 && !showSecondViewButtons))
            continue;
        for (int i = 0; i < 6; ++i) {
            // Both groups share one array, six rectangles each: button 2 of the second group is
            // entry 8. The index within the group is also the view type.
            if (!buttonRects[group * 6 + i].contains(pos))
                continue;
            // A locked view swallows the click, so nothing behind the button reacts to it.
            if (layout != nullptr && layout->IsViewLocked(this))
                return;
            // Recorded before the type changes, so that undo returns to the camera as it was.
            RecordCameraUndo(nullptr);
            SetViewType(i, true);
            if (layout != nullptr) {
                layout->OnViewTypeChanged(i, this);
                emit layout->UpdateComponentsSignal();
            }
            return;
        }
    }
    if (!showLayoutButtons)
        return;
    if (buttonRects[kFullScreenButton].contains(pos))
        emit SetFullScreenView(this);
    else if (buttonRects[k2x2Button].contains(pos))
        emit Set2x2View(this);
    else if (buttonRects[k1x3Button].contains(pos))
        emit Set1x3View(this);
}

void GLWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!UpdatesEnabled())
        return;
    e->accept();
    // Sent before the study and the model are checked, so listeners hear of a double click on an
    // empty view too.
    emit DoubleClick(this);
    Geometry::Geometry* current = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    Geometry::Geometry* model = GetModel();
    if (current == nullptr || model == nullptr)
        return;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    float x = 0.0f;
    float y = 0.0f;
    ScreenToView(e->x(), e->y(), x, y);
    Math::GeometryObjectPoint point;
    if (!PickObjectPoint(x, y, view, point))
        return;
    Geometry::GeometryObject* object = model->GetGeometryObjectOfType(point.objectType);
    if (object == nullptr)
        return;
    // The object is found in the model this view shows, but the attachment is added or edited in
    // the current geometry. Other objects, such as a reference copy with a code of zero or more,
    // are left alone.
    if (object->IsTooth() && !object->IsReferenceCopy())
        current->AddAttachment(object);
    else if (object->IsReferenceCopy() && point.objectType < 0)
        current->EditAttachment(object);
}

void GLWidget::mouseReleaseEvent(QMouseEvent*)
{
    // Comes before the check, so a camera drag ends even when updates are off or the study is
    // gone.
    ReleaseCamera();
    if (!UpdatesEnabled() || study == nullptr)
        return;
    dragKind = 0;
    forcedRotation = false;
    if (volumePointPickPending) {
        // Cleared before the signal, so a slot that calls EndDrag does not send the finish a
        // second time.
        volumePointPickPending = false;
        emit FinishVolumePointPicked(this);
    }
    if (objectPointPickPending) {
        objectPointPickPending = false;
        emit FinishGeometryObjectPointPicked(this);
    }
    ReleaseModelDrags();
    updateGL();
}

// Ends a drag without a mouse event. The null is harmless only as long as the release handler does
// not read its argument.
void GLWidget::EndDrag()
{
    mouseReleaseEvent(nullptr);
}

} // namespace Components
} // namespace Vreo
