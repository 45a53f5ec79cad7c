// The bracket drawn into a framebuffer object and read back: the angulation
// ring of radius 5 about frame point 1 in the sagittal colour, the rings by
// their flags, and nothing but the landmarks without all reference points.
#include "geometry/brackets/bracket.h"

#include "geometry/handledrawfixture.h"
#include "geometry/objects/geometryobject.h"
#include "opengl/glhelper.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

using Vreo::Brackets::Bracket;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

class BracketDrawTest : public HandleDraw::HandleDrawFixture
{
protected:
    void SetUp() override
    {
        HandleDrawFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& s = bracket.settings;
        s.used = true;
        for (bool& set : s.referenceSet)
            set = true;
        // Frame centre at the origin, long axis along -y, cross axis along x (the plane z = 0).
        s.framePoints[0].point = Point(1, 0, 0);
        s.framePoints[2].point = Point(-1, 0, 0);
        s.framePoints[3].point = Point(0, -1, 0);
        s.showXAxis = s.showYAxis = false;
        s.showZAxis = true;
    }
    void Draw()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        const Matrix identity;
        bracket.Draw(&tooth, identity.m, true, 3);
        glDisable(GL_LIGHTING);
        glFinish();
    }
    // The ring's points every 30 degrees at radius 5 (a = 0 on the cross axis).
    int RingPixelsOfColour(const GLTest::Pixel& colour) const
    {
        int found = 0;
        for (int a = 0; a < 360; a += 30) {
            const double r = a * 3.14159265358979 / 180.0;
            const Point p(static_cast<float>(5.0 * std::cos(r)), static_cast<float>(5.0 * std::sin(r)), 0.0f);
            found += ColourAt(p, colour) ? 1 : 0;
        }
        return found;
    }

    Bracket bracket;
    Vreo::Geometry::GeometryObject tooth{nullptr, false};
};

TEST_F(BracketDrawTest, TheAngulationRingFollowsItsFlag)
{
    Draw();
    EXPECT_EQ(12, RingPixelsOfColour(GLTest::kRed)) << "the whole ring in the sagittal colour";
    EXPECT_EQ(0, RingPixelsOfColour(GLTest::kBlue));
    bracket.settings.showZAxis = false;
    Draw();
    EXPECT_EQ(0, RingPixelsOfColour(GLTest::kRed)) << "no ring without its flag";
}

TEST_F(BracketDrawTest, TheAxialRingSpansTheLongAxisAndTheInwardNormal)
{
    bracket.settings.showZAxis = false;
    bracket.settings.showAxialRing = true;
    // Seen from the side (along x): the axial ring lies in the plane x = 0.
    Matrix side = TopView();
    side.RotateY(90.0f);
    UseView(side);
    Draw();
    int found = 0;
    for (int a = 0; a < 360; a += 30) {
        const double r = a * 3.14159265358979 / 180.0;
        found += ColourAt(Point(0, static_cast<float>(5.0 * std::cos(r)), static_cast<float>(5.0 * std::sin(r))),
                          GLTest::kYellow)
                     ? 1
                     : 0;
    }
    EXPECT_EQ(12, found) << "the axial colour";
}

TEST_F(BracketDrawTest, WithoutAllReferencePointsNothingIsDrawn)
{
    bracket.settings.referenceSet[3] = false;
    Draw();
    EXPECT_EQ(0, RingPixelsOfColour(GLTest::kRed));
    // No pick either, and no mesh is built for it.
    float best = 1e9f;
    Vreo::Math::GeometryObjectPoint hit;
    EXPECT_FALSE(bracket.HitTest(32, 32, Matrix(), best, hit, [](uint32_t, const Point&) { return true; }));
}

} // namespace
