// The occlusion and collision jobs of the model document against nanoflann's
// kd-tree radius search and FCL's collide, on generated jaws and teeth.
//
//   Occlusion/Full/*      two 500k-triangle jaws 0.2 to 1 mm apart: the whole
//                         job, and nanoflann finding the vertex pairs within
//                         1.5 mm both ways (tree builds included)
//   Occlusion/Partial     the job again after one 20k-triangle tooth moved
//   Collisions/*          32 teeth of 20k triangles: the job, and FCL collide
//                         with all contacts on every pair (BVHModel<OBBRSS>
//                         built in the timing)
//   CloseApart/*          a pair 0.2 mm apart: IsObjectsColliding, and FCL's
//                         boolean collide on prebuilt models
// Run with --benchmark_repetitions=3 and compare the medians.

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/matrix.h"
#include "meshkernels/meshfixtures.h"

#include "jawsheets.h"

#include <benchmark/benchmark.h>
#include <fcl/fcl.h>
#include <nanoflann.hpp>

#include <cmath>
#include <memory>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

using JawSheets::AddObject;
using JawSheets::Sheet;

// Two 500k-triangle jaws: the lower one flat at 0, the upper one 0.2 to 1 mm above, facing down.
constexpr int kJawSide = 500;
// With 500 vertices a side there are 499 x 499 cells of two triangles, 498,002 in all, at a
// spacing of about 0.2 mm.
constexpr float kJawSize = 100.0f;

// The product of sine and cosine lies between -1 and 1, so the height runs from 0.2 to 1.0; at the
// origin it is 0.6.
float Gap(float x, float y)
{
    return 0.6f + 0.4f * std::sin(x / 3.0f) * std::cos(y / 3.0f);
}

// The document is a member with its own initializer, so it exists before the constructor body adds
// objects to it.
struct OcclusionScene
{
    OcclusionScene()
    {
        // Half the size to each side puts the middle of both jaws at the origin, where the tooth
        // sheet starts.
        const Point corner(-kJawSize / 2, -kJawSize / 2, 0.0f);
        upper = AddObject(document, 0x0100, Sheet(kJawSide, kJawSize, corner, true, Gap));
        // The lower jaw ripples by up to 0.05 either way, so the vertical gap to the upper one
        // stays between 0.15 and 1.05, within the 1.5 reach of the search.
        lower = AddObject(document, 0x10100,
                          Sheet(kJawSide, kJawSize, corner, false, [](float x, float) { return 0.05f * std::sin(x); }));
        // A tooth of 20k triangles between the jaws.
        tooth = AddObject(document, 0x0B00, Sheet(100, 10.0f, Point(0, 0, 0), true,
                                                  [](float x, float y) { return 0.3f + 0.1f * std::sin(x + y); }));
    }
    Geometry document{nullptr};
    GeometryObject* upper;
    GeometryObject* lower;
    GeometryObject* tooth;
};

// One scene serves the occlusion benchmarks, so the tooth's position and the results in the
// document carry over from one to the next.
OcclusionScene& Scene()
{
    static OcclusionScene scene;
    return scene;
}

// Vertices of the object that found a partner within the reach (alpha below 10).
double Reached(const GeometryObject& object)
{
    double count = 0;
    for (uint32_t i = 0; i < object.vertexCount; ++i)
        count += object.vertices[i].color.a < 10.0f ? 1 : 0;
    return count;
}

void Occlusion_Full_Job(benchmark::State& state)
{
    OcclusionScene& scene = Scene();
    for (auto _ : state) {
        // The set is emptied before each run so that the whole job is timed and not an update for
        // listed objects.
        scene.document.occlusionRecomputeSet.clear();
        scene.document.ThreadCalculateOcclusion();
    }
    state.counters["reached"] = Reached(*scene.upper) + Reached(*scene.lower);

}

void Occlusion_Partial(benchmark::State& state)
{
    OcclusionScene& scene = Scene();
    scene.document.occlusionRecomputeSet.clear();
    // A full run outside the timing gives the partial runs complete results to update.
    scene.document.ThreadCalculateOcclusion();
    float shift = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        // The shift switches between 0.05 and 0, so the tooth really moves in each pass. It is set
        // on a fresh matrix and does not add up; after an even number of passes the tooth is back
        // at 0.
        shift = shift == 0.0f ? 0.05f : 0.0f;
        Vreo::Math::Matrix moved;
        moved.Translate(shift, 0.0f, 0.0f);
        scene.tooth->SetMatrix(moved);
        // Names the moved tooth alone, which makes the next run a partial one.
        scene.document.occlusionRecomputeSet = {scene.tooth->GetTypeCode()};
        state.ResumeTiming();
        scene.document.ThreadCalculateOcclusion();
    }
}

