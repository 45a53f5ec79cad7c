#include "geometry/meshkernels/meshcollision.h"

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"
#include "math/box.h"
#include "math/boxseparation.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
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

// Segment pq meets the closed triangle t (boundary included), given the
// sides sp, sq of p and q to t's plane; a segment in t's plane, or any
// segment of a triangle without a plane, meets nothing here.
bool SegmentMeetsTriangle(const Math::Point& p, const Math::Point& q, int sp, int sq, const Math::Point (&t)[3])
{
    if ((sp == 0 && sq == 0) || sp * sq > 0)
        return false;
    const int e0 = Orient(p, q, t[0], t[1]);
    const int e1 = Orient(p, q, t[1], t[2]);
    const int e2 = Orient(p, q, t[2], t[0]);
    const bool positive = e0 > 0 || e1 > 0 || e2 > 0;
    const bool negative = e0 < 0 || e1 < 0 || e2 < 0;
    return !(positive && negative);
}

// Some edge of a meets the triangle b; sides holds the sides of a's corners
// to b's plane.
bool EdgesOfFirstCrossSecond(const Math::Point (&a)[3], const int (&sides)[3], const Math::Point (&b)[3])
{
    for (int i = 0; i < 3; ++i) {
        if (SegmentMeetsTriangle(a[i], a[(i + 1) % 3], sides[i], sides[(i + 1) % 3], b))
            return true;
    }
    return false;
}

// Every corner strictly on one side of the plane.
bool OnOneSide(const int (&sides)[3])
{
    return (sides[0] > 0 && sides[1] > 0 && sides[2] > 0) || (sides[0] < 0 && sides[1] < 0 && sides[2] < 0);
}

// A cell's corners as placed, and their box, made once per collision test;
// its face planes are made at their first use.
struct PlacedCell
{
    Math::Point corners[8];
    Math::Point lo;
    Math::Point hi;
    bool hasPlanes = false;
    Math::Plane planes[6];

    const Math::Plane (&Planes())[6]
    {
        if (!hasPlanes) {
            Math::Detail::BoxFacePlanes(corners, planes);
            hasPlanes = true;
        }
        return planes;
    }
};

struct PlacedFace
{
    Math::Point corners[3];
    Math::Point lo;
    Math::Point hi;
};

// The box of a set of placed faces.
struct Extent
{
    bool empty = true;
    Math::Point lo;
    Math::Point hi;

    void Include(const PlacedFace& face)
    {
        if (empty) {
            lo = face.lo;
            hi = face.hi;
            empty = false;
            return;
        }
        lo = Math::Point(std::min(lo.x, face.lo.x), std::min(lo.y, face.lo.y), std::min(lo.z, face.lo.z));
        hi = Math::Point(std::max(hi.x, face.hi.x), std::max(hi.y, face.hi.y), std::max(hi.z, face.hi.z));
    }
    bool Meets(const PlacedFace& face) const;
};

// A leaf's faces as placed (those that can be placed) and their box.
struct PlacedLeaf
{
    std::vector<PlacedFace> faces;
    Extent extent;
};

// One mesh's cells and vertices as placed by its matrix, each made at its
// first use during one collision test.
class PlacedCells
{
public:
    explicit PlacedCells(const PlacedMesh& mesh)
        : m_matrix(mesh.matrix)
        , m_mesh(mesh)
        , m_vertices(mesh.vertexCount)
        , m_placed(mesh.vertexCount, 0)
    {
    }

    // The vertex as placed, transformed at its first use.
    const Math::Point& Vertex(uint32_t index)
    {
        if (!m_placed[index]) {
            m_vertices[index] = m_mesh.vertices[index].position.Transform(m_matrix);
            m_placed[index] = 1;
        }
        return m_vertices[index];
    }

