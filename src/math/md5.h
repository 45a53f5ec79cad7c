#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vreo {
namespace Math {

// MD5 message digest (RFC 1321). Fingerprints of models and the digests of study
// lock passwords are stored in files, so the feeding rules of AddFloat and
// GetHexDigest are part of those formats.
class MD5
{
public:
    MD5();
    virtual ~MD5() = default;

    // Feeds length bytes; a length of 0 does nothing.
    void Update(const void* data, std::size_t length);
    // Feeds the low byte of value.
    void AddChar(int value);
    // Feeds the 4 bytes of value, least significant first.
    void AddInt(int32_t value);
    // Feeds AddInt of value * 1000 (in double, truncated toward zero). A product outside
    // the 32-bit range, or NaN, feeds INT32_MIN, as the x86 conversion of earlier
    // versions did, so stored fingerprints stay valid.
    void AddFloat(float value);
    // Appends the padding and the bit count and writes the 16 digest bytes. The object
    // is not reset; it is not to be fed again.
    void Finalize(unsigned char digest[16]);

    // 32 upper-case hexadecimal digits of the MD5 of text repeated text.size() times
    // (a string of n bytes is fed n times; the empty string gives the digest of nothing).
    static std::string GetHexDigest(const std::string& text);

private:
    // Runs the compression over `blocks` consecutive 64-byte blocks.
    void ProcessBlocks(const unsigned char* data, std::size_t blocks);

    uint32_t m_countLow;  // bytes fed, modulo 2^32
    uint32_t m_countHigh; // carries of m_countLow
    uint32_t m_state[4];
    unsigned char m_buffer[64];
};

} // namespace Math
} // namespace Vreo
