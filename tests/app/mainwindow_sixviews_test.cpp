// The six-view layout on the real window: the views' axis names read on the
// views' background, and a CT series opened after a study keeps the views at
// the models' scale with the ruler's numbers apart, also when the user zooms
// far out; after one study and then another each view draws the later one.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "components/widgets/listwidget.h"
#include "filedialoganswer.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "menuclicks.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/waits.h"
#include "textcontrast.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/objects3dtabwidget.h"
#include "views/rulerscale.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QListWidgetItem>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::Components::GLWidget;

namespace {

// The views' frames are grabbed as they are drawn only on a real window system.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

class MainWindowSixViewsTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        window().SetStudy(nullptr);
        QApplication::setActiveWindow(s_window);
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
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), menu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(menu, action));
        Settle();
    }

    // The sample study through the toolbar's open button, shown in the six views.
    static void OpenSample(const QTemporaryDir& dir)
    {
        const QString path = dir.filePath(QStringLiteral("sample.qzt"));
        ASSERT_TRUE(Vreo::App::WriteSampleStudy(path.toStdWString(), 2000));
        ASSERT_NO_FATAL_FAILURE(OpenStudy(path));
    }

    // The study file through the toolbar's open button, shown in the six views.
    static void OpenStudy(const QString& path)
    {
        QToolButton* open = nullptr;
        for (QToolButton* button : window().findChildren<QToolButton*>())
            if (button->defaultAction() == window().LoadVREOFileAction && button->isVisible())
                open = button;
        ASSERT_NE(open, nullptr);
        FileDialogAnswer::AnswerFileDialog(path);
        QTest::mouseClick(open, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([]() { return window().GetStudy() != nullptr; }, TestSupport::kWindowWaitMs));
        QApplication::setActiveWindow(s_window);
        ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    }

    static std::vector<GLWidget*> SixViews()
    {
        std::vector<GLWidget*> views;
        for (GLWidget* view : window().GetSixViewWidget()->GetViews())
            if (view->isVisible())
                views.push_back(view);
        return views;
    }

    // The view's picture as it paints it now, texts included; saved as
    // <name>.png into MIROVA_VIEW_SHOTS where that is set.
    static QImage Frame(GLWidget* view, const QString& name)
    {
        view->updateGL();
        view->makeCurrent();
        const QImage frame = view->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
        const QString shots = qEnvironmentVariable("MIROVA_VIEW_SHOTS");
        if (!shots.isEmpty())
            frame.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        return frame;
    }

    // The pixels of the ruler's numbers inside the rectangle: light grey, below the ticks.
    static int RulerTextPixels(const QImage& image, const QRect& rect)
    {
        int count = 0;
        const QRect r = rect & image.rect() & QRect(0, kBelowTicks, image.width(), image.height());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(image.pixel(x, y));
                count += c.value() >= 150 && c.hsvSaturation() < 16 ? 1 : 0;
            }
        return count;
    }

    // The model's pixels a view puts on the screen, in its middle band (below the
    // ruler, above the axis names): the jaws' beige, and the grey of the
    // occlusion's distance colours far from the other jaw (where a narrow view
    // shows the arch's ends, a few of their near colours look beige too).
    struct ModelPixels
    {
        int beige = 0;
        int grey = 0;
    };

    static ModelPixels OnScreen(GLWidget* view)
    {
        const QImage shot = view->screen()->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        ModelPixels pixels;
        for (int y = shot.height() * 15 / 100; y < shot.height() * 70 / 100; ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                if (c.value() < 60 || c.value() > 235)
                    continue; // the background, the unlit sides and the white bases
                const int hue = c.hsvHue();
                if (c.hsvSaturation() >= 40 && hue >= 25 && hue <= 70)
                    ++pixels.beige;
                else if (c.hsvSaturation() < 12)
                    ++pixels.grey;
            }
        return pixels;
    }

    // Waits until every shown view of the six puts the jaws on the screen in
    // beige (or, with the occlusion, in grey only), then checks each.
    static void ExpectEveryViewDraws(bool occlusionColours, const char* when)
    {
        const auto drawn = [occlusionColours](GLWidget* view) {
            const ModelPixels pixels = OnScreen(view);
            return occlusionColours ? pixels.grey > 500 && pixels.beige * 10 < pixels.grey : pixels.beige > 500;
        };
        // Each view is checked below, whether or not the wait saw them all drawn.
        static_cast<void>(QTest::qWaitFor(
            [&]() {
                for (GLWidget* view : SixViews())
                    if (!drawn(view))
                        return false;
                return true;
            },
            5000));
        const std::vector<GLWidget*> views = SixViews();
        ASSERT_EQ(views.size(), 6u) << when;
        for (GLWidget* view : views) {
            const ModelPixels pixels = OnScreen(view);
            EXPECT_TRUE(drawn(view)) << when << ", view type " << view->GetViewType() << ": " << pixels.beige
                                     << " beige and " << pixels.grey << " grey pixels";
        }
    }

    // The first row under the ruler's ticks.
    static constexpr int kBelowTicks = 22;

    // The ruler's numbers of the view are apart and drawn where they are said
    // to be: the ruler's grey inside each, none in the gaps between them.
    static void ExpectRulerNumbersApart(GLWidget* view, const QString& name)
    {
        const QImage frame = Frame(view, name);
        // The overlay's font: the view's family, the rest as the view's font.
        const QFontMetrics metrics(QFont(view->font().family()).resolve(view->font()), view);
        const std::vector<Vreo::Components::RulerLabel> labels =
            Vreo::Components::RulerLabels(view->width(), view->GetPixelsPerMillimetre(), metrics);
        ASSERT_GE(labels.size(), 2u) << name.toStdString();
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(name.toStdString() + " " + labels[i].text.toStdString());
            EXPECT_GT(RulerTextPixels(frame, labels[i].rect), 3) << "the number is not drawn there";
            if (i + 1 == labels.size())
                continue;
            const QRect next = labels[i + 1].rect;
            EXPECT_FALSE(labels[i].rect.intersects(next)) << "runs into " << labels[i + 1].text.toStdString();
            const QRect gap(QPoint(labels[i].rect.right() + 1, next.top()), QPoint(next.left() - 1, next.bottom()));
            if (gap.isValid()) {
                EXPECT_EQ(RulerTextPixels(frame, gap), 0) << "something is written between two numbers";
            }
        }
    }
};

