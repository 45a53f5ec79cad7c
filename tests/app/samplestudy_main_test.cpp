// The sample study writer as a process, on its command line: the help and the
// refusals write nothing, each form writes what it names. Every case runs in a
// folder of its own, which is also its working folder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace {

struct WriterRun
{
    int exitCode = -100;
    QByteArray output;
    QByteArray errors;
};

WriterRun RunWriter(const QString& folder, const QStringList& arguments)
{
    QProcess writer;
    writer.setWorkingDirectory(folder);
    writer.start(QStringLiteral(MIROVA_SAMPLESTUDY), arguments);
    WriterRun run;
    if (!writer.waitForFinished(120000) || writer.exitStatus() != QProcess::NormalExit) {
        writer.kill();
        writer.waitForFinished();
        return run;
    }
    run.exitCode = writer.exitCode();
    run.output = writer.readAllStandardOutput();
    run.errors = writer.readAllStandardError();
    return run;
}

// The folder's entries but the program's day log, joined by spaces.
std::string FilesIn(const QString& folder)
{
    const QRegularExpression dayLog(QStringLiteral("^Log\\d{8}\\.log$"));
    QStringList names;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (!dayLog.match(entry.fileName()).hasMatch())
            names << entry.fileName();
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

TEST(SampleStudyCommandLine, HelpAndRefusalsWriteNothing)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* output; // a text the standard output holds (help), or nullptr
        const char* error; // a text the error output holds, or nullptr
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "--open-scan", nullptr},
        {{QStringLiteral("-h")}, 0, "TRIANGLES", nullptr},
        {{QStringLiteral("-?")}, 0, "Usage:", nullptr},
        {{QStringLiteral("out.qzt"), QStringLiteral("--help")}, 0, "Usage:", nullptr},
        {{QStringLiteral("--bogus")}, 2, nullptr, "Unknown option 'bogus'"},
        {{QStringLiteral("--bogus"), QStringLiteral("out.qzt")}, 2, nullptr, "Unknown option 'bogus'"},
        {{QStringLiteral("-x"), QStringLiteral("out.qzt")}, 2, nullptr, "Unknown option 'x'"},
        {{}, 2, nullptr, "no file to write the study to"},
        {{QStringLiteral("--open-scan")}, 2, nullptr, "Missing value after '--open-scan'"},
        {{QStringLiteral("--open-scan="), QStringLiteral("1000")}, 2, nullptr, "needs the folder"},
        {{QStringLiteral("out.qzt"), QStringLiteral("many")}, 2, nullptr, "\"many\" is not a positive whole number"},
        {{QStringLiteral("out.qzt"), QStringLiteral("0")}, 2, nullptr, "\"0\" is not a positive whole number"},
        {{QStringLiteral("out.qzt"), QStringLiteral("-5")}, 2, nullptr, "Unknown option '5'"},
        {{QStringLiteral("out.qzt"), QStringLiteral("1000"), QStringLiteral("more")}, 2, nullptr, "too many arguments"},
        {{QStringLiteral("--open-scan"), QStringLiteral("scan"), QStringLiteral("out.qzt"), QStringLiteral("1000")},
         2,
         nullptr,
         "too many arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const WriterRun run = RunWriter(folder.path(), c.arguments);
        EXPECT_EQ(c.exitCode, run.exitCode) << run.errors.constData();
        if (c.output != nullptr) {
            EXPECT_TRUE(run.output.contains(c.output)) << run.output.constData();
            EXPECT_TRUE(run.errors.isEmpty()) << run.errors.constData();
        }
        if (c.error != nullptr) {
            EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.constData();
            EXPECT_TRUE(run.errors.contains("--help")) << "a refusal names where the forms are";
            EXPECT_TRUE(run.output.isEmpty()) << run.output.constData();
        }
        EXPECT_EQ("", FilesIn(folder.path())) << "a run that writes nothing wrote files";
    }
}

TEST(SampleStudyCommandLine, EachFormWritesWhatItNames)
{
    struct Case
    {
        QStringList arguments;
        std::string written; // the working folder's entries after the run
        QString scanFolder; // where the two scans go, or empty
    };
    const Case cases[] = {
        {{QStringLiteral("out.qzt"), QStringLiteral("2000")}, "out.qzt", QString()},
        // A name that begins with '-' after the end of the options.
        {{QStringLiteral("--"), QStringLiteral("-odd.qzt"), QStringLiteral("2000")}, "-odd.qzt", QString()},
        {{QStringLiteral("--open-scan"), QStringLiteral("scan"), QStringLiteral("2000")},
         "scan",
         QStringLiteral("scan")},
        {{QStringLiteral("--open-scan=jaws"), QStringLiteral("2000")}, "jaws", QStringLiteral("jaws")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const WriterRun run = RunWriter(folder.path(), c.arguments);
        EXPECT_EQ(0, run.exitCode) << run.errors.constData();
        EXPECT_EQ(c.written, FilesIn(folder.path()));
        if (c.scanFolder.isEmpty()) {
            EXPECT_GT(QFileInfo(QDir(folder.path()).filePath(QString::fromStdString(c.written))).size(), 1000);
        } else {
            const QDir scans(QDir(folder.path()).filePath(c.scanFolder));
            EXPECT_EQ("mandible.stl maxilla.stl", FilesIn(scans.path()));
            // Binary STL: an 84-byte header and count, then 50 bytes a triangle; about
            // the 2000 asked for, far from the 300000 of the default.
            for (const QString& name : {QStringLiteral("mandible.stl"), QStringLiteral("maxilla.stl")}) {
                const qint64 size = QFileInfo(scans.filePath(name)).size();
                EXPECT_EQ(0, (size - 84) % 50) << name.toStdString();
                EXPECT_GT(size, 84 + 50 * 1000) << name.toStdString();
                EXPECT_LT(size, 84 + 50 * 4000) << name.toStdString();
            }
        }
    }
}

} // namespace