    PlacedCell& Of(const Math::Box& cell)
    {
        auto found = m_cells.find(&cell);
        if (found != m_cells.end())
            return found->second;
        PlacedCell& placed = m_cells[&cell];
        cell.GetCorners(placed.corners);
        for (int i = 0; i < 8; ++i) {
            placed.corners[i] = placed.corners[i].Transform(m_matrix);
            const Math::Point& c = placed.corners[i];
            placed.lo = i == 0 ? c : Math::Point(std::min(placed.lo.x, c.x), std::min(placed.lo.y, c.y),
                                                 std::min(placed.lo.z, c.z));
            placed.hi = i == 0 ? c : Math::Point(std::max(placed.hi.x, c.x), std::max(placed.hi.y, c.y),
                                                 std::max(placed.hi.z, c.z));
        }
        return placed;
    }

    // The leaf's faces as placed, made at its first use.
    const PlacedLeaf& Leaf(const Math::Box& cell);

private:
    const Math::Matrix& m_matrix;
    const PlacedMesh& m_mesh;
    std::unordered_map<const Math::Box*, PlacedCell> m_cells;
    std::unordered_map<const Math::Box*, PlacedLeaf> m_leaves;
    std::vector<Math::Point> m_vertices;
    std::vector<uint8_t> m_placed;
};

// Boxes of placed faces are compared with this slack (mm), so faces that only
// touch are still tested.
constexpr float kBoxSlack = 1e-3f;

bool BoxesMeet(const Math::Point& lo1, const Math::Point& hi1, const Math::Point& lo2, const Math::Point& hi2)
{
    return lo1.x <= hi2.x + kBoxSlack && lo2.x <= hi1.x + kBoxSlack && lo1.y <= hi2.y + kBoxSlack &&
           lo2.y <= hi1.y + kBoxSlack && lo1.z <= hi2.z + kBoxSlack && lo2.z <= hi1.z + kBoxSlack;
}

bool PlaceFace(PlacedCells& cells, const PlacedMesh& mesh, int face, PlacedFace& out)
{
    if (face < 0 || static_cast<uint32_t>(face) >= mesh.faceCount)
        return false;
    const MeshFace& f = mesh.faces[face];
    for (int k = 0; k < 3; ++k) {
        if (f.vertices[k] >= mesh.vertexCount)
            return false;
        out.corners[k] = cells.Vertex(f.vertices[k]);
    }
    const Math::Point (&c)[3] = out.corners;
    out.lo = Math::Point(std::min(c[0].x, std::min(c[1].x, c[2].x)), std::min(c[0].y, std::min(c[1].y, c[2].y)),
                         std::min(c[0].z, std::min(c[1].z, c[2].z)));
    out.hi = Math::Point(std::max(c[0].x, std::max(c[1].x, c[2].x)), std::max(c[0].y, std::max(c[1].y, c[2].y)),
                         std::max(c[0].z, std::max(c[1].z, c[2].z)));
    // A corner that is not a number meets nothing, as in the triangle test.
    return !(std::isnan(out.lo.x) || std::isnan(out.lo.y) || std::isnan(out.lo.z) || std::isnan(out.hi.x) ||
             std::isnan(out.hi.y) || std::isnan(out.hi.z));
}

bool Extent::Meets(const PlacedFace& face) const
{
    return !empty && BoxesMeet(lo, hi, face.lo, face.hi);
}

const PlacedLeaf& PlacedCells::Leaf(const Math::Box& cell)
{
    auto found = m_leaves.find(&cell);
    if (found != m_leaves.end())
        return found->second;
    PlacedLeaf& leaf = m_leaves[&cell];
    leaf.faces.reserve(cell.faces.size());
    for (int face : cell.faces) {
        PlacedFace placed;
        if (PlaceFace(*this, m_mesh, face, placed)) {
            leaf.faces.push_back(placed);
            leaf.extent.Include(placed);
        }
    }
    return leaf;
}

// A cell box with no extent on some axis: its faces give no plane, and a
// tree's root may hold no box of its own, so it separates nothing.
bool IsFlat(const Math::Box& cell)
{
    return !(cell.max.x > cell.min.x && cell.max.y > cell.min.y && cell.max.z > cell.min.z);
}

