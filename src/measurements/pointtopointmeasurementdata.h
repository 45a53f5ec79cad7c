#pragma once

#include "math/color.h"
#include "math/geometryobjectpoint.h"

#include <string>

namespace Vreo {
namespace Measurements {

// What a point-to-point measurement stores and its undo command copies whole:
// the name, the two points (local to their objects), whether each is picked,
// the visible and unavailable flags and the colour.
struct PointToPointMeasurementData
{
    std::wstring name;
    Math::GeometryObjectPoint points[2];
    bool picked[2] = {false, false};
    bool visible = true;
    // Counts as complete without points (the measurement's "locked" state).
    bool unavailable = false;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Measurements
} // namespace Vreo
