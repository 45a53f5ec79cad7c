#pragma once

#include "math/point.h"

#include <vector>

namespace Vreo {
namespace Math {

struct Matrix;

// Axis-aligned box. A mesh object keeps its bound box as a coarse grid: the
// cells are child boxes, each listing the vertices and faces that touch it.
//
// Corner numbering: 0 = (min.x, min.y, min.z), 1 = (max.x, min.y, min.z),
// 2 = (max.x, max.y, min.z), 3 = (min.x, max.y, min.z), 4 to 7 the same at max.z.
struct Box
{
    int tag;                   // owner's identifier (a mesh object numbers its cells with it)
    Point min;
    Point max;
    std::vector<Box> cells;    // child boxes, each owning its own lists
    std::vector<int> vertices; // vertex indices of the owner's mesh
    std::vector<int> faces;    // face indices of the owner's mesh

    Box(Point boxMin, Point boxMax, int boxTag) : tag(boxTag), min(boxMin), max(boxMax) {}

    // min = max = p; the lists are kept.
    void SetPoint(const Point& p) { min = max = p; }
    void Include(const Point& p);
    void Union(const Box& other);
    void Inflate(float margin);
    void Scale(float factor);
    Point GetCenter() const { return (min + max) * 0.5f; }
    void GetCorners(Point& c0, Point& c1, Point& c2, Point& c3, Point& c4, Point& c5, Point& c6, Point& c7) const;
    void GetCorners(Point corners[8]) const;

    // Bounds widened by 2^-23 (in single precision, so only near zero).
    bool Contains(const Point& p) const;
    // False only when one axis separates the triangle from the box.
    bool MayIntersectTriangle(const Point& p, const Point& q, const Point& r) const;
    // Separation test of this box placed by `matrix` and `other` placed by
    // `otherMatrix`. Boxes that touch count as intersecting. Only the face
    // directions of both boxes are tried, so boxes separated only along an
    // edge-edge direction count as intersecting too.
    bool Intersects(const Matrix& matrix, const Box& other, const Matrix& otherMatrix) const;
};

} // namespace Math
} // namespace Vreo
