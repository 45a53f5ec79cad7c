// The keyboard shortcuts command.

#include "app/mainwindow.h"
#include "app/shortcutsdialog.h"

#include <memory>

namespace Vreo {
namespace App {

void MainWindow::UpdateActionsShortcuts() { ApplyShortcuts(); }

void MainWindow::ShortcutsSettingsActionTriggered()
{
    auto dialog = std::make_unique<ShortcutsDialog>(this);
    if (dialog->exec() == QDialog::Accepted)
        UpdateActionsShortcuts();
    // The dialog writes its entries back into the settings as it goes.
    dialog.reset();
}

} // namespace App
} // namespace Vreo
