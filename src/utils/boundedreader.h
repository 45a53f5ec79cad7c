#pragma once

#include "utils/codepoints.h"

#include <cstdint>
#include <istream>
#include <vector>

namespace Vreo {
namespace Utils {

// Reads little-endian values from a binary stream, never more than a given number of
// bytes (the length of a chunk, or the rest of the file): the base of the study and the
// model file readers.
//
// Two counts bound every read:
//  - Remaining(): the bytes left of the limit (a derived reader may count some values
//    otherwise than by their bytes);
//  - Available(): the bytes that the stream really holds from the read position, measured
//    once at construction (unknown for a stream that cannot seek).
// A value that does not fit the remaining count is not read (status BeyondLimit); one that
// runs past the end of the stream fails with EndOfStream. A count read from the file is
// checked against both before any memory is reserved for it, so memory stays bounded by
// the bytes really there; a stream of unknown size is read in pieces of at most 1 MiB.
//
// Failures are sticky: after the first one every read returns false and leaves its
// destination unchanged, so a reader can check each value or the last one only.
class BoundedReader
{
public:
    static constexpr uint64_t kUnknownSize = kUnknownStreamSize;

    enum class Status {
        Ok,
        BeyondLimit, // a value or a count needs more bytes than the limit leaves
        EndOfStream, // the stream ended (or failed) before the value
        MemoryError, // a buffer for a checked count could not be had
    };

    // Reads from the stream's current position. `available`: the bytes the stream holds
    // from there, or kUnknownSize to measure them by seeking.
    BoundedReader(std::istream& stream, uint64_t limit, uint64_t available = kUnknownSize);

    BoundedReader(const BoundedReader&) = delete;
    BoundedReader& operator=(const BoundedReader&) = delete;

    uint64_t Limit() const { return m_limit; }
    uint64_t Remaining() const { return m_remaining; }
    // kUnknownSize when the stream could not tell.
    uint64_t Available() const { return m_available; }
    // Bytes taken from the stream (read or skipped).
    uint64_t Consumed() const { return m_consumed; }

    Status GetStatus() const { return m_status; }
    bool Ok() const { return m_status == Status::Ok; }

    // True when count records of recordSize bytes fit both the remaining count and the
    // bytes available (64-bit, overflow-safe); changes nothing.
    bool CanRead(uint64_t count, uint64_t recordSize) const;
    // As CanRead, but a count that does not fit fails the reader (BeyondLimit or
    // EndOfStream), for callers that read the records one by one.
    bool CheckCount(uint64_t count, uint64_t recordSize);

    bool ReadU32(uint32_t& value);
    bool ReadI32(int32_t& value);
    bool ReadU16(uint16_t& value);
    bool ReadI16(int16_t& value);
    bool ReadByte(uint8_t& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    // A read of 0 bytes touches no destination (which may be null).
    bool ReadBytes(void* destination, uint64_t size);
    // Replaces the vector's content with size bytes; the size is checked before the
    // vector grows.
    bool ReadBytes(std::vector<uint8_t>& destination, uint64_t size);

    // Moves forward over size bytes (within the limit).
    bool Skip(uint64_t size);
    // Moves forward over the remaining count; also after a value was refused as beyond
    // the limit or for want of memory (nothing uncounted was taken; the status stays).
    // False, with the status EndOfStream, when the stream ends first.
    bool SkipRest();

protected:
    bool Fail(Status status);
    bool Take(uint64_t size);
    bool TakeRecords(uint64_t count, uint64_t recordSize);
    void Consume(uint64_t size);
    bool ReadRaw(void* destination, uint64_t size);
    bool ReadBlock(std::vector<uint8_t>& destination, uint64_t size);
    bool SkipStream(uint64_t size);

    std::istream& m_stream;
    uint64_t m_limit;
    uint64_t m_remaining;
    uint64_t m_available;
    uint64_t m_consumed = 0;
    bool m_seekable = false;
    Status m_status = Status::Ok;
};

} // namespace Utils
} // namespace Vreo
