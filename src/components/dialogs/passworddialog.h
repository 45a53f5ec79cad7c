#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace Vreo {
namespace Components {

// Asks for a new password, typed twice (set mode), or checks a typed one
// against a lock's stored text (check mode). Fields take at most 256
// characters; the typed text is not kept after the dialog is done with it.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 256;

    PasswordDialog(bool setMode, QWidget* parent);
    ~PasswordDialog() override;

    // The typed password as UTF-8.
    std::string GetTextPassword() const;
    QLineEdit* GetPasswordField() const { return m_password; }
    QLineEdit* GetRepeatField() const { return m_repeat; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    // The lock's stored text the typed password is checked against.
    void Init(const std::string& expected);
    void OkClickSlot();

private:
    void Refuse(const QString& text);

    bool m_setMode;
    std::string m_expected;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_repeat = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace Components
} // namespace Vreo
