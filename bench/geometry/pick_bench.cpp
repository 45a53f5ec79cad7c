// Pick rays against Embree 3 (rtcIntersect1 on a scene built beforehand, one
// thread), on a 2M-triangle torus and on two 1M-triangle jaws, and the build
// of the face box tree against Embree's single-threaded scene build.
//
//   Pick/Torus2M/*    time of one ray of 1000, aimed at random faces (median, mean
//                     and 99th percentile); the label digests the hits
//   Pick/Torus1M/*    the same on a 1M-triangle torus
//   Pick/Torus1M/WarmRay/*  one of those rays 1000 times over
//   Pick/Jaws1M/*     the same over two objects, as the document's pick walks them
//   Document/Jaws1M/* Geometry::PickOnObjects and Geometry::MoveGeometryObjectPoint
//                     (a guide line point dragged) over the two jaws in a model document
//   PointDrag/Torus2M/Document  a point-drag mouse move through the document
//                     (ray, pick over its objects, drag call), same rays
//   Walk/Torus1M/Counts  what a ray meets per ray (nodes, boxes, leaves,
//                     faces) in the pick tree and in trees of Embree's own
//                     builder, walked alike
//   Open/Torus2M/FirstPick  the first pick after a mesh is opened (its tree
//                     queued on a worker) against the later picks, as soon as
//                     the tree is made and after a pause; also on 1M
//   Build/Torus2M/*   the face box tree (its memory by part, and against the mesh's
//                     own arrays: tree_ratio, goal <= 1), and the Embree scene,
//                     on 2M triangles
//   Build/Torus1M/*   the same on 1M triangles; each tree's build time is
//                     printed against Embree's
//   */EmbreeCompact   Embree's compact scene over the mesh's own arrays
//                     (shared buffers), as a pick structure would hold it:
//                     its rays, its build and the memory it holds
//   */EmbreeBehindPick  that scene as the pick's structure: the ray from the
//                     picking matrix, Embree's hit, then that face's exact
//                     crossing; the label counts the answers equal to the
//                     pick tree's. */EmbreeEightWideBehindPick the same on
//                     Embree's eight-wide tree over the same compact leaves
// After the run the goals are printed, each ratio beside its goal, from the
// medians of the repetitions' figures.
// Run with --benchmark_repetitions=5.

#include "geometry/geometry.h"
#include "geometry/measurements/guideline.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/raypicktree.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/log.h"

#include <benchmark/benchmark.h>
#include <embree3/rtcore.h>
#include <embree3/rtcore_builder.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

const MeshFixtures::Mesh& Torus2M()
{
    static const MeshFixtures::Mesh mesh = MeshFixtures::TorusGrid(1000, 1000, 20.0f, 6.0f);
    return mesh;
}

const MeshFixtures::Mesh& Torus1M()
{
    static const MeshFixtures::Mesh mesh = MeshFixtures::TorusGrid(708, 708, 20.0f, 6.0f);
    return mesh;
}

// Two jaw-sized tori of about 1M triangles each, 14 mm apart along z.
const MeshFixtures::Mesh& Jaw(int which)
{
    static const MeshFixtures::Mesh upper = MeshFixtures::TorusGrid(708, 708, 20.0f, 6.0f, Point(0, 0, 7));
    static const MeshFixtures::Mesh lower = MeshFixtures::TorusGrid(708, 708, 20.0f, 6.0f, Point(0, 0, -7));
    return which == 0 ? upper : lower;
}

struct Ray
{
    Matrix toPick;
    float x;
    float y;
    // The same ray in mesh coordinates.
    float origin[3];
    float direction[3];
};

// 1000 rays from random directions aimed at random faces of the meshes; a
// quarter pass up to 2 pixels beside the face.
std::vector<Ray> MakeRays(const std::vector<const MeshFixtures::Mesh*>& meshes, unsigned seed)
{
    std::vector<Ray> rays;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), jitter(-2.0f, 2.0f);
    for (int i = 0; i < 1000; ++i) {
        const MeshFixtures::Mesh& mesh = *meshes[i % meshes.size()];
        std::uniform_int_distribution<uint32_t> face(0, mesh.FaceCount() - 1);
        Ray ray;
        ray.toPick.Translate(500.0f, 400.0f, 0.5f);
        ray.toPick.Scale(15.0f, 15.0f, 0.015f);
        ray.toPick.RotateX(angle(random));
        ray.toPick.RotateY(angle(random));
        const uint32_t f = face(random);
        const Point p = ((mesh.Corner(f, 0) + mesh.Corner(f, 1) + mesh.Corner(f, 2)) / 3.0f).Transform(ray.toPick);
        ray.x = p.x + (i % 4 == 3 ? jitter(random) : 0.0f);
        ray.y = p.y + (i % 4 == 3 ? jitter(random) : 0.0f);
        Matrix back = ray.toPick;
        back.Invert();
        const Point a = Point(ray.x, ray.y, 0.0f).Transform(back);
        const Point b = Point(ray.x, ray.y, 1.0f).Transform(back);
        ray.origin[0] = a.x;
        ray.origin[1] = a.y;
        ray.origin[2] = a.z;
        ray.direction[0] = b.x - a.x;
        ray.direction[1] = b.y - a.y;
        ray.direction[2] = b.z - a.z;
        rays.push_back(ray);
    }
    return rays;
}

// Figures kept for the summary of the goals printed after the run, one a
// repetition.
std::map<std::string, std::vector<double>>& Figures()
{
    static std::map<std::string, std::vector<double>> figures;
    return figures;
}

void Keep(const std::string& key, double value)
{
    Figures()[key].push_back(value);
}

// Folds one answer into a digest of a run's answers (FNV-1a over the bytes).
void Digest(uint64_t& digest, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        digest = (digest ^ bytes[i]) * 1099511628211ull;
}

