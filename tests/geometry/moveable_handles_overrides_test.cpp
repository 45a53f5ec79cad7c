// The handle operations on real mesh objects and groups of a model document:
// the hit tests only in object-manipulation mode, the group keeping its
// answer, the mandible matrices an object asks its document for, and drags
// and moves of a group undone through the objects' and groups' own commands.
#include "documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::Moveable;
using Vreo::Geometry::MoveableState;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Math::Vector;
using Document = Vreo::Geometry::Geometry;

namespace {

constexpr int32_t kLowerJawModel = 0x10000;
constexpr int32_t kLowerGingiva = 0x10700;
// The tooth number sits in the bits from 8 up, and 0x10000 is added for the lower jaw: tooth 41
// gives 0x12900, while upper tooth 11 without that bit is 0xB00.
constexpr int32_t kLowerTooth41 = 0x10000 + (41 << 8);
constexpr int32_t kUpperTooth11 = 11 << 8;

// Top view, model millimetres / 40 about the origin: the sagittal arrow runs
// from (0, 0) to (0.5, 0), the coronal arrow up the y axis.
Matrix TopView()
{
    Matrix m;
    m.Scale(0.025f, 0.025f, 0.025f);
    return m;
}

// Each axis is 20 mm long, so TopView shows the sagittal and coronal arrows with length 0.5. The
// axial one points along the line of sight and shrinks to the origin.
void SetHandleAxes(Moveable& item)
{
    item.axes.sagittal = Point(20, 0, 0);
    item.axes.coronal = Point(0, 20, 0);
    item.axes.axial = Point(0, 0, 20);
}

using TestSupport::ExpectMatrixEq;
using TestSupport::ExpectPointEq;

// For matrices that come out of several float products, such as a turn by 90 degrees, where exact
// equality would fail on rounding.
void ExpectMatrixNear(const Matrix& actual, const Matrix& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], 1e-5) << "element " << i;
}

// The placement fields of the state, exactly.
void ExpectPlacementEq(const MoveableState& a, const MoveableState& b)
{
    // Exact equality is meant here: undo has to bring the stored values back. Reversing a move by
    // calculation could leave rounding errors that these checks would catch.
    ExpectMatrixEq(a.movementMatrix, b.movementMatrix);
    ExpectMatrixEq(a.localMatrix, b.localMatrix);
    ExpectMatrixEq(a.scaleMatrix, b.scaleMatrix);
    ExpectPointEq(a.rotationCentres[0], b.rotationCentres[0]);
    ExpectPointEq(a.rotationCentres[1], b.rotationCentres[1]);
    ExpectPointEq(a.sagittalAxis, b.sagittalAxis);
    ExpectPointEq(a.axialAxis, b.axialAxis);
    ExpectPointEq(a.coronalAxis, b.coronalAxis);
    EXPECT_EQ(a.sagittalDistance, b.sagittalDistance);
    EXPECT_EQ(a.coronalDistance, b.coronalDistance);
    EXPECT_EQ(a.axialDistance, b.axialDistance);
    EXPECT_EQ(a.pickedRingAngle, b.pickedRingAngle);
    EXPECT_EQ(a.groupId, b.groupId);
}

using TestSupport::Translation;

class MoveableHandlesOverridesTest : public testing::Test
{
protected:
    // The history is one instance shared by all tests, so it is reset before each one, and a test
    // may then count steps from zero. TearDown runs before the fixture's members are destroyed, so
    // the second reset happens while the document still exists.
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    void SetManipulation(bool first, bool second)
    {
        document.parameters.manipulationModes[0] = first;
        document.parameters.manipulationModes[1] = second;
    }

    Document document{nullptr};
};

TEST_F(MoveableHandlesOverridesTest, ObjectHitTestsAnswerOnlyInManipulationMode)
{
    GeometryObject* object = DocumentTest::AddObject(document, kUpperTooth11);
    SetHandleAxes(*object);
    // 0.25 is 10 mm, halfway along the sagittal arrow.
    const Point onArrow(0.25f, 0, 0);
    // From above, the coronal ring is seen edge-on as a line along x through the centre. The point
    // lies left of the origin, where no arrow runs, so only the ring can answer.
    const Point onCoronalRing(-0.25f, 0, 0);
    const struct {
        bool first;
        bool second;
        uint32_t handles;
        // Either flag alone is enough to switch the handles on; only the row with both off expects
        // 0.
        uint32_t axisHandles;
    } cases[] = {{false, false, 0, 0}, {true, false, 1, 1}, {false, true, 1, 1}, {true, true, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.second);
        SetManipulation(c.first, c.second);
        EXPECT_EQ(object->HitTestHandles(TopView(), onArrow, true), c.handles);
        EXPECT_EQ(object->HitTestAxisHandles(TopView(), onArrow, false), c.axisHandles);
        EXPECT_EQ(object->HitTestAxisHandles(TopView(), onCoronalRing, true), c.axisHandles != 0 ? 16u : 0u);
        // The object does not keep the answer.
        EXPECT_EQ(object->drag.pickedHandle, 0u);
    }

    // Without a document there is no manipulation mode.
    GeometryObject detached(nullptr, false);
    // With the axes set, the zeros below come from the missing document and not from handles
    // without length.
    SetHandleAxes(detached);
    EXPECT_EQ(detached.HitTestHandles(TopView(), onArrow, true), 0u);
    EXPECT_EQ(detached.HitTestAxisHandles(TopView(), onArrow, true), 0u);
}

