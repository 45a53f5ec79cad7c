/*
 * Decodes the field types of a payload from little-endian bytes: flags, texts, points, matrices,
 * colours and arrays. Sizes are checked against the chunk limit and the file before memory is set
 * aside for them. Two budgets are shared by the reads: m_remaining follows the chunk length,
 * m_available the bytes in the file. The text readers charge m_remaining extra where the two
 * disagree. A read that returns false leaves the caller's value as it was.
 */
#include "studies/studyfilereader.h"

#include "utils/codepoints.h"
#include "utils/littleendian.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <cstdint>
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

// Only the byte 1 is true. A byte of 2 gives false here but true in ReadBoolNonZero, so the two
// cannot be swapped for a field.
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

// The text is a 32-bit count followed by one 4-byte code point per character, decoded piece by
// piece into a local string that replaces the caller's only at the end.
bool StudyFileReader::ReadWString(std::wstring& text)
{
    uint32_t count = 0;
    if (!ReadU32(count) || !TakeRecords(count, 4)) {
        return false;
    }
    std::wstring out;
    // With an unknown file size the count may promise more than the stream holds, so the string
    // then just grows as pieces arrive.
    if (m_available != kUnknownSize) {
        // The count is backed by bytes that are really there.
        try {
            out.reserve(count);
        } catch (const std::exception&) {
            return Fail(Status::MemoryError);
        }
    }
    uint64_t units16 = 0;
    // The size is a multiple of 4, as is the total, so no code point is split between two pieces.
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
    // Three characters, one of them beyond the BMP, give count 3 and units16 4, so 4 more bytes
    // are charged. The minimum keeps the unsigned budget from wrapping below zero.
    m_remaining -= std::min(counted, m_remaining);
    text.swap(out);
    return true;
}

// Appends the raw bytes to what the vector already holds. If the read fails midway, the vector is
// cut back to its former size.
bool StudyFileReader::CopyBytes(std::vector<uint8_t>& out, uint64_t size)
{
    // Checked against the limit and the file before the vector grows.
    if (!Take(size)) {
        return false;
    }
    const size_t at = out.size();
    // Guards the sum in the resize below, which could wrap where size_t is 32 bits.
    if (size > SIZE_MAX - at) {
        return Fail(Status::MemoryError);
    }
    try {
        out.resize(at + static_cast<size_t>(size));
    } catch (const std::exception&) {
        return Fail(Status::MemoryError);
    }
    if (!ReadRaw(out.data() + at, size)) {
        out.resize(at);
        return false;
    }
    return true;
}

// Appends the four bytes unchanged and also decodes them, so a caller can copy a count and act on
// it.
bool StudyFileReader::CopyU32(std::vector<uint8_t>& out, uint32_t& value)
{
    unsigned char bytes[4];
    if (!ReadRaw(bytes, 4)) {
        return false;
    }
    out.insert(out.end(), bytes, bytes + 4);
    value = Get32(bytes);
    return true;
}

// Copies a text undecoded, with its count in front, yet charges the same kind of extra bytes as
// ReadWString; otherwise m_remaining would no longer match the chunk length. On failure the count
// is removed as well.
bool StudyFileReader::CopyWString(std::vector<uint8_t>& out)
{
    const size_t at = out.size();
    uint32_t count = 0;
    if (!CopyU32(out, count) || !TakeRecords(count, 4) || !CopyBytes(out, static_cast<uint64_t>(count) * 4)) {
        out.resize(at);
        return false;
    }
    uint64_t beyondPlane = 0;
    // Starts 4 bytes in, past the copied count, which is not a character.
    for (size_t i = at + 4; i + 4 <= out.size(); i += 4) {
        const uint32_t unit = Get32(out.data() + i);
        if (Utils::IsScalarValue(unit) && unit > 0xFFFF) {
            ++beyondPlane;
        }
    }
    const uint64_t counted = 4 * beyondPlane;
    m_remaining -= std::min(counted, m_remaining);
    return true;
}

// The length counts bytes, and they are taken over without any conversion, unlike in
// ReadLocalString.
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

// For fields whose byte count is known from elsewhere; the other overload reads the count from the
// stream first. The bytes are converted from the local 8-bit encoding.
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

// Sixteen doubles of 8 bytes make the 128 bytes. They fill m in stored order, without transposing.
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

bool StudyFileReader::ReadU32Array(std::vector<uint32_t>& values, uint64_t count)
{
    std::vector<uint8_t> bytes;
    // The record check has to precede the multiplication, since count * 4 can wrap: 2^62 records
    // would come out as 0 bytes.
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

// Reads the values as 32-bit words and reinterprets their bits, so the limit checks are those of
// ReadU32Array.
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
        // Each point takes 12 bytes: point 2 begins at byte 24, with its floats at 24, 28 and 32.
        const unsigned char* p = bytes.data() + 12 * i;
        out[i] = Math::Point(FloatFromBits(Get32(p)), FloatFromBits(Get32(p + 4)), FloatFromBits(Get32(p + 8)));
    }
    points.swap(out);
    return true;
}

} // namespace Studies
} // namespace Vreo
