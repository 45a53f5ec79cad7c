#include "studies/studyfilevalues.h"

#include <QByteArray>
#include <QString>

#include <cwchar>

namespace Vreo {
namespace Studies {

namespace {

bool IsScalarValue(uint32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Code points as the stream writer sees them: a surrogate pair of a 16-bit wide string is
// one code point.
uint64_t CodePointCount(const std::wstring& text)
{
#if WCHAR_MAX > 0xFFFF
    return text.size();
#else
    uint64_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t unit = static_cast<uint16_t>(text[i]);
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

} // namespace

uint64_t Utf16Length(const std::wstring& text)
{
#if WCHAR_MAX > 0xFFFF
    uint64_t units = 0;
    for (const wchar_t c : text) {
        const uint32_t codePoint = static_cast<uint32_t>(c);
        units += (IsScalarValue(codePoint) && codePoint > 0xFFFF) ? 2 : 1;
    }
    return units;
#else
    return text.size();
#endif
}

uint64_t WStringSize(const std::wstring& text)
{
    return 4 + 4 * Utf16Length(text);
}

uint64_t WStringByteCount(const std::wstring& text)
{
    return 4 + 4 * CodePointCount(text);
}

uint64_t String8Size(const std::string& text)
{
    return 4 + static_cast<uint64_t>(text.size());
}

uint64_t LocalStringSize(const std::wstring& text)
{
    return 4 + static_cast<uint64_t>(QString::fromStdWString(text).toLocal8Bit().size());
}

} // namespace Studies
} // namespace Vreo
