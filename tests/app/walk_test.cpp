// The clinical chain walked through the real window as a user walks it, on
// the sample study (semi-automatic segmentation) and on an open scan of both
// jaws written by the sample generator as two STL files and imported through
// the File menu (contours picked round every crown), on a crown-only pair
// (each crown its own piece) and on a pair with y up: only mouse
// and key events on the window's widgets and views; the method question and
// the messages of the segmentation tab are answered through its dialog hook,
// file dialogs by a timer that fills them in. Each step asserts on the model
// and on the views' pixels, prints its time and saves screenshots into
// walk-<input>/ of the test's build folder, and the window as it ends into
// walk-steps/. The README's and the guide's pictures are shots of the walks,
// compared with the committed ones under docs/ (kGuidePictures).
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/analysis/analisystabwidget.h"
#include "components/appliances/alignerstabwidget.h"
#include "components/appliances/bracketstabwidget.h"
#include "components/appliances/motiontabwidget.h"
#include "components/arches/archestabwidget.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/cephalometry/cephalometrytabwidget.h"
#include "components/cephalometry/cephalometrywizard.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/stlimportdialog.h"
#include "components/dialogs/whereaddresources.h"
#include "components/measurements/measurementstabwidget.h"
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturetabwidget.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/singlepicturedelegate.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/segmentation/analysesemiprodialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/segmentation/imagealphamaskchanger.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/mylabel.h"
#include "components/widgets/slider.h"
#include "components/widgets/toothedit.h"
#include "crownoverlap.h"
#include "filedialoganswer.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/brackets/toothname.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/measurement.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/pictures/geometrypictures.h"
#include "geometry/setup/toothcontacts.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "layers/graybitmap.h"
#include "layers/layercontainer.h"
#include "math/box.h"
#include "math/geometryobjecttypes.h"
#include "menuclicks.h"
#include "meshedges.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "support/crownscan.h"
#include "support/framedscans.h"
#include "support/pdfwords.h"
#include "support/smallcephalometry.h"
#include "support/sourcedir.h"
#include "support/surfacedistance.h"
#include "support/waits.h"
#include "utils/stringutils.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/objects3dtabwidget.h"
#include "windowinput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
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
using TestSupport::LocalEdge;
using TestSupport::SurfaceDistance;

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

// The pictures of the README and its guide (docs/ of the source tree), each
// the walk's shot of the moment its caption tells: the walk, the shot as its
// walk-<input>/ folder holds it, the committed file under docs/.
struct GuidePicture
{
    const char* input;
    const char* shot;
    const char* file;
};
const GuidePicture kGuidePictures[] = {
    {"window", "0-light.png", "screenshot.png"},
    {"sample", "1-objects.png", "guide/sample-1-segmentation.png"},
    {"sample", "2-measured.png", "guide/sample-2-measurements.png"},
    {"sample", "4-motion.png", "guide/sample-4-brackets-and-motion.png"},
    {"sample", "3-arch-brackets.png", "guide/sample-3-arches.png"},
    {"sample", "5-semi-automatic.png", "guide/sample-5-set-up.png"},
    {"sample", "6-reopened.png", "guide/sample-6-save-and-reopen.png"},
    {"scan", "1-segmented.png", "guide/scan-1-segmentation.png"},
    {"scan", "4-landmarks.png", "guide/scan-4-landmarks.png"},
    {"pictures", "1-added.png", "guide/pictures-1-add-pictures.png"},
    {"pictures", "6-masked.png", "guide/pictures-6-mask.png"},
    {"cephalometry", "c4-placed.png", "guide/cephalometry-4-points-placed.png"},
    {"cephalometry", "c6-compared.png", "guide/cephalometry-6-compared.png"},
    {"cephalometry", "c8-mini.png", "guide/cephalometry-8-wizard.png"},
};
// How to take them again, as the failures say.
constexpr const char* kRetakeGuide =
    "MIROVA_RETAKE_GUIDE=1 scripts/walk-guide.sh (or MIROVA_RETAKE_GUIDE=1 with ctest -R WalkTest) writes what the "
    "walk takes now into docs/; look at each picture before committing it";

// A pixel differs when one of its channels differs by more than this; a
// picture differs when more than kGuideShare of its pixels differ, or more
// than kGuideSquarePixels of one kGuideSquare x kGuideSquare square (an
// axis name in another colour, a changed label). Font smoothing and the
// rasteriser's rounding stay under the first; a text cursor under the last.
constexpr int kGuideChannel = 32;
constexpr double kGuideShare = 0.001;
constexpr int kGuideSquare = 32;
constexpr int kGuideSquarePixels = 48;

struct PictureDifference
{
    int pixels = 0;       // differing pixels of the whole picture
    int squarePixels = 0; // of the square with the most
    QPoint square;        // its top left corner
};

PictureDifference GuideDifference(const QImage& committed, const QImage& taken)
{
    PictureDifference d;
    const int columns = (committed.width() + kGuideSquare - 1) / kGuideSquare;
    std::vector<int> squares(size_t(columns) * size_t((committed.height() + kGuideSquare - 1) / kGuideSquare), 0);
    for (int y = 0; y < committed.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(taken.constScanLine(y));
        for (int x = 0; x < committed.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(b[x])) <= kGuideChannel &&
                std::abs(qGreen(a[x]) - qGreen(b[x])) <= kGuideChannel &&
                std::abs(qBlue(a[x]) - qBlue(b[x])) <= kGuideChannel)
                continue;
            ++d.pixels;
            int& square = squares[size_t(y / kGuideSquare) * size_t(columns) + size_t(x / kGuideSquare)];
            if (++square > d.squarePixels) {
                d.squarePixels = square;
                d.square = QPoint(x / kGuideSquare * kGuideSquare, y / kGuideSquare * kGuideSquare);
            }
        }
    }
    return d;
}

