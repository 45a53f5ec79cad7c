// The window's laboratory commands against FTPS, HTTPS and mail peers on 127.0.0.1: the
// model uploads with their questions, boxes and progress, the STL export for upload, the
// FTP management window's study opening, and a new user's pass through the menus (log
// in, download an order, upload it from the set-up tab, read the notice mail).

#include "app/mainwindow.h"
#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "components/laboratory/accountdialog.h"
#include "components/laboratory/ftp_management_dialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "ftp/ftp_handler.h"
#include "geometry/geometry.h"
#include "geometry/notes/attachedfile.h"
#include "geometry/objects/geometryobject.h"
#include "interview/interview.h"
#include "meshkernels/meshfixtures.h"
#include "rusiancard/personalinformation.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/labpeers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::ApplicationSettings::Settings;
using Vreo::FTP::FtpHandler;
using Vreo::Geometry::GeometryObject;
using Vreo::Studies::Study;

namespace {

// Answers what the commands open: question boxes with yes (or No), other boxes with OK
// (also the mail sender's own, which is not modal), text inputs with the next of texts
// (cancelled when none is left) and the account window by closing it.
class Answerer
{
public:
    // The commands can block inside a dialog's own event loop, where the test body can't go on. A
    // timer still fires there, so polling every 20 ms answers each dialog while the command that
    // opened it is still running.
    Answerer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() { Answer(); });
        timer.start(20);
    }

    // Handles at most one dialog per tick. Message boxes and text inputs come first, the account
    // window last. The return also runs for a box already answered, so nothing behind it is
    // touched until it has closed.
    void Answer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible()) {
                continue;
            }
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                // Clicked: the static boxes answer with the button clicked.
                QAbstractButton* button = box->button(QMessageBox::Yes) == nullptr ? box->button(QMessageBox::Ok)
                                          : yes                                    ? box->button(QMessageBox::Yes)
                                                                                   : box->button(QMessageBox::No);
                // The timer can fire again before the queued click is delivered. Remembering the
                // box keeps it to one entry in boxes and one click, which the tests rely on when
                // they compare the whole list.
                if (!answered.contains(box)) {
                    answered << box;
                    boxes << box->windowTitle() + " | " + box->text();
                    // The click is queued so that it runs after this slot has returned; a box that
                    // closes or is deleted on the click then can't disturb the loop over the
                    // widgets.
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
                }
                return;
            }
            if (auto* input = qobject_cast<QInputDialog*>(widget)) {
                // Recorded before any text is typed, so the entry ends with the text the command
                // itself proposed, for example "Upload model file name | Name: | case".
                inputs << input->windowTitle() + " | " + input->labelText() + " | " + input->textValue();
                if (texts.isEmpty()) {
                    input->reject();
                } else {
                    input->setTextValue(texts.takeFirst());
                    input->accept();
                }
                return;
            }
        }
        // This searches all widgets, not just the top-level ones. The account window is left alone
        // until some box has been recorded, so a test that expects it closed needs a box to come
        // first.
        for (QWidget* widget : QApplication::allWidgets()) {
            // Closed once it has told what the service said.
            if (auto* account = qobject_cast<Vreo::Components::AccountDialog*>(widget);
                account != nullptr && account->isVisible() && !boxes.isEmpty()) {
                ++accountWindows;
                account->reject();
                return;
            }
        }
    }

    QStringList boxes;
    QStringList inputs;
    QStringList texts;
    bool yes = true;
    int accountWindows = 0;

private:
    // A QPointer turns null when its box is destroyed. A later box that happens to get the same
    // address is therefore not taken for one already answered.
    QList<QPointer<QMessageBox>> answered;
    QTimer timer;
};

