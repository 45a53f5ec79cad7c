// GeometryGroup: construction, observers and muting, membership walks, axes,
// duplication, the edits with their undo steps, the digest, the group undo
// command, and walks over cycles of group ids.
#include "geometry/objects/geometrygroup.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/md5.h"
#include "scene/duplicaterequest.h"
#include "utils/objectcolor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Vreo;
using Vreo::Geometry::DuplicateRequest;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryGroupState;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::Item3D;
using Vreo::Geometry::Moveable;
using Document = Vreo::Geometry::Geometry;
using History::HistoryManager;
using History::Geometry::HistoryCommandGeometryGroup;
using namespace DocumentTest;

namespace {

// One step of the colour cycle as a single GetNextObjectColor call delivers it: rgb is the return
// value, name the string passed to that same call.
struct CycleColor
{
    uint32_t rgb;
    std::wstring name;
};

// The next n colours of the object colour cycle, leaving the cycle where it was
// (a full turn of 21 calls comes back to the same place).
std::vector<CycleColor> PeekNextColors(size_t n)
{
    // The loop makes 21 calls whatever n is. Stopping once n colours are stored would leave the
    // shared cycle advanced, and the colours predicted here would no longer be the ones handed out
    // next. With n = 2 the first two calls are kept and the other 19 just complete the turn; an n
    // above 21 still yields 21 entries.
    std::vector<CycleColor> colors;
    for (int i = 0; i < 21; ++i) {
        CycleColor c;
        c.rgb = Utils::GetNextObjectColor(c.name);
        if (colors.size() < n)
            colors.push_back(c);
    }
    return colors;
}

// Compares field by field with EXPECT, so one run reports each differing field. The comparison is
// exact, also for matrices and colours, so undo has to bring back stored values and not recomputed
// ones. A field added to GeometryGroupState needs a line here, otherwise the undo tests cannot
// notice that it gets lost.
void ExpectSameState(const GeometryGroupState& a, const GeometryGroupState& b)
{
    EXPECT_EQ(a.groupId, b.groupId);
    EXPECT_EQ(a.movementMatrix, b.movementMatrix);
    EXPECT_EQ(a.localMatrix, b.localMatrix);
    EXPECT_EQ(a.scaleMatrix, b.scaleMatrix);
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.followsIndirectMatrix, b.followsIndirectMatrix);
    EXPECT_EQ(a.locked, b.locked);
    EXPECT_EQ(a.movable, b.movable);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.beforeTreatment, b.beforeTreatment);
    EXPECT_EQ(a.afterTreatment, b.afterTreatment);
    EXPECT_EQ(a.baseColor, b.baseColor);
}

// The history manager is one shared instance, so it is emptied on both sides of a test: undo
// counts start at zero, and no command stays behind that points at a destroyed group. TearDown
// runs before the fixture's members are destroyed, so the detached group still exists while the
// commands that refer to it are dropped.
class GeometryGroupTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // A group that is not in a document, with a recording observer.
    GeometryGroup* Detached()
    {
        // The fixture owns the group, and the next call deletes it, so a returned pointer is good
        // until then. Commands that refer to the old group must leave the history first, which is
        // why the loops below reset the history before they come back here. Calls recorded earlier
        // stay in the observer, since attaching it to a new group does not clear them.
        m_detached.reset(new GeometryGroup(nullptr));
        m_detached->AddObserver(&observer);
        return m_detached.get();
    }

    // Declared before the group so that it is destroyed after it; the group holds a plain pointer
    // to this observer.
    RecordingGroupObserver observer;
    std::unique_ptr<GeometryGroup> m_detached;
};

} // namespace

