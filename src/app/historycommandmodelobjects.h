#pragma once

#include "history/historycommand.h"

#include <memory>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
}
namespace App {

// Undo of a mesh read into a listed object: the object keeps its identity,
// state and place; its vertex, face and texture arrays are exchanged with the
// ones the command holds on every run.
class HistoryCommandMeshSwap : public History::HistoryCommand
{
public:
    // Takes the mesh arrays of held (the new mesh) for the object; the object's
    // current arrays go to the command. held is owned.
    HistoryCommandMeshSwap(History::HistorySet* owner, Geometry::Geometry* model, Geometry::GeometryObject* object,
                           std::unique_ptr<Geometry::GeometryObject> held);
    ~HistoryCommandMeshSwap() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

private:
    Geometry::Geometry* m_model;                   // not owned
    Geometry::GeometryObject* m_object;            // not owned
    std::unique_ptr<Geometry::GeometryObject> m_held; // holds the other mesh
};

// Exchanges the mesh arrays of two objects and refreshes both.
void SwapMeshArrays(Geometry::GeometryObject& a, Geometry::GeometryObject& b);

} // namespace App
} // namespace Vreo
