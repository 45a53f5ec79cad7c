// A crown-only scan pair (each crown its own piece with an open margin, no
// gum) segmented by hand through the window: picks by right clicks round
// some upper crowns, one contour removed again, the wizard's pages to
// Finish; every crown stays in the study, and undo brings the scan back.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/segmentation/analysesemiprodialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/color.h"
#include "math/geometryobjecttypes.h"
#include "menuclicks.h"
#include "segmentationanswers.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/crownscan.h"
#include "viewdrag.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/objects3dtabwidget.h"
#include "windowinput.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectTypes;

// The views follow their widgets' sizes only on a real window system; set
// before the test's application is made.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

class MainWindowCrownScanTest : public SharedMainWindowTest
{
protected:
    static constexpr uint32_t kTriangles = 30000;

    static void SetUpTestSuite() { SetUpWindowAndScan(kTriangles); }

    static void SetUpWindowAndScan(uint32_t triangles)
    {
        SharedMainWindowTest::SetUpTestSuite();
        s_window->resize(1280, 960);
        s_dir = new QTemporaryDir();
        s_scan = new CrownScan::Scan();
        // Far from the origin, as a scanner leaves it.
        ASSERT_TRUE(CrownScan::WriteCrownScan(s_dir->path().toStdWString(), triangles, *s_scan,
                                              Vreo::Math::Point(48.0f, -75.0f, 160.0f)));
    }

