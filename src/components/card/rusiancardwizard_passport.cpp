// The pages of the passport items 1 to 18 and their savers.
#include "components/widgets/groupbutton.h"
#include "components/widgets/nullabledateedit.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "rusiancard/rusiancarddata.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Converts one way for loading; the savers go back with toStdWString. The two must stay a matched
// pair, or a text would change by being opened and saved.
QString Text(const std::wstring& text) { return QString::fromStdWString(text); }

// No length is passed, so fromUtf16 reads up to the terminating zero. That suits the u"..."
// literals used here; a buffer without a final zero would be read past its end.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

// Two columns: the labels on the left, the line edits on the right.
void LabelledEdits(QWidget* section, std::initializer_list<const char16_t*> labels,
                   std::initializer_list<QLineEdit**> edits)
{
    // Constructing the layout on the section installs it there, so the section must come in
    // without a layout. The inner columns have no parent until addLayout hands them to the row.
    auto* row = new QHBoxLayout(section);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    // A label and its edit are tied only by position: the first label stands beside the first
    // edit, and so on. Nothing compares the lengths of the two lists, so a caller that adds a
    // label must add an edit at the same place.
    for (const char16_t* label : labels)
        left->addWidget(new QLabel(Label(label), section));
    // The list holds addresses of the caller's pointers, so creating an edit here also fills the
    // wizard's member. The members are valid only after this call, which is why callers set texts
    // afterwards. The section owns the edits.
    for (QLineEdit** edit : edits) {
        *edit = new QLineEdit(section);
        right->addWidget(*edit);
    }
    row->addLayout(left);
    row->addLayout(right);
}

} // namespace

// The number in the method name runs one behind the page id and the printed item number:
// CreateItem0 builds page Item1 under the title "1.", and CreateItem17 builds Item18. The item
// creators share one pattern: BeginPage returns the page and passes back, through its last
// argument, the section to fill; the widgets are created and kept in members; then the card's
// values are put into them.
QWidget* RusianCardWizard::CreateItem0(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item1, parent, Label(u"1. Дата заполнения медицинской карты"), &section);
    auto* row = new QHBoxLayout(section);
    row->addWidget(new QLabel(Label(u"Дата заполнения медицинской карты"), section), 0);
    Item0DateEdit = new QDateEdit(section);
    Item0DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Item0DateEdit->setCalendarPopup(true);
    row->addWidget(Item0DateEdit, 1);
    // This page adds its own stretch where its neighbours call EndPage. The cast is unchecked, so
    // it relies on BeginPage giving the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    Item0DateEdit->setDate(card->FillDate);
    return page;
}

// The savers mirror the creators and use the same page id. When Exists denies the page, its widget
// members can't be relied on, so the saver leaves the card's values as they were.
void RusianCardWizard::SaveItem0()
{
    // A disabled editor also leaves FillDate alone. isEnabled is false too when a parent widget is
    // disabled, not just when the editor itself is.
    if (Exists(Item1) && Item0DateEdit->isEnabled())
        card->FillDate = Item0DateEdit->date();
}

QWidget* RusianCardWizard::CreateItem1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item2, parent, Label(u"2. Фамилия, имя, отчество"), &section);
    auto* row = new QHBoxLayout(section);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    for (const char16_t* label : {u"Фамилия", u"Имя", u"Отчество"})
        left->addWidget(new QLabel(Label(label), section));
    for (QLineEdit** edit : {&Item1SurnameEdit, &Item1FirstNameEdit, &Item1PatronymicEdit}) {
        *edit = new QLineEdit(section);
        right->addWidget(*edit);
    }
    row->addLayout(left, 0);
    // With stretch 0 against 5000 the label column keeps its natural width and the edits take the
    // spare width of the row.
    row->addLayout(right, 5000);
    EndPage(page);
    // The three edits are filled by name, not by position, so the label order above and the edit
    // order in the loop must both stay surname, first name, patronymic for the right text to stand
    // beside each label.
    Item1SurnameEdit->setText(Text(card->Surname));
    Item1FirstNameEdit->setText(Text(card->FirstName));
    Item1PatronymicEdit->setText(Text(card->Patronymic));
    QWidget::setTabOrder(Item1SurnameEdit, Item1FirstNameEdit);
    QWidget::setTabOrder(Item1FirstNameEdit, Item1PatronymicEdit);
    QWidget::setTabOrder(Item1PatronymicEdit, Item1SurnameEdit);
    return page;
}

