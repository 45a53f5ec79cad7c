// Mesh boolean and hole front on large meshes; CGAL (when found) as the yardstick.
#include "meshkernels/edgecheck.h"
#include "meshkernels/meshboolean.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/meshholefilling.h"
#include "utils/parallelparts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#ifdef MIROVA_BENCH_CGAL
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/triangulate_hole.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <tuple>
#endif

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Math::Point;

// Segments of the spheres: 1000 (2 x 1M faces), or MIROVA_BENCH_SEGMENTS for a smaller run.
int SphereSegments()
{
    const char* value = std::getenv("MIROVA_BENCH_SEGMENTS");
    const int segments = value != nullptr ? std::atoi(value) : 0;
    return segments >= 8 ? segments : 1000;
}

// Order-sensitive digest of a result (positions and corner indices), to see that a change keeps it.
double ResultDigest(const std::vector<Vreo::Geometry::MeshVertex>& v, const std::vector<Vreo::Geometry::MeshFace>& faces)
{
    uint32_t h = 2166136261u;
    const auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            h = (h ^ bytes[i]) * 16777619u;
    };
    for (const auto& vertex : v)
        mix(&vertex.position, sizeof(vertex.position));
    for (const auto& f : faces)
        mix(f.vertices, sizeof(f.vertices));
    return static_cast<double>(h);
}

Mesh Mirrored(Mesh mesh)
{
    for (auto& v : mesh.vertices)
        v.position.x = -v.position.x;
    return mesh;
}

double InwardVolume(const std::vector<Vreo::Geometry::MeshVertex>& v, const std::vector<Vreo::Geometry::MeshFace>& faces)
{
    double sum = 0.0;
    for (const auto& f : faces) {
        const Point& a = v[f.vertices[0]].position;
        const Point& b = v[f.vertices[1]].position;
        const Point& c = v[f.vertices[2]].position;
        sum += static_cast<double>(a.Dot(b.Cross(c)));
    }
    return -sum / 6.0;
}

const Mesh& SphereA()
{
    static const Mesh mesh = Mirrored(MeshFixtures::UvSphere(SphereSegments(), SphereSegments() / 2 + 1, 10.0f, Point(0, 0, 0)));
    return mesh;
}
const Mesh& SphereB()
{
    static const Mesh mesh =
        Mirrored(MeshFixtures::UvSphere(SphereSegments(), SphereSegments() / 2 + 1, 10.0f, Point(10, 0.013f, 0.021f)));
    return mesh;
}

BooleanOperandMesh Operand(const Mesh& mesh)
{
    BooleanOperandMesh operand;
    operand.vertices = mesh.vertices.data();
    operand.vertexCount = mesh.VertexCount();
    operand.faces = mesh.faces.data();
    operand.faceCount = mesh.FaceCount();
    return operand;
}

// Wall times of the union's runs by thread count (0: every usable core), for the goal
// printed after the run.
std::map<int, std::vector<double>>& UnionTimes()
{
    static std::map<int, std::vector<double>> times;
    return times;
}

void UnionOfSpheres(benchmark::State& state, int threads)
{
    const Mesh& a = SphereA();
    const Mesh& b = SphereB();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MeshBoolean job(1.1920928955078125e-7);
        job.SetThreadCount(threads);
        job.SetParameters(Operand(a), Operand(b), 0);
        job.Run(nullptr);
        UnionTimes()[threads].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The checks of the result are not the kernel's time (CGAL's copies are not timed either).
        state.PauseTiming();
        state.counters["faces"] = static_cast<double>(job.ResultFaces().size());
        state.counters["closed"] = job.ResultClosed() ? 1 : 0;
        state.counters["volume"] = InwardVolume(job.ResultVertices(), job.ResultFaces());
        state.counters["digest"] = ResultDigest(job.ResultVertices(), job.ResultFaces());
        state.ResumeTiming();
    }
    state.counters["inputFaces"] = static_cast<double>(a.FaceCount() + b.FaceCount());
}

