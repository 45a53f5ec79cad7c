// Item3D and Moveable through a small item class that records its state with
// a real undo command, and a group form of it that walks its members.
#include "scene/duplicaterequest.h"
#include "scene/moveable.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/historyupdatenotifier.h"
#include "math/moveablestate.h"
#include "moveablefixtures.h"
#include "support/recordingupdatelistener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Vreo::Geometry::DuplicateRequest;
using Vreo::Geometry::Item3D;
using Vreo::Geometry::Moveable;
using Vreo::Geometry::MoveableState;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

using Item = MoveableFixtures::RecordingItem;
using Listener = TestSupport::RecordingUpdateListener;

// Fixture for tests that reach the process-wide history manager and update notifier. Both
// singletons outlive a single test, so they are reset around each one; otherwise undo counts and
// recorded notifications would depend on which tests ran before.
class MoveableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Vreo::History::HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
        // The listener is attached last, after queued updates are dropped, so nothing left over
        // from an earlier test can land in its record.
        Vreo::History::HistoryUpdateNotifier::Instance().SetListener(&listener);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        // The listener is a member of this fixture and dies with it, so the notifier has to let go
        // of the pointer here or it would be left dangling.
        Vreo::History::HistoryUpdateNotifier::Instance().SetListener(nullptr);
    }

    // A group holding an object and a nested group with one object.
    void BuildTree()
    {
        // Member order matters: the walk follows it, and the depth-first test expects object
        // before nested. Until this runs, the four items are unconnected.
        group.members = {&object, &nested};
        nested.members = {&nestedObject};
    }

    // Declared ahead of the items because their initialisers take its address. Members are
    // destroyed in reverse order, so it also outlives them.
    std::vector<std::string> log;
    Listener listener;
    Item group{"group", &log};
    Item object{"object", &log};
    Item nested{"nested", &log};
    Item nestedObject{"nestedObject", &log};
};

// Compares all 16 elements and uses EXPECT, not ASSERT, so one call reports each differing element
// with its index.
void ExpectMatrixEq(const Matrix& actual, const Matrix& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(actual.m[i], expected.m[i]) << "element " << i;
}

// Uses an absolute tolerance of 1e-5 per coordinate, which leaves room for rounding in transformed
// points.
void ExpectPointNear(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

} // namespace

TEST(MoveableState, Defaults)
{
    const MoveableState s;
    EXPECT_EQ(s.groupId, -1);
    ExpectMatrixEq(s.movementMatrix, Matrix());
    ExpectMatrixEq(s.localMatrix, Matrix());
    ExpectMatrixEq(s.scaleMatrix, Matrix());
    // Covers both rotation centre slots, since centreIndex may select either one.
    for (const Point& p : {s.sagittalAxis, s.axialAxis, s.coronalAxis, s.rotationCentres[0], s.rotationCentres[1],
                           s.referencePoint})
        ExpectPointNear(p, Point());
    EXPECT_EQ(s.sagittalDistance, 0.0f);
    EXPECT_EQ(s.axialDistance, 0.0f);
    EXPECT_EQ(s.coronalDistance, 0.0f);
    EXPECT_EQ(s.centreIndex, 0);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.color, Vreo::Math::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(s.followsIndirectMatrix);
    EXPECT_FALSE(s.locked);
    EXPECT_TRUE(s.movable);
}

TEST(MoveableState, CopyIsWholeAndSetMatrixTouchesOnlyTheMovement)
{
    MoveableState s;
    s.groupId = 7;
    // The centre goes into slot 1 and centreIndex is set to 1 to match. With the default index 0,
    // GetCurrentRotationCentre would give the untouched slot 0 and the check on the copy would
    // fail.
    s.rotationCentres[1] = Point(1, 2, 3);
    s.centreIndex = 1;
    s.color = Vreo::Math::Color(0.1f, 0.2f, 0.3f, 0.4f);
    s.locked = true;
    Matrix m;
    m.Translate(4, 5, 6);
    s.SetMatrix(m);

    const MoveableState copy = s;
    EXPECT_EQ(copy.groupId, 7);
    ExpectPointNear(copy.GetCurrentRotationCentre(), Point(1, 2, 3));
    EXPECT_EQ(copy.color, s.color);
    EXPECT_TRUE(copy.locked);
    ExpectMatrixEq(copy.movementMatrix, m);
    // SetMatrix was the only matrix call, so a scale still at its default shows that it wrote
    // nothing but movementMatrix.
    ExpectMatrixEq(copy.scaleMatrix, Matrix());
}

