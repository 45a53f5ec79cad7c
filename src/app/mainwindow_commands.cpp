// View and window commands, study notifications and the refresh of the main window.

#include "app/mainwindow.h"

#include "app/historycommandmainwindow.h"
#include "app/platformpaths.h"
#include "app/shellwidgets.h"
#include "app/startup.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/versionhistorydialog.h"
#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/customviewwidget.h"
#include "views/glwidget.h"
#include "views/superimpositionviewwidget.h"
#include "views/viewlayouts.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

// ---- Layouts ----

namespace {

using Components::ViewLayoutKind;

// The order of the layouts in the central stack.
constexpr ViewLayoutKind kStackOrder[] = {ViewLayoutKind::kOneView,   ViewLayoutKind::kFourViews,
                                          ViewLayoutKind::kTwoViews,  ViewLayoutKind::kSixViews,
                                          ViewLayoutKind::kCustom,    ViewLayoutKind::kOcclusion,
                                          ViewLayoutKind::kSuperimposition, ViewLayoutKind::kPanoramic};

} // namespace

// Gives a pointer to the member and not its value, so that the plain lookup in MadeViewLayout and
// the creation in Layout share one table. A new kind needs a case here and a place in kStackOrder;
// a value outside the enum falls back to the one view.
MainWindow::LayoutMember MainWindow::MemberOf(ViewLayoutKind kind)
{
    switch (kind) {
    case ViewLayoutKind::kOneView:
        return &MainWindow::m_oneView;
    case ViewLayoutKind::kTwoViews:
        return &MainWindow::m_doubleView;
    case ViewLayoutKind::kFourViews:
        return &MainWindow::m_fourView;
    case ViewLayoutKind::kSixViews:
        return &MainWindow::m_sixView;
    case ViewLayoutKind::kOcclusion:
        return &MainWindow::m_occlusionView;
    case ViewLayoutKind::kSuperimposition:
        return &MainWindow::m_superimpositionView;
    case ViewLayoutKind::kCustom:
        return &MainWindow::m_customView;
    case ViewLayoutKind::kPanoramic:
        return &MainWindow::m_panoramicView;
    }
    return &MainWindow::m_oneView;
}

// Expects m_centralStack to be there already, since Layout() returns null without it. The one view
// has to be the first layout made: later ones copy projection and stereo from it.
void MainWindow::CreateViewLayouts()
{
    // The other layouts, with their views and GL contexts, wait for their first use.
    m_activeViewWidget = Layout(ViewLayoutKind::kOneView);
    m_activeViewWidget->SetActive(true);
}

// Only looks: null means that the layout has not been made yet. Use this where a question about a
// layout must not create it.
ViewLayout* MainWindow::MadeViewLayout(ViewLayoutKind kind) const { return this->*MemberOf(kind); }

ViewLayout* MainWindow::Layout(ViewLayoutKind kind)
{
    // A reference to the field itself, so the assignment below stores the new layout for all later
    // calls. It is stored before AdoptViewLayout runs, which looks up the made layouts through the
    // same fields.
    ViewLayout*& slot = this->*MemberOf(kind);
    if (slot == nullptr && m_centralStack != nullptr) {
        // Made in its place: moved there from a window of its own, its views'
        // native windows would be made again, and its widgets styled again.
        slot = Components::CreateViewLayout(kind, m_centralStack->parentWidget());
        AdoptViewLayout(kind, slot);
    }
    return slot;
}