void RusianCardWizard::SaveItem1()
{
    if (!Exists(Item2))
        return;
    card->FirstName = Item1FirstNameEdit->text().toStdWString();
    card->Surname = Item1SurnameEdit->text().toStdWString();
    card->Patronymic = Item1PatronymicEdit->text().toStdWString();
    // The title is built from the card, not from the edits, so it has to follow the three
    // assignments; placed before them it would show the previous name. The two separating spaces
    // are added even when a name part is empty.
    setWindowTitle(Label(u"МЕДИЦИНСКАЯ КАРТА - ") + Text(card->Surname) + QLatin1Char(' ') + Text(card->FirstName) +
                   QLatin1Char(' ') + Text(card->Patronymic));
}

QWidget* RusianCardWizard::CreateItem2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item3, parent, Label(u"3. Пол:"), &section);
    auto* column = new QVBoxLayout(section);
    std::vector<QCheckBox*> boxes;
    // MakeChoiceRow fills boxes, and the lines below take them by index, so the order of the
    // labels decides which member stands for which code. Adding or moving a label means changing
    // those indexes and the saver too.
    Item2ButtonGroup = MakeChoiceRow(page, section, column, {u"муж. - 1", u"жен. - 2"}, boxes);
    Item2CheckBox1 = boxes[0];
    Item2CheckBox2 = boxes[1];
    EndPage(page);
    LoadChoice(boxes, card->Sex);
    return page;
}

void RusianCardWizard::SaveItem2()
{
    if (!Exists(Item3))
        return;
    // With no box checked the result is 0, meaning no choice. The second box is tested first: only
    // the first checked gives 1, the second checked gives 2 whatever the first says.
    card->Sex = Item2CheckBox2->isChecked() ? 2 : Item2CheckBox1->isChecked() ? 1 : 0;
}

QWidget* RusianCardWizard::CreateItem3(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item4, parent, Label(u"4. Дата рождения:"), &section);
    auto* column = new QVBoxLayout(section);
    Item3DateEdit = new NullableDateEdit(section);
    Item3DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Item3DateEdit->setCalendarPopup(true);
    column->addWidget(Item3DateEdit);
    EndPage(page);
    qDebug().noquote() << card->BirthDate.toString(QStringLiteral("yyyy-MM-dd"));
    // The date goes in through SetNullableDate and comes back through NullableDate in SaveItem3.
    // Load and save must keep to this pair instead of the plain setDate and date.
    Item3DateEdit->SetNullableDate(card->BirthDate);
    return page;
}

void RusianCardWizard::SaveItem3()
{
    if (!Exists(Item4))
        return;
    // The editor is asked for two dates: date() goes only to the debug output, while the value of
    // NullableDate() is the one stored in the card.
    const QDate shown = Item3DateEdit->date();
    const QDate stored = Item3DateEdit->NullableDate();
    qDebug().noquote() << shown.toString(QStringLiteral("yyyy-MM-dd"));
    qDebug().noquote() << stored.toString(QStringLiteral("yyyy-MM-dd"));
    card->BirthDate = stored;
}

// One list serves both loading and saving of the address, so the two directions can't drift apart.
// The order must match the labels in CreateItem4: index 0 is the region, index 7 the phone. The
// pointers lead into the current card, so take them afresh for each use, as both callers do, and
// don't keep them past a change of card.
std::array<std::wstring*, 8> RusianCardWizard::RegistrationFields()
{
    return {&card->RegistrationRegion, &card->RegistrationDistrict, &card->RegistrationCity,
            &card->RegistrationSettlement, &card->RegistrationStreet, &card->RegistrationHouse,
            &card->RegistrationApartment, &card->RegistrationPhone};
}

QWidget* RusianCardWizard::CreateItem4(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item5, parent, Label(u"5. Место регистрации:"), &section);
    auto* row = new QHBoxLayout(section);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    // The label order is the field order of RegistrationFields. Swapping two labels alone would
    // make the user type, say, the city into the district field, with no error anywhere.
    for (const char16_t* label : {u"субъект Российской Федерации ", u"район", u"город", u"населенный пункт", u"улица",
                                  u"дом", u"квартира", u"тел"})
        left->addWidget(new QLabel(Label(label), section));
    // The loop variable is a reference to the pointer, so the assignment fills the member array.
    // With a plain copy the array would keep its old pointers and the setText loop below would use
    // them.
    for (QLineEdit*& edit : Item4LineEdits) {
        edit = new QLineEdit(section);
        right->addWidget(edit);
    }
    row->addLayout(left, 0);
    row->addLayout(right, 5000);
    EndPage(page);
    const std::array<std::wstring*, 8> fields = RegistrationFields();
    // The count comes from the field list, so Item4LineEdits needs at least as many entries, here
    // 8. A new address field needs a label, an array slot and an entry in RegistrationFields
    // together.
    for (size_t i = 0; i < fields.size(); ++i)
        Item4LineEdits[i]->setText(Text(*fields[i]));
    return page;
}

