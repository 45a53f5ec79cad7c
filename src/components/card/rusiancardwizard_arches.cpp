// The dental row pages of item 21.3: the arch sizes and forms, the contact of
// neighbouring teeth with its findings, the order and the symmetry of the teeth,
// their savers and rules.
#include "components/widgets/flowlayout.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russianarcpicture.h"
#include "components/card/russiangroupbox.h"
#include "components/pictures/viewpicturewidget.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Builds the pages of the printed item 21.3, loads them from the card and writes them back, with
// rules that keep contradicting ticks apart. The rules run from Qt signals: a check box reports
// each change through stateChanged, whether made by the user or by code, while a group box reports
// only the user's clicks through clicked. So a box unticked by a rule does not start an endless
// exchange. Loading uses the same setters, which is why the order of connecting and loading
// matters. Methods and members say 20_3 where the titles and nodes say 21.3.
QString Label(const char16_t* text) { return QString::fromUtf16(text); }

} // namespace

QWidget* RusianCardWizard::CreateItem20_3(QWidget* parent)
{
    return CreateHeading(Item21_3, parent, Label(u"21.3. Зубные ряды"));
}

void RusianCardWizard::SaveItem20_3() { SaveHeading(Item21_3); }

// 21.3.1: twelve sizes beside the picture of where they are measured.

QWidget* RusianCardWizard::CreateItem20_3_1(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_3_1, parent,
                              Label(u"21.3.1. Размеры зубных рядов и апикальных базисов челюстей:"), &section);
    auto* row = new FlowLayout(section);
    Item20_3_1Picture = new ViewPictureWidget(section, false, false);
    // Has to come before the two sizeHint calls, which are there to fit the widget to this image.
    Item20_3_1Picture->SetImage(QImage(QStringLiteral(":/resources/rusianmeasure.png")));
    // The whole picture, with no scroll bars.
    Item20_3_1Picture->setFixedWidth(Item20_3_1Picture->sizeHint().width());
    // Only a lower bound, unlike the fixed width, so the layout may still make the widget taller.
    Item20_3_1Picture->setMinimumHeight(Item20_3_1Picture->sizeHint().height());
    // Upper arch rows 1-6, then the lower arch mirrored.
    static const char16_t* const kLabels[12] = {
        u"Лонгитудинальная длина (Nance)", u"Межклыковая ширина (Слабковская)",
        u"Ширина в области первых моляров (Pont)", u"Длина переднего отрезка зубного ряда (Korkhaus)",
        u"Проекционная длина зубного ряда", u"Ширина апикального базиса (Haus)",
        u"Ширина апикального базиса (Haus)", u"Проекционная длина зубного ряда",
        u"Длина переднего отрезка зубного ряда (Korkhaus)", u"Ширина в области первых моляров (Pont)",
        u"Межклыковая ширина (Слабковская)", u"Лонгитудинальная длина (Nance)"};
    // A reference to the pointer, so that the assignment fills the member array and not a copy.
    for (QDoubleSpinBox*& spin : Item20_3_1SpinBoxes) {
        spin = new QDoubleSpinBox(section);
        // Must precede the loading below: setValue clamps to the range, and with Qt's default top
        // of 99.99 a stored 120 would come out as 99.99.
        spin->setMaximum(999);
        spin->setMinimumWidth(75);
        spin->setMaximumWidth(75);
    }
    // Row r and row 11 - r measure the same thing in the two arches: 0 and 11 are both the Nance
    // length, 5 and 6 both the Haus width. The index is also the place in ArchSizes, so reordering
    // labels would rename stored sizes.
    for (int r = 0; r < 12; ++r)
        Item20_3_1Labels[r] = new QLabel(Label(kLabels[r]), section);
    // The sizes go under the picture where the page is too narrow for both.
    auto* sizes = new QWidget(section);
    auto* column = new QVBoxLayout(sizes);
    column->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < 12; ++r) {
        // An empty widget between rows 5 and 6 separates the upper arch from the lower.
        if (r == 6)
            column->addWidget(new QWidget(), 0);
        // Made without a parent; addLayout hands it to the column, and its spin box and label
        // become children of sizes.
        auto* line = new QHBoxLayout();
        line->addWidget(Item20_3_1SpinBoxes[r], 0);
        line->addWidget(Item20_3_1Labels[r], 0);
        column->addLayout(line);
    }
    row->addWidget(Item20_3_1Picture);
    row->addWidget(sizes);
    EndPage(page);
    for (int r = 0; r < 12; ++r)
        Item20_3_1SpinBoxes[r]->setValue(card->ArchSizes[r]);
    return page;
}

