// A click on a side tab button shows the tab with one repaint of each shown
// view: the repaints the tabs ask for while they are switched are not made one
// by one, and the one that is made shows the tab's own view state. The cursor
// is busy while a command runs longer than the delay, and plain while its
// dialog waits.

#include "app/busycursor.h"
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "components/dialogs/segmentationdialogs.h"
#include "filedialoganswer.h"
#include "menuclicks.h"
#include "quietdialogs.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::Components::GLWidget;

namespace {

// The views repaint on their own window only on a real window system.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// The paint events each watched view receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const std::vector<GLWidget*>& views)
    {
        for (GLWidget* view : views) {
            counts[view] = 0;
            view->installEventFilter(this);
        }
    }
    ~PaintCounter() override
    {
        for (const auto& entry : counts)
            entry.first->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto it = counts.find(static_cast<GLWidget*>(watched));
            if (it != counts.end())
                ++it->second;
        }
        return false;
    }

    std::map<GLWidget*, int> counts;
};

// The paint events each widget under a watched one receives.
class WidgetPaintCounter : public QObject
{
public:
    explicit WidgetPaintCounter(QWidget* under) : m_under(under) { qApp->installEventFilter(this); }
    ~WidgetPaintCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_under->isAncestorOf(static_cast<QWidget*>(watched)))
            ++counts[static_cast<QWidget*>(watched)];
        return false;
    }

    std::map<QWidget*, int> counts;

private:
    QWidget* m_under;
};

class MainWindowTabSwitchTest : public SharedMainWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        SharedMainWindowTest::SetUpTestSuite();
        s_window->resize(1280, 960);
        s_dir = new QTemporaryDir();
        s_path = s_dir->filePath(QStringLiteral("sample.qzt"));
        ASSERT_TRUE(Vreo::App::WriteSampleStudy(s_path.toStdWString(), 2000));
    }

    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
        SharedMainWindowTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        Vreo::Components::SegmentationDialogs::Set(&m_dialogs);
        window().OpenFileFromCommandLine(s_path.toStdWString());
        ASSERT_NE(window().GetStudy(), nullptr);
        QApplication::setActiveWindow(s_window);
        window().SixViewAction->trigger();
        Settle();
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        Vreo::Components::SegmentationDialogs::Set(nullptr);
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }

    static void ClickToolButton(QAction* action)
    {
        QToolButton* button = nullptr;
        for (QToolButton* b : window().findChildren<QToolButton*>())
            if (b->defaultAction() == action && b->isVisible())
                button = b;
        ASSERT_NE(button, nullptr) << action->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    static std::vector<GLWidget*> ShownViews()
    {
        std::vector<GLWidget*> views;
        for (GLWidget* view : window().GetSixViewWidget()->GetViews())
            if (view->isVisible())
                views.push_back(view);
        return views;
    }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline QString s_path;
    TestSupport::QuietDialogs m_dialogs;
};

struct TabCase
{
    const char* name;
    QAction* MainWindow::*action;
    QAction* MainWindow::*from;
};

// Each tab whose switch keeps the six views, shown from another tab.
const TabCase kTabs[] = {
    {"Object 3D", &MainWindow::ShowTabObject3DAction, &MainWindow::ShowTabAnalysisAction},
    {"Analysis", &MainWindow::ShowTabAnalysisAction, &MainWindow::ShowTabObject3DAction},
    {"Notes", &MainWindow::ShowTabNotesAction, &MainWindow::ShowTabObject3DAction},
    {"Measurement", &MainWindow::ShowTabMeasurementAction, &MainWindow::ShowTabObject3DAction},
    {"Arches", &MainWindow::ShowTabArchesAction, &MainWindow::ShowTabObject3DAction},
    {"Articulator", &MainWindow::ShowTabArticulatorAction, &MainWindow::ShowTabObject3DAction},
    {"Pictures", &MainWindow::ShowTabPicturesAction, &MainWindow::ShowTabObject3DAction},
    {"IPA", &MainWindow::ShowTabIPAAction, &MainWindow::ShowTabObject3DAction},
    {"RUS", &MainWindow::ShowTabRusAction, &MainWindow::ShowTabObject3DAction},
    {"Object 3D from IPA", &MainWindow::ShowTabObject3DAction, &MainWindow::ShowTabIPAAction},
};

} // namespace

