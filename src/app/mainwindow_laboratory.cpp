// MainWindow: the laboratory's account window, the FTP management window, the model
// uploads, the feedback form and the aligner notice mail.

#include "app/mainwindow.h"

#include "app/mainwindowthreads.h"
#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "components/laboratory/accountdialog.h"
#include "components/laboratory/ftp_management_dialog.h"
#include "components/laboratory/sendfeedbackdialog.h"
#include "ftp/ftp_handler.h"
#include "geometry/geometry.h"
#include "network/emailutils.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "utils/filefailure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace App {

namespace {

// The QPointer turns null by itself when the dialog is deleted, so the pointer never dangles. The
// function returns a reference to the static, so a caller can assign to it, as
// OpenAccountWindowActionTriggered does.
QPointer<Components::AccountDialog>& NewestAccountDialog()
{
    static QPointer<Components::AccountDialog> dialog;
    return dialog;
}

// The feedback form is kept here between uses, and SendFeedbackActionTriggered creates it only
// while this pointer is null.
QPointer<Components::SendFeedbackDialog>& FeedbackDialog()
{
    static QPointer<Components::SendFeedbackDialog> dialog;
    return dialog;
}

// Null until OpenFTPManagementDialog first runs, and null again if the dialog is destroyed, which
// makes the next call build a new one.
QPointer<Components::FTPManagementDialog>& ManagementDialog()
{
    static QPointer<Components::FTPManagementDialog> dialog;
    return dialog;
}

using ApplicationSettings::Settings;

// Server texts reach the boxes: shown as plain text.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The digits of the current model's barcode: the patient folder of an upload.
QString PatientFolderOf(const Studies::Study& study)
{
    // An empty result stands both for no current model and for a barcode without digits, and the
    // callers refuse the upload in either case. A barcode "AB-12 34" gives "1234".
    const Geometry::Geometry* model = study.GetCurrentGeometry();
    if (model == nullptr) {
        return QString();
    }
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]+"));
    return QString::fromStdWString(model->studyFields.referenceText).remove(nonDigits);
}

// Index of the first character after the last separator of either kind. In "C:/a\b.q7m" the
// separators are at 2 and 4, so the result is 5. Without a separator both searches give -1 and the
// result is 0, which makes the whole path the name.
int NameStart(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

// An upload handler for the file at path: its folder and name apart.
FTP::FtpHandler* NewUploadHandler(const QString& path, const QString& client, const QString& patient)
{
    // The folder part keeps its trailing separator, because the cut lies just behind it. The
    // caller owns the handler, which gets no parent here, and passes it on to
    // StartLaboratoryUpload.
    const int cut = NameStart(path);
    return new FTP::FtpHandler(path.left(cut), path.mid(cut), client, patient, true);
}

// Only ASCII digits count. An empty text fails, since the pattern needs at least one digit, and so
// does "12a".
bool IsDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The id is created on first use and saved at once, so that later runs find the same one.
// UploadVREOActionTriggered puts it at the front of its export file names.
QString InstallationId()
{
    Settings* settings = Settings::GetInstance();
    if (settings->InstallationId.isEmpty()) {
        settings->InstallationId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        settings->Save();
    }
    return settings->InstallationId;
}

} // namespace

// Each call creates another dialog and makes it the newest. An earlier one stays open until it is
// finished, and deleteLater then frees it.
void MainWindow::OpenAccountWindowActionTriggered()
{
    auto* dialog = new Components::AccountDialog(this, false);
    NewestAccountDialog() = dialog;
    dialog->show();
    GetProgressDialog()->reset();
    // The direct connection opens the model inside the dialog's emit, so the dialog waits until
    // the opening has returned. The two signals differ only in the flags they pass on, false and
    // true here against true and false for the ready-only model.
    connect(dialog, &Components::AccountDialog::OpenModel, this,
            [this](QString path) { OpenModelFileAsStudy(path.toStdWString(), false, true); }, Qt::DirectConnection);
    connect(dialog, &Components::AccountDialog::OpenReadyOnlyModel, this,
            [this](QString path) { OpenModelFileAsStudy(path.toStdWString(), true, false); }, Qt::DirectConnection);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
}

