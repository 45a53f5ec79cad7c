/*
 * Computes MD5 digests of data fed in pieces of varying sizes. Update counts the bytes, tops up a
 * partly filled 64-byte buffer and passes complete blocks to ProcessBlocks, which folds them into
 * the four state words; the Add helpers turn values into fixed byte sequences and feed them the
 * same way. The buffer holds m_countLow & 63 waiting bytes, so count and buffer have to change
 * together. Finalize sends padding and length through Update too, which makes it the last call on
 * an object.
 */
#include "math/md5.h"

#include <cstdio>
#include <cstring>

namespace Vreo {
namespace Math {

namespace {

// Reads a little-endian word. Update passes the caller's pointer straight on, so p may have any
// alignment; memcpy allows for that.
inline uint32_t Load32(const unsigned char* p)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
#else
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
        | static_cast<uint32_t>(p[3]) << 24;
#endif
}

inline void Store32(unsigned char* p, uint32_t value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
    p[2] = static_cast<unsigned char>(value >> 16);
    p[3] = static_cast<unsigned char>(value >> 24);
}

// s has to lie in 1..31, since a shift by 32 is undefined; the steps below use 4 to 23.
inline uint32_t RotateLeft(uint32_t x, int s)
{
    return (x << s) | (x >> (32 - s));
}

// The four auxiliary functions of RFC 1321 in forms with fewer operations
// (F and G as bit selections; equal to the RFC's definitions).
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); }
// Takes the bit of x where z has a 1, else the bit of y: with z all ones, y ^ (x ^ y) leaves x.
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return y ^ (z & (x ^ y)); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

} // namespace

// Reads the block through the enclosing function's data and evaluates a and b more than once, so
// both have to be plain variables. The sums wrap modulo 2^32, as MD5 requires.
#define MD5_STEP(f, a, b, c, d, k, s, t)                     \
    a += f(b, c, d) + Load32(data + 4 * (k)) + (t);         \
    a = RotateLeft(a, s) + b;

MD5::MD5()
    : m_countLow(0)
    , m_countHigh(0)
    , m_state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u}
    , m_buffer{}
{
}

