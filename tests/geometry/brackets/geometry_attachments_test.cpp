// Attachments on a tooth: the fit to the surface with the critical points,
// and the mouse drag that slides an attachment over its tooth in one undo step.
#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "platform/quillet/quillet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace DocumentTest;
using namespace CrownFixture;
using Vreo::Brackets::Bracket;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

class AttachmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        InstallAttachments();
    }
    void TearDown() override
    {
        Vreo::Platform::Quillet::InstalledAttachmentLibraries().clear();
        ResetHistory();
    }

    void Build(Document& document, float fraction) { attachment = AddAttachedCrown(document, fraction, tooth); }
    Point ShowHandles() { return CrownFixture::ShowHandles(*attachment); }
    const Bracket& Record() const { return attachment->GetState().attachmentRecord; }
    std::vector<Point> Feet() const { return PlacedFeet(*attachment); }
    Point Centre() const { return FeetCentre(*attachment); }
    // The frame's x axis: from the attachment towards the tooth.
    Point Inwards() const
    {
        const Matrix frame = Record().GetBracketFrameMatrix();
        Point x(static_cast<float>(frame.m[0]), static_cast<float>(frame.m[1]), static_cast<float>(frame.m[2]));
        x.Normalize();
        return x;
    }
    // Degrees between the frame's x axis and the inward surface normal under the feet.
    float Tilt() const
    {
        const Point c = Centre();
        const float cosine = Inwards().Dot(LabialNormal(c.x, c.z) * -1.0f);
        return std::acos(std::fmin(1.0f, cosine)) * 180.0f / 3.14159265f;
    }
    void ExpectOnTheSurface(const char* what) const
    {
        float nearest = 1e9f;
        for (const Point& p : Feet()) {
            EXPECT_GT(AboveLabial(p), -0.05f) << what << ": a foot inside the tooth";
            EXPECT_LT(AboveLabial(p), 0.3f) << what << ": a foot off the tooth";
            nearest = std::fmin(nearest, std::fabs(AboveLabial(p)));
        }
        EXPECT_LT(nearest, 0.02f) << what << ": no foot touches";
        EXPECT_LT(Tilt(), 3.0f) << what << ": not square to the surface";
    }

    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
};

} // namespace

TEST_F(AttachmentTest, FitRestsTheFeetOnTheSurfaceSquareToItsNormal)
{
    struct Case
    {
        float fraction; // mesio-distal position, 0.5 the middle
        float x;        // where the attachment sits along x
    };
    // The bracket plane runs at x = 4 - 8 x fraction (the width points are ordered by side).
    for (const Case& c : {Case{0.5f, 0.0f}, Case{0.8f, -2.4f}, Case{0.25f, 2.0f}}) {
        ResetHistory();
        Document document(nullptr);
        Build(document, c.fraction);
        const std::string what = "fraction " + std::to_string(c.fraction);
        ExpectOnTheSurface(what.c_str());
        EXPECT_NEAR(c.x, Centre().x, 0.3f) << what;
        // On the labial face, below the gingival end and clear of the edge.
        EXPECT_GT(Centre().z, 1.0f) << what;
        EXPECT_LT(Centre().z, 9.0f) << what;
        // The object is placed by its record's frame.
        EXPECT_EQ(Record().GetBracketFrameMatrix(), attachment->GetState().movementMatrix) << what;
    }
}

TEST_F(AttachmentTest, FitWithoutCriticalPointsOrBracketRecordChangesLittle)
{
    Document document(nullptr);
    Build(document, 0.5f);
    // One critical point: pushed onto the tooth, never turned.
    Vreo::Platform::Quillet::InstalledAttachmentLibraries().back().attachments[kSize].criticalPoints = {1, 0, 0};
    const Point before = Inwards();
    document.PlaceAttachmentOnTooth(tooth, attachment, false, true, false);
    const Point foot = Point(1, 0, 0).Transform(Record().GetBracketFrameMatrix());
    EXPECT_NEAR(0.0f, AboveLabial(foot), 0.02f);
    // The unturned frame of the profile: the handle frame, not yet rocked.
    EXPECT_GT(Inwards().Dot(before), 0.99f);

    // A tooth without a bracket record: nothing happens.
    document.brackets.clear();
    const Matrix placed = Record().GetBracketFrameMatrix();
    document.PlaceAttachmentOnTooth(tooth, attachment, false, true, false);
    EXPECT_EQ(placed, Record().GetBracketFrameMatrix());
}

TEST_F(AttachmentTest, CrossArrowDragSlidesTheAttachmentOverTheToothInOneUndoStep)
{
    Document document(nullptr);
    Build(document, 0.5f);
    const Matrix view = FrontView();
    const Point centre = ShowHandles();
    const Matrix placed = Record().GetBracketFrameMatrix();
    const Point press(centre.x + 2.0f, centre.z, 0);
    ASSERT_TRUE(document.BeginAttachmentDrag(view, press));
    EXPECT_EQ(Bracket::kCrossArrow, Record().pickedHandle);

    // Eight moves of 0.3 towards -x, then the release: the centre goes with
    // the pointer, 2.4 across the crown 8 wide.
    Point last = press;
    for (int i = 1; i <= 8; ++i) {
        const Point current(press.x - 0.3f * static_cast<float>(i), press.y, 0);
        EXPECT_TRUE(document.DragAttachment(view, current, last));
        last = current;
        ExpectOnTheSurface("during the drag");
    }
    EXPECT_TRUE(document.EndAttachmentDrag());
    EXPECT_EQ(0, Record().pickedHandle);
    EXPECT_NEAR(0.8f, Record().settings.param2, 1e-4f);
    EXPECT_NEAR(-2.4f, Centre().x, 0.3f);
    ExpectOnTheSurface("after the drag");
    // Square to a surface that now faces towards -x.
    EXPECT_GT(Inwards().x, 0.2f);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    const Matrix moved = Record().GetBracketFrameMatrix();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(placed, Record().GetBracketFrameMatrix());
    EXPECT_EQ(placed, attachment->GetState().movementMatrix);
    EXPECT_NEAR(0.5f, Record().settings.param2, 1e-6f);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(moved, Record().GetBracketFrameMatrix());
}