void RusianCardWizard::SaveItem4()
{
    if (!Exists(Item5))
        return;
    const std::array<std::wstring*, 8> fields = RegistrationFields();
    // Writing through the pointers changes the card directly; there is no separate step that
    // copies the array back.
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = Item4LineEdits[i]->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem5(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item6, parent, Label(u"6. Местность:"), &section);
    Item5GroupBox = section;
    auto* column = new QVBoxLayout(section);
    std::vector<QCheckBox*> boxes;
    Item5ButtonGroup = MakeChoiceRow(page, section, column, {u"городская - 1", u"сельская - 2"}, boxes);
    Item5CheckBox1 = boxes[0];
    Item5CheckBox2 = boxes[1];
    EndPage(page);
    LoadChoice(boxes, card->Locality);
    return page;
}

void RusianCardWizard::SaveItem5()
{
    // The boxes are listed in the order in which they were created, because the result depends on
    // position: the second box checked stores 2.
    if (Exists(Item6))
        card->Locality = ChoiceValue({Item5CheckBox1, Item5CheckBox2});
}

namespace {

// The marital status codes of the three boxes; code 2 has no box.
constexpr int kMaritalCodes[3] = {1, 3, 4};

} // namespace

QWidget* RusianCardWizard::CreateItem6(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item7, parent, Label(u"7. Семейное положение:"), &section);
    Item6GroupBox = section;
    auto* column = new QVBoxLayout(section);
    std::vector<QCheckBox*> boxes;
    Item6ButtonGroup = MakeChoiceRow(page, section, column,
                                     {u"состоит в зарегистрированном браке – 1",
                                      u"не состоит в зарегистрированном браке – 2", u"нет сведений – 3"},
                                     boxes);
    Item6CheckBox1 = boxes[0];
    Item6CheckBox2 = boxes[1];
    Item6CheckBox3 = boxes[2];
    EndPage(page);
    // The codes aren't consecutive, so the position of a box can't serve as its code and the table
    // translates. A stored 3 checks the second box and a stored 4 the third; a stored 0 matches no
    // entry and leaves the boxes unchecked.
    for (int i = 0; i < 3; ++i)
        boxes[i]->setChecked(card->MaritalStatus == kMaritalCodes[i]);
    return page;
}

void RusianCardWizard::SaveItem6()
{
    if (!Exists(Item7))
        return;
    const int box = ChoiceValue({Item6CheckBox1, Item6CheckBox2, Item6CheckBox3});
    // ChoiceValue counts boxes from 1 and gives 0 for none. The test for 0 keeps the index from
    // becoming -1. With the second box checked, box is 2, the index is 1 and the card gets 3.
    card->MaritalStatus = box == 0 ? 0 : kMaritalCodes[box - 1];
}

QWidget* RusianCardWizard::CreateItem7(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item8, parent, Label(u"8. Образование:"), &section);
    Item7GroupBox = section;
    auto* column = new QVBoxLayout(section);
    Item7ProfessionalGroupBox = new RussianGroupBox(Label(u"профессиональное:"), section);
    Item7GeneralGroupBox = new RussianGroupBox(Label(u"общее:"), section);
    column->addWidget(Item7ProfessionalGroupBox);
    column->addWidget(Item7GeneralGroupBox);
    // One choice across both frames.
    Item7ButtonGroup = new GroupButton(page);
    // The position in this table is the stored code: the first row is 1 and the last is 9, across
    // both frames. A row moved or inserted in the middle would change the meaning of education
    // codes already saved. The first member only says which frame shows the box.
    const std::pair<RussianGroupBox*, const char16_t*> levels[9] = {
        {Item7ProfessionalGroupBox, u"высшее – 1"},
        {Item7ProfessionalGroupBox, u"неполное высшее – 2"},
        {Item7ProfessionalGroupBox, u"среднее – 3"},
        {Item7ProfessionalGroupBox, u"начальное – 4"},
        {Item7GeneralGroupBox, u"среднее (полное) – 5"},
        {Item7GeneralGroupBox, u"основное – 6"},
        {Item7GeneralGroupBox, u"начальное – 7"},
        {Item7GeneralGroupBox, u"не имеет начального образования – 8"},
        {Item7GeneralGroupBox, u"неизвестно – 9"}};
    // The results look dropped, but each constructor installs the layout on its frame, which then
    // owns it. This must come before the loop, where level.first->layout() would otherwise return
    // null.
    new QVBoxLayout(Item7ProfessionalGroupBox);
    new QVBoxLayout(Item7GeneralGroupBox);
    // The vector is a member and the loop appends to it. Without clearing, building the page a
    // second time would leave the old pointers in front and shift every new box by nine places.
    Item7CheckBoxes.clear();
    for (const auto& level : levels) {
        auto* box = new QCheckBox(Label(level.second), level.first);
        level.first->layout()->addWidget(box);
        Item7ButtonGroup->addButton(box);
        Item7CheckBoxes.push_back(box);
    }
    EndPage(page);
    LoadChoice(Item7CheckBoxes, card->Education);
    return page;
}

