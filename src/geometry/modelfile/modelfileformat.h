#pragma once

#include <cstdint>
#include <istream>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

// The model file (*.q7m), read only:
//
//   "Q7M", a version byte (1, 3 or 4),
//   then chunks to the end of the file: u32 identifier, u32 payload length, payload.
//
// No chunk count, no padding, no end marker. All values little-endian. The
// identifiers are the model file's own; the same number means something else
// in a study file.
namespace ChunkId {
constexpr uint32_t CompressedVREOData = 256;
constexpr uint32_t ToothGeometry = 770;
constexpr uint32_t ObjectNameAndColor = 801;
constexpr uint32_t ToothPoints = 1236;
constexpr uint32_t ObjectState = 1400;
constexpr uint32_t XRayImage = 2020;
constexpr uint32_t FrontXRayImage = 2021;
constexpr uint32_t Measurements = 2101;
constexpr uint32_t Measurements54 = 2103;
constexpr uint32_t AdditionalToothMeasurements = 2110;
constexpr uint32_t Symetry = 2200;
constexpr uint32_t Arches = 2301;
constexpr uint32_t PointToPointMeasurements = 2410;
constexpr uint32_t PointToPlaneMeasurements = 2411;
constexpr uint32_t AngleMeasurements = 2412;
constexpr uint32_t Overbite = 2413;
constexpr uint32_t Overjet = 2414;
constexpr uint32_t Guides = 3101;
constexpr uint32_t PARIndex = 4001;
constexpr uint32_t FiorelliArchUpper = 5000;
constexpr uint32_t FiorelliArchLower = 5001;
constexpr uint32_t FiorelliArchPoints = 5002;
constexpr uint32_t ArchesOffsets = 5100;
constexpr uint32_t Regions = 5200;
constexpr uint32_t Grid = 5300;
constexpr uint32_t LabBrackets = 6020;
constexpr uint32_t LabBracketsIsAxisRevert = 6022;
constexpr uint32_t ToothContours = 6054;
constexpr uint32_t ImageData = 6100;
constexpr uint32_t ModelNotes = 6200;
constexpr uint32_t AttachedFile = 6400;
constexpr uint32_t ReferenceText = 9990;
constexpr uint32_t IPA = 9991;
constexpr uint32_t ModificationCounter = 9998;
// The 16-byte MD5 digest of the digested chunks.
constexpr uint32_t FileDigest = 10000;
// Digested, never read into the model.
constexpr uint32_t Digested1000 = 1000;
constexpr uint32_t Digested1100 = 1100;
constexpr uint32_t Digested1410 = 1410;
constexpr uint32_t Digested2000 = 2000;
} // namespace ChunkId

constexpr uint64_t kHeaderSize = 4;
constexpr uint64_t kChunkHeaderSize = 8;

// The version of a model file header (1, 3 or 4); 0 when the four bytes are
// not "Q7M" followed by one of them.
int ModelFileVersion(const unsigned char header[4]);

// Walks the chunk headers of a model file from the end of its header. Each
// Next() first moves to the end of the previous chunk's payload (wherever its
// reader stopped inside it), then reads the next chunk header.
//
//   ModelChunkWalker walker(file, fileSize);
//   while (walker.Next() == ModelChunkWalker::Step::Chunk) { ... walker.Id() ... }
//   walker.LastStep() tells how the walk ended.
class ModelChunkWalker
{
public:
    enum class Step {
        Chunk,         // a chunk header was read; its payload may still be cut (PayloadCut)
        End,           // the file ends right after the last chunk
        TrailingBytes, // 1 to 3 bytes after the last chunk
        MissingLength, // an identifier without its length at the end of the file
        CutPayload,    // the file ends inside the payload of the last chunk
        StreamError,   // the stream failed where the file still has bytes
    };

    // The stream's read position is the file offset `position`; fileSize is
    // the size of the whole file.
    ModelChunkWalker(std::istream& stream, uint64_t fileSize, uint64_t position = kHeaderSize);

    ModelChunkWalker(const ModelChunkWalker&) = delete;
    ModelChunkWalker& operator=(const ModelChunkWalker&) = delete;

    // After anything but Chunk, every further call answers the same.
    Step Next();
    Step LastStep() const { return m_step; }

    // The chunk of the last Chunk step (after the walk: the last one read).
    uint32_t Id() const { return m_id; }
    uint32_t Length() const { return m_length; }
    // Offset of the chunk header in the file: 4 + the sum of 8 + length of the chunks before it.
    uint64_t Offset() const { return m_offset; }
    uint64_t PayloadOffset() const { return m_offset + kChunkHeaderSize; }
    uint64_t EndOffset() const { return PayloadOffset() + m_length; }
    // The payload runs beyond the end of the file.
    bool PayloadCut() const { return EndOffset() > m_fileSize; }
    // Bytes of the file from the payload's start.
    uint64_t PayloadAvailable() const { return m_fileSize > PayloadOffset() ? m_fileSize - PayloadOffset() : 0; }
    // Bytes after the last whole chunk (TrailingBytes and MissingLength).
    uint64_t TrailingByteCount() const { return m_fileSize - m_position; }
    uint64_t ChunkCount() const { return m_count; }

private:
    std::istream& m_stream;
    uint64_t m_fileSize;
    uint64_t m_position; // where the next chunk header begins
    uint64_t m_offset = 0;
    uint32_t m_id = 0;
    uint32_t m_length = 0;
    uint64_t m_count = 0;
    bool m_inChunk = false;
    Step m_step = Step::Chunk;
};

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
