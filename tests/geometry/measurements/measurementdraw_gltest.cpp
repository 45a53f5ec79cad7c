// The measurements, the symmetry axis and a macro step drawn into a
// framebuffer seen from above: each is drawn in its settings colour where its
// lines run, the active one in the active colour, and nothing elsewhere.
// With MIROVA_GL_SNAPSHOT_DIR set every drawing is saved as a picture.
#include "applicationsettings/settings.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/handledrawfixture.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using GLTest::Pixel;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Object code -1 ties the point to no object of the document, so no object matrix moves it and the
// drawing is expected at exactly these x and y.
GeometryObjectPoint At(float x, float y)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, 0.0f);
    p.objectType = -1;
    return p;
}

// Takes components from 0 to 255, so a settings colour is written in the same numbers as the Pixel
// constant it is later compared with.
Vreo::Math::Color Rgb(int r, int g, int b)
{
    Vreo::Math::Color c(1, 1, 1, 1);
    c.SetRGB255(r, g, b);
    return c;
}

class MeasurementDrawTest : public HandleDraw::HandleDrawFixture
{
protected:
    void SetUp() override
    {
        HandleDraw::HandleDrawFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so it has to be
        // asked for here before anything is built on the fixture.
        if (HasFatalFailure())
            return;
        DocumentTest::ResetHistory();
        Vreo::ApplicationSettings::Settings* settings = Vreo::ApplicationSettings::Settings::GetInstance();
        // The settings are one instance shared by the whole process. The maps are copied before
        // the first write below, because TearDown puts these copies back.
        saved = settings->Colors;
        savedThickness = settings->Thickness;
        // Each key gets a different fully saturated colour, so the pixel read back tells which
        // setting a line was drawn with.
        settings->Colors.insert_or_assign(6, Rgb(255, 0, 0));   // measurements
        settings->Colors.insert_or_assign(7, Rgb(0, 255, 0));   // the active one
        settings->Colors.insert_or_assign(8, Rgb(0, 0, 255));   // the symmetry axis
        settings->Colors.insert_or_assign(9, Rgb(255, 255, 0)); // upper jaw, first side
        settings->Colors.insert_or_assign(10, Rgb(0, 255, 255));
        // A width of three leaves a pixel on either side of the sampled point, so rounding in the
        // projection does not miss the line.
        for (int key : {6, 8, 9, 10})
            settings->Thickness[key] = 3;
        // The model's extent, over which the symmetry lines are drawn (not drawn itself).
        Vreo::Geometry::GeometryObject* jaw = DocumentTest::AddObject(document, 0x20001);
        // FillObject makes assertions of its own, hence the wrapper. The bounding box is reset
        // afterwards because it follows from the vertices filled in here.
        ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(*jaw, MeshFixtures::Cube(40.0f, Point(-20, -20, -1))));
        jaw->ResetBoundBox();
    }
    // The document is a member and still exists here, so the history is emptied before the objects
    // its steps may refer to are destroyed.
    void TearDown() override
    {
        Vreo::ApplicationSettings::Settings* settings = Vreo::ApplicationSettings::Settings::GetInstance();
        settings->Colors = saved;
        settings->Thickness = savedThickness;
        DocumentTest::ResetHistory();
        HandleDraw::HandleDrawFixture::TearDown();
    }
    // Run before each drawing, so nothing of the case before remains in colour or depth. With
    // blending off, a line writes its colour unmixed and can be compared exactly.
    void Clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
    }

    Vreo::Geometry::Geometry document{nullptr};
    std::map<int, Vreo::Math::Color> saved;
    std::map<int, uint32_t> savedThickness;
};

const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kYellow{255, 255, 0, 255};
const Pixel kCyan{0, 255, 255, 255};
// Equal to the clear colour, so expecting it at a point means that nothing was drawn there.
const Pixel kBlack{0, 0, 0, 255};

