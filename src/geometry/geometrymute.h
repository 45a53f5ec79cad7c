#pragma once

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

// The framing of the undo commands that mute their document while a step
// swaps: no notification until the step is done, then one refresh.
inline void MuteGeometry(Geometry* geometry)
{
    if (geometry != nullptr)
        geometry->Increment();
}

inline void UnmuteGeometry(Geometry* geometry)
{
    if (geometry == nullptr)
        return;
    geometry->Decrement();
    geometry->ComponentsChanged();
    geometry->ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
