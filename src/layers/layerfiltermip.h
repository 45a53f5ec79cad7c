#pragma once

#include "layers/graybitmap.h"
#include "layers/layercontainer.h"
#include "layers/layerfilter.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
        // Layer by layer, row by row, in the order the samples lie in memory.
        // A large volume is split into parts that write apart pixels: runs of
        // rows along z, runs of layers along x and y.
        const size_t pixels = static_cast<size_t>(outWidth) * outHeight;
        std::vector<uint64_t> sums(pixels, 0);
        std::vector<uint16_t> maxima(pixels, 0);
        const uint32_t splitCount = m_orientation == 1 || m_orientation == 2 ? sliceCount : height;
        const size_t parts = Utils::PartsFor(static_cast<size_t>(width) * height * sliceCount, size_t(1) << 22, 4,
                                             splitCount);
        Utils::RunInParts(parts, [&](size_t part) {
            const auto from = static_cast<uint32_t>(splitCount * part / parts);
            const auto to = static_cast<uint32_t>(splitCount * (part + 1) / parts);
            const bool byRows = m_orientation != 1 && m_orientation != 2;
            const uint32_t z0 = byRows ? 0 : from;
            const uint32_t z1 = byRows ? sliceCount : to;
            const uint32_t y0 = byRows ? from : 0;
            const uint32_t y1 = byRows ? to : height;
            for (uint32_t z = z0; z < z1; ++z) {
                const uint16_t* samples = volume.GetLayer(z)->GetSamples().data();
                for (uint32_t y = y0; y < y1; ++y) {
                    const uint16_t* row = samples + static_cast<size_t>(y) * width;
                    if (m_orientation == 2) {
                        // Along x: the whole row goes into one pixel.
                        const size_t i = static_cast<size_t>(z) * height + y;
                        uint64_t sum = 0;
                        uint16_t maximum = 0;
                        for (uint32_t x = 0; x < width; ++x) {
                            sum += row[x];
                            maximum = std::max(maximum, row[x]);
                        }
                        sums[i] += sum;
                        maxima[i] = std::max(maxima[i], maximum);
                        continue;
                    }
                    const size_t first =
                        m_orientation == 1 ? static_cast<size_t>(z) * width : static_cast<size_t>(y) * width;
                    uint64_t* sum = sums.data() + first;
                    uint16_t* maximum = maxima.data() + first;
                    for (uint32_t x = 0; x < width; ++x) {
                        sum[x] += row[x];
                        maximum[x] = std::max(maximum[x], row[x]);
                    }
                }
            }
        });
        LayerSamples& out = result.GetSamples();
        for (size_t i = 0; i < pixels; ++i)
            out[i] = Combine(sums[i], maxima[i], depth);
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
