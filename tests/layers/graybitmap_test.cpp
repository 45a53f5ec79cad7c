/*
 * Checks the 16-bit GrayBitmap and the RgbaImageBuffer that holds pixels as four bytes each. The
 * bitmap tests cover sizing, handing over samples, lookup and the minimum and maximum, and they
 * check that a refused change leaves the old state in place. The buffer tests go from a bitmap
 * through a low and high limit to grey, and from QImage to the buffer and back.
 */
#include "layers/graybitmap.h"
#include "layers/rgbaimagebuffer.h"
#include "support/logcapture.h"

#include <QImage>

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace Vreo {
namespace Layers {
namespace {

TEST(GrayBitmapTest, NewBitmapIsEmptyAndResizeClears)
{
    GrayBitmap bitmap;
    EXPECT_EQ(0u, bitmap.GetWidth());
    EXPECT_EQ(16u, bitmap.GetBits());
    EXPECT_EQ(nullptr, bitmap.GetOwner());
    // 0 x 0 to 0 x 0 changes only the bits.
    ASSERT_TRUE(bitmap.Resize(0, 0, 12));
    EXPECT_EQ(12u, bitmap.GetBits());
    EXPECT_TRUE(bitmap.GetSamples().empty());

    ASSERT_TRUE(bitmap.Resize(3, 2, 16));
    // A nonzero sample has to be there first, or the check for clearing after the second Resize
    // would prove nothing.
    bitmap.GetSamples()[5] = 77;
    ASSERT_TRUE(bitmap.Resize(3, 2, 10));
    EXPECT_EQ(0, bitmap.GetSamples()[5]) << "same size clears";
    EXPECT_EQ(10u, bitmap.GetBits());
}

TEST(GrayBitmapTest, SizeBeyond32BitsFailsAndKeepsTheSamples)
{
    GrayBitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(2, 2, 16));
    bitmap.GetSamples()[3] = 9;
    // 70000 x 70000 is 4,900,000,000, above the 32-bit limit of 4,294,967,295. A product kept in
    // 32 bits would wrap to 605,032,704 and look like a valid size.
    EXPECT_FALSE(bitmap.Resize(70000, 70000, 16));
    EXPECT_EQ(2u, bitmap.GetWidth());
    EXPECT_EQ(9, bitmap.GetSamples()[3]);
    EXPECT_EQ(16u, bitmap.GetBits());
}

// Samples handed to a bitmap must number width x height; otherwise the bitmap
// keeps its size, bits and samples.
TEST(GrayBitmapTest, AssignedSamplesMustFitTheSize)
{
    const struct
    {
        uint32_t width;
        uint32_t height;
        size_t count;
        bool accepted;
    } cases[] = {{3, 2, 6, true}, {6, 1, 6, true}, {3, 2, 5, false}, {2, 2, 6, false}, {0, 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.count));
        GrayBitmap bitmap;
        ASSERT_TRUE(bitmap.Resize(1, 1, 16));
        // The old 1 x 1 bitmap with 42 in it is what a refused Assign must leave behind.
        bitmap.GetSamples()[0] = 42;
        LayerSamples samples;
        ASSERT_TRUE(samples.Allocate(c.count));
        for (size_t i = 0; i < c.count; ++i)
            samples[i] = static_cast<uint16_t>(i + 1);
        EXPECT_EQ(c.accepted, bitmap.Assign(c.width, c.height, 12, std::move(samples)));
        EXPECT_EQ(c.accepted ? c.width : 1u, bitmap.GetWidth());
        EXPECT_EQ(c.accepted ? c.height : 1u, bitmap.GetHeight());
        EXPECT_EQ(c.accepted ? 12u : 16u, bitmap.GetBits());
        ASSERT_EQ(c.accepted ? c.count : 1u, bitmap.GetSamples().size());
        // Samples count up from 1, so the last one equals the count. The 0 x 0 case is accepted as
        // well but has no last sample to read.
        if (c.accepted && c.count > 0) {
            EXPECT_EQ(c.count, bitmap.GetSamples().back());
        }
        if (!c.accepted) {
            EXPECT_EQ(42, bitmap.GetSamples()[0]);
        }
    }
}

TEST(GrayBitmapTest, GetValueInsideOnly)
{
    GrayBitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(4, 3, 16));
    bitmap.GetSamples()[2 * 4 + 3] = 1234;
    uint16_t value = 0;
    ASSERT_TRUE(bitmap.GetValue(3, 2, value));
    EXPECT_EQ(1234, value);
    // Each coordinate is checked on its own. Column 4 of row 0 would be index 0 * 4 + 4 = 4, which
    // is inside the samples but belongs to row 1.
    EXPECT_FALSE(bitmap.GetValue(4, 0, value));
    EXPECT_FALSE(bitmap.GetValue(0, 3, value));
}