void RusianCardWizard::SaveItem20_3_1()
{
    if (!Exists(Item21_3_1))
        return;
    // The card holds floats and the spin box doubles rounded to two decimals. A stored 34.1 is
    // shown as 34.10 and cast back to the same float, so saving an untouched page keeps such a
    // size.
    for (int r = 0; r < 12; ++r)
        card->ArchSizes[r] = static_cast<float>(Item20_3_1SpinBoxes[r]->value());
}

// 21.3.2: the forms marked on the picture, or none.

QWidget* RusianCardWizard::CreateItem20_3_2(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_3_2, parent, Label(u"21.3.2. Форма зубных рядов:"), &section);
    auto* layout = new QVBoxLayout(section);
    Item20_3_2CheckBox = new QCheckBox(Label(u"Форма зубных рядов"), section);
    // Connected before the picture exists. The slot uses the picture, so the box must not change
    // state until Item20_3_2ArcPicture is set; the first change comes with the loading at the end.
    connect(Item20_3_2CheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::UpdateArchImage);
    auto* boxRow = new QVBoxLayout();
    boxRow->addWidget(Item20_3_2CheckBox);
    // The picture gets the card itself and the "none" box. SaveItem20_3_2 copies no form back from
    // it, so a new form field would not reach the card through that saver.
    Item20_3_2ArcPicture = new RussianArcPicture(card, Item20_3_2CheckBox, section);
    layout->addLayout(boxRow);
    layout->addWidget(Item20_3_2ArcPicture, 0);
    EndPage(page);
    // The tick has no field of its own; it is derived from the forms. Upper 0 and lower 0 tick it,
    // while upper 2 and lower 0 leave it clear.
    Item20_3_2CheckBox->setChecked(card->ArchFormUpper == 0 && card->ArchFormLower == 0);
    return page;
}

void RusianCardWizard::SaveItem20_3_2()
{
    if (!Exists(Item21_3_2))
        return;
    // Only a ticked box changes the forms. An unticked one says nothing about which form applies,
    // so the stored values stay.
    if (Item20_3_2CheckBox->isChecked())
        card->ArchFormUpper = card->ArchFormLower = 0;
    Item20_3_2ArcPicture->update();
}

// Not guarded: loading a ticked box runs it too, with both forms already 0.
void RusianCardWizard::UpdateArchImage(int)
{
    // Runs on ticking and unticking alike. Ticking sets both forms to 0, while unticking does not
    // bring the former ones back.
    if (!Exists(Item21_3_2))
        return;
    if (Item20_3_2CheckBox->isChecked())
        card->ArchFormUpper = card->ArchFormLower = 0;
    // repaint draws at once, so the picture follows the click immediately; the saver's update only
    // schedules a redraw.
    Item20_3_2ArcPicture->repaint();
}

// 21.3.3: "Правильный" above the four findings.

QWidget* RusianCardWizard::CreateItem20_3_3(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_3_3, parent, Label(u"21.3.3. Контакт соседних зубов:"), &section);
    auto* layout = new QVBoxLayout(section);
    Item20_3_3CheckBox = new QCheckBox(Label(u"Правильный"), section);
    // stateChanged also fires when ContactFindingClicked clears this box. The slot then finds it
    // unticked and returns, so the finding just ticked stays.
    connect(Item20_3_3CheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::Item20_3_3RightClicked);
    layout->addWidget(Item20_3_3CheckBox, 0);
    layout->addWidget(CreateItem20_3_3_1(section), 0);
    layout->addWidget(CreateItem20_3_3_2(section), 0);
    layout->addWidget(CreateItem20_3_3_3(section), 0);
    layout->addWidget(CreateItem20_3_3_4(section), 0);
    EndPage(page);
    // Loaded after the findings, with the rule kept off by the page-swap guard: loading
    // shows the card as stored and changes none of it.
    Item20_3_3CheckBox->setChecked(card->NeighbourContactNormal);
    return page;
}

void RusianCardWizard::SaveItem20_3_3()
{
    if (!Exists(Item21_3_3))
        return;
    card->NeighbourContactNormal = Item20_3_3CheckBox->isChecked();
    SaveItem20_3_3_1();
    SaveItem20_3_3_2();
    SaveItem20_3_3_3();
    SaveItem20_3_3_4();
}

