#pragma once

#include "math/point.h"

#include <cstdint>
#include <cstring>

namespace Vreo {
namespace Math {

// 4x4 transform in OpenGL element order: m[k] is column k / 4, row k % 4, so
// the translation is m[12..14] and the array goes to glLoadMatrixd unchanged.
// Every operation that applies a transform multiplies it on the right
// (this = this * T): the transform applied last acts first on a point.
struct Matrix
{
    double m[16];

    Matrix() { SetIdentity(); }

    void SetIdentity();

    // Exact element comparison.
    bool operator==(const Matrix& o) const;
    bool operator!=(const Matrix& o) const { return !(*this == o); }
    // The same elements bit for bit (a zero differs from a negative zero).
    bool SameBits(const Matrix& o) const
    {
        uint64_t difference = 0;
        for (int i = 0; i < 16; ++i) {
            uint64_t a;
            uint64_t b;
            std::memcpy(&a, &m[i], sizeof a);
            std::memcpy(&b, &o.m[i], sizeof b);
            difference |= a ^ b;
        }
        return difference == 0;
    }

    Matrix& operator+=(const Matrix& o);
    Matrix& operator*=(float f);

    // this = this * b
    void Multiply(const Matrix& b);

    // Right-handed rotations by an angle in degrees (counter-clockwise seen
    // from the positive axis), as glRotate.
    void RotateX(float degrees);
    void RotateY(float degrees);
    void RotateZ(float degrees);

    void Scale(float sx, float sy, float sz);
    void Translate(float x, float y, float z);

    // False, leaving the matrix unchanged, when |determinant| < 1e-10.
    bool Invert();

    Point GetTranslation() const;
    // Lengths of the first three columns (upper three rows).
    void GetScales(float& sx, float& sy, float& sz) const;
    // Degrees about x, y and z of the decomposition Rz * Ry * Rx; scale is not removed.
    void GetEulerAngles(Point& angles) const;
    // Rows 0, 1, 2 of the rotation become normalise(a x b), normalise(a),
    // normalise(b); b is not made orthogonal to a.
    void SetRotationFromAxes(const Point& a, const Point& b);
};

} // namespace Math
} // namespace Vreo
