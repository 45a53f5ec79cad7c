// The bracket fitting beside outside yardsticks, in one process:
// - the surface profile of the sample's tooth 16 cut out as a crown of 40k
//   triangles, against CGAL's Polygon_mesh_slicer on the same plane (its
//   AABB tree built in every iteration);
// - Bracket::Place of Pembra's tube for tooth 16 and a drag's quick
//   (translate-only) placement on that crown, and the rays Place casts,
//   each line as two rtcIntersect1 of Embree 3 (scene built before);
// - a full motion glue of Lindor on tooth 16 beside the 1M-triangle upper
//   jaw, and its arm rays against Embree's on the same jaw; the jaw's face
//   tree, which the first glue beside it builds, timed on its own.
// The rays are taken as the placement casts them: the link wraps the ray
// tests (--wrap), so the recorder sees every call with its arguments.
#include "app/samplestudy/samplestudy.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "meshkernels/facecollisiontree.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/log.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_slicer.h>
#include <CGAL/Surface_mesh.h>
#include <benchmark/benchmark.h>
#include <embree3/rtcore.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

constexpr int kPembra = 1;
constexpr int kLindor = 2;
// Index into the model's brackets and motions, and the toothIndex looked for among the sample
// teeth.
constexpr int kMolar = 5;         // tooth 16
// CutCrown takes exactly this many faces, so the jaw must have at least as many.
constexpr uint32_t kCrownFaces = 40000;

struct Ray
{
    Point origin;
    Point direction;
};

// What the wrapped ray tests saw while recording.
struct RayLog
{
    // The wrappers stay linked in for the whole run; while this is false they pass calls through
    // and store nothing.
    bool recording = false;
    bool jawOnly = false; // only the calls over a whole object (the arm's jaw rays)
    std::vector<Ray> rays;
    // Sum over the calls recorded with jawOnly set; the wrapper of CastRayOnTooth adds nothing
    // here.
    double seconds = 0.0;
};
// One log shared by the wrappers and the benchmarks. It has no lock, so a recorded run must cast
// its rays from one thread.
RayLog& Seen()
{
    static RayLog log;
    return log;
}

} // namespace

// The ray tests of the placement, wrapped by the link (-Wl,--wrap=...).
extern "C" {
// With --wrap the linker sends references to the mangled name to __wrap_ and resolves __real_ to
// the original function. The name encodes the parameter types, so changing the signature of
// CastRayOnTooth means changing both names here and the link option.
bool __real__ZNK4Vreo8Brackets7Bracket14CastRayOnToothEPKNS_8Geometry14GeometryObjectERKNS_4Math5PointES9_RS7_Rfb(
    const Bracket*, const GeometryObject*, const Point&, const Point&, Point&, float&, bool);
// A free function can stand in for the member because the object pointer is passed as the first
// argument, here self.
bool __wrap__ZNK4Vreo8Brackets7Bracket14CastRayOnToothEPKNS_8Geometry14GeometryObjectERKNS_4Math5PointES9_RS7_Rfb(
    const Bracket* self, const GeometryObject* tooth, const Point& origin, const Point& direction, Point& hit,
    float& distance, bool frontOnly)
{
    RayLog& log = Seen();
    // Calls made while only jaw rays are wanted go through unrecorded, so the two kinds of ray do
    // not mix in one log.
    if (log.recording && !log.jawOnly)
        log.rays.push_back({origin, direction});
    return __real__ZNK4Vreo8Brackets7Bracket14CastRayOnToothEPKNS_8Geometry14GeometryObjectERKNS_4Math5PointES9_RS7_Rfb(
        self, tooth, origin, direction, hit, distance, frontOnly);
}

bool __real__ZN4Vreo8Brackets14CastRayOnFacesEPKNS_8Geometry14GeometryObjectEPKSt6vectorIjSaIjEERKNS_4Math5PointESD_RSB_Rfb(
    const GeometryObject*, const std::vector<uint32_t>*, const Point&, const Point&, Point&, float&, bool);
// The same wrapping for a free function, so there is no self argument. Only references that are
// undefined in their own object file are redirected by the linker.
bool __wrap__ZN4Vreo8Brackets14CastRayOnFacesEPKNS_8Geometry14GeometryObjectEPKSt6vectorIjSaIjEERKNS_4Math5PointESD_RSB_Rfb(
    const GeometryObject* object, const std::vector<uint32_t>* faces, const Point& origin, const Point& direction,
    Point& hit, float& distance, bool frontOnly)
{
    RayLog& log = Seen();
    // A face list means the ray is limited to part of an object. Such calls are passed on untimed,
    // which leaves only the rays over a whole object in the log.
    if (!log.recording || !log.jawOnly || faces != nullptr)
        return __real__ZN4Vreo8Brackets14CastRayOnFacesEPKNS_8Geometry14GeometryObjectEPKSt6vectorIjSaIjEERKNS_4Math5PointESD_RSB_Rfb(
            object, faces, origin, direction, hit, distance, frontOnly);
    // Stored before the clock starts, so growth of the vector does not count as ray time.
    log.rays.push_back({origin, direction});
    const auto start = std::chrono::steady_clock::now();
    const bool result =
        __real__ZN4Vreo8Brackets14CastRayOnFacesEPKNS_8Geometry14GeometryObjectEPKSt6vectorIjSaIjEERKNS_4Math5PointESD_RSB_Rfb(
            object, faces, origin, direction, hit, distance, frontOnly);
    log.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}
}

