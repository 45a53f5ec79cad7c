#include "views/outlinedtext.h"

#include "components/readablecolour.h"

#include <QPainter>

namespace Vreo {
namespace Components {

namespace {

QColor OutlineOf(const QColor& colour)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ColourContrast(colour, black) >= ColourContrast(colour, white) ? black : white;
}

// Draws the text once at each of the eight pixels round its place in the
// outline's colour, then in its own.
template <typename Draw>
void Outlined(QPainter& painter, const QColor& colour, const Draw& draw)
{
    painter.setPen(OutlineOf(colour));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                draw(QPoint(dx, dy));
    painter.setPen(colour);
    draw(QPoint(0, 0));
}

} // namespace

void DrawOutlinedText(QPainter& painter, const QPoint& baseline, const QString& text, const QColor& colour)
{
    Outlined(painter, colour, [&](const QPoint& shift) { painter.drawText(baseline + shift, text); });
}

void DrawOutlinedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour)
{
    Outlined(painter, colour, [&](const QPoint& shift) { painter.drawText(rect.translated(shift), flags, text); });
}

} // namespace Components
} // namespace Vreo
