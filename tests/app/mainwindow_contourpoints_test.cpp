// A contour point of a two-file scan taken by the hand on the page that
// checks the upper contours, in the view the page shows: the jaws imported
// through the File menu as two STL files in the frames scanners give, the
// crown of 11 contoured by right clicks round it, then on "Check contours on
// upper teeth" its field clicked and a drawn red point dragged by the left
// button. With MIROVA_TAB_SHOTS set the view is saved before and after.
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/stlimportdialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/measurementedit.h"
#include "contours/toothcontour.h"
#include "filedialoganswer.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "menuclicks.h"
#include "segmentationanswers.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/framedscans.h"
#include "support/waits.h"
#include "tabbarclick.h"
#include "viewdrag.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "windowinput.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using FramedScans::Frame;
using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

namespace {

// The views follow their widgets' sizes only on a real window system.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

constexpr int32_t kUpperJaw = 0;
constexpr int32_t kLowerJaw = 0x10000;

class MainWindowContourPointsTest : public SharedMainWindowTest, public ::testing::WithParamInterface<Frame>
{
protected:
    static void SetUpTestSuite()
    {
        SharedMainWindowTest::SetUpTestSuite();
        s_window->resize(1280, 960);
    }

    void SetUp() override
    {
        Vreo::Components::SegmentationDialogs::Set(&answers);
        window().SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        QApplication::setActiveWindow(s_window);
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }

    static void ClickMenu(QMenu* menu, QAction* action)
    {
        QApplication::setActiveWindow(s_window);
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), menu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(menu, action));
        Settle();
    }

    static void ClickSubmenu(QMenu* menu, QMenu* submenu, QAction* action)
    {
        QApplication::setActiveWindow(s_window);
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), menu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickSubmenuEntry(menu, submenu, action));
        Settle();
    }

    // A jaw's scan through its File menu entry, the import options taken as they come.
    static void Import(QAction* action, const QString& file)
    {
        FileDialogAnswer::AnswerFileDialog(file);
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().FileMenu, action));
        Vreo::Components::STLImportDialog* options = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&options]() {
                for (auto* dialog : window().findChildren<Vreo::Components::STLImportDialog*>()) {
                    if (dialog->isVisible())
                        options = dialog;
                }
                return options != nullptr;
            },
            TestSupport::kWindowWaitMs))
            << "no import options for " << file.toStdString();
        QTest::mouseClick(options->GetOkButton(), Qt::LeftButton);
        Settle();
        ASSERT_NE(window().GetStudy(), nullptr);
        QApplication::setActiveWindow(s_window);
        Settle();
    }

    static Geometry& Model() { return *window().GetStudy()->GetCurrentGeometry(); }

    static Vreo::Components::ContourTabWidget* Tab()
    {
        return window().findChild<Vreo::Components::ContourTabWidget*>();
    }

    static void ClickShownNext()
    {
        QPushButton* next = nullptr;
        for (QPushButton* button : Tab()->NextButtons) {
            if (button->isVisible())
                next = button;
        }
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        Settle();
    }

    static void ClickField(QWidget* field)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        QApplication::setActiveWindow(s_window);
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
    }

    static QPointF PixelOf(GLWidget& view, const GeometryObjectPoint& p)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(p.objectType));
        const Point q = p.point.Transform(m);
        return QPointF(view.width() / 2 + q.x * (view.width() / 2), view.height() / 2 - q.y * (view.height() / 2));
    }

    // The colour of a contour's points (the settings' 19th), as lit pixels show it.
    static bool IsPointColour(const QColor& c, const Vreo::Math::Color& dot)
    {
        const int bright = std::max(c.red(), std::max(c.green(), c.blue()));
        if (bright < 90)
            return false;
        const float k = float(bright) / 255.0f / std::max(0.05f, std::max(dot.r, std::max(dot.g, dot.b)));
        return std::abs(c.red() - int(dot.r * k * 255)) < 40 && std::abs(c.green() - int(dot.g * k * 255)) < 40 &&
               std::abs(c.blue() - int(dot.b * k * 255)) < 40;
    }

    SegmentationAnswers answers;
    QTemporaryDir dir;
};

} // namespace

