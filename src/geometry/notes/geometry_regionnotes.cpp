// Geometry: adding and removing region notes (with the study's custom view
// panels that show a removed one, through the study's own function), painting
// and clearing their regions, and drawing them.
#include "geometry/geometry.h"

#include "geometry/history/historycommandregionnote.h"
#include "geometry/notes/regionnotepanels.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/objectcolor.h"

namespace Vreo {
namespace Geometry {

namespace {

// Adds and removes the region notes a model keeps by byte key, picks the note whose region is
// painted next, clears painted faces and draws the notes. Adding, removing and clearing each
// gather their commands in one HistorySet, so the whole change is undone together, and notify once
// the set is in the history. The function kept here is set from outside; removal calls it so that
// changes to a study's panels can join the same set.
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
    // The command is given a pointer to the map's entry, so it has to be built before erase makes
    // that pointer invalid.
    set->Add(new History::Notes::HistoryCommandRegionNote(set, History::Notes::HistoryCommandRegionNote::kRemoved, this,
                                                          &found->second, key));
    regions.erase(found);
    ClearRegionFacesInto(key, set);
    History::HistoryManager::Instance().AddSet(set);
    RegionFacesChanged();
}

uint8_t Geometry::AddRegionNote(const std::wstring& text, int32_t year, int32_t month, int32_t day,
                                bool useGivenColour, const Math::Color& colour)
{
    uint8_t key = 0;
    // Asked before anything is recorded, so without a free key the notes and the history stay as
    // they were.
    if (!GetFreeRegionIndex(key))
        return 0;
    Notes::RegionNote note(this);
    auto* set = new History::HistorySet();
    RecordParameters(set);
    ClearPickedPointLists();
    parameters.interactionMode = 21;
    if (useGivenColour) {
        note.color = colour;
    } else {
        uint32_t packed = 0;
        if (!regions.empty()) {
            // The note with the highest key lends its colour: with notes 1, 2 and 5 the new one
            // takes that of 5, even when its own key is 3.
            packed = regions.rbegin()->second.color.ToRGB();
        } else {
            std::wstring name;
            packed = Utils::GetNextObjectColor(name);
        }
        // Alpha is kept aside around FromRGB, so the note keeps the 1 it was built with whatever
        // the packed value does to it.
        const float alpha = note.color.a;
        note.color.FromRGB(packed);
        note.color.a = alpha;
    }
    note.text = text;
    note.year = year;
    note.month = month;
    note.day = day;
    regions[key] = note;
    parameters.currentRegionKey = key;
    set->Add(new History::Notes::HistoryCommandRegionNote(set, History::Notes::HistoryCommandRegionNote::kAdded, this,
                                                          &regions[key], key));
    History::HistoryManager::Instance().AddSet(set);
    Modified();
    ObjectsRepaint();
    ComponentsChanged();
    return key;
}

void Geometry::AddNoteRegion(uint8_t key)
{
    RecordParameters(nullptr);
    ClearPickedPointLists();
    parameters.interactionMode = 21;
    parameters.currentRegionKey = key;
    Repaint();
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::ClearNoteRegion(uint8_t key)
{
    if (regions.find(key) == regions.end())
        return;
    auto* set = new History::HistorySet();
    // False means there is nothing to undo: the set never reaches the history, so it is deleted
    // here and no empty undo step appears.
    if (!ClearRegionFacesInto(key, set)) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    RegionFacesChanged();
}

void Geometry::DrawNotes(int width, int height)
{
    if (!display.notesShown)
        return;
    for (auto& entry : regions)
        entry.second.Draw(width, height);
}

} // namespace Geometry
} // namespace Vreo