namespace {

// The sample arches (1M triangles a jaw) and tooth 16 cut out of the upper
// jaw: its 40k faces nearest to the crown's axis, as one tooth object.
struct Scene
{
    Scene()
    {
        Vreo::LogFilePrefix = (QDir::tempPath() + "/bench_brackets_yardsticks_").toStdWString();
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        const Vreo::App::SampleArches arches = Vreo::App::AddSampleArchesWithBrackets(model, 1000000);
        // The loop variable hides the member of the same name, which is set only after the loop.
        for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                if (tooth.toothIndex == kMolar)
                    tip = tooth.tip;
            }
        }
        // CutCrown reads both jaw and tip, so it has to come last. The model keeps the jaw object;
        // only the crown belongs to this struct.
        jaw = model.GetGeometryObjectOfTooth(kMolar);
        CutCrown();
    }

    // Ranks the jaw's faces by the distance of their centroid from the tip in x and y, keeps the
    // nearest ones and copies them with renumbered vertices into a new object. Height is ignored,
    // so the cut is a column around the vertical line through the tip.
    void CutCrown()
    {
        std::vector<std::pair<float, uint32_t>> byDistance;
        for (uint32_t f = 0; f < jaw->faceCount; ++f) {
            Point c;
            for (uint32_t v : jaw->faces[f].vertices)
                c = c + jaw->vertices[v].position * (1.0f / 3.0f);
            const float dx = c.x - tip.x;
            const float dy = c.y - tip.y;
            // The squared distance gives the same order as the distance and saves a root. The face
            // number comes second in the pair, so equal distances are ordered by it and the cut is
            // repeatable.
            byDistance.emplace_back(dx * dx + dy * dy, f);
        }
        // Only the front kCrownFaces entries are put in order; the rest stay unsorted and are not
        // read again.
        std::partial_sort(byDistance.begin(), byDistance.begin() + kCrownFaces, byDistance.end());
        // Maps a jaw vertex to its number in the crown, with -1 for one not taken yet; kept is the
        // reverse map.
        std::vector<int64_t> remap(jaw->vertexCount, -1);
        std::vector<uint32_t> kept;
        std::vector<uint32_t> faces;
        for (uint32_t k = 0; k < kCrownFaces; ++k) {
            for (uint32_t v : jaw->faces[byDistance[k].second].vertices) {
                // A vertex shared by several faces is copied once and numbered by first use. Faces
                // (7, 3, 9) and (3, 9, 4) give kept = 7, 3, 9, 4 and the indices 0, 1, 2, 1, 2, 3.
                if (remap[v] < 0) {
                    remap[v] = static_cast<int64_t>(kept.size());
                    kept.push_back(v);
                }
                faces.push_back(static_cast<uint32_t>(remap[v]));
            }
        }
        crown = std::make_unique<GeometryObject>(nullptr, false);
        crown->SetTypeCode(Vreo::Geometry::Geometry::GetObjectTypeOfTooth(kMolar));
        crown->CreateVertices(static_cast<uint32_t>(kept.size()));
        crown->CreateFaces(kCrownFaces);
        for (size_t i = 0; i < kept.size(); ++i)
            crown->vertices[i].position = jaw->vertices[kept[i]].position;
        // Crown face f came from byDistance[f], so its corners start at faces[3 * f] and its flags
        // are read through the same entry.
        for (uint32_t f = 0; f < kCrownFaces; ++f) {
            for (int c = 0; c < 3; ++c)
                crown->faces[f].vertices[c] = faces[3 * f + static_cast<size_t>(c)];
            crown->faces[f].flags = jaw->faces[byDistance[f].second].flags;
        }
        // Needs both positions and faces, so it follows the two copy loops.
        crown->CalculateNormals();
        crown->ResetBoundBox();
    }

    // Tooth 16's bracket on Pembra's tube, placed once.
    Bracket& Tube()
    {
        Bracket& b = model.brackets[kMolar];
        // The library id tells whether the first call has been made. Later calls return the
        // bracket as the previous benchmark left it, without placing it again.
        if (b.GetLibraryId() != kPembra) {
            b.settings.used = true;
            b.settings.SetBracketNr(kMolar);
            b.SetLibrary(kPembra, crown.get(), false, nullptr);
            b.PlaceAtDistance(crown.get(), ::GetDistansToEdge(kPembra, kMolar, 0), false, nullptr, false);
        }
        return b;
    }

    Vreo::Geometry::Geometry model{nullptr};
    GeometryObject* jaw = nullptr;
    std::unique_ptr<GeometryObject> crown;
    Point tip;
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