void MD5::ProcessBlocks(const unsigned char* data, std::size_t blocks)
{
    uint32_t a0 = m_state[0], b0 = m_state[1], c0 = m_state[2], d0 = m_state[3];
    for (; blocks > 0; --blocks, data += 64) {
        // Work copies: a0 to d0 keep the values from before the block, which are added back after
        // the 64 steps and then start the next block.
        uint32_t a = a0, b = b0, c = c0, d = d0;

        // The changed variable rotates a, d, c, b, so each step builds on the one before. The word
        // index counts up from 0 in the first round, then advances by 5 from 1, by 3 from 5 and by
        // 7 from 0, modulo 16: the G round starts with words 1, 6, 11, 0.
        MD5_STEP(F, a, b, c, d, 0, 7, 0xd76aa478u)
        MD5_STEP(F, d, a, b, c, 1, 12, 0xe8c7b756u)
        MD5_STEP(F, c, d, a, b, 2, 17, 0x242070dbu)
        MD5_STEP(F, b, c, d, a, 3, 22, 0xc1bdceeeu)
        MD5_STEP(F, a, b, c, d, 4, 7, 0xf57c0fafu)
        MD5_STEP(F, d, a, b, c, 5, 12, 0x4787c62au)
        MD5_STEP(F, c, d, a, b, 6, 17, 0xa8304613u)
        MD5_STEP(F, b, c, d, a, 7, 22, 0xfd469501u)
        MD5_STEP(F, a, b, c, d, 8, 7, 0x698098d8u)
        MD5_STEP(F, d, a, b, c, 9, 12, 0x8b44f7afu)
        MD5_STEP(F, c, d, a, b, 10, 17, 0xffff5bb1u)
        MD5_STEP(F, b, c, d, a, 11, 22, 0x895cd7beu)
        MD5_STEP(F, a, b, c, d, 12, 7, 0x6b901122u)
        MD5_STEP(F, d, a, b, c, 13, 12, 0xfd987193u)
        MD5_STEP(F, c, d, a, b, 14, 17, 0xa679438eu)
        MD5_STEP(F, b, c, d, a, 15, 22, 0x49b40821u)

        MD5_STEP(G, a, b, c, d, 1, 5, 0xf61e2562u)
        MD5_STEP(G, d, a, b, c, 6, 9, 0xc040b340u)
        MD5_STEP(G, c, d, a, b, 11, 14, 0x265e5a51u)
        MD5_STEP(G, b, c, d, a, 0, 20, 0xe9b6c7aau)
        MD5_STEP(G, a, b, c, d, 5, 5, 0xd62f105du)
        MD5_STEP(G, d, a, b, c, 10, 9, 0x02441453u)
        MD5_STEP(G, c, d, a, b, 15, 14, 0xd8a1e681u)
        MD5_STEP(G, b, c, d, a, 4, 20, 0xe7d3fbc8u)
        MD5_STEP(G, a, b, c, d, 9, 5, 0x21e1cde6u)
        MD5_STEP(G, d, a, b, c, 14, 9, 0xc33707d6u)
        MD5_STEP(G, c, d, a, b, 3, 14, 0xf4d50d87u)
        MD5_STEP(G, b, c, d, a, 8, 20, 0x455a14edu)
        MD5_STEP(G, a, b, c, d, 13, 5, 0xa9e3e905u)
        MD5_STEP(G, d, a, b, c, 2, 9, 0xfcefa3f8u)
        MD5_STEP(G, c, d, a, b, 7, 14, 0x676f02d9u)
        MD5_STEP(G, b, c, d, a, 12, 20, 0x8d2a4c8au)

        MD5_STEP(H, a, b, c, d, 5, 4, 0xfffa3942u)
        MD5_STEP(H, d, a, b, c, 8, 11, 0x8771f681u)
        MD5_STEP(H, c, d, a, b, 11, 16, 0x6d9d6122u)
        MD5_STEP(H, b, c, d, a, 14, 23, 0xfde5380cu)
        MD5_STEP(H, a, b, c, d, 1, 4, 0xa4beea44u)
        MD5_STEP(H, d, a, b, c, 4, 11, 0x4bdecfa9u)
        MD5_STEP(H, c, d, a, b, 7, 16, 0xf6bb4b60u)
        MD5_STEP(H, b, c, d, a, 10, 23, 0xbebfbc70u)
        MD5_STEP(H, a, b, c, d, 13, 4, 0x289b7ec6u)
        MD5_STEP(H, d, a, b, c, 0, 11, 0xeaa127fau)
        MD5_STEP(H, c, d, a, b, 3, 16, 0xd4ef3085u)
        MD5_STEP(H, b, c, d, a, 6, 23, 0x04881d05u)
        MD5_STEP(H, a, b, c, d, 9, 4, 0xd9d4d039u)
        MD5_STEP(H, d, a, b, c, 12, 11, 0xe6db99e5u)
        MD5_STEP(H, c, d, a, b, 15, 16, 0x1fa27cf8u)
        MD5_STEP(H, b, c, d, a, 2, 23, 0xc4ac5665u)

        MD5_STEP(I, a, b, c, d, 0, 6, 0xf4292244u)
        MD5_STEP(I, d, a, b, c, 7, 10, 0x432aff97u)
        MD5_STEP(I, c, d, a, b, 14, 15, 0xab9423a7u)
        MD5_STEP(I, b, c, d, a, 5, 21, 0xfc93a039u)
        MD5_STEP(I, a, b, c, d, 12, 6, 0x655b59c3u)
        MD5_STEP(I, d, a, b, c, 3, 10, 0x8f0ccc92u)
        MD5_STEP(I, c, d, a, b, 10, 15, 0xffeff47du)
        MD5_STEP(I, b, c, d, a, 1, 21, 0x85845dd1u)
        MD5_STEP(I, a, b, c, d, 8, 6, 0x6fa87e4fu)
        MD5_STEP(I, d, a, b, c, 15, 10, 0xfe2ce6e0u)
        MD5_STEP(I, c, d, a, b, 6, 15, 0xa3014314u)
        MD5_STEP(I, b, c, d, a, 13, 21, 0x4e0811a1u)
        MD5_STEP(I, a, b, c, d, 4, 6, 0xf7537e82u)
        MD5_STEP(I, d, a, b, c, 11, 10, 0xbd3af235u)
        MD5_STEP(I, c, d, a, b, 2, 15, 0x2ad7d2bbu)
        MD5_STEP(I, b, c, d, a, 9, 21, 0xeb86d391u)

        a0 += a;
        b0 += b;
        c0 += c;
        d0 += d;
    }
    m_state[0] = a0;
    m_state[1] = b0;
    m_state[2] = c0;
    m_state[3] = d0;
}

