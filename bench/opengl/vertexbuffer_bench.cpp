// VertexBuffer for a mesh of about a million triangles: the owner-side fill
// of positions, normals and colours from an indexed mesh, the upload into
// buffer objects, and drawing (buffer objects and client arrays).
// Argument: the torus grid size; 708 gives 1,002,528 triangles.

#include "math/indexedmesh.h"
#include "opengl/glhelper.h"
#include "opengl/vertexbuffer.h"

#include <benchmark/benchmark.h>

#include <QOpenGLFramebufferObject>

#include <cmath>
#include <cstring>
#include <vector>

using Vreo::Math::IndexedMesh;
using Vreo::OpenGL::GLHelper;
using Vreo::OpenGL::VertexBuffer;

namespace {

// Allocate and OGLRender get the same set of flags, so what is drawn is what Fill has written.
constexpr int kFlags = VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kColors;

// A closed torus in the unit cube, vertex normals pointing outwards, colours by position.
const IndexedMesh& Torus(int n)
{
    // Holds one size at a time: a call with another n rebuilds the same object, so references
    // returned earlier then see the new mesh.
    static int cachedSize = 0;
    static IndexedMesh mesh;
    if (cachedSize == n) {
        return mesh;
    }
    mesh.Clear();
    // One vertex for each grid point and two triangles for each cell: 708 gives 501,264 vertices
    // and 1,002,528 triangles.
    mesh.Reserve(n * n, 2 * n * n);
    const double kTwoPi = 6.283185307179586;
    for (int i = 0; i < n; ++i) {
        const double u = kTwoPi * i / n;
        for (int j = 0; j < n; ++j) {
            const double v = kTwoPi * j / n;
            // The distance from the axis runs from 0.35 to 0.85 and z from -0.25 to 0.25, so the
            // hole stays open and all coordinates lie within -1..1.
            const double r = 0.6 + 0.25 * std::cos(v);
            const int index = mesh.AddVertex(static_cast<float>(r * std::cos(u)), static_cast<float>(r * std::sin(u)),
                                             static_cast<float>(0.25 * std::sin(v)));
            IndexedMesh::Vertex& vertex = mesh.GetVertex(index);
            // Already of unit length, since the squares add up to cos²v + sin²v = 1; no
            // normalizing is needed.
            vertex.normal[0] = static_cast<float>(std::cos(v) * std::cos(u));
            vertex.normal[1] = static_cast<float>(std::cos(v) * std::sin(u));
            vertex.normal[2] = static_cast<float>(std::sin(v));
            vertex.color[0] = static_cast<float>(i) / n;
            vertex.color[1] = static_cast<float>(j) / n;
            vertex.color[2] = 0.5f;
            vertex.color[3] = 1.0f;
        }
    }
    // Relies on vertices having been added row by row, as i * n + j. The modulo joins the last row
    // and column to the first: with n = 708, at(708, 5) is vertex 5, so the seam needs no
    // duplicate vertices.
    const auto at = [n](int i, int j) { return (i % n) * n + (j % n); };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and run
            // counter-clockwise seen from outside, in agreement with the normals.
            mesh.AddTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), 0);
            mesh.AddTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), 0);
        }
    }
    cachedSize = n;
    return mesh;
}

// What a mesh object does before an upload: one flat record per corner.
int Fill(const IndexedMesh& mesh, VertexBuffer& buffer)
{
    // The arrays must be allocated with all three kinds of data and room for every triangle
    // written; nothing here checks it. A triangle takes 9 position, 9 normal and 12 colour floats.
    float* positions = buffer.GetPositions();
    float* normals = buffer.GetNormals();
    float* colors = buffer.GetColors();
    int count = 0;
    for (const IndexedMesh::Triangle& triangle : mesh.triangles) {
        // The write pointers do not advance for a removed triangle, so the output stays dense and
        // count can be smaller than the list.
        if (triangle.removed) {
            continue;
        }
        for (const int index : {triangle.vertex0, triangle.vertex1, triangle.vertex2}) {
            const IndexedMesh::Vertex& v = mesh.vertices[static_cast<size_t>(index)];
            positions[0] = v.x;
            positions[1] = v.y;
            positions[2] = v.z;
            std::memcpy(normals, v.normal, sizeof(v.normal));
            std::memcpy(colors, v.color, sizeof(v.color));
            positions += 3;
            normals += 3;
            colors += 4;
        }
        ++count;
    }
    buffer.SetTriangleCount(count);
    return count;
}

