#pragma once

#include "geometry/geometryparameters.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// The projection mode of the tooth measurement of this key, as Geometry::GetToothMeasurement
// makes it and as the readers give it back: 3 (third projection plane) for the lower
// measurements 108-119 and 123-125 and for 127, 2 for 120-122 and 126; otherwise 2 for the
// upper jaw's keys, 3 for the lower jaw's, else 0.
inline int32_t ToothMeasurementProjectionMode(uint32_t key)
{
    if ((key >= 108 && key <= 119) || (key >= 123 && key <= 125) || key == 127) {
        return 3;
    }
    if ((key >= 120 && key <= 122) || key == 126) {
        return 2;
    }
    if (GeometryParameters::IsMaxillaToothMeasurement(key)) {
        return 2;
    }
    return GeometryParameters::IsMandibleToothMeasurement(key) ? 3 : 0;
}

} // namespace Geometry
} // namespace Vreo
