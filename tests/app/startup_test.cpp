// The program as a process (through the test host, which only adds hooks):
// the window state it keeps between starts, the single-instance guard, and a
// file that cannot be opened at start, and the file named on the command line
// as it is drawn; the program itself on its command line's forms. Every case
// has its own HOME and TMPDIR.

#include "support/waits.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector3D>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct ProgramRun
{
    int exitCode = -100;
    bool crashed = false;
    QStringList lines;
    QByteArray output;
    QByteArray errors;

    QStringList Starting(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : lines) {
            if (line.startsWith(prefix)) {
                out << line.mid(prefix.size());
            }
        }
        return out;
    }
};

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath(QStringLiteral("home/Documents/Mirova"));
        QDir(m_root.path()).mkpath(QStringLiteral("tmp"));
        QDir(m_root.path()).mkpath(QStringLiteral("runtime"));
        WriteSettings(QString());
    }

    QString Home() const { return m_root.filePath(QStringLiteral("home")); }
    QString SettingsFile() const { return m_root.filePath(QStringLiteral("home/Documents/Mirova/MirovaSettings.xml")); }
    QString LockFile() const { return m_root.filePath(QStringLiteral("runtime/61BB200D-3579-453e-9043-.lock")); }

    // The settings every start sees: English chosen, no updater; `extra` adds
    // elements to the General section ("<AllowOnly1Copy Value=\"1\"/>") or, when it
    // starts with '!', to the root.
    void WriteSettings(const QString& extra)
    {
        QString general = QStringLiteral("<DisableUpdate Value=\"1\"/>");
        QString root = QStringLiteral("<Language Value=\"1\"/>");
        if (extra.startsWith(QLatin1Char('!'))) {
            root += extra.mid(1);
        } else {
            general += extra;
        }
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<!DOCTYPE settings>\n<ApplicationSettings><General>%1</General>%2</ApplicationSettings>\n")
                       .arg(general, root)
                       .toUtf8());
    }

    QByteArray ReadAll(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // home: the user's home folder (Home() when empty); runtime: the user's
    // runtime folder (none when empty).
    QProcess* Start(const QStringList& arguments, QString home = QString(), QString runtime = QStringLiteral("runtime"),
                    const QString& program = QStringLiteral(MIROVA_APPHOST))
    {
        if (home.isEmpty())
            home = Home();
        auto* process = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("TMPDIR"), m_root.filePath(QStringLiteral("tmp")));
        if (runtime.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(runtime));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!m_display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), m_display);
        if (m_noDisplay)
            env.remove(QStringLiteral("DISPLAY"));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(m_root.path());
        process->start(program, arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    ProgramRun Finish(QProcess* process, int timeoutMs = 60000)
    {
        ProgramRun run;
        if (!process->waitForFinished(timeoutMs)) {
            ADD_FAILURE() << "the program did not end";
            process->kill();
            process->waitForFinished();
        }
        run.crashed = process->exitStatus() != QProcess::NormalExit;
        run.exitCode = process->exitCode();
        run.output = process->readAllStandardOutput();
        run.errors = process->readAllStandardError();
        run.lines = QString::fromUtf8(run.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        delete process;
        return run;
    }

    ProgramRun Execute(const QStringList& arguments) { return Finish(Start(arguments)); }

    // Waits until the started program has made the file, or has ended.
    static bool WaitForFile(const QString& path, QProcess* process)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(path) && waited.elapsed() < TestSupport::kWindowWaitMs) {
            if (process->state() == QProcess::NotRunning || process->waitForFinished(25))
                break;
        }
        return QFileInfo::exists(path);
    }

    // Qt's settings store of the window (geometry and state).
    QString WindowStore() const
    {
        QDirIterator it(Home() + QStringLiteral("/.config"), {QStringLiteral("Mirova.conf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/startup-XXXXXX")};
    // The X display the program starts on; empty: the one of the tests.
    QString m_display;
    // Started with no X display: a program that made a window could not start.
    bool m_noDisplay = false;
};

// A screen smaller than the window's usual least size still shows the whole
// window, its frame inside the screen's free area.
TEST_F(StartupTest, TheWindowFitsASmallScreen)
{
    for (const char* screen : {"1024x700x24", "1024x600x24"}) {
        SCOPED_TRACE(screen);
        QProcess server;
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QString::fromLatin1(screen), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        if (!server.waitForStarted(10000))
            GTEST_SKIP() << "no Xvfb to start";
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        ASSERT_FALSE(number.trimmed().isEmpty());
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        ProgramRun run = Execute({"--print-state", "--keys", "Ctrl+Q"});
        server.terminate();
        server.waitForFinished(10000);
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.Starting("FRAME ").size(), 1) << run.lines.join('\n').toStdString();
        const QStringList v = run.Starting("FRAME ").first().split(QLatin1Char(' '));
        ASSERT_EQ(v.size(), 9) << run.Starting("FRAME ").first().toStdString();
        const QRect frame(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        const QRect area(v[5].toInt(), v[6].toInt(), v[7].toInt(), v[8].toInt());
        EXPECT_TRUE(area.contains(frame)) << run.Starting("FRAME ").first().toStdString();
    }
}

TEST_F(StartupTest, StartsMaximisedAndKeepsTheWindowStateBetweenStarts)
{
    // Ctrl+Q closes the window: exit code 0, geometry and state stored.
    ProgramRun first = Execute({"--hide-toolbar", "Third toolbar", "--print-state", "--keys", "Ctrl+Q"});
    EXPECT_FALSE(first.crashed);
    EXPECT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.Starting("STATE ").size(), 1) << first.lines.join('\n').toStdString();
    EXPECT_TRUE(first.Starting("STATE ").first().startsWith("maximized=1 "));
    const QString store = WindowStore();
    ASSERT_FALSE(store.isEmpty());
    {
        QSettings settings(store, QSettings::IniFormat);
        EXPECT_FALSE(settings.value("geometry").toByteArray().isEmpty());
        EXPECT_FALSE(settings.value("state").toByteArray().isEmpty());
    }

    // The next start restores the hidden toolbar.
    ProgramRun second = Execute({"--print-state", "--keys", "Ctrl+Q"});
    EXPECT_EQ(second.exitCode, 0);
    ASSERT_EQ(second.Starting("STATE ").size(), 1);
    EXPECT_TRUE(second.Starting("STATE ").first().contains(
        "toolbars=First toolbar:1,Second toolbar:1,Third toolbar:0,ToolbarWithIcon:1"))
        << second.Starting("STATE ").first().toStdString();

    // A reset of the window layout skips the restore once and clears the flag.
    WriteSettings(QStringLiteral("!<ResetSoftwareGUI Value=\"1\"/>"));
    ProgramRun reset = Execute({"--print-state", "--keys", "Ctrl+Q"});
    EXPECT_EQ(reset.exitCode, 0);
    ASSERT_EQ(reset.Starting("STATE ").size(), 1);
    EXPECT_TRUE(reset.Starting("STATE ").first().contains("Third toolbar:1"))
        << reset.Starting("STATE ").first().toStdString();
    EXPECT_TRUE(ReadAll(SettingsFile()).contains("<ResetSoftwareGUI Value=\"0\"/>"));
}

