// The Fiorelli arch drawn by the model document into a framebuffer object
// and read back: the jaw curves and the contact points in their settings
// colours, the tooth markers, the faint pass through what lies in front, and
// the arch curves drawn instead while the arch is not complete.
#include "geometry/arches/archcurve.h"
#include "geometry/arches/fiorelliarch.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometryobject.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <QOpenGLFramebufferObject>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Vreo::ApplicationSettings::Settings;
using Vreo::Math::Color;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;
using GLTest::Pixel;

namespace {

constexpr int kSide = 256;   // pixels
// The projection is nothing but this scale, so -10 to 10 mm fills the 256 pixels in both
// directions, and 256 / 20 gives the 12.8.
constexpr float kScale = 0.1f; // 10 mm to the edge: 12.8 pixels a millimetre

// These four differ from one another and from the black background, blue markers, white wall and
// red arch curve points, so a pixel's colour tells what drew it.
const Color kCyan(0, 1, 1, 1);
const Color kGreen(0, 1, 0, 1);
const Color kYellow(1, 1, 0, 1);
const Color kMagenta(1, 0, 1, 1);

std::string Text(const Pixel& p)
{
    std::ostringstream out;
    // The operator is called by its qualified name because lookup from this namespace need not
    // find it through the type of p alone.
    GLTest::operator<<(out, p);
    return out.str();
}

Pixel ToPixel(const Color& c)
{
    // The product is cut off, not rounded. That is exact for the channels used here, which are 0
    // or 1.
    return {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255};
}

// Contact pairs along y, neighbours sharing their point: x0, x0 + step, ...
std::vector<Point> SharedPairs(float x0, float step, int pairs, float y)
{
    std::vector<Point> list;
    // Six pairs from 0 with step -1.5 give (0, -1.5), (-1.5, -3) and so on to (-7.5, -9), twelve
    // points in all. Multiplying instead of adding up the step makes a pair's second point equal
    // the next pair's first exactly.
    for (int k = 0; k < pairs; ++k) {
        list.emplace_back(x0 + step * float(k), y, 0.0f);
        list.emplace_back(x0 + step * float(k + 1), y, 0.0f);
    }
    return list;
}

// Tests share one widget and its OpenGL context but draw into a framebuffer and document of their
// own. SetUp builds a complete arch, a test adjusts it and calls Paint, and the pixels are then
// read from the framebuffer that is still bound.
class FiorelliArchDrawTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        widget = GLTest::SharedWidget();
        // FAIL leaves SetUp at once and the test body is skipped, but TearDown still runs, which
        // is why it checks the framebuffer for null.
        if (widget == nullptr)
            FAIL() << "no OpenGL context in this process";
        // The context must be current before the framebuffer object is created, since that already
        // makes OpenGL calls.
        widget->makeCurrent();
        // The depth attachment is needed for the wall to hide what lies behind it; without one the
        // depth test would let everything through.
        framebuffer = std::make_unique<QOpenGLFramebufferObject>(kSide, kSide, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(framebuffer->isValid());
        framebuffer->bind();
        glViewport(0, 0, kSide, kSide);

        Settings* settings = Settings::GetInstance();
        // The settings are one instance for the process. An index is saved only if it has a value,
        // so that TearDown can tell a missing entry from a set one.
        for (int index : {23, 24, 25, 26}) {
            if (settings->Colors.count(index) != 0)
                savedColors.insert_or_assign(index, settings->Colors.at(index));
            if (settings->Thickness.count(index) != 0)
                savedThickness[index] = settings->Thickness.at(index);
        }
        settings->Colors.insert_or_assign(23, kCyan);
        settings->Colors.insert_or_assign(24, kGreen);
        settings->Colors.insert_or_assign(25, kYellow);
        settings->Colors.insert_or_assign(26, kMagenta);
        settings->Thickness[23] = 3;
        settings->Thickness[24] = 3;

        // Maxilla: curve at y 8, side 1 six teeth from x 0 towards -x at y 4,
        // side 2 one tooth and an absent one; mandible: one tooth a side at y -4.
        Vreo::Arches::FiorelliArch& arch = document.fiorelliArch;
        arch.maxillaCurve = {Point(-9, 8, 0), Point(0, 8, 0), Point(9, 8, 0)};
        arch.mandibleCurve = {Point(-9, -8, 0), Point(0, -8, 0), Point(9, -8, 0)};
        arch.contactPoints[0] = SharedPairs(0.0f, -1.5f, 6, 4.0f);
        // The second pair has the same point twice, which is how an absent tooth is given. The
        // drawing test expects that spot to stay black.
        arch.contactPoints[1] = {Point(1.5f, 4, 0), Point(3, 4, 0), Point(6, 4, 0), Point(6, 4, 0)};
        arch.contactPoints[2] = SharedPairs(-1.5f, -1.5f, 1, -4.0f);
        arch.contactPoints[3] = SharedPairs(1.5f, 1.5f, 1, -4.0f);
        arch.Recalculate();
        // Markers of teeth 11 and 41 at the middle of their reference points 2
        // and 3; tooth 12 is hidden.
        AddTooth(0, Point(-1, 6, 0));
        AddTooth(24, Point(1, -6, 0));
        // The hidden tooth gets a marker position all the same, so the test can look at that very
        // spot and find nothing drawn.
        AddTooth(1, Point(-4, 6, 0))->SetVisible(false, nullptr);
        // The upper arch curve's points, drawn only while the arch is not complete.
        document.upperArchCurve->controlPoints = {Point(-6, 1, 0), Point(0, 2, 0), Point(6, 1, 0)};
        document.SetRenderOptions(true, true);
        // The arches need this switch and the segmentation tab, set just below, to appear; the
        // last test turns them off one at a time.
        Vreo::Geometry::SetShowArchCurves(document, true);
        document.SetSegmentationTabShown(true);
    }

