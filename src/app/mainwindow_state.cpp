// The refresh of every action, menu and tab state from the study, its current
// model, the active view layout and the shown tabs.

#include "app/mainwindow.h"
#include "app/tabwidgets.h"

#include "applicationsettings/settings.h"
#include "components/widgets/tabvisibility.h"
#include "geometry/geometry.h"
#include "geometry/modelplacement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"
#include "views/superimpositionviewwidget.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>

#include <iostream>
#include <utility>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

void Enable(QAction* action, bool on)
{
    if (action != nullptr)
        action->setEnabled(on);
}

void Check(QAction* action, bool on)
{
    if (action != nullptr)
        action->setChecked(on);
}

void Show(QAction* action, bool on)
{
    if (action != nullptr)
        action->setVisible(on);
}

void EnableTab(QWidget* tab, bool on)
{
    if (tab != nullptr)
        tab->setEnabled(on);
}

bool TabShown(const Components::TabVisibility* tab) { return tab != nullptr && tab->IsTabVisible(); }

} // namespace

void MainWindow::UpdateComponents()
{
    if (UpdatingComponents)
        return;
    // A side tab switch refreshes once, at its end, for all the tabs that asked.
    if (m_viewRepaintHolds > 0 && !m_runningHeldRefresh) {
        m_refreshHeld = true;
        return;
    }

    // 1. The menu bar of a full-screen window does not repaint by itself.
    if (isFullScreen()) {
        std::cerr << "Updated menu BAR" << std::endl;
        menuBar()->update();
        menuBar()->repaint();
    }

    // 2. The tabs follow the study through their own refreshes.
    if (m_objects3DTab != nullptr) {
        m_objects3DTab->RefreshTree(m_study);
    }
    if (m_measurementsTab != nullptr)
        m_measurementsTab->Update(m_study);
    if (m_motionTab != nullptr)
        m_motionTab->Update(m_study);
    if (m_bracketsTab != nullptr)
        m_bracketsTab->Update(m_study);
    if (m_pictureTab != nullptr)
        m_pictureTab->SetStudy(m_study);
    if (m_cephalometryTab != nullptr)
        m_cephalometryTab->Update(m_study);
    RefreshSetupPage(m_study);
    if (m_analysisTab != nullptr)
        m_analysisTab->Update(m_study, false);
    if (m_notesTab != nullptr)
        m_notesTab->ReadNotes(m_study);
    if (m_archesTab != nullptr)
        m_archesTab->Update(m_study);
    if (m_alignersTab != nullptr)
        m_alignersTab->Update(m_study);
    if (m_articulatorTab != nullptr)
        m_articulatorTab->Update(m_study);
    if (m_rusTab != nullptr)
        m_rusTab->SetStudy(m_study);

    const Studies::Study* study = m_study;
    const bool hasStudy = study != nullptr;
    const bool comparison = hasStudy && study->IsComparison();
    const bool zeroModel = hasStudy && study->IsZeroModel();
    const bool hasModelData = hasStudy && study->HasModelData();
    const bool temporary = hasStudy && study->GetFlags().temporaryFile;
    const bool superimposed = hasStudy && study->IsSuperimposed();
    Geometry::Geometry* model = hasStudy ? study->GetCurrentGeometry() : nullptr;
    const bool studyAndModel = hasStudy && model != nullptr;
    // The cephalometry page, made or still to be made.
    const bool cephTab = m_tabStack != nullptr;
    const bool cephShown = IsCephalometryTabActive();
    const bool notCeph = !cephShown;

    Enable(SemiautomaticSetupAction, studyAndModel && !comparison);

    // 3. The layout actions are for the 3D models, not for the cephalometry.
    if (cephTab) {
        for (QAction* action : {OneViewAction, DoubleViewAction, FourViewAction, SixViewAction, CustomViewAction,
                                OcclusionViewAction, UpdateOclussionAction, ShowOclussionOnlyContactAction})
            Enable(action, notCeph);
    }

    // 4. The active layout.
    ViewLayout* layout = ShownViewLayout();
    if (layout == nullptr)
        return;
    Components::GLWidget* view0 = layout->GetViews().empty() ? nullptr : layout->GetViews().front();

    // Jaw, side and display actions.
    const bool jawRule = hasStudy && notCeph;
    const bool sideRule = hasStudy && !comparison && notCeph;
    Enable(HideBasesAction, sideRule);
    Enable(HideLeftAction, sideRule);
    Enable(HideRightAction, sideRule);
    Enable(UpperJawAction, jawRule);
    Enable(LowerJawAction, jawRule);
    Enable(BothJawAction, jawRule);
    Enable(ShowGridAction, jawRule);
    Enable(PerspectiveOrIsometricViewAction, jawRule);
    Enable(StereoViewAction, jawRule);
    const bool upper = layout->IsUpperJawShown();
    const bool lower = layout->IsLowerJawShown();
    Check(UpperJawAction, upper && !lower);
    Check(LowerJawAction, lower && !upper);
    Check(BothJawAction, upper && lower);
    Check(PerspectiveOrIsometricViewAction, layout->IsPerspective());
    Check(StereoViewAction, layout->IsStereo());
    if (studyAndModel) {
        Check(HideBasesAction, model->AreBasesHidden());
        Check(HideLeftAction, model->GetHiddenSide() == 1);
        Check(HideRightAction, model->GetHiddenSide() == 2);
        Check(ShowGridAction, model->IsGridShown());
        // Sides can be hidden once the Fiorelli arch is complete.
        const bool sides = !comparison && model->IsFiorelliArchComplete();
        Show(HideLeftAction, sides);
        Show(HideRightAction, sides);
    }

    // File, print and model actions.
    Enable(LoadArticulatorFileAction, hasStudy);
    // A jaw scan without a study starts one; an object goes into the current model.
    Enable(ImportMaxillaSTLFileAction, !comparison);
    Enable(ImportMandibleSTLFileAction, !comparison);
    Enable(ImportSTLFileAction, studyAndModel && !comparison);
    Enable(CloseStudyAction, hasStudy);
    Enable(SaveStudyAction, hasStudy && hasModelData && !temporary);
    Enable(SaveStudyAsAction, hasStudy && !temporary);
    Enable(ExportAction, hasStudy && !temporary);
    Enable(ExportVisibleObjectsSeperatelyAction, hasStudy && !temporary);
    Show(ExportVisibleObjectsSeperatelyAction, false);
    Enable(ModelPropertiesAction, hasStudy);
    Enable(LockStudyAction, hasStudy);
    Enable(ReplaceVREOFileAction, hasStudy && !comparison);
    for (QAction* action :
         {Print1To1FrontAction, Print1To1LeftAction, Print1To1RightAction, Print1To1TopAction, Print1To1BottomAction})
        Enable(action, hasStudy);
    Enable(PrintOcclusionAction, hasStudy && !comparison);
    Enable(PrintMeasurementsAction, hasStudy && !zeroModel);
    const std::size_t planes = model != nullptr ? model->customPlanes.size() : 0;
    Enable(ProjectOnPlaneAction, hasStudy && !zeroModel && planes > 0);
    Enable(OpenPersonalDialogAction, hasStudy);
    Enable(OpenNextModelAction, hasStudy && !comparison);
    Enable(MenageModelsAction, hasStudy && !comparison);
    Enable(SuperImposeModelsAction, hasStudy && !comparison);
    Enable(CancelSuperImposeModelsAction, hasStudy && comparison && superimposed);

    // Layout actions: exactly one is checked.
    Enable(SuperimpositionViewAction, hasStudy && comparison);
    Show(SuperimpositionViewAction, hasStudy && comparison);
    Enable(OcclusionViewAction, !comparison && (cephTab ? notCeph : true));
    SetLayoutCheckMarks();

    // Volume, object and occlusion display actions.
    const bool canVolume = layout->CanShowVolume();
    const bool objectsShown = layout->AreModelsShown(view0);
    Enable(ShowVolumeAction, hasStudy && canVolume && !comparison);
    Check(ShowVolumeAction, hasStudy && canVolume && layout->IsVolumeShown(view0));
    Enable(ShowOutlineAction, hasStudy && layout->CanShowOutline() && !comparison && objectsShown);
    Check(ShowOutlineAction, layout->IsOutlineShown(view0));
    Enable(ShowPlanesAction, hasStudy && layout->CanShowPlanes() && !comparison);
    Check(ShowPlanesAction, hasStudy && layout->CanShowPlanes() && layout->ArePlanesShown(view0));
    Enable(Show3DObjectsAction, hasStudy && layout->CanShowModels());
    Check(Show3DObjectsAction, hasStudy && layout->CanShowModels() && objectsShown);
    const bool canQuality = layout->CanSetVolumeQuality();
    Enable(ShowGoodVolumeQualityAction, hasStudy && canQuality && !comparison);
    Check(ShowGoodVolumeQualityAction, hasStudy && canQuality && Layers::LayerContainer::IsGoodVolumeQuality());
    Enable(ShowMIPVolumeQualityAction, hasStudy && canQuality && !comparison);
    Check(ShowMIPVolumeQualityAction, hasStudy && canQuality && Layers::LayerContainer::IsMIPVolumeQuality());
    for (QAction* swap : {SwapRightLeftAction, SwapTopWithBottomAction, SwapFrontWithBackAction})
        Enable(swap, hasStudy && !comparison);
    const bool occlusionRule = hasStudy && objectsShown && !comparison && notCeph;
    Enable(ShowOclussionAction, occlusionRule);
    Enable(UpdateOclussionAction, occlusionRule);
    Enable(ShowOclussionOnlyContactAction, occlusionRule);
    Enable(ShowCollisionAction, hasStudy && objectsShown && !comparison);
    if (studyAndModel) {
        const Geometry::GeometryParameters& p = model->parameters;
        Check(ShowOclussionAction, p.occlusionDisplay && p.occlusionMode == 1);
        Check(ShowOclussionOnlyContactAction, p.occlusionContactsOnly);
        Check(ShowCollisionAction, p.occlusionDisplay && p.occlusionMode == 2);
    }
    Show(ShowCollisionAction, model != nullptr && model->IsSegmented());

    // View manipulation actions.
    const int viewMode = layout->GetViewMouseMode();
    Enable(RotateViewAction, notCeph);
    Check(RotateViewAction, viewMode == 1 && notCeph);
    Enable(TranslateViewAction, true);
    Check(TranslateViewAction, viewMode == 2 || viewMode == 4);
    Enable(ScaleViewAction, true);
    Check(ScaleViewAction, viewMode == 3 || viewMode == 5);
    for (QAction* action : {FrontViewAction, BackViewAction, LeftViewAction, RightViewAction, TopViewAction,
                            BottomViewAction, ResetViewAction, HideShowAction, ShowAllAction})
        Enable(action, hasStudy);

    UpdateObjectActions(layout, model, objectsShown);

    // Measurement and plane actions.
    const bool measureRule = hasStudy && !zeroModel;
    for (QAction* action : {HorizontalPlaneAction, SagittalPlaneAction, FrontalPlaneAction,
                            PointToPointMeasurementAction, AngleMeasurementAction, SegmentMeasurementAction,
                            OverjetMeasurementAction, OverbiteMeasurementAction})
        Enable(action, measureRule);
    Enable(ReferencePointMeasurementAction, hasStudy);
    const bool onePlane = studyAndModel && planes >= 1;
    Enable(PlaceModelOnPlaneAction, studyAndModel && !comparison && Geometry::PlacingPlane(*model) != nullptr &&
                                        Geometry::CanPlaceModel(*model));
    Enable(PointToPlaneMeasurementAction, onePlane);
    Enable(PlaneToPlaneMeasurementAction, studyAndModel && planes >= 2);
    Enable(SectionByPlaneAction, onePlane);
    const bool sectioned = studyAndModel && model->HasSectionedObjects();
    Enable(InverseSectionAction, sectioned);
    Enable(ResetSectionAction, sectioned);
    for (QAction* action : {MovePlaneAnteriorlyAction, MovePlaneAnteriorlySmallAction, MovePlanePosteriorlyAction,
                            MovePlanePosteriorlySmallAction})
        Enable(action, onePlane);
    if (studyAndModel) {
        const int mode = model->parameters.interactionMode;
        Check(HorizontalPlaneAction, mode == 14);
        Check(SagittalPlaneAction, mode == 12);
        Check(FrontalPlaneAction, mode == 13);
        Check(PointToPointMeasurementAction, mode == 7);
        Check(PointToPlaneMeasurementAction, mode == 11);
        Check(AngleMeasurementAction, mode == 10);
        Check(SegmentMeasurementAction, mode == 8);
        Check(ReferencePointMeasurementAction, mode == 25);
        Check(OverjetMeasurementAction, mode == 18);
        Check(OverbiteMeasurementAction, mode == 17);
    }

    // History actions.
    const History::HistoryManager& history = History::HistoryManager::Instance();
    Enable(UndoAction, history.GetUndoCount() > 0);
    Enable(RedoAction, history.GetRedoCount() > 0);
    Enable(ClearHistoryAction, history.GetUndoCount() > 0 || history.GetRedoCount() > 0);

    // Last-opened entries.
    const Settings* settings = Settings::GetInstance();
    QAction* lastOpened[4] = {LastOpenedModel0Action, LastOpenedModel1Action, LastOpenedModel2Action,
                              LastOpenedModel3Action};
    for (unsigned int i = 0; i < 4; ++i) {
        if (lastOpened[i] == nullptr)
            continue;
        const QString path = settings->GetLastOpened(i);
        lastOpened[i]->setVisible(!path.isEmpty());
        if (!path.isEmpty())
            lastOpened[i]->setText(path);
    }

    // Tab widgets.
    EnableTab(m_objects3DTab, hasStudy && objectsShown && !zeroModel);
    EnableTab(m_articulatorTab, LatePageEnabled(kArticulatorPage));
    EnableTab(m_analysisTab, LatePageEnabled(kAnalysisPage));
    EnableTab(m_measurementsTab, LatePageEnabled(kMeasurementsPage));
    EnableTab(m_notesTab, LatePageEnabled(kNotesPage));
    EnableTab(m_archesTab, LatePageEnabled(kArchesPage));
    EnableTab(m_bracketsTab, LatePageEnabled(kBracketsPage));
    EnableTab(m_motionTab, LatePageEnabled(kMotionPage));
    EnableTab(m_rusTab, hasStudy);
    if (m_rusTab != nullptr)
        m_rusTab->SetControlsEnabled(hasStudy);
    EnableTab(m_contourTab, hasStudy && !comparison && !zeroModel);
    EnableTab(m_alignersTab, LatePageEnabled(kAlignersPage));
    ShowAlignersPage();
    Show(ShowTabMotionAction, MotionTabWidget::AreLibrariesInstalled());

    // 6. Pan and zoom keep their single/all choice out of the tool buttons.
    for (QToolButton* button : {TranslateViewButton, ScaleViewButton}) {
        if (button != nullptr) {
            button->setMenu(nullptr);
            button->setPopupMode(QToolButton::DelayedPopup);
        }
    }

    // 8. The segmentation step, the cephalometry step and the setup position action.
    if (cephTab)
        EnableTab(m_cephalometryTab, LatePageEnabled(kCephalometryPage));
    FollowTabModes();
    // A step above may have switched to the one-view layout or changed its view mode.
    SetLayoutCheckMarks();
    if (ViewLayout* shown = ShownViewLayout()) {
        const int mode = shown->GetViewMouseMode();
        Check(RotateViewAction, mode == 1 && !IsCephalometryTabActive());
        Check(TranslateViewAction, mode == 2 || mode == 4);
        Check(ScaleViewAction, mode == 3 || mode == 5);
        Check(PickPointAction, mode == 6);
    }
    UpdatingComponents = true;
    if (SetupStepAction != nullptr) {
        if (studyAndModel && model->IsSegmented()) {
            const bool first = model->GetSetupStage() == 0;
            SetupStepAction->setChecked(first);
            SetupStepAction->setText(first ? tr("Final position") : tr("Begin position"));
            SetupStepAction->setIcon(Components::CreateIcon(QString::fromStdWString(settings->GetLayoutResourceFolder(
                first ? L"toolbar/begin_position.png" : L"toolbar/end_position.png"))));
        }
        SetupStepAction->setEnabled(m_contourTab != nullptr && m_tabStack != nullptr &&
                                    m_tabStack->currentWidget() == m_contourTab);
    }
    if (auto* superimposition = qobject_cast<Components::SuperimpositionViewWidget*>(m_superimpositionView)) {
        superimposition->UpdateToolbar();
    }
    if (m_objects3DTab != nullptr) {
        m_objects3DTab->RefreshControls();
    }
    UpdatingComponents = false;
}

