/*
 * Tests LayerContainer without an OpenGL context: slicing, value ranges and histograms, undoable
 * edits, block-shared layer memory, box and axis planes, and voxel picking. Most volumes come from
 * a fixture helper whose samples encode their own layer, row and column, so an expected number
 * names the voxel it came from. The undo tests share one process-wide history, which the fixture
 * empties around each test, and read the order of notifications from a journal string. The
 * histogram and picking code is also checked against plain reference versions written here, which
 * have to follow the same rounding and ordering rules.
 */
#include "layers/layercontainer.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/volumepoint.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace Vreo {
namespace Layers {
namespace {

// Writes every notification into a journal.
class JournalObserver : public LayerContainerObserver
{
public:
    // One letter per notification, so a journal such as "CLPM" shows both which calls came and in
    // what order. Case matters: "C" is a component update, "c" a change of the current layer.
    void UpdateComponents() override { journal += "C"; }
    void LayersChanged() override { journal += "L"; }
    void LayersRangeChanged() override { journal += "R"; }
    void LayersRepaint() override { journal += "P"; }
    void SetModified() override { journal += "M"; }
    void LayersSliceChanged() override { journal += "S"; }
    void LayersCurrentChanged(int) override { journal += "c"; }
    std::string journal;
};

// The history manager is a singleton that outlives a test. Clearing it beforehand makes
// GetUndoCount() start at 0, and clearing it afterwards drops commands recorded for a volume that
// was local to the test body.
class LayerContainerTest : public ::testing::Test
{
protected:
    void SetUp() override { History::HistoryManager::Instance().Clear(); }
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    // count layers of width x height, sample (layer, x, y) = layer * 100 + y * 10 + x.
    static void Fill(LayerContainer& volume, int count, uint32_t width, uint32_t height)
    {
        // Sample (layer 2, x 1, y 0) is 201. The code is unambiguous only while width and height
        // are at most 10; the 512 x 512 stacks repeat values but still fit 16 bits (511 * 10 + 511
        // = 5621). A failed ASSERT here leaves only this helper, not the calling test.
        for (int z = 0; z < count; ++z) {
            GrayBitmap* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Resize(width, height, 16));
            for (uint32_t y = 0; y < height; ++y)
                for (uint32_t x = 0; x < width; ++x)
                    layer->GetSamples()[y * width + x] = static_cast<uint16_t>(z * 100 + y * 10 + x);
        }
    }
};

// The cross-layer size depends on the orientation, the rounding flag and a limit, and is refused
// once the layers differ in size.
TEST_F(LayerContainerTest, NormalizedStacksAndCrossLayerSizes)
{
    LayerContainer volume;
    EXPECT_TRUE(volume.IsNormalized());
    Fill(volume, 2, 512, 512);
    // The limit is no hard ceiling: 512 stays 512 under a limit of 300, and a limit of 200 gives
    // 256, which is still above it. Rounding leaves 512 alone.
    const struct
    {
        bool round;
        int limit;
        int size;
    } cases[] = {{false, 0, 512}, {true, 0, 512}, {false, 300, 512}, {false, 200, 256}};
    for (const auto& c : cases) {
        int w = 0, h = 0, bits = 0, count = 0;
        ASSERT_TRUE(volume.GetCrossLayerSize(0, w, h, bits, count, c.round, c.limit));
        EXPECT_EQ(c.size, w) << c.limit;
        EXPECT_EQ(c.size, h) << c.limit;
        EXPECT_EQ(2, count);
    }
    // Across the stack the width is the layers' width and the height comes from the layer count,
    // which is why only the height changes by rounding here.
    int w = 0, h = 0, bits = 0, count = 0;
    ASSERT_TRUE(volume.GetCrossLayerSize(1, w, h, bits, count, true, 0));
    EXPECT_EQ(512, w);
    EXPECT_EQ(8, h) << "2 layers round up to 8";

    // A 512 x 256 layer on top of two of 512 x 512 breaks the stack. The log count is read
    // straight after IsNormalized(), before the two refused calls that follow could add lines of
    // their own.
    ASSERT_TRUE(volume.AddLayer()->Resize(512, 256, 16));
    TestSupport::LogCapture log;
    EXPECT_FALSE(volume.IsNormalized());
    EXPECT_EQ(1, log.Count("LayerContainer::IsNormalized One of the layer is not normalized!"));
    EXPECT_FALSE(volume.GetCrossLayerSize(0, w, h, bits, count, false, 0));
    GrayBitmap out;
    EXPECT_FALSE(volume.GetNormalizedCrossLayer(0, 0, out));
}

// Orientation 1 takes one row from each layer, orientation 2 one column; the result has one line
// per layer, layer 0 first. The output bitmaps are given their size before the call.
TEST_F(LayerContainerTest, CrossLayers)
{
    LayerContainer volume;
    Fill(volume, 3, 4, 2);
    GrayBitmap row;
    ASSERT_TRUE(row.Resize(4, 3, 16));
    ASSERT_TRUE(volume.GetNormalizedCrossLayer(1, 1, row));
    // Row 1 of the three layers: 10 to 13, then the same plus 100 and plus 200.
    EXPECT_EQ((std::vector<uint16_t>{10, 11, 12, 13, 110, 111, 112, 113, 210, 211, 212, 213}), row.GetSamples());
    EXPECT_EQ(&volume, row.GetOwner());
    GrayBitmap column;
    // A column is as long as the layer is high, so the bitmap is 2 wide and 3 high. Column 3 is
    // the last of four; index 4, tried below, is the first one out of range.
    ASSERT_TRUE(column.Resize(2, 3, 16));
    ASSERT_TRUE(volume.GetNormalizedCrossLayer(2, 3, column));
    EXPECT_EQ((std::vector<uint16_t>{3, 13, 103, 113, 203, 213}), column.GetSamples());
    TestSupport::LogCapture log;
    EXPECT_FALSE(volume.GetNormalizedCrossLayer(2, 4, column));
    EXPECT_EQ("LayerContainer::GetNormalizedCrossLayer Index out of range", log.Last());
}

// A volume of one single value still gets a range of width 1, which keeps the histogram's division
// by maximum minus minimum away from zero.
TEST_F(LayerContainerTest, RangeNeverEmptyAndHistogram)
{
    const struct
    {
        uint16_t sample;
        uint16_t minimum;
        // The range is widened downwards, 1000 to 999..1000, except at 0, where an unsigned
        // minimum has no room below and the maximum rises to 1 instead.
        uint16_t maximum;
    } cases[] = {{1000, 999, 1000}, {0, 0, 1}};
    for (const auto& c : cases) {
        LayerContainer volume;
        ASSERT_TRUE(volume.AddLayer()->Resize(3, 3, 16));
        std::fill(volume.GetLayer(0)->GetSamples().begin(), volume.GetLayer(0)->GetSamples().end(), c.sample);
        volume.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
        EXPECT_EQ(c.minimum, volume.GetMinValue());
        EXPECT_EQ(c.maximum, volume.GetMaxValue());
        EXPECT_EQ(c.minimum, volume.parameters.firstRange[0]);
        EXPECT_EQ(c.maximum, volume.parameters.secondRange[1]);
    }
    // With no samples the minimum stays above the maximum, 0xFFFF against 0. The histogram must
    // cope with that pair and still return its 4096 bins.
    LayerContainer empty;
    empty.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
    EXPECT_EQ(0xFFFF, empty.GetMinValue());
    EXPECT_EQ(0, empty.GetMaxValue());
    std::vector<int> histogram;
    empty.GetHistogram(histogram);
    EXPECT_EQ(4096u, histogram.size());

    LayerContainer volume;
    Fill(volume, 2, 2, 1); // 0, 1, 100, 101
    // The four numbers passed set the parameter ranges, but the histogram is still scaled by the
    // samples' own 0 to 101: bin = sample * 4095 / 101, cut to a whole number. Sample 1 falls in
    // bin 40, 100 in bin 4054 and 101 in the last, 4095.
    volume.UpdateRange(1, 2, 3, 4, false);
    EXPECT_EQ(1, volume.parameters.firstRange[0]);
    EXPECT_EQ(4, volume.parameters.secondRange[1]);
    volume.GetHistogram(histogram);
    EXPECT_EQ(1, histogram[0]);
    EXPECT_EQ(1, histogram[4095 / 101]);
    EXPECT_EQ(1, histogram[100 * 4095 / 101]);
    EXPECT_EQ(1, histogram[4095]);

    // Rows of odd lengths: 3 layers of 37 samples 10 + i % 7 over the whole stack.
    LayerContainer tall;
    for (int z = 0; z < 3; ++z) {
        ASSERT_TRUE(tall.AddLayer()->Resize(37, 1, 16));
        for (int i = 0; i < 37; ++i)
            tall.GetLayer(static_cast<size_t>(z))->GetSamples()[static_cast<size_t>(i)] =
                static_cast<uint16_t>(10 + (z * 37 + i) % 7);
    }
    tall.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
    tall.GetHistogram(histogram);
    int total = 0;
    for (int count : histogram)
        total += count;
    EXPECT_EQ(111, total);
    // 111 samples over 7 values are 15 full rounds and 6 left over, so the values 10 to 15 occur
    // 16 times and 16 occurs 15 times. With a span of 6, value 11 lands in bin 4095 / 6 = 682.
    for (int value = 0; value < 7; ++value)
        EXPECT_EQ(value < 6 ? 16 : 15, histogram[static_cast<size_t>(value * 4095 / 6)]) << value;
}

// Volumes large enough to be tallied on several threads, with layer counts
// that do not split evenly, give the counts of one plain pass.
TEST_F(LayerContainerTest, LargeVolumesGiveTheHistogramOfOnePlainPass)
{
    for (const int count : {17, 35, 67}) {
        LayerContainer volume;
        // A fixed start value and unsigned arithmetic, which wraps by definition, give the same
        // samples on each run. The largest possible sample, 66 * 700 + 2047 = 48247, still fits 16
        // bits.
        uint32_t v = 12345;
        for (int z = 0; z < count; ++z) {
            GrayBitmap* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Resize(512, 512, 16));
            // Layers differ in their value ranges, so a layer tallied twice or
            // left out shows in the counts.
            for (uint16_t& sample : layer->GetSamples()) {
                v = v * 1103515245u + 12345u;
                sample = static_cast<uint16_t>(z * 700 + ((v >> 16) & 2047));
            }
        }
        volume.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
        const int low = volume.GetMinValue();
        const int span = static_cast<int>(volume.GetMaxValue()) - low;
        // The reference is one sequential pass with the same truncating division as GetHistogram,
        // so the bins must agree exactly. The minimum goes to bin 0 and the maximum to bin 4095,
        // the last of the 4096.
        std::vector<int> expected(4096, 0);
        for (size_t z = 0; z < volume.GetLayerCount(); ++z)
            for (uint16_t sample : volume.GetLayer(z)->GetSamples())
                ++expected[static_cast<size_t>(static_cast<int64_t>(sample - low) * 4095 / span)];
        std::vector<int> histogram;
        volume.GetHistogram(histogram);
        EXPECT_EQ(expected, histogram) << count << " layers";
    }
}