    void TearDown() override
    {
        Settings* settings = Settings::GetInstance();
        // Erasing first and then putting the saved values back also removes entries that did not
        // exist before the test.
        for (int index : {23, 24, 25, 26}) {
            settings->Colors.erase(index);
            settings->Thickness.erase(index);
        }
        for (const auto& [index, color] : savedColors)
            settings->Colors.insert_or_assign(index, color);
        for (const auto& [index, thickness] : savedThickness)
            settings->Thickness[index] = thickness;
        if (framebuffer != nullptr) {
            // The context outlives this test, so the states Paint turned on are switched off for
            // whatever draws next.
            glDisable(GL_LIGHTING);
            glDisable(GL_COLOR_MATERIAL);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            framebuffer->release();
        }
        // The framebuffer is deleted here, with its context made current in SetUp, rather than
        // left to the member's destructor.
        framebuffer.reset();
        DocumentTest::ResetHistory();
    }

    Vreo::Geometry::GeometryObject* AddTooth(int32_t index, const Point& marker)
    {
        Vreo::Brackets::Bracket& record = document.brackets[index];
        record.owner = &document;
        record.settings.toothIndex = index;
        // The two reference points lie half a millimetre to either side, so their middle is the
        // marker: (-1, 6) is stored as x -1.5 and -0.5.
        record.settings.referenceEntries[2].point = marker + Point(-0.5f, 0, 0);
        record.settings.referenceEntries[3].point = marker + Point(0.5f, 0, 0);
        return DocumentTest::AddObject(document, Document::GetObjectTypeOfTooth(index));
    }

    // The scene's state on entry as the view leaves it, with light that
    // gives every lit surface its own colour; then the document's arches.
    void Paint(bool occluderOnTheRight)
    {
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The scale leaves the sign of z alone, so a smaller z gives a smaller depth and is
        // nearer. The arches at z = 0 get depth 0.5, the wall at z = -5 gets 0.25.
        glScalef(kScale, kScale, kScale);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_CULL_FACE);
        // Back faces are dropped, so the wall's corners below have to run counter-clockwise as
        // seen in the window.
        glCullFace(GL_BACK);
        for (GLenum light : {GL_LIGHT0, GL_LIGHT1})
            glDisable(light);
        // With the lights off, full white ambient light and the material following the current
        // colour, a lit surface shows exactly the colour it was given, whatever its normal.
        const GLfloat ambient[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_BLEND);
        // The faint pass needs blending to mix its colour with what is already in the framebuffer,
        // which is why the wall is drawn before the arches.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        if (occluderOnTheRight) {
            // A white wall in front of everything right of x = 2.
            glDisable(GL_LIGHTING);
            glColor4f(1, 1, 1, 1);
            glBegin(GL_QUADS);
            glVertex3f(2, -10, -5);
            glVertex3f(10, -10, -5);
            glVertex3f(10, 10, -5);
            glVertex3f(2, 10, -5);
            glEnd();
        }
        document.PaintArches();
        glFinish();
        // A failed ASSERT returns from Paint only, not from the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(GLenum(GL_NO_ERROR), glGetError());
    }

    static void PixelOf(const Point& p, int& x, int& y)
    {
        // For (-5, 8) this gives (-0.5 + 1) * 128 = 64 and (0.8 + 1) * 128 = 230.4, so pixel (64,
        // 230). Rows count from the bottom, as OpenGL does.
        x = int(std::floor((p.x * kScale + 1.0f) * kSide / 2));
        y = int(std::floor((p.y * kScale + 1.0f) * kSide / 2));
    }
    static Pixel At(const Point& p)
    {
        int x = 0;
        int y = 0;
        PixelOf(p, x, y);
        return GLTest::ReadPixel(x, y);
    }
    // Red, green and blue within 2 of the colour.
    static bool Near(const Pixel& p, const Pixel& colour)
    {
        // Alpha is left out of the comparison, and the margin of 2 absorbs rounding when colours
        // are blended and stored.
        for (int c = 0; c < 3; ++c) {
            if (std::abs(int(p[size_t(c)]) - int(colour[size_t(c)])) > 2)
                return false;
        }
        return true;
    }
    // Any pixel within r of the point's pixel has the colour.
    static bool NearAround(const Point& at, const Pixel& colour, int r)
    {
        int x = 0;
        int y = 0;
        PixelOf(at, x, y);
        // A radius of 2 looks at a square of 25 pixels. It serves for shapes whose exact coverage
        // is not fixed by a given point.
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (Near(GLTest::ReadPixel(x + dx, y + dy), colour))
                    return true;
            }
        }
        return false;
    }
    void Snapshot(const char* name)
    {
        // Images are written only when the variable names a directory; otherwise the call does
        // nothing and a test run leaves no files behind.
        const QByteArray dir = qgetenv("MIROVA_GL_SNAPSHOT_DIR");
        if (!dir.isEmpty())
            framebuffer->toImage().save(QString::fromLocal8Bit(dir) + '/' + name + ".png");
    }

    QGLWidget* widget = nullptr;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    Document document{nullptr};
    std::map<int, Color> savedColors;
    std::map<int, uint32_t> savedThickness;
};