// Brings a layout made late to the state of the others: its connections, its place in the stack,
// projection, stereo and the open study.
void MainWindow::AdoptViewLayout(ViewLayoutKind kind, ViewLayout* layout)
{
    layout->SetActive(false);
    connect(layout, &ViewLayout::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    // A double click leads to the one view, so that layout itself does not need the connection.
    if (kind != ViewLayoutKind::kOneView) {
        connect(layout, &ViewLayout::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    }
    // Counts the layouts already made that come earlier in kStackOrder. With the one view and the
    // six views made, a new two-view layout counts 1 for the one view and 0 for the missing four
    // views, so it goes in at index 1, between the two.
    int index = 0;
    for (ViewLayoutKind each : kStackOrder) {
        if (each == kind) {
            break;
        }
        index += MadeViewLayout(each) != nullptr ? 1 : 0;
    }
    m_centralStack->insertWidget(index, layout);
    // Projection and stereo are common to every layout.
    if (m_oneView != nullptr && m_oneView != layout) {
        // Taken from the one view because the projection and stereo commands change every layout
        // of the stack, so it carries the current state. Null is passed for the history set:
        // making a layout is no step of the user.
        layout->SetPerspective(m_oneView->IsPerspective(), nullptr);
        layout->SetStereo(m_study, m_oneView->IsStereo(), nullptr);
    }
    // A layout first used after a study was opened receives it here. While m_bindingStudy is set
    // this hand-over is left out.
    if (m_study != nullptr && !m_bindingStudy) {
        layout->SetStudy(m_study);
    }
    if (auto* superimposition = qobject_cast<Components::SuperimpositionViewWidget*>(layout)) {
        superimposition->UpdateToolbar();
    }
}

// Without activate only the two fields are set; neither SetActiveViewWidget nor the refresh runs,
// and the caller has to see to them if they are needed.
void MainWindow::SetActiveViewRecord(const ActiveViewRecord& record, bool activate)
{
    m_activeViewFlag = record.flag;
    if (!activate) {
        m_activeViewWidget = record.layout;
        return;
    }
    SetActiveViewWidget(record.layout);
    UpdateComponents();
}

// A null target or the layout already shown returns early, so clicking the same view twice adds no
// second undo step.
void MainWindow::SwitchLayout(ViewLayout* target)
{
    if (target == nullptr || target == m_activeViewWidget) {
        return;
    }
    // Created while m_activeViewWidget still names the old layout; after the switch the layout to
    // go back to would be lost to it.
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandMainWindow(nullptr, HistoryCommandMainWindow::kActivate, this));
    SetActiveViewWidget(target);
    UpdateComponents();
}

void MainWindow::OneViewActionTriggered() { SwitchLayout(Layout(ViewLayoutKind::kOneView)); }
void MainWindow::FourViewActionTriggered() { SwitchLayout(Layout(ViewLayoutKind::kFourViews)); }
void MainWindow::DoubleViewActionTriggered() { SwitchLayout(Layout(ViewLayoutKind::kTwoViews)); }
void MainWindow::CustomViewActionTriggered() { SwitchLayout(Layout(ViewLayoutKind::kCustom)); }
void MainWindow::SuperimpositionViewActionTriggered() { SwitchLayout(Layout(ViewLayoutKind::kSuperimposition)); }

// UpdateAll also runs when the six views were already active and SwitchLayout did nothing, so
// triggering the action again refreshes them.
void MainWindow::SixViewActionTriggered()
{
    ViewLayout* six = Layout(ViewLayoutKind::kSixViews);
    SwitchLayout(six);
    if (auto* sixViews = qobject_cast<Components::SixViewWidget*>(six)) {
        sixViews->UpdateAll();
    }
}

// Does not go through SwitchLayout, which would add an undo step of its own. With the occlusion
// view already active it returns before the occlusion is calculated again.
void MainWindow::OcclusionViewActionTriggered()
{
    ViewLayout* occlusion = Layout(ViewLayoutKind::kOcclusion);
    if (occlusion == nullptr || occlusion == m_activeViewWidget) {
        return;
    }
    // The switch and the occlusion of the model are one undo step.
    auto* set = new History::HistorySet();
    // The first entry of the set, made before the model or the active layout changes.
    set->Add(new HistoryCommandMainWindow(set, HistoryCommandMainWindow::kActivate, this));
    if (Geometry::Geometry* model = CurrentModel()) {
        model->CalculateOcclusion(true, set);
    }
    SetActiveViewWidget(occlusion);
    History::HistoryManager::Instance().AddSet(set);
    UpdateComponents();
    GeometryRepaint();
}

void MainWindow::ViewDoubleClickSlot(Components::GLWidget* view)
{
    auto* one = qobject_cast<Components::OneViewWidget*>(m_oneView);
    // Nothing to do when the one view is already active, or when it is missing and could not take
    // over the clicked view.
    if (view == nullptr || one == nullptr || m_activeViewWidget == m_oneView) {
        return;
    }
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandMainWindow(set, HistoryCommandMainWindow::kActivate, this));
    SetActiveViewWidget(Layout(ViewLayoutKind::kOneView));
    // After the activation, whose first view reset would undo the hand-over.
    one->ForwardToView(view, set);
    // Activation and hand-over are in one set, so a single undo reverts the double click.
    History::HistoryManager::Instance().AddSet(set);
    UpdateComponents();
}

