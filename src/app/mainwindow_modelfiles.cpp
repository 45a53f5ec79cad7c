// Model file commands: a model file as a new study, the last opened files,
// further models into the open study, an empty study, and the mesh imports.

#include "app/mainwindow.h"
#include "app/mainwindowthreads.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/howaddnewmodeldialog.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/stlimportdialog.h"
#include "geometry/geometry.h"
#include "geometry/importers/stlimportparameters.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// A study holds at most this many models when the next-model command adds one.
constexpr std::size_t kMaximumModels = 10;

// Marked here for translation under the class's own context and translated by tr() in
// ShowModelFileDialog. With another context string the lookup would miss and the filter would stay
// in English.
const char* const kModelFilter = QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Model files (*.qzt *.q7m)");

} // namespace

// ---- Model files as a new study ----

void MainWindow::LastOpenedModel0ActionTriggered()
{
    // The action's text is the path and goes to the reader as it stands, so whatever changes the
    // text of this entry also changes which file it opens.
    if (LastOpenedModel0Action != nullptr) {
        OpenModelFileAsStudy(LastOpenedModel0Action->text().toStdWString(), false, false);
    }
}

void MainWindow::LastOpenedModel1ActionTriggered()
{
    if (LastOpenedModel1Action != nullptr) {
        OpenModelFileAsStudy(LastOpenedModel1Action->text().toStdWString(), false, false);
    }
}

void MainWindow::LastOpenedModel2ActionTriggered()
{
    if (LastOpenedModel2Action != nullptr) {
        OpenModelFileAsStudy(LastOpenedModel2Action->text().toStdWString(), false, false);
    }
}

void MainWindow::LastOpenedModel3ActionTriggered()
{
    if (LastOpenedModel3Action != nullptr) {
        OpenModelFileAsStudy(LastOpenedModel3Action->text().toStdWString(), false, false);
    }
}

// Reads the file into a study of its own and does not assign m_study, so the open study stays
// until the caller decides. On success the caller owns the result and must pass it to UseStudy or
// delete it; after null there is nothing left to free.
Studies::Study* MainWindow::ReadModelFileIntoNewStudy(const std::wstring& path, const QString& label,
                                                      const QString& failure, GLHandOver handOver, bool temporary,
                                                      bool fromLaboratory)
{
    Studies::Study* study = NewStudy(false);
    if (study == nullptr) {
        return nullptr;
    }
    study->IsTemporaryFile() = temporary;
    study->FromLaboratoryServer() = fromLaboratory;
    study->SetModelFile(path, this);
    // A false return frees the study and ends without a message from here. A read that ran but
    // went wrong goes on to LoadedStudyOrFailure, which reports it.
    if (!RunLoadWorker(study, false, label, handOver)) {
        delete study;
        return nullptr;
    }
    return LoadedStudyOrFailure(study, failure, QString::fromStdWString(path));
}

// Takes charge of the study: it comes back when loaded and is deleted after the message otherwise,
// so a caller that gets null must not use the pointer it passed in. m_loadWorker must still be the
// worker that read this study, because its failure text counts too.
Studies::Study* MainWindow::LoadedStudyOrFailure(Studies::Study* study, const QString& failure, const QString& file)
{
    // A read that ended by an exception is a failed one, however far it came.
    const bool thrown = m_loadWorker != nullptr && !m_loadWorker->GetFailure().isEmpty();
    if (!study->IsLoaded() || thrown) {
        ShowFileFailure(tr("Loading error"), failure, file);
        delete study;
        return nullptr;
    }
    return study;
}

// open() returns at once, so the choice is handled in the slot the caller gave to
// CommandFileDialog. Code placed after this call would run before a file is chosen.
void MainWindow::ShowModelFileDialog(QFileDialog* dialog, const QString& title)
{
    dialog->setWindowTitle(title);
    dialog->setDefaultSuffix(QStringLiteral("qzt"));
    dialog->setNameFilter(tr(kModelFilter));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDirectory(Settings::GetInstance()->GetOpenPath());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
}

bool MainWindow::OpenModelFileAsStudy(const std::wstring& path, bool temporary, bool fromLaboratory)
{
    // The worker is checked first, so the user is not asked to save for an opening that would be
    // refused. Both checks come before the read because UseStudy later frees the study that is
    // open now.
    if (RefuseWhileWorkerRuns("opening a model file") || !AskSaveModified()) {
        return false;
    }
    // Lives until the function returns, so it spans the read, the change of study and the menu.
    const OpenRepaintHold hold;
    Studies::Study* study = ReadModelFileIntoNewStudy(path, tr("Loading model file"), tr("Error during loading model file"),
                                                      GLHandOver::UpdatesOff, temporary, fromLaboratory);
    if (study == nullptr) {
        return false;
    }
    CheckSetupStripping(study);
    UseStudy(study);
    BuildGeometryMenu();
    return true;
}

