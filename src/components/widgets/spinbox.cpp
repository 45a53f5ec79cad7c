/*
 * Decides when a value change is reported. The event filter notes steps and presses, under which a
 * change is reported at once; other changes wait for editingFinished. Both ways compare with the
 * last reported value.
 */
#include "components/widgets/spinbox.h"

#include "components/widgets/spinstepkeys.h"

#include <QEvent>

namespace Vreo {
namespace Components {

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent)
{
    m_lastValue = value();
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &SpinBox::valueChangedSlot);
    connect(this, &QSpinBox::editingFinished, this, &SpinBox::editingFinishedSlot);
    // The filter sees an event before the box handles it, so the flags are ready when the value
    // changes.
    installEventFilter(this);
}

bool SpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            break;
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            break;
        case QEvent::MouseButtonDblClick:
            m_step = true;
            break;
        case QEvent::KeyPress:
            if (IsSpinStepKey(event))
                m_step = true;
            break;
        default:
            m_step = false;
            break;
        }
    }
    return QSpinBox::eventFilter(watched, event);
}

void SpinBox::ReportIfChanged()
{
    const int current = value();
    // A step from 5 to 6 is reported at once; finishing the edit then finds 6 again and emits
    // nothing.
    if (current != m_lastValue) {
        emit valueChanged(current, m_addHistory);
        m_lastValue = current;
        m_addHistory = false;
    }
}

void SpinBox::valueChangedSlot(int)
{
    if (!m_step && !m_pressed)
        return;
    ReportIfChanged();
    m_step = false;
}

void SpinBox::editingFinishedSlot() { ReportIfChanged(); }

void SpinBox::focusInEvent(QFocusEvent* event)
{
    m_addHistory = true;
    // Changes made by code before the focus came are not reported as the user's.
    m_lastValue = value();
    QSpinBox::focusInEvent(event);
}

} // namespace Components
} // namespace Vreo
