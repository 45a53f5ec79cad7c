// The laboratory client against a real HTTPS peer on 127.0.0.1.
#include "network/api.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "support/labpeers.h"
#include "support/logcapture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::ApplicationSettings::Settings;
using Vreo::Utils::APIUtils;

// The address and password hold characters that have a meaning in form data, such as plus,
// ampersand, equals, percent and blank. If the client sent them unescaped, the server would read
// other values.
const char* kEmail = "dr+lab@example.com";
const char* kPassword = "p+w &=%x";
const char* kToken = "tok-5f2a+/=";

// A Qt message handler is a plain function without an object, so the collected lines and the
// earlier handler have to be globals.
QStringList g_debugLines;
QtMessageHandler g_previous = nullptr;

void CollectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_debugLines << message;
    // Passes each message on, so the usual log output still appears while the test collects it.
    if (g_previous != nullptr) {
        g_previous(type, context, message);
    }
}

// Gives each test its own folder, certificates, HTTPS peer and cleared login settings. The members
// are public because the case tables call StartPeer and read peer through a reference to this
// class, which protected access would not allow from a derived test.
class LaboratoryApi : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "lab"));
        // The client accepts the peer only once this authority is trusted; the probe test below
        // shows the opposite case.
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        files = folder.path() + "/models";
        ASSERT_TRUE(QDir().mkpath(files));
        // What the peer serves: users by e-mail address, the answer for user information, the
        // model list, and the folder whose files are downloaded by barcode.
        config = QJsonObject{
            {"users", QJsonObject{{kEmail, QJsonObject{{"password", kPassword}, {"token", kToken}}}}},
            {"info", QJsonObject{{"id", 17}, {"name", "Dr Lab"}}},
            {"models", QJsonArray{}},
            {"files", files},
        };
        // Must be on disk before the peer starts, since the peer gets its path as an argument.
        WriteConfig();
        ASSERT_TRUE(StartPeer(certificates));
        // The settings are one shared object, so a login from an earlier test would otherwise
        // still count here.
        Settings* settings = Settings::GetInstance();
        settings->LaboratoryLoggedIn = false;
        settings->LaboratoryToken.clear();
        settings->LaboratoryUserId.clear();
        g_debugLines.clear();
        // Installed as the last step, so collecting starts only after the preparation. The call
        // returns the handler that was active, which TearDown puts back.
        g_previous = qInstallMessageHandler(CollectMessages);
    }

    void TearDown() override
    {
        qInstallMessageHandler(g_previous);
        // No secret in the debug output of any test.
        for (const QString& line : g_debugLines) {
            EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
            EXPECT_FALSE(line.contains(kToken)) << line.toStdString();
        }
        peer.Stop();
    }

    // Can be called again in the middle of a test to serve another certificate. The endpoint
    // follows the new port; on failure it keeps its old value.
    bool StartPeer(const TestSupport::TestCertificates& served)
    {
        peer.Stop();
        if (!peer.Start("lab_https.py", {"--cert", served.certificate, "--key", served.key, "--config",
                                         folder.path() + "/config.json", "--log", LogPath()})) {
            return false;
        }
        // The client connects by the name localhost, and this is the name the certificate is
        // checked against.
        GetLaboratoryServices().LabApiEndpoint = QString("https://localhost:%1").arg(peer.Port());
        return true;
    }

    // Tests also call this while the peer is running and expect its next answer to follow the new
    // contents.
    void WriteConfig()
    {
        ASSERT_TRUE(TestSupport::WriteWholeFile(folder.path() + "/config.json", QJsonDocument(config).toJson()));
    }

    QString LogPath() const { return folder.path() + "/requests.log"; }

    // Reads the peer's log, which holds one JSON object per line, in the order the requests came.
    // The empty piece after the last line break is skipped. The tests count on a log that does not
    // exist giving an empty list.
    QList<QJsonObject> Requests() const
    {
        QList<QJsonObject> requests;
        for (const QByteArray& line : TestSupport::ReadWholeFile(LogPath()).split('\n')) {
            if (!line.isEmpty()) {
                requests << QJsonDocument::fromJson(line).object();
            }
        }
        return requests;
    }

    void LogIn(APIUtils& api)
    {
        // The spy is connected before the call, so the signal cannot be missed.
        QSignalSpy success(&api, &APIUtils::LogInSuccess);
        api.Login(kEmail, kPassword);
        ASSERT_TRUE(TestSupport::WaitFor([&] { return success.count() == 1; }));
    }

    // Declared first and so destroyed last: the peer is gone before the folder with its files is
    // removed.
    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QJsonObject config;
    QString files;
};

