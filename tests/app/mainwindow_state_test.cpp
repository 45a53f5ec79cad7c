// The main window's one refresh of every action and tab state: a table of study
// kinds against enabled, checked and visible states, the cephalometry mode, the
// model menu and the object modes of a selected tooth.

#include "app/mainwindow.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QStackedLayout>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Studies::Study;

namespace {

// The window is built once and shared by the tests of this suite, so each test inherits what the
// last one left. SetUp brings the tab, study, layout and history back to a known start; a test
// that changes other state has to restore it itself.
class MainWindowStateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Settings* settings = Settings::GetInstance();
        // The language is fixed before the window is built, because the model menu test compares
        // literal English texts.
        settings->Language = 1;
        settings->DisableUpdate = true;
        // Paths stored in the settings could make the last opened entries visible, while the table
        // expects the first of them hidden in every column.
        for (QString& path : settings->LastOpenedModels)
            path.clear();
        s_window = new MainWindow();
        s_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window, TestSupport::kWindowWaitMs));
    }

    static void TearDownTestSuite()
    {
        delete s_window;
        s_window = nullptr;
    }

    // The notes tab comes first, because the cephalometry tab holds the layout at one view while
    // it is shown. The one view is chosen after the study is dropped, and the history is cleared
    // last, so that nothing from the earlier steps remains to be undone. The table test also calls
    // this by hand between columns.
    void SetUp() override
    {
        w().ShowTabNotesAction->trigger();
        w().SetStudy(nullptr);
        w().OneViewActionTriggered();
        Vreo::History::HistoryManager::Instance().Clear();
    }

    static MainWindow& w() { return *s_window; }

    // A study of one empty model; kind 1 comparison, 2 zero model.
    static Study* MakeStudy(int kind)
    {
        // The caller passes the raw pointer on to SetStudy, and no test deletes it afterwards.
        auto* study = new Study(true);
        if (kind == 1) {
            // Both source studies are locals that end with this block, before the caller gets the
            // comparison.
            Study a(true), b(true);
            EXPECT_TRUE(study->AddComparisonModel(&a, &b));
        } else if (kind == 2) {
            study->SetZeroModel(true);
        }
        return study;
    }

    // Enabled, checked and visible of every action of the window, by object.
    static std::map<QAction*, int> Snapshot()
    {
        std::map<QAction*, int> states;
        // The search covers nested children as well. The three states are packed into bits: an
        // enabled, visible, unchecked action gives 1 + 4 = 5, and checking it gives 7.
        for (QAction* a : w().findChildren<QAction*>())
            states[a] = (a->isEnabled() ? 1 : 0) | (a->isChecked() ? 2 : 0) | (a->isVisible() ? 4 : 0);
        return states;
    }

    static MainWindow* s_window;
};

MainWindow* MainWindowStateTest::s_window = nullptr;

enum Expect { kOff = 0, kOn = 1, kSkip = 2 };

// One line of the table: an action, the property to read from it, and the expected value for each
// column. The action is a function, so the pointer is fetched from the window anew at each check.
struct Row
{
    const char* name;
    std::function<QAction*()> action;
    std::function<bool(const QAction*)> state;
    // The order is that of the columns 0 to 4 and must match the array built from these fields in
    // the loop.
    Expect noStudy, plain, comparison, zero, cephShown;
};

// These three wrap QAction's getters as plain functions, so that a row can name the property it
// tests. The same action can then be tested for different properties in different rows.
bool Enabled(const QAction* a) { return a->isEnabled(); }
bool Visible(const QAction* a) { return a->isVisible(); }
bool Checked(const QAction* a) { return a->isChecked(); }

