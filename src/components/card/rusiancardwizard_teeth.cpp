// The teeth pages (heading, occlusion period, hygiene, the anomaly tables, the
// dental formula with the tooth exchange), and the X-ray pages whose "нет" answers exclude the others.
#include "components/widgets/flowlayout.h"
#include "components/widgets/groupbutton.h"
#include "components/widgets/nullabledateedit.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russiantable.h"
#include "components/card/russiantooth.h"
#include "components/card/russiantoothpicture.h"
#include "rusiancard/rusiancarddata.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Reads up to the terminating zero, so the argument has to be a null-terminated UTF-16 literal
// such as u"нет".
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

} // namespace

// Method and widget names run one behind in their first number: CreateItem20_2 builds the page of
// node Item21_2, titled 21.2. The node constant is what BeginPage, Exists and nodePages take, so
// look a page up by its node and not by the method's name.
QWidget* RusianCardWizard::CreateItem20_2(QWidget* parent)
{
    return CreateHeading(Item21_2, parent, Label(u"21.2. Зубы:"));
}

void RusianCardWizard::SaveItem20_2() { SaveHeading(Item21_2); }

QWidget* RusianCardWizard::CreateItem20_2_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_2_1, parent, Label(u"21.2.1. Окклюзия:"), &section);
    auto* row = new FlowLayout(section);
    // The boxes go into a member list because SaveItem20_2_1 reads the choice from it after this
    // method has returned.
    Item20_2_1ButtonGroup = MakeChoiceRow(page, section, row, {u"молочных зубов", u"смена зубов", u"постоянных зубов"},
                                          Item20_2_1CheckBoxes);
    EndPage(page);
    LoadChoice(Item20_2_1CheckBoxes, card->OcclusionPeriod);
    return page;
}

// Exists is asked first because the boxes come into being with the page; without the page the card
// keeps the period it had.
void RusianCardWizard::SaveItem20_2_1()
{
    if (Exists(Item21_2_1))
        card->OcclusionPeriod = ChoiceValue(Item20_2_1CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem20_2_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_2_2, parent, Label(u"21.2.2. Гигиена полости рта:"), &section);
    auto* row = new FlowLayout(section);
    Item20_2_2ButtonGroup =
        MakeChoiceRow(page, section, row, {u"хорошая", u"удовлетворительная", u"плохая"}, Item20_2_2CheckBoxes);
    EndPage(page);
    LoadChoice(Item20_2_2CheckBoxes, card->OralHygiene);
    return page;
}

