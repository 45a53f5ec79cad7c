#pragma once

#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The distance from point 3 to the line through points 1 and 2, in space or in a projection plane (1 to 3).
class PointToLineMeasurement : public PickedPointsMeasurement<3, 10>
{
public:
    // No point picked (the tooth measurements).
    PointToLineMeasurement(Geometry::Geometry* owner, int32_t projectionMode) : PickedPointsMeasurement(owner, projectionMode) {}
    PointToLineMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first, int32_t projectionMode)
        : PickedPointsMeasurement(owner, name, first, projectionMode)
    {
    }
};

} // namespace Measurements
} // namespace Vreo
