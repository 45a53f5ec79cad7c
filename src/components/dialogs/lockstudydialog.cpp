#include "components/dialogs/lockstudydialog.h"

#include "components/widgets/checkbox.h"
#include "components/dialogs/passworddialog.h"
#include "geometry/geometry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <sodium.h>

namespace Vreo {
namespace Components {

namespace {

using Document = Geometry::Geometry;

struct LockRow
{
    const char* label;
    void (Document::*set)(const std::string&, const std::string&);
    bool (Document::*isSet)() const;
    bool (Document::*inForce)() const;
    void (Document::*unlock)(const std::string&);
    Geometry::StudyLock Geometry::GeometryLockState::*lock;
};

const LockRow kRows[3] = {
    {QT_TRANSLATE_NOOP("LockStudyDialog", "Implants movements"), &Document::SetImplantsLock,
     &Document::IsImplantsLockSet, &Document::IsImplantsLocked, &Document::UnlockImplants,
     &Geometry::GeometryLockState::implants},
    {QT_TRANSLATE_NOOP("LockStudyDialog", "Object movements"), &Document::SetObjectMovementLock,
     &Document::IsMovementLockSet, &Document::IsMovementLocked, &Document::UnlockMovement,
     &Geometry::GeometryLockState::movement},
    {QT_TRANSLATE_NOOP("LockStudyDialog", "Object grouping"), &Document::SetObjectGroupingLock,
     &Document::IsGroupingLockSet, &Document::IsGroupingLocked, &Document::UnlockGrouping,
     &Geometry::GeometryLockState::grouping},
};

void Wipe(std::string& text)
{
    if (!text.empty())
        sodium_memzero(&text[0], text.size());
    text.clear();
}

} // namespace

LockStudyDialog::LockStudyDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Lock study information"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(500, 200);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Locked by password"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Current session lock"), this), 0, 2);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tr(kRows[row].label), this), row + 1, 0);
        m_set[row] = new CheckBox(this);
        m_inForce[row] = new CheckBox(this);
        m_set[row]->SetReadOnly(true);
        m_inForce[row]->SetReadOnly(true);
        m_buttons[row] = new QPushButton(this);
        grid->addWidget(m_set[row], row + 1, 1, Qt::AlignCenter);
        grid->addWidget(m_inForce[row], row + 1, 2, Qt::AlignCenter);
        grid->addWidget(m_buttons[row], row + 1, 3);
    }
    auto* spacing = new QWidget(this);
    spacing->setFixedSize(100, 10);
    grid->addWidget(spacing, 4, 0);
    m_ok = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this);
    grid->addWidget(m_ok, 5, 1, 1, 2, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &LockStudyDialog::OkClickSlot);
    connect(m_buttons[0], &QPushButton::clicked, this, &LockStudyDialog::ImplantsButtonClickSlot);
    connect(m_buttons[1], &QPushButton::clicked, this, &LockStudyDialog::ObjectMovementsButtonClickSlot);
    connect(m_buttons[2], &QPushButton::clicked, this, &LockStudyDialog::ObjectGroupingButtonClickSlot);
}

void LockStudyDialog::SetGeometry(Geometry::Geometry* model, const std::string& owner)
{
    m_model = model;
    m_owner = owner;
    RefreshLocks();
}

void LockStudyDialog::RefreshLocks()
{
    if (m_model == nullptr)
        return;
    for (int row = 0; row < 3; ++row) {
        // Copied out of the table first: GCC 12 under -fsanitize=undefined miscompiles a
        // call through an indexed table entry.
        const auto isSet = kRows[row].isSet;
        const auto isInForce = kRows[row].inForce;
        const bool set = (m_model->*isSet)();
        const bool inForce = (m_model->*isInForce)();
        m_set[row]->setChecked(set);
        m_inForce[row]->setChecked(inForce);
        QPushButton* button = m_buttons[row];
        if (!set) {
            button->setEnabled(true);
            button->setText(tr("Lock"));
        } else if (inForce) {
            button->setEnabled(true);
            button->setText(tr("Unlock"));
        } else {
            button->setEnabled(false);
            button->setText(QString());
        }
    }
}

void LockStudyDialog::OkClickSlot()
{
    accept();
}

void LockStudyDialog::ImplantsButtonClickSlot()
{
    RowClicked(0);
}

void LockStudyDialog::ObjectMovementsButtonClickSlot()
{
    RowClicked(1);
}

void LockStudyDialog::ObjectGroupingButtonClickSlot()
{
    RowClicked(2);
}

void LockStudyDialog::RowClicked(int row)
{
    if (m_model == nullptr)
        return;
    const LockRow& lock = kRows[row];
    if (!(m_model->*lock.isSet)()) {
        auto* dialog = new PasswordDialog(true, this);
        if (dialog->exec() == QDialog::Accepted) {
            std::string password = dialog->GetTextPassword();
            (m_model->*lock.set)(password, m_owner);
            Wipe(password);
        }
        delete dialog;
    } else if ((m_model->*lock.inForce)()) {
        auto* dialog = new PasswordDialog(false, this);
        dialog->Init((m_model->locks.*lock.lock).lockDigest);
        if (dialog->exec() == QDialog::Accepted) {
            std::string password = dialog->GetTextPassword();
            (m_model->*lock.unlock)(password);
            Wipe(password);
        }
        delete dialog;
    }
    RefreshLocks();
}

} // namespace Components
} // namespace Vreo