void RusianCardWizard::SaveItem20_2_2()
{
    if (Exists(Item21_2_2))
        card->OralHygiene = ChoiceValue(Item20_2_2CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem20_2_3(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // This page is put together without BeginPage and EndPage, so it enters itself in nodePages
    // here, under its own node.
    nodePages[Item21_2_3] = page;
    auto* pageLayout = new QVBoxLayout(page);
    auto* section = new RussianGroupBox(Label(u"21.2.3. Аномалии зубов:"), page);
    auto* layout = new QVBoxLayout(section);
    Item20_2_3UpperTable = new RusianTable(true, section);
    Item20_2_3LowerTable = new RusianTable(false, section);
    layout->addWidget(Item20_2_3UpperTable, 0);
    layout->addWidget(Item20_2_3LowerTable, 0);
    // Both tables get the whole card, here and when storing; the bool given at construction is
    // what tells upper from lower.
    Item20_2_3UpperTable->LoadFromCard(card);
    Item20_2_3LowerTable->LoadFromCard(card);
    // No filler: the frame takes the spare height.
    pageLayout->addWidget(section);
    return page;
}

void RusianCardWizard::SaveItem20_2_3()
{
    if (!Exists(Item21_2_3))
        return;
    Item20_2_3UpperTable->StoreToCard(card);
    Item20_2_3LowerTable->StoreToCard(card);
}

// The cell holds the statuses of one tooth at a time. A choice in the picture raises ChangeTooth,
// which puts the old tooth's letters into the card and fetches the new tooth's; StoreToothStatuses
// does the first half alone for the tooth still in the cell.
QWidget* RusianCardWizard::CreateItem20_2_4(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_2_4, parent, Label(u"21.2.4. Зубная формула"), &section);
    auto* layout = new QVBoxLayout(section);
    Item20_2_4ToothPicture = new RussianToothPicture(card, section);
    // The picture has to exist first, since the cell takes it in its constructor; SetToothCell
    // below then gives the picture its cell. The cell starts on tooth -1, and this method loads no
    // letters into it.
    Item20_2_4Tooth = new RusianTooth(-1, Item20_2_4ToothPicture, section);
    // A direct connection runs ChangeTooth inside the picture's emit, so the letters are already
    // exchanged when the emitting code goes on.
    connect(Item20_2_4ToothPicture, &RussianToothPicture::ChangeTooth, this, &RusianCardWizard::ChangeTooth,
            Qt::DirectConnection);
    Item20_2_4Tooth->SetWizard(this);
    Item20_2_4ToothPicture->SetToothCell(Item20_2_4Tooth);
    layout->addWidget(Item20_2_4ToothPicture, 0);
    layout->addWidget(Item20_2_4Tooth, 0);
    EndPage(page);
    return page;
}

namespace {

// Copies the cell's statuses into the tooth's entries of the card.
void StoreTooth(RusianCard::RusianCardData& card, const RusianTooth& cell, int tooth)
{
    // The position is the row in DentalFormula. A negative one means the number has no row, and
    // the card is then left untouched.
    const int t = RussianToothPicture::ToothPosition(tooth);
    if (t < 0)
        return;
    // Teeth differ in their number of entries, so the card's count for this position sets the
    // limit. It must not exceed the six letters that ChangeTooth passes to the cell.
    for (int i = 0; i < RusianCard::RusianCardData::ToothEntryCount(t); ++i)
        card.DentalFormula[t][i] = cell.GetSurfaceLetters()[i];
}

} // namespace

// Swaps the cell from one tooth to another. The order matters: the old letters must reach the card
// before SetSurfaceLetters replaces them in the cell.
void RusianCardWizard::ChangeTooth(int nTooth)
{
    if (!Exists(Item21_2_4) || Item20_2_4Tooth == nullptr)
        return;
    // After this call GetPreviousTooth names the tooth being left, while the cell still carries
    // that tooth's letters. Going from tooth A to tooth B, the next line therefore stores the
    // letters under A; it relies on SetTooth not touching them.
    Item20_2_4Tooth->SetTooth(nTooth);
    StoreTooth(*card, *Item20_2_4Tooth, Item20_2_4Tooth->GetPreviousTooth());
    const int t = RussianToothPicture::ToothPosition(nTooth);
    if (t >= 0) {
        // Starts as six empty strings, so for a tooth with fewer entries the rest reach the cell
        // empty and no letters of the previous tooth stay behind.
        std::array<std::wstring, 6> letters;
        for (int i = 0; i < RusianCard::RusianCardData::ToothEntryCount(t); ++i)
            letters[i] = card->DentalFormula[t][i];
        Item20_2_4Tooth->SetSurfaceLetters(letters);
    }
    // The picture and the cell are both redrawn at once, with repaint rather than update, after
    // the card and the letters agree again.
    Item20_2_4ToothPicture->repaint();
    Item20_2_4Tooth->repaint();
}

// ChangeTooth stores a tooth only when it is left, so the tooth still in the cell needs this call
// before the card is used; otherwise its latest statuses would be missing from the card.
void RusianCardWizard::StoreToothStatuses()
{
    if (Exists(Item21_2_4) && Item20_2_4Tooth != nullptr)
        StoreTooth(*card, *Item20_2_4Tooth, Item20_2_4Tooth->GetCurrentTooth());
}

// 22: the X-ray examination.

QWidget* RusianCardWizard::CreateItem21(QWidget* parent)
{
    return CreateHeading(Item22, parent, Label(u"22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ "));
}

void RusianCardWizard::SaveItem21() { SaveHeading(Item22); }

int RusianCardWizard::AgeAt(const QDate& date) const
{
    // Calendar years only; with either date unknown there is no age.
    if (!date.isValid() || !card->BirthDate.isValid())
        return 0;
    // The birthday within the year is not looked at: born in December 2010 and examined in January
    // 2020 gives 10. A date before the birth year gives 0, and more than 99 years gives 99. The
    // bounds equal a QSpinBox's default range, so CreateDateRow can show the result unchanged.
    return std::clamp(date.year() - card->BirthDate.year(), 0, 99);
}

// Builds the date and age inputs and hands them back through the two pointers, which the callers
// aim at wizard members so that their save methods can read them. The age is worked out from the
// stored date and not taken from the age kept in the card.
QWidget* RusianCardWizard::CreateDateRow(QWidget* section, NullableDateEdit** date, QSpinBox** age, const QDate& stored)
{
    auto* row = new QWidget(section);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* labels = new QVBoxLayout();
    labels->addWidget(new QLabel(Label(u"дата"), row));
    labels->addWidget(new QLabel(Label(u"возраст"), row));
    auto* inputs = new QVBoxLayout();
    *date = new NullableDateEdit(row);
    (*date)->setCalendarPopup(true);
    (*date)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    *age = new QSpinBox(row);
    (*age)->setReadOnly(true);
    inputs->addWidget(*date);
    inputs->addWidget(*age);
    // The two columns were created without a parent; adding them to the row's layout gives them
    // their owner.
    layout->addLayout(labels);
    layout->addLayout(inputs);
    // An empty widget with a very large stretch takes the spare width, which keeps the labels and
    // inputs together at the left. The layout gives it the row as parent.
    layout->addWidget(new QWidget(), 5000);
    (*date)->SetNullableDate(stored);
    (*age)->setValue(AgeAt(stored));
    return row;
}

// The four subpages get this section as their parent and so appear inside one page, yet each
// passes its own node to BeginPage. That is why each of their save methods can check for its own
// node.
QWidget* RusianCardWizard::CreateItem21_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item22_1, parent, Label(u"22.1. Ортопантомография челюстей"), &section);
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(CreateDateRow(section, &OrthopantomogramDateEdit, &OrthopantomogramAgeSpinBox, card->OpgDate));
    layout->addWidget(CreateItem21_1_1(section));
    layout->addWidget(CreateItem21_1_2(section));
    layout->addWidget(CreateItem21_1_3(section));
    layout->addWidget(CreateItem21_1_4(section));
    EndPage(page);
    return page;
}

