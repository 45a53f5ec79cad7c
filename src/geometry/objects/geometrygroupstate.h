#pragma once

#include "math/color.h"
#include "math/moveablestate.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {

// The state of a group that undo captures and swaps, duplication copies and
// the study file stores. Its MoveableState's group id is the id of the
// enclosing group; `id` is the group's own id, which its members carry.
struct GeometryGroupState : MoveableState
{
    // Visible, alpha 1 and not following the indirect matrix.
    GeometryGroupState()
    {
        visible = true;
        color.a = 1.0f;
        followsIndirectMatrix = false;
        baseColor = color;
    }

    std::wstring name;
    int32_t id = 0; // assigned by the model document
    bool beforeTreatment = true;
    bool afterTreatment = false;
    // The colour the group got when it was made; collision highlighting sets it back.
    Math::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Geometry
} // namespace Vreo
