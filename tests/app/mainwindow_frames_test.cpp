// Scans in other frames and jaws alone through the window as a user brings
// them: a pair with y up imported through the File menu and stood up on the
// horizontal plane picked on it, the views after importing the jaws one by
// one against the command line's, a lower jaw alone in its own colour with
// the segmentation's steps of the jaw that is there.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/stlimportdialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "filedialoganswer.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjecttypes.h"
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
#include "views/objects3dtabwidget.h"
#include "windowinput.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using FramedScans::Frame;
using Vreo::App::MainWindow;
using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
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

// What a view draws of each jaw's colour: the upper's blue, the lower's coral
// (the first two colours of the object cycle), by hue.
struct JawPixels
{
    int upper = 0;
    int lower = 0;
    QRect lowerBox;
};

// Counted inside the region (the jaw's place in the view, clear of the
// ruler and the axis names, which are drawn in the axes' colours).
JawPixels CountJawPixels(const QImage& image, const QRect& region)
{
    JawPixels counts;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() < 90 || c.value() < 40)
                continue;
            const int hue = c.hsvHue();
            if (hue >= 225 && hue <= 255) {
                ++counts.upper;
            } else if (hue >= 5 && hue <= 28) {
                ++counts.lower;
                counts.lowerBox |= QRect(x, y, 1, 1);
            }
        }
    }
    return counts;
}

// A scan's frame, and whether it is first stood on the horizontal plane
// picked on its lower crowns' tips (Planes > Place model on horizontal plane).
struct ScanCase
{
    const char* name;
    Frame frame;
    bool placed;
};

// The point of the face of `to` that lies where the point of the same face
// of `from` lies on it (the same mesh, moved).
Vreo::Math::GeometryObjectPoint Carried(const GeometryObject& from, const GeometryObject& to,
                                        const Vreo::Math::GeometryObjectPoint& p)
{
    const uint32_t* f = from.faces[size_t(p.faceIndex)].vertices;
    const Point a = from.vertices[f[0]].position, b = from.vertices[f[1]].position, c = from.vertices[f[2]].position;
    const Point ab = b - a, ac = c - a, ap = p.point - a;
    const float d00 = ab.Dot(ab), d01 = ab.Dot(ac), d11 = ac.Dot(ac), d20 = ap.Dot(ab), d21 = ap.Dot(ac);
    const float den = d00 * d11 - d01 * d01;
    const float v = (d11 * d20 - d01 * d21) / den;
    const float w = (d00 * d21 - d01 * d20) / den;
    const uint32_t* g = to.faces[size_t(p.faceIndex)].vertices;
    Vreo::Math::GeometryObjectPoint q = p;
    q.objectType = to.GetTypeCode();
    q.point = to.vertices[g[0]].position * (1.0f - v - w) + to.vertices[g[1]].position * v +
              to.vertices[g[2]].position * w;
    return q;
}

struct Camera
{
    Point pan, angles;
    float scale = 0.0f;
};

