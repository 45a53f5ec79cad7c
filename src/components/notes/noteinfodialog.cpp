/*
 * Builds the form for one note and hands its values back through getters; nothing is stored
 * outside the widgets. Each colour is a radio button with a swatch beside it, and a click on the
 * swatch checks the button through the matching Color slot and Check. The caller sets the values,
 * runs the dialog and reads the getters after it was accepted.
 */
#include "components/notes/noteinfodialog.h"

#include "components/widgets/colorpickwidget.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Start colour of one swatch, and the flag handed to its ColorPickWidget as editable.
struct Swatch
{
    int red, green, blue;
    bool editable;
};

// Entry i belongs to choice i + 1. NotesTabWidget::ChangeNoteActionTriggered repeats the six fixed
// colours in this order, so both tables must change together.
constexpr Swatch kSwatches[NoteInfoDialog::kColorCount] = {
    {255, 0, 0, false},   {0, 255, 0, false},   {0, 0, 255, false},     {255, 255, 0, false},
    {255, 0, 255, false}, {0, 255, 255, false}, {255, 255, 255, true},
};

} // namespace

NoteInfoDialog::NoteInfoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Note information"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(800, 600);
    setMaximumSize(800, 600);

    m_date = new QDateEdit(this);
    // Must precede the next line: calendarWidget() returns null while the calendar popup is off.
    m_date->setCalendarPopup(true);
    m_date->calendarWidget()->setStyleSheet(QStringLiteral("QToolButton{padding:5px;width:-1px;height:-1px;};"));
    m_date->setDate(QDate::currentDate());
    m_header = new QPlainTextEdit(this);
    m_text = new QPlainTextEdit(this);

    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Date"), this), m_date);
    form->addRow(new QLabel(tr("Header"), this), m_header);
    form->addRow(new QLabel(tr("Note"), this), m_text);

    auto* colors = new QHBoxLayout;
    void (NoteInfoDialog::*choose[kColorCount])() = {&NoteInfoDialog::Color1, &NoteInfoDialog::Color2,
                                                     &NoteInfoDialog::Color3, &NoteInfoDialog::Color4,
                                                     &NoteInfoDialog::Color5, &NoteInfoDialog::Color6,
                                                     &NoteInfoDialog::Color7};
    for (int i = 0; i < kColorCount; ++i) {
        // All seven buttons have the dialog as parent, which makes them exclusive: checking one
        // unchecks the others. None starts checked, so GetColor is invalid until a choice is made.
        m_choices[i] = new QRadioButton(this);
        m_choices[i]->setFixedWidth(i == 0 ? 20 : 15);
        m_swatches[i] = new ColorPickWidget(this, kSwatches[i].editable);
        m_swatches[i]->SetColor(kSwatches[i].red, kSwatches[i].green, kSwatches[i].blue);
        connect(m_swatches[i], &ColorPickWidget::clicked, this, choose[i]);
        colors->addWidget(m_choices[i]);
        colors->addWidget(m_swatches[i]);
    }

    m_ok = new QPushButton(QStringLiteral(" %1 ").arg(tr("Ok")), this);
    m_cancel = new QPushButton(QStringLiteral(" %1 ").arg(tr("Cancel")), this);
    m_ok->setFixedWidth(100);
    m_cancel->setFixedWidth(100);
    connect(m_ok, &QPushButton::clicked, this, &NoteInfoDialog::OkClickSlot);
    connect(m_cancel, &QPushButton::clicked, this, &NoteInfoDialog::CancelClickSlot);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(colors);
    layout->addLayout(buttons);
}

void NoteInfoDialog::SetTexts(const QString& header, const QString& text)
{
    m_header->setPlainText(header);
    m_text->setPlainText(text);
}

// QDateEdit ignores an invalid date such as 2023-02-30, and the date shown before stays.
void NoteInfoDialog::SetDate(int year, int month, int day) { m_date->setDate(QDate(year, month, day)); }

// Index 6 is swatch 7, the one editable entry of kSwatches.
void NoteInfoDialog::SetCustomColor(int red, int green, int blue) { m_swatches[6]->SetColor(red, green, blue); }

QString NoteInfoDialog::GetHeader() const { return m_header->toPlainText(); }

QString NoteInfoDialog::GetText() const { return m_text->toPlainText(); }

int NoteInfoDialog::GetYear() const { return m_date->date().year(); }

int NoteInfoDialog::GetMonth() const { return m_date->date().month(); }

int NoteInfoDialog::GetDay() const { return m_date->date().day(); }

QColor NoteInfoDialog::GetColor() const
{
    for (int i = 0; i < kColorCount; ++i) {
        if (m_choices[i]->isChecked())
            return m_swatches[i]->GetColor();
    }
    // Tells the caller that no colour was chosen, which differs from choosing black.
    return QColor();
}

void NoteInfoDialog::OkClickSlot() { accept(); }

void NoteInfoDialog::CancelClickSlot() { reject(); }

// The number counts from 1 and must lie in 1..7; number 7 reaches m_choices[6].
void NoteInfoDialog::Check(int number) { m_choices[number - 1]->setChecked(true); }

void NoteInfoDialog::Color1() { Check(1); }
void NoteInfoDialog::Color2() { Check(2); }
void NoteInfoDialog::Color3() { Check(3); }
void NoteInfoDialog::Color4() { Check(4); }
void NoteInfoDialog::Color5() { Check(5); }
void NoteInfoDialog::Color6() { Check(6); }
void NoteInfoDialog::Color7() { Check(7); }

} // namespace Components
} // namespace Vreo
