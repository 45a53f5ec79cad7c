#pragma once

#include "layers/layercontainermodifier.h"
#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Layers {

class DicomLoader;
class GrayBitmap;

// Reads a DICOM series into a volume: the files of the chosen file's folder
// that belong to its series (folder mode) or the one file. Orders the slices,
// works out the voxel sizes and maps the patient axes onto the volume's.
class LayerContainerDICOMLoader : public LayerContainerModifier
{
public:
    static constexpr int32_t kFolder = 0;
    static constexpr int32_t kSingleFile = 1;

    void SetPath(const std::wstring& path, Utils::Progress* progress, int32_t kind)
    {
        m_fileName = path;
        m_progress = progress;
        m_singleFile = kind == kSingleFile;
    }
    void SetFolder(const std::wstring& fileName, Utils::Progress* progress) { SetPath(fileName, progress, kFolder); }
    void SetFile(const std::wstring& fileName, Utils::Progress* progress) { SetPath(fileName, progress, kSingleFile); }
    const std::wstring& GetPath() const { return m_fileName; }
    int32_t GetKind() const { return m_singleFile ? kSingleFile : kFolder; }
    Utils::Progress* GetProgress() const { return m_progress; }

    // The load; the volume is cleared first, so a failed load leaves no layers.
    bool Execute(LayerContainer& container) override;
    // Reads the chosen file's header into the required values.
    bool GetStudyInformation();

    // The values of the last load.
    const float* GetVoxelSize() const { return m_voxelSize; }
    const int* GetVolumeSize() const { return m_volumeSize; }
    float GetChosenSliceSpacing() const { return m_sliceSpacing; }

private:
    // A file of the series, read in header mode.
    struct Slice
    {
        std::wstring path;
        int32_t instanceNumber = -1;
        uint16_t frames = 1;
        float alongNormal = 0.0f; // position along the slice normal
        Math::Point position[2];
        unsigned positionCount = 0;
        // Native 16-bit samples of one frame that end the file: read straight
        // into their layer.
        bool wordsAtEnd = false;
        uint64_t pixelOffset = 0;
        float rescaleSlope = 1.0f;
        float rescaleIntercept = 0.0f;
    };

    void FillStudyInformation(LayerContainer& container, const DicomLoader& loader);
    bool CopySlice(const DicomLoader& loader, std::vector<GrayBitmap*>& layers, const std::wstring& path,
                   int firstSlice);
    // The rescale of the slices that follow; kept while slope and intercept stay.
    void SetRescale(double slope, double intercept);
    // count rescaled samples from out on, forward or backwards.
    void RescaleRun(const uint16_t* in, int count, uint16_t* out, bool forward) const;
    // A slice whose samples end its file read into its layer and rescaled
    // there; false when it has to go the long way.
    bool ReadSliceInPlace(const Slice& slice, std::vector<GrayBitmap*>& layers, int sliceIndex);

    std::wstring m_fileName;
    bool m_singleFile = false;
    Utils::Progress* m_progress = nullptr; // not owned
    int m_mode = 0;
    std::string m_requiredSeries;
    float m_pixelSpacing[2] = {0.0f, 0.0f};
    float m_sliceThickness = 0.0f;
    float m_calculatedDistance = 0.0f;
    float m_spacingBetweenSlices = 0.0f;
    float m_sliceSpacing = 0.0f;
    Math::Point m_column{0.0f, 1.0f, 0.0f};
    Math::Point m_row{1.0f, 0.0f, 0.0f};
    Math::Point m_normal{0.0f, 0.0f, 1.0f};
    int m_requiredColumns = 0;
    int m_requiredRows = 0;
    int m_volumeSize[3] = {0, 0, 0};
    float m_voxelSize[3] = {0.0f, 0.0f, 0.0f};
    // The rescale in use: a shift modulo 65536, or a table of every sample.
    double m_slope = 1.0;
    double m_intercept = 0.0;
    bool m_rescaleReady = false;
    bool m_shiftOnly = true;
    uint16_t m_shift = 0;
    std::vector<uint16_t> m_table;
};

} // namespace Layers
} // namespace Vreo
