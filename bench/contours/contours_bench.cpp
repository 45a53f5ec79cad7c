// The contour runs on the 300k-triangle sample arch, inline on one thread:
// "Conturing..." of the 14 lower teeth from their picks; the path searches
// of those contours beside Boost Graph's dijkstra_shortest_paths on the same
// region graphs and weights (built untimed for both, equal distances at
// every target); the drag of a contour point with 10 neighbours; and the
// whole segmentation of the lower arch: "Conturing...", "Teeth
// segmentation...", "Adding cones..." (with a digest of the teeth and the
// jaw after each of the last two, to compare runs of different builds);
// beside the last two (when built with CGAL) CGAL's difference of the arch
// minus a prism per contour and its refine-and-fair filling of the clipped
// crowns.
#include "app/samplestudy/samplestudy.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/geometryobjecthelperdata.h"
#include "geometry/contours/objectworkingmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#ifdef MIROVA_BENCH_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_hole.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <iterator>
#include <tuple>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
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

// FNV-1a over the object's vertex positions and face corners.
uint32_t ObjectDigest(const GeometryObject& object)
{
    uint32_t h = 2166136261u;
    const auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 16777619u;
        }
    };
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        mix(&object.vertices[v].position, sizeof(object.vertices[v].position));
    for (uint32_t f = 0; f < object.faceCount; ++f)
        mix(object.faces[f].vertices, sizeof(object.faces[f].vertices));
    return h;
}

// The lower arch of 300k triangles alone with its picks and brackets; the
// contour job's steps run on it as the segmentation tab runs them.
struct LowerArch
{
    Geometry model{nullptr};
    Vreo::App::SampleArches arches;
    // Teeth that cannot be cut, left out of every run.
    std::vector<int32_t> left;

    explicit LowerArch(uint32_t triangles = kTriangles)
    {
        Vreo::History::HistoryManager::Instance().Clear();
        ToothContour::SetRandomSeed(11);
        arches = Vreo::App::AddSampleArches(model, triangles, 11);
        GeometryObject* upper = model.GetGeometryObjectOfType(arches.upper.typeCode);
        model.objects.erase(std::find(model.objects.begin(), model.objects.end(), upper));
        upper->ClearObservers();
        delete upper;
        model.parameters.segmentationState = 2;
    }
    ~LowerArch()
    {
        ToothContour::ClearRandomSeed();
        Vreo::History::HistoryManager::Instance().Clear();
        for (auto& entry : model.toothContours)
            delete entry.second;
        model.toothContours.clear();
    }
    LowerArch(const LowerArch&) = delete;
    LowerArch& operator=(const LowerArch&) = delete;

    void Reset()
    {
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
    }
    // "Conturing..." without clip and cones; its set goes to the history on success.
    bool Run(bool clip, bool cones, std::vector<int32_t>* failed)
    {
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
    }
    // The teeth that stop the cut are found one by one and left out; the
    // model is as it was afterwards.
    void FindTeethLeftOut()
    {
        left.clear();
        for (int attempt = 0; attempt < 14; ++attempt) {
            Reset();
            Run(false, false, nullptr);
            std::vector<int32_t> failed;
            if (Run(true, false, &failed)) {
                Vreo::History::HistoryManager::Instance().Undo();
                break;
            }
            if (failed.empty())
                break;
            left.push_back(failed.front());
        }
        Vreo::History::HistoryManager::Instance().Clear();
    }
    // The lower teeth's objects, in tooth order.
    std::vector<const GeometryObject*> Teeth() const
    {
        std::vector<const GeometryObject*> teeth;
        for (int32_t t = 16; t < 32; ++t) {
            const GeometryObject* tooth =
                model.GetGeometryObjectOfType(Vreo::Geometry::GeometryJobContour::ToothTypeCode(t));
            if (tooth != nullptr)
                teeth.push_back(tooth);
        }
        return teeth;
    }
    // The digest of the teeth and the jaw object, each one's counts and
    // digest written out once per step when told.
    uint32_t Digest(const char* step, bool show) const
    {
        std::vector<const GeometryObject*> objects = Teeth();
        objects.push_back(model.GetGeometryObjectOfType(0x10700));
        uint32_t all = 0;
        for (const GeometryObject* object : objects) {
            if (object == nullptr)
                continue;
            const uint32_t digest = ObjectDigest(*object);
            all = all * 31u + digest;
            if (show)
                std::fprintf(stderr, "%s %#x: %u faces, %u vertices, digest %08x\n", step, object->GetTypeCode(),
                             object->faceCount, object->vertexCount, digest);
        }
        return all;
    }
};

