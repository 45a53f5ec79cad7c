#pragma once

#include "geometry/geometryobjectstate.h"
#include "history/historycommand.h"
#include "math/matrix.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry

namespace History {
namespace Geometry {

// Undo of a mesh object: its state record, its presence in the model's object
// list, or a transform baked into its vertices. One command serves undo and
// redo; the list modes flip on every execution (1 <-> 2).
//
// Before/After mute the model document (or, without one, the object itself)
// while the step runs and send the refresh notifications afterwards.
class HistoryCommandGeometryObject : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,           // exchange the state record
        kOutOfDocument = 1,   // the object is held (and owned) by the command
        kInDocument = 2,      // the object is in the model's list
        kVertexTransform = 3, // state, and the vertices were transformed by the matrix
        kRefresh = 10,        // normals and colours only
        kVertexMap = 11,      // state, then the per-vertex map is applied again
    };

    // Mode 3: the matrix is the transform just applied to the object's
    // vertices; state (may be null) is the record from before.
    HistoryCommandGeometryObject(HistorySet* owner, Vreo::Geometry::Geometry* geometry,
                                 Vreo::Geometry::GeometryObject* object, const Vreo::Geometry::GeometryObjectState* state,
                                 const Math::Matrix& matrix);
    // Any other mode; state may be null (the copy stays default). Mode 1
    // clears the object's observers now.
    HistoryCommandGeometryObject(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                 Vreo::Geometry::GeometryObject* object, const Vreo::Geometry::GeometryObjectState* state);
    ~HistoryCommandGeometryObject() override;

    void Before() override;
    void Swap() override;
    void After() override;
    // Mode 1 only: releases the object and deletes it at count 0 unless
    // another object of the model still refers to it.
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    Vreo::Geometry::GeometryObject* GetObject() const { return m_object; }
    Vreo::Geometry::Geometry* GetGeometry() const { return m_geometry; }
    const Vreo::Geometry::GeometryObjectState& GetState() const { return m_state; }
    const Math::Matrix& GetMatrix() const { return m_matrix; }

private:
    // Modes whose Before/After act on the object itself when there is no document.
    bool IsStateMode() const;
    void SwapState();

    Vreo::Geometry::Geometry* m_geometry;     // not owned
    Vreo::Geometry::GeometryObject* m_object; // owned only in mode 1
    int32_t m_mode;
    Vreo::Geometry::GeometryObjectState m_state;
    Math::Matrix m_matrix;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
