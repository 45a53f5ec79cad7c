// The pages of the anamnesis, item 19, and their savers.
#include "components/widgets/flowlayout.h"
#include "components/widgets/groupbutton.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Builds the pages of the printed item 19 and copies their widgets back to the card. A creator
// typically opens a page with BeginPage, which hands out the frame to fill, adds its widgets,
// closes it with EndPage and only then loads the stored values. The matching saver first asks
// Exists about its node and then writes the widgets to the card. The two share nothing but the
// wizard's members, so a saver reads what the last creator put there. Method names run one behind
// the printed numbers: CreateItem18_4 builds 19.4 under the node Item19_4.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

// A spin box and its unit in one row.
QSpinBox* CountRow(QWidget* section, const char16_t* unit)
{
    // A layout made with the frame as its parent is installed there at once, so the section must
    // not have a layout yet.
    auto* row = new QHBoxLayout(section);
    // Keeps Qt's default range of 0 to 99, which bounds the months and years counted with it.
    auto* spin = new QSpinBox(section);
    row->addWidget(spin, 0);
    // The stretch of 5000 against 0 gives the spare width to the unit, so that it stands right
    // beside a spin box of its own natural size.
    row->addWidget(new QLabel(Label(unit), section), 5000);
    return spin;
}

// N is taken from both arrays, so a label list longer or shorter than the member array does not
// compile. The boxes are stored in label order, and the flag lists of 19.6 and 19.7 rely on that.
template <size_t N>
void CheckBoxRow(QWidget* section, const char16_t* const (&labels)[N], std::array<QCheckBox*, N>& boxes)
{
    auto* row = new FlowLayout(section);
    for (size_t i = 0; i < N; ++i) {
        boxes[i] = new QCheckBox(Label(labels[i]), section);
        row->addWidget(boxes[i]);
    }
}

} // namespace

