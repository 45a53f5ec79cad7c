// How well a text reads on what is behind it: the contrast of two colours
// (the WCAG ratio of their relative luminances) and the colour behind a text
// in a grab.
#pragma once

#include "components/widgets/readablecolour.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <map>

namespace TextContrast {

inline double Contrast(const QColor& a, const QColor& b)
{
    return Vreo::Components::ColourContrast(a, b);
}

// The most frequent colour of the grab inside the rectangle.
inline QColor Behind(const QImage& grab, const QRect& rect)
{
    std::map<QRgb, int> counts;
    const QRect r = rect.intersected(grab.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[grab.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto& entry : counts) {
        if (entry.second > most) {
            most = entry.second;
            best = entry.first;
        }
    }
    return QColor(best);
}

// How the drawing inside the rectangle of a grab stands out of what is behind
// it, measured on the pixels: the most frequent colour is the background, the
// pixel furthest from it in contrast the core of the glyphs.
struct Glyphs
{
    QColor glyph;
    QColor behind;
    double contrast = 1.0;
};

inline Glyphs MeasureGlyphs(const QImage& grab, const QRect& rect)
{
    Glyphs found;
    const QRect r = rect.intersected(grab.rect());
    if (r.isEmpty())
        return found;
    found.behind = Behind(grab, r);
    found.glyph = found.behind;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor pixel(grab.pixel(x, y) | 0xff000000u);
            const double ratio = Contrast(pixel, found.behind);
            if (ratio > found.contrast) {
                found.contrast = ratio;
                found.glyph = pixel;
            }
        }
    return found;
}

} // namespace TextContrast
