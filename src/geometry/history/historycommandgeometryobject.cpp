/*
 * Undoes edits of a single geometry object: its state, vertices, faces, place in the document,
 * section half or, without an object, the document's articulator. Swap dispatches on m_mode, and
 * the list modes rewrite it to record where the object now is. Before and After mute and unmute
 * the document, or the object itself for state modes without a document. In the linked modes the
 * document's list has a reference of its own, which is added and dropped with the listing. Discard
 * releases the object only in mode kOutOfDocument.
 */
#include "geometry/history/historycommandgeometryobject.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "scene/meshface.h"
#include "zebris/zebris.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Document = Vreo::Geometry::Geometry;

// The matrix is the transform already applied to the vertices, because the first swap inverts it
// before use.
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
    // An object that starts outside the document must not keep notifying it. SwapListed adds the
    // observer again on return.
    if ((mode == kOutOfDocument || mode == kOutOfDocumentLinked) && object != nullptr)
        object->ClearObservers();
    if (object == nullptr)
        return;
    // The reference count must match the starting position: out of the list gives up the list's
    // reference, in the list takes one.
    if (mode == kOutOfDocumentLinked)
        ListReferenceDropped();
    else if (mode == kInDocumentLinked)
        ListReferenceAdded();
}

// The command takes ownership of the articulator it is given, which may be null, and holds it
// until a swap hands it to the document.
HistoryCommandGeometryObject::HistoryCommandGeometryObject(HistorySet* owner, int32_t mode, Document* geometry,
                                                           Zebris::Zebris* articulator)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_object(nullptr)
    , m_mode(mode)
    , m_articulator(articulator)
{
}

HistoryCommandGeometryObject::~HistoryCommandGeometryObject() = default;

void HistoryCommandGeometryObject::AddFaceState(uint32_t face)
{
    if (m_object == nullptr || m_object->faces == nullptr || face >= m_object->faceCount)
        return;
    // The values are those the face has at the time of the call, so a face has to be added before
    // it is edited for undo to bring the old ones back.
    const Vreo::Geometry::MeshFace& record = m_object->faces[face];
    m_faceStates.push_back({face, record.flags, record.region});
}

bool HistoryCommandGeometryObject::IsStateMode() const
{
    // ---- Nerve tube and face flip (geometryobject_nerve.cpp, geometryobject_edits.cpp) ----
    if (m_mode == kNerveData || m_mode == kFlipFaces)
        return true;
    return m_mode == kState || m_mode == kVertexTransform || m_mode == kRefresh;
}

void HistoryCommandGeometryObject::Before()
{
    // The document is preferred when there is one; After tests the same conditions, and no swap
    // moves a mode into or out of the state group, so the counts balance.
    if (m_geometry != nullptr)
        m_geometry->Increment();
    else if (IsStateMode() && m_object != nullptr)
        m_object->Increment();
}

void HistoryCommandGeometryObject::SwapState()
{
    std::swap(m_object->GetState(), m_state);
}

void HistoryCommandGeometryObject::ListReferenceAdded()
{
    m_object->AddRef();
}

void HistoryCommandGeometryObject::ListReferenceDropped()
{
    // The last reference is never released here. With a count of 2 it falls to 1 and the mode
    // stays linked; with a count of 1 nothing is released and the command becomes kOutOfDocument,
    // which makes that reference its own to release in Discard.
    if (m_object->GetReferenceCount() > 1)
        m_object->Release();
    else
        m_mode = kOutOfDocument;
}

void HistoryCommandGeometryObject::SwapListed(bool toDocument)
{
    if (m_geometry == nullptr)
        return;
    // Read before m_mode is overwritten below, since the new mode depends on it.
    const bool linked = m_mode == kOutOfDocumentLinked || m_mode == kInDocumentLinked;
    if (toDocument) {
        m_object->AddObserver(m_geometry);
        m_geometry->objects.push_back(m_object);
        m_geometry->SortGeometryObjects();
        m_mode = linked ? kInDocumentLinked : kInDocument;
        if (linked)
            ListReferenceAdded();
        return;
    }
    std::vector<GeometryObject*>& objects = m_geometry->objects;
    const auto found = std::find(objects.begin(), objects.end(), m_object);
    // An object that is not in the list keeps its observers and its reference count; only the mode
    // changes.
    const bool listed = found != objects.end();
    if (listed) {
        objects.erase(found);
        m_object->ClearObservers();
    }
    // Set before the reference is dropped, because ListReferenceDropped may replace it with
    // kOutOfDocument. The other order would lose that ownership.
    m_mode = linked ? kOutOfDocumentLinked : kOutOfDocument;
    if (linked && listed)
        ListReferenceDropped();
}

