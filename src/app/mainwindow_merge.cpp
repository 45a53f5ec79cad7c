// Merge and batch commands: the teeth, attachments and gingiva of one jaw
// joined into one object (by the merger on its thread, or by boolean jobs in
// this thread), and the re-contouring of a list of model files.

#include "app/busycursor.h"
#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/segmentation/teethsegmentationbatchdialog.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobboolean.h"
#include "jobs/geometryjobmerger.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace Vreo {
namespace App {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;


// ---- Merging on the merger's thread ----

void MainWindow::MergeTeethForSetup(bool upper)
{
    // The worker test stands last, so it is reached only when there is a model to merge.
    Geometry::Geometry* model = CurrentModel();
    if (m_study == nullptr || model == nullptr || RefuseWhileWorkerRuns("merging")) {
        return;
    }
    QProgressDialog* dialog = GetProgressDialog();
    SetProgressCaption(upper ? tr("Merging upper teeth") : tr("Merging lower teeth"));
    dialog->setRange(0, 100);
    // The merger is created without a parent because an object with a parent cannot be moved to
    // another thread. Its deletion is scheduled by whichever of its two results arrives.
    auto* merger = new Geometry::GeometryJobMerger(model);
    // The thread deletes itself through deleteLater once it has finished. The QPointer then
    // becomes null, which the waiting loop below relies on.
    QPointer<QThread> thread = new QThread();
    merger->moveToThread(thread);
    // The dialog is the context object, so the value is set in the GUI thread although the merger
    // emits it from its own.
    connect(merger, &Geometry::GeometryJobMerger::setProgress, dialog,
            [dialog](qint64 value) { dialog->setValue(static_cast<int>(value)); });
    connect(merger, &Geometry::GeometryJobMerger::setWindowTitle, this, &MainWindow::SetProgressCaption);
    // The merger already belongs to the new thread, so the chosen function runs there as soon as
    // the thread starts.
    connect(thread, &QThread::started, merger,
            upper ? &Geometry::GeometryJobMerger::mergeUpperObjects : &Geometry::GeometryJobMerger::mergeLowerObjects);
    connect(merger, &Geometry::GeometryJobMerger::returnError, this, &MainWindow::ThreadError);
    connect(merger, &Geometry::GeometryJobMerger::returnError, thread, &QThread::quit);
    connect(merger, &Geometry::GeometryJobMerger::returnError, merger, &QObject::deleteLater);
    connect(merger, &Geometry::GeometryJobMerger::finished, thread, &QThread::quit);
    connect(merger, &Geometry::GeometryJobMerger::finished, this, &MainWindow::ThreadFinished);
    connect(merger, &Geometry::GeometryJobMerger::finished, merger, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The merger changes the model on its thread: no view paints it meanwhile.
    OpenGL::GLHelper::Instance().SetUpdatesEnabled(false);
    thread->start(QThread::InheritPriority);
    // The dialog keeps the window modal during the merge, but its closing does not prove that the
    // thread has ended, hence the loop that follows.
    dialog->exec();
    // The results join the model through the GUI thread's events: wait for
    // the thread with those events running, never by blocking.
    while (thread != nullptr && !thread->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    // One more pass delivers what was posted at the very end of the thread, before the views are
    // allowed to paint again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    OpenGL::GLHelper::Instance().SetUpdatesEnabled(true);
    GeometryObjectsRepaint();
}

// ---- Merging in this thread ----

void MainWindow::MergeJawFromView(bool lower)
{
    // The jaw is built up in a fixed order: the teeth first, then the reference copies, which are
    // the attachments, and the gingiva last. The source objects stay in the model, and the result
    // is added beside them.
    Geometry::Geometry* model = CurrentModel();
    if (m_study == nullptr || model == nullptr) {
        return;
    }
    const auto inJaw = [lower](int32_t code) {
        return lower ? GeometryObjectTypes::IsMandible(code) : GeometryObjectTypes::IsMaxilla(code);
    };
    const auto isGingiva = [lower](int32_t code) {
        return lower ? GeometryObjectTypes::IsMandibleGingiva(code) : GeometryObjectTypes::IsMaxillaGingiva(code);
    };
    const QString prefix = lower ? QStringLiteral("Merging lower ->") : QStringLiteral("Merging upper ->");
    // The new object joins the model's list only at the end, so neither loop can come across it as
    // a source.
    GeometryObject* merged = new GeometryObject(model, false);
    GeometryObject* gingiva = nullptr;
    QStringList failed;
    const auto join = [model, &merged, &failed](GeometryObject* object, int operation) {
        BusyCursor::Poll();
        // A failed join does not stop the merge. The name is noted for the message at the end, and
        // the result is made of the parts that could be joined.
        if (!Geometry::GeometryJobBoolean::JoinInto(model, merged, object, operation)) {
            failed << QString::fromStdWString(object->GetName());
        }
    };
    // The loops run over a copy of the list, so a change to model->objects during a join cannot
    // invalidate the iteration.
    const std::vector<GeometryObject*> objects = model->objects;
    for (GeometryObject* object : objects) {
        const int32_t code = object != nullptr ? object->GetTypeCode() : -1;
        if (object == nullptr) {
            continue;
        }
        if (isGingiva(code)) {
            // The gingiva is only remembered here and joined after both loops. If the jaw has
            // several, the last in the list is used.
            gingiva = object;
        } else if (GeometryObjectTypes::IsTooth(code) && inJaw(code) && !object->IsReferenceCopy()) {
            qDebug().noquote() << prefix + QLatin1Char(' ') + QString::fromStdWString(object->GetName());
            join(object, 0);
        }
    }
    for (GeometryObject* object : objects) {
        if (object != nullptr && object->IsReferenceCopy() && inJaw(object->GetTypeCode())) {
            qDebug().noquote() << prefix + QLatin1Char(' ') + QString::fromStdWString(object->GetName());
            // A recessed attachment is cut into the jaw.
            const int operation = object->GetState().attachmentKind == 2 ? 1 : 0;
            // An attachmentKind of 2 gives operation 1, and any other kind gives 0, the same value
            // that the teeth and the gingiva use.
            join(object, operation);
        }
    }
    if (gingiva != nullptr) {
        qDebug().noquote() << prefix + QString::fromStdWString(gingiva->GetName());
        // Since the gingiva joins after the attachments, the cuts of recessed ones are made in the
        // teeth and earlier attachments and do not reach into the gingiva.
        join(gingiva, 0);
    }
    merged->SetTypeCode(model->GetFreeObjectId());
    // Whatever observers the joins left on the object are dropped, so that the model is the only
    // one when the object enters the list.
    merged->ClearObservers();
    merged->AddObserver(model);
    merged->SetGeometry(model);
    merged->CalculateNormals();
    merged->SetNameNoHistory(lower ? L"Lower atachement" : L"Upper atachement");
    model->objects.push_back(merged);
    if (!lower) {
        qDebug() << "upper merging done";
    }
    UpdateComponents();
    GeometryObjectsRepaint();
    // The message comes after the object has been added and painted, so the user can see the
    // incomplete result behind it.
    if (!failed.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), Geometry::GeometryJobBoolean::FailedJoinsMessage(failed));
    }
}

// The argument means the lower jaw, so false merges the upper one. MergeTeethForSetup takes its
// flag the other way round.
void MainWindow::MergeUpperAttachmentsActionTriggered()
{
    MergeJawFromView(false);
}

void MainWindow::MergeLowerAttachmentsActionTriggered()
{
    MergeJawFromView(true);
}

// ---- Re-contouring a batch of model files ----

QString MainWindow::SemiProFileName(const QString& file)
{
    static const QString kModelExtension = QStringLiteral(".q7m");
    // An empty result tells SegmentBatchFile that the file is not of the expected kind. The
    // comparison ignores case: "case.Q7M" has 8 characters, 4 of them extension, so "case" remains
    // and "_semi_pro." with the brand's extension follows.
    if (!file.endsWith(kModelExtension, Qt::CaseInsensitive))
        return QString();
    return file.left(file.size() - kModelExtension.size()) + QStringLiteral("_semi_pro.") +
           ApplicationSettings::Settings::GetBrandExtension();
}

// Runs on the batch's worker thread and shows no messages. False covers skipped as well as failed
// files, and the batch goes on to the next file either way.
bool MainWindow::SegmentBatchFile(const QString& file)
{
    const QString output = SemiProFileName(file);
    if (output.isEmpty())
        return false;
    // Nothing is ever overwritten: neither the source file nor the result of an earlier run.
    // Running the batch again therefore handles only the files that have no result yet.
    if (QFileInfo(output) == QFileInfo(file) || QFileInfo::exists(output)) {
        Log("MainWindow::SegmentBatchFile %s exists, skipped", output.toLocal8Bit().constData());
        return false;
    }
    // The study belongs to this call and is freed on every return, including the early ones.
    std::unique_ptr<Studies::Study> study(new Studies::Study(false));
    study->SetModelFile(file.toStdWString(), nullptr);
    if (!study->Load(nullptr, false, false))
        return false;
    // The read model, not a set-up copy made beside it.
    Geometry::Geometry* model = nullptr;
    for (const Studies::Study::GeometryPtr& each : study->GetModels()) {
        // The model with the highest segmentation state wins, and the first one on a tie, because
        // the comparison is strict. States 1, 3 and 3 select the second model.
        if (each && (model == nullptr || each->GetSegmentationState() > model->GetSegmentationState()))
            model = each.get();
    }
    if (model == nullptr)
        return false;
    // The set is the run's own and is never offered for undo.
    History::HistorySet set;
    if (!model->Recontour(&set, false))
        return false;
    // The target is changed before Save, so the result goes to the new name and the source file
    // stays as it was.
    study->SetSaveFile(output.toStdWString(), nullptr, true);
    return study->Save();
}

void MainWindow::TeethSegmentationBatchActionTriggered()
{
    // The question about unsaved changes comes second, so the user is not asked to save when the
    // batch cannot run anyway.
    if (RefuseWhileWorkerRuns("the segmentation batch") || !AskSaveModified()) {
        return;
    }
    // The open study is given up before the dialog appears, and a cancelled dialog does not bring
    // it back.
    UseStudy(nullptr);
    Components::TeethSegmentationBatchDialog batch(this, [this](const std::wstring& path) { return OpenModelFile(path); });
    if (Components::SegmentationDialogs::Get().Exec(&batch) != QDialog::Accepted) {
        return;
    }
    std::vector<QString*> selected;
    // The dialog hands over strings allocated on the heap. They are copied into the list and
    // deleted here, so the pointers must not be used after the loop.
    batch.GetSelectedFiles(selected);
    QStringList files;
    for (QString* file : selected) {
        files << *file;
        delete file;
    }
    QProgressDialog* dialog = GetProgressDialog();
    SetProgressCaption(tr("Preparing semi-pro models..."));
    dialog->setRange(0, files.size());
    dialog->setValue(0);
    // One file after another: the contour job and the log share the
    // process's state.
    QFutureInterface<void> progress;
    progress.setProgressRange(0, files.size());
    progress.reportStarted();
    // The connection is kept so that it can be removed at the end. The watcher and the dialog both
    // outlive this call, and a second batch would otherwise be connected twice.
    const QMetaObject::Connection shown =
        connect(m_futureWatcher, &QFutureWatcherBase::progressValueChanged, dialog, &QProgressDialog::setValue);
    m_futureWatcher->setFuture(progress.future());
    // The list is copied into the lambda, but progress is captured by reference, so this method
    // must not return before the worker has ended. The loop and the wait below see to that.
    QThread* worker = QThread::create([files, &progress]() {
        for (int i = 0; i < files.size(); ++i) {
            SegmentBatchFile(files[i]);
            // The value counts the files done, whether they succeeded or not: three files report
            // 1, 2 and 3, and 3 is the end of the range.
            progress.setProgressValue(i + 1);
        }
        progress.reportFinished();
    });
    worker->start();
    dialog->exec();
    // The dialog may close before the last file is done. The loop then waits with events running
    // but without user input, so no other command starts meanwhile.
    while (!worker->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    worker->wait();
    delete worker;
    // Progress reports still in the queue are delivered first, and only then is the connection
    // removed and the dialog reset.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    disconnect(shown);
    dialog->reset();
    // The studies of the batch are already destroyed, so no undo step from the run may remain.
    History::HistoryManager::Instance().Clear();
    UpdateComponents();
}

} // namespace App
} // namespace Vreo
