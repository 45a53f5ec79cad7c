// The X-ray picture's handles under the mouse in the one-view layout: in
// soft-tissue drawing a press on the picture in the move mode drags the
// current contour with the pointer, and a press on its ring in the turning
// mode turns it; each drag is one undo step.
#include "oneviewtest.h"
#include "viewtestsupport.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "images/internalimage.h"
#include "opengl/bigimage.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using namespace Vreo;

namespace {

std::string Text(const Math::Point& p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
}

class PictureHandlesTest : public ViewTest::OneViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::OneViewTest::SetUp();
        Geometry::Geometry* model = Model();
        auto* picture = new Images::InternalImage(-1);
        QImage grey(240, 200, QImage::Format_RGB32);
        grey.fill(qRgb(90, 90, 90));
        ASSERT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(grey), L"x-ray", L"", false, true));
        Geometry::AddInternalImage(*model, picture, nullptr, false);
        const auto list = Images::PictureListCreator::GetInternalImageList(study.get(), false, QString(), false);
        const auto found = std::find(list.begin(), list.end(), picture);
        ASSERT_NE(list.end(), found);
        model->SetXRayIndex(static_cast<int32_t>(found - list.begin()), false, true, nullptr);
        model->ShowCephalometry(true, false, nullptr);
        model->parameters.interactionMode = 33;
        ASSERT_TRUE(model->AttachCephalometryToXRay(new Cephalometry::Cephalometry(model)));
        // The picture lies in x = 0: look at it from the side.
        view->SetCameraOrFit(Math::Point(0, 0, 0), Math::Point(90, 0, 90), 0.0f, nullptr);
        view->updateGL();
        ViewTest::Settle();
        History().Clear();
    }

    // The point of the picture under a widget pixel.
    bool OnPicture(int px, int py, Math::Point& point)
    {
        Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        float x = 0.0f;
        float y = 0.0f;
        view->ScreenToView(px, py, x, y);
        return Model()->IntersectXRayPlane(x, y, m, point, true);
    }
    Cephalometry::Cephalometry& Analysis() { return *Model()->GetCurrentXRayImage(); }
    // A contour of two points about the centre with its ring there.
    void DrawContour(const Math::Point& centre)
    {
        Cephalometry::CephalometryContour contour;
        contour.ringCentre = centre;
        contour.points.resize(2);
        contour.points[0].position = centre + Math::Point(0, 2, 1);
        contour.points[1].position = centre + Math::Point(0, -1, 3);
        Analysis().contours = {contour};
        Analysis().currentContourIndex = 0;
    }
    const Cephalometry::CephalometryContour& Contour() { return Analysis().contours[0]; }
    void Drag(int x0, int y0, int x1, int y1)
    {
        Mouse(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            Mouse(QEvent::MouseMove, x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, x1, y1, Qt::LeftButton);
    }
};

TEST_F(PictureHandlesTest, AMoveDragTakesTheContourWithThePointer)
{
    Math::Point centre;
    ASSERT_TRUE(OnPicture(300, 200, centre)) << "the picture fills the middle of the view";
    ASSERT_LT(std::fabs(centre.x), 1e-3f) << Text(centre);
    DrawContour(centre);
    layout->SetObjectMouseModeNoUndo(2);
    const Math::Point start = Contour().GetPoint(0);
    Math::Point end;
    ASSERT_TRUE(OnPicture(320, 190, end));

    Drag(300, 200, 320, 190);
    const Math::Point moved = Contour().GetPoint(0) - start;
    EXPECT_TRUE(moved.IsNear(end - centre, 0.05)) << Text(moved) << " against " << Text(end - centre);
    EXPECT_TRUE(Contour().ringCentre.IsNear(end, 0.05)) << "the ring goes with it";
    EXPECT_EQ(1u, History().GetUndoCount());
    History().Undo();
    EXPECT_TRUE(Contour().GetPoint(0).IsNear(start, 1e-4)) << Text(Contour().GetPoint(0));

    // In another interaction mode the press turns the camera, the contour stays.
    Model()->parameters.interactionMode = 28;
    Drag(300, 200, 320, 190);
    EXPECT_TRUE(Contour().GetPoint(0).IsNear(start, 1e-4));
}

TEST_F(PictureHandlesTest, ATurnDragByTheRingTurnsTheContourAboutItsCentre)
{
    Math::Point centre;
    ASSERT_TRUE(OnPicture(300, 200, centre));
    DrawContour(centre);
    // The mode toggles: through the move mode to the turning one.
    layout->SetObjectMouseModeNoUndo(2);
    layout->SetObjectMouseModeNoUndo(1);
    // A pixel on the ring (7 from the centre) to the right of it, and one
    // above the centre at the same distance.
    int ringX = -1;
    int topY = -1;
    for (int x = 301; x < 560 && ringX < 0; ++x) {
        Math::Point p;
        if (OnPicture(x, 200, p) && std::fabs((p - centre).Length() - 7.0f) < 0.3f)
            ringX = x;
    }
    for (int y = 199; y > 20 && topY < 0; --y) {
        Math::Point p;
        if (OnPicture(300, y, p) && std::fabs((p - centre).Length() - 7.0f) < 0.3f)
            topY = y;
    }
    ASSERT_GT(ringX, 0);
    ASSERT_GT(topY, 0);
    const Math::Point start0 = Contour().GetPoint(0);
    const Math::Point start1 = Contour().GetPoint(1);

    Drag(ringX, 200, 300, topY);
    // A quarter turn: the points keep their distance to the centre and
    // turn by 90 degrees about it.
    const Math::Point a = start0 - centre;
    const Math::Point b = Contour().GetPoint(0) - centre;
    EXPECT_NEAR(a.Length(), b.Length(), 1e-3);
    EXPECT_NEAR(0.0f, a.x * b.x + a.y * b.y + a.z * b.z, 0.3f) << Text(b);
    EXPECT_NEAR((start1 - centre).Length(), (Contour().GetPoint(1) - centre).Length(), 1e-3);
    EXPECT_TRUE(Contour().ringCentre.IsNear(centre, 1e-4)) << "the centre stays";
    EXPECT_EQ(0.0f, Contour().dragAngle) << "the release ends the turn";
    EXPECT_EQ(1u, History().GetUndoCount());
    History().Undo();
    EXPECT_TRUE(Contour().GetPoint(0).IsNear(start0, 1e-4));

    // Inside the ring the turning mode grabs nothing.
    Drag(302, 201, 310, 195);
    EXPECT_TRUE(Contour().GetPoint(0).IsNear(start0, 1e-4));
}

} // namespace
