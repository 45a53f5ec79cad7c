// The closing items of the card: additional methods, clinical diagnosis, treatment
// plan, informed consent with their savers, and the diary.
#include "components/widgets/nullabledateedit.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russianjurnalpicture.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Builds the closing pages of the card and copies their inputs back into it. A Create method makes
// the page, keeps its editors in members and fills them from the shared card; the matching Save
// method reads those members, so Create has to run first. A saver asks Exists about the node of
// its page and otherwise leaves the card as it was. Method and member numbers run one behind the
// nodes: CreateItem23 and SaveItem23 belong to Item24. The two pages with a single text edit come
// from BeginFullPage, the others from BeginPage and EndPage.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

QString Text(const std::wstring& text) { return QString::fromStdWString(text); }

// A page of one frame and no filler: the frame takes the page's height.
QWidget* BeginFullPage(QWidget* parent, const QString& title, RussianGroupBox** section)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    *section = new RussianGroupBox(title, page);
    layout->addWidget(*section);
    return page;
}

} // namespace

QWidget* RusianCardWizard::CreateItem23(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginFullPage(parent, Label(u"24.  ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ"), &section);
    // BeginFullPage is not told the node, so the page has to be entered here. The key must be the
    // node that SaveItem23 passes to Exists.
    nodePages[Item24] = page;
    auto* layout = new QVBoxLayout(section);
    auto* inner = new RussianGroupBox(QString(), section);
    auto* innerLayout = new QVBoxLayout(inner);
    Item23TextEdit = new QTextEdit(inner);
    innerLayout->addWidget(Item23TextEdit);
    layout->addWidget(inner);
    // Loaded as plain text and read back with toPlainText, so a "<" or "&" typed by the doctor
    // stays a character and is not taken for markup.
    Item23TextEdit->setPlainText(Text(card->AdditionalExaminations));
    return page;
}

void RusianCardWizard::SaveItem23()
{
    if (Exists(Item24))
        card->AdditionalExaminations = Item23TextEdit->toPlainText().toStdWString();
}

QWidget* RusianCardWizard::CreateItem24(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item25, parent, Label(u"25. Клинический диагноз"), &section);
    auto* layout = new QVBoxLayout(section);
    auto* main = new RussianGroupBox(Label(u"Основного заболевания"), section);
    auto* mainLayout = new QVBoxLayout(main);
    Item24CodeComboBox = new QComboBox(main);
    Item24MainTextEdit = new QTextEdit(main);
    mainLayout->addWidget(Item24CodeComboBox, 5000);
    mainLayout->addWidget(Item24MainTextEdit, 0);
    auto* concomitant = new RussianGroupBox(Label(u"Сопутствующие заболевания"), section);
    auto* concomitantLayout = new QVBoxLayout(concomitant);
    Item24ConcomitantTextEdit = new QTextEdit(concomitant);
    concomitantLayout->addWidget(Item24ConcomitantTextEdit);
    layout->addWidget(main);
    layout->addWidget(concomitant);
    // The list is filled before the signal is connected, so the index change caused by the first
    // entry does not reach the slot. It must also come before setCurrentIndex below, since an
    // index can be selected only once its entry is there.
    FillDentalIcd10Codes(Item24CodeComboBox);
    connect(Item24CodeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RusianCardWizard::Item24CodeComboBoxChanged);
    EndPage(page);
    Item24MainTextEdit->setPlainText(Text(card->ClinicalDiagnosisMain));
    Item24ConcomitantTextEdit->setPlainText(Text(card->ClinicalDiagnosisConcomitant));
    // The card holds the position in the list, not the code itself, so reordering the list changes
    // what stored cards mean. An index outside the list leaves the box with no selection, and
    // SaveItem24 then writes -1.
    Item24CodeComboBox->setCurrentIndex(card->ClinicalDiagnosisCode);
    return page;
}

void RusianCardWizard::SaveItem24()
{
    if (!Exists(Item25))
        return;
    card->ClinicalDiagnosisMain = Item24MainTextEdit->toPlainText().toStdWString();
    card->ClinicalDiagnosisConcomitant = Item24ConcomitantTextEdit->toPlainText().toStdWString();
    card->ClinicalDiagnosisCode = Item24CodeComboBox->currentIndex();
}