class LaboratoryCommands : public SharedMainWindowTest
{
protected:
    // Builds everything in dependency order: the certificates, the folders the peers serve or
    // write to, the peers, then the shared services and settings that hold their ports. The
    // services and settings outlive a test, and some tests change them, so the values are assigned
    // again here for each one. User id 17 becomes the first folder of the uploads, as in /17/0042.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "lab"));
        // Both peers started below present a certificate from this set, so its authority is made
        // trusted before either one is contacted.
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        root = folder.path() + "/root";
        mails = folder.path() + "/mails";
        studies = folder.path() + "/studies";
        for (const QString& path : {root, mails, studies}) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        ASSERT_TRUE(StartFtp());
        ASSERT_TRUE(smtp.Start("lab_smtps.py", {"--cert", certificates.certificate, "--key", certificates.key, "--user",
                                                "notice@lab.example", "--password", "n p", "--out", mails}));
        auto& services = GetLaboratoryServices();
        services.NoticeMailServer = "localhost";
        services.NoticeMailAddress = "notice@lab.example";
        services.NoticeMailPassword = "n p";
        services.HalvikInboxAddress = "inbox@lab.example";
        services.MailPort = smtp.Port();
        Settings* settings = Settings::GetInstance();
        settings->LaboratoryLoggedIn = true;
        settings->LaboratoryUserId = "17";
        FtpHandler::SetTimeouts(3000, 2000, 2000);
        // The window is shared between tests, so each one starts with no study open and opens its
        // own.
        window().SetStudy(nullptr);
        QApplication::setActiveWindow(&window());
    }

    // The study is closed and the peers are stopped before the temporary folder is checked.
    // Removal of the copies may lag behind, so up to 3000 ms are allowed; the wait's own result is
    // ignored because the expectation after it reports what is left. Hidden files count too.
    void TearDown() override
    {
        window().SetStudy(nullptr);
        ftp.Stop();
        smtp.Stop();
        // No upload leaves a copy behind.
        const QDir temporary(QString::fromStdWString(Settings::GetTemporaryFolder()));
        TestSupport::WaitFor([&] { return temporary.entryList(QDir::Files | QDir::Hidden).isEmpty(); }, 3000);
        EXPECT_TRUE(temporary.entryList(QDir::Files | QDir::Hidden).isEmpty())
            << temporary.entryList(QDir::Files).join(", ").toStdString();
    }

    // Used by SetUp and again by the failure table, which stops the server between its cases. The
    // port is read back after each start, and the user and password are written again, so a
    // restart also undoes a case that changed the password.
    bool StartFtp()
    {
        if (!ftp.Start("lab_ftps.py", {"--cert", certificates.certificate, "--key", certificates.key, "--root", root,
                                       "--user", "lab", "--password", "pw"})) {
            return false;
        }
        auto& services = GetLaboratoryServices();
        services.LabFtpHost = "localhost";
        services.LabFtpPort = ftp.Port();
        services.LabFtpUser = "lab";
        services.LabFtpPassword = "pw";
        return true;
    }

    // A saved study with a cube, the barcode, the patient's name, an interview and an
    // attached file, open in the window.
    Study* OpenStudy(const QString& barcode, const std::wstring& name = L"Anna", const std::wstring& surname = L"Nowak")
    {
        auto* study = new Study(true);
        Vreo::Geometry::Geometry& model = *study->GetCurrentGeometry();
        auto* cube = new GeometryObject(&model, false);
        const MeshFixtures::Mesh mesh = MeshFixtures::Cube(2);
        // The arrays have to be allocated to the mesh's counts first, because the two copies below
        // write straight through the raw pointers without any bounds check.
        EXPECT_TRUE(cube->CreateVertices(mesh.VertexCount()));
        EXPECT_TRUE(cube->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        cube->AddObserver(&model);
        model.objects.push_back(cube);
        // The digits of the barcode name the folder and files on the server: AB-0042 gives
        // /17/0042/0042_aligner_locked.qzt. A barcode without digits is one of the failure cases.
        model.studyFields.referenceText = barcode.toStdWString();
        Vreo::Notes::AttachedFile file;
        file.name = L"consent.pdf";
        file.content = {'%', 'P', 'D', 'F'};
        // The attached file, the name and the interview are there to be missed: the accepted order
        // must come without them, while the study's own file keeps them.
        model.attachedFiles.push_back(file);
        study->GetPersonalInformation()->name = name;
        study->GetPersonalInformation()->surname = surname;
        auto interview = std::make_unique<Vreo::Interview::Interview>();
        interview->name = L"First visit";
        study->interviews.push_back(std::move(interview));
        // The path is the same for each call, so a second study in one test overwrites the first
        // one's file. Saving before the window gets the study gives the tests a file whose bytes
        // they can compare before and after a command.
        study->SetSaveFile((studies + "/case.qzt").toStdWString(), nullptr, true);
        EXPECT_TRUE(study->Save());
        window().SetStudy(study);
        window().UpdateComponents();
        return study;
    }

    // Reads a file into a study of its own, apart from the one in the window, so the checks see
    // what was really written to disk. The caller owns the result.
    std::unique_ptr<Study> LoadStudy(const QString& path)
    {
        auto study = std::make_unique<Study>(false);
        study->SetStudyFile(path.toStdWString(), nullptr);
        EXPECT_TRUE(study->Load(nullptr, false, false)) << path.toStdString();
        return study;
    }

    // Waits for the first box that is not the mail sender's.
    static QString WaitForResult(Answerer& answers)
    {
        QString result;
        // The mail sender's boxes may come before or after the upload's result, so they are
        // skipped by their text. If time runs out the result stays empty and the caller's
        // comparison fails. Boxes from an earlier command must be cleared first, or the old result
        // is found at once.
        TestSupport::WaitFor([&] {
            for (const QString& box : answers.boxes) {
                if (!box.contains("Message sent") && !box.contains("Failed to send")) {
                    result = box;
                    return true;
                }
            }
            return false;
        });
        return result;
    }

    // Looks at visible windows only, so a progress dialog that is hidden but not yet deleted
    // counts as closed.
    static bool ProgressShown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QProgressDialog*>(widget) != nullptr && widget->isVisible()) {
                return true;
            }
        }
        return false;
    }

    // Gives paths relative to the server's root with a leading slash, such as /17/0042/0042.xml.
    // The directory iterator promises no order, so the list is sorted to be comparable with a
    // literal one.
    QStringList ServerFiles() const
    {
        QStringList files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next().mid(root.size());
        }
        files.sort();
        return files;
    }