// ---- Mouse modes and directions ----

bool MainWindow::IsCephalometryTabActive() const
{
    return m_cephalometryTab != nullptr && m_cephalometryTab->IsTabVisible();
}

void MainWindow::SetViewMouseMode(int mode)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetViewMouseMode(mode);
    }
    UpdateComponents();
}

// The model enters its transform mode only together with a mode set on a layout; with no active
// layout just the refresh remains.
void MainWindow::SetObjectMouseMode(int mode)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetObjectMouseMode(mode);
        if (Geometry::Geometry* model = CurrentModel()) {
            model->SetTransformMode(true);
        }
    }
    UpdateComponents();
}

// The alternative direction is taken only if the caller allows it and the cephalometry tab is
// visible; otherwise the normal direction applies. Unlike the mouse modes this does not refresh
// the components.
void MainWindow::SetViewDirection(int direction, bool alternativeInCephalometry)
{
    if (m_activeViewWidget == nullptr) {
        return;
    }
    if (alternativeInCephalometry && IsCephalometryTabActive()) {
        m_activeViewWidget->SetAlternativeViewDirection(direction, true);
    } else {
        m_activeViewWidget->SetViewDirection(direction, true);
    }
}

void MainWindow::RotateViewActionTriggered()
{
    // While the cephalometry tab is visible the rotation mode is not set, but the refresh that
    // SetViewMouseMode would have done still runs.
    if (IsCephalometryTabActive()) {
        UpdateComponents();
        return;
    }
    SetViewMouseMode(1);
}
// View modes and object modes are two separate number series: 3 scales in the view series and
// moves the pivot in the object series. The single-view actions share the numbers of the plain
// ones, and only the all-views actions have their own, 4 and 5.
void MainWindow::TranslateViewActionTriggered() { SetViewMouseMode(2); }
void MainWindow::TranslateSingleViewActionTriggered() { SetViewMouseMode(2); }
void MainWindow::ScaleViewActionTriggered() { SetViewMouseMode(3); }
void MainWindow::ScaleSingleViewActionTriggered() { SetViewMouseMode(3); }
void MainWindow::TranslateAllViewsActionTriggered() { SetViewMouseMode(4); }
void MainWindow::ScaleAllViewsActionTriggered() { SetViewMouseMode(5); }
void MainWindow::PickPointActionTriggered() { SetViewMouseMode(6); }
void MainWindow::RotateObjectActionTriggered() { SetObjectMouseMode(1); }
void MainWindow::TranslateObjectActionTriggered() { SetObjectMouseMode(2); }
void MainWindow::TranslatePivotActionTriggered() { SetObjectMouseMode(3); }
void MainWindow::ScaleObjectActionTriggered() { SetObjectMouseMode(4); }
void MainWindow::FrontViewActionTriggered() { SetViewDirection(0); }
void MainWindow::BackViewActionTriggered() { SetViewDirection(1); }
// Left and right are the two directions that ask for the alternative one in cephalometry; the
// other four pass the default.
void MainWindow::LeftViewActionTriggered() { SetViewDirection(2, true); }
void MainWindow::RightViewActionTriggered() { SetViewDirection(3, true); }
void MainWindow::BottomViewActionTriggered() { SetViewDirection(4); }
void MainWindow::TopViewActionTriggered() { SetViewDirection(5); }

