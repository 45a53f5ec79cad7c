#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace TestSupport {

// Where a point of a picture whose own size is the widget's size hint shows
// in the widget, which scales the picture down to its width.
inline QPoint Shown(const QWidget* widget, const QPoint& point)
{
    const double scale = std::min(1.0, double(widget->width()) / widget->sizeHint().width());
    return (QPointF(point) * scale).toPoint();
}

} // namespace TestSupport
