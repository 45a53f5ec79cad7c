// Geometry: removing a note region, with the custom view panels that show it
// (here beside the custom view's undo command).
#include "geometry/geometry.h"

#include "geometry/historycommandregionnote.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"
#include "views/historycommandcustomviewwidget.h"

namespace Vreo {
namespace Geometry {

void Geometry::RemoveRegionNote(uint8_t key, Studies::Study* study)
{
    const auto found = regions.find(key);
    if (found == regions.end())
        return;
    auto* set = new History::HistorySet();
    if (study != nullptr) {
        set->Add(new Components::HistoryCommandCustomViewWidget(set, nullptr, study));
        study->GetCustomViewLayout().RemoveNoteIndex(key);
    }
    set->Add(new History::Notes::HistoryCommandRegionNote(set, History::Notes::HistoryCommandRegionNote::kRemoved, this,
                                                          &found->second, key));
    regions.erase(found);
    ClearRegionFacesInto(key, set);
    History::HistoryManager::Instance().AddSet(set);
    RegionFacesChanged();
}

} // namespace Geometry
} // namespace Vreo
