// Study file: the CT volume with its slices, voxel size, ranges, patient and scan texts,
// source files and view parameters.
#include "studies/study.h"

#include "layers/layercontainer.h"
#include "studies/compressedblock.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

using Layers::ArchBandItem;
using Layers::ArchCurve;
using Layers::VolumeArchCurve;

namespace {

constexpr uint64_t kSliceHeaderSize = 12;
constexpr uint64_t kToothPositionSize = 2 * kPointSize + 12;
constexpr uint64_t kParametersFixedSize = 248;

// The fields of the parameter chunks are read while the chunk has bytes: a chunk that
// ends before a field leaves it as it is; a field cut by the chunk end is its read error.
class TolerantFields
{
public:
    TolerantFields(StudyChunkReader& chunk, const char* name) : m_chunk(chunk), m_name(name) {}

    bool More() const { return m_chunk.Remaining() > 0; }
    bool Point(Math::Point& value, int step) { return !More() || Check(m_chunk.ReadPoint(value), step); }
    bool Float(float& value, int step) { return !More() || Check(m_chunk.ReadFloat(value), step); }
    bool U32(uint32_t& value, int step) { return !More() || Check(m_chunk.ReadU32(value), step); }
    bool I32(int32_t& value, int step) { return !More() || Check(m_chunk.ReadI32(value), step); }
    bool Tooth(ArchBandItem& item, int first)
    {
        uint32_t number = static_cast<uint32_t>(item.toothNumber);
        const bool ok = Point(item.position, first) && Point(item.direction, first + 1) && U32(number, first + 2)
            && Float(item.halfWidth, first + 3) && Float(item.distance, first + 4);
        item.toothNumber = static_cast<int32_t>(number);
        return ok;
    }

private:
    bool Check(bool ok, int step)
    {
        if (!ok) {
            Log("Study::%s read error(%d)", m_name, step);
        }
        return ok;
    }

    StudyChunkReader& m_chunk;
    const char* m_name;
};

void ClearSelection(ArchCurve& curve)
{
    for (ArchBandItem& item : curve.band) {
        item.selected = false;
    }
}

// A slice plane's four points, numbered from first.
bool ReadSlicePlane(TolerantFields& f, Layers::SlicePlane& plane, int first)
{
    return f.Point(plane.point0, first) && f.Point(plane.centre, first + 1) && f.Point(plane.angles, first + 2)
        && f.Point(plane.extraAngles, first + 3);
}

// The nine values of the slice grid, then the slice mode (absent: 0).
bool ReadSliceValues(TolerantFields& f, Layers::LayerContainerParameters& p, int first)
{
    p.sliceMode = 0;
    return f.Float(p.sliceDistance, first) && f.U32(p.parameter2, first + 1) && f.Float(p.parameter3, first + 2)
        && f.Float(p.sliceSize, first + 3) && f.I32(p.currentSlice, first + 4) && f.I32(p.sliceAngle, first + 5)
        && f.I32(p.sliceColumns, first + 6) && f.I32(p.sliceRows, first + 7) && f.I32(p.sliceShift, first + 8)
        && f.I32(p.sliceMode, first + 9);
}

// The control points of the current curve appended, its band emptied after each
// and updated (one update after the last point leaves the same state).
bool ReadCurvePoints(TolerantFields& f, VolumeArchCurve& curves, int countStep, int pointStep, int stride)
{
    ArchCurve& jaw = curves.Current();
    uint32_t count = 0;
    if (!f.U32(count, countStep)) {
        return false;
    }
    bool appended = false;
    for (uint32_t i = 0; i < count && f.More(); ++i) {
        Math::Point point;
        if (!f.Point(point, stride * static_cast<int>(i) + pointStep)) {
            return false;
        }
        jaw.controlPoints.push_back(point);
        jaw.band.clear();
        appended = true;
    }
    if (appended) {
        curves.UpdateBand();
    }
    return true;
}

bool ReadToothPositions(TolerantFields& f, ArchCurve& jaw, int countStep, int first)
{
    jaw.band.clear();
    uint32_t count = 0;
    if (!f.U32(count, countStep)) {
        return false;
    }
    for (uint32_t i = 0; i < count && f.More(); ++i) {
        ArchBandItem item;
        if (!f.Tooth(item, 100 * static_cast<int>(i) + first)) {
            return false;
        }
        jaw.band.push_back(item);
    }
    return true;
}

void WriteSlicePlane(StudyFileWriter& writer, const Layers::SlicePlane& plane)
{
    for (const Math::Point* point : {&plane.point0, &plane.centre, &plane.angles, &plane.extraAngles}) {
        writer.WritePoint(*point);
    }
}

bool ReadLocalText(StudyChunkReader& chunk, std::string& text, const char* name)
{
    std::vector<uint8_t> bytes;
    if (!chunk.ReadBytes(bytes, chunk.Length())) {
        Log(chunk.GetStatus() == StudyFileReader::Status::MemoryError ? "Study::LoadChunk%s memory error"
                                                                      : "Study::LoadChunk%s read error(1)",
            name);
        return false;
    }
    // The text ends at the first zero byte.
    size_t end = 0;
    while (end < bytes.size() && bytes[end] != 0) {
        ++end;
    }
    text.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

} // namespace

bool Study::IsVolumeChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::VOXELSIZE:
    case ChunkId::FILTERRANGE:
    case ChunkId::FILTERRANGE2:
    case ChunkId::FIRSTNAME:
    case ChunkId::LASTNAME:
    case ChunkId::BIRTHDATE:
    case ChunkId::SCANDATA:
    case ChunkId::LAYER_CONTAINER_FILES:
    case ChunkId::LAYER_CONTAINER_PARAMETERS:
    case ChunkId::LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD:
    case ChunkId::LAYER_CONTAINER_PARAMETERS_OLD:
        return true;
    default:
        return false;
    }
}

