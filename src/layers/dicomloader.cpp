// The element walk, value representations, sequences and kept attributes.
#include "layers/dicomloader.h"

#include "utils/log.h"
#include "utils/resizenothrow.h"

#include <QFile>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <locale>
#include <sstream>

namespace Vreo {
namespace Layers {

namespace {

// Sequences nested deeper than this fail the file (the walk recurses).
constexpr int kMaxSequenceDepth = 64;

// Built from single bytes, low byte first, so the result does not depend on the byte order of the
// machine: 10 00 gives 0x0010.
uint16_t Word(const uint8_t* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }
uint32_t DoubleWord(const uint8_t* b)
{
    // Each byte is widened before the shift, because b[3] << 24 on a promoted int could run into
    // the sign bit.
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16)
           | (static_cast<uint32_t>(b[3]) << 24);
}

// The leading decimal number of the text in the C locale; 0 when there is none.
double ParseDecimal(const std::string& text)
{
    std::istringstream in(text);
    // The stream takes the global locale when it is built; under one with a decimal comma "1.5"
    // would stop at 1.
    in.imbue(std::locale::classic());
    double value = 0.0;
    // A number too large for a double, such as "1e999", also sets the fail bit and so gives 0, not
    // infinity. Text after the number, such as padding spaces, is ignored.
    if (!(in >> value))
        return 0.0;
    return value;
}

// Clamping comes before the cast because converting a double outside the float range is undefined;
// "1e300" becomes FLT_MAX.
float ParseFloat(const std::string& text)
{
    const double value = ParseDecimal(text);
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// The leading (signed) decimal digits of the text, clamped to 32 bits.
int32_t ParseInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    // Stopping at 2^32 keeps value * 10 from overflowing 64 bits however many digits follow, yet
    // stays above INT32_MAX, so the last clamp still sees an overflow: "99999999999" ends as
    // 2147483647. "12.7" stops at the point and gives 12.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(1) << 32);
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool SameVR(const char vr[2], const char* name) { return vr[0] == name[0] && vr[1] == name[1]; }

// The representations with two reserved bytes and a 32-bit length that the walk
// reads no further than their length (OB, OW, SQ and UN have rules of their own).
bool IsPlainLongLengthVR(const char vr[2])
{
    static const char* const kLong[] = {"OD", "OF", "OL", "OV", "SV", "UC", "UR", "UT", "UV"};
    for (const char* name : kLong) {
        if (SameVR(vr, name))
            return true;
    }
    return false;
}

} // namespace

// Reads exactly count bytes or fails. pos is the walk's own record of the device position and
// moves only on success, so it must match the device on entry. The check against BytesLeft comes
// first, so a length taken from the data cannot lead to a read past the end.
bool DicomLoader::ReadBytes(QIODevice& s, uint64_t& pos, void* out, uint64_t count)
{
    if (count > BytesLeft(pos))
        return false;
    if (count == 0)
        return true;
    if (s.read(static_cast<char*>(out), static_cast<qint64>(count)) != static_cast<qint64>(count))
        return false;
    pos += count;
    return true;
}

// Seeks to an absolute place worked out from pos, under the same bounds check and the same rule
// that pos moves only on success.
bool DicomLoader::SkipBytes(QIODevice& s, uint64_t& pos, uint64_t count)
{
    if (count > BytesLeft(pos))
        return false;
    if (!s.seek(static_cast<qint64>(pos + count)))
        return false;
    pos += count;
    return true;
}

bool DicomLoader::ReadDicomFilePrefix(const std::wstring& fileName, bool headerOnlyRead)
{
    headerOnly = headerOnlyRead;
    QFile file(QString::fromStdWString(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        Log("Can not open file '%s' for reading", QString::fromStdWString(fileName).toUtf8().constData());
        return false;
    }
    return ReadDicomDevice(file, headerOnlyRead);
}

// Parses the whole device, which must be seekable, and returns true only when the walk ends
// exactly at the last byte and at least one kept attribute was read. Data cut off inside an
// element therefore fails, though fields read before the cut keep their new values.
bool DicomLoader::ReadDicomDevice(QIODevice& s, bool headerOnlyRead)
{
    headerOnly = headerOnlyRead;
    m_size = static_cast<uint64_t>(std::max<qint64>(0, s.size()));
    uint64_t pos = 0;
    char magic[4];
    if (!s.seek(0) || !ReadBytes(s, pos, magic, 4)) {
        Log("ReadDicomFilePrefix() - read error (0) ");
        return false;
    }
    // Three layouts are accepted: "DICM" at offset 0, "DICM" after a 128-byte preamble, or no
    // marker at all. With a marker the walk starts right behind it, at 4 or 132; without one it
    // goes back to 0 and takes the first bytes as a tag. Data that does not start with the marker
    // needs at least 132 bytes.
    if (std::memcmp(magic, "DICM", 4) != 0) {
        pos = 128;
        if (m_size >= 128 && !s.seek(128)) {
            Log("ReadDicomFilePrefix() - read error (1) ");
            return false;
        }
        if (m_size < 132 || !ReadBytes(s, pos, magic, 4)) {
            Log("ReadDicomFilePrefix() - read error (2) ");
            return false;
        }
        if (std::memcmp(magic, "DICM", 4) != 0) {
            if (!s.seek(0)) {
                Log("ReadDicomFilePrefix() - read error (2) ");
                return false;
            }
            pos = 0;
        }
    }
    // Only the results of the walk itself are reset here. Kept attributes such as rows and
    // imagePositions hold what the object had before the call.
    attributeFound = false;
    pixelDataOffset = 0;
    pixelDataLength = 0;
    pixelDataElements = 0;
    privatePixelData = false;
    for (;;) {
        // False at the top level, so an item or delimiter tag outside a sequence of undefined
        // length is an error.
        bool inSequence = false;
        if (!GetNextTag(s, pos, inSequence, 0))
            return false;
        if (pos == m_size)
            return attributeFound;
        if (pos > m_size)
            return false;
    }
}

// The answer steers GetNextTag: a known pair means an explicit header, while an unknown pair that
// is not two capitals is taken as the low half of an implicit 32-bit length.
bool DicomLoader::GetValueRepresentation(const char vr[2])
{
    // Every value representation of the standard; those of LongLengthVR carry two
    // reserved bytes and a 32-bit length.
    static const char* const kKnown[] = {"AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS", "LO",
                                         "LT", "OB", "OD", "OF", "OL", "OV", "OW", "PN", "SH", "SL", "SQ",
                                         "SS", "ST", "SV", "TM", "UC", "UI", "UL", "UN", "UR", "US", "UT",
                                         "UV"};
    for (const char* name : kKnown) {
        if (SameVR(vr, name))
            return true;
    }
    return false;
}

// Reads one element: tag, length and, through ReadPrivateData, its value. Explicit or implicit
// form is decided for each element from the two bytes after the tag, not from byteOrder.
// inSequence is cleared when the end of the enclosing sequence is met; depth is only passed on for
// the nesting limit.
bool DicomLoader::GetNextTag(QIODevice& s, uint64_t& pos, bool& inSequence, int depth)
{
    uint8_t b[4];
    if (!ReadBytes(s, pos, b, 2)) {
        Log("GetNextTag() - read error (0) ");
        return false;
    }
    const uint16_t group = Word(b);
    if (!ReadBytes(s, pos, b, 2)) {
        Log("GetNextTag() - read error (1) ");
        return false;
    }
    const uint16_t element = Word(b);
    if (group == 0xFFFE && (element == 0xE000 || element == 0xE00D || element == 0xE0DD)) {
        if (!inSequence) {
            Log("GetNextTag() - something is wrong in sequence - invalid ID of tag");
            return false;
        }
        // Returns with the delimiter's four length bytes still unread; ReadUndefinedSequence reads
        // them after its loop. Reading them here as well would shift everything that follows by
        // four bytes.
        if (element == 0xE0DD) {
            inSequence = false;
            return true;
        }
        // The length of an item start or item end is read and dropped. The elements inside the
        // item come through later calls, so item borders leave no trace in the kept fields.
        if (!ReadBytes(s, pos, b, 4)) {
            Log(element == 0xE00D ? "GetNextTag() - read item length error in sequence"
                                  : "GetNextTag() - read item length error");
            return false;
        }
        return true;
    }
    char vr[2];
    if (!ReadBytes(s, pos, vr, 2)) {
        Log("GetNextTag() - read error (2) ");
        return false;
    }
    uint32_t length = 0;
    if (GetValueRepresentation(vr)) {
        if (!ReadBytes(s, pos, b, 2)) {
            Log("GetNextTag() - read error (4) ");
            return false;
        }
        length = Word(b);
        if (!CheckTagLength(s, pos, vr, length))
            return false;
    } else if (IsCapital(vr[0]) && IsCapital(vr[1])) {
        Log("GetNextTag() - undefined value representation ");
        return false;
    } else {
        if (!ReadBytes(s, pos, b, 2)) {
            Log("GetNextTag() - read error (3) ");
            return false;
        }
        // Implicit form: the two bytes read as vr are the low half of the length and the next two
        // the high half, so 0A 00 00 00 gives 10. vr keeps these raw bytes, which ReadPrivateData
        // relies on.
        const uint8_t low[2] = {static_cast<uint8_t>(vr[0]), static_cast<uint8_t>(vr[1])};
        length = static_cast<uint32_t>(Word(low)) | (static_cast<uint32_t>(Word(b)) << 16);
    }
    return ReadPrivateData(s, pos, group, element, vr, length, depth);
}

// On entry length holds the 16 bits behind the representation; on return it holds the length of
// the value, with any extra header bytes consumed. Representations not named here keep their
// 16-bit length, and UN is settled later in ReadPrivateData.
bool DicomLoader::CheckTagLength(QIODevice& s, uint64_t& pos, const char vr[2], uint32_t& length)
{
    uint8_t b[4];
    if (IsPlainLongLengthVR(vr)) {
        // The two bytes read as the length were the reserved ones.
        if (!ReadBytes(s, pos, b, 4)) {
            Log("CheckTagLength() - read error (4) ");
            return false;
        }
        length = DoubleWord(b);
    } else if (SameVR(vr, "UI")) {
        // An odd length is rounded up, 17 to 18, so that the pad byte is read with the value and
        // the next tag starts in the right place. The 16-bit origin of length rules out an
        // overflow.
        if ((length & 1u) != 0)
            ++length;
    } else if (SameVR(vr, "OW")) {
        if (length == 0 || length == 4) {
            if (!ReadBytes(s, pos, b, 4)) {
                Log("CheckTagLength() - read error (0) ");
                return false;
            }
            length = DoubleWord(b);
        } else {
            length = 0;
        }
    } else if (SameVR(vr, "OB")) {
        // A zero is taken as the reserved bytes, with the 32-bit length behind it; another value
        // is kept as a 16-bit length.
        if (length == 0) {
            if (!ReadBytes(s, pos, b, 4)) {
                Log("CheckTagLength() - read error (1) ");
                return false;
            }
            length = DoubleWord(b);
        }
    } else if (SameVR(vr, "SQ")) {
        // With implicit byte order set, the 16 bits already read are the low half and two more
        // bytes give the high half: 0x0002 then 0x0001 makes 65538. Otherwise they must be zero
        // reserved bytes followed by a 32-bit length.
        if (byteOrder == kDicomImplicitLittleEndian) {
            if (!ReadBytes(s, pos, b, 2)) {
                Log("CheckTagLength() - read error (3) ");
                return false;
            }
            length = (static_cast<uint32_t>(Word(b)) << 16) | length;
        } else if (length == 0) {
            if (!ReadBytes(s, pos, b, 4)) {
                Log("CheckTagLength() - read error (2) ");
                return false;
            }
            length = DoubleWord(b);
        } else {
            Log("CheckTagLength() - sequence legth error");
            return false;
        }
    }
    return true;
}

// Sends the value to the reader for its tag, and that reader must consume exactly the value so
// that the next tag is found. Elements inside sequences of undefined length arrive here too and
// fill the same fields as top-level ones.
bool DicomLoader::ReadPrivateData(QIODevice& s, uint64_t& pos, uint16_t group, uint16_t element, const char vr[2],
                                  uint32_t length, int depth)
{
    // FF FF in place of a representation is the low half of an implicit length, as in the
    // undefined length FFFFFFFF. If the full length turns out to be defined, ReadDataSequence just
    // skips it.
    if (SameVR(vr, "SQ") || (static_cast<uint8_t>(vr[0]) == 0xFF && static_cast<uint8_t>(vr[1]) == 0xFF))
        return ReadDataSequence(s, pos, length, depth);
    if (SameVR(vr, "UN")) {
        if (length == 0) {
            uint8_t b[4];
            if (!ReadBytes(s, pos, b, 4)) {
                Log("ReadPrivateData() - read error (4) ");
                return false;
            }
            length = DoubleWord(b);
        }
        // Undefined length: a sequence of implicit little-endian items.
        if (length == kUndefinedLength)
            return ReadDataSequence(s, pos, length, depth);
        // The value is read only to move past it; this path does not set attributeFound.
        std::string dropped;
        return ReadStringData(s, pos, length, dropped);
    }
    const uint32_t tag = (static_cast<uint32_t>(group) << 16) | element;
    std::string text;
    uint16_t number = 0;
    bool ok = true;
    switch (tag) {
    case 0x00020010:
        ok = ReadTransferSyntax(s, pos, length);
        break;
    case 0x00080020:
        ok = ReadStringData(s, pos, length, studyDate);
        break;
    case 0x00080030:
        ok = ReadStringData(s, pos, length, studyTime);
        break;
    case 0x00100010:
        ok = ReadStringData(s, pos, length, patientName);
        break;
    case 0x00100030:
        ok = ReadStringData(s, pos, length, birthDate);
        break;
    case 0x00180050:
        ok = ReadStringData(s, pos, length, text);
        // Parsed even after a failed read: text is then still empty and gives 0, while ok carries
        // the failure to the caller. The other numeric cases work the same way.
        sliceThickness = ParseFloat(text);
        break;
    case 0x00180088:
        ok = ReadStringData(s, pos, length, text);
        spacingBetweenSlices = ParseFloat(text);
        break;
    case 0x0018115E:
        ok = ReadStringData(s, pos, length, doseText);
        break;
    case 0x0020000E:
        ok = ReadStringData(s, pos, length, seriesInstanceUID);
        break;
    case 0x00200013:
        ok = ReadStringData(s, pos, length, text);
        instanceNumber = ParseInteger(text);
        break;
    case 0x00200032:
        ok = ReadImagePosition(s, pos, length);
        break;
    case 0x00200037:
        ok = ReadImageOrientation(s, pos, length);
        break;
    case 0x00280004:
        // How the colour samples are laid out; not an attribute of the series.
        return ReadStringData(s, pos, length, photometricInterpretation);
    case 0x00280006:
        return ReadIntegerData(s, pos, length, planarConfiguration);
    case 0x00280002:
    case 0x00280010:
    case 0x00280011:
    case 0x00280101: {
        ok = ReadIntegerData(s, pos, length, number);
        uint16_t& field = tag == 0x00280002 ? samplesPerPixel
                          : tag == 0x00280010 ? rows
                          : tag == 0x00280011 ? columns
                                              : bitsStored;
        // The first non-zero value wins, so a later element with the same tag, for example in a
        // nested item, does not replace it.
        if (ok && field == 0)
            field = number;
        break;
    }
    case 0x00280008:
        ok = ReadStringData(s, pos, length, text);
        // Clamped before the cast, since a value outside 16 bits could not be converted reliably:
        // "120" gives 120, "-3" gives 0.
        numberOfFrames = static_cast<uint16_t>(std::clamp(ParseDecimal(text), 0.0, 65535.0));
        break;
    case 0x00280030:
        ok = ReadPixelSpacing(s, pos, length);
        break;
    case 0x00281052:
        ok = ReadStringData(s, pos, length, text);
        rescaleIntercept = ParseFloat(text);
        break;
    case 0x00281053:
        ok = ReadStringData(s, pos, length, text);
        rescaleSlope = ParseFloat(text);
        break;
    case 0x07A1100A:
        privatePixelData = true;
        ok = headerOnly ? ReadInsignificantData(s, pos, length) : ReadRLECompressedPixelData(s, pos, length);
        break;
    case 0x7FE00010:
        ++pixelDataElements;
        // pos is now at the first byte of the value. Offset and length are stored before the value
        // is read or skipped, so a header-only read has them too; with several such elements the
        // last one stays, and pixelDataElements tells how many there were.
        pixelDataOffset = pos;
        pixelDataLength = length;
        ok = headerOnly ? ReadInsignificantData(s, pos, length) : ReadPixelData(s, pos, length);
        break;
    default:
        return ReadInsignificantData(s, pos, length);
    }
    // Only cases that leave the switch by break count as a found attribute. Those that return
    // directly, like the default, cannot by themselves make ReadDicomDevice succeed.
    if (ok)
        attributeFound = true;
    return ok;
}

bool DicomLoader::ReadDataSequence(QIODevice& s, uint64_t& pos, uint32_t length, int depth)
{
    // A sequence of known length is skipped whole, so its elements never reach the kept fields and
    // need no recursion.
    if (length != kUndefinedLength) {
        if (length > BytesLeft(pos))
            return false;
        return SkipBytes(s, pos, length);
    }
    // Top-level sequences come in with depth 0, so 64 nested levels pass and the 65th fails. The
    // limit bounds the stack used by the loop of calls through ReadUndefinedSequence, GetNextTag
    // and ReadPrivateData.
    if (depth >= kMaxSequenceDepth) {
        Log("ReadDataSequence() - sequences nested too deep");
        return false;
    }
    return ReadUndefinedSequence(s, pos, depth + 1);
}

bool DicomLoader::ReadUndefinedSequence(QIODevice& s, uint64_t& pos, int depth)
{
    uint8_t b[4];
    for (int i = 0; i < 4; ++i) {
        if (!ReadBytes(s, pos, b + i, 1)) {
            Log("ReadDataSequence() - read error (%d) ", i);
            return false;
        }
    }
    // FE FF DD E0 is the tag FFFE,E0DD in file order: the sequence is empty, and only the
    // delimiter's length is left to read.
    if (b[0] == 0xFE && b[1] == 0xFF && b[2] == 0xDD && b[3] == 0xE0) {
        if (!ReadBytes(s, pos, b, 4)) {
            Log("ReadDataSequence() - read end of sequence length error");
            return false;
        }
        return true;
    }
    if (!(b[0] == 0xFE && b[1] == 0xFF && b[2] == 0x00 && b[3] == 0xE0)) {
        Log("ReadDataSequence() - read end item length error FFFE,E000 not found");
        return false;
    }
    if (!ReadBytes(s, pos, b, 4)) {
        Log("ReadDataSequence() - read item length error");
        return false;
    }
    // Local to this level, so the delimiter of a nested sequence ends only the nested loop.
    // Further items are passed over by GetNextTag in the same loop.
    bool inSequence = true;
    while (inSequence) {
        if (!GetNextTag(s, pos, inSequence, depth))
            return false;
    }
    // The length field of the delimiter, which GetNextTag left unread.
    if (!ReadBytes(s, pos, b, 4)) {
        Log("ReadDataSequence() - read end item length error");
        return false;
    }
    return true;
}

// Moves past a value without keeping it. With undefined length the value is walked as pieces of
// tag, 32-bit length and data without a representation; a piece of length 8 moves pos by 16.
bool DicomLoader::ReadInsignificantData(QIODevice& s, uint64_t& pos, uint32_t length)
{
    if (length != kUndefinedLength) {
        if (!SkipBytes(s, pos, length)) {
            Log("ReadInsignificantData() - read error (2) ");
            return false;
        }
        return true;
    }
    for (;;) {
        uint8_t b[4];
        if (!ReadBytes(s, pos, b, 2)) {
            Log("ReadInsignificantData() - read error (0) ");
            return false;
        }
        const uint16_t group = Word(b);
        if (!ReadBytes(s, pos, b, 2)) {
            Log("ReadInsignificantData() - read error (1) ");
            return false;
        }
        const uint16_t element = Word(b);
        if (!ReadBytes(s, pos, b, 4) || !SkipBytes(s, pos, DoubleWord(b))) {
            Log("ReadInsignificantData() - read error (2) ");
            return false;
        }
        // Tested after the skip, so the delimiter's own length field is already consumed when the
        // walk goes on.
        if (group == 0xFFFE && element == 0xE0DD)
            return true;
    }
}

bool DicomLoader::ReadStringData(QIODevice& s, uint64_t& pos, uint32_t length, std::string& out)
{
    // Checked before the buffer is allocated, so a wrong length cannot ask for more memory than
    // the data left could fill.
    if (length > BytesLeft(pos)) {
        Log("ReadStringData - read error (1)");
        return false;
    }
    std::vector<char> buffer;
    // The extra byte holds the terminator; adding it in 64 bits keeps a length of 0xFFFFFFFF from
    // wrapping to 0.
    if (!Utils::ResizeNoThrow(buffer, static_cast<uint64_t>(length) + 1)) {
        Log("ReadStringData - memory error (0)");
        return false;
    }
    if (!ReadBytes(s, pos, buffer.data(), length)) {
        Log("ReadStringData - read error (1)");
        return false;
    }
    buffer[length] = '\0';
    // Copying as a C string cuts the text at the first zero byte. This drops zero padding, which
    // the exact comparisons in ReadTransferSyntax need; trailing spaces stay. out is untouched on
    // the failing paths above.
    out.assign(buffer.data());
    return true;
}

bool DicomLoader::ReadIntegerData(QIODevice& s, uint64_t& pos, uint32_t length, uint16_t& out)
{
    uint8_t b[2] = {0, 0};
    // At most two bytes are used and the rest is skipped, so of several values only the first
    // counts. A one-byte value fills the low byte, and an empty one gives 0.
    const uint32_t head = std::min<uint32_t>(length, 2);
    if (length > BytesLeft(pos) || !ReadBytes(s, pos, b, head) || !SkipBytes(s, pos, length - head)) {
        Log("ReadIntegerData() - read error (0) ");
        return false;
    }
    out = Word(b);
    return true;
}

bool DicomLoader::ReadImagePosition(QIODevice& s, uint64_t& pos, uint32_t length)
{
    std::string text;
    if (!ReadStringData(s, pos, length, text))
        return false;
    // The outer backslashes split the text: in "-120.5\-98\35.25" they are at 6 and 10, so y is
    // the 3 characters from 7. Fewer than two backslashes fail the whole walk.
    const size_t first = text.find('\\');
    const size_t last = text.rfind('\\');
    if (first == std::string::npos || first == last) {
        Log("ReadImagePosition() - not found '' character");
        return false;
    }
    // Appended, so the index used by GetImagePositionX and its siblings follows the order of the
    // elements in the data.
    imagePositions.emplace_back(ParseFloat(text.substr(0, first)), ParseFloat(text.substr(first + 1, last - first - 1)),
                                ParseFloat(text.substr(last + 1)));
    return true;
}

bool DicomLoader::ReadPixelSpacing(QIODevice& s, uint64_t& pos, uint32_t length)
{
    std::string text;
    if (!ReadStringData(s, pos, length, text))
        return false;
    const size_t at = text.find('\\');
    if (at == std::string::npos) {
        Log("ReadPixelSpacing() - not found '' character");
        return false;
    }
    // A missing second value, as in "0.5\", leaves both spacings as they were and is not an error.
    if (at + 1 == text.size())
        return true;
    pixelSpacing[0] = ParseFloat(text.substr(0, at));
    pixelSpacing[1] = ParseFloat(text.substr(at + 1));
    return true;
}

bool DicomLoader::ReadImageOrientation(QIODevice& s, uint64_t& pos, uint32_t length)
{
    std::string text;
    if (!ReadStringData(s, pos, length, text))
        return false;
    // Exactly six values are needed. Another count is ignored and leaves the directions unchanged,
    // whereas a malformed position stops the walk.
    if (std::count(text.begin(), text.end(), '\\') != 5)
        return true;
    float values[6];
    size_t start = 0;
    for (float& value : values) {
        const size_t end = text.find('\\', start);
        value = ParseFloat(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // After the sixth value end is npos and start wraps to 0, which is harmless because the
        // loop is over; five backslashes guarantee that this happens only there.
        start = end + 1;
    }
    rowDirection = Math::Point(values[0], values[1], values[2]);
    columnDirection = Math::Point(values[3], values[4], values[5]);
    return true;
}

// Sets how later elements and pixel data are understood. The identifier must match exactly;
// explicit big-endian is the one known syntax that stops the walk.
bool DicomLoader::ReadTransferSyntax(QIODevice& s, uint64_t& pos, uint32_t length)
{
    std::string uid;
    if (!ReadStringData(s, pos, length, uid))
        return false;
    unsupportedTransferSyntax.clear();
    if (uid == "1.2.840.10008.1.2") {
        byteOrder = kDicomImplicitLittleEndian;
        compression = kDicomNoCompression;
    } else if (uid == "1.2.840.10008.1.2.1") {
        byteOrder = kDicomExplicitLittleEndian;
        compression = kDicomNoCompression;
    } else if (uid == "1.2.840.10008.1.2.2") {
        byteOrder = kDicomExplicitBigEndian;
        compression = kDicomNoCompression;
        Log("EXPLICIT_BIG_ENDIAN - found");
        return false;
    } else if (uid == "1.2.840.10008.1.2.4.50" || uid == "1.2.840.10008.1.2.4.51") {
        byteOrder = kDicomExplicitLittleEndian;
        compression = kDicomJpegBaseline;
    } else if (uid == "1.2.840.10008.1.2.4.70") {
        // byteOrder is left as it was here and for JPEG 2000 below.
        compression = kDicomJpegLossless;
    } else if (uid == "1.2.840.10008.1.2.4.90" || uid == "1.2.840.10008.1.2.4.91") {
        compression = kDicomJpeg2000;
    } else {
        // byteOrder and compression stay unchanged on this branch. The walk goes on even for a
        // refused syntax, whose identifier is kept in unsupportedTransferSyntax.
        Log("Not found endianism tag - set default endianism");
        // Encodings whose pixel data would otherwise be taken for native samples.
        static const char* const kRefused[] = {"1.2.840.10008.1.2.5", "1.2.840.10008.1.2.4.57",
                                               "1.2.840.10008.1.2.4.80", "1.2.840.10008.1.2.4.81",
                                               "1.2.840.10008.1.2.1.99"};
        for (const char* refused : kRefused) {
            if (uid == refused)
                unsupportedTransferSyntax = uid;
        }
    }
    return true;
}

// The name is split at its first comma: "AB,CD" gives "AB" here and "CD" from GetLastName. Without
// a comma the whole text is returned here and GetLastName is empty.
std::string DicomLoader::GetFirstName() const
{
    const size_t comma = patientName.find(',');
    return comma == std::string::npos ? patientName : patientName.substr(0, comma);
}

std::string DicomLoader::GetLastName() const
{
    const size_t comma = patientName.find(',');
    return comma == std::string::npos ? std::string() : patientName.substr(comma + 1);
}

// An index past the stored positions gives 0, which a caller cannot tell from a real coordinate of
// 0; the Y and Z versions do the same.
float DicomLoader::GetImagePositionX(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].x : 0.0f;
}

float DicomLoader::GetImagePositionY(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].y : 0.0f;
}

float DicomLoader::GetImagePositionZ(unsigned index) const
{
    return index < imagePositions.size() ? imagePositions[index].z : 0.0f;
}

} // namespace Layers
} // namespace Vreo
