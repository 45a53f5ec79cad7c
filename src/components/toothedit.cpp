#include "components/toothedit.h"

#include <QMouseEvent>
#include <QPainter>

namespace Vreo {
namespace Components {

ToothEdit::ToothEdit(const std::wstring& imagePath, int number, QWidget* parent)
    : QWidget(parent), m_image(QString::fromStdWString(imagePath)), m_number(number)
{
}

void ToothEdit::mousePressEvent(QMouseEvent* event)
{
    emit FocusIn(this);
    event->ignore();
}

void ToothEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    if (m_selected) {
        painter.setPen(QPen(Qt::red, 1));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

} // namespace Components
} // namespace Vreo