TEST_F(GeometryGroupTest, ConstructionDefaults)
{
    GeometryGroup group(nullptr);
    const GeometryGroupState& s = group.GetState();
    EXPECT_TRUE(s.visible);
    EXPECT_FLOAT_EQ(s.color.a, 1.0f);
    EXPECT_FALSE(s.followsIndirectMatrix);
    EXPECT_EQ(s.id, 0);
    // A group id of -1 means that the group lies in no other group, while its own id starts at 0.
    EXPECT_EQ(s.groupId, -1);
    EXPECT_TRUE(s.name.empty());
    EXPECT_TRUE(s.beforeTreatment);
    EXPECT_FALSE(s.afterTreatment);
    EXPECT_EQ(s.baseColor, s.color);
    EXPECT_EQ(group.GetUpdateCount(), 0);
    EXPECT_TRUE(group.GetObservers().empty());
    EXPECT_FALSE(group.FollowsMandible());
    // Both getters must lead to the same object, not to a copy: an edit made through the Moveable
    // side has to show up in the group's state. The cast only converts to the base type for the
    // address comparison.
    EXPECT_EQ(&group.GetMoveableState(), static_cast<Vreo::Geometry::MoveableState*>(&group.GetState()));
}

TEST_F(GeometryGroupTest, ObserversAndMuting)
{
    GeometryGroup group(nullptr);
    // A null observer is dropped on entry, so the notification loops have no null entries to deal
    // with.
    group.AddObserver(nullptr);
    EXPECT_TRUE(group.GetObservers().empty());
    group.AddObserver(&observer);

    group.NotifyRepaint();
    group.NotifyLayersChanged(); // groups send no layer change
    group.NotifyObjectsRepaint();
    group.NotifyComponentsChanged();
    group.NotifyModified();
    EXPECT_EQ(observer.calls, (Calls{"Repaint", "ObjectsRepaint", "ComponentsChanged", "Modified"}));

    observer.calls.clear();
    // A raised update count holds back the repaint and component notifications but lets Modified
    // through. The list is checked after Decrement, so it also shows that the held-back calls are
    // lost and not sent later.
    group.Increment();
    group.NotifyRepaint();
    group.NotifyObjectsRepaint();
    group.NotifyComponentsChanged();
    group.NotifyModified();
    group.Decrement();
    EXPECT_EQ(observer.calls, (Calls{"Modified"}));

    group.ClearObservers();
    observer.calls.clear();
    group.NotifyModified();
    EXPECT_TRUE(observer.calls.empty());
}

TEST_F(GeometryGroupTest, ForEachVisitsGroupThenObjectsThenNestedGroups)
{
    Document document(nullptr);
    // The inner group's object is added before the outer group's one, so the expected order cannot
    // come from insertion order alone. The walk takes the group, then the objects that carry its
    // id, and then descends into the nested groups.
    GeometryGroup* outer = AddGroup(document, 1);
    GeometryGroup* inner = AddGroup(document, 2, 1);
    GeometryObject* innerObject = AddObject(document, 0x20001, 2);
    GeometryObject* outerObject = AddObject(document, 0x20002, 1);
    AddObject(document, 0x20003); // not in a group

    std::vector<Item3D*> visited;
    outer->ForEach([&visited](Item3D* item) { visited.push_back(item); });
    const std::vector<Item3D*> expected{outer, outerObject, inner, innerObject};
    EXPECT_EQ(visited, expected);

    // A group without an owner visits only itself.
    GeometryGroup* detached = Detached();
    // The earlier walk filled the same vector, so it is emptied before the next one.
    visited.clear();
    detached->ForEach([&visited](Item3D* item) { visited.push_back(item); });
    EXPECT_EQ(visited, std::vector<Item3D*>{detached});
}

TEST_F(GeometryGroupTest, IsToothLooksOnlyAtOwnObjects)
{
    Document document(nullptr);
    GeometryGroup* outer = AddGroup(document, 1);
    GeometryGroup* teeth = AddGroup(document, 2, 1);
    AddObject(document, 0x0B00, 2); // tooth 11
    AddObject(document, 0x20001, 1);
    EXPECT_TRUE(teeth->IsTooth());
    // The tooth sits in group 2, which lies in group 1. The outer group does not count as a tooth
    // because the check does not descend into nested groups; it changes its answer once a tooth is
    // added to it directly.
    EXPECT_FALSE(outer->IsTooth());
    AddObject(document, 0x11F00, 1); // tooth 31
    EXPECT_TRUE(outer->IsTooth());
    EXPECT_FALSE(GeometryGroup(nullptr).IsTooth());
}