class MainWindowFramesTest : public SharedMainWindowTest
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

    // A jaw scan through File > Import upper or lower, the file typed into
    // the dialog and the import options taken as they come.
    static void ImportThroughFileMenu(QAction* action, const QString& file, int32_t jaw)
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
        ASSERT_TRUE(QTest::qWaitFor([jaw]() { return Jaw(jaw) != nullptr; }, TestSupport::kWindowWaitMs))
            << file.toStdString() << " was not imported";
        QApplication::setActiveWindow(s_window);
        Settle();
    }

    static GeometryObject* Jaw(int32_t code)
    {
        Vreo::Studies::Study* study = window().GetStudy();
        Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
        if (model == nullptr)
            return nullptr;
        for (GeometryObject* object : model->objects) {
            if (object != nullptr && object->GetTypeCode() == code)
                return object;
        }
        return nullptr;
    }

    static Geometry& Model() { return *window().GetStudy()->GetCurrentGeometry(); }

    static std::vector<GLWidget*> SixViews()
    {
        std::vector<GLWidget*> views;
        for (GLWidget* view : window().GetSixViewWidget()->GetViews()) {
            if (view->isVisible())
                views.push_back(view);
        }
        return views;
    }

    // The six views' occlusal view of the lower jaw.
    static GLWidget* LowerOcclusalView()
    {
        for (GLWidget* view : SixViews()) {
            if (view->GetViewType() == GLWidget::kBottom)
                return view;
        }
        return nullptr;
    }

    // The pixels of the view inside the box the model's jaws take in it.
    static JawPixels JawPixelsOf(GLWidget& view)
    {
        std::vector<Point> corners;
        for (GeometryObject* object : Model().objects) {
            if (object == nullptr)
                continue;
            object->ResetBoundBox();
            const Vreo::Math::Box box = object->GetBoundBox();
            for (int i = 0; i < 8; ++i)
                corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                     i & 4 ? box.max.z : box.min.z);
        }
        return CountJawPixels(WindowInput::Frame(view), WindowInput::PixelBox(view, Model(), corners));
    }

    // The jaws' pixels of the six views together.
    static JawPixels SixViewsJawPixels()
    {
        JawPixels sum;
        for (GLWidget* view : SixViews()) {
            const JawPixels counts = JawPixelsOf(*view);
            sum.lower += counts.lower;
            sum.upper += counts.upper;
        }
        return sum;
    }

    static std::vector<Camera> Cameras()
    {
        std::vector<Camera> cameras;
        for (GLWidget* view : SixViews()) {
            Camera c;
            view->GetCamera(c.pan, c.angles, c.scale);
            cameras.push_back(c);
        }
        return cameras;
    }

    // One click on the button of the tab bar at the window's side.
    static void ClickSideButton(QAction* action) { TabBarClick::ClickSideButton(window(), action); }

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

    // The lower crowns' tips of the y-up pair WriteFramedScans writes (5000
    // triangles a jaw), moved as the import centres them on the upper scan:
    // the three points a user picks for the horizontal plane.
    static std::vector<Point> LowerTipsAsImported()
    {
        Geometry written(nullptr);
        const Vreo::App::SampleArches arches =
            FramedScans::AddFramedArches(written, Frame::kYUp, FramedScans::Jaws::kBoth, 5000, false);
        written.objects[0]->ResetBoundBox();
        const Point shift = written.objects[0]->GetBoundBox().GetCenter();
        std::vector<Point> tips = FramedScans::OcclusalTips(arches.lower, Frame::kYUp);
        for (Point& tip : tips)
            tip = tip - shift;
        return tips;
    }

    // The preset of the view that looks down onto the lower's crowns of a
    // y-up pair (Front or Back, by the view's own frame).
    static void LookOntoLowerCrowns(GLWidget& view)
    {
        for (QAction* preset : {window().FrontViewAction, window().BackViewAction}) {
            ASSERT_NO_FATAL_FAILURE(ClickSubmenu(window().ViewMenu, window().CurrentViewMenu, preset));
            if (Facing(view, Point(0.0f, 1.0f, 0.0f)) < -0.9f)
                return;
        }
        FAIL() << "no preset view looks onto the lower crowns";
    }

    // The pixel of the view where a model point of the object lies.
    static QPoint PixelOf(GLWidget& view, const Point& at, int32_t objectType)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(objectType));
        const Point p = at.Transform(m);
        const int hw = view.width() / 2;
        const int hh = view.height() / 2;
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    }

    // Which way the view looks at a direction of the model: below zero the
    // surfaces facing that way are turned towards the viewer.
    static float Facing(GLWidget& view, const Point& direction)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, false, false);
        m.Multiply(Model().GetGlobalMatrix());
        const Point turned = direction.Transform(m) - Point().Transform(m);
        return turned.z / turned.Length();
    }

    static void ClickField(QWidget* field)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        QApplication::setActiveWindow(s_window);
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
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

    // The view's pixel (fractional) of a point of the model.
    static QPointF PixelOfPoint(GLWidget& view, const Vreo::Math::GeometryObjectPoint& p)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(p.objectType));
        const Point q = p.point.Transform(m);
        return QPointF(view.width() / 2 + q.x * (view.width() / 2), view.height() / 2 - q.y * (view.height() / 2));
    }

    // The pair stood on the horizontal plane of three lower crowns' tips:
    // the upper jaw unticked on the Object 3D tab, the preset that looks onto
    // the lower crowns, the plane's three right clicks, "Place model on
    // horizontal plane"; the upper jaw ticked again.
    static void StandOnLowerTips(GLWidget& view, const Vreo::App::SampleArches& arches, const Point& shift)
    {
        ClickSideButton(window().ShowTabObject3DAction);
        Vreo::Components::Objects3DTabWidget* objects = window().GetObjects3DTab();
        ASSERT_NE(objects, nullptr);
        QListWidget* upperList = objects->GetUpperList();
        ASSERT_GT(upperList->count(), 0);
        const auto tick = [upperList]() {
            QListWidgetItem* item = upperList->item(0);
            const QRect rect = upperList->visualItemRect(item);
            QTest::mouseClick(upperList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(rect.left() + rect.height() / 2, rect.center().y()));
            Settle();
            return item->checkState();
        };
        ASSERT_EQ(tick(), Qt::Unchecked);
        // Tips of the front and the two last lower crowns.
        std::vector<Point> tips;
        for (const Vreo::App::SampleTooth& tooth : arches.lower.teeth) {
            if (tooth.toothIndex == 16 || tooth.toothIndex == 22 || tooth.toothIndex == 30)
                tips.push_back(tooth.tip + shift);
        }
        ASSERT_EQ(tips.size(), 3u);
        bool onto = false;
        for (QAction* preset :
             {window().FrontViewAction, window().BackViewAction, window().TopViewAction, window().BottomViewAction}) {
            QTest::mouseMove(&view, QPoint(view.width() / 2, view.height() / 2));
            ASSERT_NO_FATAL_FAILURE(ClickSubmenu(window().ViewMenu, window().CurrentViewMenu, preset));
            if (Facing(view, Point(0.0f, 1.0f, 0.0f)) < -0.9f) {
                onto = true;
                break;
            }
        }
        ASSERT_TRUE(onto) << "no preset looks onto the lower crowns";
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().PlanesMenu, window().HorizontalPlaneAction));
        for (const Point& tip : tips) {
            QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, PixelOf(view, tip, kLowerJaw));
            Settle();
        }
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().PlanesMenu, window().HorizontalPlaneAction));
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().PlanesMenu, window().PlaceModelOnPlaneAction));
        ClickSideButton(window().ShowTabObject3DAction);
        ASSERT_EQ(tick(), Qt::Checked);
    }

    // The pair written in the scan's frame and imported through the File
    // menu, one view, stood up when the case asks; `written` gets the
    // generator's jaws and `arches` their crowns, as written.
    void ImportInOneView(const ScanCase& scan, Geometry& written, Vreo::App::SampleArches& arches, GLWidget*& view)
    {
        FramedScans::ScanFiles files;
        ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), scan.frame, files, 5000));
        ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMaxillaSTLFileAction, files.upper, kUpperJaw));
        ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMandibleSTLFileAction, files.lower, kLowerJaw));
        arches = FramedScans::AddFramedArches(written, scan.frame);
        // The generator's crowns as the import placed them: centred on the upper scan.
        written.objects[0]->ResetBoundBox();
        const Point shift = written.objects[0]->GetBoundBox().GetCenter() * -1.0f;
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().OneViewAction));
        view = window().GetOneViewWidget()->GetViews().front();
        ASSERT_NE(view, nullptr);
        if (scan.placed) {
            ASSERT_NO_FATAL_FAILURE(StandOnLowerTips(*view, arches, shift));
        }
    }

    SegmentationAnswers answers;
    QTemporaryDir dir;
};