// Storing this page stores its four parts too. Each part repeats the check for its own node, so a
// part that is absent leaves its card fields alone.
void RusianCardWizard::SaveItem21_1()
{
    if (!Exists(Item22_1))
        return;
    card->OpgDate = OrthopantomogramDateEdit->NullableDate();
    // The age goes into the card as a number of its own, next to the date it was computed from.
    card->OpgAge = OrthopantomogramAgeSpinBox->value();
    SaveItem21_1_1();
    SaveItem21_1_2();
    SaveItem21_1_3();
    SaveItem21_1_4();
}

QWidget* RusianCardWizard::CreateItem21_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item22_2, parent, Label(u"22.2. ТРГ головы в боковой проекции"), &section);
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(
        CreateDateRow(section, &LateralCephalogramDateEdit, &LateralCephalogramAgeSpinBox, card->LateralCephDate));
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveItem21_2()
{
    if (!Exists(Item22_2))
        return;
    card->LateralCephDate = LateralCephalogramDateEdit->NullableDate();
    card->LateralCephAge = LateralCephalogramAgeSpinBox->value();
}

QWidget* RusianCardWizard::CreateItem21_3(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // Entered by hand, as on page 21.2.3, because BeginPage is not used. Unlike the other two
    // X-ray pages this one keeps a date without an age.
    nodePages[Item22_3] = page;
    auto* pageLayout = new QVBoxLayout(page);
    auto* section = new RussianGroupBox(Label(u"22.3. Телерентгенография головы в прямой проекции"), page);
    pageLayout->addWidget(section);
    auto* row = new QHBoxLayout(section);
    row->addWidget(new QLabel(Label(u"Дата"), section));
    FrontalCephalogramDateEdit = new NullableDateEdit(section);
    FrontalCephalogramDateEdit->setCalendarPopup(true);
    row->addWidget(FrontalCephalogramDateEdit);
    FrontalCephalogramDateEdit->SetNullableDate(card->FrontalCephDate);
    return page;
}

