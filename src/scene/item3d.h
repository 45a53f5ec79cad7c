#pragma once

#include <functional>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

struct MoveableState;

// Abstract root of every 3D item of a model document: change notifications,
// undo recording, access to the state record and a walk over the item (and,
// for a group, its members).
//
// An item tells its owner about changes only through the five notifications.
// Objects and groups mute the first four while their update counter is not 0
// (undo commands restore them); NotifyModified is never muted.
class Item3D
{
public:
    Item3D() = default;
    virtual ~Item3D() = default;

    Item3D(const Item3D&) = delete;
    Item3D& operator=(const Item3D&) = delete;

    // Asks the owner to repaint every view.
    virtual void NotifyRepaint() = 0;
    // Passes a layer change to the owner (groups send nothing).
    virtual void NotifyLayersChanged() = 0;
    // Asks the owner to repaint the views after an object change.
    virtual void NotifyObjectsRepaint() = 0;
    // Asks the owner to refresh menus, toolbars and tabs.
    virtual void NotifyComponentsChanged() = 0;
    // Tells the owner that the study has unsaved changes.
    virtual void NotifyModified() = 0;
    // Records the item's current state as one undo command: into pSet when
    // given, else as an undo step of its own.
    virtual void RecordHistory(History::HistorySet* pSet) = 0;
    // The item's state record, for writing and for reading.
    virtual MoveableState& GetState() = 0;
    virtual const MoveableState& GetState() const = 0;
    // Calls the function on this item; a group then walks its members depth
    // first. An empty function throws std::bad_function_call.
    virtual void ForEach(const std::function<void(Item3D*)>& function);
};

} // namespace Geometry
} // namespace Vreo
