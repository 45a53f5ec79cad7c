// The window's file commands and workers: opening, comparing and saving
// studies through their dialogs, model files as new studies and as further
// models, the empty study, mesh imports, one worker at a time, progress that
// never deadlocks and notifications that reach the window on its own thread;
// a damaged file added from the menus, which leaves the study as it was.

#include "app/guithreadobserver.h"
#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/howaddnewmodeldialog.h"
#include "components/dialogs/stlimportdialog.h"
#include "filedialoganswer.h"
#include "geometry/arches/arch.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "jobs/geometryjob.h"
#include "math/geometryobjecttypes.h"
#include "menuclicks.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "studies/studyreaderfixtures.h"
#include "studies/studysavefile.h"
#include "support/waits.h"
#include "utils/filefailure.h"
#include "utils/progress.h"
#include "utils/threadjob.h"
#include "windowinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include <unistd.h>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Components::GLWidget;
using Vreo::Math::Point;
using Vreo::Studies::Study;

namespace {

// Answers every modal window that appears: message boxes are recorded and
// answered with a button; the other windows go to the queued handlers in
// turn (file dialogs without a handler are rejected).
class Answerer
{
public:
    // Works from a timer because a modal window blocks the code that opened it: the window's
    // nested event loop still fires the timer, so the answer arrives while the test stands inside
    // the command. The object must stay alive for as long as the windows it answers.
    explicit Answerer(QMessageBox::StandardButton button = QMessageBox::Ok) : m_button(button)
    {
        // The connection has no context object, but its sender is a member of this object, so it
        // ends together with the captured this.
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(10);
    }

    // A handler for the next modal window that is not a message box.
    void Then(std::function<void(QWidget*)> handler) { m_handlers.push_back(std::move(handler)); }

    // A handler that picks the file in a file dialog and accepts it.
    static std::function<void(QWidget*)> Choose(const QString& path)
    {
        // The path is captured by value because the handler runs later, from Poll(). A failed
        // assertion leaves just this handler, not the test: the dialog then stays open, and the
        // next poll takes it as a new window, with the next queued handler or a rejection.
        return [path](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(FileDialogAnswer::TypeFileName(dialog, path)) << "the file dialog did not get the focus";
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted); // QFileDialog's own is protected
        };
    }

    // Entries read "title|text" and pile up until the test clears them, so comparing the whole
    // list also proves that no further box appeared.
    QStringList messages;
    // Filled together with messages, one entry a box, so equal indexes belong to the same box; a
    // box without such a text adds an empty string.
    QStringList details; // the informative texts of the boxes
    QStringList titles; // of the other modal windows, in order

private:
    // Handles at most one window a tick. A message box is recorded before its button is clicked,
    // because the click may close the box and let the code behind it go on, even to the next box.
    void Poll()
    {
        // Message boxes first, wherever they sit in the stack of modal windows.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible()) {
                messages << box->windowTitle() + QStringLiteral("|") + box->text();
                details << box->informativeText();
                // A box may lack the wanted button, as a plain error box lacks Yes; button() then
                // returns null and the box's default button is pressed instead.
                QAbstractButton* button = box->button(m_button);
                (button != nullptr ? button : box->defaultButton())->click();
                return;
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        // A progress dialog is modal too but asks nothing. Passing over it keeps a running job
        // from being cancelled and from using up a handler meant for a real dialog.
        if (modal == nullptr || !modal->isVisible() || qobject_cast<QProgressDialog*>(modal) != nullptr) {
            return;
        }
        // The same window is met again at each tick while its answer is pending or still running.
        // Without this test its title would be noted twice and it would take the handler queued
        // for the following window.
        if (modal == m_answering) {
            return;
        }
        titles << modal->windowTitle();
        // Without a queued handler the window is rejected, as if the user had cancelled it. Its
        // title is noted all the same, which lets tests assert that a dialog was shown and closed.
        std::function<void(QWidget*)> handler = [](QWidget* widget) {
            if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                dialog->reject();
            }
        };
        if (!m_handlers.empty()) {
            handler = std::move(m_handlers.front());
            m_handlers.pop_front();
        }
        // Answered from a timer of its own: what the answer starts may wait in a
        // nested event loop, and a timer does not fire again inside its own slot.
        m_answering = modal;
        // The modal window is the context object, so the call is dropped if the window is
        // destroyed before the event loop gets to it. The handler is copied into the lambda
        // because the local one is gone by then.
        QTimer::singleShot(0, modal, [this, handler, modal]() {
            handler(modal);
            m_answering = nullptr;
        });
    }

    QMessageBox::StandardButton m_button;
    // A QPointer turns null when its window is destroyed, so a new window that happens to get the
    // same address is not mistaken for the one being answered.
    QPointer<QWidget> m_answering;
    std::deque<std::function<void(QWidget*)>> m_handlers;
    QTimer m_timer;
};

// Lets a test give a worker its work as a lambda. The lambdas capture test locals by reference and
// the tests read those locals straight after RunJob(), so they depend on RunJob() returning no
// sooner than the job has ended.
class LambdaJob : public Vreo::Utils::ThreadJob
{
public:
    explicit LambdaJob(std::function<void()> body) : m_body(std::move(body)) {}
    void DoThreadJob() override { m_body(); }

private:
    std::function<void()> m_body;
};

// A model job whose work is the body, run through the window's worker.
class BodyJob : public Vreo::Geometry::GeometryJob
{
public:
    BodyJob(Vreo::Geometry::Geometry* owner, std::function<void()> body) : GeometryJob(owner), m_body(std::move(body))
    {}
    void DoThreadJob() override { m_body(); }

private:
    std::function<void()> m_body;
};

// A progress whose first range report throws, as a reader or writer deep in
// its work would.
class ThrowingProgress : public Vreo::Utils::Progress
{
public:
    explicit ThrowingProgress(std::function<void()> thrower) : m_thrower(std::move(thrower)) {}
    void Init(int first, int total) override
    {
        // The base class takes the range first, so the exception comes out of a progress that is
        // already set up.
        Progress::Init(first, total);
        // The flag is raised before the throw, since the throw leaves the method and nothing after
        // it would run. A second Init(), for instance from code that cleans up, therefore passes
        // normally.
        if (!m_thrown) {
            m_thrown = true;
            m_thrower();
        }
    }
    void SetValue(int value) override { Progress::SetValue(value); }

private:
    std::function<void()> m_thrower;
    bool m_thrown = false;
};

