/*
 * Switches face marks and brush settings between the states before and after an edit. The command
 * keeps a copy of the selection state: radius and mode are exchanged at each Swap, but the face
 * lists stay fixed, and a flag that flips each time decides in which direction they are applied.
 * Before, After and Discard have nothing to do here.
 */
#include "geometry/history/historycommandselection.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::SelectionFaceLists;

namespace {

void SetMarks(GeometryObject& object, const SelectionFaceLists& lists, bool marked)
{
    const auto found = lists.find(&object);
    if (found == lists.end() || object.faces == nullptr)
        return;
    for (uint32_t face : found->second) {
        // The indices were recorded earlier, so one may lie beyond the present face count: with
        // 100 faces, index 100 is skipped.
        if (face >= object.faceCount)
            continue;
        if (marked)
            object.faces[face].flags |= MeshFace::kMarked;
        else
            object.faces[face].flags &= static_cast<uint8_t>(~MeshFace::kMarked);
    }
    object.MarkColorsDirty();
}

} // namespace

HistoryCommandSelection::HistoryCommandSelection(HistorySet* owner, Vreo::Geometry::Selection* selection)
    : HistoryCommand(owner)
    , m_selection(selection)
{
    if (selection != nullptr)
        m_state = selection->GetState();
}

HistoryCommandSelection::~HistoryCommandSelection() = default;

void HistoryCommandSelection::Before()
{
}

void HistoryCommandSelection::Swap()
{
    if (m_selection == nullptr)
        return;
    Vreo::Geometry::SelectionState& live = m_selection->GetState();
    std::swap(live.radius, m_state.radius);
    std::swap(live.selectionMode, m_state.selectionMode);

    Vreo::Geometry::Geometry* document = m_selection->GetOwner();
    if (document != nullptr) {
        // Undo clears what was marked and restores what was unmarked; redo the reverse.
        const bool undo = !m_executedOnce;
        // Walking the document's own list means the object pointers used as keys in the face lists
        // are only compared, never followed.
        for (GeometryObject* object : document->objects) {
            if (object == nullptr)
                continue;
            SetMarks(*object, m_state.markedFaces, !undo);
            SetMarks(*object, m_state.unmarkedFaces, undo);
        }
    }
    // This flips even without a document, so the direction stays in step with the radius and mode
    // exchanged above.
    m_executedOnce = !m_executedOnce;
    if (document == nullptr)
        return;
    document->UseRegionColors(true);
    document->ComponentsChanged();
    document->ObjectsRepaint();
}

void HistoryCommandSelection::After()
{
}

void HistoryCommandSelection::Discard()
{
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