    static void TearDownTestSuite()
    {
        delete s_scan;
        delete s_dir;
        s_scan = nullptr;
        s_dir = nullptr;
        SharedMainWindowTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        Vreo::Components::SegmentationDialogs::Set(&answers);
        const QDir dir(s_dir->path());
        window().OpenFileFromCommandLine(
            dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0])).toStdWString(),
            dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[1])).toStdWString());
        ASSERT_NE(window().GetStudy(), nullptr);
        QApplication::setActiveWindow(&window());
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().OneViewAction));
        view = window().GetOneViewWidget()->GetViews().front();
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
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
            QTest::qWait(5);
        }
    }

    // The action's button in one of the window's toolbars, clicked.
    static void ClickToolButton(QAction* action) { WindowInput::ClickShownToolButton(window(), action, 15); }

    static void ClickButton(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
    }

    static Vreo::Components::ContourTabWidget* Tab()
    {
        return window().findChild<Vreo::Components::ContourTabWidget*>();
    }

    Vreo::Geometry::Geometry& Model() { return *window().GetStudy()->GetCurrentGeometry(); }

    // The wizard's Next of the page shown: the first button on pages 0
    // and 1, then one a page.
    void Next()
    {
        const int page = Model().GetCurrentSegmentationStep();
        const size_t index = size_t(std::max(page - 1, 0));
        ASSERT_LT(index, Tab()->NextButtons.size()) << page;
        ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->NextButtons[index]));
    }

    std::vector<GeometryObject*> Objects(bool (*kind)(int32_t))
    {
        std::vector<GeometryObject*> found;
        for (GeometryObject* object : Model().objects) {
            if (object != nullptr && kind(object->GetTypeCode()))
                found.push_back(object);
        }
        return found;
    }

    // The pixel of the view where a point of the scan (as written) lies in
    // the imported jaw, which the import moved.
    QPoint PixelOf(const Vreo::Math::Point& written, const GeometryObject& jaw, const CrownScan::Jaw& made)
    {
        const Vreo::Math::Box box = jaw.GetBoundBox();
        return PixelOfModelPoint(written + ((box.min + box.max) * 0.5f - made.centre), jaw.GetTypeCode());
    }

    // The pixel of the view where a point of the jaw object lies.
    QPoint PixelOfModelPoint(const Vreo::Math::Point& at, int32_t typeCode)
    {
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(typeCode));
        const Vreo::Math::Point p = at.Transform(m);
        const int hw = view->width() / 2;
        const int hh = view->height() / 2;
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    }

    // Where a pick is aimed: on the crown a little above the margin, where a
    // view onto the crowns shows it.
    static Vreo::Math::Point AimAt(const CrownScan::Crown& crown, const Vreo::Math::GeometryObjectPoint& pick)
    {
        return pick.point + (crown.tip - pick.point) * 0.3f;
    }

    // The tooth's field on the chart clicked, then a right click at every
    // pick round its crown; the points its contour holds.
    size_t PickRound(const CrownScan::Crown& crown, const GeometryObject& jaw, const CrownScan::Jaw* made = nullptr)
    {
        Vreo::Components::MeasurementEdit* field = Tab()->ToothEdits[size_t(crown.toothIndex)];
        EXPECT_TRUE(field->isEnabled()) << crown.toothIndex;
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        for (const Vreo::Math::GeometryObjectPoint& pick : crown.picks) {
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier,
                              PixelOf(AimAt(crown, pick), jaw, made != nullptr ? *made : s_scan->upper));
            Settle();
        }
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(crown.toothIndex);
        return contour != nullptr ? contour->points.size() : 0;
    }

    // Each step of the contour's line, where the crown lies a little inside
    // it towards the tip: some pixel of the line (or of its rim) a few
    // pixels about the step's middle stands out from that crown's shade by
    // 3:1. The steps checked.
    template <typename CrownAt>
    int ExpectLineStandsOut(const QImage& shot, const Vreo::Contours::ToothContour& contour, const QPoint& tip,
                            const CrownAt& crownAt)
    {
        const auto colour = [&shot](const QPoint& at) {
            const QColor c = shot.pixelColor(at);
            return Vreo::Math::Color(float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f);
        };
        const std::vector<Vreo::Math::GeometryObjectPoint>& points = contour.points;
        int checked = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const QPoint a = PixelOfModelPoint(points[i].point, points[i].objectType);
            const QPoint b = PixelOfModelPoint(points[(i + 1) % points.size()].point, points[i].objectType);
            const QPoint middle = (a + b) / 2;
            const QPoint towardsTip = tip - middle;
            const double length = std::hypot(towardsTip.x(), towardsTip.y());
            if (length < 12.0)
                continue;
            const QPoint inside = middle + QPoint(int(std::lround(towardsTip.x() * 6.0 / length)),
                                                  int(std::lround(towardsTip.y() * 6.0 / length)));
            if (!shot.rect().contains(inside) || !crownAt(shot.pixel(inside)))
                continue; // no crown there to stand out from
            // The line runs over the surface, a few pixels off the chord.
            double best = 0.0;
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    const QPoint q = middle + QPoint(dx, dy);
                    if (shot.rect().contains(q))
                        best = std::max(best, Vreo::Math::Contrast(colour(q), colour(inside)));
                }
            }
            ++checked;
            EXPECT_GE(best, 3.0) << "tooth " << contour.toothIndex << ": the line between picks " << i << " and "
                                 << (i + 1) % points.size() << " stands out " << best << ":1 from the crown at "
                                 << middle.x() << "," << middle.y();
        }
        return checked;
    }

    // The segmentation tab; a scan has no set-up model yet: the first page's
    // Next makes it and asks for the method. The upper crowns then seen
    // straight from below, without perspective.
    void OpenUpperPickPage()
    {
        QWidget* side = window().TabBar->widgetForAction(window().ShowTabSetupAction);
        ASSERT_NE(side, nullptr);
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(side, Qt::LeftButton, Qt::NoModifier, side->rect().center());
        Settle();
        ASSERT_EQ(window().GetTabStack()->currentWidget(), Tab());
        if (answers.questions == 0) {
            ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->NextButtons[0]));
        }
        ASSERT_EQ(answers.questions, 1);
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1)
            << answers.messages.join(QStringLiteral(" | ")).toStdString();
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().ViewMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().ViewMenu, window().PerspectiveOrIsometricViewAction));
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().TopViewAction));
    }

    // From the upper pick page: every upper crown picked round, then 31, 41
    // and 47 on the lower page, and Next up to the last page.
    void SegmentEveryUpperCrownAndThreeLower(const GeometryObject& upper)
    {
        for (const CrownScan::Crown& crown : s_scan->upper.crowns)
            ASSERT_EQ(PickRound(crown, upper), crown.picks.size()) << crown.toothIndex;
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 2)
            << answers.messages.join(QStringLiteral(" | ")).toStdString();
        ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().BottomViewAction));
        const GeometryObject* lower = Objects(&GeometryObjectTypes::IsMandibleModel).front();
        for (const CrownScan::Crown& crown : s_scan->lower.crowns) {
            if (crown.toothIndex == 16 || crown.toothIndex == 24 || crown.toothIndex == 30) {
                ASSERT_EQ(PickRound(crown, *lower, &s_scan->lower), crown.picks.size()) << crown.toothIndex;
            }
        }
        while (Model().GetCurrentSegmentationStep() < 7) {
            const int step = Model().GetCurrentSegmentationStep();
            ASSERT_NO_FATAL_FAILURE(Next());
            ASSERT_GT(Model().GetCurrentSegmentationStep(), step)
                << answers.messages.join(QStringLiteral(" | ")).toStdString();
        }
    }

    // The study saved under the name by File > Save model file as, closed
    // and opened again by File > Open model file.
    static void SaveCloseAndOpenAgain(const QString& name)
    {
        WindowInput::AnswerFileDialog(QDir(s_dir->path()).filePath(name));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, window().SaveStudyAsAction));
        ASSERT_TRUE(QTest::qWaitFor([]() { return !window().GetStudy()->IsModified(); }, 5000));
        const QString file = QString::fromStdWString(window().GetStudy()->GetStudyFileName());
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, window().CloseStudyAction));
        ASSERT_EQ(window().GetStudy(), nullptr);
        WindowInput::AnswerFileDialog(file);
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, window().LoadVREOFileAction));
        ASSERT_TRUE(QTest::qWaitFor([]() { return window().GetStudy() != nullptr; }, 5000));
        QApplication::setActiveWindow(&window());
        Settle();
    }

    SegmentationAnswers answers;
    Vreo::Components::GLWidget* view = nullptr;

    static inline QTemporaryDir* s_dir = nullptr;
    static inline CrownScan::Scan* s_scan = nullptr;
};

