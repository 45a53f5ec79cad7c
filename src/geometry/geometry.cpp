// Geometry: construction, destruction and the observer list.
#include "geometry/geometry.h"

#include "arches/arch.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobserver.h"
#include "zebris/zebris.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

Geometry::Geometry(Studies::Study* study) : m_study(study)
{
}

Geometry::~Geometry()
{
    // The list holds one reference per object; undo commands may hold others.
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        if (object->Release()) {
            delete object;
        } else {
            // Kept alive by an undo command: it must not call back into this document.
            object->ClearObservers();
            object->SetGeometry(nullptr);
        }
    }
    objects.clear();
    for (GeometryGroup* group : groups)
        delete group;
    groups.clear();
}

void Geometry::AddObserver(GeometryObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void Geometry::RemoveObserver(GeometryObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

} // namespace Geometry
} // namespace Vreo
