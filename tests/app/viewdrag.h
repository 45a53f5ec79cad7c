// A drag in a view as a mouse makes it: the left button pressed at one pixel,
// moved there in steps (each handled before the next) and let go.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

inline void DragWithLeftButton(QWidget* view, const QPoint& from, const QPoint& to, int steps)
{
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QApplication::processEvents();
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}