void BM_BooleanUnionOfSpheres(benchmark::State& state)
{
    UnionOfSpheres(state, 0);
}
BENCHMARK(BM_BooleanUnionOfSpheres)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The same union on the calling thread only: the yardstick of the goal for every core.
void BM_BooleanUnionOfSpheresOneThread(benchmark::State& state)
{
    UnionOfSpheres(state, 1);
}
BENCHMARK(BM_BooleanUnionOfSpheresOneThread)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// On eight threads, for the figures beside those of one and of every core.
void BM_BooleanUnionOfSpheresEightThreads(benchmark::State& state)
{
    UnionOfSpheres(state, 8);
}
BENCHMARK(BM_BooleanUnionOfSpheresEightThreads)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The goal beside its ratio, from the unions above in this process (run with them: its
// name has "Union" in it too): the median union on every usable core against the median
// on one thread, and the median on eight threads beside them.
void BM_UnionGoalOnEveryCore(benchmark::State& state)
{
    for (auto _ : state) {}
    const double all = Median(UnionTimes()[0]);
    const double one = Median(UnionTimes()[1]);
    state.counters["cores"] = static_cast<double>(Vreo::Utils::UsableCores());
    state.counters["allCoresMs"] = all;
    state.counters["oneThreadMs"] = one;
    state.counters["faster"] = all > 0.0 ? one / all : 0.0;
    const double eight = Median(UnionTimes()[8]);
    state.counters["eightThreadsMs"] = eight;
    state.counters["fasterOnEight"] = eight > 0.0 ? one / eight : 0.0;
    state.counters["goalFaster"] = 4.0;
}
BENCHMARK(BM_UnionGoalOnEveryCore)->Iterations(1);

// A - B on two 20,480-face icospheres, and A - (A - B): the second meets A's own faces.
const Mesh& IcoA()
{
    static const Mesh mesh = Mirrored(MeshFixtures::Icosphere(5, 10.0f));
    return mesh;
}
const Mesh& IcoB()
{
    static const Mesh mesh = Mirrored(MeshFixtures::Icosphere(5, 10.0f, Point(7, 1, 2)));
    return mesh;
}

// The result's checks, and the work that sets the time: the candidate face pairs
// and the crossed faces the areas are built for.
void CountWork(benchmark::State& state, const MeshBoolean& job)
{
    size_t pairs = 0;
    for (const auto& entry : job.Candidates())
        pairs += entry.second.size();
    state.counters["closed"] = job.ResultClosed() ? 1 : 0;
    state.counters["volume"] = InwardVolume(job.ResultVertices(), job.ResultFaces());
    state.counters["digest"] = ResultDigest(job.ResultVertices(), job.ResultFaces());
    state.counters["candidatePairs"] = static_cast<double>(pairs);
    state.counters["crossedFaces"] = static_cast<double>(job.FaceRecords().size());
}

void BM_BooleanDifferenceOfIcospheres(benchmark::State& state)
{
    for (auto _ : state) {
        MeshBoolean job(1.1920928955078125e-7);
        job.SetParameters(Operand(IcoA()), Operand(IcoB()), 1);
        job.Run(nullptr);
        state.PauseTiming();
        CountWork(state, job);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BooleanDifferenceOfIcospheres)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_BooleanDifferenceWithOwnDifference(benchmark::State& state)
{
    MeshBoolean first(1.1920928955078125e-7);
    first.SetParameters(Operand(IcoA()), Operand(IcoB()), 1);
    first.Run(nullptr);
    Mesh rest;
    rest.vertices = first.ResultVertices();
    rest.faces = first.ResultFaces();
    for (auto _ : state) {
        MeshBoolean job(1.1920928955078125e-7);
        job.SetParameters(Operand(IcoA()), Operand(rest), 1);
        job.Run(nullptr);
        state.PauseTiming();
        CountWork(state, job);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BooleanDifferenceWithOwnDifference)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// A plate in z = 0 with a round hole of 1000 edges (radius 20), n in its plane.
Mesh HolePlate(int segments)
{
    Mesh mesh;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * pi * i / segments;
        mesh.AddVertex(Point(static_cast<float>(20 * std::cos(a)), static_cast<float>(20 * std::sin(a)), 0));
        mesh.AddVertex(Point(static_cast<float>(22 * std::cos(a)), static_cast<float>(22 * std::sin(a)), 0));
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % segments), d = 2 * ((i + 1) % segments) + 1;
        mesh.AddFace(a, b, d);
        mesh.AddFace(a, d, c);
    }
    return mesh;
}

void BM_FrontOnRoundHole(benchmark::State& state)
{
    const Mesh plate = HolePlate(1000);
    for (auto _ : state) {
        MeshHoleFilling job;
        job.SetSource(plate.vertices.data(), plate.VertexCount(), plate.faces.data(), plate.FaceCount());
        job.LoadSource();
        Vreo::Math::Plane plane;
        plane.Set(Point(), Point(1, 0, 0));
        job.SetPickedPlane(plane);
        job.InitConnections();
        job.BuildConnections();
        std::vector<HoleBorderEdge> border;
        std::vector<ClosedShape> shapes;
        job.FindSingleEdges(border);
        job.FindClosedShapes(border, shapes);
        bool closed = false;
        for (ClosedShape& s : shapes) {
            if (job.Vertices()[static_cast<size_t>(s.front().start)].vertex.position.Length() < 21.0f)
                closed = job.FillEdgesClosedShape(s);
        }
        // The digest of the result is not part of the time.
        state.PauseTiming();
        state.counters["closed"] = closed ? 1 : 0;
        state.counters["faces"] = static_cast<double>(job.Faces().size() - plate.faces.size());
        std::vector<Vreo::Geometry::MeshVertex> vertices;
        std::vector<Vreo::Geometry::MeshFace> faces;
        for (const auto& v : job.Vertices())
            vertices.push_back(v.vertex);
        for (const auto& f : job.Faces()) {
            if (!f.removed)
                faces.push_back(f.face);
        }
        state.counters["digest"] = ResultDigest(vertices, faces);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrontOnRoundHole)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

#ifdef MIROVA_BENCH_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using SurfaceMesh = CGAL::Surface_mesh<Kernel::Point_3>;

// The outward-wound fixture as a CGAL mesh of kernel K.
template <typename K>
CGAL::Surface_mesh<typename K::Point_3> ToCgal(const Mesh& mesh)
{
    CGAL::Surface_mesh<typename K::Point_3> out;
    std::vector<typename CGAL::Surface_mesh<typename K::Point_3>::Vertex_index> index;
    for (const auto& v : mesh.vertices)
        index.push_back(out.add_vertex(typename K::Point_3(v.position.x, v.position.y, v.position.z)));
    for (const auto& f : mesh.faces)
        out.add_face(index[f.vertices[0]], index[f.vertices[1]], index[f.vertices[2]]);
    return out;
}

// Volume of an outward-wound CGAL mesh, summed in doubles like ours.
template <typename MeshType>
double OutwardVolume(const MeshType& mesh)
{
    double sum = 0.0;
    for (auto f : mesh.faces()) {
        double p[3][3];
        int i = 0;
        for (auto v : CGAL::vertices_around_face(mesh.halfedge(f), mesh)) {
            if (i < 3) {
                const auto& q = mesh.point(v);
                p[i][0] = CGAL::to_double(q.x());
                p[i][1] = CGAL::to_double(q.y());
                p[i][2] = CGAL::to_double(q.z());
            }
            ++i;
        }
        if (i != 3)
            continue;
        sum += p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) - p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
               p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0]);
    }
    return sum / 6.0;
}