TEST_F(MainWindowTabSwitchTest, EachShownViewRepaintsOnceWhenATabButtonIsClicked)
{
    const std::vector<GLWidget*> views = ShownViews();
    ASSERT_EQ(views.size(), 6u);
    for (const TabCase& tab : kTabs) {
        SCOPED_TRACE(tab.name);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().*tab.from));
        PaintCounter painted(views);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().*tab.action));
        EXPECT_TRUE((window().*tab.action)->isChecked());
        // Once: the refresh of what the tab shows, and no more.
        for (const auto& entry : painted.counts)
            EXPECT_EQ(entry.second, 1) << "view " << entry.first->objectName().toStdString();
    }
}

// The words of the side buttons that show the checked frame, by the buttons' own state.
std::string LitTabButtons(MainWindow& window)
{
    QStringList lit;
    for (QAction* action : window.TabBar->actions()) {
        auto* button = qobject_cast<QToolButton*>(window.TabBar->widgetForAction(action));
        if (button != nullptr && button->isVisible() && button->isChecked())
            lit << action->text();
    }
    return lit.join(QStringLiteral(", ")).toStdString();
}

// Each side button clicked, and the patient card's after it and before the
// next: after every click the one button lit is the clicked tab's; the study
// is not marked modified by the looking.
TEST_F(MainWindowTabSwitchTest, OneTabShownOneButtonLit)
{
    QAction* card = window().ShowTabRusAction;
    std::vector<QAction*> clicks;
    for (QAction* action : window().TabBar->actions())
        if (action != card && action->isVisible() && action->isEnabled())
            clicks.insert(clicks.end(), {action, card});
    ASSERT_GE(clicks.size(), 20u);
    QString from = QStringLiteral("the start");
    for (QAction* action : clicks) {
        SCOPED_TRACE((action->text() + QStringLiteral(" after ") + from).toStdString());
        ASSERT_NO_FATAL_FAILURE(ClickTab(action));
        EXPECT_EQ(LitTabButtons(window()), action->text().toStdString());
        from = action->text();
    }
    // Looking at every tab is no change to the study opened.
    EXPECT_FALSE(window().GetStudy()->IsModified());
}

// A tab that brings the one view forward (from the six views) draws it once:
// the switch's paint, and no other while the tab stays shown. The one view
// was shown once before at the window's size, as after any earlier switch.
TEST_F(MainWindowTabSwitchTest, ATabThatBringsTheOneViewDrawsItOnce)
{
    GLWidget* one = window().GetOneViewWidget()->GetViews().front();
    ASSERT_NE(one, nullptr);
    const struct
    {
        const char* name;
        QAction* MainWindow::*action;
    } tabs[] = {
        {"Cefalometry", &MainWindow::ShowTabCefalometryAction},
        {"Setup", &MainWindow::ShowTabSetupAction},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.name);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().*tab.action));
        QTest::qWait(600);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabObject3DAction));
        window().SixViewAction->trigger();
        Settle();
        ASSERT_FALSE(one->isVisible());

        PaintCounter painted({one});
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().*tab.action));
        ASSERT_TRUE(one->isVisible());
        // The switch's own paint has come by now (its window's expose).
        QTest::qWait(100);
        const int switched = painted.counts[one];
        EXPECT_GE(switched, 1);
        // Nothing more while the tab is shown.
        QTest::qWait(600);
        EXPECT_EQ(painted.counts[one], switched);
    }
}

namespace {

// The override cursor's shape now, -1 for none.
int OverrideShape()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr ? int(cursor->shape()) : -1;
}

} // namespace

