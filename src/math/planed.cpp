#include "math/planed.h"

#include "math/lineplanecrossing.h"

#include <cmath>

namespace Vreo {
namespace Math {

double PlaneD::NormalLength() const
{
    return std::sqrt(a * a + b * b + c * c);
}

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

double PlaneD::Evaluate(const PointD& p) const
{
    return a * p.x + b * p.y + c * p.z + d;
}

double PlaneD::GetSignedDistance(const PointD& p) const
{
    const double length = NormalLength();
    const double value = Evaluate(p);
    return length != 0.0 ? value / length : value;
}

double PlaneD::GetDistance(const PointD& p) const
{
    return std::fabs(GetSignedDistance(p));
}

bool PlaneD::IsOnPositiveSide(const PointD& p, double tolerance) const
{
    return GetSignedDistance(p) >= -tolerance;
}

bool PlaneD::IsOnPlane(const PointD& p, double tolerance) const
{
    return GetDistance(p) <= tolerance;
}

int PlaneD::Classify(const PointD& p, double tolerance) const
{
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
