// ToothContour: clearing the points with their undo.
#include "geometry/contours/toothcontour.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandtoothcontourpoint.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Contours {

using History::Contours::HistoryCommandToothContourPoint;

// Records the created state and each point in the history set before dropping them. A caller's set
// is only added to and stays the caller's to file; with null, a set made here goes to the history
// manager.
void ToothContour::ClearPoints(History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    if (set == nullptr) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    // Must come before created is reset below, since it stores the old value; it is added even
    // when there are no points.
    set->Add(new HistoryCommandToothContourPoint(set, owner, toothIndex, HistoryCommandToothContourPoint::kState,
                                                 created ? 1 : 0));
    // Last to first: three points are recorded as 2, 1, 0, so no index is shifted by a removal
    // listed before it.
    for (size_t i = points.size(); i-- > 0;) {
        set->Add(new HistoryCommandToothContourPoint(set, HistoryCommandToothContourPoint::kRemoved, owner, toothIndex,
                                                     static_cast<int32_t>(i), points[i]));
    }
    points.clear();
    created = false;
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    if (owner != nullptr) {
        owner->ComponentsChanged();
        owner->ObjectsRepaint();
    }
}

} // namespace Contours
} // namespace Vreo
