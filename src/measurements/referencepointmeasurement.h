#pragma once

#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// One reference point picked on the model.
class ReferencePointMeasurement : public PickedPointsMeasurement<1, 9>
{
public:
    // No point picked (the tooth measurements).
    ReferencePointMeasurement(Geometry::Geometry* owner, int32_t projectionMode) : PickedPointsMeasurement(owner, projectionMode) {}
    ReferencePointMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first, int32_t projectionMode)
        : PickedPointsMeasurement(owner, name, first, projectionMode)
    {
    }
};

} // namespace Measurements
} // namespace Vreo
