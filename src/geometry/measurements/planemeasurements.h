#pragma once

#include "math/plane.h"

#include <cstdint>

namespace Vreo {
namespace Measurements {
class CustomPlane;
}
namespace Geometry {

class Geometry;

// The plane operations of a model document that the main window's tools call.

// A "Plane to plane" measurement between the model's planes at the two indices
// (they may be equal), as one undo step, made the selected measurement; false
// when there are fewer than two planes or an index is not below their count.
bool CreatePlaneToPlaneMeasurement(Geometry& model, uint32_t first, uint32_t second);

// The sectioned objects get their uncut versions back and the section records
// go, as one undo step, so the same plane cuts again; the model repaints.
void ResetSection(Geometry& model);

// The plane's world plane; the all-zero plane when it is incomplete.
Math::Plane GetCustomPlaneWorldPlane(const Geometry& model, const Measurements::CustomPlane& plane);

} // namespace Geometry
} // namespace Vreo