// Five upper crowns picked round, the contour of 13 removed again: the
// segmentation cuts the other four, the crowns without a contour (13 among
// them) stay in the jaw's rest, the lower scan stays whole; undo of Finish
// and of the segmentation gives the upper scan back as it was.
TEST_F(MainWindowCrownScanTest, EveryCrownStaysInTheStudyThroughFinishAndUndoBringsTheScanBack)
{
    const auto said = [this]() { return answers.messages.join(QStringLiteral(" | ")).toStdString(); };
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const std::vector<GeometryObject*> uppers = Objects(&GeometryObjectTypes::IsMaxillaModel);
    ASSERT_EQ(uppers.size(), 1u);
    const GeometryObject* upper = uppers.front();
    ASSERT_EQ(upper->faceCount, s_scan->upper.faceCount);
    ASSERT_EQ(CrownScan::Pieces(*upper), s_scan->upper.crowns.size());

    // 11 to 15 picked round; the third and fourth tooth were where a
    // crown-only jaw failed.
    const std::set<int32_t> picked = {0, 1, 2, 3, 4};
    for (const CrownScan::Crown& crown : s_scan->upper.crowns) {
        if (picked.count(crown.toothIndex) != 0) {
            EXPECT_EQ(PickRound(crown, *upper), crown.picks.size()) << crown.toothIndex;
        }
    }
    // 13's contour removed again: its field, then "Remove contour".
    QTest::mouseClick(Tab()->ToothEdits[2], Qt::LeftButton);
    Settle();
    ASSERT_EQ(Model().parameters.contourTooth, 2);
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->RemoveContourButton));
    ASSERT_TRUE(Model().GetContourOfTooth(2) == nullptr || Model().GetContourOfTooth(2)->points.empty());
    const std::set<int32_t> cut = {0, 1, 3, 4};

    // The pages to the last one, then Finish.
    while (Model().GetCurrentSegmentationStep() < 7) {
        const int step = Model().GetCurrentSegmentationStep();
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_GT(Model().GetCurrentSegmentationStep(), step) << said();
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << said();
    const size_t segmented = Vreo::History::HistoryManager::Instance().GetUndoCount();
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->FinishButton));
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), segmented + 1) << "Finish is one undo step";
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 8) << said();

    // Each contoured crown is its tooth; the other upper crowns, 13 among
    // them, are the upper jaw's rest as they were scanned; the lower scan
    // without contours is its jaw whole.
    std::set<int32_t> teeth;
    for (const GeometryObject* tooth : Objects(&GeometryObjectTypes::IsTooth))
        teeth.insert(Vreo::Geometry::Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode()));
    EXPECT_EQ(teeth, cut);
    EXPECT_TRUE(Objects(&GeometryObjectTypes::IsMaxillaModel).empty()) << "the upper scan is still there";
    uint32_t restFaces = 0;
    for (const CrownScan::Crown& crown : s_scan->upper.crowns)
        restFaces += cut.count(crown.toothIndex) != 0 ? 0 : crown.faceCount;
    const GeometryObject* rest = Model().GetGeometryObjectOfType(0x700);
    ASSERT_NE(rest, nullptr) << "the upper crowns without a contour are gone";
    EXPECT_EQ(rest->faceCount, restFaces);
    EXPECT_EQ(CrownScan::Pieces(*rest), s_scan->upper.crowns.size() - cut.size());
    const GeometryObject* lower = Model().GetGeometryObjectOfType(0x10700);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->faceCount, s_scan->lower.faceCount);
    EXPECT_EQ(CrownScan::Pieces(*lower), s_scan->lower.crowns.size());
    // The rest drawn in its own colour where 13 stands: the upper jaw alone,
    // seen onto its crowns (View menu).
    const size_t finished = Vreo::History::HistoryManager::Instance().GetUndoCount();
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().ViewMenu));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().ViewMenu, window().UpperJawAction));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().ViewMenu));
    ASSERT_NO_FATAL_FAILURE(
        MenuClicks::ClickSubmenuEntry(window().ViewMenu, window().CurrentViewMenu, window().TopViewAction));
    Settle();
    view->updateGL();
    const QImage shot = view->grabFrameBuffer();
    const Vreo::Math::Color colour = rest->GetState().color;
    const auto like = [&colour](QRgb p) {
        const int bright = std::max(qRed(p), std::max(qGreen(p), qBlue(p)));
        if (bright < 60)
            return false;
        const float k = float(bright) / 255.0f / std::max(0.05f, std::max(colour.r, std::max(colour.g, colour.b)));
        return std::abs(qRed(p) - int(colour.r * k * 255)) < 40 && std::abs(qGreen(p) - int(colour.g * k * 255)) < 40 &&
               std::abs(qBlue(p) - int(colour.b * k * 255)) < 40;
    };
    for (const CrownScan::Crown& crown : s_scan->upper.crowns) {
        if (crown.toothIndex != 2)
            continue;
        int lit = 0;
        for (const Vreo::Math::GeometryObjectPoint& pick : crown.picks) {
            const QPoint at = PixelOf(AimAt(crown, pick), *rest, s_scan->upper);
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx)
                    lit += shot.rect().contains(at + QPoint(dx, dy)) && like(shot.pixel(at + QPoint(dx, dy))) ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 100) << "13 is not drawn in the rest's colour";
    }

    // Undo: the view's steps, Finish, then the segmentation give the upper
    // scan back whole.
    const int viewSteps = int(Vreo::History::HistoryManager::Instance().GetUndoCount() - finished);
    int presses = 0;
    while (Objects(&GeometryObjectTypes::IsMaxillaModel).empty() && presses < viewSteps + 4) {
        QApplication::setActiveWindow(&window());
        QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        ++presses;
    }
    EXPECT_EQ(presses, viewSteps + 2) << "undo steps to the scan";
    const std::vector<GeometryObject*> back = Objects(&GeometryObjectTypes::IsMaxillaModel);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front()->faceCount, s_scan->upper.faceCount);
    EXPECT_EQ(CrownScan::Pieces(*back.front()), s_scan->upper.crowns.size());
    EXPECT_TRUE(Objects(&GeometryObjectTypes::IsTooth).empty());
    EXPECT_EQ(Model().GetGeometryObjectOfType(0x700), nullptr);
}

