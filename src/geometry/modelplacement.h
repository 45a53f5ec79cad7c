#pragma once

#include "math/matrix.h"

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Measurements {
class CustomPlane;
}
namespace Geometry {

class Geometry;

// Bringing scans from the frame their scanner gave them into the program's:
// the occlusal plane at z = 0 with the upper jaw above it, the incisors
// towards -y, the arch centred on the z axis.

// The placement (in the model's frame) that lays the three-point plane on
// z = 0 with the upper jaw above it (a lower jaw alone below it), turns the
// arch so that its front (the end of the arch its midline reaches) faces -y
// and centres the arch's box on the z axis. False when the plane is not
// complete or spans no area, or the model has no mesh.
bool PlacementFromPlane(const Geometry& model, const Measurements::CustomPlane& plane, Math::Matrix& placement);

// The plane to place the model by: the selected custom plane when it is a
// complete three-point plane, else the last such plane; null when none.
const Measurements::CustomPlane* PlacingPlane(const Geometry& model);

// Whether the model's objects can still be placed: none is a tooth or a copy
// on a tooth and the segmentation has not begun.
bool CanPlaceModel(const Geometry& model);

// Moves the whole model (every object, both jaws together) by the placement,
// taken in the model's frame, as one undo step: the placement goes into the
// meshes, each object keeps the document's frame as its movement, and the
// points of the custom planes stay on the surfaces they were picked on.
// With a set the commands go into it and the caller adds it to the history.
// False, with nothing changed, when CanPlaceModel is false or the placement
// cannot be inverted.
bool PlaceModel(Geometry& model, const Math::Matrix& placement, History::HistorySet* pSet = nullptr);

} // namespace Geometry
} // namespace Vreo
