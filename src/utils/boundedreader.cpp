#include "utils/boundedreader.h"

#include "utils/littleendian.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace Vreo {
namespace Utils {

namespace {

// A stream of unknown size grows its buffers by at most this much per read, so a damaged
// count costs at most one piece of memory beyond the bytes really there.
constexpr uint64_t kPieceBytes = 1 << 20;

} // namespace

BoundedReader::BoundedReader(std::istream& stream, uint64_t limit, uint64_t available)
    : m_stream(stream), m_limit(limit), m_remaining(limit),
      m_available(available == kUnknownSize ? StreamBytesLeft(stream) : available)
{
    std::streambuf* buffer = stream.rdbuf();
    m_seekable = buffer != nullptr
        && buffer->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(std::streamoff(-1));
}

bool BoundedReader::Fail(Status status)
{
    if (m_status == Status::Ok) {
        m_status = status;
    }
    return false;
}

bool BoundedReader::CanRead(uint64_t count, uint64_t recordSize) const
{
    if (recordSize != 0 && count > UINT64_MAX / recordSize) {
        return false;
    }
    const uint64_t size = count * recordSize;
    return size <= m_remaining && (m_available == kUnknownSize || size <= m_available);
}

bool BoundedReader::CheckCount(uint64_t count, uint64_t recordSize)
{
    return TakeRecords(count, recordSize);
}

bool BoundedReader::Take(uint64_t size)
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

bool BoundedReader::TakeRecords(uint64_t count, uint64_t recordSize)
{
    if (m_status != Status::Ok) {
        return false;
    }
    if (recordSize != 0 && count > UINT64_MAX / recordSize) {
        return Fail(Status::BeyondLimit);
    }
    return Take(count * recordSize);
}

void BoundedReader::Consume(uint64_t size)
{
    m_remaining -= std::min(size, m_remaining);
    m_consumed += size;
    if (m_available != kUnknownSize) {
        m_available -= std::min(size, m_available);
    }
}

bool BoundedReader::ReadRaw(void* destination, uint64_t size)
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

bool BoundedReader::ReadBlock(std::vector<uint8_t>& destination, uint64_t size)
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

bool BoundedReader::ReadU32(uint32_t& value)
{
    unsigned char bytes[4];
    if (!ReadRaw(bytes, 4)) {
        return false;
    }
    value = Get32(bytes);
    return true;
}

bool BoundedReader::ReadI32(int32_t& value)
{
    uint32_t bits;
    if (!ReadU32(bits)) {
        return false;
    }
    value = static_cast<int32_t>(bits);
    return true;
}

bool BoundedReader::ReadU16(uint16_t& value)
{
    unsigned char bytes[2];
    if (!ReadRaw(bytes, 2)) {
        return false;
    }
    value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool BoundedReader::ReadI16(int16_t& value)
{
    uint16_t bits;
    if (!ReadU16(bits)) {
        return false;
    }
    value = static_cast<int16_t>(bits);
    return true;
}

bool BoundedReader::ReadByte(uint8_t& value)
{
    return ReadRaw(&value, 1);
}

bool BoundedReader::ReadFloat(float& value)
{
    uint32_t bits;
    if (!ReadU32(bits)) {
        return false;
    }
    value = FloatFromBits(bits);
    return true;
}

bool BoundedReader::ReadDouble(double& value)
{
    unsigned char bytes[8];
    if (!ReadRaw(bytes, 8)) {
        return false;
    }
    value = DoubleFromBits(Get64(bytes));
    return true;
}

bool BoundedReader::ReadBytes(void* destination, uint64_t size)
{
    // Nothing to copy: the destination may be the null data() of an empty buffer.
    if (size == 0) {
        return Take(0);
    }
    // Small values go through a scratch copy, so a failed read leaves the destination
    // as it was.
    if (size <= 8) {
        unsigned char scratch[8];
        if (!ReadRaw(scratch, size)) {
            return false;
        }
        std::memcpy(destination, scratch, static_cast<size_t>(size));
        return true;
    }
    return ReadRaw(destination, size);
}

bool BoundedReader::ReadBytes(std::vector<uint8_t>& destination, uint64_t size)
{
    return ReadBlock(destination, size);
}

bool BoundedReader::SkipStream(uint64_t size)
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

bool BoundedReader::Skip(uint64_t size)
{
    if (!Take(size)) {
        return false;
    }
    return SkipStream(size) || Fail(Status::EndOfStream);
}

bool BoundedReader::SkipRest()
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

} // namespace Utils
} // namespace Vreo