// A point of a closed contour round a crown scanned on its own dragged
// towards the crown's tip (Step 3, one neighbour each side comes along): the
// line stays whole on either side of the moved points, where it runs from
// them to the points that stayed, over the crown's bulge.
TEST_F(MainWindowCrownScanTest, ADraggedContourPointKeepsItsLineWholeOverTheCrown)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    const CrownScan::Crown& crown = s_scan->upper.crowns.front();
    ASSERT_EQ(crown.toothIndex, 0);
    ASSERT_EQ(PickRound(crown, *upper), crown.picks.size());
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 3);
    QTest::mouseClick(Tab()->ToothEdits[0], Qt::LeftButton);
    Settle();
    ASSERT_EQ(Model().parameters.contourTooth, 0);
    const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(0);
    ASSERT_TRUE(contour != nullptr && contour->created);
    const std::vector<Vreo::Math::GeometryObjectPoint> before = contour->points;
    const auto pixel = [this](const Vreo::Math::GeometryObjectPoint& p) {
        return PixelOfModelPoint(p.point, p.objectType);
    };

    // The point farthest from the tip on the screen, dragged half way to it.
    const QPoint tip = PixelOf(crown.tip, *upper, s_scan->upper);
    size_t farthest = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if ((pixel(before[i]) - tip).manhattanLength() > (pixel(before[farthest]) - tip).manhattanLength())
            farthest = i;
    }
    const QPoint from = pixel(before[farthest]);
    ASSERT_GT((from - tip).manhattanLength(), 20) << "the crown is too small in the view";
    view->updateGL();
    const QImage unmoved = view->grabFrameBuffer();
    DragWithLeftButton(view, from, from + (tip - from) / 2, 10);
    Settle();
    const std::vector<Vreo::Math::GeometryObjectPoint> after = contour->points;
    ASSERT_EQ(after.size(), before.size());
    size_t grabbed = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        if ((after[i].point - before[i].point).Length() > (after[grabbed].point - before[grabbed].point).Length())
            grabbed = i;
    }
    ASSERT_GT((after[grabbed].point - before[grabbed].point).Length(), 1.0f) << "the drag left the point where it was";

    // The line's colour along each step from the grabbed point to two points
    // past the moved ones on either side.
    const Vreo::Math::Color c = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(21);
    const QColor line = QColor::fromRgbF(double(c.r), double(c.g), double(c.b));
    view->updateGL();
    const QImage shot = view->grabFrameBuffer();
    const auto drawnNear = [&line](const QImage& frame, const QPoint& at) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q = at + QPoint(dx, dy);
                if (!frame.rect().contains(q))
                    continue;
                const QColor p = frame.pixelColor(q);
                if (std::abs(p.red() - line.red()) < 40 && std::abs(p.green() - line.green()) < 40 &&
                    std::abs(p.blue() - line.blue()) < 40)
                    return true;
            }
        }
        return false;
    };
    const int n = int(after.size());
    for (int side : {-1, 1}) {
        for (int step = 0; step < 3; ++step) {
            const auto& a = after[size_t((int(grabbed) + side * step + n) % n)];
            const auto& b = after[size_t((int(grabbed) + side * (step + 1) + n) % n)];
            for (const double t : {0.25, 0.5, 0.75}) {
                const QPoint at = pixel(a) + (pixel(b) - pixel(a)) * t;
                // Between two points that stayed, where the line was drawn
                // before (at the crown's rim the crown hides it).
                if (step == 2 && !drawnNear(unmoved, at))
                    continue;
                EXPECT_TRUE(drawnNear(shot, at))
                    << "no line at " << at.x() << "," << at.y() << " between the points " << side * step << " and "
                    << side * (step + 1) << " from the grabbed one";
            }
        }
    }
}

} // namespace

