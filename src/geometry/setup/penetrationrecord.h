#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace Vreo {
namespace Geometry {

// The penetration depths of touching teeth in one named matrix set.
struct PenetrationRecord
{
    int32_t matrixSetId = 0;
    // (smaller type code, larger type code) -> depth in mm (negative).
    std::map<std::pair<int32_t, int32_t>, float> depths;
};

} // namespace Geometry
} // namespace Vreo
