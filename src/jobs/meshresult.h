#pragma once

#include "geometry/objects/geometryobjectstate.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/matrix.h"

#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

class Geometry;
class GeometryObject;

// The document's global matrix inverted (unchanged when it is singular): the
// movement matrix of the objects the jobs build in the document's frame.
Math::Matrix InverseGlobalMatrix(const Geometry& document);

// A new object of the document holding the arrays, with the state, normals,
// bound box and axes. Null when an array cannot be made.
std::unique_ptr<GeometryObject> BuildResultObject(Geometry& document, const std::vector<MeshVertex>& vertices,
                                                  const std::vector<MeshFace>& faces,
                                                  const GeometryObjectState& state);

} // namespace Geometry
} // namespace Vreo