// The picks round an upper crown (its contour the current one, still open):
// the line between them stands out from the blue crown by 3:1 where it is
// drawn, as much as the crown's own shade a little off the line allows.
TEST_F(MainWindowCrownScanTest, TheCurrentToothsOpenContourStandsOutFromTheBlueCrown)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    const CrownScan::Crown& crown = s_scan->upper.crowns.front();
    ASSERT_EQ(PickRound(crown, *upper), crown.picks.size());
    const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(crown.toothIndex);
    ASSERT_TRUE(contour != nullptr && !contour->created);
    ASSERT_EQ(Model().parameters.contourTooth, crown.toothIndex);
    view->updateGL();
    const int checked = ExpectLineStandsOut(view->grabFrameBuffer(), *contour,
                                            PixelOf(crown.tip, *upper, s_scan->upper),
                                            [](QRgb p) { return qBlue(p) >= 60; });
    EXPECT_GE(checked, 5) << "too few of the line's steps lie on the crown in the view";
}

// The lower crowns picked round on their page and seen from below: the
// contours of the teeth picked before the last one (blue) and the last
// one's open line stand out by 3:1 from the coral crowns, whose slope the
// light leaves dark where the contours run.
TEST_F(MainWindowCrownScanTest, TheLowerContoursStandOutFromTheCoralCrownsTheyLieOn)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 2) << answers.messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().BottomViewAction));
    const GeometryObject* lower = Objects(&GeometryObjectTypes::IsMandibleModel).front();
    const std::vector<CrownScan::Crown>& crowns = s_scan->lower.crowns;
    ASSERT_GE(crowns.size(), 13u);
    const std::vector<const CrownScan::Crown*> picked = {&crowns[0], &crowns[4], &crowns[8], &crowns[12]};
    for (const CrownScan::Crown* crown : picked)
        ASSERT_EQ(PickRound(*crown, *lower, &s_scan->lower), crown->picks.size()) << crown->toothIndex;
    ASSERT_EQ(Model().parameters.contourTooth, picked.back()->toothIndex);
    view->updateGL();
    const QImage shot = view->grabFrameBuffer();
    for (const CrownScan::Crown* crown : picked) {
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(crown->toothIndex);
        ASSERT_NE(contour, nullptr) << crown->toothIndex;
        const int checked = ExpectLineStandsOut(shot, *contour, PixelOf(crown->tip, *lower, s_scan->lower),
                                                [](QRgb p) { return qRed(p) >= 40 && qRed(p) > qBlue(p); });
        EXPECT_GE(checked, 4) << "tooth " << crown->toothIndex << ": too few of the line's steps lie on the crown";
    }
}

// The upper scan chosen in the Object 3D tab while its crowns are picked,
// every upper crown and three lower ones segmented to Finish: the cut that
// takes the selected upper scan away leaves no tooth selected that the
// user did not choose, so neither the last page nor the Analysis tab draws
// a selection's red and yellow arrows over the crowns.
TEST_F(MainWindowCrownScanTest, NoSelectionHandlesShowOverTheCrownsOnceTheJawIsCut)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    // The upper scan of the set-up model chosen in the Object 3D tab's
    // list, then back to the segmentation tab's page.
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    QWidget* objectsSide = window().TabBar->widgetForAction(window().ShowTabObject3DAction);
    ASSERT_NE(objectsSide, nullptr);
    QTest::mouseClick(objectsSide, Qt::LeftButton, Qt::NoModifier, objectsSide->rect().center());
    Settle();
    QListWidget* list = window().GetObjects3DTab()->GetUpperList();
    ASSERT_TRUE(list != nullptr && list->count() > 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    Settle();
    ASSERT_EQ(Model().GetSelectedGeometryObject(), upper);
    QWidget* setupSide = window().TabBar->widgetForAction(window().ShowTabSetupAction);
    QTest::mouseClick(setupSide, Qt::LeftButton, Qt::NoModifier, setupSide->rect().center());
    Settle();
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1);
    ASSERT_NO_FATAL_FAILURE(SegmentEveryUpperCrownAndThreeLower(*upper));
    ASSERT_EQ(Objects(&GeometryObjectTypes::IsTooth).size(), s_scan->upper.crowns.size() + 3);
    // The arrows' pure red and yellow, and the crowns, in the middle of the
    // view (the axis cross in its corner is red and yellow too).
    const auto counted = [this](const char* shot) {
        Settle();
        view->updateGL();
        const QImage frame = view->grabFrameBuffer();
        if (!qgetenv("MIROVA_TAB_SHOTS").isEmpty())
            frame.save(QDir(QString::fromLocal8Bit(qgetenv("MIROVA_TAB_SHOTS"))).filePath(QString::fromLatin1(shot)));
        int arrows = 0;
        int crowns = 0;
        for (int y = frame.height() / 10; y < frame.height() * 3 / 4; ++y) {
            for (int x = frame.width() / 4; x < frame.width() * 9 / 10; ++x) {
                const QRgb p = frame.pixel(x, y);
                const bool red = qRed(p) > 220 && qGreen(p) < 40 && qBlue(p) < 40;
                const bool yellow = qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) < 40;
                arrows += red || yellow ? 1 : 0;
                crowns += qRed(p) + qGreen(p) + qBlue(p) > 150 ? 1 : 0;
            }
        }
        return std::make_pair(arrows, crowns);
    };
    const auto [onLastPage, crownsOnLastPage] = counted("crowns-last-page.png");
    EXPECT_GT(crownsOnLastPage, 1000) << "the upper crowns are not in the view";
    EXPECT_LT(onLastPage, 10) << "selection arrows drawn on the last page";
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->FinishButton));
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 8);
    QWidget* side = window().TabBar->widgetForAction(window().ShowTabAnalysisAction);
    ASSERT_NE(side, nullptr);
    QTest::mouseClick(side, Qt::LeftButton, Qt::NoModifier, side->rect().center());
    const auto [onAnalysis, crownsOnAnalysis] = counted("crowns-analysis.png");
    EXPECT_GT(crownsOnAnalysis, 1000) << "the upper crowns are not in the view";
    EXPECT_LT(onAnalysis, 10) << "selection arrows drawn over the crowns on the Analysis tab";
}

