#pragma once

#include <QDockWidget>

namespace Vreo {
namespace Components {

// Opacity of the dock and toolbars while the pointer is over them, and otherwise.
constexpr double kHoveredOpacity = 0.9;
constexpr double kIdleOpacity = 0.5;

// The main window's dock: half transparent while the pointer is outside it.
class MyDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    MyDockWidget(const QString& title, QWidget* parent);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace Components
} // namespace Vreo
