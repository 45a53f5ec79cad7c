#pragma once

#include "math/matrix.h"

namespace Vreo {
namespace Math {

// Rotation as four numbers; SetFromMatrix and ToMatrix are each other's inverse.
struct Quaternion
{
    double x;
    double y;
    double z;
    double w;

    // The identity rotation.
    constexpr Quaternion() : x(0.0), y(0.0), z(0.0), w(1.0) {}
    constexpr Quaternion(double qx, double qy, double qz, double qw) : x(qx), y(qy), z(qz), w(qw) {}

    // From the rotation of the matrix only: it is rebuilt from the matrix's
    // Euler angles first, so scale and translation are dropped.
    void SetFromMatrix(const Matrix& matrix);
    // The rotation, with zero translation.
    Matrix ToMatrix() const;

    // Spherical interpolation from q1 (t = 0) to q2 (t = 1). No sign flip for a
    // negative dot product and no renormalisation.
    static Quaternion Slerp(const Quaternion& q1, const Quaternion& q2, double t);
};

} // namespace Math
} // namespace Vreo
