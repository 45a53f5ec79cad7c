/*
 * Walks the marker segments of a lossless JPEG fragment and rebuilds each sample as a prediction
 * from its neighbours plus a Huffman-coded difference. SetData comes first, then DecodeImage,
 * which alternates between Decode, reading one segment into m_frame, and the entropy-coded data
 * that follows a scan header. Both move the same m_position, so each step must leave it exactly
 * where the next one starts. The bit reader counts the zero bits it had to make up, and consuming
 * one of them fails the decode. Failure travels up as false, and the output may then hold only the
 * rows finished so far.
 */
#include "layers/jpeglosslessdecoder.h"

#include "utils/log.h"
#include "utils/resizenothrow.h"

#include <algorithm>

namespace Vreo {
namespace Layers {

// Dropping the frame makes GetFrameInfo return null until DecodeImage creates a new one.
void JpegLosslessDecoder::Reset()
{
    m_data = nullptr;
    m_count = 0;
    m_position = 0;
    m_frame.reset();
    m_output.clear();
    m_previousLine.clear();
    m_currentLine.clear();
    m_scanHeaderRead = false;
    m_bitBuffer = 0;
    m_bitCount = 0;
    m_fakeBits = 0;
}

// A null pointer counts as an empty fragment, which DecodeImage refuses. The output and frame of
// an earlier fragment stay readable until DecodeImage replaces them.
void JpegLosslessDecoder::SetData(const uint8_t* data, size_t count)
{
    m_data = data;
    m_count = data == nullptr ? 0 : count;
    m_position = 0;
}

bool JpegLosslessDecoder::ReadByte(uint8_t& out)
{
    if (m_position >= m_count)
        return false;
    out = m_data[m_position++];
    return true;
}

bool JpegLosslessDecoder::ReadWord(uint16_t& out)
{
    // The min yields 0 bytes left when m_position is past m_count, where a plain unsigned
    // subtraction would wrap to a huge number.
    if (m_count - std::min(m_count, m_position) < 2)
        return false;
    // JPEG words are big-endian: the bytes 02 58 give 0x0258, which is 600.
    out = static_cast<uint16_t>((m_data[m_position] << 8) | m_data[m_position + 1]);
    m_position += 2;
    return true;
}

bool JpegLosslessDecoder::DecodeImage()
{
    if (m_count < 2 || m_data[0] != 0xFF || m_data[1] != 0xD8)
        return false;
    m_frame = std::make_unique<JpegFrameInfo>();
    m_output.clear();
    m_position = 2;
    for (;;) {
        // Entropy-coded data follows a scan header with no marker in front of it, so the scan is
        // decoded before Decode looks for the next marker. The order of the three calls matters:
        // the first sizes the line buffers, the second fills the lookup tables, and the third uses
        // both.
        if (m_scanHeaderRead) {
            m_scanHeaderRead = false;
            if (!PrepareScan() || !BuildHuffmanTables() || !DecodeScan())
                return false;
        }
        if (!Decode())
            return false;
        // Only a segment that ends exactly at the fragment's end finishes the image; before the
        // end there is another segment to read.
        if (m_position == m_count)
            return true;
        if (m_position > m_count)
            return false;
    }
}

bool JpegLosslessDecoder::Decode()
{
    uint8_t byte = 0;
    if (!ReadByte(byte) || byte != 0xFF)
        return false;
    // Fill bytes 0xFF may precede a marker.
    size_t markerStart = m_position - 1;
    uint8_t marker = 0;
    for (;;) {
        if (!ReadByte(marker))
            return false;
        if (marker != 0xFF)
            break;
        markerStart = m_position - 1;
    }
    uint16_t length = 0;
    size_t end = 0;
    const bool hasLength = marker == 0xC3 || marker == 0xC4 || marker == 0xDA || marker == 0xE0 || marker == 0xFE;
    if (hasLength) {
        // A segment must lie inside the fragment.
        if (!ReadWord(length) || length < 2 || m_position - 2 + length > m_count)
            return false;
        // The length includes its own two bytes. With the length word at offset 20 and a length of
        // 17, m_position is now 22 and end becomes 37, one past the segment.
        end = m_position - 2 + length;
    }
    switch (marker) {
    case 0xC3:
        return ReadFrameHeader(end);
    case 0xC4:
        return ReadHuffmanTables(end);
    case 0xDA:
        m_scanHeaderRead = ReadScanHeader(end);
        return m_scanHeaderRead;
    case 0xD9:
        // An end marker at an odd offset is followed by one padding byte that makes the fragment's
        // length even. A marker at 101 covers 101 and 102, the padding is at 103 and m_position
        // ends at 104; a marker at 100 ends at 102 without padding.
        if ((markerStart & 1u) != 0)
            ++m_position;
        return true;
    case 0xE0:
    case 0xFE:
        m_position = end;
        return true;
    default:
        Log("Decode() - unsoported StartOfFrame type ");
        return false;
    }
}

// Steps back over the length word that Decode has consumed and reads it again, so that it can be
// checked against the component count: one component needs 8 + 3 * 1 = 11.
bool JpegLosslessDecoder::ReadFrameHeader(size_t end)
{
    JpegFrameInfo& frame = *m_frame;
    m_position -= 2;
    uint16_t length = 0;
    uint8_t precision = 0;
    uint16_t lines = 0;
    uint16_t samples = 0;
    uint8_t count = 0;
    if (!ReadWord(length) || !ReadByte(precision) || !ReadWord(lines) || !ReadWord(samples) || !ReadByte(count))
        return false;
    if (length != 8 + 3 * count || precision < 2 || precision > 16)
        return false;
    frame.precision = precision;
    frame.lines = lines;
    frame.samplesPerLine = samples;
    frame.components.assign(count, JpegComponent());
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t sampling = 0;
        uint8_t quantisation = 0;
        JpegComponent& component = frame.components[i];
        if (!ReadByte(component.identifier) || !ReadByte(sampling) || !ReadByte(quantisation))
            return false;
        // A scan header names components by identifier; the index lets it store their position in
        // this list instead.
        component.index = i;
        component.horizontalSampling = static_cast<uint8_t>(sampling >> 4);
        component.verticalSampling = static_cast<uint8_t>(sampling & 15);
    }
    return m_position == end;
}

// One segment may carry several tables back to back, hence the loop up to end. A new definition
// for a destination replaces the old one as a whole, including its derived decoding tables.
bool JpegLosslessDecoder::ReadHuffmanTables(size_t end)
{
    while (m_position < end) {
        uint8_t classAndDestination = 0;
        if (!ReadByte(classAndDestination))
            return false;
        const int tableClass = classAndDestination >> 4;
        const int destination = classAndDestination & 15;
        if (destination > 3)
            return false;
        uint8_t counts[17] = {};
        int total = 0;
        for (int l = 1; l <= 16; ++l) {
            if (m_position >= end)
                return false;
            counts[l] = m_data[m_position++];
            total += counts[l];
        }
        if (total > 256)
            break;
        if (end - m_position < static_cast<size_t>(total))
            return false;
        // Only class 0 tables, the ones that code differences, are kept. The values of other
        // classes are stepped over so that the next table is found.
        if (tableClass == 0) {
            JpegHuffmanTable& table = m_frame->tables[destination];
            table = JpegHuffmanTable();
            table.defined = true;
            std::copy(counts, counts + 17, table.counts);
            std::copy(m_data + m_position, m_data + m_position + total, table.values);
        }
        m_position += static_cast<size_t>(total);
    }
    m_position = end;
    return true;
}

// Needs a frame header before it: without one the component list is empty, the identifier search
// finds nothing and the scan is refused.
bool JpegLosslessDecoder::ReadScanHeader(size_t end)
{
    JpegFrameInfo& frame = *m_frame;
    m_position -= 2;
    uint16_t length = 0;
    uint8_t count = 0;
    if (!ReadWord(length) || !ReadByte(count))
        return false;
    if (count < 1 || count > 4 || length != 6 + 2 * count)
        return false;
    frame.scanComponentCount = count;
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t identifier = 0;
        uint8_t selector = 0;
        if (!ReadByte(identifier) || !ReadByte(selector))
            return false;
        const auto found = std::find_if(frame.components.begin(), frame.components.end(),
                                        [identifier](const JpegComponent& c) { return c.identifier == identifier; });
        if (found == frame.components.end() || (selector >> 4) > 3)
            return false;
        found->tableSelector = static_cast<uint8_t>(selector >> 4);
        frame.scanComponents[i] = found->index;
    }
    uint8_t ss = 0;
    uint8_t se = 0;
    uint8_t approximation = 0;
    if (!ReadByte(ss) || !ReadByte(se) || !ReadByte(approximation))
        return false;
    // In lossless mode the field that otherwise starts the spectral selection holds the predictor
    // number, and the low four bits of the last byte hold the point transform.
    frame.predictor = ss;
    frame.pointTransform = approximation & 15u;
    // 2^(P - Pt - 1) predicts the first sample.
    if (frame.precision == 0 || frame.pointTransform >= frame.precision)
        return false;
    return m_position == end;
}

