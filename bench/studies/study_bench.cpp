// Saving and loading a study of two models' worth of scans: one model with two meshes
// of 1,000,912 triangles each (closed tori of jaw-scan size, 500,456 vertices each),
// followed by models that hold every chunk family of the study file in written form
// (measurements, planes, pictures, notes, arches, appliances, jaw motion, card, CT
// volume, implants, cephalometry, interviews; the fixtures of the study reader tests).
// Run with --benchmark_repetitions=7 --benchmark_report_aggregates_only=true for medians
// (and --benchmark_enable_random_interleaving=true on a loaded machine, so that a ratio's
// two sides meet the same load).
//
//   Save                 Study::Save to a file (written, synced, renamed over the target)
//   CompressAndWrite     yardstick of Save: compress2 level 1 of the same packed meshes
//                        (faces of 14 bytes, vertices of 12), one thread a mesh as the
//                        save has, and writing the compressed bytes to a file with fsync
//   Load                 Study::Load of the saved file into a new study
//   InflateAndNormals    yardstick of Load: reading the two compressed meshes from a file,
//                        inflating them, unpacking the records into face and vertex arrays
//                        (every index checked against the vertex count), computing face and
//                        vertex normals and the bound box of both (its own loops), one
//                        thread a mesh as the load has: the second mesh is read while the
//                        first one inflates on a thread, and inflated on the calling thread
//
// Goals: Save / CompressAndWrite <= 1.0, Load / InflateAndNormals <= 1.0. The labels digest the
// saved file and the loaded meshes.

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/meshnormals.h"
#include "studies/compressedblock.h"
#include "studies/meshblock.h"
#include "studies/study.h"
#include "studies/studyreaderfixtures.h"
#include "utils/log.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Studies::Study;

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

std::wstring PathOf(const char* name)
{
    return Folder().filePath(name).toStdWString();
}

const MeshFixtures::Mesh& Mesh(int which)
{
    static const MeshFixtures::Mesh first = MeshFixtures::TorusGrid(1414, 354, 20.0f, 6.0f);
    static const MeshFixtures::Mesh second =
        MeshFixtures::TorusGrid(1414, 354, 21.0f, 5.5f, MeshFixtures::Point(0.5f, -1.0f, 12.0f));
    return which == 0 ? first : second;
}

void Fill(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    object.CreateVertices(mesh.VertexCount());
    object.CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
}

std::unique_ptr<Study> MakeStudy()
{
    auto study = std::make_unique<Study>(false);
    auto model = std::make_shared<Geometry>(study.get());
    model->SetGeometryName(L"Scan");
    study->ObserveGeometry(model);
    study->AddGeometry(model);
    const int32_t codes[2] = {0x0, 0x10000};
    for (int i = 0; i < 2; ++i) {
        auto* object = new GeometryObject(model.get(), false);
        object->SetTypeCode(codes[i]);
        object->SetNameNoHistory(i == 0 ? L"Maxilla" : L"Mandible");
        object->AddObserver(model.get());
        Fill(*object, Mesh(i));
        object->CalculateNormals();
        model->objects.push_back(object);
    }
    return study;
}

// The written forms of every chunk family: the study reader's fixtures, each a model
// section of its own (the study's own records among them).
std::string FamilyChunks()
{
    std::string chunks;
    for (const StudyTest::CorpusFile& file : StudyTest::StudyReaderCorpus()) {
        if (file.name == "model_value_chunks.qzt" || file.name == "measurement_chunks.qzt" ||
            file.name == "arch_appliance_card_chunks.qzt" ||
            file.name == "volume_implant_cephalometry_interview_chunks.qzt") {
            chunks.append(file.bytes, 4, std::string::npos); // without the file header
        }
    }
    return chunks;
}

// The meshes' study saved, the family chunks appended, read back as one study.
std::unique_ptr<Study> MakeEveryFamilyStudy()
{
    std::unique_ptr<Study> meshes = MakeStudy();
    meshes->SetSaveFile(PathOf("meshes.qzt"), nullptr, false);
    if (!meshes->Save()) {
        return nullptr;
    }
    QFile file(Folder().filePath("meshes.qzt"));
    if (!file.open(QIODevice::Append)) {
        return nullptr;
    }
    const std::string families = FamilyChunks();
    file.write(families.data(), static_cast<qint64>(families.size()));
    file.close();
    auto study = std::make_unique<Study>(false);
    study->SetStudyFile(PathOf("meshes.qzt"), nullptr);
    if (!study->Load(nullptr, false, false)) {
        return nullptr;
    }
    Vreo::History::HistoryManager::Instance().Clear();
    return study;
}

Study& SavedStudy()
{
    static std::unique_ptr<Study> study = MakeEveryFamilyStudy();
    if (!study) {
        std::fprintf(stderr, "the study of every family could not be made\n");
        std::abort();
    }
    return *study;
}

