#pragma once

#include "math/color.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Implants {

// The stored state of an implant, copied whole by its undo command.
struct ImplantParameters
{
    std::wstring name;
    bool visible = true;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool locked = false;
    bool implantFlag = false;
    uint32_t implantValue = 0;
    int32_t tooth = -1; // FDI position; -1 none
};

} // namespace Implants
} // namespace Vreo
