// How well a text reads on what is behind it: the contrast of two colours
// (the WCAG ratio of their relative luminances) and the colour behind a text
// in a grab.
#pragma once

#include "components/readablecolour.h"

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

} // namespace TextContrast
