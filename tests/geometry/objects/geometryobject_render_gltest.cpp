// Drawing of mesh objects into a framebuffer object, read back pixel by
// pixel: the colour and plain paths, the fill rules as they reach the screen
// (base, flat average, region notes, highlight, group alpha against the
// outermost group's colour, view multipliers), transforms, visibility, the
// refill after edits, textures, and the two overlays.
#include "geometry/objects/geometryobject.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometrygroup.h"
#include "meshkernels/vertexbufferfill.h"
#include "opengl/glhelper.h"
#include "opengl/gltestsupport.h"
#include "opengl/vertexbuffer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Vreo;
using GLTest::Pixel;
using Math::Color;
using Math::Matrix;
using Math::Point;
using OpenGL::GLHelper;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Document = Vreo::Geometry::Geometry;

namespace {

// Inside and outside the left half of the framebuffer.
constexpr int kLeft[2] = {16, 32};
constexpr int kRight[2] = {48, 32};

Pixel At(const int (&p)[2])
{
    return GLTest::ReadPixel(p[0], p[1]);
}

// Within one step of the 8-bit rounding; alpha too unless blending wrote it.
void ExpectPixelNear(const Pixel& actual, const Pixel& expected, int tolerance = 1, int channels = 4)
{
    for (int i = 0; i < channels; ++i)
        EXPECT_LE(std::abs(int(actual[i]) - int(expected[i])), tolerance) << "channel " << i << ": " << ::testing::PrintToString(actual);
}

// Two counter-clockwise triangles over the rectangle x0..x1, y0..y1 (z 0);
// corner colours red, green, blue, white; face flags and region byte as given.
void MakeQuad(GeometryObject& object, float x0, float y0, float x1, float y1, uint8_t flags, uint8_t region = 0)
{
    ASSERT_TRUE(object.CreateVertices(4));
    ASSERT_TRUE(object.CreateFaces(2));
    const Point corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    const Color colours[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        object.vertices[i].position = corners[i];
        object.vertices[i].normal = Point(0, 0, 1);
        object.vertices[i].color = colours[i];
    }
    const uint32_t indices[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int f = 0; f < 2; ++f) {
        for (int k = 0; k < 3; ++k)
            object.faces[f].vertices[k] = indices[f][k];
        object.faces[f].normal = Point(0, 0, 1);
        object.faces[f].flags = flags;
        object.faces[f].region = region;
    }
    object.MarkBufferDirty();
}

// A flat triangle over the left half whose corners are red, green and blue:
// with vertex colours every pixel is their average.
void MakeFlatTriangle(GeometryObject& object)
{
    ASSERT_TRUE(object.CreateVertices(3));
    ASSERT_TRUE(object.CreateFaces(1));
    const Point corners[3] = {{-1, -1, 0}, {0.5f, -1, 0}, {-1, 1, 0}};
    const Color colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        object.vertices[i].position = corners[i];
        object.vertices[i].color = colours[i];
    }
    for (int k = 0; k < 3; ++k)
        object.faces[0].vertices[k] = static_cast<uint32_t>(k);
    object.faces[0].normal = Point(0, 0, 1);
    object.MarkBufferDirty();
}

enum class Path { kBufferObjects, kClientArrays };

std::string PathName(const ::testing::TestParamInfo<Path>& info)
{
    return info.param == Path::kBufferObjects ? "BufferObjects" : "ClientArrays";
}

void PrintTo(Path path, std::ostream* out)
{
    *out << (path == Path::kBufferObjects ? "BufferObjects" : "ClientArrays");
}