void MainWindow::OpenFTPManagementDialog()
{
    QPointer<Components::FTPManagementDialog>& dialog = ManagementDialog();
    // The signal is connected only when the dialog is created. Connecting on every call would open
    // the same model several times for one emit, because the dialog is reused.
    if (dialog.isNull()) {
        dialog = new Components::FTPManagementDialog(this);
        connect(dialog, &Components::FTPManagementDialog::OpenModel, this,
                [this](QString path) { OpenModelFileAsStudy(path.toStdWString(), false, true); },
                Qt::DirectConnection);
    }
    dialog->show();
}

// ---- Model uploads ----

bool MainWindow::LaboratoryLogInCheck()
{
    Settings* settings = Settings::GetInstance();
    // The flag is read again after the modal dialog, because the dialog's own result does not say
    // whether the login succeeded. Being logged in is not enough either: an empty user id also
    // gives false, as the uploads pass that id to the handler as the client.
    if (!settings->LaboratoryLoggedIn) {
        Components::AccountDialog dialog(this, true);
        dialog.exec();
        if (!settings->LaboratoryLoggedIn) {
            return false;
        }
    }
    return !settings->LaboratoryUserId.isEmpty();
}

// The order of the conditions matters. SaveStudy runs only with a study, the pointer is tested
// again after the save, and the last test makes sure there is a file for the handler to send.
bool MainWindow::SaveStudyForUpload()
{
    // A failed save (its message is shown) sends nothing.
    return m_study != nullptr && SaveStudy() && m_study != nullptr && m_study->HasStudyFile();
}

bool MainWindow::SaveStrippedCopy(const std::wstring& path)
{
    // RefuseWhileWorkerRuns must come before the delete below, which would otherwise destroy a
    // save worker that is still running.
    if (m_study == nullptr || RefuseWhileWorkerRuns("saving")) {
        return false;
    }
    delete m_saveWorker;
    m_saveWorker = new MainWindowThreadSaveStudy(this, m_study, path);
    // The flag is set just around the worker's run. Left on, it would also apply to the next
    // ordinary save of the same study.
    m_study->StrippedSaveFlag() = true;
    RunWorker(m_saveWorker, tr("Saving model file"));
    m_study->StrippedSaveFlag() = false;
    // The worker stays in m_saveWorker after its run, so its result can be read here. The next
    // call deletes it.
    return m_saveWorker->GetResult();
}