public:
    // Reached by the case tables' set-up steps.
    QTemporaryDir folder;
    // The table's lambdas reach these through a LaboratoryCommands reference, which C++ forbids
    // for protected members even inside the derived test classes. The folder is declared first and
    // so destroyed last, after the peers that use paths in it.
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer ftp;
    TestSupport::PythonPeer smtp;
    QString root;
    QString mails;
    QString studies;
};

// Follows one upload through its outputs: the result box, the files on the server, the study's
// unchanged file name and the mail. User 17 and barcode AB-0042 give the folder /17/0042, and the
// side file joins name and surname without a space.
TEST_F(LaboratoryCommands, AnUploadSendsTheSavedStudyTheSideFileAndTheNotice)
{
    Answerer answers;
    OpenStudy("AB-0042", L"Jan", L"Kowalski");
    window().UploadModel();
    EXPECT_EQ(WaitForResult(answers), "Upload | Model upload was successful.");
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(ServerFiles(), QStringList({"/17/0042/0042.xml", "/17/0042/0042_aligner_locked.qzt"}));
    // The file is the study as the upload's save left it, and the study keeps its name.
    EXPECT_EQ(TestSupport::ReadWholeFile(root + "/17/0042/0042_aligner_locked.qzt"),
              TestSupport::ReadWholeFile(studies + "/case.qzt"));
    EXPECT_EQ(QString::fromStdWString(window().GetStudy()->GetStudyFileName()), studies + "/case.qzt");
    EXPECT_TRUE(TestSupport::ReadWholeFile(root + "/17/0042/0042.xml").contains("<fullname>JanKowalski</fullname>"));
    // The mail is waited for separately, since the upload's result box doesn't show that the mail
    // peer has written its file yet. The .eml file holds the message and the .json file beside it
    // names the recipient.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return QFileInfo::exists(mails + "/1.eml"); }));
    const QByteArray mail = TestSupport::ReadWholeFile(mails + "/1.eml");
    EXPECT_TRUE(mail.contains("Model do sprawdzenia - aligner - QZT Automat")) << mail.toStdString();
    EXPECT_TRUE(TestSupport::ReadWholeFile(mails + "/1.json").contains("inbox@lab.example"));

    // The brackets tab's IPA upload: its own folder and numbering.
    answers.boxes.clear();
    // The earlier boxes had to be cleared because both uploads end with the same text; otherwise
    // the wait below would return the first upload's box without waiting for this one.
    window().UploadIPAModel();
    EXPECT_EQ(WaitForResult(answers), "Upload | Model upload was successful.");
    EXPECT_TRUE(QFileInfo::exists(root + "/17/0042/IPA/0042_IPA.qzt")) << ServerFiles().join(", ").toStdString();
}

