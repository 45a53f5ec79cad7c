#include "layers/graybitmap.h"

#include <algorithm>
#include <utility>

namespace Vreo {
namespace Layers {

bool GetBitDepthForType(unsigned bits, int& out)
{
    if (bits < 8 || bits > 16)
        return false;
    out = static_cast<int>(bits);
    return true;
}

bool GrayBitmap::Resize(uint32_t width, uint32_t height, uint32_t bits)
{
    if (width != m_width || height != m_height) {
        const uint64_t count = static_cast<uint64_t>(width) * height;
        if (count > UINT32_MAX)
            return false;
        LayerSamples samples;
        if (!samples.Allocate(static_cast<size_t>(count)))
            return false;
        m_samples = std::move(samples);
        m_width = width;
        m_height = height;
        m_bits = bits;
        return true; // new samples are zero already
    }
    m_bits = bits;
    std::fill(m_samples.begin(), m_samples.end(), uint16_t(0));
    return true;
}

bool GrayBitmap::Assign(uint32_t width, uint32_t height, uint32_t bits, LayerSamples samples)
{
    if (static_cast<uint64_t>(width) * height != samples.size())
        return false;
    m_samples = std::move(samples);
    m_width = width;
    m_height = height;
    m_bits = bits;
    return true;
}

bool GrayBitmap::GetValue(uint32_t column, uint32_t row, uint16_t& out) const
{
    if (column >= m_width || row >= m_height)
        return false;
    out = m_samples[static_cast<size_t>(row) * m_width + column];
    return true;
}

void GrayBitmap::UpdateMinMax()
{
    uint16_t minimum = 0xFFFF;
    uint16_t maximum = 0;
    for (const uint16_t sample : m_samples) {
        minimum = std::min(minimum, sample);
        maximum = std::max(maximum, sample);
    }
    m_minimum = minimum;
    m_maximum = maximum;
}

void GrayBitmap::UpdateMinMax(uint32_t flags)
{
    if ((flags & 1u) != 0)
        UpdateMinMax();
}

} // namespace Layers
} // namespace Vreo
