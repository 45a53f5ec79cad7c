// The CD container built with the real image tool: the folder's layout, the
// image listed by isoinfo, the study reopened from it, progress, hostile file
// names, and the failures that end in one "Saving error" box.

#include "app/cdcontainer.h"
#include "app/mainwindow.h"
#include "sharedmainwindowtest.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Vreo::App::MainWindow;
using Vreo::App::MainWindowThreadCreateCDContainer;
using Vreo::ApplicationSettings::Settings;
using Vreo::Studies::Study;

namespace {

// Closes every message box that comes up and records "title|text".
class BoxCloser
{
public:
    // The timer polls instead of waiting on one box, so it also fires inside the nested event loop
    // of a modal box and can answer boxes that come up while the caller is still blocked.
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                // A box stays visible between being recorded and being clicked, so without
                // m_handled the next tick would record it twice. The QPointer turns null once its
                // box is deleted, so a later box at the same address still counts as new.
                if (box == nullptr || !box->isVisible() || m_handled.contains(box))
                    continue;
                m_handled << box;
                messages << box->windowTitle() + QStringLiteral("|") + box->text();
                // The click is queued so that it runs after this walk over the top-level widgets
                // has ended. With the box as context, the click is dropped if the box is deleted
                // first.
                QTimer::singleShot(0, box, [box]() {
                    QAbstractButton* button = box->defaultButton();
                    (button != nullptr ? button : box->buttons().value(0))->click();
                });
            }
        });
        // Ten milliseconds lets the 30 ms wait in Build() cover several ticks.
        m_timer.start(10);
    }
    QStringList messages;

private:
    QTimer m_timer;
    QList<QPointer<QWidget>> m_handled;
};

// A failed assertion leaves only this helper, and the calling test runs on. The file is closed on
// return, so its bytes are on disk before the next step reads them.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lists the image as one full path per line, using the Joliet names (-J), which keep long names
// and lower case. The result is empty if isoinfo can't be started or runs over 20 seconds, so an
// "entry is absent" check means something only beside one that finds an entry.
QString IsoListing(const QString& iso)
{
    QProcess isoinfo;
    // The arguments go as a list without a shell, so quotes and backticks in the image name reach
    // isoinfo unchanged.
    isoinfo.start(QStringLiteral("isoinfo"), {QStringLiteral("-J"), QStringLiteral("-f"), QStringLiteral("-i"), iso});
    if (!isoinfo.waitForFinished(20000))
        return QString();
    return QString::fromLocal8Bit(isoinfo.readAllStandardOutput());
}

// A test sets dicoms, tool and timeout before calling Build(), and the worker set-up reads them at
// that moment. The worker's signals fill ranges and values, which pile up over several builds in
// one test unless cleared.
class MainWindowCDContainerTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A program folder of the kind the program runs from.
        program = folder.filePath(QStringLiteral("program"));
        // Entries that must be left out ("other", "notes.md", "other-pictures/x.png") lie among
        // those that must be copied. Each file holds its own relative path as content, so a copy
        // can be traced to its source.
        for (const char* name : {"X", "X_tool", "other", "libfoo.so.1", "readme.txt", "notes.md", "Mirova.html",
                                 "Mirova-pictures/step.png", "Mirova-pictures/notes.md", "other-pictures/x.png",
                                 "platforms/libqxcb.so", "imageformats/libqjpeg.so"})
            Write(program + QLatin1Char('/') + QLatin1String(name), name);
        // Two scans share the name slice.dcm but differ in content, which shows which one wins
        // when both are copied into one flat folder.
        Write(folder.filePath(QStringLiteral("scans/a/slice.dcm")), "first");
        Write(folder.filePath(QStringLiteral("scans/b/slice.dcm")), "second");
        Write(folder.filePath(QStringLiteral("scans/b/other.dcm")), "third");
        auto* study = new Study(true);
        study->GetCurrentGeometry()->SetGeometryName(L"patient");
        // This folder is not created here. The path serves as a marker that the build must not
        // change on the open study.
        study->SetStudyFile(L"/nowhere/patient.qzt", nullptr);
        window().SetStudy(study);
        // The window keeps this callback and it reads the fixture through this, so one test can
        // change tool or timeout between builds.
        window().SetCDContainerSetUp([this](MainWindowThreadCreateCDContainer& worker) {
            worker.programFolder = program;
            worker.programName = QStringLiteral("X");
            worker.dicomFiles = dicoms;
            // An empty tool leaves the worker's own choice of image tool in place.
            if (!tool.isEmpty())
                worker.toolProgram = tool;
            worker.toolTimeoutMs = timeout;
            // A direct connection runs the lambda at once in the emitting thread, so the numbers
            // are recorded in order without an event loop. The lists have no lock, so read them
            // only after Build() has returned.
            QObject::connect(&worker, &MainWindowThreadCreateCDContainer::RangeChanged, &worker,
                             [this](int first, int last) { ranges << QPair<int, int>(first, last); },
                             Qt::DirectConnection);
            QObject::connect(&worker, &MainWindowThreadCreateCDContainer::ValueChanged, &worker,
                             [this](int value) { values << value; }, Qt::DirectConnection);
        });
    }

    void TearDown() override
    {
        // The window is shared between tests, so it must drop the callback before the fixture that
        // the callback points to is destroyed.
        window().SetCDContainerSetUp(nullptr);
        window().SetStudy(nullptr);
    }

    // Runs one build to the given image path and returns the boxes it raised; an empty list means
    // none. The closer has to exist before the build starts, and the short wait afterwards catches
    // a box that comes up late.
    QStringList Build(const QString& iso)
    {
        BoxCloser closer;
        window().SetCDImageFile(iso);
        window().CreateCDContainerActionTriggeredStep2();
        QTest::qWait(30);
        return closer.messages;
    }

    QTemporaryDir folder;
    QString program;
    std::vector<std::wstring> dicoms;
    QString tool;
    int timeout = 60000;
    QList<QPair<int, int>> ranges;
    QList<int> values;
};

