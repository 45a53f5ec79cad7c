#include "components/widgets/measurementedit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>

namespace Vreo {
namespace Components {

MeasurementEdit::MeasurementEdit(const QString& name, int number, QWidget* parent)
    : QLineEdit(parent), m_name(name), m_number(number)
{
    setAttribute(Qt::WA_Hover);
}

bool MeasurementEdit::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The focus arrives before the press it comes with.
        if (!m_focusReported) {
            m_pressReported = !isActiveWindow();
            emit FocusIn(this);
        }
        m_focusReported = false;
    }
    if (event->type() == QEvent::HoverEnter)
        emit HoverEnter(this);
    else if (event->type() == QEvent::HoverLeave)
        emit HoverLeave(this);
    return QLineEdit::event(event);
}

void MeasurementEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClick(this);
    event->ignore();
}

void MeasurementEdit::focusInEvent(QFocusEvent* event)
{
    if (m_pressReported) {
        m_pressReported = false;
    } else {
        emit FocusIn(this);
        m_focusReported = event->reason() == Qt::MouseFocusReason;
    }
    event->ignore();
}

void MeasurementEdit::focusOutEvent(QFocusEvent* event)
{
    emit FocusOut(this);
    event->ignore();
}

} // namespace Components
} // namespace Vreo
