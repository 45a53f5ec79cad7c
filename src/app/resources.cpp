#include "app/resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialisers require.
static void InitApplicationResourcesOnce()
{
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(language);
}

namespace Vreo {
namespace App {

void InitResources()
{
    static const bool done = (InitApplicationResourcesOnce(), true);
    (void)done;
}

} // namespace App
} // namespace Vreo
