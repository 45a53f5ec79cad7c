// The oral cavity heading pages and the soft tissue pages of item 21.1, their
// savers and the rules that keep "в норме" apart from the findings.
#include "components/widgets/flowlayout.h"
#include "components/widgets/groupbutton.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Supplies the heading pages of the oral examination and the soft tissue pages, with their savers
// and rules. CreateHeading and SaveHeading walk the flat kNodes table and pass the work to the
// direct sub-items. The frenulum pages share one builder and two rules that address boxes by
// position, so the order of labels, rules, stored values and saver indexes has to agree. Boxes are
// connected before they are loaded, so a stored true already calls its rule. Tongue and vestibule
// hold a single choice, while the mucosa page maps its boxes to the card through an array of field
// pointers.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

using W = RusianCardWizard;

} // namespace

// Heading pages: the pages of the direct sub-items, in tree order, inside the heading's frame.

QWidget* RusianCardWizard::CreateHeading(int node, QWidget* parent, const QString& title)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(node, parent, title, &section);
    auto* layout = new QVBoxLayout(section);
    // The subtree of a node is the run of deeper entries after it. With levels 1, 2, 3, 3, 2, 1
    // and the first as node, the loop visits four entries, builds the two of level 2 and stops at
    // the last. Level 3 is left to the headings between. The NodeCount test comes first so that a
    // subtree at the end of the table does not read past it.
    for (int child = node + 1; child < NodeCount && kNodes[child].level > kNodes[node].level; ++child)
        if (kNodes[child].level == kNodes[node].level + 1)
            layout->addWidget(BuildNode(child, section), 0);
    EndPage(page);
    return page;
}

void RusianCardWizard::SaveHeading(int node)
{
    // A heading that does not exist skips its whole subtree, so no sub-item is saved through it.
    if (!Exists(node))
        return;
    // Must pick the same nodes as the loop in CreateHeading, or a page could be shown and never
    // saved.
    for (int child = node + 1; child < NodeCount && kNodes[child].level > kNodes[node].level; ++child)
        if (kNodes[child].level == kNodes[node].level + 1)
            SaveNode(child);
}

QWidget* RusianCardWizard::CreateItem20(QWidget* parent)
{
    return CreateHeading(Item21, parent, Label(u"21. ОСМОТР ПОЛОСТИ РТА"));
}

void RusianCardWizard::SaveItem20() { SaveHeading(Item21); }

QWidget* RusianCardWizard::CreateItem20_1(QWidget* parent)
{
    return CreateHeading(Item21_1, parent, Label(u"21.1. Мягкие ткани полости рта:"));
}

void RusianCardWizard::SaveItem20_1() { SaveHeading(Item21_1); }

// 21.1.1 to 21.1.3: one row of independent boxes, each with its own rule.

QWidget* RusianCardWizard::CreateCheckRowPage(int node, QWidget* parent, const char16_t* title,
                                              std::initializer_list<const char16_t*> labels,
                                              std::vector<QCheckBox*>& boxes,
                                              std::initializer_list<void (RusianCardWizard::*)(int)> rules,
                                              std::initializer_list<bool> values)
{
    // Labels, rules and values are read in step, one of each for a box. The three lists must have
    // equal lengths, because the iterators over rules and values are not checked against their
    // ends.
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(node, parent, Label(title), &section);
    auto* row = new FlowLayout(section);
    // The vector is a member of the wizard, passed in by reference. Clearing it drops the pointers
    // of an earlier build, so position 0 is the first box of this page again.
    boxes.clear();
    auto rule = rules.begin();
    for (const char16_t* label : labels) {
        auto* box = new QCheckBox(Label(label), section);
        row->addWidget(box);
        connect(box, &QCheckBox::stateChanged, this, *rule++);
        boxes.push_back(box);
    }
    EndPage(page);
    // Values go in only after all boxes are in the vector. A true emits stateChanged, and the rule
    // behind it reads boxes.back(), which must by then be the "в норме" box and not just the
    // latest one made.
    auto value = values.begin();
    for (QCheckBox* box : boxes)
        box->setChecked(*value++);
    return page;
}

