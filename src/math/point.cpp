#include "math/point.h"

#include "math/matrix.h"

#include <limits>

namespace Vreo {
namespace Math {

namespace {

// The four homogeneous sums of m * (x, y, z, 1), each rounded to single precision.
struct Homogeneous
{
    float x;
    float y;
    float z;
    float w;
};

Homogeneous TransformHomogeneous(const Matrix& matrix, double x, double y, double z)
{
    const double* m = matrix.m;
    return {static_cast<float>(m[0] * x + m[4] * y + m[8] * z + m[12]),
            static_cast<float>(m[1] * x + m[5] * y + m[9] * z + m[13]),
            static_cast<float>(m[2] * x + m[6] * y + m[10] * z + m[14]),
            static_cast<float>(m[3] * x + m[7] * y + m[11] * z + m[15])};
}

} // namespace

[[gnu::hot]] Point Point::Transform(const Matrix& m) const
{
    const Homogeneous h = TransformHomogeneous(m, x, y, z);
    if (h.w == 0.0f)
        return Point(0.0f, 0.0f, 0.0f);
    const float inv = 1.0f / h.w;
    return Point(h.x * inv, h.y * inv, h.z * inv);
}

PointD PointD::Transform(const Matrix& m) const
{
    const Homogeneous h = TransformHomogeneous(m, x, y, z);
    if (h.w == 0.0f)
        return PointD(0.0, 0.0, 0.0);
    const float inv = 1.0f / h.w;
    return PointD(h.x * inv, h.y * inv, h.z * inv);
}

QString Point::ToString() const
{
    return QString::number(static_cast<double>(x), 'g', 6) + QLatin1Char(' ')
        + QString::number(static_cast<double>(y), 'g', 6) + QLatin1Char(' ')
        + QString::number(static_cast<double>(z), 'g', 6);
}

double AcosClamped(double value)
{
    if (value > 1.0)
        return 0.0;
    if (value < -1.0)
        return 3.141592653589793;
    return std::acos(value);
}

bool SegmentIntersection2D(Point start1, Point end1, Point start2, Point end2, Point& result)
{
    const float a = start1.x, b = start1.y, c = end1.x, d = end1.y;
    const float e = start2.x, f = start2.y, g = end2.x, h = end2.y;

    // A vertical segment counts with the slope 1e10.
    const bool vertical1 = (c - a) == 0.0f;
    const bool vertical2 = (g - e) == 0.0f;
    const float l = vertical1 ? 1e10f : (d - b) / (c - a);
    const float m = vertical2 ? 1e10f : (h - f) / (g - e);

    float X;
    float Y;
    if (vertical1 != vertical2) {
        // The general formula with the 1e10 slope cancels catastrophically in
        // single precision (b - 1e10 * a loses b unless a is near 0); use its
        // limit instead: the crossing lies on the vertical segment's x.
        if (vertical1) {
            X = a;
            Y = f + m * (X - e);
        } else {
            X = e;
            Y = b + l * (X - a);
        }
    } else if (l != m) {
        X = -((b - l * a) - (f - m * e)) / (l - m);
        Y = (b - l * a) + X * l;
    } else {
        // Parallel (including two vertical segments): no finite crossing point.
        // Write what the division by l - m = 0 would give.
        const float num = -((b - l * a) - (f - m * e));
        X = num == 0.0f ? std::numeric_limits<float>::quiet_NaN()
                        : (num > 0.0f ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
        Y = (b - l * a) + X * l;
    }
    result.x = X;
    result.y = Y;

    if (l == m)
        return false;
    const float tolerance = -1e-4f;
    return (a - X) * (X - c) >= tolerance && (e - X) * (X - g) >= tolerance && (b - Y) * (Y - d) >= tolerance
        && (f - Y) * (Y - h) >= tolerance;
}

} // namespace Math
} // namespace Vreo
