#pragma once

#include "history/historyupdatecounter.h"
#include "layers/graybitmap.h"
#include "layers/layercontainerobserver.h"
#include "layers/layercontainerparameters.h"
#include "layers/layermask.h"
#include "layers/layermaskcontainerobserver.h"
#include "layers/panoramicsection.h"
#include "math/box.h"
#include "math/plane.h"
#include "utils/threadjob.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace Math {
struct Matrix;
struct VolumePoint;
}
namespace Utils {
class Progress;
}
namespace Layers {

// One axis plane of the volume as a quad, with its colour.
struct AxisPlaneQuad
{
    Math::Point corners[4];
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

// The CT volume of a study: its slices in order, voxel size, value ranges,
// the patient and scan strings of the series it came from and its view
// parameters, with its masks, filters, slices and drawing.
class LayerContainer : public Utils::ThreadJob, public LayerMaskContainerObserver, public History::HistoryUpdateCounter
{
public:
    static constexpr uint16_t kRangeNotGiven = 0xFFFF;

    // Reports OpenGL once per process and takes the MIP flag from the settings.
    LayerContainer();
    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;
    virtual ~LayerContainer();

    // Nothing starts the volume's job; it does nothing.
    void DoThreadJob() override {}

    // Appends a non-null listener (not owned).
    void AddObserver(LayerContainerObserver* observer)
    {
        if (observer != nullptr)
            m_observers.push_back(observer);
    }
    const std::vector<LayerContainerObserver*>& GetObservers() const { return m_observers; }

    // A new empty 16-bit slice owned by the volume, appended to the list; null
    // when it cannot be had.
    GrayBitmap* AddLayer();
    // count new zero slices of width x height samples with the bits, appended,
    // all in one block of memory (a slice from the page after the one before);
    // false, none added, when it cannot be had.
    bool AddLayers(size_t count, uint32_t width, uint32_t height, uint32_t bits);
    // Drops every slice and the list of source files. No notification.
    void ClearLayers();
    // The slice at the index, or null.
    GrayBitmap* GetLayer(size_t index) const { return index < layers.size() ? layers[index].get() : nullptr; }
    size_t GetLayerCount() const { return layers.size(); }
    // True for no slices or slices all of the first one's size and bits (logged otherwise).
    bool IsNormalized() const;
    // The size of a cut at a fixed row (orientation 1), column (2) or a whole
    // layer (other): width, height, bits and the number of such cuts; rounded
    // up to powers of two from 8 to 4096 on request or under a size limit.
    bool GetCrossLayerSize(int orientation, int& width, int& height, int& bitsPerPixel, int& count,
                           bool roundToPowerOfTwo, int sizeLimit) const;
    // The cut with the index into out, which must already have its size and bits.
    bool GetNormalizedCrossLayer(int orientation, unsigned index, GrayBitmap& out);

    void SetVoxelSize(float x, float y, float z)
    {
        voxelSize[0] = x;
        voxelSize[1] = y;
        voxelSize[2] = z;
    }
    // Orientation 1 gives x, z, y; 2 gives y, z, x; any other x, y, z.
    void GetVoxelSizeForOrientation(int orientation, float& a, float& b, float& c) const;

    uint16_t GetMinValue() const { return minValue; }
    // The volume minimum and maximum from every slice, never an empty range;
    // the display ranges stay.
    void UpdateMinMaxValues();
    uint16_t GetMaxValue() const { return maxValue; }
    // The smallest and largest sample of all slices, never an empty range, and
    // both display ranges: the given ones, or (all four 0xFFFF) the volume's
    // range when useVolumeMinMax, else the settings' ranges.
    void UpdateRange(uint16_t imageLow, uint16_t imageHigh, uint16_t volumeLow, uint16_t volumeHigh,
                     bool useVolumeMinMax);
    // The samples counted into histogramSize buckets between the minimum and maximum.
    void GetHistogram(std::vector<int>& out) const;
    // The volume's box centred on the origin, transformed.
    Math::Box GetBoundingBox(const Math::Matrix& transform) const;

    // The display ranges of the main window's sliders: one undo step a drag,
    // saved in the settings, notified.
    void SetImageRange(uint16_t start, uint16_t end);
    void SetVolumeRange(uint16_t start, uint16_t end);

    // Undoable mirrorings, notified.
    void SwapRightLeft();
    void SwapTopWithBottom();
    void SwapFrontWithBack();
    // The same changes, quiet and without undo (the undo command's own).
    void MirrorLeftRight();
    void ReverseLayerOrder();
    void MirrorFrontBack();

