#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace Vreo {
namespace Utils {

// Code points of the binary files' wide strings, and the size of a stream, shared by the
// string readers and the study file reader.

constexpr uint32_t kReplacementCharacter = 0xFFFD;

inline bool IsScalarValue(uint32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Appends the code point (U+FFFD for a value that is no Unicode scalar value) and answers
// its UTF-16 length, 1 or 2.
int AppendCodePoint(std::wstring& out, uint32_t codePoint);

// The code points of the text: a surrogate pair of a 16-bit wide string is one.
uint64_t CodePointCount(const std::wstring& text);

constexpr uint64_t kUnknownStreamSize = UINT64_MAX;

// The bytes from the stream's read position to its end; kUnknownStreamSize when the
// stream cannot seek. The read position is left as it was; when it cannot be restored the
// stream is marked bad and the answer is 0.
uint64_t StreamBytesLeft(std::istream& stream);

} // namespace Utils
} // namespace Vreo