bool MainWindow::LatePageEnabled(int index) const
{
    const Studies::Study* study = m_study;
    const bool hasStudy = study != nullptr;
    const bool comparison = hasStudy && study->IsComparison();
    const bool zeroModel = hasStudy && study->IsZeroModel();
    switch (index) {
    case kCephalometryPage:
        return !comparison;
    case kNotesPage:
        return hasStudy;
    case kMeasurementsPage:
    case kBracketsPage:
    case kMotionPage:
        return hasStudy && !zeroModel;
    default:
        return hasStudy && !comparison && !zeroModel;
    }
}

void MainWindow::RefreshNewPage(int index)
{
    // The refresh's step for the page, then its enabled state.
    switch (index) {
    case kAnalysisPage:
        m_analysisTab->Update(m_study, false);
        break;
    case kArchesPage:
        m_archesTab->Update(m_study);
        break;
    case kMeasurementsPage:
        m_measurementsTab->Update(m_study);
        break;
    case kNotesPage:
        m_notesTab->ReadNotes(m_study);
        break;
    case kArticulatorPage:
        m_articulatorTab->Update(m_study);
        break;
    case kBracketsPage:
        m_bracketsTab->Update(m_study);
        break;
    case kMotionPage:
        m_motionTab->Update(m_study);
        break;
    case kCephalometryPage:
        m_cephalometryTab->Update(m_study);
        break;
    case kPicturePage:
        // The pictures page is always enabled.
        m_pictureTab->SetStudy(m_study);
        return;
    case kAlignersPage:
        m_alignersTab->Update(m_study);
        ShowAlignersPage();
        break;
    case kContourPage:
        // What the refreshes kept, then the refresh of the window's start
        // (which sets the controls a later one may leave) and the study's.
        m_contourTab->SetState(m_contourState);
        m_contourTab->Update(nullptr);
        m_contourTab->Update(m_study);
        break;
    default:
        return;
    }
    EnableTab(m_tabList[static_cast<size_t>(index)], LatePageEnabled(index));
}

