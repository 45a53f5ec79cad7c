#pragma once

#include "math/point.h"

namespace Vreo {
namespace Geometry {

// The three handle axes of a movable item, each 20 mm long once computed.
// In model axes the sagittal axis is x, the coronal y and the axial z; the
// handles label them X (sagittal), Y (axial) and Z (coronal).
struct HandleAxes
{
    static constexpr float kLength = 20.0f;

    Math::Point axial;    // first axis
    Math::Point sagittal; // second axis
    Math::Point coronal;  // third axis
};

} // namespace Geometry
} // namespace Vreo
