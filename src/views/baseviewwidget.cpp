/*
 * Shared behaviour of the view layouts: one state record holds the focused view and the display
 * switches, and mode and direction commands go on to that view. Setters with undo return early on
 * an unchanged value, record the old state, then change it and repaint through the pure virtual
 * hooks a layout supplies. Picks arrive as signals of the GLWidgets wired up by ConnectView and
 * end in the study's current geometry. Derived layouts have to fill views themselves, since the
 * ownership tests, UpdateViews and the destructor work from that list.
 */
#include "views/baseviewwidget.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"
#include "views/glwidget.h"
#include "views/historycommandbaseviewwidget.h"

#include <QImage>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Components {

namespace {

// Shared by all layouts. ViewPointPickedSlot writes it when a sequence starts, and only the
// destructor of the layout owning that view clears it, so it can still name a view after the
// sequence has ended.
GLWidget* g_pickingView = nullptr;

} // namespace

BaseViewWidget::BaseViewWidget(QWidget* parent)
    : QWidget(parent)
{
}

// The views are child widgets, which QWidget deletes after this body has run. Without the reset
// GetPickingView would go on returning a deleted view; a picking view that belongs to another
// layout is left alone.
BaseViewWidget::~BaseViewWidget()
{
    if (std::find(views.begin(), views.end(), g_pickingView) != views.end())
        g_pickingView = nullptr;
}

GLWidget* BaseViewWidget::GetPickingView()
{
    return g_pickingView;
}

bool BaseViewWidget::OwnsView(const GLWidget* view) const
{
    return view != nullptr && std::find(views.begin(), views.end(), view) != views.end();
}

// Guards the mode and direction commands. The focus slot stores whichever view it is given, so the
// focused view can be null or foreign to this layout; callers then do nothing or return 0.
GLWidget* BaseViewWidget::OwnFocusedView() const
{
    return OwnsView(state.focusedView) ? state.focusedView : nullptr;
}

void BaseViewWidget::UpdateViews()
{
    for (GLWidget* view : views)
        view->updateGL();
}

void BaseViewWidget::SetFocusedView(GLWidget* view)
{
    if (view == state.focusedView)
        return;
    GLWidget* previous = state.focusedView;
    state.focusedView = view;
    if (previous != nullptr)
        previous->updateGL();
    if (view != nullptr) {
        view->updateGL();
        view->ApplyJawVisibility();
    }
}

void BaseViewWidget::Activate()
{
    if (pendingViewReset) {
        // The first reset leaves no undo step: its set is never committed.
        std::unique_ptr<History::HistorySet> set = std::make_unique<History::HistorySet>();
        ResetViews(set.get());
        set.reset();
        pendingViewReset = false;
    } else {
        RepaintObjects();
    }
    if (GLWidget* view = OwnFocusedView())
        view->ApplyJawVisibility();
}

void BaseViewWidget::SetObjectMouseMode(int mode)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetObjectMouseMode(mode, true);
}

void BaseViewWidget::SetObjectMouseModeNoUndo(int mode)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetObjectMouseMode(mode, false);
}

void BaseViewWidget::SetViewMouseMode(int mode)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetViewMouseMode(mode, true);
}

void BaseViewWidget::SetViewMouseModeNoUndo(int mode)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetViewMouseMode(mode, false);
}

void BaseViewWidget::SetViewDirection(int viewType, bool recordUndo)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetViewTypeWithUndo(viewType, recordUndo);
}

void BaseViewWidget::SetAlternativeViewDirection(int viewType, bool recordUndo)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetViewDirectionWithUndo(viewType, recordUndo);
}

bool BaseViewWidget::AllowsSelectionHandles()
{
    return true;
}

bool BaseViewWidget::AllowsImplantHandles()
{
    return true;
}

bool BaseViewWidget::AllowsPictureHandles()
{
    return false;
}

int BaseViewWidget::GetViewMouseMode()
{
    GLWidget* view = OwnFocusedView();
    return view != nullptr ? view->GetViewMouseMode() : 0;
}