// Collects in one set what can be undone and changes the rest directly. Object visibility,
// measurements, the NoUndo mouse modes and the bases are given no set, so undoing the reset does
// not bring them back through it.
void MainWindow::ResetViewActionTriggered()
{
    if (m_activeViewWidget != nullptr) {
        auto* set = new History::HistorySet();
        if (Geometry::Geometry* model = CurrentModel()) {
            model->ReplaceGeometryObjects(set, true);
            if (m_oneView != nullptr) {
                m_oneView->SetViewMouseModeNoUndo(1);
            }
            // Every object shows again, the part-kind 6 pieces excepted, and
            // every measurement hides; not undone.
            for (Geometry::GeometryObject* object : model->objects) {
                if (object != nullptr && !Geometry::GeometryObjectTypes::IsPartKind6(object->GetTypeCode())) {
                    object->GetMoveableState().visible = true;
                }
            }
            for (Measurements::Measurement* measurement : model->measurements) {
                if (measurement != nullptr) {
                    measurement->SetVisibleNoHistory(false);
                }
            }
        }
        // In cephalometry the views are not reset; they turn to direction 3, the one of the right
        // view action, and both mouse modes of the one view are cleared. The mode 1 set above is
        // thus replaced by 0.
        if (IsCephalometryTabActive()) {
            m_activeViewWidget->SetAlternativeViewDirection(3, true);
            if (m_oneView != nullptr) {
                m_oneView->SetViewMouseModeNoUndo(0);
                m_oneView->SetObjectMouseModeNoUndo(0);
            }
        } else {
            m_activeViewWidget->ResetViews(set);
        }
        History::HistoryManager::Instance().AddSet(set);
    }
    // Outside the block above, so the bases show again even when no layout is active.
    if (Geometry::Geometry* model = CurrentModel()) {
        model->SetHideBases(false);
    }
    UpdateComponents();
}

void MainWindow::HideBasesActionTriggered()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        model->SetHideBases(HideBasesAction->isChecked());
    }
}

// Each switches between its side hidden and both shown; from the other
// side hidden it hides its own.
void MainWindow::HideLeftActionTriggered()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        // 0 means both sides shown, 1 the left one hidden and 2 the right one. From 2 this gives
        // 1, so the two sides are not hidden together.
        model->SetHiddenSide(model->GetHiddenSide() == 1 ? 0 : 1);
    }
}

void MainWindow::HideRightActionTriggered()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        model->SetHiddenSide(model->GetHiddenSide() == 2 ? 0 : 2);
    }
}

// ---- Projection and stereo: every layout of the stack ----

std::vector<ViewLayout*> MainWindow::StackLayouts() const
{
    std::vector<ViewLayout*> layouts;
    // The null test sits in the loop condition, so a missing stack gives an empty list and callers
    // can loop over the result without asking. Widgets of the stack that are no ViewLayout are
    // skipped.
    for (int i = 0; m_centralStack != nullptr && i < m_centralStack->count(); ++i) {
        if (auto* layout = qobject_cast<ViewLayout*>(m_centralStack->widget(i))) {
            layouts.push_back(layout);
        }
    }
    return layouts;
}

// The active layout decides the new value and all layouts take it. SetPerspectiveView also resets
// their views, and both changes go into the one set.
void MainWindow::PerspectiveOrIsometricViewActionTriggered()
{
    if (m_activeViewWidget == nullptr) {
        return;
    }
    auto* set = new History::HistorySet();
    SetPerspectiveView(!m_activeViewWidget->IsPerspective(), set);
    History::HistoryManager::Instance().AddSet(set);
    UpdateComponents();
    GeometryObjectsRepaint();
}

namespace {

// Every layout takes the projection when the active one has another; with
// reset every layout also resets its views.
void ApplyProjection(const ViewLayout* active, const std::vector<ViewLayout*>& layouts, bool on, bool reset,
                     History::HistorySet* pSet)
{
    if (active == nullptr) {
        return;
    }
    // Decided once, before the loop: the active layout is among those changed, so asking it again
    // inside the loop would leave the layouts after it with the old projection.
    const bool change = active->IsPerspective() != on;
    for (ViewLayout* layout : layouts) {
        if (change) {
            layout->SetPerspective(on, pSet);
        }
        if (reset) {
            layout->ResetViews(pSet);
        }
    }
}

} // namespace

// The views are reset even if the projection is already the wanted one.
void MainWindow::SetPerspectiveView(bool on, History::HistorySet* pSet)
{
    ApplyProjection(m_activeViewWidget, StackLayouts(), on, true, pSet);
}

void MainWindow::SetPerspectiveViewWithoutViewReset(bool on, History::HistorySet* pSet)
{
    ApplyProjection(m_activeViewWidget, StackLayouts(), on, false, pSet);
}

// Resets every layout made so far, not just the active one, whereas ResetViewActionTriggered
// resets the views of the active layout alone.
void MainWindow::ResetViews(History::HistorySet* pSet)
{
    for (ViewLayout* layout : StackLayouts()) {
        layout->ResetViews(pSet);
    }
}

