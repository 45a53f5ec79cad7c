// The DICOM-buffer and swap filters.
#include "layers/graybitmap.h"
#include "layers/layerfilterdicombuffer.h"
#include "layers/layerfilterswap.h"

#include <algorithm>

namespace Vreo {
namespace Layers {

// Two filters that rewrite the samples of an existing layer in place and then have it recompute
// its minimum and maximum. One copies in a caller's buffer, the other mirrors rows or their order.
// Neither resizes the layer, so its dimensions must be set beforehand.
bool LayerFilterDICOMBuffer::Apply(GrayBitmap& layer)
{
    // Widened before multiplying, so that a large width x height cannot wrap at 32 bits and match
    // a wrong count.
    if (m_samples == nullptr || static_cast<size_t>(layer.GetWidth()) * layer.GetHeight() != m_count)
        return false;
    std::copy(m_samples, m_samples + m_count, layer.GetSamples().begin());
    layer.UpdateMinMax();
    return true;
}

bool LayerFilterSwap::Apply(GrayBitmap& layer)
{
    LayerSamples& samples = layer.GetSamples();
    const size_t width = layer.GetWidth();
    const size_t height = layer.GetHeight();
    if (m_leftRight) {
        for (size_t y = 0; y < height; ++y)
            std::reverse(samples.begin() + static_cast<std::ptrdiff_t>(y * width),
                         samples.begin() + static_cast<std::ptrdiff_t>((y + 1) * width));
    } else {
        // Swaps row k with its counterpart from the end, stopping at half so that no pair is
        // swapped back. With 5 rows, 0 and 4 then 1 and 3 change places and row 2 stays.
        for (size_t k = 0; k < height / 2; ++k)
            std::swap_ranges(samples.begin() + static_cast<std::ptrdiff_t>(k * width),
                             samples.begin() + static_cast<std::ptrdiff_t>((k + 1) * width),
                             samples.begin() + static_cast<std::ptrdiff_t>((height - 1 - k) * width));
    }
    layer.UpdateMinMax();
    return true;
}

} // namespace Layers
} // namespace Vreo