size_t ModelCount()
{
    static const size_t count = SavedStudy().GetGeometryCount();
    return count;
}

// The packed meshes (as the file stores them, before compression).
const std::vector<uint8_t>& Packed(int which)
{
    static std::vector<uint8_t> packed[2];
    if (packed[which].empty()) {
        const MeshFixtures::Mesh& mesh = Mesh(which);
        std::vector<Vreo::Studies::MeshBlockFace> faces(mesh.faces.size());
        std::vector<Vreo::Math::Point> vertices(mesh.vertices.size());
        for (size_t i = 0; i < faces.size(); ++i) {
            std::memcpy(faces[i].vertices, mesh.faces[i].vertices, sizeof faces[i].vertices);
            faces[i].flags = mesh.faces[i].flags;
        }
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i] = mesh.vertices[i].position;
        }
        std::vector<uint8_t>& out = packed[which];
        out.resize(faces.size() * 14 + vertices.size() * 12);
        uint8_t* p = out.data();
        for (const auto& f : faces) {
            std::memcpy(p, f.vertices, 12);
            p[12] = f.flags;
            p[13] = f.attribute;
            p += 14;
        }
        for (const auto& v : vertices) {
            std::memcpy(p, &v.x, 4);
            std::memcpy(p + 4, &v.y, 4);
            std::memcpy(p + 8, &v.z, 4);
            p += 12;
        }
    }
    return packed[which];
}

// FNV-1a over bytes.
void Digest(uint64_t& digest, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        digest = (digest ^ bytes[i]) * 1099511628211ull;
}

void Label(benchmark::State& state, const char* what, uint64_t digest)
{
    char label[64];
    std::snprintf(label, sizeof label, "%s %016llx", what, static_cast<unsigned long long>(digest));
    state.SetLabel(label);
}

// The meshes of a loaded study: positions, normals and faces.
uint64_t MeshDigest(const Study& study)
{
    uint64_t digest = 14695981039346656037ull;
    for (const auto& model : study.GetModels()) {
        for (const GeometryObject* object : model->objects) {
            if (object == nullptr)
                continue;
            for (uint32_t v = 0; v < object->vertexCount; ++v) {
                Digest(digest, &object->vertices[v].position, sizeof object->vertices[v].position);
                Digest(digest, &object->vertices[v].normal, sizeof object->vertices[v].normal);
            }
            for (uint32_t f = 0; f < object->faceCount; ++f) {
                Digest(digest, object->faces[f].vertices, sizeof object->faces[f].vertices);
                Digest(digest, &object->faces[f].normal, sizeof object->faces[f].normal);
                Digest(digest, &object->faces[f].flags, sizeof object->faces[f].flags);
            }
        }
    }
    return digest;
}