TEST_F(LaboratoryApi, LogInSendsTheFormIntactAndTheTokenAsBearer)
{
    APIUtils api;
    LogIn(api);
    Settings* settings = Settings::GetInstance();
    EXPECT_TRUE(settings->LaboratoryLoggedIn);
    EXPECT_EQ(settings->LaboratoryToken, kToken);

    QSignalSpy info(&api, &APIUtils::UserInfoAvailable);
    api.RequestUserInfo();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return info.count() == 1; }));
    // The server sends the number 17; the setting keeps it as text.
    EXPECT_EQ(settings->LaboratoryUserId, "17");
    EXPECT_EQ(api.GetUserInfo().value("name").toString(), "Dr Lab");

    const QList<QJsonObject> requests = Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].value("method").toString(), "POST");
    EXPECT_EQ(requests[0].value("content_type").toString(), "application/x-www-form-urlencoded");
    // The login itself carries no authorization header; the token appears only from the next
    // request on.
    EXPECT_TRUE(requests[0].value("authorization").isNull());
    // The server's own form decoding gives back exactly what was typed.
    const QString body = requests[0].value("body").toString();
    EXPECT_TRUE(body.startsWith("email=")) << body.toStdString();
    // The first field is cut off at the ampersand and its six characters "email=" are dropped.
    // Decoding the rest must turn %2B back into the plus sign and %40 into the at sign.
    EXPECT_EQ(QUrl::fromPercentEncoding(body.section('&', 0, 0).mid(6).toUtf8()), kEmail);
    EXPECT_FALSE(body.contains('+')) << "a raw plus sign arrives as a blank";
    EXPECT_EQ(requests[1].value("path").toString(), "/api/users/info");
    EXPECT_EQ(requests[1].value("authorization").toString(), QString("Bearer ") + kToken);
}

TEST_F(LaboratoryApi, AWrongPasswordGivesTheServersMessageAndChangesNothing)
{
    // A value from before the attempt, to show that a failed login does not clear or replace the
    // stored id.
    Settings::GetInstance()->LaboratoryUserId = "5";
    APIUtils api;
    QSignalSpy failure(&api, &APIUtils::LogInFailure);
    QSignalSpy success(&api, &APIUtils::LogInSuccess);
    api.Login(kEmail, "wrong");
    ASSERT_TRUE(TestSupport::WaitFor([&] { return failure.count() == 1; }));
    EXPECT_EQ(failure.at(0).at(0).toString(), "These credentials do not match our records.");
    EXPECT_EQ(success.count(), 0);
    EXPECT_FALSE(Settings::GetInstance()->LaboratoryLoggedIn);
    EXPECT_TRUE(Settings::GetInstance()->LaboratoryToken.isEmpty());
    EXPECT_EQ(Settings::GetInstance()->LaboratoryUserId, "5");
}

TEST_F(LaboratoryApi, ALogInRacingTheProbeIsNotLost)
{
    APIUtils api;
    QSignalSpy available(&api, &APIUtils::ServiceAvailable);
    QSignalSpy success(&api, &APIUtils::LogInSuccess);
    // Nothing waits between the two calls, so the login begins while the probe is still
    // unanswered. Both must finish, in either order.
    api.CheckService();
    api.Login(kEmail, kPassword);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return available.count() == 1 && success.count() == 1; }));
    EXPECT_TRUE(Settings::GetInstance()->LaboratoryLoggedIn);
}

