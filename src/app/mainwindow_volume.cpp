// The CT volume commands: a DICOM series or an X-ray picture read into a new
// study on the load worker, and the undoable mirrorings of the volume.

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "layers/dicomloader.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Vreo {
namespace App {

// Static, so the folder search below can call it without a window. The two outputs are written
// only when the header reads; on false they keep what the caller put in them, which is why callers
// start frames at 0.
bool MainWindow::ReadDicomHeader(const QString& file, QString& patientName, int& frames)
{
    Layers::DicomLoader header;
    if (!header.ReadDicomFilePrefix(file.toStdWString(), true)) {
        return false;
    }
    // DICOM pads text values to an even length, so a name can end in a blank. Trimming also makes
    // an all-blank name count as empty when OpenDicom builds its label.
    patientName = QString::fromLocal8Bit(header.patientName.c_str()).trimmed();
    frames = header.numberOfFrames;
    return true;
}

namespace {

// The first file of the folder, by name, whose DICOM header reads; empty for none.
QString FirstDicomFileOf(const QString& folder)
{
    const QDir dir(folder);
    // Files that are not DICOM are passed over, and subfolders are not searched.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QString patient;
        int frames = 0;
        const QString file = dir.filePath(name);
        if (MainWindow::ReadDicomHeader(file, patient, frames)) {
            return file;
        }
    }
    return QString();
}

// A folder is stored as it is, a file as the folder holding it: /scans/a.dcm and /scans both give
// /scans.
void RememberFolderOf(const QString& path)
{
    const QFileInfo info(path);
    ApplicationSettings::Settings::GetInstance()->WorkingDirectory =
        info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

} // namespace

void MainWindow::OpenDicomActionTriggered()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open DICOM file"), ApplicationSettings::Settings::GetInstance()->GetOpenPath(),
        tr("DICOM files (*.dcm *.dicom *.ima)") + QStringLiteral(";;") + tr("All files (*)"));
    // An empty name means that the dialog was cancelled.
    if (file.isEmpty()) {
        return;
    }
    // Remembered before the load, so the folder is kept even when the file turns out not to open.
    RememberFolderOf(file);
    OpenDicom(file);
}

void MainWindow::OpenDicomFolderActionTriggered()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open DICOM folder"), ApplicationSettings::Settings::GetInstance()->GetOpenPath());
    if (folder.isEmpty()) {
        return;
    }
    RememberFolderOf(folder);
    OpenDicom(folder);
}

void MainWindow::OpenXRayVolumeActionTriggered()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open X-ray picture"), ApplicationSettings::Settings::GetInstance()->GetOpenPath(),
        tr("Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)") + QStringLiteral(";;") + tr("All files (*)"));
    if (file.isEmpty()) {
        return;
    }
    RememberFolderOf(file);
    OpenXRayVolume(file);
}

// Takes a file or a folder and returns true only once the new study is in use. The header is read
// first, so an unreadable path fails before a study is made. From NewStudy until UseStudy the
// study belongs to this method, and the failure exits between them delete it.
bool MainWindow::OpenDicom(const QString& path)
{
    if (RefuseWhileWorkerRuns("opening DICOM files")) {
        return false;
    }
    // A folder without a readable DICOM file gives an empty name, which the test below turns into
    // the error message.
    const QString file = QFileInfo(path).isDir() ? FirstDicomFileOf(path) : path;
    QString patient;
    int frames = 0;
    if (file.isEmpty() || !ReadDicomHeader(file, patient, frames)) {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading DICOM files"));
        return false;
    }
    Studies::Study* study = NewStudy(false);
    if (study == nullptr) {
        return false;
    }
    // A multi-frame file holds the whole volume; a single frame is one slice
    // of the series in its folder.
    if (frames > 1) {
        study->SetDicomFile(file.toStdWString(), this);
    } else {
        // Also taken when the header gives 0 frames. The argument is the path of one slice, not of
        // its folder, even when the user chose a folder.
        study->SetDicomFolder(file.toStdWString(), this);
    }
    const QString label = patient.isEmpty() ? tr("Loading DICOM files") : tr("Loading DICOM files") + QLatin1Char(' ') + patient;
    if (!RunLoadWorker(study, false, label, GLHandOver::Context)) {
        delete study;
        return false;
    }
    // The worker can have run its course and the study still hold nothing, so IsLoaded has the
    // last word.
    if (!study->IsLoaded()) {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading DICOM files"));
        delete study;
        return false;
    }
    UseStudy(study);
    return true;
}

// Follows the same steps as OpenDicom but does not look into the file beforehand, so a file that
// is no picture is found out only after the worker has run.
bool MainWindow::OpenXRayVolume(const QString& file)
{
    if (RefuseWhileWorkerRuns("opening an X-ray picture")) {
        return false;
    }
    Studies::Study* study = NewStudy(false);
    if (study == nullptr) {
        return false;
    }
    study->SetXRayVolumeFile(file.toStdWString(), this);
    if (!RunLoadWorker(study, false, tr("Loading X-ray picture"), GLHandOver::Context)) {
        delete study;
        return false;
    }
    if (!study->IsLoaded()) {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading X-ray picture"));
        delete study;
        return false;
    }
    UseStudy(study);
    return true;
}

// Like the two commands below, does nothing without a study and otherwise leaves the whole change
// to the volume.
void MainWindow::SwapRightLeftActionTriggered()
{
    if (m_study != nullptr) {
        m_study->GetVolume().SwapRightLeft();
    }
}

void MainWindow::SwapTopWithBottomActionTriggered()
{
    if (m_study != nullptr) {
        m_study->GetVolume().SwapTopWithBottom();
    }
}

void MainWindow::SwapFrontWithBackActionTriggered()
{
    if (m_study != nullptr) {
        m_study->GetVolume().SwapFrontWithBack();
    }
}

} // namespace App
} // namespace Vreo