void RusianCardWizard::SaveItem7()
{
    if (Exists(Item8))
        card->Education = ChoiceValue(Item7CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem8(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item9, parent, Label(u"9. Занятость:"), &section);
    Item8GroupBox = section;
    auto* column = new QVBoxLayout(section);
    // The boxes go straight into the member vector, since SaveItem8 needs the whole row and not
    // single named boxes. Their order gives the code, from 1 for the first label to 6 for the
    // last.
    Item8ButtonGroup = MakeChoiceRow(page, section, column,
                                     {u"работает – 1", u"проходит военную службу или приравненную к ней службу – 2",
                                      u"пенсионер(ка) – 3", u"студент(ка) – 4", u"не работает – 5", u"прочие – 6"},
                                     Item8CheckBoxes);
    EndPage(page);
    LoadChoice(Item8CheckBoxes, card->Employment);
    return page;
}

void RusianCardWizard::SaveItem8()
{
    if (Exists(Item9))
        card->Employment = ChoiceValue(Item8CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem9(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item10, parent, Label(u"10. Место работы, должность:"), &section);
    Item9GroupBox = section;
    auto* column = new QVBoxLayout(section);
    Item9LineEdit = new QLineEdit(section);
    column->addWidget(Item9LineEdit);
    EndPage(page);
    Item9LineEdit->setText(Text(card->Workplace));
    return page;
}

void RusianCardWizard::SaveItem9()
{
    if (Exists(Item10))
        card->Workplace = Item9LineEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem10(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item11, parent, Label(u"11. Полис ОМС:"), &section);
    // The edits exist only once LabelledEdits has run, so the texts are set below it. The order of
    // the two addresses must follow the two labels.
    LabelledEdits(section, {u"серия:", u"№:"}, {&Item10SeriesEdit, &Item10NumberEdit});
    EndPage(page);
    Item10SeriesEdit->setText(Text(card->InsurancePolicySeries));
    Item10NumberEdit->setText(Text(card->InsurancePolicyNumber));
    return page;
}

void RusianCardWizard::SaveItem10()
{
    if (!Exists(Item11))
        return;
    card->InsurancePolicySeries = Item10SeriesEdit->text().toStdWString();
    card->InsurancePolicyNumber = Item10NumberEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem11(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item12, parent, Label(u"12. СНИЛС"), &section);
    auto* layout = new QVBoxLayout(section);
    Item11Edit = new QLineEdit(section);
    layout->addWidget(Item11Edit);
    EndPage(page);
    Item11Edit->setText(Text(card->Snils));
    return page;
}

void RusianCardWizard::SaveItem11()
{
    if (Exists(Item12))
        card->Snils = Item11Edit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem12(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item13, parent, Label(u"13. Наименование страховой медицинской организации"), &section);
    auto* layout = new QVBoxLayout(section);
    Item12Edit = new QLineEdit(section);
    layout->addWidget(Item12Edit);
    EndPage(page);
    Item12Edit->setText(Text(card->InsurerName));
    return page;
}

void RusianCardWizard::SaveItem12()
{
    if (Exists(Item13))
        card->InsurerName = Item12Edit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem13(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item14, parent, Label(u"14. Документ, удостоверяющий личность:"), &section);
    // The same position rule applies to three rows: series, number, issuer. The addresses must
    // stay in that order, or a text would appear beside the wrong label.
    LabelledEdits(section, {u"серия", u"№", u"выдан"}, {&Item13SeriesEdit, &Item13NumberEdit, &Item13IssuedByEdit});
    EndPage(page);
    Item13SeriesEdit->setText(Text(card->IdDocumentSeries));
    Item13NumberEdit->setText(Text(card->IdDocumentNumber));
    Item13IssuedByEdit->setText(Text(card->IdDocumentIssuedBy));
    return page;
}

void RusianCardWizard::SaveItem13()
{
    if (!Exists(Item14))
        return;
    card->IdDocumentSeries = Item13SeriesEdit->text().toStdWString();
    card->IdDocumentNumber = Item13NumberEdit->text().toStdWString();
    card->IdDocumentIssuedBy = Item13IssuedByEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem14(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item15, parent, Label(u"15. Вид оплаты:"), &section);
    auto* column = new QVBoxLayout(section);
    Item14ButtonGroup = MakeChoiceRow(page, section, column,
                                      {u"ОМС – 1", u"бюджет – 2", u"платные услуги – 3", u"в т.ч. ДМС – 4", u"другое – 5"},
                                      Item14CheckBoxes);
    EndPage(page);
    LoadChoice(Item14CheckBoxes, card->PaymentType);
    return page;
}

void RusianCardWizard::SaveItem14()
{
    if (Exists(Item15))
        card->PaymentType = ChoiceValue(Item14CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem15(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item16, parent, Label(u"16. Код категории льготы"), &section);
    auto* layout = new QVBoxLayout(section);
    // The caption of the field is the title of an inner frame, so the edit belongs to that frame
    // and its layout, and the frame in turn is placed in the section.
    auto* code = new RussianGroupBox(Label(u"Код:"), section);
    auto* codeLayout = new QVBoxLayout(code);
    Item15Edit = new QLineEdit(code);
    codeLayout->addWidget(Item15Edit);
    layout->addWidget(code);
    EndPage(page);
    Item15Edit->setText(Text(card->BenefitCategoryCode));
    return page;
}

void RusianCardWizard::SaveItem15()
{
    if (Exists(Item16))
        card->BenefitCategoryCode = Item15Edit->text().toStdWString();
}

// 17: referral.

void RusianCardWizard::FillDentalIcd10Codes(QComboBox* combo)
{
    // The place in this list is a stored value: SaveItem16_1 writes the combo's index to the card
    // and CreateItem16_1 sets it again. Entry 0 is the neutral prompt, K00.0 is 1 and K01.0 is 11.
    // New codes belong at the end, since one inserted earlier shifts the index of those after it.
    // Entry 0 must remain the prompt, because the change handler returns to it.
    static const char16_t* const kCodes[] = {
        u"Выбрать",
        u"K00.0 Адентия",
        u"K00.1 Сверхкомплектные зубы",
        u"K00.2 Аномалии размеров и формы зубов",
        u"K00.3 Крапчатые зубы",
        u"K00.4 Нарушения формирования зубов",
        u"K00.5 Наследственные нарушения структуры зуба, не классифицированные в других рубриках",
        u"K00.6 Нарушения прорезывания зубов",
        u"K00.7 Синдром прорезывания зубов",
        u"K00.8 Другие нарушения развития зубов",
        u"K00.9 Нарушение развития зубов неуточненное",
        u"K01.0 Ретенированные зубы",
        u"K01.1 Импактные зубы",
        u"K07.0 Основные аномалии размеров челюстей",
        u"K07.1 Аномалии челюстно-черепных соотношений",
        u"K07.2 Аномалии соотношений зубных дуг",
        u"K07.3 Аномалии положения зубов",
        u"K07.4 Аномалия прикуса неуточненная",
        u"K07.5 Челюстно-лицевые аномалии функционального происхождения",
        u"K07.6 Болезни височно-нижнечелюстного сустава",
        u"K07.8 Другие челюстно-лицевые аномалии",
        u"K07.9 Челюстно-лицевая аномалия неуточненная",
    };
    // Clearing first lets a combo be filled again without doubling its entries.
    combo->clear();
    for (const char16_t* code : kCodes)
        combo->addItem(Label(code));
    // The field is as wide as the page gives; its list shows the longest code whole.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Together with the policy above, this makes the closed field ask for room for about 12
    // characters, so the long diagnosis names don't force the page wide.
    combo->setMinimumContentsLength(12);
    // The width is measured from the entries, so this has to follow the loop. The frame is counted
    // for both sides: a column hint of 600 with a frame of 1 gives 602.
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth());
}

QWidget* RusianCardWizard::CreateItem16(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page =
        BeginPage(Item17, parent, Label(u"17. Диагноз, установленный направившей медицинской организацией"), &section);
    Item16GroupBox = section;
    section->setCheckable(true);
    auto* layout = new QVBoxLayout(section);
    auto* diagnosis = new QLabel(Label(u"Диагноз, установленный направившей медицинской организацией:"), section);
    diagnosis->setWordWrap(true);
    layout->addWidget(diagnosis);
    // The two parts are pages with ids of their own, Item17_1 and Item17_2, nested in this
    // section. Each creator loads its own values, so only the check mark of the section is left to
    // load here.
    layout->addWidget(CreateItem16_1(section));
    layout->addWidget(CreateItem16_2(section));
    EndPage(page);
    section->setChecked(card->ReferralDiagnosisGiven);
    return page;
}

void RusianCardWizard::SaveItem16()
{
    if (!Exists(Item17))
        return;
    // The parts are saved whether or not the section is checked, so unchecking it doesn't erase
    // the diagnosis texts from the card. Each part tests its own page id again.
    card->ReferralDiagnosisGiven = Item16GroupBox->isChecked();
    SaveItem16_1();
    SaveItem16_2();
}

QWidget* RusianCardWizard::CreateItem16_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item17_1, parent, Label(u"17.1. основного заболевания:"), &section);
    auto* layout = new QVBoxLayout(section);
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(Label(u"код по МКБ-10"), section), 0);
    Item16_1CodeComboBox = new QComboBox(section);
    row->addWidget(Item16_1CodeComboBox, 5000);
    layout->addLayout(row);
    Item16_1TextEdit = new QTextEdit(section);
    layout->addWidget(Item16_1TextEdit, 5000);
    // The list is filled before the signal is connected. Adding the first entry to an empty combo
    // moves its index from -1 to 0 and emits currentIndexChanged, which could otherwise put the
    // prompt's text into the diagnosis.
    FillDentalIcd10Codes(Item16_1CodeComboBox);
    connect(Item16_1CodeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RusianCardWizard::Item16FromMedicalOrganizationCodeComboBoxChanged);
    EndPage(page);
    Item16_1TextEdit->setPlainText(Text(card->ReferralMainDiagnosis));
    Item16_1CodeComboBox->setCurrentIndex(card->ReferralMainDiagnosisCode);
    return page;
}

