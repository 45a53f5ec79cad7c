#pragma once

class QWidget;

namespace Vreo {
namespace Components {

// A window of its own that floats over the main window (a tool palette, a
// tip, a table): it takes the skin's window colours, as the main window and
// the dialogs do (the skins' rule for [floatingWindow="true"]).
void MakeFloatingWindow(QWidget* window);

} // namespace Components
} // namespace Vreo