// Item: importing upper then lower through the File menu gives the views the
// command line gives: the lower's occlusal view shows the lower jaw alone,
// framed on it.
TEST_F(MainWindowFramesTest, ImportingTheJawsOneByOneGivesTheViewsOfOpeningBoth)
{
    ASSERT_TRUE(Vreo::App::WriteSampleScan(dir.path().toStdWString(), 4000));
    const QString upper = dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0]));
    const QString lower = dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[1]));
    ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMaxillaSTLFileAction, upper, kUpperJaw));
    ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMandibleSTLFileAction, lower, kLowerJaw));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    GLWidget* occlusal = LowerOcclusalView();
    ASSERT_NE(occlusal, nullptr);
    const JawPixels imported = JawPixelsOf(*occlusal);
    WindowInput::Shot(*occlusal, "frames_imported_lower_occlusal.png");
    const std::vector<Camera> importedCameras = Cameras();
    EXPECT_GT(imported.lower, 2000) << "the lower jaw is not drawn in its occlusal view";
    EXPECT_LT(imported.upper, 50) << "the upper jaw's crowns are drawn over the lower's occlusal surfaces";

    window().SetStudy(nullptr);
    window().OpenFileFromCommandLine(upper.toStdWString(), lower.toStdWString());
    ASSERT_NE(window().GetStudy(), nullptr);
    QApplication::setActiveWindow(s_window);
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    occlusal = LowerOcclusalView();
    ASSERT_NE(occlusal, nullptr);
    const JawPixels opened = JawPixelsOf(*occlusal);
    const std::vector<Camera> openedCameras = Cameras();
    ASSERT_EQ(openedCameras.size(), importedCameras.size());
    for (size_t i = 0; i < openedCameras.size(); ++i) {
        EXPECT_NEAR(importedCameras[i].scale, openedCameras[i].scale, 1e-4f) << "view " << i << " is zoomed otherwise";
        EXPECT_LT((importedCameras[i].pan - openedCameras[i].pan).Length(), 1e-3f)
            << "view " << i << " is panned otherwise";
        EXPECT_LT((importedCameras[i].angles - openedCameras[i].angles).Length(), 1e-3f)
            << "view " << i << " is turned otherwise";
    }
    EXPECT_NEAR(double(imported.lower), double(opened.lower), 0.02 * opened.lower)
        << "the lower jaw fills its occlusal view otherwise";
}