// pick(ray, digest) picks one ray and folds its answer into the digest.
template <typename PickOne>
void TimeRays(benchmark::State& state, const std::string& key, const std::vector<Ray>& rays, PickOne pick)
{
    std::vector<double> times;
    int hits = 0;
    uint64_t digest = 0;
    for (auto _ : state) {
        times.clear();
        hits = 0;
        digest = 14695981039346656037ull;
        for (const Ray& ray : rays) {
            const auto start = std::chrono::steady_clock::now();
            hits += pick(ray, digest) ? 1 : 0;
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    double sum = 0.0;
    for (double t : times)
        sum += t;
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["mean_us"] = sum / static_cast<double>(times.size());
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    Keep(key + " median", times[times.size() / 2]);
    Keep(key + " p99", times[times.size() * 99 / 100]);
    state.counters["hits"] = hits;
    char label[32];
    std::snprintf(label, sizeof label, "digest %016llx", static_cast<unsigned long long>(digest));
    state.SetLabel(label);
}

// Folds a pick's answer: whether it hit, then the face and the hit's depth.
void DigestPick(uint64_t& digest, bool picked, const Vreo::Math::GeometryObjectPoint& hit, float depth)
{
    Digest(digest, &picked, sizeof picked);
    if (picked) {
        Digest(digest, &hit.objectType, sizeof hit.objectType);
        Digest(digest, &hit.faceIndex, sizeof hit.faceIndex);
        Digest(digest, &depth, sizeof depth);
        Digest(digest, &hit.point, sizeof hit.point);
    }
}

void Fill(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    object.CreateVertices(mesh.VertexCount());
    object.CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
    object.RefreshMesh();
}

std::unique_ptr<GeometryObject> ObjectOf(const MeshFixtures::Mesh& mesh)
{
    auto object = std::make_unique<GeometryObject>(nullptr, false);
    Fill(*object, mesh);
    return object;
}

// ---- Embree ----

RTCDevice Device()
{
    static RTCDevice device = rtcNewDevice("threads=1");
    return device;
}

RTCScene EmbreeScene(const std::vector<const MeshFixtures::Mesh*>& meshes)
{
    RTCScene scene = rtcNewScene(Device());
    for (const MeshFixtures::Mesh* mesh : meshes) {
        RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* v = static_cast<float*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                              3 * sizeof(float), mesh->VertexCount()));
        for (uint32_t i = 0; i < mesh->VertexCount(); ++i) {
            const Point& p = mesh->vertices[i].position;
            v[3 * i] = p.x;
            v[3 * i + 1] = p.y;
            v[3 * i + 2] = p.z;
        }
        auto* f = static_cast<unsigned*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                                 3 * sizeof(unsigned), mesh->FaceCount()));
        for (uint32_t i = 0; i < mesh->FaceCount(); ++i)
            for (int c = 0; c < 3; ++c)
                f[3 * i + c] = mesh->faces[i].vertices[c];
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(scene, geometry);
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(scene);
    return scene;
}

// Embree as the pick structure would hold it: a compact scene over the
// mesh's own arrays (shared, not copied), on a device of its own whose
// memory is counted.
struct CompactEmbree
{
    RTCDevice device = nullptr;
    RTCScene scene = nullptr;
    long long bytes = 0;

    // compact false: Embree's default scene, still over the shared arrays.
    // config: the device's, e.g. to name Embree's tree and leaf layout.
    explicit CompactEmbree(const std::vector<const MeshFixtures::Mesh*>& meshes, bool compact = true,
                           const char* config = "threads=1")
    {
        device = rtcNewDevice(config);
        rtcSetDeviceMemoryMonitorFunction(
            device,
            [](void* user, ssize_t change, bool) {
                static_cast<CompactEmbree*>(user)->bytes += change;
                return true;
            },
            this);
        scene = rtcNewScene(device);
        if (compact)
            rtcSetSceneFlags(scene, RTC_SCENE_FLAG_COMPACT);
        for (const MeshFixtures::Mesh* mesh : meshes) {
            RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
            rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, mesh->vertices.data(), 0,
                                       sizeof(Vreo::Geometry::MeshVertex), mesh->VertexCount());
            rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, mesh->faces.data(), 0,
                                       sizeof(Vreo::Geometry::MeshFace), mesh->FaceCount());
            rtcCommitGeometry(geometry);
            rtcAttachGeometry(scene, geometry);
            rtcReleaseGeometry(geometry);
        }
        rtcCommitScene(scene);
    }
    CompactEmbree(const CompactEmbree&) = delete;
    CompactEmbree& operator=(const CompactEmbree&) = delete;
    ~CompactEmbree()
    {
        rtcReleaseScene(scene);
        rtcReleaseDevice(device);
    }
};

bool EmbreeHit(RTCScene scene, const Ray& ray)
{
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rayHit;
    rayHit.ray.org_x = ray.origin[0];
    rayHit.ray.org_y = ray.origin[1];
    rayHit.ray.org_z = ray.origin[2];
    rayHit.ray.dir_x = ray.direction[0];
    rayHit.ray.dir_y = ray.direction[1];
    rayHit.ray.dir_z = ray.direction[2];
    rayHit.ray.tnear = 0.0f;
    rayHit.ray.tfar = 1.0f;
    rayHit.ray.mask = 0xFFFFFFFFu;
    rayHit.ray.flags = 0;
    rayHit.ray.time = 0.0f;
    rayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rayHit.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene, &context, &rayHit);
    return rayHit.hit.geomID != RTC_INVALID_GEOMETRY_ID;
}

void SilenceLog()
{
    Vreo::LogFilePrefix = (QDir::tempPath() + "/bench_pick_").toStdWString();
}

// ---- Rays ----

// The rays through one object of the mesh, its tree built first.
void PickObjectRays(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::vector<Ray>& rays,
                    const std::string& key)
{
    SilenceLog();
    const auto object = ObjectOf(mesh);
    float depth = 1e30f;
    Vreo::Math::GeometryObjectPoint first;
    object->Pick(0, 0, rays[0].toPick, depth, first, {}); // builds the tree
    TimeRays(state, key, rays, [&](const Ray& ray, uint64_t& digest) {
        float best = 1e30f;
        Vreo::Math::GeometryObjectPoint hit;
        const bool picked = object->Pick(ray.x, ray.y, ray.toPick, best, hit, {});
        DigestPick(digest, picked, hit, best);
        return picked;
    });
}
void PickTorusOurs(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::string& key)
{
    PickObjectRays(state, mesh, MakeRays({&mesh}, 1), key);
}
void PickTorus2MOurs(benchmark::State& state)
{
    PickTorusOurs(state, Torus2M(), "Torus2M ours");
}
void PickTorus1MOurs(benchmark::State& state)
{
    PickTorusOurs(state, Torus1M(), "Torus1M ours");
}
BENCHMARK(PickTorus2MOurs)->Name("Pick/Torus2M/GeometryObject")->Unit(benchmark::kMillisecond)->Iterations(1);

void PickTorusEmbree(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::string& key)
{
    const std::vector<Ray> rays = MakeRays({&mesh}, 1);
    RTCScene scene = EmbreeScene({&mesh});
    TimeRays(state, key, rays, [&](const Ray& ray, uint64_t&) { return EmbreeHit(scene, ray); });
    rtcReleaseScene(scene);
}
void PickTorus2MEmbree(benchmark::State& state)
{
    PickTorusEmbree(state, Torus2M(), "Torus2M embree");
}
void PickTorus1MEmbree(benchmark::State& state)
{
    PickTorusEmbree(state, Torus1M(), "Torus1M embree");
}
BENCHMARK(PickTorus2MEmbree)->Name("Pick/Torus2M/Embree")->Unit(benchmark::kMillisecond)->Iterations(1);