// The row decoders take one sample per column, so subsampled components are refused.
bool JpegLosslessDecoder::PrepareScan()
{
    JpegFrameInfo& frame = *m_frame;
    for (const JpegComponent& component : frame.components) {
        if (component.horizontalSampling != 1 || component.verticalSampling != 1)
            return false;
    }
    if (frame.scanComponentCount < 1 || frame.scanComponentCount > 4)
        return false;
    return Utils::ResizeNoThrow(m_previousLine, frame.samplesPerLine)
           && Utils::ResizeNoThrow(m_currentLine, frame.samplesPerLine);
}

// Codes of one length are consecutive, and the next length starts at the following code doubled.
// With one code of length 2 and five of length 3, the first gets code 0; length 3 then starts at
// (0 + 1) * 2 = 2, so minCode is 2, maxCode is 6 and valuePointer is 1.
bool JpegLosslessDecoder::BuildHuffmanTables()
{
    JpegFrameInfo& frame = *m_frame;
    for (uint32_t i = 0; i < frame.scanComponentCount; ++i) {
        JpegHuffmanTable& table = frame.tables[frame.components[frame.scanComponents[i]].tableSelector];
        if (!table.defined)
            return false;
        // T.81 Annex C code generation, with codes checked to fit their lengths.
        std::fill(std::begin(table.lookLength), std::end(table.lookLength), uint8_t(0));
        int32_t code = 0;
        int k = 0;
        for (int l = 1; l <= 16; ++l) {
            table.valuePointer[l] = k;
            table.minCode[l] = code;
            for (int n = 0; n < table.counts[l]; ++n) {
                // Also keeps the lookup writes in bounds: a third code of length 1 would be 2, and
                // its first entry 2 << 7 = 256 lies outside the table.
                if (code >= (1 << l))
                    return false;
                if (l <= 8) {
                    // A short code owns every 8-bit prefix that begins with it: code 2 of length 3
                    // fills entries 64 to 95.
                    const int first = code << (8 - l);
                    const int last = first + (1 << (8 - l));
                    for (int e = first; e < last; ++e) {
                        table.lookLength[e] = static_cast<uint8_t>(l);
                        table.lookSymbol[e] = table.values[k];
                    }
                }
                ++code;
                ++k;
            }
            // With -1 a length without codes can never match, because DecodeHuffman moves on while
            // the code is larger than maxCode.
            table.maxCode[l] = table.counts[l] != 0 ? code - 1 : -1;
            code <<= 1;
        }
        table.maxCode[17] = INT32_MAX;
    }
    return true;
}

