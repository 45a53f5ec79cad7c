// The segmentation tab as a user drives it through the window: the side
// buttons, the method question (answered through the tab's dialog hook),
// contour points picked by right clicks round the sample's crowns in the 3D
// view, the wizard's pages and what the view draws on them.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/segmentation/analysesemiprodialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "menuclicks.h"
#include "samplestudywindowtest.h"
#include "segmentationanswers.h"
#include "studies/study.h"
#include "support/waits.h"
#include "tabbarclick.h"
#include "viewdrag.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::Components::ContourTabWidget;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

namespace {

using Answers = SegmentationAnswers;

class MainWindowSegmentationTest : public SampleStudyWindowTest
{
protected:
    void SetUp() override
    {
        Vreo::Components::SegmentationDialogs::Set(&answers);
        SampleStudyWindowTest::SetUp();
    }

    void TearDown() override
    {
        SampleStudyWindowTest::TearDown();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
    }

    // One click on the button of the tab bar at the window's side.
    static void ClickSideButton(QAction* action) { TabBarClick::ClickSideButton(window(), action); }

    // A click on the action's button in one of the window's toolbars; an
    // action whose button the toolbar folded away is triggered as its
    // overflow menu does.
    static void ClickToolButton(QAction* action)
    {
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        for (QToolBar* bar : window().findChildren<QToolBar*>()) {
            QWidget* button = bar->widgetForAction(action);
            if (button == nullptr || !button->isVisible())
                continue;
            QApplication::setActiveWindow(&window());
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            Settle();
            return;
        }
        action->trigger();
        Settle();
    }

    static void ClickButton(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
    }

    static ContourTabWidget* Tab() { return window().findChild<ContourTabWidget*>(); }

    // The segmentation tab in front: showing it asks for the method, which
    // is answered with the manual one.
    void StartManualSegmentation()
    {
        ClickSideButton(window().ShowTabSetupAction);
        ASSERT_EQ(window().GetTabStack()->currentWidget(), Tab());
        ASSERT_NE(SegmentedModel(), nullptr);
        ASSERT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 1);
        // The upper crowns seen from below, the way round them in sight.
        ClickToolButton(window().TopViewAction);
        ASSERT_EQ(window().GetStudy()->GetCurrentGeometry(), SegmentedModel()) << "the views show the set-up model";
    }

    // The model the tab segments.
    Vreo::Geometry::Geometry* SegmentedModel()
    {
        for (const auto& model : window().GetStudy()->GetModels()) {
            if (model && model->studyFields.setupModel)
                return model.get();
        }
        return nullptr;
    }

    // The tooth's button on the tab's chart, then a right click at every
    // pick round its crown; the points its contour holds.
    size_t PickRound(int key)
    {
        ClickButtonOfTooth(key);
        for (const GeometryObjectPoint& pick : Tooth(key).picks)
            PickAt(CrownPixel(Tooth(key), pick));
        const Vreo::Contours::ToothContour* contour = SegmentedModel()->GetContourOfTooth(key);
        return contour != nullptr ? contour->points.size() : 0;
    }

