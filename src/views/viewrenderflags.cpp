#include "views/viewrenderflags.h"

namespace Vreo {
namespace Components {

ViewRenderFlags& ViewRenderFlags::Instance()
{
    static ViewRenderFlags flags;
    return flags;
}

} // namespace Components
} // namespace Vreo