// The date every picture of the walks gets in its dialog, so that the lists
// that show it read alike on any day: each field of its date edit stepped
// with the arrow keys to its value, Tab to the next field.
const QDate kPictureDate(2024, 3, 14);
void TypePictureDate(QWidget* dialog)
{
    auto* edit = dialog->findChild<QDateEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, edit->height() / 2));
    const auto part = [edit](const QDate& date) {
        switch (edit->currentSection()) {
        case QDateTimeEdit::DaySection:
            return date.day();
        case QDateTimeEdit::MonthSection:
            return date.month();
        default:
            return date.year();
        }
    };
    for (int field = 0; field < edit->sectionCount(); ++field) {
        for (int steps = 0; steps < 40 && part(edit->date()) != part(kPictureDate); ++steps)
            QTest::keyClick(edit, part(edit->date()) < part(kPictureDate) ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    ASSERT_EQ(edit->date(), kPictureDate) << edit->text().toStdString();
}

// The longest edge of a face's, and of the object's faces.
float LongestEdge(const GeometryObject& object, uint32_t face)
{
    const uint32_t* c = object.faces[face].vertices;
    float longest = 0.0f;
    for (int k = 0; k < 3; ++k)
        longest =
            std::max(longest, (object.vertices[c[(k + 1) % 3]].position - object.vertices[c[k]].position).Length());
    return longest;
}

float LongestEdge(const GeometryObject& object)
{
    float longest = 0.0f;
    for (uint32_t f = 0; f < object.faceCount; ++f)
        longest = std::max(longest, LongestEdge(object, f));
    return longest;
}

// The sample and the scan, written once for the process.
struct Inputs
{
    QTemporaryDir dir;
    QString sample;
    QString scan;      // the upper jaw's STL
    QString lowerScan; // the lower jaw's
    Vreo::Studies::Study scratch{false};
    Vreo::App::SampleArches sampleArches;
    Geometry scanModel{nullptr};
    Vreo::App::SampleArches scanArches;
    QString pristine; // the sample as written, for each walk's own copy
    Inputs()
    {
        sample = QDir(dir.path()).filePath(QStringLiteral("sample.qzt"));
        EXPECT_TRUE(Vreo::App::WriteSampleStudy(sample.toStdWString(), kSampleTriangles));
        pristine = QDir(dir.path()).filePath(QStringLiteral("sample-as-written.qzt"));
        EXPECT_TRUE(QFile::copy(sample, pristine));
        EXPECT_TRUE(Vreo::App::WriteSampleScan(dir.path().toStdWString(), kScanTriangles));
        scan = QDir(dir.path()).filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0]));
        lowerScan = QDir(dir.path()).filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[1]));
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
        // A walk that saves the sample saves into its own copy: the next one opens it as written.
        QFile::remove(s_inputs->sample);
        ASSERT_TRUE(QFile::copy(s_inputs->pristine, s_inputs->sample));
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
        ComparePictures();
        if (window)
            window->SetStudy(nullptr);
        window.reset();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
        HistoryManager::Instance().Clear();
    }

    // A step's time since the last one; the window as the step leaves it
    // saved as walk-steps/<input>-<step>.png of the test's build folder.
    void Time(const char* step)
    {
        std::printf("STEP %s %s: %.1f s\n", input.c_str(), step, double(clock.restart()) / 1000.0);
        std::fflush(stdout);
        const QString name = QString::fromStdString(input + '-' + step).replace(QLatin1Char(' '), QLatin1Char('-'));
        Save(Grab(), QStringLiteral("walk-steps"), name + QStringLiteral(".png"));
        clock.restart();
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

    // A scan imported through its File menu entry: the file dialog answered,
    // the import options taken as they come.
    void ImportScan(QAction* action, const QString& path)
    {
        AnswerFileDialog(path);
        ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->FileMenu, action));
        Vreo::Components::STLImportDialog* options = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [this, &options]() {
                for (auto* dialog : window->findChildren<Vreo::Components::STLImportDialog*>()) {
                    if (dialog->isVisible())
                        options = dialog;
                }
                return options != nullptr;
            },
            TestSupport::kWindowWaitMs))
            << "no import options after " << action->text().toStdString();
        QTest::mouseClick(options->GetOkButton(), Qt::LeftButton);
        Settle();
        ASSERT_NE(window->GetStudy(), nullptr) << dialogs.messages.join(' ').toStdString();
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

    // The tab's button on the side bar, clicked once; `tab` the page of its
    // class, then in front (a page shown rarely is made when first shown).
    template <typename Tab>
    void ShowTabOf(QAction* action, Tab*& tab)
    {
        ASSERT_NO_FATAL_FAILURE(Press(action));
        tab = window->findChild<Tab*>();
        ASSERT_NE(tab, nullptr) << action->text().toStdString();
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
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickSubmenuEntry(menu, submenu, action));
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
        ASSERT_TRUE(QTest::qWaitFor([this]() { return !window->GetStudy()->IsModified(); },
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

    // The window as the screen shows it.
    QImage Grab()
    {
        window->raise();
        Settle();
        QTest::qWait(200);
        const QRect frame = window->geometry();
        return window->screen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A picture saved into a folder of the test's build folder.
    static void Save(const QImage& picture, const QString& folder, const QString& name)
    {
        // MIROVA_WALK_SHOTS in the environment: another folder for them (the README screenshot's script).
        const QByteArray elsewhere = qgetenv("MIROVA_WALK_SHOTS");
        const QString path =
            QDir(elsewhere.isEmpty() ? QStringLiteral(MIROVA_WALK_SHOTS) : QString::fromLocal8Bit(elsewhere))
                .filePath(folder);
        QDir().mkpath(path);
        const QString file = QDir(path).absoluteFilePath(name);
        EXPECT_TRUE(picture.save(file));
        std::printf("SCREENSHOT %s\n", qPrintable(file));
    }

    // The window as the screen shows it, saved into walk-<input>/.
    QImage Shot(const char* name)
    {
        const QImage shot = Grab();
        Save(shot, QString::fromStdString("walk-" + input), QLatin1String(name));
        for (const GuidePicture& picture : kGuidePictures) {
            if (input == picture.input && std::string(name) == picture.shot)
                taken[name] = shot;
        }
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

    // A pixel of the colour as light and shade leave it: its hue, brighter
    // than the dark background.
    static bool Like(QRgb p, const Vreo::Math::Color& c)
    {
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        const int bright = std::max(r, std::max(g, b));
        if (bright < 90)
            return false;
        const float k = float(bright) / 255.0f / std::max(0.05f, std::max(c.r, std::max(c.g, c.b)));
        return std::abs(r - int(c.r * k * 255)) < 40 && std::abs(g - int(c.g * k * 255)) < 40 &&
               std::abs(b - int(c.b * k * 255)) < 40;
    }

    // Pixels of the colour inside the rect of the view.
    int ColourIn(const QImage& shot, GLWidget& view, const QRect& rect, const Vreo::Math::Color& c)
    {
        return Pixels(shot, view, rect.intersected(view.rect()), [&c](QRgb p) { return Like(p, c); });
    }

    static Vreo::Math::Color SettingsColour(int index)
    {
        return Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(index);
    }

    static Vreo::Math::Color Rgb(float r, float g, float b) { return Vreo::Math::Color(r, g, b, 1.0f); }

    // An object the view must show in its own colour: its box as the view
    // projects it (empty where the view does not show it) and the colour.
    struct Drawn
    {
        std::string name;
        std::function<QRect()> box;
        Vreo::Math::Color colour;
        bool solid = false; // a body, not a line
    };

    // The objects of the list the shot shows: each one's colour inside its
    // box where no other object's box of the list lies, so that a neighbour
    // seen behind it does not stand in for it.
    std::set<const Drawn*> Seen(const QImage& shot, GLWidget& view, const std::vector<const Drawn*>& objects,
                                const std::vector<Drawn>& all)
    {
        std::vector<QRect> others;
        for (const Drawn& object : all) {
            const QRect box = object.box();
            others.push_back(box);
        }
        std::set<const Drawn*> seen;
        for (const Drawn* object : objects) {
            const QRect box = object->box();
            if (box.isEmpty())
                continue;
            const size_t own = size_t(object - all.data());
            const int count = Pixels(shot, view, box, [&](QRgb p) { return Like(p, object->colour); }) -
                              [&]() {
                                  // Less the colour where another object lies.
                                  const QPoint origin = view.mapTo(window.get(), QPoint(0, 0));
                                  int near = 0;
                                  for (int y = box.top(); y <= box.bottom(); ++y) {
                                      for (int x = box.left(); x <= box.right(); ++x) {
                                          const QPoint at(x, y);
                                          bool shared = false;
                                          for (size_t i = 0; i < others.size() && !shared; ++i)
                                              shared = i != own && others[i].contains(at);
                                          const QPoint on = origin + at;
                                          if (shared && shot.rect().contains(on) && Like(shot.pixel(on), object->colour))
                                              ++near;
                                      }
                                  }
                                  return near;
                              }();
            // A solid one fills a twentieth of its box at least: more than a
            // neighbour's edge.
            if (count > 0 && (!object->solid || count * 20 >= box.width() * box.height()))
                seen.insert(object);
        }
        return seen;
    }

    // Each object seen in its colour inside its box: in the view as it is,
    // else from one of the preset views (an object on the far side of the
    // arch shows from the side). The view is left in the last preset taken.
    void ExpectEachDrawn(GLWidget& view, const std::vector<Drawn>& objects, const char* shot,
                         QAction* back = nullptr)
    {
        std::vector<const Drawn*> missing;
        for (const Drawn& object : objects)
            missing.push_back(&object);
        const auto look = [&](const QImage& picture) {
            const std::set<const Drawn*> seen = Seen(picture, view, missing, objects);
            std::vector<const Drawn*> still;
            for (const Drawn* object : missing) {
                if (seen.count(object) == 0)
                    still.push_back(object);
            }
            missing.swap(still);
        };
        look(Shot(shot));
        std::map<const Drawn*, QRect> first;
        for (const Drawn* object : missing)
            first[object] = object->box();
        bool turned = false;
        for (QAction* preset : {window->FrontViewAction, window->LeftViewAction, window->RightViewAction,
                                window->TopViewAction, window->BottomViewAction}) {
            if (missing.empty())
                break;
            ASSERT_NO_FATAL_FAILURE(PresetView(view, preset));
            turned = true;
            look(Grab());
        }
        for (const Drawn* object : missing) {
            const QRect& box = first[object];
            ADD_FAILURE() << object->name << " is not drawn in its colour in any view (" << shot << ", at "
                          << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " there)";
        }
        // The view as the caller had it, by its preset.
        if (turned && back != nullptr) {
            ASSERT_NO_FATAL_FAILURE(PresetView(view, back));
        }
    }

    // The box round a point of the model, `millimetres` each side.
    QRect BoxAround(GLWidget& view, const GeometryObjectPoint& point, float millimetres)
    {
        const QPoint at = PixelOf(view, point);
        if (!view.rect().contains(at))
            return QRect();
        const int r = std::max(4, int(std::lround(millimetres * view.GetPixelsPerMillimetre())));
        return Around(at, r);
    }

    // A lit pixel of a tooth's colour inside each tooth's projected box.
    void ExpectTeethDrawn(GLWidget& view, const QImage& shot)
    {
        for (GeometryObject* tooth : Teeth()) {
            const QRect box = ProjectedBox(view, *tooth);
            if (box.isEmpty())
                continue;
            const Vreo::Math::Color c = tooth->GetState().color;
            const int lit = Pixels(shot, view, box, [&c](QRgb p) { return Like(p, c); });
            EXPECT_GT(lit, 0) << "tooth " << std::hex << tooth->GetTypeCode() << " not drawn";
        }
    }

    // On a page that checks contours: the tooth's field makes its contour the
    // current one; a shown point of it, the farthest from the tip, dragged
    // 10 px outwards by the left button moves there and is drawn there in
    // the contour's colour, one undo step; Ctrl+Z puts it back. In the front
    // view, or with `ownView` in the view the page shows.
    void DragContourPoint(GLWidget& view, const Vreo::App::SampleTooth& tooth, bool ownView = false)
    {
        Vreo::Components::ContourTabWidget* tab = SegmentationTab();
        ASSERT_LT(size_t(tooth.toothIndex), tab->ToothEdits.size());
        ASSERT_NO_FATAL_FAILURE(ClickField(tab->ToothEdits[size_t(tooth.toothIndex)]));
        ASSERT_EQ(Model().parameters.contourTooth, tooth.toothIndex);
        if (!ownView) {
            ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        }
        const std::string own = ownView ? "-own-view" : "";
        const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(tooth.toothIndex);
        ASSERT_NE(contour, nullptr);
        ASSERT_FALSE(contour->points.empty());
        const Vreo::Math::Color line = SettingsColour(contour->created ? 21 : 20);
        const Vreo::Math::Color dot = SettingsColour(19);
        const auto drawnAt = [&](const QImage& shot, const QRect& rect) {
            return ColourIn(shot, view, rect, line) + ColourIn(shot, view, rect, dot);
        };
        const QImage before = Shot(("1-contour-before-drag" + own + ".png").c_str());
        GeometryObjectPoint tip = contour->points.front();
        tip.point = tooth.tip;
        const QPoint top = PixelOf(view, tip);
        int index = -1;
        int farthest = 0;
        QPoint outward;
        for (size_t i = 0; i < contour->points.size(); ++i) {
            const QPoint at = PixelOf(view, contour->points[i]);
            if (!view.rect().contains(at) || drawnAt(before, Around(at, 1)) == 0)
                continue;
            const QPoint away = at - top;
            if (away.manhattanLength() > farthest) {
                farthest = away.manhattanLength();
                index = int(i);
                const double length = std::hypot(away.x(), away.y());
                outward = QPoint(int(std::lround(away.x() * 10.0 / length)), int(std::lround(away.y() * 10.0 / length)));
            }
        }
        ASSERT_GE(index, 0) << "no point of the contour of " << tooth.toothIndex << " in sight";
        const std::vector<GeometryObjectPoint> points = contour->points;
        const QPoint from = PixelOf(view, points[size_t(index)]);
        const QPoint to = from + outward;
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        Drag(view, from, to, 10);
        ASSERT_EQ(contour->points.size(), points.size());
        size_t grabbed = 0;
        float moved = 0.0f;
        for (size_t i = 0; i < points.size(); ++i) {
            const float d = (contour->points[i].point - points[i].point).Length();
            if (d > moved) {
                moved = d;
                grabbed = i;
            }
        }
        EXPECT_GT(moved, 0.2f) << "the drag left the contour's point where it was";
        const QPoint reached = PixelOf(view, contour->points[grabbed]);
        EXPECT_LE((reached - to).manhattanLength(), 2)
            << "the point is at " << reached.x() << "," << reached.y() << ", the pointer at " << to.x() << "," << to.y();
        const QImage after = Shot(("1-contour-dragged" + own + ".png").c_str());
        EXPECT_GT(drawnAt(after, Around(reached, 3)), drawnAt(before, Around(reached, 3)) + 2)
            << "the contour is not drawn at its point's new place";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "the drag is not one undo step";
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        ASSERT_EQ(contour->points.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(contour->points[i].point, points[i].point) << "undo left point " << i << " moved";
    }

    // Each contour of the jaw in its colour round its points: the shown
    // tooth's in the colour of its state, the others blue.
    void ExpectContoursDrawn(GLWidget& view, bool upper, const char* shot, size_t count = 14)
    {
        std::vector<Drawn> contours;
        const auto& parameters = Model().parameters;
        const int32_t current = parameters.contourTooth != parameters.kNoToothSelected ? parameters.contourTooth
                                                                                      : parameters.axisTooth;
        for (const auto& [tooth, contour] : Model().toothContours) {
            if (contour == nullptr || (tooth < 16) != upper || contour->points.empty())
                continue;
            const Vreo::Math::Color colour =
                tooth == current ? SettingsColour(contour->created ? 21 : 20) : Rgb(0.0f, 0.0f, 1.0f);
            const Vreo::Contours::ToothContour* shown = contour;
            contours.push_back({"the contour of tooth " + std::to_string(tooth),
                                [this, &view, shown]() {
                                    QRect box;
                                    for (const GeometryObjectPoint& p : shown->points) {
                                        const QPoint at = PixelOf(view, p);
                                        box = box.isNull() ? QRect(at, QSize(1, 1)) : box.united(QRect(at, QSize(1, 1)));
                                    }
                                    return box.adjusted(-2, -2, 2, 2).intersected(view.rect());
                                },
                                colour});
        }
        EXPECT_EQ(contours.size(), count) << (upper ? "upper" : "lower");
        ExpectEachDrawn(view, contours, shot);
    }

    // Each used appliance of the teeth (of(index), null where none) in its
    // colour round its place: red, green once accepted.
    template <typename Of, typename Accepted>
    std::vector<Drawn> Placed(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth,
                              const std::string& what, float margin, const Of& of, const Accepted& accepted)
    {
        std::vector<Drawn> placed;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            const auto* appliance = of(tooth->toothIndex);
            if (appliance == nullptr || !appliance->IsUsed())
                continue;
            const int index = tooth->toothIndex;
            placed.push_back({what + " of tooth " + std::to_string(index),
                              [this, &view, index, margin, of]() {
                                  const auto* at = of(index);
                                  GeometryObjectPoint on;
                                  on.point = at != nullptr ? at->surfacePoint : Point();
                                  on.objectType = Geometry::GetObjectTypeOfTooth(index);
                                  return BoxAround(view, on, margin);
                              },
                              accepted(*appliance) ? Rgb(0.0f, 1.0f, 0.0f) : Rgb(1.0f, 0.0f, 0.0f), true});
        }
        return placed;
    }

    std::vector<Drawn> Brackets(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth)
    {
        return Placed(
            view, teeth, "the bracket", 2.0f, [this](int index) { return Model().GetBracketOfTooth(index); },
            [](const Vreo::Brackets::Bracket& b) { return b.IsAccepted(); });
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
    // With `relayout` the first field is clicked in the six-view layout and
    // its picks go to the one view chosen after the click.
    void MeasureTeeth(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth, const Point& shift,
                      bool relayout = false)
    {
        Vreo::Components::AnalisysTabWidget* tab = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabAnalysisAction, tab));
        ASSERT_NO_FATAL_FAILURE(Choose(tab->GetAnalysisCombo(), QStringLiteral("Bolton")));
        ASSERT_EQ(tab->GetPageStack()->currentWidget(), tab->GetBoltonPage());
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            SCOPED_TRACE(tooth->toothIndex);
            Vreo::Components::MeasurementEdit* field = tab->GetMeasurementEdit(tooth->toothIndex);
            const bool relayoutNow = relayout && tooth == teeth.front();
            if (relayoutNow) {
                ASSERT_NO_FATAL_FAILURE(Press(window->SixViewAction));
            }
            ASSERT_NO_FATAL_FAILURE(ClickField(field));
            ASSERT_EQ(Model().parameters.toothMeasurementKind, tooth->toothIndex);
            if (relayoutNow) {
                ASSERT_NO_FATAL_FAILURE(Press(window->OneViewAction));
                ASSERT_TRUE(view.isVisible());
                EXPECT_EQ(Model().parameters.toothMeasurementKind, tooth->toothIndex)
                    << "the layout change ended the tooth's measuring";
            }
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
            const QImage after = Shot("2-measured.png");
            EXPECT_GT(Changed(before, after, view, Around((pixels[0] + pixels[1]) / 2, 6)), 0)
                << "the tooth measurement is not drawn";
            // Its marker at each pick in the current measurement's colour (the
            // chord between them runs inside the crown).
            const Vreo::Math::Color active = SettingsColour(7);
            for (int i = 0; i < 2; ++i)
                EXPECT_GT(ColourIn(after, view, Around(pixels[i], 4), active), 0) << "no marker at pick " << i;
        }
    }

    // The symmetry analysis of the analysis tab: its axis picked by two right
    // clicks, the incisal edge between the central incisors and the palate
    // between the first molars, in the view it turns to the upper jaw; the
    // axis drawn in its colour along the line between the picks.
    void PickSymmetryAxis(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth)
    {
        Vreo::Components::AnalisysTabWidget* tab = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabAnalysisAction, tab));
        ASSERT_NO_FATAL_FAILURE(Choose(tab->GetAnalysisCombo(), QStringLiteral("Symetry")));
        const auto tipOf = [&](int index) {
            for (const Vreo::App::SampleTooth* tooth : teeth) {
                if (tooth->toothIndex == index) {
                    GeometryObjectPoint tip = Reference(*tooth, 0, Point());
                    tip.point = tooth->tip;
                    return PixelOf(view, tip);
                }
            }
            ADD_FAILURE() << "no tooth " << index;
            return QPoint();
        };
        const QPoint picks[2] = {(tipOf(0) + tipOf(8)) / 2, (tipOf(5) + tipOf(13)) / 2};
        const QImage before = Shot("2-before-symmetry.png");
        for (const QPoint& at : picks) {
            ASSERT_TRUE(view.rect().contains(at));
            QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, at);
            Settle();
        }
        const QImage after = Shot("2-symmetry-axis.png");
        const Vreo::Math::Color axis = SettingsColour(8);
        for (int quarter = 1; quarter <= 3; ++quarter) {
            const QPoint on = picks[0] + (picks[1] - picks[0]) * quarter / 4;
            EXPECT_GT(ColourIn(after, view, Around(on, 3), axis), ColourIn(before, view, Around(on, 3), axis))
                << "no symmetry axis drawn " << quarter << "/4 of the way between its picks";
        }
    }

    // Before 4, on a segmentation made in the window: the teeth's landmarks
    // that the brackets need. The motion and brackets tabs warn of their
    // lack; with "Measure teeth" on, each tooth picked by its field gets its
    // tooth points by right clicks in the view (lingual foot first, buccal
    // foot last), which give reference points 2 and 3; the widths picked on the
    // analysis tab's chart give 0 and 1. `onto` brings the view onto the crowns
    // of the tooth's jaw.
    void MeasureLandmarks(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth, const Point& shift,
                          const std::function<void(int toothIndex)>& onto)
    {
        // The motion tab first, then the brackets tab: each warns of the
        // unmeasured teeth.
        Vreo::Components::MotionTabWidget* motion = nullptr;
        dialogs.messages.clear();
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabMotionAction, motion));
        EXPECT_EQ(dialogs.messages.join(' '),
                  QStringLiteral("Warning!|Teeth do not have a measurements. Motion will not work from this reason."));
        dialogs.messages.clear();
        Vreo::Components::BracketsTabWidget* brackets = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabIPAAction, brackets));
        // A tooth by its picture or its number, as the settings show the teeth.
        const auto picker = [brackets](int toothIndex) -> QWidget* {
            QWidget* picture = brackets->GetToothPicture(toothIndex);
            return picture->isVisible() ? picture : brackets->GetToothField(toothIndex);
        };
        // The warning says where the teeth are measured.
        const QString warned = dialogs.messages.join(' ');
        EXPECT_TRUE(warned.startsWith(QStringLiteral(
                        "Warning!|Teeth do not have a measurements. IPA will not work from this reason.\n")) &&
                    warned.contains(QStringLiteral("\"General settings\"")) &&
                    warned.contains(QStringLiteral("\"Measure teeth\"")))
            << warned.toStdString();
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
        // Each jaw's crowns before the landmarks, by the jaw's first tooth.
        std::map<bool, const Vreo::App::SampleTooth*> jaws;
        for (const Vreo::App::SampleTooth* tooth : teeth)
            jaws.emplace(tooth->toothIndex < 16, tooth);
        std::map<bool, QImage> bare;
        for (const auto& [upper, first] : jaws) {
            ASSERT_NO_FATAL_FAILURE(onto(first->toothIndex));
            bare[upper] = Shot(upper ? "4-landmarks-before.png" : "4-lower-landmarks-before.png");
        }
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            SCOPED_TRACE(tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(ClickField(picker(tooth->toothIndex)));
            ASSERT_EQ(Model().GetSelectedBracketTooth(), tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(onto(tooth->toothIndex));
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
        for (const auto& [upper, first] : jaws) {
            ASSERT_NO_FATAL_FAILURE(onto(first->toothIndex));
            const QImage marked = Shot(upper ? "4-landmarks.png" : "4-lower-landmarks.png");
            for (const Vreo::App::SampleTooth* tooth : teeth) {
                if ((tooth->toothIndex < 16) != upper)
                    continue;
                EXPECT_GT(Changed(bare[upper], marked, view,
                                  Around(at(*tooth, tooth->bracket.settings.toothPoints[0].point), 4)),
                          0)
                    << "no landmark drawn on " << tooth->toothIndex;
            }
        }
        // The widths on the analysis tab's chart, nearly half-way from the
        // contacts to the tip, clear of the points step 2 placed.
        Vreo::Components::AnalisysTabWidget* analysis = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabAnalysisAction, analysis));
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            SCOPED_TRACE(tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(ClickField(analysis->GetMeasurementEdit(tooth->toothIndex)));
            ASSERT_EQ(Model().parameters.toothMeasurementKind, tooth->toothIndex);
            ASSERT_NO_FATAL_FAILURE(onto(tooth->toothIndex));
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
    // The selected bracket's arrow grabbed by the left button 0.6 of the way
    // to its tip and dragged twice its length along itself: the bracket
    // slides along the tooth, its red follows it on the screen, one undo
    // puts it back.
    void DragBracketArrow(GLWidget& view, int toothIndex)
    {
        ASSERT_EQ(Model().GetSelectedBracketTooth(), toothIndex);
        Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(toothIndex);
        ASSERT_NE(b, nullptr);
        const Point h0 = b->settings.handlePoints[0];
        const Point h1 = b->settings.handlePoints[1];
        const QPoint from = PixelOfModelPoint(view, h0 + (h1 - h0) * 0.6f);
        const QPoint along = PixelOfModelPoint(view, h1) - PixelOfModelPoint(view, h0);
        ASSERT_TRUE(view.rect().contains(from));
        ASSERT_GE(along.manhattanLength(), 20) << "the bracket's arrow is seen end on";
        const QPoint to = from + along * 2;
        const float before = b->settings.param2;
        const QRect box = BoxAround(view, [&]() {
            GeometryObjectPoint on;
            on.point = b->surfacePoint;
            on.objectType = Geometry::GetObjectTypeOfTooth(toothIndex);
            return on;
        }(), 2.0f);
        const Vreo::Math::Color red = Rgb(1.0f, 0.0f, 0.0f);
        const auto redCentre = [&](const QImage& shot, const QRect& rect) {
            return ColourCentre(shot, view, rect, red);
        };
        const QImage shotBefore = Shot("4-before-arrow-drag.png");
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        Drag(view, from, to, 10);
        EXPECT_GT(std::fabs(b->settings.param2 - before), 0.05f) << "the bracket did not slide along the tooth";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "the slide is not one undo step";
        const QRect moved = BoxAround(view, [&]() {
            GeometryObjectPoint on;
            on.point = b->surfacePoint;
            on.objectType = Geometry::GetObjectTypeOfTooth(toothIndex);
            return on;
        }(), 2.0f);
        const QPoint shift = moved.center() - box.center();
        EXPECT_GE(shift.manhattanLength(), 3) << "the bracket hardly moved on the screen";
        const QRect around = box.united(moved);
        const QImage shotAfter = Shot("4-arrow-dragged.png");
        const auto [redBefore, centreBefore] = redCentre(shotBefore, around);
        const auto [redAfter, centreAfter] = redCentre(shotAfter, around);
        EXPECT_GT(redBefore, 20);
        EXPECT_GT(redAfter, 20) << "the slid bracket's red is gone";
        const QPointF went = centreAfter - centreBefore;
        const double followed = (went.x() * shift.x() + went.y() * shift.y()) / std::hypot(shift.x(), shift.y());
        EXPECT_GT(followed, 0.25 * std::hypot(shift.x(), shift.y())) << "the bracket's red did not follow it";
        EXPECT_GT(ColourIn(shotAfter, view, moved, red) * 20, moved.width() * moved.height())
            << "the slid bracket is not drawn at its new place";
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        EXPECT_NEAR(b->settings.param2, before, 1e-5f) << "one undo does not put the bracket back";
    }

    // With `dragHandle` the selected bracket's arrow is dragged as well.
    void PlaceAppliances(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth,
                         const std::vector<int>& molars, bool dragHandle = false)
    {
        // Measured teeth: neither tab warns.
        dialogs.messages.clear();
        Vreo::Components::BracketsTabWidget* brackets = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabIPAAction, brackets));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(' ').toStdString();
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
        // Every bracket of the shown jaws in its own colour round its place.
        std::vector<const Vreo::App::SampleTooth*> shownTeeth;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            if (jawShown(tooth->toothIndex))
                shownTeeth.push_back(tooth);
        }
        const std::vector<Drawn> placedBrackets = Brackets(view, shownTeeth);
        EXPECT_EQ(placedBrackets.size(), shownTeeth.size());
        ExpectEachDrawn(view, placedBrackets, "4-each-bracket.png", window->FrontViewAction);
        if (dragHandle) {
            ASSERT_NO_FATAL_FAILURE(DragBracketArrow(view, first->toothIndex));
        }

        dialogs.messages.clear();
        Vreo::Components::MotionTabWidget* motion = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabMotionAction, motion));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(Unfold(motion, QStringLiteral("Apply selected set")));
        const QImage bareMotion = Shot("4-motion-tab.png");
        // The library applied with no tooth chosen goes onto every first molar.
        ASSERT_NO_FATAL_FAILURE(Choose(motion->GetApplySetCombo(), QStringLiteral("Lindor"), Qt::MatchStartsWith));
        ASSERT_NO_FATAL_FAILURE(Click(motion->GetApplyButton()));
        // The lower first molars are named: the set has appliances for the upper jaw only.
        const QString told = dialogs.messages.join(' ');
        EXPECT_TRUE(told.contains(QStringLiteral("Tooth 36: the motion set has no appliance for the lower jaw")) &&
                    told.contains(QStringLiteral("Tooth 46: the motion set has no appliance for the lower jaw")) &&
                    !told.contains(QStringLiteral("Tooth 16")) && !told.contains(QStringLiteral("Tooth 26")))
            << told.toStdString();
        dialogs.messages.clear();
        // The first molar by its picture or its number, as the settings show the teeth.
        QWidget* picker = motion->GetToothPicture(molars.front());
        if (!picker->isVisible())
            picker = motion->GetToothField(molars.front());
        ASSERT_NO_FATAL_FAILURE(ClickField(picker));
        EXPECT_EQ(Model().GetSelectedMotionTooth(), molars.front());
        for (int molar : molars) {
            const Vreo::Brackets::Motion* m = Model().GetMotionOfTooth(molar);
            EXPECT_TRUE(m != nullptr && m->IsUsed()) << "no motion appliance on " << molar;
        }
        // The lower first molars not listed keep none.
        for (const int molar : {21, 29}) {
            const Vreo::Brackets::Motion* m = Model().GetMotionOfTooth(molar);
            if (std::find(molars.begin(), molars.end(), molar) == molars.end()) {
                EXPECT_FALSE(m != nullptr && m->IsUsed()) << "a motion appliance on the lower molar " << molar;
            }
        }
        // Each shown molar's appliance drawn at its buccal point.
        const QImage withMotion = Shot("4-motion.png");
        int shownMolars = 0;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            if (std::find(molars.begin(), molars.end(), tooth->toothIndex) == molars.end() ||
                !jawShown(tooth->toothIndex))
                continue;
            const Vreo::Brackets::Motion* m = Model().GetMotionOfTooth(tooth->toothIndex);
            GeometryObjectPoint on;
            on.point = m != nullptr ? m->surfacePoint : Point();
            on.objectType = Geometry::GetObjectTypeOfTooth(tooth->toothIndex);
            const QPoint at = PixelOf(view, on);
            if (!view.rect().contains(at))
                continue;
            ++shownMolars;
            EXPECT_GT(Changed(bareMotion, withMotion, view, Around(at, 8)), 0)
                << "no motion appliance drawn on " << tooth->toothIndex;
        }
        EXPECT_GT(shownMolars, 0);
        // Every motion appliance of the shown jaws in its own colour round its place.
        const std::vector<Drawn> appliances = Placed(
            view, shownTeeth, "the motion appliance", 2.5f, [this](int index) { return Model().GetMotionOfTooth(index); },
            [](const Vreo::Brackets::Motion& m) { return m.settings.accepted; });
        EXPECT_FALSE(appliances.empty()) << "no motion appliance to look for";
        ExpectEachDrawn(view, appliances, "4-each-motion.png");
    }

    // Each shown wire in its own colour along its curve: at nine points
    // spread over its clipped length, 10 mm at least from its clip markers,
    // the wire's colour next to the point's pixel at seven of them (a crown
    // may hide one or two).
    void ExpectWiresDrawn(GLWidget& view, const QImage& shot)
    {
        struct Wire
        {
            const char* name;
            const Vreo::Arches::Arch* arch;
            int colour;
            bool lower;
        };
        const Wire wires[] = {{"the upper wire", Model().upperArch.get(), 2, false},
                              {"the lower wire", Model().lowerArch.get(), 4, true}};
        for (const Wire& wire : wires) {
            if (wire.lower ? window->UpperJawAction->isChecked() : window->LowerJawAction->isChecked())
                continue;
            ASSERT_NE(wire.arch, nullptr) << wire.name;
            const Vreo::Arches::ArchShape* shape = wire.arch->GetCurrentShape();
            ASSERT_NE(shape, nullptr) << wire.name;
            ASSERT_GE(shape->points.size(), 2u) << wire.name;
            // The wire in the model as it is drawn: the lower one with the mandible.
            Vreo::Math::Matrix place = wire.lower ? Model().GetTransformOfMandible(Vreo::Math::Matrix())
                                                  : Vreo::Math::Matrix();
            place.Multiply(wire.arch->GetTransform());
            std::vector<Point> points;
            std::vector<float> along(1, 0.0f);
            for (const Point& p : shape->points) {
                points.push_back(p.Transform(place));
                if (points.size() > 1)
                    along.push_back(along.back() + (points.back() - points[points.size() - 2]).Length());
            }
            const float first = wire.arch->beginClipping + 10.0f;
            const float last = along.back() - wire.arch->endClipping - 10.0f;
            ASSERT_GT(last, first) << wire.name << " is too short to look along";
            Vreo::Math::Matrix m;
            view.GetViewMatrix(m, true, true, true);
            const Vreo::Math::Color colour = SettingsColour(wire.colour);
            const int r = std::max(3, int(std::lround(0.5f * view.GetPixelsPerMillimetre())));
            int seen = 0;
            std::string missed;
            for (int i = 0; i < 9; ++i) {
                const float at = first + (last - first) * float(i) / 8.0f;
                size_t k = 1;
                while (k + 1 < along.size() && along[k] < at)
                    ++k;
                const float t = (at - along[k - 1]) / std::max(1e-6f, along[k] - along[k - 1]);
                const Point p = (points[k - 1] + (points[k] - points[k - 1]) * t).Transform(m);
                const QPoint pixel(int(std::lround(view.width() / 2 + p.x * view.width() / 2)),
                                   int(std::lround(view.height() / 2 - p.y * view.height() / 2)));
                if (view.rect().contains(pixel) && ColourIn(shot, view, Around(pixel, r), colour) > 0)
                    ++seen;
                else
                    missed += " " + std::to_string(pixel.x()) + "," + std::to_string(pixel.y());
            }
            EXPECT_GE(seen, 7) << wire.name << " is not drawn in its colour along its curve: seen at " << seen
                               << " of 9 points, not at" << missed;
        }
    }

    // 3. The arches tab: another upper wire, its "Show brackets" draws the
    // brackets; with `wires` each wire is looked for along its curve first.
    void ShowArchBrackets(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth, bool wires = false)
    {
        Vreo::Components::ArchesTabWidget* arches = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabArchesAction, arches));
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
        if (wires)
            ExpectWiresDrawn(view, without);
        QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(8, show->height() / 2));
        Settle();
        ASSERT_TRUE(show->isChecked());
        const QImage with = Shot("3-arch-brackets.png");
        int drawn = 0;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            const QPoint at = BracketPixel(view, tooth->toothIndex);
            drawn += view.rect().contains(at) && Changed(without, with, view, Around(at, 8)) > 0 ? 1 : 0;
        }
        EXPECT_GT(drawn, 0) << "\"Show brackets\" draws no bracket";
        // Each bracket of the shown jaws in its colour.
        std::vector<const Vreo::App::SampleTooth*> shownTeeth;
        for (const Vreo::App::SampleTooth* tooth : teeth) {
            if (tooth->toothIndex < 16 ? !window->LowerJawAction->isChecked() : !window->UpperJawAction->isChecked())
                shownTeeth.push_back(tooth);
        }
        const std::vector<Drawn> brackets = Brackets(view, shownTeeth);
        EXPECT_EQ(brackets.size(), shownTeeth.size());
        ExpectEachDrawn(view, brackets, "3-each-bracket.png");
    }


    // 3. Each jaw's page of the arches tab: its "Arch length" read-out shows
    // the clipped length of its wire, of the span of the jaw's crowns (their
    // widths added up); with "Show brackets" off each wire is drawn in its
    // colour by its own jaw's brackets, and by none of the other jaw's.
    void ExpectArchesOnTheirCrowns(GLWidget& view, const std::vector<const Vreo::App::SampleTooth*>& teeth)
    {
        Vreo::Components::ArchesTabWidget* arches = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabArchesAction, arches));
        struct Jaw
        {
            const char* title;
            const Vreo::Components::ArchesTabWidget::Page* page;
            int colour;
            bool upper;
        };
        const Jaw jaws[] = {{"Maxilla", &arches->GetMaxillaPage(), 2, true},
                            {"Mandible", &arches->GetMandiblePage(), 4, false}};
        for (const Jaw& jaw : jaws) {
            SCOPED_TRACE(jaw.title);
            for (QAbstractButton* title : arches->GetToolBox()->findChildren<QAbstractButton*>()) {
                if (title->text() == QLatin1String(jaw.title)) {
                    ASSERT_NO_FATAL_FAILURE(Click(title));
                }
            }
            ASSERT_EQ(arches->GetToolBox()->currentWidget(), jaw.page->page);
            if (!jaw.page->length->isVisible()) {
                ASSERT_NO_FATAL_FAILURE(Unfold(jaw.page->page, QStringLiteral("Arch length")));
            }
            ASSERT_TRUE(jaw.page->length->isVisible());
            float span = 0.0f;
            for (const Vreo::App::SampleTooth* tooth : teeth) {
                const auto& entries = tooth->bracket.settings.referenceEntries;
                if ((tooth->toothIndex < 16) == jaw.upper)
                    span += (entries[0].point - entries[1].point).Length();
            }
            bool number = false;
            const QString text = jaw.page->length->text();
            const double length = QLocale().toDouble(text, &number);
            ASSERT_TRUE(number) << "\"Arch length\" shows \"" << text.toStdString() << "\"";
            EXPECT_GT(length, 0.7 * span) << "the crowns span " << span << " mm";
            EXPECT_LT(length, 1.6 * span) << "the crowns span " << span << " mm";
        }
        QCheckBox* show = arches->GetShowBracketsCheckBox();
        ASSERT_NE(show, nullptr);
        if (show->isChecked()) {
            QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(8, show->height() / 2));
            Settle();
        }
        ASSERT_FALSE(show->isChecked());
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        const QImage shot = Shot("3-wires-on-crowns.png");
        const int r = std::max(3, int(std::lround(2.5f * view.GetPixelsPerMillimetre())));
        for (const Jaw& jaw : jaws) {
            SCOPED_TRACE(jaw.title);
            const Vreo::Math::Color colour = SettingsColour(jaw.colour);
            int own = 0, ownSeen = 0;
            std::string other;
            for (const Vreo::App::SampleTooth* tooth : teeth) {
                const QPoint at = BracketPixel(view, tooth->toothIndex);
                const bool seen = view.rect().contains(at) && ColourIn(shot, view, Around(at, r), colour) > 0;
                if ((tooth->toothIndex < 16) == jaw.upper) {
                    ++own;
                    ownSeen += seen ? 1 : 0;
                } else if (seen) {
                    other += " " + std::to_string(tooth->toothIndex);
                }
            }
            EXPECT_GE(2 * ownSeen, own) << "the wire is by " << ownSeen << " of its " << own << " brackets";
            EXPECT_TRUE(other.empty()) << "the wire is by the other jaw's brackets of" << other;
        }
        // The brackets shown again, as the tab's step before left them.
        QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(8, show->height() / 2));
        Settle();
    }

    // The centre of a measured tooth's reference points as the views place
    // the tooth (the point the set-up lays on the wire's plan).
    static Point ReferenceCentre(const Geometry& model, int32_t tooth)
    {
        const GeometryObject* object = model.GetGeometryObjectOfTooth(tooth);
        const Vreo::Brackets::Bracket* record = model.GetBracketOfTooth(tooth);
        const Vreo::Geometry::GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(&model),
                                                                    Vreo::Geometry::GeometryObjectIndirectMatrix::kAll);
        Vreo::Math::Matrix m = indirect.GetMatrixForObject(object);
        m.Multiply(object->GetTransform());
        return record->settings.GetReferenceCenter().Transform(m);
    }

    // The point of the wire (placed) nearest p in plan, with its height; the
    // wire goes on straight beyond its ends, as the set-up lays teeth there.
    static Point NearestInPlan(const std::vector<Point>& wire, const Point& p)
    {
        Point best;
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 1; i < wire.size(); ++i) {
            const Point a = wire[i - 1];
            const Point d = wire[i] - a;
            const float length2 = d.x * d.x + d.y * d.y;
            const float lowest = i == 1 ? -std::numeric_limits<float>::max() : 0.0f;
            const float highest = i + 1 == wire.size() ? std::numeric_limits<float>::max() : 1.0f;
            const float t = length2 > 0.0f
                                ? std::min(highest, std::max(lowest, ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2))
                                : 0.0f;
            const Point q = a + d * t;
            const float distance = std::hypot(q.x - p.x, q.y - p.y);
            if (distance < nearest) {
                nearest = distance;
                best = q;
            }
        }
        return best;
    }

    // Each jaw's arch moved onto its measured crowns as a user does it: the
    // jaw's page of the arches tab, its three Position fields typed (Enter).
    // The values are the shift that brings the wire, in plan and in height,
    // onto the crowns' reference centres.
    void FitArchesByTheirFields()
    {
        Vreo::Components::ArchesTabWidget* arches = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabArchesAction, arches));
        for (const bool upper : {true, false}) {
            const QString title = upper ? QStringLiteral("Maxilla") : QStringLiteral("Mandible");
            SCOPED_TRACE(title.toStdString());
            for (QAbstractButton* button : arches->GetToolBox()->findChildren<QAbstractButton*>()) {
                if (button->text() == title) {
                    ASSERT_NO_FATAL_FAILURE(Click(button));
                }
            }
            const Vreo::Components::ArchesTabWidget::Page& page = upper ? arches->GetMaxillaPage()
                                                                        : arches->GetMandiblePage();
            ASSERT_EQ(arches->GetToolBox()->currentWidget(), page.page);
            const Vreo::Arches::Arch* arch = upper ? Model().upperArch.get() : Model().lowerArch.get();
            ASSERT_NE(arch, nullptr);
            std::vector<Point> centres;
            for (int32_t tooth = upper ? 0 : 16; tooth < (upper ? 16 : 32); ++tooth) {
                const Vreo::Brackets::Bracket* record = Model().GetBracketOfTooth(tooth);
                if (CrownOverlap::ToothOf(Model(), tooth) != nullptr && record != nullptr &&
                    record->HasAllReferencePoints())
                    centres.push_back(ReferenceCentre(Model(), tooth));
            }
            ASSERT_GE(centres.size(), 6u) << "too few measured crowns";
            std::vector<Point> wire = arch->GetWirePolyline();
            ASSERT_GE(wire.size(), 2u);
            const Vreo::Math::Matrix placed = arch->GetRigidTransform();
            for (Point& p : wire)
                p = p.Transform(placed);
            // The shift by the crowns' nearest wire points, a few rounds.
            Point shift;
            for (int round = 0; round < 12; ++round) {
                std::vector<Point> moved = wire;
                for (Point& p : moved)
                    p = p + shift;
                Point sum;
                for (const Point& centre : centres)
                    sum = sum + (centre - NearestInPlan(moved, centre));
                shift = shift + sum * (1.0f / float(centres.size()));
            }
            const Point position = arch->position + shift;
            const double fields[3] = {-position.x, position.z, -position.y};
            for (int i = 0; i < 3; ++i) {
                ASSERT_LE(std::abs(fields[i]), page.position[i]->maximum())
                    << "the arch lies out of the Position field's reach, axis " << i;
                WindowInput::TypeValue(page.position[i], QLocale().toString(fields[i], 'f', 2));
                EXPECT_NEAR(page.position[i]->value(), fields[i], 0.01) << "axis " << i;
            }
            EXPECT_LT((arch->position - position).Length(), 0.02f) << "the typed position is not the arch's";
        }
    }

    // The semi-automatic set-up of a jaw pair measured and bracketed, from
    // the Tools menu with Pembra for both arches: no message on the way, each
    // tooth on its own side of its wire's middle (none put on the other side
    // of the arch) and its crown's reference centre within 6 mm of the wire
    // in plan (none thrown off the arch).
    void SetUpOnFittedArches(GLWidget& view)
    {
        const auto sideOf = [this](int32_t tooth) {
            const Vreo::Arches::Arch* arch = tooth < 16 ? Model().upperArch.get() : Model().lowerArch.get();
            std::vector<Point> wire = arch->GetWirePolyline();
            const Vreo::Math::Matrix placed = arch->GetRigidTransform();
            for (Point& p : wire)
                p = p.Transform(placed);
            const Point middle = (wire.front() + wire.back()) * 0.5f;
            const Point across = wire.back() - wire.front();
            const Point centre = ReferenceCentre(Model(), tooth);
            const float side = (centre - middle).Dot(across) > 0.0f ? 1.0f : -1.0f;
            const Point q = NearestInPlan(wire, centre);
            return std::make_pair(side, std::hypot(q.x - centre.x, q.y - centre.y));
        };
        std::map<int32_t, float> before;
        for (int32_t tooth = 0; tooth < 32; ++tooth) {
            const Vreo::Brackets::Bracket* record = Model().GetBracketOfTooth(tooth);
            if (CrownOverlap::ToothOf(Model(), tooth) != nullptr && record != nullptr &&
                record->HasAllReferencePoints())
                before[tooth] = sideOf(tooth).first;
        }
        ASSERT_EQ(before.size(), Teeth().size()) << "not every tooth is measured";
        dialogs.messages.clear();
        int chosen = 0;
        bool started = false;
        QApplication::setActiveWindow(window.get());
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window->menuBar(), window->ToolsMenu));
        QTimer::singleShot(0, [&]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            for (QComboBox* set : dialog->findChildren<QComboBox*>()) {
                const int pembra = set->findText(QStringLiteral("Pembra"), Qt::MatchStartsWith);
                if (pembra > 0 && set->isEnabled() && ChooseInDialog(set, pembra))
                    ++chosen;
            }
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Start") && !started) {
                    started = true;
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window->ToolsMenu, window->SemiautomaticSetupAction));
        Settle();
        ASSERT_TRUE(started) << "no Start button";
        EXPECT_EQ(chosen, 2) << "Pembra was not chosen for both arches";
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Model().parameters.bracketsOnWires) << "the teeth are not on the wires";
        int used = 0;
        for (const auto& [tooth, side] : before) {
            const auto [now, off] = sideOf(tooth);
            EXPECT_EQ(now, side) << "tooth " << Vreo::Brackets::GetToothName(tooth).toStdString()
                                 << " was put on the other side of the arch";
            EXPECT_LT(off, 6.0f) << "tooth " << Vreo::Brackets::GetToothName(tooth).toStdString() << " lies " << off
                                 << " mm off its wire";
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(tooth);
            used += b != nullptr && b->IsUsed() ? 1 : 0;
        }
        EXPECT_EQ(used, int(before.size())) << "not every tooth has its set's bracket";
        // Side by side on the wires: no two neighbours more than a millimetre in each other.
        for (const auto& [first, second] : CrownOverlap::NeighbourPairs(Model())) {
            GeometryObject* a = CrownOverlap::ToothOf(Model(), first);
            GeometryObject* b = CrownOverlap::ToothOf(Model(), second);
            EXPECT_LE(CrownOverlap::Overlap(Model(), *a, *b), 1.0f)
                << "teeth " << Vreo::Brackets::GetToothName(first).toStdString() << " and "
                << Vreo::Brackets::GetToothName(second).toStdString() << " stand in each other on the wires";
        }
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        ExpectTeethDrawn(view, Shot("5-semi-automatic.png"));
    }

    // The pixel of the view where a point of the model's own frame lies.
    QPoint PixelOfModelPoint(GLWidget& view, const Point& point)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().parameters.globalMatrix);
        const Point p = point.Transform(m);
        const int hw = view.width() / 2;
        const int hh = view.height() / 2;
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    }

    // The entry of a combo of a modal dialog chosen by its list and the keys
    // (no assertions: the dialog's event loop runs it); whether it was taken.
    static bool ChooseInDialog(QComboBox* combo, int index)
    {
        if (index < 0)
            return false;
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        (void)QTest::qWaitFor([list]() { return list->isVisible(); }, TestSupport::kWindowWaitMs);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return combo->currentIndex() == index;
    }

    // The best occlusion from the objects tab's button for the lower crown,
    // translation along z only (4 trials of -1.5 to 1.5 mm), applied as one
    // undo step: the highest trial brings the crown nearest to the upper
    // jaw, and the view shows it moved.
    void FindBestOcclusion(GLWidget& view, GeometryObject& crown)
    {
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabObject3DAction, window->GetObjects3DTab()));
        QAbstractButton* best = nullptr;
        for (QAbstractButton* b : window->GetObjects3DTab()->findChildren<QAbstractButton*>()) {
            if (b->text() == QStringLiteral("Find best occlusion"))
                best = b;
        }
        ASSERT_NE(best, nullptr) << "no button opens the best-occlusion search";
        const QString name = QString::fromStdWString(crown.GetState().name);
        const Point placed = crown.GetMatrix().GetTranslation();
        const QRect box = ProjectedBox(view, crown);
        const QImage before = Shot("5-before-occlusion.png");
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
                chosen = ChooseInDialog(objects, objects->findText(name));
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
        EXPECT_TRUE(chosen) << "no " << name.toStdString() << " among " << items.join(", ").toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog is left open";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "the best occlusion is not one undo step";
        const Point moved = crown.GetMatrix().GetTranslation() - placed;
        EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
        EXPECT_NEAR(moved.z, 1.5f, 1e-4f) << "not the highest trial";
        const QImage after = Shot("5-best-occlusion.png");
        EXPECT_GT(Changed(before, after, view, box), 0) << "the view does not show the crown moved";
    }

    // The part of the box `was` that the box `now` left: the widest strip
    // along one of its sides (empty when they cover each other).
    static QRect LeftPart(const QRect& was, const QRect& now)
    {
        const QRect strips[4] = {
            QRect(was.left(), was.top(), now.left() - was.left(), was.height()),
            QRect(now.right() + 1, was.top(), was.right() - now.right(), was.height()),
            QRect(was.left(), was.top(), was.width(), now.top() - was.top()),
            QRect(was.left(), now.bottom() + 1, was.width(), was.bottom() - now.bottom()),
        };
        QRect widest;
        for (int i = 0; i < 4; ++i) {
            const int across = i < 2 ? strips[i].width() : strips[i].height();
            const int best = widest.isEmpty() ? 0 : (widest.height() == was.height() ? widest.width() : widest.height());
            if (across > best && !strips[i].isEmpty())
                widest = strips[i];
        }
        return widest;
    }

    // A moved tooth as the views show it: in its colour over a tenth of its
    // box `now` at least, and gone from the part of its box `was` that it
    // left (less than 7/10 of the colour `before` showed there).
    void ExpectMovedDrawn(GLWidget& view, const GeometryObject& tooth, const QImage& before, const QRect& was,
                          const QImage& after, const QRect& now, const std::string& when)
    {
        const Vreo::Math::Color colour = tooth.GetState().color;
        const auto own = [&](const QImage& shot, const QRect& rect) {
            return Pixels(shot, view, rect, [&colour](QRgb p) { return Like(p, colour); });
        };
        ASSERT_FALSE(now.isEmpty()) << "the moved tooth is out of sight " << when;
        EXPECT_GT(own(after, now) * 10, now.width() * now.height())
            << "the moved tooth is not drawn at its new place " << when << " (" << own(after, now)
            << " pixels of its colour in its box " << now.x() << "," << now.y() << " " << now.width() << "x"
            << now.height() << ")";
        const QRect left = LeftPart(was, now);
        ASSERT_GE(std::min(left.width(), left.height()), 3) << "the tooth moved too little on the screen to see " << when;
        EXPECT_LT(own(after, left) * 10, own(before, left) * 7)
            << "the tooth is still drawn where it was " << when << " (" << own(before, left)
            << " pixels of its colour there before, " << own(after, left) << " after)";
    }

    // The object's box as the view projects it at a place of its own (its
    // matrix at an aligner step), in the view's pixels.
    QRect ProjectedBoxAt(GLWidget& view, const GeometryObject& object, const Vreo::Math::Matrix& place)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().parameters.globalMatrix);
        m.Multiply(place);
        const Vreo::Math::Box box = object.GetBoundBox();
        QRect rect;
        const int hw = view.width() / 2;
        const int hh = view.height() / 2;
        for (int corner = 0; corner < 8; ++corner) {
            const Point p = Point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                  (corner & 4) ? box.max.z : box.min.z)
                                .Transform(m);
            const QRect pixel(QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh))), QSize(1, 1));
            rect = rect.isNull() ? pixel : rect.united(pixel);
        }
        return rect.intersected(view.rect());
    }

    // The slider's handle dragged by the left button to the value's place.
    void DragSlider(QSlider* slider, int value)
    {
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(slider->isVisible() && slider->isEnabled());
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        option.upsideDown = slider->invertedAppearance();
        option.rect = slider->rect();
        const QRect handle =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QRect groove =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
        const int span = groove.width() - handle.width();
        const int x = groove.left() + handle.width() / 2 +
                      QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
        const QPoint from = handle.center();
        const QPoint to(x, from.y());
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i) {
            const QPoint at = from + (to - from) * i / 10;
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
            QApplication::processEvents();
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }

    // The aligners tab stepped as the user steps it: ">" and "<" under its
    // table, the rows' slider dragged to its end, the moved tooth's jaw
    // slider dragged back to the start. At each step the tab shows the step
    // (the sliders, the jaw list's row, the table's marked row) and the views
    // draw the moved tooth where the step puts it: in its colour inside its
    // box at the step, gone from the part of its box before that it left.
    void StepAligners(GLWidget& view, GeometryObject& tooth)
    {
        Vreo::Components::AlignersTabWidget* tab = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabAlignersAction, tab));
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        const std::map<int32_t, Vreo::Math::Matrix> steps = tooth.GetAlignerStepMatrixMap();
        ASSERT_GT(steps.size(), 2u);
        const bool upper = GeometryObjectTypes::IsMaxilla(tooth.GetTypeCode());
        QSlider* rows = tab->GetRowSlider();
        QSlider* jaw = upper ? tab->GetUpperSlider() : tab->GetLowerSlider();
        QListWidget* list = upper ? tab->GetUpperList() : tab->GetLowerList();
        ASSERT_TRUE(rows->isEnabled()) << "no aligner rows";
        ASSERT_EQ(size_t(rows->maximum()) + 1, tab->GetRowLabels().size());
        ASSERT_GE(size_t(rows->maximum()) + 1, steps.size()) << "fewer aligners than the tooth's steps";
        const Vreo::Math::Matrix& last = steps.rbegin()->second;
        // The tooth's place at a row: its step of that number, its last one past them.
        const auto placeAt = [&](int row) {
            const auto found = steps.find(row);
            return found != steps.end() ? found->second : last;
        };
        // What the tab shows at a row: the rows' slider there, the jaw's slider
        // and list at the row's step, the row marked in the table (none for the
        // first), "<" and ">" as far as the row allows.
        const auto expectShown = [&](int row, const char* how) {
            SCOPED_TRACE(how);
            const auto& pairs = Model().setup.alignerRowPairs;
            ASSERT_LT(size_t(row), pairs.size());
            const int step = int(upper ? pairs[size_t(row)].first : pairs[size_t(row)].second);
            EXPECT_EQ(rows->value(), row);
            EXPECT_EQ(jaw->value(), step);
            EXPECT_EQ(list->currentRow(), step);
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_EQ(list->currentItem()->text(),
                      step == 0 ? QStringLiteral("Initial %1 position").arg(upper ? "upper" : "lower")
                                : QStringLiteral("%1 Aligner position - %2").arg(upper ? "Upper" : "Lower").arg(step));
            for (size_t i = 0; i < tab->GetRowLabels().size(); ++i) {
                const bool marked =
                    tab->GetRowLabels()[i]->objectName() == QStringLiteral("CurrentAlignerStepMiddle");
                EXPECT_EQ(marked, int(i) == row && row > 0) << "row label " << i;
            }
            EXPECT_EQ(tab->GetPreviousButton()->isEnabled(), row > 0);
            EXPECT_EQ(tab->GetNextButton()->isEnabled(), row < rows->maximum());
        };
        const auto boxAt = [&](int row) { return ProjectedBoxAt(view, tooth, placeAt(row)); };
        // The pixels of the tooth's own colour in a part of a shot.
        const auto own = [&](const QImage& shot, const QRect& rect) {
            const Vreo::Math::Color colour = tooth.GetState().color;
            return Pixels(shot, view, rect, [&colour](QRgb p) { return Like(p, colour); });
        };
        // The tooth fills a tenth of its box at the row at least.
        const auto expectDrawnAt = [&](const QImage& shot, int row, const char* where) {
            const QRect box = boxAt(row);
            EXPECT_GT(own(shot, box) * 10, box.width() * box.height()) << "the moved tooth is not drawn " << where;
        };
        // The first row: the tooth at its start.
        ASSERT_NO_FATAL_FAILURE(expectShown(0, "the tab shown"));
        const QImage start = Shot("5-aligner-row-0.png");
        expectDrawnAt(start, 0, "at its start on the aligners tab");
        // ">": the second row, the tooth one step on.
        ASSERT_NO_FATAL_FAILURE(Click(tab->GetNextButton()));
        ASSERT_NO_FATAL_FAILURE(expectShown(1, "\">\" clicked"));
        expectDrawnAt(Shot("5-aligner-row-1.png"), 1, "at its first aligner step");
        // The rows' slider dragged to its end: the last aligner, the tooth at its last step.
        const int end = rows->maximum();
        ASSERT_NO_FATAL_FAILURE(DragSlider(rows, end));
        ASSERT_NO_FATAL_FAILURE(expectShown(end, "the rows' slider dragged to its end"));
        const QImage final = Shot("5-aligner-last-row.png");
        ASSERT_NO_FATAL_FAILURE(
            ExpectMovedDrawn(view, tooth, start, boxAt(0), final, boxAt(end), "at the last aligner"));
        // "<": one row back.
        ASSERT_NO_FATAL_FAILURE(Click(tab->GetPreviousButton()));
        ASSERT_NO_FATAL_FAILURE(expectShown(end - 1, "\"<\" clicked"));
        // The jaw's own slider dragged back to its start: the jaw's first
        // step, no aligner row marked any more, the tooth back at its start.
        ASSERT_NO_FATAL_FAILURE(DragSlider(jaw, 0));
        EXPECT_EQ(jaw->value(), 0);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(Model().setup.currentAlignerStep, -1) << "the jaw's slider left the aligner row chosen";
        const QImage back = Shot("5-aligner-jaw-start.png");
        {
            // Drawn in its box at the start again and back in the part of
            // that box it had left at the last aligner (its neighbour stands
            // where it went: that part of its last box shows it alike).
            expectDrawnAt(back, 0, "at its start with the jaw's slider there");
            const QRect left = LeftPart(boxAt(0), boxAt(end));
            ASSERT_GE(std::min(left.width(), left.height()), 3);
            EXPECT_GT(own(back, left) * 7, own(final, left) * 10)
                << "the tooth is not drawn back where it started with the jaw's slider there (" << own(final, left)
                << " pixels of its colour there at the last aligner, " << own(back, left) << " now)";
        }
    }

    // The side bar's button of the tab's action, in the window's pixels.
    QRect TabButtonRect(QAction* action)
    {
        for (QToolButton* button : window->TabBar->findChildren<QToolButton*>()) {
            if (button->defaultAction() == action && button->isVisible())
                return QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        }
        return QRect();
    }

    static int CountOf(const QImage& shot, const QRect& rect, QRgb colour)
    {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += shot.rect().contains(x, y) && shot.pixel(x, y) == colour ? 1 : 0;
        }
        return count;
    }

    // The colour the tab bar marks its checked button with: of the checked
    // button's pixels the most common one that the unchecked button lacks.
    static QRgb MarkColour(const QImage& shot, const QRect& checked, const QRect& unchecked)
    {
        std::map<QRgb, int> counts;
        for (int y = checked.top(); y <= checked.bottom(); ++y) {
            for (int x = checked.left(); x <= checked.right(); ++x) {
                if (shot.rect().contains(x, y))
                    ++counts[shot.pixel(x, y)];
            }
        }
        QRgb mark = 0;
        int most = 0;
        for (const auto& [colour, count] : counts) {
            if (count > most && CountOf(shot, unchecked, colour) == 0) {
                most = count;
                mark = colour;
            }
        }
        return mark;
    }

    // The semi-automatic set-up from the Tools menu: Pembra chosen for the
    // upper arch (the lower follows), Start; the teeth get the set's
    // brackets, the gingivae are hidden, the arch dimensions are kept.
    void SemiAutomaticSetUp(GLWidget& view)
    {
        QAction* semi = window->SemiautomaticSetupAction;
        ASSERT_EQ(semi->text(), QStringLiteral("Semi automatic setup"));
        std::vector<GeometryObject*> gingivae;
        for (GeometryObject* object : Model().objects) {
            if (object != nullptr && (GeometryObjectTypes::IsMaxillaGingiva(object->GetTypeCode()) ||
                                      GeometryObjectTypes::IsMandibleGingiva(object->GetTypeCode())))
                gingivae.push_back(object);
        }
        ASSERT_FALSE(gingivae.empty());
        QRect area;
        std::vector<QRect> boxes;
        for (GeometryObject* gingiva : gingivae) {
            ASSERT_TRUE(gingiva->IsVisible());
            boxes.push_back(ProjectedBox(view, *gingiva));
            area = area.united(boxes.back());
        }
        const std::vector<GeometryObject*> teeth = Teeth();
        const QImage before = Shot("5-before-semi.png");
        // The side bar marks the Object 3D tab that shows (the best occlusion's).
        const QRect objectsButton = TabButtonRect(window->ShowTabObject3DAction);
        const QRect setupButton = TabButtonRect(window->ShowTabSetupAction);
        ASSERT_FALSE(objectsButton.isEmpty() || setupButton.isEmpty()) << "no tab bar buttons";
        ASSERT_EQ(window->GetTabStack()->currentWidget(), window->GetObjects3DTab());
        const QRgb mark = MarkColour(before, objectsButton, setupButton);
        ASSERT_GT(CountOf(before, objectsButton, mark) * 8, objectsButton.width() * objectsButton.height())
            << "the side bar does not mark the Object 3D button of the tab shown";
        QString title;
        bool started = false;
        QApplication::setActiveWindow(window.get());
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window->menuBar(), window->ToolsMenu));
        QTimer::singleShot(0, [&]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            title = dialog->windowTitle();
            QComboBox* upper = dialog->findChildren<QComboBox*>().value(0);
            // Item 0 asks for a set.
            const bool chosen = upper != nullptr &&
                                ChooseInDialog(upper, upper->findText(QStringLiteral("Pembra"), Qt::MatchStartsWith)) &&
                                upper->currentIndex() > 0;
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Start") && chosen) {
                    started = true;
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window->ToolsMenu, semi));
        Settle();
        EXPECT_EQ(title, QStringLiteral("Semi automatic setup settings"));
        ASSERT_TRUE(started) << "no Pembra set to start with";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog is left open";
        // The segmented study keeps its teeth and shows the set-up page.
        EXPECT_TRUE(Model().IsSegmented()) << "the segmentation was undone";
        EXPECT_EQ(Model().GetCurrentSegmentationStep(), 8);
        EXPECT_EQ(Teeth(), teeth);
        Vreo::Components::ContourTabWidget* tab = SegmentationTab();
        EXPECT_EQ(window->GetTabStack()->currentWidget(), tab);
        EXPECT_TRUE(tab->SetupGroup->isVisible()) << tab->StepTitleLabel->text().toStdString();
        // The arches' lengths kept as they were before the set-up.
        EXPECT_GT(Model().studyFields.beforeSetupLengths[0], 10.0f) << "no upper arch length kept";
        EXPECT_GT(Model().studyFields.beforeSetupLengths[3], 10.0f) << "no lower arch length kept";
        for (GeometryObject* gingiva : gingivae)
            EXPECT_FALSE(gingiva->IsVisible()) << std::hex << gingiva->GetTypeCode();
        int used = 0;
        for (GeometryObject* tooth : Teeth()) {
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfType(tooth->GetTypeCode());
            used += b != nullptr && b->IsUsed() ? 1 : 0;
        }
        EXPECT_EQ(used, int(Teeth().size())) << "not every tooth has its set's bracket";
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        const QImage after = Shot("5-semi-automatic.png");
        ExpectTeethDrawn(view, after);
        // The side bar marks the Setup tab that shows now, not Object 3D.
        EXPECT_GT(CountOf(after, setupButton, mark) * 8, setupButton.width() * setupButton.height())
            << "the side bar does not mark the Setup tab that the set-up shows";
        EXPECT_LT(CountOf(after, objectsButton, mark) * 20, objectsButton.width() * objectsButton.height())
            << "the side bar still marks Object 3D while the Setup tab shows";
        // The gingivae gone: much of their box shows something else now, each
        // one's own box too (the front view shows both jaws).
        const int changed = Changed(before, after, view, area);
        EXPECT_GT(changed * 10, area.width() * area.height()) << "the gingivae still show";
        for (size_t i = 0; i < gingivae.size(); ++i) {
            EXPECT_FALSE(gingivae[i]->IsVisible()) << std::hex << gingivae[i]->GetTypeCode() << " in the front view";
            const QRect& box = boxes[i];
            EXPECT_GT(Changed(before, after, view, box) * 3, box.width() * box.height())
                << "the gingiva " << std::hex << gingivae[i]->GetTypeCode() << " still shows in the front view";
        }
        // The crowns side by side on the wires: no two neighbours more than
        // half a millimetre in each other.
        const auto pairs = CrownOverlap::NeighbourPairs(Model());
        EXPECT_EQ(pairs.size(), 26u);
        for (const auto& [first, second] : pairs) {
            GeometryObject* a = CrownOverlap::ToothOf(Model(), first);
            GeometryObject* b = CrownOverlap::ToothOf(Model(), second);
            EXPECT_LE(CrownOverlap::Overlap(Model(), *a, *b), 0.5f)
                << "teeth " << first << " and " << second << " overlap after the semi-automatic set-up";
        }
        ASSERT_NO_FATAL_FAILURE(ExpectContactLabelsApart(view));
    }

    // How far (mm) the nearest shown object lies before the model point on
    // the view's ray through the point moved by (dx, dy) pixels, by the
    // objects' ray picks; 0 when none lies before it.
    float DepthBefore(GLWidget& view, const Point& point, int dx, int dy)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        Vreo::Math::Matrix toView = m;
        toView.Multiply(Model().parameters.globalMatrix);
        const Point p = point.Transform(toView);
        const float x = p.x + 2.0f * float(dx) / float(view.width());
        const float y = p.y - 2.0f * float(dy) / float(view.height());
        const Vreo::Geometry::GeometryObjectIndirectMatrix indirect(
            &Model(), Vreo::Geometry::GeometryObjectIndirectMatrix::kAll);
        float nearest = std::numeric_limits<float>::max();
        for (GeometryObject* object : Model().objects) {
            if (object == nullptr)
                continue;
            Vreo::Math::Matrix pick = m;
            pick.Multiply(indirect.GetMatrixForObject(object));
            pick.Multiply(Model().parameters.globalMatrix);
            GeometryObjectPoint hit;
            object->Pick(x, y, pick, nearest, hit, GeometryObject::PickFilter());
        }
        if (nearest == std::numeric_limits<float>::max() || nearest >= p.z)
            return 0.0f;
        Vreo::Math::Matrix back = toView;
        back.Invert();
        return (Point(x, y, nearest).Transform(back) - Point(x, y, p.z).Transform(back)).Length();
    }

    // The contact labels the set-up writes between neighbouring crowns, in
    // each preset view: of the jaws the view shows (the top view the upper,
    // the bottom view the lower), a label for each contact that the models
    // leave in sight and none for a contact well behind them (the far side of
    // the arch in the side views), no two covering each other, each by its
    // own contact (its pair of teeth). A contact counts as in sight when the
    // objects' ray picks at its pixel and round it find nothing 5 mm or more
    // before it and it lies less than 20 mm behind the view's nearest contact
    // (past that the near side's brackets and wire, which the picks leave out,
    // may stand before it), as hidden when the picks find something 15 mm or
    // more before it each time.
    void ExpectContactLabelsApart(GLWidget& view)
    {
        const Vreo::Geometry::ToothContacts& contacts = Model().parameters.toothContacts;
        ASSERT_EQ(contacts.contactIndex.size(), 26u) << "not every pair of neighbours has its contact";
        struct Preset
        {
            QAction* action;
            const char* name;
            bool upper;
            bool lower;
            bool side;
        };
        const Preset presets[] = {{window->FrontViewAction, "front", true, true, false},
                                  {window->BackViewAction, "back", true, true, false},
                                  {window->LeftViewAction, "left", true, true, true},
                                  {window->RightViewAction, "right", true, true, true},
                                  {window->TopViewAction, "top", true, false, false},
                                  {window->BottomViewAction, "bottom", false, true, false}};
        const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d\\d$"));
        const QPoint around[] = {QPoint(0, 0), QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2)};
        for (const Preset& preset : presets) {
            const char* name = preset.name;
            ASSERT_NO_FATAL_FAILURE(PresetView(view, preset.action));
            Shot((std::string("5-contact-labels-") + name + ".png").c_str());
            std::vector<GLWidget::OverlayText> labels;
            for (const GLWidget::OverlayText& text : view.GetOverlayTexts()) {
                if (number.match(text.text).hasMatch())
                    labels.push_back(text);
            }
            for (size_t i = 0; i < labels.size(); ++i) {
                for (size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(labels[i].rect.intersects(labels[j].rect))
                        << name << " view: \"" << labels[i].text.toStdString() << "\" and \""
                        << labels[j].text.toStdString() << "\" cover each other";
            }
            // The contacts in sight and those neither in sight nor hidden.
            struct Shown
            {
                Vreo::Geometry::ToothPair pair;
                const Vreo::Geometry::ToothContact* contact;
                bool inSight;
            };
            std::vector<Shown> shown;
            int hidden = 0;
            int inSight = 0;
            // Millimetres along the view away from the viewer.
            Vreo::Math::Matrix back;
            view.GetViewMatrix(back, true, true, true);
            back.Multiply(Model().parameters.globalMatrix);
            back.Invert();
            Point away = Point(0.0f, 0.0f, 1.0f).Transform(back) - Point().Transform(back);
            away = away * (1.0f / away.Length());
            const auto depthOf = [&away](const Vreo::Geometry::ToothContact& c) {
                return c.x * away.x + c.y * away.y + c.z * away.z;
            };
            float nearestContact = std::numeric_limits<float>::max();
            for (const auto& [pair, index] : contacts.contactIndex) {
                if (GeometryObjectTypes::IsMaxilla(pair.first) ? preset.upper : preset.lower)
                    nearestContact = std::min(nearestContact, depthOf(contacts.contacts[index]));
            }
            for (const auto& [pair, index] : contacts.contactIndex) {
                const bool upper = GeometryObjectTypes::IsMaxilla(pair.first);
                if (upper ? !preset.upper : !preset.lower)
                    continue;
                const Vreo::Geometry::ToothContact& contact = contacts.contacts[index];
                float nearest = std::numeric_limits<float>::max();
                float farthest = 0.0f;
                for (const QPoint& d : around) {
                    const float before = DepthBefore(view, Point(contact.x, contact.y, contact.z), d.x(), d.y());
                    nearest = std::min(nearest, before);
                    farthest = std::max(farthest, before);
                }
                if (nearest >= 15.0f) {
                    ++hidden;
                    continue;
                }
                const bool seen = farthest < 5.0f && depthOf(contact) - nearestContact < 20.0f;
                shown.push_back({pair, &contact, seen});
                inSight += seen ? 1 : 0;
            }
            if (preset.side) {
                EXPECT_GE(hidden, 6) << name << " view: the far side's contacts are not behind the near side";
                EXPECT_GE(inSight, 8) << name << " view: the near side's contacts are not in sight";
            }
            // Each contact's label, the closest pairs of a contact and a label
            // that reads its value first; across the contact counts most
            // (labels move off the bite, not sideways).
            const int height = view.fontMetrics().height();
            struct Candidate
            {
                size_t contact;
                size_t label;
                QPoint off;
            };
            std::vector<Candidate> candidates;
            for (size_t k = 0; k < shown.size(); ++k) {
                const Vreo::Geometry::ToothContact& c = *shown[k].contact;
                const QPoint at = PixelOfModelPoint(view, Point(c.x, c.y, c.z));
                const QString value = QString::asprintf("%.2f", double(c.distance));
                for (size_t i = 0; i < labels.size(); ++i) {
                    if (labels[i].text != value)
                        continue;
                    const QRect& r = labels[i].rect;
                    const QPoint d(std::max({r.left() - at.x(), 0, at.x() - r.right()}),
                                   std::max({r.top() - at.y(), 0, at.y() - r.bottom()}));
                    // A label far off is another contact's of the same value.
                    if (shown[k].inSight || (d.x() <= height && d.y() <= 8 * height))
                        candidates.push_back({k, i, d});
                }
            }
            // The contacts in sight first: one out of sight takes no label of
            // the same value from them.
            std::stable_sort(candidates.begin(), candidates.end(), [&shown](const Candidate& a, const Candidate& b) {
                const bool first = shown[a.contact].inSight;
                if (first != shown[b.contact].inSight)
                    return first;
                return 10 * a.off.x() + a.off.y() < 10 * b.off.x() + b.off.y();
            });
            std::vector<bool> taken(labels.size(), false);
            std::vector<bool> labelled(shown.size(), false);
            size_t matched = 0;
            for (const Candidate& c : candidates) {
                if (taken[c.label] || labelled[c.contact])
                    continue;
                taken[c.label] = true;
                labelled[c.contact] = true;
                ++matched;
                const Vreo::Geometry::ToothPair& pair = shown[c.contact].pair;
                // Across the contact, above or below it by a few rows at most.
                EXPECT_LE(c.off.x(), height) << name << " view: the label of the teeth " << pair.first << " and "
                                             << pair.second << " is " << c.off.x() << " px beside their contact";
                EXPECT_LE(c.off.y(), 8 * height) << name << " view: the label of the teeth " << pair.first << " and "
                                                 << pair.second << " is " << c.off.y() << " px off their contact";
            }
            for (size_t k = 0; k < shown.size(); ++k) {
                const double value = double(shown[k].contact->distance);
                EXPECT_TRUE(labelled[k] || !shown[k].inSight)
                    << name << " view: no label " << QString::asprintf("%.2f", value).toStdString() << " for the teeth "
                    << shown[k].pair.first << " and " << shown[k].pair.second << " in sight";
            }
            EXPECT_EQ(labels.size(), matched)
                << name << " view: labels drawn for " << labels.size() - matched << " of the " << hidden
                << " contacts behind the models";
        }
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
    }

    // After the set-up: the measurements tab's point to point across the
    // upper front teeth as they now stand, two right clicks 200 px or more
    // apart; the value is the distance the view shows (at least), both
    // markers are drawn. The measurement's value.
    float MeasureAfterSetUp(GLWidget& view)
    {
        auto* tab = window->GetMeasurementsTab();
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr)
            return 0.0f;
        ShowTab(window->ShowTabMeasurementAction, tab);
        PresetView(view, window->FrontViewAction);
        // The upper canines' crowns as the view shows them now.
        QPoint picks[2];
        for (int i = 0; i < 2; ++i) {
            GeometryObject* canine = CrownOverlap::ToothOf(Model(), i == 0 ? 2 : 10);
            EXPECT_NE(canine, nullptr);
            if (canine == nullptr)
                return 0.0f;
            picks[i] = ProjectedBox(view, *canine).center();
        }
        const float apart = float(std::hypot(picks[1].x() - picks[0].x(), picks[1].y() - picks[0].y()));
        EXPECT_GT(apart, 200.0f);
        const size_t count = Model().measurements.size();
        Press(tab->PointToPointMeasurementAction);
        const QImage before = Shot("5-before-distance.png");
        for (const QPoint& at : picks) {
            QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, at);
            Settle();
        }
        EXPECT_EQ(Model().measurements.size(), count + 1) << "the picks made no measurement";
        if (Model().measurements.size() != count + 1)
            return 0.0f;
        const Vreo::Measurements::Measurement* distance = Model().measurements.back();
        EXPECT_TRUE(distance->IsComplete());
        const float seen = apart / view.GetPixelsPerMillimetre();
        EXPECT_GE(distance->GetValue(), 0.9f * seen)
            << "the canines " << seen << " mm apart on the screen measure "
            << QString::fromStdWString(distance->GetDescription()).toStdString();
        const QImage after = Shot("5-distance.png");
        for (int i = 0; i < 2; ++i) {
            const int marked = ColourIn(after, view, Around(picks[i], 4), SettingsColour(7)) +
                               ColourIn(after, view, Around(picks[i], 4), SettingsColour(6));
            EXPECT_GT(marked, 0) << "no marker at the pick " << i << " of the point to point";
            EXPECT_GT(Changed(before, after, view, Around(picks[i], 4)), 0) << "the pick " << i << " drew nothing";
        }
        return distance->GetValue();
    }

    // 5. The set-up: a tooth selected by a right click and moved by a drag of
    // its "Pan object" arrow, the aligner steps made by "Create", the best
    // occlusion from its button, the semi-automatic set-up from its action.
    // With `onObjectsTab` the Object 3D tab is looked at after the drag.
    void PlanSetUp(GLWidget& view, const Vreo::App::SampleTooth& tooth, const Point& shift, bool onObjectsTab = false)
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
        // Selected by a right click, then moved along the red arrow of "Pan
        // object": the drag moves the tooth's set-up position (the final layout).
        const Point before = Point().Transform(object->GetSetupTransform(1000, 1000));
        const QRect box = ProjectedBox(view, *object);
        const QImage placed = Shot("5-setup.png");
        QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, at);
        Settle();
        ASSERT_EQ(Model().GetSelectedGeometryObject(), object);
        ASSERT_NO_FATAL_FAILURE(Press(window->TranslateObjectAction));
        const Point centre = object->GetHandleCentre();
        const QPoint from = PixelOfModelPoint(view, centre + object->axes.sagittal * 0.6f);
        const QPoint end = PixelOfModelPoint(view, centre + object->axes.sagittal);
        ASSERT_GT((end - from).manhattanLength(), 10) << "the arrow is seen end on";
        Drag(view, from, end, 10);
        const Point after = Point().Transform(object->GetSetupTransform(1000, 1000));
        EXPECT_GT((after - before).Length(), 0.5f) << "the tooth did not move";
        const QImage dragged = Shot("5-dragged.png");
        EXPECT_GT(Changed(placed, dragged, view, box), 0) << "the view does not show the tooth moved";
        // Before "Create": the tooth drawn in its colour in its new box, and
        // gone from the part of its old box it left.
        ASSERT_NO_FATAL_FAILURE(
            ExpectMovedDrawn(view, *object, placed, box, dragged, ProjectedBox(view, *object), "after the drag"));
        if (onObjectsTab) {
            ASSERT_NO_FATAL_FAILURE(ExpectMovedOnObjectsTab(view, *object, placed, box, ProjectedBox(view, *object)));
        }
        // The set-up split into aligners: the moved tooth's jaw gets several
        // positions, and the aligners tab is offered from then on.
        EXPECT_FALSE(window->ShowTabAlignersAction->isVisible()) << "the aligners tab shows before any aligner";
        ASSERT_NO_FATAL_FAILURE(Click(tab->CreateAlignersButton));
        EXPECT_TRUE(window->ShowTabAlignersAction->isVisible()) << "the aligners tab does not show its aligners";
        const auto& steps = Model().setup.alignerStepNames;
        const bool upper = GeometryObjectTypes::IsMaxilla(object->GetTypeCode());
        EXPECT_GT(steps[upper ? 0 : 1].size(), 2u) << "no aligner steps for the moved tooth's jaw";
        EXPECT_GT(object->GetAlignerStepMatrixMap().size(), 2u) << "the moved tooth has no aligner positions";
        Shot("5-aligners.png");
        ASSERT_NO_FATAL_FAILURE(StepAligners(view, *object));

        // A scan of one jaw has no opposing teeth to search an occlusion against.
        GeometryObject* lower = Model().GetGeometryObjectOfType(Geometry::GetObjectTypeOfTooth(16));
        const auto teeth = Teeth();
        if (std::none_of(teeth.begin(), teeth.end(),
                         [](const GeometryObject* t) { return GeometryObjectTypes::IsMandible(t->GetTypeCode()); }))
            return;
        ASSERT_NE(lower, nullptr);
        ASSERT_NO_FATAL_FAILURE(FindBestOcclusion(view, *lower));
        ASSERT_NO_FATAL_FAILURE(SemiAutomaticSetUp(view));
    }


    // The brackets XML written through the brackets tab's "Generate XML" and
    // its save dialog; the file's bytes.
    QByteArray ExportBracketsXml(const QString& path)
    {
        Press(window->ShowTabIPAAction);
        auto* brackets = window->findChild<Vreo::Components::BracketsTabWidget*>();
        EXPECT_NE(brackets, nullptr);
        if (brackets == nullptr)
            return QByteArray();
        EXPECT_EQ(window->GetTabStack()->currentWidget(), brackets);
        if (!brackets->GetGenerateXmlButton()->isVisible())
            Unfold(brackets, QStringLiteral("General settings"));
        AnswerFileDialog(path);
        Click(brackets->GetGenerateXmlButton());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The brackets' distances to the edge as the records hold them, and the
    // one the brackets tab shows for its tooth. The motion appliances are left
    // out: the study file does not keep them, a first molar's motion record
    // comes back from its bracket.
    std::vector<double> Distances()
    {
        std::vector<double> values;
        for (int32_t tooth = 0; tooth < 32; ++tooth) {
            const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(tooth);
            values.push_back(b != nullptr && b->IsUsed() ? double(b->distanceToEdge) : -1.0);
        }
        Press(window->ShowTabIPAAction);
        auto* brackets = window->findChild<Vreo::Components::BracketsTabWidget*>();
        EXPECT_NE(brackets, nullptr);
        if (brackets == nullptr)
            return values;
        EXPECT_EQ(window->GetTabStack()->currentWidget(), brackets);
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
        EXPECT_EQ(Distances(), distancesBefore);
    }

    // The README's and the guide's pictures of this walk against its shots,
    // as the walk leaves them (the last of each name); with MIROVA_RETAKE_GUIDE=1
    // they are written into docs/ instead. Each also goes into walk-guide/.
    void ComparePictures()
    {
        const bool retake = qgetenv("MIROVA_RETAKE_GUIDE") == "1";
        const QDir docs(TestSupport::SourceDir() + QStringLiteral("/docs"));
        for (const GuidePicture& picture : kGuidePictures) {
            if (input != picture.input)
                continue;
            const QString file = QString::fromLatin1(picture.file);
            const auto shot = taken.find(picture.shot);
            if (shot == taken.end()) {
                if (!HasFatalFailure())
                    ADD_FAILURE() << "the walk no longer takes " << picture.shot << ", the picture of docs/"
                                  << picture.file;
                continue;
            }
            const QImage& now = shot->second;
            Save(now, QStringLiteral("walk-guide"), QFileInfo(file).fileName());
            if (retake) {
                EXPECT_TRUE(now.save(docs.filePath(file), "PNG", 0)) << docs.filePath(file).toStdString();
                std::printf("RETAKEN docs/%s\n", picture.file);
                continue;
            }
            const QImage committed = QImage(docs.filePath(file)).convertToFormat(QImage::Format_RGB32);
            if (committed.isNull()) {
                ADD_FAILURE() << "docs/" << picture.file << " is not there; " << kRetakeGuide;
                continue;
            }
            if (committed.size() != now.size()) {
                ADD_FAILURE() << "docs/" << picture.file << " is " << committed.width() << " x " << committed.height()
                              << ", the walk takes " << now.width() << " x " << now.height() << "; " << kRetakeGuide;
                continue;
            }
            const PictureDifference d = GuideDifference(committed, now);
            const double share = double(d.pixels) / (double(now.width()) * now.height());
            EXPECT_TRUE(share <= kGuideShare && d.squarePixels <= kGuideSquarePixels)
                << "docs/" << picture.file << " differs from what the walk takes now (" << picture.shot
                << ", walk-guide/ of the test's build folder): " << d.pixels << " pixels ("
                << QString::number(share * 100.0, 'f', 3).toStdString() << "%) differ by more than " << kGuideChannel << " in a channel, " << d.squarePixels << " of the "
                << kGuideSquare * kGuideSquare << " of the square at (" << d.square.x() << ", " << d.square.y()
                << "); " << kRetakeGuide;
        }
    }

    // The study's objects as the Object 3D tab lists them, in a shot.
    void ShotObjects(const char* name)
    {
        Vreo::Components::Objects3DTabWidget* objects = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabObject3DAction, objects));
        Shot(name);
    }

    // ---- The hand on the handles: drags that must follow the pointer ----

    // The pixels of the colour (as light leaves it) in the view's rect of a
    // shot and their centre.
    std::pair<int, QPointF> ColourCentre(const QImage& shot, GLWidget& view, const QRect& rect,
                                         const Vreo::Math::Color& colour)
    {
        const QPoint origin = view.mapTo(window.get(), QPoint(0, 0));
        double sx = 0.0, sy = 0.0;
        int n = 0;
        const QRect inside = rect.intersected(view.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                if (shot.rect().contains(at) && Like(shot.pixel(at), colour)) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
        return std::make_pair(n, n > 0 ? QPointF(sx / n, sy / n) : QPointF());
    }

    // Whether a crown lies under the view's pixel.
    bool CrownUnder(GLWidget& view, const QPoint& pixel)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        const float x = float(pixel.x() - view.width() / 2) / float(view.width() / 2);
        const float y = float(view.height() / 2 - pixel.y()) / float(view.height() / 2);
        GeometryObjectPoint hit;
        return view.PickObjectPoint(x, y, m, hit) && GeometryObjectTypes::IsTooth(hit.objectType);
    }

    // An appliance's arrow (the yellow long one or the blue cross one) as the
    // view draws it on the tooth: pressed on a pixel of its own colour 0.3 to
    // 0.9 of the way from its centre, a crown under the pointer, and dragged
    // `pixels` along itself (towards `sign`). The press takes the arrow, not
    // the view; its centre point on the tooth goes with the pointer along
    // the arrow to within 2 pixels, and the view draws it moved. With a
    // compact red body (`within` >= 0) that red is round the place the
    // pointer took the centre to, within `within` pixels. One undo puts the
    // appliance back where it was drawn. The view is the one the
    // caller turned to the tooth.
    // `follows`, where given, is the appliance's point that goes with the
    // pointer in place of the arrow's centre (a motion appliance's head).
    void DragArrowOverCrown(GLWidget& view, int toothIndex, const Vreo::Brackets::BracketSettings& s, bool longArrow,
                            int sign, double pixels, double within, const std::string& shot,
                            const std::function<Point()>& follows = nullptr)
    {
        SCOPED_TRACE(shot);
        GeometryObjectPoint centre;
        centre.objectType = Geometry::GetObjectTypeOfTooth(toothIndex);
        centre.point = s.handlePoints[0];
        const auto followed = [&]() { return follows ? follows() : s.handlePoints[0]; };
        const Point tip = s.handlePoints[longArrow ? 2 : 1];
        const auto pixelOf = [&](const Point& p) {
            GeometryObjectPoint on = centre;
            on.point = p;
            Vreo::Math::Matrix m;
            view.GetViewMatrix(m, true, true, true);
            m.Multiply(Model().GetGeometryObjectMatrix(on.objectType));
            const Point q = on.point.Transform(m);
            return QPointF(view.width() / 2 + q.x * (view.width() / 2), view.height() / 2 - q.y * (view.height() / 2));
        };
        const QPointF c0 = pixelOf(s.handlePoints[0]);
        const QPointF f0 = pixelOf(followed());
        const QPointF toTip = pixelOf(tip) - c0;
        const double length = std::hypot(toTip.x(), toTip.y());
        ASSERT_GE(length, 15.0) << "the arrow is seen end on";
        const QPointF line = toTip / length;
        const Vreo::Math::Color arrow = longArrow ? Rgb(1.0f, 1.0f, 0.0f) : Rgb(0.0f, 0.0f, 1.0f);
        const QImage before = Shot((shot + "-before.png").c_str());
        const QPoint origin = view.mapTo(window.get(), QPoint(0, 0));
        QPoint press;
        bool found = false;
        const QPoint across = QPoint(int(std::lround(-line.y())), int(std::lround(line.x())));
        for (const float t :
             {0.5f, -0.5f, 0.4f, -0.4f, 0.6f, -0.6f, 0.3f, -0.3f, 0.7f, -0.7f, 0.8f, -0.8f, 0.9f, -0.9f}) {
            const QPoint on = pixelOf(s.handlePoints[0] + (tip - s.handlePoints[0]) * t).toPoint();
            for (const QPoint& at : {on, on + across, on - across}) {
                if (found || !view.rect().contains(at) || !before.rect().contains(origin + at) ||
                    !Like(before.pixel(origin + at), arrow) || !CrownUnder(view, at))
                    continue;
                press = at;
                found = true;
            }
            if (found)
                break;
        }
        ASSERT_TRUE(found) << "no pixel of the arrow's colour with a crown under it";
        const QRect was = Around(c0.toPoint(), int(std::lround(2.5 * view.GetPixelsPerMillimetre())));
        const QPoint to = press + (line * (pixels * sign)).toPoint();
        const float param2 = s.param2;
        const float param3 = s.param3;
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        Drag(view, press, to, 5);
        EXPECT_TRUE(s.param2 != param2 || s.param3 != param3)
            << "the press on the arrow at " << press.x() << "," << press.y() << " turned the view instead of taking it";
        const QPointF way = QPointF(to - press);
        const double pointerAlong = way.x() * line.x() + way.y() * line.y();
        const QPointF f1 = pixelOf(followed());
        EXPECT_NEAR((f1 - f0).x() * line.x() + (f1 - f0).y() * line.y(), pointerAlong, 2.0)
            << "the appliance's " << (follows ? "head" : "centre") << " left the pointer";
        // Its red round its centre before, and round the place the pointer
        // took that centre to after: the same body at the same spot of the box.
        const QImage after = Shot((shot + ".png").c_str());
        const QPoint shifted = (QPointF(c0) + line * pointerAlong).toPoint();
        const QRect there = was.translated(shifted - c0.toPoint());
        EXPECT_GT(Changed(before, after, view, was.united(there)), 20) << "the view does not show the appliance moved";
        const Vreo::Math::Color red = Rgb(1.0f, 0.0f, 0.0f);
        const auto [redBefore, centreBefore] = ColourCentre(before, view, was, red);
        if (within >= 0.0) {
            const auto [redAfter, centreAfter] = ColourCentre(after, view, there, red);
            ASSERT_GT(redBefore, 20) << "the appliance's red is not drawn before the drag";
            EXPECT_GT(redAfter * 10, redBefore * 7) << "the dragged appliance's red is not where the pointer took it ("
                                                    << redAfter << " pixels there, " << redBefore << " before)";
            const QPointF went = (centreAfter - QPointF(there.center())) - (centreBefore - QPointF(was.center()));
            EXPECT_LE(std::hypot(went.x(), went.y()), within)
                << "the appliance drawn in red is " << went.x() << "," << went.y() << " px off the pointer's way "
                << way.x() << "," << way.y();
        }
        // One undo step: the appliance back, drawn where it was.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "the drag is not one undo step";
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(s.param2, param2) << "one undo does not put the appliance back";
        EXPECT_EQ(s.param3, param3) << "one undo does not put the appliance back";
        const QImage undone = Shot((shot + "-undone.png").c_str());
        if (within < 0.0) {
            const QRect drawn = Around(c0.toPoint(), int(std::lround(12.0 * view.GetPixelsPerMillimetre())));
            EXPECT_LT(Changed(before, undone, view, drawn), 10)
                << "the undone appliance's rods are not drawn where they were";
            return;
        }
        const auto [redBack, centreBack] = ColourCentre(undone, view, was, red);
        EXPECT_GT(redBack * 10, redBefore * 9) << "the undone appliance's red is not back";
        EXPECT_LE(std::hypot(centreBack.x() - centreBefore.x(), centreBack.y() - centreBefore.y()), 1.0)
            << "the undone appliance is not drawn where it was";
    }

    // The tooth chosen on an appliance tab shown by its side button: by its
    // picture, or by its number where the settings show the teeth so.
    template <typename Tab>
    void ChooseToothOn(QAction* show, int toothIndex, Tab*& tab)
    {
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(show, tab));
        QWidget* picture = tab->GetToothPicture(toothIndex);
        ASSERT_NO_FATAL_FAILURE(ClickField(picture->isVisible() ? picture : tab->GetToothField(toothIndex)));
    }

    // The bracket of the tooth chosen by its picture on the brackets tab, in
    // the front view: its yellow long arrow dragged 20 px towards the gingiva
    // where a crown lies under the pointer.
    void DragBracketLongArrow(GLWidget& view, int toothIndex)
    {
        Vreo::Components::BracketsTabWidget* brackets = nullptr;
        ASSERT_NO_FATAL_FAILURE(ChooseToothOn(window->ShowTabIPAAction, toothIndex, brackets));
        ASSERT_EQ(Model().GetSelectedBracketTooth(), toothIndex);
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        const Vreo::Brackets::Bracket* b = Model().GetBracketOfTooth(toothIndex);
        ASSERT_TRUE(b != nullptr && b->IsUsedAndFitted());
        ASSERT_NO_FATAL_FAILURE(DragArrowOverCrown(view, toothIndex, b->settings, true, -1, 20.0, 2.0, "4-long-arrow"));
    }

    // The molar's motion appliance chosen by its picture on the motion tab, in
    // the side view that faces it (and leaves the view there):
    // its yellow long arrow dragged 20 px towards the gingiva where the
    // crown lies under the pointer.
    void DragMotionArrow(GLWidget& view, int toothIndex)
    {
        Vreo::Components::MotionTabWidget* motion = nullptr;
        ASSERT_NO_FATAL_FAILURE(ChooseToothOn(window->ShowTabMotionAction, toothIndex, motion));
        ASSERT_EQ(Model().GetSelectedMotionTooth(), toothIndex);
        const Vreo::Brackets::Motion* m = Model().GetMotionOfTooth(toothIndex);
        ASSERT_TRUE(m != nullptr && m->IsUsed());
        ASSERT_NO_FATAL_FAILURE(PresetView(view, toothIndex < 8 ? window->RightViewAction : window->LeftViewAction));
        // (Its rods reach far beyond the box round its centre.) Its head goes with the pointer.
        ASSERT_NO_FATAL_FAILURE(DragArrowOverCrown(view, toothIndex, m->settings, true, -1, 20.0, -1.0,
                                                   "4-motion-arrow", [m]() { return m->GetHeadCentre(); }));
    }

    // The tooth dragged in the set-up as the Object 3D tab draws it: the view
    // as the set-up left it, the tooth in its colour in its box `now` and gone
    // from the part of its box `was` it left; then the Setup tab again.
    void ExpectMovedOnObjectsTab(GLWidget& view, const GeometryObject& tooth, const QImage& placed, const QRect& was,
                                 const QRect& now)
    {
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabObject3DAction, window->GetObjects3DTab()));
        ASSERT_NO_FATAL_FAILURE(PresetView(view, window->FrontViewAction));
        const QImage shown = Shot("5-dragged-on-objects.png");
        ASSERT_NO_FATAL_FAILURE(ExpectMovedDrawn(view, tooth, placed, was, shown, now, "on the Object 3D tab"));
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabSetupAction, SegmentationTab()));
    }

    // After the semi-automatic set-up: no contact reads deeper than its two
    // crowns stand in each other (their overlap worked out from the meshes),
    // and no label the view draws deeper than the deepest such overlap.
    void ExpectLabelsNoDeeperThanCrowns(GLWidget& view)
    {
        const Vreo::Geometry::ToothContacts& contacts = Model().parameters.toothContacts;
        ASSERT_FALSE(contacts.contactIndex.empty());
        const float slack = 0.15f;
        float deepest = 0.0f;
        for (const auto& [pair, index] : contacts.contactIndex) {
            GeometryObject* a = Model().GetGeometryObjectOfType(pair.first);
            GeometryObject* b = Model().GetGeometryObjectOfType(pair.second);
            ASSERT_TRUE(a != nullptr && b != nullptr) << std::hex << pair.first << " " << pair.second;
            const float overlap = CrownOverlap::Overlap(Model(), *a, *b);
            deepest = std::max(deepest, overlap);
            EXPECT_GE(contacts.contacts[index].distance, -(overlap + slack))
                << "the contact of " << std::hex << pair.first << " and " << pair.second << " reads "
                << contacts.contacts[index].distance << " mm, the crowns stand " << overlap << " mm in each other";
        }
        const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d\\d$"));
        int labels = 0;
        for (const GLWidget::OverlayText& text : view.GetOverlayTexts()) {
            if (!number.match(text.text).hasMatch())
                continue;
            ++labels;
            EXPECT_GE(text.text.toDouble(), -double(deepest + slack))
                << "a label reads " << text.text.toStdString() << " mm, the crowns stand " << deepest
                << " mm in each other at most";
        }
        EXPECT_GT(labels, 0) << "no contact labels";
    }

    // ---- end of the hand on the handles ----

    // ---- the chain of a scan pair, from its segmentation to its reopening ----

    // A crown to pick round, in its jaw's frame: points on its margin (the
    // crease with the gum or the scan's open edge) and its tip.
    struct Crown
    {
        int32_t toothIndex = 0;
        std::vector<Point> margin;
        Point tip;
    };

    // Manual segmentation of both jaws of an imported pair, from the set-up
    // tab to Finish: each jaw's page seen onto its crowns by its preset and
    // zoomed in by the wheel as far as the jaw still fits, each crown picked
    // round by its field and a right click at each margin point pulled 0.3
    // towards its tip (a few pixels apart at least, as a user's picks are);
    // the cones and the cut of both jaws with no warning on the way. The
    // crowns of `removed` are picked round first and their contours removed
    // again: they stay in the jaw's rest. After Finish every other crown is a
    // tooth (its tip inside the tooth's box) and every margin point is still
    // on the model.
    void SegmentBothJaws(const std::vector<Crown> (&crowns)[2], float towardsTip, const std::set<int32_t>& removed = {})
    {
        const std::vector<GeometryObject*> jaws = Jaws();
        ASSERT_EQ(jaws.size(), 2u);
        const int32_t codes[2] = {jaws[0]->GetTypeCode(), jaws[1]->GetTypeCode()};
        // How far each crown's tip and margin points lie from the scan, and
        // the size of the faces there.
        std::map<int32_t, float> tipBefore;
        std::map<int32_t, std::vector<std::pair<float, float>>> marginBefore;
        for (int jaw = 0; jaw < 2; ++jaw) {
            for (const Crown& crown : crowns[jaw]) {
                tipBefore[crown.toothIndex] = SurfaceDistance(*jaws[size_t(jaw)], crown.tip);
                for (const Point& point : crown.margin)
                    marginBefore[crown.toothIndex].emplace_back(SurfaceDistance(*jaws[size_t(jaw)], point),
                                                                LocalEdge(*jaws[size_t(jaw)], point));
            }
        }
        dialogs.method = QStringLiteral("Manual segmentation");
        Vreo::Components::ContourTabWidget* tab = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabSetupAction, tab));
        if (dialogs.asked.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(Next());
        }
        ASSERT_EQ(dialogs.asked.size(), 1) << "the method question was not asked";
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 1) << dialogs.messages.join(' ').toStdString();
        GLWidget* view = OneView();
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->ViewMenu, window->PerspectiveOrIsometricViewAction));
        // How far a direction of the model's frame points out of the screen.
        const auto facing = [this, view](const Point& direction) {
            Vreo::Math::Matrix m;
            view->GetViewMatrix(m, true, false, false);
            m.Multiply(Model().GetGlobalMatrix());
            const Point turned = direction.Transform(m) - Point().Transform(m);
            return turned.z / turned.Length();
        };
        // Where the picks of the jaw's other crowns went: a right click on one
        // takes that point, so a user picks clear of them.
        std::vector<QPoint> others;
        const auto pickRound = [&](int jaw, const Crown& crown) {
            SCOPED_TRACE(crown.toothIndex);
            ASSERT_NO_FATAL_FAILURE(ClickField(tab->ToothEdits[size_t(crown.toothIndex)]));
            ASSERT_EQ(Model().parameters.contourTooth, crown.toothIndex);
            std::vector<QPoint> pixels;
            for (const Point& point : crown.margin) {
                GeometryObjectPoint on;
                on.point = point + (crown.tip - point) * towardsTip;
                on.objectType = codes[jaw];
                const QPoint pixel = PixelOf(*view, on);
                ASSERT_TRUE(view->rect().contains(pixel));
                if (std::all_of(pixels.begin(), pixels.end(),
                                [&pixel](const QPoint& p) { return (p - pixel).manhattanLength() >= 10; }) &&
                    std::all_of(others.begin(), others.end(), [&pixel](const QPoint& p) {
                        const QPoint d = p - pixel;
                        return d.x() * d.x() + d.y() * d.y() >= 36;
                    }))
                    pixels.push_back(pixel);
            }
            others.insert(others.end(), pixels.begin(), pixels.end());
            ASSERT_GE(pixels.size(), 6u) << "the crown is too small in the view";
            for (const QPoint& pixel : pixels) {
                QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, pixel);
                Settle();
            }
            const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(crown.toothIndex);
            ASSERT_NE(contour, nullptr) << "no contour after the picks";
            EXPECT_EQ(contour->points.size(), pixels.size()) << "picks not taken";
        };
        for (int jaw = 0; jaw < 2; ++jaw) {
            SCOPED_TRACE(jaw == 0 ? "the upper jaw's page" : "the lower jaw's page");
            others.clear();
            ASSERT_NO_FATAL_FAILURE(PresetView(*view, jaw == 0 ? window->TopViewAction : window->BottomViewAction));
            EXPECT_LT(facing(Point(0.0f, 0.0f, jaw == 0 ? -1.0f : 1.0f)), -0.9f)
                << "the page does not look onto the crowns";
            GeometryObject* const scanned = Jaws()[size_t(jaw)];
            for (int notch = 0; notch < 12; ++notch) {
                const QPoint centre = ProjectedBox(*view, *scanned).center();
                const auto turn = [&](int by) {
                    QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, by), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(view, &wheel);
                    Settle();
                };
                turn(120);
                const QRect box = ProjectedBox(*view, *scanned);
                if (!view->rect().adjusted(20, 20, -20, -20).contains(box)) {
                    turn(-120);
                    break;
                }
            }
            for (const Crown& crown : crowns[jaw]) {
                if (removed.count(crown.toothIndex) == 0)
                    continue;
                ASSERT_NO_FATAL_FAILURE(pickRound(jaw, crown));
                ASSERT_NO_FATAL_FAILURE(Click(tab->RemoveContourButton));
                const Vreo::Contours::ToothContour* gone = Model().GetContourOfTooth(crown.toothIndex);
                ASSERT_TRUE(gone == nullptr || gone->points.empty())
                    << "\"Remove contour\" left the points of " << crown.toothIndex;
            }
            for (const Crown& crown : crowns[jaw]) {
                if (removed.count(crown.toothIndex) == 0) {
                    ASSERT_NO_FATAL_FAILURE(pickRound(jaw, crown));
                }
            }
            if (jaw == 0)
                Shot("1-picks.png");
            ASSERT_NO_FATAL_FAILURE(Next());
            ASSERT_EQ(Model().GetCurrentSegmentationStep(), jaw + 2) << dialogs.messages.join(' ').toStdString();
        }
        size_t contoured[2] = {0, 0};
        for (int jaw = 0; jaw < 2; ++jaw) {
            for (const Crown& crown : crowns[jaw])
                contoured[jaw] += removed.count(crown.toothIndex) == 0 ? 1 : 0;
        }
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->TopViewAction));
        ExpectContoursDrawn(*view, true, "1-contours.png", contoured[0]);
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 4) << dialogs.messages.join(' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->BottomViewAction));
        ExpectContoursDrawn(*view, false, "1-lower-contours.png", contoured[1]);
        dialogs.messages.clear();
        while (Model().GetCurrentSegmentationStep() < 7) {
            const int step = Model().GetCurrentSegmentationStep();
            ASSERT_NO_FATAL_FAILURE(Next());
            ASSERT_GT(Model().GetCurrentSegmentationStep(), step) << dialogs.messages.join(' ').toStdString();
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(' ').toStdString();
        ASSERT_NO_FATAL_FAILURE(Click(tab->FinishButton));
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 8) << dialogs.messages.join(' ').toStdString();
        ExpectSegmented(contoured[0] + contoured[1]);
        // How far p lies from the model's surface, but for one object (and,
        // with `copies` false, the jaws' cut teeth, which copy the teeth).
        const auto onTheModel = [this](const Point& p, const GeometryObject* but = nullptr, bool copies = true) {
            float nearest = 1e30f;
            for (const GeometryObject* object : Model().objects) {
                if (object != nullptr && object != but &&
                    (copies || !GeometryObjectTypes::IsPartKind6(object->GetTypeCode())))
                    nearest = std::min(nearest, SurfaceDistance(*object, p));
            }
            return nearest;
        };
        for (const std::vector<Crown>& jaw : crowns) {
            for (const Crown& crown : jaw) {
                const GeometryObject* tooth =
                    Model().GetGeometryObjectOfType(Geometry::GetObjectTypeOfTooth(crown.toothIndex));
                if (removed.count(crown.toothIndex) != 0) {
                    EXPECT_EQ(tooth, nullptr) << crown.toothIndex << ", its contour removed, was cut";
                    EXPECT_LT(onTheModel(crown.tip), 0.5f) << "the crown of " << crown.toothIndex << " is gone";
                    continue;
                }
                ASSERT_NE(tooth, nullptr) << "the crown of " << crown.toothIndex << " is gone";
                // Its tip on the tooth (as near as it lay on the scan: a
                // decimated scan's flat faces pass it by), nearer it than to
                // anything else but the copy of the cut teeth.
                const float onTooth = SurfaceDistance(*tooth, crown.tip);
                const float elsewhere = onTheModel(crown.tip, tooth, false);
                const float before = tipBefore[crown.toothIndex];
                EXPECT_TRUE(onTooth < before + 0.3f && onTooth <= elsewhere + 1e-4f)
                    << "tooth " << crown.toothIndex << " is not its crown: its tip lies " << onTooth
                    << " mm from the tooth, " << elsewhere << " mm from the rest, " << before << " mm from the scan";
                // Each margin point as near the model as it lay on the scan,
                // but for the smoothing of the cut border on the tooth (a
                // quarter of the size of its faces).
                for (size_t k = 0; k < crown.margin.size(); ++k) {
                    const auto [lay, edge] = marginBefore[crown.toothIndex][k];
                    EXPECT_LT(onTheModel(crown.margin[k]), lay + std::max(0.05f, 0.25f * edge))
                        << "the margin of " << crown.toothIndex << " is gone (its faces " << edge << " mm)";
                }
            }
        }
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
        ExpectTeethDrawn(*view, Shot("1-segmented.png"));
        Time("1 segmentation");
    }

    // The rest of the chain on a segmented pair whose crowns the generator
    // knows (`shift` takes its points into the model): "Measure teeth" and
    // the widths on every tooth, Pembra on all teeth and Lindor on the upper
    // first molars, the brackets and the arches fitted on the arches tab, the
    // semi-automatic set-up, then save, close and reopen with every object
    // and value kept.
    void MeasureBracketSetUpAndReopen(const std::vector<const Vreo::App::SampleTooth*>& all, const Point& shift,
                                      const QString& saveAs)
    {
        GLWidget* view = OneView();
        ASSERT_NE(view, nullptr);
        const size_t teeth = Teeth().size();
        // Onto the tooth's jaw by its preset, unless the camera is still where that preset left it.
        std::map<bool, std::tuple<Point, Point, float>> presetCamera;
        const auto occlusal = [this, view, &presetCamera](int toothIndex) {
            std::tuple<Point, Point, float> now;
            view->GetCamera(std::get<0>(now), std::get<1>(now), std::get<2>(now));
            const auto was = presetCamera.find(toothIndex < 16);
            if (was != presetCamera.end() && (std::get<0>(was->second) - std::get<0>(now)).Length() < 1e-4f &&
                (std::get<1>(was->second) - std::get<1>(now)).Length() < 1e-4f &&
                std::get<2>(was->second) == std::get<2>(now))
                return;
            ASSERT_NO_FATAL_FAILURE(
                PresetView(*view, toothIndex < 16 ? window->TopViewAction : window->BottomViewAction));
            view->GetCamera(std::get<0>(now), std::get<1>(now), std::get<2>(now));
            presetCamera[toothIndex < 16] = now;
        };
        ASSERT_NO_FATAL_FAILURE(MeasureLandmarks(*view, all, shift, occlusal));
        Time("2 measured");
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
        EXPECT_NO_FATAL_FAILURE(PlaceAppliances(*view, all, {5, 13}));
        Time("3 brackets and motion");
        EXPECT_NO_FATAL_FAILURE(ShowArchBrackets(*view, all));
        Time("4 arches");
        ASSERT_NO_FATAL_FAILURE(FitArchesByTheirFields());
        EXPECT_NO_FATAL_FAILURE(ExpectArchesOnTheirCrowns(*view, all));
        ASSERT_NO_FATAL_FAILURE(SetUpOnFittedArches(*view));
        EXPECT_NO_FATAL_FAILURE(ExpectLabelsNoDeeperThanCrowns(*view));
        Time("5 arches fitted and set up");
        EXPECT_NO_FATAL_FAILURE(SaveCloseReopenAsBefore(saveAs));
        ExpectSegmented(teeth);
        Time("6 save and reopen");
    }

    std::unique_ptr<MainWindow> window;
    std::map<std::string, QImage> taken; // this walk's last shot of each guide picture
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
    Vreo::Components::ContourTabWidget* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabSetupAction, tab));
    ASSERT_EQ(dialogs.asked.size(), 1) << "the method question was not asked";
    EXPECT_EQ(dialogs.asked[0], QStringLiteral("Choose the mode of segmentation."));
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 3) << dialogs.messages.join(' ').toStdString();
    EXPECT_EQ(Model().toothContours.size(), 28u);
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 3: Check contours on upper teeth"));
    // Each closed contour drawn on the pages that check them.
    {
        GLWidget* checking = OneView();
        ASSERT_NE(checking, nullptr);
        // A point of 11's contour dragged in the view the page shows, before
        // any preset turns it.
        for (const Vreo::App::SampleTooth& incisor : s_inputs->sampleArches.upper.teeth) {
            if (incisor.toothIndex == 0) {
                ASSERT_NO_FATAL_FAILURE(DragContourPoint(*checking, incisor, true));
            }
        }
        ExpectContoursDrawn(*checking, true, "1-upper-contours.png");
        for (const Vreo::App::SampleTooth& incisor : s_inputs->sampleArches.upper.teeth) {
            if (incisor.toothIndex == 0) {
                ASSERT_NO_FATAL_FAILURE(DragContourPoint(*checking, incisor));
            }
        }
        ASSERT_NO_FATAL_FAILURE(Next());
        EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 4: Check contours on lower teeth"));
        ExpectContoursDrawn(*checking, false, "1-lower-contours.png");
    }
    for (int page = 4; page <= 6; ++page)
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
    EXPECT_NO_FATAL_FAILURE(ShotObjects("1-objects.png"));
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
    // The first field clicked in another layout, its picks in the one view.
    EXPECT_NO_FATAL_FAILURE(MeasureTeeth(*view, front, Point(), true));
    EXPECT_NO_FATAL_FAILURE(PickSymmetryAxis(*view, all));
    Time("2 measurements");
    EXPECT_NO_FATAL_FAILURE(PlaceAppliances(*view, all, {5, 13, 21, 29}, true));
    Time("4 brackets and motion");
    EXPECT_NO_FATAL_FAILURE(ShowArchBrackets(*view, all, true));
    Time("3 arches");
    // The long arrows taken where a crown lies under the pointer.
    EXPECT_NO_FATAL_FAILURE(DragMotionArrow(*view, 5));
    EXPECT_NO_FATAL_FAILURE(DragBracketLongArrow(*view, front.front()->toothIndex));
    Time("4 long arrows");
    EXPECT_NO_FATAL_FAILURE(PlanSetUp(*view, *front.front(), Point(), true));
    EXPECT_NO_FATAL_FAILURE(ExpectLabelsNoDeeperThanCrowns(*view));
    Time("5 set-up");
    const float distance = MeasureAfterSetUp(*view);
    Time("5 distance after the set-up");

    // 6. Save, close, reopen: everything as before, the brackets' distances
    // to the edge and their XML too; the distance measured after the set-up.
    EXPECT_NO_FATAL_FAILURE(SaveCloseReopenAsBefore(QString()));
    ASSERT_FALSE(Model().measurements.empty());
    EXPECT_NEAR(Model().measurements.back()->GetValue(), distance, 0.01f) << "the distance is not kept";
    Time("6 save and reopen");
}

