#include "studies/studyfilereader.h"

#include "utils/codepoints.h"
#include "utils/littleendian.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>
#include <stdexcept>

namespace Vreo {
namespace Studies {

using Utils::AppendCodePoint;

using Utils::DoubleFromBits;
using Utils::FloatFromBits;
using Utils::Get32;
using Utils::Get64;

namespace {

// A stream of unknown size grows its buffers by at most this much per read, so a damaged
// count costs at most one piece of memory beyond the bytes really there.
constexpr uint64_t kPieceBytes = 1 << 20;

} // namespace

StudyFileReader::StudyFileReader(std::istream& stream, uint64_t limit, uint64_t available)
    : m_stream(stream), m_limit(limit), m_remaining(limit),
      m_available(available == kUnknownSize ? StreamBytesLeft(stream) : available)
{
    std::streambuf* buffer = stream.rdbuf();
    m_seekable = buffer != nullptr && buffer->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(std::streamoff(-1));
}

bool StudyFileReader::Fail(Status status)
{
    if (m_status == Status::Ok) {
        m_status = status;
    }
    return false;
}

bool StudyFileReader::CanRead(uint64_t count, uint64_t recordSize) const
{
    if (recordSize != 0 && count > UINT64_MAX / recordSize) {
        return false;
    }
    const uint64_t size = count * recordSize;
    return size <= m_remaining && (m_available == kUnknownSize || size <= m_available);
}

bool StudyFileReader::CheckCount(uint64_t count, uint64_t recordSize)
{
    return TakeRecords(count, recordSize);
}

bool StudyFileReader::Take(uint64_t size)
{
    if (m_status != Status::Ok) {
        return false;
    }
    if (size > m_remaining) {
        return Fail(Status::BeyondLimit);
    }
    if (m_available != kUnknownSize && size > m_available) {
        return Fail(Status::EndOfStream);
    }
    return true;
}

bool StudyFileReader::TakeRecords(uint64_t count, uint64_t recordSize)
{
    if (m_status != Status::Ok) {
        return false;
    }
    if (recordSize != 0 && count > UINT64_MAX / recordSize) {
        return Fail(Status::BeyondLimit);
    }
    return Take(count * recordSize);
}

void StudyFileReader::Consume(uint64_t size)
{
    m_remaining -= std::min(size, m_remaining);
    m_consumed += size;
    if (m_available != kUnknownSize) {
        m_available -= std::min(size, m_available);
    }
}

bool StudyFileReader::ReadRaw(void* destination, uint64_t size)
{
    if (!Take(size)) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    if (!m_stream.read(static_cast<char*>(destination), static_cast<std::streamsize>(size))) {
        Consume(static_cast<uint64_t>(std::max<std::streamsize>(m_stream.gcount(), 0)));
        return Fail(Status::EndOfStream);
    }
    Consume(size);
    return true;
}

bool StudyFileReader::ReadBlock(std::vector<uint8_t>& destination, uint64_t size)
{
    if (!Take(size)) {
        return false;
    }
    if (size > SIZE_MAX) {
        return Fail(Status::MemoryError);
    }
    // With a known size the bytes are there (checked above): take them at once.
    const uint64_t piece = m_available != kUnknownSize ? size : kPieceBytes;
    std::vector<uint8_t> bytes;
    uint64_t done = 0;
    while (done < size) {
        const uint64_t n = std::min(piece, size - done);
        try {
            bytes.resize(static_cast<size_t>(done + n));
        } catch (const std::bad_alloc&) {
            return Fail(Status::MemoryError);
        } catch (const std::length_error&) {
            return Fail(Status::MemoryError);
        }
        if (!m_stream.read(reinterpret_cast<char*>(bytes.data() + done), static_cast<std::streamsize>(n))) {
            Consume(static_cast<uint64_t>(std::max<std::streamsize>(m_stream.gcount(), 0)));
            return Fail(Status::EndOfStream);
        }
        Consume(n);
        done += n;
    }
    destination.swap(bytes);
    return true;
}

bool StudyFileReader::ReadU32(uint32_t& value)
{
    unsigned char bytes[4];
    if (!ReadRaw(bytes, 4)) {
        return false;
    }
    value = Get32(bytes);
    return true;
}

bool StudyFileReader::ReadI32(int32_t& value)
{
    uint32_t bits;
    if (!ReadU32(bits)) {
        return false;
    }
    value = static_cast<int32_t>(bits);
    return true;
}

bool StudyFileReader::ReadU16(uint16_t& value)
{
    unsigned char bytes[2];
    if (!ReadRaw(bytes, 2)) {
        return false;
    }
    value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool StudyFileReader::ReadI16(int16_t& value)
{
    uint16_t bits;
    if (!ReadU16(bits)) {
        return false;
    }
    value = static_cast<int16_t>(bits);
    return true;
}

bool StudyFileReader::ReadByte(uint8_t& value)
{
    return ReadRaw(&value, 1);
}

bool StudyFileReader::ReadBool(bool& value)
{
    uint8_t byte;
    if (!ReadByte(byte)) {
        return false;
    }
    value = byte == 1;
    return true;
}

bool StudyFileReader::ReadBoolNonZero(bool& value)
{
    uint8_t byte;
    if (!ReadByte(byte)) {
        return false;
    }
    value = byte != 0;
    return true;
}

bool StudyFileReader::ReadFloat(float& value)
{
    uint32_t bits;
    if (!ReadU32(bits)) {
        return false;
    }
    value = FloatFromBits(bits);
    return true;
}

bool StudyFileReader::ReadDouble(double& value)
{
    unsigned char bytes[8];
    if (!ReadRaw(bytes, 8)) {
        return false;
    }
    value = DoubleFromBits(Get64(bytes));
    return true;
}

bool StudyFileReader::ReadWString(std::wstring& text)
{
    uint32_t count = 0;
    if (!ReadU32(count) || !TakeRecords(count, 4)) {
        return false;
    }
    std::wstring out;
    if (m_available != kUnknownSize) {
        // The count is backed by bytes that are really there.
        try {
            out.reserve(count);
        } catch (const std::exception&) {
            return Fail(Status::MemoryError);
        }
    }
    uint64_t units16 = 0;
    unsigned char piece[16 * 1024];
    uint64_t left = static_cast<uint64_t>(count) * 4;
    while (left > 0) {
        const uint64_t n = std::min<uint64_t>(sizeof piece, left);
        if (!ReadRaw(piece, n)) {
            return false;
        }
        try {
            for (uint64_t i = 0; i < n; i += 4) {
                units16 += static_cast<uint64_t>(AppendCodePoint(out, Get32(piece + i)));
            }
        } catch (const std::exception&) {
            return Fail(Status::MemoryError);
        }
        left -= n;
    }
    // Counted as chunk lengths count it: the second UTF-16 unit of each character beyond
    // the Basic Multilingual Plane takes 4 bytes of the count that are not in the stream.
    const uint64_t counted = 4 * (units16 - count);
    m_remaining -= std::min(counted, m_remaining);
    text.swap(out);
    return true;
}

bool StudyFileReader::ReadString8(std::string& text)
{
    uint32_t length = 0;
    std::vector<uint8_t> bytes;
    if (!ReadU32(length) || !ReadBlock(bytes, length)) {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool StudyFileReader::ReadLocalString(std::wstring& text)
{
    uint32_t length = 0;
    return ReadU32(length) && ReadLocalString(length, text);
}

bool StudyFileReader::ReadLocalString(uint64_t byteCount, std::wstring& text)
{
    std::vector<uint8_t> bytes;
    if (!ReadBlock(bytes, byteCount)) {
        return false;
    }
    text = Utils::StringUtils::FromLocal8Bit(std::string(bytes.begin(), bytes.end()));
    return true;
}

bool StudyFileReader::ReadPoint(Math::Point& point)
{
    unsigned char bytes[12];
    if (!ReadRaw(bytes, 12)) {
        return false;
    }
    point = Math::Point(FloatFromBits(Get32(bytes)), FloatFromBits(Get32(bytes + 4)), FloatFromBits(Get32(bytes + 8)));
    return true;
}

bool StudyFileReader::ReadMatrix(Math::Matrix& matrix)
{
    unsigned char bytes[128];
    if (!ReadRaw(bytes, 128)) {
        return false;
    }
    for (int i = 0; i < 16; ++i) {
        matrix.m[i] = DoubleFromBits(Get64(bytes + 8 * i));
    }
    return true;
}

bool StudyFileReader::ReadPackedColor(Math::Color& color)
{
    uint32_t packed = 0;
    if (!ReadU32(packed)) {
        return false;
    }
    color.FromRGBA(packed);
    return true;
}

bool StudyFileReader::ReadBytes(void* destination, uint64_t size)
{
    return ReadRaw(destination, size);
}

bool StudyFileReader::ReadBytes(std::vector<uint8_t>& destination, uint64_t size)
{
    return ReadBlock(destination, size);
}

bool StudyFileReader::ReadU32Array(std::vector<uint32_t>& values, uint64_t count)
{
    std::vector<uint8_t> bytes;
    if (!TakeRecords(count, 4) || !ReadBlock(bytes, count * 4)) {
        return false;
    }
    std::vector<uint32_t> out;
    try {
        out.resize(static_cast<size_t>(count));
    } catch (const std::exception&) {
        return Fail(Status::MemoryError);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = Get32(bytes.data() + 4 * i);
    }
    values.swap(out);
    return true;
}

bool StudyFileReader::ReadFloatArray(std::vector<float>& values, uint64_t count)
{
    std::vector<uint32_t> bits;
    if (!ReadU32Array(bits, count)) {
        return false;
    }
    std::vector<float> out;
    try {
        out.resize(bits.size());
    } catch (const std::exception&) {
        return Fail(Status::MemoryError);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = FloatFromBits(bits[i]);
    }
    values.swap(out);
    return true;
}

bool StudyFileReader::ReadPoints(std::vector<Math::Point>& points, uint64_t count)
{
    std::vector<uint8_t> bytes;
    if (!TakeRecords(count, 12) || !ReadBlock(bytes, count * 12)) {
        return false;
    }
    std::vector<Math::Point> out;
    try {
        out.resize(static_cast<size_t>(count));
    } catch (const std::exception&) {
        return Fail(Status::MemoryError);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char* p = bytes.data() + 12 * i;
        out[i] = Math::Point(FloatFromBits(Get32(p)), FloatFromBits(Get32(p + 4)), FloatFromBits(Get32(p + 8)));
    }
    points.swap(out);
    return true;
}

bool StudyFileReader::SkipStream(uint64_t size)
{
    if (size == 0) {
        return true;
    }
    if (m_seekable && m_available != kUnknownSize) {
        // The bytes are there (checked by the caller): seek over them.
        if (!m_stream.seekg(static_cast<std::streamoff>(size), std::ios::cur)) {
            return false;
        }
        Consume(size);
        return true;
    }
    uint64_t left = size;
    while (left > 0) {
        const uint64_t n = std::min(left, kPieceBytes);
        m_stream.ignore(static_cast<std::streamsize>(n));
        const uint64_t got = static_cast<uint64_t>(std::max<std::streamsize>(m_stream.gcount(), 0));
        Consume(got);
        if (got != n) {
            return false;
        }
        left -= n;
    }
    return true;
}

bool StudyFileReader::Skip(uint64_t size)
{
    if (!Take(size)) {
        return false;
    }
    return SkipStream(size) || Fail(Status::EndOfStream);
}

bool StudyFileReader::SkipRest()
{
    // A value refused as beyond the limit (or for want of memory) took nothing that was
    // not counted, so the position is still in step and the rest can be skipped; the
    // status keeps telling of the failure. A stream that ended cannot go on.
    if (m_status == Status::EndOfStream || !m_stream.good()) {
        m_status = Status::EndOfStream;
        return false;
    }
    const uint64_t size = m_remaining;
    if ((m_available != kUnknownSize && size > m_available) || !SkipStream(size)) {
        m_status = Status::EndOfStream;
        return false;
    }
    return true;
}

} // namespace Studies
} // namespace Vreo
