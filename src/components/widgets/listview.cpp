/*
 * Emits mouseDoubleClicked and accepts the event without calling the base class handler.
 */
#include "components/widgets/listview.h"

#include <QMouseEvent>

namespace Vreo {
namespace Components {

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mouseDoubleClicked();
    event->accept();
}

} // namespace Components
} // namespace Vreo
