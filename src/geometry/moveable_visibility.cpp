// Moveable: showing, hiding and locking an item with its members, with undo.
#include "geometry/moveable.h"

#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

// Writes one flag, visible or locked, to an item and whatever ForEach reaches from it, recording
// each item before the write so that undo finds the old value. Showing and hiding can join a
// caller's HistorySet; locking always makes a set of its own.
void Moveable::SetVisible(bool visible, History::HistorySet* pSet)
{
    // Just this item's own answer is compared, so hiding a group that is already hidden leaves a
    // member that is still shown.
    if (visible == IsVisible())
        return;

    std::unique_ptr<History::HistorySet> ownSet;
    History::HistorySet* set = pSet;
    if (set == nullptr) {
        ownSet = std::make_unique<History::HistorySet>();
        set = ownSet.get();
    }

    ForEach([set, visible](Item3D* item) {
        item->RecordHistory(set);
        item->GetState().visible = visible;
    });

    if (pSet != nullptr)
        return;

    History::HistoryManager::Instance().AddSet(ownSet.release());
    NotifyModified();
    NotifyObjectsRepaint();
    NotifyComponentsChanged();
}

void Moveable::SetLockedForAll(bool locked)
{
    History::CommandsSet scope(true);
    ForEach([&scope, locked](Item3D* item) {
        item->RecordHistory(&scope);
        item->GetState().locked = locked;
    });
    scope.RequestUpdate0();
    scope.RequestUpdate5();
}

} // namespace Geometry
} // namespace Vreo
