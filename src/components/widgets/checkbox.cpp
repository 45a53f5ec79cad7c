#include "components/widgets/checkbox.h"

#include <QMouseEvent>

namespace Vreo {
namespace Components {

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    if (m_readOnly) {
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_readOnly) {
        event->accept();
        return;
    }
    QCheckBox::mouseReleaseEvent(event);
}

} // namespace Components
} // namespace Vreo
