// Mesh objects at scan size: loading a 2M-triangle mesh as an STL import
// delivers it (three vertex records a face) and picking on a 1M-triangle
// object. Run the load benchmarks with --benchmark_repetitions=5 (they
// report the median themselves otherwise too).
//
//   Load/*      LoadMeshFromBuffer, weld, RefreshMesh, CalculateBoundBox, whole and by step
//   Pick/*      one click: the ray through the cell tree, and every face as yardstick

#include "geometry/objects/geometryobject.h"
#include "math/box.h"
#include "math/matrix.h"
#include "meshkernels/boundboxtree.h"
#include "meshkernels/meshbuffer.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/meshnormals.h"
#include "meshkernels/vertexwelding.h"
#include "scene/trianglemesh/raypick.h"
#include "utils/log.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

// A torus of jaw-scan size (52 x 52 x 12 mm); 1000 x 1000 gives 2M
// triangles, 708 x 708 about 1M.
const MeshFixtures::Mesh& Torus(uint32_t n)
{
    // Only one size is cached. Asking for another n overwrites the same mesh, so a reference from
    // an earlier call then shows the new torus. Keep to one size while holding a reference, or
    // copy the mesh.
    static uint32_t cachedSize = 0;
    static MeshFixtures::Mesh cached;
    if (cachedSize != n) {
        cached = MeshFixtures::TorusGrid(n, n, 20.0f, 6.0f);
        cachedSize = n;
    }
    return cached;
}

// The stored buffer of the torus as three records per face.
const std::vector<char>& SoupBuffer()
{
    // Built on the first call and kept as its own data, so a later change of the cached torus does
    // not touch it. Callers fetch it before their timed loop to keep the building out of the
    // figures.
    static const std::vector<char> buffer = MeshFixtures::StoredBuffer(MeshFixtures::StlSoup(Torus(1000)));
    return buffer;
}

// The prefix is global and stays in force for later benchmarks. Call this before working with a
// GeometryObject.
void SilenceLog()
{
    // CalculateBoundBox logs; keep it out of the working folder.
    Vreo::LogFilePrefix = (QDir::tempPath() + "/bench_mesh_").toStdWString();
}

