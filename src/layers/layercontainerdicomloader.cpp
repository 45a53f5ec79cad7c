/*
 * Loads a DICOM file, or the slices of its series listed beside it, into the 16-bit layers of a
 * LayerContainer, each sample held as its rescaled value plus 32768. Execute runs the load:
 * GetStudyInformation takes series, size, spacing and directions from the chosen file, a header
 * pass picks and orders the slices, and the layers are allocated before any samples are read. Each
 * slice then goes through ReadSliceInPlace, which reads straight into a layer, or, where that
 * declines, through a full DicomLoader read and CopySlice. Both rely on the volume size and the
 * direction signs settled earlier in Execute, and on the shift or table that SetRescale prepares.
 */
#include "layers/layercontainerdicomloader.h"

#include "layers/dicomloader.h"
#include "layers/graybitmap.h"
#include "layers/layercontainer.h"
#include "utils/fileutils.h"
#include "utils/largeblockallocator.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <exception>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Vreo {
namespace Layers {

namespace {

float Component(const Math::Point& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
void Negate(Math::Point& p, int axis)
{
    float& c = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    c = -c;
}

// YYYYMMDD as YYYY.MM.DD; empty for any other length.
std::string DottedDate(const std::string& date)
{
    if (date.size() != 8)
        return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%c%c%c%c.%c%c.%c%c", date[0], date[1], date[2], date[3], date[4], date[5], date[6],
                  date[7]);
    return text;
}

// Faults the layers' fresh memory in, in the order the load fills them
// (backwards when reversed), on a thread of its own while the files are read
// into them: the zeroing of new pages then runs beside the reading instead of
// inside it. Only a help: the reading works the same without it. Stops and is
// joined when it goes.
class LayerPopulator
{
public:
    LayerPopulator(const std::vector<GrayBitmap*>& layers, bool reversed)
    {
        try {
            // The ranges are raw addresses into the layers, so the sample buffers must stay put
            // until the destructor has joined the thread. The list is complete before the thread
            // starts and is not changed afterwards, which is why it needs no lock.
            for (GrayBitmap* layer : layers)
                m_ranges.emplace_back(layer->GetSamples().data(), layer->GetSamples().size() * sizeof(uint16_t));
            if (reversed)
                std::reverse(m_ranges.begin(), m_ranges.end());
            m_thread = std::thread([this] {
                for (const auto& range : m_ranges) {
                    // Checked between layers only, so the destructor can wait for one whole layer
                    // to finish. Relaxed order is enough because the flag guards no other data;
                    // the join does the synchronising.
                    if (m_stop.load(std::memory_order_relaxed))
                        break;
                    Utils::PopulateForWriting(range.first, range.second);
                }
            });
        } catch (const std::exception&) {
            // No memory or no thread: the reading faults the pages in itself.
        }
    }
    LayerPopulator(const LayerPopulator&) = delete;
    LayerPopulator& operator=(const LayerPopulator&) = delete;
    ~LayerPopulator()
    {
        m_stop.store(true, std::memory_order_relaxed);
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::vector<std::pair<const void*, size_t>> m_ranges;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

// Resets every study field, then fills them from the header of m_fileName, so nothing of an
// earlier load survives a failure. Returns true only when the header could be read, both pixel
// spacings are at least 1e-6 and neither direction is a zero vector. An empty series UID is
// accepted, and Execute then matches files by size alone.
bool LayerContainerDICOMLoader::GetStudyInformation()
{
    m_requiredSeries.clear();
    m_pixelSpacing[0] = m_pixelSpacing[1] = 0.0f;
    m_sliceThickness = 0.0f;
    m_spacingBetweenSlices = 0.0f;
    m_row = Math::Point(1.0f, 0.0f, 0.0f);
    m_column = Math::Point(0.0f, 1.0f, 0.0f);
    m_normal = Math::Point(0.0f, 0.0f, 1.0f);
    m_requiredColumns = 0;
    m_requiredRows = 0;
    m_mode = 0;
    std::unique_ptr<DicomLoader> loader(new (std::nothrow) DicomLoader);
    if (!loader) {
        Log("LayerContainerDICOMLoader::GetStudyInformation memory error");
        return false;
    }
    if (loader->ReadDicomFilePrefix(m_fileName, true)) {
        m_mode = 1;
        m_requiredSeries = loader->seriesInstanceUID;
        m_pixelSpacing[0] = loader->pixelSpacing[0];
        m_pixelSpacing[1] = loader->pixelSpacing[1];
        m_sliceThickness = loader->sliceThickness;
        m_spacingBetweenSlices = loader->spacingBetweenSlices;
        m_requiredColumns = loader->columns;
        m_requiredRows = loader->rows;
        m_column = loader->columnDirection;
        m_row = loader->rowDirection;
        // Row cross column gives the stacking direction: (1,0,0) and (0,1,0) give (0,0,1). Its
        // sign says nothing about the order of the files; Execute settles that later from the
        // slice positions.
        m_normal = m_row.Cross(m_column);
        const auto vanishing = [](const Math::Point& p) {
            return std::fabs(p.x) < 1e-6f && std::fabs(p.y) < 1e-6f && std::fabs(p.z) < 1e-6f;
        };
        if (m_pixelSpacing[0] < 1e-6f || m_pixelSpacing[1] < 1e-6f || vanishing(m_column) || vanishing(m_row)) {
            Log("LayerContainerDICOMLoader::GetStudyInformation no voxel resolution");
            return false;
        }
    }
    if (m_mode == 0) {
        Log("LayerContainerDICOMLoader::GetStudyInformation upsopported DICOM type");
        return false;
    }
    return true;
}

// Returns false at once for an empty file name, leaving the container as it was. Later failures
// come after the old layers are cleared, and one during the reading leaves the new layers in the
// container, partly filled. A file that fails in the header pass is merely left out, whereas one
// that fails in the reading ends the load.
bool LayerContainerDICOMLoader::Execute(LayerContainer& container)
{
    if (m_fileName.empty())
        return false;
    std::list<std::wstring> paths;
    if (m_singleFile) {
        paths.push_back(m_fileName);
        Log("Loading DICOM file: %ls", m_fileName.c_str());
    } else {
        const std::wstring folder = Utils::FileUtils::GetDirectory(m_fileName);
        std::list<std::wstring> names;
        Utils::ListDirectoryFiles(names, m_fileName);
        for (const std::wstring& name : names)
            paths.push_back(folder + name);
        Log("Loading DICOM files from path: %ls [files: %d]", folder.c_str(), static_cast<int>(paths.size()));
    }
    // Each file has one step for its header and one for its samples, so 3 files make 6. The cap
    // before doubling keeps the result within an int.
    const int total = static_cast<int>(std::min<size_t>(paths.size(), INT32_MAX / 2)) * 2;
    if (m_progress != nullptr)
        m_progress->Init(0, total);
    // Files dropped by the header pass take only the first of their two steps, so the steps alone
    // can end short of total.
    Utils::ProgressValueGuard finalValue(m_progress, total);

    container.ClearLayers();
    if (!GetStudyInformation())
        return false;

    // Header pass: the slices of the series, by instance number; the first of
    // a number is kept. A multi-frame file replaces them all and ends the list.
    std::map<int32_t, Slice> kept;
    std::vector<Slice> unnumbered; // files without Instance Number
    bool multiFrame = false;
    for (const std::wstring& path : paths) {
        std::unique_ptr<DicomLoader> header(new (std::nothrow) DicomLoader);
        if (!header) {
            Log("LayerContainerDICOMLoader::Execute Memory error in DicomLoader creation");
            return false;
        }
        if (!header->ReadDicomFilePrefix(path, true)) {
            Log("LayerContainerDICOMLoader::Execute Error during loading %ls file", path.c_str());
            if (m_progress != nullptr)
                m_progress->Step();
            continue;
        }
        const bool sameSeries = m_requiredSeries.empty() || header->seriesInstanceUID == m_requiredSeries;
        // Also without a series UID a slice must have the chosen file's size.
        if (!sameSeries || header->columns != m_requiredColumns || header->rows != m_requiredRows) {
            Log("Can not add dicom [%ls]", path.c_str());
            Log("Required ID %s and it is: %s", m_requiredSeries.c_str(), header->seriesInstanceUID.c_str());
            Log("Required columns %d and it is: %d", m_requiredColumns, header->columns);
            Log("Required rows %d and it is: %d", m_requiredRows, header->rows);
            if (m_progress != nullptr)
                m_progress->Step();
            continue;
        }
        Slice slice;
        slice.path = path;
        slice.instanceNumber = header->instanceNumber;
        slice.frames = header->numberOfFrames;
        // Two positions are enough: the spacing and the direction of a multi-frame file come from
        // its first two frames.
        slice.positionCount = std::min(2u, header->GetImagePositionCount());
        for (unsigned i = 0; i < slice.positionCount; ++i)
            slice.position[i] = header->imagePositions[i];
        // How far the slice lies along the stacking direction. It is used only to order files when
        // none has an instance number.
        slice.alongNormal = slice.positionCount > 0 ? slice.position[0].Dot(m_normal) : 0.0f;
        // True when the samples are plain 16-bit words that can be read from the file without
        // decoding: one uncompressed frame, one sample per pixel, 9 to 16 bits stored, and pixel
        // data that ends exactly at the end of the file. A 512 x 512 slice must have 524288 bytes.
        // The product is taken in 64 bits so that large sizes cannot overflow.
        slice.wordsAtEnd = header->pixelDataElements == 1 && !header->privatePixelData
                           && header->unsupportedTransferSyntax.empty() && header->compression == kDicomNoCompression
                           && header->samplesPerPixel == 1 && header->bitsStored > 8 && header->bitsStored <= 16
                           && header->numberOfFrames < 2
                           && header->pixelDataLength == static_cast<uint64_t>(header->rows) * header->columns * 2
                           && header->pixelDataOffset + header->pixelDataLength == header->GetFileSize();
        slice.pixelOffset = header->pixelDataOffset;
        slice.rescaleSlope = header->rescaleSlope;
        slice.rescaleIntercept = header->rescaleIntercept;
        // Any count but 1 goes this way, 0 included. The count becomes the depth of the volume, so
        // 0 ends later in the layer data error instead of an empty volume.
        if (slice.frames != 1) {
            kept.clear();
            unnumbered.clear();
            kept.emplace(slice.instanceNumber, slice);
            multiFrame = true;
            if (m_progress != nullptr)
                m_progress->Step();
            break;
        }
        // An instance number of -1 marks a file without one. Such files stay out of the map, where
        // all but the first would be lost before it is known whether any file is numbered.
        if (slice.instanceNumber == -1)
            unnumbered.push_back(slice);
        else
            kept.emplace(slice.instanceNumber, slice);
        if (m_progress != nullptr)
            m_progress->Step();
    }
    std::vector<Slice> slices;
    for (auto& entry : kept)
        slices.push_back(entry.second);
    if (slices.empty() && !unnumbered.empty()) {
        // No file carries an instance number: along the normal, then by name.
        std::stable_sort(unnumbered.begin(), unnumbered.end(), [](const Slice& a, const Slice& b) {
            // The path decides only between equal distances, such as files without any position,
            // which all have distance 0. This makes the order independent of how the directory was
            // listed.
            if (a.alongNormal != b.alongNormal)
                return a.alongNormal < b.alongNormal;
            return a.path < b.path;
        });
        slices = unnumbered;
    } else if (!unnumbered.empty()) {
        // Beside numbered files, those without a number count as number -1.
        slices.insert(slices.begin(), unnumbered.front());
        std::stable_sort(slices.begin(), slices.end(),
                         [](const Slice& a, const Slice& b) { return a.instanceNumber < b.instanceNumber; });
    }
    if (slices.empty()) {
        Log("LayerContainerDICOMLoader::Execute Create layer data error");
        return false;
    }

    // Slice positions and the spacing.
    Math::Point p0;
    Math::Point p1;
    bool fromPositions = false;
    int sliceCount = static_cast<int>(slices.size());
    if (multiFrame) {
        sliceCount = slices.front().frames;
        if (slices.front().positionCount >= 2) {
            p0 = slices.front().position[0];
            p1 = slices.front().position[1];
            fromPositions = true;
        } else {
            // Stands in for the missing positions: z seems to rise from the first frame to the
            // second, so the axis loop below flips the z components if the directions add up to
            // more than 0.5 there.
            p0.z = -0.1f;
            Log("No image position information - reversing layers");
        }
    } else if (slices.size() >= 2) {
        p0 = slices[0].position[0];
        p1 = slices[1].position[0];
        fromPositions = true;
    }
    // Measured between the first two slices only, and along the first axis on which the normal
    // exceeds 0.5, not along the normal itself. With a normal of (0,0,1), positions z = 10.0 and
    // 12.5 give 2.5.
    m_calculatedDistance = 0.0f;
    if (fromPositions) {
        if (std::fabs(m_normal.x) > 0.5f)
            m_calculatedDistance = std::fabs(p0.x - p1.x);
        else if (std::fabs(m_normal.y) > 0.5f)
            m_calculatedDistance = std::fabs(p0.y - p1.y);
        else if (std::fabs(m_normal.z) > 0.5f)
            m_calculatedDistance = std::fabs(p0.z - p1.z);
    }
    // The measured distance comes before the header's values, since it reflects the slices really
    // chosen. It is 0 for a single slice or for equal positions, and then thickness and after it
    // the spacing between slices are tried. If all fail the spacing stays 0 and the load still
    // goes on.
    m_sliceSpacing = 0.0f;
    if (m_calculatedDistance > 1e-6f) {
        m_sliceSpacing = m_calculatedDistance;
        Log("Used calculated distanse between slices");
    } else if (m_sliceThickness > 1e-6f) {
        m_sliceSpacing = m_sliceThickness;
        Log("Used slice thickness");
    } else if (m_spacingBetweenSlices > 1e-6f) {
        m_sliceSpacing = m_spacingBetweenSlices;
        Log("Used space between slices");
    }

    // Gives each volume axis the size and spacing of the direction that mainly runs along it. With
    // row (0,1,0) and column (0,0,-1) the normal is (-1,0,0): x gets the slice count, y the
    // columns and z the rows. Only magnitudes count, so this can run before the signs are flipped
    // below. Where two directions claim one axis, the later test wins.
    for (int k = 0; k < 3; ++k) {
        m_volumeSize[k] = 0;
        m_voxelSize[k] = 0.0f;
        if (std::fabs(Component(m_row, k)) > 0.5f) {
            m_volumeSize[k] = m_requiredColumns;
            m_voxelSize[k] = m_pixelSpacing[0];
        }
        if (std::fabs(Component(m_column, k)) > 0.5f) {
            m_volumeSize[k] = m_requiredRows;
            m_voxelSize[k] = m_pixelSpacing[1];
        }
        if (std::fabs(Component(m_normal, k)) > 0.5f) {
            m_volumeSize[k] = sliceCount;
            m_voxelSize[k] = m_sliceSpacing;
        }
    }
    container.SetVoxelSize(m_voxelSize[0], m_voxelSize[1], m_voxelSize[2]);
    Log("Orientation X %.2f %.2f %.2f", m_row.x, m_row.y, m_row.z);
    Log("Orientation Y %.2f %.2f %.2f", m_column.x, m_column.y, m_column.z);
    Log("Orientation Z %.2f %.2f %.2f", m_normal.x, m_normal.y, m_normal.z);
    Log("Slice thickness: %.2f, distanse between: %.2f, distance calculated %.2f", m_sliceThickness,
        m_spacingBetweenSlices, m_calculatedDistance);
    Log("Voxel size %.2f x %.2f x %.2f", m_voxelSize[0], m_voxelSize[1], m_sliceSpacing);

    // For directions along the axes, each component of the sum is the sign of the one direction
    // that uses that axis. It is taken once before the loop, which stays valid because a flip on
    // one axis leaves the others alone.
    const Math::Point d = m_row + m_column + m_normal;
    static const char kAxis[3] = {'X', 'Y', 'Z'};
    for (int k = 0; k < 3; ++k) {
        const float a = Component(p0, k);
        const float b = Component(p1, k);
        Log("Position %c  %.4f : %.4f", kAxis[k], a, b);
        if (std::fabs(a - b) > 1e-7f) {
            Log("Position %c changes", kAxis[k]);
            // Makes the lowest z end up in layer 0 whichever way the files run. With normal z = 1
            // and positions 10.0 then 12.5, z is flipped to -1 and the first slice goes to layer
            // 0. With 12.5 then 10.0 it stays 1 and the first slice goes to the last layer. On x
            // and y the index runs the other way, so a rising x puts the first slice at the
            // highest x.
            if ((a > b && Component(d, k) < -0.5f) || (a <= b && Component(d, k) > 0.5f)) {
                Negate(m_row, k);
                Negate(m_column, k);
                Negate(m_normal, k);
                Log("Position %c reverse", kAxis[k]);
            }
        }
    }

    // An axis that no direction claims (an oblique series) leaves no volume.
    // The layers are one block of memory.
    std::vector<GrayBitmap*> layers;
    // The layers are always the z planes of the volume, whatever the slices' direction. A series
    // stacked along x therefore spreads each file over all the layers.
    const bool claimed = m_volumeSize[0] > 0 && m_volumeSize[1] > 0 && m_volumeSize[2] > 0;
    if (claimed
        && container.AddLayers(static_cast<size_t>(m_volumeSize[2]), static_cast<uint32_t>(m_volumeSize[0]),
                               static_cast<uint32_t>(m_volumeSize[1]), 16)) {
        for (size_t z = 0; z < container.GetLayerCount(); ++z)
            layers.push_back(container.GetLayer(z));
    }
    if (!claimed || layers.empty()) {
        Log("LayerContainerDICOMLoader::Execute Create layer data error");
        container.ClearLayers();
        return false;
    }

    // Slices go to the layers from the last one on when the normal runs along z.
    const LayerPopulator populator(layers, m_normal.z > 0.5f);
    // Counts frames, not files, and is the position along the normal for both ways of reading.
    int sliceIndex = 0;
    for (const Slice& slice : slices) {
        // A false here is not an error. Even if the read broke off halfway, the full read below
        // writes the same layer again.
        if (!multiFrame && ReadSliceInPlace(slice, layers, sliceIndex)) {
            // The first slice also gives the study's texts, all ahead of its samples.
            if (sliceIndex == 0) {
                std::unique_ptr<DicomLoader> header(new (std::nothrow) DicomLoader);
                if (!header || !header->ReadDicomFilePrefix(slice.path, true)) {
                    Log("LayerContainerDICOMLoader::Execute Error during loading %ls file (2)", slice.path.c_str());
                    return false;
                }
                FillStudyInformation(container, *header);
            }
            ++sliceIndex;
            container.AddLayerFile(slice.path);
            if (m_progress != nullptr)
                m_progress->Step();
            continue;
        }
        std::unique_ptr<DicomLoader> full(new (std::nothrow) DicomLoader);
        if (!full) {
            Log("LayerContainerDICOMLoader::Execute Memory error in DicomLoader creation (2)");
            return false;
        }
        if (!full->ReadDicomFilePrefix(slice.path, false)) {
            Log("LayerContainerDICOMLoader::Execute Error during loading %ls file (2)", slice.path.c_str());
            return false;
        }
        if (sliceIndex == 0)
            FillStudyInformation(container, *full);
        if (!CopySlice(*full, layers, slice.path, sliceIndex))
            return false;
        // Frames that CopySlice skipped are counted too, so the slices after them keep their
        // places.
        sliceIndex += static_cast<int>(full->frames.size());
        container.AddLayerFile(slice.path);
        if (m_progress != nullptr)
            m_progress->Step();
    }
    Log("Loading DICOM(s) finished");
    return true;
}

namespace {

// A sample of the file (plus 32768) as the volume keeps it: rescaled, clamped
// first so that a huge slope or intercept cannot overflow the conversion,
// truncated, plus 32768 modulo 65536.
uint16_t Rescaled(uint16_t in, double slope, double intercept)
{
    // A stored 32868 is the value 100; with slope 1 and intercept -1024 it becomes -924 and is
    // kept as 31844. As 32768 is added before truncating, -924.5 turns into 31843.5 and is kept as
    // 31843, which stands for -925.
    double value = (static_cast<int>(in) - 32768) * slope + intercept + 32768.0;
    value = std::clamp(value, -2147483648.0, 2147483647.0);
    const auto truncated = static_cast<int64_t>(value);
    return static_cast<uint16_t>(truncated & 0xFFFF);
}

// The sample loops, apart so that the compiler vectorises them.
void ShiftForward(const uint16_t* in, size_t count, uint16_t* out, uint16_t shift)
{
    // The cast back to 16 bits does the wrapping: 65000 plus a shift of 1000 is kept as 464.
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint16_t>(in[i] + shift);
}

// Samples read from a file, in place. Out of line: inlined into the read
// loop, GCC left the shift scalar.
__attribute__((noinline)) void ShiftInPlace(uint16_t* samples, size_t count, uint16_t shift)
{
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<uint16_t>(samples[i] + shift);
}

// The table is indexed by the value plus 32768. Flipping the top bit is that same addition modulo
// 65536: the word for -1000, 0xFC18, becomes 0x7C18, which is 31768.
__attribute__((noinline)) void LookUpInPlace(uint16_t* samples, size_t count, const uint16_t* table)
{
    for (size_t i = 0; i < count; ++i)
        samples[i] = table[static_cast<uint16_t>(samples[i] ^ 0x8000u)];
}

// Samples read by one call, then rescaled: a 512 x 512 slice at once (measured
// faster than blocks of 16 KiB to 128 KiB that stay in the cache).
constexpr size_t kInPlaceBlock = 262144;

// Closes the descriptor on every way out of the scope. It must not be copied, as each copy would
// close the same descriptor again.
struct FileCloser
{
    int fd;
    ~FileCloser() { ::close(fd); }
};

// bytes from the file's offset into out; false when the file ends before them.
bool ReadAt(int fd, void* out, size_t bytes, uint64_t offset)
{
    auto* to = static_cast<char*>(out);
    while (bytes > 0) {
        // pread may deliver fewer bytes than asked for, so the loop moves on by what came. An
        // interrupted call is repeated, while 0 means the end of the file and counts as failure.
        const ssize_t n = ::pread(fd, to, bytes, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        to += n;
        bytes -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

} // namespace

// Prepares the conversion that RescaleRun, ReadSliceInPlace and CopySlice use, so it must run
// before any of them converts samples. Calling it for every slice is cheap: the 65536 table
// entries are rebuilt only when slope or intercept changes.
void LayerContainerDICOMLoader::SetRescale(double slope, double intercept)
{
    if (m_rescaleReady && slope == m_slope && intercept == m_intercept)
        return;
    m_slope = slope;
    m_intercept = intercept;
    m_rescaleReady = true;
    // Slope 1 with a whole intercept is exact in doubles: the sum modulo 65536.
    m_shiftOnly = slope == 1.0 && intercept == std::floor(intercept) && std::fabs(intercept) < 1073741824.0;
    if (m_shiftOnly) {
        // An intercept of -1024 gives 64512. Added to 32868 and wrapped this is 31844, the same
        // result as Rescaled.
        m_shift = static_cast<uint16_t>(static_cast<int64_t>(intercept) & 0xFFFF);
        // The table is empty in this mode, so m_shiftOnly has to be tested before m_table is used.
        m_table.clear();
        return;
    }
    m_table.resize(65536);
    for (uint32_t in = 0; in < 65536; ++in)
        m_table[in] = Rescaled(static_cast<uint16_t>(in), slope, intercept);
}

// Converts count samples that already carry the 32768 offset. When forward is false, out must
// point at the last place of the run, which is filled downwards: with out at place 511, three
// samples go to 511, 510 and 509.
void LayerContainerDICOMLoader::RescaleRun(const uint16_t* in, int count, uint16_t* out, bool forward) const
{
    if (m_shiftOnly) {
        const uint16_t shift = m_shift;
        if (forward) {
            // A negative count would turn into a huge size_t, so it is raised to 0. The other
            // loops compare as int and simply do not run.
            ShiftForward(in, static_cast<size_t>(std::max(count, 0)), out, shift);
        } else {
            for (int c = 0; c < count; ++c)
                out[-c] = static_cast<uint16_t>(in[c] + shift);
        }
        return;
    }
    const uint16_t* table = m_table.data();
    if (forward) {
        for (int c = 0; c < count; ++c)
            out[c] = table[in[c]];
    } else {
        for (int c = 0; c < count; ++c)
            out[-c] = table[in[c]];
    }
}

// Reads one slice directly into its layer, without a decoder or a second buffer. It takes only
// slices whose bytes already lie as the layer wants them and returns false for the rest. A false
// after reading has begun leaves the layer partly overwritten. The file's words are used as they
// are, hence the limit to little-endian machines.
bool LayerContainerDICOMLoader::ReadSliceInPlace(const Slice& slice, std::vector<GrayBitmap*>& layers,
                                                 int sliceIndex)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const int xs = m_volumeSize[0];
    const int ys = m_volumeSize[1];
    const int zs = m_volumeSize[2];
    // True when the direction exceeds 0.5 on this axis and on no other. A slanted (0.7, 0.7, 0)
    // fails for both x and y.
    const auto only = [](const Math::Point& dir, int axis) {
        const float c[3] = {std::fabs(dir.x), std::fabs(dir.y), std::fabs(dir.z)};
        return c[axis] > 0.5f && c[(axis + 1) % 3] <= 0.5f && c[(axis + 2) % 3] <= 0.5f;
    };
    // The file's rows are the layer's rows in order.
    if (!slice.wordsAtEnd || !only(m_row, 0) || !only(m_column, 1) || !only(m_normal, 2) || m_row.x <= 0.5f
        || m_column.y <= 0.5f || xs != m_requiredColumns || ys != m_requiredRows)
        return false;
    // Must match the z rule in CopySlice, since slices of one series may take either way. With 40
    // layers the first slice goes to layer 39 when the normal is positive, otherwise to layer 0.
    const int z = m_normal.z > 0.5f ? zs - sliceIndex - 1 : sliceIndex;
    if (z < 0 || z >= zs)
        return false;
    LayerSamples& samples = layers[static_cast<size_t>(z)]->GetSamples();
    if (samples.size() != static_cast<size_t>(xs) * static_cast<size_t>(ys))
        return false;
    // The encoded name is a temporary that lives until the call ends, so its pointer is valid for
    // open but must not be kept.
    const int fd = ::open(QFile::encodeName(QString::fromStdWString(slice.path)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const FileCloser closer{fd};
    // A slope below 1e-4 in size counts as 1, since it would flatten the whole slice to about one
    // value. CopySlice does the same, so both ways give equal samples.
    SetRescale(std::fabs(slice.rescaleSlope) < 1e-4f ? 1.0 : static_cast<double>(slice.rescaleSlope),
               slice.rescaleIntercept);
    // The file's value plus 32768, rescaled.
    uint16_t* out = samples.data();
    const size_t count = samples.size();
    // Joins the 32768 offset and the intercept in one addition. For -1024 the shift is 31744, and
    // a file value of 100 becomes 31844. It has a meaning only while m_shiftOnly is set.
    const uint16_t shift = static_cast<uint16_t>(m_shift + 0x8000u);
    for (size_t done = 0; done < count;) {
        // done and n count samples, so the file offset and length are doubled to bytes. A 1024 x
        // 1024 slice takes four rounds.
        const size_t n = std::min(kInPlaceBlock, count - done);
        if (!ReadAt(fd, out + done, n * 2, slice.pixelOffset + done * 2))
            return false;
        if (m_shiftOnly)
            ShiftInPlace(out + done, n, shift);
        else
            LookUpInPlace(out + done, n, m_table.data());
        done += n;
    }
    return true;
#else
    (void)slice;
    (void)layers;
    (void)sliceIndex;
    return false;
#endif
}

// Places every frame of a decoded file into the volume, the first at firstSlice along the normal.
// A frame that does not pass the checks is logged and skipped, and the result is false only if
// none was copied.
bool LayerContainerDICOMLoader::CopySlice(const DicomLoader& loader, std::vector<GrayBitmap*>& layers,
                                          const std::wstring& path, int firstSlice)
{
    const int xs = m_volumeSize[0];
    const int ys = m_volumeSize[1];
    const int zs = m_volumeSize[2];
    // Where index i along a direction lands on each axis; -1 where it does not.
    const auto place = [&](const Math::Point& dir, int i, int target[3]) {
        if (std::fabs(dir.x) > 0.5f)
            target[0] = dir.x > 0.5f ? i : xs - i - 1;
        if (std::fabs(dir.y) > 0.5f)
            target[1] = dir.y > 0.5f ? i : ys - i - 1;
        if (std::fabs(dir.z) > 0.5f)
            target[2] = dir.z > 0.5f ? zs - i - 1 : i;
    };
    SetRescale(std::fabs(loader.rescaleSlope) < 1e-4f ? 1.0 : static_cast<double>(loader.rescaleSlope),
               loader.rescaleIntercept);
    // Rows along x, columns along y and slices along z: whole runs per row.
    const auto only = [](const Math::Point& dir, int axis) {
        const float c[3] = {std::fabs(dir.x), std::fabs(dir.y), std::fabs(dir.z)};
        return c[axis] > 0.5f && c[(axis + 1) % 3] <= 0.5f && c[(axis + 2) % 3] <= 0.5f;
    };
    const bool axial = only(m_row, 0) && only(m_column, 1) && only(m_normal, 2);
    const int rows = loader.rows;
    const int columns = loader.columns;
    bool copied = false;
    for (size_t f = 0; f < loader.frames.size(); ++f) {
        const int a = firstSlice + static_cast<int>(f);
        if (loader.bitsStored < 8 || loader.bitsStored > 16) {
            Log("LayerContainerDICOMLoader::Execute Unknown bits format (%d) in %ls", loader.bitsStored, path.c_str());
            continue;
        }
        const std::vector<uint16_t>& samples = loader.frames[f].samples;
        const size_t bytesPerSample = (loader.bitsStored + 7u) / 8u;
        if (samples.size() * 2 != static_cast<size_t>(rows) * columns * bytesPerSample) {
            Log("LayerContainerDICOMLoader::Execute Error inside file %ls", path.c_str());
            continue;
        }
        int base[3] = {0, 0, 0};
        place(m_normal, a, base);
        if (axial) {
            // Each row of the file is a run of one row of one layer.
            const auto samplesOf = [&](int r) { return samples.data() + static_cast<size_t>(r) * columns; };
            const int run = std::min(columns, xs);
            const int z = base[2];
            for (int r = 0; r < rows; ++r) {
                const int y = m_column.y > 0.5f ? r : ys - r - 1;
                if (y < 0 || y >= ys || z < 0 || z >= zs)
                    continue;
                uint16_t* out = layers[static_cast<size_t>(z)]->GetSamples().data() + static_cast<size_t>(xs) * y;
                // Against x the first sample goes to the row's end.
                const bool forward = m_row.x > 0.5f;
                RescaleRun(samplesOf(r), run, forward ? out : out + (xs - 1), forward);
            }
            copied = true;
            continue;
        }
        // The places along the row direction are the same for every row, so they are worked out
        // once per column. The -1 marks an axis that the row direction leaves to the column
        // direction or the normal.
        std::vector<int> columnPlace(static_cast<size_t>(columns) * 3);
        for (int c = 0; c < columns; ++c) {
            int* t = &columnPlace[static_cast<size_t>(c) * 3];
            t[0] = t[1] = t[2] = -1;
            place(m_row, c, t);
        }
        for (int r = 0; r < rows; ++r) {
            // Starts from the normal's place and lets the column direction overwrite its own axis.
            // For a series stacked along x with rows along y, x comes from base, z from this step
            // and y from columnPlace.
            int rowBase[3] = {base[0], base[1], base[2]};
            place(m_column, r, rowBase);
            const uint16_t* in = samples.data() + static_cast<size_t>(r) * columns;
            for (int c = 0; c < columns; ++c) {
                const int* t = &columnPlace[static_cast<size_t>(c) * 3];
                const int x = t[0] >= 0 ? t[0] : rowBase[0];
                const int y = t[1] >= 0 ? t[1] : rowBase[1];
                const int z = t[2] >= 0 ? t[2] : rowBase[2];
                // A slice that does not fit the layers is cut to them.
                if (x < 0 || x >= xs || y < 0 || y >= ys || z < 0 || z >= zs)
                    continue;
                // Converts directly with the slope and intercept stored by SetRescale; the table
                // is built by the same function, so the values agree with the run-wise path.
                layers[static_cast<size_t>(z)]->GetSamples()[static_cast<size_t>(xs) * y + x] =
                    Rescaled(in[c], m_slope, m_intercept);
            }
        }
        copied = true;
    }
    return copied;
}

// Fills only texts that are still empty, so whatever the container already holds is kept.
void LayerContainerDICOMLoader::FillStudyInformation(LayerContainer& container, const DicomLoader& loader)
{
    if (container.patientFirstName.empty())
        container.SetFirstName(loader.GetFirstName());
    if (container.patientLastName.empty())
        container.SetLastName(loader.GetLastName());
    if (container.patientBirthDate.empty())
        container.SetBirthDate(DottedDate(loader.birthDate));
    std::string& time = container.scanStrings[LayerContainer::kScanTime];
    // Only a time of exactly six characters is taken: 134502 becomes 13:45:02. One with fractions
    // of a second or without seconds leaves the text empty.
    if (time.empty() && loader.studyTime.size() == 6) {
        char text[16];
        const std::string& t = loader.studyTime;
        std::snprintf(text, sizeof text, "%c%c:%c%c:%c%c", t[0], t[1], t[2], t[3], t[4], t[5]);
        time = text;
    }
    std::string& date = container.scanStrings[LayerContainer::kScanDate];
    if (date.empty())
        date = DottedDate(loader.studyDate);
    std::string& dose = container.scanStrings[LayerContainer::kDoseText];
    if (dose.empty())
        dose = loader.doseText;
}

} // namespace Layers
} // namespace Vreo