void JpegLosslessDecoder::FillBits()
{
    // At least 57 bits: a code and its extra bits without another fill.
    while (m_bitCount < 57) {
        uint32_t byte = 0;
        // Once a zero byte has been made up no real byte may follow, since the checks on
        // m_fakeBits rely on the made-up bits being the last ones in the buffer.
        if (m_fakeBits == 0 && m_position < m_count) {
            byte = m_data[m_position];
            if (byte == 0xFF) {
                // Fill bytes 0xFF, then 00 (a stuffed FF) or a marker.
                size_t next = m_position + 1;
                while (next < m_count && m_data[next] == 0xFF)
                    ++next;
                if (next < m_count && m_data[next] == 0x00) {
                    m_position = next + 1;
                } else {
                    m_position = next - 1; // stays on the marker's FF
                    byte = 0;
                    m_fakeBits += 8;
                }
            } else {
                ++m_position;
            }
        } else {
            m_fakeBits += 8;
        }
        // The loop adds a byte only below 57 bits, so the count reaches at most 56 + 8 = 64 and no
        // unread bit is shifted out.
        m_bitBuffer = (m_bitBuffer << 8) | byte;
        m_bitCount += 8;
    }
}

// Looks up the next 8 bits first. If no short code matches, it takes 9 bits and widens the code
// one bit at a time until it is no larger than the largest code of that length.
bool JpegLosslessDecoder::DecodeHuffman(const JpegHuffmanTable& table, int& symbol)
{
    if (m_bitCount < 16)
        FillBits();
    const uint32_t look = (m_bitBuffer >> (m_bitCount - 8)) & 0xFFu;
    int length = table.lookLength[look];
    if (length != 0) {
        symbol = table.lookSymbol[look];
    } else {
        length = 9;
        int32_t code = static_cast<int32_t>((m_bitBuffer >> (m_bitCount - 9)) & 0x1FFu);
        while (length <= 16 && code > table.maxCode[length]) {
            ++length;
            if (length > 16)
                break;
            code = static_cast<int32_t>((m_bitBuffer >> (m_bitCount - length)) & ((1u << length) - 1));
        }
        if (length > 16) {
            // No code of up to 16 bits: the difference 0.
            symbol = 0;
            length = 16;
        } else {
            // With minCode 508 and valuePointer 20 for this length, code 510 selects values[22].
            const int index = table.valuePointer[length] + code - table.minCode[length];
            if (index < 0 || index > 255)
                return false;
            symbol = table.values[index];
        }
    }
    m_bitCount -= length;
    // Fewer bits left than were made up means that some made-up ones were consumed: 10 left of 16
    // made up shows that the data ran out 6 bits earlier.
    return m_bitCount >= m_fakeBits;
}

