// The macro programs of a model document: editing with undo, running a step
// (camera, jaws and picking), its points and its drawing.
#include "geometry/measurements/macroprograms.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandmacro.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>
#include <new>

namespace Vreo {
namespace Measurements {

namespace {

using History::Measurements::HistoryCommandMacro;

// Keeps the macro programs of a document, each a list of steps that pair a measurement with a
// camera view and jaw visibility. Two indices, currentProgram and currentItem, select what the
// editing, picking and drawing methods act on. Edits to the lists build their undo commands first,
// while indices and lists still hold the old state, and then change them and notify. Selecting a
// program or step also applies the stored view, in the same undo set as the selection.
constexpr int32_t kMacroProjectionMode = 1;

// Negative indices are rejected before the cast to an unsigned type. For a count of 3 it accepts 0
// to 2, and for an empty list nothing.
bool InList(int32_t index, size_t count)
{
    return index >= 0 && static_cast<size_t>(index) < count;
}

} // namespace

// For changes to the programs themselves: it also marks the document as modified, which NotifyView
// leaves out.
void MacroPrograms::Notify() const
{
    if (owner == nullptr)
        return;
    owner->Modified();
    owner->ComponentsChanged();
    owner->ObjectsRepaint();
}

// Used when just the selection or the view changes, so choosing a program or step does not by
// itself call Modified().
void MacroPrograms::NotifyView() const
{
    if (owner == nullptr)
        return;
    owner->ComponentsChanged();
    owner->ObjectsRepaint();
}

// The index is checked on each call, so currentProgram may stay at 0 while the list is empty; the
// result is then null.
MacroProgram* MacroPrograms::GetCurrentProgram() const
{
    return InList(currentProgram, programs.size()) ? programs[static_cast<size_t>(currentProgram)].get() : nullptr;
}

MacroProgramItem* MacroPrograms::GetCurrentItem() const
{
    const MacroProgram* program = GetCurrentProgram();
    if (program == nullptr || !InList(currentItem, program->items.size()))
        return nullptr;
    return program->items[static_cast<size_t>(currentItem)].get();
}

Measurement* MacroPrograms::GetCurrentItemMeasurement() const
{
    const MacroProgramItem* item = GetCurrentItem();
    return item != nullptr ? item->GetMeasurement() : nullptr;
}

int32_t MacroPrograms::GetCurrentItemType() const
{
    return GetMeasurementType(GetCurrentItemMeasurement());
}

// Tests the actual class of the measurement. Null and other kinds fall through to the
// point-to-point type, so the result alone does not prove that a measurement exists.
int32_t MacroPrograms::GetMeasurementType(const Measurement* measurement)
{
    if (dynamic_cast<const PointToPointMeasurement*>(measurement) != nullptr)
        return kMacroPointToPoint;
    if (dynamic_cast<const AngleMeasurement*>(measurement) != nullptr)
        return kMacroAngle;
    if (dynamic_cast<const OverbiteMeasurement*>(measurement) != nullptr)
        return kMacroOverbite;
    if (dynamic_cast<const OverjetMeasurement*>(measurement) != nullptr)
        return kMacroOverjet;
    return kMacroPointToPoint;
}

// The caller owns the result, which is null when the allocation fails. A type without a case of
// its own gives a point-to-point measurement.
Measurement* MacroPrograms::CreateMeasurement(Geometry::Geometry* model, const std::wstring& name, int32_t type)
{
    switch (type) {
    case kMacroAngle:
        return new (std::nothrow) AngleMeasurement(model, name);
    case kMacroOverjet:
        return new (std::nothrow) OverjetMeasurement(model, name);
    case kMacroOverbite:
        return new (std::nothrow) OverbiteMeasurement(model, name);
    default:
        return new (std::nothrow) PointToPointMeasurement(model, name, kMacroProjectionMode);
    }
}

// Copies the current view and the visibility of both jaws into the step; ApplyItem later plays
// these same fields back. Without an owner the step keeps what it had.
void MacroPrograms::ReadCamera(MacroProgramItem& item) const
{
    if (owner == nullptr)
        return;
    owner->GetViewCamera(item.data.translation, item.data.rotation, item.data.scale);
    item.data.maxilla = owner->display.renderOptions[0];
    item.data.mandible = owner->display.renderOptions[1];
}

// Restores the step's camera and jaws and switches to macro picking, passing the set to each call
// so that the changes belong to one undo step.
void MacroPrograms::ApplyItem(const MacroProgramItem& item, History::HistorySet* set) const
{
    if (owner == nullptr)
        return;
    owner->SetViewCamera(item.data.translation, item.data.rotation, item.data.scale, set);
    owner->SetJawsVisibility(item.data.maxilla, item.data.mandible, set);
    owner->SetMacroPickingMode(set);
}

void MacroPrograms::CreateProgram(const std::wstring& name)
{
    auto program = std::make_unique<MacroProgram>(this, name);
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandMacro(set, this));
    // The command gets the position the program is about to take: with two programs present that
    // is index 2. Moving the unique_ptr into the list later does not move the program, so the raw
    // pointer stays valid.
    set->Add(new HistoryCommandMacro(set, HistoryCommandMacro::kProgramAdded, this, program.get(),
                                     static_cast<int32_t>(programs.size())));
    History::HistoryManager::Instance().AddSet(set);
    programs.push_back(std::move(program));
    // A new program has no steps yet, so item 0 does not exist and GetCurrentItem returns null
    // until one is added.
    currentItem = 0;
    currentProgram = static_cast<int32_t>(programs.size()) - 1;
    Notify();
}

void MacroPrograms::RenameCurrentProgram(const std::wstring& name)
{
    MacroProgram* program = GetCurrentProgram();
    if (program == nullptr)
        return;
    // The command is made while the program still has its old name.
    History::HistoryManager::Instance().AddCommand(new HistoryCommandMacro(nullptr, this, program));
    program->name = name;
    Notify();
}

void MacroPrograms::RemoveCurrentProgram()
{
    MacroProgram* program = GetCurrentProgram();
    if (program == nullptr)
        return;
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandMacro(set, this));
    // Built before the removal, since it needs both the program and its present index.
    set->Add(new HistoryCommandMacro(set, HistoryCommandMacro::kProgramRemoved, this, program, currentProgram));
    History::HistoryManager::Instance().AddSet(set);
    // Letting go of the pointer first means that erase destroys an empty unique_ptr; erasing
    // directly would delete the program that the undo command refers to.
    programs[static_cast<size_t>(currentProgram)].release(); // held by the command now
    programs.erase(programs.begin() + currentProgram);
    // Selects the first remaining program. If none is left, the index check in GetCurrentProgram
    // makes 0 mean no selection.
    currentProgram = 0;
    currentItem = 0;
    Notify();
}

