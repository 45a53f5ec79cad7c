// Pick rays against the triangles of a mesh, every face in turn.
#include "scene/trianglemesh/raypick.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

bool Outside(float v, float a, float b, float c)
{
    return v < std::min(a, std::min(b, c)) || v > std::max(a, std::max(b, c));
}

// Whether Math::Plane::SetFromPoints(p, q, q + b).Evaluate(h) is negative.
// The plane's unscaled value at h decides when it lies farther from zero
// than the rounding of either way of working it out can reach (a million
// times over); nearer, the scaled plane is made as the test has it.
bool BelowEdgePlane(const Math::Point& p, const Math::Point& q, const Math::Point& b, const Math::Point& h)
{
    const Math::Point r = q + b;
    const double o[3] = {p.x, p.y, p.z};
    const double u[3] = {static_cast<double>(r.x) - o[0], static_cast<double>(r.y) - o[1],
                         static_cast<double>(r.z) - o[2]};
    const double v[3] = {static_cast<double>(q.x) - o[0], static_cast<double>(q.y) - o[1],
                         static_cast<double>(q.z) - o[2]};
    const double to[3] = {h.x, h.y, h.z};
    const double at[3] = {to[0] - o[0], to[1] - o[1], to[2] - o[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double value = n[0] * at[0] + n[1] * at[1] + n[2] * at[2];
    const double size[3] = {std::fabs(u[1] * v[2]) + std::fabs(u[2] * v[1]),
                            std::fabs(u[2] * v[0]) + std::fabs(u[0] * v[2]),
                            std::fabs(u[0] * v[1]) + std::fabs(u[1] * v[0])};
    double reach = 0.0;
    for (int k = 0; k < 3; ++k)
        reach += size[k] * (std::fabs(to[k]) + std::fabs(o[k]));
    if (std::fabs(value) > 1e-9 * reach)
        return value < 0.0;
    Math::Plane edgePlane;
    edgePlane.SetFromPoints(p, q, r);
    return edgePlane.Evaluate(h) < 0.0;
}

} // namespace

[[gnu::hot]] bool RayHitsTriangle(float x, float y, const Math::Point& c0, const Math::Point& c1, const Math::Point& c2,
                                  float depth, Math::Point& crossing)
{
    if (Outside(x, c0.x, c1.x, c2.x) || Outside(y, c0.y, c1.y, c2.y))
        return false;

    Math::Plane plane;
    plane.SetFromPoints(c0, c1, c2);
    const Math::Point h = plane.IntersectLine(Math::Point(x, y, 0.0f), Math::Point(x, y, 1.0f));
    if (!(h.z < depth))
        return false;

    // Each edge with a point off the face's plane spans a plane through the
    // edge; the crossing is inside when it lies on the same side of all three.
    Math::Point b = plane.normal;
    b.Abs();
    const Math::Point* corners[3] = {&c0, &c1, &c2};
    int negative = 0;
    for (int e = 0; e < 3; ++e) {
        const Math::Point& p = *corners[e];
        const Math::Point& q = *corners[(e + 1) % 3];
        if (BelowEdgePlane(p, q, b, h))
            ++negative;
    }
    if (negative != 0 && negative != 3)
        return false;

    crossing = h;
    return true;
}

bool PickRayFace(float x, float y, uint32_t f, const Math::Point& c0, const Math::Point& c1, const Math::Point& c2,
                 const RayPickFilter& filter, float& depth, RayPickHit& hit)
{
    Math::Point crossing;
    if (!RayHitsTriangle(x, y, c0, c1, c2, depth, crossing))
        return false;
    if (filter && !filter(f, crossing))
        return false;
    hit.point = crossing;
    hit.face = f;
    depth = crossing.z;
    return true;
}

bool PickRayMeshFace(float x, float y, uint32_t f, const Math::Matrix& toPick, const MeshVertex* vertices,
                     const MeshFace& face, const RayPickFilter& filter, float& depth, RayPickHit& hit)
{
    const Math::Point c0 = vertices[face.vertices[0]].position.Transform(toPick);
    const Math::Point c1 = vertices[face.vertices[1]].position.Transform(toPick);
    const Math::Point c2 = vertices[face.vertices[2]].position.Transform(toPick);
    return PickRayFace(x, y, f, c0, c1, c2, filter, depth, hit);
}

bool PickRayAllFaces(float x, float y, float& depth, const Math::Matrix& toPick, const MeshVertex* vertices,
                     uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount, const RayPickFilter& filter,
                     RayPickHit& hit, std::vector<Math::Point>& scratch)
{
    if (vertices == nullptr || faces == nullptr)
        return false;
    if (scratch.size() < vertexCount)
        scratch.resize(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
        scratch[v] = vertices[v].position.Transform(toPick);

    bool found = false;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        if (PickRayFace(x, y, f, scratch[face.vertices[0]], scratch[face.vertices[1]], scratch[face.vertices[2]],
                        filter, depth, hit))
            found = true;
    }
    return found;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
