// GeometryGroup: the edits with undo, the walks over the members, the axes
// and duplication. Every walk goes through a GroupWalkGuard, so a cycle of
// group ids read from a file ends the walk instead of recursing forever.
#include "geometry/geometry.h"
#include "scene/duplicaterequest.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/groupwalkguard.h"
#include "geometry/history/historycommandgeometrygroup.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/objectcolor.h"

#include <QCoreApplication>

namespace Vreo {
namespace Geometry {

namespace {

// The member groups of a group id, in group-list order (a copy: callers may
// change the list while they walk).
std::vector<GeometryGroup*> MemberGroups(const Geometry* owner, int32_t id)
{
    std::vector<GeometryGroup*> members;
    for (GeometryGroup* group : owner->groups) {
        if (group != nullptr && group->GetGroupId() == id)
            members.push_back(group);
    }
    return members;
}

// Walks a group that the guard has already let in.
void ForEachIn(GeometryGroup* group, const std::function<void(Item3D*)>& function, GroupWalkGuard& guard)
{
    function(group);
    const Geometry* owner = group->GetGeometry();
    if (owner == nullptr)
        return;
    const int32_t id = group->GetId();
    for (GeometryObject* object : owner->GetGeometryObjectsOfParent(id))
        object->ForEach(function);
    for (GeometryGroup* member : MemberGroups(owner, id)) {
        // A member already entered is skipped whole. With group 5 holding 7 and 7 holding 5, the
        // walk visits 5 and 7, then Enter refuses 5 and it ends.
        if (guard.Enter(member->GetId()))
            ForEachIn(member, function, guard);
    }
}

void CalculateAxesOf(GeometryGroup* group, GroupWalkGuard& guard)
{
    Math::Point a;
    Math::Point b;
    const Geometry* owner = group->GetGeometry();
    if (owner != nullptr) {
        const int32_t id = group->GetId();
        for (GeometryObject* object : owner->GetGeometryObjectsOfParent(id)) {
            object->CalculateAxes();
            a += object->axes.axial;
            b += object->axes.sagittal;
        }
        for (GeometryGroup* member : MemberGroups(owner, id)) {
            if (!guard.Enter(member->GetId()))
                continue;
            // The sub-group's own axes are finished before they are added, and it counts as one
            // vector per sum however many members it holds.
            CalculateAxesOf(member, guard);
            a += member->axes.axial;
            b += member->axes.sagittal;
        }
    }
    a.Normalize();
    b.Normalize();
    // b only gives a direction: the second axis is built again from third and a, so it is
    // perpendicular to a even when b leans. For a = (1, 0, 0) and b = (0, 1, 0), third is (0, 0,
    // 1) and second is (0, 1, 0).
    const Math::Point third = a.Cross(b);
    const Math::Point second = third.Cross(a);
    group->axes.axial = a * HandleAxes::kLength;
    group->axes.sagittal = second * HandleAxes::kLength;
    group->axes.coronal = third * HandleAxes::kLength;
}

Moveable* DuplicateGroup(GeometryGroup* source, DuplicateRequest& request, GroupWalkGuard& guard)
{
    // Saved first, because the loop below overwrites request.groupId with the new id while this
    // copy still belongs under the parent it was called with.
    const int32_t parentId = request.groupId;
    // Taken before the members are copied, since they need it as their group id: a counter of 10
    // gives this copy 10 and leaves 11 for the next.
    const int32_t newId = request.runningCounter++;
    Geometry* owner = source->GetGeometry();

    auto* copy = new GeometryGroup(owner);
    if (request.pSet != nullptr)
        request.pSet->Add(new History::Geometry::HistoryCommandGeometryGroup(request.pSet, 2, owner, copy, nullptr));

    if (owner != nullptr) {
        const int32_t id = source->GetId();
        // Gathered into a list first, so that the loop does not run over the owner's lists while
        // duplicates are being made.
        std::vector<Moveable*> members;
        for (GeometryObject* object : owner->GetGeometryObjectsOfParent(id))
            members.push_back(object);
        const size_t objectCount = members.size();
        for (GeometryGroup* member : MemberGroups(owner, id))
            members.push_back(member);
        for (size_t i = 0; i < members.size(); ++i) {
            // Set again on each pass, because copying a sub-group can leave its own new id here:
            // after a sub-group 11, the next member of 10 would land in 11.
            request.groupId = newId;
            Moveable* duplicate = nullptr;
            if (i < objectCount) {
                duplicate = members[i]->Duplicate(request);
            } else {
                auto* member = static_cast<GeometryGroup*>(members[i]);
                // A group met before is left out of the copy; that is no failure, unlike a null
                // duplicate, which ends the whole duplication.
                if (!guard.Enter(member->GetId()))
                    continue;
                duplicate = DuplicateGroup(member, request, guard);
            }
            if (duplicate == nullptr) {
                // No set refers to the copy: nobody else could free it.
                if (request.pSet == nullptr)
                    delete copy;
                return nullptr;
            }
        }
    }

    // The whole state is copied, id and group id included, so the assignments that follow must
    // stay after it; otherwise the copy would carry the source's id and its members would be
    // sought under the wrong one.
    copy->GetState() = source->GetState();
    copy->GetState().name = source->GetState().name + L" " +
                            QCoreApplication::translate("QLabel", "Duplicate").toStdWString();
    std::wstring colorName;
    copy->GetState().color.FromRGB(Utils::GetNextObjectColor(colorName));
    copy->GetState().baseColor = copy->GetState().color;
    copy->SetId(newId);
    if (owner != nullptr)
        copy->AddObserver(owner);
    copy->GetState().groupId = parentId;
    // Appended after the recursion, so a sub-group's copy stands before its parent's in the list.
    // The list itself must be given; it is not tested for null.
    request.createdItems->push_back(copy);
    return copy;
}

} // namespace

void GeometryGroup::ForEach(const std::function<void(Item3D*)>& function)
{
    GroupWalkGuard guard("GeometryGroup::ForEach");
    guard.Enter(m_state.id);
    ForEachIn(this, function, guard);
}

void GeometryGroup::CalculateAxes()
{
    GroupWalkGuard guard("GeometryGroup::CalculateAxes");
    guard.Enter(m_state.id);
    CalculateAxesOf(this, guard);
}

Moveable* GeometryGroup::Duplicate(DuplicateRequest& request)
{
    GroupWalkGuard guard("GeometryGroup::Duplicate");
    guard.Enter(m_state.id);
    return DuplicateGroup(this, request, guard);
}

void GeometryGroup::SetColor(const Math::Color& color)
{
    // Compared packed, so a difference too small to change the packed value counts as no change
    // and leaves no undo step.
    if (color.ToRGB() == m_state.color.ToRGB())
        return;
    {
        // The command takes the old colour, so it is added before the assignment. The block closes
        // the scope before NotifyModified runs.
        History::CommandsSet scope(true);
        // The command lands in the manager's current set, not in the scope itself.
        scope.Add(new History::Geometry::HistoryCommandGeometryGroup(nullptr, 0, nullptr, this, &m_state));
        m_state.color.FromRGB(color.ToRGB());
        scope.RequestUpdate0();
        scope.RequestUpdate5();
    }
    NotifyModified();
}

void GeometryGroup::SetColorNoHistory(const Math::Color& color)
{
    if (color.ToRGB() == m_state.color.ToRGB())
        return;
    m_state.color.FromRGB(color.ToRGB());
    NotifyModified();
    NotifyComponentsChanged();
    NotifyObjectsRepaint();
}

void GeometryGroup::SetColorSilent(const Math::Color& color)
{
    m_state.color.FromRGB(color.ToRGB());
}

void GeometryGroup::SetName(const std::wstring& name)
{
    if (name == m_state.name)
        return;
    RecordHistory(nullptr);
    m_state.name = name;
    NotifyComponentsChanged();
    NotifyModified();
}

void GeometryGroup::SetTransparency(float alpha, bool record)
{
    // Stored as given, without clamping, and recorded even when alpha is unchanged.
    if (record)
        RecordHistory(nullptr);
    m_state.color.a = alpha;
    NotifyModified();
    NotifyComponentsChanged();
    NotifyObjectsRepaint();
}

void GeometryGroup::SetTransparency(float alpha, History::HistorySet* pSet)
{
    // Null means no record at all here, unlike RecordHistory, where null makes a step of its own.
    if (pSet != nullptr)
        RecordHistory(pSet);
    m_state.color.a = alpha;
}

namespace {

// The pattern of the three report flags: recorded into the caller's set, or
// into a set of its own that becomes one undo step and is then announced.
void SetGroupFlag(GeometryGroup& group, bool GeometryGroupState::*flag, bool value, History::HistorySet* pSet)
{
    GeometryGroupState& state = group.GetState();
    if (state.*flag == value)
        return;
    // A set made here is handed to the history manager by AddSet; a given one stays with the
    // caller, who also has to send the notifications, since the function returns before them.
    History::HistorySet* set = pSet != nullptr ? pSet : new History::HistorySet();
    group.RecordHistory(set);
    state.*flag = value;
    if (pSet != nullptr)
        return;
    History::HistoryManager::Instance().AddSet(set);
    group.NotifyModified();
    group.NotifyObjectsRepaint();
    group.NotifyComponentsChanged();
}

} // namespace

void GeometryGroup::SetFollowsIndirectMatrix(bool follows, History::HistorySet* pSet)
{
    SetGroupFlag(*this, &GeometryGroupState::followsIndirectMatrix, follows, pSet);
}

void GeometryGroup::SetBeforeTreatment(bool value, History::HistorySet* pSet)
{
    SetGroupFlag(*this, &GeometryGroupState::beforeTreatment, value, pSet);
}

void GeometryGroup::SetAfterTreatment(bool value, History::HistorySet* pSet)
{
    SetGroupFlag(*this, &GeometryGroupState::afterTreatment, value, pSet);
}

} // namespace Geometry
} // namespace Vreo
