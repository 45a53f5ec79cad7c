// The set libraries draw in the caller's current context: the first draw of
// a mesh builds its buffers, later draws make no new ones and give the same image.

#include "opengl/gltestsupport.h"
#include "setlibraries/setlibraryhandles.h"

#include "math/point.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using SetLibraryTests::SetLibraryHandle;

// Buffer names in use among the first few hundred.
int BufferNamesInUse()
{
    using IsBuffer = GLboolean (*)(GLuint);
    // The entry point is looked up on the current context, so a context must be current before
    // this runs.
    auto isBuffer = reinterpret_cast<IsBuffer>(QOpenGLContext::currentContext()->getProcAddress("glIsBuffer"));
    int count = 0;
    // Name 0 is never a buffer, so the scan starts at 1. A generated name answers true only once
    // it has been bound, and names from 512 up are not seen, so callers compare two counts and do
    // not rely on one alone.
    for (GLuint name = 1; name < 512; ++name) {
        count += isBuffer(name) ? 1 : 0;
    }
    return count;
}

// Reads the framebuffer bound for reading, bottom row first: element x with x < kSize lies in the
// lowest row, and element y * kSize + x is column x of row y.
std::vector<GLTest::Pixel> Image()
{
    std::vector<GLTest::Pixel> pixels(GLTest::kSize * GLTest::kSize);
    // Rows come without padding, whatever alignment was set before, so that they fill the vector
    // exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLTest::kSize, GLTest::kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Looks at the red channel alone, so a mesh must be drawn in a colour with some red over a
// background without red for the count to mean anything.
int LitPixels(const std::vector<GLTest::Pixel>& pixels)
{
    int lit = 0;
    for (const GLTest::Pixel& p : pixels) {
        lit += p[0] != 0 ? 1 : 0;
    }
    return lit;
}

// Sets an orthographic view centred on x = 0 and y = centreY. Project(16, 16, 14) shows x from -16
// to 16 and y from 14 - 16 = -2 to 14 + 16 = 30, with depth from -50 to 50.
void Project(double halfWidth, double halfHeight, double centreY)
{
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies onto the matrix in place, so without this reset each call would build on
    // the view of the one before.
    glLoadIdentity();
    glOrtho(-halfWidth, halfWidth, centreY - halfHeight, centreY + halfHeight, -50, 50);
    // Leaves the modelview matrix selected and set to identity, so that the library's draw starts
    // from plain model coordinates.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

TEST(SetLibraryRenderTest, MotionSetDrawsOnceBuiltAndThenOnlyDraws)
{
    QGLWidget* widget = nullptr;
    // A fatal failure inside a helper only leaves the helper; the wrapper ends the test too,
    // before anything uses a context that was not made.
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

    // Counted after the calls that draw nothing, so that the difference below belongs to the one
    // visible draw.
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
    // Only the bottom row is looked at: the first kSize pixels are the strip just above y = -2,
    // the lower edge of this view.
    for (int x = 0; x < GLTest::kSize; ++x) {
        lowRow += first[x][0] != 0 ? 1 : 0;
    }
    EXPECT_EQ(lowRow, 0);

    // Without the clear, the image of the first draw would still be there and the comparison would
    // pass even if the second call drew nothing.
    glClear(GL_COLOR_BUFFER_BIT);
    // 257 is 0x101, whose low byte is 1, the side of the first draw. The third argument is 5 where
    // it was 0, and the image must still match bit for bit.
    renderArm(1, 27, 5, 257, 1); // variation not read, side by its low byte
    EXPECT_EQ(Image(), first);
    // The arm draw has already built the head's buffers, so drawing the head alone must leave the
    // count where it was.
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
    // Three ways to miss: a last argument other than 0, a middle argument of 7, and a first
    // argument of 2. None may light a pixel, while (1, 5, 0) below does.
    oglr(1, 0, 1);
    oglr(1, 7, 0);
    oglr(2, 0, 0);
    EXPECT_EQ(LitPixels(Image()), 0);
    const int before = BufferNamesInUse();
    oglr(1, 5, 0);
    const std::vector<GLTest::Pixel> first = Image();
    fbo.Snapshot("pembra_tooth_16");
    EXPECT_GT(LitPixels(first), 200);
    // One draw here adds two buffers, where the arm draw with its head adds four.
    EXPECT_EQ(BufferNamesInUse() - before, 2);
    glClear(GL_COLOR_BUFFER_BIT);
    oglr(1, 5, 0);
    EXPECT_EQ(Image(), first);
    // Still measured from before the first draw, so 2 again means that the second draw added none.
    EXPECT_EQ(BufferNamesInUse() - before, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The same triangles drawn from client arrays of the library's own mesh calls.
template <typename PointCount, typename Point, typename FaceCount, typename Face>
void DrawClientArrays(PointCount pointCount, Point point, FaceCount faceCount, Face face)
{
    // The points are kept in the library's own order, because the face indices go to
    // glDrawElements unchanged and therefore have to count points from 0.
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
    // These are pointers into the two vectors, read when glDrawElements runs. If a buffer were
    // still bound to the array or element target they would be taken as offsets into it, so the
    // library's draw before this has to leave both targets unbound.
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
    // DrawClientArrays sends no normals, so lighting has to be off for both ways of drawing to
    // take their colour from glColor4f alone.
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
    // The counts come first because a mismatch prints two numbers; the full comparison after it
    // also catches pixels that moved or changed colour.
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
    // The five selecting arguments are the same in all four calls and in the buffered draw, so
    // that both images show one mesh.
    DrawClientArrays([&] { return vertices(1, 27, 0, 1, 1); },
                     [&](int i, float* x, float* y, float* z) { vertex(1, 27, 0, 1, 1, i, x, y, z); },
                     [&] { return faces(1, 27, 0, 1, 1); },
                     [&](int f, int* a, int* b, int* c) { face(1, 27, 0, 1, 1, f, a, b, c); });
    EXPECT_GT(LitPixels(headBuffered), 40);
    EXPECT_EQ(Image(), headBuffered);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The expanded corners of one mesh and its unnormalised face normals
// ((corner 0 - corner 2) x (corner 1 - corner 2), once per corner).
void ExpandMesh(const std::vector<float>& vertices, const std::vector<int>& faces, std::vector<float>& positions,
                std::vector<float>& normals)
{
    using Vreo::Math::Point;
    // An incomplete triple at the end is left out, and an empty face list adds nothing. Two faces
    // give 2 * 3 * 3 = 18 floats in each output, since corners shared between faces are repeated.
    for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
        Point p[3];
        for (int c = 0; c < 3; ++c) {
            const float* v = &vertices[3 * static_cast<std::size_t>(faces[f + c])];
            p[c] = Point(v[0], v[1], v[2]);
            positions.insert(positions.end(), v, v + 3);
        }
        // For the corners (0,0,0), (1,0,0), (0,1,0) the edges are (0,-1,0) and (1,-1,0), and the
        // normal is (0,0,1). Other edges of the triangle would give the same direction but could
        // round differently, and the test below compares bits.
        const Point n = (p[0] - p[2]).Cross(p[1] - p[2]);
        for (int c = 0; c < 3; ++c) {
            normals.insert(normals.end(), {n.x, n.y, n.z});
        }
    }
}

// The first arm draw of a model set sends four arrays: the head's and the
// arm's corners and normals, bit for bit as the tables give them.
TEST(SetLibraryRenderTest, TheFirstDrawUploadsTheExpandedCornersAndNormalsOfHeadAndArm)
{
    QGLWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    GLTest::Framebuffer fbo;
    ASSERT_TRUE(fbo.IsValid());
    SetLibraryHandle lindor("Lindor");
    ASSERT_TRUE(lindor.IsOpen()) << dlerror();
    using Count = int (*)(int, int, int, int, int);
    using Vertex = void (*)(int, int, int, int, int, int, float*, float*, float*);
    using Face = void (*)(int, int, int, int, int, int, int*, int*, int*);
    auto renderArm = lindor.Bind<void (*)(int, int, int, int, int)>("OGLRenderArm");
    ASSERT_NE(renderArm, nullptr);
    std::vector<std::vector<float>> expected;
    for (const char* part : {"Head", "Arm"}) {
        auto vertexCount = lindor.Bind<Count>((std::string("GetNumberOfVerticesFor") + part).c_str());
        auto faceCount = lindor.Bind<Count>((std::string("GetNumberOfFaceFor") + part).c_str());
        auto vertexAt = lindor.Bind<Vertex>((std::string("GetVerticeFor") + part + "AtIndex").c_str());
        auto faceAt = lindor.Bind<Face>((std::string("GetFaceFor") + part + "AtIndex").c_str());
        ASSERT_TRUE(vertexCount && faceCount && vertexAt && faceAt);
        std::vector<float> vertices(3 * static_cast<std::size_t>(vertexCount(2, 12, 0, 0, 1)));
        std::vector<int> faces(3 * static_cast<std::size_t>(faceCount(2, 12, 0, 0, 1)));
        // Without faces the expected arrays would be empty and would match any empty buffer.
        ASSERT_FALSE(faces.empty());
        for (std::size_t i = 0; i < vertices.size() / 3; ++i) {
            vertexAt(2, 12, 0, 0, 1, static_cast<int>(i), &vertices[3 * i], &vertices[3 * i + 1], &vertices[3 * i + 2]);
        }
        for (std::size_t i = 0; i < faces.size() / 3; ++i) {
            faceAt(2, 12, 0, 0, 1, static_cast<int>(i), &faces[3 * i], &faces[3 * i + 1], &faces[3 * i + 2]);
        }
        std::vector<float> positions;
        std::vector<float> normals;
        ExpandMesh(vertices, faces, positions, normals);
        // The order is head corners, head normals, arm corners, arm normals; the indices of
        // matched follow it.
        expected.push_back(positions);
        expected.push_back(normals);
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
    // Indexed by buffer name directly, so element 0 stays unused.
    std::vector<bool> before(512);
    for (GLuint name = 1; name < 512; ++name) {
        before[name] = isBuffer(name) != 0;
    }
    Project(16, 16, 8);
    renderArm(2, 12, 0, 0, 1);
    glFinish();

    std::vector<int> matched(expected.size(), 0);
    int sent = 0;
    for (GLuint name = 1; name < 512; ++name) {
        // Buffers that existed before the draw are passed over, so that only what this draw made
        // is compared.
        if (before[name] || !isBuffer(name)) {
            continue;
        }
        ++sent;
        bindBuffer(GL_ARRAY_BUFFER, name);
        GLint bytes = 0;
        getParameter(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        std::vector<float> data(static_cast<std::size_t>(bytes) / sizeof(float));
        getSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // The sizes are compared first so that memcmp stays inside both arrays. It compares
            // bits rather than values, so 0.0 and -0.0 count as different.
            if (data.size() == expected[k].size() &&
                std::memcmp(data.data(), expected[k].data(), data.size() * sizeof(float)) == 0) {
                ++matched[k];
            }
        }
    }
    // Puts the array target back to no buffer, so that later client pointers are not read as
    // offsets.
    bindBuffer(GL_ARRAY_BUFFER, 0);
    // Together the two checks pair buffers and arrays one to one: arm corners sent twice and no
    // arm normals would still be four buffers, but matched would be 1, 1, 2, 0.
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(matched, std::vector<int>(expected.size(), 1)); // head corners, normals, arm corners, normals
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
    // Completes the first draw, uploads included, before the marker is issued.
    glFinish();
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f); // the marker
    glClear(GL_COLOR_BUFFER_BIT);
    renderArm(1, 27, 0, 1, 1);
    glFinish();
    EXPECT_GT(LitPixels(Image()), 40);
    // The clear colour is context state and would outlast this test, so it goes back to zero.
    glClearColor(0, 0, 0, 0);
}

} // namespace
