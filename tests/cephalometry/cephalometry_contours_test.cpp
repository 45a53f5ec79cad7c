// Soft-tissue contours and help lines: picks that make them, their edits,
// and undo and redo restoring each state exactly.
#include "cephalometry/cephalometry.h"

#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryContour;
using Vreo::Cephalometry::CephalometryHelpLine;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

namespace {

// The pictures lie in the plane x = 0, so a pick needs just y and z. The other fields of the pick
// keep their defaults.
GeometryObjectPoint Pick(float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(0.0f, y, z);
    return p;
}

bool Same(const Point& a, const Point& b, float tolerance = 1e-4f)
{
    return (a - b).Length() < tolerance;
}

class CephalometryContours : public ::testing::Test
{
protected:
    // The history is one shared instance. It is cleared first to drop steps from earlier tests and
    // again at the end, so that attaching the image and analysis does not count in the undo totals
    // the tests compare.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        model = study.GetModels()[0].get();
        Vreo::Geometry::AddInternalImage(*model, new Vreo::Images::InternalImage(-1), nullptr, false);
        model->SetXRayIndex(0, false, false, nullptr);
        ASSERT_TRUE(model->AttachCephalometryToXRay(new Cephalometry(model)));
        // The analysis is read back from the model once picture 0 is selected, so the tests edit
        // the object the model itself uses.
        c = model->GetCurrentXRayImage();
        HistoryManager::Instance().Clear();
    }
    // Runs before the study member is destroyed, so no undo step outlives the model it may refer
    // to.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    Cephalometry* c = nullptr;
};

// Follows three picks through undo and redo, then checks single edits of ends, names and the
// current index, each of which is one step.
TEST_F(CephalometryContours, HelpLinesFillEndByEndWithOneStepPerPick)
{
    c->AddHelpLinePoint(Pick(1, 2));
    ASSERT_EQ(1u, c->helpLines.size());
    const std::wstring firstName = c->helpLines[0].text;
    EXPECT_EQ(0u, firstName.find(L"Line "));
    c->AddHelpLinePoint(Pick(3, 4));
    c->AddHelpLinePoint(Pick(5, 6)); // the first is complete: a new line starts
    ASSERT_EQ(2u, c->helpLines.size());
    EXPECT_EQ(1, c->currentHelpLineIndex);
    EXPECT_TRUE(c->helpLines[1].firstEnd);
    EXPECT_FALSE(c->helpLines[1].secondEnd);
    EXPECT_TRUE(Same(c->helpLines[1].first, Point(0, 5, 6)));
    EXPECT_NE(firstName, c->helpLines[1].text) << "a running number";
    EXPECT_EQ(3u, HistoryManager::Instance().GetUndoCount());

    // The first undo takes away the line that the third pick started and moves the current index
    // back to 0. The second clears the far end of the first line but keeps the line.
    HistoryManager::Instance().Undo();
    ASSERT_EQ(1u, c->helpLines.size());
    EXPECT_EQ(0, c->currentHelpLineIndex);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(c->helpLines[0].secondEnd);
    HistoryManager::Instance().Redo();
    HistoryManager::Instance().Redo();
    ASSERT_EQ(2u, c->helpLines.size());
    EXPECT_EQ(1, c->currentHelpLineIndex);
    EXPECT_TRUE(Same(c->helpLines[0].second, Point(0, 3, 4)));
    EXPECT_TRUE(Same(c->helpLines[1].first, Point(0, 5, 6)));

    EXPECT_FALSE(c->AddHelpLineEnd(0, Point(), nullptr)) << "both ends set";
    // Ends are numbered 0 and 1, so 2 is refused.
    EXPECT_FALSE(c->SetHelpLineEnd(Point(), 0, 2, true));
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    EXPECT_TRUE(c->SetHelpLineEnd(Point(0, 9, 9), 0, 1, true));
    EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount());
    c->SetCurrentHelpLineIndex(0);
    c->RenameCurrentHelpLine(L"Frankfort");
    EXPECT_EQ(L"Frankfort", c->GetCurrentHelpLineName());
    // Three steps are pending: the moved end, the change of the current line and the new name.
    // They come back in reverse, so the name is restored first, then index 1, then the end at (3,
    // 4).
    HistoryManager::Instance().Undo();
    EXPECT_EQ(firstName, c->GetCurrentHelpLineName());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1, c->currentHelpLineIndex);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Same(c->helpLines[0].second, Point(0, 3, 4)));

    int32_t line = -1;
    int32_t end = -1;
    EXPECT_TRUE(c->FindNearestHelpLineEnd(Point(0, 3.5f, 4), 1.0f, line, end));
    EXPECT_EQ(0, line);
    EXPECT_EQ(1, end);
}