// CGAL's union with kernel K (Epick: exact predicates; Epeck: exact constructions too).
template <typename K>
void CgalUnionOfSpheres(benchmark::State& state)
{
    using CgalMesh = CGAL::Surface_mesh<typename K::Point_3>;
    const int segments = SphereSegments();
    const CgalMesh a = ToCgal<K>(MeshFixtures::UvSphere(segments, segments / 2 + 1, 10.0f, Point(0, 0, 0)));
    const CgalMesh b = ToCgal<K>(MeshFixtures::UvSphere(segments, segments / 2 + 1, 10.0f, Point(10, 0.013f, 0.021f)));
    for (auto _ : state) {
        state.PauseTiming();
        CgalMesh ca = a;
        CgalMesh cb = b;
        CgalMesh result;
        state.ResumeTiming();
        const bool ok = CGAL::Polygon_mesh_processing::corefine_and_compute_union(ca, cb, result);
        state.PauseTiming();
        state.counters["ok"] = ok ? 1 : 0;
        state.counters["faces"] = static_cast<double>(result.number_of_faces());
        state.counters["closed"] = CGAL::is_closed(result) ? 1 : 0;
        state.counters["volume"] = OutwardVolume(result);
        state.ResumeTiming();
    }
}

void BM_CgalUnionOfSpheres(benchmark::State& state)
{
    CgalUnionOfSpheres<Kernel>(state);
}
BENCHMARK(BM_CgalUnionOfSpheres)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_CgalExactUnionOfSpheres(benchmark::State& state)
{
    CgalUnionOfSpheres<CGAL::Exact_predicates_exact_constructions_kernel>(state);
}
BENCHMARK(BM_CgalExactUnionOfSpheres)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Whether the mesh has no border edge inside the hole's radius (the outer rim of the plate stays open).
bool HoleClosed(const SurfaceMesh& m)
{
    for (auto h : m.halfedges()) {
        if (m.is_border(h) && CGAL::squared_distance(m.point(m.target(h)), Kernel::Point_3(0, 0, 0)) < 21.0 * 21.0)
            return false;
    }
    return true;
}

