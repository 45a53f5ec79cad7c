// The feedback form sending through an aiosmtpd peer with TLS from the first byte.
#include "components/laboratory/sendfeedbackdialog.h"

#include "applicationsettings/laboratoryservices.h"
#include "support/labpeers.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::Components::SendFeedbackDialog;

// Answers every modal box and closes every mail sender's warning box, keeping their texts.
class BoxAnswerer
{
public:
    // A repeating timer also fires inside the nested event loop of a modal box, so a box that
    // blocks its caller still gets answered while the test waits.
    BoxAnswerer()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                // A closed box can stay among the top-level widgets until it is deleted; the
                // visibility check and the seen list keep it from being recorded twice.
                if (box != nullptr && box->isVisible() && !seen.contains(box)) {
                    seen << box;
                    // The texts are read before done(), because closing can run connected slots or
                    // delete the box.
                    boxes << box->windowTitle() + " | " + box->text();
                    box->done(QMessageBox::Ok);
                }
            }
        });
        timer.start();
    }
    // One "title | text" entry per box, in the order they were found.
    QStringList boxes;

private:
    // Kept for comparing addresses only; an entry may outlive its box and must not be
    // dereferenced.
    QList<QObject*> seen;
    QTimer timer;
};

// Runs the Python reader on one stored mail and parses the JSON it prints. Output that is not a
// JSON object gives an empty QJsonObject, so the caller's field checks fail instead of crashing.
QJsonObject ReadMail(const QString& path)
{
    QProcess reader;
    reader.start("/usr/bin/python3", {TestSupport::PeerScript("read_mail.py"), path});
    EXPECT_TRUE(reader.waitForFinished(20000));
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

class FeedbackForm : public ::testing::Test
{
protected:
    // The order matters: the peer needs the certificate files and the output folder when it
    // starts, and its port is read only afterwards. The services record is shared by the tests, so
    // every mail field is written again here and a wrong password set by one test does not reach
    // the next. A failed ASSERT here skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "mail"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        out = folder.path() + "/mails";
        ASSERT_TRUE(QDir().mkpath(out));
        // Both accounts live on the same peer and each has its own password with a space in it, so
        // a login must carry the password unchanged.
        ASSERT_TRUE(peer.Start("lab_smtps.py", {"--cert", certificates.certificate, "--key", certificates.key,
                                                "--user", "support@lab.example", "--password", "s p",
                                                "--user", "notice@lab.example", "--password", "n p", "--out", out}));
        auto& services = GetLaboratoryServices();
        services.FeedbackMailServer = "localhost";
        services.FeedbackMailAddress = "support@lab.example";
        services.FeedbackMailPassword = "s p";
        services.NoticeMailServer = "localhost";
        services.NoticeMailAddress = "notice@lab.example";
        services.NoticeMailPassword = "n p";
        services.MailPort = peer.Port();
    }

    // Finds the fields by their order among the form's line edits: 0 is the name, 1 the address, 3
    // the subject. Edit 2 is left as the form made it. A new or moved line edit changes what these
    // indexes mean.
    void Fill(SendFeedbackDialog& dialog, const QString& email, bool copy)
    {
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 4);
        // Key clicks carry ASCII only.
        edits[0]->setText(QString::fromUtf8("Łucja Ząb"));
        QTest::keyClicks(edits[1], email);
        edits[3]->setText(QString::fromUtf8("Pytanie o zamówienie"));
        // A lone dot ends the message data in SMTP, so the middle line shows whether the sender
        // escapes it; without that the mail would stop after "first line".
        dialog.findChild<QTextEdit*>()->setPlainText("first line\n.\nlast line");
        dialog.findChild<QCheckBox*>()->setChecked(copy);
    }

    // Counts every mail stored since SetUp, so the number adds up over the cases of a looping
    // test.
    int Mails() const { return QDir(out).entryList({"*.eml"}).size(); }

    // Members are destroyed in reverse order, so the peer goes before the folder that holds its
    // certificates and mails.
    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QString out;
};

