// Drawing a deep definition (every point past the first ten derived through
// several others: the middle of two points, each itself derived) against the
// yardstick, the same analysis with every point stored at its resolved position.
// The positions alone are timed the same way, in one pass and query by query.

#include "cephalometry/cephalometry.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>

using namespace Vreo;
using Cephalometry::CephalometryLine;
using Cephalometry::CephalometryPoint;

namespace {

constexpr int32_t kPoints = 200;
constexpr int32_t kStored = 10;

std::unique_ptr<Cephalometry::Cephalometry> Deep()
{
    auto c = std::make_unique<Cephalometry::Cephalometry>(nullptr);
    for (int32_t i = 0; i < kPoints; ++i) {
        // Point i is the middle of points i - 1 and i / 2 (both derived once past the first ten).
        CephalometryPoint p(i, L"P" + std::to_wstring(i), L"P", L"", i < kStored ? 0 : 2, i - 1, i / 2, 0.0f, 0, 255,
                            0, true);
        p.position = Math::Point(0.0f, float((i * 37) % 90) - 45.0f, float((i * 53) % 70) - 35.0f);
        p.placed = true;
        c->AppendPoint(p);
    }
    for (int32_t i = 0; i + 1 < kPoints; i += 2) {
        CephalometryLine l;
        l.id = i / 2;
        l.p1 = i;
        l.p2 = i + 1;
        c->AppendLine(l);
    }
    c->currentPointIndex = kPoints;
    return c;
}

// The same points stored where the deep definition puts them.
std::unique_ptr<Cephalometry::Cephalometry> Stored(const Cephalometry::Cephalometry& deep)
{
    auto c = std::make_unique<Cephalometry::Cephalometry>(deep);
    for (int32_t i = 0; i < kPoints; ++i) {
        CephalometryPoint& p = c->points[static_cast<size_t>(i)];
        p.position = deep.GetPointPositionByIndex(i);
        p.function = 0;
    }
    return c;
}

const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void Draw(benchmark::State& state, const Cephalometry::Cephalometry& c)
{
    for (auto _ : state) {
        c.Draw(kIdentity, false, true, true, false, false, false);
        glFinish();
    }
}

void BM_DeepDefinitionDraw(benchmark::State& state)
{
    const auto deep = Deep();
    Draw(state, *deep);
}
BENCHMARK(BM_DeepDefinitionDraw)->Unit(benchmark::kMicrosecond);

void BM_StoredPositionsDraw(benchmark::State& state)
{
    const auto deep = Deep();
    const auto stored = Stored(*deep);
    Draw(state, *stored);
}
BENCHMARK(BM_StoredPositionsDraw)->Unit(benchmark::kMicrosecond);

// Every point's position in one pass, against the stored positions read.
void BM_DeepDefinitionPositions(benchmark::State& state)
{
    const auto deep = Deep();
    for (auto _ : state) {
        const Cephalometry::Cephalometry::PositionPass pass(*deep);
        float sum = 0.0f;
        for (int32_t i = 0; i < kPoints; ++i)
            sum += deep->GetPointPositionByIndex(i).y;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DeepDefinitionPositions)->Unit(benchmark::kMicrosecond);

// The same without a pass: each query resolves on its own.
void BM_DeepDefinitionPositionsEachQuery(benchmark::State& state)
{
    const auto deep = Deep();
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t i = 0; i < kPoints; ++i)
            sum += deep->GetPointPositionByIndex(i).y;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DeepDefinitionPositionsEachQuery)->Unit(benchmark::kMicrosecond);

void BM_StoredPositionsPass(benchmark::State& state)
{
    const auto deep = Deep();
    const auto stored = Stored(*deep);
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t i = 0; i < kPoints; ++i)
            sum += stored->GetPointPositionByIndex(i).y;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StoredPositionsPass)->Unit(benchmark::kMicrosecond);

} // namespace
