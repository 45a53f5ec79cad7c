#pragma once

#include <QLabel>

namespace Vreo {
namespace Components {

// A label that reports every mouse press.
class MyLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        emit clicked();
        QLabel::mousePressEvent(event);
    }
};

} // namespace Components
} // namespace Vreo
