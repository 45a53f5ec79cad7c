#pragma once

#include <QScrollArea>

namespace Vreo {
namespace Components {

// A scroll area moved by dragging its content.
class MyScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit MyScrollArea(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int lastX = 0;
    int lastY = 0;
    bool dragging = false;
};

} // namespace Components
} // namespace Vreo
