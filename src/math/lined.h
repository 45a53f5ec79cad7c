#pragma once

#include "math/pointd.h"

namespace Vreo {
namespace Math {

// The points origin + s * direction for every real s; direction is not normalised.
struct LineD
{
    PointD origin;
    PointD direction;

    // Line through a and b: origin = b, direction = a - b.
    void Set(const PointD& a, const PointD& b);

    double GetDistance(const PointD& p) const;

    // Closest points this(s) and other(t). False (no output written) when the
    // lines are parallel within 2^-23 on A*C - B^2.
    bool GetClosestPoints(const LineD& other, PointD& pointOnThis, PointD& pointOnOther, double& s, double& t) const;

    // 0: parallel; 1: the closest points are at least `tolerance` apart;
    // 2: they are closer, and point is their midpoint. point is (0, 0, 0) unless 2.
    int IntersectWithTolerance(const LineD& other, PointD& point, double& s, double& t, double tolerance) const;
};

} // namespace Math
} // namespace Vreo
