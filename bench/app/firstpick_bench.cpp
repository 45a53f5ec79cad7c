// The first pick after an open against a later one, on the sample study (two
// arches of 300000 triangles) and on a generated two-jaw scan (two STL files,
// 1000000 triangles each; --scan-triangles N per jaw). A pick is the window's
// own path from a mouse event: an Alt+press in a view picks the point the
// camera turns about. The first comes as soon as the open's first frame is on
// the screen, the later one once the window is idle, at the same place, both
// in the same open. Prints per file the medians over the rounds and the
// median ratio. Needs an X server, e.g.:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_firstpick [--rounds N] [--trace]

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "app/quietdialogs.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Vreo;

namespace {

// Notes the end of every paint of a view.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || qobject_cast<Components::GLWidget*>(object) == nullptr || inside)
            return false;
        inside = true;
        object->event(event);
        inside = false;
        ++paints;
        return true;
    }
    int paints = 0;
    bool inside = false;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The first shown view of the window's layout.
Components::GLWidget* ShownView(App::MainWindow& window)
{
    if (Components::BaseViewWidget* layout = window.GetActiveViewWidget()) {
        for (Components::GLWidget* view : layout->GetViews())
            if (view != nullptr && view->isVisible())
                return view;
    }
    return nullptr;
}

bool Hits(const Components::GLWidget& view, const QPoint& at)
{
    Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    float x = 0.0f, y = 0.0f;
    view.ScreenToView(at.x(), at.y(), x, y);
    Math::GeometryObjectPoint hit;
    return view.PickObjectPoint(x, y, matrix, hit);
}

// The place of the view nearest its middle where a pick hits a mesh.
QPoint FindHit(const Components::GLWidget& view)
{
    const QPoint middle = view.rect().center();
    QPoint best(-1, -1);
    int bestDistance = 0;
    for (int gy = 1; gy < 16; ++gy) {
        for (int gx = 1; gx < 16; ++gx) {
            const QPoint at(view.width() * gx / 16, view.height() * gy / 16);
            const int distance = (at - middle).manhattanLength();
            if ((best.x() < 0 || distance < bestDistance) && Hits(view, at)) {
                best = at;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// One Alt+press and release in the view: the press picks.
double TimePick(Components::GLWidget& view, const QPoint& at)
{
    QTest::keyPress(&view, Qt::Key_Alt, Qt::AltModifier);
    QElapsedTimer timer;
    timer.start();
    QTest::mousePress(&view, Qt::LeftButton, Qt::AltModifier, at);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::AltModifier, at);
    QTest::keyRelease(&view, Qt::Key_Alt, Qt::NoModifier);
    return ms;
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
}

struct PickTimes
{
    std::vector<double> first, later, ratio;
};

bool trace = false; // --trace: each round's picks on stderr

// Opens the file and picks at once and again later at the same place; with no
// place yet, finds it instead.
bool OpenAndPick(App::MainWindow& window, PaintWatch& watch, const std::wstring& path, const std::wstring& lower,
                 QPoint& at, PickTimes& times)
{
    window.SetStudy(nullptr);
    Settle(300);
    window.OpenFileFromCommandLine(path, lower);
    if (window.GetStudy() == nullptr)
        return false;
    // The open's first frame: a view painted.
    const int before = watch.paints;
    QElapsedTimer wait;
    wait.start();
    while (watch.paints == before && wait.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
    Components::GLWidget* view = ShownView(window);
    if (view == nullptr)
        return false;
    const auto readyTrees = [&window]() {
        int ready = 0;
        if (Geometry::Geometry* model = window.GetStudy()->GetCurrentGeometry())
            for (const Geometry::GeometryObject* object : model->objects)
                ready += object != nullptr && object->GetPickTree() != nullptr ? 1 : 0;
        return ready;
    };
    if (at.x() < 0) {
        // The warm-up open finds where the picks go.
        Settle(3000);
        at = FindHit(*view);
        if (at.x() < 0) {
            std::fprintf(stderr, "no pick in the view hits a mesh\n");
            return false;
        }
        // The view takes the focus (all views repaint) with its first click:
        // the timed presses find it focused, as a later open does.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        Settle(500);
        return true;
    }
    const int readyAtFirst = readyTrees();
    const double first = TimePick(*view, at);
    Settle(3000);
    const double later = TimePick(*view, at);
    if (!Hits(*view, at)) {
        std::fprintf(stderr, "the pick hit no mesh\n");
        return false;
    }
    if (trace)
        std::fprintf(stderr, "  first %.2f ms (%d trees ready), later %.2f ms (%d ready)\n", first, readyAtFirst,
                     later, readyTrees());
    times.first.push_back(first);
    times.later.push_back(later);
    times.ratio.push_back(later > 0.0 ? first / later : 0.0);
    Settle(200);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int rounds = 5;
    uint32_t scanTriangles = 1000000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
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
        window.resize(1280, 960);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window was not shown: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
            return 1;
        }
        QApplication::setActiveWindow(&window);
        PaintWatch watch;
        app.installEventFilter(&watch);
        PickTimes sampleTimes, scanTimes;
        QPoint sampleAt(-1, -1), scanAt(-1, -1);
        for (int round = -1; round < rounds; ++round) {
            failures += OpenAndPick(window, watch, sample, std::wstring(), sampleAt, sampleTimes) ? 0 : 1;
            failures += OpenAndPick(window, watch, upper, lower, scanAt, scanTimes) ? 0 : 1;
        }
        app.removeEventFilter(&watch);
        std::printf("first pick after an open against a later pick, medians of %d rounds\n", rounds);
        std::printf("%-28s %14s %14s %8s\n", "file", "first pick ms", "later pick ms", "ratio");
        const auto line = [](const char* name, const PickTimes& t) {
            std::printf("%-28s %14.2f %14.2f %8.2f\n", name, Median(t.first), Median(t.later), Median(t.ratio));
        };
        line("sample study (2 x 300k)", sampleTimes);
        const std::string scanName = "scan (2 x " + std::to_string(scanTriangles / 1000) + "k)";
        line(scanName.c_str(), scanTimes);
        window.SetStudy(nullptr);
    }
    Components::SegmentationDialogs::Set(nullptr);
    return failures == 0 ? 0 : 1;
}
