// The motion appliance's overlay drawn into a framebuffer object and read
// back: the angulation ring of radius 5 about frame point 1 in red, the arm
// ring of the appliance's length in cyan, and nothing without all reference points.
#include "geometry/brackets/motion.h"

#include "geometry/handledrawfixture.h"
#include "geometry/objects/geometryobject.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Vreo::Brackets::Motion;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

constexpr GLTest::Pixel kCyan{0, 255, 255, 255};

class MotionDrawTest : public HandleDraw::HandleDrawFixture
{
protected:
    void SetUp() override
    {
        HandleDrawFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& s = motion.settings;
        s.used = true;
        for (bool& set : s.referenceSet)
            set = true;
        // Frame centre at the origin, long axis along -y, cross axis along x.
        s.framePoints[0].point = Point(1, 0, 0);
        s.framePoints[2].point = Point(-1, 0, 0);
        s.framePoints[3].point = Point(0, -1, 0);
        s.showXAxis = s.showYAxis = false;
        s.showZAxis = true;
        s.showExtraHandle = false;
        s.bracketNr = 8;
    }
    void Draw()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        const Matrix identity;
        motion.Draw(&tooth, identity.m, true);
        glDisable(GL_LIGHTING);
        glFinish();
    }
    int RingPixels(float radius, const GLTest::Pixel& colour) const
    {
        int found = 0;
        for (int a = 0; a < 360; a += 30) {
            const double r = a * 3.14159265358979 / 180.0;
            const Point p(static_cast<float>(radius * std::cos(r)), static_cast<float>(radius * std::sin(r)), 0.0f);
            found += ColourAt(p, colour) ? 1 : 0;
        }
        return found;
    }

    Motion motion{nullptr, 5, 0};
    Vreo::Geometry::GeometryObject tooth{nullptr, false};
};

TEST_F(MotionDrawTest, TheAngulationAndArmRingsFollowTheirFlags)
{
    Draw();
    EXPECT_EQ(12, RingPixels(5.0f, GLTest::kRed)) << "the angulation ring";
    EXPECT_EQ(0, RingPixels(8.0f, kCyan));
    motion.settings.showZAxis = false;
    motion.settings.showExtraHandle = true;
    Draw();
    EXPECT_EQ(0, RingPixels(5.0f, GLTest::kRed));
    EXPECT_EQ(12, RingPixels(8.0f, kCyan)) << "the arm ring has the appliance's length as radius";
}

TEST_F(MotionDrawTest, NothingWithoutAllReferencePointsOrATooth)
{
    motion.settings.referenceSet[2] = false;
    Draw();
    EXPECT_EQ(0, RingPixels(5.0f, GLTest::kRed));
    motion.settings.referenceSet[2] = true;
    glClear(GL_COLOR_BUFFER_BIT);
    const Matrix identity;
    motion.Draw(nullptr, identity.m, true);
    glFinish();
    EXPECT_EQ(0, RingPixels(5.0f, GLTest::kRed));
}

} // namespace