// A name's hue: 0 red, 1 yellow, 2 blue; -1 for none of them.
int NameHue(const QColor& c)
{
    if (c.hsvSaturation() < 100)
        return -1;
    const int hue = c.hsvHue();
    if (hue <= 15 || hue >= 345)
        return 0;
    if (hue >= 45 && hue <= 75)
        return 1;
    if (hue >= 220 && hue <= 260)
        return 2;
    return -1;
}

// The axis names "Sagittal" (red), "Axial" (yellow) and "Coronal" (blue) in
// the lower left corner of each view, on the views' black: where a name is
// written (pixels brighter than its axis line, which fades from 0.8 of the
// colour), its brightest pixels stand out of the background by 4.5:1.
TEST_F(MainWindowSixViewsTest, TheAxisNamesReadOnTheViewsBackground)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(OpenSample(dir));
    int named[3] = {0, 0, 0};
    int index = 0;
    for (GLWidget* view : SixViews()) {
        const QImage frame = Frame(view, QStringLiteral("axes%1").arg(index));
        const QColor background = TextContrast::Behind(frame, frame.rect());
        ASSERT_EQ(background, QColor(Qt::black)) << "view " << index;
        const QRect corner(0, view->height() / 2, view->width() / 2, view->height() / 2);
        int written[3] = {0, 0, 0};
        int readable[3] = {0, 0, 0};
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor c(frame.pixel(x, y));
                const int hue = NameHue(c);
                if (hue < 0 || c.value() < 220)
                    continue;
                ++written[hue];
                readable[hue] += TextContrast::Contrast(c, background) >= 4.5 ? 1 : 0;
            }
        for (int hue = 0; hue < 3; ++hue) {
            if (written[hue] < 3)
                continue;
            ++named[hue];
            EXPECT_GE(readable[hue], 3) << "view " << index << ", hue " << hue << ": " << written[hue]
                                        << " pixels written, " << readable[hue] << " read";
        }
        ++index;
    }
    for (int hue = 0; hue < 3; ++hue)
        EXPECT_GT(named[hue], 0) << "no view shows the name of hue " << hue;
}