// A binary STL file of a unit cube (12 facets).
void WriteCubeStl(const QString& path)
{
    // The corners are listed as bottom ring 0 to 3 and top ring 4 to 7. The facets below name them
    // by index, two triangles to a side, counter-clockwise seen from outside: facet {0, 2, 1}
    // gives a normal along minus z, which is outward for the bottom.
    static const float v[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    static const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                 {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // Binary STL holds little-endian 32-bit floats, while QDataStream starts out big-endian and
    // writes floats as doubles. With either setting left out the file would have wrong numbers or
    // a wrong length.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Written to the file directly, because streaming a QByteArray would put its length in front.
    // The whole file is 80 header bytes, 4 for the count and 12 facets of 50, which makes 684; the
    // truncation test below relies on this layout.
    file.write(QByteArray(80, ' '));
    out << quint32(12);
    for (const auto& face : f) {
        // The normal is left at zero, so the direction of a facet follows from the order of its
        // corners alone.
        out << 0.0f << 0.0f << 0.0f;
        for (int corner : face) {
            out << v[corner][0] << v[corner][1] << v[corner][2];
        }
        // The two attribute bytes that end a facet: 12 floats of 4 bytes and these 2 make the 50
        // bytes a reader steps by.
        out << quint16(0);
    }
}

// One window and one temporary folder serve the whole suite, so files, settings and the undo
// history carry over from test to test. SetUp() resets just the study and the active window; a
// test that depends on other shared state has to set it itself.
class MainWindowFilesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set and saved before the window is constructed, so that the window is built with them
        // and the settings of the machine do not decide which texts the tests compare against.
        Settings* settings = Settings::GetInstance();
        settings->Language = 1;
        settings->DisableUpdate = true;
        settings->Save();
        // The platform's dialogs may wait for a desktop service that the test has not.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        s_dir = new QTemporaryDir();
        s_window = new MainWindow();
        s_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(s_window, TestSupport::kWindowWaitMs));
    }

    static void TearDownTestSuite()
    {
        // Deleted here and not left to the end of the program, because widgets must not outlive
        // the QApplication. The window goes before the folder it has worked in.
        delete s_window;
        s_window = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        // The tests take an empty window for granted: several wait for GetStudy() to become
        // non-null or to change, which a study left over from the test before would satisfy at
        // once.
        window().SetStudy(nullptr);
        // A dialog of an earlier test may have taken the activation with it, and typing a file
        // name into a file dialog needs the keyboard focus.
        QApplication::setActiveWindow(s_window);
    }

    static MainWindow& window() { return *s_window; }

    static QString PathOf(const QString& name) { return s_dir->filePath(name); }

    // A sample study file (two arches) written once per name.
    static QString Sample(const QString& name, uint32_t triangles = 400)
    {
        const QString path = PathOf(name);
        // The name alone decides whether the file is written. A second call with the same name and
        // another triangle count gets the first file back, so a test that needs its own mesh size
        // needs its own name.
        if (!QFile::exists(path)) {
            // EXPECT rather than ASSERT, because the ASSERT macros return without a value and
            // cannot be used in a function that returns one.
            EXPECT_TRUE(Vreo::App::WriteSampleStudy(path.toStdWString(), triangles));
        }
        return path;
    }

    // Opens a study through the open-study command and its dialog.
    static void OpenStudy(const QString& path, Answerer& answerer)
    {
        // Queued before the command runs, because the dialog may open inside the command and would
        // be rejected if no handler were waiting.
        answerer.Then(Answerer::Choose(path));
        window().OpenStudyActionTriggered();
        // Waits for the dialog to close and not for a study to appear, so the helper also serves
        // openings that fail and leave the window's study as it was.
        EXPECT_TRUE(QTest::qWaitFor([]() { return !window().GetOpenStudyDialog()->isVisible(); },
                                    TestSupport::kWindowWaitMs));
    }

    static MainWindow* s_window;
    static QTemporaryDir* s_dir;
};

MainWindow* MainWindowFilesTest::s_window = nullptr;
QTemporaryDir* MainWindowFilesTest::s_dir = nullptr;

// ---- Workers and progress ----