QWidget* RusianCardWizard::CreateItem18(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    // BeginPage sets section, the frame in which the sub-pages are built, while the returned page
    // is the outer widget that EndPage and the caller need.
    QWidget* page = BeginPage(Item19, parent, Label(u"19. АНАМНЕЗ"), &section);
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(CreateItem18_1(section));
    layout->addWidget(CreateItem18_2(section));
    layout->addWidget(CreateItem18_3(section));
    layout->addWidget(CreateItem18_4(section));
    layout->addWidget(CreateItem18_5(section));
    layout->addWidget(CreateItem18_6(section));
    layout->addWidget(CreateItem18_7(section));
    layout->addWidget(CreateItem18_8(section));
    layout->addWidget(CreateItem18_9(section));
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveItem18()
{
    // Without a page for item 19 no sub-saver is reached from here, so a sub-page standing by
    // itself has to be saved through its own method. Each sub-saver checks its own node again.
    if (!Exists(Item19))
        return;
    SaveItem18_1();
    SaveItem18_2();
    SaveItem18_3();
    SaveItem18_4();
    SaveItem18_5();
    SaveItem18_6();
    SaveItem18_7();
    SaveItem18_8();
    SaveItem18_9();
}

QWidget* RusianCardWizard::CreateItem18_1(QWidget* parent)
{
    // Four separate boxes: the first ticked one is stored.
    RussianGroupBox* section = nullptr;
    QWidget* page =
        BeginPage(Item19_1, parent, Label(u"19.1. Нарушение здоровья матери - триместр беременности:"), &section);
    auto* row = new FlowLayout(section);
    // The list outlives a page. Without the clear a second build would leave eight entries, four
    // of them from the earlier page, and both LoadChoice and ChoiceValue are given the whole list.
    Item18_1CheckBoxes.clear();
    for (const char16_t* label : {u"I", u"II", u"III", u"нет"}) {
        auto* box = new QCheckBox(Label(label), section);
        row->addWidget(box);
        Item18_1CheckBoxes.push_back(box);
    }
    EndPage(page);
    LoadChoice(Item18_1CheckBoxes, card->MotherHealthTrimester);
    return page;
}

void RusianCardWizard::SaveItem18_1()
{
    if (Exists(Item19_1))
        card->MotherHealthTrimester = ChoiceValue(Item18_1CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem18_2(QWidget* parent)
{
    // CreateChoicePage takes the node, title, labels, the list for the boxes and the stored value,
    // so building and loading are one call here. SaveItem18_2 reads the choice from the same list.
    return CreateChoicePage(Item19_2, parent, u"19.2. Рожден:", {u"в срок", u"недоношен"}, Item18_2CheckBoxes,
                            card->BirthTerm);
}

void RusianCardWizard::SaveItem18_2()
{
    if (Exists(Item19_2))
        card->BirthTerm = ChoiceValue(Item18_2CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem18_3(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_3, parent, Label(u"19.3. Вид вскармливания:"), &section);
    auto* row = new FlowLayout(section);
    auto* group = new GroupButton(page);
    Item18_3CheckBoxes.clear();
    const char16_t* const labels[] = {u"естественное", u"искусственное c", u"смешанное"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(Label(labels[i]), section);
        group->addButton(box);
        Item18_3CheckBoxes.push_back(box);
        row->addWidget(box);
        // The month belongs to the second box, so the spin box and its unit are added before the
        // third one and the row reads "искусственное c", the month, "мес", "смешанное".
        if (i == 1) {
            Item18_3MonthsSpinBox = new QSpinBox(section);
            row->addWidget(Item18_3MonthsSpinBox);
            row->addWidget(new QLabel(Label(u"мес"), section));
        }
    }
    EndPage(page);
    LoadChoice(Item18_3CheckBoxes, card->FeedingType);
    // Loaded whatever feeding type is stored, and saved the same way: choosing "естественное" does
    // not clear a month entered earlier.
    Item18_3MonthsSpinBox->setValue(card->ArtificialFeedingFromMonth);
    return page;
}

void RusianCardWizard::SaveItem18_3()
{
    if (!Exists(Item19_3))
        return;
    card->FeedingType = ChoiceValue(Item18_3CheckBoxes);
    card->ArtificialFeedingFromMonth = Item18_3MonthsSpinBox->value();
}

QWidget* RusianCardWizard::CreateItem18_4(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_4, parent, Label(u"19.4. Начало прорез. первых временных зубов:"), &section);
    // The unit is months here and years in 19.5; the card stores the bare number, so changing a
    // unit would change the meaning of stored cards.
    Item18_4SpinBox = CountRow(section, u"мес");
    EndPage(page);
    Item18_4SpinBox->setValue(card->FirstTeethEruptionMonth);
    return page;
}

void RusianCardWizard::SaveItem18_4()
{
    if (Exists(Item19_4))
        card->FirstTeethEruptionMonth = Item18_4SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem18_5(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_5, parent, Label(u"19.5. Начало смены передних зубов:"), &section);
    Item18_5SpinBox = CountRow(section, u"лет");
    EndPage(page);
    Item18_5SpinBox->setValue(card->FrontTeethChangeYear);
    return page;
}

void RusianCardWizard::SaveItem18_5()
{
    if (Exists(Item19_5))
        card->FrontTeethChangeYear = Item18_5SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem18_6(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_6, parent, Label(u"19.6. Наличие вредных привычек "), &section);
    // The frame is kept as well as its boxes, because its own tick is a separate field of the
    // card, HarmfulHabits.
    Item18_6GroupBox = section;
    section->setCheckable(true);
    // The label order must match the flag lists below and in SaveItem18_6: index 1 is "в/губы"
    // here and HabitUpperLipSucking in both of them. A new habit goes into all three at the same
    // place, and the loops to 5 grow with it.
    static const char16_t* const labels[] = {u"сосание пальцев", u"в/губы", u"н/губы", u"языка", u"предметов "};
    CheckBoxRow(section, labels, Item18_6CheckBoxes);
    EndPage(page);
    const RusianCard::RusianCardData& c = *card;
    section->setChecked(c.HarmfulHabits);
    const bool flags[] = {c.HabitFingerSucking, c.HabitUpperLipSucking, c.HabitLowerLipSucking, c.HabitTongueSucking,
                          c.HabitObjectSucking};
    for (int i = 0; i < 5; ++i)
        Item18_6CheckBoxes[i]->setChecked(flags[i]);
    return page;
}

void RusianCardWizard::SaveItem18_6()
{
    if (!Exists(Item19_6))
        return;
    RusianCard::RusianCardData& c = *card;
    // The tick of the frame and the five habits are stored independently, so HarmfulHabits false
    // beside HabitTongueSucking true is a possible result.
    c.HarmfulHabits = Item18_6GroupBox->isChecked();
    // Pointers to the fields let one loop write five separately named members by the index of
    // their box.
    bool* flags[] = {&c.HabitFingerSucking, &c.HabitUpperLipSucking, &c.HabitLowerLipSucking, &c.HabitTongueSucking,
                     &c.HabitObjectSucking};
    for (int i = 0; i < 5; ++i)
        *flags[i] = Item18_6CheckBoxes[i]->isChecked();
}

QWidget* RusianCardWizard::CreateItem18_7(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(
        Item19_7, parent,
        Label(u"19.7. Наличие врожденных аномалий развития челюстно-лицевой области: у родственников"), &section);
    Item18_7GroupBox = section;
    section->setCheckable(true);
    // Parents, brothers, sisters, other relatives: the loader's flags and those of SaveItem18_7
    // follow this order, and index 2 means the sisters in each.
    static const char16_t* const labels[] = {u"родителей", u"братьев", u"сестер", u"др. родственников."};
    CheckBoxRow(section, labels, Item18_7CheckBoxes);
    EndPage(page);
    const RusianCard::RusianCardData& c = *card;
    section->setChecked(c.CongenitalAnomalies);
    const bool flags[] = {c.CongenitalAnomaliesParents, c.CongenitalAnomaliesBrothers, c.CongenitalAnomaliesSisters,
                          c.CongenitalAnomaliesOtherRelatives};
    for (int i = 0; i < 4; ++i)
        Item18_7CheckBoxes[i]->setChecked(flags[i]);
    return page;
}

void RusianCardWizard::SaveItem18_7()
{
    if (!Exists(Item19_7))
        return;
    RusianCard::RusianCardData& c = *card;
    c.CongenitalAnomalies = Item18_7GroupBox->isChecked();
    bool* flags[] = {&c.CongenitalAnomaliesParents, &c.CongenitalAnomaliesBrothers, &c.CongenitalAnomaliesSisters,
                     &c.CongenitalAnomaliesOtherRelatives};
    for (int i = 0; i < 4; ++i)
        *flags[i] = Item18_7CheckBoxes[i]->isChecked();
}

namespace {

// Gives loader and saver one common order: element i belongs to past[i] and
// Item18_8PastCheckBoxes[i] in CreateItem18_8. Index 12, the allergy, is also used there by
// number, so a disease inserted before it shifts that index. The pointers lead into c and are
// valid only as long as it is.
std::array<bool*, 13> PastFlags(RusianCard::RusianCardData& c)
{
    return {&c.PastDiseaseDyspepsia, &c.PastDiseaseRickets,      &c.PastDiseaseChickenpox, &c.PastDiseaseHepatitis,
            &c.PastDiseaseDiphtheria, &c.PastDiseaseMumps,       &c.PastDiseaseMeasles,    &c.PastDiseaseRubella,
            &c.PastDiseaseScarletFever, &c.PastDiseaseTrauma,    &c.PastDiseaseEnt,        &c.PastDiseaseLocomotor,
            &c.PastDiseaseAllergy};
}

// The same pairing for concomitant[i] and its boxes. The grid in CreateItem18_8 picks them by
// number too, so a change of order here has to be followed there.
std::array<bool*, 7> ConcomitantFlags(RusianCard::RusianCardData& c)
{
    return {&c.PastDiseaseEndocrine, &c.PastDiseaseDigestive,         &c.PastDiseaseHeart,
            &c.PastDiseaseNervous,   &c.PastDiseaseImmunodeficiency, &c.PastDiseaseMultipleCaries,
            &c.PastDiseasePeriodontopathy};
}

} // namespace

QWidget* RusianCardWizard::CreateItem18_8(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_8, parent, Label(u"19.8. Перенесенные и сопутствующие заболевания"), &section);
    Item18_8GroupBox = section;
    section->setCheckable(true);
    static const char16_t* const past[] = {u"Диспепсия", u"Рахит", u"Ветряная оспа", u"Гепатит", u"Дифтерия",
                                           u"Инф. паротит", u"Корь", u"Краснуха", u"Скарлатина", u"Травма",
                                           u"Заболевания ЛОР органов", u"Заболевания опорно-дв. аппарата",
                                           u"Аллергия"};
    static const char16_t* const concomitant[] = {u"Эндокринные заболевания", u"Болезни ЖКТ, печени, почек",
                                                  u"Болезни сердца", u"Заболевания нервной системы",
                                                  u"Иммунодефицит", u"Множественный кариес", u"Пародонтопатия"};
    // The boxes are made on the section in list order. The grids below then move them to the left
    // or right block, so a box's place on the page does not depend on its index.
    for (int i = 0; i < 13; ++i)
        Item18_8PastCheckBoxes[i] = new QCheckBox(Label(past[i]), section);
    Item18_8AllergyEdit = new QLineEdit(section);
    for (int i = 0; i < 7; ++i)
        Item18_8ConcomitantCheckBoxes[i] = new QCheckBox(Label(concomitant[i]), section);
    Item18_8OtherGroupBox = new RussianGroupBox(Label(u"Прочие"), section);
    Item18_8OtherGroupBox->setCheckable(true);
    auto* otherLayout = new QVBoxLayout(Item18_8OtherGroupBox);
    Item18_8OtherTextEdit = new QTextEdit(Item18_8OtherGroupBox);
    otherLayout->addWidget(Item18_8OtherTextEdit);
    QLineEdit* allergyEdit = Item18_8AllergyEdit;
    // The lambda holds its own copy of the pointer, so it stays with the edit of its own page even
    // after a rebuild puts a new one in the member. With the box as context, the connection ends
    // when the box is destroyed.
    connect(Item18_8PastCheckBoxes[12], &QCheckBox::clicked, Item18_8PastCheckBoxes[12],
            [allergyEdit](bool checked) { allergyEdit->setEnabled(checked); });

    // Two blocks of columns, the second under the first where the page is too narrow for both.
    auto* left = new QWidget(section);
    auto* right = new QWidget(section);
    auto* grid = new QGridLayout(left);
    auto* rightGrid = new QGridLayout(right);
    for (QGridLayout* block : {grid, rightGrid})
        block->setContentsMargins(0, 0, 0, 0);
    // Past diseases 0 to 7 fill the first column; 8 to 11 go on at the top of the second, where
    // four concomitant ones take rows 4 to 7.
    for (int row = 0; row < 8; ++row)
        grid->addWidget(Item18_8PastCheckBoxes[row], row, 0);
    grid->addWidget(Item18_8PastCheckBoxes[8], 0, 1);
    grid->addWidget(Item18_8PastCheckBoxes[9], 1, 1);
    grid->addWidget(Item18_8PastCheckBoxes[10], 2, 1);
    grid->addWidget(Item18_8PastCheckBoxes[11], 3, 1);
    grid->addWidget(Item18_8ConcomitantCheckBoxes[6], 4, 1);
    grid->addWidget(Item18_8ConcomitantCheckBoxes[0], 5, 1);
    grid->addWidget(Item18_8ConcomitantCheckBoxes[1], 6, 1);
    grid->addWidget(Item18_8ConcomitantCheckBoxes[2], 7, 1);
    // Three columns let row 3 hold the allergy box in the first and its edit across the other two;
    // the remaining rows span all three. The frame "Прочие" covers rows 4 to 7, which gives this
    // block eight rows like the left one.
    rightGrid->addWidget(Item18_8ConcomitantCheckBoxes[3], 0, 0, 1, 3);
    rightGrid->addWidget(Item18_8ConcomitantCheckBoxes[4], 1, 0, 1, 3);
    rightGrid->addWidget(Item18_8ConcomitantCheckBoxes[5], 2, 0, 1, 3);
    rightGrid->addWidget(Item18_8PastCheckBoxes[12], 3, 0);
    rightGrid->addWidget(Item18_8AllergyEdit, 3, 1, 1, 2);
    rightGrid->addWidget(Item18_8OtherGroupBox, 4, 0, 4, 3);
    auto* blocks = new FlowLayout(section);
    blocks->addWidget(left);
    blocks->addWidget(right);
    EndPage(page);

    RusianCard::RusianCardData& c = *card;
    section->setChecked(c.PastDiseases);
    const auto pastFlags = PastFlags(c);
    for (int i = 0; i < 13; ++i)
        Item18_8PastCheckBoxes[i]->setChecked(*pastFlags[i]);
    Item18_8AllergyEdit->setText(QString::fromStdWString(c.PastDiseasesText));
    const auto concomitantFlags = ConcomitantFlags(c);
    for (int i = 0; i < 7; ++i)
        Item18_8ConcomitantCheckBoxes[i]->setChecked(*concomitantFlags[i]);
    Item18_8OtherGroupBox->setChecked(c.PastDiseasesOther);
    Item18_8OtherTextEdit->setPlainText(QString::fromStdWString(c.PastDiseasesOtherText));
    return page;
}

void RusianCardWizard::SaveItem18_8()
{
    if (!Exists(Item19_8))
        return;
    RusianCard::RusianCardData& c = *card;
    c.PastDiseases = Item18_8GroupBox->isChecked();
    const auto pastFlags = PastFlags(c);
    // Walks the same index as the loader, so box 3 goes back to PastDiseaseHepatitis, the field it
    // was ticked from.
    for (int i = 0; i < 13; ++i)
        *pastFlags[i] = Item18_8PastCheckBoxes[i]->isChecked();
    // Stored whether or not the allergy box is ticked; the text is not cleared by unticking alone.
    c.PastDiseasesText = Item18_8AllergyEdit->text().toStdWString();
    const auto concomitantFlags = ConcomitantFlags(c);
    for (int i = 0; i < 7; ++i)
        *concomitantFlags[i] = Item18_8ConcomitantCheckBoxes[i]->isChecked();
    c.PastDiseasesOther = Item18_8OtherGroupBox->isChecked();
    // toPlainText leaves out any formatting pasted into the edit, but keeps the line breaks.
    c.PastDiseasesOtherText = Item18_8OtherTextEdit->toPlainText().toStdWString();
}

QWidget* RusianCardWizard::CreateItem18_9(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_9, parent, Label(u"19.9. Проводилось ранее ортодонтическое лечение "), &section);
    Item18_9GroupBox = section;
    section->setCheckable(true);
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(CreateItem18_9_1(section));
    layout->addWidget(CreateItem18_9_2(section));
    EndPage(page);
    section->setChecked(card->PreviousTreatment);
    return page;
}

void RusianCardWizard::SaveItem18_9()
{
    if (!Exists(Item19_9))
        return;
    // Duration and appliance are saved after this even when the tick is off, so they are not lost
    // with it.
    card->PreviousTreatment = Item18_9GroupBox->isChecked();
    SaveItem18_9_1();
    SaveItem18_9_2();
}

QWidget* RusianCardWizard::CreateItem18_9_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item19_9_1, parent, Label(u"19.9.1 Длительность лечения"), &section);
    Item18_9_1GroupBox = section;
    Item18_9_1SpinBox = CountRow(section, u"лет");
    EndPage(page);
    Item18_9_1SpinBox->setValue(card->PreviousTreatmentYears);
    // Enabled from the stored flag and not from the frame of 19.9, so the page follows the card
    // even where that frame is not around it. The years are loaded in either case.
    section->setEnabled(card->PreviousTreatment);
    return page;
}

void RusianCardWizard::SaveItem18_9_1()
{
    if (Exists(Item19_9_1))
        card->PreviousTreatmentYears = Item18_9_1SpinBox->value();
}

QWidget* RusianCardWizard::CreateItem18_9_2(QWidget* parent)
{
    QWidget* page = CreateChoicePage(Item19_9_2, parent, u"19.9.2. Вид аппаратуры ", {u"съемная", u"несъемная"},
                                     Item18_9_2CheckBoxes, card->PreviousApplianceType);
    // CreateChoicePage does not hand back its frame, so it is found as the parent of the first
    // box. That needs at least one label, and boxes that are direct children of the frame:
    // static_cast checks nothing, and a widget put in between would be taken for a
    // RussianGroupBox.
    Item18_9_2GroupBox = static_cast<RussianGroupBox*>(Item18_9_2CheckBoxes.front()->parentWidget());
    Item18_9_2GroupBox->setEnabled(card->PreviousTreatment);
    return page;
}

void RusianCardWizard::SaveItem18_9_2()
{
    if (Exists(Item19_9_2))
        card->PreviousApplianceType = ChoiceValue(Item18_9_2CheckBoxes);
}

} // namespace Components
} // namespace Vreo