// A short command (a side tab's switch, a toolbar command) never shows the
// busy cursor: not while it draws, not after it.
TEST_F(MainWindowTabSwitchTest, AShortCommandShowsNoBusyCursor)
{
    // The cursor at each event of the type the command makes on the widget.
    struct CursorAtEvent : QObject
    {
        explicit CursorAtEvent(QEvent::Type type) : type(type) {}
        QEvent::Type type;
        std::vector<int> shapes;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == type)
                shapes.push_back(OverrideShape());
            return false;
        }
    };
    ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabObject3DAction));
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    const struct
    {
        const char* name;
        std::function<void()> click;
        std::function<QWidget*()> widget;
        QEvent::Type type;
    } commands[] = {
        // The switch repaints the views before it returns.
        {"Arches tab", []() { ClickTab(window().ShowTabArchesAction); }, []() { return ShownViews().front(); },
         QEvent::Paint},
        // The layout is shown within the command; its views paint after it.
        {"One view", []() { ClickToolButton(window().OneViewAction); },
         []() { return window().GetOneViewWidget(); }, QEvent::Show},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        CursorAtEvent seen(command.type);
        QWidget* view = command.widget();
        view->installEventFilter(&seen);
        ASSERT_NO_FATAL_FAILURE(command.click());
        QTest::qWait(2 * Vreo::App::BusyCursor::kBusyDelayMs);
        view->removeEventFilter(&seen);
        ASSERT_FALSE(seen.shapes.empty());
        for (int shape : seen.shapes)
            EXPECT_EQ(shape, -1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A long command run from the menu (the open of a study of two 1000000
// triangle arches) keeps the plain cursor while its file dialog waits and for
// the delay after the choice, shows the busy cursor from then on while it
// runs, and the plain one after it.
TEST_F(MainWindowTabSwitchTest, ALongCommandShowsTheBusyCursorOnceItHasRunTheDelay)
{
    const QString big = s_dir->filePath(QStringLiteral("big.qzt"));
    // Big enough that the read alone, which lets the event loop run, outlasts the delay.
    ASSERT_TRUE(Vreo::App::WriteSampleStudy(big.toStdWString(), 1000000));
    window().SetStudy(nullptr);
    Settle();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);

    struct Sample
    {
        qint64 ms;
        int shape;
        bool dialog; // the file dialog waits
    };
    std::vector<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        auto* modal = QApplication::activeModalWidget();
        samples.push_back({clock.elapsed(), OverrideShape(), qobject_cast<QFileDialog*>(modal) != nullptr});
    });
    watch.start(10);
    FileDialogAnswer::AnswerFileDialog(big);
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, window().LoadVREOFileAction));
    ASSERT_TRUE(QTest::qWaitFor([]() { return window().GetStudy() != nullptr; }, TestSupport::kWindowWaitMs));
    const qint64 opened = clock.elapsed();
    Settle();
    watch.stop();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The command starts when the dialog is answered.
    qint64 chosen = -1;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1].dialog && !samples[i].dialog)
            chosen = samples[i - 1].ms;
    ASSERT_GE(chosen, 0) << "the file dialog was not seen";
    int busy = 0;
    for (const Sample& sample : samples) {
        if (sample.dialog || sample.ms < chosen + Vreo::App::BusyCursor::kBusyDelayMs - 20) {
            EXPECT_EQ(sample.shape, -1) << "at " << sample.ms - chosen << " ms after the choice";
        } else if (sample.ms < opened) {
            EXPECT_TRUE(sample.shape == int(Qt::WaitCursor) || sample.shape == -1);
            busy += sample.shape == int(Qt::WaitCursor) ? 1 : 0;
        }
    }
    EXPECT_GT(busy, 0) << "the open ran " << opened - chosen << " ms";
    // Once busy, busy until the command ends: no plain cursor between.
    size_t first = samples.size(), last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].shape == int(Qt::WaitCursor)) {
            first = std::min(first, i);
            last = i;
        }
    }
    for (size_t i = first; i < last; ++i) {
        if (samples[i].shape != int(Qt::WaitCursor))
            ADD_FAILURE() << "the busy cursor flickered at " << samples[i].ms - chosen << " ms";
    }
}

