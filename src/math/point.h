#pragma once

#include <cmath>
#ifndef MIROVA_NO_QT
#include <QString>
#endif
namespace Vreo {
namespace Math {

struct PointD;
struct Matrix;

// Single-precision position or direction, in millimetres.
struct Point
{
    float x;
    float y;
    float z;

    // Per-coordinate tolerance of the comparisons (2^-23).
    static constexpr float kEpsilon = 1.1920928955078125e-7f;

    constexpr Point() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr Point(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Rounds each coordinate to single precision.
    explicit inline Point(const PointD& p);

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y, z + o.z); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y, z - o.z); }
    Point operator-() const { return Point(-x, -y, -z); }
    Point operator*(float f) const { return Point(x * f, y * f, z * f); }
    Point operator/(float f) const { return Point(x / f, y / f, z / f); }

    Point& operator+=(const Point& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Point& operator-=(const Point& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Point& operator*=(float f)
    {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    Point& operator/=(float f)
    {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }

    void SetDifference(const Point& a, const Point& b)
    {
        x = a.x - b.x;
        y = a.y - b.y;
        z = a.z - b.z;
    }

    float Dot(const Point& o) const { return x * o.x + y * o.y + z * o.z; }

    // Right-handed: this x other.
    Point Cross(const Point& o) const
    {
        return Point(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }

    void SetCross(const Point& a, const Point& b) { *this = a.Cross(b); }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    // A zero vector stays zero.
    void Normalize()
    {
        const float len = Length();
        if (len != 0.0f) {
            x /= len;
            y /= len;
            z /= len;
        }
    }

    void Abs()
    {
        x = std::fabs(x);
        y = std::fabs(y);
        z = std::fabs(z);
    }

    // True when the distance is strictly less than the limit.
    bool IsNear(const Point& o, double limit) const { return static_cast<double>((*this - o).Length()) < limit; }

    bool operator==(const Point& o) const
    {
        return std::fabs(x - o.x) < kEpsilon && std::fabs(y - o.y) < kEpsilon && std::fabs(z - o.z) < kEpsilon;
    }

    // Not the exact negation of ==: a difference of exactly 2^-23 is neither equal nor unequal.
    bool operator!=(const Point& o) const
    {
        return std::fabs(x - o.x) > kEpsilon || std::fabs(y - o.y) > kEpsilon || std::fabs(z - o.z) > kEpsilon;
    }

    // Lexicographic on x, then y (both with the 2^-23 tolerance), then z (exact).
    // Sorting by it puts vertices at the same position next to each other.
    bool operator>(const Point& o) const
    {
        if (std::fabs(x - o.x) > kEpsilon)
            return x > o.x;
        if (std::fabs(y - o.y) > kEpsilon)
            return y > o.y;
        return z > o.z;
    }

    // Projective transform: the sums are rounded to single precision, then
    // divided by w; a point that maps to w == 0 gives (0, 0, 0).
    Point Transform(const Matrix& m) const;

    // "x y z", each with format 'g' and 6 significant digits.
    QString ToString() const;
};

// A direction; the same record under a second name.
using Vector = Point;

// The unit vector of p; a zero vector stays zero.
inline Point Unit(Point p)
{
    p.Normalize();
    return p;
}

inline float Distance(const Point& a, const Point& b)
{
    return (a - b).Length();
}

// Arc cosine in radians with the argument clamped to [-1, 1].
double AcosClamped(double value);

// Crossing point of two segments in the XY plane (z is neither read nor written).
// The crossing point of the two lines is written to result.x/.y in every case;
// returns whether it lies on both segments (tolerance 1e-4 on the products).
// Parallel segments give false.
bool SegmentIntersection2D(Point start1, Point end1, Point start2, Point end2, Point& result);

} // namespace Math
} // namespace Vreo

// PointD needs the complete Point and supplies the conversions between the two.
#include "math/pointd.h"