TEST_F(GeometryGroupTest, AxesOfAnEmptyGroupStayZero)
{
    Document document(nullptr);
    GeometryGroup* group = AddGroup(document, 1);
    // A nonzero start value makes the test meaningful: the zero result must come from
    // CalculateAxes clearing the axes, not from a group that was left as constructed.
    group->axes.axial = Math::Point(1, 2, 3);
    group->CalculateAxes();
    EXPECT_EQ(group->axes.axial, Math::Point());
    EXPECT_EQ(group->axes.sagittal, Math::Point());
    EXPECT_EQ(group->axes.coronal, Math::Point());
}

TEST_F(GeometryGroupTest, AxesFromTheMembersAxes)
{
    Document document(nullptr);
    GeometryGroup* group = AddGroup(document, 1);
    GeometryGroup* empty = AddGroup(document, 2, 1); // recomputed to zero axes, adds nothing
    // This stale value would dominate the sum if the nested group were read before being
    // recomputed. Without members its axes fall back to zero, so the two objects alone decide the
    // result.
    empty->axes.axial = Math::Point(100, 0, 0);
    GeometryObject* o1 = AddObject(document, 0x20001, 1);
    GeometryObject* o2 = AddObject(document, 0x20002, 1);
    group->CalculateAxes();
    EXPECT_EQ(empty->axes.axial, Math::Point());

    // The members were recomputed first; the group's axes follow their sums.
    Math::Point a = o1->axes.axial + o2->axes.axial;
    Math::Point b = o1->axes.sagittal + o2->axes.sagittal;
    // Guards the normalisation below: if the members' axes cancelled out or were never computed,
    // there would be no direction to compare with.
    ASSERT_GT(a.Length(), 0.0f);
    a.Normalize();
    b.Normalize();
    // The axial direction keeps the summed direction, and the other two are built from it. The
    // coronal axis is a x b, and the sagittal axis is that product crossed with a, which makes it
    // perpendicular to a even when the sums were not. The product is not normalised again, so
    // coronal has length 20 times the sine of the angle between a and b: 20 at 90 degrees, about
    // 17.3 at 60.
    const Math::Point third = a.Cross(b);
    // Compared exactly, so the expected values have to be computed with the same operations in the
    // same order as in CalculateAxes; a rearranged formula could differ in the last bits.
    EXPECT_EQ(group->axes.axial, a * 20.0f);
    EXPECT_EQ(group->axes.coronal, third * 20.0f);
    EXPECT_EQ(group->axes.sagittal, third.Cross(a) * 20.0f);
    EXPECT_NEAR(group->axes.axial.Length(), 20.0f, 1e-4f);
    EXPECT_NEAR(group->axes.axial.Dot(group->axes.sagittal), 0.0f, 1e-3f);
}