void MainWindow::StereoViewActionTriggered()
{
    if (m_activeViewWidget == nullptr) {
        return;
    }
    // Kept in a variable because the loop below changes the active layout too; every layout has to
    // get the same new value.
    const bool stereo = m_activeViewWidget->IsStereo();
    OpenGL::GLHelper& helper = OpenGL::GLHelper::Instance();
    if (!stereo) {
        const Settings* settings = Settings::GetInstance();
        // The settings hold 0 to 255 and the helper takes factors: 255 gives 1.0 and 128 about
        // 0.5. One cyan value serves as both green and blue. Leaving stereo puts all three back to
        // 1.0.
        const float cyan = settings->MaximumCyanColorInStereoMode / 255.0f;
        helper.SetColorMultipliers(settings->MaximumRedColorInStereoMode / 255.0f, cyan, cyan);
    } else {
        helper.SetColorMultipliers(1.0f, 1.0f, 1.0f);
    }
    // Called once the new multipliers are set and before the layouts switch and repaint.
    if (m_study != nullptr) {
        m_study->UseRegionColors();
    }
    auto* set = new History::HistorySet();
    for (ViewLayout* layout : StackLayouts()) {
        layout->SetStereo(m_study, !stereo, set);
    }
    History::HistoryManager::Instance().AddSet(set);
    UpdateComponents();
    GeometryObjectsRepaint();
}

// Acts on the shown layout, and there on the focused view. With no layout shown it returns without
// a refresh, while the two single-jaw commands below refresh in any case.
void MainWindow::BothJawActionTriggered()
{
    ViewLayout* shown = ShownViewLayout();
    if (shown == nullptr) {
        return;
    }
    auto* set = new History::HistorySet();
    shown->SetFocusedJawVisibility(true, true, set);
    History::HistoryManager::Instance().AddSet(set);
    UpdateComponents();
    GeometryObjectsRepaint();
}

void MainWindow::UpperJawActionTriggered()
{
    if (ViewLayout* shown = ShownViewLayout()) {
        auto* set = new History::HistorySet();
        shown->SetFocusedJawVisibility(true, false, set);
        History::HistoryManager::Instance().AddSet(set);
    }
    UpdateComponents();
    GeometryObjectsRepaint();
}

void MainWindow::LowerJawActionTriggered()
{
    if (ViewLayout* shown = ShownViewLayout()) {
        auto* set = new History::HistorySet();
        shown->SetFocusedJawVisibility(false, true, set);
        History::HistoryManager::Instance().AddSet(set);
    }
    UpdateComponents();
    GeometryObjectsRepaint();
}

void MainWindow::HideShowActionTriggered()
{
    // Painting is held back during the toggle, so the window is drawn once with the dock in its
    // new state and not in between.
    setUpdatesEnabled(false);
    m_tabsDock->toggleViewAction()->trigger();
    setUpdatesEnabled(true);
}

void MainWindow::AngleMeasurementButtonButtonClickedSlot()
{
    // Hands over the member function to call, so the three pick tools share TogglePickTool and
    // differ only in this argument.
    TogglePickTool(&Geometry::Geometry::ToggleAngleTool);
}

void MainWindow::FrontalPlaneButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleFrontalPlaneTool);
}

void MainWindow::HorizontalPlaneButtonClickedSlot()
{
    TogglePickTool(&Geometry::Geometry::ToggleHorizontalPlaneTool);
}

// ---- Edit ----

void MainWindow::UndoActionTriggered()
{
    FocusActiveLayout();
    History::HistoryManager::Instance().Undo();
    AfterUndoOrRedo();
}

void MainWindow::RedoActionTriggered()
{
    FocusActiveLayout();
    History::HistoryManager::Instance().Redo();
    AfterUndoOrRedo();
}

// Brings the model's derived display in line after history has changed the data beneath it, then
// refreshes the components. Without a model only the refresh runs.
void MainWindow::AfterUndoOrRedo()
{
    if (Geometry::Geometry* model = CurrentModel()) {
        // The collision colours follow the restored positions.
        model->ResetTeethColors();
        // The colours were just reset, so the collisions of the current selection are marked anew.
        // The selected object counts only if it is a tooth; a selected group is handled in
        // addition to it, by its id.
        Geometry::GeometryObject* selected = model->GetSelectedGeometryObject();
        if (selected != nullptr && Geometry::GeometryObjectTypes::IsTooth(selected->GetTypeCode())) {
            model->HighlightCollisionsOfObject(selected);
        }
        if (Geometry::GeometryGroup* group = model->GetSelectedGeometryGroup()) {
            model->HighlightCollisionsOfGroup(group->GetId());
        }
        model->SetTransparency(1.0f, false);
    }
    UpdateComponents();
}

