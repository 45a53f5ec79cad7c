// GeometryGroup: observers and notifications. Construction, the edits with
// undo, the walks, axes and duplication join here and in geometrygroup_edits.cpp.
#include "geometry/geometrygroup.h"

#include "geometry/geometrygroupobserver.h"

namespace Vreo {
namespace Geometry {

// Null is dropped here because the notify loops call through the pointers unchecked. An observer
// added twice is called twice per notification.
void GeometryGroup::AddObserver(GeometryGroupObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void GeometryGroup::ClearObservers()
{
    m_observers.clear();
}

void GeometryGroup::NotifyRepaint()
{
    // A notification raised while the update count is not zero is lost, not queued, so whoever
    // ends the update has to ask for the refresh again.
    if (GetUpdateCount() != 0)
        return;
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
    // There is no update count check here: a modification is reported even in the middle of an
    // update.
    for (GeometryGroupObserver* observer : m_observers)
        observer->Modified();
}

bool GeometryGroup::FollowsMandible() const
{
    return false;
}

} // namespace Geometry
} // namespace Vreo
