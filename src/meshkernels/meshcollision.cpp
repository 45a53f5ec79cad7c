#include "meshkernels/meshcollision.h"

#include "math/box.h"
#include "math/boxseparation.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "meshkernels/facecollisiontree.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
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

bool IsFiniteBox(const PlacedFace& face)
{
    return std::isfinite(face.lo.x) && std::isfinite(face.lo.y) && std::isfinite(face.lo.z) &&
           std::isfinite(face.hi.x) && std::isfinite(face.hi.y) && std::isfinite(face.hi.z);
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
    // A corner that is not finite meets nothing.
    return IsFiniteBox(out);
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

// ---- The face box trees, one placed in the other's frame ----

// The upper-left 3 x 3 block of m by rows, and its translation.
struct Affine
{
    double r[9] = {};
    double t[3] = {};

    explicit Affine(const Math::Matrix& matrix)
    {
        const double* m = matrix.m;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                r[3 * i + j] = m[4 * j + i];
            t[i] = m[12 + i];
        }
    }
    Affine() = default;

    // False when the block has no usable inverse.
    bool Inverse(Affine& out) const
    {
        const double* a = r;
        const double c0 = a[4] * a[8] - a[5] * a[7];
        const double c1 = a[5] * a[6] - a[3] * a[8];
        const double c2 = a[3] * a[7] - a[4] * a[6];
        const double det = a[0] * c0 + a[1] * c1 + a[2] * c2;
        if (!std::isfinite(det) || det == 0.0)
            return false;
        const double k = 1.0 / det;
        double* o = out.r;
        o[0] = c0 * k;
        o[1] = (a[2] * a[7] - a[1] * a[8]) * k;
        o[2] = (a[1] * a[5] - a[2] * a[4]) * k;
        o[3] = c1 * k;
        o[4] = (a[0] * a[8] - a[2] * a[6]) * k;
        o[5] = (a[2] * a[3] - a[0] * a[5]) * k;
        o[6] = c2 * k;
        o[7] = (a[1] * a[6] - a[0] * a[7]) * k;
        o[8] = (a[0] * a[4] - a[1] * a[3]) * k;
        for (int i = 0; i < 3; ++i)
            out.t[i] = -(o[3 * i] * t[0] + o[3 * i + 1] * t[1] + o[3 * i + 2] * t[2]);
        return true;
    }
    // this after other: x -> this(other(x)).
    Affine After(const Affine& other) const
    {
        Affine out;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                out.r[3 * i + j] = r[3 * i] * other.r[j] + r[3 * i + 1] * other.r[3 + j] + r[3 * i + 2] * other.r[6 + j];
            out.t[i] = r[3 * i] * other.t[0] + r[3 * i + 1] * other.t[1] + r[3 * i + 2] * other.t[2] + t[i];
        }
        return out;
    }
    double Frobenius() const
    {
        double sum = 0.0;
        for (double v : r)
            sum += v * v;
        return std::sqrt(sum);
    }
    // A bound of the rounding of Point::Transform on corners within `reach`
    // of the origin: each coordinate is a double sum rounded to single
    // precision once (2^-24 of its size; 2^-22 covers the three axes).
    double PlacementError(double reach) const
    {
        double largest = 0.0;
        for (int i = 0; i < 3; ++i) {
            const double size = (std::fabs(r[3 * i]) + std::fabs(r[3 * i + 1]) + std::fabs(r[3 * i + 2])) * reach +
                                std::fabs(t[i]);
            largest = std::max(largest, size);
        }
        return std::ldexp(largest, -22);
    }
};

bool IsAffine(const Math::Matrix& matrix)
{
    const double* m = matrix.m;
    return m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0;
}

// B's tree in A's frame (toA) and A's in B's (toB). Corners placed in the
// world by their own matrices, each rounded to single precision, may be
// apart from the exact placement by the placement errors; back in either
// frame that is at most the margin, so two boxes are kept unless they are
// farther apart than the margin on a face axis of either box.
struct RelativePlacement
{
    Affine toA;
    Affine toB;
    double absToA[9] = {};
    double absToB[9] = {};
    double marginA = 0.0;
    double marginB = 0.0;
    double inverseNormA = 0.0;
    double inverseNormB = 0.0;
    Affine placeA;
    Affine placeB;