TEST_F(StartupTest, SecondInstanceRefusesToRunUntilTheFirstIsGone)
{
    WriteSettings(QStringLiteral("<AllowOnly1Copy Value=\"1\"/>"));
    QProcess* first = Start({"--quit-after", "60000"});
    ASSERT_TRUE(WaitForFile(LockFile(), first));
    const QByteArray settingsBefore = ReadAll(SettingsFile());

    ProgramRun second = Execute({"--answer", "Ok"});
    EXPECT_FALSE(second.crashed);
    EXPECT_EQ(second.exitCode, 255); // -1
    EXPECT_EQ(second.Starting("MESSAGE "), QStringList{"Mirova|Application is already running!"});
    EXPECT_EQ(ReadAll(SettingsFile()), settingsBefore);

    // A crash of the first instance leaves its lock behind; it does not count.
    first->kill(); // SIGKILL
    first->waitForFinished();
    delete first;
    ASSERT_TRUE(QFileInfo::exists(LockFile()));
    ProgramRun third = Execute({"--answer", "Ok", "--print-state", "--quit-after", "300"});
    EXPECT_EQ(third.exitCode, 0);
    EXPECT_TRUE(third.Starting("MESSAGE ").isEmpty()) << third.lines.join('\n').toStdString();
    EXPECT_EQ(third.Starting("STATE ").size(), 1);
}