class RenderTest : public ::testing::TestWithParam<Path>
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
        if (GetParam() == Path::kClientArrays) {
            GLTest::LoseEntryPoints(widget);
            ASSERT_FALSE(gl().HasVertexBuffers());
            while (glGetError() != GL_NO_ERROR) {
            }
        }
    }

    void TearDown() override
    {
        gl().SetColorMultipliers(1, 1, 1);
        if (widget != nullptr) {
            widget->makeCurrent();
            gl().ContextMadeCurrent();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        DocumentTest::ResetHistory();
    }

    static GLHelper& gl() { return GLHelper::Instance(); }

    // Draws the object into a fresh black framebuffer with the given flags and
    // leaves that framebuffer bound for the reads. The previous one goes
    // first: releasing a framebuffer binds the window's again.
    void DrawFrame(GeometryObject& object, bool vertexColors, bool regionColors, bool third,
                   const Matrix& m1 = Matrix(), const Matrix& m2 = Matrix())
    {
        NewFrame();
        object.Draw(m1, m2, vertexColors, regionColors, third);
        glDisable(GL_LIGHTING); // the draw leaves lighting on
    }

    void NewFrame()
    {
        frame.reset();
        frame = std::make_unique<GLTest::Framebuffer>();
        EXPECT_TRUE(frame->IsValid());
    }

    // Draws the mixed grid (flat faces only when allFlat) on every colour path
    // and expects the frame of the same mesh's flat per-corner arrays.
    void ExpectFrameOfFlatArrays(bool allFlat);

    std::unique_ptr<GLTest::Framebuffer> frame;

    QGLWidget* widget = nullptr;
};

} // namespace

TEST_P(RenderTest, ColourAndPlainPaths)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(1, 0, 0, 1);
    struct Case
    {
        const char* name;
        bool vertexColors, regionColors, third;
        Pixel inside;
    };
    const Case cases[] = {
        // Only the third flag: the colour path with the base colour.
        {"colour path, base colour", false, false, true, GLTest::kRed},
        {"region colours without a document", false, true, false, GLTest::kRed},
        // No flag: the current colour (the frame sets white).
        {"plain path", false, false, false, GLTest::kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object.MarkBufferDirty();
        DrawFrame(object, c.vertexColors, c.regionColors, c.third);
        EXPECT_EQ(At(kLeft), c.inside);
        EXPECT_EQ(At(kRight), GLTest::kBlack);
    }
}

TEST_P(RenderTest, ColoursAreFilledOnceAColourPathNeedsThem)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(1, 0, 0, 1);
    // A plain draw first (no colour array made), then the colour paths: each
    // shows the colour of its own flags, not a stale or missing array.
    DrawFrame(object, false, false, false);
    EXPECT_EQ(At(kLeft), GLTest::kWhite);
    DrawFrame(object, false, false, true);
    EXPECT_EQ(At(kLeft), GLTest::kRed);
    DrawFrame(object, false, false, false);
    EXPECT_EQ(At(kLeft), GLTest::kWhite);
    object.faces[0].flags = MeshFace::kMarked;
    object.faces[1].flags = MeshFace::kMarked;
    object.MarkColorsDirty();
    DrawFrame(object, false, false, false);
    EXPECT_EQ(At(kLeft), GLTest::kWhite);
    DrawFrame(object, false, false, true);
    ExpectPixelNear(At(kLeft), Pixel{13, 178, 229, 255});
}

TEST_P(RenderTest, FlatFaceShowsTheAverageOfItsVertexColours)
{
    GeometryObject object(nullptr, false);
    MakeFlatTriangle(object);
    DrawFrame(object, true, false, false);
    ExpectPixelNear(GLTest::ReadPixel(8, 8), Pixel{85, 85, 85, 255});
    frame->Snapshot("flat-average");

    // Smooth: the corners' own colours (the red corner at the bottom left).
    object.faces[0].flags = MeshFace::kSmooth;
    object.faces[0].normal = Point(0, 0, 1);
    for (uint32_t i = 0; i < 3; ++i)
        object.vertices[i].normal = Point(0, 0, 1);
    object.MarkBufferDirty();
    DrawFrame(object, true, false, false);
    const Pixel corner = GLTest::ReadPixel(0, 0);
    EXPECT_GT(corner[0], 240);
    EXPECT_LT(corner[1], 15);
}

