/*
 * Measures the contrast of two colours and, when it is too low, searches by bisection for the
 * smallest blend towards black or white that reaches the wanted value. The alpha of the text
 * colour is kept.
 */
#include "components/widgets/readablecolour.h"

#include "math/color.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

namespace {

// The colour a fraction t of the way to the target.
QColor Towards(const QColor& colour, const QColor& target, double t)
{
    // From 200 to 0 with t = 0.25 gives 150.
    const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    return QColor(mix(colour.red(), target.red()), mix(colour.green(), target.green()),
                  mix(colour.blue(), target.blue()), colour.alpha());
}

} // namespace

double ColourContrast(const QColor& a, const QColor& b)
{
    const auto colour = [](const QColor& c) {
        Math::Color m(0.0f, 0.0f, 0.0f, 1.0f);
        m.SetRGB255(c.red(), c.green(), c.blue());
        return m;
    };
    return Math::Contrast(colour(a), colour(b));
}

QColor ReadableOn(const QColor& colour, const QColor& background, double contrast)
{
    if (ColourContrast(colour, background) >= contrast)
        return colour;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor target = ColourContrast(black, background) >= ColourContrast(white, background) ? black : white;
    // Even the full target falls short, so there is nothing to search for.
    if (ColourContrast(target, background) < contrast)
        return QColor(target.red(), target.green(), target.blue(), colour.alpha());
    // The contrast grows on the way to the target: the least step that reaches it.
    double low = 0.0;
    double high = 1.0;
    // Low falls short and high reaches the contrast throughout. Sixteen halvings narrow the gap to
    // 1/65536, finer than one step of a channel, and high is the end returned.
    for (int i = 0; i < 16; ++i) {
        const double middle = 0.5 * (low + high);
        if (ColourContrast(Towards(colour, target, middle), background) >= contrast)
            high = middle;
        else
            low = middle;
    }
    return Towards(colour, target, high);
}

} // namespace Components
} // namespace Vreo