TEST_F(CephalometryContours, RemovingTheCurrentHelpLineIsOneStepThatUndoBringsBack)
{
    c->AddHelpLinePoint(Pick(1, 2));
    c->AddHelpLinePoint(Pick(3, 4));
    c->AddHelpLinePoint(Pick(5, 6));
    c->AddHelpLinePoint(Pick(7, 8));
    // Five picks make two complete lines and a third with one end. The middle one is removed
    // below, so the test sees both the shift of a later line and the return to the right place.
    c->AddHelpLinePoint(Pick(9, 10));
    ASSERT_EQ(3u, c->helpLines.size());
    c->SetCurrentHelpLineIndex(1);
    const std::wstring removed = c->helpLines[1].text;
    // Counted after the line is selected, so the comparison covers the removal alone.
    const size_t steps = HistoryManager::Instance().GetUndoCount();

    c->RemoveCurrentHelpLine();
    ASSERT_EQ(2u, c->helpLines.size());
    EXPECT_TRUE(Same(c->helpLines[1].first, Point(0, 9, 10))) << "the later line moved up";
    EXPECT_EQ(0, c->currentHelpLineIndex);
    EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount());

    HistoryManager::Instance().Undo();
    ASSERT_EQ(3u, c->helpLines.size());
    EXPECT_EQ(removed, c->helpLines[1].text);
    EXPECT_TRUE(Same(c->helpLines[1].second, Point(0, 7, 8)));
    EXPECT_EQ(1, c->currentHelpLineIndex);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(2u, c->helpLines.size());
    EXPECT_EQ(0, c->currentHelpLineIndex);

    // An index outside the list removes nothing and records nothing.
    c->currentHelpLineIndex = 5;
    const size_t before = HistoryManager::Instance().GetUndoCount();
    c->RemoveCurrentHelpLine();
    EXPECT_EQ(2u, c->helpLines.size());
    EXPECT_EQ(before, HistoryManager::Instance().GetUndoCount());
}

TEST_F(CephalometryContours, ContoursGrowMoveTurnAndUndo)
{
    c->AddContourPoint(Pick(0, 0), false); // none yet: a new contour
    c->AddContourPoint(Pick(10, 0), false);
    c->AddContourPoint(Pick(10, 10), false);
    ASSERT_EQ(1u, c->contours.size());
    EXPECT_EQ(3u, c->contours[0].points.size());
    // With true a pick starts a new contour although one is current. With false it extends the
    // current one, or starts the first if there is none.
    c->AddContourPoint(Pick(50, 50), true);
    ASSERT_EQ(2u, c->contours.size());
    EXPECT_EQ(1, c->currentContourIndex);
    EXPECT_EQ(4u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1u, c->contours.size());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(2u, c->contours.size());

    c->currentContourIndex = 0;
    // A reference into the list of contours. The edits and undos below do not add or remove a
    // contour, which it depends on.
    CephalometryContour& contour = c->contours[0];
    contour.ringCentre = Point(0, 5, 5);
    // Point 1 goes from (10, 0) to (12, 3). The ring centre must travel with it, from (5, 5) to
    // (7, 8), or the next turn would be about the old place.
    c->MoveCurrentContour(Point(0, 2, 3), true);
    EXPECT_TRUE(Same(contour.GetPoint(1), Point(0, 12, 3)));
    EXPECT_TRUE(Same(contour.ringCentre, Point(0, 7, 8)));
    // A quarter turn about the ring centre, then a move in world space.
    c->RotateCurrentContour(Point(0, 7 + 5, 8), true);
    c->RotateCurrentContour(Point(0, 7, 8 + 5), false);
    c->EndContourRotation();
    const Point turned = contour.GetPoint(1);
    // Turning keeps the distance to the centre: the offset is (5, -5), about 7.07 long, before and
    // after.
    EXPECT_NEAR((turned - contour.ringCentre).Length(), (Point(0, 12, 3) - Point(0, 7, 8)).Length(), 1e-3);
    // After a quarter turn the contour's own y axis lies along z. The move is given in picture
    // axes, so point 1 must still shift along y.
    c->MoveCurrentContour(Point(0, 1, 0), true);
    EXPECT_TRUE(Same(contour.GetPoint(1), turned + Point(0, 1, 0), 1e-3f)) << "moved in world space";
    float y = 0;
    float z = 0;
    float angle = 0;
    contour.GetPlacement(y, z, angle);
    EXPECT_NEAR(90.0f, std::fabs(angle), 0.5f);
    // The undos take back the second move, the turn and the first move. After two of them point 1
    // is at (12, 3) again, after the third at (10, 0).
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Same(contour.GetPoint(1), Point(0, 12, 3)));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Same(contour.GetPoint(1), Point(0, 10, 0)));
    EXPECT_TRUE(Same(contour.ringCentre, Point(0, 5, 5)));

    // With the move along a complete help line, across it is dropped.
    c->AddHelpLinePoint(Pick(0, 0));
    c->AddHelpLinePoint(Pick(10, 0));
    c->moveAlongHelpLine = true;
    c->MoveCurrentContour(Point(0, 3, 4), true);
    EXPECT_TRUE(Same(contour.GetPoint(1), Point(0, 13, 0)));
}