// The README shows each picture the walks compare, and docs/guide/ holds no other.
TEST(WalkGuideTest, TheReadmeShowsEachPictureTheWalksTake)
{
    const QString docs = TestSupport::SourceDir() + QStringLiteral("/docs");
    QFile readme(TestSupport::SourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    QStringList shown;
    const QRegularExpression picture(QStringLiteral(R"(^!\[[^\]]*\]\(docs/([^)]+\.png)\)$)"),
                                     QRegularExpression::MultilineOption);
    for (auto match = picture.globalMatch(text); match.hasNext();)
        shown << match.next().captured(1);
    QStringList walked;
    for (const GuidePicture& p : kGuidePictures)
        walked << QString::fromLatin1(p.file);
    QStringList held;
    for (const QString& name : QDir(docs + QStringLiteral("/guide")).entryList({QStringLiteral("*.png")}, QDir::Files))
        held << QStringLiteral("guide/") + name;
    if (QFileInfo::exists(docs + QStringLiteral("/screenshot.png")))
        held << QStringLiteral("screenshot.png");
    shown.sort();
    walked.sort();
    held.sort();
    EXPECT_EQ(shown.join(' ').toStdString(), walked.join(' ').toStdString()) << "the README's pictures against the walks'";
    EXPECT_EQ(held.join(' ').toStdString(), walked.join(' ').toStdString()) << "docs/ against the walks' pictures";
}

// The README's picture of the window: the sample study opened, the Light skin
// chosen in Tools > Skin.
TEST_F(WalkTest, TheWindow)
{
    input = "window";
    ASSERT_NO_FATAL_FAILURE(Open(s_inputs->sample));
    ASSERT_NO_FATAL_FAILURE(ClickSubmenuEntry(window->ToolsMenu, window->SkinMenu, window->SkinLightAction));
    // The window's ground is the light skin's, and the tab column shows the Motion tab.
    const QImage light = Shot("0-light.png");
    const QColor ground(light.pixel(window->menuBar()->geometry().bottomRight() - QPoint(4, 4)));
    EXPECT_GT(ground.lightness(), 160) << ground.name().toStdString();
    QToolButton* motion = nullptr;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->defaultAction() == window->ShowTabMotionAction && button->isVisible())
            motion = button;
    }
    EXPECT_NE(motion, nullptr) << "no Motion button in the tab column";
}

