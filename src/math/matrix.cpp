/*
 * Implements a 4x4 transform in doubles, stored column by column: the element at row r and column
 * c is m[4 * c + r], and the translation sits in m[12] to m[14]. Multiply, the rotations, Scale
 * and Translate all multiply on the right, so the operation called last acts first on a point.
 * Invert, GetScales and GetEulerAngles read the accumulated result back. Angles are in degrees at
 * the interface and in radians inside.
 */
#include "math/matrix.h"

#include <cmath>

namespace Vreo {
namespace Math {

namespace {

constexpr double kPi = 3.141592653589793;

double ToRadians(float degrees)
{
    return static_cast<double>(degrees) * kPi / 180.0;
}

double ToDegrees(double radians)
{
    return radians * 180.0 / kPi;
}

// Replaces columns i and j by (c * i + s * j) and (c * j - s * i).
void RotateColumns(double* m, int i, int j, double c, double s)
{
    double* ci = m + 4 * i;
    double* cj = m + 4 * j;
    for (int row = 0; row < 4; ++row) {
        // Both old values are needed for both results, so they are read before either column is
        // written.
        const double a = ci[row];
        const double b = cj[row];
        ci[row] = c * a + s * b;
        cj[row] = c * b - s * a;
    }
}

} // namespace

void Matrix::SetIdentity()
{
    // The diagonal elements are 0, 5, 10 and 15, the multiples of 5.
    for (int k = 0; k < 16; ++k)
        m[k] = (k % 5 == 0) ? 1.0 : 0.0;
}

bool Matrix::operator==(const Matrix& o) const
{
    for (int k = 0; k < 16; ++k) {
        // Exact comparison without a tolerance: matrices that differ only by rounding are unequal.
        if (m[k] != o.m[k])
            return false;
    }
    return true;
}

Matrix& Matrix::operator+=(const Matrix& o)
{
    for (int k = 0; k < 16; ++k)
        m[k] += o.m[k];
    return *this;
}

Matrix& Matrix::operator*=(float f)
{
    // Scales all 16 elements, m[15] and the translation included, unlike Scale, which leaves the
    // last column alone.
    for (double& v : m)
        v *= f;
    return *this;
}

void Matrix::Multiply(const Matrix& b)
{
    // The product is collected apart because each sum reads elements of m that would otherwise be
    // overwritten; this also lets b be the matrix itself.
    double r[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m[4 * k + row] * b.m[4 * col + k];
            r[4 * col + row] = sum;
        }
    }
    for (int k = 0; k < 16; ++k)
        m[k] = r[k];
}

void Matrix::RotateX(float degrees)
{
    const double a = ToRadians(degrees);
    RotateColumns(m, 1, 2, std::cos(a), std::sin(a));
}

void Matrix::RotateY(float degrees)
{
    // column 0 = c * col0 - s * col2, column 2 = s * col0 + c * col2
    const double a = ToRadians(degrees);
    // The columns are passed as 2, 0 rather than 0, 2 to keep the cyclic axis order x, y, z, x;
    // swapping them would reverse the sense of rotation.
    RotateColumns(m, 2, 0, std::cos(a), std::sin(a));
}

void Matrix::RotateZ(float degrees)
{
    const double a = ToRadians(degrees);
    RotateColumns(m, 0, 1, std::cos(a), std::sin(a));
}

void Matrix::Scale(float sx, float sy, float sz)
{
    for (int row = 0; row < 4; ++row) {
        m[row] *= sx;
        m[4 + row] *= sy;
        m[8 + row] *= sz;
    }
}

// The offset is taken along the matrix's current axes, scale included: after Scale(2, 2, 2) on an
// identity, Translate(1, 0, 0) raises m[12] by 2.
void Matrix::Translate(float x, float y, float z)
{
    for (int row = 0; row < 4; ++row)
        m[12 + row] += x * m[row] + y * m[4 + row] + z * m[8 + row];
}

// Divides the adjugate by the determinant. The four cofactors computed first are enough for the
// determinant, so a singular matrix is rejected early and left unchanged.
[[gnu::hot]] bool Matrix::Invert()
{
    // Cofactors of the transposed element order (column-major input gives a
    // column-major inverse).
    double inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14]
        + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14]
        - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13]
        + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13]
        - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];

    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // The bound is absolute, so small scales count as singular too: a uniform scale of 0.0001 has
    // determinant 1e-12 and fails, 0.001 with 1e-9 passes.
    if (std::fabs(det) < 1e-10)
        return false;

    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14]
        - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14]
        + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13]
        - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13]
        + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14]
        + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14]
        - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13]
        + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13]
        - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10]
        - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10]
        + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9]
        - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9]
        + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    for (int k = 0; k < 16; ++k)
        m[k] = inv[k] / det;
    return true;
}

Point Matrix::GetTranslation() const
{
    return Point(static_cast<float>(m[12]), static_cast<float>(m[13]), static_cast<float>(m[14]));
}

// The scales are the lengths of the first three columns, so they are never negative and a
// mirroring does not show in them.
void Matrix::GetScales(float& sx, float& sy, float& sz) const
{
    const auto columnLength = [this](int col) {
        const double* c = m + 4 * col;
        return std::sqrt(static_cast<float>(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
    };
    sx = columnLength(0);
    sy = columnLength(1);
    sz = columnLength(2);
}

// Yields the angles for which RotateZ, RotateY and RotateX, called in that order on an identity,
// rebuild the rotation. For a pure rotation s is the absolute cosine of the y angle, so y stays
// within -90 to 90.
void Matrix::GetEulerAngles(Point& angles) const
{
    // Below this the y rotation is taken as +-90 degrees (gimbal lock).
    const double kLimit = 1.9073486328125e-6; // 2^-19
    const double s = std::sqrt(m[0] * m[0] + m[1] * m[1]);
    double x;
    double z;
    if (s > kLimit) {
        x = std::atan2(m[6], m[10]);
        z = std::atan2(m[1], m[0]);
    } else {
        // Here x and z turn about the same axis and cannot be told apart, so z is set to 0 and x
        // takes the whole turn.
        x = std::atan2(-m[9], m[5]);
        z = 0.0;
    }
    const double y = std::atan2(-m[2], s);
    angles.x = static_cast<float>(ToDegrees(x));
    angles.y = static_cast<float>(ToDegrees(y));
    angles.z = static_cast<float>(ToDegrees(z));
}

// The axes become rows, so the matrix turns axisA onto +y, axisB onto +z and their cross product
// onto +x. The two must be perpendicular for the result to be a pure rotation. Any earlier
// translation is lost.
void Matrix::SetRotationFromAxes(const Point& axisA, const Point& axisB)
{
    SetIdentity();
    Point a = axisA;
    Point b = axisB;
    a.Normalize();
    b.Normalize();
    Point c = a.Cross(b);
    c.Normalize();
    m[0] = c.x;
    m[4] = c.y;
    m[8] = c.z;
    m[1] = a.x;
    m[5] = a.y;
    m[9] = a.z;
    m[2] = b.x;
    m[6] = b.y;
    m[10] = b.z;
}

} // namespace Math
} // namespace Vreo