// ---- Window ----

void MainWindow::ExitActionTriggered() { close(); }

void MainWindow::AboutActionTriggered()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::VersionHistoryActionTriggered()
{
    auto* dialog = new Components::VersionHistoryDialog(this);
    dialog->exec();
    delete dialog;
}

// Opens the file with the program the system has for it. If the file does not exist, nothing
// happens and no message appears.
void MainWindow::HelpActionTriggered()
{
    const QString file = HelpFilePath();
    if (QFileInfo::exists(file)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
}

void MainWindow::OpenPDFWithInstructions()
{
    const QString file = InstructionsFilePath();
    if (QFileInfo::exists(file)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
}

void MainWindow::SetSkin(unsigned int skin, const char* styleSheet, bool applySkin)
{
    // The pages not made yet are made first, with the skin they would have been made with.
    MakeAllPages();
    // Stored before LayoutChanged() runs, so whatever that call updates already finds the new skin
    // in the settings.
    Settings::GetInstance()->SetLayout(skin);
    qApp->setStyleSheet(ReadStyleSheet(QString::fromLatin1(styleSheet)));
    if (applySkin) {
        LayoutChanged();
    }
}

// The number goes into the settings and the style sheet is its counterpart, so the pairs must stay
// together; note that grey is 4 and moon 3. Only dark and light also call LayoutChanged().
void MainWindow::SkinDarkActionTriggered() { SetSkin(0, ":/dark.qss", true); }
void MainWindow::SkinLightActionTriggered() { SetSkin(1, ":/light.qss", true); }
void MainWindow::SkinBeigeActionTriggered() { SetSkin(2, ":/beige.qss", false); }
void MainWindow::SkinGreyActionTriggered() { SetSkin(4, ":/grey.qss", false); }
void MainWindow::SkinMoonActionTriggered() { SetSkin(3, ":/moon.qss", false); }

// The order matters: the user may still cancel at the question, then the request is saved to the
// settings, the study is closed, the guard released, the new copy started and this one closed.
void MainWindow::ResetSoftwareGUIActionTriggered()
{
    if (!AskSaveModified()) {
        return;
    }
    Settings* settings = Settings::GetInstance();
    settings->SetResetSoftwareGUI(true);
    // Written out before the new process starts, because that process cannot see a flag held only
    // in the memory of this one.
    settings->Save();
    SetStudy(nullptr);
    // The new copy must find the single-instance guard free, or it refuses to run.
    if (SingleInstanceGuard* guard = SingleInstanceGuard::Current())
        guard->Release();
    const QString program = QCoreApplication::applicationFilePath();
    // A StartProgram that has been set takes the place of the real process start; otherwise the
    // new copy runs detached and outlives this one.
    if (StartProgram)
        StartProgram(program);
    else
        QProcess::startDetached(program, QStringList());
    close();
}

void MainWindow::SetupStepActionTriggered()
{
    // Ignored while the components are being updated, so a change of the action during a refresh
    // does not alter the model.
    if (UpdatingComponents || CurrentModel() == nullptr) {
        return;
    }
    // Checked shows the initial positions, unchecked the planned ones; the
    // stage sets both words of the step record, so one undo step holds it.
    const int32_t step = SetupStepAction->isChecked() ? 0 : 1000;
    Geometry::Geometry* model = CurrentModel();
    model->SetSetupStage(step, true);
    model->SetSetupStep(step, false);
    UpdateComponents();
    GeometryRepaint();
}

void MainWindow::FocusChangedSlot(QWidget*, QWidget*) {}

void MainWindow::UpdateComponentsSlot() { UpdateComponents(); }

// ---- Notifications ----

void MainWindow::LayersChanged() { LayersRepaint(); }
void MainWindow::LayersRangeChanged() { LayersRepaint(); }

namespace {

// Single bits, so that several requests fit in one value: layers and geometry together are 3. A
// further kind needs the next free power of two.
enum ViewRepaint : unsigned { kLayersRepaint = 1, kGeometryRepaint = 2, kObjectsRepaint = 4 };

} // namespace

// While a hold is active the request is only noted as a bit, and ten requests in a row still end
// in one repaint at the release. The two methods below work the same way with their own bits.
void MainWindow::LayersRepaint()
{
    if (m_viewRepaintHolds > 0) {
        m_heldViewRepaints |= kLayersRepaint;
        return;
    }
    if (ViewLayout* shown = ShownViewLayout()) {
        shown->RepaintLayers();
    }
}

void MainWindow::GeometryRepaint()
{
    if (m_viewRepaintHolds > 0) {
        m_heldViewRepaints |= kGeometryRepaint;
        return;
    }
    if (ViewLayout* shown = ShownViewLayout()) {
        shown->RepaintGeometry();
    }
}

void MainWindow::GeometryObjectsRepaint()
{
    if (m_viewRepaintHolds > 0) {
        m_heldViewRepaints |= kObjectsRepaint;
        return;
    }
    if (ViewLayout* shown = ShownViewLayout()) {
        shown->RepaintObjects();
    }
}

// Holds nest: each call raises the count and needs its own ReleaseViewRepaints(), and only the
// release that brings the count to zero repaints.
void MainWindow::HoldViewRepaints()
{
    ++m_viewRepaintHolds;
    // The camera and layout changes of the views themselves paint nothing either.
    Components::GLWidget::HoldPaints();
}

void MainWindow::ReleaseViewRepaints()
{
    // A release without a hold is ignored. Otherwise the unsigned or signed count would leave zero
    // and ReleasePaints() would run without its HoldPaints().
    if (m_viewRepaintHolds == 0)
        return;
    // Computed before the call and captured by value. ReleasePaints() has to run at every level,
    // as HoldPaints() did, but the layout repaint belongs to the last level alone.
    const bool last = --m_viewRepaintHolds == 0;
    // The layout repaint draws at once; the views it does not draw that were
    // asked to paint while held are painted after it.
    Components::GLWidget::ReleasePaints([this, last]() {
        if (!last)
            return;
        // Taken over and cleared before drawing, so a request is not served again by a later
        // release. Examples: 1 repaints the layers, 2 the geometry, 3 the objects, and any value
        // with bit 4 the objects.
        const unsigned held = m_heldViewRepaints;
        m_heldViewRepaints = 0;
        // Asked for at the release, so the repaint goes to the layout shown now, even if another
        // one was shown when the request was noted. With none shown the requests are dropped.
        ViewLayout* shown = ShownViewLayout();
        if (held == 0 || shown == nullptr)
            return;
        // Every layout repaints all its views for the objects; the geometry and
        // layer repaints of a layout are subsets of that.
        if ((held & kObjectsRepaint) != 0 || held == (kGeometryRepaint | kLayersRepaint))
            shown->RepaintObjects();
        else if ((held & kGeometryRepaint) != 0)
            shown->RepaintGeometry();
        else
            shown->RepaintLayers();
    });
}

// Holds the paints of the GL widgets for the lifetime of the object. It leaves m_viewRepaintHolds
// alone, so LayersRepaint() and its siblings still call the layout and do not note bits.
MainWindow::OpenRepaintHold::OpenRepaintHold()
{
    Components::GLWidget::HoldPaints();
}

// Being in the destructor, the release happens on every way out of the scope, early returns
// included, and keeps the calls paired.
MainWindow::OpenRepaintHold::~OpenRepaintHold()
{
    Components::GLWidget::ReleasePaints();
}

void MainWindow::LayersSliceChanged()
{
    if (ViewLayout* shown = ShownViewLayout()) {
        shown->RefreshCustomPanels();
    }
}

void MainWindow::LayersCurrentChanged(int layer)
{
    if (ViewLayout* shown = ShownViewLayout()) {
        shown->ApplyCustomPanelView(layer);
    }
}

void MainWindow::TakePictureActionTriggered()
{
    // Called for its effect, ahead of the test of m_pictureTab, since pages are made on demand.
    // PicturesChanged() below does not do this: without the tab there is no list to refresh.
    Page(kPicturePage);
    if (m_pictureTab != nullptr)
        m_pictureTab->TakePictureActionTriggered();
}

void MainWindow::PicturesChanged()
{
    if (m_pictureTab != nullptr) {
        m_pictureTab->RefreshPictureList();
    }
}

namespace {

// In perspective the zoom grows by half, so 2.0 becomes 3.0; otherwise, or with a null layout, it
// passes unchanged.
float PerspectiveScale(const ViewLayout* layout, float zoom)
{
    return layout != nullptr && layout->IsPerspective() ? static_cast<float>(zoom * 1.5) : zoom;
}

} // namespace

// Takes the zoom as meant for the isometric projection and adapts it to the active layout.
// SetFocusedViewCamera() below passes the zoom on as it is.
void MainWindow::SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                               History::HistorySet* pSet)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetFocusedCameraOrFit(centre, angles, PerspectiveScale(m_activeViewWidget, zoom), pSet);
    }
}