// Processor time (the machine is shared: wall time would count the other
// processes' turns).
double ProcessorMs(std::clock_t a, std::clock_t b)
{
    return 1000.0 * double(b - a) / CLOCKS_PER_SEC;
}

// The lower arch's 14 teeth segmented from their picks: each step timed on
// its own (counters, processor ms), undone untimed; the peak memory the runs
// added to the process. Teeth that cannot be cut are found and left out
// before the timing.
void BM_SegmentLowerArch(benchmark::State& state)
{
    // The peak is the process's: measured from before the first run.
    const long before = PeakKilobytes();
    LowerArch arch;
    arch.FindTeethLeftOut();
    double conturing = 0.0, clipping = 0.0, cones = 0.0;
    long added = 0;
    size_t teeth = 0;
    uint32_t segmented = 0, coned = 0;
    // The counts and digests of the first run are written out.
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        Vreo::History::HistoryManager::Instance().Clear();
        arch.Reset();
        state.ResumeTiming();
        const std::clock_t t0 = std::clock();
        arch.Run(false, false, nullptr);
        const std::clock_t t1 = std::clock();
        const bool clipped = arch.Run(true, false, nullptr);
        const std::clock_t t2 = std::clock();
        state.PauseTiming();
        segmented = arch.Digest("segmented", first);
        state.ResumeTiming();
        const std::clock_t t2b = std::clock();
        const bool closed = clipped && arch.Run(false, true, nullptr);
        const std::clock_t t3 = std::clock();
        state.PauseTiming();
        coned = arch.Digest("coned", first);
        first = false;
        if (!closed)
            state.SkipWithError("the segmentation failed");
        conturing = ProcessorMs(t0, t1);
        clipping = ProcessorMs(t1, t2);
        cones = ProcessorMs(t2b, t3);
        added = std::max(added, PeakKilobytes() - before);
        teeth = arch.Teeth().size();
        Vreo::History::HistoryManager::Instance().Undo();
        Vreo::History::HistoryManager::Instance().Undo();
        state.ResumeTiming();
    }
    state.counters["conturing_ms"] = conturing;
    state.counters["segmentation_ms"] = clipping;
    state.counters["cones_ms"] = cones;
    state.counters["peak_added_MB"] = static_cast<double>(added) / 1024.0;
    state.counters["teeth"] = static_cast<double>(teeth);
    state.counters["teeth_left_out"] = static_cast<double>(arch.left.size());
    state.counters["segmented_digest"] = static_cast<double>(segmented);
    state.counters["coned_digest"] = static_cast<double>(coned);
}
BENCHMARK(BM_SegmentLowerArch)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// A dense lower arch (the argument: its triangles) with every tooth
// contoured, cut out: processor ms of the cut alone and the digest of what
// it made. A contour lying on a crown cut out before copies the working mesh
// first (BM_DenseWorkingMeshCopy); on the 1M arch 7 of the 14 do.
void BM_SegmentDenseLowerArch(benchmark::State& state)
{
    LowerArch arch(static_cast<uint32_t>(state.range(0)));
    arch.FindTeethLeftOut();
    double clipping = 0.0;
    uint32_t segmented = 0;
    size_t teeth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Vreo::History::HistoryManager::Instance().Clear();
        arch.Reset();
        arch.Run(false, false, nullptr);
        state.ResumeTiming();
        const std::clock_t t0 = std::clock();
        const bool clipped = arch.Run(true, false, nullptr);
        const std::clock_t t1 = std::clock();
        state.PauseTiming();
        if (!clipped)
            state.SkipWithError("the segmentation failed");
        clipping = ProcessorMs(t0, t1);
        segmented = arch.Digest("segmented", false);
        teeth = arch.Teeth().size();
        Vreo::History::HistoryManager::Instance().Undo();
        state.ResumeTiming();
    }
    state.counters["segmentation_ms"] = clipping;
    state.counters["teeth"] = static_cast<double>(teeth);
    state.counters["teeth_left_out"] = static_cast<double>(arch.left.size());
    state.counters["segmented_digest"] = static_cast<double>(segmented);
}
BENCHMARK(BM_SegmentDenseLowerArch)->Arg(1000000)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(1);

