/*
 * Undoes and redoes a mesh replacement by exchanging arrays between the listed object and a held
 * one. The constructor makes the first exchange, and each later run is Before, Swap, After.
 */
#include "app/historycommandmodelobjects.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include <algorithm>
#include <utility>

namespace Vreo {
namespace App {

namespace {

// Rebuilds only a mesh that already exists; the other two steps are done either way.
void RefreshAfterSwap(Geometry::GeometryObject& object)
{
    if (object.GetMesh() != nullptr) {
        object.RebuildMesh();
    }
    object.RefreshMesh();
    object.MarkColorsDirty();
}

} // namespace

void SwapMeshArrays(Geometry::GeometryObject& a, Geometry::GeometryObject& b)
{
    // Each array moves together with its count, or the count would describe the other object's
    // data.
    std::swap(a.vertices, b.vertices);
    std::swap(a.vertexCount, b.vertexCount);
    std::swap(a.faces, b.faces);
    std::swap(a.faceCount, b.faceCount);
    std::swap(a.textureCoordinates, b.textureCoordinates);
    std::swap(a.textureCoordinateCount, b.textureCoordinateCount);
    RefreshAfterSwap(a);
    RefreshAfterSwap(b);
}

// ---- Mesh swap ----

HistoryCommandMeshSwap::HistoryCommandMeshSwap(History::HistorySet* owner, Geometry::Geometry* model,
                                               Geometry::GeometryObject* object,
                                               std::unique_ptr<Geometry::GeometryObject> held)
    : HistoryCommand(owner), m_model(model), m_object(object), m_held(std::move(held))
{
    // From here the object has the new mesh and m_held the old one; the next Swap reverses that.
    SwapMeshArrays(*m_object, *m_held);
}

HistoryCommandMeshSwap::~HistoryCommandMeshSwap() = default;

void HistoryCommandMeshSwap::Before()
{
    if (m_model != nullptr) {
        m_model->Increment();
    }
}

void HistoryCommandMeshSwap::Swap()
{
    SwapMeshArrays(*m_object, *m_held);
}

void HistoryCommandMeshSwap::After()
{
    if (m_model != nullptr) {
        // Matches the Increment in Before, under the same null test.
        m_model->Decrement();
        m_model->ComponentsChanged();
        m_model->ObjectsRepaint();
    }
}

void HistoryCommandMeshSwap::Discard()
{
    // Swap dereferences m_held, so it must not run after this.
    m_held.reset();
}

} // namespace App
} // namespace Vreo
