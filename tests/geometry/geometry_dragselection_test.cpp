// The handle drags of the selection in the model document: translate,
// rotate, scale and pivot drags and the Alt wheel steps, each one undo step
// that one undo takes back, the conditions under which nothing moves, and
// the penetration records of a moved tooth.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// This value serves both as the type code of the added objects and as the selected id, which is
// how one selection covers several objects.
constexpr int32_t kLowerJaw = 0x10000;

// Top view in picking coordinates: (model) / 40, so the sagittal arrow of
// an item at the origin runs from (0, 0) to (0.5, 0) and the axial ring is
// the circle of radius 0.5.
Matrix TopView()
{
    // The factor 0.025 is 1/40, so a handle reaching 20 model units from the origin ends at 20 *
    // 0.025 = 0.5 in picking coordinates.
    Matrix m;
    m.Scale(0.025f, 0.025f, 0.025f);
    return m;
}

// Halfway along the arrow, clear of both its ends.
const Point kOnSagittalArrow(0.25f, 0.0f, 0.0f);
// On the ring because 0.3² + 0.4² = 0.25, the square of the radius 0.5.
const Point kOnAxialRing(0.3f, 0.4f, 0.0f);
// At distance 0.9 from the origin, outside the ring of radius 0.5 and off the sagittal arrow.
const Point kOffHandles(0.0f, -0.9f, 0.0f);

// Gives each test a document with two objects of one code, selected and in manipulation mode. The
// history is a single shared instance, so it is emptied on both sides of a test; otherwise steps
// left by one test would shift the counts of the next.
class DragSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        // Two objects of the lower jaw model's code: a drag moves both.
        jaw = AddObject(model, kLowerJaw);
        twin = AddObject(model, kLowerJaw);
        model.parameters.selectedObjectId = kLowerJaw;
        model.parameters.manipulationModes[0] = true;
    }
    // Runs while the model still exists, because fixture members are destroyed only after
    // TearDown.
    void TearDown() override { ResetHistory(); }

    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    // Elements 12, 13 and 14 of the matrix hold the x, y and z translation.
    static float X(const GeometryObject* object) { return float(object->GetMatrix().m[12]); }

    Document model{nullptr};
    GeometryObject* jaw = nullptr;
    GeometryObject* twin = nullptr;
};

