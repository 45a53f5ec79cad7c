// Volume and areas of the render arrays.
#include "meshkernels/meshmeasures.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

float MeshVolume(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount)
{
    // Signed tetrahedra against the origin, summed in single precision as
    // stored volumes were always computed.
    float sum = 0.0f;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        const Math::Point& a = vertices[face.vertices[0]].position;
        const Math::Point& b = vertices[face.vertices[1]].position;
        const Math::Point& c = vertices[face.vertices[2]].position;
        sum += a.Dot(b.Cross(c));
    }
    return std::fabs(sum) * 0.16666667f;
}

float FaceArea(const MeshVertex* vertices, const MeshFace& face)
{
    const Math::Point& a = vertices[face.vertices[0]].position;
    const Math::Point& b = vertices[face.vertices[1]].position;
    const Math::Point& c = vertices[face.vertices[2]].position;
    return (b - a).Cross(c - a).Length() * 0.5f;
}

float MeshSurfaceArea(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount)
{
    double sum = 0.0;
    for (uint32_t f = 0; f < faceCount; ++f)
        sum += static_cast<double>(FaceArea(vertices, faces[f]));
    return static_cast<float>(sum);
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
