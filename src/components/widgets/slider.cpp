/*
 * Forwards each value change, also one made by code, with a flag that gaining focus sets and the
 * first report clears.
 */
#include "components/widgets/slider.h"

namespace Vreo {
namespace Components {

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    connect(this, QOverload<int>::of(&QSlider::valueChanged), this, &Slider::valueChangedSlot);
}

void Slider::valueChangedSlot(int)
{
    emit valueChanged(value(), m_addHistory);
    m_addHistory = false;
}

void Slider::focusInEvent(QFocusEvent* event)
{
    m_addHistory = true;
    QSlider::focusInEvent(event);
}

} // namespace Components
} // namespace Vreo
