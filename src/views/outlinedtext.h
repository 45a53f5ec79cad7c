#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace Vreo {
namespace Components {

// Writes a text over a view's picture in its colour inside a one-pixel
// outline of black or white, whichever stands out of the colour more, so that
// it reads on the background, a model or a picture behind it alike: from the
// left end of its baseline, or aligned by the flags in the rectangle.
void DrawOutlinedText(QPainter& painter, const QPoint& baseline, const QString& text, const QColor& colour);
void DrawOutlinedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour);

} // namespace Components
} // namespace Vreo
