#pragma once

#include "geometry/notes/regionnotestate.h"
#include "history/historycommand.h"

#include <cstdint>
#include <memory>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Notes {
class RegionNote;
} // namespace Notes

namespace History {
namespace Notes {

// Undo of a region note of a model document. Modes:
//   0 state change: the note's state is exchanged with the copy, then the
//     document shows the region colours;
//   1 the note is out of the region map, held by the command (swap puts it
//     under its key, replacing what is there; mode 2);
//   2 the note is in the map (swap takes the entry of the key out; mode 1).
class HistoryCommandRegionNote : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
        kRemoved = 1,
        kAdded = 2,
    };

    // Adding (mode 2) and removing (mode 1): a removed note is copied into
    // the command, so the caller may take it out of the map afterwards.
    HistoryCommandRegionNote(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                             const Vreo::Notes::RegionNote* note, uint8_t key);
    // State change (mode 0, key 0): state null keeps a default copy.
    HistoryCommandRegionNote(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                             Vreo::Notes::RegionNote* note, const Vreo::Notes::RegionNoteState* state);
    ~HistoryCommandRegionNote() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    uint8_t GetKey() const { return m_key; }

private:
    // The live note of a state command: found again by its key, so that a
    // note taken out and put back by other steps is still reached.
    Vreo::Notes::RegionNote* LiveNote() const;

    Vreo::Geometry::Geometry* m_geometry; // not owned
    int32_t m_mode;
    uint8_t m_key = 0;
    bool m_keyed = false; // the state command's note was in the map
    Vreo::Notes::RegionNote* m_note = nullptr; // state command: not owned
    std::unique_ptr<Vreo::Notes::RegionNote> m_held; // the note while out of the map
    Vreo::Notes::RegionNoteState m_state;
};

} // namespace Notes
} // namespace History
} // namespace Vreo
