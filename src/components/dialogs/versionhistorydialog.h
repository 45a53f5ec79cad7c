#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace Vreo {
namespace Components {

// The changes of every released version, newest first, in a read-only view.
class VersionHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VersionHistoryDialog(QWidget* parent);

    QTextEdit* GetTextView() const { return m_text; }
    QPushButton* GetOkButton() const { return m_ok; }

    // The whole list as one plain text, in the current language.
    static QString HistoryText();

public slots:
    void OkPushButtonClickedSlot();

private:
    QTextEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace Components
} // namespace Vreo
