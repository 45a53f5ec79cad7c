// The main window's print commands and pages: the previews opened by the
// menu actions, the true-size model pages and the occlusion page measured on
// the rasterised PDF, and the pages of the current view layout.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/sharedmainwindowtest.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"
#include "studies/study.h"
#include "support/pdfwords.h"
#include "utils/reporttext.h"
#include "views/baseviewwidget.h"
#include "views/viewrenderflags.h"

#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QLineEdit>
#include <QMarginsF>
#include <QMessageBox>
#include <QFileDialog>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Vreo::Studies::Study;

namespace {

// Type codes given to AddCube: the upper cube carries zero and the lower one 0x10000, and the
// views and the occlusion page tell the two jaws apart by them.
constexpr int32_t kUpperTooth = 0x0;      // upper jaw model
constexpr int32_t kLowerTooth = 0x10000; // lower jaw model
// Some checks scale by kDpi / 25.4, but others hold plain pixel numbers such as 200 for 20 mm or
// 10 for 1 mm. Another resolution here means changing those numbers too.
constexpr int kDpi = 254; // 10 pixels per millimetre

// Inclusive pixel bounds of the ink found by InkBox. The minimum starts at INT_MAX and the maximum
// at -1, so the first pixel found sets all four sides. With no ink, count stays 0 and Width()
// gives -INT_MAX, which fails a size check instead of passing for a small picture.
struct Box
{
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
    long count = 0;
    // Both ends belong to the box, hence the + 1: columns 10 to 209 are 200 pixels wide.
    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
    // The + 1 takes the middle between the outer edges of the pixels, which makes it comparable
    // with image.width() / 2.0. Columns 10 to 209 give 220 / 2.0 = 110, the exact middle of an
    // image 220 pixels wide.
    double CentreX() const { return (minX + maxX + 1) / 2.0; }
    double CentreY() const { return (minY + maxY + 1) / 2.0; }
};

// Pixels that are not near-white.
Box InkBox(const QImage& image, const QRect& within = QRect())
{
    // A default QRect stands for the whole image. A given one must lie inside the image, as its
    // pixels are read without a bounds check here. QRect counts right() and bottom() as its last
    // pixels, so the loops run up to and including them.
    const QRect r = within.isNull() ? image.rect() : within;
    Box box;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // One channel below 230 is enough, so a bright yellow with little blue counts as ink,
            // while a faint grey of 235 left by smoothing does not.
            if (qRed(p) < 230 || qGreen(p) < 230 || qBlue(p) < 230) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
                ++box.count;
            }
        }
    }
    return box;
}

// The path most of these tests share: OpenCubeStudy puts a model of known size into the window,
// PaintAndRaster lets one of the window's paint methods print it to a PDF, Raster turns that into
// an image of 10 pixels per millimetre, and InkBox measures it. The settings, the history and the
// render flags are single instances that outlive a test, so what a test changes there has to be
// put back for the next one.
class MainWindowPrintingTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A ruler drawn into a render would be ink as well and would widen the boxes measured from
        // it.
        Settings::GetInstance()->ShowRuler = false;
        // Flat faces seen face-on would be all highlight.
        m_shining = Settings::GetInstance()->ShowShiningModel;
        // The value was kept in m_shining just before, and TearDown writes it back.
        Settings::GetInstance()->ShowShiningModel = false;
        // Each test begins with no study and an empty history. The tests of commands without a
        // study rely on the first, and the undo counts they compare hold just their own steps
        // thanks to the second.
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
        Settings::GetInstance()->ShowShiningModel = m_shining;
        // Filled by the one test that changes the background colour. The restoring is done here
        // and not at that test's end because a failed ASSERT leaves the test body early, while
        // TearDown still runs.
        if (m_savedBackground.has_value())
            Settings::GetInstance()->Colors.insert_or_assign(0, *m_savedBackground);
        m_savedBackground.reset();
    }

    // Builds a cube object from the fixture mesh and adds it to the model's list. The origin is
    // the cube's lowest corner, not its middle: size 20 at (-10, -10, -10) spans -10 to 10 on each
    // axis. The returned pointer is the one held in model.objects, and the fixture does not delete
    // it.
    static GeometryObject* AddCube(Vreo::Geometry::Geometry& model, int32_t typeCode, float size, const Point& origin)
    {
        auto* cube = new GeometryObject(&model, false);
        cube->SetTypeCode(typeCode);
        const MeshFixtures::Mesh mesh = MeshFixtures::Cube(size, origin);
        // The arrays must exist in the mesh's sizes before the copies below, since std::copy
        // writes through the raw pointers without checking room. EXPECT is used because gtest's
        // ASSERT macros do not compile in a function that returns a value.
        EXPECT_TRUE(cube->CreateVertices(mesh.VertexCount()));
        EXPECT_TRUE(cube->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        // Comes after both copies, so that the refresh works on the filled arrays and not on
        // freshly created ones.
        cube->RefreshMesh();
        cube->AddObserver(&model);
        model.objects.push_back(cube);
        return cube;
    }

    // A study whose model is one 20 mm upper cube (and a lower one below it).
    Vreo::Geometry::Geometry& OpenCubeStudy(bool lower = false)
    {
        // The study goes to the window and the fixture keeps no pointer to it. The model returned
        // below belongs to this study, so the reference must not be used after the next SetStudy,
        // including the one in a second OpenCubeStudy call.
        window().SetStudy(new Study(true));
        Vreo::Geometry::Geometry& model = *window().GetStudy()->GetCurrentGeometry();
        model.parameters.globalMatrix = Vreo::Math::Matrix();
        // The renders centre on the model's origin: alone the cube lies around it.
        AddCube(model, kUpperTooth, 20.0f, Point(-10.0f, -10.0f, lower ? 1.0f : -10.0f));
        // With both cubes the upper one spans z from 1 to 21 and the lower one from -21 to -1.
        // That leaves a 2 mm gap with the origin in its middle, which the occlusion page's check
        // of an even gap builds on.
        if (lower)
            AddCube(model, kLowerTooth, 20.0f, Point(-10.0f, -10.0f, -21.0f));
        window().UpdateComponents();
        // Lets the events queued by the new study and the update run before a test paints or
        // measures.
        QApplication::processEvents();
        return model;
    }

    // Paints the page into a PDF of the paper and returns its first page at 254 dpi.
    QImage PaintAndRaster(void (MainWindow::*painter)(QPrinter*), QPageSize::PageSizeId paper,
                          QPageLayout::Orientation orientation, const QString& name)
    {
        // Takes the paint method as a member pointer and calls it directly, so no preview dialog
        // is involved. The printer is set up in full before the call, because the paint method
        // starts drawing on whatever paper and file it finds.
        QPrinter printer(QPrinter::ScreenResolution);
        // Full page puts the coordinate origin at the corner of the paper instead of the corner of
        // the printable area, so the middle of the page is the middle of the sheet.
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(paper));
        printer.setPageOrientation(orientation);
        // The name serves again for the PNG beside the PDF, and tests build the same path to hand
        // the PDF to PrintedPageFaults. Two pages of one test therefore need different names.
        const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
        printer.setOutputFileName(pdf);
        (window().*painter)(&printer);
        // The printer still exists here. The PDF is complete because the file is finished when
        // painting on the printer ends, which has to happen before the paint method returns.
        return Raster(pdf);
    }

    QImage Raster(const QString& pdf)
    {
        // Cuts the four characters of ".pdf", so the path must end in them. With -singlefile,
        // pdftoppm adds just ".png" and no page number: front-a4p.pdf becomes front-a4p.png in the
        // same folder. It also limits the output to one page.
        const QString prefix = pdf.left(pdf.size() - 4);
        QProcess ppm;
        ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, prefix});
        // False as well when pdftoppm cannot be started. The test is then marked as failed but
        // goes on, the image loaded below is null, and callers must check isNull() before they
        // read pixels.
        EXPECT_TRUE(ppm.waitForFinished(60000));
        EXPECT_EQ(ppm.exitCode(), 0) << ppm.readAllStandardError().toStdString();
        QImage image(prefix + QStringLiteral(".png"));
        if (const char* keep = qgetenv("MIROVA_PRINT_SNAPSHOT_DIR").constData(); keep != nullptr && *keep != 0)
            image.save(QDir(QString::fromLocal8Bit(keep)).filePath(QFileInfo(prefix).fileName() + ".png"));
        return image;
    }

    // gtest makes a new fixture object for each test, so every test has its own folder, removed
    // with its contents when the object goes.
    QTemporaryDir m_dir;
    std::optional<Vreo::Math::Color> m_savedBackground;
    bool m_shining = false;
};

