// Geometry: the observer list. Construction and destruction (which releases
// the objects and deletes the groups) join here with the mesh objects.
#include "geometry/geometry.h"

#include "geometry/geometryobserver.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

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
