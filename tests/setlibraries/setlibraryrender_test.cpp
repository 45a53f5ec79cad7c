// The set libraries draw in the caller's current context: the first draw of
// a mesh builds its buffers, later draws make no new ones and give the same image.

#include "opengl/gltestsupport.h"
#include "setlibraries/setlibraryhandles.h"

#include "math/point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using SetLibraryTests::SetLibraryHandle;

// Buffer names in use among the first few hundred.
int BufferNamesInUse()
{
    using IsBuffer = GLboolean (*)(GLuint);
    auto isBuffer = reinterpret_cast<IsBuffer>(QOpenGLContext::currentContext()->getProcAddress("glIsBuffer"));
    int count = 0;
    for (GLuint name = 1; name < 512; ++name) {
        count += isBuffer(name) ? 1 : 0;
    }
    return count;
}

std::vector<GLTest::Pixel> Image()
{
    std::vector<GLTest::Pixel> pixels(GLTest::kSize * GLTest::kSize);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLTest::kSize, GLTest::kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int LitPixels(const std::vector<GLTest::Pixel>& pixels)
{
    int lit = 0;
    for (const GLTest::Pixel& p : pixels) {
        lit += p[0] != 0 ? 1 : 0;
    }
    return lit;
}

void Project(double halfWidth, double halfHeight, double centreY)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-halfWidth, halfWidth, centreY - halfHeight, centreY + halfHeight, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

TEST(SetLibraryRenderTest, MotionSetDrawsOnceBuiltAndThenOnlyDraws)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    SetLibraryHandle carvex("Carvex");
    ASSERT_TRUE(carvex.IsOpen()) << dlerror();
    auto renderArm = carvex.Bind<void (*)(int, int, int, int, int)>("OGLRenderArm");
    auto renderHead = carvex.Bind<void (*)(int, int, int, int, int)>("OGLRenderHead");
    ASSERT_NE(renderArm, nullptr);

    GLTest::Framebuffer fbo;
    ASSERT_TRUE(fbo.IsValid());
    // Another number, the lower jaw and a length Carvex lacks draw nothing.
    Project(16, 16, 14);
    renderArm(2, 27, 0, 1, 1);
    renderArm(1, 27, 0, 1, 0);
    renderArm(1, 17, 0, 1, 1);
    EXPECT_EQ(LitPixels(Image()), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const int before = BufferNamesInUse();
    glColor4f(1, 0, 0, 1);
    renderArm(1, 27, 0, 1, 1);
    const std::vector<GLTest::Pixel> first = Image();
    fbo.Snapshot("carvex_arm_27_right");
    const int built = BufferNamesInUse();
    // Head and arm, positions and normals: four buffers.
    EXPECT_EQ(built - before, 4);
    EXPECT_GT(LitPixels(first), 40);
    // The arm runs along +y on the right side: the lower half of the view stays dark.
    int lowRow = 0;
    for (int x = 0; x < GLTest::kSize; ++x) {
        lowRow += first[x][0] != 0 ? 1 : 0;
    }
    EXPECT_EQ(lowRow, 0);

    glClear(GL_COLOR_BUFFER_BIT);
    renderArm(1, 27, 5, 257, 1); // variation not read, side by its low byte
    EXPECT_EQ(Image(), first);
    renderHead(1, 27, 0, 1, 1);
    EXPECT_EQ(BufferNamesInUse(), built);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(SetLibraryRenderTest, BracketDrawsForTorqueZeroOnly)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    SetLibraryHandle pembra("Pembra");
    ASSERT_TRUE(pembra.IsOpen()) << dlerror();
    auto oglr = pembra.Bind<void (*)(int, int, int)>("OGLR");
    ASSERT_NE(oglr, nullptr);
    GLTest::Framebuffer fbo;
    Project(4, 4, 0);
    glColor4f(1, 1, 1, 1);
    oglr(1, 0, 1);
    oglr(1, 7, 0);
    oglr(2, 0, 0);
    EXPECT_EQ(LitPixels(Image()), 0);
    const int before = BufferNamesInUse();
    oglr(1, 5, 0);
    const std::vector<GLTest::Pixel> first = Image();
    fbo.Snapshot("pembra_tooth_16");
    EXPECT_GT(LitPixels(first), 200);
    EXPECT_EQ(BufferNamesInUse() - before, 2);
    glClear(GL_COLOR_BUFFER_BIT);
    oglr(1, 5, 0);
    EXPECT_EQ(Image(), first);
    EXPECT_EQ(BufferNamesInUse() - before, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The same triangles drawn from client arrays of the library's own mesh calls.
template <typename PointCount, typename Point, typename FaceCount, typename Face>
void DrawClientArrays(PointCount pointCount, Point point, FaceCount faceCount, Face face)
{
    std::vector<float> points(static_cast<size_t>(pointCount()) * 3);
    for (size_t i = 0; i < points.size() / 3; ++i)
        point(static_cast<int>(i), &points[i * 3], &points[i * 3 + 1], &points[i * 3 + 2]);
    std::vector<GLuint> indices(static_cast<size_t>(faceCount()) * 3);
    for (size_t f = 0; f < indices.size() / 3; ++f) {
        int a = 0, b = 0, c = 0;
        face(static_cast<int>(f), &a, &b, &c);
        indices[f * 3] = static_cast<GLuint>(a);
        indices[f * 3 + 1] = static_cast<GLuint>(b);
        indices[f * 3 + 2] = static_cast<GLuint>(c);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
    glDisableClientState(GL_VERTEX_ARRAY);
}

TEST(SetLibraryRenderTest, BuffersAndClientArraysDrawOneImage)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    GLTest::Framebuffer fbo;
    ASSERT_TRUE(fbo.IsValid());
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);

    SetLibraryHandle pembra("Pembra");
    ASSERT_TRUE(pembra.IsOpen()) << dlerror();
    auto oglr = pembra.Bind<void (*)(int, int, int)>("OGLR");
    auto nobp = pembra.Bind<int (*)(int, int, int)>("GetNOBP");
    auto bp = pembra.Bind<void (*)(int, int, int, int, float*, float*, float*)>("GetBP");
    auto nobf = pembra.Bind<int (*)(int, int, int)>("GetNOBF");
    auto bf = pembra.Bind<void (*)(int, int, int, int, int*, int*, int*)>("GetBF");
    ASSERT_TRUE(oglr && nobp && bp && nobf && bf);
    Project(4, 4, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    oglr(1, 5, 0);
    const std::vector<GLTest::Pixel> buffered = Image();
    glClear(GL_COLOR_BUFFER_BIT);
    DrawClientArrays([&] { return nobp(1, 5, 0); },
                     [&](int i, float* x, float* y, float* z) { bp(1, 5, 0, i, x, y, z); },
                     [&] { return nobf(1, 5, 0); },
                     [&](int f, int* a, int* b, int* c) { bf(1, 5, 0, f, a, b, c); });
    EXPECT_GT(LitPixels(buffered), 200);
    EXPECT_EQ(LitPixels(Image()), LitPixels(buffered));
    EXPECT_EQ(Image(), buffered);

    SetLibraryHandle carvex("Carvex");
    ASSERT_TRUE(carvex.IsOpen()) << dlerror();
    auto head = carvex.Bind<void (*)(int, int, int, int, int)>("OGLRenderHead");
    auto vertices = carvex.Bind<int (*)(int, int, int, int, int)>("GetNumberOfVerticesForHead");
    auto vertex = carvex.Bind<void (*)(int, int, int, int, int, int, float*, float*, float*)>("GetVerticeForHeadAtIndex");
    auto faces = carvex.Bind<int (*)(int, int, int, int, int)>("GetNumberOfFaceForHead");
    auto face = carvex.Bind<void (*)(int, int, int, int, int, int, int*, int*, int*)>("GetFaceForHeadAtIndex");
    ASSERT_TRUE(head && vertices && vertex && faces && face);
    Project(6, 6, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    head(1, 27, 0, 1, 1);
    const std::vector<GLTest::Pixel> headBuffered = Image();
    glClear(GL_COLOR_BUFFER_BIT);
    DrawClientArrays([&] { return vertices(1, 27, 0, 1, 1); },
                     [&](int i, float* x, float* y, float* z) { vertex(1, 27, 0, 1, 1, i, x, y, z); },
                     [&] { return faces(1, 27, 0, 1, 1); },
                     [&](int f, int* a, int* b, int* c) { face(1, 27, 0, 1, 1, f, a, b, c); });
    EXPECT_GT(LitPixels(headBuffered), 40);
    EXPECT_EQ(Image(), headBuffered);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// One mesh as its library's table calls give it.
struct TableMesh
{
    std::vector<float> vertices;
    std::vector<int> faces;
};

// The head or arm ("Head", "Arm") of one model set.
TableMesh ReadMesh(SetLibraryHandle& library, const char* part, int length, int side)
{
    using Count = int (*)(int, int, int, int, int);
    using Vertex = void (*)(int, int, int, int, int, int, float*, float*, float*);
    using Face = void (*)(int, int, int, int, int, int, int*, int*, int*);
    const int lib = library.Bind<int (*)()>("GetKinvaleNr")();
    auto vertexCount = library.Bind<Count>((std::string("GetNumberOfVerticesFor") + part).c_str());
    auto faceCount = library.Bind<Count>((std::string("GetNumberOfFaceFor") + part).c_str());
    auto vertexAt = library.Bind<Vertex>((std::string("GetVerticeFor") + part + "AtIndex").c_str());
    auto faceAt = library.Bind<Face>((std::string("GetFaceFor") + part + "AtIndex").c_str());
    TableMesh mesh;
    if (!vertexCount || !faceCount || !vertexAt || !faceAt) {
        ADD_FAILURE() << "mesh calls of " << part << " missing";
        return mesh;
    }
    mesh.vertices.resize(3 * static_cast<std::size_t>(vertexCount(lib, length, 0, side, 1)));
    mesh.faces.resize(3 * static_cast<std::size_t>(faceCount(lib, length, 0, side, 1)));
    for (std::size_t i = 0; i < mesh.vertices.size() / 3; ++i) {
        vertexAt(lib, length, 0, side, 1, static_cast<int>(i), &mesh.vertices[3 * i], &mesh.vertices[3 * i + 1],
                 &mesh.vertices[3 * i + 2]);
    }
    for (std::size_t i = 0; i < mesh.faces.size() / 3; ++i) {
        faceAt(lib, length, 0, side, 1, static_cast<int>(i), &mesh.faces[3 * i], &mesh.faces[3 * i + 1],
               &mesh.faces[3 * i + 2]);
    }
    return mesh;
}

// The expanded corners of one mesh and its unnormalised face normals
// ((corner 0 - corner 2) x (corner 1 - corner 2), once per corner).
void ExpandMesh(const TableMesh& mesh, std::vector<float>& positions, std::vector<float>& normals)
{
    using Vreo::Math::Point;
    for (std::size_t f = 0; f + 2 < mesh.faces.size(); f += 3) {
        Point p[3];
        for (int c = 0; c < 3; ++c) {
            const float* v = &mesh.vertices[3 * static_cast<std::size_t>(mesh.faces[f + c])];
            p[c] = Point(v[0], v[1], v[2]);
            positions.insert(positions.end(), v, v + 3);
        }
        const Point n = (p[0] - p[2]).Cross(p[1] - p[2]);
        for (int c = 0; c < 3; ++c) {
            normals.insert(normals.end(), {n.x, n.y, n.z});
        }
    }
}

// Where the short normals (32767 for 1) of an uploaded buffer stray from the
// tables' face normals: the largest difference of a component from the unit
// normal worked out in double, and how many triangles' corners disagree.
struct NormalCheck
{
    double largestError = 0;
    int cornersApart = 0;
};

NormalCheck CheckShortNormals(const TableMesh& mesh, const std::vector<int16_t>& normals)
{
    NormalCheck check;
    for (std::size_t f = 0; f + 2 < mesh.faces.size(); f += 3) {
        double p[3][3];
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 3; ++k) {
                p[c][k] = mesh.vertices[3 * static_cast<std::size_t>(mesh.faces[f + c]) + k];
            }
        }
        const double d0[3] = {p[0][0] - p[2][0], p[0][1] - p[2][1], p[0][2] - p[2][2]};
        const double d1[3] = {p[1][0] - p[2][0], p[1][1] - p[2][1], p[1][2] - p[2][2]};
        const double n[3] = {d0[1] * d1[2] - d0[2] * d1[1], d0[2] * d1[0] - d0[0] * d1[2],
                             d0[0] * d1[1] - d0[1] * d1[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const int16_t* stored = &normals[3 * f];
        for (int c = 1; c < 3; ++c) {
            check.cornersApart += std::equal(stored, stored + 3, stored + 3 * c) ? 0 : 1;
        }
        for (int k = 0; k < 3; ++k) {
            const double unit = length > 0 ? n[k] / length : 0.0;
            check.largestError = std::max(check.largestError, std::fabs(stored[k] / 32767.0 - unit));
        }
    }
    return check;
}

// The first arm draw of a model set sends four arrays: the head's and the
// arm's corners, bit for bit as the tables give them, and their face normals
// as shorts, each the unit normal to within one step of 1/32767 and alike at
// a triangle's three corners.
TEST(SetLibraryRenderTest, TheFirstDrawUploadsTheCornersAndShortFaceNormalsOfHeadAndArm)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    GLTest::Framebuffer fbo;
    ASSERT_TRUE(fbo.IsValid());
    SetLibraryHandle lindor("Lindor");
    ASSERT_TRUE(lindor.IsOpen()) << dlerror();
    auto renderArm = lindor.Bind<void (*)(int, int, int, int, int)>("OGLRenderArm");
    ASSERT_NE(renderArm, nullptr);
    const TableMesh meshes[2] = {ReadMesh(lindor, "Head", 12, 0), ReadMesh(lindor, "Arm", 12, 0)};
    std::vector<float> positions[2];
    for (int m = 0; m < 2; ++m) {
        ASSERT_FALSE(meshes[m].faces.empty());
        std::vector<float> normals;
        ExpandMesh(meshes[m], positions[m], normals);
    }

    using IsBuffer = GLboolean (*)(GLuint);
    using BindBuffer = void (*)(GLenum, GLuint);
    using GetParameter = void (*)(GLenum, GLenum, GLint*);
    using GetSubData = void (*)(GLenum, GLintptr, GLsizeiptr, void*);
    QOpenGLContext* context = QOpenGLContext::currentContext();
    auto isBuffer = reinterpret_cast<IsBuffer>(context->getProcAddress("glIsBuffer"));
    auto bindBuffer = reinterpret_cast<BindBuffer>(context->getProcAddress("glBindBuffer"));
    auto getParameter = reinterpret_cast<GetParameter>(context->getProcAddress("glGetBufferParameteriv"));
    auto getSubData = reinterpret_cast<GetSubData>(context->getProcAddress("glGetBufferSubData"));
    ASSERT_TRUE(isBuffer && bindBuffer && getParameter && getSubData);
    std::vector<bool> before(512);
    for (GLuint name = 1; name < 512; ++name) {
        before[name] = isBuffer(name) != 0;
    }
    Project(16, 16, 8);
    renderArm(2, 12, 0, 0, 1);
    glFinish();

    int sent = 0;
    int positionsMatched[2] = {0, 0};
    int normalsFound[2] = {0, 0};
    NormalCheck normalChecks[2];
    for (GLuint name = 1; name < 512; ++name) {
        if (before[name] || !isBuffer(name)) {
            continue;
        }
        ++sent;
        bindBuffer(GL_ARRAY_BUFFER, name);
        GLint bytes = 0;
        getParameter(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        const std::size_t size = static_cast<std::size_t>(bytes);
        for (int m = 0; m < 2; ++m) {
            if (size == positions[m].size() * sizeof(float)) {
                std::vector<float> data(positions[m].size());
                getSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
                positionsMatched[m] += std::memcmp(data.data(), positions[m].data(), size) == 0 ? 1 : 0;
            } else if (size == meshes[m].faces.size() * 3 * sizeof(int16_t)) {
                std::vector<int16_t> data(meshes[m].faces.size() * 3);
                getSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
                ++normalsFound[m];
                normalChecks[m] = CheckShortNormals(meshes[m], data);
            }
        }
    }
    bindBuffer(GL_ARRAY_BUFFER, 0);
    EXPECT_EQ(sent, 4);
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m == 0 ? "head" : "arm");
        EXPECT_EQ(positionsMatched[m], 1);
        ASSERT_EQ(normalsFound[m], 1);
        EXPECT_EQ(normalChecks[m].cornersApart, 0);
        // Rounding to the nearest step is half a step; float arithmetic adds little.
        EXPECT_LE(normalChecks[m].largestError, 0.6 / 32767);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Lit as the program lights appliances (normalised normals, two-sided,
// a sharp highlight), the library's draw gives the image of the tables'
// unnormalised float face normals drawn from client arrays in the same
// order, to within one level of a colour channel.
TEST(SetLibraryRenderTest, LitDrawsGiveTheImageOfTheTablesFaceNormals)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    GLTest::Framebuffer fbo;
    ASSERT_TRUE(fbo.IsValid());
    const float front[4] = {0.3f, 0.4f, 1.0f, 0.0f};
    const float white[4] = {1, 1, 1, 1};
    const float dim[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100.0f);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    glColor4f(0.8f, 0.5f, 0.3f, 1);

    struct Case
    {
        const char* library;
        const char* part;
        int length;
        int side;
        double halfSize;
        double centreY;
    };
    // Carvex's 27 mm right set, Lindor's 12 mm left head.
    const Case cases[] = {{"Carvex", "Arm", 27, 1, 16, 14}, {"Carvex", "Head", 27, 1, 4, 0},
                          {"Lindor", "Head", 12, 0, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.library) + " " + c.part);
        SetLibraryHandle library(c.library);
        ASSERT_TRUE(library.IsOpen()) << dlerror();
        const int lib = library.Bind<int (*)()>("GetKinvaleNr")();
        auto render = library.Bind<void (*)(int, int, int, int, int)>(
            (std::string("OGLRender") + c.part).c_str());
        ASSERT_NE(render, nullptr);
        const TableMesh mesh = ReadMesh(library, c.part, c.length, c.side);
        std::vector<float> positions;
        std::vector<float> normals;
        ExpandMesh(mesh, positions, normals);

        Project(c.halfSize, c.halfSize, c.centreY);
        glRotatef(35, 1, 0.5f, 0); // sides and top in view
        glClear(GL_COLOR_BUFFER_BIT);
        render(lib, c.length, 0, c.side, 1);
        const std::vector<GLTest::Pixel> drawn = Image();
        glClear(GL_COLOR_BUFFER_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, positions.data());
        glNormalPointer(GL_FLOAT, 0, normals.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(positions.size() / 3));
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        const std::vector<GLTest::Pixel> reference = Image();

        int covered = 0;
        int shades = 0;
        int largest = 0;
        std::vector<bool> seen(256);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            covered += reference[i][0] != 0 ? 1 : 0;
            if (!seen[reference[i][0]]) {
                seen[reference[i][0]] = true;
                ++shades;
            }
            for (int k = 0; k < 3; ++k) {
                largest = std::max(largest, std::abs(drawn[i][k] - reference[i][k]));
            }
        }
        EXPECT_GT(covered, 150) << "the mesh fills part of the view";
        EXPECT_GT(shades, 20) << "lit faces show many shades";
        EXPECT_LE(largest, 1);
    }
    glDisable(GL_NORMALIZE);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Two draws of the same arm with a marker between them, for a trace: the
// trace check finds the uploads before the marker and none after.
TEST(SetLibraryRenderTest, TwoDrawsForTheTrace)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    GLTest::Framebuffer fbo;
    SetLibraryHandle carvex("Carvex");
    ASSERT_TRUE(carvex.IsOpen()) << dlerror();
    auto renderArm = carvex.Bind<void (*)(int, int, int, int, int)>("OGLRenderArm");
    ASSERT_NE(renderArm, nullptr);
    Project(16, 16, 14);
    renderArm(1, 27, 0, 1, 1);
    glFinish();
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f); // the marker
    glClear(GL_COLOR_BUFFER_BIT);
    renderArm(1, 27, 0, 1, 1);
    glFinish();
    EXPECT_GT(LitPixels(Image()), 40);
    glClearColor(0, 0, 0, 0);
}

} // namespace