TEST_F(MoveableTest, NewItemHasTheBaseAnswers)
{
    Item item("item");
    EXPECT_EQ(item.GetGeometry(), nullptr);
    EXPECT_FALSE(item.IsDragging());
    EXPECT_EQ(item.drag.pickedHandle, 0u);
    EXPECT_EQ(item.longAxisAngle, 0.0f);
    ExpectPointNear(item.axes.axial, Point());
    ExpectPointNear(item.axes.sagittal, Point());
    ExpectPointNear(item.axes.coronal, Point());
    ExpectMatrixEq(item.GetTransform(), Matrix());
    ExpectMatrixEq(item.GetParentTransform(), Matrix());
    ExpectPointNear(item.GetLocalCentre(), Point());
    ExpectPointNear(item.GetPivotPoint(), Point());
    EXPECT_FALSE(item.FollowsMandible());
    EXPECT_TRUE(item.IsVisible());
    EXPECT_TRUE(item.IsMovable());
    EXPECT_FALSE(item.IsLocked());
    // The base item is the state record of the subclass.
    EXPECT_EQ(&item.GetState(), &item.state);
    // The cast selects the const access path. Comparing addresses rather than values proves that a
    // reference to the same record is returned, not a copy.
    EXPECT_EQ(&static_cast<const Item&>(item).GetState(), &item.state);

    std::vector<Moveable*> created;
    DuplicateRequest request;
    request.createdItems = &created;
    // The qualified name bypasses virtual dispatch, so the base version runs whatever the subclass
    // does. It must return null and leave the caller's list empty.
    EXPECT_EQ(item.Moveable::Duplicate(request), nullptr);
    EXPECT_TRUE(created.empty());
}

TEST_F(MoveableTest, GroupMembershipByGroupId)
{
    // Only -1 means ungrouped. The other negative ids, -6 and -2, still count as membership, so a
    // test for a negative id would be wrong; of these values only -6 is top level.
    const struct {
        int32_t groupId;
        bool inGroup;
        bool topLevel;
    } cases[] = {{-1, false, false}, {-6, true, true}, {0, true, false}, {5, true, false}, {-2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groupId);
        Item item("item");
        item.state.groupId = c.groupId;
        EXPECT_EQ(item.GetGroupId(), c.groupId);
        EXPECT_EQ(item.IsInGroup(), c.inGroup);
        EXPECT_EQ(item.IsInTopLevelGroup(), c.topLevel);
        item.ClearGroupId();
        EXPECT_EQ(item.GetGroupId(), -1);
        EXPECT_FALSE(item.IsInGroup());
    }
}