// Shown alone the page stores its date, as the heading of 22 does.
void RusianCardWizard::SaveItem21_3()
{
    if (Exists(Item22_3))
        card->FrontalCephDate = FrontalCephalogramDateEdit->NullableDate();
}

// 22.1.1

QWidget* RusianCardWizard::CreateItem21_1_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item22_1_1, parent, Label(u"22.1.1. Асимметрия развития тел челюстей"), &section);
    auto* row = new FlowLayout(section);
    AsymetryUpCheckBox = new QCheckBox(Label(u"верхний"), section);
    AsymetryDownCheckBox = new QCheckBox(Label(u"нижний"), section);
    AsymetryTMJCheckBox = new QCheckBox(Label(u"ВНЧС"), section);
    AsymetryOkCheckBox = new QCheckBox(Label(u"нет"), section);
    for (QCheckBox* box : {AsymetryUpCheckBox, AsymetryDownCheckBox, AsymetryTMJCheckBox, AsymetryOkCheckBox})
        row->addWidget(box);
    // Connected before the card's values are loaded below, so a box that is ticked by loading
    // already calls its handler. Loading false into a new box changes nothing and emits nothing.
    connect(AsymetryUpCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::AsymetryUpClicked);
    connect(AsymetryDownCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::AsymetryDownClicked);
    connect(AsymetryTMJCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::AsymetryTMJClicked);
    connect(AsymetryOkCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::AsymetryOKClicked);
    EndPage(page);
    AsymetryUpCheckBox->setChecked(card->JawAsymmetryUpper);
    AsymetryDownCheckBox->setChecked(card->JawAsymmetryLower);
    AsymetryTMJCheckBox->setChecked(card->JawAsymmetryTmj);
    AsymetryOkCheckBox->setChecked(card->JawAsymmetryNone);
    return page;
}

void RusianCardWizard::SaveItem21_1_1()
{
    if (!Exists(Item22_1_1))
        return;
    card->JawAsymmetryUpper = AsymetryUpCheckBox->isChecked();
    card->JawAsymmetryLower = AsymetryDownCheckBox->isChecked();
    card->JawAsymmetryTmj = AsymetryTMJCheckBox->isChecked();
    card->JawAsymmetryNone = AsymetryOkCheckBox->isChecked();
}

// Acts only when the box is being ticked. Unticking it leaves "нет" as it is, so all four boxes
// can be off, which stands for a question not yet answered.
void RusianCardWizard::AsymetryUpClicked(int)
{
    Guarded(Item22_1_1, [this] {
        if (AsymetryUpCheckBox->isChecked())
            AsymetryOkCheckBox->setChecked(false);
    });
}

void RusianCardWizard::AsymetryDownClicked(int)
{
    Guarded(Item22_1_1, [this] {
        if (AsymetryDownCheckBox->isChecked())
            AsymetryOkCheckBox->setChecked(false);
    });
}

void RusianCardWizard::AsymetryTMJClicked(int)
{
    Guarded(Item22_1_1, [this] {
        if (AsymetryTMJCheckBox->isChecked())
            AsymetryOkCheckBox->setChecked(false);
    });
}

// The reverse rule: ticking "нет" clears the three findings. Their own handlers see unticked boxes
// and so never clear "нет" again.
void RusianCardWizard::AsymetryOKClicked(int)
{
    Guarded(Item22_1_1, [this] {
        if (AsymetryOkCheckBox->isChecked()) {
            AsymetryDownCheckBox->setChecked(false);
            AsymetryTMJCheckBox->setChecked(false);
            AsymetryUpCheckBox->setChecked(false);
        }
    });
}

// 22.1.2

