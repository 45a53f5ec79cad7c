/*
 * Exchanges the window's active view record with a stored copy, so that the same Swap serves undo
 * and redo.
 */
#include "app/historycommandmainwindow.h"

namespace Vreo {
namespace App {

HistoryCommandMainWindow::HistoryCommandMainWindow(History::HistorySet* owner, int mode, ActiveViewOwner* window,
                                                   const ActiveViewRecord* record)
    : History::HistoryCommand(owner), m_mode(mode), m_window(window)
{
    // A given record wins over the window's own; with neither, the default one stays.
    if (record != nullptr)
        m_record = *record;
    else if (window != nullptr)
        m_record = window->GetActiveViewRecord();
}

void HistoryCommandMainWindow::Swap()
{
    if (m_window == nullptr || (m_mode != kExchange && m_mode != kActivate))
        return;
    // Must be read before the set call, which replaces the record it returns.
    const ActiveViewRecord live = m_window->GetActiveViewRecord();
    m_window->SetActiveViewRecord(m_record, m_mode == kActivate);
    m_record = live;
}

void HistoryCommandMainWindow::After()
{
    if (m_window != nullptr && m_mode == kExchange)
        m_window->UpdateComponents();
}

} // namespace App
} // namespace Vreo
