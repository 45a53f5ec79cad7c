// Grouping in the model document: the temporary group of Control-clicks,
// groups made from the visible items of a jaw, the group record undo step,
// and the links of a tooth (merged attachments, parts following a reference).
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace DocumentTest;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MoveableState;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// A tooth code carries the tooth number in its second byte: 0x0B is 11, so 0x0B00 is tooth 11, and
// 0x15 is 21. Lower teeth add 0x10000, so 0x11F00 is tooth 31.
constexpr int32_t kTooth11 = 0x0B00;
constexpr int32_t kTooth12 = 0x0C00;
constexpr int32_t kTooth21 = 0x1500;
constexpr int32_t kUpperJaw = 0x0;
constexpr int32_t kLowerJaw = 0x10000;
constexpr int32_t kLowerTooth31 = 0x11F00;
constexpr int32_t kOtherCode = 0xFF10; // neither jaw's range: listed below, with the lower jaw
constexpr int32_t kTemporary = GeometryGroup::TopLevelGroupId();

// The undo history is one instance shared by the whole process, so it is emptied on both sides of
// a test. Step counts then start at zero, and since TearDown runs while the model member still
// exists, no step outlives the document it would change.
class GroupsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    GeometryObject* Add(int32_t code, const Point& centre = Point())
    {
        GeometryObject* object = AddObject(model, code);
        object->GetState().rotationCentres[0] = centre;
        return object;
    }
    // Members of a sub-group are not included: in the CreateGroup test tooth 21 stays in group 7
    // and does not show up under the new group. The set drops the list order, so comparisons do
    // not depend on it.
    std::set<int32_t> CodesInGroup(int32_t id) const
    {
        std::set<int32_t> codes;
        for (const GeometryObject* object : model.GetGeometryObjectsOfParent(id))
            codes.insert(object->GetTypeCode());
        return codes;
    }
    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    Document model{nullptr};
};

TEST_F(GroupsTest, ControlClickGroupingGathersTeethInOneTemporaryGroupWithUndo)
{
    Add(kTooth11, Point(0, 0, 0));
    Add(kTooth12, Point(4, 0, 0));
    Add(kTooth21, Point(8, 2, 0));
    // Set directly, without a step, so that undoing the grouping has a known selection to return
    // to.
    model.parameters.selectedObjectId = kTooth12;

    // Two teeth: a new temporary group about their middle, selected, one step.
    ASSERT_TRUE(model.GroupItems(kTooth11, kTooth12));
    EXPECT_EQ(Steps(), 1u);
    GeometryGroup* group = model.GetGeometryGroup(kTemporary);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsUnlisted());
    EXPECT_EQ(CodesInGroup(kTemporary), (std::set<int32_t>{kTooth11, kTooth12}));
    EXPECT_EQ(group->GetState().centreIndex, 1);
    EXPECT_FLOAT_EQ(group->GetState().GetCurrentRotationCentre().x, 2.0f);
    EXPECT_FALSE(model.parameters.objectSelectionMode);
    EXPECT_EQ(model.parameters.selectedGroupId, kTemporary);
    EXPECT_TRUE(model.groupsChanged);

    // A third tooth clicked with the group selected joins the same group.
    ASSERT_TRUE(model.GroupItems(kTooth21, kTooth11));
    // The second argument already belongs to the temporary group, so that group is reused; the
    // pointer fetched above is still used below.
    EXPECT_EQ(model.groups.size(), 1u);
    EXPECT_EQ(CodesInGroup(kTemporary), (std::set<int32_t>{kTooth11, kTooth12, kTooth21}));
    // With centres at x 0, 4 and 8 the mean, 12 / 3, and the middle of the span, 8 / 2, are both
    // 4, so x does not tell the two apart.
    EXPECT_FLOAT_EQ(group->GetState().GetCurrentRotationCentre().x, 4.0f);
    EXPECT_EQ(Steps(), 2u);

    // Each undo takes one click back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CodesInGroup(kTemporary), (std::set<int32_t>{kTooth11, kTooth12}));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(model.groups.empty());
    for (const GeometryObject* object : model.objects)
        EXPECT_FALSE(object->IsInGroup()) << object->GetTypeCode();
    EXPECT_TRUE(model.parameters.objectSelectionMode);
    EXPECT_EQ(model.parameters.selectedObjectId, kTooth12);
    // One redo repeats the first click only; tooth 21 stays out until the second step is redone
    // too.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(CodesInGroup(kTemporary), (std::set<int32_t>{kTooth11, kTooth12}));
}

