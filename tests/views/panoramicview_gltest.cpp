// The panoramic layout: the buccal direction along a sampled arch, the turn
// that looks along it, and the view on screen aimed at the current implant
// from the buccal side of the volume's arch curve, the whole jaw in mode 1
// and a close-up in mode 2.
#include "viewtestsupport.h"

#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "layers/volumearchcurve.h"
#include "studies/study.h"
#include "views/glframebufferobject.h"
#include "views/glwidget.h"
#include "views/panoramicviewwidget.h"
#include "views/viewlayouts.h"

#include <cmath>
#include <memory>

using namespace Vreo;
using namespace Vreo::Components;
using Math::Point;

namespace {

// Half a circle of radius 20 about the origin in the xy plane, open towards -y.
std::vector<Point> ArchSamples()
{
    std::vector<Point> samples;
    for (int i = 0; i <= 40; ++i) {
        const float t = 3.14159265f * float(i) / 40.0f;
        samples.emplace_back(20.0f * std::cos(t), 20.0f * std::sin(t), 0.0f);
    }
    return samples;
}

void ExpectNear(const Point& expected, const Point& actual, float limit, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, limit) << what;
    EXPECT_NEAR(expected.y, actual.y, limit) << what;
    EXPECT_NEAR(expected.z, actual.z, limit) << what;
}

Point Row(const Math::Matrix& m, int r)
{
    return Point(float(m.m[r]), float(m.m[4 + r]), float(m.m[8 + r]));
}

TEST(PanoramicDirections, BuccalPointsOutOfTheArchWhereverThePointLies)
{
    const std::vector<Point> arch = ArchSamples();
    const struct
    {
        Point point;
        Point buccal;
    } cases[] = {
        {Point(0, 20, 0), Point(0, 1, 0)},      // on the curve at the front
        {Point(0, 14, 3), Point(0, 1, 0)},      // inside the arch, above it
        {Point(0, 26, 0), Point(0, 1, 0)},      // outside the arch
        {Point(20, 0.5f, 0), Point(1, 0, 0)},   // at one end
        {Point(-14.142f, 14.142f, 0), Point(-0.7071f, 0.7071f, 0)},
    };
    for (const auto& c : cases) {
        Point direction;
        ASSERT_TRUE(PanoramicViewWidget::BuccalDirection(arch, c.point, direction));
        ExpectNear(c.buccal, direction, 0.08f, "buccal");
        EXPECT_NEAR(1.0f, direction.Length(), 1e-4f);
    }
    Point unused;
    EXPECT_FALSE(PanoramicViewWidget::BuccalDirection({Point(1, 2, 3)}, Point(), unused));
    EXPECT_FALSE(PanoramicViewWidget::BuccalDirection({Point(1, 2, 3), Point(1, 2, 3)}, Point(), unused));
}

TEST(PanoramicDirections, TheTurnLooksAlongTheDirectionAndKeepsUpAndHandedness)
{
    Math::Matrix reference;
    reference.RotateX(-90.0f);
    reference.RotateZ(20.0f);
    const Point up = Row(reference, 1);
    const float handedness = Row(reference, 0).Dot(up.Cross(Row(reference, 2)));
    for (const Point& toward : {Point(0, 1, 0), Point(1, 0, 0), Point(-0.6f, 0.8f, 0), Point(0.3f, -0.5f, 0.81f),
                                up, up * -1.0f}) {
        const Math::Matrix turn = PanoramicViewWidget::LookingFrom(toward, reference);
        const Point x = Row(turn, 0), y = Row(turn, 1), z = Row(turn, 2);
        // The viewer sits on -z of the eye: the turn's depth row is -toward.
        ExpectNear(Math::Unit(toward) * -1.0f, z, 1e-4f, "depth");
        EXPECT_NEAR(0.0f, x.Dot(y), 1e-4f);
        EXPECT_NEAR(0.0f, y.Dot(z), 1e-4f);
        EXPECT_NEAR(1.0f, y.Length(), 1e-4f);
        EXPECT_NEAR(handedness, x.Dot(y.Cross(z)), 1e-4f);
        if (std::fabs(Math::Unit(toward).Dot(up)) < 0.5f) {
            EXPECT_GT(y.Dot(up), 0.5f) << "up stays up";
        }
    }
}

class PanoramicLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        study = ViewTest::MakeStudy();
        model = study->GetCurrentGeometry();
        // A 4 mm implant 10 mm long standing at the arch's front.
        implant = new Implants::Implant(model);
        Implants::ImplantLayer* body = implant->definition->GetLayer(Implants::LayerImplant);
        body->SetRadii({2.0, 2.0});
        body->SetHeights({10.0});
        ASSERT_TRUE(implant->Generate());
        Math::Matrix at;
        at.Translate(0.0f, 12.0f, 8.0f);
        implant->Transform(at, false);
        model->implants.push_back(implant);
        layout.reset(static_cast<PanoramicViewWidget*>(CreateViewLayout(ViewLayoutKind::kPanoramic)));
        layout->resize(900, 600);
        ViewTest::ShowAndWait(layout.get());
        ASSERT_TRUE(layout->GetViews().front()->isValid()) << "no OpenGL context";
        layout->SetStudy(study.get());
        layout->SetActive(true);
        layout->Activate();
        ViewTest::Settle();
    }
    void TearDown() override
    {
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }
    // The implant's centre on the view, in normalised coordinates.
    Point CentreOnView() const
    {
        const Math::Box& box = implant->GetBodyBox();
        const Point centre = (box.min + (box.max - box.min) * 0.5f).Transform(implant->GetTransform());
        Math::Matrix view;
        layout->GetMainView()->GetViewMatrix(view, true, true, true);
        return centre.Transform(view);
    }
    void SetArch()
    {
        // The volume keeps its curve with x and z negated.
        std::vector<Point>& points = study->GetVolume().parameters.curves.Current().controlPoints;
        points.clear();
        for (const Point& p : {Point(20, 0, 0), Point(14.142f, 14.142f, 0), Point(0, 20, 0),
                               Point(-14.142f, 14.142f, 0), Point(-20, 0, 0)})
            points.emplace_back(-p.x, p.y, -p.z);
    }

    std::unique_ptr<Studies::Study> study;
    Geometry::Geometry* model = nullptr;
    Implants::Implant* implant = nullptr;
    std::unique_ptr<PanoramicViewWidget> layout;
};

TEST_F(PanoramicLayoutTest, WithoutACurveTheViewLooksFromTheFront)
{
    GLWidget* view = layout->GetMainView();
    EXPECT_EQ(PanoramicViewWidget::kWholeJaw, layout->GetDisplayMode());
    const Math::Matrix wholeJaw = view->GetRotation();
    const float wholeScale = view->GetScale();
    view->ResetToViewType(GLWidget::kFront);
    EXPECT_EQ(wholeJaw, view->GetRotation()) << "the front view's turn";

    layout->SetDisplayMode(PanoramicViewWidget::kCloseUp);
    EXPECT_EQ(PanoramicViewWidget::kCloseUp, layout->GetDisplayMode());
    EXPECT_EQ(wholeJaw, view->GetRotation());
    EXPECT_GT(view->GetScale(), 1.3f * wholeScale) << "a close-up";
    const Point centre = CentreOnView();
    EXPECT_NEAR(0.0f, centre.x, 0.01f);
    EXPECT_NEAR(0.0f, centre.y, 0.01f);

    // Another value is the whole jaw again.
    layout->SetDisplayMode(7);
    EXPECT_EQ(PanoramicViewWidget::kWholeJaw, layout->GetDisplayMode());
    EXPECT_FLOAT_EQ(wholeScale, view->GetScale());

    // Both modes' screenshots show the jaws, whichever jaws an off-screen
    // render left on the model; the whole jaw with background round it.
    for (int mode : {PanoramicViewWidget::kWholeJaw, PanoramicViewWidget::kCloseUp}) {
        model->SetRenderOptions(false, true);
        layout->SetDisplayMode(mode);
        std::unique_ptr<QImage> shot(layout->ScreenShot(layout->GetViewWidth(), layout->GetViewHeight()));
        ASSERT_NE(nullptr, shot);
        ViewTest::Snapshot(*shot, QString("panoramic-front-mode%1").arg(mode));
        const ViewTest::ImageCensus census = ViewTest::Census(*shot);
        EXPECT_GT(census.upper + census.lower, 1000) << "mode " << mode;
        if (mode == PanoramicViewWidget::kWholeJaw) {
            EXPECT_GT(census.upper, 500);
            EXPECT_GT(census.lower, 500);
            EXPECT_GT(census.background, 1000);
        }
    }
}