bool JpegLosslessDecoder::ReceiveBits(int count, int32_t& bits)
{
    if (count == 0) {
        bits = 0;
        return true;
    }
    if (m_bitCount < count)
        FillBits();
    bits = static_cast<int32_t>((m_bitBuffer >> (m_bitCount - count)) & ((1u << count) - 1));
    m_bitCount -= count;
    return m_bitCount >= m_fakeBits;
}

// Maps the extra bits to a signed difference; the lower half of the range is negative. For count
// 3, bits 5 stay 5, while bits 2 become 2 - 8 + 1 = -5. The count must be at least 1.
int32_t JpegLosslessDecoder::Extend(int32_t bits, int count)
{
    return bits < (1 << (count - 1)) ? bits - (1 << count) + 1 : bits;
}

// The Huffman symbol is the number of extra bits that follow. Category 16 stands for 32768 alone
// and has no extra bits.
bool JpegLosslessDecoder::DecodeDifference(const JpegHuffmanTable& table, int32_t& difference)
{
    int category = 0;
    if (!DecodeHuffman(table, category) || category > 16)
        return false;
    if (category == 0) {
        difference = 0;
    } else if (category == 16) {
        difference = 32768;
    } else {
        int32_t bits = 0;
        if (!ReceiveBits(category, bits))
            return false;
        difference = Extend(bits, category);
    }
    return true;
}

