// The main window in the test process: its menus, toolbars, tab panel and
// shortcuts, layout switching with undo, the progress dialog and its workers,
// opening files and the save question. One window serves the whole program
// (the OpenGL helper keeps the views it has seen).

#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/dialogs/versionhistorydialog.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "support/waits.h"
#include "utils/threadjob.h"
#include "views/glwidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <iostream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;

namespace {

// The window on the X server (its screen, its focus), whatever program the cases are
// linked into; set before the test's application is made.
const bool kXcb = []() {
    // This runs while the program's static objects are made, before main(), because Qt reads
    // QT_QPA_PLATFORM when the application object is constructed. Without DISPLAY the variable is
    // left as it is, so a platform chosen elsewhere still counts.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The value carries nothing; the constant exists so that its initializer runs.
    return true;
}();

// Every message box that appears is recorded and answered with `answer`; other
// modal dialogs (file dialogs) are rejected.
class ModalAnswerer
{
public:
    // Make one before the call that opens a dialog. The timer ticks inside nested event loops too,
    // so a box whose exec() blocks the test is still answered, and the blocked call can return.
    explicit ModalAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        // The timer is a member, so the connection ends with it and the captured `this` can't be
        // used after the object is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(20);
    }

    // Each entry is "title|text", in the order the boxes appeared. Error boxes and questions are
    // told apart by comparing the whole string.
    QStringList messages;
    // Counts rejected file dialogs; message boxes are not included.
    int rejectedDialogs = 0;

private:
    // Handles at most one dialog per tick. A box opened by the answer to the previous one is met
    // on a later tick.
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal widget that is not visible yet is left for a later tick, so a click never
        // reaches a box that is still being set up.
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->windowTitle() + QStringLiteral("|") + box->text();
            // button() returns null when the box has no such button, for example Cancel on a box
            // with just Ok. The default button then stands in, as a box left open would block the
            // test.
            QAbstractButton* button = box->button(m_answer);
            if (button == nullptr) {
                button = box->defaultButton();
            }
            // A real click, so the box sets its result and ends its loop the same way as for a
            // user.
            button->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Modal widgets of other types, such as the progress dialog, match neither branch and
            // are left alone. An answerer can therefore stay alive while a job or a load runs.
            ++rejectedDialogs;
            dialog->reject();
        }
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// The cases share one window, and what one of them makes in it stays for the next. SetUp() brings
// back the study, layout and history, but not the set of layouts already made, the tab shown or
// the checked tab action, so some cases depend on the order in which they are written.
class MainWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The settings are fixed and saved before the window is constructed, so values left by an
        // earlier run can't change the texts that the cases compare.
        Settings* settings = Settings::GetInstance();
        settings->Language = 1;
        settings->DisableUpdate = true;
        settings->Save();
        s_window = new MainWindow();
        s_window->show();
        // Shortcuts go to the active window, and on a server without a window manager nothing else
        // activates it.
        QApplication::setActiveWindow(s_window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window, TestSupport::kWindowWaitMs));
    }

    static void TearDownTestSuite()
    {
        // The fixture owns the window through a plain pointer, so it has to be deleted by hand.
        delete s_window;
        s_window = nullptr;
    }

    void SetUp() override
    {
        // The order matters: the study goes first, then the layout, then the history. Switching
        // the layout records an undo step, so clearing the history before the switch would leave a
        // step that a later Ctrl+Z would undo.
        window().SetStudy(nullptr);
        if (window().GetActiveViewWidget() != window().GetOneViewWidget()) {
            window().OneViewActionTriggered();
        }
        Vreo::History::HistoryManager::Instance().Clear();
        // A dialog of the previous case may have taken the activation, and the cases that press
        // keys need it back.
        QApplication::setActiveWindow(s_window);
    }

    static MainWindow& window() { return *s_window; }

    // Looks at the menu bar's own entries, not at sub-menus, and compares the text with its "&".
    // An entry without a menu is skipped even when its title matches; nullptr means that nothing
    // was found.
    static QMenu* MenuTitled(const QString& title)
    {
        for (QAction* action : window().menuBar()->actions()) {
            if (action->menu() != nullptr && action->text() == title) {
                return action->menu();
            }
        }
        return nullptr;
    }

    // Entry texts of a menu: "---" for a separator, "> title" for a sub-menu.
    static QStringList Entries(const QWidget* widget)
    {
        QStringList out;
        // Visibility is not looked at, so hidden actions are listed as well, and an action without
        // text appears as an empty string.
        for (QAction* action : widget->actions()) {
            if (action->isSeparator()) {
                out << QStringLiteral("---");
            } else if (action->menu() != nullptr) {
                out << QStringLiteral("> ") + action->text();
            } else {
                out << action->text();
            }
        }
        return out;
    }

    // Lists a toolbar as texts: "|" for a separator, the action's text for a plain action, and
    // "[text]" for a tool button that was put in as a widget and shows a default action of its
    // own.
    static QStringList ToolbarEntries(const QToolBar* toolbar)
    {
        QStringList out;
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator()) {
                // For a plain action the toolbar makes a button whose default action is that same
                // action, so the comparison fails and the last branch takes it. Any widget that is
                // not a tool button makes the cast null and ends there too.
                out << QStringLiteral("|");
            } else if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
                       button != nullptr && button->defaultAction() != action && button->defaultAction() != nullptr) {
                out << QStringLiteral("[") + button->defaultAction()->text() + QStringLiteral("]");
            } else {
                out << action->text();
            }
        }
        return out;
    }

    // Writes a sample study on first use and returns the same file afterwards, so the cases that
    // share it must not save over it. SamplePath(4000) gives "sample4000.qzt", and the title
    // checks look for that name.
    static QString SamplePath(uint32_t triangles)
    {
        // Static, so that the directory and its files last until the program ends instead of
        // vanishing after the first call.
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sample%1.qzt").arg(triangles));
        if (!QFile::exists(path)) {
            // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
            // function that returns one. If writing fails, the path is still returned and the case
            // that opens it fails as well.
            EXPECT_TRUE(Vreo::App::WriteSampleStudy(path.toStdWString(), triangles));
        }
        return path;
    }

    // Set in SetUpTestSuite() and deleted in TearDownTestSuite(); between the two, window() may
    // dereference it.
    static MainWindow* s_window;
};

MainWindow* MainWindowTest::s_window = nullptr;