TEST_F(MoveableHandlesOverridesTest, GroupHitTestKeepsItsAnswerAsThePickedHandle)
{
    GeometryGroup* group = DocumentTest::AddGroup(document, 5);
    SetHandleAxes(*group);
    // A stale value is planted first, so the test can tell a group that writes 0 from one that
    // leaves the field alone. The document's modes still have their start values, which count as
    // off.
    group->drag.pickedHandle = 32;
    EXPECT_EQ(group->HitTestHandles(TopView(), Point(0.25f, 0, 0), true), 0u);
    EXPECT_EQ(group->drag.pickedHandle, 0u);

    SetManipulation(false, true);
    EXPECT_EQ(group->HitTestHandles(TopView(), Point(0.25f, 0, 0), true), 1u);
    EXPECT_EQ(group->drag.pickedHandle, 1u);
    // The point (0.3, 0.4) is 0.5 from the centre, which is 20 mm, so it lies on the ring that
    // faces the viewer.
    EXPECT_EQ(group->HitTestHandles(TopView(), Point(0.3f, 0.4f, 0), true), 32u);
    EXPECT_EQ(group->drag.pickedHandle, 32u);
    // A miss counts as an answer too: it must clear the 32 kept from the call before.
    EXPECT_EQ(group->HitTestHandles(TopView(), Point(3, 3, 0), true), 0u);
    EXPECT_EQ(group->drag.pickedHandle, 0u);
}

TEST_F(MoveableHandlesOverridesTest, ObjectsAskTheirDocumentForTheMandible)
{
    // The tooth is added before the jaw parts, so its answers below must change although the
    // object itself is not touched again.
    GeometryObject* tooth = DocumentTest::AddObject(document, kLowerTooth41);
    // Identity without a lower jaw model or gingiva.
    ExpectMatrixEq(tooth->GetMandibleMatrix(), Matrix());
    ExpectMatrixEq(tooth->GetMandibleRotation(), Matrix());

    // Model and gingiva get different matrices, which shows where each answer comes from: the
    // movement from the model, added first, and the turn from the gingiva.
    GeometryObject* model = DocumentTest::AddObject(document, kLowerJawModel);
    model->SetMatrix(Translation(8, 0, 0));
    GeometryObject* gingiva = DocumentTest::AddObject(document, kLowerGingiva);
    Matrix turned = Translation(5, 5, 5);
    turned.RotateZ(90);
    gingiva->SetMatrix(turned);

    // The movement matrix of the first lower jaw model or gingiva ...
    ExpectMatrixEq(tooth->GetMandibleMatrix(), Translation(8, 0, 0));
    // ... and the turn of the first lower gingiva, without its translation.
    Matrix rotation;
    rotation.RotateZ(90);
    ExpectMatrixEq(tooth->GetMandibleRotation(), rotation);

    // A lower tooth follows the mandible: its handles sit at the carried centre.
    ASSERT_TRUE(tooth->FollowsMandible());
    SetHandleAxes(*tooth);
    SetManipulation(true, false);
    // The tooth's own centre is the origin, so the carried centre equals the model's shift of 8
    // mm, or 0.2 in the view.
    ExpectPointEq(tooth->GetHandleCentre(), Point(8, 0, 0));
    // The arrow now runs from 0.2 to 0.7, so 0.6 hits it and 0.1 falls before its start. It still
    // points along x, so the gingiva's quarter turn does not turn the handle axes.
    EXPECT_EQ(tooth->HitTestHandles(TopView(), Point(0.6f, 0, 0), false), 1u);
    EXPECT_EQ(tooth->HitTestHandles(TopView(), Point(0.1f, 0, 0), false), 0u);

    // An upper tooth does not.
    GeometryObject* upper = DocumentTest::AddObject(document, kUpperTooth11);
    SetHandleAxes(*upper);
    ExpectPointEq(upper->GetHandleCentre(), Point());
    // The same point that missed on the lower tooth hits here, because this arrow starts at the
    // origin.
    EXPECT_EQ(upper->HitTestHandles(TopView(), Point(0.1f, 0, 0), false), 1u);
}