// No row lies above, so the chosen predictor is not used: the first sample is predicted as half
// the range and the others from their left neighbour. At precision 12 without point transform,
// differences -48 and 5 give 2048 - 48 = 2000 and then 2005.
bool JpegLosslessDecoder::DecodeFirstLine(const JpegHuffmanTable& table)
{
    const JpegFrameInfo& frame = *m_frame;
    int32_t predicted = 1 << (frame.precision - frame.pointTransform - 1);
    for (uint32_t x = 0; x < frame.samplesPerLine; ++x) {
        int32_t difference = 0;
        if (!DecodeDifference(table, difference))
            return false;
        m_currentLine[x] = static_cast<uint16_t>(predicted + difference);
        predicted = m_currentLine[x];
    }
    return true;
}

bool JpegLosslessDecoder::DecodeLine(const JpegHuffmanTable& table)
{
    const JpegFrameInfo& frame = *m_frame;
    const uint16_t* above = m_previousLine.data();
    uint16_t* line = m_currentLine.data();
    for (uint32_t x = 0; x < frame.samplesPerLine; ++x) {
        int32_t predicted = 0;
        // The first column has no left neighbour and is predicted from the sample above, whatever
        // the predictor.
        if (x == 0) {
            predicted = above[0];
        } else {
            const int32_t a = line[x - 1];
            const int32_t b = above[x];
            const int32_t c = above[x - 1];
            // a is left, b above and c above left. For a = 100, b = 104, c = 98, predictor 4 gives
            // 106, 5 gives 103, 6 gives 105 and 7 gives 102.
            switch (frame.predictor) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = c; break;
            case 4: predicted = a + b - c; break;
            case 5: predicted = a + ((b - c) >> 1); break;
            case 6: predicted = b + ((a - c) >> 1); break;
            case 7: predicted = (a + b) >> 1; break;
            default: predicted = 0; break;
            }
        }
        int32_t difference = 0;
        if (!DecodeDifference(table, difference))
            return false;
        // The cast keeps the sum modulo 65536, which is how a difference of 32768 fits any
        // prediction.
        line[x] = static_cast<uint16_t>(predicted + difference);
    }
    return true;
}

// Only the output gets the shift. The swapped-in previous line stays unshifted, because the next
// row's predictions work on the values before the point transform.
void JpegLosslessDecoder::OutputLine()
{
    const uint32_t shift = m_frame->pointTransform;
    const size_t first = m_output.size();
    m_output.resize(first + m_currentLine.size());
    uint16_t* out = m_output.data() + first;
    const uint16_t* in = m_currentLine.data();
    for (size_t i = 0; i < m_currentLine.size(); ++i)
        out[i] = static_cast<uint16_t>(in[i] << shift);
    m_previousLine.swap(m_currentLine);
}

bool JpegLosslessDecoder::DecodeScan()
{
    const JpegFrameInfo& frame = *m_frame;
    if (frame.scanComponentCount != 1)
        return false;
    const JpegHuffmanTable& table = frame.tables[frame.components[frame.scanComponents[0]].tableSelector];
    m_bitBuffer = 0;
    m_bitCount = 0;
    m_fakeBits = 0;
    try {
        // Each sample takes at least one bit, so the fragment cannot hold more than m_count * 8
        // samples. A header claiming 65535 x 65535 on 1000 bytes reserves 8000 samples, not four
        // billion.
        m_output.reserve(m_output.size() + std::min<size_t>(static_cast<size_t>(frame.samplesPerLine) * frame.lines,
                                                             m_count * 8));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (uint32_t y = 0; y < frame.lines; ++y) {
        if (!(y == 0 ? DecodeFirstLine(table) : DecodeLine(table)))
            return false;
        try {
            OutputLine();
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    // Bits left over from the last byte are padding; the next marker is read bytewise from
    // m_position.
    m_bitBuffer = 0;
    m_bitCount = 0;
    m_fakeBits = 0;
    return true;
}

} // namespace Layers
} // namespace Vreo