TEST_F(MainWindowFilesTest, ProgressFromAnyThreadNeverDeadlocksAndRunsAreSelfContained)
{
    // QObject::disconnect returns false when there was nothing to disconnect, which makes it a
    // probe for a connection. The probe has a side effect: a connection it did find would be
    // removed.
    QProgressDialog* dialog = window().GetProgressDialog();
    // Made without the value and range connections: the workers make their own.
    EXPECT_FALSE(QObject::disconnect(&window(), &MainWindow::SetProgressDialogValue, dialog,
                                     &QProgressDialog::setValue));
    EXPECT_FALSE(QObject::disconnect(&window(), &MainWindow::SetProgressDialogRange, dialog,
                                     &QProgressDialog::setRange));
    // On the GUI thread the dialog is set directly.
    window().Init(0, 50);
    window().SetValue(20);
    EXPECT_EQ(dialog->maximum(), 50);
    EXPECT_EQ(dialog->value(), 20);
    dialog->reset();

    // A job started from inside a running job runs on that job's worker.
    std::thread::id outerThread;
    std::thread::id innerThread;
    // A value that the inner job cannot report, so the later comparison with 2 also shows that the
    // inner body ran.
    int innerValue = -1;
    LambdaJob inner([&]() {
        innerThread = std::this_thread::get_id();
        window().Init(0, 4);
        window().SetValue(2);
        // The outer job has already reported 3. Reading 2 here shows that the inner Init() began a
        // new count; with the old one kept, the highest value would still be 3.
        innerValue = window().GetHighestValue();
    });
    LambdaJob outer([&]() {
        outerThread = std::this_thread::get_id();
        window().Init(0, 10);
        window().SetValue(3);
        // Called on the worker itself. Waiting here for a second worker would block the one that
        // is running, so the inner job has to be carried out in place, which the comparison of the
        // two thread ids proves.
        window().RunJob(&inner);
        // The inner job left the range at 0 to 4, so the outer one sets its own range again before
        // it reports its end with 10.
        window().Init(0, 10);
        window().SetValue(10);
    });
    window().RunJob(&outer);
    EXPECT_EQ(innerThread, outerThread);
    EXPECT_NE(outerThread, std::this_thread::get_id());
    EXPECT_EQ(innerValue, 2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(window().IsWorkerRunning());
    // The run removed exactly its own connections.
    EXPECT_FALSE(QObject::disconnect(&window(), &MainWindow::SetProgressDialogValue, dialog,
                                     &QProgressDialog::setValue));
}

TEST_F(MainWindowFilesTest, ASecondWorkerIsRefusedWhileOneRuns)
{
    const QString sample = Sample(QStringLiteral("refused.qzt"));
    // Atomic because the GUI thread sets it while the worker polls it.
    std::atomic<bool> release{false};
    bool secondJobRan = false;
    Vreo::App::MainWindowThreadProgressJob* runningBefore = nullptr;
    Vreo::App::MainWindowThreadProgressJob* runningAfter = nullptr;
    // A marker that is neither null nor a study and is not dereferenced. Finding null in it at the
    // end proves that the timer's lambda ran and really read the window during the job.
    Study* studyDuring = reinterpret_cast<Study*>(1);
    LambdaJob second([&]() { secondJobRan = true; });
    LambdaJob first([&]() {
        window().Init(0, 10);
        window().SetValue(1);
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // Fires inside the event loop that RunJob() keeps turning while the worker is busy. The
    // captured locals are still alive then, because the first job cannot end before this lambda
    // sets release.
    QTimer::singleShot(100, [&]() {
        runningBefore = window().GetJobWorker();
        EXPECT_TRUE(window().IsWorkerRunning());
        // Commands that arrive through the event loop while the worker runs.
        window().RunJob(&second);
        // This and its two neighbours have to return at once: release is set after them, so a
        // command that waited for the running worker instead of refusing would hang the test here.
        window().OpenFileFromCommandLine(sample.toStdWString());
        window().SaveStudy();
        runningAfter = window().GetJobWorker();
        studyDuring = window().GetStudy();
        release = true;
    });
    window().RunJob(&first);
    // Looked at after the first job has ended, so a job that had been put in a queue and started
    // then would show as well as one run during the first.
    EXPECT_FALSE(secondJobRan);
    EXPECT_EQ(runningBefore, runningAfter);
    EXPECT_EQ(studyDuring, nullptr);
    EXPECT_EQ(window().GetStudy(), nullptr);
    // Afterwards the command runs as usual.
    window().RunJob(&second);
    EXPECT_TRUE(secondJobRan);
}

TEST_F(MainWindowFilesTest, AJobThatThrowsFailsWithItsCauseShownAndTheStudyKept)
{
    Answerer answerer;
    OpenStudy(Sample(QStringLiteral("throwing.qzt")), answerer);
    Study* study = window().GetStudy();
    ASSERT_NE(study, nullptr);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    // The counts and flag before the failing jobs. They are compared after each case, so a failure
    // that leaves a trace is caught in the case that caused it.
    const size_t objects = model->objects.size();
    const bool modified = study->IsModified();
    QProgressDialog* dialog = window().GetProgressDialog();
    struct Case
    {
        const char* what;
        std::function<void()> thrower;
        QString message;
    };
    // One case for each way a cause is worded: a failed allocation has a fixed text in place of
    // the exception's own, other standard exceptions give their what(), and a thrown int has no
    // text to give. The trailing dots of the job title are dropped, so "Cutting the teeth..."
    // becomes "Cutting the teeth failed: chunk 7 is cut short."
    const Case cases[] = {
        {"a failed allocation", [] { throw std::bad_alloc(); },
         QStringLiteral("Error|Cutting the teeth failed: not enough memory.")},
        {"a reader's error", [] { throw std::runtime_error("chunk 7 is cut short"); },
         QStringLiteral("Error|Cutting the teeth failed: chunk 7 is cut short.")},
        {"something else", [] { throw 7; }, QStringLiteral("Error|Cutting the teeth failed: an unexpected error.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerer.messages.clear();
        std::thread::id ranOn;
        BodyJob job(model, [&]() {
            ranOn = std::this_thread::get_id();
            window().Init(0, 10);
            window().SetValue(3);
            // Thrown after a range and a value were reported, so the progress connections and the
            // dialog are in use when the stack unwinds and their removal is really tested.
            c.thrower();
        });
        job.Run(&window(), L"Cutting the teeth...");
        // The program goes on: the job ran on the worker and reads as failed.
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_FALSE(job.Succeeded());
        EXPECT_FALSE(window().IsWorkerRunning());
        EXPECT_FALSE(dialog->isVisible());
        // The whole list is compared, so the failure must produce exactly one box, not one from
        // the worker and another from the job.
        EXPECT_EQ(answerer.messages, QStringList{c.message});
        // The worker's progress connections went with it.
        EXPECT_FALSE(
            QObject::disconnect(&window(), &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue));
        EXPECT_EQ(window().GetStudy(), study);
        EXPECT_EQ(model->objects.size(), objects);
        EXPECT_EQ(study->IsModified(), modified);
    }
    // The next job runs as usual on a worker of its own, and succeeds.
    answerer.messages.clear();
    // A failed run must not leave the window believing that a worker is still active; if it did,
    // this job would be refused and ran would stay false.
    bool ran = false;
    BodyJob next(model, [&]() { ran = true; });
    next.Run(&window(), L"Cutting the teeth...");
    EXPECT_TRUE(ran);
    EXPECT_TRUE(next.Succeeded());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowFilesTest, AReadOrWriteThatThrowsOnTheWorkerFailsWithItsCauseNoted)
{
    const QString sample = Sample(QStringLiteral("thrown.qzt"));
    // Made on this thread, as the window's start of a worker makes it.
    window().GetProgressDialog();
    {
        SCOPED_TRACE("a read that runs out of memory");
        Study study(false);
        // Declared before the worker that uses it through the study, so it is destroyed after the
        // worker.
        ThrowingProgress progress([] { throw std::bad_alloc(); });
        study.SetModelFile(sample.toStdWString(), &progress);
        Vreo::App::MainWindowThreadLoadStudy worker(&window(), &study, false);
        // The failure note outlives a single run. Clearing it first makes sure that the text taken
        // below comes from this read and not from an earlier file.
        Vreo::Utils::FileFailure::Clear();
        worker.start();
        // The worker is started directly and this thread blocks without turning its event loop.
        // The read must therefore end without an answer from the GUI thread, or the wait times
        // out.
        ASSERT_TRUE(worker.wait(TestSupport::kWindowWaitMs));
        EXPECT_FALSE(worker.GetResult());
        // Two texts are kept for one failure: the worker's short cause, made to follow "failed:",
        // and the full sentence noted for the file, checked two lines below.
        EXPECT_EQ(worker.GetFailure(), QStringLiteral("not enough memory"));
        EXPECT_FALSE(study.IsLoaded());
        EXPECT_EQ(Vreo::Utils::FileFailure::Take(), QStringLiteral("There is not enough memory to read the file."));
    }
    {
        SCOPED_TRACE("a write whose kernel throws");
        Study study(false);
        study.SetModelFile(sample.toStdWString(), nullptr);
        // Loaded on this thread and without a progress, so that the exception can come from the
        // save alone.
        ASSERT_TRUE(study.Load(nullptr, false, false));
        const bool modified = study.IsModified();
        const QString target = PathOf(QStringLiteral("never.qzt"));
        ThrowingProgress progress([] { throw std::runtime_error("the chunk writer met a broken face"); });
        study.SetSaveFile(target.toStdWString(), &progress, true);
        Vreo::App::MainWindowThreadSaveStudy worker(&window(), &study);
        Vreo::Utils::FileFailure::Clear();
        worker.start();
        ASSERT_TRUE(worker.wait(TestSupport::kWindowWaitMs));
        EXPECT_FALSE(worker.GetResult());
        EXPECT_EQ(worker.GetFailure(), QStringLiteral("the chunk writer met a broken face"));
        EXPECT_TRUE(Vreo::Utils::FileFailure::Take().contains(QStringLiteral("the chunk writer met a broken face")));
        // The write broke off in the middle, yet nothing may stand under the target's name: a
        // partial file there would look like a finished save.
        EXPECT_FALSE(QFile::exists(target));
        // A failed save must not mark the study as saved, or its changes could be closed away
        // without a question.
        EXPECT_EQ(study.IsModified(), modified);
    }
}

// A target that records on which thread each notification arrives.
class RecordingObserver : public Vreo::Studies::StudyObserver
{
public:
    // The thread is taken when the call arrives at the target, not when it was sent. hadSet is
    // meaningful for SetViewCamera and the two-jaw SetJawsVisibility, which pass it; the other
    // methods leave it false even if they were given a set.
    struct Call
    {
        QString name;
        QThread* thread;
        bool hadSet;
    };
    // Has no lock, because the calls are expected on the GUI thread, the one that also reads the
    // list.
    std::vector<Call> calls;

    void Record(const char* name, bool hadSet = false)
    {
        calls.push_back({QString::fromLatin1(name), QThread::currentThread(), hadSet});
    }
    void UpdateComponents() override { Record("UpdateComponents"); }
    void LayersChanged() override { Record("LayersChanged"); }
    void LayersRangeChanged() override { Record("LayersRangeChanged"); }
    void LayersRepaint() override { Record("LayersRepaint"); }
    void GeometryRepaint() override { Record("GeometryRepaint"); }
    void GeometryObjectsRepaint() override { Record("GeometryObjectsRepaint"); }
    void LayersSliceChanged() override { Record("LayersSliceChanged"); }
    void LayersCurrentChanged(int) override { Record("LayersCurrentChanged"); }
    void PicturesChanged() override { Record("PicturesChanged"); }
    void SetViewCamera(const Vreo::Math::Point&, const Vreo::Math::Point&, float,
                       Vreo::History::HistorySet* pSet) override
    {
        Record("SetViewCamera", pSet != nullptr);
    }
    void SetFocusedViewCamera(const Vreo::Math::Point&, const Vreo::Math::Point&, float,
                              Vreo::History::HistorySet*) override
    {
        Record("SetFocusedViewCamera");
    }
    void SetViewCameraOfView(const Vreo::Math::Point&, const Vreo::Math::Point&, float, int,
                             Vreo::History::HistorySet*) override
    {
        Record("SetViewCameraOfView");
    }
    void SetJawsVisibilityOfView(bool, bool, int, Vreo::History::HistorySet*) override { Record("JawsOfView"); }
    void SetJawsVisibility(bool, bool, Vreo::History::HistorySet* pSet) override
    {
        Record("SetJawsVisibility", pSet != nullptr);
    }
    void ScaledViewRequest(int, int, int) override { Record("ScaledViewRequest"); }
    void DrawText3D(double, double, double, double, const std::list<std::wstring>&, int, int, int) override
    {
        Record("DrawText3D");
    }
    void DrawTextAt(float, float, const std::wstring&, int) override { Record("DrawTextAt"); }
    void DrawTextAtPixel(int, int, const std::wstring&, int) override { Record("DrawTextAtPixel"); }
    int TextWidth(int value) override
    {
        Record("TextWidth");
        // An answer that differs from the question, so the caller can tell that it came from the
        // target: 21 must come back as 42. It is also not zero, which the waiting loop in the test
        // below needs in order to end.
        return value * 2;
    }
    void FloatingWindowsUpdate() override { Record("FloatingWindowsUpdate"); }
    void TabValueChanged(int) override { Record("TabValueChanged"); }
    void TabValueChanged2(int) override { Record("TabValueChanged2"); }
    void SelectedImplantChanged(int) override { Record("SelectedImplantChanged"); }
};

TEST_F(MainWindowFilesTest, NotificationsFromOtherThreadsReachTheTargetOnTheGuiThreadOnceReleased)
{
    RecordingObserver target;
    std::atomic<bool> held{true};
    QObject context;
    // The last argument is asked whether notifications must still be held back. It reads an
    // atomic, so it can be called from either thread while the test changes it.
    Vreo::App::GuiThreadObserver observer(&context, &target, [&]() { return held.load(); });
    // Only its being null or not is looked at; the address is not a real set and must not be
    // dereferenced.
    Vreo::History::HistorySet* fakeSet = reinterpret_cast<Vreo::History::HistorySet*>(0x10);

    // On the GUI thread: at once, with the set.
    observer.SetJawsVisibility(true, false, fakeSet);
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_TRUE(target.calls[0].hadSet);

    int width = 0;
    std::thread worker([&]() {
        observer.UpdateComponents();
        observer.SetViewCamera(Vreo::Math::Point(), Vreo::Math::Point(), 1.0f, fakeSet);
        observer.GeometryObjectsRepaint();
    });
    // Held: nothing arrives while the worker may still change the study.
    while (!observer.HasPending() || target.calls.size() != 1u) {
        // Turning the event loop gives a wrongly released notification the chance to arrive. The
        // loop ends once something is pending while the target still has just the first call.
        QCoreApplication::processEvents();
    }
    worker.join();
    // After the join the worker's notifications have been sent, so one more turn of the event loop
    // covers those that were posted after the loop above had ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(target.calls.size(), 1u);
    // An answer is needed at once: it is computed on the GUI thread.
    std::thread asking([&]() { width = observer.TextWidth(21); });
    // The asking thread is blocked until the GUI thread has computed the answer, so the event loop
    // must run here. Joining at once would leave the two threads waiting for each other.
    while (width == 0) {
        QCoreApplication::processEvents();
    }
    asking.join();
    EXPECT_EQ(width, 42);
    // The flag is lowered before the flush, because the observer asks it whether it may deliver.
    // The flush then hands over what has gathered.
    held = false;
    observer.Flush();
    // One direct call, one question and three held notifications make five. The question overtakes
    // the held ones, as it cannot wait for the release, while those three keep the order in which
    // the worker sent them.
    ASSERT_EQ(target.calls.size(), 5u);
    const QStringList expected = {QStringLiteral("SetJawsVisibility"), QStringLiteral("TextWidth"),
                                  QStringLiteral("UpdateComponents"), QStringLiteral("SetViewCamera"),
                                  QStringLiteral("GeometryObjectsRepaint")};
    for (std::size_t i = 0; i < target.calls.size(); ++i) {
        EXPECT_EQ(target.calls[i].name, expected[static_cast<int>(i)]);
        EXPECT_EQ(target.calls[i].thread, QThread::currentThread()) << i;
    }
    // The worker's set does not cross over.
    EXPECT_FALSE(target.calls[3].hadSet);
}

// ---- Studies ----

TEST_F(MainWindowFilesTest, AStudySavedAsCanBeOpenedAgainThroughTheOpenCommand)
{
    Answerer answerer;
    window().OpenFileFromCommandLine(Sample(QStringLiteral("source.qzt")).toStdWString());
    ASSERT_NE(window().GetStudy(), nullptr);
    // A second observer would make the window react twice to each change of the study.
    ASSERT_EQ(window().GetStudy()->GetObservers().size(), 1u);
    EXPECT_EQ(window().GetStudy()->GetObservers()[0], window().GetStudyObserver());

    // The additional dot tells the two title rules apart: after saving the title ends in
    // "case.2019.qzt", after opening in "case".
    const QString saved = PathOf(QStringLiteral("case.2019.qzt"));
    answerer.Then(Answerer::Choose(saved));
    window().SaveStudyAsActionTriggered();
    QFileDialog* saveDialog = window().GetSaveStudyAsDialog();
    ASSERT_NE(saveDialog, nullptr);
    // The command may return before its dialog has been answered, so the file on the disk is the
    // sign that the save went through.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(saved); }, TestSupport::kWindowWaitMs));
    EXPECT_EQ(saveDialog->windowTitle(), QStringLiteral("Save model file as"));
    EXPECT_EQ(saveDialog->nameFilters(), QStringList{QStringLiteral("Model file (*.qzt)")});
    EXPECT_EQ(saveDialog->acceptMode(), QFileDialog::AcceptSave);
    // After saving the title shows the whole file name.
    EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" case.2019.qzt"))) << window().windowTitle().toStdString();
    EXPECT_FALSE(window().GetStudy()->IsModified());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();

    // The study is dropped, so that what is checked after the opening must have come from the
    // file.
    window().SetStudy(nullptr);
    // Starts from another layout than the expected one; otherwise the check for the six views
    // could pass without the opening having switched to them.
    window().OneViewActionTriggered();
    // The undo history is shared by the whole program. Emptied here, its count of zero below means
    // that opening a study adds no undo step.
    Vreo::History::HistoryManager::Instance().Clear();
    OpenStudy(saved, answerer);
    QFileDialog* openDialog = window().GetOpenStudyDialog();
    EXPECT_EQ(openDialog->windowTitle(), QStringLiteral("Load study file"));
    EXPECT_EQ(openDialog->nameFilters(), QStringList{QStringLiteral("Study files (*.qzt *.q7s *.qzt2)")});
    EXPECT_EQ(openDialog->fileMode(), QFileDialog::ExistingFile);
    // Shows that a name with two dots passes the dialog's patterns, so the file just saved can be
    // picked in the open dialog.
    EXPECT_TRUE(QDir::match(QStringLiteral("*.qzt *.q7s *.qzt2"), QStringLiteral("case.2019.qzt")));
    ASSERT_NE(window().GetStudy(), nullptr);
    EXPECT_EQ(window().GetStudy()->GetCurrentGeometry()->objects.size(), 2u);
    // After opening the title is cut before the first dot; the six views show it.
    EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" case"))) << window().windowTitle().toStdString();
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetSixViewWidget());
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(Settings::GetInstance()->WorkingDirectory, QDir(s_dir->path()).absolutePath() + QLatin1Char('/'));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowFilesTest, FailedOpeningsAndSavesKeepTheStudyAndSayWhy)
{
    Answerer answerer;
    window().OpenFileFromCommandLine(Sample(QStringLiteral("kept.qzt")).toStdWString());
    Study* kept = window().GetStudy();
    ASSERT_NE(kept, nullptr);

    const QString broken = PathOf(QStringLiteral("broken.q7s"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2000, '\x33'));
    }
    OpenStudy(broken, answerer);
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Loading error|Error during loading study file")})
        << answerer.titles.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(window().GetStudy(), kept);

    answerer.messages.clear();
    // Called without a dialog on a file that does not exist. It names a model file in its error
    // where the dialog's failure above names a study file, so the two texts are not
    // interchangeable.
    EXPECT_FALSE(window().OpenModelFileAsStudy(PathOf(QStringLiteral("gone.qzt")).toStdWString(), false, false));
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Loading error|Error during loading model file")});
    EXPECT_EQ(window().GetStudy(), kept);

    // A folder that does not exist cannot be written into: the save command
    // says so and still shows the name in the title.
    const QString unreachable = PathOf(QStringLiteral("no/such/folder/x.qzt"));
    // Changes just the name that the study will be saved under; nothing is written until
    // SaveStudy() runs.
    kept->SetStudyFile(unreachable.toStdWString(), nullptr);
    answerer.messages.clear();
    // The result is true although the write fails, so it does not tell a caller that the file was
    // written; the message box does.
    EXPECT_TRUE(window().SaveStudy());
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Saving error|Error during saving model file(s)")});
    EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" x.qzt")));
    EXPECT_EQ(window().GetStudy(), kept);
}