QWidget* RusianCardWizard::CreateDiastemaPage(int node, QWidget* parent, const char16_t* title,
                                              RussianGroupBox** frame, QDoubleSpinBox** width,
                                              void (RusianCardWizard::*slot)(bool), bool present, float value)
{
    // BeginPage writes the new frame straight into the caller's member through frame, and width is
    // filled the same way. This lets one builder serve both diastemas, each with its own members,
    // slot and stored values.
    QWidget* page = BeginPage(node, parent, Label(title), frame);
    auto* row = new QHBoxLayout(*frame);
    (*frame)->setCheckable(true);
    // Connected before the frame is loaded, yet loading does not run the slot: setChecked does not
    // emit clicked.
    connect(*frame, &QGroupBox::clicked, this, slot);
    *width = new QDoubleSpinBox(*frame);
    (*width)->setMinimum(0);
    row->addWidget(*width);
    row->addWidget(new QLabel(Label(u"мм"), *frame));
    EndPage(page);
    (*frame)->setChecked(present);
    (*width)->setValue(value);
    return page;
}

QWidget* RusianCardWizard::CreateItem20_3_3_1(QWidget* parent)
{
    return CreateDiastemaPage(Item21_3_3_1, parent, u"21.3.3.1. Диастема между 1.1 и 2.1", &Item20_3_3_1GroupBox,
                              &Item20_3_3_1SpinBox, &RusianCardWizard::Item20_3_3_1Clicked, card->DiastemaUpper,
                              card->DiastemaUpperMm);
}

void RusianCardWizard::SaveItem20_3_3_1()
{
    if (!Exists(Item21_3_3_1))
        return;
    // The width is stored beside the tick and not reset by it: an unticked frame with 2.5 in the
    // box saves false and 2.5.
    card->DiastemaUpper = Item20_3_3_1GroupBox->isChecked();
    card->DiastemaUpperMm = static_cast<float>(Item20_3_3_1SpinBox->value());
}

QWidget* RusianCardWizard::CreateItem20_3_3_2(QWidget* parent)
{
    return CreateDiastemaPage(Item21_3_3_2, parent, u"21.3.3.2. Диастема между 3.1 и 4.1", &Item20_3_3_2GroupBox,
                              &Item20_3_3_2SpinBox, &RusianCardWizard::Item20_3_3_2Clicked, card->DiastemaLower,
                              card->DiastemaLowerMm);
}

void RusianCardWizard::SaveItem20_3_3_2()
{
    if (!Exists(Item21_3_3_2))
        return;
    card->DiastemaLower = Item20_3_3_2GroupBox->isChecked();
    card->DiastemaLowerMm = static_cast<float>(Item20_3_3_2SpinBox->value());
}

QWidget* RusianCardWizard::CreateItem20_3_3_3(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_3_3_3, parent, Label(u"21.3.3.3. Тремы"), &section);
    Item20_3_3_3GroupBox = section;
    auto* row = new QHBoxLayout(section);
    section->setCheckable(true);
    connect(section, &QGroupBox::clicked, this, &RusianCardWizard::Item20_3_3_3Clicked);
    Item20_3_3_3UpperCheckBox = new QCheckBox(Label(u"в.з.р."), section);
    Item20_3_3_3LowerCheckBox = new QCheckBox(Label(u"н.з.р."), section);
    row->addWidget(Item20_3_3_3UpperCheckBox);
    row->addWidget(Item20_3_3_3LowerCheckBox);
    EndPage(page);
    // The frame and the two arches are three separate fields, so Tremas may be true with neither
    // "в.з.р." nor "н.з.р." ticked.
    section->setChecked(card->Tremas);
    Item20_3_3_3UpperCheckBox->setChecked(card->TremasUpper);
    Item20_3_3_3LowerCheckBox->setChecked(card->TremasLower);
    return page;
}

