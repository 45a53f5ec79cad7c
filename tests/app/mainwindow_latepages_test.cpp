// The tab pages shown rarely are made when first shown: such a page, first
// shown after a study was opened, shows the study as a page made with the
// window does, and the views show what they show with every page made.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/segmentation/contourtabwidget.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "quietdialogs.h"
#include "sampleteeth.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "viewdrag.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <vector>

using Vreo::App::MainWindow;

namespace {

// The views follow their widgets' sizes only on a real window system.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

// The study a page is shown with.
enum class Sample
{
    kPlain,
    kSegmented,
    kAligners
};

class MainWindowLatePagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The appliance sets, for the IPA and Motion pages' lists.
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        s_dir = new QTemporaryDir();
        s_path = s_dir->filePath(QStringLiteral("sample.qzt"));
        ASSERT_TRUE(Vreo::App::WriteSampleStudy(s_path.toStdWString(), 2000));
        // A study with its teeth segmented, for the Setup page's controls.
        s_segmentedPath = s_dir->filePath(QStringLiteral("segmented.qzt"));
        auto study = std::make_unique<Vreo::Studies::Study>(true);
        study->AddGeometry(study->NewGeometry(true, false));
        study->SelectGeometry(1);
        const Vreo::App::SampleArches arches =
            Vreo::App::AddSampleArchesWithBrackets(*study->GetCurrentGeometry(), 2000);
        ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(*study->GetCurrentGeometry(), arches));
        study->SetSaveFile(s_segmentedPath.toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
        // An unsegmented study with a set-up model whose smile picture plane
        // tilts: hiding the Setup page resets the views.
        {
            s_tiltedPath = s_dir->filePath(QStringLiteral("tilted.qzt"));
            auto tilted = std::make_unique<Vreo::Studies::Study>(true);
            tilted->AddGeometry(tilted->NewGeometry(true, false));
            tilted->SelectGeometry(1);
            Vreo::App::AddSampleArchesWithBrackets(*tilted->GetCurrentGeometry(), 2000);
            ASSERT_NE(tilted->GetOrCreateSetupGeometry(), nullptr);
            for (const Vreo::Studies::Study::GeometryPtr& model : tilted->GetModels())
                model->parameters.segmentationPicturePlane.tilt = true;
            tilted->SetSaveFile(s_tiltedPath.toStdWString(), nullptr, true);
            ASSERT_TRUE(tilted->Save());
        }
        // The same with aligner steps in both jaws, for the Aligners page.
        s_alignersPath = s_dir->filePath(QStringLiteral("aligners.qzt"));
        for (auto& steps : study->GetCurrentGeometry()->setup.alignerStepNames)
            steps = {{0, L"Start"}, {1, L"Step 1"}, {2, L"Step 2"}};
        study->SetSaveFile(s_alignersPath.toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
    }

    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override { Vreo::Components::SegmentationDialogs::Set(&m_dialogs); }
    void TearDown() override { Vreo::Components::SegmentationDialogs::Set(nullptr); }

    // A shown window with the sample study open; every page is made before
    // the window is shown when allPagesFirst.
    static std::unique_ptr<MainWindow> OpenWindow(bool allPagesFirst, const QString& path = s_path)
    {
        auto window = std::make_unique<MainWindow>();
        if (allPagesFirst)
            window->GetTabList();
        window->resize(1280, 960);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestSupport::kWindowWaitMs));
        QApplication::setActiveWindow(window.get());
        window->OpenFileFromCommandLine(path.toStdWString());
        EXPECT_NE(window->GetStudy(), nullptr);
        Settle();
        return window;
    }

    static void ClickTab(MainWindow& window, QAction* action)
    {
        QWidget* button = window.TabBar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << action->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
    }

    // The page in front of the tab stack as drawn.
    static QImage ShownPage(MainWindow& window)
    {
        QWidget* page = window.GetTabStack()->currentWidget();
        return page != nullptr ? page->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    static QImage ShownView(MainWindow& window)
    {
        Vreo::App::ViewLayout* layout = window.GetActiveViewWidget();
        if (layout == nullptr || layout->GetViews().empty())
            return QImage();
        return layout->GetViews().front()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    }

    static const QString& PathOf(Sample sample)
    {
        switch (sample) {
        case Sample::kSegmented:
            return s_segmentedPath;
        case Sample::kAligners:
            return s_alignersPath;
        default:
            return s_path;
        }
    }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline QString s_path;
    static inline QString s_segmentedPath;
    static inline QString s_alignersPath;
    static inline QString s_tiltedPath;
    TestSupport::QuietDialogs m_dialogs;
};

