// Plane cuts of a closed 1M-triangle torus with both halves capped, and the
// longest border loop at two border sizes (linear growth expected).
//
//   bench_planecut --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "geometry/objects/geometryobject.h"
#include "meshkernels/borderloop.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/planecut.h"
#include "meshkernels/planecutfiller.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFaceEntry;
using Vreo::Geometry::MeshVertexEntry;
using Vreo::Geometry::PlaneCutFiller;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace MeshKernels = Vreo::Geometry::MeshKernels;

namespace {

// 1000 x 500 grid: 500 000 vertices, 1 000 000 faces.
const MeshFixtures::Mesh& Torus()
{
    static const MeshFixtures::Mesh mesh = MeshFixtures::TorusGrid(1000, 500);
    return mesh;
}

std::unique_ptr<GeometryObject> ObjectOf(const MeshFixtures::Mesh& mesh)
{
    auto object = std::make_unique<GeometryObject>(nullptr, false);
    object->CreateVertices(mesh.VertexCount());
    object->CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object->vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object->faces.get());
    return object;
}

// Plane 0: z = 0.7 across the ring (two circles of the tube wall, a cap with a
// hole); plane 1: x = 0.3 through the axis (two round caps on each half).
void SetPlane(PlaneCutFiller& filler, int64_t plane)
{
    if (plane == 0)
        filler.SetPlane(Point(0, 0, 0.7f), Point(0, 1, 0.7f), Point(1, 0, 0.7f));
    else
        filler.SetPlane(Point(0.3f, 0, 0), Point(0.3f, 0, 1), Point(0.3f, 1, 0));
}

void BM_CrossSection1M(benchmark::State& state)
{
    const auto object = ObjectOf(Torus());
    size_t faces = 0;
    for (auto _ : state) {
        PlaneCutFiller filler;
        SetPlane(filler, state.range(0));
        std::vector<GeometryObject*> halves;
        if (!object->CreateCrossSection(Matrix(), Matrix(), &filler, halves) || halves.size() != 2) {
            state.SkipWithError("cut failed");
            break;
        }
        state.PauseTiming();
        faces = halves[0]->faceCount + halves[1]->faceCount;
        for (GeometryObject* half : halves)
            delete half;
        state.ResumeTiming();
    }
    state.counters["faces_out"] = static_cast<double>(faces);
}
BENCHMARK(BM_CrossSection1M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The split and the caps alone, without building the two objects.
void BM_SplitByPlane1M(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus();
    std::vector<MeshVertexEntry> vertices;
    std::vector<MeshFaceEntry> faces;
    size_t caps = 0;
    for (auto _ : state) {
        PlaneCutFiller filler;
        SetPlane(filler, state.range(0));
        MeshKernels::SplitByPlane(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(),
                                  Matrix(), filler, vertices, faces);
        caps = faces.size();
    }
    state.counters["face_entries"] = static_cast<double>(caps);
}
BENCHMARK(BM_SplitByPlane1M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A strip of n squares (2n triangles): a border loop of 2n + 2 edges.
MeshFixtures::Mesh Strip(uint32_t n)
{
    MeshFixtures::Mesh mesh;
    for (uint32_t i = 0; i <= n; ++i) {
        mesh.AddVertex(Point(float(i), 0, 0));
        mesh.AddVertex(Point(float(i), 1, 0));
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t a = 2 * i, b = 2 * i + 2, c = 2 * i + 3, d = 2 * i + 1;
        mesh.AddFace(a, b, c);
        mesh.AddFace(a, c, d);
    }
    return mesh;
}

// Whole search on strips of 100k and 400k squares: mesh and border grow together.
void BM_LongestBorderLoopStrip(benchmark::State& state)
{
    const MeshFixtures::Mesh mesh = Strip(static_cast<uint32_t>(state.range(0)));
    std::vector<MeshKernels::BorderEdge> loop;
    for (auto _ : state) {
        MeshKernels::FindLongestBorderLoop(mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), loop);
        benchmark::DoNotOptimize(loop.data());
    }
    state.counters["border_edges"] = static_cast<double>(loop.size());
    state.counters["ns_per_edge"] =
        benchmark::Counter(static_cast<double>(loop.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_LongestBorderLoopStrip)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

// Grouping and chaining alone, on the border edges of the strips, stored in
// scan order (the chain needs a second pass, as on a real scan).
void BM_KeepLongestLoop(benchmark::State& state)
{
    const MeshFixtures::Mesh mesh = Strip(static_cast<uint32_t>(state.range(0)));
    std::vector<MeshKernels::BorderEdge> border;
    MeshKernels::FindBorderEdges(mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), border);
    std::vector<MeshKernels::BorderEdge> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = border;
        state.ResumeTiming();
        MeshKernels::KeepLongestLoop(work);
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["border_edges"] = static_cast<double>(work.size());
    state.counters["ns_per_edge"] =
        benchmark::Counter(static_cast<double>(work.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeepLongestLoop)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

// An open 1M-triangle scan-like sheet (707 x 707 squares): the face scan dominates.
void BM_LongestBorderLoopSheet1M(benchmark::State& state)
{
    MeshFixtures::Mesh mesh;
    const uint32_t w = 707;
    for (uint32_t j = 0; j <= w; ++j) {
        for (uint32_t i = 0; i <= w; ++i)
            mesh.AddVertex(Point(float(i), float(j), 0));
    }
    for (uint32_t j = 0; j < w; ++j) {
        for (uint32_t i = 0; i < w; ++i) {
            const uint32_t a = j * (w + 1) + i;
            mesh.AddFace(a, a + 1, a + w + 2);
            mesh.AddFace(a, a + w + 2, a + w + 1);
        }
    }
    std::vector<MeshKernels::BorderEdge> loop;
    for (auto _ : state)
        MeshKernels::FindLongestBorderLoop(mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), loop);
    state.counters["border_edges"] = static_cast<double>(loop.size());
}
BENCHMARK(BM_LongestBorderLoopSheet1M)->Unit(benchmark::kMillisecond);

} // namespace
