// Penetration depth of two teeth of 20,480 triangles each (subdivided spheres), called
// repeatedly, against its yardstick: a bare two-pass draw and read-back of the same
// triangles with the same program, float target and buffer, all made once and the
// triangles uploaded once.
#include "geometry/objects/geometryobject.h"
#include "jobs/meshalgorithms.h"
#include "meshkernels/meshfixtures.h"

#include <benchmark/benchmark.h>

#include <QGLWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <vector>

using Vreo::Geometry::GeometryObject;

namespace {

// Both Create calls come before the copies, because std::copy writes through the raw pointers
// without any bounds check. The counts passed and the ranges copied come from the same mesh and
// must stay in step.
void Fill(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    object.CreateVertices(mesh.VertexCount());
    object.CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
}

// Flattens the indexed mesh into x, y, z triples, repeating a vertex for every face that uses it,
// so glDrawArrays can draw it without an index buffer. 20,480 triangles become 61,440 vertices, or
// 184,320 floats.
std::vector<float> Soup(const MeshFixtures::Mesh& mesh)
{
    std::vector<float> out;
    for (const auto& face : mesh.faces)
        for (uint32_t v : face.vertices) {
            const Vreo::Math::Point& p = mesh.vertices[v].position;
            out.insert(out.end(), {p.x, p.y, p.z});
        }
    return out;
}

// Built once, on the first call, so both benchmarks work on the same two meshes and the returned
// reference stays valid. The argument must be 0 or 1, as nothing checks it.
const MeshFixtures::Mesh& Tooth(int which)
{
    static const MeshFixtures::Mesh teeth[2] = {
        MeshFixtures::Icosphere(5, 4.0f, Vreo::Math::Point(3.5f, 0.2f, 0.1f)),
        MeshFixtures::Icosphere(5, 4.0f, Vreo::Math::Point(-3.5f, 0, 0)),
    };
    return teeth[which];
}

void BM_PenetrationDepth(benchmark::State& state)
{
    GeometryObject first(nullptr, false), second(nullptr, false);
    Fill(first, Tooth(0));
    Fill(second, Tooth(1));
    float result = Vreo::Mesh::CalculatePenetrationDept(&first, &second); // makes the resources
    for (auto _ : state) {
        result = Vreo::Mesh::CalculatePenetrationDept(&first, &second);
        benchmark::DoNotOptimize(result);
    }
    // Reported beside the time so that a change in the computed depth shows up together with a
    // change in speed.
    state.counters["depth"] = result;
    state.counters["triangles"] = static_cast<double>(Tooth(0).faces.size());
}
BENCHMARK(BM_PenetrationDepth)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_YardstickTwoPassDrawAndReadBack(benchmark::State& state)
{
    // Needs an OpenGL context that is already current on this thread; the benchmark creates none
    // itself.
    QOpenGLFunctions gl(QOpenGLContext::currentContext());
    gl.initializeOpenGLFunctions();
    // The shader reads gl_Vertex, which glVertexPointer feeds, and hands the untransformed model x
    // to the fragment stage, which writes it to red.
    const char* vs = "#version 120\nuniform mat4 uni_Matrix;\nvarying float pass_Depth;\nvoid main()\n{\n"
                     "    gl_Position = uni_Matrix * gl_Vertex;\n    pass_Depth = gl_Vertex.x;\n}";
    const char* fs = "#version 120\nvarying float pass_Depth;\nvoid main()\n{\n"
                     "    gl_FragColor = vec4(pass_Depth, 0.0, 0.0, 1.0);\n}";
    const GLuint program = gl.glCreateProgram();
    for (auto [kind, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, vs}, {GL_FRAGMENT_SHADER, fs}}) {
        const GLuint shader = gl.glCreateShader(kind);
        gl.glShaderSource(shader, 1, &source, nullptr);
        gl.glCompileShader(shader);
        gl.glAttachShader(program, shader);
    }
    gl.glLinkProgram(program);
    gl.glUseProgram(program);
    // Column-major, so clip x, y and z are 0.025 times model y, z and x: the view runs along the
    // model's x axis and covers 40 units each way. The point (3.5, 0.2, 0.1) lands at (0.005,
    // 0.0025, 0.0875).
    const GLfloat matrix[16] = {0, 0, 0.025f, 0, 0.025f, 0, 0, 0, 0, 0.025f, 0, 0, 0, 0, 0, 1};
    gl.glUniformMatrix4fv(gl.glGetUniformLocation(program, "uni_Matrix"), 1, GL_FALSE, matrix);
    GLuint textures[2];
    glGenTextures(2, textures);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A float format keeps negative x values and values above 1, which a normalised colour format
    // would clamp.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, 512, 512, 0, GL_RGB, GL_FLOAT, nullptr);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 512, 512, 0, GL_DEPTH_COMPONENT, GL_SHORT, nullptr);
    GLuint fbo = 0;
    gl.glGenFramebuffers(1, &fbo);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[0], 0);
    // Without a depth attachment the depth test would let every fragment through, and a pixel
    // would keep the last triangle drawn instead of the nearest or farthest.
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, textures[1], 0);
    glViewport(0, 0, 512, 512);
    const std::vector<float> a = Soup(Tooth(0)), b = Soup(Tooth(1));
    GLuint buffers[2];
    gl.glGenBuffers(2, buffers);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a.size() * 4), a.data(), GL_STATIC_DRAW);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.size() * 4), b.data(), GL_STATIC_DRAW);
    glEnable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    std::vector<float> image(512 * 512);
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            // Pass 0 keeps the smallest x of the first tooth in each pixel, pass 1 the largest x
            // of the second. Each clears depth to the opposite end: with 1 left in place,
            // GL_GREATER could never pass.
            glDepthFunc(pass == 0 ? GL_LESS : GL_GREATER);
            glClearDepth(pass == 0 ? 1 : 0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[pass]);
            // With a buffer bound, the null pointer means offset 0 in that buffer, and 12 is the
            // bytes of three floats. The call records the buffer bound at that moment, so it must
            // follow each bind.
            glVertexPointer(3, GL_FLOAT, 12, nullptr);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>((pass == 0 ? a : b).size() / 3));
            glFinish();
            glBindTexture(GL_TEXTURE_2D, textures[0]);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_FLOAT, image.data());
        }
        benchmark::DoNotOptimize(image.data());
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A program still in use is only marked for deletion, so it is released here before
    // glDeleteProgram.
    gl.glUseProgram(0);
    gl.glDeleteBuffers(2, buffers);
    gl.glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(2, textures);
    gl.glDeleteProgram(program);
}
BENCHMARK(BM_YardstickTwoPassDrawAndReadBack)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