QWidget* RusianCardWizard::CreateItem21_1_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item22_1_2, parent, Label(u"22.1.2. Врожденная расщелина"), &section);
    auto* layout = new QVBoxLayout(section);
    CleftPalateCheckBox = new QCheckBox(Label(u"нёба"), section);
    CleftProcessGroupBox = new RussianGroupBox(Label(u"альвеолярного отростка"), section);
    // A checkable group box starts out ticked and disables its children while it is unticked, so
    // the sides can be chosen only with the process itself ticked. The card's value is set further
    // down.
    CleftProcessGroupBox->setCheckable(true);
    auto* sides = new FlowLayout(CleftProcessGroupBox);
    CleftRightCheckBox = new QCheckBox(Label(u"правосторонняя"), CleftProcessGroupBox);
    CleftLeftCheckBox = new QCheckBox(Label(u"левосторонняя"), CleftProcessGroupBox);
    CleftBothCheckBox = new QCheckBox(Label(u"двусторонняя"), CleftProcessGroupBox);
    // The group has the page as its parent and goes with it; the layout places the boxes
    // separately.
    auto* sideGroup = new GroupButton(page);
    for (QCheckBox* box : {CleftRightCheckBox, CleftLeftCheckBox, CleftBothCheckBox}) {
        sideGroup->addButton(box);
        sides->addWidget(box);
    }
    CleftOkCheckBox = new QCheckBox(Label(u"нет"), section);
    layout->addWidget(CleftPalateCheckBox);
    layout->addWidget(CleftProcessGroupBox);
    layout->addWidget(CleftOkCheckBox);
    connect(CleftPalateCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::CleftPalateClicked);
    // A group box emits clicked for the user's action and not for setChecked, so loading the card
    // below does not run CleftProcessClicked, while the check boxes do report their loaded changes
    // through stateChanged.
    connect(CleftProcessGroupBox, &QGroupBox::clicked, this, &RusianCardWizard::CleftProcessClicked);
    connect(CleftOkCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::CleftOkClicked);
    EndPage(page);
    CleftOkCheckBox->setChecked(card->CleftNone);
    CleftProcessGroupBox->setChecked(card->CleftAlveolar);
    CleftPalateCheckBox->setChecked(card->CleftPalate);
    CleftRightCheckBox->setChecked(card->CleftRight);
    CleftLeftCheckBox->setChecked(card->CleftLeft);
    CleftBothCheckBox->setChecked(card->CleftBilateral);
    return page;
}

// The side flags are taken as the boxes stand, whether or not the process is ticked, so
// CleftRight, CleftLeft and CleftBilateral have to be read together with CleftAlveolar.
void RusianCardWizard::SaveItem21_1_2()
{
    if (!Exists(Item22_1_2))
        return;
    card->CleftNone = CleftOkCheckBox->isChecked();
    card->CleftAlveolar = CleftProcessGroupBox->isChecked();
    card->CleftPalate = CleftPalateCheckBox->isChecked();
    card->CleftRight = CleftRightCheckBox->isChecked();
    card->CleftLeft = CleftLeftCheckBox->isChecked();
    card->CleftBilateral = CleftBothCheckBox->isChecked();
}

// Palate and process may both be ticked, as neither handler touches the other; each of them
// excludes just "нет".
void RusianCardWizard::CleftPalateClicked(int)
{
    Guarded(Item22_1_2, [this] {
        if (CleftPalateCheckBox->isChecked())
            CleftOkCheckBox->setChecked(false);
    });
}

void RusianCardWizard::CleftProcessClicked(bool)
{
    Guarded(Item22_1_2, [this] {
        if (CleftProcessGroupBox->isChecked())
            CleftOkCheckBox->setChecked(false);
    });
}

void RusianCardWizard::CleftOkClicked(int)
{
    Guarded(Item22_1_2, [this] {
        if (CleftOkCheckBox->isChecked()) {
            CleftPalateCheckBox->setChecked(false);
            // SetChecked is RussianGroupBox's own method, not Qt's setChecked that the loading
            // code uses; keep the two apart when changing this.
            CleftProcessGroupBox->SetChecked(false);
        }
    });
}