TEST_F(MainWindowStateTest, StatesFollowTheStudyKindAndTheShownTab)
{
    MainWindow& m = w();
    // Columns: no study, a plain study, a comparison, a zero model, the
    // cephalometry tab shown over a plain study.
    const Row rows[] = {
        {"Hide bases", [&] { return m.HideBasesAction; }, Enabled, kOff, kOn, kOff, kOn, kOff},
        {"Show Maxilla", [&] { return m.UpperJawAction; }, Enabled, kOff, kOn, kOn, kOn, kOff},
        {"Show Grid", [&] { return m.ShowGridAction; }, Enabled, kOff, kOn, kOn, kOn, kOff},
        {"Save model file as", [&] { return m.SaveStudyAsAction; }, Enabled, kOff, kOn, kOn, kOn, kOn},
        {"Save model file (no file)", [&] { return m.SaveStudyAction; }, Enabled, kOff, kOff, kOff, kOff, kOff},
        {"Print occlusion", [&] { return m.PrintOcclusionAction; }, Enabled, kOff, kOn, kOff, kOn, kOn},
        {"Print 1:1 front", [&] { return m.Print1To1FrontAction; }, Enabled, kOff, kOn, kOn, kOn, kOn},
        {"Print measurements", [&] { return m.PrintMeasurementsAction; }, Enabled, kOff, kOn, kOn, kOff, kOn},
        {"Open next model", [&] { return m.OpenNextModelAction; }, Enabled, kOff, kOn, kOff, kOn, kOn},
        {"Manage models", [&] { return m.MenageModelsAction; }, Enabled, kOff, kOn, kOff, kOn, kOn},
        {"Cancel superimposition", [&] { return m.CancelSuperImposeModelsAction; }, Enabled, kOff, kOff, kOff, kOff,
         kOff},
        {"Superimposition view", [&] { return m.SuperimpositionViewAction; }, Visible, kOff, kOff, kOn, kOff, kOff},
        {"Occlusion view", [&] { return m.OcclusionViewAction; }, Enabled, kOn, kOn, kOff, kOn, kOff},
        {"Four views", [&] { return m.FourViewAction; }, Enabled, kOn, kOn, kOn, kOn, kOff},
        // An opened study shows in the six views; the cephalometry tab takes the one view.
        {"One view checked", [&] { return m.OneViewAction; }, Checked, kOn, kOff, kOff, kOff, kOn},
        {"Six views checked", [&] { return m.SixViewAction; }, Checked, kOff, kOn, kOn, kOn, kOff},
        {"Pan", [&] { return m.TranslateViewAction; }, Enabled, kOn, kOn, kOn, kOn, kOn},
        {"Zoom", [&] { return m.ScaleViewAction; }, Enabled, kOn, kOn, kOn, kOn, kOn},
        {"Rotate", [&] { return m.RotateViewAction; }, Enabled, kOn, kOn, kOn, kOn, kOff},
        {"Front view", [&] { return m.FrontViewAction; }, Enabled, kOff, kOn, kOn, kOn, kOff},
        {"Left view", [&] { return m.LeftViewAction; }, Enabled, kOff, kOn, kOn, kOn, kOn},
        {"Rotate object", [&] { return m.RotateObjectAction; }, Visible, kOff, kOn, kOn, kOn, kOn},
        {"Point to point", [&] { return m.PointToPointMeasurementAction; }, Enabled, kOff, kOn, kOn, kOff, kOn},
        {"Reference point", [&] { return m.ReferencePointMeasurementAction; }, Enabled, kOff, kOn, kOn, kOn, kOn},
        {"Point to plane", [&] { return m.PointToPlaneMeasurementAction; }, Enabled, kOff, kOff, kOff, kOff, kOff},
        {"Undo", [&] { return m.UndoAction; }, Enabled, kOff, kOff, kOff, kOff, kOff},
        {"Last opened 0", [&] { return m.LastOpenedModel0Action; }, Visible, kOff, kOff, kOff, kOff, kOff},
        {"Aligners tab action", [&] { return m.ShowTabAlignersAction; }, Visible, kOff, kOff, kOff, kOff, kOff},
    };
    // There is no value for the shown cephalometry tab: the tabs are checked for the first four
    // columns only.
    struct Tab
    {
        const char* name;
        QWidget* tab;
        Expect noStudy, plain, comparison, zero;
    };
    // Tabs without a getter of their own are taken by position from GetTabList, so a change to
    // that list's order must be followed here.
    const Tab tabs[] = {
        {"notes", m.GetTabList()[4], kOff, kOn, kOn, kOn},
        {"measurements", m.GetMeasurementsTab(), kOff, kOn, kOn, kOff},
        {"analysis", m.GetTabList()[1], kOff, kOn, kOff, kOff},
        {"segmentation", m.GetContourTab(), kOff, kOn, kOff, kOff},
        {"cephalometry", m.GetTabList()[9], kOn, kOn, kOff, kOn},
    };

    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        // The framework runs SetUp once per test, not once per column. Without this call a column
        // would start with the study and tab of the one before.
        SetUp();
        // Column 2 takes the comparison (kind 1) and column 3 the zero model (kind 2); columns 1
        // and 4 take a plain study, and column 0 stays without one.
        if (column >= 1)
            m.SetStudy(MakeStudy(column == 2 ? 1 : column == 3 ? 2 : 0));
        // The tab is shown after the study is set, so this column tests a tab opened over a plain
        // study that already has its six views.
        if (column == 4)
            m.ShowTabCefalometryAction->trigger();
        m.UpdateComponents();
        for (const Row& row : rows) {
            const Expect e[5] = {row.noStudy, row.plain, row.comparison, row.zero, row.cephShown};
            if (e[column] == kSkip)
                continue;
            // The state is compared with a bool, so a mismatch fails in both directions: an action
            // that should be off but is on is caught too. The row name and the traced column
            // identify the cell.
            EXPECT_EQ(row.state(row.action()), e[column] == kOn) << row.name;
        }
        if (column < 4) {
            for (const Tab& t : tabs) {
                const Expect e[4] = {t.noStudy, t.plain, t.comparison, t.zero};
                EXPECT_EQ(t.tab->isEnabled(), e[column] == kOn) << t.name;
            }
        }
        // Exactly one layout action is checked.
        int checked = 0;
        // Counting over all the layouts catches both a stale check mark left beside the new one
        // and a state with none, which the rows on single actions could miss.
        for (QAction* a : {m.OneViewAction, m.DoubleViewAction, m.FourViewAction, m.SixViewAction,
                           m.CustomViewAction, m.OcclusionViewAction, m.SuperimpositionViewAction})
            checked += a->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
        // Two refreshes equal one.
        const auto once = Snapshot();
        m.UpdateComponents();
        // The maps compare by action as well as by state, so an action created or removed by the
        // second refresh would fail here too.
        EXPECT_TRUE(once == Snapshot());
    }
}