QWidget* RusianCardWizard::CreateItem20_1_1(QWidget* parent)
{
    const RusianCard::RusianCardData& c = *card;
    // The order short, wide, low, normal is repeated in the labels, the rules and the values, and
    // again as indexes 0 to 3 in the saver and 0 to 2 in the finding slots. Change it in all of
    // them together.
    return CreateCheckRowPage(Item21_1_1, parent, u"21.1.1. Уздечка верхней губы:",
                              {u"короткая", u"широкая", u"прикреплена низко", u"в норме"}, Item20_1_1CheckBoxes,
                              {&W::Item20SoftTisuesFrenulumUpperShortClickedSlot, &W::Item20SoftTisuesFrenulumUpperWideSlot,
                               &W::Item20SoftTisuesFrenulumUpperLowClickedSlot, &W::Item20SoftTisuesFrenulumUpperOkClickedSlot},
                              {c.UpperLipFrenulumShort, c.UpperLipFrenulumWide, c.UpperLipFrenulumLow,
                               c.UpperLipFrenulumNormal});
}

void RusianCardWizard::SaveItem20_1_1()
{
    if (!Exists(Item21_1_1))
        return;
    // The fixed indexes rely on the Exists test above: before the page is built the vector may be
    // empty.
    const std::vector<QCheckBox*>& b = Item20_1_1CheckBoxes;
    card->UpperLipFrenulumShort = b[0]->isChecked();
    card->UpperLipFrenulumWide = b[1]->isChecked();
    card->UpperLipFrenulumLow = b[2]->isChecked();
    card->UpperLipFrenulumNormal = b[3]->isChecked();
}

QWidget* RusianCardWizard::CreateItem20_1_2(QWidget* parent)
{
    const RusianCard::RusianCardData& c = *card;
    return CreateCheckRowPage(Item21_1_2, parent, u"21.1.2. Уздечка нижней губы: ",
                              {u"короткая", u"широкая", u"прикреплена низко", u"в норме"}, Item20_1_2CheckBoxes,
                              {&W::Item20SoftTisuesFrenulumLowerShortClickedSlot,
                               &W::Item20SoftTisuesFrenulumLowerWideClickedSlot,
                               &W::Item20SoftTisuesFrenulumLowerLowClickedSlot,
                               &W::Item20SoftTisuesFrenulumLowerOkClickedSlot},
                              {c.LowerLipFrenulumShort, c.LowerLipFrenulumWide, c.LowerLipFrenulumLow,
                               c.LowerLipFrenulumNormal});
}

void RusianCardWizard::SaveItem20_1_2()
{
    if (!Exists(Item21_1_2))
        return;
    const std::vector<QCheckBox*>& b = Item20_1_2CheckBoxes;
    card->LowerLipFrenulumShort = b[0]->isChecked();
    card->LowerLipFrenulumWide = b[1]->isChecked();
    card->LowerLipFrenulumLow = b[2]->isChecked();
    card->LowerLipFrenulumNormal = b[3]->isChecked();
}

QWidget* RusianCardWizard::CreateItem20_1_3(QWidget* parent)
{
    const RusianCard::RusianCardData& c = *card;
    // One finding fewer than for the lips, so "в норме" is at index 2 here. The rules find it with
    // back() and need no change for the shorter row.
    return CreateCheckRowPage(Item21_1_3, parent, u"21.1.3. Уздечка языка:", {u"короткая", u"широкая", u"в норме"},
                              Item20_1_3CheckBoxes,
                              {&W::Item20SoftTisuesFrenulumTongueShortClickedSlot,
                               &W::Item20SoftTisuesFrenulumTongueWideClickedSlot,
                               &W::Item20SoftTisuesFrenulumTongueOkClickedSlot},
                              {c.TongueFrenulumShort, c.TongueFrenulumWide, c.TongueFrenulumNormal});
}

