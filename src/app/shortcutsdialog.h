#pragma once

#include "applicationsettings/settings.h"

#include <QDialog>
#include <QLineEdit>

#include <map>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace Vreo {
namespace App {

class MainWindow;
class ShortcutsDialog;

// The shortcut input: a key press becomes the shortcut text; nothing can be typed.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    LineEdit(ShortcutsDialog* dialog, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShortcutsDialog* m_dialog = nullptr;
};

// Lists the operations that can have a keyboard shortcut; the user assigns,
// moves or removes one. The dialog works on a copy of the settings' entries,
// written back into the settings when the dialog is destroyed.
class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutsDialog(MainWindow* parent);
    ~ShortcutsDialog() override;

    // The dialog's name of an operation; empty for one it does not list.
    QString GetOperationName(int index) const;
    void LoadShortcuts();

    // Read access for the input and the program's own checks.
    QCheckBox* GetAltCheckBox() const { return m_alt; }
    QCheckBox* GetCtrlCheckBox() const { return m_ctrl; }
    QCheckBox* GetShiftCheckBox() const { return m_shift; }
    QListWidget* GetList() const { return m_list; }
    LineEdit* GetInput() const { return m_input; }
    QLineEdit* GetCurrentField() const { return m_current; }
    QLineEdit* GetConflictField() const { return m_conflict; }
    QPushButton* GetAssignButton() const { return m_assign; }
    QPushButton* GetRemoveButton() const { return m_remove; }
    QPushButton* GetResetButton() const { return m_reset; }
    QPushButton* GetOkButton() const { return m_ok; }
    const std::map<int, ApplicationSettings::Settings::Shortcut>& GetCopy() const { return m_copy; }
    // The list row's shortcut index; -1 for a row the dialog does not know.
    int IndexOfRow(int row) const;

public slots:
    void ActionListItemClickedSlot(int row);
    void AssignLineEditTextChanged(const QString& text);
    void AssignPushButtonClickedSlot();
    void RemovePushButtonClickedSlot();
    void ResetToDefaultPushButtonClickedSlot();
    void OkPushButtonClickedSlot();
    void AltCheckBoxClicked();
    void CtrlCheckBoxClicked();
    void ShiftCheckBoxClicked();

private:
    // Adds or removes the modifier prefix as its box was just clicked.
    void TogglePrefix(const QCheckBox* box, const QString& prefix);

    MainWindow* m_window = nullptr;
    std::map<int, ApplicationSettings::Settings::Shortcut> m_copy;
    std::map<int, int> m_rows; // list row -> shortcut index
    QListWidget* m_list = nullptr;
    QLineEdit* m_current = nullptr;
    QPushButton* m_remove = nullptr;
    LineEdit* m_input = nullptr;
    QPushButton* m_assign = nullptr;
    QLabel* m_conflictLabel = nullptr;
    QLineEdit* m_conflict = nullptr;
    QCheckBox* m_alt = nullptr;
    QCheckBox* m_ctrl = nullptr;
    QCheckBox* m_shift = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_hasConflict = false;
    int m_conflictIndex = -1;
};

} // namespace App
} // namespace Vreo