// A command that opens a dialog leaves the busy cursor when the dialog waits
// for the user, and the cursor is plain after it.
TEST_F(MainWindowTabSwitchTest, ADialogOfACommandWaitsWithThePlainCursor)
{
    std::vector<int> shapes;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shapes]() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr || !dialog->isVisible())
            return;
        const QCursor* cursor = QApplication::overrideCursor();
        shapes.push_back(cursor != nullptr ? int(cursor->shape()) : -1);
        dialog->reject();
    });
    watch.start(50);
    ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().LoadVREOFileAction));
    QTest::qWait(300);
    watch.stop();
    ASSERT_FALSE(shapes.empty());
    for (int shape : shapes)
        EXPECT_EQ(shape, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// The view's window as the screen shows it: no repaint is asked for.
QImage OnScreen(GLWidget& view)
{
    return view.screen()->grabWindow(view.winId()).toImage();
}

// Pixels of the arches' own lit colour (a warm ivory, red over blue) in the picture.
int ArchPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 60 && c.red() - c.blue() > 25 && c.green() - c.blue() > 12 && c.red() >= c.green() &&
                c.red() - c.green() < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

// A tab whose switch shows another layout or another view state is shown with
// it: the view's window, read from the screen with no repaint asked for, shows
// the arches when the tab shows them and no arch when it hides them. Back from
// the Cefalometry tab's one view, the six views the user had are shown again.
TEST_F(MainWindowTabSwitchTest, TheViewsShowTheShownTabsStateOnTheScreen)
{
    GLWidget* one = window().GetOneViewWidget()->GetViews().front();
    ASSERT_NE(one, nullptr);
    const struct
    {
        const char* name;
        QAction* MainWindow::*action;
        bool arches;
        bool oneView;
    } steps[] = {
        {"Cefalometry hides the arches in the one view", &MainWindow::ShowTabCefalometryAction, false, true},
        {"Object 3D shows them again in the six views", &MainWindow::ShowTabObject3DAction, true, false},
        {"Cefalometry again", &MainWindow::ShowTabCefalometryAction, false, true},
        {"Setup shows them in the one view", &MainWindow::ShowTabSetupAction, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().*step.action));
        QTest::qWait(100);
        ASSERT_EQ(one->isVisible(), step.oneView);
        const std::vector<GLWidget*> six = ShownViews();
        ASSERT_EQ(six.size(), step.oneView ? 0u : 6u);
        GLWidget& view = step.oneView ? *one : *six.front();
        const QImage shown = OnScreen(view);
        ASSERT_FALSE(shown.isNull());
        const int arch = ArchPixels(shown);
        if (step.arches)
            EXPECT_GT(arch, shown.width() * shown.height() / 100) << "arch pixels " << arch;
        else
            EXPECT_LT(arch, shown.width() * shown.height() / 1000) << "arch pixels " << arch;
        // The tab's own page follows the mode the switch ends in: the Objects 3D
        // lists take clicks again once the cephalometry is left.
        if (step.action == &MainWindow::ShowTabObject3DAction) {
            int lists = 0;
            for (QListWidget* list : window().findChildren<QListWidget*>()) {
                if (!list->isVisible())
                    continue;
                ++lists;
                EXPECT_TRUE(list->isEnabled());
            }
            EXPECT_GT(lists, 0);
        }
    }
}

namespace {

// Pixels that differ between two pictures of one size by more than a little
// in any channel; all of them when the sizes differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
                std::abs(p.blue() - q.blue()) > 8)
                ++count;
        }
    }
    return count;
}

} // namespace

// The six views brought back after the window was resized while the one view
// was shown are each drawn once, at their new size: the screen shows in each
// the arches, as a repaint then draws them.
TEST_F(MainWindowTabSwitchTest, TheSixViewsBroughtBackAfterAResizeAreEachDrawnOnceAtTheirSize)
{
    const std::vector<GLWidget*> views = ShownViews();
    ASSERT_EQ(views.size(), 6u);
    const QSize before = s_window->size();
    // Smaller, then larger again.
    for (const QSize size : {QSize(1000, 760), QSize(1280, 960)}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().OneViewAction));
        QTest::qWait(300);
        ASSERT_FALSE(views.front()->isVisible());
        s_window->resize(size);
        Settle();
        QTest::qWait(300);
        std::vector<int> frames;
        std::vector<QSize> sizes;
        for (GLWidget* view : views) {
            frames.push_back(view->GetFrameCount());
            sizes.push_back(view->size());
        }
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().SixViewAction));
        QTest::qWait(600);
        for (size_t i = 0; i < views.size(); ++i) {
            GLWidget& view = *views[i];
            ASSERT_TRUE(view.isVisible());
            EXPECT_NE(view.size(), sizes[i]);
            EXPECT_EQ(view.GetFrameCount() - frames[i], 1) << "view " << i;
            const QImage shown = OnScreen(view);
            ASSERT_FALSE(shown.isNull());
            EXPECT_GT(ArchPixels(shown), shown.width() * shown.height() / 100) << "view " << i;
            view.update();
            QTest::qWait(200);
            const QImage repainted = OnScreen(view);
            EXPECT_LT(DifferingPixels(shown, repainted), shown.width() * shown.height() / 200) << "view " << i;
        }
    }
    s_window->resize(before);
    Settle();
}

