#pragma once

#include <cstdint>
#include <vector>

class QImage;

namespace Vreo {
namespace Layers {

class GrayBitmap;

// A rectangle of 8-bit pixel bytes. Formats: 0 four bytes blue, green, red,
// alpha; 1 one byte; 2 two bytes; 3 a grey byte and a second byte; any other
// value as 1.
class RgbaImageBuffer
{
public:
    explicit RgbaImageBuffer(uint32_t format = 0) : m_format(format) {}

    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    uint32_t GetFormat() const { return m_format; }
    uint32_t GetBytesPerPixel() const;
    const std::vector<uint8_t>& GetData() const { return m_data; }

    // New bytes when the size differs (false, everything kept, when they cannot
    // be had); every byte 0.
    bool Resize(uint32_t width, uint32_t height);
    // The source's size and pixels; the formats are expected to match.
    void FromBuffer(const RgbaImageBuffer& source);
    // A 32-bit RGB or an 8-bit indexed image into format 0; false (logged) for
    // any other image format.
    bool FromQImage(const QImage& image);
    // Format 0: each sample as a grey between low (0) and high (255). Other
    // formats are only resized and cleared.
    bool FromGrayBitmap(const GrayBitmap& bitmap, uint16_t low, uint16_t high);
    // Into a 32-bit image of the buffer's size; false, the image untouched, otherwise.
    bool ToQImage(QImage& image) const;

private:
    std::vector<uint8_t> m_data;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_format = 0;
};

} // namespace Layers
} // namespace Vreo
