// Teeth placed on a wire with the collision spacing: 14 upper teeth of 20480
// triangles on a straight 160 mm wire, their widths short of the crowns, so
// every neighbour first collides. Run with --benchmark_repetitions=5 and read
// the medians.
//
//   TeethOnWires/Reset       RefreshTeethCollisions with check and reset
//   TeethOnWires/Replay/Ours the spacing's collision tests of that run replayed
//                            on the same pairs and placements: IsObjectsColliding's
//                            kernel on the placed meshes
//   TeethOnWires/Replay/Fcl  FCL's boolean collide on the same placements
//                            (BVHModel<OBBRSS> built before the timing)

#include "geometry/arches/arch.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "meshkernels/meshcollision.h"

#include "jawsheets.h"

#include <benchmark/benchmark.h>
#include <fcl/fcl.h>

#include <cmath>
#include <memory>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Measures how long it takes to space teeth along a straight wire, and how much of that the
// collision tests cost with two different kernels. TheScene sets up arch, teeth, brackets and
// widths once, and Reset times the document's whole spacing run. Replay repeats that run, takes
// the stored gaps and final placements from the document and walks each neighbouring pair again,
// recording each test. ReplayOurs and ReplayFcl then time that one recorded list, so both answer
// the same questions in the same order.
constexpr float kRadius = 4.0f;     // crowns 8 mm across
constexpr float kWidth = 5.0f;      // width measurements: gaps of 7 mm at first
constexpr float kCoarse = 0.2f;
// An eighth of the coarse step, so about eight fine steps cover the stretch between the last
// colliding coarse gap and the first free one.
constexpr float kFine = 0.025f;

// The teeth array is indexed by tooth index, not by position in order; slots without a tooth, such
// as 7 and 15, stay null.
struct Scene
{
    Document document{nullptr};
    std::vector<int32_t> order; // each side from the anchor outwards
    GeometryObject* teeth[32] = {};
};

Scene& TheScene()
{
    static Scene* scene = [] {
        auto* s = new Scene;
        Document& d = s->document;
        d.upperArch = std::make_unique<Vreo::Arches::ArchMaxilla>(nullptr);
        // Drops whatever shapes the arch came with, so that the straight wire pushed below is the
        // one at index 0, which currentShape selects.
        d.upperArch->shapes.clear();
        Vreo::Arches::ArchShape shape;
        shape.points = {Point(-80, 0, 0), Point(0, 0, 0), Point(80, 0, 0)};
        d.upperArch->shapes.push_back(shape);
        d.upperArch->currentShape = 0;
        d.upperArch->scale = Point(1, 1, 1);
        d.parameters.bracketsOnWires = true;
        for (int32_t tooth : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}) {
            GeometryObject* object = JawSheets::AddObject(d, Document::GetObjectTypeOfTooth(tooth),
                                                          MeshFixtures::Icosphere(5, kRadius, Point()));
            s->teeth[tooth] = object;
            Vreo::Brackets::Bracket& b = d.brackets[tooth];
            b.settings.toothIndex = tooth;
            b.settings.bracketNr = tooth;
            b.settings.used = b.settings.fitted = b.settings.placed = true;
            b.settings.libraryId = 12345;
            b.settings.placementPoints[0].point = Point(0, 1, 0);
            b.settings.placementPoints[1].point = Point(0, 1, 0);
            b.settings.placementPoints[2].point = Point(0, -1, 0);
            b.settings.placementPoints[3].point = Point(0, 1, -1);
            auto* measurement = new Vreo::Measurements::PointToPointMeasurement(&d, 0);
            measurement->data.points[0].point = Point(0, 0, 0);
            // The two points lie kWidth apart, which makes the measured width 5 although the
            // sphere is 8 across. This shortfall is what lets neighbours collide at the first gap.
            measurement->data.points[1].point = Point(0, kWidth, 0);
            measurement->data.picked[0] = measurement->data.picked[1] = true;
            d.toothMeasurements[tooth] = measurement;
        }
        s->order = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
        return s;
    }();
    return *scene;
}

void Reset(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        // Puts the gaps back to -1, so that an iteration does not start from the gaps the one
        // before it stored.
        for (int32_t tooth : scene.order)
            scene.document.brackets[tooth].settings.distanceToPrevious = -1.0f;
        scene.document.RefreshTeethCollisions(true, true, nullptr);
        // Empties the history, so that nothing recorded in one run is carried into the next. This
        // too lies within the timed loop.
        Vreo::History::HistoryManager::Instance().Clear();
    }
    // Tooth 14 is the outermost of its side and the last in order, so its gap shows whether the
    // run got to the end of the row.
    state.counters["last_gap"] = scene.document.brackets[14].settings.distanceToPrevious;
}
BENCHMARK(Reset)->Name("TeethOnWires/Reset")->Unit(benchmark::kMillisecond)->Iterations(1);