    void ClickButtonOfTooth(int key)
    {
        Vreo::Components::MeasurementEdit* button = Tab()->ToothEdits[size_t(key)];
        ASSERT_TRUE(button->isEnabled()) << key;
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // Pure blue pixels of the view (contours of teeth other than the
    // current one) inside the box round the points.
    int BluePixelsAround(const std::vector<GeometryObjectPoint>& points)
    {
        QRect box;
        for (const GeometryObjectPoint& p : points)
            box |= QRect(PixelOf(p.point, p.objectType), QSize(1, 1));
        box.adjust(-6, -6, 6, 6);
        view->updateGL();
        const QImage image = view->grabFrameBuffer();
        int blue = 0;
        for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y) {
            for (int x = std::max(box.left(), 0); x <= std::min(box.right(), image.width() - 1); ++x) {
                const QRgb c = image.pixel(x, y);
                blue += qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) > 200 ? 1 : 0;
            }
        }
        return blue;
    }

    // Pixels of the colour (within a few steps of each channel) in the box.
    static int PixelsOf(const QImage& image, const QRect& box, QColor colour)
    {
        int count = 0;
        const QRect inside = box & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - colour.red()) < 30 && std::abs(c.green() - colour.green()) < 30 &&
                                 std::abs(c.blue() - colour.blue()) < 30
                             ? 1
                             : 0;
            }
        }
        return count;
    }

    QImage Picture()
    {
        view->updateGL();
        return view->grabFrameBuffer();
    }

    // The left button pressed at one pixel, moved in steps and let go at another.
    void Drag(const QPoint& from, const QPoint& to, int steps = 10)
    {
        DragWithLeftButton(view, from, to, steps);
        Settle();
    }

    // The contours of 11 and 15 picked and closed: the page that checks the
    // upper contours.
    void CloseTwoUpperContours()
    {
        ASSERT_NO_FATAL_FAILURE(StartManualSegmentation());
        for (int key : {4, 0})
            ASSERT_EQ(PickRound(key), Tooth(key).picks.size()) << key;
        ClickButton(Tab()->NextButtons[0]);
        ClickButton(Tab()->NextButtons[1]);
        ASSERT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 3);
        for (int key : {4, 0}) {
            ASSERT_NE(SegmentedModel()->GetContourOfTooth(key), nullptr) << key;
            ASSERT_TRUE(SegmentedModel()->GetContourOfTooth(key)->created) << key;
        }
    }

    // The index of a point of the tooth's contour that the view shows (its
    // own colour or the blue of the others at its pixel) on the side away
    // from the crown's tip; -1 when none.
    int ShownContourPoint(int key, QPoint& outward)
    {
        const Vreo::Contours::ToothContour* contour = SegmentedModel()->GetContourOfTooth(key);
        const QImage image = Picture();
        const QPoint tip = PixelOf(Tooth(key).tip, Tooth(key).picks.front().objectType);
        int best = -1;
        int farthest = 0;
        for (size_t i = 0; i < contour->points.size(); ++i) {
            const QPoint at = PixelOf(contour->points[i]);
            if (!image.rect().contains(at) || PixelsOf(image, QRect(at, QSize(1, 1)), ContourColour()) +
                                                      PixelsOf(image, QRect(at, QSize(1, 1)), Qt::blue) ==
                                                  0)
                continue;
            const QPoint away = at - tip;
            if (away.manhattanLength() > farthest) {
                farthest = away.manhattanLength();
                best = int(i);
                const double length = std::hypot(away.x(), away.y());
                outward = QPoint(int(std::lround(away.x() * 10.0 / length)), int(std::lround(away.y() * 10.0 / length)));
            }
        }
        return best;
    }

    // The colour of the closed contour of the current tooth (its line), or
    // of its points.
    static QColor ContourColour(bool points = false)
    {
        const Vreo::Math::Color c = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(points ? 19 : 21);
        return QColor::fromRgbF(double(c.r), double(c.g), double(c.b));
    }

    // Pixels of the current contour's line or of its lit points in the box.
    static int ContourPixels(const QImage& image, const QRect& box)
    {
        const QColor point = ContourColour(true);
        int count = PixelsOf(image, box, ContourColour());
        const QRect inside = box & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The point's hue, darker or lighter where the light falls.
                count += c.hue() >= 0 && std::abs(c.hue() - point.hue()) < 15 && c.saturation() > 150 ? 1 : 0;
            }
        }
        return count;
    }

    Answers answers;
};

TEST_F(MainWindowSegmentationTest, OneClickOnASideButtonBringsItsTabToTheFront)
{
    struct Case
    {
        QAction* MainWindow::*action;
        const char* tab; // class name of the page
    };
    const Case cases[] = {
        {&MainWindow::ShowTabSetupAction, "Vreo::Components::ContourTabWidget"},
        {&MainWindow::ShowTabObject3DAction, "Vreo::Components::Objects3DTabWidget"},
        {&MainWindow::ShowTabArchesAction, "Vreo::Components::ArchesTabWidget"},
        {&MainWindow::ShowTabAnalysisAction, "Vreo::Components::AnalisysTabWidget"},
        {&MainWindow::ShowTabNotesAction, "Vreo::Components::NotesTabWidget"},
        {&MainWindow::ShowTabSetupAction, "Vreo::Components::ContourTabWidget"},
    };
    for (const Case& c : cases) {
        QAction* action = window().*c.action;
        SCOPED_TRACE(action->text().toStdString());
        ClickSideButton(action);
        ASSERT_NE(window().GetTabStack()->currentWidget(), nullptr);
        EXPECT_STREQ(window().GetTabStack()->currentWidget()->metaObject()->className(), c.tab);
        EXPECT_TRUE(action->isChecked());
    }
}

