// Measurement tools and display toggles: what a click on a model does next,
// and what the views and the model show.

#include "app/mainwindow.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/measurements/projectonplanewidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/planemeasurements.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QAction>

namespace Vreo {
namespace App {

// ---- Pick modes: the measurements tab first, then the model's tool ----

void MainWindow::TogglePickTool(void (Geometry::Geometry::*toggle)())
{
    // The model is looked up once and the requested member function is called on it after the tab
    // has been shown. Without a model nothing happens at all, not even the change of tab.
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr) {
        return;
    }
    ShowTabMeasurementActionTriggered();
    (model->*toggle)();
}

// This slot and the six after it differ only in the toggle they pass. A new pick tool of this kind
// needs a member function of Geometry without parameters and a slot like these.
void MainWindow::PointToPointMeasurementButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::TogglePointToPointTool);
}

void MainWindow::SegmentMeasurementButtonButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleSegmentTool);
}

void MainWindow::PointToPlaneMeasurementButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::TogglePointToPlaneTool);
}

void MainWindow::SagittalPlaneButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleSagittalPlaneTool);
}

void MainWindow::OverbiteMeasurementButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleOverbiteTool);
}

void MainWindow::OverjetMeasurementButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleOverjetTool);
}

void MainWindow::ReferencePointMeasurementButtonButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleReferencePointTool);
}

void MainWindow::PlaneToPlaneMeasurementButtonClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr) {
        return;
    }
    ShowTabMeasurementActionTriggered();
    auto* dialog = new Components::PlaneToPlaneMeasurementWidget(this);
    dialog->SetGeometry(model);
    if (dialog->exec() == QDialog::Accepted) {
        // The indices are read while the dialog still exists, as it is deleted at the end.
        const int first = dialog->GetFirstPlaneIndex();
        const int second = dialog->GetSecondPlaneIndex();
        // A negative index means that no plane was chosen. Without this test the cast would turn
        // -1 into 4294967295, an index far beyond any plane.
        if (first >= 0 && second >= 0) {
            Geometry::CreatePlaneToPlaneMeasurement(*model, static_cast<uint32_t>(first), static_cast<uint32_t>(second));
        }
    }
    delete dialog;
}

void MainWindow::ProjectOnPlaneActionTriggered()
{
    if (m_study == nullptr) {
        return;
    }
    auto* dialog = new Components::ProjectOnPlaneWidget(this);
    dialog->SetGeometry(CurrentModel());
    // exec() returns only when the dialog has been closed, so it can be deleted right after.
    dialog->exec();
    delete dialog;
}

// ---- The current custom plane: moves and sections, the measurements tab first ----

void MainWindow::MoveCurrentPlane(float distance)
{
    // The sign of the distance gives the direction and its size the step. The four slots below
    // pass 1.0 and 0.1 for anterior moves, -1.0 and -0.1 for posterior ones, so ten small steps
    // make about one large step.
    if (Geometry::Geometry* model = CurrentModel()) {
        ShowTabMeasurementActionTriggered();
        model->MoveSelectedPlane(distance);
    }
}

void MainWindow::MovePlaneAnteriorlyActionTriggered() { MoveCurrentPlane(1.0f); }
void MainWindow::MovePlaneAnteriorlySmallActionTriggered() { MoveCurrentPlane(0.1f); }
void MainWindow::MovePlanePosteriorlyActionTriggered() { MoveCurrentPlane(-1.0f); }
void MainWindow::MovePlanePosteriorlySmallActionTriggered() { MoveCurrentPlane(-0.1f); }

void MainWindow::SectionByPlaneClickedSlot()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        ShowTabMeasurementActionTriggered();
        model->SectionByPlane();
    }
}

void MainWindow::InverseSectionClickedSlot()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        ShowTabMeasurementActionTriggered();
        model->InterchangeGeometryObjects(nullptr);
    }
}

void MainWindow::ResetSectionClickedSlot()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        ShowTabMeasurementActionTriggered();
        // ResetSection takes the model by reference, so the null test above has to come before the
        // pointer is dereferenced.
        Geometry::ResetSection(*model);
    }
}

// ---- Layout display toggles ----

void MainWindow::ShowVolumeActionTriggered()
{
    // The view takes over the action's checked state instead of flipping its own, so the two
    // cannot drift apart. The toggles for outline, planes and 3D objects work the same way, and
    // all four update the components even without an active view.
    if (m_activeViewWidget != nullptr && ShowVolumeAction != nullptr) {
        m_activeViewWidget->SetShowVolume(ShowVolumeAction->isChecked());
    }
    UpdateComponents();
}

void MainWindow::ShowOutlineActionTriggered()
{
    if (m_activeViewWidget != nullptr && ShowOutlineAction != nullptr) {
        m_activeViewWidget->SetShowOutline(ShowOutlineAction->isChecked());
    }
    UpdateComponents();
}

void MainWindow::ShowPlanesActionTriggered()
{
    if (m_activeViewWidget != nullptr && ShowPlanesAction != nullptr) {
        m_activeViewWidget->SetShowPlanes(ShowPlanesAction->isChecked());
    }
    UpdateComponents();
}

