// How many pixels of a picture inside a rectangle are white enough to be the
// glyphs of a text written white over a view.
#pragma once

#include <QImage>
#include <QRect>

namespace TestSupport {

inline int WhitePixelsIn(const QImage& image, const QRect& rect)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
        }
    }
    return count;
}

} // namespace TestSupport