// Gives the full placement of an object as the product of its indirect matrix, the global matrix
// and its own transform. Matrix products depend on their order, so the factors must not be
// swapped.
Matrix Placed(Document& d, const GeometryObject* object)
{
    const Vreo::Geometry::GeometryObjectIndirectMatrix indirect(&d, Vreo::Geometry::GeometryObjectIndirectMatrix::kAll);
    Matrix m = indirect.GetMatrixForObject(object);
    m.Multiply(d.parameters.globalMatrix);
    m.Multiply(object->GetTransform());
    return m;
}

// One collision test of the spacing: the tooth shifted by dx along the wire
// from its final place, next to its fixed neighbour.
struct Test
{
    // Both tooth fields are tooth indices, so they can be used directly on Scene::teeth and on the
    // model array of ReplayFcl.
    int32_t previous;
    int32_t tooth;
    Matrix previousMatrix;
    Matrix toothMatrix;
};

bool Collide(GeometryObject* a, const Matrix& ma, GeometryObject* b, const Matrix& mb)
{
    // The trees are held in locals until the test is over because PlacedMesh gets only bare
    // pointers to them. Fetching them is part of the time in ReplayOurs, while ReplayFcl builds
    // its models beforehand.
    const auto treeA = Vreo::Geometry::CollisionTrees::Of(*a);
    const auto treeB = Vreo::Geometry::CollisionTrees::Of(*b);
    const Vreo::Geometry::MeshKernels::PlacedMesh pa{a->GetBoundBoxTree(), a->vertices.get(), a->vertexCount,
                                                     a->faces.get(), a->faceCount, ma, treeA.get()};
    const Vreo::Geometry::MeshKernels::PlacedMesh pb{b->GetBoundBoxTree(), b->vertices.get(), b->vertexCount,
                                                     b->faces.get(), b->faceCount, mb, treeB.get()};
    return Vreo::Geometry::MeshKernels::IsMeshColliding(pa, pb);
}

// The spacing's tests of a reset run, walked again on the straight wire from
// the reset's first gap (0.3 of 0.7 (w + w')): 0.2 mm steps until free, then
// 0.025 mm steps from the last colliding gap until free. "mismatched" counts
// the pairs whose walk does not end at the gap the run stored.
struct Replayed
{
    std::vector<Test> tests;
    int mismatched = 0;
};

// Walks the pairs on the first call only and hands out the same list afterwards. The walk needs
// the gaps of a finished run, so it makes one itself instead of relying on Reset having run
// before.
Replayed& Replay()
{
    static Replayed* replayed = [] {
        auto* out = new Replayed;
        Scene& scene = TheScene();
        Document& d = scene.document;
        for (int32_t tooth : scene.order)
            d.brackets[tooth].settings.distanceToPrevious = -1.0f;
        d.RefreshTeethCollisions(true, true, nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        // Neighbours from the middle outwards, the fixed tooth first. The pair {0, 8} joins the
        // two sides; 7 is left out because it has no tooth.
        const int32_t pairs[][2] = {{0, 1}, {1, 2},  {2, 3},   {3, 4},   {4, 5},   {5, 6},  {0, 8},
                                    {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}};
        for (const auto& pair : pairs) {
            GeometryObject* a = scene.teeth[pair[0]];
            GeometryObject* b = scene.teeth[pair[1]];
            const float finalGap = d.brackets[pair[1]].settings.distanceToPrevious;
            const Matrix ma = Placed(d, a);
            const Matrix mb = Placed(d, b);
            // The direction along x that leads from the fixed tooth to the moved one, so that a
            // larger gap parts them on either side of the middle.
            const float away = Point().Transform(mb).x > Point().Transform(ma).x ? 1.0f : -1.0f;
            // Tests one gap and records it at the same time, so each call adds an entry to the
            // list. The shift is relative to the final place: at(finalGap) leaves the tooth where
            // the run put it.
            const auto at = [&](float gap) {
                Matrix shifted;
                shifted.Translate(away * (gap - finalGap), 0.0f, 0.0f);
                shifted.Multiply(mb);
                out->tests.push_back({pair[0], pair[1], ma, shifted});
                return Collide(a, ma, b, shifted);
            };
            // Gives 0.3 * 0.7 * 10 = 2.1 for two widths of 5. If this gap is already free, the
            // pair contributes a single test.
            float gap = 0.3f * 0.7f * 2.0f * kWidth;
            if (at(gap)) {
                int steps = 0;
                // Looks one step ahead and moves on only while that step still collides, so gap
                // stays at the last colliding value. If 2.9 collides and 3.1 is free, it ends at
                // 2.9 and the fine walk starts at 2.925. The step count ends the walk should the
                // teeth never come free.
                while (at(gap + kCoarse) && ++steps < 100)
                    gap += kCoarse;
                gap += kFine;
                // Tests the gap itself instead of the next one, so it stops on the first free
                // value. The count runs on from the coarse walk, which makes 200 the limit for
                // both together.
                while (at(gap) && ++steps < 200)
                    gap += kFine;
            }
            // The tolerance absorbs the rounding of repeated float additions and is still far
            // below one fine step of 0.025.
            out->mismatched += std::fabs(gap - finalGap) > 1e-3f ? 1 : 0;
        }
        return out;
    }();
    return *replayed;
}

void ReplayOurs(benchmark::State& state)
{
    Scene& scene = TheScene();
    // Fetched before the loop, so the walk that fills the list on the first call is not timed.
    const std::vector<Test>& tests = Replay().tests;
    int colliding = 0;
    for (auto _ : state) {
        colliding = 0;
        for (const Test& t : tests)
            colliding +=
                Collide(scene.teeth[t.previous], t.previousMatrix, scene.teeth[t.tooth], t.toothMatrix) ? 1 : 0;
        benchmark::DoNotOptimize(colliding);
    }
    state.counters["tests"] = static_cast<double>(tests.size());
    state.counters["colliding"] = colliding;
    // Zero means that the walk ended at the stored gap for all pairs; otherwise the list is not
    // quite what the run tested.
    state.counters["mismatched"] = Replay().mismatched;
}
BENCHMARK(ReplayOurs)->Name("TeethOnWires/Replay/Ours")->Unit(benchmark::kMillisecond);

using Model = fcl::BVHModel<fcl::OBBRSSd>;

// Builds the FCL model from the unplaced vertices, so one model per tooth serves all its tests and
// only the transform changes.
std::shared_ptr<Model> LocalModel(const GeometryObject& object)
{
    std::vector<fcl::Vector3d> points;
    for (uint32_t i = 0; i < object.vertexCount; ++i) {
        const Point& p = object.vertices[i].position;
        points.emplace_back(p.x, p.y, p.z);
    }
    std::vector<fcl::Triangle> triangles;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const auto& v = object.faces[f].vertices;
        triangles.emplace_back(v[0], v[1], v[2]);
    }
    auto model = std::make_shared<Model>();
    // FCL takes the triangle count first and the vertex count second; both serve to size its
    // arrays in advance.
    model->beginModel(static_cast<int>(object.faceCount), static_cast<int>(object.vertexCount));
    model->addSubModel(points, triangles);
    model->endModel();
    return model;
}