TEST_P(RenderTest, RegionNotesAndTheHighlight)
{
    Document document(nullptr);
    document.regions[3].color = Color(0, 1, 0, 1);
    document.regions[3].shown = true;
    document.regions[4].color = Color(0, 0, 1, 1);
    document.regions[4].shown = false;
    GeometryObject* object = DocumentTest::AddObject(document, 0x20001);
    object->GetState().color = Color(1, 0, 0, 1);

    const Pixel highlight{13, 178, 229, 255}; // (0.05, 0.7, 0.9) in 8 bits
    struct Case
    {
        const char* name;
        uint8_t flags, region;
        bool regionColors;
        Pixel expected;
    };
    const Case cases[] = {
        {"shown region", MeshFace::kRegion, 3, true, GLTest::kGreen},
        {"region colours off", MeshFace::kRegion, 3, false, GLTest::kRed},
        {"hidden region", MeshFace::kRegion, 4, true, GLTest::kRed},
        {"missing region", MeshFace::kRegion, 9, true, GLTest::kRed},
        {"highlight", MeshFace::kMarked, 0, false, highlight},
        {"highlight over a region", MeshFace::kMarked | MeshFace::kRegion, 3, true, highlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeQuad(*object, -1, -1, 0, 1, c.flags, c.region);
        DrawFrame(*object, false, c.regionColors, true);
        ExpectPixelNear(At(kLeft), c.expected);
    }
}

TEST_P(RenderTest, GroupAlphaAndOutermostGroupColour)
{
    Document document(nullptr);
    GeometryGroup* outer = DocumentTest::AddGroup(document, 1);
    GeometryGroup* inner = DocumentTest::AddGroup(document, 2, 1);
    outer->GetState().color = Color(1, 0, 0, 1);    // the colour comes from here
    inner->GetState().color = Color(0, 0, 1, 0.5f); // the alpha from here
    GeometryObject* object = DocumentTest::AddObject(document, 0x20001, 2);
    object->GetState().color = Color(0, 1, 0, 0.25f);
    MakeQuad(*object, -1, -1, 0, 1, 0);

    NewFrame();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    object->Draw(Matrix(), Matrix(), false, false, true);
    glDisable(GL_BLEND);
    ExpectPixelNear(At(kLeft), Pixel{128, 0, 0, 255}, 2, 3); // red at alpha 0.5 over black
    frame->Snapshot("group-alpha");

    // Out of the groups: its own colour and alpha.
    object->GetState().groupId = -1;
    object->MarkBufferDirty();
    NewFrame();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    object->Draw(Matrix(), Matrix(), false, false, true);
    glDisable(GL_BLEND);
    ExpectPixelNear(At(kLeft), Pixel{0, 64, 0, 255}, 2, 3);
}

TEST_P(RenderTest, ColourMultipliers)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(1, 1, 1, 1);
    gl().SetColorMultipliers(0.5f, 1.0f, 0.0f);
    DrawFrame(object, false, false, true);
    ExpectPixelNear(At(kLeft), Pixel{128, 255, 0, 255});
}

TEST_P(RenderTest, TransformsApplyInOrder)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(1, 1, 0, 1);

    // The object's own movement: the left half moves to the right half.
    Matrix move;
    move.Translate(1, 0, 0);
    object.SetMatrix(move);
    DrawFrame(object, false, false, true);
    EXPECT_EQ(At(kLeft), GLTest::kBlack);
    EXPECT_EQ(At(kRight), GLTest::kYellow);

    // m2 x m1 x own: moved back, halved in x, then shifted by 0.5: x in 0..0.5.
    Matrix back;
    back.Translate(-1, 0, 0);
    object.SetMatrix(back);
    Matrix m1;
    m1.Scale(0.5f, 1, 1);
    m1.Translate(1, 0, 0);
    Matrix m2;
    m2.Translate(0.5f, 0, 0);
    DrawFrame(object, false, false, true, m1, m2);
    EXPECT_EQ(GLTest::ReadPixel(44, 32), GLTest::kYellow); // x 0.375
    EXPECT_EQ(GLTest::ReadPixel(28, 32), GLTest::kBlack);  // x -0.125
    frame->Snapshot("transform-order");
}

