#pragma once

#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Math {

// A point picked on a mesh object, as the 3D views report it.
struct GeometryObjectPoint
{
    Point point;
    int32_t objectType = 0; // type code of the picked mesh object
    int32_t faceIndex = 0;  // index of the picked triangle of that object

    GeometryObjectPoint() = default;
};

} // namespace Math
} // namespace Vreo
