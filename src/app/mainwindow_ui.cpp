// Tabs, menus, toolbars and the tab dock of the main window.

#include "app/mainwindow.h"

#include "app/busycursor.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "studies/study.h"
#include "views/viewrenderflags.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// A scroll area that sizes its page to itself is covered by the page, which the
// skin paints: its viewport needs no background of its own. An opaque viewport
// is painted by itself before the dock around it, and then again with the dock
// when a switch shows its page.
void LeaveViewportsToTheirPages(QWidget* page)
{
    // findChildren searches at every depth, so scroll areas nested inside the page's own widgets
    // are reached too.
    for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
        const QWidget* content = area->widget();
        // Both conditions are needed for the page to cover the viewport. A content widget limited
        // to a width of 300 in a viewport 420 wide would leave a strip of 120 that nobody paints,
        // so such an area keeps its own background.
        if (area->widgetResizable() && content != nullptr &&
            content->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            area->viewport()->setAutoFillBackground(false);
    }
}

// A pressed tab button is drawn pressed with the window's next paint rather
// than at once: the release that follows at once switches the tab, and the
// dock's one paint then draws the button too. A press held draws it with the
// next turn of the event loop, as before.
class PressDrawnWithNextPaint : public QObject
{
public:
    using QObject::QObject;

    // Returns false on every path, so the button still gets the press and handles it as usual; the
    // filter changes only when the result is drawn.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // isWidgetType() is what makes the static_cast below valid, as a filter can be installed
        // on any QObject.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            auto* button = static_cast<QWidget*>(watched);
            // A button whose updates are already off is left alone. A second press before the
            // queued call has run therefore queues nothing more, and the filter turns back on only
            // what it turned off.
            if (button->updatesEnabled()) {
                button->setUpdatesEnabled(false);
                // The button is also the context object of the queued call: if it is deleted
                // before the event loop gets there, Qt drops the call and the captured pointer is
                // never used. Turning updates on again also schedules the repaint.
                QMetaObject::invokeMethod(
                    button, [button]() { button->setUpdatesEnabled(true); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

} // namespace

void MainWindow::CreateTabWidgets()
{
    // setDockOptions replaces the whole set of options, so the nesting call has to follow it to be
    // sure to hold.
    setDockOptions(static_cast<QMainWindow::DockOptions>(29));
    setDockNestingEnabled(true);
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::East);
    setTabPosition(Qt::LeftDockWidgetArea, QTabWidget::West);
    setTabPosition(Qt::BottomDockWidgetArea, QTabWidget::South);

    // The dock and its page stack are made from the window down before the
    // pages: with the style sheet set, every new parent styles the moved
    // widget and all its children again, so each page moves once, into the
    // stack in its place.
    m_tabsDock = new MyDockWidget(tr("Tabs"), this);
    // QMainWindow saves and restores a dock's place by its object name, so the name is a fixed
    // string and not a translated one.
    m_tabsDock->setObjectName(QStringLiteral("TabsDock"));
    m_tabsDock->setMinimumWidth(420);
    auto* content = new QWidget(m_tabsDock);
    // A horizontal box with the page area as its one item for now; CreateToolBars later inserts
    // the tab buttons at position 0, to the left of the pages in a left-to-right layout.
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QWidget(content);
    auto* pagesLayout = new QVBoxLayout(pages);
    m_tabStack = new QStackedWidget(pages);
    pagesLayout->addWidget(m_tabStack);
    contentLayout->addWidget(pages);
    m_tabsDock->setWidget(content);
    // Window opacity acts on top-level windows, so the value can show only while the dock floats.
    m_tabsDock->setWindowOpacity(0.7);
    addDockWidget(Qt::RightDockWidgetArea, m_tabsDock);

    // The pages shown rarely are made when first shown or used; each made
    // one takes its place in the stack from an empty stand-in.
    m_tabList.assign(kPageCount, nullptr);
    // The order of this list is the order of construction and nothing else: results are stored by
    // index, and the stack is filled in index order below. Of the pages listed, IsLatePage() lets
    // through kObjects3DPage and kRusPage, so just these two are made here.
    for (int index : {kPicturePage, kObjects3DPage, kArticulatorPage, kAnalysisPage, kBracketsPage, kMotionPage,
                      kRusPage, kCephalometryPage, kContourPage, kAlignersPage, kNotesPage, kArchesPage,
                      kMeasurementsPage}) {
        if (!IsLatePage(index))
            m_tabList[static_cast<size_t>(index)] = CreatePage(index);
    }
    for (Components::TabVisibility* tab : m_tabList) {
        if (tab != nullptr)
            LeaveViewportsToTheirPages(tab);
        // Adding a widget to the stack also reparents it, so a page made with the window as its
        // parent belongs to the stack from here on.
        m_tabStack->addWidget(tab != nullptr ? static_cast<QWidget*>(tab) : new QWidget(m_tabStack));
    }
}

// Decides which pages wait for their first use. A page named here can be missing when another tab
// is shown, so ShowTab calls HideUnmadePage for it; a page that shows something in the study needs
// a case there as well before it is added to this list.
bool MainWindow::IsLatePage(int index)
{
    switch (index) {
    case kAnalysisPage:
    case kArchesPage:
    case kMeasurementsPage:
    case kNotesPage:
    case kArticulatorPage:
    case kCephalometryPage:
    case kBracketsPage:
    case kMotionPage:
    case kPicturePage:
    case kAlignersPage:
    case kContourPage:
        return true;
    default:
        return false;
    }
}

// Makes the page, stores it in its typed member and returns it as the common base. It touches
// neither m_tabList nor the stack; that is left to CreateTabWidgets and Page(). It does not check
// for an earlier page: a second call with the same index would overwrite the member with a new
// one, so callers look at the slot first.
Components::TabVisibility* MainWindow::CreatePage(int index)
{
    switch (index) {
    case kObjects3DPage:
        m_objects3DTab = new Components::Objects3DTabWidget(tr("Objects 3D"), this, Qt::WindowFlags(), true, true);
        return m_objects3DTab;
    case kAnalysisPage:
        m_analysisTab = new AnalisysTabWidget(tr("Analysis"), this);
        return m_analysisTab;
    case kArchesPage:
        m_archesTab = new ArchesTabWidget(tr("Arches"), this);
        return m_archesTab;
    case kMeasurementsPage:
        m_measurementsTab = new MeasurementsTabWidget(tr("Measurements"), this);
        m_measurementsTab->LoadIcons();
        return m_measurementsTab;
    case kNotesPage:
        m_notesTab = new NotesTabWidget(tr("Notes"), this);
        return m_notesTab;
    case kArticulatorPage:
        m_articulatorTab = new VirtualArticulatorTabWidget(tr("Articulator"), this);
        return m_articulatorTab;
    case kPicturePage:
        m_pictureTab = new PictureTabWidget(tr("Pictures"), this);
        // The page asks for the size through a function and not once at construction, so it gets
        // the size of the view that is active when it asks.
        m_pictureTab->activeViewSize = [this]() { return QSize(GetActiveViewWidth(), GetActiveViewHeight()); };
        m_pictureTab->saveActiveView = [this](int w, int h, int q, const QString& path) {
            return SaveActiveViewImage(w, h, q, path);
        };
        return m_pictureTab;
    case kContourPage:
        m_contourTab = new ContourTabWidget(tr("Teeth Segmentation"), this);
        connect(m_contourTab, &ContourTabWidget::claerAligners, this, &MainWindow::ClearAligners);
        // The same set of callbacks is handed to HideFromStudy in HideUnmadePage, so the
        // segmentation code reaches the views in the same way with or without its page.
        m_contourTab->views = ContourViews();
        return m_contourTab;
    case kAlignersPage:
        m_alignersTab = new AlignersTabWidget(tr("Aligners"), this);
        return m_alignersTab;
    case kCephalometryPage:
        m_cephalometryTab = new CephalometryTabWidget(tr("Cephalometry"), this);
        m_cephalometryTab->viewAreaSize = [this]() { return QSize(GetActiveViewWidth(), GetActiveViewHeight()); };
        // The caller gets a null pointer when no view is active, and otherwise owns the image.
        m_cephalometryTab->screenShot = [this](int w, int h) {
            std::unique_ptr<QImage> shot;
            if (m_activeViewWidget != nullptr) {
                // The flag is reached by reference in an object shared through Instance(), so it
                // is on just for the time of the shot; left on, it would still be set for later
                // drawing that reads it.
                bool& white = Components::ViewRenderFlags::Instance().whiteBackground;
                white = true;
                shot.reset(m_activeViewWidget->ScreenShot(w, h));
                white = false;
            }
            return shot;
        };
        return m_cephalometryTab;
    case kRusPage:
        m_rusTab = new RusianPluginTabWidget(tr("Patient card"), this);
        return m_rusTab;
    case kBracketsPage:
        m_bracketsTab = new BracketsTabWidget(tr("IPA"), this);
        connect(m_bracketsTab, &BracketsTabWidget::SendModelOnServer, this, &MainWindow::UploadIPAModel);
        return m_bracketsTab;
    case kMotionPage:
        m_motionTab = new MotionTabWidget(tr("Motion"), this);
        return m_motionTab;
    default:
        // An index without a case gives null and changes no member.
        return nullptr;
    }
}

// Gives the page at an index and makes it on first use; later calls return the same page. An index
// out of range, or a call before the stack exists, gives null. Code that merely wants to know
// whether a page exists has to read m_tabList, since asking here creates it.
Components::TabVisibility* MainWindow::Page(int index)
{
    if (index < 0 || index >= kPageCount || m_tabStack == nullptr)
        return nullptr;
    // A reference, so the assignment further down fills the entry of m_tabList itself.
    Components::TabVisibility*& slot = m_tabList[static_cast<size_t>(index)];
    if (slot != nullptr)
        return slot;
    // Made under the window, then moved once into the stack, as the pages
    // made with the window are: the second styling pass gives them their look.
    Components::TabVisibility* page = CreatePage(index);
    // Made under the shown window, a page comes out marked native (a window of
    // its own in the stack, which the X server refuses to draw); one made
    // before the window is shown is not.
    page->setAttribute(Qt::WA_NativeWindow, false);
    // The slot is filled before the page is placed and refreshed, so a call to Page() for the same
    // index during those steps would return this page and not make a second one.
    slot = page;
    QWidget* standIn = m_tabStack->widget(index);
    m_tabStack->insertWidget(index, page);
    m_tabStack->removeWidget(standIn);
    // removeWidget() takes the widget out of the stack without deleting it, so that has to be done
    // here.
    delete standIn;
    for (QTabBar* bar : page->findChildren<QTabBar*>()) {
        bar->setDrawBase(false);
        bar->setElideMode(Qt::ElideNone);
    }
    LeaveViewportsToTheirPages(page);
    // Comes last, when the page has its slot and its place in the stack. A page made late was not
    // there for earlier updates, so it is brought up to date once here.
    RefreshNewPage(index);
    return page;
}

// Pages already made are returned by Page() at once, so a repeated call costs no more than the
// loop. LanguageChangingActionTriggered calls this before it installs the new language.
void MainWindow::MakeAllPages()
{
    for (int index = 0; index < kPageCount; ++index) {
        Page(index);
    }
}

// The first call can be slow, because it makes the pages still missing so that the caller meets no
// empty entries. ShowTab reads m_tabList directly for that reason: going through here would undo
// the late creation at the first switch. The result refers to the window's own list, not to a
// copy.
const std::vector<Components::TabVisibility*>& MainWindow::GetTabList()
{
    MakeAllPages();
    return m_tabList;
}

// Page() is called for its effect: CreatePage sets m_measurementsTab on the way. Reading the
// member alone could miss a page that has not been made yet.
MeasurementsTabWidget* MainWindow::GetMeasurementsTab()
{
    Page(kMeasurementsPage);
    return m_measurementsTab;
}

// Works as GetMeasurementsTab does: asking for the tab is enough to make it.
ContourTabWidget* MainWindow::GetContourTab()
{
    Page(kContourPage);
    return m_contourTab;
}

// Bundles the window's view operations as callbacks, so the segmentation code can call them
// without knowing the window class. The callbacks hold the window's pointer and must not be called
// after it is gone.
Components::ContourTabViews MainWindow::ContourViews()
{
    Components::ContourTabViews views;
    views.setPerspectiveView = [this](bool on, History::HistorySet* set) { SetPerspectiveView(on, set); };
    views.setPerspectiveViewWithoutViewReset = [this](bool on, History::HistorySet* set) {
        SetPerspectiveViewWithoutViewReset(on, set);
    };
    views.resetViews = [this](History::HistorySet* set) { ResetViews(set); };
    views.buildGeometryMenu = [this]() { BuildGeometryMenu(); };
    // With no active view the answer is true; the order of the test also keeps the null pointer
    // from being used.
    views.isPerspective = [this]() { return m_activeViewWidget == nullptr || m_activeViewWidget->IsPerspective(); };
    return views;
}

// Stands in for the hide call on a page that does not exist. The study can hold things to show
// even though their page was never opened, so they still have to be switched off when another tab
// comes up. Static functions of the page classes do the work, which avoids building a page just to
// hide it.
void MainWindow::HideUnmadePage(int index)
{
    // As the page's visibilityChangedSlot(false) does with the open study.
    Studies::Study* study = m_study;
    // Without an open study there is nothing to hide.
    if (study == nullptr)
        return;
    switch (index) {
    case kAnalysisPage:
        Components::AnalisysTabWidget::ShowInStudy(study, false);
        break;
    case kArchesPage:
        Components::ArchesTabWidget::ShowInStudy(study, false);
        break;
    case kMeasurementsPage:
        // Hidden, the page shows neither of its pages' flags.
        study->ShowMeasurements(false, false);
        break;
    case kNotesPage:
        Components::NotesTabWidget::ShowInStudy(study, false);
        break;
    case kBracketsPage:
        Components::BracketsTabWidget::ShowInStudy(study, false);
        break;
    case kMotionPage:
        Components::MotionTabWidget::ShowInStudy(study, false);
        break;
    case kCephalometryPage:
        Components::CephalometryTabWidget::ShowInStudy(study, false);
        break;
    case kContourPage:
        // The state is passed in from the window, as there is no page to ask for it.
        Components::ContourTabWidget::HideFromStudy(study, m_contourState, ContourViews());
        break;
    case kAlignersPage:
        Components::AlignersTabWidget::HideFromStudy(study);
        break;
    default:
        // The articulator page acts only on a change of its own state, the
        // pictures page only on its own list.
        break;
    }
}

// Fills the menu bar from actions that must already exist. The entries are the same QAction
// objects the toolbars use, so enabling, checking or renaming one shows in both places. Menus are
// kept in members so that RetranslateMenus can reach their titles. It runs before CreateToolBars,
// which fills ToolbarsMenu.
void MainWindow::CreateMenus()
{
    QMenuBar* bar = menuBar();
    FileMenu = bar->addMenu(tr("&File"));
    FileMenu->addAction(NewModelFileAction);
    FileMenu->addAction(LoadVREOFileAction);
    FileMenu->addAction(LoadVREOFileForComparisonAction);
    FileMenu->addSeparator();
    FileMenu->addAction(ImportMaxillaSTLFileAction);
    FileMenu->addAction(ImportMandibleSTLFileAction);
    FileMenu->addAction(ImportSTLFileAction);
    FileMenu->addSeparator();
    FileMenu->addAction(OpenDicomAction);
    FileMenu->addAction(OpenDicomFolderAction);
    FileMenu->addAction(OpenXRayVolumeAction);
    FileMenu->addSeparator();
    FileMenu->addAction(SaveStudyAction);
    FileMenu->addAction(SaveStudyAsAction);
    FileMenu->addAction(ModelPropertiesAction);
    FileMenu->addSeparator();
    FileMenu->addAction(CloseStudyAction);
    FileMenu->addSeparator();
    FileMenu->addAction(ExportAction);
    FileMenu->addAction(ExportVisibleObjectsSeperatelyAction);
    FileMenu->addSeparator();
    FileMenu->addAction(LoadArticulatorFileAction);
    FileMenu->addSeparator();
    FileMenu->addAction(PrintViewAction);
    FileMenu->addAction(PrintViewWhiteAction);
    FileMenu->addAction(PrintOcclusionAction);
    // addMenu() puts the submenu at the current end of the parent, so these calls have to stay
    // between the entries they should appear between.
    Print1To1Menu = FileMenu->addMenu(tr("Print model 1:1"));
    Print1To1Menu->addAction(Print1To1FrontAction);
    Print1To1Menu->addAction(Print1To1LeftAction);
    Print1To1Menu->addAction(Print1To1RightAction);
    Print1To1Menu->addAction(Print1To1TopAction);
    Print1To1Menu->addAction(Print1To1BottomAction);
    FileMenu->addSeparator();
    FileMenu->addAction(OpenPersonalDialogAction);
    FileMenu->addSeparator();
    // Four fixed actions serve the last-opened entries. They carry no source text, which is how
    // RetranslateActions knows to leave their paths alone.
    FileMenu->addAction(LastOpenedModel0Action);
    FileMenu->addAction(LastOpenedModel1Action);
    FileMenu->addAction(LastOpenedModel2Action);
    FileMenu->addAction(LastOpenedModel3Action);
    FileMenu->addSeparator();
    FileMenu->addAction(ImportCefalometryAction);
    FileMenu->addAction(ExportCefalometryAction);
    FileMenu->addAction(DeleteCefalometryAction);
    FileMenu->addSeparator();
    FileMenu->addAction(ExitAction);

    EditMenu = bar->addMenu(tr("&Edit"));
    EditMenu->addAction(UndoAction);
    EditMenu->addAction(RedoAction);
    EditMenu->addAction(ClearHistoryAction);

    MovementMenu = bar->addMenu(tr("&Movement"));
    MovementMenu->addAction(TranslateViewAction);
    MovementMenu->addAction(RotateViewAction);
    MovementMenu->addAction(ScaleViewAction);
    MovementMenu->addAction(PickPointAction);
    MovementMenu->addSeparator();
    MovementMenu->addAction(TranslateObjectAction);
    MovementMenu->addAction(RotateObjectAction);
    MovementMenu->addAction(TranslatePivotAction);
    MovementMenu->addAction(ScaleObjectAction);

    ViewMenu = bar->addMenu(tr("&View"));
    for (QAction* action : {SixViewAction, CustomViewAction, SuperimpositionViewAction, FourViewAction, OneViewAction,
                            OcclusionViewAction, DoubleViewAction}) {
        ViewMenu->addAction(action);
    }
    ViewMenu->addSeparator();
    ViewMenu->addAction(PerspectiveOrIsometricViewAction);
    ViewMenu->addAction(StereoViewAction);
    ViewMenu->addSeparator();
    CurrentViewMenu = ViewMenu->addMenu(tr("Current view"));
    for (QAction* action : {ResetViewAction, FrontViewAction, BackViewAction, LeftViewAction, RightViewAction,
                            TopViewAction, BottomViewAction}) {
        CurrentViewMenu->addAction(action);
    }
    ViewMenu->addSeparator();
    for (QAction* action : {ShowGridAction, BothJawAction, UpperJawAction, LowerJawAction, HideBasesAction,
                            HideLeftAction, HideRightAction}) {
        ViewMenu->addAction(action);
    }

    PlanesMenu = bar->addMenu(tr("Planes"));
    PlanesMenu->addAction(HorizontalPlaneAction);
    PlanesMenu->addAction(SagittalPlaneAction);
    PlanesMenu->addAction(FrontalPlaneAction);
    PlanesMenu->addAction(PlaceModelOnPlaneAction);
    PlanesMenu->addSeparator();
    PlanesMenu->addAction(MovePlaneAnteriorlyAction);
    PlanesMenu->addAction(MovePlaneAnteriorlySmallAction);
    PlanesMenu->addAction(MovePlanePosteriorlyAction);
    PlanesMenu->addAction(MovePlanePosteriorlySmallAction);
    PlanesMenu->addSeparator();
    // The submenu hangs under Planes but has its own row in RetranslateMenus, as renaming a parent
    // menu does not reach its submenus.
    SectionMenu = PlanesMenu->addMenu(tr("Section"));
    SectionMenu->addAction(SectionByPlaneAction);
    SectionMenu->addAction(InverseSectionAction);
    SectionMenu->addAction(ResetSectionAction);

    MeasurementsMenu = bar->addMenu(tr("Measurements"));
    MeasurementsMenu->addAction(PointToPointMeasurementAction);
    MeasurementsMenu->addAction(PointToPlaneMeasurementAction);
    MeasurementsMenu->addAction(AngleMeasurementAction);
    MeasurementsMenu->addAction(SegmentMeasurementAction);
    MeasurementsMenu->addSeparator();
    MeasurementsMenu->addAction(PlaneToPlaneMeasurementAction);
    MeasurementsMenu->addSeparator();
    MeasurementsMenu->addAction(OverbiteMeasurementAction);
    MeasurementsMenu->addAction(OverjetMeasurementAction);
    MeasurementsMenu->addSeparator();
    MeasurementsMenu->addAction(ProjectOnPlaneAction);
    MeasurementsMenu->addSeparator();
    MeasurementsMenu->addAction(PrintMeasurementsAction);

    ToolsMenu = bar->addMenu(tr("&Tools"));
    ToolsMenu->addAction(TakePictureAction);
    ToolsMenu->addSeparator();
    ToolsMenu->addAction(GenerateXMLAction);
    ToolsMenu->addSeparator();
    ToolsMenu->addAction(ShowOclussionAction);
    ToolsMenu->addAction(ShowOclussionOnlyContactAction);
    ToolsMenu->addAction(UpdateOclussionAction);
    ToolsMenu->addSeparator();
    ToolsMenu->addAction(SemiautomaticSetupAction);
    ToolsMenu->addSeparator();
    SkinMenu = ToolsMenu->addMenu(tr("&Skin"));
    SkinMenu->addAction(SkinDarkAction);
    SkinMenu->addAction(SkinLightAction);
    ToolsMenu->addAction(ApplicationSettingsAction);
    ToolsMenu->addAction(LanguageChangingAction);
    ToolsMenu->addAction(ShortcutsSettingsAction);

    WindowMenu = bar->addMenu(tr("Window"));
    WindowMenu->addAction(HideShowAction);
    WindowMenu->addSeparator();
    // Left empty here: its entries are the toggle actions of the dock and the toolbars, and the
    // toolbars do not exist yet.
    ToolbarsMenu = WindowMenu->addMenu(tr("Toolbars"));
    WindowMenu->addSeparator();
    WindowMenu->addAction(ResetSoftwareGUIAction);

    ManageModelsMenu = bar->addMenu(tr("&Manage models"));
    ManageModelsMenu->addAction(OpenNextModelAction);
    ManageModelsMenu->addAction(MenageModelsAction);
    ManageModelsMenu->addAction(SuperImposeModelsAction);
    ManageModelsMenu->addAction(CancelSuperImposeModelsAction);
    ManageModelsMenu->addSeparator();

    connect(bar, &QMenuBar::hovered, this, &MainWindow::MenuHovered);
    // With tracking on, the bar gets mouse moves while no button is pressed.
    bar->setMouseTracking(true);
    // An action put straight into the bar has no menu to open: a click triggers it at once. Its
    // place between the two menus comes from the order of the calls.
    bar->addAction(OpenAccountWindowAction);

    HelpMenu = bar->addMenu(tr("&Help"));
    HelpMenu->addAction(HelpAction);
    HelpMenu->addAction(SendFeedbackAction);
    HelpMenu->addAction(AboutAction);
}

// Needs the actions, and the tab dock from CreateTabWidgets, whose layout takes the tab buttons. A
// missing ToolbarsMenu is allowed for; a missing dock is not.
void MainWindow::CreateToolBars()
{
    // One size from the settings for the three toolbars in the loop below; the tab bar is made
    // later and is not given this size.
    const int side = Settings::GetToolbarIconSize();
    // Object names stay the same in every language: the saved window state
    // finds the toolbars by them.
    FirstToolbar = new MyToolbar(tr("Edit"), nullptr);
    FirstToolbar->setObjectName(QStringLiteral("First toolbar"));
    SecondToolbar = new MyToolbar(tr("Views"), nullptr);
    SecondToolbar->setObjectName(QStringLiteral("Second toolbar"));
    ThirdToolbar = new MyToolbar(tr("Models"), nullptr);
    ThirdToolbar->setObjectName(QStringLiteral("Third toolbar"));
    for (MyToolbar* toolbar : {FirstToolbar, SecondToolbar, ThirdToolbar}) {
        toolbar->setIconSize(QSize(side, side));
    }

    FirstToolbar->addAction(LoadVREOFileAction);
    FirstToolbar->addAction(LoadVREOFileForComparisonAction);
    FirstToolbar->addAction(SaveStudyAction);
    FirstToolbar->addAction(UndoAction);
    FirstToolbar->addAction(RedoAction);

    for (QAction* action : {SuperimpositionViewAction, CustomViewAction, SixViewAction, FourViewAction,
                            DoubleViewAction, OneViewAction}) {
        SecondToolbar->addAction(action);
    }
    SecondToolbar->addSeparator();
    SecondToolbar->addAction(OcclusionViewAction);
    SecondToolbar->addAction(ShowOclussionAction);
    SecondToolbar->addAction(ShowCollisionAction);
    SecondToolbar->addSeparator();
    for (QAction* action : {HideBasesAction, HideLeftAction, HideRightAction, BothJawAction, UpperJawAction,
                            LowerJawAction}) {
        SecondToolbar->addAction(action);
    }

    // The first toolbar is continued here. Its buttons appear in the order of the calls on that
    // toolbar, so filling the second one in between has no effect on it.
    FirstToolbar->addAction(RotateViewAction);
    TranslateViewButton = new QToolButton(this);
    TranslateViewButton->setDefaultAction(TranslateViewAction);
    // Splits the button in two: a click on the main part runs the default action, and the arrow
    // beside it opens the button's menu. Being a widget, the button goes in with addWidget() and
    // not addAction().
    TranslateViewButton->setPopupMode(QToolButton::MenuButtonPopup);
    FirstToolbar->addWidget(TranslateViewButton);
    ScaleViewButton = new QToolButton(this);
    ScaleViewButton->setDefaultAction(ScaleViewAction);
    ScaleViewButton->setPopupMode(QToolButton::MenuButtonPopup);
    FirstToolbar->addWidget(ScaleViewButton);
    for (QAction* action : {PickPointAction, RotateObjectAction, TranslateObjectAction, TranslatePivotAction,
                            ScaleObjectAction}) {
        FirstToolbar->addAction(action);
    }

    for (QAction* action : {FrontViewAction, BackViewAction, LeftViewAction, RightViewAction, TopViewAction,
                            BottomViewAction}) {
        ThirdToolbar->addAction(action);
    }
    ThirdToolbar->addSeparator();
    ThirdToolbar->addAction(ResetViewAction);
    ThirdToolbar->addAction(HideShowAction);

    // Starts disabled, because the step belongs to the Setup tab: ShowTab enables or disables it
    // at every switch. It gets no kSourceTextProperty, so RetranslateActions sets its text in a
    // branch of its own.
    SetupStepAction = new QAction(tr("Final position"), this);
    SetupStepAction->setIcon(Components::CreateIcon(QString::fromStdWString(
        Settings::GetInstance()->GetLayoutResourceFolder(L"toolbar/begin_position.png"))));
    SetupStepAction->setCheckable(true);
    SetupStepAction->setChecked(false);
    SetupStepAction->setEnabled(false);
    connect(SetupStepAction, &QAction::triggered, this, &MainWindow::SetupStepActionTriggered);
    ThirdToolbar->addAction(SetupStepAction);

    // The order of this list is the order of the toolbars in the top area. As with the dock, the
    // opacity can show only while a toolbar floats.
    for (MyToolbar* toolbar : {FirstToolbar, SecondToolbar, ThirdToolbar}) {
        toolbar->setWindowOpacity(0.5);
        addToolBar(Qt::TopToolBarArea, toolbar);
        toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    }

    // Tab bar and tabs dock.
    TabBar = new MyToolbar(QString(), nullptr);
    TabBar->setObjectName(QStringLiteral("ToolbarWithIcon"));
    // One row for each tab button. The field is the address of a window member, so the loop below
    // can store the new action there. The texts stay untranslated in the table because two things
    // are made from them: the visible text and the key for a later retranslation.
    const struct
    {
        QAction** field;
        const char* text;
        const char* icon;
        void (MainWindow::*slot)();
    } tabs[] = {
        {&ShowTabObject3DAction, QT_TR_NOOP("Object 3D"), ":/resources/tabs/tab_object3d.png", &MainWindow::ShowTabObject3DActionTriggered},
        {&ShowTabAnalysisAction, QT_TR_NOOP("Analysis"), ":/resources/tabs/tab_analysis.png", &MainWindow::ShowTabAnalysisActionTriggered},
        {&ShowTabNotesAction, QT_TR_NOOP("Notes"), ":/resources/tabs/tab_notes.png", &MainWindow::ShowTabNotesActionTriggered},
        {&ShowTabMeasurementAction, QT_TR_NOOP("Measurement"), ":/resources/tabs/tab_measurement.png", &MainWindow::ShowTabMeasurementActionTriggered},
        {&ShowTabArchesAction, QT_TR_NOOP("Arches"), ":/resources/tabs/tab_arches.png", &MainWindow::ShowTabArchesActionTriggered},
        {&ShowTabArticulatorAction, QT_TR_NOOP("Articulator"), ":/resources/tabs/tab_articulator.png", &MainWindow::ShowTabArticulatorActionTriggered},
        {&ShowTabPicturesAction, QT_TR_NOOP("Pictures"), ":/resources/tabs/tab_pictures.png", &MainWindow::ShowTabPicturesActionTriggered},
        {&ShowTabSetupAction, QT_TR_NOOP("Setup"), ":/resources/tabs/tab_setup.png", &MainWindow::ShowTabSetupActionTriggered},
        {&ShowTabAlignersAction, QT_TR_NOOP("Aligners"), ":/resources/tabs/tab_aligner.png", &MainWindow::ShowTabAlignersActionTriggered},
        {&ShowTabCefalometryAction, QT_TR_NOOP("Cefalometry"), ":/resources/tabs/tab_cefalometry.png", &MainWindow::ShowTabCefalometryActionTriggered},
        {&ShowTabIPAAction, QT_TR_NOOP("IPA"), ":/resources/tabs/tab_ipa.png", &MainWindow::ShowTabIPAActionTriggered},
        {&ShowTabMotionAction, QT_TR_NOOP("Motion"), ":/resources/tabs/tab_motion.png", &MainWindow::ShowTabMotionActionTriggered},
        {&ShowTabRusAction, QT_TR_NOOP("RUS"), ":/resources/tabs/tab_rus.png", &MainWindow::ShowTabRusActionTriggered},
    };
    for (const auto& tab : tabs) {
        QAction* action = new QAction(tr(tab.text), this);
        // Without this property RetranslateActions would skip the button at a language change. The
        // untranslated text is stored, as it stays a valid key in whatever language is shown.
        action->setProperty(kSourceTextProperty, QByteArray(tab.text));
        action->setIcon(Components::CreateIcon(QString::fromLatin1(tab.icon)));
        connect(action, &QAction::triggered, this, tab.slot);
        action->setCheckable(true);
        *tab.field = action;
    }
    TabActionGroup = new QActionGroup(TabBar);
    // Checking one action of the group unchecks the one checked before; ShowTab counts on this and
    // never unchecks a button itself.
    TabActionGroup->setExclusive(true);
    // One tab shown, one button lit: the patient card's too.
    auto* pressFilter = new PressDrawnWithNextPaint(TabBar);
    for (const auto& tab : tabs) {
        QAction* action = *tab.field;
        TabBar->addAction(action);
        TabActionGroup->addAction(action);
        // The toolbar makes the button when the action is added, so it can be asked for only after
        // addAction(). One filter object serves all the buttons, and being a child of the bar it
        // is kept as long as the bar.
        if (QWidget* button = TabBar->widgetForAction(action))
            button->installEventFilter(pressFilter);
    }
    // Set by hand because this bar is never given to addToolBar(): it sits in the dock's layout,
    // where no toolbar area sets its direction.
    TabBar->setOrientation(Qt::Vertical);

    // The tab buttons go before the pages in the dock.
    static_cast<QBoxLayout*>(m_tabsDock->widget()->layout())->insertWidget(0, TabBar);

    // Filled the same way as in RetranslateToolbars. toggleViewAction() returns the dock's or
    // toolbar's own show and hide action, so the check mark follows the real state without further
    // code.
    if (ToolbarsMenu != nullptr) {
        ToolbarsMenu->clear();
        ToolbarsMenu->addAction(m_tabsDock->toggleViewAction());
        ToolbarsMenu->addSeparator();
        ToolbarsMenu->addAction(FirstToolbar->toggleViewAction());
        ToolbarsMenu->addAction(SecondToolbar->toggleViewAction());
        ToolbarsMenu->addAction(ThirdToolbar->toggleViewAction());
    }
}

// ---- Tabs ----

void MainWindow::ShowTab(Components::TabVisibility* tab, QAction* button, const QString& dockTitle,
                         bool enableSetupStep)
{
    // Page() gives null for a bad index or before the stack exists; the tab shown then stays as it
    // is.
    if (tab == nullptr) {
        return;
    }
    // The tab bar marks the tab shown, however it was called up (a menu
    // command, a tool's run): its button checked, which unchecks the others
    // of the exclusive group.
    if (button != nullptr) {
        // setChecked() emits toggled but not triggered, so the slot that led here is not run a
        // second time.
        button->setChecked(true);
    }
    // Declared before the two guards below, so it is destroyed after them: the busy cursor stays
    // until the held repaints have been released.
    BusyCursor::Scope busy;
    // The tabs dock paints once, after the switch and the layouts it brings: not
    // when the clicked button repaints itself, nor between the layout passes.
    if (m_tabsDock->isVisible() && m_tabsDock->updatesEnabled()) {
        // With updates already off, a queued call from an earlier switch is still due, so two
        // quick switches queue one call. It runs when control is back in the event loop, also
        // after an exception on the way.
        m_tabsDock->setUpdatesEnabled(false);
        QMetaObject::invokeMethod(
            this, [this]() { m_tabsDock->setUpdatesEnabled(true); }, Qt::QueuedConnection);
    }
    // Each tab told of the switch asks the views for repaints of its own; they
    // become the one repaint at the end (also when a tab throws).
    struct RepaintHold
    {
        explicit RepaintHold(MainWindow* window) : window(window) { window->HoldViewRepaints(); }
        ~RepaintHold() { window->ReleaseViewRepaints(); }
        MainWindow* window;
    } hold(this);
    // The other pages are hidden before the new one is told it is shown, so where both touch the
    // same setting of the study the shown page has the last word. An empty slot cannot be told, so
    // HideUnmadePage does its part.
    for (int index = 0; index < kPageCount; ++index) {
        Components::TabVisibility* other = m_tabList[static_cast<size_t>(index)];
        if (other == nullptr) {
            HideUnmadePage(index);
        } else if (other != tab) {
            other->visibilityChangedSlot(false);
        }
    }
    // The page has to be in the stack already; Page() puts it there before the ShowTab slots pass
    // it on.
    m_tabStack->setCurrentWidget(tab);
    m_tabsDock->setWindowTitle(dockTitle);
    tab->visibilityChangedSlot(true);
    SetupStepAction->setEnabled(enableSetupStep);
    // The cephalometry and segmentation modes follow the shown tab first, so that
    // one refresh makes every state from the layout they leave: for the switch
    // and for every refresh the tabs asked for.
    struct Running
    {
        // The flag is on while FollowTabModes and UpdateComponents run and goes off when the
        // method is left, by an exception too. This guard is the last one declared, so the flag is
        // off again before the repaints are released.
        explicit Running(bool& flag) : flag(flag) { flag = true; }
        ~Running() { flag = false; }
        bool& flag;
    } running(m_runningHeldRefresh);
    FollowTabModes();
    // Cleared before the refresh and not after it, so a request noted while UpdateComponents runs
    // is not wiped out.
    m_refreshHeld = false;
    UpdateComponents();
}

// The page is fetched as an argument, so it is made, if need be, before ShowTab starts. ShowTab
// then finds it in m_tabList and does not treat it as unmade. The other slots below follow the
// same pattern.
void MainWindow::ShowTabObject3DActionTriggered()
{
    ShowTab(Page(kObjects3DPage), ShowTabObject3DAction, tr("Objects 3D"), false);
}
void MainWindow::ShowTabAnalysisActionTriggered()
{
    ShowTab(Page(kAnalysisPage), ShowTabAnalysisAction, tr("Analysis"), false);
}
void MainWindow::ShowTabNotesActionTriggered() { ShowTab(Page(kNotesPage), ShowTabNotesAction, tr("Notes"), false); }
void MainWindow::ShowTabMeasurementActionTriggered()
{
    ShowTab(Page(kMeasurementsPage), ShowTabMeasurementAction, tr("Measurements"), false);
}
void MainWindow::ShowTabArchesActionTriggered() { ShowTab(Page(kArchesPage), ShowTabArchesAction, tr("Arches"), false); }
void MainWindow::ShowTabArticulatorActionTriggered()
{
    ShowTab(Page(kArticulatorPage), ShowTabArticulatorAction, tr("Articulator"), false);
}
void MainWindow::ShowTabPicturesActionTriggered()
{
    ShowTab(Page(kPicturePage), ShowTabPicturesAction, tr("Pictures"), false);
}
// The one slot that passes true, so the step button can be used on this tab and is switched off by
// a change to another. The page behind it is the segmentation page, while the dock shows the title
// given here.
void MainWindow::ShowTabSetupActionTriggered() { ShowTab(Page(kContourPage), ShowTabSetupAction, tr("Setup"), true); }
void MainWindow::ShowTabAlignersActionTriggered()
{
    ShowTab(Page(kAlignersPage), ShowTabAlignersAction, tr("Aligners"), false);
}
void MainWindow::ShowTabCefalometryActionTriggered()
{
    ShowTab(Page(kCephalometryPage), ShowTabCefalometryAction, tr("Cephalometry"), false);
}
void MainWindow::ShowTabIPAActionTriggered() { ShowTab(Page(kBracketsPage), ShowTabIPAAction, tr("IPA"), false); }
void MainWindow::ShowTabMotionActionTriggered() { ShowTab(Page(kMotionPage), ShowTabMotionAction, tr("Motion"), false); }
// This page is made with the window, so Page() merely looks it up.
void MainWindow::ShowTabRusActionTriggered() { ShowTab(Page(kRusPage), ShowTabRusAction, tr("Patient card"), false); }

} // namespace App
} // namespace Vreo