TEST_F(CephalometryContours, RemovingPointsAndWholeContours)
{
    c->AddContourPoint(Pick(0, 0), true);
    c->AddContourPoint(Pick(10, 0), false);
    c->AddContourPoint(Pick(20, 0), true);
    // Drops the steps of the three picks, so the undos below concern the removals.
    HistoryManager::Instance().Clear();
    GeometryObjectPoint near = Pick(10.2f, 0);
    // The pick is 0.2 from the point at 10, inside the tolerance of 0.5. With false the point
    // alone goes; with true, as further down, its whole contour does.
    c->RemoveNearestContourPoint(near, 0.5f, false);
    ASSERT_EQ(1u, c->contours[0].points.size());
    HistoryManager::Instance().Undo();
    ASSERT_EQ(2u, c->contours[0].points.size());
    EXPECT_TRUE(Same(c->contours[0].GetPoint(1), Point(0, 10, 0)));
    c->RemoveNearestContourPoint(Pick(10.6f, 0), 0.5f, false); // outside the tolerance
    EXPECT_EQ(2u, c->contours[0].points.size());
    c->RemoveNearestContourPoint(Pick(19.9f, 0), 0.5f, true);
    ASSERT_EQ(1u, c->contours.size());
    // One contour is left, yet the index stays 1. It may therefore lie past the end of the list
    // and does not prove that the contour exists.
    EXPECT_EQ(1, c->currentContourIndex) << "left as it was";
    HistoryManager::Instance().Undo();
    ASSERT_EQ(2u, c->contours.size());
    EXPECT_TRUE(Same(c->contours[1].GetPoint(0), Point(0, 20, 0)));
    // Two contours at the same distance: the earlier wins.
    c->contours[1].points[0].position = Point(0, 0, 0);
    int32_t contour = -1;
    int32_t point = -1;
    EXPECT_TRUE(c->FindNearestContourPoint(Point(0, 0, 0.5f), 1.0f, contour, point));
    EXPECT_EQ(0, contour);
}

// Unset ends do not compete for the nearest. With none set, the large number comes back as the
// distance and end 0 as the index.
TEST(CephalometryHelpLine, EndsAndNearestEnd)
{
    CephalometryHelpLine line;
    int32_t end = -1;
    EXPECT_EQ(9999999.0f, line.FindNearestEnd(Point(), end));
    EXPECT_EQ(0, end);
    line.second = Point(0, 1, 0);
    line.secondEnd = true;
    EXPECT_EQ(1.0f, line.FindNearestEnd(Point(), end));
    EXPECT_EQ(1, end);
    Point p;
    bool set = true;
    // The return value says whether the end number is valid; whether that end has been placed
    // comes back separately in the last argument.
    EXPECT_TRUE(line.GetEnd(0, p, set));
    EXPECT_FALSE(set);
    EXPECT_FALSE(line.GetEnd(2, p, set));
}

