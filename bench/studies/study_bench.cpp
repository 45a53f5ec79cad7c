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
//
// One jaw of 4,004,448 faces (2,002,224 vertices) alone in a study, against yardsticks
// that cut the same work in two halves on two threads (the first half of the faces and of
// the vertices, and the rest):
//
//   SaveOneMesh          Study::Save of that study
//   CompressTwoThreads   compress2 level 1 of each half of the packed mesh on a thread
//                        of its own, both written to a file with fsync
//   LoadOneMesh          Study::Load of the saved file
//   InflateTwoThreads    the two halves read from a file and inflated and unpacked each
//                        on a thread, then face and vertex normals and the bound box on two
//                        threads (each half of the faces into its own vertex sums, added up)
//
// Goals: SaveOneMesh / CompressTwoThreads <= 0.7, LoadOneMesh / InflateTwoThreads <= 0.7,
// printed after the run.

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
#include <map>
#include <memory>
#include <string>
#include <thread>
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

// The study saved to the folder's file of that name on every iteration.
void SaveEveryIteration(benchmark::State& state, Study& study, const char* name)
{
    study.SetSaveFile(PathOf(name), nullptr, false);
    for (auto _ : state) {
        if (!study.Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void BM_Save(benchmark::State& state)
{
    Study& study = SavedStudy();
    SaveEveryIteration(state, study, "saved.qzt");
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

// Each of the two inputs compressed on a thread of its own, both written to the file
// with fsync, on every iteration; the compressed bytes of the last one.
size_t CompressTwoAndWrite(benchmark::State& state, const std::vector<uint8_t>& first,
                           const std::vector<uint8_t>& second, const char* name)
{
    std::vector<uint8_t> compressed[2];
    const std::vector<uint8_t>* raw[2] = {&first, &second};
    const std::string path = QFile::encodeName(Folder().filePath(name)).toStdString();
    const auto compress = [&](int i) { Vreo::Studies::CompressBlock(raw[i]->data(), raw[i]->size(), compressed[i]); };
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::thread other(compress, 1);
        compress(0);
        other.join();
        for (int i = 0; i < 2; ++i)
            benchmark::DoNotOptimize(::write(fd, compressed[i].data(), compressed[i].size()));
        ::fsync(fd);
        ::close(fd);
    }
    return compressed[0].size() + compressed[1].size();
}

void BM_CompressAndWrite(benchmark::State& state)
{
    // One thread a mesh, as the save encodes its meshes.
    CompressTwoAndWrite(state, Packed(0), Packed(1), "yardstick.bin");
}

// The study saved to the folder's file of that name (when not there yet) loaded into a
// new study on every iteration, which must hold that many models.
void LoadEveryIteration(benchmark::State& state, Study& saved, const char* name, size_t models)
{
    if (!QFile::exists(Folder().filePath(name))) {
        saved.SetSaveFile(PathOf(name), nullptr, false);
        saved.Save();
    }
    for (auto _ : state) {
        Study study(false);
        study.SetStudyFile(PathOf(name), nullptr);
        if (!study.Load(nullptr, false, false) || study.GetGeometryCount() != models) {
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

void BM_Load(benchmark::State& state)
{
    // The file of BM_Save (made here when that has not run).
    LoadEveryIteration(state, SavedStudy(), "saved.qzt", ModelCount());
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

// The two inputs compressed into stored and written one after the other to the folder's
// file of that name; its path, empty when it cannot be written.
std::string StoreTwo(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second, const char* name,
                     std::vector<uint8_t> stored[2])
{
    Vreo::Studies::CompressBlock(first.data(), first.size(), stored[0]);
    Vreo::Studies::CompressBlock(second.data(), second.size(), stored[1]);
    const std::string path = QFile::encodeName(Folder().filePath(name)).toStdString();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return std::string();
    }
    for (int i = 0; i < 2; ++i)
        file.write(reinterpret_cast<const char*>(stored[i].data()), static_cast<qint64>(stored[i].size()));
    return path;
}

void BM_InflateAndNormals(benchmark::State& state)
{
    // The compressed meshes one after the other in a file, as the study file holds them.
    std::vector<uint8_t> stored[2];
    const std::string path = StoreTwo(Packed(0), Packed(1), "yardstick_meshes.bin", stored);
    if (path.empty()) {
        state.SkipWithError("no file");
        return;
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

const MeshFixtures::Mesh& Jaw()
{
    static const MeshFixtures::Mesh jaw =
        MeshFixtures::TorusGrid(2828, 708, 24.0f, 7.0f, MeshFixtures::Point(310.0f, -120.0f, 45.0f));
    return jaw;
}

std::unique_ptr<Study> MakeOneMeshStudy()
{
    auto study = std::make_unique<Study>(false);
    auto model = std::make_shared<Geometry>(study.get());
    model->SetGeometryName(L"Jaw");
    study->ObserveGeometry(model);
    study->AddGeometry(model);
    auto* object = new GeometryObject(model.get(), false);
    object->SetTypeCode(0x0);
    object->SetNameNoHistory(L"Maxilla");
    object->AddObserver(model.get());
    Fill(*object, Jaw());
    object->CalculateNormals();
    model->objects.push_back(object);
    return study;
}

Study& OneMeshStudy()
{
    static std::unique_ptr<Study> study = MakeOneMeshStudy();
    return *study;
}

// The jaw's packed halves: the first half of the faces and of the vertices, and the rest.
struct JawHalf
{
    uint32_t firstFace = 0;
    uint32_t faceCount = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    std::vector<uint8_t> packed;
};

const JawHalf& Half(int which)
{
    static JawHalf halves[2];
    JawHalf& half = halves[which];
    if (half.packed.empty()) {
        const MeshFixtures::Mesh& mesh = Jaw();
        const uint32_t faces = static_cast<uint32_t>(mesh.faces.size());
        const uint32_t vertices = static_cast<uint32_t>(mesh.vertices.size());
        half.firstFace = which == 0 ? 0 : faces / 2;
        half.faceCount = which == 0 ? faces / 2 : faces - faces / 2;
        half.firstVertex = which == 0 ? 0 : vertices / 2;
        half.vertexCount = which == 0 ? vertices / 2 : vertices - vertices / 2;
        half.packed.resize(static_cast<size_t>(half.faceCount) * 14 + static_cast<size_t>(half.vertexCount) * 12);
        uint8_t* p = half.packed.data();
        for (uint32_t f = half.firstFace; f < half.firstFace + half.faceCount; ++f, p += 14) {
            std::memcpy(p, mesh.faces[f].vertices, 12);
            p[12] = mesh.faces[f].flags;
            p[13] = mesh.faces[f].region;
        }
        for (uint32_t v = half.firstVertex; v < half.firstVertex + half.vertexCount; ++v, p += 12) {
            std::memcpy(p, &mesh.vertices[v].position.x, 4);
            std::memcpy(p + 4, &mesh.vertices[v].position.y, 4);
            std::memcpy(p + 8, &mesh.vertices[v].position.z, 4);
        }
    }
    return half;
}

void BM_SaveOneMesh(benchmark::State& state)
{
    SaveEveryIteration(state, OneMeshStudy(), "onemesh.qzt");
    state.counters["MB"] = static_cast<double>(QFile(Folder().filePath("onemesh.qzt")).size()) / 1e6;
}

void BM_CompressTwoThreads(benchmark::State& state)
{
    const size_t bytes = CompressTwoAndWrite(state, Half(0).packed, Half(1).packed, "yardstick_onemesh.bin");
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadOneMesh(benchmark::State& state)
{
    LoadEveryIteration(state, OneMeshStudy(), "onemesh.qzt", 1);
}

void BM_InflateTwoThreads(benchmark::State& state)
{
    std::vector<uint8_t> stored[2];
    const std::string path = StoreTwo(Half(0).packed, Half(1).packed, "yardstick_onemesh_read.bin", stored);
    if (path.empty()) {
        state.SkipWithError("no file");
        return;
    }
    std::vector<Vreo::Geometry::MeshVertex> vertices = Jaw().vertices;
    std::vector<Vreo::Geometry::MeshFace> faces = Jaw().faces;
    const uint32_t vertexCount = static_cast<uint32_t>(vertices.size());
    std::vector<uint8_t> compressed[2];
    std::vector<uint8_t> raw[2];
    std::vector<Vreo::Math::Point> sums(vertices.size());
    Vreo::Math::Point low[2];
    Vreo::Math::Point high[2];
    bool ok[2] = {true, true};
    const auto decode = [&](int i) {
        const JawHalf& half = Half(i);
        Vreo::Studies::InflateBlock(compressed[i].data(), compressed[i].size(), half.packed.size(), raw[i]);
        const uint8_t* p = raw[i].data();
        for (uint32_t f = half.firstFace; f < half.firstFace + half.faceCount; ++f, p += 14) {
            Vreo::Geometry::MeshFace& face = faces[f];
            std::memcpy(face.vertices, p, 12);
            if (face.vertices[0] >= vertexCount || face.vertices[1] >= vertexCount || face.vertices[2] >= vertexCount)
                ok[i] = false;
            face.flags = p[12];
            face.region = p[13];
        }
        for (uint32_t v = half.firstVertex; v < half.firstVertex + half.vertexCount; ++v, p += 12) {
            std::memcpy(&vertices[v].position.x, p, 4);
            std::memcpy(&vertices[v].position.y, p + 4, 4);
            std::memcpy(&vertices[v].position.z, p + 8, 4);
        }
    };
    // Each half of the faces: its face normals, its area normals summed into its own vertex sums.
    const auto faceNormals = [&](int i) {
        const JawHalf& half = Half(i);
        std::vector<Vreo::Geometry::MeshVertex>& out = vertices;
        for (uint32_t v = 0; v < vertexCount; ++v) {
            if (i == 0)
                out[v].normal = Vreo::Math::Point();
            else
                sums[v] = Vreo::Math::Point();
        }
        for (uint32_t f = half.firstFace; f < half.firstFace + half.faceCount; ++f) {
            Vreo::Geometry::MeshFace& face = faces[f];
            const Vreo::Math::Point& p0 = vertices[face.vertices[0]].position;
            const Vreo::Math::Point& p1 = vertices[face.vertices[1]].position;
            const Vreo::Math::Point& p2 = vertices[face.vertices[2]].position;
            Vreo::Math::Point normal = (p2 - p1).Cross(p0 - p1);
            for (uint32_t corner : face.vertices) {
                if (i == 0)
                    out[corner].normal += normal;
                else
                    sums[corner] += normal;
            }
            normal.Normalize();
            face.normal = normal;
        }
    };
    const auto vertexNormals = [&](int i) {
        const JawHalf& half = Half(i);
        low[i] = high[i] = vertices[half.firstVertex].position;
        for (uint32_t v = half.firstVertex; v < half.firstVertex + half.vertexCount; ++v) {
            Vreo::Geometry::MeshVertex& vertex = vertices[v];
            vertex.normal += sums[v];
            vertex.normal.Normalize();
            const Vreo::Math::Point& q = vertex.position;
            low[i] = Vreo::Math::Point(std::min(low[i].x, q.x), std::min(low[i].y, q.y), std::min(low[i].z, q.z));
            high[i] = Vreo::Math::Point(std::max(high[i].x, q.x), std::max(high[i].y, q.y), std::max(high[i].z, q.z));
        }
    };
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("read failed");
            break;
        }
        bool read = true;
        for (int i = 0; i < 2; ++i) {
            compressed[i].resize(stored[i].size());
            read = read &&
                   ::read(fd, compressed[i].data(), compressed[i].size()) == static_cast<ssize_t>(compressed[i].size());
        }
        ::close(fd);
        std::thread first(decode, 0);
        decode(1);
        first.join();
        std::thread second(faceNormals, 1);
        faceNormals(0);
        second.join();
        std::thread third(vertexNormals, 1);
        vertexNormals(0);
        third.join();
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
        if (!read || !ok[0] || !ok[1]) {
            state.SkipWithError("read failed");
            break;
        }
    }
}

// The median real time of each benchmark, kept for the goals printed after the run.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians[name] = run.GetAdjustedRealTime();
            } else if (!run.error_occurred) {
                times[name].push_back(run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Median(const std::string& name)
    {
        if (medians.count(name) != 0)
            return medians[name];
        std::vector<double>& t = times[name];
        if (t.empty())
            return 0.0;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, std::vector<double>> times;
};

void PrintGoal(GoalReporter& reporter, const char* what, const char* ours, const char* yardstick, double goal)
{
    const double a = reporter.Median(ours);
    const double b = reporter.Median(yardstick);
    if (a > 0.0 && b > 0.0)
        std::printf("  %-28s %.2fx (goal <= %.1fx): %.0f ms against %.0f ms\n", what, a / b, goal, a, b);
}

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CompressAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_InflateAndNormals)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SaveOneMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CompressTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoadOneMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_InflateTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Vreo::LogFilePrefix = (Folder().path() + "/bench_studies_").toStdWString();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Goals (medians of this run):\n");
    PrintGoal(reporter, "save", "BM_Save", "BM_CompressAndWrite", 1.0);
    PrintGoal(reporter, "load", "BM_Load", "BM_InflateAndNormals", 1.0);
    PrintGoal(reporter, "save of one 4M-face mesh", "BM_SaveOneMesh", "BM_CompressTwoThreads", 0.7);
    PrintGoal(reporter, "load of one 4M-face mesh", "BM_LoadOneMesh", "BM_InflateTwoThreads", 0.7);
    benchmark::Shutdown();
    return 0;
}
