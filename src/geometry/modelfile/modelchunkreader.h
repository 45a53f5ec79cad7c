#pragma once

#include "utils/codepoints.h"

#include <cstdint>
#include <istream>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

// Reads one chunk payload of a model file (little-endian values) from a
// binary stream, never more than the chunk's length and never more than the
// stream holds. Every size and count is checked against both in 64 bits
// before memory is reserved for it, so a reader's memory stays bounded by
// the bytes really in the file.
//
// Failures are sticky: after the first one every read returns false. A value
// that cannot be read leaves its destination unchanged.
class ModelChunkReader
{
public:
    static constexpr uint64_t kUnknownSize = Utils::kUnknownStreamSize;

    enum class Status {
        Ok,
        BeyondChunk, // the value needs more bytes than the chunk has left
        EndOfStream, // the file ends (or the stream fails) before the value
        MemoryError, // a buffer for a checked size could not be had
    };

    // From the stream's current position. available: the bytes the stream
    // holds from there, or kUnknownSize to measure them by seeking.
    ModelChunkReader(std::istream& stream, uint64_t length, uint64_t available = kUnknownSize);

    ModelChunkReader(const ModelChunkReader&) = delete;
    ModelChunkReader& operator=(const ModelChunkReader&) = delete;

    uint64_t Length() const { return m_length; }
    // Bytes of the payload not yet taken.
    uint64_t Remaining() const { return m_remaining; }
    // Bytes of the stream from the read position; kUnknownSize when it could not tell.
    uint64_t Available() const { return m_available; }
    Status GetStatus() const { return m_status; }
    bool Ok() const { return m_status == Status::Ok; }

    // count records of recordSize bytes fit both the payload left and the
    // stream (overflow-safe); changes nothing.
    bool CanRead(uint64_t count, uint64_t recordSize) const;

    bool ReadU32(uint32_t& value);
    bool ReadI32(int32_t& value);
    bool ReadByte(uint8_t& value);
    bool ReadFloat(float& value);
    bool ReadBytes(void* destination, uint64_t size);
    // Replaces the vector's content with size bytes; the size is checked
    // before the vector grows.
    bool ReadBytes(std::vector<uint8_t>& destination, uint64_t size);
    // Moves over size bytes of the payload.
    bool Skip(uint64_t size);
    // Moves over what is left of the payload (also after a refused value).
    bool SkipRest();

private:
    bool Fail(Status status);
    // Checks that size bytes may be taken; fails the reader otherwise.
    bool Take(uint64_t size);
    void Consume(uint64_t size);
    bool ReadRaw(void* destination, uint64_t size);
    bool SkipStream(uint64_t size);

    std::istream& m_stream;
    uint64_t m_length;
    uint64_t m_remaining;
    uint64_t m_available;
    Status m_status = Status::Ok;
};

// The bytes from the stream's read position to its end, the position left as
// it was; ModelChunkReader::kUnknownSize when the stream cannot seek.
using Utils::StreamBytesLeft;

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
