// Test main: GoogleTest with a Qt application object, so that code which needs
// one (translations, event loops, OpenGL contexts) runs as in the program.
// In the programs with a GUI application a Qt warning fails the test that
// caused it: a failed connection, a missing resource or a widget misuse is a
// fault of what the user sees.
#include <gtest/gtest.h>

#ifdef MIROVA_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include "utils/graphicsdrivers.h"

#ifdef MIROVA_TEST_GUI
namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform that the tests run on lacks native child windows
// (the OpenGL views), raising windows and grabbing the keyboard (menus) and
// says so each time; the X server without a window manager refuses the input
// focus for a window it has not mapped yet (SetInputFocus, major code 42).
// The program runs on a windowing system that has all of these.
bool IsTestPlatformNotice(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support")) ||
           (message.startsWith(QLatin1String("QXcbConnection: XCB error: 8 (BadMatch)")) &&
            message.contains(QLatin1String("major code: 42 (SetInputFocus)")));
}

void FailOnQtWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !IsTestPlatformNotice(message)) {
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
    }
    if (g_previousHandler != nullptr && !IsTestPlatformNotice(message)) {
        g_previousHandler(type, context, message);
    }
}

} // namespace
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
#ifdef MIROVA_TEST_GUI
    g_previousHandler = qInstallMessageHandler(FailOnQtWarning);
#endif
    const int result = RUN_ALL_TESTS();
#ifdef MIROVA_TEST_GUI
    qInstallMessageHandler(g_previousHandler);
    Vreo::Utils::KeepGraphicsDriversLoaded();
#endif
    return result;
}
