// The laboratory account dialog against a real HTTPS peer on 127.0.0.1, driven as a
// user would: typing, clicking, answering the boxes and the save dialog.
#include "components/laboratory/accountdialog.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "support/labpeers.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::ApplicationSettings::Settings;
using Vreo::Components::AccountDialog;

// Answers every modal box with OK and every save dialog with the next path, and keeps
// what the boxes said.
class ModalAnswerer
{
public:
    // Modal boxes and dialogs run event loops of their own, in which this timer keeps firing. That
    // is how a test blocked inside such a loop still gets its answer within about 20 ms.
    ModalAnswerer()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->windowTitle() + " | " + box->text();
                // Yes is preferred where the box offers it. done() ends the box within this tick,
                // so the next tick does not record it a second time.
                box->done(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Without this option an existing target would bring up a question box, which
                // would land in boxes and upset the counts the tests make.
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
                dialog->selectFile(savePath);
                // The selection of a file the dialog's folder model has not listed yet
                // may not reach the name field; set the field itself.
                if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    edit->setText(savePath);
                // Queued, so that accept runs after this handler has returned and the timer can
                // fire again for whatever box follows.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        timer.start();
    }
    QStringList boxes;
    QString savePath;

private:
    QTimer timer;
};

// SetUp runs before each test, so every test gets its own folder, certificates and server. The
// settings object outlives the tests, which is why its login fields are reset there.
class AccountWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "lab"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        files = folder.path() + "/models";
        ASSERT_TRUE(QDir().mkpath(files));
        QJsonArray models;
        // The statuses pair with the filter entries: filter 0 shows status 1 (P-0), filter 1
        // status 2 (P-1) and filter 2 status 3 (P-2). P-3 with status 0 appears only under filter
        // 3, which shows all rows.
        const int statuses[] = {1, 2, 3, 0};
        for (int i = 0; i < 4; ++i) {
            models.append(QJsonObject{
                {"barcode", QString("AB-%1").arg(i)},
                {"patient_number", QString("P-%1").arg(i)},
                {"order", QJsonObject{{"id", 100 + i}, {"created_at", QString("2026-03-0%1T10:00:00Z").arg(i + 1)}}},
                {"model", QJsonObject{{"file_name", QString("C:\\studies\\case %1.qzt").arg(i)},
                                      {"status", statuses[i]},
                                      {"patient_name", QString("Patient %1").arg(i)}}}});
        }
        // The user name and password hold a plus, a space and an ampersand, which change their
        // meaning in form data when they are not escaped. The entry for AB-1 serves the failing
        // download of P-1.
        config = QJsonObject{
            {"users", QJsonObject{{"dr+lab@example.com", QJsonObject{{"password", "p+w &"}, {"token", "tok"}}}}},
            {"info", QJsonObject{{"id", 17}}},
            {"models", models},
            {"files", files},
            {"fail", QJsonObject{{"AB-1", 500}}},
        };
        // The peer gets only the path of this file, so it has to be on disk before StartPeer.
        ASSERT_TRUE(TestSupport::WriteWholeFile(folder.path() + "/config.json", QJsonDocument(config).toJson()));
        ASSERT_TRUE(StartPeer(certificates));
        Settings* settings = Settings::GetInstance();
        settings->LaboratoryLoggedIn = false;
        settings->LaboratoryToken.clear();
        settings->LaboratoryUserId.clear();
    }

    // Can be called again in a test to swap the certificate, as it stops the running peer first.
    // The endpoint is set after the start because the port is known only then; on failure the old
    // endpoint stays.
    bool StartPeer(const TestSupport::TestCertificates& served)
    {
        peer.Stop();
        if (!peer.Start("lab_https.py", {"--cert", served.certificate, "--key", served.key, "--config",
                                         folder.path() + "/config.json", "--log", folder.path() + "/requests.log"})) {
            return false;
        }
        GetLaboratoryServices().LabApiEndpoint = QString("https://localhost:%1").arg(peer.Port());
        return true;
    }

    // Counts line ends in the request log. Both peers of a test that restarts the server write to
    // the same path.
    int Served() const { return TestSupport::ReadWholeFile(folder.path() + "/requests.log").count('\n'); }

    // The fields are told apart by their order among the dialog's children: user first, password
    // second. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void LogIn(AccountDialog& dialog, const QString& password)
    {
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        QTest::keyClicks(fields[0], "dr+lab@example.com");
        QTest::keyClicks(fields[1], password);
        auto* button = dialog.findChild<QPushButton*>("loginButton");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QJsonObject config;
    QString files;
};

TEST_F(AccountWindow, LogInOnlyModeAcceptsOnceTheUserIsKnown)
{
    ModalAnswerer answers;
    AccountDialog dialog(nullptr, true);
    dialog.show();
    ASSERT_TRUE(TestSupport::WaitFor([&] {
        auto labels = dialog.findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (label->text() == "Server available") {
                return true;
            }
        }
        return false;
    }));
    // Attached before the login starts, so that the signal cannot be missed; its first argument is
    // the dialog's result code.
    QSignalSpy finished(&dialog, &QDialog::finished);
    LogIn(dialog, "p+w &");
    ASSERT_TRUE(TestSupport::WaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    EXPECT_EQ(answers.boxes, QStringList{"Log in successful! | You are now logged in."});
    // The peer's configuration holds the id as the number 17; the settings keep it as text.
    EXPECT_EQ(Settings::GetInstance()->LaboratoryUserId, "17");
    EXPECT_TRUE(Settings::GetInstance()->LaboratoryLoggedIn);
}

