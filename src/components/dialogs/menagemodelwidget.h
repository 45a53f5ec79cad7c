#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

class YesNoDialog;

// Renames, reorders and removes the models of a study. The first model stays
// in place: it can be renamed, never moved or removed.
class MenageModelWidget : public QDialog
{
    Q_OBJECT

public:
    MenageModelWidget(Studies::Study* study, QWidget* parent);

    void SetStudy(Studies::Study* study);
    // One entry per model: "Model <letter> - <name>".
    void RefreshList();

    QLineEdit* GetNameEdit() const { return m_name; }
    QListWidget* GetList() const { return m_list; }
    QPushButton* GetRenameButton() const { return m_rename; }
    QPushButton* GetRemoveButton() const { return m_remove; }
    QPushButton* GetUpButton() const { return m_up; }
    QPushButton* GetDownButton() const { return m_down; }
    YesNoDialog* GetConfirmation() const { return m_confirmation; }

public slots:
    void SaveClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void SelectOnClick(int row);
    void RemoveClickedSlot();
    void RemoveClickedSlotStep2();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DisableButtons();
    int ModelCount() const;

    Studies::Study* m_study = nullptr; // not owned
    YesNoDialog* m_confirmation = nullptr;
    QLineEdit* m_name;
    QPushButton* m_rename;
    QListWidget* m_list;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
};

} // namespace Components
} // namespace Vreo