TEST_F(LaboratoryApi, TheProbeTellsWhetherTheServiceAnswers)
{
    struct Case
    {
        const char* name;
        std::function<void(LaboratoryApi&)> prepare;
        bool available;
        // Whether the peer logged a request. A connection that fails its certificate check must
        // end before any request is sent.
        bool served;
    };
    // The two bad certificates test separate checks: foreign comes from an authority that is not
    // trusted, elsewhere from a trusted one but for a different host name.
    TestSupport::TestCertificates foreign;
    ASSERT_TRUE(foreign.Make(folder.path(), "foreign"));
    TestSupport::TestCertificates elsewhere;
    ASSERT_TRUE(elsewhere.Make(folder.path(), "elsewhere", "elsewhere.example"));
    ASSERT_TRUE(TestSupport::TrustCertificateAuthority(elsewhere.caCertificate));
    const Case cases[] = {
        {"trusted", [](LaboratoryApi&) {}, true, true},
        {"untrusted certificate", [&](LaboratoryApi& t) { ASSERT_TRUE(t.StartPeer(foreign)); }, false, false},
        {"certificate for another host", [&](LaboratoryApi& t) { ASSERT_TRUE(t.StartPeer(elsewhere)); }, false, false},
        {"closed port",
         [](LaboratoryApi&) {
             // Listening on port 0 makes the system choose a free port. The server is destroyed
             // when the lambda returns, so the endpoint then points to a port where nobody
             // listens.
             QTcpServer closed;
             ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
             GetLaboratoryServices().LabApiEndpoint = QString("https://localhost:%1").arg(closed.serverPort());
         },
         false, false},
        {"plain http endpoint",
         [](LaboratoryApi& t) {
             // Same port, but without TLS: the probe must report the service as unavailable, and
             // no request may reach the log.
             GetLaboratoryServices().LabApiEndpoint = QString("http://localhost:%1").arg(t.peer.Port());
         },
         false, false},
    };
    // The order counts: the first case uses the peer from SetUp, while later ones replace the peer
    // or the endpoint and do not put them back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count below covers this probe alone.
        QFile::remove(LogPath());
        c.prepare(*this);
        APIUtils api;
        QSignalSpy available(&api, &APIUtils::ServiceAvailable);
        QSignalSpy unavailable(&api, &APIUtils::ServiceUnavailable);
        api.CheckService();
        // The sum must be exactly one: the probe answers with one of the two signals, not with
        // both.
        ASSERT_TRUE(TestSupport::WaitFor([&] { return available.count() + unavailable.count() == 1; }));
        EXPECT_EQ(available.count(), c.available ? 1 : 0);
        EXPECT_EQ(Requests().size(), c.served ? 1 : 0);
    }
}

TEST_F(LaboratoryApi, UserInformationWithoutAnIdIsUnavailable)
{
    struct Case
    {
        QJsonValue info;
        bool available;
        // The id expected in the settings afterwards; "keep" is the value set before each request,
        // so it shows that nothing was written.
        const char* userId;
    };
    // Only an object with a nonzero id counts. An id of 0, an object without an id, an empty
    // object and an array are all reported as unavailable.
    const Case cases[] = {
        {QJsonObject{{"id", 17}}, true, "17"},
        {QJsonObject{{"id", 0}}, false, "keep"},
        {QJsonObject{{"name", "no id"}}, false, "keep"},
        {QJsonObject{}, false, "keep"},
        {QJsonArray{1, 2}, false, "keep"},
    };
    APIUtils api;
    LogIn(api);
    for (const Case& c : cases) {
        SCOPED_TRACE(QJsonDocument(QJsonObject{{"info", c.info}}).toJson().toStdString());
        // One login serves all cases; only the peer's answer changes between them.
        config["info"] = c.info;
        WriteConfig();
        Settings::GetInstance()->LaboratoryUserId = "keep";
        QSignalSpy available(&api, &APIUtils::UserInfoAvailable);
        QSignalSpy unavailable(&api, &APIUtils::UserInfoUnavailable);
        api.RequestUserInfo();
        ASSERT_TRUE(TestSupport::WaitFor([&] { return available.count() + unavailable.count() == 1; }));
        EXPECT_EQ(available.count(), c.available ? 1 : 0);
        EXPECT_EQ(Settings::GetInstance()->LaboratoryUserId, c.userId);
    }
}

