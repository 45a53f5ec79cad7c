#pragma once

#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Math {

// A point picked in the CT volume with the sample value there.
struct VolumePoint
{
    Point point;
    uint16_t value = 0;

    VolumePoint() = default;
};

} // namespace Math
} // namespace Vreo
