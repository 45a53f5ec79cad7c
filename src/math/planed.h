#pragma once

#include "math/pointd.h"

#include <cmath>

namespace Vreo {
namespace Math {

// Double-precision plane a*x + b*y + c*z + d = 0; the coefficients are never
// scaled, `normal` is the unit vector along (a, b, c).
struct PlaneD
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    PointD normal;

    // (a, b, c) = (p3 - p1) x (p2 - p1), d = -(n . p1).
    void SetFromPoints(const PointD& p1, const PointD& p2, const PointD& p3);
    void Set(const PointD& p, const PointD& n);

    double Evaluate(const PointD& p) const { return a * p.x + b * p.y + c * p.z + d; }
    double GetSignedDistance(const PointD& p) const { return Divided(Evaluate(p), NormalLength()); }
    double GetDistance(const PointD& p) const { return std::fabs(GetSignedDistance(p)); }
    bool IsOnPositiveSide(const PointD& p, double tolerance) const { return GetSignedDistance(p) >= -tolerance; }

    // The side test of many points against one plane: the same as
    // IsOnPositiveSide, with |(a, b, c)| taken once.
    class SideTest
    {
    public:
        SideTest(const PlaneD& plane, double tolerance)
            : m_plane(plane), m_length(plane.NormalLength()), m_tolerance(tolerance)
        {
        }
        bool operator()(const PointD& p) const { return Divided(m_plane.Evaluate(p), m_length) >= -m_tolerance; }

    private:
        const PlaneD& m_plane;
        double m_length;
        double m_tolerance;
    };
    bool IsOnPlane(const PointD& p, double tolerance) const;
    // 0 below -tolerance, 2 above +tolerance, 1 within.
    int Classify(const PointD& p, double tolerance) const;

    // See Plane::IntersectLine.
    PointD IntersectLine(const PointD& p, const PointD& q) const;
    PointD ProjectPoint(const PointD& p) const;

private:
    double NormalLength() const { return std::sqrt(a * a + b * b + c * c); }
    static double Divided(double value, double length) { return length != 0.0 ? value / length : value; }
};

} // namespace Math
} // namespace Vreo