TEST_F(MoveableHandlesOverridesTest, GroupDragAlongAnArrowIsOneUndoStepForAllMembers)
{
    SetManipulation(true, false);
    GeometryGroup* group = DocumentTest::AddGroup(document, 5);
    GeometryObject* first = DocumentTest::AddObject(document, kUpperTooth11, 5);
    GeometryObject* second = DocumentTest::AddObject(document, kUpperTooth11 + 0x100, 5);
    SetHandleAxes(*group);
    // One member starts with a shifted matrix, the other with only a shifted rotation centre, so
    // both kinds of placement are seen to follow the group.
    first->SetMatrix(Translation(1, 2, 3));
    second->GetState().rotationCentres[0] = Point(4, 4, 4);
    // These are copies, not references, so they keep the values from before the drag.
    const MoveableState groupBefore = group->GetState();
    const MoveableState firstBefore = first->GetState();
    const MoveableState secondBefore = second->GetState();
    const size_t steps = HistoryManager::Instance().GetUndoCount();

    // Only the part along the arrow counts: (3, 1, 1) moves 3 mm and (2, 1, 1) another 2 mm. After
    // the first call the arrow starts at 0.075, so the unchanged pick point 0.25 still lies on it.
    group->DragAlongHandle(TopView(), Point(0.25f, 0, 0), Vector(3, 1, 1), true, nullptr, false);
    group->DragAlongHandle(TopView(), Point(0.25f, 0, 0), Vector(2, 1, 1), false, nullptr, false);

    EXPECT_EQ(group->drag.pickedHandle, 1u);
    EXPECT_FLOAT_EQ(group->GetState().sagittalDistance, 5.0f);
    ExpectMatrixNear(group->GetMatrix(), Translation(5, 0, 0));
    // The members take over the group's 5 mm: x goes from 1 to 6 here, and the second member's
    // rotation centre goes from 4 to 9.
    ExpectMatrixNear(first->GetMatrix(), Translation(6, 2, 3));
    ExpectMatrixNear(second->GetMatrix(), Translation(5, 0, 0));
    EXPECT_FLOAT_EQ(second->GetState().rotationCentres[0].x, 9.0f);
    EXPECT_FLOAT_EQ(first->drag.dragDistance, 5.0f);
    // The first call passes true and the second false; together they must add a single step, so
    // one Undo below restores the group and both members.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);

    HistoryManager::Instance().Undo();
    ExpectPlacementEq(group->GetState(), groupBefore);
    ExpectPlacementEq(first->GetState(), firstBefore);
    ExpectPlacementEq(second->GetState(), secondBefore);
    HistoryManager::Instance().Redo();
    ExpectMatrixNear(first->GetMatrix(), Translation(6, 2, 3));
}

TEST_F(MoveableHandlesOverridesTest, GroupTranslateRotateAndScaleUndoThroughTheirCommands)
{
    GeometryGroup* group = DocumentTest::AddGroup(document, 7);
    GeometryObject* member = DocumentTest::AddObject(document, kUpperTooth11, 7);
    SetHandleAxes(*group);
    group->GetState().rotationCentres[0] = Point(1, 1, 1);
    member->SetMatrix(Translation(0, 0, 2));
    const MoveableState groupBefore = group->GetState();
    const MoveableState memberBefore = member->GetState();

    group->Translate(Vector(1, 2, 3), true, nullptr, false);
    group->RotateByAngles(Point(0, 0, 90), true, nullptr, false);
    // Set by hand because no hit test or drag has picked a handle here. The manipulation modes are
    // not switched on either, so the three moves do not depend on them.
    group->drag.pickedHandle = 4;
    group->Scale(Matrix(), Point(), Vector(0, 0, 10), true, nullptr, false);
    // An absolute count, which relies on the reset in SetUp: three calls that pass true, one step
    // each.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);

    // Translated, then turned about the moved centre (2, 3, 4).
    Matrix expected;
    // The call written last acts first on a point. The member's origin goes to (0, 0, 2), then to
    // (1, 2, 5), and the quarter turn about (2, 3, 4) takes it to (3, 2, 5).
    expected.Translate(2, 3, 4);
    expected.RotateZ(90);
    expected.Translate(-2, -3, -4);
    expected.Translate(1, 2, 3);
    expected.Translate(0, 0, 2);
    ExpectMatrixNear(member->GetMatrix(), expected);
    float sx = 0, sy = 0, sz = 0;
    // The scale is kept in a matrix of its own, which is why the movement matrix above shows no
    // trace of it. A drag of 10 with an axis of 20 is expected to stretch z to 1.5.
    member->GetScaleMatrix().GetScales(sx, sy, sz);
    EXPECT_FLOAT_EQ(sz, 1.5f);

    for (int i = 0; i < 3; ++i)
        HistoryManager::Instance().Undo();
    ExpectPlacementEq(group->GetState(), groupBefore);
    ExpectPlacementEq(member->GetState(), memberBefore);
}

} // namespace
