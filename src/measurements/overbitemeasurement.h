#pragma once

#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The overbite of the front teeth, from three picked points (the layout of an angle measurement).
class OverbiteMeasurement : public PickedPointsMeasurement<3, 5>
{
public:
    OverbiteMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
        : PickedPointsMeasurement(owner, name, first, 0)
    {
    }
};

} // namespace Measurements
} // namespace Vreo
