#pragma once

#include <QColor>

#include <array>

namespace Vreo {
namespace ApplicationSettings {

// The factory colours of the card's completion states, in the order complete,
// not complete, partly filled, not applicable.
const std::array<QColor, 4>& DefaultCardColours();

// Whether the colour is one of them (a colour the user did not choose).
bool IsDefaultCardColour(const QColor& colour);

} // namespace ApplicationSettings
} // namespace Vreo