// The test goes from four views to the cephalometry tab and back. It checks that entering the tab
// changes the layout, the models' display and the mouse mode together, and that leaving it undoes
// all three.
TEST_F(MainWindowStateTest, CephalometryTabTakesTheOneViewFromTheSideAndGivesItBack)
{
    MainWindow& m = w();
    m.SetStudy(MakeStudy(0));
    // Opening a study brings up the six views, so four views are chosen after SetStudy. That makes
    // the layout to be restored differ from the default.
    m.FourViewActionTriggered();
    ASSERT_EQ(m.GetActiveViewWidget(), m.GetFourViewWidget());
    m.ShowTabCefalometryAction->trigger();
    EXPECT_EQ(m.GetActiveViewWidget(), m.GetOneViewWidget());
    EXPECT_TRUE(m.OneViewAction->isChecked());
    EXPECT_FALSE(m.FourViewAction->isChecked());
    auto* one = m.GetOneViewWidget();
    // The view is the one of the one-view widget, which is kept in a variable because the same
    // widget is checked again once it is no longer active.
    EXPECT_FALSE(one->AreModelsShown(one->GetViews().front()));
    // The mouse mode is 0 while the tab is shown and 1 after it is left, when the rotate action is
    // checked again. The table expects that action to be disabled in between.
    EXPECT_EQ(one->GetViewMouseMode(), 0);
    EXPECT_FALSE(m.FourViewAction->isEnabled());
    EXPECT_FALSE(m.BothJawAction->isEnabled());

    m.ShowTabNotesAction->trigger();
    // The layout the user had comes back; the one view shows the models again.
    EXPECT_EQ(m.GetActiveViewWidget(), m.GetFourViewWidget());
    EXPECT_TRUE(m.FourViewAction->isChecked());
    EXPECT_TRUE(one->AreModelsShown(one->GetViews().front()));
    EXPECT_EQ(one->GetViewMouseMode(), 1);
    EXPECT_TRUE(m.FourViewAction->isEnabled());
    EXPECT_TRUE(m.BothJawAction->isEnabled());
    EXPECT_TRUE(m.RotateViewAction->isChecked());
}

// The switch to one view belongs to the moment the tab is shown, not to its being shown. A refresh
// must therefore leave a layout alone that the user picked later.
TEST_F(MainWindowStateTest, SegmentationTabSwitchesToOneViewOnItsFirstShowing)
{
    MainWindow& m = w();
    m.SetStudy(MakeStudy(0));
    m.FourViewActionTriggered();
    m.ShowTabSetupAction->trigger();
    EXPECT_EQ(m.GetActiveViewWidget(), m.GetOneViewWidget());
    EXPECT_TRUE(m.OneViewAction->isChecked());
    EXPECT_TRUE(m.SetupStepAction->isEnabled());
    // While it stays shown the user may pick another layout.
    m.FourViewActionTriggered();
    // If the refresh itself forced the one view, this call would take the four views away again
    // and the next check would fail.
    m.UpdateComponents();
    EXPECT_EQ(m.GetActiveViewWidget(), m.GetFourViewWidget());
    m.ShowTabNotesAction->trigger();
    // The step action is available only with its tab: enabled above while the tab was shown,
    // disabled once another one is.
    EXPECT_FALSE(m.SetupStepAction->isEnabled());
}

