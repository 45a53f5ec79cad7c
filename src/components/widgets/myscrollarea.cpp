/*
 * Pans the content with the mouse: a press starts the drag, moves shift both scroll bars, and the
 * release ends it.
 */
#include "components/widgets/myscrollarea.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace Vreo {
namespace Components {

MyScrollArea::MyScrollArea(QWidget* parent) : QScrollArea(parent) {}

void MyScrollArea::mousePressEvent(QMouseEvent* event)
{
    dragging = true;
    lastX = event->x();
    lastY = event->y();
    setCursor(Qt::ClosedHandCursor);
}

void MyScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    // Moving 10 pixels right lowers the value by 10, so the content follows the pointer.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (event->x() - lastX));
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (event->y() - lastY));
    // Without this, the next move would count the same distance again.
    lastX = event->x();
    lastY = event->y();
}

void MyScrollArea::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
    setCursor(Qt::OpenHandCursor);
}

} // namespace Components
} // namespace Vreo
