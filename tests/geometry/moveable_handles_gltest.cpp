// Handle drawing into a framebuffer object, read back pixel by pixel: the
// arrows and rings by their flags, the swept sector of a ring drag, what a
// hidden, locked or unmovable item shows, the GL state left behind, and the
// texts (axis letters, distance, angle and movement readouts) that reach the
// model document's observers.
#include "scene/moveable.h"

#include "documentfixtures.h"
#include "geometry/geometry.h"
#include "handledrawfixture.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using GLTest::Pixel;
using Vreo::Geometry::Moveable;
using Vreo::Geometry::MoveableState;
using Vreo::History::HistorySet;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// A movable item with fixed handle axes: sagittal x, coronal y, axial z.
class DrawnItem : public Moveable
{
public:
    explicit DrawnItem(Document* owner = nullptr) : Moveable(owner)
    {
        axes.sagittal = Point(20, 0, 0);
        axes.coronal = Point(0, 20, 0);
        axes.axial = Point(0, 0, 20);
    }
    void NotifyRepaint() override {}
    void NotifyLayersChanged() override {}
    void NotifyObjectsRepaint() override {}
    void NotifyComponentsChanged() override {}
    void NotifyModified() override {}
    void RecordHistory(HistorySet*) override {}
    bool IsTooth() const override { return false; }
    void CalculateAxes() override { ++axesCalculated; }
    MoveableState& GetMoveableState() override { return state; }
    const MoveableState& GetMoveableState() const override { return state; }

    MoveableState state;
    int axesCalculated = 0;
};

struct Text
{
    float x;
    float y;
    std::wstring text;
    int colour;
};

class TextObserver : public DocumentTest::RecordingGeometryObserver
{
public:
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override
    {
        texts.push_back({x, y, text, colour});
    }
    std::vector<Text> texts;
};

constexpr int kRed = 0x0000FF;    // 0x00BBGGRR
constexpr int kYellow = 0x00FFFF;
constexpr int kBlue = 0xFF0000;

// Colours only: the second pass writes alpha 0.5.
using HandleDraw::ColourNear;

bool Black(int x, int y)
{
    return ColourNear(x, y, GLTest::kBlack) && !ColourNear(x, y, GLTest::kRed) && !ColourNear(x, y, GLTest::kBlue)
        && !ColourNear(x, y, GLTest::kYellow);
}

class MoveableHandlesDrawTest : public HandleDraw::HandleDrawFixture
{
protected:
    void SetUp() override
    {
        HandleDrawFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        document.AddObserver(&observer);
    }

    // An oblique view in which every arrow and ring is seen apart.
    static Matrix ObliqueView()
    {
        Matrix m = TopView();
        m.RotateX(-60);
        m.RotateZ(-30);
        return m;
    }

    void Draw(DrawnItem& item, bool rings, bool movableOnly, bool ringsOnly, int sectorStyle, bool full)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        item.DrawHandles(Matrix(), Matrix(), rings, movableOnly, ringsOnly, sectorStyle, full);
        glFinish();
    }

    TextObserver observer;
    Document document{nullptr};
};

// Top view pixels (x, y from the bottom left) of an item at the origin.
constexpr int kOnSagittalArrow[2] = {45, 32};   // 10 mm along x
constexpr int kInFirstQuadrant[2] = {40, 40};   // 6 mm from the centre, x > 0, y > 0
constexpr int kInSecondQuadrant[2] = {24, 40};  // x < 0, y > 0

// Points of the handles of an item at the origin: the arrows 6 mm from the
// centre and each ring at 45 degrees.
const Point kSagittalArrow(6, 0, 0);
const Point kCoronalArrow(0, 6, 0);
const Point kAxialArrow(0, 0, 6);
const Point kSagittalRing(0, 14.142f, 14.142f);
const Point kCoronalRing(14.142f, 0, 14.142f);
const Point kAxialRing(14.142f, 14.142f, 0);

