// The feedback form sending through an aiosmtpd peer with TLS from the first byte.
#include "components/sendfeedbackdialog.h"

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
    BoxAnswerer()
    {
        // Polling lets the answerer work while a modal box blocks the caller, because the box's
        // own event loop still fires timers.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                // A box may stay among the top-level widgets after it closes, so the list of seen
                // boxes keeps one box from being recorded twice.
                if (box != nullptr && box->isVisible() && !seen.contains(box)) {
                    seen << box;
                    boxes << box->windowTitle() + " | " + box->text();
                    // Ends the box with Ok as its result, so code waiting on it carries on.
                    box->done(QMessageBox::Ok);
                }
            }
        });
        timer.start();
    }
    QStringList boxes;

private:
    QList<QObject*> seen;
    QTimer timer;
};

class FeedbackForm : public ::testing::Test
{
protected:
    // The order matters: the peer needs the certificate files and the output folder when it
    // starts, and its port is read only after that. A failed assertion here keeps the test body
    // from running.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "mail"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        out = folder.path() + "/mails";
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(peer.Start("lab_smtps.py", {"--cert", certificates.certificate, "--key", certificates.key,
                                                "--user", "support@lab.example", "--password", "s p",
                                                "--user", "notice@lab.example", "--password", "n p", "--out", out}));
        // Bound by reference so that the assignments reach the shared settings object rather than
        // a copy.
        auto& services = GetLaboratoryServices();
        services.FeedbackMailServer = "localhost";
        services.FeedbackMailAddress = "support@lab.example";
        services.FeedbackMailPassword = "s p";
        services.NoticeMailServer = "localhost";
        services.NoticeMailAddress = "notice@lab.example";
        services.NoticeMailPassword = "n p";
        services.MailPort = peer.Port();
    }

    // Each test gets its own temporary folder, so the count starts at zero.
    int Mails() const { return QDir(out).entryList({"*.eml"}).size(); }

    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QString out;
};

TEST_F(FeedbackForm, AddressesAreChecked)
{
    struct Case
    {
        const char* address;
        bool accepted;
    };
    // The rejected rows cover endings of six letters and one letter, a space on either side, and a
    // missing @.
    const Case cases[] = {
        {"user@clinic.pl", true},     {"USER@CLINIC.COM", true},   {"user@clinic.museum", false},
        {"user@clinic.p", false},     {" user@clinic.pl", false},  {"user@clinic.pl ", false},
        {"user.clinic.pl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A new answerer per case keeps earlier texts out of the comparison, which expects exactly
        // one box.
        BoxAnswerer answers;
        SendFeedbackDialog dialog(nullptr);
        dialog.open();
        // Picks the second line edit in child order, so adding or reordering fields in the form
        // can break this.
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
    // Counted over the whole loop: two accepted addresses at two mails each give 4, and the five
    // rejected ones add none.
    EXPECT_EQ(Mails(), 4);
}

} // namespace
