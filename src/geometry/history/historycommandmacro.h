#pragma once

#include "geometry/measurements/macroprogramitem.h"
#include "history/historycommand.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vreo {
namespace Measurements {
class MacroProgram;
class MacroPrograms;
class Measurement;
} // namespace Measurements

namespace History {
namespace Measurements {

// Undo of the macro programs of a model document. Modes:
//   0 the current program and item indices are exchanged with the pair;
//   1 the program is out of the list, owned by the command (swap inserts it
//     at the index, or appends at -1 or past the end; mode 2);
//   2 the program is in the list (swap takes its first occurrence out; mode 1);
//   3 and 4 the same for an item of the program's item list;
//   5 the program's name is exchanged with the stored name;
//   6 the item's camera (rotation, translation, scale, jaw flags) is
//     exchanged with the stored one; a measurement handed to the command
//     (HoldMeasurement) is exchanged with the item's too.
// A mode missing a pointer it needs changes nothing, mode included.
class HistoryCommandMacro : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kSelection = 0,
        kProgramRemoved = 1,
        kProgramAdded = 2,
        kItemRemoved = 3,
        kItemAdded = 4,
        kName = 5,
        kTransform = 6,
    };

    // Mode 0: captures the current program and item indices.
    HistoryCommandMacro(HistorySet* owner, Vreo::Measurements::MacroPrograms* programs);
    // Mode 5: captures the program's name.
    HistoryCommandMacro(HistorySet* owner, Vreo::Measurements::MacroPrograms* programs,
                        Vreo::Measurements::MacroProgram* program);
    // Mode 6: captures the item's transform.
    HistoryCommandMacro(HistorySet* owner, Vreo::Measurements::MacroPrograms* programs,
                        Vreo::Measurements::MacroProgramItem* item);
    // Modes 1 and 2 (index -1: the end of the list).
    HistoryCommandMacro(HistorySet* owner, int32_t mode, Vreo::Measurements::MacroPrograms* programs,
                        Vreo::Measurements::MacroProgram* program, int32_t index);
    // Modes 3 and 4.
    HistoryCommandMacro(HistorySet* owner, int32_t mode, Vreo::Measurements::MacroPrograms* programs,
                        Vreo::Measurements::MacroProgram* program, Vreo::Measurements::MacroProgramItem* item,
                        int32_t index);
    ~HistoryCommandMacro() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    // Mode 6: the measurement the item held before; owned by the command
    // until a swap gives it back to the item.
    void HoldMeasurement(std::unique_ptr<Vreo::Measurements::Measurement> measurement);

private:
    Vreo::Measurements::MacroPrograms* m_programs;   // not owned
    Vreo::Measurements::MacroProgram* m_program;     // owned in mode 1
    Vreo::Measurements::MacroProgramItem* m_item;    // owned in mode 3
    int32_t m_mode;
    int32_t m_index = -1;
    int32_t m_currentProgram = -1;
    int32_t m_currentItem = -1;
    std::wstring m_name;
    Vreo::Measurements::MacroProgramItemData m_transform;
    std::unique_ptr<Vreo::Measurements::Measurement> m_measurement;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
