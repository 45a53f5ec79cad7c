/*
 * Builds projection matrices and applies view rotations on the CPU, in OpenGL's column-major
 * layout where m[4 * column + row] is an element. The view functions choose a sequence of turns by
 * type number and pass them to Rotate, which multiplies on the right, so the turn written last
 * acts first on a model point. They change the caller's matrix in place, and their order of calls
 * is therefore part of the result.
 */
#include "opengl/viewprojection.h"

#include <cmath>

namespace Vreo {
namespace OpenGL {
namespace ViewProjection {

Math::Matrix Frustum(double l, double r, double b, double t, double n, double f)
{
    Math::Matrix m;
    // Clears the diagonal too: m[15] must be 0 here, since w comes from -z through m[11].
    for (double& v : m.m)
        v = 0.0;
    m.m[0] = 2.0 * n / (r - l);
    m.m[5] = 2.0 * n / (t - b);
    m.m[8] = (r + l) / (r - l);
    m.m[9] = (t + b) / (t - b);
    m.m[10] = -(f + n) / (f - n);
    m.m[11] = -1.0;
    m.m[14] = -2.0 * f * n / (f - n);
    return m;
}

Math::Matrix Ortho(double l, double r, double b, double t, double n, double f)
{
    // Only six elements are written, so this relies on a new matrix being the identity, with m[15]
    // = 1.
    Math::Matrix m;
    m.m[0] = 2.0 / (r - l);
    m.m[5] = 2.0 / (t - b);
    m.m[10] = -2.0 / (f - n);
    m.m[12] = -(r + l) / (r - l);
    m.m[13] = -(t + b) / (t - b);
    m.m[14] = -(f + n) / (f - n);
    return m;
}

void Rotate(Math::Matrix& m, float degrees, float x, float y, float z)
{
    // Axis-aligned turns go through the matrix's own rotations (the common case).
    if (y == 0.0f && z == 0.0f && x != 0.0f) {
        // A turn about -x is the opposite turn about x: 90 about (-1, 0, 0) becomes RotateX(-90).
        m.RotateX(x > 0.0f ? degrees : -degrees);
        return;
    }
    if (x == 0.0f && z == 0.0f && y != 0.0f) {
        m.RotateY(y > 0.0f ? degrees : -degrees);
        return;
    }
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        m.RotateZ(z > 0.0f ? degrees : -degrees);
        return;
    }
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    // An axis of length zero has no direction; m stays as it is and the division below is avoided.
    if (length == 0.0)
        return;
    const double ux = x / length, uy = y / length, uz = z / length;
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a), k = 1.0 - c;
    Math::Matrix r;
    r.m[0] = ux * ux * k + c;
    r.m[1] = uy * ux * k + uz * s;
    r.m[2] = ux * uz * k - uy * s;
    r.m[4] = ux * uy * k - uz * s;
    r.m[5] = uy * uy * k + c;
    r.m[6] = uy * uz * k + ux * s;
    r.m[8] = ux * uz * k + uy * s;
    r.m[9] = uy * uz * k - ux * s;
    r.m[10] = uz * uz * k + c;
    m.Multiply(r);
}

void MirrorZ(Math::Matrix& m)
{
    // Elements 8 to 11 are the third column, the one that multiplies a point's z.
    for (int row = 0; row < 4; ++row)
        m.m[8 + row] = -m.m[8 + row];
}

bool ApplyPresetView(Math::Matrix& m, int type, float tilt, float lateralAngle, bool& upperJaw, bool& lowerJaw)
{
    switch (type) {
    case 0:
        Rotate(m, tilt, -1, 0, 0);
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, 180, 0, 0, -1);
        break;
    case 1:
        Rotate(m, 90, -1, 0, 0);
        break;
    case 2:
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, 90, 0, 0, -1);
        // Adds to the turn before it: with a lateral angle of 10 the total about z is -90 - 10 =
        // -100, and type 3 mirrors it with 90 + 10 = 100.
        Rotate(m, -lateralAngle, 0, 0, 1);
        break;
    case 3:
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, -90, 0, 0, -1);
        Rotate(m, lateralAngle, 0, 0, 1);
        break;
    case 4:
        Rotate(m, 180, -1, 0, 0);
        Rotate(m, 180, 0, 0, -1);
        upperJaw = false;
        lowerJaw = true;
        // Types 4 and 5 show a single jaw, so they return before the shared code that turns both
        // on.
        return true;
    case 5:
        Rotate(m, 180, 0, 0, -1);
        upperJaw = true;
        lowerJaw = false;
        return true;
    case 6:
        Rotate(m, tilt, -1, 0, 0);
        // Adds to the tilt about the same axis: a tilt of 5 gives 115 about -x.
        Rotate(m, 110, -1, 0, 0);
        Rotate(m, -120, 0, 0, -1);
        break;
    default:
        return false;
    }
    upperJaw = true;
    lowerJaw = true;
    return true;
}

bool ApplyOffscreenView(Math::Matrix& m, int type, float lateralAngle, bool& upperJaw, bool& lowerJaw)
{
    // Types 0 to 6 are the presets with a tilt of 0; the switch below handles only the additional
    // ones.
    if (type >= 0 && type <= 6)
        return ApplyPresetView(m, type, 0.0f, lateralAngle, upperJaw, lowerJaw);
    switch (type) {
    case 7:
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, -135, 0, 0, -1);
        break;
    case 8:
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, 135, 0, 0, -1);
        break;
    case 9:
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, 90, 0, 0, -1);
        break;
    default:
        return false;
    }
    upperJaw = true;
    lowerJaw = true;
    return true;
}

bool ApplyAlternativeView(Math::Matrix& m, int type, float lateralAngle)
{
    // Receives the jaw choice, which this function's caller does not get.
    bool upper = true, lower = true;
    if (type == 0) {
        Rotate(m, 90, -1, 0, 0);
        Rotate(m, 180, 0, 0, -1);
        return true;
    }
    return ApplyPresetView(m, type, 0.0f, lateralAngle, upper, lower);
}

void CompensateOrientation(Math::Matrix& m, const Math::Matrix& orientation)
{
    Math::Point angles;
    orientation.GetEulerAngles(angles);
    // The order matters: -x, -y, -z multiplied from left to right is the inverse of Rz(az) x
    // Ry(ay) x Rx(ax). The angles are passed on as degrees.
    Rotate(m, -angles.x, 1, 0, 0);
    Rotate(m, -angles.y, 0, 1, 0);
    Rotate(m, -angles.z, 0, 0, 1);
}

} // namespace ViewProjection
} // namespace OpenGL
} // namespace Vreo
