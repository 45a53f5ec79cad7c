#pragma once

#include "math/color.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// The stored fields of a custom plane, copied whole by its undo command. The
// owner and the kind never change after construction, so an exchange keeps them.
struct CustomPlaneData
{
    std::wstring name;
    // The defining points, in the coordinates of the objects they were picked on.
    Math::GeometryObjectPoint points[3];
    bool pointSet[3] = {false, false, false};
    // A hidden plane is neither drawn nor hit.
    bool visible = true;
    // Stored and copied, not drawn with.
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The first, second and third projection marks (projection modes 1 to 3).
    bool projection[3] = {false, false, false};
    Geometry::Geometry* owner = nullptr; // not owned
    // 0 sagittal plane, 1 frontal, 2 three points.
    int32_t kind = 0;
};

} // namespace Measurements
} // namespace Vreo