// The cases are arranged by how far the upload gets. The saved column pins the order of its steps:
// the barcode is checked before the save, and the save comes before the server is contacted, so
// only the two server cases leave a rewritten file.
TEST_F(LaboratoryCommands, AFailedStepEndsInOneBoxClosesTheProgressAndSendsNothing)
{
    const struct
    {
        const char* what;
        const char* barcode;
        std::function<void(LaboratoryCommands&)> arrange;
        const char* box; // the start of the box's text
        bool saved;      // the study file was written again
    } cases[] = {
        {"a barcode without digits", "AB-", [](LaboratoryCommands&) {}, "Error | The barcode holds no digits.", false},
        {"a failed save", "AB-0042",
         [](LaboratoryCommands& t) {
             // The new path lies in a folder that doesn't exist, so the save fails, and the
             // original case.qzt, which the test compares, keeps its bytes.
             t.window().GetStudy()->SetStudyFile((t.studies + "/missing/case.qzt").toStdWString(), nullptr);
         },
         "Saving error | Error during saving model file(s)", false},
        {"the server down", "AB-0042", [](LaboratoryCommands& t) { t.ftp.Stop(); },
         "Error | The laboratory's FTP server failed:", true},
        {"a wrong password", "AB-0042", [](LaboratoryCommands&) { GetLaboratoryServices().LabFtpPassword = "bad"; },
         "Error | The laboratory's FTP server failed:", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round ends with the server stopped, so from the second case on it is started here
        // with a new port and the right password.
        if (ftp.ProcessId() == 0) {
            ASSERT_TRUE(StartFtp());
        }
        Answerer answers;
        OpenStudy(c.barcode);
        // Read after OpenStudy has saved and before the upload does. The comparison further down
        // relies on a repeated save producing different bytes.
        const QByteArray before = TestSupport::ReadWholeFile(studies + "/case.qzt");
        c.arrange(*this);
        window().UploadModel();
        EXPECT_TRUE(WaitForResult(answers).startsWith(c.box)) << answers.boxes.join("; ").toStdString();
        // The predicate is never true, so this runs events for the full 200 ms. A second, unwanted
        // box gets time to appear before the count is checked.
        TestSupport::WaitFor([] { return false; }, 200);
        EXPECT_EQ(answers.boxes.size(), 1) << answers.boxes.join("; ").toStdString();
        EXPECT_FALSE(ProgressShown());
        EXPECT_EQ(TestSupport::ReadWholeFile(studies + "/case.qzt") != before, c.saved);
        EXPECT_TRUE(ServerFiles().isEmpty()) << ServerFiles().join(", ").toStdString();
        ftp.Stop();
    }
}

// Runs the command twice on one study: first the question is refused and nothing may leave the
// computer, then it is accepted. The refusal comes first because an order already on the server
// would hide a wrong upload.
TEST_F(LaboratoryCommands, AcceptingSendsAStrippedCopyAndTheStudyKeepsItsFile)
{
    Answerer answers;
    answers.yes = false;
    OpenStudy("AB-0042");
    const QByteArray before = TestSupport::ReadWholeFile(studies + "/case.qzt");
    window().AcceptAndUploadStrippedModel();
    TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); });
    TestSupport::WaitFor([] { return false; }, 300);
    EXPECT_EQ(answers.boxes, QStringList{"Accepting model | Accepting this model will result in placing order for "
                                         "alingers.\nFor mode information contact Halvik's office.\nAre you sure you "
                                         "want to place order?"});
    EXPECT_TRUE(ServerFiles().isEmpty());
    EXPECT_EQ(TestSupport::ReadWholeFile(studies + "/case.qzt"), before);

    answers.boxes.clear();
    answers.yes = true;
    window().AcceptAndUploadStrippedModel();
    // The question box is recorded before the result, so WaitForResult would return the question.
    // The wait therefore looks for the success text anywhere in the list.
    TestSupport::WaitFor([&] { return answers.boxes.contains("Upload | Order placed successfully."); });
    EXPECT_TRUE(answers.boxes.contains("Upload | Order placed successfully.")) << answers.boxes.join("; ").toStdString();
    EXPECT_FALSE(ProgressShown());
    ASSERT_EQ(ServerFiles(), QStringList{"/17/0042/0042_aligner_ok.qzt"});
    // The order holds the model, not the patient's data and records.
    std::unique_ptr<Study> order = LoadStudy(root + "/17/0042/0042_aligner_ok.qzt");
    EXPECT_EQ(order->GetPersonalInformation()->name, L"");
    EXPECT_TRUE(order->interviews.empty());
    ASSERT_NE(order->GetCurrentGeometry(), nullptr);
    EXPECT_TRUE(order->GetCurrentGeometry()->attachedFiles.empty());
    EXPECT_EQ(order->GetCurrentGeometry()->studyFields.referenceText, L"AB-0042");
    // The study's own file is untouched and stays its file.
    EXPECT_EQ(TestSupport::ReadWholeFile(studies + "/case.qzt"), before);
    EXPECT_EQ(QString::fromStdWString(window().GetStudy()->GetStudyFileName()), studies + "/case.qzt");
    // Equal bytes show the file wasn't rewritten; loading it shows that name and interview are
    // readable in it. The stripped flag must also be off again on the open study, since only the
    // copy was to be stripped.
    std::unique_ptr<Study> kept = LoadStudy(studies + "/case.qzt");
    EXPECT_EQ(kept->GetPersonalInformation()->name, L"Anna");
    EXPECT_EQ(kept->interviews.size(), 1u);
    EXPECT_FALSE(window().GetStudy()->GetFlags().strippedSave);
}

