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
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A connection to the X server of $DISPLAY, held from before the application is made
// until after it is gone. The first connection waits for the server to answer: an X
// server refuses connections for a moment while it starts or resets (it resets when
// its last client leaves), and Qt's connection, made once per process, would stay
// failed for the whole process (no OpenGL context, or no xcb platform at all). While
// it is held the server keeps at least one client, so it does not reset under the
// process's own connections.
class XServerHold
{
public:
    XServerHold()
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            return;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        int error = 0;
        for (;;) {
            m_connection = xcb_connect(display, nullptr);
            error = xcb_connection_has_error(m_connection);
            if (error == 0)
                return;
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            if (std::chrono::steady_clock::now() >= giveUp)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::fprintf(stderr, "gtest_main: no X server answered on DISPLAY=%s within %d s (xcb error %d)\n", display,
                     kWaitSeconds, error);
    }
    ~XServerHold()
    {
        if (m_connection != nullptr)
            xcb_disconnect(m_connection);
    }
    XServerHold(const XServerHold&) = delete;
    XServerHold& operator=(const XServerHold&) = delete;

private:
    static constexpr int kWaitSeconds = 20;
    xcb_connection_t* m_connection = nullptr;
};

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
#ifdef MIROVA_TEST_GUI
    const XServerHold server;
#endif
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
