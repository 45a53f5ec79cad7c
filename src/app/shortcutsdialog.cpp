#include "app/shortcutsdialog.h"

#include "app/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <set>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// Indices the dialog never lists, although they may have an entry.
const std::set<int> kUnlisted = {6, 7, 11, 105, 107, 109, 110, 111, 112, 114, 115, 116};

// The unshifted key of a shifted digit-row symbol; the text itself otherwise.
QString UnshiftedKey(const QString& key)
{
    static const char* const kPairs[][2] = {{"!", "1"}, {"@", "2"}, {"#", "3"}, {"$", "4"}, {"%", "5"}, {"^", "6"},
                                            {"&", "7"}, {"*", "8"}, {"(", "9"}, {")", "0"}, {"_", "-"}, {"+", "="}};
    for (const auto& pair : kPairs) {
        if (key == QLatin1String(pair[0]))
            return QString::fromLatin1(pair[1]);
    }
    return key;
}

// Whether two shortcut texts name the same keys, whatever the order of their modifiers.
bool SameShortcut(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QKeySequence first(a, QKeySequence::PortableText);
    const QKeySequence second(b, QKeySequence::PortableText);
    return !first.isEmpty() && first == second;
}

} // namespace

LineEdit::LineEdit(ShortcutsDialog* dialog, QWidget* parent) : QLineEdit(parent), m_dialog(dialog) {}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty())
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    m_dialog->GetShiftCheckBox()->setChecked(modifiers & Qt::ShiftModifier);
    m_dialog->GetCtrlCheckBox()->setChecked(modifiers & Qt::ControlModifier);
    m_dialog->GetAltCheckBox()->setChecked(modifiers & Qt::AltModifier);
    QString text;
    if (m_dialog->GetShiftCheckBox()->isChecked())
        text += QStringLiteral("Shift+");
    if (m_dialog->GetCtrlCheckBox()->isChecked())
        text += QStringLiteral("Ctrl+");
    if (m_dialog->GetAltCheckBox()->isChecked())
        text += QStringLiteral("Alt+");
    text += UnshiftedKey(QKeySequence(event->key()).toString(QKeySequence::PortableText));
    setText(text);
}

ShortcutsDialog::ShortcutsDialog(MainWindow* parent) : QDialog(parent), m_window(parent)
{
    LoadShortcuts();
    setWindowModality(Qt::WindowModal);
    setFixedSize(500, 300);
    setWindowTitle(tr("Define shortcuts"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_list = new QListWidget(this);
    for (const auto& entry : m_copy) {
        if (entry.second.Membership != 0 && entry.second.Membership != 1)
            continue;
        const QString name = GetOperationName(entry.first);
        if (name.isEmpty())
            continue;
        m_rows[m_list->count()] = entry.first;
        m_list->addItem(name);
    }

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->addWidget(m_list, 1);
    auto* column = new QVBoxLayout;
    outer->addLayout(column);

    column->addWidget(new QLabel(tr("Shortcut for selected operation:"), this));
    auto* currentRow = new QHBoxLayout;
    m_current = new QLineEdit(this);
    m_current->setReadOnly(true);
    m_current->setFixedWidth(200);
    m_remove = new QPushButton(tr("Remove"), this);
    currentRow->addWidget(m_current);
    currentRow->addWidget(m_remove);
    column->addLayout(currentRow);

    column->addWidget(new QLabel(tr("Assign new shortcut"), this));
    auto* inputRow = new QHBoxLayout;
    m_input = new LineEdit(this, this);
    m_input->setFixedWidth(200);
    m_input->setFocusPolicy(Qt::StrongFocus);
    m_input->setDragEnabled(true);
    m_input->setEchoMode(QLineEdit::Normal);
    m_assign = new QPushButton(tr("Assign"), this);
    m_assign->setEnabled(false);
    inputRow->addWidget(m_input);
    inputRow->addWidget(m_assign);
    column->addLayout(inputRow);

    m_conflictLabel = new QLabel(tr("New shortcut is already assigned to:"), this);
    column->addWidget(m_conflictLabel);
    m_conflict = new QLineEdit(this);
    m_conflict->setReadOnly(true);
    m_conflict->setMaximumWidth(550);
    column->addWidget(m_conflict);

    auto* boxes = new QHBoxLayout;
    m_alt = new QCheckBox(tr("Alt"), this);
    m_ctrl = new QCheckBox(tr("Ctrl"), this);
    m_shift = new QCheckBox(tr("Shift"), this);
    boxes->addWidget(m_alt);
    boxes->addWidget(m_ctrl);
    boxes->addWidget(m_shift);
    column->addLayout(boxes);

    m_reset = new QPushButton(tr("Reset to default"), this);
    m_ok = new QPushButton(tr("Ok"), this);
    column->addWidget(m_reset);
    column->addWidget(m_ok);
    column->addStretch(1);

    connect(m_list, &QListWidget::currentRowChanged, this, &ShortcutsDialog::ActionListItemClickedSlot);
    connect(m_input, &QLineEdit::textChanged, this, &ShortcutsDialog::AssignLineEditTextChanged);
    connect(m_assign, &QPushButton::clicked, this, &ShortcutsDialog::AssignPushButtonClickedSlot);
    connect(m_remove, &QPushButton::clicked, this, &ShortcutsDialog::RemovePushButtonClickedSlot);
    connect(m_reset, &QPushButton::clicked, this, &ShortcutsDialog::ResetToDefaultPushButtonClickedSlot);
    connect(m_ok, &QPushButton::clicked, this, &ShortcutsDialog::OkPushButtonClickedSlot);
    connect(m_alt, &QCheckBox::clicked, this, &ShortcutsDialog::AltCheckBoxClicked);
    connect(m_ctrl, &QCheckBox::clicked, this, &ShortcutsDialog::CtrlCheckBoxClicked);
    connect(m_shift, &QCheckBox::clicked, this, &ShortcutsDialog::ShiftCheckBoxClicked);

    // Wide enough that the list shows its longest name whole.
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                            m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list) + 4);
    setFixedSize(size().expandedTo(outer->minimumSize()));

    m_input->setFocus();
    m_hasConflict = false;
    m_list->setCurrentRow(0);
}

