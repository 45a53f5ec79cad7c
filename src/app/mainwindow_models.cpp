// Model management commands: the model manager, superimposition of two
// models, a model file into the current model, one object's mesh from a
// file, an articulator file, and an attachment mesh for a tooth.

#include "app/historycommandmodelobjects.h"
#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/menagemodelwidget.h"
#include "components/dialogs/modelinfodialog.h"
#include "components/pictures/personalinformationdialog.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandattachment.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/importers/geometryobjectimporter.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"
#include "views/choosemodelforsuperimpositiondialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;
using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

namespace {

// Gives the absolute folder without the file name: /scans/a/jaw.stl becomes /scans/a.
QString FolderOfFile(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

// The objects' names in model order.
QStringList ObjectNames(const std::vector<GeometryObject*>& objects, bool teethOnly)
{
    // Empty slots are skipped, so a position in this list is not an index into the model's
    // objects. Callers go back from the chosen name through FirstNamed, with the same teethOnly
    // value.
    QStringList names;
    for (const GeometryObject* object : objects) {
        if (object != nullptr && (!teethOnly || GeometryObjectTypes::IsTooth(object->GetTypeCode()))) {
            names << QString::fromStdWString(object->GetName());
        }
    }
    return names;
}

// Names need not be unique: of two objects with the same name the first in model order is
// returned, whichever entry the user picked. Null when nothing matches.
GeometryObject* FirstNamed(const std::vector<GeometryObject*>& objects, const QString& name, bool teethOnly)
{
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const GeometryObject* object) {
        return object != nullptr && (!teethOnly || GeometryObjectTypes::IsTooth(object->GetTypeCode())) &&
               QString::fromStdWString(object->GetName()) == name;
    });
    return found != objects.end() ? *found : nullptr;
}

// An attachment code of the tooth that no object of the model uses: the study
// reader links the code -(tooth x 10 + k), k 0..9, back to the tooth. 0 when
// every one is taken.
int32_t FreeAttachmentCode(const Geometry::Geometry& model, int32_t toothCode)
{
    for (int32_t k = 0; k < 10; ++k) {
        // For a tooth code of 11 the candidates run from -110 to -119. If -110 and -111 are in
        // use, the result is -112.
        const int32_t code = -(toothCode * 10 + k);
        const bool used = std::any_of(model.objects.begin(), model.objects.end(), [code](const GeometryObject* o) {
            return o != nullptr && o->GetTypeCode() == code;
        });
        if (!used) {
            return code;
        }
    }
    return 0;
}

} // namespace

// ---- Model manager ----

void MainWindow::MenageModelsActionTriggered()
{
    // The widget is made once and kept, so the connections are made once too. Both answers lead to
    // step 2, so the views are refreshed after a cancel as well.
    if (m_menageModelWidget == nullptr) {
        m_menageModelWidget = new Components::MenageModelWidget(m_study, this);
        connect(m_menageModelWidget, SIGNAL(accepted()), this, SLOT(MenageModelsActionTriggeredStep2()));
        connect(m_menageModelWidget, SIGNAL(rejected()), this, SLOT(MenageModelsActionTriggeredStep2()));
    }
    // Set at each opening, since the window may have changed its study after the widget was made.
    m_menageModelWidget->SetStudy(m_study);
    m_menageModelWidget->setModal(true);
    m_menageModelWidget->open();
}

void MainWindow::MenageModelsActionTriggeredStep2()
{
    BuildGeometryMenu();
    if (m_study != nullptr) {
        m_study->GeometryRepaint();
        m_study->GeometryObjectsRepaint();
        m_study->LayersSliceChanged();
    }
}

// ---- Model information and personal data ----

void MainWindow::ModelPropertiesActionTriggered()
{
    // The dialog is a child of the window, which would keep it until the window closes; it is
    // deleted after exec() so that repeated use does not pile them up.
    auto* dialog = new Components::ModelInfoDialog(this);
    if (m_study != nullptr) {
        dialog->SetStudy(m_study);
    }
    dialog->exec();
    delete dialog;
}

void MainWindow::OpenPersonalDialog()
{
    if (m_study == nullptr) {
        return;
    }
    auto* dialog = new Components::PersonalInformationDialog(m_study, true, true, this);
    dialog->exec();
    delete dialog;
    // Whatever the answer: the record may have been saved from the form.
    m_study->MarkPersonalDataChanged();
}

// ---- Superimposition ----

void MainWindow::SuperImposeModelsActionTriggered()
{
    // A superimposition is shown already: the models to choose are set aside.
    if (m_study == nullptr || m_setAsideStudy != nullptr) {
        return;
    }
    // Built once, while the lists are filled anew at every opening to match the models the study
    // holds then.
    if (m_superimpositionChooser == nullptr) {
        m_superimpositionChooser = new Components::ChooseModelForSuperimpositionDialog(m_study, this);
        connect(m_superimpositionChooser, SIGNAL(accepted()), this, SLOT(SuperImposeModelsActionTriggeredStep2()));
    }
    m_superimpositionChooser->FillLists(m_study);
    m_superimpositionChooser->setModal(true);
    m_superimpositionChooser->open();
}

