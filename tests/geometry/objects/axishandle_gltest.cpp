// The axis handle drawn into a framebuffer object and read back: nothing
// while hidden, the three coloured axis lines with their wire arrow heads
// from the owner's placed point, the alpha and the colour multipliers.
#include "geometry/objects/rotationhandle.h"

#include "geometry/handledrawfixture.h"
#include "opengl/glhelper.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

using GLTest::Pixel;
using Vreo::Geometry::RotationHandle;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

bool AllBlack()
{
    for (int y = 0; y < GLTest::kSize; ++y) {
        for (int x = 0; x < GLTest::kSize; ++x) {
            const Pixel p = GLTest::ReadPixel(x, y);
            if (p[0] != 0 || p[1] != 0 || p[2] != 0)
                return false;
        }
    }
    return true;
}

class RotationHandleDrawTest : public HandleDraw::HandleDrawFixture
{
protected:
    void SetUp() override
    {
        HandleDrawFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        handle.matrix = &matrix;
        handle.centre = &centre;
        handle.shown = true;
    }
    void TearDown() override
    {
        Vreo::OpenGL::GLHelper::Instance().SetColorMultipliers(1.0f, 1.0f, 1.0f);
        HandleDrawFixture::TearDown();
    }

    // Seen along -y: x to the right, z up.
    static Matrix SideView()
    {
        Matrix m = TopView();
        m.RotateX(-90.0f);
        return m;
    }
    void Draw(float alpha)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        handle.Draw(alpha);
        glFinish();
    }

    Matrix matrix;
    Point centre;
    RotationHandle handle;
};

} // namespace

TEST_F(RotationHandleDrawTest, NothingWhileHiddenOrUnplaced)
{
    handle.shown = false;
    Draw(1.0f);
    EXPECT_TRUE(AllBlack());

    RotationHandle unplaced;
    unplaced.shown = true;
    glClear(GL_COLOR_BUFFER_BIT);
    unplaced.Draw(1.0f);
    glFinish();
    EXPECT_TRUE(AllBlack());
}

TEST_F(RotationHandleDrawTest, TheThreeAxisLinesInTheirColours)
{
    Draw(1.0f);
    framebuffer->Snapshot("rotationhandle_top");
    EXPECT_TRUE(ColourAt(Point(10, 0, 0), GLTest::kRed));
    EXPECT_TRUE(ColourAt(Point(0, 10, 0), GLTest::kBlue));
    EXPECT_FALSE(ColourAt(Point(-10, 0, 0), GLTest::kRed));
    EXPECT_FALSE(ColourAt(Point(10, 10, 0), GLTest::kRed));

    UseView(SideView());
    Draw(1.0f);
    framebuffer->Snapshot("rotationhandle_side");
    EXPECT_TRUE(ColourAt(Point(0, 0, 10), GLTest::kYellow));
    EXPECT_TRUE(ColourAt(Point(10, 0, 0), GLTest::kRed));
}

TEST_F(RotationHandleDrawTest, WireArrowHeadsBeyondTheTips)
{
    Draw(1.0f);
    // The cone reaches 2 mm beyond the 20 mm line, and no further.
    EXPECT_TRUE(ColourAt(Point(21.3f, 0, 0), GLTest::kRed));
    EXPECT_TRUE(ColourAt(Point(0, 21.3f, 0), GLTest::kBlue));
    EXPECT_FALSE(ColourAt(Point(23.5f, 0, 0), GLTest::kRed));
    EXPECT_FALSE(ColourAt(Point(0, 23.5f, 0), GLTest::kBlue));

    handle.size = 10.0f;
    Draw(1.0f);
    EXPECT_TRUE(ColourAt(Point(11.3f, 0, 0), GLTest::kRed));
    EXPECT_FALSE(ColourAt(Point(16, 0, 0), GLTest::kRed));
}

TEST_F(RotationHandleDrawTest, PlacedAtTheOwnersPoint)
{
    centre = Point(0, -5, 0);
    matrix.Translate(-10, 0, 0);
    Draw(1.0f);
    // From (-10, -5): the sagittal line runs to (10, -5), the coronal one to (-10, 15).
    EXPECT_TRUE(ColourAt(Point(0, -5, 0), GLTest::kRed));
    EXPECT_TRUE(ColourAt(Point(-10, 10, 0), GLTest::kBlue));
    EXPECT_FALSE(ColourAt(Point(10, 0, 0), GLTest::kRed));
}

TEST_F(RotationHandleDrawTest, AlphaAndColourMultipliers)
{
    // The pixels of the sagittal line at 10 mm lie in row 31 or 32 near column 44.
    const auto linePixel = [] {
        Pixel best{};
        for (int y = 30; y <= 33; ++y) {
            for (int x = 43; x <= 45; ++x) {
                const Pixel p = GLTest::ReadPixel(x, y);
                if (p[0] + p[1] + p[2] > best[0] + best[1] + best[2])
                    best = p;
            }
        }
        return best;
    };

    Draw(0.5f);
    const Pixel half = linePixel();
    EXPECT_EQ(half[0], 255);
    EXPECT_EQ(half[1], 0);
    EXPECT_NEAR(half[3], 128, 1);

    Vreo::OpenGL::GLHelper::Instance().SetColorMultipliers(0.5f, 1.0f, 1.0f);
    Draw(1.0f);
    const Pixel dimmed = linePixel();
    EXPECT_NEAR(dimmed[0], 128, 1);
    EXPECT_EQ(dimmed[3], 255);
}
