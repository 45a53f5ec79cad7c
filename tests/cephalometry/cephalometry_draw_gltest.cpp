// The drawing of an analysis in an FBO: the adjusted X-ray plane, the red
// current point, lines only after the last point, and the highlight
// constructions. Screenshots go to the test's temporary folder when
// MIROVA_SCREENSHOTS names a folder.
#include "cephalometry/cephalometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "images/internalimage.h"
#include "math/color.h"
#include "opengl/gltestsupport.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryLine;
using Vreo::Cephalometry::CephalometryPoint;
using Vreo::Math::Point;

namespace {

// At four pixels per millimetre the 200 pixels span 50 mm, from -25 to 25 on both axes. Points
// sampled by the tests have to stay inside that range.
constexpr int kView = 200;    // pixels a side
constexpr float kScale = 4.0f; // pixels per millimetre, the origin in the middle

// Makes a point as if the user had set it: position and placed flag are given, while function
// keeps its default and so marks no derivation.
CephalometryPoint Placed(int32_t id, Point p, int r, int g, int b)
{
    CephalometryPoint point;
    point.id = id;
    point.position = p;
    point.placed = true;
    point.color[0] = r;
    point.color[1] = g;
    point.color[2] = b;
    return point;
}

// The tests share one way of looking: Render paints into an off-screen buffer and returns the
// frame, then At and Near turn a position in millimetres into a pixel and compare its colour.
// Analysis supplies the model most of them draw.
class CephalometryDraw : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no GL call is made
    // without a context.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(m_widget)); }

    // Looks along -x at the plane x = 0: column = 4 y + 100, row = 4 z + 100.
    template <typename Paint>
    QImage Render(Paint paint, const char* name)
    {
        QOpenGLFramebufferObject fbo(kView, kView, QOpenGLFramebufferObject::Depth);
        EXPECT_TRUE(fbo.bind());
        glViewport(0, 0, kView, kView);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The integer division comes first and is exact: 200 / 2 = 100, then 100 / 4.0 = 25 mm to
        // each side.
        const double half = kView / 2 / kScale;
        glOrtho(-half, half, -half, half, -200, 200);
        glMatrixMode(GL_MODELVIEW);
        // OpenGL reads the matrix by columns: x goes to the depth axis, y to the right and z
        // upwards. A point (0, 15, -10) therefore lands at (15, -10) on the screen.
        const GLfloat view[16] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glLoadMatrixf(view);
        // Without a depth test the order of painting decides what is on top, which matters because
        // plane, lines and points share the plane x = 0.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Lit spheres show their colour whatever their normals.
        const GLfloat ambient[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        paint();
        glFinish();
        // The image has to be taken while the buffer is still bound and its contents are complete.
        // toImage puts the top row first, the reverse of OpenGL's row order.
        QImage frame = fbo.toImage();
        fbo.release();
        // GL state outlives the buffer, so lighting left on by the painting is switched off before
        // the next render.
        glDisable(GL_LIGHTING);
        const QByteArray folder = qgetenv("MIROVA_SCREENSHOTS");
        if (!folder.isEmpty())
            frame.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
        return frame;
    }
    // The colour at the point (0, y, z) of the plane.
    static QRgb At(const QImage& frame, float y, float z)
    {
        // The row is counted from the top, hence the subtraction. For y = -7.5 and z = 1.25 the
        // pixel is column -30 + 100 = 70 and row 99 - 5 = 94.
        return frame.pixel(static_cast<int>(y * kScale) + kView / 2, kView / 2 - 1 - static_cast<int>(z * kScale));
    }
    // The tolerance applies to each channel separately, leaving room for blending and smoothed
    // edges while still telling the pure test colours apart.
    static bool Near(QRgb c, int r, int g, int b, int tolerance = 40)
    {
        return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
               std::abs(qBlue(c) - b) <= tolerance;
    }
    // A grey picture of 100 added to the model as its first picture.
    static void AddGreyPicture(Vreo::Geometry::Geometry& document)
    {
        auto* picture = new Vreo::Images::InternalImage(-1);
        QImage grey(120, 80, QImage::Format_RGB32);
        grey.fill(qRgb(100, 100, 100));
        ASSERT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(grey), L"x-ray", L"", false, true));
        Vreo::Geometry::AddInternalImage(document, picture, nullptr, false);
    }

    // How many of every fourth pixel in both directions are near the colour.
    static int PixelsNear(const QImage& frame, int r, int g, int b, int tolerance)
    {
        // Sampling every fourth pixel gives 50 by 50, or 2500, samples. The callers ask for more
        // than 20, so they prove that a surface is visible without fixing its exact place.
        int count = 0;
        for (int y = 0; y < kView; y += 4)
            for (int x = 0; x < kView; x += 4)
                count += Near(frame.pixel(x, y), r, g, b, tolerance) ? 1 : 0;
        return count;
    }

    // Three user points, their mid point and two lines.
    static std::unique_ptr<Cephalometry> Analysis()
    {
        auto c = std::make_unique<Cephalometry>(nullptr);
        c->AppendPoint(Placed(0, {0, -15, -10}, 0, 255, 0));
        c->AppendPoint(Placed(1, {0, 15, -10}, 255, 0, 0));
        c->AppendPoint(Placed(2, {0, 0, 12.5f}, 0, 0, 255));
        // The derived point gets no position of its own. Function 2 with the inputs 0 and 2 puts
        // it halfway between them: y = (-15 + 0) / 2 = -7.5 and z = (-10 + 12.5) / 2 = 1.25.
        CephalometryPoint mid;
        mid.id = 3;
        mid.function = 2;
        mid.arg1 = 0;
        mid.arg2 = 2;
        mid.color[0] = 255;
        mid.color[1] = 255;
        mid.color[2] = 0;
        c->AppendPoint(mid);
        CephalometryLine l;
        l.id = 0;
        l.p1 = 0;
        l.p2 = 1;
        l.color[0] = 255;
        l.color[1] = 0;
        l.color[2] = 255;
        c->AppendLine(l);
        // The same variable is reused, so the second line keeps the magenta of the first and only
        // its ID and end points change.
        l.id = 1;
        l.p1 = 1;
        l.p2 = 2;
        c->AppendLine(l);
        return c;
    }

    QGLWidget* m_widget = nullptr;
    const double m_identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// Follows one analysis from an unfinished walk to its end and then hides points. The steps build
