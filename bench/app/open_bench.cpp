// Opening a file in the main window, from the open until the whole process is
// idle, against the open's own first frame (the end of the first frame a view
// draws once the open has shown all it opens: a scan's two jaws are imported
// one after the other) and against the window's whole first frame (the end of
// the frame after which every view the layout shows has drawn the opened study
// once), all taken in the same open. Files: the
// sample study (two arches of 300000 triangles) and a generated two-jaw scan
// (two STL files, 1000000 triangles each; --scan-triangles N per jaw).
// Idle: the load has ended and the process, every thread of it (the workers and
// the rasterizer's threads too), has used no CPU for 500 ms; the idle time is
// the end of the last 5 ms step in which it used more than 0.25 ms. Beside it,
// the GUI thread's own end: the last event it handled taking over 2 ms.
// --trace lists the events of over 30 ms and every event in which a view drew a
// frame, with the view's type, size and frame number, the CPU each kind of
// thread took after the first frame and after the GUI thread's last event (its
// reads of /proc add some 10 ms to the process's idle time), then has every
// view draw its opened study once more (what a frame of it costs).
// Prints per file the medians over the rounds and the median ratio, and the
// figures of the program's first open (the sample study, the views shown for
// the first time).
// Needs an X server, e.g.:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_open [--rounds N]

#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/quietdialogs.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Vreo;

namespace {

qint64 ProcessCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// CPU time of each thread of the process by its name (the GUI thread, the
// rasterizer's "llvmpipe-N" threads taken together, the workers), in ms.
std::map<std::string, double> ThreadCpuMs()
{
    std::map<std::string, double> byName;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const double msPerTick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile statFile(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!statFile.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = statFile.readAll();
        const int open = stat.indexOf('(');
        const int close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        std::string name = stat.mid(open + 1, close - open - 1).toStdString();
        if (tid == self)
            name = "GUI thread";
        else if (name.rfind("llvmpipe-", 0) == 0)
            name = "llvmpipe-*";
        // After the name: state, then 10 fields before utime and stime.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 12)
            byName[name] += (fields[11].toDouble() + fields[12].toDouble()) * msPerTick;
    }
    return byName;
}

// Notes the end of each 5 ms step in which the process, all its threads, used
// more than 0.25 ms of CPU (the watcher's own reads take a few microseconds).
class CpuWatch
{
public:
    explicit CpuWatch(const QElapsedTimer& clock) : m_clock(clock), m_thread([this] { Run(); }) {}
    ~CpuWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    qint64 LastBusyEndNs() const { return m_lastBusyEnd.load(); }

private:
    void Run()
    {
        qint64 cpu = ProcessCpuNs();
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const qint64 now = ProcessCpuNs();
            if (now - cpu > 250000)
                m_lastBusyEnd = m_clock.nsecsElapsed();
            cpu = now;
        }
    }