// Has to run before the cases that switch layouts or open a study, since a layout stays in the
// stack once it has been made. GoogleTest runs the cases in the order they are written unless told
// otherwise.
TEST_F(MainWindowTest, StartsWithItsSizeLimitTitleAndEmptyState)
{
    EXPECT_EQ(window().minimumSize(), QSize(800, 700));
    // The comparison is exact, so the space at the end of the title counts.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Mirova version 1.0.10_2020 "));
    EXPECT_EQ(window().GetStudy(), nullptr);
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetOneViewWidget());
    EXPECT_EQ(window().GetCentralStack()->currentWidget(), window().GetOneViewWidget());
    EXPECT_TRUE(window().OneViewAction->isChecked());
    // Only the shown layout is made with the window: the others, with their
    // views and GL contexts, wait for their first use.
    using Vreo::Components::ViewLayoutKind;
    EXPECT_EQ(window().GetCentralStack()->count(), 1);
    EXPECT_EQ(window().findChildren<Vreo::Components::GLWidget*>().size(), 1);
    for (ViewLayoutKind kind : {ViewLayoutKind::kTwoViews, ViewLayoutKind::kFourViews, ViewLayoutKind::kSixViews,
                                ViewLayoutKind::kOcclusion, ViewLayoutKind::kSuperimposition, ViewLayoutKind::kCustom,
                                ViewLayoutKind::kPanoramic}) {
        // MadeViewLayout() reports a layout without making it. The Get...ViewWidget() functions
        // would make the missing ones and so spoil this check. The cast to int is there because a
        // scoped enum can't be streamed.
        EXPECT_EQ(window().MadeViewLayout(kind), nullptr) << int(kind);
    }
}

// Texts are compared letter by letter, with ampersands, spelling and separators. A label or an
// entry changed in the window has to be changed here too.
TEST_F(MainWindowTest, MenuBarHoldsTheMenusAndEntriesInOrder)
{
    QStringList titles;
    for (QAction* action : window().menuBar()->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Movement", "&View", "Planes", "Measurements", "&Tools",
                                   "Window", "&Manage models", "&Account", "&Help"}));
    // Index 9 is the tenth title. Having no menu, "&Account" can't be found by MenuTitled(), which
    // is why the table below has ten menus for eleven titles.
    EXPECT_EQ(window().menuBar()->actions().at(9)->menu(), nullptr); // "&Account" is an entry of its own

    // The four empty texts in "&File" are entries without a label; Entries() lists them all the
    // same. A separator with nothing after it, as at the end of "&Manage models", is listed as
    // well.
    const std::vector<std::pair<QString, QStringList>> menus = {
        {"&File",
         {"New file",
          "Open model file",
          "Open model file for comparison",
          "---",
          "Import upper jaw scan",
          "Import lower jaw scan",
          "Import object into the model",
          "---",
          "Open DICOM...",
          "Open DICOM folder...",
          "Open X-ray picture as volume...",
          "---",
          "Save model file",
          "Save model file as",
          "Model information",
          "---",
          "Close model file",
          "---",
          "Export",
          "Export visible objects seperately",
          "---",
          "Open articulator file",
          "---",
          "Print view",
          "Print view (white background)",
          "Print occlusion",
          "> Print model 1:1",
          "---",
          "Personal information",
          "---",
          "",
          "",
          "",
          "",
          "---",
          "Import cefalometry",
          "Export cefalometry",
          "Delete cefalometry",
          "---",
          "Exit"}},
        {"&Edit", {"Undo", "Redo", "Clear history"}},
        {"&Movement",
         {"Pan", "Rotate", "Zoom", "Pick point", "---", "Pan object", "Rotate object", "Pan pivot", "Scale object"}},
        {"&View",
         {"Six views",
          "Custom views",
          "Superimposition view",
          "Four views",
          "One view",
          "Occlusion view",
          "Two views",
          "---",
          "Perspective view",
          "Stereo view",
          "---",
          "> Current view",
          "---",
          "Show Grid",
          "Show both jaws",
          "Show Maxilla",
          "Show Mandible",
          "Hide bases",
          "Hide left side",
          "Hide right side"}},
        {"Planes",
         {"Horizontal plane", "Sagittal plane", "Frontal plane", "Place model on horizontal plane", "---",
          "Move current plane anteriorly (+1)", "Move current plane anteriorly (+0.1)",
          "Move current plane posteriorly (+1)", "Move current plane posteriorly (+0.1)", "---", "> Section"}},
        {"Measurements",
         {"Point to point measurement", "Point to plane measurement", "Angle measurement", "Segment measurement", "---",
          "Plane to plane measurement", "---", "Overbite", "Overjet", "---", "Project on plane", "---",
          "Print measurements"}},
        {"&Tools",
         {"Take picture", "---", "Generate XML", "---", "Show occlusion", "Show occlusion contact", "Update occlusion",
          "---", "Semi automatic setup", "---", "> &Skin", "Application settings", "Change language",
          "Keyboard shortcuts"}},
        {"Window", {"Show/Hide all tabs", "---", "> Toolbars", "---", "Reset software GUI"}},
        {"&Manage models", {"Open next model", "Manage models", "Superimpose models", "Cancel superimposition", "---"}},
        {"&Help", {"Help", "Send feedback", "About"}},
    };
    for (const auto& menu : menus) {
        QMenu* found = MenuTitled(menu.first);
        // ASSERT, because Entries() dereferences the menu it is given.
        ASSERT_NE(found, nullptr) << menu.first.toStdString();
        EXPECT_EQ(Entries(found), menu.second) << menu.first.toStdString();
    }
    // The tables above show a sub-menu just as "> title". The contents are checked here through
    // the window's own members, as MenuTitled() does not go down into sub-menus.
    EXPECT_EQ(Entries(window().Print1To1Menu),
              (QStringList{"Print model front view 1:1", "Print model left view 1:1", "Print model right view 1:1",
                           "Print model top view 1:1", "Print model bottom view 1:1"}));
    EXPECT_EQ(Entries(window().CurrentViewMenu), (QStringList{"Reset view", "Front view", "Back view", "Left view",
                                                              "Right view", "Top view", "Bottom view"}));
    EXPECT_EQ(Entries(window().SectionMenu),
              (QStringList{"Section by current plane", "Inverse section", "Reset section"}));
    EXPECT_EQ(Entries(window().SkinMenu), (QStringList{"Dark", "Light"}));
    EXPECT_EQ(Entries(window().ToolbarsMenu), (QStringList{"Tabs", "---", "Edit", "Views", "Models"}));
    // Hidden or empty entries take no room.
    EXPECT_FALSE(window().HideLeftAction->isVisible());
    EXPECT_FALSE(window().LastOpenedModel0Action->isVisible());
    EXPECT_FALSE(window().PlaneToPlaneMeasurementAction->isCheckable());
}

