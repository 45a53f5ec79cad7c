#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace Vreo {
namespace Components {

// Writes a text over a view's picture in its colour on a plate of the view's
// background (white on a white page) inside a one-pixel outline (black, or
// white on a light background), so that a text that reads on the background
// reads on a model or a picture behind it too: from the left end of its
// baseline, or aligned by the flags in the rectangle.
void DrawOutlinedText(QPainter& painter, const QPoint& baseline, const QString& text, const QColor& colour);
void DrawOutlinedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour);

} // namespace Components
} // namespace Vreo
