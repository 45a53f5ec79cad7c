/*
 * Turns plain vertex and face arrays into a complete geometry object, and gives the inverse of a
 * document's global matrix.
 */
#include "jobs/meshresult.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

Math::Matrix InverseGlobalMatrix(const Geometry& document)
{
    Math::Matrix inverse = document.GetGlobalMatrix();
    inverse.Invert();
    return inverse;
}

std::unique_ptr<GeometryObject> BuildResultObject(Geometry& document, const std::vector<MeshVertex>& vertices,
                                                  const std::vector<MeshFace>& faces,
                                                  const GeometryObjectState& state)
{
    // Owned by the pointer from here on, so the early return below frees the half-built object.
    auto object = std::make_unique<GeometryObject>(&document, false);
    // An empty array skips its Create call, so an object without faces is still built.
    if ((!vertices.empty() && !object->CreateVertices(static_cast<uint32_t>(vertices.size()))) ||
        (!faces.empty() && !object->CreateFaces(static_cast<uint32_t>(faces.size())))) {
        return nullptr;
    }
    std::copy(vertices.begin(), vertices.end(), object->vertices.get());
    std::copy(faces.begin(), faces.end(), object->faces.get());
    object->GetState() = state;
    // Runs after the copies, because the normals come from the copied arrays.
    object->CalculateNormals();
    object->ResetBoundBox();
    object->CalculateAxes();
    return object;
}

} // namespace Geometry
} // namespace Vreo