#undef MD5_STEP

void MD5::Update(const void* data, std::size_t length)
{
    if (length == 0) {
        return;
    }
    const unsigned char* input = static_cast<const unsigned char*>(data);
    const uint32_t before = m_countLow;
    m_countLow += static_cast<uint32_t>(length);
    // An unsigned sum smaller than its first operand has wrapped: 0xFFFFFFF0 + 0x20 gives 0x10, so
    // one is carried.
    if (m_countLow < before) {
        ++m_countHigh;
    }
    // Adds the high half of the length, which the cast above dropped. Widening first keeps the
    // shift by 32 defined where size_t has 32 bits.
    m_countHigh += static_cast<uint32_t>(static_cast<uint64_t>(length) >> 32);

    // The fill level comes from the old count, as m_countLow already includes the new bytes. With
    // before = 60 and length = 10, four bytes complete the block and six go to the start of the
    // buffer.
    std::size_t used = before & 63;
    if (used != 0) {
        const std::size_t room = 64 - used;
        if (length < room) {
            std::memcpy(m_buffer + used, input, length);
            return;
        }
        std::memcpy(m_buffer + used, input, room);
        ProcessBlocks(m_buffer, 1);
        input += room;
        length -= room;
    }
    // Whole blocks straight from the input.
    const std::size_t blocks = length / 64;
    if (blocks > 0) {
        ProcessBlocks(input, blocks);
        input += blocks * 64;
        length -= blocks * 64;
    }
    if (length > 0) {
        std::memcpy(m_buffer, input, length);
    }
}

void MD5::AddChar(int value)
{
    const unsigned char byte = static_cast<unsigned char>(value);
    Update(&byte, 1);
}

void MD5::AddInt(int32_t value)
{
    unsigned char bytes[4];
    Store32(bytes, static_cast<uint32_t>(value));
    Update(bytes, 4);
}

void MD5::AddFloat(float value)
{
    const double scaled = static_cast<double>(value) * 1000.0;
    int32_t truncated = INT32_MIN;
    // The cast is undefined outside the int32_t range, so the test comes first. The limits are
    // exclusive because truncation still brings -2147483648.5 to INT32_MIN; NaN fails both
    // comparisons.
    if (scaled > -2147483649.0 && scaled < 2147483648.0) {
        truncated = static_cast<int32_t>(scaled);
    }
    AddInt(truncated);
}

void MD5::Finalize(unsigned char digest[16])
{
    // The bit count is taken before the padding is fed.
    const uint64_t bits = ((static_cast<uint64_t>(m_countHigh) << 32) | m_countLow) << 3;
    unsigned char length[8];
    Store32(length, static_cast<uint32_t>(bits));
    Store32(length + 4, static_cast<uint32_t>(bits >> 32));

    static const unsigned char kPadding[64] = {0x80};
    // Padding brings the fill level to 56, leaving room for the 8 length bytes: used = 55 adds 1
    // byte, used = 56 adds 64 and runs into another block. At most 64 bytes are needed, the size
    // of kPadding.
    const uint32_t used = m_countLow & 63;
    Update(kPadding, used < 56 ? 56 - used : 120 - used);
    Update(length, 8);

    for (int i = 0; i < 4; ++i) {
        Store32(digest + 4 * i, m_state[i]);
    }
}

std::string MD5::GetHexDigest(const std::string& text)
{
    MD5 md5;
    // Fed once per byte of the text: this is how stored lock digests were made.
    for (std::size_t i = 0; i < text.size(); ++i) {
        md5.Update(text.data(), text.size());
    }
    unsigned char digest[16];
    md5.Finalize(digest);
    std::string hex;
    hex.reserve(32);
    for (const unsigned char byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        hex += pair;
    }
    return hex;
}

} // namespace Math
} // namespace Vreo
