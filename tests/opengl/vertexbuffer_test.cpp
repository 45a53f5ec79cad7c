// VertexBuffer drawn into a framebuffer object and read back pixel by pixel,
// once through buffer objects and once from client memory.
#include "opengl/vertexbuffer.h"
#include "opengl/indexedvertexbuffer.h"

#include "opengl/glhelper.h"
#include "gltestsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using GLTest::Pixel;
using Vreo::OpenGL::GLHelper;
using Vreo::OpenGL::VertexBuffer;

namespace {

struct Rgba
{
    float r, g, b, a;
};

// Entry q is the colour drawn for quadrant q, and kQuadrantPixels holds the same colour as it is
// read back. The two tables must keep the same order.
constexpr Rgba kQuadrantColors[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
constexpr Pixel kQuadrantPixels[4] = {GLTest::kRed, GLTest::kGreen, GLTest::kBlue, GLTest::kWhite};

// Writes quadrant q (0 bottom left, 1 bottom right, 2 top left, 3 top right)
// as triangles 2 * slot and 2 * slot + 1, counter-clockwise, into every array
// the buffer has. Normals point to +z on the left half and to -z on the right;
// texture coordinates pick s = 0.25 on the left half and 0.75 on the right.
void WriteQuadrant(VertexBuffer& buffer, int slot, int q)
{
    // The low bit of q picks the column and q >= 2 the upper row: q = 3 gives x0 = 0 and y0 = 0,
    // the square from 0 to 1 on both axes.
    const float x0 = (q % 2 == 0) ? -1.0f : 0.0f;
    const float y0 = (q < 2) ? -1.0f : 0.0f;
    // Two triangles share the diagonal from lower left to upper right. The buffer has no indices,
    // so both corners on the diagonal are written twice.
    const float corners[6][2] = {{x0, y0}, {x0 + 1, y0}, {x0 + 1, y0 + 1}, {x0, y0}, {x0 + 1, y0 + 1}, {x0, y0 + 1}};
    const float nz = (q % 2 == 0) ? 1.0f : -1.0f;
    const float s = (q % 2 == 0) ? 0.25f : 0.75f;
    for (int v = 0; v < 6; ++v) {
        // A slot takes six vertices: slot 1 starts at vertex 6, which is float 18 of the positions
        // and float 24 of the colours.
        const int vertex = 6 * slot + v;
        // A getter returns null for an attribute the buffer was not allocated with, so this one
        // writer serves every mix of flags.
        if (float* p = buffer.GetPositions()) {
            p[3 * vertex] = corners[v][0];
            p[3 * vertex + 1] = corners[v][1];
            p[3 * vertex + 2] = 0.0f;
        }
        if (float* n = buffer.GetNormals()) {
            n[3 * vertex] = 0.0f;
            n[3 * vertex + 1] = 0.0f;
            n[3 * vertex + 2] = nz;
        }
        if (float* c = buffer.GetColors()) {
            c[4 * vertex] = kQuadrantColors[q].r;
            c[4 * vertex + 1] = kQuadrantColors[q].g;
            c[4 * vertex + 2] = kQuadrantColors[q].b;
            c[4 * vertex + 3] = kQuadrantColors[q].a;
        }
        if (float* t = buffer.GetTextureCoordinates()) {
            t[2 * vertex] = s;
            t[2 * vertex + 1] = 0.5f;
        }
    }
}

// Uses slots 0 to 3, so the buffer must have room for 8 triangles; nothing here checks that.
void WriteAllQuadrants(VertexBuffer& buffer)
{
    for (int q = 0; q < 4; ++q) {
        WriteQuadrant(buffer, q, q);
    }
}

// Call it while the test's Framebuffer object is still in scope, since the pixels are read from
// what was drawn there.
std::array<Pixel, 4> QuadrantPixels()
{
    std::array<Pixel, 4> pixels{};
    for (int q = 0; q < 4; ++q) {
        pixels[q] = GLTest::ReadPixel(GLTest::kQuadrantCentres[q][0], GLTest::kQuadrantCentres[q][1]);
    }
    return pixels;
}

std::array<Pixel, 4> AllQuadrants(const Pixel& p) { return {p, p, p, p}; }

// Each quadrant in its own colour, as WriteAllQuadrants draws them.
std::array<Pixel, 4> OwnColours()
{
    return {kQuadrantPixels[0], kQuadrantPixels[1], kQuadrantPixels[2], kQuadrantPixels[3]};
}

enum class Path { kBufferObjects, kClientArrays };

const char* PathName(Path path) { return path == Path::kBufferObjects ? "BufferObjects" : "ClientArrays"; }
// Google Test finds this overload by argument-dependent lookup and prints the path's name in
// failure messages instead of a bare value.
void PrintTo(Path path, std::ostream* out) { *out << PathName(path); }

class VertexBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
    }

