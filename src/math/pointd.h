/*
 * Gives the mesh algorithms the vector arithmetic of Point in double precision. Widening from
 * Point is implicit and narrowing back must be written out, so mixed sums run in double and
 * precision is lost only where the caller asks for it. point.h includes this header at its end and
 * is included here first, so Point is complete before PointD, whichever of the two a source file
 * names.
 */
#pragma once

#include "math/point.h"

#include <cmath>

namespace Vreo {
namespace Math {

struct Matrix;

// Double-precision point for the mesh algorithms.
struct PointD
{
    double x;
    double y;
    double z;

    constexpr PointD() : x(0.0), y(0.0), z(0.0) {}
    constexpr PointD(double px, double py, double pz) : x(px), y(py), z(pz) {}
    // Not explicit on purpose: each float converts to double exactly, so a Point can be passed
    // wherever a PointD is expected.
    constexpr PointD(const Point& p) : x(p.x), y(p.y), z(p.z) {}

    PointD operator+(const PointD& o) const { return PointD(x + o.x, y + o.y, z + o.z); }
    PointD operator-(const PointD& o) const { return PointD(x - o.x, y - o.y, z - o.z); }
    PointD operator-() const { return PointD(-x, -y, -z); }
    PointD operator*(double f) const { return PointD(x * f, y * f, z * f); }

    PointD& operator+=(const PointD& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    PointD& operator-=(const PointD& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    PointD& operator*=(double f)
    {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }

    void SetDifference(const PointD& a, const PointD& b)
    {
        x = a.x - b.x;
        y = a.y - b.y;
        z = a.z - b.z;
    }

    double Dot(const PointD& o) const { return x * o.x + y * o.y + z * o.z; }

    PointD Cross(const PointD& o) const
    {
        return PointD(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }

    // Cross returns a new point before the assignment, so a or b may be this object itself.
    void SetCross(const PointD& a, const PointD& b) { *this = a.Cross(b); }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }

    // A zero vector stays zero.
    void Normalize()
    {
        const double len = Length();
        // Guards the division: without it a zero vector would turn into NaN coordinates.
        if (len != 0.0) {
            x /= len;
            y /= len;
            z /= len;
        }
    }

    // A distance equal to the limit is not near, so a limit of 0 gives false even for the same
    // point.
    bool IsNear(const PointD& o, double limit) const { return (*this - o).Length() < limit; }

    // As Point::Transform: the four sums are rounded to single precision before
    // the division by w, so the result has single-precision accuracy.
    PointD Transform(const Matrix& m) const;
};

// Defined here because it reads the members of PointD, which point.h only forward-declares.
inline Point::Point(const PointD& p)
    : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)), z(static_cast<float>(p.z))
{
}

} // namespace Math
} // namespace Vreo