// Covers the three kinds of answer in turn: a text that isn't a number, a cancelled question and a
// valid id.
TEST_F(LaboratoryCommands, TheClientToCheckIsAskedFirstAndMustBeANumber)
{
    Answerer answers;
    OpenStudy("AB-0042");
    const QByteArray before = TestSupport::ReadWholeFile(studies + "/case.qzt");
    // The first answer is empty and makes the command ask again; the second, "../17", has digits
    // but isn't a number and ends in the error box. That gives two identical entries in inputs and
    // a single result.
    answers.texts = QStringList({"", "../17"});
    window().UploadModelForClientToCheck();
    EXPECT_EQ(WaitForResult(answers), "Error | The client id must be a number.");
    const QString asked = "Client ID | Enter CLIENT ID to which you want to upload this model:  | ";
    EXPECT_EQ(answers.inputs, QStringList({asked, asked}));
    EXPECT_EQ(TestSupport::ReadWholeFile(studies + "/case.qzt"), before);
    EXPECT_TRUE(ServerFiles().isEmpty());
    EXPECT_FALSE(ProgressShown());

    // Cancelled: nothing is saved or sent, no progress is left open.
    answers.boxes.clear();
    // Both texts have been used up, so the Answerer now cancels the input. No box is expected, so
    // there is nothing to wait for except the 500 ms in which one could still appear.
    window().UploadModelForClientToCheck();
    TestSupport::WaitFor([] { return false; }, 500);
    EXPECT_TRUE(answers.boxes.isEmpty());
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(TestSupport::ReadWholeFile(studies + "/case.qzt"), before);

    // The typed id differs from the logged-in user's 17, so the file under /18 shows that the
    // folder follows the answer and not the account.
    answers.texts = QStringList{"18"};
    window().UploadModelForClientToCheck();
    EXPECT_EQ(WaitForResult(answers), "Upload | Model upload was successful.");
    EXPECT_EQ(ServerFiles(), QStringList{"/18/0042/0042_aligner_test.qzt"});
    EXPECT_EQ(TestSupport::ReadWholeFile(root + "/18/0042/0042_aligner_test.qzt"),
              TestSupport::ReadWholeFile(studies + "/case.qzt"));
}

TEST_F(LaboratoryCommands, WithoutALogInTheAccountWindowAsksAndClosedItEndsTheUpload)
{
    Settings::GetInstance()->LaboratoryLoggedIn = false;
    // Nothing is expected to listen on port 1, so the service can't be reached and the box about
    // it appears. That box also lets the Answerer close the account window. SetUp doesn't reset
    // this endpoint; a test that needs the service must set its own.
    GetLaboratoryServices().LabApiEndpoint = "https://127.0.0.1:1";
    Answerer answers;
    OpenStudy("AB-0042");
    const QByteArray before = TestSupport::ReadWholeFile(studies + "/case.qzt");
    window().UploadModel();
    TestSupport::WaitFor([] { return false; }, 300);
    // Exactly one account window means that closing it ends the command rather than asking again.
    // The unchanged file shows that the log-in is checked before the save.
    EXPECT_EQ(answers.accountWindows, 1);
    EXPECT_EQ(answers.boxes, QStringList{"Server | Server is unavailable"});
    EXPECT_EQ(TestSupport::ReadWholeFile(studies + "/case.qzt"), before);
    EXPECT_TRUE(ServerFiles().isEmpty());
}

