#include "geometry/meshkernels/meshcollision.h"

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"
#include "math/box.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52

bool IsDegenerate(const Math::Plane& plane)
{
    return plane.a == 0.0 && plane.b == 0.0 && plane.c == 0.0;
}

// p lies within the prism over triangle t (plane given), boundary included.
bool InsideTriangle(const Math::Point& p, const Math::Point (&t)[3], const Math::Plane& plane)
{
    for (int i = 0; i < 3; ++i) {
        const Math::Point& from = t[i];
        const Math::Point& to = t[(i + 1) % 3];
        // The plane through the edge along the normal; the third corner marks the inside.
        Math::Plane edge;
        edge.SetFromPoints(from, to, from + plane.normal);
        if (IsDegenerate(edge))
            return false;
        const double inside = edge.GetSignedDistance(t[(i + 2) % 3]);
        const double side = edge.GetSignedDistance(p);
        if (inside > 0.0 ? side < -kSideTolerance : side > kSideTolerance)
            return false;
    }
    return true;
}

// Where the edges of a reach b's plane, one of those points lies in b.
bool EdgesOfFirstCrossSecond(const Math::Point (&a)[3], const Math::Point (&b)[3])
{
    Math::Plane plane;
    plane.SetFromPoints(b[0], b[1], b[2]);
    if (IsDegenerate(plane))
        return false;
    double d[3];
    int positive = 0;
    int negative = 0;
    for (int i = 0; i < 3; ++i) {
        d[i] = plane.GetSignedDistance(a[i]);
        if (d[i] > kSideTolerance)
            ++positive;
        else if (d[i] < -kSideTolerance)
            ++negative;
    }
    if (positive == 3 || negative == 3 || (positive == 0 && negative == 0))
        return false;
    for (int i = 0; i < 3; ++i) {
        const bool onPlane = d[i] <= kSideTolerance && d[i] >= -kSideTolerance;
        if (onPlane && InsideTriangle(a[i], b, plane))
            return true;
        const int j = (i + 1) % 3;
        const bool crosses = (d[i] > kSideTolerance && d[j] < -kSideTolerance)
            || (d[i] < -kSideTolerance && d[j] > kSideTolerance);
        if (!crosses)
            continue;
        const float t = static_cast<float>(d[i] / (d[i] - d[j]));
        const Math::Point crossing = a[i] + (a[j] - a[i]) * t;
        if (InsideTriangle(crossing, b, plane))
            return true;
    }
    return false;
}

bool PlacedCorners(const PlacedMesh& mesh, int face, Math::Point (&corners)[3])
{
    if (face < 0 || static_cast<uint32_t>(face) >= mesh.faceCount)
        return false;
    const MeshFace& f = mesh.faces[face];
    for (int k = 0; k < 3; ++k) {
        if (f.vertices[k] >= mesh.vertexCount)
            return false;
        corners[k] = mesh.vertices[f.vertices[k]].position.Transform(mesh.matrix);
    }
    return true;
}

bool CellsCollide(const PlacedMesh& a, const Math::Box& cellA, const PlacedMesh& b, const Math::Box& cellB)
{
    if (!cellA.Intersects(a.matrix, cellB, b.matrix))
        return false;
    if (!cellA.cells.empty()) {
        for (const Math::Box& child : cellA.cells) {
            if (CellsCollide(a, child, b, cellB))
                return true;
        }
        return false;
    }
    if (!cellB.cells.empty()) {
        for (const Math::Box& child : cellB.cells) {
            if (CellsCollide(a, cellA, b, child))
                return true;
        }
        return false;
    }
    if (cellA.faces.empty() || cellB.faces.empty())
        return false;
    std::vector<Math::Point> placedB;
    std::vector<bool> validB;
    placedB.reserve(cellB.faces.size() * 3);
    for (int face : cellB.faces) {
        Math::Point corners[3];
        validB.push_back(PlacedCorners(b, face, corners));
        placedB.insert(placedB.end(), corners, corners + 3);
    }
    for (int face : cellA.faces) {
        Math::Point ca[3];
        if (!PlacedCorners(a, face, ca))
            continue;
        for (size_t j = 0; j < validB.size(); ++j) {
            if (!validB[j])
                continue;
            const Math::Point cb[3] = {placedB[3 * j], placedB[3 * j + 1], placedB[3 * j + 2]};
            if (TrianglesIntersect(ca, cb))
                return true;
        }
    }
    return false;
}

} // namespace

bool TrianglesIntersect(const Math::Point (&a)[3], const Math::Point (&b)[3])
{
    return EdgesOfFirstCrossSecond(a, b) || EdgesOfFirstCrossSecond(b, a);
}

bool MeshesCollide(const PlacedMesh& a, const PlacedMesh& b)
{
    if (a.faces == nullptr || b.faces == nullptr || a.vertices == nullptr || b.vertices == nullptr)
        return false;
    return CellsCollide(a, a.root, b, b.root);
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
