// Dissolving the selected group: the members stay as items of the enclosing level.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/objectlistoperations.h"

namespace Vreo {
namespace Geometry {

bool RemoveSelectedGeometryGroup(Geometry& model)
{
    bool isObject = false;
    int32_t id = 0;
    model.GetCurrentObjectId(isObject, id);
    return !isObject && model.DissolveGroup(model.GetGeometryGroup(id));
}

} // namespace Geometry
} // namespace Vreo
