#pragma once

#include "math/color.h"
#include "math/point.h"

#include <string>

namespace Vreo {
namespace Notes {

// What the note editors and the label drag change on a region note, copied
// whole by its undo command.
struct RegionNoteState
{
    Math::Point position; // normalised view coordinates
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::wstring text;
    std::wstring heading;
    bool shown = true;
};

} // namespace Notes
} // namespace Vreo