// Item: a lower jaw alone is drawn in the lower's colour, and the manual
// segmentation starts on the lower jaw's page; its Previous goes back to the
// method, past the upper jaw's page.
TEST_F(MainWindowFramesTest, ALowerJawAloneHasTheLowersColourAndOnlyItsOwnSteps)
{
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), Frame::kProgram, files, 4000));
    ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMandibleSTLFileAction, files.lower, kLowerJaw));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    const JawPixels drawn = SixViewsJawPixels();
    const int lowerPixels = drawn.lower, upperPixels = drawn.upper;
    EXPECT_GT(lowerPixels, 5000) << "the lower jaw is not drawn in the lower's colour";
    EXPECT_LT(upperPixels, 50) << "the lower jaw alone is drawn in the upper's blue";

    // The tab, its method page's Next, the manual method.
    ClickSideButton(window().ShowTabSetupAction);
    ASSERT_NE(Tab(), nullptr);
    ASSERT_TRUE(Tab()->isVisible());
    ASSERT_NO_FATAL_FAILURE(ClickShownNext());
    EXPECT_EQ(Tab()->StepTitleLabel->text().toStdString(), "Step 2: Select points on lower teeth")
        << "the segmentation starts on a page of the jaw that is not there";
    QAbstractButton* previous = Tab()->PreviousButton;
    ASSERT_TRUE(previous->isVisible());
    ASSERT_TRUE(previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Tab()->StepTitleLabel->text().toStdString(), "Step 0: Choose segmentation method")
        << "Previous went to the page of the jaw that is not there";
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(QLatin1Char('\n')).toStdString();
}

// Item: an upper jaw alone keeps the upper's colour and its Next on the
// pick page goes on to its contours, never to the lower jaw's empty page.
TEST_F(MainWindowFramesTest, AnUpperJawAlonePassesOverTheLowerJawsPage)
{
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), Frame::kProgram, files, 4000));
    ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMaxillaSTLFileAction, files.upper, kUpperJaw));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    const JawPixels drawn = SixViewsJawPixels();
    const int lowerPixels = drawn.lower, upperPixels = drawn.upper;
    EXPECT_GT(upperPixels, 5000) << "the upper jaw is not drawn in the upper's colour";
    EXPECT_LT(lowerPixels, 50);
    ClickSideButton(window().ShowTabSetupAction);
    ASSERT_NE(Tab(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickShownNext());
    ASSERT_EQ(Tab()->StepTitleLabel->text().toStdString(), "Step 1: Select points on upper teeth");
    // Nothing picked: the upper jaw's Next asks for a contour at once.
    ASSERT_NO_FATAL_FAILURE(ClickShownNext());
    EXPECT_EQ(Tab()->StepTitleLabel->text().toStdString(), "Step 1: Select points on upper teeth")
        << "Next went to the page of the jaw that is not there";
    EXPECT_EQ(answers.messages, QStringList{QStringLiteral("No contours: Please define at least one contour")});
}