// File > "Open DICOM..." after a study: the CT study has no model objects to
// fit, and the six views keep the scale the models had; their ruler's
// numbers stay apart, also when the user zooms far out with the wheel.
TEST_F(MainWindowSixViewsTest, AnOpenedCtSeriesKeepsTheModelsScaleAndTheRulerNumbersApart)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(OpenSample(dir));
    std::vector<float> models;
    for (GLWidget* view : SixViews())
        models.push_back(view->GetPixelsPerMillimetre());
    ASSERT_EQ(models.size(), 6u);

    Vreo::Studies::Study* before = window().GetStudy();
    FileDialogAnswer::AnswerFileDialog(QStringLiteral(MIROVA_LAYERS_DATA "/series_axial/IM0005.dcm"));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().FileMenu, window().OpenDicomAction));
    ASSERT_TRUE(QTest::qWaitFor([before]() { return window().GetStudy() != nullptr && window().GetStudy() != before; },
                                TestSupport::kWindowWaitMs));
    QApplication::setActiveWindow(s_window);
    ASSERT_EQ(window().GetStudy()->GetVolume().GetLayerCount(), 120u);
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    const std::vector<GLWidget*> views = SixViews();
    ASSERT_EQ(views.size(), 6u);
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_FLOAT_EQ(views[i]->GetPixelsPerMillimetre(), models[i]) << "view " << i;
        ASSERT_NO_FATAL_FAILURE(ExpectRulerNumbersApart(views[i], QStringLiteral("view %1").arg(i)));
    }

    // Zoomed out as far as the wheel goes, the numbers thin out rather than overlap.
    GLWidget* view = views.front();
    const QPoint centre = view->rect().center();
    for (int notch = 0; notch < 60; ++notch) {
        QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    Settle();
    ASSERT_LT(view->GetPixelsPerMillimetre(), models.front() / 5.0f);
    ASSERT_NO_FATAL_FAILURE(ExpectRulerNumbersApart(view, QStringLiteral("zoomed out")));
}

} // namespace


// A layout's views shown again after another layout draw the jaws on the
// screen, and a colour change of the meshes made while they were hidden.
TEST_F(MainWindowSixViewsTest, TheViewsShownAgainDrawTheirObjects)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(OpenSample(dir));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryViewDraws(false, "opened"));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().OneViewAction));
    ASSERT_TRUE(SixViews().empty()) << "the six views stay on the screen";
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryViewDraws(false, "shown again"));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().OneViewAction));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ToolsMenu, window().ShowOclussionAction));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ViewMenu, window().SixViewAction));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryViewDraws(true, "shown again after the occlusion came on"));
}

// The occlusion's colours are written into the meshes' colour arrays after
// they were uploaded: every view draws the new colours, and the jaws' own
// again once the occlusion goes off.
TEST_F(MainWindowSixViewsTest, TheMeshesColoursChangedAfterTheUploadShowInEveryView)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(OpenSample(dir));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryViewDraws(false, "opened"));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ToolsMenu, window().ShowOclussionAction));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryViewDraws(true, "occlusion on"));
    ASSERT_NO_FATAL_FAILURE(ClickMenu(window().ToolsMenu, window().ShowOclussionAction));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryViewDraws(false, "occlusion off"));
}

