#include "components/dialogs/passworddialog.h"

#include "platform/protectedstorage/passwordhash.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <sodium.h>

namespace Vreo {
namespace Components {

namespace {

void Wipe(QLineEdit* field)
{
    if (field != nullptr)
        field->clear();
}

} // namespace

PasswordDialog::PasswordDialog(bool setMode, QWidget* parent) : QDialog(parent), m_setMode(setMode)
{
    setWindowTitle(tr("Password"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(350, 80);
    setMaximumSize(450, 210);
    auto* grid = new QGridLayout(this);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(kMaxLength);
    grid->addWidget(new QLabel(tr("Password"), this), 0, 0);
    grid->addWidget(m_password, 0, 1);
    int row = 1;
    if (m_setMode) {
        m_repeat = new QLineEdit(this);
        m_repeat->setEchoMode(QLineEdit::Password);
        m_repeat->setMaxLength(kMaxLength);
        grid->addWidget(new QLabel(tr("Repeat password"), this), 1, 0);
        grid->addWidget(m_repeat, 1, 1);
        row = 2;
    }
    m_ok = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this);
    grid->addWidget(m_ok, row, 0, 1, 2, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &PasswordDialog::OkClickSlot);
    m_password->setFocus();
}

PasswordDialog::~PasswordDialog()
{
    Wipe(m_password);
    Wipe(m_repeat);
    if (!m_expected.empty())
        sodium_memzero(&m_expected[0], m_expected.size());
}

void PasswordDialog::Init(const std::string& expected)
{
    m_expected = expected;
}

std::string PasswordDialog::GetTextPassword() const
{
    const QByteArray utf8 = m_password->text().toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

void PasswordDialog::Refuse(const QString& text)
{
    QMessageBox::critical(this, tr("Password"), text, QMessageBox::Ok);
    Wipe(m_password);
    Wipe(m_repeat);
    m_password->setFocus();
}

void PasswordDialog::OkClickSlot()
{
    if (m_setMode) {
        if (m_password->text().size() < 5) {
            Refuse(tr("Password is too short (at least 5 characters)!"));
        } else if (m_repeat->text() == m_password->text()) {
            accept();
        } else {
            Refuse(tr("Passwords do not match!"));
        }
        return;
    }
    std::string typed = GetTextPassword();
    const bool opens = Platform::PasswordHash::Verify(m_expected, typed);
    if (!typed.empty())
        sodium_memzero(&typed[0], typed.size());
    if (opens)
        accept();
    else
        Refuse(tr("Password is incorrect!"));
}

} // namespace Components
} // namespace Vreo