TEST_F(FiorelliArchDrawTest, CurvesPointsAndMarkersTakeTheirColours)
{
    // An incomplete arch would be replaced by the arch curves, and the table below would then fail
    // for a reason that has nothing to do with colours.
    ASSERT_TRUE(document.fiorelliArch.IsComplete());
    ASSERT_NO_FATAL_FAILURE(Paint(false));
    Snapshot("fiorelliarch");
    // Point k of maxilla side 1 lies at x = -1.5 * ((k + 1) / 2) in whole-number division: point 4
    // at -3, points 5 and 6 both at -4.5, point 10 at -7.5. Where two teeth share a point, the
    // colour expected is that of the tooth drawn later.
    const struct
    {
        const char* what;
        Point at;
        Pixel colour;
    } cases[] = {
        {"maxilla curve in colour 23", Point(-5, 8, 0), ToPixel(kCyan)},
        {"maxilla curve, other half", Point(5, 8, 0), ToPixel(kCyan)},
        {"mandible curve in colour 24", Point(-5, -8, 0), ToPixel(kGreen)},
        {"contact point 0 in colour 25", Point(0, 4, 0), ToPixel(kYellow)},
        {"contact point 2 (shared by teeth 1 and 2)", Point(-1.5f, 4, 0), ToPixel(kYellow)},
        {"contact point 4, the canine's, in colour 26", Point(-3, 4, 0), ToPixel(kMagenta)},
        {"its partner, drawn by the next tooth in colour 25", Point(-4.5f, 4, 0), ToPixel(kYellow)},
        {"contact point 10, the first molar's, in colour 26", Point(-7.5f, 4, 0), ToPixel(kMagenta)},
        {"the last point in the colour last set", Point(-9, 4, 0), ToPixel(kMagenta)},
        {"maxilla side 2", Point(3, 4, 0), ToPixel(kYellow)},
        {"an absent tooth is not drawn", Point(6, 4, 0), GLTest::kBlack},
        {"mandible side 1", Point(-3, -4, 0), ToPixel(kYellow)},
        {"mandible side 2", Point(3, -4, 0), ToPixel(kYellow)},
        {"marker of tooth 11", Point(-1, 6, 0), GLTest::kBlue},
        {"marker of tooth 41", Point(1, -6, 0), GLTest::kBlue},
        {"no marker for a hidden tooth", Point(-4, 6, 0), GLTest::kBlack},
        {"no arch curve while the arch is complete", Point(0, 2, 0), GLTest::kBlack},
        {"between the curves", Point(0, 0, 0), GLTest::kBlack},
    };
    for (const auto& c : cases) {
        const Pixel p = At(c.at);
        EXPECT_TRUE(Near(p, c.colour)) << c.what << ": " << Text(p) << " expected " << Text(c.colour);
    }
}

