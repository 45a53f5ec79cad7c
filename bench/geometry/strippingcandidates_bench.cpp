// The candidate choice of the stripping depths: in each of 40 set-up stages
// of 28 teeth of about 20k triangles, every tooth's bound-box neighbours and
// the exact collision test of each pair (Geometry::GetCollidingTeeth and
// Geometry::IsObjectsColliding, as the stripping measurement asks them),
// beside FCL's boolean collide on BVHModel<OBBRSS> built beforehand for the
// same pairs in the same placements. Run with --benchmark_repetitions=5.
//
//   Stripping/Candidates/Document  the document's queries over the 40 stages
//   Stripping/Candidates/FCL       fcl::collide on the same pairs

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/matrix.h"
#include "meshkernels/meshfixtures.h"

#include <benchmark/benchmark.h>
// FCL's templates warn of their own Eigen temporaries.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <fcl/fcl.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Compares two ways of deciding which neighbouring teeth collide while a row of sphere teeth
// closes up stage by stage. The Scene constructor makes the teeth, one FCL model and a placement
// for each tooth in each stage; Show puts a stage into the document. Document_ times the box query
// together with the exact test. Fcl first lets CandidatePairs collect what the box query offers,
// then times only the collide calls on those pairs. Teeth, models and the placements of a stage
// share one index t.
constexpr int kStages = 40;
constexpr float kRadius = 4.0f;

// 28 sphere teeth (20480 triangles each) along both jaws; neighbours 7.8 mm
// apart in the first stage, a little closer in each later one.
struct Scene
{
    Document document{nullptr};
    std::vector<GeometryObject*> teeth;
    std::vector<std::vector<Matrix>> stages; // per stage, per tooth
    std::vector<std::shared_ptr<fcl::BVHModel<fcl::OBBRSSf>>> models;

    Scene()
    {
        const MeshFixtures::Mesh sphere = MeshFixtures::Icosphere(5, kRadius);
        // The model holds the sphere unplaced, and one instance serves all teeth because they have
        // the same mesh; the placement is set later on the collision objects.
        auto bvh = std::make_shared<fcl::BVHModel<fcl::OBBRSSf>>();
        std::vector<fcl::Vector3f> points;
        std::vector<fcl::Triangle> triangles;
        for (const auto& v : sphere.vertices)
            points.emplace_back(v.position.x, v.position.y, v.position.z);
        for (const auto& f : sphere.faces)
            triangles.emplace_back(f.vertices[0], f.vertices[1], f.vertices[2]);
        // FCL wants this order: geometry is added between beginModel and endModel, and endModel
        // builds the box hierarchy that collide walks.
        bvh->beginModel();
        bvh->addSubModel(points, triangles);
        bvh->endModel();
        for (int index = 0; index < 32; ++index) {
            // Leaves out the last slot of each group of eight, so 28 of the 32 indices get a
            // tooth.
            if (index % 8 == 7)
                continue;
            auto* tooth = new GeometryObject(&document, false);
            tooth->SetTypeCode(Document::GetObjectTypeOfTooth(index));
            FillMesh(tooth, sphere);
            tooth->AddObserver(&document);
            document.objects.push_back(tooth);
            teeth.push_back(tooth);
            models.push_back(bvh);
        }
        for (int stage = 0; stage < kStages; ++stage) {
            std::vector<Matrix> placed;
            // Runs from 7.8 in stage 0 to 7.02 in stage 39. With a sphere diameter of 8 the
            // neighbours overlap by nominally 0.2 at first and 0.98 at the end.
            const float spacing = 7.8f - 0.02f * static_cast<float>(stage);
            for (size_t t = 0; t < teeth.size(); ++t) {
                const int index = Document::ToothIndexOfTypeCode(teeth[t]->GetTypeCode());
                const int position = index % 8;
                const float side = (index / 8) % 2 == 0 ? -1.0f : 1.0f;
                // The jaws lie 20 apart and the radius is 4, so teeth of opposite jaws never
                // touch.
                const float jaw = index < 16 ? 10.0f : -10.0f;
                Matrix m;
                // The half spacing keeps the step across the middle equal to the others: in stage
                // 0 index 0 lies at x = -3.9, index 8 at 3.9 and index 1 at -11.7.
                m.Translate(side * (spacing * 0.5f + spacing * static_cast<float>(position)), 0.0f, jaw);
                placed.push_back(m);
            }
            stages.push_back(std::move(placed));
        }
    }