TEST_F(MoveableHandlesDrawTest, ArrowsAndRingsByTheirFlags)
{
    UseView(ObliqueView());
    DrawnItem item;
    const struct {
        const char* what;
        bool rings;
        bool ringsOnly;
        bool full;
        // Expected: arrows sagittal, coronal, axial; rings sagittal, coronal, axial.
        bool shown[6];
    } cases[] = {
        {"arrows", false, false, false, {true, false, true, false, false, false}},
        {"arrows, full", false, false, true, {true, true, true, false, false, false}},
        {"rings, full", true, false, true, {true, true, true, true, true, true}},
        {"rings, not full", true, false, false, {true, false, true, false, true, false}},
        {"rings only, full", false, true, true, {false, false, false, false, false, true}},
        {"rings only, not full", false, true, false, {false, false, false, false, false, false}},
        {"rings only with rings, full", true, true, true, {false, false, false, false, false, true}},
    };
    const struct {
        Point point;
        Pixel colour;
    } handles[6] = {{kSagittalArrow, GLTest::kRed},  {kCoronalArrow, GLTest::kBlue}, {kAxialArrow, GLTest::kYellow},
                    {kSagittalRing, GLTest::kRed},   {kCoronalRing, GLTest::kBlue},  {kAxialRing, GLTest::kYellow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Draw(item, c.rings, false, c.ringsOnly, 0, c.full);
        framebuffer->Snapshot(c.what);
        for (int h = 0; h < 6; ++h) {
            SCOPED_TRACE(h);
            EXPECT_EQ(ColourAt(handles[h].point, handles[h].colour), c.shown[h]);
        }
        // Nothing between the handles.
        int x = 0;
        int y = 0;
        PixelOf(Point(-10, -10, -10), x, y);
        EXPECT_TRUE(Black(x, y));
    }
    // The axes are recomputed before each drawing.
    EXPECT_EQ(item.axesCalculated, 7);

    // The arrow heads: cones 2 mm long beyond the tips.
    Draw(item, false, false, false, 0, true);
    EXPECT_TRUE(ColourAt(Point(21.2f, 0, 0), GLTest::kRed));
    EXPECT_TRUE(ColourAt(Point(0, 21.2f, 0), GLTest::kBlue));
    EXPECT_FALSE(ColourAt(Point(23.5f, 0, 0), GLTest::kRed));
}

TEST_F(MoveableHandlesDrawTest, TheHandlesFollowTheRotationCentreAndTheMatrices)
{
    DrawnItem item;
    item.state.rotationCentres[1] = Point(-10, -10, 0);
    item.state.centreIndex = 1;
    Draw(item, false, false, false, 0, true);
    // The sagittal arrow now runs from (-10, -10) to (10, -10): pixel row 19.
    EXPECT_TRUE(ColourNear(32, 19, GLTest::kRed));
    EXPECT_FALSE(ColourNear(kOnSagittalArrow[0], kOnSagittalArrow[1], GLTest::kRed));

    // The model matrix places the whole handle: shifted up by 10 mm.
    glClear(GL_COLOR_BUFFER_BIT);
    Matrix up;
    up.Translate(0, 10, 0);
    item.DrawHandles(up, Matrix(), false, false, false, 0, true);
    glFinish();
    EXPECT_TRUE(ColourNear(32, 32, GLTest::kRed));
}

TEST_F(MoveableHandlesDrawTest, HiddenLockedOrUnmovableItemsShowNoHandles)
{
    const struct {
        const char* what;
        bool visible;
        bool locked;
        bool movable;
        bool movableOnly;
        bool drawn;
    } cases[] = {
        {"shown", true, false, true, false, true},   {"hidden", false, false, true, false, false},
        {"locked", true, true, true, false, false},  {"unmovable, movable only", true, false, false, true, false},
        {"unmovable", true, false, false, false, true},
    };
    UseView(ObliqueView());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnItem item(&document);
        item.state.visible = c.visible;
        item.state.locked = c.locked;
        item.state.movable = c.movable;
        observer.texts.clear();
        Draw(item, true, c.movableOnly, false, 0, true);
        EXPECT_EQ(ColourAt(kSagittalArrow, GLTest::kRed), c.drawn);
        EXPECT_EQ(ColourAt(kAxialRing, GLTest::kYellow), c.drawn);
        EXPECT_EQ(!observer.texts.empty(), c.drawn);
        EXPECT_EQ(item.axesCalculated, c.drawn ? 1 : 0);
    }
}

