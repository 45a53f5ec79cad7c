#pragma once

#include "layers/graybitmap.h"
#include "layers/layercontainer.h"
#include "layers/layerfilter.h"

#include <algorithm>
#include <cstdint>

namespace Vreo {
namespace Layers {

// A projection of a whole volume onto one slice along one axis: orientation
// 1 along y (the image is width x slices), 2 along x (height x slices), any
// other value along z (a slice's width x height). SetSource binds the filter
// to a volume, which it does not own and which must outlive its use, and
// copies the volume's voxel sizes in the order columns, rows, projection
// direction of the projected image (LayerContainer::GetVoxelSizeForOrientation).
class LayerFilterMIP : public LayerUnaryFilter
{
public:
    // Overwrites the source, the orientation and all three voxel sizes; the
    // orientation is not checked. container must not be null.
    void SetSource(const LayerContainer* container, int orientation)
    {
        m_source = container;
        m_orientation = orientation;
        container->GetVoxelSizeForOrientation(orientation, m_voxel[0], m_voxel[1], m_voxel[2]);
    }
    const LayerContainer* GetSource() const { return m_source; }
    int GetOrientation() const { return m_orientation; }
    // Millimetres per pixel of the projected image's columns and rows, then along
    // the projection; zero before the first SetSource.
    const float* GetVoxelSize() const { return m_voxel; }

    // Projects the bound volume into result, sized here. False for an unbound
    // filter, a volume without slices or with slices of differing sizes, or
    // when the result cannot be had.
    bool Apply(GrayBitmap& result) override
    {
        if (m_source == nullptr)
            return false;
        const LayerContainer& volume = *m_source;
        const size_t count = volume.GetLayerCount();
        if (count == 0)
            return false;
        const uint32_t width = volume.GetLayer(0)->GetWidth();
        const uint32_t height = volume.GetLayer(0)->GetHeight();
        if (width == 0 || height == 0)
            return false;
        for (size_t i = 1; i < count; ++i) {
            const GrayBitmap* slice = volume.GetLayer(i);
            if (slice->GetWidth() != width || slice->GetHeight() != height)
                return false;
        }
        const auto sliceCount = static_cast<uint32_t>(count);
        uint32_t outWidth = width;
        uint32_t outHeight = height;
        uint32_t depth = sliceCount;
        if (m_orientation == 1) {
            outHeight = sliceCount;
            depth = height;
        } else if (m_orientation == 2) {
            outWidth = height;
            outHeight = sliceCount;
            depth = width;
        }
        if (!result.Resize(outWidth, outHeight, 16))
            return false;
        std::vector<uint16_t>& out = result.GetSamples();
        for (uint32_t v = 0; v < outHeight; ++v) {
            for (uint32_t u = 0; u < outWidth; ++u) {
                uint64_t sum = 0;
                uint16_t maximum = 0;
                for (uint32_t d = 0; d < depth; ++d) {
                    uint32_t x = u;
                    uint32_t y = v;
                    uint32_t z = d;
                    if (m_orientation == 1) {
                        y = d;
                        z = v;
                    } else if (m_orientation == 2) {
                        x = d;
                        y = u;
                        z = v;
                    }
                    const uint16_t sample = volume.GetLayer(z)->GetSamples()[static_cast<size_t>(y) * width + x];
                    sum += sample;
                    maximum = std::max(maximum, sample);
                }
                out[static_cast<size_t>(v) * outWidth + u] = Combine(sum, maximum, depth);
            }
        }
        return true;
    }

protected:
    // The value of one projected line of depth samples (depth > 0).
    virtual uint16_t Combine(uint64_t sum, uint16_t maximum, uint32_t depth) const = 0;

private:
    float m_voxel[3] = {0.0f, 0.0f, 0.0f};
    const LayerContainer* m_source = nullptr; // not owned
    int m_orientation = 0;
};

// The average sample of each line.
class LayerFilterMIPAverage : public LayerFilterMIP
{
protected:
    uint16_t Combine(uint64_t sum, uint16_t, uint32_t depth) const override
    {
        return static_cast<uint16_t>(sum / depth);
    }
};

// The largest sample of each line.
class LayerFilterMIPMax : public LayerFilterMIP
{
protected:
    uint16_t Combine(uint64_t, uint16_t maximum, uint32_t) const override { return maximum; }
};

} // namespace Layers
} // namespace Vreo
