// Opening, comparing and saving studies, and the one step that changes the
// window's study.

#include "app/busycursor.h"
#include "app/guithreadobserver.h"
#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "app/platformpaths.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "utils/filefailure.h"
#include "utils/log.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStorageInfo>

#include <algorithm>
#include <new>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// The set-up stage and step that select no set-up step.
constexpr int32_t kNoSetupStep = 1000;

// QT_TRANSLATE_NOOP only marks the text for translation in the MainWindow context. The constant
// keeps the source text, and tr(kStudyFilter) looks up the translation at the time of use.
const char* const kStudyFilter = QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Study files (*.qzt *.q7s *.qzt2)");
const char* const kModelFilter = QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Model files (*.qzt *.q7m)");

// Keeps the closing separator and accepts both kinds: C:/a/b.qzt gives C:/a/. A name without any
// separator gives an empty string.
QString FolderOf(const QString& file)
{
    const int slash = std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? QString() : file.left(slash + 1);
}

QString FileNameOf(const std::wstring& path) { return QFileInfo(QString::fromStdWString(path)).fileName(); }

} // namespace

// Returns null only after the user has been told, so callers just stop. Only std::bad_alloc is
// turned into that result; any other exception passes through. The caller owns the study until it
// hands it to UseStudy or deletes it.
Studies::Study* MainWindow::NewStudy(bool createFirstModel)
{
    Studies::Study* study = nullptr;
    try {
        study = new Studies::Study(createFirstModel);
    } catch (const std::bad_alloc&) {
        study = nullptr;
    }
    if (study == nullptr) {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during memory allocation"));
    }
    return study;
}

// Creates the dialog on the first call and returns the same one afterwards, through the reference
// to the caller's member. The connections are made only at creation; repeating them would run the
// next step several times for one choice. Titles, filters and folders are set by the callers each
// time.
QFileDialog* MainWindow::CommandFileDialog(QFileDialog*& slot, const char* nextStep)
{
    if (slot == nullptr) {
        slot = new QFileDialog(this, QString(), QString(), QString());
        // The step after the choice is a command of its own, busy once it runs long.
        connect(slot, &QDialog::accepted, qApp, []() { BusyCursor::BeginCommand(); });
        // Slots run in the order they were connected, so this step falls between BeginCommand and
        // EndCommand. The string form of connect is needed because nextStep is the text made by
        // SLOT().
        connect(slot, SIGNAL(accepted()), this, nextStep);
        connect(slot, &QDialog::accepted, qApp, []() { BusyCursor::EndCommand(); });
    }
    return slot;
}

// Gives an empty string for a dialog that was never made, for no selection and for an empty name,
// so callers test only isEmpty(). The settings are touched only once a real file is known.
QString MainWindow::ChosenFile(QFileDialog* dialog, bool setWorkingDirectory)
{
    const QStringList files = dialog != nullptr ? dialog->selectedFiles() : QStringList();
    if (files.isEmpty() || files.first().isEmpty()) {
        return QString();
    }
    const QString file = files.first();
    if (setWorkingDirectory) {
        Settings::GetInstance()->SetWorkingDirectory(FolderOf(file));
    }
    return file;
}