// Closes the first print preview that comes up and hands it to the check;
// the timer goes with the returned handle.
std::unique_ptr<QTimer> AnswerPreview(std::function<void(QPrintPreviewDialog&)> check, bool* seen)
{
    // A modal preview blocks the call that opens it, so the test cannot act on it from outside. A
    // timer still fires in the dialog's own event loop and can answer from there. The handle must
    // stay alive across the triggering call, and so must the flag and everything the check refers
    // to, because they are used from the timer.
    auto timer = std::make_unique<QTimer>();
    // The slot captures the plain pointer, not the owning handle. The connection belongs to the
    // timer, so destroying the handle ends both together.
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, [raw, check, seen]() {
        // While no modal window is up, or it is of another kind, the cast gives null and the next
        // tick looks again.
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Stopped before the check runs, as a check that processes events could otherwise be
        // entered a second time for the same dialog.
        raw->stop();
        *seen = true;
        check(*dialog);
        // Ends the dialog's event loop, and with it the blocked call that opened the preview.
        dialog->reject();
    });
    raw->start(10);
    return timer;
}

// The rows take both ends of the int32_t range and both sides of the border between the two forms:
// -1 still gives the dash, 0 already gives digits.
TEST(IntToReportText, NegativeIsADashElseTheDigits)
{
    const struct
    {
        int32_t value;
        const char* text;
    } rows[] = {{-1, "-"}, {INT_MIN, "-"}, {0, "0"}, {7, "7"}, {INT_MAX, "2147483647"}};
    for (const auto& row : rows)
        EXPECT_EQ(Vreo::Utils::IntToReportText(row.value), QString::fromLatin1(row.text)) << row.value;
}