void MainWindow::RefreshSetupPage(Studies::Study* study)
{
    if (m_contourTab != nullptr) {
        m_contourTab->Update(study);
    } else if (m_tabStack == nullptr || ContourTabWidget::RefreshKeepsOnlyState(study)) {
        ContourTabWidget::UpdateStudy(study, m_contourState);
    } else {
        // A refresh that leaves controls which later ones need not set again:
        // the page is made now and refreshed as one made at start.
        Page(kContourPage);
    }
}

void MainWindow::ShowAlignersPage()
{
    // The aligners page and its button show only for a model with aligners.
    const Studies::Study* study = m_study;
    const Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (study == nullptr) {
        if (m_alignersTab != nullptr)
            m_alignersTab->setVisible(false);
        Show(ShowTabAlignersAction, false);
    } else if (model != nullptr) {
        const bool aligners = model->HasAlignerData();
        if (m_alignersTab != nullptr)
            m_alignersTab->setVisible(aligners);
        Show(ShowTabAlignersAction, aligners);
    }
}

void MainWindow::FollowTabModes()
{
    if (m_tabStack == nullptr)
        return;
    // The Setup page, made or still to be made (then hidden).
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    const bool segmentationShown = TabShown(m_contourTab);
    if (model != nullptr && model->GetBracketsShowMode() != segmentationShown)
        model->SetSegmentationTabShown(segmentationShown);
    if (!segmentationShown) {
        m_segmentationSwitchPending = true;
    } else if (m_segmentationSwitchPending && !UpdatingComponents) {
        UpdatingComponents = true;
        m_segmentationSwitchPending = false;
        if (ShownViewLayout() != m_oneView)
            SetActiveViewWidget(m_oneView);
        UpdatingComponents = false;
    }
    // The cephalometry page, made or still to be made.
    UpdateCefalometryActions(IsCephalometryTabActive());
}

