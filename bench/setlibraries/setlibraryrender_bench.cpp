// The first OGLRenderArm of Carvex's 27 mm right set (43068 triangles, the
// upload included), against a bare loop that expands the same triangles into
// one glBufferData and draws them with glDrawArrays (the yardstick), once
// deleting its buffer after each draw and once keeping it. Each iteration
// opens the library anew, so that its draw is a first draw.
// Run under xvfb-run -a -s '-screen 0 1280x1024x24'.

#include "opengl/glhelper.h"

#include <benchmark/benchmark.h>


#include <dlfcn.h>

#include <string>
#include <vector>

using Vreo::OpenGL::GLHelper;

namespace {

const std::string kCarvex = std::string(MIROVA_SET_LIBRARY_DIR) + "/libCarvex.so";

using Render = void (*)(int, int, int, int, int);

// The set libraries and the yardstick draw from buffer objects.
bool HasBufferObjects(benchmark::State& state)
{
    if (GLHelper::Instance().HasVertexBuffers())
        return true;
    state.SkipWithError("No buffer objects");
    return false;
}

void BM_FirstRenderArm(benchmark::State& state)
{
    if (!HasBufferObjects(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        void* handle = dlopen(kCarvex.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto render = handle != nullptr ? reinterpret_cast<Render>(dlsym(handle, "OGLRenderArm")) : nullptr;
        if (render == nullptr) {
            state.SkipWithError("libCarvex.so not loaded");
            return;
        }
        glFinish();
        state.ResumeTiming();
        render(1, 27, 0, 1, 1);
        glFinish();
        state.PauseTiming();
        dlclose(handle); // its buffers stay, as in the program
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRenderArm)->Unit(benchmark::kMillisecond)->Iterations(15);

// The yardstick; with keep set its buffers stay until the end, as the
// library's do, so that each upload goes into fresh memory as the library's
// first draw does (deleted buffers give their pages to the next upload).
void BareExpandAndDraw(benchmark::State& state, bool keep)
{
    if (!HasBufferObjects(state))
        return;
    void* handle = dlopen(kCarvex.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        state.SkipWithError("libCarvex.so not loaded");
        return;
    }
    using Count = int (*)(int, int, int, int, int);
    using Vertex = void (*)(int, int, int, int, int, int, float*, float*, float*);
    using Face = void (*)(int, int, int, int, int, int, int*, int*, int*);
    auto vertexCount = reinterpret_cast<Count>(dlsym(handle, "GetNumberOfVerticesForArm"));
    auto faceCount = reinterpret_cast<Count>(dlsym(handle, "GetNumberOfFaceForArm"));
    auto vertexAt = reinterpret_cast<Vertex>(dlsym(handle, "GetVerticeForArmAtIndex"));
    auto faceAt = reinterpret_cast<Face>(dlsym(handle, "GetFaceForArmAtIndex"));
    std::vector<float> vertices(3 * static_cast<std::size_t>(vertexCount(1, 27, 0, 1, 1)));
    std::vector<int> faces(3 * static_cast<std::size_t>(faceCount(1, 27, 0, 1, 1)));
    for (std::size_t i = 0; i < vertices.size() / 3; ++i) {
        vertexAt(1, 27, 0, 1, 1, static_cast<int>(i), &vertices[3 * i], &vertices[3 * i + 1], &vertices[3 * i + 2]);
    }
    for (std::size_t i = 0; i < faces.size() / 3; ++i) {
        faceAt(1, 27, 0, 1, 1, static_cast<int>(i), &faces[3 * i], &faces[3 * i + 1], &faces[3 * i + 2]);
    }
    const auto& gl = GLHelper::Instance().EntryPoints();
    std::vector<GLuint> kept;
    for (auto _ : state) {
        std::vector<float> expanded(faces.size() * 3);
        for (std::size_t k = 0; k < faces.size(); ++k) {
            const float* v = &vertices[3 * static_cast<std::size_t>(faces[k])];
            expanded[3 * k] = v[0];
            expanded[3 * k + 1] = v[1];
            expanded[3 * k + 2] = v[2];
        }
        GLuint buffer = 0;
        gl.glGenBuffersARB(1, &buffer);
        gl.glBindBufferARB(GL_ARRAY_BUFFER, buffer);
        gl.glBufferDataARB(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(expanded.size() * sizeof(float)), expanded.data(),
                           GL_STATIC_DRAW);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(faces.size()));
        glDisableClientState(GL_VERTEX_ARRAY);
        gl.glBindBufferARB(GL_ARRAY_BUFFER, 0);
        glFinish();
        state.PauseTiming();
        if (keep) {
            kept.push_back(buffer);
        } else {
            gl.glDeleteBuffersARB(1, &buffer);
        }
        state.ResumeTiming();
    }
    if (!kept.empty()) {
        gl.glDeleteBuffersARB(static_cast<GLsizei>(kept.size()), kept.data());
    }
    dlclose(handle);
}

void BM_BareExpandAndDraw(benchmark::State& state)
{
    BareExpandAndDraw(state, false);
}
BENCHMARK(BM_BareExpandAndDraw)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_BareExpandAndDrawBuffersKept(benchmark::State& state)
{
    BareExpandAndDraw(state, true);
}
BENCHMARK(BM_BareExpandAndDrawBuffersKept)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