void MainWindow::SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                      History::HistorySet* pSet)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetFocusedCamera(centre, angles, zoom, pSet);
    }
}

// As SetViewCamera(), with the same zoom scaling, but for the view with the given number and not
// the focused one.
void MainWindow::SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                     History::HistorySet* pSet)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetViewCameraOrFit(centre, angles, PerspectiveScale(m_activeViewWidget, zoom), view,
                                               pSet);
    }
}

void MainWindow::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetViewJawVisibility(upper, lower, view, pSet);
    }
}

// False means that there is no active layout, and the three output values are then untouched. The
// zoom is not divided by 1.5 here, so handing it to SetViewCamera() in perspective would enlarge
// it; SetFocusedViewCamera() does not scale it.
bool MainWindow::GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom)
{
    if (m_activeViewWidget == nullptr)
        return false;
    m_activeViewWidget->GetFocusedCamera(centre, angles, zoom);
    return true;
}

void MainWindow::SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet)
{
    if (m_activeViewWidget != nullptr) {
        m_activeViewWidget->SetFocusedJawVisibility(upper, lower, pSet);
    }
}

// The model sends no camera request in this form: nothing to answer.
void MainWindow::ScaledViewRequest(int, int, int) {}

namespace {

// The view that is drawing at the moment (the current GL widget while it
// paints): the texts of the model go over its picture. Off-screen renders
// and calls outside a paint have none.
Components::GLWidget* PaintingView()
{
    // Both must agree: a view is painting, and the helper's current widget is that same view.
    // During an off-screen render the two differ and the result is null.
    Components::GLWidget* view = Components::GLWidget::GetPaintingView();
    return view != nullptr && OpenGL::GLHelper::Instance().GetCurrentWidget() == view ? view : nullptr;
}

} // namespace