void MainWindow::SetLayoutCheckMarks()
{
    ViewLayout* layout = ShownViewLayout();
    bool other = false;
    // Layouts not made yet are null and never shown.
    auto checkShown = [&](QAction* action, ViewLayout* member) {
        const bool shown = layout != nullptr && layout == member;
        Check(action, shown);
        other = other || shown;
    };
    checkShown(SuperimpositionViewAction, m_superimpositionView);
    checkShown(OcclusionViewAction, m_occlusionView);
    checkShown(DoubleViewAction, m_doubleView);
    checkShown(FourViewAction, m_fourView);
    checkShown(SixViewAction, m_sixView);
    checkShown(CustomViewAction, m_customView);
    Check(OneViewAction, !other);
}

void MainWindow::UpdateObjectActions(ViewLayout* layout, Geometry::Geometry* model, bool objectsShown)
{
    bool movable = false;
    if (model != nullptr) {
        const bool selection = m_study != nullptr && objectsShown && model->IsSelectionMovable();
        // While soft tissue is drawn the object modes turn and move the X-ray picture.
        const bool picture = model->GetCurrentXRayImage() != nullptr && model->GetImagePickingMode();
        movable = (selection || picture) && !model->IsMovementLocked();
    }
    bool scale = movable;
    bool pivot = movable;
    int objectMode = layout->GetObjectMouseMode();
    auto resetMode = [&](bool alsoPivot) {
        if (objectMode == 4 || (alsoPivot && objectMode == 3)) {
            layout->SetObjectMouseModeNoUndo(1);
            objectMode = 1;
        }
    };
    if (model != nullptr) {
        if (const Geometry::GeometryObject* object = model->GetSelectedGeometryObject()) {
            const int code = object->GetTypeCode();
            if (object->IsReferenceCopy()) {
                scale = pivot = false;
                resetMode(true);
            } else if (object->IsPhantom()) {
            } else if (Geometry::GeometryObjectTypes::IsTooth(code)) {
                scale = false;
                resetMode(false);
            } else if (Geometry::GeometryObjectTypes::IsMandibleGingiva(code)) {
                scale = false;
                pivot = true;
                resetMode(false);
            } else {
                scale = pivot = false;
                resetMode(true);
            }
        }
        if (model->GetSelectedGeometryGroup() != nullptr) {
            scale = pivot = false;
            resetMode(true);
        }
    }
    Enable(ScaleObjectAction, scale);
    Enable(TranslatePivotAction, pivot);
    Check(TranslatePivotAction, objectMode == 3);
    Enable(RotateObjectAction, movable);
    Check(RotateObjectAction, objectMode == 1);
    Enable(TranslateObjectAction, movable);
    Check(TranslateObjectAction, objectMode == 2);
    Check(ScaleObjectAction, objectMode == 4);
    Components::GLWidget* focused = layout->GetFocusedView();
    Enable(PickPointAction, model != nullptr && m_study != nullptr && focused != nullptr &&
                                layout->CanPickInView(focused));
    Check(PickPointAction, layout->GetViewMouseMode() == 6);
    for (QAction* action : {RotateObjectAction, TranslateObjectAction, ScaleObjectAction, TranslatePivotAction})
        Show(action, m_study != nullptr);
}

