#include "components/widgets/componentresources.h"

#include <QtGlobal>

static void InitComponentsQrc()
{
    Q_INIT_RESOURCE(components);
}

namespace Vreo {
namespace Components {

void InitComponentResources()
{
    static const bool done = (InitComponentsQrc(), true);
    (void)done;
}

} // namespace Components
} // namespace Vreo
