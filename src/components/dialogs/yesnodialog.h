#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Vreo {
namespace Components {

// A yes/no question with a title. Yes accepts the dialog; No and the window's
// close button reject it.
class YesNoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit YesNoDialog(QWidget* parent);

    // Sets the title and question; the dialog becomes as wide as the question plus 100, and 100 high.
    void SetQuestion(const QString& title, const QString& question);
    // 0 yes, 1 no or not answered.
    int GetAnswer() const { return m_answer; }
    QPushButton* GetYesButton() const { return m_yes; }
    QPushButton* GetNoButton() const { return m_no; }

    // A bold heading above a centred row of two buttons, the layout of the question dialogs.
    static void LayOutQuestion(QDialog* dialog, QLabel* heading, QPushButton* first, QPushButton* second);

public slots:
    void YesClickedSlot();
    void NoClickedSlot();

private:
    QLabel* m_question = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    int m_answer = 1;
};

} // namespace Components
} // namespace Vreo
