// The contour runs on the 300k-triangle sample arch, inline on one thread:
// "Conturing..." of the 14 lower teeth from their picks; the path searches
// of those contours beside Boost Graph's dijkstra_shortest_paths on the same
// region graphs and weights (built untimed for both, equal distances at
// every target); the drag of a contour point with 10 neighbours; and the
// whole segmentation of the lower arch: "Conturing...", "Teeth
// segmentation...", "Adding cones...".
#include "app/samplestudy.h"
#include "contours/contourmesh.h"
#include "contours/geometryobjecthelperdata.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshprocessing/geometryjobcontour.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::GeometryObjectHelperData;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::PointD;

constexpr uint32_t kTriangles = 300000;

struct Arch
{
    Geometry model{nullptr};
    Vreo::App::SampleArches arches;
    GeometryObject* jaw = nullptr;
    Arch()
    {
        ToothContour::SetRandomSeed(11);
        arches = Vreo::App::AddSampleArches(model, kTriangles, 11);
        jaw = model.GetGeometryObjectOfType(arches.lower.typeCode);
        jaw->ShowConcavity();
    }
    void ResetContours()
    {
        Vreo::History::HistoryManager::Instance().Clear();
        for (auto& entry : model.toothContours)
            delete entry.second;
        model.toothContours.clear();
        for (const Vreo::App::SampleTooth& tooth : arches.lower.teeth) {
            auto* contour = new ToothContour(&model);
            contour->SetToothIndex(tooth.toothIndex);
            contour->points = tooth.picks;
            model.toothContours[tooth.toothIndex] = contour;
        }
    }
};

Arch& SharedArch()
{
    static Arch arch;
    return arch;
}