// The scan imported, the crown of 11 contoured on the first page, the
// second page passed; on the third its field clicked and, in the view the
// page shows, each red point of its contour that the view draws (up to
// four) pressed a pixel or two off its centre towards the crown and dragged
// 8 px outwards: the point is taken (not the view turned) and goes with the
// pointer (to within 5 px of it; it walks on the surface), one undo puts it
// back.
TEST_P(MainWindowContourPointsTest, AContourPointDrawnOnTheUpperChecksOwnViewFollowsTheHand)
{
    const Frame frame = GetParam();
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), frame, files, 5000));
    ASSERT_NO_FATAL_FAILURE(Import(window().ImportMaxillaSTLFileAction, files.upper));
    ASSERT_NO_FATAL_FAILURE(Import(window().ImportMandibleSTLFileAction, files.lower));
    // The generator's crowns as the import placed them: centred on the upper scan.
    Geometry written(nullptr);
    const Vreo::App::SampleArches arches = FramedScans::AddFramedArches(written, frame);
    written.objects[0]->ResetBoundBox();
    const Point shift = written.objects[0]->GetBoundBox().GetCenter() * -1.0f;
    const Vreo::App::SampleTooth* incisor = nullptr;
    for (const Vreo::App::SampleTooth& tooth : arches.upper.teeth) {
        if (tooth.toothIndex == 0)
            incisor = &tooth;
    }
    ASSERT_NE(incisor, nullptr);

    TabBarClick::ClickSideButton(window(), window().ShowTabSetupAction);
    Vreo::Components::ContourTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    if (answers.questions == 0) {
        ASSERT_NO_FATAL_FAILURE(ClickShownNext());
    }
    ASSERT_EQ(answers.questions, 1) << answers.messages.join(' ').toStdString();
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1) << answers.messages.join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().OneViewAction));
    GLWidget* view = window().GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    // Round the crown, a third of the way from the crease to its tip, seen from below.
    QTest::mouseMove(view, QPoint(view->width() / 2, view->height() / 2));
    ASSERT_NO_FATAL_FAILURE(ClickSubmenu(window().ViewMenu, window().CurrentViewMenu, window().TopViewAction));
    ASSERT_NO_FATAL_FAILURE(ClickField(tab->ToothEdits[0]));
    ASSERT_EQ(Model().parameters.contourTooth, 0);
    for (const GeometryObjectPoint& pick : incisor->picks) {
        GeometryObjectPoint on = pick;
        on.point = pick.point + (incisor->tip - pick.point) * 0.33f + shift;
        on.objectType = kUpperJaw;
        const QPoint pixel = PixelOf(*view, on).toPoint();
        ASSERT_TRUE(view->rect().contains(pixel));
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, pixel);
        Settle();
    }
    const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(0);
    ASSERT_NE(contour, nullptr);
    ASSERT_EQ(contour->points.size(), incisor->picks.size()) << "not every pick was taken";
    WindowInput::Shot(*view, "contourpoints-picked.png");
    for (int page = 1; page <= 2 && Model().GetCurrentSegmentationStep() < 3; ++page)
        ASSERT_NO_FATAL_FAILURE(ClickShownNext()) << page;
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 3) << answers.messages.join(' ').toStdString();
    ASSERT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 3: Check contours on upper teeth"));
    (void)kLowerJaw;

    ASSERT_NO_FATAL_FAILURE(ClickField(tab->ToothEdits[0]));
    ASSERT_EQ(Model().parameters.contourTooth, 0);
    contour = Model().GetContourOfTooth(0);
    ASSERT_NE(contour, nullptr);
    const Vreo::Math::Color dot = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(19);
    const QImage before = WindowInput::Frame(*view);
    WindowInput::Shot(*view, "contourpoints-check.png");
    GeometryObjectPoint tip;
    tip.objectType = kUpperJaw;
    tip.point = incisor->tip + shift;
    const QPointF top = PixelOf(*view, tip);
    int dragged = 0;
    for (size_t i = 0; i < contour->points.size() && dragged < 4; ++i) {
        const QPointF at = PixelOf(*view, contour->points[i]);
        const QPoint pixel = at.toPoint();
        int lit = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                lit += before.rect().contains(pixel + QPoint(dx, dy)) &&
                               IsPointColour(before.pixelColor(pixel + QPoint(dx, dy)), dot)
                           ? 1
                           : 0;
        if (lit == 0)
            continue;
        SCOPED_TRACE("point " + std::to_string(i));
        ++dragged;
        const QPointF away = at - top;
        const double length = std::hypot(away.x(), away.y());
        ASSERT_GT(length, 1.0);
        // Pressed on the point's red, a pixel or two towards the crown (the
        // tolerance of a press reaches about four pixels round the point).
        const QPoint press = pixel - (away * (2.0 / length)).toPoint();
        const QPoint to = press + (away * (8.0 / length)).toPoint();
        const std::vector<GeometryObjectPoint> points = contour->points;
        DragWithLeftButton(view, press, to, 8);
        Settle();
        ASSERT_EQ(contour->points.size(), points.size());
        const float moved = (contour->points[i].point - points[i].point).Length();
        EXPECT_GT(moved, 0.2f) << "the drag from " << press.x() << "," << press.y() << " left the point where it was";
        const QPointF reached = PixelOf(*view, contour->points[i]);
        EXPECT_LE(std::hypot(reached.x() - to.x(), reached.y() - to.y()), 5.0)
            << "the point is at " << reached.x() << "," << reached.y() << ", the pointer at " << to.x() << ","
            << to.y();
        WindowInput::Shot(*view, ("contourpoints-dragged-" + std::to_string(i) + ".png").c_str());
        QApplication::setActiveWindow(s_window);
        QTest::keyClick(s_window, Qt::Key_Z, Qt::ControlModifier);
        Settle();
        ASSERT_EQ(contour->points.size(), points.size());
        EXPECT_EQ(contour->points[i].point, points[i].point) << "one undo does not put the point back";
    }
    EXPECT_GE(dragged, 2) << "the page's view draws too few of the contour's red points";
}

INSTANTIATE_TEST_SUITE_P(Frames, MainWindowContourPointsTest, ::testing::Values(Frame::kFarTilted, Frame::kProgram),
                         [](const ::testing::TestParamInfo<Frame>& info) {
                             return std::string(info.param == Frame::kFarTilted ? "FarTilted" : "Program");
                         });
