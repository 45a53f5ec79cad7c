/*
 * Converts pixels between Qt images, 16-bit grey samples and a tightly packed byte buffer. Each
 * fill goes through Resize, which sizes the storage from the format and clears it, so a conversion
 * writes onto zeroed bytes and stops early when memory cannot be had. Rows follow one another
 * without padding: row y starts at y * width * bytes per pixel, and copies to and from Qt go row
 * by row through its scan lines.
 */
#include "layers/rgbaimagebuffer.h"

#include "layers/graybitmap.h"
#include "utils/log.h"
#include "utils/resizenothrow.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace Vreo {
namespace Layers {

uint32_t RgbaImageBuffer::GetBytesPerPixel() const
{
    switch (m_format) {
    case 0:
        return 4;
    case 2:
    case 3:
        return 2;
    default:
        return 1;
    }
}

bool RgbaImageBuffer::Resize(uint32_t width, uint32_t height)
{
    if (width != m_width || height != m_height) {
        std::vector<uint8_t> data;
        // The new bytes are obtained in a separate vector and swapped in only on success, so size
        // and pixels agree after a failure too. Width is widened first because 70000 by 70000
        // would overflow a 32-bit product.
        if (!Utils::ResizeNoThrow(data, static_cast<uint64_t>(width) * height * GetBytesPerPixel()))
            return false;
        m_data.swap(data);
        m_width = width;
        m_height = height;
    }
    std::fill(m_data.begin(), m_data.end(), uint8_t(0));
    return true;
}

void RgbaImageBuffer::FromBuffer(const RgbaImageBuffer& source)
{
    if (!Resize(source.m_width, source.m_height))
        return;
    // Formats differ in bytes per pixel, so the shorter length bounds the copy. The source must be
    // another buffer, because Resize has just cleared this one.
    const size_t count = std::min(m_data.size(), source.m_data.size());
    std::copy(source.m_data.begin(), source.m_data.begin() + static_cast<std::ptrdiff_t>(count), m_data.begin());
}

bool RgbaImageBuffer::FromQImage(const QImage& image)
{
    const int qtFormat = static_cast<int>(image.format());
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_Indexed8) {
        Log("Unsupported image format (%d)", qtFormat);
        return false;
    }
    m_format = 0;
    const auto width = static_cast<uint32_t>(std::max(0, image.width()));
    const auto height = static_cast<uint32_t>(std::max(0, image.height()));
    if (!Resize(width, height))
        return false;
    const QVector<QRgb> table = image.colorTable();
    for (uint32_t y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(static_cast<int>(y));
        uint8_t* out = m_data.data() + static_cast<size_t>(y) * width * 4;
        if (image.format() == QImage::Format_RGB32) {
            std::memcpy(out, line, static_cast<size_t>(width) * 4);
            continue;
        }
        for (uint32_t x = 0; x < width; ++x) {
            // An index past the end of the colour table becomes black instead of reading outside
            // it.
            const QRgb colour = line[x] < table.size() ? table[line[x]] : 0;
            out[4 * x + 0] = static_cast<uint8_t>(qBlue(colour));
            out[4 * x + 1] = static_cast<uint8_t>(qGreen(colour));
            out[4 * x + 2] = static_cast<uint8_t>(qRed(colour));
            out[4 * x + 3] = 255;
        }
    }
    return true;
}

bool RgbaImageBuffer::FromGrayBitmap(const GrayBitmap& bitmap, uint16_t low, uint16_t high)
{
    if (!Resize(bitmap.GetWidth(), bitmap.GetHeight()))
        return false;
    if (m_format != 0)
        return true;
    // Equal bounds would divide by zero, hence 1. With low 100 and high 300, a sample of 200 gives
    // 100 * 255 / 200 = 127. When low exceeds high, every sample takes one of the first two
    // branches and the range is not used.
    const uint32_t range = low == high ? 1u : static_cast<uint32_t>(static_cast<uint16_t>(high - low));
    const LayerSamples& samples = bitmap.GetSamples();
    for (size_t i = 0; i < samples.size(); ++i) {
        const uint16_t v = samples[i];
        uint8_t grey = 0;
        if (v < low)
            grey = 0;
        else if (v > high)
            grey = 255;
        else
            grey = static_cast<uint8_t>(static_cast<uint32_t>(v - low) * 255u / range);
        uint8_t* pixel = m_data.data() + 4 * i;
        pixel[0] = pixel[1] = pixel[2] = grey;
        pixel[3] = 255;
    }
    return true;
}

bool RgbaImageBuffer::ToQImage(QImage& image) const
{
    if (image.width() < 0 || static_cast<uint32_t>(image.width()) != m_width || image.height() < 0
        || static_cast<uint32_t>(image.height()) != m_height)
        return false;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return false;
    for (uint32_t y = 0; y < m_height; ++y) {
        uchar* line = image.scanLine(static_cast<int>(y));
        if (m_format == 0) {
            std::memcpy(line, m_data.data() + static_cast<size_t>(y) * m_width * 4, static_cast<size_t>(m_width) * 4);
        } else if (m_format == 3) {
            const uint8_t* in = m_data.data() + static_cast<size_t>(y) * m_width * 2;
            // The grey byte fills all four bytes of the pixel, so in an ARGB image the alpha
            // equals the grey.
            for (uint32_t x = 0; x < m_width; ++x)
                std::memset(line + 4 * x, in[2 * x], 4);
        }
    }
    return true;
}

} // namespace Layers
} // namespace Vreo