TEST_F(MeasurementDrawTest, EachKindInItsColourWhereItsLinesRun)
{
    struct Case
    {
        const char* name;
        std::function<void()> draw;
        std::vector<std::pair<Point, Pixel>> expected; // model points and colours
    };
    // Both measurements live outside the table because the lambdas hold them by reference and run
    // later, in the loop. The points are written into the data directly, without AddPoint and its
    // undo steps.
    M::PointToPointMeasurement distance(&document, L"d", 0);
    distance.data.points[0] = At(-15, -10);
    distance.data.points[1] = At(15, -10);
    distance.data.picked[0] = distance.data.picked[1] = true;
    M::AngleMeasurement angle(&document, L"a");
    angle.data.points[0] = At(-15, 15);
    // The second point is the apex. The arms run to (-15, 15) and (15, 15), so their middles
    // (-7.5, 7.5) and (7.5, 7.5) must be red, while (0, 12) between them stays black.
    angle.data.points[1] = At(0, 0);
    angle.data.points[2] = At(15, 15);
    for (bool& picked : angle.data.picked)
        picked = true;

    const Case cases[] = {
        {"distance",
         [&] { distance.Draw(false); },
         {{Point(0, -10, 0), kRed}, {Point(-10, -10, 0), kRed}, {Point(0, 5, 0), kBlack}}},
        {"active distance", [&] { distance.Draw(true); }, {{Point(0, -10, 0), kGreen}, {Point(0, 5, 0), kBlack}}},
        {"angle",
         [&] { angle.Draw(false); },
         {{Point(-7.5f, 7.5f, 0), kRed}, {Point(7.5f, 7.5f, 0), kRed}, {Point(0, 12, 0), kBlack}}},
        {"symmetry axis and a pair",
         [&] {
             // The first two axis points give the line x = 0 and the third places the transverse
             // line at y = -5. The pair point (12, 8) has its feet at (0, 8) and (12, -5), so (6,
             // 8) and (12, 2) lie on its two lines.
             M::Symetry& s = *document.symmetry;
             s.points[M::Symetry::kAxisPoints] = {At(0, -10), At(0, 10), At(-10, -5)};
             s.points[M::Symetry::kUpperPoints] = {At(12, 8), At(-12, 8)};
             s.Draw();
         },
         // the axis x = 0, the transverse line y = -5, the pair's feet to both
         {{Point(0, 0, 0), kBlue}, {Point(-5, -5, 0), kBlue}, {Point(6, 8, 0), kYellow},
          {Point(-6, 8, 0), kCyan}, {Point(12, 2, 0), kYellow}, {Point(10, -12, 0), kBlack}}},
        {"macro step",
         [&] {
             // A step needs a program, an item in it and then its points. The two picks span the
             // line y = 10, which is expected in the active colour.
             M::MacroPrograms& macros = *document.macroPrograms;
             macros.CreateProgram(L"p");
             macros.AddItem(L"d", M::kMacroPointToPoint);
             macros.AddPickedPoint(At(-10, 10));
             macros.AddPickedPoint(At(10, 10));
             macros.Draw();
         },
         {{Point(0, 10, 0), kGreen}, {Point(0, -10, 0), kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        c.draw();
        // OpenGL keeps an error until it is read, so asking after each drawing ties the error to
        // the case that raised it.
        ASSERT_EQ(GL_NO_ERROR, glGetError());
        std::string name = std::string("measurement_") + c.name;
        for (char& ch : name)
            ch = ch == ' ' ? '_' : ch;
        framebuffer->Snapshot(name.c_str());
        for (const auto& [point, colour] : c.expected)
            EXPECT_TRUE(ColourAt(point, colour)) << point.x << ',' << point.y;
    }
    // The drawings leave the depth test on and the line width 1.
    GLfloat width = 0.0f;
    // State left changed here would show up in whatever is drawn next, so the defaults are checked
    // once after all the drawings have run.
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(1.0f, width);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

} // namespace
