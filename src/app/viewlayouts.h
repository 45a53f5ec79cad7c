#pragma once

// The view layouts of the central area, as the main window sees them.

#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

namespace Vreo {
namespace App {

using ViewLayout = Components::BaseViewWidget;

} // namespace App
} // namespace Vreo
