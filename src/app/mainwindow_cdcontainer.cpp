// The CD container command: the open study, a runnable copy of the program
// and the study's DICOM files in a folder, written as an ISO image.

#include "app/cdcontainer.h"
#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "opengl/glhelper.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// Adds a slash only where it is missing, so "/tmp/ISO" and "/tmp/ISO/" both give "/tmp/ISO/". With
// that slash a prefix test compares whole folder names: "/tmp/ISO2/a.iso" does not start with
// "/tmp/ISO/". An empty string becomes "/".
QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// The result ends in exactly one slash, and the callers append subfolder names to it directly.
// cleanPath folds a doubled slash and drops a trailing one, which is why the separator is added
// last.
QString MainWindow::CDContainerFolder()
{
    return WithSeparator(QDir::cleanPath(QString::fromStdWString(Settings::GetTemporaryFolder()) +
                                         QStringLiteral("/ISO")));
}

// Only asks for the target. The choice travels to step 2 in m_cdImageFile, and a cancelled dialog
// returns an empty name and leaves the previous value there.
void MainWindow::CreateCDContainerActionTriggered()
{
    if (m_study == nullptr) {
        return;
    }
    const QString file = QFileDialog::getSaveFileName(this, tr("Save CD image"), Settings::GetInstance()->GetOpenPath(),
                                                      tr("ISO images (*.iso)"));
    if (file.isEmpty()) {
        return;
    }
    m_cdImageFile = file;
    CreateCDContainerActionTriggeredStep2();
}

void MainWindow::CreateCDContainerActionTriggeredStep2()
{
    if (m_study == nullptr || m_cdImageFile.isEmpty() || RefuseWhileWorkerRuns("the CD container")) {
        return;
    }
    // Each stage below runs only while this list is empty, so a failed stage stops the later ones;
    // what it holds at the end becomes the details of the message box.
    QStringList failures;
    const QString container = CDContainerFolder();
    const QString iso = QDir::cleanPath(QFileInfo(m_cdImageFile).absoluteFilePath());
    // canonicalFilePath resolves links but gives an empty string for a path that does not exist.
    // WithSeparator turns that into "/", which the size() > 1 test below rules out. For the image
    // its folder is resolved, since the file itself may not exist yet.
    const QString realContainer = WithSeparator(QFileInfo(container).canonicalFilePath());
    const QString realIsoFolder = WithSeparator(QFileInfo(QFileInfo(iso).absolutePath()).canonicalFilePath());
    if (iso.startsWith(container) || WithSeparator(iso) == container ||
        (realContainer.size() > 1 && realIsoFolder.startsWith(realContainer))) {
        // The image would be emptied with the folder it is made of.
        failures << tr("The image cannot be written inside %1").arg(container);
    } else if (QFileInfo(QDir::cleanPath(container)).isSymLink()) {
        // The trailing slash is cleaned off before the test so that it looks at the link itself
        // and not at the folder behind it. This branch also keeps EmptyFolder from running on a
        // link.
        failures << container;
    } else if (QDir(container).exists() && !EmptyFolder(container)) {
        failures << container;
    }
    const QString software = container + QStringLiteral("software/");
    const QString dicoms = container + QStringLiteral("dicoms/");
    const QString studyFolder = container + QStringLiteral("study/");
    if (failures.isEmpty()) {
        for (const QString& folder : {software, dicoms, studyFolder}) {
            if (!QDir().mkpath(folder)) {
                failures << folder;
            }
        }
    }
    // The start-up of the CD opens "study/study.q7s"; the open study keeps its own file.
    if (failures.isEmpty() && !m_study->SaveCopy((studyFolder + QStringLiteral("study.q7s")).toStdWString())) {
        failures << studyFolder + QStringLiteral("study.q7s");
    }
    if (failures.isEmpty()) {
        // A worker is used for one run and stays until the next one replaces it. The new one has
        // this window as its parent, so at the latest it goes with the window.
        delete m_cdContainerWorker;
        m_cdContainerWorker = new MainWindowThreadCreateCDContainer(this);
        MainWindowThreadCreateCDContainer& worker = *m_cdContainerWorker;
        worker.owner = this;
        worker.isoFile = iso.toStdWString();
        worker.containerFolder = container.toStdWString();
        worker.softwareFolder = software.toStdWString();
        worker.dicomFolder = dicoms.toStdWString();
        // The hook runs after the fields are filled and before start(), so it can still change any
        // of them.
        if (m_cdContainerSetUp) {
            m_cdContainerSetUp(worker);
        }
        QProgressDialog* dialog = GetProgressDialog();
        SetProgressCaption(tr("Creating CD container..."));
        connect(&worker, &MainWindowThreadCreateCDContainer::RangeChanged, dialog, &QProgressDialog::setRange);
        connect(&worker, &MainWindowThreadCreateCDContainer::ValueChanged, dialog, &QProgressDialog::setValue);
        connect(&worker, &QThread::finished, dialog, &QProgressDialog::reset);
        OpenGL::GLHelper::Instance().SetUpdatesEnabled(false);
        worker.start();
        dialog->exec();
        // exec() can return while the thread still runs, for instance when the dialog is
        // cancelled. The loop waits for the real end and keeps delivering queued signals, but no
        // user input.
        while (!worker.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(1);
        }
        worker.wait();
        // Delivers what the thread queued last, so that no late setValue follows the final
        // reset().
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dialog->reset();
        OpenGL::GLHelper::Instance().SetUpdatesEnabled(true);
        failures = worker.failures;
    }
    if (!failures.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, tr("Saving error"), tr("Error during saving model file(s)"),
                        QMessageBox::Ok, this);
        box.setDetailedText(failures.join(QLatin1Char('\n')));
        box.exec();
    }
}

void MainWindow::SetCDContainerSetUp(std::function<void(MainWindowThreadCreateCDContainer&)> setUp)
{
    m_cdContainerSetUp = std::move(setUp);
}

} // namespace App
} // namespace Vreo