// The object names are more than labels: QMainWindow's saveState() and restoreState() recognise
// toolbars and docks by them, so a state saved under one name is not applied to a bar with
// another.
TEST_F(MainWindowTest, ToolbarsHoldTheirActionsInOrderWithFixedObjectNames)
{
    ASSERT_NE(window().FirstToolbar, nullptr);
    EXPECT_EQ(window().FirstToolbar->objectName(), QStringLiteral("First toolbar"));
    EXPECT_EQ(window().SecondToolbar->objectName(), QStringLiteral("Second toolbar"));
    EXPECT_EQ(window().ThirdToolbar->objectName(), QStringLiteral("Third toolbar"));
    EXPECT_EQ(window().GetTabsDock()->objectName(), QStringLiteral("TabsDock"));
    EXPECT_EQ(window().FirstToolbar->windowTitle(), QStringLiteral("Edit"));
    EXPECT_EQ(window().SecondToolbar->windowTitle(), QStringLiteral("Views"));
    EXPECT_EQ(window().ThirdToolbar->windowTitle(), QStringLiteral("Models"));
    EXPECT_EQ(window().FirstToolbar->iconSize(), QSize(32, 32));

    // "[Pan]" and "[Zoom]" are tool buttons added as widgets, with the named action as their
    // default; the other entries are plain actions.
    EXPECT_EQ(ToolbarEntries(window().FirstToolbar),
              (QStringList{"Open model file", "Open model file for comparison", "Save model file", "Undo", "Redo",
                           "Rotate", "[Pan]", "[Zoom]", "Pick point", "Rotate object", "Pan object", "Pan pivot",
                           "Scale object"}));
    EXPECT_EQ(ToolbarEntries(window().SecondToolbar),
              (QStringList{"Superimposition view", "Custom views", "Six views", "Four views", "Two views", "One view",
                           "|", "Occlusion view", "Show occlusion", "Show collisions", "|", "Hide bases",
                           "Hide left side", "Hide right side", "Show both jaws", "Show Maxilla", "Show Mandible"}));
    EXPECT_EQ(ToolbarEntries(window().ThirdToolbar),
              (QStringList{"Front view", "Back view", "Left view", "Right view", "Top view", "Bottom view", "|",
                           "Reset view", "Show/Hide all tabs", "Final position"}));
    // The button starts disabled and unchecked. Showing the Setup tab enables it, and going to
    // another tab disables it again, which the tab action case checks.
    QAction* last = window().ThirdToolbar->actions().last();
    EXPECT_EQ(last, window().SetupStepAction);
    EXPECT_FALSE(last->isEnabled());
    EXPECT_TRUE(last->isCheckable());
    EXPECT_FALSE(last->isChecked());
    // The casts give the braced list a single element type, which the compiler needs to deduce it.
    for (QToolBar* toolbar : {static_cast<QToolBar*>(window().FirstToolbar), static_cast<QToolBar*>(window().SecondToolbar),
                              static_cast<QToolBar*>(window().ThirdToolbar)}) {
        EXPECT_EQ(toolbar->allowedAreas(), Qt::AllToolBarAreas);
        EXPECT_EQ(window().toolBarArea(toolbar), Qt::TopToolBarArea);
    }
}