void SetCounters(benchmark::State& state, int triangles)
{
    state.counters["triangles"] = triangles;
    state.SetItemsProcessed(state.iterations() * triangles);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(triangles)
                            * (VertexBuffer::kPositionBytes + VertexBuffer::kNormalBytes + VertexBuffer::kColorBytes));
}

void BM_VertexBufferFill(benchmark::State& state)
{
    const IndexedMesh& mesh = Torus(static_cast<int>(state.range(0)));
    VertexBuffer buffer;
    // One allocation serves all iterations: nothing is uploaded here, so Fill overwrites the same
    // arrays each time.
    if (!buffer.Allocate(kFlags, mesh.GetTriangleCount())) {
        state.SkipWithError("allocation failed");
        return;
    }
    int triangles = 0;
    for (auto _ : state) {
        triangles = Fill(mesh, buffer);
        benchmark::DoNotOptimize(buffer.GetColors());
        // Makes the compiler treat the written arrays as read, so that it cannot drop the stores
        // of a fill whose result is not used.
        benchmark::ClobberMemory();
    }
    SetCounters(state, triangles);
    buffer.Release();
}

// Allocate (fresh arrays after the previous upload freed them) and fill are
// outside the timing; Upload and the wait for the driver inside.
void BM_VertexBufferUpload(benchmark::State& state)
{
    const IndexedMesh& mesh = Torus(static_cast<int>(state.range(0)));
    if (!GLHelper::Instance().HasVertexBuffers()) {
        state.SkipWithError("no buffer objects");
        return;
    }
    VertexBuffer buffer;
    int triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!buffer.Allocate(kFlags, mesh.GetTriangleCount())) {
            state.SkipWithError("allocation failed");
            // Leaves the loop only, so the counters and Release below still run; triangles is 0 if
            // the very first allocation failed.
            break;
        }
        triangles = Fill(mesh, buffer);
        // Lets pending GL work finish while the clock is stopped, so that it is not charged to
        // this upload.
        glFinish();
        state.ResumeTiming();
        buffer.Upload();
        glFinish();
    }
    SetCounters(state, triangles);
    buffer.Release();
}

// Drawing into a 1024 x 1024 framebuffer object; arg 1 selects client arrays.
void BM_VertexBufferRender(benchmark::State& state)
{
    const IndexedMesh& mesh = Torus(static_cast<int>(state.range(0)));
    const bool clientArrays = state.range(1) != 0;
    VertexBuffer buffer;
    if (!buffer.Allocate(kFlags, mesh.GetTriangleCount())) {
        state.SkipWithError("allocation failed");
        return;
    }
    const int triangles = Fill(mesh, buffer);
    // Skipping Upload is all that selects client arrays; the OGLRender call below is the same for
    // both cases.
    if (!clientArrays) {
        buffer.Upload();
    }
    // The depth attachment has to be asked for, as the default is none, and the depth test below
    // needs it.
    QOpenGLFramebufferObject fbo(1024, 1024, QOpenGLFramebufferObject::Depth);
    fbo.bind();
    glViewport(0, 0, 1024, 1024);
    glEnable(GL_DEPTH_TEST);
    for (auto _ : state) {
        // Depth must be cleared as well: under the default GL_LESS, a repeat of the same picture
        // would fail against the previous frame's depths and draw almost nothing.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        buffer.OGLRender(kFlags);
        glFinish();
    }
    fbo.release();
    glDisable(GL_DEPTH_TEST);
    SetCounters(state, triangles);
    buffer.Release();
}

// All benchmarks use one grid size, so the torus is built once, before the first timed loop, and
// reused from then on.
BENCHMARK(BM_VertexBufferFill)->Arg(708)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VertexBufferUpload)->Arg(708)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VertexBufferRender)->Args({708, 0})->Args({708, 1})->Unit(benchmark::kMillisecond);

} // namespace
