/*
 * Measures distances to infinite 3D lines and finds where two of them meet or pass closest.
 * IntersectWithTolerance builds on GetClosestPoints and turns its gap into a result code. Line
 * parameters count in lengths of the direction vector.
 */
#include "math/lined.h"

#include <cmath>

namespace Vreo {
namespace Math {

void LineD::Set(const PointD& a, const PointD& b)
{
    origin = b;
    direction = a - b;
}

double LineD::GetDistance(const PointD& p) const
{
    // Parallelogram area divided by its base gives the height, which is the distance.
    return direction.Cross(p - origin).Length() / direction.Length();
}

bool LineD::GetClosestPoints(const LineD& other, PointD& pointOnThis, PointD& pointOnOther, double& s, double& t) const
{
    const PointD& u = direction;
    const PointD& v = other.direction;
    const PointD w = origin - other.origin;
    const double A = u.Dot(u);
    const double B = u.Dot(v);
    const double C = v.Dot(v);
    const double D = u.Dot(w);
    const double E = v.Dot(w);
    // Equals |u|^2 * |v|^2 * sin^2 of the angle between the lines.
    const double den = A * C - B * B;
    // An absolute bound, so it depends on the direction lengths.
    const double kParallelLimit = 1.1920928955078125e-7; // 2^-23
    if (den >= -kParallelLimit && den <= kParallelLimit)
        return false;
    s = (B * E - C * D) / den;
    t = (A * E - B * D) / den;
    pointOnThis = origin + u * s;
    pointOnOther = other.origin + v * t;
    return true;
}

int LineD::IntersectWithTolerance(const LineD& other, PointD& point, double& s, double& t, double tolerance) const
{
    point = PointD(0.0, 0.0, 0.0);
    PointD p1;
    PointD p2;
    if (!GetClosestPoints(other, p1, p2, s, t))
        return 0;
    // A gap equal to the tolerance counts as a miss. s and t are already set here, unlike after
    // result 0.
    if ((p1 - p2).Length() >= tolerance)
        return 1;
    point = (p1 + p2) * 0.5;
    return 2;
}

} // namespace Math
} // namespace Vreo
