#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"

namespace Vreo {
namespace Geometry {

class Geometry;

// The X-ray plane pick of a click places cephalometric points with the
// study's cephalometry commands, so its body lives with the study
// (Geometry::PickOnXRayPlanes); the model document reaches it through this
// function, which the study installs when it is made.
using XRayPlanePickFunction = bool (*)(Geometry& document, float x, float y, const Math::Matrix& viewMatrix,
                                       Math::GeometryObjectPoint& point, bool grab, bool second, bool noAction,
                                       bool fourth);

void SetXRayPlanePickFunction(XRayPlanePickFunction function);
XRayPlanePickFunction GetXRayPlanePickFunction();
// The installed pick's answer; false without one.
bool PickOnXRayPlanesOf(Geometry& document, float x, float y, const Math::Matrix& viewMatrix,
                        Math::GeometryObjectPoint& point, bool grab, bool second, bool noAction, bool fourth);

} // namespace Geometry
} // namespace Vreo
