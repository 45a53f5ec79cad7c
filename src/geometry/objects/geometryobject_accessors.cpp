// GeometryObject: plain getters and setters without undo or notification.
#include "geometry/objects/geometryobject.h"

#include "math/indexedmesh.h"

namespace Vreo {
namespace Geometry {

bool GeometryObject::IsTooth() const
{
    // The answer follows the current m_typeCode, so SetTypeCode, SetNameAndType and
    // SetReferenceObject can all change it, as they can change IsJawPart and GetRenderKind.
    return GeometryObjectTypes::IsTooth(m_typeCode);
}

bool GeometryObject::IsJawPart() const
{
    return GeometryObjectTypes::IsJawPart(m_typeCode);
}

int GeometryObject::GetRenderKind() const
{
    // The unsigned cast turns a negative code into a very large number, which falls past both
    // ranges and gives 0. Both ends of each range belong to it: 0x1F4FF gives 1, 0x1F500 gives 2
    // and 0x1F600 gives 0.
    const uint32_t code = static_cast<uint32_t>(m_typeCode);
    if (code >= 0x1F400u && code <= 0x1F4FFu)
        return 1;
    if (code >= 0x1F500u && code <= 0x1F5FFu)
        return 2;
    return 0;
}

void GeometryObject::SetNameNoHistory(const std::wstring& name)
{
    m_state.name = name;
}

void GeometryObject::SetNameAndType(const std::wstring& name, int32_t typeCode)
{
    m_state.name = name;
    m_typeCode = typeCode;
}

void GeometryObject::SetTypeCode(int32_t typeCode)
{
    m_typeCode = typeCode;
}

std::wstring GeometryObject::GetName() const
{
    return m_state.name;
}

void GeometryObject::SetReferenceObject(int32_t typeCode, GeometryObject* reference)
{
    // No AddRef is taken here, unlike in SetCutSource. The copy flag is set whatever the pointer
    // is, so IsReferenceCopy can be true while GetReferenceObject returns null.
    m_referenceObject = reference;
    m_state.referenceCopy = true;
    m_typeCode = typeCode;
}

GeometryObject* GeometryObject::GetReferenceObject() const
{
    return m_referenceObject;
}

bool GeometryObject::IsReferenceCopy() const
{
    return m_state.referenceCopy;
}

bool GeometryObject::IsCopyIndependent() const
{
    // The attachment record counts only when the kind is not 0; with kind 0 the object is
    // independent whatever the record holds.
    return m_state.attachmentKind == 0 || m_state.attachmentRecord.independent;
}

void GeometryObject::SetPhantom(bool phantom)
{
    m_state.phantom = phantom;
}

bool GeometryObject::IsPhantom() const
{
    return m_state.phantom;
}

void GeometryObject::SetMergedFlag(bool merged)
{
    m_state.merged = merged;
}

bool GeometryObject::IsMerged() const
{
    return m_state.merged;
}

void GeometryObject::SetCutWithAttachments(bool value)
{
    m_state.cutWithAttachments = value;
}

bool GeometryObject::IsCutWithAttachments() const
{
    return m_state.cutWithAttachments;
}

bool GeometryObject::GetVisibleFlag() const
{
    return m_state.visible;
}

void GeometryObject::SetPickedHandle(int32_t handle)
{
    // The cast keeps the bit pattern, so a handle of -1 is passed on as 4294967295.
    drag.pickedHandle = static_cast<uint32_t>(handle);
}

std::vector<GeometryObject*>& GeometryObject::GetLinkedObjects()
{
    // Callers get the member itself, so adding or removing entries changes this object directly
    // and sets no dirty flag.
    return m_linkedObjects;
}

Math::IndexedMesh* GeometryObject::GetMesh() const
{
    // The object keeps ownership; callers must not delete the mesh or hold the pointer past a
    // change of m_mesh.
    return m_mesh.get();
}

int32_t GeometryObject::GetSourceTypeCode() const
{
    return m_sourceTypeCode;
}

void GeometryObject::SetSourceTypeCode(int32_t typeCode)
{
    m_sourceTypeCode = typeCode;
}

GeometryObject* GeometryObject::GetCutSource() const
{
    return m_cutSource;
}

// A section part holds a reference of its cut source, so the source lives as
// long as the last part, list or undo step that holds it; the previous source
// is released and deleted at count 0.
void GeometryObject::SetCutSource(GeometryObject* source)
{
    // The new reference is taken before the old one is released. If the same source is set again,
    // its count goes up and then down, and cannot reach 0 in between.
    if (source != nullptr)
        source->AddRef();
    GeometryObject* previous = m_cutSource;
    // The member already names the new source when the old one is deleted, so nothing run by that
    // delete finds the old pointer here.
    m_cutSource = source;
    if (previous != nullptr && previous->Release())
        delete previous;
}

GeometryObject* GeometryObject::GetOtherSectionPart() const
{
    return m_otherSectionPart.get();
}

void GeometryObject::SetOtherSectionPart(GeometryObject* part)
{
    // The smart pointer lets go of the part it held, so a pointer taken earlier from
    // GetOtherSectionPart may no longer be valid. Null just empties it.
    m_otherSectionPart.reset(part);
}

bool GeometryObject::IsNerve() const
{
    return m_nerve;
}

void GeometryObject::MarkColorsDirty()
{
    m_colorsDirty = true;
}

void GeometryObject::MarkBufferDirty()
{
    m_bufferDirty = true;
}

void GeometryObject::GetLiveMatrix(Math::Matrix& matrix) const
{
    matrix = m_state.movementMatrix;
}

void GeometryObject::ResetContactStats()
{
    for (int i = 0; i < 9; ++i) {
        m_contactCounts[i] = 0;
        m_contactSums[i] = 0.0f;
    }
}

// Both arrays must have room for nine entries; the 9 in the parameter is not checked by the
// compiler, because an array parameter is only a pointer. Slot i of counts belongs to slot i of
// sums.
void GeometryObject::GetContactStats(int counts[9], float sums[9]) const
{
    for (int i = 0; i < 9; ++i) {
        counts[i] = m_contactCounts[i];
        sums[i] = m_contactSums[i];
    }
}

void GeometryObject::SetContactStats(const int counts[9], const float sums[9])
{
    for (int i = 0; i < 9; ++i) {
        m_contactCounts[i] = counts[i];
        m_contactSums[i] = sums[i];
    }
}

void GeometryObject::SetCollisionDistance(int32_t otherType, float distance, float change)
{
    const auto found = m_collisionDistances.find(otherType);
    // For a type already in the map only the change is replaced, and the distance stays as first
    // stored. Calls with (5, 1.0, 0.2) and then (5, 3.0, 0.4) leave (1.0, 0.4). To store a new
    // distance, first erase the entry through GetCollisionDistances.
    if (found != m_collisionDistances.end())
        found->second.second = change;
    else
        m_collisionDistances.emplace(otherType, std::make_pair(distance, change));
}

std::map<int32_t, std::pair<float, float>>& GeometryObject::GetCollisionDistances()
{
    return m_collisionDistances;
}

std::map<int32_t, Math::Matrix>& GeometryObject::GetAlignerStepMatrixMap()
{
    return m_alignerStepMatrices;
}

Math::Box GeometryObject::GetBoundBox() const
{
    // The box is made from the stored corners and nothing is recalculated, so it is only as
    // current as m_boundBox.
    return Math::Box(m_boundBox.min, m_boundBox.max, 0);
}

} // namespace Geometry
} // namespace Vreo