// The same rays through the compact scene over the mesh's own arrays.
void PickCompactEmbree(benchmark::State& state, const std::vector<const MeshFixtures::Mesh*>& meshes, unsigned seed,
                       const std::string& key)
{
    const std::vector<Ray> rays = MakeRays(meshes, seed);
    const CompactEmbree embree(meshes);
    TimeRays(state, key, rays, [&](const Ray& ray, uint64_t&) { return EmbreeHit(embree.scene, ray); });
}
void PickTorus2MCompact(benchmark::State& state)
{
    PickCompactEmbree(state, {&Torus2M()}, 1, "Torus2M compact");
}
void PickTorus1MCompact(benchmark::State& state)
{
    PickCompactEmbree(state, {&Torus1M()}, 1, "Torus1M compact");
}
void PickJawsCompact(benchmark::State& state)
{
    PickCompactEmbree(state, {&Jaw(0), &Jaw(1)}, 2, "Jaws1M compact");
}
BENCHMARK(PickTorus2MCompact)->Name("Pick/Torus2M/EmbreeCompact")->Unit(benchmark::kMillisecond)->Iterations(1);
// One ray again and again (its tree's lines and the code in the caches):
// the work of a ray without its memory's wait.
std::vector<Ray> OneRayRepeated(const MeshFixtures::Mesh& mesh)
{
    return std::vector<Ray>(1000, MakeRays({&mesh}, 1)[7]);
}
void WarmRay(benchmark::State& state, bool eightLanes, const std::string& key)
{
    Kernels::AllowEightLaneBoxTests(eightLanes);
    PickObjectRays(state, Torus1M(), OneRayRepeated(Torus1M()), key);
    Kernels::AllowEightLaneBoxTests(true);
}
void WarmRayOurs(benchmark::State& state)
{
    WarmRay(state, true, "Torus1M warm ours");
}
// The same with the children's boxes tested four at a time.
void WarmRayFourLanes(benchmark::State& state)
{
    WarmRay(state, false, "Torus1M warm four lanes");
}
void WarmRayEmbree(benchmark::State& state)
{
    const std::vector<Ray> rays = OneRayRepeated(Torus1M());
    RTCScene scene = EmbreeScene({&Torus1M()});
    TimeRays(state, "Torus1M warm embree", rays, [&](const Ray& ray, uint64_t&) { return EmbreeHit(scene, ray); });
    rtcReleaseScene(scene);
}
BENCHMARK(WarmRayOurs)->Name("Pick/Torus1M/WarmRay/GeometryObject")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WarmRayFourLanes)
    ->Name("Pick/Torus1M/WarmRay/GeometryObjectFourLanes")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(WarmRayEmbree)->Name("Pick/Torus1M/WarmRay/Embree")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PickTorus1MOurs)->Name("Pick/Torus1M/GeometryObject")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PickTorus1MEmbree)->Name("Pick/Torus1M/Embree")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PickTorus1MCompact)->Name("Pick/Torus1M/EmbreeCompact")->Unit(benchmark::kMillisecond)->Iterations(1);

void PickJawsOurs(benchmark::State& state)
{
    SilenceLog();
    const auto upper = ObjectOf(Jaw(0));
    const auto lower = ObjectOf(Jaw(1));
    const std::vector<Ray> rays = MakeRays({&Jaw(0), &Jaw(1)}, 2);
    for (GeometryObject* object : {upper.get(), lower.get()}) {
        float depth = 1e30f;
        Vreo::Math::GeometryObjectPoint first;
        object->Pick(0, 0, rays[0].toPick, depth, first, {});
    }
    TimeRays(state, "Jaws1M ours", rays, [&](const Ray& ray, uint64_t& digest) {
        float best = 10000.0f;
        Vreo::Math::GeometryObjectPoint hit;
        bool picked = upper->Pick(ray.x, ray.y, ray.toPick, best, hit, {});
        picked = lower->Pick(ray.x, ray.y, ray.toPick, best, hit, {}) || picked;
        DigestPick(digest, picked, hit, best);
        return picked;
    });
}
BENCHMARK(PickJawsOurs)->Name("Pick/Jaws1M/GeometryObject")->Unit(benchmark::kMillisecond)->Iterations(1);

void PickJawsEmbree(benchmark::State& state)
{
    const std::vector<Ray> rays = MakeRays({&Jaw(0), &Jaw(1)}, 2);
    RTCScene scene = EmbreeScene({&Jaw(0), &Jaw(1)});
    TimeRays(state, "Jaws1M embree", rays, [&](const Ray& ray, uint64_t&) { return EmbreeHit(scene, ray); });
    rtcReleaseScene(scene);
}
BENCHMARK(PickJawsEmbree)->Name("Pick/Jaws1M/Embree")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PickJawsCompact)->Name("Pick/Jaws1M/EmbreeCompact")->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Embree behind the pick ----

// The mesh's own vertex and face arrays in MB.
double ArraysMB(const MeshFixtures::Mesh& mesh)
{
    return 1e-6 * static_cast<double>(mesh.VertexCount() * sizeof(Vreo::Geometry::MeshVertex) +
                                      mesh.FaceCount() * sizeof(Vreo::Geometry::MeshFace));
}

// Embree's compact leaves (four faces by their corner indices) under the
// eight-wide tree of its AVX2 kernels, named by the device's configuration;
// the compact flag alone takes the four-wide tree on this processor.
constexpr const char* kEightWideCompact = "threads=1,tri_accel=bvh8.triangle4i";

