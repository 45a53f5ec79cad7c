#pragma once

// A small movable item for the Moveable tests: it records its state with a
// real undo command, logs its notifications and, with members, walks like a
// group.

#include "scene/moveable.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/moveablestate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace MoveableFixtures {

class RecordingItem;

// Undo command of a RecordingItem: swaps the captured state with the live one.
class RecordingItemCommand : public Vreo::History::HistoryCommand
{
public:
    RecordingItemCommand(Vreo::History::HistorySet* owner, RecordingItem& item);
    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override {}

private:
    RecordingItem& m_item;
    Vreo::Geometry::MoveableState m_state;
};

class RecordingItem : public Vreo::Geometry::Moveable
{
public:
    // notificationLog (may be null) gets "<name> <notification>" for each one.
    explicit RecordingItem(std::string itemName = "item", std::vector<std::string>* notificationLog = nullptr)
        : Moveable(nullptr), name(std::move(itemName)), log(notificationLog)
    {
    }

    void NotifyRepaint() override { Note("repaint"); }
    void NotifyLayersChanged() override { Note("layers"); }
    void NotifyObjectsRepaint() override { Note("objects"); }
    void NotifyComponentsChanged() override { Note("components"); }
    void NotifyModified() override { Note("modified"); }
    void RecordHistory(Vreo::History::HistorySet* pSet) override
    {
        ++recordCount;
        auto* command = new RecordingItemCommand(pSet, *this);
        if (pSet != nullptr)
            pSet->Add(command);
        else
            Vreo::History::HistoryManager::Instance().AddCommand(command);
    }
    void ForEach(const std::function<void(Vreo::Geometry::Item3D*)>& function) override
    {
        function(this);
        for (RecordingItem* member : members)
            member->ForEach(function);
    }
    bool IsTooth() const override { return false; }
    void CalculateAxes() override {}
    Vreo::Geometry::MoveableState& GetMoveableState() override { return state; }
    const Vreo::Geometry::MoveableState& GetMoveableState() const override { return state; }

    std::string name;
    std::vector<std::string>* log;
    Vreo::Geometry::MoveableState state;
    std::vector<RecordingItem*> members;
    int recordCount = 0;

private:
    void Note(const char* what)
    {
        if (log != nullptr)
            log->push_back(name + " " + what);
    }
};

inline RecordingItemCommand::RecordingItemCommand(Vreo::History::HistorySet* owner, RecordingItem& item)
    : HistoryCommand(owner), m_item(item), m_state(item.state)
{
}

inline void RecordingItemCommand::Swap()
{
    std::swap(m_item.state, m_state);
}

} // namespace MoveableFixtures