// CGAL's refine-and-fair fill of the round hole; densityFactor 0 keeps CGAL's default density.
void CgalFairRoundHole(benchmark::State& state, double densityFactor)
{
    const Mesh plate = HolePlate(1000);
    for (auto _ : state) {
        state.PauseTiming();
        SurfaceMesh m = ToCgal<Kernel>(plate);
        SurfaceMesh::Halfedge_index border;
        for (auto h : m.halfedges()) {
            if (m.is_border(h) && CGAL::squared_distance(m.point(m.target(h)), Kernel::Point_3(0, 0, 0)) < 21.0 * 21.0) {
                border = h;
                break;
            }
        }
        std::vector<SurfaceMesh::Face_index> faces;
        std::vector<SurfaceMesh::Vertex_index> vertices;
        state.ResumeTiming();
        bool faired = false;
        if (densityFactor > 0.0) {
            faired = std::get<0>(CGAL::Polygon_mesh_processing::triangulate_refine_and_fair_hole(
                m, border, std::back_inserter(faces), std::back_inserter(vertices),
                CGAL::parameters::density_control_factor(densityFactor)));
        } else {
            faired = std::get<0>(CGAL::Polygon_mesh_processing::triangulate_refine_and_fair_hole(
                m, border, std::back_inserter(faces), std::back_inserter(vertices)));
        }
        state.PauseTiming();
        state.counters["faired"] = faired ? 1 : 0;
        state.counters["faces"] = static_cast<double>(faces.size());
        state.counters["closed"] = HoleClosed(m) && CGAL::is_valid_polygon_mesh(m) ? 1 : 0;
        state.ResumeTiming();
    }
}

void BM_CgalFairRoundHole(benchmark::State& state)
{
    CgalFairRoundHole(state, 0.0);
}
BENCHMARK(BM_CgalFairRoundHole)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The same fill refined to about as many faces as our front makes (127,576).
double DenseFactor()
{
    const char* value = std::getenv("MIROVA_BENCH_DENSITY");
    const double factor = value != nullptr ? std::atof(value) : 0.0;
    return factor > 0.0 ? factor : 10.9;
}

void BM_CgalFairRoundHoleDense(benchmark::State& state)
{
    CgalFairRoundHole(state, DenseFactor());
    state.counters["density"] = DenseFactor();
}
BENCHMARK(BM_CgalFairRoundHoleDense)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
#endif

} // namespace