void MainWindow::LoadVREOFileActionTriggered()
{
    // The save question is asked before the dialog and not again in step 2. Step 2 does look for a
    // running worker, since one may have started while the dialog was open.
    if (AskSaveModified()) {
        ShowModelFileDialog(CommandFileDialog(m_openModelFileDialog, SLOT(LoadVREOFileActionTriggeredStep2())),
                            tr("Open model file"));
    }
}

void MainWindow::LoadVREOFileActionTriggeredStep2()
{
    if (RefuseWhileWorkerRuns("opening a model file")) {
        return;
    }
    const QString file = ChosenFile(m_openModelFileDialog, true);
    if (file.isEmpty()) {
        return;
    }
    const OpenRepaintHold hold;
    Studies::Study* study = ReadModelFileIntoNewStudy(file.toStdWString(), tr("Loading model file"),
                                                      tr("Error during loading model file"), GLHandOver::UpdatesOff);
    if (study == nullptr) {
        return;
    }
    CheckSetupStripping(study);
    UseStudy(study);
    // The articulator command returns at once without a study, so its action is enabled when a
    // model has been opened.
    if (LoadArticulatorFileAction != nullptr) {
        LoadArticulatorFileAction->setEnabled(true);
    }
    BuildGeometryMenu();
}

void MainWindow::LoadVREOFileForComparisonActionTriggered() { OpenComparison(true); }

// ---- Further models into the open study ----

void MainWindow::OpenNextModelActionTriggered()
{
    // Without an open study this becomes the plain open command, which continues in its own second
    // step.
    if (m_study == nullptr) {
        LoadVREOFileActionTriggered();
        return;
    }
    // With 9 models the command goes on and the study may reach 10; with 10 it is refused before
    // any question is asked.
    if (m_study->GetGeometryCount() >= kMaximumModels) {
        QMessageBox::critical(nullptr, tr("Error!"), tr("You can not add more models to this case"));
        return;
    }
    Components::HowAddNewModelDialog how(this);
    const int answer = how.exec();
    // The answer has to outlive this function, because step 2 runs later from the file dialog's
    // signal; m_addOnlyFlag carries it there. Any other answer leaves the flag as it was and opens
    // no file dialog.
    if (answer == Components::HowAddNewModelDialog::kOnlySTL) {
        m_addOnlyFlag = true;
    } else if (answer == Components::HowAddNewModelDialog::kMergeModels) {
        m_addOnlyFlag = false;
    } else {
        return;
    }
    ShowModelFileDialog(CommandFileDialog(m_nextModelDialog, SLOT(OpenNextModelActionTriggeredStep2())),
                        tr("Load model file"));
}

void MainWindow::OpenNextModelActionTriggeredStep2()
{
    // Tested again because the study may have gone, or a worker may have started, between the two
    // steps.
    if (m_study == nullptr || RefuseWhileWorkerRuns("adding a model")) {
        return;
    }
    const QString file = ChosenFile(m_nextModelDialog, true);
    if (file.isEmpty()) {
        return;
    }
    if (m_study->IsNewModel()) {
        // The empty study of "New file" has nothing to keep but its model's name.
        Studies::Study* study = ReadModelFileIntoNewStudy(file.toStdWString(), tr("Loading study file"),
                                                          tr("Error during loading study file"),
                                                          GLHandOver::UpdatesOff);
        // The window's study has not been touched yet, so what was entered into it survives a
        // failed read.
        if (study == nullptr) {
            return;
        }
        CheckSetupStripping(m_study);
        // What was entered into the new file (patient, card, pictures) goes along.
        study->CopyFromStudy(*m_study, m_addOnlyFlag);
        // The name is carried over while both studies exist. UseStudy frees the old study, and
        // this pointer must not be used after that.
        Geometry::Geometry* kept = m_study->GetCurrentGeometry();
        Geometry::Geometry* read = study->GetCurrentGeometry();
        if (kept != nullptr && read != nullptr) {
            read->SetGeometryName(kept->GetGeometryName());
        }
        UseStudy(study);
    } else {
        // The count before the read is the measure of success: going from 2 to 3 models means the
        // file was read, while staying at 2 is reported as a failure.
        const std::size_t before = m_study->GetGeometryCount();
        m_study->SetModelFile(file.toStdWString(), this);
        if (!RunLoadWorker(m_study, m_addOnlyFlag, tr("Loading study file"), GLHandOver::UpdatesOff)) {
            return;
        }
        // A read that adds no model has not read the file.
        if (!m_loadWorker->GetResult() || m_study->GetGeometryCount() <= before) {
            ShowFileFailure(tr("Loading error"), tr("Error during loading study file"), file);
            return;
        }
        LoadAttachments(m_study);
        CheckSetupStripping(m_study);
        // The model just read is the last in the list. It takes the file name with its extension,
        // so case1.q7m is shown as such; an empty entry is skipped.
        if (const auto& last = m_study->GetModels().back()) {
            last->SetGeometryName(QFileInfo(file).fileName().toStdWString());
        }
    }
    // Both branches meet here, whether the study was exchanged or has grown by a model. The
    // returns above skip this, as nothing was added.
    BuildGeometryMenu();
    UpdateComponents();
    UpdateTabTitles();
    PicturesChanged();
}