// 22.1.3

QWidget* RusianCardWizard::CreateItem21_1_3(QWidget* parent)
{
    // The addresses of the members themselves are passed, not of locals, because
    // DestructionNotPresentClicked reads these members and can run while the helper is still
    // loading the page.
    return CreateTeethAreaPage(Item22_1_3, parent, u"22.1.3. Деструкция костной ткани челюсти в области",
                               &DestructionTeethEdit, &DestructionNotPresentCheckBox,
                               &RusianCardWizard::DestructionNotPresentClicked, card->BoneDestructionNone,
                               card->BoneDestructionTeeth);
}

void RusianCardWizard::SaveItem21_1_3()
{
    if (!Exists(Item22_1_3))
        return;
    card->BoneDestructionNone = DestructionNotPresentCheckBox->isChecked();
    // While "нет" is ticked the rule keeps the edit empty, so the flag goes into the card with an
    // empty text.
    card->BoneDestructionTeeth = DestructionTeethEdit->text().toStdWString();
}

void RusianCardWizard::DestructionNotPresentClicked(int)
{
    Guarded(Item22_1_3, [this] { FollowNotPresent(DestructionNotPresentCheckBox, DestructionTeethEdit); });
}

// 22.1.4

QWidget* RusianCardWizard::CreateItem21_1_4(QWidget* parent)
{
    return CreateTeethAreaPage(Item22_1_4, parent, u"22.1.4. Атрофия костных перегородок в области",
                               &AtrofyAreaTeethEdit, &AtrofyAreaNotPresentCheckBox,
                               &RusianCardWizard::AtrofyAreaNotPresentClicked, card->SeptaAtrophyNone,
                               card->SeptaAtrophyTeeth);
}

// The area of teeth typed as text, or "нет".
QWidget* RusianCardWizard::CreateTeethAreaPage(int node, QWidget* parent, const char16_t* title, QLineEdit** teeth,
                                               QCheckBox** none, void (RusianCardWizard::*rule)(int), bool isNone,
                                               const std::wstring& text)
{
    // Shared by 22.1.3 and 22.1.4. Both widgets must be stored through the pointers before the box
    // is ticked, since the connected rule finds them through the wizard's members.
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(node, parent, Label(title), &section);
    auto* layout = new QVBoxLayout(section);
    auto* row = new QHBoxLayout();
    *teeth = new QLineEdit(section);
    row->addWidget(*teeth);
    row->addWidget(new QLabel(Label(u"зубов"), section));
    layout->addLayout(row);
    *none = new QCheckBox(Label(u"нет"), section);
    layout->addWidget(*none);
    connect(*none, &QCheckBox::stateChanged, this, rule);
    EndPage(page);
    (*none)->setChecked(isNone);
    // The state is set here directly and does not depend on the handler: for false, setChecked
    // changes nothing and emits no signal, so the text must be put in by this code. For true, a
    // text still in the card is not shown.
    if (isNone) {
        (*teeth)->clear();
        (*teeth)->setEnabled(false);
    } else {
        (*teeth)->setText(QString::fromStdWString(text));
    }
    return page;
}

// Ticking wipes the typed teeth for good; unticking enables the edit again but does not bring the
// text back.
void RusianCardWizard::FollowNotPresent(QCheckBox* none, QLineEdit* teeth)
{
    if (none->isChecked()) {
        teeth->clear();
        teeth->setEnabled(false);
    } else {
        teeth->setEnabled(true);
    }
}

void RusianCardWizard::SaveItem21_1_4()
{
    if (!Exists(Item22_1_4))
        return;
    card->SeptaAtrophyNone = AtrofyAreaNotPresentCheckBox->isChecked();
    card->SeptaAtrophyTeeth = AtrofyAreaTeethEdit->text().toStdWString();
}

void RusianCardWizard::AtrofyAreaNotPresentClicked(int)
{
    Guarded(Item22_1_4, [this] { FollowNotPresent(AtrofyAreaNotPresentCheckBox, AtrofyAreaTeethEdit); });
}

} // namespace Components
} // namespace Vreo
