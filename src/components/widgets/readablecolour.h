#pragma once

#include <QColor>

namespace Vreo {
namespace Components {

// The contrast of two colours: the ratio of their relative luminances (WCAG),
// from 1 (the same) to 21 (black and white).
double ColourContrast(const QColor& a, const QColor& b);

// The colour that a text of this colour takes on the background so as to
// stand out of it by the contrast: the colour itself when it already does,
// else the colour moved towards black (on a light background) or white (on
// a dark one) just far enough, or black or white when even that falls short.
QColor ReadableOn(const QColor& colour, const QColor& background, double contrast = 4.5);

} // namespace Components
} // namespace Vreo
