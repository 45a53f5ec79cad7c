#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace Vreo {
namespace Utils {

// Texts in the binary files, a few text conversions and the printable HTML table.
//
// Stream strings (all integers unsigned 32-bit little-endian, no padding):
//   8-bit string: length, then that many bytes as they are, no terminator (4 + length bytes);
//   wide string:  count, then that many UCS-4 code points, 4 bytes each (4 + 4 x count bytes).
// The readers check a length or count against the bytes left in the stream before
// reserving memory for it; a stream that cannot tell its size is read in bounded pieces.
// A wide string value that is not a Unicode scalar value (a surrogate, or above
// U+10FFFF) is read and written as U+FFFD, so the framing of the stream stays intact.
namespace StringUtils {

// Reads the length and continues as the overload below. False (logged) on any failure.
bool ReadStringFromStream(std::istream& stream, std::wstring& out);
// Reads length bytes; the text ends at its first zero byte and is converted from the
// local 8-bit code page. All length bytes are consumed.
bool ReadStringFromStream(std::istream& stream, uint32_t length, std::wstring& out);
// Reads the length and that many bytes into out, unconverted. A failure leaves the
// stream in its failed state, which the caller tests.
void ReadString8FromStream(std::istream& stream, std::string& out);
// Reads the count and the code points. False (logged) when they cannot be read.
bool ReadWStringFromStream(std::istream& stream, std::wstring& out);

// The writers' failures show in the stream's state; they return false only for a text
// whose length does not fit the 32-bit length field (nothing is written then).
bool WriteString8ToStream(std::ostream& stream, const std::string& text);
bool WriteWStringToStream(std::ostream& stream, const std::wstring& text);

// Exactly the number of bytes that the writers above put into the stream.
int GetStringStreamSize(const std::string& text);
int GetWStringStreamSize(const std::wstring& text);

// The text up to its first zero byte, converted from the local 8-bit code page.
std::wstring FromLocal8Bit(const std::string& text);
// UTF-8 of the text up to its first zero character.
std::string ToUtf8(const std::wstring& text);
// Fixed notation with exactly `decimals` digits after the separator of the default QLocale; UTF-8.
std::string FloatToString(float value, int decimals);
// Local time as "year_month_day_hour_minute_second_" without leading zeros, e.g. 2026_3_4_9_5_7_.
std::wstring GetTimestamp();

// HTML table builder on one process-wide buffer (GUI thread only, one table at a time).
// Texts are inserted without escaping.
void HtmlBeginTable();
void HtmlBeginRow();
void HtmlAddHeaderCell(const std::wstring& text);
void HtmlAddCell(const std::wstring& text, bool bold);
void HtmlEndRow();
void HtmlEndTable();
std::wstring HtmlGetTable();

} // namespace StringUtils

// StringUtils::FloatToString as a wide string.
std::wstring FloatToWString(float value, int decimals);

} // namespace Utils
} // namespace Vreo
