#include "utils/stringutils.h"

#include "utils/codepoints.h"
#include "utils/littleendian.h"
#include "utils/log.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <climits>
#include <cwchar>
#include <new>
#include <stdexcept>

namespace Vreo {
namespace Utils {

namespace {

// Streams that cannot tell their size are read in pieces of this many bytes, so that a
// damaged length costs at most one piece of memory beyond the bytes really there.
constexpr size_t kPieceBytes = 16 * 1024;

enum class ReadResult { Ok, ReadError, MemoryError };

bool ReadUInt32(std::istream& stream, uint32_t& value)
{
    unsigned char bytes[4];
    if (!stream.read(reinterpret_cast<char*>(bytes), 4)) {
        return false;
    }
    value = Get32(bytes);
    return true;
}

void WriteUInt32(std::ostream& stream, uint32_t value)
{
    unsigned char bytes[4];
    Put32(bytes, value);
    stream.write(reinterpret_cast<const char*>(bytes), 4);
}

// Reads exactly `count` bytes into out. The count is checked against the bytes left
// before any memory is reserved for it.
ReadResult ReadBytes(std::istream& stream, uint64_t count, std::string& out)
{
    out.clear();
    const uint64_t left = StreamBytesLeft(stream);
    if (left != kUnknownStreamSize && count > left) {
        stream.setstate(std::ios::failbit);
        return ReadResult::ReadError;
    }
    if (!stream.good()) {
        stream.setstate(std::ios::failbit);
        return ReadResult::ReadError;
    }
    // With a known size the whole text is present: read it at once.
    const uint64_t piece = left != kUnknownStreamSize ? count : kPieceBytes;
    uint64_t done = 0;
    while (done < count) {
        const uint64_t n = std::min<uint64_t>(piece, count - done);
        try {
            out.resize(static_cast<size_t>(done + n));
        } catch (const std::bad_alloc&) {
            return ReadResult::MemoryError;
        } catch (const std::length_error&) {
            return ReadResult::MemoryError;
        }
        if (!stream.read(&out[static_cast<size_t>(done)], static_cast<std::streamsize>(n))) {
            return ReadResult::ReadError;
        }
        done += n;
    }
    return ReadResult::Ok;
}

// Calls f with every code point of the text: a surrogate pair of a 16-bit wide string is
// one code point; a value that is no Unicode scalar value becomes U+FFFD.
template <typename F>
void ForEachCodePoint(const std::wstring& text, F f)
{
#if WCHAR_MAX > 0xFFFF
    for (const wchar_t c : text) {
        const uint32_t codePoint = static_cast<uint32_t>(c);
        f(IsScalarValue(codePoint) ? codePoint : kReplacementCharacter);
    }
#else
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        uint32_t codePoint = static_cast<uint16_t>(text[i]);
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < size) {
            const uint32_t low = static_cast<uint16_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        f(IsScalarValue(codePoint) ? codePoint : kReplacementCharacter);
    }
#endif
}

// Fixed notation in the default QLocale.
QString FormatFixed(float value, int decimals)
{
    return QLocale().toString(static_cast<double>(value), 'f', decimals);
}

std::wstring& HtmlBuffer()
{
    static std::wstring buffer;
    return buffer;
}

} // namespace

namespace StringUtils {

bool ReadStringFromStream(std::istream& stream, std::wstring& out)
{
    uint32_t length = 0;
    if (!ReadUInt32(stream, length)) {
        Log("StringUtils::ReadStringFromStream read error");
        return false;
    }
    return ReadStringFromStream(stream, length, out);
}

bool ReadStringFromStream(std::istream& stream, uint32_t length, std::wstring& out)
{
    std::string bytes;
    switch (ReadBytes(stream, length, bytes)) {
    case ReadResult::MemoryError:
        Log("StringUtils::ReadStringFromStream memory error");
        return false;
    case ReadResult::ReadError:
        Log("StringUtils::ReadStringFromStream read error (1)");
        return false;
    case ReadResult::Ok:
        break;
    }
    out = FromLocal8Bit(bytes);
    return true;
}

void ReadString8FromStream(std::istream& stream, std::string& out)
{
    uint32_t length = 0;
    if (!ReadUInt32(stream, length)) {
        Log("StringUtils::ReadString8FromStream read error");
        return;
    }
    switch (ReadBytes(stream, length, out)) {
    case ReadResult::MemoryError:
        stream.setstate(std::ios::failbit);
        Log("StringUtils::ReadString8FromStream memory error");
        break;
    case ReadResult::ReadError:
        Log("StringUtils::ReadString8FromStream read error (1)");
        break;
    case ReadResult::Ok:
        break;
    }
}

bool ReadWStringFromStream(std::istream& stream, std::wstring& out)
{
    out.clear();
    uint32_t count = 0;
    if (!ReadUInt32(stream, count)) {
        Log("StringUtils::ReadWStringFromStream read error");
        return false;
    }
    // 64-bit: 4 x count does not fit 32 bits for counts from 2^30 on.
    const uint64_t byteCount = static_cast<uint64_t>(count) * 4;
    const uint64_t left = StreamBytesLeft(stream);
    if ((left != kUnknownStreamSize && byteCount > left) || !stream.good()) {
        stream.setstate(std::ios::failbit);
        Log("StringUtils::ReadWStringFromStream read error (1)");
        return false;
    }
    if (left != kUnknownStreamSize) {
        // The count is backed by bytes that are really there.
        try {
            out.reserve(count);
        } catch (const std::exception&) {
            Log("StringUtils::ReadWStringFromStream memory error");
            return false;
        }
    }
    unsigned char piece[kPieceBytes];
    uint64_t done = 0;
    while (done < byteCount) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(sizeof piece, byteCount - done));
        if (!stream.read(reinterpret_cast<char*>(piece), static_cast<std::streamsize>(n))) {
            Log("StringUtils::ReadWStringFromStream read error (2)");
            return false;
        }
        try {
            for (size_t i = 0; i < n; i += 4) {
                AppendCodePoint(out, Get32(piece + i));
            }
        } catch (const std::exception&) {
            Log("StringUtils::ReadWStringFromStream memory error");
            return false;
        }
        done += n;
    }
    return true;
}

