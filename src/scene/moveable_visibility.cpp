// Moveable: showing, hiding and locking an item with its members, with undo.
#include "scene/moveable.h"

#include "scene/recordtarget.h"
#include "history/commandsset.h"

namespace Vreo {
namespace Geometry {

void Moveable::SetVisible(bool visible, History::HistorySet* pSet)
{
    // The flag itself: an object's IsVisible is also false while its jaw is
    // not shown, and hiding it then must still clear the flag.
    if (visible == GetMoveableState().visible)
        return;

    RecordTarget records(pSet);
    History::HistorySet* set = records.Get();
    ForEach([set, visible](Item3D* item) {
        item->RecordHistory(set);
        item->GetState().visible = visible;
    });

    if (!records.Commit())
        return;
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
