#pragma once

#include "math/plane.h"
#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

class CustomPlane;

// The distance from one picked point to a custom plane of the model. The measurement
// keeps its own copy of the plane, which is what it measures to.
class PointToPlaneMeasurement : public PickedPointsMeasurement<1, 3>
{
public:
    // The plane is not owned (may be null).
    PointToPlaneMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first,
                            CustomPlane* customPlane)
        : PickedPointsMeasurement(owner, name, first, 0), plane(customPlane)
    {
    }

    CustomPlane* plane; // not owned
    Math::Plane ownPlane;
};

} // namespace Measurements
} // namespace Vreo
