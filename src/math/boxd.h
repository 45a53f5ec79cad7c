#pragma once

#include "math/pointd.h"

#include <vector>

namespace Vreo {
namespace Math {

struct Matrix;

// Double-precision twin of Box (same fields, corner numbering and rules).
struct BoxD
{
    int tag;
    PointD min;
    PointD max;
    std::vector<BoxD> cells;
    std::vector<int> vertices;
    std::vector<int> faces;

    BoxD(PointD boxMin, PointD boxMax, int boxTag) : tag(boxTag), min(boxMin), max(boxMax) {}

    void SetPoint(const PointD& p) { min = max = p; }
    void Include(const PointD& p);
    void Inflate(double margin);
    void GetCorners(PointD corners[8]) const;

    // Bounds widened by 2^-52.
    bool Contains(const PointD& p) const;
    bool MayIntersectTriangle(const PointD& p, const PointD& q, const PointD& r) const;
    // As Box::Intersects. The corners are transformed by PointD::Transform,
    // which has single-precision accuracy.
    bool Intersects(const Matrix& matrix, const BoxD& other, const Matrix& otherMatrix) const;
};

} // namespace Math
} // namespace Vreo