TEST_F(MainWindowCDContainerTest, ImageHoldsProgramStudyAndDicomsAndTheStudyReopens)
{
    QString found;
    QStringList leading;
    ASSERT_TRUE(MainWindowThreadCreateCDContainer::FindIsoTool(program, found, leading)) << "no mkisofs";
    // The order matters: the copy from scans/a comes first and takes the name slice.dcm, so the
    // one from scans/b is the file that collides.
    dicoms = {folder.filePath(QStringLiteral("scans/a/slice.dcm")).toStdWString(),
              folder.filePath(QStringLiteral("scans/b/slice.dcm")).toStdWString(),
              folder.filePath(QStringLiteral("scans/b/other.dcm")).toStdWString()};
    Study* study = window().GetStudy();
    const bool modified = study->IsModified();
    const QString iso = folder.filePath(QStringLiteral("patient.iso"));
    // The second slice.dcm finds the first one's copy: one "Saving error".
    const QStringList messages = Build(iso);
    EXPECT_EQ(messages, (QStringList{"Saving error|Error during saving model file(s)"}));
    // The range is announced once. The values rise without a repeat, jump from 7 to 11 and still
    // end at 14, the top of the range, although one scan failed to copy.
    EXPECT_EQ(ranges, (QList<QPair<int, int>>{{1, 14}}));
    EXPECT_EQ(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14}));
    // The open study keeps its file and state.
    EXPECT_EQ(study->GetStudyFileName(), L"/nowhere/patient.qzt");
    EXPECT_EQ(study->IsModified(), modified);

    const QString listing = IsoListing(iso);
    // The newline added to each entry pins the end of the path: without it, "/software/X" would
    // also be found in "/software/X_tool".
    for (const char* entry : {"/autorun.inf", "/software/X", "/software/X_tool", "/software/libfoo.so.1",
                              "/software/readme.txt", "/software/Mirova.html", "/software/Mirova-pictures/step.png",
                              "/software/platforms/libqxcb.so",
                              "/software/imageformats/libqjpeg.so", "/study/study.q7s", "/dicoms/slice.dcm",
                              "/dicoms/other.dcm"})
        EXPECT_TRUE(listing.contains(QLatin1String(entry) + QLatin1Char('\n'))) << entry << "\n"
                                                                               << listing.toStdString();
    EXPECT_FALSE(listing.contains(QStringLiteral("/software/other\n")));
    EXPECT_FALSE(listing.contains(QStringLiteral("notes.md")));
    EXPECT_FALSE(listing.contains(QStringLiteral("other-pictures")));

    const QString container = MainWindow::CDContainerFolder();
    QFile autorun(container + QStringLiteral("autorun.inf"));
    ASSERT_TRUE(autorun.open(QIODevice::ReadOnly));
    EXPECT_EQ(autorun.readAll(), QByteArray("[AutoRun]\r\nopen=software\\X\r\nicon=software\\X\r\n"));
    QFile copy(container + QStringLiteral("dicoms/slice.dcm"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // "first" shows that the colliding scan did not overwrite the earlier copy.
    EXPECT_EQ(copy.readAll(), QByteArray("first"));
    QFile picture(container + QStringLiteral("software/Mirova-pictures/step.png"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), QByteArray("Mirova-pictures/step.png"));

    // The copy in the container is a whole study.
    Study reopened(false);
    reopened.SetStudyFile((container + QStringLiteral("study/study.q7s")).toStdWString(), nullptr);
    ASSERT_TRUE(reopened.Load(nullptr, false, false));
    ASSERT_NE(reopened.GetCurrentGeometry(), nullptr);
    EXPECT_EQ(reopened.GetCurrentGeometry()->GetGeometryName(), L"patient");
}

TEST_F(MainWindowCDContainerTest, HostileImageNamesStayLiteral)
{
    // Without isoinfo the listing would be empty and the check below would fail for the wrong
    // reason.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("isoinfo")).isEmpty());
    // Each part would create a file if the name went through a shell: the quotes end a quoted
    // argument, and the semicolon, $() and backticks each start a touch. No scans are set here, so
    // no name collides and no box is expected.
    const QString iso = folder.filePath(QStringLiteral("a'b\"; touch pwned; $(touch pwned2) `touch pwned3`.iso"));
    EXPECT_TRUE(Build(iso).isEmpty());
    EXPECT_TRUE(QFileInfo(iso).isFile());
    EXPECT_TRUE(IsoListing(iso).contains(QStringLiteral("/study/study.q7s")));
    // The touch names are relative, so a file could land in the image's folder or in the current
    // folder of the process.
    for (const char* name : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(QFile::exists(folder.filePath(QLatin1String(name)))) << name;
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(QLatin1String(name)))) << name;
    }
}