// World positions of an object's vertices for nanoflann.
struct Cloud
{
    std::vector<Point> points;
    size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(size_t i, size_t dim) const
    {
        return dim == 0 ? points[i].x : (dim == 1 ? points[i].y : points[i].z);
    }
    // Returning false tells nanoflann to work out the bounding box from the points itself.
    template <class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }
};
using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3, uint32_t>;

// The positions are copied in world coordinates, so distances between two objects can be compared
// directly. A later move of the object does not show in the cloud.
Cloud WorldCloud(const Geometry& document, const GeometryObject& object)
{
    Cloud cloud;
    const Vreo::Math::Matrix world = document.GetOcclusionWorldMatrix(&object);
    cloud.points.reserve(object.vertexCount);
    for (uint32_t i = 0; i < object.vertexCount; ++i)
        cloud.points.push_back(object.vertices[i].position.Transform(world));
    return cloud;
}

// Pairs within the reach, queried from every vertex of each jaw into the other's tree.
size_t RadiusPairs(const Cloud& a, const Cloud& b, size_t& reached)
{
    // The tree refers to the cloud without copying it, so b must outlive it. It is made inside
    // this function, so its cost is part of each timed pass.
    KdTree tree(3, b, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    std::vector<std::pair<uint32_t, float>> found;
    // An error bound of 0 keeps the search exact, and the results stay unsorted because only their
    // number is used.
    nanoflann::SearchParams params(32, 0.0f, false);
    size_t pairs = 0;
    for (const Point& p : a.points) {
        const float query[3] = {p.x, p.y, p.z};
        // The L2 metric works with squared distances, so the radius is passed squared: 1.5 mm
        // becomes 2.25.
        const size_t n = tree.radiusSearch(query, 1.5f * 1.5f, found, params);
        pairs += n;
        // Adds to the caller's count without clearing it, so the two calls of a pass sum up both
        // jaws and the caller must set it to zero first.
        reached += n > 0 ? 1 : 0;
    }
    return pairs;
}

void Occlusion_Full_Nanoflann(benchmark::State& state)
{
    OcclusionScene& scene = Scene();
    const Cloud upper = WorldCloud(scene.document, *scene.upper);
    const Cloud lower = WorldCloud(scene.document, *scene.lower);
    size_t pairs = 0;
    size_t reached = 0;
    for (auto _ : state) {
        reached = 0;
        // Searching both ways counts a pair of vertices twice, once from each side.
        pairs = RadiusPairs(upper, lower, reached) + RadiusPairs(lower, upper, reached);
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["reached"] = static_cast<double>(reached);
}

// 32 teeth of 20480 triangles, 16 per jaw in a row; neighbours overlap by 0.2 mm.
struct TeethScene
{
    TeethScene()
    {
        const int fdi[4] = {11, 21, 31, 41};
        int slot = 0;
        for (int jaw = 0; jaw < 2; ++jaw) {
            for (int quadrant = 0; quadrant < 2; ++quadrant) {
                for (int k = 0; k < 8; ++k, ++slot) {
                    // The second jaw's first quadrant starts at 31, so k = 3 gives tooth 34.
                    const int number = fdi[jaw * 2 + quadrant] + k;
                    // Spheres of radius 4 at a spacing of 7.8 overlap by 8 - 7.8 = 0.2. The
                    // remainder starts the second jaw's row at x = 0 again, and the heights of 10
                    // and -10 leave 12 mm between the jaws, so teeth of different jaws do not
                    // touch.
                    const Point centre(7.8f * (slot % 16), 0.0f, jaw == 0 ? 10.0f : -10.0f);
                    // The tooth number sits above the low eight bits: 11 gives 0x0B00, and 31 in
                    // the second jaw gives 0x11F00.
                    const int32_t code = (jaw == 0 ? 0 : 0x10000) + (number << 8);
                    teeth.push_back(AddObject(document, code, MeshFixtures::Icosphere(5, 4.0f, centre)));
                }
            }
        }
        // A pair 0.2 mm apart.
        apartA = AddObject(apartDocument, 0x20001, MeshFixtures::Icosphere(5, 4.0f, Point(0, 0, 0)));
        // The centres are 8.2 apart and the radii add up to 8, which leaves the gap of 0.2.
        apartB = AddObject(apartDocument, 0x20002, MeshFixtures::Icosphere(5, 4.0f, Point(8.2f, 0, 0)));
    }
    Geometry document{nullptr};
    std::vector<GeometryObject*> teeth;
    // The pair has a document of its own, so it adds nothing to the collision job over the teeth.
    Geometry apartDocument{nullptr};
    GeometryObject* apartA;
    GeometryObject* apartB;
};

TeethScene& Teeth()
{
    static TeethScene scene;
    return scene;
}

void Collisions_Job(benchmark::State& state)
{
    TeethScene& scene = Teeth();
    for (auto _ : state)
        scene.document.ThreadCalculateCollisions();
    state.counters["triangles"] = scene.document.collisionTriangleCount;
}

using Model = fcl::BVHModel<fcl::OBBRSSd>;

// The world matrix is applied to the vertices themselves, so the collision objects made from the
// model need no transform of their own.
std::shared_ptr<Model> BuildModel(const GeometryObject& object, const Vreo::Math::Matrix& world)
{
    std::vector<fcl::Vector3d> points;
    points.reserve(object.vertexCount);
    for (uint32_t i = 0; i < object.vertexCount; ++i) {
        const Point p = object.vertices[i].position.Transform(world);
        points.emplace_back(p.x, p.y, p.z);
    }
    std::vector<fcl::Triangle> triangles;
    triangles.reserve(object.faceCount);
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const auto& v = object.faces[f].vertices;
        triangles.emplace_back(v[0], v[1], v[2]);
    }
    auto model = std::make_shared<Model>();
    // FCL takes the triangle count first and the vertex count second. The geometry must be added
    // between beginModel and endModel, and endModel builds the box hierarchy.
    model->beginModel(static_cast<int>(object.faceCount), static_cast<int>(object.vertexCount));
    model->addSubModel(points, triangles);
    model->endModel();
    return model;
}

void Collisions_Fcl(benchmark::State& state)
{
    TeethScene& scene = Teeth();
    size_t contacts = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<fcl::CollisionObjectd>> objects;
        for (const GeometryObject* tooth : scene.teeth)
            objects.push_back(std::make_unique<fcl::CollisionObjectd>(
                BuildModel(*tooth, scene.document.GetOcclusionWorldMatrix(tooth))));
        contacts = 0;
        // FCL stops at the requested number of contacts, which is one by default, so the limit is
        // set very high to collect them all. The false leaves out contact points and normals.
        fcl::CollisionRequestd request(100000000, false);
        for (size_t i = 0; i < objects.size(); ++i) {
            // Starting at i + 1 visits each pair once and no tooth against itself: 32 teeth make
            // 32 x 31 / 2 = 496 pairs.
            for (size_t j = i + 1; j < objects.size(); ++j) {
                fcl::CollisionResultd result;
                fcl::collide(objects[i].get(), objects[j].get(), request, result);
                contacts += result.numContacts();
            }
        }
        benchmark::DoNotOptimize(contacts);
    }
    // A contact joins one triangle of each tooth, hence the factor 2. A triangle with several
    // contacts is counted once for each.
    state.counters["triangles"] = 2.0 * static_cast<double>(contacts);
}