TEST_F(FeedbackForm, ThreeMailsCloseTheFormWithTheCopyBox)
{
    BoxAnswerer answers;
    SendFeedbackDialog dialog(nullptr);
    dialog.ResetForm();
    // open() returns at once, unlike exec(), so the test can fill in the form and click.
    dialog.open();
    Fill(dialog, "Dr.User@Clinic.example.com", true);
    QTest::mouseClick(dialog.findChild<QPushButton*>("sendButton"), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(answers.boxes, QStringList{"Server | Message sent!\n\n"});
    // One click gives three mails: to the support address, to the notice address and, with the box
    // checked, to the user.
    ASSERT_EQ(Mails(), 3);
    QStringList recipients;
    for (int n = 1; n <= 3; ++n) {
        const QJsonObject mail = ReadMail(QString("%1/%2.eml").arg(out).arg(n));
        recipients << mail["to"].toString();
        EXPECT_EQ(mail["from"].toString(), "support@lab.example");
        EXPECT_EQ(mail["subject"].toString(), QString::fromUtf8("Pytanie o zamówienie"));
        EXPECT_EQ(mail["boundary"].toString(), "frontier");
        const QString text = mail["parts"].toArray()[0].toObject()["text"].toString();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8("Name: Łucja Ząb\nEmail: Dr.User@Clinic.example.com\n")))
            << text.toStdString();
        // The header block ends with an empty line, then a rule of exactly 43 dashes stands before
        // the subject.
        EXPECT_TRUE(text.contains("Project: QZT-Vreo\n\n" + QString(43, '-') + "\nSubject: "));
        // Both endings count, with and without a final line break, but the lone dot must come back
        // as a single dot.
        EXPECT_TRUE(text.endsWith("first line\n.\nlast line\n") || text.endsWith("first line\n.\nlast line"))
            << text.toStdString();
    }
    // The mails may be stored in any order. The sort is case sensitive, which puts the capital "D"
    // first, and the user's address must keep its capitals.
    recipients.sort();
    EXPECT_EQ(recipients, QStringList({"Dr.User@Clinic.example.com", "notice@lab.example", "support@lab.example"}));

    // Opened again, the form is empty.
    dialog.ResetForm();
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // One edit still reads "+   " when nothing has been entered, so that text counts as empty
        // too.
        EXPECT_TRUE(edit->text().isEmpty() || edit->text() == "+   ") << edit->text().toStdString();
    }
    EXPECT_FALSE(dialog.findChild<QCheckBox*>()->isChecked());
}

TEST_F(FeedbackForm, AWrongPasswordKeepsTheFormOpen)
{
    // Only the notice login is refused, so with no copy asked for, one of the two mails still
    // arrives.
    GetLaboratoryServices().NoticeMailPassword = "wrong";
    BoxAnswerer answers;
    SendFeedbackDialog dialog(nullptr);
    dialog.open();
    Fill(dialog, "user@clinic.pl", false);
    QTest::mouseClick(dialog.findChild<QPushButton*>("sendButton"), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); }));
    // The two mails go on their own connections: the refused login can come
    // before the other mail is stored.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return Mails() >= 1; }));
    // The condition is never true, so this just lets 300 ms pass for a second box or mail to turn
    // up.
    TestSupport::WaitFor([] { return false; }, 300);
    ASSERT_EQ(answers.boxes.size(), 1) << answers.boxes.join("\n--\n").toStdString();
    EXPECT_TRUE(answers.boxes[0].startsWith("Server | Failed to send message\n\nUnexpected reply from SMTP server:"))
        << answers.boxes[0].toStdString();
    // 535 is the SMTP reply code for refused credentials, so the box must pass on the server's own
    // answer.
    EXPECT_TRUE(answers.boxes[0].contains("535")) << answers.boxes[0].toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Mails(), 1);
}

