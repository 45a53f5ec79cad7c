/*
 * Undoes state changes, additions, removals and dissolving of an object group. Mode 0 exchanges
 * the group's state with the copy, while the others move the group into or out of the document's
 * list and update m_mode to say where it now is. That mode also decides ownership: in mode 1
 * Discard deletes the group. Mode 0 never turns into another mode or the reverse, so Before and
 * After always take matching branches although Swap runs between them.
 */
#include "geometry/history/historycommandgeometrygroup.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"

#include <algorithm>
#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryGroupState;
using Document = Vreo::Geometry::Geometry;

HistoryCommandGeometryGroup::HistoryCommandGeometryGroup(HistorySet* owner, int32_t mode, Document* geometry,
                                                         GeometryGroup* group, const GeometryGroupState* state)
    : HistoryCommand(owner), m_geometry(geometry), m_group(group), m_mode(mode)
{
    if (state != nullptr)
        m_state = *state;
    // A group that starts outside the document must not go on notifying it; the swap that puts it
    // back adds the document as observer again.
    if (mode == 1 && group != nullptr)
        group->ClearObservers();
}

HistoryCommandGeometryGroup::~HistoryCommandGeometryGroup() = default;

void HistoryCommandGeometryGroup::Before()
{
    if (m_mode == 0) {
        // Without a document the group itself is muted, and After reverses the choice by the same
        // tests.
        if (m_geometry != nullptr)
            m_geometry->Increment();
        else if (m_group != nullptr)
            m_group->Increment();
        return;
    }
    if (m_geometry != nullptr)
        m_geometry->Increment();
}

bool HistoryCommandGeometryGroup::RemoveFromDocument()
{
    std::vector<GeometryGroup*>& groups = m_geometry->groups;
    const auto found = std::find(groups.begin(), groups.end(), m_group);
    // When the group is not listed its observers are left alone.
    if (found == groups.end())
        return false;
    groups.erase(found);
    m_group->ClearObservers();
    return true;
}

void HistoryCommandGeometryGroup::Swap()
{
    if (m_group == nullptr)
        return;
    switch (m_mode) {
    case 0: {
        // The live state is copied out before it is overwritten, so the copy can become the record
        // for the next swap.
        GeometryGroupState live = m_group->GetState();
        m_group->GetState() = m_state;
        m_state = std::move(live);
        break;
    }
    case 1:
        if (m_geometry == nullptr)
            return;
        m_group->AddObserver(m_geometry);
        m_geometry->groups.push_back(m_group);
        m_mode = 2;
        break;
    case 2:
        if (m_geometry == nullptr)
            return;
        RemoveFromDocument();
        m_mode = 1;
        break;
    case 3:
        if (m_geometry == nullptr)
            return;
        // Members are matched by group id, and their ids are cleared so that no object still
        // refers to the group once it has left the list.
        for (Vreo::Geometry::GeometryObject* object : m_geometry->objects) {
            if (object != nullptr && object->GetGroupId() == m_group->GetId())
                object->ClearGroupId();
        }
        RemoveFromDocument();
        // Mode 3 runs just once: from here the command alternates between modes 1 and 2 like a
        // plain removal.
        m_mode = 1;
        break;
    default:
        break;
    }
}

void HistoryCommandGeometryGroup::After()
{
    if (m_mode == 0) {
        if (m_geometry != nullptr) {
            m_geometry->Decrement();
            m_geometry->ComponentsChanged();
            m_geometry->ObjectsRepaint();
        } else if (m_group != nullptr) {
            m_group->Decrement();
            m_group->NotifyComponentsChanged();
            m_group->NotifyObjectsRepaint();
        }
        return;
    }
    if (m_geometry == nullptr)
        return;
    m_geometry->Decrement();
    m_geometry->ComponentsChanged();
    m_geometry->ObjectsRepaint();
    m_geometry->Repaint();
}

void HistoryCommandGeometryGroup::Discard()
{
    // In mode 2 the group belongs to the document again and must survive the command.
    if (m_mode == 1) {
        delete m_group;
        m_group = nullptr;
    }
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
