#pragma once

#include "geometry/objects/selection.h"
#include "history/historycommand.h"

namespace Vreo {
namespace History {
namespace Geometry {

// Undo of the face brush: the radius and mode flag from before the edit and
// the faces marked and unmarked since the previous record. The first
// execution (undo) unmarks the marked faces and marks the unmarked ones; the
// next (redo) does the opposite, and so on alternately. Only faces of objects
// still in the model's object list, and below their face count, are touched.
class HistoryCommandSelection : public HistoryCommand
{
public:
    // Copies the selection's radius, mode flag and pending lists (may be null).
    HistoryCommandSelection(HistorySet* owner, Vreo::Geometry::Selection* selection);
    ~HistoryCommandSelection() override;

    void Before() override;
    // Exchanges radius and mode flag, flips the listed marks, then turns the
    // model's region colouring on and notifies its components and objects
    // observers. The selection's pending lists are left as they are.
    void Swap() override;
    void After() override;
    void Discard() override;

    Vreo::Geometry::Selection* GetSelection() const { return m_selection; }
    const Vreo::Geometry::SelectionState& GetCapturedState() const { return m_state; }
    bool WasExecutedOnce() const { return m_executedOnce; }

private:
    Vreo::Geometry::Selection* m_selection; // not owned
    Vreo::Geometry::SelectionState m_state;
    bool m_executedOnce = false;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