// The window made larger while six views are shown, as a window manager
// maximises it: the one view the semi-automatic segmentation brings fills
// the views' area on the screen, and nothing of the six views is left.
TEST_F(MainWindowSegmentationTest, TheOneViewFillsTheLargerWindowWhenTheSemiAutomaticSegmentationStarts)
{
    window().resize(900, 700);
    Settle();
    ClickToolButton(window().OneViewAction);
    ClickToolButton(window().SixViewAction);
    ASSERT_TRUE(window().SixViewAction->isChecked());
    window().resize(1280, 1000);
    QTest::qWait(100);
    Settle();

    answers.automatic = true;
    ClickSideButton(window().ShowTabSetupAction);
    ASSERT_EQ(window().GetTabStack()->currentWidget(), Tab());
    ASSERT_EQ(answers.questions, 1);
    ASSERT_TRUE(window().OneViewAction->isChecked());
    QTest::qWait(500);
    Settle();

    QWidget* area = window().centralWidget();
    Vreo::Components::GLWidget* one = window().GetOneViewWidget()->GetViews().front();
    EXPECT_EQ(one->size(), area->size());
    const QPoint at = area->mapToGlobal(QPoint(0, 0));
    const QImage screen =
        window().screen()->grabWindow(0, at.x(), at.y(), area->width(), area->height()).toImage();
    ASSERT_EQ(screen.size(), area->size());
    // Below the model and left of the view's buttons the one view shows its
    // background only; the six views had models, texts and frames there.
    const Vreo::Math::Color c = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(0);
    const QColor background = QColor::fromRgbF(double(c.r), double(c.g), double(c.b));
    const QRect below(area->width() * 4 / 10, area->height() * 74 / 100, area->width() * 4 / 10,
                      area->height() * 24 / 100);
    const int pixels = below.width() * below.height();
    EXPECT_GE(PixelsOf(screen, below, background), pixels * 97 / 100)
        << "of " << pixels << " pixels below the model";
    // The model across the middle, at the one view's scale.
    const QRect middle(0, area->height() * 3 / 10, area->width(), area->height() * 3 / 10);
    EXPECT_GT(PixelsOf(screen, middle, background), 0);
    EXPECT_LT(PixelsOf(screen, middle, background), middle.width() * middle.height() * 9 / 10);
    window().resize(1280, 960);
    Settle();
}

TEST_F(MainWindowSegmentationTest, ContoursPickedRoundTheCrownsAreClosedAndDrawnWhileTheTabIsShown)
{
    ASSERT_NO_FATAL_FAILURE(StartManualSegmentation());
    // Two upper crowns apart; 15 is picked last, so 11 is drawn in blue.
    const int keys[] = {0, 4};
    for (int key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(PickRound(key), Tooth(key).picks.size()) << "a point for each right click";
    }
    ClickButton(Tab()->NextButtons[0]); // upper teeth done
    ASSERT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 2);
    ClickButton(Tab()->NextButtons[1]); // no lower teeth: contours closed
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 3);
    for (int key : keys) {
        const Vreo::Contours::ToothContour* contour = SegmentedModel()->GetContourOfTooth(key);
        ASSERT_NE(contour, nullptr);
        EXPECT_TRUE(contour->created) << key;
    }
    // The contour of 11 shows in the view while the tab is shown, and not
    // when another tab is.
    const std::vector<GeometryObjectPoint> contour = SegmentedModel()->GetContourOfTooth(0)->points;
    EXPECT_GT(BluePixelsAround(contour), 20);
    ClickSideButton(window().ShowTabObject3DAction);
    EXPECT_EQ(BluePixelsAround(contour), 0);
    ClickSideButton(window().ShowTabSetupAction);
    EXPECT_GT(BluePixelsAround(contour), 20);
}

