/*
 * Pairs Increment with Decrement on a document, so every mute needs one unmute; null is ignored.
 */
#include "geometry/geometrymute.h"

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

void MuteGeometry(Geometry* geometry)
{
    if (geometry != nullptr)
        geometry->Increment();
}

void UnmuteGeometry(Geometry* geometry)
{
    if (geometry == nullptr)
        return;
    // The mute ends first, so that it does not hold back the two calls after it.
    geometry->Decrement();
    geometry->ComponentsChanged();
    geometry->ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