void MainWindow::SuperImposeModelsActionTriggeredStep2()
{
    // The same conditions as in step 1, because the study can change before the chooser is
    // accepted.
    if (m_study == nullptr || m_setAsideStudy != nullptr || m_superimpositionChooser == nullptr) {
        return;
    }
    Studies::Study* study = NewStudy(false);
    if (study == nullptr) {
        return;
    }
    // The indexes refer to the study the lists were filled from, so both models are looked up
    // before m_study is changed below.
    const Geometry::Geometry* first =
        m_study->GetGeometry(static_cast<uint32_t>(m_superimpositionChooser->GetFirstModelIndex()));
    const Geometry::Geometry* second =
        m_study->GetGeometry(static_cast<uint32_t>(m_superimpositionChooser->GetSecondModelIndex()));
    // Until this succeeds the window's members are untouched; on failure it is enough to free the
    // new study.
    if (!study->BuildSuperimposition(first, second)) {
        delete study;
        QMessageBox::critical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // The window's study waits aside; UseStudy must not free it.
    m_setAsideStudy = m_study;
    // Must be cleared before UseStudy, which frees the study it finds here. From now on
    // m_setAsideStudy is the pointer that keeps the original, and while it is set a second
    // superimposition is refused.
    m_study = nullptr;
    m_superimpositionStudy = study;
    UseStudy(study);
    BuildGeometryMenu();
}

// ---- Model file into the current model ----

void MainWindow::ReplaceVREOFileActionTriggered()
{
    QFileDialog* dialog = CommandFileDialog(m_replaceModelFileDialog, SLOT(ReplaceVREOFileActionTriggeredStep2()));
    dialog->setWindowTitle(tr("Open model file"));
    dialog->setDefaultSuffix(QStringLiteral("q7m"));
    dialog->setNameFilter(tr("Model files (*.q7m)"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDirectory(Settings::GetInstance()->GetOpenPath());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
}

void MainWindow::ReplaceVREOFileActionTriggeredStep2()
{
    // Tested here rather than before the dialog, since this is the point where the study is needed
    // and the worker must be free.
    if (m_study == nullptr || RefuseWhileWorkerRuns("replacing the model")) {
        return;
    }
    const QString file = ChosenFile(m_replaceModelFileDialog, true);
    if (file.isEmpty()) {
        return;
    }
    // The source is set on the study first, because RunLoadWorker is given the study and no path.
    // It works on the open study itself, so there is nothing to free on failure.
    m_study->SetReplaceWithModelFile(file.toStdWString(), this);
    if (!RunLoadWorker(m_study, false, tr("Loading model file"), GLHandOver::UpdatesOff)) {
        return;
    }
    if (m_study->IsModelFileLoaded()) {
        UpdateComponents();
        GeometryRepaint();
    } else {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading model file"));
    }
}

// ---- Articulator file ----

void MainWindow::LoadArticulatorFileActionTriggered()
{
    if (m_study == nullptr || RefuseWhileWorkerRuns("loading an articulator file")) {
        return;
    }
    const QString file = QFileDialog::getOpenFileName(this, tr("Open articulator file"),
                                                      Settings::GetInstance()->GetOpenPath(),
                                                      tr("Articulator files (*.txt)"));
    if (file.isEmpty()) {
        return;
    }
    Settings::GetInstance()->SetWorkingDirectory(FolderOfFile(file));
    m_study->SetArticulatorFile(file.toStdWString(), this);
    if (!RunLoadWorker(m_study, false, tr("Loading articulator file"), GLHandOver::Context)) {
        return;
    }
    // The worker having run does not mean the file was understood; the study's own flag decides
    // between refreshing and the error message.
    if (m_study->IsArticulatorLoaded()) {
        UpdateComponents();
        GeometryObjectsRepaint();
    } else {
        QMessageBox::critical(this, tr("Loading error"), tr("Error during loading articulator file"));
    }
}

// ---- One object's mesh from a file ----

void MainWindow::ReplaceGeometryObjectActionTriggered()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr) {
        return;
    }
    const QString file = QFileDialog::getOpenFileName(this, tr("Open model file"),
                                                      Settings::GetInstance()->GetOpenPath(),
                                                      tr("Model files (*.stl)"));
    if (file.isEmpty()) {
        return;
    }
    Settings::GetInstance()->SetWorkingDirectory(FolderOfFile(file));
    // Made before the object is asked for, so a file that gets no importer ends the command
    // without a question.
    std::unique_ptr<Geometry::Importers::GeometryObjectImporter> importer =
        Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), m_study->GetProgress(), model,
                                                          nullptr);
    if (!importer) {
        return;
    }
    bool ok = false;
    // The list is editable, so the text may be a name no object has. FirstNamed then gives null
    // and the command ends with nothing changed.
    const QString name = QInputDialog::getItem(this, tr("Object replace"), tr("Select object"),
                                               ObjectNames(model->objects, false), 0, true, &ok);
    GeometryObject* target = ok && !name.isEmpty() ? FirstNamed(model->objects, name, false) : nullptr;
    if (target == nullptr) {
        return;
    }
    // Read into a new object first, so a file that gives no mesh changes nothing.
    std::vector<GeometryObject*> read = importer->Import();
    // Takes the first object over from the list. It must also leave the list, or DeleteObjects
    // would free it a second time: of three objects read, the first is kept and the other two are
    // deleted.
    std::unique_ptr<GeometryObject> mesh(read.empty() ? nullptr : read.front());
    if (!read.empty()) {
        read.erase(read.begin());
    }
    Geometry::Importers::DeleteObjects(read);
    // Covers a file without objects as well as an object lacking vertices or faces; the mesh is
    // then freed on return.
    if (!mesh || mesh->vertexCount == 0 || mesh->faceCount == 0) {
        QMessageBox::critical(this, tr("Error"), tr("No objects found"));
        return;
    }
    // Ownership moves in steps: the mesh into the command, the command into the set, the set to
    // the history manager. After release() the set must not be used here.
    auto set = std::make_unique<History::HistorySet>();
    set->Add(new HistoryCommandMeshSwap(set.get(), model, target, std::move(mesh)));
    History::HistoryManager::Instance().AddSet(set.release());
    // The gingiva's tooth-following data was made for the old teeth.
    model->ResetGingivaVertexData();
    // The notices come last, once the command is in the history and the gingiva data is reset, so
    // that whoever reacts to them finds the finished state.
    model->ComponentsChanged();
    model->ObjectsRepaint();
    model->Modified();
}