TEST_F(MainWindowTest, TabPanelShowsThirteenTabsWithTheirBarAndTitles)
{
    const std::vector<Vreo::Components::TabVisibility*>& tabs = window().GetTabList();
    QStringList titles;
    for (auto* tab : tabs) {
        titles << tab->GetTitle();
    }
    // These are the tabs in page order, which is not the order of the bar below. "Notes" is page 4
    // here but the third action there, so a position in the bar can't serve as a page number.
    EXPECT_EQ(titles, (QStringList{"Objects 3D", "Analysis", "Arches", "Measurements", "Notes", "Articulator",
                                   "Pictures", "Teeth Segmentation", "Aligners", "Cephalometry", "Patient card", "IPA",
                                   "Motion"}));
    // The stack must hold one page for each of the thirteen tabs, since the same index is used for
    // the tab list and for the stack.
    ASSERT_EQ(window().GetTabStack()->count(), 13);
    EXPECT_EQ(window().GetTabStack()->widget(0), tabs[0]);
    EXPECT_EQ(window().GetTabsDock()->windowTitle(), QStringLiteral("Tabs"));
    EXPECT_EQ(window().dockWidgetArea(window().GetTabsDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(window().TabBar->objectName(), QStringLiteral("ToolbarWithIcon"));
    EXPECT_EQ(window().TabBar->orientation(), Qt::Vertical);
    EXPECT_EQ(Entries(window().TabBar),
              (QStringList{"Object 3D", "Analysis", "Notes", "Measurement", "Arches", "Articulator", "Pictures",
                           "Setup", "Aligners", "Cefalometry", "IPA", "Motion", "RUS"}));
    // No tab action is checked until one has been triggered, so this case has to run before those
    // that show a tab.
    for (QAction* action : window().TabBar->actions()) {
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    }
}

TEST_F(MainWindowTest, TabActionsShowTheirPageAndDriveFinalPosition)
{
    struct Case
    {
        QAction* action;
        // An index into both the tab list and the tab stack.
        int page;
        // The dock's title is not in every case the tab's own title: page 7 calls itself "Teeth
        // Segmentation" in the tab list, while the dock shows "Setup".
        const char* dockTitle;
        bool finalPositionEnabled;
    };
    // Setup comes first on purpose: it enables the final position button, and the step to Notes
    // then shows that leaving Setup disables it again.
    const Case cases[] = {
        {window().ShowTabSetupAction, 7, "Setup", true},
        {window().ShowTabNotesAction, 4, "Notes", false},
        {window().ShowTabCefalometryAction, 9, "Cephalometry", false},
        {window().ShowTabRusAction, 10, "Patient card", false},
        {window().ShowTabMeasurementAction, 3, "Measurements", false},
        {window().ShowTabObject3DAction, 0, "Objects 3D", false},
    };
    for (const Case& c : cases) {
        c.action->trigger();
        SCOPED_TRACE(c.dockTitle);
        EXPECT_EQ(window().GetTabStack()->currentIndex(), c.page);
        EXPECT_EQ(window().GetTabsDock()->windowTitle(), QString::fromLatin1(c.dockTitle));
        EXPECT_EQ(window().SetupStepAction->isEnabled(), c.finalPositionEnabled);
        // Goes through all the tabs, so a previous page that still counts as visible fails here
        // even when the stack shows the right one.
        for (std::size_t i = 0; i < window().GetTabList().size(); ++i) {
            EXPECT_EQ(window().GetTabList()[i]->IsTabVisible(), static_cast<int>(i) == c.page) << i;
        }
    }
    // "RUS" is one of the exclusive group: one tab shown, one action checked.
    window().ShowTabNotesAction->trigger();
    window().ShowTabRusAction->trigger();
    EXPECT_TRUE(window().ShowTabRusAction->isChecked());
    EXPECT_FALSE(window().ShowTabNotesAction->isChecked());
    // The other direction: leaving "RUS" for another tab must take its check mark away, as coming
    // to it took the mark from Notes.
    window().ShowTabArchesAction->trigger();
    EXPECT_FALSE(window().ShowTabRusAction->isChecked());
    EXPECT_TRUE(window().ShowTabArchesAction->isChecked());
}

TEST_F(MainWindowTest, ShortcutsAreTheSettingsDefaults)
{
    const Settings* settings = Settings::GetInstance();
    // The numbers are indexes into the settings' list of shortcuts. Index 0 is used by two
    // actions, which therefore share one key; the Ctrl+O case shows which of them reacts.
    const std::vector<std::pair<QAction*, int>> indexed = {
        {window().LoadVREOFileAction, 0},    {window().OpenStudyAction, 0},       {window().SaveStudyAction, 6},
        {window().CloseStudyAction, 8},      {window().ExitAction, 12},           {window().UndoAction, 23},
        {window().RedoAction, 24},           {window().FourViewAction, 37},       {window().OneViewAction, 38},
        {window().SixViewAction, 36},        {window().ResetViewAction, 40},      {window().TranslateViewAction, 27},
        {window().HelpAction, 95},           {window().NewModelFileAction, 117},  {window().OpenPersonalDialogAction, 116},
        {window().MovePlaneAnteriorlyAction, 101}, {window().PrintMeasurementsAction, 81},
    };
    for (const auto& entry : indexed) {
        EXPECT_EQ(entry.first->shortcut(), QKeySequence(settings->GetShortcut(entry.second)))
            << entry.first->text().toStdString() << " index " << entry.second;
    }
    // The loop above compares the window with the settings, so a wrong default would appear on
    // both sides and pass. These literal keys pin some of them down: index 0 is Ctrl+O, 12 is
    // Ctrl+Q, 23 is Ctrl+Z and 37 is Alt+4.
    EXPECT_EQ(window().LoadVREOFileAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(window().FourViewAction->shortcut(), QKeySequence(QStringLiteral("Alt+4")));
    EXPECT_EQ(window().UndoAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(window().ExitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(window().UpdateOclussionAction->shortcut(), QKeySequence(QStringLiteral("o")));
    EXPECT_TRUE(window().BothJawAction->shortcut().isEmpty());
}

// Global because a Qt message handler is a plain function pointer and can't capture a local list.
QStringList g_warnings;

// While it is installed it replaces the normal output: warnings are kept, and messages of other
// types are dropped.
void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg) {
        g_warnings << text;
    }
}

// Two actions carry Ctrl+O, but Qt matches an action's shortcut through the widgets it has been
// added to. If both were placed, Qt would find the key ambiguous, trigger neither and print a
// warning, hence the look at the recorded warnings.
TEST_F(MainWindowTest, CtrlOFiresOnlyThePlacedOpenModelFileAction)
{
    QSignalSpy placed(window().LoadVREOFileAction, &QAction::triggered);
    QSignalSpy unplaced(window().OpenStudyAction, &QAction::triggered);
    g_warnings.clear();
    // The previous handler is kept, and put back right after the key press, so that the later
    // output of this program goes where it did before.
    QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
    ModalAnswerer answerer(QMessageBox::Cancel); // rejects the file dialog it opens
    // The key is delivered before keyClick() returns, so the two spies can be read at once without
    // waiting.
    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    qInstallMessageHandler(previous);
    EXPECT_EQ(placed.count(), 1);
    EXPECT_EQ(unplaced.count(), 0);
    // The command's file dialog is window-modal and does not block.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return answerer.rejectedDialogs == 1; }, TestSupport::kWindowWaitMs));
    for (const QString& warning : g_warnings) {
        EXPECT_FALSE(warning.contains(QStringLiteral("Ambiguous"))) << warning.toStdString();
    }
}

TEST_F(MainWindowTest, AltFourGivesFourViewsAndUndoReturnsToOne)
{
    // Uses the key and not the action, so the shortcut, the command and the layout switch are
    // covered together.
    QTest::keyClick(&window(), Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetFourViewWidget());
    EXPECT_EQ(window().GetCentralStack()->currentWidget(), window().GetFourViewWidget());
    EXPECT_TRUE(window().FourViewAction->isChecked());
    EXPECT_FALSE(window().OneViewAction->isChecked());
    // The same layout again records nothing.
    const std::size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    window().FourViewActionTriggered();
    // If the repeated command recorded a step, the Ctrl+Z below would undo that step first and the
    // window would stay in the four views.
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps);

    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetOneViewWidget());
    EXPECT_EQ(window().GetCentralStack()->currentWidget(), window().GetOneViewWidget());
    EXPECT_TRUE(window().OneViewAction->isChecked());
    EXPECT_FALSE(window().FourViewAction->isChecked());
    // The undone switch is kept as a step that can be repeated.
    EXPECT_TRUE(window().RedoAction->isEnabled());
}

// ---- Progress dialog and workers ----

// A job whose body the test gives.
class LambdaJob : public Vreo::Utils::ThreadJob
{
public:
    // The lambdas given here capture locals of the test by reference. That holds because RunJob()
    // returns after the worker has ended, while those locals still exist.
    explicit LambdaJob(std::function<void()> body) : m_body(std::move(body)) {}
    // Runs on the worker's thread, not on the one that owns the widgets. The bodies therefore call
    // nothing on the window but Init() and SetValue(), and share flags with the test as atomics.
    void DoThreadJob() override { m_body(); }

private:
    std::function<void()> m_body;
};

// Runs the job behind the shared dialog; fails the test when it does not end.
void RunJob(MainWindow& window, LambdaJob& job)
{
    std::atomic<bool> finished{false};
    // The watchdog fires from within the event loops that RunJob() runs. After 20 seconds it
    // records a failure and resets the dialog so that its loop can end, which turns a hang into a
    // failed test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&]() {
        if (!finished) {
            ADD_FAILURE() << "the progress dialog did not end";
            window.GetProgressDialog()->reset();
        }
    });
    watchdog.start(20000);
    // Blocks until the dialog has ended and the worker has finished. Whatever has to happen during
    // the job must be set up as a timer before this call.
    window.RunJob(&job);
    finished = true;
}

