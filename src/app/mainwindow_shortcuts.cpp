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
    // The dialog's copy of the entries goes back into the settings when it is
    // destroyed here, so the actions above still carry the keys they had: the new
    // ones act after a restart, as the dialog's OK box says.
    dialog.reset();
}

} // namespace App
} // namespace Vreo