// ---- Attachment mesh for a tooth ----

void MainWindow::LoadAttachmentActionTriggered()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr) {
        return;
    }
    Settings* settings = Settings::GetInstance();
    // Attachments have a folder setting of their own, so loading one does not move the folder the
    // model dialogs start in.
    const QString file = QFileDialog::getOpenFileName(this, tr("Open model file"), settings->GetAttachementPath(),
                                                      tr("Model files (*.stl)"));
    if (file.isEmpty()) {
        return;
    }
    settings->SetAttachementPath(FolderOfFile(file));
    std::vector<GeometryObject*> imported;
    {
        // The importer is gone at the end of this block, while the objects it returned live on in
        // the list and must be freed or handed over on each way out.
        std::unique_ptr<Geometry::Importers::GeometryObjectImporter> importer =
            Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), m_study->GetProgress(), model,
                                                              nullptr);
        if (importer) {
            imported = importer->Import();
        }
    }
    // A selected tooth is taken as the parent without a question. Anything else, a reference copy
    // included, leads to the list of teeth, unless the file gave no objects.
    GeometryObject* tooth = model->GetSelectedGeometryObject();
    if (tooth == nullptr || !GeometryObjectTypes::IsTooth(tooth->GetTypeCode()) || tooth->IsReferenceCopy()) {
        tooth = nullptr;
        if (imported.empty()) {
            QMessageBox::critical(this, tr("Error"), tr("No objects found"));
            return;
        }
        bool ok = false;
        const QString name =
            QInputDialog::getItem(this, tr("Attachment import"), tr("Select parent tooth"),
                                  ObjectNames(model->objects, true), 0, true, &ok, Qt::WindowCloseButtonHint);
        tooth = ok ? FirstNamed(model->objects, name, true) : nullptr;
    }
    // Reached without a tooth when the question was cancelled or the typed name fits no tooth; the
    // imported objects belong to nobody yet and are freed.
    if (tooth == nullptr || imported.empty()) {
        Geometry::Importers::DeleteObjects(imported);
        UpdateComponents();
        return;
    }
    auto set = std::make_unique<History::HistorySet>();
    for (GeometryObject* attachment : imported) {
        // Looked up anew for each attachment, because the one before is already among the model's
        // objects and holds its code. With eight codes taken and three meshes read, two are placed
        // and the third is deleted.
        const int32_t code = FreeAttachmentCode(*model, tooth->GetTypeCode());
        if (code == 0) {
            delete attachment;
            continue;
        }
        // The code and the link to the tooth go together: the code is derived from this tooth's
        // own, which is how the study reader finds the parent again.
        attachment->SetReferenceObject(code, tooth);
        attachment->ClearObservers();
        attachment->AddObserver(model);
        // The model and the tooth both hold this pointer, so taking an attachment out has to clear
        // both lists.
        model->objects.push_back(attachment);
        tooth->GetLinkedObjects().push_back(attachment);
        attachment->CalculateAxes();
        set->Add(new History::Geometry::HistoryCommandAttachment(set.get(), model, attachment, tooth));
    }
    // Clears the list without deleting: what was placed is now in the model, and the rest has been
    // freed in the loop.
    imported.clear();
    History::HistoryManager::Instance().AddSet(set.release());
    model->SortGeometryObjects();
    model->ObjectsRepaint();
    model->Modified();
    UpdateComponents();
}

} // namespace App
} // namespace Vreo
