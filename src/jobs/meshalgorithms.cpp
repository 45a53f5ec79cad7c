#include "jobs/meshalgorithms.h"

#include "geometry/objects/geometryobject.h"
#include "math/box.h"
#include "math/indexedmesh.h"
#include "math/matrix.h"
#include "math/point.h"

#include <QDebug>
#include <QObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

namespace Vreo {
namespace Mesh {

namespace {

constexpr int kTargetSize = 512;
constexpr float kFar = 1000000.0f;

const char* const kVertexShader =
    "#version 120\n\nuniform mat4 uni_Matrix;\nuniform vec4 uni_Plane;\n\nvarying float pass_Depth;\n\nvoid main()\n{\n"
    "    gl_Position = uni_Matrix * gl_Vertex;\n    pass_Depth = dot(uni_Plane, gl_Vertex);\n}";
// Fragments nearer than the floor (side 1) or beyond it (side -1) are dropped;
// green tells an entry into the solid (front face) from an exit.
const char* const kFragmentShader = "#version 120\n\nuniform sampler2D uni_Floor;\nuniform float uni_Side;\n"
                                    "varying float pass_Depth;\n\nvoid main()\n{\n"
                                    "    float floorDepth = texture2D(uni_Floor, gl_FragCoord.xy / 512.0).r;\n"
                                    "    if (uni_Side > 0.5 && pass_Depth <= floorDepth)\n        discard;\n"
                                    "    if (uni_Side < -0.5 && pass_Depth > floorDepth)\n        discard;\n"
                                    "    gl_FragColor = vec4(pass_Depth, gl_FrontFacing ? 1.0 : -1.0, 0.0, 1.0);\n}";

const PenetrationDepthOverrides* g_overrides = nullptr;

// An object's triangles as uploaded, in its own coordinates.
struct ObjectSlot
{
    std::vector<float> soup; // what the buffer holds
    GLuint buffer = 0;
    uint64_t lastUse = 0;
};

constexpr int kObjectSlots = 4;

// What one context keeps between measurements.
struct Resources
{
    GLuint program = 0;
    GLint matrixLocation = -1;
    GLint planeLocation = -1;
    GLint sideLocation = -1;
    GLuint colorTexture = 0;
    GLuint floorTexture = 0;
    GLuint depthTexture = 0;
    GLuint framebuffer = 0;
    // The last objects measured stay uploaded: moving one changes only the
    // uniforms, and a changed or new soup is compared before it is sent again.
    ObjectSlot kept[kObjectSlots];
    uint64_t uses = 0;
    // Kept with the context: fresh megabyte blocks cost a page fault per page on every call.
    std::vector<float> soup;
    std::vector<float> first;
    std::vector<float> second;
    std::vector<float> secondNear;
    std::vector<float> beyond;
    std::vector<float> beyondFacing;
    std::vector<float> before;

    void Release(QOpenGLFunctions& gl)
    {
        if (program != 0)
            gl.glDeleteProgram(program);
        if (colorTexture != 0)
            glDeleteTextures(1, &colorTexture);
        if (depthTexture != 0)
            glDeleteTextures(1, &depthTexture);
        if (floorTexture != 0)
            glDeleteTextures(1, &floorTexture);
        if (framebuffer != 0)
            gl.glDeleteFramebuffers(1, &framebuffer);
        for (ObjectSlot& slot : kept) {
            if (slot.buffer != 0)
                gl.glDeleteBuffers(1, &slot.buffer);
        }
        *this = Resources();
    }
};

// The GL driver frees megabytes of its own after every draw. With glibc's
// starting thresholds the top of the heap goes back to the system each time
// and every page faults in again on the next call; one freed block of this
// size raises glibc's dynamic mmap and trim thresholds above that.
void RaiseHeapTrimThreshold()
{
#ifdef __GLIBC__
    static bool done = false;
    if (done)
        return;
    done = true;
    static void* volatile block = nullptr;
    block = std::malloc(8u << 20);
    std::free(block);
    block = nullptr;
#endif
}

std::map<QOpenGLContext*, Resources>& Cache()
{
    static std::map<QOpenGLContext*, Resources> cache;
    return cache;
}

GLuint Compile(QOpenGLFunctions& gl, GLenum kind, const char* source, const char* what)
{
    const GLuint shader = gl.glCreateShader(kind);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    GLint status = 0;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == 1)
        return shader;
    GLint length = 0;
    gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    QByteArray log(std::max(length, 1), '\0');
    gl.glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    qDebug() << what;
    qDebug() << log.constData();
    gl.glDeleteShader(shader);
    return 0;
}

void SetTextureParameters()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Program, target and buffer; false (everything made so far released) on failure.
bool Create(QOpenGLFunctions& gl, Resources& r)
{
    const char* vertexSource = g_overrides && g_overrides->vertexShader ? g_overrides->vertexShader : kVertexShader;
    const char* fragmentSource =
        g_overrides && g_overrides->fragmentShader ? g_overrides->fragmentShader : kFragmentShader;
    const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, vertexSource, "Vertex shader compilation error:");
    if (vertex == 0)
        return false;
    const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource, "Fragment shader compilation error:");
    if (fragment == 0) {
        gl.glDeleteShader(vertex);
        return false;
    }
    r.program = gl.glCreateProgram();
    gl.glAttachShader(r.program, vertex);
    gl.glAttachShader(r.program, fragment);
    gl.glLinkProgram(r.program);
    gl.glDetachShader(r.program, vertex);
    gl.glDetachShader(r.program, fragment);
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    GLint linked = 0;
    gl.glGetProgramiv(r.program, GL_LINK_STATUS, &linked);
    if (linked != 1) {
        GLint length = 0;
        gl.glGetProgramiv(r.program, GL_INFO_LOG_LENGTH, &length);
        QByteArray log(std::max(length, 1), '\0');
        gl.glGetProgramInfoLog(r.program, log.size(), nullptr, log.data());
        qDebug() << "Program link error:";
        qDebug() << log.constData();
        r.Release(gl);
        return false;
    }
    r.matrixLocation = gl.glGetUniformLocation(r.program, "uni_Matrix");
    r.planeLocation = gl.glGetUniformLocation(r.program, "uni_Plane");
    r.sideLocation = gl.glGetUniformLocation(r.program, "uni_Side");