TEST_F(FiorelliArchDrawTest, TheFirstPassShowsFaintlyThroughWhatLiesInFront)
{
    ASSERT_NO_FATAL_FAILURE(Paint(true));
    Snapshot("fiorelliarch-occluded");
    // Behind the wall only the first pass shows: 0.3 of the colour over white
    // (0.4 for the markers); in the open the second pass at full strength.
    const auto over = [](const Color& c, float alpha) {
        // The wall is white, so the background adds 1 - alpha to each channel. At 0.3 a channel of
        // 0 becomes 0.7, about 179, and a channel of 1 stays at 255.
        const auto mix = [alpha](float v) { return uint8_t(std::lround((alpha * v + (1.0f - alpha)) * 255.0f)); };
        return Pixel{mix(c.r), mix(c.g), mix(c.b), 255};
    };
    // The wall begins at x = 2, so cases to the right of that expect the mixed colour and the
    // others the full one. The wall's own sample lies away from the curves, points and markers.
    const struct
    {
        const char* what;
        Point at;
        Pixel colour;
    } cases[] = {
        {"maxilla curve behind the wall", Point(5, 8, 0), over(kCyan, 0.3f)},
        {"maxilla curve in the open", Point(-5, 8, 0), ToPixel(kCyan)},
        {"mandible curve behind the wall", Point(5, -8, 0), over(kGreen, 0.3f)},
        {"contact point behind the wall", Point(3, 4, 0), over(kYellow, 0.3f)},
        {"contact point in the open", Point(0, 4, 0), ToPixel(kYellow)},
        {"tooth marker in the open", Point(-1, 6, 0), GLTest::kBlue},
        {"the wall itself", Point(6, 0, 0), GLTest::kWhite},
    };
    for (const auto& c : cases) {
        const Pixel p = At(c.at);
        EXPECT_TRUE(Near(p, c.colour)) << c.what << ": " << Text(p) << " expected " << Text(c.colour);
    }
    // A marker behind the wall: tooth 41 moved right.
    document.brackets[24].settings.referenceEntries[2].point = Point(4.5f, -6, 0);
    // The middle of the two points is now x = 5, behind the wall. Only the reference points
    // change, so the next Paint has to read them afresh.
    document.brackets[24].settings.referenceEntries[3].point = Point(5.5f, -6, 0);
    ASSERT_NO_FATAL_FAILURE(Paint(true));
    const Pixel marker = At(Point(5, -6, 0));
    // Blue at 0.4 over white leaves 0.6 * 255 = 153 in red and green and 255 in blue.
    EXPECT_TRUE(Near(marker, over(Color(0, 0, 1, 1), 0.4f))) << Text(marker);
}

TEST_F(FiorelliArchDrawTest, TheArchCurvesAreDrawnInsteadUntilTheArchIsCompleteAndNothingWithTheCurvesOff)
{
    // One empty side is enough to make the arch incomplete.
    document.fiorelliArch.contactPoints[3].clear();
    ASSERT_FALSE(document.fiorelliArch.IsComplete());
    ASSERT_NO_FATAL_FAILURE(Paint(false));
    // The search covers a few pixels around the control point, because the test does not rely on
    // which ones its drawing fills.
    EXPECT_TRUE(NearAround(Point(0, 2, 0), GLTest::kRed, 2)) << "the upper arch curve's point";
    EXPECT_TRUE(Near(At(Point(-5, 8, 0)), GLTest::kBlack)) << Text(At(Point(-5, 8, 0)));
    EXPECT_TRUE(Near(At(Point(0, 4, 0)), GLTest::kBlack)) << Text(At(Point(0, 4, 0)));

    // Complete again, but the curves switched off in the segmentation tab.
    document.fiorelliArch.contactPoints[3] = SharedPairs(1.5f, 1.5f, 1, -4.0f);
    // The arch is complete again, so this switch alone must now keep everything dark.
    Vreo::Geometry::SetShowArchCurves(document, false);
    ASSERT_NO_FATAL_FAILURE(Paint(false));
    // One sample each for the maxilla curve, a contact point, a tooth marker and the arch curve.
    for (const Point& p : {Point(-5, 8, 0), Point(0, 4, 0), Point(-1, 6, 0), Point(0, 2, 0)})
        EXPECT_TRUE(Near(At(p), GLTest::kBlack)) << p.x << ", " << p.y << ": " << Text(At(p));
    EXPECT_FALSE(NearAround(Point(0, 2, 0), GLTest::kRed, 2)) << "nor the arch curves";
    // In every tab once the curves are shown in global scope, not only in the segmentation tab.
    Vreo::Geometry::SetShowArchCurves(document, true);
    // The switch is on but the tab is hidden, which again leaves the curve undrawn.
    document.SetSegmentationTabShown(false);
    ASSERT_NO_FATAL_FAILURE(Paint(false));
    EXPECT_TRUE(Near(At(Point(-5, 8, 0)), GLTest::kBlack)) << "only while the segmentation tab is shown";
    // The tab is still hidden here, so the curve's return is due to the global scope alone.
    Vreo::Geometry::SetShowArchCurvesInGlobalScope(document, true);
    ASSERT_NO_FATAL_FAILURE(Paint(false));
    EXPECT_TRUE(Near(At(Point(-5, 8, 0)), ToPixel(kCyan))) << Text(At(Point(-5, 8, 0)));
}

} // namespace