void LoadWhole(benchmark::State& state)
{
    SilenceLog();
    const std::vector<char>& buffer = SoupBuffer();
    for (auto _ : state) {
        // The object lives for one pass, so its construction and the release of its arrays and
        // trees fall within the time.
        GeometryObject object(nullptr, false);
        if (!object.LoadMeshFromBuffer(buffer.data(), buffer.size()))
            state.SkipWithError("load failed");
        // Welding comes first so that the refresh and the bound box work on the merged vertices
        // instead of three records a face.
        object.MergeDuplicateVertices();
        object.RefreshMesh();
        object.CalculateBoundBox();
        // Reading the cells gives the result a use, so the compiler cannot drop the work.
        benchmark::DoNotOptimize(object.GetBoundBoxTree().cells.data());
        // Read after the weld, so this is the number of vertices left and not the number of
        // records loaded.
        state.counters["vertices"] = object.vertexCount;
        state.counters["faces"] = object.faceCount;
    }
}
// Each repetition makes a single pass over the large mesh, and the library works out the median
// from the five repetitions.
BENCHMARK(LoadWhole)->Name("Load/Whole2M")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void LoadBuffer(benchmark::State& state)
{
    SilenceLog();
    const std::vector<char>& buffer = SoupBuffer();
    for (auto _ : state) {
        GeometryObject object(nullptr, false);
        // Loads the same buffer as the whole run but stops before the weld, so the vertices remain
        // three records a face.
        benchmark::DoNotOptimize(object.LoadMeshFromBuffer(buffer.data(), buffer.size()));
    }
}
BENCHMARK(LoadBuffer)->Name("Load/LoadMeshFromBuffer2M")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void LoadWeld(benchmark::State& state)
{
    const MeshFixtures::Mesh soup = MeshFixtures::StlSoup(Torus(1000));
    for (auto _ : state) {
        // The weld changes both arrays in place, so each pass needs fresh copies of the soup. The
        // clock is stopped while they are made; their release at the end of the pass is timed.
        state.PauseTiming();
        std::vector<MeshVertex> vertices = soup.vertices;
        std::vector<MeshFace> faces = soup.faces;
        state.ResumeTiming();
        const uint32_t kept = Kernels::MergeDuplicateVertices(vertices.data(), static_cast<uint32_t>(vertices.size()),
                                                              faces.data(), static_cast<uint32_t>(faces.size()));
        state.counters["kept"] = kept;
    }
    // Set beside the kept count, this shows how far the weld shrinks the mesh: 2M faces bring 6M
    // records.
    state.counters["records"] = static_cast<double>(soup.vertices.size());
}
BENCHMARK(LoadWeld)->Name("Load/Weld6MRecords")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void LoadNormals(benchmark::State& state)
{
    // A copy, because the normals are written into the vertices and the cached torus is shared and
    // constant.
    MeshFixtures::Mesh mesh = Torus(1000);
    for (auto _ : state)
        Kernels::CalculateNormals(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
}
BENCHMARK(LoadNormals)->Name("Load/Normals2M")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void LoadCells(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus(1000);
    size_t cells = 0;
    for (auto _ : state) {
        // A new root for each pass keeps cells of an earlier pass out of the tree. The root is
        // first fitted to the vertices, and the cells are then built from it.
        Box root(Point(), Point(), 0);
        Kernels::ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
        Kernels::BuildBoundBoxCells(root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                    mesh.FaceCount());
        state.PauseTiming();
        cells = 0;
        // Counts the cells with the clock stopped, using an explicit stack instead of recursion.
        // The root itself is not counted: a root with 8 cells that have none of their own gives 8.
        // The pointers stay valid because the tree is not changed during the walk.
        std::vector<const Box*> open{&root};
        while (!open.empty()) {
            const Box* b = open.back();
            open.pop_back();
            cells += b->cells.size();
            for (const Box& c : b->cells)
                open.push_back(&c);
        }
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(LoadCells)->Name("Load/BoundBoxCells2M")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// ---- Picking ----

struct Ray
{
    // Takes mesh coordinates to picking coordinates; x and y below are the click in the latter.
    Matrix toPick;
    float x;
    float y;
};

// 1000 clicks: each from a random direction, aimed at a random face (most
// hit; the rest pass beside the surface).
const std::vector<Ray>& Rays()
{
    // Filled on the first call and then reused, so the pick benchmarks are given the same clicks.
    static std::vector<Ray> rays;
    if (!rays.empty())
        return rays;
    const MeshFixtures::Mesh& mesh = Torus(708);
    // The fixed seed repeats the same sequence of directions and faces from run to run, which
    // keeps the timings comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), jitter(-2.0f, 2.0f);
    std::uniform_int_distribution<uint32_t> face(0, mesh.FaceCount() - 1);
    for (int i = 0; i < 1000; ++i) {
        Ray ray;
        ray.toPick.Translate(500.0f, 400.0f, 0.5f);
        ray.toPick.Scale(15.0f, 15.0f, 0.015f);
        ray.toPick.RotateX(angle(random));
        ray.toPick.RotateY(angle(random));
        const uint32_t f = face(random);
        // The aim is the middle of the face's three corners, carried into picking coordinates, so
        // an unshifted click has that face under it even if another part of the surface lies in
        // front.
        const Point p = ((mesh.Corner(f, 0) + mesh.Corner(f, 1) + mesh.Corner(f, 2)) / 3.0f).Transform(ray.toPick);
        // Every fourth click (i = 3, 7, 11 and so on, 250 of the 1000) is moved by up to 2 in x
        // and in y. The others draw no jitter from the generator.
        ray.x = p.x + (i % 4 == 3 ? jitter(random) : 0.0f);
        ray.y = p.y + (i % 4 == 3 ? jitter(random) : 0.0f);
        rays.push_back(ray);
    }
    return rays;
}

// Built once from the 708 torus. The tree belongs to that mesh's vertex and face arrays, so pick
// with it only together with the same torus.
const Box& PickTree()
{
    static std::unique_ptr<Box> root;
    if (!root) {
        const MeshFixtures::Mesh& mesh = Torus(708);
        root = std::make_unique<Box>(Point(), Point(), 0);
        Kernels::ResetBoundBox(*root, mesh.vertices.data(), mesh.VertexCount());
        Kernels::BuildBoundBoxCells(*root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                    mesh.FaceCount());
    }
    return *root;
}

// Times each of the 1000 clicks; the counters give the median and the worst.
template <typename PickOne>
void TimeClicks(benchmark::State& state, PickOne pick)
{
    // Fetched before the loop, so making the clicks is not timed.
    const std::vector<Ray>& rays = Rays();
    std::vector<double> times;
    int hits = 0;
    for (auto _ : state) {
        // Cleared at each pass, so the counters describe the last pass only.
        times.clear();
        hits = 0;
        for (const Ray& ray : rays) {
            const auto start = std::chrono::steady_clock::now();
            hits += pick(ray) ? 1 : 0;
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    // Of 1000 sorted times this takes index 500, the upper of the two middle values. An empty list
    // of rays would have no such element.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["hits"] = hits;
    state.counters["faces"] = Torus(708).FaceCount();
}

void PickBoxTree(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus(708);
    const Box& tree = PickTree();
    TimeClicks(state, [&](const Ray& ray) {
        // The depth starts far away for each click, so a hit from the previous click cannot hide
        // this one's.
        float depth = 1e30f;
        Kernels::RayPickHit hit;
        return Kernels::PickRayBoxTree(ray.x, ray.y, depth, ray.toPick, tree, mesh.vertices.data(), mesh.VertexCount(),
                                       mesh.faces.data(), mesh.FaceCount(), {}, hit);
    });
}
BENCHMARK(PickBoxTree)->Name("Pick/BoxTree1M_1000rays")->Unit(benchmark::kMillisecond)->Iterations(1);

void PickAllFaces(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus(708);
    // Kept outside the lambda so that its storage can be reused from one click to the next.
    std::vector<Point> scratch;
    TimeClicks(state, [&](const Ray& ray) {
        float depth = 1e30f;
        Kernels::RayPickHit hit;
        return Kernels::PickRayAllFaces(ray.x, ray.y, depth, ray.toPick, mesh.vertices.data(), mesh.VertexCount(),
                                        mesh.faces.data(), mesh.FaceCount(), {}, hit, scratch);
    });
}
BENCHMARK(PickAllFaces)->Name("Pick/AllFaces1M_1000rays")->Unit(benchmark::kMillisecond)->Iterations(1);

// GeometryObject::Pick on a loaded object (its pick tree made before the clicks).
void PickObject(benchmark::State& state)
{
    SilenceLog();
    const MeshFixtures::Mesh& mesh = Torus(708);
    GeometryObject object(nullptr, false);
    object.CreateVertices(mesh.VertexCount());
    object.CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
    // The refresh has to follow the copies, since it works from the vertices and faces now in the
    // object.
    object.RefreshMesh();
    float firstDepth = 1e30f;
    Vreo::Math::GeometryObjectPoint first;
    // This pick has its own depth and hit, which are thrown away, so it leaves nothing behind in
    // the timed clicks' results.
    object.Pick(0.0f, 0.0f, Rays()[0].toPick, firstDepth, first, {});
    TimeClicks(state, [&](const Ray& ray) {
        float depth = 1e30f;
        Vreo::Math::GeometryObjectPoint hit;
        return object.Pick(ray.x, ray.y, ray.toPick, depth, hit, {});
    });
}
BENCHMARK(PickObject)->Name("Pick/GeometryObject1M_1000rays")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