// Takes ownership of the given study and deletes the one it replaces; null leaves the window
// without a study. The order matters: views and tree let go of the old study, the member is
// switched, the old study is deleted, and only then is the new one bound everywhere.
void MainWindow::UseStudy(Studies::Study* study)
{
    if (study != nullptr && study != m_study) {
        // A study opens on no set-up step.
        if (Geometry::Geometry* model = study->GetCurrentGeometry()) {
            model->SetSetupStage(kNoSetupStep, false);
        }
    }
    if (study != nullptr) {
        LoadAttachments(study);
    }
    if (m_alignersTab != nullptr) {
        m_alignersTab->Clear();
    }
    // The views are drawn once, when their updates come back on, rather than
    // by each binding and again by the refresh.
    QWidget* central = centralWidget();
    // Remembers whether updates were on at entry. If they were already off, they are left off, and
    // the end of the function asks for a repaint instead of switching them on.
    const bool updates = central != nullptr && central->updatesEnabled();
    if (updates) {
        central->setUpdatesEnabled(false);
    }
    // The layouts must drop their study before the delete below, or they would keep a pointer to a
    // destroyed object.
    for (ViewLayout* layout : StackLayouts()) {
        layout->SetStudy(nullptr);
    }
    if (m_objects3DTab != nullptr) {
        m_objects3DTab->RefreshTree(nullptr);
    }
    // A layout made here gets the study with the others below.
    m_bindingStudy = true;
    if (study != nullptr) {
        SetActiveViewWidget(Layout(StudyLayoutKind()));
    }
    // Emptied while the previous study still exists, so no history entry outlives it.
    History::HistoryManager::Instance().Clear();
    Studies::Study* previous = m_study;
    m_study = study;
    // Passing the study that is already open only binds it again; without the second test it would
    // be deleted while in use.
    if (previous != nullptr && previous != study) {
        // Notifications it sent from a worker are of no use any more.
        m_studyObserver->Discard();
        delete previous;
    }
    if (study != nullptr) {
        if (Geometry::Geometry* model = study->GetCurrentGeometry()) {
            model->SetProgressWithText(this, tr("Cutting objects...").toStdWString());
        }
        const auto& observers = study->GetObservers();
        // The same study can come through here more than once, and a second registration of the
        // observer is avoided.
        if (std::find(observers.begin(), observers.end(), m_studyObserver.get()) == observers.end()) {
            study->AddObserver(m_studyObserver.get());
        }
    }
    if (m_objects3DTab != nullptr) {
        m_objects3DTab->RefreshTree(study);
    }
    LayersChanged();
    LayersRepaint();
    for (ViewLayout* layout : StackLayouts()) {
        layout->SetStudy(study);
    }
    m_bindingStudy = false;
    BusyCursor::Poll();
    if (updates) {
        central->setUpdatesEnabled(true); // schedules the repaint of every view
    }
    UpdateWindowTitle();
    // Replaces the title just set, but only for a study with a file name: case.v2.qzt is shown as
    // case. The save commands put the whole file name there.
    if (study != nullptr && !study->GetStudyFileName().empty()) {
        // The title shows the file name cut before its first dot.
        const QString name = FileNameOf(study->GetStudyFileName()).section(QLatin1Char('.'), 0, 0);
        setWindowTitle(ApplicationTitle() + QLatin1Char(' ') + name);
    }
    UpdateComponents();
    if (m_cephalometryTab != nullptr) {
        m_cephalometryTab->Update(study);
    }
    // The neighbour points follow the Setup page (or what its refreshes kept
    // while it is not made); the method question comes again for the new
    // study when the page is shown.
    const int neighbours =
        m_contourTab != nullptr ? m_contourTab->GetNeighbourPointsCount() : m_contourState.neighbourPoints;
    if (study != nullptr) {
        for (const Studies::Study::GeometryPtr& model : study->GetModels()) {
            if (model)
                model->dragTargets.contourNeighbours = static_cast<uint32_t>(neighbours);
        }
    }
    // The reset has to come before the question further down, so that an answer given for the
    // former study does not count for this one.
    if (m_contourTab != nullptr)
        m_contourTab->ResetSegmentationMethodAsked();
    RefreshSetupPage(study);
    // Asked at once only if the page is already in view.
    if (m_contourTab != nullptr && m_contourTab->IsTabVisible())
        m_contourTab->AskSegmentationMethod(study, nullptr);
    PicturesChanged();
    BuildGeometryMenu();
    if (study != nullptr && ShowTabObject3DAction != nullptr) {
        ShowTabObject3DAction->trigger();
    }
    UpdateTabTitles();
    // No repaint was scheduled above in this case, because updates were off at entry or there is
    // no central widget.
    if (!updates) {
        GeometryRepaint();
    }
}

Components::ViewLayoutKind MainWindow::StudyLayoutKind() const
{
    return Settings::GetInstance()->StartCustomWidget ? Components::ViewLayoutKind::kCustom
                                                      : Components::ViewLayoutKind::kSixViews;
}