bool Study::LoadVolumeChunk(StudyChunkReader& chunk)
{
    switch (chunk.Id()) {
    case ChunkId::VOXELSIZE:
    {
        float size[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            if (!chunk.ReadFloat(size[i])) {
                Log("Study::LoadChunkVOXELSIZE read error(%d)", i + 1);
                return false;
            }
        }
        ReadVolume().SetVoxelSize(size[0], size[1], size[2]);
        Log("Voxel sizes %.4f x %.4f x %.4f", size[0], size[1], size[2]);
        return true;
    }
    case ChunkId::FILTERRANGE:
    case ChunkId::FILTERRANGE2:
    {
        const bool single = chunk.Id() == ChunkId::FILTERRANGE;
        const int count = single ? 2 : 4;
        for (int i = 0; i < count; ++i) {
            if (!chunk.ReadU16(load.loadedRanges[i])) {
                Log(single ? "Study::LoadChunkFILTERRANGE read error(%d)" : "Study::LoadChunkFILTERRANGE2 read error(%d)",
                    i + 1);
                return false;
            }
        }
        if (single) {
            load.loadedRanges[2] = load.loadedRanges[0];
            load.loadedRanges[3] = load.loadedRanges[1];
        }
        return true;
    }
    case ChunkId::FIRSTNAME:
        return ReadLocalText(chunk, ReadVolume().patientFirstName, "FIRSTNAME");
    case ChunkId::LASTNAME:
        return ReadLocalText(chunk, ReadVolume().patientLastName, "LASTNAME");
    case ChunkId::BIRTHDATE:
        return ReadLocalText(chunk, ReadVolume().patientBirthDate, "BIRTHDATE");
    case ChunkId::SCANDATA:
        return LoadChunkSCANDATA(chunk);
    case ChunkId::LAYER_CONTAINER_FILES:
    {
        uint32_t count = 0;
        if (!chunk.ReadU32(count)) {
            Log("Study::LoadChunkLAYER_CONTAINER_FILES read error(1)");
            return false;
        }
        // Kept as the file holds them: the names are never used as paths here.
        for (uint32_t i = 0; i < count; ++i) {
            std::wstring name;
            if (!chunk.ReadWString(name)) {
                Log("Study::LoadChunkLAYER_CONTAINER_FILES read error(2)");
                return false;
            }
            ReadVolume().AddFileName(name);
        }
        return true;
    }
    case ChunkId::LAYER_CONTAINER_PARAMETERS:
        return LoadChunkLAYER_CONTAINER_PARAMETERS(chunk);
    case ChunkId::LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD:
        return LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD(chunk);
    default:
        return LoadChunkLAYER_CONTAINER_PARAMETERS_OLD(chunk);
    }
}

