#pragma once

// Builds the bytes of study file fixtures by hand: every value little-endian through
// explicit shifts, texts as UCS-4 from a u32string, zlib blocks straight from zlib. It
// shares no code with the readers and writers under test.

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace StudyTest {

class ByteBuilder
{
public:
    ByteBuilder& U8(uint32_t v)
    {
        m_bytes.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    ByteBuilder& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    ByteBuilder& U32(uint32_t v) { return U8(v).U8(v >> 8).U8(v >> 16).U8(v >> 24); }
    ByteBuilder& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    ByteBuilder& U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }
    ByteBuilder& Bool(bool v) { return U8(v ? 1 : 0); }
    ByteBuilder& F32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return U32(bits);
    }
    ByteBuilder& F64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return U64(bits);
    }
    ByteBuilder& Point(float x, float y, float z) { return F32(x).F32(y).F32(z); }
    ByteBuilder& Matrix(const double (&m)[16])
    {
        for (double v : m) {
            F64(v);
        }
        return *this;
    }
    // u32 count, then one 32-bit unit per character.
    ByteBuilder& WString(const std::u32string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        for (char32_t c : text) {
            U32(static_cast<uint32_t>(c));
        }
        return *this;
    }
    // u32 length, then the bytes (String8 and LocalString).
    ByteBuilder& String8(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        return Raw(text);
    }
    ByteBuilder& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    ByteBuilder& Raw(std::initializer_list<int> bytes)
    {
        for (int b : bytes) {
            U8(static_cast<uint32_t>(b));
        }
        return *this;
    }
    ByteBuilder& Raw(const ByteBuilder& other) { return Raw(other.Str()); }
    // Chunk header with the payload's own size, then the payload.
    ByteBuilder& Chunk(uint32_t id, const ByteBuilder& payload)
    {
        return U32(id).U32(static_cast<uint32_t>(payload.Size())).Raw(payload);
    }
    // Chunk header with a declared length of the caller's choosing.
    ByteBuilder& Chunk(uint32_t id, uint32_t length, const ByteBuilder& payload)
    {
        return U32(id).U32(length).Raw(payload);
    }

    const std::string& Str() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }
    std::string Prefix(size_t n) const { return m_bytes.substr(0, n); }

private:
    std::string m_bytes;
};

// compress2 at level 1, as the files store their blocks.
inline std::string Zlib(const std::string& raw)
{
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 1)
        != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    out.resize(size);
    return out;
}

// The signature bytes of the study file kinds and a header of any version.
inline ByteBuilder StudyHeader(std::initializer_list<int> signature = {0x51, 0x5A, 0x60}, int version = 6)
{
    ByteBuilder b;
    b.Raw(signature).U8(static_cast<uint32_t>(version));
    return b;
}

} // namespace StudyTest
