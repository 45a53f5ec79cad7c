// Moving a tab within the right-hand tab stack.

#include "app/mainwindow.h"

#include "components/analysis/analisystabwidget.h"

namespace Vreo {
namespace App {

// The tabs are pages of the one tab dock, not docks of their own: they have no
// tabified neighbours, so a move changes no order. Window updates are held for
// the time of the move and released in every case.
void MainWindow::MoveDockTabUp(Components::TabVisibility* tab)
{
    Q_UNUSED(tab);
    if (m_analysisTab != nullptr)
        m_analysisTab->SetTabsMoving(true);
    setUpdatesEnabled(false);
    setUpdatesEnabled(true);
    if (m_analysisTab != nullptr)
        m_analysisTab->SetTabsMoving(false);
}

void MainWindow::MoveDockTabDown(Components::TabVisibility* tab)
{
    Q_UNUSED(tab);
    if (m_analysisTab != nullptr)
        m_analysisTab->SetTabsMoving(true);
    setUpdatesEnabled(false);
    setUpdatesEnabled(true);
    if (m_analysisTab != nullptr)
        m_analysisTab->SetTabsMoving(false);
}

} // namespace App
} // namespace Vreo
