// The best-occlusion search against nanoflann's kd-tree radius search.
//
//   BestOcclusion/Search/<workers>  two generated 150k-vertex jaws 0.2 to 1 mm
//                                   apart, 256 candidates (translation on X, Y
//                                   and Z and rotation about Z, 4 steps each)
//                                   on 1 and 8 workers
//   BestOcclusion/Candidate         one candidate scored on the calling thread,
//                                   the trials prepared as the search does
//   BestOcclusion/Nanoflann         the moved jaw's vertices placed by the same
//                                   candidate and a 1.2 mm radius search of
//                                   each in a prebuilt kd-tree of the fixed jaw
//   BestOcclusion/NanoflannTrials/<workers>
//                                   the search's 256 candidates each scored
//                                   with that radius search, on 8 threads
// Run with --benchmark_repetitions=3 and compare the medians.

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/occlusiontrial.h"

#include "jawsheets.h"

#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

using JawSheets::AddObject;
using JawSheets::Sheet;

constexpr int kJawSide = 388; // 150544 vertices
constexpr float kJawSize = 60.0f;

struct Scene
{
    Scene()
    {
        const Point corner(-kJawSize / 2, -kJawSize / 2, 0.0f);
        upper = AddObject(document, 0x0100, Sheet(kJawSide, kJawSize, corner, true, [](float x, float y) {
                              return 0.6f + 0.4f * std::sin(x / 3.0f) * std::cos(y / 3.0f);
                          }));
        lower = AddObject(document, 0x10100, Sheet(kJawSide, kJawSize, corner, false,
                                                   [](float x, float) { return 0.05f * std::sin(x); }));
        Vreo::Geometry::BestOcclusionParameters& p = document.bestOcclusionParameters;
        p.translate = p.translateX = p.translateY = p.translateZ = true;
        p.translationSteps = 4;
        p.translationStep = 0.1f;
        p.rotate = true;
        p.rotateX = p.rotateY = false;
        p.rotateZ = true;
        p.rotationSteps = 4;
        p.rotationStep = 0.5f;
        p.targetId = 0x0100;
        p.targetIsGroup = false;
    }
    Geometry document{nullptr};
    GeometryObject* upper;
    GeometryObject* lower;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void BestOcclusion_Search(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.document.bestOcclusionWorkers = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        scene.document.ThreadFindBestOcclusion();
        state.PauseTiming();
        scene.upper->SetMatrix(Vreo::Math::Matrix());
        Vreo::History::HistoryManager::Instance().Clear();
        state.ResumeTiming();
    }
}

// The candidate of the benchmark: 0.05 mm along x, 0.25 degrees about z.
Vreo::Math::Matrix CandidateMatrix()
{
    Vreo::Math::Matrix m;
    m.Translate(0.05f, 0.0f, 0.0f);
    m.RotateZ(0.25f);
    return m;
}

void BestOcclusion_Candidate(benchmark::State& state)
{
    Scene& scene = TheScene();
    // A search leaves the world positions of the fixed jaw in its colours.
    scene.document.bestOcclusionWorkers = 1;
    Vreo::Geometry::BestOcclusionParameters saved = scene.document.bestOcclusionParameters;
    scene.document.bestOcclusionParameters.translate = scene.document.bestOcclusionParameters.rotate = false;
    scene.document.ThreadFindBestOcclusion();
    scene.document.bestOcclusionParameters = saved;
    Vreo::History::HistoryManager::Instance().Clear();

    Vreo::Geometry::OcclusionTrial trial;
    trial.objectId = 0x0100;
    trial.listIndex[0x0100] = 0;
    trial.vertexLists.emplace_back(scene.upper->vertexCount);
    trial.transform = CandidateMatrix();
    // As the search prepares its trials (the fixed jaw's side, as the kd-tree
    // of the yardstick, before the timing).
    scene.document.PlaceOcclusionTrialObjects(0x0100, false);
    for (auto _ : state)
        scene.document.SingleStepFindBestOcclusion(&trial);
    scene.document.occlusionTrialObjects.clear();
    state.counters["score"] = trial.score;
}

struct Cloud
{
    std::vector<Point> points;
    size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(size_t i, size_t dim) const
    {
        return dim == 0 ? points[i].x : (dim == 1 ? points[i].y : points[i].z);
    }
    template <class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }
};
using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3, uint32_t>;

