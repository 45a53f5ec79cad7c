#include "app/historycommandmainwindow.h"

#include "app/mainwindow.h"

#include <utility>

namespace Vreo {
namespace App {

HistoryCommandMainWindow::HistoryCommandMainWindow(History::HistorySet* owner, int mode, MainWindow* window,
                                                   const ActiveViewRecord* record)
    : History::HistoryCommand(owner), m_mode(mode), m_window(window)
{
    if (record != nullptr)
        m_record = *record;
    else if (window != nullptr)
        m_record = window->GetActiveViewRecord();
}

void HistoryCommandMainWindow::Swap()
{
    if (m_window == nullptr || (m_mode != kExchange && m_mode != kActivate))
        return;
    const ActiveViewRecord live = m_window->GetActiveViewRecord();
    m_window->m_activeViewWidget = m_record.layout;
    m_window->m_activeViewFlag = m_record.flag;
    m_record = live;
    if (m_mode != kActivate)
        return;
    // The activation leaves the layout that was active before the exchange.
    ViewLayout* restored = m_window->m_activeViewWidget;
    m_window->m_activeViewWidget = live.layout;
    m_window->SetActiveViewWidget(restored);
    m_window->UpdateComponents();
}

void HistoryCommandMainWindow::After()
{
    if (m_window != nullptr && m_mode == kExchange)
        m_window->UpdateComponents();
}

} // namespace App
} // namespace Vreo
