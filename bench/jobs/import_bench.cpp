// Opening a 2,000,000-triangle scan (a closed torus grid of 1,000,000
// vertices) from binary STL and binary PLY, against assimp and meshoptimizer
// in the same run. Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
//
//   OpenStl / OpenPly        the reader, the weld (MergeDuplicateVertices), normals, bound box
//                            and the bound box tree, as a scan is opened
//   ...WithoutTree           the same without the tree (built at the first pick)
//   StlRead, Weld, Normals, BoxTree: the shares of OpenStl
//   AssimpRawStl/PlyPlusRemap yardstick: aiImportFile without post-processing, then
//                            meshopt_generateVertexRemap over the positions it gave
//   AssimpSameWorkStl/Ply    yardstick of the same work: aiImportFile without post-processing,
//                            the weld by meshopt_generateVertexRemap into an object, then the
//                            program's own normals, bound box and bound box tree on it
//   AssimpJoinStl/Ply        aiImportFile with aiProcess_JoinIdenticalVertices
//
// Goals: OpenStl / AssimpSameWorkStl <= 1.0, OpenPly / AssimpSameWorkPly <= 1.0. The labels
// digest the welded mesh and its cells.

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/plyimporter.h"
#include "jobs/importers/stlimporter.h"
#include "math/box.h"
#include "meshkernels/meshfixtures.h"
#include "scene/trianglemesh/stlwriter.h"
#include "utils/log.h"

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>
#include <meshoptimizer.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Vreo::Geometry::GeometryObject;