void BestOcclusion_Nanoflann(benchmark::State& state)
{
    Scene& scene = TheScene();
    Cloud fixed;
    const Vreo::Math::Matrix lowerWorld = scene.document.GetOcclusionWorldMatrix(scene.lower);
    for (uint32_t i = 0; i < scene.lower->vertexCount; ++i)
        fixed.points.push_back(scene.lower->vertices[i].position.Transform(lowerWorld));
    const KdTree tree(3, fixed, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    Vreo::Math::Matrix moved = CandidateMatrix();
    moved.Multiply(scene.document.GetOcclusionWorldMatrix(scene.upper));
    std::vector<std::pair<uint32_t, float>> found;
    nanoflann::SearchParams params(32, 0.0f, false);
    size_t pairs = 0;
    for (auto _ : state) {
        pairs = 0;
        for (uint32_t i = 0; i < scene.upper->vertexCount; ++i) {
            const Point p = scene.upper->vertices[i].position.Transform(moved);
            const float query[3] = {p.x, p.y, p.z};
            pairs += tree.radiusSearch(query, 1.2f * 1.2f, found, params);
        }
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}

// The search's 256 candidates (as ThreadFindBestOcclusion lays out its grid
// and turns about the target's centre), each scored by nanoflann: every
// vertex of the moved jaw placed by the candidate and searched within 1.2 mm
// in a kd-tree of the fixed jaw built before the timing; the score sums the
// nearest distance clamped to 1.2. The workers take candidates in turn.
void BestOcclusion_NanoflannTrials(benchmark::State& state)
{
    Scene& scene = TheScene();
    Cloud fixed;
    const Vreo::Math::Matrix lowerWorld = scene.document.GetOcclusionWorldMatrix(scene.lower);
    for (uint32_t i = 0; i < scene.lower->vertexCount; ++i)
        fixed.points.push_back(scene.lower->vertices[i].position.Transform(lowerWorld));
    const KdTree tree(3, fixed, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    const Vreo::Geometry::BestOcclusionParameters& p = scene.document.bestOcclusionParameters;
    const Point centre = scene.upper->GetMoveableState().rotationCentres[0];
    const auto grid = [](int k, int n, float s) { return k * s - s * (n - 1) * 0.5f; };
    std::vector<Vreo::Math::Matrix> candidates;
    const int t = p.translationSteps;
    const int r = p.rotationSteps;
    for (int x = 0; x < t; ++x) {
        for (int y = 0; y < t; ++y) {
            for (int z = 0; z < t; ++z) {
                for (int a = 0; a < r; ++a) {
                    Vreo::Math::Matrix m;
                    m.Translate(grid(x, t, p.translationStep), grid(y, t, p.translationStep),
                                grid(z, t, p.translationStep));
                    m.Translate(centre.x, centre.y, centre.z);
                    m.RotateZ(grid(a, r, p.rotationStep));
                    m.Translate(-centre.x, -centre.y, -centre.z);
                    m.Multiply(scene.document.GetOcclusionWorldMatrix(scene.upper));
                    candidates.push_back(m);
                }
            }
        }
    }
    const int workers = static_cast<int>(state.range(0));
    std::vector<double> scores(candidates.size());
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        const auto work = [&] {
            std::vector<std::pair<uint32_t, float>> found;
            nanoflann::SearchParams params(32, 0.0f, false);
            for (size_t c = next++; c < candidates.size(); c = next++) {
                double score = 0.0;
                for (uint32_t i = 0; i < scene.upper->vertexCount; ++i) {
                    const Point q = scene.upper->vertices[i].position.Transform(candidates[c]);
                    const float query[3] = {q.x, q.y, q.z};
                    float nearest = 1.2f * 1.2f;
                    if (tree.radiusSearch(query, 1.2f * 1.2f, found, params) > 0) {
                        for (const auto& hit : found)
                            nearest = std::min(nearest, hit.second);
                    }
                    score += std::sqrt(static_cast<double>(nearest));
                }
                scores[c] = score;
            }
        };
        std::vector<std::thread> threads;
        for (int w = 1; w < workers; ++w)
            threads.emplace_back(work);
        work();
        for (std::thread& thread : threads)
            thread.join();
        benchmark::DoNotOptimize(scores.data());
    }
    state.counters["trials"] = static_cast<double>(candidates.size());
    state.counters["best"] = *std::min_element(scores.begin(), scores.end());
}

} // namespace

BENCHMARK(BestOcclusion_NanoflannTrials)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BestOcclusion_Search)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BestOcclusion_Candidate)->Unit(benchmark::kMillisecond);
BENCHMARK(BestOcclusion_Nanoflann)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
