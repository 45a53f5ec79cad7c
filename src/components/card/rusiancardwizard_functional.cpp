// The functional examination pages of items 23 and 23.1 and their savers.
#include "components/widgets/flowlayout.h"
#include "components/widgets/groupbutton.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Builds the functional examination pages and writes their answers to the card. Two heading pages
// carry titles, and below them come choice questions and one page of measurements. A Create method
// leaves its boxes or spin boxes in members after loading them from the card, and the saver with
// the same number reads them back if the node exists. CreateLabelledChoicePage serves the pages
// with one question; the page with two questions lays out its rows itself. Members run one number
// behind the nodes, so Item22_1_1 goes with Item23_1_1.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

} // namespace

QWidget* RusianCardWizard::CreateItem22(QWidget* parent)
{
    return CreateHeading(Item23, parent, Label(u"23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ"));
}

// A heading has no input members of its own here, so its saver passes on just the node.
void RusianCardWizard::SaveItem22() { SaveHeading(Item23); }

QWidget* RusianCardWizard::CreateItem22_1(QWidget* parent)
{
    return CreateHeading(Item23_1, parent, Label(u"23.1. Клинические функциональные пробы:"));
}

void RusianCardWizard::SaveItem22_1() { SaveHeading(Item23_1); }

// A choice row after a leading label.
QWidget* RusianCardWizard::CreateLabelledChoicePage(int node, QWidget* parent, const char16_t* title,
                                                    const char16_t* label,
                                                    std::initializer_list<const char16_t*> captions,
                                                    std::vector<QCheckBox*>& boxes, int value)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(node, parent, Label(title), &section);
    // The layout installs itself on the section, and the label is added first so that it leads the
    // row; label and boxes wrap together when the page is narrow.
    auto* row = new FlowLayout(section);
    row->addWidget(new QLabel(Label(label), section));
    // Fills the caller's vector, which is passed by reference and is usually a member, so that the
    // saver can find the boxes later. LoadChoice needs them and therefore comes after this call.
    MakeChoiceRow(page, section, row, captions, boxes);
    EndPage(page);
    LoadChoice(boxes, value);
    return page;
}

QWidget* RusianCardWizard::CreateItem22_1_1(QWidget* parent)
{
    // The four outcomes form one choice with one stored value; the caption order here should stay
    // in step with the values already in cards.
    return CreateLabelledChoicePage(
        Item23_1_1, parent, u"23.1.1. Проба Эшлера-Битнера (выдвижение нижней челюсти до смыкания моляров по I кл.)",
        u"Профиль:", {u"улучшился", u"не изменился", u"ухудшился", u"выдвижение невозможно"}, Item22_1_1CheckBoxes,
        card->EschlerBittnerProfile);
}

void RusianCardWizard::SaveItem22_1_1()
{
    if (Exists(Item23_1_1))
        card->EschlerBittnerProfile = ChoiceValue(Item22_1_1CheckBoxes);
}

// Two independent questions on one page, each with its own frame, box vector and card field.
// Keeping the vectors apart lets an answer to one leave the other alone.
QWidget* RusianCardWizard::CreateItem22_1_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item23_1_2, parent, Label(u"23.1.2. Пробы Ильиной-Маркосян:"), &section);
    auto* layout = new QVBoxLayout(section);
    auto* shift = new RussianGroupBox(Label(u"сдвиг нижней челюсти кзади до краевого смыкания резцов:"), section);
    auto* shiftRow = new FlowLayout(shift);
    MakeChoiceRow(page, shift, shiftRow, {u"возможен:", u"невозможен"}, Item22_1_2ShiftCheckBoxes);
    auto* midline = new RussianGroupBox(Label(u"при открывании рта линия косметического центра:"), section);
    auto* midlineRow = new FlowLayout(midline);
    MakeChoiceRow(page, midline, midlineRow, {u"выравнивается", u"не изменяется", u"смещение усиливается"},
                  Item22_1_2MidlineCheckBoxes);
    layout->addWidget(shift);
    layout->addWidget(midline);
    EndPage(page);
    LoadChoice(Item22_1_2MidlineCheckBoxes, card->CentreLineOnOpening);
    LoadChoice(Item22_1_2ShiftCheckBoxes, card->BackwardShiftPossible);
    return page;
}

void RusianCardWizard::SaveItem22_1_2()
{
    if (!Exists(Item23_1_2))
        return;
    card->CentreLineOnOpening = ChoiceValue(Item22_1_2MidlineCheckBoxes);
    card->BackwardShiftPossible = ChoiceValue(Item22_1_2ShiftCheckBoxes);
}

QWidget* RusianCardWizard::CreateItem22_1_3(QWidget* parent)
{
    return CreateLabelledChoicePage(Item23_1_3, parent, u"23.1.3. Проба положения губ при сомкнутых зубных рядах",
                                    u"Губы смыкаются:", {u"с напряжением", u"без напряжения"}, Item22_1_3CheckBoxes,
                                    card->LipClosureTest);
}

void RusianCardWizard::SaveItem22_1_3()
{
    if (Exists(Item23_1_3))
        card->LipClosureTest = ChoiceValue(Item22_1_3CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem22_1_4(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item23_1_4, parent, Label(u"23.1.4. Измерение вертикальной щели между резцами: "),
                              &section);
    auto* layout = new QVBoxLayout(section);
    // The table holds the addresses of the member pointers, not the pointers, so the loop can
    // store each new spin box in its member. Those members may be used only after the loop, as is
    // done below EndPage.
    const std::pair<const char16_t*, QDoubleSpinBox**> rows[2] = {
        {u"- при максимальном опускании нижней челюсти", &Item22_1_4MaxOpeningSpinBox},
        {u"- при относительном физиологическом покое", &Item22_1_4RestSpinBox}};
    for (const auto& r : rows) {
        auto* row = new QHBoxLayout();
        row->addWidget(new QLabel(Label(r.first), section));
        *r.second = new QDoubleSpinBox(section);
        row->addWidget(*r.second);
        row->addWidget(new QLabel(Label(u"мм"), section));
        layout->addLayout(row, 0);
    }
    EndPage(page);
    // The spin boxes keep Qt's defaults of 0 to 99.99 and two decimals, so loading can alter a
    // value: 12.346 becomes 12.35 and 120 becomes 99.99. The saver then writes the altered value
    // to the card.
    Item22_1_4MaxOpeningSpinBox->setValue(card->IncisorGapMaxOpening);
    Item22_1_4RestSpinBox->setValue(card->IncisorGapRest);
    return page;
}

void RusianCardWizard::SaveItem22_1_4()
{
    if (!Exists(Item23_1_4))
        return;
    // The spin box works in double and the value is narrowed to float on saving; with two decimals
    // and a limit of 99.99 the rounding is far below the displayed step.
    card->IncisorGapMaxOpening = static_cast<float>(Item22_1_4MaxOpeningSpinBox->value());
    card->IncisorGapRest = static_cast<float>(Item22_1_4RestSpinBox->value());
}

} // namespace Components
} // namespace Vreo
