#include "geometry/modelfile/modelchunkreader.h"

#include "utils/littleendian.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

// Streams of unknown size are read in pieces of this size, so a lying size
// costs at most one piece beyond the real bytes.
constexpr uint64_t kPiece = 1u << 20;

} // namespace

ModelChunkReader::ModelChunkReader(std::istream& stream, uint64_t length, uint64_t available)
    : m_stream(stream), m_length(length), m_remaining(length),
      m_available(available == kUnknownSize ? StreamBytesLeft(stream) : available)
{
}

bool ModelChunkReader::CanRead(uint64_t count, uint64_t recordSize) const
{
    if (!Ok())
        return false;
    if (recordSize != 0 && count > UINT64_MAX / recordSize)
        return false;
    const uint64_t size = count * recordSize;
    return size <= m_remaining && (m_available == kUnknownSize || size <= m_available);
}

bool ModelChunkReader::Fail(Status status)
{
    if (m_status == Status::Ok)
        m_status = status;
    return false;
}

bool ModelChunkReader::Take(uint64_t size)
{
    if (!Ok())
        return false;
    if (size > m_remaining)
        return Fail(Status::BeyondChunk);
    if (m_available != kUnknownSize && size > m_available)
        return Fail(Status::EndOfStream);
    return true;
}

void ModelChunkReader::Consume(uint64_t size)
{
    m_remaining -= size;
    if (m_available != kUnknownSize)
        m_available -= size;
}

bool ModelChunkReader::ReadRaw(void* destination, uint64_t size)
{
    char* out = static_cast<char*>(destination);
    while (size > 0) {
        const uint64_t piece = std::min<uint64_t>(size, kPiece);
        m_stream.read(out, static_cast<std::streamsize>(piece));
        const uint64_t got = static_cast<uint64_t>(std::max<std::streamsize>(m_stream.gcount(), 0));
        Consume(std::min(got, piece));
        if (got != piece)
            return Fail(Status::EndOfStream);
        out += piece;
        size -= piece;
    }
    return true;
}

bool ModelChunkReader::ReadU32(uint32_t& value)
{
    unsigned char b[4];
    if (!ReadBytes(b, 4))
        return false;
    value = Utils::Get32(b);
    return true;
}

bool ModelChunkReader::ReadI32(int32_t& value)
{
    uint32_t bits;
    if (!ReadU32(bits))
        return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool ModelChunkReader::ReadByte(uint8_t& value)
{
    return ReadBytes(&value, 1);
}

bool ModelChunkReader::ReadFloat(float& value)
{
    uint32_t bits;
    if (!ReadU32(bits))
        return false;
    std::memcpy(&value, &bits, 4);
    return true;
}

bool ModelChunkReader::ReadBytes(void* destination, uint64_t size)
{
    if (!Take(size))
        return false;
    // Into a scratch copy for the small values, so a failed read leaves the destination as it was.
    if (size <= 8) {
        unsigned char scratch[8];
        if (!ReadRaw(scratch, size))
            return false;
        std::memcpy(destination, scratch, static_cast<size_t>(size));
        return true;
    }
    return ReadRaw(destination, size);
}

bool ModelChunkReader::ReadBytes(std::vector<uint8_t>& destination, uint64_t size)
{
    if (!Take(size))
        return false;
    if (size > SIZE_MAX)
        return Fail(Status::MemoryError);
    std::vector<uint8_t> bytes;
    try {
        if (m_available != kUnknownSize) {
            bytes.resize(static_cast<size_t>(size));
            if (!ReadRaw(bytes.data(), size))
                return false;
        } else {
            // Grows with what really arrives.
            uint64_t done = 0;
            while (done < size) {
                const uint64_t piece = std::min<uint64_t>(size - done, kPiece);
                bytes.resize(static_cast<size_t>(done + piece));
                if (!ReadRaw(bytes.data() + done, piece))
                    return false;
                done += piece;
            }
        }
    } catch (const std::bad_alloc&) {
        return Fail(Status::MemoryError);
    } catch (const std::length_error&) {
        return Fail(Status::MemoryError);
    }
    destination.swap(bytes);
    return true;
}

bool ModelChunkReader::SkipStream(uint64_t size)
{
    if (size == 0)
        return true;
    if (m_available != kUnknownSize) {
        // Known size: a seek is safe, the bytes are there.
        m_stream.seekg(static_cast<std::streamoff>(size), std::ios::cur);
        if (!m_stream.fail()) {
            Consume(size);
            return true;
        }
        m_stream.clear();
    }
    char buffer[4096];
    while (size > 0) {
        const uint64_t piece = std::min<uint64_t>(size, sizeof buffer);
        if (!ReadRaw(buffer, piece))
            return false;
        size -= piece;
    }
    return true;
}

bool ModelChunkReader::Skip(uint64_t size)
{
    if (!Take(size))
        return false;
    return SkipStream(size);
}

bool ModelChunkReader::SkipRest()
{
    if (m_status == Status::EndOfStream)
        return false;
    const uint64_t rest = m_remaining;
    if (m_available != kUnknownSize && rest > m_available) {
        SkipStream(m_available);
        return Fail(Status::EndOfStream);
    }
    return SkipStream(rest);
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