void MainWindow::NewModelFileActionTrigered()
{
    if (RefuseWhileWorkerRuns("a new file") || !AskSaveModified()) {
        return;
    }
    // The old study is given up before the new one is made, so if NewStudy returns null the window
    // is left with no study.
    UseStudy(nullptr);
    BuildGeometryMenu();
    m_logoutFlag = false;
    Studies::Study* study = NewStudy(false);
    if (study == nullptr) {
        return;
    }
    Studies::Study::GeometryPtr model = study->NewGeometry(true, true);
    model->SetGeometryName(tr("New model").toStdWString());
    study->AddGeometry(model);
    // This mark is what step 2 of the next-model command tests: the first file added then takes
    // the place of this empty study instead of joining it as a second model.
    study->SetNewModel(true);
    UseStudy(study);
}

// Reads the file only to judge its segmentation state. The study is not handed to UseStudy, so the
// window's study stays and there is no save question. True means the state is none of 0, 4 and 5;
// a failed read gives false.
bool MainWindow::OpenModelFile(const std::wstring& path)
{
    if (path.empty() || RefuseWhileWorkerRuns("checking a model file")) {
        return false;
    }
    Studies::Study* study = ReadModelFileIntoNewStudy(path, tr("Loading model file"),
                                                      tr("Error during loading model file"), GLHandOver::Context);
    if (study == nullptr) {
        return false;
    }
    // The read model may sit beside a set-up copy made from it: the furthest state counts.
    int32_t state = 0;
    // Models in states 0 and 4 give 4, so the file is refused as finished; states 0 and 2 give 2
    // and it passes. A file without models stays at 0 and gets the first warning.
    for (const Studies::Study::GeometryPtr& model : study->GetModels()) {
        if (model)
            state = std::max(state, model->GetSegmentationState());
    }
    const QString name = QFileInfo(QString::fromStdWString(path)).fileName();
    bool result = true;
    if (state == 0) {
        Components::SegmentationDialogs::Get().Message(
            this, QMessageBox::Warning, tr("Warning"),
            tr("%1: automatic segmentation is not possible.\nTry manually define teeth contours.").arg(name));
        result = false;
    } else if (state == 4 || state == 5) {
        Components::SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"),
                                                       tr("%1: teeth segmentation is finished!").arg(name));
        result = false;
    }
    // The study was needed for the check alone, and both the refused and the accepted case come
    // through here to free it.
    delete study;
    return result;
}

// ---- Mesh imports: the file, the import options, the read ----

void MainWindow::ImportMaxillaSTLFileActionTriggered() { ImportCommandStep1(0); }
// The accepted() signal carries no argument, so the slot itself fixes the command: 0 for the upper
// jaw, 1 for the lower, 2 for an object. The number indexes m_importFiles, m_stlImportDialogs and
// the tables in the steps below, which must keep this order.
void MainWindow::ImportMaxillaSTLFileActionTriggeredStep2() { ImportCommandStep2(0); }
void MainWindow::ImportMaxillaSTLFileActionTriggeredStep3() { ImportCommandStep3(0); }
void MainWindow::ImportMandibleSTLFileActionTriggered() { ImportCommandStep1(1); }
void MainWindow::ImportMandibleSTLFileActionTriggeredStep2() { ImportCommandStep2(1); }
void MainWindow::ImportMandibleSTLFileActionTriggeredStep3() { ImportCommandStep3(1); }
void MainWindow::ImportSTLFileActionTriggered() { ImportCommandStep1(2); }
void MainWindow::ImportSTLFileActionTriggeredStep2() { ImportCommandStep2(2); }
void MainWindow::ImportSTLFileActionTriggeredStep3() { ImportCommandStep3(2); }