void MainWindow::StartLaboratoryUpload(FTP::FtpHandler* handler, void (FTP::FtpHandler::*operation)(), bool accept,
                                       const QString& copy)
{
    // This method returns as soon as the thread has started. open() does not block, and everything
    // after that happens in the slots connected below. The handler must have no parent, since Qt
    // refuses to move an object with a parent to another thread, and from here on the connections
    // see to its deletion.
    QProgressDialog* progress = GetProgressDialog();
    SetProgressCaption(tr("Uploding study file"));
    progress->open();
    progress->setRange(0, 100);
    progress->setValue(0);

    auto* thread = new QThread;
    handler->moveToThread(thread);
    // Set before any result slot runs (their boxes run the event loop).
    auto ended = std::make_shared<bool>(false);
    // Qt calls slots in the order of their connection, so these three connections must stay above
    // those that show the results. The flag is shared by value in the lambdas because this
    // function's locals are gone by the time they run.
    const auto end = [ended]() { *ended = true; };
    connect(handler, &FTP::FtpHandler::returnError, this, end);
    connect(handler, &FTP::FtpHandler::returnInfo, this, end);
    connect(handler, &FTP::FtpHandler::finished, this, end);

    // With the dialog as context object, the lambda runs in the dialog's thread, although the
    // handler emits from the upload thread. Widgets may only be touched there.
    connect(handler, &FTP::FtpHandler::setProgressRange, progress,
            [progress](qint64 first, qint64 last) { progress->setRange(int(first), int(last)); });
    connect(handler, &FTP::FtpHandler::setProgress, progress,
            [progress](qint64 value) { progress->setValue(int(value)); });
    // The handler already lives in the new thread, so the operation runs there and leaves the
    // window responsive.
    connect(thread, &QThread::started, handler, operation);
    // The accept flag chooses the pair of slots for failure and success, while information goes to
    // UploadModelInfo for both kinds of upload. Each of the three results also quits the thread
    // and schedules the handler's deletion.
    connect(handler, &FTP::FtpHandler::returnError, this,
            accept ? &MainWindow::AcceptAndUploadStrippedModelError : &MainWindow::UploadModelError);
    connect(handler, &FTP::FtpHandler::returnError, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::returnError, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::returnInfo, this, &MainWindow::UploadModelInfo);
    connect(handler, &FTP::FtpHandler::returnInfo, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::returnInfo, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::finished, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::finished, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::finished, this,
            accept ? &MainWindow::AcceptAndUploadStrippedModelSuccessful : &MainWindow::UploadModelSuccessful);
    connect(handler, &FTP::FtpHandler::askUserYesNoQuestion, this, &MainWindow::OnUserAskYesNoQuestion);
    // The answers are signals of the window, so they reach whichever handler is connected. Qt
    // drops the connection when the handler is deleted, and a later answer no longer finds it.
    connect(this, &MainWindow::UserYesNoResponse, handler, &FTP::FtpHandler::OnUserYesNoResponse);
    connect(handler, &FTP::FtpHandler::askUserTextQuestion, this, &MainWindow::OnUserAskTextQuestion);
    connect(this, &MainWindow::UserTextRespone, handler, &FTP::FtpHandler::OnUserTextRespone);
    connect(handler, &FTP::FtpHandler::sendMail, this, &MainWindow::SendMailToHalvik_AlignerRelated);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The copy is removed once the thread has ended, whatever the outcome, because until then the
    // handler may still be reading it. Uploads of the study's own file pass an empty copy, so that
    // file is kept.
    connect(thread, &QThread::finished, this, [this, ended, copy]() {
        if (!copy.isEmpty()) {
            QFile::remove(copy);
        }
        // An operation that ended without a result leaves no progress open.
        if (!*ended) {
            GetProgressDialog()->reset();
        }
    });
    thread->start(QThread::InheritPriority);
}

// The study's patient folder; empty, with the error shown, when its barcode has no digits.
QString MainWindow::PatientFolderForUpload()
{
    const QString patient = PatientFolderOf(*m_study);
    if (patient.isEmpty()) {
        UploadModelError(tr("The barcode holds no digits."));
    }
    return patient;
}

void MainWindow::UploadModel()
{
    // The login comes first because its dialog runs an event loop, and the study is tested only
    // after that.
    if (!LaboratoryLogInCheck() || m_study == nullptr) {
        return;
    }
    const QString patient = PatientFolderForUpload();
    if (patient.isEmpty()) {
        return;
    }
    QString fullName;
    // The name is passed on only when both parts are filled, and they are joined without a space:
    // "First" and "Last" become "FirstLast". Otherwise the handler gets an empty text.
    if (const Studies::PersonalInformation* info = m_study->GetPersonalInformation()) {
        if (!info->name.empty() && !info->surname.empty()) {
            fullName = QString::fromStdWString(info->name + info->surname);
        }
    }
    if (!SaveStudyForUpload()) {
        return;
    }
    // The file name is read after the save, since saving may be what first gives the study a file.
    auto* handler = NewUploadHandler(QString::fromStdWString(m_study->GetStudyFileName()),
                                     Settings::GetInstance()->LaboratoryUserId, patient);
    handler->PatientFullName() = fullName;
    StartLaboratoryUpload(handler, &FTP::FtpHandler::UploadOrUpdateAlignerModel, false, QString());
}