// Nothing happens at the moment of change; SaveItem24 reads the chosen index from the box.
void RusianCardWizard::Item24CodeComboBoxChanged(int) {}

QWidget* RusianCardWizard::CreateItem25(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginFullPage(parent, Label(u"26. План лечения"), &section);
    // As with Item24, the page is entered by hand because BeginFullPage takes no node; SaveItem25
    // asks for this same key.
    nodePages[Item26] = page;
    auto* layout = new QVBoxLayout(section);
    Item25TextEdit = new QTextEdit(section);
    layout->addWidget(Item25TextEdit);
    Item25TextEdit->setPlainText(Text(card->TreatmentPlan));
    return page;
}

void RusianCardWizard::SaveItem25()
{
    if (Exists(Item26))
        card->TreatmentPlan = Item25TextEdit->toPlainText().toStdWString();
}

QWidget* RusianCardWizard::CreateItem26(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item27, parent, Label(u"28. Информированное добровольное согласие"), &section);
    auto* layout = new QVBoxLayout(section);
    auto* question = new QLabel(
        Label(u"пациента на медицинское вмешательство или отказ от медицинского вмешательства получен(о):"), section);
    question->setWordWrap(true);
    layout->addWidget(question);
    Item26ConsentCheckBox = new QCheckBox(Label(u"Получено согласие"), section);
    Item26RefusalCheckBox = new QCheckBox(Label(u"Получен отказ"), section);
    Item26DateEdit = new NullableDateEdit(section);
    Item26DateEdit->setCalendarPopup(true);
    Item26DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Item26TimeEdit = new QTimeEdit(section);
    Item26TimeEdit->setCalendarPopup(true);
    for (QWidget* input : std::initializer_list<QWidget*>{Item26ConsentCheckBox, Item26RefusalCheckBox, Item26DateEdit,
                                                          Item26TimeEdit})
        layout->addWidget(input);
    EndPage(page);
    // The stored moment is split between two editors, and SaveItem26 joins them again. Its
    // validity alone decides whether they start filled or blank.
    const QDateTime consent = card->ConsentDateTime;
    // No consent date yet: both editors blank, and null stored while the date is not set.
    if (consent.isValid()) {
        Item26TimeEdit->setTime(consent.time());
    } else {
        // Qt shows the special text in place of the value only while the editor stands at its
        // minimum, so the next line must move it there. The text is set in this branch only, so a
        // stored consent at 00:00 still shows its time.
        Item26TimeEdit->setSpecialValueText(QStringLiteral(" "));
        Item26TimeEdit->setTime(Item26TimeEdit->minimumTime());
    }
    Item26DateEdit->SetNullableDate(consent.isValid() ? consent.date() : QDate());
    // Consent and refusal are two separate flags in the card, loaded and saved independently of
    // each other.
    Item26ConsentCheckBox->setChecked(card->ConsentGiven);
    Item26RefusalCheckBox->setChecked(card->ConsentRefused);
    return page;
}

void RusianCardWizard::SaveItem26()
{
    if (!Exists(Item27))
        return;
    const QDate date = Item26DateEdit->NullableDate();
    // The date decides whether there is a moment at all. 05.03.2020 with 14:30 is stored as that
    // date and time, while a blank date with 14:30 is stored as a null QDateTime and the time is
    // dropped.
    card->ConsentDateTime = date.isValid() ? QDateTime(date, Item26TimeEdit->time()) : QDateTime();
    card->ConsentGiven = Item26ConsentCheckBox->isChecked();
    card->ConsentRefused = Item26RefusalCheckBox->isChecked();
}

// The diary writes the card at each click: no saver.
QWidget* RusianCardWizard::CreateItem28(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item29, parent, Label(u"29. ДНЕВНИК ВРАЧА-ОРТОДОНТА"), &section);
    auto* layout = new QVBoxLayout(section);
    // The picture is given the card itself, which is why no values are loaded here after EndPage.
    Item28JurnalPicture = new RussianJurnalPicture(card, section);
    layout->addWidget(Item28JurnalPicture);
    EndPage(page);
    return page;
}

} // namespace Components
} // namespace Vreo
