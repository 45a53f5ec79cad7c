// A crown-only scan pair (each crown its own piece with an open margin, no
// gum) segmented by hand through the window: picks by right clicks round
// some upper crowns, one contour removed again, the wizard's pages to
// Finish; every crown stays in the study, and undo brings the scan back.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/segmentation/analysesemiprodialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjecttypes.h"
#include "menuclicks.h"
#include "segmentationanswers.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/crownscan.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "windowinput.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <set>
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

    static void SetUpTestSuite()
    {
        SharedMainWindowTest::SetUpTestSuite();
        s_window->resize(1280, 960);
        s_dir = new QTemporaryDir();
        s_scan = new CrownScan::Scan();
        // Far from the origin, as a scanner leaves it.
        ASSERT_TRUE(CrownScan::WriteCrownScan(s_dir->path().toStdWString(), kTriangles, *s_scan,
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
        const Vreo::Math::Point at = written + ((box.min + box.max) * 0.5f - made.centre);
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(jaw.GetTypeCode()));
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
    size_t PickRound(const CrownScan::Crown& crown, const GeometryObject& jaw)
    {
        Vreo::Components::MeasurementEdit* field = Tab()->ToothEdits[size_t(crown.toothIndex)];
        EXPECT_TRUE(field->isEnabled()) << crown.toothIndex;
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        for (const Vreo::Math::GeometryObjectPoint& pick : crown.picks) {
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, PixelOf(AimAt(crown, pick), jaw, s_scan->upper));
            Settle();
        }
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(crown.toothIndex);
        return contour != nullptr ? contour->points.size() : 0;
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
    // The segmentation tab; a scan has no set-up model yet: the first page's
    // Next makes it and asks for the method.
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
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1) << said();
    // Seen straight onto the upper crowns, without perspective.
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().ViewMenu));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().ViewMenu, window().PerspectiveOrIsometricViewAction));
    ASSERT_NO_FATAL_FAILURE(ClickToolButton(window().TopViewAction));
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

} // namespace
