/*
 * Computes the size of each text encoding before anything is written, so that a chunk length can
 * be fixed in advance. A WString has two sizes, one for chunk lengths and one for the stream.
 */
#include "studies/studyfilevalues.h"

#include "utils/codepoints.h"

#include <QByteArray>
#include <QString>

#include <cwchar>

namespace Vreo {
namespace Studies {

using Utils::CodePointCount;
using Utils::IsScalarValue;

uint64_t Utf16Length(const std::wstring& text)
{
#if WCHAR_MAX > 0xFFFF
    uint64_t units = 0;
    for (const wchar_t c : text) {
        const uint32_t codePoint = static_cast<uint32_t>(c);
        // With 32-bit wchar_t, the single character U+1F600 gives 2 units: WStringSize returns 12,
        // WStringByteCount 8.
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
