#include "app/historycommandmainwindow.h"

#include "app/mainwindow.h"

namespace Vreo {
namespace App {

HistoryCommandMainWindow::HistoryCommandMainWindow(History::HistorySet* owner, MainWindow* window, int mode)
    : History::HistoryCommand(owner), m_window(window), m_layout(window->GetActiveViewWidget()), m_mode(mode)
{
}

void HistoryCommandMainWindow::Swap()
{
    ViewLayout* shown = m_window->GetActiveViewWidget();
    m_window->SetActiveViewWidget(m_layout);
    m_layout = shown;
}

void HistoryCommandMainWindow::After() { m_window->UpdateComponents(); }

} // namespace App
} // namespace Vreo
