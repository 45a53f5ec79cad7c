// The harness promise: each test process has its own empty HOME and working folder,
// and a retried test does not pass unnoticed.
#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

TEST(Isolation, HomeAndWorkingFolderAreTemporaryAndEmpty)
{
    const QByteArray root = qgetenv("MIROVA_TEST_ROOT");
    ASSERT_FALSE(root.isEmpty()) << "test not started through isolate.sh";
    EXPECT_EQ(QDir::homePath(), QString::fromLocal8Bit(root) + "/home");
    EXPECT_EQ(QDir::currentPath(), QString::fromLocal8Bit(root) + "/work");
    EXPECT_TRUE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The other test of this file creates this folder in its own HOME.
    EXPECT_FALSE(QDir::home().exists("Documents/Mirova"));
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(docs.startsWith(QDir::homePath())) << docs.toStdString();
}

TEST(Isolation, EachProcessGetsItsOwnHome)
{
    // A file left here must not be seen by the first test, which runs in another process.
    QDir home = QDir::home();
    ASSERT_TRUE(home.mkpath("Documents/Mirova"));
    EXPECT_TRUE(QDir(home.filePath("Documents/Mirova")).exists());
}

// A test program started by hand (no isolate.sh) makes its own HOME and working
// folder, writes nothing into the HOME it was given, and removes its own at exit.
TEST(Isolation, AProgramStartedByHandMakesItsOwnHome)
{
    if (qEnvironmentVariableIsSet("MIROVA_OWNHOME_PROBE")) {
        QDir::home().mkpath("Documents/Mirova");
        std::printf("home=%s\ncwd=%s\n", qPrintable(QDir::homePath()), qPrintable(QDir::currentPath()));
        return;
    }
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("MIROVA_TEST_ROOT");
    environment.insert("HOME", user.path());
    environment.insert("XDG_CONFIG_HOME", user.path() + "/.config");
    environment.insert("MIROVA_OWNHOME_PROBE", "1");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Isolation.AProgramStartedByHandMakesItsOwnHome"});
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(0, probe.exitCode()) << probe.readAllStandardError().toStdString();
    QString home;
    QString cwd;
    for (const QString& line : QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("home="))
            home = line.mid(5);
        if (line.startsWith("cwd="))
            cwd = line.mid(4);
    }
    ASSERT_FALSE(home.isEmpty());
    EXPECT_NE(user.path(), home);
    EXPECT_FALSE(home.startsWith(user.path()));
    EXPECT_TRUE(home.endsWith("/home")) << home.toStdString();
    EXPECT_EQ(QFileInfo(home).path() + "/work", cwd);
    EXPECT_FALSE(QDir(QFileInfo(home).path()).exists()) << "removed when the probe ended";
    EXPECT_TRUE(QDir(user.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << "nothing written into the HOME it was given";
}

// A try that fails is repeated (MIROVA_GL_TRIES), and a test that passes only on
// a later try is named in the record the run's summary lists (MIROVA_RETRIED).
TEST(Isolation, ATestThatPassesOnlyOnARetryIsNamedInTheRecord)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString record = scratch.filePath("retried.txt");
    // n: the tries before this one, counted in the file named by $0.
    const QString kCounted = "n=$(cat \"$0\" 2>/dev/null || echo 0); echo $((n + 1)) > \"$0\"; ";
    const struct
    {
        const char* name;
        // One try.
        QString script;
        int exitCode;
        QString recorded;
    } cases[] = {
        {"passes at once", "exit 0", 0, ""},
        {"passes on the second try", kCounted + "[ $n -ge 1 ] || exit 3", 0,
         "Suite.Case: passed only on try 2 of 3 (try 1 exit 3)\n"},
        {"passes on the third try", kCounted + "[ $n -ge 2 ] || exit $((4 + n))", 0,
         "Suite.Case: passed only on try 3 of 3 (try 1 exit 4)\n"},
        {"never passes", "exit 5", 5, ""},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(record);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MIROVA_GL_TRIES", "3");
        environment.insert("MIROVA_RETRIED", record);
        QProcess run;
        run.setProcessEnvironment(environment);
        const QString counter = scratch.filePath(QString("tries%1").arg(k++));
        run.start(TestSupport::SourceDir() + "/tests/support/isolate.sh",
                  {"--gl-tries", "sh", "-c", c.script, counter, "--gtest_filter=Suite.Case"});
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(c.exitCode, run.exitCode()) << run.readAllStandardError().toStdString();
        QFile file(record);
        const QString recorded = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        EXPECT_EQ(c.recorded.toStdString(), recorded.toStdString());
    }
}

// With MIROVA_TEST_CPU_LOG each try of a test appends its name, wall, user and system
// seconds to the log; a listing of a program's tests appends nothing, nor does a run
// without the variable.
TEST(Isolation, EachTryOfATestLogsItsCpuTime)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // About a fifth of a second of the shell's own CPU, then the exit of the try
    // counted in the file named by $0: the first fails, the second passes.
    const QString kBusyThenCounted = "i=0; while [ $i -lt 100000 ]; do i=$((i + 1)); done; "
                                     "n=$(cat \"$0\" 2>/dev/null || echo 0); echo $((n + 1)) > \"$0\"; "
                                     "[ $n -ge 1 ]";
    const struct
    {
        const char* name;
        bool logged;
        const char* argument;
        int lines;
    } cases[] = {
        {"two tries", true, "--gtest_filter=Suite.Case", 2},
        {"a listing", true, "--gtest_list_tests", 0},
        {"no log asked", false, "--gtest_filter=Suite.Case", 0},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = scratch.filePath(QString("cpu%1.log").arg(k));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MIROVA_GL_TRIES", "2");
        environment.remove("MIROVA_RETRIED");
        environment.remove("MIROVA_TEST_CPU_LOG");
        if (c.logged)
            environment.insert("MIROVA_TEST_CPU_LOG", log);
        QProcess run;
        run.setProcessEnvironment(environment);
        const QString counter = scratch.filePath(QString("tries%1").arg(k++));
        run.start(TestSupport::SourceDir() + "/tests/support/isolate.sh",
                  {"--gl-tries", "sh", "-c", kBusyThenCounted, counter, c.argument});
        ASSERT_TRUE(run.waitForFinished(60000));
        QFile file(log);
        const QStringList lines = file.open(QIODevice::ReadOnly)
                                      ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                      : QStringList();
        ASSERT_EQ(c.lines, lines.size()) << lines.join('|').toStdString();
        for (const QString& line : lines) {
            const QStringList fields = line.split(' ');
            ASSERT_EQ(4, fields.size()) << line.toStdString();
            EXPECT_EQ("Suite.Case", fields[0].toStdString());
            bool ok[3] = {false, false, false};
            const double wall = fields[1].toDouble(&ok[0]);
            const double cpu = fields[2].toDouble(&ok[1]) + fields[3].toDouble(&ok[2]);
            EXPECT_TRUE(ok[0] && ok[1] && ok[2]) << line.toStdString();
            EXPECT_GT(cpu, 0.02) << "the busy loop's CPU is not counted: " << line.toStdString();
            EXPECT_GE(wall, 0.0);
        }
    }
}
