#include "components/widgets/doublespinbox.h"

#include "components/widgets/spinstepkeys.h"

#include <QEvent>

#include <cmath>

namespace Vreo {
namespace Components {

DoubleSpinBox::DoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    m_lastValue = value();
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &DoubleSpinBox::valueChangedSlot);
    connect(this, &QDoubleSpinBox::editingFinished, this, &DoubleSpinBox::editingFinishedSlot);
    installEventFilter(this);
}

void DoubleSpinBox::SetValue(double value)
{
    m_lastValue = value;
    setValue(value);
    // The base rounds and clamps: the shown value is the one that counts as set.
    m_lastValue = this->value();
}

bool DoubleSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_held = true;
            break;
        case QEvent::MouseButtonRelease:
            m_held = false;
            break;
        case QEvent::MouseButtonDblClick:
            m_doubleClick = true;
            break;
        case QEvent::MouseMove:
            m_doubleClick = false;
            break;
        case QEvent::KeyPress:
            if (IsSpinStepKey(event))
                m_held = true;
            break;
        case QEvent::KeyRelease:
            if (IsSpinStepKey(event))
                m_held = false;
            break;
        default:
            m_doubleClick = false;
            break;
        }
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void DoubleSpinBox::ReportIfChanged()
{
    const double current = value();
    if (std::fabs(current - m_lastValue) > 1e-5) {
        emit valueChanged(current, m_addHistory);
        m_lastValue = current;
        m_addHistory = false;
    }
}

void DoubleSpinBox::valueChangedSlot(double)
{
    if (!m_doubleClick && !m_held)
        return;
    ReportIfChanged();
    m_doubleClick = false;
}

void DoubleSpinBox::editingFinishedSlot()
{
    ReportIfChanged();
}

void DoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    m_addHistory = true;
    m_lastValue = value();
    QDoubleSpinBox::focusInEvent(event);
}

} // namespace Components
} // namespace Vreo
