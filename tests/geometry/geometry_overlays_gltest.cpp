// Overlays of the model document drawn into a framebuffer: the front X-ray
// picture on its own plane, and the objects flagged as special points.
// With MIROVA_GL_SNAPSHOT_DIR set every drawing is saved as a picture.
#include "documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "handledrawfixture.h"
#include "images/internalimage.h"
#include "meshkernels/meshfixtures.h"
#include "meshobjectfixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using GLTest::kGreen;
using GLTest::kRed;
using GLTest::Pixel;
using Vreo::Math::Point;
using Vreo::Geometry::GeometryObject;

namespace {

// A picture of 160 x 160 pixels (40 x 40 scene units) in one colour.
Vreo::Images::InternalImage* Picture(QRgb colour)
{
    auto* picture = new Vreo::Images::InternalImage(-1);
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), L"x-ray", L"", false, true));
    return picture;
}

// Within 40 of the colour on red, green and blue (the pictures are stored as JPEG).
bool Near(const Pixel& p, const Pixel& colour)
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(p[i]) - int(colour[i])) > 40)
            return false;
    }
    return true;
}

class OverlaysTest : public HandleDraw::HandleDrawFixture
{
protected:
    void Clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Pixel At(const Point& p) const
    {
        int x = 0;
        int y = 0;
        PixelOf(p, x, y);
        return GLTest::ReadPixel(x, y);
    }

    Vreo::Geometry::Geometry document{nullptr};
};

// Seen from the front: world x to the right, z up, y into the depth.
Vreo::Math::Matrix FrontView()
{
    Vreo::Math::Matrix m;
    for (double& v : m.m)
        v = 0.0;
    m.m[0] = 0.04;  // x
    m.m[6] = 0.01;  // y
    m.m[9] = 0.04;  // z
    m.m[15] = 1.0;
    return m;
}

TEST_F(OverlaysTest, TheFrontXRayPictureShowsOnItsOwnPlaneWithItsPlacement)
{
    UseView(FrontView());
    document.pictures.push_back(Picture(qRgb(255, 0, 0)));
    document.pictures.push_back(Picture(qRgb(0, 255, 0)));
    document.interaction.articulatorDisplay = true;
    document.parameters.sideXRayIndex = 0;

    struct Case
    {
        const char* name;
        int32_t front;
        float placement[4];
        bool cephalometry;
        std::vector<std::pair<Point, bool>> green; // points of the front plane y = 50: green or not
    };
    const Case cases[] = {
        {"the front picture about the middle", 1, {0, 0, 0, 0}, false,
         {{Point(10, 50, 10), true}, {Point(-12, 50, -15), true}, {Point(15, 50, 0), true},
          {Point(23, 50, 0), false}, {Point(0, 50, 23), false}}},
        {"moved by its second value", 1, {0, 10, 0, 0}, false,
         {{Point(-15, 50, 0), true}, {Point(-22, 50, 10), true}, {Point(15, 50, 0), false}}},
        {"and up by its first", 1, {10, 0, 0, 0}, false,
         {{Point(10, 50, 24), true}, {Point(10, 50, -15), false}}},
        {"turned in its plane by its fourth", 1, {0, 0, 0, 45}, false,
         {{Point(23, 50, 0), true}, {Point(0, 50, -23), true}, {Point(17, 50, 17), false}}},
        {"not while cephalometry is shown", 1, {0, 0, 0, 0}, true,
         {{Point(10, 50, 10), false}, {Point(-12, 50, -15), false}}},
        {"none chosen", -1, {0, 0, 0, 0}, false, {{Point(10, 50, 10), false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.SetFrontXRayIndex(c.front, false);
        for (int i = 0; i < 4; ++i)
            document.parameters.frontXRayPlacement[i] = c.placement[i];
        document.display.cephalometryShown = c.cephalometry;
        Clear();
        document.PaintXRayPlanes();
        framebuffer->Snapshot((std::string("front-xray-") + std::to_string(&c - cases)).c_str());
        for (const auto& expected : c.green) {
            const Pixel p = At(expected.first);
            EXPECT_EQ(Near(p, kGreen), expected.second)
                << expected.first.x << " " << expected.first.z << ": " << ::testing::PrintToString(p);
            EXPECT_FALSE(Near(p, kRed)) << "the side picture is seen edge on";
        }
    }
}

// A picture index that a file reader sets without the rebuild mark takes
// the front plane to that picture too.
TEST_F(OverlaysTest, TheFrontPlaneFollowsItsIndex)
{
    UseView(FrontView());
    document.pictures.push_back(Picture(qRgb(255, 0, 0)));
    document.pictures.push_back(Picture(qRgb(0, 255, 0)));
    document.interaction.articulatorDisplay = true;
    document.SetFrontXRayIndex(0, false);
    Clear();
    document.PaintXRayPlanes();
    EXPECT_TRUE(Near(At(Point(10, 50, 10)), kRed)) << ::testing::PrintToString(At(Point(10, 50, 10)));
    EXPECT_FALSE(document.display.xRayTextureDirty);

    document.parameters.frontXRayIndex = 1;
    Clear();
    document.PaintXRayPlanes();
    EXPECT_TRUE(Near(At(Point(10, 50, 10)), kGreen)) << ::testing::PrintToString(At(Point(10, 50, 10)));
}

TEST_F(OverlaysTest, OnlyTheFlaggedObjectsOfShownGroupsArePaintedAsSpecialPoints)
{
    // Lit by the ambient light alone, each object shows its own colour.
    const GLfloat ambient[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    Vreo::Geometry::GeometryGroup* hidden = DocumentTest::AddGroup(document, 1);
    hidden->GetState().visible = false;
    Vreo::Geometry::GeometryGroup* shown = DocumentTest::AddGroup(document, 2);
    // A grouped object takes its group's colour.
    hidden->GetState().color = shown->GetState().color = Vreo::Math::Color(0, 1, 0, 1);

    struct Case
    {
        const char* name;
        float x, y; // the cube's corner; it is 8 wide
        bool flagged;
        int32_t group;
        bool painted;
    };
    const Case cases[] = {
        {"flagged", -18, -18, true, Vreo::Geometry::MoveableState::kNoGroup, true},
        {"not flagged", 10, -18, false, Vreo::Geometry::MoveableState::kNoGroup, false},
        {"flagged in a hidden group", -18, 10, true, 1, false},
        {"flagged in a shown group", 10, 10, true, 2, true},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        GeometryObject* object = DocumentTest::AddObject(document, 0x20001 + static_cast<int32_t>(i), c.group);
        ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(*object, MeshFixtures::Cube(8.0f, Point(c.x, c.y, -4))));
        object->GetState().color = Vreo::Math::Color(0, 1, 0, 1);
        object->GetState().specialPoint = c.flagged;
    }
    Clear();
    document.PaintSpecialPoints(0.4f);
    framebuffer->Snapshot("special-points");
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING)) << "the pass ends with lighting off";
    glDisable(GL_COLOR_MATERIAL);
    const GLfloat defaultAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, defaultAmbient);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixel p = At(Point(c.x + 4, c.y + 4, 0));
        EXPECT_EQ(Near(p, kGreen), c.painted) << ::testing::PrintToString(p);
    }
}

} // namespace