// The copy the cut takes of a dense jaw's working mesh (the argument: its
// triangles) before a contour crossing a crown cut out before: the faces,
// the vertices and a region's candidates, into fresh arrays as the cut
// makes them (the cut's copy of its teeth join adds about a ms more).
void BM_DenseWorkingMeshCopy(benchmark::State& state)
{
    Geometry model{nullptr};
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, static_cast<uint32_t>(state.range(0)), 11);
    const GeometryObject* jaw = model.GetGeometryObjectOfType(arches.lower.typeCode);
    Vreo::Contours::ContourFaces faces;
    Vreo::Contours::ContourVertices vertices;
    Vreo::Contours::AppendObjectToWorkingMesh(*jaw, faces, vertices);
    std::vector<int32_t> candidates(faces.size() / 50);
    for (size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = static_cast<int32_t>(i * 50);
    for (auto _ : state) {
        Vreo::Contours::ContourFaces f(faces);
        Vreo::Contours::ContourVertices v(vertices);
        std::vector<int32_t> c(candidates);
        benchmark::DoNotOptimize(f.data());
        benchmark::DoNotOptimize(v.data());
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["MB"] = static_cast<double>(faces.size() * sizeof(faces[0]) + vertices.size() * sizeof(vertices[0]) +
                                               candidates.size() * sizeof(int32_t)) /
                           (1024.0 * 1024.0);
}
BENCHMARK(BM_DenseWorkingMeshCopy)->Arg(1000000)->Unit(benchmark::kMillisecond)->Repetitions(5);

#ifdef MIROVA_BENCH_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using SurfaceMesh = CGAL::Surface_mesh<Kernel::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;

Kernel::Point_3 ToCgalPoint(const PointD& p)
{
    return Kernel::Point_3(p.x, p.y, p.z);
}

// The object's triangles wound outward (the scans' faces turn into the
// material); faces CGAL cannot add to a manifold mesh are counted.
SurfaceMesh ObjectToCgal(const GeometryObject& object, size_t& refused)
{
    SurfaceMesh out;
    std::vector<SurfaceMesh::Vertex_index> index;
    index.reserve(object.vertexCount);
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        index.push_back(out.add_vertex(ToCgalPoint(PointD(object.vertices[v].position))));
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* c = object.faces[f].vertices;
        if (out.add_face(index[c[0]], index[c[2]], index[c[1]]) == SurfaceMesh::null_face())
            ++refused;
    }
    return out;
}

// A closed prism of the contour: its outline seen along the axis, shrunk 2 %
// to its centre, sampled at kPrismSides even angles about the centre (the
// farthest crossing of each ray with the contour, so the outline is
// star-shaped and no wall crosses another); its floor 1 below the contour
// along the axis, its roof 1 above the crown's tip. False when a ray meets no
// contour segment (the centre outside the outline).
constexpr int kPrismSides = 64;

