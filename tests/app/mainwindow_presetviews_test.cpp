// The preset views of an open scan (no base, one open border round the arch)
// opened as the program opens a file given on its command line: each preset
// chosen through the "Current view" menu and the "Models" toolbar draws the
// jaw lit in its colour inside its projected box, and the fit leaves the
// ruler a range of the jaw's size.
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "math/box.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "menuclicks.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using Vreo::App::MainWindow;
using Vreo::Components::GLWidget;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectTypes;

namespace {

// The views follow their widgets' sizes only on a real window system.
const bool kXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

constexpr uint32_t kScanTriangles = 6000;

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// A pixel lit in the colour: bright enough and of the colour's proportions.
bool LitInColour(QRgb pixel, const Vreo::Math::Color& colour)
{
    const float c[3] = {colour.r, colour.g, colour.b};
    const float p[3] = {float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel))};
    const float cMax = std::max({c[0], c[1], c[2]});
    const float pMax = std::max({p[0], p[1], p[2]});
    if (cMax <= 0.0f || pMax < 60.0f)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(c[i] / cMax - p[i] / pMax) > 0.15f)
            return false;
    }
    return true;
}

struct Preset
{
    const char* name;
    QAction* MainWindow::*action;
};

const Preset kPresets[] = {
    {"Top", &MainWindow::TopViewAction},     {"Bottom", &MainWindow::BottomViewAction},
    {"Front", &MainWindow::FrontViewAction}, {"Back", &MainWindow::BackViewAction},
    {"Left", &MainWindow::LeftViewAction},   {"Right", &MainWindow::RightViewAction},
    {"Reset", &MainWindow::ResetViewAction},
};

class PresetViewsTest : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite()
    {
        Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        Vreo::ApplicationSettings::Settings::GetInstance()->ShowTips = false;
        s_dir = new QTemporaryDir();
        ASSERT_TRUE(Vreo::App::WriteSampleScan(s_dir->path().toStdWString(), kScanTriangles));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        window = std::make_unique<MainWindow>();
        window->resize(1280, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestSupport::kWindowWaitMs));
        // As `make run FILE=` starts the program on the upper jaw's scan.
        const QString scan = QDir(s_dir->path()).filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0]));
        window->OpenFileFromCommandLine(scan.toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        // Xvfb has no window manager to give the window back its activation.
        QApplication::setActiveWindow(window.get());
        Settle();
    }
    void TearDown() override
    {
        if (window)
            window->SetStudy(nullptr);
        window.reset();
        Vreo::History::HistoryManager::Instance().Clear();
    }

    // The visible tool button of the action, clicked.
    void Press(QAction* action)
    {
        ASSERT_NE(action, nullptr);
        const auto visibleButton = [this, action]() -> QToolButton* {
            for (QToolButton* button : window->findChildren<QToolButton*>()) {
                if (button->defaultAction() == action && button->isVisible())
                    return button;
            }
            return nullptr;
        };
        // A button the toolbar has no room for is behind its extension button.
        if (visibleButton() == nullptr) {
            for (QToolBar* bar : window->findChildren<QToolBar*>()) {
                auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
                if (bar->actions().contains(action) && more != nullptr && more->isVisible()) {
                    QTest::mouseClick(more, Qt::LeftButton);
                    EXPECT_TRUE(QTest::qWaitFor([&]() { return visibleButton() != nullptr; }, TestSupport::kWindowWaitMs));
                }
            }
        }
        QToolButton* found = visibleButton();
        ASSERT_NE(found, nullptr) << action->text().toStdString();
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        Settle();
    }

    // The preset chosen for the view under the mouse: through View > Current
    // view, or through its button on the toolbar.
    void Choose(GLWidget& view, QAction* action, bool toolbar)
    {
        QTest::mouseMove(&view, QPoint(view.width() / 2, view.height() / 2));
        if (toolbar) {
            ASSERT_NO_FATAL_FAILURE(Press(action));
        } else {
            QApplication::setActiveWindow(window.get());
            ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window->menuBar(), window->ViewMenu));
            ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickSubmenuEntry(window->ViewMenu, window->CurrentViewMenu, action));
        }
        Settle();
    }

    // The object's box as the view projects it, in the view's pixels.
    static QRect ProjectedBox(GLWidget& view, Vreo::Geometry::Geometry& model, const GeometryObject& object)
    {
        Vreo::Math::Matrix m;
        view.GetViewMatrix(m, true, true, true);
        m.Multiply(model.GetGeometryObjectMatrix(object.GetTypeCode()));
        const Vreo::Math::Box box = object.GetBoundBox();
        const int hw = view.width() / 2;
        const int hh = view.height() / 2;
        QRect rect;
        for (int corner = 0; corner < 8; ++corner) {
            const Vreo::Math::Point p = Vreo::Math::Point((corner & 1) ? box.max.x : box.min.x,
                                                          (corner & 2) ? box.max.y : box.min.y,
                                                          (corner & 4) ? box.max.z : box.min.z)
                                            .Transform(m);
            const QRect pixel(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)), 1, 1);
            rect = rect.isNull() ? pixel : rect.united(pixel);
        }
        return rect;
    }

    // The view's picture as it paints it (other windows on the display do not cover it).
    static QImage Grab(GLWidget& view)
    {
        view.updateGL();
        view.makeCurrent();
        return view.grabFrameBuffer();
    }

    std::unique_ptr<MainWindow> window;
    static inline QTemporaryDir* s_dir = nullptr;
};

TEST_P(PresetViewsTest, EveryPresetDrawsTheOpenScanLitAndFitted)
{
    const bool toolbar = GetParam();
    ASSERT_NO_FATAL_FAILURE(Press(window->OneViewAction));
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    Vreo::Geometry::Geometry& model = *window->GetStudy()->GetCurrentGeometry();
    const GeometryObject* jaw = nullptr;
    for (const GeometryObject* object : model.objects) {
        if (object != nullptr && GeometryObjectTypes::IsMaxillaModel(object->GetTypeCode()))
            jaw = object;
    }
    ASSERT_NE(jaw, nullptr);
    const Vreo::Math::Box box = jaw->GetBoundBox();
    const float size = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
    const Vreo::Math::Color colour = jaw->GetState().color;
    for (const Preset& preset : kPresets) {
        SCOPED_TRACE(preset.name);
        ASSERT_NO_FATAL_FAILURE(Choose(*view, window.get()->*preset.action, toolbar));
        const QImage shot = Grab(*view);
        if (qEnvironmentVariableIsSet("MIROVA_GL_SNAPSHOT_DIR"))
            shot.save(QDir(qEnvironmentVariable("MIROVA_GL_SNAPSHOT_DIR"))
                          .filePath(QStringLiteral("preset-%1-%2.png").arg(preset.name, toolbar ? "toolbar" : "menu")));
        const QRect place = ProjectedBox(*view, model, *jaw).intersected(shot.rect());
        ASSERT_FALSE(place.isEmpty());
        int lit = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                lit += LitInColour(shot.pixel(x, y), colour) ? 1 : 0;
        }
        EXPECT_GT(lit, place.width() * place.height() / 20) << "lit pixels in " << place.width() << "x"
                                                              << place.height();
        // The ruler spans the view: fitted, the jaw fills a good part of it.
        const float k = view->GetPixelsPerMillimetre();
        ASSERT_GT(k, 0.0f);
        const float range = float(view->width()) / k;
        EXPECT_GT(range, 0.5f * size);
        EXPECT_LT(range, 6.0f * size) << "the ruler spans " << range << " mm for a jaw of " << size << " mm";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PresetViewsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Toolbar" : "Menu");
                         });

} // namespace
