#pragma once

#include <cstdint>

namespace Vreo {
namespace Measurements {

// The user's PAR scoring choices: thirteen signed bytes in file order, -1
// where nothing is chosen; copied and exchanged whole by undo.
struct PARIndexRecord
{
    static constexpr int kCount = 13;
    int8_t values[kCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

} // namespace Measurements
} // namespace Vreo