TEST_P(RenderTest, InvisibleObjectsDrawNothingAndStateIsLeftAsAgreed)
{
    Document document(nullptr);
    GeometryObject* object = DocumentTest::AddObject(document, 0x0B00); // upper tooth
    MakeQuad(*object, -1, -1, 1, 1, 0);
    object->GetState().color = Color(1, 1, 1, 1);
    struct Case
    {
        const char* name;
        bool visible, showMaxilla;
        Pixel expected;
    };
    const Case cases[] = {
        {"visible", true, true, GLTest::kWhite},
        {"hidden", false, true, GLTest::kBlack},
        {"upper jaw not shown", true, false, GLTest::kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object->GetState().visible = c.visible;
        document.display.showMaxilla = c.showMaxilla;
        GLTest::Framebuffer fbo;
        glPointSize(1.0f);
        object->Draw(Matrix(), Matrix(), false, false, true);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        GLfloat size = 0;
        glGetFloatv(GL_POINT_SIZE, &size);
        EXPECT_EQ(size, 3.0f);
        glDisable(GL_LIGHTING);
        EXPECT_EQ(At(kLeft), c.expected);
    }
}

TEST_P(RenderTest, EditsRefillTheBuffer)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(1, 0, 0, 1);
    DrawFrame(object, false, false, true);
    EXPECT_EQ(At(kLeft), GLTest::kRed);

    // A colour change marks the whole buffer.
    object.SetColorNoHistory(Color(0, 0, 1, 1));
    DrawFrame(object, false, false, true);
    EXPECT_EQ(At(kLeft), GLTest::kBlue);

    // Marked faces need only the colours: they show the highlight.
    object.faces[0].flags = MeshFace::kMarked;
    object.faces[1].flags = MeshFace::kMarked;
    object.MarkColorsDirty();
    DrawFrame(object, false, false, true);
    ExpectPixelNear(At(kLeft), Pixel{13, 178, 229, 255});

    // Without a mark the buffer keeps its colours until a refill.
    object.faces[0].flags = 0;
    object.faces[1].flags = 0;
    DrawFrame(object, false, false, true);
    ExpectPixelNear(At(kLeft), Pixel{13, 178, 229, 255});
    object.MarkBufferDirty();
    DrawFrame(object, false, false, true);
    EXPECT_EQ(At(kLeft), GLTest::kBlue);
}

TEST_P(RenderTest, ATransparencyChangeRefillsOnlyABufferWithColours)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(1, 0, 0, 1);
    const auto drawBlended = [this, &object](bool third) {
        NewFrame();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        object.Draw(Matrix(), Matrix(), false, false, third);
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
    };

    // The colour array holds the alpha: the next draw shows the new one.
    drawBlended(true);
    EXPECT_EQ(At(kLeft), GLTest::kRed);
    object.SetTransparency(0.5f, static_cast<History::HistorySet*>(nullptr));
    drawBlended(true);
    ExpectPixelNear(At(kLeft), Pixel{128, 0, 0, 255}, 2, 3);

    // A plain buffer has no alpha in it: it is kept as filled (the quad
    // moved to the right half without a mark still draws on the left).
    object.SetTransparency(1.0f, static_cast<History::HistorySet*>(nullptr));
    DrawFrame(object, false, false, false);
    EXPECT_EQ(At(kLeft), GLTest::kWhite);
    for (int i = 0; i < 4; ++i) // the quad's corners
        object.vertices[i].position.x += 1.0f;
    object.SetTransparency(0.5f, static_cast<History::HistorySet*>(nullptr));
    DrawFrame(object, false, false, false);
    EXPECT_EQ(At(kLeft), GLTest::kWhite);
    EXPECT_EQ(At(kRight), GLTest::kBlack);

    // The colour path fills its array, with the moved quad and the alpha.
    drawBlended(true);
    EXPECT_EQ(At(kLeft), GLTest::kBlack);
    ExpectPixelNear(At(kRight), Pixel{128, 0, 0, 255}, 2, 3);
}

// Seen from behind (wound clockwise), the quad's faces are back faces: an
// open surface shows them, with culling on, and a closed one (each face
// there twice, so that every edge has two faces) does not. The culling is
// on again after the draw.
TEST_P(RenderTest, AnOpenSurfaceShowsItsBackFacesAndAClosedOneCullsThem)
{
    struct Case
    {
        const char* name;
        bool closed;
        Pixel inside;
    };
    const Case cases[] = {
        {"open", false, GLTest::kWhite},
        {"closed", true, GLTest::kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject object(nullptr, false);
        const uint32_t faceCount = c.closed ? 4 : 2;
        ASSERT_TRUE(object.CreateVertices(4));
        ASSERT_TRUE(object.CreateFaces(faceCount));
        const Point corners[4] = {{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}};
        for (int i = 0; i < 4; ++i) {
            object.vertices[i].position = corners[i];
            object.vertices[i].normal = Point(0, 0, -1);
        }
        const uint32_t clockwise[2][3] = {{0, 2, 1}, {0, 3, 2}};
        for (uint32_t f = 0; f < faceCount; ++f) {
            for (int k = 0; k < 3; ++k)
                object.faces[f].vertices[k] = clockwise[f % 2][k];
            object.faces[f].normal = Point(0, 0, -1);
        }
        object.MarkBufferDirty();
        NewFrame();
        glEnable(GL_CULL_FACE);
        object.Draw(Matrix(), Matrix(), false, false, false);
        glDisable(GL_LIGHTING);
        EXPECT_EQ(At(kLeft), c.inside);
        EXPECT_EQ(At(kRight), GLTest::kBlack);
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        glDisable(GL_CULL_FACE);
    }
}

TEST_P(RenderTest, PrepareDrawFillsWithoutDrawing)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, 0);
    object.GetState().color = Color(0, 1, 0, 1);
    NewFrame();
    object.PrepareDraw(false, false);
    EXPECT_EQ(At(kLeft), GLTest::kBlack);
    // Marked only now: prepared fills are not redone by the draw.
    object.faces[0].flags = MeshFace::kMarked;
    DrawFrame(object, false, false, true);
    EXPECT_EQ(GLTest::ReadPixel(20, 8), GLTest::kGreen);
}

TEST_P(RenderTest, TexturedObject)
{
    GeometryObject object(nullptr, false);
    MakeQuad(object, -1, -1, 0, 1, MeshFace::kMarked);
    ASSERT_TRUE(object.CreateTextureCooridnates(2));
    for (int f = 0; f < 2; ++f) {
        for (int k = 0; k < 6; ++k)
            object.textureCoordinates[f].uv[k] = 0.5f;
    }
    QImage image(2, 2, QImage::Format_RGBA8888);
    image.fill(QColor(255, 255, 0));
    object.SetTexture(image);
    object.MarkBufferDirty();
    for (bool colourPath : {true, false}) {
        SCOPED_TRACE(colourPath);
        object.MarkBufferDirty();
        GLTest::Framebuffer fbo;
        glColor4f(1, 1, 1, 1);
        object.Draw(Matrix(), Matrix(), colourPath, false, false);
        glDisable(GL_LIGHTING);
        // Neither the highlight nor a colour array: the texture in white light.
        EXPECT_EQ(At(kLeft), GLTest::kYellow);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
    GLuint name = object.GetTexture();
    glDeleteTextures(1, &name);
}

TEST_P(RenderTest, RotationSector)
{
    GeometryObject object(nullptr, false);
    auto& settings = object.GetState().attachmentRecord.settings;
    // U along y, V along x: the sector from 0 to 90 degrees is the first quadrant.
    settings.framePoints[1].point = Point(0, 1, 0);
    settings.framePoints[3].point = Point(0, 0, 0);
    settings.framePoints[0].point = Point(1, 1, 0);
    object.drag.startAngle = 0.0f;
    object.drag.currentAngle = 90.0f;

    GLTest::Framebuffer fbo;
    glScalef(0.04f, 0.04f, 1.0f); // radius 20 -> 0.8
    object.DrawRotationSector();  // not dragged: nothing
    EXPECT_EQ(GLTest::ReadPixel(48, 48), GLTest::kBlack);
    object.drag.dragging = true;
    object.DrawRotationSector();
    glLoadIdentity();
    // Red; the alpha channel holds the sector's 0.25 as no blending is on.
    ExpectPixelNear(GLTest::ReadPixel(48, 48), GLTest::kRed, 0, 3);
    EXPECT_EQ(GLTest::ReadPixel(48, 48)[3], 64);
    EXPECT_EQ(GLTest::ReadPixel(16, 48), GLTest::kBlack);
    EXPECT_EQ(GLTest::ReadPixel(16, 16), GLTest::kBlack);
    EXPECT_EQ(GLTest::ReadPixel(48, 16), GLTest::kBlack);
    fbo.Snapshot("rotation-sector");
}

TEST_P(RenderTest, BoundBoxOfTheCurrentSegmentedTooth)
{
    // Pixel centres 16 and 48 in both directions: the box edges light exact pixels.
    const float low = 16.5f / 32.0f - 1.0f;
    const float high = 48.5f / 32.0f - 1.0f;
    const Pixel boxGreen{102, 178, 102, 255}; // (0.4, 0.7, 0.4)
    struct Case
    {
        const char* name;
        int32_t code, groupId;
        int segmentation;
        bool objectMode;
        int32_t selected;
        bool arches;
        bool drawn;
    };
    const Case cases[] = {
        {"current tooth", 0x0B00, -1, 5, true, 0x0B00, false, true},
        {"attachment code", -0x0B00 * 10, -1, 5, true, -0x0B00 * 10, false, true},
        {"other tooth current", 0x0B00, -1, 5, true, 0x1200, false, false},
        {"not segmented", 0x0B00, -1, 4, true, 0x0B00, false, false},
        {"no tooth", 0x20001, -1, 5, true, 0x20001, false, false},
        {"current group", 0x0B00, 7, 5, false, 7, false, true},
        {"other group current", 0x0B00, 7, 5, false, 8, false, false},
        {"ungrouped in group mode", 0x0B00, -1, 5, false, -1, false, false},
        {"arches shown", 0x0B00, -1, 5, true, 0x0B00, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        document.parameters.segmentationState = c.segmentation;
        document.parameters.objectSelectionMode = c.objectMode;
        document.parameters.selectedObjectId = c.objectMode ? c.selected : 9999;
        document.parameters.selectedGroupId = c.objectMode ? 9999 : c.selected;
        document.display.archesShown = c.arches;
        GeometryObject* object = DocumentTest::AddObject(document, c.code, c.groupId);
        ASSERT_TRUE(object->CreateVertices(2));
        object->vertices[0].position = Point(low, low, 0);
        object->vertices[1].position = Point(high, high, 0);
        object->ResetBoundBox();
        DrawFrame(*object, false, false, true);
        if (c.drawn) {
            ExpectPixelNear(GLTest::ReadPixel(16, 32), boxGreen);
            ExpectPixelNear(GLTest::ReadPixel(48, 32), boxGreen);
            ExpectPixelNear(GLTest::ReadPixel(32, 16), boxGreen);
        } else {
            EXPECT_EQ(GLTest::ReadPixel(16, 32), GLTest::kBlack);
        }
        EXPECT_EQ(GLTest::ReadPixel(32, 32), GLTest::kBlack);
    }
}

namespace {

// A bumpy 12 x 12 grid over most of the frame with distinct vertex normals,
// colours and offsets, and a mix of smooth (none when allFlat), flat, marked
// and region faces (region 3 is shown, region 4 hidden).
void MakeMixedGrid(GeometryObject& object, bool allFlat = false)
{
    constexpr uint32_t n = 13; // vertices a row
    ASSERT_TRUE(object.CreateVertices(n * n));
    ASSERT_TRUE(object.CreateFaces(2 * (n - 1) * (n - 1)));
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = 0; j < n; ++j) {
            const float x = -0.9f + 1.8f * static_cast<float>(j) / (n - 1);
            const float y = -0.9f + 1.8f * static_cast<float>(i) / (n - 1);
            auto& v = object.vertices[i * n + j];
            v.position = Point(x, y, 0.3f * std::sin(4 * x) * std::cos(3 * y));
            v.offset = Point(0, 0, (i + j) % 4 == 0 ? 0.05f : 0.0f);
            v.normal = Point(0.6f * std::sin(3 * x), 0.5f * std::cos(5 * y), 0.7f);
            v.color = Color(0.5f + 0.5f * x, 0.5f - 0.5f * y, 0.3f + 0.3f * x * y, 1);
        }
    }
    uint32_t f = 0;
    for (uint32_t i = 0; i + 1 < n; ++i) {
        for (uint32_t j = 0; j + 1 < n; ++j) {
            const uint32_t a = i * n + j, b = a + 1, c = a + n + 1, d = a + n;
            const uint32_t corners[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& t : corners) {
                MeshFace& face = object.faces[f];
                for (int k = 0; k < 3; ++k)
                    face.vertices[k] = t[k];
                // Flat faces only show their own normals: many of them.
                face.normal = allFlat ? Point(0.03f * static_cast<float>(f % 23), 0.04f * static_cast<float>(f % 19), 1)
                                      : Point(0.1f * static_cast<float>(f % 5), 0.2f, 1);
                face.flags = allFlat ? 0 : MeshFace::kSmooth;
                if (f % 7 == 0)
                    face.flags = 0;
                if (f % 11 == 0)
                    face.flags |= MeshFace::kMarked;
                if (f % 5 == 0 || f % 13 == 0) {
                    face.flags |= MeshFace::kRegion;
                    face.region = f % 5 == 0 ? 3 : 4;
                }
                ++f;
            }
        }
    }
    object.MarkBufferDirty();
}

// Lit, with the current colour feeding the material, as the views draw.
void LightTheFrame()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat position[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.8f, 0.7f, 0.6f, 1.0f);
}

std::vector<uint8_t> ReadFrame()
{
    std::vector<uint8_t> pixels(4 * GLTest::kSize * GLTest::kSize);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLTest::kSize, GLTest::kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

// The object's frame equals, byte for byte, the same mesh drawn from flat
// per-corner arrays (three corners a face) on every colour path: a mesh of
// smooth and flat faces, and one of flat faces only, which is drawn flat
// shaded from one vertex a face.
TEST_P(RenderTest, TheDrawnFrameEqualsTheFlatArraysFrame)
{
    ExpectFrameOfFlatArrays(false);
}

TEST_P(RenderTest, AMeshOfFlatFacesDrawsFlatShadedAsTheFlatArrays)
{
    ExpectFrameOfFlatArrays(true);
}

void RenderTest::ExpectFrameOfFlatArrays(bool allFlat)
{
    Document document(nullptr);
    document.regions[3].color = Color(0, 1, 0, 1);
    document.regions[3].shown = true;
    document.regions[4].color = Color(0, 0, 1, 1);
    document.regions[4].shown = false;
    GeometryObject* object = DocumentTest::AddObject(document, 0x20001);
    object->GetState().color = Color(0.9f, 0.6f, 0.3f, 1);
    ASSERT_NO_FATAL_FAILURE(MakeMixedGrid(*object, allFlat));
    gl().SetColorMultipliers(1.0f, 0.8f, 0.9f);

    struct Case
    {
        const char* name;
        bool vertexColors, regionColors, third;
    };
    const Case cases[] = {
        {"vertex and region colours", true, true, false},
        {"vertex colours", true, false, false},
        {"base colour", false, false, true},
        {"region colours", false, true, false},
        {"plain path", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool colourPath = c.vertexColors || c.regionColors || c.third;
        Geometry::MeshKernels::VertexFillColors colors;
        colors.vertexColors = c.vertexColors;
        colors.base = object->GetState().color;
        colors.alpha = object->GetState().color.a;
        if (c.regionColors) {
            colors.regionColor = [&document](uint8_t key, Color& color) {
                const Notes::RegionNote* note = document.GetRegion(key);
                if (note == nullptr || !note->shown)
                    return false;
                color = note->color;
                return true;
            };
        }
        colors.multipliers[0] = gl().GetColorMultiplierRed();
        colors.multipliers[1] = gl().GetColorMultiplierGreen();
        colors.multipliers[2] = gl().GetColorMultiplierBlue();
        const int flags = OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals |
                          (colourPath ? OpenGL::VertexBuffer::kColors : 0);
        OpenGL::VertexBuffer flat;
        ASSERT_TRUE(flat.Allocate(flags, static_cast<int>(object->faceCount)));
        flat.SetTriangleCount(static_cast<int>(object->faceCount));
        Geometry::MeshKernels::FillVertexBufferArrays(object->vertices.get(), object->faces.get(), object->faceCount,
                                                      nullptr, colors, flat.GetPositions(), flat.GetNormals(),
                                                      colourPath ? flat.GetColors() : nullptr, nullptr);
        flat.Upload();

        NewFrame();
        LightTheFrame();
        glPushMatrix();
        glMultMatrixd(object->GetTransform().m);
        flat.OGLRender(flags);
        glPopMatrix();
        const std::vector<uint8_t> expected = ReadFrame();
        flat.Release();

        object->MarkBufferDirty();
        NewFrame();
        LightTheFrame();
        object->Draw(Matrix(), Matrix(), c.vertexColors, c.regionColors, c.third);
        const std::vector<uint8_t> actual = ReadFrame();
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        GLint shadeModel = 0;
        glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
        EXPECT_EQ(shadeModel, GL_SMOOTH) << "the shade model is left as it was";
        // Flat faces only share the mesh's vertices: one more a face at most,
        // not three corners of their own.
        const int bufferVertices = object->GetIndexedVertexCount();
        if (allFlat)
            EXPECT_LE(bufferVertices, static_cast<int>(object->vertexCount + object->faceCount));
        else
            EXPECT_GT(bufferVertices, static_cast<int>(object->vertexCount));

        // The frame shows the mesh in many shades, not a blank.
        std::set<uint32_t> shades;
        for (size_t p = 0; p < expected.size(); p += 4)
            shades.insert(uint32_t(expected[p]) << 16 | uint32_t(expected[p + 1]) << 8 | expected[p + 2]);
        EXPECT_GT(shades.size(), 50u);
        size_t differing = 0;
        for (size_t p = 0; p < expected.size(); p += 4)
            differing += std::equal(&expected[p], &expected[p] + 4, &actual[p]) ? 0 : 1;
        EXPECT_EQ(differing, 0u);
        frame->Snapshot(colourPath ? "indexed-colour" : "indexed-plain");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RenderTest, ::testing::Values(Path::kBufferObjects, Path::kClientArrays), PathName);