// A pick through an Embree scene over one mesh, as a pick structure behind
// the pick's interface would answer it: the ray into mesh co-ordinates from
// the picking matrix, Embree's nearest hit nearer than depth, then the exact
// crossing of that face (the every-face pick's test), which gives the point
// and depth. Where the exact test misses the face Embree hit (a ray grazing
// its edge), every face is tried; fallbacks counts those rays.
bool PickBehind(const CompactEmbree& embree, const MeshFixtures::Mesh& mesh, float x, float y, const Matrix& toPick,
                float& depth, Kernels::RayPickHit& hit, int& fallbacks)
{
    // The inverse of the matrix's 3 x 3 part (affine matrices, as the views'
    // are), as the pick tree's ray works it out.
    const double* m = toPick.m;
    if (!(m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0))
        return false;
    double a[3][3];
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            a[j][k] = m[4 * k + j];
    double inv[3][3] = {{a[1][1] * a[2][2] - a[1][2] * a[2][1], a[0][2] * a[2][1] - a[0][1] * a[2][2],
                         a[0][1] * a[1][2] - a[0][2] * a[1][1]},
                        {a[1][2] * a[2][0] - a[1][0] * a[2][2], a[0][0] * a[2][2] - a[0][2] * a[2][0],
                         a[0][2] * a[1][0] - a[0][0] * a[1][2]},
                        {a[1][0] * a[2][1] - a[1][1] * a[2][0], a[0][1] * a[2][0] - a[0][0] * a[2][1],
                         a[0][0] * a[1][1] - a[0][1] * a[1][0]}};
    const double det = a[0][0] * inv[0][0] + a[0][1] * inv[1][0] + a[0][2] * inv[2][0];
    if (!std::isfinite(det) || det == 0.0)
        return false;
    const double screen[3] = {x - m[12], y - m[13], -m[14]};
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rayHit;
    float* origin[3] = {&rayHit.ray.org_x, &rayHit.ray.org_y, &rayHit.ray.org_z};
    float* direction[3] = {&rayHit.ray.dir_x, &rayHit.ray.dir_y, &rayHit.ray.dir_z};
    for (int k = 0; k < 3; ++k) {
        *origin[k] = static_cast<float>((inv[k][0] * screen[0] + inv[k][1] * screen[1] + inv[k][2] * screen[2]) / det);
        *direction[k] = static_cast<float>(inv[k][2] / det);
    }
    // Under an affine matrix the ray's parameter is the picking depth.
    rayHit.ray.tnear = 0.0f;
    rayHit.ray.tfar = depth < std::numeric_limits<float>::max() ? depth : std::numeric_limits<float>::infinity();
    rayHit.ray.mask = 0xFFFFFFFFu;
    rayHit.ray.flags = 0;
    rayHit.ray.time = 0.0f;
    rayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rayHit.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(embree.scene, &context, &rayHit);
    if (rayHit.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return false;
    const uint32_t f = rayHit.hit.primID;
    if (Kernels::PickRayMeshFace(x, y, f, toPick, mesh.vertices.data(), mesh.faces[f], {}, depth, hit))
        return true;
    ++fallbacks;
    thread_local std::vector<Point> scratch;
    return Kernels::PickRayAllFaces(x, y, depth, toPick, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                    mesh.FaceCount(), {}, hit, scratch);
}

// The rays through one Embree scene a mesh behind the pick, the meshes
// picked one after the other as the document walks its objects; then the
// rays whose answers (hit, face, depth and point) are the pick tree's.
void PickEmbreeBehind(benchmark::State& state, const std::vector<const MeshFixtures::Mesh*>& meshes, unsigned seed,
                      const char* config, const std::string& key)
{
    const std::vector<Ray> rays = MakeRays(meshes, seed);
    std::vector<std::unique_ptr<CompactEmbree>> scenes;
    std::vector<Kernels::RayPickTree> trees(meshes.size());
    for (size_t m = 0; m < meshes.size(); ++m) {
        scenes.push_back(
            std::make_unique<CompactEmbree>(std::vector<const MeshFixtures::Mesh*>{meshes[m]}, true, config));
        // A layout this processor's Embree has no kernels for.
        if (rtcGetDeviceError(scenes.back()->device) != RTC_ERROR_NONE) {
            state.SkipWithError("Embree refused the scene's configuration");
            return;
        }
        Kernels::BuildRayPickTree(trees[m], meshes[m]->vertices.data(), meshes[m]->VertexCount(),
                                  meshes[m]->faces.data(), meshes[m]->FaceCount());
    }
    int fallbacks = 0;
    const auto pickAll = [&](const Ray& ray, float& depth, Kernels::RayPickHit& hit, uint32_t& mesh) {
        bool picked = false;
        for (size_t m = 0; m < meshes.size(); ++m) {
            if (PickBehind(*scenes[m], *meshes[m], ray.x, ray.y, ray.toPick, depth, hit, fallbacks)) {
                picked = true;
                mesh = static_cast<uint32_t>(m);
            }
        }
        return picked;
    };
    TimeRays(state, key, rays, [&](const Ray& ray, uint64_t&) {
        float depth = 1e30f;
        Kernels::RayPickHit hit;
        uint32_t mesh = 0;
        return pickAll(ray, depth, hit, mesh);
    });
    const auto sameBits = [](const Point& p, const Point& q) { return std::memcmp(&p, &q, sizeof p) == 0; };
    int same = 0;
    for (const Ray& ray : rays) {
        float depth = 1e30f;
        Kernels::RayPickHit hit;
        uint32_t mesh = 0;
        const bool picked = pickAll(ray, depth, hit, mesh);
        float treeDepth = 1e30f;
        Kernels::RayPickHit treeHit;
        uint32_t treeMesh = 0;
        bool treePicked = false;
        for (size_t m = 0; m < meshes.size(); ++m) {
            const MeshFixtures::Mesh& g = *meshes[m];
            if (Kernels::PickRayTree(ray.x, ray.y, treeDepth, ray.toPick, trees[m], g.vertices.data(), g.VertexCount(),
                                     g.faces.data(), g.FaceCount(), {}, treeHit)) {
                treePicked = true;
                treeMesh = static_cast<uint32_t>(m);
            }
        }
        same += picked == treePicked &&
                (!picked || (mesh == treeMesh && hit.face == treeHit.face &&
                             std::memcmp(&depth, &treeDepth, sizeof depth) == 0 && sameBits(hit.point, treeHit.point)));
    }
    state.counters["same_as_tree"] = same;
    state.counters["fallbacks"] = fallbacks;
    Keep(key + " same", same);
    long long bytes = 0;
    for (const auto& scene : scenes)
        bytes += scene->bytes;
    double arrays = 0.0;
    for (const MeshFixtures::Mesh* mesh : meshes)
        arrays += ArraysMB(*mesh);
    state.counters["scene_ratio"] = 1e-6 * static_cast<double>(bytes) / arrays;
    Keep(key + " memory", 1e-6 * static_cast<double>(bytes) / arrays);
}
void BehindTorus2M(benchmark::State& state)
{
    PickEmbreeBehind(state, {&Torus2M()}, 1, "threads=1", "Torus2M behind");
}
void BehindTorus1M(benchmark::State& state)
{
    PickEmbreeBehind(state, {&Torus1M()}, 1, "threads=1", "Torus1M behind");
}
void BehindJaws(benchmark::State& state)
{
    PickEmbreeBehind(state, {&Jaw(0), &Jaw(1)}, 2, "threads=1", "Jaws1M behind");
}
void BehindEightTorus2M(benchmark::State& state)
{
    PickEmbreeBehind(state, {&Torus2M()}, 1, kEightWideCompact, "Torus2M behind eight");
}
void BehindEightTorus1M(benchmark::State& state)
{
    PickEmbreeBehind(state, {&Torus1M()}, 1, kEightWideCompact, "Torus1M behind eight");
}
void BehindEightJaws(benchmark::State& state)
{
    PickEmbreeBehind(state, {&Jaw(0), &Jaw(1)}, 2, kEightWideCompact, "Jaws1M behind eight");
}
BENCHMARK(BehindTorus2M)->Name("Pick/Torus2M/EmbreeBehindPick")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BehindEightTorus2M)
    ->Name("Pick/Torus2M/EmbreeEightWideBehindPick")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BehindTorus1M)->Name("Pick/Torus1M/EmbreeBehindPick")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BehindEightTorus1M)
    ->Name("Pick/Torus1M/EmbreeEightWideBehindPick")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BehindJaws)->Name("Pick/Jaws1M/EmbreeBehindPick")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BehindEightJaws)->Name("Pick/Jaws1M/EmbreeEightWideBehindPick")->Unit(benchmark::kMillisecond)->Iterations(1);

// The two jaws as the upper and lower objects of a model document, their
// pick trees built; a guide line with one point to drag.
std::unique_ptr<Vreo::Geometry::Geometry> JawDocument(const std::vector<Ray>& rays)
{
    auto document = std::make_unique<Vreo::Geometry::Geometry>(nullptr);
    const int32_t codes[] = {0x100, 0x10100};
    for (int which = 0; which < 2; ++which) {
        const MeshFixtures::Mesh& mesh = Jaw(which);
        auto* object = new GeometryObject(document.get(), false);
        object->SetTypeCode(codes[which]);
        Fill(*object, mesh);
        object->AddObserver(document.get());
        document->objects.push_back(object);
    }
    Vreo::Math::GeometryObjectPoint first;
    document->PickOnObjects(rays[0].x, rays[0].y, rays[0].toPick, first, 0, 0xFFFFFFFFu);
    auto* line = new Vreo::Measurements::GuideLine();
    line->data.points.resize(1);
    document->guideLines.push_back(line);
    document->display.measurementsShown[0] = true;
    document->drag.pointTarget = 5;
    return document;
}

