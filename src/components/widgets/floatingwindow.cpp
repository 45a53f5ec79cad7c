#include "components/widgets/floatingwindow.h"

#include <QWidget>

namespace Vreo {
namespace Components {

void MakeFloatingWindow(QWidget* window)
{
    window->setProperty("floatingWindow", true);
    // A plain widget paints the style sheet's background only when asked to.
    window->setAttribute(Qt::WA_StyledBackground, true);
}

} // namespace Components
} // namespace Vreo
