// Geometry: removing a note region, with the study's custom view panels that
// show it (through the study's own function).
#include "geometry/geometry.h"

#include "geometry/historycommandregionnote.h"
#include "geometry/regionnotepanels.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Vreo {
namespace Geometry {

namespace {

RegionNotePanelsFunction g_regionNotePanels = nullptr;

} // namespace

void SetRegionNotePanelsFunction(RegionNotePanelsFunction function)
{
    g_regionNotePanels = function;
}

RegionNotePanelsFunction GetRegionNotePanelsFunction()
{
    return g_regionNotePanels;
}

void Geometry::RemoveRegionNote(uint8_t key, Studies::Study* study)
{
    const auto found = regions.find(key);
    if (found == regions.end())
        return;
    auto* set = new History::HistorySet();
    if (study != nullptr && g_regionNotePanels != nullptr)
        g_regionNotePanels(study, key, set);
    set->Add(new History::Notes::HistoryCommandRegionNote(set, History::Notes::HistoryCommandRegionNote::kRemoved, this,
                                                          &found->second, key));
    regions.erase(found);
    ClearRegionFacesInto(key, set);
    History::HistoryManager::Instance().AddSet(set);
    RegionFacesChanged();
}

} // namespace Geometry
} // namespace Vreo
