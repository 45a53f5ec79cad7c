#pragma once

#include "math/matrix.h"

namespace Vreo {
namespace OpenGL {

// The matrices of the fixed pipeline computed on the CPU, element for
// element as OpenGL builds them, so that views, fitting, picking and the
// model document agree with what is drawn without asking GL.
namespace ViewProjection {

// As glFrustum and glOrtho.
Math::Matrix Frustum(double left, double right, double bottom, double top, double nearZ, double farZ);
Math::Matrix Ortho(double left, double right, double bottom, double top, double nearZ, double farZ);
// m := m x R(degrees about the axis), as glRotatef; the axis need not be unit length.
void Rotate(Math::Matrix& m, float degrees, float x, float y, float z);
// m := m x diag(1, 1, -1, 1).
void MirrorZ(Math::Matrix& m);

// The turns of a preset view type onto m (0 front, 1 back, 2 left, 3 right,
// 4 bottom, 5 top, 6 angled); tilt turns the front and angled views about
// -x first. Sets the jaws the type shows; false (m and the jaws unchanged)
// for another type.
bool ApplyPresetView(Math::Matrix& m, int type, float tilt, float lateralAngle, bool& upperJaw, bool& lowerJaw);
// The turns of the off-screen renderer's view types 0 to 9 (no tilt).
bool ApplyOffscreenView(Math::Matrix& m, int type, float lateralAngle, bool& upperJaw, bool& lowerJaw);
// The alternative directions: the preset turns without tilt, front being
// 90 about -x then 180 about -z.
bool ApplyAlternativeView(Math::Matrix& m, int type, float lateralAngle);
// Undoes the turn of the model's orientation matrix: its Euler angles
// (ax, ay, az) give -ax about x, then -ay about y, then -az about z.
void CompensateOrientation(Math::Matrix& m, const Math::Matrix& orientation);

} // namespace ViewProjection
} // namespace OpenGL
} // namespace Vreo
