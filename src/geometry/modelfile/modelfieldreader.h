#pragma once

#include "geometry/modelfile/modelchunkreader.h"
#include "math/color.h"
#include "math/point.h"
#include "utils/log.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

// A field of a model-file chunk that could not be read: the number of its log text.
struct ReadFailed
{
    int number;
};

// Reads the fields of one model-file chunk through its bounded reader; a field
// that cannot be read (also one that crosses the chunk end) throws ReadFailed
// with the number the caller gives it.
class ModelFieldReader
{
public:
    explicit ModelFieldReader(ModelChunkReader& chunk) : m_chunk(chunk) {}

    ModelChunkReader& Chunk() { return m_chunk; }

    uint32_t U32(int number)
    {
        uint32_t value = 0;
        Check(m_chunk.ReadU32(value), number);
        return value;
    }
    float Float(int number)
    {
        float value = 0.0f;
        Check(m_chunk.ReadFloat(value), number);
        return value;
    }
    uint8_t Byte(int number)
    {
        uint8_t value = 0;
        Check(m_chunk.ReadByte(value), number);
        return value;
    }
    Math::Point RawPoint(int number)
    {
        Math::Point p;
        p.x = Float(number);
        p.y = Float(number);
        p.z = Float(number);
        return p;
    }
    // The file's frame into the model's: a quarter turn about z.
    static Math::Point Rotated(const Math::Point& p) { return Math::Point(-p.y, p.x, p.z); }
    Math::Point Point(int number) { return Rotated(RawPoint(number)); }
    // Jaw byte, tooth byte: the type code of the object they name.
    int32_t ObjectReference(int jawNumber, int toothNumber)
    {
        const uint8_t jaw = Byte(jawNumber);
        const uint8_t tooth = Byte(toothNumber);
        return static_cast<int32_t>((((jaw & 0x7F) == 1 ? 256u : 0u) + tooth) << 8);
    }
    // size bytes of 8-bit text in the local code page, ending at the first zero byte.
    std::wstring FixedText(uint64_t size, int number)
    {
        std::vector<uint8_t> bytes;
        Check(m_chunk.ReadBytes(bytes, size), number);
        const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
        return Utils::StringUtils::FromLocal8Bit(std::string(bytes.begin(), end));
    }
    // u32 length n, then n bytes of text in the local code page; the length is
    // checked against the chunk before the text is made.
    std::wstring LocalString(int number)
    {
        const uint32_t size = U32(number);
        Check(m_chunk.CanRead(size, 1), number);
        std::vector<uint8_t> bytes;
        Check(m_chunk.ReadBytes(bytes, size), number);
        return Utils::StringUtils::FromLocal8Bit(std::string(bytes.begin(), bytes.end()));
    }
    // One colour channel: NaN and the infinities read as 0, the rest is kept within [0, 1],
    // so that a damaged file gives a colour that converts to 8 bits safely.
    float Channel(int number)
    {
        const float value = Float(number);
        if (!std::isfinite(value)) {
            return 0.0f;
        }
        return std::min(std::max(value, 0.0f), 1.0f);
    }
    // Three channels red, green, blue; alpha 1.
    Math::Color Rgb(int number)
    {
        const float r = Channel(number);
        const float g = Channel(number);
        const float b = Channel(number);
        return Math::Color(r, g, b, 1.0f);
    }
    void Skip(uint64_t size, int number) { Check(m_chunk.Skip(size), number); }

private:
    void Check(bool ok, int number)
    {
        if (!ok) {
            throw ReadFailed{number};
        }
    }

    ModelChunkReader& m_chunk;
};

// Reads records to the end of the chunk: record(reader) reads one, false after a
// failure it logged itself; a field that cannot be read logs "<name> read error (n)".
template <class Record>
bool ReadRecords(ModelChunkReader& chunk, const char* name, Record record)
{
    ModelFieldReader r(chunk);
    try {
        while (chunk.Remaining() != 0) {
            if (!record(r)) {
                return false;
            }
        }
    } catch (const ReadFailed& e) {
        Log("%s read error (%d)", name, e.number);
        return false;
    }
    return true;
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
