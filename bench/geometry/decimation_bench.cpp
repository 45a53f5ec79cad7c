// Decimation and the edge check on a closed mesh of 1M triangles (a torus of
// jaw-scan size, 52 x 52 x 12 mm, edges of 0.06 to 0.12 mm). Run with
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true for medians.
//
//   EdgeCheck/*        CheckMeshEdges through the object, and the kernel alone
//   Optimize/e/a       OptimizeTriangles with edge limit e / 100 mm and angle
//                      a / 10 degrees, with its progress steps
//   Meshopt/*          meshopt_simplify to the same face count, as a yardstick
//                      of speed (a different algorithm: quadric error, no
//                      flat-region test); compare ns_per_removed_face
//   Concavity/*        ShowConcavity on the same mesh

#include "geometry/objects/geometryobject.h"
#include "meshkernels/edgecheck.h"
#include "meshkernels/meshfixtures.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <benchmark/benchmark.h>
#include <meshoptimizer.h>

#include <QDir>

#include <chrono>
#include <cstdint>
#include <vector>

using Vreo::Geometry::GeometryObject;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Edge limit in hundredths of a millimetre and angle limit in tenths of a
// degree from the benchmark's arguments.
float EdgeLimit(const benchmark::State& state)
{
    return static_cast<float>(state.range(0)) / 100.0f;
}
float AngleLimit(const benchmark::State& state)
{
    return static_cast<float>(state.range(1)) / 10.0f;
}

// 1414 x 354 segments: 1,000,912 faces, nearly equal-sided triangles.
const MeshFixtures::Mesh& Torus()
{
    static const MeshFixtures::Mesh mesh = MeshFixtures::TorusGrid(1414, 354, 20.0f, 6.0f);
    return mesh;
}

void SilenceLog()
{
    Vreo::LogFilePrefix = (QDir::tempPath() + "/bench_decimation_").toStdWString();
}

void Fill(GeometryObject& object)
{
    const MeshFixtures::Mesh& mesh = Torus();
    object.CreateVertices(mesh.VertexCount());
    object.CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
    object.RefreshMesh();
}

class CountingProgress : public Vreo::Utils::InlineProgress
{
public:
    void SetValue(int value) override
    {
        ++steps;
        InlineProgress::SetValue(value);
    }
    int steps = 0;
};

void EdgeCheckObject(benchmark::State& state)
{
    SilenceLog();
    GeometryObject object(nullptr, false);
    Fill(object);
    bool closed = false;
    for (auto _ : state)
        closed = object.CheckMeshEdges(false);
    state.counters["faces"] = object.faceCount;
    state.counters["closed"] = closed ? 1 : 0;
}
BENCHMARK(EdgeCheckObject)->Name("EdgeCheck/CheckMeshEdges1M")->Unit(benchmark::kMillisecond);

void EdgeCheckKernel(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus();
    size_t bad = 0;
    for (auto _ : state) {
        std::vector<Kernels::EdgeCounter> edges;
        std::vector<Kernels::EdgeCounter> flipped;
        Kernels::FindBadEdges(mesh.faces.data(), mesh.FaceCount(), edges, &flipped);
        bad = edges.size() + flipped.size();
    }
    state.counters["bad"] = static_cast<double>(bad);
}
BENCHMARK(EdgeCheckKernel)->Name("EdgeCheck/FindBadEdgesWithOrientation1M")->Unit(benchmark::kMillisecond);

void Optimize(benchmark::State& state)
{
    SilenceLog();
    uint32_t before = 0;
    uint32_t after = 0;
    int steps = 0;
    bool closed = false;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GeometryObject object(nullptr, false);
        Fill(object);
        before = object.faceCount;
        CountingProgress progress;
        progress.Init(0, GeometryObject::kOptimizeTrianglesMaxSteps);
        state.ResumeTiming();
        const double start = Now();
        if (!object.OptimizeTriangles(EdgeLimit(state), AngleLimit(state), &progress))
            state.SkipWithError("OptimizeTriangles failed");
        seconds = Now() - start;
        state.PauseTiming();
        after = object.faceCount;
        steps = progress.steps;
        closed = object.CheckMeshEdges(false);
        state.ResumeTiming();
    }
    state.counters["faces_before"] = before;
    state.counters["faces_after"] = after;
    state.counters["steps"] = steps;
    state.counters["closed"] = closed ? 1 : 0;
    state.counters["ns_per_removed_face"] = seconds * 1e9 / (before - after);
}
// Light (0.1 mm, 1 degree), medium (0.15 mm, 2 degrees) and strong (0.25 mm, 10 degrees).
BENCHMARK(Optimize)
    ->Name("Optimize/OptimizeTriangles1M")
    ->Args({10, 10})
    ->Args({15, 20})
    ->Args({25, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The face count OptimizeTriangles reaches with the limits, for meshopt's target.
uint32_t DecimatedFaceCount(float edgeLimit, float angleLimit)
{
    SilenceLog();
    GeometryObject object(nullptr, false);
    Fill(object);
    object.OptimizeTriangles(edgeLimit, angleLimit, nullptr);
    return object.faceCount;
}

void Meshopt(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus();
    std::vector<float> positions;
    positions.reserve(3 * static_cast<size_t>(mesh.VertexCount()));
    for (const auto& v : mesh.vertices)
        positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
    std::vector<unsigned int> indices;
    indices.reserve(3 * static_cast<size_t>(mesh.FaceCount()));
    for (const auto& f : mesh.faces)
        indices.insert(indices.end(), {f.vertices[0], f.vertices[1], f.vertices[2]});
    const size_t target = 3 * static_cast<size_t>(DecimatedFaceCount(EdgeLimit(state), AngleLimit(state)));
    std::vector<unsigned int> result(indices.size());
    size_t written = 0;
    float error = 0.0f;
    double seconds = 0;
    for (auto _ : state) {
        const double start = Now();
        // Error bound 1 (relative to the mesh extent): stop only at the target count.
        written = meshopt_simplify(result.data(), indices.data(), indices.size(), positions.data(), mesh.VertexCount(),
                                   3 * sizeof(float), target, 1.0f, 0, &error);
        seconds = Now() - start;
        benchmark::DoNotOptimize(result.data());
    }
    const double removed = static_cast<double>(mesh.FaceCount()) - static_cast<double>(written / 3);
    state.counters["faces_before"] = mesh.FaceCount();
    state.counters["faces_after"] = static_cast<double>(written / 3);
    state.counters["relative_error"] = error;
    state.counters["ns_per_removed_face"] = seconds * 1e9 / removed;
}
BENCHMARK(Meshopt)
    ->Name("Meshopt/SimplifyToTheSameCount1M")
    ->Args({10, 10})
    ->Args({15, 20})
    ->Args({25, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void Concavity(benchmark::State& state)
{
    SilenceLog();
    for (auto _ : state) {
        state.PauseTiming();
        GeometryObject object(nullptr, false);
        Fill(object);
        state.ResumeTiming();
        if (!object.ShowConcavity())
            state.SkipWithError("ShowConcavity failed");
    }
}
BENCHMARK(Concavity)->Name("Concavity/ShowConcavity1M")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