// Item: a pair with y up, lying on its side in every view, is stood up from
// the horizontal plane the user picks on the lower's crowns: the lower's
// occlusal view then shows its occlusal surface, wide and deep, in relief.
// The horizontal plane's points go onto the crowns the view shows, however
// the upper jaw was hidden: View > Show Mandible, or its box on the Object 3D
// tab; not onto the hidden upper jaw above them.
TEST_F(MainWindowFramesTest, ThePlanesPicksGoOntoTheJawTheViewShows)
{
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), Frame::kYUp, files, 5000));
    const std::vector<Point> tips = LowerTipsAsImported();
    ASSERT_EQ(tips.size(), 3u);
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "View > Show Mandible" : "the upper's box on the Object 3D tab");
        window().SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMaxillaSTLFileAction, files.upper, kUpperJaw));
        ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMandibleSTLFileAction, files.lower, kLowerJaw));
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().OneViewAction));
        GLWidget* view = window().GetOneViewWidget()->GetViews().front();
        ASSERT_NE(view, nullptr);
        // The preset first: a preset view shows the jaws it is made for.
        ASSERT_NO_FATAL_FAILURE(LookOntoLowerCrowns(*view));
        if (byMenu) {
            ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().LowerJawAction));
        } else {
            ClickSideButton(window().ShowTabObject3DAction);
            QListWidget* upperList = window().GetObjects3DTab()->GetUpperList();
            ASSERT_GT(upperList->count(), 0);
            const QRect itemRect = upperList->visualItemRect(upperList->item(0));
            QTest::mouseClick(upperList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(itemRect.left() + itemRect.height() / 2, itemRect.center().y()));
            Settle();
            ASSERT_EQ(upperList->item(0)->checkState(), Qt::Unchecked);
        }
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().PlanesMenu, window().HorizontalPlaneAction));
        for (const Point& tip : tips) {
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, PixelOf(*view, tip, kLowerJaw));
            Settle();
        }
        ASSERT_FALSE(Model().customPlanes.empty());
        const Vreo::Measurements::CustomPlane& plane = *Model().customPlanes.back();
        ASSERT_TRUE(plane.IsComplete()) << "the three picks made no plane";
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(plane.data.points[i].objectType, kLowerJaw) << "pick " << i << " went onto the hidden upper jaw ("
                                                                  << std::hex << plane.data.points[i].objectType << ")";
            Point picked;
            ASSERT_TRUE(plane.GetWorldPoint(i, picked));
            EXPECT_LT((picked - tips[i]).Length(), 1.5f) << "pick " << i << " missed its crown's tip";
        }
    }
}

