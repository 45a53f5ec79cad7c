// GeometryObject: reference count, observers and notifications. Construction,
// undo recording, the small edits, duplication and the measures join here.
#include "geometry/geometryobject.h"

#include "geometry/geometryobjectobserver.h"

namespace Vreo {
namespace Geometry {

void GeometryObject::AddRef()
{
    ++m_referenceCount;
}

// Gives up one reference and returns true when it was the last. Nothing is deleted here, so the
// caller must act on true: with a count of 2, the first call returns false and the second true.
bool GeometryObject::Release()
{
    return --m_referenceCount == 0;
}

void GeometryObject::AddObserver(GeometryObjectObserver* observer)
{
    // The notify loops dereference every entry, so null must not get in.
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void GeometryObject::ClearObservers()
{
    m_observers.clear();
}

void GeometryObject::NotifyRepaint()
{
    // Dropped, not deferred, while an update is open; nothing here sends it later.
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->Repaint();
}

void GeometryObject::NotifyLayersChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->LayersChanged();
}

void GeometryObject::NotifyObjectsRepaint()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->ObjectsRepaint();
}

void GeometryObject::NotifyComponentsChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObjectObserver* observer : m_observers)
        observer->ComponentsChanged();
}

void GeometryObject::NotifyModified()
{
    // Sent even while the update count holds back the other notifications.
    for (GeometryObjectObserver* observer : m_observers)
        observer->Modified();
}

} // namespace Geometry
} // namespace Vreo