TEST_F(MainWindowFilesTest, AttachmentsAreLinkedToTheirToothOnce)
{
    auto* study = new Study(true);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    // Builds an object with the type code and appends it to the model's list. The objects are not
    // deleted here, just as the study is not after it has been handed to the window.
    auto add = [&](int32_t code) {
        auto* object = new Vreo::Geometry::GeometryObject(model, false);
        object->SetTypeCode(code);
        model->objects.push_back(object);
        return object;
    };
    Vreo::Geometry::GeometryObject* tooth = add(0x1100);
    // An attachment's code is minus ten times its tooth's code, less a further digit. Here 0x1100
    // is 4352, so the attachment has -43520 and leads back to the tooth above.
    Vreo::Geometry::GeometryObject* attachment = add(-0x1100 * 10);
    // 0x2200 is 8704, so this code is -87043 and points to a tooth with code 8704. The model has
    // none, and the reference must stay null instead of going to the nearest tooth.
    Vreo::Geometry::GeometryObject* orphan = add(-0x2200 * 10 - 3);
    window().LoadAttachments(study);
    window().UseStudy(study); // links again: still one entry
    EXPECT_EQ(attachment->GetReferenceObject(), tooth);
    EXPECT_EQ(orphan->GetReferenceObject(), nullptr);
    // Comparing the whole list catches a second entry for the same attachment, which linking twice
    // could have added.
    EXPECT_EQ(tooth->GetLinkedObjects(), std::vector<Vreo::Geometry::GeometryObject*>{attachment});
}

