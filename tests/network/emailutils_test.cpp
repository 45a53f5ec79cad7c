// The mail sender against an aiosmtpd peer with TLS from the first byte on 127.0.0.1.
#include "network/emailutils.h"

#include "support/labpeers.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using Vreo::Utils::EmailIUtils;

// Serves both as the login name and as the sender address, so its domain turns up again in the
// message id.
const char* kUser = "support@lab.example";
const char* kPassword = "m@il p+ss";

QStringList g_debugLines;
QtMessageHandler g_previous = nullptr;

void CollectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_debugLines << message;
    if (g_previous != nullptr) {
        g_previous(type, context, message);
    }
}

// Lets a separate Python script parse the saved mail, so the sender's output is judged by another
// implementation. If the script prints no valid JSON, the result is an empty object and the
// caller's checks fail.
QJsonObject ReadMail(const QString& path)
{
    QProcess reader;
    reader.start("/usr/bin/python3", {TestSupport::PeerScript("read_mail.py"), path});
    EXPECT_TRUE(reader.waitForFinished(20000));
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// Returns how many visible warning boxes it found and closes them, so a box from one case is not
// counted again in the next.
int CloseWarningBoxes()
{
    int closed = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "SmtpWarningBox" && widget->isVisible()) {
            widget->close();
            ++closed;
        }
    }
    return closed;
}

class MailSender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "mail"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        out = folder.path() + "/mails";
        ASSERT_TRUE(QDir().mkpath(out));
        g_debugLines.clear();
        g_previous = qInstallMessageHandler(CollectMessages);
    }

    void TearDown() override
    {
        qInstallMessageHandler(g_previous);
        // Base64 can be read back by anyone and is a usual form for a password in an SMTP login,
        // so the log must not contain that form either.
        const QString encoded = QString::fromLatin1(QByteArray(kPassword).toBase64());
        for (const QString& line : g_debugLines) {
            EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
            EXPECT_FALSE(line.contains(encoded)) << line.toStdString();
        }
        peer.Stop();
    }

    // Without a certificate argument the peer serves the trusted one from SetUp. A test that
    // starts more than one peer stops the running one first.
    bool Start(const QString& mode, const TestSupport::TestCertificates* served = nullptr)
    {
        const TestSupport::TestCertificates& c = served != nullptr ? *served : certificates;
        return peer.Start("lab_smtps.py", {"--cert", c.certificate, "--key", c.key, "--user", kUser, "--password",
                                           kPassword, "--out", out, "--mode", mode});
    }

    // Sends one mail and returns its status.
    QString Send(const QString& password, int port, const QString& subject, const QString& body,
                 const QStringList& files = {}, int timeout = 30000)
    {
        auto* sender = new EmailIUtils(kUser, password, "localhost", port, timeout);
        // The fixture owns the sender beyond this call, so a test can still ask the last one for
        // its FailureReason after Send has returned.
        senders.emplace_back(sender);
        QSignalSpy status(sender, &EmailIUtils::status);
        sender->sendMail(kUser, "clinic@example.com", subject, body, files);
        EXPECT_TRUE(TestSupport::WaitFor([&] { return status.count() >= 1; }, 20000));
        // Runs the event loop for another 100 ms, so a second status for the same mail would be
        // caught by the count below.
        TestSupport::WaitFor([] { return false; }, 100);
        EXPECT_EQ(status.count(), 1);
        // Without any status the result is an empty text, since reading the first entry of an
        // empty spy would abort the test.
        return status.isEmpty() ? QString() : status.at(0).at(0).toString();
    }

    // The folder is destroyed last and the senders, declared at the end, first, so no sender
    // outlives the peer or the files.
    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QString out;
    std::vector<std::unique_ptr<EmailIUtils>> senders;
};

TEST_F(MailSender, AUtf8MailArrivesAsWritten)
{
    ASSERT_TRUE(Start("normal"));
    const QString subject = QString::fromUtf8("Zamówienie – łódź ząb");
    // In SMTP a line with a single dot ends the message, so a leading dot must be doubled on the
    // way: "." travels as ".." and ".." as "...", and the receiver takes one off. Without this the
    // mail would end after its first line.
    const QString body = QString::fromUtf8("Dzień dobry,\n.\n..\nkropka na początku:\n.tak\nkoniec");
    ASSERT_EQ(Send(kPassword, peer.Port(), subject, body), "Message sent");
    const QJsonObject mail = ReadMail(out + "/1.eml");
    EXPECT_EQ(mail["subject"].toString(), subject);
    EXPECT_EQ(mail["to"].toString(), "clinic@example.com");
    EXPECT_EQ(mail["from"].toString(), kUser);
    EXPECT_EQ(mail["boundary"].toString(), "frontier");
    EXPECT_FALSE(mail["date"].toString().isEmpty());
    // The part after the at sign is the domain of the sender address.
    EXPECT_TRUE(mail["message_id"].toString().endsWith("@lab.example>")) << mail["message_id"].toString().toStdString();
    EXPECT_TRUE(mail["defects"].toArray().isEmpty());
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].toObject()["charset"].toString(), "utf-8");
    // Mail lines end in CR LF and a line break may follow the text, so both are evened out before
    // comparing.
    EXPECT_EQ(parts[0].toObject()["text"].toString().replace("\r\n", "\n").trimmed(), body);
    // The envelope holds the recipient given in the SMTP dialogue, which is separate from the To
    // header checked above.
    const QJsonObject envelope =
        QJsonDocument::fromJson(TestSupport::ReadWholeFile(out + "/1.json")).object();
    EXPECT_EQ(envelope["to"].toArray().first().toString(), "clinic@example.com");
}

