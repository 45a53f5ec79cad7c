/*
 * Builds and splits 32- and 64-bit integers byte by byte, lowest byte first, so the result depends
 * neither on the host's byte order nor on the buffer's alignment. Floating-point values travel as
 * their bit patterns through the integer functions. No length is passed, so the caller must
 * provide 4 bytes, or 8 for the 64-bit forms.
 */
#pragma once

#include <cstdint>
#include <cstring>

namespace Vreo {
namespace Utils {

// The little-endian values of the binary files, read from and written to byte buffers.

inline uint32_t Get32(const uint8_t* bytes)
{
    // Each byte is widened before its shift, since a bare uint8_t would become a signed int. Bytes
    // 78 56 34 12 (hex) give 0x12345678.
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8
        | static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline uint64_t Get64(const uint8_t* bytes)
{
    return static_cast<uint64_t>(Get32(bytes)) | static_cast<uint64_t>(Get32(bytes + 4)) << 32;
}

inline float FloatFromBits(uint32_t bits)
{
    float value;
    // Copying the bits avoids the aliasing violation of a pointer cast.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double DoubleFromBits(uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline float GetFloat(const uint8_t* bytes)
{
    return FloatFromBits(Get32(bytes));
}

inline void Put32(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
    bytes[2] = static_cast<uint8_t>(value >> 16);
    bytes[3] = static_cast<uint8_t>(value >> 24);
}

inline void Put64(uint8_t* bytes, uint64_t value)
{
    Put32(bytes, static_cast<uint32_t>(value));
    Put32(bytes + 4, static_cast<uint32_t>(value >> 32));
}

inline uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline uint64_t DoubleBits(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline void PutFloat(uint8_t* bytes, float value)
{
    Put32(bytes, FloatBits(value));
}

} // namespace Utils
} // namespace Vreo