TEST_F(GroupsTest, GroupingRefusesMissingAndEqualObjects)
{
    Add(kTooth11);
    // An object cannot be grouped with itself, and the next call names tooth 12, which was not
    // added. Both calls must return before a group or a step is made.
    EXPECT_FALSE(model.GroupItems(kTooth11, kTooth11));
    EXPECT_FALSE(model.GroupItems(kTooth11, kTooth12));
    EXPECT_TRUE(model.groups.empty());
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(GroupsTest, RecordGroupUndoRestoresTheGroupAndTheTopLevelItems)
{
    // Group 3 is the recorded one and group 4 sits inside it. Group 5 names a parent, 8, that is
    // not created here, so the tooth in it is neither at the top level nor in group 3.
    GeometryGroup* group = AddGroup(model, 3);
    GeometryObject* member = AddObject(model, kTooth11, 3);
    GeometryObject* free = Add(kTooth12);
    GeometryGroup* otherGroup = AddGroup(model, 4, 3);
    AddGroup(model, 5, 8);
    GeometryObject* elsewhere = AddObject(model, kTooth21, 5);

    // The call stores the states as they are now, so it has to come before the changes.
    ASSERT_TRUE(model.RecordGroupUndo(3));
    EXPECT_EQ(Steps(), 1u);
    // What the pivot handling then changes directly comes back with one undo.
    Matrix moved;
    moved.Translate(5, 0, 0);
    member->SetMatrix(moved);
    // The free tooth joins the group after the recording. It comes back out because top-level
    // items were recorded along with the members.
    free->GetState().groupId = 3;
    group->GetState().rotationCentres[1] = Point(1, 2, 3);
    otherGroup->GetState().groupId = MoveableState::kNoGroup;
    elsewhere->SetMatrix(moved);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(member->GetMatrix() == Matrix());
    EXPECT_EQ(free->GetGroupId(), MoveableState::kNoGroup);
    EXPECT_FLOAT_EQ(group->GetState().rotationCentres[1].z, 0.0f);
    EXPECT_EQ(otherGroup->GetGroupId(), 3);
    // Not top level and not of the group: not recorded.
    EXPECT_TRUE(elsewhere->GetMatrix() == moved);
}

struct CreateCase
{
    const char* what;
    bool upper;
    bool lower;
    std::set<int32_t> grouped;
};

TEST_F(GroupsTest, CreateGroupTakesTheVisibleFreeItemsOfTheChosenJaws)
{
    // Lower tooth 31 is missing from the expected sets because it is hidden, and tooth 21 because
    // it is held by group 7.
    const CreateCase cases[] = {
        {"upper", true, false, {kUpperJaw, kTooth11, kTooth12}},
        {"lower: every code that is not upper", false, true, {kLowerJaw, kOtherCode}},
        {"both", true, true, {kUpperJaw, kTooth11, kTooth12, kLowerJaw, kOtherCode}},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHistory();
        Document doc(nullptr);
        for (int32_t code : {kUpperJaw, kTooth11, kTooth12, kLowerJaw, kOtherCode, kLowerTooth31, kTooth21})
            AddObject(doc, code);
        // Hidden, or already in a group of its own: left out.
        doc.GetGeometryObjectOfType(kLowerTooth31)->GetState().visible = false;
        AddGroup(doc, 7);
        doc.GetGeometryObjectOfType(kTooth21)->GetState().groupId = 7;
        // The temporary group is dissolved first and its members count as free.
        ASSERT_TRUE(doc.GroupItems(kTooth11, kTooth12));
        // Taken after the temporary group's own step, so the check below shows that dissolving
        // that group and making the new one share a single step.
        const size_t before = HistoryManager::Instance().GetUndoCount();

        ASSERT_TRUE(doc.CreateGroup("Group", false, c.upper, c.lower));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
        EXPECT_EQ(doc.GetGeometryGroup(kTemporary), nullptr);
        // CreateGroup returns only success; the id of the new group is read from the selection,
        // which it moves to that group.
        const int32_t id = doc.parameters.selectedGroupId;
        GeometryGroup* made = doc.GetGeometryGroup(id);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetName(), L"Group");
        std::set<int32_t> codes;
        for (const GeometryObject* object : doc.GetGeometryObjectsOfParent(id))
            codes.insert(object->GetTypeCode());
        // Group 7 (upper, by its member 21) joins as a sub-group.
        const bool takesGroup7 = c.upper;
        EXPECT_EQ(codes, c.grouped);
        EXPECT_EQ(doc.GetGeometryGroup(7)->GetGroupId() == id, takesGroup7);
        EXPECT_FALSE(made->IsUnlisted());

        // One undo: the new group is gone and the temporary group is back.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(doc.GetGeometryGroup(id), nullptr);
        EXPECT_EQ(doc.GetGeometryObjectOfType(kTooth11)->GetGroupId(), kTemporary);
        EXPECT_EQ(doc.GetGeometryObjectOfType(kLowerJaw)->GetGroupId(), MoveableState::kNoGroup);
        EXPECT_EQ(doc.GetGeometryGroup(7)->GetGroupId(), MoveableState::kNoGroup);
        // The document ends with this pass of the loop, so the steps that refer to it are dropped
        // first.
        ResetHistory();
    }
}