TEST_F(MainWindowTest, ProgressDialogAlwaysEnds)
{
    struct Case
    {
        const char* name;
        std::function<void(MainWindow&)> body;
    };
    // The dialog can't rely on the job's reports to end. The bodies give no report at all, a
    // maximum that comes too early, values outside the range, and a complete run from 0 to 5.
    const Case cases[] = {
        {"reports nothing", [](MainWindow&) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }},
        {"reaches its maximum early",
         [](MainWindow& w) {
             // With a range of 0 to 10, the value 10 is the maximum and may end the dialog at
             // once. The worker then sleeps another 150 ms, so the wait for it has to go on
             // without the dialog.
             w.Init(0, 10);
             w.SetValue(10);
             std::this_thread::sleep_for(std::chrono::milliseconds(150));
         }},
        {"reports out of range",
         [](MainWindow& w) {
             // Of the reports 5, -3 and 40, none equals the maximum of 10, so a dialog that waited
             // for exactly that value would stay open.
             w.Init(0, 10);
             w.SetValue(5);
             w.SetValue(-3);
             w.SetValue(40);
         }},
        {"reports its range and every step",
         [](MainWindow& w) {
             w.Init(0, 5);
             for (int i = 0; i <= 5; ++i) {
                 w.SetValue(i);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing by reference is enough, as the job has ended before the loop moves on to the
        // next case.
        LambdaJob job([&]() { c.body(window()); });
        RunJob(window(), job);
        EXPECT_FALSE(window().GetProgressDialog()->isVisible());
        ASSERT_NE(window().GetJobWorker(), nullptr);
        // The worker must be finished and not merely done with the dialog, because the job lives
        // on the stack and is destroyed at the end of this round.
        EXPECT_TRUE(window().GetJobWorker()->isFinished());
    }
}

TEST_F(MainWindowTest, ProgressDialogIsMadeOnceWithoutCancelButton)
{
    QProgressDialog* dialog = window().GetProgressDialog();
    // A second call gives the same dialog, so its range and value carry over from one job to the
    // next unless they are set again.
    EXPECT_EQ(window().GetProgressDialog(), dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    // Without a button there is nothing to click that would cancel a job.
    EXPECT_EQ(dialog->findChildren<QAbstractButton*>().size(), 0);
    // A plain QProgressDialog would end on Escape. The case below checks that this one stays.
    EXPECT_NE(qobject_cast<Vreo::App::ProgressDialog*>(dialog), nullptr);
}

TEST_F(MainWindowTest, EscapeAndCloseDoNothingWhileAJobRuns)
{
    // Written on the window's thread and read in the worker's loop, hence atomic.
    std::atomic<bool> release{false};
    bool visibleAfterEscape = false;
    bool visibleAfterClose = false;
    LambdaJob job([&]() {
        window().Init(0, 10);
        // 1 of 10 keeps the dialog well below its maximum, so it stays open for as long as the job
        // spins.
        window().SetValue(1);
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // Fires inside the dialog's modal loop while RunJob() blocks; 200 ms leave time for the dialog
    // to appear first.
    QTimer::singleShot(200, [&]() {
        QProgressDialog* dialog = window().GetProgressDialog();
        QTest::keyClick(dialog, Qt::Key_Escape);
        visibleAfterEscape = dialog->isVisible();
        dialog->close();
        visibleAfterClose = dialog->isVisible();
        // Released last. Once the worker ends the dialog is hidden, and a visibility read after
        // that would say nothing about Escape or close().
        release = true;
    });
    RunJob(window(), job);
    EXPECT_TRUE(visibleAfterEscape);
    EXPECT_TRUE(visibleAfterClose);
}

TEST_F(MainWindowTest, UserInputWaitsUntilTheWorkerHasEnded)
{
    // The job reaches its maximum at once, which ends the dialog, and goes on
    // working; a key press that arrives meanwhile must not start a command.
    std::atomic<bool> pressed{false};
    std::atomic<bool> release{false};
    bool switchedWhileRunning = false;
    LambdaJob job([&]() {
        window().Init(0, 1);
        window().SetValue(1);
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // Polled from the worker wait: the key goes once the modal loop has
    // returned (a window blocked by the dialog drops keys) and the window has
    // the focus again; the layout is looked at after many more rounds of the
    // wait, each of which would have delivered the key had it let input in.
    const int outerLoopLevel = QThread::currentThread()->loopLevel();
    // Limits the whole sequence, the wait for the focus as well as the rounds after the key press.
    QElapsedTimer elapsed;
    elapsed.start();
    int roundsSincePress = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        // Giving up has to release the job too, or the worker would spin on and RunJob() would
        // never return.
        if (elapsed.elapsed() > TestSupport::kWindowWaitMs) {
            ADD_FAILURE() << "the dialog did not end or the window did not get the focus back";
            release = true;
            poll.stop();
            return;
        }
        if (!pressed) {
            // loopLevel() counts the event loops running on this thread. The dialog's loop adds to
            // it, so being back at the level noted before RunJob() means that the loop has
            // returned and not just that the dialog is hidden.
            const bool dialogGone = QThread::currentThread()->loopLevel() == outerLoopLevel
                && QApplication::activeModalWidget() == nullptr && !window().GetProgressDialog()->isVisible();
            if (!dialogGone) {
                return;
            }
            // Without a window manager the focus of the window system may
            // stay with the dialog's closed window; ask for it as one would.
            if (QGuiApplication::focusWindow() != window().windowHandle()) {
                // The activation is not in effect at once, so the press is put off and the
                // conditions are looked at again on the next tick, 10 ms later.
                window().activateWindow();
                return;
            }
            // This queues the key as the platform would. QTest::keyClick() would deliver it
            // directly and so bypass the very filter for user input that is tested here.
            QWindowSystemInterface::handleKeyEvent(window().windowHandle(), QEvent::KeyPress, Qt::Key_4,
                                                   Qt::AltModifier, QStringLiteral("4"));
            QWindowSystemInterface::handleKeyEvent(window().windowHandle(), QEvent::KeyRelease, Qt::Key_4,
                                                   Qt::AltModifier, QStringLiteral("4"));
            pressed = true;
            return;
        }
        // The first 29 calls after the press return here and the 30th goes on, which at 10 ms per
        // tick is about 300 ms of waiting with the key in the queue.
        if (++roundsSincePress < 30) {
            return;
        }
        // Read before the release, so the worker is certainly still running at this moment.
        switchedWhileRunning = window().GetActiveViewWidget() != window().GetOneViewWidget();
        release = true;
        poll.stop();
    });
    poll.start(10);
    RunJob(window(), job);
    poll.stop();
    // If no key was sent, the unchanged layout proves nothing and the checks below would mislead.
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(switchedWhileRunning);
    // Afterwards the key is handled as usual.
    QApplication::setActiveWindow(&window());
    // Delivers the key that was held back. The four views must appear now, which shows that the
    // key was kept during the job and not thrown away.
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetFourViewWidget());
}

TEST_F(MainWindowTest, AWindowResizedWhileAJobHoldsTheViewsContextLaysOutItsViewsAfterwards)
{
    // An open study is drawn in the six views; a job takes the context of
    // the view drawn last.
    ModalAnswerer answerer(QMessageBox::Ok);
    window().OpenFileFromCommandLine(SamplePath(4000).toStdWString());
    ASSERT_NE(window().GetStudy(), nullptr);
    const Vreo::OpenGL::GLHelper& gl = Vreo::OpenGL::GLHelper::Instance();
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return gl.GetCurrentWidget() != nullptr && gl.GetCurrentWidget()->isVisible(); },
                        TestSupport::kWindowWaitMs))
        << "no view was drawn";
    // The view whose context is current is the one to watch, since its context is taken by the
    // job.
    auto* view = qobject_cast<Vreo::Components::GLWidget*>(gl.GetCurrentWidget());
    ASSERT_NE(view, nullptr);
    const QSize viewBefore = view->size();
    const QSize step(40, 30);
    const QSize room = window().screen()->availableGeometry().size();
    const QSize grown = window().size() + step;
    // Grows the window if the result fits the screen and shrinks it otherwise. With a step of 40
    // by 30, a window of 1200 by 900 becomes 1240 by 930 on a screen 1280 by 1024, but 1160 by 870
    // on one just 1220 wide.
    const QSize target = grown.width() <= room.width() && grown.height() <= room.height() ? grown
                                                                                          : window().size() - step;
    std::atomic<bool> release{false};
    LambdaJob job([&]() {
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // The window is resized (as its frame is dragged) while the job runs
    // with the view's context; the views get their new size meanwhile.
    QTimer::singleShot(100, [&]() { window().resize(target); });
    // The resize comes at 100 ms and the release at 400 ms, which leaves some 300 ms in which the
    // window and its views change size while the job still runs.
    QTimer::singleShot(400, [&]() { release = true; });
    RunJob(window(), job);
    // Lets the events still waiting from the resize through before the sizes are compared.
    QApplication::processEvents();
    EXPECT_EQ(window().size(), target);
    // If the view had kept its size, the check of the frame would pass without testing anything.
    ASSERT_NE(view->size(), viewBefore) << "the view kept its size";
    // Drawn at its new size once the context is back.
    const QImage frame = view->grabFrameBuffer();
    // The frame is measured in device pixels: at a ratio of 2, a view of 600 by 400 gives a
    // picture of 1200 by 800.
    EXPECT_EQ(frame.size(), view->size() * view->devicePixelRatioF());
}

// ---- Opening at start ----

TEST_F(MainWindowTest, OpensTheSampleStudyOnTheLoadWorker)
{
    const QString path = SamplePath(4000);
    // Taken while no study is open, so that the later comparison shows that opening changed the
    // title.
    const QString emptyTitle = window().windowTitle();
    // If loading fails, the error box is answered instead of blocking the test, and its text shows
    // up in the check below.
    ModalAnswerer answerer(QMessageBox::Ok);
    window().OpenFileFromCommandLine(path.toStdWString());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(window().GetStudy(), nullptr);
    ASSERT_NE(window().GetLoadWorker(), nullptr);
    EXPECT_TRUE(window().GetLoadWorker()->isFinished());
    Vreo::Geometry::Geometry* model = window().GetStudy()->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->objects.size(), 2u);
    EXPECT_NE(window().windowTitle(), emptyTitle);
    EXPECT_TRUE(window().windowTitle().contains(QStringLiteral("sample4000")));
    // An opened study is shown in the six views.
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetSixViewWidget());
    EXPECT_FALSE(window().GetProgressDialog()->isVisible());
}

// A layout first used while a study is open is bound to it like the others;
// the getters make the layouts not used yet in their places of the stack.
TEST_F(MainWindowTest, ALayoutFirstUsedWithAStudyOpenIsBoundToIt)
{
    using Vreo::App::ViewLayout;
    using Vreo::Components::GLWidget;
    using Vreo::Components::ViewLayoutKind;
    // No case before this one may use the two views, as a layout that has been made stays made and
    // this would then fail.
    ASSERT_EQ(window().MadeViewLayout(ViewLayoutKind::kTwoViews), nullptr);
    ModalAnswerer answerer(QMessageBox::Ok);
    window().OpenFileFromCommandLine(SamplePath(4000).toStdWString());
    Vreo::Studies::Study* study = window().GetStudy();
    ASSERT_NE(study, nullptr);
    ViewLayout* six = window().MadeViewLayout(ViewLayoutKind::kSixViews);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(window().GetActiveViewWidget(), six);
    // Counted before the switch; the two views are then expected to add exactly two widgets.
    const int views = window().findChildren<GLWidget*>().size();
    EXPECT_EQ(window().MadeViewLayout(ViewLayoutKind::kTwoViews), nullptr);

    window().DoubleViewActionTriggered();
    // Asks without making, so a null result would show that the command itself did not make the
    // layout.
    ViewLayout* two = window().MadeViewLayout(ViewLayoutKind::kTwoViews);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(window().findChildren<GLWidget*>().size(), views + 2);
    EXPECT_EQ(window().GetActiveViewWidget(), two);
    EXPECT_EQ(window().GetCentralStack()->currentWidget(), two);
    EXPECT_TRUE(window().DoubleViewAction->isChecked());
    EXPECT_FALSE(window().SixViewAction->isChecked());
    EXPECT_EQ(two->GetStudy(), study);
    ASSERT_EQ(two->GetViews().size(), 2u);
    for (GLWidget* view : two->GetViews()) {
        EXPECT_EQ(view->GetStudy(), study);
    }
    // Undo goes back to the six views it came from. Xvfb has no window
    // manager to give the window back its activation after the load's
    // progress dialog, and shortcuts go to the active window.
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    // The same object as before and not a new one: undo goes back to the layout that was already
    // made.
    EXPECT_EQ(window().GetActiveViewWidget(), six);

    // Calling the getters is part of the test, as it makes the layouts that are still missing. The
    // list gives the fixed places in the stack: the six views were made before the two views and
    // still come after them.
    const std::vector<ViewLayout*> order = {
        window().GetOneViewWidget(),    window().GetFourViewWidget(),   window().GetDoubleViewWidget(),
        window().GetSixViewWidget(),    window().GetCustomViewWidget(), window().GetOcclusionViewWidget(),
        window().GetSuperimpositionViewWidget()};
    ASSERT_EQ(window().GetCentralStack()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(window().GetCentralStack()->widget(i), order[size_t(i)]) << i;
        // Layouts that the getters have only just made must have the open study too, although they
        // have never been shown.
        EXPECT_EQ(order[size_t(i)]->GetStudy(), study) << i;
    }
    // Adding widgets to the stack, even in front of the current one, must not change which layout
    // is shown or checked.
    EXPECT_EQ(window().GetActiveViewWidget(), six);
    EXPECT_TRUE(window().SixViewAction->isChecked());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, AFileThatCannotBeLoadedShowsOneErrorAndLeavesNoStudy)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.qzt"));
    {
        // The block closes the file, so all 3000 bytes are on disk before the window tries to read
        // them.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x5a'));
    }
    for (const QString& path : {dir.filePath(QStringLiteral("missing.qzt")), broken}) {
        SCOPED_TRACE(path.toStdString());
        // A new answerer for each path, so the list compared below holds the messages of this one
        // load and a second error box would be noticed.
        ModalAnswerer answerer(QMessageBox::Ok);
        window().OpenFileFromCommandLine(path.toStdWString());
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Loading error|Error during loading model file")});
        EXPECT_EQ(window().GetStudy(), nullptr);
        EXPECT_FALSE(window().GetProgressDialog()->isVisible());
    }
    ModalAnswerer answerer(QMessageBox::Ok);
    // An empty path is not an error: there is nothing to open, and no message appears.
    window().OpenFileFromCommandLine(std::wstring());
    EXPECT_TRUE(answerer.messages.isEmpty());
}

