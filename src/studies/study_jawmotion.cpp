// Study file: the before-setup lengths and the recorded jaw motion of a model.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"
#include "zebris/zebris.h"

#include <memory>

namespace Vreo {
namespace Studies {

namespace {

// The nine fixed points and the 4-byte movement count that follows them.
constexpr uint64_t kZebrisPointsSize = 9 * kPointSize + 4;
constexpr uint64_t kStoredFramePoints = 5;
// One stored frame: its number, five points and three float values.
constexpr uint64_t kFrameSize = 4 + kStoredFramePoints * kPointSize + 3 * 4;

} // namespace

// Reads directly into the working model, so lengths read before a failure stay changed. Without a
// working model it fails without a log line.
bool Study::LoadBeforeSetupLengths(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    // Eight floats fill 32 bytes, so a chunk of that length is read as eight whatever its id;
    // otherwise only 1B41 has eight. A 1B40 chunk of 24 bytes gives six, and the last two lengths
    // keep the values they had.
    const int count = chunk.Id() == ChunkId::BeforeSetupLengths_1B41 || chunk.Length() == 32 ? 8 : 6;
    float* lengths = workingModel->studyFields.beforeSetupLengths;
    for (int i = 0; i < count; ++i) {
        if (!chunk.ReadFloat(lengths[i])) {
            Log("Study::LoadBeforeSetupLengths read error(%d)", i + 1);
            return false;
        }
    }
    return true;
}

// Needs a working model, which it uses without a check. The 32 bytes are eight floats, the longer
// of the two layouts the loader knows.
bool Study::SaveBeforeSetupLengths(StudyFileWriter& writer)
{
    if (!writer.BeginChunk(ChunkId::BeforeSetupLengths_WRITTEN, 32)) {
        return false;
    }
    for (float length : workingModel->studyFields.beforeSetupLengths) {
        writer.WriteFloat(length);
    }
    return writer.EndChunk();
}

// Hands the finished recording to the caller, or null after logging which part failed; the study
// itself is not touched.
std::unique_ptr<Zebris::Zebris> Study::LoadZerbisData(StudyChunkReader& chunk)
{
    auto record = std::make_unique<Zebris::Zebris>();
    // kHeaderTexts lists pointers to the text members; the saver walks the same table, so its
    // order is the file order on both sides.
    for (std::wstring Zebris::Zebris::*text : Zebris::kHeaderTexts) {
        if (!chunk.ReadWString(record.get()->*text)) {
            Log("Study::LoadZerbisData read error( QString )");
            return nullptr;
        }
    }
    // The order of these addresses is the order in the file and must match the list in
    // SaveZerbisData.
    Math::Point* points[9] = {&record->left,         &record->right,        &record->staticPoint,
                              &record->infraorbital, &record->calibration1, &record->calibration2,
                              &record->calibration3, &record->calibration7, &record->calibration8};
    for (Math::Point* point : points) {
        if (!chunk.ReadPoint(*point)) {
            Log("Study::LoadZerbisData read error(points)");
            return nullptr;
        }
    }
    uint32_t movements = 0;
    // A movement takes at least the 4 bytes of its own frame count, even when it has no frames.
    if (!chunk.ReadU32(movements) || !chunk.CanRead(movements, 4)) {
        Log("Study::LoadZerbisData read error(movements)");
        return nullptr;
    }
    // Every count is checked against the chunk before the lists grow.
    for (uint32_t m = 0; m < movements; ++m) {
        uint32_t frames = 0;
        if (!chunk.ReadU32(frames) || !chunk.CanRead(frames, kFrameSize)) {
            Log("Study::LoadZerbisData read error(frames)");
            return nullptr;
        }
        Zebris::Zebris::Movement movement;
        movement.reserve(frames);
        for (uint32_t f = 0; f < frames; ++f) {
            Zebris::ZebrisFrame frame;
            uint32_t number = 0;
            bool ok = chunk.ReadU32(number);
            // Once a read fails, ok ends this loop and skips the next one, so a single test after
            // both is enough.
            for (uint64_t p = 0; ok && p < kStoredFramePoints; ++p) {
                ok = chunk.ReadPoint(frame.points[p]);
            }
            for (int v = 0; ok && v < 3; ++v) {
                ok = chunk.ReadFloat(frame.values[v]);
            }
            if (!ok) {
                Log("Study::LoadZerbisData read error(frames)");
                return nullptr;
            }
            // The number is stored as an unsigned word and turned back here, so -1 travels as
            // 0xFFFFFFFF.
            frame.number = static_cast<int32_t>(number);
            movement.push_back(std::move(frame));
        }
        record->movements.push_back(std::move(movement));
    }
    return record;
}

bool Study::LoadChunkZerbisData(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    // Loaded aside first, so a damaged chunk leaves the model's present recording in place.
    std::unique_ptr<Zebris::Zebris> record = LoadZerbisData(chunk);
    if (!record) {
        return false;
    }
    workingModel->virtualArticulator = std::move(record);
    // The old frame and movement positions refer to the replaced recording and might lie beyond
    // the end of the new one.
    workingModel->parameters.articulatorFrame = 0;
    workingModel->parameters.articulatorMovement = 0;
    return true;
}

// A model without a recording gets no chunk and counts as success. Needs a working model.
bool Study::SaveZerbisData(StudyFileWriter& writer)
{
    const Zebris::Zebris* record = workingModel->GetVirtualArticulator();
    if (record == nullptr) {
        return true;
    }
    // Each movement adds 4 bytes for its frame count. Two movements with 3 and 0 frames come to
    // the points part + 8 + 3 * kFrameSize, before the header texts.
    uint64_t length = kZebrisPointsSize + 4 * static_cast<uint64_t>(record->movements.size());
    for (std::wstring Zebris::Zebris::*text : Zebris::kHeaderTexts) {
        length += WStringSize(record->*text);
    }
    for (const Zebris::Zebris::Movement& movement : record->movements) {
        length += kFrameSize * movement.size();
    }
    if (!writer.BeginChunk(ChunkId::ZerbisData, length)) {
        return false;
    }
    for (std::wstring Zebris::Zebris::*text : Zebris::kHeaderTexts) {
        writer.WriteWString(record->*text);
    }
    for (const Math::Point* point : {&record->left, &record->right, &record->staticPoint, &record->infraorbital,
                                     &record->calibration1, &record->calibration2, &record->calibration3,
                                     &record->calibration7, &record->calibration8}) {
        writer.WritePoint(*point);
    }
    writer.WriteU32(static_cast<uint32_t>(record->movements.size()));
    for (const Zebris::Zebris::Movement& movement : record->movements) {
        writer.WriteU32(static_cast<uint32_t>(movement.size()));
        for (const Zebris::ZebrisFrame& frame : movement) {
            writer.WriteU32(static_cast<uint32_t>(frame.number));
            for (uint64_t p = 0; p < kStoredFramePoints; ++p) {
                // Five points are written for each frame: missing ones are filled with a default
                // point and further ones are left out, which keeps the frame at kFrameSize.
                writer.WritePoint(p < frame.points.size() ? frame.points[p] : Math::Point());
            }
            for (float value : frame.values) {
                writer.WriteFloat(value);
            }
        }
    }
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
