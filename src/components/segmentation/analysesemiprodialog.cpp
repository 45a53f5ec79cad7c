/*
 * Offers a choice of segmentation mode and reports it through a number. The constructor builds the
 * widgets, then sets the message and the enabled buttons from the mode; each button slot stores
 * its choice before it accepts the dialog. The exec result alone does not tell Cancel from the
 * other buttons, so callers have to read GetChoice.
 */
#include "components/segmentation/analysesemiprodialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

AnalyseSemiProDialog::AnalyseSemiProDialog(int mode, QWidget* parent) : QDialog(parent)
{
    setFixedSize(500, 100);
    setWindowTitle(tr("Analyse result"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::WindowModal);

    m_message = new QLabel(this);
    m_message->setStyleSheet(QStringLiteral("font: bold"));
    m_message->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 5, 0, 0);
    m_automatic = new QPushButton(tr("Semi automatic segmentation"), row);
    m_manual = new QPushButton(tr("Manual segmentation"), row);
    m_cancel = new QPushButton(tr("Cancel"), row);
    // Fixed size policies keep the buttons at the width of their text, so translations do not
    // stretch the others.
    for (QPushButton* button : {m_automatic, m_manual, m_cancel}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        buttons->addWidget(button, 0, Qt::AlignCenter);
    }
    connect(m_automatic, &QPushButton::clicked, this, &AnalyseSemiProDialog::AutomaticModePushButtonClickedSlot);
    connect(m_manual, &QPushButton::clicked, this, &AnalyseSemiProDialog::ManualModePushButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &AnalyseSemiProDialog::CancelPushButtonClickedSlot);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(m_message, 0, Qt::AlignCenter);
    column->addWidget(row, 0, Qt::AlignTop);

    QString text;
    bool automatic = true;
    bool manual = true;
    // Modes 0, 2 and 4 leave only the manual way open, modes 1 and 3 leave both, and mode 5 leaves
    // just Cancel. Mode 2, for example, sets automatic to false, so the first button is greyed
    // while the second stays usable.
    switch (mode) {
    case 0:
    case 2:
        text = tr("Automatic segmentation is not possible for this model.\nTry manually define teeth contours.");
        automatic = false;
        break;
    case 1:
    case 3:
        text = tr("Choose the mode of segmentation.");
        break;
    case 4:
        text = tr("Teeth are cliped.\n Go to 'Teeth segmentation' to add cones.");
        automatic = false;
        break;
    case 5:
        text = tr("Teeth semgentation is finished!");
        automatic = false;
        manual = false;
        break;
    // Another mode shows an empty message with both ways enabled.
    default:
        break;
    }
    m_message->setText(text);
    m_automatic->setEnabled(automatic);
    m_manual->setEnabled(manual);
}

void AnalyseSemiProDialog::AutomaticModePushButtonClickedSlot()
{
    m_choice = kAutomatic;
    accept();
}

void AnalyseSemiProDialog::ManualModePushButtonClickedSlot()
{
    m_choice = kManual;
    accept();
}

void AnalyseSemiProDialog::CancelPushButtonClickedSlot()
{
    // Also the initial value, so closing the window by its frame or with Escape reads as Cancel.
    m_choice = kCancel;
    accept();
}

} // namespace Components
} // namespace Vreo