bool Study::LoadChunkDICOMBITMAP(StudyChunkReader& chunk)
{
    uint32_t size[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!chunk.ReadU32(size[i])) {
            Log("Study::LoadChunkDICOMBITMAP read error(%d)", i + 1);
            return false;
        }
    }
    const uint32_t width = size[0];
    const uint32_t height = size[1];
    const uint32_t bits = size[2];
    if (bits < 8 || bits > 16) {
        Log("Study::LoadChunkDICOMBITMAP Unknown bits format (%d)", static_cast<int>(bits));
        return false;
    }
    const uint64_t rawSize = static_cast<uint64_t>(width) * height * 2;
    const uint64_t compressedSize = chunk.Length() - kSliceHeaderSize;
    std::vector<uint8_t> raw;
    // The raw size is checked against what the compressed bytes can give before anything
    // is allocated.
    const InflateStatus status = rawSize > UINT32_MAX
        ? InflateStatus::RawSizeTooLarge
        : ReadCompressedBlock(chunk, static_cast<uint32_t>(compressedSize), static_cast<uint32_t>(rawSize), raw);
    switch (status) {
    case InflateStatus::Ok:
        break;
    case InflateStatus::ReadError:
        Log("Study::LoadChunkDICOMBITMAP read error(4)");
        return false;
    case InflateStatus::MemoryError:
        Log("Study::LoadChunkDICOMBITMAP Memory error (2)");
        return false;
    case InflateStatus::InflateError:
        Log("Study::LoadChunkDICOMBITMAP Uncompress error");
        return false;
    case InflateStatus::RawSizeTooLarge:
    case InflateStatus::SizeMismatch:
        Log("Study::LoadChunkDICOMBITMAP Uncompress error. Expected size = %d but get %d", static_cast<int>(rawSize),
            static_cast<int>(raw.size()));
        return false;
    }
    Layers::GrayBitmap* slice = ReadVolume().AddLayer();
    if (slice == nullptr) {
        Log("Study::LoadChunkDICOMBITMAP Layer memory error");
        return false;
    }
    if (!slice->Resize(width, height, bits)) {
        Log("Study::LoadChunkDICOMBITMAP Memory error in layer creation");
        return false;
    }
    Layers::LayerSamples& samples = slice->GetSamples();
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
    }
    slice->UpdateMinMax();
    return true;
}

bool Study::LoadChunkLAYER_CONTAINER_PARAMETERS(StudyChunkReader& chunk)
{
    Layers::LayerContainerParameters& p = ReadVolume().parameters;
    VolumeArchCurve& curves = p.curves;
    TolerantFields f(chunk, "LoadChunkLAYER_CONTAINER_PARAMETERS");
    if (!ReadSlicePlane(f, p.slicePlanes[2], 1) || !ReadSliceValues(f, p, 5)) {
        return false;
    }
    for (int32_t jaw : {VolumeArchCurve::kUpper, VolumeArchCurve::kLower}) {
        curves.currentCurve = jaw;
        ClearSelection(curves.curves[1 - jaw]);
        ArchCurve& curve = curves.curves[jaw];
        const int base = jaw == VolumeArchCurve::kUpper ? 15 : 25;
        if (!f.Point(curve.directionA, base) || !f.Point(curve.directionB, base + 1)
            || !ReadCurvePoints(f, curves, base + 2, base + 3, 100) || !ReadToothPositions(f, curve, base + 4, base + 5)) {
            return false;
        }
    }
    curves.currentCurve = VolumeArchCurve::kUpper;
    ClearSelection(curves.curves[VolumeArchCurve::kLower]);
    return ReadSlicePlane(f, p.slicePlanes[0], 35) && ReadSlicePlane(f, p.slicePlanes[1], 39);
}

bool Study::LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD(StudyChunkReader& chunk)
{
    VolumeArchCurve& curves = ReadVolume().parameters.curves;
    TolerantFields f(chunk, "LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD");
    curves.currentCurve = VolumeArchCurve::kLower;
    ClearSelection(curves.curves[VolumeArchCurve::kUpper]);
    ArchCurve& curve = curves.curves[VolumeArchCurve::kLower];
    curve.controlPoints.clear();
    const bool ok = ReadCurvePoints(f, curves, 1, 2, 100) && f.Point(curve.directionA, 3)
        && f.Point(curve.directionB, 4) && ReadToothPositions(f, curve, 5, 6);
    curves.currentCurve = VolumeArchCurve::kUpper;
    return ok;
}