// on each other: each render depends on the flags and the index left by the ones before.
TEST_F(CephalometryDraw, TheCurrentPointIsRedAndLinesWaitForTheLastPoint)
{
    std::unique_ptr<Cephalometry> c = Analysis();
    c->points[2].placed = false;
    c->currentPointIndex = 0; // the green point is current
    const QImage walking = Render([&] { c->Draw(m_identity, false, true, true, true, false, false); }, "walking");
    EXPECT_TRUE(Near(At(walking, -15, -10), 255, 0, 0)) << std::hex << At(walking, -15, -10);
    // This point is red by its own colour, so it looks the same whether or not it is current. The
    // green point is the one that shows the change.
    EXPECT_TRUE(Near(At(walking, 15, -10), 255, 0, 0));
    EXPECT_TRUE(Near(At(walking, 0, 12.5f), 0, 0, 0)) << "not placed";
    // The sample lies halfway between points 0 and 1, where the first line will appear once the
    // walk is over.
    EXPECT_TRUE(Near(At(walking, 0, -10), 0, 0, 0)) << "no line before the last point";

    c->points[2].placed = true;
    c->currentPointIndex = 1;
    const QImage current = Render([&] { c->Draw(m_identity, false, true, false, true, false, false); }, "current");
    EXPECT_TRUE(Near(At(current, -15, -10), 0, 255, 0)) << "its own colour once not current";
    EXPECT_TRUE(Near(At(current, 15, -10), 255, 0, 0)) << "current";
    EXPECT_TRUE(Near(At(current, 0, 12.5f), 0, 0, 255));

    // The step starts at 1 and ends at 4, which equals the number of points: the placed point 2
    // and the derived point 3 are passed over, and no point is current any more.
    c->GoToNextPoint(nullptr, false); // past the derived point: the walk is over
    EXPECT_EQ(4, c->currentPointIndex);
    const QImage done = Render([&] { c->Draw(m_identity, false, true, true, true, false, false); }, "done");
    EXPECT_TRUE(Near(At(done, 0, -10), 255, 0, 255)) << std::hex << At(done, 0, -10);
    EXPECT_TRUE(Near(At(done, 7.5f, 1.25f), 255, 0, 255)) << "the second line";
    EXPECT_TRUE(Near(At(done, -7.5f, 1.25f), 255, 255, 0)) << "the derived mid point";

    // Hiding works differently for the two sorts of points. A user point disappears by its own
    // flag, whereas the derived one, with its flag off too, is still drawn as long as its inputs
    // are shown.
    c->points[0].showIt = false;
    c->points[3].showIt = false;
    const QImage points = Render([&] { c->Draw(m_identity, false, true, false, true, false, false); }, "points");
    EXPECT_TRUE(Near(At(points, -15, -10), 0, 0, 0)) << "a hidden user point";
    EXPECT_TRUE(Near(At(points, 15, -10), 255, 0, 0));
    const QImage hidden = Render([&] { c->Draw(m_identity, false, true, true, true, false, false); }, "hidden");
    EXPECT_TRUE(Near(At(hidden, -7.5f, 1.25f), 0, 0, 0)) << "a hidden derived point with a hidden input";
    c->points[0].showIt = true;
    const QImage inputs = Render([&] { c->Draw(m_identity, false, true, true, true, false, false); }, "inputs");
    EXPECT_TRUE(Near(At(inputs, -7.5f, 1.25f), 255, 255, 0)) << "drawn while its inputs are shown";
}

