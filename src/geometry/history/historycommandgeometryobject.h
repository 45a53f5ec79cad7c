#pragma once

#include "geometry/objects/geometryobjectstate.h"
#include "history/historycommand.h"
#include "math/matrix.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Zebris {
class Zebris;
}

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

    // ---- Nerve tube and face flip (geometryobject_nerve.cpp, geometryobject_edits.cpp) ----
    // State, then the nerve tube is rebuilt from the restored path and radius.
    static constexpr int32_t kNerveData = 8;
    // Nothing is captured: undo and redo flip the faces again.
    static constexpr int32_t kFlipFaces = 12;

    // ---- Section parts, face bytes, replacements and the articulator (historycommandgeometryobject.cpp) ----
    // The object changed places in the list with its other section part;
    // every execution swaps them back and refers to the one now listed.
    static constexpr int32_t kInterchanged = 4;
    // The flag and region bytes of the faces in the face-state list.
    static constexpr int32_t kFaceStates = 5;
    // As 1 and 2 for a cut source, which its section parts keep alive through
    // their references: out of the list it is held by none of the document's
    // references, so the list's reference goes with every removal and comes
    // back with every listing (the constructor does the same for the change
    // the caller just made): 6 <-> 7. Should nothing else hold it when it
    // leaves, the command keeps the last reference and turns into mode 1.
    static constexpr int32_t kOutOfDocumentLinked = 6;
    static constexpr int32_t kInDocumentLinked = 7;
    // The model's recorded jaw motion was replaced; the command owns the
    // record it holds.
    static constexpr int32_t kArticulator = 9;
    // The face bytes a face-state command exchanges.
    struct FaceState
    {
        uint32_t face = 0;
        uint8_t flags = 0;
        uint8_t region = 0;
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
    // Mode 9: takes ownership of the record (may be null: the model had none).
    HistoryCommandGeometryObject(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                 Zebris::Zebris* articulator);
    ~HistoryCommandGeometryObject() override;

    // Appends the face's index and its current flag and region bytes, before
    // the caller changes them. Nothing without an object or for a face past
    // the object's face count.
    void AddFaceState(uint32_t face);
    const std::vector<FaceState>& GetFaceStates() const { return m_faceStates; }
    Zebris::Zebris* GetArticulator() const { return m_articulator.get(); }

    void Before() override;
    void Swap() override;
    void After() override;
    // Mode 1 only: releases the object and deletes it at count 0 unless a
    // listed object of the model owns it as its other section part.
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
    Vreo::Geometry::GeometryObject* m_object; // one reference held only in mode 1
    int32_t m_mode;
    Vreo::Geometry::GeometryObjectState m_state;
    Math::Matrix m_matrix;
    // ---- Section parts, face bytes, replacements and the articulator (historycommandgeometryobject.cpp) ----
    std::vector<FaceState> m_faceStates;
    std::unique_ptr<Zebris::Zebris> m_articulator;
    void SwapListed(bool toDocument);
    // Modes 6 and 7: the list's reference of the object.
    void ListReferenceAdded();
    void ListReferenceDropped();
    void SwapInterchanged();
    void SwapFaceStates();
    void SwapArticulator();
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