TEST_F(StartupTest, TheOneCopyRuleHoldsPerUser)
{
    // A second user, with a home and a runtime folder of their own.
    WriteSettings(QStringLiteral("<AllowOnly1Copy Value=\"1\"/>"));
    const QString other = m_root.filePath(QStringLiteral("other"));
    QDir(m_root.path()).mkpath(QStringLiteral("other/Documents/Mirova"));
    QDir(m_root.path()).mkpath(QStringLiteral("runtime-other"));
    ASSERT_TRUE(QFile::copy(SettingsFile(), other + QStringLiteral("/Documents/Mirova/MirovaSettings.xml")));

    QProcess* first = Start({"--quit-after", "60000"});
    ASSERT_TRUE(WaitForFile(LockFile(), first));
    // Nothing of the guard lies in the shared temporary folder.
    EXPECT_TRUE(QDir(m_root.filePath(QStringLiteral("tmp"))).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());

    ProgramRun second = Finish(Start({"--answer", "Ok", "--print-state", "--quit-after", "300"}, other,
                                     QStringLiteral("runtime-other")));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.Starting("MESSAGE ").isEmpty()) << second.lines.join('\n').toStdString();
    EXPECT_EQ(second.Starting("STATE ").size(), 1);

    // Without a runtime folder the guard lies in the user's settings folder,
    // and still refuses a second copy of that user.
    const QString configLock = other + QStringLiteral("/.config/Mirova/61BB200D-3579-453e-9043-.lock");
    QProcess* third = Start({"--quit-after", "60000"}, other, QString());
    EXPECT_TRUE(WaitForFile(configLock, third));
    ProgramRun fourth = Finish(Start({"--answer", "Ok"}, other, QString()));
    EXPECT_EQ(fourth.exitCode, 255);
    EXPECT_EQ(fourth.Starting("MESSAGE "), QStringList{"Mirova|Application is already running!"});

    for (QProcess* process : {first, third}) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
}

TEST_F(StartupTest, WithoutTheOneCopyRuleTwoInstancesRunSideBySide)
{
    WriteSettings(QStringLiteral("<AllowOnly1Copy Value=\"0\"/>"));
    QProcess* first = Start({"--quit-after", "60000"});
    WaitForFile(LockFile(), first);
    ProgramRun second = Execute({"--answer", "Ok", "--print-state", "--quit-after", "300"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.Starting("MESSAGE ").isEmpty());
    EXPECT_EQ(second.Starting("STATE ").size(), 1);
    first->kill();
    first->waitForFinished();
    delete first;
}

TEST_F(StartupTest, AFileThatCannotBeOpenedAtStartIsReportedOnce)
{
    ProgramRun run = Execute({"--answer", "Ok", "--print-state", "--quit-after", "1500",
                       m_root.filePath(QStringLiteral("missing.qzt"))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Starting("MESSAGE "), QStringList{"Loading error|Error during loading model file"});
    ASSERT_EQ(run.Starting("STATE ").size(), 1);
    EXPECT_TRUE(run.Starting("STATE ").first().contains("title=Mirova version 1.0.10_2020"))
        << run.Starting("STATE ").first().toStdString();
}

TEST_F(StartupTest, ClosingTheWindowWhileTheStartFileReportsItsErrorEndsTheProgram)
{
    // The close comes while the start file is still being opened, before the
    // main loop runs; the program must not stay on without a window.
    ProgramRun run = Execute({"--answer", "Ok", "--close-before-answer", "--print-state",
                              m_root.filePath(QStringLiteral("missing.qzt"))});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Starting("MESSAGE "), QStringList{"Loading error|Error during loading model file"});
    EXPECT_EQ(run.Starting("STATE ").size(), 1);
}

// Share of the pixels in the middle fifth of the frame that are lit (clearly
// brighter than the dark background) and warm (red above blue), as the model's
// colour is.
double ModelColourShare(const QImage& frame)
{
    const QRect middle(frame.width() * 2 / 5, frame.height() * 2 / 5, frame.width() / 5, frame.height() / 5);
    int lit = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (c.red() > 90 && c.red() > c.blue() + 10) {
                ++lit;
            }
        }
    }
    return static_cast<double>(lit) / (middle.width() * middle.height());
}

