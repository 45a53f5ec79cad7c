// Implants drawn into a framebuffer object, seen from the side (the implant
// axis up the screen): the body in the implant colour, the axis dashes above
// it, the twin guide, the current implant's box, and nothing while hidden.
#include "geometry/implants/implant.h"

#include "applicationsettings/settings.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Vreo;
using GLTest::Pixel;
using Implants::Implant;
using Math::Matrix;

namespace {

bool Near(const Pixel& actual, int r, int g, int b)
{
    return std::abs(actual[0] - r) <= 2 && std::abs(actual[1] - g) <= 2 && std::abs(actual[2] - b) <= 2;
}

class ImplantDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
        ApplicationSettings::Settings::GetInstance()->SafetyZoneSize = 1.5f;
        implant = new Implant(&document);
        document.implants.push_back(implant);
        document.parameters.selectedImplant = 5; // none current
        Implants::ImplantLayer& body = *implant->definition->GetLayer(Implants::LayerImplant);
        body.SetHeights({10});
        body.SetRadii({2, 2});
        implant->parameters.color = Math::Color(1, 0, 0, 1);
        ASSERT_TRUE(implant->Generate());
    }
    void TearDown() override
    {
        frame.reset();
        if (widget != nullptr) {
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        DocumentTest::ResetHistory();
    }

    // 20 mm across the frame, the implant's top 5 mm above the middle.
    static Matrix Side()
    {
        Matrix m;
        m.Scale(0.05f, 0.05f, 0.05f);
        m.RotateX(-90.0f);
        m.Translate(0, 0, 5);
        return m;
    }

    void Draw(bool showAxis)
    {
        frame.reset();
        frame = std::make_unique<GLTest::Framebuffer>();
        ASSERT_TRUE(frame->IsValid());
        implant->Draw(Side(), 1.0f, showAxis, false);
        glDisable(GL_LIGHTING);
    }

    QGLWidget* widget = nullptr;
    std::unique_ptr<GLTest::Framebuffer> frame;
    Geometry::Geometry document{nullptr};
    Implant* implant = nullptr;
};

TEST_F(ImplantDrawTest, BodyAndAxisDrawnWhileVisible)
{
    ASSERT_NO_FATAL_FAILURE(Draw(true));
    frame->Snapshot("implant_body_axis");
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 32), 255, 0, 0)) << ::testing::PrintToString(GLTest::ReadPixel(32, 32));
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 25), 255, 0, 0));
    EXPECT_TRUE(Near(GLTest::ReadPixel(40, 32), 0, 0, 0)); // beside the body
    // The first dash just above the top, a gap, the second dash.
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 40), 67, 179, 61)) << ::testing::PrintToString(GLTest::ReadPixel(32, 40));
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 42), 0, 0, 0)) << ::testing::PrintToString(GLTest::ReadPixel(32, 42));
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 43), 67, 179, 61)) << ::testing::PrintToString(GLTest::ReadPixel(32, 43));

    ASSERT_NO_FATAL_FAILURE(Draw(false));
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 40), 0, 0, 0));

    implant->parameters.visible = false;
    ASSERT_NO_FATAL_FAILURE(Draw(true));
    for (const auto& p : GLTest::kQuadrantCentres)
        EXPECT_TRUE(Near(GLTest::ReadPixel(p[0], p[1]), 0, 0, 0));
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 32), 0, 0, 0));
}

TEST_F(ImplantDrawTest, TwinGuideDrawnTwiceBesideTheAxis)
{
    auto& guide = dynamic_cast<Implants::GuidingLayer&>(*implant->definition->GetLayer(Implants::LayerGuide));
    guide.SetHeights({4});
    guide.SetRadii({1, 1});
    guide.twin = true;
    guide.twinDistance = 14.5f;
    ASSERT_TRUE(implant->Generate());
    document.parameters.displayBytes[0] = false; // body off
    document.parameters.displayBytes[4] = true;  // guide on
    ASSERT_NO_FATAL_FAILURE(Draw(false));
    frame->Snapshot("implant_twin_guide");
    // 7.25 mm to either side: pixels 32 +- 11.6, 2 mm below the top.
    EXPECT_TRUE(Near(GLTest::ReadPixel(43, 38), 255, 127, 80)) << ::testing::PrintToString(GLTest::ReadPixel(43, 38));
    EXPECT_TRUE(Near(GLTest::ReadPixel(20, 38), 255, 127, 80)) << ::testing::PrintToString(GLTest::ReadPixel(20, 38));
    EXPECT_TRUE(Near(GLTest::ReadPixel(32, 38), 0, 0, 0));
}

TEST_F(ImplantDrawTest, CurrentImplantGetsItsBox)
{
    document.parameters.selectedImplant = 0;
    ASSERT_NO_FATAL_FAILURE(Draw(false));
    frame->Snapshot("implant_current_box");
    // The box's top edge at the drill channel's top (10 mm above the body).
    int green = 0;
    for (int y = 0; y < GLTest::kSize; ++y) {
        if (Near(GLTest::ReadPixel(32, y), 102, 178, 102))
            ++green;
    }
    EXPECT_GE(green, 1);
}

} // namespace
