// Pembra's brackets on the 28 crowns of the sample arches (about 600k
// triangles a jaw): one bracket placed, the library-to-all job on two
// workers, and the same 28 placements one after another in this process.
#include "app/samplestudy/samplestudy.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "jobs/geometryjobonselectedlibrary.h"
#include "platform/solvend/solvendcalls.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Vreo::Brackets::Bracket;

constexpr int kPembra = 1;

// One scene serves all three benchmarks, so a benchmark finds the brackets as the one before left
// them unless it calls Reset.
struct Scene
{
    Scene()
    {
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::App::AddSampleArchesWithBrackets(model, 600000);
    }
    void Reset()
    {
        // With the library id back at -1 and the used flag off, the next iteration has to set up
        // each bracket again instead of meeting a finished one.
        for (auto& entry : model.brackets) {
            entry.second.settings.libraryId = -1;
            entry.second.settings.used = false;
        }
        Vreo::History::HistoryManager::Instance().Clear();
    }

    Vreo::Geometry::Geometry model{nullptr};
};

Scene& GetScene()
{
    // Built on the first call, which the benchmarks make before their timed loops, so loading the
    // arches is not measured.
    static Scene scene;
    return scene;
}

void BM_PlaceOneBracket(benchmark::State& state)
{
    Scene& scene = GetScene();
    Bracket& b = scene.model.brackets[5];
    b.settings.used = true;
    b.settings.bracketNr = 5;
    b.SetLibrary(kPembra, scene.model.GetGeometryObjectOfTooth(5), false, nullptr);
    // The library is set above, once, so the loop measures the placement alone.
    for (auto _ : state)
        b.Place(scene.model.GetGeometryObjectOfTooth(5), false);
    state.counters["fitted"] = b.settings.fitted ? 1 : 0;
}

void BM_LibraryJobTwoWorkers(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        state.ResumeTiming();
        // The job is built anew in each iteration, inside the timed part.
        Vreo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets job(&scene.model);
        job.workerCount = 2;
        job.SetParameters(kPembra, true, true, false, nullptr);
        job.Run(nullptr, L"Creating brackets set...");
    }
}

void BM_SamePlacementsOneAfterAnother(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        state.ResumeTiming();
        for (int index = 0; index < 32; ++index) {
            // Indices run in four groups of eight whose last slot is no tooth: 7, 15, 23 and 31
            // are skipped, which leaves 28.
            if (index % 8 == 7)
                continue;
            Bracket* b = scene.model.GetBracketOfTooth(index);
            // The null test must stay first, since the next test calls through the pointer.
            if (b == nullptr || !b->HasAllReferencePoints() || !::IsBracketAvalible(kPembra, index, 0))
                continue;
            Vreo::Geometry::GeometryObject* tooth = scene.model.GetGeometryObjectOfTooth(index);
            // The bracket gets its number and library before it is placed, and the distance is
            // looked up for that same library and tooth index.
            b->SetUsed(true, nullptr, false);
            b->settings.SetBracketNr(index);
            b->SetLibrary(kPembra, tooth, false, nullptr);
            b->ResetAngulation();
            b->CentreParam2();
            b->PlaceAtDistance(tooth, ::GetDistansToEdge(kPembra, index, 0), false, nullptr, false);
        }
    }
}

} // namespace

BENCHMARK(BM_PlaceOneBracket)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LibraryJobTwoWorkers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SamePlacementsOneAfterAnother)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
