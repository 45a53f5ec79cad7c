/*
 * Carries out undo and redo for a mesh object by exchanging what the command holds with what the
 * object or the document's list holds, so a second Swap leads back to where the first one started.
 * Swap has to run between Before and After, because Before raises a counter on the document, or
 * else on the object, that After lowers again. For the two list modes m_mode also tells who holds
 * the object, and Discard goes by it when the command is dropped.
 */
#include "geometry/historycommandgeometryobject.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Document = Vreo::Geometry::Geometry;

HistoryCommandGeometryObject::HistoryCommandGeometryObject(HistorySet* owner, Document* geometry,
                                                           GeometryObject* object, const GeometryObjectState* state,
                                                           const Math::Matrix& matrix)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_object(object)
    , m_mode(kVertexTransform)
    , m_matrix(matrix)
{
    if (state != nullptr)
        m_state = *state;
}

HistoryCommandGeometryObject::HistoryCommandGeometryObject(HistorySet* owner, int32_t mode, Document* geometry,
                                                           GeometryObject* object, const GeometryObjectState* state)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_object(object)
    , m_mode(mode)
{
    if (state != nullptr)
        m_state = *state;
    if (mode == kOutOfDocument && object != nullptr)
        object->ClearObservers();
}

HistoryCommandGeometryObject::~HistoryCommandGeometryObject() = default;

bool HistoryCommandGeometryObject::IsStateMode() const
{
    // Without a document Swap does nothing in the list modes, so there Before and After need not
    // touch the object.
    return m_mode == kState || m_mode == kVertexTransform || m_mode == kRefresh;
}

void HistoryCommandGeometryObject::Before()
{
    // After repeats these tests and must reach the same branch. It does, since Swap changes the
    // mode only between the two list modes, neither of which is a state mode.
    if (m_geometry != nullptr)
        m_geometry->Increment();
    else if (IsStateMode() && m_object != nullptr)
        m_object->Increment();
}

void HistoryCommandGeometryObject::SwapState()
{
    std::swap(m_object->GetState(), m_state);
}

void HistoryCommandGeometryObject::Swap()
{
    if (m_object == nullptr)
        return;
    switch (m_mode) {
    case kState:
        SwapState();
        break;
    case kOutOfDocument:
        // Leaving before the mode flips keeps the object owned by the command.
        if (m_geometry == nullptr)
            return;
        m_object->AddObserver(m_geometry);
        // With codes 11, 12, 14 in the list, a returning 12 is appended and sorted to 11, 12, 12,
        // 14, behind the 12 already there.
        m_geometry->objects.push_back(m_object);
        // The document's order: ascending type codes (stable for equal codes).
        std::stable_sort(m_geometry->objects.begin(), m_geometry->objects.end(),
                         [](const GeometryObject* a, const GeometryObject* b) {
                             return a->GetTypeCode() < b->GetTypeCode();
                         });
        m_mode = kInDocument;
        break;
    case kInDocument: {
        if (m_geometry == nullptr)
            return;
        std::vector<GeometryObject*>& objects = m_geometry->objects;
        const auto found = std::find(objects.begin(), objects.end(), m_object);
        if (found != objects.end()) {
            // Only the pointer leaves the list; the object lives on, held by the command for a
            // later redo or Discard.
            objects.erase(found);
            m_object->ClearObservers();
        }
        m_mode = kOutOfDocument;
        break;
    }
    case kVertexTransform:
        SwapState();
        // Inverted on every run: undo applies the inverse, redo the transform again.
        m_matrix.Invert();
        // If the recorded transform moved x by +2, the first run has inverted it to -2 and takes a
        // vertex from 5 to 3; the next run inverts again and takes it back to 5.
        for (uint32_t i = 0; i < m_object->vertexCount; ++i)
            m_object->vertices[i].position = m_object->vertices[i].position.Transform(m_matrix);
        m_object->RefreshMesh();
        break;
    case kRefresh:
        m_object->RefreshNormalsAndColors();
        break;
    case kVertexMap: {
        SwapState();
        // The offsets derive from the map: apply the restored one again.
        const std::map<int32_t, Math::Point> map = m_object->GetState().vertexMap;
        // Takes a copy of the map, because the original sits in the object's own state record,
        // which this call may rewrite while it reads its argument.
        m_object->SetVertexMap(map, nullptr, false);
        break;
    }
    default:
        break;
    }
}

void HistoryCommandGeometryObject::After()
{
    if (m_geometry != nullptr) {
        // The counter goes down first, so that the notifications below are no longer muted.
        m_geometry->Decrement();
        m_geometry->ComponentsChanged();
        m_geometry->ObjectsRepaint();
        if (IsStateMode())
            m_geometry->Repaint();
    } else if (IsStateMode() && m_object != nullptr) {
        m_object->Decrement();
        m_object->NotifyComponentsChanged();
        m_object->NotifyObjectsRepaint();
    }
}

void HistoryCommandGeometryObject::Discard()
{
    if (m_mode != kOutOfDocument || m_object == nullptr)
        return;
    GeometryObject* object = m_object;
    // Cleared before anything is freed, so a repeated Discard or a late Swap finds no object and
    // returns.
    m_object = nullptr;
    if (!object->Release())
        return;
    if (m_geometry != nullptr) {
        // Another object may still own it as its other section part, or point
        // at it as its cut source; freeing it then would leave a dangling pointer.
        for (const GeometryObject* other : m_geometry->objects) {
            if (other != nullptr && (other->GetOtherSectionPart() == object || other->GetCutSource() == object))
                return;
        }
    }
    delete object;
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