void MainWindow::UpdateCefalometryActions(bool shown)
{
    if (UpdatingComponents || (m_study != nullptr && m_study->IsComparison()))
        return;
    UpdatingComponents = true;
    if (shown && !m_cephalometryMode && m_oneView != nullptr) {
        m_layoutBeforeCephalometry = ShownViewLayout();
        SetActiveViewWidget(m_oneView);
        m_oneView->SetAlternativeViewDirection(3, false);
        m_oneView->SetViewMouseModeNoUndo(0);
    }
    if (!shown && m_cephalometryMode && m_oneView != nullptr) {
        m_oneView->SetViewDirection(0, false);
        m_oneView->SetViewMouseModeNoUndo(1);
        Components::GLWidget* oneView0 = m_oneView->GetViews().empty() ? nullptr : m_oneView->GetViews().front();
        if (!m_oneView->AreModelsShown(oneView0))
            m_oneView->SetShowModelsNoUndo(true);
        // The layout the user had before, unless the tab now shown (the segmentation's)
        // keeps the one view.
        ViewLayout* before = std::exchange(m_layoutBeforeCephalometry, nullptr);
        if (before != nullptr && before != m_oneView && ShownViewLayout() == m_oneView && !TabShown(m_contourTab))
            SetActiveViewWidget(before);
    }
    if (ViewLayout* layout = ShownViewLayout()) {
        Components::GLWidget* view0 = layout->GetViews().empty() ? nullptr : layout->GetViews().front();
        if (layout->AreModelsShown(view0) != !shown) {
            layout->SetShowModelsNoUndo(!shown);
            GeometryRepaint();
        }
    }
    if (shown && m_oneView != nullptr && m_oneView->GetViewMouseMode() == 1)
        m_oneView->SetViewMouseModeNoUndo(0);
    const bool layoutAndJaws = !shown;
    for (QAction* action : {OneViewAction, DoubleViewAction, FourViewAction, SixViewAction, CustomViewAction,
                            OcclusionViewAction, ShowOclussionAction, UpdateOclussionAction,
                            ShowOclussionOnlyContactAction, RotateViewAction})
        Enable(action, layoutAndJaws);
    // The study actions among them stay off while no study is open.
    const bool studyActions = layoutAndJaws && m_study != nullptr;
    for (QAction* action : {TopViewAction, BottomViewAction, FrontViewAction, BackViewAction, HideBasesAction,
                            HideLeftAction, HideRightAction, UpperJawAction, LowerJawAction, BothJawAction,
                            ShowGridAction})
        Enable(action, studyActions);
    if (layoutAndJaws && m_study != nullptr && m_study->IsComparison()) {
        for (QAction* action : {HideBasesAction, HideLeftAction, HideRightAction})
            Enable(action, false);
    }
    m_cephalometryMode = shown;
    UpdatingComponents = false;
}

