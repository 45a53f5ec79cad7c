#pragma once

#include "math/point.h"

namespace Vreo {
namespace Math {

// Homogeneous point; the plane code reads only x, y and z.
struct Point4
{
    float x;
    float y;
    float z;
    float w;

    constexpr Point4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    constexpr Point4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}

    // Sum of x, y and z; the result always has w = 1.
    Point4 operator+(const Point& p) const { return Point4(x + p.x, y + p.y, z + p.z, 1.0f); }
};

} // namespace Math
} // namespace Vreo