TEST_F(StartupTest, TheFileOnTheCommandLineIsDrawnInTheCentreOfTheView)
{
    const QString sample = m_root.filePath(QStringLiteral("sample.qzt"));
    QProcess writer;
    writer.start(QStringLiteral(MIROVA_SAMPLESTUDY), {sample, QStringLiteral("20000")});
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(writer.exitCode(), 0);

    // The four views are made only when Alt+4 first asks for them, after the
    // study is shown.
    struct Case
    {
        bool withFile;
        const char* keys;
        const char* layout;
        bool modelSeen;
    };
    for (const Case& c : {Case{true, "", "SixViewWidget", true}, Case{false, "", "OneViewWidget", false},
                          Case{true, "Alt+4", "FourViewWidget", true}}) {
        SCOPED_TRACE(std::string(c.withFile ? "sample " : "no file ") + c.keys);
        const QString shot = m_root.filePath(QStringLiteral("shot.png"));
        QFile::remove(shot);
        QStringList arguments = {"--answer", "Ok", "--print-state", "--view-shot", shot};
        if (*c.keys != '\0') {
            arguments << "--keys" << c.keys << "--delay" << "1500";
        }
        if (c.withFile) {
            arguments << sample;
        }
        ProgramRun run = Execute(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.Starting("MESSAGE ").isEmpty()) << run.lines.join('\n').toStdString();
        ASSERT_EQ(run.Starting("VIEWSHOT "), QStringList{"1"}) << run.lines.join('\n').toStdString();
        EXPECT_EQ(run.Starting("VIEWSHOT_LAYOUT "), QStringList{QStringLiteral("Vreo::Components::") + c.layout});
        ASSERT_EQ(run.Starting("STATE ").size(), 1);
        const QString title = run.Starting("STATE ").first().section(QStringLiteral(" title="), 1);
        EXPECT_EQ(title.contains(QStringLiteral("sample")), c.withFile)
            << run.Starting("STATE ").first().toStdString();
        const QImage frame(shot);
        ASSERT_FALSE(frame.isNull());
        const double share = ModelColourShare(frame);
        if (c.modelSeen) {
            EXPECT_GT(share, 0.5);
        } else {
            EXPECT_LT(share, 0.01);
        }
    }
}

// Share of the pixels of the rectangle that are lit and warm, as the model's colour is.
double ModelColourShareIn(const QImage& shot, const QRect& rect)
{
    const QRect area = rect & shot.rect();
    if (area.isEmpty())
        return 0.0;
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 90 && c.red() > c.blue() + 10)
                ++lit;
        }
    }
    return static_cast<double>(lit) / (area.width() * area.height());
}