// ---- Embree ----

RTCDevice Device()
{
    // One device for the whole process, limited to one thread, so that scene builds do not spread
    // over the cores.
    static RTCDevice device = rtcNewDevice("threads=1");
    return device;
}

// Copies the object's triangles into a new committed scene. The caller owns the result and must
// hand it to rtcReleaseScene.
RTCScene EmbreeScene(const GeometryObject& object)
{
    RTCScene scene = rtcNewScene(Device());
    RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
    // Embree allocates this buffer and the geometry owns it, so nothing is freed here and the
    // object's own vertex layout does not matter.
    auto* v = static_cast<float*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                          3 * sizeof(float), object.vertexCount));
    for (uint32_t i = 0; i < object.vertexCount; ++i) {
        v[3 * i] = object.vertices[i].position.x;
        v[3 * i + 1] = object.vertices[i].position.y;
        v[3 * i + 2] = object.vertices[i].position.z;
    }
    auto* f = static_cast<unsigned*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                             3 * sizeof(unsigned), object.faceCount));
    for (uint32_t i = 0; i < object.faceCount; ++i)
        for (int c = 0; c < 3; ++c)
            f[3 * i + c] = object.faces[i].vertices[c];
    // The buffers must be filled before the geometry is committed, and the geometry committed
    // before the scene, whose commit builds the search tree.
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene, geometry);
    // The scene took its own reference when the geometry was attached, so dropping this one does
    // not destroy it.
    rtcReleaseGeometry(geometry);
    rtcCommitScene(scene);
    return scene;
}