void RusianCardWizard::SaveItem20_1_3()
{
    if (!Exists(Item21_1_3))
        return;
    const std::vector<QCheckBox*>& b = Item20_1_3CheckBoxes;
    card->TongueFrenulumShort = b[0]->isChecked();
    card->TongueFrenulumWide = b[1]->isChecked();
    card->TongueFrenulumNormal = b[2]->isChecked();
}

// A finding of a frenulum unticks its "в норме", the last box of the row; "в норме"
// unticks the findings.
void RusianCardWizard::FindingRule(int node, const std::vector<QCheckBox*>& boxes, size_t finding)
{
    // The lambda refers to this method's parameters, so Guarded has to run it before returning; it
    // must not be stored or queued. Unticking a finding does nothing, so "в норме" does not come
    // back by itself.
    Guarded(node, [&] {
        if (boxes[finding]->isChecked())
            boxes.back()->setChecked(false);
    });
}

void RusianCardWizard::NormalRule(int node, const std::vector<QCheckBox*>& boxes)
{
    // Needs at least one box, since back() on an empty vector is undefined. The bound i + 1 < size
    // leaves out the last box: of four, 0, 1 and 2 are cleared.
    Guarded(node, [&] {
        if (boxes.back()->isChecked())
            for (size_t i = 0; i + 1 < boxes.size(); ++i)
                boxes[i]->setChecked(false);
    });
}

// The number passed is the box's position in its row, 0 for "короткая". The int state from the
// signal is ignored, as the rule reads the box itself.
void RusianCardWizard::Item20SoftTisuesFrenulumUpperShortClickedSlot(int)
{
    FindingRule(Item21_1_1, Item20_1_1CheckBoxes, 0);
}

void RusianCardWizard::Item20SoftTisuesFrenulumUpperWideSlot(int) { FindingRule(Item21_1_1, Item20_1_1CheckBoxes, 1); }

void RusianCardWizard::Item20SoftTisuesFrenulumUpperLowClickedSlot(int)
{
    FindingRule(Item21_1_1, Item20_1_1CheckBoxes, 2);
}

void RusianCardWizard::Item20SoftTisuesFrenulumUpperOkClickedSlot(int) { NormalRule(Item21_1_1, Item20_1_1CheckBoxes); }

