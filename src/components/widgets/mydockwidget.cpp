/*
 * Raises the window opacity of the dock and the toolbar when the pointer enters and lowers it when
 * it leaves, then runs the base handler. Both classes share the two constants.
 */
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"

namespace Vreo {
namespace Components {

MyDockWidget::MyDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent, Qt::WindowFlags()) {}

void MyDockWidget::enterEvent(QEvent* event)
{
    // Window opacity acts on top-level windows only, so it shows while the dock floats.
    setWindowOpacity(kHoveredOpacity);
    QDockWidget::enterEvent(event);
}

void MyDockWidget::leaveEvent(QEvent* event)
{
    setWindowOpacity(kIdleOpacity);
    QDockWidget::leaveEvent(event);
}

MyToolbar::MyToolbar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

void MyToolbar::enterEvent(QEvent* event)
{
    setWindowOpacity(kHoveredOpacity);
    QToolBar::enterEvent(event);
}

void MyToolbar::leaveEvent(QEvent* event)
{
    setWindowOpacity(kIdleOpacity);
    QToolBar::leaveEvent(event);
}

} // namespace Components
} // namespace Vreo