bool MakePrism(SurfaceMesh& mesh, const ToothContour& contour, const PointD& axis, const PointD& tip)
{
    std::vector<PointD> ring;
    PointD centre;
    // A path may pass a point twice in a row: no segment of no length.
    for (const Vreo::Math::GeometryObjectPoint& p : contour.points) {
        const PointD q(p.point);
        if (!ring.empty() && (q - ring.back()).Length() < 1e-4)
            continue;
        ring.push_back(q);
        centre += q;
    }
    if (ring.size() > 1 && (ring.front() - ring.back()).Length() < 1e-4) {
        centre -= ring.back();
        ring.pop_back();
    }
    if (ring.size() < 3)
        return false;
    centre = centre * (1.0 / static_cast<double>(ring.size()));
    PointD a = axis;
    if (!(a.Length() > 1e-6))
        return false;
    a.Normalize();
    if ((tip - centre).Dot(a) < 0.0)
        a = a * -1.0;
    PointD u = std::fabs(a.x) < 0.9 ? PointD(1, 0, 0) : PointD(0, 1, 0);
    u = u - a * u.Dot(a);
    u.Normalize();
    const PointD v = a.Cross(u);
    // The contour in the frame (u, v, a) about the centre.
    struct Flat
    {
        double x, y, h;
    };
    std::vector<Flat> flat;
    double highest = 0.0;
    for (const PointD& q : ring) {
        const PointD d = q - centre;
        flat.push_back({d.Dot(u), d.Dot(v), d.Dot(a)});
        highest = std::max(highest, d.Dot(a));
    }
    const double pi = 3.14159265358979323846;
    std::vector<Flat> outline;
    for (int k = 0; k < kPrismSides; ++k) {
        const double angle = 2.0 * pi * k / kPrismSides;
        const double dx = std::cos(angle), dy = std::sin(angle);
        double far = -1.0, height = 0.0;
        for (size_t i = 0; i < flat.size(); ++i) {
            const Flat& p = flat[i];
            const Flat& q = flat[(i + 1) % flat.size()];
            // centre + t (dx, dy) = p + s (q - p)
            const double ex = q.x - p.x, ey = q.y - p.y;
            const double det = ex * dy - ey * dx;
            if (std::fabs(det) < 1e-12)
                continue;
            const double s = (p.y * dx - p.x * dy) / det;
            const double t = (ex * p.y - ey * p.x) / det;
            if (s < 0.0 || s > 1.0 || !(t > 0.0) || !(t > far))
                continue;
            far = t;
            height = p.h + s * (q.h - p.h);
        }
        if (!(far > 0.0))
            return false;
        outline.push_back({0.98 * far * dx, 0.98 * far * dy, height});
    }
    const double roof = std::max((tip - centre).Dot(a), highest) + 1.0;
    const auto at = [&](double x, double y, double h) { return ToCgalPoint(centre + u * x + v * y + a * h); };
    std::vector<SurfaceMesh::Vertex_index> low, high;
    for (const Flat& p : outline) {
        low.push_back(mesh.add_vertex(at(p.x, p.y, p.h - 1.0)));
        high.push_back(mesh.add_vertex(at(p.x, p.y, roof)));
    }
    const SurfaceMesh::Vertex_index floorCentre = mesh.add_vertex(at(0, 0, -1.0));
    const SurfaceMesh::Vertex_index roofCentre = mesh.add_vertex(at(0, 0, roof));
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        mesh.add_face(roofCentre, high[i], high[j]);
        mesh.add_face(floorCentre, low[j], low[i]);
        mesh.add_face(low[i], low[j], high[j]);
        mesh.add_face(low[i], high[j], high[i]);
    }
    return true;
}

