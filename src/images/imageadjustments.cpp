// The picture adjustments: brightness, contrast and gamma through tables.
#include "images/imageadjustments.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vreo {
namespace Images {

namespace {

using Table = std::array<uint8_t, 256>;

int Clamp(int value)
{
    return std::max(0, std::min(255, value));
}

// Works in integers that truncate toward zero. Brightness 10 adds 10 * 255 / 100 = 25, so 100
// becomes 125. Contrast 150 takes 200 to 150 * 73 / 100 + 127 = 236, while 127 stays put at any
// contrast.
int Map(int x, int32_t value, int32_t kind)
{
    switch (kind) {
    case 0:
        return Clamp(x + value * 255 / 100);
    case 1:
        return Clamp(value * (x - 127) / 100 + 127);
    case 2: {
        // Gamma 200 gives the exponent 0.5, so 64 becomes 127; values above 100 brighten, those
        // between 0 and 100 darken. The negated test below also catches NaN, which keeps the cast
        // to int within range.
        const double mapped = 255.0 * std::pow(x / 255.0, 100.0 / value);
        // A negative value sends 0 to infinity.
        if (!(mapped < 255.0))
            return 255;
        return Clamp(static_cast<int>(std::trunc(mapped)));
    }
    default:
        return x;
    }
}

Table Identity()
{
    Table t{};
    for (int x = 0; x < 256; ++x)
        t[static_cast<size_t>(x)] = static_cast<uint8_t>(x);
    return t;
}

// t then the adjustment of the kind.
void Compose(Table& t, int32_t value, int32_t kind)
{
    // Maps the current entry and not its index, so adjustments chain, with the same rounding and
    // clamping between steps as separate passes would have.
    for (uint8_t& entry : t)
        entry = static_cast<uint8_t>(Map(entry, value, kind));
}

QImage Apply(const QImage& picture, const Table& t)
{
    if (picture.colorCount() > 0) {
        QImage result = picture.copy();
        QVector<QRgb> table = result.colorTable();
        for (QRgb& c : table)
            c = qRgba(t[qRed(c)], t[qGreen(c)], t[qBlue(c)], 255);
        result.setColorTable(table);
        return result;
    }
    // The QRgb access below needs 32-bit pixels whose colours are not premultiplied by alpha.
    // Alpha goes through the table as well: brightness -10 takes an opaque 255 to 230.
    QImage result = picture.format() == QImage::Format_ARGB32 ? picture.copy()
                                                               : picture.convertToFormat(QImage::Format_ARGB32);
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(t[qRed(c)], t[qGreen(c)], t[qBlue(c)], t[qAlpha(c)]);
        }
    }
    return result;
}

} // namespace

QImage AdjustImage(const QImage& picture, int32_t value, int32_t kind)
{
    Table t = Identity();
    Compose(t, value, kind);
    return Apply(picture, t);
}

QImage AdjustBrightness(const QImage& picture, int32_t value)
{
    // The neutral value returns a deep copy in the picture's own format, whereas other values may
    // convert it to ARGB32.
    return value == 0 ? picture.copy() : AdjustImage(picture, value, 0);
}

QImage AdjustContrast(const QImage& picture, int32_t value)
{
    return value == 100 ? picture.copy() : AdjustImage(picture, value, 1);
}

QImage AdjustGamma(const QImage& picture, int32_t value)
{
    return value == 100 ? picture.copy() : AdjustImage(picture, value, 2);
}

QImage AdjustAll(const QImage& picture, int32_t brightness, int32_t contrast, int32_t gamma)
{
    if (brightness == 0 && contrast == 100 && gamma == 100)
        return picture.copy();
    // Each step maps every channel by a table, so the three compose into one.
    Table t = Identity();
    // The order matters. With brightness 10 and contrast 200, an entry of 100 goes to 125 and then
    // 123; contrast first would give 73 and then 98.
    if (brightness != 0)
        Compose(t, brightness, 0);
    if (contrast != 100)
        Compose(t, contrast, 1);
    if (gamma != 100)
        Compose(t, gamma, 2);
    return Apply(picture, t);
}

} // namespace Images
} // namespace Vreo
