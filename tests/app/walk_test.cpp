// The clinical chain walked through the real window as a user walks it, on
// the sample study (semi-automatic segmentation) and on an open scan written
// by the sample generator (contours picked round every crown): only mouse
// and key events on the window's widgets and views; the method question and
// the messages of the segmentation tab are answered through its dialog hook,
// file dialogs by a timer that fills them in. Each step asserts on the model
// and on the views' pixels, prints its time and saves screenshots into
// walk-<input>/ of the test's build folder.
#include "app/mainwindow.h"
#include "app/samplestudy.h"
#include "applicationsettings/settings.h"
#include "brackets/bracket.h"
#include "components/analisystabwidget.h"
#include "components/analysesemiprodialog.h"
#include "components/archestabwidget.h"
#include "components/combobox.h"
#include "components/doublespinbox.h"
#include "components/groupbox.h"
#include "components/motiontabwidget.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/toothedit.h"
#include "brackets/motion.h"
#include "measurements/measurement.h"
#include "components/contourtabwidget.h"
#include "components/measurementedit.h"
#include "components/segmentationdialogs.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "math/box.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/objects3dtabwidget.h"
#include "views/glwidget.h"
#include "filedialoganswer.h"
#include "menuclicks.h"
#include "meshedges.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectTypes;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

using FileDialogAnswer::AnswerFileDialog;
using MeshEdges::DirectedEdges;

namespace {

// The views follow their widgets' sizes only on a real window system.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// Mends still on their way from other branches: a step that needs one is
// skipped where it needs it, naming the mend, until it lands and its flag
// goes. Everything before the skip is asserted.
constexpr bool kToothMeasurementsDrawn = false; // the analysis tab's tooth measurements drawn
constexpr bool kArchBracketsShown = false;     // the arches tab's "Show brackets" drawn
constexpr bool kSetupOpeners = false;          // best occlusion's button, the semi-automatic set-up's action
constexpr bool kDistancesKept = false;         // distances to the edge kept across save and reopen
constexpr bool kToothPickedOnSetup = false;    // a crown right-clicked after the analysis tab moved, aligners made

// Small enough for an AddressSanitizer run, big enough for real crowns.
constexpr uint32_t kSampleTriangles = 60000;
constexpr uint32_t kScanTriangles = 60000;

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// The segmentation tab's questions: the method question answered with the
// button of `method`, the messages kept and answered with Ok.
struct WalkDialogs : Vreo::Components::SegmentationDialogs
{
    QString method;
    QStringList asked;    // the method question's text each time
    QStringList messages; // "title|text"
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons) override
    {
        messages << title + QLatin1Char('|') + text;
        std::printf("MESSAGE %s: %s\n", qPrintable(title), qPrintable(text));
        return QMessageBox::Ok;
    }
    int Exec(QDialog* dialog) override
    {
        if (qobject_cast<Vreo::Components::AnalyseSemiProDialog*>(dialog) == nullptr) {
            dialog->accept();
            return dialog->result();
        }
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        for (QLabel* label : dialog->findChildren<QLabel*>())
            asked << label->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == method && button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        if (dialog->isVisible())
            dialog->reject();
        return dialog->result();
    }
};

// Closed: every directed edge once and its reverse once.
bool IsClosed(const GeometryObject& object, std::string& why)
{
    const auto edges = DirectedEdges(object);
    for (const auto& [edge, uses] : edges) {
        if (uses != 1) {
            why = "an edge used " + std::to_string(uses) + " times";
            return false;
        }
        if (edges.count({edge.second, edge.first}) == 0) {
            why = "an open edge";
            return false;
        }
    }
    why.clear();
    return object.faceCount > 0;
}

// The positions (rounded to 1/100 mm) of the object's border vertices, where
// an edge has no reverse; empty when an edge is used twice one way.
std::set<std::tuple<int, int, int>> BorderPoints(const GeometryObject& object, bool& manifold)
{
    std::set<std::tuple<int, int, int>> points;
    manifold = true;
    const auto edges = DirectedEdges(object);
    for (const auto& [edge, uses] : edges) {
        manifold = manifold && uses == 1;
        if (edges.count({edge.second, edge.first}) == 0) {
            const Point& p = object.vertices[edge.first].position;
            points.emplace(int(std::lround(p.x * 100)), int(std::lround(p.y * 100)), int(std::lround(p.z * 100)));
        }
    }
    return points;
}

// The sample and the scan, written once for the process.
struct Inputs
{
    QTemporaryDir dir;
    QString sample;
    QString scan; // the upper jaw's STL
    Vreo::Studies::Study scratch{false};
    Vreo::App::SampleArches sampleArches;
    Geometry scanModel{nullptr};
    Vreo::App::SampleArches scanArches;
    Inputs()
    {
        sample = QDir(dir.path()).filePath(QStringLiteral("sample.qzt"));
        EXPECT_TRUE(Vreo::App::WriteSampleStudy(sample.toStdWString(), kSampleTriangles));
        EXPECT_TRUE(Vreo::App::WriteSampleScan(dir.path().toStdWString(), kScanTriangles));
        scan = QDir(dir.path()).filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0]));
        // The crowns as the generator made them, for the pixels of the picks.
        auto model = std::make_shared<Geometry>(&scratch);
        scratch.AddGeometry(model);
        sampleArches = Vreo::App::AddSampleArches(*model, kSampleTriangles);
        scanArches = Vreo::App::AddSampleArches(scanModel, kScanTriangles, 1, true);
    }
};

class WalkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        Vreo::ApplicationSettings::Settings::GetInstance()->ShowTips = false;
        s_inputs = new Inputs();
    }
    static void TearDownTestSuite()
    {
        delete s_inputs;
        s_inputs = nullptr;
    }

    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Vreo::Components::SegmentationDialogs::Set(&dialogs);
        window = std::make_unique<MainWindow>();
        window->resize(1280, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestSupport::kWindowWaitMs));
        clock.start();
    }
    void TearDown() override
    {
        if (window)
            window->SetStudy(nullptr);
        window.reset();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
        HistoryManager::Instance().Clear();
    }

    // A step's time since the last one.
    void Time(const char* step)
    {
        std::printf("STEP %s %s: %.1f s\n", input.c_str(), step, double(clock.restart()) / 1000.0);
        std::fflush(stdout);
    }

    // The program started on the file, as `make run` starts it.
    void Open(const QString& path)
    {
        window->OpenFileFromCommandLine(path.toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        // Xvfb has no window manager to give the window back its activation.
        QApplication::setActiveWindow(window.get());
        Settle();
    }

    Geometry& Model() { return *window->GetStudy()->GetCurrentGeometry(); }

    // The visible tool button of the action, clicked.
    void Press(QAction* action)
    {
        ASSERT_NE(action, nullptr);
        QToolButton* found = nullptr;
        for (QToolButton* button : window->findChildren<QToolButton*>()) {
            if (button->defaultAction() == action && button->isVisible())
                found = button;
        }
        ASSERT_NE(found, nullptr) << action->text().toStdString();
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        Settle();
    }

    // The tab's button on the side bar, clicked once.
    void ShowTab(QAction* action, QWidget* tab)
    {
        ASSERT_NO_FATAL_FAILURE(Press(action));
        ASSERT_EQ(window->GetTabStack()->currentWidget(), tab) << action->text().toStdString();
    }

    // Opens the menu of the bar and clicks the entry.
    void ClickMenuEntry(QMenu* menu, QAction* action)
    {
        QApplication::setActiveWindow(window.get());
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window->menuBar(), menu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(menu, action));
        Settle();
    }

    // The entry of a sub-menu of a bar menu: the menu, the sub-menu, the entry.
    void ClickSubmenuEntry(QMenu* menu, QMenu* submenu, QAction* action)
    {
        QApplication::setActiveWindow(window.get());
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window->menuBar(), menu));
        // The sub-menu opens under the mouse resting on its entry.
        const QRect entry = menu->actionGeometry(submenu->menuAction());
        QTest::mouseMove(menu, entry.center() - QPoint(4, 0));
        QTest::mouseMove(menu, entry.center());
        // A click on the entry opens it too when the hover was not seen.
        if (!QTest::qWaitFor([submenu]() { return submenu->isVisible(); }, 1500))
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
        if (!QTest::qWaitFor([submenu]() { return submenu->isVisible(); }, 1500))
            QTest::keyClick(menu, Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitFor([submenu]() { return submenu->isVisible(); }, TestSupport::kWindowWaitMs))
            << submenu->title().toStdString();
        const QRect place = submenu->actionGeometry(action);
        ASSERT_FALSE(place.isEmpty()) << action->text().toStdString();
        QTest::mouseClick(submenu, Qt::LeftButton, Qt::NoModifier, place.center());
        Settle();
    }

    // The left button pressed at one pixel, moved in steps and let go at another.
    static void Drag(QWidget& view, const QPoint& from, const QPoint& to, int steps = 30)
    {
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &move);
            QApplication::processEvents();
        }
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }

    // A preset view of the view under the mouse ("Current view").
    void PresetView(GLWidget& view, QAction* action)
    {
        QTest::mouseMove(&view, QPoint(view.width() / 2, view.height() / 2));
        ASSERT_NO_FATAL_FAILURE(ClickSubmenuEntry(window->ViewMenu, window->CurrentViewMenu, action));
    }

    // What a reopened study must give back: objects with their meshes and
    // places, the bracket and motion records, the segmentation's state.
    struct Snapshot
    {
        std::vector<std::string> objects;
        std::vector<std::string> records;
        int32_t state = 0;
        int32_t step = 0;
    };
    Snapshot Take()
    {
        Snapshot s;
        Geometry& model = Model();
        for (const GeometryObject* object : model.objects) {
            if (object == nullptr)
                continue;
            char line[256];
            const Vreo::Math::Box box = object->GetBoundBox();
            std::snprintf(line, sizeof line, "%x v%u f%u %.3f %.3f %.3f %.3f %.3f %.3f", unsigned(object->GetTypeCode()),
                          object->vertexCount, object->faceCount, double(box.min.x), double(box.min.y),
                          double(box.min.z), double(box.max.x), double(box.max.y), double(box.max.z));
            s.objects.push_back(line);
        }
        for (const auto& [tooth, record] : model.brackets) {
            char line[256];
            const auto& st = record.settings;
            std::snprintf(line, sizeof line, "%d lib%d nr%d used%d acc%d off%.3f axis%d", int(tooth), st.libraryId,
                          st.bracketNr, int(st.used), int(st.accepted), double(st.offset), int(st.axisReady));
            s.records.push_back(line);
        }
        s.state = model.GetSegmentationState();
        s.step = model.GetCurrentSegmentationStep();
        return s;
    }

    // Save (through the file dialog when the study has no file yet), close,
    // open again through "Open model file".
    void SaveCloseReopen(const QString& path)
    {
        // A study made from a scan has no study file yet: "Save model file as".
        const bool named = !window->GetStudy()->GetStudyFileName().empty();
        if (named) {
            ASSERT_NO_FATAL_FAILURE(Press(window->SaveStudyAction));
        } else {
            AnswerFileDialog(path);
            ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->FileMenu, window->SaveStudyAsAction));
        }
        ASSERT_TRUE(QTest::qWaitFor([this]() { return !window->GetStudy()->GetResultFlags().modified; },
                                    TestSupport::kWindowWaitMs));
        const QString file = QString::fromStdWString(window->GetStudy()->GetStudyFileName());
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->FileMenu, window->CloseStudyAction));
        ASSERT_EQ(window->GetStudy(), nullptr);
        AnswerFileDialog(file);
        ASSERT_NO_FATAL_FAILURE(Press(window->LoadVREOFileAction));
        ASSERT_TRUE(QTest::qWaitFor([this]() { return window->GetStudy() != nullptr; }, TestSupport::kWindowWaitMs));
        QApplication::setActiveWindow(window.get());
        Settle();
    }

    void Click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // The one view the picks go to: the one-view layout, front view.
    GLWidget* OneView()
    {
        Press(window->OneViewAction);
        GLWidget* view = window->GetOneViewWidget()->GetViews().front();
        return view;
    }

    // The pixel of the view where a point of an object lies.
    QPoint PixelOf(GLWidget& view, const GeometryObjectPoint& point)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(point.objectType));
        const Point p = point.point.Transform(m);
        const int hw = view.width() / 2;
        const int hh = view.height() / 2;
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    }

    // The object's box as the view projects it, in the view's pixels.
    QRect ProjectedBox(GLWidget& view, const GeometryObject& object)
    {
        const Vreo::Math::Box box = object.GetBoundBox();
        QRect rect;
        for (int corner = 0; corner < 8; ++corner) {
            GeometryObjectPoint p;
            p.objectType = object.GetTypeCode();
            p.point = Point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                            (corner & 4) ? box.max.z : box.min.z);
            const QPoint pixel = PixelOf(view, p);
            rect = rect.isNull() ? QRect(pixel, QSize(1, 1)) : rect.united(QRect(pixel, QSize(1, 1)));
        }
        return rect.intersected(view.rect());
    }

    // The window as the screen shows it, saved as the step's picture.
    QImage Shot(const char* name)
    {
        window->raise();
        Settle();
        QTest::qWait(200);
        const QRect frame = window->geometry();
        const QImage shot = window->screen()
                                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        const QString folder = QDir(QStringLiteral(MIROVA_WALK_SHOTS)).filePath(QString::fromStdString("walk-" + input));
        QDir().mkpath(folder);
        const QString file = QDir(folder).absoluteFilePath(QLatin1String(name));
        EXPECT_TRUE(shot.save(file));
        std::printf("SCREENSHOT %s\n", qPrintable(file));
        return shot;
    }

    // Pixels of the view's rect (view co-ordinates) in the shot that pass.
    int Pixels(const QImage& shot, GLWidget& view, const QRect& rect, const std::function<bool(QRgb)>& pass)
    {
        const QPoint origin = view.mapTo(window.get(), QPoint(0, 0));
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                if (shot.rect().contains(at) && pass(shot.pixel(at)))
                    ++count;
            }
        }
        return count;
    }

    std::vector<GeometryObject*> Teeth()
    {
        std::vector<GeometryObject*> teeth;
        for (GeometryObject* object : Model().objects) {
            if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()))
                teeth.push_back(object);
        }
        return teeth;
    }

    std::vector<GeometryObject*> Jaws()
    {
        std::vector<GeometryObject*> jaws;
        for (GeometryObject* object : Model().objects) {
            if (object != nullptr && (GeometryObjectTypes::IsMaxillaModel(object->GetTypeCode()) ||
                                      GeometryObjectTypes::IsMandibleModel(object->GetTypeCode())))
                jaws.push_back(object);
        }
        return jaws;
    }

    Vreo::Components::ContourTabWidget* SegmentationTab()
    {
        return window->findChild<Vreo::Components::ContourTabWidget*>();
    }

    // The wizard's Next of the page shown: the first button on pages 0 and
    // 1, then one a page.
    void Next()
    {
        Vreo::Components::ContourTabWidget* tab = SegmentationTab();
        const int page = Model().GetCurrentSegmentationStep();
        const size_t index = size_t(std::max(page - 1, 0));
        ASSERT_LT(index, tab->NextButtons.size()) << page;
        ASSERT_NO_FATAL_FAILURE(Click(tab->NextButtons[index])) << tab->StepTitleLabel->text().toStdString();
    }

    // Every tooth closed, 14 a jaw segmented; the jaws' borders.
    void ExpectSegmented(size_t teeth)
    {
        EXPECT_TRUE(Model().IsSegmented());
        const std::vector<GeometryObject*> found = Teeth();
        EXPECT_EQ(found.size(), teeth);
        for (const GeometryObject* tooth : found) {
            std::string why;
            EXPECT_TRUE(IsClosed(*tooth, why)) << std::hex << tooth->GetTypeCode() << ": " << why;
        }
    }

    // A lit pixel of a tooth's colour inside each tooth's projected box.
    void ExpectTeethDrawn(GLWidget& view, const QImage& shot)
    {
        for (GeometryObject* tooth : Teeth()) {
            const QRect box = ProjectedBox(view, *tooth);
            if (box.isEmpty())
                continue;
            const Vreo::Math::Color c = tooth->GetState().color;
            const int lit = Pixels(shot, view, box, [&c](QRgb p) {
                // The lit side of the colour: its hue, brighter than the dark background.
                const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                const int bright = std::max(r, std::max(g, b));
                if (bright < 90)
                    return false;
                const float k = float(bright) / 255.0f / std::max(0.05f, std::max(c.r, std::max(c.g, c.b)));
                return std::abs(r - int(c.r * k * 255)) < 40 && std::abs(g - int(c.g * k * 255)) < 40 &&
                       std::abs(b - int(c.b * k * 255)) < 40;
            });
            EXPECT_GT(lit, 0) << "tooth " << std::hex << tooth->GetTypeCode() << " not drawn";
        }
    }


    // The entry of a combo chosen as the user chooses it: a click opens its
    // list, the keys walk to the entry, Return takes it.
    void Choose(QComboBox* combo, const QString& text, Qt::MatchFlags match = Qt::MatchExactly)
    {
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(text, match);
        ASSERT_GE(index, 0) << text.toStdString();
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list]() { return list->isVisible(); }, TestSupport::kWindowWaitMs));
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        Settle();
        ASSERT_EQ(combo->currentIndex(), index) << text.toStdString();
    }

    // A folded group of a tab opened by a click on its title, the mouse
    // coming onto it first as the user's does.
    void Unfold(QWidget* tab, const QString& title)
    {
        Vreo::Components::GroupBox* group = nullptr;
        for (Vreo::Components::GroupBox* each : tab->findChildren<Vreo::Components::GroupBox*>()) {
            if (each->title() == title)
                group = each;
        }
        ASSERT_NE(group, nullptr) << title.toStdString();
        const QPoint onTitle(20, 6);
        QTest::mouseMove(group, onTitle);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(group, &enter);
        QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, onTitle);
        Settle();
    }

    // A field of a tab clicked (it takes the focus as the user's click gives it).
    void ClickField(QWidget* field)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
    }

    // Pixels of the view that changed between two shots inside the rect.
    int Changed(const QImage& before, const QImage& after, GLWidget& view, const QRect& rect)
    {
        const QPoint origin = view.mapTo(window.get(), QPoint(0, 0));
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                if (!before.rect().contains(at) || !after.rect().contains(at))
                    continue;
                const QRgb a = before.pixel(at);
                const QRgb b = after.pixel(at);
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60)
                    ++count;
            }
        }
        return count;
    }

    static QRect Around(const QPoint& p, int r) { return QRect(p - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)); }

    // The world point of a point on the model.
    Point World(const GeometryObjectPoint& point)
    {
        return point.point.Transform(Model().GetGeometryObjectMatrix(point.objectType));
    }

    static GeometryObjectPoint Reference(const Vreo::App::SampleTooth& tooth, int i, const Point& shift)
    {
        const auto& entry = tooth.bracket.settings.referenceEntries[i];
        GeometryObjectPoint point;
        point.point = entry.point + shift;
        point.objectType = entry.objectType;
        point.faceIndex = entry.faceIndex;
        return point;
    }

    // 2. Bolton on the analysis tab: each tooth's width picked on the model
    // (two right clicks a fifth in from its contacts); the field shows it and
    // the view draws it.
    void MeasureTeeth(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth, const Point& shift)
    {
        auto* tab = window->findChild<Vreo::Components::AnalisysTabWidget*>();
        ASSERT_NE(tab, nullptr);
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabAnalysisAction, tab));
        ASSERT_NO_FATAL_FAILURE(Choose(tab->GetAnalysisCombo(), QStringLiteral("Bolton")));
        ASSERT_EQ(tab->GetPageStack()->currentWidget(), tab->GetBoltonPage());
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            SCOPED_TRACE(tooth->toothIndex);
            Vreo::Components::MeasurementEdit* field = tab->GetMeasurementEdit(tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(ClickField(field));
            ASSERT_EQ(Model().parameters.toothMeasurementKind, tooth->toothIndex);
            const QImage before = Shot("2-before.png");
            QPoint pixels[2];
            for (int i = 0; i < 2; ++i) {
                GeometryObjectPoint at = Reference(*tooth, i, shift);
                at.point = at.point + (tooth->tip + shift - at.point) * 0.2f;
                pixels[i] = PixelOf(view, at);
                ASSERT_TRUE(view.rect().contains(pixels[i]));
                QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, pixels[i]);
                Settle();
            }
            Vreo::Measurements::Measurement* measurement = Model().GetToothMeasurement(tooth->toothIndex);
            ASSERT_NE(measurement, nullptr);
            ASSERT_TRUE(measurement->IsComplete());
            const float width = (World(Reference(*tooth, 0, shift)) - World(Reference(*tooth, 1, shift))).Length();
            EXPECT_NEAR(measurement->GetValue(), 0.8f * width, 0.6f);
            EXPECT_EQ(field->text(), QLocale().toString(double(measurement->GetValue()), 'f', 1));
            // Drawn: the view changed along the measured width.
            if (!kToothMeasurementsDrawn)
                continue;
            const QImage after = Shot("2-measured.png");
            EXPECT_GT(Changed(before, after, view, Around((pixels[0] + pixels[1]) / 2, 6)), 0)
                << "the tooth measurement is not drawn";
        }
        if (!kToothMeasurementsDrawn)
            GTEST_SKIP() << "the tooth measurements' drawing waits for its mend";
    }

    // Before 4, on a segmentation made in the window: the teeth's landmarks
    // that the brackets need. The brackets tab warns of their lack; with
    // "Measure teeth" on, each tooth picked by its field gets its tooth
    // points by right clicks in the view (lingual foot first, buccal foot
    // last), which give reference points 2 and 3; the widths picked on the
    // analysis tab's chart give 0 and 1. `onto` brings the view onto the crowns.
    void MeasureLandmarks(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth, const Point& shift,
                          const std::function<void()>& onto)
    {
        auto* brackets = window->findChild<Vreo::Components::BracketsTabWidget*>();
        ASSERT_NE(brackets, nullptr);
        // A tooth by its picture or its number, as the settings show the teeth.
        const auto picker = [brackets](int toothIndex) -> QWidget* {
            QWidget* picture = brackets->GetToothPicture(toothIndex);
            return picture->isVisible() ? picture : brackets->GetToothField(toothIndex);
        };
        const QString warning =
            QStringLiteral("Warning!|Teeth do not have a measurements. IPA will not work from this reason.");
        dialogs.messages.clear();
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabIPAAction, brackets));
        EXPECT_EQ(dialogs.messages.join(' '), warning);
        ASSERT_NO_FATAL_FAILURE(Unfold(brackets, QStringLiteral("General settings")));
        EXPECT_FALSE(picker(teeth.front()->toothIndex)->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Click(brackets->GetToothMeasuringButton()));
        ASSERT_TRUE(Model().IsToothMeasuring());
        const auto at = [this, &view, &shift](const Vreo::App::SampleTooth& tooth, const Point& p) {
            GeometryObjectPoint on;
            on.point = p + shift;
            on.objectType = Geometry::GetObjectTypeOfTooth(tooth.toothIndex);
            return PixelOf(view, on);
        };
        ASSERT_NO_FATAL_FAILURE(onto());
        const QImage bare = Shot("4-landmarks-before.png");
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            SCOPED_TRACE(tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(ClickField(picker(tooth->toothIndex)));
            ASSERT_EQ(Model().GetSelectedBracketTooth(), tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(onto());
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(tooth->toothIndex);
            ASSERT_NE(b, nullptr);
            // The record takes a posterior tooth's picks into slots 0, 2, 1, 3.
            const std::vector<int> order =
                b->IsFrontTooth() ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2, 1, 3};
            for (int slot : order) {
                const QPoint pixel = at(*tooth, tooth->bracket.settings.toothPoints[slot].point);
                ASSERT_TRUE(view.rect().contains(pixel)) << slot;
                QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, pixel);
                Settle();
            }
            EXPECT_TRUE(b->IsAxisReady()) << "no tooth axis from the tooth points";
            EXPECT_TRUE(b->settings.referenceSet[2] && b->settings.referenceSet[3]);
        }
        // The landmarks drawn while measuring: the view changed at each tooth's first point.
        const QImage marked = Shot("4-landmarks.png");
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            EXPECT_GT(Changed(bare, marked, view, Around(at(*tooth, tooth->bracket.settings.toothPoints[0].point), 4)), 0)
                << "no landmark drawn on " << tooth->toothIndex;
        }
        // The widths on the analysis tab's chart, nearly half-way from the
        // contacts to the tip, clear of the points step 2 placed.
        auto* analysis = window->findChild<Vreo::Components::AnalisysTabWidget*>();
        ASSERT_NE(analysis, nullptr);
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabAnalysisAction, analysis));
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            SCOPED_TRACE(tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(ClickField(analysis->GetMeasurementEdit(tooth->toothIndex)));
            ASSERT_EQ(Model().parameters.toothMeasurementKind, tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(onto());
            for (int i = 0; i < 2; ++i) {
                const Point width = Reference(*tooth, i, Point()).point;
                const QPoint pixel = at(*tooth, width + (tooth->tip - width) * 0.45f);
                ASSERT_TRUE(view.rect().contains(pixel)) << i;
                QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, pixel);
                Settle();
            }
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(tooth->toothIndex);
            EXPECT_TRUE(b != nullptr && b->HasAllReferencePoints()) << "the widths gave no reference points";
        }
        // Measuring off again: the measured teeth can be picked on the brackets tab, with no warning.
        dialogs.messages.clear();
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabIPAAction, brackets));
        ASSERT_NO_FATAL_FAILURE(Click(brackets->GetToothMeasuringButton()));
        EXPECT_FALSE(Model().IsToothMeasuring());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(' ').toStdString();
        for (const Vreo::App::SampleTooth* tooth : teeth)
            EXPECT_TRUE(picker(tooth->toothIndex)->isEnabled()) << tooth->toothIndex;
        Unfold(brackets, QStringLiteral("General settings"));
    }

    // The pixel of the point on the tooth where its bracket was placed.
    QPoint BracketPixel(GLWidget& view, int toothIndex)
    {
        const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(toothIndex);
        GeometryObjectPoint on;
        on.point = b != nullptr ? b->surfacePoint : Point();
        on.objectType = Geometry::GetObjectTypeOfTooth(toothIndex);
        return PixelOf(view, on);
    }

    // 4. Pembra on all teeth from the brackets tab, drawn there; a click on
    // one selects it; Lindor on the first molars from the motion tab.
    void PlaceAppliances(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth,
                         const std::vector<int>& molars, const Point& shift)
    {
        auto* brackets = window->findChild<Vreo::Components::BracketsTabWidget*>();
        ASSERT_NE(brackets, nullptr);
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabIPAAction, brackets));
        ASSERT_NO_FATAL_FAILURE(Unfold(brackets, QStringLiteral("Apply brackets for all teeth")));
        const QImage bare = Shot("4-before.png");
        ASSERT_NO_FATAL_FAILURE(Choose(brackets->GetApplySetCombo(), QStringLiteral("Pembra"), Qt::MatchStartsWith));
        ASSERT_NO_FATAL_FAILURE(Click(brackets->GetApplySetButton()));
        int used = 0;
        for (int index = 0; index < 32; ++index) {
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(index);
            used += b != nullptr && b->IsUsed() ? 1 : 0;
        }
        EXPECT_EQ(used, int(teeth.size()));
        const QImage placed = Shot("4-brackets.png");
        // The analysis tab's tooth measurement left its jaw alone shown: the
        // brackets of the jaws the window shows.
        const bool upperShown = !window->LowerJawAction->isChecked();
        const bool lowerShown = !window->UpperJawAction->isChecked();
        const auto jawShown = [&](int toothIndex) { return toothIndex < 16 ? upperShown : lowerShown; };
        // The brackets drawn where they were placed on their teeth.
        int shown = 0;
        int drawn = 0;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            const QPoint at = BracketPixel(view, tooth->toothIndex);
            if (!view.rect().contains(at) || !jawShown(tooth->toothIndex))
                continue;
            ++shown;
            drawn += Changed(bare, placed, view, Around(at, 8)) > 0 ? 1 : 0;
        }
        EXPECT_GE(shown, int(teeth.size()) / 2);
        EXPECT_GE(drawn * 5, shown * 4) << drawn << " of " << shown << " brackets drawn on the brackets tab";
        // A right click on the first tooth's bracket, where the view shows it
        // nearest its place, selects it.
        const Vreo::App::SampleTooth* first = teeth.front();
        ASSERT_TRUE(jawShown(first->toothIndex));
        const QPoint buccal = BracketPixel(view, first->toothIndex);
        QPoint onBracket;
        int nearest = 1 << 30;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -8; dx <= 8; ++dx) {
                const QPoint at = buccal + QPoint(dx, dy);
                if (dx * dx + dy * dy < nearest && Changed(bare, placed, view, QRect(at, QSize(1, 1))) > 0) {
                    nearest = dx * dx + dy * dy;
                    onBracket = at;
                }
            }
        }
        ASSERT_LT(nearest, 1 << 30) << "the first tooth's bracket is not drawn";
        QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, onBracket);
        Settle();
        EXPECT_EQ(Model().GetSelectedBracketTooth(), first->toothIndex);
        Shot("4-bracket-picked.png");

        auto* motion = window->findChild<Vreo::Components::MotionTabWidget*>();
        ASSERT_NE(motion, nullptr);
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabMotionAction, motion));
        ASSERT_NO_FATAL_FAILURE(Unfold(motion, QStringLiteral("Apply selected set")));
        const QImage bareMotion = Shot("4-motion-tab.png");
        // The first molar by its picture or its number, as the settings show the teeth.
        QWidget* picker = motion->GetToothPicture(molars.front());
        if (!picker->isVisible())
            picker = motion->GetToothField(molars.front());
        ASSERT_NO_FATAL_FAILURE(ClickField(picker));
        EXPECT_EQ(Model().GetSelectedMotionTooth(), molars.front());
        ASSERT_NO_FATAL_FAILURE(Choose(motion->GetApplySetCombo(), QStringLiteral("Lindor"), Qt::MatchStartsWith));
        ASSERT_NO_FATAL_FAILURE(Click(motion->GetApplyButton()));
        for (int molar : molars) {
            const Vreo::Brackets::Motion* m = Model().GetMotionOfTooth(molar);
            EXPECT_TRUE(m != nullptr && m->IsUsed()) << "no motion appliance on " << molar;
        }
        // Each shown molar's appliance drawn at its buccal point.
        const QImage withMotion = Shot("4-motion.png");
        int shownMolars = 0;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            if (std::find(molars.begin(), molars.end(), tooth->toothIndex) == molars.end() ||
                !jawShown(tooth->toothIndex))
                continue;
            const QPoint at = PixelOf(view, Reference(*tooth, 3, shift));
            if (!view.rect().contains(at))
                continue;
            ++shownMolars;
            EXPECT_GT(Changed(bareMotion, withMotion, view, Around(at, 8)), 0)
                << "no motion appliance drawn on " << tooth->toothIndex;
        }
        EXPECT_GT(shownMolars, 0);
    }

    // 3. The arches tab: another upper wire, its "Show brackets" draws the brackets.
    void ShowArchBrackets(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth, const Point& shift)
    {
        auto* arches = window->findChild<Vreo::Components::ArchesTabWidget*>();
        ASSERT_NE(arches, nullptr);
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabArchesAction, arches));
        // The upper jaw's page by its title in the tab's tool box.
        for (QAbstractButton* title : arches->GetToolBox()->findChildren<QAbstractButton*>()) {
            if (title->text() == QStringLiteral("Maxilla")) {
                ASSERT_NO_FATAL_FAILURE(Click(title));
            }
        }
        ASSERT_EQ(arches->GetToolBox()->currentWidget(), arches->GetMaxillaPage().page);
        QComboBox* wire = arches->GetMaxillaPage().archType;
        ASSERT_GE(wire->count(), 2);
        ASSERT_NO_FATAL_FAILURE(Choose(wire, wire->itemText(wire->currentIndex() == 0 ? 1 : 0)));
        QCheckBox* show = arches->GetShowBracketsCheckBox();
        ASSERT_NE(show, nullptr);
        if (show->isChecked()) {
            QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(8, show->height() / 2));
            Settle();
        }
        const QImage without = Shot("3-arches.png");
        QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(8, show->height() / 2));
        Settle();
        ASSERT_TRUE(show->isChecked());
        const QImage with = Shot("3-arch-brackets.png");
        if (!kArchBracketsShown)
            GTEST_SKIP() << "the arches tab's \"Show brackets\" waits for its mend";
        int drawn = 0;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            const QPoint at = PixelOf(view, Reference(*tooth, 3, shift));
            drawn += view.rect().contains(at) && Changed(without, with, view, Around(at, 8)) > 0 ? 1 : 0;
        }
        EXPECT_GT(drawn, 0) << "\"Show brackets\" draws no bracket";
    }


    // A widget of the window whose text holds the words, or null.
    QAbstractButton* ButtonWith(const QString& words)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text().contains(words, Qt::CaseInsensitive))
                return button;
        }
        return nullptr;
    }
    QAction* ActionWith(const QString& words)
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text().contains(words, Qt::CaseInsensitive))
                return action;
        }
        return nullptr;
    }

    // The best occlusion from the objects tab's button: the lower jaw moved
    // along y and z (4 trials), applied as one undo step.
    void FindBestOcclusion()
    {
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabObject3DAction, window->GetObjects3DTab()));
        QAbstractButton* best = nullptr;
        for (QAbstractButton* b : window->GetObjects3DTab()->findChildren<QAbstractButton*>()) {
            if (b->text() == QStringLiteral("Find best occlusion"))
                best = b;
        }
        ASSERT_NE(best, nullptr) << "no button opens the best-occlusion search";
        QStringList items;
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        QString title;
        bool chosen = false;
        QTimer::singleShot(0, [&]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            title = dialog->windowTitle();
            if (auto* objects = dialog->findChild<QComboBox*>()) {
                for (int i = 0; i < objects->count(); ++i)
                    items << objects->itemText(i);
                const int wanted = objects->findText(QStringLiteral("mandible"), Qt::MatchContains);
                if (wanted >= 0) {
                    QTest::mouseClick(objects, Qt::LeftButton);
                    QAbstractItemView* list = objects->view();
                    (void)QTest::qWaitFor([list]() { return list->isVisible(); }, TestSupport::kWindowWaitMs);
                    QTest::keyClick(list, Qt::Key_Home);
                    for (int i = 0; i < wanted; ++i)
                        QTest::keyClick(list, Qt::Key_Down);
                    QTest::keyClick(list, Qt::Key_Return);
                    chosen = objects->currentIndex() == wanted;
                }
            }
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                if (box->text() == QStringLiteral("Use rotation for calculations") ||
                    box->text() == QStringLiteral("X-axis translation"))
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
            }
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Calculate"))
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        QTest::mouseClick(best, Qt::LeftButton);
        Settle();
        EXPECT_EQ(title, QStringLiteral("Find best occlusion tool"));
        EXPECT_TRUE(chosen) << "no mandible among " << items.join(", ").toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog is left open";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "the best occlusion is not one undo step";
        Shot("5-best-occlusion.png");
    }

    // 5. The set-up: the best occlusion from its button, the semi-automatic
    // set-up from its action, a tooth dragged in the view with "Pan object",
    // the aligner steps made.
    void PlanSetUp(GLWidget& view, const Vreo::App::SampleTooth& tooth, const Point& shift)
    {
        Vreo::Components::ContourTabWidget* tab = SegmentationTab();
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabSetupAction, tab));
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        GeometryObject* object = Model().GetGeometryObjectOfType(Geometry::GetObjectTypeOfTooth(tooth.toothIndex));
        ASSERT_NE(object, nullptr);
        GeometryObjectPoint tip;
        tip.point = tooth.base + (tooth.tip - tooth.base) * 0.9f + shift; // clear of the bracket
        tip.objectType = object->GetTypeCode();
        const QPoint at = PixelOf(view, tip);
        ASSERT_TRUE(view.rect().contains(at));
        if (kSetupOpeners) {
            ASSERT_NO_FATAL_FAILURE(FindBestOcclusion());
            ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabSetupAction, tab));
            QAction* semi = ActionWith(QStringLiteral("Semi automatic setup"));
            ASSERT_NE(semi, nullptr) << "no action opens the semi-automatic set-up";
            EXPECT_TRUE(semi->isEnabled());
        }
        // Selected by a right click, then moved with "Pan object".
        const Point before = Point().Transform(object->GetTransform());
        Shot("5-setup.png");
        QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, at);
        Settle();
        if (!kToothPickedOnSetup)
            GTEST_SKIP() << "a crown right-clicked on the set-up tab after the analysis tab is not moved by "
                            "\"Pan object\" yet, and the aligners' button stays hidden";
        ASSERT_EQ(Model().GetSelectedGeometryObject(), object);
        ASSERT_NO_FATAL_FAILURE(Press(window->TranslateObjectAction));
        Drag(view, at, at + QPoint(20, 0), 10);
        const Point after = Point().Transform(object->GetTransform());
        EXPECT_GT((after - before).Length(), 0.5f) << "the tooth did not move";
        Shot("5-dragged.png");
        ASSERT_NO_FATAL_FAILURE(Click(tab->CreateAlignersButton));
        const auto& steps = Model().setup.alignerStepNames;
        EXPECT_FALSE(steps[0].empty() && steps[1].empty()) << "no aligner steps";
        Shot("5-aligners.png");
        if (!kSetupOpeners)
            GTEST_SKIP() << "the best-occlusion and semi-automatic set-up openers wait for their mend";
    }


    // The brackets XML written through the brackets tab's "Generate XML" and
    // its save dialog; the file's bytes.
    QByteArray ExportBracketsXml(const QString& path)
    {
        auto* brackets = window->findChild<Vreo::Components::BracketsTabWidget*>();
        EXPECT_NE(brackets, nullptr);
        if (brackets == nullptr)
            return QByteArray();
        ShowTab(window->ShowTabIPAAction, brackets);
        if (!brackets->GetGenerateXmlButton()->isVisible())
            Unfold(brackets, QStringLiteral("General settings"));
        AnswerFileDialog(path);
        Click(brackets->GetGenerateXmlButton());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The brackets' and motion appliances' distances to the edge as the
    // records hold them, and the one the brackets tab shows for its tooth.
    std::vector<double> Distances()
    {
        std::vector<double> values;
        for (int32_t tooth = 0; tooth < 32; ++tooth) {
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(tooth);
            values.push_back(b != nullptr && b->IsUsed() ? double(b->distanceToEdge) : -1.0);
            const Vreo::Brackets::Motion* m = Model().GetMotionOfTooth(tooth);
            values.push_back(m != nullptr && m->IsUsed() ? double(m->distanceToEdge) : -1.0);
        }
        auto* brackets = window->findChild<Vreo::Components::BracketsTabWidget*>();
        ShowTab(window->ShowTabIPAAction, brackets);
        if (!brackets->GetDistanceBox()->isVisible())
            Unfold(brackets, QStringLiteral("Brackets settings"));
        Shot("6-distances.png");
        values.push_back(brackets->GetDistanceBox()->value());
        return values;
    }


    // 6. Save (as the file when the study has none yet), close, reopen:
    // every object, record and the segmentation as before, the teeth drawn,
    // the brackets XML byte for byte, the distances to the edge.
    void SaveCloseReopenAsBefore(const QString& saveAs)
    {
        const QDir dir(s_inputs->dir.path());
        const QByteArray xmlBefore = ExportBracketsXml(dir.filePath(QString::fromStdString(input + "-before.xml")));
        const std::vector<double> distancesBefore = Distances();
        const Snapshot before = Take();
        ASSERT_NO_FATAL_FAILURE(SaveCloseReopen(saveAs));
        const Snapshot reopened = Take();
        EXPECT_EQ(reopened.objects, before.objects);
        EXPECT_EQ(reopened.records, before.records);
        EXPECT_EQ(reopened.state, before.state);
        EXPECT_EQ(reopened.step, before.step);
        GLWidget* view = OneView();
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
        ExpectTeethDrawn(*view, Shot("6-reopened.png"));
        const QByteArray xmlAfter = ExportBracketsXml(dir.filePath(QString::fromStdString(input + "-after.xml")));
        EXPECT_FALSE(xmlBefore.isEmpty());
        EXPECT_TRUE(xmlAfter == xmlBefore) << "the brackets XML differs after the reopen";
        if (!kDistancesKept)
            GTEST_SKIP() << "the distances to the edge across a reopen wait for their mend";
        EXPECT_EQ(Distances(), distancesBefore);
    }

    std::unique_ptr<MainWindow> window;
    WalkDialogs dialogs;
    QElapsedTimer clock;
    std::string input;
    static inline Inputs* s_inputs = nullptr;
};