TEST_F(LaboratoryApi, WithoutALogInNothingIsSent)
{
    APIUtils api;
    QSignalSpy list(&api, &APIUtils::ModelListAvaiable);
    QSignalSpy info(&api, &APIUtils::UserInfoUnavailable);
    QSignalSpy file(&api, &APIUtils::ModelFileAvaiable);
    QSignalSpy finish(&api, &APIUtils::Finish);
    const QString target = folder.path() + "/never.qzt";
    api.RequestModelList();
    api.RequestUserInfo();
    api.DownloadModel("AB-1", target);
    // The condition is never true, so this just runs the event loop for 300 ms and gives a stray
    // request or signal time to show up. The result is ignored on purpose.
    TestSupport::WaitFor([] { return false; }, 300);
    // Counts cannot be negative, so a sum of zero means that none of the four signals came, Finish
    // included.
    EXPECT_EQ(list.count() + info.count() + file.count() + finish.count(), 0);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(Requests().isEmpty());
}

TEST_F(LaboratoryApi, TheModelListIsKeptWhole)
{
    // Compared as a whole below, so nested objects, numbers and fields the client has no use for
    // must come through unchanged.
    const QJsonArray models{QJsonObject{{"barcode", "AB-0042"},
                                        {"patient_number", "P-1"},
                                        {"order", QJsonObject{{"id", 9}, {"created_at", "2026-03-01T10:00:00Z"}}},
                                        {"model", QJsonObject{{"file_name", "a.qzt"}, {"status", 2}}}}};
    config["models"] = models;
    WriteConfig();
    APIUtils api;
    LogIn(api);
    QSignalSpy list(&api, &APIUtils::ModelListAvaiable);
    api.RequestModelList();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return list.count() == 1; }));
    EXPECT_EQ(api.GetModelList(), models);
}

TEST_F(LaboratoryApi, ACompleteDownloadReplacesTheTarget)
{
    // Past two steps of the disk write-back, and a tail.
    QByteArray model(9 * 1024 * 1024 + 17, '\0');
    // With random bytes, a block that is lost, repeated or written in the wrong place changes the
    // hash; a constant filling could hide a misplaced one.
    for (char& byte : model) {
        byte = char(QRandomGenerator::global()->bounded(256));
    }
    ASSERT_TRUE(TestSupport::WriteWholeFile(files + "/AB-0042", model));
    const QString target = folder.path() + "/target.qzt";
    // The target already exists, so the download has to replace a file and not merely create one.
    ASSERT_TRUE(TestSupport::WriteWholeFile(target, "an older study"));
    APIUtils api;
    LogIn(api);
    QSignalSpy file(&api, &APIUtils::ModelFileAvaiable);
    QSignalSpy finish(&api, &APIUtils::Finish);
    QSignalSpy range(&api, &APIUtils::SetProgressRange);
    QSignalSpy progress(&api, &APIUtils::SetProgress);
    api.DownloadModel("AB-0042", target);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return finish.count() == 1; }));
    ASSERT_EQ(file.count(), 1);
    EXPECT_EQ(file.at(0).at(0).toString(), target);
    // Comparing digests keeps a failure message short, where the files would print nine megabytes.
    EXPECT_EQ(QCryptographicHash::hash(TestSupport::ReadWholeFile(target), QCryptographicHash::Sha256),
              QCryptographicHash::hash(model, QCryptographicHash::Sha256));
    ASSERT_EQ(range.count(), 1);
    // The range ends at 100 whatever the file size, so progress is reported in percent and not in
    // bytes.
    EXPECT_EQ(range.at(0).at(1).toLongLong(), 100);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toLongLong(), 100);
    // Each value once: the window is not flooded with repeats.
    for (int i = 1; i < progress.count(); ++i) {
        EXPECT_GT(progress.at(i).at(0).toLongLong(), progress.at(i - 1).at(0).toLongLong());
    }
    EXPECT_EQ(Requests().last().value("path").toString(), "/api/model/models/AB-0042/download");
}