// The study named on the command line is drawn in every view of its layout, as
// the screen shows them (no repaint asked for): in the window as it starts and
// in the window given the whole screen once shown. Each view has drawn one
// frame: its window's exposes, the layout's showing and the study's binding
// make that one.
TEST_F(StartupTest, EveryViewOfTheFileOnTheCommandLineIsDrawnOnTheScreen)
{
    const QString sample = m_root.filePath(QStringLiteral("sample.qzt"));
    QProcess writer;
    writer.start(QStringLiteral(MIROVA_SAMPLESTUDY), {sample, QStringLiteral("20000")});
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(writer.exitCode(), 0);
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "the window filling the screen" : "the window as it starts");
        const QString shot = m_root.filePath(QStringLiteral("window.png"));
        QFile::remove(shot);
        QStringList arguments = {"--answer", "Ok", "--screenshot", shot};
        if (fill)
            arguments << "--fill-screen";
        ProgramRun run = Execute(arguments << sample);
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.Starting("SCREENSHOT "), QStringList{"1"}) << run.lines.join('\n').toStdString();
        const QImage frame(shot);
        ASSERT_FALSE(frame.isNull());
        const QStringList rects = run.Starting("VIEWRECT ");
        ASSERT_EQ(rects.size(), 6) << run.lines.join('\n').toStdString();
        const QStringList frames = run.Starting("VIEWFRAMES ");
        ASSERT_EQ(frames.size(), 6) << run.lines.join('\n').toStdString();
        EXPECT_EQ(frames.join(QLatin1Char(' ')).toStdString(), "1 1 1 1 1 1");
        for (const QString& line : rects) {
            const QStringList n = line.split(QLatin1Char(' '));
            ASSERT_EQ(n.size(), 4);
            const QRect rect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
            ASSERT_GT(rect.width() * rect.height(), 0);
            EXPECT_GT(ModelColourShareIn(frame, rect), 0.02) << "view at " << line.toStdString();
        }
    }
}

} // namespace