// The arch minus the prisms of the contours its teeth are cut along
// ("Conturing..." untimed), by CGAL's corefinement with exact predicates.
void BM_CgalLowerArchMinusPrisms(benchmark::State& state)
{
    LowerArch arch;
    arch.FindTeethLeftOut();
    arch.Reset();
    arch.Run(false, false, nullptr);
    size_t refused = 0;
    const SurfaceMesh jaw = ObjectToCgal(*arch.model.GetGeometryObjectOfType(arch.arches.lower.typeCode), refused);
    // Neighbouring prisms touch at the contacts and lean apart along their
    // axes; those that meet are joined (untimed) so that the second operand
    // bounds a volume without crossing itself.
    SurfaceMesh prisms;
    size_t count = 0, unmade = 0, open = 0, crossing = 0, joined = 0, unjoined = 0;
    for (const Vreo::App::SampleTooth& tooth : arch.arches.lower.teeth) {
        const ToothContour* contour = arch.model.GetContourOfTooth(tooth.toothIndex);
        if (contour == nullptr || !contour->created || contour->points.size() < 3)
            continue;
        SurfaceMesh prism;
        ++count;
        // The crown's axis: from its centre on the gum to its top.
        if (!MakePrism(prism, *contour, PointD(tooth.tip) - PointD(tooth.base), PointD(tooth.tip))) {
            ++unmade;
            continue;
        }
        if (!CGAL::is_closed(prism)) {
            ++open;
            continue;
        }
        if (PMP::does_self_intersect(prism)) {
            ++crossing;
            continue;
        }
        if (prisms.is_empty() || !PMP::do_intersect(prisms, prism)) {
            prisms += prism;
            continue;
        }
        SurfaceMesh both;
        SurfaceMesh a = prisms;
        if (PMP::corefine_and_compute_union(a, prism, both)) {
            prisms = both;
            ++joined;
        } else {
            ++unjoined;
        }
    }
    const size_t used = count - unmade - open - crossing - unjoined;
    state.counters["prisms"] = static_cast<double>(count);
    state.counters["prisms_used"] = static_cast<double>(used);
    state.counters["prisms_joined"] = static_cast<double>(joined);
    state.counters["refused_faces"] = static_cast<double>(refused);
    state.counters["jaw_closed"] = CGAL::is_closed(jaw) ? 1 : 0;
    // Valid: every prism in, and the whole closed and not crossing itself.
    const bool valid = used == count && count > 0 && CGAL::is_closed(prisms) && !PMP::does_self_intersect(prisms);
    state.counters["prisms_valid"] = valid ? 1 : 0;
    std::fprintf(stderr,
                 "prisms %zu: %zu without an outline, %zu open, %zu crossing themselves, %zu joined, %zu not "
                 "joined; valid %d, jaw closed %d\n",
                 count, unmade, open, crossing, joined, unjoined, valid ? 1 : 0, int(state.counters["jaw_closed"]));
    if (state.counters["prisms_valid"] == 0) {
        state.SkipWithError("the prisms do not bound a volume");
        return;
    }
    double ms = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        SurfaceMesh a = jaw;
        SurfaceMesh b = prisms;
        SurfaceMesh result;
        state.ResumeTiming();
        const std::clock_t t0 = std::clock();
        const bool ok = PMP::corefine_and_compute_difference(a, b, result);
        const std::clock_t t1 = std::clock();
        state.PauseTiming();
        ms = ProcessorMs(t0, t1);
        state.counters["ok"] = ok ? 1 : 0;
        state.counters["closed"] = CGAL::is_closed(result) ? 1 : 0;
        state.counters["faces"] = static_cast<double>(result.number_of_faces());
        state.ResumeTiming();
    }
    state.counters["difference_ms"] = ms;
}
BENCHMARK(BM_CgalLowerArchMinusPrisms)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// Every border loop of the clipped crowns ("Teeth segmentation..."
// untimed) closed by CGAL's refine-and-fair hole filling.
void BM_CgalFairClippedCrowns(benchmark::State& state)
{
    LowerArch arch;
    arch.FindTeethLeftOut();
    arch.Reset();
    arch.Run(false, false, nullptr);
    if (!arch.Run(true, false, nullptr)) {
        state.SkipWithError("the segmentation failed");
        return;
    }
    size_t refused = 0;
    std::vector<SurfaceMesh> crowns;
    for (const GeometryObject* tooth : arch.Teeth())
        crowns.push_back(ObjectToCgal(*tooth, refused));
    state.counters["crowns"] = static_cast<double>(crowns.size());
    state.counters["refused_faces"] = static_cast<double>(refused);
    double ms = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<SurfaceMesh> work = crowns;
        // One halfedge of each border loop, found untimed.
        std::vector<std::vector<SurfaceMesh::Halfedge_index>> loops(work.size());
        for (size_t k = 0; k < work.size(); ++k) {
            const SurfaceMesh& m = work[k];
            std::vector<bool> seen(m.number_of_halfedges(), false);
            for (SurfaceMesh::Halfedge_index h : m.halfedges()) {
                if (!m.is_border(h) || seen[h])
                    continue;
                loops[k].push_back(h);
                SurfaceMesh::Halfedge_index g = h;
                do {
                    seen[g] = true;
                    g = m.next(g);
                } while (g != h);
            }
        }
        size_t added = 0, unfaired = 0;
        state.ResumeTiming();
        const std::clock_t t0 = std::clock();
        for (size_t k = 0; k < work.size(); ++k) {
            for (SurfaceMesh::Halfedge_index h : loops[k]) {
                std::vector<SurfaceMesh::Face_index> faces;
                std::vector<SurfaceMesh::Vertex_index> vertices;
                const bool faired = std::get<0>(PMP::triangulate_refine_and_fair_hole(
                    work[k], h, std::back_inserter(faces), std::back_inserter(vertices)));
                added += faces.size();
                unfaired += faired ? 0 : 1;
            }
        }
        const std::clock_t t1 = std::clock();
        state.PauseTiming();
        ms = ProcessorMs(t0, t1);
        size_t closed = 0, holes = 0;
        for (size_t k = 0; k < work.size(); ++k) {
            closed += CGAL::is_closed(work[k]) ? 1 : 0;
            holes += loops[k].size();
        }
        state.counters["closed_crowns"] = static_cast<double>(closed);
        state.counters["holes"] = static_cast<double>(holes);
        state.counters["unfaired"] = static_cast<double>(unfaired);
        state.counters["faces_added"] = static_cast<double>(added);
        state.ResumeTiming();
    }
    state.counters["fair_ms"] = ms;
}
BENCHMARK(BM_CgalFairClippedCrowns)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
#endif

} // namespace