    const GLint colorInternal =
        g_overrides && g_overrides->colorInternalFormat ? g_overrides->colorInternalFormat : GL_RGB32F;
    const GLenum colorFormat = g_overrides && g_overrides->colorFormat ? g_overrides->colorFormat : GL_RGB;
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGenTextures(1, &r.colorTexture);
    glBindTexture(GL_TEXTURE_2D, r.colorTexture);
    SetTextureParameters();
    glTexImage2D(GL_TEXTURE_2D, 0, colorInternal, kTargetSize, kTargetSize, 0, colorFormat, GL_FLOAT, nullptr);
    glGenTextures(1, &r.floorTexture);
    glBindTexture(GL_TEXTURE_2D, r.floorTexture);
    SetTextureParameters();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, kTargetSize, kTargetSize, 0, GL_RGB, GL_FLOAT, nullptr);
    glGenTextures(1, &r.depthTexture);
    glBindTexture(GL_TEXTURE_2D, r.depthTexture);
    SetTextureParameters();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kTargetSize, kTargetSize, 0, GL_DEPTH_COMPONENT, GL_SHORT,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));

    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    gl.glGenFramebuffers(1, &r.framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, r.framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.colorTexture, 0);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, r.depthTexture, 0);
    const GLenum status = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        qDebug() << "Framebuffer incomplete:" << Qt::hex << status;
        r.Release(gl);
        return false;
    }
    for (ObjectSlot& slot : r.kept)
        gl.glGenBuffers(1, &slot.buffer);
    return true;
}

// The triangle soup of the object's valid triangles, in its own coordinates.
void Collect(Geometry::GeometryObject& object, std::vector<float>& out)
{
    out.clear();
    object.BuildMesh();
    const Math::IndexedMesh* mesh = object.GetMesh();
    if (mesh == nullptr)
        return;
    out.reserve(static_cast<size_t>(mesh->GetTriangleCount()) * 9);
    for (int t = 0; t < mesh->GetTriangleCount(); ++t) {
        if (!mesh->IsTriangleValid(t))
            continue;
        const Math::IndexedMesh::Triangle& tri = mesh->GetTriangle(t);
        for (int32_t index : {tri.vertex0, tri.vertex1, tri.vertex2}) {
            const Math::IndexedMesh::Vertex& v = mesh->GetVertex(index);
            out.insert(out.end(), {v.x, v.y, v.z});
        }
    }
}

// The buffer that holds the soup: a slot holding the same soup, else the
// least recently used one, uploaded anew. Soups are compared by content, so
// an object that changed, or a new one at a freed address, is never mistaken
// for the one before.
const ObjectSlot& SlotFor(QOpenGLFunctions& gl, Resources& r, const std::vector<float>& soup)
{
    ObjectSlot* chosen = nullptr;
    for (ObjectSlot& slot : r.kept) {
        if (slot.soup.size() == soup.size() &&
            (soup.empty() || std::memcmp(slot.soup.data(), soup.data(), soup.size() * sizeof(float)) == 0)) {
            chosen = &slot;
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = &r.kept[0];
        for (ObjectSlot& slot : r.kept) {
            if (slot.lastUse < chosen->lastUse)
                chosen = &slot;
        }
        chosen->soup = soup;
        gl.glBindBuffer(GL_ARRAY_BUFFER, chosen->buffer);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(soup.size() * sizeof(float)), soup.data(),
                        GL_STATIC_DRAW);
    }
    chosen->lastUse = ++r.uses;
    return *chosen;
}