// However many of a click's mails fail, the user gets one box that says why.
TEST_F(FeedbackForm, AFailedClickSaysWhyInOneBox)
{
    TestSupport::TestCertificates elsewhere;
    ASSERT_TRUE(elsewhere.Make(folder.path(), "elsewhere", "elsewhere.example"));
    // The second authority is registered as well, so that the certificate chain is accepted and
    // the host name is the only thing left to fail.
    ASSERT_TRUE(TestSupport::TrustCertificateAuthority(elsewhere.caCertificate));
    const struct
    {
        const char* name;
        bool otherHost;
        const char* reason;
    } cases[] = {
        {"both passwords wrong", false, "Unexpected reply from SMTP server:"},
        {"a certificate for another host", true, "host name did not match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& services = GetLaboratoryServices();
        // The wrong passwords of the first case are still set here. They play no part, because the
        // TLS handshake with its host name check comes before any login.
        if (c.otherHost) {
            peer.Stop();
            ASSERT_TRUE(peer.Start("lab_smtps.py", {"--cert", elsewhere.certificate, "--key", elsewhere.key, "--user",
                                                    "support@lab.example", "--password", "s p", "--user",
                                                    "notice@lab.example", "--password", "n p", "--out", out}));
            // The restarted peer may listen on another port.
            services.MailPort = peer.Port();
        } else {
            services.FeedbackMailPassword = "wrong";
            services.NoticeMailPassword = "wrong too";
        }
        BoxAnswerer answers;
        SendFeedbackDialog dialog(nullptr);
        dialog.open();
        Fill(dialog, "user@clinic.pl", true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("sendButton"), Qt::LeftButton);
        ASSERT_TRUE(TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); }));
        // Waits longer than the test above, since three mails can fail here and each could bring a
        // late box.
        TestSupport::WaitFor([] { return false; }, 1500);
        ASSERT_EQ(answers.boxes.size(), 1) << answers.boxes.join("\n--\n").toStdString();
        EXPECT_TRUE(answers.boxes[0].startsWith("Server | Failed to send message\n\n")) << answers.boxes[0].toStdString();
        EXPECT_TRUE(answers.boxes[0].contains(c.reason)) << answers.boxes[0].toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Mails(), 0);
    }
}

TEST_F(FeedbackForm, AddressesAreChecked)
{
    struct Case
    {
        const char* address;
        bool accepted;
    };
    // The last part of the domain is refused with one letter ("p") and with six ("museum").
    // Capitals pass, and a space at either end is refused rather than trimmed.
    const Case cases[] = {
        {"user@clinic.pl", true},     {"USER@CLINIC.COM", true},   {"user@clinic.museum", false},
        {"user@clinic.p", false},     {" user@clinic.pl", false},  {"user@clinic.pl ", false},
        {"user.clinic.pl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        BoxAnswerer answers;
        SendFeedbackDialog dialog(nullptr);
        dialog.open();
        // The other fields stay empty, so the accepted cases also show that the address alone is
        // enough to send.
        dialog.findChildren<QLineEdit*>()[1]->setText(c.address);
        QTest::mouseClick(dialog.findChild<QPushButton*>("sendButton"), Qt::LeftButton);
        if (c.accepted) {
            ASSERT_TRUE(TestSupport::WaitFor([&] { return !dialog.isVisible(); }));
            EXPECT_EQ(answers.boxes, QStringList{"Server | Message sent!\n\n"});
        } else {
            ASSERT_TRUE(TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); }));
            EXPECT_EQ(answers.boxes, QStringList{"Email error | Email is incorrect. Please check and enter again"});
        }
    }
    // Two accepted addresses with two mails each, as no copy is asked for, make 4; the five
    // refused ones add nothing.
    EXPECT_EQ(Mails(), 4);
}

} // namespace