// A study opened again through the File menu's open entry and its dialog, into
// the six views already shown, draws each view once, after the open: none is
// drawn by the events the load and the stripping check let through meanwhile,
// and the frame shows the arches.
TEST_F(MainWindowTabSwitchTest, EachOfTheSixViewsDrawsOneFrameForAStudyOpenedAgain)
{
    const std::vector<GLWidget*> views = ShownViews();
    ASSERT_EQ(views.size(), 6u);
    const Vreo::Studies::Study* before = window().GetStudy();
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, window().LoadVREOFileAction));
    ASSERT_TRUE(QTest::qWaitFor([]() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                                TestSupport::kWindowWaitMs));
    // The views the closed menu uncovered have drawn again; the open starts with the answer.
    QTest::qWait(300);
    std::vector<int> frames;
    for (GLWidget* view : views)
        frames.push_back(view->GetFrameCount());
    FileDialogAnswer::AnswerFileDialog(s_path);
    ASSERT_TRUE(QTest::qWaitFor([before]() { return window().GetStudy() != before && window().GetStudy() != nullptr; },
                                TestSupport::kWindowWaitMs));
    Settle();
    QTest::qWait(600);
    ASSERT_EQ(ShownViews(), views);
    for (size_t i = 0; i < views.size(); ++i) {
        GLWidget& view = *views[i];
        EXPECT_EQ(view.GetFrameCount() - frames[i], 1) << "view " << i;
        const QImage shown = OnScreen(view);
        ASSERT_FALSE(shown.isNull());
        EXPECT_GT(ArchPixels(shown), shown.width() * shown.height() / 100) << "view " << i;
    }
}

namespace {

// Where each shown button of the side tab bar and of the three toolbars is, in
// the window.
std::map<QToolButton*, std::string> ButtonPlaces(MainWindow& m)
{
    std::map<QToolButton*, std::string> places;
    for (QWidget* bar : {static_cast<QWidget*>(m.TabBar), static_cast<QWidget*>(m.FirstToolbar),
                         static_cast<QWidget*>(m.SecondToolbar), static_cast<QWidget*>(m.ThirdToolbar)}) {
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (!button->isVisible())
                continue;
            const QPoint at = button->mapTo(&m, QPoint(0, 0));
            places[button] = QStringLiteral("%1x%2 at %3,%4")
                                 .arg(button->width())
                                 .arg(button->height())
                                 .arg(at.x())
                                 .arg(at.y())
                                 .toStdString();
        }
    }
    return places;
}

// The share of the pixels of a picture that differ in another.
double DifferingShare(const QImage& a, const QImage& b)
{
    return a.isNull() ? 1.0
                      : static_cast<double>(DifferingPixels(a, b)) / (static_cast<double>(a.width()) * a.height());
}

} // namespace