    void SetFirstName(const std::string& text) { patientFirstName = text; }
    void SetLastName(const std::string& text) { patientLastName = text; }
    void SetBirthDate(const std::string& text) { patientBirthDate = text; }
    void AddFileName(const std::wstring& name) { fileNames.push_back(name); }
    void AddLayerFile(const std::wstring& name) { AddFileName(name); }

    // OpenGL clip plane 0 through the point, keeping the half-space the normal
    // points into; picking honours it while enabled.
    void SetClipPlane(bool enable, const Math::Point& point, const Math::Point& normal);
    bool IsClipEnabled() const { return m_clipEnabled; }
    const Math::Plane& GetClipPlane() const { return m_clipPlane; }

    // The voxel under the screen point (x, y), the nearest inside the volume
    // range and the enabled clip plane: view is the model rotation (it chooses
    // the slicing axis), screen maps model space to the screen.
    bool PickVoxel(const Math::Matrix& view, float x, float y, const Math::Matrix& screen,
                   Math::VolumePoint& out) const;
    // One slice triangle of the picking: positions in model space, voxel
    // coordinates (column, row, layer) at the same corners.
    bool PickTriangle(float x, float y, float& bestDepth, const Math::Matrix& screen, const Math::Matrix& screenInverse,
                      const Math::Point positions[3], const Math::Point voxelCoordinates[3],
                      Math::VolumePoint& out) const;

    // At most this many panoramic sections are made.
    static constexpr size_t kMaxPanoramicSections = 10000;
    // The sections every section spacing along the current curve, turned by the
    // third slice plane and the section angle; none below 2 control points.
    void GetPanoramicSections(std::vector<PanoramicSection>& out) const;
    // The outline of the triangles clipped to the volume box, drawn as lines in
    // the current colour (face culling and lighting are left off).
    void DrawClippedOutline(std::vector<OutlineTriangle> triangles) const;
    // The boundary edges DrawClippedOutline draws, x and z negated.
    std::vector<std::pair<Math::Point, Math::Point>> GetClippedOutline(std::vector<OutlineTriangle> triangles) const;
    // The parts of the triangles on the plane's positive side, in order.
    static std::vector<OutlineTriangle> ClipTriangles(const std::vector<OutlineTriangle>& in, const Math::Plane& plane,
                                                      VertexIdMap& ids);

    // The three axis planes through the volume's centre: across x red, across
    // y yellow, across z blue, each half extent five times the volume's size
    // along it, turned by the current jaw's slice plane (perJaw) or the third
    // one; x and z negated as the outline. All zero without slices.
    std::array<AxisPlaneQuad, 3> GetAxisPlanes(bool perJaw) const;
    // The axis planes as filled quads in their colours.
    void DrawAxisPlanes(bool perJaw) const;

    // The report of the OpenGL implementation, once per process, at the first
    // call made with a current context.
    static void OGLInit();
    static void SetGoodVolumeQuality(bool on);
    static bool IsGoodVolumeQuality();
    static void SetMIPVolumeQuality(bool on);
    static bool IsMIPVolumeQuality();
    // Keeps the progress and the caption of the texture update; nothing more.
    void UpdateTextures(Utils::Progress* progress, const std::wstring& text);
    Utils::Progress* GetProgress() const { return m_progress; }

    // Forwarded to every observer unless undo or redo is running.
    void MasksComponentsChanged() override;
    void MasksChanged() override;
    void MasksRepaint() override;
    void MasksModified() override;

    std::vector<std::unique_ptr<GrayBitmap>> layers;
    uint16_t minValue = 0;
    uint16_t maxValue = 0;
    float voxelSize[3] = {0.3f, 0.3f, 0.4f}; // mm
    uint16_t histogramSize = 4096;
    // 8-bit texts of the series; the DICOM loader fills the empty ones (the
    // birth date as YYYY.MM.DD).
    std::string patientFirstName;
    std::string patientLastName;
    std::string patientBirthDate;
    // Scan time (HH:MM:SS), scan date (YYYY.MM.DD) and the dose text.
    static constexpr int kScanTime = 0;
    static constexpr int kScanDate = 1;
    static constexpr int kDoseText = 2;
    std::string scanStrings[3];
    std::vector<std::wstring> fileNames;
    LayerContainerParameters parameters;
    LayerMaskContainer masks;
    int32_t imageRangeSerial = 0;
    int32_t volumeRangeSerial = 0;

private:
    void RecordRange(int32_t& serial, const uint16_t* stored, uint16_t start, uint16_t end);
    void SaveRanges() const;
    void RecordMirror(int mode);

    std::vector<LayerContainerObserver*> m_observers; // not owned
    bool m_clipEnabled = false;
    Math::Plane m_clipPlane;
    Utils::Progress* m_progress = nullptr; // not owned
};

} // namespace Layers
} // namespace Vreo
