/*
 * Turns a slice plane's angles into matrices, in two rounds for GetOrientation: the plain angles
 * first find the plane's frame, then the matrix is rebuilt with one extra angle applied within it.
 */
#include "layers/sliceplane.h"

#include "math/matrix.h"
#include "utils/vectorfunctions.h"

namespace Vreo {
namespace Layers {

using Math::Matrix;
using Math::Point;

namespace {

void RotateByAngles(Matrix& m, const Point& angles)
{
    m.RotateZ(angles.z);
    m.RotateY(angles.y);
    m.RotateX(angles.x);
}

Point TurnedDirection(const Point& p, const Matrix& m)
{
    // Subtracting the transformed origin removes any translation, leaving a pure direction.
    Point d = p.Transform(m) - Point().Transform(m);
    d.Normalize();
    return d;
}

} // namespace

Matrix& SlicePlane::GetRotation(Matrix& out) const
{
    out.SetIdentity();
    RotateByAngles(out, angles);
    return out;
}

Matrix& SlicePlane::GetOrientation(Matrix& out, Point& a, Point& b) const
{
    Point n;
    Utils::AbsCross(n, a, b);
    out.SetIdentity();
    RotateByAngles(out, angles);
    Matrix axes;
    axes.SetRotationFromAxes(TurnedDirection(a, out), TurnedDirection(b, out));
    Matrix inverse = axes;
    inverse.Invert();
    const float extra = n.x > 0.5f ? extraAngles.x : (n.y > 0.5f ? extraAngles.y : extraAngles.z);
    // The extra turn sits between the frame's inverse and the frame, so at a zero extra angle
    // those two cancel and the plain angles remain.
    out.SetIdentity();
    out.Multiply(inverse);
    out.RotateX(-extra);
    out.Multiply(axes);
    RotateByAngles(out, angles);
    a = TurnedDirection(a, out);
    b = TurnedDirection(b, out);
    return out;
}

} // namespace Layers
} // namespace Vreo
