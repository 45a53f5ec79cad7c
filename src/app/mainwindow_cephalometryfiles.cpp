// Import, export and deletion of the cephalometry definition files of the data folder.

#include "app/mainwindow.h"

#include "applicationsettings/settings.h"
#include "components/cephalometry/exportcephalometrydialog.h"
#include "utils/fileutils.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// Copies source over target; a failed copy leaves target as it was.
bool ReplaceFile(const QString& source, const QString& target)
{
    // The slow step, the copy, goes to a neighbour of the target, so a copy that breaks off has
    // touched only the ".part" file. QFile::copy does not overwrite, hence the removal of a
    // leftover first.
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    // QFile::rename refuses an existing destination, so a stale ".old" has to go first. For
    // "a.xml" the order is: "a.xml" becomes "a.xml.old", "a.xml.part" becomes "a.xml", "a.xml.old"
    // is removed. The target must exist, or the first rename fails and the result is false.
    QFile::remove(target + QStringLiteral(".old"));
    if (!QFile::rename(target, target + QStringLiteral(".old"))) {
        QFile::remove(temporary);
        return false;
    }
    if (!QFile::rename(temporary, target)) {
        // The new file could not take the name, so the one set aside gets it back.
        QFile::rename(target + QStringLiteral(".old"), target);
        QFile::remove(temporary);
        return false;
    }
    QFile::remove(target + QStringLiteral(".old"));
    return true;
}

} // namespace

// The dialog is created and connected once and then reused; connecting at every call would run
// step 2 several times for one choice. Its settings are applied at each call, so the directory
// follows the current open path.
void MainWindow::ImportCefalometryActionTiggered()
{
    if (m_cephalometryImportDialog == nullptr) {
        m_cephalometryImportDialog = new QFileDialog(this, QString(), QString(), QString());
        connect(m_cephalometryImportDialog, &QDialog::accepted, this,
                &MainWindow::ImportCefalometryActionTiggeredStep2);
    }
    QFileDialog* dialog = m_cephalometryImportDialog;
    dialog->setWindowTitle(tr("Pick cefalometry file"));
    dialog->setNameFilter(tr("Cefalometry files (*.xml)"));
    dialog->setDefaultSuffix(QStringLiteral("xml"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(Settings::GetInstance()->GetOpenPath());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::WindowModal);
    // open() returns at once. The import goes on in step 2 when the dialog is accepted, and a
    // rejected dialog changes nothing.
    dialog->open();
}

void MainWindow::ImportCefalometryActionTiggeredStep2()
{
    const QStringList files = m_cephalometryImportDialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const QString source = files.first();
    // The name is joined to the folder without a separator, so GetCephalometryFolder() has to end
    // in one. Only the file name of the source is kept.
    const QString target = QString::fromStdWString(Settings::GetCephalometryFolder() +
                                                   Utils::FileUtils::GetFileName(source.toStdWString()));
    // QFile::copy fails on an existing target, so that case needs the question and ReplaceFile.
    // Picking the very file that is already in the folder and answering Yes leaves the same
    // content there, as its own copy takes its place.
    if (QFileInfo::exists(target)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Cephalometry"), tr("Cephalometry with that name already exist. Do you want to continue?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer == QMessageBox::Yes)
            ReplaceFile(source, target);
    } else {
        QFile::copy(source, target);
    }
    UpdateComponents();
}

// Export takes three steps: this list picks the definition, a save dialog picks the target, and
// step 3 copies. The selection stays in the list dialog, where steps 2 and 3 both read it, so the
// list must not be refreshed between them.
void MainWindow::ExportCefalometryActionTiggered()
{
    if (m_cephalometryExportList == nullptr) {
        m_cephalometryExportList = new Components::ExportCephalometryDialog(this, false);
        connect(m_cephalometryExportList, &QDialog::accepted, this, &MainWindow::ExportCefalometryActionTiggeredStep2);
    }
    m_cephalometryExportList->Refresh();
    m_cephalometryExportList->setModal(true);
    m_cephalometryExportList->open();
}

void MainWindow::ExportCefalometryActionTiggeredStep2()
{
    if (m_cephalometryExportDialog == nullptr) {
        m_cephalometryExportDialog = new QFileDialog(this, QString(), QString(), QString());
        connect(m_cephalometryExportDialog, &QDialog::accepted, this,
                &MainWindow::ExportCefalometryActionTiggeredStep3);
    }
    QFileDialog* dialog = m_cephalometryExportDialog;
    dialog->setWindowTitle(tr("Export cephalometry"));
    dialog->setNameFilter(tr("Cephalometry file (*.xml)"));
    dialog->setDefaultSuffix(QStringLiteral("xml"));
    dialog->setDirectory(Settings::GetInstance()->GetOpenPath());
    // Proposes the name of the definition inside the directory set above, without its original
    // folder.
    dialog->selectFile(QFileInfo(QString::fromStdWString(m_cephalometryExportList->GetSelectedPath())).fileName());
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

void MainWindow::ExportCefalometryActionTiggeredStep3()
{
    const QStringList files = m_cephalometryExportDialog->selectedFiles();
    // Read again from the list dialog, which still holds the selection although it has closed.
    const QString source = QString::fromStdWString(m_cephalometryExportList->GetSelectedPath());
    if (files.isEmpty() || files.first().isEmpty() || source.isEmpty())
        return;
    // The chosen path as it is. The save dialog has asked before it let an
    // existing file be chosen: that answer was "replace".
    const QString target = files.first();
    const QFileInfo targetInfo(target);
    // Resolved paths are compared, so a link or another spelling of the same file is recognised
    // too. exists() comes first because a missing file resolves to an empty path, which would
    // equal that of a missing source.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        return; // the definition itself: already there
    // ReplaceFile needs an existing target and QFile::copy a free one, hence the two ways. A
    // missing source gives false in both and leads to the error message.
    const bool written = targetInfo.exists() ? QFileInfo::exists(source) && ReplaceFile(source, target)
                                             : QFile::copy(source, target);
    if (!written)
        ShowExportError();
}

// Uses a list dialog of its own, made with true where the export passes false. Sharing one
// instance would run the accepted handlers of both commands.
void MainWindow::DeleteCefalometryActionTiggered()
{
    if (m_cephalometryDeleteList == nullptr) {
        m_cephalometryDeleteList = new Components::ExportCephalometryDialog(this, true);
        connect(m_cephalometryDeleteList, &QDialog::accepted, this, &MainWindow::DeleteCefalometryActionTiggeredStep2);
    }
    m_cephalometryDeleteList->Refresh();
    m_cephalometryDeleteList->setModal(true);
    m_cephalometryDeleteList->open();
}

void MainWindow::DeleteCefalometryActionTiggeredStep2()
{
    if (m_cephalometryDeleteList->result() == 0)
        return;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        nullptr, tr("Remove?"), tr("Do you want remove this cephalometry? This action can not be undone!"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    // An empty selection removes nothing, but the components are refreshed all the same.
    const QString path = QString::fromStdWString(m_cephalometryDeleteList->GetSelectedPath());
    if (!path.isEmpty())
        QFile::remove(path);
    UpdateComponents();
}

} // namespace App
} // namespace Vreo