void CloseApart_IsObjectsColliding(benchmark::State& state)
{
    TeethScene& scene = Teeth();
    // A first call outside the timing, so anything it prepares for later calls is left out of the
    // figure.
    bool colliding = scene.apartDocument.IsObjectsColliding(scene.apartA, scene.apartB);
    for (auto _ : state) {
        colliding = scene.apartDocument.IsObjectsColliding(scene.apartA, scene.apartB);
        benchmark::DoNotOptimize(colliding);
    }
    state.counters["colliding"] = colliding ? 1 : 0;
}

void CloseApart_Fcl(benchmark::State& state)
{
    TeethScene& scene = Teeth();
    fcl::CollisionObjectd a(BuildModel(*scene.apartA, scene.apartDocument.GetOcclusionWorldMatrix(scene.apartA)));
    fcl::CollisionObjectd b(BuildModel(*scene.apartB, scene.apartDocument.GetOcclusionWorldMatrix(scene.apartB)));
    // The default request asks for a single contact, which is enough for a yes or no answer.
    fcl::CollisionRequestd request;
    bool colliding = false;
    for (auto _ : state) {
        // A new result for each pass, since contacts of the previous pass would otherwise still be
        // in it.
        fcl::CollisionResultd result;
        fcl::collide(&a, &b, request, result);
        colliding = result.isCollision();
        benchmark::DoNotOptimize(colliding);
    }
    state.counters["colliding"] = colliding ? 1 : 0;
}

} // namespace

BENCHMARK(Occlusion_Full_Job)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Occlusion_Full_Nanoflann)->Unit(benchmark::kMillisecond)->Iterations(2);
// Four passes are an even number, so each repetition leaves the tooth at shift 0.
BENCHMARK(Occlusion_Partial)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(Collisions_Job)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Collisions_Fcl)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CloseApart_IsObjectsColliding)->Unit(benchmark::kMillisecond)->Iterations(1);
// No fixed number of passes here: the library chooses one that gives a steady time for so short a
// call.
BENCHMARK(CloseApart_Fcl)->Unit(benchmark::kMicrosecond);

// Supplies main, so a program with this file must not define another.
BENCHMARK_MAIN();