// The same placement for FCL, read off the matrix by its images of the axes.
fcl::Transform3d ToFcl(const Matrix& m)
{
    const Point o = Point().Transform(m);
    // Taking off the image of the origin leaves the pure direction of each axis; otherwise the
    // translation would end up in the rotation columns as well.
    const Point axes[3] = {Point(1, 0, 0).Transform(m) - o, Point(0, 1, 0).Transform(m) - o,
                           Point(0, 0, 1).Transform(m) - o};
    fcl::Matrix3d r;
    for (int c = 0; c < 3; ++c)
        r.col(c) = fcl::Vector3d(axes[c].x, axes[c].y, axes[c].z);
    fcl::Transform3d t = fcl::Transform3d::Identity();
    // FCL treats its transform as rigid, so the placement must not contain a scale. Reading the
    // columns through Transform avoids relying on how Matrix stores its elements.
    t.linear() = r;
    t.translation() = fcl::Vector3d(o.x, o.y, o.z);
    return t;
}

void ReplayFcl(benchmark::State& state)
{
    Scene& scene = TheScene();
    const std::vector<Test>& tests = Replay().tests;
    std::shared_ptr<Model> models[32];
    for (int32_t tooth : scene.order)
        models[tooth] = LocalModel(*scene.teeth[tooth]);
    // Both lists run parallel to tests, and the conversion is done here to keep it out of the
    // time.
    std::vector<fcl::Transform3d> previous;
    std::vector<fcl::Transform3d> moved;
    for (const Test& t : tests) {
        previous.push_back(ToFcl(t.previousMatrix));
        moved.push_back(ToFcl(t.toothMatrix));
    }
    const fcl::CollisionRequestd request;
    int colliding = 0;
    for (auto _ : state) {
        colliding = 0;
        for (size_t i = 0; i < tests.size(); ++i) {
            fcl::CollisionResultd result;
            // The models are looked up by tooth index but the transforms by test number, since a
            // tooth appears in many tests with different placements.
            fcl::collide(models[tests[i].previous].get(), previous[i], models[tests[i].tooth].get(), moved[i],
                         request, result);
            colliding += result.isCollision() ? 1 : 0;
        }
        benchmark::DoNotOptimize(colliding);
    }
    state.counters["tests"] = static_cast<double>(tests.size());
    state.counters["colliding"] = colliding;
}
BENCHMARK(ReplayFcl)->Name("TeethOnWires/Replay/Fcl")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