void PickOnObjectsJaws(benchmark::State& state)
{
    SilenceLog();
    const std::vector<Ray> rays = MakeRays({&Jaw(0), &Jaw(1)}, 2);
    const auto document = JawDocument(rays);
    TimeRays(state, "Document PickOnObjects", rays, [&](const Ray& ray, uint64_t& digest) {
        Vreo::Math::GeometryObjectPoint hit;
        const bool picked = document->PickOnObjects(ray.x, ray.y, ray.toPick, hit, 0, 0xFFFFFFFFu);
        DigestPick(digest, picked, hit, 0.0f);
        return picked;
    });
}
BENCHMARK(PickOnObjectsJaws)->Name("Document/Jaws1M/PickOnObjects")->Unit(benchmark::kMillisecond)->Iterations(1);

void MovePointJaws(benchmark::State& state)
{
    SilenceLog();
    const std::vector<Ray> rays = MakeRays({&Jaw(0), &Jaw(1)}, 2);
    const auto document = JawDocument(rays);
    TimeRays(state, "Document MovePoint", rays, [&](const Ray& ray, uint64_t&) {
        return document->MoveGeometryObjectPoint(ray.x, ray.y, ray.toPick, 0, 0xFFFFFFFFu);
    });
    document->CommitPendingHistory();
}
BENCHMARK(MovePointJaws)->Name("Document/Jaws1M/MoveGeometryObjectPoint")->Unit(benchmark::kMillisecond)->Iterations(1);
// ---- Point drag ----

// One mouse move of a point drag without painting: the ray through the
// pointer, the document's pick over its objects (box tree) and the drag call,
// against one Embree ray on the same mesh.
void PointDragTorusOurs(benchmark::State& state)
{
    SilenceLog();
    Vreo::Geometry::Geometry model(nullptr);
    auto* object = new GeometryObject(&model, false);
    object->SetTypeCode(0);
    Fill(*object, Torus2M());
    model.objects.push_back(object);
    const std::vector<Ray> rays = MakeRays({&Torus2M()}, 1);
    Vreo::Math::GeometryObjectPoint first;
    model.PickOnObjects(0, 0, rays[0].toPick, first, 0, 0xFFFFFFFFu); // builds the tree
    TimeRays(state, "PointDrag", rays, [&](const Ray& ray, uint64_t& digest) {
        Vreo::Math::GeometryObjectPoint hit;
        const bool picked = model.PickOnObjects(ray.x, ray.y, ray.toPick, hit, 0, 0xFFFFFFFFu);
        model.MoveGeometryObjectPoint(ray.x, ray.y, ray.toPick, 0, 0xFFFFFFFFu);
        DigestPick(digest, picked, hit, 0.0f);
        return picked;
    });
}
BENCHMARK(PointDragTorusOurs)->Name("PointDrag/Torus2M/Document")->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- First pick after an open ----

// A mesh is opened: its arrays go to the vertex buffer, which queues the
// pick tree on a worker. start_ms is the queueing on the opening thread (the
// copy of the mesh), ready_ms the time until the tree is made; first_us is
// the first pick once the user clicks (pause_ms after the open), later_us the
// median of the picks after it, and first_ratio their ratio; again_us is the
// first ray once more at the end. ready_first_us is the first pick as soon
// as the tree is made, no pause (its memory still warm from the build), and
// ready_ratio its ratio to later_us. at_once_ms is a
// first pick straight after the open, which waits for the tree, and
// unqueued_ms one on a mesh whose tree was not queued (made by the pick);
// cold_us is the first ray on that tree after a pause as long.
void FirstPickAfterOpen(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::string& key)
{
    SilenceLog();
    const std::vector<Ray> rays = MakeRays({&mesh}, 1);
    constexpr int kPauseMs = 300;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const auto pick = [](GeometryObject& object, const Ray& ray) {
        float best = 1e30f;
        Vreo::Math::GeometryObjectPoint hit;
        return object.Pick(ray.x, ray.y, ray.toPick, best, hit, {});
    };
    double startMs = 0.0, readyMs = 0.0, firstUs = 0.0, againUs = 0.0, coldUs = 0.0, laterUs = 0.0, atOnceMs = 0.0,
           unqueuedMs = 0.0, readyFirstUs = 0.0;
    for (auto _ : state) {
        {
            const auto object = ObjectOf(mesh);
            const auto open = Clock::now();
            object->StartPickTree();
            startMs = ms(Clock::now() - open);
            while (object->GetPickTree() == nullptr)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            readyMs = ms(Clock::now() - open);
            std::this_thread::sleep_until(open + std::chrono::milliseconds(kPauseMs));
            std::vector<double> times;
            for (const Ray& ray : rays) {
                const auto start = Clock::now();
                benchmark::DoNotOptimize(pick(*object, ray));
                times.push_back(1000.0 * ms(Clock::now() - start));
            }
            firstUs = times[0];
            const auto again = Clock::now();
            benchmark::DoNotOptimize(pick(*object, rays[0]));
            againUs = 1000.0 * ms(Clock::now() - again);
            times.erase(times.begin());
            std::sort(times.begin(), times.end());
            laterUs = times[times.size() / 2];
        }
        {
            const auto object = ObjectOf(mesh);
            const auto open = Clock::now();
            object->StartPickTree();
            benchmark::DoNotOptimize(pick(*object, rays[0]));
            atOnceMs = ms(Clock::now() - open);
        }
        {
            const auto object = ObjectOf(mesh);
            object->StartPickTree();
            while (object->GetPickTree() == nullptr)
                std::this_thread::yield();
            const auto start = Clock::now();
            benchmark::DoNotOptimize(pick(*object, rays[0]));
            readyFirstUs = 1000.0 * ms(Clock::now() - start);
        }
        {
            const auto object = ObjectOf(mesh);
            const auto start = Clock::now();
            benchmark::DoNotOptimize(pick(*object, rays[1]));
            unqueuedMs = ms(Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
            const auto cold = Clock::now();
            benchmark::DoNotOptimize(pick(*object, rays[0]));
            coldUs = 1000.0 * ms(Clock::now() - cold);
        }
    }
    state.counters["start_ms"] = startMs;
    state.counters["ready_ms"] = readyMs;
    state.counters["first_us"] = firstUs;
    state.counters["later_us"] = laterUs;
    state.counters["again_us"] = againUs;
    state.counters["cold_us"] = coldUs;
    state.counters["first_ratio"] = firstUs / laterUs;
    state.counters["at_once_ms"] = atOnceMs;
    state.counters["unqueued_ms"] = unqueuedMs;
    state.counters["ready_first_us"] = readyFirstUs;
    state.counters["ready_ratio"] = readyFirstUs / laterUs;
    Keep(key + " first", firstUs / laterUs);
    Keep(key + " ready first", readyFirstUs / laterUs);

    // Embree's first ray as soon as its scene is committed.
    {
        RTCScene scene = EmbreeScene({&mesh});
        const auto start = Clock::now();
        benchmark::DoNotOptimize(EmbreeHit(scene, rays[0]));
        const double readyUs = 1000.0 * ms(Clock::now() - start);
        std::vector<double> later;
        for (size_t i = 1; i < rays.size(); ++i) {
            const auto at = Clock::now();
            benchmark::DoNotOptimize(EmbreeHit(scene, rays[i]));
            later.push_back(1000.0 * ms(Clock::now() - at));
        }
        rtcReleaseScene(scene);
        std::sort(later.begin(), later.end());
        Keep(key + " embree ready first", readyUs / later[later.size() / 2]);
    }

    // Embree's first ray after the same pause against its later rays.
    RTCScene scene = EmbreeScene({&mesh});
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
    std::vector<double> times;
    for (const Ray& ray : rays) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(EmbreeHit(scene, ray));
        times.push_back(1000.0 * ms(Clock::now() - start));
    }
    rtcReleaseScene(scene);
    const double embreeFirst = times[0];
    times.erase(times.begin());
    std::sort(times.begin(), times.end());
    state.counters["embree_first_ratio"] = embreeFirst / times[times.size() / 2];
    Keep(key + " embree first", embreeFirst / times[times.size() / 2]);

    // The same through Embree's compact scene behind the pick.
    const CompactEmbree compact({&mesh});
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
    int fallbacks = 0;
    times.clear();
    for (const Ray& ray : rays) {
        const auto start = Clock::now();
        float depth = 1e30f;
        Kernels::RayPickHit hit;
        benchmark::DoNotOptimize(PickBehind(compact, mesh, ray.x, ray.y, ray.toPick, depth, hit, fallbacks));
        times.push_back(1000.0 * ms(Clock::now() - start));
    }
    const double behindFirst = times[0];
    times.erase(times.begin());
    std::sort(times.begin(), times.end());
    state.counters["behind_first_ratio"] = behindFirst / times[times.size() / 2];
    Keep(key + " behind first", behindFirst / times[times.size() / 2]);
}
void FirstPickTorus2M(benchmark::State& state)
{
    FirstPickAfterOpen(state, Torus2M(), "Torus2M");
}
void FirstPickTorus1M(benchmark::State& state)
{
    FirstPickAfterOpen(state, Torus1M(), "Torus1M");
}
BENCHMARK(FirstPickTorus2M)->Name("Open/Torus2M/FirstPick")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FirstPickTorus1M)->Name("Open/Torus1M/FirstPick")->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- What a ray meets ----

