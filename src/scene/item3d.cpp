// Item3D: the walk over a single item.
#include "scene/item3d.h"

namespace Vreo {
namespace Geometry {

void Item3D::ForEach(const std::function<void(Item3D*)>& function)
{
    function(this);
}

} // namespace Geometry
} // namespace Vreo