namespace {

// The white glyph pixels of the view's frame inside a rectangle.
std::vector<QPoint> WhitePixels(const QImage& frame, const QRect& rect)
{
    std::vector<QPoint> white;
    const QRect inside = rect.intersected(frame.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                white.push_back(QPoint(x, y));
        }
    }
    return white;
}

} // namespace

// The contour pick's hint is written over the view on the pages that pick
// (two crowns picked round on the upper page) and nowhere after them: not
// after a contour removed on the page that checks them, not on a field
// clicked on the last page, where no right click picks.
TEST_F(MainWindowCrownScanTest, TheContourPickHintShowsOnlyWhileAContourIsPicked)
{
    const QString hint = QStringLiteral("Right mouse click to pick contour point");
    const auto frameOf = [this]() {
        view->updateGL();
        return view->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    };
    const auto hintRect = [this, &hint]() {
        for (const Vreo::Components::GLWidget::OverlayText& text : view->GetOverlayTexts()) {
            if (text.text == hint)
                return text.rect;
        }
        return QRect();
    };
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    const CrownScan::Crown& crown = s_scan->upper.crowns[0];
    const CrownScan::Crown& removed = s_scan->upper.crowns[1];
    ASSERT_EQ(PickRound(removed, *upper), removed.picks.size());
    ASSERT_EQ(PickRound(crown, *upper), crown.picks.size());
    const QImage picking = frameOf();
    const QRect where = hintRect();
    ASSERT_FALSE(where.isEmpty()) << "no contour pick hint on the upper pick page";
    const std::vector<QPoint> glyphs = WhitePixels(picking, where);
    ASSERT_GT(glyphs.size(), 50u) << "the hint is not drawn where the view wrote it";

    const auto checkNoHint = [&](const std::string& page) {
        const QImage frame = frameOf();
        EXPECT_TRUE(hintRect().isEmpty()) << "the contour pick hint is written on " << page;
        size_t still = 0;
        for (const QPoint& at : glyphs)
            still += qRed(frame.pixel(at)) > 200 && qGreen(frame.pixel(at)) > 200 && qBlue(frame.pixel(at)) > 200;
        EXPECT_LT(still, glyphs.size() / 4) << "the hint's glyphs are still drawn on " << page;
    };
    while (Model().GetCurrentSegmentationStep() < 7) {
        const int step = Model().GetCurrentSegmentationStep();
        if (step == 3) {
            // The second crown's contour removed on the upper check page.
            QApplication::setActiveWindow(&window());
            QTest::mouseClick(Tab()->ToothEdits[size_t(removed.toothIndex)], Qt::LeftButton);
            Settle();
            ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->RemoveContourButton));
        }
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_GT(Model().GetCurrentSegmentationStep(), step)
            << answers.messages.join(QStringLiteral(" | ")).toStdString();
        if (Model().GetCurrentSegmentationStep() >= 3)
            checkNoHint("page " + std::to_string(Model().GetCurrentSegmentationStep()));
    }
    // A field clicked on the last page: a contoured tooth, then one without a contour.
    for (const size_t field : {size_t(crown.toothIndex), size_t(removed.toothIndex)}) {
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(Tab()->ToothEdits[field], Qt::LeftButton);
        Settle();
        checkNoHint("the last page after field " + std::to_string(field) + " was clicked");
    }
    // No right click there starts the removed tooth's contour again.
    const auto points = [this, &removed]() {
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(removed.toothIndex);
        return contour != nullptr ? contour->points.size() : size_t(0);
    };
    const size_t before = points();
    const GeometryObject* rest = Model().GetGeometryObjectOfType(0x700);
    ASSERT_NE(rest, nullptr);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier,
                      PixelOf(AimAt(removed, removed.picks.front()), *rest, s_scan->upper));
    Settle();
    EXPECT_EQ(points(), before) << "a right click on the last page picked a contour point";
}

