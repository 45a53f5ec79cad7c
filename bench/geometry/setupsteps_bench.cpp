// The set-up steps job on 28 teeth that move and turn on the way to the
// set-up, about 1000 passes. Run with --benchmark_repetitions=5 and read the
// medians.
//
//   SetupSteps/Job       GeometryJobCalculateSetupSteps::DoThreadJob inline
//   SetupSteps/BareLoop  the same passes over the same tooth points with every
//                        stage's transform taken beforehand: the point
//                        transforms, distances and plane normals alone

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/geometryjobcalculatesetupsteps.h"
#include "math/plane.h"
#include "namedmatrices/namedmatricesstate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Vreo::Geometry::GeometryJobCalculateSetupSteps;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Both benchmarks give the job these same two limits. They must stay shared, because the bare loop
// replays the passes derived from the job's steps and is comparable only if the limits match.
constexpr float kDeviation = 0.5f;
constexpr float kAngle = 1.4f;

// 28 teeth (third molars left out), each moved 3..6 mm and turned 4..10 degrees.
Document& SetupDocument()
{
    // Built on the first call and kept for the whole process, so both benchmarks work on one
    // document and see any state the other leaves in it.
    static Document* document = [] {
        auto* d = new Document(nullptr);
        Vreo::NamedMatrices::NamedMatricesState sets;
        sets.names = {{1, L"Initial position"}, {2, L"Manual setup"}};
        sets.initialSetId = 1;
        sets.currentSetId = 2;
        d->SetNamedMatricesState(sets);
        for (int index = 0; index < 32; ++index) {
            // Skips 7, 15, 23 and 31, the last index in each group of eight, which leaves 28 of
            // 32.
            if (index % 8 == 7)
                continue;
            auto* object = new GeometryObject(d, false);
            object->SetTypeCode(Document::GetObjectTypeOfTooth(index));
            Matrix movement;
            movement.Translate(3.0f + 0.1f * index, 1.0f, 0.5f);
            movement.RotateZ(4.0f + 0.2f * index);
            object->SetMatrix(movement);
            // Set 1 is the initial set and holds the identity, while the object's own matrix holds
            // the full movement, so the tooth has a distance to cover between the two.
            object->GetNamedMatrices().SetMatrix(1, Matrix(), nullptr);
            d->objects.push_back(object);
            Vreo::Brackets::Bracket& record = d->brackets[index];
            record.settings.toothIndex = index;
            record.settings.bracketNr = index;
            const float x = static_cast<float>(index);
            // These two points and tooth point 0 all have y = 0 and are not collinear: for index 0
            // they are (0,0,10), (0,0,0) and (1,0,8). Their plane contains the z direction, so a
            // turn about z shows in full in its normal.
            record.settings.derivedPoints[0].point = Point(x, 0, 10);
            record.settings.derivedPoints[1].point = Point(x, 0, 0);
            const Point points[4] = {Point(x + 1, 0, 8), Point(x, 1, 11), Point(x, 2, 11), Point(x - 1, 0, 9)};
            for (int i = 0; i < 4; ++i)
                record.settings.toothPoints[i].point = points[i];
            record.settings.axisReady = true;
        }
        return d;
    }();
    return *document;
}

void SetupStepsJob(benchmark::State& state)
{
    Document& document = SetupDocument();
    size_t steps = 0;
    for (auto _ : state) {
        // A new job is built in each iteration, so its construction and SetParameters are part of
        // the measured time.
        GeometryJobCalculateSetupSteps job(&document);
        job.SetParameters(kDeviation, kAngle);
        job.Run(nullptr, L"steps");
        steps = job.GetSteps().size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(SetupStepsJob)->Name("SetupSteps/Job")->Unit(benchmark::kMillisecond);

void SetupStepsBareLoop(benchmark::State& state)
{
    Document& document = SetupDocument();
    // Every stage's transform of every tooth, taken beforehand.
    struct Tooth
    {
        const Vreo::Brackets::Bracket* record;
        std::vector<Matrix> stages;
    };
    std::vector<Tooth> teeth;
    for (const auto& entry : document.brackets) {
        const GeometryObject* object = document.GetGeometryObjectOfTooth(entry.first);
        Tooth tooth{&entry.second, {}};
        // Both ends are included, giving 1001 matrices per tooth, and a stage number is directly
        // its index in the vector.
        for (int32_t stage = 0; stage <= 1000; ++stage) {
            // GetTransform takes no stage argument; it is set through the document, so this
            // assignment has to come before the call.
            document.setup.setupProgress = stage;
            tooth.stages.push_back(object->GetTransform());
        }
        teeth.push_back(std::move(tooth));
    }
    // The loop above leaves the shared document at stage 1000; put it back before the job below
    // runs on it.
    document.setup.setupProgress = 0;
    // The passes the job makes: the stages it measures from and to.
    GeometryJobCalculateSetupSteps job(&document);
    job.SetParameters(kDeviation, kAngle);
    // Run once outside the timed loop, only to obtain the steps.
    job.Run(nullptr, L"steps");
    std::vector<std::pair<int32_t, int32_t>> passes;
    const std::vector<int32_t>& steps = job.GetSteps();
    // Written as s + 1 < size so that an empty list does not wrap around; fewer than two steps
    // give no passes.
    for (size_t s = 0; s + 1 < steps.size(); ++s) {
        // Runs to one stage past the next step. Steps 0, 40, 85 give (0,1) to (0,41), then (40,41)
        // to (40,86); the second bound stops at stage 999.
        for (int32_t i = steps[s] + 1; i <= steps[s + 1] + 1 && i < 1000; ++i)
            passes.emplace_back(steps[s], i);
    }
    auto normal = [](const Vreo::Brackets::Bracket& r, const Matrix& m) {
        Vreo::Math::Plane plane;
        plane.SetFromPoints(r.GetDerivedPoint(0).Transform(m), r.GetDerivedPoint(1).Transform(m),
                            r.GetToothPoint(0).Transform(m));
        return plane.normal;
    };
    for (auto _ : state) {
        float sum = 0.0f;
        for (const auto& pass : passes) {
            float largest = 0.0f;
            // Starts at 1, the cosine of no turn. The smallest cosine over the teeth marks the
            // largest turn, so no angle has to be computed.
            float cosine = 1.0f;
            for (const Tooth& tooth : teeth) {
                const Matrix& previous = tooth.stages[static_cast<size_t>(pass.first)];
                const Matrix& current = tooth.stages[static_cast<size_t>(pass.second)];
                const int count = tooth.record->IsFrontTooth() ? 3 : 4;
                for (int k = 0; k < count; ++k) {
                    const Point p = tooth.record->GetToothPoint(k);
                    largest = std::max(largest, (p.Transform(previous) - p.Transform(current)).Length());
                }
                cosine = std::min(cosine, normal(*tooth.record, previous).Dot(normal(*tooth.record, current)));
            }
            // Adding a length to a cosine has no geometric meaning; it only makes the result
            // depend on both values, so the compiler cannot drop either calculation.
            sum += largest + cosine;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["passes"] = static_cast<double>(passes.size());
}
BENCHMARK(SetupStepsBareLoop)->Name("SetupSteps/BareLoop")->Unit(benchmark::kMillisecond);

} // namespace
