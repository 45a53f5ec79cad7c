// Geometry: making and dissolving groups, each one undo step.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometrygroup.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objectlistoperations.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "utils/objectcolor.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryGroup;
using History::Geometry::HistoryCommandGeometryObject;

// Both rotation centres become the averages of the members' current ones.
void CentreOnMembers(GeometryGroup& group, const std::vector<Moveable*>& members)
{
    // Leaves the group's centres as they are and avoids dividing by zero members.
    if (members.empty())
        return;
    Math::Point sum;
    for (const Moveable* item : members)
        sum += item->GetState().GetCurrentRotationCentre();
    sum /= static_cast<float>(members.size());
    group.GetState().rotationCentres[0] = sum;
    group.GetState().rotationCentres[1] = sum;
    // Comes last, after both centres have been set.
    group.CalculateAxes();
}

// A new group of the document with the id, observed by it and recorded as
// added into the set.
GeometryGroup* AddGroup(Geometry& model, int32_t id, History::HistorySet* set)
{
    GeometryGroup* group = model.AddGeometryGroup();
    // The id has to be set before the group is recorded and before members join, since they refer
    // to the group by this number.
    group->SetId(id);
    set->Add(new HistoryCommandGeometryGroup(set, 2, &model, group, nullptr));
    return group;
}

// Records the item, then makes it a member of the group id.
void Join(Moveable& item, int32_t id, History::HistorySet* set)
{
    // Recording must come first: afterwards groupId would already hold the new group, and undo
    // would not lead back to the old one.
    item.RecordHistory(set);
    item.GetState().groupId = id;
}

// The jaw of an object by its type code: everything not upper is lower.
bool InChosenJaw(int32_t code, bool upper, bool lower)
{
    return GeometryObjectTypes::IsMaxilla(code) ? upper : lower;
}

} // namespace

// A selected single object ends the call with false; only a selected group goes on to be
// dissolved.
bool RemoveSelectedGeometryGroup(Geometry& model)
{
    bool isObject = false;
    int32_t id = 0;
    model.GetCurrentObjectId(isObject, id);
    return !isObject && model.DissolveGroup(model.GetGeometryGroup(id));
}

// Adds a bare group, with no id and no undo entry. AddGroup above supplies both.
GeometryGroup* Geometry::AddGeometryGroup()
{
    auto* group = new GeometryGroup(this);
    group->AddObserver(this);
    groups.push_back(group);
    return group;
}

// Dissolves one level: objects and groups directly inside become loose, while a member group keeps
// its own members. The group must be in the groups list, because its place there is erased without
// a further check.
void Geometry::ReleaseGroupInto(GeometryGroup* group, History::HistorySet* pSet)
{
    const int32_t id = group->GetId();
    // The command holds the group from here on.
    pSet->Add(new HistoryCommandGeometryGroup(pSet, 1, this, group, nullptr));
    for (GeometryObject* object : objects) {
        if (object == nullptr || object->GetGroupId() != id)
            continue;
        // The state is recorded while the object still has its group id, so that undo can put it
        // back.
        pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kState, this, object,
                                                   &object->GetState()));
        object->ClearGroupId();
    }
    for (GeometryGroup* member : groups) {
        if (member == group || member->GetGroupId() != id)
            continue;
        pSet->Add(new HistoryCommandGeometryGroup(pSet, 0, this, member, &member->GetState()));
        member->ClearGroupId();
    }
    // Erased only after the loop, as erasing would invalidate the iterators the loop runs on. The
    // group is not deleted, because the command holds it.
    groups.erase(std::find(groups.begin(), groups.end(), group));
}

bool Geometry::RecordGroupUndo(int32_t id)
{
    // Covers loose items, items in the temporary group, and those that belong to the group id
    // directly or through their root.
    const auto concerned = [&](Moveable* item) {
        return !item->IsInGroup() || item->IsInTopLevelGroup() || item->GetGroupId() == id ||
               GetRootGroupId(item) == id;
    };
    auto set = std::make_unique<History::HistorySet>();
    for (GeometryObject* object : objects) {
        if (object != nullptr && concerned(object))
            object->RecordHistory(set.get());
    }
    for (GeometryGroup* group : groups) {
        if (group->GetId() == id || concerned(group))
            group->RecordHistory(set.get());
    }
    // An empty set is dropped here, so no undo step without content appears.
    if (set->IsEmpty())
        return false;
    History::HistoryManager::Instance().AddSet(set.release());
    return true;
}