void HistoryCommandGeometryObject::SwapInterchanged()
{
    if (m_geometry == nullptr || m_object->GetOtherSectionPart() == nullptr)
        return;
    std::vector<GeometryObject*>& objects = m_geometry->objects;
    const auto found = std::find(objects.begin(), objects.end(), m_object);
    if (found == objects.end())
        return;
    // The listed half holds the other one; they change roles.
    GeometryObject* other = m_object->TakeOtherSectionPart();
    // With A listed and holding B, the list slot now gets B and B holds A. Writing through the
    // iterator keeps the position in the list.
    other->SetOtherSectionPart(m_object);
    *found = other;
    // The command follows the listed half, so the next swap finds it in the list and reverses the
    // roles.
    m_object = other;
}

void HistoryCommandGeometryObject::SwapFaceStates()
{
    for (FaceState& state : m_faceStates) {
        // The index was checked when it was recorded, but the mesh may have fewer faces by now.
        if (m_object->faces == nullptr || state.face >= m_object->faceCount)
            continue;
        Vreo::Geometry::MeshFace& face = m_object->faces[state.face];
        std::swap(face.flags, state.flags);
        std::swap(face.region, state.region);
    }
    // Region colours come from the fill, so the whole buffer is filled again.
    m_object->MarkBufferDirty();
}

void HistoryCommandGeometryObject::SwapArticulator()
{
    if (m_geometry == nullptr)
        return;
    // Both sides are released before either is reset, so neither articulator is deleted while they
    // trade places. Null on either side simply moves across.
    Zebris::Zebris* live = m_geometry->virtualArticulator.release();
    m_geometry->virtualArticulator.reset(m_articulator.release());
    m_articulator.reset(live);
}

void HistoryCommandGeometryObject::Swap()
{
    // Handled before the null check because articulator commands have no object.
    if (m_mode == kArticulator) {
        SwapArticulator();
        return;
    }
    if (m_object == nullptr)
        return;
    switch (m_mode) {
    case kState:
        SwapState();
        break;
    case kOutOfDocument:
    case kOutOfDocumentLinked:
        SwapListed(true);
        break;
    case kInDocument:
    case kInDocumentLinked:
        SwapListed(false);
        break;
    case kInterchanged:
        SwapInterchanged();
        break;
    case kFaceStates:
        SwapFaceStates();
        break;
    case kVertexTransform:
        SwapState();
        // Inverted on every run: undo applies the inverse, redo the transform again.
        m_matrix.Invert();
        // Positions are recomputed, not restored from a copy. If the edit moved x by 2, a vertex
        // at 5 goes back to 3 on the first swap and to 5 on the second. The matrix must therefore
        // be invertible, and results are exact only up to rounding.
        for (uint32_t i = 0; i < m_object->vertexCount; ++i)
            m_object->vertices[i].position = m_object->vertices[i].position.Transform(m_matrix);
        m_object->RefreshMesh();
        break;
    case kRefresh:
        // Nothing is exchanged in this mode; normals and colours are derived again from the object
        // as it stands.
        m_object->RefreshNormalsAndColors();
        break;
    // ---- Nerve tube and face flip (geometryobject_nerve.cpp, geometryobject_edits.cpp) ----
    case kNerveData:
        SwapState();
        // The tube is built after the exchange so that it comes from the restored state.
        m_object->BuildNerveTube();
        break;
    case kFlipFaces:
        // A flip is its own inverse.
        m_object->FlipFacesNoHistory();
        break;
    case kVertexMap: {
        SwapState();
        // The offsets derive from the map: apply the restored one again.
        const std::map<int32_t, Math::Point> map = m_object->GetState().vertexMap;
        // The map passed in is a separate copy, so it does not alias the one inside the object's
        // state while the call works on it.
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
        m_geometry->Decrement();
        m_geometry->ComponentsChanged();
        m_geometry->ObjectsRepaint();
        // The extra repaint is for state modes; the others stop at the two notifications above.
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
    // In the document the object is not the command's, and in kOutOfDocumentLinked the list's
    // reference has already been dropped while others remain.
    if (m_mode != kOutOfDocument || m_object == nullptr)
        return;
    GeometryObject* object = m_object;
    // Cleared before the release, so a second call cannot release the same reference again.
    m_object = nullptr;
    if (!object->Release())
        return;
    if (m_geometry != nullptr) {
        // A listed object may still own it as its other section part. (Parts
        // hold references of their cut source, so a source never gets here.)
        for (const GeometryObject* other : m_geometry->objects) {
            if (other != nullptr && other->GetOtherSectionPart() == object)
                return;
        }
    }
    delete object;
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
