/*
 * Builds planes from points, a normal or raw coefficients, and answers distance, side,
 * intersection and projection queries on them. The setters fill the coefficients and the float
 * normal separately: distances and line crossings work from the coefficients, while ProjectPoint
 * also takes its direction from normal, so the two have to agree. Calculations run in double and
 * are narrowed to float for stored or returned points.
 */
#include "math/plane.h"

#include "math/lineplanecrossing.h"

#include <cmath>

namespace Vreo {
namespace Math {

namespace {

constexpr double kParallelLimit = 2.220446049250313e-16; // 2^-52

Point NormalizedToFloat(const PointD& v)
{
    PointD n = v;
    n.Normalize();
    return Point(n);
}

// Divides (a, b, c, d) by the length of (a, b, c), the factor rounded to
// float; a zero length (collinear points) leaves them unscaled instead of
// making them NaN.
void ScaleByNormalLength(Plane& plane, double length)
{
    if (length == 0.0)
        return;
    // One factor for all four coefficients keeps the same set of points on the plane.
    const double factor = static_cast<float>(1.0 / length);
    plane.a *= factor;
    plane.b *= factor;
    plane.c *= factor;
    plane.d *= factor;
}

} // namespace

double Plane::NormalLength() const
{
    return std::sqrt(a * a + b * b + c * c);
}

// The normal is taken from the unscaled cross product, before the scaling. Points (0,0,0),
// (1,0,0), (0,1,0) give the normal (0,0,-1).
[[gnu::hot]] void Plane::SetFromPoints(const Point& p1, const Point& p2, const Point& p3)
{
    SetFromPoint4s(Point4(p1.x, p1.y, p1.z, 1.0f), Point4(p2.x, p2.y, p2.z, 1.0f), Point4(p3.x, p3.y, p3.z, 1.0f));
    ScaleByNormalLength(*this, NormalLength());
    origin = p1;
}

[[gnu::hot]] void Plane::SetFromPoint4s(const Point4& p1, const Point4& p2, const Point4& p3)
{
    const PointD q1(p1.x, p1.y, p1.z);
    const PointD q2(p2.x, p2.y, p2.z);
    const PointD q3(p3.x, p3.y, p3.z);
    const PointD n = (q3 - q1).Cross(q2 - q1);
    a = n.x;
    b = n.y;
    c = n.z;
    d = -(a * q1.x + b * q1.y + c * q1.z);
    normal = NormalizedToFloat(n);
}

void Plane::Set(const Point& p, const Point& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    // d has to match the unscaled normal here, as both are scaled together below: n = (0,0,2) and
    // p = (0,0,3) give c = 2, d = -6, then c = 1, d = -3.
    d = -(a * p.x + b * p.y + c * p.z);
    normal = NormalizedToFloat(PointD(n));
    ScaleByNormalLength(*this, NormalLength());
    origin = p;
}

void Plane::SetCoefficients(double pa, double pb, double pc, double pd)
{
    a = pa;
    b = pb;
    c = pc;
    d = pd;
    normal = Point(static_cast<float>(pa), static_cast<float>(pb), static_cast<float>(pc));
    normal.Normalize();
}

double Plane::GetSignedDistance(const Point& p) const
{
    return SignedDistance(p, NormalLength());
}

double Plane::GetDistance(const Point& p) const
{
    return std::fabs(GetSignedDistance(p));
}

bool Plane::IsOnPositiveSide(const Point& p, double tolerance) const
{
    return GetSignedDistance(p) >= -tolerance;
}

float Plane::GetSignedDistance4(const Point4& p) const
{
    const Point q(p.x, p.y, p.z);
    const float distance = Distance(q, ProjectPoint(q));
    // The projection yields only a magnitude; the sign comes from the plane equation, and a point
    // on the plane counts as positive.
    return Evaluate(q) > -kParallelLimit ? distance : -distance;
}

bool Plane::IsOnPositiveSide4(const Point4& p, double tolerance) const
{
    return GetSignedDistance4(p) >= -tolerance;
}

[[gnu::hot]] Point Plane::IntersectLine(const Point& p, const Point& q) const
{
    const PointD pd(p);
    const PointD qd(q);
    return Point(qd + (pd - qd) * LinePlaneCrossing(a, b, c, d, pd, qd));
}

Point4 Plane::IntersectLinePoint4(const Point& p, const Point& q) const
{
    const PointD pd(p);
    const PointD qd(q);
    const double den = a * (pd.x - qd.x) + b * (pd.y - qd.y) + c * (pd.z - qd.z);
    const double num = -(a * qd.x + b * qd.y + c * qd.z + d);
    // t is 0 at q and 1 at p. For the plane z = 0 with p.z = 3 and q.z = 1, den = 2 and num = -1,
    // so t = -0.5 and z = 1 + 2 * -0.5 = 0.
    const double t = den != 0.0 ? num / den : num;
    const Point r(qd + (pd - qd) * t);
    return Point4(r.x, r.y, r.z, 1.0f);
}

Point Plane::ProjectPoint(const Point& p) const
{
    return IntersectLine(p, p + normal);
}

} // namespace Math
} // namespace Vreo