    bool Set(const PlacedMesh& a, const PlacedMesh& b)
    {
        if (!IsAffine(a.matrix) || !IsAffine(b.matrix))
            return false;
        placeA = Affine(a.matrix);
        placeB = Affine(b.matrix);
        Affine fromA;
        Affine fromB;
        if (!placeA.Inverse(fromA) || !placeB.Inverse(fromB))
            return false;
        inverseNormA = fromA.Frobenius();
        inverseNormB = fromB.Frobenius();
        // Far from singular, so the inverses are exact to far below the margin.
        if (!(placeA.Frobenius() * inverseNormA < 1e6) || !(placeB.Frobenius() * inverseNormB < 1e6))
            return false;
        toA = fromA.After(placeB);
        toB = fromB.After(placeA);
        for (int k = 0; k < 9; ++k) {
            absToA[k] = std::fabs(toA.r[k]);
            absToB[k] = std::fabs(toB.r[k]);
        }
        return true;
    }

    void SetMargins(const FaceCollisionTree& treeA, const FaceCollisionTree& treeB)
    {
        const double error = placeA.PlacementError(treeA.reach) + placeB.PlacementError(treeB.reach);
        // Four times the bound, which also covers the rounding bound of the
        // triangle test's volumes.
        marginA = 4.0 * inverseNormA * error + 1e-30;
        marginB = 4.0 * inverseNormB * error + 1e-30;
    }

    // Some face axis of box fixed separates it from box moved, placed in its
    // frame by to (abs: the absolute rotation), by more than the margin.
    static bool ApartOnAxesOf(const FaceCollisionTree::Node& fixed, const FaceCollisionTree::Node& moved,
                              const Affine& to, const double* abs, double margin)
    {
        for (int i = 0; i < 3; ++i) {
            const double* r = to.r + 3 * i;
            const double* s = abs + 3 * i;
            const double centre = r[0] * moved.centre[0] + r[1] * moved.centre[1] + r[2] * moved.centre[2] + to.t[i];
            const double span = s[0] * moved.half[0] + s[1] * moved.half[1] + s[2] * moved.half[2];
            if (std::fabs(centre - fixed.centre[i]) > fixed.half[i] + span + margin)
                return true;
        }
        return false;
    }

    // Some face axis of box a or box b separates them by more than the margin.
    bool Apart(const FaceCollisionTree::Node& a, const FaceCollisionTree::Node& b) const
    {
        return ApartOnAxesOf(a, b, toA, absToA, marginA) || ApartOnAxesOf(b, a, toB, absToB, marginB);
    }
};

// The world positions of one mesh's vertices during one test, each placed
// at its first use; the marks of the earlier tests are told apart by their
// number, so nothing is cleared between tests.
class PlacedVertices
{
public:
    void Begin(const PlacedMesh& mesh)
    {
        m_mesh = &mesh;
        if (m_marks.size() < mesh.vertexCount) {
            m_marks.resize(mesh.vertexCount, 0);
            m_points.resize(mesh.vertexCount);
        }
        if (++m_test == 0) {
            std::fill(m_marks.begin(), m_marks.end(), 0);
            m_test = 1;
        }
    }
    const Math::Point& Of(uint32_t v)
    {
        if (m_marks[v] != m_test) {
            m_points[v] = m_mesh->vertices[v].position.Transform(m_mesh->matrix);
            m_marks[v] = m_test;
        }
        return m_points[v];
    }
    // The face as placed; false when a corner is not finite.
    bool Face(uint32_t face, PlacedFace& out)
    {
        const MeshFace& f = m_mesh->faces[face];
        for (int k = 0; k < 3; ++k)
            out.corners[k] = Of(f.vertices[k]);
        const Math::Point (&c)[3] = out.corners;
        out.lo = Math::Point(std::min(c[0].x, std::min(c[1].x, c[2].x)), std::min(c[0].y, std::min(c[1].y, c[2].y)),
                             std::min(c[0].z, std::min(c[1].z, c[2].z)));
        out.hi = Math::Point(std::max(c[0].x, std::max(c[1].x, c[2].x)), std::max(c[0].y, std::max(c[1].y, c[2].y)),
                             std::max(c[0].z, std::max(c[1].z, c[2].z)));
        return IsFiniteBox(out);
    }

private:
    const PlacedMesh* m_mesh = nullptr;
    std::vector<uint32_t> m_marks;
    std::vector<Math::Point> m_points;
    uint32_t m_test = 0;
};

