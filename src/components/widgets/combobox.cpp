#include "components/widgets/combobox.h"

#include <QFocusEvent>

namespace Vreo {
namespace Components {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ComboBox::currentIndexChangedSlot);
}

void ComboBox::currentIndexChangedSlot(int index)
{
    emit currentIndexChanged(index, m_addHistory);
    m_addHistory = false;
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        m_addHistory = true;
    QComboBox::focusInEvent(event);
}

} // namespace Components
} // namespace Vreo
