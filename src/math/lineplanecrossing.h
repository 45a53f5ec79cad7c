#pragma once

#include "math/pointd.h"

namespace Vreo {
namespace Math {

// Where the line through p and q meets the plane a*x + b*y + c*z + d = 0, as
// the parameter t of q + t * (p - q). A line parallel to the plane (within
// 2^-52) gives t = 100000 when q lies on the negative side, else -100000.
inline double LinePlaneCrossing(double a, double b, double c, double d, const PointD& p, const PointD& q)
{
    constexpr double kParallelLimit = 2.220446049250313e-16; // 2^-52
    constexpr double kParallelStep = 100000.0;
    const double den = a * (p.x - q.x) + b * (p.y - q.y) + c * (p.z - q.z);
    const double num = -(a * q.x + b * q.y + c * q.z + d);
    if (den < -kParallelLimit || den > kParallelLimit)
        return num / den;
    return num > 0.0 ? kParallelStep : -kParallelStep;
}

} // namespace Math
} // namespace Vreo
