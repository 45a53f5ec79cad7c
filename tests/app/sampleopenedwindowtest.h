#pragma once

// The shared main window with the sample study opened once for the suite, as
// the command line opens it, and the appliance sets loaded from the build's
// folder, as from beside the program (the test defines MIROVA_SET_LIBRARY_DIR).

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"

#include <QApplication>
#include <QTemporaryDir>

// The views follow their widgets' sizes only on a real window system; set
// before the test's application is made.
inline const bool kSampleOpenedWindowXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// The skins, by the window's menu entries that choose them.
struct Skin
{
    const char* name;
    QAction* Vreo::App::MainWindow::*action;
};

inline const Skin kSkins[] = {
    {"dark", &Vreo::App::MainWindow::SkinDarkAction},   {"light", &Vreo::App::MainWindow::SkinLightAction},
    {"beige", &Vreo::App::MainWindow::SkinBeigeAction}, {"moon", &Vreo::App::MainWindow::SkinMoonAction},
    {"grey", &Vreo::App::MainWindow::SkinGreyAction},
};

class SampleOpenedWindowTest : public SharedMainWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        SharedMainWindowTest::SetUpTestSuite();
        s_sampleDir = new QTemporaryDir();
        const QString path = s_sampleDir->filePath(QStringLiteral("sample.qzt"));
        ASSERT_TRUE(Vreo::App::WriteSampleStudy(path.toStdWString(), 2000));
        s_window->OpenFileFromCommandLine(path.toStdWString());
        ASSERT_NE(s_window->GetStudy(), nullptr);
        QApplication::setActiveWindow(s_window);
    }

    static void TearDownTestSuite()
    {
        s_window->SetStudy(nullptr);
        delete s_sampleDir;
        s_sampleDir = nullptr;
        SharedMainWindowTest::TearDownTestSuite();
    }

    static inline QTemporaryDir* s_sampleDir = nullptr;
};
