// A click on each of the side tab buttons of the main window against one frame
// of the views the window shows after it (every visible view repainted), both
// timed in the same round, on the sample study (two arches of 300000 triangles)
// or on the study or model file given. Prints, per tab, the medians over the
// rounds of the switch (until the last view paint it brings), the frame,
// their ratio and the time until that last paint began (the switch's own work). Needs an X server, e.g.:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_tabswitch
//       [--rounds N] [--tab TEXT] [--quiet MS] [--trace] [--events] [--pointer-away] [FILE]

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "app/quietdialogs.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace Vreo;

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

double Milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One frame of what the window shows: every visible view of the shown layout repainted.
double TimeFrame(App::MainWindow& window)
{
    QElapsedTimer timer;
    timer.start();
    if (Components::BaseViewWidget* layout = window.GetActiveViewWidget()) {
        for (Components::GLWidget* view : layout->GetViews()) {
            if (view != nullptr && view->isVisible())
                view->repaint();
        }
    }
    QApplication::processEvents();
    return Milliseconds(timer);
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Notes the end of every paint of a view: a view shown by the switch may be
// painted when its window's expose comes, after the click's own events.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (trace && switching && event->type() != QEvent::Paint)
            std::fprintf(stderr, "    event %d to %s %p at %.1f\n", int(event->type()), object->metaObject()->className(),
                         static_cast<void*>(object), clock.nsecsElapsed() / 1e6);
        if (trace && switching && event->type() == QEvent::Paint && qobject_cast<Components::GLWidget*>(object) == nullptr &&
            !inside) {
            inside = true;
            const qint64 start = clock.nsecsElapsed();
            object->event(event);
            inside = false;
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            const QRect bounds = region.boundingRect();
            long area = 0;
            for (const QRect& rect : region)
                area += static_cast<long>(rect.width()) * rect.height();
            std::fprintf(
                stderr, "  paint of %s %p (%dx%d, region %d rects in %dx%d+%d+%d, %ld pixels): %.2f ms at %.1f\n",
                object->metaObject()->className(), static_cast<void*>(object), static_cast<QWidget*>(object)->width(),
                static_cast<QWidget*>(object)->height(), region.rectCount(), bounds.width(), bounds.height(),
                bounds.x(), bounds.y(), area, (clock.nsecsElapsed() - start) / 1e6, start / 1e6);
            return true;
        }
        if (event->type() != QEvent::Paint || qobject_cast<Components::GLWidget*>(object) == nullptr || inside)
            return false;
        inside = true;
        const qint64 start = clock.nsecsElapsed();
        const double cpuBefore = ThreadCpuMs();
        object->event(event);
        inside = false;
        lastPaintEnd = clock.nsecsElapsed();
        lastPaintStart = start;
        ++paints;
        if (trace)
            std::fprintf(stderr, "  paint of view %p (%dx%d): %.1f ms, from %.1f to %.1f, thread cpu %.1f ms in it\n",
                         static_cast<void*>(object), static_cast<QWidget*>(object)->width(),
                         static_cast<QWidget*>(object)->height(), (lastPaintEnd - start) / 1e6, start / 1e6,
                         lastPaintEnd / 1e6, ThreadCpuMs() - cpuBefore);
        return true;
    }
    QElapsedTimer clock;
    qint64 lastPaintEnd = -1;
    qint64 lastPaintStart = -1;
    int paints = 0;
    bool inside = false;
    bool trace = false; // --trace: each view paint on stderr
    bool switching = false;
    bool events = false; // --events: the events of each switch that take longest
    qint64 quietNs = 50000000; // --quiet MS: the wait without a view paint that ends a switch
};

// While a switch runs (--events), each event that takes over 0.05 ms and those
// it sends two levels down that take over 0.1 ms, on stderr with the time each
// began after the click: where the switch's time goes before the view's paint.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!timing || depth > 2) {
            ++depth;
            const bool result = QApplication::notify(receiver, event);
            --depth;
            return result;
        }
        const int level = depth++;
        const qint64 begun = switchClock.nsecsElapsed();
        const int type = int(event->type());
        const size_t at = log.size();
        const bool result = QApplication::notify(receiver, event);
        const double ms = (switchClock.nsecsElapsed() - begun) / 1e6;
        --depth;
        if (ms > (level == 0 ? 0.05 : 0.1)) {
            char line[300];
            std::snprintf(line, sizeof line, "  %*sevent %d to %s %s: %.2f ms at %.2f\n", 2 * level, "", type,
                          receiver->metaObject()->className(), qPrintable(receiver->objectName()), ms, begun / 1e6);
            log.insert(at, line); // before the events it sent
        }
        if (level == 0 && !log.empty()) {
            std::fputs(log.c_str(), stderr);
            log.clear();
        }
        return result;
    }
    bool timing = false;
    QElapsedTimer switchClock;

private:
    std::string log;
    int depth = 0;
};

// The click's events, then those that follow until 50 ms (--quiet) pass without
// a view paint; the time until the last paint (or the click's end without one),
// and in beforeFrame the time until that paint began (the switch's own work).
double TimeSwitch(QAction* action, App::MainWindow& window, PaintWatch& watch, double& beforeFrame);