TEST_F(LaboratoryApi, AFailedDownloadLeavesTheTargetAsItWas)
{
    // Cut short after the disk write-back has begun.
    ASSERT_TRUE(TestSupport::WriteWholeFile(files + "/SHORT", QByteArray(9 * 1024 * 1024, 'm')));
    ASSERT_TRUE(TestSupport::WriteWholeFile(files + "/STALL", QByteArray(400000, 'm')));
    // Maps a barcode to the HTTP status the peer answers with.
    config["fail"] = QJsonObject{{"E500", 500}, {"E403", 403}};
    config["short"] = QJsonArray{"SHORT"};
    config["stall"] = QJsonArray{"STALL"};
    WriteConfig();
    struct Case
    {
        const char* barcode;
        // True when the server refuses with an error status: ServerError is raised and no file
        // signal. False when the transfer breaks off: the file signal comes with an empty path.
        bool serverError;
        bool loggedOutAfter;
    };
    // MISSING has no file in the served folder, and "../E500" checks how the barcode is put into
    // the path. SHORT and STALL fail during the transfer. Only REVOKED, where the token is no
    // longer accepted, also ends the login.
    const Case cases[] = {
        {"E500", true, false}, {"E403", true, false}, {"MISSING", true, false}, {"../E500", true, false},
        {"SHORT", false, false}, {"STALL", false, false}, {"REVOKED", true, true},
    };
    const QString target = folder.path() + "/target.qzt";
    const QByteArray before = "the study the user had";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barcode);
        ASSERT_TRUE(TestSupport::WriteWholeFile(target, before));
        APIUtils api;
        // Ends the STALL case after 1.5 seconds, well before the waiting below would give up.
        api.SetTransferTimeout(1500);
        // Logging in on each turn puts a valid token and the login flag back in the settings.
        LogIn(api);
        if (QByteArray(c.barcode) == "REVOKED") {
            // Only the stored setting changes after the login, so this case depends on the client
            // reading the token when it sends the request.
            Settings::GetInstance()->LaboratoryToken = "revoked";
        }
        QSignalSpy file(&api, &APIUtils::ModelFileAvaiable);
        QSignalSpy finish(&api, &APIUtils::Finish);
        QSignalSpy error(&api, &APIUtils::ServerError);
        api.DownloadModel(c.barcode, target);
        // Finish comes in each of these outcomes, so it is the one signal that can be waited for
        // in all cases.
        ASSERT_TRUE(TestSupport::WaitFor([&] { return finish.count() == 1; }));
        // One word for the user: the server's error, or else the failed file.
        ASSERT_EQ(file.count(), c.serverError ? 0 : 1);
        if (!c.serverError) {
            EXPECT_TRUE(file.at(0).at(0).toString().isEmpty());
        }
        EXPECT_EQ(TestSupport::ReadWholeFile(target), before);
        EXPECT_EQ(error.count(), c.serverError ? 1 : 0);
        EXPECT_EQ(Settings::GetInstance()->LaboratoryLoggedIn, !c.loggedOutAfter);
        // The pattern also matches hidden files and longer names, so a partial file left beside
        // the target would make the count two.
        EXPECT_EQ(QDir(folder.path()).entryList({"target.qzt*"}, QDir::Files | QDir::Hidden).size(), 1);
    }
    // The barcode stays one path segment.
    bool sawEscaped = false;
    // The log covers all cases of this test. Escaped, the slash in "../E500" arrives as %2F; sent
    // raw, the path could resolve to /api/model/E500/download, a different address.
    for (const QJsonObject& request : Requests()) {
        sawEscaped |= request.value("path").toString() == "/api/model/models/..%2FE500/download";
    }
    EXPECT_TRUE(sawEscaped);
}

} // namespace