// A button that becomes checked or unchecked (the tab clicked and the one it
// leaves, the layout buttons the Cefalometry tab checks and unchecks, a
// layout button clicked) keeps its size: no button of the side bar or of the
// toolbars moves or changes its size, in either skin of the menu.
TEST_F(MainWindowTabSwitchTest, CheckingAButtonMovesNoToolbarButton)
{
    MainWindow& m = window();
    const struct
    {
        const char* name;
        QAction* MainWindow::*skin;
    } skins[] = {
        // The dark one last: the window's own at the start.
        {"Light", &MainWindow::SkinLightAction},
        {"Dark", &MainWindow::SkinDarkAction},
    };
    const struct
    {
        const char* name;
        std::function<void()> click;
    } steps[] = {
        {"Cefalometry tab", [&m]() { ClickTab(m.ShowTabCefalometryAction); }},
        {"Object 3D tab", [&m]() { ClickTab(m.ShowTabObject3DAction); }},
        {"One view button", [&m]() { ClickToolButton(m.OneViewAction); }},
        {"Six views button", [&m]() { ClickToolButton(m.SixViewAction); }},
        {"Notes tab", [&m]() { ClickTab(m.ShowTabNotesAction); }},
        {"Object 3D tab again", [&m]() { ClickTab(m.ShowTabObject3DAction); }},
    };
    for (const auto& skin : skins) {
        SCOPED_TRACE(skin.name);
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(m.menuBar(), m.ToolsMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickSubmenuEntry(m.ToolsMenu, m.SkinMenu, m.*skin.skin));
        Settle();
        ASSERT_NO_FATAL_FAILURE(ClickTab(m.ShowTabObject3DAction));
        const std::map<QToolButton*, std::string> before = ButtonPlaces(m);
        ASSERT_GE(before.size(), 20u);
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            ASSERT_NO_FATAL_FAILURE(step.click());
            const std::map<QToolButton*, std::string> after = ButtonPlaces(m);
            ASSERT_EQ(after.size(), before.size());
            for (const auto& entry : before) {
                const std::string now = after.count(entry.first) != 0 ? after.at(entry.first) : "gone";
                EXPECT_EQ(now, entry.second) << entry.first->defaultAction()->text().toStdString()
                                             << (entry.first->isChecked() ? " (checked)" : "");
            }
        }
    }
}

// After a click on a side tab button the screen shows the tab's page as the
// page draws itself, the page it left gone.
TEST_F(MainWindowTabSwitchTest, TheScreenShowsTheClickedTabsPage)
{
    MainWindow& m = window();
    QStackedWidget* pages = m.GetTabStack();
    QImage before;
    for (QAction* MainWindow::*tab : {&MainWindow::ShowTabCefalometryAction, &MainWindow::ShowTabObject3DAction,
                                      &MainWindow::ShowTabNotesAction, &MainWindow::ShowTabCefalometryAction}) {
        SCOPED_TRACE((m.*tab)->text().toStdString());
        ASSERT_NO_FATAL_FAILURE(ClickTab(m.*tab));
        QTest::qWait(100);
        QWidget* page = pages->currentWidget();
        ASSERT_NE(page, nullptr);
        const QPoint at = page->mapTo(&m, QPoint(0, 0));
        const QImage shown = m.screen()->grabWindow(m.winId(), at.x(), at.y(), page->width(), page->height()).toImage();
        // The page drawn now, from the window down.
        const QImage drawn = m.grab(QRect(at, page->size())).toImage();
        EXPECT_LT(DifferingShare(shown, drawn), 0.01);
        // Each page looks unlike the one before it.
        if (!before.isNull()) {
            EXPECT_GT(DifferingShare(shown, before), 0.05);
        }
        before = shown;
    }
}

