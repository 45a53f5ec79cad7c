// Selection: the face brush, its pending lists and its undo records.
#include "geometry/objects/selection.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandselection.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"

#include <memory>
#include <utility>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kBrushInteractionMode = 31;

bool IsMarked(const MeshFace& face)
{
    return (face.flags & MeshFace::kMarked) != 0;
}

// Keeps objects without a change out of the undo command. The loop goes on from the iterator erase
// returns, because the erased one is no longer valid.
void DropEmptyLists(SelectionFaceLists& lists)
{
    for (auto it = lists.begin(); it != lists.end();) {
        if (it->second.empty())
            it = lists.erase(it);
        else
            ++it;
    }
}

} // namespace

Selection::Selection(Geometry* owner) : m_owner(owner)
{
}

Selection::~Selection() = default;

bool Selection::SelectAroundPoint(const Math::GeometryObjectPoint& point, bool plainColors)
{
    GeometryObject* object = m_owner != nullptr ? m_owner->GetGeometryObjectOfType(point.objectType) : nullptr;
    if (object == nullptr || !m_state.selectionMode)
        return false;

    bool marked = false;
    if (object->faces != nullptr && object->vertices != nullptr) {
        // Looked up at the first newly marked face only: a stroke that marks nothing must leave no
        // empty entry, which CommitPendingFaces would take for a pending change.
        std::deque<uint32_t>* list = nullptr;
        for (uint32_t i = 0; i < object->faceCount; ++i) {
            MeshFace& face = object->faces[i];
            // A face marked earlier belongs to an earlier change; listing it again would make undo
            // of this stroke flip a mark the stroke did not set.
            if (IsMarked(face))
                continue;
            bool close = false;
            for (uint32_t corner : face.vertices) {
                // Corner indices past the vertex array are skipped. The comparison is strict: with
                // a radius of 1.5, a corner exactly 1.5 away does not count.
                if (corner < object->vertexCount
                    && Math::Distance(point.point, object->vertices[corner].position) < m_state.radius) {
                    close = true;
                    break;
                }
            }
            if (!close)
                continue;
            face.flags |= MeshFace::kMarked;
            if (list == nullptr)
                list = &m_state.markedFaces[object];
            list->push_front(i);
            marked = true;
        }
    }
    if (marked) {
        object->MarkColorsDirty();
        m_owner->UseRegionColors(!plainColors);
    }
    return true;
}

void Selection::ForgetPendingFaces()
{
    m_state.markedFaces.clear();
    m_state.unmarkedFaces.clear();
}

// Pending changes are dropped unrecorded, so a caller that wants them undoable has to record them
// first, as ClearWithHistory does. Without an owner the lists are still emptied.
void Selection::Clear()
{
    ForgetPendingFaces();
    if (m_owner == nullptr)
        return;
    m_owner->UseRegionColors(true);
    m_owner->ObjectsRepaint();
    m_owner->ComponentsChanged();
}

// The command is built while the lists are still filled, and only then are they emptied, so the
// next command starts from this point. The caller must hand the returned command to a set or to
// the history manager.
History::HistoryCommand* Selection::TakePendingIntoCommand(History::HistorySet* owner)
{
    DropEmptyLists(m_state.markedFaces);
    DropEmptyLists(m_state.unmarkedFaces);
    auto* command = new History::Geometry::HistoryCommandSelection(owner, this);
    ForgetPendingFaces();
    return command;
}

void Selection::CommitPendingFaces()
{
    if (!m_state.markedFaces.empty() || !m_state.unmarkedFaces.empty())
        History::HistoryManager::Instance().AddCommand(TakePendingIntoCommand(nullptr));
}

void Selection::ClearWithHistory()
{
    CommitPendingFaces();
    Clear();
}

