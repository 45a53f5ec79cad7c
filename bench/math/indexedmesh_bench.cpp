// IndexedMesh build, removal and Compact on a procedural closed torus.
// Argument: rings = segments of the grid; 708 gives ~1M triangles, 1000 gives
// 1M vertices / 2M triangles.

#include "math/indexedmesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

using Vreo::Math::IndexedMesh;

namespace {

// Flat copy of the torus, made outside the timed loops, so that generating the points with sin and
// cos never counts towards a mesh measurement.
struct MeshArrays
{
    std::vector<float> positions; // x, y, z per vertex
    std::vector<int> indices;     // three per triangle
};

// Samples an n by n grid on a torus with a tube radius of 6 around a circle of radius 20. The
// result has n * n vertices and 2 * n * n triangles, so 708 gives 501,264 and 1,002,528.
MeshArrays MakeTorus(int n)
{
    MeshArrays mesh;
    mesh.positions.reserve(static_cast<size_t>(3 * n * n));
    mesh.indices.reserve(static_cast<size_t>(6 * n * n));
    const double kTwoPi = 6.283185307179586;
    for (int i = 0; i < n; ++i) {
        const double u = kTwoPi * i / n;
        for (int j = 0; j < n; ++j) {
            const double v = kTwoPi * j / n;
            const double r = 20.0 + 6.0 * std::cos(v);
            mesh.positions.push_back(static_cast<float>(r * std::cos(u)));
            mesh.positions.push_back(static_cast<float>(r * std::sin(u)));
            mesh.positions.push_back(static_cast<float>(6.0 * std::sin(v)));
        }
    }
    // The modulo joins the last ring and segment back to the first, which closes the surface
    // without duplicate vertices: with n = 1000, index(1000, 5) is 5.
    const auto index = [n](int i, int j) { return (i % n) * n + (j % n); };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Each grid cell is split along a-c into two triangles of the same winding. With n =
            // 1000 the first cell gives (0, 1000, 1001) and (0, 1001, 1).
            const int a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1), d = index(i, j + 1);
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    return mesh;
}

// Keeps only the latest size. A call with another n overwrites the arrays behind references
// returned earlier.
const MeshArrays& Torus(int n)
{
    static int cachedSize = 0;
    static MeshArrays cached;
    if (cachedSize != n) {
        cached = MakeTorus(n);
        cachedSize = n;
    }
    return cached;
}

void Build(const MeshArrays& arrays, IndexedMesh& mesh)
{
    const int vertexCount = static_cast<int>(arrays.positions.size() / 3);
    const int triangleCount = static_cast<int>(arrays.indices.size() / 3);
    // Clearing first lets callers pass the same mesh on every iteration.
    mesh.Clear();
    mesh.Reserve(vertexCount, triangleCount);
    for (int i = 0; i < vertexCount; ++i)
        mesh.AddVertex(arrays.positions[3 * i], arrays.positions[3 * i + 1], arrays.positions[3 * i + 2]);
    for (int t = 0; t < triangleCount; ++t)
        mesh.AddTriangle(arrays.indices[3 * t], arrays.indices[3 * t + 1], arrays.indices[3 * t + 2], 1);
}

// Removes a band of about 10% of the vertices and every triangle that uses them.
void RemoveBand(IndexedMesh& mesh)
{
    // Vertices are numbered ring by ring, so the first tenth is a connected band: 100 whole rings
    // at n = 1000.
    const int count = mesh.GetVertexCount() / 10;
    for (int i = 0; i < count; ++i) {
        IndexedMesh::Vertex& v = mesh.GetVertex(i);
        // This only sets flags, so indices stay valid during the loop and a triangle reached from
        // several vertices is just flagged again. The callers run Compact afterwards.
        v.removed = 1;
        for (const int t : v.triangleSet)
            mesh.GetTriangle(t).removed = 1;
    }
}

// Reports the size of the full torus, also for the benchmarks that remove a band.
void SetCounters(benchmark::State& state, const MeshArrays& arrays)
{
    state.counters["vertices"] = static_cast<double>(arrays.positions.size() / 3);
    state.counters["triangles"] = static_cast<double>(arrays.indices.size() / 3);
}

void BM_IndexedMeshBuild(benchmark::State& state)
{
    const MeshArrays& arrays = Torus(static_cast<int>(state.range(0)));
    IndexedMesh mesh;
    for (auto _ : state) {
        Build(arrays, mesh);
        benchmark::DoNotOptimize(mesh.triangles.data());
    }
    SetCounters(state, arrays);
}

void BM_IndexedMeshRemoveAndCompact(benchmark::State& state)
{
    const MeshArrays& arrays = Torus(static_cast<int>(state.range(0)));
    IndexedMesh mesh;
    for (auto _ : state) {
        // Removal and Compact use up the mesh, so each iteration needs a new one; the pause keeps
        // that build out of the time.
        state.PauseTiming();
        Build(arrays, mesh);
        state.ResumeTiming();
        RemoveBand(mesh);
        mesh.Compact();
        benchmark::DoNotOptimize(mesh.triangles.data());
    }
    SetCounters(state, arrays);
}

void BM_IndexedMeshBuildRemoveCompact(benchmark::State& state)
{
    const MeshArrays& arrays = Torus(static_cast<int>(state.range(0)));
    IndexedMesh mesh;
    for (auto _ : state) {
        // Here the build is timed too, with no pausing inside the loop.
        Build(arrays, mesh);
        RemoveBand(mesh);
        mesh.Compact();
        benchmark::DoNotOptimize(mesh.triangles.data());
    }
    SetCounters(state, arrays);
}

void BM_IndexedMeshBorderEdges(benchmark::State& state)
{
    const MeshArrays& arrays = Torus(static_cast<int>(state.range(0)));
    IndexedMesh mesh;
    Build(arrays, mesh);
    // A closed torus has no border, so the band is cut out first to give the search open edges to
    // find.
    RemoveBand(mesh);
    mesh.Compact();
    for (auto _ : state) {
        const std::vector<IndexedMesh::Edge> edges = mesh.GetBorderEdges();
        benchmark::DoNotOptimize(edges.data());
    }
    SetCounters(state, arrays);
}

} // namespace

BENCHMARK(BM_IndexedMeshBuild)->Arg(708)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedMeshRemoveAndCompact)->Arg(708)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedMeshBuildRemoveCompact)->Arg(708)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedMeshBorderEdges)->Arg(708)->Arg(1000)->Unit(benchmark::kMillisecond);
