#pragma once

#include "measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The distance from one picked point to the line of a point-to-point tooth measurement,
// named by its key in the model's tooth-measurement map.
class PointToPTPMeasurement : public PickedPointsMeasurement<1, 11>
{
public:
    // No point picked.
    PointToPTPMeasurement(Geometry::Geometry* owner, uint32_t reference)
        : PickedPointsMeasurement(owner, std::wstring(), Math::GeometryObjectPoint(), 0), referenceKey(reference)
    {
        data.picked[0] = false;
    }

    uint32_t referenceKey;
};

} // namespace Measurements
} // namespace Vreo