void BM_Save(benchmark::State& state)
{
    Study& study = SavedStudy();
    study.SetSaveFile(PathOf("saved.qzt"), nullptr, false);
    for (auto _ : state) {
        if (!study.Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    QFile saved(Folder().filePath("saved.qzt"));
    if (saved.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = saved.readAll();
        uint64_t digest = 14695981039346656037ull;
        Digest(digest, bytes.constData(), static_cast<size_t>(bytes.size()));
        Label(state, "file", digest);
    }
    state.counters["MB"] = static_cast<double>(QFile(Folder().filePath("saved.qzt")).size()) / 1e6;
    state.counters["models"] = static_cast<double>(study.GetGeometryCount());
}

void BM_CompressAndWrite(benchmark::State& state)
{
    std::vector<uint8_t> compressed[2];
    const std::string path = QFile::encodeName(Folder().filePath("yardstick.bin")).toStdString();
    const auto compress = [&compressed](int i) {
        const std::vector<uint8_t>& raw = Packed(i);
        Vreo::Studies::CompressBlock(raw.data(), raw.size(), compressed[i]);
    };
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // One thread a mesh, as the save encodes its meshes.
        std::thread second(compress, 1);
        compress(0);
        second.join();
        for (int i = 0; i < 2; ++i)
            benchmark::DoNotOptimize(::write(fd, compressed[i].data(), compressed[i].size()));
        ::fsync(fd);
        ::close(fd);
    }
}

void BM_Load(benchmark::State& state)
{
    // The file of BM_Save (made here when that has not run).
    if (!QFile::exists(Folder().filePath("saved.qzt"))) {
        SavedStudy().SetSaveFile(PathOf("saved.qzt"), nullptr, false);
        SavedStudy().Save();
    }
    for (auto _ : state) {
        Study study(false);
        study.SetStudyFile(PathOf("saved.qzt"), nullptr);
        if (!study.Load(nullptr, false, false) || study.GetGeometryCount() != ModelCount()) {
            state.SkipWithError("load failed");
            break;
        }
        state.PauseTiming(); // not the freeing of the meshes
        Label(state, "meshes", MeshDigest(study));
        Vreo::History::HistoryManager::Instance().Clear();
        study.models.clear();
        study.workingModel.reset();
        state.ResumeTiming();
    }
}

// Face and area-weighted vertex normals in one pass on one thread: the
// yardstick's own loop, so that it does not change with the program's.
void PlainNormals(std::vector<Vreo::Geometry::MeshVertex>& vertices, std::vector<Vreo::Geometry::MeshFace>& faces)
{
    for (auto& v : vertices)
        v.normal = Vreo::Math::Point();
    for (auto& face : faces) {
        const Vreo::Math::Point& p0 = vertices[face.vertices[0]].position;
        const Vreo::Math::Point& p1 = vertices[face.vertices[1]].position;
        const Vreo::Math::Point& p2 = vertices[face.vertices[2]].position;
        Vreo::Math::Point normal = (p2 - p1).Cross(p0 - p1);
        for (uint32_t corner : face.vertices)
            vertices[corner].normal += normal;
        normal.Normalize();
        face.normal = normal;
    }
    for (auto& v : vertices)
        v.normal.Normalize();
}

// The packed records into the render arrays (indices checked, as a file's are) and the
// bound box of the positions: the yardstick's own loops.
bool PlainUnpack(const std::vector<uint8_t>& raw, std::vector<Vreo::Geometry::MeshVertex>& vertices,
                 std::vector<Vreo::Geometry::MeshFace>& faces, Vreo::Math::Point& low, Vreo::Math::Point& high)
{
    const uint8_t* p = raw.data();
    const uint32_t vertexCount = static_cast<uint32_t>(vertices.size());
    for (auto& face : faces) {
        std::memcpy(face.vertices, p, 12);
        if (face.vertices[0] >= vertexCount || face.vertices[1] >= vertexCount || face.vertices[2] >= vertexCount)
            return false;
        face.flags = p[12];
        face.region = p[13];
        p += 14;
    }
    for (auto& v : vertices) {
        std::memcpy(&v.position.x, p, 4);
        std::memcpy(&v.position.y, p + 4, 4);
        std::memcpy(&v.position.z, p + 8, 4);
        p += 12;
    }
    low = high = vertices[0].position;
    for (const auto& v : vertices) {
        low = Vreo::Math::Point(std::min(low.x, v.position.x), std::min(low.y, v.position.y), std::min(low.z, v.position.z));
        high = Vreo::Math::Point(std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                                 std::max(high.z, v.position.z));
    }
    return true;
}

void BM_InflateAndNormals(benchmark::State& state)
{
    // The compressed meshes one after the other in a file, as the study file holds them.
    std::vector<uint8_t> stored[2];
    for (int i = 0; i < 2; ++i) {
        Vreo::Studies::CompressBlock(Packed(i).data(), Packed(i).size(), stored[i]);
    }
    const std::string path = QFile::encodeName(Folder().filePath("yardstick_meshes.bin")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no file");
            return;
        }
        for (int i = 0; i < 2; ++i)
            file.write(reinterpret_cast<const char*>(stored[i].data()), static_cast<qint64>(stored[i].size()));
    }
    std::vector<uint8_t> compressed[2];
    std::vector<uint8_t> raw[2];
    std::vector<Vreo::Geometry::MeshVertex> vertices[2];
    std::vector<Vreo::Geometry::MeshFace> faces[2];
    Vreo::Math::Point low[2];
    Vreo::Math::Point high[2];
    bool ok[2] = {true, true};
    for (int i = 0; i < 2; ++i) {
        vertices[i] = Mesh(i).vertices;
        faces[i] = Mesh(i).faces;
    }
    const auto read = [&](int fd, int i) {
        compressed[i].resize(stored[i].size());
        return ::read(fd, compressed[i].data(), compressed[i].size()) == static_cast<ssize_t>(compressed[i].size());
    };
    const auto decode = [&](int i) {
        Vreo::Studies::InflateBlock(compressed[i].data(), compressed[i].size(), Packed(i).size(), raw[i]);
        ok[i] = PlainUnpack(raw[i], vertices[i], faces[i], low[i], high[i]);
        PlainNormals(vertices[i], faces[i]);
        benchmark::DoNotOptimize(low[i]);
        benchmark::DoNotOptimize(high[i]);
    };
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        // One thread a mesh, as the load decodes its meshes.
        if (fd < 0 || !read(fd, 0)) {
            state.SkipWithError("read failed");
            break;
        }
        std::thread first(decode, 0);
        const bool second = read(fd, 1);
        ::close(fd);
        if (second)
            decode(1);
        first.join();
        if (!second || !ok[0] || !ok[1]) {
            state.SkipWithError("read failed");
            break;
        }
    }
}

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CompressAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_InflateAndNormals)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Vreo::LogFilePrefix = (Folder().path() + "/bench_studies_").toStdWString();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