TEST_F(AttachmentTest, RingDragTurnsTheAttachmentAboutItsNormalInOneUndoStep)
{
    Document document(nullptr);
    Build(document, 0.5f);
    const Matrix view = FrontView();
    const Point centre = Record().settings.framePoints[1].point;
    const Point axisBefore = Record().settings.placementPoints[3].point - Record().settings.placementPoints[1].point;
    const float angulation = Record().settings.GetAngulation();
    // The press keeps the ring angle under the mouse; the ring is grabbed.
    const auto around = [&centre](float degrees) {
        const float t = degrees * 3.14159265f / 180.0f;
        return Point(centre.x + 4.0f * std::cos(t), centre.z + 4.0f * std::sin(t), 0);
    };
    document.BeginAttachmentDrag(view, around(10));
    attachment->GetState().attachmentRecord.pickedHandle = Bracket::kAngulationRing;
    EXPECT_TRUE(document.DragAttachment(view, around(25), around(10)));
    EXPECT_TRUE(document.DragAttachment(view, around(40), around(25)));
    EXPECT_TRUE(document.EndAttachmentDrag());

    // Thirty degrees on the screen; the ring's plane leans a little from it.
    const float turned = Record().settings.GetAngulation() - angulation;
    EXPECT_GT(std::fabs(turned), 27.0f);
    EXPECT_LT(std::fabs(turned), 33.0f);
    Point axisAfter = Record().settings.placementPoints[3].point - Record().settings.placementPoints[1].point;
    Point before = axisBefore;
    before.Normalize();
    axisAfter.Normalize();
    EXPECT_NEAR(std::fabs(turned), std::acos(before.Dot(axisAfter)) * 180.0f / 3.14159265f, 3.0f);
    ExpectOnTheSurface("turned");
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(angulation, Record().settings.GetAngulation());
}

TEST_F(AttachmentTest, PressBesideTheHandlesDragsNothing)
{
    Document document(nullptr);
    Build(document, 0.5f);
    const Matrix view = FrontView();
    const Point centre = ShowHandles();
    const Matrix placed = Record().GetBracketFrameMatrix();
    const Point press(centre.x - 3.0f, centre.z + 3.0f, 0);
    EXPECT_FALSE(document.BeginAttachmentDrag(view, press));
    EXPECT_FALSE(document.DragAttachment(view, Point(press.x - 1, press.y, 0), press));
    EXPECT_TRUE(document.EndAttachmentDrag());
    EXPECT_EQ(placed, Record().GetBracketFrameMatrix());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    // Not an attachment selected: nothing at all.
    document.parameters.selectedObjectId = kToothCode;
    EXPECT_FALSE(document.BeginAttachmentDrag(view, press));
    EXPECT_FALSE(document.EndAttachmentDrag());
}

TEST_F(AttachmentTest, AngulationRingOfABracketFollowsTheMouseAcrossTheZeroDirection)
{
    Document document(nullptr);
    Build(document, 0.5f);
    Bracket& record = document.brackets[0];
    record.owner = &document;
    record.pickedHandle = Bracket::kAngulationRing;
    // The ring in the z = 0 plane about the origin, seen down z.
    const Point frame[4] = {Point(1, 0, 0), Point(), Point(-1, 0, 0), Point(0, 1, 0)};
    for (int i = 0; i < 4; ++i)
        record.settings.framePoints[i].point = frame[i];
    const auto at = [](float degrees) {
        const float t = degrees * 3.14159265f / 180.0f;
        return Point(2.0f * std::cos(t), 2.0f * std::sin(t), 0);
    };
    const Matrix view;
    // Thirty degrees counter-clockwise a move; the second and third moves
    // fall below the start angle and go on without a jump.
    const float expected[] = {0.0f, 30.0f, 60.0f};
    for (int i = 0; i < 3; ++i) {
        record.MoveOnTooth(tooth, view, at(10.0f + 30.0f * static_cast<float>(i - 1)),
                           at(10.0f + 30.0f * static_cast<float>(i)), i == 0, false);
        EXPECT_NEAR(expected[i], record.settings.GetAngulation(), 0.05f) << "move " << i;
    }
    EXPECT_TRUE(record.pendingPlacement);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(0.0f, document.brackets[0].settings.GetAngulation());
}

TEST(BracketDragAngle, AngleAroundTheRingFromMinusTheFirstDirection)
{
    struct Case
    {
        Point mouse;
        float degrees;
    };
    // Centre at the origin, dir1 along x, dir2 along y, looking down z; the
    // degrees convert with 180 / 3.1415.
    const float quarter = 90.0f * 3.14159265f / 3.1415f;
    const Case cases[] = {
        {Point(-1, 0, 0), -90.0f},
        {Point(0, 2, 0), quarter - 90.0f},
        {Point(3, 0, 0), 2.0f * quarter - 90.0f},
        {Point(0, -1, 0), 360.0f - quarter - 90.0f},
    };
    const Matrix view;
    for (const Case& c : cases) {
        EXPECT_NEAR(c.degrees,
                    Vreo::Brackets::ComputeDragAngle(&view, Point(), Point(5, 0, 0), Point(0, 5, 0), c.mouse), 1e-3f)
            << c.mouse.x << ", " << c.mouse.y;
    }
}