namespace {

// A binary STL of a dome of crowns' size, far from the origin and tilted, as
// a jaw's scan comes; about 2000 triangles.
void WriteScan(const QString& path, const QVector3D& centre)
{
    const int rings = 20;
    const int sectors = 50;
    auto point = [&](int ring, int sector) {
        const double polar = M_PI / 2 * ring / rings;
        const double around = 2 * M_PI * sector / sectors;
        QVector3D p(float(25 * std::sin(polar) * std::cos(around)), float(20 * std::sin(polar) * std::sin(around)),
                    float(8 * std::cos(polar)));
        // Tilted 15 degrees about x.
        const float c = float(std::cos(15 * M_PI / 180));
        const float s = float(std::sin(15 * M_PI / 180));
        return centre + QVector3D(p.x(), c * p.y() - s * p.z(), s * p.y() + c * p.z());
    };
    QByteArray data(80, '\0');
    std::vector<std::array<QVector3D, 3>> triangles;
    for (int ring = 0; ring < rings; ++ring)
        for (int sector = 0; sector < sectors; ++sector) {
            const QVector3D a = point(ring, sector), b = point(ring + 1, sector), c = point(ring + 1, sector + 1),
                            d = point(ring, sector + 1);
            if (ring > 0)
                triangles.push_back({a, b, c});
            triangles.push_back({a, c, d});
        }
    const auto put = [&](const void* bytes, int size) { data.append(static_cast<const char*>(bytes), size); };
    const uint32_t count = static_cast<uint32_t>(triangles.size());
    put(&count, 4);
    for (const auto& t : triangles) {
        const QVector3D normal = QVector3D::normal(t[0], t[1], t[2]);
        for (const QVector3D& v : {normal, t[0], t[1], t[2]}) {
            const float xyz[3] = {v.x(), v.y(), v.z()};
            put(xyz, 12);
        }
        const uint16_t attribute = 0;
        put(&attribute, 2);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// What is in the folder and under it, as paths relative to it.
QStringList Contents(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

// The answers of the command line itself, from the program: help and version
// on the standard output with status 0, a wrong line on the standard error with
// another status. None makes a window (there is no X display to make one on),
// asks for the language (none is set: the first start's dialog would come) or
// writes anything in the user's folders.
TEST_F(StartupTest, TheCommandLineAnswersWithoutAWindow)
{
    const struct
    {
        QStringList arguments;
        int status; // 0, or any other (-1)
        const char* output; // a line the standard output holds, or "" for none
        const char* error; // a line the standard error holds, or "" for none
    } cases[] = {
        {{"--help"}, 0, "Usage: mirova [options] [study.qzt | model.q7m | upper.stl [lower.stl]]", ""},
        {{"-h"}, 0, "  --lower <lower.stl>  Opens the lower jaw's scan: alone, or after the upper", ""},
        {{"--help", "study.qzt"},
         0,
         "  mirova --lower lower.stl        opens a lower jaw's scan alone as a new study",
         ""},
        {{"--version"}, 0, "mirova 1.0.10_2020", ""},
        {{"-v"}, 0, "mirova 1.0.10_2020", ""},
        {{"--bogus"}, -1, "", "mirova: Unknown option 'bogus'."},
        {{"-x", "study.qzt"}, -1, "", "mirova: Unknown option 'x'."},
        {{"--lower"}, -1, "", "mirova: Missing value after '--lower'."},
        {{"a.stl", "b.stl", "c.stl"},
         -1,
         "",
         "mirova: too many files: one study or model file, or an upper and a lower jaw's scan"},
        {{"study.qzt", "b.stl", "--lower", "c.stl"},
         -1,
         "",
         "mirova: too many files: one study or model file, or an upper and a lower jaw's scan"},
    };
    m_noDisplay = true;
    const QString home = m_root.filePath(QStringLiteral("empty-home"));
    ASSERT_TRUE(QDir().mkpath(home));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ProgramRun run =
            Finish(Start(c.arguments, home, QStringLiteral("runtime"), QStringLiteral(MIROVA_PROGRAM)), 20000);
        EXPECT_FALSE(run.crashed);
        if (c.status == 0)
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        else
            EXPECT_NE(run.exitCode, 0);
        const QStringList output = QString::fromLocal8Bit(run.output).split(QLatin1Char('\n'));
        const QStringList errors = QString::fromLocal8Bit(run.errors).split(QLatin1Char('\n'));
        if (*c.output != '\0')
            EXPECT_TRUE(output.contains(QString::fromUtf8(c.output))) << run.output.toStdString();
        else
            EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        if (*c.error != '\0')
            EXPECT_TRUE(errors.contains(QString::fromUtf8(c.error))) << run.errors.toStdString();
        else
            EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
        EXPECT_EQ(Contents(home), QStringList()) << "written in the user's folder";
    }
}

// The jaws' scans of the command line open as the jaws of a new study: the
// upper alone, both, and the lower alone (with --lower, or after an empty
// first file); a lower scan that is not there is reported as a file that
// cannot be opened.
TEST_F(StartupTest, TheJawsScansOfTheCommandLineOpenAsTheirJaws)
{
    const QString upper = m_root.filePath(QStringLiteral("upper.stl"));
    const QString lower = m_root.filePath(QStringLiteral("lower.stl"));
    ASSERT_NO_FATAL_FAILURE(WriteScan(upper, QVector3D(120, -80, 240)));
    ASSERT_NO_FATAL_FAILURE(WriteScan(lower, QVector3D(120, -80, 225)));
    const QString missing = m_root.filePath(QStringLiteral("missing.stl"));
    const struct
    {
        QStringList files;
        const char* jaws;
        const char* message; // the one message shown, or ""
    } cases[] = {
        {{upper}, "upper=1 lower=0", ""},
        {{upper, lower}, "upper=1 lower=1", ""},
        {{upper, "--lower", lower}, "upper=1 lower=1", ""},
        {{"--lower", lower}, "upper=0 lower=1", ""},
        {{"", lower}, "upper=0 lower=1", ""},
        {{"--lower", missing}, "upper=0 lower=0", "Loading error|Error during loading model file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        // No: a new study's jaws are not saved when the window closes.
        QStringList arguments = {"--answer", "No", "--print-state", "--quit-after", "1500"};
        ProgramRun run = Finish(Start(arguments << c.files), 30000);
        EXPECT_EQ(run.exitCode, 0);
        // Closing asks whether to save the new study, which is no report.
        QStringList messages = run.Starting("MESSAGE ");
        messages.removeAll(QStringLiteral("Modified model file|Do you want to save model file ?"));
        EXPECT_EQ(messages.join('\n').toStdString(), c.message) << run.lines.join('\n').toStdString();
        EXPECT_EQ(run.Starting("JAWS ").join('\n').toStdString(), c.jaws) << run.lines.join('\n').toStdString();
    }
}
