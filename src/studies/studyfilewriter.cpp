/*
 * Turns values into little-endian bytes and appends them to a stream, keeping two running totals:
 * bytes really written and bytes as chunk lengths count them. Nearly every write ends in Put,
 * which advances both totals alike; only WString and WriteBytesCountedAs let them drift apart.
 * BeginChunk and EndChunk work on the counted total, so a caller must compute the payload length
 * with the size functions of studyfilevalues.h, then write exactly that payload between the two
 * calls. Chunks do not nest.
 */
#include "studies/studyfilewriter.h"

#include "studies/studyfilevalues.h"
#include "utils/littleendian.h"
#include "utils/stringutils.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace Vreo {
namespace Studies {

using Utils::DoubleBits;
using Utils::FloatBits;
using Utils::Put32;
using Utils::Put64;

StudyFileWriter::StudyFileWriter(std::ostream& stream) : m_stream(stream) {}

bool StudyFileWriter::Ok() const
{
    return !m_failed && m_stream.good();
}

void StudyFileWriter::Fail()
{
    m_failed = true;
}

bool StudyFileWriter::Put(const void* data, uint64_t size)
{
    if (!Ok()) {
        // Latching the failure here keeps the writer failed even if the stream's own error state
        // is cleared later.
        m_failed = true;
        return false;
    }
    // A size of zero skips the stream call, so an empty text leaves only its length field in the
    // file.
    if (size > 0 && !m_stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size))) {
        m_failed = true;
        return false;
    }
    m_written += size;
    m_counted += size;
    return true;
}

bool StudyFileWriter::WriteHeader(uint32_t signature)
{
    return WriteU32(MakeStudyFileHeader(signature));
}

bool StudyFileWriter::WriteU32(uint32_t value)
{
    unsigned char bytes[4];
    Put32(bytes, value);
    return Put(bytes, 4);
}

bool StudyFileWriter::WriteI32(int32_t value)
{
    return WriteU32(static_cast<uint32_t>(value));
}

bool StudyFileWriter::WriteU16(uint16_t value)
{
    const unsigned char bytes[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    return Put(bytes, 2);
}

bool StudyFileWriter::WriteI16(int16_t value)
{
    return WriteU16(static_cast<uint16_t>(value));
}

bool StudyFileWriter::WriteByte(uint8_t value)
{
    return Put(&value, 1);
}

bool StudyFileWriter::WriteBool(bool value)
{
    return WriteByte(value ? 1 : 0);
}

bool StudyFileWriter::WriteFloat(float value)
{
    return WriteU32(FloatBits(value));
}

bool StudyFileWriter::WriteDouble(double value)
{
    unsigned char bytes[8];
    Put64(bytes, DoubleBits(value));
    return Put(bytes, 8);
}

bool StudyFileWriter::WriteWString(const std::wstring& text)
{
    if (!Ok()) {
        m_failed = true;
        return false;
    }
    // The text goes to the stream directly instead of through Put, so the state check before it
    // and both totals after it are handled here.
    if (!Utils::StringUtils::WriteWStringToStream(m_stream, text) || !m_stream.good()) {
        m_failed = true;
        return false;
    }
    m_written += WStringByteCount(text);
    m_counted += WStringSize(text);
    return true;
}

bool StudyFileWriter::WriteString8(const std::string& text)
{
    // The length field is a u32; a longer text fails before any byte of it is written, rather than
    // storing a truncated length.
    if (text.size() > UINT32_MAX) {
        Fail();
        return false;
    }
    return WriteU32(static_cast<uint32_t>(text.size())) && Put(text.data(), text.size());
}

bool StudyFileWriter::WriteLocalString(const std::wstring& text)
{
    const QByteArray bytes = QString::fromStdWString(text).toLocal8Bit();
    return WriteU32(static_cast<uint32_t>(bytes.size())) && Put(bytes.constData(), static_cast<uint64_t>(bytes.size()));
}

bool StudyFileWriter::WritePoint(const Math::Point& point)
{
    unsigned char bytes[12];
    Put32(bytes, FloatBits(point.x));
    Put32(bytes + 4, FloatBits(point.y));
    Put32(bytes + 8, FloatBits(point.z));
    return Put(bytes, 12);
}

bool StudyFileWriter::WriteMatrix(const Math::Matrix& matrix)
{
    unsigned char bytes[128];
    for (int i = 0; i < 16; ++i) {
        Put64(bytes + 8 * i, DoubleBits(matrix.m[i]));
    }
    return Put(bytes, 128);
}

bool StudyFileWriter::WritePackedColor(const Math::Color& color)
{
    return WriteU32(color.ToRGBA());
}

bool StudyFileWriter::WriteBytes(const void* data, uint64_t size)
{
    return Put(data, size);
}

bool StudyFileWriter::WriteBytesCountedAs(const void* data, uint64_t size, uint64_t counted)
{
    // Checked first because the unsigned subtraction below would wrap around.
    if (counted < size) {
        Fail();
        return false;
    }
    if (!Put(data, size)) {
        return false;
    }
    // Put has already counted size bytes, so only the difference is added: 8 bytes counted as 12
    // add 4 more.
    m_counted += counted - size;
    return true;
}

bool StudyFileWriter::BeginChunk(uint32_t id, uint64_t length)
{
    if (m_inChunk || length > UINT32_MAX) {
        Fail();
        return false;
    }
    if (!WriteU32(id) || !WriteU32(static_cast<uint32_t>(length))) {
        return false;
    }
    m_inChunk = true;
    // Taken after the identifier and length were written, so those 8 bytes stay outside the
    // length. With 4 bytes counted before the call and a length of 12, the chunk ends at 24.
    m_chunkEnd = m_counted + length;
    return true;
}

bool StudyFileWriter::EndChunk()
{
    if (!m_inChunk || m_counted != m_chunkEnd) {
        // The chunk is closed on failure too, so InChunk() does not stay true.
        m_inChunk = false;
        Fail();
        return false;
    }
    m_inChunk = false;
    return Ok();
}

} // namespace Studies
} // namespace Vreo