// A line as two rays, one each way.
int EmbreeLine(RTCScene scene, const Ray& ray)
{
    // Counts directions that hit, not surfaces crossed, so a line gives 0, 1 or 2.
    int hits = 0;
    for (float sign : {1.0f, -1.0f}) {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRayHit rayHit;
        rayHit.ray.org_x = ray.origin.x;
        rayHit.ray.org_y = ray.origin.y;
        rayHit.ray.org_z = ray.origin.z;
        rayHit.ray.dir_x = sign * ray.direction.x;
        rayHit.ray.dir_y = sign * ray.direction.y;
        rayHit.ray.dir_z = sign * ray.direction.z;
        rayHit.ray.tnear = 0.0f;
        // Far beyond any jaw, so the ray is in effect unlimited; starting at 0, the two rays
        // together cover the whole line.
        rayHit.ray.tfar = 1e30f;
        rayHit.ray.mask = 0xFFFFFFFFu;
        rayHit.ray.flags = 0;
        rayHit.ray.time = 0.0f;
        // Embree writes the hit only when it finds one, so this must be invalid beforehand for the
        // test below to recognise a miss.
        rayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
        rayHit.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
        rtcIntersect1(scene, &context, &rayHit);
        hits += rayHit.hit.geomID != RTC_INVALID_GEOMETRY_ID ? 1 : 0;
    }
    return hits;
}

// Runs the given work with recording on and returns a copy of the rays it cast, so the next
// recording does not disturb the result. The log is emptied first and therefore covers this one
// run. The optional seconds receives the ray time, which stays 0 unless jawOnly is set.
std::vector<Ray> Recorded(bool jawOnly, const std::function<void()>& run, double* seconds = nullptr)
{
    RayLog& log = Seen();
    log.rays.clear();
    log.seconds = 0.0;
    log.jawOnly = jawOnly;
    log.recording = true;
    run();
    log.recording = false;
    if (seconds != nullptr)
        *seconds = log.seconds;
    return log.rays;
}

// ---- Profile ----