TEST_F(DragSelectionTest, ATranslateDragMovesEveryLowerJawObjectAsOneUndoStep)
{
    // The last argument marks the first call of a drag. The pick stays the same while the third
    // argument is an increment, so the three calls add up to 2 + 3 - 1 = 4 along x.
    ASSERT_TRUE(model.DragSelection(TopView(), kOnSagittalArrow, Point(2, 0, 0), true));
    ASSERT_TRUE(model.DragSelection(TopView(), kOnSagittalArrow, Point(3, 1, 0), false));
    ASSERT_TRUE(model.DragSelection(TopView(), kOnSagittalArrow, Point(-1, 0, 0), false));
    EXPECT_FLOAT_EQ(X(jaw), 4.0f);
    EXPECT_FLOAT_EQ(X(twin), 4.0f);
    // Only the component along the arrow counts.
    EXPECT_FLOAT_EQ(float(jaw->GetMatrix().m[13]), 0.0f);
    EXPECT_TRUE(jaw->IsDragging());
    EXPECT_TRUE(model.drag.selectionMoved);
    // Until this call the drag stays open; it clears the dragging flags, and the three moves of
    // two objects count as a single step.
    model.EndSelectionDrag();
    EXPECT_FALSE(jaw->IsDragging());
    EXPECT_FALSE(model.drag.selectionMoved);
    EXPECT_EQ(Steps(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(X(jaw), 0.0f);
    EXPECT_FLOAT_EQ(X(twin), 0.0f);
    HistoryManager::Instance().Redo();
    // Redo brings back the total of the drag, not just its last increment.
    EXPECT_FLOAT_EQ(X(jaw), 4.0f);
}

TEST_F(DragSelectionTest, TheRecordOfThePressJoinsTheDragStep)
{
    // Items recorded at the press and the drag's own commands: one step.
    model.RecordItemsBeforeDrag(-1);
    ASSERT_TRUE(model.DragSelection(TopView(), kOnSagittalArrow, Point(2, 0, 0), true));
    model.EndSelectionDrag();
    EXPECT_EQ(Steps(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(X(jaw), 0.0f);
    // Zero steps after one undo shows that the record made at the press did not stay behind as a
    // step of its own.
    EXPECT_EQ(Steps(), 0u);
}

// One condition that refuses a drag. The change is applied to a document that is otherwise ready
// to be dragged, so a refusal can be put down to that one condition.
struct RefusedCase
{
    const char* what;
    std::function<void(Document&)> arrange;
    Point pick;
    bool wheelRefused; // the wheel needs no handle under the press
};

TEST_F(DragSelectionTest, NothingMovesWithoutAHandleOrWhenTheDragIsNotAllowed)
{
    const RefusedCase cases[] = {
        {"the press misses the handles", [](Document&) {}, kOffHandles, false},
        {"three plane points", [](Document& d) { d.parameters.pickedPoints.assign(3, Point()); }, kOnSagittalArrow,
         true},
        {"no manipulation permission",
         [](Document& d) {
             // Taken by reference, so that the write reaches the document and not a copy.
             for (bool& permission : d.drag.manipulationPermissions)
                 permission = false;
         },
         kOnSagittalArrow, true},
        {"an upper jaw model is not movable", [](Document& d) { d.parameters.selectedObjectId = 0x0; },
         kOnSagittalArrow, true},
        {"manipulation mode off", [](Document& d) { d.parameters.manipulationModes[0] = false; }, kOnSagittalArrow,
         false},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHistory();
        Document doc(nullptr);
        GeometryObject* object = AddObject(doc, kLowerJaw);
        // With an upper jaw object present, the case that selects 0x0 names an existing object,
        // and the refusal comes from its kind rather than from an empty selection.
        AddObject(doc, 0x0);
        doc.parameters.selectedObjectId = kLowerJaw;
        doc.parameters.manipulationModes[0] = true;
        // Must come after the default settings above, which would otherwise overwrite what the
        // case changes.
        c.arrange(doc);
        EXPECT_FALSE(doc.DragSelection(TopView(), c.pick, Point(2, 0, 0), true));
        // A follow-up call after a refused start must be refused as well.
        EXPECT_FALSE(doc.DragSelection(TopView(), c.pick, Point(2, 0, 0), false));
        EXPECT_FLOAT_EQ(float(object->GetMatrix().m[12]), 0.0f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        if (c.wheelRefused) {
            EXPECT_FALSE(doc.WheelTranslateSelection(1, 2));
            EXPECT_FALSE(doc.WheelRotateSelection(32, 2));
            // Compares the whole matrix, since a rotation about the origin would leave the
            // translation in element 12 at zero.
            EXPECT_TRUE(object->GetMatrix() == Matrix());
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        }
    }
}

TEST_F(DragSelectionTest, ARingDragTurnsAboutTheAxisAsOneStep)
{
    // Previous and current point are equal, so the first call starts the drag without turning
    // anything.
    ASSERT_TRUE(model.RotateSelection(TopView(), kOnAxialRing, kOnAxialRing, Point(), true));
    // A quarter turn along the ring.
    ASSERT_TRUE(model.RotateSelection(TopView(), kOnAxialRing, Point(-0.4f, 0.3f, 0.0f), Point(), false));
    model.EndSelectionDrag();
    // The probe point must keep its length of 10 and its z, which fits a turn about the z axis. A
    // |y| above 5 means more than 30 degrees away from the x axis, as 10 * sin(30°) = 5; neither
    // the exact angle nor the sense of the turn is fixed here.
    const Point turned = Point(10, 0, 0).Transform(jaw->GetMatrix());
    EXPECT_NEAR(std::hypot(turned.x, turned.y), 10.0f, 1e-3f);
    EXPECT_GT(std::fabs(turned.y), 5.0f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-3f);
    EXPECT_EQ(Steps(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(jaw->GetMatrix() == Matrix());
}

TEST_F(DragSelectionTest, ScaleAndPivotDragsAreOneStepEach)
{
    // An increment of 2 gives 1 + 0.05 * 2 = 1.1.
    ASSERT_TRUE(model.ScaleSelection(TopView(), kOnSagittalArrow, Point(2, 0, 0), true));
    // 1 + 0.05 per millimetre along the sagittal arrow.
    EXPECT_NEAR(jaw->GetScaleMatrix().m[0], 1.1, 1e-5);
    // The step is already counted here, before any call that ends a drag.
    EXPECT_EQ(Steps(), 1u);

    ASSERT_TRUE(model.DragPivot(TopView(), kOnSagittalArrow, Point(2, 0, 0), true));
    // The increments 2 and 1 add up to 3, and the 5 along y is dropped.
    ASSERT_TRUE(model.DragPivot(TopView(), kOnSagittalArrow, Point(1, 5, 0), false));
    // Along the grabbed arrow only; the readout loses what X gains.
    EXPECT_FLOAT_EQ(jaw->GetState().GetCurrentRotationCentre().x, 3.0f);
    EXPECT_FLOAT_EQ(jaw->GetState().GetCurrentRotationCentre().y, 0.0f);
    EXPECT_FLOAT_EQ(jaw->drag.dragDistance, -3.0f);
    EXPECT_EQ(model.GetPickedHandleMask(), 1);
    model.EndPivotDrag();
    EXPECT_FALSE(jaw->IsDragging());
    EXPECT_EQ(Steps(), 2u);
    // Undo runs backwards: the pivot drag is taken back first, the scale second.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(jaw->GetState().GetCurrentRotationCentre().x, 0.0f);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(jaw->GetScaleMatrix() == Matrix());
}

TEST_F(DragSelectionTest, WheelStepsMoveWholeMillimetresAndTurnTwentiethsOfADegree)
{
    // The first argument is a handle bit, the second a signed number of notches: bit 1 is the
    // sagittal arrow, 4 the axial arrow and 32 a ring.
    ASSERT_TRUE(model.WheelTranslateSelection(1, 3));
    EXPECT_FLOAT_EQ(X(jaw), 3.0f);
    ASSERT_TRUE(model.WheelTranslateSelection(4, -2));
    // The axial handle axis points along -z.
    EXPECT_FLOAT_EQ(float(jaw->GetMatrix().m[14]), 2.0f);
    // Unlike the calls of one drag, two wheel calls make two steps.
    EXPECT_EQ(Steps(), 2u);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(jaw->GetMatrix() == Matrix());

    // An arrow bit does not turn; a ring turns 0.05 degrees per notch.
    EXPECT_FALSE(model.WheelRotateSelection(1, 20));
    // 20 notches * 0.05 = 1 degree, measured below without regard to its sign.
    ASSERT_TRUE(model.WheelRotateSelection(32, 20));
    const Point turned = Point(100, 0, 0).Transform(jaw->GetMatrix());
    EXPECT_NEAR(std::fabs(std::atan2(turned.y, turned.x)) * 180.0 / 3.14159265, 1.0, 0.01);
    // A wheel step leaves no drag open, so no end call follows it.
    EXPECT_FALSE(jaw->IsDragging());
}

float g_depth = 0.0f;
std::pair<int32_t, int32_t> g_measured;

// Stands in for the real depth measurement: it returns the depth set by the test whatever the
// meshes are, and keeps the type codes of the latest pair in argument order. Plain globals carry
// the data because a free function has no captures.
float FakeDepth(GeometryObject* first, GeometryObject* second)
{
    g_measured = {first->GetTypeCode(), second->GetTypeCode()};
    return g_depth;
}

// Moves one tooth through overlap, gap and overlap in the same document, so the second case must
// drop the entry stored by the first and the third must store it again.
TEST(ToothCollisionsTest, PenetrationRecordsKeepTheDepthsOfTouchingNeighbours)
{
    ResetHistory();
    Document doc(nullptr);
    GeometryObject* tooth12 = AddObject(doc, 0x0C00);
    GeometryObject* tooth11 = AddObject(doc, 0x0B00);
    GeometryObject* far = AddObject(doc, 0x1500);
    GeometryObject* lower = AddObject(doc, 0x11F00);
    SetCube(*tooth12, Point(0, 0, 0), 2.0f);
    // The offset of 1.5 is below the cube's 2.0, so this tooth overlaps its neighbour at the
    // origin, while the one at 30 is well clear.
    SetCube(*tooth11, Point(1.5f, 0, 0), 2.0f);
    SetCube(*far, Point(30, 0, 0), 2.0f);
    // Overlaps both teeth in space, so only its jaw can rule it out.
    SetCube(*lower, Point(0.5f, 0, 0), 2.0f); // other jaw: no neighbour
    for (GeometryObject* object : doc.objects)
        object->RefreshMesh();
    Document::SetPenetrationDepthFunction(&FakeDepth);

    struct Case
    {
        const char* what;
        float depth;
        bool stored;
    };
    // A negative depth means overlap and is stored; a positive one is a gap and leaves the depths
    // empty.
    const Case cases[] = {{"overlapping", -0.4f, true}, {"apart", 0.3f, false}, {"overlapping again", -0.1f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_depth = c.depth;
        ASSERT_TRUE(doc.UpdateToothCollisions(tooth11));
        // The count stays at one over the three passes: the record of the current matrix set is
        // used again, not added anew.
        ASSERT_EQ(doc.penetrationRecords.size(), 1u);
        const auto& depths = doc.penetrationRecords.front().depths;
        EXPECT_EQ(doc.penetrationRecords.front().matrixSetId, doc.GetCurrentMatrixSetId());
        // The pair is measured with 0x0C00 first although the other tooth is the one passed in,
        // while the key looked up below has the smaller code first.
        EXPECT_EQ(g_measured, std::make_pair(0x0C00, 0x0B00));
        // Stops the test on a wrong size, before the lookup with at(), which throws for a missing
        // key.
        ASSERT_EQ(depths.size(), c.stored ? 1u : 0u);
        if (c.stored) {
            EXPECT_FLOAT_EQ(depths.at({0x0B00, 0x0C00}), c.depth);
        }
    }
    // A reference copy and an object that is no tooth are not measured.
    far->SetReferenceObject(0x1500, tooth11);
    EXPECT_FALSE(doc.UpdateToothCollisions(far));
    EXPECT_FALSE(doc.UpdateToothCollisions(nullptr));
    // Updating the records adds nothing to the undo history.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    // The function is set on the class, not on this document, so it would otherwise outlast the
    // test.
    Document::SetPenetrationDepthFunction(nullptr);
}

} // namespace
