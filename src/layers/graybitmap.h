#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace Vreo {
namespace Layers {

// One slice of a CT volume: width x height samples of up to 16 bits, row by
// row, with the smallest and largest sample once computed.
class GrayBitmap
{
public:
    GrayBitmap() = default;

    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    uint32_t GetBits() const { return m_bits; }
    uint16_t GetMinimum() const { return m_minimum; }
    uint16_t GetMaximum() const { return m_maximum; }
    const std::vector<uint16_t>& GetSamples() const { return m_samples; }
    std::vector<uint16_t>& GetSamples() { return m_samples; }

    // New samples when the size differs (false, everything kept, when they
    // cannot be had); the bits per sample; every sample 0.
    bool Resize(uint32_t width, uint32_t height, uint32_t bits)
    {
        if (width != m_width || height != m_height) {
            std::vector<uint16_t> samples;
            try {
                samples.resize(static_cast<size_t>(width) * height);
            } catch (const std::bad_alloc&) {
                return false;
            }
            m_samples.swap(samples);
            m_width = width;
            m_height = height;
        }
        m_bits = bits;
        std::fill(m_samples.begin(), m_samples.end(), uint16_t(0));
        return true;
    }

    // The smallest and largest sample; both 0 for an empty slice.
    void UpdateMinMax()
    {
        m_minimum = 0;
        m_maximum = 0;
        if (m_samples.empty())
            return;
        m_minimum = m_maximum = m_samples.front();
        for (uint16_t sample : m_samples) {
            if (sample < m_minimum)
                m_minimum = sample;
            if (sample > m_maximum)
                m_maximum = sample;
        }
    }

private:
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_bits = 16;
    uint16_t m_minimum = 0;
    uint16_t m_maximum = 0;
    std::vector<uint16_t> m_samples;
};

} // namespace Layers
} // namespace Vreo
