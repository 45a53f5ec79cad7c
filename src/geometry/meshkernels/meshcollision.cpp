#include "geometry/meshkernels/meshcollision.h"

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"
#include "math/box.h"
#include "math/matrix.h"

#include <cmath>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Sign of the volume of (a, b, c, d): 0 when the value computed in double lies
// within its rounding bound, so points that lie exactly on a plane are on it at
// any distance from the origin.
int Orient(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Point& d)
{
    const double bx = static_cast<double>(b.x) - a.x, by = static_cast<double>(b.y) - a.y,
                 bz = static_cast<double>(b.z) - a.z;
    const double cx = static_cast<double>(c.x) - a.x, cy = static_cast<double>(c.y) - a.y,
                 cz = static_cast<double>(c.z) - a.z;
    const double dx = static_cast<double>(d.x) - a.x, dy = static_cast<double>(d.y) - a.y,
                 dz = static_cast<double>(d.z) - a.z;
    const double det = bx * (cy * dz - cz * dy) - by * (cx * dz - cz * dx) + bz * (cx * dy - cy * dx);
    const double permanent = std::fabs(bx) * (std::fabs(cy * dz) + std::fabs(cz * dy)) +
                             std::fabs(by) * (std::fabs(cx * dz) + std::fabs(cz * dx)) +
                             std::fabs(bz) * (std::fabs(cx * dy) + std::fabs(cy * dx));
    const double bound = 1e-15 * permanent;
    return det > bound ? 1 : (det < -bound ? -1 : 0);
}

// Segment pq meets the closed triangle t (boundary included); a segment in t's
// plane, or any segment of a triangle without a plane, meets nothing here.
bool SegmentMeetsTriangle(const Math::Point& p, const Math::Point& q, const Math::Point (&t)[3])
{
    const int sp = Orient(t[0], t[1], t[2], p);
    const int sq = Orient(t[0], t[1], t[2], q);
    if ((sp == 0 && sq == 0) || sp * sq > 0)
        return false;
    const int e0 = Orient(p, q, t[0], t[1]);
    const int e1 = Orient(p, q, t[1], t[2]);
    const int e2 = Orient(p, q, t[2], t[0]);
    const bool positive = e0 > 0 || e1 > 0 || e2 > 0;
    const bool negative = e0 < 0 || e1 < 0 || e2 < 0;
    return !(positive && negative);
}

// Some edge of a meets the triangle b.
bool EdgesOfFirstCrossSecond(const Math::Point (&a)[3], const Math::Point (&b)[3])
{
    for (int i = 0; i < 3; ++i) {
        if (SegmentMeetsTriangle(a[i], a[(i + 1) % 3], b))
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
