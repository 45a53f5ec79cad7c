#pragma once

#include "math/color.h"
#include "math/matrix.h"
#include "math/point.h"
#include "utils/codepoints.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

// Reads the values of a study file (encodings in studyfilevalues.h) from a binary stream,
// never more than a given number of bytes: the length of a chunk, or the rest of the file.
//
// Two counts bound every read:
//  - Remaining(): the bytes left of the limit, counted as chunk lengths count them (a
//    WString by 4 + 4 x its UTF-16 length, so a text with characters outside the Basic
//    Multilingual Plane uses up 4 bytes more per such character than it occupies);
//  - Available(): the bytes that the stream really holds from the read position, measured
//    once at construction (unknown for a stream that cannot seek).
// A value that does not fit the remaining count is not read (status BeyondLimit); one that
// runs past the end of the stream fails with EndOfStream. A count read from the file is
// checked against both before any memory is reserved for it, so memory stays bounded by
// the bytes really there; a stream of unknown size is read in pieces of at most 1 MiB.
//
// Failures are sticky: after the first one every read returns false and leaves its
// destination unchanged, so a reader can check each value or the last one only.
class StudyFileReader
{
public:
    static constexpr uint64_t kUnknownSize = Utils::kUnknownStreamSize;

    enum class Status {
        Ok,
        BeyondLimit, // a value or a count needs more bytes than the limit leaves
        EndOfStream, // the stream ended (or failed) before the value
        MemoryError, // a buffer for a checked count could not be had
    };

    // Reads from the stream's current position. `available`: the bytes the stream holds
    // from there, or kUnknownSize to measure them by seeking.
    StudyFileReader(std::istream& stream, uint64_t limit, uint64_t available = kUnknownSize);

    StudyFileReader(const StudyFileReader&) = delete;
    StudyFileReader& operator=(const StudyFileReader&) = delete;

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
    // True only for the byte 1.
    bool ReadBool(bool& value);
    // True for any byte other than 0 (for the tables that say so).
    bool ReadBoolNonZero(bool& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    // UCS-4 units into the program's wide string; a unit that is no Unicode scalar value
    // becomes U+FFFD.
    bool ReadWString(std::wstring& text);
    bool ReadString8(std::string& text);
    // u32 length, then the bytes; see the overload below.
    bool ReadLocalString(std::wstring& text);
    // byteCount bytes in the local 8-bit code page; the text ends at the first zero byte
    // (all bytes are consumed).
    bool ReadLocalString(uint64_t byteCount, std::wstring& text);
    bool ReadPoint(Math::Point& point);
    bool ReadMatrix(Math::Matrix& matrix);
    // Color::FromRGBA of the u32.
    bool ReadPackedColor(Math::Color& color);

    bool ReadBytes(void* destination, uint64_t size);
    // Replaces the vector's content with size bytes.
    bool ReadBytes(std::vector<uint8_t>& destination, uint64_t size);
    // count values of 4 bytes each; the count is checked before the vector grows.
    bool ReadU32Array(std::vector<uint32_t>& values, uint64_t count);
    bool ReadFloatArray(std::vector<float>& values, uint64_t count);
    bool ReadPoints(std::vector<Math::Point>& points, uint64_t count);

    // Moves forward over size bytes (within the limit).
    bool Skip(uint64_t size);
    // Moves forward over the remaining count; also after a value was refused as beyond
    // the limit or for want of memory (nothing uncounted was taken; the status stays).
    // False, with the status EndOfStream, when the stream ends first.
    bool SkipRest();

private:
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

// The bytes from the stream's read position to its end; StudyFileReader::kUnknownSize
// when the stream cannot seek. The read position is left as it was.
using Utils::StreamBytesLeft;

} // namespace Studies
} // namespace Vreo