TEST_F(GroupsTest, CreateGroupWithNothingToGroupMakesNoStep)
{
    Add(kLowerJaw)->GetState().visible = false;
    EXPECT_FALSE(model.CreateGroup("Group", false, false, true));
    EXPECT_TRUE(model.groups.empty());
    EXPECT_EQ(Steps(), 0u);
}

struct MergedCase
{
    const char* what;
    int32_t toothCode;
    bool toothMerged;
    int32_t objectCode;
    bool expected;
};

TEST_F(GroupsTest, MergedAttachmentsAreTheObjectAfterAMergedTooth)
{
    // The neighbour is found by code, one below the object's own: 0x0B01 looks to 0x0B00. In the
    // third row 0x700 exists and is marked merged but is no tooth; in the last, 0x0C01 would need
    // 0x0C00, which is not there.
    const MergedCase cases[] = {
        {"after a merged tooth", kTooth11, true, kTooth11 + 1, true},
        {"the tooth is not marked merged", kTooth11, false, kTooth11 + 1, false},
        {"the code before is no tooth", kUpperJaw + 0x700, true, 0x701, false},
        {"no object before", kTooth11, true, kTooth12 + 1, false},
    };
    for (const MergedCase& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc(nullptr);
        AddObject(doc, c.toothCode)->SetMergedFlag(c.toothMerged);
        GeometryObject* object = AddObject(doc, c.objectCode);
        EXPECT_EQ(object->HasMergedAttachments(), c.expected);
        // The merged tooth itself has no merged attachments.
        EXPECT_FALSE(doc.GetGeometryObjectOfType(c.toothCode)->HasMergedAttachments());
    }
}

TEST_F(GroupsTest, ALinkedPartTakesItsReferencePlacement)
{
    GeometryObject* tooth = Add(kTooth11);
    GeometryObject* part = Add(-110);
    Matrix placed;
    placed.Translate(1, 2, 3);
    tooth->SetMatrix(placed);
    // Without a reference there is nothing to copy, so the call reports false.
    EXPECT_FALSE(part->RefreshFromReference());
    part->SetReferenceObject(-110, tooth);
    ASSERT_TRUE(part->RefreshFromReference());
    EXPECT_TRUE(part->GetMatrix() == placed);
    // Neither linking nor refreshing adds an undo step; a part is brought in line with its tooth
    // without one.
    EXPECT_EQ(Steps(), 0u);
}

} // namespace