    void TearDown() override
    {
        // Releasing comes before the error check, so a GL error raised by the release fails the
        // test as well.
        buffer.Release();
        if (widget == nullptr) {
            return; // SetUp failed: there is no context to check
        }
        widget->makeCurrent();
        // Some tests take the GL entry points away. This call brings them back, as
        // ArraysMadeBeforeBufferObjectsWereKnown checks, so the next test starts with buffer
        // objects again.
        gl().ContextMadeCurrent();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    static GLHelper& gl() { return GLHelper::Instance(); }

    // Fills all four quadrants (8 triangles) with the given flags and uploads.
    void MakeQuadrants(int flags)
    {
        // The order matters: with buffer objects the upload gives up the arrays, so the vertices
        // and the triangle count have to be in place before it.
        ASSERT_TRUE(buffer.Allocate(flags, 8));
        WriteAllQuadrants(buffer);
        buffer.SetTriangleCount(8);
        buffer.Upload();
    }

    QGLWidget* widget = nullptr;
    VertexBuffer buffer;
};

// Runs each TEST_P below twice, once per Path value, against the same expected pixels. Only checks
// on names and arrays differ between the two runs.
class VertexBufferPathTest : public VertexBufferTest, public ::testing::WithParamInterface<Path>
{
protected:
    void SetUp() override
    {
        VertexBufferTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the code below would go on with a widget that may be null.
        if (HasFailure()) {
            return;
        }
        if (GetParam() == Path::kClientArrays) {
            // From here on GLHelper reports no buffer objects, so the vertex data stays in client
            // memory for the rest of the test.
            GLTest::LoseEntryPoints(widget);
            ASSERT_FALSE(gl().HasVertexBuffers());
        }
    }