// A tree of face boxes as the walk below sees it: Embree's own builder's
// (rtcBuildBVH, surface area splits, 4 or 8 children a node) or the pick
// tree's wide nodes.
struct WalkNode
{
    int children = 0;
    float lo[8][3];
    float hi[8][3];
    const WalkNode* child[8];
    // A leaf (children 0) lists faces.
    std::vector<uint32_t> faces;
};

struct EmbreeBuilt
{
    RTCBVH bvh = nullptr;
    const WalkNode* root = nullptr;
    size_t nodes = 0;
    size_t leaves = 0;
    size_t leafFaces = 0;
    std::vector<std::unique_ptr<WalkNode>> kept;
    std::mutex mutex;

    // A new node, or a leaf of that many faces (faces > 0); the builder
    // calls from its threads.
    WalkNode* Keep(size_t faces)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++(faces == 0 ? nodes : leaves);
        leafFaces += faces;
        kept.push_back(std::make_unique<WalkNode>());
        return kept.back().get();
    }
};

EmbreeBuilt* BuildWithEmbree(const MeshFixtures::Mesh& mesh, unsigned width, unsigned blockSize, unsigned maxLeaf)
{
    auto* built = new EmbreeBuilt;
    std::vector<RTCBuildPrimitive> primitives(mesh.FaceCount());
    for (uint32_t f = 0; f < mesh.FaceCount(); ++f) {
        RTCBuildPrimitive& p = primitives[f];
        float lo[3] = {HUGE_VALF, HUGE_VALF, HUGE_VALF};
        float hi[3] = {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
        for (int c = 0; c < 3; ++c) {
            const Point q = mesh.Corner(f, c);
            const float at[3] = {q.x, q.y, q.z};
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], at[a]);
                hi[a] = std::max(hi[a], at[a]);
            }
        }
        p.lower_x = lo[0];
        p.lower_y = lo[1];
        p.lower_z = lo[2];
        p.upper_x = hi[0];
        p.upper_y = hi[1];
        p.upper_z = hi[2];
        p.geomID = 0;
        p.primID = f;
    }
    RTCBuildArguments arguments = rtcDefaultBuildArguments();
    built->bvh = rtcNewBVH(Device());
    arguments.buildQuality = RTC_BUILD_QUALITY_MEDIUM;
    arguments.maxBranchingFactor = width;
    arguments.maxDepth = 1024;
    arguments.sahBlockSize = blockSize;
    arguments.minLeafSize = 1;
    arguments.maxLeafSize = maxLeaf;
    arguments.bvh = built->bvh;
    arguments.primitives = primitives.data();
    arguments.primitiveCount = primitives.size();
    arguments.primitiveArrayCapacity = primitives.size();
    arguments.userPtr = built;
    arguments.createNode = [](RTCThreadLocalAllocator, unsigned int count, void* user) -> void* {
        WalkNode* node = static_cast<EmbreeBuilt*>(user)->Keep(0);
        node->children = static_cast<int>(count);
        return node;
    };
    arguments.setNodeChildren = [](void* node, void** children, unsigned int count, void*) {
        for (unsigned j = 0; j < count; ++j)
            static_cast<WalkNode*>(node)->child[j] = static_cast<const WalkNode*>(children[j]);
    };
    arguments.setNodeBounds = [](void* node, const RTCBounds** bounds, unsigned int count, void*) {
        auto* n = static_cast<WalkNode*>(node);
        for (unsigned j = 0; j < count; ++j) {
            n->lo[j][0] = bounds[j]->lower_x;
            n->lo[j][1] = bounds[j]->lower_y;
            n->lo[j][2] = bounds[j]->lower_z;
            n->hi[j][0] = bounds[j]->upper_x;
            n->hi[j][1] = bounds[j]->upper_y;
            n->hi[j][2] = bounds[j]->upper_z;
        }
    };
    arguments.createLeaf = [](RTCThreadLocalAllocator, const RTCBuildPrimitive* p, size_t count, void* user) -> void* {
        WalkNode* leaf = static_cast<EmbreeBuilt*>(user)->Keep(count);
        for (size_t i = 0; i < count; ++i)
            leaf->faces.push_back(p[i].primID);
        return leaf;
    };
    built->root = static_cast<const WalkNode*>(rtcBuildBVH(&arguments));
    return built;
}

// The pick tree's wide nodes as walk nodes (their boxes off the grid).
const WalkNode* FromPickTree(const Kernels::RayPickTree& tree, uint32_t at,
                             std::vector<std::unique_ptr<WalkNode>>& kept, size_t& nodes, size_t& leaves)
{
    const Kernels::RayPickTree::WideNode& wide = tree.wide[at];
    kept.push_back(std::make_unique<WalkNode>());
    WalkNode* node = kept.back().get();
    ++nodes;
    for (int j = 0; j < Kernels::RayPickTree::kWidth; ++j) {
        if (!wide.IsChild(j))
            continue;
        const int k = node->children++;
        for (int a = 0; a < 3; ++a) {
            node->lo[k][a] = wide.Lo(a, j);
            node->hi[k][a] = wide.Hi(a, j);
        }
        if (wide.Count(j) == 0) {
            node->child[k] = FromPickTree(tree, wide.First(j), kept, nodes, leaves);
            continue;
        }
        kept.push_back(std::make_unique<WalkNode>());
        WalkNode* leaf = kept.back().get();
        ++leaves;
        for (uint32_t i = wide.First(j); i < wide.First(j) + wide.Count(j); ++i)
            leaf->faces.push_back(tree.Face(i));
        node->child[k] = leaf;
    }
    return node;
}

