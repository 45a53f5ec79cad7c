#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Layers {

struct JpegComponent
{
    uint8_t identifier = 0;
    uint8_t index = 0;
    uint8_t horizontalSampling = 0;
    uint8_t verticalSampling = 0;
    uint8_t tableSelector = 0;
};

// A Huffman table of a DHT segment and its decoding tables.
struct JpegHuffmanTable
{
    bool defined = false;
    uint8_t counts[17] = {};  // codes per length 1..16
    uint8_t values[256] = {};
    int32_t minCode[17] = {};
    int32_t maxCode[18] = {};
    int32_t valuePointer[17] = {};
    // Codes of up to 8 bits: length (0: longer code) and symbol per 8-bit prefix.
    uint8_t lookLength[256] = {};
    uint8_t lookSymbol[256] = {};
};

struct JpegFrameInfo
{
    uint32_t samplesPerLine = 0;
    uint32_t lines = 0;
    uint32_t precision = 0;
    std::vector<JpegComponent> components;
    uint32_t scanComponentCount = 0;
    uint32_t scanComponents[4] = {};
    JpegHuffmanTable tables[4];
    uint32_t predictor = 0;
    uint32_t pointTransform = 0;
};

// Decodes one fragment of JPEG lossless (ITU-T T.81 process 14, Huffman
// coding, one grey component) into 16-bit samples. Reads nothing outside the
// fragment; any segment it does not handle fails the fragment.
class JpegLosslessDecoder
{
public:
    JpegLosslessDecoder() { Reset(); }

    void Reset();
    // The fragment (not owned; must outlive DecodeImage).
    void SetData(const uint8_t* data, size_t count);
    // The whole fragment; on success the output holds the image row by row,
    // each sample shifted left by the point transform.
    bool DecodeImage();
    std::vector<uint16_t>& GetOutput() { return m_output; }
    const JpegFrameInfo* GetFrameInfo() const { return m_frame.get(); }

private:
    bool Decode();
    bool ReadFrameHeader(size_t end);
    bool ReadHuffmanTables(size_t end);
    bool ReadScanHeader(size_t end);
    bool PrepareScan();
    bool BuildHuffmanTables();
    bool DecodeScan();
    bool DecodeFirstLine(const JpegHuffmanTable& table);
    bool DecodeLine(const JpegHuffmanTable& table);
    void OutputLine();
    void FillBits();
    bool DecodeHuffman(const JpegHuffmanTable& table, int& symbol);
    bool ReceiveBits(int count, int32_t& bits);
    static int32_t Extend(int32_t bits, int count);
    bool DecodeDifference(const JpegHuffmanTable& table, int32_t& difference);
    bool ReadByte(uint8_t& out);
    bool ReadWord(uint16_t& out);

    const uint8_t* m_data = nullptr; // not owned
    size_t m_count = 0;
    size_t m_position = 0;
    std::unique_ptr<JpegFrameInfo> m_frame;
    std::vector<uint16_t> m_output;
    std::vector<uint16_t> m_previousLine;
    std::vector<uint16_t> m_currentLine;
    bool m_scanHeaderRead = false;
    uint64_t m_bitBuffer = 0; // the lowest m_bitCount bits are unread
    int m_bitCount = 0;
    // Zero bits fed past a marker or the data's end, at the buffer's bottom.
    int m_fakeBits = 0;
};

} // namespace Layers
} // namespace Vreo
