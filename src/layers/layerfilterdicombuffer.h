#pragma once

#include "layers/layerfilter.h"

#include <cstddef>
#include <cstdint>

namespace Vreo {
namespace Layers {

// Fills a layer from stored samples (not owned), which must number width x height.
class LayerFilterDICOMBuffer : public LayerUnaryFilter
{
public:
    void SetBuffer(const uint16_t* samples, size_t count)
    {
        m_samples = samples;
        m_count = count;
    }
    bool Apply(GrayBitmap& layer) override;

private:
    const uint16_t* m_samples = nullptr; // not owned
    size_t m_count = 0;
};

} // namespace Layers
} // namespace Vreo