int BaseViewWidget::GetObjectMouseMode()
{
    GLWidget* view = OwnFocusedView();
    return view != nullptr ? view->GetObjectMouseMode() : 0;
}

void BaseViewWidget::OnScaleChanged(float*, GLWidget*)
{
}

void BaseViewWidget::OnPanChanged(Math::Point*, GLWidget*)
{
}

void BaseViewWidget::OnCameraUndoRecorded(History::HistorySet*, GLWidget*)
{
}

void BaseViewWidget::OnRotationChanged(Math::Matrix*, GLWidget*)
{
}

void BaseViewWidget::OnViewTypeChanged(int, GLWidget*)
{
}

bool BaseViewWidget::CanMergeWheelUndo(GLWidget*)
{
    return true;
}

void BaseViewWidget::OnWheelUndoRecorded(History::HistorySet*, GLWidget*)
{
}

// Call this before changing the state: the command gets a pointer to the live state and has to
// capture the old values. The null set makes it an undo step of its own. Slots connected directly
// to the signal still read the old state at this point.
void BaseViewWidget::RecordStateUndo()
{
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandBaseViewWidget(nullptr, HistoryCommandBaseViewWidget::kState, this, &state));
    emit UpdateComponentsSignal();
}

void BaseViewWidget::SetShowVolume(bool value)
{
    if (state.showVolume == value)
        return;
    RecordStateUndo();
    state.showVolume = value;
    RepaintLayers();
}

void BaseViewWidget::SetShowPlanes(bool value)
{
    if (state.showPlanes == value)
        return;
    RecordStateUndo();
    state.showPlanes = value;
    RepaintLayers();
    RepaintGeometry();
}

void BaseViewWidget::SetShowModels(bool value)
{
    if (state.showModels == value)
        return;
    RecordStateUndo();
    state.showModels = value;
    RepaintObjects();
}

void BaseViewWidget::SetShowModelsNoUndo(bool value)
{
    if (state.showModels == value)
        return;
    state.showModels = value;
    if (GLWidget* view = OwnFocusedView())
        view->SetJawVisibilityNoUndo(true, true);
}

void BaseViewWidget::SetViewFlag(bool value)
{
    state.viewFlag = value;
}

void BaseViewWidget::SetShowOutline(bool value)
{
    if (state.showOutline == value)
        return;
    RecordStateUndo();
    state.showOutline = value;
    RepaintObjects();
    // RecordStateUndo emitted this signal before the value changed; the second emission lets
    // listeners read the new one.
    emit UpdateComponentsSignal();
}

// The command joins the caller's set, so that several changes can form one undo step; a null set
// means no undo. No repaint or signal follows from here, so that is up to the caller.
void BaseViewWidget::SetPerspective(bool value, History::HistorySet* set)
{
    if (state.perspective == value)
        return;
    if (set != nullptr)
        set->Add(new HistoryCommandBaseViewWidget(set, HistoryCommandBaseViewWidget::kState, this, &state));
    state.perspective = value;
}

void BaseViewWidget::SetStereo(Studies::Study* stereoStudy, bool value, History::HistorySet* set)
{
    if (state.stereo == value)
        return;
    if (set != nullptr)
        set->Add(new HistoryCommandBaseViewWidget(set, stereoStudy, HistoryCommandBaseViewWidget::kStereo, this,
                                                  &state));
    state.stereo = value;
}

// viewFlag masks volume and models without touching their own switches, so setting it again brings
// back the earlier choice. With showVolume true and viewFlag false the result is false, while
// planes and outline ignore the flag.
bool BaseViewWidget::IsVolumeShown(GLWidget*)
{
    return state.showVolume && state.viewFlag;
}

bool BaseViewWidget::ArePlanesShown(GLWidget*)
{
    return state.showPlanes;
}

bool BaseViewWidget::AreModelsShown(GLWidget*)
{
    return state.showModels && state.viewFlag;
}

bool BaseViewWidget::IsOutlineShown(GLWidget*)
{
    return state.showOutline;
}

int BaseViewWidget::GetPickTypeMin(GLWidget*)
{
    return 0;
}

int BaseViewWidget::GetPickTypeMax(GLWidget*)
{
    return -2;
}

