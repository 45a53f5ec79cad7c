#pragma once

#include "app/activeviewrecord.h"
#include "history/historycommand.h"

namespace Vreo {
namespace App {

// Undo of the main window's active view record. Mode 0 only exchanges the
// record with the copy and refreshes the window afterwards; mode 1 (a layout
// switch) exchanges it, activates the restored layout and refreshes at once.
class HistoryCommandMainWindow : public History::HistoryCommand
{
public:
    static constexpr int kExchange = 0;
    static constexpr int kActivate = 1;

    // record: the record to keep (copied), or null for the window's own.
    HistoryCommandMainWindow(History::HistorySet* owner, int mode, ActiveViewOwner* window,
                             const ActiveViewRecord* record = nullptr);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

    const ActiveViewRecord& GetRecord() const { return m_record; }

private:
    int m_mode;
    ActiveViewOwner* m_window;
    ActiveViewRecord m_record;
};

} // namespace App
} // namespace Vreo
