// The STL export commands: the visible objects as one file or one file each.

#include "app/mainwindow.h"

#include "geometry/geometry.h"
#include "studies/study.h"

#include <QFileDialog>
#include <QMessageBox>

namespace Vreo {
namespace App {

void MainWindow::ShowExportError()
{
    QMessageBox::critical(this, tr("Export error"), tr("Error during file export"), QMessageBox::Ok);
}

void MainWindow::ExportActionTriggered()
{
    if (m_study == nullptr)
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Export"), QString(), tr("STL (*.stl)"));
    // A cancelled dialog returns an empty path, so the command ends without an error message.
    if (path.isEmpty())
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    // The message box depends only on the returned flag, so a cancelled dialog or a study without
    // a model stays silent.
    if (!model->ExportVisibleObjects(path.toStdWString()))
        ShowExportError();
}

void MainWindow::ExportVisibleObjectsSeperatelyTriggered()
{
    if (m_study == nullptr || m_study->GetCurrentGeometry() == nullptr)
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Export"), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // The dialog normally returns a folder without a closing separator, so one is added: /home/a
    // is passed on as /home/a/. An empty folder has already returned above, otherwise the slash
    // alone would point at the root.
    if (!m_study->GetCurrentGeometry()->ExportVisibleObjectsSeperately((folder + QStringLiteral("/")).toStdWString()))
        ShowExportError();
}

} // namespace App
} // namespace Vreo