namespace {

// How dark the darkest pixel of a field's text is, its frame left out: an
// enabled field writes its number black, a disabled one grey.
int DarkestInk(QWidget* field)
{
    const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int darkest = 255;
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

} // namespace

// A contour removed on the page that checks the contours leaves its tooth
// with none: on the cone page and the last page its field is disabled and
// written as the field of a tooth never picked round, not as a contoured
// tooth's.
TEST_F(MainWindowCrownScanTest, ARemovedContoursFieldIsWrittenAsOneWithoutAContour)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    const CrownScan::Crown& kept = s_scan->upper.crowns[0];
    const CrownScan::Crown& removed = s_scan->upper.crowns[1];
    const CrownScan::Crown& never = s_scan->upper.crowns[2];
    ASSERT_EQ(PickRound(kept, *upper), kept.picks.size());
    ASSERT_EQ(PickRound(removed, *upper), removed.picks.size());
    const auto field = [this](const CrownScan::Crown& crown) { return Tab()->ToothEdits[size_t(crown.toothIndex)]; };
    const auto check = [&](const std::string& page) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(field(removed)->isEnabled()) << "the removed contour's field can be chosen";
        EXPECT_TRUE(field(kept)->isEnabled());
        const int gone = DarkestInk(field(removed));
        const int none = DarkestInk(field(never));
        const int contoured = DarkestInk(field(kept));
        EXPECT_LT(std::abs(gone - none), 25)
            << "the removed contour's field is written " << gone << ", a field never picked round " << none;
        EXPECT_GT(gone - contoured, 40) << "the removed contour's field is written " << gone
                                        << " as a contoured tooth's " << contoured;
    };
    while (Model().GetCurrentSegmentationStep() < 7) {
        const int step = Model().GetCurrentSegmentationStep();
        if (step == 3) {
            QApplication::setActiveWindow(&window());
            QTest::mouseClick(field(removed), Qt::LeftButton);
            Settle();
            ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->RemoveContourButton));
        }
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_GT(Model().GetCurrentSegmentationStep(), step)
            << answers.messages.join(QStringLiteral(" | ")).toStdString();
        if (Model().GetCurrentSegmentationStep() == 5) {
            // The kept tooth's cone chosen by its field.
            QApplication::setActiveWindow(&window());
            QTest::mouseClick(field(kept), Qt::LeftButton);
            Settle();
            check("the upper cone page");
        }
    }
    check("the last page");
}

// A segmented crown-only pair saved, closed and opened again: the six views
// show the preset views the study had before it was saved, the lower jaw's
// occlusal view onto its crowns.
TEST_F(MainWindowCrownScanTest, AReopenedSegmentedScanHasTheSixPresetViewsItHadBeforeSaving)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    ASSERT_EQ(PickRound(s_scan->upper.crowns.front(), *upper), s_scan->upper.crowns.front().picks.size());
    while (Model().GetCurrentSegmentationStep() < 7) {
        const int step = Model().GetCurrentSegmentationStep();
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_GT(Model().GetCurrentSegmentationStep(), step);
    }
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->FinishButton));
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 8);
    // Back to the perspective a study opens with.
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().ViewMenu));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().ViewMenu, window().PerspectiveOrIsometricViewAction));
    struct Shown
    {
        Vreo::Math::Point pan, angles;
        float scale = 0.0f;
        float facing = 0.0f; // below zero: surfaces facing up turned towards the viewer
        int type = 0;
        int lit = 0;
    };
    const auto sixViews = []() {
        std::vector<Shown> found;
        ClickToolButton(window().SixViewAction);
        Settle();
        for (Vreo::Components::GLWidget* v : window().GetSixViewWidget()->GetViews()) {
            if (!v->isVisible())
                continue;
            Shown c;
            v->GetCamera(c.pan, c.angles, c.scale);
            c.type = v->GetViewType();
            Vreo::Math::Matrix m;
            v->GetViewMatrix(m, true, false, false);
            m.Multiply(window().GetStudy()->GetCurrentGeometry()->GetGlobalMatrix());
            const Vreo::Math::Point turned = Vreo::Math::Point(0.0f, 0.0f, 1.0f).Transform(m) -
                                             Vreo::Math::Point().Transform(m);
            c.facing = turned.z / turned.Length();
            // The lit pixels below the ruler, whatever their hue: the tooth
            // picked round is drawn in the selection's blue until the study
            // is closed.
            const QImage frame = WindowInput::Frame(*v);
            for (int y = 40; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const QRgb p = frame.pixel(x, y);
                    c.lit += std::max({qRed(p), qGreen(p), qBlue(p)}) > 60 ? 1 : 0;
                }
            }
            found.push_back(c);
        }
        return found;
    };
    const std::vector<Shown> before = sixViews();
    ASSERT_EQ(before.size(), 6u);

    ASSERT_NO_FATAL_FAILURE(SaveCloseAndOpenAgain(QStringLiteral("segmented.qzt")));
    const std::vector<Shown> after = sixViews();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i].type, before[i].type);
        EXPECT_NEAR(after[i].scale, before[i].scale, 0.02f * before[i].scale) << "view " << i << " is zoomed otherwise";
        EXPECT_LT((after[i].angles - before[i].angles).Length(), 1e-2f) << "view " << i << " is turned otherwise";
        EXPECT_NEAR(double(after[i].lit), double(before[i].lit), 0.05 * before[i].lit)
            << "view " << i << " draws the jaws otherwise";
        if (after[i].type == Vreo::Components::GLWidget::kBottom) {
            EXPECT_LT(after[i].facing, -0.9f) << "the lower jaw's occlusal view does not look onto its crowns";
            EXPECT_GT(after[i].lit, 1000) << "the lower jaw's occlusal view draws little of it";
        }
    }
}

