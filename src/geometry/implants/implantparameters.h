#pragma once

#include "math/moveablestate.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Implants {

// The stored state of an implant, copied whole by its undo command: the
// placement state of a movable item (matrix, rotation centres, visible,
// colour, locked), then the implant's own values.
struct ImplantParameters : Geometry::MoveableState
{
    bool implantFlag = false;   // a mark stored with the implant
    uint32_t implantValue = 0;  // an integer stored with the implant
    bool secondFlag = false;    // a mark that is not stored
    std::wstring name;
    int32_t tooth = -1; // FDI position; -1 none
};

} // namespace Implants
} // namespace Vreo