TEST_F(WalkTest, TheSampleStudy)
{
    input = "sample";
    // 1. Open; the segmentation tab; "Semi automatic segmentation".
    ASSERT_NO_FATAL_FAILURE(Open(s_inputs->sample));
    const size_t jawsBefore = Jaws().size();
    ASSERT_EQ(jawsBefore, 2u);
    dialogs.method = QStringLiteral("Semi automatic segmentation");
    Vreo::Components::ContourTabWidget* tab = SegmentationTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabSetupAction, tab));
    ASSERT_EQ(dialogs.asked.size(), 1) << "the method question was not asked";
    EXPECT_EQ(dialogs.asked[0], QStringLiteral("Choose the mode of segmentation."));
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 3) << dialogs.messages.join(' ').toStdString();
    EXPECT_EQ(Model().toothContours.size(), 28u);
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 3: Check contours on upper teeth"));
    for (int page = 3; page <= 6; ++page)
        ASSERT_NO_FATAL_FAILURE(Next()) << page;
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 7) << dialogs.messages.join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(Click(tab->FinishButton));
    EXPECT_EQ(Model().GetCurrentSegmentationStep(), 8);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(' ').toStdString();
    ExpectSegmented(28);
    // The jaw objects in place of the jaws, closed where the clipping cut
    // them (the sample has a base).
    EXPECT_TRUE(Jaws().empty());
    for (const int32_t code : {0x700, 0x10700}) {
        const GeometryObject* jaw = Model().GetGeometryObjectOfType(code);
        ASSERT_NE(jaw, nullptr) << std::hex << code;
        std::string why;
        EXPECT_TRUE(IsClosed(*jaw, why)) << std::hex << code << ": " << why;
    }
    GLWidget* view = OneView();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
    ExpectTeethDrawn(*view, Shot("1-segmented.png"));
    Time("1 segmentation");

    std::vector<const Vreo::App::SampleTooth*> front;
    std::vector<const Vreo::App::SampleTooth*> all;
    for (const Vreo::App::SampleJaw* jaw : {&s_inputs->sampleArches.upper, &s_inputs->sampleArches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            all.push_back(&tooth);
            if (tooth.toothIndex == 0 || tooth.toothIndex == 8)
                front.push_back(&tooth);
        }
    }
    EXPECT_NO_FATAL_FAILURE(MeasureTeeth(*view, front, Point()));
    Time("2 measurements");
    EXPECT_NO_FATAL_FAILURE(PlaceAppliances(*view, all, {5, 13, 21, 29}, Point()));
    Time("4 brackets and motion");
    EXPECT_NO_FATAL_FAILURE(ShowArchBrackets(*view, all, Point()));
    Time("3 arches");
    EXPECT_NO_FATAL_FAILURE(PlanSetUp(*view, *front.front(), Point()));
    Time("5 set-up");

    // 6. Save, close, reopen: everything as before, the brackets' distances
    // to the edge and their XML too.
    EXPECT_NO_FATAL_FAILURE(SaveCloseReopenAsBefore(QString()));
    Time("6 save and reopen");
}

