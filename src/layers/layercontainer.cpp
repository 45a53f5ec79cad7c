// The volume's slices, ranges, statistics, mirrorings and notifications.
#include "layers/layercontainer.h"

#include "applicationsettings/settings.h"
#include "history/historymanager.h"
#include "layers/historycommandlayercontainer.h"
#include "layers/layerfilterswap.h"
#include "layers/volumerenderflags.h"
#include "math/matrix.h"
#include "utils/log.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <new>

namespace Vreo {
namespace Layers {

using ApplicationSettings::Settings;

// The MIP flag belongs to VolumeRenderFlags and not to this container, so creating a container
// overwrites whatever SetMIPVolumeQuality set before. Without settings it becomes false.
LayerContainer::LayerContainer()
{
    OGLInit();
    const Settings* settings = Settings::GetInstance();
    VolumeRenderFlags::mip = settings != nullptr && settings->mpiVisualizationEnabled;
}

LayerContainer::~LayerContainer() = default;

// The container owns the new slice. The returned pointer survives growth of the list, because the
// list holds pointers and not the bitmaps themselves. Null means out of memory, with the list
// unchanged.
GrayBitmap* LayerContainer::AddLayer()
{
    try {
        layers.push_back(std::make_unique<GrayBitmap>(this));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return layers.back().get();
}

// Places all new slices in one shared block, each at its own multiple of the stride. Either all
// slices are added or none; a count of 0 succeeds before the dimensions are looked at.
bool LayerContainer::AddLayers(size_t count, uint32_t width, uint32_t height, uint32_t bits)
{
    const uint64_t samples = static_cast<uint64_t>(width) * height;
    if (count == 0)
        return true;
    if (samples == 0 || samples > UINT32_MAX)
        return false;
    const size_t stride = LayerSamples::SliceBytes(static_cast<size_t>(samples));
    // Keeps count * stride from overflowing, at no more than half of what size_t can hold.
    if (count > SIZE_MAX / 2 / stride)
        return false;
    const std::shared_ptr<LayerSamples::Block> block = LayerSamples::Block::Create(count * stride);
    if (!block)
        return false;
    const size_t before = layers.size();
    try {
        // Reserving first means that no push_back in the loop has to move the list.
        layers.reserve(before + count);
        for (size_t i = 0; i < count; ++i) {
            auto layer = std::make_unique<GrayBitmap>(this);
            LayerSamples slice;
            slice.Assign(block, i * stride, static_cast<size_t>(samples));
            layer->Assign(width, height, bits, std::move(slice));
            layers.push_back(std::move(layer));
        }
    } catch (const std::bad_alloc&) {
        // Removes the slices added before the failure, so the caller finds the list as it was.
        layers.resize(before);
        return false;
    }
    return true;
}

void LayerContainer::ClearLayers()
{
    layers.clear();
    fileNames.clear();
}

// Compares every slice with the first in width, height and bits. An empty volume counts as
// normalized, so callers that go on to use the first slice must check for emptiness themselves.
bool LayerContainer::IsNormalized() const
{
    if (layers.empty())
        return true;
    const GrayBitmap& first = *layers.front();
    for (const auto& layer : layers) {
        if (layer->GetWidth() != first.GetWidth() || layer->GetHeight() != first.GetHeight()
            || layer->GetBits() != first.GetBits()) {
            Log("LayerContainer::IsNormalized One of the layer is not normalized!");
            return false;
        }
    }
    return true;
}

namespace {

// Up to the next of 8, 16, ..., 2048; anything above 2048 becomes 4096.
int RoundUpToPowerOfTwo(int value)
{
    // 5 becomes 8, 300 becomes 512 and 2048 stays. The loop stops at 2048, and the return handles
    // larger values.
    int rounded = 8;
    while (rounded < value && rounded < 2048)
        rounded *= 2;
    return value > 2048 ? 4096 : rounded;
}

} // namespace

// Gives the size and number of the images cut along an orientation. For 120 slices of 512 x 400,
// orientation 1 gives 400 images of 512 x 120, orientation 2 gives 512 images of 400 x 120, and
// other values give the slices themselves. On false the outputs are untouched; an empty volume
// succeeds with zero sizes unless rounding lifts them to 8.
bool LayerContainer::GetCrossLayerSize(int orientation, int& width, int& height, int& bitsPerPixel, int& count,
                                       bool roundToPowerOfTwo, int sizeLimit) const
{
    if (!IsNormalized())
        return false;
    width = height = count = 0;
    bitsPerPixel = 16;
    if (!layers.empty()) {
        const GrayBitmap& l = *layers.front();
        const int layerCount = static_cast<int>(layers.size());
        if (orientation == 1) {
            width = static_cast<int>(l.GetWidth());
            height = layerCount;
            count = static_cast<int>(l.GetHeight());
        } else if (orientation == 2) {
            width = static_cast<int>(l.GetHeight());
            height = layerCount;
            count = static_cast<int>(l.GetWidth());
        } else {
            width = static_cast<int>(l.GetWidth());
            height = static_cast<int>(l.GetHeight());
            count = layerCount;
        }
        bitsPerPixel = static_cast<int>(l.GetBits());
    }
    // A size limit switches rounding on as well and is itself rounded: a width of 300 with limit
    // 200 becomes 512 and is then cut to 256.
    if (roundToPowerOfTwo || sizeLimit != 0) {
        width = RoundUpToPowerOfTwo(width);
        height = RoundUpToPowerOfTwo(height);
        if (sizeLimit != 0) {
            const int limit = RoundUpToPowerOfTwo(sizeLimit);
            width = std::min(width, limit);
            height = std::min(height, limit);
        }
    }
    return true;
}

// Copies one image of the given orientation into out, which must already have the size and bits
// that GetCrossLayerSize reports without rounding. It is not resized here; a mismatch is refused
// just like an index out of range.
bool LayerContainer::GetNormalizedCrossLayer(int orientation, unsigned index, GrayBitmap& out)
{
    int width = 0;
    int height = 0;
    int bits = 0;
    int count = 0;
    if (!GetCrossLayerSize(orientation, width, height, bits, count, false, 0) || width == 0 || height == 0
        || count == 0)
        return false;
    if (out.GetWidth() != static_cast<uint32_t>(width) || out.GetHeight() != static_cast<uint32_t>(height)
        || out.GetBits() != static_cast<uint32_t>(bits) || index >= static_cast<unsigned>(count)) {
        Log("LayerContainer::GetNormalizedCrossLayer Index out of range");
        return false;
    }
    LayerSamples& target = out.GetSamples();
    const uint32_t layerWidth = layers.front()->GetWidth();
    // Row number index of slice i becomes row i of the result, so whole rows can be copied.
    if (orientation == 1) {
        for (size_t i = 0; i < layers.size(); ++i) {
            const uint16_t* row = layers[i]->GetSamples().data() + static_cast<size_t>(index) * layerWidth;
            std::copy(row, row + layerWidth, target.begin() + static_cast<std::ptrdiff_t>(i * layerWidth));
        }
    } else if (orientation == 2) {
        // Column number index of slice i becomes row i, which has to be gathered sample by sample.
        // With slices of 512 x 400, index 10, slice 2 and y 3, sample 3 * 512 + 10 = 1546 goes to
        // 2 * 400 + 3 = 803.
        const uint32_t layerHeight = layers.front()->GetHeight();
        for (size_t i = 0; i < layers.size(); ++i) {
            const LayerSamples& samples = layers[i]->GetSamples();
            for (uint32_t y = 0; y < layerHeight; ++y)
                target[i * layerHeight + y] = samples[static_cast<size_t>(y) * layerWidth + index];
        }
    } else {
        target = layers[index]->GetSamples();
    }
    out.SetOwner(this);
    return true;
}

// Matches the axes of GetCrossLayerSize: a is the spacing along the image's width, b along its
// height and c from one image to the next.
void LayerContainer::GetVoxelSizeForOrientation(int orientation, float& a, float& b, float& c) const
{
    if (orientation == 1) {
        a = voxelSize[0];
        b = voxelSize[2];
        c = voxelSize[1];
    } else if (orientation == 2) {
        a = voxelSize[1];
        b = voxelSize[2];
        c = voxelSize[0];
    } else {
        a = voxelSize[0];
        b = voxelSize[1];
        c = voxelSize[2];
    }
}

// Refreshes each slice's extremes and then the volume's. Slices without area are left out. An
// empty volume keeps the inverted start values, 65535 as minimum and 0 as maximum.
void LayerContainer::UpdateMinMaxValues()
{
    minValue = 0xFFFF;
    maxValue = 0;
    for (const auto& layer : layers) {
        layer->UpdateMinMax();
        if (layer->GetWidth() != 0 && layer->GetHeight() != 0) {
            minValue = std::min(minValue, layer->GetMinValue());
            maxValue = std::max(maxValue, layer->GetMaxValue());
        }
    }
    // A uniform volume gets a range one wide, so that dividing by the span stays possible: all 500
    // gives 499 to 500, all 0 gives 0 to 1.
    if (!layers.empty() && minValue == maxValue) {
        if (minValue != 0)
            --minValue;
        else
            ++maxValue;
    }
}

// Sets both display ranges without recording history, saving settings or notifying observers. The
// extremes are refreshed first because the ranges may be taken from them.
void LayerContainer::UpdateRange(uint16_t imageLow, uint16_t imageHigh, uint16_t volumeLow, uint16_t volumeHigh,
                                 bool useVolumeMinMax)
{
    UpdateMinMaxValues();
    const Settings* settings = Settings::GetInstance();
    const auto choose = [&](uint16_t low, uint16_t high, int settingStart, int settingEnd, uint16_t* range) {
        // The fallback applies only if both bounds are kRangeNotGiven; otherwise the pair is
        // stored as given.
        if (low == kRangeNotGiven && high == kRangeNotGiven) {
            if (useVolumeMinMax) {
                range[0] = minValue;
                range[1] = maxValue;
            } else {
                // Settings keep signed values and samples are offset by 32768: a setting of -1000
                // becomes 31768. SaveRanges does the reverse.
                range[0] = static_cast<uint16_t>(settingStart + 32768);
                range[1] = static_cast<uint16_t>(settingEnd + 32768);
            }
        } else {
            range[0] = low;
            range[1] = high;
        }
    };
    choose(imageLow, imageHigh, settings != nullptr ? settings->imageRangeStart : 0,
           settings != nullptr ? settings->imageRangeEnd : 0, parameters.firstRange);
    choose(volumeLow, volumeHigh, settings != nullptr ? settings->volumeRangeStart : 0,
           settings != nullptr ? settings->volumeRangeEnd : 0, parameters.secondRange);
    if (!layers.empty() && IsNormalized())
        Log("Study sizes: %dx%dx%d", static_cast<int>(layers.front()->GetWidth()),
            static_cast<int>(layers.front()->GetHeight()), static_cast<int>(layers.size()));
    else
        Log("Study sizes: %dx%dx%d", 0, 0, 0);
}

// Uses the stored minValue and maxValue, so UpdateMinMaxValues has to run after the samples
// change.
void LayerContainer::GetHistogram(std::vector<int>& out) const
{
    out.assign(histogramSize, 0);
    const int low = minValue;
    const int span = static_cast<int>(maxValue) - low;
    const int buckets = histogramSize;
    // The bucket of every sample value, once (bucket `buckets` counts nothing).
    std::vector<uint16_t> bucketOf(65536, static_cast<uint16_t>(buckets));
    for (int v = 0; v < 65536; ++v) {
        int e = v - low;
        // The minimum lands in bucket 0 and the maximum in the last one. With 256 buckets and a
        // range of 1000 to 3000, value 2000 goes to 1000 * 255 / 2000 = 127. The 64-bit product
        // cannot overflow.
        if (span != 0)
            e = static_cast<int>(static_cast<int64_t>(e) * (buckets - 1) / span);
        if (e >= 0 && e < buckets)
            bucketOf[static_cast<size_t>(v)] = static_cast<uint16_t>(e);
    }
    // Samples are tallied by value (eight interleaved tallies, so that equal
    // neighbours do not wait on each other's count), then folded into buckets.
    // A large volume is tallied in runs of layers on a few threads, each with
    // tallies of its own.
    constexpr size_t kValues = 65536;
    constexpr size_t kTallies = 8;
    constexpr size_t kSamplesPerThread = size_t(1) << 22;
    size_t total = 0;
    for (const auto& layer : layers)
        total += layer->GetSamples().size();
    const size_t runs = Utils::PartsFor(total, kSamplesPerThread, 4, layers.size());
    // Each run needs 8 * 65536 counters of 4 bytes, 2 MiB.
    std::vector<std::vector<uint32_t>> tallies(runs, std::vector<uint32_t>(kTallies * kValues, 0));
    Utils::RunInParts(runs, [this, &tallies, runs](size_t run) {
        uint32_t* t = tallies[run].data();
        // The bounds split the slices without gap or overlap: 10 slices in 4 runs give 0-2, 2-5,
        // 5-7 and 7-10, with the end excluded.
        const size_t first = layers.size() * run / runs;
        const size_t last = layers.size() * (run + 1) / runs;
        for (size_t z = first; z < last; ++z) {
            const LayerSamples& samples = layers[z]->GetSamples();
            const uint16_t* v = samples.data();
            const size_t n = samples.size();
            size_t i = 0;
            for (; i + kTallies <= n; i += kTallies) {
                for (size_t k = 0; k < kTallies; ++k)
                    ++t[k * kValues + v[i + k]];
            }
            // The last samples, fewer than eight, go to the first tally.
            for (; i < n; ++i)
                ++t[v[i]];
        }
    });
    // The extra entry takes the values that belong to no bucket, which spares a test in the
    // summing loop; it is not copied to the result.
    std::vector<uint64_t> counts(static_cast<size_t>(buckets) + 1, 0);
    for (const std::vector<uint32_t>& t : tallies)
        for (size_t value = 0; value < kValues; ++value)
            for (size_t k = 0; k < kTallies; ++k)
                counts[bucketOf[value]] += t[k * kValues + value];
    for (int e = 0; e < buckets; ++e)
        out[static_cast<size_t>(e)] = static_cast<int>(counts[static_cast<size_t>(e)]);
}

// The volume is centred on the origin, so its corners are plus and minus the half sizes. All eight
// are transformed, because after a rotation any of them can be an extreme. An empty or uneven
// volume has half sizes of 0, so all corners fall on the transformed origin.
Math::Box LayerContainer::GetBoundingBox(const Math::Matrix& transform) const
{
    float hx = 0.0f;
    float hy = 0.0f;
    float hz = 0.0f;
    if (!layers.empty() && IsNormalized()) {
        hx = static_cast<float>(layers.front()->GetWidth()) * voxelSize[0] / 2.0f;
        hy = static_cast<float>(layers.front()->GetHeight()) * voxelSize[1] / 2.0f;
        hz = static_cast<float>(layers.size()) * voxelSize[2] / 2.0f;
    }
    Math::Box box(Math::Point(), Math::Point(), 0);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 gives +hx, -hy, +hz.
        const Math::Point corner((i & 1) ? hx : -hx, (i & 2) ? hy : -hy, (i & 4) ? hz : -hz);
        const Math::Point p = corner.Transform(transform);
        if (i == 0)
            box.SetPoint(p);
        else
            box.Include(p);
    }
    return box;
}

// Must run before the new range is stored: it compares with the old values, and the command is
// built while parameters still hold them.
void LayerContainer::RecordRange(int32_t& serial, const uint16_t* stored, uint16_t start, uint16_t end)
{
    if (stored[0] == start && stored[1] == end)
        return;
    History::HistoryManager& history = History::HistoryManager::Instance();
    // While the last history set still contains the command recorded under this serial, no other
    // is added, so a run of changes shares one undo step. Serial 0 means that nothing has been
    // recorded yet.
    if (serial != 0 && history.LastSetContainsSerial(serial))
        return;
    auto* command = new History::Layers::HistoryCommandLayerContainer(
        nullptr, History::Layers::HistoryCommandLayerContainer::kParameters, this, &parameters);
    serial = command->GetSerial();
    history.AddCommand(command);
}

// Takes off the offset of 32768 that UpdateRange adds: 31768 is saved as -1000. Without settings
// nothing is saved.
void LayerContainer::SaveRanges() const
{
    Settings* settings = Settings::GetInstance();
    if (settings == nullptr)
        return;
    settings->SetImageAndVolumeRanges(parameters.firstRange[0] - 32768, parameters.firstRange[1] - 32768,
                                      parameters.secondRange[0] - 32768, parameters.secondRange[1] - 32768);
}

// Observers are notified and settings saved even if the range is unchanged; only the history entry
// is skipped then. Unlike SetVolumeRange, this sends no repaint.
void LayerContainer::SetImageRange(uint16_t start, uint16_t end)
{
    RecordRange(imageRangeSerial, parameters.firstRange, start, end);
    parameters.firstRange[0] = start;
    parameters.firstRange[1] = end;
    SaveRanges();
    MasksComponentsChanged();
    MasksChanged();
    MasksModified();
}

void LayerContainer::SetVolumeRange(uint16_t start, uint16_t end)
{
    RecordRange(volumeRangeSerial, parameters.secondRange, start, end);
    parameters.secondRange[0] = start;
    parameters.secondRange[1] = end;
    SaveRanges();
    MasksComponentsChanged();
    MasksChanged();
    MasksRepaint();
    MasksModified();
}

// Applying the same mirroring twice restores the volume, so the mode is enough and no parameters
// are passed.
void LayerContainer::RecordMirror(int mode)
{
    History::HistoryManager::Instance().AddCommand(
        new History::Layers::HistoryCommandLayerContainer(nullptr, mode, this, nullptr));
}

// The three Swap methods record the step, change the volume and notify; the Mirror methods and
// ReverseLayerOrder they call only change the data, with no history entry and no notification.
void LayerContainer::SwapRightLeft()
{
    RecordMirror(History::Layers::HistoryCommandLayerContainer::kMirrorLeftRight);
    MirrorLeftRight();
    MasksModified();
    MasksComponentsChanged();
    MasksChanged();
    MasksRepaint();
}

void LayerContainer::SwapTopWithBottom()
{
    RecordMirror(History::Layers::HistoryCommandLayerContainer::kReverseLayers);
    ReverseLayerOrder();
    MasksModified();
    MasksComponentsChanged();
    MasksChanged();
    MasksRepaint();
}

void LayerContainer::SwapFrontWithBack()
{
    RecordMirror(History::Layers::HistoryCommandLayerContainer::kMirrorFrontBack);
    MirrorFrontBack();
    MasksModified();
    MasksComponentsChanged();
    MasksChanged();
    MasksRepaint();
}

void LayerContainer::MirrorLeftRight()
{
    LayerFilterSwap swap(true);
    for (const auto& layer : layers)
        swap.Apply(*layer);
}

// Only the owning pointers change places and no sample is moved. Pointers to slices stay valid,
// but their indices change.
void LayerContainer::ReverseLayerOrder() { std::reverse(layers.begin(), layers.end()); }

void LayerContainer::MirrorFrontBack()
{
    LayerFilterSwap swap(false);
    for (const auto& layer : layers)
        swap.Apply(*layer);
}

// While the update count is not 0 this notification is dropped, not queued, and so are the three
// below; whoever ends the update must send what is needed. The loop runs over the list itself, so
// a callback must not add or remove observers.
void LayerContainer::MasksComponentsChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (LayerContainerObserver* observer : m_observers)
        observer->UpdateComponents();
}

void LayerContainer::MasksChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (LayerContainerObserver* observer : m_observers)
        observer->LayersChanged();
}

