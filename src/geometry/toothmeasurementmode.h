#pragma once

#include "geometry/geometryparameters.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// The projection mode a tooth measurement of this key is read with: 2 (second
// projection plane) for the upper jaw's keys, 3 for the lower jaw's, else 0.
inline int32_t ToothMeasurementProjectionMode(uint32_t key)
{
    if (GeometryParameters::IsMaxillaToothMeasurement(key)) {
        return 2;
    }
    return GeometryParameters::IsMandibleToothMeasurement(key) ? 3 : 0;
}

} // namespace Geometry
} // namespace Vreo