// The picture and CT steps' inputs, written by the test: a photograph (JPEG),
// a smile (TIFF) and a lateral X-ray (PNG), each of its own colours.
struct PictureFiles
{
    QString folder;
    QStringList names{QStringLiteral("photo.jpg"), QStringLiteral("smile.tif"), QStringLiteral("xray.png")};
    std::vector<QImage> images;
    explicit PictureFiles(const QString& into) : folder(into)
    {
        QImage photo(480, 360, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(60 + x / 3, 40 + y / 3, 90));
        QImage smile(400, 300, QImage::Format_RGB32);
        smile.fill(qRgb(200, 60, 70));
        // The X-ray: dark grey on the left, near white on the right (the
        // sample's own is an ellipse, the same both sides).
        QImage xray(640, 512, QImage::Format_Grayscale8);
        for (int y = 0; y < xray.height(); ++y)
            for (int x = 0; x < xray.width(); ++x)
                xray.setPixel(x, y, x < 320 ? qRgb(70, 70, 70) : qRgb(240, 240, 240));
        images = {photo, smile, xray.convertToFormat(QImage::Format_RGB32)};
        EXPECT_TRUE(photo.save(Path(0), "JPG", 95));
        EXPECT_TRUE(smile.save(Path(1), "TIFF"));
        EXPECT_TRUE(xray.save(Path(2), "PNG"));
    }
    QString Path(int i) const { return QDir(folder).filePath(names[i]); }
};