TEST_F(MainWindowFilesTest, QuestionsOfWorkerObjectsAreAnsweredOnTheWindow)
{
    // The spies are made before the questions, since the answers are emitted while the question
    // methods run and would otherwise be missed.
    QSignalSpy yesNo(&window(), &MainWindow::UserYesNoResponse);
    QSignalSpy text(&window(), &MainWindow::UserTextRespone);
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No}) {
        Answerer answerer(button);
        window().OnUserAskYesNoQuestion(QStringLiteral("Upload?"));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Question|Upload?")});
    }
    ASSERT_EQ(yesNo.size(), 2);
    EXPECT_TRUE(yesNo[0][0].toBool());
    EXPECT_FALSE(yesNo[1][0].toBool());

    // Makes a handler that enters the given text and accepts. The text is captured by value
    // because the handler runs after this call has returned.
    auto type = [](const QString& entered) {
        return [entered](QWidget* widget) {
            auto* dialog = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->setTextValue(entered);
            dialog->accept();
        };
    };
    {
        // An empty answer is asked again.
        Answerer answerer;
        answerer.Then(type(QString()));
        answerer.Then(type(QStringLiteral("folder")));
        window().OnUserAskTextQuestion(QStringLiteral("Name?"));
        // Two titles for a single question prove that the empty entry was turned down and the
        // dialog was shown a second time.
        EXPECT_EQ(answerer.titles, (QStringList{QStringLiteral("Question"), QStringLiteral("Question")}));
    }
    {
        Answerer answerer; // rejects: a cancel
        window().OnUserAskTextQuestion(QStringLiteral("Name?"));
    }
    // Three dialogs were shown but two answers were sent: the rejected empty entry emits nothing.
    // An empty string in the signal therefore means that the user cancelled.
    ASSERT_EQ(text.size(), 2);
    EXPECT_EQ(text[0][0].toString(), QStringLiteral("folder"));
    EXPECT_EQ(text[1][0].toString(), QString());
}

// ---- Model files ----

TEST_F(MainWindowFilesTest, NextModelsAreAddedUpToTenAndAfterTheQuestion)
{
    Answerer answerer;
    const QString first = Sample(QStringLiteral("first.qzt"));
    const QString next = Sample(QStringLiteral("next.model.qzt"));
    window().OpenFileFromCommandLine(first.toStdWString());
    Study* study = window().GetStudy();
    ASSERT_NE(study, nullptr);
    const std::size_t before = study->GetGeometryCount();

    // Closing the question adds nothing and opens no file dialog.
    window().OpenNextModelActionTriggered();
    EXPECT_EQ(answerer.titles, QStringList{QStringLiteral("How to add a new model?")});
    EXPECT_EQ(study->GetGeometryCount(), before);

    // The handlers are used in the order of the dialogs: first the question how to add the model,
    // then the file dialog. Queued the other way round, each would get the wrong kind of window
    // and fail its assertion.
    answerer.Then([](QWidget* widget) {
        auto* how = qobject_cast<Vreo::Components::HowAddNewModelDialog*>(widget);
        ASSERT_NE(how, nullptr);
        how->GetOnlySTLButton()->click();
    });
    answerer.Then(Answerer::Choose(next));
    window().OpenNextModelActionTriggered();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return study->GetGeometryCount() == before + 1; }, TestSupport::kWindowWaitMs));
    EXPECT_EQ(window().GetStudy(), study);
    EXPECT_EQ(window().GetNextModelDialog()->windowTitle(), QStringLiteral("Load model file"));
    // A further model is named after the whole file name, extension included, unlike a mesh opened
    // as a study, which is named "scan" after scan.stl.
    EXPECT_EQ(study->GetModels().back()->GetGeometryName(), L"next.model.qzt");
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();

    // Ten models: refused before any question.
    while (study->GetGeometryCount() < 10) {
        // Added straight to the study, past the command and its question, so that the limit is
        // reached without one dialog for each model.
        study->AddGeometry(study->NewGeometry(true, false));
    }
    answerer.titles.clear();
    window().OpenNextModelActionTriggered();
    // At ten models the command stops before it asks anything, which the empty list of titles on
    // the next line confirms.
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Error!|You can not add more models to this case")});
    EXPECT_TRUE(answerer.titles.isEmpty());
}