// Every upper crown and three lower ones segmented to Finish, the study
// saved, closed and opened again: the open selects no tooth or piece of a
// cut jaw that the user did not choose, so the Analysis tab draws neither a
// selection's box nor its movement text over the crowns.
TEST_F(MainWindowCrownScanTest, AReopenedSegmentedScanShowsNoSelectionOnTheAnalysisTab)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    ASSERT_NO_FATAL_FAILURE(SegmentEveryUpperCrownAndThreeLower(*upper));
    ASSERT_NO_FATAL_FAILURE(ClickButton(Tab()->FinishButton));
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 8);
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndOpenAgain(QStringLiteral("reopened.qzt")));
    ASSERT_EQ(Objects(&GeometryObjectTypes::IsTooth).size(), s_scan->upper.crowns.size() + 3);

    QWidget* side = window().TabBar->widgetForAction(window().ShowTabAnalysisAction);
    ASSERT_NE(side, nullptr);
    QTest::mouseClick(side, Qt::LeftButton, Qt::NoModifier, side->rect().center());
    Settle();
    ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().OneViewAction));
    Vreo::Components::GLWidget* shown = window().GetOneViewWidget()->GetViews().front();
    ASSERT_NE(shown, nullptr);
    shown->updateGL();
    const QImage frame = shown->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    if (!qgetenv("MIROVA_TAB_SHOTS").isEmpty())
        frame.save(QDir(QString::fromLocal8Bit(qgetenv("MIROVA_TAB_SHOTS"))).filePath(QStringLiteral("reopened.png")));
    // The crowns are white and coral; a selection's box is green.
    int crowns = 0;
    int box = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            crowns += qRed(p) + qGreen(p) + qBlue(p) > 150 ? 1 : 0;
            box += qGreen(p) > 120 && qGreen(p) > qRed(p) + 50 && qGreen(p) > qBlue(p) + 50 ? 1 : 0;
        }
    }
    EXPECT_GT(crowns, 1000) << "the crowns are not in the view";
    EXPECT_LT(box, 10) << "a selection's box drawn over the crowns on the Analysis tab";
    for (const Vreo::Components::GLWidget::OverlayText& text : shown->GetOverlayTexts()) {
        EXPECT_FALSE(text.text.startsWith(QStringLiteral("Rotation")))
            << "a selection's movement text on the Analysis tab: " << text.text.toStdString();
    }
}

namespace {

// The same pair decimated to about 12k triangles a jaw: a crown is a few
// dozen faces, some 25 px across in the view, and its picks lie a few pixels
// apart (two of them on one vertex now and then).
class MainWindowCoarseCrownScanTest : public MainWindowCrownScanTest
{
protected:
    static constexpr uint32_t kCoarseTriangles = 12000;

    static void SetUpTestSuite() { SetUpWindowAndScan(kCoarseTriangles); }
};

// Ten right clicks round each of four upper crowns: every click is a point
// of that crown's contour, also where it lands on or next to a point picked
// before (a right click there picks; it does not take that point).
TEST_F(MainWindowCoarseCrownScanTest, EveryRightClickRoundACoarseCrownIsAContourPoint)
{
    ASSERT_NO_FATAL_FAILURE(OpenUpperPickPage());
    const GeometryObject* upper = Objects(&GeometryObjectTypes::IsMaxillaModel).front();
    ASSERT_LT(upper->faceCount, 15000u);
    const std::set<int32_t> picked = {0, 1, 8, 9};
    int close = 0;
    for (const CrownScan::Crown& crown : s_scan->upper.crowns) {
        if (picked.count(crown.toothIndex) == 0)
            continue;
        SCOPED_TRACE("tooth " + std::to_string(crown.toothIndex));
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(Tab()->ToothEdits[size_t(crown.toothIndex)], Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().parameters.contourTooth, crown.toothIndex);
        std::vector<QPoint> clicked;
        for (size_t k = 0; k < crown.picks.size(); ++k) {
            const QPoint at = PixelOf(AimAt(crown, crown.picks[k]), *upper, s_scan->upper);
            for (const QPoint& before : clicked)
                close += (before - at).manhattanLength() <= 6 ? 1 : 0;
            clicked.push_back(at);
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
            Settle();
            const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(crown.toothIndex);
            ASSERT_NE(contour, nullptr);
            EXPECT_EQ(contour->points.size(), k + 1)
                << "the right click " << k << " at " << at.x() << "," << at.y() << " gave no point";
            EXPECT_EQ(Model().parameters.contourTooth, crown.toothIndex);
        }
    }
    // The clicks that a press on a picked point would swallow.
    EXPECT_GT(close, 4) << "the crowns' picks lie too far apart in the view to show it";
}

} // namespace
