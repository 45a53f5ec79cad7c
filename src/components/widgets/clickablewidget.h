#pragma once

#include <QWidget>

namespace Vreo {
namespace Components {

// An invisible area that reports a mouse press.
class ClickableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ClickableWidget(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { emit Clicked(); }
};

} // namespace Components
} // namespace Vreo