    const QElapsedTimer& m_clock;
    std::atomic<qint64> m_lastBusyEnd{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Times every event the GUI thread delivers at the top level, and notes the
// first frame a view draws once the watched window shows its study.
class TimedApplication : public QApplication
{
public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) { clock.start(); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool outer = depth == 0;
        QEvent::Type eventType = event->type();
        QByteArray receiverClass = outer && trace ? QByteArray(receiver->metaObject()->className()) : QByteArray();
        ++depth;
        const qint64 start = outer ? clock.nsecsElapsed() : 0;
        bool result = false;
        auto* view = qobject_cast<Components::GLWidget*>(receiver);
        const int framesBefore = outer && trace && view != nullptr ? view->GetFrameCount() : 0;
        if (event->type() == QEvent::Paint && wholeFrameNs < 0 && openReturned && StudyShown() && view != nullptr) {
            // A paint that draws no frame (held, or its window not shown yet) does not count.
            const int frames = view->GetFrameCount();
            result = QApplication::notify(receiver, event);
            if (view->GetFrameCount() > frames) {
                view->makeCurrent();
                glFinish();
                const qint64 now = clock.nsecsElapsed();
                if (firstFrameNs < 0) {
                    firstFrameNs = now;
                    if (trace)
                        cpuAtFirstFrame = ThreadCpuMs();
                }
                drawnViews.insert(view);
                if (EveryShownViewDrawn())
                    wholeFrameNs = now;
            }
        } else {
            result = QApplication::notify(receiver, event);
        }
        --depth;
        if (outer) {
            const qint64 end = clock.nsecsElapsed();
            if (end - start > 2000000)
                lastBusyEndNs = end;
            if (trace && view != nullptr && view->GetFrameCount() > framesBefore)
                std::fprintf(stderr, "  frame of view %d (%dx%d, frame %d): %.1f ms, ends at %.1f\n", view->GetViewType(),
                             view->width(), view->height(), view->GetFrameCount(), (end - start) / 1e6, end / 1e6);
            else if (trace && end - start > 30000000)
                std::fprintf(stderr, "  event %d to %s: %.1f ms, ends at %.1f\n", int(eventType), receiverClass.constData(),
                             (end - start) / 1e6, end / 1e6);
        }
        return result;
    }

    bool StudyShown() const
    {
        if (window == nullptr || window->GetStudy() == nullptr)
            return false;
        App::MainWindowThreadLoadStudy* load = window->GetLoadWorker();
        return load == nullptr || load->isFinished();
    }

    // Whether every view the window's layout shows has drawn a frame of the opened study.
    bool EveryShownViewDrawn() const
    {
        Components::BaseViewWidget* layout = window != nullptr ? window->GetActiveViewWidget() : nullptr;
        if (layout == nullptr)
            return false;
        for (Components::GLWidget* view : layout->GetViews()) {
            if (view != nullptr && view->isVisible() && drawnViews.count(view) == 0)
                return false;
        }
        return true;
    }

    QElapsedTimer clock;
    CpuWatch* cpu = nullptr;
    App::MainWindow* window = nullptr;
    qint64 firstFrameNs = -1;
    // The window's whole first frame: the end of the frame that has every shown view drawn once.
    qint64 wholeFrameNs = -1;
    std::set<const Components::GLWidget*> drawnViews;
    // With --trace: each thread's CPU at the first frame and when the GUI thread's last event of over 2 ms had ended.
    std::map<std::string, double> cpuAtFirstFrame, cpuAtGuiIdle;
    bool openReturned = false; // the open has shown all it opens (both jaws of a scan)
    qint64 lastBusyEndNs = 0;
    int depth = 0;
    bool trace = false; // --trace: the events of over 30 ms on stderr
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The last moment the process was busy: its last event of over 2 ms on the GUI
// thread or its last step of CPU use on any thread.
qint64 LastBusyEndNs(const TimedApplication& app)
{
    return std::max(app.lastBusyEndNs, app.cpu->LastBusyEndNs());
}

// Events until the whole process has been idle for 500 ms (and the load ended);
// the GUI thread's wait between the rounds of events takes no CPU.
void WaitIdle(TimedApplication& app)
{
    qint64 guiBusyEnd = -1;
    for (;;) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
        if (app.trace && app.lastBusyEndNs != guiBusyEnd) {
            guiBusyEnd = app.lastBusyEndNs;
            app.cpuAtGuiIdle = ThreadCpuMs();
        }
        const qint64 now = app.clock.nsecsElapsed();
        const bool quiet = now - LastBusyEndNs(app) > 500000000;
        if (quiet && (app.StudyShown() || app.window->GetStudy() == nullptr))
            return; // shown, or nothing opened
    }
}

struct OpenTimes
{
    std::vector<double> firstFrame, wholeFrame, idle, ratio, wholeRatio, guiIdle;
};

bool OpenOnce(TimedApplication& app, App::MainWindow& window, const std::wstring& path, const std::wstring& lower,
              OpenTimes& times)
{
    window.SetStudy(nullptr);
    WaitIdle(app);
    app.firstFrameNs = -1;
    app.wholeFrameNs = -1;
    app.drawnViews.clear();
    app.openReturned = false;
    const qint64 start = app.clock.nsecsElapsed();
    app.lastBusyEndNs = start;
    const qint64 before = app.cpu->LastBusyEndNs();
    window.OpenFileFromCommandLine(path, lower);
    const qint64 returned = app.clock.nsecsElapsed();
    app.openReturned = true;
    app.lastBusyEndNs = std::max(app.lastBusyEndNs, returned);
    WaitIdle(app);
    if (window.GetStudy() == nullptr || app.firstFrameNs < 0 || app.wholeFrameNs < 0) {
        std::fprintf(stderr, "no study shown in every view after opening %ls\n", path.c_str());
        return false;
    }
    const double frame = (app.firstFrameNs - start) / 1e6;
    const double wholeFrame = (app.wholeFrameNs - start) / 1e6;
    if (app.trace)
        std::fprintf(stderr, "open started at %.1f, first frame at %.1f, every view drawn at %.1f, return at %.1f\n",
                     start / 1e6, app.firstFrameNs / 1e6, app.wholeFrameNs / 1e6, returned / 1e6);
    if (app.cpu->LastBusyEndNs() == before) {
        std::fprintf(stderr, "the process used no CPU while opening %ls\n", path.c_str());
        return false;
    }
    const double idle = (std::max(LastBusyEndNs(app), app.firstFrameNs) - start) / 1e6;
    const double guiIdle = (std::max(app.lastBusyEndNs, app.firstFrameNs) - start) / 1e6;
    if (app.trace) {
        std::fprintf(stderr, "GUI thread idle from %.1f, process idle from %.1f\n", (start + guiIdle * 1e6) / 1e6,
                     (start + idle * 1e6) / 1e6);
        const std::map<std::string, double> now = ThreadCpuMs();
        const auto print = [&now](const char* what, std::map<std::string, double>& from) {
            std::fprintf(stderr, "  CPU %s:", what);
            for (const auto& [name, ms] : now)
                if (ms > from[name])
                    std::fprintf(stderr, " %s %.0f ms,", name.c_str(), ms - from[name]);
            std::fprintf(stderr, "\n");
        };
        print("after the first frame", app.cpuAtFirstFrame);
        print("after the GUI thread's last event", app.cpuAtGuiIdle);
    }
    times.firstFrame.push_back(frame);
    times.wholeFrame.push_back(wholeFrame);
    times.idle.push_back(idle);
    times.guiIdle.push_back(guiIdle);
    times.ratio.push_back(idle / frame);
    times.wholeRatio.push_back(idle / wholeFrame);
    if (app.trace) {
        // Every view drawn once more: what a frame of the opened study costs.
        std::fprintf(stderr, "every view again:\n");
        for (Components::GLWidget* view : window.findChildren<Components::GLWidget*>())
            if (view->isVisible())
                view->update();
        WaitIdle(app);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TimedApplication app(argc, argv);
    CpuWatch cpu(app.clock);
    app.cpu = &cpu;
    int rounds = 5;
    uint32_t scanTriangles = 1000000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--trace") == 0)
            app.trace = true;
        else if (std::strcmp(argv[i], "--scan-triangles") == 0 && i + 1 < argc)
            scanTriangles = static_cast<uint32_t>(std::max(1000, std::atoi(argv[++i])));
    }
    QTemporaryDir dir;
    const std::wstring sample = dir.filePath(QStringLiteral("sample.qzt")).toStdWString();
    const std::wstring folder = dir.path().toStdWString();
    if (!App::WriteSampleStudy(sample) || !App::WriteSampleScan(folder, scanTriangles)) {
        std::fprintf(stderr, "could not write the files\n");
        return 1;
    }
    const std::wstring upper = folder + L"/" + App::kSampleScanFiles[0];
    const std::wstring lower = folder + L"/" + App::kSampleScanFiles[1];

    TestSupport::QuietDialogs dialogs;
    Components::SegmentationDialogs::Set(&dialogs);
    ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    int failures = 0;
    {
        App::MainWindow window;
        app.window = &window;
        window.resize(1280, 960);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window was not shown: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
            return 1;
        }
        QApplication::setActiveWindow(&window);
        WaitIdle(app);

        OpenTimes sampleTimes, scanTimes;
        for (int round = 0; round < rounds; ++round) {
            failures += OpenOnce(app, window, sample, std::wstring(), sampleTimes) ? 0 : 1;
            failures += OpenOnce(app, window, upper, lower, scanTimes) ? 0 : 1;
        }
        std::printf("open to idle against the open's first frame (the first view drawn) and against the window's\n"
                    "whole first frame (every shown view drawn once), medians of %d rounds; goal 1.3x\n",
                    rounds);
        std::printf("%-28s %14s %14s %10s %11s %12s %14s\n", "file", "first view ms", "all views ms", "idle ms",
                    "idle/first", "idle/whole", "GUI thread ms");
        const auto line = [](const char* name, const OpenTimes& t) {
            std::printf("%-28s %14.1f %14.1f %10.1f %11.2f %12.2f %14.1f\n", name, Median(t.firstFrame),
                        Median(t.wholeFrame), Median(t.idle), Median(t.ratio), Median(t.wholeRatio), Median(t.guiIdle));
        };
        line("sample study (2 x 300k)", sampleTimes);
        const std::string scanName = "scan (2 x " + std::to_string(scanTriangles / 1000) + "k)";
        line(scanName.c_str(), scanTimes);
        // The program's first open shows the views for the first time; the
        // rounds after it reopen into views already shown.
        const auto first = [](const char* name, const OpenTimes& t) {
            if (!t.ratio.empty())
                std::printf("%-28s %14.1f %14.1f %10.1f %11.2f %12.2f %14.1f\n", name, t.firstFrame.front(),
                            t.wholeFrame.front(), t.idle.front(), t.ratio.front(), t.wholeRatio.front(),
                            t.guiIdle.front());
        };
        first("first open, sample study", sampleTimes);
        window.SetStudy(nullptr);
        app.window = nullptr;
    }
    Components::SegmentationDialogs::Set(nullptr);
    return failures == 0 ? 0 : 1;
}
