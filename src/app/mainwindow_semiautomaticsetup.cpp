// The semi-automatic set-up of the current model, after its settings dialog.
#include "app/mainwindow.h"

#include "components/appliances/semiautomaticsetupdialog.h"
#include "geometry/geometry.h"
#include "geometry/userprompts.h"
#include "jobs/geometrybracketservices.h"
#include "studies/study.h"

namespace Vreo {
namespace App {

void MainWindow::SemiautomaticSetupActionTrigered()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    Components::SemiAutomaticSetupDialog dialog(model, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A set-up that cannot start leaves the study and the tabs as they are.
    const std::wstring problem =
        Geometry::SemiAutomaticSetupProblem(*model, dialog.GetUpperLibrary(), dialog.GetLowerLibrary());
    if (!problem.empty()) {
        Geometry::GetUserPrompts().ShowError(tr("Semi automatic setup").toStdWString(), problem);
        return;
    }
    // A segmented model keeps its teeth; another starts its segmentation.
    if (!model->IsSegmented())
        model->SetCurrentSegmentationStep(1, nullptr);
    ShowTabSetupActionTriggered();
    Geometry::RunSemiAutomaticSetup(*model, dialog.GetUpperLibrary(), dialog.GetLowerLibrary());
}

} // namespace App
} // namespace Vreo