TEST(CephalometryContour, RingHitAndDragAngles)
{
    CephalometryContour contour;
    contour.ringCentre = Point(0, 1, 1);
    // Along y, 7.5 from the centre still hits the ring and 8.5 misses it.
    EXPECT_TRUE(contour.HitRing(Point(0, 8.5f, 1)));
    EXPECT_FALSE(contour.HitRing(Point(0, 9.5f, 1)));
    // On the plane through the centre counts as its positive side.
    EXPECT_NEAR(360.0f, contour.DragAngleOf(Point(0, 5, 1)), 1e-3);
    EXPECT_NEAR(180.0f, contour.DragAngleOf(Point(0, -5, 1)), 0.01);
    // Above the centre (positive z) the angle runs from 360 down.
    EXPECT_NEAR(270.0f, contour.DragAngleOf(Point(0, 1, 5)), 0.01);
    // Starts at 7 to show that a contour without points still writes index 0 next to its large
    // distance.
    int32_t index = 7;
    EXPECT_EQ(9999999.0f, contour.FindNearestPoint(Point(), index));
    EXPECT_EQ(0, index);
    EXPECT_TRUE(contour.GetPoint(3) == Point());
}

} // namespace

// A picture resampled by (sy, sz): every point, contour point, ring centre and
// help line lands where the scaled picture has it, and a turned contour keeps its turn.
TEST(CephalometryScaling, EverythingFollowsTheResampledPictureAndContoursKeepTheirTurn)
{
    const struct
    {
        const char* name;
        float y, z, angle;
    } placements[] = {{"in place", 0, 0, 0}, {"moved", 12, -7, 0}, {"turned", 0, 0, 30}, {"moved and turned", -9, 14, -65}};
    // The factors differ and lie on both sides of 1, so swapped axes or a single shared factor
    // would show in the results.
    const float sy = 1.6f;
    const float sz = 0.75f;
    for (const auto& placement : placements) {
        Cephalometry c(nullptr);
        Vreo::Cephalometry::CephalometryPoint point;
        point.position = Point(0, 10, -20);
        c.points.push_back(point);
        CephalometryContour contour;
        for (const Point& p : {Point(0, 3, 4), Point(0, -8, 2), Point(0, 5, -11)}) {
            CephalometryContour::ContourPoint cp;
            cp.position = p;
            contour.points.push_back(cp);
        }
        // Translation before turn: the shift is then read back as given, not turned by the angle.
        // The last placement, with both, depends on this order.
        contour.transform.Translate(0, placement.y, placement.z);
        contour.transform.RotateX(placement.angle);
        contour.ringCentre = Point(0, 6, 8);
        c.contours.push_back(contour);
        CephalometryHelpLine line;
        line.first = Point(0, -4, 5);
        line.second = Point(0, 8, -3);
        c.helpLines.push_back(line);

        // Taken before the scaling, as placed in the picture. In place, (3, 4) must become (4.8,
        // 3); moved by (12, -7) it starts at (15, -3) and must become (24, -2.25).
        std::vector<Point> before;
        for (int32_t i = 0; i < 3; ++i)
            before.push_back(c.contours[0].GetPoint(i));
        // The shift is scaled and the turn R kept, while the factors S differ by axis. Multiplying
        // the contour's own points by S would then misplace a turned contour; they have to become
        // R⁻¹·S·R·p for the placed points to land at the scaled positions.
        Vreo::Cephalometry::ScaleCephalometry(c, sy, sz);

        SCOPED_TRACE(placement.name);
        for (int32_t i = 0; i < 3; ++i) {
            const Point after = c.contours[0].GetPoint(i);
            EXPECT_NEAR(before[i].y * sy, after.y, 1e-4f) << i;
            EXPECT_NEAR(before[i].z * sz, after.z, 1e-4f) << i;
        }
        float y = 0, z = 0, angle = 0;
        c.contours[0].GetPlacement(y, z, angle);
        EXPECT_NEAR(placement.y * sy, y, 1e-4f);
        EXPECT_NEAR(placement.z * sz, z, 1e-4f);
        EXPECT_NEAR(placement.angle, angle, 1e-3f);
        // The ring centre is kept in picture coordinates apart from the transform, so it scales
        // directly: (6, 8) becomes (9.6, 6) whatever the placement.
        EXPECT_FLOAT_EQ(6 * sy, c.contours[0].ringCentre.y);
        EXPECT_FLOAT_EQ(8 * sz, c.contours[0].ringCentre.z);
        EXPECT_FLOAT_EQ(10 * sy, c.points[0].position.y);
        EXPECT_FLOAT_EQ(-20 * sz, c.points[0].position.z);
        EXPECT_FLOAT_EQ(-4 * sy, c.helpLines[0].first.y);
        EXPECT_FLOAT_EQ(-3 * sz, c.helpLines[0].second.z);
    }
}
