// The FTP exchange handler on its worker thread against a pyftpdlib FTPS peer.
#include "ftp/ftp_handler.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "support/labpeers.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::ApplicationSettings::Settings;
using Vreo::FTP::AlignerModelInfo;
using Vreo::FTP::FtpHandler;
using Vreo::Platform::QUrlInfo;

// Drives FtpHandler through whole exchanges with a Python FTPS peer and checks both the signals it
// sends and the files left in the served folder. The fixture makes a certificate, starts the peer
// and writes its address and login into the global laboratory services. A test then seeds the
// folder with Touch, passes a new handler and one operation to Run, and judges the Outcome it gets
// back. State carries over from one Run to the next only through the served folder and those
// global settings, so a change of peer mode has to come before the Run it is meant for.
struct Outcome
{
    int finished = 0;
    QStringList errors;
    QStringList infos;
    QStringList files;
    QStringList textQuestions;
    QStringList yesNoQuestions;
    QList<QPair<QString, QString>> mails;
    // Holds the last list alone, because the slot assigns it, while the other results are appended
    // or counted.
    QVector<AlignerModelInfo> models;
    // One entry per directoryListing signal, so an empty list means that no listing was sent,
    // which differs from one listing without entries.
    QList<QVector<QUrlInfo>> listings;
    // Run expects exactly 1 here. An operation that sent finished and then one error would give 1
    // + 1 + 0 = 2 and fail.
    int ends() const { return finished + errors.size() + infos.size(); }
};

// Sorting makes the comparison independent of the order in which the server lists its entries.
QStringList Names(const QVector<QUrlInfo>& listing)
{
    QStringList names;
    for (const QUrlInfo& entry : listing) {
        names << entry.name();
    }
    names.sort();
    return names;
}

class ExchangeHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "ftp"));
        // The generated authority has to be trusted before the first connection, or the peer's
        // certificate could not be verified.
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        root = folder.path() + "/root";
        local = folder.path() + "/local";
        ASSERT_TRUE(QDir().mkpath(root));
        ASSERT_TRUE(QDir().mkpath(local));
        // 16 + 300000 bytes, far more than one TLS record can carry, so comparing the whole
        // content shows up a transfer that was cut short.
        study = QByteArray("QZT study bytes ") + QByteArray(300000, 's');
        ASSERT_TRUE(TestSupport::WriteWholeFile(local + "/study.qzt", study));
        ASSERT_TRUE(StartPeer("normal"));
        // The same number as Uploader's default client, so the paths and notices expected below
        // all speak of 17.
        Settings::GetInstance()->LaboratoryUserId = "17";
        // The call is static and so covers handlers created later, on whichever thread they run.
        // The values are small so that a stalled operation gives up well before the 20000 that Run
        // waits.
        FtpHandler::SetTimeouts(3000, 2000, 2000);
    }

    // Runs after each test, including one left early by a failed assertion, so the check on the
    // temporary folder covers failed exchanges as well as successful ones.
    void TearDown() override
    {
        peer.Stop();
        // Uploads leave nothing in the temporary folder.
        const QDir temporary(QString::fromStdWString(Settings::GetTemporaryFolder()));
        EXPECT_TRUE(temporary.entryList(QDir::Files | QDir::Hidden).isEmpty())
            << temporary.entryList(QDir::Files).join(", ").toStdString();
    }

    // May be called again in the middle of a test to change the mode: the old peer is stopped
    // first, and the files under root stay. All four service values are written anew because the
    // port can differ and a test may have altered the port or password. Returns false with the
    // settings untouched if the peer does not start.
    bool StartPeer(const QString& mode)
    {
        peer.Stop();
        if (!peer.Start("lab_ftps.py", {"--cert", certificates.certificate, "--key", certificates.key, "--root", root,
                                        "--user", "lab", "--password", "p,w;d", "--mode", mode})) {
            return false;
        }
        auto& services = GetLaboratoryServices();
        services.LabFtpHost = "localhost";
        services.LabFtpPort = peer.Port();
        services.LabFtpUser = "lab";
        // Has to equal the password given to the peer above. Its comma and semicolon must reach
        // the server unaltered for the login to succeed.
        services.LabFtpPassword = "p,w;d";
        return true;
    }

    // Runs one operation as the program does: the handler on its own thread, results
    // queued back, questions answered from here.
    Outcome Run(FtpHandler* handler, const std::function<void(FtpHandler*)>& operation,
                const QString& textAnswer = QString(), bool yesAnswer = true)
    {
        Outcome outcome;
        // Lives in the calling thread, so slots bound to it are queued there and may write to
        // outcome without a lock. Being declared after outcome, it is destroyed first, which cuts
        // the connections before the captured references end.
        QObject context;
        auto* thread = new QThread;
        handler->moveToThread(thread);
        // With the handler as receiver, the lambda runs in the handler's thread. This needs
        // moveToThread to come before the thread is started.
        QObject::connect(thread, &QThread::started, handler, [handler, operation]() { operation(handler); });
        // Each of the three end signals stops the thread. The QThread object itself belongs to the
        // calling thread, so quit is queued there and takes effect only while WaitFor processes
        // events.
        QObject::connect(handler, &FtpHandler::finished, thread, &QThread::quit);
        QObject::connect(handler, &FtpHandler::returnError, thread, &QThread::quit);
        QObject::connect(handler, &FtpHandler::returnInfo, thread, &QThread::quit);
        // The handler is destroyed in its own thread, at the latest when that thread finishes. It
        // must therefore be created with new, and the caller must not touch it after Run.
        QObject::connect(handler, &FtpHandler::finished, handler, &QObject::deleteLater);
        QObject::connect(handler, &FtpHandler::returnError, handler, &QObject::deleteLater);
        QObject::connect(handler, &FtpHandler::returnInfo, handler, &QObject::deleteLater);
        QObject::connect(handler, &FtpHandler::finished, &context, [&]() { ++outcome.finished; });
        QObject::connect(handler, &FtpHandler::returnError, &context, [&](QString m) { outcome.errors << m; });
        QObject::connect(handler, &FtpHandler::returnInfo, &context, [&](QString m) { outcome.infos << m; });
        QObject::connect(handler, &FtpHandler::modelFileAvailable, &context, [&](QString p) { outcome.files << p; });
        QObject::connect(handler, &FtpHandler::sendMail, &context,
                         [&](QString t, QString m) { outcome.mails.append(qMakePair(t, m)); });
        QObject::connect(handler, &FtpHandler::modelListAvailable, &context,
                         [&](QVector<AlignerModelInfo> list) { outcome.models = list; });
        QObject::connect(handler, &FtpHandler::directoryListing, &context,
                         [&](QTreeWidgetItem*, QVector<QUrlInfo> list) { outcome.listings << list; });
        // The answer goes back as a queued call, so it runs in the handler's thread once its event
        // loop gets to it. The slot is looked up by its name at run time: the string must match
        // the declared spelling letter for letter, as a mismatch still compiles.
        QObject::connect(handler, &FtpHandler::askUserTextQuestion, &context, [&, handler](QString text) {
            outcome.textQuestions << text;
            QMetaObject::invokeMethod(handler, "OnUserTextRespone", Qt::QueuedConnection, Q_ARG(QString, textAnswer));
        });
        QObject::connect(handler, &FtpHandler::askUserYesNoQuestion, &context, [&, handler](QString text) {
            outcome.yesNoQuestions << text;
            QMetaObject::invokeMethod(handler, "OnUserYesNoResponse", Qt::QueuedConnection, Q_ARG(bool, yesAnswer));
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // Turns null when the thread object is deleted, which lets the wait below tell that the
        // thread has really finished and not just that a result came in.
        QPointer<QThread> watched(thread);
        thread->start();
        EXPECT_TRUE(TestSupport::WaitFor([&] { return outcome.ends() > 0 && watched.isNull(); }, 20000))
            << "the operation did not end, or its thread is left";
        // The condition is never true, so this just processes events for another 50 milliseconds.
        // A second end signal arriving late is then counted before the check for exactly one.
        TestSupport::WaitFor([] { return false; }, 50);
        EXPECT_EQ(outcome.ends(), 1);
        return outcome;
    }

    // Gives a new handler on each call, because the end signals delete the one passed to Run.
    FtpHandler* Uploader(const QString& client = "17", const QString& patient = "0042")
    {
        return new FtpHandler(local, "study.qzt", client, patient, true);
    }

    // Creates a file under root, with its folders, and dates it back so that a test can decide
    // which file is the newest: 5 minutes ago is an offset of -300 seconds. The time is set after
    // the content, since writing would set it to now again. A failed assertion leaves only this
    // helper, and the calling test goes on.
    void Touch(const QString& relative, const QByteArray& content, int minutesAgo)
    {
        const QString path = root + "/" + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(TestSupport::WriteWholeFile(path, content));
        QFile file(path);
        // setFileTime needs an open file, and ReadWrite opens it without cutting off the content
        // just written.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
    }

    // Declared first and so destroyed last: the peer is gone before the folder with its
    // certificates and root is removed.
    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QString root;
    QString local;
    QByteArray study;
};

// The root starts empty, so the upload has to create both the client and the barcode folder. The
// name is set beforehand, which is why no question may be asked.
TEST_F(ExchangeHandler, AFirstUploadWritesTheOrderTheSideFileAndTheNotice)
{
    FtpHandler* handler = Uploader();
    handler->PatientFullName() = "Jan Kowalski";
    const Outcome outcome = Run(handler, [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
    ASSERT_EQ(outcome.finished, 1) << outcome.errors.join("; ").toStdString();
    EXPECT_EQ(TestSupport::ReadWholeFile(root + "/17/0042/0042_aligner_locked.qzt"), study);
    const QByteArray side = TestSupport::ReadWholeFile(root + "/17/0042/0042.xml");
    EXPECT_TRUE(side.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << side.toStdString();
    EXPECT_TRUE(side.contains("<fullname>Jan Kowalski</fullname>")) << side.toStdString();
    EXPECT_TRUE(side.contains("<original_file_name>study.qzt</original_file_name>")) << side.toStdString();
    ASSERT_EQ(outcome.mails.size(), 1);
    EXPECT_EQ(outcome.mails[0].first, "Model do sprawdzenia - aligner - QZT Automat");
    EXPECT_EQ(outcome.mails[0].second, "Klient ID: 17 - barcode: 0042");
    EXPECT_TRUE(outcome.textQuestions.isEmpty());
    // The complete file list is compared, so a leftover partial file would fail the test too.
    EXPECT_EQ(QDir(root + "/17/0042").entryList(QDir::Files), QStringList({"0042.xml", "0042_aligner_locked.qzt"}));
}

// Each case puts the named file at 5 minutes old beside a locked file at 50 minutes old, so the
// result shows that the newer one decides. A newest vreo or ok file ends in an information, final
// in an error, and none of these writes anything. A newest test file leads to
// 0042_aligner_locked.qzt, while locked_2 is overwritten under its own name.
TEST_F(ExchangeHandler, TheNewestModelFileDecidesAnUpload)
{
    struct Case
    {
        const char* existing;
        const char* written; // "" : nothing written
        const char* info;
        const char* error;
    };
    const Case cases[] = {
        {"0042_aligner_vreo.qzt", "", "Model is being examined. Contact Halvik's office for more information.", ""},
        {"0042_aligner_ok.qzt", "", "Order for alingers is pending. Contact Halvik's office for more information.", ""},
        {"0042_aligner_final.qzt", "", "", "Unrecognized error. Please contact Halvik's office for more information."},
        {"0042_aligner_test.qzt", "0042_aligner_locked.qzt", "", ""},
        {"0042_aligner_locked_2.qzt", "0042_aligner_locked_2.qzt", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        // Files from the case before have to go, as an upload just made would be newer than the 5
        // minutes given to the next file and would decide in its place.
        QDir(root + "/17").removeRecursively();
        Touch(QString("17/0042/") + c.existing, "old", 5);
        Touch("17/0042/0042_aligner_locked.qzt", "older", 50);
        Touch("17/0042/0042.xml", "<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>Anna Nowak</fullname>"
                                  "</patient></alignerModelInfo>", 50);
        FtpHandler* handler = Uploader();
        // Differs from the name in the side file on purpose, so that the check further down can
        // tell which of the two was kept.
        handler->PatientFullName() = "Typed Name";
        const Outcome outcome = Run(handler, [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
        EXPECT_EQ(outcome.infos, QString(c.info).isEmpty() ? QStringList() : QStringList{c.info});
        EXPECT_EQ(outcome.errors, QString(c.error).isEmpty() ? QStringList() : QStringList{c.error});
        if (QString(c.written).isEmpty()) {
            EXPECT_EQ(outcome.finished, 0);
            EXPECT_TRUE(outcome.mails.isEmpty());
            // The locked file still holds its seeded text, so a refused upload has not replaced it
            // either.
            EXPECT_EQ(TestSupport::ReadWholeFile(root + "/17/0042/0042_aligner_locked.qzt"), "older");
            continue;
        }
        EXPECT_EQ(outcome.finished, 1);
        EXPECT_EQ(TestSupport::ReadWholeFile(root + "/17/0042/" + c.written), study);
        // The side file's name is kept over the one given.
        EXPECT_TRUE(TestSupport::ReadWholeFile(root + "/17/0042/0042.xml").contains("Anna Nowak"));
        EXPECT_TRUE(QDir(root + "/17/0042").entryList({"*.part"}).isEmpty());
    }
}

// Neither the handler nor the server has a name here, so the upload has to ask. Run returns the
// typed answer through the queued slot, and it must end up in the side file.
TEST_F(ExchangeHandler, WithoutANameTheUploadAsksForIt)
{
    const Outcome outcome = Run(Uploader(), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); }, "Ewa Typed");
    ASSERT_EQ(outcome.finished, 1);
    EXPECT_EQ(outcome.textQuestions, QStringList{"Please enter patient's full name"});
    EXPECT_TRUE(TestSupport::ReadWholeFile(root + "/17/0042/0042.xml").contains("<fullname>Ewa Typed</fullname>"));
}

// The second call uses a new handler, so the refusal follows from the ok file that the first one
// left on the server. It comes as an error and sends no notice.
TEST_F(ExchangeHandler, AcceptingTwiceIsRefusedTheSecondTime)
{
    Outcome first = Run(Uploader(), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    ASSERT_EQ(first.finished, 1) << first.errors.join("; ").toStdString();
    EXPECT_EQ(TestSupport::ReadWholeFile(root + "/17/0042/0042_aligner_ok.qzt"), study);
    ASSERT_EQ(first.mails.size(), 1);
    EXPECT_EQ(first.mails[0].first, "Zatwierdzenie zamowienia - aligner - QZT Automat");
    Outcome second = Run(Uploader(), [](FtpHandler* h) { h->UploadStrippedModelAndAccept(); });
    EXPECT_EQ(second.errors, QStringList{"Order already placed. Contact Halvik's office for more information"});
    EXPECT_TRUE(second.mails.isEmpty());
}

// The first file has no number and later ones count from 1, so three uploads give no suffix, _1
// and _2, with none overwritten. The last notice has to name the file written last.
TEST_F(ExchangeHandler, IpaUploadsNumberTheirFiles)
{
    QStringList mails;
    for (int i = 0; i < 3; ++i) {
        const Outcome outcome = Run(Uploader(), [](FtpHandler* h) { h->UploadIPAModel(); });
        ASSERT_EQ(outcome.finished, 1) << outcome.errors.join("; ").toStdString();
        ASSERT_EQ(outcome.mails.size(), 1);
        EXPECT_EQ(outcome.mails[0].first, "Model do sprawdzenia - IPA - QZT Automat");
        mails << outcome.mails[0].second;
    }
    EXPECT_EQ(QDir(root + "/17/0042/IPA").entryList(QDir::Files),
              QStringList({"0042_IPA.qzt", "0042_IPA_1.qzt", "0042_IPA_2.qzt"}));
    EXPECT_EQ(mails.last(), "Klient ID: 17 - barcode: 0042 - KATALOG IPA, najnowszy plik: 0042_IPA_2.qzt");
}

// Three folders give two models, because 0060 holds no model file. In 0042 the vreo file is 10
// minutes old and the locked one 20, so the newer one sets the state to Blocked. The side file in
// 0051 lacks the expected elements, which leaves the name empty but keeps the model in the list.
TEST_F(ExchangeHandler, TheClientListingReadsSideFilesAndStates)
{
    Touch("17/0042/0042.xml",
          "<?xml version=\"1.0\"?><alignerModelInfo><patient><fullname>Anna Nowak</fullname></patient>"
          "<original_file><original_file_name>anna.qzt</original_file_name></original_file></alignerModelInfo>",
          30);
    Touch("17/0042/0042_aligner_locked.qzt", "a", 20);
    Touch("17/0042/0042_aligner_vreo.qzt", "b", 10);
    Touch("17/0051/0051.xml", "<?xml version=\"1.0\"?><patient/>", 10);
    Touch("17/0051/0051_aligner_ok.qzt", "c", 10);
    Touch("17/0060/notes.txt", "no model", 10);
    const Outcome outcome = Run(new FtpHandler("17"), [](FtpHandler* h) { h->ListFileInClientDirectory(); });
    ASSERT_EQ(outcome.finished, 1) << outcome.errors.join("; ").toStdString();
    ASSERT_EQ(outcome.models.size(), 2);
    // Keyed by folder so that the checks do not depend on the order of the models.
    QMap<QString, AlignerModelInfo> byFolder;
    for (const AlignerModelInfo& info : outcome.models) {
        byFolder[info.folder] = info;
    }
    EXPECT_EQ(byFolder["0042"].fullName, "Anna Nowak");
    EXPECT_EQ(byFolder["0042"].originalFileName, "anna.qzt");
    EXPECT_EQ(byFolder["0042"].modelFileName, "0042_aligner_vreo.qzt");
    EXPECT_EQ(byFolder["0042"].state, Vreo::FTP::Blocked);
    EXPECT_EQ(byFolder["0051"].fullName, "");
    EXPECT_EQ(byFolder["0051"].state, Vreo::FTP::Ok);
}

// Downloads over an existing file twice, first to the end and then from a stalling peer. The
// failed attempt must leave the old content in place and report no file.
TEST_F(ExchangeHandler, AnAlignerDownloadReplacesTheTargetOnlyWhenComplete)
{
    Touch("17/0042/0042_aligner_test.qzt", study, 5);
    const QString target = local + "/download.qzt";
    ASSERT_TRUE(TestSupport::WriteWholeFile(target, "what was there"));
    auto* handler = new FtpHandler("17");
    handler->SelectedModel().folder = "0042";
    handler->SelectedModel().modelFileName = "0042_aligner_test.qzt";
    handler->LocalPath() = target;
    Outcome outcome = Run(handler, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    ASSERT_EQ(outcome.finished, 1) << outcome.errors.join("; ").toStdString();
    EXPECT_EQ(outcome.files, QStringList{target});
    EXPECT_EQ(TestSupport::ReadWholeFile(target), study);

    // Puts the old text back, as the first download has left the full study there and an untouched
    // target could not be told from a replaced one.
    ASSERT_TRUE(TestSupport::WriteWholeFile(target, "what was there"));
    ASSERT_TRUE(StartPeer("stall"));
    handler = new FtpHandler("17");
    handler->SelectedModel().folder = "0042";
    handler->SelectedModel().modelFileName = "0042_aligner_test.qzt";
    handler->LocalPath() = target;
    outcome = Run(handler, [](FtpHandler* h) { h->DownloadAlignerModel(); });
    EXPECT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.files.isEmpty());
    EXPECT_EQ(TestSupport::ReadWholeFile(target), "what was there");
    // Hidden files are listed too, so a partial download left beside the target would be noticed
    // under a dot name as well.
    EXPECT_EQ(QDir(local).entryList(QDir::Files | QDir::Hidden), QStringList({"download.qzt", "study.qzt"}));
}

// Whatever goes wrong, the operation must end in a single error, without a notice and without a
// model file in the usual place.
TEST_F(ExchangeHandler, FailuresEndInAnErrorInTime)
{
    struct Case
    {
        const char* name;
        const char* mode;
        std::function<void()> prepare;
        // The last two cases use ids that would change the meaning of a command: one climbs out of
        // the root with a parent folder, the other has a line break, which ends an FTP command and
        // would make the rest a second one.
        const char* client;
    };
    const Case cases[] = {
        {"server down", "normal",
         [] {
             QTcpServer closed;
             // Port 0 lets the system pick a free port. The listener closes at the end of the
             // lambda, so the port stored in the settings has no server behind it any more.
             ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
             GetLaboratoryServices().LabFtpPort = closed.serverPort();
         },
         "17"},
        {"wrong password", "normal", [] { GetLaboratoryServices().LabFtpPassword = "wrong"; }, "17"},
        {"refused folder", "refuse_cwd", [] {}, "17"},
        {"closing server", "close421", [] {}, "17"},
        {"stalled listing", "stall", [] {}, "17"},
        {"client id with a path", "normal", [] {}, "../17"},
        {"client id with a line break", "normal", [] {}, "17\r\nDELE x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartPeer(c.mode));
        // Has to follow StartPeer, which would otherwise overwrite the changed port or password
        // with the working values.
        c.prepare();
        const Outcome outcome = Run(Uploader(c.client), [](FtpHandler* h) { h->UploadOrUpdateAlignerModel(); });
        ASSERT_EQ(outcome.errors.size(), 1);
        EXPECT_FALSE(outcome.errors[0].contains("p,w;d"));
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_TRUE(outcome.mails.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(root + "/17/0042/0042_aligner_locked.qzt"));
    }
}

// Unusable names are dropped one by one while the listing itself still finishes normally. The
// entry x is not seeded here but comes from the peer in this mode.
TEST_F(ExchangeHandler, HostileNamesInAListingAreLeftOut)
{
    ASSERT_TRUE(StartPeer("hostile"));
    Touch("17/0042/0042_aligner_locked.qzt", "a", 5);
    const Outcome outcome = Run(new FtpHandler, [](FtpHandler* h) { h->ListDirectory("17/0042", nullptr); });
    ASSERT_EQ(outcome.finished, 1) << outcome.errors.join("; ").toStdString();
    ASSERT_EQ(outcome.listings.size(), 1);
    EXPECT_EQ(Names(outcome.listings[0]), QStringList({"0042_aligner_locked.qzt", "x"}));
}

// The steps build on each other, so their order matters. The model file goes from locked to vreo,
// back to locked, to vreo again with the download, and is then deleted, leaving the side file
// alone.
TEST_F(ExchangeHandler, ManagementOperationsChangeTheServer)
{
    Touch("17/0042/0042_aligner_locked.qzt", study, 5);
    Touch("17/0042/0042.xml", "<patient/>", 5);
    Outcome o = Run(new FtpHandler, [](FtpHandler* h) { h->ListDirectory("/", nullptr); });
    ASSERT_EQ(o.listings.size(), 1);
    EXPECT_EQ(Names(o.listings[0]), QStringList{"17"});

    o = Run(new FtpHandler, [](FtpHandler* h) { h->CreateDirectoryOnFTP("17", nullptr, "0099"); });
    ASSERT_EQ(o.listings.size(), 1);
    EXPECT_EQ(Names(o.listings[0]), QStringList({"0042", "0099"}));
    // Creating a folder that already exists finishes without an error but sends no new listing,
    // unlike the first call.
    o = Run(new FtpHandler, [](FtpHandler* h) { h->CreateDirectoryOnFTP("17", nullptr, "0099"); });
    EXPECT_EQ(o.finished, 1);
    EXPECT_TRUE(o.listings.isEmpty());

    o = Run(new FtpHandler, [](FtpHandler* h) { h->BlockSelectedModelFile("17/0042", "0042_aligner_locked.qzt", nullptr); });
    ASSERT_EQ(o.listings.size(), 1);
    EXPECT_EQ(Names(o.listings[0]), QStringList({"0042.xml", "0042_aligner_vreo.qzt"}));
    o = Run(new FtpHandler, [](FtpHandler* h) { h->UnblockSelectedModelFile("17/0042", "0042_aligner_vreo.qzt", nullptr); });
    EXPECT_TRUE(QFileInfo::exists(root + "/17/0042/0042_aligner_locked.qzt"));

    const QString target = local + "/managed.qzt";
    auto* handler = new FtpHandler;
    handler->LocalPath() = target;
    o = Run(handler, [](FtpHandler* h) { h->BlockAndDownloadSelectedModelFile("17/0042", "0042_aligner_locked.qzt", nullptr); });
    EXPECT_EQ(o.files, QStringList{target});
    EXPECT_EQ(TestSupport::ReadWholeFile(target), study);
    EXPECT_TRUE(QFileInfo::exists(root + "/17/0042/0042_aligner_vreo.qzt"));

    // A missing remote file also ends in finished, so only the absent file signal tells the
    // caller. No empty local file may be left behind.
    handler = new FtpHandler;
    handler->LocalPath() = local + "/none.qzt";
    o = Run(handler, [](FtpHandler* h) { h->DownloadSelectedFile("17/0042", "missing.qzt"); });
    EXPECT_EQ(o.finished, 1);
    EXPECT_TRUE(o.files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(local + "/none.qzt"));

    o = Run(new FtpHandler, [](FtpHandler* h) { h->DeleteSelectedFile("17/0042", "0042_aligner_vreo.qzt", nullptr); });
    ASSERT_EQ(o.listings.size(), 1);
    EXPECT_EQ(Names(o.listings[0]), QStringList{"0042.xml"});
}

} // namespace