TEST_F(MoveableTest, TransformIsMovementThenScale)
{
    Item item("item");
    Matrix scale;
    scale.Scale(2, 2, 2);
    item.SetScaleMatrix(scale);
    ExpectMatrixEq(item.GetScaleMatrix(), scale);
    ExpectPointNear(Point(1, 2, 3).Transform(item.GetTransform()), Point(2, 4, 6));

    // The scale acts first, in the item's own frame; the movement places the result.
    Matrix movement;
    movement.Translate(10, 0, 0);
    item.SetMatrix(movement);
    ExpectMatrixEq(item.GetMatrix(), movement);
    // Traced: (1, 2, 3) scaled by 2 is (2, 4, 6), then moved by 10 in x gives (12, 4, 6). The
    // opposite order would scale the offset too and give x = 22.
    ExpectPointNear(Point(1, 2, 3).Transform(item.GetTransform()), Point(12, 4, 6));
    // The plain setters bypass history: neither the item nor the manager has recorded anything.
    EXPECT_EQ(item.recordCount, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(MoveableTest, SetMatrixWithHistoryRecordsTheOldMatrix)
{
    Item item("item");
    Matrix first;
    first.Translate(1, 2, 3);
    item.SetMatrix(first);
    Matrix second;
    second.RotateZ(30);
    // A null set makes the call add its own undo step.
    item.SetMatrixWithHistory(second, nullptr);
    ExpectMatrixEq(item.GetMatrix(), second);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    ExpectMatrixEq(item.GetMatrix(), first);
    HistoryManager::Instance().Redo();
    ExpectMatrixEq(item.GetMatrix(), second);

    // With a set the command goes there and no step is made.
    HistorySet set;
    item.SetMatrixWithHistory(first, &set);
    EXPECT_EQ(set.GetCount(), 1u);
    // Still 1, the step from the first call: the manager did not see the second change.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

TEST_F(MoveableTest, SetMovableStoresWithoutHistory)
{
    Item item("item", &log);
    item.SetMovable(false);
    EXPECT_FALSE(item.IsMovable());
    EXPECT_EQ(item.recordCount, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(MoveableTest, EndDragClearsBothFlagsAndThePickedHandle)
{
    Item item("item");
    // IsDragging must hold when either flag is set, so each is tried alone and then both. The
    // handle gets a nonzero value so that its reset to 0 can be seen.
    const struct {
        bool dragging;
        bool rotating;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        item.drag.dragging = c.dragging;
        item.drag.rotating = c.rotating;
        item.drag.pickedHandle = 32;
        EXPECT_TRUE(item.IsDragging());
        item.EndDrag();
        EXPECT_FALSE(item.IsDragging());
        EXPECT_FALSE(item.drag.dragging);
        EXPECT_FALSE(item.drag.rotating);
        EXPECT_EQ(item.drag.pickedHandle, 0u);
    }
}

TEST_F(MoveableTest, ForEachVisitsGroupThenMembersDepthFirst)
{
    BuildTree();
    std::vector<std::string> visited;
    group.ForEach([&visited](Item3D* item) { visited.push_back(static_cast<Item*>(item)->name); });
    EXPECT_EQ(visited, (std::vector<std::string>{"group", "object", "nested", "nestedObject"}));

    // The base walk reaches only the item itself.
    visited.clear();
    // Qualifying the call skips the group's override, which is what descends into members.
    group.Item3D::ForEach([&visited](Item3D* item) { visited.push_back(static_cast<Item*>(item)->name); });
    EXPECT_EQ(visited, (std::vector<std::string>{"group"}));

    // Calling an empty std::function throws, and the walk lets that exception through to the
    // caller.
    EXPECT_THROW(object.ForEach(std::function<void(Item3D*)>()), std::bad_function_call);
}

TEST_F(MoveableTest, SetVisibleToTheCurrentValueDoesNothing)
{
    BuildTree();
    // Items start visible, so this asks for no change. Both the null-set path and the caller's-set
    // path must return before recording or notifying.
    group.SetVisible(true, nullptr);
    HistorySet set;
    group.SetVisible(true, &set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(group.recordCount + object.recordCount, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(MoveableTest, HidingAGroupIsOneUndoStepForAllMembers)
{
    BuildTree();
    group.SetVisible(false, nullptr);

    for (Item* item : {&group, &object, &nested, &nestedObject}) {
        EXPECT_FALSE(item->IsVisible()) << item->name;
        EXPECT_EQ(item->recordCount, 1) << item->name;
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    // Four items recorded their state, yet the notifications appear once and only for the group
    // the call was made on. The comparison also fixes their order.
    EXPECT_EQ(log, (std::vector<std::string>{"group modified", "group objects", "group components"}));

    HistoryManager::Instance().Undo();
    for (Item* item : {&group, &object, &nested, &nestedObject})
        EXPECT_TRUE(item->IsVisible()) << item->name;
    HistoryManager::Instance().Redo();
    for (Item* item : {&group, &object, &nested, &nestedObject})
        EXPECT_FALSE(item->IsVisible()) << item->name;
}

TEST_F(MoveableTest, SetVisibleWithASetRecordsIntoItAndLeavesNotifyingToTheCaller)
{
    BuildTree();
    HistorySet set;
    nested.SetVisible(false, &set);
    EXPECT_FALSE(nested.IsVisible());
    EXPECT_FALSE(nestedObject.IsVisible());
    EXPECT_TRUE(group.IsVisible());
    EXPECT_TRUE(object.IsVisible());
    // Two commands, one each for nested and nestedObject; the parent group and its other member
    // stay out of it.
    EXPECT_EQ(set.GetCount(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_TRUE(log.empty());

    // The commands hold the state from before the change, so executing the set brings both items
    // back to visible.
    set.Execute();
    EXPECT_TRUE(nested.IsVisible());
    EXPECT_TRUE(nestedObject.IsVisible());
}

TEST_F(MoveableTest, SetLockedForAllIsOneStepEvenWithoutAChange)
{
    BuildTree();
    // The second true changes nothing but must still add a step, unlike SetVisible, which ignores
    // a call with the current value.
    for (bool locked : {true, true, false}) {
        SCOPED_TRACE(locked);
        const size_t before = HistoryManager::Instance().GetUndoCount();
        // Emptied on each pass so that the check below sees only the updates of this call.
        listener.kinds.clear();
        group.SetLockedForAll(locked);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
        for (Item* item : {&group, &object, &nested, &nestedObject})
            EXPECT_EQ(item->IsLocked(), locked) << item->name;
        // Components (0) and objects repaint (5), each once, when the scope ends.
        EXPECT_EQ(listener.kinds, (std::vector<int>{0, 5}));
    }
    EXPECT_TRUE(log.empty());

    // The last step unlocked everything; its undo locks all again.
    HistoryManager::Instance().Undo();
    for (Item* item : {&group, &object, &nested, &nestedObject})
        EXPECT_TRUE(item->IsLocked()) << item->name;
}

TEST_F(MoveableTest, SetLockedForAllInsideAnOuterScopeJoinsItsStep)
{
    BuildTree();
    {
        // While this object lives, the inner calls add their commands to it. The braces end its
        // lifetime, and that is when the single step is made and the updates go out.
        Vreo::History::CommandsSet outer(true);
        object.SetLockedForAll(true);
        nested.SetLockedForAll(true);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        EXPECT_TRUE(listener.kinds.empty());
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    // Two lock calls were made, yet each update kind arrives once, so repeats within the scope are
    // merged.
    EXPECT_EQ(listener.kinds, (std::vector<int>{0, 5}));
    // One undo reverts both calls, including nestedObject, which was locked only through the walk
    // from nested.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(object.IsLocked());
    EXPECT_FALSE(nested.IsLocked());
    EXPECT_FALSE(nestedObject.IsLocked());
}
