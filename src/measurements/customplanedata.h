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

// The stored fields of a custom plane, copied whole by its undo command and
// by the section planes of a model.
struct CustomPlaneData
{
    std::wstring name;
    // The defining points, in the coordinates of the objects they were picked on.
    Math::GeometryObjectPoint points[3];
    bool pointSet[3] = {false, false, false};
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    uint8_t display = 0;
    // Whether the plane is shown in projection views 1 to 3.
    uint8_t projection[3] = {0, 0, 0};
    // Which jaw the plane was made on.
    bool upperJaw = false;
    bool lowerJaw = false;
    Geometry::Geometry* owner = nullptr; // not owned
    // 0 made as a sagittal plane, 1 frontal, 2 horizontal (three points).
    int32_t kind = 0;
};

} // namespace Measurements
} // namespace Vreo