// The letter and the stored number of an entry both follow the model's position in the study:
// index 0 is A, 1 is B and 2 is C.
TEST_F(MainWindowStateTest, ModelMenuListsLetteredEntriesAndSelectsByIndex)
{
    MainWindow& m = w();
    Study* study = MakeStudy(0);
    // The study already has its first model at index 0, so these two take the indexes 1 and 2.
    for (const wchar_t* name : {L"second", L"third"}) {
        auto model = study->NewGeometry(true, false);
        model->SetGeometryName(name);
        study->AddGeometry(model);
    }
    // The first model gets its name before SetStudy, so the menu has the names of all three when
    // the study is shown.
    study->GetGeometry(0)->SetGeometryName(L"first");
    m.SetStudy(study);
    QStringList texts;
    // A separator is written as "---", so the comparison also fixes its place between the fixed
    // entries and the models.
    for (QAction* a : m.ManageModelsMenu->actions())
        texts << (a->isSeparator() ? QStringLiteral("---") : a->text());
    EXPECT_EQ(texts, (QStringList{"Open next model", "Manage models", "Superimpose models", "Cancel superimposition",
                                  "---", "A - first", "B - second", "C - third"}));
    QAction* c = m.ManageModelsMenu->actions().last();
    EXPECT_FALSE(c->isCheckable());
    // The index travels in the action's data, so selection does not depend on the text or on the
    // place in the menu, where the third model is the eighth entry.
    EXPECT_EQ(c->data().toUInt(), 2u);
    c->trigger();
    EXPECT_EQ(study->GetCurrentGeometryIndex(), 2u);
    // A fixed entry carries no index: it must not select model 0.
    m.ManageModelsMenu->actions().first()->setEnabled(false);
    // The signal is emitted by hand because trigger() does nothing on a disabled action. An empty
    // QVariant converts to 0, so a handler that skipped the check for data would move the
    // selection from 2 to model 0.
    emit m.ManageModelsMenu->triggered(m.ManageModelsMenu->actions().first());
    EXPECT_EQ(study->GetCurrentGeometryIndex(), 2u);
}

// The refresh has to do more than disable the scale action: a scale mode that was already active
// when the tooth was selected must be replaced too.
TEST_F(MainWindowStateTest, SelectedToothCannotBeScaled)
{
    MainWindow& m = w();
    Study* study = MakeStudy(0);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    auto* tooth = new Vreo::Geometry::GeometryObject(model, false);
    // The code, 11 * 256 = 2816, is the same value that selectedObjectId gets below; the two must
    // agree for the selection to find this tooth.
    tooth->SetTypeCode(11 * 256);
    tooth->AddObserver(model);
    model->objects.push_back(tooth);
    m.SetStudy(study);
    auto* layout = m.GetActiveViewWidget();
    // Mode 4 is the one that the checked scale action stands for, as the check after the refresh
    // shows.
    layout->SetObjectMouseModeNoUndo(4);
    m.UpdateComponents();
    EXPECT_TRUE(m.ScaleObjectAction->isChecked()); // nothing selected: the mode stays

    // The selection is made directly in the model's parameters, so nothing refreshes the window
    // until the explicit call below.
    model->parameters.objectSelectionMode = true;
    model->parameters.selectedObjectId = 11 * 256;
    // Without a selection the mode would stay, as shown above, so the test stops here if the
    // parameters do not lead to the tooth.
    ASSERT_EQ(model->GetSelectedGeometryObject(), tooth);
    m.UpdateComponents();
    EXPECT_FALSE(m.ScaleObjectAction->isEnabled());
    // The mode falls from 4 to 1, which goes with the rotate action, so the tooth keeps a usable
    // mode.
    EXPECT_EQ(layout->GetObjectMouseMode(), 1);
    EXPECT_TRUE(m.RotateObjectAction->isChecked());
    EXPECT_FALSE(m.ScaleObjectAction->isChecked());
}

} // namespace
