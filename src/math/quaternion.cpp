#include "math/quaternion.h"

#include <cmath>

namespace Vreo {
namespace Math {

void Quaternion::SetFromMatrix(const Matrix& matrix)
{
    Point angles;
    matrix.GetEulerAngles(angles);
    Matrix rotation;
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);

    const double* r = rotation.m;
    const double trace = r[0] + r[5] + r[10];
    if (trace > 0.0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        x = (r[9] - r[6]) / s;
        y = (r[2] - r[8]) / s;
        z = (r[4] - r[1]) / s;
        w = s / 4.0;
    } else if (r[0] > r[5] && r[0] > r[10]) {
        const double s = 2.0 * std::sqrt(1.0 + r[0] - r[5] - r[10]);
        x = s / 4.0;
        y = (r[4] + r[1]) / s;
        z = (r[2] + r[8]) / s;
        w = (r[9] - r[6]) / s;
    } else if (r[5] > r[10]) {
        const double s = 2.0 * std::sqrt(1.0 + r[5] - r[0] - r[10]);
        x = (r[4] + r[1]) / s;
        y = s / 4.0;
        z = (r[9] + r[6]) / s;
        w = (r[2] - r[8]) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + r[10] - r[0] - r[5]);
        x = (r[2] + r[8]) / s;
        y = (r[9] + r[6]) / s;
        z = s / 4.0;
        w = (r[4] - r[1]) / s;
    }
}

Matrix Quaternion::ToMatrix() const
{
    Matrix r;
    double* m = r.m;
    m[0] = 1.0 - 2.0 * y * y - 2.0 * z * z;
    m[1] = 2.0 * x * y - 2.0 * z * w;
    m[2] = 2.0 * x * z + 2.0 * y * w;
    m[4] = 2.0 * x * y + 2.0 * z * w;
    m[5] = 1.0 - 2.0 * x * x - 2.0 * z * z;
    m[6] = 2.0 * y * z - 2.0 * x * w;
    m[8] = 2.0 * x * z - 2.0 * y * w;
    m[9] = 2.0 * y * z + 2.0 * x * w;
    m[10] = 1.0 - 2.0 * x * x - 2.0 * y * y;
    return r;
}

Quaternion Quaternion::Slerp(const Quaternion& q1, const Quaternion& q2, double t)
{
    const double d = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    if (std::fabs(d) >= 1.0)
        return q1;
    const double theta = std::acos(d);
    const double s = std::sqrt(1.0 - d * d);
    if (std::fabs(s) < 0.001)
        return Quaternion(0.5 * q1.x + 0.5 * q2.x, 0.5 * q1.y + 0.5 * q2.y, 0.5 * q1.z + 0.5 * q2.z,
                          0.5 * q1.w + 0.5 * q2.w);
    const double k1 = std::sin((1.0 - t) * theta) / s;
    const double k2 = std::sin(t * theta) / s;
    return Quaternion(k1 * q1.x + k2 * q2.x, k1 * q1.y + k2 * q2.y, k1 * q1.z + k2 * q2.z, k1 * q1.w + k2 * q2.w);
}

} // namespace Math
} // namespace Vreo