// The file named at start is read while the window is shown; the open then
// takes the read study, also when the reading ended before the open waits.
TEST_F(MainWindowTest, AFileReadAheadAtStartIsTakenByTheOpen)
{
    using Vreo::Components::ViewLayoutKind;
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.qzt"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x5a'));
    }
    const QString sample = SamplePath(4000);
    const QString other = SamplePath(500);
    struct Case
    {
        QString readAhead;
        QString opened;
        bool waitForTheEnd; // the reading ends before the open
        QStringList messages;
        QString title;      // part of the title after the open; empty: no study
    };
    const QStringList loadError = {QStringLiteral("Loading error|Error during loading model file")};
    // The last row opens a file other than the one read ahead. The title must name the opened one,
    // and "sample4000" does not contain "sample500", so the study read ahead can't pass for it.
    const Case cases[] = {
        {sample, sample, true, {}, QStringLiteral("sample4000")},
        {sample, sample, false, {}, QStringLiteral("sample4000")},
        {broken, broken, true, loadError, QString()},
        {sample, other, true, {}, QStringLiteral("sample500")},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        // Removes the study of the previous round, which could otherwise be taken for a result of
        // this one.
        window().SetStudy(nullptr);
        ModalAnswerer answerer(QMessageBox::Ok);
        // Starts the reading and returns; the study is not set in the window until the open below.
        window().ReadAheadFileFromCommandLine(c.readAhead.toStdWString());
        ASSERT_TRUE(window().IsWorkerRunning());
        ASSERT_NE(window().GetLoadWorker(), nullptr);
        // Commands wait for the open, and the window does not close meanwhile.
        EXPECT_FALSE(window().close());
        if (c.waitForTheEnd) {
            // Events are processed while waiting, so what the worker sends to this thread arrives
            // before the open. The short sleep keeps the loop from using a whole core.
            while (!window().GetLoadWorker()->isFinished()) {
                QCoreApplication::processEvents();
                QThread::msleep(1);
            }
            // One more round for events posted between the last pass and the worker's end.
            QCoreApplication::processEvents();
        }
        window().OpenFileFromCommandLine(c.opened.toStdWString());
        EXPECT_EQ(answerer.messages, c.messages);
        EXPECT_FALSE(window().IsWorkerRunning());
        EXPECT_TRUE(window().GetLoadWorker()->isFinished());
        EXPECT_FALSE(window().GetProgressDialog()->isVisible());
        if (c.title.isEmpty()) {
            EXPECT_EQ(window().GetStudy(), nullptr);
            // A file that can't be loaded leaves no study, so there is no title, geometry or
            // layout to check.
            continue;
        }
        ASSERT_NE(window().GetStudy(), nullptr);
        EXPECT_TRUE(window().windowTitle().contains(c.title)) << window().windowTitle().toStdString();
        EXPECT_EQ(window().GetStudy()->GetCurrentGeometry()->objects.size(), 2u);
        // MadeViewLayout() is used so that the check itself can't make the six views.
        EXPECT_EQ(window().GetActiveViewWidget(), window().MadeViewLayout(ViewLayoutKind::kSixViews));
        EXPECT_EQ(window().GetActiveViewWidget()->GetStudy(), window().GetStudy());
    }
    window().SetStudy(nullptr);
}