TEST(GrayBitmapTest, MinMaxOfEmptyAndFilledBitmaps)
{
    GrayBitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(5, 0, 16));
    bitmap.UpdateMinMax();
    // Without samples the minimum stays above the maximum, so a caller must not take the pair as a
    // range.
    EXPECT_EQ(0xFFFF, bitmap.GetMinValue());
    EXPECT_EQ(0, bitmap.GetMaxValue());

    ASSERT_TRUE(bitmap.Resize(2, 2, 16));
    bitmap.GetSamples() = {500, 20, 900, 40};
    bitmap.UpdateMinMax(0);
    EXPECT_EQ(0, bitmap.GetMaxValue()) << "bit 0 clear: no scan";
    bitmap.UpdateMinMax(255);
    EXPECT_EQ(20, bitmap.GetMinValue());
    EXPECT_EQ(900, bitmap.GetMaxValue());
}

TEST(GrayBitmapTest, BitDepths)
{
    const struct
    {
        unsigned bits;
        bool accepted;
    } cases[] = {{7, false}, {8, true}, {12, true}, {16, true}, {17, false}};
    for (const auto& c : cases) {
        int out = -1;
        EXPECT_EQ(c.accepted, GetBitDepthForType(c.bits, out)) << c.bits;
        // A refused depth leaves the output as it was, here -1.
        EXPECT_EQ(c.accepted ? static_cast<int>(c.bits) : -1, out) << c.bits;
    }
}

TEST(RgbaImageBufferTest, GreyMapping)
{
    GrayBitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(4, 1, 16));
    bitmap.GetSamples() = {99, 100, 150, 201};
    const struct
    {
        uint16_t low;
        uint16_t high;
        // Values at or below low give 0, and this test comes before the one against high: with low
        // 200 and high 100, 150 is still 0. Between the limits the result is cut to a whole
        // number: (150 - 100) * 255 / 100 = 127.5 gives 127.
        uint8_t grey[4];
    } cases[] = {
        {100, 200, {0, 0, 127, 255}},
        {100, 100, {0, 0, 255, 255}}, // low == high: no division by zero
        {200, 100, {0, 0, 0, 255}},   // low > high
    };
    for (const auto& c : cases) {
        RgbaImageBuffer buffer(0);
        ASSERT_TRUE(buffer.FromGrayBitmap(bitmap, c.low, c.high));
        ASSERT_EQ(16u, buffer.GetData().size());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.grey[i], buffer.GetData()[4 * i]) << c.low << " " << c.high << " " << i;
            EXPECT_EQ(c.grey[i], buffer.GetData()[4 * i + 2]);
            EXPECT_EQ(255, buffer.GetData()[4 * i + 3]);
        }
    }
}

TEST(RgbaImageBufferTest, QImageRoundTripAndRefusals)
{
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(qRgb(10, 20, 30));
    source.setPixel(2, 1, qRgb(200, 100, 50));
    RgbaImageBuffer buffer(1);
    ASSERT_TRUE(buffer.FromQImage(source));
    EXPECT_EQ(0u, buffer.GetFormat());
    // Pixel (2, 1) of a 3-wide image is number 1 * 3 + 2 = 5, at four bytes each.
    const uint8_t* last = buffer.GetData().data() + 4 * 5;
    EXPECT_EQ(50, last[0]); // blue first
    EXPECT_EQ(200, last[2]);

    QImage target(3, 2, QImage::Format_ARGB32);
    target.fill(0);
    ASSERT_TRUE(buffer.ToQImage(target));
    EXPECT_EQ(qRgb(200, 100, 50), target.pixel(2, 1));

    QImage otherSize(2, 2, QImage::Format_RGB32);
    otherSize.fill(qRgb(1, 2, 3));
    // A target of another size is refused and its pixels stay untouched; the buffer doesn't resize
    // it.
    EXPECT_FALSE(buffer.ToQImage(otherSize));
    EXPECT_EQ(qRgb(1, 2, 3), otherSize.pixel(0, 0));
    QImage grey(3, 2, QImage::Format_Grayscale8);
    grey.fill(7);
    EXPECT_FALSE(buffer.ToQImage(grey));

    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    ASSERT_TRUE(buffer.FromQImage(indexed));
    // Indexed pixels are looked up in the colour table: the first has index 1, so (4, 5, 6) is
    // stored as 6, 5, 4 with alpha 255.
    EXPECT_EQ((std::vector<uint8_t>{6, 5, 4, 255, 3, 2, 1, 255}), buffer.GetData());

    TestSupport::LogCapture log;
    EXPECT_FALSE(buffer.FromQImage(grey));
    EXPECT_EQ(QString("Unsupported image format (%1)").arg(int(QImage::Format_Grayscale8)), log.Last());
}

TEST(RgbaImageBufferTest, FromBufferCopiesSizeAndPixels)
{
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(qRgb(9, 8, 7));
    RgbaImageBuffer first(0);
    ASSERT_TRUE(first.FromQImage(source));
    RgbaImageBuffer second(0);
    second.FromBuffer(first);
    EXPECT_EQ(2u, second.GetWidth());
    EXPECT_EQ(first.GetData(), second.GetData());
}

} // namespace
} // namespace Layers
} // namespace Vreo
