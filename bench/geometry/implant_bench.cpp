// Implant generation and the study lock checks.
//
//   Implant/Generate   Implant::Generate of an implant with twelve layers (10 mm
//                      body, abutment, insert as sleeve, guide), safety zone 1.5
//   Implant/BareFill   a bare loop filling vertex and face arrays of the same
//                      sizes with ring positions (the yardstick)
//   Lock/Set, Lock/Check   setting a new lock and checking its password
//   Lock/Argon2Tool    the Debian argon2 tool at the same parameters
//                      (-id -t 2 -m 16 -p 1), one run through the shell
//   Lock/OldForm256    checking a 256-character password against an old-form lock
// Run with --benchmark_repetitions=5.

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/geometrylockstate.h"
#include "geometry/implants/implant.h"
#include "math/md5.h"
#include "platform/protectedstorage/passwordhash.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Implants::Implant;
using Vreo::Math::Point;
namespace Keys = Vreo::Implants;

namespace {

// Builds the implant that both implant benchmarks use. The implant is constructed with the
// document's address, so the callers declare the document first; locals are destroyed in reverse
// order and the implant goes before it.
std::unique_ptr<Implant> MakeImplant(Geometry& document)
{
    auto implant = std::make_unique<Implant>(&document);
    auto& d = *implant->definition;
    d.GetLayer(Keys::LayerImplant)->SetHeights({1, 8, 1});
    // A layer takes one radius more than it has heights, since each height is a section between
    // two radii. Here the heights 1 + 8 + 1 = 10 go with four radii, and the single-height layers
    // below go with two.
    d.GetLayer(Keys::LayerImplant)->SetRadii({2.1, 2.1, 1.8, 1.2});
    d.GetLayer(Keys::LayerAbutment)->SetHeights({4});
    d.GetLayer(Keys::LayerAbutment)->SetRadii({1.5, 1.5});
    d.GetLayer(Keys::LayerAbutment)->offset = -4;
    d.GetLayer(Keys::LayerInsert)->SetHeights({5});
    d.GetLayer(Keys::LayerInsert)->SetRadii({2.5, 2.5});
    d.GetLayer(Keys::LayerInsert)->offset = -8;
    d.GetLayer(Keys::LayerGuide)->SetHeights({6});
    d.GetLayer(Keys::LayerGuide)->SetRadii({1, 1});
    return implant;
}

void ImplantGenerate(benchmark::State& state)
{
    // The settings object is shared by the whole process, so the value stays set after this
    // benchmark. BareFill sets the same value to end up with the same layer sizes.
    Vreo::ApplicationSettings::Settings::GetInstance()->SafetyZoneSize = 1.5f;
    Geometry document(nullptr);
    std::unique_ptr<Implant> implant = MakeImplant(document);
    // The implant is made once outside the timing, and each pass regenerates that same implant.
    for (auto _ : state)
        benchmark::DoNotOptimize(implant->Generate());
}
BENCHMARK(ImplantGenerate)->Name("Implant/Generate")->Unit(benchmark::kMicrosecond);

void BareFill(benchmark::State& state)
{
    Vreo::ApplicationSettings::Settings::GetInstance()->SafetyZoneSize = 1.5f;
    Geometry document(nullptr);
    std::unique_ptr<Implant> implant = MakeImplant(document);
    // Generate has to run before the counts are read, because the yardstick should fill arrays of
    // the sizes it produced.
    implant->Generate();
    std::vector<std::pair<uint32_t, uint32_t>> sizes;
    // The layers are walked by number, 0 to 11, so this bound must follow a change in the number
    // of layers.
    for (int key = 0; key < 12; ++key) {
        const Keys::ImplantLayer* layer = implant->definition->GetLayer(key);
        sizes.emplace_back(layer->GetVertexCount(), layer->GetFaceCount());
    }
    for (auto _ : state) {
        for (const auto& size : sizes) {
            // Both arrays are allocated and freed within the pass, so the yardstick's time holds
            // that cost as well as the filling.
            std::unique_ptr<MeshVertex[]> vertices(new MeshVertex[size.first]);
            std::unique_ptr<MeshFace[]> faces(new MeshFace[size.second]);
            for (uint32_t v = 0; v < size.first; ++v) {
                // A ring has 40 vertices, and 40 steps of 0.157 make about one full turn. Vertex
                // 85 is step 5 of ring 2, so it gets the angle 0.785 and z = -2.
                const float a = static_cast<float>(v % 40) * 0.157f;
                vertices[v].position = Point(std::cos(a), std::sin(a), -static_cast<float>(v / 40));
            }
            for (uint32_t f = 0; f < size.second; ++f) {
                // The remainder keeps the corners inside the vertex array: with 80 vertices, face
                // 79 gets 79, 0 and 39. A layer with faces must therefore have at least one
                // vertex.
                faces[f].vertices[0] = f % size.first;
                faces[f].vertices[1] = (f + 1) % size.first;
                faces[f].vertices[2] = (f + 40) % size.first;
            }
            benchmark::DoNotOptimize(vertices.get());
            benchmark::DoNotOptimize(faces.get());
        }
    }
}
BENCHMARK(BareFill)->Name("Implant/BareFill")->Unit(benchmark::kMicrosecond);

void LockSet(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass starts from a fresh lock, so no pass sets a password over an earlier one.
        Vreo::Geometry::StudyLock lock;
        lock.Set("bench password", "owner");
        benchmark::DoNotOptimize(lock.lockDigest.data());
    }
}
BENCHMARK(LockSet)->Name("Lock/Set")->Unit(benchmark::kMillisecond)->Iterations(5);

void LockCheck(benchmark::State& state)
{
    Vreo::Geometry::StudyLock lock;
    // Setting the lock stays outside the loop, so only the password check is timed.
    lock.Set("bench password", "owner");
    for (auto _ : state)
        benchmark::DoNotOptimize(lock.Opens("bench password"));
}
BENCHMARK(LockCheck)->Name("Lock/Check")->Unit(benchmark::kMillisecond)->Iterations(5);

void Argon2Tool(benchmark::State& state)
{
    for (auto _ : state) {
        // The time covers the shell, the pipe and the start of the tool as well as the hashing.
        // The tool reads -m as a power of two in KiB, so 16 means 65536 KiB. Using printf %s sends
        // the password without a newline, which would otherwise be hashed too.
        const int rc = std::system("printf %s 'bench password' | argon2 saltsaltsalt -id -t 2 -m 16 -p 1 -e > /dev/null");
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(Argon2Tool)->Name("Lock/Argon2Tool")->Unit(benchmark::kMillisecond)->Iterations(5);

void OldForm256(benchmark::State& state)
{
    const std::string password(256, 'p');
    // The stored form is the bare MD5 hex digest, 32 characters long, worked out once before the
    // timing.
    const std::string stored = Vreo::Math::MD5::GetHexDigest(password);
    for (auto _ : state)
        benchmark::DoNotOptimize(Vreo::Platform::PasswordHash::Verify(stored, password));
}
BENCHMARK(OldForm256)->Name("Lock/OldForm256")->Unit(benchmark::kMillisecond);

} // namespace