// Links objects with a negative type code to their parent in the same model. It can run again on
// models already linked: the reference is set anew, and the parent's list does not grow.
void MainWindow::LoadAttachments(Studies::Study* study)
{
    if (study == nullptr) {
        return;
    }
    for (const Studies::Study::GeometryPtr& model : study->GetModels()) {
        if (!model) {
            continue;
        }
        for (Geometry::GeometryObject* object : model->objects) {
            const int32_t code = object->GetTypeCode();
            if (code >= 0) {
                continue;
            }
            // Integer division drops the last decimal digit and the sign: -305 gives parent code
            // 30, and -12 gives 1.
            const int32_t parentCode = code / -10;
            const auto parent = std::find_if(model->objects.begin(), model->objects.end(),
                                             [parentCode](const Geometry::GeometryObject* each) {
                                                 return each->GetTypeCode() == parentCode;
                                             });
            // An object without a matching parent stays as it was. If several objects carry the
            // parent code, the first in the list is taken.
            if (parent == model->objects.end()) {
                continue;
            }
            object->SetReferenceObject(code, *parent);
            std::vector<Geometry::GeometryObject*>& linked = (*parent)->GetLinkedObjects();
            if (std::find(linked.begin(), linked.end(), object) == linked.end()) {
                linked.push_back(object);
            }
            // Comes after the reference is set, and only for objects whose parent was found.
            object->CalculateAxes();
        }
    }
}

// ---- Opening ----