// Back from the Cefalometry tab's one view, the window shows the layout the
// user had chosen with its button before, each of its views with the arches.
TEST_F(MainWindowTabSwitchTest, BackFromCefalometryTheLayoutTheUserHadIsShown)
{
    MainWindow& m = window();
    const struct
    {
        const char* name;
        QAction* MainWindow::*button;
        Vreo::Components::BaseViewWidget* (MainWindow::*layout)();
    } layouts[] = {
        {"Two views", &MainWindow::DoubleViewAction, &MainWindow::GetDoubleViewWidget},
        {"Four views", &MainWindow::FourViewAction, &MainWindow::GetFourViewWidget},
        {"Six views", &MainWindow::SixViewAction, &MainWindow::GetSixViewWidget},
        {"One view", &MainWindow::OneViewAction, &MainWindow::GetOneViewWidget},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(m.*layout.button));
        ASSERT_NO_FATAL_FAILURE(ClickTab(m.ShowTabCefalometryAction));
        QTest::qWait(100);
        ASSERT_EQ(m.GetActiveViewWidget(), m.GetOneViewWidget());
        ASSERT_NO_FATAL_FAILURE(ClickTab(m.ShowTabObject3DAction));
        QTest::qWait(300);
        Vreo::Components::BaseViewWidget* chosen = (m.*layout.layout)();
        EXPECT_EQ(m.GetActiveViewWidget(), chosen);
        EXPECT_TRUE((m.*layout.button)->isChecked());
        ASSERT_TRUE(chosen->isVisible());
        int shown = 0;
        for (GLWidget* view : chosen->GetViews()) {
            if (view == nullptr || !view->isVisible())
                continue;
            ++shown;
            const QImage picture = OnScreen(*view);
            ASSERT_FALSE(picture.isNull());
            EXPECT_GT(ArchPixels(picture), picture.width() * picture.height() / 200)
                << "view " << view->objectName().toStdString();
        }
        EXPECT_GT(shown, 0);
    }
}

// Only the views are windows of their own inside the main window: their
// layouts, splitters, the toolbars and the dock are drawn in the window's own,
// so bringing a layout forward maps its views alone. Every layout is made and
// shown first, the Cefalometry tab's one view among them.
TEST_F(MainWindowTabSwitchTest, TheViewsAloneHaveWindowsOfTheirOwn)
{
    MainWindow& m = window();
    for (QAction* MainWindow::*button : {&MainWindow::DoubleViewAction, &MainWindow::FourViewAction,
                                         &MainWindow::OneViewAction, &MainWindow::SixViewAction}) {
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(m.*button));
    }
    ASSERT_NO_FATAL_FAILURE(ClickTab(m.ShowTabCefalometryAction));
    ASSERT_EQ(m.GetActiveViewWidget(), m.GetOneViewWidget());
    ASSERT_NO_FATAL_FAILURE(ClickTab(m.ShowTabObject3DAction));
    int views = 0;
    for (QWidget* widget : m.findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->internalWinId() == 0)
            continue;
        EXPECT_NE(qobject_cast<GLWidget*>(widget), nullptr)
            << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " under "
            << widget->parentWidget()->metaObject()->className();
        views += qobject_cast<GLWidget*>(widget) != nullptr ? 1 : 0;
    }
    // The one, two, four and six views.
    EXPECT_GE(views, 13);
}

// A tab switch places the window's toolbars and dock at once: the layout
// passes that showing a page asks for start no animation.
TEST_F(MainWindowTabSwitchTest, ATabSwitchStartsNoAnimationOfTheWindowsToolbarsAndDock)
{
    MainWindow& m = window();
    for (QAction* MainWindow::*tab : {&MainWindow::ShowTabCefalometryAction, &MainWindow::ShowTabObject3DAction,
                                      &MainWindow::ShowTabNotesAction, &MainWindow::ShowTabObject3DAction}) {
        SCOPED_TRACE((m.*tab)->text().toStdString());
        QWidget* button = m.TabBar->widgetForAction(m.*tab);
        ASSERT_NE(button, nullptr);
        const int before = m.findChildren<QPropertyAnimation*>().size();
        // An animation of no length ends as it starts, and is deleted once
        // the event loop runs again: counted straight after the click.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_EQ(m.findChildren<QPropertyAnimation*>().size(), before);
        Settle();
        EXPECT_TRUE((m.*tab)->isChecked());
        EXPECT_TRUE(m.GetTabStack()->currentWidget()->isVisible());
    }
}