void RusianCardWizard::SaveItem16_1()
{
    if (!Exists(Item17_1))
        return;
    card->ReferralMainDiagnosis = Item16_1TextEdit->toPlainText().toStdWString();
    // After a pick has been handled the combo is back at 0, so the picked code is then found in
    // the diagnosis text and not in this index.
    card->ReferralMainDiagnosisCode = Item16_1CodeComboBox->currentIndex();
}

// Turns the combo into a text inserter: the picked entry is added as a new line at the end of the
// diagnosis, and the combo returns to its prompt. With the text "A" and K00.0 picked, the text
// becomes "A", a line break, and the full K00.0 entry. An empty text gets the line break too, so
// the entry then stands on the second line.
void RusianCardWizard::Item16FromMedicalOrganizationCodeComboBoxChanged(int)
{
    // The flag is a member of the wizard, so any other code that sets it silences this handler as
    // well. The remaining tests stop a signal that arrives while there is no text edit or no page
    // to write to.
    if (pageSwapGuard || Item16_1TextEdit == nullptr || !Exists(Item17_1))
        return;
    // Returning the combo to 0 emits the same signal again, before setCurrentIndex returns.
    // Without the flag that nested call would add the prompt itself as another line.
    pageSwapGuard = true;
    Item16_1TextEdit->setPlainText(Item16_1TextEdit->toPlainText() + QLatin1Char('\n') +
                                   Item16_1CodeComboBox->currentText());
    // The text is read before this line, since currentText changes with the index. Going back to 0
    // also lets the user pick the same code twice in a row, because the signal comes only when the
    // index changes.
    Item16_1CodeComboBox->setCurrentIndex(0);
    pageSwapGuard = false;
}