// Which jaw the six views drew last does not decide which jaw the lists
// offer: after a two-file scan's open each jaw's entry is there to click, and a
// click on the upper jaw's box takes it out of every view.
TEST_F(MainWindowSixViewsTest, TheUpperJawsEntryHidesItFromTheSixViewsAfterAnOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Vreo::App::WriteSampleScan(dir.path().toStdWString(), 2000));
    // The lists' tab shows when the scan comes in.
    QWidget* button = window().TabBar->widgetForAction(window().ShowTabObject3DAction);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    const auto file = [&dir](const wchar_t* name) {
        return dir.filePath(QString::fromWCharArray(name)).toStdWString();
    };
    window().OpenFileFromCommandLine(file(Vreo::App::kSampleScanFiles[0]), file(Vreo::App::kSampleScanFiles[1]));
    ASSERT_NE(window().GetStudy(), nullptr);
    QApplication::setActiveWindow(s_window);
    Settle();
    // The coloured pixels of the models in each of the six views on the screen.
    const auto coloured = []() {
        std::vector<int> counts;
        for (GLWidget* view : SixViews()) {
            const QImage shot =
                view->screen()->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            int count = 0;
            for (int y = shot.height() * 15 / 100; y < shot.height() * 70 / 100; ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c(shot.pixel(x, y));
                    count += c.value() >= 60 && c.hsvSaturation() >= 80 ? 1 : 0;
                }
            counts.push_back(count);
        }
        return counts;
    };
    std::vector<int> before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            before = coloured();
            return before.size() == 6u && *std::min_element(before.begin(), before.end()) > 500;
        },
        5000))
        << "the six views do not all show the scan";
    Vreo::Components::Objects3DTabWidget* tab = window().GetObjects3DTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    QListWidget* upper = tab->GetUpperList();
    ASSERT_NE(upper, nullptr);
    ASSERT_GT(upper->count(), 0);
    QListWidgetItem* item = upper->item(0);
    ASSERT_EQ(item->checkState(), Qt::Checked);
    EXPECT_TRUE(item->flags() & Qt::ItemIsEnabled) << "the upper jaw's entry is greyed";
    const QRect rect = upper->visualItemRect(item);
    const QPoint box(rect.left() + rect.height() / 2, rect.center().y());
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    Settle();
    EXPECT_EQ(item->checkState(), Qt::Unchecked) << "the click did not reach the box";
    // The upper occlusal view shows the upper jaw alone: little coloured is left there.
    std::vector<int> after;
    static_cast<void>(QTest::qWaitFor(
        [&]() {
            after = coloured();
            return after.size() == 6u && *std::min_element(after.begin(), after.end()) < 500;
        },
        3000));
    ASSERT_EQ(after.size(), 6u);
    EXPECT_LT(*std::min_element(after.begin(), after.end()), 500)
        << "every view still shows the upper jaw: " << ::testing::PrintToString(before) << " before, "
        << ::testing::PrintToString(after) << " after";
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    Settle();
}

namespace {

// The sample's arches in blue and of another shape (stretched 1.6 times
// across and twice as high), without brackets, written as a study.
bool WriteBlueArchesStudy(const QString& path)
{
    Vreo::Studies::Study study(false);
    auto model = std::make_shared<Vreo::Geometry::Geometry>(&study);
    model->SetGeometryName(L"Blue");
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    Vreo::App::AddSampleArches(*model, 3000, 7);
    if (model->objects.size() < 2)
        return false;
    for (size_t jaw = 0; jaw < 2; ++jaw) {
        Vreo::Geometry::GeometryObject& object = *model->objects[jaw];
        for (uint32_t v = 0; v < object.vertexCount; ++v) {
            object.vertices[v].position.x *= 1.6f;
            object.vertices[v].position.z *= 2.0f;
        }
        object.CalculateNormals();
        object.CalculateBoundBox();
        object.SetColorNoHistory(Vreo::Math::Color(0.2f, 0.4f, 0.95f, 1.0f));
    }
    study.SetSaveFile(path.toStdWString(), nullptr, true);
    return study.Save();
}

// What a view shows on the screen in its middle band (below the ruler, above
// the axis names): where the models are (lit pixels), and how many of them
// are in the jaws' beige and in a saturated blue.
struct ViewShot
{
    std::vector<bool> model;
    int beige = 0;
    int blue = 0;
};

ViewShot Shoot(GLWidget* view)
{
    const QImage shot = view->screen()->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ViewShot pixels;
    for (int y = shot.height() * 15 / 100; y < shot.height() * 70 / 100; ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            const bool lit = c.value() >= 60 && c.value() <= 235 && c.hsvSaturation() >= 40;
            pixels.model.push_back(lit);
            if (!lit)
                continue;
            const int hue = c.hsvHue();
            if (hue >= 25 && hue <= 70)
                ++pixels.beige;
            else if (c.hsvSaturation() >= 80 && hue >= 200 && hue <= 250)
                ++pixels.blue;
        }
    return pixels;
}

// The share of the model's pixels two shots have in common.
double Overlap(const ViewShot& a, const ViewShot& b)
{
    size_t both = 0;
    size_t either = 0;
    for (size_t i = 0; i < a.model.size() && i < b.model.size(); ++i) {
        both += a.model[i] && b.model[i] ? 1 : 0;
        either += a.model[i] || b.model[i] ? 1 : 0;
    }
    return either == 0 ? 0.0 : double(both) / double(either);
}

} // namespace

