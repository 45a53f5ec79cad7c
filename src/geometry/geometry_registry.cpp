// Geometry: free type codes, lookups of objects, groups and records, and the
// walks up the group ids (root item, root group id, group chain copies).
#include "geometry/geometry.h"

#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/groupwalkguard.h"
#include "math/geometryobjecttypes.h"
#include "utils/objectcolor.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

namespace {

// Lower bound of the codes that GetFreeObjectId hands out: an empty list, or one with lower codes
// only, gives 0x20001.
constexpr int32_t kFirstFreeCode = 0x20001;

// Null entries in the list count as no code.
bool CodeInUse(const std::vector<GeometryObject*>& objects, int32_t code)
{
    return std::any_of(objects.begin(), objects.end(),
                       [code](const GeometryObject* o) { return o != nullptr && o->GetTypeCode() == code; });
}

} // namespace

// Goes one past the highest code in use and does not fill gaps: objects with 0x700 and 0x20004
// give 0x20005, even if 0x20001 is free.
int32_t Geometry::GetFreeObjectId() const
{
    int32_t result = kFirstFreeCode;
    for (const GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        // INT32_MAX is passed over because adding one to it would overflow.
        if (code != -1 && code < INT32_MAX && code + 1 > result)
            result = code + 1;
    }
    return result;
}

// Looks for the nearest free code from the given one upwards, so that a second object of a jaw
// part stays in that part's block. Once the block is full, or for a code that is no jaw part,
// GetFreeObjectId decides.
int32_t Geometry::GetFreeObjectIdNear(int32_t code) const
{
    // Negative codes are no jaw parts and take a fresh code.
    if (GeometryObjectTypes::IsJawPart(code)) {
        // Setting the low byte gives the last code of the block of 256: 0x10703 gives 0x107FF. The
        // given code itself is tried first and is returned if no object has it.
        const int32_t blockEnd = code | 0xFF;
        for (int32_t candidate = code; candidate <= blockEnd; ++candidate) {
            if (!CodeInUse(objects, candidate))
                return candidate;
        }
    }
    return GetFreeObjectId();
}

// If several objects share the code, the first in list order is returned.
GeometryObject* Geometry::GetGeometryObjectOfType(int32_t typeCode) const
{
    for (GeometryObject* object : objects) {
        if (object != nullptr && object->GetTypeCode() == typeCode)
            return object;
    }
    return nullptr;
}

// An id that no group has gives nullptr, which the walks below take as the end of the chain.
GeometryGroup* Geometry::GetGeometryGroup(int32_t groupId) const
{
    for (GeometryGroup* group : groups) {
        if (group != nullptr && group->GetId() == groupId)
            return group;
    }
    return nullptr;
}

std::vector<GeometryObject*> Geometry::GetGeometryObjectsOfParent(int32_t groupId) const
{
    std::vector<GeometryObject*> result;
    for (GeometryObject* object : objects) {
        if (object != nullptr && object->GetGroupId() == groupId)
            result.push_back(object);
    }
    return result;
}

// Direct members only, objects before groups. What lies inside a member group is not listed; a
// caller has to ask again with that group's id.
std::vector<Moveable*> Geometry::GetMoveablesOfGroup(int32_t groupId) const
{
    std::vector<Moveable*> result;
    for (GeometryObject* object : objects) {
        if (object != nullptr && object->GetGroupId() == groupId)
            result.push_back(object);
    }
    for (GeometryGroup* group : groups) {
        if (group != nullptr && group->GetGroupId() == groupId)
            result.push_back(group);
    }
    return result;
}

Moveable* Geometry::GetRootItem(Moveable* item) const
{
    if (item == nullptr)
        return nullptr;
    // If the item is itself a group, its id is entered before the walk, so that a chain of group
    // ids leading back to it is met by the guard as well. When Enter returns false, the walk stops
    // at the item reached so far instead of going round.
    GroupWalkGuard guard("Geometry::GetRootItem");
    const auto own = std::find(groups.begin(), groups.end(), item);
    if (own != groups.end())
        guard.Enter((*own)->GetId());
    Moveable* current = item;
    // A group id that names no group (the top level, or a stale id) ends the walk.
    while (current->IsInGroup()) {
        GeometryGroup* parent = GetGeometryGroup(current->GetGroupId());
        if (parent == nullptr || !guard.Enter(parent->GetId()))
            break;
        current = parent;
    }
    return current;
}