QWidget* RusianCardWizard::CreateItem16_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item17_2, parent, Label(u"17.2. осложнения основного заболевания:"), &section);
    auto* layout = new QVBoxLayout(section);
    Item16_2TextEdit = new QTextEdit(section);
    layout->addWidget(Item16_2TextEdit);
    EndPage(page);
    // The text is set and read back as plain text, so any formatting in the editor is lost on
    // saving while line breaks are kept.
    Item16_2TextEdit->setPlainText(Text(card->ReferralComplicationDiagnosis));
    return page;
}

void RusianCardWizard::SaveItem16_2()
{
    if (Exists(Item17_2))
        card->ReferralComplicationDiagnosis = Item16_2TextEdit->toPlainText().toStdWString();
}

// 18: complaints.

QWidget* RusianCardWizard::CreateItem17(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item18, parent, Label(u"18. ЖАЛОБЫ"), &section);
    auto* layout = new QVBoxLayout(section);
    // This page has no values of its own. The three parts each load theirs, and SaveItem17 only
    // passes the call on to their savers.
    layout->addWidget(CreateItem17_1(section));
    layout->addWidget(CreateItem17_2(section));
    layout->addWidget(CreateItem17_3(section));
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveItem17()
{
    if (!Exists(Item18))
        return;
    SaveItem17_1();
    SaveItem17_2();
    SaveItem17_3();
}