void MainWindow::Show3DObjectsActionTriggered()
{
    if (m_activeViewWidget != nullptr && Show3DObjectsAction != nullptr) {
        m_activeViewWidget->SetShowModels(Show3DObjectsAction->isChecked());
    }
    UpdateComponents();
}

// ---- Volume quality: the renderer's switches, no undo ----

void MainWindow::ShowGoodVolumeQualityActionTriggered()
{
    // The switch is static and so belongs to no single view or study, which is why there is no
    // test for either. A missing action counts as off.
    Layers::LayerContainer::SetGoodVolumeQuality(ShowGoodVolumeQualityAction != nullptr
                                                 && ShowGoodVolumeQualityAction->isChecked());
    LayersRepaint();
}

void MainWindow::ShowMIPVolumeQualityActionTriggered()
{
    // Setting this switch leaves the good quality switch as it is, so the two actions can be on
    // together as far as these slots are concerned.
    Layers::LayerContainer::SetMIPVolumeQuality(ShowMIPVolumeQualityAction != nullptr
                                                && ShowMIPVolumeQualityAction->isChecked());
    LayersRepaint();
}

// The volume range slider: one undo step a drag, saved in the settings.
void MainWindow::VolumeRangeChangedSlot(ushort first, ushort last)
{
    // Without a study there is no volume to take the range, and the slider's values are dropped.
    if (m_study != nullptr)
        m_study->GetVolume().SetVolumeRange(first, last);
}

// ---- Model display toggles ----

void MainWindow::ShowGridActionTriggered()
{
    if (m_activeViewWidget == nullptr) {
        return;
    }
    if (Geometry::Geometry* model = CurrentModel()) {
        // Here the model's own state is flipped and the action's check mark is not consulted. The
        // grid then reads its settings again, so changes made to them since it was last shown take
        // effect.
        model->SetGridShown(!model->IsGridShown());
        model->grid.LoadFromSettings();
    }
    UpdateComponents();
    GeometryObjectsRepaint();
}

// The occlusion and collision slots call this before they calculate, so that the keyboard focus
// goes back from the control that was clicked to the active view.
void MainWindow::FocusActiveLayout()
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::ShowOclussionActionTriggered()
{
    if (m_study == nullptr) {
        return;
    }
    FocusActiveLayout();
    if (Geometry::Geometry* model = CurrentModel()) {
        // An unchecked or missing action passes false, so the same call serves both for showing
        // the occlusion and for turning it off.
        model->CalculateOcclusion(ShowOclussionAction != nullptr && ShowOclussionAction->isChecked(), nullptr);
    }
    UpdateComponents();
}

void MainWindow::ShowOclussionOnlyContactActionTriggered()
{
    // The slot ends in UpdateComponents, so it must not act on changes made while such an update
    // is running, or the updates would nest.
    if (UpdatingComponents || m_study == nullptr) {
        return;
    }
    FocusActiveLayout();
    const bool onlyContact = ShowOclussionOnlyContactAction != nullptr && ShowOclussionOnlyContactAction->isChecked();
    if (Geometry::Geometry* model = CurrentModel()) {
        // The option is set before any calculation, so that the calculation below already uses it.
        model->SetOcclusionOption(onlyContact);
        // Contacts alone can be shown only with the occlusion on. If the occlusion is off and this
        // option is switched on, the occlusion is ticked and calculated too. Switching the option
        // off while the occlusion is off only stores it.
        if (ShowOclussionAction != nullptr && !ShowOclussionAction->isChecked() && onlyContact) {
            ShowOclussionAction->setChecked(true);
            // setChecked does not emit triggered, so the calculation has to be requested here as
            // well.
            model->CalculateOcclusion(true, nullptr);
        }
    }
    UpdateComponents();
}

void MainWindow::UpdateOclussionActionTriggered()
{
    if (m_study == nullptr) {
        return;
    }
    FocusActiveLayout();
    Geometry::Geometry* model = CurrentModel();
    // The update is made only while the occlusion is shown. Otherwise the slot just moves the
    // focus and updates the components.
    if (model != nullptr && ShowOclussionAction != nullptr && ShowOclussionAction->isChecked()) {
        model->UpdateOcclusionNow();
    }
    UpdateComponents();
}

void MainWindow::ShowCollisionActionTriggered()
{
    if (m_study == nullptr) {
        return;
    }
    FocusActiveLayout();
    if (Geometry::Geometry* model = CurrentModel()) {
        // The occlusion is left alone here, so collisions and occlusion are switched
        // independently.
        model->CalculateCollisions(ShowCollisionAction != nullptr && ShowCollisionAction->isChecked());
    }
    UpdateComponents();
}

void MainWindow::DetectCollisionsActionTriggered(bool checked)
{
    if (Geometry::Geometry* model = CurrentModel()) {
        // The state comes with the signal, so this slot does not need to look at an action.
        // Without a model only the components are updated.
        model->SetCollisionHighlight(checked);
    }
    UpdateComponents();
}

void MainWindow::ShowAllObjectsAction()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        model->ShowAllObjects();
    }
}

} // namespace App
} // namespace Vreo
