#pragma once

#include "brackets/bracketsettings.h"

namespace Vreo {
namespace Brackets {

// The motion appliance of one tooth (the first molars), kept per tooth index
// by its model document, which deletes it. Placing, sizing and drawing come
// with the appliances.
class Motion
{
public:
    Motion() = default;

    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    BracketSettings settings;
};

} // namespace Brackets
} // namespace Vreo