TEST_F(MainWindowPrintingTest, TheMenuActionsOpenTheirPreviewsWithTheirDocumentNames)
{
    // Without a study the occlusion command shows nothing.
    bool seen = false;
    {
        // The block ends this timer before the loop below makes its own, so two pollers do not
        // compete for one dialog.
        const auto answer = AnswerPreview([](QPrintPreviewDialog&) {}, &seen);
        window().PrintOcclusionActionTriggered();
        // Five ticks of the 10 ms timer, so a preview opened through the event loop after the call
        // would still be noticed.
        QTest::qWait(50);
    }
    EXPECT_FALSE(seen);

    OpenCubeStudy();
    // Read after the study is open, so the comparison at the end covers just the print commands:
    // opening eight previews must not add an undo step.
    const size_t undo = HistoryManager::Instance().GetUndoCount();
    const QString viewName = QString::fromStdWString(Settings::GetApplicationName()) + QStringLiteral(" view");
    // Member pointers let one loop cover all the actions. The five true-size commands share one
    // document name, and both view commands use the name built from the application's name.
    const struct
    {
        QAction* MainWindow::*action;
        QString docName;
    } rows[] = {
        {&MainWindow::Print1To1FrontAction, QStringLiteral("Model 1:1")},
        {&MainWindow::Print1To1LeftAction, QStringLiteral("Model 1:1")},
        {&MainWindow::Print1To1RightAction, QStringLiteral("Model 1:1")},
        {&MainWindow::Print1To1TopAction, QStringLiteral("Model 1:1")},
        {&MainWindow::Print1To1BottomAction, QStringLiteral("Model 1:1")},
        {&MainWindow::PrintOcclusionAction, QStringLiteral("Model occlusion")},
        {&MainWindow::PrintViewAction, viewName},
        {&MainWindow::PrintViewWhiteAction, viewName},
    };
    for (const auto& row : rows) {
        QAction* action = window().*(row.action);
        // QAction::trigger() does nothing on a disabled action, which would show up below as a
        // missing preview without saying why.
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        bool shown = false;
        QString docName;
        bool fullPage = false;
        QSize size;
        // The check copies what it needs out of the dialog, since the dialog may be gone once
        // trigger() returns. The references it captures are to locals of this loop round, which
        // outlive the timer.
        const auto answer = AnswerPreview(
            [&](QPrintPreviewDialog& dialog) {
                docName = dialog.printer()->docName();
                fullPage = dialog.printer()->fullPage();
                size = dialog.size();
            },
            &shown);
        // Returns after AnswerPreview has rejected the dialog, so the copied values can be
        // compared right away.
        action->trigger();
        EXPECT_TRUE(shown) << action->text().toStdString();
        EXPECT_EQ(docName, row.docName) << action->text().toStdString();
        EXPECT_TRUE(fullPage);
        EXPECT_EQ(size, QSize(900, 600));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    const auto& flags = Vreo::Components::ViewRenderFlags::Instance();
    // The flags are one shared instance. One left set by a print would change how the views render
    // afterwards.
    EXPECT_FALSE(flags.whiteBackground || flags.forceOpaqueScreenshot || flags.orthographicOffscreen);
}

// Three directions on four papers give twelve pages. A cube looks the same from each direction, so
// one set of expected numbers fits them all and any difference comes from the paper or the paint
// method.
TEST_F(MainWindowPrintingTest, TrueSizePagesShowTheCubeAtItsSizeInTheMiddleOfEveryPaper)
{
    OpenCubeStudy();
    const struct
    {
        void (MainWindow::*painter)(QPrinter*);
        const char* name;
    } pages[] = {{&MainWindow::paintRequestedPrint1To1Front, "front"},
                 {&MainWindow::paintRequestedPrint1To1Top, "top"},
                 {&MainWindow::paintRequestedPrint1To1Left, "left"}};
    const struct
    {
        QPageSize::PageSizeId id;
        QPageLayout::Orientation orientation;
        const char* name;
    } papers[] = {{QPageSize::A4, QPageLayout::Portrait, "a4p"},
                  {QPageSize::A4, QPageLayout::Landscape, "a4l"},
                  {QPageSize::Letter, QPageLayout::Portrait, "letterp"},
                  {QPageSize::Letter, QPageLayout::Landscape, "letterl"}};
    for (const auto& page : pages) {
        for (const auto& paper : papers) {
            const QString name = QStringLiteral("%1-%2").arg(page.name, paper.name);
            const QImage image = PaintAndRaster(page.painter, paper.id, paper.orientation, name);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            // An empty list means no faults. It is read from the PDF itself, while the checks
            // below measure the raster of the same page.
            const QStringList faults = TestSupport::PrintedPageFaults(m_dir.filePath(name + QStringLiteral(".pdf")));
            EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << "\n" << faults.join(QLatin1Char('\n')).toStdString();
            // QPageSize gives the portrait size whatever the printer's orientation, so landscape
            // swaps the sides.
            const QSizeF mm = QPageSize(paper.id).size(QPageSize::Millimeter);
            const QSizeF expected = paper.orientation == QPageLayout::Portrait ? mm : mm.transposed();
            // A4 portrait is 210 mm wide and gives 210 * 254 / 25.4 = 2100 pixels, landscape 2970.
            // The 2 pixels leave room for rounding of the paper size, and this check shows that
            // the raster's scale can be relied on for the cube below.
            EXPECT_NEAR(image.width(), expected.width() * kDpi / 25.4, 2.0) << name.toStdString();
            const Box box = InkBox(image);
            // The 20 mm cube is 200 pixels at 10 pixels per millimetre.
            EXPECT_NEAR(box.Width(), 200, 5) << name.toStdString();
            EXPECT_NEAR(box.Height(), 200, 5) << name.toStdString();
            // Within 1 mm of the middle of the paper.
            EXPECT_NEAR(box.CentreX(), image.width() / 2.0, 10) << name.toStdString();
            EXPECT_NEAR(box.CentreY(), image.height() / 2.0, 10) << name.toStdString();
        }
    }
    const auto& flags = Vreo::Components::ViewRenderFlags::Instance();
    EXPECT_FALSE(flags.whiteBackground || flags.forceOpaqueScreenshot || flags.orthographicOffscreen);
}

TEST_F(MainWindowPrintingTest, TheOcclusionPageMeetsAtTheMiddleLineAndPutsTheDisplayBack)
{
    // A new study for each mode, so nothing the previous page did to the model reaches the next
    // one.
    for (const int mode : {0, 1, 2}) {
        Vreo::Geometry::Geometry& model = OpenCubeStudy(true);
        model.parameters.occlusionMode = mode;
        // Set to off here and checked after the print: whatever the page needs for its own
        // renders, the user's display choice must come back unchanged.
        model.parameters.occlusionDisplay = false;
        const size_t undo = HistoryManager::Instance().GetUndoCount();
        const QImage image = PaintAndRaster(&MainWindow::paintRequestedPrintOcclusion, QPageSize::A4,
                                            QPageLayout::Portrait, QStringLiteral("occlusion%1").arg(mode));
        ASSERT_FALSE(image.isNull());
        const QStringList faults = TestSupport::PrintedPageFaults(m_dir.filePath(QStringLiteral("occlusion%1.pdf").arg(mode)));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // A4 portrait is 2970 pixels high, so the line lies at 1485. The upper half takes rows 0
        // to 1484 and the lower half the rest, and using height minus middle keeps the last row
        // when the height is odd.
        const int middle = image.height() / 2;
        const Box upper = InkBox(image, QRect(0, 0, image.width(), middle));
        const Box lower = InkBox(image, QRect(0, middle, image.width(), image.height() - middle));
        // Each half is one cube at true size, both centred across.
        EXPECT_NEAR(upper.Width(), 200, 5) << mode;
        EXPECT_NEAR(lower.Width(), 200, 5) << mode;
        EXPECT_NEAR(upper.CentreX(), image.width() / 2.0, 10) << mode;
        EXPECT_NEAR(lower.CentreX(), image.width() / 2.0, 10) << mode;
        // The cubes lie in the middle of their renders, so their gap around the line is even
        // (each edge within two screen pixels of the page, 2.6 pixels here each).
        EXPECT_NEAR(middle - upper.maxY, lower.minY - middle, 11) << mode;
        EXPECT_LT(upper.maxY, middle) << mode;
        EXPECT_GE(lower.minY, middle) << mode;
        EXPECT_FALSE(model.parameters.occlusionDisplay) << mode;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    }
    // A model that shows its contacts still shows them afterwards.
    Vreo::Geometry::Geometry& model = OpenCubeStudy(true);
    model.parameters.occlusionMode = 2;
    model.parameters.occlusionDisplay = true;
    // The image is not looked at, as this call is made for what it leaves in the model's
    // parameters.
    PaintAndRaster(&MainWindow::paintRequestedPrintOcclusion, QPageSize::A4, QPageLayout::Portrait,
                   QStringLiteral("occlusion-shown"));
    EXPECT_TRUE(model.parameters.occlusionDisplay);
    EXPECT_EQ(model.parameters.occlusionMode, 2);
}

TEST_F(MainWindowPrintingTest, ViewPagesKeepAMarginAndOnlyTheWhiteOneIsWhite)
{
    OpenCubeStudy();
    window().OneViewActionTriggered();
    QApplication::processEvents();
    // SetRGB255 replaces the starting white with a dark blue given in steps of 0 to 255. It is far
    // enough from white for InkBox to see the whole picture, background included, as ink.
    Vreo::Math::Color dark(1.0f, 1.0f, 1.0f, 1.0f);
    dark.SetRGB255(20, 30, 120);
    m_savedBackground = Settings::GetInstance()->GetColor(0);
    Settings::GetInstance()->Colors.insert_or_assign(0, dark);
    // Redraws with the new colour before the screen is read. A missing view widget is passed over
    // here and reported by the assertion further down.
    if (auto* active = window().GetActiveViewWidget())
        active->UpdateViews();
    QApplication::processEvents();
    // What the layout shows on screen in its top left corner (the background;
    // the tall view's cube reaches its sides).
    auto* layout = window().GetActiveViewWidget();
    ASSERT_NE(layout, nullptr);
    // ScreenShot hands over a new image, which the unique_ptr deletes.
    const std::unique_ptr<QImage> screen(layout->ScreenShot(layout->GetViewWidth(), layout->GetViewHeight()));
    ASSERT_NE(screen, nullptr);
    const QRgb shown = screen->pixel(3, 3);
    // White would sum to 765 and the colour set above to 170. With a background close to white the
    // comparison of corners and the measuring of the picture below would prove nothing, so the
    // test stops here.
    ASSERT_LT(qRed(shown) + qGreen(shown) + qBlue(shown), 600) << "a background far from white";
    // 10.0 * 254 / 25.4 = 100 pixels.
    const int margin = int(10.0 * kDpi / 25.4); // 10 mm
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white ? "white" : "view");
        const QImage image =
            PaintAndRaster(white ? &MainWindow::paintRequestedPrintViewWhite : &MainWindow::paintRequestedPrintView,
                           QPageSize::A4, QPageLayout::Landscape, white ? QStringLiteral("white") : QStringLiteral("view"));
        ASSERT_FALSE(image.isNull());
        const QStringList faults =
            TestSupport::PrintedPageFaults(m_dir.filePath(white ? QStringLiteral("white.pdf") : QStringLiteral("view.pdf")));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // Blank paper round the picture.
        const int band = margin - 4;
        // Top, bottom, left and right strips. They overlap in the corners, which does no harm
        // because each must hold no ink at all.
        for (const QRect& edge : {QRect(0, 0, image.width(), band), QRect(0, image.height() - band, image.width(), band),
                                  QRect(0, 0, band, image.height()), QRect(image.width() - band, 0, band, image.height())})
            EXPECT_EQ(InkBox(image, edge).count, 0) << edge.x() << "," << edge.y();
        if (white) {
            // No view buttons: their grey-blue faces would be the only tinted pixels on a grey
            // cube over white paper.
            long tinted = 0;
            // A pixel counts when its blue exceeds its red by more than 20. A grey has equal
            // channels and gives 0, whatever its brightness.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    tinted += qBlue(image.pixel(x, y)) - qRed(image.pixel(x, y)) > 20 ? 1 : 0;
            EXPECT_EQ(tinted, 0);
            // On this page the picture's background has the colour of the paper, so InkBox would
            // find the cube and not the picture's outline. The checks below need that outline.
            continue;
        }
        // The picture fills the room inside the margin one way, its proportions kept, in the middle.
        const Box picture = InkBox(image);
        // A4 landscape is 2970 by 2100 pixels, which leaves a room of 2770 by 1900.
        const int roomWidth = image.width() - 2 * margin, roomHeight = image.height() - 2 * margin;
        // A picture that keeps its proportions touches the room's limits in one direction and may
        // fall short in the other, so either match will do. The ratio check that follows rules out
        // a picture stretched to fit.
        EXPECT_TRUE(std::abs(picture.Width() - roomWidth) <= 4 || std::abs(picture.Height() - roomHeight) <= 4)
            << picture.Width() << "x" << picture.Height();
        EXPECT_NEAR(double(picture.Width()) / picture.Height(),
                    double(layout->GetViewWidth()) / layout->GetViewHeight(), 0.02);
        EXPECT_NEAR(picture.CentreX(), image.width() / 2.0, 3);
        EXPECT_NEAR(picture.CentreY(), image.height() / 2.0, 3);
        // The same offset of 3 pixels as in the screen image, so both readings come from the
        // background near the top left corner. The 12 steps of tolerance allow for small colour
        // shifts on the way through the PDF.
        const QRgb corner = image.pixel(picture.minX + 3, picture.minY + 3);
        EXPECT_NEAR(qRed(corner), qRed(shown), 12);
        EXPECT_NEAR(qGreen(corner), qGreen(shown), 12);
        EXPECT_NEAR(qBlue(corner), qBlue(shown), 12);
    }
    const auto& flags = Vreo::Components::ViewRenderFlags::Instance();
    EXPECT_FALSE(flags.whiteBackground || flags.forceOpaqueScreenshot || flags.printedPage);
}