bool WriteString8ToStream(std::ostream& stream, const std::string& text)
{
    if (text.size() > UINT32_MAX) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    WriteUInt32(stream, static_cast<uint32_t>(text.size()));
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    return true;
}

bool WriteWStringToStream(std::ostream& stream, const std::wstring& text)
{
    const uint64_t count = CodePointCount(text);
    if (count > UINT32_MAX) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    WriteUInt32(stream, static_cast<uint32_t>(count));
    unsigned char piece[kPieceBytes];
    size_t used = 0;
    ForEachCodePoint(text, [&](uint32_t codePoint) {
        if (used == sizeof piece) {
            stream.write(reinterpret_cast<const char*>(piece), static_cast<std::streamsize>(used));
            used = 0;
        }
        Put32(piece + used, codePoint);
        used += 4;
    });
    stream.write(reinterpret_cast<const char*>(piece), static_cast<std::streamsize>(used));
    return true;
}

int GetStringStreamSize(const std::string& text)
{
    return static_cast<int>(4 + text.size());
}

int GetWStringStreamSize(const std::wstring& text)
{
    return static_cast<int>(4 + 4 * CodePointCount(text));
}

std::wstring FromLocal8Bit(const std::string& text)
{
    const size_t end = std::min(text.find('\0'), text.size());
    return QString::fromLocal8Bit(text.data(), static_cast<int>(std::min<size_t>(end, INT_MAX))).toStdWString();
}

std::string ToUtf8(const std::wstring& text)
{
    const size_t end = std::min(text.find(L'\0'), text.size());
    return QString::fromStdWString(text.substr(0, end)).toUtf8().toStdString();
}

std::string FloatToString(float value, int decimals)
{
    return FormatFixed(value, decimals).toUtf8().toStdString();
}

std::wstring GetTimestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return QStringLiteral("%1_%2_%3_%4_%5_%6_")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second())
        .toStdWString();
}

void HtmlBeginTable()
{
    HtmlBuffer() = L"<table border='1' style='font-size:18px; background-color: white'>";
}

void HtmlBeginRow()
{
    HtmlBuffer() += L"<tr>";
}

void HtmlAddHeaderCell(const std::wstring& text)
{
    HtmlBuffer() += L"<th>" + text + L"</th>";
}

void HtmlAddCell(const std::wstring& text, bool bold)
{
    std::wstring& buffer = HtmlBuffer();
    buffer += L"<td>";
    if (bold) {
        buffer += L"<b>" + text + L"</b>";
    } else {
        buffer += text;
    }
    buffer += L"</td>";
}

void HtmlEndRow()
{
    HtmlBuffer() += L"</tr>";
}

void HtmlEndTable()
{
    HtmlBuffer() += L"</table>";
}

std::wstring HtmlGetTable()
{
    return HtmlBuffer();
}

} // namespace StringUtils

std::wstring FloatToWString(float value, int decimals)
{
    return FormatFixed(value, decimals).toStdWString();
}

} // namespace Utils
} // namespace Vreo
