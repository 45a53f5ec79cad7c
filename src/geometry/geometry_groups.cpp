// Dissolving groups: the members stay as items of the enclosing level.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/objectlistoperations.h"
#include "geometry/historycommandgeometrygroup.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryGroup;

// One undo step: the group leaves the list (held by its command), its
// members' group ids are cleared, the selection is made valid again.
bool DissolveGroup(Geometry& document, GeometryGroup* group)
{
    if (group == nullptr)
        return false;
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new HistoryCommandGeometryGroup(set.get(), 1, &document, group, &group->GetState()));
    const int32_t id = group->GetId();
    for (GeometryObject* object : document.objects) {
        if (object == nullptr || object->GetGroupId() != id)
            continue;
        object->RecordHistory(set.get());
        object->ClearGroupId();
    }
    for (GeometryGroup* member : document.groups) {
        if (member == nullptr || member == group || member->GetGroupId() != id)
            continue;
        member->RecordHistory(set.get());
        member->ClearGroupId();
    }
    std::vector<GeometryGroup*>& groups = document.groups;
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    document.EnsureSelection(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    return true;
}

} // namespace

bool Geometry::RemoveGroup()
{
    if (!DissolveGroup(*this, GetGeometryGroup(GeometryGroup::TopLevelGroupId())))
        return false;
    groupsChanged = true;
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

bool RemoveSelectedGeometryGroup(Geometry& model)
{
    bool isObject = false;
    int32_t id = 0;
    model.GetCurrentObjectId(isObject, id);
    if (isObject || !DissolveGroup(model, model.GetGeometryGroup(id)))
        return false;
    model.ObjectsRepaint();
    model.ComponentsChanged();
    return true;
}

} // namespace Geometry
} // namespace Vreo
