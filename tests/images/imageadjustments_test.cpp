// The three picture adjustments and their order.
#include "images/imageadjustments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Vreo::Images;

namespace {

// A 256 x 1 picture whose pixel x has the channels (x, 255 - x, x / 2) and alpha a.
QImage Ramp(QImage::Format format = QImage::Format_ARGB32, int alpha = 255)
{
    QImage picture(256, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x)
        picture.setPixel(x, 0, qRgba(x, 255 - x, x / 2, alpha));
    return picture.convertToFormat(format);
}

int Brightness(int x, int v)
{
    // Integer division truncates towards zero, so -75 shifts by -19125 / 100 = -191, not -192. The
    // clamp then keeps the sum within 0..255.
    return std::max(0, std::min(255, x + v * 255 / 100));
}
int Contrast(int x, int v)
{
    // The value 127 maps to itself for every v, and the division truncates towards zero here too:
    // 0 at 50 gives -6350 / 100 = -63, which becomes 64.
    return std::max(0, std::min(255, v * (x - 127) / 100 + 127));
}

struct Case
{
    // 0 selects brightness, 1 contrast and 2 gamma, in the order AdjustAll takes its values.
    int kind;
    int value;
    int in;
    int out;
};

TEST(ImageAdjustments, ChannelMappings)
{
    // The examples: c = 25 for 10, -191 for -75; contrast 50 and 200; gamma 200, 50 and 0.
    const Case cases[] = {
        {0, 10, 100, 125}, {0, -75, 200, 9},  {0, -75, 100, 0},  {0, 75, 64, 255},  {0, 75, 63, 254},
        {1, 50, 255, 191}, {1, 50, 0, 64},    {1, 200, 200, 255}, {1, 200, 100, 73}, {1, 0, 3, 127},
        {1, 0, 250, 127},  {2, 200, 64, 127}, {2, 50, 128, 64},   {2, 0, 254, 0},    {2, 0, 255, 255},
        {2, 260, 100, 177},
    };
    // The gamma rows match 255 * (x / 255)^(100 / v) cut down to an integer: 64 at 200 gives
    // 127.75, hence 127. Gamma 0 has no such exponent; there 254 drops to 0 and only 255 keeps its
    // value.
    for (const Case& c : cases) {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.setPixel(0, 0, qRgba(c.in, c.in, c.in, 255));
        const QImage result = AdjustImage(pixel, c.value, c.kind);
        EXPECT_EQ(c.out, qRed(result.pixel(0, 0))) << "kind " << c.kind << " value " << c.value << " of " << c.in;
    }
}

TEST(ImageAdjustments, NeutralValuesCopyThePictureUnconverted)
{
    // RGB888 makes a conversion visible, because an adjustment that changes pixels returns another
    // format.
    const QImage rgb = Ramp(QImage::Format_RGB888);
    for (const QImage& result : {AdjustBrightness(rgb, 0), AdjustContrast(rgb, 100), AdjustGamma(rgb, 100)}) {
        EXPECT_EQ(QImage::Format_RGB888, result.format());
        EXPECT_EQ(rgb, result);
    }
    EXPECT_EQ(rgb, AdjustAll(rgb, 0, 100, 100));
}

TEST(ImageAdjustments, EveryChannelAlphaIncludedGoesThroughTheTable)
{
    const QImage ramp = Ramp(QImage::Format_RGB888);
    const QImage result = AdjustBrightness(ramp, -20);
    EXPECT_EQ(QImage::Format_ARGB32, result.format()); // a 24-bit picture comes back as 32-bit ARGB
    for (int x = 0; x < 256; ++x) {
        const QRgb c = result.pixel(x, 0);
        ASSERT_EQ(Brightness(x, -20), qRed(c));
        ASSERT_EQ(Brightness(255 - x, -20), qGreen(c));
        ASSERT_EQ(Brightness(x / 2, -20), qBlue(c));
        ASSERT_EQ(Brightness(255, -20), qAlpha(c)); // the opaque pixels lose alpha
    }
}

TEST(ImageAdjustments, IndexedPicturesKeepTheirIndices)
{
    QImage indexed(4, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(0, 0, 0, 10), qRgb(100, 150, 200), qRgb(255, 255, 255)});
    const uchar indices[] = {2, 0, 1, 1};
    for (int x = 0; x < 4; ++x)
        indexed.setPixel(x, 0, indices[x]);
    const QImage result = AdjustContrast(indexed, 50);
    ASSERT_EQ(QImage::Format_Indexed8, result.format());
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(indices[x], result.pixelIndex(x, 0));
    // Palette colours come back opaque: alpha 10 becomes 255, where the contrast table would have
    // given 69. This differs from the per-pixel path, in which alpha is mapped like the colours.
    EXPECT_EQ(qRgba(Contrast(0, 50), Contrast(0, 50), Contrast(0, 50), 255), result.color(0));
    EXPECT_EQ(qRgb(Contrast(100, 50), Contrast(150, 50), Contrast(200, 50)), result.color(1));
    // The input stays as it was.
    EXPECT_EQ(qRgba(0, 0, 0, 10), indexed.color(0));
}

TEST(ImageAdjustments, OnePassEqualsTheThreeInOrder)
{
    // A single combined pass has to clamp between the steps as well. With -75 and 50, a channel of
    // 100 falls to 0 and then becomes 64; carrying the unclamped -91 into the contrast step would
    // give 18.
    const int values[][3] = {{10, 150, 120}, {-75, 50, 260}, {0, 200, 100}, {30, 100, 0}, {-10, 0, 80}};
    for (const QImage& picture : {Ramp(), Ramp(QImage::Format_RGB32), Ramp(QImage::Format_ARGB32, 128)}) {
        for (const auto& v : values) {
            const QImage stepwise = AdjustGamma(AdjustContrast(AdjustBrightness(picture, v[0]), v[1]), v[2]);
            EXPECT_EQ(stepwise, AdjustAll(picture, v[0], v[1], v[2])) << v[0] << " " << v[1] << " " << v[2];
        }
    }
}

} // namespace