TEST_F(MainWindowFramesTest, AYUpPairStandsUpOnTheHorizontalPlanePickedOnIt)
{
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(dir.path(), Frame::kYUp, files, 5000));
    ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMaxillaSTLFileAction, files.upper, kUpperJaw));
    ASSERT_NO_FATAL_FAILURE(ImportThroughFileMenu(window().ImportMandibleSTLFileAction, files.lower, kLowerJaw));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    GLWidget* occlusal = LowerOcclusalView();
    ASSERT_NE(occlusal, nullptr);
    const JawPixels lying = JawPixelsOf(*occlusal);
    WindowInput::Shot(*occlusal, "frames_yup_lower_occlusal_before.png");
    ASSERT_GT(lying.lower, 500);
    EXPECT_LT(double(lying.lowerBox.height()) / lying.lowerBox.width(), 0.45) << "the y-up arch is not seen edge-on";
    EXPECT_FALSE(window().PlaceModelOnPlaneAction->isEnabled()) << "a placement without a plane";

    // The crown tips the user picks: as the scans were written, moved as the
    // import centred them on the upper scan.
    const std::vector<Point> tips = LowerTipsAsImported();
    ASSERT_EQ(tips.size(), 3u);

    // One view; the upper jaw hidden by its box on the Object 3D tab; the
    // preset that looks down onto the lower's crowns (the scan's up is y).
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().OneViewAction));
    GLWidget* view = window().GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    ClickSideButton(window().ShowTabObject3DAction);
    Vreo::Components::Objects3DTabWidget* objects = window().GetObjects3DTab();
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->isVisible());
    QListWidget* upperList = objects->GetUpperList();
    ASSERT_GT(upperList->count(), 0);
    QListWidgetItem* upperItem = upperList->item(0);
    const QRect itemRect = upperList->visualItemRect(upperItem);
    QTest::mouseClick(upperList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(itemRect.left() + itemRect.height() / 2, itemRect.center().y()));
    Settle();
    ASSERT_EQ(upperItem->checkState(), Qt::Unchecked) << "the upper jaw's box was not cleared";
    ASSERT_NO_FATAL_FAILURE(LookOntoLowerCrowns(*view));
    const JawPixels picking = JawPixelsOf(*view);
    ASSERT_EQ(picking.upper, 0) << "the upper jaw still hides the lower's crowns";
    WindowInput::Shot(*view, "frames_yup_picking.png");

    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().PlanesMenu, window().HorizontalPlaneAction));
    for (const Point& tip : tips) {
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, PixelOf(*view, tip, kLowerJaw));
        Settle();
    }
    ASSERT_FALSE(Model().customPlanes.empty());
    ASSERT_TRUE(Model().customPlanes.back()->IsComplete()) << "the three picks made no plane";
    for (unsigned i = 0; i < 3; ++i) {
        Point picked;
        ASSERT_TRUE(Model().customPlanes.back()->GetWorldPoint(i, picked));
        EXPECT_LT((picked - tips[i]).Length(), 1.5f) << "pick " << i << " missed its crown's tip";
    }
    // The plane's pick hint, written while the tool is on; placing the model
    // with the tool still on ends the pick, hint and all.
    const QString hint = QStringLiteral("Right mouse click to pick plane point");
    const auto hintRect = [view, &hint]() {
        view->updateGL();
        for (const GLWidget::OverlayText& text : view->GetOverlayTexts()) {
            if (text.text == hint)
                return text.rect;
        }
        return QRect();
    };
    const auto grab = [view]() {
        view->updateGL();
        Settle();
        // What the screen shows of the view.
        const QPoint at = view->mapTo(&window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(window().winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto white = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; };
    const QRect hintAt = hintRect();
    ASSERT_FALSE(hintAt.isEmpty()) << "no plane pick hint while the horizontal plane is picked";
    std::vector<QPoint> glyphs;
    {
        const QImage frame = grab();
        const QRect inside = hintAt.intersected(frame.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (white(frame.pixel(x, y)))
                    glyphs.push_back(QPoint(x, y));
            }
        }
    }
    ASSERT_GT(glyphs.size(), 50u) << "the plane pick hint is not drawn where the view wrote it";
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().PlanesMenu, window().PlaceModelOnPlaneAction));
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps + 1)
        << "the placement is not one undo step";
    EXPECT_TRUE(hintRect().isEmpty()) << "the plane pick hint is still written after the placement";
    {
        const QImage frame = grab();
        size_t still = 0;
        for (const QPoint& at : glyphs)
            still += white(frame.pixel(at)) ? 1 : 0;
        EXPECT_LT(still, glyphs.size() / 4) << "the plane pick hint's glyphs are still drawn after the placement";
    }
    EXPECT_FALSE(window().HorizontalPlaneAction->isChecked()) << "the plane pick is still on after the placement";

    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    occlusal = LowerOcclusalView();
    ASSERT_NE(occlusal, nullptr);
    const JawPixels standing = JawPixelsOf(*occlusal);
    WindowInput::Shot(*occlusal, "frames_yup_lower_occlusal_after.png");
    ASSERT_GT(standing.lower, 2000) << "the lower jaw is not drawn in its occlusal view";
    EXPECT_GT(double(standing.lowerBox.height()) / standing.lowerBox.width(), 0.5)
        << "the lower's occlusal view does not see the arch from above";
    EXPECT_LT(standing.upper, 50) << "the upper jaw is drawn over the lower's occlusal view";
    // Seen from above the crowns and gums fill the arch; from below the base
    // would be drawn, not the jaw's colour.
    EXPECT_GT(double(standing.lower) / (standing.lowerBox.width() * standing.lowerBox.height()), 0.3)
        << "the lower's occlusal view does not see the crowns";

    // Undo (of the layout, then of the placement) puts the jaws and the
    // view back as they were when the plane was picked.
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().EditMenu, window().UndoAction));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().EditMenu, window().UndoAction));
    ASSERT_TRUE(view->isVisible()) << "undo did not go back to the one view";
    const JawPixels undone = JawPixelsOf(*view);
    WindowInput::Shot(*view, "frames_yup_undone.png");
    // (the plane, still there, is drawn over it)
    EXPECT_NEAR(undone.lowerBox.width(), picking.lowerBox.width(), 0.03 * picking.lowerBox.width())
        << "undo did not bring the pair back as it lay";
    EXPECT_NEAR(undone.lowerBox.top(), picking.lowerBox.top(), 0.03 * picking.lowerBox.height())
        << "undo did not bring the pair back as it lay";
}