TEST_F(GeometryGroupTest, DuplicateNestedGroupIdsAndMembers)
{
    Document document(nullptr);
    GeometryGroup* outer = AddGroup(document, 7);
    outer->GetState().name = L"Left";
    outer->GetState().color.a = 0.5f;
    GeometryGroup* inner = AddGroup(document, 8, 7);
    AddObject(document, 0x20001, 7);
    AddObject(document, 0x20002, 8);
    AddObject(document, 0x20003, 8);

    std::vector<Moveable*> created;
    DuplicateRequest request;
    // The group id is the parent of the topmost copy, and the running counter supplies the new
    // ids. The outer copy takes 40 and the inner one 41, which leaves the counter at 42 for the
    // next user of the request.
    request.groupId = 3;
    request.runningCounter = 40;
    request.createdItems = &created;
    Moveable* result = outer->Duplicate(request);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(request.runningCounter, 42);

    std::vector<GeometryGroup*> groupCopies;
    std::vector<GeometryObject*> objectCopies;
    // The list mixes groups and objects, and they are released in different ways at the end, so
    // they are sorted by their actual type.
    for (Moveable* item : created) {
        if (auto* g = dynamic_cast<GeometryGroup*>(item))
            groupCopies.push_back(g);
        else if (auto* o = dynamic_cast<GeometryObject*>(item))
            objectCopies.push_back(o);
    }
    ASSERT_EQ(groupCopies.size(), 2u);
    ASSERT_EQ(objectCopies.size(), 3u);
    auto* copy = static_cast<GeometryGroup*>(result);
    // A group's copy is appended after the copies of its contents, so the topmost one comes last,
    // although it took its id first.
    EXPECT_EQ(created.back(), copy);
    EXPECT_EQ(copy->GetId(), 40);
    EXPECT_EQ(copy->GetGroupId(), 3);
    EXPECT_EQ(copy->GetName(), L"Left Duplicate");
    EXPECT_FLOAT_EQ(copy->GetState().color.a, 0.5f);
    EXPECT_EQ(copy->GetState().baseColor, copy->GetState().color);
    // The copy reports to the source's document from the start, yet the caller gets to own it: the
    // test deletes the copies itself at the end.
    EXPECT_EQ(copy->GetObservers(), std::vector<Vreo::Geometry::GeometryGroupObserver*>{&document});
    GeometryGroup* innerCopy = groupCopies[0] == copy ? groupCopies[1] : groupCopies[0];
    EXPECT_EQ(innerCopy->GetId(), 41);
    EXPECT_EQ(innerCopy->GetGroupId(), 40);
    // The suffix carries its own leading space, so a source without a name yields a name that
    // begins with a space.
    EXPECT_EQ(innerCopy->GetName(), L" Duplicate");
    // Members follow the copied groups and not the old ids: the one object of group 7 ends up
    // under 40, and the two objects of group 8 under 41.
    EXPECT_EQ(std::count_if(objectCopies.begin(), objectCopies.end(),
                            [](const GeometryObject* o) { return o->GetGroupId() == 40; }),
              1);
    EXPECT_EQ(std::count_if(objectCopies.begin(), objectCopies.end(),
                            [](const GeometryObject* o) { return o->GetGroupId() == 41; }),
              2);
    // The sources are untouched.
    EXPECT_EQ(outer->GetId(), 7);
    EXPECT_EQ(inner->GetGroupId(), 7);
    EXPECT_EQ(outer->GetName(), L"Left");

    for (GeometryObject* o : objectCopies) {
        // Objects are reference counted: Release gives up one reference, and its result tells the
        // caller whether to delete the object. Groups have no such count here and are deleted
        // directly.
        if (o->Release())
            delete o;
    }
    for (GeometryGroup* g : groupCopies)
        delete g;
}