// Mean absolute difference of two pictures of one size per channel; -1 for other sizes.
double Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return -1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

double MeanGrey(const QImage& image)
{
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return image.isNull() ? 0.0 : sum / (image.width() * image.height());
}

// Runs `act` once on the first widget `find` gives, polled from a timer of
// its own: it answers the dialog or menu a click opened, inside its loop.
void WhenShown(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act)
{
    auto* timer = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, find, act]() {
        QWidget* found = find();
        if (found == nullptr || !found->isVisible()) {
            if (waited->elapsed() < TestSupport::kWindowWaitMs)
                return;
            ADD_FAILURE() << "the awaited dialog or menu did not show";
        }
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (found != nullptr && found->isVisible())
            act(found);
    });
    timer->start(50);
}

template <typename Dialog>
Dialog* ModalOf()
{
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// The modal dialog that holds a widget of the type.
template <typename Inside>
QWidget* DialogWith()
{
    QDialog* dialog = ModalOf<QDialog>();
    return dialog != nullptr && dialog->findChild<Inside*>() != nullptr ? dialog : nullptr;
}

QPushButton* ButtonOf(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// The walk's answers, with the picture mask editor shown to the user (the
// set-up tab runs it through the same hook).
struct MaskEditorDialogs : WalkDialogs
{
    int Exec(QDialog* dialog) override
    {
        if (dialog->objectName() == QStringLiteral("PictureMaskDialog"))
            return dialog->exec();
        return WalkDialogs::Exec(dialog);
    }
};

TEST_F(WalkTest, ThePicturesAndCT)
{
    input = "pictures";
    // A copy of the sample: its save stays in this test's folder.
    QTemporaryDir dir;
    const QString study = QDir(dir.path()).filePath(QStringLiteral("pictures.qzt"));
    ASSERT_TRUE(QFile::copy(s_inputs->sample, study));
    ASSERT_NO_FATAL_FAILURE(Open(study));
    const PictureFiles files(dir.path());
    Vreo::Components::PictureTabWidget* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabPicturesAction, tab));
    // The sample's own pictures come first; the new ones follow them.
    const size_t base = Model().pictures.size();
    Vreo::Components::PictureListView* list = tab->GetList();
    const auto image = [this](size_t i) -> QImage {
        if (i >= Model().pictures.size() || Model().pictures[i] == nullptr || Model().pictures[i]->GetImage() == nullptr)
            return QImage();
        return *Model().pictures[i]->GetImage();
    };

    // 1. "Add picture": the three files chosen at once, each named by its kind.
    const int kinds[3] = {3, 4, 7}; // "Anfas", "Smile", "Cephalometry"
    auto named = std::make_shared<QStringList>();
    std::function<void(int)> describe = [named, kinds, &describe](int file) {
        WhenShown([]() { return ModalOf<Vreo::Components::PictureInfoDialog>(); },
                  [named, kinds, file, &describe](QWidget* shown) {
                      auto* dialog = static_cast<Vreo::Components::PictureInfoDialog*>(shown);
                      *named << dialog->GetNameEdit()->text();
                      QTest::mouseClick(dialog->GetKindButton(kinds[file]), Qt::LeftButton);
                      TypePictureDate(dialog);
                      if (file < 2)
                          describe(file + 1);
                      QTest::mouseClick(dialog->GetConfirmButton(), Qt::LeftButton);
                  });
    };
    describe(0);
    // The sample's active model is not its first: the pictures go to the active one.
    WhenShown([]() { return ModalOf<Vreo::Components::WhereAddResources>(); }, [](QWidget* dialog) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text().startsWith(QStringLiteral("Active model")))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    AnswerFileDialog(QDir(dir.path()).filePath(QStringLiteral("\"%1\" \"%2\" \"%3\"").arg(files.names[0], files.names[1], files.names[2])));
    ASSERT_NO_FATAL_FAILURE(Press(tab->AddPictureAction));
    EXPECT_EQ(*named, (QStringList{QStringLiteral("photo"), QStringLiteral("smile"), QStringLiteral("xray")}));
    ASSERT_EQ(Model().pictures.size(), base + 3);
    const char* const kindNames[3] = {"Anfas", "Smile", "Cephalometry"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(QString::fromStdWString(Model().pictures[base + i]->GetName()), QLatin1String(kindNames[i]));
        const double off = Difference(image(base + i), files.images[i]);
        EXPECT_TRUE(off >= 0.0 && off < 3.0) << files.names[i].toStdString() << " differs by " << off;
    }
    EXPECT_EQ(list->GetEntries().size(), base + 3);
    // Its undo step is offered at once: the window's undo button is enabled.
    QToolButton* undo = nullptr;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->defaultAction() == window->UndoAction && button->isVisible())
            undo = button;
    }
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled()) << "undo stays disabled after \"Add picture\"";
    Shot("1-added.png");
    ASSERT_NO_FATAL_FAILURE(Press(window->UndoAction));
    EXPECT_EQ(Model().pictures.size(), base);
    EXPECT_EQ(list->GetEntries().size(), base) << "the list does not follow the undo";
    ASSERT_NO_FATAL_FAILURE(Press(window->RedoAction));
    ASSERT_EQ(Model().pictures.size(), base + 3);
    EXPECT_EQ(list->GetEntries().size(), base + 3) << "the list does not follow the redo";
    EXPECT_LT(Difference(image(base), files.images[0]), 3.0);
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabPicturesAction, tab));
    Time("1 add pictures");

    // The window's shot with the view's own frame buffer in its place: a
    // window of another test on the same screen does not cover it.
    const auto viewShot = [this](GLWidget& view, const char* name) {
        QImage shot = Shot(name);
        QPainter painter(&shot);
        painter.drawImage(view.mapTo(window.get(), QPoint(0, 0)), view.grabFrameBuffer().convertToFormat(QImage::Format_RGB32));
        return shot;
    };
    // An entry's context menu, as a right click on it opens it, and the entry clicked.
    const auto menu = [&](size_t entry, QAction* action) {
        ASSERT_LT(entry, list->GetEntries().size());
        QWidget* item = list->GetEntries()[entry];
        list->GetScrollArea()->ensureWidgetVisible(item);
        Settle();
        const QPoint middle(item->width() / 2, item->height() / 2);
        auto chosen = std::make_shared<bool>(false);
        WhenShown([]() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [chosen, action](QWidget* shown) {
                      auto* popup = static_cast<QMenu*>(shown);
                      const QRect place = popup->actionGeometry(action);
                      if (place.isEmpty() || !action->isEnabled())
                          return;
                      *chosen = true;
                      QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, place.center());
                  });
        // The right button on the window, the window system's path to a
        // context menu; its press selects the entry.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, item->mapTo(window.get(), middle));
        Settle();
        EXPECT_EQ(list->GetCurrentIndex(), int(entry));
        EXPECT_TRUE(*chosen) << action->text().toStdString() << " not in the entry's menu";
    };
    // The picture's image before and after a step, then after its undo and redo.
    const auto undoRedo = [&](size_t i, const QImage& before, const QImage& after, const char* step) {
        ASSERT_NO_FATAL_FAILURE(Press(window->UndoAction));
        EXPECT_EQ(Difference(image(i), before), 0.0) << step << ": undo does not give the picture back";
        ASSERT_NO_FATAL_FAILURE(Press(window->RedoAction));
        EXPECT_EQ(Difference(image(i), after), 0.0) << step << ": redo does not do it again";
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabPicturesAction, tab));
    };

    // 2. "Crop picture" on the photograph: the frame's corner dragged, Apply.
    const QImage photo = image(base);
    QRect part;
    WhenShown(DialogWith<ImageCropper>, [&part, &photo](QWidget* dialog) {
        auto* cropper = dialog->findChild<ImageCropper*>();
        if (cropper == nullptr)
            return;
        (void)QTest::qWaitForWindowExposed(dialog);
        Settle();
        const QRectF frame = cropper->GetCroppingRect();
        Drag(*cropper, frame.bottomRight().toPoint() - QPoint(1, 1), frame.bottomRight().toPoint() + QPoint(90, 40), 10);
        const QRectF r = cropper->GetCroppingRect();
        EXPECT_NEAR(r.width(), frame.width() + 90, 2.0);
        // The frame in picture pixels: the picture fitted into the cropper, centred.
        const QSize fitted = photo.size().scaled(cropper->size(), Qt::KeepAspectRatio);
        const double k = double(photo.width()) / fitted.width();
        const QPointF origin((cropper->width() - fitted.width()) / 2.0, (cropper->height() - fitted.height()) / 2.0);
        part = QRect(int(std::lround((r.left() - origin.x()) * k)), int(std::lround((r.top() - origin.y()) * k)),
                     int(std::lround(r.width() * k)), int(std::lround(r.height() * k)));
        QTest::mouseClick(ButtonOf(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(menu(base, tab->CropAction));
    ASSERT_FALSE(part.isEmpty());
    const QImage cropped = image(base);
    EXPECT_EQ(cropped.size(), part.size());
    EXPECT_LT(Difference(cropped, photo.copy(part)), 3.0) << "the crop is not the framed part";
    Shot("2-cropped.png");
    ASSERT_NO_FATAL_FAILURE(undoRedo(base, photo, cropped, "crop"));
    Time("2 crop");

    // 3. "Rotate": the angle's slider moved 7 steps with the keyboard, Apply.
    int angle = 0;
    WhenShown(DialogWith<Vreo::Components::RotatePictureWidget>, [&angle](QWidget* dialog) {
        auto* rotate = dialog->findChild<Vreo::Components::RotatePictureWidget*>();
        auto* slider = dialog->findChild<QSlider*>();
        if (rotate == nullptr || slider == nullptr)
            return;
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() / 2));
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        angle = rotate->GetAngle();
        QTest::mouseClick(ButtonOf(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(menu(base, tab->RotateAction));
    EXPECT_EQ(angle, 7);
    const QImage turned = image(base);
    const QSize expected = cropped.transformed(QTransform().rotate(7), Qt::SmoothTransformation).size();
    EXPECT_LE(std::abs(turned.width() - expected.width()) + std::abs(turned.height() - expected.height()), 2)
        << turned.width() << "x" << turned.height() << " for " << expected.width() << "x" << expected.height();
    // The middle stays the middle's colour; a corner turns to the fill.
    const QRgb centre = turned.pixel(turned.width() / 2, turned.height() / 2);
    const QRgb was = cropped.pixel(cropped.width() / 2, cropped.height() / 2);
    EXPECT_LT(std::abs(qRed(centre) - qRed(was)) + std::abs(qGreen(centre) - qGreen(was)), 12);
    EXPECT_GT(std::abs(qGray(turned.pixel(1, 1)) - qGray(was)), 30);
    Shot("3-rotated.png");
    ASSERT_NO_FATAL_FAILURE(undoRedo(base, cropped, turned, "rotation"));
    Time("3 rotate");

    // 4. "Adjustments" on the smile: brightness up 30 with the keyboard, Apply.
    const QImage smile = image(base + 1);
    int brightness = 0;
    WhenShown(DialogWith<Vreo::Components::AdjustmentPictureWidget>, [&brightness](QWidget* dialog) {
        auto* adjust = dialog->findChild<Vreo::Components::AdjustmentPictureWidget*>();
        if (adjust == nullptr)
            return;
        for (QSlider* slider : dialog->findChildren<QSlider*>()) {
            if (slider->minimum() != -75)
                continue;
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() / 2));
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(slider, Qt::Key_PageUp);
        }
        brightness = adjust->GetBrightness();
        QTest::mouseClick(ButtonOf(dialog, QStringLiteral("Apply")), Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(menu(base + 1, tab->AdjustmentAction));
    EXPECT_EQ(brightness, 30);
    const QImage brighter = image(base + 1);
    EXPECT_EQ(brighter.size(), smile.size());
    EXPECT_GT(MeanGrey(brighter), MeanGrey(smile) + 15.0) << "the adjustment did not brighten the picture";
    Shot("4-adjusted.png");
    ASSERT_NO_FATAL_FAILURE(undoRedo(base + 1, smile, brighter, "adjustment"));
    Time("4 adjust");

    // 5. The X-ray as the model's cephalogram, one undo step.
    const int xRayBefore = Model().GetXRayIndex();
    ASSERT_NO_FATAL_FAILURE(menu(base + 2, tab->SetAsCephalogramAction));
    const int xRay = Model().GetXRayIndex();
    EXPECT_EQ(xRay, Vreo::Images::PictureListCreator::GetStudyIndex(window->GetStudy(), Model().pictures[base + 2]));
    ASSERT_NO_FATAL_FAILURE(Press(window->UndoAction));
    EXPECT_EQ(Model().GetXRayIndex(), xRayBefore);
    ASSERT_NO_FATAL_FAILURE(Press(window->RedoAction));
    EXPECT_EQ(Model().GetXRayIndex(), xRay);
    Time("5 cephalogram");

    // 6. The smile's mask: on the set-up tab of the segmented sample the
    // smile becomes the smile picture (one undo step) and its editor takes
    // four right clicks; OK keeps them.
    MaskEditorDialogs masks;
    masks.method = QStringLiteral("Semi automatic segmentation");
    Vreo::Components::SegmentationDialogs::Set(&masks);
    Vreo::Components::ContourTabWidget* setup = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabSetupAction, setup));
    // After the sample's own walk its file is segmented already.
    if (Model().GetCurrentSegmentationStep() < 8) {
        ASSERT_EQ(Model().GetCurrentSegmentationStep(), 3) << masks.messages.join(' ').toStdString();
        for (int page = 3; page <= 6; ++page)
            ASSERT_NO_FATAL_FAILURE(Next()) << page;
        ASSERT_NO_FATAL_FAILURE(Click(setup->FinishButton));
    }
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 8);
    Time("6 segmentation for the set-up");
    QComboBox* smilePicture = setup->SetupPictureCombo;
    ASSERT_TRUE(smilePicture->isVisible());
    Vreo::Images::InternalImage* masked = Model().pictures[base + 1];
    const int smileIndex = Vreo::Images::PictureListCreator::GetStudyIndex(window->GetStudy(), masked);
    const int entry = smilePicture->findData(smileIndex);
    ASSERT_GT(entry, 0);
    const QPoint corners[4] = {{60, 50}, {340, 50}, {340, 250}, {60, 250}};
    int placed = 0;
    WhenShown([]() -> QWidget* {
        QWidget* dialog = QApplication::activeModalWidget();
        return dialog != nullptr && dialog->objectName() == QStringLiteral("PictureMaskDialog") ? dialog : nullptr;
    }, [&corners, &placed](QWidget* dialog) {
        auto* editor = dialog->findChild<Vreo::Components::ImageAlphaMaskChanger*>();
        if (editor != nullptr) {
            (void)QTest::qWaitForWindowExposed(dialog);
            for (const QPoint& corner : corners)
                QTest::mouseClick(editor, Qt::RightButton, Qt::NoModifier, corner);
            placed = editor->GetPoints().size();
        }
        QTest::mouseClick(ButtonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    const int planeBefore = Model().parameters.segmentationPicturePlane.pictureIndex;
    GLWidget* setupView = window->GetOneViewWidget()->GetViews().front();
    ASSERT_TRUE(setupView->isVisible());
    // The smile's own colour, as the adjustment left it.
    const QRgb own = masked->GetImage()->pixel(5, 5);
    const auto red = [own](QRgb p) {
        return std::abs(qRed(p) - qRed(own)) + std::abs(qGreen(p) - qGreen(own)) + std::abs(qBlue(p) - qBlue(own)) < 45;
    };
    const QImage unsmiling = viewShot(*setupView, "6-setup.png");
    QApplication::setActiveWindow(window.get());
    QTest::mouseClick(smilePicture, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([smilePicture]() { return smilePicture->view()->isVisible(); }, TestSupport::kWindowWaitMs));
    QTest::keyClick(smilePicture->view(), Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(smilePicture->view(), Qt::Key_Down);
    QTest::keyClick(smilePicture->view(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(placed, 4);
    ASSERT_EQ(masked->GetMaskPoints().size(), 4u) << "the mask points are not kept";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(masked->GetMaskPoints()[i].x(), corners[i].x(), 1.0);
        EXPECT_NEAR(masked->GetMaskPoints()[i].y(), corners[i].y(), 1.0);
    }
    EXPECT_EQ(Model().parameters.segmentationPicturePlane.pictureIndex, smileIndex);
    // The smile drawn over the model, see-through inside its mask.
    const QImage smiling = viewShot(*setupView, "6-masked.png");
    const QPoint at = setupView->mapTo(window.get(), QPoint(0, 0));
    QRect drawnSmile;
    for (int y = 0; y < setupView->height(); ++y)
        for (int x = 0; x < setupView->width(); ++x)
            if (red(smiling.pixel(at + QPoint(x, y))) && !red(unsmiling.pixel(at + QPoint(x, y))))
                drawnSmile = drawnSmile.isNull() ? QRect(x, y, 1, 1) : drawnSmile.united(QRect(x, y, 1, 1));
    ASSERT_GT(drawnSmile.width(), setupView->width() / 4) << "the smile picture is not drawn";
    const int redInside = Pixels(smiling, *setupView, QRect(drawnSmile.center() - QPoint(10, 10), QSize(21, 21)), red);
    EXPECT_LT(redInside, 40) << "the mask's middle is not see-through";
    ASSERT_NO_FATAL_FAILURE(Press(window->UndoAction));
    EXPECT_EQ(Model().parameters.segmentationPicturePlane.pictureIndex, planeBefore);
    ASSERT_NO_FATAL_FAILURE(Press(window->RedoAction));
    EXPECT_EQ(Model().parameters.segmentationPicturePlane.pictureIndex, smileIndex);
    Vreo::Components::SegmentationDialogs::Set(&dialogs);
    const std::vector<QPointF> mask = masked->GetMaskPoints();
    Time("6 mask");

    // 7. Save, close, reopen: every picture's bytes as saved, the smile's
    // mask, the X-ray drawn on the cephalometry tab at once.
    std::vector<std::vector<uint8_t>> bytes;
    std::vector<std::wstring> names;
    for (const Vreo::Images::InternalImage* picture : Model().pictures) {
        bytes.push_back(picture->state.bytes);
        names.push_back(picture->GetName());
    }
    ASSERT_NO_FATAL_FAILURE(SaveCloseReopen(study));
    ASSERT_EQ(Model().pictures.size(), bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_TRUE(Model().pictures[i]->state.bytes == bytes[i]) << "picture " << i << " not kept byte for byte";
        EXPECT_EQ(Model().pictures[i]->GetName(), names[i]);
    }
    EXPECT_EQ(Model().GetXRayIndex(), xRay);
    EXPECT_EQ(Model().pictures[base + 1]->GetMaskPoints(), mask) << "the mask is not kept";
    Vreo::Components::CephalometryTabWidget* cephalometry = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabCefalometryAction, cephalometry));
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_TRUE(view->isVisible());
    const QImage drawn = viewShot(*view, "7-xray.png");
    // The plane: the lit area round the view's middle; its right half the bright one.
    const QPoint origin = view->mapTo(window.get(), QPoint(0, 0));
    const auto lit = [&](const QPoint& at) {
        return view->rect().contains(at) && qGray(drawn.pixel(origin + at)) > 30;
    };
    QRect plane(view->width() / 2, view->height() / 2, 1, 1);
    ASSERT_TRUE(lit(plane.topLeft())) << "the X-ray is not drawn after the reopen";
    while (lit(QPoint(plane.left() - 1, plane.center().y())))
        plane.setLeft(plane.left() - 1);
    while (lit(QPoint(plane.right() + 1, plane.center().y())))
        plane.setRight(plane.right() + 1);
    while (lit(QPoint(plane.center().x(), plane.top() - 1)))
        plane.setTop(plane.top() - 1);
    while (lit(QPoint(plane.center().x(), plane.bottom() + 1)))
        plane.setBottom(plane.bottom() + 1);
    ASSERT_GT(plane.width(), view->width() / 4) << "the X-ray is not drawn after the reopen";
    const auto grey = [&](const QRect& half) {
        double sum = 0.0;
        for (int y = half.top(); y <= half.bottom(); ++y)
            for (int x = half.left(); x <= half.right(); ++x)
                sum += qGray(drawn.pixel(origin + QPoint(x, y)));
        return sum / (half.width() * half.height());
    };
    const QRect inner = plane.adjusted(plane.width() / 8, plane.height() / 8, -plane.width() / 8, -plane.height() / 8);
    const double left = grey(QRect(inner.left(), inner.top(), inner.width() / 3, inner.height()));
    const double right = grey(QRect(inner.right() - inner.width() / 3, inner.top(), inner.width() / 3, inner.height()));
    EXPECT_GT(right, left + 80.0) << "the drawn X-ray is not the chosen one: " << left << " left, " << right << " right";
    EXPECT_GT(right, 150.0) << "the X-ray is drawn dark";
    // The smile too, on the set-up tab, at once.
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabSetupAction, setup));
    const QImage reopened = viewShot(*setupView, "7-smile.png");
    EXPECT_GT(Pixels(reopened, *setupView, setupView->rect(), red) - Pixels(unsmiling, *setupView, setupView->rect(), red),
              setupView->width() * setupView->height() / 10)
        << "the smile picture is not drawn after the reopen";
    Time("7 save and reopen");

    // 8. File > "Open DICOM...": a series of 40 slices and a multi-frame
    // file, written with pydicom by the layer tests' fixture script: 16-bit
    // grey, 0 round a box of 2000 (x 16-39, y 20-43, slices 10-29 of the
    // series; x 8-23, y 12-35, frames 6-17 of the file); each read into a new
    // study whose projection pictures show the box.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {TestSupport::SourceDir() + QStringLiteral("/tests/layers/make_dicom_fixtures.py"),
                  QStringLiteral("--box-volumes"), dir.path()});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const struct
    {
        const char* file;
        size_t layers;
        uint32_t width, height;
        QPoint inside, outside;
        size_t layer;
    } volumes[] = {
        {"series/slice05.dcm", 40, 64, 64, {20, 30}, {50, 5}, 15},
        {"frames.dcm", 24, 40, 48, {10, 20}, {35, 40}, 8},
    };
    for (const auto& v : volumes) {
        SCOPED_TRACE(v.file);
        Vreo::Studies::Study* previous = window->GetStudy();
        AnswerFileDialog(QDir(dir.path()).filePath(QLatin1String(v.file)));
        ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->FileMenu, window->OpenDicomAction));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return window->GetStudy() != nullptr && window->GetStudy() != previous; },
                                    TestSupport::kWindowWaitMs));
        QApplication::setActiveWindow(window.get());
        Settle();
        Vreo::Layers::LayerContainer& volume = window->GetStudy()->GetVolume();
        ASSERT_EQ(volume.GetLayerCount(), v.layers);
        const Vreo::Layers::GrayBitmap* layer = volume.GetLayer(v.layer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetWidth(), v.width);
        EXPECT_EQ(layer->GetHeight(), v.height);
        uint16_t in = 0;
        uint16_t out = 0;
        ASSERT_TRUE(layer->GetValue(uint32_t(v.inside.x()), uint32_t(v.inside.y()), in));
        ASSERT_TRUE(layer->GetValue(uint32_t(v.outside.x()), uint32_t(v.outside.y()), out));
        EXPECT_GT(int(in), int(out)) << "the box is not in the volume";
        // The projections: the box bright on a dark ground, in the model and on the tab.
        ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabPicturesAction, tab));
        // The set-up tab shown at the open gave the study a set-up model: the
        // projections are the study's pictures, whichever model holds them.
        const std::vector<Vreo::Images::InternalImage*> projections =
            Vreo::Images::PictureListCreator::GetInternalImageList(window->GetStudy(), false, QString(), false);
        ASSERT_EQ(projections.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(QString::fromStdWString(projections[i]->GetName()), QStringLiteral("Generated"));
            ASSERT_NE(projections[i]->GetImage(), nullptr);
            const QImage projection = *projections[i]->GetImage();
            ASSERT_FALSE(projection.isNull());
            int bright = 0;
            int dark = 0;
            for (int y = 0; y < projection.height(); ++y)
                for (int x = 0; x < projection.width(); ++x) {
                    const int g = qGray(projection.pixel(x, y));
                    bright += g > 200 ? 1 : 0;
                    dark += g < 40 ? 1 : 0;
                }
            // The box fills 14 to 25 % of any projection of the volume.
            const int all = projection.width() * projection.height();
            EXPECT_GT(bright, all / 10) << "projection " << i;
            EXPECT_LT(bright, all * 3 / 10) << "projection " << i;
            EXPECT_GT(dark, all / 2) << "projection " << i;
        }
        Shot(v.layers == 40 ? "8-series.png" : "8-frames.png");
        // The entry as the tab paints it (no other window in the way).
        ASSERT_EQ(list->GetEntries().size(), 2u);
        const QImage shown = list->GetEntries()[1]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int bright = 0;
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                bright += qGray(p) > 220 && std::abs(qRed(p) - qBlue(p)) < 10 ? 1 : 0;
                dark += qGray(p) < 30 ? 1 : 0;
            }
        EXPECT_GT(bright, 50) << "the projection's box is not shown on the picture tab";
        EXPECT_GT(dark, 50) << "the projection's ground is not shown on the picture tab";
        Time(v.layers == 40 ? "8 DICOM series" : "8 DICOM multi-frame");
    }
}

