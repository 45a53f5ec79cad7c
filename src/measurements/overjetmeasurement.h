#pragma once

#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The overjet of the front teeth, from three picked points (the layout of an angle measurement).
class OverjetMeasurement : public PickedPointsMeasurement<3, 4>
{
public:
    OverjetMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
        : PickedPointsMeasurement(owner, name, first, 0)
    {
    }
};

} // namespace Measurements
} // namespace Vreo