TEST_F(MoveableHandlesDrawTest, SweptSectorOfARingDrag)
{
    const struct {
        const char* what;
        float start;
        float current;
        int style;
        bool firstQuadrant;
        bool secondQuadrant;
    } cases[] = {
        {"0 to 90", 0, 90, 0, true, false},
        {"0 to 90, second style", 0, 90, 1, false, true},
        // 300 from 10 is drawn the short way: 70 degrees back from 10.
        {"10 to 300, the short way", 10, 300, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnItem item;
        item.drag.rotating = true;
        item.drag.pickedHandle = 32;
        item.drag.startAngle = c.start;
        item.drag.currentAngle = c.current;
        Draw(item, true, false, false, c.style, true);
        framebuffer->Snapshot(c.what);
        EXPECT_EQ(ColourNear(kInFirstQuadrant[0], kInFirstQuadrant[1], GLTest::kYellow), c.firstQuadrant);
        EXPECT_EQ(ColourNear(kInSecondQuadrant[0], kInSecondQuadrant[1], GLTest::kYellow), c.secondQuadrant);
    }

    // The long way round would cover (37, 26), 135 degrees.
    DrawnItem item;
    item.drag.rotating = true;
    item.drag.pickedHandle = 32;
    item.drag.startAngle = 10;
    item.drag.currentAngle = 300;
    Draw(item, true, false, false, 0, true);
    EXPECT_TRUE(ColourNear(28, 39, GLTest::kYellow));
    EXPECT_TRUE(Black(37, 26));

    // No sector without the full flag, without rotating, or with an arrow picked.
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        DrawnItem quiet;
        quiet.drag.rotating = variant != 1;
        quiet.drag.pickedHandle = variant == 2 ? 1 : 32;
        quiet.drag.currentAngle = 90;
        Draw(quiet, true, false, false, 0, variant != 0);
        EXPECT_TRUE(Black(kInFirstQuadrant[0], kInFirstQuadrant[1]));
    }
}

TEST_F(MoveableHandlesDrawTest, LeavesTheMatrixAndRestoresTheDepthTest)
{
    DrawnItem item;
    glEnable(GL_LIGHTING);
    glDepthFunc(GL_ALWAYS);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(1, 2, 3);
    Matrix shift;
    shift.Translate(5, 5, 5);
    item.DrawHandles(shift, shift, true, false, false, 0, true);
    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    EXPECT_EQ(depthFunc, GL_LESS);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    double modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    EXPECT_EQ(modelview[12], 1.0);
    EXPECT_EQ(modelview[13], 2.0);
    EXPECT_EQ(modelview[14], 3.0);
    glLoadIdentity();

}