namespace {

// A page of one check box and the stretch.
QWidget* CheckBoxPage(QWidget* parent, const char16_t* label, QCheckBox** box)
{
    // A bare page without a titled section. It isn't entered in nodePages here, so the caller has
    // to do that, and also has to load the check mark.
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    *box = new QCheckBox(Label(label), page);
    layout->addWidget(*box);
    // An empty widget takes the spare height, which keeps the check box at the top. It's created
    // without a parent, but adding it to the layout makes it a child of the page.
    layout->addWidget(new QWidget(), 5000);
    return page;
}

} // namespace

QWidget* RusianCardWizard::CreateItem17_1(QWidget* parent)
{
    QWidget* page = CheckBoxPage(parent, u"18.1. эстетические", &Item17_1CheckBox);
    // CheckBoxPage works without BeginPage, so the page is entered under its id by hand.
    // SaveItem17_1 asks Exists for this same id.
    nodePages[Item18_1] = page;
    Item17_1CheckBox->setChecked(card->ComplaintsAesthetic);
    return page;
}

void RusianCardWizard::SaveItem17_1()
{
    if (Exists(Item18_1))
        card->ComplaintsAesthetic = Item17_1CheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem17_2(QWidget* parent)
{
    QWidget* page = CheckBoxPage(parent, u"18.2. морфологические", &Item17_2CheckBox);
    nodePages[Item18_2] = page;
    Item17_2CheckBox->setChecked(card->ComplaintsMorphological);
    return page;
}

void RusianCardWizard::SaveItem17_2()
{
    if (Exists(Item18_2))
        card->ComplaintsMorphological = Item17_2CheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem17_3(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item18_3, parent, Label(u"18.3. •функциональные (со слов родителей):"), &section);
    Item17_3GroupBox = section;
    section->setCheckable(true);
    auto* layout = new QVBoxLayout(section);
    // The order is fixed by the index used when loading and saving: 0 lips, 1 mouth breathing, 2
    // swallowing, 3 bruxism. A new entry here also needs the loop bound, the member array and both
    // of those places changed.
    const char16_t* const first[] = {u"несмыкание губ", u"ротовое дыхание", u"инфантильное глотание", u"бруксизм"};
    for (int i = 0; i < 4; ++i) {
        Item17_3CheckBoxes[i] = new QCheckBox(Label(first[i]), section);
        layout->addWidget(Item17_3CheckBoxes[i]);
    }
    Item17_3SpeechGroupBox = new RussianGroupBox(Label(u"нарушения произношения звуков речи"), section);
    // The frame's own check mark is a value: it holds whether the speech disorder is present,
    // while the edit inside holds its description. The shift frame below works the same way with
    // its two directions.
    Item17_3SpeechGroupBox->setCheckable(true);
    auto* speechRow = new QHBoxLayout(Item17_3SpeechGroupBox);
    Item17_3SpeechEdit = new QLineEdit(Item17_3SpeechGroupBox);
    speechRow->addWidget(Item17_3SpeechEdit, 5000);
    layout->addWidget(Item17_3SpeechGroupBox);
    Item17_3ChewingCheckBox = new QCheckBox(Label(u"вялое жевание"), section);
    layout->addWidget(Item17_3ChewingCheckBox);
    Item17_3ShiftGroupBox = new RussianGroupBox(Label(u"привычное смещение н/ч "), section);
    Item17_3ShiftGroupBox->setCheckable(true);
    auto* shiftRow = new QHBoxLayout(Item17_3ShiftGroupBox);
    Item17_3ShiftForwardCheckBox = new QCheckBox(Label(u"вперед"), Item17_3ShiftGroupBox);
    Item17_3ShiftSidewaysCheckBox = new QCheckBox(Label(u"в сторону"), Item17_3ShiftGroupBox);
    shiftRow->addWidget(Item17_3ShiftForwardCheckBox, 0);
    // The large stretch on the second box takes the spare width, so the two directions stand side
    // by side instead of spreading over the row.
    shiftRow->addWidget(Item17_3ShiftSidewaysCheckBox, 5000);
    layout->addWidget(Item17_3ShiftGroupBox);
    Item17_3TmjCheckBox = new QCheckBox(Label(u"нарушения функции ВНЧС"), section);
    layout->addWidget(Item17_3TmjCheckBox);

    auto* extraRow = new QHBoxLayout();
    // The extra row belongs to the page and not to the section, so it stands below the checkable
    // frame and isn't part of it. Its text is loaded and saved apart from the section's check
    // mark.
    extraRow->addWidget(new QLabel(Label(u"Дополнительно:"), page));
    Item17_3ExtraEdit = new QLineEdit(page);
    extraRow->addWidget(Item17_3ExtraEdit);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(extraRow);
    EndPage(page);

    // The const reference makes sure that loading only reads the card; an assignment in the wrong
    // direction wouldn't compile.
    const RusianCard::RusianCardData& c = *card;
    section->setChecked(c.ComplaintsFunctional);
    Item17_3CheckBoxes[0]->setChecked(c.FunctionalLipIncompetence);
    Item17_3CheckBoxes[1]->setChecked(c.FunctionalMouthBreathing);
    Item17_3CheckBoxes[2]->setChecked(c.FunctionalInfantileSwallowing);
    Item17_3CheckBoxes[3]->setChecked(c.FunctionalBruxism);
    Item17_3SpeechGroupBox->setChecked(c.FunctionalSpeechDisorder);
    Item17_3SpeechEdit->setText(Text(c.FunctionalSpeechDisorderText));
    Item17_3ChewingCheckBox->setChecked(c.FunctionalSluggishChewing);
    Item17_3ShiftGroupBox->setChecked(c.FunctionalMandibleShift);
    Item17_3ShiftForwardCheckBox->setChecked(c.FunctionalMandibleShiftForward);
    Item17_3ShiftSidewaysCheckBox->setChecked(c.FunctionalMandibleShiftSideways);
    Item17_3TmjCheckBox->setChecked(c.FunctionalTmjDisorder);
    Item17_3ExtraEdit->setText(Text(c.FunctionalComplaintsExtra));
    return page;
}

void RusianCardWizard::SaveItem17_3()
{
    if (!Exists(Item18_3))
        return;
    // A reference, not a copy, so the assignments change the wizard's card at once. They must
    // cover the same fields as the loading lines in CreateItem17_3; a field present in only one of
    // the two places would be shown but not kept, or the reverse.
    RusianCard::RusianCardData& c = *card;
    c.ComplaintsFunctional = Item17_3GroupBox->isChecked();
    c.FunctionalLipIncompetence = Item17_3CheckBoxes[0]->isChecked();
    c.FunctionalMouthBreathing = Item17_3CheckBoxes[1]->isChecked();
    c.FunctionalInfantileSwallowing = Item17_3CheckBoxes[2]->isChecked();
    c.FunctionalBruxism = Item17_3CheckBoxes[3]->isChecked();
    // Flags and details are stored independently. An unchecked frame still saves its text or
    // directions, so a false flag may stand beside a filled text, and readers of the card must
    // look at the flag first.
    c.FunctionalSpeechDisorder = Item17_3SpeechGroupBox->isChecked();
    c.FunctionalSpeechDisorderText = Item17_3SpeechEdit->text().toStdWString();
    c.FunctionalSluggishChewing = Item17_3ChewingCheckBox->isChecked();
    c.FunctionalMandibleShift = Item17_3ShiftGroupBox->isChecked();
    // The two directions are separate flags and not one choice, so both can be true at once.
    c.FunctionalMandibleShiftForward = Item17_3ShiftForwardCheckBox->isChecked();
    c.FunctionalMandibleShiftSideways = Item17_3ShiftSidewaysCheckBox->isChecked();
    c.FunctionalTmjDisorder = Item17_3TmjCheckBox->isChecked();
    c.FunctionalComplaintsExtra = Item17_3ExtraEdit->text().toStdWString();
}

} // namespace Components
} // namespace Vreo
