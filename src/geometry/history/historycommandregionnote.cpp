/*
 * Undoes and redoes changes, additions and removals of region notes kept by key in the document's
 * map. Notes go in and out by value: while one is out the command holds its own object, so an
 * entry put back may sit at another address. State steps on a note that was in the map therefore
 * look it up by key at each Swap. Adding and removing flip the mode, so repeated swaps alternate.
 */
#include "geometry/history/historycommandregionnote.h"

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/notes/regionnote.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Notes {

using Vreo::Notes::RegionNote;

HistoryCommandRegionNote::HistoryCommandRegionNote(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                                   const RegionNote* note, uint8_t key)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
    , m_key(key)
{
    if (mode == kRemoved && note != nullptr)
        m_held = std::make_unique<RegionNote>(*note);
}

HistoryCommandRegionNote::HistoryCommandRegionNote(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                                   RegionNote* note, const Vreo::Notes::RegionNoteState* state)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
    , m_note(note)
{
    if (state != nullptr)
        m_state = *state;
    if (geometry != nullptr && note != nullptr) {
        // The map is searched by address, since the caller passes a note and not its key. A note
        // not found leaves m_keyed false, and LiveNote then falls back to the pointer.
        for (const auto& entry : geometry->regions) {
            if (&entry.second == note) {
                m_key = entry.first;
                m_keyed = true;
                break;
            }
        }
    }
}

HistoryCommandRegionNote::~HistoryCommandRegionNote() = default;

RegionNote* HistoryCommandRegionNote::LiveNote() const
{
    if (!m_keyed || m_geometry == nullptr)
        return m_note;
    const auto found = m_geometry->regions.find(m_key);
    // A keyed note that is out of the map yields null rather than the stored pointer, which may no
    // longer point at a live note.
    return found == m_geometry->regions.end() ? nullptr : &found->second;
}

void HistoryCommandRegionNote::Before()
{
    if (m_mode >= kState && m_mode <= kAdded)
        Vreo::Geometry::MuteGeometry(m_geometry);
}

void HistoryCommandRegionNote::Swap()
{
    if (m_geometry == nullptr)
        return;
    switch (m_mode) {
    case kState: {
        RegionNote* note = LiveNote();
        if (note == nullptr)
            return;
        const Vreo::Notes::RegionNoteState live = note->GetState();
        note->SetState(m_state);
        m_state = live;
        note->UpdateBox();
        m_geometry->UseRegionColors(true);
        break;
    }
    case kRemoved:
        if (m_held == nullptr)
            return;
        m_geometry->regions[m_key] = *m_held;
        m_held.reset();
        m_mode = kAdded;
        break;
    case kAdded: {
        const auto found = m_geometry->regions.find(m_key);
        if (found == m_geometry->regions.end())
            return;
        // The note must be moved out before the erase, which destroys the map entry.
        m_held = std::make_unique<RegionNote>(std::move(found->second));
        m_geometry->regions.erase(found);
        m_mode = kRemoved;
        break;
    }
    default:
        break;
    }
}

void HistoryCommandRegionNote::After()
{
    // Swap keeps the mode within this range, so the test gives the same answer as in Before and
    // the mute stays paired.
    if (m_mode >= kState && m_mode <= kAdded)
        Vreo::Geometry::UnmuteGeometry(m_geometry);
}

void HistoryCommandRegionNote::Discard()
{
    if (m_mode == kRemoved)
        m_held.reset();
}

} // namespace Notes
} // namespace History
} // namespace Vreo
