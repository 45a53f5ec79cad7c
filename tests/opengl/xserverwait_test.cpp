// A GL test process whose X server is not up yet when it starts (as while a server
// starts or resets) waits for it and then makes its context, rather than running
// without OpenGL.
#include "gltestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <unistd.h>

namespace {

// A display number that no server holds now.
int FreeDisplayNumber()
{
    for (int n = 3000 + getpid() % 20000;; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return n;
    }
}

} // namespace

TEST(XServerWait, AProcessStartedBeforeItsServerMakesItsContextOnceTheServerAnswers)
{
    if (qEnvironmentVariableIsSet("MIROVA_XSERVERWAIT_PROBE")) {
        QGLWidget* widget = nullptr;
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
        GLTest::Framebuffer frame;
        ASSERT_TRUE(frame.IsValid());
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(GLTest::ReadPixel(5, 5), GLTest::kGreen);
        return;
    }
    const QString display = QStringLiteral(":%1").arg(FreeDisplayNumber());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.remove("XAUTHORITY");
    environment.insert("MIROVA_XSERVERWAIT_PROBE", "1");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=XServerWait.AProcessStartedBeforeItsServerMakesItsContextOnceTheServerAnswers"});
    ASSERT_TRUE(probe.waitForStarted());
    // No server on the display yet: the process waits for one.
    EXPECT_FALSE(probe.waitForFinished(1500)) << "the process ended before its X server was there:\n"
                                              << probe.readAll().toStdString();

    QProcess server;
    server.start("Xvfb", {display, "-screen", "0", "320x240x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted());
    const bool finished = probe.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(probe.readAll());
    EXPECT_EQ(server.state(), QProcess::Running) << "the X server on " << display.toStdString() << " did not start";
    server.terminate();
    server.waitForFinished(10000);
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
}