TEST_F(WalkTest, TheOpenScan)
{
    input = "scan";
    // 1. The two jaws' scans imported through the File menu into one new
    // study; the segmentation tab; "Manual segmentation", picks round every
    // crown of the upper jaw.
    EXPECT_FALSE(window->ImportSTLFileAction->isEnabled()) << "an object import without a model";
    ASSERT_NO_FATAL_FAILURE(ImportScan(window->ImportMaxillaSTLFileAction, s_inputs->scan));
    Vreo::Studies::Study* const study = window->GetStudy();
    ASSERT_NO_FATAL_FAILURE(ImportScan(window->ImportMandibleSTLFileAction, s_inputs->lowerScan));
    ASSERT_EQ(window->GetStudy(), study) << "the lower jaw's scan went into a study of its own";
    ASSERT_EQ(study->GetGeometryCount(), 1u);
    ASSERT_EQ(Jaws().size(), 2u);
    GeometryObject* const scans[2] = {Jaws()[0], Jaws()[1]};
    ASSERT_TRUE(GeometryObjectTypes::IsMaxillaModel(scans[0]->GetTypeCode()));
    ASSERT_TRUE(GeometryObjectTypes::IsMandibleModel(scans[1]->GetTypeCode()));
    const int32_t scanCodes[2] = {scans[0]->GetTypeCode(), scans[1]->GetTypeCode()};
    bool manifold = false;
    std::set<std::tuple<int, int, int>> scanBorders[2];
    float scanLongest[2] = {};
    for (int jaw = 0; jaw < 2; ++jaw) {
        scanBorders[jaw] = BorderPoints(*scans[jaw], manifold);
        scanLongest[jaw] = LongestEdge(*scans[jaw]);
        ASSERT_TRUE(manifold) << jaw;
        ASSERT_FALSE(scanBorders[jaw].empty()) << jaw;
    }
    // The pixels of the view lit in the object's own colour inside its projected box.
    const auto litIn = [this](GLWidget& on, const QImage& shot, const GeometryObject& object) {
        const Vreo::Math::Color c = object.GetState().color;
        return Pixels(shot, on, ProjectedBox(on, object), [&c](QRgb p) {
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const int bright = std::max(r, std::max(g, b));
            if (bright < 90)
                return false;
            const float k = float(bright) / 255.0f / std::max(0.05f, std::max(c.r, std::max(c.g, c.b)));
            return std::abs(r - int(c.r * k * 255)) < 40 && std::abs(g - int(c.g * k * 255)) < 40 &&
                   std::abs(b - int(c.b * k * 255)) < 40;
        });
    };
    // One jaw's scan drawn, the other's not at all.
    const auto expectOnlyJawDrawn = [this, &litIn](GLWidget& on, const QImage& shot, const GeometryObject& shown,
                                                   const GeometryObject& hidden) {
        const QRect box = ProjectedBox(on, shown);
        EXPECT_GT(litIn(on, shot, shown) * 20, box.width() * box.height())
            << "the jaw " << std::hex << shown.GetTypeCode() << " is not drawn";
        EXPECT_LT(litIn(on, shot, hidden) * 200, box.width() * box.height())
            << "the jaw " << std::hex << hidden.GetTypeCode() << " is drawn";
    };
    dialogs.method = QStringLiteral("Manual segmentation");
    Vreo::Components::ContourTabWidget* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabSetupAction, tab));
    // The page's tooth marked current on the chart is the one its picks go to.
    const auto expectPicksGoToTheMarkedTooth = [&]() {
        const int32_t picked = Model().parameters.contourTooth;
        ASSERT_GE(picked, 0);
        ASSERT_LT(size_t(picked), tab->ToothEdits.size());
        const QString marked = tab->ToothEdits[size_t(picked)]->styleSheet();
        std::string alike;
        for (size_t i = 0; i < tab->ToothEdits.size(); ++i) {
            if (int32_t(i) != picked && tab->ToothEdits[i]->styleSheet() == marked)
                alike += ' ' + std::to_string(i);
        }
        EXPECT_TRUE(alike.empty()) << "the picks go to " << picked << ", the chart marks" << alike << " alike";
    };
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
    EXPECT_NO_FATAL_FAILURE(expectPicksGoToTheMarkedTooth());
    // The set-up model made by that Next is the shown one and takes the tab's picks.
    EXPECT_TRUE(Model().IsSegmentationTabShown());
    GLWidget* view = OneView();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->ResetViewAction));
    // An orthographic projection: every crease point seen straight on.
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->ViewMenu, window->PerspectiveOrIsometricViewAction));
    // One jaw alone, onto its crowns: the top view shows the upper jaw's
    // occlusal side, the bottom view the lower's, where the picked faces are
    // turned towards the viewer.
    const auto ontoTheCrowns = [this, view](int jaw = 0) {
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, jaw == 0 ? window->TopViewAction : window->BottomViewAction));
    };
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns());
    // The import centred the upper scan, and the lower one by the same shift:
    // the generator's points move with them, the bite stays as scanned.
    ASSERT_EQ(Jaws().size(), 2u);
    const Vreo::Math::Box made = s_inputs->scanModel.objects[0]->GetBoundBox();
    const Vreo::Math::Box read = Jaws().front()->GetBoundBox();
    const Point shift = (read.min + read.max) * 0.5f - (made.min + made.max) * 0.5f;
    EXPECT_LT(((read.max - read.min) - (made.max - made.min)).Length(), 1e-3f);
    {
        const Vreo::Math::Box madeLower = s_inputs->scanModel.objects[1]->GetBoundBox();
        const Vreo::Math::Box readLower = Jaws().back()->GetBoundBox();
        const Point scanned = (madeLower.min + madeLower.max) * 0.5f - (made.min + made.max) * 0.5f;
        const Point bite = (readLower.min + readLower.max) * 0.5f - (read.min + read.max) * 0.5f;
        EXPECT_LT((bite - scanned).Length(), 1e-3f) << "the lower jaw's scan moved against the upper one";
    }
    // Picked a third of the way from the crease to the tip: by the contacts
    // the neighbours' crease points lie within the pick tolerance of each
    // other, and a press on a shown point grabs it.
    const auto aimAt = [shift](const Vreo::App::SampleTooth& tooth, const GeometryObjectPoint& pick, int32_t code) {
        GeometryObjectPoint on = pick;
        on.point = pick.point + (tooth.tip - pick.point) * 0.33f + shift;
        on.objectType = code;
        return on;
    };
    const Vreo::App::SampleJaw* const sampleJaws[2] = {&s_inputs->scanArches.upper, &s_inputs->scanArches.lower};
    const auto pickRound = [&](int jaw) {
        const Vreo::App::SampleTooth* previous = nullptr;
        for (const Vreo::App::SampleTooth& tooth : sampleJaws[jaw]->teeth) {
            SCOPED_TRACE(tooth.toothIndex);
            ASSERT_LT(size_t(tooth.toothIndex), tab->ToothEdits.size());
            Vreo::Components::MeasurementEdit* field = tab->ToothEdits[size_t(tooth.toothIndex)];
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(field->isVisible());
            QApplication::setActiveWindow(window.get());
            QTest::mouseClick(field, Qt::LeftButton);
            Settle();
            ASSERT_EQ(Model().parameters.contourTooth, tooth.toothIndex);
            if (previous == nullptr) {
                // The layout changed between the field's click and its picks: the picks still go to it.
                ASSERT_NO_FATAL_FAILURE(Press(window->SixViewAction));
                ASSERT_NO_FATAL_FAILURE(Press(window->OneViewAction));
                ASSERT_TRUE(view->isVisible());
                ASSERT_EQ(Model().parameters.contourTooth, tooth.toothIndex) << "the layout change ended the picks";
                ASSERT_NO_FATAL_FAILURE(ontoTheCrowns(jaw));
            }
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
                const QPoint pixel = PixelOf(*view, aimAt(tooth, pick, scanCodes[jaw]));
                ASSERT_TRUE(view->rect().contains(pixel));
                const Vreo::Contours::ToothContour* before = Model().GetContourOfTooth(tooth.toothIndex);
                const size_t count = before != nullptr ? before->points.size() : 0;
                QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, pixel);
                Settle();
                const Vreo::Contours::ToothContour* after = Model().GetContourOfTooth(tooth.toothIndex);
                EXPECT_EQ(after != nullptr ? after->points.size() : 0, count + 1)
                    << "pick " << (&pick - tooth.picks.data()) << " at " << pixel.x() << "," << pixel.y()
                    << " not taken";
            }
            const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(tooth.toothIndex);
            if (contour == nullptr)
                Shot(jaw == 0 ? "1-picks-refused.png" : "1-lower-picks-refused.png");
            ASSERT_NE(contour, nullptr) << "no contour after the picks";
            EXPECT_EQ(contour->points.size(), tooth.picks.size());
        }
    };
    ASSERT_NO_FATAL_FAILURE(pickRound(0));
    Shot("1-picks.png");
    // The lower teeth's page shows the lower jaw alone, as the page leaves
    // the view: its scan drawn in its own colour, the upper one gone.
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 2) << dialogs.messages.join(' ').toStdString();
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 2: Select points on lower teeth"));
    EXPECT_NO_FATAL_FAILURE(expectPicksGoToTheMarkedTooth());
    ASSERT_NO_FATAL_FAILURE(expectOnlyJawDrawn(*view, Shot("1-lower-page.png"), *scans[1], *scans[0]));
    // Onto the lower crowns, picks round every one of them.
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns(1));
    ASSERT_NO_FATAL_FAILURE(expectOnlyJawDrawn(*view, Shot("1-lower-crowns.png"), *scans[1], *scans[0]));
    ASSERT_NO_FATAL_FAILURE(pickRound(1));
    Shot("1-lower-picks.png");
    // Its Next closes the contours of both jaws.
    ASSERT_NO_FATAL_FAILURE(Next());
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 3: Check contours on upper teeth"));
    for (const Vreo::App::SampleJaw* jaw : sampleJaws) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            const Vreo::Contours::ToothContour* contour = Model().GetContourOfTooth(tooth.toothIndex);
            EXPECT_TRUE(contour != nullptr && contour->created) << "no closed contour on " << tooth.toothIndex;
        }
    }
    // Each closed contour drawn in its own colour inside its projected box.
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns());
    ExpectContoursDrawn(*view, true, "1-contours.png");
    // The lower jaw's contours on their own page.
    ASSERT_NO_FATAL_FAILURE(Next());
    ASSERT_EQ(Model().GetCurrentSegmentationStep(), 4) << dialogs.messages.join(' ').toStdString();
    EXPECT_EQ(tab->StepTitleLabel->text(), QStringLiteral("Step 4: Check contours on lower teeth"));
    ASSERT_NO_FATAL_FAILURE(ontoTheCrowns(1));
    ExpectContoursDrawn(*view, false, "1-lower-contours.png");
    // The cones of both jaws, the segmentation, then Finish.
    while (Model().GetCurrentSegmentationStep() < 7) {
        const int step = Model().GetCurrentSegmentationStep();
        ASSERT_NO_FATAL_FAILURE(Next());
        ASSERT_GT(Model().GetCurrentSegmentationStep(), step) << dialogs.messages.join(' ').toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(Click(tab->FinishButton));
    EXPECT_EQ(Model().GetCurrentSegmentationStep(), 8);
    ExpectSegmented(28);
    // The jaw objects in place of the scans; each closed where the clipping
    // cut, its scan border left open.
    EXPECT_TRUE(Jaws().empty());
    for (int jaw = 0; jaw < 2; ++jaw) {
        const GeometryObject* segmented = Model().GetGeometryObjectOfType(jaw == 0 ? 0x700 : 0x10700);
        ASSERT_NE(segmented, nullptr) << jaw;
        const auto after = BorderPoints(*segmented, manifold);
        EXPECT_TRUE(manifold) << jaw;
        EXPECT_EQ(after, scanBorders[jaw]) << "the jaw's border is not the scan's own: " << jaw;
        // Each cut closed over its holes, not fanned out to a far point:
        // every face of the jaw longer than the scan's own lies, seen from
        // above, over the crowns it held, its corners, the middles of its
        // edges and its centre each within a crown's box grown by a
        // millimetre (a hole's closing spans it corner to corner, longer than
        // the crown is wide; a fan over the palate does not lie over one).
        std::vector<Vreo::Math::Box> held;
        for (const GeometryObject* tooth : Teeth()) {
            if (GeometryObjectTypes::IsMandible(tooth->GetTypeCode()) == (jaw == 1))
                held.push_back(tooth->GetBoundBox());
        }
        const auto overACrown = [&held](const Point& p) {
            return std::any_of(held.begin(), held.end(), [&p](const Vreo::Math::Box& box) {
                return p.x > box.min.x - 1.0f && p.x < box.max.x + 1.0f && p.y > box.min.y - 1.0f &&
                       p.y < box.max.y + 1.0f;
            });
        };
        size_t stray = 0;
        float strayLength = 0.0f;
        for (uint32_t f = 0; f < segmented->faceCount; ++f) {
            const float face = LongestEdge(*segmented, f);
            if (face <= scanLongest[jaw])
                continue;
            const uint32_t* c = segmented->faces[f].vertices;
            const Point p[3] = {segmented->vertices[c[0]].position, segmented->vertices[c[1]].position,
                                segmented->vertices[c[2]].position};
            bool within = overACrown((p[0] + p[1] + p[2]) * (1.0f / 3.0f));
            for (int k = 0; k < 3; ++k)
                within = within && overACrown(p[k]) && overACrown((p[k] + p[(k + 1) % 3]) * 0.5f);
            if (!within) {
                ++stray;
                strayLength = std::max(strayLength, face);
            }
        }
        EXPECT_EQ(stray, 0u) << "the jaw's closing fans out: " << stray << " faces longer than the scan's "
                             << scanLongest[jaw] << " mm reach past the crowns they close, up to " << strayLength
                             << " mm: " << jaw;
    }
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
    ExpectTeethDrawn(*view, Shot("1-segmented.png"));
    Time("1 segmentation");

    // 2. A fresh Bolton page has no widths and gives no verdict.
    Vreo::Components::AnalisysTabWidget* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabAnalysisAction, analysis));
    ASSERT_NO_FATAL_FAILURE(Choose(analysis->GetAnalysisCombo(), QStringLiteral("Bolton")));
    {
        const QString verdict = analysis->GetBoltonVerdict()->toPlainText();
        EXPECT_FALSE(verdict.contains(QStringLiteral("too big")) || verdict.contains(QStringLiteral("too small")))
            << verdict.toStdString();
        EXPECT_EQ(verdict.count(QStringLiteral("No verdict")), 2) << verdict.toStdString();
    }
    std::vector<const Vreo::App::SampleTooth*> front;
    std::vector<const Vreo::App::SampleTooth*> all;
    for (const Vreo::App::SampleJaw* jaw : sampleJaws) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            all.push_back(&tooth);
            if (tooth.toothIndex == 0 || tooth.toothIndex == 8)
                front.push_back(&tooth);
        }
    }
    EXPECT_NO_FATAL_FAILURE(MeasureTeeth(*view, front, shift));
    Time("2 measurements");
    // Each jaw's crowns straight on: the upper jaw's occlusal view, the lower's.
    const auto occlusal = [this, view](int toothIndex) {
        ASSERT_NO_FATAL_FAILURE(
            PresetView(*view, toothIndex < 16 ? window->TopViewAction : window->BottomViewAction));
    };
    EXPECT_NO_FATAL_FAILURE(MeasureLandmarks(*view, all, shift, occlusal));
    Time("4 landmarks");
    // Every width of both jaws taken: a verdict on each jaw, partial and entire.
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabAnalysisAction, analysis));
    ASSERT_NO_FATAL_FAILURE(Choose(analysis->GetAnalysisCombo(), QStringLiteral("Bolton")));
    {
        const QString verdict = analysis->GetBoltonVerdict()->toPlainText();
        EXPECT_EQ(verdict.count(QStringLiteral("No verdict")), 0) << verdict.toStdString();
        EXPECT_EQ(verdict.count(QRegularExpression(QStringLiteral("upper jaw is too (big|small)"))), 2)
            << verdict.toStdString();
        EXPECT_EQ(verdict.count(QRegularExpression(QStringLiteral("lower jaw is too (big|small)"))), 2)
            << verdict.toStdString();
    }
    // The buccal faces of both jaws, where the brackets go: the front view.
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
    // Lindor is an upper appliance: its set goes onto the upper first molars,
    // the lower ones keep none (the sample's come with its file).
    EXPECT_NO_FATAL_FAILURE(PlaceAppliances(*view, all, {5, 13}));
    Time("4 brackets and motion");
    EXPECT_NO_FATAL_FAILURE(ShowArchBrackets(*view, all));
    EXPECT_NO_FATAL_FAILURE(ExpectArchesOnTheirCrowns(*view, all));
    Time("3 arches");
    EXPECT_NO_FATAL_FAILURE(PlanSetUp(*view, *front.front(), shift));
    Time("5 set-up");

    // The measurements report printed from its preview into a PDF file:
    // each tooth's width as the analysis tab measured it, both jaws.
    {
        const QString pdf = QDir(s_inputs->dir.path()).filePath(QStringLiteral("scan-measurements.pdf"));
        QString previewed;
        QTimer preview;
        QObject::connect(&preview, &QTimer::timeout, [&]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
                // The print dialog of the preview's Print: into the file it shows.
                if (QDialogButtonBox* buttons = print->findChild<QDialogButtonBox*>())
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                return;
            }
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
            if (dialog == nullptr || !previewed.isEmpty())
                return;
            previewed = dialog->printer()->docName();
            // No printer here: the print goes into a PDF file.
            dialog->printer()->setOutputFileName(pdf);
            // Clicked after this poll returns: the print dialog it opens is answered by the next poll.
            QPointer<QPrintPreviewDialog> shown(dialog);
            QTimer::singleShot(0, dialog, [shown]() {
                for (QToolButton* button : shown->findChildren<QToolButton*>()) {
                    if (button->defaultAction() != nullptr &&
                        button->defaultAction()->text() == QStringLiteral("Print")) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        break;
                    }
                }
                if (shown && shown->isVisible())
                    shown->reject();
            });
        });
        preview.start(20);
        ASSERT_TRUE(window->PrintMeasurementsAction->isEnabled());
        ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->MeasurementsMenu, window->PrintMeasurementsAction));
        preview.stop();
        EXPECT_EQ(previewed, QStringLiteral("Model measurements"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << "no report printed";
        const QString printed = TestSupport::Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        for (const Vreo::App::SampleTooth* tooth : all) {
            const Vreo::Measurements::Measurement* width = Model().GetToothMeasurement(tooth->toothIndex);
            ASSERT_NE(width, nullptr) << tooth->toothIndex;
            const QString line = QStringLiteral("Tooth %1%2: %3")
                                     .arg(tooth->toothIndex / 8 + 1)
                                     .arg(tooth->toothIndex % 8 + 1)
                                     .arg(QString::fromStdWString(width->GetValueText()))
                                     .simplified();
            EXPECT_TRUE(printed.contains(line)) << line.toStdString() << " not in " << printed.toStdString();
        }
    }
    Time("5 printed");

    // 6. Save (a new file), close, reopen: everything as before, each tooth
    // in the colour it had (the set-up's white).
    const auto colours = [this]() {
        std::map<int32_t, std::tuple<float, float, float>> each;
        for (const GeometryObject* tooth : Teeth()) {
            const Vreo::Math::Color c = tooth->GetState().color;
            each[tooth->GetTypeCode()] = {c.r, c.g, c.b};
        }
        return each;
    };
    const auto coloured = colours();
    EXPECT_NO_FATAL_FAILURE(SaveCloseReopenAsBefore(QDir(s_inputs->dir.path()).filePath(QStringLiteral("scan.qzt"))));
    EXPECT_EQ(colours(), coloured) << "the teeth's colours changed in the file";
    Time("6 save and reopen");
}

