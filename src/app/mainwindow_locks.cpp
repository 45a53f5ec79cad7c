// MainWindow: the "Lock study" command.
#include "app/mainwindow.h"

#include "components/dialogs/lockstudydialog.h"
#include "studies/study.h"

#include <string>

namespace Vreo {
namespace App {

void MainWindow::LockStudyActionTriggered()
{
    auto* dialog = new Components::LockStudyDialog(this);
    if (m_study != nullptr) {
        // The owner text: the installation's study signature.
        dialog->SetGeometry(m_study->GetCurrentGeometry(), std::to_string(m_study->GetStudySignature()));
    }
    dialog->exec();
    UpdateComponents();
    delete dialog;
}

} // namespace App
} // namespace Vreo