bool BaseViewWidget::CanShowVolume()
{
    return true;
}

bool BaseViewWidget::CanShowPlanes()
{
    return true;
}

bool BaseViewWidget::CanShowModels()
{
    return true;
}

// Asks the virtual CanShowVolume, so a layout that overrides it to return false also loses the
// quality setting, even with showVolume on.
bool BaseViewWidget::CanSetVolumeQuality()
{
    return state.showVolume && CanShowVolume();
}

bool BaseViewWidget::CanShowOutline()
{
    return false;
}

bool BaseViewWidget::CanHideSides()
{
    return true;
}

bool BaseViewWidget::SaveScreenShot(int width, int height, int quality, const QString& fileName)
{
    QImage* image = ScreenShot(width, height);
    if (image == nullptr)
        return false;
    // The null format lets Qt choose the file type from the suffix of fileName. The result of save
    // is not passed on.
    image->save(fileName, nullptr, quality);
    delete image;
    return true;
}

// Moves the focus as an undoable step. A view that already has the focus adds no step, but its
// drag is still ended. The signal is emitted again after the change because the one in
// RecordStateUndo goes out while the old view is still focused.
void BaseViewWidget::FocusInGLWidgetSlot(GLWidget* view)
{
    if (view != state.focusedView) {
        RecordStateUndo();
        GLWidget* previous = state.focusedView;
        state.focusedView = view;
        if (previous != nullptr)
            previous->updateGL();
        if (view != nullptr)
            view->updateGL();
        if (GLWidget* focused = state.focusedView)
            focused->ApplyJawVisibility();
        emit UpdateComponentsSignal();
    }
    if (view != nullptr)
        view->EndDrag();
}

// Keeps a ray sequence within one view. While the geometry has no picked points, the sending view
// becomes the picking view; afterwards rays from other views are dropped until the list is empty
// again. If a click in view A has added a point, a following click in view B changes nothing,
// while another in A reaches PickRayPoint.
void BaseViewWidget::ViewPointPickedSlot(GLWidget* view, Math::Point point, Math::Vector direction)
{
    if (study == nullptr)
        return;
    Geometry::Geometry* model = study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    if (model->parameters.pickedPoints.empty())
        g_pickingView = view;
    else if (view != g_pickingView)
        return;
    model->PickRayPoint(point, direction);
}

void BaseViewWidget::VolumePointPickedSlot(GLWidget*, Math::VolumePoint point)
{
    if (study == nullptr)
        return;
    if (Geometry::Geometry* model = study->GetCurrentGeometry())
        model->PickPointInSpace(point.point);
}

void BaseViewWidget::GeometryObjectPointPickedSlot(GLWidget*, Math::GeometryObjectPoint point)
{
    if (study == nullptr)
        return;
    if (Geometry::Geometry* model = study->GetCurrentGeometry())
        model->AddPickedPoint(point);
}

void BaseViewWidget::AdditionalPointPickedSlot(GLWidget*, Math::Point point)
{
    if (study == nullptr)
        return;
    if (Geometry::Geometry* model = study->GetCurrentGeometry())
        model->InsertPolygonPoint(point);
}

void BaseViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
    if (view != nullptr)
        view->EndDrag();
}

// Call this once per view: Qt adds a new connection each time, so a second call would run each
// slot twice per signal. The pick and double click slots are virtual, so overrides in a layout are
// reached as well.
void BaseViewWidget::ConnectView(GLWidget* view, bool rayPoints, bool doubleClick)
{
    connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    if (rayPoints)
        connect(view, &GLWidget::ViewPointPicked, this, &BaseViewWidget::ViewPointPickedSlot);
    connect(view, &GLWidget::GeometryObjectPointPicked, this, &BaseViewWidget::GeometryObjectPointPickedSlot);
    connect(view, &GLWidget::VolumePointPicked, this, &BaseViewWidget::VolumePointPickedSlot);
    connect(view, &GLWidget::AdditionalPointPicked, this, &BaseViewWidget::AdditionalPointPickedSlot);
    if (doubleClick)
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClickSlot);
}

} // namespace Components
} // namespace Vreo
