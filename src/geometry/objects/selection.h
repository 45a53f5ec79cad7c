#pragma once

#include <cstdint>
#include <deque>
#include <map>

namespace Vreo {
namespace History {
class HistoryCommand;
class HistorySet;
}
namespace Math {
struct GeometryObjectPoint;
}
namespace Geometry {

class Geometry;
class GeometryObject;

// Face indices per mesh object, newest first. The objects are not owned and
// are only looked up, never dereferenced, unless they are still in the
// owner's object list.
using SelectionFaceLists = std::map<GeometryObject*, std::deque<uint32_t>>;

// What a selection undo command captures and restores: the brush radius, the
// faces marked and unmarked since the previous record, and the mode flag.
struct SelectionState
{
    float radius = 1.5f; // millimetres
    SelectionFaceLists markedFaces;
    SelectionFaceLists unmarkedFaces;
    bool selectionMode = false;
};

// The face brush of a model document: while the selection mode is on (the
// document's interaction mode 31), each picked surface point marks the faces
// of the picked object that have a corner within the brush radius. A mark is
// MeshFace::kMarked in the face's flags.
//
// Undo: between two records the selection keeps which faces it marked and
// unmarked; every record (a HistoryCommandSelection) takes those lists over
// and empties them, so each command holds exactly the changes since the
// previous one and undo and redo flip exactly those marks. The brush strokes
// themselves record nothing; they become one undo step when the document
// clears the brush (Geometry::ClearSelectionBrush), and before any other
// edit of the selection records.
class Selection
{
public:
    // The owner is not owned; it may be null (then nothing is found or notified).
    explicit Selection(Geometry* owner);
    virtual ~Selection();

    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // Marks the faces of the point's object (found by its type code) that
    // have a corner nearer than the radius to the point (object
    // coordinates); faces already marked are left alone. When some face was
    // marked, the owner's region colouring becomes !plainColors. False when
    // the mode is off or no object has the type code, else true.
    bool SelectAroundPoint(const Math::GeometryObjectPoint& point, bool plainColors);
    // Forgets the pending lists (the marks stay), turns the owner's region
    // colouring on and notifies its objects-repaint and components observers.
    void Clear();
    // The pending changes become one undo step of their own (none when
    // nothing is pending), then Clear.
    void ClearWithHistory();
    // A command of the selection into pSet, or as its own undo step; it takes
    // over the pending lists.
    void RecordHistory(History::HistorySet* pSet);
    // One undo step with the owner's parameter record: the mode on and the
    // owner's interaction mode 31; objects repaint, components.
    void EnterSelectionMode();
    // One undo step with the owner's parameter record: every mark cleared,
    // the mode off and the owner's interaction mode 0; then Clear.
    void LeaveSelectionMode();
    // A run of radius changes with no other undo step in between is one undo
    // step, which restores the radius from before the run. An equal radius
    // changes and records nothing.
    void SetRadius(float radius);
    // Clears the mark of every marked face of every object of the owner,
    // recorded into pSet (or its own step); then Clear.
    void UnmarkAllFaces(History::HistorySet* pSet);
    // Flips the mark of every face of every object of the owner as one undo
    // step; then Clear.
    void InvertFaces();

    float GetRadius() const { return m_state.radius; }
    bool IsSelectionMode() const { return m_state.selectionMode; }
    Geometry* GetOwner() const { return m_owner; }
    // The serial of the command that opened the current radius run (-1 before any).
    int32_t GetLastSerial() const { return m_lastSerial; }
    const SelectionFaceLists& GetMarkedFaces() const { return m_state.markedFaces; }
    const SelectionFaceLists& GetUnmarkedFaces() const { return m_state.unmarkedFaces; }

    // For the undo command: the live state, exchanged whole.
    SelectionState& GetState() { return m_state; }
    const SelectionState& GetState() const { return m_state; }

private:
    // Empties both pending lists without notifying.
    void ForgetPendingFaces();
    // A new command (for the owner set) that takes over the pending lists.
    History::HistoryCommand* TakePendingIntoCommand(History::HistorySet* owner);
    // Pending changes (brush strokes) become an undo step of their own, so
    // that the edit that follows is a step of its own as well.
    void CommitPendingFaces();

    SelectionState m_state;
    Geometry* m_owner; // not owned
    int32_t m_lastSerial = -1;
};

} // namespace Geometry
} // namespace Vreo
