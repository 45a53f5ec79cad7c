#pragma once

#include <cstdint>

namespace Vreo {
namespace Measurements {

// The scoring options of the PAR index analysis: thirteen byte-sized values,
// copied and exchanged whole.
struct PARIndexSettings
{
    static constexpr int kCount = 13;
    uint8_t values[kCount] = {};
};

} // namespace Measurements
} // namespace Vreo
