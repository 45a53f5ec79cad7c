/*
 * Keeps the factory colours in one shared array and tests other colours against it.
 */
#include "applicationsettings/cardcolours.h"

#include <algorithm>

namespace Vreo {
namespace ApplicationSettings {

const std::array<QColor, 4>& DefaultCardColours()
{
    static const std::array<QColor, 4> colours = {QColor(QStringLiteral("green")), QColor(QStringLiteral("red")),
                                                  QColor(QStringLiteral("orange")), QColor(QStringLiteral("cyan"))};
    return colours;
}

bool IsDefaultCardColour(const QColor& colour)
{
    const std::array<QColor, 4>& defaults = DefaultCardColours();
    // Comparing rgba() and not the QColor objects lets a colour given as HSV match when its 8-bit
    // channels, alpha included, are equal.
    return std::any_of(defaults.begin(), defaults.end(),
                       [&colour](const QColor& c) { return c.rgba() == colour.rgba(); });
}

} // namespace ApplicationSettings
} // namespace Vreo
