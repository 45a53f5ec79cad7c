#pragma once

#include <QImage>
#include <QRect>

namespace TestSupport {

// How many pixels of a picture inside a rectangle the test takes.
template <typename Takes>
int PixelsIn(const QImage& image, const QRect& rect, Takes takes)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += takes(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// The pixels white enough to be the glyphs of a text written white over a view.
inline int WhitePixelsIn(const QImage& image, const QRect& rect)
{
    return PixelsIn(image, rect, [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; });
}

} // namespace TestSupport
