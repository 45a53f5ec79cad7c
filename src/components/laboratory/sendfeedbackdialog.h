#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace Vreo {
namespace Components {

// The feedback form: sends the feedback through the support account to the support
// address, a copy through the notice account to the notice address, and on request a
// copy to the user. It closes itself once every mail has been sent.
class SendFeedbackDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SendFeedbackDialog(QWidget* parent);

    void ResetForm();
    void RetranslateTexts();

private slots:
    void SendClickedSlot();
    void CancelClickedSlot();
    void mailSent(QString status);

private:
    int expectedCount = 0;
    int sentCount = 0;
    bool failureShown = false; // the failure of this click is told
    QGroupBox* userGroupBox = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* emailLabel = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLabel* telephoneLabel = nullptr;
    QLineEdit* telephoneEdit = nullptr;
    QGroupBox* feedbackGroupBox = nullptr;
    QLabel* subjectLabel = nullptr;
    QLineEdit* subjectEdit = nullptr;
    QTextEdit* textEdit = nullptr;
    QCheckBox* copyCheckBox = nullptr;
    QPushButton* sendButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Components
} // namespace Vreo