// Successive changes of the same range merge into one undo step that keeps the values before the
// first change and those after the last. A change of the other range starts a new step.
TEST_F(LayerContainerTest, RangeDragIsOneUndoStep)
{
    LayerContainer volume;
    JournalObserver observer;
    volume.AddObserver(&observer);
    History::HistoryManager& history = History::HistoryManager::Instance();
    volume.SetVolumeRange(10, 20);
    volume.SetVolumeRange(10, 30);
    EXPECT_EQ(1u, history.GetUndoCount());
    EXPECT_EQ("CLPMCLPM", observer.journal);
    observer.journal.clear();
    volume.SetVolumeRange(10, 30); // unchanged: nothing recorded, still notified
    EXPECT_EQ(1u, history.GetUndoCount());
    EXPECT_EQ("CLPM", observer.journal);
    volume.SetImageRange(5, 6);
    EXPECT_EQ(2u, history.GetUndoCount());
    // The first undo takes back the image range, the second the whole drag, landing on the initial
    // 0 to 4095 and not on the intermediate 20. The redo then brings back the end of the drag, 30.
    history.Undo();
    history.Undo();
    EXPECT_EQ(0, volume.parameters.secondRange[0]);
    EXPECT_EQ(4095, volume.parameters.secondRange[1]);
    EXPECT_EQ(0, volume.parameters.firstRange[0]);
    history.Redo();
    EXPECT_EQ(30, volume.parameters.secondRange[1]);
}

