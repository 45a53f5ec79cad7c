#pragma once

#include "math/color.h"

namespace Vreo {
namespace Notes {

// A note anchored on a region of a model's faces, found by its byte key. The
// mesh objects colour the faces of a shown note's region with its colour.
class RegionNote
{
public:
    RegionNote() = default;

    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f}; // red, green and blue are used
    bool shown = true;                          // not shown: not drawn, colours no faces
};

} // namespace Notes
} // namespace Vreo