void MainWindow::AcceptAndUploadStrippedModel()
{
    if (!LaboratoryLogInCheck()) {
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Accepting model"),
        tr("Accepting this model will result in placing order for alingers.\nFor mode information contact Halvik's "
           "office.\nAre you sure you want to place order?"),
        QMessageBox::Yes | QMessageBox::No);
    // The study is tested after the question, whose event loop ran in the meantime.
    if (answer != QMessageBox::Yes || m_study == nullptr) {
        return;
    }
    // PatientFolderOf is called directly here, so that the error goes through the slot of the
    // accepting upload.
    const QString patient = PatientFolderOf(*m_study);
    if (patient.isEmpty()) {
        AcceptAndUploadStrippedModelError(tr("The barcode holds no digits."));
        return;
    }
    // The stripped copy goes to the temporary folder; the study keeps its own file and name.
    const QString copy =
        QString::fromStdWString(Settings::GetTemporaryFolder()) + patient + QLatin1Char('.') + Settings::GetBrandExtension();
    QDir().mkpath(QString::fromStdWString(Settings::GetTemporaryFolder()));
    // Cleared right before the save, so that the failure shown below comes from this save and not
    // from an earlier file operation.
    Utils::FileFailure::Clear();
    if (!SaveStrippedCopy(copy.toStdWString())) {
        // A failed save may leave a partial file behind. No thread has been started at this point,
        // so nothing else would remove it.
        QFile::remove(copy);
        ShowFileFailure(tr("Saving error"), tr("Error during saving model file"), copy);
        return;
    }
    auto* handler = NewUploadHandler(copy, Settings::GetInstance()->LaboratoryUserId, patient);
    // Passing the copy's path hands over its removal, which happens when the upload thread
    // finishes.
    StartLaboratoryUpload(handler, &FTP::FtpHandler::UploadStrippedModelAndAccept, true, copy);
}

void MainWindow::UploadModelForClientToCheck()
{
    if (m_study == nullptr) {
        return;
    }
    // Asked before the save and the progress, which would stand above the question.
    QString client;
    // Pressing OK with an empty field asks again, and only Cancel leaves the method. After the
    // loop the text is therefore not empty.
    while (client.isEmpty()) {
        bool ok = false;
        client = QInputDialog::getText(this, tr("Client ID"),
                                       tr("Enter CLIENT ID to which you want to upload this model: "),
                                       QLineEdit::Normal, QString(), &ok);
        if (!ok) {
            return;
        }
    }
    if (!IsDigits(client)) {
        UploadModelError(tr("The client id must be a number."));
        return;
    }
    const QString patient = PatientFolderForUpload();
    if (patient.isEmpty()) {
        return;
    }
    if (!SaveStudyForUpload()) {
        return;
    }
    // The client is the number typed above, where the other uploads use the id of the logged-in
    // user.
    auto* handler = NewUploadHandler(QString::fromStdWString(m_study->GetStudyFileName()), client, patient);
    StartLaboratoryUpload(handler, &FTP::FtpHandler::UploadAlignerModelForClientToCheck, false, QString());
}

void MainWindow::UploadIPAModel()
{
    if (!LaboratoryLogInCheck() || m_study == nullptr) {
        return;
    }
    const QString patient = PatientFolderForUpload();
    if (patient.isEmpty()) {
        return;
    }
    if (!SaveStudyForUpload()) {
        return;
    }
    auto* handler = NewUploadHandler(QString::fromStdWString(m_study->GetStudyFileName()),
                                     Settings::GetInstance()->LaboratoryUserId, patient);
    StartLaboratoryUpload(handler, &FTP::FtpHandler::UploadIPAModel, false, QString());
}

