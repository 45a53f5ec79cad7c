/*
 * Puts Unicode code points into wide strings, counts them there, and measures what a stream has
 * left by seeking on its buffer. The string code follows the width of wchar_t: 32-bit units hold a
 * code point each, 16-bit units need surrogate pairs above U+FFFF.
 */
#include "utils/codepoints.h"

#include <cwchar>

namespace Vreo {
namespace Utils {

int AppendCodePoint(std::wstring& out, uint32_t codePoint)
{
    if (!IsScalarValue(codePoint)) {
        codePoint = kReplacementCharacter;
    }
#if WCHAR_MAX > 0xFFFF
    out.push_back(static_cast<wchar_t>(codePoint));
#else
    if (codePoint > 0xFFFF) {
        // U+1F600 leaves v = 0xF600: the high ten bits 0x3D give 0xD83D, the low ten bits 0x200
        // give 0xDE00.
        const uint32_t v = codePoint - 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (v & 0x3FF)));
    } else {
        out.push_back(static_cast<wchar_t>(codePoint));
    }
#endif
    return codePoint > 0xFFFF ? 2 : 1;
}

uint64_t CodePointCount(const std::wstring& text)
{
#if WCHAR_MAX > 0xFFFF
    return text.size();
#else
    uint64_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t unit = static_cast<uint16_t>(text[i]);
        // Only a high unit followed by a low one is skipped as a pair; a lone surrogate counts as
        // one.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size()) {
            const uint32_t low = static_cast<uint16_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++i;
            }
        }
        ++count;
    }
    return count;
#endif
}

uint64_t StreamBytesLeft(std::istream& stream)
{
    std::streambuf* buffer = stream.rdbuf();
    if (buffer == nullptr || !stream.good()) {
        return kUnknownStreamSize;
    }
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(std::streamoff(-1))) {
        return kUnknownStreamSize;
    }
    const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    if (buffer->pubseekpos(here, std::ios::in) != here) {
        // The position is lost: nothing further can be read in step with the format.
        stream.setstate(std::ios::badbit);
        return 0;
    }
    // Tested after the position is restored, so a failed end seek leaves the stream usable.
    if (end == std::streampos(std::streamoff(-1)) || end < here) {
        return kUnknownStreamSize;
    }
    return static_cast<uint64_t>(end - here);
}

} // namespace Utils
} // namespace Vreo