Math::Point Cross(const Math::Point& a, const Math::Point& b)
{
    return Math::Point(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The camera matrix and the depth plane of the measurement, taken into the
// object's own coordinates by its transform t (composed in double).
void SetObjectUniforms(QOpenGLFunctions& gl, const Resources& r, const double (&camera)[16], const double (&plane)[4],
                       const Math::Matrix& t)
{
    GLfloat matrix[16];
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += camera[k * 4 + row] * t.m[column * 4 + k];
            matrix[column * 4 + row] = static_cast<GLfloat>(sum);
        }
    }
    // dot(plane, t * v) = dot(transpose(t) * plane, v)
    GLfloat local[4];
    for (int column = 0; column < 4; ++column) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k)
            sum += plane[k] * t.m[column * 4 + k];
        local[column] = static_cast<GLfloat>(sum);
    }
    gl.glUniformMatrix4fv(r.matrixLocation, 1, GL_FALSE, matrix);
    gl.glUniform4f(r.planeLocation, local[0], local[1], local[2], local[3]);
}

// Draws the object keeping the fragments on the given side of the floor
// (0: all of them) and reads the depths back, and the facing when asked.
void DrawPass(QOpenGLFunctions& gl, Resources& r, Geometry::GeometryObject& object, const double (&camera)[16],
              const double (&plane)[4], float side, std::vector<float>& image, std::vector<float>* facing = nullptr)
{
    Collect(object, r.soup);
    const ObjectSlot& slot = SlotFor(gl, r, r.soup);
    SetObjectUniforms(gl, r, camera, plane, object.GetTransform());
    gl.glUniform1f(r.sideLocation, side);
    glBindTexture(GL_TEXTURE_2D, r.floorTexture);
    gl.glBindBuffer(GL_ARRAY_BUFFER, slot.buffer);
    glVertexPointer(3, GL_FLOAT, 12, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(slot.soup.size() / 3));
    glFinish();
    glBindTexture(GL_TEXTURE_2D, r.colorTexture);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_FLOAT, image.data());
    if (facing != nullptr)
        glGetTexImage(GL_TEXTURE_2D, 0, GL_GREEN, GL_FLOAT, facing->data());
}