void MainWindow::OpenStudyActionTriggered()
{
    Settings::GetInstance()->Save();
    // Asked before the file dialog appears, so a refusal leaves the current study open and no file
    // is chosen.
    if (!AskSaveModified()) {
        return;
    }
    QFileDialog* dialog = CommandFileDialog(m_openStudyDialog, SLOT(OpenStudyActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Load study file"));
    dialog->setNameFilter(tr(kStudyFilter));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDirectory(QString::fromStdWString(Settings::GetModelsFolder()));
    dialog->setDefaultSuffix(QStringLiteral("q7s"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Returns at once; loading goes on in OpenStudyActionTriggeredStep2 when the dialog is
    // accepted. A cancelled dialog needs no handling.
    dialog->open();
}

void MainWindow::OpenStudyActionTriggeredStep2()
{
    // Checked here, when the choice is made, because the dialog does not block and the state may
    // have changed since the command began.
    if (RefuseWhileWorkerRuns("opening a study")) {
        return;
    }
    const QString file = ChosenFile(m_openStudyDialog, true);
    if (file.isEmpty()) {
        return;
    }
    Studies::Study* study = NewStudy(false);
    if (study == nullptr) {
        return;
    }
    study->SetStudyFile(file.toStdWString(), this);
    // Lives until the function returns, so it spans both the load and the switch in UseStudy.
    const OpenRepaintHold hold;
    // Two outcomes are kept apart: if the worker run does not go through, the study is dropped
    // without a message here, whereas a finished run that left the study unloaded is reported with
    // the file name.
    if (!RunLoadWorker(study, false, tr("Loading study file"), GLHandOver::Context)) {
        delete study;
        return;
    }
    if (study->IsLoaded()) {
        CheckSetupStripping(study);
        UseStudy(study);
    } else {
        ShowFileFailure(tr("Loading error"), tr("Error during loading study file"), file);
        delete study;
    }
}

// Returns a loaded study that the caller must delete, or null. Unlike
// OpenStudyActionTriggeredStep2 it does not touch the window's study, so attachments are linked
// here rather than by UseStudy.
Studies::Study* MainWindow::LoadComparisonStudy(const QString& file, bool modelFile)
{
    Studies::Study* study = nullptr;
    if (modelFile) {
        study = ReadModelFileIntoNewStudy(file.toStdWString(), tr("Loading model file"),
                                          tr("Error during loading model file"), GLHandOver::UpdatesOff);
    } else if ((study = NewStudy(false)) != nullptr) {
        // The skip settings and the file have to be in place before RunLoadWorker, which does the
        // loading.
        study->SetSkipVolume();
        study->SetSkipNormals();
        study->SetStudyFile(file.toStdWString(), this);
        if (!RunLoadWorker(study, false, tr("Loading study file"), GLHandOver::Context)) {
            delete study;
            return nullptr;
        }
        if (!study->IsLoaded()) {
            ShowFileFailure(tr("Loading error"), tr("Error during loading study file"), file);
            delete study;
            return nullptr;
        }
    }
    if (study != nullptr) {
        LoadAttachments(study);
    }
    return study;
}

void MainWindow::OpenStudyForComparisonActionTriggered()
{
    Settings::GetInstance()->Save();
    OpenComparison(false);
}

// Builds a new study from two sources and makes it the window's study. The files are loaded into
// temporary studies a and b, which this function owns and must delete on every way out.
void MainWindow::OpenComparison(bool modelFiles)
{
    if (RefuseWhileWorkerRuns("opening a comparison") || !AskSaveModified()) {
        return;
    }
    // An ordinary open study serves as the first side, so one file is enough. With no study, or
    // with a comparison already open, both sides come from files.
    const bool twoFiles = m_study == nullptr || m_study->IsComparison();
    const QString caption = modelFiles ? tr("Open model file") : tr("Load study file");
    const QString filter = modelFiles ? tr(kModelFilter) : tr(kStudyFilter);
    const QString first = QFileDialog::getOpenFileName(this, caption, Settings::GetInstance()->GetOpenPath(), filter);
    if (first.isEmpty()) {
        return;
    }
    Settings::GetInstance()->SetWorkingDirectory(FolderOf(first));
    Studies::Study* a = LoadComparisonStudy(first, modelFiles);
    if (a == nullptr) {
        return;
    }
    Studies::Study* b = nullptr;
    if (twoFiles) {
        const QString second =
            QFileDialog::getOpenFileName(this, caption, Settings::GetInstance()->GetOpenPath(), filter);
        if (second.isEmpty()) {
            // Cancelling the second choice abandons the whole comparison; the study in the window
            // is unchanged.
            delete a;
            return;
        }
        Settings::GetInstance()->SetWorkingDirectory(FolderOf(second));
        b = LoadComparisonStudy(second, modelFiles);
        if (b == nullptr) {
            delete a;
            return;
        }
        if (!modelFiles) {
            CheckSetupStripping(b);
        }
    }
    Studies::Study* c = NewStudy(false);
    if (c != nullptr) {
        // The first side is the open study or the first file, the second side is the file chosen
        // last.
        c->AddComparisonModel(twoFiles ? a : m_study, twoFiles ? b : a);
    }
    // Only c is used from here on. With one file b is null, and deleting null does nothing. The
    // open study is not deleted here, since UseStudy does that when c replaces it.
    delete a;
    delete b;
    if (c != nullptr) {
        UseStudy(c);
        BuildGeometryMenu();
    }
}

// ---- Saving ----

void MainWindow::ShowFileFailure(const QString& title, const QString& text, const QString& file)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    QString details = tr("File: %1").arg(QDir::toNativeSeparators(file));
    // The cause is optional: without one the box shows just the file line, otherwise the cause
    // follows on a second line.
    const QString cause = Utils::FileFailure::Take();
    if (!cause.isEmpty()) {
        details += QLatin1Char('\n') + cause;
    }
    box.setInformativeText(details);
    box.exec();
}

void MainWindow::SaveStudyActionTriggered()
{
    if (m_study == nullptr) {
        return;
    }
    if (m_study->GetStudyFileName().empty()) {
        // Nothing to save under yet (a study made from a mesh or "New file").
        SaveStudyAsActionTriggered();
        return;
    }
    // For information only; the save goes on whatever the user does with the box.
    if (m_study->GetFlags().fromLaboratory) {
        QMessageBox::information(
            this, tr("Study saving"),
            tr("This file will be saved on your local machine. It will not change on Halvik's server."));
    }
    SaveStudy();
}

// Saves under the study's present name. Returns false when there is no study, when another worker
// is running, or when the save worker's run does not go through.
bool MainWindow::SaveStudy()
{
    if (m_study == nullptr || RefuseWhileWorkerRuns("saving")) {
        return false;
    }
    m_study->SetSaveFile(m_study->GetStudyFileName(), this, true);
    if (!RunSaveWorker(m_study, tr("Saving model file"))) {
        return false;
    }
    // Success needs both an empty failure text from the worker and a study that now has a file.
    // The XML export follows only then.
    if (m_saveWorker->GetFailure().isEmpty() && m_study->HasStudyFile()) {
        if (Settings::GetInstance()->ExportToXml) {
            m_study->ExportXml();
        }
    } else {
        ShowFileFailure(tr("Saving error"), tr("Error during saving model file(s)"),
                        QString::fromStdWString(m_study->GetSaveFileName()));
    }
    qDebug() << QString::fromStdWString(m_study->GetStudyFileName());
    setWindowTitle(ApplicationTitle() + QLatin1Char(' ') + FileNameOf(m_study->GetStudyFileName()));
    UpdateComponents();
    return true;
}

// Sets up the dialog without opening it and returns null when there is no study. The saving itself
// happens in SaveStudyAsActionTriggeredStep2.
QFileDialog* MainWindow::PrepareSaveStudyAsDialog()
{
    if (m_study == nullptr) {
        return nullptr;
    }
    if (m_study->GetFlags().fromLaboratory) {
        QMessageBox::information(
            this, tr("Study saving"),
            tr("This file will be saved on your local machine. It will not change on Halvik's server."));
    }
    QFileDialog* dialog = CommandFileDialog(m_saveStudyAsDialog, SLOT(SaveStudyAsActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Save model file as"));
    dialog->setNameFilter(tr("Model file (*.qzt)"));
    dialog->setDefaultSuffix(QStringLiteral("qzt"));
    // Dropping .q7m lets the default suffix apply: case.q7m is offered as case and accepted as
    // case.qzt.
    dialog->selectFile(QString::fromStdWString(m_study->GetStudyFileName()).remove(QStringLiteral(".q7m")));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A study without a file of its own starts in the models folder. The next step follows the
    // same test and stores the chosen folder as working directory only for a study that has a
    // file.
    dialog->setDirectory(m_study->HasStudyFile() ? Settings::GetInstance()->GetOpenPath()
                                                         : QString::fromStdWString(Settings::GetModelsFolder()));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    return dialog;
}

void MainWindow::SaveStudyAsActionTriggered()
{
    if (QFileDialog* dialog = PrepareSaveStudyAsDialog()) {
        dialog->open();
    }
}

void MainWindow::SaveStudyAsActionTriggeredStep2()
{
    // Runs from the dialog's accepted signal, after the command itself has returned, so the study
    // and the workers are tested again.
    if (m_study == nullptr || RefuseWhileWorkerRuns("saving")) {
        return;
    }
    // HasStudyFile() is read before the save, so it tells whether the study had a file until now.
    const QString file = ChosenFile(m_saveStudyAsDialog, m_study->HasStudyFile());
    if (file.isEmpty()) {
        return;
    }
    m_study->SetSaveFile(file.toStdWString(), this, true);
    if (!RunSaveWorker(m_study, tr("Saving model file"))) {
        return;
    }
    if (m_saveWorker->GetFailure().isEmpty() && m_study->HasStudyFile()) {
        qDebug() << QString::fromStdWString(m_study->GetStudyFileName());
        setWindowTitle(ApplicationTitle() + QLatin1Char(' ') + FileNameOf(m_study->GetStudyFileName()));
        if (Settings::GetInstance()->ExportToXml) {
            m_study->ExportXml();
        }
    } else {
        ShowFileFailure(tr("Saving error"), tr("Error during saving model file"),
                        QString::fromStdWString(m_study->GetSaveFileName()));
    }
    UpdateComponents();
}

// ---- Start from a CD, questions of worker objects, worker reports ----

bool MainWindow::IsStartedFromCD()
{
    // One probe with the start-up's.
    return App::IsRunningFromCD();
}

// The answer goes back by signal, not by return value. Anything other than Yes is sent as false.
void MainWindow::OnUserAskYesNoQuestion(QString question)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Question"), question, QMessageBox::Yes | QMessageBox::No);
    emit UserYesNoResponse(answer == QMessageBox::Yes);
}

// Asks again while the user confirms an empty text. An empty reply therefore always means that the
// question was cancelled.
void MainWindow::OnUserAskTextQuestion(QString question)
{
    QString text;
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(this, tr("Question"), question, QLineEdit::Normal, QString(), &ok);
        if (!ok) {
            text.clear();
            break;
        }
        if (!text.isEmpty()) {
            break;
        }
    }
    emit UserTextRespone(text);
}

void MainWindow::ThreadFinished()
{
    UpdateComponents();
    GeometryObjectsRepaint();
}

void MainWindow::ThreadError(QString text)
{
    // The message box blocks until it is closed, so the progress dialog is reset first and does
    // not stay up beside it.
    GetProgressDialog()->reset();
    QMessageBox::critical(this, tr("Error"), text);
}

} // namespace App
} // namespace Vreo
