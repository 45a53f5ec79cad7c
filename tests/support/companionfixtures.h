#pragma once

// Companion files of the kinds a mesh or a picture names: small PNG images, a
// PNG whose header claims a huge size, and sparse files of any length (they
// take no room on the disk).

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <zlib.h>

#include <cstdint>

namespace TestSupport {

// A PNG of width x height pixels, each column a shade of red.
inline QByteArray PngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, qRgb(40 * x % 256, 20, 200));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small PNG whose header (with a right checksum) says width x height.
inline QByteArray PngClaiming(uint32_t width, uint32_t height)
{
    QByteArray bytes = PngBytes(2, 2);
    // Signature (8), IHDR length (4) and type (4), then width and height.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        bytes[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData() + 12), 17);
    for (int i = 0; i < 4; ++i) {
        bytes[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    }
    return bytes;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file of size zero bytes that takes no room on the disk.
inline bool WriteSparse(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

} // namespace TestSupport