void BM_Profile(benchmark::State& state)
{
    Scene& scene = GetScene();
    // The first call also places the bracket, so it is made ahead of the timed loop.
    Bracket& b = scene.Tube();
    for (auto _ : state)
        b.PositionOnSurface(scene.crown.get(), true);
    // Read after the loop, so it describes the profile left by the last iteration.
    state.counters["segments"] = static_cast<double>(b.surface.profile.size());
    state.counters["faces"] = scene.crown->faceCount;
}
BENCHMARK(BM_Profile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;

void BM_ProfileCgalSlicer(benchmark::State& state)
{
    Scene& scene = GetScene();
    const Bracket& b = scene.Tube();
    Mesh mesh;
    // Maps the crown's vertex numbers to the mesh's own handles, which add_face needs.
    std::vector<Mesh::Vertex_index> index;
    for (uint32_t i = 0; i < scene.crown->vertexCount; ++i) {
        const Point& p = scene.crown->vertices[i].position;
        index.push_back(mesh.add_vertex(Kernel::Point_3(p.x, p.y, p.z)));
    }
    for (uint32_t f = 0; f < scene.crown->faceCount; ++f) {
        const uint32_t* c = scene.crown->faces[f].vertices;
        mesh.add_face(index[c[0]], index[c[1]], index[c[2]]);
    }
    // The cutting plane of the placement: through reference point 3, tooth point 1 and reference point 2.
    const Point r3 = b.GetReferencePoint(3);
    const Point t = b.GetToothPoint(1);
    const Point r2 = b.GetReferencePoint(2);
    // Made once, before timing, from the bracket as Tube returned it.
    const Kernel::Plane_3 plane(Kernel::Point_3(r3.x, r3.y, r3.z), Kernel::Point_3(t.x, t.y, t.z),
                                Kernel::Point_3(r2.x, r2.y, r2.z));
    size_t points = 0;
    for (auto _ : state) {
        CGAL::Polygon_mesh_slicer<Mesh, Kernel> slicer(mesh);
        std::vector<std::vector<Kernel::Point_3>> polylines;
        slicer(plane, std::back_inserter(polylines));
        // Reset per iteration, so the counter shows one cut and not the sum of them all. A
        // polyline of n points has n - 1 segments, which matters when this is held against the
        // segments counter of BM_Profile.
        points = 0;
        for (const auto& line : polylines)
            points += line.size();
        benchmark::DoNotOptimize(polylines.data());
    }
    state.counters["points"] = static_cast<double>(points);
    // Taken from the mesh and not from the crown, because add_face refuses a face that would make
    // the surface non-manifold. Comparing it with the faces counter of BM_Profile shows whether
    // any were left out.
    state.counters["faces"] = static_cast<double>(mesh.number_of_faces());
}
BENCHMARK(BM_ProfileCgalSlicer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Placement ----

void BM_PlaceTube(benchmark::State& state)
{
    Scene& scene = GetScene();
    Bracket& b = scene.Tube();
    for (auto _ : state)
        b.Place(scene.crown.get(), false);
    state.counters["fitted"] = b.settings.fitted ? 1 : 0;
    state.counters["critical"] = ::GetNOCP(kPembra, kMolar, 0);
}
BENCHMARK(BM_PlaceTube)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_QuickPlaceTube(benchmark::State& state)
{
    Scene& scene = GetScene();
    Bracket& b = scene.Tube();
    // Each pass starts from the position the pass before produced, since nothing is restored in
    // between.
    for (auto _ : state)
        b.Place(scene.crown.get(), true);
    state.counters["fitted"] = b.settings.fitted ? 1 : 0;
}
BENCHMARK(BM_QuickPlaceTube)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlaceRaysEmbree(benchmark::State& state)
{
    Scene& scene = GetScene();
    Bracket& b = scene.Tube();
    // One full placement is run before timing, just to collect its rays; the loop then replays the
    // same list.
    const std::vector<Ray> rays = Recorded(false, [&] { b.Place(scene.crown.get(), false); });
    RTCScene embree = EmbreeScene(*scene.crown);
    int hits = 0;
    for (auto _ : state) {
        // Restarted in each iteration, so the counter holds the hits of one replay, at most two
        // for each line.
        hits = 0;
        for (const Ray& ray : rays)
            hits += EmbreeLine(embree, ray);
    }
    rtcReleaseScene(embree);
    state.counters["lines"] = static_cast<double>(rays.size());
    state.counters["hits"] = hits;
}
BENCHMARK(BM_PlaceRaysEmbree)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- Motion glue ----

Motion& LindorOnTheMolar(Scene& scene)
{
    // Made on the first call and then shared by the motion benchmarks, so a change one of them
    // makes to its settings is seen by the next.
    static Motion* motion = nullptr;
    if (motion == nullptr) {
        motion = new Motion(&scene.model, kMolar, 0);
        // Starts from the bracket's settings as they stand at the first call; ApplyLibrary then
        // works on this copy and not on the bracket.
        motion->settings = scene.model.brackets[kMolar].settings;
        scene.model.motions[kMolar] = motion;
        motion->ApplyLibrary(kMolar, kLindor, 26, 0, true, true, scene.jaw);
    }
    return *motion;
}

void BM_MotionGlue(benchmark::State& state)
{
    Scene& scene = GetScene();
    Motion& motion = LindorOnTheMolar(scene);
    double armSeconds = 0.0;
    size_t armRays = 0;
    for (auto _ : state) {
        // Recording runs inside the timed loop, so the glue time includes storing each arm ray and
        // reading the clock twice for it. Both results are overwritten, so the counters describe
        // the last iteration.
        armRays = Recorded(true, [&] { motion.GlueBracket(scene.jaw, false, true); }, &armSeconds).size();
    }
    state.counters["fitted"] = motion.settings.fitted ? 1 : 0;
    state.counters["arm_lines"] = static_cast<double>(armRays);
    // Seconds to milliseconds: 0.0125 becomes 12.5.
    state.counters["arm_ms"] = armSeconds * 1000.0;
    state.counters["jaw_faces"] = scene.jaw->faceCount;
}
BENCHMARK(BM_MotionGlue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One move of the long arrow by about four pixels of a 640 wide view seen
// from the side: the head seated where the pointer took it.
void BM_MotionArrowMove(benchmark::State& state)
{
    Scene& scene = GetScene();
    Motion& motion = LindorOnTheMolar(scene);
    // Glued once before the handle points are read below, so that they belong to the seated
    // motion.
    motion.GlueBracket(scene.jaw, false, true);
    Vreo::Math::Matrix view;
    view.Scale(0.02f, 0.02f, 0.02f);
    view.RotateX(-90.0f);
    const Point* h = motion.settings.handlePoints;
    Point a = h[0].Transform(view);
    Point b = h[2].Transform(view);
    // Depth is dropped, so the direction and the midpoint are taken in the plane of the view.
    a.z = b.z = 0.0f;
    const Point line = Vreo::Math::Unit(b - a);
    const Point press = a + (b - a) * 0.5f;
    // Kept so that each iteration can start from the same value, whatever the last drag made of
    // it.
    const float value = motion.settings.param3;
    for (auto _ : state) {
        state.PauseTiming();
        motion.settings.param3 = value;
        // Gluing again after restoring the value puts the motion itself back, not just the number.
        motion.GlueBracket(scene.jaw, false, true);
        // Set by hand in place of picking the arrow with the pointer; the drag calls below act on
        // this handle.
        motion.pickedHandle = Motion::kYArrow;
        // Opens the drag with start and current point equal, so nothing has moved yet. It stays
        // outside the timing, which covers the next call alone.
        motion.Drag(scene.jaw, view, press, press, true);
        state.ResumeTiming();
        // In a view reaching from -1 to 1 over 640 pixels, 0.0125 is 0.0125 * 320 = 4 pixels.
        // Undoing the scale of 0.02 gives 0.625 model units. The minus sign moves the pointer from
        // handle point 2 towards handle point 0.
        motion.Drag(scene.jaw, view, press, press + line * -0.0125f, false);
        state.PauseTiming();
        motion.FinishDrag(scene.jaw);
        Vreo::History::HistoryManager::Instance().Clear();
        // The timer has to be running when the iteration ends, because the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
    // How far the last move changed the value; 0 would mean the timed drag had no effect on it.
    state.counters["value_moved"] = std::fabs(motion.settings.param3 - value);
}
BENCHMARK(BM_MotionArrowMove)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_JawFaceTreeBuild(benchmark::State& state)
{
    Scene& scene = GetScene();
    // A tree of its own, apart from the one the jaw keeps, so the build runs in full whether or
    // not a glue came before. The same object is refilled in each iteration.
    Vreo::Geometry::MeshKernels::FaceCollisionTree tree;
    for (auto _ : state) {
        Vreo::Geometry::MeshKernels::BuildFaceCollisionTree(tree, scene.jaw->vertices.get(), scene.jaw->vertexCount,
                                                            scene.jaw->faces.get(), scene.jaw->faceCount);
        benchmark::DoNotOptimize(tree.nodes.data());
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}
BENCHMARK(BM_JawFaceTreeBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MotionArmRaysEmbree(benchmark::State& state)
{
    Scene& scene = GetScene();
    Motion& motion = LindorOnTheMolar(scene);
    // Only rays over the whole jaw are kept, which is why the Embree scene below is built from the
    // jaw and not from the crown.
    const std::vector<Ray> rays = Recorded(true, [&] { motion.GlueBracket(scene.jaw, false, true); });
    RTCScene embree = EmbreeScene(*scene.jaw);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Ray& ray : rays)
            hits += EmbreeLine(embree, ray);
    }
    rtcReleaseScene(embree);
    state.counters["lines"] = static_cast<double>(rays.size());
    state.counters["hits"] = hits;
}
BENCHMARK(BM_MotionArmRaysEmbree)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