// The root counts as a group only if its pointer is found in the group list. An item without an
// existing parent group is its own root; if it is an object, its own group id is returned, which
// may be a stale one.
int32_t Geometry::GetRootGroupId(Moveable* item) const
{
    if (item == nullptr)
        return MoveableState::kNoGroup;
    Moveable* root = GetRootItem(item);
    for (const GeometryGroup* group : groups) {
        if (group == root)
            return group->GetId();
    }
    return item->GetGroupId();
}

// Copies the group with the given id and its ancestors, innermost first, and appends them to
// copies. The new groups are not put into the group list here; that is left to the caller, who
// gets them through copies.
std::vector<GeometryGroup*>& Geometry::DuplicateGroupChain(std::vector<GeometryGroup*>& copies, int32_t groupId)
{
    std::vector<GeometryGroup*> chain;
    GroupWalkGuard guard("Geometry::DuplicateGroupChain");
    for (GeometryGroup* group = GetGeometryGroup(groupId); group != nullptr && guard.Enter(group->GetId());
         group = GetGeometryGroup(group->GetGroupId())) {
        chain.push_back(group);
        if (!group->IsInGroup())
            break;
    }
    if (chain.empty())
        return copies;

    // New ids start one above the highest id in the list. As the copies are not in that list yet,
    // a second call before they are added would give the same ids again.
    int32_t nextId = 0;
    for (const GeometryGroup* group : groups) {
        if (group != nullptr && group->GetId() > nextId)
            nextId = group->GetId();
    }
    ++nextId;

    for (size_t i = 0; i < chain.size(); ++i) {
        auto* copy = new GeometryGroup(this);
        GeometryGroupState& state = copy->GetState();
        // The whole state is taken over first, then the id, colours, name and parent are replaced;
        // the other way round the copy would keep the values of its source.
        state = chain[i]->GetState();
        state.id = nextId + static_cast<int32_t>(i);
        std::wstring name;
        state.color.FromRGB(Utils::GetNextObjectColor(name));
        state.baseColor = state.color;
        state.name = name;
        // Each copy points to the next one, the copy of its parent. With a highest id of 7 and a
        // chain of two, the copies get ids 8 and 9, 8 lies in 9, and 9 gets kNoGroup.
        state.groupId = i + 1 < chain.size() ? nextId + static_cast<int32_t>(i) + 1 : MoveableState::kNoGroup;
        copy->AddObserver(this);
        copies.push_back(copy);
    }
    return copies;
}

// Returns a pointer to the map's own entry, so it is valid only until that note is erased.
Notes::RegionNote* Geometry::GetRegion(uint8_t key) const
{
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : const_cast<Notes::RegionNote*>(&found->second);
}

// Brackets are kept under the tooth index, not under the type code, hence the tooth check before
// the conversion.
Brackets::Bracket* Geometry::GetBracketOfType(int32_t typeCode) const
{
    if (!GeometryObjectTypes::IsTooth(typeCode))
        return nullptr;
    const auto found = brackets.find(GetToothNumberIndex(typeCode));
    return found == brackets.end() ? nullptr : const_cast<Brackets::Bracket*>(&found->second);
}

// The id is an object's type code when isObject is true and a group id otherwise, so callers must
// test the flag first.
void Geometry::GetCurrentObjectId(bool& isObject, int32_t& id) const
{
    isObject = parameters.objectSelectionMode;
    id = isObject ? parameters.selectedObjectId : parameters.selectedGroupId;
}

bool Geometry::GetManipulationActive() const
{
    return parameters.manipulationModes[0] || parameters.manipulationModes[1];
}

// Only state 5 counts as segmented. RestoreSegmentationSnapshot sets state 3, so this is false
// after it.
bool Geometry::IsSegmented() const
{
    return parameters.segmentationState == 5;
}

} // namespace Geometry
} // namespace Vreo