// ---- Closing a modified study ----

TEST_F(MainWindowTest, ClosingAModifiedStudyAsksToSave)
{
    QTemporaryDir dir;
    struct Case
    {
        QMessageBox::StandardButton answer;
        bool hasStudyFile;
        // Whether the study is gone from the window after the command.
        bool closed;
    };
    // The study stays open whenever it was not saved and the user did not decline to save: Cancel
    // keeps it, and so does Yes without a file name once the file dialog has been rejected.
    const Case cases[] = {
        {QMessageBox::No, false, true},
        {QMessageBox::Cancel, false, false},
        {QMessageBox::Yes, false, false}, // the save dialog is cancelled: still modified
        {QMessageBox::Yes, true, true},   // saved under its name, then closed
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const QString file = dir.filePath(QStringLiteral("study%1.qzt").arg(index++));
        if (c.hasStudyFile) {
            ASSERT_TRUE(Vreo::App::WriteSampleStudy(file.toStdWString(), 500));
            // Lives just for this block, so it is gone before the answerer of the question is made
            // and the two never compete for one box.
            ModalAnswerer none(QMessageBox::Ok);
            window().OpenFileFromCommandLine(file.toStdWString());
            ASSERT_NE(window().GetStudy(), nullptr);
            // A study read from its file counts as saved; give it a change.
            window().GetStudy()->SetModified();
        } else {
            // Handed over to the window; the test does not delete it.
            auto* study = new Vreo::Studies::Study(true);
            window().SetStudy(study);
        }
        ASSERT_TRUE(window().GetStudy()->IsModified());
        // Kept for comparing the address and not dereferenced later, because the study may no
        // longer exist once it has been closed.
        Vreo::Studies::Study* before = window().GetStudy();
        ModalAnswerer answerer(c.answer);
        window().CloseStudyActionTriggered();
        ASSERT_FALSE(answerer.messages.isEmpty());
        EXPECT_EQ(answerer.messages.first(), QStringLiteral("Modified model file|Do you want to save model file ?"));
        EXPECT_EQ(window().GetStudy() == nullptr, c.closed);
        if (!c.closed) {
            EXPECT_EQ(window().GetStudy(), before);
        }
        if (c.answer == QMessageBox::Yes && !c.hasStudyFile) {
            // A study without a file name needs a file dialog to be saved. It must appear exactly
            // once: rejecting it ends the attempt and doesn't bring it up again.
            EXPECT_EQ(answerer.rejectedDialogs, 1);
        }
        if (c.hasStudyFile) {
            EXPECT_TRUE(QFile::exists(file));
        }
    }
    // An unmodified study (as read from its file) closes without a question.
    {
        ModalAnswerer none(QMessageBox::Ok);
        window().OpenFileFromCommandLine(SamplePath(500).toStdWString());
    }
    ASSERT_NE(window().GetStudy(), nullptr);
    EXPECT_FALSE(window().GetStudy()->IsModified());
    // Cancel on purpose: should a question appear after all, the study would stay open and the
    // last check would fail along with the one on the messages.
    ModalAnswerer answerer(QMessageBox::Cancel);
    window().CloseStudyActionTriggered();
    EXPECT_TRUE(answerer.messages.isEmpty());
    EXPECT_EQ(window().GetStudy(), nullptr);
}