// The given tree when it was made for the mesh, else one made now in own.
const FaceCollisionTree& TreeOf(const PlacedMesh& mesh, FaceCollisionTree& own)
{
    if (mesh.tree != nullptr && mesh.tree->IsFor(mesh.vertices, mesh.vertexCount, mesh.faces, mesh.faceCount))
        return *mesh.tree;
    BuildFaceCollisionTree(own, mesh.vertices, mesh.vertexCount, mesh.faces, mesh.faceCount);
    return own;
}

double NodeSize(const FaceCollisionTree::Node& node)
{
    return node.half[0] + node.half[1] + node.half[2];
}

// Node pairs from the roots, the larger box of a pair split first; the
// faces of two leaves are tried pair by pair, placed in the world as the
// triangle test wants them.
bool TreesCollide(const PlacedMesh& a, const FaceCollisionTree& treeA, const PlacedMesh& b,
                  const FaceCollisionTree& treeB, const RelativePlacement& placement)
{
    thread_local PlacedVertices placedA;
    thread_local PlacedVertices placedB;
    thread_local std::vector<std::pair<uint32_t, uint32_t>> stack;
    placedA.Begin(a);
    placedB.Begin(b);
    // B's sizes measured in A's frame.
    const double scaleB = placement.toA.Frobenius() / std::sqrt(3.0);
    stack.clear();
    stack.emplace_back(0u, 0u);
    PlacedFace facesA[FaceCollisionTree::kLeafFaces];
    PlacedFace facesB[FaceCollisionTree::kLeafFaces];
    while (!stack.empty()) {
        const std::pair<uint32_t, uint32_t> pair = stack.back();
        stack.pop_back();
        const FaceCollisionTree::Node& na = treeA.nodes[pair.first];
        const FaceCollisionTree::Node& nb = treeB.nodes[pair.second];
        if (placement.Apart(na, nb))
            continue;
        if (na.count > 0 && nb.count > 0) {
            uint32_t countA = 0;
            for (uint32_t k = 0; k < na.count; ++k) {
                if (placedA.Face(treeA.order[na.first + k], facesA[countA]))
                    ++countA;
            }
            uint32_t countB = 0;
            for (uint32_t k = 0; k < nb.count; ++k) {
                if (placedB.Face(treeB.order[nb.first + k], facesB[countB]))
                    ++countB;
            }
            for (uint32_t i = 0; i < countA; ++i) {
                const PlacedFace& fa = facesA[i];
                for (uint32_t j = 0; j < countB; ++j) {
                    const PlacedFace& fb = facesB[j];
                    if (BoxesMeet(fa.lo, fa.hi, fb.lo, fb.hi) && TrianglesIntersect(fa.corners, fb.corners))
                        return true;
                }
            }
            continue;
        }
        const bool splitA = nb.count > 0 || (na.count == 0 && NodeSize(na) >= NodeSize(nb) * scaleB);
        if (splitA) {
            stack.emplace_back(na.first, pair.second);
            stack.emplace_back(pair.first + 1, pair.second);
        } else {
            stack.emplace_back(pair.first, nb.first);
            stack.emplace_back(pair.first, pair.second + 1);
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

bool IsMeshColliding(const PlacedMesh& a, const PlacedMesh& b)
{
    if (a.faces == nullptr || b.faces == nullptr || a.vertices == nullptr || b.vertices == nullptr)
        return false;
    RelativePlacement placement;
    if (!placement.Set(a, b)) {
        // A projective or nearly singular placement: the cell tree, placed
        // corner by corner.
        PlacedCells cellsA(a);
        PlacedCells cellsB(b);
        return CellsCollide(a.root, b.root, cellsA, cellsB);
    }
    FaceCollisionTree ownA;
    FaceCollisionTree ownB;
    const FaceCollisionTree& treeA = TreeOf(a, ownA);
    const FaceCollisionTree& treeB = TreeOf(b, ownB);
    if (treeA.nodes.empty() || treeB.nodes.empty())
        return false;
    placement.SetMargins(treeA, treeB);
    return TreesCollide(a, treeA, b, treeB, placement);
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