void ClickTab(App::MainWindow& window, QAction* action)
{
    QWidget* button = window.TabBar->widgetForAction(action);
    if (button == nullptr) {
        action->trigger();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

double TimeSwitch(QAction* action, App::MainWindow& window, PaintWatch& watch, double& beforeFrame)
{
    watch.lastPaintEnd = -1;
    watch.lastPaintStart = -1;
    watch.switching = true;
    static_cast<TimingApplication*>(qApp)->timing = watch.events;
    static_cast<TimingApplication*>(qApp)->switchClock.start();
    const qint64 start = watch.clock.nsecsElapsed();
    ClickTab(window, action);
    QApplication::processEvents();
    const qint64 clicked = watch.clock.nsecsElapsed();
    qint64 quietSince = clicked;
    for (;;) {
        QApplication::processEvents();
        const qint64 now = watch.clock.nsecsElapsed();
        if (watch.lastPaintEnd > quietSince)
            quietSince = watch.lastPaintEnd;
        if (now - quietSince > watch.quietNs)
            break;
    }
    watch.switching = false;
    static_cast<TimingApplication*>(qApp)->timing = false;
    beforeFrame = (watch.lastPaintStart >= 0 ? watch.lastPaintStart - start : clicked - start) / 1e6;
    return (std::max(clicked, watch.lastPaintEnd) - start) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    TimingApplication app(argc, argv);
    int rounds = 5;
    QString path;
    QString only; // --tab TEXT: that tab alone
    bool trace = false;
    bool events = false;
    bool pointerAway = false;
    int quietMs = 50;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else if (std::strcmp(argv[i], "--events") == 0)
            events = true;
        else if (std::strcmp(argv[i], "--pointer-away") == 0)
            pointerAway = true;
        else if (std::strcmp(argv[i], "--quiet") == 0 && i + 1 < argc)
            quietMs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--tab") == 0 && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[++i]);
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("sample.qzt"));
        if (!App::WriteSampleStudy(path.toStdWString())) {
            std::fprintf(stderr, "could not write the sample study\n");
            return 1;
        }
    }

    TestSupport::QuietDialogs dialogs;
    Components::SegmentationDialogs::Set(&dialogs);
    ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    {
        App::MainWindow window;
        window.resize(1280, 960);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window was not shown: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
            return 1;
        }
        window.OpenFileFromCommandLine(path.toStdWString());
        if (window.GetStudy() == nullptr) {
            std::fprintf(stderr, "could not open %s\n", qPrintable(path));
            return 1;
        }
        QApplication::setActiveWindow(&window);
        Settle();
        PaintWatch watch;
        watch.clock.start();
        watch.trace = trace;
        watch.events = events;
        watch.quietNs = static_cast<qint64>(quietMs) * 1000000;
        app.installEventFilter(&watch);

        const std::vector<QAction*> tabs = {
            window.ShowTabObject3DAction,  window.ShowTabAnalysisAction, window.ShowTabNotesAction,
            window.ShowTabMeasurementAction, window.ShowTabArchesAction, window.ShowTabArticulatorAction,
            window.ShowTabPicturesAction,  window.ShowTabSetupAction,    window.ShowTabAlignersAction,
            window.ShowTabCefalometryAction, window.ShowTabIPAAction,    window.ShowTabMotionAction,
            window.ShowTabRusAction};
        std::vector<std::vector<double>> switches(tabs.size()), frames(tabs.size()), ratios(tabs.size()),
            befores(tabs.size());
        for (int round = 0; round < rounds; ++round) {
            for (size_t t = 0; t < tabs.size(); ++t) {
                if (!only.isEmpty() && tabs[t]->text() != only)
                    continue;
                // From the six views and another tab, outside the timers.
                if (window.GetActiveViewWidget() != window.GetSixViewWidget())
                    window.SixViewAction->trigger();
                ClickTab(window, tabs[t] == window.ShowTabObject3DAction ? window.ShowTabAnalysisAction
                                                                         : window.ShowTabObject3DAction);
                Settle();
                // The pointer on the button, as a user's is when clicking it
                // (--pointer-away: left where it was, over the views).
                if (!pointerAway) {
                    if (QWidget* button = window.TabBar->widgetForAction(tabs[t]))
                        QCursor::setPos(button->mapToGlobal(button->rect().center()));
                    Settle();
                }

                if (trace)
                    std::fprintf(stderr, "%s: click at %.1f\n", qPrintable(tabs[t]->text()),
                                 watch.clock.nsecsElapsed() / 1e6);
                double beforeFrame = 0.0;
                const double switched = TimeSwitch(tabs[t], window, watch, beforeFrame);
                Settle();
                const double frame = TimeFrame(window);
                switches[t].push_back(switched);
                befores[t].push_back(beforeFrame);
                frames[t].push_back(frame);
                ratios[t].push_back(frame > 0.0 ? switched / frame : 0.0);
            }
        }

        std::printf("side tab switch against one frame of the visible views, medians of %d rounds\n", rounds);
        std::printf("%-14s %12s %12s %8s %16s\n", "tab", "switch ms", "frame ms", "ratio", "before frame ms");
        for (size_t t = 0; t < tabs.size(); ++t) {
            if (switches[t].empty())
                continue;
            // A disabled button takes no click: there is nothing to switch to.
            std::printf("%-14s %12.1f %12.1f %8.2f %16.2f%s\n", qPrintable(tabs[t]->text()), Median(switches[t]),
                        Median(frames[t]), Median(ratios[t]), Median(befores[t]),
                        tabs[t]->isEnabled() ? "" : "  (button disabled)");
        }
        app.removeEventFilter(&watch);
        window.SetStudy(nullptr);
    }
    Components::SegmentationDialogs::Set(nullptr);
    return 0;
}
