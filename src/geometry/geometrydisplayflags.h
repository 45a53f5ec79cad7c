#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// Display state of a model document that its 3D items read: which jaws are
// shown, whether the superimposition applies, and the shown tabs that change
// how objects are drawn. Plain document members, never recorded for undo.
struct GeometryDisplayFlags
{
    bool showMaxilla = true;
    bool showMandible = true;
    // The secondary (superimposition) objects follow the jaw flags by their own ranges.
    bool secondaryModels = false;
    // The superimposition matrix applies to the superimposed objects.
    bool superimpositionActive = false;
    // This document is the combined model of the superimposition view.
    bool superimpositionModel = false;
    bool archesShown = false;
    int32_t bracketsShown = 0; // a small value, not only 0 and 1
};

} // namespace Geometry
} // namespace Vreo
