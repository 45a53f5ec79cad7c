// The contour working mesh of a model object: its faces and vertices appended
// to the working mesh, and its largest border as one chain.
#include "geometry/contours/objectworkingmesh.h"

#include "geometry/contours/contourmesh.h"

#include "geometry/objects/geometryobject.h"

#include <vector>

namespace Vreo {
namespace Contours {

void AppendObjectToWorkingMesh(const Geometry::GeometryObject& object, ContourFaces& faces,
                               ContourVertices& vertices)
{
    // Taken before any vertex is added: with 100 vertices already in the working mesh, the
    // object's corner 5 becomes 105. Several objects can be appended one after another this way.
    const auto shift = static_cast<uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + object.vertexCount);
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        ContourClipRecord r;
        r.position = Math::PointD(object.vertices[v].position);
        r.normal = Math::PointD(object.vertices[v].normal);
        vertices.push_back(r);
    }
    faces.reserve(faces.size() + object.faceCount);
    for (uint32_t j = 0; j < object.faceCount; ++j) {
        const Geometry::MeshFace& m = object.faces[j];
        ContourFace f;
        f.corner0 = m.vertices[0] + shift;
        f.corner1 = m.vertices[1] + shift;
        f.corner2 = m.vertices[2] + shift;
        f.normal = m.normal;
        f.flags = m.flags;
        faces.push_back(f);
    }
}

bool FindBorderChain(const Geometry::GeometryObject& object, std::vector<BorderEdge>& out)
{
    // Emptied first, so a failed call leaves no old chain behind.
    out.clear();
    ContourFaces faces;
    ContourVertices vertices;
    AppendObjectToWorkingMesh(object, faces, vertices);
    std::vector<BorderEdge> rest;
    if (!LargestBorderEdges(faces, vertices, rest))
        return false;
    out.push_back(rest.front());
    rest.front().label = 1;
    // The edges may come in any order, so the passes repeat until one adds nothing. From 1-2, 3-4,
    // 2-3 the first pass adds 2-3 and the second 3-4. The label marks an edge as used, which also
    // ends the loop on a closed border; edges that do not join on are left out.
    for (bool added = true; added;) {
        added = false;
        for (BorderEdge& edge : rest) {
            if (edge.label == 0 && edge.from == out.back().to) {
                edge.label = 1;
                out.push_back(edge);
                added = true;
            }
        }
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