void BM_ConturingFromPicks(benchmark::State& state)
{
    Arch& arch = SharedArch();
    for (auto _ : state) {
        state.PauseTiming();
        arch.ResetContours();
        state.ResumeTiming();
        Vreo::History::HistorySet set;
        Vreo::Geometry::GeometryJobContour job(&arch.model);
        job.SetParameters(false, false, false, false, false, false, true, &set, false);
        job.Run(nullptr, L"Conturing...");
        state.PauseTiming();
        int created = 0;
        for (const auto& entry : arch.model.toothContours)
            created += entry.second->created ? 1 : 0;
        if (created != 14)
            state.SkipWithError("not every tooth was contoured");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConturingFromPicks)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The searches of one contour: start and target corners of each segment.
struct Segment
{
    int32_t start;
    int32_t target;
};
struct ToothSearch
{
    std::vector<int32_t> region;
    std::vector<Segment> segments;
};

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, double>>;

struct SearchSetup
{
    std::vector<ToothSearch> teeth;
    std::vector<std::unique_ptr<Graph>> graphs;
    std::unique_ptr<GeometryObjectHelperData> data;

    SearchSetup()
    {
        Arch& arch = SharedArch();
        data = std::make_unique<GeometryObjectHelperData>(arch.jaw);
        const double* weights = arch.jaw->GetConcavity();
        for (const Vreo::App::SampleTooth& tooth : arch.arches.lower.teeth) {
            ToothContour contour(&arch.model);
            contour.points = tooth.picks;
            ToothSearch search;
            contour.CollectRegionFaces(search.region, false);
            contour.ProjectPointsOnRegion(search.region, contour.points);
            const auto corner = [&](const Vreo::Math::GeometryObjectPoint& p) {
                return static_cast<int32_t>(arch.jaw->faces[static_cast<size_t>(p.faceIndex)].vertices[0]);
            };
            for (size_t j = 0; j < contour.points.size(); ++j)
                search.segments.push_back(
                    {corner(contour.points[j]), corner(contour.points[(j + 1) % contour.points.size()])});
            data->ClearShortestPathVertexDat(search.region);
            auto graph = std::make_unique<Graph>(arch.jaw->vertexCount);
            for (uint32_t v = 0; v < arch.jaw->vertexCount; ++v) {
                if (data->vertexData[v].allowed == 0)
                    continue;
                const auto& list = data->connections[v];
                for (uint32_t k = 0; k < list.count; ++k) {
                    const int32_t w = list.entries[k];
                    if (data->vertexData[static_cast<size_t>(w)].allowed == 0)
                        continue;
                    const double cost = (PointD(arch.jaw->vertices[v].position) -
                                         PointD(arch.jaw->vertices[static_cast<size_t>(w)].position))
                                            .Length() *
                                        weights[w];
                    boost::add_edge(v, static_cast<uint32_t>(w), cost, *graph);
                }
            }
            teeth.push_back(std::move(search));
            graphs.push_back(std::move(graph));
        }
    }
};

SearchSetup& SharedSearch()
{
    static SearchSetup setup;
    return setup;
}

// Boost's distances of the segment's start, single-precision sums as ours.
std::vector<float> BoostDistances(const Graph& graph, int32_t start)
{
    std::vector<float> distance(boost::num_vertices(graph), 100000.0f);
    const auto combine = [](float d, double w) { return static_cast<float>(static_cast<double>(d) + w); };
    boost::dijkstra_shortest_paths(graph, static_cast<uint32_t>(start),
                                   boost::distance_map(boost::make_iterator_property_map(
                                                           distance.begin(), boost::get(boost::vertex_index, graph)))
                                       .distance_combine(combine)
                                       .distance_inf(100000.0f)
                                       .distance_zero(0.0f));
    return distance;
}

void BM_PathSearches(benchmark::State& state)
{
    SearchSetup& setup = SharedSearch();
    Arch& arch = SharedArch();
    ToothContour contour(&arch.model);
    contour.points = arch.arches.lower.teeth[0].picks;
    // Equal distances at every target, checked once untimed.
    for (size_t t = 0; t < setup.teeth.size(); ++t) {
        for (const Segment& s : setup.teeth[t].segments) {
            setup.data->ClearShortestPathVertexDat(setup.teeth[t].region);
            ToothContour::PointList path;
            if (s.start == s.target || !contour.FindPath(path, *setup.data, s.start, s.target))
                continue;
            const std::vector<float> boost = BoostDistances(*setup.graphs[t], s.start);
            if (setup.data->vertexData[static_cast<size_t>(s.target)].distance != boost[static_cast<size_t>(s.target)])
                state.SkipWithError("a distance differs from Boost's");
        }
    }
    for (auto _ : state) {
        for (const ToothSearch& tooth : setup.teeth) {
            for (const Segment& s : tooth.segments) {
                setup.data->ClearShortestPathVertexDat(tooth.region);
                ToothContour::PointList path;
                benchmark::DoNotOptimize(contour.FindPath(path, *setup.data, s.start, s.target));
            }
        }
    }
}
BENCHMARK(BM_PathSearches)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_BoostDijkstra(benchmark::State& state)
{
    SearchSetup& setup = SharedSearch();
    for (auto _ : state) {
        for (size_t t = 0; t < setup.teeth.size(); ++t) {
            for (const Segment& s : setup.teeth[t].segments)
                benchmark::DoNotOptimize(BoostDistances(*setup.graphs[t], s.start));
        }
    }
}
BENCHMARK(BM_BoostDijkstra)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One drag move of a created contour's point with 10 neighbours, back and forth.
void BM_DragMove(benchmark::State& state)
{
    Arch& arch = SharedArch();
    arch.ResetContours();
    Vreo::History::HistorySet set;
    Vreo::Geometry::GeometryJobContour job(&arch.model);
    arch.model.parameters.contourTooth = arch.arches.lower.teeth[5].toothIndex;
    job.SetParameters(false, false, false, true, false, false, false, &set, false);
    job.Run(nullptr, L"Creating tooth contour...");
    ToothContour* contour = arch.model.GetContourOfTooth(arch.model.parameters.contourTooth);
    if (contour == nullptr || !contour->created) {
        state.SkipWithError("no contour");
        return;
    }
    const Vreo::Math::GeometryObjectPoint home = contour->points[10];
    Vreo::Math::GeometryObjectPoint moved = contour->points[12];
    bool forth = true;
    for (auto _ : state) {
        contour->MoveGeometryObjectPoint(10, 10, forth ? moved : home);
        forth = !forth;
    }
    state.counters["faces_scanned_per_step"] = static_cast<double>(arch.jaw->faceCount);
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The 14 lower teeth cut out of the jaw's working mesh along their contours
// (made untimed by "Conturing..."): the working mesh, the preparation, the
// cut and the pieces of every tooth.
void BM_CutLowerArch(benchmark::State& state)
{
    Arch& arch = SharedArch();
    arch.ResetContours();
    Vreo::History::HistorySet made;
    Vreo::Geometry::GeometryJobContour job(&arch.model);
    job.SetParameters(false, false, false, false, false, false, true, &made, false);
    job.Run(nullptr, L"Conturing...");
    for (const Vreo::App::SampleTooth& tooth : arch.arches.lower.teeth)
        arch.model.brackets[tooth.toothIndex] = tooth.bracket;
    int cut = 0;
    for (auto _ : state) {
        Vreo::Contours::ContourFaces faces;
        Vreo::Contours::ContourVertices vertices;
        Vreo::Contours::AppendObjectToWorkingMesh(*arch.jaw, faces, vertices);
        std::vector<int32_t> candidates;
        cut = 0;
        for (int32_t t = 16; t < 32; ++t) {
            ToothContour* contour = arch.model.GetContourOfTooth(t);
            if (contour == nullptr || contour->points.empty())
                continue;
            contour->SetupNeighbours(t);
            contour->OrientContour(t, nullptr);
            contour->UpdatePointFaces(faces, vertices, nullptr);
            contour->GatherRegionFaces(faces, vertices, candidates, arch.model.GetToothBracket(t));
            const bool clipped = contour->ClipToothByToothContour(faces, vertices, candidates);
            Vreo::Contours::RemoveMarkedFaces(faces);
            if (clipped && contour->FindClipedTeeth(faces, vertices, t + 11))
                ++cut;
        }
        benchmark::DoNotOptimize(faces.data());
    }
    state.counters["teeth_cut"] = cut;
}
BENCHMARK(BM_CutLowerArch)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// Peak resident memory of the process so far, in kB.
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// The lower arch of 300k triangles alone, its 14 teeth segmented from their
// picks: each step timed on its own (counters, processor ms), undone
// untimed; the peak memory the runs added to the process. Teeth
// that cannot be cut are found and left out before the timing.
void BM_SegmentLowerArch(benchmark::State& state)
{
    Vreo::History::HistoryManager::Instance().Clear();
    Geometry model(nullptr);
    ToothContour::SetRandomSeed(11);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, kTriangles, 11);
    GeometryObject* upper = model.GetGeometryObjectOfType(arches.upper.typeCode);
    model.objects.erase(std::find(model.objects.begin(), model.objects.end(), upper));
    upper->ClearObservers();
    delete upper;
    model.parameters.segmentationState = 2;
    const auto reset = [&model, &arches](const std::vector<int32_t>& left) {
        for (auto& entry : model.toothContours)
            delete entry.second;
        model.toothContours.clear();
        for (const Vreo::App::SampleTooth& tooth : arches.lower.teeth) {
            if (std::find(left.begin(), left.end(), tooth.toothIndex) != left.end())
                continue;
            auto* contour = new ToothContour(&model);
            contour->SetToothIndex(tooth.toothIndex);
            contour->points = tooth.picks;
            model.toothContours[tooth.toothIndex] = contour;
            model.brackets[tooth.toothIndex] = tooth.bracket;
        }
    };
    const auto run = [&model](bool clip, bool cones, std::vector<int32_t>* failed) {
        Vreo::History::HistorySet* set = new Vreo::History::HistorySet();
        Vreo::Geometry::GeometryJobContour job(&model);
        job.SetParameters(false, clip, cones, false, false, false, !clip && !cones, set, true);
        job.Run(nullptr, clip ? L"Teeth segmentation..." : (cones ? L"Adding cones..." : L"Conturing..."));
        if (failed != nullptr)
            *failed = job.GetFailedToothIndices();
        if (job.Succeeded())
            Vreo::History::HistoryManager::Instance().AddSet(set);
        else
            delete set;
        return job.Succeeded();
    };
    // The peak is the process's: measured from before the first run.
    const long before = PeakKilobytes();
    std::vector<int32_t> left;
    for (int attempt = 0; attempt < 14; ++attempt) {
        reset(left);
        run(false, false, nullptr);
        std::vector<int32_t> failed;
        if (run(true, false, &failed)) {
            Vreo::History::HistoryManager::Instance().Undo();
            break;
        }
        if (failed.empty())
            break;
        left.push_back(failed.front());
    }
    // Processor time of the steps (the machine is shared: wall time would
    // count the other processes' turns).
    struct Clock
    {
        using time_point = std::clock_t;
        static time_point now() { return std::clock(); }
    };
    const auto ms = [](std::clock_t a, std::clock_t b) { return 1000.0 * double(b - a) / CLOCKS_PER_SEC; };
    double conturing = 0.0, clipping = 0.0, cones = 0.0;
    long added = 0;
    size_t teeth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Vreo::History::HistoryManager::Instance().Clear();
        reset(left);
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        run(false, false, nullptr);
        const Clock::time_point t1 = Clock::now();
        const bool clipped = run(true, false, nullptr);
        const Clock::time_point t2 = Clock::now();
        const bool closed = clipped && run(false, true, nullptr);
        const Clock::time_point t3 = Clock::now();
        state.PauseTiming();
        if (!closed)
            state.SkipWithError("the segmentation failed");
        conturing = ms(t0, t1);
        clipping = ms(t1, t2);
        cones = ms(t2, t3);
        added = std::max(added, PeakKilobytes() - before);
        teeth = 0;
        for (const GeometryObject* object : model.objects)
            teeth += object != nullptr && Geometry::IsLowerToothIndex(Geometry::ToothIndexOfTypeCode(object->GetTypeCode())) &&
                             object->GetTypeCode() != 0x10700 && object->GetTypeCode() != 0x10600
                         ? 1
                         : 0;
        Vreo::History::HistoryManager::Instance().Undo();
        Vreo::History::HistoryManager::Instance().Undo();
        state.ResumeTiming();
    }
    ToothContour::ClearRandomSeed();
    state.counters["conturing_ms"] = conturing;
    state.counters["segmentation_ms"] = clipping;
    state.counters["cones_ms"] = cones;
    state.counters["peak_added_MB"] = static_cast<double>(added) / 1024.0;
    state.counters["teeth"] = static_cast<double>(teeth);
    state.counters["teeth_left_out"] = static_cast<double>(left.size());
    Vreo::History::HistoryManager::Instance().Clear();
    for (auto& entry : model.toothContours)
        delete entry.second;
    model.toothContours.clear();
}
BENCHMARK(BM_SegmentLowerArch)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace
