// Drawing of the tooth contours: what reaches OpenGL (through feedback mode)
// for the points and lines, the axis and the cone preview, and a picture of
// the contoured sample arches.
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "math/color.h"
#include "opengl/glhelper.h"
#include "opengl/gltestsupport.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Math::Point;

// One primitive that reached the rasteriser: its kind, window positions and colours.
struct Primitive
{
    GLenum kind; // GL_POLYGON_TOKEN or GL_LINE_TOKEN
    std::vector<Point> positions;
    std::vector<std::array<float, 4>> colours;
};

// Runs draw in feedback mode and reads the primitives back.
template <typename Draw>
std::vector<Primitive> Record(Draw draw)
{
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    std::vector<Primitive> out;
    GLint i = 0;
    const auto vertex = [&](Primitive& p) {
        p.positions.emplace_back(buffer[i], buffer[i + 1], buffer[i + 2]);
        p.colours.push_back({buffer[i + 3], buffer[i + 4], buffer[i + 5], buffer[i + 6]});
        i += 7;
    };
    while (i < n) {
        const auto token = static_cast<GLint>(buffer[i++]);
        Primitive p{static_cast<GLenum>(token), {}, {}};
        if (token == GL_POLYGON_TOKEN) {
            const auto count = static_cast<int>(buffer[i++]);
            for (int k = 0; k < count; ++k)
                vertex(p);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            p.kind = GL_LINE_TOKEN;
            vertex(p);
            vertex(p);
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            vertex(p);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
            continue;
        }
        out.push_back(p);
    }
    return out;
}

class ContourDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget = GLTest::SharedWidget();
        if (widget == nullptr)
            FAIL() << "no OpenGL context in this process";
        widget->makeCurrent();
        framebuffer = std::make_unique<GLTest::Framebuffer>();
        ASSERT_TRUE(framebuffer->IsValid());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Vreo::OpenGL::GLHelper::Instance().SetColorMultipliers(1.0f, 0.5f, 0.25f);
    }
    void TearDown() override
    {
        Vreo::OpenGL::GLHelper::Instance().SetColorMultipliers(1.0f, 1.0f, 1.0f);
        framebuffer.reset();
    }

    // A ring of 12 points of radius 4 around the z axis, for tooth 5, with a
    // bracket whose axis is the z axis.
    ToothContour* AddRing()
    {
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(5);
        for (int k = 0; k < 12; ++k) {
            Vreo::Math::GeometryObjectPoint p;
            const double a = (k + 0.2) * 3.14159265358979 / 6.0; // no point on the planes through the axis
            p.point = Point(static_cast<float>(4 * std::cos(a)), static_cast<float>(4 * std::sin(a)), 0.0f);
            contour->points.push_back(p);
        }
        document.toothContours[5] = contour;
        auto& bracket = document.brackets[5];
        bracket.settings.axisPoints[0].point = Point(0, 0, -2);
        bracket.settings.axisPoints[1].point = Point(0, 0, 2);
        return contour;
    }

    static std::array<float, 3> Expected(int index)
    {
        const Vreo::Math::Color c = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(index);
        return {c.r, c.g * 0.5f, c.b * 0.25f};
    }
    static void ExpectColour(const Primitive& p, const std::array<float, 3>& rgb, float alpha)
    {
        for (const auto& c : p.colours) {
            EXPECT_NEAR(c[0], rgb[0], 0.01f);
            EXPECT_NEAR(c[1], rgb[1], 0.01f);
            EXPECT_NEAR(c[2], rgb[2], 0.01f);
            EXPECT_NEAR(c[3], alpha, 0.01f);
        }
    }

    QGLWidget* widget = nullptr;
    std::unique_ptr<GLTest::Framebuffer> framebuffer;
    Geometry document{nullptr};
};

TEST_F(ContourDrawTest, TheConePreviewIsAFanOf36DoubleSidedTriangles)
{
    ToothContour* contour = AddRing();
    // The crown widths from the four reference points: 8 and 8.
    auto& settings = document.brackets[5].settings;
    const Point references[4] = {Point(4, 0, 0), Point(-4, 0, 0), Point(0, 4, 0), Point(0, -4, 0)};
    for (int i = 0; i < 4; ++i) {
        settings.referenceEntries[i].point = references[i];
        settings.referenceSet[i] = true;
    }
    contour->coneRotation = 0;
    document.parameters.coneSize = 0;
    const auto primitives = Record([&] { contour->DrawConePreview(5); });
    ASSERT_EQ(primitives.size(), 72u);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float scale = viewport[2] / 20.0f; // window pixels per model unit
    for (const Primitive& p : primitives) {
        ASSERT_EQ(p.kind, static_cast<GLenum>(GL_POLYGON_TOKEN));
        ASSERT_EQ(p.positions.size(), 3u);
        ExpectColour(p, Expected(22), 0.5f);
    }
    // The apex lies on the axis; with no rotation the rim stands one unit
    // along it at the radius (8 + 8) * 0.175 = 2.8.
    for (size_t k = 0; k < primitives.size(); k += 2) {
        const Point apex = primitives[k].positions[0];
        const Point rim = primitives[k].positions[1];
        EXPECT_NEAR(apex.x, viewport[0] + viewport[2] * 0.5f, 0.01f);
        const float radius = std::hypot(rim.x - apex.x, rim.y - apex.y) / scale;
        EXPECT_NEAR(radius, 2.8f, 0.1f) << k;
        // The second triangle of each pair is the first one reversed.
        EXPECT_EQ(primitives[k + 1].positions[0], primitives[k].positions[2]);
        EXPECT_EQ(primitives[k + 1].positions[2], primitives[k].positions[0]);
    }
}

TEST_F(ContourDrawTest, LinesAreBlueForOtherTeethAndFollowTheCreatedFlag)
{
    ToothContour* contour = AddRing();
    const struct
    {
        const char* name;
        int32_t currentTooth;
        bool created;
        int colour; // 0: blue
    } cases[] = {{"another tooth", 7, false, 0}, {"the current tooth, open", 5, false, 20},
                 {"the current tooth, created", 5, true, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.parameters.contourTooth = c.currentTooth;
        contour->created = c.created;
        const auto primitives = Record([&] { contour->DrawPoints(5); });
        std::vector<Primitive> lines;
        for (const Primitive& p : primitives) {
            if (p.kind == GL_LINE_TOKEN)
                lines.push_back(p);
        }
        // A rim of white or black (whichever stands out more from the line's
        // colour), then the line itself over the same steps.
        ASSERT_EQ(lines.size(), 24u);
        const std::array<float, 3> rgb = c.colour == 0 ? std::array<float, 3>{0.0f, 0.0f, 0.25f} : Expected(c.colour);
        const Vreo::Math::Color core = c.colour == 0
                                           ? Vreo::Math::Color(0.0f, 0.0f, 1.0f, 1.0f)
                                           : Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(c.colour);
        const bool whiteRim = Vreo::Math::Contrast(core, Vreo::Math::Color(1.0f, 1.0f, 1.0f, 1.0f)) >=
                              Vreo::Math::Contrast(core, Vreo::Math::Color(0.0f, 0.0f, 0.0f, 1.0f));
        const std::array<float, 3> rim = whiteRim ? std::array<float, 3>{1.0f, 0.5f, 0.25f}
                                                  : std::array<float, 3>{0.0f, 0.0f, 0.0f};
        for (size_t k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            ExpectColour(lines[k], rim, 1.0f);
            ExpectColour(lines[k + 12], rgb, 1.0f);
            EXPECT_EQ(lines[k].positions, lines[k + 12].positions);
        }
        // The spheres come first, lit.
        EXPECT_GT(primitives.size(), lines.size() + 12 * 5);
    }
    // The axis: a faint copy, then the line itself, in colour 22.
    const auto axis = Record([&] { contour->DrawAxis(5); });
    ASSERT_EQ(axis.size(), 2u);
    ExpectColour(axis[0], Expected(22), 0.5f);
    ExpectColour(axis[1], Expected(22), 1.0f);
}

// The marks: a sphere of radius 0.3 at each of the bracket's two axis points,
// nothing for a tooth without a bracket record.
TEST_F(ContourDrawTest, TheAxisMarksAreSpheresAtTheTwoAxisPoints)
{
    ToothContour* contour = AddRing();
    const auto marks = Record([&] { contour->DrawAxisMarks(5); });
    ASSERT_FALSE(marks.empty());
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float scale = std::max(viewport[2], viewport[3]) / 20.0f; // window pixels per model unit, at most
    const float cx = viewport[0] + viewport[2] * 0.5f;
    const float cy = viewport[1] + viewport[3] * 0.5f;
    // glOrtho(..., -20, 20): model z at window depth 0.5 - z / 40.
    int below = 0; // at z = -2
    int above = 0; // at z = 2
    for (const Primitive& p : marks) {
        ASSERT_EQ(p.kind, static_cast<GLenum>(GL_POLYGON_TOKEN));
        for (const Point& at : p.positions) {
            EXPECT_LE(std::hypot(at.x - cx, at.y - cy), 0.3f * scale + 0.5f);
            if (std::fabs(at.z - 0.55f) <= 0.3f / 40 + 1e-4f)
                ++below;
            else if (std::fabs(at.z - 0.45f) <= 0.3f / 40 + 1e-4f)
                ++above;
            else
                ADD_FAILURE() << "a vertex away from both axis points, depth " << at.z;
        }
    }
    EXPECT_GT(below, 0);
    EXPECT_EQ(below, above) << "two equal spheres";

    auto* other = new ToothContour(&document);
    other->SetToothIndex(7);
    other->points = contour->points;
    document.toothContours[7] = other;
    EXPECT_TRUE(Record([&] { other->DrawAxisMarks(7); }).empty());
}

// The sample arches contoured from their brackets, drawn from below the
// upper jaw; with MIROVA_GL_SNAPSHOT_DIR set the picture is written there.
TEST_F(ContourDrawTest, AContouredArchDrawsItsContoursOnTheCrease)
{
    DocumentTest::ResetHistory();
    Vreo::OpenGL::GLHelper::Instance().SetColorMultipliers(1.0f, 1.0f, 1.0f);
    Geometry model(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, 60000, 5);
    for (const Vreo::App::SampleTooth& tooth : arches.lower.teeth)
        model.brackets[tooth.toothIndex] = tooth.bracket;
    Vreo::History::HistorySet set;
    ASSERT_TRUE(model.Recontour(&set, false));
    ASSERT_EQ(model.toothContours.size(), 14u);
    model.display.segmentationShown = true;
    model.display.renderOptions[0] = false;
    model.display.renderOptions[1] = true;
    model.parameters.segmentationState = 3;
    model.parameters.contourTooth = 21;

    const int size = 800;
    QOpenGLFramebufferObject fbo(size, size, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(fbo.bind());
    glViewport(0, 0, size, size);
    glClearColor(0.15f, 0.15f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-40, 40, -35, 45, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-35.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat light[4] = {0.3f, -0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    const Vreo::Geometry::GeometryObject* jaw = model.GetGeometryObjectOfType(arches.lower.typeCode);
    glColor3f(0.86f, 0.80f, 0.66f);
    glBegin(GL_TRIANGLES);
    for (uint32_t f = 0; f < jaw->faceCount; ++f) {
        const auto& face = jaw->faces[f];
        // The scan is wound inwards: light the outside.
        glNormal3f(-face.normal.x, -face.normal.y, -face.normal.z);
        for (const uint32_t v : face.vertices) {
            const Point& p = jaw->vertices[v].position;
            glVertex3f(p.x, p.y, p.z);
        }
    }
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
    model.PaintContours();
    model.PaintContourAxes();
    model.PaintCurrentContourTooth();
    const QImage image = fbo.toImage();
    fbo.release();
    const char* dir = std::getenv("MIROVA_GL_SNAPSHOT_DIR");
    if (dir != nullptr)
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/contoured_arch.png"));
    // The created contours show in colour 21 somewhere in the picture.
    const Vreo::Math::Color created = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(21);
    const QRgb want = qRgb(static_cast<int>(created.r * 255 + 0.5f), static_cast<int>(created.g * 255 + 0.5f),
                           static_cast<int>(created.b * 255 + 0.5f));
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            found += (image.pixel(x, y) & 0xffffff) == (want & 0xffffff) ? 1 : 0;
    }
    EXPECT_GT(found, 20);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    set.Execute();
}

} // namespace
