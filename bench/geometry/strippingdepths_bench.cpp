// The stripping depths of a model's set-up: 40 set-up sets (after the initial
// one) of 28 sphere teeth of 20,480 triangles each, neighbours overlapping by
// 0.2 mm in the first set and 0.02 mm more in each later one. Each iteration
// times the whole measurement (AlignersToothDistancesObject::
// calculateSetupDistances, as Study::CalculateSetupDistances runs it for a
// set-up model), then every penetration depth of the same pairs, in the same
// placements and argument order, timed alone (Mesh::CalculatePenetrationDept).
// Needs a GL context: run under
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/geometry/bench_strippingdepths
//
// The iteration time is the measurement's. Counters:
//   pairs             depth calls per measurement
//   run_ms            the measurement
//   sum_of_depths_ms  the depth calls timed alone, summed
//   max_depth_ms      the slowest single depth call
//   median_depth_ms, p99_depth_ms  of the single depth calls
//   run_over_sum      run_ms / sum_of_depths_ms

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/alignerstoothdistancesobject.h"
#include "jobs/meshalgorithms.h"
#include "math/matrix.h"
#include "meshkernels/meshfixtures.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <set>
#include <utility>
#include <vector>

using Vreo::Components::AlignersToothDistancesObject;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Document = Vreo::Geometry::Geometry;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kMeasuredSets = 40;
constexpr float kRadius = 4.0f;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The model: set 1 holds the initial placements (not measured), sets 2 to 41
// the set-up stages.
struct Model
{
    Document document{nullptr};
    std::vector<GeometryObject*> teeth;
    std::vector<int32_t> setIds;

    Model()
    {
        const MeshFixtures::Mesh sphere = MeshFixtures::Icosphere(5, kRadius);
        for (int index = 0; index < 32; ++index) {
            if (index % 8 == 7)
                continue;
            auto* tooth = new GeometryObject(&document, false);
            tooth->SetTypeCode(Document::GetObjectTypeOfTooth(index));
            tooth->CreateVertices(sphere.VertexCount());
            tooth->CreateFaces(sphere.FaceCount());
            std::copy(sphere.vertices.begin(), sphere.vertices.end(), tooth->vertices.get());
            std::copy(sphere.faces.begin(), sphere.faces.end(), tooth->faces.get());
            tooth->ResetBoundBox();
            tooth->AddObserver(&document);
            document.objects.push_back(tooth);
            teeth.push_back(tooth);
        }
        document.InitDefaultMatrixSets(); // sets 1 and 2
        setIds.push_back(2);
        while (static_cast<int>(setIds.size()) < kMeasuredSets)
            setIds.push_back(document.AddMatrixSet(L"Stage", nullptr));
        for (GeometryObject* tooth : teeth) {
            tooth->GetNamedMatrices().SetMatrix(1, Place(*tooth, 9.0f), nullptr);
            for (size_t s = 0; s < setIds.size(); ++s)
                tooth->GetNamedMatrices().SetMatrix(setIds[s], Place(*tooth, 7.8f - 0.02f * static_cast<float>(s)),
                                                    nullptr);
            tooth->SetMatrix(tooth->GetNamedMatrices().GetMatrix(1));
        }
    }

    // Both jaws in lines, the centrals of each side half a spacing off the middle.
    static Matrix Place(const GeometryObject& tooth, float spacing)
    {
        const int index = Document::ToothIndexOfTypeCode(tooth.GetTypeCode());
        const int position = index % 8;
        const float side = (index / 8) % 2 == 0 ? -1.0f : 1.0f;
        const float jaw = index < 16 ? 10.0f : -10.0f;
        Matrix m;
        m.Translate(side * (spacing * 0.5f + spacing * static_cast<float>(position)), 0.0f, jaw);
        return m;
    }

    // The pairs the measurement renders, per set, as (other, tooth) in its order.
    std::vector<std::vector<std::pair<GeometryObject*, GeometryObject*>>> DepthPairs()
    {
        std::vector<std::vector<std::pair<GeometryObject*, GeometryObject*>>> pairs;
        for (int32_t id : setIds) {
            document.ShowMatrixSet(id);
            std::set<std::pair<int32_t, int32_t>> seen;
            pairs.emplace_back();
            for (GeometryObject* tooth : teeth) {
                const int32_t code = tooth->GetTypeCode();
                for (GeometryObject* other : document.GetCollidingTeeth(code)) {
                    if (!document.IsObjectsColliding(other, tooth))
                        continue;
                    const int32_t otherCode = other->GetTypeCode();
                    if (seen.insert({std::min(code, otherCode), std::max(code, otherCode)}).second)
                        pairs.back().emplace_back(other, tooth);
                }
            }
        }
        document.ShowMatrixSet(1);
        return pairs;
    }
};

void StrippingDepths(benchmark::State& state)
{
    static Model* model = new Model(); // kept to the end of the process
    const auto pairs = model->DepthPairs();
    size_t pairCount = 0;
    for (const auto& set : pairs)
        pairCount += set.size();

    AlignersToothDistancesObject measure(&model->document);
    measure.calculateSetupDistances(); // makes the GL resources
    size_t measured = 0;
    for (const auto& record : measure.GetSetupResults())
        measured += record.distances.size();
    if (pairCount == 0 || measured != pairCount) {
        state.SkipWithError("the measurement renders other pairs than the benchmark");
        return;
    }

    double runMs = 0.0;
    double sumMs = 0.0;
    double maxMs = 0.0;
    float deepest = 0.0f;
    std::vector<double> singles;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        measure.calculateSetupDistances();
        const double run = Milliseconds(Clock::now() - start);
        runMs += run;
        state.SetIterationTime(run / 1000.0);

        // The same depth calls alone, with the stage the measurement sets.
        const auto steps = model->document.setup.stepRecord;
        model->document.setup.stepRecord.stage = 1000;
        model->document.setup.ApplyStepRecord();
        for (size_t s = 0; s < pairs.size(); ++s) {
            model->document.ShowMatrixSet(model->setIds[s]);
            for (const auto& pair : pairs[s]) {
                const Clock::time_point before = Clock::now();
                const float depth = Vreo::Mesh::CalculatePenetrationDept(pair.first, pair.second);
                const double one = Milliseconds(Clock::now() - before);
                benchmark::DoNotOptimize(depth);
                sumMs += one;
                maxMs = std::max(maxMs, one);
                singles.push_back(one);
                deepest = std::min(deepest, depth);
            }
        }
        model->document.ShowMatrixSet(1);
        model->document.setup.stepRecord = steps;
        model->document.setup.ApplyStepRecord();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pairs"] = static_cast<double>(pairCount);
    state.counters["run_ms"] = runMs / iterations;
    state.counters["sum_of_depths_ms"] = sumMs / iterations;
    state.counters["max_depth_ms"] = maxMs;
    std::sort(singles.begin(), singles.end());
    state.counters["median_depth_ms"] = singles[singles.size() / 2];
    state.counters["p99_depth_ms"] = singles[singles.size() * 99 / 100];
    state.counters["run_over_sum"] = sumMs > 0.0 ? runMs / sumMs : 0.0;
    state.counters["deepest"] = deepest;
}
BENCHMARK(StrippingDepths)
    ->Name("Stripping/Depths")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
