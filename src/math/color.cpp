/*
 * Packs colours to and from integers, with red in the lowest byte, and measures how well one
 * colour shows on another. Channels are floats meant for 0 to 1. Contrast rests on the relative
 * luminance of gamma-expanded channels, and StandingOut uses it to keep a colour or replace it.
 */
#include "math/color.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Math {

bool Color::operator!=(const Color& other) const
{
    return r != other.r || g != other.g || b != other.b || a != other.a;
}

int Color::GetRed255() const { return static_cast<int>(r * 255.0f); }
int Color::GetGreen255() const { return static_cast<int>(g * 255.0f); }
int Color::GetBlue255() const { return static_cast<int>(b * 255.0f); }

uint32_t Color::ToRGB() const
{
    // Conversion truncates, so 0.5 becomes 127 and (1, 0.5, 0) packs to 255 + 256 * 127 = 32767.
    // The sum needs channels of at most 1, as a larger one would carry into the next byte.
    return static_cast<uint32_t>(GetRed255()) + 256u * static_cast<uint32_t>(GetGreen255())
        + 65536u * static_cast<uint32_t>(GetBlue255());
}

uint32_t Color::ToRGBA() const
{
    return ToRGB() + 16777216u * static_cast<uint32_t>(static_cast<int>(a * 255.0f));
}

void Color::SetRGB255(int red, int green, int blue)
{
    // Masking wraps out-of-range input: 256 becomes 0. Alpha is left as it was.
    r = static_cast<float>(red & 255) / 255.0f;
    g = static_cast<float>(green & 255) / 255.0f;
    b = static_cast<float>(blue & 255) / 255.0f;
}

void Color::FromRGB(uint32_t packed)
{
    r = static_cast<float>(packed & 255u) / 255.0f;
    g = static_cast<float>((packed >> 8) & 255u) / 255.0f;
    b = static_cast<float>((packed >> 16) & 255u) / 255.0f;
}

void Color::FromRGBA(uint32_t packed)
{
    FromRGB(packed);
    a = static_cast<float>((packed >> 24) & 255u) / 255.0f;
}

void Color::SetGLColor(float alpha) const
{
    glColor4f(r, g, b, alpha);
}

namespace {

double Linear(float channel)
{
    const double c = std::min(1.0, std::max(0.0, double(channel)));
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const Color& c)
{
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

} // namespace

double Contrast(const Color& a, const Color& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero on black; results run from 1 to 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color StandingOut(const Color& colour, const Color& surface, double contrast)
{
    if (Contrast(colour, surface) >= contrast)
        return colour;
    const Color standIns[3] = {Color(1.0f, 1.0f, 0.0f, colour.a), Color(1.0f, 1.0f, 1.0f, colour.a),
                               Color(0.0f, 0.0f, 0.0f, colour.a)};
    const Color* best = &standIns[0];
    // The strongest contrast wins even when it misses the requested ratio. On a surface of
    // luminance 0.5, white gives 1.05 / 0.55, about 1.9, and black 0.55 / 0.05 = 11.
    for (const Color& each : standIns) {
        if (Contrast(each, surface) > Contrast(*best, surface))
            best = &each;
    }
    return *best;
}

} // namespace Math
} // namespace Vreo