TEST_F(MailSender, AttachmentsAreBase64AndHeadersCannotBeInjected)
{
    ASSERT_TRUE(Start("normal"));
    const QString small = folder.path() + "/small.bin";
    const QString large = folder.path() + "/large.bin";
    // 57 bytes become exactly 76 base64 characters, one full line. The 1000 bytes of the other
    // file become 1336 characters: 17 full lines and a rest of 44.
    ASSERT_TRUE(TestSupport::WriteWholeFile(small, QByteArray(57, 'a')));
    ASSERT_TRUE(TestSupport::WriteWholeFile(large, QByteArray(1000, 'b')));
    // The subject holds a line break followed by text that looks like a header. The second file
    // does not exist; it is left out and the mail is still sent.
    ASSERT_EQ(Send(kPassword, peer.Port(), "Hello\r\nBcc: victim@example.com", "body",
                   {small, folder.path() + "/missing.bin", large}),
              "Message sent");
    const QByteArray raw = TestSupport::ReadWholeFile(out + "/1.eml");
    EXPECT_FALSE(raw.contains("\nBcc:"));
    const QJsonObject mail = ReadMail(out + "/1.eml");
    // Both line break characters are dropped and the rest stays, so the text remains inside the
    // subject.
    EXPECT_EQ(mail["subject"].toString(), "HelloBcc: victim@example.com");
    const QJsonArray parts = mail["parts"].toArray();
    // The body and the two files that exist.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[1].toObject()["filename"].toString(), "small.bin");
    EXPECT_EQ(parts[1].toObject()["size"].toInt(), 57);
    EXPECT_EQ(parts[2].toObject()["size"].toInt(), 1000);
    for (const QByteArray& line : raw.split('\n')) {
        // Splitting at LF can leave the CR on the line, so a full base64 line counts as 77
        // characters here.
        EXPECT_LE(line.size(), 78) << line.toStdString();
    }
}

TEST_F(MailSender, EveryFailureEndsInAStatusWithItsReason)
{
    TestSupport::TestCertificates foreign;
    ASSERT_TRUE(foreign.Make(folder.path(), "foreign"));
    TestSupport::TestCertificates elsewhere;
    ASSERT_TRUE(elsewhere.Make(folder.path(), "elsewhere", "elsewhere.example"));
    ASSERT_TRUE(TestSupport::TrustCertificateAuthority(elsewhere.caCertificate));
    struct Case
    {
        const char* name;
        const char* mode;
        // Null stands for the fixture's own certificate, which the client accepts.
        const TestSupport::TestCertificates* served;
        const char* password;
        bool closedPort;
        // In milliseconds. Only the late greeting needs a short limit; the other cases should fail
        // for their own reason long before 30 seconds.
        int timeout;
        const char* reason; // a part of FailureReason()
    };
    // The reasons are matched loosely where the wording may vary: 535 is the SMTP reply for a
    // failed login, while the refused message only has to show some code beginning with 5.
    const Case cases[] = {
        {"wrong password", "normal", nullptr, "wrong", false, 30000, "Unexpected reply from SMTP server:\n\n535"},
        {"refused message", "reject_data", nullptr, kPassword, false, 30000, "Unexpected reply from SMTP server:\n\n5"},
        {"closed port", "normal", nullptr, kPassword, true, 30000, "refused"},
        {"untrusted certificate", "normal", &foreign, kPassword, false, 30000, "certificate"},
        {"certificate for another host", "normal", &elsewhere, kPassword, false, 30000, "host name did not match"},
        {"no greeting in time", "greet_late", nullptr, kPassword, false, 700, "did not answer in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.Stop();
        ASSERT_TRUE(Start(c.mode, c.served));
        int port = peer.Port();
        QTcpServer closed;
        if (c.closedPort) {
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
            // Read before closing, because a server that no longer listens reports port 0. After
            // the close nobody answers on that port, and the connection is refused.
            port = closed.serverPort();
            closed.close();
        }
        EXPECT_EQ(Send(c.password, port, "subject", "body", {}, c.timeout), "Failed to send message");
        ASSERT_FALSE(senders.empty());
        const QString reason = senders.back()->FailureReason();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason), Qt::CaseInsensitive)) << reason.toStdString();
        // The sender tells its caller; it opens no window of its own.
        EXPECT_EQ(CloseWarningBoxes(), 0);
        // No case in this test delivers a mail, so the first file name must stay unused
        // throughout.
        EXPECT_FALSE(QFileInfo::exists(out + "/1.eml"));
    }
}

} // namespace
