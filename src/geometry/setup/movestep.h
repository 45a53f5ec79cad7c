#pragma once

#include "geometry/geometryparameters.h"

namespace Vreo {
namespace Geometry {

// After a step of an object or selection move: a one-shot occlusion display
// (mode 1 without the automatic update) ends, and so does it for any mode
// when endAnyOcclusion; the contacts drawn are stale.
inline void EndMoveStep(GeometryParameters& parameters, bool endAnyOcclusion = false)
{
    if (parameters.occlusionDisplay &&
        (endAnyOcclusion || (parameters.occlusionMode == 1 && !parameters.automaticOcclusionUpdate))) {
        parameters.occlusionDisplay = false;
        parameters.occlusionMode = 0;
    }
    parameters.toothContacts = ToothContacts();
}

} // namespace Geometry
} // namespace Vreo