void RusianCardWizard::SaveItem20_3_3_3()
{
    if (!Exists(Item21_3_3_3))
        return;
    card->Tremas = Item20_3_3_3GroupBox->isChecked();
    card->TremasUpper = Item20_3_3_3UpperCheckBox->isChecked();
    card->TremasLower = Item20_3_3_3LowerCheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem20_3_3_4(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(Item21_3_3_4, parent, Label(u"21.3.3.4. Скученное положение"), &section);
    Item20_3_3_4GroupBox = section;
    section->setCheckable(true);
    connect(section, &QGroupBox::clicked, this, &RusianCardWizard::Item20_3_3_4Clicked);
    QLabel* captions[3] = {new QLabel(Label(u"боковой справа"), section),
                           new QLabel(Label(u"передний отдел"), section),
                           new QLabel(Label(u"боковой слева"), section)};
    auto* upperLabel = new QLabel(Label(u"верхний зубной ряд"), section);
    auto* lowerLabel = new QLabel(Label(u"нижний зубной ряд"), section);
    // Made in the card's segment order, which is also the Tab order.
    for (QCheckBox*& box : Item20_3_3_4CheckBoxes)
        box = new QCheckBox(section);
    auto* column = new QVBoxLayout(section);
    auto* upper = new QHBoxLayout();
    auto* middle = new QHBoxLayout();
    auto* lower = new QHBoxLayout();
    // The captions run from right side to left side, so the segments are placed in reverse: 2 is
    // the upper right, 1 the upper front, 0 the upper left. The lower row uses 5, 4, 3 in the same
    // way. Only the placing is reversed; CrowdingCell keeps its own order.
    for (int segment : {2, 1, 0})
        upper->addWidget(Item20_3_3_4CheckBoxes[segment], 0, Qt::AlignCenter);
    upper->addWidget(upperLabel, 0);
    for (QLabel* caption : captions)
        middle->addWidget(caption, 0, Qt::AlignCenter);
    for (int segment : {5, 4, 3})
        lower->addWidget(Item20_3_3_4CheckBoxes[segment], 0, Qt::AlignCenter);
    lower->addWidget(lowerLabel, 0);
    for (QHBoxLayout* row : {upper, middle, lower}) {
        // Fills each row up to six items: two fillers after the three boxes and label of the upper
        // and lower rows, three after the captions. The fillers have no parent until addLayout
        // attaches their row.
        while (row->count() < 6)
            row->addWidget(new QWidget(), 0);
        column->addLayout(row);
    }
    EndPage(page);
    // Index i is the segment number, not the place on screen: CrowdingCell[0] ticks the last of
    // the three upper boxes.
    for (size_t i = 0; i < Item20_3_3_4CheckBoxes.size(); ++i)
        Item20_3_3_4CheckBoxes[i]->setChecked(card->CrowdingCell[i]);
    section->setChecked(card->Crowding);
    return page;
}

void RusianCardWizard::SaveItem20_3_3_4()
{
    if (!Exists(Item21_3_3_4))
        return;
    card->Crowding = Item20_3_3_4GroupBox->isChecked();
    for (size_t i = 0; i < Item20_3_3_4CheckBoxes.size(); ++i)
        card->CrowdingCell[i] = Item20_3_3_4CheckBoxes[i]->isChecked();
}

void RusianCardWizard::Item20_3_3RightClicked(int)
{
    // Guarded is what keeps this rule from running while the page is loaded; calling the body
    // directly would untick findings stored in the card.
    Guarded(Item21_3_3, [this] {
        if (!Item20_3_3CheckBox->isChecked())
            return;
        // Clears only the frames' ticks. Widths, arches and segments are not touched here, so a
        // finding ticked again by mistake still has its details. setChecked emits no clicked, so
        // ContactFindingClicked is not called back.
        for (QGroupBox* frame :
             {static_cast<QGroupBox*>(Item20_3_3_1GroupBox), static_cast<QGroupBox*>(Item20_3_3_2GroupBox),
              static_cast<QGroupBox*>(Item20_3_3_3GroupBox), static_cast<QGroupBox*>(Item20_3_3_4GroupBox)})
            frame->setChecked(false);
    });
}

void RusianCardWizard::ContactFindingClicked(QGroupBox* frame)
{
    // Only ticking a finding has an effect. Unticking the last one does not tick "Правильный", so
    // a card may hold neither.
    if (!frame->isChecked())
        return;
    // Only a page holding 21.3.3 has the "Правильный" box; on a finding's own page the
    // stored one is cleared, so that the card never holds both.
    if (Exists(Item21_3_3))
        Item20_3_3CheckBox->setChecked(false);
    else
        card->NeighbourContactNormal = false;
}

// The argument is ignored, as the frame already has its new state when clicked arrives and
// ContactFindingClicked reads it from there.
void RusianCardWizard::Item20_3_3_1Clicked(bool) { ContactFindingClicked(Item20_3_3_1GroupBox); }

void RusianCardWizard::Item20_3_3_2Clicked(bool) { ContactFindingClicked(Item20_3_3_2GroupBox); }

void RusianCardWizard::Item20_3_3_3Clicked(bool) { ContactFindingClicked(Item20_3_3_3GroupBox); }

void RusianCardWizard::Item20_3_3_4Clicked(bool) { ContactFindingClicked(Item20_3_3_4GroupBox); }

// 21.3.4 and 21.3.5: preserved, or broken with a description.

QWidget* RusianCardWizard::CreateOrderPage(int node, QWidget* parent, const char16_t* title, QCheckBox** saved,
                                           RussianGroupBox** broken, QLineEdit** text,
                                           void (RusianCardWizard::*savedSlot)(int),
                                           void (RusianCardWizard::*brokenSlot)(bool), bool isSaved, bool isBroken,
                                           const std::wstring& description)
{
    // The caller passes the addresses of its members, so 21.3.4 and 21.3.5 share this builder but
    // keep separate widgets and slots.
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(node, parent, Label(title), &section);
    auto* layout = new QVBoxLayout(section);
    *saved = new QCheckBox(Label(u"сохранена"), section);
    *broken = new RussianGroupBox(Label(u"нарушена "), section);
    (*broken)->setCheckable(true);
    auto* inner = new QVBoxLayout(*broken);
    *text = new QLineEdit(*broken);
    inner->addWidget(*text);
    layout->addWidget(*saved);
    layout->addWidget(*broken);
    EndPage(page);
    // Both slots are connected before loading, but only savedSlot can be set off by it, through
    // stateChanged. The broken frame is loaded after the box, so its stored tick is the last one
    // written.
    connect(*saved, &QCheckBox::stateChanged, this, savedSlot);
    connect(*broken, &QGroupBox::clicked, this, brokenSlot);
    (*saved)->setChecked(isSaved);
    (*broken)->setChecked(isBroken);
    (*text)->setText(QString::fromStdWString(description));
    return page;
}

QWidget* RusianCardWizard::CreateItem20_3_4(QWidget* parent)
{
    return CreateOrderPage(Item21_3_4, parent, u"21.3.4. Последовательность расположения зубов:",
                           &SequenceSaveCheckBox, &SequenceBrokenGroupBox, &SequenceBrokenEdit,
                           &RusianCardWizard::SequenceSaveClicked, &RusianCardWizard::SequenceBrokenClicked,
                           card->SequenceKept, card->SequenceBroken, card->SequenceBrokenText);
}

void RusianCardWizard::SaveItem20_3_4()
{
    if (!Exists(Item21_3_4))
        return;
    // The description is stored even when the broken frame is unticked, so changing the answer
    // does not erase it.
    card->SequenceKept = SequenceSaveCheckBox->isChecked();
    card->SequenceBroken = SequenceBrokenGroupBox->isChecked();
    card->SequenceBrokenText = SequenceBrokenEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem20_3_5(QWidget* parent)
{
    return CreateOrderPage(Item21_3_5, parent, u"21.3.5. Симметричность расположения зубов:",
                           &SymmetricalSaveCheckBox, &SymmetricalBrokenGroupBox, &SymmetricalBrokenEdit,
                           &RusianCardWizard::SymmetricalSaveClicked, &RusianCardWizard::SymmetricalBrokenClicked,
                           card->SymmetryKept, card->SymmetryBroken, card->SymmetryBrokenText);
}

void RusianCardWizard::SaveItem20_3_5()
{
    if (!Exists(Item21_3_5))
        return;
    card->SymmetryKept = SymmetricalSaveCheckBox->isChecked();
    card->SymmetryBroken = SymmetricalBrokenGroupBox->isChecked();
    card->SymmetryBrokenText = SymmetricalBrokenEdit->text().toStdWString();
}

// Half of a pair with SequenceBrokenClicked: ticking one side unticks the other, and unticking
// changes nothing, so both may be clear. SetChecked with a capital S is not Qt's own setChecked.
void RusianCardWizard::SequenceSaveClicked(int)
{
    Guarded(Item21_3_4, [this] {
        if (SequenceSaveCheckBox->isChecked())
            SequenceBrokenGroupBox->SetChecked(false);
    });
}

// When the user ticks the frame, this clears "сохранена", whose stateChanged leads to
// SequenceSaveClicked. That finds the box unticked and does nothing, so the exchange ends there.
void RusianCardWizard::SequenceBrokenClicked(bool)
{
    Guarded(Item21_3_4, [this] {
        if (SequenceBrokenGroupBox->isChecked())
            SequenceSaveCheckBox->setChecked(false);
    });
}

// The symmetry pair works like the sequence pair, but is guarded by its own node, Item21_3_5,
// since the two pages have separate widgets.
void RusianCardWizard::SymmetricalSaveClicked(int)
{
    Guarded(Item21_3_5, [this] {
        if (SymmetricalSaveCheckBox->isChecked())
            SymmetricalBrokenGroupBox->SetChecked(false);
    });
}

// Reads the frame's state instead of the argument, and acts only on a tick; the description in the
// frame is left alone.
void RusianCardWizard::SymmetricalBrokenClicked(bool)
{
    Guarded(Item21_3_5, [this] {
        if (SymmetricalBrokenGroupBox->isChecked())
            SymmetricalSaveCheckBox->setChecked(false);
    });
}

} // namespace Components
} // namespace Vreo
