// The memory held for one opened model: the heap in use (after malloc_trim)
// before and after a generated scan of 300000 triangles (--triangles N) is
// opened in the main window and shown, against the mesh's own arrays (vertices,
// faces, the pick tree), with the buffers the program gives the driver. With
// --one-view the model is shown in the one-view layout instead of the six
// views, so that the part the driver holds per drawing view shows. A first
// open, not counted, makes the layout's views and their GL contexts, which stay
// for every later model; what they hold is printed apart. Medians of --rounds
// opens (5 by default), each opened, measured and closed again.
// Needs an X server, e.g.:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_modelmemory [--one-view]

#include "app/mainwindow.h"
#include "app/quietdialogs.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/raypicktree.h"
#include "studies/study.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Vreo;

namespace {

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
}

// Heap bytes in use after the free memory went back to the system.
double HeapMegabytes()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double RssMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0.0;
}

struct MeshBytes
{
    double arrays = 0.0;  // vertices and faces
    double tree = 0.0;    // the pick tree
    double buffers = 0.0; // positions, normals and indices given to the driver
};

MeshBytes OwnArrays(const Studies::Study& study)
{
    MeshBytes bytes;
    const Geometry::Geometry* model = const_cast<Studies::Study&>(study).GetCurrentGeometry();
    if (model == nullptr)
        return bytes;
    for (const Geometry::GeometryObject* object : model->objects) {
        if (object == nullptr)
            continue;
        bytes.arrays += double(object->vertexCount) * sizeof(Geometry::MeshVertex) +
                        double(object->faceCount) * sizeof(Geometry::MeshFace);
        bytes.buffers += double(object->vertexCount) * 6 * sizeof(float) + double(object->faceCount) * 3 * sizeof(uint32_t);
        if (const Geometry::MeshKernels::RayPickTree* tree = object->GetPickTree()) {
            bytes.tree += double(tree->Bytes());
        }
    }
    bytes.arrays /= 1024.0 * 1024.0;
    bytes.tree /= 1024.0 * 1024.0;
    bytes.buffers /= 1024.0 * 1024.0;
    return bytes;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int rounds = 5;
    uint32_t triangles = 300000;
    bool oneView = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--triangles") == 0 && i + 1 < argc)
            triangles = static_cast<uint32_t>(std::max(1000, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--one-view") == 0)
            oneView = true;
    }
    QTemporaryDir dir;
    if (!App::WriteSampleScan(dir.path().toStdWString(), triangles)) {
        std::fprintf(stderr, "could not write the scan\n");
        return 1;
    }
    const std::wstring scan = dir.path().toStdWString() + L"/" + App::kSampleScanFiles[0];

    TestSupport::QuietDialogs dialogs;
    Components::SegmentationDialogs::Set(&dialogs);
    ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    std::vector<double> before, held, ratio, rss, arrays, trees, buffers;
    double shownHeap = 0.0;
    double viewsHeap = 0.0;
    {
        App::MainWindow window;
        window.resize(1280, 960);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window was not shown: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
            return 1;
        }
        QApplication::setActiveWindow(&window);
        Settle(500);
        // Opens the scan in the layout; false when it did not open.
        auto open = [&]() {
            window.OpenFileFromCommandLine(scan);
            if (window.GetStudy() == nullptr)
                return false;
            if (oneView)
                window.OneViewAction->trigger();
            else
                window.SixViewAction->trigger();
            Settle(1500);
            return true;
        };
        window.SetStudy(nullptr);
        Settle(300);
        shownHeap = HeapMegabytes();
        if (!open()) {
            std::fprintf(stderr, "could not open the scan\n");
            return 1;
        }
        window.SetStudy(nullptr);
        Settle(300);
        viewsHeap = HeapMegabytes();
        for (int round = 0; round < rounds; ++round) {
            const double heapBefore = HeapMegabytes();
            if (!open()) {
                std::fprintf(stderr, "could not open the scan\n");
                return 1;
            }
            const double heapHeld = HeapMegabytes();
            const MeshBytes own = OwnArrays(*window.GetStudy());
            before.push_back(heapBefore);
            held.push_back(heapHeld - heapBefore);
            arrays.push_back(own.arrays);
            trees.push_back(own.tree);
            buffers.push_back(own.buffers);
            ratio.push_back((heapHeld - heapBefore) / (own.arrays + own.tree));
            rss.push_back(RssMegabytes());
            std::printf("open %d: heap before %.1f, held %.1f\n", round + 1, heapBefore, heapHeld - heapBefore);
            window.SetStudy(nullptr);
            Settle(300);
        }
        window.SetStudy(nullptr);
    }
    Components::SegmentationDialogs::Set(nullptr);
    std::printf("memory held for one opened scan of %u triangles (%s), medians of %d opens, MB\n", triangles,
                oneView ? "one view" : "six views", rounds);
    std::printf("window shown, no study %.1f; the layout's views and GL contexts, made by the first open and kept: "
                "%.1f\n",
                shownHeap, viewsHeap - shownHeap);
    std::printf("heap before %.1f, held by the open %.1f (RSS after %.1f)\n", Median(before), Median(held),
                Median(rss));
    std::printf("mesh arrays %.1f + pick tree %.1f = %.1f; buffers given to the driver %.1f; the rest %.1f\n",
                Median(arrays), Median(trees), Median(arrays) + Median(trees), Median(buffers),
                Median(held) - Median(arrays) - Median(trees) - Median(buffers));
    std::printf("held / own arrays: median %.2f (opens:", Median(ratio));
    for (double r : ratio)
        std::printf(" %.2f", r);
    std::printf(")\n");
    return 0;
}
