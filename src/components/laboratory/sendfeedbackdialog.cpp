/*
 * Takes a user's contact data and message and mails them to the configured feedback address, to a
 * notice address when that differs, and to the user when a copy is wanted. A click on Send checks
 * the email address, sets the counters and starts one sender per mail. The senders report back one
 * by one to mailSent, which closes the dialog once as many successes as expected have arrived and
 * shows a single message per click for failures.
 */
#include "components/laboratory/sendfeedbackdialog.h"

#include "applicationsettings/laboratoryservices.h"
#include "network/emailutils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

// Every sender lives until the program ends.
std::vector<std::unique_ptr<Utils::EmailIUtils>>& Senders()
{
    // Owns the senders apart from the dialog, so a mail under way outlives a closed dialog.
    // Entries are not removed: a click on Send adds one to three.
    static std::vector<std::unique_ptr<Utils::EmailIUtils>> senders;
    return senders;
}

} // namespace

SendFeedbackDialog::SendFeedbackDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    userGroupBox = new QGroupBox(this);
    auto* userGrid = new QGridLayout(userGroupBox);
    nameLabel = new QLabel(userGroupBox);
    nameEdit = new QLineEdit(userGroupBox);
    emailLabel = new QLabel(userGroupBox);
    emailEdit = new QLineEdit(userGroupBox);
    telephoneLabel = new QLabel(userGroupBox);
    telephoneEdit = new QLineEdit(userGroupBox);
    // In a mask 9 stands for a digit, while the plus sign and the spaces are fixed and stay in
    // text(). An untouched field therefore reads as a plus sign followed by three spaces, not as
    // an empty string.
    telephoneEdit->setInputMask(QStringLiteral("+999 999 999 999"));
    userGrid->addWidget(nameLabel, 0, 0);
    userGrid->addWidget(nameEdit, 0, 1, 1, 3);
    userGrid->addWidget(emailLabel, 1, 0);
    userGrid->addWidget(emailEdit, 1, 1, 1, 3);
    userGrid->addWidget(telephoneLabel, 2, 0);
    userGrid->addWidget(telephoneEdit, 2, 1, 1, 3);

    feedbackGroupBox = new QGroupBox(this);
    auto* feedbackGrid = new QGridLayout(feedbackGroupBox);
    subjectLabel = new QLabel(feedbackGroupBox);
    subjectEdit = new QLineEdit(feedbackGroupBox);
    textEdit = new QTextEdit(feedbackGroupBox);
    textEdit->setAcceptRichText(false);
    copyCheckBox = new QCheckBox(feedbackGroupBox);
    feedbackGrid->addWidget(subjectLabel, 0, 0);
    feedbackGrid->addWidget(subjectEdit, 0, 1, 1, 3);
    feedbackGrid->addWidget(textEdit, 1, 0, 5, 4);
    feedbackGrid->addWidget(copyCheckBox, 6, 0, 1, 3);

    auto* content = new QWidget(this);
    auto* contentGrid = new QGridLayout(content);
    cancelButton = new QPushButton(content);
    sendButton = new QPushButton(content);
    sendButton->setObjectName(QStringLiteral("sendButton"));
    contentGrid->addWidget(userGroupBox, 0, 0, 4, 2);
    contentGrid->addWidget(feedbackGroupBox, 5, 0, 4, 2);
    contentGrid->addWidget(cancelButton, 10, 0);
    contentGrid->addWidget(sendButton, 10, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content);
    connect(sendButton, &QPushButton::clicked, this, &SendFeedbackDialog::SendClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &SendFeedbackDialog::CancelClickedSlot);
    // The two size limits of the form contradict each other in width; 600 x 450 at least.
    setMinimumSize(600, 450);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The widgets above are created without texts, so this has to come after the last of them
    // exists.
    RetranslateTexts();
}

void SendFeedbackDialog::RetranslateTexts()
{
    setWindowTitle(tr("Send feedback"));
    userGroupBox->setTitle(tr(" User info "));
    nameLabel->setText(tr("Name:"));
    emailLabel->setText(tr("Email:"));
    telephoneLabel->setText(tr("Telephone:"));
    feedbackGroupBox->setTitle(tr(" Feedback info "));
    subjectLabel->setText(tr("Subject:"));
    copyCheckBox->setText(tr("Send this feedback also to my email"));
    sendButton->setText(tr("Send"));
    cancelButton->setText(tr("Cancel"));
}

// Empties the fields but leaves the mail counters alone; those are set anew by the next click on
// Send.
void SendFeedbackDialog::ResetForm()
{
    nameEdit->clear();
    emailEdit->clear();
    telephoneEdit->clear();
    subjectEdit->clear();
    textEdit->clear();
    copyCheckBox->setChecked(false);
    RetranslateTexts();
}

