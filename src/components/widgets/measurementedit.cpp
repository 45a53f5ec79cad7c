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
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // The focus arrives before the press it comes with (of any button).
        if (event->type() == QEvent::MouseButtonPress && !m_focusReported
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit FocusIn(this);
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
    // The focus coming back (the window brought to the front, a menu or
    // popup closed) chooses nothing: the field had it already.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        emit FocusIn(this);
        m_focusReported = reason == Qt::MouseFocusReason;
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
