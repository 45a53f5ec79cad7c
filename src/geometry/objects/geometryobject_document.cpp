// GeometryObject: what its model document sets on it as a whole (the
// colouring of all objects) and the hand-over of a section part.
#include "geometry/objects/geometryobject.h"

namespace Vreo {
namespace Geometry {

void GeometryObject::SetRegionColoring(bool regionColors, bool plainColors)
{
    m_regionColoring = regionColors;
    m_plainColoring = plainColors;
}

GeometryObject* GeometryObject::TakeOtherSectionPart()
{
    return m_otherSectionPart.release();
}

} // namespace Geometry
} // namespace Vreo