bool Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD(StudyChunkReader& chunk)
{
    Layers::LayerContainerParameters& p = ReadVolume().parameters;
    VolumeArchCurve& curves = p.curves;
    TolerantFields f(chunk, "LoadChunkLAYER_CONTAINER_PARAMETERS_OLD");
    if (!ReadSlicePlane(f, p.slicePlanes[2], 1)) {
        return false;
    }
    curves.currentCurve = VolumeArchCurve::kUpper;
    ClearSelection(curves.curves[VolumeArchCurve::kLower]);
    // One curve and one pair of direction points for both jaws.
    uint32_t count = 0;
    if (!f.U32(count, 5)) {
        return false;
    }
    for (uint32_t i = 0; i < count && f.More(); ++i) {
        Math::Point point;
        if (!f.Point(point, 10 * static_cast<int>(i) + 6)) {
            return false;
        }
        curves.AddControlPointToBoth(point);
    }
    ArchCurve& current = curves.Current();
    if (!f.Point(current.directionA, 7) || !f.Point(current.directionB, 8)) {
        return false;
    }
    // Both jaws get the default band of the shared curve.
    const int32_t was = curves.currentCurve;
    curves.UpdateBand();
    curves.currentCurve = 1 - was;
    curves.Current().directionA = current.directionA;
    curves.Current().directionB = current.directionB;
    curves.UpdateBand();
    curves.currentCurve = was;
    return ReadSliceValues(f, p, 9);
}

bool Study::LoadChunkSCANDATA(StudyChunkReader& chunk)
{
    // A chunk that ends before a text leaves that text empty.
    for (int i = 0; i < 3; ++i) {
        std::string& text = ReadVolume().scanStrings[i];
        text.clear();
        if (chunk.Remaining() > 0 && !chunk.ReadString8(text)) {
            text.clear();
            Log("Study::LoadChunkSCANDATA read error(%d)", i + 1);
            return false;
        }
    }
    return true;
}

bool Study::SaveVolumeSlices(StudyFileWriter& writer)
{
    std::vector<uint8_t> raw;
    std::vector<uint8_t> compressed;
    for (size_t i = 0; i < volume.GetLayerCount(); ++i) {
        const Layers::GrayBitmap* slice = volume.GetLayer(i);
        if (slice == nullptr) {
            continue;
        }
        const Layers::LayerSamples& samples = slice->GetSamples();
        raw.resize(2 * samples.size());
        for (size_t s = 0; s < samples.size(); ++s) {
            raw[2 * s] = static_cast<uint8_t>(samples[s] & 0xFF);
            raw[2 * s + 1] = static_cast<uint8_t>(samples[s] >> 8);
        }
        if (!CompressBlock(raw.data(), raw.size(), compressed)) {
            Log("Study::SaveLayerContainer compression error");
            return false;
        }
        if (!writer.BeginChunk(ChunkId::DICOMBITMAP, compressed.size() + kSliceHeaderSize)
            || !writer.WriteU32(slice->GetWidth()) || !writer.WriteU32(slice->GetHeight())
            || !writer.WriteU32(slice->GetBits()) || !writer.WriteBytes(compressed.data(), compressed.size())
            || !writer.EndChunk()) {
            return false;
        }
        if (progress != nullptr) {
            progress->Step();
        }
    }
    return true;
}

