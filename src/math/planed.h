#pragma once

#include "math/pointd.h"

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

    double Evaluate(const PointD& p) const;
    double GetSignedDistance(const PointD& p) const;
    double GetDistance(const PointD& p) const;
    bool IsOnPositiveSide(const PointD& p, double tolerance) const;
    bool IsOnPlane(const PointD& p, double tolerance) const;
    // 0 below -tolerance, 2 above +tolerance, 1 within.
    int Classify(const PointD& p, double tolerance) const;

    // See Plane::IntersectLine.
    PointD IntersectLine(const PointD& p, const PointD& q) const;
    PointD ProjectPoint(const PointD& p) const;

private:
    double NormalLength() const;
};

} // namespace Math
} // namespace Vreo
