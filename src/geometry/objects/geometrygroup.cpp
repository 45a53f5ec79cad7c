// GeometryGroup: construction, observers, notifications, undo recording and
// the digest. The edits, walks, axes and duplication are in geometrygroup_edits.cpp.
#include "geometry/objects/geometrygroup.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroupobserver.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometrygroup.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/md5.h"

namespace Vreo {
namespace Geometry {

GeometryGroup::GeometryGroup(Geometry* owner) : Moveable(owner)
{
}

// Key function: the vtable and typeinfo of GeometryGroup are emitted here.
GeometryGroup::~GeometryGroup() = default;

void GeometryGroup::RecordHistory(History::HistorySet* pSet)
{
    // The command is given the present state, so callers record before they change a field.
    // Without a set the command goes straight to the history manager as its own step.
    auto* command = new History::Geometry::HistoryCommandGeometryGroup(pSet, 0, nullptr, this, &m_state);
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

bool GeometryGroup::IsTooth() const
{
    if (m_owner == nullptr)
        return false;
    for (const GeometryObject* object : m_owner->GetGeometryObjectsOfParent(m_state.id)) {
        if (GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            return true;
    }
    return false;
}

void GeometryGroup::AddToDigest(Math::MD5& digest) const
{
    // The order and width of these calls shape the digest, so changing them changes the result for
    // an unchanged group. Name, colour and transparency are left out, so editing them keeps the
    // digest the same.
    digest.AddChar(m_state.visible ? 1 : 0);
    digest.AddChar(m_state.followsIndirectMatrix ? 1 : 0);
    digest.AddInt(m_state.id);
}

void GeometryGroup::AddObserver(GeometryGroupObserver* observer)
{
    // The same observer added twice is stored twice and then called twice for each notification.
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void GeometryGroup::ClearObservers()
{
    m_observers.clear();
}

void GeometryGroup::NotifyRepaint()
{
    // A repaint asked for while muted is dropped here, not queued.
    if (GetUpdateCount() != 0)
        return;
    // The list is walked directly: an observer that adds or clears observers from its callback
    // would invalidate the loop.
    for (GeometryGroupObserver* observer : m_observers)
        observer->Repaint();
}

void GeometryGroup::NotifyLayersChanged()
{
}

void GeometryGroup::NotifyObjectsRepaint()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryGroupObserver* observer : m_observers)
        observer->ObjectsRepaint();
}

void GeometryGroup::NotifyComponentsChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryGroupObserver* observer : m_observers)
        observer->ComponentsChanged();
}

void GeometryGroup::NotifyModified()
{
    for (GeometryGroupObserver* observer : m_observers)
        observer->Modified();
}

bool GeometryGroup::FollowsMandible() const
{
    return false;
}

} // namespace Geometry
} // namespace Vreo
