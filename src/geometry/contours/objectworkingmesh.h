#pragma once

#include "geometry/contours/borderedge.h"
#include "geometry/contours/contourmesh.h"

#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Contours {

// The object's largest border, against the face winding, grown from its first
// edge at its end only (a closed border of n edges gives n records); false,
// empty, without a border.
bool FindBorderChain(const Geometry::GeometryObject& object, std::vector<BorderEdge>& out);
// Appends the object's render faces and vertices to the working mesh, the
// corner indices shifted by the vertices already there (one jaw model after
// the other).
void AppendObjectToWorkingMesh(const Geometry::GeometryObject& object, ContourFaces& faces,
                               ContourVertices& vertices);

} // namespace Contours
} // namespace Vreo