// The text goes to the view that is painting right now. Called at any other time it is dropped,
// not kept for the next paint, and the same holds for the two methods below.
void MainWindow::DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines,
                            int colour, int fontSize, int fillColour)
{
    if (Components::GLWidget* view = PaintingView())
        view->DrawLabelOverlay(x1, y1, x2, y2, lines, colour, fontSize, fillColour);
}

void MainWindow::DrawTextAt(float x, float y, const std::wstring& text, int colour)
{
    if (Components::GLWidget* view = PaintingView())
        view->DrawTextOverlay(x, y, text, colour);
}

void MainWindow::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour)
{
    if (Components::GLWidget* view = PaintingView())
        view->DrawTextOverlay(x, y, text, colour);
}

// The width of the value's digits in the view font; 0 while no view paints.
int MainWindow::TextWidth(int value)
{
    // Measures the decimal text, so a minus sign counts as well: -12 is measured as three
    // characters.
    return PaintingView() != nullptr ? Components::GLWidget::TextWidth(std::to_wstring(value)) : 0;
}
void MainWindow::FloatingWindowsUpdate()
{
    if (m_contourTab != nullptr)
        m_contourTab->ShowConeTip();
}

// Any value other than 0 shows the window and 0 hides it. Without the cephalometry tab the call
// has no effect.
void MainWindow::TabValueChanged(int value)
{
    if (m_cephalometryTab != nullptr) {
        m_cephalometryTab->ShowHelpPictureWindow(value != 0);
    }
}

void MainWindow::TabValueChanged2(int value)
{
    if (m_cephalometryTab != nullptr) {
        m_cephalometryTab->ShowLiveTable(value != 0);
    }
}
void MainWindow::SelectedImplantChanged(int) {}

} // namespace App
} // namespace Vreo
