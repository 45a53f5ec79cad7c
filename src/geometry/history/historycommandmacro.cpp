/*
 * Undoes and redoes edits of a document's macro programs: the current selection, list membership
 * of programs and their items, a program's name, and an item's data with its measurement. The
 * lists own their elements through unique_ptr while the command keeps raw pointers, so two helpers
 * carry ownership across and the mode tells who has it. Swap advances that mode only when an
 * element really moved, and Discard deletes by it.
 */
#include "geometry/history/historycommandmacro.h"

#include "geometry/geometrymute.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Vreo {
namespace History {
namespace Measurements {

using Vreo::Measurements::MacroProgram;
using Vreo::Measurements::MacroProgramItem;
using Vreo::Measurements::MacroPrograms;

namespace {

// Puts the element back into the owning list at the index (appends at -1 or
// past the end); the list takes ownership.
template <typename T>
void InsertOwned(std::vector<std::unique_ptr<T>>& list, T* element, int32_t index)
{
    std::unique_ptr<T> owned(element);
    // With three elements, index 1 places the new one before the old second, while -1 and 3 both
    // append.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        list.push_back(std::move(owned));
    else
        list.insert(list.begin() + index, std::move(owned));
}

// Takes the element's first occurrence out of the list; the caller owns it
// afterwards. False, the list unchanged, when it is absent.
template <typename T>
bool TakeOwned(std::vector<std::unique_ptr<T>>& list, T* element)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [element](const std::unique_ptr<T>& p) { return p.get() == element; });
    if (found == list.end())
        return false;
    // The pointer must be released before the erase, which would otherwise delete the element the
    // command is about to own.
    found->release();
    list.erase(found);
    return true;
}

} // namespace

HistoryCommandMacro::HistoryCommandMacro(HistorySet* owner, MacroPrograms* programs)
    : HistoryCommand(owner), m_programs(programs), m_program(nullptr), m_item(nullptr), m_mode(kSelection)
{
    // The constructor reads the indices itself, so the command has to be created before the
    // selection changes.
    if (programs != nullptr) {
        m_currentProgram = programs->currentProgram;
        m_currentItem = programs->currentItem;
    }
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* owner, MacroPrograms* programs, MacroProgram* program)
    : HistoryCommand(owner), m_programs(programs), m_program(program), m_item(nullptr), m_mode(kName)
{
    // The name is copied now, so the command must be created before the program is renamed.
    if (program != nullptr)
        m_name = program->name;
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* owner, MacroPrograms* programs, MacroProgramItem* item)
    : HistoryCommand(owner), m_programs(programs), m_program(nullptr), m_item(item), m_mode(kTransform)
{
    if (item != nullptr)
        m_transform = item->data;
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* owner, int32_t mode, MacroPrograms* programs,
                                         MacroProgram* program, int32_t index)
    : HistoryCommand(owner), m_programs(programs), m_program(program), m_item(nullptr), m_mode(mode), m_index(index)
{
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* owner, int32_t mode, MacroPrograms* programs,
                                         MacroProgram* program, MacroProgramItem* item, int32_t index)
    : HistoryCommand(owner), m_programs(programs), m_program(program), m_item(item), m_mode(mode), m_index(index)
{
}

HistoryCommandMacro::~HistoryCommandMacro() = default;

void HistoryCommandMacro::HoldMeasurement(std::unique_ptr<Vreo::Measurements::Measurement> measurement)
{
    m_measurement = std::move(measurement);
}

void HistoryCommandMacro::Before()
{
    // Muting goes through the owner of the programs and does not depend on the mode; a command
    // without programs runs unmuted.
    if (m_programs != nullptr)
        Vreo::Geometry::MuteGeometry(m_programs->owner);
}

void HistoryCommandMacro::Swap()
{
    switch (m_mode) {
    case kSelection:
        if (m_programs != nullptr) {
            // Both indices are exchanged together because an item index has meaning only within
            // its program.
            std::swap(m_programs->currentProgram, m_currentProgram);
            std::swap(m_programs->currentItem, m_currentItem);
        }
        break;
    case kProgramRemoved:
        if (m_programs != nullptr && m_program != nullptr) {
            InsertOwned(m_programs->programs, m_program, m_index);
            m_mode = kProgramAdded;
        }
        break;
    case kProgramAdded:
        // The take comes last in the condition, and a program that is not listed leaves the mode
        // at 2, so Discard will not delete something the command never received.
        if (m_programs != nullptr && m_program != nullptr && TakeOwned(m_programs->programs, m_program))
            m_mode = kProgramRemoved;
        break;
    case kItemRemoved:
        // Item modes work on the program's own list, so that program must still exist when the
        // step runs; the command does not own it in these modes.
        if (m_program != nullptr && m_item != nullptr) {
            InsertOwned(m_program->items, m_item, m_index);
            m_mode = kItemAdded;
        }
        break;
    case kItemAdded:
        if (m_program != nullptr && m_item != nullptr && TakeOwned(m_program->items, m_item))
            m_mode = kItemRemoved;
        break;
    case kName:
        if (m_program != nullptr)
            std::swap(m_program->name, m_name);
        break;
    case kTransform:
        if (m_item != nullptr) {
            std::swap(m_item->data, m_transform);
            // Without a held measurement the item keeps its own, as an empty pointer would
            // otherwise be passed in. The one handed back is stored for the next swap.
            if (m_measurement)
                m_measurement = m_item->ReplaceMeasurement(std::move(m_measurement));
        }
        break;
    default:
        break;
    }
}

void HistoryCommandMacro::After()
{
    if (m_programs != nullptr)
        Vreo::Geometry::UnmuteGeometry(m_programs->owner);
}

void HistoryCommandMacro::Discard()
{
    // An element is deleted only while it is out of its list. In mode 3 just the item goes, since
    // the program is merely referred to.
    if (m_mode == kProgramRemoved)
        delete m_program;
    else if (m_mode == kItemRemoved)
        delete m_item;
    // With the pointers cleared, a repeated Discard deletes nothing.
    m_program = nullptr;
    m_item = nullptr;
    m_measurement.reset();
}

} // namespace Measurements
} // namespace History
} // namespace Vreo
