#pragma once

#include "app/viewlayouts.h"

#include <cstdint>

namespace Vreo {
namespace App {

// The main window's active layout with the byte kept beside it; the layout
// undo exchanges the two together.
struct ActiveViewRecord
{
    ViewLayout* layout = nullptr;
    uint8_t flag = 0;
};

} // namespace App
} // namespace Vreo
