// The CT volume commands: a DICOM series or an X-ray picture read into a new
// study on the load worker, and the undoable mirrorings of the volume.

#include "app/mainwindow.h"
#include "layers/dicomloader.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QFileInfo>
#include <QMessageBox>

namespace Vreo {
namespace App {

bool MainWindow::ReadDicomHeader(const QString& file, QString& patientName, int& frames)
{
    Layers::DicomLoader header;
    if (!header.ReadDicomFilePrefix(file.toStdWString(), true)) {
        return false;
    }
    patientName = QString::fromLocal8Bit(header.patientName.c_str()).trimmed();
    frames = header.numberOfFrames;
    return true;
}

bool MainWindow::OpenDicom(const QString& file)
{
    if (RefuseWhileWorkerRuns("opening DICOM files")) {
        return false;
    }
    QString patient;
    int frames = 0;
    if (!ReadDicomHeader(file, patient, frames)) {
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
        study->SetDicomFolder(file.toStdWString(), this);
    }
    const QString label = patient.isEmpty() ? tr("Loading DICOM files") : tr("Loading DICOM files") + QLatin1Char(' ') + patient;
    if (!RunLoadWorker(study, false, label, GLHandOver::Context)) {
        delete study;
        return false;
    }
    if (!study->GetResultFlags().loadSucceeded) {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading DICOM files"));
        delete study;
        return false;
    }
    UseStudy(study);
    return true;
}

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
    if (!study->GetResultFlags().loadSucceeded) {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading X-ray picture"));
        delete study;
        return false;
    }
    UseStudy(study);
    return true;
}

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