ShortcutsDialog::~ShortcutsDialog()
{
    // The copy goes back into the settings' existing entries.
    Settings* settings = Settings::GetInstance();
    for (const auto& entry : m_copy) {
        auto it = settings->Shortcuts.find(entry.first);
        if (it != settings->Shortcuts.end())
            it->second.Text = entry.second.Text;
    }
}

void ShortcutsDialog::LoadShortcuts() { m_copy = Settings::GetInstance()->Shortcuts; }

int ShortcutsDialog::IndexOfRow(int row) const
{
    const auto it = m_rows.find(row);
    return it == m_rows.end() ? -1 : it->second;
}

QString ShortcutsDialog::GetOperationName(int index) const
{
    switch (index) {
    case 0:
        return tr("Open model file");
    case 1:
        return tr("Open model file for comparison");
    case 2:
    case 3:
    case 4:
    case 5:
        return tr("Last opened %1").arg(index - 1);
    default:
        break;
    }
    if (kUnlisted.count(index) != 0 || m_window == nullptr)
        return QString();
    for (const auto& entry : m_window->GetShortcutActions()) {
        if (entry.second == index)
            return entry.first->text();
    }
    return QString();
}

void ShortcutsDialog::ActionListItemClickedSlot(int row)
{
    const int index = IndexOfRow(row);
    if (index < 0)
        return;
    const auto it = m_copy.find(index);
    m_current->setText(it != m_copy.end() ? it->second.Text : QString());
    m_input->clear();
    m_assign->setEnabled(false);
    m_shift->setChecked(false);
    m_alt->setChecked(false);
    m_ctrl->setChecked(false);
    m_hasConflict = false;
}

void ShortcutsDialog::AssignLineEditTextChanged(const QString& text)
{
    if (text.isEmpty()) {
        m_assign->setEnabled(false);
    } else {
        const bool incomplete = text.lastIndexOf(QLatin1Char('+')) == text.size() - 1 && text.size() > 1;
        m_assign->setEnabled(!incomplete);
        m_conflict->clear();
    }
    if (text.isEmpty())
        return;
    // The same keys in another order are the same shortcut. A text that
    // matches no entry also clears a conflict found for an earlier text.
    m_hasConflict = false;
    m_conflictIndex = -1;
    for (const auto& entry : m_copy) {
        if (SameShortcut(text, entry.second.Text)) {
            m_conflict->setText(GetOperationName(entry.first));
            m_hasConflict = true;
            m_conflictIndex = entry.first;
            break;
        }
    }
}

void ShortcutsDialog::AssignPushButtonClickedSlot()
{
    if (m_input->text().isEmpty())
        return;
    const int index = IndexOfRow(m_list->currentRow());
    const auto it = m_copy.find(index);
    if (index < 0 || it == m_copy.end())
        return;
    const QString text = m_input->text();
    it->second.Text = text;
    m_assign->setEnabled(false);
    m_current->setText(text);
    m_conflict->clear();
    m_input->clear();
    if (m_hasConflict) {
        const auto other = m_copy.find(m_conflictIndex);
        if (other != m_copy.end())
            other->second.Text.clear();
        m_hasConflict = false;
    }
}

void ShortcutsDialog::RemovePushButtonClickedSlot()
{
    const auto it = m_copy.find(IndexOfRow(m_list->currentRow()));
    if (it == m_copy.end())
        return;
    m_current->clear();
    it->second.Text.clear();
    m_hasConflict = false;
}

void ShortcutsDialog::ResetToDefaultPushButtonClickedSlot()
{
    Settings::GetInstance()->ResetShortcuts();
    LoadShortcuts();
    m_hasConflict = false;
    m_list->setCurrentRow(-1);
    m_list->setCurrentRow(0);
}

void ShortcutsDialog::OkPushButtonClickedSlot()
{
    QMessageBox box(QMessageBox::Information, tr("information"),
                    tr("New keyboard shortcuts will work after restarting the program"), QMessageBox::Ok);
    box.exec();
    accept();
}

void ShortcutsDialog::TogglePrefix(const QCheckBox* box, const QString& prefix)
{
    QString text = m_input->text();
    if (box->isChecked()) {
        if (!text.contains(prefix))
            m_input->setText(prefix + text);
    } else if (text.contains(prefix)) {
        text.remove(prefix);
        m_input->setText(text);
    }
}

void ShortcutsDialog::AltCheckBoxClicked() { TogglePrefix(m_alt, QStringLiteral("Alt+")); }
void ShortcutsDialog::CtrlCheckBoxClicked() { TogglePrefix(m_ctrl, QStringLiteral("Ctrl+")); }
void ShortcutsDialog::ShiftCheckBoxClicked() { TogglePrefix(m_shift, QStringLiteral("Shift+")); }

} // namespace App
} // namespace Vreo