TEST_F(MoveableHandlesDrawTest, HiddenPartsShowHalfTransparent)
{
    // With blending on, a handle in front draws opaque in the first pass (the
    // second, GL_GREATER, fails); one behind everything (depth cleared to 0)
    // only in the second pass, with alpha 0.5.
    QOpenGLFramebufferObject withDepth(GLTest::kSize, GLTest::kSize, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(withDepth.bind());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawnItem item;
    const struct {
        double clearDepth;
        int red;
    } cases[] = {{1.0, 255}, {0.0, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearDepth);
        glClearColor(0, 0, 0, 1);
        glClearDepth(c.clearDepth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        item.DrawHandles(Matrix(), Matrix(), false, false, false, 0, false);
        glFinish();
        // The sagittal arrow covers rows 31 and 32 at x = 45.
        const int red = std::max(GLTest::ReadPixel(kOnSagittalArrow[0], 32)[0], GLTest::ReadPixel(kOnSagittalArrow[0], 31)[0]);
        EXPECT_NEAR(red, c.red, 2);
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    withDepth.release();
}

TEST_F(MoveableHandlesDrawTest, AxisLettersAndReadoutsGoToTheDocument)
{
    DrawnItem item(&document);
    item.DrawHandles(Matrix(), Matrix(), false, false, false, 0, true);
    ASSERT_EQ(observer.texts.size(), 3u);
    const struct {
        const wchar_t* text;
        float x;
        float y;
        int colour;
    } letters[] = {{L"X", 0.8f, 0.0f, kRed}, {L"Y", 0.0f, 0.0f, kYellow}, {L"Z", 0.0f, 0.8f, kBlue}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(observer.texts[i].text, letters[i].text);
        EXPECT_NEAR(observer.texts[i].x, letters[i].x, 1e-6);
        EXPECT_NEAR(observer.texts[i].y, letters[i].y, 1e-6);
        EXPECT_EQ(observer.texts[i].colour, letters[i].colour);
    }

    // Not full: no coronal letter; rings only: no letters at all.
    observer.texts.clear();
    item.DrawHandles(Matrix(), Matrix(), false, false, false, 0, false);
    EXPECT_EQ(observer.texts.size(), 2u);
    observer.texts.clear();
    item.DrawHandles(Matrix(), Matrix(), false, false, true, 0, true);
    EXPECT_TRUE(observer.texts.empty());

    // A second drag of 4 mm along an arrow first dragged 3 mm.
    const struct {
        uint32_t handle;
        const wchar_t* text;
    } readouts[] = {{1, L"4.00 mm ( 7.00 mm )"}, {2, L"4.00 mm ( -2.50 mm )"}, {4, L"4.00 mm ( 0.25 mm )"}};
    item.state.sagittalDistance = 7;
    item.state.coronalDistance = -2.5f;
    item.state.axialDistance = 0.25f;
    item.drag.dragging = true;
    item.drag.dragDistance = 4;
    for (const auto& r : readouts) {
        SCOPED_TRACE(r.handle);
        item.drag.pickedHandle = r.handle;
        observer.texts.clear();
        item.DrawHandles(Matrix(), Matrix(), false, false, true, 0, true);
        ASSERT_EQ(observer.texts.size(), 1u);
        EXPECT_EQ(observer.texts[0].text, r.text);
        EXPECT_EQ(observer.texts[0].colour, kBlue);
        EXPECT_NEAR(observer.texts[0].x, 0.0, 1e-6);
    }
    item.drag.dragging = false;

    // The angle readout, the short way above 180 degrees, with the rings flag only.
    const struct {
        float start;
        float current;
        const wchar_t* text;
    } angles[] = {{10, 55, L"45.00 degrees"}, {10, 300, L"70.00 degrees"}, {350, 360, L"10.00 degrees"}};
    item.drag.rotating = true;
    item.drag.pickedHandle = 32;
    for (const auto& a : angles) {
        item.drag.startAngle = a.start;
        item.drag.currentAngle = a.current;
        observer.texts.clear();
        item.DrawHandles(Matrix(), Matrix(), true, false, true, 0, false);
        ASSERT_EQ(observer.texts.size(), 1u);
        EXPECT_EQ(observer.texts[0].text, a.text);
        observer.texts.clear();
        item.DrawHandles(Matrix(), Matrix(), false, false, true, 0, false);
        EXPECT_TRUE(observer.texts.empty());
    }
}

TEST_F(MoveableHandlesDrawTest, MovementReadoutInTheAnatomicalAxes)
{
    DrawnItem item(&document);
    item.state.rotationCentres[0] = Point(5, 0, 0);
    item.drag.startTranslation = Point(1, 1, 1);
    item.drag.startRotation = Point(0, 0, 10);
    item.longAxisAngle = 12.5f;
    Matrix movement;
    movement.Translate(3, 4, 5);
    movement.RotateZ(40);
    item.state.movementMatrix = movement;
    // The document's global matrix is composed in: one more 10 mm along x.
    document.parameters.globalMatrix.Translate(10, 0, 0);

    const struct {
        bool rotation;
        bool translation;
        const wchar_t* text;
    } cases[] = {
        // X = -(13 - 1), Y = 5 - 1, Z = -(4 - 1).
        {false, true, L"Translation X: -12.00 Y: 4.00 Z: -3.00"},
        // X = 0 - 0, Y = -(40 - 10), Z = 0 - 0.
        {true, false, L"Rotation X: 0.00 Y: -30.00 Z: 0.00"},
        {true, true, L"Rotation around long-axis:  12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation + 2 * c.translation);
        item.drag.dragging = true;
        observer.texts.clear();
        item.DrawMovementText(Matrix(), Matrix(), c.rotation, c.translation);
        ASSERT_EQ(observer.texts.size(), 1u);
        EXPECT_EQ(observer.texts[0].text, c.text);
        // At the untransformed rotation centre, in blue.
        EXPECT_NEAR(observer.texts[0].x, 0.2, 1e-6);
        EXPECT_EQ(observer.texts[0].colour, kBlue);

        // Nothing while no drag runs, or for a hidden item.
        item.drag.dragging = false;
        observer.texts.clear();
        item.DrawMovementText(Matrix(), Matrix(), c.rotation, c.translation);
        EXPECT_TRUE(observer.texts.empty());
        item.drag.rotating = true;
        item.state.visible = false;
        item.DrawMovementText(Matrix(), Matrix(), c.rotation, c.translation);
        EXPECT_TRUE(observer.texts.empty());
        item.state.visible = true;
        item.drag.rotating = false;
    }
}

} // namespace