TEST_F(MainWindowFilesTest, AFirstModelAddedToANewFileKeepsTheNewModelName)
{
    Answerer answerer;
    window().NewModelFileActionTrigered();
    Study* empty = window().GetStudy();
    ASSERT_NE(empty, nullptr);
    // A new file is not an empty list: it already holds one model, which the first added file is
    // to fill.
    ASSERT_EQ(empty->GetGeometryCount(), 1u);
    EXPECT_EQ(empty->GetCurrentGeometry()->GetGeometryName(), L"New model");
    EXPECT_TRUE(empty->IsNewModel());
    // The patient entered before the first model stays with the study.
    empty->GetPersonalInformation()->surname = L"Nowak";

    answerer.Then([](QWidget* widget) {
        qobject_cast<Vreo::Components::HowAddNewModelDialog*>(widget)->GetMergeModelsButton()->click();
    });
    answerer.Then(Answerer::Choose(Sample(QStringLiteral("added.qzt"))));
    window().OpenNextModelActionTriggered();
    // The window replaces the study object here instead of filling it. From this point the old
    // pointer serves for the comparison alone and must not be dereferenced.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window().GetStudy() != empty; }, TestSupport::kWindowWaitMs));
    Study* built = window().GetStudy();
    ASSERT_NE(built, nullptr);
    // The result is mixed on purpose: the objects come from the file, while the model's name and
    // the patient come from the study that was open before.
    EXPECT_EQ(built->GetCurrentGeometry()->GetGeometryName(), L"New model");
    EXPECT_EQ(built->GetCurrentGeometry()->objects.size(), 2u);
    EXPECT_EQ(built->GetPersonalInformation()->surname, L"Nowak");
    EXPECT_FALSE(built->IsNewModel()) << "the study read from the file is no longer the new file";
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowFilesTest, MeshFilesOpenAsNewStudiesOrJoinTheOpenOne)
{
    Answerer answerer;
    const QString cube = PathOf(QStringLiteral("scan.stl"));
    WriteCubeStl(cube);
    // From the command line: a new study with the scan as its upper jaw.
    window().OpenFileFromCommandLine(cube.toStdWString());
    Study* study = window().GetStudy();
    ASSERT_NE(study, nullptr) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_EQ(model->objects.size(), 1u);
    EXPECT_EQ(model->objects[0]->GetTypeCode(), 0);
    // The name is taken without the extension, both for the model here and for the imported object
    // further down.
    EXPECT_EQ(model->GetGeometryName(), L"scan");
    EXPECT_TRUE(window().windowTitle().contains(QStringLiteral("scan")));

    // The object import with its options dialog, into the open study.
    answerer.Then(Answerer::Choose(cube));
    // The file dialog comes first and the options follow it, so the handlers are queued in this
    // order.
    answerer.Then([](QWidget* widget) {
        auto* options = qobject_cast<Vreo::Components::STLImportDialog*>(widget);
        ASSERT_NE(options, nullptr);
        options->GetCenterCheckBox()->setChecked(false);
        options->GetOkButton()->click();
    });
    window().ImportSTLFileActionTriggered();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return model->objects.size() == 2u; }, TestSupport::kWindowWaitMs));
    EXPECT_EQ(window().GetStudy(), study);
    EXPECT_EQ(model->objects[1]->GetName(), L"scan");

    // A file that is not a mesh: one error, the study unchanged.
    const QString junk = PathOf(QStringLiteral("junk.stl"));
    {
        // The text begins like an ASCII STL but stops inside its first facet, so the reader gets
        // past the first word before it fails.
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("solid nothing\nfacet normal 0 0 1\n");
    }
    EXPECT_FALSE(window().ImportMeshFile(junk, Vreo::Studies::kLoadSTLObject, Vreo::Geometry::STLImportParameters()));
    EXPECT_EQ(model->objects.size(), 2u);
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Loading error|Error during loading model file")});
    // Repeated without a study, because the reader then has to build a new one. A failure must
    // leave the window empty and not with a study that has no mesh.
    window().SetStudy(nullptr);
    answerer.messages.clear();
    window().OpenFileFromCommandLine(junk.toStdWString());
    EXPECT_EQ(window().GetStudy(), nullptr);
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Loading error|Error during loading model file")});
}

// ---- Failures that say why ----

using SaveStep = Vreo::Studies::StudySaveFile::Step;

// A hook returns true to let a step go on and false to make it fail. This one refuses the opening
// alone, while the next lets the file open and refuses the writes, as a disk that fills up during
// the save does.
bool RefuseOpen(SaveStep step) { return step != SaveStep::Open; }
bool RefuseWrites(SaveStep step) { return step != SaveStep::Write; }

// The save's system calls fail with an error number while it lives.
class SaveFault
{
public:
    // The error number is set before the hook, so a step that is refused already reports the right
    // cause.
    SaveFault(Vreo::Studies::StudySaveFile::FaultHook hook, int error)
    {
        Vreo::Studies::StudySaveFile::SetFaultError(error);
        Vreo::Studies::StudySaveFile::SetFaultHook(hook);
    }
    // The hook is removed first, then the number goes back to EIO. Both are shared by all saves,
    // so two faults must not be alive at the same time, and later tests save normally again.
    ~SaveFault()
    {
        Vreo::Studies::StudySaveFile::SetFaultHook(nullptr);
        Vreo::Studies::StudySaveFile::SetFaultError(EIO);
    }
};

// A failed open or save keeps its own text in the box and adds, as the box's
// informative text, the file and why it failed.
TEST_F(MainWindowFilesTest, AFailedOpenOrSaveNamesItsFileAndItsCause)
{
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString empty = PathOf(QStringLiteral("empty.stl"));
    write(empty, QByteArray());
    const QString cut = PathOf(QStringLiteral("cut.stl"));
    WriteCubeStl(cut);
    // 84 + 50 * 5 is 334 bytes of the original 684: five whole facets remain, so it is the
    // comparison of the count with the size that must notice the cut.
    ASSERT_TRUE(QFile::resize(cut, 84 + 50 * 5)); // the header still counts 12 facets
    const QString text = PathOf(QStringLiteral("notes.qzt"));
    write(text, "Patient notes: come back in two weeks.\n");
    const QString unknown = PathOf(QStringLiteral("scan.xyz"));
    write(unknown, "0 0 0\n1 0 0\n0 1 0\n");
    const QString readOnly = PathOf(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The execute permission stays, because without it the folder could not even be entered and
    // the save would fail for another reason than the missing right to write.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const QString sample = Sample(QStringLiteral("to-save.qzt"));

    Answerer answerer;
    const auto fromCommandLine = [](const QString& path) { window().OpenFileFromCommandLine(path.toStdWString()); };
    // Waits for a message box, so it suits commands that are expected to fail. The menu entry may
    // return before its dialogs are done, and the wait keeps the caller's objects alive until
    // then.
    const auto byMenu = [&answerer](QAction* action, const QString& path) {
        answerer.Then(Answerer::Choose(path));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().FileMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, action));
        ASSERT_TRUE(QTest::qWaitFor([&answerer]() { return !answerer.messages.isEmpty(); }, TestSupport::kWindowWaitMs));
    };
    const auto open = [&byMenu](const QString& path) { byMenu(window().LoadVREOFileAction, path); };
    // A study has to be open before it can be saved, and the loop below has just closed it. The
    // sample is opened without a dialog, so the one queued answer goes to the save dialog.
    const auto saveAs = [&byMenu, &sample](const QString& path) {
        window().OpenFileFromCommandLine(sample.toStdWString());
        ASSERT_NE(window().GetStudy(), nullptr);
        byMenu(window().SaveStudyAsAction, path);
    };
    const auto saveAsReadOnly = [&saveAs](const QString& path) {
        // The folder's permissions hold back everyone but the superuser, whom the
        // system itself lets write: for it the open is refused as the system would.
        if (geteuid() == 0) {
            // The fault lives until saveAs() has seen the message box, which covers the writing
            // even if it starts after the menu click has returned.
            const SaveFault fault(RefuseOpen, EACCES);
            saveAs(path);
        } else {
            saveAs(path);
        }
    };
    const auto saveAsFullDisk = [&saveAs](const QString& path) {
        // The file opens normally and each write then reports a full disk, so the save has
        // something to clear away; the test's end checks that no full.qzt remains.
        const SaveFault fault(RefuseWrites, ENOSPC);
        saveAs(path);
    };
    const auto importMesh = [](const QString& path) {
        window().ImportMeshFile(path, Vreo::Studies::kLoadMaxillaSTL, Vreo::Geometry::STLImportParameters());
    };
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> act;
        QString file;
        const char* message;
        const char* cause;
    };
    const Case cases[] = {
        {"empty STL", fromCommandLine, empty, "Loading error|Error during loading model file", "The file is empty."},
        {"truncated STL", fromCommandLine, cut, "Loading error|Error during loading model file",
         "The file is cut short: it is smaller than its header says."},
        {"a text named .qzt", open, text, "Loading error|Error during loading model file",
         "The file is not a model or study file."},
        {"an unknown file type", importMesh, unknown, "Loading error|Error during loading model file",
         "The file type is not known: STL, OBJ, PLY and VRML files can be read."},
        {"a read-only folder", saveAsReadOnly, readOnly + QStringLiteral("/case.qzt"),
         "Saving error|Error during saving model file", "There is no permission to write in this folder or file."},
        {"a full disk", saveAsFullDisk, PathOf(QStringLiteral("full.qzt")), "Saving error|Error during saving model file",
         "There is no space left on the disk."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().SetStudy(nullptr);
        QApplication::setActiveWindow(s_window);
        answerer.messages.clear();
        answerer.details.clear();
        // A failed ASSERT inside a lambda leaves just that lambda. This macro passes the failure
        // on, so the test stops here and does not compare leftovers.
        ASSERT_NO_FATAL_FAILURE(c.act(c.file));
        ASSERT_EQ(answerer.messages, QStringList{QString::fromLatin1(c.message)});
        // The expected text is two lines, "File: " with the path in the platform's own form and
        // then the cause. value(0) gives an empty string for an empty list, so a missing text
        // fails the comparison instead of ending the program.
        EXPECT_EQ(answerer.details.value(0), QStringLiteral("File: ") + QDir::toNativeSeparators(c.file) +
                                                 QLatin1Char('\n') + QString::fromLatin1(c.cause));
    }
    EXPECT_FALSE(QFile::exists(readOnly + QStringLiteral("/case.qzt")));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("full.qzt"))));
    // The owner may write again, so that the folder's permissions do not get in the way when the
    // temporary directory is removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The generator's two jaw scans, with the centres of the jaws as it made them.
