#pragma once

#include "brackets/bracketsettings.h"

#include <cstdint>

namespace Vreo {
namespace Brackets {

// The motion appliance of one tooth (the first molars), kept per tooth index
// by its model document, which deletes it. Placing, sizing and drawing come
// with the appliances.
class Motion
{
public:
    Motion() = default;
    // The appliance of a tooth: library 0, number 0, torque 0.
    explicit Motion(int32_t toothIndex)
    {
        settings.toothIndex = toothIndex;
        settings.libraryId = 0;
    }

    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    BracketSettings settings;
    uint32_t motionType = 0;
    uint8_t variantA = 1;
    uint8_t variantB = 1;
    float glueAngle = 30.0f;
    float secondAngle = 0.0f;
};

} // namespace Brackets
} // namespace Vreo