void LayerContainer::MasksRepaint()
{
    if (GetUpdateCount() != 0)
        return;
    for (LayerContainerObserver* observer : m_observers)
        observer->LayersRepaint();
}

void LayerContainer::MasksModified()
{
    if (GetUpdateCount() != 0)
        return;
    for (LayerContainerObserver* observer : m_observers)
        observer->SetModified();
}

// These four accessors work on flags common to all containers, so a change here affects every
// volume.
void LayerContainer::SetGoodVolumeQuality(bool on) { VolumeRenderFlags::goodQuality = on; }
bool LayerContainer::IsGoodVolumeQuality() { return VolumeRenderFlags::goodQuality; }
void LayerContainer::SetMIPVolumeQuality(bool on) { VolumeRenderFlags::mip = on; }
bool LayerContainer::IsMIPVolumeQuality() { return VolumeRenderFlags::mip; }

// Only stores the text and the progress pointer. The pointer is kept as it is, so the object must
// outlive its use here or be replaced by another call.
void LayerContainer::UpdateTextures(Utils::Progress* progress, const std::wstring& text)
{
    // The caller may pass caption itself, in which case there is nothing to copy.
    if (&text != &caption)
        caption = text;
    m_progress = progress;
}

} // namespace Layers
} // namespace Vreo