// Top with bottom reverses the order of the layers, right with left reverses each row, front with
// back reverses the order of the rows. A direct swap and an undone one notify differently: "MCLP"
// against "MCLR".
TEST_F(LayerContainerTest, MirrorsAndTheirUndo)
{
    LayerContainer volume;
    Fill(volume, 3, 3, 2);
    JournalObserver observer;
    volume.AddObserver(&observer);
    History::HistoryManager& history = History::HistoryManager::Instance();

    volume.SwapTopWithBottom();
    EXPECT_EQ(200, volume.GetLayer(0)->GetSamples()[0]);
    EXPECT_EQ("MCLP", observer.journal);
    volume.SwapTopWithBottom();
    EXPECT_EQ(0, volume.GetLayer(0)->GetSamples()[0]);
    observer.journal.clear();
    // Two swaps have cancelled out, so undoing the second leaves the stack reversed. That first
    // swap stays in force to the end, which is why layer 0 holds the 200s in the checks below.
    history.Undo();
    EXPECT_EQ(200, volume.GetLayer(0)->GetSamples()[0]);
    EXPECT_EQ("MCLR", observer.journal) << "the command's notifications only";

    volume.SwapRightLeft();
    EXPECT_EQ((std::vector<uint16_t>{202, 201, 200, 212, 211, 210}), volume.GetLayer(0)->GetSamples());
    volume.SwapFrontWithBack();
    EXPECT_EQ((std::vector<uint16_t>{212, 211, 210, 202, 201, 200}), volume.GetLayer(0)->GetSamples());
    // Undone in reverse order: the rows return to their places first, then the samples within
    // them.
    history.Undo();
    history.Undo();
    EXPECT_EQ((std::vector<uint16_t>{200, 201, 202, 210, 211, 212}), volume.GetLayer(0)->GetSamples());
}