// A tab button pressed and held is drawn pressed with the next turn of the
// event loop; one clicked is drawn once, with the dock's paint after the
// switch, not first on its own at the press.
TEST_F(MainWindowTabSwitchTest, AClickedTabButtonIsDrawnOnceAndAHeldOneShowsPressed)
{
    MainWindow& m = window();
    ASSERT_NO_FATAL_FAILURE(ClickTab(m.ShowTabObject3DAction));
    QTest::qWait(100);
    for (QAction* MainWindow::*tab :
         {&MainWindow::ShowTabCefalometryAction, &MainWindow::ShowTabNotesAction, &MainWindow::ShowTabObject3DAction}) {
        SCOPED_TRACE((m.*tab)->text().toStdString());
        QWidget* button = m.TabBar->widgetForAction(m.*tab);
        ASSERT_NE(button, nullptr);
        WidgetPaintCounter painted(m.GetTabsDock());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTest::qWait(200);
        EXPECT_EQ(painted.counts[button], 1);
        EXPECT_TRUE((m.*tab)->isChecked());
        EXPECT_TRUE(button->updatesEnabled());
    }
    // Held down on another tab's button: the screen shows the button as the
    // window draws it pressed.
    QWidget* held = m.TabBar->widgetForAction(m.ShowTabNotesAction);
    ASSERT_NE(held, nullptr);
    const QPoint at = held->mapTo(&m, QPoint(0, 0));
    const QImage before = m.screen()->grabWindow(m.winId(), at.x(), at.y(), held->width(), held->height()).toImage();
    QTest::mousePress(held, Qt::LeftButton, Qt::NoModifier, held->rect().center());
    QTest::qWait(100);
    const QImage shown = m.screen()->grabWindow(m.winId(), at.x(), at.y(), held->width(), held->height()).toImage();
    const QImage drawn = m.grab(QRect(at, held->size())).toImage();
    QTest::mouseRelease(held, Qt::LeftButton, Qt::NoModifier, held->rect().center());
    QTest::qWait(100);
    EXPECT_TRUE(static_cast<QToolButton*>(held)->isChecked());
    EXPECT_LT(DifferingShare(shown, drawn), 0.01);
    // The skins draw a pressed button unlike a raised one.
    EXPECT_GT(DifferingShare(drawn, before), 0.02);
}

// A click on a side tab button paints each widget of the tabs dock once at
// most: the page it shows with its tool box and their scroll areas' contents
// are not painted first on their own and again with the dock.
TEST_F(MainWindowTabSwitchTest, TheTabsDockPaintsEachOfItsWidgetsOnceInASwitch)
{
    MainWindow& m = window();
    const TabCase tabs[] = {
        {"Cefalometry", &MainWindow::ShowTabCefalometryAction, &MainWindow::ShowTabObject3DAction},
        {"Object 3D", &MainWindow::ShowTabObject3DAction, &MainWindow::ShowTabCefalometryAction},
        {"Analysis", &MainWindow::ShowTabAnalysisAction, &MainWindow::ShowTabObject3DAction},
        {"Measurement", &MainWindow::ShowTabMeasurementAction, &MainWindow::ShowTabObject3DAction},
        {"Arches", &MainWindow::ShowTabArchesAction, &MainWindow::ShowTabObject3DAction},
        {"Notes", &MainWindow::ShowTabNotesAction, &MainWindow::ShowTabObject3DAction},
        {"IPA", &MainWindow::ShowTabIPAAction, &MainWindow::ShowTabObject3DAction},
    };
    for (const TabCase& tab : tabs) {
        SCOPED_TRACE(tab.name);
        // The page made and shown once before, as on any later switch.
        ASSERT_NO_FATAL_FAILURE(ClickTab(m.*tab.action));
        ASSERT_NO_FATAL_FAILURE(ClickTab(m.*tab.from));
        QTest::qWait(100);
        // The pressed button's own paint comes before the switch.
        QWidget* button = m.TabBar->widgetForAction(m.*tab.action);
        ASSERT_NE(button, nullptr);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QApplication::processEvents();
        WidgetPaintCounter painted(m.GetTabsDock());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTest::qWait(200);
        QWidget* page = m.GetTabStack()->currentWidget();
        ASSERT_NE(page, nullptr);
        int pagePainted = 0;
        for (const auto& entry : painted.counts) {
            EXPECT_LE(entry.second, 1) << entry.first->metaObject()->className() << " "
                                       << entry.first->objectName().toStdString() << " under "
                                       << entry.first->parentWidget()->metaObject()->className();
            pagePainted += page->isAncestorOf(entry.first) ? 1 : 0;
        }
        // The page's own widgets were drawn.
        EXPECT_GE(pagePainted, 3);
    }
}