TEST_F(CephalometryDraw, TheComparedAnalysisMovesAndTakesItsColours)
{
    std::unique_ptr<Cephalometry> c = Analysis();
    // An index past the last point means the walk is over, so lines are drawn and no point is red
    // for being current.
    c->currentPointIndex = 4;
    // The offset raises everything by 5 mm: the derived point goes from z = 1.25 to 6.25 and the
    // first line from -10 to -5.
    c->compareOffset = Point(0, 0, 5);
    const QImage frame = Render([&] { c->Draw(m_identity, true, true, true, false, false, false); }, "compared");
    EXPECT_TRUE(Near(At(frame, -7.5f, 6.25f), 255, 0, 0)) << "the moved derived point, red";
    EXPECT_TRUE(Near(At(frame, 0, -5), 0, 255, 255)) << "cyan lines";
    EXPECT_TRUE(Near(At(frame, 0, -10), 0, 0, 0)) << "nothing where the analysis itself lies";
}

// Each row switches on one construction and is checked at a place it must cover and at one it must
// leave black. The other drawing flags are off, so points and ordinary lines cannot be mistaken
// for it.
TEST_F(CephalometryDraw, HighlightConstructions)
{
    std::unique_ptr<Cephalometry> c = Analysis();
    c->currentPointIndex = 4;
    struct Row
    {
        const char* name;
        int32_t kind;
        int32_t args[4];
        bool angle;
        Point on;      // a point of the construction
        Point off;     // a point beside it
    };
    // The positions follow from the points of Analysis: the distance row is sampled at the middle
    // of points 0 and 2. The two angle rows differ only in the flag and swap their on and off
    // places, so one arc must be missing where the other is drawn.
    const Row rows[] = {
        {"distance", 1, {0, 2, 0, 0}, false, {0, -7.5f, 1.25f}, {0, -4, 1.25f}},
        {"pointToLine", 2, {2, 0, 0, 0}, false, {0, 0, 5}, {0, 2.5f, 5}},
        {"innerAngle", 4, {0, 1, 2, 0}, true, {0, 10.5f, -7.75f}, {0, 18, -7}},
        {"outerAngle", 4, {0, 1, 2, 0}, false, {0, 18, -7}, {0, 10.5f, -7.75f}},
        {"ratio", 8, {0, 1, 1, 2}, false, {0, 0, -10}, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        c->highlightKind = r.kind;
        std::copy(std::begin(r.args), std::end(r.args), c->highlightArgs);
        c->highlightAngle = r.angle;
        const QImage frame = Render([&] { c->Draw(m_identity, false, false, false, false, false, false); }, r.name);
        // Stippled lines: look at a few pixels along the construction.
        bool seen = false;
        for (int d = -2; d <= 2 && !seen; ++d)
            for (int e = -2; e <= 2 && !seen; ++e) {
                // A gap in the stipple may fall on the exact spot, so up to 5 by 5 pixels around
                // it are tried, half a millimetre to each side, until one matches.
                const QRgb p = At(frame, r.on.y + d / kScale, r.on.z + e / kScale);
                seen = qBlue(p) > 100 && qGreen(p) > 50 && qRed(p) < 60;
                // The ratio may also show in magenta, so for that kind a second colour is
                // accepted.
                seen = seen || (r.kind == 8 && qRed(p) > 200 && qBlue(p) > 200);
            }
        EXPECT_TRUE(seen) << r.name;
        EXPECT_TRUE(Near(At(frame, r.off.y, r.off.z), 0, 0, 0)) << r.name;
    }
    // A kind of -1 turns the highlight off. The place sampled is the one where the distance row
    // was visible.
    c->highlightKind = -1;
    const QImage none = Render([&] { c->Draw(m_identity, false, false, false, false, false, false); }, "none");
    EXPECT_TRUE(Near(At(none, -7.5f, 1.25f), 0, 0, 0));
}

TEST_F(CephalometryDraw, TheModelPaintsTheAdjustedXRayPlaneUnderItsAnalysis)
{
    Vreo::Geometry::Geometry document(nullptr);
    ASSERT_NO_FATAL_FAILURE(AddGreyPicture(document));
    document.SetXRayIndex(0, false, true, nullptr);
    // At 0.9 opacity over black, 202 becomes about 182, inside the range 150 to 220 counted below.
    // Without the adjustment the picture would show at 90 and fall outside it.
    document.SetXRayAdjustments(40, 100, 100, false); // brightness 40: 100 -> 202
    document.ShowCephalometry(true, false, nullptr);
    auto analysis = Analysis();
    analysis->currentPointIndex = 1;
    // release gives up the pointer held here, so the local variable is null from now on and the
    // test must not use it again.
    ASSERT_TRUE(document.AttachCephalometryToXRay(analysis.release()));
    const QImage frame = Render(
        [&] {
            // The plane goes first because the depth test is off: painted second, it would cover
            // the analysis.
            document.PaintXRayPlanes();
            document.PaintCephalometry(nullptr, false, false);
        },
        "model");
    // The brightened grey shows (at 0.9 opacity over black), and the current point is red.
    EXPECT_GT(PixelsNear(frame, 185, 185, 185, 35), 20);
    EXPECT_TRUE(Near(At(frame, 15, -10), 255, 0, 0)) << std::hex << At(frame, 15, -10);
}

// The label texts the analysis hands to the views, with their packed colours.
class LabelObserver : public DocumentTest::RecordingGeometryObserver
{
public:
    // Only text and colour are recorded, in the order of the calls. The list grows from one render
    // to the next until it is cleared.
    void DrawTextAt(float, float, const std::wstring& text, int colour) override { labels.emplace_back(text, colour); }
    std::vector<std::pair<std::wstring, int>> labels;
};

TEST_F(CephalometryDraw, LabelsReachTheViewsInThePointsColoursRedInTheLowByte)
{
    Vreo::Geometry::Geometry document(nullptr);
    LabelObserver observer;
    document.AddObserver(&observer);
    std::unique_ptr<Cephalometry> c = Analysis();
    // This analysis is not attached to the document, so its owner is set by hand to give its
    // labels a way to the observer.
    c->owner = &document;
    const wchar_t* signs[] = {L"G", L"R", L"B"};
    for (int i = 0; i < 3; ++i)
        c->points[static_cast<size_t>(i)].sign = signs[i];
    // With no current point the labels keep their own colours, and the red expected for R is not
    // the red of the current point.
    c->currentPointIndex = 4;
    // Packed as the views read them (Math::Color::ToRGB): red in bits 0-7, blue in 16-23.
    const std::vector<std::pair<std::wstring, int>> own = {{L"G", 0x00FF00}, {L"R", 0x0000FF}, {L"B", 0xFF0000}};
    Render([&] { c->Draw(m_identity, false, true, false, false, false, false); }, "labels");
    // The size is checked before the resize, which would otherwise fill a short list with empty
    // entries. Labels after the first three are dropped from the comparison.
    ASSERT_GE(observer.labels.size(), own.size());
    observer.labels.resize(own.size());
    EXPECT_EQ(own, observer.labels);
    EXPECT_EQ(Vreo::Math::Color(1, 0, 0, 1).ToRGB(), 0x0000FFu);

    observer.labels.clear();
    Render([&] { c->Draw(m_identity, true, true, false, false, false, false); }, "compared-labels");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(observer.labels.size(), 3u);
    for (const auto& label : observer.labels)
        EXPECT_EQ(0x0000FF, label.second) << "a compared analysis's labels are red";
}

} // namespace

namespace {

// A study read from its file sets the X-ray index straight into the parameter
// record: the first paint draws the picture all the same, not a black plane.
TEST_F(CephalometryDraw, AnXRayIndexReadFromAFileIsPaintedAtOnce)
{
    Vreo::Geometry::Geometry document(nullptr);
    ASSERT_NO_FATAL_FAILURE(AddGreyPicture(document));
    document.ShowCephalometry(true, false, nullptr);
    document.parameters.sideXRayIndex = 0; // as the study and model file readers set it
    // The flag must still be clear here, or the test would not show that painting works when
    // nothing has announced a new picture.
    ASSERT_FALSE(document.display.xRayTextureDirty);
    const QImage frame = Render([&] { document.PaintXRayPlanes(); }, "read-x-ray");
    // The unadjusted grey of 100 gives 90 at that opacity. The range 70 to 110 leaves out black,
    // so an empty plane cannot pass.
    EXPECT_GT(PixelsNear(frame, 90, 90, 90, 20), 20) << "the picture at 0.9 opacity over black";
}

} // namespace