namespace {

// Holds the two scan files and the log prefix set in main. The folder is created on the first call
// and removed with its contents when the static is destroyed at exit.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Built once and used for both files, so the STL and PLY benchmarks read the same surface. Each of
// the 1000 x 1000 grid cells gives two triangles.
const MeshFixtures::Mesh& Scan()
{
    static const MeshFixtures::Mesh mesh = MeshFixtures::TorusGrid(1000, 1000, 20.0f, 6.0f);
    return mesh;
}

// Writes the file on the first call only. The benchmarks ask for the path before their timed loops
// or in arguments evaluated ahead of the read, and later calls find the file in place.
const QString& StlPath()
{
    static const QString path = [] {
        const QString p = Folder().filePath("scan.stl");
        const MeshFixtures::Mesh& m = Scan();
        // Binary STL has no shared vertices: each triangle takes 50 bytes with its own three
        // corners, so 2,000,000 triangles make 100,000,084 bytes and 6,000,000 corners, which the
        // weld has to bring back to 1,000,000 vertices.
        Vreo::Geometry::MeshKernels::WriteBinaryStl(p.toStdWString(), m.vertices.data(), m.VertexCount(),
                                                    m.faces.data(), m.FaceCount(), nullptr, "bench", false);
        return p;
    }();
    return path;
}

// Unlike the STL, this file keeps the vertices shared: 12 bytes for each vertex and 13 for each
// face, about 38 MB in all.
const QString& PlyPath()
{
    static const QString path = [] {
        const QString p = Folder().filePath("scan.ply");
        const MeshFixtures::Mesh& m = Scan();
        // The header has to match the bytes appended below: three floats a vertex, then for each
        // face a one-byte count and 4-byte indices. The values are copied as they lie in memory,
        // which fits the declared byte order on a little-endian machine.
        std::string bytes = "ply\nformat binary_little_endian 1.0\nelement vertex " + std::to_string(m.VertexCount()) +
                            "\nproperty float x\nproperty float y\nproperty float z\nelement face " +
                            std::to_string(m.FaceCount()) + "\nproperty list uchar int vertex_indices\nend_header\n";
        // Appended one coordinate at a time, so that nothing else a vertex may hold gets into the
        // file.
        for (const auto& v : m.vertices) {
            bytes.append(reinterpret_cast<const char*>(&v.position.x), 4);
            bytes.append(reinterpret_cast<const char*>(&v.position.y), 4);
            bytes.append(reinterpret_cast<const char*>(&v.position.z), 4);
        }
        for (const auto& f : m.faces) {
            // The corner count of the face, followed by its three indices of 4 bytes each.
            bytes.push_back(3);
            bytes.append(reinterpret_cast<const char*>(f.vertices), 12);
        }
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // The local QFile closes as the lambda returns, which flushes it, so the file is complete
        // before anyone gets the path.
        return p;
    }();
    return path;
}

// Runs one importer on the file and passes ownership of its first object to the caller, or null
// when nothing was imported. The reader type has to be named in the call, as it can't be deduced
// from the path.
template <typename Reader>
std::unique_ptr<GeometryObject> Read(const QString& path)
{
    Reader reader(path.toStdWString(), nullptr, nullptr, nullptr);
    std::vector<GeometryObject*> objects = reader.Import();
    return std::unique_ptr<GeometryObject>(objects.empty() ? nullptr : objects[0]);
}

// FNV-1a over bytes.
void Digest(uint64_t& digest, const void* data, size_t size)
{
    // Carries on from the digest passed in, so successive calls act like one run over all the
    // bytes, and the order of the calls changes the result.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        digest = (digest ^ bytes[i]) * 1099511628211ull;
}

// The cells below a box: tags, bounds and lists, in tree order.
void DigestCells(uint64_t& digest, const Vreo::Math::Box& box)
{
    // Visits the box itself before its cells, so a change in the order of the tree changes the
    // digest as well as a change in its content.
    Digest(digest, &box.tag, sizeof box.tag);
    Digest(digest, &box.min, sizeof box.min);
    Digest(digest, &box.max, sizeof box.max);
    Digest(digest, box.vertices.data(), box.vertices.size() * sizeof(int));
    Digest(digest, box.faces.data(), box.faces.size() * sizeof(int));
    // The number of cells goes in too, so that the same boxes nested in another way give another
    // digest.
    const size_t cells = box.cells.size();
    Digest(digest, &cells, sizeof cells);
    for (const Vreo::Math::Box& cell : box.cells)
        DigestCells(digest, cell);
}

// The welded mesh (positions and corners), and its cells when built.
void LabelWithDigest(benchmark::State& state, const GeometryObject& object)
{
    // Both digests start from the 64-bit FNV offset basis and are kept apart, so a difference
    // shows whether the mesh or only its tree has changed.
    uint64_t mesh = 14695981039346656037ull;
    // Takes the positions alone; a change in the normals leaves the label as it is.
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        Digest(mesh, &object.vertices[v].position, sizeof object.vertices[v].position);
    for (uint32_t f = 0; f < object.faceCount; ++f)
        Digest(mesh, object.faces[f].vertices, sizeof object.faces[f].vertices);
    uint64_t cells = 14695981039346656037ull;
    DigestCells(cells, object.GetBoundBoxTree());
    char label[64];
    std::snprintf(label, sizeof label, "mesh %016llx cells %016llx", static_cast<unsigned long long>(mesh),
                  static_cast<unsigned long long>(cells));
    // Each pass sets the label again, so the report shows the one from the last pass.
    state.SetLabel(label);
}

// Times a whole open: reading, welding, normals, box and, when asked for, the tree. The order
// matters, as each step works on the mesh the one before it left, and Step repeats the same order
// to measure the shares.
template <typename Reader>
void Open(benchmark::State& state, const QString& path, bool tree)
{
    for (auto _ : state) {
        std::unique_ptr<GeometryObject> object = Read<Reader>(path);
        if (!object) {
            state.SkipWithError("read failed");
            // Leaves the loop before the null object is used; the error stays in the report.
            break;
        }
        object->MergeDuplicateVertices();
        object->CalculateNormals();
        object->ResetBoundBox();
        if (tree) {
            object->CalculateBoundBox();
        }
        benchmark::DoNotOptimize(object->vertexCount);
        // The digest goes over the whole mesh and would distort the result, so it is made with the
        // clock stopped.
        state.PauseTiming();
        LabelWithDigest(state, *object);
        // Freed here by hand, since the destructor at the end of the pass would run with the clock
        // on.
        object.reset();
        state.ResumeTiming();
    }
}

void BM_OpenStl(benchmark::State& state) { Open<Vreo::Geometry::Importers::STLImporter>(state, StlPath(), true); }
void BM_OpenStlWithoutTree(benchmark::State& state)
{
    Open<Vreo::Geometry::Importers::STLImporter>(state, StlPath(), false);
}
void BM_OpenPly(benchmark::State& state) { Open<Vreo::Geometry::Importers::PlyImporter>(state, PlyPath(), true); }
void BM_OpenPlyWithoutTree(benchmark::State& state)
{
    Open<Vreo::Geometry::Importers::PlyImporter>(state, PlyPath(), false);
}

// The shares of opening an STL file, each on a fresh copy of the previous step's result.
void BM_StlRead(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<GeometryObject> object = Read<Vreo::Geometry::Importers::STLImporter>(StlPath());
        benchmark::DoNotOptimize(object.get());
        // Stops the clock so that only the reading is timed and not the freeing of the object.
        state.PauseTiming();
        object.reset();
        state.ResumeTiming();
    }
}

