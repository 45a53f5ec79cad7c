// Opening a file in the main window, from the open until the window is idle,
// against the open's own first frame (the end of the first frame a view draws
// once the open has shown all it opens: a scan's two jaws are imported one
// after the other), both taken in the same open. Files: the
// sample study (two arches of 300000 triangles) and a generated two-jaw scan
// (two STL files, 1000000 triangles each; --scan-triangles N per jaw).
// Idle: the load has ended and the GUI thread has handled no event taking
// longer than 2 ms for a second; the idle time is the end of the last such
// event (--trace lists the events of over 30 ms and every event in which a view
// drew a frame, with the view's type, size and frame number). Prints per file
// the medians over the rounds and the median ratio, and the figures of the program's first open (the sample study, the views shown for the first time).
// Needs an X server, e.g.:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_open [--rounds N]

#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "app/quietdialogs.h"
#include "views/glwidget.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Vreo;

namespace {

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
        if (event->type() == QEvent::Paint && firstFrameNs < 0 && openReturned && StudyShown() && view != nullptr) {
            // A paint that draws no frame (held, or its window not shown yet) does not count.
            const int frames = view->GetFrameCount();
            result = QApplication::notify(receiver, event);
            if (view->GetFrameCount() > frames) {
                view->makeCurrent();
                glFinish();
                firstFrameNs = clock.nsecsElapsed();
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

    QElapsedTimer clock;
    App::MainWindow* window = nullptr;
    qint64 firstFrameNs = -1;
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

// Events until the GUI thread has been idle for a second (and the load ended).
void WaitIdle(TimedApplication& app)
{
    for (;;) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
        const qint64 now = app.clock.nsecsElapsed();
        if (app.StudyShown() && now - app.lastBusyEndNs > 1000000000)
            return;
        if (!app.StudyShown() && app.window->GetStudy() == nullptr && now - app.lastBusyEndNs > 1000000000)
            return; // nothing opened
    }
}

struct OpenTimes
{
    std::vector<double> firstFrame, idle, ratio;
};

bool OpenOnce(TimedApplication& app, App::MainWindow& window, const std::wstring& path, const std::wstring& lower,
              OpenTimes& times)
{
    window.SetStudy(nullptr);
    WaitIdle(app);
    app.firstFrameNs = -1;
    app.openReturned = false;
    const qint64 start = app.clock.nsecsElapsed();
    app.lastBusyEndNs = start;
    window.OpenFileFromCommandLine(path, lower);
    const qint64 returned = app.clock.nsecsElapsed();
    app.openReturned = true;
    app.lastBusyEndNs = std::max(app.lastBusyEndNs, returned);
    WaitIdle(app);
    if (window.GetStudy() == nullptr || app.firstFrameNs < 0) {
        std::fprintf(stderr, "no study shown after opening %ls\n", path.c_str());
        return false;
    }
    const double frame = (app.firstFrameNs - start) / 1e6;
    if (app.trace)
        std::fprintf(stderr, "open started at %.1f, first frame at %.1f, return at %.1f\n", start / 1e6,
                     app.firstFrameNs / 1e6, returned / 1e6);
    const double idle = (std::max(app.lastBusyEndNs, app.firstFrameNs) - start) / 1e6;
    times.firstFrame.push_back(frame);
    times.idle.push_back(idle);
    times.ratio.push_back(idle / frame);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TimedApplication app(argc, argv);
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
        std::printf("open to idle against the open's first frame, medians of %d rounds\n", rounds);
        std::printf("%-28s %14s %12s %8s\n", "file", "first frame ms", "idle ms", "ratio");
        const auto line = [](const char* name, const OpenTimes& t) {
            std::printf("%-28s %14.1f %12.1f %8.2f\n", name, Median(t.firstFrame), Median(t.idle), Median(t.ratio));
        };
        line("sample study (2 x 300k)", sampleTimes);
        const std::string scanName = "scan (2 x " + std::to_string(scanTriangles / 1000) + "k)";
        line(scanName.c_str(), scanTimes);
        // The program's first open shows the views for the first time; the
        // rounds after it reopen into views already shown.
        const auto first = [](const char* name, const OpenTimes& t) {
            if (!t.ratio.empty())
                std::printf("%-28s %14.1f %12.1f %8.2f\n", name, t.firstFrame.front(), t.idle.front(), t.ratio.front());
        };
        first("first open, sample study", sampleTimes);
        window.SetStudy(nullptr);
        app.window = nullptr;
    }
    Components::SegmentationDialogs::Set(nullptr);
    return failures == 0 ? 0 : 1;
}