struct WalkCounts
{
    double nodes = 0.0; // inner nodes entered
    double boxes = 0.0; // children's boxes tested
    double leaves = 0.0;
    double faces = 0.0; // faces tested
};

// The nearest hit's parameter of the ray on the face (Moller and Trumbore),
// or infinity.
float FaceHit(const MeshFixtures::Mesh& mesh, uint32_t f, const Ray& ray)
{
    const Point a = mesh.Corner(f, 0);
    const Point b = mesh.Corner(f, 1);
    const Point c = mesh.Corner(f, 2);
    const float e1[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const float e2[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
    const float* d = ray.direction;
    const float p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2], d[0] * e2[1] - d[1] * e2[0]};
    const float det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    if (det == 0.0f)
        return HUGE_VALF;
    const float s[3] = {ray.origin[0] - a.x, ray.origin[1] - a.y, ray.origin[2] - a.z};
    const float u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) / det;
    const float q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0]};
    const float v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) / det;
    const float t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
    if (!(u >= 0.0f && v >= 0.0f && u + v <= 1.0f && t >= 0.0f && t <= 1.0f))
        return HUGE_VALF;
    return t;
}

// One nearest-first walk (children met sorted by where the ray comes in,
// none entered behind the best hit) over either tree, counting what it
// meets; the same walk for both, so the counts compare the trees.
void CountWalk(const WalkNode* root, const MeshFixtures::Mesh& mesh, const Ray& ray, WalkCounts& counts, int& hits)
{
    struct Entry
    {
        const WalkNode* node;
        float enter;
    };
    std::vector<Entry> stack{{root, 0.0f}};
    float best = HUGE_VALF;
    float inverse[3];
    for (int a = 0; a < 3; ++a)
        inverse[a] = 1.0f / ray.direction[a];
    while (!stack.empty()) {
        const Entry entry = stack.back();
        stack.pop_back();
        if (entry.enter > best)
            continue;
        const WalkNode& node = *entry.node;
        if (node.children == 0) {
            counts.leaves += 1.0;
            for (uint32_t f : node.faces) {
                counts.faces += 1.0;
                best = std::min(best, FaceHit(mesh, f, ray));
            }
            continue;
        }
        counts.nodes += 1.0;
        const size_t base = stack.size();
        for (int j = 0; j < node.children; ++j) {
            counts.boxes += 1.0;
            float in = 0.0f;
            float out = 1.0f;
            for (int a = 0; a < 3; ++a) {
                float t0 = (node.lo[j][a] - ray.origin[a]) * inverse[a];
                float t1 = (node.hi[j][a] - ray.origin[a]) * inverse[a];
                if (t0 > t1)
                    std::swap(t0, t1);
                in = std::max(in, t0);
                out = std::min(out, t1 * 1.0000004f);
            }
            if (in > out || in > best)
                continue;
            const Entry e{node.child[j], in};
            size_t at = stack.size();
            stack.push_back(e);
            for (; at > base && stack[at - 1].enter < e.enter; --at)
                stack[at] = stack[at - 1];
            stack[at] = e;
        }
    }
    if (best < HUGE_VALF)
        ++hits;
}

// Per ray of the 1000: inner nodes entered, their children's boxes tested,
// leaves entered and faces tested, the pick tree's against Embree's builder
// (4 and 8 children a node, leaves of up to 4 or 8 faces) walked the same
// way; and the nodes and leaves each tree has.
void CountTorus1M(benchmark::State& state)
{
    const MeshFixtures::Mesh& mesh = Torus1M();
    const std::vector<Ray> rays = MakeRays({&mesh}, 1);
    Kernels::RayPickTree tree;
    Kernels::BuildRayPickTree(tree, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
    std::vector<std::unique_ptr<WalkNode>> kept;
    size_t treeNodes = 0;
    size_t treeLeaves = 0;
    const WalkNode* ours = FromPickTree(tree, 0, kept, treeNodes, treeLeaves);
    struct Config
    {
        const char* name;
        unsigned width;
        unsigned block;
        unsigned leaf;
    };
    const Config configs[] = {{"embree4x4", 4, 4, 4}, {"embree8x4", 8, 4, 4}, {"embree8x8", 8, 4, 8}};
    std::vector<std::unique_ptr<EmbreeBuilt>> embree;
    for (const Config& config : configs)
        embree.emplace_back(BuildWithEmbree(mesh, config.width, config.block, config.leaf));
    for (auto _ : state) {
        const auto count = [&](const WalkNode* root, const std::string& name) {
            WalkCounts counts;
            int hits = 0;
            for (const Ray& ray : rays)
                CountWalk(root, mesh, ray, counts, hits);
            const double n = static_cast<double>(rays.size());
            state.counters[name + "_nodes"] = counts.nodes / n;
            state.counters[name + "_boxes"] = counts.boxes / n;
            state.counters[name + "_leaves"] = counts.leaves / n;
            state.counters[name + "_faces"] = counts.faces / n;
            state.counters[name + "_hits"] = hits;
        };
        count(ours, "tree");
        for (size_t k = 0; k < embree.size(); ++k)
            count(embree[k]->root, configs[k].name);
    }
    state.counters["tree_node_count"] = static_cast<double>(treeNodes);
    state.counters["tree_leaf_faces"] = static_cast<double>(mesh.FaceCount()) / static_cast<double>(treeLeaves);
    for (size_t k = 0; k < embree.size(); ++k) {
        state.counters[std::string(configs[k].name) + "_node_count"] = static_cast<double>(embree[k]->nodes);
        state.counters[std::string(configs[k].name) + "_leaf_faces"] = static_cast<double>(embree[k]->leafFaces) /
                                                                       static_cast<double>(embree[k]->leaves);
        rtcReleaseBVH(embree[k]->bvh);
    }
}
BENCHMARK(CountTorus1M)->Name("Walk/Torus1M/Counts")->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Builds ----

void BuildTree(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::string& key)
{
    double mb[4] = {};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Kernels::RayPickTree tree;
        Kernels::BuildRayPickTree(tree, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
        Keep(key + " build ms",
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(tree.wide.data());
        mb[0] = 1e-6 * static_cast<double>(tree.wide.capacity() * sizeof(Kernels::RayPickTree::WideNode));
        mb[1] = 1e-6 * static_cast<double>(tree.corners.capacity() * sizeof(float));
        mb[2] = 1e-6 * static_cast<double>(tree.order.capacity() * sizeof(uint32_t));
        mb[3] = 1e-6 * static_cast<double>(tree.Bytes());
    }
    // The tree's memory: nodes, corners and face order, against the mesh's
    // own vertex and face arrays (goal: tree_ratio <= 1).
    const double arrays = ArraysMB(mesh);
    state.counters["wide_MB"] = mb[0];
    state.counters["corners_MB"] = mb[1];
    state.counters["order_MB"] = mb[2];
    state.counters["tree_MB"] = mb[3];
    state.counters["arrays_MB"] = arrays;
    state.counters["tree_ratio"] = mb[3] / arrays;
    Keep(key + " memory", mb[3] / arrays);
}
void BuildTree2M(benchmark::State& state)
{
    BuildTree(state, Torus2M(), "Torus2M");
}
void BuildTree1M(benchmark::State& state)
{
    BuildTree(state, Torus1M(), "Torus1M");
}
BENCHMARK(BuildTree2M)->Name("Build/Torus2M/FaceBoxTree")->Unit(benchmark::kMillisecond)->Iterations(1);

void BuildEmbree(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::string& key)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RTCScene scene = EmbreeScene({&mesh});
        Keep(key + " embree build ms",
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        rtcReleaseScene(scene);
    }
}
void BuildEmbree2M(benchmark::State& state)
{
    BuildEmbree(state, Torus2M(), "Torus2M");
}
void BuildEmbree1M(benchmark::State& state)
{
    BuildEmbree(state, Torus1M(), "Torus1M");
}
BENCHMARK(BuildEmbree2M)->Name("Build/Torus2M/Embree")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildTree1M)->Name("Build/Torus1M/FaceBoxTree")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildEmbree1M)->Name("Build/Torus1M/Embree")->Unit(benchmark::kMillisecond)->Iterations(1);

