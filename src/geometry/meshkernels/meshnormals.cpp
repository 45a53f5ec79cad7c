// Face and vertex normals of the render arrays.
#include "geometry/meshkernels/meshnormals.h"

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

void CalculateNormals(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount)
{
    // The face loop adds into these normals with +=, so old values must be cleared first. A vertex
    // that no smooth face touches keeps this zero.
    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].normal = Math::Point();

    for (uint32_t f = 0; f < faceCount; ++f) {
        MeshFace& face = faces[f];
        const uint32_t i0 = face.vertices[0];
        const uint32_t i1 = face.vertices[1];
        const uint32_t i2 = face.vertices[2];
        // One index out of range drops the whole face before any vertex is read, so its good
        // corners gain nothing either.
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) {
            face.normal = Math::Point();
            continue;
        }
        const Math::Point& p0 = vertices[i0].position;
        const Math::Point& p1 = vertices[i1].position;
        const Math::Point& p2 = vertices[i2].position;
        // Unnormalised, so that a vertex normal weights its faces by area.
        Math::Point normal = (p2 - p1).Cross(p0 - p1);
        if ((face.flags & MeshFace::kSmooth) != 0) {
            vertices[i0].normal += normal;
            vertices[i1].normal += normal;
            vertices[i2].normal += normal;
        }
        // Only after the sums: right triangles with legs 2, 2 and 1, 1 add lengths 4 and 1, and
        // normalising earlier would make both 1.
        normal.Normalize();
        face.normal = normal;
    }

    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].normal.Normalize();
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