bool Geometry::GroupItems(int32_t first, int32_t second)
{
    GeometryObject* a = GetGeometryObjectOfType(first);
    GeometryObject* b = GetGeometryObjectOfType(second);
    if (a == nullptr || b == nullptr || a == b)
        return false;
    const int32_t temporaryId = GeometryGroup::TopLevelGroupId();
    Moveable* rootA = GetRootItem(a);
    Moveable* rootB = GetRootItem(b);
    GeometryGroup* temporary = GetGeometryGroup(temporaryId);
    auto set = std::make_unique<History::HistorySet>();
    // If the second item is already in the temporary group, the first simply joins it. Otherwise a
    // new temporary group is started with the second item's root, even if the first was in the old
    // one.
    if (temporary == nullptr || rootB != temporary) {
        // One temporary group at a time: an older one is dissolved first.
        if (temporary != nullptr) {
            ReleaseGroupInto(temporary, set.get());
            // The roots found earlier may be the group just dissolved, so both are looked up
            // again.
            rootA = GetRootItem(a);
            rootB = GetRootItem(b);
        }
        temporary = AddGroup(*this, temporaryId, set.get());
        temporary->GetState().name = L"Group";
        Join(*rootB, temporaryId, set.get());
    }
    if (rootA != temporary)
        Join(*rootA, temporaryId, set.get());
    // The group turns about the middle of its members.
    temporary->GetState().centreIndex = 1;
    // Averages all members, including those that joined in earlier calls.
    CentreOnMembers(*temporary, GetMoveablesOfGroup(temporaryId));
    // The change of selection goes into the same set, so one undo takes back both grouping and
    // selection.
    SetCurrentObjectId(temporaryId, false, set.get());
    groupsChanged = true;
    History::HistoryManager::Instance().AddSet(set.release());
    Modified();
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

// The second parameter is unnamed and has no effect.
bool Geometry::CreateGroup(const std::string& name, bool, bool upper, bool lower)
{
    auto set = std::make_unique<History::HistorySet>();
    bool changed = false;
    // The temporary group goes first, so that its members are loose again and the loops below can
    // collect them.
    if (GeometryGroup* temporary = GetGeometryGroup(GeometryGroup::TopLevelGroupId())) {
        ReleaseGroupInto(temporary, set.get());
        changed = true;
    }
    std::vector<Moveable*> members;
    for (GeometryObject* object : objects) {
        if (object != nullptr && !object->IsInGroup() && object->IsVisible() &&
            InChosenJaw(object->GetTypeCode(), upper, lower))
            members.push_back(object);
    }
    for (GeometryGroup* group : groups) {
        if (group->IsInGroup() || !group->IsVisible() || group->IsUnlisted())
            continue;
        const std::vector<GeometryObject*> inside = GetGeometryObjectsOfParent(group->GetId());
        // The first object inside decides the jaw for the whole group; a group without objects is
        // passed over.
        if (!inside.empty() && InChosenJaw(inside.front()->GetTypeCode(), upper, lower))
            members.push_back(group);
    }
    if (!members.empty()) {
        // A negative answer is raised to 0, so the new id is never below zero.
        const int32_t id = std::max(0, GetFreeGroupId());
        GeometryGroup* group = AddGroup(*this, id, set.get());
        GeometryGroupState& state = group->GetState();
        state.name = QString::fromStdString(name).toStdWString();
        std::wstring colourName;
        state.color.FromRGB(Utils::GetNextObjectColor(colourName));
        state.color.a = 1.0f;
        state.baseColor = state.color;
        // Only loose items were collected, so each one moves from no group into this one.
        for (Moveable* item : members)
            Join(*item, id, set.get());
        CentreOnMembers(*group, members);
        SetCurrentObjectId(id, false, set.get());
        changed = true;
    }
    if (!changed)
        return false;
    groupsChanged = true;
    History::HistoryManager::Instance().AddSet(set.release());
    Modified();
    ObjectsRepaint();
    ComponentsChanged();
    // Can be false although an undo step was added: that happens when the temporary group was
    // dissolved but no item matched the chosen jaws.
    return !members.empty();
}

} // namespace Geometry
} // namespace Vreo
