/*
 * Checks two filters that work on a single GrayBitmap, the mirror and the copy from a sample
 * buffer, and the loader that makes a volume from a flat X-ray picture. A filter is set up first
 * and then applied to a layer that already has its size. Input that does not fit must be refused
 * with false and leave the target as it was.
 */
#include "layers/layercontainer.h"
#include "layers/layercontainerxrayloader.h"
#include "layers/layerfilterdicombuffer.h"
#include "layers/layerfiltermip.h"
#include "layers/layerfilterswap.h"
#include "layers/rgbaimagebuffer.h"
#include "support/logcapture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Vreo {
namespace Layers {
namespace {

TEST(LayerFiltersTest, Swaps)
{
    const struct
    {
        // True mirrors each row, so 1 2 / 3 4 becomes 2 1 / 4 3; false reverses the order of the
        // rows.
        bool leftRight;
        uint32_t width;
        uint32_t height;
        std::vector<uint16_t> before;
        std::vector<uint16_t> after;
    } cases[] = {
        {true, 3, 1, {1, 2, 3}, {3, 2, 1}},
        {true, 2, 2, {1, 2, 3, 4}, {2, 1, 4, 3}},
        {false, 1, 3, {7, 8, 9}, {9, 8, 7}},
        {false, 3, 1, {1, 2, 3}, {1, 2, 3}}, // one row: unchanged
    };
    for (const auto& c : cases) {
        GrayBitmap layer;
        ASSERT_TRUE(layer.Resize(c.width, c.height, 16));
        // The list replaces the layer's samples as a whole, so it must hold width * height values.
        layer.GetSamples() = c.before;
        LayerFilterSwap swap(c.leftRight);
        EXPECT_TRUE(swap.Apply(layer));
        EXPECT_EQ(c.after, layer.GetSamples());
        EXPECT_EQ(*std::max_element(c.before.begin(), c.before.end()), layer.GetMaxValue());
    }
}

TEST(LayerFiltersTest, DicomBufferNeedsTheLayersSampleCount)
{
    // One row short: 261632 samples for a layer of 262144. The filter must refuse this and leave
    // the layer at 0.
    std::vector<uint16_t> samples(511 * 512, 7);
    GrayBitmap layer;
    ASSERT_TRUE(layer.Resize(512, 512, 16));
    LayerFilterDICOMBuffer filter;
    EXPECT_FALSE(filter.Apply(layer)); // no buffer
    filter.SetBuffer(samples.data(), samples.size());
    EXPECT_FALSE(filter.Apply(layer));
    EXPECT_EQ(0, layer.GetSamples()[0]);
    samples.resize(512 * 512, 9);
    // The buffer is handed over again because resize may move the vector's memory and the count
    // has changed. Only the 512 samples added are 9, so a minimum of 7 and a maximum of 9 show
    // that both ends were copied.
    filter.SetBuffer(samples.data(), samples.size());
    ASSERT_TRUE(filter.Apply(layer));
    EXPECT_EQ(7, layer.GetMinValue());
    EXPECT_EQ(9, layer.GetMaxValue());
}

TEST(LayerFiltersTest, XRayPictureBecomesAThinVolume)
{
    QImage picture(1000, 800, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    picture.setPixel(999, 0, qRgb(0, 0, 0)); // row 0, last column: layer 0, row 0 after the reversal
    RgbaImageBuffer buffer(0);
    ASSERT_TRUE(buffer.FromQImage(picture));
    LayerContainer volume;
    LayerContainerXRayLoader loader;
    loader.SetImage(buffer);
    ASSERT_TRUE(loader.Execute(volume));
    // Each picture row becomes a layer and each picture column a row of it, in reverse: column 999
    // lands in row 0.
    ASSERT_EQ(800u, volume.GetLayerCount());
    EXPECT_EQ(80u, volume.GetLayer(0)->GetWidth());
    EXPECT_EQ(1000u, volume.GetLayer(0)->GetHeight());
    for (float size : volume.voxelSize)
        EXPECT_EQ(0.25f, size);
    uint16_t v = 0;
    // Black is expected at 32828, and at the far column 79 too, so a pixel fills the whole width
    // of its row. Row 1 comes from column 998, which is white: 34103, or 1275 more, 5 for each of
    // the 255 grey steps.
    ASSERT_TRUE(volume.GetLayer(0)->GetValue(79, 0, v));
    EXPECT_EQ(32828, v);
    ASSERT_TRUE(volume.GetLayer(0)->GetValue(0, 1, v));
    EXPECT_EQ(34103, v);
    EXPECT_EQ(32828, volume.GetMinValue());
    EXPECT_EQ(32828, volume.parameters.firstRange[0]);
    EXPECT_EQ(34103, volume.parameters.secondRange[1]);

    LayerContainer untouched;
    untouched.AddLayer();
    LayerContainerXRayLoader empty;
    // Without a picture the loader fails before it clears anything: the layer added above is still
    // there.
    EXPECT_FALSE(empty.Execute(untouched));
    EXPECT_EQ(1u, untouched.GetLayerCount());
}

} // namespace
} // namespace Layers
} // namespace Vreo
