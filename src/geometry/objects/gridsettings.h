#pragma once

#include "math/point.h"

namespace Vreo {
namespace Geometry {

// What places and shows the reference grid; its undo command copies it whole.
struct GridSettings
{
    Math::Point position; // mm, model axes
    Math::Point rotation; // degrees about X, Y and Z
    // Whether each plane is drawn (named after the settings keys).
    bool showXY = false;
    bool showYZ = false;
    bool showZX = false;
};

} // namespace Geometry
} // namespace Vreo