TEST_F(LaboratoryCommands, TheStlForUploadIsNamedByInstallationDateAndTheTypedName)
{
    Answerer answers;
    OpenStudy("AB-0042");
    // This folder comes from the settings and isn't part of the test's temporary folder, so files
    // from earlier runs are removed to make the count of one below meaningful.
    const QDir upload(QString::fromStdWString(Settings::GetUploadFolder()));
    for (const QString& old : upload.entryList(QDir::Files)) {
        QFile::remove(upload.filePath(old));
    }
    // The typed name is changed for the file: the space becomes an underscore and the part from
    // the dot on is dropped, so "my case.v2" ends as my_case.stl.
    answers.texts = QStringList{"my case.v2"};
    window().UploadVREOActionTriggered();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); }));
    EXPECT_EQ(answers.inputs, QStringList{"Upload model file name | Name: | case"});
    EXPECT_EQ(answers.boxes, QStringList{"File upload | Object exported. Do not turn off computer before next message "
                                         "will appear.\nPlease check you mailbox in next 1 hour"});
    const QStringList files = upload.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString id = Settings::GetInstance()->InstallationId;
    // The parts are a 36-character identifier, eight digits of date, six of time and the cleaned
    // name, joined by underscores.
    static const QRegularExpression named("^[0-9a-f-]{36}_[0-9]{8}_[0-9]{6}_my_case\\.stl$");
    EXPECT_TRUE(named.match(files[0]).hasMatch()) << files[0].toStdString();
    EXPECT_TRUE(files[0].startsWith(id));
    // A binary STL of the cube's twelve facets.
    EXPECT_EQ(QFileInfo(upload.filePath(files[0])).size(), 84 + 50 * 12);
    // The identifier is kept in the settings file.
    Settings reread;
    EXPECT_EQ(reread.InstallationId, id);

    // Cancelled: nothing is written.
    answers.boxes.clear();
    window().UploadVREOActionTriggered();
    TestSupport::WaitFor([] { return false; }, 300);
    EXPECT_EQ(upload.entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(LaboratoryCommands, TheManagementWindowIsKeptAndOpensItsDownloadsAsLaboratoryStudies)
{
    Answerer answers;
    OpenStudy("AB-0042");
    // The study was opened only to write case.qzt. With the window empty again, a study found
    // after the signal below must have come from that file.
    window().SetStudy(nullptr);
    // Hidden windows are listed as well, so a second dialog created beside a closed one would show
    // up as a count of two.
    const auto dialogs = []() {
        QList<Vreo::Components::FTPManagementDialog*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<Vreo::Components::FTPManagementDialog*>(widget)) {
                found << dialog;
            }
        }
        return found;
    };
    window().OpenFTPManagementDialog();
    ASSERT_EQ(dialogs().size(), 1);
    Vreo::Components::FTPManagementDialog* dialog = dialogs().front();
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    window().OpenFTPManagementDialog();
    ASSERT_EQ(dialogs().size(), 1);
    EXPECT_EQ(dialogs().front(), dialog);
    EXPECT_TRUE(dialog->isVisible());

    // The signal is emitted directly in place of a real download; the test covers only the
    // window's side of it, including the mark that the study came from the laboratory.
    emit dialog->OpenModel(studies + "/case.qzt");
    ASSERT_NE(window().GetStudy(), nullptr);
    EXPECT_TRUE(window().GetStudy()->GetFlags().fromLaboratory);
    EXPECT_EQ(window().GetStudy()->GetCurrentGeometry()->studyFields.referenceText, L"AB-0042");
    dialog->close();
}

