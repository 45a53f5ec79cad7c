#pragma once

#include <cstdint>

namespace Vreo {
namespace OpenGL {
class GLHelper;
}
namespace Math {

// RGBA colour, each channel nominally 0..1. The packed forms keep red in
// bits 0-7, green in 8-15, blue in 16-23 and (RGBA) alpha in 24-31.
struct Color
{
    float r;
    float g;
    float b;
    float a;

    Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    bool operator!=(const Color& other) const;
    bool operator==(const Color& other) const { return !(*this != other); }

    // Channel times 255, truncated toward zero (no clamping).
    int GetRed255() const;
    int GetGreen255() const;
    int GetBlue255() const;

    uint32_t ToRGB() const;
    uint32_t ToRGBA() const;
    // Each channel becomes (value & 255) / 255; alpha is left as it is.
    void SetRGB255(int red, int green, int blue);
    // Alpha is left as it is.
    void FromRGB(uint32_t packed);
    void FromRGBA(uint32_t packed);

    // Sets the current OpenGL colour to this colour's red, green and blue and the given alpha.
    void SetGLColor(float alpha) const;
    // The same through GLHelper::SetColor, so that its colour multipliers apply
    // (defined in the opengl library).
    void SetGLColorFiltered(OpenGL::GLHelper& helper, float alpha) const;
};

// The contrast of two colours (WCAG): the ratio of their relative
// luminances, from 1 (the same) to 21 (black and white).
double Contrast(const Color& a, const Color& b);

// The colour when it stands out from the surface by the contrast; else of
// yellow, white and black the one that stands out most (alpha kept).
Color StandingOut(const Color& colour, const Color& surface, double contrast);

} // namespace Math
} // namespace Vreo