// The compact scene over the mesh's arrays: its build and the memory it
// holds, against the same arrays.
void BuildCompact(benchmark::State& state, const MeshFixtures::Mesh& mesh, const std::string& key)
{
    double mb = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const CompactEmbree embree({&mesh});
        Keep(key + " compact build ms",
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mb = 1e-6 * static_cast<double>(embree.bytes);
    }
    const double arrays = ArraysMB(mesh);
    // Embree's default scene over the same arrays, for its memory.
    {
        const CompactEmbree fast({&mesh}, false);
        const double defaultMb = 1e-6 * static_cast<double>(fast.bytes);
        state.counters["default_scene_MB"] = defaultMb;
        Keep(key + " default memory", defaultMb / arrays);
    }
    state.counters["scene_MB"] = mb;
    state.counters["arrays_MB"] = arrays;
    state.counters["scene_ratio"] = mb / arrays;
    Keep(key + " compact memory", mb / arrays);
}
void BuildCompact2M(benchmark::State& state)
{
    BuildCompact(state, Torus2M(), "Torus2M");
}
void BuildCompact1M(benchmark::State& state)
{
    BuildCompact(state, Torus1M(), "Torus1M");
}
BENCHMARK(BuildCompact2M)->Name("Build/Torus2M/EmbreeCompact")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildCompact1M)->Name("Build/Torus1M/EmbreeCompact")->Unit(benchmark::kMillisecond)->Iterations(1);

// Each goal's ratio beside the goal, from the medians of the figures of
// this run's repetitions.
void PrintGoals()
{
    // The median of the repetitions' figures.
    const auto figure = [](const std::string& key) {
        const auto found = Figures().find(key);
        if (found == Figures().end() || found->second.empty())
            return 0.0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("\nGoals (ours against Embree in this process):\n");
    for (const char* mesh : {"Torus2M", "Torus1M", "Jaws1M"}) {
        const std::string ours = std::string(mesh) + " ours";
        const std::string embree = std::string(mesh) + " embree";
        if (figure(embree + " median") > 0.0)
            std::printf("  %-8s ray median %.2fx (goal <= 1.2x), p99 %.2fx (goal <= 2x)\n", mesh,
                        figure(ours + " median") / figure(embree + " median"),
                        figure(ours + " p99") / figure(embree + " p99"));
        for (const char* variant : {" behind", " behind eight"}) {
            const std::string behind = std::string(mesh) + variant;
            if (figure(embree + " median") > 0.0 && figure(behind + " median") > 0.0)
                std::printf("  %-8s Embree's compact scene%s behind the pick (its hit's face tested exactly): ray "
                            "median %.2fx, p99 %.2fx Embree's own; %.2fx the arrays; the pick tree's answer on %.0f "
                            "of 1000 rays\n",
                            mesh, variant[7] == ' ' ? ", eight wide," : "",
                            figure(behind + " median") / figure(embree + " median"),
                            figure(behind + " p99") / figure(embree + " p99"), figure(behind + " memory"),
                            figure(behind + " same"));
        }
        const std::string compact = std::string(mesh) + " compact";
        if (figure(embree + " median") > 0.0 && figure(compact + " median") > 0.0)
            std::printf("  %-8s Embree's compact scene over the mesh's arrays: ray median %.2fx, p99 %.2fx Embree's "
                        "own\n",
                        mesh, figure(compact + " median") / figure(embree + " median"),
                        figure(compact + " p99") / figure(embree + " p99"));
    }
    if (figure("Torus1M warm embree median") > 0.0)
        std::printf("  Torus1M  one ray again and again %.2f us against Embree's %.2f us (%.2fx)\n",
                    figure("Torus1M warm ours median"), figure("Torus1M warm embree median"),
                    figure("Torus1M warm ours median") / figure("Torus1M warm embree median"));
    if (figure("Torus1M warm four lanes median") > 0.0)
        std::printf("  Torus1M  the same with the children's boxes tested four at a time %.2f us\n",
                    figure("Torus1M warm four lanes median"));
    for (const char* mesh : {"Torus2M", "Torus1M"}) {
        const std::string key = mesh;
        if (figure(key + " first") > 0.0)
            std::printf("  %-8s first ray as soon as the tree is made %.2fx a later one (goal <= 2x; Embree's own "
                        "%.2fx as soon as its scene is made)\n"
                        "  %-8s first ray after a %d ms pause (caches cold) %.2fx (Embree's own %.2fx, its "
                        "compact scene behind the pick %.2fx)\n",
                        mesh, figure(key + " ready first"), figure(key + " embree ready first"), "", 300,
                        figure(key + " first"), figure(key + " embree first"), figure(key + " behind first"));
        const std::string build = mesh;
        if (figure(build + " memory") > 0.0)
            std::printf("  %-8s pick tree %.2fx the mesh's vertex and face arrays (goal <= 1x)\n", mesh,
                        figure(build + " memory"));
        if (figure(build + " compact memory") > 0.0)
            std::printf("  %-8s Embree's compact scene %.2fx the mesh's vertex and face arrays, built in %.0f ms (its "
                        "default scene %.2fx)\n",
                        mesh, figure(build + " compact memory"), figure(build + " compact build ms"),
                        figure(build + " default memory"));
        if (figure(build + " embree build ms") > 0.0)
            std::printf("  %-8s pick tree built in %.0f ms, %.2fx Embree's scene on one thread (%.0f ms)\n", mesh,
                        figure(build + " build ms"), figure(build + " build ms") / figure(build + " embree build ms"),
                        figure(build + " embree build ms"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintGoals();
    return 0;
}
