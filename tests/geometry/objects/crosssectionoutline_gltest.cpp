// The mid-sagittal outline drawn into a framebuffer object: a cube seen
// along the x axis shows its section as a square frame in its colour (or its
// group's), and nothing is drawn without a study, for a hidden object or a
// hidden group.
#include "geometry/objects/crosssectionoutline.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vreo;
using Geometry::CrossSectionOutline;
using Geometry::GeometryObject;
using GLTest::Pixel;
using Math::Color;
using Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Half the side of the cube: its edges fall on the centres of pixel rows and
// columns 16 and 47 of the 64 x 64 frame.
constexpr float kHalf = 0.484375f;

Document* g_model = nullptr;

Vreo::Geometry::Geometry* LookupModel(Studies::Study*)
{
    return g_model;
}

class OutlineDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        widget = GLTest::SharedWidget();
        ASSERT_NE(widget, nullptr) << "no OpenGL context in this process";
        widget->makeCurrent();
        while (glGetError() != GL_NO_ERROR) {
        }
        CrossSectionOutline::SetModelLookup(&LookupModel);
        g_model = &document;
        cube = DocumentTest::AddObject(document, 0x30000);
        ASSERT_NO_FATAL_FAILURE(
            MeshFixtures::FillObject(*cube, MeshFixtures::Cube(2 * kHalf, Point(-kHalf, -kHalf, -kHalf))));
        cube->GetState().color = Color(1, 0, 0, 1);
        outline.SetStudy(reinterpret_cast<Studies::Study*>(&studyToken));
    }

    void TearDown() override
    {
        frame.reset();
        if (widget != nullptr) {
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        CrossSectionOutline::SetModelLookup(nullptr);
        g_model = nullptr;
        DocumentTest::ResetHistory();
    }

    // Draws into a fresh black frame, looking along -x onto the plane x = 0:
    // model y goes up, model z to the right.
    void DrawFrame()
    {
        frame.reset();
        frame = std::make_unique<GLTest::Framebuffer>();
        ASSERT_TRUE(frame->IsValid());
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
        outline.Draw();
        glLoadIdentity();
    }

    // Whether the pixel or one of its two neighbours across the line has the colour.
    static bool LineAt(int x, int y, bool horizontal, const Pixel& colour)
    {
        for (int d = -1; d <= 1; ++d) {
            const Pixel p = horizontal ? GLTest::ReadPixel(x, y + d) : GLTest::ReadPixel(x + d, y);
            if (p == colour)
                return true;
        }
        return false;
    }

    void ExpectFrame(const Pixel& colour)
    {
        EXPECT_TRUE(LineAt(32, 16, true, colour)) << "bottom side";
        EXPECT_TRUE(LineAt(32, 47, true, colour)) << "top side";
        EXPECT_TRUE(LineAt(16, 32, false, colour)) << "left side";
        EXPECT_TRUE(LineAt(47, 32, false, colour)) << "right side";
        EXPECT_EQ(GLTest::ReadPixel(32, 32), GLTest::kBlack) << "the section is not filled";
        EXPECT_EQ(GLTest::ReadPixel(4, 4), GLTest::kBlack);
    }

    void ExpectNothing()
    {
        for (const auto& p : {std::make_pair(32, 16), std::make_pair(32, 47), std::make_pair(16, 32),
                              std::make_pair(47, 32), std::make_pair(32, 32)}) {
            for (int d = -1; d <= 1; ++d) {
                EXPECT_EQ(GLTest::ReadPixel(p.first, p.second + d), GLTest::kBlack);
                EXPECT_EQ(GLTest::ReadPixel(p.first + d, p.second), GLTest::kBlack);
            }
        }
    }

    QGLWidget* widget = nullptr;
    std::unique_ptr<GLTest::Framebuffer> frame;
    Document document{nullptr};
    GeometryObject* cube = nullptr;
    CrossSectionOutline outline;
    int studyToken = 0;
};

} // namespace

TEST_F(OutlineDrawTest, CubeSectionIsASquareFrameInTheObjectColour)
{
    DrawFrame();
    ExpectFrame(GLTest::kRed);
    frame->Snapshot("cross-section-outline");
}

TEST_F(OutlineDrawTest, NothingWithoutAStudy)
{
    CrossSectionOutline fresh;
    frame = std::make_unique<GLTest::Framebuffer>();
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    fresh.Draw();
    glLoadIdentity();
    ExpectNothing();
}

TEST_F(OutlineDrawTest, HiddenObjectsAndGroupsDrawNothingAShownGroupItsColour)
{
    cube->GetState().visible = false;
    DrawFrame();
    ExpectNothing();

    cube->GetState().visible = true;
    Vreo::Geometry::GeometryGroup* group = DocumentTest::AddGroup(document, 3);
    group->GetState().color = Color(0, 1, 0, 1);
    cube->GetState().groupId = 3;
    DrawFrame();
    ExpectFrame(GLTest::kGreen);

    group->GetState().visible = false;
    DrawFrame();
    ExpectNothing();
}

TEST_F(OutlineDrawTest, ObjectMovedOffThePlaneDrawsNothing)
{
    cube->GetState().movementMatrix.Translate(1.0f, 0.0f, 0.0f);
    DrawFrame();
    ExpectNothing();
}