void MacroPrograms::SelectProgram(uint32_t index)
{
    if (index >= programs.size())
        return;
    auto* set = new History::HistorySet();
    // Created before the two indices change, so that it can record the old selection.
    set->Add(new HistoryCommandMacro(set, this));
    currentProgram = static_cast<int32_t>(index);
    currentItem = 0;
    const MacroProgram& program = *programs[index];
    // Opening a program shows its first step at once; an empty program leaves the view as it is.
    if (!program.items.empty())
        ApplyItem(*program.items.front(), set);
    History::HistoryManager::Instance().AddSet(set);
    NotifyView();
}

void MacroPrograms::AddItem(const std::wstring& name, int32_t type)
{
    MacroProgram* program = GetCurrentProgram();
    if (program == nullptr)
        return;
    std::unique_ptr<Measurement> measurement(CreateMeasurement(owner, name, type));
    if (!measurement)
        return;
    auto item = std::make_unique<MacroProgramItem>(program, measurement.release());
    // A new step starts with the view the user has on screen at this moment.
    ReadCamera(*item);
    auto* set = new History::HistorySet();
    if (owner != nullptr)
        owner->SetMacroPickingMode(set);
    set->Add(new HistoryCommandMacro(set, this));
    // The size before the push is the index the step will get, so this line has to come before
    // push_back.
    set->Add(new HistoryCommandMacro(set, HistoryCommandMacro::kItemAdded, this, program, item.get(),
                                     static_cast<int32_t>(program->items.size())));
    History::HistoryManager::Instance().AddSet(set);
    program->items.push_back(std::move(item));
    currentItem = static_cast<int32_t>(program->items.size()) - 1;
    Notify();
}

