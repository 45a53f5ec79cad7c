#pragma once

#include "math/matrix.h"

#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;
class GeometryObject;

// Bakes each object's placement, taken before anything changes and moved by inWorld
// (inWorld x the global matrix x its transform), into its vertices; each object then keeps
// the document's frame as its movement (one through the lower jaw base, the base's), and
// objects placed through a baked one stay where they were. The commands go into the set,
// which the caller adds to the history. False, with nothing changed, when there is no
// object or the global matrix cannot be inverted.
bool BakeObjects(Geometry& document, const std::vector<GeometryObject*>& objects, const Math::Matrix& inWorld,
                 History::HistorySet& into);

} // namespace Geometry
} // namespace Vreo
