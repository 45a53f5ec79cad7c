#pragma once

#include "math/point.h"
#include "views/viewmatrix.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

struct FitResult
{
    // False when nothing was fitted (no object counted, or a box thinner
    // than 0.001 in an axis): scale and pan are then those of the input.
    bool fitted = false;
    float scale = 1.0f;
    Math::Point pan{0.0f, 0.0f, 0.0f};
    // Passes made over the model's vertices.
    int vertexPasses = 0;
};

// Fit to view of the visible objects of the type range: the scale grows
// from 0.1 in steps of 0.05 until the projected box is wider or higher than
// the view (2 in normalised coordinates), at most up to maxScale; the pan
// then brings the box's centre to the middle, and the scale goes back one
// step (not below 0.1). With |lateralAngle| > 0.01 the box is that of every
// vertex, else that of the eight corners of the world box. base gives the
// projection, rotation and pan the fit starts from.
FitResult FitToView(const Geometry::Geometry& model, uint32_t low, uint32_t high, float lateralAngle,
                    const ViewMatrixInput& base, float maxScale = 5.0f);

} // namespace Components
} // namespace Vreo