TEST_F(MainWindowSegmentationTest, RightClicksOnAnotherTabPlaceNoContourPoint)
{
    ASSERT_NO_FATAL_FAILURE(StartManualSegmentation());
    ClickButtonOfTooth(0);
    const Vreo::App::SampleTooth& tooth = Tooth(0);
    PickAt(CrownPixel(tooth, tooth.picks[0]));
    ASSERT_NE(SegmentedModel()->GetContourOfTooth(0), nullptr);
    EXPECT_EQ(SegmentedModel()->GetContourOfTooth(0)->points.size(), 1u);
    ClickSideButton(window().ShowTabObject3DAction);
    PickAt(CrownPixel(tooth, tooth.picks[1]));
    EXPECT_EQ(SegmentedModel()->GetContourOfTooth(0)->points.size(), 1u);
}

TEST_F(MainWindowSegmentationTest, PicksOnOneLineAreRefusedWithAWarningAndThePageStays)
{
    ASSERT_NO_FATAL_FAILURE(StartManualSegmentation());
    ClickButtonOfTooth(0);
    // Five right clicks on the straight line across the crown from one pick
    // to the one opposite.
    const Vreo::App::SampleTooth& tooth = Tooth(0);
    const QPoint from = CrownPixel(tooth, tooth.picks.front());
    const QPoint to = CrownPixel(tooth, tooth.picks[tooth.picks.size() / 2]);
    for (int i = 0; i < 5; ++i)
        PickAt(from + (to - from) * i / 4);
    const Vreo::Contours::ToothContour* contour = SegmentedModel()->GetContourOfTooth(0);
    ASSERT_NE(contour, nullptr);
    ASSERT_EQ(contour->points.size(), 5u);
    const std::vector<GeometryObjectPoint> picks = contour->points;
    ClickButton(Tab()->NextButtons[0]);
    ClickButton(Tab()->NextButtons[1]);
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(answers.messages[0],
              QStringLiteral("Warning: The picked points enclose no area. Please pick them round the crown on: "
                             "Tooth: 11 "));
    EXPECT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 2);
    contour = SegmentedModel()->GetContourOfTooth(0);
    ASSERT_NE(contour, nullptr);
    EXPECT_FALSE(contour->created);
    ASSERT_EQ(contour->points.size(), picks.size());
    for (size_t i = 0; i < picks.size(); ++i)
        EXPECT_EQ(contour->points[i].point, picks[i].point) << i;
}

// A contour removed on the page that checks it and picked again is closed
// when the page is left, not dropped with the open picks.
TEST_F(MainWindowSegmentationTest, AContourPickedAgainOnTheCheckPageIsClosedWhenThePageIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(CloseTwoUpperContours());
    ASSERT_NO_FATAL_FAILURE(ClickButtonOfTooth(0));
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->RemoveContourButton));
    ASSERT_TRUE(SegmentedModel()->GetContourOfTooth(0)->points.empty()) << "\"Remove contour\" left the points";
    ASSERT_EQ(PickRound(0), Tooth(0).picks.size()) << "a point for each right click";
    ASSERT_FALSE(SegmentedModel()->GetContourOfTooth(0)->created);
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->NextButtons[2]));
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 5);
    const Vreo::Contours::ToothContour* contour = SegmentedModel()->GetContourOfTooth(0);
    ASSERT_NE(contour, nullptr);
    EXPECT_TRUE(contour->created) << "the picks were not closed";
    EXPECT_GT(contour->points.size(), Tooth(0).picks.size()) << "the contour picked again was dropped";
    EXPECT_TRUE(SegmentedModel()->GetContourOfTooth(4)->created) << "the other contour was opened";
}

TEST_F(MainWindowSegmentationTest, LowerCrownsAloneAreClosedOnPageTwoAndCancelGoesBackToTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(StartManualSegmentation());
    ClickButton(Tab()->NextButtons[0]); // no upper teeth
    ASSERT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 2);
    // The lower crowns point the other way.
    ClickToolButton(window().BottomViewAction);
    const int keys[] = {16, 20};
    for (int key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(PickRound(key), Tooth(key).picks.size());
    }
    ClickButton(Tab()->NextButtons[1]);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 4) << "no upper contours to check";
    for (int key : keys) {
        ASSERT_NE(SegmentedModel()->GetContourOfTooth(key), nullptr) << key;
        EXPECT_TRUE(SegmentedModel()->GetContourOfTooth(key)->created) << key;
    }

    // Cancel leaves the segmentation and asks again (answered with cancel).
    answers.cancel = true;
    ClickButton(Tab()->CancelButton);
    EXPECT_EQ(SegmentedModel()->GetCurrentSegmentationStep(), 0);
    EXPECT_TRUE(SegmentedModel()->toothContours.empty());
    EXPECT_EQ(answers.questions, 2);
}