void RusianCardWizard::Item20SoftTisuesFrenulumLowerShortClickedSlot(int)
{
    FindingRule(Item21_1_2, Item20_1_2CheckBoxes, 0);
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerWideClickedSlot(int)
{
    FindingRule(Item21_1_2, Item20_1_2CheckBoxes, 1);
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerLowClickedSlot(int)
{
    FindingRule(Item21_1_2, Item20_1_2CheckBoxes, 2);
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerOkClickedSlot(int) { NormalRule(Item21_1_2, Item20_1_2CheckBoxes); }

void RusianCardWizard::Item20SoftTisuesFrenulumTongueShortClickedSlot(int)
{
    FindingRule(Item21_1_3, Item20_1_3CheckBoxes, 0);
}

void RusianCardWizard::Item20SoftTisuesFrenulumTongueWideClickedSlot(int)
{
    FindingRule(Item21_1_3, Item20_1_3CheckBoxes, 1);
}

void RusianCardWizard::Item20SoftTisuesFrenulumTongueOkClickedSlot(int) { NormalRule(Item21_1_3, Item20_1_3CheckBoxes); }

// 21.1.4 and 21.1.5: single choices.

QWidget* RusianCardWizard::CreateItem20_1_4(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_1_4, parent, Label(u"21.1.4. Язык:"), &section);
    auto* row = new FlowLayout(section);
    // The card keeps one value for the whole row instead of a flag for each box. LoadChoice sets
    // the boxes from it and ChoiceValue reads it back, both over the vector handed to
    // MakeChoiceRow here, so loading has to follow this call.
    Item20_1_4ButtonGroup =
        MakeChoiceRow(page, section, row, {u"макроглоссия", u"микроглоссия", u"в норме"}, Item20_1_4CheckBoxes);
    EndPage(page);
    LoadChoice(Item20_1_4CheckBoxes, card->Tongue);
    return page;
}

void RusianCardWizard::SaveItem20_1_4()
{
    if (Exists(Item21_1_4))
        card->Tongue = ChoiceValue(Item20_1_4CheckBoxes);
}

QWidget* RusianCardWizard::CreateItem20_1_5(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_1_5, parent, Label(u"21.1.5. Преддверие полости рта:"), &section);
    auto* row = new FlowLayout(section);
    Item20_1_5ButtonGroup = MakeChoiceRow(page, section, row, {u"мелкое", u"в норме"}, Item20_1_5CheckBoxes);
    EndPage(page);
    LoadChoice(Item20_1_5CheckBoxes, card->Vestibule);
    return page;
}

// The single choice is written only if the page exists; otherwise the card keeps its earlier
// value.
void RusianCardWizard::SaveItem20_1_5()
{
    if (Exists(Item21_1_5))
        card->Vestibule = ChoiceValue(Item20_1_5CheckBoxes);
}

// 21.1.6: any set of findings, or "в норме".

std::array<bool*, 7> RusianCardWizard::MucosaFields()
{
    // Same order as the labels in CreateItem20_1_6: "афты" is index 3 in both, and "в норме" is
    // last at 6. The pointers lead into the card, so loading reads and saving writes through them.
    RusianCard::RusianCardData& c = *card;
    return {&c.MucosaHyperaemic, &c.MucosaOedematous, &c.MucosaHypertrophied, &c.MucosaAphthae,
            &c.MucosaUlcers,     &c.MucosaAngularCheilitis, &c.MucosaNormal};
}

QWidget* RusianCardWizard::CreateItem20_1_6(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_1_6, parent, Label(u"21.1.6. Слизистая оболочка:"), &section);
    auto* row = new FlowLayout(section);
    Item20_1_6CheckBoxes.clear();
    for (const char16_t* label :
         {u"гиперемирована", u"отечна", u"гипертрофирована", u"афты", u"язвы", u"заеды", u"в норме"}) {
        auto* box = new QCheckBox(Label(label), section);
        row->addWidget(box);
        Item20_1_6CheckBoxes.push_back(box);
    }
    // The six findings share one slot, which scans them all because stateChanged does not say
    // which box sent it. Index 6 gets the opposite rule.
    for (size_t i = 0; i < 6; ++i)
        connect(Item20_1_6CheckBoxes[i], &QCheckBox::stateChanged, this, &W::Item2SoftTisuesMucosaClickedSlot);
    connect(Item20_1_6CheckBoxes[6], &QCheckBox::stateChanged, this, &W::Item2SoftTisuesMucosaOKClickedSlot);
    EndPage(page);
    const std::array<bool*, 7> fields = MucosaFields();
    for (size_t i = 0; i < fields.size(); ++i)
        Item20_1_6CheckBoxes[i]->setChecked(*fields[i]);
    return page;
}

void RusianCardWizard::SaveItem20_1_6()
{
    if (!Exists(Item21_1_6))
        return;
    // The pointers are fetched again for every save, so they refer to the card as it is now.
    const std::array<bool*, 7> fields = MucosaFields();
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = Item20_1_6CheckBoxes[i]->isChecked();
}

// A single ticked finding is enough to untick "в норме", hence the break. With "афты" ticked the
// loop stops at index 3. If the last finding has just been unticked, it runs through and changes
// nothing.
void RusianCardWizard::Item2SoftTisuesMucosaClickedSlot(int)
{
    Guarded(Item21_1_6, [this] {
        for (size_t i = 0; i < 6; ++i)
            if (Item20_1_6CheckBoxes[i]->isChecked()) {
                Item20_1_6CheckBoxes[6]->setChecked(false);
                break;
            }
    });
}

// NormalRule fits this page as well because "в норме" is the last of the seven boxes; it clears
// indexes 0 to 5.
void RusianCardWizard::Item2SoftTisuesMucosaOKClickedSlot(int) { NormalRule(Item21_1_6, Item20_1_6CheckBoxes); }

} // namespace Components
} // namespace Vreo