    static void FillMesh(GeometryObject* tooth, const MeshFixtures::Mesh& mesh)
    {
        // The arrays need their full size before the copies write into them, and the bound box is
        // reset last because the copies change the vertices.
        tooth->CreateVertices(mesh.VertexCount());
        tooth->CreateFaces(mesh.FaceCount());
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), tooth->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), tooth->faces.get());
        tooth->ResetBoundBox();
    }

    // The document's queries take no stage, so this must run before them. The stage is used as an
    // index unchecked and must lie in 0 to kStages - 1.
    void Show(int stage)
    {
        for (size_t t = 0; t < teeth.size(); ++t)
            teeth[t]->SetMatrix(stages[static_cast<size_t>(stage)][t]);
    }
};

Scene& GetScene()
{
    static Scene* scene = new Scene();
    return *scene;
}

// The pairs the document's box query offers, per stage.
std::vector<std::vector<std::pair<size_t, size_t>>> CandidatePairs(Scene& scene)
{
    std::vector<std::vector<std::pair<size_t, size_t>>> pairs(kStages);
    for (int stage = 0; stage < kStages; ++stage) {
        scene.Show(stage);
        for (size_t p = 0; p < scene.teeth.size(); ++p) {
            for (GeometryObject* q : scene.document.GetCollidingTeeth(scene.teeth[p]->GetTypeCode())) {
                // Turns the pointer back into the index t under which Fcl finds the collision
                // object.
                const size_t qi = static_cast<size_t>(std::find(scene.teeth.begin(), scene.teeth.end(), q) -
                                                      scene.teeth.begin());
                // Keeps the argument order of IsObjectsColliding(q, p) in Document_. A pair
                // offered from both of its teeth stays in twice, just as Document_ tests it twice.
                pairs[static_cast<size_t>(stage)].emplace_back(qi, p);
            }
        }
    }
    return pairs;
}

void Document_(benchmark::State& state)
{
    Scene& scene = GetScene();
    size_t colliding = 0;
    for (auto _ : state) {
        // Starting anew in each iteration makes the counter the result of one pass over the
        // stages, whatever number of iterations is run.
        colliding = 0;
        for (int stage = 0; stage < kStages; ++stage) {
            // Moving the teeth is kept out of the time; the box query below stays in it, unlike in
            // Fcl.
            state.PauseTiming();
            scene.Show(stage);
            state.ResumeTiming();
            for (GeometryObject* p : scene.teeth) {
                for (GeometryObject* q : scene.document.GetCollidingTeeth(p->GetTypeCode()))
                    colliding += scene.document.IsObjectsColliding(q, p) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(colliding);
    }
    state.counters["colliding"] = static_cast<double>(colliding);
}
BENCHMARK(Document_)->Name("Stripping/Candidates/Document")->Unit(benchmark::kMillisecond);

void Fcl(benchmark::State& state)
{
    Scene& scene = GetScene();
    // Collected before the timing, and it moves the document's teeth through all stages, leaving
    // them in the last one.
    const auto pairs = CandidatePairs(scene);
    std::vector<std::unique_ptr<fcl::CollisionObjectf>> objects;
    for (size_t t = 0; t < scene.teeth.size(); ++t)
        objects.push_back(std::make_unique<fcl::CollisionObjectf>(scene.models[t]));
    size_t colliding = 0;
    size_t tested = 0;
    for (auto _ : state) {
        colliding = 0;
        tested = 0;
        for (int stage = 0; stage < kStages; ++stage) {
            state.PauseTiming();
            for (size_t t = 0; t < objects.size(); ++t) {
                const Matrix& m = scene.stages[static_cast<size_t>(stage)][t];
                // Only the translation is taken over, which is enough because the constructor's
                // placements are pure translations. A rotation added there would be lost here.
                objects[t]->setTranslation(fcl::Vector3f(static_cast<float>(m.m[12]), static_cast<float>(m.m[13]),
                                                         static_cast<float>(m.m[14])));
                // FCL stores the world box with the object and setTranslation does not renew it,
                // so it has to follow each move.
                objects[t]->computeAABB();
            }
            state.ResumeTiming();
            for (const auto& pair : pairs[static_cast<size_t>(stage)]) {
                // By default FCL asks for a single contact without details, so the search can stop
                // at the first hit, which suits a yes or no answer.
                fcl::CollisionRequestf request;
                // A fresh result for each pair, since contacts gather in it and an earlier hit
                // would count again.
                fcl::CollisionResultf result;
                fcl::collide(objects[pair.first].get(), objects[pair.second].get(), request, result);
                colliding += result.isCollision() ? 1 : 0;
                ++tested;
            }
        }
        benchmark::DoNotOptimize(colliding);
    }
    state.counters["colliding"] = static_cast<double>(colliding);
    state.counters["pairs"] = static_cast<double>(tested);
}
BENCHMARK(Fcl)->Name("Stripping/Candidates/FCL")->Unit(benchmark::kMillisecond);

} // namespace
