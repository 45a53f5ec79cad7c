#pragma once

#include "math/color.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Measurements {

// The stored fields of a guide line, copied whole by its undo command.
struct GuideLineData
{
    std::wstring name;
    std::vector<Math::GeometryObjectPoint> points;
    // Whether each point was picked; one entry per point.
    std::vector<bool> pointSet;
    uint32_t flags = 0;
    bool visible = true;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Measurements
} // namespace Vreo