struct LatePage
{
    const char* name;
    QAction* MainWindow::*button;
    // One with aligner steps for the Aligners page.
    Sample sample = Sample::kPlain;
};

const LatePage kLatePages[] = {
    {"Analysis", &MainWindow::ShowTabAnalysisAction},       {"Arches", &MainWindow::ShowTabArchesAction},
    {"Measurement", &MainWindow::ShowTabMeasurementAction}, {"Notes", &MainWindow::ShowTabNotesAction},
    {"Articulator", &MainWindow::ShowTabArticulatorAction}, {"IPA", &MainWindow::ShowTabIPAAction},
    {"Motion", &MainWindow::ShowTabMotionAction},           {"Cephalometry", &MainWindow::ShowTabCefalometryAction},
    {"Pictures", &MainWindow::ShowTabPicturesAction},       {"Aligners", &MainWindow::ShowTabAlignersAction, Sample::kAligners},
    // The segmentation wizard, and the set-up controls of a segmented study.
    {"Setup", &MainWindow::ShowTabSetupAction},             {"Setup, segmented", &MainWindow::ShowTabSetupAction, Sample::kSegmented},
};

// The number of colours up to a few: a page drawn with its controls has more than its background.
int Colours(const QImage& image)
{
    std::vector<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < 8; ++y) {
        for (int x = 0; x < image.width() && seen.size() < 8; ++x) {
            if (std::find(seen.begin(), seen.end(), image.pixel(x, y)) == seen.end())
                seen.push_back(image.pixel(x, y));
        }
    }
    return static_cast<int>(seen.size());
}

// Counts the pixels that differ.
int Differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

} // namespace

// Each page first shown after the study was opened draws as the page made
// with the window draws once the same study is open, and the views behind
// it are the same.
TEST_F(MainWindowLatePagesTest, APageFirstShownAfterTheStudyOpenedShowsItAsAPageMadeAtStart)
{
    for (const LatePage& page : kLatePages) {
        SCOPED_TRACE(page.name);
        QImage late;
        QImage lateView;
        {
            std::unique_ptr<MainWindow> window = OpenWindow(false, PathOf(page.sample));
            ASSERT_NE(window->GetTabStack(), nullptr);
            const int pages = window->GetTabStack()->count();
            ASSERT_NO_FATAL_FAILURE(ClickTab(*window, (*window).*page.button));
            EXPECT_EQ(window->GetTabStack()->count(), pages);
            late = ShownPage(*window);
            lateView = ShownView(*window);
        }
        QImage early;
        QImage earlyView;
        {
            std::unique_ptr<MainWindow> window = OpenWindow(true, PathOf(page.sample));
            ASSERT_NO_FATAL_FAILURE(ClickTab(*window, (*window).*page.button));
            early = ShownPage(*window);
            earlyView = ShownView(*window);
        }
        ASSERT_FALSE(early.isNull());
        EXPECT_GE(Colours(early), 3);
        EXPECT_EQ(late.size(), early.size());
        EXPECT_EQ(Differing(late, early), 0);
        ASSERT_FALSE(earlyView.isNull());
        EXPECT_EQ(Differing(lateView, earlyView), 0);
    }
}