// A contour point dragged by the left button in the view follows the
// pointer over the surface (its neighbours come along), is drawn at its new
// place, and one undo brings the contour back.
TEST_F(MainWindowSegmentationTest, AContourPointDraggedInTheViewMovesThereAndOneUndoBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(CloseTwoUpperContours());
    QPoint outward;
    const int index = ShownContourPoint(0, outward);
    ASSERT_GE(index, 0) << "no point of 11's contour in sight";
    const std::vector<GeometryObjectPoint> before = SegmentedModel()->GetContourOfTooth(0)->points;
    const QPoint from = PixelOf(before[size_t(index)]);
    const QPoint to = from + outward;
    const QImage picture = Picture();
    const size_t undo = HistoryManager::Instance().GetUndoCount();

    Drag(from, to);
    const std::vector<GeometryObjectPoint> after = SegmentedModel()->GetContourOfTooth(0)->points;
    ASSERT_EQ(after.size(), before.size());
    // The grabbed point (the first under the pointer, the one moved most)
    // lies under the pointer where the drag let go.
    size_t grabbed = 0;
    float moved = 0.0f;
    for (size_t i = 0; i < after.size(); ++i) {
        const float d = (after[i].point - before[i].point).Length();
        if (d > moved) {
            moved = d;
            grabbed = i;
        }
    }
    EXPECT_GT(moved, 0.2f) << "the drag left the point where it was";
    const QPoint reached = PixelOf(after[grabbed]);
    EXPECT_LE((reached - to).manhattanLength(), 2)
        << "the point is at " << reached.x() << "," << reached.y() << ", the pointer at " << to.x() << "," << to.y();
    EXPECT_LE((PixelOf(before[grabbed]) - from).manhattanLength(), 8) << "the point moved was not under the press";
    EXPECT_EQ(SegmentedModel()->parameters.contourTooth, 0) << "the dragged contour's tooth is not the current one";
    // Drawn at its new place (in its line's colour or its point's), where nothing of it was before.
    const QRect target(reached - QPoint(3, 3), QSize(7, 7));
    EXPECT_GT(ContourPixels(Picture(), target), ContourPixels(picture, target) + 2)
        << "the contour is not drawn at the point's new place";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1) << "a drag is one undo step";

    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    const std::vector<GeometryObjectPoint> undone = SegmentedModel()->GetContourOfTooth(0)->points;
    ASSERT_EQ(undone.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(undone[i].point, before[i].point) << i;
}

// The "+" and "-" buttons show while contours are checked; "-" and a click
// on a point take it away, "+" and a click on a point add one beside it.
TEST_F(MainWindowSegmentationTest, PlusAndMinusShowWhileContoursAreCheckedAndAddOrRemoveTheClickedPoint)
{
    ASSERT_NO_FATAL_FAILURE(CloseTwoUpperContours());
    QPushButton* plus = Tab()->PlusPointButton;
    QPushButton* minus = Tab()->MinusPointButton;
    ASSERT_TRUE(plus->isVisible()) << "no \"+\" button on the page that checks contours";
    ASSERT_TRUE(minus->isVisible()) << "no \"-\" button on the page that checks contours";
    EXPECT_EQ(plus->text().trimmed(), QStringLiteral("+"));
    EXPECT_EQ(minus->text().trimmed(), QStringLiteral("-"));
    struct Case
    {
        QPushButton* button;
        int change; // points more on the contour
    };
    for (const Case& c : {Case{minus, -1}, Case{plus, +1}}) {
        SCOPED_TRACE(c.change);
        QPoint outward;
        const int index = ShownContourPoint(0, outward);
        ASSERT_GE(index, 0);
        const size_t count = SegmentedModel()->GetContourOfTooth(0)->points.size();
        const QPoint at = PixelOf(SegmentedModel()->GetContourOfTooth(0)->points[size_t(index)]);
        ClickButton(c.button);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        EXPECT_EQ(SegmentedModel()->GetContourOfTooth(0)->points.size(), count + size_t(c.change));
        EXPECT_EQ(SegmentedModel()->parameters.interactionMode, 0) << "the button's mode stays after its click";
    }
}

