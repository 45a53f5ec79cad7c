/*
 * Asks a question with two buttons and also provides the layout that other two-button dialogs can
 * use. SetQuestion fills in the text and the size, so it belongs before the dialog is shown.
 */
#include "components/dialogs/yesnodialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

void YesNoDialog::LayOutQuestion(QDialog* dialog, QLabel* heading, QPushButton* first, QPushButton* second)
{
    heading->setStyleSheet(QStringLiteral("font: bold"));
    heading->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QPushButton* button : {first, second})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* container = new QWidget(dialog);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 5, 0, 0);
    row->addWidget(first, 0, Qt::AlignCenter);
    row->addWidget(second, 0, Qt::AlignCenter);
    // This installs the dialog's main layout, so the dialog must not have one yet.
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(heading, 0, Qt::AlignCenter);
    column->addWidget(container, 0, Qt::AlignTop);
}

YesNoDialog::YesNoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    m_question = new QLabel(this);
    m_yes = new QPushButton(tr("Yes"), this);
    m_no = new QPushButton(tr("No"), this);
    connect(m_yes, &QPushButton::clicked, this, &YesNoDialog::YesClickedSlot);
    connect(m_no, &QPushButton::clicked, this, &YesNoDialog::NoClickedSlot);
    LayOutQuestion(this, m_question, m_yes, m_no);
}

void YesNoDialog::SetQuestion(const QString& title, const QString& question)
{
    m_question->setText(question);
    setWindowTitle(title);
    // The width follows the text: a question 300 pixels wide gives a window of 400 by 100.
    setFixedSize(m_question->fontMetrics().horizontalAdvance(question) + 100, 100);
}

void YesNoDialog::YesClickedSlot()
{
    m_answer = 0;
    accept();
}

// Closing the window bypasses this slot, and the answer then keeps its initial 1, which also means
// no.
void YesNoDialog::NoClickedSlot()
{
    m_answer = 1;
    reject();
}

} // namespace Components
} // namespace Vreo