// Times one stage of the open by itself. Step 0 is the weld on the mesh as read, step 1 the
// normals and the box reset on the welded mesh, and step 2 the tree on a mesh that has had both.
void Step(benchmark::State& state, int step)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Read again for each pass because the stages change the object: a second weld of the same
        // mesh would find nothing left to merge.
        std::unique_ptr<GeometryObject> object = Read<Vreo::Geometry::Importers::STLImporter>(StlPath());
        // Brings the mesh, untimed, to the state the measured stage meets in Open: step 2 passes
        // through both blocks, step 1 through this one only, step 0 through neither.
        if (step > 0) {
            object->MergeDuplicateVertices();
        }
        if (step > 1) {
            object->CalculateNormals();
            object->ResetBoundBox();
        }
        state.ResumeTiming();
        // The only timed part of the pass.
        switch (step) {
        case 0: object->MergeDuplicateVertices(); break;
        case 1: object->CalculateNormals(); object->ResetBoundBox(); break;
        default: object->CalculateBoundBox(); break;
        }
        state.PauseTiming();
        object.reset();
        state.ResumeTiming();
    }
}

void BM_Weld(benchmark::State& state) { Step(state, 0); }
void BM_Normals(benchmark::State& state) { Step(state, 1); }
void BM_BoxTree(benchmark::State& state) { Step(state, 2); }

// Times assimp's import with the given post-processing flags, and the remap when asked for. With
// the join flag the weld happens inside aiImportFile, so remap is false there and the vertices are
// not matched twice.
void Assimp(benchmark::State& state, const QString& path, unsigned flags, bool remap)
{
    // assimp takes a narrow file name, so the path is turned into the encoding of the file system
    // once, outside the loop.
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        const aiScene* scene = aiImportFile(name.constData(), flags);
        if (scene == nullptr || scene->mNumMeshes == 0) {
            state.SkipWithError("assimp failed");
            break;
        }
        if (remap) {
            for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
                const aiMesh* mesh = scene->mMeshes[m];
                std::vector<unsigned int> table(mesh->mNumVertices);
                // Without an index list the function goes through the vertices in order, and so
                // takes the vertex count as its index count too. Positions match only when all
                // bytes of the vector are equal. The table is filled but no mesh is built from it,
                // which makes this less work than AssimpSameWork.
                const size_t unique = meshopt_generateVertexRemap(table.data(), nullptr, mesh->mNumVertices,
                                                                  mesh->mVertices, mesh->mNumVertices,
                                                                  sizeof(aiVector3D));
                benchmark::DoNotOptimize(unique);
            }
        }
        state.PauseTiming();
        // The scene belongs to assimp and must be released by this call; that is left out of the
        // timing, as is the freeing in the other benchmarks.
        aiReleaseImport(scene);
        state.ResumeTiming();
    }
}

