#include "math/color.h"

#include <GL/gl.h>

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
    return static_cast<uint32_t>(GetRed255()) + 256u * static_cast<uint32_t>(GetGreen255())
        + 65536u * static_cast<uint32_t>(GetBlue255());
}

uint32_t Color::ToRGBA() const
{
    return ToRGB() + 16777216u * static_cast<uint32_t>(static_cast<int>(a * 255.0f));
}

void Color::SetRGB255(int red, int green, int blue)
{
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

} // namespace Math
} // namespace Vreo