TEST_F(MainWindowTest, PathsBesideTheProgramUseNativeSeparatorsAndNoCdStart)
{
    EXPECT_FALSE(MainWindow::IsRunningFromCD());
    const QString cd = QString::fromStdWString(MainWindow::GetCDStudyPath());
    // The expected ending is converted in the same way as the path. On the X platforms used here
    // the separator is "/", so the path must not contain a backslash.
    EXPECT_TRUE(cd.endsWith(QDir::toNativeSeparators(QStringLiteral("../study/study.q7s"))));
    EXPECT_FALSE(cd.contains(QLatin1Char('\\')));
}

// The command shows the history as a modal child of the window, OK ends it,
// and the dialog is gone once the command returns.
TEST_F(MainWindowTest, VersionHistoryListsEveryVersionNewestFirstAndIsDeletedAfterOk)
{
    using Vreo::Components::VersionHistoryDialog;
    // Turns null by itself when the dialog is deleted, which is how the test can tell at the end
    // that it is gone.
    QPointer<VersionHistoryDialog> shown;
    QString text;
    // These two start with the opposite of what is expected, so they can't pass unless the poll
    // has filled them in.
    bool readOnly = false;
    bool wraps = true;
    QTimer poll;
    // The command blocks in the dialog's loop and the dialog is deleted afterwards, so everything
    // about it has to be read here, before the click on Ok.
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto* dialog = qobject_cast<VersionHistoryDialog*>(QApplication::activeModalWidget());
        // The test on `shown` keeps a later tick from handling the same dialog twice.
        if (dialog == nullptr || !dialog->isVisible() || shown != nullptr) {
            return;
        }
        shown = dialog;
        text = dialog->GetTextView()->toPlainText();
        readOnly = dialog->GetTextView()->isReadOnly();
        wraps = dialog->GetTextView()->lineWrapMode() != QTextEdit::NoWrap;
        EXPECT_EQ(dialog->parentWidget(), &window());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Version history"));
        // Equal minimum and maximum sizes mean that the dialog can't be resized.
        EXPECT_EQ(dialog->minimumSize(), QSize(570, 700));
        EXPECT_EQ(dialog->maximumSize(), QSize(570, 700));
        EXPECT_EQ(dialog->GetTextView()->size(), QSize(560, 650));
        EXPECT_EQ(dialog->GetOkButton()->text(), QStringLiteral("Ok"));
        QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    });
    poll.start(20);
    window().VersionHistoryActionTriggered();
    poll.stop();

    // This comes first, because `shown` is also null when the dialog was never seen, and the next
    // check would then pass for the wrong reason.
    ASSERT_FALSE(text.isEmpty()) << "the dialog was not shown modally";
    EXPECT_TRUE(shown.isNull()) << "the dialog outlived its command";
    EXPECT_TRUE(window().findChildren<VersionHistoryDialog*>().isEmpty());
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(wraps);

    // Heading, empty line, "- " changes, an empty line before the next heading.
    const struct
    {
        const char* version;
        int changes;
    } expected[] = {{"3.0", 37}, {"2.8", 24}, {"2.6", 20}, {"2.4", 18},
                    {"2.0", 17}, {"1.6", 14}, {"1.4", 12}, {"1.2", 11}};
    const QStringList lines = text.split(QLatin1Char('\n'));
    int at = 0;
    int total = 0;
    for (const auto& v : expected) {
        // The first heading has no empty line in front of it.
        if (at > 0) {
            ASSERT_LT(at, lines.size());
            EXPECT_TRUE(lines[at++].isEmpty()) << "no empty line before " << v.version;
        }
        // Two lines are read next, the heading and the empty line below it, so both must exist.
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at++], QStringLiteral("Vreo version ") + QLatin1String(v.version));
        EXPECT_TRUE(lines[at++].isEmpty());
        int changes = 0;
        while (at < lines.size() && lines[at].startsWith(QStringLiteral("- "))) {
            // The mark "- " is two characters long, so a longer line has some text after it.
            EXPECT_GT(lines[at].size(), 2) << "empty change in " << v.version;
            ++changes;
            ++at;
        }
        EXPECT_EQ(changes, v.changes) << v.version;
        total += changes;
    }
    // Nothing may follow the last change, not even an empty line. With 153 changes, two lines per
    // heading block and seven empty lines between the eight versions, that makes 176 lines.
    EXPECT_EQ(at, lines.size()) << "text after the oldest version";
    // The sum of the counts in the table, 37 + 24 + 20 + 18 + 17 + 14 + 12 + 11.
    EXPECT_EQ(total, 153);
}

} // namespace

// The sample study's cephalogram carries a finished analysis: the
// cephalometry tab lists its points and its results table shows its values.
TEST_F(MainWindowTest, TheCephalometryTabShowsTheSampleAnalysis)
{
    ModalAnswerer answerer(QMessageBox::Ok);
    window().OpenFileFromCommandLine(SamplePath(500).toStdWString());
    ASSERT_NE(window().GetStudy(), nullptr);
    window().ShowTabCefalometryAction->trigger();
    // Index 9 is the cephalometry page, the same number that the tab action case expects for this
    // action.
    auto* tab = qobject_cast<Vreo::Components::CephalometryTabWidget*>(window().GetTabList()[9]);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    // The wizard page is chosen before the update, so that the update finds it as the current
    // page.
    tab->GetToolBox()->setCurrentIndex(Vreo::Components::CephalometryTabWidget::kWizard);
    window().UpdateComponents();
    // ASSERT, because item(0) and item(3) are dereferenced below and would be null in a shorter
    // list.
    ASSERT_EQ(tab->GetPointsList()->count(), 4);
    EXPECT_EQ(tab->GetPointsList()->item(0)->text(), QStringLiteral("Sella [ S ]"));
    EXPECT_EQ(tab->GetPointsList()->item(3)->foreground().color(), QColor(0, 180, 0));
    EXPECT_FALSE(tab->GetNextButton()->isEnabled());
    // The table is shown before it is asked for, and the pointer is checked before its contents
    // are read.
    tab->ShowLiveTable(true);
    ASSERT_NE(tab->GetLiveTable(), nullptr);
    EXPECT_TRUE(tab->GetLiveTable()->isVisible());
    // Calibrated: the length has its value.
    EXPECT_NE(tab->GetLiveTable()->GetModel()->item(3, 3)->text(), QStringLiteral("-"));
    // Off unless the variable is set. The pictures are for looking at and nothing is compared with
    // them; the wait gives the windows time to be painted before they are grabbed.
    if (qEnvironmentVariableIsSet("MIROVA_SHOTS")) {
        QTest::qWait(300);
        window().grab().save(QStringLiteral("/tmp/ceph_shot_window.png"));
        tab->GetLiveTable()->grab().save(QStringLiteral("/tmp/ceph_shot_live.png"));
    }
    // The live table floats apart from the main window, so it is hidden here and doesn't stay open
    // over whatever runs next.
    tab->HideFloatingWindows();
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}
