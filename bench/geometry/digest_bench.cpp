// The model digest of a document holding one scan-sized object (a torus of
// 1M vertices and 2M faces). Run with --benchmark_repetitions=5 and read the
// medians.
//
//   Digest/Document        Geometry::GetStateDigest: the document's feed, meshes in bulk
//   Digest/ObjectPerValue  GeometryObject::AddToDigest: the same object fed value by value
//   Digest/MeshKernel      MeshKernels::AddMeshToDigest alone
//   Digest/RawMD5          MD5 over a buffer of the same size, as the lower bound

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/md5.h"
#include "meshkernels/meshdigest.h"
#include "meshkernels/meshfixtures.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Math::MD5;
using Document = Vreo::Geometry::Geometry;

namespace {

constexpr uint32_t kTorusSize = 1000; // 1000 x 1000: 1M vertices, 2M faces

// The document with its one object, built once.
Document& ScanDocument()
{
    static Document* document = [] {
        auto* d = new Document(nullptr);
        const MeshFixtures::Mesh torus = MeshFixtures::TorusGrid(kTorusSize, kTorusSize, 20.0f, 6.0f);
        auto* object = new GeometryObject(d, false);
        object->SetTypeCode(0x0001);
        object->CreateVertices(torus.VertexCount());
        object->CreateFaces(static_cast<uint32_t>(torus.faces.size()));
        std::memcpy(object->vertices.get(), torus.vertices.data(), torus.vertices.size() * sizeof torus.vertices[0]);
        std::memcpy(object->faces.get(), torus.faces.data(), torus.faces.size() * sizeof torus.faces[0]);
        d->objects.push_back(object);
        return d;
    }();
    return *document;
}

void SetCounters(benchmark::State& state, const GeometryObject& object)
{
    state.counters["vertices"] = object.vertexCount;
    state.counters["faces"] = object.faceCount;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            (12 * static_cast<int64_t>(object.vertexCount) + 12 * object.faceCount));
}

void Document_(benchmark::State& state)
{
    const Document& document = ScanDocument();
    unsigned char digest[16];
    for (auto _ : state) {
        document.GetStateDigest(digest);
        benchmark::DoNotOptimize(digest);
    }
    SetCounters(state, *document.objects.front());
}

void ObjectPerValue(benchmark::State& state)
{
    const GeometryObject& object = *ScanDocument().objects.front();
    unsigned char digest[16];
    for (auto _ : state) {
        MD5 md5;
        object.AddToDigest(md5);
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    SetCounters(state, object);
}

void MeshKernel(benchmark::State& state)
{
    const GeometryObject& object = *ScanDocument().objects.front();
    unsigned char digest[16];
    for (auto _ : state) {
        MD5 md5;
        Vreo::Geometry::MeshKernels::AddMeshToDigest(md5, object.vertices.get(), object.vertexCount,
                                                     object.faces.get(), object.faceCount);
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    SetCounters(state, object);
}

void RawMD5(benchmark::State& state)
{
    const GeometryObject& object = *ScanDocument().objects.front();
    const std::vector<unsigned char> bytes(12 * static_cast<size_t>(object.vertexCount) + 12 * object.faceCount, 0x5A);
    unsigned char digest[16];
    for (auto _ : state) {
        MD5 md5;
        md5.Update(bytes.data(), bytes.size());
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    SetCounters(state, object);
}

} // namespace

BENCHMARK(Document_)->Name("Digest/Document")->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectPerValue)->Name("Digest/ObjectPerValue")->Unit(benchmark::kMillisecond);
BENCHMARK(MeshKernel)->Name("Digest/MeshKernel")->Unit(benchmark::kMillisecond);
BENCHMARK(RawMD5)->Name("Digest/RawMD5")->Unit(benchmark::kMillisecond);