// The tooth points the user picks on the tooth as cut: just above the
// contour, not on the scan's margin nor on the gum.
void LiftToothPoints(Vreo::App::SampleJaw& jaw)
{
    for (Vreo::App::SampleTooth& tooth : jaw.teeth) {
        for (auto& point : tooth.bracket.settings.toothPoints)
            point.point = point.point + (tooth.tip - point.point) * 0.55f;
    }
}

// A crown-only pair as segmentation tools and laboratories export it (each
// crown its own piece with an open margin, no gum), far from the origin:
// about kCrownTriangles a jaw before its gum went.
constexpr uint32_t kCrownTriangles = 30000;
const Point kCrownScanPlace(48.0f, -75.0f, 160.0f);

// The crown-only pair imported through the File menu: manual segmentation
// of both jaws to Finish, every crown a tooth with its margin kept, "Measure
// teeth" and the widths on every tooth, Pembra on all teeth, Lindor on the
// first molars, the brackets on the arches tab, save, close and reopen.
TEST_F(WalkTest, TheCrownScan)
{
    input = "crowns";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CrownScan::Scan scan;
    ASSERT_TRUE(CrownScan::WriteCrownScan(folder.path().toStdWString(), kCrownTriangles, scan, kCrownScanPlace));
    // What the generator knows of the crowns (landmarks, widths) before it cut the gum away.
    Geometry made(nullptr);
    Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(made, kCrownTriangles, 1, true);
    LiftToothPoints(arches.upper);
    LiftToothPoints(arches.lower);
    const QDir dir(folder.path());
    ASSERT_NO_FATAL_FAILURE(ImportScan(window->ImportMaxillaSTLFileAction,
                                       dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0]))));
    ASSERT_NO_FATAL_FAILURE(ImportScan(window->ImportMandibleSTLFileAction,
                                       dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[1]))));
    ASSERT_EQ(Jaws().size(), 2u);
    const CrownScan::Jaw* const written[2] = {&scan.upper, &scan.lower};
    for (int jaw = 0; jaw < 2; ++jaw) {
        EXPECT_EQ(Jaws()[size_t(jaw)]->faceCount, written[jaw]->faceCount) << jaw;
        ASSERT_EQ(CrownScan::Pieces(*Jaws()[size_t(jaw)]), written[jaw]->crowns.size()) << jaw;
    }
    // The import centred the pair by the upper scan's box.
    const Point moved = Jaws()[0]->GetBoundBox().GetCenter() - scan.upper.centre;
    std::vector<Crown> crowns[2];
    for (int jaw = 0; jaw < 2; ++jaw) {
        for (const CrownScan::Crown& crown : written[jaw]->crowns) {
            Crown each;
            each.toothIndex = crown.toothIndex;
            each.tip = crown.tip + moved;
            for (const GeometryObjectPoint& pick : crown.picks)
                each.margin.push_back(pick.point + moved);
            crowns[jaw].push_back(each);
        }
    }
    ASSERT_NO_FATAL_FAILURE(SegmentBothJaws(crowns, 0.3f));
    EXPECT_TRUE(Jaws().empty()) << "a scan is still there";
    std::vector<const Vreo::App::SampleTooth*> all;
    for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
            all.push_back(&tooth);
    }
    MeasureBracketSetUpAndReopen(all, kCrownScanPlace + moved, dir.filePath(QStringLiteral("crowns.qzt")));
}

// A decimated pair, as real scans in other frames often come.
constexpr uint32_t kYUpTriangles = 15000;

// The rigid move of a jaw's mesh between two copies of its vertices (the
// same vertices, moved): by four of them spread over the jaw, checked on all.
bool MoveBetween(const std::vector<Point>& from, const std::vector<Point>& to, Vreo::Math::Matrix& move)
{
    if (from.size() != to.size() || from.size() < 4)
        return false;
    size_t corner[4] = {0, 0, 0, 0}; // least x, most x, most y, most z
    for (size_t v = 0; v < from.size(); ++v) {
        corner[0] = from[v].x < from[corner[0]].x ? v : corner[0];
        corner[1] = from[v].x > from[corner[1]].x ? v : corner[1];
        corner[2] = from[v].y > from[corner[2]].y ? v : corner[2];
        corner[3] = from[v].z > from[corner[3]].z ? v : corner[3];
    }
    // The frame of the four corners before and after; the move takes one onto the other.
    const auto frameOf = [&corner](const std::vector<Point>& points) {
        Vreo::Math::Matrix m;
        for (int column = 0; column < 3; ++column) {
            const Point edge = points[corner[column + 1]] - points[corner[0]];
            m.m[4 * column] = edge.x;
            m.m[4 * column + 1] = edge.y;
            m.m[4 * column + 2] = edge.z;
        }
        m.m[12] = points[corner[0]].x;
        m.m[13] = points[corner[0]].y;
        m.m[14] = points[corner[0]].z;
        return m;
    };
    Vreo::Math::Matrix inverse = frameOf(from);
    if (!inverse.Invert())
        return false;
    move = frameOf(to);
    move.Multiply(inverse);
    for (size_t v = 0; v < from.size(); ++v) {
        if ((from[v].Transform(move) - to[v]).Length() > 0.01f)
            return false;
    }
    return true;
}

std::vector<Point> Positions(const GeometryObject& jaw)
{
    std::vector<Point> positions;
    for (uint32_t v = 0; v < jaw.vertexCount; ++v)
        positions.push_back(jaw.vertices[v].position);
    return positions;
}

// A pair with y up (15k triangles a jaw, gums on a closed base), imported
// through the File menu: stood up by Planes > Place model on horizontal
// plane (three right clicks on the lower's crowns), one undo step for both
// jaws; then the whole chain: both jaws segmented by hand (21 picked round
// and its contour removed, so it stays in the jaw), measured, bracketed, the
// semi-automatic set-up, saved and reopened.
TEST_F(WalkTest, TheYUpScan)
{
    input = "yup";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FramedScans::ScanFiles files;
    ASSERT_TRUE(FramedScans::WriteFramedScans(folder.path(), FramedScans::Frame::kYUp, files, kYUpTriangles));
    ASSERT_NO_FATAL_FAILURE(ImportScan(window->ImportMaxillaSTLFileAction, files.upper));
    ASSERT_NO_FATAL_FAILURE(ImportScan(window->ImportMandibleSTLFileAction, files.lower));
    ASSERT_EQ(Jaws().size(), 2u);
    GeometryObject* const upper = Jaws()[0];
    const int32_t lowerCode = Jaws()[1]->GetTypeCode();
    Geometry made(nullptr);
    Vreo::App::SampleArches arches =
        FramedScans::AddFramedArches(made, FramedScans::Frame::kYUp, FramedScans::Jaws::kBoth, kYUpTriangles, false);
    made.objects[0]->ResetBoundBox();
    const Point moved = upper->GetBoundBox().GetCenter() - made.objects[0]->GetBoundBox().GetCenter();
    EXPECT_FALSE(window->PlaceModelOnPlaneAction->isEnabled()) << "a placement without a plane";

    // Onto the lower crowns (the preset that looks along -y), then the lower
    // jaw alone: a preset shows the jaws it is made for.
    GLWidget* view = OneView();
    ASSERT_NE(view, nullptr);
    const auto facing = [this, view](const Point& direction) {
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, false, false);
        m.Multiply(Model().GetGlobalMatrix());
        const Point turned = direction.Transform(m) - Point().Transform(m);
        return turned.z / turned.Length();
    };
    bool onto = false;
    for (QAction* preset : {window->FrontViewAction, window->BackViewAction}) {
        ASSERT_NO_FATAL_FAILURE(PresetView(*view, preset));
        onto = facing(Point(0.0f, 1.0f, 0.0f)) < -0.9f;
        if (onto)
            break;
    }
    ASSERT_TRUE(onto) << "no preset view looks onto the lower crowns";
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->ViewMenu, window->LowerJawAction));
    // The tips of the two last molars and of the front incisor.
    std::vector<Point> tips = FramedScans::OcclusalTips(arches.lower, FramedScans::Frame::kYUp);
    ASSERT_EQ(tips.size(), 3u);
    for (Point& tip : tips)
        tip = tip + moved;
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->PlanesMenu, window->HorizontalPlaneAction));
    for (const Point& tip : tips) {
        GeometryObjectPoint on;
        on.point = tip;
        on.objectType = lowerCode;
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, PixelOf(*view, on));
        Settle();
    }
    ASSERT_FALSE(Model().customPlanes.empty());
    ASSERT_TRUE(Model().customPlanes.back()->IsComplete()) << "the three picks made no plane";
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->PlanesMenu, window->HorizontalPlaneAction));
    Shot("1-plane.png");

    const auto boxes = [this]() {
        EXPECT_EQ(Jaws().size(), 2u);
        for (GeometryObject* each : Jaws())
            each->ResetBoundBox();
        const Vreo::Math::Box a = Jaws().front()->GetBoundBox(), b = Jaws().back()->GetBoundBox();
        return std::vector<float>{a.min.x, a.min.y, a.min.z, a.max.x, a.max.y, a.max.z,
                                  b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
    };
    const std::vector<float> lying = boxes();
    const std::vector<Point> lay[2] = {Positions(*Jaws()[0]), Positions(*Jaws()[1])};
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->PlanesMenu, window->PlaceModelOnPlaneAction));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "the placement is not one undo step";
    // Stood up: each jaw's height (z) less than its width, the upper above the lower.
    const auto standing = [this]() {
        const Vreo::Math::Box a = Jaws().front()->GetBoundBox(), b = Jaws().back()->GetBoundBox();
        return a.max.z - a.min.z < 0.6f * (a.max.x - a.min.x) && b.max.z - b.min.z < 0.6f * (b.max.x - b.min.x) &&
               a.GetCenter().z > b.GetCenter().z;
    };
    const std::vector<float> placed = boxes();
    EXPECT_TRUE(standing()) << "the pair is not stood up on the plane";
    // Undo puts both jaws back as they lay, redo stands both up again.
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->EditMenu, window->UndoAction));
    const std::vector<float> undone = boxes();
    for (size_t i = 0; i < lying.size(); ++i)
        EXPECT_NEAR(undone[i], lying[i], 1e-2f)
            << (i < 6 ? "the upper" : "the lower") << " jaw's box " << i % 6 << " after undoing the placement";
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->EditMenu, window->RedoAction));
    const std::vector<float> redone = boxes();
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_NEAR(redone[i], placed[i], 1e-2f)
            << (i < 6 ? "the upper" : "the lower") << " jaw's box " << i % 6 << " after redoing the placement";
    ASSERT_NO_FATAL_FAILURE(PresetView(*view, window->FrontViewAction));
    Shot("2-placed.png");
    Time("1 placed");

    // What the generator knows of the crowns, moved with the jaws: each jaw
    // was moved rigidly, and by the same move as the other.
    Vreo::Math::Matrix move[2];
    for (int jaw = 0; jaw < 2; ++jaw)
        ASSERT_TRUE(MoveBetween(lay[jaw], Positions(*Jaws()[size_t(jaw)]), move[jaw]))
            << "jaw " << jaw << " was not moved rigidly";
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(move[0].m[k], move[1].m[k], 1e-3) << "the jaws were moved apart, element " << k;
    // The plane stays on the lower crowns it was picked on.
    const Vreo::Measurements::CustomPlane* plane = Model().customPlanes.back();
    for (int i = 0; i < 3; ++i) {
        GeometryObjectPoint tip;
        tip.point = tips[size_t(i)].Transform(move[1]);
        tip.objectType = lowerCode;
        Point at;
        ASSERT_TRUE(plane->GetWorldPoint(unsigned(i), at));
        EXPECT_LT((at - World(tip)).Length(), 1.0f) << "the plane's point " << i << " left the crown it was picked on";
    }
    std::vector<Crown> crowns[2];
    Vreo::App::SampleJaw* const sampled[2] = {&arches.upper, &arches.lower};
    for (int jaw = 0; jaw < 2; ++jaw) {
        Vreo::Math::Matrix whole = move[jaw];
        whole.Translate(moved.x, moved.y, moved.z);
        FramedScans::TurnJaw(*sampled[jaw], whole);
        LiftToothPoints(*sampled[jaw]);
        for (const Vreo::App::SampleTooth& tooth : sampled[jaw]->teeth) {
            Crown each;
            each.toothIndex = tooth.toothIndex;
            each.tip = tooth.tip;
            for (const GeometryObjectPoint& pick : tooth.picks)
                each.margin.push_back(pick.point);
            crowns[jaw].push_back(each);
        }
    }
    ASSERT_NO_FATAL_FAILURE(SegmentBothJaws(crowns, 0.33f, {8}));
    // The gum and base of each jaw stay as its rest.
    EXPECT_NE(Model().GetGeometryObjectOfType(0x700), nullptr) << "the upper jaw's rest is gone";
    EXPECT_NE(Model().GetGeometryObjectOfType(0x10700), nullptr) << "the lower jaw's rest is gone";
    std::vector<const Vreo::App::SampleTooth*> all;
    for (const Vreo::App::SampleJaw* jaw : sampled) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            if (tooth.toothIndex != 8)
                all.push_back(&tooth);
        }
    }
    MeasureBracketSetUpAndReopen(all, Point(), QDir(folder.path()).filePath(QStringLiteral("yup.qzt")));
}

// The cephalometry walk's inputs: the tests' small analysis
// (support/smallcephalometry.h) to import and two lateral X-rays (grey, the
// landmarks S, N, A and B as dark dots; the first with a ruler of two white
// marks 200 pixels apart, 100 mm).

const QPoint kLandmarks[4] = {{250, 220}, {560, 180}, {590, 330}, {570, 470}}; // S, N, A, B
const QPoint kRuler[2] = {{100, 560}, {300, 560}};
constexpr int kRulerMillimetres = 100;
constexpr int kXRayGrey = 150;

QString WriteXRay(const QString& path, const QPoint& shift, bool ruler)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(kXRayGrey, kXRayGrey, kXRayGrey));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    for (const QPoint& p : kLandmarks)
        painter.drawEllipse(QPointF(p + shift), 7.0, 7.0);
    if (ruler) {
        painter.setBrush(Qt::white);
        for (const QPoint& p : kRuler)
            painter.drawRect(QRect(p - QPoint(2, 12), QSize(5, 25)));
    }
    painter.end();
    EXPECT_TRUE(image.save(path));
    return path;
}

double AngleAt(const QPointF& a, const QPointF& v, const QPointF& c)
{
    const QPointF p = a - v;
    const QPointF q = c - v;
    const double cosine = (p.x() * q.x() + p.y() * q.y()) / (std::hypot(p.x(), p.y()) * std::hypot(q.x(), q.y()));
    return std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / M_PI;
}

// Answers the modal windows in turn as the user does: each new modal window
// but a file dialog (those are answered by AnswerFileDialog) goes to the next
// handler; what each was is kept ("title|text" of a message box).
class Modals
{
public:
    using Handler = std::function<void(QWidget*)>;
    Modals()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(20);
    }
    void Then(Handler handler) { m_handlers.push_back(std::move(handler)); }
    bool Done() const { return m_handlers.empty() && m_answering.isNull(); }

    // A message box answered with the button.
    static Handler Button(QMessageBox::StandardButton which)
    {
        return [which](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr) << widget->windowTitle().toStdString();
            QAbstractButton* button = box->button(which);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        };
    }

    QStringList seen;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || qobject_cast<QFileDialog*>(modal) != nullptr)
            return;
        if (modal == m_answering || m_handlers.empty())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
        else
            seen << modal->windowTitle();
        std::printf("MODAL %s\n", qPrintable(seen.back()));
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop_front();
        m_answering = modal;
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(0, modal, [this, handler, guard]() {
            handler(guard);
            // A handler that failed leaves no dialog waiting on nobody.
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog != nullptr && dialog->isVisible() &&
                                                                     ::testing::Test::HasFailure())
                dialog->reject();
            m_answering = nullptr;
        });
    }

    QTimer m_timer;
    std::deque<Handler> m_handlers;
    QPointer<QWidget> m_answering;
};