TEST_F(PanoramicLayoutTest, WithACurveTheViewLooksFromTheBuccalSide)
{
    SetArch();
    for (int mode : {PanoramicViewWidget::kWholeJaw, PanoramicViewWidget::kCloseUp}) {
        layout->SetDisplayMode(mode);
        // The implant stands at the arch's front (+y): the viewer is on +y.
        ExpectNear(Point(0, -1, 0), Row(layout->GetMainView()->GetRotation(), 2), 0.02f, "depth row");
    }
    const Point centre = CentreOnView();
    EXPECT_NEAR(0.0f, centre.x, 0.01f);
    EXPECT_NEAR(0.0f, centre.y, 0.01f);

    // At the arch's end the view turns to look from that side.
    Math::Matrix side;
    side.Translate(-20.0f, -12.0f, 0.0f);
    implant->Transform(side, false);
    layout->SetDisplayMode(PanoramicViewWidget::kCloseUp);
    // Across the curve's end, which bends a little: from the -x side.
    const Point depth = Row(layout->GetMainView()->GetRotation(), 2);
    EXPECT_GT(depth.x, 0.95f);
    EXPECT_NEAR(0.0f, depth.z, 0.05f);

    // The screenshot shows the implant in the middle.
    std::unique_ptr<QImage> shot(layout->ScreenShot(layout->GetViewWidth(), layout->GetViewHeight()));
    ASSERT_NE(nullptr, shot);
    ViewTest::Snapshot(*shot, "panoramic-closeup");
    EXPECT_EQ(QSize(layout->GetViewWidth(), layout->GetViewHeight()), shot->size());
    EXPECT_NE(ViewTest::Kind::kBackground, ViewTest::Classify(shot->pixel(shot->width() / 2, shot->height() / 2)));
}

TEST_F(PanoramicLayoutTest, AnOffscreenRenderAfterThePaintedLayoutShowsTheModel)
{
    ApplicationSettings::Settings& settings = *ApplicationSettings::Settings::GetInstance();
    const bool coordinate = settings.ShowCoordinate, ruler = settings.ShowRuler;
    settings.ShowCoordinate = settings.ShowRuler = true;
    layout->SetDisplayMode(PanoramicViewWidget::kCloseUp);
    layout->GetMainView()->updateGL();
    settings.ShowCoordinate = coordinate;
    settings.ShowRuler = ruler;
    ViewTest::Settle();
    layout->GetMainView()->makeCurrent();
    GLFramebufferObject fbo(300, 300, GLWidget::kFront, 1.0f);
    ASSERT_TRUE(fbo.isValid());
    fbo.SetStudy(study.get());
    fbo.RenderView(GLWidget::kFront);
    float k = 0.0f;
    std::unique_ptr<QImage> image(fbo.ScreenShot(300, 300, k));
    ASSERT_NE(image, nullptr);
    ViewTest::Snapshot(*image, "panoramic-then-offscreen");
    EXPECT_GT(ViewTest::Census(*image).upper, 1000);
}

} // namespace