void MainWindow::UpdateContourActions(bool shown)
{
    if (UpdatingComponents)
        return;
    UpdatingComponents = true;
    m_segmentationSwitchPending = false;
    if (shown && m_oneView != nullptr && ShownViewLayout() != m_oneView)
        SetActiveViewWidget(m_oneView);
    UpdatingComponents = false;
}

void MainWindow::BuildGeometryMenu()
{
    if (ManageModelsMenu == nullptr)
        return;
    ManageModelsMenu->clear();
    ManageModelsMenu->addAction(OpenNextModelAction);
    ManageModelsMenu->addAction(MenageModelsAction);
    ManageModelsMenu->addAction(SuperImposeModelsAction);
    ManageModelsMenu->addAction(CancelSuperImposeModelsAction);
    ManageModelsMenu->addSeparator();
    // The entries report through the group, so the four fixed actions above
    // (which carry no index) never reach GeometryIndexChanged.
    if (GeometryActionGroup == nullptr) {
        GeometryActionGroup = new QActionGroup(this);
        GeometryActionGroup->setExclusive(false);
        connect(GeometryActionGroup, &QActionGroup::triggered, this, &MainWindow::GeometryIndexChanged);
    }
    for (QAction* old : GeometryActionGroup->actions())
        delete old;
    if (m_study == nullptr)
        return;
    for (uint32_t i = 0; i < m_study->GetGeometryCount(); ++i) {
        const Geometry::Geometry* model = m_study->GetGeometry(i);
        if (model == nullptr)
            continue;
        auto* entry = new QAction(QString(QChar(65 + static_cast<int>(i))) + QStringLiteral(" - ") +
                                      QString::fromStdWString(model->GetGeometryName()),
                                  GeometryActionGroup);
        entry->setData(static_cast<uint>(i));
        ManageModelsMenu->addAction(entry);
    }
}

} // namespace App
} // namespace Vreo
