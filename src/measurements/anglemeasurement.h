#pragma once

#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The angle at point 2 (the vertex) between the lines to points 1 and 3.
class AngleMeasurement : public PickedPointsMeasurement<3, 2>
{
public:
    AngleMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
        : PickedPointsMeasurement(owner, name, first, 0)
    {
    }
};

} // namespace Measurements
} // namespace Vreo
