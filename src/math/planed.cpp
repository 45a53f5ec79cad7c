/*
 * Implements the double-precision plane: both setters end in Set, which leaves the coefficients
 * unscaled, and the queries divide by their length or follow a line to the plane.
 */
#include "math/planed.h"

#include "math/lineplanecrossing.h"

#include <cmath>

namespace Vreo {
namespace Math {

void PlaneD::SetFromPoints(const PointD& p1, const PointD& p2, const PointD& p3)
{
    Set(p1, (p3 - p1).Cross(p2 - p1));
}

void PlaneD::Set(const PointD& p, const PointD& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    d = -n.Dot(p);
    normal = n;
    normal.Normalize();
}

bool PlaneD::IsOnPlane(const PointD& p, double tolerance) const
{
    return GetDistance(p) <= tolerance;
}

int PlaneD::Classify(const PointD& p, double tolerance) const
{
    // Both limits count as within: tolerance 0.01 gives 0 for -0.02, 1 for 0.01 and 2 for 0.02. A
    // NaN distance also gives 1.
    const double distance = GetSignedDistance(p);
    if (distance < -tolerance)
        return 0;
    if (distance > tolerance)
        return 2;
    return 1;
}

PointD PlaneD::IntersectLine(const PointD& p, const PointD& q) const
{
    return q + (p - q) * LinePlaneCrossing(a, b, c, d, p, q);
}

PointD PlaneD::ProjectPoint(const PointD& p) const
{
    return IntersectLine(p, p + normal);
}

} // namespace Math
} // namespace Vreo