    bool BufferObjects() const { return GetParam() == Path::kBufferObjects; }
};

TEST_P(VertexBufferPathTest, DrawsColouredTrianglesExactly)
{
    MakeQuadrants(VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kColors);
    // With buffer objects the upload moves the data to GL and drops the arrays, so the names are
    // set and the pointers null. On the client path it is the other way round.
    if (BufferObjects()) {
        EXPECT_EQ(buffer.GetPositions(), nullptr);
        EXPECT_EQ(buffer.GetNormals(), nullptr);
        EXPECT_EQ(buffer.GetColors(), nullptr);
        EXPECT_NE(buffer.GetPositionBuffer(), 0u);
        EXPECT_NE(buffer.GetNormalBuffer(), 0u);
        EXPECT_NE(buffer.GetColorBuffer(), 0u);
    } else {
        EXPECT_NE(buffer.GetPositions(), nullptr);
        EXPECT_NE(buffer.GetNormals(), nullptr);
        EXPECT_NE(buffer.GetColors(), nullptr);
        EXPECT_EQ(buffer.GetPositionBuffer(), 0u);
        EXPECT_EQ(buffer.GetColorBuffer(), 0u);
    }
    EXPECT_EQ(buffer.GetTextureCoordinates(), nullptr);
    EXPECT_EQ(buffer.GetTextureCoordinateBuffer(), 0u);

    // 15 asks for texture coordinates too, which a buffer of flags 7 lacks.
    for (int mask : {7, 15}) {
        GLTest::Framebuffer fbo;
        ASSERT_TRUE(fbo.IsValid());
        // The mask bits are 1 for positions, 2 for normals, 4 for colours and 8 for texture
        // coordinates. Bits for arrays the buffer lacks must be ignored, so 15 draws the same
        // picture as 7.
        buffer.OGLRender(mask);
        EXPECT_EQ(QuadrantPixels(), (std::array<Pixel, 4>{kQuadrantPixels[0], kQuadrantPixels[1],
                                                          kQuadrantPixels[2], kQuadrantPixels[3]}))
            << "mask " << mask;
        // Pixels across the quadrant border and the outer edges.
        EXPECT_EQ(GLTest::ReadPixel(31, 31), GLTest::kRed);
        // The target is 64 pixels wide and high, so the quadrants meet between pixels 31 and 32. A
        // shift by a single pixel would show up here but not at the quadrant centres.
        EXPECT_EQ(GLTest::ReadPixel(32, 31), GLTest::kGreen);
        EXPECT_EQ(GLTest::ReadPixel(31, 32), GLTest::kBlue);
        EXPECT_EQ(GLTest::ReadPixel(63, 63), GLTest::kWhite);
        EXPECT_EQ(GLTest::ReadPixel(0, 0), GLTest::kRed);
        fbo.Snapshot(BufferObjects() ? "quadrants-vbo" : "quadrants-client");
    }
    // Drawing turns its client states off again.
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}

TEST_P(VertexBufferPathTest, MaskWithoutColoursDrawsInTheCurrentColour)
{
    MakeQuadrants(VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kColors);
    // Both masks leave out the colour bit 4. The buffer does hold colours, so yellow everywhere
    // shows that the mask decides and not the contents.
    for (int mask : {1, 3}) {
        GLTest::Framebuffer fbo;
        glColor4f(1, 1, 0, 1);
        buffer.OGLRender(mask);
        EXPECT_EQ(QuadrantPixels(), AllQuadrants(GLTest::kYellow)) << "mask " << mask;
    }
    // A mask without positions enables no vertex array and draws nothing.
    GLTest::Framebuffer fbo;
    buffer.OGLRender(VertexBuffer::kColors);
    EXPECT_EQ(QuadrantPixels(), AllQuadrants(GLTest::kBlack));
}

TEST_P(VertexBufferPathTest, NormalsReachTheLighting)
{
    MakeQuadrants(VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kColors);
    GLTest::Framebuffer fbo;
    // One white light along +z, no ambient term: a face lights up in its own
    // colour when its normal is +z and stays black when it is -z.
    const float direction[4] = {0, 0, 1, 0};
    const float white[4] = {1, 1, 1, 1};
    const float none[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    // The fourth component is 0, which makes this a directional light. GL transforms the direction
    // by the modelview matrix that is current at this call.
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    // GL_LIGHT0 starts with a white specular term, unlike the other lights, so it is set to black
    // to leave diffuse light alone.
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    // With lighting on, GL ignores vertex colours unless colour material feeds them into the
    // material. Without this the lit quadrants would not show their own colours.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);

    buffer.OGLRender(7);
    // Quadrants 0 and 2 have the normal (0, 0, 1), whose dot product with the light direction is
    // 1, so they show full colour. Quadrants 1 and 3 get -1, which GL clamps to 0: black.
    EXPECT_EQ(QuadrantPixels(),
              (std::array<Pixel, 4>{GLTest::kRed, GLTest::kBlack, GLTest::kBlue, GLTest::kBlack}));

    // Without the normal array the current normal lights every face alike.
    glNormal3f(0, 0, 1);
    // Mask 5 is positions plus colours. Drawing from an enabled normal array leaves GL's current
    // normal undefined, so it has to be set again before this draw.
    buffer.OGLRender(5);
    EXPECT_EQ(QuadrantPixels(),
              (std::array<Pixel, 4>{GLTest::kRed, GLTest::kGreen, GLTest::kBlue, GLTest::kWhite}));

    // This state belongs to the context, which outlives the test; left on, it would change the
    // colours of later draws.
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
}

TEST_P(VertexBufferPathTest, TextureCoordinatesPickTheTexels)
{
    MakeQuadrants(VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kTextureCoordinates);
    EXPECT_EQ(buffer.GetColorBuffer(), 0u);
    GLTest::Framebuffer fbo;
    // Two texels: blue at s < 0.5, yellow at s > 0.5.
    const uint8_t texels[8] = {0, 0, 255, 255, 255, 255, 0, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // The default minification filter needs mipmaps. With level 0 alone the texture would be
    // incomplete and GL would draw as if texturing were off.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Replace mode takes the texel as it is, so the current colour has no influence on the pixels
    // compared below.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);

    // Mask 11 is 1 + 2 + 8. The left quadrants carry s = 0.25, the centre of the blue texel, and
    // the right ones s = 0.75, the centre of the yellow one.
    buffer.OGLRender(11);
    EXPECT_EQ(QuadrantPixels(),
              (std::array<Pixel, 4>{GLTest::kBlue, GLTest::kYellow, GLTest::kBlue, GLTest::kYellow}));
    // Without the texture-coordinate bit the current coordinate applies.
    glTexCoord2f(0.75f, 0.5f);
    buffer.OGLRender(3);
    EXPECT_EQ(QuadrantPixels(), AllQuadrants(GLTest::kYellow));

    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
}

TEST_P(VertexBufferPathTest, GrowingAfterADrawDrawsTheNewCount)
{
    const int flags = VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kColors;
    ASSERT_TRUE(buffer.Allocate(flags, 2));
    WriteQuadrant(buffer, 0, 0);
    buffer.SetTriangleCount(2);
    buffer.Upload();
    {
        GLTest::Framebuffer fbo;
        buffer.OGLRender(7);
        EXPECT_EQ(QuadrantPixels(),
                  (std::array<Pixel, 4>{GLTest::kRed, GLTest::kBlack, GLTest::kBlack, GLTest::kBlack}));
    }
    // On the client path these are 0 and have to stay 0, so the comparisons further down hold for
    // both paths.
    const unsigned names[3] = {buffer.GetPositionBuffer(), buffer.GetNormalBuffer(), buffer.GetColorBuffer()};

    // Four times as many triangles: the arrays must hold all of them (the
    // address sanitizer catches a write past a kept small array).
    ASSERT_TRUE(buffer.Allocate(flags, 8));
    // With buffer objects the first upload gave up the arrays, so this Allocate has to supply new
    // ones before anything can be written.
    ASSERT_NE(buffer.GetPositions(), nullptr);
    ASSERT_NE(buffer.GetNormals(), nullptr);
    ASSERT_NE(buffer.GetColors(), nullptr);
    WriteAllQuadrants(buffer);
    // The count still stems from the first draw of 2 triangles; allocating more does not by itself
    // draw more.
    buffer.SetTriangleCount(8);
    EXPECT_EQ(buffer.GetTriangleCount(), 8);
    buffer.Upload();
    // No new names: the old ones carry the new data.
    EXPECT_EQ(buffer.GetPositionBuffer(), names[0]);
    EXPECT_EQ(buffer.GetNormalBuffer(), names[1]);
    EXPECT_EQ(buffer.GetColorBuffer(), names[2]);
    {
        GLTest::Framebuffer fbo;
        buffer.OGLRender(7);
        EXPECT_EQ(QuadrantPixels(), (std::array<Pixel, 4>{kQuadrantPixels[0], kQuadrantPixels[1],
                                                          kQuadrantPixels[2], kQuadrantPixels[3]}));
        fbo.Snapshot(BufferObjects() ? "grown-vbo" : "grown-client");
    }

    // Shrinking keeps the bigger arrays on the client path and clamps the count.
    ASSERT_TRUE(buffer.Allocate(flags, 4));
    EXPECT_EQ(buffer.GetTriangleCount(), 4);
    // Slots 0 and 1 held the red and green bottom quadrants before. Writing the top quadrants
    // there must turn the bottom half black, which shows that the draw uses the new data.
    WriteQuadrant(buffer, 0, 3);
    WriteQuadrant(buffer, 1, 2);
    buffer.Upload();
    GLTest::Framebuffer fbo;
    buffer.OGLRender(7);
    EXPECT_EQ(QuadrantPixels(),
              (std::array<Pixel, 4>{GLTest::kBlack, GLTest::kBlack, GLTest::kBlue, GLTest::kWhite}));
}

TEST_P(VertexBufferPathTest, EmptyAllocationCreatesAndDrawsNothing)
{
    // Zero triangles is a valid request and returns true, in contrast to the negative count in
    // AllocationFailuresLeaveNothingToDraw.
    EXPECT_TRUE(buffer.Allocate(7, 0));
    EXPECT_EQ(buffer.GetAllocatedTriangles(), 0);
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    EXPECT_EQ(buffer.GetNormals(), nullptr);
    EXPECT_EQ(buffer.GetColors(), nullptr);
    EXPECT_EQ(buffer.GetPositionBuffer(), 0u);
    EXPECT_EQ(buffer.GetColorBuffer(), 0u);
    // The count is clamped to the allocation, here 0, so the upload and the draw below have
    // nothing to work on and must still raise no GL error, which TearDown checks.
    buffer.SetTriangleCount(3);
    EXPECT_EQ(buffer.GetTriangleCount(), 0);
    buffer.Upload();
    GLTest::Framebuffer fbo;
    buffer.OGLRender(7);
    EXPECT_EQ(QuadrantPixels(), AllQuadrants(GLTest::kBlack));
}

TEST_P(VertexBufferPathTest, FreedArraysAreNeverDrawnFrom)
{
    ASSERT_TRUE(buffer.Allocate(7, 8));
    WriteAllQuadrants(buffer);
    buffer.SetTriangleCount(8);
    buffer.FreeArrays();
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    // FreeArrays keeps the allocated size, and the triangle count was set to 8 before it. A draw
    // can therefore not go by the counts alone; it must notice that there is no data.
    EXPECT_EQ(buffer.GetAllocatedTriangles(), 8);
    buffer.Upload(); // nothing left to send
    GLTest::Framebuffer fbo;
    buffer.OGLRender(7);
    EXPECT_EQ(QuadrantPixels(), AllQuadrants(GLTest::kBlack));
}

// The last argument names the runs, as in
// VertexBuffer/VertexBufferPathTest.NormalsReachTheLighting/ClientArrays. Google Test accepts only
// letters, digits and underscores there, so PathName has to keep to them.
INSTANTIATE_TEST_SUITE_P(VertexBuffer, VertexBufferPathTest,
                         ::testing::Values(Path::kBufferObjects, Path::kClientArrays),
                         [](const ::testing::TestParamInfo<Path>& info) { return std::string(PathName(info.param)); });

TEST_F(VertexBufferTest, BuffersFilledInPlaceDrawWhatWasWritten)
{
    const int flags = VertexBuffer::kPositions | VertexBuffer::kNormals | VertexBuffer::kColors;
    // The pointers now lead into mapped buffer objects, so the names exist at once and writes go
    // straight to GL's memory. Upload ends the mapping, after which the pointers are null.
    ASSERT_TRUE(buffer.AllocateInBuffers(flags, 8));
    ASSERT_NE(buffer.GetPositions(), nullptr);
    ASSERT_NE(buffer.GetColors(), nullptr);
    EXPECT_EQ(buffer.GetTextureCoordinates(), nullptr);
    EXPECT_NE(buffer.GetPositionBuffer(), 0u);
    WriteAllQuadrants(buffer);
    buffer.SetTriangleCount(8);
    buffer.Upload();
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    {
        GLTest::Framebuffer fbo;
        buffer.OGLRender(7);
        EXPECT_EQ(QuadrantPixels(), OwnColours());
    }
    const unsigned names[3] = {buffer.GetPositionBuffer(), buffer.GetNormalBuffer(), buffer.GetColorBuffer()};

    // Fewer triangles: the same names, resized, hold only the new data.
    ASSERT_TRUE(buffer.AllocateInBuffers(flags, 2));
    // Quadrant 3 goes into slot 0, where red was before. Any leftover of the eight old triangles
    // would colour one of the three quadrants expected to be black.
    WriteQuadrant(buffer, 0, 3);
    buffer.SetTriangleCount(2);
    buffer.Upload();
    EXPECT_EQ(buffer.GetPositionBuffer(), names[0]);
    EXPECT_EQ(buffer.GetNormalBuffer(), names[1]);
    EXPECT_EQ(buffer.GetColorBuffer(), names[2]);
    {
        GLTest::Framebuffer fbo;
        buffer.OGLRender(7);
        EXPECT_EQ(QuadrantPixels(),
                  (std::array<Pixel, 4>{GLTest::kBlack, GLTest::kBlack, GLTest::kBlack, GLTest::kWhite}));
    }

    // Given up before the upload (freed, or replaced by client arrays): the
    // mapping ends, nothing of GL's memory is freed as an array, and a draw
    // uses no mapped buffer (which would be a GL error).
    ASSERT_TRUE(buffer.AllocateInBuffers(flags, 8));
    buffer.FreeArrays();
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    ASSERT_TRUE(buffer.AllocateInBuffers(flags, 8));
    // Switches to client arrays while the buffers are still mapped. The writes that follow must
    // land in the new arrays, and the upload must then send those.
    ASSERT_TRUE(buffer.Allocate(flags, 8));
    WriteAllQuadrants(buffer);
    buffer.SetTriangleCount(8);
    buffer.Upload();
    GLTest::Framebuffer fbo;
    buffer.OGLRender(7);
    EXPECT_EQ(QuadrantPixels(), OwnColours());
}

TEST_F(VertexBufferTest, BuffersFilledInPlaceNeedBufferObjects)
{
    GLTest::LoseEntryPoints(widget);
    ASSERT_FALSE(gl().HasVertexBuffers());
    // Mapping needs buffer objects, so the call fails and leaves neither pointers nor names. The
    // caller is expected to fall back to Allocate, as below.
    EXPECT_FALSE(buffer.AllocateInBuffers(7, 8));
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    EXPECT_EQ(buffer.GetPositionBuffer(), 0u);
    // Client arrays serve instead.
    EXPECT_TRUE(buffer.Allocate(7, 8));
    EXPECT_NE(buffer.GetPositions(), nullptr);
    // Without buffer objects even an empty request is refused, whereas Allocate accepts zero
    // triangles.
    EXPECT_FALSE(buffer.AllocateInBuffers(7, 0));
}

TEST_F(VertexBufferTest, ReleaseGivesNamesBackInAttributeOrder)
{
    // Flags 15 ask for all four attributes. Their names are taken during Allocate, before any
    // upload.
    ASSERT_TRUE(buffer.Allocate(15, 1));
    const unsigned names[4] = {buffer.GetPositionBuffer(), buffer.GetNormalBuffer(), buffer.GetColorBuffer(),
                               buffer.GetTextureCoordinateBuffer()};
    for (unsigned name : names) {
        ASSERT_NE(name, 0u);
    }
    // GLHelper is shared by the tests, so names may be waiting from earlier ones. The checks
    // compare with this count instead of assuming an empty queue.
    const size_t queued = gl().GetRecycledBufferCount();
    buffer.Release();
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    EXPECT_EQ(buffer.GetTextureCoordinates(), nullptr);
    ASSERT_EQ(gl().GetRecycledBufferCount(), queued + 4);
    buffer.Release(); // queues nothing twice
    EXPECT_EQ(gl().GetRecycledBufferCount(), queued + 4);

    // The next buffer takes them again, oldest first (any names queued before come first).
    for (size_t i = 0; i < queued; ++i) {
        // Takes one older name off the front of the queue per round, so that names[0] is the next
        // to be handed out.
        unsigned older = 0;
        gl().GenBuffer(1, &older);
    }
    VertexBuffer next;
    ASSERT_TRUE(next.Allocate(15, 1));
    // Release queues the names in the order position, normal, colour, texture coordinate, and
    // Allocate takes them in the same order, so each attribute gets its former name back.
    EXPECT_EQ(next.GetPositionBuffer(), names[0]);
    EXPECT_EQ(next.GetNormalBuffer(), names[1]);
    EXPECT_EQ(next.GetColorBuffer(), names[2]);
    EXPECT_EQ(next.GetTextureCoordinateBuffer(), names[3]);
    next.Release();
}

TEST_F(VertexBufferTest, ArraysMadeBeforeBufferObjectsWereKnown)
{
    // Allocated while the entry points were missing: no names.
    GLTest::LoseEntryPoints(widget);
    ASSERT_TRUE(buffer.Allocate(7, 8));
    EXPECT_EQ(buffer.GetPositionBuffer(), 0u);
    WriteAllQuadrants(buffer);
    buffer.SetTriangleCount(8);
    // Buffer objects are known again from here on, but this buffer still has no names: the helper
    // and the buffer now disagree.
    gl().ContextMadeCurrent();
    ASSERT_TRUE(gl().HasVertexBuffers());

    // Drawing before the upload uses the arrays, not buffer 0.
    {
        GLTest::Framebuffer fbo;
        // The draw must look at the buffer's own names and not just at HasVertexBuffers. Binding
        // buffer 0 and passing offsets would make GL read from addresses near null.
        buffer.OGLRender(7);
        EXPECT_EQ(QuadrantPixels(), (std::array<Pixel, 4>{kQuadrantPixels[0], kQuadrantPixels[1],
                                                          kQuadrantPixels[2], kQuadrantPixels[3]}));
    }
    // The upload takes the names it lacks and then frees the arrays.
    buffer.Upload();
    EXPECT_NE(buffer.GetPositionBuffer(), 0u);
    EXPECT_NE(buffer.GetNormalBuffer(), 0u);
    EXPECT_NE(buffer.GetColorBuffer(), 0u);
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    GLTest::Framebuffer fbo;
    // The arrays are gone by now, so the same picture can only come from the buffer objects.
    buffer.OGLRender(7);
    EXPECT_EQ(QuadrantPixels(), (std::array<Pixel, 4>{kQuadrantPixels[0], kQuadrantPixels[1], kQuadrantPixels[2],
                                                      kQuadrantPixels[3]}));
}

TEST_F(VertexBufferTest, ReleaseOfABufferWithoutNamesFreesTheArraysOnly)
{
    GLTest::LoseEntryPoints(widget);
    ASSERT_TRUE(buffer.Allocate(7, 4));
    // Brings buffer objects back before the release, so Release runs with them available on a
    // buffer whose names are all 0. Those zeros must not enter the recycling queue.
    gl().ContextMadeCurrent();
    ASSERT_TRUE(gl().HasVertexBuffers());
    const size_t queued = gl().GetRecycledBufferCount();
    buffer.Release();
    EXPECT_EQ(buffer.GetPositions(), nullptr);
    EXPECT_EQ(buffer.GetNormals(), nullptr);
    EXPECT_EQ(buffer.GetColors(), nullptr);
    EXPECT_EQ(gl().GetRecycledBufferCount(), queued);
}

// A request that Allocate must refuse: too many bytes, a vertex count beyond int (0x7fffffff
// triangles times 3), or a negative count.
struct FailureCase
{
    int flags;
    int triangles;
};

TEST_F(VertexBufferTest, AllocationFailuresLeaveNothingToDraw)
{
    // 90 million colour triangles need 4.32e9 bytes: beyond 32 bits.
    const FailureCase cases[] = {{VertexBuffer::kColors, 90000000},
                                 {VertexBuffer::kColors | VertexBuffer::kTextureCoordinates, 0x7fffffff},
                                 {7, -1}};
    for (const FailureCase& c : cases) {
        // Each round starts from a full, drawable buffer, so the failing call has something to
        // take away. Old triangles that survived would show up as coloured quadrants.
        ASSERT_TRUE(buffer.Allocate(7, 8));
        WriteAllQuadrants(buffer);
        buffer.SetTriangleCount(8);
        EXPECT_FALSE(buffer.Allocate(c.flags, c.triangles)) << c.flags << ' ' << c.triangles;
        EXPECT_EQ(buffer.GetAllocatedTriangles(), 0);
        EXPECT_EQ(buffer.GetTriangleCount(), 0);
        // The count is clamped to the allocation, now 0, so setting it again cannot bring the old
        // triangles back.
        buffer.SetTriangleCount(8);
        EXPECT_EQ(buffer.GetTriangleCount(), 0);
        GLTest::Framebuffer fbo;
        buffer.OGLRender(7);
        EXPECT_EQ(QuadrantPixels(), AllQuadrants(GLTest::kBlack));
    }
}

TEST_F(VertexBufferTest, TriangleCountNeverExceedsTheAllocation)
{
    ASSERT_TRUE(buffer.Allocate(7, 2));
    buffer.SetTriangleCount(5);
    EXPECT_EQ(buffer.GetTriangleCount(), 2);
    buffer.SetTriangleCount(-3);
    EXPECT_EQ(buffer.GetTriangleCount(), 0);
    buffer.SetTriangleCount(2);
    // Nothing has been uploaded, so these are still the client arrays. The smaller request reuses
    // them, and the count drops from 2 to 1 with the allocation.
    float* const positions = buffer.GetPositions();
    ASSERT_TRUE(buffer.Allocate(7, 1));
    EXPECT_EQ(buffer.GetTriangleCount(), 1);
    EXPECT_EQ(buffer.GetPositions(), positions); // big enough: kept
}

TEST_F(VertexBufferTest, GLErrorsAroundThePositionArrayAreLogged)
{
    MakeQuadrants(7);
    // The first draw must log nothing, which shows that the message expected later comes from the
    // pending error and not from an ordinary draw.
    GLTest::LogCapture log;
    {
        GLTest::Framebuffer fbo;
        buffer.OGLRender(7);
        EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
    }
    GLTest::Framebuffer fbo;
    // The value names no capability, so GL records GL_INVALID_ENUM, 0x0500 or 1280 in decimal, the
    // number at the end of the message. Reading the error clears it, so TearDown finds none.
    glEnable(0xFFFF); // pending GL_INVALID_ENUM
    buffer.OGLRender(7);
    EXPECT_EQ(log.Messages(), QStringList{"VertexBuffer::OGLRender enable client state error 1 1280"});
    // Drawing went on.
    EXPECT_EQ(QuadrantPixels(),
              (std::array<Pixel, 4>{kQuadrantPixels[0], kQuadrantPixels[1], kQuadrantPixels[2], kQuadrantPixels[3]}));
}

} // namespace

// A buffer whose owner goes without Release (a mesh deleted, on any thread,
// maybe with no context current) leaves its names queued; the next deletion
// with the context current frees their data stores and gives the names back.
TEST_F(VertexBufferTest, AGoneBuffersDataGoesWithTheQueuedDeletions)
{
    const struct
    {
        const char* name;
        // Builds a buffer and lets it go out of scope without Release. It sets position to the
        // name of the position buffer, or to 0 to skip the size checks.
        std::function<void(unsigned& position)> makeAndDrop;
    } owners[] = {
        {"vertex buffer",
         [](unsigned& position) {
             VertexBuffer gone;
             ASSERT_TRUE(gone.Allocate(15, 8));
             WriteAllQuadrants(gone);
             gone.SetTriangleCount(8);
             gone.Upload();
             position = gone.GetPositionBuffer();
         }},
        {"indexed vertex buffer",
         [](unsigned& position) {
             Vreo::OpenGL::IndexedVertexBuffer gone;
             ASSERT_TRUE(gone.Allocate(Vreo::OpenGL::IndexedVertexBuffer::kPositions |
                                           Vreo::OpenGL::IndexedVertexBuffer::kNormals,
                                       3, 1));
             // Three vertices of three floats each; the single triangle takes the three indices
             // below.
             for (int i = 0; i < 9; ++i) {
                 gone.GetPositions()[i] = float(i);
                 gone.GetNormals()[i] = 1.0f;
             }
             for (uint32_t i = 0; i < 3; ++i)
                 gone.GetIndices()[i] = i;
             gone.Upload();
             ASSERT_TRUE(gone.IsUploaded());
             position = 0;
         }},
    };
    QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
    for (const auto& owner : owners) {
        SCOPED_TRACE(owner.name);
        // Empties the queue of what earlier tests left, so the count of 4 further down belongs to
        // this owner alone.
        gl().DeleteQueuedBuffers();
        unsigned position = 0;
        // An ASSERT inside the lambda leaves only the lambda; this wrapper ends the whole test in
        // that case.
        ASSERT_NO_FATAL_FAILURE(owner.makeAndDrop(position));
        // Gone, but not given back yet.
        const size_t recycled = gl().GetRecycledBufferCount();
        if (position != 0) {
            // Starts at 0, so a size above 0 must have come from GL. Eight triangles of three
            // vertices with three floats each make 288 bytes.
            GLint size = 0;
            f->glBindBuffer(GL_ARRAY_BUFFER, position);
            f->glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
            // Unbinds again because GL takes array pointers as offsets while a buffer is bound to
            // GL_ARRAY_BUFFER, which would break draws from client memory.
            f->glBindBuffer(GL_ARRAY_BUFFER, 0);
            EXPECT_GT(size, 0); // still held by the driver until the deletion
        }
        EXPECT_EQ(GLHelper::GetQueuedDeletionCount(), 4u);
        gl().DeleteQueuedBuffers();
        EXPECT_EQ(GLHelper::GetQueuedDeletionCount(), 0u);
        EXPECT_EQ(gl().GetRecycledBufferCount(), recycled + 4);
        if (position != 0) {
            // Starts at -1, so the 0 expected below is GL's answer and not the initial value. The
            // name can still be bound, as it is recycled with an empty store and not deleted.
            GLint size = -1;
            f->glBindBuffer(GL_ARRAY_BUFFER, position);
            f->glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
            f->glBindBuffer(GL_ARRAY_BUFFER, 0);
            EXPECT_EQ(size, 0);
        }
    }
}
