// GeometryObject: the objects a tooth is linked with (its attachments and
// the parts merged into it).
#include "geometry/objects/geometryobject.h"

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

bool GeometryObject::HasMergedAttachments() const
{
    if (m_owner == nullptr || m_state.merged)
        return false;
    const GeometryObject* tooth = m_owner->GetGeometryObjectOfType(m_typeCode - 1);
    return tooth != nullptr && tooth != this && tooth->IsTooth() && tooth->IsMerged();
}

bool GeometryObject::RefreshFromReference()
{
    if (m_referenceObject == nullptr || m_referenceObject == this)
        return false;
    m_state.movementMatrix = m_referenceObject->m_state.movementMatrix;
    CopyAxesFromReference();
    MarkBufferDirty();
    return true;
}

} // namespace Geometry
} // namespace Vreo
