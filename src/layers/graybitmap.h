#pragma once

#include "layers/layersamples.h"

#include <cstdint>

namespace Vreo {
namespace Layers {

class LayerContainer;

// Accepts bit depths 8 to 16 (stored in out); leaves out alone otherwise.
bool GetBitDepthForType(unsigned bits, int& out);

// One slice of a CT volume (or one X-ray picture): width x height samples of
// up to 16 significant bits, row by row, with the smallest and largest sample
// of the last UpdateMinMax and the volume it belongs to.
class GrayBitmap
{
public:
    // owner: the volume the slice belongs to (not owned); may be null.
    explicit GrayBitmap(LayerContainer* owner = nullptr) : m_owner(owner) {}

    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    uint32_t GetBits() const { return m_bits; }
    uint16_t GetMinValue() const { return m_minimum; }
    uint16_t GetMaxValue() const { return m_maximum; }
    const LayerSamples& GetSamples() const { return m_samples; }
    LayerSamples& GetSamples() { return m_samples; }
    LayerContainer* GetOwner() const { return m_owner; }
    void SetOwner(LayerContainer* owner) { m_owner = owner; }

    // New samples when the size differs (false, everything kept, when they
    // cannot be had or width x height does not fit 32 bits); the bits per
    // sample; every sample 0.
    bool Resize(uint32_t width, uint32_t height, uint32_t bits);
    // The size and bits with the given samples, which must number width x
    // height (false, everything kept, otherwise).
    bool Assign(uint32_t width, uint32_t height, uint32_t bits, LayerSamples samples);

    // The sample at the column and row; false outside the bitmap.
    bool GetValue(uint32_t column, uint32_t row, uint16_t& out) const;

    // The smallest and largest sample; 0xFFFF and 0 for an empty bitmap.
    void UpdateMinMax();
    // The same, only when bit 0 of flags is set.
    void UpdateMinMax(uint32_t flags);

private:
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_bits = 16;
    uint16_t m_minimum = 0;
    uint16_t m_maximum = 0;
    LayerContainer* m_owner = nullptr; // not owned
    LayerSamples m_samples;
};

} // namespace Layers
} // namespace Vreo
