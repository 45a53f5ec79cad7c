#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Vreo {
namespace Components {

// Tells what the model analysis found and lets the user choose between
// semi-automatic and manual segmentation. Every button accepts the dialog;
// the choice tells which one was pressed.
class AnalyseSemiProDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice { kCancel = 0, kAutomatic = 1, kManual = 2 };

    // mode: the model's segmentation state.
    AnalyseSemiProDialog(int mode, QWidget* parent);

    int GetChoice() const { return m_choice; }
    QLabel* GetMessageLabel() const { return m_message; }
    QPushButton* GetAutomaticButton() const { return m_automatic; }
    QPushButton* GetManualButton() const { return m_manual; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void AutomaticModePushButtonClickedSlot();
    void ManualModePushButtonClickedSlot();
    void CancelPushButtonClickedSlot();

private:
    QLabel* m_message = nullptr;
    QPushButton* m_automatic = nullptr;
    QPushButton* m_manual = nullptr;
    QPushButton* m_cancel = nullptr;
    int m_choice = kCancel;
};

} // namespace Components
} // namespace Vreo
