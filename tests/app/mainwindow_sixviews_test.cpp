// The six-view layout on the real window: the views' axis names read on the
// views' background.

#include "app/mainwindow.h"
#include "app/samplestudy.h"
#include "filedialoganswer.h"
#include "menuclicks.h"
#include "sharedmainwindowtest.h"
#include "support/waits.h"
#include "textcontrast.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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

    // The view's picture as it paints it now, texts included.
    static QImage Frame(GLWidget* view)
    {
        view->updateGL();
        view->makeCurrent();
        return view->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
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
        const QImage frame = Frame(view);
        const QString shots = qEnvironmentVariable("MIROVA_VIEW_SHOTS");
        if (!shots.isEmpty())
            frame.save(shots + QStringLiteral("/axes%1.png").arg(index));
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

} // namespace