void MainWindow::ImportCommandStep1(int command)
{
    // Every importer reads its format by the file name's extension, the jaw scans as well.
    static const char* const kTitles[3] = {QT_TR_NOOP("Import upper jaw scan"), QT_TR_NOOP("Import lower jaw scan"),
                                           QT_TR_NOOP("Import object into the model")};
    // This dialog blocks until it is answered. Cancelling stores an empty string over the last
    // path, and step 2 stops on it.
    m_importFiles[command] = QFileDialog::getOpenFileName(this, tr(kTitles[command]),
                                                          Settings::GetInstance()->GetOpenPath(),
                                                          tr("Mesh files (*.stl *.obj *.ply *.wrl)"));
    ImportCommandStep2(command);
}

void MainWindow::ImportCommandStep2(int command)
{
    if (m_importFiles[command].isEmpty()) {
        return;
    }
    Settings::GetInstance()->SetWorkingDirectory(QFileInfo(m_importFiles[command]).absolutePath() + QLatin1Char('/'));
    // A reference to the array entry, so the dialog made below is kept for the next import of the
    // same kind.
    Components::STLImportDialog*& dialog = m_stlImportDialogs[command];
    if (dialog == nullptr) {
        static const char* const kNextSteps[3] = {SLOT(ImportMaxillaSTLFileActionTriggeredStep3()),
                                                   SLOT(ImportMandibleSTLFileActionTriggeredStep3()),
                                                   SLOT(ImportSTLFileActionTriggeredStep3())};
        dialog = new Components::STLImportDialog(this);
        // Connected once, when the dialog is made. Connecting at each opening would run step 3
        // several times for one acceptance.
        connect(dialog, SIGNAL(accepted()), this, kNextSteps[command]);
    }
    dialog->open();
}

void MainWindow::ImportCommandStep3(int command)
{
    const Geometry::Importers::ImportSettings settings = m_stlImportDialogs[command]->GetParameters();
    Geometry::STLImportParameters parameters;
    parameters.offset = settings.offset;
    parameters.centre = settings.center != 0;
    parameters.invert = settings.invert != 0;
    parameters.scale = settings.scale;
    // Indexed by the command number, so 1 gives the lower jaw's mode. The file is the one step 1
    // stored, as the options dialog carries no path.
    static const int kModes[3] = {Studies::kLoadMaxillaSTL, Studies::kLoadMandibleSTL, Studies::kLoadSTLObject};
    const OpenRepaintHold hold;
    ImportMeshFile(m_importFiles[command], kModes[command], parameters);
}

bool MainWindow::ImportMeshFile(const QString& file, int loadMode, const Geometry::STLImportParameters& parameters)
{
    if (file.isEmpty() || RefuseWhileWorkerRuns("a mesh import")) {
        return false;
    }
    // Remembered because the two cases end differently: a study made here is freed on failure or
    // handed to UseStudy, while the window's own study is kept either way.
    const bool newStudy = m_study == nullptr;
    Studies::Study* study = newStudy ? NewStudy(true) : m_study;
    if (study == nullptr) {
        return false;
    }
    const std::wstring path = file.toStdWString();
    switch (loadMode) {
    case Studies::kLoadMaxillaSTL:
        study->SetMaxillaSTLFile(path, parameters, this);
        break;
    case Studies::kLoadMandibleSTL:
        study->SetMandibleSTLFile(path, parameters, this);
        break;
    // Any mode other than the two jaws is read as an object.
    default:
        study->SetReplaceModelFile(path, parameters, std::wstring(), this);
        break;
    }
    const bool ran = RunLoadWorker(study, false, tr("Loading model file"), GLHandOver::UpdatesOff);
    // The order matters: the worker's result is looked at only if this run took place. All three
    // must hold, and a run that did not take place gives no message below.
    const bool read = ran && m_loadWorker->GetResult() && study->GetResultFlags().importSucceeded;
    if (!read) {
        if (ran) {
            ShowFileFailure(tr("Loading error"), tr("Error during loading model file"), file);
        }
        if (newStudy) {
            delete study;
        }
        return false;
    }
    if (newStudy) {
        if (Geometry::Geometry* model = study->GetCurrentGeometry()) {
            // Drops the last extension only, so upper.v2.stl names the model upper.v2.
            model->SetGeometryName(QFileInfo(file).completeBaseName().toStdWString());
        }
        UseStudy(study);
        // The views framed on the scan, as opening a model file frames them.
        SetPerspectiveView(true, nullptr);
    } else {
        BuildGeometryMenu();
        if (loadMode != Studies::kLoadSTLObject) {
            // A jaw joins the study: the views show each its jaws and are
            // framed on them, as when both scans open together. The import
            // leaves no undo step, nor does this.
            History::HistorySet discarded;
            SetPerspectiveView(true, &discarded);
        }
        UpdateComponents();
        GeometryRepaint();
    }
    return true;
}

} // namespace App
} // namespace Vreo
