#pragma once

#include "math/point.h"

namespace Vreo {
namespace Geometry {

// What the STL import dialog asks for and the STL imports of a model apply.
struct STLImportParameters
{
    Math::Point offset;   // the dialog always gives (0, 0, 0)
    bool centre = true;   // move the mesh's centre to the origin
    bool invert = false;  // turn the faces inside out
    float scale = 1.0f;
};

} // namespace Geometry
} // namespace Vreo