TEST_F(MainWindowPrintingTest, TheWhiteViewPageSetsTheAxisNamesDarkEnoughForPaper)
{
    OpenCubeStudy();
    window().OneViewActionTriggered();
    QApplication::processEvents();
    const bool coordinates = Settings::GetInstance()->ShowCoordinate;
    Settings::GetInstance()->ShowCoordinate = true;
    // A small paper: the view's picture is no larger than the view, so its names are drawn.
    const QImage image = PaintAndRaster(&MainWindow::paintRequestedPrintViewWhite, QPageSize::A6,
                                        QPageLayout::Portrait, QStringLiteral("axes"));
    // Put back before the assertion below, which could leave the test with the setting still
    // changed. TearDown does not restore this one.
    Settings::GetInstance()->ShowCoordinate = coordinates;
    ASSERT_FALSE(image.isNull());
    // The yellow of the "Axial" axis: its line fades on the paper, its name must reach a
    // shade that reads on white (4.5:1 is a luminance of 0.18 at most; the pdf raster
    // softens the glyphs a little).
    const auto linear = [](int v) {
        // Undoes the sRGB curve so that the weighted sum below is a relative luminance: 0 gives 0
        // and 255 gives 1, and a white pixel comes to 1.0.
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Off the cube (its edges black), where a line's yellow would darken on its shade.
    Box cube;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Near-black pixels are taken as the cube's edges, and the box around them as the area
            // the cube covers on the page.
            if (qRed(p) < 30 && qGreen(p) < 30 && qBlue(p) < 30) {
                cube.minX = std::min(cube.minX, x);
                cube.maxX = std::max(cube.maxX, x);
                cube.minY = std::min(cube.minY, y);
                cube.maxY = std::max(cube.maxY, y);
            }
        }
    }
    // The maximum stays at -1 when no such pixel was found, and the rectangle built next would be
    // meaningless.
    ASSERT_GT(cube.maxX, 0);
    // Grown by 4 pixels on each side to take in the softened rim of the edges.
    const QRect off = QRect(QPoint(cube.minX, cube.minY), QPoint(cube.maxX, cube.maxY)).adjusted(-4, -4, 4, 4);
    long yellow = 0, readable = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (off.contains(x, y))
                continue;
            const QRgb p = image.pixel(x, y);
            // Yellow here means red and green each at least 40 above blue and no more than 40
            // apart. (200, 190, 60) passes with 140, 130 and 10, while a grey gives 0 above blue
            // and is skipped.
            if (qRed(p) - qBlue(p) < 40 || qGreen(p) - qBlue(p) < 40 || std::abs(qRed(p) - qGreen(p)) > 40)
                continue;
            ++yellow;
            // Pure yellow (255, 255, 0) comes to 0.2126 + 0.7152 = 0.9278, far too light for
            // paper. A dark yellow such as (120, 110, 0) comes to about 0.15 and counts as
            // readable.
            const double luminance =
                0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
            readable += luminance <= 0.25 ? 1 : 0;
        }
    }
    // Shows that the axes were drawn at all, so that a shortage of readable pixels below can be
    // told from a page without axis names.
    EXPECT_GT(yellow, 0);
    EXPECT_GT(readable, 20) << yellow;
}