// The same work as an open beside assimp's reader: aiImportFile without post-processing,
// the weld by meshopt_generateVertexRemap, the welded mesh put into an object, and then the
// program's own normals, bound box and bound box tree on it (the calls OpenStl makes).
void AssimpSameWork(benchmark::State& state, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        const aiScene* scene = aiImportFile(name.constData(), 0);
        // Exactly one mesh is required here, because only the first is turned into an object.
        if (scene == nullptr || scene->mNumMeshes != 1) {
            state.SkipWithError("assimp failed");
            break;
        }
        const aiMesh* mesh = scene->mMeshes[0];
        std::vector<unsigned int> table(mesh->mNumVertices);
        // The corners of all faces in one flat list, corner c of face f at 3 * f + c; face 2 fills
        // places 6 to 8. The loop reads three indices from each face, so the file must hold
        // triangles only. The cast makes the product 64 bits wide on 64-bit platforms.
        std::vector<unsigned int> corners(3 * static_cast<size_t>(mesh->mNumFaces));
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            for (unsigned c = 0; c < 3; ++c)
                corners[3 * static_cast<size_t>(f) + c] = mesh->mFaces[f].mIndices[c];
        // Fills table with the new index of each old vertex and returns how many distinct ones
        // there are, which sizes the object below.
        const size_t unique = meshopt_generateVertexRemap(table.data(), corners.data(), corners.size(),
                                                          mesh->mVertices, mesh->mNumVertices, sizeof(aiVector3D));
        auto object = std::make_unique<GeometryObject>(nullptr, false);
        object->CreateVertices(static_cast<uint32_t>(unique));
        object->CreateFaces(mesh->mNumFaces);
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            const aiVector3D& p = mesh->mVertices[v];
            // Duplicates share one entry in the table and so write the same position to the same
            // place again. Each vertex of the scan is a corner of some face, so each has an entry.
            object->vertices[table[v]].position = Vreo::Math::Point(p.x, p.y, p.z);
        }
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            for (unsigned c = 0; c < 3; ++c)
                object->faces[f].vertices[c] = table[corners[3 * static_cast<size_t>(f) + c]];
        // The same three calls in the same order as in Open with the tree, so that the two differ
        // only in the reading and the weld.
        object->CalculateNormals();
        object->ResetBoundBox();
        object->CalculateBoundBox();
        benchmark::DoNotOptimize(object->vertexCount);
        state.PauseTiming();
        state.counters["vertices"] = static_cast<double>(unique); // as many as the program's weld
        aiReleaseImport(scene);
        object.reset();
        state.ResumeTiming();
    }
}

void BM_AssimpSameWorkStl(benchmark::State& state) { AssimpSameWork(state, StlPath()); }
void BM_AssimpSameWorkPly(benchmark::State& state) { AssimpSameWork(state, PlyPath()); }

// Flag 0 means no post-processing, so the duplicates are still there for the remap to find.
void BM_AssimpRawStlPlusRemap(benchmark::State& state) { Assimp(state, StlPath(), 0, true); }
void BM_AssimpJoinStl(benchmark::State& state) { Assimp(state, StlPath(), aiProcess_JoinIdenticalVertices, false); }
void BM_AssimpRawPlyPlusRemap(benchmark::State& state) { Assimp(state, PlyPath(), 0, true); }
void BM_AssimpJoinPly(benchmark::State& state) { Assimp(state, PlyPath(), aiProcess_JoinIdenticalVertices, false); }

// Three iterations are fixed for all, so no time goes into finding a count for such long passes,
// and each result is a mean over the same number of opens. Wall time also covers work done on
// other threads.
BENCHMARK(BM_OpenStl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenStlWithoutTree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_StlRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Weld)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Normals)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BoxTree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AssimpSameWorkStl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AssimpRawStlPlusRemap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AssimpJoinStl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenPly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenPlyWithoutTree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AssimpSameWorkPly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AssimpRawPlyPlusRemap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AssimpJoinPly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before any benchmark runs, so that log files named by this prefix land in the temporary
    // folder and go away with it.
    Vreo::LogFilePrefix = (Folder().path() + "/bench_meshprocessing_").toStdWString();
    // Takes the benchmark flags it knows out of argv, so that what remains can be checked next.
    benchmark::Initialize(&argc, argv);
    // A mistyped flag ends the program here, before the large scan is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