// Unlike CommitPendingFaces, this records even when both lists are empty, since the command also
// carries the radius and the mode.
void Selection::RecordHistory(History::HistorySet* pSet)
{
    History::HistoryCommand* command = TakePendingIntoCommand(pSet);
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void Selection::EnterSelectionMode()
{
    CommitPendingFaces();
    auto set = std::make_unique<History::HistorySet>();
    // Recorded before the flag changes, so the command is made with the mode still off, the value
    // undo has to bring back.
    RecordHistory(set.get());
    m_state.selectionMode = true;
    if (m_owner != nullptr) {
        set->Add(new History::Geometry::HistoryCommandGeometry(set.get(), History::Geometry::HistoryCommandGeometry::kParameters,
                                                               m_owner, &m_owner->parameters));
    }
    // The manager takes the set over here; the interaction mode is changed only after its
    // parameter record is in the history.
    History::HistoryManager::Instance().AddSet(set.release());
    if (m_owner == nullptr)
        return;
    m_owner->parameters.interactionMode = kBrushInteractionMode;
    m_owner->ObjectsRepaint();
    m_owner->ComponentsChanged();
}

void Selection::LeaveSelectionMode()
{
    CommitPendingFaces();
    auto set = std::make_unique<History::HistorySet>();
    // Unmarking also records the mode, which is still on.
    UnmarkAllFaces(set.get());
    m_state.selectionMode = false;
    if (m_owner != nullptr) {
        set->Add(new History::Geometry::HistoryCommandGeometry(set.get(), History::Geometry::HistoryCommandGeometry::kParameters,
                                                               m_owner, &m_owner->parameters));
    }
    History::HistoryManager::Instance().AddSet(set.release());
    if (m_owner != nullptr)
        m_owner->parameters.interactionMode = 0;
    // UnmarkAllFaces has already notified the observers, but with the mode still on; this second
    // call tells them after both modes have changed.
    Clear();
}

// Only the first change of a run records. Going from 1.5 to 2.0 and then 2.5, the first call
// stores a command made at 1.5; the second finds that command's serial in the last set and adds
// nothing, so one undo returns to 1.5.
void Selection::SetRadius(float radius)
{
    if (radius == m_state.radius)
        return;
    // Brush strokes since the last record are a step of their own, which ends the run.
    CommitPendingFaces();
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (!history.LastSetContainsSerial(m_lastSerial)) {
        history.AddCommand(TakePendingIntoCommand(nullptr));
        // Read right after AddCommand, so that it is the serial of the command just added.
        m_lastSerial = history.GetLastCommandSerial();
    }
    m_state.radius = radius;
}

// Earlier strokes go straight to the history manager even when pSet is given, so they come before
// the caller's set only if that set has not been added yet.
void Selection::UnmarkAllFaces(History::HistorySet* pSet)
{
    CommitPendingFaces();
    if (m_owner != nullptr) {
        for (GeometryObject* object : m_owner->objects) {
            if (object == nullptr || object->faces == nullptr)
                continue;
            std::deque<uint32_t>* list = nullptr;
            for (uint32_t i = 0; i < object->faceCount; ++i) {
                MeshFace& face = object->faces[i];
                if (!IsMarked(face))
                    continue;
                // Clears the mark bit and leaves the other flags; the cast narrows the complement
                // back to a byte.
                face.flags &= static_cast<uint8_t>(~MeshFace::kMarked);
                if (list == nullptr)
                    list = &m_state.unmarkedFaces[object];
                list->push_front(i);
            }
            if (list != nullptr)
                object->MarkColorsDirty();
        }
    }
    // Runs even if no face was marked; LeaveSelectionMode depends on this command to capture the
    // mode.
    RecordHistory(pSet);
    Clear();
}

void Selection::InvertFaces()
{
    CommitPendingFaces();
    if (m_owner != nullptr) {
        for (GeometryObject* object : m_owner->objects) {
            if (object == nullptr || object->faces == nullptr || object->faceCount == 0)
                continue;
            // Both entries are made up front, and one left empty is dropped when the command is
            // built. With faces 0 to 3 and only 1 marked, marked becomes 3, 2, 0 and unmarked
            // becomes 1.
            std::deque<uint32_t>& marked = m_state.markedFaces[object];
            std::deque<uint32_t>& unmarked = m_state.unmarkedFaces[object];
            for (uint32_t i = 0; i < object->faceCount; ++i) {
                MeshFace& face = object->faces[i];
                if (IsMarked(face)) {
                    face.flags &= static_cast<uint8_t>(~MeshFace::kMarked);
                    unmarked.push_front(i);
                } else {
                    face.flags |= MeshFace::kMarked;
                    marked.push_front(i);
                }
            }
            object->MarkColorsDirty();
        }
    }
    RecordHistory(nullptr);
    Clear();
}

} // namespace Geometry
} // namespace Vreo