// The arches turned on from the Setup page are drawn while it is in front;
// another page brought up hides them again, also while the Arches page, which
// takes them off, has not been made. The views after each step are those of a
// window whose pages were all made at start.
TEST_F(MainWindowLatePagesTest, ArchesTurnedOnInTheSetupPageGoWhenAnotherPageIsShownAsWithEveryPageMade)
{
    const auto steps = [](bool allPagesFirst, std::vector<QImage>& shots) {
        std::unique_ptr<MainWindow> window = OpenWindow(allPagesFirst, s_segmentedPath);
        window->OneViewAction->trigger();
        Settle();
        shots.push_back(ShownView(*window));
        ASSERT_NO_FATAL_FAILURE(ClickTab(*window, window->ShowTabSetupAction));
        Vreo::Components::ContourTabWidget* setup = window->GetContourTab();
        ASSERT_NE(setup, nullptr);
        QAction* arches = setup->ShowArchesAction;
        QToolBar* bar = nullptr;
        for (QToolBar* each : setup->findChildren<QToolBar*>()) {
            if (each->actions().contains(arches))
                bar = each;
        }
        ASSERT_NE(bar, nullptr);
        QWidget* button = bar->widgetForAction(arches);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        ASSERT_FALSE(arches->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(arches->isChecked());
        shots.push_back(ShownView(*window));
        ASSERT_NO_FATAL_FAILURE(ClickTab(*window, window->ShowTabObject3DAction));
        shots.push_back(ShownView(*window));
    };
    std::vector<QImage> late;
    ASSERT_NO_FATAL_FAILURE(steps(false, late));
    std::vector<QImage> early;
    ASSERT_NO_FATAL_FAILURE(steps(true, early));
    ASSERT_EQ(late.size(), 3u);
    ASSERT_EQ(early.size(), 3u);
    // The arches change the views while on.
    EXPECT_GT(Differing(early[1], early[0]), 0);
    EXPECT_EQ(Differing(early[2], early[0]), 0);
    for (size_t i = 0; i < late.size(); ++i) {
        ASSERT_FALSE(early[i].isNull()) << i;
        EXPECT_EQ(Differing(late[i], early[i]), 0) << i;
    }
}

// The opening shows a segmented study at its planned positions and brings up
// the Objects 3D page; hiding the Setup page then takes the models back to the
// initial positions, as its set-up slider, refreshed from the opened model,
// stands above the start. A window whose Setup page was not made at start does
// the same: its set-up step button on the toolbar and its views are those of a
// window with every page made.
TEST_F(MainWindowLatePagesTest, ASegmentedStudyOpensAtTheInitialPositionsAsWithEveryPageMade)
{
    struct Shots
    {
        QImage toolbar;
        QImage view;
        QString step;
    };
    const auto open = [](bool allPagesFirst, Shots& shots) {
        std::unique_ptr<MainWindow> window = OpenWindow(allPagesFirst, s_segmentedPath);
        ASSERT_TRUE(window->ShowTabObject3DAction->isChecked());
        ASSERT_NE(window->ThirdToolbar->widgetForAction(window->SetupStepAction), nullptr);
        shots.toolbar = window->ThirdToolbar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shots.view = ShownView(*window);
        shots.step = window->SetupStepAction->text();
    };
    Shots late;
    ASSERT_NO_FATAL_FAILURE(open(false, late));
    Shots early;
    ASSERT_NO_FATAL_FAILURE(open(true, early));
    // The button offers the planned positions: the initial ones are shown.
    EXPECT_EQ(early.step, QStringLiteral("Final position"));
    EXPECT_EQ(late.step, early.step);
    ASSERT_FALSE(early.toolbar.isNull());
    EXPECT_EQ(Differing(late.toolbar, early.toolbar), 0);
    ASSERT_FALSE(early.view.isNull());
    EXPECT_EQ(Differing(late.view, early.view), 0);
}

// With a set-up model whose smile picture plane tilts, every tab switch that
// hides the Setup page resets the views, also while the page has not been
// made: a view turned by a drag goes back to its start when the Notes page is
// brought up, as in a window with every page made.
TEST_F(MainWindowLatePagesTest, HidingTheSetupPageOfATiltedPictureResetsTheViewsAsWithEveryPageMade)
{
    const auto steps = [](bool allPagesFirst, std::vector<QImage>& shots) {
        std::unique_ptr<MainWindow> window = OpenWindow(allPagesFirst, s_tiltedPath);
        QWidget* button = window->SecondToolbar->widgetForAction(window->OneViewAction);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        // The view turned by a drag across it.
        Vreo::App::ViewLayout* layout = window->GetActiveViewWidget();
        ASSERT_TRUE(layout != nullptr && !layout->GetViews().empty());
        QWidget* view = layout->GetViews().front();
        const QPoint from(view->width() / 3, view->height() / 2);
        const QPoint to(view->width() * 2 / 3, view->height() / 3);
        DragWithLeftButton(view, from, to, 20);
        Settle();
        shots.push_back(ShownView(*window));
        ASSERT_NO_FATAL_FAILURE(ClickTab(*window, window->ShowTabNotesAction));
        shots.push_back(ShownView(*window));
    };
    std::vector<QImage> late;
    ASSERT_NO_FATAL_FAILURE(steps(false, late));
    std::vector<QImage> early;
    ASSERT_NO_FATAL_FAILURE(steps(true, early));
    ASSERT_EQ(late.size(), 2u);
    ASSERT_EQ(early.size(), 2u);
    ASSERT_FALSE(early[0].isNull());
    // The turned view went back.
    EXPECT_GT(Differing(early[1], early[0]), 0);
    for (size_t i = 0; i < late.size(); ++i)
        EXPECT_EQ(Differing(late[i], early[i]), 0) << i;
}