void SendFeedbackDialog::SendClickedSlot()
{
    static const QRegularExpression address(QStringLiteral("^\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!address.match(emailEdit->text()).hasMatch()) {
        QMessageBox::critical(nullptr, tr("Email error"), tr("Email is incorrect. Please check and enter again"),
                              QMessageBox::Ok);
        // Left before a sender is made or a counter changed, so the user can correct the address
        // and send again.
        return;
    }
    const ApplicationSettings::LaboratoryServices& services = ApplicationSettings::GetLaboratoryServices();
    const auto newSender = [this, &services](const QString& login, const QString& password, const QString& host) {
        auto* sender = new Utils::EmailIUtils(login, password, host, services.MailPort, 30000);
        // Connected before the caller can send, so no status is missed. The dialog is the
        // receiver, and Qt drops the connection when it is destroyed, although the sender lives
        // on.
        connect(sender, &Utils::EmailIUtils::status, this, &SendFeedbackDialog::mailSent);
        Senders().emplace_back(sender);
        return sender;
    };
    Utils::EmailIUtils* first =
        newSender(services.FeedbackMailAddress, services.FeedbackMailPassword, services.FeedbackMailServer);
    // Set before the first mail leaves, because mailSent compares against them. A copy counts from
    // the start and a separate notice address adds one below: with both, 2 becomes 3; with neither
    // it stays 1.
    expectedCount = copyCheckBox->isChecked() ? 2 : 1;
    sentCount = 0;
    failureShown = false;
    // The labels are fixed text outside tr(), so the mail reads the same in any interface
    // language. A row of 43 dashes parts the contact data from the message.
    const QString body = QStringLiteral("Name: ") + nameEdit->text() + QStringLiteral("\n") + QStringLiteral("Email: ") +
                         emailEdit->text() + QStringLiteral("\n") + QStringLiteral("Phone: ") + telephoneEdit->text() +
                         QStringLiteral("\n\n") + QStringLiteral("Project: QZT-Vreo\n\n") +
                         QString(43, QLatin1Char('-')) + QStringLiteral("\n") + QStringLiteral("Subject: ") +
                         subjectEdit->text() + QStringLiteral("\n\n") + textEdit->toPlainText();
    first->sendMail(services.FeedbackMailAddress, services.FeedbackMailAddress, subjectEdit->text(), body);
    // With equal addresses the first mail already reaches both, and a second would be a duplicate.
    if (services.FeedbackMailAddress != services.NoticeMailAddress) {
        Utils::EmailIUtils* second =
            newSender(services.NoticeMailAddress, services.NoticeMailPassword, services.NoticeMailServer);
        second->sendMail(services.FeedbackMailAddress, services.NoticeMailAddress, subjectEdit->text(), body);
        ++expectedCount;
    }
    // Already included in expectedCount, so nothing is added here.
    if (copyCheckBox->isChecked()) {
        Utils::EmailIUtils* copy =
            newSender(services.FeedbackMailAddress, services.FeedbackMailPassword, services.FeedbackMailServer);
        copy->sendMail(services.FeedbackMailAddress, emailEdit->text(), subjectEdit->text(), body);
    }
}

void SendFeedbackDialog::CancelClickedSlot()
{
    reject();
}

// Runs once for each status a sender emits. Success is recognised by this exact untranslated text,
// and any other text counts as a failure. A failed mail leaves sentCount short of expectedCount,
// so the dialog stays open with the user's input.
void SendFeedbackDialog::mailSent(QString status)
{
    if (status == QLatin1String("Message sent")) {
        ++sentCount;
        if (sentCount == expectedCount) {
            QMessageBox::information(nullptr, tr("Server"), tr("Message sent!\n\n"), QMessageBox::Ok);
            accept();
        }
        return;
    }
    // One message for the click, however many of its mails fail, with the reason.
    if (failureShown)
        return;
    // Set before the box opens, since exec() runs an event loop in which the next failure can
    // arrive and would otherwise open a second box.
    failureShown = true;
    QString text = status;
    // sender() is null when the slot is called directly; the status then stands alone, without a
    // reason.
    if (const auto* mail = qobject_cast<const Utils::EmailIUtils*>(sender());
        mail != nullptr && !mail->FailureReason().isEmpty())
        text += QStringLiteral("\n\n") + mail->FailureReason();
    QMessageBox box(QMessageBox::Information, tr("Server"), text, QMessageBox::Ok);
    // The reason is text from outside the form; as plain text, angle brackets in it are shown and
    // not taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace Components
} // namespace Vreo