// The progress dialog is reset before the box opens, so that it does not stay up behind or above
// the message. The slot also serves the checks made before an upload starts, when no handler
// exists yet.
void MainWindow::UploadModelError(QString text)
{
    GetProgressDialog()->reset();
    ShowBox(this, QMessageBox::Critical, tr("Error"), text);
}

void MainWindow::AcceptAndUploadStrippedModelError(QString text)
{
    UploadModelError(text);
}

// An information ends the upload just as an error or a success does, so the progress is closed
// here too.
void MainWindow::UploadModelInfo(QString text)
{
    GetProgressDialog()->reset();
    ShowBox(this, QMessageBox::Information, tr("Information"), text);
}

void MainWindow::UploadModelSuccessful()
{
    GetProgressDialog()->reset();
    ShowBox(this, QMessageBox::Information, tr("Upload"), tr("Model upload was successful."));
}

void MainWindow::AcceptAndUploadStrippedModelSuccessful()
{
    GetProgressDialog()->reset();
    ShowBox(this, QMessageBox::Information, tr("Upload"), tr("Order placed successfully."));
}

void MainWindow::UploadVREOActionTriggered()
{
    if (m_study == nullptr || m_study->GetCurrentGeometry() == nullptr) {
        return;
    }
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, tr("Upload model file name"), tr("Name:"), QLineEdit::Normal,
        QFileInfo(QString::fromStdWString(m_study->GetStudyFileName())).completeBaseName(), &ok);
    // The input dialog runs an event loop, so the study and its model are tested again before they
    // are used.
    if (!ok || m_study == nullptr || m_study->GetCurrentGeometry() == nullptr) {
        return;
    }
    static const QRegularExpression outside(QStringLiteral("[^0-9A-Za-z]"));
    // The extension is dropped first, and then each character other than an ASCII letter or digit
    // becomes an underscore: "my model.v2" gives "my_model".
    const QString reduced = QFileInfo(name).completeBaseName().replace(outside, QStringLiteral("_"));
    // The time is taken once, so that the date and the time of day in the name belong to the same
    // moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString target = QString::fromStdWString(Settings::GetUploadFolder()) + InstallationId() +
                           now.toString(QStringLiteral("_yyyyMMdd")) + now.toString(QStringLiteral("_HHmmss_")) +
                           reduced + QStringLiteral(".stl");
    QDir().mkpath(QString::fromStdWString(Settings::GetUploadFolder()));
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    model->SetProgressWithText(this, L"Exporting STL file to upload...");
    if (model->ExportToUploadSTL(target.toStdWString())) {
        QMessageBox::information(this, tr("File upload"),
                                 tr("Object exported. Do not turn off computer before next message will "
                                    "appear.\nPlease check you mailbox in next 1 hour"));
    } else {
        QMessageBox::critical(this, tr("Export error"), tr("Error during file export"));
    }
}

void MainWindow::SendFeedbackActionTriggered()
{
    QPointer<Components::SendFeedbackDialog>& dialog = FeedbackDialog();
    if (dialog.isNull()) {
        dialog = new Components::SendFeedbackDialog(this);
    }
    // The dialog is reused, so the entries of its last use have to be cleared before it is shown.
    // open() returns at once and leaves the form on screen.
    dialog->ResetForm();
    dialog->setModal(true);
    dialog->open();
}

void MainWindow::SendMailToHalvik_AlignerRelated(QString title, QString message)
{
    const ApplicationSettings::LaboratoryServices& services = ApplicationSettings::GetLaboratoryServices();
    // Left alive: its outcome shows only through its own warning box.
    auto* sender = new Utils::EmailIUtils(services.NoticeMailAddress, services.NoticeMailPassword,
                                          services.NoticeMailServer, services.MailPort, 30000);
    // The window owns the sender, which is thus freed with the window at the latest. A local
    // object would be gone before its outcome could be shown.
    sender->setParent(this);
    sender->sendMail(services.NoticeMailAddress, services.HalvikInboxAddress, title, message);
}

} // namespace App
} // namespace Vreo