// Box::Intersects on the placed corners, after the plain test of their boxes
// (boxes apart cannot hold faces that meet) where both boxes have an extent.
bool CellsMeet(PlacedCells& placedA, const Math::Box& cellA, PlacedCells& placedB, const Math::Box& cellB)
{
    PlacedCell& pa = placedA.Of(cellA);
    PlacedCell& pb = placedB.Of(cellB);
    if (!IsFlat(cellA) && !IsFlat(cellB) && !BoxesMeet(pa.lo, pa.hi, pb.lo, pb.hi))
        return false;
    return !Math::Detail::FacePlanesSeparate(pa.Planes(), pb.corners) &&
           !Math::Detail::FacePlanesSeparate(pb.Planes(), pa.corners);
}

bool CellsCollide(const Math::Box& cellA, const Math::Box& cellB,
                  PlacedCells& cellsA, PlacedCells& cellsB)
{
    if (!CellsMeet(cellsA, cellA, cellsB, cellB))
        return false;
    if (!cellA.cells.empty()) {
        for (const Math::Box& child : cellA.cells) {
            if (CellsCollide(child, cellB, cellsA, cellsB))
                return true;
        }
        return false;
    }
    if (!cellB.cells.empty()) {
        for (const Math::Box& child : cellB.cells) {
            if (CellsCollide(cellA, child, cellsA, cellsB))
                return true;
        }
        return false;
    }
    if (cellA.faces.empty() || cellB.faces.empty())
        return false;
    // Two leaves: only faces whose boxes meet can meet, so each side keeps the
    // faces that reach the other side's extent, and a pair is tested only
    // when its boxes meet. The slack keeps touching faces in.
    const PlacedLeaf& leafB = cellsB.Leaf(cellB);
    const PlacedLeaf& leafA = cellsA.Leaf(cellA);
    std::vector<PlacedFace> placedA;
    Extent extentA;
    for (const PlacedFace& face : leafA.faces) {
        if (leafB.extent.Meets(face)) {
            placedA.push_back(face);
            extentA.Include(face);
        }
    }
    if (placedA.empty())
        return false;
    std::vector<PlacedFace> placedB;
    for (const PlacedFace& face : leafB.faces) {
        if (extentA.Meets(face))
            placedB.push_back(face);
    }
    for (const PlacedFace& fa : placedA) {
        for (const PlacedFace& fb : placedB) {
            if (BoxesMeet(fa.lo, fa.hi, fb.lo, fb.hi) && TrianglesIntersect(fa.corners, fb.corners))
                return true;
        }
    }
    return false;
}

} // namespace

bool TrianglesIntersect(const Math::Point (&a)[3], const Math::Point (&b)[3])
{
    // Each corner's side to the other plane once; when both triangles lie
    // wholly on one side of the other's plane no edge can cross.
    const int sidesOfB[3] = {Orient(a[0], a[1], a[2], b[0]), Orient(a[0], a[1], a[2], b[1]),
                             Orient(a[0], a[1], a[2], b[2])};
    const int sidesOfA[3] = {Orient(b[0], b[1], b[2], a[0]), Orient(b[0], b[1], b[2], a[1]),
                             Orient(b[0], b[1], b[2], a[2])};
    if (OnOneSide(sidesOfA) && OnOneSide(sidesOfB))
        return false;
    return EdgesOfFirstCrossSecond(a, sidesOfA, b) || EdgesOfFirstCrossSecond(b, sidesOfB, a);
}

bool MeshesCollide(const PlacedMesh& a, const PlacedMesh& b)
{
    if (a.faces == nullptr || b.faces == nullptr || a.vertices == nullptr || b.vertices == nullptr)
        return false;
    PlacedCells cellsA(a);
    PlacedCells cellsB(b);
    return CellsCollide(a.root, b.root, cellsA, cellsB);
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