// The meshes' buffers are shared by the views' contexts: after one study and
// then another is opened, each of the six views draws the later study's
// meshes (their colour and their shape, as when that study was opened on its
// own), nothing of the earlier one.
TEST_F(MainWindowSixViewsTest, EachViewDrawsTheStudyOpenedLastNotTheOneBefore)
{
    QTemporaryDir dir;
    const QString blue = dir.filePath(QStringLiteral("blue.qzt"));
    const QString sample = dir.filePath(QStringLiteral("sample.qzt"));
    ASSERT_TRUE(WriteBlueArchesStudy(blue));
    ASSERT_TRUE(Vreo::App::WriteSampleStudy(sample.toStdWString(), 2000));
    // Waits until every view shows the study's colour alone, then takes each view's shot.
    const auto shots = [](bool blueStudy, const char* when) {
        const auto drawn = [blueStudy](const ViewShot& p) {
            return blueStudy ? p.blue > 500 && p.beige < 50 : p.beige > 500 && p.blue < 50;
        };
        static_cast<void>(QTest::qWaitFor(
            [&]() {
                for (GLWidget* view : SixViews())
                    if (!drawn(Shoot(view)))
                        return false;
                return true;
            },
            5000));
        std::vector<ViewShot> taken;
        const std::vector<GLWidget*> views = SixViews();
        EXPECT_EQ(views.size(), 6u) << when;
        for (GLWidget* view : views) {
            taken.push_back(Shoot(view));
            EXPECT_TRUE(drawn(taken.back()))
                << when << ", view type " << view->GetViewType() << ": " << taken.back().beige << " beige and "
                << taken.back().blue << " blue pixels";
        }
        return taken;
    };
    ASSERT_NO_FATAL_FAILURE(OpenStudy(blue));
    const std::vector<ViewShot> blueAlone = shots(true, "the blue study opened");
    ASSERT_NO_FATAL_FAILURE(OpenStudy(sample));
    const std::vector<ViewShot> sampleAfter = shots(false, "the sample opened after the blue study");
    ASSERT_NO_FATAL_FAILURE(OpenStudy(blue));
    const std::vector<ViewShot> blueAfter = shots(true, "the blue study opened after the sample");
    ASSERT_EQ(blueAlone.size(), 6u);
    ASSERT_EQ(sampleAfter.size(), 6u);
    ASSERT_EQ(blueAfter.size(), 6u);
    for (size_t v = 0; v < 6; ++v) {
        SCOPED_TRACE("view " + std::to_string(v));
        EXPECT_LT(Overlap(sampleAfter[v], blueAlone[v]), 0.85) << "the sample has the blue study's shape";
        EXPECT_GT(Overlap(blueAfter[v], blueAlone[v]), 0.97) << "the blue study's shape changed after the sample";
    }
}