void ClearTarget(GLenum depthFunction, float value)
{
    glDepthFunc(depthFunction);
    glClearColor(value, 0, 0, 1);
    glClearDepth(value > 0 ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

void SetPenetrationDepthOverrides(const PenetrationDepthOverrides* overrides)
{
    g_overrides = overrides;
}

float CalculatePenetrationDept(Geometry::GeometryObject* first, Geometry::GeometryObject* second)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr || first == nullptr || second == nullptr)
        return nan;
    RaiseHeapTrimThreshold();
    QOpenGLFunctions gl(context);
    gl.initializeOpenGLFunctions();

    // Replaced resources are for this call only; the normal ones are kept per context.
    Resources local;
    Resources* r = &local;
    if (g_overrides == nullptr) {
        auto found = Cache().find(context);
        if (found == Cache().end()) {
            Resources made;
            if (!Create(gl, made))
                return nan;
            found = Cache().emplace(context, made).first;
            QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [context] { Cache().erase(context); });
        }
        r = &found->second;
    } else if (!Create(gl, local)) {
        return nan;
    }

    Math::Box firstBox(Math::Point(), Math::Point(), 0);
    Math::Box secondBox(Math::Point(), Math::Point(), 0);
    first->BuildMesh();
    second->BuildMesh();
    first->GetWorldBoundBox(firstBox);
    second->GetWorldBoundBox(secondBox);
    const Math::Point c1 = firstBox.GetCenter();
    const Math::Point c2 = secondBox.GetCenter();

    // Camera along the line of centres; another up vector when that line is
    // parallel to z, and the x axis as the line when the centres coincide.
    Math::Point d = c1 - c2;
    const Math::Point f = (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) > 1e-6f) ? Unit(d) : Math::Point(1, 0, 0);
    Math::Point side = Cross(f, Math::Point(0, 0, 1));
    if (side.x * side.x + side.y * side.y + side.z * side.z < 1e-8f)
        side = Cross(f, Math::Point(0, 1, 0));
    const Math::Point s = Unit(side);
    const Math::Point u = Unit(Cross(s, f));
    const double k = 0.025;
    // Column-major: rows s, u, f scaled by k.
    const double camera[16] = {k * s.x, k * u.x, k * f.x, 0, k * s.y, k * u.y, k * f.y, 0,
                               k * s.z, k * u.z, k * f.z, 0, 0,       0,       0,       1};
    const double plane[4] = {f.x, f.y, f.z, -(f.x * c2.x + f.y * c2.y + f.z * c2.z)};

    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    GLint previousProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
    GLfloat clearColor[4];
    GLfloat clearDepth = 1.0f;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);

    gl.glUseProgram(r->program);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, r->framebuffer);
    glViewport(0, 0, kTargetSize, kTargetSize);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);

    GLint previousFrontFace = GL_CCW;
    glGetIntegerv(GL_FRONT_FACE, &previousFrontFace);
    glFrontFace(GL_CCW);

    const size_t pixels = static_cast<size_t>(kTargetSize) * kTargetSize;
    std::vector<float>& a = r->first;
    std::vector<float>& b = r->second;
    std::vector<float>& floorDepth = r->secondNear;
    std::vector<float>& beyondFacing = r->beyondFacing;
    std::vector<float>& before = r->before;
    a.assign(pixels, kFar);
    b.assign(pixels, -kFar);
    floorDepth.assign(pixels, kFar);
    beyondFacing.assign(pixels, 0.0f);
    before.assign(pixels, -kFar);

    // The second object's solid on a ray runs from its nearest to its farthest
    // depth. Of the first object only the solid interval reaching past the
    // second's near side counts: pieces wholly on the near side lie beyond the
    // second, not in it. That interval starts at the first object's nearest
    // depth past the floor when that is an entry, else at the last entry
    // before the floor.
    ClearTarget(GL_LESS, kFar);
    glBindTexture(GL_TEXTURE_2D, r->floorTexture);
    DrawPass(gl, *r, *second, camera, plane, 0.0f, floorDepth);
    for (float& depth : floorDepth) {
        if (depth >= kFar)
            depth = -kFar;
    }
    glBindTexture(GL_TEXTURE_2D, r->floorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, kTargetSize, kTargetSize, 0, GL_RED, GL_FLOAT, floorDepth.data());

    ClearTarget(GL_GREATER, -kFar);
    DrawPass(gl, *r, *second, camera, plane, 0.0f, b);
    ClearTarget(GL_LESS, kFar);
    DrawPass(gl, *r, *first, camera, plane, 1.0f, a, &beyondFacing);
    ClearTarget(GL_GREATER, -kFar);
    DrawPass(gl, *r, *first, camera, plane, -1.0f, before);
    glDisableClientState(GL_VERTEX_ARRAY);
    glFrontFace(static_cast<GLenum>(previousFrontFace));

    float result = kFar;
    for (size_t i = 0; i < pixels; ++i) {
        const bool exit = a[i] < kFar && beyondFacing[i] < 0.0f && before[i] > -kFar;
        result = std::min(result, (exit ? before[i] : a[i]) - b[i]);
    }

    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        qDebug() << "OpenGL error:" << error;

    gl.glUseProgram(static_cast<GLuint>(previousProgram));
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glClearDepth(clearDepth);
    if (r == &local)
        local.Release(gl);
    return result;
}

void SmoothVertexPath(Math::IndexedMesh& mesh, const std::vector<int>& path, int iterations, float factor)
{
    const size_t n = path.size();
    if (n < 3 || iterations <= 0)
        return;
    std::vector<Math::Point> p(n);
    for (size_t k = 0; k < n; ++k)
        p[k] = mesh.GetVertexPoint(path[k]);
    // The neighbourhoods do not change: the mesh is written only at the end.
    std::vector<std::vector<int>> neighbours(n);
    for (size_t k = 1; k + 1 < n; ++k)
        neighbours[k] = mesh.GetVertexTriangles(path[k]);
    std::vector<Math::Point> q(n);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (size_t k = 1; k + 1 < n; ++k) {
            Math::Point sum = p[k];
            for (int neighbour : neighbours[k])
                sum += mesh.GetVertexPoint(neighbour);
            q[k] = sum / static_cast<float>(neighbours[k].size() + 1);
        }
        for (size_t k = 1; k + 1 < n; ++k)
            p[k] = p[k] + (q[k] - p[k]) * factor;
    }
    for (size_t k = 0; k < n; ++k) {
        Math::IndexedMesh::Vertex& v = mesh.GetVertex(path[k]);
        v.x = p[k].x;
        v.y = p[k].y;
        v.z = p[k].z;
    }
}

} // namespace Mesh
} // namespace Vreo
