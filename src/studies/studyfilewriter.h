#pragma once

#include "math/color.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace Vreo {
namespace Studies {

// Writes the values of a study file to a binary stream, strictly forwards (encodings in
// studyfilevalues.h). Every write answers whether the stream is still good; once a write
// failed, nothing further is written and Ok() stays false, so a writer can check each
// call or only the last one.
//
// BeginChunk/EndChunk frame one chunk: BeginChunk writes the identifier and the length
// computed in advance, EndChunk checks that the payload written since adds up to it (as
// chunk lengths count: a WString by its UTF-16 length). A mismatch would shift every later
// chunk of the file, so it fails the writer.
class StudyFileWriter
{
public:
    explicit StudyFileWriter(std::ostream& stream);

    StudyFileWriter(const StudyFileWriter&) = delete;
    StudyFileWriter& operator=(const StudyFileWriter&) = delete;

    // The header u32: signature in bits 0-23, version 6 above.
    bool WriteHeader(uint32_t signature);

    bool WriteU32(uint32_t value);
    bool WriteI32(int32_t value);
    bool WriteU16(uint16_t value);
    bool WriteI16(int16_t value);
    bool WriteByte(uint8_t value);
    bool WriteBool(bool value);
    bool WriteFloat(float value);
    bool WriteDouble(double value);
    bool WriteWString(const std::wstring& text);
    bool WriteString8(const std::string& text);
    // The text converted to the local 8-bit code page.
    bool WriteLocalString(const std::wstring& text);
    bool WritePoint(const Math::Point& point);
    bool WriteMatrix(const Math::Matrix& matrix);
    bool WritePackedColor(const Math::Color& color);
    bool WriteBytes(const void* data, uint64_t size);
    // Bytes that chunk lengths count as `counted` bytes (a payload kept as it was read,
    // whose texts hold characters beyond the Basic Multilingual Plane); counted >= size.
    bool WriteBytesCountedAs(const void* data, uint64_t size, uint64_t counted);

    // False (and the writer failed) for a length above 2^32 - 1 or a chunk still open.
    bool BeginChunk(uint32_t id, uint64_t length);
    // False (and the writer failed) when the payload counted since BeginChunk differs
    // from the length given there, or no chunk is open.
    bool EndChunk();
    bool InChunk() const { return m_inChunk; }

    bool Ok() const;
    // Bytes put into the stream by this writer.
    uint64_t BytesWritten() const { return m_written; }
    // The same bytes as chunk lengths count them.
    uint64_t CountedBytes() const { return m_counted; }

private:
    bool Put(const void* data, uint64_t size);
    void Fail();

    std::ostream& m_stream;
    bool m_failed = false;
    uint64_t m_written = 0;
    uint64_t m_counted = 0;
    bool m_inChunk = false;
    uint64_t m_chunkEnd = 0; // value of m_counted at which the open chunk ends
};

} // namespace Studies
} // namespace Vreo