bool Study::SaveLayerContainerParameters(StudyFileWriter& writer)
{
    const Layers::LayerContainerParameters& p = volume.parameters;
    uint64_t length = kParametersFixedSize;
    for (const ArchCurve& jaw : p.curves.curves) {
        length += kPointSize * jaw.controlPoints.size() + kToothPositionSize * jaw.band.size();
    }
    if (!writer.BeginChunk(ChunkId::LAYER_CONTAINER_PARAMETERS, length)) {
        return false;
    }
    WriteSlicePlane(writer, p.slicePlanes[2]);
    writer.WriteFloat(p.sliceDistance);
    writer.WriteU32(p.parameter2);
    writer.WriteFloat(p.parameter3);
    writer.WriteFloat(p.sliceSize);
    for (int32_t value : {p.currentSlice, p.sliceAngle, p.sliceColumns, p.sliceRows, p.sliceShift, p.sliceMode}) {
        writer.WriteI32(value);
    }
    for (const ArchCurve& jaw : p.curves.curves) {
        writer.WritePoint(jaw.directionA);
        writer.WritePoint(jaw.directionB);
        writer.WriteU32(static_cast<uint32_t>(jaw.controlPoints.size()));
        for (const Math::Point& point : jaw.controlPoints) {
            writer.WritePoint(point);
        }
        writer.WriteU32(static_cast<uint32_t>(jaw.band.size()));
        for (const ArchBandItem& item : jaw.band) {
            writer.WritePoint(item.position);
            writer.WritePoint(item.direction);
            writer.WriteU32(static_cast<uint32_t>(item.toothNumber));
            writer.WriteFloat(item.halfWidth);
            writer.WriteFloat(item.distance);
        }
    }
    WriteSlicePlane(writer, p.slicePlanes[0]);
    WriteSlicePlane(writer, p.slicePlanes[1]);
    return writer.EndChunk();
}

bool Study::SaveLayerContainer(StudyFileWriter& writer)
{
    if (!SaveVolumeSlices(writer)) {
        return false;
    }
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    volume.GetVoxelSizeForOrientation(0, x, y, z);
    const Layers::LayerContainerParameters& p = volume.parameters;
    if (!writer.BeginChunk(ChunkId::VOXELSIZE, 12) || !writer.WriteFloat(x) || !writer.WriteFloat(y)
        || !writer.WriteFloat(z) || !writer.EndChunk() || !writer.BeginChunk(ChunkId::FILTERRANGE2, 8)
        || !writer.WriteU16(p.firstRange[0]) || !writer.WriteU16(p.firstRange[1]) || !writer.WriteU16(p.secondRange[0])
        || !writer.WriteU16(p.secondRange[1]) || !writer.EndChunk() || !SaveLayerContainerParameters(writer)) {
        return false;
    }
    const std::pair<uint32_t, const std::string*> texts[] = {{ChunkId::FIRSTNAME, &volume.patientFirstName},
                                                             {ChunkId::LASTNAME, &volume.patientLastName},
                                                             {ChunkId::BIRTHDATE, &volume.patientBirthDate}};
    for (const auto& text : texts) {
        if (!writer.BeginChunk(text.first, text.second->size())
            || !writer.WriteBytes(text.second->data(), text.second->size()) || !writer.EndChunk()) {
            return false;
        }
    }
    uint64_t scanLength = 0;
    for (const std::string& text : volume.scanStrings) {
        scanLength += 4 + text.size();
    }
    if (!writer.BeginChunk(ChunkId::SCANDATA, scanLength)) {
        return false;
    }
    for (const std::string& text : volume.scanStrings) {
        writer.WriteString8(text);
    }
    if (!writer.EndChunk()) {
        return false;
    }
    uint64_t filesLength = 4;
    for (const std::wstring& name : volume.fileNames) {
        filesLength += WStringSize(name);
    }
    if (!writer.BeginChunk(ChunkId::LAYER_CONTAINER_FILES, filesLength)
        || !writer.WriteU32(static_cast<uint32_t>(volume.fileNames.size()))) {
        return false;
    }
    for (const std::wstring& name : volume.fileNames) {
        writer.WriteWString(name);
    }
    // Chunks of the volume section that this version does not read, as they stood.
    return writer.EndChunk() && SaveKeptChunks(writer, keptChunks.volume);
}

void Study::ApplyLoadedRanges()
{
    if (furtherVolume) {
        return;
    }
    // A range whose two values the file gave takes them.
    Layers::LayerContainerParameters& p = volume.parameters;
    for (int r = 0; r < 2; ++r) {
        uint16_t* range = r == 0 ? p.firstRange : p.secondRange;
        if (load.loadedRanges[2 * r] != Layers::LayerContainer::kRangeNotGiven
            && load.loadedRanges[2 * r + 1] != Layers::LayerContainer::kRangeNotGiven) {
            range[0] = load.loadedRanges[2 * r];
            range[1] = load.loadedRanges[2 * r + 1];
        }
    }
}

} // namespace Studies
} // namespace Vreo
