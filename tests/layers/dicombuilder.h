#pragma once

// Builds DICOM bytes by hand for the reader tests: tags, value representations
// and lengths little-endian through explicit shifts. Shares no code with the
// reader.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace LayersTest {

class DicomBuilder
{
public:
    using Bytes = std::vector<uint8_t>;

    DicomBuilder& U8(uint32_t v)
    {
        m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        return *this;
    }
    DicomBuilder& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    DicomBuilder& U32(uint32_t v) { return U16(v).U16(v >> 16); }
    DicomBuilder& Raw(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    DicomBuilder& Text(const std::string& text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The 128-byte preamble and "DICM".
    DicomBuilder& Preamble() { return Raw(Bytes(128, 0)).Text("DICM"); }
    DicomBuilder& Tag(uint16_t group, uint16_t element) { return U16(group).U16(element); }

    // An explicit element; OB, OD, OF, OL, OV, OW, SQ, SV, UC, UN, UR, UT and UV
    // take the reserved word and a 32-bit length.
    DicomBuilder& Explicit(uint16_t group, uint16_t element, const std::string& vr, const Bytes& value)
    {
        static const char* const kLong[] = {"OB", "OD", "OF", "OL", "OV", "OW", "SQ",
                                            "SV", "UC", "UN", "UR", "UT", "UV"};
        Tag(group, element).Text(vr);
        if (std::find(std::begin(kLong), std::end(kLong), vr) != std::end(kLong))
            U16(0).U32(static_cast<uint32_t>(value.size()));
        else
            U16(static_cast<uint32_t>(value.size()));
        return Raw(value);
    }
    DicomBuilder& Explicit(uint16_t group, uint16_t element, const std::string& vr, const std::string& value)
    {
        return Explicit(group, element, vr, Bytes(value.begin(), value.end()));
    }
    DicomBuilder& ExplicitUS(uint16_t group, uint16_t element, uint16_t value)
    {
        return Explicit(group, element, "US", Bytes{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
    }
    // An explicit element header of the VR with a 32-bit length and no value.
    DicomBuilder& ExplicitLong(uint16_t group, uint16_t element, const std::string& vr, uint32_t length)
    {
        return Tag(group, element).Text(vr).U16(0).U32(length);
    }
    DicomBuilder& Implicit(uint16_t group, uint16_t element, const Bytes& value)
    {
        return Tag(group, element).U32(static_cast<uint32_t>(value.size())).Raw(value);
    }
    DicomBuilder& Implicit(uint16_t group, uint16_t element, const std::string& value)
    {
        return Implicit(group, element, Bytes(value.begin(), value.end()));
    }
    DicomBuilder& Item(uint32_t length = 0xFFFFFFFFu) { return Tag(0xFFFE, 0xE000).U32(length); }
    DicomBuilder& ItemEnd() { return Tag(0xFFFE, 0xE00D).U32(0); }
    DicomBuilder& SequenceEnd() { return Tag(0xFFFE, 0xE0DD).U32(0); }
    // Transfer syntax element (group 2, explicit), padded with a zero to even length.
    DicomBuilder& TransferSyntax(std::string uid)
    {
        if (uid.size() % 2 != 0)
            uid.push_back('\0');
        return Explicit(0x0002, 0x0010, "UI", uid);
    }

    const Bytes& Get() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }

private:
    Bytes m_bytes;
};

// Little-endian 16-bit samples as bytes.
inline std::vector<uint8_t> Samples16(const std::vector<uint16_t>& samples)
{
    std::vector<uint8_t> bytes;
    for (uint16_t s : samples) {
        bytes.push_back(static_cast<uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<uint8_t>(s >> 8));
    }
    return bytes;
}

} // namespace LayersTest
