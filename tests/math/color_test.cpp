/*
 * Checks colours held as float channels from 0 to 1: their packed 32-bit forms, exact comparison,
 * and the contrast measure used to choose a visible colour. Packed values hold red in the lowest
 * byte, then green, blue and alpha. An axis descriptor, which carries a colour, is checked for its
 * caption.
 */
#include "math/axisdescriptor.h"
#include "math/color.h"

#include <gtest/gtest.h>

using Vreo::Math::AxisDescriptor;
using Vreo::Math::Color;

TEST(Color, PackedRgbRoundTripKeepsEveryByteAndAlpha)
{
    // Every 8-bit value must come back unchanged through FromRGB / ToRGB.
    for (uint32_t v = 0; v < 256; ++v) {
        Color c(0.f, 0.f, 0.f, 0.25f);
        // Different bytes per channel expose a swap: v = 1 packs to 0x07FE01. As 7 is odd, blue
        // also runs through all 256 values.
        const uint32_t packed = v | ((255 - v) << 8) | (((v * 7) & 255) << 16);
        c.FromRGB(packed);
        EXPECT_EQ(c.ToRGB(), packed) << v;
        EXPECT_EQ(c.a, 0.25f);
    }
    Color c(0.f, 0.f, 0.f, 0.5f);
    c.FromRGB(0x00FF8000u); // red 0, green 128, blue 255
    EXPECT_EQ(c.r, 0.f);
    EXPECT_FLOAT_EQ(c.g, 128.f / 255.f);
    EXPECT_EQ(c.b, 1.f);
    EXPECT_EQ(c.a, 0.5f);
}

TEST(Color, PackedFormsAndTruncation)
{
    EXPECT_EQ(Color(1, 1, 1, 1).ToRGBA(), 0xFFFFFFFFu);
    EXPECT_EQ(Color(1, 0, 0, 0.5f).ToRGB(), 255u);
    // Packing cuts off the fraction: 0.5 * 255 = 127.5 gives 127. ToRGB above leaves the alpha
    // byte at zero.
    EXPECT_EQ(Color(1, 0, 0, 0.5f).ToRGBA(), 255u + (127u << 24));
    EXPECT_EQ(Color(0.999f, 0, 0, 1).GetRed255(), 254);
    EXPECT_EQ(Color(0, 0.5f, 0, 1).GetGreen255(), 127);
    EXPECT_EQ(Color(0, 0, 0.5f, 1).GetBlue255(), 127);

    Color c(0, 0, 0, 0);
    c.FromRGBA(0x80FF0102u);
    EXPECT_EQ(c.ToRGBA(), 0x80FF0102u);
}

TEST(Color, SetRGB255MasksAndKeepsAlpha)
{
    Color c(0, 0, 0, 0.3f);
    // Only the low eight bits of each argument count: 384 & 255 = 128.
    c.SetRGB255(255, 256 + 128, -1);
    EXPECT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.g, 128.f / 255.f);
    EXPECT_EQ(c.b, 1.f); // -1 & 255 = 255
    EXPECT_EQ(c.a, 0.3f);
}

TEST(Color, InequalityIsExactOnAllFourChannels)
{
    const Color base(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FALSE(base != Color(0.1f, 0.2f, 0.3f, 0.4f));
    // There is no tolerance: a difference of 0.00001 already makes colours unequal.
    EXPECT_TRUE(base != Color(0.1f, 0.2f, 0.3f, 0.40001f));
    EXPECT_TRUE(base != Color(0.10001f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(base != Color(0.1f, 0.2f, 0.30001f, 0.4f));
}

TEST(AxisDescriptor, CaptionIsNameAndLetterInParentheses)
{
    const AxisDescriptor axial(Color(1, 1, 0, 1), "Axial", "Y");
    EXPECT_EQ(axial.caption, QString("Axial (Y)"));
    EXPECT_EQ(axial.name, QString("Axial"));
    EXPECT_EQ(axial.letter, QString("Y"));
    EXPECT_FALSE(axial.color != Color(1, 1, 0, 1));
}

TEST(ColorContrast, RatiosOfRelativeLuminance)
{
    const Vreo::Math::Color black(0, 0, 0, 1);
    const Vreo::Math::Color white(1, 1, 1, 1);
    // The lighter luminance goes on top in either order: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(21.0, Vreo::Math::Contrast(black, white), 1e-9);
    EXPECT_NEAR(21.0, Vreo::Math::Contrast(white, black), 1e-9);
    EXPECT_NEAR(1.0, Vreo::Math::Contrast(white, white), 1e-9);
    // Pure blue against white: (1.05) / (0.0722 + 0.05).
    EXPECT_NEAR(1.05 / 0.1222, Vreo::Math::Contrast(Vreo::Math::Color(0, 0, 1, 1), white), 1e-3);
}

// A contour's colour on the crown it lies on: kept where it stands out by
// 3:1, else the stand-in that does; the blue of the other teeth's contours
// on the light blue of an upper scan falls short.
TEST(ColorContrast, AColourThatFallsShortOnItsSurfaceGivesWayToOneThatStandsOut)
{
    const Vreo::Math::Color blue(0, 0, 1, 1);
    struct Case
    {
        const char* surface;
        Vreo::Math::Color colour;
        bool kept;
    };
    // Blue has luminance 0.0722. The light blue scan has about 0.269, giving 0.319 / 0.122 = 2.6,
    // short of 3. On darker surfaces blue cannot pass, since even black gives only 0.1222 / 0.05 =
    // 2.4.
    const Case cases[] = {
        {"white crown", Vreo::Math::Color(1, 1, 1, 1), true},
        {"ivory crown", Vreo::Math::Color(226 / 255.0f, 220 / 255.0f, 188 / 255.0f, 1), true},
        {"light blue upper scan", Vreo::Math::Color(127 / 255.0f, 127 / 255.0f, 1, 1), false},
        {"dark blue jaw", Vreo::Math::Color(0, 0, 178 / 255.0f, 1), false},
        {"blue jaw", Vreo::Math::Color(0, 110 / 255.0f, 254 / 255.0f, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface);
        const Vreo::Math::Color shown = Vreo::Math::StandingOut(blue, c.colour, 3.0);
        EXPECT_EQ(c.kept, shown == blue);
        EXPECT_GE(Vreo::Math::Contrast(shown, c.colour), 3.0);
        EXPECT_EQ(1.0f, shown.a);
    }
}