// Tools > "Semi automatic setup" on the sample, whose analysis took none of
// the set-up's measurements: the dialog names what is missing instead of
// showing widths and heights of 0.00; cancelled, it changes nothing.
TEST_F(MainWindowSegmentationTest, TheSetUpDialogNamesTheMeasurementsItLacks)
{
    QStringList labels;
    QString title;
    QApplication::setActiveWindow(&window());
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().ToolsMenu));
    QTimer::singleShot(0, [&]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Cancel"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().ToolsMenu, window().SemiautomaticSetupAction));
    Settle();
    ASSERT_EQ(title, QStringLiteral("Semi automatic setup settings"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is left open";
    const QStringList expected = {
        QStringLiteral("Current width 3-3: not measured"), QStringLiteral("Current width 6-6: not measured"),
        QStringLiteral("Current height: not measured (arch direction, width 6-6, height reference)")};
    for (const QString& text : expected)
        EXPECT_EQ(labels.count(text), 2) << text.toStdString() << " in " << labels.join(QStringLiteral(" | ")).toStdString();
    for (const QString& label : labels) {
        EXPECT_FALSE(label.startsWith(QStringLiteral("Current width")) && label.endsWith(QStringLiteral("0.00")))
            << label.toStdString();
    }
}

} // namespace

// Step 3 with field 11 clicked, in the six views: a point of its contour
// dragged on the upper jaw's own occlusal view (the lower jaw, in the bite
// below it, drawn last by its own view) moves with the pointer and does not
// turn the view.
TEST_F(MainWindowSegmentationTest, AContourPointIsTakenOnTheOcclusalViewOfItsJaw)
{
    ASSERT_NO_FATAL_FAILURE(CloseTwoUpperContours());
    ClickButtonOfTooth(0);
    ASSERT_EQ(SegmentedModel()->parameters.contourTooth, 0);
    ClickToolButton(window().SixViewAction);
    Vreo::Components::GLWidget* upper = nullptr;
    Vreo::Components::GLWidget* lower = nullptr;
    for (Vreo::Components::GLWidget* each : window().findChildren<Vreo::Components::GLWidget*>()) {
        if (!each->isVisible())
            continue;
        if (each->IsUpperJawShown() && !each->IsLowerJawShown() && upper == nullptr)
            upper = each;
        if (each->IsLowerJawShown() && !each->IsUpperJawShown() && lower == nullptr)
            lower = each;
    }
    ASSERT_NE(upper, nullptr) << "no view of the upper jaw alone";
    ASSERT_NE(lower, nullptr) << "no view of the lower jaw alone";
    Vreo::Components::GLWidget* const shared = view;
    view = upper;
    QPoint outward;
    const int index = ShownContourPoint(0, outward);
    ASSERT_GE(index, 0) << "no point of 11's contour in sight";
    const std::vector<GeometryObjectPoint> before = SegmentedModel()->GetContourOfTooth(0)->points;
    const QPoint from = PixelOf(before[size_t(index)]);
    const QPoint to = from + outward;
    Vreo::Math::Point pan, angles;
    float scale = 0.0f;
    view->GetCamera(pan, angles, scale);
    // The lower jaw's view painted last, as the window repaints them.
    lower->updateGL();
    Drag(from, to);
    Vreo::Math::Point panAfter, anglesAfter;
    float scaleAfter = 0.0f;
    view->GetCamera(panAfter, anglesAfter, scaleAfter);
    EXPECT_LT((anglesAfter - angles).Length(), 1e-4f) << "the drag turned the view";
    const std::vector<GeometryObjectPoint> after = SegmentedModel()->GetContourOfTooth(0)->points;
    ASSERT_EQ(after.size(), before.size());
    float moved = 0.0f;
    for (size_t i = 0; i < after.size(); ++i)
        moved = std::max(moved, (after[i].point - before[i].point).Length());
    EXPECT_GT(moved, 0.2f) << "the drag left the contour as it was";
    view = shared;
    ClickToolButton(window().OneViewAction);
}