// SetUp has left the window without a study, and this test opens none.
TEST_F(MainWindowPrintingTest, PagesWithoutAStudyPaintNothing)
{
    for (auto painter : {&MainWindow::paintRequestedPrint1To1Front, &MainWindow::paintRequestedPrintOcclusion}) {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = m_dir.filePath(QStringLiteral("empty.pdf"));
        printer.setOutputFileName(pdf);
        (window().*painter)(&printer);
        // QPrinter creates its PDF when painting begins, so a missing file shows that the method
        // returned before it started a painter. For the same reason both rounds can use one file
        // name.
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // Passes by returning: without a study the method must leave a null printer untouched.
    window().paintRequestedPrint1To1Top(nullptr);
}


// ---- Measurements report ----

void SetLength(Vreo::Geometry::Geometry& model, int32_t key, float length, bool complete = true)
{
    // Null when the key has no measurement or one of another kind. The ASSERT then leaves this
    // helper but not the test that called it, so the failure carries the key.
    auto* m = dynamic_cast<Vreo::Measurements::PointToPointMeasurement*>(model.GetToothMeasurement(key));
    ASSERT_NE(m, nullptr) << key;
    // Both points lie on the x axis, so their distance is the length itself.
    m->data.points[0].point = Point(0.0f, 0.0f, 0.0f);
    m->data.points[1].point = Point(length, 0.0f, 0.0f);
    m->data.picked[0] = true;
    // An incomplete measurement still has its second point placed at the full distance and just
    // lacks the mark that it was picked. A report that went by the distance alone would wrongly
    // list it.
    m->data.picked[1] = complete;
}

// The final "-" sends the text to standard output, where QProcess collects it until it is read.
QString PdfText(const QString& pdf)
{
    QProcess text;
    // Layout mode keeps a line that ends in "-" apart from the next.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

TEST_F(MainWindowPrintingTest, TheMeasurementsReportListsOnlyCompleteMeasurementsAndThePARScores)
{
    Vreo::Geometry::Geometry& model = OpenCubeStudy();
    // The path serves for its file name, which the report prints as its first line without the
    // folders.
    window().GetStudy()->SetStudyFile(L"/data/cases/case 12.vreo", nullptr);
    SetLength(model, 0, 8.5f);         // tooth 11 width
    SetLength(model, 8, 8.0f, false);  // tooth 21: one point only
    SetLength(model, 76, 10.25f);      // tooth 11 height
    SetLength(model, 44, 22.0f);       // segment 13-14-15
    // The expected values come from the measurements themselves, so the test checks which rows are
    // printed and in what order, not how a length is written.
    const std::wstring width11 = model.GetToothMeasurement(0)->GetValueText();
    const std::wstring height11 = model.GetToothMeasurement(76)->GetValueText();
    // The three calls cover a complete measurement, one with a single picked point and a missing
    // model. The last two give an empty string, so a caller can append the result without testing
    // it.
    EXPECT_EQ(window().ToothMeasurementReportLine(&model, 0, QStringLiteral("Tooth 11")),
              QStringLiteral("Tooth 11: ") + QString::fromStdWString(width11) + QLatin1Char('\n'));
    EXPECT_EQ(window().ToothMeasurementReportLine(&model, 8, QStringLiteral("Tooth 21")), QString());
    EXPECT_EQ(window().ToothMeasurementReportLine(nullptr, 0, QStringLiteral("Tooth 11")), QString());
    const size_t undo = HistoryManager::Instance().GetUndoCount();

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath(QStringLiteral("measurements.pdf"));
    printer.setOutputFileName(pdf);
    window().paintRequestedPrintMeasurements(&printer);
    QStringList lines;
    for (const QString& line : PdfText(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    // Guards the fixed indexes used below.
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("case 12.vreo"));
    // Four digits, two pairs after dots and then a time. Just the form is checked, because the
    // moment of printing differs on each run.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d\\s+\\d\\d:\\d\\d:\\d\\d$"))
                    .match(lines[1].trimmed())
                    .hasMatch())
        << lines[1].toStdString();
    // The rows of complete measurements only, in order, between their headings.
    const QStringList expected = {
        QStringLiteral("Mesio-distal teeth widths:"),
        (QStringLiteral("Tooth 11: ") + QString::fromStdWString(width11)).trimmed(),
        QStringLiteral("Mesio-distal teeth heights:"),
        (QStringLiteral("Tooth 11: ") + QString::fromStdWString(height11)).trimmed(),
        (QStringLiteral("Segment 13-14-15: ") + QString::fromStdWString(model.GetToothMeasurement(44)->GetValueText()))
            .trimmed(),
    };
    // Skips the file name and the time. Comparing five rows in one go also catches an extra row
    // between the headings.
    EXPECT_EQ(lines.mid(2, expected.size()), expected);
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QStringLiteral("Tooth 21"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Measurement Lu"))) << all.toStdString();
    // The words as they follow on the page, a wrapped line joined again.
    const QString flat = TestSupport::Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    // A fresh model has no PAR data and no incisor widths: the lines say so
    // rather than print scores and an index nobody measured.
    for (const char* line :
         {"PARIndex overjet: not measured", "PARIndex centerline: not measured",
          "PARIndex upper right segment: not measured", "PARIndex upper anterior segment: not measured",
          "PARIndex sum: nothing measured", "Tonn: the widths of the eight incisors are not all measured",
          "Bolton entire index: not measured, expected: not measured, deviation: not measured",
          "Bolton partial index: not measured, expected: not measured, deviation: not measured",
          "Korkhaus maxilla expected: not measured, mandible expected: not measured",
          "Korkhaus maxilla deviation: not measured, mandible deviation: not measured",
          "Pont upper incisors sum: not measured, anterior width expected: not measured, posterior "
          "width expected: not measured",
          "Anterio ratio: not measured"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(line)) || flat.contains(QString::fromLatin1(line)))
            << line << "\n"
            << flat.toStdString();
    // No analysis value reads 0 as if measured.
    const QRegularExpressionMatch zero = QRegularExpression(QStringLiteral("[:,] 0 (mm|%)")).match(flat);
    // Finds text such as ": 0 mm" or ", 0 %", the form a value would take if a missing measurement
    // were calculated as zero.
    EXPECT_FALSE(zero.hasMatch()) << zero.captured(0).toStdString() << " in " << flat.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Tonn: 0 %"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("PARIndex sum:110"))) << all.toStdString();
    // Covers the report as well as the single-line calls above: both must read the model without
    // recording a step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    {
        // On the command's full-page printer every word prints whole and apart.
        QPrinter full(QPrinter::ScreenResolution);
        // The printer above kept its margins. With a full page the coordinates start at the
        // paper's corner, so the placing of the text is tested under the other condition too.
        full.setFullPage(true);
        full.setOutputFormat(QPrinter::PdfFormat);
        const QString fullPdf = m_dir.filePath(QStringLiteral("measurements-full.pdf"));
        full.setOutputFileName(fullPdf);
        window().paintRequestedPrintMeasurements(&full);
        const QStringList faults = TestSupport::PrintedPageFaults(fullPdf);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

    // The command's preview is a plain top-level window without the help button.
    bool shown = false;
    Qt::WindowFlags flags;
    QString docName;
    ASSERT_TRUE(window().PrintMeasurementsAction->isEnabled());
    const auto answer = AnswerPreview(
        [&](QPrintPreviewDialog& dialog) {
            // Copied while the dialog is open, for the comparisons after trigger() has returned.
            flags = dialog.windowFlags();
            docName = dialog.printer()->docName();
        },
        &shown);
    window().PrintMeasurementsAction->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(docName, QStringLiteral("Model measurements"));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST_F(MainWindowPrintingTest, TheMeasurementsReportPrintsThePARAndTonnValuesThatWereMeasured)
{
    Vreo::Geometry::Geometry& model = OpenCubeStudy();
    // The eight incisors: upper 8 + 7 + 8 + 7 = 30 mm, lower 5.5 + 6 + 5.5 + 6 = 23 mm.
    for (const auto& [key, width] : std::map<int32_t, float>{
             {0, 8.0f}, {1, 7.0f}, {8, 8.0f}, {9, 7.0f}, {16, 5.5f}, {17, 6.0f}, {24, 5.5f}, {25, 6.0f}})
        SetLength(model, key, width);
    // One contact of the upper right segment 0.5 mm apart (score 0), and the centre line scored 1.
    SetLength(model, 54, 0.5f);
    Vreo::Measurements::PARIndexAnalyse* par = nullptr;
    // The analyses are held by their base type, so the PAR index is found by trying the cast on
    // each.
    for (Vreo::Measurements::Analyse* analyse : model.analyses) {
        if (auto* found = dynamic_cast<Vreo::Measurements::PARIndexAnalyse*>(analyse))
            par = found;
    }
    ASSERT_NE(par, nullptr);
    // The centre line's 1 and the 10 of the upper right segment (0 for the measured contact and 5
    // for each of two unmeasured ones) make the sum of 11 expected at the end.
    par->SetCenterline(1);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath(QStringLiteral("measured.pdf"));
    printer.setOutputFileName(pdf);
    window().paintRequestedPrintMeasurements(&printer);
    QStringList lines;
    for (const QString& line : PdfText(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.trimmed();
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Tonn Maxilla measured 30 mm"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Tonn Mandible measured 23 mm"))) << all.toStdString();
    // 23 / 30 * 100 = 76.6667, the lower sum as a percentage of the upper one.
    EXPECT_TRUE(all.contains(QStringLiteral("Tonn: 76.6667 %"))) << all.toStdString();
    // All eight widths are set, so the notice about missing incisors must be gone.
    EXPECT_FALSE(all.contains(QStringLiteral("not all measured"))) << all.toStdString();
    // Long lines wrap on the page, and simplified() joins them with single spaces. The expected
    // figures in them follow from the upper sum of 30: 30 / 0.85 = 35.2941, 30 / 0.65 = 46.1538,
    // 30 / 1.7 = 17.6471 and 2 less for the mandible, 30 * 0.75 = 22.5.
    const QString flat = TestSupport::Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    // The incisors give the expected values; the lengths and widths not
    // measured stay so, each in its place.
    for (const char* line : {"Pont upper incisors sum: 30 mm, anterior width expected: 35.2941 mm, posterior width "
                             "expected: 46.1538 mm",
                             "Pont maxilla anterior width deviation: not measured, posterior width deviation: not "
                             "measured",
                             "Korkhaus maxilla expected: 17.6471 mm, mandible expected: 15.6471 mm",
                             "Korkhaus maxilla deviation: not measured, mandible deviation: not measured",
                             "Popovich maxilla expected: 22.5 mm, left side measured: not measured, left side "
                             "deviation: not measured",
                             "Bolton entire index: not measured"})
        EXPECT_TRUE(flat.contains(QString::fromLatin1(line))) << line << "\n" << flat.toStdString();
    // The measured group with its unmeasured contacts scored as the analysis scores them (5 each).
    for (const char* line : {"PARIndex upper right segment:10", "PARIndex centerline:1",
                             "PARIndex upper anterior segment: not measured", "PARIndex overjet: not measured",
                             "PARIndex sum:11"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n" << all.toStdString();
}


// ---- Six-view PDF ----

// Answers the header dialog (fills the line edits with the texts, then OK or
// Cancel) and the file dialog (the path, or Cancel when empty).
class SixViewAnswerer
{
public:
    // Polling starts at once, so the object has to exist before the action is triggered and stay
    // until it returns. The dialogs block that call, and the timer answers them from inside their
    // event loops. The public fields are for reading afterwards.
    SixViewAnswerer(QStringList texts, bool accept, QString path)
        : m_texts(std::move(texts)), m_accept(accept), m_path(std::move(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(10);
    }
    bool headerSeen = false;
    bool fileSeen = false;
    QStringList messages;
    QString fileCaption;
    QString proposed;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer goes on firing while an answered dialog is still closing, so each window is
        // remembered and answered once.
        if (modal == nullptr || m_handled.contains(modal))
            return;
        m_handled << modal;
        // Message boxes and file dialogs are QDialogs too, so they must be recognised before the
        // general case that takes a window for the header dialog.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            // Run from the event loop after Poll has returned. With the box as context the call is
            // dropped if the box is destroyed first.
            QTimer::singleShot(0, box, [box]() { box->accept(); });
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            fileSeen = true;
            fileCaption = files->windowTitle();
            // value(0) gives an empty string when nothing is proposed, where an index would fail.
            proposed = files->selectedFiles().value(0);
            const QString path = m_path;
            QTimer::singleShot(0, files, [files, path]() {
                // An empty path cancels the file dialog. The accept flag plays no part here, as it
                // decides the header dialog alone.
                if (path.isEmpty()) {
                    files->reject();
                    return;
                }
                const QFileInfo info(path);
                // The folder is set first and the bare name typed after it, as a user would do.
                // The name edit is found by the object name that Qt's own, non-native file dialog
                // gives it.
                files->setDirectory(info.absolutePath());
                if (auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    edit->setText(info.fileName());
                // accept() is protected in QFileDialog but public in QDialog, hence the cast. The
                // call is virtual, so the file dialog's own version still runs with its handling
                // of the chosen name.
                static_cast<QDialog*>(files)->accept();
            });
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr)
            return;
        headerSeen = true;
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        // Texts go to the edits in the order findChildren returns them. Edits beyond the list keep
        // their content, and surplus texts are dropped.
        for (int i = 0; i < edits.size() && i < m_texts.size(); ++i)
            edits[i]->setText(m_texts[i]);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // The label must match exactly, so the header dialog needs a button reading "OK" or
            // "Cancel" for the triggering call to return.
            if (button->text() == (m_accept ? QStringLiteral("OK") : QStringLiteral("Cancel"))) {
                QTimer::singleShot(0, button, [button]() { button->click(); });
                return;
            }
        }
    }

    QStringList m_texts;
    bool m_accept;
    QString m_path;
    QTimer m_timer;
    QList<QWidget*> m_handled;
};

// Returns standard output alone. A tool that fails shows up at the caller as missing text.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess run;
    run.start(program, arguments);
    EXPECT_TRUE(run.waitForFinished(60000));
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The six-view page's printable area and its units u and v, all in
// millimetres, from a printer like the command's.
struct SixViewPage
{
    QRectF page;
    double u, v;
};

SixViewPage SixViewUnits()
{
    // Must be set up like the command's printer, because the expected cells are calculated from
    // it: another margin or resolution in the command would shift them.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    printer.setPageMargins(QMarginsF(10.0, 10.0, 10.0, 10.0), QPageLayout::Millimeter);
    // The divisions are between whole pixels and drop the remainder before the change to
    // millimetres. With 10 mm margins at 600 dpi, u is 140 pixels or about 5.93 mm and v is 93
    // pixels or about 3.94 mm. Dividing in floating point would let the cells drift away across
    // the page.
    return {printer.pageRect(QPrinter::Millimeter), double(printer.width() / 32) * 25.4 / 600.0,
            double(printer.height() / 70) * 25.4 / 600.0};
}

TEST_F(MainWindowPrintingTest, TheSixViewPdfPutsEachViewInItsCellAndWritesEightPictures)
{
    Vreo::Geometry::Geometry& model = OpenCubeStudy(true);
    window().GetStudy()->SetStudyFile(QDir(m_dir.path()).filePath(QStringLiteral("in/case12.vreo")).toStdWString(),
                                      nullptr);
    Vreo::Math::Color blue(0.1f, 0.2f, 0.9f, 1.0f);
    // A colour unlike a default one, so that the check after the export can tell whether the
    // objects got their own colour back.
    for (GeometryObject* object : model.objects)
        object->GetState().color = blue;
    const size_t undo = HistoryManager::Instance().GetUndoCount();
    QDir(m_dir.path()).mkpath(QStringLiteral("out"));
    const QString out = QDir(m_dir.path()).filePath(QStringLiteral("out"));

    // Cancelled header: nothing asked further, nothing written.
    {
        // The block ends this answerer before the next one starts, so the two do not answer the
        // same dialogs.
        SixViewAnswerer answer({}, false, QString());
        window().GeneratePDFwithSixViewsAction->trigger();
        EXPECT_TRUE(answer.headerSeen);
        EXPECT_FALSE(answer.fileSeen);
    }
    // The name without ".pdf" gets it; the pictures go into a folder of the base name.
    SixViewAnswerer answer({QStringLiteral("P-17"), QString(), QStringLiteral("Jan Kowalski")}, true,
                           QDir(out).filePath(QStringLiteral("case12")));
    window().GeneratePDFwithSixViewsAction->trigger();
    ASSERT_TRUE(answer.fileSeen);
    EXPECT_EQ(answer.fileCaption, QStringLiteral("Save PDF as"));
    EXPECT_TRUE(answer.proposed.endsWith(QStringLiteral("case12.pdf"))) << answer.proposed.toStdString();
    const QString pdf = QDir(out).filePath(QStringLiteral("case12.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(Settings::GetInstance()->WorkingDirectory.startsWith(out));
    // The whitespace and the line end around the 1 keep a count such as 10 or 11 from matching.
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    QStringList pictures = QDir(QDir(out).filePath(QStringLiteral("case12"))).entryList(QDir::Files);
    // Sorted so that the comparison does not depend on the order of the listing.
    pictures.sort();
    EXPECT_EQ(pictures, (QStringList{"FrontView.jpg", "LeftBuccalView.jpg", "LeftView.jpg", "LowerJaw.jpg",
                                     "RearView.jpg", "RightBuccalView.jpg", "RightView.jpg", "UpperJaw.jpg"}));
    const QImage front(QDir(out).filePath(QStringLiteral("case12/FrontView.jpg")));
    ASSERT_FALSE(front.isNull());
    // A white background is expected. JPEG does not keep exact values, so 240 is asked for and not
    // 255.
    EXPECT_GT(qRed(front.pixel(2, 2)), 240);
    EXPECT_GT(qBlue(front.pixel(2, 2)), 240);
    // The model's colours and the history as before.
    for (GeometryObject* object : model.objects) {
        EXPECT_FLOAT_EQ(object->GetState().color.r, 0.1f);
        EXPECT_FLOAT_EQ(object->GetState().color.b, 0.9f);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);

    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* word : {"PATIENT", "CASE", "Clinic ID:", "Scan date:", "P-17", "Jan Kowalski"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();

    // Each of the six views lies inside its cell.
    const SixViewPage units = SixViewUnits();
    const QRectF page = units.page;
    const double u = units.u, v = units.v;
    const QImage image = Raster(pdf);
    ASSERT_FALSE(image.isNull());
    // 10 pixels per millimetre.
    const double px = kDpi / 25.4;
    const struct
    {
        double x, y, w, h;
        const char* name;
    } cells[] = {{0, 12, 16, 17, "front"},   {16, 12, 16, 17, "back"},  {0, 29, 16, 19, "left"},
                 {16, 29, 16, 19, "right"}, {0, 48, 16, 22, "bottom"}, {16, 48, 16, 22, "top"}};
    for (const auto& cell : cells) {
        // Cells are given in units of u and v: two columns of 16 and rows starting at 12, 29 and
        // 48, ending at 70. The rectangle is drawn in by 3 pixels on each side, so rounding at a
        // border does not bring in ink of the neighbouring cell.
        const QRect r(int((page.left() + cell.x * u) * px) + 3, int((page.top() + cell.y * v) * px) + 3,
                      int(cell.w * u * px) - 6, int(cell.h * v * px) - 6);
        const Box box = InkBox(image, r);
        EXPECT_GT(box.count, 500) << cell.name;
        // The model is drawn inside its cell, around the cell's middle (the cubes lie around the origin).
        EXPECT_GT(box.minX, r.left()) << cell.name;
        // Ink that touches the outermost pixels of the rectangle would mean a view that is cut off
        // or runs into the next cell, hence the strict comparisons on all four sides.
        EXPECT_LT(box.maxX, r.right()) << cell.name;
        EXPECT_GT(box.minY, r.top()) << cell.name;
        EXPECT_LT(box.maxY, r.bottom()) << cell.name;
        EXPECT_NEAR(box.CentreX(), r.center().x(), 2.0 * px) << cell.name;
        EXPECT_NEAR(box.CentreY(), r.center().y(), 2.0 * px) << cell.name;
        // A 20 mm cube across at true size.
        EXPECT_NEAR(box.Width(), 20.0 * px, 1.0 * px) << cell.name;
    }
}

// A rectangle of the six-view page given in its units, in pixels of the raster.
QRect SixViewArea(const SixViewPage& units, double x, double y, double w, double h)
{
    // With the printable area starting at 10 mm, x = 0 lies at pixel 100 and x = 16 at (10 +
    // 94.83) * 10, cut to 1048.
    const double px = kDpi / 25.4;
    return QRect(int((units.page.left() + x * units.u) * px), int((units.page.top() + y * units.v) * px),
                 int(w * units.u * px), int(h * units.v * px));
}

// The six-view PDF of the open study, made with the ruler shown and the
// header left empty, its words checked.
void SixViewsWithTheRuler(MainWindow& window, const QString& pdf)
{
    Settings::GetInstance()->ShowRuler = true;
    window.GetStudy()->SetStudyFile(QFileInfo(pdf).absoluteDir().filePath(QStringLiteral("case.vreo")).toStdWString(),
                                    nullptr);
    {
        // No texts, so the header's edits stay as the dialog opened them. The path is not empty,
        // so the file dialog is accepted.
        SixViewAnswerer answer({}, true, pdf);
        window.GeneratePDFwithSixViewsAction->trigger();
        EXPECT_TRUE(answer.fileSeen);
    }
    // Switched off before the first return below, since TearDown does not touch this setting.
    Settings::GetInstance()->ShowRuler = false;
    // Without the file there is nothing to check. The return leaves just this helper, and the
    // caller then stops at its own check of the image.
    if (!QFile::exists(pdf)) {
        ADD_FAILURE() << "no " << pdf.toStdString();
        return;
    }
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowPrintingTest, TheSixViewPdfShowsOnlyTheModelWithTheRulerOn)
{
    const SixViewPage units = SixViewUnits();
    const double px = kDpi / 25.4;
    const struct
    {
        const char* name;
        bool cube;
    } models[] = {{"cube", true}, {"sample", false}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.name);
        // Set up here and not by OpenCubeStudy, which would add its own 20 mm cube.
        window().SetStudy(new Study(true));
        Vreo::Geometry::Geometry& model = *window().GetStudy()->GetCurrentGeometry();
        model.parameters.globalMatrix = Vreo::Math::Matrix();
        if (m.cube) // One 45 mm cube around the origin: its renders reach past their cells.
            AddCube(model, kUpperTooth, 45.0f, Point(-22.5f, -22.5f, -22.5f));
        else // The sample arches: their renders reach into the header and off the page.
            Vreo::App::AddSampleArches(model, 20000);
        window().UpdateComponents();
        QApplication::processEvents();
        const QString pdf = m_dir.filePath(QString::fromLatin1(m.name) + QStringLiteral(".pdf"));
        SixViewsWithTheRuler(window(), pdf);
        const QImage image = Raster(pdf);
        ASSERT_FALSE(image.isNull());
        // Right of the header's labels, below the underlines (the values are empty): blank.
        EXPECT_EQ(InkBox(image, SixViewArea(units, 5, 4.5, 10, 7)).count, 0);
        // The same area in the right half of the header, 16 units further on.
        EXPECT_EQ(InkBox(image, SixViewArea(units, 21, 4.5, 10, 7)).count, 0);
        // Left of the page's printable area: blank.
        EXPECT_EQ(InkBox(image, QRect(0, 0, int(units.page.left() * px) - 2, image.height())).count, 0);
        // The sizes below are known for the cube alone, so the sample arches end with the blank
        // areas.
        if (!m.cube)
            continue;
        // Inside the cells only the cube: a ruler would add ink off its square.
        const Box front = InkBox(image, SixViewArea(units, 0.2, 12.2, 15.6, 16.6));
        // 45 mm are 450 pixels, with 1 mm of tolerance.
        EXPECT_NEAR(front.Width(), 45.0 * px, 1.0 * px);
        EXPECT_NEAR(front.Height(), 45.0 * px, 1.0 * px);
        for (double x : {0.2, 16.2}) {
            const Box side = InkBox(image, SixViewArea(units, x, 29.2, 15.6, 18.6));
            EXPECT_GT(side.count, 500) << x;
            // Compared with each other: a cube seen from the side is square, and a ruler along one
            // edge would lengthen one direction.
            EXPECT_NEAR(side.Width(), side.Height(), 1.0 * px) << x;
        }
        // The view from below sees no upper cube: its cell stays blank.
        EXPECT_EQ(InkBox(image, SixViewArea(units, 0.2, 48.2, 15.6, 21.6)).count, 0);
    }
}

TEST_F(MainWindowPrintingTest, GenerateXmlWritesTheFileOrSaysWhyNot)
{
    Vreo::Geometry::Geometry& model = OpenCubeStudy();
    window().GetStudy()->SetStudyFile(QDir(m_dir.path()).filePath(QStringLiteral("case7.vreo")).toStdWString(),
                                      nullptr);
    const size_t undo = HistoryManager::Instance().GetUndoCount();
    {
        // Cancelled: nothing written, the working folder emptied.
        SixViewAnswerer answer({}, true, QString());
        // The answerer was given an empty path, which makes it reject the file dialog although its
        // accept flag is true.
        window().GenerateXMLAction->trigger();
        EXPECT_TRUE(answer.fileSeen);
        EXPECT_TRUE(answer.proposed.endsWith(QStringLiteral("case7.xml"))) << answer.proposed.toStdString();
        EXPECT_TRUE(Settings::GetInstance()->WorkingDirectory.isEmpty());
        EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.xml")}, QDir::Files).isEmpty());
    }
    {
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("my case.xml"));
        SixViewAnswerer answer({}, true, path);
        window().GenerateXMLAction->trigger();
        // Stops here if the file is missing, since xmllint would then report a missing file and
        // not a fault in the XML.
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_TRUE(answer.messages.isEmpty());
        QProcess lint;
        // --noout prints no document, so the exit code tells whether the file parses.
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    }
    {
        // Nothing can be created in /proc: the command says so.
        SixViewAnswerer answer({}, true, QStringLiteral("/proc/case7.xml"));
        window().GenerateXMLAction->trigger();
        QTest::qWait(50);
        // Stops the test before front() is called on an empty list, and shows that the failure is
        // reported once.
        ASSERT_EQ(answer.messages.size(), 1);
        EXPECT_TRUE(answer.messages.front().contains(QStringLiteral("case7.xml"))) << answer.messages.front().toStdString();
    }
    // Covers all three attempts: neither a cancelled, a successful nor a failed export may leave
    // an undo step or change the model's list of objects.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    EXPECT_EQ(model.objects.size(), 1u);
}

} // namespace
