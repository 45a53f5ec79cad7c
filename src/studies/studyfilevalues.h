#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Studies {

// Value encodings of the study file (and of the model file): little-endian, no padding,
// no alignment.
//
//   u32, i32     4    u16, i16   2    byte, bool   1    float  4    double  8
//   WString      u32 count n, then n UCS-4 code units (4 + 4n bytes)
//   String8      u32 length n, then n bytes as they are
//   LocalString  u32 length n, then n bytes in the local 8-bit code page; the text ends
//                at the first zero byte
//   Point        three floats x, y, z (12)
//   Matrix       sixteen doubles in the element order of Math::Matrix (128)
//   PackedColor  u32 r | g << 8 | b << 16 | a << 24, each channel x 255 truncated
//
// Chunk lengths are computed before the payload is written. Every size below is the
// number of bytes its writer puts into the stream, with one exception that stored files
// rely on: a WString is counted as 4 + 4 x its length in UTF-16 code units, so a
// character outside the Basic Multilingual Plane is counted as 8 bytes although it is
// written as 4. The chunk readers subtract the same amount, so files and readers agree.

constexpr uint64_t kU32Size = 4;
constexpr uint64_t kI32Size = 4;
constexpr uint64_t kU16Size = 2;
constexpr uint64_t kI16Size = 2;
constexpr uint64_t kByteSize = 1;
constexpr uint64_t kBoolSize = 1;
constexpr uint64_t kFloatSize = 4;
constexpr uint64_t kDoubleSize = 8;
constexpr uint64_t kPointSize = 12;
constexpr uint64_t kMatrixSize = 128;
constexpr uint64_t kPackedColorSize = 4;

// Length of the text in UTF-16 code units: a code point above U+FFFF counts two. A value
// that is no Unicode scalar value is written as U+FFFD and counts one.
uint64_t Utf16Length(const std::wstring& text);

// The size with which a WString is counted in a chunk length (4 + 4 x UTF-16 units).
uint64_t WStringSize(const std::wstring& text);
// The bytes that writing the WString puts into the stream (4 + 4 x code points).
uint64_t WStringByteCount(const std::wstring& text);
// 4 + the text's length.
uint64_t String8Size(const std::string& text);
// 4 + the length of the text in the local 8-bit code page.
uint64_t LocalStringSize(const std::wstring& text);

// The file header: the 24-bit signature of the file kind (its first character in the
// lowest byte, as the three bytes appear in the file) and the version byte above it.
// Every save writes version 6; readers do not examine the version.
constexpr uint32_t kStudyFileVersion = 6;
constexpr uint64_t kStudyFileHeaderSize = 4;
// Identifier and length in front of every payload; not counted in the length.
constexpr uint64_t kChunkHeaderSize = 8;

// Signatures of the study file kinds that the settings' table names.
constexpr uint32_t kQztSignature = 0x605A51;  // "QZ`", the brand kind, written by every save
constexpr uint32_t kQ7sSignature = 0x533751;  // "Q7S", read
constexpr uint32_t kQzt2Signature = 0x055A51; // "QZ" 0x05, read
constexpr uint32_t k4vwSignature = 0x575634;  // "4VW", known to the settings, not a study file
constexpr uint32_t kMildSignature = 0x444C4D; // "MLD", known to the settings, not a study file

constexpr uint32_t MakeStudyFileHeader(uint32_t signature)
{
    return (signature & 0xFFFFFFu) | (kStudyFileVersion << 24);
}
constexpr uint32_t StudyFileSignature(uint32_t header)
{
    return header & 0xFFFFFFu;
}

} // namespace Studies
} // namespace Vreo
