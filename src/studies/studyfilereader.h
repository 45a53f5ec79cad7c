#pragma once

#include "math/color.h"
#include "math/matrix.h"
#include "math/point.h"
#include "utils/boundedreader.h"
#include "utils/codepoints.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

// Reads the values of a study file (encodings in studyfilevalues.h) from a binary stream,
// never more than a given number of bytes: the length of a chunk, or the rest of the file
// (the bounds and failure rules of Utils::BoundedReader). Remaining() counts as chunk
// lengths count: a WString by 4 + 4 x its UTF-16 length, so a text with characters
// outside the Basic Multilingual Plane uses up 4 bytes more per such character than it
// occupies.
class StudyFileReader : public Utils::BoundedReader
{
public:
    using BoundedReader::BoundedReader;

    // True only for the byte 1.
    bool ReadBool(bool& value);
    // True for any byte other than 0 (for the tables that say so).
    bool ReadBoolNonZero(bool& value);
    // UCS-4 units into the program's wide string; a unit that is no Unicode scalar value
    // becomes U+FFFD.
    bool ReadWString(std::wstring& text);
    bool ReadString8(std::string& text);
    // u32 length, then the bytes; see the overload below.
    bool ReadLocalString(std::wstring& text);
    // byteCount bytes in the local 8-bit code page; the text ends at the first zero byte
    // (all bytes are consumed).
    bool ReadLocalString(uint64_t byteCount, std::wstring& text);
    bool ReadPoint(Math::Point& point);
    bool ReadMatrix(Math::Matrix& matrix);
    // Color::FromRGBA of the u32.
    bool ReadPackedColor(Math::Color& color);

    // count values of 4 bytes each; the count is checked before the vector grows.
    bool ReadU32Array(std::vector<uint32_t>& values, uint64_t count);
    bool ReadFloatArray(std::vector<float>& values, uint64_t count);
    bool ReadPoints(std::vector<Math::Point>& points, uint64_t count);

    // The Copy readers append the bytes of a value to `out` as they stand in the file
    // (for chunks kept unread and written back byte for byte), with the checks and the
    // counting of the matching Read.
    bool CopyBytes(std::vector<uint8_t>& out, uint64_t size);
    bool CopyU32(std::vector<uint8_t>& out, uint32_t& value);
    // A WString: counted as ReadWString counts it (4 + 4 x its UTF-16 length).
    bool CopyWString(std::vector<uint8_t>& out);
};

// The bytes from the stream's read position to its end; StudyFileReader::kUnknownSize
// when the stream cannot seek. The read position is left as it was.
using Utils::StreamBytesLeft;

} // namespace Studies
} // namespace Vreo
