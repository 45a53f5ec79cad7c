// Attachments on a tooth: the fit to the surface with the critical points,
// and the mouse drag that slides an attachment over its tooth in one undo step.
#include "geometry/geometry.h"

#include "brackets/bracket.h"
#include "documentfixtures.h"
#include "geometry/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"
#include "platform/quillet/quillet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using ObjectTestSupport::SetMesh;
using Vreo::Brackets::Bracket;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

constexpr int32_t kToothCode = 0x0B00; // FDI 11, tooth index 0
constexpr int kShape = 3;
constexpr int kSize = 1;

// The labial face of the crown: proclined (the incisal edge 1.5 mm further
// out) and curved mesio-distally with radius 8 about x = 0.
float Labial(float x, float z)
{
    return 10.0f + 0.15f * (10.0f - z) - (8.0f - std::sqrt(64.0f - x * x));
}

float Lingual(float, float z)
{
    return 7.0f + 0.1f * z;
}

// The outward unit normal of the labial face.
Point LabialNormal(float x, float)
{
    Point n(x / std::sqrt(64.0f - x * x), 1.0f, 0.15f);
    n.Normalize();
    return n;
}

// A crown open at the gingiva (z = 10): lingual face, incisal strip (z = 0)
// and labial face, x from -4.25 to 4.25, wound outwards.
void MakeCrown(GeometryObject& tooth)
{
    std::vector<Point> positions;
    std::vector<std::vector<uint32_t>> faces;
    const int columns = 18; // no vertex on the mid-plane x = 0
    const auto x = [](int i) { return -4.25f + 0.5f * static_cast<float>(i); };
    // Rows from the lingual cervical end over the edge to the labial one.
    std::vector<std::pair<float, int>> rows; // z or strip position, face kind
    for (int k = 20; k >= 0; --k)
        rows.emplace_back(0.5f * static_cast<float>(k), 0);
    for (int k = 1; k < 4; ++k)
        rows.emplace_back(0.25f * static_cast<float>(k), 1);
    for (int k = 0; k <= 20; ++k)
        rows.emplace_back(0.5f * static_cast<float>(k), 2);
    for (const auto& row : rows) {
        for (int i = 0; i < columns; ++i) {
            const float px = x(i);
            if (row.second == 0)
                positions.emplace_back(px, Lingual(px, row.first), row.first);
            else if (row.second == 2)
                positions.emplace_back(px, Labial(px, row.first), row.first);
            else
                positions.emplace_back(px, Lingual(px, 0) + row.first * (Labial(px, 0) - Lingual(px, 0)), 0.0f);
        }
    }
    const auto outward = [](const Point& p) {
        if (p.z < 0.01f)
            return Point(0, 0, -1);
        return p.y > 9.0f ? Point(0, 1, 0) : Point(0, -1, 0);
    };
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int i = 0; i + 1 < columns; ++i) {
            const uint32_t a = static_cast<uint32_t>(r * columns + i);
            const uint32_t b = a + 1;
            const uint32_t c = a + columns;
            const uint32_t d = c + 1;
            for (std::vector<uint32_t> f : {std::vector<uint32_t>{a, b, d}, std::vector<uint32_t>{a, d, c}}) {
                const Point n = (positions[f[1]] - positions[f[0]]).Cross(positions[f[2]] - positions[f[0]]);
                const Point mid = (positions[f[0]] + positions[f[1]] + positions[f[2]]) * (1.0f / 3.0f);
                if (n.Dot(outward(mid)) < 0.0f)
                    std::swap(f[1], f[2]);
                faces.push_back(f);
            }
        }
    }
    SetMesh(tooth, positions, faces);
    tooth.RefreshMesh();
}

// Looks at the labial face from the front: view x = model x, view y = model
// z, depth from y.
Matrix FrontView()
{
    Matrix view;
    for (double& v : view.m)
        v = 0.0;
    view.m[0] = 1.0;   // x -> x
    view.m[9] = 1.0;   // z -> y
    view.m[6] = -0.01; // y -> depth
    view.m[15] = 1.0;
    return view;
}

// Signed distance of a point from the labial face along its normal (negative inside).
float AboveLabial(const Point& p)
{
    return (p.y - Labial(p.x, p.z)) * LabialNormal(p.x, p.z).y;
}

class AttachmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        Vreo::Platform::Quillet::AttachmentLibrary library;
        library.number = kShape;
        library.attachments.resize(2);
        // Four feet of a 3 x 2 mm attachment, on the tooth side of its frame.
        library.attachments[kSize].criticalPoints = {1, -1.5f, -1, 1, 1.5f, -1, 1, 1.5f, 1, 1, -1.5f, 1};
        Vreo::Platform::Quillet::InstalledAttachmentLibraries().push_back(library);
    }
    void TearDown() override
    {
        Vreo::Platform::Quillet::InstalledAttachmentLibraries().clear();
        ResetHistory();
    }

    // The crown with its bracket record (no derived axis) and an attachment
    // on it, selected, fitted at the given mesio-distal fraction.
    void Build(Document& document, float fraction)
    {
        tooth = AddObject(document, kToothCode);
        MakeCrown(*tooth);
        Bracket& record = document.brackets[0];
        record.settings.toothIndex = 0;
        record.settings.used = true;
        record.settings.referencePoints[0] = Point(-4, Labial(-4, 5), 5);
        record.settings.referencePoints[1] = Point(4, Labial(4, 5), 5);
        record.settings.referencePoints[2] = Point(0, Labial(0, 10), 10);
        record.settings.referencePoints[3] = Point(0, Labial(0, 0), 0);
        for (bool& set : record.settings.referencePointSet)
            set = true;
        record.settings.labValues[0] = fraction;
        record.settings.labValues[1] = 0.5f;
        record.settings.labValues[2] = 13.0f;

        attachment = AddObject(document, -(10 * kToothCode) - 1);
        SetCube(*attachment, Point(-0.5f, -0.5f, -0.5f));
        attachment->RefreshMesh();
        attachment->SetReferenceObject(attachment->GetTypeCode(), tooth);
        attachment->GetState().attachmentKind = 1;
        document.PlaceAttachmentOnTooth(tooth, attachment, true, true, false);
        Bracket& own = attachment->GetState().attachmentRecord;
        own.settings.libraryId = kShape;
        own.settings.bracketNumber = kSize;
        document.PlaceAttachmentOnTooth(tooth, attachment, false, true, false);
        document.parameters.objectSelectionMode = true;
        document.parameters.selectedObjectId = attachment->GetTypeCode();
        document.parameters.manipulationModes[0] = true;
    }

    // The attachment's handles at its centre: the cross arrow along x.
    Point ShowHandles()
    {
        const Point centre = Centre();
        attachment->GetState().rotationCentres[0] = centre;
        attachment->GetState().centreIndex = 0;
        attachment->axes.sagittal = Point(5, 0, 0);
        attachment->axes.axial = Point(0, 0, 5);
        attachment->axes.coronal = Point(0, 5, 0);
        return centre;
    }
    const Bracket& Record() const { return attachment->GetState().attachmentRecord; }
    // The critical points where the attachment's frame puts them.
    std::vector<Point> Feet() const
    {
        const Matrix frame = Record().GetBracketFrameMatrix();
        std::vector<Point> feet;
        for (const Point& c : {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)})
            feet.push_back(c.Transform(frame));
        return feet;
    }
    Point Centre() const
    {
        Point sum;
        for (const Point& p : Feet())
            sum = sum + p * 0.25f;
        return sum;
    }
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
    Vreo::Platform::Quillet::InstalledAttachmentLibraries()[0].attachments[kSize].criticalPoints = {1, 0, 0};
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

    // Two moves towards -x, then the release.
    Point last = press;
    for (int i = 1; i <= 2; ++i) {
        const Point current(press.x - 0.15f * static_cast<float>(i), press.y, 0);
        EXPECT_TRUE(document.DragAttachment(view, current, last));
        last = current;
        ExpectOnTheSurface("during the drag");
    }
    EXPECT_TRUE(document.EndAttachmentDrag());
    EXPECT_EQ(0, Record().pickedHandle);
    EXPECT_NEAR(0.8f, Record().settings.labValues[0], 1e-4f);
    EXPECT_NEAR(-2.4f, Centre().x, 0.3f);
    ExpectOnTheSurface("after the drag");
    // Square to a surface that now faces towards -x.
    EXPECT_GT(Inwards().x, 0.2f);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    const Matrix moved = Record().GetBracketFrameMatrix();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(placed, Record().GetBracketFrameMatrix());
    EXPECT_EQ(placed, attachment->GetState().movementMatrix);
    EXPECT_NEAR(0.5f, Record().settings.labValues[0], 1e-6f);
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