void MacroPrograms::UpdateCurrentItem(const std::wstring& name, int32_t type)
{
    MacroProgramItem* item = GetCurrentItem();
    if (item == nullptr)
        return;
    Measurement* current = item->GetMeasurement();
    // With the type unchanged, a rename is enough and the picked points survive. The null check is
    // needed because GetMeasurementType reports null as point-to-point, which could look like a
    // match.
    if (current != nullptr && GetMeasurementType(current) == type) {
        current->SetName(name);
        return;
    }
    std::unique_ptr<Measurement> replacement(CreateMeasurement(owner, name, type));
    if (!replacement)
        return;
    auto* set = new History::HistorySet();
    auto* command = new HistoryCommandMacro(set, this, item);
    set->Add(command);
    // The old measurement is swapped out and handed to the command, which keeps it for undo. The
    // replacement is newly created, so points picked in the old one do not carry over.
    command->HoldMeasurement(item->ReplaceMeasurement(std::move(replacement)));
    History::HistoryManager::Instance().AddSet(set);
    Notify();
}

void MacroPrograms::RemoveCurrentItem()
{
    MacroProgram* program = GetCurrentProgram();
    MacroProgramItem* item = GetCurrentItem();
    if (program == nullptr || item == nullptr)
        return;
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandMacro(set, this));
    set->Add(new HistoryCommandMacro(set, HistoryCommandMacro::kItemRemoved, this, program, item, currentItem));
    History::HistoryManager::Instance().AddSet(set);
    // As with programs, the pointer is released before erase so that the step outlives its place
    // in the list.
    program->items[static_cast<size_t>(currentItem)].release(); // held by the command now
    program->items.erase(program->items.begin() + currentItem);
    currentItem = 0;
    Notify();
}

void MacroPrograms::StoreViewInCurrentItem()
{
    MacroProgramItem* item = GetCurrentItem();
    if (item == nullptr)
        return;
    // Recorded before ReadCamera overwrites the stored view, so that undo has the old one.
    History::HistoryManager::Instance().AddCommand(new HistoryCommandMacro(nullptr, this, item));
    ReadCamera(*item);
    Notify();
}

void MacroPrograms::ClearCurrentItemPoints()
{
    if (Measurement* measurement = GetCurrentItemMeasurement())
        measurement->ClearPoints(nullptr);
}

void MacroPrograms::SelectItem(uint32_t index)
{
    const MacroProgram* program = GetCurrentProgram();
    if (program == nullptr || index >= program->items.size())
        return;
    auto* set = new History::HistorySet();
    ApplyItem(*program->items[index], set);
    // Added after the view changes but before currentItem is set, so the command still sees the
    // previous selection.
    set->Add(new HistoryCommandMacro(set, this));
    History::HistoryManager::Instance().AddSet(set);
    currentItem = static_cast<int32_t>(index);
    NotifyView();
}

// Hands the pick to the current step's measurement, whose own rules choose the slot. It returns
// false when there is no current measurement or when that measurement refuses the point.
bool MacroPrograms::AddPickedPoint(const Math::GeometryObjectPoint& point)
{
    Measurement* measurement = GetCurrentItemMeasurement();
    return measurement != nullptr && measurement->AddPoint(point);
}

void MacroPrograms::SetPoint(int32_t index, const Math::GeometryObjectPoint& point)
{
    Measurement* measurement = GetCurrentItemMeasurement();
    // A negative index is stopped here, because the cast would turn -1 into a very large unsigned
    // number.
    if (measurement != nullptr && index >= 0)
        measurement->SetPoint(static_cast<unsigned>(index), point);
}

// Draws the measurements of the current program and passes true for the selected step alone. Other
// programs are not drawn, and steps without a measurement are skipped.
void MacroPrograms::Draw()
{
    const MacroProgram* program = GetCurrentProgram();
    if (program == nullptr)
        return;
    for (size_t i = 0; i < program->items.size(); ++i) {
        if (Measurement* measurement = program->items[i]->GetMeasurement())
            measurement->Draw(static_cast<int32_t>(i) == currentItem);
    }
}

} // namespace Measurements
} // namespace Vreo