// The window as the X server shows it, when MIROVA_TAB_SHOTS names a folder.
void Shot(QWidget& window, const char* name)
{
    // The wait runs whether or not pictures are wanted, so the test's timing is the same in both
    // cases. Window id 0 grabs the whole screen, dialogs included.
    QTest::qWait(300);
    const QByteArray folder = qgetenv("MIROVA_TAB_SHOTS");
    if (!folder.isEmpty() && window.screen() != nullptr)
        window.screen()->grabWindow(0).save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

// Has the Python script parse the message and returns its JSON output. If the script prints
// nothing usable the object is empty, and the checks on the subject and text then fail.
QJsonObject ReadMail(const QString& path)
{
    QProcess reader;
    reader.start("/usr/bin/python3", {TestSupport::PeerScript("read_mail.py"), path});
    EXPECT_TRUE(reader.waitForFinished(20000));
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

TEST_F(LaboratoryCommands, ANewUserLogsInDownloadsAnOrderUploadsItAndReadsTheNotice)
{
    // The laboratory serves one order: a study at its set-up, barcode AB-0042.
    const QString served = folder.path() + "/served";
    ASSERT_TRUE(QDir().mkpath(served));
    OpenStudy("AB-0042", L"Jan", L"Kowalski");
    Vreo::Geometry::Geometry* made = window().GetStudy()->GetCurrentGeometry();
    made->parameters.segmentationState = 5;
    made->parameters.segmentationStep = 8;
    ASSERT_TRUE(window().GetStudy()->Save());
    // Closed so that the later wait for a study in the window can only be met by the downloaded
    // one.
    window().SetStudy(nullptr);
    ASSERT_TRUE(QFile::copy(studies + "/case.qzt", served + "/AB-0042"));
    const QByteArray order = TestSupport::ReadWholeFile(served + "/AB-0042");
    // The id 17 given here must reach the settings through the log-in and then name the upload
    // folder. The single entry in models is the one row expected in the orders table.
    const QJsonObject config{
        {"users", QJsonObject{{"dr@lab.example", QJsonObject{{"password", "p+w"}, {"token", "tok"}}}}},
        {"info", QJsonObject{{"id", 17}}},
        {"models", QJsonArray{QJsonObject{
                       {"barcode", "AB-0042"},
                       {"patient_number", "P-42"},
                       {"order", QJsonObject{{"id", 42}, {"created_at", "2026-12-01T10:00:00Z"}}},
                       {"model", QJsonObject{{"file_name", "case.qzt"}, {"status", 1}, {"patient_name", "Jan Kowalski"}}}}}},
        {"files", served},
    };
    ASSERT_TRUE(TestSupport::WriteWholeFile(folder.path() + "/config.json", QJsonDocument(config).toJson()));
    TestSupport::PythonPeer https;
    ASSERT_TRUE(https.Start("lab_https.py", {"--cert", certificates.certificate, "--key", certificates.key, "--config",
                                             folder.path() + "/config.json", "--log", folder.path() + "/requests.log"}));
    GetLaboratoryServices().LabApiEndpoint = QString("https://localhost:%1").arg(https.Port());
    Settings* settings = Settings::GetInstance();
    // SetUp logged the user in, which would skip the part under test. Flag, token and id are
    // cleared so that the log-in has to fill them.
    settings->LaboratoryLoggedIn = false;
    settings->LaboratoryToken.clear();
    settings->LaboratoryUserId.clear();

    // The user reads each box and clicks its button, and names the file the
    // download is saved as.
    struct
    {
        QStringList boxes;
    } answers;
    const QString downloaded = studies + "/downloaded.qzt";
    QList<QPointer<QMessageBox>> read;
    QTimer user;
    // An Answerer can't be used here: it closes the account window as soon as any box has been
    // seen, and this test goes on working in that window after the log-in box. It also doesn't
    // know file dialogs.
    QObject::connect(&user, &QTimer::timeout, [&]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() || read.contains(box))
                continue;
            read << box;
            answers.boxes << box->windowTitle() + " | " + box->text();
            QAbstractButton* button = box->button(QMessageBox::Yes) != nullptr ? box->button(QMessageBox::Yes)
                                                                                : box->button(QMessageBox::Ok);
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            return;
        }
        // Reached only when no unread box is visible. The name field is found by the object name
        // it has in Qt's own file dialog, and overwrite questions are turned off so that accepting
        // can't open another box.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(downloaded);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    user.start(50);

    // "Account" on the menu bar opens the account window; the user logs in.
    // The window as wide as a screen, so the bar shows all its entries.
    window().resize(1280, 1000);
    // Lets the menu bar lay itself out at the new width before the geometry of its entries is read
    // for the click.
    QApplication::processEvents();
    QMenuBar* bar = window().menuBar();
    QAction* account = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == "&Account")
            account = action;
    }
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(bar->actionGeometry(account).isValid());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(account).center());
    // The QPointer turns null if the window is destroyed, which the later wait checks before it
    // searches for the table.
    QPointer<Vreo::Components::AccountDialog> dialog;
    ASSERT_TRUE(TestSupport::WaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Vreo::Components::AccountDialog*>(widget); found && found->isVisible())
                dialog = found;
        }
        return dialog != nullptr;
    }));
    const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 2);
    QTest::keyClicks(fields[0], "dr@lab.example");
    QTest::keyClicks(fields[1], "p+w");
    Shot(window(), "lab-1-login.png");
    QTest::mouseClick(dialog->findChild<QPushButton*>("loginButton"), Qt::LeftButton);
    // The account page with the orders comes once the service knows the user.
    QTableWidget* table = nullptr;
    ASSERT_TRUE(TestSupport::WaitFor([&] {
        // The row and the user id are waited for together because the checks below read both, and
        // one may be there before the other.
        table = dialog != nullptr ? dialog->findChild<QTableWidget*>("modelTableWidget") : nullptr;
        return table != nullptr && table->rowCount() == 1 && !settings->LaboratoryUserId.isEmpty();
    })) << answers.boxes.join("; ").toStdString();
    EXPECT_EQ(answers.boxes, QStringList{"Log in successful! | You are now logged in."});
    answers.boxes.clear();
    EXPECT_TRUE(settings->LaboratoryLoggedIn);
    EXPECT_EQ(settings->LaboratoryUserId, "17");
    EXPECT_EQ(table->item(0, 2)->text(), "P-42");
    Shot(window(), "lab-2-orders.png");

    // The order is downloaded and opened as the window's study.
    table->selectRow(0);
    QTest::mouseClick(dialog->findChild<QPushButton*>("downloadOrderButton"), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return window().GetStudy() != nullptr; }))
        << answers.boxes.join("; ").toStdString();
    // The served bytes must arrive unchanged; hashes keep the failure message short where whole
    // files would flood it.
    EXPECT_EQ(QCryptographicHash::hash(TestSupport::ReadWholeFile(downloaded), QCryptographicHash::Sha256),
              QCryptographicHash::hash(order, QCryptographicHash::Sha256));
    Study* study = window().GetStudy();
    EXPECT_TRUE(study->GetFlags().fromLaboratory);
    ASSERT_NE(study->GetCurrentGeometry(), nullptr);
    EXPECT_EQ(study->GetCurrentGeometry()->studyFields.referenceText, L"AB-0042");
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join("; ").toStdString();
    Shot(window(), "lab-3-downloaded.png");

    // The set-up tab's button uploads it to the laboratory.
    window().ShowTabSetupActionTriggered();
    QApplication::processEvents();
    auto* setup = window().findChild<Vreo::Components::ContourTabWidget*>();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->UploadModelButton->isVisible());
    Shot(window(), "lab-4-setup.png");
    QTest::mouseClick(setup->UploadModelButton, Qt::LeftButton);
    // Other boxes, such as the mail sender's, may be recorded as well, so only the presence of the
    // success text is required.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return answers.boxes.contains("Upload | Model upload was successful."); }))
        << answers.boxes.join("; ").toStdString();
    EXPECT_FALSE(ProgressShown());
    const QStringList uploaded = ServerFiles();
    EXPECT_TRUE(uploaded.contains("/17/0042/0042_aligner_locked.qzt")) << uploaded.join(", ").toStdString();

    // The notice the laboratory reads: a mail to its inbox naming the case.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return QFileInfo::exists(mails + "/1.eml"); }));
    const QJsonObject notice = ReadMail(mails + "/1.eml");
    EXPECT_TRUE(notice.value("subject").toString().contains("Model do sprawdzenia - aligner - QZT Automat"))
        << notice.value("subject").toString().toStdString();
    EXPECT_TRUE(notice.value("defects").toArray().isEmpty());
    QString text;
    // The text of all parts is joined, so the check for the case number doesn't depend on which
    // part of the mail names it.
    for (const QJsonValue& part : notice.value("parts").toArray())
        text += part.toObject().value("text").toString();
    EXPECT_TRUE(text.contains("0042")) << text.toStdString();
    EXPECT_TRUE(TestSupport::ReadWholeFile(mails + "/1.json").contains("inbox@lab.example"));
    // This peer belongs to the test alone; TearDown stops only the FTP and mail peers.
    https.Stop();
}

} // namespace