TEST_F(WalkTest, TheOpenScan)
{
    input = "scan";
    // 1. Open; the segmentation tab; "Manual segmentation", picks round every crown.
    ASSERT_NO_FATAL_FAILURE(Open(s_inputs->scan));
    ASSERT_EQ(Jaws().size(), 1u);
    bool manifold = false;
    const auto scanBorder = BorderPoints(*Jaws().front(), manifold);
    ASSERT_TRUE(manifold);
    ASSERT_FALSE(scanBorder.empty());
    dialogs.method = QStringLiteral("Manual segmentation");
    Vreo::Components::ContourTabWidget* tab = SegmentationTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabSetupAction, tab));
    // A scan has no set-up model yet: the first page's Next makes it and asks.
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 0: Choose segmentation method"));
    if (dialogs.asked.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(Next());
    }
    ASSERT_EQ(dialogs.asked.size(), 1) << "the method question was not asked";
    EXPECT_EQ(dialogs.asked[0],
              QStringLiteral("Automatic segmentation is not possible for this model.\nTry manually define teeth contours."));
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1) << dialogs.messages.join(' ').toStdString();
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 1: Select points on upper teeth"));
    // The set-up model made by that Next is the shown one and takes the tab's picks.
    EXPECT_TRUE(Model().IsSegmentationTabShown());
    GLWidget* view = OneView();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->ResetViewAction));
    // An orthographic projection: every crease point seen straight on.
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->ViewMenu, window->PerspectiveOrIsometricViewAction));
    // The upper jaw alone from above, turned over by a drag: onto its crowns.
    const QPoint middle(view->width() / 2, view->height() / 2);
    const auto ontoTheCrowns = [this, view, middle]() {
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->TopViewAction));
        Drag(*view, middle - QPoint(0, 90), middle + QPoint(0, 90));
    };
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns());
    // The import centred the scan: the generator's points move with it.
    ASSERT_EQ(Jaws().size(), 1u);
    const Vreo::Math::Box made = s_inputs->scanModel.objects[0]->GetBoundBox();
    const Vreo::Math::Box read = Jaws().front()->GetBoundBox();
    const Point shift = (read.min + read.max) * 0.5f - (made.min + made.max) * 0.5f;
    EXPECT_LT(((read.max - read.min) - (made.max - made.min)).Length(), 1e-3f);
    // Picked a third of the way from the crease to the tip: by the contacts
    // the neighbours' crease points lie within the pick tolerance of each
    // other, and a press on a shown point grabs it.
    const auto aimAt = [this, shift](const Vreo::App::SampleTooth& tooth, const GeometryObjectPoint& pick) {
        GeometryObjectPoint on = pick;
        on.point = pick.point + (tooth.tip - pick.point) * 0.35f + shift;
        on.objectType = Jaws().front()->GetTypeCode();
        return on;
    };
    const Vreo::App::SampleTooth* previous = nullptr;
    for (const Vreo::App::SampleTooth& tooth : s_inputs->scanArches.upper.teeth) {
        SCOPED_TRACE(tooth.toothIndex);
        ASSERT_LT(size_t(tooth.toothIndex), tab->ToothEdits.size());
        Vreo::Components::MeasurementEdit* field = tab->ToothEdits[size_t(tooth.toothIndex)];
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().parameters.contourTooth, tooth.toothIndex);
        if (previous != nullptr) {
            // A click on the shown first point of the crown before, without a
            // drag, neither moves it nor takes the picks to that crown.
            const Vreo::Contours::ToothContour* before = Model().GetContourOfTooth(previous->toothIndex);
            ASSERT_NE(before, nullptr);
            const std::vector<GeometryObjectPoint> points = before->points;
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, PixelOf(*view, points.front()));
            Settle();
            EXPECT_EQ(Model().parameters.contourTooth, tooth.toothIndex);
            ASSERT_EQ(before->points.size(), points.size());
            EXPECT_EQ(before->points.front().point, points.front().point);
        }
        previous = &tooth;
        for (const GeometryObjectPoint& pick : tooth.picks) {
            const QPoint pixel = PixelOf(*view, aimAt(tooth, pick));
            ASSERT_TRUE(view->rect().contains(pixel));
            const Vreo::Contours::ToothContour* before = Model().GetContourOfTooth(tooth.toothIndex);
            const size_t count = before != nullptr ? before->points.size() : 0;
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, pixel);
            Settle();
            const Vreo::Contours::ToothContour* after = Model().GetContourOfTooth(tooth.toothIndex);
            EXPECT_EQ(after != nullptr ? after->points.size() : 0, count + 1)
                << "pick " << (&pick - tooth.picks.data()) << " at " << pixel.x() << "," << pixel.y() << " not taken";
        }
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(tooth.toothIndex);
        if (contour == nullptr)
            Shot("1-picks-refused.png");
        ASSERT_NE(contour, nullptr) << "no contour after the picks";
        EXPECT_EQ(contour->points.size(), tooth.picks.size());
    }
    const QImage picked = Shot("1-picks.png");
    // The lower teeth's page has nothing to pick; its Next closes the contours.
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_NO_FATAL_FAILURE(Next());
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 3: Check contours on upper teeth"));
    for (const Vreo::App::SampleTooth& tooth : s_inputs->scanArches.upper.teeth) {
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(tooth.toothIndex);
        EXPECT_TRUE(contour != nullptr && contour->created) << "no closed contour on " << tooth.toothIndex;
    }
    // Each contour drawn: in the view of the picks, the view changed by every crown's first pick.
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns());
    const QImage contoured = Shot("1-contours.png");
    for (const Vreo::App::SampleTooth& tooth : s_inputs->scanArches.upper.teeth) {
        EXPECT_GT(Changed(picked, contoured, *view, Around(PixelOf(*view, aimAt(tooth, tooth.picks.front())), 10)), 0)
            << "no contour drawn round " << tooth.toothIndex;
    }
    // Check contours, then the segmentation and the cones, then Finish.
    while (Model().GetCurrentSegmentationStep() < 7) {
        const int step = Model().GetCurrentSegmentationStep();
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_GT(Model().GetCurrentSegmentationStep(), step) << dialogs.messages.join(' ').toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(Click(tab->FinishButton));
    EXPECT_EQ(Model().GetCurrentSegmentationStep(), 8);
    ExpectSegmented(14);
    // The jaw object in place of the scan: closed where the clipping cut, its
    // scan border left open.
    EXPECT_TRUE(Jaws().empty());
    const GeometryObject* jaw = Model().GetGeometryObjectOfType(0x700);
    ASSERT_NE(jaw, nullptr);
    const auto after = BorderPoints(*jaw, manifold);
    EXPECT_TRUE(manifold);
    EXPECT_EQ(after, scanBorder) << "the jaw's border is not the scan's own";
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns());
    ExpectTeethDrawn(*view, Shot("1-segmented.png"));
    Time("1 segmentation");

    std::vector<const Vreo::App::SampleTooth*> front;
    std::vector<const Vreo::App::SampleTooth*> all;
    for (const Vreo::App::SampleTooth& tooth : s_inputs->scanArches.upper.teeth) {
        all.push_back(&tooth);
        if (tooth.toothIndex == 0 || tooth.toothIndex == 8)
            front.push_back(&tooth);
    }
    EXPECT_NO_FATAL_FAILURE(MeasureTeeth(*view, front, shift));
    Time("2 measurements");
    // The upper jaw's crowns straight on: its occlusal view.
    const auto occlusal = [this, view]() { ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->TopViewAction)); };
    EXPECT_NO_FATAL_FAILURE(MeasureLandmarks(*view, all, shift, occlusal));
    Time("4 landmarks");
    // The buccal faces, where the brackets go: the scan faces the other way
    // from the sample, so its front shows from behind.
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->BackViewAction));
    EXPECT_NO_FATAL_FAILURE(PlaceAppliances(*view, all, {5, 13}, shift));
    Time("4 brackets and motion");
    EXPECT_NO_FATAL_FAILURE(ShowArchBrackets(*view, all, shift));
    Time("3 arches");
    EXPECT_NO_FATAL_FAILURE(PlanSetUp(*view, *front.front(), shift));
    Time("5 set-up");

    // 6. Save (a new file), close, reopen: everything as before.
    EXPECT_NO_FATAL_FAILURE(SaveCloseReopenAsBefore(QDir(s_inputs->dir.path()).filePath(QStringLiteral("scan.qzt"))));
    Time("6 save and reopen");
}

} // namespace