TEST_F(MainWindowCDContainerTest, EmptyingFollowsNoLinkAndRefusesATargetInside)
{
    const QString container = MainWindow::CDContainerFolder();
    ASSERT_TRUE(QDir().mkpath(container));
    // A link in the container to a folder outside: the link goes, the folder stays.
    Write(folder.filePath(QStringLiteral("outside/keep.txt")), "keep");
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("outside")), container + QStringLiteral("link")));
    Write(container + QStringLiteral("stale.txt"), "stale");

    // A target inside the container is refused before anything is emptied.
    for (const QString& inside : {container + QStringLiteral("image.iso"), container + QStringLiteral("link/x.iso")}) {
        // Clearing first makes the empty list below prove that this build reported no progress at
        // all.
        values.clear();
        // The second path leads through the link to the outside folder, yet it is refused too
        // because it is written as a path inside the container.
        EXPECT_EQ(Build(inside), (QStringList{"Saving error|Error during saving model file(s)"})) << inside.toStdString();
        EXPECT_TRUE(values.isEmpty());
        EXPECT_TRUE(QFile::exists(container + QStringLiteral("stale.txt")));
    }

    EXPECT_TRUE(Build(folder.filePath(QStringLiteral("fine.iso"))).isEmpty());
    EXPECT_FALSE(QFile::exists(container + QStringLiteral("stale.txt")));
    // isSymLink() looks at the link itself and not at its target, so a link left dangling would
    // also be noticed.
    EXPECT_FALSE(QFileInfo(container + QStringLiteral("link")).isSymLink());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("outside/keep.txt"))));
}

TEST_F(MainWindowCDContainerTest, FailingOrHungToolEndsInOneBox)
{
    // The sleep is far longer than the 300 ms timeout and also longer than the 20 second limit
    // below, so waiting for the script to end would fail the test.
    Write(folder.filePath(QStringLiteral("tools/hang")), "#!/bin/sh\nsleep 30\n");
    Write(folder.filePath(QStringLiteral("tools/fail")), "#!/bin/sh\necho broken >&2\nexit 3\n");
    // Files from Write() are not executable, and without this both scripts would fail to start,
    // just like the missing tool.
    for (const char* name : {"hang", "fail"})
        QFile::setPermissions(folder.filePath(QStringLiteral("tools/") + QLatin1String(name)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    struct Case
    {
        const char* tool;
        int timeout;
    };
    // Only the hanging tool gets a short timeout. The other two have 60 seconds, so ending within
    // 20 shows that their failure was noticed directly and not through the timeout.
    for (const Case& c : {Case{"tools/hang", 300}, Case{"tools/fail", 60000}, Case{"tools/missing", 60000}}) {
        tool = folder.filePath(QLatin1String(c.tool));
        timeout = c.timeout;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(Build(folder.filePath(QStringLiteral("out.iso"))),
                  (QStringList{"Saving error|Error during saving model file(s)"}))
            << c.tool;
        EXPECT_LT(clock.elapsed(), 20000) << c.tool;
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.iso")))) << c.tool;
    }
}

} // namespace