// Layers added together share one block: a heap block below 64 KiB, a
// mapping of whole pages above, one spanning huge pages from 2 MiB; every
// slice starts on its own page and is zero; the others keep their samples
// when one is written, resized, copied or removed, and the block lives as
// long as any of its slices. Impossible sizes add nothing.
TEST_F(LayerContainerTest, LayersAddedTogetherShareOneBlock)
{
    // Slices take whole pages, so the block size follows from the page count and not from the
    // samples alone. With 4 KiB pages, 4 slices of 5 x 3 need 16 KiB and stay on the heap, while
    // 40 of them need 160 KiB and are mapped. Five slices of 512 x 512 take 2.5 MiB, past the
    // huge-page limit.
    const size_t page = LayerSamples::PageSize();
    const struct
    {
        size_t count;
        uint32_t width;
        uint32_t height;
        bool mapped;
    } cases[] = {
        {4, 5, 3, false}, {40, 5, 3, true}, {20, 33, 47, true}, {5, 512, 512, true}, {9, 300, 301, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x " + std::to_string(c.width) + "x" + std::to_string(c.height));
        LayerContainer volume;
        Fill(volume, 1, 2, 2); // a layer of its own before them
        ASSERT_TRUE(volume.AddLayers(c.count, c.width, c.height, 12));
        ASSERT_EQ(c.count + 1, volume.GetLayerCount());
        const size_t samples = static_cast<size_t>(c.width) * c.height;
        // A raw pointer, used for comparing identity only, so that the test does not hold a share
        // of the block and keep it alive.
        const LayerSamples::Block* block = volume.GetLayer(1)->GetSamples().GetBlock().get();
        ASSERT_NE(nullptr, block);
        EXPECT_EQ(c.mapped, block->IsMapped());
        EXPECT_NE(block, volume.GetLayer(0)->GetSamples().GetBlock().get());
        for (size_t k = 1; k <= c.count; ++k) {
            GrayBitmap& layer = *volume.GetLayer(k);
            EXPECT_EQ(c.width, layer.GetWidth());
            EXPECT_EQ(c.height, layer.GetHeight());
            EXPECT_EQ(12u, layer.GetBits());
            EXPECT_EQ(&volume, layer.GetOwner());
            ASSERT_EQ(samples, layer.GetSamples().size());
            EXPECT_EQ(block, layer.GetSamples().GetBlock().get());
            const auto offset = static_cast<size_t>(reinterpret_cast<const uint8_t*>(layer.GetSamples().data())
                                                    - block->GetData());
            // Slices follow one another at a fixed stride, the slice size rounded up to pages, so
            // slice k begins (k - 1) strides in; layer 0 is not part of the block.
            EXPECT_EQ((k - 1) * LayerSamples::SliceBytes(samples), offset) << k;
            EXPECT_EQ(0u, offset % page) << k;
            EXPECT_TRUE(std::all_of(layer.GetSamples().begin(), layer.GetSamples().end(),
                                    [](uint16_t v) { return v == 0; }))
                << k;
            // Each slice gets its own mark only after it was found to be zero. A slice reaching
            // into the next would fail that slice's zero check, and one reaching backwards would
            // spoil a mark checked after the loop.
            std::fill(layer.GetSamples().begin(), layer.GetSamples().end(), static_cast<uint16_t>(1000 + k));
        }
        // The first and last slice written to their ends, the others unchanged.
        const auto holds = [&](size_t k, uint16_t value) {
            const LayerSamples& s = volume.GetLayer(k)->GetSamples();
            return std::all_of(s.begin(), s.end(), [value](uint16_t v) { return v == value; });
        };
        for (size_t k = 1; k <= c.count; ++k)
            EXPECT_TRUE(holds(k, static_cast<uint16_t>(1000 + k))) << k;
        EXPECT_EQ((std::vector<uint16_t>{0, 1, 10, 11}), volume.GetLayer(0)->GetSamples());

        // A copy has memory of its own.
        GrayBitmap copy = *volume.GetLayer(1);
        EXPECT_NE(block, copy.GetSamples().GetBlock().get());
        copy.GetSamples()[0] = 7;
        EXPECT_TRUE(holds(1, 1001));
        // A slice resized to another size leaves the block; its neighbours stay.
        ASSERT_TRUE(volume.GetLayer(2)->Resize(c.width + 1, c.height, 16));
        EXPECT_NE(block, volume.GetLayer(2)->GetSamples().GetBlock().get());
        // The resized layer starts from zeros; the old mark 1002 is not carried over.
        EXPECT_TRUE(holds(2, 0));
        // Removed one by one, from the front and the back, then added again.
        const std::weak_ptr<LayerSamples::Block> watched = volume.GetLayer(1)->GetSamples().GetBlock();
        // Erasing index 1 moves the others down by one, so index k now holds the slice marked 1000
        // + k + 1: index 2 holds 1003. The loop starts at 2 because index 1 is now the resized
        // layer.
        volume.layers.erase(volume.layers.begin() + 1);
        volume.layers.pop_back();
        for (size_t k = 2; k + 1 < volume.GetLayerCount(); ++k)
            EXPECT_TRUE(holds(k, static_cast<uint16_t>(1000 + k + 1))) << k;
        // Layers added after a removal must be zero as well, whether alone or in a new block, and
        // must not show samples of the removed slices.
        GrayBitmap* added = volume.AddLayer();
        ASSERT_TRUE(added->Resize(c.width, c.height, 16));
        EXPECT_TRUE(std::all_of(added->GetSamples().begin(), added->GetSamples().end(),
                                [](uint16_t v) { return v == 0; }));
        ASSERT_TRUE(volume.AddLayers(2, c.width, c.height, 16));
        EXPECT_TRUE(holds(volume.GetLayerCount() - 1, 0));
        EXPECT_FALSE(watched.expired());
        // The old block's remaining slices lie before the newly added layers, so erasing from the
        // front releases them first. The weak pointer expires once the last one is gone, and the
        // count check keeps erase() off an empty vector.
        while (volume.GetLayerCount() > 0 && !watched.expired())
            volume.layers.erase(volume.layers.begin());
        EXPECT_TRUE(watched.expired()) << "the block goes with its last slice";
    }

    // Asking for no layers succeeds and does nothing. A zero width fails, as do 70000 x 70000
    // samples, which exceed 32 bits, and a count whose total byte size would overflow size_t. A
    // refused call leaves no partly added layers behind.
    LayerContainer volume;
    EXPECT_TRUE(volume.AddLayers(0, 4, 4, 16));
    EXPECT_FALSE(volume.AddLayers(2, 0, 4, 16));
    EXPECT_FALSE(volume.AddLayers(2, 70000, 70000, 16));
    EXPECT_FALSE(volume.AddLayers(SIZE_MAX / 8, 512, 512, 16));
    EXPECT_EQ(0u, volume.GetLayerCount());
}

// Orientation 1 returns the voxel sizes in the order x, z, y, matching a cross layer that spans x
// and the stack.
TEST_F(LayerContainerTest, VoxelSizesAndBox)
{
    LayerContainer volume;
    volume.SetVoxelSize(0.3f, 0.25f, 0.4f);
    float a = 0, b = 0, c = 0;
    volume.GetVoxelSizeForOrientation(1, a, b, c);
    EXPECT_EQ(0.3f, a);
    EXPECT_EQ(0.4f, b);
    EXPECT_EQ(0.25f, c);
    Math::Matrix identity;
    identity.SetIdentity();
    Math::Box empty = volume.GetBoundingBox(identity);
    EXPECT_EQ(0.0f, empty.max.x);
    Fill(volume, 10, 20, 40);
    // The box is centred on the origin, so the expected corners are half sizes: 20 * 0.3 / 2 = 3,
    // 40 * 0.25 / 2 = 5 and 10 * 0.4 / 2 = 2.
    const Math::Box box = volume.GetBoundingBox(identity);
    EXPECT_FLOAT_EQ(-3.0f, box.min.x);
    EXPECT_FLOAT_EQ(5.0f, box.max.y);
    EXPECT_FLOAT_EQ(2.0f, box.max.z);
}

// Half extents of five times the volume's size along each axis: 20 x 40
// samples of 0.3 x 0.25 mm, 10 layers of 0.4 mm give 30, 50 and 20.
TEST_F(LayerContainerTest, AxisPlanesFollowTheirSlicePlane)
{
    LayerContainer volume;
    EXPECT_EQ(0.0f, volume.GetAxisPlanes(false)[0].corners[2].y) << "nothing without slices";
    Fill(volume, 10, 20, 40);
    volume.SetVoxelSize(0.3f, 0.25f, 0.4f);
    // The largest distance from the centre along one axis; 0 means that the quad lies flat across
    // that axis.
    const auto extent = [](const AxisPlaneQuad& quad, int axis) {
        float most = 0.0f;
        for (const Math::Point& p : quad.corners)
            most = std::max(most, std::fabs(axis == 0 ? p.x : axis == 1 ? p.y : p.z));
        return most;
    };
    struct Case {
        // With perJaw set, the planes turn by the current jaw's record in slicePlanes, otherwise
        // by record 2, the whole volume's. turnedRecord names the one record that gets the angles,
        // so a quad that turns, or fails to, shows which record was read.
        bool perJaw;
        int32_t jaw;
        int turnedRecord;
        Math::Point angles;
        // The extents of the red, yellow and blue quads along x, y and z.
        float expected[3][3];
    };
    const Case cases[] = {
        {false, VolumeArchCurve::kUpper, 2, Math::Point(0, 0, 0), {{0, 50, 20}, {30, 0, 20}, {30, 50, 0}}},
        // A quarter turn about z lays the red plane across y.
        {false, VolumeArchCurve::kUpper, 2, Math::Point(0, 0, 90), {{50, 0, 20}, {0, 30, 20}, {50, 30, 0}}},
        // The lower jaw's own record, a quarter turn about y.
        {true, VolumeArchCurve::kLower, 1, Math::Point(0, 90, 0), {{20, 50, 0}, {20, 0, 30}, {0, 50, 30}}},
        // The upper jaw's record, while the whole volume's record is turned.
        {true, VolumeArchCurve::kUpper, 2, Math::Point(0, 90, 0), {{0, 50, 20}, {30, 0, 20}, {30, 50, 0}}},
    };
    for (const Case& c : cases) {
        // Fresh parameters for each case, so that the previous case's turned record does not carry
        // over.
        volume.parameters = LayerContainerParameters();
        volume.parameters.curves.currentCurve = c.jaw;
        volume.parameters.slicePlanes[c.turnedRecord].angles = c.angles;
        const std::array<AxisPlaneQuad, 3> quads = volume.GetAxisPlanes(c.perJaw);
        for (int q = 0; q < 3; ++q)
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(c.expected[q][axis], extent(quads[static_cast<size_t>(q)], axis), 1e-3f)
                    << "case " << (&c - cases) << " quad " << q << " axis " << axis;
    }
    // Record 2 is still turned by the last case, so the colours and the centre are checked on
    // turned quads. The corners of a centred quad cancel in pairs, which makes their sum zero.
    const std::array<AxisPlaneQuad, 3> quads = volume.GetAxisPlanes(false);
    EXPECT_EQ(1.0f, quads[0].colour[0]);
    EXPECT_EQ(0.0f, quads[0].colour[1]);
    EXPECT_EQ(1.0f, quads[1].colour[1]);
    EXPECT_EQ(1.0f, quads[2].colour[2]);
    EXPECT_EQ(0.0f, quads[2].colour[0]);
    // The turn leaves the quads centred on the volume's centre.
    Math::Point sum;
    for (const Math::Point& p : quads[1].corners)
        sum = sum + p;
    EXPECT_NEAR(0.0f, sum.Length(), 1e-3f);
}

// The screen of the picking tests: x and y as in the model, depth falling with z
// (the viewer looks down the z axis).
Math::Matrix PickScreen()
{
    // Depth is 0.5 - 0.01 * z: a point at z = 0.5 gets 0.495 and one at z = -0.5 gets 0.505, so
    // the higher one is nearer.
    Math::Matrix screen;
    screen.m[10] = -0.01;
    screen.m[14] = 0.5;
    return screen;
}

// The slices lie at z = -1.5, -0.5 and 0.5, with layer 0 at the top. At x = y = 0.5 in a 4 x 4
// layer the column is 2 - 0.5 = 1.5, cut to 1, and the row 0.5 + 2 = 2.5, cut to 2, hence sample
// 21.
TEST_F(LayerContainerTest, PickingTakesTheNearestVoxelInsideTheRange)
{
    const Math::Matrix view;
    Math::VolumePoint out;
    // A marker value: a pick that misses must leave the output as it was.
    out.value = 7;
    LayerContainer empty;
    EXPECT_FALSE(empty.PickVoxel(view, 0.5f, 0.5f, PickScreen(), out));
    EXPECT_EQ(7, out.value);

    LayerContainer volume;
    volume.SetVoxelSize(1.0f, 1.0f, 1.0f);
    Fill(volume, 3, 4, 4);
    ASSERT_TRUE(volume.PickVoxel(view, 0.5f, 0.5f, PickScreen(), out));
    // Column 1 (columns run against x), row 2, the top layer 0.
    EXPECT_EQ(21, out.value);
    EXPECT_NEAR(0.5f, out.point.x, 1e-4f);
    EXPECT_NEAR(0.5f, out.point.z, 1e-4f);
    // Values outside the volume range are transparent.
    volume.parameters.secondRange[0] = 100;
    ASSERT_TRUE(volume.PickVoxel(view, 0.5f, 0.5f, PickScreen(), out));
    // Sample 21 is now below the lower bound, so the pick goes through to layer 1 one voxel
    // further down. The largest sample is 233, so a bound of 300 leaves nothing to hit.
    EXPECT_EQ(121, out.value);
    EXPECT_NEAR(-0.5f, out.point.z, 1e-4f);
    volume.parameters.secondRange[0] = 300;
    EXPECT_FALSE(volume.PickVoxel(view, 0.5f, 0.5f, PickScreen(), out));
    EXPECT_FALSE(volume.PickVoxel(view, 5.0f, 0.5f, PickScreen(), out)) << "beside the volume";
}

// A stack of one slice has no spacing to divide by, so its voxel coordinate needs a case of its
// own. Both a single layer and layers one row high, seen along that row's axis, lead there.
TEST_F(LayerContainerTest, PickingASingleLayerOrARowOfOne)
{
    const struct
    {
        const char* name;
        int layers;
        uint32_t width;
        uint32_t height;
        Math::Matrix view;
        uint16_t value;
    } cases[] = {
        {"one layer", 1, 4, 4, Math::Matrix(), 21},
        {"one row, seen along y", 3, 4, 1, [] { Math::Matrix m; m.RotateX(90); return m; }(), 101},
    };
    for (const auto& c : cases) {
        LayerContainer volume;
        volume.SetVoxelSize(1.0f, 1.0f, 1.0f);
        Fill(volume, c.layers, c.width, c.height);
        Math::Matrix screen = PickScreen();
        Math::Matrix full = screen;
        // The screen matrix handed to PickVoxel already contains the view; the view is also passed
        // alone, since the slicing axis depends on the rotation only.
        full.Multiply(c.view);
        Math::VolumePoint out;
        ASSERT_TRUE(volume.PickVoxel(c.view, 0.5f, 0.3f, full, out)) << c.name;
        EXPECT_EQ(c.value, out.value) << c.name;
    }
}

// The picking as laid out for it: every rectangle of the stack, the near end
// first, each as its two triangles through PickTriangle.
bool PickEverySlice(const LayerContainer& volume, const Math::Matrix& view, float x, float y,
                    const Math::Matrix& screen, Math::VolumePoint& out)
{
    const Math::Point axes[3] = {Math::Point(1, 0, 0).Transform(view), Math::Point(0, 1, 0).Transform(view),
                                 Math::Point(0, 0, 1).Transform(view)};
    // The slices are taken across the volume axis that points most nearly along the line of sight,
    // the one with the largest z part after the view. Both comparisons are strict, so a tie for
    // the largest falls to axis 0.
    const float d[3] = {std::fabs(axes[0].z), std::fabs(axes[1].z), std::fabs(axes[2].z)};
    const int axis = d[2] > d[0] && d[2] > d[1] ? 2 : d[1] > d[0] && d[1] > d[2] ? 1 : 0;
    Math::Matrix inverse = screen;
    inverse.Invert();
    const float w = static_cast<float>(volume.GetLayer(0)->GetWidth());
    const float h = static_cast<float>(volume.GetLayer(0)->GetHeight());
    const float n = static_cast<float>(volume.GetLayerCount());
    const float* vs = volume.voxelSize;
    const float half[3] = {w * vs[0] / 2.0f, h * vs[1] / 2.0f, n * vs[2] / 2.0f};
    const float sizes[3] = {w, h, n};
    const int count = static_cast<int>(sizes[axis]);
    // Voxel coordinates run against x and z and along y.
    const auto coordinate = [&](int a, float sign) {
        return a == 1 ? (sign < 0 ? 0.0f : h) : (sign < 0 ? sizes[a] : 0.0f);
    };
    // If the axis points towards the viewer, the highest slice is the nearest and the walk runs
    // downwards.
    const bool fromEnd = axes[axis].z > 0.0f;
    const int u = axis == 0 ? 1 : 0;
    const int v = axis == 2 ? 1 : 2;
    // One depth bound shared by the whole walk, handed to PickTriangle for each triangle in turn.
    float bestDepth = 10000.0f;
    bool result = false;
    for (int step = 0; step < count; ++step) {
        const int k = fromEnd ? count - 1 - step : step;
        const int along = axis == 1 ? k : count - 1 - k;
        // The slice numbers 0 to n - 1 are stretched over 0 to n: three slices get 0, 1.5 and 3. A
        // single slice would divide zero by zero and takes the middle, 0.5.
        const float stack = count <= 1 ? 0.5f : sizes[axis] * static_cast<float>(along) / (sizes[axis] - 1.0f);
        // Corners clockwise seen from the positive side (counter-clockwise across y).
        const bool swap = axis != 1;
        const float su[4] = {-1, swap ? -1.0f : 1.0f, 1, swap ? 1.0f : -1.0f};
        const float sv[4] = {-1, swap ? 1.0f : -1.0f, 1, swap ? -1.0f : 1.0f};
        Math::Point p[4];
        Math::Point c[4];
        for (int i = 0; i < 4; ++i) {
            float pp[3];
            float cc[3];
            // Slices sit at (k - n / 2) voxels, so three of them lie at -1.5, -0.5 and 0.5, half a
            // voxel below a centred stack. PickVoxel has to use the same positions for the results
            // to match.
            pp[axis] = (static_cast<float>(k) - sizes[axis] / 2.0f) * vs[axis];
            cc[axis] = stack;
            pp[u] = su[i] * half[u];
            cc[u] = coordinate(u, su[i]);
            pp[v] = sv[i] * half[v];
            cc[v] = coordinate(v, sv[i]);
            p[i] = Math::Point(pp[0], pp[1], pp[2]);
            c[i] = Math::Point(cc[0], cc[1], cc[2]);
        }
        // The second row reverses the winding of both triangles, so they turn the same way for the
        // viewer whichever end of the stack is nearer. Both rows split the rectangle along the
        // diagonal from corner 0 to corner 2.
        static const int kOrder[2][2][3] = {{{0, 1, 2}, {0, 2, 3}}, {{0, 2, 1}, {0, 3, 2}}};
        for (const auto& t : kOrder[fromEnd ? 1 : 0]) {
            const Math::Point positions[3] = {p[t[0]], p[t[1]], p[t[2]]};
            const Math::Point coordinates[3] = {c[t[0]], c[t[1]], c[t[2]]};
            if (volume.PickTriangle(x, y, bestDepth, screen, inverse, positions, coordinates, out))
                result = true;
        }
    }
    return result;
}

// Stricter than comparing floats: 0.0 and -0.0 count as different.
bool SameBits(const Math::Point& a, const Math::Point& b) { return std::memcmp(&a, &b, sizeof(Math::Point)) == 0; }

// The picking screens the rectangles along the mouse ray; its answers are
// those of every slice triangle tested, bit for bit, over turned views,
// orthographic and perspective screens, thin stacks and sparse ranges.
TEST_F(LayerContainerTest, ScreenedPickingAnswersAsEverySliceTriangleDoes)
{
    // Thin stacks occur along each axis: one layer, a width of 1 and a height of 1.
    const struct
    {
        int layers;
        uint32_t width;
        uint32_t height;
        float voxel[3];
    } volumes[] = {
        {40, 24, 20, {0.3f, 0.3f, 0.4f}}, {1, 16, 12, {0.5f, 0.5f, 0.5f}}, {30, 1, 14, {0.25f, 0.25f, 0.25f}},
        {26, 18, 1, {0.2f, 0.4f, 0.3f}},   {64, 8, 8, {1.0f, 1.0f, 0.1f}},
    };
    // A fixed seed repeats the same run, though the float distribution may differ between standard
    // libraries; the checks at the end therefore use loose bounds, not exact counts.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int picks = 0;
    int hits = 0;
    int misses = 0;
    for (const auto& spec : volumes) {
        LayerContainer volume;
        volume.SetVoxelSize(spec.voxel[0], spec.voxel[1], spec.voxel[2]);
        for (int z = 0; z < spec.layers; ++z) {
            GrayBitmap* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Resize(spec.width, spec.height, 16));
            for (uint16_t& sample : layer->GetSamples())
                sample = static_cast<uint16_t>(rng() % 1000);
        }
        const float half[3] = {spec.width * spec.voxel[0] / 2, spec.height * spec.voxel[1] / 2,
                               spec.layers * spec.voxel[2] / 2};
        for (int turn = 0; turn < 40; ++turn) {
            Math::Matrix view;
            view.RotateX(360.0f * unit(rng));
            view.RotateY(360.0f * unit(rng));
            view.RotateZ(360.0f * unit(rng));
            // Random angles practically never give exact right angles, so the first four turns are
            // replaced by 0, 90, 180 and 270 degrees about x.
            if (turn < 4) { // the views along the axes
                view.SetIdentity();
                view.RotateX(90.0f * static_cast<float>(turn));
            }
            for (bool perspective : {false, true}) {
                Math::Matrix screen;
                if (perspective) {
                    // The usual OpenGL perspective matrix, with m[11] = -1 putting the distance
                    // into w. The volume is moved 60 away; picked points lie within about 11 of
                    // its centre, well between the planes at 5 and 200.
                    const double nearPlane = 5.0;
                    const double farPlane = 200.0;
                    double* m = screen.m;
                    std::fill(m, m + 16, 0.0);
                    m[0] = 3.0;
                    m[5] = 3.0;
                    m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
                    m[11] = -1.0;
                    m[14] = 2.0 * farPlane * nearPlane / (nearPlane - farPlane);
                    screen.Translate(0.0f, 0.0f, -60.0f);
                } else {
                    screen.Scale(0.1f, 0.1f, -0.01f);
                }
                // The view is multiplied in last and so acts on a point first.
                screen.Multiply(view);
                // A window of 61 values among samples of 0 to 999 leaves about 6 in 100 voxels
                // visible, so a ray usually passes several slices before it hits or leaves the
                // volume.
                volume.parameters.secondRange[0] = static_cast<uint16_t>(rng() % 900);
                volume.parameters.secondRange[1] = static_cast<uint16_t>(volume.parameters.secondRange[0] + 60);
                for (int i = 0; i < 12; ++i) {
                    // The screen point of a point in (or a little beside) the volume.
                    const Math::Point inside(half[0] * (2.4f * unit(rng) - 1.2f), half[1] * (2.4f * unit(rng) - 1.2f),
                                             half[2] * (2.4f * unit(rng) - 1.2f));
                    const Math::Point at = inside.Transform(screen);
                    Math::VolumePoint screened;
                    Math::VolumePoint every;
                    const bool a = volume.PickVoxel(view, at.x, at.y, screen, screened);
                    const bool b = PickEverySlice(volume, view, at.x, at.y, screen, every);
                    ++picks;
                    // The outputs are compared after misses too, so PickVoxel must leave its
                    // output in the same state as the full walk does.
                    ASSERT_EQ(b, a) << "pick " << picks;
                    ASSERT_TRUE(SameBits(every.point, screened.point)) << "pick " << picks;
                    ASSERT_EQ(every.value, screened.value) << "pick " << picks;
                    (a ? hits : misses) += 1;
                }
            }
        }
    }
    // Guards against agreement that means nothing: of the 4800 picks, more than 1200 must hit and
    // more than 240 must miss.
    EXPECT_GT(hits, picks / 4);
    EXPECT_GT(misses, picks / 20);
}

} // namespace
} // namespace Layers
} // namespace Vreo
