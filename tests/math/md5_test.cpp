/*
 * Feeds byte sequences to an incremental MD5 class and compares the digests with fixed values or
 * with Qt's implementation. Data goes in through Update or the typed Add calls, and DigestOf then
 * finalises the object and turns its 16 bytes into hex text. Each object here is finalised once,
 * after all its input. The typed calls are checked by showing that they give the same digest as
 * the bytes they should stand for.
 */
#include "math/md5.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using Vreo::Math::MD5;

namespace {

static_assert(std::has_virtual_destructor<MD5>::value, "MD5 is deleted through base pointers");

std::string Hex(const unsigned char digest[16])
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 16; ++i) {
        // The high half of the byte comes first and the digits are lower case, which matches the
        // text Qt's toHex returns.
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

// Finalises the caller's object, so it must come after the last piece of input.
std::string DigestOf(MD5& md5)
{
    unsigned char digest[16];
    md5.Finalize(digest);
    return Hex(digest);
}

std::string DigestOf(const std::string& bytes)
{
    MD5 md5;
    md5.Update(bytes.data(), bytes.size());
    return DigestOf(md5);
}

// An independent implementation to compare with.
std::string Reference(const std::string& bytes)
{
    // fromRawData wraps the string's memory without copying it, which works because the hash is
    // finished before the string can go away. The length is narrowed to int, far above the sizes
    // used here.
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

std::string RandomBytes(size_t n, unsigned seed)
{
    // A fixed seed gives the same bytes on each run, so a failing length or offset can be
    // reproduced.
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng());
    }
    return bytes;
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        // toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

TEST(MD5, Rfc1321TestSuite)
{
    struct Case
    {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigestOf(c.text), c.digest) << '"' << c.text << '"';
    }
}

TEST(MD5, EveryLengthAroundThePaddingBoundaries)
{
    // 55/56 and 119/120 change the padding; 63/64/65 cross a block.
    const std::string data = RandomBytes(300, 1);
    // Padding adds one marker byte and an eight-byte length: 55 + 9 = 64 still fits one block,
    // while 56 spills into a second. The same happens at 119 + 9 = 128.
    for (size_t n = 0; n <= data.size(); ++n) {
        const std::string bytes = data.substr(0, n);
        ASSERT_EQ(DigestOf(bytes), Reference(bytes)) << "length " << n;
    }
}

TEST(MD5, PiecesGiveTheSameDigestAsOneUpdate)
{
    const std::string block = RandomBytes(64, 2);
    MD5 pieces;
    pieces.Update(block.data(), 1);
    pieces.Update(block.data() + 1, 13);
    // 1 + 13 + 50 = 64, so the last piece exactly completes a block that two earlier calls left
    // partly filled.
    pieces.Update(block.data() + 14, 50);
    EXPECT_EQ(DigestOf(pieces), DigestOf(block));

    // Random piece sizes over a larger input, with empty updates between them.
    const std::string data = RandomBytes(1 << 20, 3);
    std::mt19937 rng(4);
    MD5 md5;
    size_t at = 0;
    while (at < data.size()) {
        // The minimum keeps the last piece inside the data. A draw of 0 is possible and just
        // repeats the loop.
        const size_t n = std::min<size_t>(rng() % 300, data.size() - at);
        md5.Update(data.data() + at, n);
        md5.Update(data.data(), 0);
        at += n;
    }
    EXPECT_EQ(DigestOf(md5), Reference(data));
    EXPECT_EQ(DigestOf(data), Reference(data));
}

TEST(MD5, UnalignedInputIsDigestedFromWhereItStarts)
{
    const std::string data = RandomBytes(1000, 5);
    // Offsets 1 to 7 cover each misalignment against an eight-byte boundary, and 640 bytes are ten
    // whole blocks.
    for (size_t offset = 1; offset < 8; ++offset) {
        MD5 md5;
        md5.Update(data.data() + offset, 640);
        EXPECT_EQ(DigestOf(md5), Reference(data.substr(offset, 640))) << offset;
    }
}

TEST(MD5, AddCharAndAddIntFeedLittleEndianBytes)
{
    MD5 chars;
    // 0x141 loses its upper bits and becomes 0x41, the letter A; -1 becomes 0xFF.
    chars.AddChar(0x141); // only the low byte
    chars.AddChar(-1);
    chars.AddChar('z');
    EXPECT_EQ(DigestOf(chars), Reference("A\xFFz"));

    struct Case
    {
        int32_t value;
        std::string bytes;
    };
    // The lowest byte goes first. Values containing zero bytes need a string with an explicit
    // length, since a literal alone would end at the first zero.
    const Case cases[] = {
        {0x04030201, "\x01\x02\x03\x04"},
        {-1, "\xFF\xFF\xFF\xFF"},
        {0, std::string(4, '\0')},
        {std::numeric_limits<int32_t>::min(), std::string("\0\0\0\x80", 4)},
    };
    for (const Case& c : cases) {
        MD5 md5;
        md5.AddInt(c.value);
        EXPECT_EQ(DigestOf(md5), Reference(c.bytes)) << c.value;
    }
}

TEST(MD5, AddFloatFeedsThousandfoldTruncatedTowardZero)
{
    struct Case
    {
        float value;
        int32_t fed;
    };
    // 1.2345 * 1000 = 1234.5 becomes 1234 and -2000.9 becomes -2000, so rounding is toward zero on
    // both sides. The product 2147483500 is not representable as a float, so the multiplication
    // has to be done in a wider type. The next case, 2147484000, exceeds the largest 32-bit value,
    // 2147483647.
    const Case cases[] = {
        {1.2345f, 1234},
        {-0.0009f, 0},
        {-1.5f, -1500},
        {0.0f, 0},
        {-2.0009f, -2000},
        {12.25f, 12250},
        {2147483.5f, 2147483500},
        // Beyond the 32-bit range, and NaN: the value the x86 conversion gives.
        {2147484.0f, std::numeric_limits<int32_t>::min()},
        {-1e10f, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
        {std::nanf(""), std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        MD5 viaFloat;
        viaFloat.AddFloat(c.value);
        MD5 viaInt;
        viaInt.AddInt(c.fed);
        EXPECT_EQ(DigestOf(viaFloat), DigestOf(viaInt)) << c.value;
    }
}

TEST(MD5, HexDigestFeedsTheTextOncePerByte)
{
    struct Case
    {
        std::string text;
        const char* digest;
    };
    // The digest is upper case, and a text of n bytes is fed n times. An empty text feeds nothing
    // and gives the digest of empty input.
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"ab", "585ADF88CDD3693831B0748F409CE846"},        // MD5 of abab
        {"abc", "97AC82A5B825239E782D0339E2D7B910"},       // MD5 of abcabcabc
        {"Secret1", "D53387438239B87F76EAC95830495498"},   // seven times
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MD5::GetHexDigest(c.text), c.digest) << c.text;
    }
    // Zero and high bytes are fed as well; longer texts agree with the reference.
    for (const std::string& text : {std::string("a\0b", 3), std::string("\xFF\x80"), RandomBytes(100, 6)}) {
        // Builds the same input in one piece: 100 bytes repeated 100 times make 10000.
        std::string repeated;
        for (size_t i = 0; i < text.size(); ++i) {
            repeated += text;
        }
        EXPECT_EQ(MD5::GetHexDigest(text), Upper(Reference(repeated)));
    }
}