TEST_F(GeometryGroupTest, DuplicateColoursComeFromTheCycle)
{
    Document document(nullptr);
    GeometryGroup* outer = AddGroup(document, 1);
    AddGroup(document, 2, 1);
    // The peek has to come before Duplicate. Two groups are copied, so the next two colours of the
    // cycle are the ones to expect.
    const std::vector<CycleColor> next = PeekNextColors(2);

    std::vector<Moveable*> created;
    DuplicateRequest request;
    request.runningCounter = 10;
    request.createdItems = &created;
    History::HistorySet set;
    request.pSet = &set;
    ASSERT_NE(outer->Duplicate(request), nullptr);
    ASSERT_EQ(created.size(), 2u);
    // The inner copy is finished (and coloured) first.
    for (size_t i = 0; i < 2; ++i) {
        auto* g = static_cast<GeometryGroup*>(created[i]);
        EXPECT_EQ(g->GetState().color.ToRGB(), next[i].rgb);
        EXPECT_EQ(g->GetState().baseColor, g->GetState().color);
    }
    // One "added" command per copy went into the set; none became an undo step.
    EXPECT_EQ(set.GetCount(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    for (Moveable* item : created)
        delete item;
}

TEST_F(GeometryGroupTest, SetColorComparesRgbOnly)
{
    GeometryGroup* group = Detached();
    RecordingUpdateListener updates;
    // Just the alpha differs from the current colour. The edit counts as no change: no undo step,
    // no queued update, no notification, and the new alpha of 0.2 is not taken over.
    Math::Color sameRgb = group->GetState().color;
    sameRgb.a = 0.2f;
    group->SetColor(sameRgb);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_TRUE(updates.kinds.empty());
    EXPECT_FLOAT_EQ(group->GetState().color.a, 1.0f);
}

TEST_F(GeometryGroupTest, SetColorIsOneUndoStepWithQueuedUpdates)
{
    GeometryGroup* group = Detached();
    // Written straight into the state, which adds no undo step and sends no notification, so the
    // counts below belong to SetColor alone.
    group->GetState().color.a = 0.75f;
    // GetState returns a reference, so the state has to be copied here; a reference would follow
    // the edit and make the comparison after undo pointless.
    const GeometryGroupState before = group->GetState();
    RecordingUpdateListener updates;

    group->SetColor(Math::Color(1.0f, 0.0f, 0.0f, 0.1f));
    // ToRGB keeps red in the lowest byte, so pure red reads 0x0000FF and pure green, further down,
    // 0x00FF00.
    EXPECT_EQ(group->GetState().color.ToRGB(), 0x0000FFu);
    EXPECT_FLOAT_EQ(group->GetState().color.a, 0.75f); // alpha unchanged
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_EQ(updates.kinds, (std::vector<int>{0, 5}));
    // Modified is the sole direct notification of this form. The variant without history sends the
    // component and repaint calls itself as well.
    EXPECT_EQ(observer.calls, (Calls{"Modified"}));

    const GeometryGroupState after = group->GetState();
    HistoryManager::Instance().Undo();
    ExpectSameState(group->GetState(), before);
    HistoryManager::Instance().Redo();
    ExpectSameState(group->GetState(), after);
}

TEST_F(GeometryGroupTest, SetColorNoHistory)
{
    GeometryGroup* group = Detached();
    group->SetColorNoHistory(group->GetState().color);
    EXPECT_TRUE(observer.calls.empty());
    group->SetColorNoHistory(Math::Color(0.0f, 1.0f, 0.0f, 0.3f));
    EXPECT_EQ(group->GetState().color.ToRGB(), 0x00FF00u);
    // The alpha of 0.3 in the argument is ignored here too, and the group keeps its default of 1.
    EXPECT_FLOAT_EQ(group->GetState().color.a, 1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(observer.calls, (Calls{"Modified", "ComponentsChanged", "ObjectsRepaint"}));
}

// Every edit that makes its own undo step: the step count, the notifications,
// and undo and redo giving back the exact states.
TEST_F(GeometryGroupTest, EditsWithTheirOwnUndoStep)
{
    // One row per edit. The function is run twice on the same group, so it must set a fixed value;
    // a toggle would break the check for an unchanged value.
    struct Case
    {
        const char* name;
        std::function<void(GeometryGroup&)> edit;
        Calls notifications;
    };
    // The order inside a list counts: SetName announces the components before Modified, the others
    // send Modified first. A null set in the last three makes the edit create an undo step of its
    // own.
    const Case cases[] = {
        {"SetName", [](GeometryGroup& g) { g.SetName(L"Upper"); }, {"ComponentsChanged", "Modified"}},
        {"SetTransparency record", [](GeometryGroup& g) { g.SetTransparency(0.25f, true); },
         {"Modified", "ComponentsChanged", "ObjectsRepaint"}},
        {"SetFollowsIndirectMatrix", [](GeometryGroup& g) { g.SetFollowsIndirectMatrix(true, nullptr); },
         {"Modified", "ObjectsRepaint", "ComponentsChanged"}},
        {"SetBeforeTreatment", [](GeometryGroup& g) { g.SetBeforeTreatment(false, nullptr); },
         {"Modified", "ObjectsRepaint", "ComponentsChanged"}},
        {"SetAfterTreatment", [](GeometryGroup& g) { g.SetAfterTreatment(true, nullptr); },
         {"Modified", "ObjectsRepaint", "ComponentsChanged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must precede Detached, which deletes the group that the previous row's commands still
        // point at.
        ResetHistory();
        GeometryGroup* group = Detached();
        group->GetState().name = L"Start";
        const GeometryGroupState before = group->GetState();
        c.edit(*group);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(observer.calls, c.notifications);
        const GeometryGroupState after = group->GetState();

        // The same value again changes nothing (transparency is not compared).
        observer.calls.clear();
        // Setting the same transparency again is recorded as a further step, so this row would
        // fail the check for an unchanged value.
        if (std::string(c.name) != "SetTransparency record") {
            c.edit(*group);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
            EXPECT_TRUE(observer.calls.empty());
        }

        // Undo without a document: the group's own counter mutes, then it
        // announces components and objects.
        observer.calls.clear();
        HistoryManager::Instance().Undo();
        ExpectSameState(group->GetState(), before);
        EXPECT_EQ(observer.calls, (Calls{"ComponentsChanged", "ObjectsRepaint"}));
        // The command raises and lowers the count in pairs; a count left above zero would mute the
        // group's later repaints.
        EXPECT_EQ(group->GetUpdateCount(), 0);
        HistoryManager::Instance().Redo();
        ExpectSameState(group->GetState(), after);
        // Redo has sent notifications too, and the next row's group uses the same observer.
        observer.calls.clear();
    }
}

TEST_F(GeometryGroupTest, EditsIntoACallersSetSendNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(GeometryGroup&, History::HistorySet*)> edit;
    };
    const Case cases[] = {
        {"SetTransparency", [](GeometryGroup& g, History::HistorySet* s) { g.SetTransparency(0.5f, s); }},
        {"SetFollowsIndirectMatrix",
         [](GeometryGroup& g, History::HistorySet* s) { g.SetFollowsIndirectMatrix(true, s); }},
        {"SetBeforeTreatment", [](GeometryGroup& g, History::HistorySet* s) { g.SetBeforeTreatment(false, s); }},
        {"SetAfterTreatment", [](GeometryGroup& g, History::HistorySet* s) { g.SetAfterTreatment(true, s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryGroup* group = Detached();
        const GeometryGroupState before = group->GetState();
        // Allocated on the heap because AddSet hands the set over to the history manager, and the
        // test does not delete it. Until then the edit lives just in the set: one command, an undo
        // count of 0, and no word to the observer, so announcing the change is up to the caller.
        auto* set = new History::HistorySet();
        c.edit(*group, set);
        EXPECT_EQ(set->GetCount(), 1u);
        EXPECT_TRUE(observer.calls.empty());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        HistoryManager::Instance().AddSet(set);
        HistoryManager::Instance().Undo();
        ExpectSameState(group->GetState(), before);
        // Drops the command before the next round replaces the group it refers to.
        ResetHistory();
        observer.calls.clear();
    }
    // Without a set the plain transparency form records nothing.
    GeometryGroup* group = Detached();
    // The cast picks the overload that takes a set, as opposed to the one below that takes a bool.
    // The value is still applied, but nothing remains to undo it.
    group->SetTransparency(0.5f, static_cast<History::HistorySet*>(nullptr));
    EXPECT_FLOAT_EQ(group->GetState().color.a, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    group->SetTransparency(0.4f, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    // The list covers both calls since the last clear, so the two forms together send this
    // sequence once.
    EXPECT_EQ(observer.calls, (Calls{"Modified", "ComponentsChanged", "ObjectsRepaint"}));
}

TEST_F(GeometryGroupTest, UndoInADocumentMutesTheDocument)
{
    Document document(nullptr);
    RecordingGeometryObserver listener;
    document.AddObserver(&listener);
    GeometryGroup* group = AddGroup(document, 3);
    group->SetName(L"Lower");
    // Adding the group and renaming it may have reached the listener; from here on the list holds
    // what undo causes.
    listener.calls.clear();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(group->GetName(), L"");
    // The command has no document: it unmutes the group, which tells the document.
    EXPECT_EQ(listener.calls, (Calls{"UpdateComponents", "GeometryObjectsRepaint"}));
    // The document is destroyed at the end of this function, before TearDown runs, and takes the
    // group with it. The command that points at the group therefore has to go now.
    ResetHistory();
}

TEST_F(GeometryGroupTest, RecordHistory)
{
    GeometryGroup* group = Detached();
    History::HistorySet set;
    // With a set the command is stored there and the history manager stays untouched; with a null
    // set it becomes an undo step at once.
    group->RecordHistory(&set);
    EXPECT_EQ(set.GetCount(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    group->RecordHistory(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

TEST_F(GeometryGroupTest, DigestFeedsVisibleFollowsAndId)
{
    GeometryGroup group(nullptr);
    // Four different bytes, so that a changed byte order changes the digest.
    group.SetId(0x01020304);
    group.GetState().visible = false;
    group.GetState().followsIndirectMatrix = true;
    Math::MD5 digest;
    // The expected digest is built from exactly six bytes, two flags and four of the id. Feeding a
    // further field, or the same ones in another order, would give a different result for an
    // unchanged group.
    group.AddToDigest(digest);
    unsigned char result[16];
    digest.Finalize(result);
    // One byte each for the flags, then the id least significant byte first.
    const unsigned char bytes[] = {0, 1, 0x04, 0x03, 0x02, 0x01};
    Math::MD5 expected;
    expected.Update(bytes, sizeof bytes);
    unsigned char wanted[16];
    expected.Finalize(wanted);
    EXPECT_EQ(0, std::memcmp(result, wanted, 16));
}

// ---- The group undo command ----

TEST_F(GeometryGroupTest, CommandAddAndRemoveModes)
{
    Document document(nullptr);
    RecordingGeometryObserver listener;
    document.AddObserver(&listener);
    GeometryGroup* group = AddGroup(document, 5);

    // Mode 2: in the document; swapping takes it out and clears its observers.
    HistoryCommandGeometryGroup command(nullptr, 2, &document, group, nullptr);
    // Before and After bracket the swap and must be paired, as the document's update count has to
    // be back at 0 afterwards. The listener is not cleared after AddGroup, so a call sent by
    // adding the group would show up in the list below as well.
    command.Before();
    command.Swap();
    command.After();
    EXPECT_TRUE(document.groups.empty());
    EXPECT_TRUE(group->GetObservers().empty());
    EXPECT_EQ(command.GetMode(), 1);
    EXPECT_EQ(listener.calls, (Calls{"UpdateComponents", "GeometryObjectsRepaint", "GeometryRepaint"}));
    EXPECT_EQ(document.GetUpdateCount(), 0);

    // Mode 1: back in, with the document as observer.
    command.Swap();
    EXPECT_EQ(document.groups, std::vector<GeometryGroup*>{group});
    EXPECT_EQ(group->GetObservers(), std::vector<Vreo::Geometry::GeometryGroupObserver*>{&document});
    EXPECT_EQ(command.GetMode(), 2);
    // Discard in mode 2 frees nothing (the document owns the group).
    command.Discard();
    EXPECT_EQ(command.GetGroup(), group);
}

TEST_F(GeometryGroupTest, CommandDissolveAndDiscard)
{
    Document document(nullptr);
    GeometryGroup* group = AddGroup(document, 5);
    GeometryObject* member = AddObject(document, 0x20001, 5);
    // Carries a group id for which the document has no group; dissolving group 5 must leave it as
    // it is.
    GeometryObject* other = AddObject(document, 0x20002, 6);

    // Mode 3 removes the group and also sets the group id of its members to -1. It ends in mode 1,
    // like a plain removal, and from then on the command and not the document holds the group.
    auto* command = new HistoryCommandGeometryGroup(nullptr, 3, &document, group, nullptr);
    command->Swap();
    EXPECT_EQ(member->GetGroupId(), -1);
    EXPECT_EQ(other->GetGroupId(), 6);
    EXPECT_TRUE(document.groups.empty());
    EXPECT_EQ(command->GetMode(), 1);
    // Mode 1 owns the group: discarding the command deletes it (the leak check sees it otherwise).
    command->Discard();
    EXPECT_EQ(command->GetGroup(), nullptr);
    delete command;
}

TEST_F(GeometryGroupTest, CommandWithoutDocumentOrGroupChangesNothing)
{
    GeometryGroup group(nullptr);
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        // Without a document there is nowhere to put the group or take it from, so Swap must leave
        // the mode alone; a flipped mode would claim a change of ownership that did not happen.
        // The group lives on the stack, so Discard, which deletes the group in mode 1, must not be
        // called here.
        HistoryCommandGeometryGroup command(nullptr, mode, nullptr, &group, nullptr);
        command.Before();
        command.Swap();
        command.After();
        EXPECT_EQ(command.GetMode(), mode);
    }
    HistoryCommandGeometryGroup none(nullptr, 0, nullptr, nullptr, nullptr);
    none.Before();
    none.Swap();
    none.After();
    EXPECT_EQ(none.GetMode(), 0);

    // Mode 1 clears the observers at construction.
    group.AddObserver(&observer);
    // The constructor does this, with no Swap involved: a group held by a command in mode 1 must
    // not go on notifying anyone.
    HistoryCommandGeometryGroup removed(nullptr, 1, nullptr, &group, nullptr);
    EXPECT_TRUE(group.GetObservers().empty());
}

// ---- Cycles of group ids (ids come from files) ----

namespace {

// Groups 1..n, group i inside group i + 1 and group n inside group 1; one
// object in group 1.
struct Cycle
{
    // With n = 1 the group is its own parent. With n = 3 group 1 lies in 2, 2 in 3 and 3 in 1, so
    // a walk down from group 1 meets 3, then 2, and then 1 again, where it has to stop.
    explicit Cycle(int n)
    {
        for (int i = 1; i <= n; ++i)
            groups.push_back(AddGroup(document, i, i == n ? 1 : i + 1));
        object = AddObject(document, 0x20001, 1);
    }
    // The document owns the groups and the object; the pointers below merely give the tests access
    // to them.
    Document document{nullptr};
    std::vector<GeometryGroup*> groups;
    GeometryObject* object = nullptr;
};

} // namespace

TEST_F(GeometryGroupTest, WalksStopOnCyclesOfGroupIds)
{
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        {
            // Each walk gets its own scope with a new capture and a new cycle, so the log count
            // belongs to that walk alone.
            LogCapture log;
            Cycle cycle(n);
            std::vector<Item3D*> visited;
            cycle.groups[0]->ForEach([&visited](Item3D* item) { visited.push_back(item); });
            // Every group once, the object once.
            ASSERT_EQ(visited.size(), static_cast<size_t>(n) + 1);
            for (GeometryGroup* g : cycle.groups)
                EXPECT_EQ(std::count(visited.begin(), visited.end(), g), 1);
            EXPECT_EQ(std::count(visited.begin(), visited.end(), cycle.object), 1);
            EXPECT_EQ(log.Count("GeometryGroup::ForEach group id"), 1);
        }
        {
            LogCapture log;
            Cycle cycle(n);
            // Starts at the last group, unlike the other two walks, as a cycle has no natural top
            // and must be noticed from wherever the walk enters it.
            cycle.groups.back()->CalculateAxes();
            EXPECT_EQ(log.Count("GeometryGroup::CalculateAxes group id"), 1);
        }
        {
            LogCapture log;
            Cycle cycle(n);
            std::vector<Moveable*> created;
            DuplicateRequest request;
            request.runningCounter = 100;
            request.createdItems = &created;
            ASSERT_NE(cycle.groups[0]->Duplicate(request), nullptr);
            // Each group copied once, the object once.
            EXPECT_EQ(created.size(), static_cast<size_t>(n) + 1);
            // One id per group: had the walk gone round again, the counter would have moved past
            // 100 + n.
            EXPECT_EQ(request.runningCounter, 100 + n);
            EXPECT_EQ(log.Count("GeometryGroup::Duplicate group id"), 1);
            for (Moveable* item : created) {
                if (auto* o = dynamic_cast<GeometryObject*>(item)) {
                    if (o->Release())
                        delete o;
                } else {
                    delete item;
                }
            }
        }
    }
}

TEST_F(GeometryGroupTest, WalkOverAcyclicGroupsLogsNothing)
{
    LogCapture log;
    Document document(nullptr);
    GeometryGroup* top = AddGroup(document, 1);
    AddGroup(document, 2, 1);
    AddGroup(document, 3, 1); // two siblings: reaching id 1's members twice is no cycle
    AddGroup(document, 4, 3);
    int count = 0;
    top->ForEach([&count](Item3D*) { ++count; });
    // Groups 1, 2, 3 and 4, once each; the walk reaches 4 through 3.
    EXPECT_EQ(count, 4);
    top->CalculateAxes();
    // The short text matches the cycle messages of ForEach and CalculateAxes alike, so one check
    // covers both walks.
    EXPECT_EQ(log.Count("group id"), 0);
}