// A line typed into a field as the user types it: everything selected, then the keys.
void TypeInto(QWidget* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The analysis position of a pixel of the X-ray picture: the plane puts the
// picture's centre at the origin, 4 pixels a millimetre, y to the left.
Point XRayPosition(Vreo::Images::InternalImage& picture, const QPointF& pixel)
{
    const QImage* image = picture.GetImage();
    const float w = float(image->width() / 8);
    const float h = float(image->height() / 8);
    return Point(0.0f, w - float(pixel.x()) / 4.0f, h - float(pixel.y()) / 4.0f);
}

// On the sample study: two X-rays added on the picture tab; on the
// cephalometry tab the first calibrated, analysed point by point, its
// results shown, compared with the sample's analysis and printed; a
// definition made in the wizard started on the second; all kept across a
// reopen; each calibration offered for undo at once.
TEST_F(WalkTest, TheCephalometry)
{
    using Vreo::Cephalometry::Cephalometry;
    using Vreo::Components::CephalometryTabWidget;
    using Vreo::Components::PictureInfoDialog;
    using Vreo::Components::PictureTabWidget;
    input = "cephalometry";
    const QDir dir(s_inputs->dir.path());
    const QString study = dir.filePath(QStringLiteral("cephalometry.qzt"));
    ASSERT_TRUE(Vreo::App::WriteSampleStudy(study.toStdWString(), kSampleTriangles));
    const QString definition = dir.filePath(QStringLiteral("walk.xml"));
    {
        QFile file(definition);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TestSupport::kSmallCephalometry);
    }
    const QPoint kShift(30, 20);
    const QString lateral = WriteXRay(dir.filePath(QStringLiteral("lateral.png")), QPoint(), true);
    const QString later = WriteXRay(dir.filePath(QStringLiteral("later.png")), kShift, false);
    Modals modals;
    ASSERT_NO_FATAL_FAILURE(Open(study));
    PictureTabWidget* pictures = nullptr;
    CephalometryTabWidget* tab = nullptr;

    // The view's pixel of a pixel of the X-ray picture.
    const auto XRayPixel = [this](GLWidget& on, Vreo::Images::InternalImage& picture, const QPointF& pixel) {
        Vreo::Math::Matrix m;
        on.GetViewMatrix(m, true, true, true);
        m.Multiply(Model().parameters.globalMatrix);
        const Point p = XRayPosition(picture, pixel).Transform(m);
        const int hw = on.width() / 2;
        const int hh = on.height() / 2;
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    };
    // An entry of a picture's menu on the picture tab: its entry clicked, the
    // menu asked for over it, the entry clicked in the menu.
    const auto PictureMenuEntry = [this](PictureTabWidget& on, Vreo::Images::InternalImage* picture, QAction* action) {
        Vreo::Components::PictureListView* list = on.GetList();
        Vreo::Components::SinglePictureDelegate* entry = nullptr;
        for (Vreo::Components::SinglePictureDelegate* each : list->GetEntries()) {
            if (each->GetPictureIndex() == Vreo::Images::PictureListCreator::GetStudyIndex(window->GetStudy(), picture))
                entry = each;
        }
        ASSERT_NE(entry, nullptr);
        list->GetScrollArea()->ensureWidgetVisible(entry);
        Settle();
        const QPoint middle(entry->width() / 2, std::min(entry->height() / 2, 40));
        QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, middle);
        Settle();
        bool clicked = false;
        QTimer::singleShot(100, [&clicked, action]() {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            MenuClicks::ClickEntry(menu, action);
            clicked = true;
        });
        // What a right click gives the widget under it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, middle, entry->mapToGlobal(middle));
        QApplication::sendEvent(entry, &event);
        Settle();
        ASSERT_TRUE(clicked) << "no menu over the picture";
    };

    // 1. The definition imported from the File menu.
    const QString folder = QString::fromStdWString(Vreo::ApplicationSettings::Settings::GetCephalometryFolder());
    // The test program's own folder: a repeat starts without this test's definitions.
    for (const char* name : {"walk.xml", "Mini.xml"})
        QFile::remove(QDir(folder).filePath(QLatin1String(name)));
    AnswerFileDialog(definition);
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window->FileMenu, window->ImportCefalometryAction));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFileInfo::exists(QDir(folder).filePath("walk.xml")); },
                                TestSupport::kWindowWaitMs));
    Time("1 definition imported");

    // 2. The picture tab adds both X-rays as cephalograms, each an undo step at once.
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabPicturesAction, pictures));
    const auto addPicture = [&](const QString& file, const QString& name) {
        const size_t before = Model().pictures.size();
        AnswerFileDialog(file);
        // The sample's current model is not its first: the picture goes to it.
        modals.Then([](QWidget* widget) {
            auto* where = qobject_cast<Vreo::Components::WhereAddResources*>(widget);
            ASSERT_NE(where, nullptr) << widget->windowTitle().toStdString();
            QTest::mouseClick(where->GetActiveButton(), Qt::LeftButton);
        });
        modals.Then([name](QWidget* widget) {
            auto* info = qobject_cast<PictureInfoDialog*>(widget);
            ASSERT_NE(info, nullptr) << widget->windowTitle().toStdString();
            QTest::mouseClick(info->GetKindButton(7), Qt::LeftButton);
            TypeInto(info->GetNameEdit(), name);
            ASSERT_NO_FATAL_FAILURE(TypePictureDate(info));
            QTest::mouseClick(info->GetConfirmButton(), Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Press(pictures->AddPictureAction));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return Model().pictures.size() == before + 1; }, TestSupport::kWindowWaitMs));
        EXPECT_EQ(QString::fromStdWString(Model().pictures.back()->GetName()), name);
        EXPECT_TRUE(window->UndoAction->isEnabled()) << "no undo right after \"Add picture\"";
    };
    ASSERT_NO_FATAL_FAILURE(addPicture(lateral, QStringLiteral("Lateral one")));
    ASSERT_NO_FATAL_FAILURE(addPicture(later, QStringLiteral("Lateral two")));
    Vreo::Images::InternalImage* first = Model().pictures[Model().pictures.size() - 2];
    Vreo::Images::InternalImage* second = Model().pictures.back();
    Vreo::Images::InternalImage* sampleXRay = Vreo::Geometry::GetXRayPicture(Model());
    ASSERT_NE(sampleXRay, nullptr);
    ASSERT_NE(sampleXRay->cephalometry, nullptr);
    // The first becomes the cephalogram from its entry's menu.
    ASSERT_NO_FATAL_FAILURE(PictureMenuEntry(*pictures, first, pictures->SetAsCephalogramAction));
    EXPECT_EQ(Vreo::Geometry::GetXRayPicture(Model()), first);
    Shot("c2-pictures.png");
    Time("2 pictures added");

    // 3. Start on the cephalometry tab: the X-ray calibrated by two clicks
    // on the ruler's marks and its length.
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabCefalometryAction, tab));
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(tab->GetDefinitions()->currentText(), QStringLiteral("walk.xml"));
    modals.Then(Modals::Button(QMessageBox::Yes));
    ASSERT_NO_FATAL_FAILURE(Click(tab->GetStartButton()));
    ASSERT_TRUE(modals.Done()) << modals.seen.join('\n').toStdString();
    EXPECT_EQ(modals.seen.back(), QStringLiteral("Calibration|Do you want to calibrate picture? Without calibration "
                                                 "linear results of the analysis will be not available"));
    Vreo::Components::ViewPictureWidget* viewer = tab->GetPictureViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab->GetPictureViewerWindow()));
    for (const QPoint& mark : kRuler)
        QTest::mouseClick(viewer->GetPicture(), Qt::LeftButton, Qt::NoModifier, mark);
    TypeInto(viewer->GetLengthBox(), QString::number(kRulerMillimetres));
    ASSERT_NO_FATAL_FAILURE(Click(viewer->GetCalibrateButton()));
    ASSERT_TRUE(viewer->IsCalibrated());
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    ASSERT_NO_FATAL_FAILURE(Click(viewer->GetOkButton()));
    // 4 pixels a millimetre: the ruler's 200 pixels were 100 mm.
    const double scale = 4.0 * kRulerMillimetres / (kRuler[1].x() - kRuler[0].x());
    EXPECT_TRUE(first->IsCalibrated());
    EXPECT_EQ(first->GetImage()->size(), QSize(int(800 * scale), int(600 * scale)));
    Cephalometry* analysis = first->cephalometry.get();
    ASSERT_NE(analysis, nullptr) << "the calibration did not start the analysis";
    EXPECT_EQ(analysis->GetName(), L"Small");
    EXPECT_EQ(tab->GetNameLabel()->text(), QStringLiteral("Small"));
    EXPECT_EQ(tab->GetToolBox()->currentIndex(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2) << "the calibration and the start, a step each";
    EXPECT_TRUE(window->UndoAction->isEnabled()) << "the calibration leaves the undo button off";
    // Undo takes the start back, redo brings it again.
    ASSERT_NO_FATAL_FAILURE(Press(window->UndoAction));
    EXPECT_EQ(first->cephalometry, nullptr);
    ASSERT_NO_FATAL_FAILURE(Press(window->RedoAction));
    analysis = first->cephalometry.get();
    ASSERT_NE(analysis, nullptr);
    Shot("c3-started.png");
    Time("3 calibrated and started");

    // 4. Every point placed by a right click on its landmark in the view.
    const QImage bare = Shot("c4-before.png");
    std::vector<QPoint> clicked;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(analysis->currentPointIndex, i);
        const QPoint at = XRayPixel(*view, *first, QPointF(kLandmarks[i]) * scale);
        ASSERT_TRUE(view->rect().contains(at)) << at.x() << "," << at.y();
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
        Settle();
        ASSERT_TRUE(analysis->points[size_t(i)].placed);
        const Point placed = analysis->points[size_t(i)].position;
        const Point wanted = XRayPosition(*first, QPointF(kLandmarks[i]) * scale);
        EXPECT_LT((placed - wanted).Length(), 0.5f) << placed.y << "," << placed.z << " for " << wanted.y << ","
                                                     << wanted.z;
        clicked.push_back(at);
    }
    EXPECT_TRUE(analysis->AreAllPointsPlaced());
    const QImage placedShot = Shot("c4-placed.png");
    for (const QPoint& at : clicked)
        EXPECT_GT(Changed(bare, placedShot, *view, Around(at, 10)), 0) << "no point drawn at " << at.x() << "," << at.y();
    Time("4 points placed");

    // The tool box's page shown by a click on its title.
    const auto ShowPage = [this, tab](const QString& title) {
        for (QAbstractButton* button : tab->GetToolBox()->findChildren<QAbstractButton*>()) {
            if (button->text() == title && button->isVisible()) {
                ASSERT_NO_FATAL_FAILURE(Click(button));
            }
        }
        ASSERT_EQ(tab->GetToolBox()->itemText(tab->GetToolBox()->currentIndex()), title);
    };
    // 5. Results: the values of the landmarks, the live table, a diagnosis typed.
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Cephalometry wizard")));
    // While soft tissue is drawn, "Rotate object" and "Pan object" are on for
    // the X-ray picture's handles, though the models are not shown.
    EXPECT_FALSE(window->RotateObjectAction->isEnabled());
    EXPECT_FALSE(window->TranslateObjectAction->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Press(tab->GetDrawSoftTissueAction()));
    EXPECT_TRUE(window->RotateObjectAction->isEnabled());
    EXPECT_TRUE(window->TranslateObjectAction->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Press(tab->GetDrawSoftTissueAction()));
    EXPECT_FALSE(window->RotateObjectAction->isEnabled());
    EXPECT_FALSE(window->TranslateObjectAction->isEnabled());
    modals.Then(Modals::Button(QMessageBox::No));
    ASSERT_NO_FATAL_FAILURE(Click(tab->GetResultsButton()));
    ASSERT_TRUE(modals.Done());
    EXPECT_EQ(modals.seen.back(), QStringLiteral("Results|Do you want to add results picture?"));
    const double mm = double(kRulerMillimetres) / (kRuler[1].x() - kRuler[0].x());
    const QPointF S(kLandmarks[0]), N(kLandmarks[1]), A(kLandmarks[2]), B(kLandmarks[3]);
    const QPointF M = (S + N) / 2.0;
    // SNA the outer angle ("Angle" 0), SN/NA the angle between S to N and N to A.
    const struct {
        const char* name;
        const char* sign;
        double value;
        double tolerance;
    } values[] = {{"SNA", "SNA", 360.0 - AngleAt(S, N, A), 0.3},
                  {"S-N", "S-N", std::hypot(N.x() - S.x(), N.y() - S.y()) * mm, 0.3},
                  {"SN-NA", "SN/NA", 180.0 - AngleAt(S, N, A), 0.3},
                  {"M-B", "M-B", std::hypot(B.x() - M.x(), B.y() - M.y()) * mm, 0.3}};
    const QString table = QString::fromStdWString(Vreo::Utils::StringUtils::HtmlGetTable());
    std::vector<QString> shown;
    for (const auto& v : values) {
        SCOPED_TRACE(v.sign);
        const Vreo::Cephalometry::CephalometryFunction* f = nullptr;
        for (const auto& each : analysis->functions) {
            if (each.sign == QString::fromLatin1(v.sign).toStdWString())
                f = &each;
        }
        ASSERT_NE(f, nullptr);
        const float value = analysis->GetFunctionValue(f->task, f->arg1, f->arg2, f->arg3, f->arg4, f->angle, false);
        EXPECT_NEAR(value, v.value, v.tolerance);
        shown.push_back(QLocale().toString(double(value), 'f', 2));
        EXPECT_TRUE(table.contains(QStringLiteral(">") + shown.back() + QStringLiteral("<")))
            << shown.back().toStdString() << " not in the result table";
    }
    Vreo::Components::CephalometryLiveTable* live = tab->GetLiveTable();
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(live->isVisible());
    const QString diagnosis = QStringLiteral("Class II by the walk");
    QTest::mouseClick(live->GetDiagnosis()->viewport(), Qt::LeftButton);
    QTest::keyClicks(live->GetDiagnosis(), diagnosis);
    EXPECT_EQ(analysis->diagnosisText, diagnosis.toStdWString());
    EXPECT_TRUE(tab->GetPrintButton()->isEnabled());
    Shot("c5-results.png");
    Time("5 results");

    // 6. Compared with the sample's analysis by Sella and Nasion.
    const auto ChooseEntry = [this](Vreo::Components::PictureListView* list, Vreo::Images::InternalImage* picture) {
        const int32_t index = Vreo::Images::PictureListCreator::GetStudyIndex(window->GetStudy(), picture);
        for (Vreo::Components::SinglePictureDelegate* each : list->GetEntries()) {
            if (each->GetPictureIndex() == index) {
                list->GetScrollArea()->ensureWidgetVisible(each);
                Settle();
                QTest::mouseClick(each, Qt::LeftButton, Qt::NoModifier, QPoint(each->width() / 2, 20));
                Settle();
            }
        }
        ASSERT_TRUE(list->HasCurrentPicture());
        ASSERT_EQ(list->GetCurrentPicture(), index);
    };
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Compare cephalometries")));
    const QImage uncompared = Shot("c6-before.png");
    ASSERT_NO_FATAL_FAILURE(ChooseEntry(tab->GetCompareToList(), first));
    ASSERT_NO_FATAL_FAILURE(ChooseEntry(tab->GetCompareWithList(), sampleXRay));
    for (int row : {0, 1}) {
        modals.Then([row](QWidget* widget) {
            const QList<QListWidget*> lists = widget->findChildren<QListWidget*>();
            ASSERT_EQ(lists.size(), 2) << widget->windowTitle().toStdString();
            for (QListWidget* list : lists) {
                QListWidgetItem* item = list->item(row);
                ASSERT_NE(item, nullptr);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(item).center());
            }
            for (QPushButton* button : widget->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Choose"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
    }
    ASSERT_NO_FATAL_FAILURE(Click(tab->GetCompareButton()));
    ASSERT_TRUE(modals.Done());
    EXPECT_EQ(modals.seen.mid(modals.seen.size() - 2),
              (QStringList{"Choose first calibration point", "Choose second calibration point"}));
    Cephalometry* compared = Vreo::Geometry::GetComparedCephalometry(Model());
    ASSERT_EQ(compared, sampleXRay->cephalometry.get());
    // The sample's Sella on ours, its Nasion on our line S-N.
    const auto Superimposed = [compared](int point) {
        return compared->points[size_t(point)].position.Transform(compared->compareMatrix) + compared->compareOffset;
    };
    const Point ownS = analysis->points[0].position;
    const Point ownN = analysis->points[1].position;
    EXPECT_LT((Superimposed(0) - ownS).Length(), 1e-3f);
    Point along = Superimposed(1) - ownS;
    Point line = ownN - ownS;
    along.Normalize();
    line.Normalize();
    EXPECT_NEAR(along.y * line.y + along.z * line.z, 1.0f, 1e-4f);
    const QImage superimposed = Shot("c6-compared.png");
    // Where the compared A and B are drawn: with their labels when the points
    // are shown; nothing once "Show points" is off or the page is left.
    const auto comparedDrawn = [&](const QImage& shot) {
        int drawn = 0;
        for (int point : {2, 3}) {
            Vreo::Math::Matrix m;
            view->GetViewMatrix(m, true, true, true);
            m.Multiply(Model().parameters.globalMatrix);
            const Point p = Superimposed(point).Transform(m);
            const QPoint at(int(std::lround(view->width() / 2 * (1 + p.x))),
                            int(std::lround(view->height() / 2 * (1 - p.y))));
            drawn += Changed(uncompared, shot, *view, Around(at, 6)) > 0 ? 1 : 0;
        }
        return drawn;
    };
    EXPECT_EQ(comparedDrawn(superimposed), 2) << "the compared points are not drawn";
    ASSERT_NO_FATAL_FAILURE(Press(tab->GetShowPointsAction()));
    EXPECT_FALSE(tab->GetShowPointsAction()->isChecked());
    EXPECT_EQ(comparedDrawn(Shot("c6-no-points.png")), 0) << "\"Show points\" off still draws the compared points";
    ASSERT_NO_FATAL_FAILURE(Press(tab->GetShowPointsAction()));
    EXPECT_TRUE(tab->GetShowPointsAction()->isChecked());
    EXPECT_EQ(comparedDrawn(Shot("c6-points-again.png")), 2);
    Time("6 compared");

    // 7. Print: result.pdf with the heading and the result rows.
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Cephalometry wizard")));
    EXPECT_EQ(comparedDrawn(Shot("c7-wizard-page.png")), 0) << "the comparison is drawn after its page is left";
    const QString pdf = dir.filePath(QStringLiteral("result.pdf"));
    AnswerFileDialog(pdf);
    modals.Then([](QWidget* widget) {
        auto* name = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(name, nullptr) << widget->windowTitle().toStdString();
        TypeInto(name->findChild<QLineEdit*>(), QStringLiteral("Anna Walk"));
        QTest::keyClick(name->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    modals.Then(Modals::Button(QMessageBox::No));
    ASSERT_NO_FATAL_FAILURE(Click(tab->GetPrintButton()));
    ASSERT_TRUE(QTest::qWaitFor([&modals]() { return modals.Done(); }, TestSupport::kWindowWaitMs))
        << modals.seen.join('\n').toStdString();
    EXPECT_EQ(modals.seen.back(), QStringLiteral("Open result file|Do you want to open the result file?"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Anna Walk -- cephalometry.qzt"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("\n *Small *\n")))) << printed.toStdString();
    for (size_t i = 0; i < shown.size(); ++i) {
        const QRegularExpression row(QStringLiteral("%1 +%2 +(mm|deg) +%3 ")
                                         .arg(QRegularExpression::escape(QLatin1String(values[i].name)),
                                              QRegularExpression::escape(QLatin1String(values[i].sign)),
                                              QRegularExpression::escape(shown[i])));
        EXPECT_TRUE(printed.contains(row)) << values[i].name << " " << shown[i].toStdString() << "\n"
                                           << printed.toStdString();
    }
    // A copy for a look beside the screenshots.
    const QString shots = QDir(QStringLiteral(MIROVA_WALK_SHOTS)).filePath(QString::fromStdString("walk-" + input));
    QFile::remove(QDir(shots).filePath(QStringLiteral("result.pdf")));
    QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("result.pdf")));
    Time("7 printed");

    // 8. The wizard: a small definition (three points, one distance);
    // Finish saves it under the name typed, without its ending, and the tab
    // lists it. Started on the second X-ray, its points placed.
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Base")));
    AnswerFileDialog(QDir(folder).filePath(QStringLiteral("Mini")));
    modals.Then([](QWidget* widget) {
        auto* wizard = qobject_cast<Vreo::Components::CephalometryWizard*>(widget);
        ASSERT_NE(wizard, nullptr) << widget->windowTitle().toStdString();
        const auto next = [wizard]() {
            // The pages refresh their Next as the mouse comes over the wizard.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(wizard, &enter);
            QTest::mouseMove(wizard, QPoint(wizard->width() / 2, 10));
            QAbstractButton* button = wizard->button(QWizard::NextButton);
            ASSERT_TRUE(button->isEnabled()) << "page " << wizard->currentId();
            const int page = wizard->currentId();
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(wizard->currentId(), page + 1);
        };
        TypeInto(wizard->GetNameEdit(), QStringLiteral("Mini"));
        ASSERT_NO_FATAL_FAILURE(next());
        for (const char* point : {"Porion", "Orbitale", "Menton"}) {
            TypeInto(wizard->Points().name, QLatin1String(point));
            TypeInto(wizard->Points().sign, QLatin1String(point).left(2));
            QTest::mouseClick(wizard->Points().add, Qt::LeftButton);
        }
        ASSERT_EQ(wizard->Points().list->count(), 3);
        ASSERT_NO_FATAL_FAILURE(next());
        ASSERT_NO_FATAL_FAILURE(next());
        // The kind and the two points chosen by the keys on their boxes.
        const auto pick = [](QComboBox* box, int index) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(box, Qt::Key_Down);
            ASSERT_EQ(box->currentIndex(), index);
        };
        const auto& f = wizard->Functions();
        ASSERT_NO_FATAL_FAILURE(pick(f.kind, 1));
        TypeInto(f.name, QStringLiteral("Po-Or length"));
        TypeInto(f.sign, QStringLiteral("Po-Or"));
        ASSERT_NO_FATAL_FAILURE(pick(f.args[0], 1));
        ASSERT_NO_FATAL_FAILURE(pick(f.args[1], 2));
        QTest::mouseClick(f.add, Qt::LeftButton);
        ASSERT_EQ(f.list->count(), 1);
        ASSERT_NO_FATAL_FAILURE(next());
        QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Press(tab->GetAddNewAction()));
    ASSERT_TRUE(modals.Done()) << modals.seen.join('\n').toStdString();
    EXPECT_EQ(modals.seen.back(), QStringLiteral("Creating cephalometry"));
    ASSERT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Mini.xml"))));
    ASSERT_NO_FATAL_FAILURE(Choose(tab->GetDefinitions(), QStringLiteral("Mini.xml")));
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabPicturesAction, pictures));
    ASSERT_NO_FATAL_FAILURE(PictureMenuEntry(*pictures, second, pictures->SetAsCephalogramAction));
    ASSERT_EQ(Vreo::Geometry::GetXRayPicture(Model()), second);
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabCefalometryAction, tab));
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Base")));
    ASSERT_EQ(tab->GetDefinitions()->currentText(), QStringLiteral("Mini.xml"));
    modals.Then(Modals::Button(QMessageBox::No)); // no calibration
    ASSERT_NO_FATAL_FAILURE(Click(tab->GetStartButton()));
    ASSERT_TRUE(modals.Done()) << modals.seen.join('\n').toStdString();
    Cephalometry* mini = second->cephalometry.get();
    ASSERT_NE(mini, nullptr) << "the wizard's definition does not start";
    EXPECT_EQ(mini->GetName(), L"Mini");
    EXPECT_EQ(tab->GetNameLabel()->text(), QStringLiteral("Mini"));
    ASSERT_EQ(mini->points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QPoint at = XRayPixel(*view, *second, QPointF(kLandmarks[i] + kShift));
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
        Settle();
        EXPECT_LT((mini->points[size_t(i)].position - XRayPosition(*second, QPointF(kLandmarks[i] + kShift))).Length(),
                  0.5f);
    }
    EXPECT_TRUE(mini->AreAllPointsPlaced());
    Shot("c8-mini.png");
    Time("8 wizard");

    // 9. Save, close, reopen: both analyses, the calibration and the
    // diagnosis kept; the X-ray drawn at once, the analysis named.
    struct Kept
    {
        std::wstring name;
        std::vector<std::tuple<float, float, bool>> points;
        std::wstring diagnosis;
        bool calibrated;
        QSize size;
    };
    const auto keep = [](Vreo::Images::InternalImage* picture) {
        Kept k;
        const Cephalometry* c = picture->cephalometry.get();
        if (c != nullptr) {
            k.name = c->GetName();
            for (const auto& p : c->points)
                k.points.emplace_back(p.position.y, p.position.z, p.placed);
            k.diagnosis = c->diagnosisText;
        }
        k.calibrated = picture->IsCalibrated();
        k.size = picture->GetImage() != nullptr ? picture->GetImage()->size() : QSize();
        return k;
    };
    const auto same = [](const Kept& a, const Kept& b) {
        return a.name == b.name && a.points == b.points && a.diagnosis == b.diagnosis && a.calibrated == b.calibrated &&
               a.size == b.size;
    };
    const Kept firstKept = keep(first);
    const Kept secondKept = keep(second);
    const size_t count = Model().pictures.size();
    ASSERT_NO_FATAL_FAILURE(SaveCloseReopen(QString()));
    ASSERT_EQ(Model().pictures.size(), count);
    first = Model().pictures[count - 2];
    second = Model().pictures[count - 1];
    EXPECT_TRUE(same(keep(first), firstKept)) << "the first analysis or its picture changed";
    EXPECT_TRUE(same(keep(second), secondKept)) << "the wizard's analysis or its picture changed";
    EXPECT_EQ(first->cephalometry->diagnosisText, diagnosis.toStdWString());
    EXPECT_TRUE(first->IsCalibrated());
    EXPECT_FALSE(second->IsCalibrated());
    EXPECT_EQ(Vreo::Geometry::GetXRayPicture(Model()), second);
    ASSERT_NO_FATAL_FAILURE(ShowTabOf(window->ShowTabCefalometryAction, tab));
    view = window->GetOneViewWidget()->GetViews().front();
    const QImage reopened = Shot("c9-reopened.png");
    // The picture's grey round the landmarks and their dark dots where they lie.
    int grey = 0;
    int dark = 0;
    for (int i = 0; i < 4; ++i) {
        const QPoint at = XRayPixel(*view, *second, QPointF(kLandmarks[i] + kShift));
        dark += Pixels(reopened, *view, Around(at, 2), [](QRgb p) { return qGray(p) < 60; }) > 0 ? 1 : 0;
        grey += Pixels(reopened, *view, QRect(at + QPoint(15, 15), QSize(5, 5)),
                       [](QRgb p) { return qGray(p) > kXRayGrey * 3 / 4 && qGray(p) < kXRayGrey + 20; });
    }
    EXPECT_EQ(dark, 4) << "the landmarks are not drawn after the reopen";
    EXPECT_GT(grey, 80) << "the X-ray is not drawn after the reopen";
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Cephalometry wizard")));
    EXPECT_EQ(tab->GetNameLabel()->text(), QStringLiteral("Mini")) << "the analysis is not named after the reopen";
    Time("9 save and reopen");

    // 10. The reopened study has no undo step. The second X-ray calibrated
    // from a new start (Porion to Orbitale typed as 50 mm), the finished
    // analysis kept: the calibration alone is the undo step, and the undo
    // button offers it.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    ASSERT_FALSE(window->UndoAction->isEnabled());
    ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Base")));
    modals.Then(Modals::Button(QMessageBox::Yes));
    ASSERT_NO_FATAL_FAILURE(Click(tab->GetStartButton()));
    ASSERT_TRUE(modals.Done()) << modals.seen.join('\n').toStdString();
    viewer = tab->GetPictureViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab->GetPictureViewerWindow()));
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(viewer->GetPicture(), Qt::LeftButton, Qt::NoModifier, kLandmarks[i] + kShift);
    TypeInto(viewer->GetLengthBox(), QStringLiteral("50"));
    ASSERT_NO_FATAL_FAILURE(Click(viewer->GetCalibrateButton()));
    modals.Then(Modals::Button(QMessageBox::No)); // the finished analysis stays
    ASSERT_NO_FATAL_FAILURE(Click(viewer->GetOkButton()));
    ASSERT_TRUE(modals.Done()) << modals.seen.join('\n').toStdString();
    EXPECT_EQ(modals.seen.back(),
              QStringLiteral("Overwrite|Do you want overwrite present cephalometry that was done on this picture?"));
    EXPECT_TRUE(second->IsCalibrated());
    EXPECT_EQ(second->cephalometry->GetName(), L"Mini");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_TRUE(window->UndoAction->isEnabled()) << "the calibration's undo step is not offered";
    Time("10 calibrated again");

    // 11. The same from the picture tab: undone, then the first X-ray
    // calibrated again from its entry's menu (S to N as 150 mm).
    ASSERT_NO_FATAL_FAILURE(Press(window->UndoAction));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    ASSERT_FALSE(window->UndoAction->isEnabled());
    ASSERT_NO_FATAL_FAILURE(ShowTab(window->ShowTabPicturesAction, pictures));
    ASSERT_NO_FATAL_FAILURE(PictureMenuEntry(*pictures, first, pictures->CalibratePictureAction));
    viewer = pictures->GetCalibrationViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer->window()));
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(viewer->GetPicture(), Qt::LeftButton, Qt::NoModifier, kLandmarks[i] * scale);
    TypeInto(viewer->GetLengthBox(), QStringLiteral("150"));
    ASSERT_NO_FATAL_FAILURE(Click(viewer->GetCalibrateButton()));
    const QSize before = first->GetImage()->size();
    ASSERT_NO_FATAL_FAILURE(Click(viewer->GetOkButton()));
    EXPECT_NE(first->GetImage()->size(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_TRUE(window->UndoAction->isEnabled()) << "the picture tab's calibration is not offered for undo";
    Time("11 calibrated on the picture tab");
}

} // namespace