// A two-file scan in the frames scanners give (far and tilted; as the
// program expects; y up, stood on its lower crowns' horizontal plane): the
// crown of 11 contoured on its crease by right clicks, the lower page
// passed; on "Check contours on upper teeth" its field clicked and, in the
// view the page shows, each red point of its contour that the view draws
// (up to four) pressed a pixel or two off its centre towards the crown and
// dragged 8 px outwards: the point is taken (not the view turned; the one
// nearest to the press, not a neighbour, which would follow by half) and
// stays under the pointer (to within 2 px), one undo puts it back.
TEST_F(MainWindowFramesTest, AContourPointDrawnOnTheUpperChecksOwnViewFollowsTheHand)
{
    const ScanCase cases[] = {{"far and tilted", Frame::kFarTilted, false},
                              {"as the program expects", Frame::kProgram, false},
                              {"y up, stood up", Frame::kYUp, true}};
    for (const ScanCase& scan : cases) {
        SCOPED_TRACE(scan.name);
        window().SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        answers.questions = 0;
        answers.messages.clear();
        Geometry written(nullptr);
        Vreo::App::SampleArches arches;
        GLWidget* view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ImportInOneView(scan, written, arches, view));
        const Vreo::App::SampleTooth* incisor = nullptr;
        for (const Vreo::App::SampleTooth& tooth : arches.upper.teeth) {
            if (tooth.toothIndex == 0)
                incisor = &tooth;
        }
        ASSERT_NE(incisor, nullptr);

        ClickSideButton(window().ShowTabSetupAction);
        Vreo::Components::ContourTabWidget* tab = Tab();
        ASSERT_NE(tab, nullptr);
        if (answers.questions == 0) {
            ASSERT_NO_FATAL_FAILURE(ClickShownNext());
        }
        ASSERT_EQ(answers.questions, 1) << answers.messages.join(' ').toStdString();
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1) << answers.messages.join(' ').toStdString();
        // Round the crown on its crease, seen from below.
        QTest::mouseMove(view, QPoint(view->width() / 2, view->height() / 2));
        ASSERT_NO_FATAL_FAILURE(ClickSubmenu(window().ViewMenu, window().CurrentViewMenu, window().TopViewAction));
        ASSERT_NO_FATAL_FAILURE(ClickField(tab->ToothEdits[0]));
        ASSERT_EQ(Model().parameters.contourTooth, 0);
        const GeometryObject* upper = Model().GetGeometryObjectOfType(kUpperJaw);
        ASSERT_NE(upper, nullptr);
        for (const Vreo::Math::GeometryObjectPoint& pick : incisor->picks) {
            const uint32_t* was = written.objects[0]->faces[size_t(pick.faceIndex)].vertices;
            const uint32_t* now = upper->faces[size_t(pick.faceIndex)].vertices;
            ASSERT_NEAR((written.objects[0]->vertices[was[0]].position - written.objects[0]->vertices[was[1]].position)
                            .Length(),
                        (upper->vertices[now[0]].position - upper->vertices[now[1]].position).Length(), 1e-3f)
                << "the jaw's faces are not the scan's";
            const QPoint pixel = PixelOfPoint(*view, Carried(*written.objects[0], *upper, pick)).toPoint();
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

        ASSERT_NO_FATAL_FAILURE(ClickField(tab->ToothEdits[0]));
        ASSERT_EQ(Model().parameters.contourTooth, 0);
        contour = Model().GetContourOfTooth(0);
        ASSERT_NE(contour, nullptr);
        const Vreo::Math::Color dot = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(19);
        const QImage before = WindowInput::Frame(*view);
        WindowInput::Shot(*view, "contourpoints-check.png");
        // Outwards: away from the middle of the contour on the screen.
        QPointF top;
        for (const Vreo::Math::GeometryObjectPoint& p : contour->points)
            top += PixelOfPoint(*view, p) / double(contour->points.size());
        int dragged = 0;
        for (size_t i = 0; i < contour->points.size() && dragged < 4; ++i) {
            const QPointF at = PixelOfPoint(*view, contour->points[i]);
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
            const std::vector<Vreo::Math::GeometryObjectPoint> points = contour->points;
            DragWithLeftButton(view, press, to, 8);
            Settle();
            ASSERT_EQ(contour->points.size(), points.size());
            const float moved = (contour->points[i].point - points[i].point).Length();
            EXPECT_GT(moved, 0.2f) << "the drag from " << press.x() << "," << press.y()
                                   << " left the point where it was";
            const QPointF reached = PixelOfPoint(*view, contour->points[i]);
            EXPECT_LE(std::hypot(reached.x() - to.x(), reached.y() - to.y()), 2.0)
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
}

// The occlusal view of a y-up pair stood on its horizontal plane lights the
// lower crowns as it lights those of the same pair scanned z up: the
// placement turns the jaws (no mirror), their faces keep their winding and
// their normals turn with them. Sampled round each crown's tip (the crowns'
// lit tops) and over the whole jaw (gum and crowns).
TEST_F(MainWindowFramesTest, AStoodUpYUpPairIsLitAsTheZUpPair)
{
    struct Shades
    {
        std::vector<QColor> tips;
        double jawValue = 0.0;
        int jawPixels = 0;
    };
    const ScanCase cases[] = {{"z up", Frame::kProgram, false}, {"y up, stood up", Frame::kYUp, true}};
    Shades shades[2];
    for (int c = 0; c < 2; ++c) {
        const ScanCase& scan = cases[c];
        SCOPED_TRACE(scan.name);
        window().SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        Geometry written(nullptr);
        Vreo::App::SampleArches arches;
        GLWidget* view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ImportInOneView(scan, written, arches, view));
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
        GLWidget* occlusal = LowerOcclusalView();
        ASSERT_NE(occlusal, nullptr);
        ASSERT_LT(Facing(*occlusal, Point(0.0f, 0.0f, 1.0f)), -0.9f)
            << "the occlusal view does not look onto the crowns";
        const QImage frame = WindowInput::Frame(*occlusal);
        WindowInput::Shot(*occlusal, scan.placed ? "frames_lit_yup.png" : "frames_lit_zup.png");
        const JawPixels jaw = JawPixelsOf(*occlusal);
        ASSERT_GT(jaw.lower, 2000);

        // Each tip where the jaw now has it: the vertex of the written jaw
        // nearest the tip, as the window's jaw has it (the same mesh, moved).
        const GeometryObject* from = written.objects[1];
        const GeometryObject* to = Jaw(kLowerJaw);
        ASSERT_NE(to, nullptr);
        ASSERT_EQ(from->vertexCount, to->vertexCount);
        for (const Vreo::App::SampleTooth& tooth : arches.lower.teeth) {
            uint32_t nearest = 0;
            for (uint32_t v = 1; v < from->vertexCount; ++v) {
                if ((from->vertices[v].position - tooth.tip).Length() <
                    (from->vertices[nearest].position - tooth.tip).Length())
                    nearest = v;
            }
            const QPoint at = PixelOf(*occlusal, to->vertices[nearest].position, kLowerJaw);
            ASSERT_TRUE(frame.rect().adjusted(1, 1, -1, -1).contains(at)) << "tooth " << tooth.toothIndex;
            int r = 0, g = 0, b = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QColor p = frame.pixelColor(at + QPoint(dx, dy));
                    r += p.red();
                    g += p.green();
                    b += p.blue();
                }
            }
            shades[c].tips.push_back(QColor(r / 9, g / 9, b / 9));
        }
        const QRect box = jaw.lowerBox & frame.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor p = frame.pixelColor(x, y);
                if (p.value() < 10)
                    continue;
                shades[c].jawValue += p.value();
                ++shades[c].jawPixels;
            }
        }
        shades[c].jawValue /= std::max(1, shades[c].jawPixels);
    }
    ASSERT_EQ(shades[0].tips.size(), shades[1].tips.size());
    int litTips = 0;
    for (size_t i = 0; i < shades[0].tips.size(); ++i) {
        const QColor z = shades[0].tips[i], y = shades[1].tips[i];
        litTips += z.value() > 80 ? 1 : 0;
        EXPECT_LT(std::abs(z.red() - y.red()) + std::abs(z.green() - y.green()) + std::abs(z.blue() - y.blue()), 45)
            << "crown " << i << ": z up (" << z.red() << "," << z.green() << "," << z.blue() << "), stood-up y up ("
            << y.red() << "," << y.green() << "," << y.blue() << ")";
    }
    // Lit from the front: a tip turned away from the light is black.
    EXPECT_EQ(litTips, int(shades[0].tips.size())) << "the z-up crowns' tips are not lit in their occlusal view";
    EXPECT_NEAR(shades[1].jawValue, shades[0].jawValue, 12.0) << "the stood-up jaw's shade is not the z-up jaw's";
    EXPECT_NEAR(shades[1].jawPixels, shades[0].jawPixels, 0.05 * shades[0].jawPixels)
        << "the stood-up jaw does not fill its occlusal view as the z-up jaw does";
}

} // namespace
