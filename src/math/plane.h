#pragma once

#include "math/point.h"
#include "math/point4.h"

namespace Vreo {
namespace Math {

// The plane a*x + b*y + c*z + d = 0 with double coefficients.
// SetFromPoints and Set scale (a, b, c) to unit length; SetFromPoint4s and
// SetCoefficients keep them as computed or given, so every distance divides by
// |(a, b, c)|. `normal` is always the unit vector along (a, b, c).
struct Plane
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    Point origin;      // a point on the plane (set by SetFromPoints and Set)
    Point secondPoint; // kept for the users; the plane operations never touch it
    Point normal;

    // Tolerance of the side tests that almost every caller passes (2^-52).
    static constexpr double kSideTolerance = 2.220446049250313e-16;

    // (a, b, c) = (p3 - p1) x (p2 - p1): counter-clockwise points seen from a
    // viewer give a normal pointing away from the viewer. origin = p1.
    void SetFromPoints(const Point& p1, const Point& p2, const Point& p3);
    // As SetFromPoints (w ignored), but unscaled and origin left as it was.
    void SetFromPoint4s(const Point4& p1, const Point4& p2, const Point4& p3);
    // Plane through p with normal n; origin = p.
    void Set(const Point& p, const Point& n);
    void SetCoefficients(double pa, double pb, double pc, double pd);

    // a*x + b*y + c*z + d, not divided by |(a, b, c)|.
    double Evaluate(const Point& p) const { return a * p.x + b * p.y + c * p.z + d; }
    double GetSignedDistance(const Point& p) const;
    double GetDistance(const Point& p) const;
    bool IsOnPositiveSide(const Point& p, double tolerance) const;

    // The side test of many points against one plane: the same as
    // IsOnPositiveSide, with |(a, b, c)| taken once.
    class SideTest
    {
    public:
        SideTest(const Plane& plane, double tolerance)
            : m_plane(plane), m_length(plane.NormalLength()), m_tolerance(tolerance)
        {
        }
        bool operator()(const Point& p) const { return m_plane.SignedDistance(p, m_length) >= -m_tolerance; }

    private:
        const Plane& m_plane;
        double m_length;
        double m_tolerance;
    };

    // Distance to the projection on the plane, negative on the negative side.
    float GetSignedDistance4(const Point4& p) const;
    bool IsOnPositiveSide4(const Point4& p, double tolerance) const;

    // Where the line through p and q (not just the segment) meets the plane. A
    // line parallel to the plane (within 2^-52) gives q + 100000 * (p - q) when q
    // lies on the negative side, else q - 100000 * (p - q).
    Point IntersectLine(const Point& p, const Point& q) const;
    // As IntersectLine, except that a parallel line gives q + num * (p - q)
    // with num = -Evaluate(q); w = 1.
    Point4 IntersectLinePoint4(const Point& p, const Point& q) const;
    // Foot of the perpendicular from p.
    Point ProjectPoint(const Point& p) const;

private:
    double NormalLength() const;
    double SignedDistance(const Point& p, double normalLength) const
    {
        const double value = Evaluate(p);
        return normalLength != 0.0 ? value / normalLength : value;
    }
};

// The unit normal of the plane through the three points, in this order;
// zero for collinear points.
inline Point PlaneNormal(const Point& a, const Point& b, const Point& c)
{
    Plane plane;
    plane.SetFromPoints(a, b, c);
    return plane.normal;
}

} // namespace Math
} // namespace Vreo
