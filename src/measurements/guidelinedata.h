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
    uint32_t flags = 0;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Measurements
} // namespace Vreo
