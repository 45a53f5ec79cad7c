#pragma once

#include "layers/graybitmap.h"
#include "layers/layercontainerobserver.h"
#include "layers/layercontainerparameters.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Vreo {
namespace Layers {

// The CT volume of a study: its slices in order, voxel size, value ranges,
// the patient and scan strings of the series it came from and its view
// parameters. Filters, slice computations and drawing come with the volume.
class LayerContainer
{
public:
    static constexpr uint16_t kRangeNotGiven = 0xFFFF;

    LayerContainer() = default;
    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;

    // Appends a non-null listener (not owned).
    void AddObserver(LayerContainerObserver* observer)
    {
        if (observer != nullptr)
            m_observers.push_back(observer);
    }
    const std::vector<LayerContainerObserver*>& GetObservers() const { return m_observers; }

    // A new empty 16-bit slice appended to the list; null when it cannot be had.
    GrayBitmap* AddLayer()
    {
        try {
            layers.push_back(std::make_unique<GrayBitmap>());
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        return layers.back().get();
    }
    // The slice at the index, or null.
    GrayBitmap* GetLayer(size_t index) const { return index < layers.size() ? layers[index].get() : nullptr; }
    size_t GetLayerCount() const { return layers.size(); }

    void SetVoxelSize(float x, float y, float z)
    {
        voxelSize[0] = x;
        voxelSize[1] = y;
        voxelSize[2] = z;
    }
    // Orientation 1 gives x, z, y; 2 gives y, z, x; any other x, y, z.
    void GetVoxelSizeForOrientation(int orientation, float& a, float& b, float& c) const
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
    void SetPatientFirstName(const std::string& text) { patientFirstName = text; }
    void SetPatientLastName(const std::string& text) { patientLastName = text; }
    void SetPatientBirthDate(const std::string& text) { patientBirthDate = text; }
    void AddFileName(const std::wstring& name) { fileNames.push_back(name); }

    std::vector<std::unique_ptr<GrayBitmap>> layers;
    float voxelSize[3] = {0.3f, 0.3f, 0.4f}; // mm
    // 8-bit texts of the series; the DICOM loader fills the empty ones (the
    // birth date as YYYY.MM.DD).
    std::string patientFirstName;
    std::string patientLastName;
    std::string patientBirthDate;
    std::string scanStrings[3];
    std::vector<std::wstring> fileNames;
    LayerContainerParameters parameters;

private:
    std::vector<LayerContainerObserver*> m_observers; // not owned
};

} // namespace Layers
} // namespace Vreo