struct JawScans
{
    QString upper, lower;
    Point upperCentre, lowerCentre;
};

JawScans WriteJawScans(const QString& folder)
{
    JawScans scans;
    EXPECT_TRUE(Vreo::App::WriteSampleScan(folder.toStdWString(), 4000));
    scans.upper = QDir(folder).filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[0]));
    scans.lower = QDir(folder).filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[1]));
    // The same arches are built once more in memory to learn where the jaws were before they were
    // written, mirrored and centred by a reader. The triangle count must match the one given to
    // the scan writer, and the upper jaw comes first in both.
    Vreo::Geometry::Geometry made(nullptr);
    Vreo::App::AddSampleArches(made, 4000, 1, true);
    scans.upperCentre = made.objects[0]->GetBoundBox().GetCenter();
    scans.lowerCentre = made.objects[1]->GetBoundBox().GetCenter();
    return scans;
}

// The jaw objects of the model: upper, lower (null when missing).
std::pair<Vreo::Geometry::GeometryObject*, Vreo::Geometry::GeometryObject*> Jaws(Vreo::Geometry::Geometry& model)
{
    std::pair<Vreo::Geometry::GeometryObject*, Vreo::Geometry::GeometryObject*> jaws{nullptr, nullptr};
    // If a model holds two objects of one jaw, the later one is returned; callers that care check
    // the number of objects as well.
    for (Vreo::Geometry::GeometryObject* object : model.objects) {
        if (object != nullptr && object->GetTypeCode() == 0)
            jaws.first = object;
        else if (object != nullptr && object->GetTypeCode() == Vreo::Geometry::GeometryObjectTypes::MandibleFirstCode())
            jaws.second = object;
    }
    return jaws;
}

// Both jaws in one model, centred together: the lower jaw where the scanner saw
// it against the upper one.
void ExpectBothJawsInTheirBite(Vreo::Geometry::Geometry& model, const JawScans& scans)
{
    auto [upper, lower] = Jaws(model);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(model.objects.size(), 2u);
    // The boxes are kept by the objects, so they are reset first to make the centres come from the
    // vertices as they are now.
    upper->ResetBoundBox();
    lower->ResetBoundBox();
    const Point upperCentre = upper->GetBoundBox().GetCenter();
    EXPECT_LT(upperCentre.Length(), 0.01f) << "the upper scan is not centred";
    // The writer's mirror of x is the one the readers undo.
    const Point made = scans.lowerCentre - scans.upperCentre;
    // The distance between the centres does not change when both jaws are moved together: (lower +
    // s) - (upper + s) is lower - upper. A lower jaw centred for itself would give a distance near
    // zero and fail here.
    const Point read = lower->GetBoundBox().GetCenter() - upperCentre;
    EXPECT_LT((read - made).Length(), 0.01f) << "lower jaw moved against the upper one by "
                                              << (read - made).Length() << " mm";
    // The wires moved with the scans: each where a new model puts it against
    // the jaws as the scanner gave them.
    const Point shift = upperCentre - scans.upperCentre;
    ASSERT_NE(model.upperArch, nullptr);
    ASSERT_NE(model.lowerArch, nullptr);
    EXPECT_LT((model.upperArch->position - (Point(0.0f, -20.0f, 3.0f) + shift)).Length(), 0.01f)
        << "the upper wire did not move with the scans";
    EXPECT_LT((model.lowerArch->position - (Point(0.0f, -20.0f, 0.0f) + shift)).Length(), 0.01f)
        << "the lower wire did not move with the scans";
}

// Share of the pixels inside the object's projected box that are not the
// view's background (its most common colour).
double DrawnShare(GLWidget& view, const Vreo::Geometry::Geometry& model, const Vreo::Geometry::GeometryObject& object)
{
    const QImage image = WindowInput::Frame(view);
    std::map<QRgb, int> counts;
    // Every second pixel in both directions is enough to find the most common colour and saves
    // three quarters of the work; the counting inside the box further down looks at all pixels.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        if (n > most) {
            most = n;
            background = rgb;
        }
    }
    const Vreo::Math::Box box = object.GetBoundBox();
    std::vector<Point> corners;
    // The three bits of i choose the larger or smaller bound for x, y and z. For i = 5, binary
    // 101, the corner is max x, min y, max z.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
    // Three pixels are taken off at each side to keep clear of the box's rim, then the rectangle
    // is cut to the image, since an object may reach beyond the view and pixel() needs coordinates
    // inside it.
    const QRect place = WindowInput::PixelBox(view, model, corners).adjusted(3, 3, -3, -3).intersected(image.rect());
    // An object outside the view or only a few pixels wide counts as not drawn. Returning here
    // also avoids a division by zero.
    if (place.isEmpty())
        return 0.0;
    int drawn = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            drawn += image.pixel(x, y) != background ? 1 : 0;
    }
    return double(drawn) / double(place.width() * place.height());
}