TEST_F(AccountWindow, AWrongPasswordShowsTheServersMessage)
{
    ModalAnswerer answers;
    AccountDialog dialog(nullptr, true);
    dialog.show();
    LogIn(dialog, "wrong");
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); }));
    // A condition that stays false makes this a plain 200 ms pause. A second box would show up in
    // it and break the comparison with a list of one.
    TestSupport::WaitFor([] { return false; }, 200);
    EXPECT_EQ(answers.boxes, QStringList{"Log in failed! | These credentials do not match our records."});
    EXPECT_FALSE(Settings::GetInstance()->LaboratoryLoggedIn);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(AccountWindow, AnUntrustedServerIsUnavailable)
{
    TestSupport::TestCertificates foreign;
    ASSERT_TRUE(foreign.Make(folder.path(), "foreign"));
    // The foreign authority is not handed to TrustCertificateAuthority, so the client should
    // refuse the connection before any request is sent. The count of 0 below checks just that.
    ASSERT_TRUE(StartPeer(foreign));
    ModalAnswerer answers;
    AccountDialog dialog(nullptr, false);
    dialog.show();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !answers.boxes.isEmpty(); }));
    EXPECT_EQ(answers.boxes, QStringList{"Server | Server is unavailable"});
    EXPECT_EQ(Served(), 0);
}

TEST_F(AccountWindow, OrdersAreFilteredAndDownloaded)
{
    QByteArray model(500000, '\0');
    for (int i = 0; i < model.size(); ++i) {
        // The cast keeps the low eight bits: i = 3 gives 22, and i = 36 gives 252 + 12 = 264,
        // stored as 8. The varied bytes make lost or shifted blocks show, and zero bytes are among
        // them.
        model[i] = char(i * 7 + i / 3);
    }
    ASSERT_TRUE(TestSupport::WriteWholeFile(files + "/AB-2", model));
    // Login state and token are in place before the dialog is built, so it can list the orders
    // without the login form.
    Settings::GetInstance()->LaboratoryLoggedIn = true;
    Settings::GetInstance()->LaboratoryToken = "tok";
    ModalAnswerer answers;
    AccountDialog dialog(nullptr, false);
    dialog.show();
    auto* table = dialog.findChild<QTableWidget*>("modelTableWidget");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return table->rowCount() == 4; }));
    auto* filter = dialog.findChild<QComboBox*>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->currentIndex(), 3);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        filter->setCurrentIndex(index);
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row) {
            // The filter hides rows and leaves them in the table, so rowCount stays 4 and the
            // hidden flag has to be asked for each row. Column 2 holds the patient number.
            if (!table->isRowHidden(row)) {
                shown << table->item(row, 2)->text();
            }
        }
        shown.sort();
        const QStringList expected[] = {{"P-0"}, {"P-1"}, {"P-2"}, {"P-0", "P-1", "P-2", "P-3"}};
        EXPECT_EQ(shown, expected[index]);
    }
    filter->setCurrentIndex(3);

    // Looks the row up by patient number, so the test does not depend on the table's order. Hidden
    // rows are found as well; -1 means no match.
    auto rowOf = [&](const QString& number) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 2)->text() == number) {
                return row;
            }
        }
        return -1;
    };
    // An error page leaves the target as it was and is told in one box.
    const QString target = folder.path() + "/saved.qzt";
    ASSERT_TRUE(TestSupport::WriteWholeFile(target, "the old study"));
    answers.savePath = target;
    table->selectRow(rowOf("P-1"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("downloadOrderButton"), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return answers.boxes.size() == 1; }));
    // Half a second for a second box to appear. The count must still be 1, and the ASSERT also
    // guards the access to boxes[0] below.
    TestSupport::WaitFor([] { return false; }, 500);
    ASSERT_EQ(answers.boxes.size(), 1) << answers.boxes.join("\n").toStdString();
    EXPECT_TRUE(answers.boxes[0].startsWith("Server | ")) << answers.boxes[0].toStdString();
    EXPECT_EQ(TestSupport::ReadWholeFile(target), "the old study");

    QSignalSpy opened(&dialog, &AccountDialog::OpenModel);
    table->selectRow(rowOf("P-2"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("downloadOrderButton"), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::WaitFor([&] { return opened.count() == 1; }));
    EXPECT_EQ(opened.at(0).at(0).toString(), target);
    // Digests are compared in place of the 500000 bytes, so a mismatch is reported as two short
    // values.
    EXPECT_EQ(QCryptographicHash::hash(TestSupport::ReadWholeFile(target), QCryptographicHash::Sha256),
              QCryptographicHash::hash(model, QCryptographicHash::Sha256));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
