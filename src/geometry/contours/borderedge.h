#pragma once

#include <cstdint>

namespace Vreo {
namespace Contours {

// A directed edge of a working mesh: start and end vertex, a working label
// (component, visited mark, or 1 on edges the side filling made) and a flag.
struct BorderEdge
{
    int32_t from = 0;
    int32_t to = 0;
    int32_t label = 0;
    uint8_t flag = 0;
};

} // namespace Contours
} // namespace Vreo
