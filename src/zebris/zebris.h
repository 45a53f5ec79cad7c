#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Zebris {

// Recorded jaw motion imported into a model: a list of movements, each a
// sequence of frames. The articulator transform reads the first three points
// of the current frame.
class Zebris
{
public:
    struct Frame
    {
        int32_t field = 0;
        std::vector<Math::Point> points;
    };
    using Movement = std::vector<Frame>;

    std::vector<Movement> movements;
};

} // namespace Zebris
} // namespace Vreo