TEST_F(MainWindowFilesTest, TheFileMenuImportsBothJawScansIntoOneStudyInTheirBite)
{
    // An empty name gives the temporary folder itself, so the scans lie beside the other test
    // files.
    const JawScans scans = WriteJawScans(PathOf(QString()));
    Answerer answerer;
    QMenuBar* bar = window().menuBar();
    // The order of the two answers follows the command: the file dialog first, the options after
    // it. The lambda returns after the click, so the callers wait for the result themselves.
    const auto import = [&](QAction* action, const QString& file) {
        answerer.Then(Answerer::Choose(file));
        // The import options as they come: centred, not inverted, scale 1.
        answerer.Then([](QWidget* widget) {
            auto* options = qobject_cast<Vreo::Components::STLImportDialog*>(widget);
            ASSERT_NE(options, nullptr);
            QTest::mouseClick(options->GetOkButton(), Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(bar, window().FileMenu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window().FileMenu, action));
    };
    ASSERT_TRUE(window().ImportMaxillaSTLFileAction->isEnabled());
    // Importing an object needs a model to put it in, so this entry is disabled now and is checked
    // again after the first scan has made a study.
    ASSERT_FALSE(window().ImportSTLFileAction->isEnabled()) << "an object import without a model";
    ASSERT_NO_FATAL_FAILURE(import(window().ImportMaxillaSTLFileAction, scans.upper));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window().GetStudy() != nullptr; }, TestSupport::kWindowWaitMs))
        << answerer.messages.join(QLatin1Char('\n')).toStdString();
    Study* study = window().GetStudy();
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(Jaws(*model).first, nullptr);
    EXPECT_EQ(Jaws(*model).second, nullptr);
    EXPECT_TRUE(window().ImportSTLFileAction->isEnabled());
    ASSERT_NO_FATAL_FAILURE(import(window().ImportMandibleSTLFileAction, scans.lower));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return Jaws(*model).second != nullptr; }, TestSupport::kWindowWaitMs))
        << answerer.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window().GetStudy(), study) << "the lower jaw went into a study of its own";
    EXPECT_EQ(study->GetGeometryCount(), 1u);
    ExpectBothJawsInTheirBite(*model, scans);
    // Both jaws drawn where they are, in the front view.
    GLWidget* front = WindowInput::FrontView(window());
    ASSERT_NE(front, nullptr);
    // Gives the view time to repaint with the second jaw before its frame is read.
    WindowInput::Settle(600);
    // A quarter is enough because a jaw is an arch and leaves much of its box empty, while a jaw
    // that was not drawn comes out near zero.
    EXPECT_GT(DrawnShare(*front, *model, *Jaws(*model).first), 0.25) << "the upper jaw is not drawn";
    EXPECT_GT(DrawnShare(*front, *model, *Jaws(*model).second), 0.25) << "the lower jaw is not drawn";
    // The exact list shows that the second import went through the same two dialogs and that no
    // other question, such as where to put the scan, came between.
    EXPECT_EQ(answerer.titles, (QStringList{QStringLiteral("Import upper jaw scan"), QStringLiteral("STL Import options"),
                                            QStringLiteral("Import lower jaw scan"), QStringLiteral("STL Import options")}));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();

    // The program started on both files does the same, without a dialog.
    window().SetStudy(nullptr);
    window().OpenFileFromCommandLine(scans.upper.toStdWString(), scans.lower.toStdWString());
    ASSERT_NE(window().GetStudy(), nullptr);
    ASSERT_EQ(window().GetStudy()->GetGeometryCount(), 1u);
    ExpectBothJawsInTheirBite(*window().GetStudy()->GetCurrentGeometry(), scans);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowFilesTest, ADamagedFileAddedFromTheMenusLeavesTheStudyAsItWasAndNamesFileAndCause)
{
    const JawScans scans = WriteJawScans(PathOf(QString()));
    window().OpenFileFromCommandLine(scans.upper.toStdWString(), scans.lower.toStdWString());
    Study* study = window().GetStudy();
    ASSERT_NE(study, nullptr);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    // Gives the study a file name of its own that none of the damaged files has, so a failed
    // import that took over the name would be noticed. Nothing is written to it.
    study->SetStudyFile(PathOf(QStringLiteral("own.qzt")).toStdWString(), nullptr);
    // A copy of the pointers, not a reference, so that the later comparison catches objects that
    // were added, removed, replaced or put in another order.
    const std::vector<Vreo::Geometry::GeometryObject*> objects = model->objects;
    const size_t models = study->GetGeometryCount();

    // Read after the scans were opened and compared instead of expected to be zero, because the
    // history is shared and earlier tests may have left steps in it.
    const size_t undoSteps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    const std::string further = StudyTest::BrokenAfterTwoModels();
    // Room for three facets, 234 bytes, while the header will declare 40, which would need 84 + 50
    // * 40 = 2084.
    QByteArray cutStl(84 + 50 * 3, '\0');
    const uint32_t declared = 40;
    // Overwrites the count at offset 80 in place, so the length stays the same. The bytes are
    // copied from memory, which gives the order STL expects on a little-endian machine.
    cutStl.replace(80, 4, reinterpret_cast<const char*>(&declared), 4);
    struct Case
    {
        QMenu* menu;
        QAction* action;
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    // The meshes are broken in different ways: a count larger than the data, words where numbers
    // belong, and a face that names vertex 9 of three. The last case goes through another menu and
    // reports a study file in its message.
    const Case cases[] = {
        {window().FileMenu, window().ImportMaxillaSTLFileAction, "cut.stl", cutStl,
         "Loading error|Error during loading model file"},
        {window().FileMenu, window().ImportMandibleSTLFileAction, "garbage.stl",
         "solid scan\n facet normal x y z\n  outer loop\n", "Loading error|Error during loading model file"},
        {window().FileMenu, window().ImportSTLFileAction, "badindex.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n",
         "Loading error|Error during loading model file"},
        {window().ManageModelsMenu, window().OpenNextModelAction, "broken.qzt",
         QByteArray(further.data(), static_cast<int>(further.size())), "Loading error|Error during loading study file"},
    };
    QMenuBar* bar = window().menuBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QString::fromLatin1(c.name));
        {
            // The block closes the file, and so flushes it, before the command reads it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.bytes);
        }
        // Made anew for each case, so its lists start empty and no unused answer of the case
        // before is left in the queue.
        Answerer answerer;
        // The two kinds of command show their dialogs in opposite order: adding a model asks its
        // question before the file dialog, a mesh import shows its options after it.
        if (c.action == window().OpenNextModelAction) {
            answerer.Then([](QWidget* widget) {
                auto* how = qobject_cast<Vreo::Components::HowAddNewModelDialog*>(widget);
                ASSERT_NE(how, nullptr);
                QTest::mouseClick(how->GetMergeModelsButton(), Qt::LeftButton);
            });
            answerer.Then(Answerer::Choose(path));
        } else {
            answerer.Then(Answerer::Choose(path));
            answerer.Then([](QWidget* widget) {
                auto* options = qobject_cast<Vreo::Components::STLImportDialog*>(widget);
                ASSERT_NE(options, nullptr);
                QTest::mouseClick(options->GetOkButton(), Qt::LeftButton);
            });
        }
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(bar, c.menu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(c.menu, c.action));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !answerer.messages.isEmpty(); }, TestSupport::kWindowWaitMs))
            << answerer.titles.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(answerer.messages, QStringList{QString::fromLatin1(c.message)});
        // ASSERT, because first() below must not be called on an empty list.
        ASSERT_EQ(answerer.details.size(), 1);
        // The first line must name the file exactly. For the second it is enough that a cause is
        // given, since its wording differs from reader to reader.
        const QStringList lines = answerer.details.first().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.value(0), QStringLiteral("File: %1").arg(QDir::toNativeSeparators(path)));
        EXPECT_GE(lines.size(), 2) << "no cause: " << answerer.details.first().toStdString();
        EXPECT_FALSE(lines.value(1).isEmpty());
        // Nothing of the file in the study: the same models, objects and file name.
        EXPECT_EQ(window().GetStudy(), study);
        EXPECT_EQ(study->GetGeometryCount(), models) << "the study's models changed";
        EXPECT_EQ(study->GetCurrentGeometry(), model) << "the current model changed";
        EXPECT_EQ(study->GetWorkingModel().get(), model) << "the working model changed";
        // Compares pointers and their order, so an import that removed a jaw and put an equal one
        // in its place would fail as well.
        EXPECT_EQ(model->objects, objects) << "the Object 3D list changed";
        EXPECT_EQ(study->GetStudyFileName(), PathOf(QStringLiteral("own.qzt")).toStdWString())
            << "the study would be saved over another file";
        EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), undoSteps);
    }
    // Both jaws still drawn where they were, in the front view.
    GLWidget* front = WindowInput::FrontView(window());
    ASSERT_NE(front, nullptr);
    WindowInput::Settle(600);
    EXPECT_GT(DrawnShare(*front, *model, *Jaws(*model).first), 0.25) << "the upper jaw is not drawn";
    EXPECT_GT(DrawnShare(*front, *model, *Jaws(*model).second), 0.25) << "the lower jaw is not drawn";
}

} // namespace
