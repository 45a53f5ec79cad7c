// The gingiva following their teeth: a 500k-vertex upper gingiva band under
// 14 moved teeth. Run with --benchmark_repetitions=5 and read the medians.
//
//   SoftTissue/Update    Geometry::UpdateJawObjectsFromTeeth after the first
//                        call (the weights are built once)
//   SoftTissue/BareLoop  the same (vertex, tooth, weight) list applied to the
//                        same translations in one flat loop

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/vertexweights.h"
#include "scene/meshvertex.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::VertexWeights;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Times the movement of a gingiva band by two routes over one shared scene. TheScene builds the
// moved teeth and the band once and keeps, beside the document, the influences and translations
// that describe the same teeth. Update times the document's own call, while BareLoop turns the
// weight lists into flat entries before its timing starts and then times only the sums. Both
// report the offset length of vertex 250500 as "moved", so the two results can be held against
// each other.
constexpr uint32_t kVertices = 500000;
constexpr int kTeeth = 14;
constexpr float kArchRadius = 25.0f;

// Tooth t of the upper arch (indices 1 to 7 and 9 to 15) at its angle on the arch.
int ToothIndex(int t) { return t < 7 ? t + 1 : t + 2; }
// Spreads the teeth evenly from 0.1 pi to 0.9 pi: t = 0 gives 18 degrees and t = 13 gives 162. The
// cast makes the division by 13 a float one.
float ToothAngle(int t) { return 3.1415926f * (0.1f + 0.8f * static_cast<float>(t) / (kTeeth - 1)); }
Point ArchPoint(float angle, float radius) { return Point(radius * std::cos(angle), radius * std::sin(angle), 0.0f); }

struct Scene
{
    Document document{nullptr};
    GeometryObject* gingiva = nullptr;
    VertexWeights::Influences influences;
    VertexWeights::Translations translations;
};

Scene& TheScene()
{
    // Built on the first call and kept for the whole process, so a benchmark that runs later sees
    // the document as the earlier one left it.
    static Scene* scene = [] {
        auto* s = new Scene;
        Document& d = s->document;
        const float multiplier = Vreo::ApplicationSettings::Settings::GetInstance()->GetSoftTissueMovementMultiplier();
        for (int t = 0; t < kTeeth; ++t) {
            const int index = ToothIndex(t);
            auto* tooth = new GeometryObject(&d, false);
            const int32_t code = Document::GetObjectTypeOfTooth(index);
            tooth->SetTypeCode(code);
            Matrix movement;
            // Must stay equal to the translation stored for BareLoop below, or the two routes move
            // the teeth differently. The x part grows from 0.5 for t = 0 to 1.8 for t = 13.
            movement.Translate(0.5f + 0.1f * static_cast<float>(t), 0.3f, 0.0f);
            tooth->GetState().movementMatrix = movement;
            d.objects.push_back(tooth);
            Vreo::Brackets::Bracket& record = d.brackets[index];
            const Point rest = ArchPoint(ToothAngle(t), kArchRadius);
            record.settings.referenceEntries[0].point = rest;
            record.settings.referenceEntries[1].point = rest + Point(4.0f, 0.0f, 0.0f);
            record.settings.referenceEntries[2].point = rest - Point(1.0f, 0.0f, 0.0f);
            record.settings.referenceEntries[3].point = rest + Point(1.0f, 0.0f, 0.0f);
            // Written by hand for BareLoop from the same rest point; the 4 is also the distance
            // between reference entries 0 and 1 above, so change them together.
            s->influences[code] = {rest, 4.0f * multiplier};
            s->translations[code] = Point(0.5f + 0.1f * static_cast<float>(t), 0.3f, 0.0f);
        }
        // A band of vertices along the arch, 6 mm wide, 2 mm high.
        s->gingiva = new GeometryObject(&d, false);
        s->gingiva->SetTypeCode(0x0700);
        s->gingiva->CreateVertices(kVertices);
        s->gingiva->CreateFaces(1);
        // The index is split into a place along the arch, across it and in height. Vertex 250500
        // gives u = 0.5, w = 0 and h = 0.5, so it lies at the middle of the arch at radius 22 and
        // z = 1.
        for (uint32_t v = 0; v < kVertices; ++v) {
            const float u = static_cast<float>(v % 1000) / 1000.0f;
            const float w = static_cast<float>((v / 1000) % 50) / 50.0f;
            const float h = static_cast<float>(v / 50000) / 10.0f;
            Point p = ArchPoint(3.1415926f * u, kArchRadius - 3.0f + 6.0f * w);
            p.z = 2.0f * h;
            s->gingiva->vertices[v].position = p;
        }
        d.objects.push_back(s->gingiva);
        d.parameters.jawObjectsFromTeeth = true;
        return s;
    }();
    return *scene;
}

void Update(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.document.UpdateJawObjectsFromTeeth(true, false, nullptr, false); // builds the weights
    for (auto _ : state) {
        scene.document.UpdateJawObjectsFromTeeth(true, false, nullptr, false);
        benchmark::ClobberMemory();
    }
    state.counters["moved"] = static_cast<double>(scene.gingiva->vertices[250500].offset.Length());
}
BENCHMARK(Update)->Name("SoftTissue/Update")->Unit(benchmark::kMillisecond);

void BareLoop(benchmark::State& state)
{
    Scene& scene = TheScene();
    VertexWeights weights;
    weights.Build(scene.gingiva->vertices.get(), kVertices, scene.influences);
    // Here tooth is a position in codes and moves, not a type code.
    struct Entry {
        uint32_t vertex;
        uint32_t tooth;
        float weight;
    };
    std::vector<Entry> entries;
    std::vector<Point> moves;
    std::vector<int32_t> codes;
    // Fills codes and moves in step, so that one position k serves both.
    for (const auto& t : scene.translations) {
        codes.push_back(t.first);
        moves.push_back(t.second);
    }
    // Resolves each type code to its position before the timing, which leaves the timed loop
    // without a search. A weight whose code has no translation yields no entry.
    for (uint32_t v = 0; v < weights.GetVertexCount(); ++v)
        for (const auto& pair : weights.GetList(v))
            for (uint32_t k = 0; k < codes.size(); ++k)
                if (codes[k] == pair.second)
                    entries.push_back({v, k, pair.first});
    std::vector<Point> offsets(kVertices);
    for (auto _ : state) {
        // The sums below add to what is there, so without this reset each iteration would pile its
        // movement on the last one's.
        for (Point& p : offsets)
            p = Point();
        for (const Entry& e : entries)
            offsets[e.vertex] += moves[e.tooth] * e.weight;
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = static_cast<double>(entries.size());
    state.counters["moved"] = static_cast<double>(offsets[250500].Length());
}
BENCHMARK(BareLoop)->Name("SoftTissue/BareLoop")->Unit(benchmark::kMillisecond);

} // namespace
